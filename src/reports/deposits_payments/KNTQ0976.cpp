/*
 * Builds a panel of search conditions with a column of report buttons, and turns the state of its
 * boxes into report requests. The constructor lays out the bands, sets the opening options and
 * connects the handlers; Form_Load then opens the session, which must come before any use of the
 * organisation lists. A customer look-up refills those lists, and their selected indexes later
 * become report parameters. Each button builds its request from the boxes as they stand at the
 * click; a failed check gives an empty optional, and sbShow previews only a filled one.
 */
#include "reports/deposits_payments/KNTQ0976.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/dates.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "reports/common/report_panel.h"

namespace {

using reports::fnCode3;
using reports::kAllDepts;
using reports::kAllParts;
const QString kDateMissing = QStringLiteral("조회일자를 입력하십시오.     ");

using reports::tr8;

// The box with the exclamation icon, used by the statement and receivables requests for a missing
// choice; fnCheckReportInput uses `plain`, which has none.
void warn(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK | platform::MB_EXCLAMATION, title);
}

void plain(const QString& text, const QString& title) { platform::Dialogs::current().msgBox(text, platform::MB_OK, title); }

} // namespace

KNTQ0976::KNTQ0976() : reports::ConditionPanel(QStringLiteral("KNTQ0976"), QStringLiteral("입금 진행현황 출력물 버튼"))
{
    QVBoxLayout* bands = fnPanelFrame();

    // (1) date, customer, style and its two boxes, created in the order Tab goes; (2) period
    // kind, grouping, work kind, progress
    const reports::OptionBand band2 = fnConditionBands(bands, false);
    // the grouping list after the period; the scope and the VAT stay hidden settings
    CBOGUBUN_LIST = reports::fnPanelCombo(SSPanel7, "CBOGUBUN_LIST", true, 110);
    band2.layout->insertWidget(1, CBOGUBUN_LIST);
    band2.scope->setVisible(false);
    ChkVAT = new CheckBox(SSPanel7);
    ChkVAT->setObjectName(QStringLiteral("ChkVAT"));
    ChkVAT->setCaption(QStringLiteral("부가세 포함"));
    // The box is hidden and sbForm_Default leaves it alone, so its value here is what
    // fnReceivablesRequest reads: 1 goes out as "1" in position 11, anything else as an empty
    // text.
    ChkVAT->setValue(1);
    ChkVAT->setVisible(false);
    SSPanel7->setMinimumHeight(band2.layout->totalMinimumSize().height());

    // (3) the customer's organisation, buyer and division, fabric group
    const reports::OrgBand org = reports::fnOrgBand(xPanel1, bands, "cboDEPT_NAME", "cboPART_NAME", "CBOCUST_TEAM");
    SSPanel11 = org.band;
    QGridLayout* band3 = org.grid;
    cboDEPT_NAME = org.dept, cboPART_NAME = org.part, CBOCUST_TEAM = org.team;
    TXTBUY_NAME = org.buyerName, TXTBUY_CODE = org.buyerCode;
    TXTDIV_NAME = org.divisionName, TXTDIV_CODE = org.divisionCode;
    band3->addWidget(reports::fnPanelLabel(SSPanel11, "품목구분"), 2, 0);
    cboTG_NAME = reports::fnPanelCombo(SSPanel11, "cboTG_NAME", true);
    cboTG_CODE = reports::fnPanelCombo(SSPanel11, "cboTG_CODE", false);
    band3->addWidget(cboTG_NAME, 2, 1);
    band3->setColumnStretch(6, 1);
    // a captioned panel sizes by its caption: its rows set its height
    SSPanel11->setMinimumHeight(band3->totalMinimumSize().height());

    // (4) the report buttons, each with its options on its right
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* band4 = new QVBoxLayout(SSPanel1);
    band4->setContentsMargins(4, 4, 4, 4);
    // Starts a row of the report area and hands back both the button and the row, so the caller
    // can add the options to its right. The common fixed width (6630 twips, 442 pixels at 96 dpi)
    // makes the options of every row start at the same place.
    const auto buttonRow = [&](const char* name, const char* caption) {
        auto* row = new QHBoxLayout;
        auto* b = new btnButton(SSPanel1);
        b->setObjectName(QString::fromLatin1(name));
        b->setCaption(tr8(caption));
        b->setFixedWidth(controls::twipsToPixels(6630));
        row->addWidget(b);
        band4->addLayout(row);
        return std::pair{b, row};
    };
    auto [bill, billRow] = buttonRow("btnKNTQ08HJ1_1", "결제내역서");
    btnKNTQ08HJ1_1 = bill;
    QWidget* billOptions = reports::fnPanelGroup(new QWidget(SSPanel1), billRow, "optBILL");
    const char* const billCaptions[] = {"거래처", "업체별", "사업부별"};
    for (int i = 0; i < 3; ++i) optBILL[i] = reports::fnPanelOption(billOptions, QStringLiteral("optBILL_%1").arg(i), billCaptions[i]);
    chkSORT = new CheckBox(SSPanel1);
    chkSORT->setObjectName(QStringLiteral("chkSORT"));
    chkSORT->setCaption(QStringLiteral("BUYER정렬"));
    chkSORT->setEnabled(false);
    billRow->addWidget(chkSORT);
    billRow->addStretch(1);
    auto [income, incomeRow] = buttonRow("btnKNTQ0303_1_INCOME", "S/# 입금 결제 현황");
    btnKNTQ0303_1_INCOME = income;
    QWidget* start = reports::fnPanelGroup(new QWidget(SSPanel1), incomeRow, "periodStart");
    OPTDAY = reports::fnPanelOption(start, QStringLiteral("OPTDAY"), "일자별");
    OPTMON = reports::fnPanelOption(start, QStringLiteral("OPTMON"), "월별");
    OPTYEAR = reports::fnPanelOption(start, QStringLiteral("OPTYEAR"), "연도별");
    OPTYMD = reports::fnPanelOption(start, QStringLiteral("OPTYMD"), "전기간");
    incomeRow->addStretch(1);
    // Created without a caption, because the text depends on the options to its right;
    // fnReceivablesCaption supplies it at the end of the layout and again at each click on the
    // kind or class options.
    auto [misu, misuRow] = buttonRow("BTNKNTQ08H8_3_MISU", "");
    BTNKNTQ08H8_3_MISU = misu;
    QWidget* form = reports::fnPanelGroup(new QWidget(SSPanel1), misuRow, "optKNTQ08HB_3");
    // This group fills slots 0 and 2 and the next one slots 0, 3 and 4. The slots between get no
    // button here, so a loop over either array has to name its indexes.
    optKNTQ08HB_3[0] = reports::fnPanelOption(form, QStringLiteral("optKNTQ08HB_3_0"), "업체별");
    optKNTQ08HB_3[2] = reports::fnPanelOption(form, QStringLiteral("optKNTQ08HB_3_2"), "품목별");
    QWidget* kind = reports::fnPanelGroup(new QWidget(SSPanel1), misuRow, "optKNTQ08B_3");
    optKNTQ08B_3[0] = reports::fnPanelOption(kind, QStringLiteral("optKNTQ08B_3_0"), "편직");
    optKNTQ08B_3[3] = reports::fnPanelOption(kind, QStringLiteral("optKNTQ08B_3_3"), "운송");
    optKNTQ08B_3[4] = reports::fnPanelOption(kind, QStringLiteral("optKNTQ08B_3_4"), "전체");
    QWidget* classes = reports::fnPanelGroup(new QWidget(SSPanel1), misuRow, "optSORT_GUBN2");
    const char* const classCaptions[] = {"전체", "정상", "당월", "장기", "악성"};
    for (int i = 0; i < 5; ++i) optSORT_GUBN2[i] = reports::fnPanelOption(classes, QStringLiteral("optSORT_GUBN2_%1").arg(i), classCaptions[i]);
    misuRow->addStretch(1);
    auto [b31, row31] = buttonRow("BTNKNTQ08H8_3_1", "청구금 및 예상입금 현황");
    BTNKNTQ08H8_3_1 = b31;
    auto [b32, row32] = buttonRow("BTNKNTQ08H8_3_2", "입금 및 미입금 현황");
    BTNKNTQ08H8_3_2 = b32;
    const char* const itemKinds[] = {"전체", "편직", "운송"};
    QWidget* kinds1 = reports::fnPanelGroup(new QWidget(SSPanel1), row31, "optKNTQ08B_3_1");
    QWidget* kinds2 = reports::fnPanelGroup(new QWidget(SSPanel1), row32, "optKNTQ08B_3_2");
    for (int i = 0; i < 3; ++i) {
        optKNTQ08B_3_1[i] = reports::fnPanelOption(kinds1, QStringLiteral("optKNTQ08B_3_1_%1").arg(i), itemKinds[i]);
        optKNTQ08B_3_2[i] = reports::fnPanelOption(kinds2, QStringLiteral("optKNTQ08B_3_2_%1").arg(i), itemKinds[i]);
    }
    kinds1->setVisible(false);
    kinds2->setVisible(false);
    row31->addStretch(1);
    row32->addStretch(1);
    band4->addStretch(1);
    SSPanel1->setMinimumHeight(band4->totalMinimumSize().height());
    bands->addWidget(SSPanel1, 1);

    // the options of the buttons at opening; the defaults leave them alone
    optBILL[0]->setValue(true);
    OPTYMD->setValue(true);
    optKNTQ08HB_3[0]->setValue(true);
    optKNTQ08B_3[4]->setValue(true);
    optSORT_GUBN2[0]->setValue(true);
    optKNTQ08B_3_1[0]->setValue(true);
    optKNTQ08B_3_2[0]->setValue(true);
    // Set by hand, since the Click handlers that write this caption are assigned only further down
    // and the setValue calls above cannot reach them.
    BTNKNTQ08H8_3_MISU->setCaption(fnReceivablesCaption(QStringLiteral("전체")));
    resize(1000, 560);

    // The words sit at the index of their button, with nullptr for the slots that have none; the
    // index list of the loop must skip exactly those, or a missing button and a null word would be
    // used.
    const char* const kindWords[] = {"편직", nullptr, nullptr, "운송", "전체"};
    for (int i : {0, 3, 4})
        optKNTQ08B_3[i]->Click = [this, w = tr8(kindWords[i])] { BTNKNTQ08H8_3_MISU->setCaption(fnReceivablesCaption(w)); };
    // Both groups write the same caption, so it shows the option clicked last and not the
    // combination: "운송" and then "장기" leaves "장기 미수금 관리 현황".
    for (int i = 0; i < 5; ++i)
        optSORT_GUBN2[i]->Click = [this, w = tr8(classCaptions[i])] { BTNKNTQ08H8_3_MISU->setCaption(fnReceivablesCaption(w)); };
    Opt_DAY->Click = [this] { fnTrapped([&] { sbDayMode(); }); };
    // Moves the code list to the row of the chosen name, and does nothing when it is already
    // there. The receivables request reads the text of the code list, so the two lists must keep
    // the same order.
    cboTG_NAME->Click = [this] {
        if (cboTG_CODE->ListIndex() != cboTG_NAME->ListIndex()) cboTG_CODE->setListIndex(cboTG_NAME->ListIndex());
    };
    cboDEPT_NAME->Click = [this] { fnTrapped([&] { cboDEPT_NAME_Click(); }); };
    cboPART_NAME->Click = [this] { fnTrapped([&] { cboPART_NAME_Click(); }); };

    const auto lookup = reports::sbWireLookup;
    lookup(txtCust_NAME, TxtCust_CODE, [this] { sbCustomer_Find(); }, [this] { sbCustomer_Enter(); });
    lookup(TXTSTYLE_NO, TXTPO_NO, [this] { sbStyle_Find(false); }, [this] { sbStyle_Enter(); });
    // Both look-ups are built only now because they take the boxes themselves, which fnOrgBand
    // created above. The buyer look-up is given the division's two boxes as well, while the
    // division look-up gets the buyer's code.
    mBuyer = reports::fnReportBuyerLookup(*TXTBUY_CODE, *TXTBUY_NAME, *TXTDIV_CODE, *TXTDIV_NAME);
    mDivision = reports::fnReportDivisionLookup(*TXTDIV_CODE, *TXTDIV_NAME, *TXTBUY_CODE);
    reports::sbWirePanelLookup(mBuyer);
    reports::sbWirePanelLookup(mDivision);

    btnKNTQ0303_1_INCOME->Click = [this] { sbShow(fnIncomeRequest()); };
    BTNKNTQ08H8_3_1->Click = [this] { sbShow(fnBillingRequest(false)); };
    BTNKNTQ08H8_3_2->Click = [this] { sbShow(fnBillingRequest(true)); };
    btnKNTQ08HJ1_1->Click = [this] { sbShow(fnStatementRequest()); };
    BTNKNTQ08H8_3_MISU->Click = [this] { sbShow(fnReceivablesRequest()); };
}

// ---- opening, defaults, reset, closing ----

void KNTQ0976::Form_Load()
{
    // The session has to come first: the list queries below need it, and sbForm_Default clears the
    // organisation lists through fnOrgLists, which dereferences mDbMain even for a clear.
    mDbMain = NewSession();
    fnTrapped([&] { sbCombo_Init(); });
    sbForm_Default();
}

void KNTQ0976::sbCombo_Init()
{
    // One query serves both lists, so a name and its code share an index, as the Click handler of
    // cboTG_NAME expects. UNION also drops repeated pairs.
    sbCombo_FillPair(*cboTG_CODE, *cboTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME\r\nUNION\r\n"
                                    "SELECT RTRIM(tg_code) AS TG_CODE, RTRIM(tg_name) AS TG_NAME\r\nFROM mk_textile_group\r\n"
                                    "ORDER BY TG_CODE"));
    // The requests go by the index of this list and not by its text: 0 groups by customer, 1 to 4
    // go down from one customer to its team, and 5 is the style detail. Reordering the entries
    // would change which report is printed.
    sbCombo_FillGubun(*CBOGUBUN_LIST);
}

// Serves both the opening and the reset. The grouping list, the item class and the options beside
// the report buttons are not touched, so they keep the user's choice through a reset.
void KNTQ0976::sbForm_Default()
{
    // Today's date goes in before sbDayMode runs below, because that step works on the date found
    // in the box.
    fnTrapped([&] { DATNOWDate->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"))); });
    for (cText* box : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME})
        box->setText({});
    // The organisation lists are the customer's: they go with it.
    fnTrapped([&] { sbOrgLists_Clear(); });
    Check1->setValue(0);
    // the reset gives the month's last day as the opening does
    if (Opt_DAY->Value()) fnTrapped([&] { sbDayMode(); });
    else Opt_DAY->setValue(true);
    OPTR->setValue(true);
    OPT1->setValue(true);
    OPTALL->setValue(true);
}

void KNTQ0976::sbDayMode() { reports::sbReportDayMode(*DATNOWDate); }

// A reset and not a reload: the session and the lists filled by Form_Load stay as they are, while
// the organisation lists are emptied together with the customer.
void KNTQ0976::Data_Insert()
{
    sbForm_Default();
    fnForm_CheckAuth();
}

// ---- lookups ----

reports::OrgLists KNTQ0976::fnOrgLists() { return {*mDbMain, *TxtCust_CODE, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM}; }

// fnOrgLists makes a new helper at every call, so nothing is remembered between calls except what
// the combo boxes hold.
void KNTQ0976::sbOrgLists_Clear() { fnOrgLists().clear(); }

// Both steps after the finder run whatever it did, so the lists are cleared and the headquarters
// read again even when the customer stays the same.
void KNTQ0976::sbCustomer_Find()
{
    reports::sbReportCustomer_Find(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    sbOrgLists_Clear();
    sbDeptCombo_Fill();
}

void KNTQ0976::sbCustomer_Enter()
{
    // Taken before the look-up, which is handed the name box, so that it records what the user
    // entered. A name of blanks counts as not typed.
    const bool typed = !txtCust_NAME->Text().trimmed().isEmpty();
    reports::sbReportCustomer_Enter(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    // The two tests are independent. An emptied name that leaves no code only clears the lists; a
    // typed name that leaves no code clears them and then still goes through the fill; a typed
    // name with a code only fills.
    if (TxtCust_CODE->Text().trimmed().isEmpty()) sbOrgLists_Clear();
    if (typed) sbDeptCombo_Fill();
}

void KNTQ0976::sbDeptCombo_Fill() { fnOrgLists().fillDepts(); }
void KNTQ0976::cboDEPT_NAME_Click() { fnOrgLists().deptClicked(); }
void KNTQ0976::cboPART_NAME_Click() { fnOrgLists().partClicked(); }

reports::StyleBoxes KNTQ0976::fnStyleBoxes() const
{
    // The check boxes are read at each call, so a finder opened after a change of CHK_UNION or
    // Check1 already follows it.
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, Check1->Value() == 1, true};
}

void KNTQ0976::sbStyle_Find(bool onEnter) { reports::sbReportStyle_Find(fnStyleBoxes(), onEnter); }
void KNTQ0976::sbStyle_Enter() { reports::sbReportStyle_Enter(fnStyleBoxes()); }

// Works on the same mBuyer that the constructor connected to the boxes. With onEnter it takes the
// path of sbBuyer_Enter, otherwise it opens the finder; sbDivision_Find does the same with
// mDivision.
void KNTQ0976::sbBuyer_Find(bool onEnter)
{
    if (onEnter) fnPanelLookup_Enter(mBuyer);
    else reports::sbPanelLookup_Find(mBuyer, false);
}

void KNTQ0976::sbBuyer_Enter() { reports::fnPanelLookup_Enter(mBuyer); }

void KNTQ0976::sbDivision_Find(bool onEnter)
{
    if (onEnter) fnPanelLookup_Enter(mDivision);
    else reports::sbPanelLookup_Find(mDivision, false);
}

void KNTQ0976::sbDivision_Enter() { reports::fnPanelLookup_Enter(mDivision); }

// ---- checks ----

bool KNTQ0976::fnCheckReportPeriod(int /*kind: the panel is always daily*/) { return reports::fnCheckReportDate(*DATNOWDate); }

// The levels add up: 1 asks for a date, 2 also for a customer, 3 also for a style. It stops at the
// first gap, with a message and the focus on the box to fill. Customer and style are judged by
// their code boxes, so a name that was typed but never resolved to a code does not pass. Whether
// the date is a real day is left to fnCheckReportPeriod.
bool KNTQ0976::fnCheckReportInput(int level)
{
    if (DATNOWDate->Text().trimmed().isEmpty()) {
        plain(kDateMissing, QStringLiteral("조회일자 누락"));
        DATNOWDate->setFocus();
        return false;
    }
    if (level >= 2 && TxtCust_CODE->Text().trimmed().isEmpty()) {
        plain(QStringLiteral("거래처를 선택하십시오.     "), QStringLiteral("거래처 누락"));
        txtCust_NAME->setFocus();
        return false;
    }
    if (level >= 3 && TXTPO_NO->Text().trimmed().isEmpty()) {
        plain(QStringLiteral("스타일을 선택하십시오.     "), QStringLiteral("스타일 누락"));
        TXTSTYLE_NO->setFocus();
        return false;
    }
    return true;
}

// ---- the requests ----

QString KNTQ0976::fnDateText(const QString& dayEnd) const { return reports::fnReportDateText(DATNOWDate->Text(), dayEnd); }

// OPTR gives "1" and OPTS gives "2". With neither on, `allEmpty` decides: true gives an empty
// text, false gives "2".
QString KNTQ0976::fnWorkKind(bool allEmpty) const
{
    if (OPTR->Value()) return QStringLiteral("1");
    if (OPTS->Value() || !allEmpty) return QStringLiteral("2");
    return {};
}

// Walks from headquarters to division to team and stops at the first list that stands on its entry
// 0, leaving the levels below empty. With headquarters on index 2 and division on index 0, only
// `dept` is filled, even if a team is still selected.
void KNTQ0976::sbOrgParameters(QString& dept, QString& part, QString& team) const
{
    dept.clear(), part.clear(), team.clear();
    const int d = cboDEPT_NAME->ListIndex();
    // Only index 0 ends the walk. With no selection (-1) the level stays empty, but the lists
    // below are still read.
    if (d == 0) return;
    // An entry reading as "all" at another index than 0 sends no code either, but the walk goes on
    // to the division.
    if (d > 0 && cboDEPT_NAME->Text().trimmed() != kAllDepts) dept = fnCode3(cboDEPT_NAME->ItemData(d));
    const int p = cboPART_NAME->ListIndex();
    if (p == 0) return;
    if (p > 0 && cboPART_NAME->Text().trimmed() != kAllParts) part = fnCode3(cboPART_NAME->ItemData(p));
    const int t = CBOCUST_TEAM->ListIndex();
    if (t > 0) team = fnCode3(CBOCUST_TEAM->ItemData(t));
}

std::optional<ReportRequest> KNTQ0976::fnIncomeRequest()
{
    // Level 3, because the report covers a single style of a single customer. The date is checked
    // first here, so an empty one is reported by fnCheckReportPeriod and not by
    // fnCheckReportInput.
    if (!fnCheckReportPeriod(1) || !fnCheckReportInput(3)) return std::nullopt;
    const QString d = DATNOWDate->Text().trimmed();
    // The end of the period is the date itself; only the start varies. It is cut from the
    // "yyyy/MM/dd" text: left(8) keeps "yyyy/MM/" and gets "01", left(5) keeps "yyyy/" and gets
    // "01/01". With none of the three on, a fixed early start stands for the whole period.
    const QString start = OPTDAY->Value()    ? d
                          : OPTMON->Value()  ? d.left(8) + QStringLiteral("01")
                          : OPTYEAR->Value() ? d.left(5) + QStringLiteral("01/01")
                                             : QStringLiteral("2000/01/01");
    ReportRequest r{QStringLiteral("KNTQ0303_1_INCOME")};
    r.formula(QStringLiteral("TODAY"), fnDateText(QStringLiteral("일 ")))
        .formula(QStringLiteral("USER"), QStringLiteral(" ") + gsUserName)
        .formula(QStringLiteral("STYLE"), TXTSTYLE_NO->Text().trimmed());
    r.parameter(start).parameter(d).parameter(TxtCust_CODE->Text().trimmed()).parameter(TXTPO_NO->Text().trimmed());
    return r;
}

std::optional<ReportRequest> KNTQ0976::fnBillingRequest(bool depositsAndOutstanding)
{
    // Level 1 asks only for the date; without a customer or style their codes go out empty and the
    // title falls back to "거래처".
    if (!fnCheckReportInput(1) || !fnCheckReportPeriod(1)) return std::nullopt;
    const QString d = DATNOWDate->Text().trimmed();
    const QString code = TxtCust_CODE->Text().trimmed(), name = txtCust_NAME->Text().trimmed();
    ReportRequest r{depositsAndOutstanding ? QStringLiteral("KNTQ08HB_3_NEW_2") : QStringLiteral("KNTQ08HB_3")};
    r.formula(QStringLiteral("TODAY"), fnDateText(QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), name)
        .formula(QStringLiteral("STYLE"), TXTSTYLE_NO->Text().trimmed())
        .formula(QStringLiteral("TT_NAME"), code.isEmpty() || name.isEmpty() ? QStringLiteral("거래처") : name)
        .formula(QStringLiteral("T_SNAME"), reports::kFactoryName);
    QString dept, part, team;
    sbOrgParameters(dept, part, team);
    const QString progress = OPT2->Value() ? QStringLiteral("1") : OPT3->Value() ? QStringLiteral("2") : QStringLiteral("3");
    // The parameters go by position, so the empty item kind has to stay in eighth place or the
    // three organisation codes would shift. The first one differs by report: the full day for
    // deposits and outstanding amounts, only "yyyy/MM" for billing.
    r.parameter(depositsAndOutstanding ? d : d.left(7))
        .parameter(fnWorkKind(true))
        .parameter(code)
        .parameter(TXTPO_NO->Text().trimmed())
        .parameter(progress)
        .parameter(TXTBUY_CODE->Text().trimmed())
        .parameter(TXTDIV_CODE->Text().trimmed())
        .parameter(QString()) // the item kind stays on "전체"
        .parameter(dept)
        .parameter(part)
        .parameter(team);
    return r;
}

std::optional<ReportRequest> KNTQ0976::fnStatementRequest()
{
    // the statement is dated like the others: no report on an empty or unreal date
    if (!fnCheckReportPeriod(1)) return std::nullopt;
    const QString code = TxtCust_CODE->Text().trimmed(), name = txtCust_NAME->Text().trimmed();
    QString id;
    // The first option can do without a customer; the other two print one customer's statement and
    // need both its code and its name.
    if (optBILL[0]->Value()) {
        id = QStringLiteral("KNTQ08HJ1_1_CUST");
    } else {
        if (code.isEmpty() || name.isEmpty()) {
            warn(QStringLiteral("거래처를 선택하십시오.     "), QStringLiteral("거래처 누락"));
            return std::nullopt;
        }
        if (optBILL[1]->Value()) id = QStringLiteral("KNTQ08HJ1_1_COM");
        else if (optBILL[2]->Value()) id = QStringLiteral("KNTQ08HJ1_1_DEPT");
    }
    // With none of the three options on, the id is still empty here; this test stands before
    // anything is built from it.
    if (!reports::fnReportIdFound(id)) return std::nullopt;
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), fnDateText(QStringLiteral("일")))
        .formula(QStringLiteral("USER"), QStringLiteral(" ") + gsUserName)
        .formula(QStringLiteral("COM_NAME"), name)
        .formula(QStringLiteral("STYLE"), TXTSTYLE_NO->Text().trimmed());
    // OPTA is tested first because fnWorkKind(false) would answer "2" for it.
    const QString workKind = OPTA->Value() ? QString() : fnWorkKind(false);
    // With neither OPT2 nor OPT3 on, this report takes an empty text, where the billing and
    // receivables reports take "3".
    const QString progress = OPT2->Value() ? QStringLiteral("1") : OPT3->Value() ? QStringLiteral("2") : QString();
    r.parameter(DATNOWDate->Text().trimmed()).parameter(QString()).parameter(workKind).parameter(progress).parameter(code).parameter(QString());
    if (id.endsWith(QLatin1String("_DEPT"))) r.parameter(QStringLiteral("1")); // the buyer sort, whose box stays off
    return r;
}

QString KNTQ0976::fnReceivablesCaption(const QString& word) { return word + QStringLiteral(" 미수금 관리 현황") + QString(45, QLatin1Char(' ')); }

// Names the customer and its organisation down to the chosen grouping. Where the level asked for
// has no choice, its general word ends the title: grouping 2 for customer A without a headquarters
// gives "A 사업본부".
QString KNTQ0976::fnGroupingTitle(int grouping) const
{
    const QString c = txtCust_NAME->Text().trimmed(), h = cboDEPT_NAME->Text().trimmed(), p = cboPART_NAME->Text().trimmed(),
                  t = CBOCUST_TEAM->Text().trimmed();
    const auto join = [](const QString& a, const QString& b) { return a + QLatin1Char(' ') + b; };
    switch (grouping) {
    case 0: return QStringLiteral("거래처");
    case 1: return c;
    case 2: return h.isEmpty() || h == kAllDepts ? c + QStringLiteral(" 사업본부") : join(c, h);
    case 3: {
        const QString base = h.isEmpty() ? c : join(c, h);
        return p.isEmpty() || p == kAllParts ? base + QStringLiteral(" 사업부") : join(base, p);
    }
    case 4: {
        // Upper levels that are empty or "all" are left out here: customer A, all headquarters,
        // division P and no team gives "A P 팀".
        QString base = c;
        if (!h.isEmpty() && h != kAllDepts) base = join(base, h);
        if (!p.isEmpty() && p != kAllParts) base = join(base, p);
        return t.isEmpty() ? base + QStringLiteral(" 팀") : join(base, t);
    }
    default: {
        QString s = c;
        for (const QString& part : {h, p, t})
            if (!part.isEmpty()) s = join(s, part);
        s += QStringLiteral(" S/#.");
        // The style number is added only when its code box is filled; otherwise the title ends
        // with "S/#.".
        if (!TXTPO_NO->Text().trimmed().isEmpty()) s += TXTSTYLE_NO->Text().trimmed();
        return s;
    }
    }
}

std::optional<ReportRequest> KNTQ0976::fnReceivablesRequest()
{
    if (!fnCheckReportInput(1) || !fnCheckReportPeriod(1)) return std::nullopt;
    const bool byGroup = !optKNTQ08HB_3[0]->Value(); // "품목별"
    // The report by item exists only at the style detail, so another grouping is announced and
    // moved to index 5. This comes before the index is read into `g`, and the list stays on 5
    // afterwards.
    if (byGroup && CBOGUBUN_LIST->ListIndex() != 5) {
        platform::Dialogs::current().msgBox(QStringLiteral(" '업체별' 선택 시에만 조건을 변경 가능합니다.   \r\n") + QString(48, QLatin1Char(' '))
                                                + QStringLiteral("\r\n 'S/#세부'로 적용되어 출력 합니다.              "),
                                            platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회 조건 변경"));
        CBOGUBUN_LIST->setListIndex(5);
    }
    const QString family = optSORT_GUBN2[0]->Value() ? QStringLiteral("KNTQ08HB_3_MISU_") : QStringLiteral("KNTQ08HB_3_MISU_SUB_");
    const int g = CBOGUBUN_LIST->ListIndex();
    const QString code = TxtCust_CODE->Text().trimmed(), name = txtCust_NAME->Text().trimmed();
    const bool noCustomer = code.isEmpty() || name.isEmpty();
    // Shows the message, moves the focus and returns the empty optional, so each check below can
    // refuse in one statement.
    const auto refuse = [](const QString& text, const QString& title, QWidget* focus) {
        warn(text, title);
        focus->setFocus();
        return std::nullopt;
    };
    if (g == 1 && noCustomer) return refuse(QStringLiteral("거래처를 선택하십시오.     "), QStringLiteral("거래처 누락"), txtCust_NAME);
    // Each grouping needs the lists above it to have a selection. Index 0 passes, only -1 is
    // refused. Grouping 4 does not insist on a team, since the level below then drops by one.
    if (g >= 2 && g <= 4) {
        if (noCustomer) return refuse(QStringLiteral("업체를 선택하십시오.     "), QStringLiteral("업체 누락"), txtCust_NAME);
        if (cboDEPT_NAME->ListIndex() < 0) return refuse(QStringLiteral("사업본부를 선택하십시오.     "), QStringLiteral("사업본부 누락"), cboDEPT_NAME);
        if (g >= 3 && cboPART_NAME->ListIndex() < 0)
            return refuse(QStringLiteral("사업부를 선택하십시오.     "), QStringLiteral("사업부 누락"), cboPART_NAME);
    }
    const QString h = cboDEPT_NAME->Text().trimmed(), p = cboPART_NAME->Text().trimmed(), t = CBOCUST_TEAM->Text().trimmed();
    // The level becomes part of the report id. It is normally one above the grouping index, but
    // falls back when the list of that grouping shows no text: grouping 4 gives 5 with a team and
    // 4 without, so the report matches what was really chosen.
    int level = 6;
    switch (g) {
    case 0: level = 1; break;
    case 1: level = 2; break;
    case 2: level = h.isEmpty() ? 2 : 3; break;
    case 3: level = p.isEmpty() ? 3 : 4; break;
    case 4: level = t.isEmpty() ? 4 : 5; break;
    default: level = 6; break;
    }
    // By item the grouping is already 5, so the level is 6 and the id ends in "6_TG", for example
    // "KNTQ08HB_3_MISU_6_TG" with the class on "전체".
    const QString id = family + QString::number(level) + (level == 6 && byGroup ? QStringLiteral("_TG") : QString());
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), fnDateText(QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), name)
        .formula(QStringLiteral("STYLE"), TXTSTYLE_NO->Text().trimmed())
        .formula(QStringLiteral("TT_NAME"), fnGroupingTitle(g))
        .formula(QStringLiteral("T_SNAME"), reports::kFactoryName);
    QString dept, part, team;
    sbOrgParameters(dept, part, team);
    const QString kind = optKNTQ08B_3[0]->Value() ? QStringLiteral("1") : optKNTQ08B_3[3]->Value() ? QStringLiteral("3") : QString();
    // The class goes out as its option index plus one: "전체" is "1", "정상" is "2". The start value
    // "5" is the last option, "악성", which the loop therefore does not test.
    QString cls = QStringLiteral("5");
    for (int i = 0; i < 4; ++i)
        if (optSORT_GUBN2[i]->Value()) cls = QString::number(i + 1);
    const QString progress = OPT2->Value() ? QStringLiteral("1") : OPT3->Value() ? QStringLiteral("2") : QStringLiteral("3");
    // These parameters are set by number, so the order of the calls is free between positions; for
    // one position the later call is meant to count. The "0" in position 12 is provisional and is
    // replaced below.
    r.parameterAt(1, DATNOWDate->Text().trimmed())
        .parameterAt(2, fnWorkKind(true))
        .parameterAt(3, code)
        .parameterAt(4, TXTPO_NO->Text().trimmed())
        .parameterAt(5, progress)
        .parameterAt(6, byGroup ? QStringLiteral("2") : QStringLiteral("1"))
        .parameterAt(7, TXTBUY_CODE->Text().trimmed())
        .parameterAt(8, TXTDIV_CODE->Text().trimmed())
        .parameterAt(9, cboTG_CODE->Text().trimmed())
        .parameterAt(10, kind)
        .parameterAt(11, ChkVAT->Value() == 1 ? QStringLiteral("1") : QString())
        .parameterAt(13, cls)
        .parameterAt(14, dept)
        .parameterAt(15, part)
        .parameterAt(16, team)
        .parameterAt(12, QStringLiteral("0"));
    // the positions the grouping does not use end on "all"
    const auto unused = [&r](int position) { r.parameterAt(position, QStringLiteral("0")).parameterAt(position, QString()); };
    // The tests accumulate: grouping 2 keeps the headquarters but drops division, team and style,
    // grouping 5 drops nothing, and grouping 0 drops even the customer. A code left in a box thus
    // cannot narrow a report that is not grouped by it.
    if (g <= 1) unused(14);
    if (g <= 2) unused(15);
    if (g <= 3) unused(16);
    if (g <= 4) unused(4);
    if (g == 0) {
        unused(3);
        // Grouping 0 has level 1, so position 12 carries the level of the report id in both
        // branches.
        r.parameterAt(12, QStringLiteral("1"));
    } else {
        r.parameterAt(12, QString::number(level));
    }
    return r;
}

void KNTQ0976::sbShow(const std::optional<ReportRequest>& request)
{
    // An empty request means that a check refused it, so nothing more is done here.
    if (request) fnReport_Preview(*request, 150);
}
