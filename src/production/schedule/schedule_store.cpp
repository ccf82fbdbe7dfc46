/*
 * Writes a day's machine schedule (changeovers, sample runs and stoppages) to MK_NEW_SCHEDULE,
 * records sign-offs on its rows, and carries the planned changes into the day's orders in
 * MK_DAY_ORDER. A save first turns the edited rows into checked column and value pairs, and only
 * then opens a transaction in which they are deleted, inserted or updated. In that same
 * transaction it recalculates the working time of the shifts touched by stoppages, or executes the
 * procedure that applies changeovers and samples to the orders. Stamps read by the screen are
 * compared in the WHERE clauses, so a row changed elsewhere is not overwritten. Copying a day's
 * orders forward and applying the schedule are also registered as named procedures.
 */
#include "production/schedule/schedule_store.h"

#include <cmath>
#include <set>
#include <tuple>

#include <QLocale>

#include "app/language.h"
#include "app/messages.h"
#include "data/dates.h"
#include "data/date_window.h"
#include "data/numbering.h"
#include "data/order_date.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "data/database_clock.h"
#include "production/orders/order_store.h"
#include "production/orders/work_time.h"
#include "production/schedule/schedule_count.h"

namespace production {

namespace {

const QString kSaveError = QStringLiteral("저장 오류");

QString notADate() { return fnWorkText({"일자가 날짜가 아닙니다.", "Ngày không phải là ngày hợp lệ."}); }

// Returns false in every case, so a caller can fill the message and leave in one statement. A
// caller that passes no message gets just the false. An empty title and text tell the caller that
// nothing more is to be shown, as after a date window or a lot question the user declined.
bool refuse(ScheduleMessage* message, const QString& title, const QString& text)
{
    if (message) *message = {title, text};
    return false;
}

// The grid column a clerk types each checked value into, by the caption the schedule's grids show
// (the stoppage grid's in either work language); a column the program fills itself keeps its name.
QString columnCaption(const char* column)
{
    // Keyed by database column. Most captions are the same in both languages because the grids
    // show them so; STOP_TIME and NOTE3 are the two that differ.
    static const struct {
        const char* column;
        const char* korean;
        const char* vietnamese;
    } captions[] = {
        {"CHIM_SU1", "교체전 침수", "교체전 침수"},   {"CHIM_SU2", "교체후 침수", "교체후 침수"},
        {"LOT_NO1", "교체전 LOT", "교체전 LOT"},     {"LOT_NO2", "교체후 LOT", "교체후 LOT"},
        {"NOTE2", "교체내용", "교체내용"},           {"WEIGHT_BY_THICK", "중량", "중량"},
        {"LL_F", "루프장F", "루프장F"},              {"LL_T", "루프장T", "루프장T"},
        {"LL_B", "루프장B", "루프장B"},              {"LL_SP", "루프장SP", "루프장SP"},
        {"STOP_TIME", "정지시간(분)", "Thoi gian dung may (phut)"},
        {"NOTE3", "내용", "Noi dung"},
    };
    // qstrcmp compares the characters, not the pointers, so a column name passed from another
    // literal still matches.
    for (const auto& c : captions)
        if (qstrcmp(c.column, column) == 0) return fnWorkText({c.korean, c.vietnamese});
    return QLatin1String(column);
}

// The values one row writes, checked against the column's kind and size before anything is written.
class RowValues {
public:
    // The row is the 1-based line the user sees, used only to begin the error text.
    explicit RowValues(int row) : row_(row) {}

    // Limits are in QString units, so a Korean syllable counts as one character whatever its size
    // in UTF-8. An empty cell is stored as an empty string, not as NULL; number() is the one that
    // lets the caller choose what empty means.
    void text(const char* column, const QString& value, int size)
    {
        const QString v = value.trimmed();
        if (v.size() > size) {
            fail(fnWorkText({"%1: %2자까지 입력할 수 있습니다. (%3)", "%1: chỉ nhập được tối đa %2 ký tự. (%3)"}).arg(columnCaption(column)).arg(size).arg(v));
            return;
        }
        add(column, db::Value(v.toStdString()));
    }
    // A number of `scale` decimals read strictly; an empty cell gives `empty`.
    void number(const char* column, const QString& value, int scale, const db::Value& empty, double max = 1e7)
    {
        const QString v = value.trimmed();
        if (v.isEmpty()) {
            add(column, empty);
            return;
        }
        // The optional is empty when the text is no number of at most `scale` decimals, so a
        // typing mistake is reported and not stored as 0.
        const std::optional<double> n = fnStrictNumber(v, scale);
        if (!n) {
            fail(fnWorkText({"%1: 숫자가 아닙니다. (%2)", "%1: không phải là số. (%2)"}).arg(columnCaption(column), v));
            return;
        }
        // A needle count, a loop length or a stoppage's minutes is never below 0; a number the
        // cell takes with a minus is a number all the same, and is told by its bounds.
        if (*n < 0 || *n > max) {
            fail(fnWorkText({"%1: 0부터 %3까지의 값입니다. (%2)", "%1: giá trị từ 0 đến %3. (%2)"})
                     .arg(columnCaption(column), v, QLocale(QLocale::English).toString(max, 'f', scale)));
            return;
        }
        // A scale of 0 binds an integer, other scales a double: "12" at scale 0 becomes the
        // integer 12, while "12.5" at scale 1 stays 12.5.
        add(column, scale == 0 ? db::Value(static_cast<std::int64_t>(std::llround(*n))) : db::Value(*n));
    }
    // Takes a value the caller has already settled, with no check of its own.
    void value(const char* column, const db::Value& v) { add(column, v); }

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    const std::vector<std::pair<QString, db::Value>>& values() const { return values_; }

private:
    // Pairs stay in the order they were added. The statements are built by walking this list once,
    // which keeps column names, question marks and bound values in step.
    void add(const char* column, db::Value v) { values_.emplace_back(QLatin1String(column), std::move(v)); }
    void fail(const QString& text)
    {
        // The first problem of a row wins and later ones are dropped, so the user is told of the
        // leftmost checked value. A failed value is not added, which is why values() may be used
        // only after ok().
        if (error_.isEmpty()) error_ = fnWorkText({"%1번째 줄 ", "Dòng %1 "}).arg(row_) + text;
    }
    int row_;
    QString error_;
    std::vector<std::pair<QString, db::Value>> values_;
};

// The two meanings an empty number cell can have: unknown (NULL) or none (0). Each number() call
// below picks one for its column.
const db::Value kNull{};
const db::Value kZero{static_cast<std::int64_t>(0)};

// The columns of a changeover row, in the statements' order.
void changeoverValues(const ScheduleRow& r, RowValues& v)
{
    v.text("PO_NO1", r.poNo1, 10);
    v.text("COM_CODE1", r.comCode1, 4);
    v.text("WS_SERL1", r.wsSerl1, 10);
    v.number("NAME_NO1", r.nameNo1, 0, kNull);
    v.text("LOT_NO1", r.lotNo1, 30);
    v.text("PO_NO2", r.poNo2, 10);
    v.text("COM_CODE2", r.comCode2, 4);
    v.text("WS_SERL2", r.wsSerl2, 10);
    v.text("NAME_NO2", r.nameNo2, 10);
    v.text("LOT_NO2", r.lotNo2, 30);
    v.number("CHIM_SU1", r.chimSu1, 0, kZero, 99999);
    v.number("CHIM_SU2", r.chimSu2, 0, kZero, 99999);
    v.text("MANAGER", r.manager, 8);
    v.text("WEIGHT_BY_THICK", r.weight, 40);
    v.text("NOTE2", r.note2, 200);
}

// The plan columns of a sample run (kept once its date has passed) and its progress columns.
void samplePlanValues(const ScheduleRow& r, RowValues& v)
{
    v.text("PO_NO1", r.poNo1, 10);
    v.text("COM_CODE1", r.comCode1, 4);
    v.text("WS_SERL1", r.wsSerl1, 10);
    v.number("NAME_NO1", r.nameNo1, 0, kNull);
    v.number("CHIM_SU1", r.chimSu1, 0, kNull, 99999);
    v.text("COM_CODE2", r.comCode2, 4);
    v.text("MANAGER", r.manager, 8);
    v.text("SMP_ORIGINAL", r.smpOriginal, 31);
    v.text("WEIGHT_BY_THICK", r.weight, 40);
    v.number("SMP_SERL", r.smpSerl, 0, kNull);
    v.text("SMP_BODY_GUBUN", r.smpBodyGubun, 3);
    v.text("SMP_NO1", r.smpNo1, 31);
    v.text("BODY_GUBUN1", r.bodyGubun1, 3);
    v.text("PO_NO2", r.poNo2, 10);
}

// Progress of a sample run, written on insert and on update even when the plan columns are left
// alone. The insert flag changes one thing: an empty CHIM_SU2 becomes 0 on a new row but NULL on a
// stored one.
void sampleProgressValues(const ScheduleRow& r, RowValues& v, bool insert)
{
    v.text("NOTE2", r.note2, 200);
    // A state other than 0, 1 or 2 is stored as an empty string instead of being refused.
    const QString state = r.ingGubun.trimmed();
    v.value("ING_GUBUN", db::Value((state == QLatin1String("0") || state == QLatin1String("1") || state == QLatin1String("2"))
                                       ? state.toStdString()
                                       : std::string()));
    v.text("COMMIT_TIME", r.commitTime, 20);
    v.number("CHIM_SU2", r.chimSu2, 0, insert ? kZero : kNull, 99999);
    v.number("LL_F", r.llF, 1, kZero, 99999.9);
    v.number("LL_T", r.llT, 1, kZero, 99999.9);
    v.number("LL_B", r.llB, 1, kZero, 99999.9);
    v.number("LL_SP", r.llSp, 1, kZero, 99999.9);
}

// A stoppage reuses PO_NO1 for its shift. Whatever is not D is written as N, but the save has
// already refused rows whose shift is neither, through fnStopMinutesMessage.
void stopValues(const ScheduleRow& r, RowValues& v)
{
    v.value("PO_NO1", db::Value(r.shift.trimmed() == QLatin1String("D") ? std::string("D") : std::string("N")));
    // 780 is the wider night limit. The day limit of 660 and the lower bound of 21 have been
    // checked by fnStopMinutesMessage before this runs.
    v.number("STOP_TIME", r.stopTime, 0, kZero, 780);
    v.text("STOP_CODE", r.stopCode, 3);
    v.text("NOTE3", r.note3, 200);
    v.text("MANAGER", r.manager, 8);
}

// Used for new rows only. On a stored row the three sign-offs are left to fnSaveSignOff, so an
// ordinary edit cannot overwrite a signature.
void signOffValues(const ScheduleRow& r, RowValues& v)
{
    v.text("EMP_SALES", r.empSales, 8);
    v.text("EMP_PROD", r.empProd, 8);
    v.text("EMP_MASTER", r.empMaster, 8);
}

// Names a row in error texts as date, machine and serial: machine 12 with serial 3 ends in "12-3".
QString rowName(const QString& date, const ScheduleRow& r)
{
    return QStringLiteral("%1 %2-%3").arg(date, r.machCode.trimmed()).arg(r.serial);
}

// " AND ISNULL(UP_DATE, INS_DATE) = ?" (or both NULL) for the stamp the screen read.
QString stampTerm(const QString& stamp, std::vector<db::Value>& params)
{
    // With no stamp nothing is bound, otherwise one value is appended. The term therefore has to
    // come last in the statement, and the call has to follow the binding of the key values.
    if (stamp.trimmed().isEmpty()) return QStringLiteral(" AND UP_DATE IS NULL AND INS_DATE IS NULL");
    params.emplace_back(db::trimmedUtf8(stamp));
    return QStringLiteral(" AND ISNULL(UP_DATE, INS_DATE) = ?");
}

// The four question marks take the values of keyValues in exactly that order; change the two
// together.
const QString kKey = QStringLiteral(" WHERE SC_DATE = ? AND MACH_CODE = ? AND SERL = ? AND JOB_GUBUN = ?");

std::vector<db::Value> keyValues(const QString& date, const QString& kind, const ScheduleRow& r)
{
    return {date.toStdString(), db::trimmedUtf8(r.machCode), static_cast<std::int64_t>(r.serial), kind.toStdString()};
}

} // namespace

// Returns an empty string when the minutes fit the shift, otherwise the text to show. The shift is
// checked first because the upper limit depends on it: 700 minutes is refused for D but accepted
// for N, and 20 is refused for both. Text that is no whole number gets the same range message.
QString fnStopMinutesMessage(const QString& shift, const QString& minutes)
{
    const QString sh = shift.trimmed();
    if (sh != QLatin1String("D") && sh != QLatin1String("N")) return QStringLiteral("주간/야간 구분을 먼저 선택하여 주세요.");
    const std::optional<double> n = fnStrictNumber(minutes.trimmed(), 0);
    const bool day = sh == QLatin1String("D");
    const int high = day ? 660 : 780;
    if (n && *n >= 21 && *n <= high) return {};
    return day ? QStringLiteral("주간타임의 정지시간은 21분에서 660분 사이의 값을 입력하여야 합니다.")
               : QStringLiteral("야간타임의 정지시간은 21분에서 780분 사이의 값을 입력하여야 합니다.");
}

// Returns true only after the commit. Until then the caller's rows are untouched, so after a
// refusal or failure their marks and serials still describe what is to be saved. Row checks and
// user questions come before BeginTrans, so that no transaction stays open while someone reads a
// box.
bool fnSaveSchedule(db::DbSession& db, const QString& rawDate, const QString& kind, std::vector<ScheduleRow>& rows,
                    const QString& user, const ScheduleSaveOptions& options, ScheduleMessage* message)
{
    const QString date = rawDate.trimmed();
    const bool changeover = kind == QLatin1String("R"), sample = kind == QLatin1String("S"), stop = kind == QLatin1String("J");
    if (!changeover && !sample && !stop) return refuse(message, kSaveError, fnWorkText({"작업구분이 잘못되었습니다.", "Loại công việc không đúng."}));
    if (!data::fnIsStrictDate(date)) return refuse(message, kSaveError, notADate());
    const QString word = gsMsgSaveWord();
    // The date windows show their own boxes, all before the transaction opens.
    if (options.dateWindow) {
        // The second number is the days ahead and the third the days back. The general check of 2
        // days back runs first, then stoppages are narrowed to 1 and changeovers to 0. Sample runs
        // are not narrowed here, because progress on a past run may still be saved; their check
        // comes in the row loop.
        if (!fnCheckDateWindow(date, 30, 2, word)) return refuse(message, {}, {});
        if (stop && !fnCheckDateWindow(date, 30, 1, word)) return refuse(message, {}, {});
        if (changeover && !fnCheckDateWindow(date, 30, 0, word)) return refuse(message, {}, {});
    }
    // Whether the date is today or later (30 days ahead and none back, or an exempt user).
    const bool current = options.dateWindow ? fnCheckDateWindow(date, 30, 0, word, 1)
                                            : date >= data::fnDatabaseTodayText();
    // Adding or deleting a sample run needs the narrower window, and several such rows in one save
    // would repeat its box. This flag makes one passed check count for the whole save.
    bool sampleWindowAsked = false;

    // Every row checked, and the lot questions asked, before anything is written.
    struct Planned {
        // Position in `rows`, not in the plan: skipped rows leave gaps, and serials and the lot
        // question refer to the caller's rows.
        std::size_t index;
        std::vector<std::pair<QString, db::Value>> values;
        bool plan = true; // a sample run's plan columns are written
    };
    std::vector<Planned> planned;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScheduleRow& r = rows[i];
        const int line = int(i) + 1;
        const QString mark = r.mark.trimmed();
        const bool stored = r.serial > 0;
        if (mark == QLatin1String("D")) {
            if (!stored) continue; // added and taken away again before any save
            if (sample && options.dateWindow && !sampleWindowAsked) {
                if (!fnCheckDateWindow(date, 30, 0, word)) return refuse(message, {}, {});
                sampleWindowAsked = true;
            }
            // A deletion needs just the key and the stamp, both read from the row later, so it
            // carries no values.
            planned.push_back({i, {}, false});
            continue;
        }
        // Rows with no mark, or an unknown one, were not edited and do not enter the plan.
        if (mark != QLatin1String("I") && mark != QLatin1String("U")) continue;
        // A changeover without a machine stops the whole save; a sample run or stoppage without
        // one is left out and the other rows go on.
        if (r.machCode.trimmed().isEmpty()) {
            if (changeover) return refuse(message, kSaveError, QStringLiteral("호기가 입력되지 않았습니다.     "));
            continue;
        }
        RowValues v(line);
        bool plan = true;
        if (changeover) {
            if (r.comCode2.trimmed().isEmpty())
                return refuse(message, kSaveError, QStringLiteral("교체후 스케줄의 거래처가 입력되지 않았습니다.     "));
            if (r.styleNo2.trimmed().isEmpty() || r.poNo2.trimmed().isEmpty())
                return refuse(message, kSaveError, QStringLiteral("교체후 스케줄의 스타일이 입력되지 않았습니다.     "));
            changeoverValues(r, v);
            if (!stored) signOffValues(r, v);
        } else if (sample) {
            if (r.poNo2.trimmed().isEmpty())
                return refuse(message, kSaveError, QStringLiteral("교체후 스케줄의 스타일이 입력되지 않았습니다.     "));
            if (!stored && options.dateWindow && !sampleWindowAsked) {
                if (!fnCheckDateWindow(date, 30, 0, word)) return refuse(message, {}, {});
                sampleWindowAsked = true;
            }
            // A run whose date has passed keeps its plan; its progress is still recorded.
            plan = !stored || current;
            // When the plan is kept, its columns are absent from the UPDATE altogether, so the
            // stored values stay whatever the screen shows.
            if (plan) samplePlanValues(r, v);
            sampleProgressValues(r, v, !stored);
            if (!stored) signOffValues(r, v);
        } else {
            // Must come before stopValues, which turns any shift other than D into N and checks
            // the minutes against the night limit alone.
            const QString why = fnStopMinutesMessage(r.shift, r.stopTime);
            if (!why.isEmpty()) return refuse(message, kSaveError, fnWorkText({"%1번째 줄: ", "Dòng %1: "}).arg(line) + why);
            stopValues(r, v);
        }
        // Leaves before anything is written, so one bad cell in the last row also holds back the
        // good rows above it.
        if (!v.ok()) return refuse(message, kSaveError, v.error());
        planned.push_back({i, v.values(), plan});
    }
    // The lot question last, so that a refused row never asks it first.
    if (changeover) {
        // Asks about changeovers with no new lot, except deletions and those whose new customer
        // code is 0001. Without an askLot callback the missing lot is an outright refusal; with
        // one, a "no" ends the save silently, since the user has just answered.
        for (const Planned& p : planned) {
            const ScheduleRow& r = rows[p.index];
            if (r.mark.trimmed() == QLatin1String("D") || !r.lotNo2.trimmed().isEmpty()
                || r.comCode2.trimmed() == QLatin1String("0001"))
                continue;
            if (!options.askLot)
                return refuse(message, QStringLiteral("LOT 확인"), QStringLiteral("새로운 스케줄의 LOT NO가 입력되지 않았습니다.     "));
            if (!options.askLot(int(p.index) + 1)) return refuse(message, {}, {});
        }
    }

    QString failure, why;
    ScheduleMessage refusal;
    // New serials by row position, 0 meaning none given. They are held here and copied to the rows
    // after the commit, so a rollback leaves no row claiming a number that was not stored.
    std::vector<int> serials(rows.size(), 0);
    // A set, so that ten stoppages on one machine and shift lead to one recalculation.
    std::set<std::tuple<QString, QString>> shifts; // machine and shift of the stoppages written
    const std::string who = user.trimmed().left(8).toStdString();
    const std::string kindText = kind.toStdString();

    // The body of the transaction. A false return leaves its reason in `failure`, or in `refusal`
    // when the message needs its own title; the rollback is done by the code after the lambda.
    auto write = [&]() -> bool {
        for (const Planned& p : planned) {
            const ScheduleRow& r = rows[p.index];
            const QString name = rowName(date, r);
            if (r.mark.trimmed() == QLatin1String("D")) {
                std::vector<db::Value> key = keyValues(date, kind, r);
                // Only changeovers are guarded against deletion; sample runs and stoppages go
                // straight to the DELETE.
                if (changeover) {
                    // Yarn issued to the work after the change on that machine and day keeps the row.
                    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE2, PO_NO2, WS_SERL2, NAME_NO2 FROM MK_NEW_SCHEDULE") + kKey, key)) {
                        failure = db.ErrorText();
                        return false;
                    }
                    const bool found = !db.EOF();
                    // Copied out before MClose, because the same session runs the next query. The
                    // stored columns are used and not the screen's, which may have been edited
                    // since.
                    const QString com = db.GData(0), po = db.GData(1), ws = db.GData(2), nameNo = db.GData(3);
                    db.MClose();
                    if (found) {
                        bool okName = false;
                        // NAME_NO2 is kept as text in the schedule but bound here as a number to
                        // match the issue paper's column. Text that is no number is bound as NULL,
                        // which equals nothing in SQL.
                        const long long combo = nameNo.trimmed().toLongLong(&okName);
                        std::vector<db::Value> y;
                        const QString sql = QStringLiteral("SELECT COUNT(*) FROM MK_YI_CONTENT A INNER JOIN MK_INPUT_PAPER B "
                                                           "ON A.PAPER_NO = B.PAPER_NO AND A.OUT_DATE = B.OUT_DATE WHERE ")
                            + data::fnOrderDateBound(QStringLiteral("A.OUT_DATE"), date, y)
                            + QStringLiteral(" AND A.COM_CODE = ? AND A.PO_NO = ? AND B.WS_SERL = ? AND B.NAME_NO = ? AND A.MACH_CODE = ?");
                        // The date condition has already put its values into `y` while the text
                        // was built, so these five follow it in the order of their question marks.
                        y.insert(y.end(), {db::trimmedUtf8(com), db::trimmedUtf8(po), db::trimmedUtf8(ws), okName ? db::Value(static_cast<std::int64_t>(combo)) : kNull,
                                           db::trimmedUtf8(r.machCode)});
                        if (!db.OpenResult(sql, y)) {
                            // The old screen told an unread count apart from a failed write: in
                            // an information box under "저장오류".
                            refusal = {QStringLiteral("저장오류"), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText(), true};
                            return false;
                        }
                        const int issued = db.GData(0).toInt();
                        db.MClose();
                        if (issued > 0) {
                            refusal = {QStringLiteral("저장오류"), QStringLiteral("삭제할 스케줄로 투입된 원사가 있습니다.   ") + gsMsg(3)
                                                                   + QStringLiteral("\n(") + name + QStringLiteral(")")};
                            return false;
                        }
                    }
                }
                // A copy, because stampTerm may append the stamp while the plain key is needed
                // again below to look for the row without it.
                std::vector<db::Value> p2 = key;
                const QString sql = QStringLiteral("DELETE FROM MK_NEW_SCHEDULE") + kKey + stampTerm(r.readStamp, p2);
                if (!db.ExecuteSql(sql, p2)) {
                    failure = db.ErrorText();
                    return false;
                }
                if (db.RowsAffected() != 1) {
                    // Gone already is what the user wanted; changed elsewhere is not.
                    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_NEW_SCHEDULE") + kKey, key)) {
                        failure = db.ErrorText();
                        return false;
                    }
                    // No row deleted has two causes. If the key still exists, the stamp differed
                    // and the save fails; if the key is gone, the deletion counts as done.
                    const bool still = db.GData(0).toInt() > 0;
                    db.MClose();
                    if (still) {
                        failure = name + fnWorkText({": 다른 사용자가 먼저 수정한 자료입니다. 다시 조회하십시오.",
                                                      ": người dùng khác đã sửa dữ liệu này trước. Vui lòng tra cứu lại."});
                        return false;
                    }
                }
                if (stop) {
                    // The minutes were taken from the shift the row was stored under, so that one
                    // is recalculated even if the user changed the shift on screen before
                    // deleting. The screen's shift serves when no stored one is known.
                    shifts.emplace(r.machCode.trimmed(), r.readShift.trimmed().isEmpty() ? r.shift.trimmed() : r.readShift.trimmed());
                }
                continue;
            }
            if (r.serial == 0) {
                // Numbered inside the transaction and row by row, after the earlier rows of this
                // save were written, so two new rows on one machine are numbered in turn. A result
                // of 0 or less means failure, with the reason in `why`.
                const int serial = fnNextSerial(db, date, r.machCode, kind, QString(), &why);
                if (serial <= 0) {
                    failure = rowName(date, r) + QStringLiteral(": ") + why.trimmed();
                    return false;
                }
                serials[p.index] = serial;
                QString columns = QStringLiteral("SC_DATE, MACH_CODE, SERL, JOB_GUBUN"), marks = QStringLiteral("?, ?, ?, ?");
                std::vector<db::Value> params{date.toStdString(), db::trimmedUtf8(r.machCode), static_cast<std::int64_t>(serial), kindText};
                // Names, marks and values grow together: with 5 checked values the statement has 4
                // key marks, 5 value marks and 1 for the user, and params holds 10 entries.
                for (const auto& [column, value] : p.values) {
                    columns += QStringLiteral(", ") + column;
                    marks += QStringLiteral(", ?");
                    params.push_back(value);
                }
                params.push_back(who);
                if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_NEW_SCHEDULE (") + columns + QStringLiteral(", INS_SCODE, INS_DATE) VALUES (")
                                       + marks + QStringLiteral(", ?, GETDATE())"),
                                   params)) {
                    failure = QStringLiteral("%1 %2: ").arg(date, r.machCode.trimmed()) + db.ErrorText();
                    return false;
                }
            } else {
                QString sets;
                std::vector<db::Value> params;
                for (const auto& [column, value] : p.values) {
                    sets += column + QStringLiteral(" = ?, ");
                    params.push_back(value);
                }
                // The binding order follows the text: the SET values, the user, the four key
                // values, then the stamp that stampTerm may add. `params` is passed to stampTerm
                // for that reason, so the key must be inserted first.
                params.push_back(who);
                const std::vector<db::Value> key = keyValues(date, kind, r);
                params.insert(params.end(), key.begin(), key.end());
                const QString sql = QStringLiteral("UPDATE MK_NEW_SCHEDULE SET ") + sets
                    + QStringLiteral("UP_DATE = GETDATE(), UP_SCODE = ?") + kKey + stampTerm(r.readStamp, params);
                if (!db.ExecuteSql(sql, params)) {
                    failure = name + QStringLiteral(": ") + db.ErrorText();
                    return false;
                }
                // Stricter than the deletion above: a row that has vanished is a failure too,
                // since the user's edit would otherwise be lost without a word.
                if (db.RowsAffected() != 1) {
                    failure = name + fnWorkText({": 다른 사용자가 먼저 수정했거나 삭제한 자료입니다. 다시 조회하십시오.",
                                                  ": người dùng khác đã sửa hoặc xóa dữ liệu này trước. Vui lòng tra cứu lại."});
                    return false;
                }
            }
            if (stop) {
                shifts.emplace(r.machCode.trimmed(), r.shift.trimmed() == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("N"));
                const QString before = r.readShift.trimmed();
                // A stoppage moved from D to N changes both shifts: D gets its minutes back and N
                // loses them. Without the stored shift in the set, D would keep the old deduction.
                if (r.serial > 0 && !before.isEmpty()) shifts.emplace(r.machCode.trimmed(), before);
            }
        }
        // Stoppages take their minutes off the shift: each shift touched is worked out again.
        for (const auto& [machine, shift] : shifts) {
            // Runs after the whole row loop, so the calculation follows the final set of stoppages
            // and not a half-written one.
            if (!fnCalcWorkTime(db, date, machine, shift, &why)) {
                failure = fnWorkText({"작업시간 계산: ", "Tính thời gian làm việc: "}) + why;
                return false;
            }
        }
        // KNTI0301_2 is the name under which fnApplySchedule is registered at the end of the code.
        // It runs before the commit, so if the orders cannot be changed the schedule edits are
        // rolled back as well. Past dates are skipped, which leaves their orders as they were.
        if (!stop && current && options.applyToOrders) {
            if (!db.ExecuteSql(QStringLiteral(" EXEC KNTI0301_2 ") + fnSqlStr(date) + QStringLiteral(", ") + fnSqlStr(user.trimmed()))) {
                failure = fnWorkText({"작업지시 반영: ", "Áp dụng lệnh sản xuất: "}) + db.ErrorText();
                return false;
            }
        }
        return true;
    };

    if (!db.BeginTrans()) return refuse(message, gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText());
    bool listFailed = false;
    // Runs `write` inside the schedule count's own work. `listFailed` separates a failure of that
    // count from one of the rows, because the two get different messages.
    const bool written = fnWithScheduleCount(db, date, write, &why, &listFailed);
    // The commit is tried only when the writing succeeded; a failed commit takes the same path as
    // a failed write.
    if (!written || !db.CommitTrans()) {
        // Chosen before the rollback, whose own database call could replace the error text. The
        // row's own reason comes first, then the commit error if the writing had succeeded, then
        // `why`.
        const QString reason = failure.isEmpty() ? (written ? db.ErrorText() : why) : failure;
        db.RollbackTrans();
        if (listFailed) return refuse(message, {}, fnScheduleCountFailText(why));
        // The title shows whether a refusal was set, since both places that fill it give one. It
        // is passed on whole to keep its title and box kind.
        if (!refusal.title.isEmpty()) {
            if (message) *message = refusal;
            return false;
        }
        return refuse(message, gsMsgSaveFailTitle(), gsMsgNotSaved() + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
    }
    // The caller's rows now match the table: new ones get their serial, so the next save updates
    // instead of inserting again, and the marks are cleared.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (serials[i] > 0) rows[i].serial = serials[i];
        rows[i].mark.clear();
    }
    return true;
}

// Gives a condition that starts with AND, to be appended to an existing WHERE. An unknown kind
// falls to the last rule instead of failing. TEAM_CODE is compared as text: '30' alone is outside
// the range '3010' to '3031', while '3020' is inside.
QString fnSignOffTeamRule(const QString& kind)
{
    if (kind == QLatin1String("2")) return QStringLiteral("   AND TEAM_CODE LIKE '202%'");
    if (kind == QLatin1String("1")) return QStringLiteral("   AND TEAM_CODE = '30'");
    if (kind == QLatin1String("3")) return QStringLiteral("   AND TEAM_CODE BETWEEN '3010' AND '3031'");
    return QStringLiteral("   AND TEAM_CODE LIKE '1%'   AND work_gubn = '0'");
}

// Signs a schedule row or takes the signature away. A filled code signs, and must be the user's
// own; an empty code removes, and the signature shown must be the user's own. It opens no
// transaction, as a single UPDATE does the work.
bool fnSaveSignOff(db::DbSession& db, const SignOff& so, const QString& user, ScheduleMessage* message)
{
    const QString failTitle = gsMsgSaveFailTitle();
    const QString code = so.code.trimmed(), previous = so.previous.trimmed(), me = user.trimmed();
    if (so.serial <= 0) return refuse(message, failTitle, gsMsgNotSaved());
    if (code.isEmpty()) {
        // Case is ignored, so a code typed in lower case still counts as the same person. An empty
        // previous signature does not match a named user either, so there must be something of
        // one's own to remove.
        if (previous.compare(me, Qt::CaseInsensitive) != 0)
            return refuse(message, QString(), QStringLiteral("본인 이름만 삭제할 수 있습니다."));
    } else {
        if (code.compare(me, Qt::CaseInsensitive) != 0)
            return refuse(message, failTitle, gsMsgNotSaved());
        // The signer is checked again here: active and of the column's team.
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM TCFUSER WHERE USE_OX = '0' AND EMP_CODE = ?") + so.team,
                           {code.toStdString()}))
            return refuse(message, failTitle, gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText());
        // A count of 0 covers an unknown code, an inactive user and a wrong team alike, and they
        // get the same general message.
        const int n = db.GData(0).toInt();
        db.MClose();
        if (n == 0) return refuse(message, failTitle, gsMsgNotSaved());
    }
    const QString column = so.column.trimmed();
    // A column name cannot be bound as a parameter and goes into the SQL as text, so only these
    // three names are let through. An empty name is allowed and renews just the change stamp and
    // user.
    if (!column.isEmpty() && column != QLatin1String("EMP_SALES") && column != QLatin1String("EMP_PROD")
        && column != QLatin1String("EMP_MASTER"))
        return refuse(message, failTitle, gsMsgNotSaved());
    std::vector<db::Value> params;
    QString sql = QStringLiteral(" SET NOCOUNT ON \n UPDATE MK_NEW_SCHEDULE SET ");
    if (!column.isEmpty()) {
        sql += column + QStringLiteral(" = ?, ");
        params.emplace_back(code.toStdString());
    }
    // Renewing UP_DATE also changes the stamp fnSaveSchedule compares, so a screen that read the
    // row before the sign-off has to query again before its edit is accepted.
    sql += QStringLiteral("UP_DATE = GETDATE(), UP_SCODE = ?") + kKey;
    // Binds follow the text: the code if a column is set, the user, the four key values, and last
    // the previous signature.
    params.emplace_back(me.left(8).toStdString());
    params.insert(params.end(), {so.date.trimmed().toStdString(), db::trimmedUtf8(so.machCode), static_cast<std::int64_t>(so.serial),
                                 so.kind.trimmed().toStdString()});
    // The stored sign-off must still be the one the screen showed: a removal never takes away a
    // sign-off another user made meanwhile.
    if (!column.isEmpty()) {
        // ISNULL makes a column that was never signed equal to the empty previous value the screen
        // holds. If A was shown but B has signed meanwhile, the condition fails and no row
        // changes.
        sql += QStringLiteral(" AND ISNULL(") + column + QStringLiteral(", '') = ?");
        params.emplace_back(previous.toStdString());
    }
    if (!db.ExecuteSql(sql, params)) return refuse(message, failTitle, gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText());
    // Reached when the row is gone or the signature has changed; both are reported as not saved.
    if (db.RowsAffected() != 1) return refuse(message, failTitle, gsMsgNotSaved());
    return true;
}

namespace {

// The columns of an order line that a copy or an applied change carries, in OrderLine's terms.
const QString kLineColumns = QStringLiteral(
    "MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, TG_CODE, CHIM_SU, LOT_NO, WORK_ID, "
    "RPM, TGT_RPM, UNITCOUNT, ROLL_KG, WORK_TIME, CHG_RATE, MACH_STATUS, NOTE, ISNULL(UP_DATE, INS_DATE)");

// Reads by position, 0 to 21, in the order of kLineColumns, so a column added in the middle of
// that list shifts the later indexes here. The order date is not among them, and both callers set
// it themselves.
OrderLine lineOf(const db::DbSession& db)
{
    OrderLine l;
    l.machCode = db.GData(0);
    l.dayGubun = db.GData(1);
    l.ordSerl = db.GData(2).toInt();
    l.comCode = db.GData(3);
    l.poNo = db.GData(4);
    l.wsSerl = db.GData(5);
    l.nameNo = db.GData(6);
    l.smpNo = db.GData(7);
    l.bodyGubun = db.GData(8);
    l.tgCode = db.GData(9);
    l.chimSu = db.GData(10);
    l.lotNo = db.GData(11);
    l.workId = db.GData(12);
    l.rpm = db.GData(13);
    l.tgtRpm = db.GData(14);
    l.unitCount = db.GData(15);
    l.rollKg = db.GData(16);
    l.workTime = db.GData(17);
    l.chgRate = db.GData(18);
    l.machStatus = db.GData(19);
    l.note = db.GData(20);
    l.readStamp = db.GData(21);
    return l;
}

// A whole-number key as a bound value (NULL when the text is none).
db::Value whole(const QString& text)
{
    // " 12 " gives 12, while "", "1.5" and "A1" give NULL. A NULL compared with = matches no row,
    // so a key that is no number finds nothing instead of matching by accident.
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    return ok ? db::Value(static_cast<std::int64_t>(v)) : db::Value{};
}

// MAX without matching rows still returns one row holding NULL, so having no orders ends in an
// empty text and not an error. Dashed dates are returned with slashes, so that the caller can
// compare both forms.
bool maxDate(db::DbSession& db, const QString& condition, const std::vector<db::Value>& params, QString* out, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT MAX(ORDER_DATE) FROM MK_DAY_ORDER") + condition, params)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    *out = db.GData(0).trimmed().replace(QLatin1Char('-'), QLatin1Char('/'));
    db.MClose();
    return true;
}

} // namespace

// Finds the latest order day before the target, the source of a copy, and the latest order day of
// all. Either comes back empty when there is none. `source` and `last` must be valid pointers,
// while `error` may be null.
bool fnCopySourceDates(db::DbSession& db, const QString& target, QString* source, QString* last, QString* error)
{
    const QString t = target.trimmed();
    // The dashed variables name where a date was found, not its form, as maxDate has already
    // changed the dashes. That lets std::max compare the pairs as text, an empty one losing to any
    // date.
    QString slashed, dashed, lastSlashed, lastDashed;
    // Older rows carry dashed dates, which sort apart from slashed ones: each form is read by itself.
    if (!maxDate(db, QStringLiteral(" WHERE ORDER_DATE < ? AND ORDER_DATE LIKE '____/__/__'"), {t.toStdString()}, &slashed, error)
        || !maxDate(db, QStringLiteral(" WHERE ORDER_DATE < ? AND ORDER_DATE LIKE '____-__-__'"),
                    {data::fnOrderDateDashed(t).toStdString()}, &dashed, error)
        || !maxDate(db, QStringLiteral(" WHERE ORDER_DATE LIKE '____/__/__'"), {}, &lastSlashed, error)
        || !maxDate(db, QStringLiteral(" WHERE ORDER_DATE LIKE '____-__-__'"), {}, &lastDashed, error))
        return false;
    *source = std::max(slashed, dashed);
    *last = std::max(lastSlashed, lastDashed);
    return true;
}

// Fills the target day with the lines of the latest earlier order day. Having no earlier day is an
// error, but having no line left to copy is a success with a count of 0. `copied` and `error` may
// both be null.
bool fnCopyMachineOrders(db::DbSession& db, const QString& rawTarget, const QString& user, int* copied, QString* error)
{
    if (copied) *copied = 0;
    const QString target = rawTarget.trimmed();
    if (!data::fnIsStrictDate(target)) {
        if (error) *error = notADate();
        return false;
    }
    QString source, last;
    if (!fnCopySourceDates(db, target, &source, &last, error)) return false;
    // Only a target before the last order day is refused. The last day itself may be the target,
    // in which case the shifts it lacks are filled in from the day before it.
    if (!last.isEmpty() && target < last) {
        if (error)
            *error = QStringLiteral("복사하려는 일자보다 이후일자의 스케줄이 존재하므로, 복사할 수 없습니다.     \n복사를 하려면 ") + last
                + QStringLiteral(" 일자의 스케줄을 삭제하십시오.     ");
        return false;
    }
    if (source.isEmpty()) {
        if (error) *error = QStringLiteral("복사할 스케줄이 없습니다.     ");
        return false;
    }
    // The source day's lines, without the ended standing orders and without the shifts the
    // target already holds an order for; in serial order, so a shift's lines keep their order.
    std::vector<db::Value> params;
    // (Each bound part is appended in turn: its values must follow the text's order.)
    QString sql = QStringLiteral("SELECT ") + kLineColumns + QStringLiteral(" FROM MK_DAY_ORDER O WHERE ");
    // Appends the source date's values to `params`; the target's are appended further down.
    // Swapping the two calls would bind the dates to the wrong conditions.
    sql += data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), source, params);
    sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MK_ROLL_ORDER R WHERE R.MACH_CODE = O.MACH_CODE AND R.PO_NO = O.PO_NO"
                          " AND R.COM_CODE = O.COM_CODE AND R.WS_SERL = O.WS_SERL AND R.NAME_NO = O.NAME_NO"
                          " AND R.SMP_NO = ISNULL(O.SMP_NO, '') AND R.HIDE_YN = 'Y')"
                          " AND NOT EXISTS (SELECT 1 FROM MK_DAY_ORDER T WHERE ");
    // Works by whole shift: if the target has even one order for machine 5 on the day shift, none
    // of the source's lines for that machine and shift are copied, though its night shift still
    // can be.
    sql += data::fnOrderDateBound(QStringLiteral("T.ORDER_DATE"), target, params);
    sql += QStringLiteral(" AND T.MACH_CODE = O.MACH_CODE AND T.DAY_GUBUN = O.DAY_GUBUN)"
                          " ORDER BY O.MACH_CODE, O.DAY_GUBUN, O.ORD_SERL");
    if (!db.OpenResult(sql, params)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    std::vector<OrderLine> lines;
    for (; !db.EOF(); db.MoveNext()) {
        OrderLine l = lineOf(db);
        l.orderDate = target;
        l.ordSerl = 0; // numbered on the target day
        // The stamp belongs to the source row; the copy is a new line with nothing read from the
        // table to compare against.
        l.readStamp.clear();
        // The day's machine state and remark belong to the day they were written for.
        l.machStatus.clear();
        l.note.clear();
        lines.push_back(l);
    }
    db.MClose();
    // Nothing to copy means the target already has its shifts filled or the source's orders have
    // ended; the count stays at the 0 set at the top.
    if (lines.empty()) return true;
    if (!fnSaveOrderLines(db, lines, user, error)) return false;
    if (copied) *copied = int(lines.size());
    return true;
}

// Rewrites the day's order lines as the stored schedule says. Changeovers and sample runs are
// first read completely into `changes`, and then each change looks up the lines of its work before
// and saves them with the work after. It opens no transaction itself, so undoing earlier changes
// after a later failure rests with the caller's transaction, as in fnSaveSchedule.
bool fnApplySchedule(db::DbSession& db, const QString& rawDate, const QString& user, QString* error)
{
    const QString date = rawDate.trimmed();
    if (!data::fnIsStrictDate(date)) {
        if (error) *error = notADate();
        return false;
    }
    // One planned change, whether changeover or sample run. `beforeWhere` and `beforeParams`
    // belong together: as many values as question marks, in the same order. The other texts are
    // what the lines get.
    struct Change {
        QString machine;
        QString beforeWhere; // the condition naming the lines of the work before
        std::vector<db::Value> beforeParams;
        QString com, po, ws, nameNo, smpNo, body, tgCode, chimSu, lot;
        bool sample = false;
    };
    std::vector<Change> changes;
    // Changeovers: the lines knitting the fabric before take the fabric, lot and needles after.
    if (!db.OpenResult(QStringLiteral("SELECT S.MACH_CODE, S.COM_CODE1, S.PO_NO1, S.WS_SERL1, S.NAME_NO1, S.COM_CODE2, S.PO_NO2,"
                                      " S.WS_SERL2, S.NAME_NO2, S.LOT_NO2, S.CHIM_SU2, W.TG_CODE FROM MK_NEW_SCHEDULE S"
                                      " LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = S.COM_CODE2 AND W.PO_NO = S.PO_NO2"
                                      " AND W.WS_SERL = S.WS_SERL2"
                                      " WHERE S.SC_DATE = ? AND S.JOB_GUBUN = 'R' ORDER BY S.MACH_CODE, S.SERL"),
                       {date.toStdString()})) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        Change c;
        c.machine = db.GData(0).trimmed();
        // Rows that do not name the customer and style on both sides, or whose new WS_SERL2 or
        // NAME_NO2 is no whole number, are passed over, so an unfinished plan leaves the orders
        // alone.
        if (db.GData(1).trimmed().isEmpty() || db.GData(2).trimmed().isEmpty() || db.GData(5).trimmed().isEmpty()
            || db.GData(6).trimmed().isEmpty() || db::isNull(whole(db.GData(7))) || db::isNull(whole(db.GData(8))))
            continue;
        // The empty SMP_NO condition keeps lines that knit a sample out of a changeover, even when
        // they carry the same four keys.
        c.beforeWhere = QStringLiteral(" AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND NAME_NO = ? AND ISNULL(SMP_NO, '') = ''");
        // The serial and name number before are not checked above. If either is no whole number it
        // is bound as NULL, and the change then finds no lines.
        c.beforeParams = {db::trimmedUtf8(db.GData(1)), db::trimmedUtf8(db.GData(2)), whole(db.GData(3)), whole(db.GData(4))};
        c.com = db.GData(5).trimmed();
        c.po = db.GData(6).trimmed();
        c.ws = db.GData(7).trimmed();
        c.nameNo = db.GData(8).trimmed();
        c.lot = db.GData(9).trimmed();
        c.chimSu = db.GData(10).trimmed();
        c.tgCode = db.GData(11).trimmed();
        changes.push_back(c);
    }
    db.MClose();
    // Sample runs: the lines of the work before knit the sample under the customer's "샘플" style.
    if (!db.OpenResult(QStringLiteral("SELECT S.MACH_CODE, S.COM_CODE1, S.PO_NO1, S.WS_SERL1, S.NAME_NO1, S.SMP_NO1, S.BODY_GUBUN1,"
                                      " S.COM_CODE2, S.PO_NO2, S.SMP_ORIGINAL, S.SMP_SERL, S.SMP_BODY_GUBUN, S.CHIM_SU2, Q.TG_CODE,"
                                      " (SELECT MIN(P.NAME_NO) FROM SMP_PATTERN P WHERE P.SMP_NO = S.SMP_ORIGINAL"
                                      " AND P.BODY_GUBUN = S.SMP_BODY_GUBUN AND P.SERL = S.SMP_SERL)"
                                      " FROM MK_NEW_SCHEDULE S LEFT JOIN SMP_REQ Q ON Q.SMP_NO = S.SMP_ORIGINAL"
                                      " AND Q.BODY_GUBUN = S.SMP_BODY_GUBUN AND Q.SERL = S.SMP_SERL"
                                      " WHERE S.SC_DATE = ? AND S.JOB_GUBUN = 'S' ORDER BY S.MACH_CODE, S.SERL"),
                       {date.toStdString()})) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        Change c;
        c.sample = true;
        c.machine = db.GData(0).trimmed();
        // The new customer, style, sample number and sample serial are required here. The work
        // before is checked separately below, as it can be named in two ways.
        if (db.GData(7).trimmed().isEmpty() || db.GData(8).trimmed().isEmpty() || db.GData(9).trimmed().isEmpty()
            || db::isNull(whole(db.GData(10))))
            continue;
        // The work before can itself be a sample, and is then found by sample number, body and
        // serial. Otherwise it is ordinary fabric and is found by the same four keys as a
        // changeover, sample lines excluded.
        if (!db.GData(5).trimmed().isEmpty()) {
            c.beforeWhere = QStringLiteral(" AND SMP_NO = ? AND BODY_GUBUN = ? AND WS_SERL = ?");
            c.beforeParams = {db::trimmedUtf8(db.GData(5)), db::trimmedUtf8(db.GData(6)), whole(db.GData(3))};
        } else {
            if (db.GData(1).trimmed().isEmpty() || db.GData(2).trimmed().isEmpty()) continue;
            c.beforeWhere = QStringLiteral(" AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND NAME_NO = ? AND ISNULL(SMP_NO, '') = ''");
            c.beforeParams = {db::trimmedUtf8(db.GData(1)), db::trimmedUtf8(db.GData(2)), whole(db.GData(3)), whole(db.GData(4))};
        }
        c.com = db.GData(7).trimmed();
        c.po = db.GData(8).trimmed();
        c.smpNo = db.GData(9).trimmed();
        c.ws = db.GData(10).trimmed();
        c.body = db.GData(11).trimmed();
        c.chimSu = db.GData(12).trimmed();
        c.tgCode = db.GData(13).trimmed();
        // Falls back to name number 1 when the sample has no pattern row, so the line still gets a
        // name number.
        c.nameNo = db.GData(14).trimmed().isEmpty() ? QStringLiteral("1") : db.GData(14).trimmed();
        changes.push_back(c);
    }
    // The result is closed before the loop below opens queries of its own on the same session; the
    // rows live on in `changes`.
    db.MClose();

    // Order matters, because each change reads lines that earlier ones have already saved. If a
    // machine goes from A to B and then from B to C, the second change finds the lines the first
    // one made and they end at C. Changeovers were collected first, so a sample run can follow on
    // from a changeover of the same day.
    for (const Change& c : changes) {
        std::vector<db::Value> params;
        const QString sql = QStringLiteral("SELECT ") + kLineColumns + QStringLiteral(" FROM MK_DAY_ORDER WHERE ")
            + data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), date, params) + QStringLiteral(" AND MACH_CODE = ?") + c.beforeWhere
            + QStringLiteral(" ORDER BY DAY_GUBUN, ORD_SERL");
        // The date's values are already in `params` from building the text; the machine and then
        // the keys of the work before complete the order of the question marks.
        params.emplace_back(c.machine.toStdString());
        params.insert(params.end(), c.beforeParams.begin(), c.beforeParams.end());
        if (!db.OpenResult(sql, params)) {
            if (error) *error = db.ErrorText();
            return false;
        }
        std::vector<OrderLine> lines;
        for (; !db.EOF(); db.MoveNext()) {
            // Starts from the whole stored line, so what the schedule does not decide, such as
            // speed, roll weight, working time and note, is kept, along with the line's serial and
            // stamp.
            OrderLine l = lineOf(db);
            l.orderDate = date;
            l.comCode = c.com;
            l.poNo = c.po;
            l.wsSerl = c.ws;
            l.nameNo = c.nameNo;
            l.smpNo = c.sample ? c.smpNo : QString();
            l.bodyGubun = c.sample ? c.body : QString();
            // Without a code for the new work the line keeps the one it had, as the LEFT JOIN may
            // have found no match.
            if (!c.tgCode.isEmpty()) l.tgCode = c.tgCode;
            // The needles after, read as the whole count the column holds ("1e3" or "24.5" is none).
            if (const std::optional<double> needles = fnStrictNumber(c.chimSu, 0); needles && *needles > 0)
                l.chimSu = QString::number(qint64(*needles));
            // A changeover sets the lot even when the new one is empty, so the old fabric's lot
            // does not stay on the new work. A sample run keeps the line's lot.
            if (!c.sample) l.lotNo = c.lot;
            lines.push_back(l);
        }
        db.MClose();
        // A change that finds no lines is no error: the machine may have no such order that day,
        // or the change may have been applied by an earlier save.
        if (!lines.empty() && !fnSaveOrderLines(db, lines, user, error)) return false;
    }
    return true;
}

// Makes the copy and the apply callable by name with EXEC; fnSaveSchedule relies on the second.
// Both take the date as argument 0 and the user as argument 1, and report failure by throwing,
// since a procedure has no error pointer to fill.
void fnRegisterScheduleProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTI0301_1", [](db::ProcedureContext& ctx) {
        // The session is built on the caller's own connection, so the work joins a transaction
        // already open there. A separate connection would not be part of the save's commit or
        // rollback.
        db::DbSession session(ctx.connection().shared_from_this());
        QString error;
        // The number of copied lines is not wanted here, so a null pointer is passed for it.
        if (!fnCopyMachineOrders(session, QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)), nullptr, &error))
            throw db::ProcedureError(error.toStdString());
    });
    registry.addProcedure("KNTI0301_2", [](db::ProcedureContext& ctx) {
        db::DbSession session(ctx.connection().shared_from_this());
        QString error;
        if (!fnApplySchedule(session, QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)), &error))
            throw db::ProcedureError(error.toStdString());
    });
}

} // namespace production
