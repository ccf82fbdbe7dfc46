// The month's statements of the billing office: "청구내역서" (btnKNTQ08HI5_1, per billing item and
// grouping, in quantities or amounts), the debit note of one customer (btnDebit) and a style's
// billed and unbilled history from a start date to the day (btnKNTQ0303_1_ASK).
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level_boxes.h"
#include "reports/billing/KNTQ0960.h"

using reports::reading::trimmed;

// Prepares three kinds of statement, each checking its input before it builds a request and giving
// up without a preview when a check fails. The billing statement is assembled in the shared
// mReport and shown by sbReport_Preview, while the debit note and the style history return their
// own request for sbReport_Run. The grouping options also govern two tick boxes, whose state later
// picks the statement's row layout.
void KNTQ0960::optKNTQ08HI5_1_STEP_Click(int)
{
    // the two refinements belong to 사업부별 alone
    if (optKNTQ08HI5_1_STEP[2]->Value()) {
        chkSORT->setEnabled(true);
        Chk_Team1->setEnabled(true);
        return;
    }
    // Unticked as well as disabled, because the request code reads the value of these boxes and
    // not whether they are enabled.
    chkSORT->setValue(0);
    chkSORT->setEnabled(false);
    Chk_Team1->setValue(0);
    Chk_Team1->setEnabled(false);
}

// Leaves a complete statement in mReport and returns true, or returns false once a check or the
// report id fails. The id is put together from item, grouping and measure: item 3, grouping 1 and
// the first measure option give KNTQ0721_TRUCK_COM_S. With no grouping chosen the id stays empty.
bool KNTQ0960::fnBillingStatementReady()
{
    if (!fnCheckReportPeriod(1)) return false;
    const int item = reports::reading::chosen(optKNTQ08HI5_1, 5), grouping = reports::reading::chosen(optKNTQ08HI5_1_STEP, 3);
    // every grouping but 거래처 is of one customer
    if (!fnCheckReportInput(grouping == 0 ? 1 : 2)) return false;
    static const char* const groupings[] = {"CUST", "COM", "DEPT"};
    const QString unit = grouping >= 0 ? QLatin1String(groupings[grouping]) : QString();
    const QString measure = chkKNTQ08HI5_1[0]->Value() ? QStringLiteral("_S") : QStringLiteral("_W");
    QString id;
    if (!unit.isEmpty()) {
        // Item 4 has no measure in its id, so quantities or amounts reach it only through the
        // T_CHK heading.
        if (item == 4) id = QStringLiteral("KNTQ08HI1_2_") + unit + QStringLiteral("_N");
        else if (item == 3) id = QStringLiteral("KNTQ0721_TRUCK_") + unit + measure;
        else id = QStringLiteral("KNTQ08HI1_1_DET_") + unit + measure;
    }
    if (!fnReport_Open(id, QStringLiteral("6"))) return false;
    // Item 4 takes its own, shorter set of positions and is finished here; the ones below are for
    // the other items. Kind 31 goes with grouping 2, the only one for which the sort boxes are
    // enabled.
    if (item == 4) {
        sbReport_SetParams(grouping == 2 ? 31 : 30);
        return true;
    }
    // The first seven characters keep year and month: "2024/05/17" becomes "2024/05".
    mReport.parameterAt(1, trimmed(DATNOWDate1).left(7))
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, fnAskItemParam())
        .parameterAt(6, trimmed(TxtDept_code));
    // For grouping 0 both stay empty, so a customer code still on the panel does not narrow the
    // statement.
    QString customer, lines;
    if (grouping == 1) customer = trimmed(TxtCust_CODE), lines = QStringLiteral("1");
    if (grouping == 2) {
        customer = trimmed(TxtCust_CODE);
        // Not the same codes as fnSortParam: here the plain layout is "2" and chkSORT gives "3",
        // there they are "1" and "2". Chk_Team1 is "4" and wins in both.
        lines = Chk_Team1->Value() == 1 ? QStringLiteral("4") : chkSORT->Value() == 1 ? QStringLiteral("3") : QStringLiteral("2");
    }
    mReport.parameterAt(5, customer).parameterAt(7, lines).parameterAt(8, fnProgressParam());
    for (int position : {6, 9, 10}) mReport.parameterAt(position, QStringLiteral("0"));
    const reports::OrgCodes codes = reports::fnOrgCodes(
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO));
    mReport.parameterAt(6, codes.dept).parameterAt(9, codes.part).parameterAt(10, codes.team);
    return true;
}

void KNTQ0960::btnKNTQ08HI5_1_Click()
{
    // Previewing only on true matters: after a failed check mReport may still hold the previous
    // statement.
    if (fnBillingStatementReady()) sbReport_Preview(true);
}

std::optional<ReportRequest> KNTQ0960::fnDebitNoteRequest()
{
    if (!fnCheckReportPeriod(1)) return std::nullopt;
    // the subsidiary's note is by its customer teams, in dollars beside dong
    const bool subsidiary = TxtCust_CODE->Text() == QLatin1String("0003");
    // Tested before OPTA is changed, so a refused note leaves the work kind as the user set it.
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("거래처를 입력하세요"), platform::MB_OK);
        txtCust_NAME->setFocus();
        return std::nullopt;
    }
    // the note bills every work kind; the panel keeps the choice for the reports after it
    OPTA->setValue(true);
    ReportRequest r{subsidiary ? QStringLiteral("DEBIT_NOTE_TEAM") : QStringLiteral("DEBIT_NOTE")};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate1->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), trimmed(txtCust_NAME))
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
    r.parameterAt(1, trimmed(DATNOWDate1))
        .parameterAt(2, trimmed(TxtCust_CODE))
        .parameterAt(3, trimmed(TxtInvoice))
        .parameterAt(4, trimmed(TxtDept_code))
        .parameterAt(5, trimmed(TxtPart_Code))
        .parameterAt(6, trimmed(cboTEAM_CODE))
        .parameterAt(7, subsidiary ? QStringLiteral("2") : QStringLiteral("1"));
    return r;
}

void KNTQ0960::btnDebit_Click()
{
    if (const auto r = fnDebitNoteRequest()) sbReport_Run(*r);
}

// Cuts the start out of the reference day and relies on its yyyy/mm/dd form. For "2024/05/17" the
// day option gives the same date, the month option "2024/05/01" and the year option "2024/01/01";
// with none of them the fixed early date is used.
QString KNTQ0960::fnStyleStatusStart() const
{
    const QString day = trimmed(DATNOWDate1);
    if (OPTDAY->Value()) return day;
    if (OPTMON->Value()) return day.left(8) + QStringLiteral("01");
    if (OPTYEAR->Value()) return day.left(5) + QStringLiteral("01/01");
    return QStringLiteral("2000/01/01");
}

// Index 0 asks for the ASK report, any other index for NOASK. With CHK_UNION ticked, index 1 gives
// KNTQ0303_1_UNION_NOASK.
std::optional<ReportRequest> KNTQ0960::fnStyleStatusRequest(int index)
{
    if (!fnCheckReportPeriod(1)) return std::nullopt;
    if (!fnCheckReportInput(3)) return std::nullopt;
    const bool group = CHK_UNION->Value() == 1;
    QString id = QStringLiteral("KNTQ0303_1_") + (group ? QStringLiteral("UNION_") : QString()) + (index == 0 ? QStringLiteral("ASK") : QStringLiteral("NOASK"));
    ReportRequest r{id};
    // unlike the panel's other headings, this one ends in a blank
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate1->Text(), QStringLiteral("일 ")))
        .formula(QStringLiteral("USER"), QLatin1Char(' ') + gsUserName)
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
    r.parameterAt(1, fnStyleStatusStart()).parameterAt(2, trimmed(DATNOWDate1)).parameterAt(3, trimmed(TxtCust_CODE)).parameterAt(4, trimmed(TXTPO_NO));
    return r;
}

void KNTQ0960::btnKNTQ0303_1_ASK_Click(int index)
{
    if (const auto r = fnStyleStatusRequest(index)) {
        // the viewer's own print and save options stand
        sbReport_Run(*r);
    }
}
