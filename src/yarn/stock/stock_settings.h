#pragma once
// The stock screens' settings (platform::Settings, group "stock"), each with the mill's value as
// its default: the partner firm whose stock the queries open with, the prefix of the sales
// teams' codes, and the receipt dates a blank period box stands for.
#include <QString>

#include "platform/settings.h"

namespace yarn {

inline QString fnStockDefaultCustomer() { return platform::Settings::text(QStringLiteral("stock/defaultCustomer"), QStringLiteral("0002")); }
inline QString fnSalesTeamPrefix() { return platform::Settings::text(QStringLiteral("stock/salesTeamPrefix"), QStringLiteral("202")); }
inline QString fnReceiptDateFloor() { return platform::Settings::text(QStringLiteral("stock/receiptDateFrom"), QStringLiteral("2009/01/01")); }
inline QString fnReceiptDateCeiling() { return platform::Settings::text(QStringLiteral("stock/receiptDateTo"), QStringLiteral("9999/12/31")); }

} // namespace yarn
