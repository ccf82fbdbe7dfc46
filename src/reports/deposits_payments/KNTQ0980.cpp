/*
 * Builds the payment statement panel, fills its condition boxes through lookups and turns them
 * into one report request. The constructor lays out the controls and attaches their handlers;
 * Form_Load then opens the session that the organisation lists and the request depend on, and
 * applies the defaults. Customer and subcontractor each have a name box for the user and a code
 * box behind it, which the Find and Enter handlers fill together. The button calls
 * fnPayStatementRequest, which checks the date and the companies, picks the report id from the
 * basis and the chosen option, and returns a request only when no check refused.
 */
#include "reports/deposits_payments/KNTQ0980.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/company_info.h"
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "reports/common/report_panel.h"

namespace {

// Condition on the master table for sbSubcon_Enter while "작지기준" is off. It carries no WHERE and no
// leading AND, because sbSubcon_Enter puts " AND ... LIKE" behind it.
const QString kSubconFilter = QStringLiteral("SUB_COM = 'Y' ");

// Only shows the message. The caller has to return nullopt itself, or the report would go on
// without its company.
void warnMissingCompany(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK | platform::MB_EXCLAMATION, title);
}

} // namespace

// Runs before Form_Load, so mDbMain is not yet set here: handlers that reach fnOrgLists may be
// attached but must not be run from the constructor.
KNTQ0980::KNTQ0980() : reports::ConditionPanel(QStringLiteral("KNTQ0980"), QStringLiteral("지급 진행현황 출력물 버튼"))
{
    QVBoxLayout* bands = fnPanelFrame();

    // (1) date, customer, style and its two boxes; (2) period, work kind, progress, scope
    const reports::OptionBand band2 = fnConditionBands(bands, true);
    // With these two disabled, OPTSUB is the only scope left to the user. fnPayStatementRequest
    // relies on that and sends a constant "2"; enabling either one means making that parameter
    // follow the group.
    OPTHAE->setEnabled(false);
    OPTALL->setEnabled(false);
    SSPanel7->setMinimumHeight(band2.layout->totalMinimumSize().height());

    // (3) the customer's organisation; buyer, division and subcontractor
    const reports::OrgBand org = reports::fnOrgBand(xPanel1, bands, "cboDEPT01_NAME", "cboPART01_NAME", "cboCUST01_TEAM");
    SSPanel11 = org.band;
    QGridLayout* band3 = org.grid;
    cboDEPT01_NAME = org.dept, cboPART01_NAME = org.part, cboCUST01_TEAM = org.team;
    TXTBUY_NAME = org.buyerName, TXTBUY_CODE = org.buyerCode;
    TXTDIV_NAME = org.divisionName, TXTDIV_CODE = org.divisionCode;
    band3->addWidget(reports::fnPanelLabel(SSPanel11, "외주처명"), 1, 4);
    TXTSUB_NAME = reports::fnPanelText(SSPanel11, "TXTSUB_NAME", true);
    TXTSUB_NAME->setIsdicbtn(true);
    // The code box goes into no layout. The lookups write it, and the request tests it and sends
    // it as a parameter.
    TXTSUB_CODE = reports::fnPanelText(SSPanel11, "TXTSUB_CODE", false);
    band3->addWidget(TXTSUB_NAME, 1, 5);
    chkSUB_JOB = reports::fnPanelCheck(SSPanel11, "chkSUB_JOB", "작지기준");
    band3->addWidget(chkSUB_JOB, 1, 6);
    band3->setColumnStretch(7, 1);
    // Taken after the last widget is in the grid, since totalMinimumSize counts only what the
    // layout already holds. A control added below this line would not be allowed for.
    SSPanel11->setMinimumHeight(band3->totalMinimumSize().height());

    // (4) the report button and its options
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* band4 = new QVBoxLayout(SSPanel1);
    band4->setContentsMargins(4, 4, 4, 4);
    auto* billRow = new QHBoxLayout;
    btnKNTQ08HJ1_1 = new btnButton(SSPanel1);
    btnKNTQ08HJ1_1->setObjectName(QStringLiteral("btnKNTQ08HJ1_1"));
    btnKNTQ08HJ1_1->setCaption(kCustomerCaption);
    // 6630 twips are 442 pixels at 96 dpi (1440 twips to the inch). The fixed width keeps the
    // options beside the button in place when sbBasis_Change swaps the caption.
    btnKNTQ08HJ1_1->setFixedWidth(controls::twipsToPixels(6630));
    billRow->addWidget(btnKNTQ08HJ1_1);
    QWidget* bill = reports::fnPanelGroup(new SSPanel(SSPanel1), billRow, "optBILL");
    const char* const billCaptions[] = {"거래처", "업체별", "사업부별"};
    for (int i = 0; i < 3; ++i) optBILL[i] = reports::fnPanelOption(bill, QStringLiteral("optBILL_%1").arg(i), billCaptions[i]);
    chkSORT = reports::fnPanelCheck(SSPanel1, "chkSORT", "BUYER정렬");
    // Matches the opening choice optBILL[0]. The Click handlers below enable the box only for
    // "사업부별", and the request reads it only for that report.
    chkSORT->setEnabled(false);
    billRow->addWidget(chkSORT);
    ChkSub = reports::fnPanelCheck(SSPanel1, "ChkSub", "외주처기준");
    billRow->addWidget(ChkSub);
    billRow->addStretch(1);
    band4->addLayout(billRow);
    band4->addStretch(1);
    SSPanel1->setMinimumHeight(band4->totalMinimumSize().height());
    bands->addWidget(SSPanel1, 1);

    // Tab (and Enter) in the panel's order; an option group takes the focus on its chosen entry
    QList<QWidget*> order = {DATNOWDate, txtCust_NAME, TXTSTYLE_NO, Check1, TXTSUB_NAME, Opt_DAY, Opt_MON, Opt_Term, CHK_UNION,
                             OPTHAE, OPTSUB, OPTALL, OPT2, OPT3, OPT1, OPTR, OPTS, OPTA, chkSUB_JOB, cboDEPT01_NAME,
                             cboCUST01_TEAM, cboPART01_NAME, TXTDIV_NAME, TXTBUY_NAME, chkSORT, btnKNTQ08HJ1_1, optBILL[0],
                             optBILL[1], optBILL[2], ChkSub};
    // Links each entry to the one before it, so the 30 entries need 29 calls, in this order: a
    // later call may move a widget that an earlier one has placed.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // Chosen before the Click handlers are attached, so none of them runs here; that is why
    // chkSORT is disabled by hand above.
    optBILL[0]->setValue(true);
    resize(1000, 420);

    Opt_DAY->Click = [this] { fnTrapped([&] { reports::sbReportDayMode(*DATNOWDate); }); };
    OPTSUB->Click = [this] { sbScope_Change(); };
    for (int i = 0; i < 3; ++i) optBILL[i]->Click = [this, i] { chkSORT->setEnabled(i == 2); };
    ChkSub->Click = [this] { sbBasis_Change(); };
    cboDEPT01_NAME->Click = [this] { fnTrapped([&] { cboDEPT01_NAME_Click(); }); };
    cboPART01_NAME->Click = [this] { fnTrapped([&] { cboPART01_NAME_Click(); }); };
    reports::sbWireLookup(txtCust_NAME, TxtCust_CODE, [this] { sbCustomer_Find(); }, [this] { sbCustomer_Enter(); });
    reports::sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { sbStyle_Find(false); }, [this] { sbStyle_Enter(); });
    reports::sbWireLookup(TXTSUB_NAME, TXTSUB_CODE, [this] { sbSubcon_Find(); }, [this] { sbSubcon_Enter(); });
    // An empty optional means a check has already told the user why, so the click ends without a
    // preview.
    btnKNTQ08HJ1_1->Click = [this] {
        if (const auto request = fnPayStatementRequest()) fnReport_Preview(*request, 150);
    };
}

// ---- opening, defaults, reset, closing ----

void KNTQ0980::Form_Load()
{
    // Has to come first: fnOrgLists dereferences mDbMain, and the list handlers, the reset and the
    // request all go through it.
    mDbMain = NewSession();
    // the statements print the company header as it stands when the panel opens
    fnTrapped([] { sbCompanyInfo_Load(); });
    sbForm_Default();
}

// Serves both the opening and the reset. Today's date goes in first, and the day mode then moves
// it to the month's end, for example 2024/05/17 to 2024/05/31. Choosing an option that is already
// chosen runs no Click, so the day mode is called directly in that case; otherwise setValue
// reaches it through the Click handler.
void KNTQ0980::sbForm_Default()
{
    fnTrapped([&] { DATNOWDate->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"))); });
    // the day mode gives the month's last day, at the opening and at every reset
    if (Opt_DAY->Value()) fnTrapped([&] { reports::sbReportDayMode(*DATNOWDate); });
    else Opt_DAY->setValue(true);
    OPTR->setValue(true);
    OPT1->setValue(true);
    // When this changes the choice, the Click runs sbScope_Change, which enables the subcontractor
    // controls.
    if (!OPTSUB->Value()) OPTSUB->setValue(true);
}

void KNTQ0980::sbScope_Change()
{
    TXTSUB_NAME->setEnabled(true);
    TXTSUB_NAME->setIsdicbtn(true);
    chkSUB_JOB->setEnabled(true);
}

// Switches between the customer and the subcontractor basis. Only the caption and the third option
// change here; the request reads ChkSub again for itself.
void KNTQ0980::sbBasis_Change()
{
    const bool subcon = ChkSub->Value() == 1;
    // disabling keeps the choice: a chosen "사업부별" stays chosen
    optBILL[2]->setEnabled(!subcon);
    btnKNTQ08HJ1_1->setCaption(subcon ? kSubconCaption : kCustomerCaption);
}

void KNTQ0980::Data_Insert()
{
    sbForm_Default();
    fnForm_CheckAuth();
    // Codes are emptied with their names. The request sends TxtCust_CODE whatever the name box
    // shows, so a code left behind would still narrow the next customer statement.
    for (cText* box : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) box->setText({});
    // The organisation lists are the customer's: they go with it.
    fnTrapped([&] { fnOrgLists().clear(); });
    Check1->setValue(0);
}

// ---- lookups ----

reports::OrgLists KNTQ0980::fnOrgLists() { return {*mDbMain, *TxtCust_CODE, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_TEAM}; }

// The two tick boxes are read when this is called, so the result is built anew for each lookup and
// should not be kept.
reports::StyleBoxes KNTQ0980::fnStyleBoxes() const
{
    // the payment panel's style finders are as narrow as its customer finder
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, Check1->Value() == 1, false, 9, 27, 9, 27};
}

// The organisation lists depend on the customer, so they are refilled after the finder closes,
// even if the same customer was chosen again.
void KNTQ0980::sbCustomer_Find()
{
    reports::sbReportCustomer_Find(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO, {9, QStringLiteral("E"), QStringLiteral("N")});
    sbDeptCombo_Fill();
}

void KNTQ0980::sbCustomer_Enter()
{
    // Noted before the lookup, which gets the name box itself and may change its text. An emptied
    // name then clears the lists without reading them again.
    const bool typed = !txtCust_NAME->Text().trimmed().isEmpty();
    reports::sbReportCustomer_Enter(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    if (typed) sbDeptCombo_Fill();
    else fnOrgLists().clear();
}

void KNTQ0980::sbDeptCombo_Fill()
{
    reports::OrgLists lists = fnOrgLists();
    // Cleared before the read, so a failed read cannot leave the previous customer's entries
    // beside the new customer.
    lists.clear();
    lists.fillDepts();
}

void KNTQ0980::cboDEPT01_NAME_Click() { fnOrgLists().deptClicked(); }
void KNTQ0980::cboPART01_NAME_Click() { fnOrgLists().partClicked(); }

void KNTQ0980::sbStyle_Find(bool onEnter) { reports::sbReportStyle_Find(fnStyleBoxes(), onEnter); }
void KNTQ0980::sbStyle_Enter() { reports::sbReportStyle_Enter(fnStyleBoxes()); }

// Gives the two halves of one query: kind 1 the joined source, any other kind the filter. Both use
// the aliases A and B, so they must be passed together. For customer "C01" and style "P1" the
// filter is the subcontractor test AND A.COM_CODE = 'C01' AND A.PO_NO = 'P1'.
QString KNTQ0980::fnSubconJobSql(int kind) const
{
    const QString crlf = QStringLiteral("\r\n");
    if (kind == 1)
        return QStringLiteral(" MK_WS_STYLE_SUB A ") + crlf + QStringLiteral(" LEFT OUTER JOIN TSL15 B ON ") + crlf
            + QStringLiteral(" A.SUBCON_COM = B.CODE ") + crlf;
    // subcontracted rounds only: the mill's own knitting has no subcontractor or "0001"
    QString f = QStringLiteral(" ISNULL(A.SUBCON_COM, '0001') <> '0001' ") + crlf;
    const QString cust = TxtCust_CODE->Text().trimmed(), po = TXTPO_NO->Text().trimmed();
    // Without a customer the style is ignored as well, so a style number alone never narrows the
    // list.
    if (cust.isEmpty()) return f;
    f += QStringLiteral(" AND A.COM_CODE = ") + fnSqlStr(cust) + QStringLiteral(" ") + crlf;
    if (po.isEmpty()) return f;
    // With the representative tick the box holds an MPO_NO, which the subquery expands into the
    // PO_NO values of that customer's styles under it.
    if (CHK_UNION->Value() == 1)
        f += QStringLiteral(" AND A.PO_NO IN ( ") + crlf + QStringLiteral(" SELECT PO_NO FROM MK_MSTYLE_SUB ") + crlf
            + QStringLiteral(" WHERE COM_CODE = ") + fnSqlStr(cust) + QStringLiteral(" ") + crlf + QStringLiteral(" AND MPO_NO = ")
            + fnSqlStr(po) + QStringLiteral(" )") + crlf;
    else
        f += QStringLiteral(" AND A.PO_NO = ") + fnSqlStr(po) + QStringLiteral(" ") + crlf;
    return f;
}

// With "작지기준" ticked, source, code column, name column and filter all switch to the order rounds.
// The four belong together, because B.SNAME exists only in the joined source.
void KNTQ0980::sbSubcon_Find()
{
    const bool rounds = chkSUB_JOB->Value() == 1;
    fnCodeFind(QStringLiteral("외주처 찾기 "), rounds ? fnSubconJobSql(1) : QStringLiteral("TSL15"),
               rounds ? QStringLiteral("SUBCON_COM") : QStringLiteral("CODE"), rounds ? QStringLiteral("B.SNAME") : QStringLiteral("SNAME"),
               rounds ? fnSubconJobSql(2) : QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'"), QStringLiteral("A"), TXTSUB_CODE,
               QStringLiteral("외주처코드"), 9, QStringLiteral("외주처명"), 27, TXTSUB_NAME, true, QStringLiteral("E"), QStringLiteral("N"));
}

// Settles a typed name in stages: an empty name clears the code; a code that still matches the
// name is kept; otherwise the code is looked up from the name; if there is still none, the finder
// opens; if that gives none either, the name is cleared. Name and code therefore end both filled
// or both empty unless a lookup fails.
void KNTQ0980::sbSubcon_Enter()
{
    const QString name = TXTSUB_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TXTSUB_CODE->setText({});
        return;
    }
    // Read once, so the pair check, the name lookup and the finder all search the same rows.
    const bool rounds = chkSUB_JOB->Value() == 1;
    const QString table = rounds ? fnSubconJobSql(1) : QStringLiteral("TSL15");
    const QString codeCol = rounds ? QStringLiteral("SUBCON_COM") : QStringLiteral("CODE");
    const QString nameCol = rounds ? QStringLiteral("B.SNAME") : QStringLiteral("SNAME");
    const QString filter = rounds ? fnSubconJobSql(2) : kSubconFilter;
    if (TXTSUB_CODE->Text().trimmed().isEmpty() || !fnPairStands(*TXTSUB_CODE, *TXTSUB_NAME, table, codeCol, nameCol, filter))
        fnCodeToName(*TXTSUB_CODE, *TXTSUB_NAME, table, codeCol, nameCol, 2, filter);
    // The finder lists names that begin with the text read at the start, not with what
    // fnCodeToName may have put in the box since.
    if (TXTSUB_CODE->Text().trimmed().isEmpty())
        fnCodeFind(QStringLiteral("외주처 찾기 "), table, codeCol, nameCol,
                   filter + QStringLiteral(" AND ") + nameCol + QStringLiteral(" LIKE '") + fnSqlLikeText(name) + QStringLiteral("%'"),
                   QStringLiteral("A"), TXTSUB_CODE, QStringLiteral("외주처코드"), 9, QStringLiteral("외주처명"), 27, TXTSUB_NAME, true,
                   QStringLiteral("E"), QStringLiteral("N"));
    if (TXTSUB_CODE->Text().trimmed().isEmpty()) {
        TXTSUB_NAME->setText({});
        if (!gbQueryBusy) TXTSUB_NAME->setFocus();
    }
}

// ---- the statement ----

QString KNTQ0980::fnWorkKind() const
{
    // An empty text stands for both work kinds; the main work is "1" and the sample work "2".
    if (OPTA->Value()) return {};
    return OPTR->Value() ? QStringLiteral("1") : QStringLiteral("2");
}

// The values do not follow the digits in the control names: OPT2 gives "1", OPT3 gives "2", and
// OPT1 gives an empty text.
QString KNTQ0980::fnProgress() const
{
    if (OPT2->Value()) return QStringLiteral("1");
    if (OPT3->Value()) return QStringLiteral("2");
    return {};
}

// Checks run before anything is filled in, so a refusal leaves no half-built request. Formulas go
// by name, but parameters go by position, and the two bases order them differently after the
// third.
std::optional<ReportRequest> KNTQ0980::fnPayStatementRequest()
{
    // the statement is dated: no report on an empty or unreal date ("기준일 : 년 월 일")
    if (!reports::fnCheckReportDate(*DATNOWDate)) return std::nullopt;
    const bool subconBasis = ChkSub->Value() == 1;
    const QString code = TxtCust_CODE->Text().trimmed(), name = txtCust_NAME->Text().trimmed();
    // On the subcontractor basis anything but the first option means one subcontractor. That
    // includes a "사업부별" chosen earlier, which stays chosen while disabled.
    const bool everyOne = optBILL[0]->Value();
    QString id;
    if (subconBasis) {
        if (everyOne) {
            id = QStringLiteral("KNTQ08HK_1_CUST_SUB");
        } else {
            if (TXTSUB_CODE->Text().trimmed().isEmpty() || TXTSUB_NAME->Text().trimmed().isEmpty()) {
                warnMissingCompany(QStringLiteral("외주처를 선택하십시오.     "), QStringLiteral("거래처 누락"));
                return std::nullopt;
            }
            id = QStringLiteral("KNTQ08HK_1_COM_SUB");
        }
    } else {
        // Both boxes are needed: the code becomes a parameter and the name is printed as COM_NAME.
        if (!everyOne && (code.isEmpty() || name.isEmpty())) {
            warnMissingCompany(QStringLiteral("거래처를 선택하십시오.     "), QStringLiteral("거래처 누락"));
            return std::nullopt;
        }
        if (everyOne) id = QStringLiteral("KNTQ08HK_1_CUST");
        else if (optBILL[1]->Value()) id = QStringLiteral("KNTQ08HK_1_COM");
        else if (optBILL[2]->Value()) id = QStringLiteral("KNTQ08HK_1_DEPT");
        // Only this branch can arrive with an empty id, as its three tests have no final else; the
        // subcontractor branch sets one on each path.
        if (!reports::fnReportIdFound(id)) return std::nullopt;
    }
    const QString date = DATNOWDate->Text().trimmed();
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(date, QStringLiteral("일")))
        .formula(QStringLiteral("USER"), QStringLiteral(" ") + gsUserName)
        .formula(QStringLiteral("COM_NAME"), name)
        .formula(QStringLiteral("STYLE"), TXTSTYLE_NO->Text().trimmed())
        .formula(QStringLiteral("T_SAUP_NO"), gsSaupNo)
        .formula(QStringLiteral("T_SAUP_NAME"), gsSaupName)
        .formula(QStringLiteral("T_SNAME"), QStringLiteral("공장명 : ") + gsSName)
        .formula(QStringLiteral("T_TEL_NO"), gsTelNo)
        .formula(QStringLiteral("T_FAX_NO"), gsFaxNo)
        .formula(QStringLiteral("T_MAIL"), gsMail);
    const QString dept = fnOrgLists().deptParameter();
    // the scope is always the subcontractors, the one choice the panel offers
    r.parameter(date).parameter(QStringLiteral("2")).parameter(fnWorkKind());
    // Customer and division go out empty when every subcontractor is asked for, but their
    // positions must still be filled or the subcontractor code and the progress would move
    // forward.
    if (subconBasis)
        r.parameter(everyOne ? QString() : code)
            .parameter(everyOne ? QString() : dept)
            .parameter(TXTSUB_CODE->Text().trimmed())
            .parameter(fnProgress());
    else {
        // For 2024/05/31, main work, OPT2 and customer "C01" with no division the list is
        // 2024/05/31, "2", "1", "1", "C01", empty. Only the division report takes a seventh value,
        // the buyer sort.
        r.parameter(fnProgress()).parameter(code).parameter(dept);
        if (id == QLatin1String("KNTQ08HK_1_DEPT")) r.parameter(chkSORT->Value() == 1 ? QStringLiteral("1") : QString());
    }
    return r;
}
