#pragma once
// KNTI0708 "거래처 입금 등록": a customer's deposits against the bills of one billing month, by
// kind: knitting fee, advance, transport fee, stock money (deposit_entry.h has the frame).
#include "finance/deposits/deposit_entry.h"

class KNTI0708 : public DepositEntry {
    Q_OBJECT
public:
    KNTI0708();
};
