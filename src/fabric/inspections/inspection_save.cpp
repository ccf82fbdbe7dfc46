/*
 * Writes the marked lines of an inspection grid to MK_CHECK, reads a date's stored inspections as
 * images for later comparison, and deletes one roll's inspection. A save checks its input first,
 * then opens a transaction, tests the rolls against MK_DAYMAKE and the date's existing
 * inspections, and runs the statements it has collected. The delete follows a similar course for a
 * single roll. A refusal once the transaction is open rolls everything back; on success the
 * outcome's title and text are empty.
 */
#include "fabric/inspections/inspection_save.h"

#include <cmath>
#include <map>
#include <set>

#include "app/language.h"
#include "app/messages.h"
#include "data/date_window.h"
#include "db/db_session.h"
#include "db/insert_rows.h"
#include "db/value.h"
#include "fabric/area.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"

namespace fabric {

namespace {

const QString kRollTitle = QStringLiteral("단번오류");
const QString kSaveTitle = QStringLiteral("저장오류");
const QString kSaveError = QStringLiteral("저장중 에러가 발생하여저장하지 못했습니다. 다시 저장하여 주십시오.     ");
const QString kDeleteError = QStringLiteral("저장중 에러가 발생하여저장하지 못했습니다. 다시 저장하여 주십시오.");

// A refusal always says something: an empty text would read as a save that went through.
InspectionOutcome refuse(const QString& title, const QString& text)
{
    return {title, text.trimmed().isEmpty() ? kSaveError : text, 0};
}

// The row's values checked: the defect kilograms (two decimals, 0 or more) and the counts (whole,
// 0 to 32767); empty cells are 0.
QString rowValues(const InspectionRow& r, std::vector<db::Value>* values)
{
    // Values are added in the order of fnDefectColumns, then fnCountColumns, then the note. The
    // INSERT and UPDATE texts rely on this order, so a change here must be made there too. A row
    // with fewer cells than columns is filled up with zeros, one with more is refused.
    const QString roll = r.rollNum.trimmed();
    if (r.defects.size() > int(fnDefectColumns().size()) || r.counts.size() > int(fnCountColumns().size()))
        return roll + fnWorkText({": 불량과 정단 칸의 수가 맞지 않습니다.", ": số ô lỗi và ô cuộn đạt không khớp."});
    for (std::size_t i = 0; i < fnDefectColumns().size(); ++i) {
        const QString cell = int(i) < r.defects.size() ? r.defects[int(i)].trimmed() : QString();
        const std::optional<double> v = cell.isEmpty() ? std::optional<double>(0.0) : fnStrictNumber(cell, 2);
        if (!v || *v < 0 || *v > 999999.99)
            return roll
                + fnWorkText({": 불량 중량은 0 이상의 숫자로 소수 두 자리까지 입력하십시오: ",
                              ": hãy nhập trọng lượng lỗi là số từ 0 trở lên, tối đa hai chữ số thập phân: "})
                + cell;
        values->emplace_back(*v);
    }
    for (std::size_t i = 0; i < fnCountColumns().size(); ++i) {
        const QString cell = int(i) < r.counts.size() ? r.counts[int(i)].trimmed() : QString();
        const std::optional<double> v = cell.isEmpty() ? std::optional<double>(0.0) : fnStrictNumber(cell, 0);
        if (!v || *v < 0 || *v > 32767)
            return roll + fnWorkText({": 정단 수는 0부터 32767까지의 정수입니다: ", ": số cuộn đạt phải là số nguyên từ 0 đến 32767: "}) + cell;
        values->emplace_back(static_cast<std::int64_t>(std::llround(*v)));
    }
    if (r.note.trimmed().size() > 100) return roll + fnWorkText({": 비고는 100자까지입니다.", ": ghi chú tối đa 100 ký tự."});
    values->push_back(r.note.trimmed().isEmpty() ? db::Value() : db::trimmedValue(r.note));
    return {};
}

// The roll status test: "" when the roll may be written, else the refusal ("" title: failure).
QString rollRefusal(db::DbSession& db, const QString& where, const std::vector<db::Value>& params, const QString& roll, bool* failed)
{
    *failed = false;
    // The caller's condition is joined into the statement as it stands, so it has to be fixed text
    // with question marks, its values in params. A failed read sets *failed, which lets the caller
    // title it differently from a refused roll.
    if (!db.OpenResult(QStringLiteral("SELECT CHULHA_STATUS, CHK_STATUS FROM MK_DAYMAKE WHERE ") + where, params)) {
        *failed = true;
        return kSaveError;
    }
    QString why;
    // The no-row test comes first because the other two read the current row. A roll both shipped
    // and merged is reported as shipped.
    if (db.EOF())
        why = roll + QStringLiteral(" 는 생산되지 않은 단번입니다.");
    else if (db.GData(0).trimmed() == QLatin1String("Y"))
        why = roll + QStringLiteral(" 는 이미 출고된 단번 입니다.");
    else if (db.GData(1).trimmed() == QLatin1String("M"))
        why = roll + QStringLiteral(" 는 이미 병합된 단번 입니다.");
    db.MClose();
    return why;
}

} // namespace

QString fnTwiceText(const QString& rollNum, const QString& checkDate)
{
    return fnWorkText({"%1 는 %2 에 이미 검단된 단번입니다.", "%1 đã được kiểm vải vào ngày %2."}).arg(rollNum.trimmed(), checkDate.trimmed());
}

// Refusals before BeginTrans call refuse directly; those after it must go through stop, or the
// transaction would stay open. The returned count is the number of lines written, 0 when none was
// marked.
InspectionOutcome fnSaveInspections(db::DbSession& db, const InspectionInput& in)
{
    const QString checkDate = in.checkDate.trimmed();
    if (!fnIsValidDate(checkDate)) return refuse(QStringLiteral("검단일자 불명확"), QStringLiteral("검단일이 제대로 입력되지 않았습니다.."));
    if (in.checker.trimmed().isEmpty())
        return refuse(QStringLiteral("검단사 불명확"), QStringLiteral("검단사가 제대로 입력되지 않았습니다.."));
    if (in.dateWindow && !fnCheckDateWindow(checkDate, 0, 1, gsMsgSaveWord(), 1))
        return refuse(kSaveTitle, fnDateWindowRefusal(DateWindowAction::Save));

    struct Write {
        const InspectionRow* row;
        QString state;
        std::vector<db::Value> values;
    };
    std::vector<Write> writes;
    for (const InspectionRow& r : in.rows) {
        const QString state = r.state.trimmed();
        if (r.rollNum.trimmed().isEmpty() || (state != QLatin1String("I") && state != QLatin1String("U") && state != QLatin1String("D")))
            continue;
        if (r.rollNum.size() > 20)
            return refuse(kRollTitle, r.rollNum.trimmed() + fnWorkText({": 단번은 20자까지입니다.", ": mã cuộn tối đa 20 ký tự."}));
        // A change or delete finds its row by the check date the query read, not by in.checkDate,
        // so a line without a valid one is refused. A new line takes in.checkDate and needs none
        // of its own.
        if (state != QLatin1String("I") && !fnIsValidDate(r.checkDate.trimmed()))
            return refuse(kRollTitle,
                          r.rollNum.trimmed() + fnWorkText({": 조회한 검단일자가 없습니다.", ": không có ngày kiểm vải đã tra cứu."}));
        Write w{&r, state, {}};
        // A delete needs only its key, so its cells are not checked: a bad number in a line about
        // to go does not stop the save.
        if (state != QLatin1String("D"))
            if (const QString why = rowValues(r, &w.values); !why.isEmpty()) return refuse(QStringLiteral("자료에러"), why);
        writes.push_back(std::move(w));
    }
    if (writes.empty()) return {};
    // A roll is inspected once a day: two new rows of one roll would make a second inspection.
    {
        // a set, not a list searched per row: a mill day's save holds thousands of rolls
        std::set<QString> fresh;
        for (const Write& w : writes)
            if (w.state == QLatin1String("I")) {
                const QString roll = w.row->rollNum.trimmed();
                // Upper case serves the comparison alone: ab12 and AB12 count as one roll, while
                // the message shows the number as entered.
                if (!fresh.insert(roll.toUpper()).second) return refuse(kRollTitle, fnTwiceText(roll, checkDate));
            }
    }

    if (!db.BeginTrans()) return refuse(kSaveTitle, kSaveError + QStringLiteral("\n") + db.ErrorText());
    // The text is built before stop is entered, so db.ErrorText() in an argument still gives the
    // failing statement's message and not what the rollback leaves there.
    auto stop = [&](QString title, QString text) {
        db.RollbackTrans();
        return refuse(title, text);
    };
    QStringList defectSet, countSet;
    for (const char* c : fnDefectColumns()) defectSet << QLatin1String(c);
    for (const char* c : fnCountColumns()) countSet << QLatin1String(c);
    const QString columns = (defectSet + countSet).join(QStringLiteral(", "));
    QStringList assignments;
    for (const QString& c : defectSet + countSet) assignments << c + QStringLiteral(" = ?");
    // The screen shows the older cause columns added into their current cause, so a change
    // writes the shown sum into the current column and empties the older ones: never counted twice.
    for (const char* c : fnOlderDefectColumns()) assignments << QLatin1String(c) + QStringLiteral(" = 0");
    const QString marks = QStringList(defectSet.size() + countSet.size(), QStringLiteral("?")).join(QStringLiteral(", "));

    // The rolls' states, read at once: a save of a day's inspections asks once, not per row.
    std::map<QString, std::pair<QString, QString>> states; // roll -> production day, "shipped|inspected"
    QStringList numbers;
    for (const Write& w : writes) numbers << w.row->rollNum.trimmed();
    numbers.removeDuplicates();
    // At most 400 rolls go into each IN list, which bounds the parameters of a statement: 950
    // different rolls are read as 400, 400 and 150.
    for (qsizetype from = 0; from < numbers.size(); from += 400) {
        const QStringList part = numbers.mid(from, 400);
        std::vector<db::Value> params;
        for (const QString& n : part) params.push_back(n.toStdString());
        if (!db.OpenResult(QStringLiteral("SELECT ROLL_NUM, JOB_DATE, CHULHA_STATUS, CHK_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM IN (%1)")
                               .arg(QStringList(part.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                           params))
            return stop(kSaveTitle, kSaveError + QStringLiteral("\n") + db.ErrorText());
        // The two status values are joined with a bar and tested by their ends later: a shipped
        // roll begins with Y|, a merged one ends with |M. A roll the table does not hold gets no
        // entry and is refused for that below.
        for (; !db.EOF(); db.MoveNext())
            states[db.GData(0).trimmed()] = {db.GData(1).trimmed(), db.GData(2).trimmed() + QLatin1Char('|') + db.GData(3).trimmed()};
        db.MClose();
    }

    // A new row of a roll already inspected on the date (by another workstation meanwhile, or
    // listed under another room or checker) is refused before anything is written, unless this
    // save deletes that inspection first.
    {
        QStringList fresh;
        for (const Write& w : writes)
            if (w.state == QLatin1String("I")) fresh << w.row->rollNum.trimmed();
        std::set<QString> freed;
        // Only a delete for the date being saved makes room for a new row. A D line read under
        // another date leaves this date's inspection in place, so the new row is still refused.
        for (const Write& w : writes)
            if (w.state == QLatin1String("D") && w.row->checkDate.trimmed() == checkDate) freed.insert(w.row->rollNum.trimmed().toUpper());
        for (qsizetype from = 0; from < fresh.size(); from += 400) {
            const QStringList part = fresh.mid(from, 400);
            std::vector<db::Value> params{checkDate.toStdString()};
            for (const QString& n : part) params.push_back(n.toStdString());
            if (!db.OpenResult(QStringLiteral("SELECT ROLL_NUM FROM MK_CHECK WHERE CHECK_DATE = ? AND ROLL_NUM IN (%1)")
                                   .arg(QStringList(part.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                               params))
                return stop(kSaveTitle, kSaveError + QStringLiteral("\n") + db.ErrorText());
            QString twice;
            for (; !db.EOF() && twice.isEmpty(); db.MoveNext())
                if (!freed.count(db.GData(0).trimmed().toUpper())) twice = db.GData(0).trimmed();
            db.MClose();
            if (!twice.isEmpty()) return stop(kRollTitle, fnTwiceText(twice, checkDate));
        }
    }

    // New rows go a hundred to an INSERT (the server takes a statement's rows together), in the
    // rows' order; `firstWrite` holds each statement's first row.
    db::InsertRows inserts(QStringLiteral("INSERT INTO MK_CHECK (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, CHECK_DATE, LOT_NO, "
                                          "CHECKER, IPT_CODE, %1, ROLL_NOTE, INS_DATE, INS_SCODE) VALUES ")
                               .arg(columns),
                           QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, %1, ?, GETDATE(), ?)").arg(marks));
    std::vector<std::pair<QString, std::vector<db::Value>>> statements;
    // Has one entry per statement: lines I, I, U give one INSERT and one UPDATE, and firstWrite
    // holds 0 and 2. The error report and the touched-row test use it to get from a statement back
    // to its line.
    std::vector<std::size_t> firstWrite;
    for (std::size_t k = 0; k < writes.size(); ++k) {
        const Write& w = writes[k];
        const InspectionRow& r = *w.row;
        const QString roll = r.rollNum.trimmed();
        // The roll of the row's production day: not shipped, not merged.
        const auto state = states.find(roll);
        // The production day has to agree too: a roll made on another day than the line says is
        // refused with the same text as an unknown one.
        if (state == states.end() || state->second.first != r.jobDate.trimmed())
            return stop(kRollTitle, roll + QStringLiteral(" 는 생산되지 않은 단번입니다."));
        if (state->second.second.startsWith(QLatin1String("Y|"))) return stop(kRollTitle, roll + QStringLiteral(" 는 이미 출고된 단번 입니다."));
        if (state->second.second.endsWith(QLatin1String("|M"))) return stop(kRollTitle, roll + QStringLiteral(" 는 이미 병합된 단번 입니다."));
        // The values stand in the order of the WHERE marks: roll, check date, then the stamp if
        // the line has one. With the stamp, a row stamped anew since the query no longer matches
        // and the statement touches nothing. New lines do not use the key.
        std::vector<db::Value> key{db::trimmedValue(roll), db::trimmedValue(r.checkDate)};
        const QString stamp = r.readStamp.trimmed();
        const QString asRead = stamp.isEmpty() ? QString() : QStringLiteral(" AND ISNULL(UP_DATE, INS_DATE) = ?");
        if (!stamp.isEmpty()) key.push_back(stamp.toStdString());
        if (w.state == QLatin1String("I")) {
            // These nine values follow the INSERT's column list up to IPT_CODE; the checked values
            // and the user come after. INS_DATE is set by the server and has no value here. A
            // blank ORD_SERL goes in as a default db::Value, not as 0.
            std::vector<db::Value> p{db::trimmedValue(r.jobDate),  db::trimmedValue(r.machCode), r.ordSerl.trimmed().isEmpty() ? db::Value() : db::Value(static_cast<std::int64_t>(r.ordSerl.trimmed().toLongLong())),
                                     db::trimmedValue(r.dayGubun), db::trimmedValue(roll),       db::trimmedValue(checkDate),
                                     db::trimmedValue(r.lotNo),    db::trimmedValue(in.checker), db::trimmedValue(in.iptCode)};
            p.insert(p.end(), w.values.begin(), w.values.end());
            p.push_back(db::trimmedValue(in.user));
            if (inserts.add(statements, p)) firstWrite.push_back(k);
            continue;
        }
        // Ends the running INSERT, so that new rows after this line start another one and the
        // statements keep the order of the lines. A roll deleted in one line and entered again in
        // a later one depends on that order.
        inserts.end();
        if (w.state == QLatin1String("U")) {
            // The order is checker, checked values, user, key. The checker comes from the input,
            // so a change replaces whoever was stored before; room, lot and production columns are
            // left as they were.
            std::vector<db::Value> p{db::trimmedValue(in.checker)};
            p.insert(p.end(), w.values.begin(), w.values.end());
            p.push_back(db::trimmedValue(in.user));
            p.insert(p.end(), key.begin(), key.end());
            statements.push_back({QStringLiteral("UPDATE MK_CHECK SET CHECKER = ?, %1, ROLL_NOTE = ?, UP_DATE = GETDATE(), UP_SCODE = ? "
                                                 "WHERE ROLL_NUM = ? AND CHECK_DATE = ?")
                                          .arg(assignments.join(QStringLiteral(", ")))
                                      + asRead,
                                  p});
        } else {
            statements.push_back({QStringLiteral("DELETE FROM MK_CHECK WHERE ROLL_NUM = ? AND CHECK_DATE = ?") + asRead, key});
        }
        firstWrite.push_back(k);
    }
    std::vector<long long> touched;
    if (const int failed = db.ExecuteEach(statements, &touched); failed >= 0) {
        const std::size_t first = firstWrite[std::size_t(failed)];
        const Write& w = writes[first];
        // A refusal of a statement of several new rows names its own roll; the row named in front is
        // the statement's one row, or its first.
        QString roll = w.row->rollNum.trimmed();
        // Only an INSERT can hold several lines. The scan starts at its first line, ends at a line
        // that is not new or after inserts.most() lines, and looks for the roll number followed by
        // the wording the refusals use. With no match the first line's roll is named.
        if (w.state == QLatin1String("I"))
            for (std::size_t k = first; k < writes.size() && k < first + std::size_t(inserts.most()) && writes[k].state == QLatin1String("I"); ++k)
                if (db.ErrorText().contains(writes[k].row->rollNum.trimmed() + QStringLiteral(" 는 "))) {
                    roll = writes[k].row->rollNum.trimmed();
                    break;
                }
        return stop(kSaveTitle, (w.state == QLatin1String("D") ? kDeleteError : kSaveError) + QStringLiteral("\n") + roll
                                    + QStringLiteral(": ") + db.ErrorText());
    }
    // A change or delete must have touched exactly one row. A count of 0 means the row is gone or
    // its stamp differs, and then the whole save is rolled back, including the lines that went
    // through. Inserts are left out because one may add many rows.
    for (std::size_t n = 0; n < statements.size(); ++n)
        if (const std::size_t k = firstWrite[n]; writes[k].state != QLatin1String("I") && touched[n] != 1)
            return stop(kSaveTitle, writes[k].row->rollNum.trimmed()
                                        + fnWorkText({" 의 %1 검단 자료가 조회한 뒤 바뀌었거나 없습니다. 다시 조회하십시오.",
                                                      ": dữ liệu kiểm vải ngày %1 đã thay đổi hoặc không còn sau khi tra cứu. "
                                                      "Vui lòng tra cứu lại."})
                                              .arg(writes[k].row->checkDate.trimmed()));

    if (!db.CommitTrans()) return stop(kSaveTitle, kSaveError + QStringLiteral("\n") + db.ErrorText());
    // Counts lines, not statements: 250 new rows are reported as 250 although they went out in
    // three INSERTs.
    return {{}, {}, int(writes.size())};
}

namespace {

// Every column (the roll first, as the table holds it): a change of any of them is another
// workstation's.
const QString kImageSelect = QStringLiteral("SELECT * FROM MK_CHECK WHERE CHECK_DATE = ?");

} // namespace

// An empty optional means the read failed, an empty map that the date has no inspections. The
// caller must keep the two apart, since the delete takes a roll missing from the map as one that
// had none.
std::optional<std::map<QString, data::KeptImage>> fnInspectionImages(db::DbSession& db, const QString& checkDate)
{
    db::DbSession s(db.connection());
    if (!s.OpenResult(kImageSelect + QStringLiteral(" ORDER BY ROLL_NUM"), {db::trimmedValue(checkDate)})) return std::nullopt;
    std::map<QString, std::vector<QStringList>> rows;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList fields;
        for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i);
        // Rows are gathered by trimmed roll number, so a roll with several rows on the date yields
        // a single image covering them all.
        rows[s.GData(0).trimmed()].push_back(fields);
    }
    s.MClose();
    std::map<QString, data::KeptImage> out;
    for (const auto& [rollNum, stored] : rows) out[rollNum].take(data::fnImageOfRows(stored));
    return out;
}

// A null read skips the comparison with earlier images; the roll's state is tested either way. On
// success the count tells how many rows went. It is 0 when the roll had no inspection, which is
// not refused here.
InspectionOutcome fnDeleteInspection(db::DbSession& db, const QString& checkDate, const QString& rollNum, bool dateWindow,
                                     const std::map<QString, data::KeptImage>* read)
{
    const QString date = checkDate.trimmed(), roll = rollNum.trimmed();
    if (date.isEmpty()) return refuse(QStringLiteral("검단일자 불명확"), QStringLiteral("검단일이 제대로 입력되지 않았습니다.."));
    if (roll.isEmpty()) return refuse(QStringLiteral("단번 불명확"), QStringLiteral("단번이 제대로 입력되지 않았습니다.."));
    if (dateWindow && !fnCheckDateWindow(date, 0, 1, QStringLiteral("삭제"), 1))
        return refuse(kSaveTitle, fnDateWindowRefusal(DateWindowAction::Delete));
    if (!db.BeginTrans()) return refuse(kSaveTitle, kSaveError + QStringLiteral("\n") + db.ErrorText());
    auto stop = [&](QString title, QString text) {
        db.RollbackTrans();
        return refuse(title, text);
    };
    bool failed = false;
    const QString refusal = rollRefusal(db, QStringLiteral("ROLL_NUM = ?"), {db::trimmedValue(roll)}, roll, &failed);
    if (!refusal.isEmpty()) return stop(failed ? kSaveTitle : kRollTitle, refusal);
    if (read) {
        // A roll the read found no inspection of stands as read while it has none.
        data::KeptImage none;
        none.take(data::fnImageOfRows({}));
        const auto kept = read->find(roll);
        // The select names the same date and roll as the DELETE below and runs in the same
        // transaction, so the comparison covers just the rows that statement names. Only Same goes
        // on to the delete.
        switch (data::fnCheckImage(db, {{kImageSelect + QStringLiteral(" AND ROLL_NUM = ?"), {db::trimmedValue(date), db::trimmedValue(roll)}}},
                                   kept == read->end() ? none : kept->second)) {
        case data::ImageCheck::Same: break;
        case data::ImageCheck::Changed: return stop(gsMsg(31), data::fnChangedElsewhereText());
        case data::ImageCheck::Failed: return stop(kSaveTitle, kDeleteError + QStringLiteral("\n") + db.ErrorText());
        }
    }
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHECK WHERE CHECK_DATE = ? AND ROLL_NUM = ?"), {db::trimmedValue(date), db::trimmedValue(roll)}))
        return stop(kSaveTitle, kDeleteError + QStringLiteral("\n") + db.ErrorText());
    // Taken before the commit, while the DELETE is still the session's last statement.
    const int deleted = int(db.RowsAffected());
    if (!db.CommitTrans()) return stop(kSaveTitle, kDeleteError + QStringLiteral("\n") + db.ErrorText());
    return {{}, {}, deleted};
}

} // namespace fabric
