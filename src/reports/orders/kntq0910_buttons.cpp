// The order report panel's weekly item, order notice, sample work order and style report buttons:
// the checks each makes, the id it chooses and the formula texts and positions it hands its report.
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "platform/dialogs.h"
#include "reports/orders/KNTQ0910.h"

namespace {

QString trimmed(const QString& s) { return s.trimmed(); }

// The user name of the main window's status line, where the reports of the panel read it.
QString statusUser() { return gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString(); }

QString factoryLine() { return QStringLiteral("공장명 : ") + gsSName; }

// Shows the message and hands back false. The callers in this file drop that value and return
// nullopt themselves, and it is the nullopt that keeps the preview from opening.
bool refused(const QString& text, int flags, const QString& title)
{
    platform::Dialogs::current().msgBox(text, flags, title);
    return false;
}

} // namespace

// The group code stands only when both names are empty. Otherwise it is left out and the two names
// are joined by one space, which stays even beside an empty name: group "G1" with structure "S"
// and no subclass gives "S " and not "G1".
QString KNTQ0910::fnWeekTitleSub() const
{
    const QString group = trimmed(CBOTG_CODE->Text()), structure = trimmed(TXTTF_NAME->Text()), subclass = trimmed(TXTTFS_NAME->Text());
    if (!group.isEmpty() && structure.isEmpty() && subclass.isEmpty()) return group;
    return structure + QLatin1Char(' ') + subclass;
}

// Checks the date first and the period option second, and each failed check shows its own message
// before the nullopt. The boxes are read afresh at each call, so nothing carries over from an
// earlier click.
std::optional<ReportRequest> KNTQ0910::fnWeekRequest()
{
    if (trimmed(DATNOWDate->Text()).isEmpty()) {
        refused(QStringLiteral("조회일자를 입력하십시오."), platform::MB_OK, QStringLiteral("조회일자 누락"));
        return std::nullopt;
    }
    if (Opt_Term->Value()) {
        refused(QStringLiteral("기간별을 선택 하실수 없습니다."), platform::MB_OK, QStringLiteral("선택오류"));
        return std::nullopt;
    }
    ReportRequest r{QStringLiteral("KNTQ08_WEEK")};
    r.formula(QStringLiteral("USER"), gsUserName).formula(QStringLiteral("TITLE_SUB"), fnWeekTitleSub()).formula(QStringLiteral("T_SNAME"), factoryLine());
    const QString progress = OPT2->Value() ? QStringLiteral("1") : OPT3->Value() ? QStringLiteral("2") : QStringLiteral("3");
    // The order of this list is the order of the report's positions: twelve values, with progress
    // the eleventh. An empty box still goes in as an empty text, because leaving one out would
    // shift every value after it.
    for (const QString& v : {trimmed(DATMON->Text()), trimmed(DATNOWDate->Text()), trimmed(TxtCust_CODE->Text()), trimmed(TXTPO_NO->Text()),
                             trimmed(TXTBUY_CODE->Text()), trimmed(CBOTG_CODE->Text()), trimmed(TXTTF_CODE->Text()), trimmed(TXTTFS_CODE->Text()),
                             trimmed(TXTYARN_GUBUN->Text()), QStringLiteral("1"), progress,
                             Opt_Week[1]->Value() ? QStringLiteral("1") : QStringLiteral("0")})
        r.parameter(v);
    return r;
}

// Needs a date and a readable needle count. A count that fnNeedleCount does not accept ends the
// request with no further message from this method.
std::optional<ReportRequest> KNTQ0910::fnOrderNoticeRequest()
{
    if (trimmed(DATNOWDate->Text()).isEmpty()) {
        refused(QStringLiteral("조회일자를 입력하십시오.     "), platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("조회일자 누락"));
        return std::nullopt;
    }
    const std::optional<int> needles = reports::fnNeedleCount(txtCHIM_CNT->Text());
    if (!needles) return std::nullopt;
    ReportRequest r{QStringLiteral("KNTR0107_1")};
    r.formula(QStringLiteral("JOB_GUBUN"), QStringLiteral("1")).formula(QStringLiteral("USER"), gsUserName).formula(QStringLiteral("T_SNAME"), factoryLine());
    const QString one = QStringLiteral("1");
    // Positions 1 to 11. The last job option passes an empty text, the others "1"; the sales team
    // flag is likewise inverted, empty when the box is ticked and "1" when it is not.
    for (const QString& v : {trimmed(DATNOWDate->Text()), trimmed(TxtCust_CODE->Text()), trimmed(CBOTG_CODE->Text()), trimmed(CBOGUBUN->Text()),
                             trimmed(TXTPO_NO->Text()), QString::number(*needles), optJOB_GUBUN[4]->Value() ? QString() : one,
                             chkSaleTeam->Value() == 1 ? QString() : one, trimmed(cboTEAM_CODE->Text()), trimmed(TXTBUY_CODE->Text()),
                             trimmed(TXTDIV_CODE->Text())})
        r.parameter(v);
    // Five empty values bring the eleven above to sixteen. The index only counts positions, so a
    // value added to the list above has to move the start of this loop.
    for (int i = 12; i <= 16; ++i) r.parameter(QString());
    return r;
}

// One button serves two reports. With the day option the receipt number is required and goes out
// with the date as the only two positions; without it the receipt number is not looked at and the
// eleven selection values go out instead.
std::optional<ReportRequest> KNTQ0910::fnSampleOrderRequest()
{
    const bool day = Opt_DAY->Value();
    if (day && trimmed(TXTSMP_NO->Text()).isEmpty()) {
        refused(QStringLiteral("접수번호를 입력하여주십시오."), platform::MB_OK, QStringLiteral("접수번호 누락"));
        TXTSMP_NO1->setFocus();
        return std::nullopt;
    }
    const QString date = trimmed(DATNOWDate->Text());
    ReportRequest r{day ? QStringLiteral("KNTR0205") : QStringLiteral("KNTQ0112")};
    // the month is characters 6 and 7 of the date, whatever the date holds
    r.formula(QStringLiteral("MON"), date.mid(5, 2) + QStringLiteral(" 월 "))
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("보 고 자 : ") + statusUser())
        .formula(QStringLiteral("T_SNAME"), factoryLine());
    if (day) {
        r.parameter(trimmed(TXTSMP_NO->Text())).parameter(date);
        return r;
    }
    // The two empty texts hold positions 4 and 5, so that the style number lands on position 6.
    for (const QString& v : {date, trimmed(DATNOWDate2->Text()), trimmed(TxtCust_CODE->Text()), QString(), QString(), trimmed(TXTSTYLE_NO->Text()),
                             optJOB_GUBUN[0]->Value() ? QStringLiteral("1") : QString(), chkSaleTeam->Value() == 1 ? QString() : QStringLiteral("1"),
                             trimmed(cboTEAM_CODE->Text()), trimmed(TXTBUY_CODE->Text()), trimmed(TXTDIV_CODE->Text())})
        r.parameter(v);
    return r;
}

std::optional<ReportRequest> KNTQ0910::fnStyleReportRequest(bool need)
{
    const int warn = platform::MB_OK | platform::MB_EXCLAMATION;
    if (trimmed(TxtCust_CODE->Text()).isEmpty()) {
        refused(QStringLiteral("거래처를 선택하여 주십시오.     "), warn, QStringLiteral("거래처 누락"));
        return std::nullopt;
    }
    // The PO number is what is tested and passed as position 2. The style number goes only into
    // the STYLE formula and may be empty.
    if (trimmed(TXTPO_NO->Text()).isEmpty()) {
        refused(QStringLiteral("스타일을 선택하여 주십시오.     "), warn, QStringLiteral("스타일 누락"));
        return std::nullopt;
    }
    // The id is put together from two choices: need with the union box ticked gives
    // "KNTQ0111_NEED_UNION", neither gives "KNTQ0111_ORD".
    QString id = need ? QStringLiteral("KNTQ0111_NEED") : QStringLiteral("KNTQ0111_ORD");
    if (CHK_UNION->Value() == 1) id += QStringLiteral("_UNION");
    ReportRequest r{id};
    r.formula(QStringLiteral("GUSER_NAME"), statusUser()).formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO->Text())).formula(QStringLiteral("T_SNAME"), factoryLine());
    r.parameter(trimmed(TxtCust_CODE->Text())).parameter(trimmed(TXTPO_NO->Text())).parameter(trimmed(DATNOWDate->Text()));
    for (int i = 4; i <= 7; ++i) r.parameter(QString());
    return r;
}

// Each handler builds its request at the click and previews it only if the checks passed. The
// handlers hold the bare panel pointer, so the panel has to outlive every click; the local preview
// function is captured by copy because it ends with this method.
void KNTQ0910::sbReportButtons_Wire()
{
    const auto preview = [](const std::optional<ReportRequest>& r) {
        if (r) fnReport_Preview(*r, 150);
    };
    btnKNTQ08_WEEK->Click = [this, preview] { preview(fnWeekRequest()); };
    btnKNTQ0111_ORD->Click = [this, preview] { preview(fnStyleReportRequest(false)); };
    btnKNTQ0111_NEED->Click = [this, preview] { preview(fnStyleReportRequest(true)); };
    btnKNTR0107_1->Click = [this, preview] { preview(fnOrderNoticeRequest()); };
    btnKNTQ0112->Click = [this, preview] { preview(fnSampleOrderRequest()); };
}
