#pragma once
// KNTI0705 "미수금 입금 등록": a customer's deposits against every month still outstanding (or
// paid on the deposit date), by kind: knitting fee (with advances), transport fee, stock money;
// each row carries its billing month first (deposit_entry.h has the frame).
#include "finance/deposits/deposit_entry.h"

class KNTI0705 : public DepositEntry {
    Q_OBJECT
public:
    KNTI0705();
};
