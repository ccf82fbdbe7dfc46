#pragma once
// KNTI0710A "미지급금 지급 등록": the payable lines of every billing month, of one subcontractor
// or all, paid on a pay date (payment_entry.h has the frame).
#include "finance/payments/payment_entry.h"

class KNTI0710A : public PaymentEntry {
    Q_OBJECT
public:
    KNTI0710A();
};
