/*
 * Lists stock per key on a standard date, puts stored counts beside book figures, and saves what
 * the user typed over them. The listing marks each row "I" (book only) or "U" (count stored), and
 * that mark comes back in CountRow to steer the save. A row's code decides whether it is skipped,
 * refused or written. The save judges all rows first, then opens one transaction, compares the
 * rows to be written with the table, and only then writes. Any failure on the way rolls everything
 * back, so a save is stored whole or not at all.
 */
#include "yarn/stock/stocktaking.h"
#include "app/language.h"
#include "data/dates.h"
#include "data/row_image.h"
#include "data/sql_filter.h"

#include <cmath>

#include <QRegularExpression>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/stock/stock_as_of.h"

namespace yarn {

// All ten key columns are NOT NULL, so a missing value has to be an empty string here. That is why
// the book query turns missing text into '' before it compares keys.
std::vector<db::SchemaObject> fnStocktakingSchema()
{
    return {
        // One count per stock key and standard date; the ten key columns are its identity.
        {"MK_REAL_YARN", R"(CREATE TABLE MK_REAL_YARN (
            STD_DATE  VARCHAR(10) NOT NULL,
            COM_CODE  VARCHAR(4) NOT NULL,
            PO_NO     VARCHAR(10) NOT NULL,
            WS_SERL   INT NOT NULL,
            YARN_CODE VARCHAR(5) NOT NULL,
            CG_CODE   VARCHAR(2) NOT NULL,
            BL_CODE   VARCHAR(8) NOT NULL,
            MAKE_COM  VARCHAR(4) NOT NULL,
            LOT_NO    NVARCHAR(30) NOT NULL,
            BRAND     NVARCHAR(30) NOT NULL,
            YARN_KG   DECIMAL(12,2),
            BOX_CNT   DECIMAL(7,0),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8),
            CONSTRAINT PK_MK_REAL_YARN PRIMARY KEY (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE,
                                                    MAKE_COM, LOT_NO, BRAND)))"},
    };
}

namespace {

// Trimmed, so that padding in a caller's argument changes neither the date check nor a comparison
// such as arg(ctx, 4) == "2".
std::string arg(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed().toStdString(); }

bool isDate(const QString& date)
{
    return data::fnIsStrictDate(date);
}

// Arguments in order: standard date, COM_CODE, CG_CODE, PO_NO, sample switch, yarn group,
// thickness, lot prefix, brand prefix. The date must pass the strict check before it goes into the
// stock query; anything else throws and gives no result.
void countRows(db::ProcedureContext& ctx)
{
    const QString date = QString::fromStdString(arg(ctx, 0));
    if (!isDate(date)) throw db::DbError("KNTI0236_DAY_2: the standard date is no date");
    db::DbSession session(ctx.connection().shared_from_this());
    // The stock query is spliced into the text below and adds nothing to the parameter list, so a
    // placeholder inside it would shift every value bound after it.
    const QString stock = fnStockAsOfSql(session, date);
    // The book per stock key, unless a count of the date is stored under exactly that key.
    const QString key = QStringLiteral("COM_CODE, PO_NO, WS_SERL, YARN_CODE, MAKE_COM, LOT_NO, BRAND, CG_CODE, BL_CODE");
    // One row per key: boxes of 20, 20.5 and 19.5 kg under one key give BOX_CNT 3 and YARN_KG 60.
    // COALESCE puts NULL and '' into the same group and lets the key match the stored columns. The
    // NOT EXISTS drops a book row once its key has a count; without it the UNION ALL below would
    // show that key twice.
    const QString book =
        QStringLiteral("SELECT K.COM_CODE, K.PO_NO, K.WS_SERL, K.YARN_CODE, K.MAKE_COM, K.LOT_NO, K.BRAND, K.CG_CODE, K.BL_CODE, "
                       "K.BOX_CNT, K.YARN_KG, 'I' AS CHK FROM (SELECT COALESCE(S.COM_CODE, '') AS COM_CODE, "
                       "COALESCE(S.PO_NO, '') AS PO_NO, S.WS_SERL, COALESCE(S.YARN_CODE, '') AS YARN_CODE, "
                       "COALESCE(S.IPGO_COM, '') AS MAKE_COM, COALESCE(S.LOT_NO, '') AS LOT_NO, COALESCE(S.BRAND, '') AS BRAND, "
                       "COALESCE(S.CG_CODE, '') AS CG_CODE, COALESCE(S.BL_CODE, '') AS BL_CODE, COUNT(*) AS BOX_CNT, "
                       "SUM(S.YARN_KG) AS YARN_KG FROM (")
        + stock
        + QStringLiteral(") S GROUP BY COALESCE(S.COM_CODE, ''), COALESCE(S.PO_NO, ''), S.WS_SERL, COALESCE(S.YARN_CODE, ''), "
                         "COALESCE(S.IPGO_COM, ''), COALESCE(S.LOT_NO, ''), COALESCE(S.BRAND, ''), COALESCE(S.CG_CODE, ''), "
                         "COALESCE(S.BL_CODE, '')) K WHERE NOT EXISTS (SELECT 1 FROM MK_REAL_YARN R WHERE R.STD_DATE = ? "
                         "AND R.COM_CODE = K.COM_CODE AND R.PO_NO = K.PO_NO AND R.WS_SERL = K.WS_SERL AND R.YARN_CODE = K.YARN_CODE "
                         "AND R.MAKE_COM = K.MAKE_COM AND R.LOT_NO = K.LOT_NO AND R.BRAND = K.BRAND AND R.CG_CODE = K.CG_CODE "
                         "AND R.BL_CODE = K.BL_CODE)");
    // UNION ALL pairs columns by position, so this list must keep the book's order: the nine keys,
    // then BOX_CNT, YARN_KG and CHK.
    const QString stored = QStringLiteral("SELECT ") + key
        + QStringLiteral(", BOX_CNT, YARN_KG, 'U' AS CHK FROM MK_REAL_YARN WHERE STD_DATE = ?");
    // The filters name X, the union of both halves, or tables joined to it, so book rows and
    // stored counts are narrowed alike.
    data::SqlFilter f;
    f.equal(QStringLiteral("X.COM_CODE"), arg(ctx, 1));
    f.equal(QStringLiteral("X.CG_CODE"), arg(ctx, 2));
    f.equal(QStringLiteral("X.PO_NO"), arg(ctx, 3));
    // Sample work lies under the customer's style numbered "샘플".
    const bool sample = arg(ctx, 4) == "2";
    // J comes from a LEFT JOIN. The IS NULL test keeps rows whose order has no style; a bare <>
    // would give NULL for them and lose them. An argument other than "2", blank included, leaves
    // sample work out.
    f.add(true, sample ? QStringLiteral("J.STYLE_NO = N'샘플'") : QStringLiteral("(J.STYLE_NO IS NULL OR J.STYLE_NO <> N'샘플')"));
    f.equal(QStringLiteral("Y.YARN_GROUP_NAME"), arg(ctx, 5));
    f.equal(QStringLiteral("Y.THICK"), arg(ctx, 6));
    f.prefix(QStringLiteral("X.LOT_NO"), arg(ctx, 7));
    f.prefix(QStringLiteral("X.BRAND"), arg(ctx, 8));
    // The joins only add names, and as LEFT JOINs they keep a row whose code has no master entry.
    // The order ends in the remaining key columns, so rows with equal names still come in a fixed
    // order.
    const QString sql =
        QStringLiteral("SELECT X.COM_CODE, C.SNAME AS COM_NAME, J.STYLE_NO, X.WS_SERL, W.WS_NAME, X.YARN_CODE, Y.YARN_NAME, "
                       "X.MAKE_COM, M.SNAME AS MAKE_NAME, X.LOT_NO, X.BRAND, X.CG_CODE, G.CG_NAME, X.BL_CODE, B.BL_NAME, "
                       "X.BOX_CNT, X.YARN_KG, X.CHK, X.PO_NO FROM (")
        + book + QStringLiteral(" UNION ALL ") + stored
        + QStringLiteral(") X LEFT JOIN TSL15 C ON C.CODE = X.COM_CODE LEFT JOIN MK_JSTYLE J ON J.COM_CODE = X.COM_CODE "
                         "AND J.PO_NO = X.PO_NO LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = X.COM_CODE AND W.PO_NO = X.PO_NO "
                         "AND W.WS_SERL = X.WS_SERL LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = X.YARN_CODE "
                         "LEFT JOIN TSL15 M ON M.CODE = X.MAKE_COM LEFT JOIN MK_CHANGGO G ON G.CG_CODE = X.CG_CODE "
                         "LEFT JOIN MK_BLOCK B ON B.CG_CODE = X.CG_CODE AND B.BL_CODE = X.BL_CODE WHERE 1 = 1")
        + f.sql
        + QStringLiteral(" ORDER BY COALESCE(C.SNAME, ''), X.COM_CODE, COALESCE(J.STYLE_NO, ''), X.PO_NO, X.WS_SERL, X.YARN_CODE, X.LOT_NO, "
                         "X.MAKE_COM, X.BRAND, X.CG_CODE, X.BL_CODE");
    // Bound in the order the placeholders stand in the text: the date for the book's NOT EXISTS,
    // the date for the stored half, then the filter values.
    std::vector<db::Value> params{date.toStdString(), date.toStdString()};
    params.insert(params.end(), f.params.begin(), f.params.end());
    for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
}

const QString kFailTitle = QStringLiteral("저장실패");
const QString kSaveError = QStringLiteral("저장중 에러가발생하였습니다.     ");

// The stored-row condition: the row's identity with its loaded place and brand.
const QString kStoredWhere = QStringLiteral(
    " WHERE STD_DATE = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND YARN_CODE = ? AND CG_CODE = ? AND BL_CODE = ? "
    "AND MAKE_COM = ? AND LOT_NO = ? AND BRAND = ?");
// Must follow the order of the conditions in kStoredWhere. editedKey replaces positions 5, 6 and 9
// by number, so a change of order has to be made in all three places.
std::vector<db::Value> storedKey(const QString& date, const CountRow& r)
{
    return {db::trimmedValue(date),      db::trimmedValue(r.comCode),  db::trimmedValue(r.poNo),   db::trimmedValue(r.wsSerl),  db::trimmedValue(r.yarnCode),
            db::trimmedValue(r.loadedCg), db::trimmedValue(r.loadedBl), db::trimmedValue(r.makeCom), db::trimmedValue(r.lotNo), db::trimmedValue(r.loadedBrand)};
}

// The key the row is written under: its identity with its place and brand as edited.
std::vector<db::Value> editedKey(const QString& date, const CountRow& r)
{
    std::vector<db::Value> key = storedKey(date, r);
    key[5] = db::trimmedValue(r.cgCode);
    key[6] = db::trimmedValue(r.blCode);
    key[9] = db::trimmedValue(r.brand);
    return key;
}

// Compares trimmed text, so padding alone does not count as a move.
bool movedRow(const CountRow& r)
{
    return r.cgCode.trimmed() != r.loadedCg.trimmed() || r.blCode.trimmed() != r.loadedBl.trimmed()
        || r.brand.trimmed() != r.loadedBrand.trimmed();
}

// Rounds to the two decimals YARN_KG holds, so that kilograms can be compared with ==:
// 0.30000000000000004 becomes 0.3.
double kg(double v) { return std::round(v * 100.0) / 100.0; }

} // namespace

void registerStocktakingProcedures(db::Registry& registry) { registry.addProcedure("KNTI0236_DAY_2", countRows); }

// A blank cell counts as 0, while text that is no number, or a negative one, gives no value.
// Callers must keep the two apart: "" may mean a count to remove, "-1" is an error.
std::optional<double> fnCountValue(const QString& text, int scale)
{
    if (text.trimmed().isEmpty()) return 0.0;
    const auto v = fnStrictNumber(text, scale);
    if (!v || *v < 0) return std::nullopt;
    return v;
}

// Returns PASS (nothing to write), OK (write or delete) or an ERR_ code. The order of the tests
// matters: an unchanged stored row passes even if its brand is blank, and a stored count set to 0
// and 0 can be removed without a place or brand. A book row is not compared with its loaded
// figures, so one with both numbers is written even when they equal the book.
QString fnCountRowCode(const CountRow& r)
{
    const QString state = r.state.trimmed();
    if (state != QLatin1String("I") && state != QLatin1String("U")) return QStringLiteral("PASS");
    const auto box = fnCountValue(r.boxes, 0), weight = fnCountValue(r.kg, 2);
    const auto loadedBox = fnCountValue(r.loadedBoxes, 0), loadedWeight = fnCountValue(r.loadedKg, 2);
    // Loaded figures must be readable only for "U" rows, as only those are compared with them.
    // fnSaveCounts dereferences the same readings without testing them again and relies on this
    // refusal.
    if (!box || !weight || (state == QLatin1String("U") && (!loadedBox || !loadedWeight))) return QStringLiteral("ERR_NUMBER");
    // 3 boxes with 0 kg gives 1, an incomplete count; 0 boxes with 0 kg gives 2, no count at all.
    const int zeros = int(*box == 0) + int(*weight == 0);
    if (state == QLatin1String("I")) {
        if (zeros == 2) return QStringLiteral("PASS");
    } else {
        const bool same = r.cgCode.trimmed() == r.loadedCg.trimmed() && r.blCode.trimmed() == r.loadedBl.trimmed()
            && r.brand.trimmed() == r.loadedBrand.trimmed() && *box == *loadedBox && kg(*weight) == kg(*loadedWeight);
        if (same) return QStringLiteral("PASS");
        if (zeros == 2) return QStringLiteral("OK"); // the stored count goes
    }
    // Rows with two zeros have returned by now, so what is left has both figures or lacks exactly
    // one.
    if (zeros == 1) return QStringLiteral("ERR_YARN");
    if (r.brand.trimmed().isEmpty()) return QStringLiteral("ERR_BRAND");
    if (r.cgCode.trimmed().isEmpty()) return QStringLiteral("ERR_CHANGGO");
    if (r.blCode.trimmed().isEmpty()) return QStringLiteral("ERR_BLOCK");
    return QStringLiteral("OK");
}

// Gives an empty text for PASS, OK and unknown codes.
QString fnCountCodeReason(const QString& code)
{
    if (code == QLatin1String("ERR_CHANGGO")) return QStringLiteral("창고가 입력되지 않은 데이타가 있습니다.     ");
    if (code == QLatin1String("ERR_BLOCK")) return QStringLiteral("BLOCK이 입력되지 않은 데이타가 있습니다.     ");
    if (code == QLatin1String("ERR_YARN")) return QStringLiteral("원사 BOX 나 원사재고 (KG) 중 입력되지 않은 데이타가 있습니다.     ");
    if (code == QLatin1String("ERR_BRAND")) return QStringLiteral("BRAND가 입력되지 않은 데이타가 있습니다.     ");
    if (code == QLatin1String("ERR_NUMBER")) return fnWorkText({"원사 BOX 나 원사재고 (KG) 에 숫자가 아니거나 음수인 데이타가 있습니다.     ",
                                                                  "Có dữ liệu BOX sợi hoặc tồn kho sợi (KG) không phải là số hoặc là số âm.     "});
    return {};
}

// On refusal ok is not set, title and message say why, and errorRow, where a single row is to
// blame, is its place in rows counted from 1.
CountSaveResult fnSaveCounts(db::DbSession& db, const QString& date, const std::vector<CountRow>& rows, const QString& user)
{
    CountSaveResult r;
    if (!isDate(date.trimmed())) {
        r.title = QStringLiteral("년월 누락");
        r.message = QStringLiteral("년월이 입력되지 않거나 잘못 입력되었습니다.     ");
        return r;
    }
    std::vector<std::size_t> writes;
    // The first bad row ends the save before a transaction is opened.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString code = fnCountRowCode(rows[i]);
        if (code.startsWith(QLatin1String("ERR_"))) {
            r.errorRow = int(i) + 1;
            r.title = kFailTitle;
            r.message = fnCountCodeReason(code) + QStringLiteral("\r\n\r\n데이타 번호 : ") + QString::number(r.errorRow)
                + QStringLiteral("     ");
            return r;
        }
        // Indexes rather than copies, so later refusals can still give the row's number in the
        // caller's list.
        if (code == QLatin1String("OK")) writes.push_back(i);
    }
    // Rolls back, clears the counters and sets the general failure text. Callers with a more exact
    // message call it first and then overwrite title or message; the other way round their text
    // would be lost.
    auto fail = [&](const QString& detail) {
        db.RollbackTrans();
        r.inserted = r.updated = r.deleted = 0;
        r.title = kFailTitle;
        r.message = kSaveError + (detail.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + detail);
        return r;
    };
    if (!db.BeginTrans()) return fail(db.ErrorText());
    const QString d = date.trimmed();
    QStringList customers;
    for (std::size_t i : writes) customers << rows[i].comCode;
    // Asked with the customers of the rows to be written only, so a skipped row's customer cannot
    // block the save.
    if (const QString closed = fnMonthsClosedRefusal(db, d, customers); !closed.isEmpty()) {
        fail({});
        r.title = QStringLiteral("에러");
        r.message = closed;
        return r;
    }
    // Every row to be written must still be stored as the screen read it, before any is written:
    // a book row ("I") still without a count under its key, a count ("U") still there with the
    // boxes and kilograms loaded. Another workstation's count is refused, never written over.
    for (std::size_t i : writes) {
        const CountRow& row = rows[i];
        if (!db.OpenLocked(QStringLiteral(" SELECT BOX_CNT, YARN_KG FROM MK_REAL_YARN") + kStoredWhere, storedKey(d, row)))
            return fail(db.ErrorText());
        // No stored row is what a book row expects; for a "U" row the next test replaces this
        // answer.
        bool same = db.EOF();
        if (row.state.trimmed() == QLatin1String("U")) {
            same = !db.EOF() && db.GData(0).toDouble() == *fnCountValue(row.loadedBoxes, 0)
                && kg(db.GData(1).toDouble()) == kg(*fnCountValue(row.loadedKg, 2));
        }
        db.MClose();
        // A row moved to another place or brand is written under that key too: it must hold no
        // count (one another workstation stored there since is never written over).
        bool taken = false;
        // A row set to 0 and 0 is left out, since it is deleted under its old key and writes
        // nothing under the new one.
        if (same && movedRow(row) && (*fnCountValue(row.boxes, 0) != 0 || *fnCountValue(row.kg, 2) != 0)) {
            // Nothing has been written yet, so a key that another row of this same save is about
            // to leave still counts as taken.
            if (!db.OpenResult(QStringLiteral(" SELECT COUNT(*) FROM MK_REAL_YARN") + kStoredWhere, editedKey(d, row)))
                return fail(db.ErrorText());
            taken = !db.EOF() && db.GData(0).toLongLong() > 0;
            db.MClose();
        }
        if (!same || taken) {
            fail({});
            r.errorRow = int(i) + 1;
            r.message = (taken ? fnWorkText({"옮길 창고, 블록, 브랜드에 이미 실사 자료가 있습니다. 다시 조회하십시오.",
                                            "Kho, khối, nhãn hiệu chuyển đến đã có dữ liệu kiểm kê. Vui lòng tra cứu lại."})
                               : data::fnChangedElsewhereText())
                + QStringLiteral("\r\n\r\n데이타 번호 : ") + QString::number(r.errorRow) + QStringLiteral("     ");
            return r;
        }
    }
    for (std::size_t i : writes) {
        const CountRow& row = rows[i];
        const double box = *fnCountValue(row.boxes, 0), weight = kg(*fnCountValue(row.kg, 2));
        // The table, not the row's state, decides between insert, update and delete. Rows written
        // earlier in this loop are seen too: a second row with the same loaded key finds what the
        // first one stored.
        if (!db.OpenLocked(QStringLiteral(" SELECT COUNT(*) FROM MK_REAL_YARN") + kStoredWhere, storedKey(d, row)))
            return fail(db.ErrorText());
        const bool stored = !db.EOF() && db.GData(0).toLongLong() > 0;
        db.MClose();
        bool ok = true;
        if (!stored) {
            if (box == 0 || weight == 0) continue;
            // A new count goes in under the edited place and brand, not the loaded ones.
            ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, "
                                              "BL_CODE, MAKE_COM, LOT_NO, BRAND, YARN_KG, BOX_CNT, INS_DATE, INS_SCODE) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                               {db::trimmedValue(d), db::trimmedValue(row.comCode), db::trimmedValue(row.poNo), db::trimmedValue(row.wsSerl), db::trimmedValue(row.yarnCode), db::trimmedValue(row.cgCode),
                                db::trimmedValue(row.blCode), db::trimmedValue(row.makeCom), db::trimmedValue(row.lotNo), db::trimmedValue(row.brand), weight, box, db::trimmedValue(user)});
            if (ok) ++r.inserted;
        } else if (box == 0 && weight == 0) {
            ok = db.ExecuteSql(QStringLiteral("DELETE FROM MK_REAL_YARN") + kStoredWhere, storedKey(d, row));
            if (ok) ++r.deleted;
        } else {
            // Only changed key columns enter the SET list, while weight and boxes are always
            // written. Parameters follow the text: changed columns, weight, boxes, then the ten
            // loaded key values. With only the brand changed that makes 1 + 2 + 10 = 13. INS_DATE
            // and INS_SCODE keep the values of the first insert.
            QString set;
            std::vector<db::Value> params;
            auto change = [&](const char* column, const QString& now, const QString& loaded) {
                if (now.trimmed() == loaded.trimmed()) return;
                set += QLatin1String(column) + QStringLiteral(" = ?, ");
                params.push_back(db::trimmedValue(now));
            };
            change("CG_CODE", row.cgCode, row.loadedCg);
            change("BL_CODE", row.blCode, row.loadedBl);
            change("BRAND", row.brand, row.loadedBrand);
            params.insert(params.end(), {weight, box});
            const std::vector<db::Value> key = storedKey(d, row);
            params.insert(params.end(), key.begin(), key.end());
            ok = db.ExecuteSql(QStringLiteral("UPDATE MK_REAL_YARN SET ") + set + QStringLiteral("YARN_KG = ?, BOX_CNT = ?")
                                   + kStoredWhere,
                               params);
            if (ok) ++r.updated;
        }
        // Also undoes the rows this loop has already written.
        if (!ok) return fail(db.ErrorText());
    }
    // ok is set only after the commit succeeds; a failed commit clears the counters like any other
    // failure.
    if (!db.CommitTrans()) return fail(db.ErrorText());
    r.ok = true;
    r.title = QStringLiteral("저장완료");
    r.message = fnCountSaveSummary(r);
    return r;
}

// Lists only the counters above zero: 2 inserted and 1 deleted give two lines. With all three at
// zero the text says there was nothing to save, although the result is still ok.
QString fnCountSaveSummary(const CountSaveResult& r)
{
    if (r.inserted == 0 && r.updated == 0 && r.deleted == 0) return QStringLiteral("저장할 내용이 없습니다.     ");
    QString m = QStringLiteral("저장하였습니다.     \r\n------------------------------     ");
    const std::pair<const char*, int> lines[] = {{"[저장] .......... ", r.inserted}, {"[수정] .......... ", r.updated},
                                                 {"[삭제] .......... ", r.deleted}};
    for (const auto& [label, n] : lines)
        if (n) m += QStringLiteral("\r\n") + QString::fromUtf8(label) + QString::number(n) + QStringLiteral(" 건");
    return m;
}

} // namespace yarn
