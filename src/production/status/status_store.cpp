/*
 * Replaces the stored load plan of one set of conditions with the grid's data rows. The grid is
 * first checked cell by cell without touching the database; then one transaction compares the
 * stored stamp, deletes, inserts and reads the new stamp. The stamp reads and the delete share one
 * WHERE text and its parameters, so the rows compared are the rows removed. The grid must carry
 * the stamp read with its query, and it gets a new one only after the commit. The check and the
 * insert loop pick their rows by the same test, so no row is stored unchecked.
 */
#include "production/status/status_store.h"

#include <cfenv>
#include <cmath>

#include "app/language.h"
#include "data/binding/statement_parts.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"

namespace production {

namespace {

constexpr int kLoopLengthSize = 30;
constexpr int kNoteSize = 100;
constexpr double kWholeLimit = 2147483647.0;

// An empty or blank text counts as 0 and succeeds, so a caller that needs a value has to test for
// emptiness itself, as the inch check does. Infinity and NaN fail even when the text reads as a
// number.
bool numberOf(const QString& text, double* value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *value = 0;
        return true;
    }
    bool ok = false;
    *value = fnNumberValue(t, &ok);
    return ok && std::isfinite(*value);
}

// Halves to the even neighbour.
double whole(double v) { return std::nearbyint(v); }

// The row kind alone is not enough: column 3, stored as CHIM_CNT, must also read as a number. A
// data row without a readable needle count is passed over by the check and the save alike, so it
// neither causes a refusal nor adds to the count returned.
bool isDataRow(const StatusRow& row)
{
    bool ok = false;
    fnNumberValue(row.cells.value(3).trimmed(), &ok);
    return row.kind == StatusRowKind::Data && ok;
}

// Appends the parameters in the order of the question marks, so text and values must be extended
// together. An empty needle count or buyer drops its condition and widens the snapshot: with both
// empty, four parameters select every needle count and buyer of that date, inch, customer and
// type, and a save replaces them all.
QString snapshotWhere(const StatusConditions& c, std::vector<db::Value>& params)
{
    QString where = QStringLiteral(" WHERE STD_DATE = ? AND INCH = ? AND COM_CODE = ? AND TG_CODE1 = ?");
    params.emplace_back(c.date.trimmed().toStdString());
    params.emplace_back(fnNumberValue(c.inch.trimmed()));
    params.emplace_back(c.customer.trimmed().toStdString());
    params.emplace_back(c.type.trimmed().toStdString());
    if (!c.needle.trimmed().isEmpty()) {
        where += QStringLiteral(" AND CHIM_CNT = ?");
        params.emplace_back(fnNumberValue(c.needle.trimmed()));
    }
    if (!c.buyer.trimmed().isEmpty()) {
        where += QStringLiteral(" AND BUY_CODE = ?");
        params.emplace_back(c.buyer.trimmed().toStdString());
    }
    return where;
}

// Joins the row count and the newest INS_DATE, so three rows give "3|" followed by that date. The
// count catches removed rows where the newest date stays the same. When the read fails, the caller
// takes the error text from the session.
bool readStamp(db::DbSession& db, const QString& where, const std::vector<db::Value>& params, QString* stamp,
               QString* newest)
{
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*), MAX(INS_DATE) FROM MK_ORD_STATUS") + where, params)) return false;
    const QString count = db.EOF() ? QStringLiteral("0") : db.GData(0).trimmed();
    *newest = db.EOF() ? QString() : db.GData(1).trimmed();
    *stamp = count + QLatin1Char('|') + *newest;
    db.MClose();
    return true;
}

} // namespace

bool fnSnapshotStamp(db::DbSession& db, const StatusConditions& c, QString* stamp, QString* error)
{
    std::vector<db::Value> params;
    const QString where = snapshotWhere(c, params);
    QString newest;
    if (readStamp(db, where, params, stamp, &newest)) return true;
    *error = db.ErrorText();
    return false;
}

QString fnSnapshotRefusal(const StatusConditions& c, const StatusGrid& grid)
{
    if (grid.rows.empty()) return fnWorkText({"조회된 자료가 없습니다. 먼저 조회하십시오.", "Chưa có dữ liệu tra cứu. Hãy tra cứu trước."});
    if (!fnIsValidDate(c.date.trimmed())) return QStringLiteral("기준일자를 확인하십시오.");
    double v = 0;
    // numberOf reads an empty text as 0, so the inch is tested for emptiness first. The needle
    // count may stay empty, which leaves it out of the conditions.
    if (c.inch.trimmed().isEmpty() || !numberOf(c.inch, &v)) return fnWorkText({"기계인치를 확인하십시오.", "Hãy kiểm tra inch máy."});
    if (!numberOf(c.needle, &v)) return fnWorkText({"침수를 확인하십시오.", "Hãy kiểm tra số kim."});
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const StatusRow& row = grid.rows[r];
        if (!isDataRow(row)) continue;
        // Counts every grid row from 1, subtotals included: the data row at index 4 is reported as
        // row 5 even when a subtotal stands above it.
        const QString at = data::fnRowText(int(r) + 1) + QStringLiteral(": ");
        if (row.cells.value(18).size() > kLoopLengthSize)
            return at + fnWorkText({"루프장은 %1자까지입니다.", "Chiều dài vòng tối đa %1 ký tự."}).arg(kLoopLengthSize);
        if (row.cells.value(19).size() > kNoteSize) return at + fnWorkText({"비고는 %1자까지입니다.", "Ghi chú tối đa %1 ký tự."}).arg(kNoteSize);
        for (int col = 1; col < kStatusColumns; ++col) {
            const bool editable = col == 20 || col == 21 || (col >= kPlanFirstColumn && col <= kPlanLastColumn);
            // These are the columns the save reads through numberOf. It ignores the result there,
            // so a numeric column added to the save has to be added here as well.
            const bool numeric = editable || col == 1 || col == 3 || col == 4 || col == 5 || col == 13 || col == 14
                || col == 17 || col == 22;
            if (!numeric) continue;
            // What the user typed is read strictly, at its column's scale (a plan figure may
            // carry the procedure's fractions; it is rounded when stored).
            const int scale = col == 20 ? 2 : col == 21 ? 1 : 4;
            // The strict reading applies to the input columns alone and lets an empty cell through
            // as 0; the looser test after it covers the other numeric columns.
            const QString typed = row.cells.value(col).trimmed();
            if (editable && !typed.isEmpty() && !fnStrictNumber(typed, scale))
                return at + fnWorkText({"%1열의 값이 숫자가 아닙니다. (%2)", "Giá trị ở cột %1 không phải là số. (%2)"}).arg(col).arg(row.cells.value(col));
            if (!numberOf(row.cells.value(col), &v))
                return at + fnWorkText({"%1열의 값이 숫자가 아닙니다. (%2)", "Giá trị ở cột %1 không phải là số. (%2)"}).arg(col).arg(row.cells.value(col));
            if (editable && v < 0) return at + fnWorkText({"%1열의 값이 음수입니다. (%2)", "Giá trị ở cột %1 là số âm. (%2)"}).arg(col).arg(row.cells.value(col));
            // DECIMAL(12,2) leaves ten digits before the point, so 1e10 is the first value too
            // large; DECIMAL(8,1) gives 1e7 in the same way. The strict scale above keeps
            // 9999999.96 out of column 21, which would otherwise round up to the limit.
            const double limit = col == 20 ? 1e10 : col == 21 ? 1e7 : kWholeLimit; // DECIMAL(12,2), (8,1), INT
            // Whole-number columns are compared after rounding, as they will be stored:
            // 2147483646.5 goes to the even 2147483646 and passes, while 2147483646.7 becomes
            // 2147483647 and is refused.
            if ((col == 5 || col == 20 || col == 21 || col >= kPlanFirstColumn) && std::fabs(col >= 20 && col <= 21 ? v : whole(v)) >= limit)
                return at + fnWorkText({"%1열의 값이 너무 큽니다. (%2)", "Giá trị ở cột %1 quá lớn. (%2)"}).arg(col).arg(row.cells.value(col));
        }
    }
    return {};
}

// A grid that has rows but no data row returns 0, not -1: the stored snapshot is deleted and
// nothing takes its place.
int fnSaveStatusSnapshot(db::DbSession& db, const StatusConditions& c, StatusGrid& grid, const QString& user,
                         QString* error, bool* insertFailed)
{
    if (insertFailed) *insertFailed = false;
    if (const QString refusal = fnSnapshotRefusal(c, grid); !refusal.isEmpty()) {
        *error = refusal;
        return -1;
    }
    if (!db.BeginTrans()) {
        *error = db.ErrorText();
        return -1;
    }
    // The message is built as the argument, before the rollback runs, so ErrorText still describes
    // the statement that failed.
    const auto fail = [&](const QString& message) {
        *error = message;
        db.RollbackTrans();
        return -1;
    };
    std::vector<db::Value> params;
    const QString where = snapshotWhere(c, params);
    QString stored, newest;
    if (!readStamp(db, where, params, &stored, &newest)) return fail(db.ErrorText());
    if (stored != grid.stamp)
        return fail(fnWorkText({"다른 작업장에서 같은 조건의 현황을 저장하였습니다 (%1). 다시 조회한 뒤 저장하십시오.",
                                "Máy trạm khác đã lưu hiện trạng cùng điều kiện (%1). Hãy tra cứu lại rồi lưu."})
                        .arg(newest));
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_ORD_STATUS") + where, params)) return fail(db.ErrorText());

    QString insert = QStringLiteral(
        "INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, CHIM_CNT, ORD_GUBN, BUY_CODE, COM_CODE, STYLE_NO, TG_CODE1, TG_CODE,"
        " TF_CODE, TFS_CODE, YARN_GUBUN, Mach_Cnt, WORK_TIME, HAVE_CNT_QV, DELI_DATE, ORD_KG, MAKE_TOT, WGT, ROLL_KG,"
        " LL, NOTE, MAKE_DAY, MACH_DAY, DAY1, DAY2, DAY3, DAY4, DAY5, DAY6, DAY7, WEEK1, WEEK2, WEEK3, WEEK4, WEEK5,"
        " WEEK6, WEEK7, WEEK8, INS_DATE, INS_SCODE) VALUES (");
    // 39 markers here and one after GETDATE() make 40 parameters: 24 values from the list below,
    // the plan columns and the user. The plan range therefore has to supply exactly 15 values,
    // DAY1 to DAY7 and then WEEK1 to WEEK8.
    for (int k = 0; k < 39; ++k) insert += QStringLiteral("?, ");
    insert += QStringLiteral("GETDATE(), ?)");

    int count = 0;
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const StatusRow& row = grid.rows[r];
        if (!isDataRow(row)) continue;
        const auto text = [&row](int col) { return db::Value(row.cells.value(col).toStdString()); };
        const auto number = [&row](int col) {
            double v = 0;
            numberOf(row.cells.value(col), &v);
            return db::Value(v);
        };
        // Rounds before the cast, since the cast alone would cut 3.5 to 3 where 4 is stored. The
        // refusal's limit keeps the result within INT.
        const auto wholeNumber = [&row](int col) {
            double v = 0;
            numberOf(row.cells.value(col), &v);
            return db::Value(static_cast<std::int64_t>(whole(v)));
        };
        // The positions follow the column list of the INSERT. Date and machine type come from the
        // conditions; inch, needle count, buyer and customer come from the row's own cells.
        std::vector<db::Value> values{db::Value(c.date.trimmed().toStdString()),
                                      number(1),
                                      number(3),
                                      text(6),
                                      text(7),
                                      text(9),
                                      text(10),
                                      db::Value(c.type.trimmed().toStdString()),
                                      text(23),
                                      text(24),
                                      text(25),
                                      text(26),
                                      number(4),
                                      number(22),
                                      wholeNumber(5),
                                      text(11),
                                      number(13),
                                      number(14),
                                      text(16),
                                      number(17),
                                      text(18),
                                      text(19),
                                      number(20),
                                      number(21)};
        for (int col = kPlanFirstColumn; col <= kPlanLastColumn; ++col) values.push_back(wholeNumber(col));
        values.emplace_back(user.trimmed().toStdString());
        if (!db.ExecuteSql(insert, values)) {
            if (insertFailed) *insertFailed = true;
            return fail(fnWorkText({"오더현황 저장중 에러가발생하였습니다. (%1행: %2)",
                                    "Có lỗi khi lưu hiện trạng đơn hàng. (dòng %1: %2)"})
                            .arg(r + 1).arg(db.ErrorText()));
        }
        ++count;
    }
    // Read while the transaction is open but handed to the grid only after the commit, so a failed
    // save leaves the grid with the stamp it came with.
    QString stamp;
    if (!readStamp(db, where, params, &stamp, &newest)) return fail(db.ErrorText());
    if (!db.CommitTrans()) return fail(db.ErrorText());
    grid.stamp = stamp;
    return count;
}

} // namespace production
