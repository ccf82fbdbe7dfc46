#pragma once
// KNTI0709A "외주처 지급 등록": a subcontractor's billing lines of one month paid on a pay date
// (payment_entry.h has the frame).
#include "finance/payments/payment_entry.h"

class KNTI0709A : public PaymentEntry {
    Q_OBJECT
public:
    KNTI0709A();
};
