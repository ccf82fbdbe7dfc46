#pragma once
// The residual yarn of a customer's month (FNQTY_JAEGO): per style and yarn the month-end stock
// as the yarn ledger forms it, before the month's write-offs, for the residual screen to write off.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

struct ResidualStockFilter {
    QString month;    // "YYYY/MM"
    QString customer; // TSL15.CODE
    QString kind;     // "2": only the styles whose settlement is ended (M_GUBUN "Y"); else every style
    QString contact;  // MK_JSTYLE.CUST_EMP, exact when given
    QString buyer;    // MK_JSTYLE.BUY_CODE, exact when given
    QString division; // MK_JSTYLE.DIV_CODE, exact when given
};

// One row per style and yarn of the customer whose stock is not zero, ordered by buyer, style
// number and yarn name, exactly 8 fields: 0 COM_CODE, 1 buyer name, 2 STYLE_NO, 3 yarn name, 4 the
// kilograms (two decimals), 5 "1" when the month already holds a write-off of the style and yarn
// else "0", 6 YARN_CODE, 7 PO_NO. The stock is computed, never written: the month's carried,
// received, returned, shortfall, used, loss, samples and adjustment by the ledger's rule, the
// write-offs' loss lines of the month left out (so a written-off row still lists what it wrote).
std::optional<std::vector<QStringList>> fnResidualStock(db::DbSession& db, const ResidualStockFilter& filter, QString* error);

// FNQTY_JAEGO (month, customer, unused, kind, contact, buyer, division), KNTI0720 (the offset's
// receipts, eleven values) and MAGAM_SETOFF (month, customer, unused, user).
void sbRegisterResidualProcedures(db::Registry& registry);

} // namespace settlement
