/*
 * Works out the yarn left at month end for the residual screen and registers the procedures that
 * reach this folder's functions by name. fnResidualStock takes the ledger figures from
 * fnComputeFabricMonth, adds the month's loss lines back, joins style and yarn names, then filters
 * and sorts. The maps meet on one key, style and yarn joined by a bar, so they have to build it
 * alike. The procedure wrappers only sort arguments into place and pass errors on.
 */
#include "settlement/residual/residual_stock.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "settlement/residual/residual_edits.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/runs/procedure_call.h"

namespace settlement {

namespace {

using data::Decimal;

// What the filter and the list need of a style, held in a map by PO_NO.
struct Style {
    QString styleNo, buyer, buyCode, divCode, contact;
    bool ended = false;
};

} // namespace

std::optional<std::vector<QStringList>> fnResidualStock(db::DbSession& db, const ResidualStockFilter& f, QString* error)
{
    const QString month = f.month.trimmed(), customer = f.customer.trimmed();
    // The empty style asks for the figures of every style; the screen's filters are applied
    // afterwards.
    const std::optional<FabricMonth> figures = fnComputeFabricMonth(db, month, customer, QString(), error);
    if (!figures) return std::nullopt;

    // the month's loss lines and write-offs of the customer
    std::map<QString, Decimal> lossLines;
    std::set<QString> writtenOff;
    // WS_SERL 0 with STEP 0 marks the loss lines that fnSaveWriteOffs inserts; other consumption
    // lines of the month are left out.
    if (!db.OpenResult(QStringLiteral("SELECT PO_NO, YARN_CODE, LOSS_KG FROM MK_MONTH_CONSUME WHERE YYYYMM = ? AND COM_CODE = ? "
                                      "AND WS_SERL = 0 AND STEP = 0"),
                       {db::trimmedValue(month), db::trimmedValue(customer)}))
        return (*error = db.ErrorText(), std::nullopt);
    for (; !db.EOF(); db.MoveNext()) {
        // A weight that cannot be read counts as 0, and several lines of one style and yarn add
        // up.
        const std::optional<Decimal> kg = Decimal::fromValue(QVariant(db.GData(2)));
        lossLines[db.GData(0).trimmed() + QLatin1Char('|') + db.GData(1).trimmed()] += kg ? *kg : Decimal();
    }
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT PO_NO, YARN_CODE FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ?"),
                       {db::trimmedValue(month), db::trimmedValue(customer)}))
        return (*error = db.ErrorText(), std::nullopt);
    // Only decides the "1" or "0" field of the list; the kilograms come from the loss lines.
    for (; !db.EOF(); db.MoveNext()) writtenOff.insert(db.GData(0).trimmed() + QLatin1Char('|') + db.GData(1).trimmed());
    db.MClose();

    std::map<QString, Style> styles;
    // The outer join keeps a style whose buyer code is unknown, with an empty buyer name.
    if (!db.OpenResult(QStringLiteral("SELECT J.PO_NO, J.STYLE_NO, ISNULL(B.BUY_NAME, ''), ISNULL(J.BUY_CODE, ''), "
                                      "ISNULL(J.DIV_CODE, ''), ISNULL(J.CUST_EMP, ''), ISNULL(J.M_GUBUN, '') "
                                      "FROM MK_JSTYLE J LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE WHERE J.COM_CODE = ?"),
                       {db::trimmedValue(customer)}))
        return (*error = db.ErrorText(), std::nullopt);
    for (; !db.EOF(); db.MoveNext())
        styles[db.GData(0).trimmed()] = {db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed(), db.GData(4).trimmed(),
                                         db.GData(5).trimmed(), db.GData(6).trimmed().toUpper() == QLatin1String("Y")};
    db.MClose();
    std::map<QString, QString> yarnNames;
    if (!db.OpenResult(QStringLiteral("SELECT YARN_CODE, YARN_NAME FROM MK_YARN_CODE"))) return (*error = db.ErrorText(), std::nullopt);
    for (; !db.EOF(); db.MoveNext()) yarnNames[db.GData(0).trimmed()] = db.GData(1).trimmed();
    db.MClose();

    // The month-end stock is the last column of the yarn ledger, so its position follows the
    // ledger's definition instead of a fixed number.
    const int monthEnd = int(fnYarnLedger().values.size()) - 1;
    std::vector<QStringList> out;
    for (const auto& [key, values] : figures->yarn) {
        // Splits the key at its first bar: style before it, yarn code after it.
        const QString po = key.section(QLatin1Char('|'), 0, 0), yarn = key.section(QLatin1Char('|'), 1);
        const auto s = styles.find(po);
        // Figures for a style not registered under this customer are left out of the list.
        if (s == styles.end()) continue;
        const Style& st = s->second;
        if (f.kind.trimmed() == QLatin1String("2") && !st.ended) continue;
        if (!f.contact.trimmed().isEmpty() && st.contact != f.contact.trimmed()) continue;
        if (!f.buyer.trimmed().isEmpty() && st.buyCode != f.buyer.trimmed()) continue;
        if (!f.division.trimmed().isEmpty() && st.divCode != f.division.trimmed()) continue;
        const auto loss = lossLines.find(key);
        // The ledger has already taken the write-off out, so it is added back: a month-end stock
        // of 0 after writing off 12.50 is listed as 12.50. Without this a written-off row would
        // drop out at the zero test below.
        const Decimal stock = values[std::size_t(monthEnd)] + (loss == lossLines.end() ? Decimal() : loss->second.rounded(2));
        if (stock.isZero()) continue;
        // The field order has to match the column names in FNQTY_JAEGO. A yarn code without a name
        // gives an empty one.
        out.push_back({customer, st.buyer, st.styleNo, yarnNames[yarn], stock.text(2),
                       writtenOff.count(key) ? QStringLiteral("1") : QStringLiteral("0"), yarn, po});
    }
    std::stable_sort(out.begin(), out.end(), [](const QStringList& a, const QStringList& b) {
        // Positions in the row: buyer, style number and yarn name, then PO_NO and yarn code, which
        // settle the order of rows with equal names.
        for (const int k : {1, 2, 3, 7, 6})
            if (a[k] != b[k]) return a[k] < b[k];
        return false;
    });
    return out;
}

void sbRegisterResidualProcedures(db::Registry& registry)
{
    // Seven arguments are read, but the third, a[2], is not passed on; the filter takes its fields
    // in the order month, customer, kind, contact, buyer, division.
    registry.addProcedure("FNQTY_JAEGO", [](db::ProcedureContext& ctx) {
        db::DbSession s(ctx.connection().shared_from_this());
        QStringList a;
        for (std::size_t i = 0; i < 7; ++i) a << QString::fromStdString(ctx.arg(i)).trimmed();
        QString error;
        const auto rows = fnResidualStock(s, {a[0], a[1], a[3], a[4], a[5], a[6]}, &error);
        // A procedure has no error parameter, so the text is thrown.
        if (!rows) throw db::ProcedureError(error.toStdString());
        std::vector<std::string> names{"COM_CODE", "BUY_NAME", "STYLE_NO", "YARN_NAME", "JAEGO_KG", "CHK", "YARN_CODE", "PO_NO"};
        db::ResultSet out(names);
        for (const QStringList& r : *rows) {
            std::vector<db::Value> values;
            for (const QString& v : r) values.emplace_back(v.toStdString());
            out.appendRow(values);
        }
        ctx.addResult(std::move(out));
    });
    // Values 2 to 4 with 9 form the giving side and 5 to 7 with 10 the receiving one; 8 is the
    // user. The offset row must already be stored, because its weight is read from there.
    registry.addProcedure("KNTI0720", [](db::ProcedureContext& ctx) {
        sbRunProcedure(ctx, 11, [](db::DbSession& s, const QStringList& a, QString* error) {
            return fnPostOffsetReceipts(s, a[0], a[1], {a[2], a[3], a[4], a[9]}, {a[5], a[6], a[7], a[10]}, a[8], error);
        });
    });
    // The third value is accepted but unused; fnSaveOffsetEdits sends it empty.
    registry.addProcedure("MAGAM_SETOFF", [](db::ProcedureContext& ctx) {
        sbRunProcedure(ctx, 4, [](db::DbSession& s, const QStringList& a, QString* error) {
            return fnRerunOffsetLedgers(s, a[0], a[1], a[3], error);
        });
    });
}

} // namespace settlement
