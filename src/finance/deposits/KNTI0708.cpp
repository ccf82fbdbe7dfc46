/*
 * Sets up DepositEntry with its id, caption and a false third argument.
 */
#include "finance/deposits/KNTI0708.h"

KNTI0708::KNTI0708() : DepositEntry(QStringLiteral("KNTI0708"), QStringLiteral("거래처 입금 등록"), false) {}
