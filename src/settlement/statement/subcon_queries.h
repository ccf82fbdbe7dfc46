#pragma once
// The listings of the subcontract settlement statement, as server procedures on both backends.
// Each takes the month ("YYYY/MM"), the knitter, the customer ('' for any) and the style (PO_NO);
// every row has exactly the fields the grids read by position; numbers are plain digits.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

using SubconRows = std::vector<QStringList>;

// KNTQ0713_2: the month's yarn at the knitter, one row per MK_SUBCON_YARN row of the style in yarn
// name order, 13 fields: 0 COM_CODE, 1 PO_NO, 2 YARN_CODE, 3 yarn name, 4 carried (last month's
// JAEGO_KG, as the run stored it), 5 received, 6 returned (minus), 7 used, 8 loss, 9 loss per hundred
// used, 10 samples, 11 NOTE, 12 DONEOFF_KG. The run nets what went out and came back; the returns
// are the period's lines back from the knitter and received the rest, so 4 + 5 + 6 - 7 - 8 - 10 - 12
// is the stored JAEGO_KG. The subcontract run books no samples at the knitter: 10 is 0.
std::optional<SubconRows> fnSubconYarnListing(db::DbSession& db, const QString& month, const QString& subcon,
                                              const QString& customer, const QString& po, QString* error);

// MAGAM_SUB: the month's billing of the style at the knitter, one row per run row of MK_SUBCON_ASK
// (not a sample billing row, MAKE_GUBN "N") by WS_SERL, 19 fields: 0 buyer, 1 STYLE_NO, 2 COM_CODE,
// 3 WS_NAME, 4 kg allocated to the knitter (MK_WS_STYLE_SUB), 5 UNIT_PRICE, 6 last month's NOASK_KG,
// 7 delivered in the knitter's period (MK_PROD_IPHA), 8 ASK_KG, 9 ASK_MONEY, 10 ASK_TAX, 11 NOASK_KG,
// 12 NOTE, 13 GUBUN (0 when claimed to date, every kind, passes the allocation or there is no
// price, else 1), 14 delivered and 15 claimed (every kind) before the month, 16 NOPAYMENT_KG,
// 17 PO_NO, 18 WS_SERL. Reads only.
std::optional<SubconRows> fnSubconBillingListing(db::DbSession& db, const QString& month, const QString& subcon,
                                                 const QString& customer, const QString& po, QString* error);

// KNTQ0713_3: the style's months at the knitter up to the month (each month with a yarn or billing
// row), 19 fields as the customer statement's history: 0 month, 1 customer, 2 STYLE_NO, 3 yarn
// received, 4 returned (minus), 5 used (fabric + loss + samples); then for the body (WS_PART "01"),
// the trims (any other part) and the sleeve ("02") each delivered, claimed, amount and unbilled
// (NOASK_KG); 18 the month-end stock at the knitter (JAEGO_KG).
std::optional<SubconRows> fnSubconHistory(db::DbSession& db, const QString& month, const QString& subcon,
                                          const QString& customer, const QString& po, QString* error);

// Which column of the month before tells the kilograms left unbilled: the navigation and the
// query's check read the month-end NOASK_KG, the style lookups the summed NOASKSUM_KG, so a style
// whose summed balance alone is left is offered by the lookups though the query does not keep it.
enum class UnbilledColumn { MonthEnd, Summed };

// The knitter's styles of a month: yarn left at the knitter (JAEGO_KG <> 0) or kilograms unbilled
// (the column chosen <> 0) at the end of the month before, billed in the month (ASK_MONEY <> 0),
// yarn moved to or from it (MK_F2MOVE) or fabric received from it (MK_PROD_IPHA) in the period;
// PO_NO order. Empty without a knitter or a period.
std::optional<QStringList> fnSubconStyleSet(db::DbSession& db, const QString& month, const QString& subcon,
                                            const QDate& from, const QDate& to, QString* error,
                                            UnbilledColumn unbilled = UnbilledColumn::MonthEnd);

void sbRegisterSubconQueries(db::Registry& registry);

} // namespace settlement
