/*
 * Uses PaymentEntry as KNTI0709A does, but passes true.
 */
#include "finance/payments/KNTI0710A.h"

KNTI0710A::KNTI0710A() : PaymentEntry(QStringLiteral("KNTI0710A"), QStringLiteral("미지급금 지급 등록"), true) {}
