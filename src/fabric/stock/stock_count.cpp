#include "fabric/stock/stock_count.h"

#include <QDate>
#include <cmath>
#include <map>
#include <tuple>

#include "data/dates.h"
#include "db/db_session.h"

namespace fabric {

namespace {

db::Value text(const QString& s) { return s.trimmed().toStdString(); }

} // namespace

bool fnSaveStockCount(db::DbSession& db, const std::vector<StockCountRow>& rows, const QString& user, QString* error)
{
    for (const StockCountRow& r : rows) {
        bool ws = false, name = false;
        r.wsSerl.toLongLong(&ws);
        r.nameNo.toLongLong(&name);
        const QString keys[] = {r.comCode, r.poNo, r.lotNo, r.iptCode, r.subCom, r.makeCom, r.brand};
        bool filled = data::fnIsStrictDate(r.stdDate) && ws && name && r.rolls >= 0 && r.kg >= 0;
        for (const QString& k : keys) filled = filled && !k.trimmed().isEmpty();
        if (!filled) return (*error = QStringLiteral("원단 재고 행이 완전하지 않습니다: %1 %2 %3").arg(r.stdDate, r.poNo, r.lotNo), false);
    }
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    const QString where = QStringLiteral(" WHERE STD_DATE = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND NAME_NO = ? AND LOT_NO = ? "
                                         "AND IPT_CODE = ? AND SUB_COM = ? AND MAKE_COM = ? AND BRAND = ?");
    for (const StockCountRow& r : rows) {
        const std::vector<db::Value> key{text(r.stdDate), text(r.comCode), text(r.poNo), static_cast<std::int64_t>(r.wsSerl.toLongLong()),
                                         static_cast<std::int64_t>(r.nameNo.toLongLong()), text(r.lotNo), text(r.iptCode),
                                         text(r.subCom), text(r.makeCom), text(r.brand)};
        std::vector<db::Value> update{static_cast<std::int64_t>(r.rolls), std::round(r.kg * 100.0) / 100.0, text(user)};
        update.insert(update.end(), key.begin(), key.end());
        bool ok = db.ExecuteSql(QStringLiteral("UPDATE MK_REAL_FAB SET IPGO_ROLLS = ?, IPGO_KG = ?, UP_SCODE = ?, UP_DATE = GETDATE()") + where,
                                update);
        if (ok && db.RowsAffected() == 0) {
            std::vector<db::Value> insert = key;
            insert.push_back(static_cast<std::int64_t>(r.rolls));
            insert.push_back(std::round(r.kg * 100.0) / 100.0);
            insert.push_back(text(user));
            ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_REAL_FAB (STD_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, IPT_CODE, SUB_COM, "
                                              "MAKE_COM, BRAND, IPGO_ROLLS, IPGO_KG, INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                              "?, ?, ?, GETDATE())"),
                               insert);
        }
        if (!ok) {
            *error = db.ErrorText();
            db.RollbackTrans();
            return false;
        }
    }
    if (!db.CommitTrans()) {
        *error = db.ErrorText();
        db.RollbackTrans();
        return false;
    }
    return true;
}

bool fnStockCountFlow(db::DbSession& db, const QString& from, const QString& to, const QString& user, QString* error)
{
    // The yarn of each style as received: its most frequent maker and brand (a brand of the
    // brand list), which the counters read off the rolls' tickets.
    std::map<QString, std::pair<QString, QString>> yarn;
    if (!db.OpenResult(QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.IPGO_COM, L.BRAND, COUNT(*) AS N FROM MK_IPGO_LOG L "
                                      "JOIN MK_BRAND B ON B.BRAND = L.BRAND JOIN TSL15 T ON T.CODE = L.IPGO_COM "
                                      "GROUP BY L.COM_CODE, L.PO_NO, L.IPGO_COM, L.BRAND ORDER BY N")))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) yarn[db.GData(0).trimmed() + QLatin1Char('\t') + db.GData(1).trimmed()] = {db.GData(2).trimmed(), db.GData(3).trimmed()};
    db.MClose();

    const QDate first = data::fnReadDate(from), last = data::fnReadDate(to);
    if (!first.isValid() || !last.isValid()) return true;
    for (QDate end = QDate(first.year(), first.month(), 1).addMonths(1).addDays(-1); end <= last; end = end.addDays(1).addMonths(1).addDays(-1)) {
        const QString date = data::fnDateText(end);
        // The rolls of the three months before, inspected by then and not out on a shipment then
        // (as many returns as shipments). Their inspections and invoices fall after the window's
        // start, so both are read by date range and grouped once, not roll by roll.
        const std::string d = date.toStdString(), start = data::fnDateText(end.addMonths(-3)).toStdString();
        if (!db.OpenResult(
                QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(R.LOT_NO, ''), C.IPT_CODE, COUNT(*), SUM(R.WEIGHT) "
                               "FROM MK_DAYMAKE R "
                               "JOIN (SELECT ROLL_NUM, MIN(IPT_CODE) AS IPT_CODE FROM MK_CHECK WHERE CHECK_DATE <= ? AND CHECK_DATE > ? "
                               "GROUP BY ROLL_NUM) C ON C.ROLL_NUM = R.ROLL_NUM "
                               "LEFT JOIN (SELECT S.ROLL_NUM, SUM(CASE WHEN L.BOOK_NO = 'R1' THEN -1 ELSE 1 END) AS OUTS "
                               "FROM MK_CHULHA_SUB S JOIN MK_CHULHA_LOT L ON L.CHUL_YYMM = S.CHUL_YYMM AND L.BOOK_NO = S.BOOK_NO "
                               "AND L.PAPER_NO = S.PAPER_NO AND L.LINE_NUM = S.LINE_NUM WHERE L.CHULHA_DATE <= ? AND L.CHULHA_DATE > ? "
                               "GROUP BY S.ROLL_NUM) X ON X.ROLL_NUM = R.ROLL_NUM "
                               "JOIN MK_DAY_ORDER O ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = R.MACH_CODE "
                               "AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL "
                               "JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL "
                               "WHERE R.JOB_DATE <= ? AND R.JOB_DATE > ? AND ISNULL(C.IPT_CODE, '') <> '' AND ISNULL(X.OUTS, 0) <= 0 "
                               "AND O.NAME_NO IS NOT NULL "
                               "GROUP BY O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(R.LOT_NO, ''), C.IPT_CODE"),
                {d, start, d, start, d, start}))
            return (*error = db.ErrorText(), false);
        std::vector<StockCountRow> rows;
        for (; !db.EOF(); db.MoveNext()) {
            const auto y = yarn.find(db.GData(0).trimmed() + QLatin1Char('\t') + db.GData(1).trimmed());
            const QString lot = db.GData(4).trimmed();
            if (y == yarn.end() || lot.isEmpty()) continue;
            StockCountRow r{date, db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed(), lot,
                            db.GData(5).trimmed(), QStringLiteral("0001"), y->second.first, y->second.second,
                            db.GData(6).toLongLong(), db.GData(7).toDouble()};
            // A few rows counted a roll off.
            const unsigned h = qHash(r.poNo + r.lotNo + date);
            if (h % 13 == 0) r.rolls += 1;
            else if (h % 13 == 1 && r.rolls > 1) r.rolls -= 1;
            rows.push_back(std::move(r));
        }
        db.MClose();
        if (!rows.empty() && !fnSaveStockCount(db, rows, user, error)) return false;
    }
    return true;
}

} // namespace fabric
