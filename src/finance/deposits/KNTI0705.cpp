/*
 * Sets up DepositEntry with its id, caption and a true third argument.
 */
#include "finance/deposits/KNTI0705.h"

KNTI0705::KNTI0705() : DepositEntry(QStringLiteral("KNTI0705"), QStringLiteral("미수금 입금 등록"), true) {}
