/*
 * Hands one day of one customer to the subsidiary from a small form with three buttons. A run goes
 * through the refusals, a Yes/No question, the approval count at the subsidiary, the check for
 * work and then fnSend; the yarn button does the last two steps once for receipts and once for
 * returns. The checks for work read over the mill's shared connection, while scm_ carries the
 * approval count, the procedure's transaction and the delivery. The approval count also reopens
 * scm_ when loading could not, so it has to come before fnSend. The hourglass is handed down by
 * reference, so that a step which must show a box can end it first.
 */
#include "scm/transfer/KNTI0901_1.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/rights.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "data/dates.h"
#include "data/feedback.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "scm/scm_connection.h"
#include "scm/scm_gateway.h"
#include "scm/transfer/scm_transfer.h"
#include "yarn/name_lookup.h"

namespace {

const QString kNoDataToday = QStringLiteral("금일 등록된 자료가 없습니다.");
const QString kNoDataTitle = QStringLiteral("금일 자료 없음");
const QString kDone = QStringLiteral("자료 변환 완료");

// The hourglass from the answer Yes until the run's end, whichever way it ends.

// The mill's checks: whether the day has anything of the kind for the customer (no samples).
QString receiptsCheck(const QString& date, const QString& code)
{
    // Only whether a row comes back matters; fnDayHasWork reads none of the columns. arg() fills
    // %1 and %2 in one pass and leaves the % of the sample pattern alone, since a quote and no
    // digit follows it.
    return QStringLiteral("SELECT DISTINCT A.IPHA_NO, A.IPHA_DATE, A.COM_CODE, A.PO_NO FROM MK_YARN_IPHA_MAIN A \n"
                          " INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE \n"
                          " WHERE A.IPHA_DATE =  %1 AND A.COM_CODE = %2 \n"
                          " AND Z.STYLE_NO NOT LIKE '샘플%'")
        .arg(fnSqlStr(date), fnSqlStr(code));
}
QString returnsCheck(const QString& date, const QString& code)
{
    // The inner join drops a document whose order has no row in MK_JSTYLE. The day statement of
    // this kind in scm_transfer.cpp joins the same way, so such a document is neither found here
    // nor sent.
    return QStringLiteral("SELECT DISTINCT A.PAPER_NO, A.BANSONG_DATE, A.COM_CODE, A.PO_NO FROM MK_BANSONG A \n"
                          " INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE \n"
                          " WHERE A.BANSONG_DATE =  %1 AND A.COM_CODE = %2 \n"
                          " AND Z.STYLE_NO NOT LIKE '샘플%'")
        .arg(fnSqlStr(date), fnSqlStr(code));
}
QString productionCheck(const QString& date, const QString& code)
{
    // The view carries the style number itself, so this check needs no join to leave the samples
    // out.
    return QStringLiteral(" SELECT PO_NO FROM MAKE_VIEW_STYLE \n"
                          "    WHERE JOB_DATE = %1\n"
                          "        AND COM_CODE = %2 \n"
                          "        AND STYLE_NO NOT LIKE '샘플%'")
        .arg(fnSqlStr(date), fnSqlStr(code));
}
QString shipmentsCheck(const QString& date, const QString& code)
{
    return QStringLiteral("SELECT DISTINCT RTRIM(BOOK_NO) + PAPER_NO, CHULHA_DATE, A.COM_CODE, Z.STYLE_NO FROM MK_CHULHA_LOT A\n"
                          " INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE  \n"
                          " WHERE CHULHA_DATE =  %1 AND A.COM_CODE = %2 \n"
                          " AND Z.STYLE_NO NOT LIKE '샘플%'")
        .arg(fnSqlStr(date), fnSqlStr(code));
}

int box(const QString& text, int flags, const QString& title) { return platform::Dialogs::current().msgBox(text, flags, title); }

} // namespace

// Builds the widgets and wires their handlers. The starting values and the SCM connection come
// later, in Form_Load.
KNTI0901_1::KNTI0901_1() : Screen(QStringLiteral("KNTI0901_1"))
{
    setCaption(QStringLiteral("해솔비나 SCM 자료 전송"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    // Widgets get a parent when they are made, so Qt deletes them with the screen and the raw
    // pointers kept in the members need no delete.
    auto* outer = new xPanel(this);
    outer->setObjectName(QStringLiteral("xPanel1"));
    auto* form = new QGridLayout(outer);
    form->setContentsMargins(16, 16, 16, 16);
    form->setHorizontalSpacing(8);
    DATNOWDate = new dDate(outer);
    DATNOWDate->setObjectName(QStringLiteral("DATNOWDate"));
    DATNOWDate->setFixedWidth(100);
    // The hidden code is what the checks and the procedures work with. The visible name is for the
    // user only, and fnRunAllowed tests the code, not the name.
    TxtCust_CODE = controls::fnTextBox(outer, QStringLiteral("TxtCust_CODE"), 4);
    TxtCust_CODE->setVisible(false);
    txtCust_NAME = controls::fnTextBox(outer, QStringLiteral("txtCust_NAME"), 0);
    txtCust_NAME->setIsdicbtn(true);
    txtCust_NAME->setMinimumWidth(170);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회일자"), DATNOWDate)->setObjectName(QStringLiteral("lTitle2"));
    controls::sbFormRow(form, 1, 0, QStringLiteral("거래처명"), txtCust_NAME)->setObjectName(QStringLiteral("lTitle13"));

    auto* inner = new xPanel(outer);
    inner->setObjectName(QStringLiteral("SSPanel1"));
    auto* buttons = new QHBoxLayout(inner);
    buttons->setContentsMargins(16, 16, 16, 16);
    buttons->setSpacing(16);
    // Makes one button and appends it to the row, so the order of the calls below is the order on
    // the screen. It captures locals by reference and must not outlive the constructor.
    const auto button = [&](const char* name, const char* caption) {
        auto* b = new btnButton(inner);
        b->setObjectName(QLatin1String(name));
        b->setCaption(QString::fromUtf8(caption));
        b->setMinimumSize(110, 40);
        buttons->addWidget(b);
        return b;
    };
    BTNYARN = button("BTNYARN", "원사입고");
    BTNMAKE = button("BTNMAKE", "생산");
    BTNCHULHA = button("BTNCHULHA", "원단출고");
    form->addWidget(inner, 2, 0, 1, 4);
    form->setRowStretch(3, 1);
    form->setColumnStretch(3, 1);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(outer);
    resize(520, 260);

    // The customer: the code box's change fills the name; the name box finds sales customers.
    TxtCust_CODE->Change = [this] {
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 1);
    };
    yarn::sbNameLookup({TxtCust_CODE, txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                        QStringLiteral("거래처 찾기 "), {}, [] { return QStringLiteral("SELL_COM = 'Y'"); },
                        QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 10, 27});
    BTNYARN->Click = [this] { BTNYARN_Click(); };
    BTNMAKE->Click = [this] { BTNMAKE_Click(); };
    BTNCHULHA->Click = [this] { BTNCHULHA_Click(); };
}

void KNTI0901_1::Form_Load()
{
    NewSession();
    // The screen opens with its defaults either way; a connection that would not open is tried
    // again by the next run, which shows why it cannot go on.
    scm_ = scm::fnScmConnect(&scmError_);
    sbForm_Default();
}

void KNTI0901_1::sbForm_Default()
{
    // The day comes from the database's clock, so a workstation whose own clock is wrong still
    // starts on the right day.
    DATNOWDate->setText(data::fnDatabaseTodayText());
    TxtCust_CODE->setText(QStringLiteral("0003"));
    sbForm_MarkClean();
}

void KNTI0901_1::Data_Insert()
{
    // Nothing is inserted here: the button puts the form back to its defaults.
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTI0901_1::Data_Exit()
{
    // Gives up the screen's share before the base class ends the screen. ScmConnection() hands out
    // further shares, so the connection lives on as long as another holder keeps one.
    scm_.reset();
    Screen::Data_Exit();
}

bool KNTI0901_1::fnRunAllowed()
{
    if (!fnForm_AuthInit(*this, 2)) return false; // sending to another firm takes the save right
    // Later steps cut this text at fixed places (year at 0, month at 5, day at 8), so a text that
    // is no strict date has to stop here.
    if (!data::fnIsStrictDate(DATNOWDate->Text().trimmed())) {
        box(QStringLiteral("조회일자 입력이 잘못되었습니다.     "), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회일자 누락"));
        return false;
    }
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        box(QStringLiteral("거래처를 선택하십시오.     "), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("거래처 누락"));
        return false;
    }
    return true;
}

bool KNTI0901_1::fnStopsAtApprovalCount(const QString& table, std::optional<data::WaitCursor>& wait)
{
    const QString date = DATNOWDate->Text().trimmed();
    // Cuts by position and puts dashes between: "YYYY/MM/DD" becomes "YYYY-MM-DD", the form
    // fnScmApprovedCount takes.
    const QString jdate = date.mid(0, 4) + '-' + date.mid(5, 2) + '-' + date.mid(8, 2);
    int count = 0;
    if (!scm_) scm_ = scm::fnScmConnect(&scmError_);
    // Starts with the reason of the failed connection. When scm_ is still null the count is not
    // asked for, and the box below shows this text.
    QString error = scmError_;
    bool ok = false;
    if (scm_) {
        db::DbSession s(scm_);
        ok = scm::fnScmApprovedCount(s, table, jdate, &count, &error);
    }
    if (!ok) {
        // The day's approval is unknown: nothing is handed over.
        wait.reset();
        box(error, platform::MB_EXCLAMATION, gsMsgTitle());
        return true;
    }
    // The count covers every customer, so one approved document of another customer stops this run
    // too. Receipts and returns share PDIN, so an approved return also holds back the receipts.
    if (count >= 1) {
        wait.reset();
        box(QStringLiteral("이미 승인처리된 데이터 입니다.\r\n계속 하시려면 해솔비나에 승인취소 요청 후 작업 바랍니다"), platform::MB_OK,
            QStringLiteral("입고자료 전송 실패"));
        return true;
    }
    return false;
}

std::optional<bool> KNTI0901_1::fnDayHasWork(const QString& sql, const QString& procedure, std::optional<data::WaitCursor>& wait)
{
    // A session on the shared connection, apart from scm_, on which fnSend opens its transaction.
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(sql)) {
        wait.reset();
        box(s.ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return std::nullopt;
    }
    const bool rows = !s.EOF();
    // The result is closed before the same session is used again for the question to the log.
    s.MClose();
    if (rows) return true;
    // The day's last documents deleted at the mill are still at the subsidiary until a run
    // withdraws them.
    bool logged = false;
    QString error;
    if (!scm::fnScmDayLogged(s, scm::fnScmProcedureKind(procedure), DATNOWDate->Text(), TxtCust_CODE->Text(), &logged, &error)) {
        wait.reset();
        box(error, platform::MB_EXCLAMATION, gsMsgTitle());
        return std::nullopt;
    }
    return logged;
}

QString KNTI0901_1::fnSend(const QString& procedure)
{
    // An empty text is this method's sign of success, so each way it can fail has to return some
    // text.
    if (!scm_) return fnWorkText({"해솔비나 SCM 연결이 열려 있지 않습니다.", "Kết nối SCM của Haesol Vina chưa được mở."});
    db::DbSession s(scm_);
    const QString sql = QStringLiteral(" EXEC %1 %2, %3\r\n").arg(procedure, fnSqlStr(DATNOWDate->Text().trimmed()), fnSqlStr(TxtCust_CODE->Text().trimmed()));
    // The mill's half in one transaction begun as a writer, so that a second workstation's run of
    // the same day waits for this one instead of failing on it.
    if (!s.BeginTrans()) return s.ErrorText();
    if (!s.OpenResult(sql)) {
        const QString why = s.ErrorText();
        s.RollbackTrans();
        return why;
    }
    // The procedure answers with one row whose first column is its error text, empty on success.
    // An answer without a row is turned into an error, so that it is not taken for success.
    const QString text = s.EOF() ? fnWorkText({"전송 결과를 읽을 수 없습니다.", "Không đọc được kết quả truyền."}) : s.GData(0).trimmed();
    s.MClose();
    // A refusal arrives as text from a statement that itself succeeded, so the transaction is
    // still open and has to be rolled back here.
    if (!text.isEmpty()) {
        s.RollbackTrans();
        return text;
    }
    // The copies are committed before they are delivered. A delivery that fails then leaves them
    // queued for a later run instead of losing them.
    if (!s.CommitTrans()) {
        const QString why = s.ErrorText();
        s.RollbackTrans();
        return why;
    }
    // Queued at the mill: the subsidiary gets the kind's pending copies now.
    return scm::fnScmDeliverDay(s, scm::fnScmProcedureKind(procedure), DATNOWDate->Text(), TxtCust_CODE->Text());
}

void KNTI0901_1::BTNYARN_Click()
{
    if (!fnRunAllowed()) return;
    if (box(QStringLiteral("원사입고 자료를 전송하시겠습니까?     "), platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("자료전송"))
        != platform::ID_YES)
        return;
    std::optional<data::WaitCursor> wait(std::in_place);
    // One count serves both parts, because receipts and returns go to the same table.
    if (fnStopsAtApprovalCount(QStringLiteral("PDIN"), wait)) return;
    const QString date = DATNOWDate->Text().trimmed(), code = TxtCust_CODE->Text().trimmed();
    // What became of one half of the run: `rows` false means there was nothing to send, `rows`
    // true with an empty `error` means it was sent.
    struct Part {
        QString caption, check, procedure;
        bool rows = false;
        QString error;
    };
    Part parts[] = {{fnWorkText({"원사입고", "Nhập sợi"}), receiptsCheck(date, code), QStringLiteral("SCM_YARN_IPHA")},
                    {fnWorkText({"원사반품", "Trả sợi"}), returnsCheck(date, code), QStringLiteral("EDI_YARN_BANSONG")}};
    for (Part& p : parts) {
        const std::optional<bool> rows = fnDayHasWork(p.check, p.procedure, wait);
        // Asks whether there is an answer at all. A part without work answers false, passes this
        // line and lets the loop go on to the next part.
        if (!rows) return;
        p.rows = *rows;
        // An error of the receipts does not keep the returns from being sent.
        if (p.rows) p.error = fnSend(p.procedure);
    }
    wait.reset();
    // One failure is enough for the summary with a line per part. With receipts sent and returns
    // refused with text X, the first line ends in "전송 완료" and the second in X followed by "오류".
    if (!parts[0].error.isEmpty() || !parts[1].error.isEmpty()) {
        QStringList lines;
        for (const Part& p : parts)
            lines << p.caption + QStringLiteral(": ")
                    + (!p.rows ? fnWorkText({"자료 없음", "Không có dữ liệu"}) : p.error.isEmpty() ? fnWorkText({"전송 완료", "Đã truyền xong"}) : p.error + QStringLiteral("오류"));
        box(lines.join(QStringLiteral("\r\n")), platform::MB_CRITICAL, {});
        return;
    }
    // One box closes the run. When the returns had work their text is shown, whether or not
    // receipts went too; the receipts' text appears only when they went alone.
    if (parts[1].rows) box(QStringLiteral("입고자료 변환을 완료 하였습니다."), platform::MB_OK, kDone);
    else if (parts[0].rows) box(QStringLiteral("입고자료 전송을 완료 하였습니다."), platform::MB_OK, kDone);
    else box(kNoDataToday, platform::MB_OK, kNoDataTitle);
}

void KNTI0901_1::BTNMAKE_Click() { sbRunOne(Kind::Make); }
void KNTI0901_1::BTNCHULHA_Click() { sbRunOne(Kind::Chulha); }

void KNTI0901_1::sbRunOne(Kind kind)
{
    if (!fnRunAllowed()) return;
    // Production and shipments take the same path; this flag picks the texts, the subsidiary's
    // table, the mill's check and the procedure. The check and the procedure must stay a pair,
    // since fnDayHasWork derives the log's kind from the procedure's name.
    const bool make = kind == Kind::Make;
    if (box(make ? QStringLiteral("생산 자료를 변환하시겠습니까?     ") : QStringLiteral("원단출고 자료를 변환하시겠습니까?     "),
            platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("자료변환"))
        != platform::ID_YES)
        return;
    std::optional<data::WaitCursor> wait(std::in_place);
    if (fnStopsAtApprovalCount(make ? QStringLiteral("PDPROD") : QStringLiteral("PDOUT"), wait)) return;
    const QString date = DATNOWDate->Text().trimmed(), code = TxtCust_CODE->Text().trimmed();
    const std::optional<bool> rows = fnDayHasWork(make ? productionCheck(date, code) : shipmentsCheck(date, code),
                                                  make ? QStringLiteral("SCM_PROD") : QStringLiteral("SCM_CHUL"), wait);
    if (!rows) return;
    // False means that the mill has no rows and the log names no document either. A day with
    // logged documents only goes on, so that they are withdrawn.
    if (!*rows) {
        wait.reset();
        box(kNoDataToday, platform::MB_OK, kNoDataTitle);
        return;
    }
    const QString error = fnSend(make ? QStringLiteral("SCM_PROD") : QStringLiteral("SCM_CHUL"));
    wait.reset();
    if (!error.isEmpty()) {
        box(error + QStringLiteral("오류"), platform::MB_CRITICAL, {});
        return;
    }
    box(make ? QStringLiteral("생산자료 변환을 완료 하였습니다.") : QStringLiteral("출고자료 변환을 완료 하였습니다."), platform::MB_OK, kDone);
}
