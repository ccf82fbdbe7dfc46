/*
 * Stores stock counts in MK_REAL_FAB and can produce them for each month end of a period from the
 * room stock. fnStockCountFlow first works out a yarn maker and brand per style, then for each
 * month end reads the inspected mill rolls, builds the rows and hands them to fnSaveStockCount.
 * That function checks the whole batch before writing and stores it in one transaction, so a month
 * is stored entirely or not at all. Both write through `error` without testing it, so callers must
 * pass a valid pointer.
 */
#include "fabric/stock/stock_count.h"

#include "app/language.h"

#include <QDate>
#include <cmath>
#include <map>
#include <tuple>

#include "data/dates.h"
#include "db/db_session.h"
#include "db/value.h"
#include "fabric/name_pairs.h"
#include "fabric/stock/fabric_stock.h"

namespace fabric {

// Updates each row by its key and inserts it when no such row exists, so saving the same count
// again replaces its figures. A key that occurs twice in `rows` ends with the later figures.
bool fnSaveStockCount(db::DbSession& db, const std::vector<StockCountRow>& rows, const QString& user, QString* error)
{
    // All rows are checked before the transaction opens, so an incomplete one is refused with
    // nothing written. Blank key texts, non-numeric serials and negative quantities are refused;
    // zero rolls or kilograms pass.
    for (const StockCountRow& r : rows) {
        bool ws = false, name = false;
        r.wsSerl.toLongLong(&ws);
        r.nameNo.toLongLong(&name);
        const QString keys[] = {r.comCode, r.poNo, r.lotNo, r.iptCode, r.subCom, r.makeCom, r.brand};
        bool filled = data::fnIsStrictDate(r.stdDate) && ws && name && r.rolls >= 0 && r.kg >= 0;
        for (const QString& k : keys) filled = filled && !k.trimmed().isEmpty();
        if (!filled) return (*error = fnWorkText({"원단 재고 행이 완전하지 않습니다: %1 %2 %3", "Dòng tồn kho vải chưa đủ: %1 %2 %3"}).arg(r.stdDate, r.poNo, r.lotNo), false);
    }
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    const QString where = QStringLiteral(" WHERE STD_DATE = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND NAME_NO = ? AND LOT_NO = ? "
                                         "AND IPT_CODE = ? AND SUB_COM = ? AND MAKE_COM = ? AND BRAND = ?");
    for (const StockCountRow& r : rows) {
        // The order must match both the placeholders of `where` and the first ten columns of the
        // INSERT, as the same values serve both.
        const std::vector<db::Value> key{db::trimmedValue(r.stdDate), db::trimmedValue(r.comCode), db::trimmedValue(r.poNo), static_cast<std::int64_t>(r.wsSerl.toLongLong()),
                                         static_cast<std::int64_t>(r.nameNo.toLongLong()), db::trimmedValue(r.lotNo), db::trimmedValue(r.iptCode),
                                         db::trimmedValue(r.subCom), db::trimmedValue(r.makeCom), db::trimmedValue(r.brand)};
        // Kilograms are kept to two places: 12.346 becomes 1234.6, rounds to 1235 and is stored as
        // 12.35. The SET values stand before the key because their placeholders come first.
        std::vector<db::Value> update{static_cast<std::int64_t>(r.rolls), std::round(r.kg * 100.0) / 100.0, db::trimmedValue(user)};
        update.insert(update.end(), key.begin(), key.end());
        bool ok = db.ExecuteSql(QStringLiteral("UPDATE MK_REAL_FAB SET IPGO_ROLLS = ?, IPGO_KG = ?, UP_SCODE = ?, UP_DATE = GETDATE()") + where,
                                update);
        // No row touched means the key is new.
        if (ok && db.RowsAffected() == 0) {
            std::vector<db::Value> insert = key;
            insert.push_back(static_cast<std::int64_t>(r.rolls));
            insert.push_back(std::round(r.kg * 100.0) / 100.0);
            insert.push_back(db::trimmedValue(user));
            ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_REAL_FAB (STD_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, IPT_CODE, SUB_COM, "
                                              "MAKE_COM, BRAND, IPGO_ROLLS, IPGO_KG, INS_SCODE, INS_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                              "?, ?, ?, GETDATE())"),
                               insert);
        }
        // One failed row takes back the rows already written. The error text is read before the
        // rollback, which could replace it.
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

// Writes one count per month end from the month of `from` up to `to`. Each month is saved in its
// own transaction, so a failure leaves the earlier months stored.
bool fnStockCountFlow(db::DbSession& db, const QString& from, const QString& to, const QString& user, QString* error)
{
    // The yarn of each style as received: its most frequent maker and brand (a brand of the
    // brand list), which the counters read off the rolls' tickets.
    std::map<QString, std::pair<QString, QString>> yarn;
    if (!db.OpenResult(QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.IPGO_COM, L.BRAND, COUNT(*) AS N FROM MK_IPGO_LOG L "
                                      "JOIN MK_BRAND B ON B.BRAND = L.BRAND JOIN TSL15 T ON T.CODE = L.IPGO_COM "
                                      "GROUP BY L.COM_CODE, L.PO_NO, L.IPGO_COM, L.BRAND ORDER BY N")))
        return (*error = db.ErrorText(), false);
    // a style whose yarn came in no receipt gets the mill's most frequent maker and brand: the
    // counters count every roll the rooms hold
    std::map<std::pair<QString, QString>, long long> overall;
    for (; !db.EOF(); db.MoveNext()) {
        // Rows come in rising order of N and each overwrites the one before, so the most frequent
        // pair stays: with 3 receipts of one and 8 of another, the second is kept.
        yarn[db.GData(0).trimmed() + QLatin1Char('\t') + db.GData(1).trimmed()] = {db.GData(2).trimmed(), db.GData(3).trimmed()};
        overall[{db.GData(2).trimmed(), db.GData(3).trimmed()}] += db.GData(4).toLongLong();
    }
    db.MClose();
    std::pair<QString, QString> common;
    long long most = 0;
    // On a tie the pair first in key order wins. With no receipts at all `common` stays empty, and
    // the rows that would need it are skipped below.
    for (const auto& [pair, n] : overall)
        if (n > most) most = n, common = pair;

    const QDate first = data::fnReadDate(from), last = data::fnReadDate(to);
    // An unreadable date is no error here: the call succeeds and writes nothing.
    if (!first.isValid() || !last.isValid()) return true;
    // Going through the first of the month keeps the differing month lengths right: from January
    // 31 a day more is February 1, a month more March 1, a day less the last of February. A month
    // that ends after `to` is left out.
    for (QDate end = QDate(first.year(), first.month(), 1).addMonths(1).addDays(-1); end <= last; end = end.addDays(1).addMonths(1).addDays(-1)) {
        const QString date = data::fnDateText(end);
        // What the rooms hold of the mill's inspected rolls by the stock rule, so that the book
        // and the count of the date differ only where the counters were off.
        if (!db.OpenResult(QStringLiteral("SELECT S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO, S.IPT_CODE, S.CHECK_ROLLS, S.CHECK_KG FROM (")
                               + fnFabricRoomStockSql()
                               + QStringLiteral(") S JOIN MK_WORKSHEET W ON W.COM_CODE = S.COM_CODE AND W.PO_NO = S.PO_NO AND W.WS_SERL = S.WS_SERL "
                                                "WHERE S.SUB_COM = ? AND S.IPT_CODE <> '' AND S.CHECK_ROLLS > 0 AND S.CHECK_KG > 0"),
                           [&] {
                               // The knitter's placeholder stands after the subquery, so its value
                               // must follow all the dates.
                               auto p = fnFabricRoomStockParams(date);
                               p.emplace_back(kMillCode.toStdString());
                               return p;
                           }()))
            return (*error = db.ErrorText(), false);
        // The rows are collected and the result closed before saving, since the save runs its
        // statements on the same session.
        std::vector<StockCountRow> rows;
        for (; !db.EOF(); db.MoveNext()) {
            const auto y = yarn.find(db.GData(0).trimmed() + QLatin1Char('\t') + db.GData(1).trimmed());
            const std::pair<QString, QString>& maker = y == yarn.end() ? common : y->second;
            const QString lot = db.GData(4).trimmed();
            // The save refuses a whole batch for one blank key, so a row without maker or lot is
            // dropped here.
            if (maker.first.isEmpty() || lot.isEmpty()) continue;
            StockCountRow r{date, db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed(), lot,
                            db.GData(5).trimmed(), QStringLiteral("0001"), maker.first, maker.second,
                            db.GData(6).toLongLong(), db.GData(7).toDouble()};
            // A few rows counted a roll off.
            const unsigned h = qHash(r.poNo + r.lotNo + date);
            // The hash takes style, lot and date but no room, so a lot lying in several rooms is
            // off the same way in each. At remainder 0, 40 rolls become 41; at remainder 1 they
            // become 39, while a single roll stays so that no count falls to zero. The kilograms
            // are left as read.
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
