/*
 * Hands PaymentEntry this screen's code, title and a false flag.
 */
#include "finance/payments/KNTI0709A.h"

KNTI0709A::KNTI0709A() : PaymentEntry(QStringLiteral("KNTI0709A"), QStringLiteral("외주처 지급 등록"), false) {}
