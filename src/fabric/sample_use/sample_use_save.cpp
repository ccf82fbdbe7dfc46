/*
 * Turns the text of a screen's slip into bound values and writes, updates or deletes one row of
 * MK_FAB_CONV. Text checks come first and touch no database; they also fill the parsed numbers
 * that the write binds, so the write relies on them having passed. The save and the delete then
 * follow one pattern: open a transaction, compare the stored row with the image kept by the
 * screen, test the closed months, run the statement, commit. A failure after the transaction opens
 * goes through a local `stop`, which rolls back and returns the reason as an outcome.
 */
#include "fabric/sample_use/sample_use_save.h"

#include <cmath>

#include "app/language.h"
#include "app/messages.h"
#include "data/binding/statement_parts.h"
#include "data/date_window.h"
#include "data/dates.h"
#include "data/numbering.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "yarn/receipts/receipt_save.h"

namespace fabric {

namespace {

// Used for the numbering alone; the SQL texts below spell the table name out, so a change here
// does not reach them.
const QString kTable = QStringLiteral("MK_FAB_CONV");
const QString kDataErrorTitle = QStringLiteral("자료에러");

// An outcome counts as ok when its text is empty, so a refusal must come with a text that is not.
SampleUseOutcome sampleUseRefusal(const QString& title, const QString& text) { return {title, text, {}}; }


// A whole number from 0 to `max` read strictly; an empty text is `empty`.
bool wholeIn(const QString& s, long long max, std::optional<long long>* v, bool emptyAllowed)
{
    const QString t = s.trimmed();
    if (t.isEmpty()) {
        // A blank clears the target, so a caller that allows blanks tells "nothing typed" from a
        // typed 0 by the optional, not by the return value.
        v->reset();
        return emptyAllowed;
    }
    const std::optional<double> d = fnStrictNumber(t, 0);
    if (!d || *d < 0 || *d > double(max)) return false;
    *v = std::llround(*d);
    return true;
}

// An absent number is bound as a default db::Value and not as 0.
db::Value whole(const std::optional<long long>& v)
{
    return v ? db::Value(static_cast<std::int64_t>(*v)) : db::Value();
}

// Once checkInput has passed, the five optionals hold a value: the first four refuse a blank and a
// blank `rolls` is turned into 0. `kg` stays 0 when its box is empty.
struct CheckedSampleUseSave {
    std::optional<long long> wsSerl, nameNo, step, serl, rolls;
    double kg = 0;
};

// The member pointer lets one loop test boxes of different names, with the caption naming the box
// in the refusal.
struct WidthSampleUseSave {
    QString SampleUseSlip::*field;
    int size;
    const char* caption;
};

// The sizes equal the declared lengths of the matching MK_FAB_CONV columns and must change with
// them. The date is not listed because the strict date check covers it.
const WidthSampleUseSave kWidths[] = {
    {&SampleUseSlip::paperNo, 10, "송장번호"},      {&SampleUseSlip::pComCode, 4, "본작업 거래처"},
    {&SampleUseSlip::pPoNo, 10, "본작업 STYLE NO"}, {&SampleUseSlip::pLotNo, 30, "본작업 LOT NO"},
    {&SampleUseSlip::comCode, 4, "샘플 거래처"},    {&SampleUseSlip::poNo, 10, "샘플 STYLE NO"},
    {&SampleUseSlip::smpNo, 31, "샘플 접수번호"},   {&SampleUseSlip::bodyGubun, 3, "샘플 BODY 구분"},
    {&SampleUseSlip::iptCode, 2, "검단실"},         {&SampleUseSlip::subCom, 4, "편직처"},
};

// The checks before the transaction; "" when the slip may be written.
QString checkInput(const SampleUseSlip& s, bool isNew, CheckedSampleUseSave* c, QString* title)
{
    *title = kDataErrorTitle;
    // The position is counted from 1 and the list from 0: a result of 3 picks entry 2, the
    // main-work style.
    if (const int missing = fnSampleUseMissing(s, !isNew); missing > 0) {
        const SampleUseRequired& r = fnSampleUseRequired()[std::size_t(missing - 1)];
        *title = r.title;
        return r.message;
    }
    if (!data::fnIsStrictDate(s.changeDate.trimmed())) {
        *title = QStringLiteral("날자 오류");
        return QStringLiteral("날자 입력이 잘못되었습니다.     ");
    }
    // Lengths are taken after trimming because the values are bound trimmed; blanks around a
    // ten-character style do not refuse it.
    for (const WidthSampleUseSave& w : kWidths)
        if ((s.*w.field).trimmed().size() > w.size)
            return data::fnCharLimitText(QString::fromUtf8(w.caption), w.size);
    // The two limits are the largest signed 16-bit and 32-bit integers. Blanks were refused above
    // with their own message, so a failure here means text that is no whole number or is out of
    // range.
    if (!wholeIn(s.pWsSerl, 32767, &c->wsSerl, false) || !wholeIn(s.pNameNo, 2147483647, &c->nameNo, false)
        || !wholeIn(s.pStep, 32767, &c->step, false) || !wholeIn(s.serl, 2147483647, &c->serl, false))
        return fnWorkText({"본작업 원단명, 콤보, 차수와 샘플 순번은 0 이상의 정수입니다.",
                           "Tên vải, combo, lần của hàng chính và số thứ tự mẫu phải là số nguyên từ 0 trở lên."});
    if (!wholeIn(s.rollCnt, 99999, &c->rolls, true))
        return fnWorkText({"총 절 수는 0 이상의 정수로 입력하십시오: ", "Hãy nhập tổng số cuộn là số nguyên từ 0 trở lên: "})
            + s.rollCnt.trimmed();
    // ROLL_CNT is declared NOT NULL, so an empty box has to become a real 0 before it is bound.
    if (!c->rolls) c->rolls = 0;
    const QString kg = s.totKg.trimmed();
    if (!kg.isEmpty()) {
        // The upper limit is the largest value that DECIMAL(10,2) holds: eight digits before the
        // point and two after.
        const std::optional<double> d = fnStrictNumber(kg, 2);
        if (!d || *d < 0 || *d > 99999999.99)
            return fnWorkText({"총 중량은 0 이상의 숫자로 소수 두 자리까지 입력하십시오: ",
                               "Hãy nhập tổng trọng lượng là số từ 0 trở lên, tối đa hai chữ số thập phân: "})
                + kg;
        c->kg = *d;
    }
    return {};
}

// The written columns after the key, in the order of the slip.
std::vector<db::Value> values(const SampleUseSlip& s, const CheckedSampleUseSave& c)
{
    // Binding is by position: this order must stay that of kColumns and of the SET list in the
    // UPDATE, or values land in the wrong columns without an error where the types agree.
    return {db::trimmedValue(s.pPoNo),      db::trimmedValue(s.pComCode), whole(c.wsSerl),  whole(c.nameNo),       whole(c.step),
            db::trimmedOrNull(s.pLotNo), db::trimmedValue(s.poNo), db::trimmedValue(s.comCode),  db::trimmedValue(s.smpNo),         whole(c.serl),
            db::trimmedValue(s.bodyGubun),  db::trimmedValue(s.iptCode),  db::trimmedValue(s.subCom),   whole(c.rolls),        db::Value(c.kg)};
}

// Shared by the INSERT and the image query; the UPDATE lists the same fifteen columns itself, so a
// new column has to be added in both places and in values().
const QString kColumns = QStringLiteral("P_PO_NO, P_COM_CODE, P_WS_SERL, P_NAME_NO, P_STEP, P_LOT_NO, PO_NO, COM_CODE, SMP_NO, "
                                        "SERL, BODY_GUBUN, IPT_CODE, SUB_COM, ROLL_CNT, TOT_KG");

// Inside the transaction: the stored slip still as the screen read it.
QString storedAsRead(db::DbSession& db, const QString& date, const QString& paper, const data::KeptImage& kept)
{
    // Without a kept image there is nothing to compare with, so the slip is refused before the
    // database is read.
    if (!kept.taken) return fnWorkText({"저장된 전표를 먼저 조회하십시오.", "Hãy tra cứu phiếu đã lưu trước."});
    switch (data::fnCheckImage(db, {fnSampleUseImageQuery(date, paper)}, kept)) {
    case data::ImageCheck::Same: return {};
    case data::ImageCheck::Changed: return data::fnChangedElsewhereText();
    case data::ImageCheck::Failed: break;
    }
    // A failed read must still give a text, since an empty one would tell the caller that the slip
    // is unchanged.
    return db.ErrorText().isEmpty() ? fnWorkText({"전표를 읽을 수 없습니다.", "Không đọc được phiếu."}) : db.ErrorText();
}

} // namespace

const std::vector<SampleUseRequired>& fnSampleUseRequired()
{
    static const std::vector<SampleUseRequired> items = [] {
        // The order is tied to the pointer array in fnSampleUseMissing, whose result indexes this
        // list; moving an entry in one alone would show the message of another box.
        const char* const pairs[][2] = {
            {"전환일자가 누락되었습니다. ", "일자 누락"},
            {"송장번호가 누락되었습니다. ", "송장번호 누락"},
            {"본작업 STYLE NO가 누락되었습니다. ", "본작업 STYLE NO 누락"},
            {"본작업 거래처가 누락되었습니다. ", "본작업 거래처 누락"},
            {"본작업 원단명이 누락되었습니다. ", "본작업 원단명 누락"},
            {"본작업 차수가 누락되었습니다. ", "본작업 차수 누락"},
            {"본작업 콤보가 누락되었습니다. ", "본작업 콤보 누락"},
            {"본작업 LOT NO가 누락되었습니다. ", "본작업 LOT NO 누락"},
            {"샘플 STYLE NO가 누락되었습니다. ", "샘플 STYLE NO 누락"},
            {"샘플 거래처가 누락되었습니다. ", "샘플 거래처 누락"},
            {"샘플 접수번호가 누락되었습니다. ", "샘플 접수번호 누락"},
            {"샘플 순번이 누락되었습니다. ", "샘플 순번 누락"},
            {"샘플 BODY 구분이 누락되었습니다. ", "샘플 BODY 구분 누락"},
            {"검단실이 누락되었습니다. ", "검단실 누락"},
            {"편직처가 누락되었습니다. ", "편직처 누락"},
        };
        std::vector<SampleUseRequired> v;
        for (const auto& p : pairs) v.push_back({QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
        return v;
    }();
    return items;
}

int fnSampleUseMissing(const SampleUseSlip& s, bool stored)
{
    // The round (`pStep`) comes before the combination (`pNameNo`) here, unlike in the struct and
    // in the column list.
    const QString* const order[] = {&s.changeDate, &s.paperNo,  &s.pPoNo, &s.pComCode, &s.pWsSerl,
                                    &s.pStep,      &s.pNameNo,  &s.pLotNo, &s.poNo,    &s.comCode,
                                    &s.smpNo,      &s.serl,     &s.bodyGubun, &s.iptCode, &s.subCom};
    // The skipped number keeps its position: a new slip with a date but no main-work style gives
    // 3, not 2.
    for (int i = 0; i < 15; ++i) {
        if (i == 1 && !stored) continue; // a new slip is numbered when it is saved
        if (order[i]->trimmed().isEmpty()) return i + 1;
    }
    return 0;
}

SampleUseOutcome fnSampleUseCheck(const SampleUseSlip& slip, bool isNew)
{
    // The parsed numbers are dropped; the save parses the slip again. The entry window is not
    // tested here, so a slip that passes can still be refused by the save.
    CheckedSampleUseSave c;
    QString title;
    if (const QString why = checkInput(slip, isNew, &c, &title); !why.isEmpty()) return sampleUseRefusal(title, why);
    return {};
}

data::ImageQuery fnSampleUseImageQuery(const QString& changeDate, const QString& paperNo)
{
    // The key and the fifteen data columns are compared, not the INS_ and UP_ stamps, so a change
    // to a stamp alone does not count as a change to the slip.
    return {QStringLiteral("SELECT CHANGE_DATE, PAPER_NO, ") + kColumns
                + QStringLiteral(" FROM MK_FAB_CONV WHERE CHANGE_DATE = ? AND PAPER_NO = ?"),
            {db::trimmedValue(changeDate), db::trimmedValue(paperNo)}};
}

SampleUseOutcome fnSaveSampleUse(db::DbSession& db, const SampleUseSlip& slip, bool isNew, const data::KeptImage& kept,
                                 const QString& user, const SampleUseOptions& options)
{
    CheckedSampleUseSave c;
    QString title;
    if (const QString why = checkInput(slip, isNew, &c, &title); !why.isEmpty()) return sampleUseRefusal(title, why);
    const QString date = slip.changeDate.trimmed();
    if (options.dateWindow && !fnCheckDateWindow(date, 0, 0, gsMsgSaveWord(), 1))
        return sampleUseRefusal(QStringLiteral("날자 오류"), fnDateWindowRefusal(DateWindowAction::Save));

    if (!db.BeginTrans()) return sampleUseRefusal(gsMsgSaveFailTitle(), db.ErrorText());
    // A blank reason is replaced by a general message; passed on empty, it would make the failed
    // save look ok.
    const auto stop = [&](const QString& t, const QString& why) {
        db.RollbackTrans();
        return sampleUseRefusal(t, why.trimmed().isEmpty() ? gsMsgNotSaved() : why);
    };
    QString paper = slip.paperNo.trimmed();
    if (isNew) {
        QString error;
        // An empty number means that none could be given, with the reason in `error`. Taking it
        // inside the transaction keeps the numbering and the insert in one unit.
        paper = fnDailyPaperNo(db, kTable, date, &error);
        if (paper.isEmpty()) return stop(QStringLiteral("송장번호 오류"), error);
    } else if (const QString why = storedAsRead(db, date, paper, kept); !why.isEmpty()) {
        return stop(gsMsgSaveFailTitle(), why);
    }
    // Both customers are tested against the slip's date, before anything is written.
    if (const QString closed = yarn::fnMonthsClosedRefusal(db, date, {slip.pComCode, slip.comCode}); !closed.isEmpty())
        return stop(QStringLiteral("에러"), closed);
    std::vector<db::Value> v = values(slip, c);
    // The user, date and number follow the fifteen values in both statements, eighteen parameters
    // in all. GETDATE() takes none, which is why the INSERT has nineteen columns for eighteen
    // marks.
    v.push_back(db::trimmedValue(user));
    v.push_back(db::trimmedValue(date));
    v.push_back(db::trimmedValue(paper));
    const QString sql = isNew
        ? QStringLiteral("INSERT INTO MK_FAB_CONV (") + kColumns
              + QStringLiteral(", INS_SCODE, INS_DATE, CHANGE_DATE, PAPER_NO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, GETDATE(), ?, ?)")
        : QStringLiteral("UPDATE MK_FAB_CONV SET P_PO_NO = ?, P_COM_CODE = ?, P_WS_SERL = ?, P_NAME_NO = ?, P_STEP = ?, "
                         "P_LOT_NO = ?, PO_NO = ?, COM_CODE = ?, SMP_NO = ?, SERL = ?, BODY_GUBUN = ?, IPT_CODE = ?, SUB_COM = ?, "
                         "ROLL_CNT = ?, TOT_KG = ?, UP_SCODE = ?, UP_DATE = GETDATE() WHERE CHANGE_DATE = ? AND PAPER_NO = ?");
    if (!db.ExecuteSql(sql, v)) return stop(gsMsgSaveFailTitle(), db.ErrorText());
    if (!db.CommitTrans()) return stop(gsMsgSaveFailTitle(), db.ErrorText());
    // The number goes back to the caller, who does not know it yet for a new slip.
    return {{}, {}, paper};
}

SampleUseOutcome fnDeleteSampleUse(db::DbSession& db, const QString& changeDate, const QString& paperNo,
                                   const data::KeptImage& kept, const SampleUseOptions& options)
{
    const QString title = fnWorkText({"삭제오류", "Lỗi xóa"});

    const QString date = changeDate.trimmed(), paper = paperNo.trimmed();
    // A missing image is treated like a missing key: a slip that was not read first cannot be
    // deleted.
    if (date.isEmpty() || paper.isEmpty() || !kept.taken) return sampleUseRefusal(QStringLiteral("자료삭제"), QStringLiteral("삭제할 자료가 없습니다."));
    if (options.dateWindow && !fnCheckDateWindow(date, 0, 0, QStringLiteral("삭제"), 1))
        return sampleUseRefusal(QStringLiteral("날자 오류"), fnDateWindowRefusal(DateWindowAction::Delete));
    if (!db.BeginTrans()) return sampleUseRefusal(title, db.ErrorText());
    const auto stop = [&](const QString& why) {
        db.RollbackTrans();
        return sampleUseRefusal(title, why.trimmed().isEmpty() ? gsMsg(3) : why);
    };
    if (const QString why = storedAsRead(db, date, paper, kept); !why.isEmpty()) return stop(why);
    // The customers come from the stored row because the caller passes just the key, and they must
    // be read before the DELETE removes it.
    QStringList customers;
    if (!db.OpenResult(QStringLiteral("SELECT P_COM_CODE, COM_CODE FROM MK_FAB_CONV WHERE CHANGE_DATE = ? AND PAPER_NO = ?"),
                       {db::trimmedValue(date), db::trimmedValue(paper)}))
        return stop(db.ErrorText());
    if (!db.EOF()) customers << db.GData(0) << db.GData(1);
    // The result is closed before the month check and the DELETE use the same session.
    db.MClose();
    if (const QString closed = yarn::fnMonthsClosedRefusal(db, date, customers); !closed.isEmpty()) return stop(closed);
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_FAB_CONV WHERE CHANGE_DATE = ? AND PAPER_NO = ?"), {db::trimmedValue(date), db::trimmedValue(paper)}))
        return stop(db.ErrorText());
    if (!db.CommitTrans()) return stop(db.ErrorText());
    return {{}, {}, paper};
}

} // namespace fabric
