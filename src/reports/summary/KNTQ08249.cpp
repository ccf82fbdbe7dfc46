/*
 * Builds the condition panel for the monthly subcontractor reports and turns what its boxes hold
 * into a report request. One table, kMembers, drives the button rows, the caption changes and the
 * request, so a report's texts and codes stand in one place. A month edit or the reset writes the
 * hidden period boxes, and a button click reads them in fnSubconMonthRequest, whose result goes to
 * fnReport_Preview. The constructor makes the controls before it wires them, and Form_Load then
 * opens the session, fills the list and applies the defaults.
 */
#include "reports/summary/KNTQ08249.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "app/company_info.h"
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

using reports::reading::trimmed;
using reports::tr8;

// The members of the family: the report ids by the list's entry, the captions and parameter 7 by
// the amount option (none: one caption and one kind).
struct SubconMember {
    // Pointers to members, not to controls: the table is built before any panel exists, and each
    // instance resolves them with this->*.
    btnButton* KNTQ08249::*button;
    // Null for a row without an amount choice; code that takes a row from the table tests this
    // before reading the options.
    OptionButton* (KNTQ08249::*amount)[2];
    CheckBox* KNTQ08249::*vat;
    // Also ends the object names of the button and the VAT box, so a change here renames those
    // controls along with the report id.
    const char* suffix; // after KNTQ08HB_3_SUB_CUST_ / _COM_
    const char *caption, *secondCaption;
    // secondKind and secondCaption are null exactly where amount is null, and are read only when
    // the second option can be chosen.
    const char *kind, *secondKind;
};
// The rows must stay in the order of the enum Member, which indexes them: kMembers[Settled] is
// entry 2, the "GJ" row with kind "5".
const SubconMember kMembers[] = {
    {&KNTQ08249::btnKNTQ08HB_3_SUB_ORD, &KNTQ08249::btnKNTQ08HB_3_SUB_ORD_Amt_Gu, &KNTQ08249::chkKNTQ08HB_3_SUB_ORD, "ORD",
     "외주처 월 오더 작지금 현황", "외주처 월 오더 작지량 현황", "1", "2"},
    {&KNTQ08249::btnKNTQ08HB_3_SUB_JIGUB, &KNTQ08249::btnKNTQ08HB_3_SUB_JIGUB_Amt_Gu, &KNTQ08249::chkKNTQ08HB_3_SUB_JIGUB, "JIGUB",
     "외주처 월 지급 청구금 현황", "외주처 월 지급 청구량 현황", "3", "4"},
    {&KNTQ08249::btnKNTQ08HB_3_SUB_GJ, nullptr, &KNTQ08249::chkKNTQ08HB_3_SUB_GJ, "GJ", "외주처 월 지급 결제금 현황", nullptr, "5", nullptr},
    {&KNTQ08249::btnKNTQ08HB_3_SUB_GJC, nullptr, &KNTQ08249::chkKNTQ08HB_3_SUB_GJC, "GJC", "외주처 월 지급 결제금 차이 현황", nullptr, "6",
     nullptr},
};

const QString kSubconFilter = QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y' ");

// Changes only the base colour in a copy of the box's palette, so its other colours survive the
// switch between white and grey.
void sbBack(cText& box, bool enabled)
{
    QPalette p = box.palette();
    p.setColor(QPalette::Base, enabled ? QColor(255, 255, 255) : QColor(224, 224, 224));
    box.setPalette(p);
}

} // namespace

KNTQ08249::KNTQ08249() : reports::ConditionPanel(QStringLiteral("KNTQ08249"), QStringLiteral("종합 현황 - 외주관리"), {BTN_INSERT, BTN_EXIT})
{
    setTitleFontSize(14);
    QVBoxLayout* bands = fnPanelFrame();
    // the condition row: month, customer, style with "전체" and "대표", the hidden period
    const reports::ConditionRow row = reports::fnConditionRow(xPanel1, bands);
    DATNOWDate = row.date, txtCust_NAME = row.custName, TxtCust_CODE = row.custCode, TXTSTYLE_NO = row.styleNo, TXTPO_NO = row.poNo;
    // Check1 and chkSTYLE_ALL point to the same box, so a change through one name shows through
    // the other.
    Check1 = chkSTYLE_ALL = row.all, CHK_UNION = row.representative;
    chkSTYLE_ALL->setObjectName(QStringLiteral("chkSTYLE_ALL"));
    DATNOWDate->setDateKind(QStringLiteral("m"));
    FROMDATE = reports::fnPanelText(xPanel1, "FROMDATE", false);
    TODATE = reports::fnPanelText(xPanel1, "TODATE", false);
    DATE_CNT = reports::fnPanelText(xPanel1, "DATE_CNT", false);

    // the report area: the options, the list and the subcontractor, the four buttons between two thin panels
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* column = new QVBoxLayout(SSPanel1);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    const reports::OptionBand band = reports::fnOptionBand(SSPanel1, column, true);
    band.band->setObjectName(QStringLiteral("SSPanel2"));
    Opt_DAY = band.day, Opt_MON = band.month, Opt_Term = band.term;
    OPTR = band.main, OPTS = band.sample, OPTA = band.allWork;
    OPT2 = band.open, OPT3 = band.closed, OPT1 = band.allProgress;
    OPTHAE = band.own, OPTSUB = band.sub, OPTALL = band.allScope;
    // The hidden scope options still hold their values, and their clicks still drive
    // sbScope_Apply.
    band.scope->setVisible(false);
    // the band's own stretch goes last again, after the panel's controls
    delete band.layout->takeAt(band.layout->count() - 1);
    QWidget* sales = reports::fnPanelGroup(new SSPanel(band.band), band.layout, "SSPanel8");
    Opt_Sales = reports::fnPanelOption(sales, QStringLiteral("Opt_Sales"), "매출");
    Opt_Buy = reports::fnPanelOption(sales, QStringLiteral("Opt_Buy"), "매입");
    CBOGUBUN_LIST = reports::fnPanelCombo(band.band, "CBOGUBUN_LIST", true, 90);
    band.layout->addWidget(CBOGUBUN_LIST);
    lTitle_Sub = reports::fnPanelLabel(band.band, "외주처명");
    lTitle_Sub->setObjectName(QStringLiteral("lTitle_Sub"));
    band.layout->addWidget(lTitle_Sub);
    TXTSUB_NAME = reports::fnPanelText(band.band, "TXTSUB_NAME", true, 180);
    TXTSUB_NAME->setIsdicbtn(true);
    TXTSUB_CODE = reports::fnPanelText(band.band, "TXTSUB_CODE", false);
    band.layout->addWidget(TXTSUB_NAME);
    band.layout->addStretch(1);
    // Measured only after the last control has been added; earlier, the layout would not yet count
    // the list and the subcontractor box.
    band.band->setMinimumHeight(band.layout->totalMinimumSize().height());
    // Disabling does not clear an option: OPTR is switched on below and still makes
    // fnWorkKindParam give "1".
    for (OptionButton* o : {Opt_DAY, Opt_Term, OPTR, OPTS, OPTA, OPTHAE, OPTALL, Opt_Sales, Opt_Buy}) o->setEnabled(false);
    Opt_MON->setEnabled(true);

    const auto thin = [&](const char* name) {
        auto* l = new SSPanel(SSPanel1);
        l->setObjectName(QLatin1String(name));
        l->setFixedHeight(controls::twipsToPixels(45));
        column->addWidget(l);
        return l;
    };
    SSPanel7 = thin("SSPanel7");
    for (const SubconMember& m : kMembers) {
        // A reference to the class's own pointer, so the button made for this row is stored in the
        // member that the click wiring further down reads.
        btnButton*& b = this->*m.button;
        QHBoxLayout* r = reports::fnPanelButtonRow(SSPanel1, column, b, QByteArray("btnKNTQ08HB_3_SUB_").append(m.suffix).constData(), m.caption);
        if (m.amount) {
            const QByteArray name = QByteArray("btnKNTQ08HB_3_SUB_").append(m.suffix).append("_Amt_Gu");
            OptionButton** options = this->*m.amount;
            // Any row with amount options that is not the order row gets the billed labels and the
            // member Billed; a third such row would need its own case here.
            const bool order = m.button == &KNTQ08249::btnKNTQ08HB_3_SUB_ORD;
            reports::sbPanelOptions(reports::fnPanelRowGroup(SSPanel1, r, name.constData()), options, name.constData(),
                                    order ? std::initializer_list<const char*>{"작지금", "작지량"} : std::initializer_list<const char*>{"청구금", "청구량"});
            // The first option matches the caption the row was just built with, so no caption
            // update is needed before Click is attached.
            options[0]->setValue(true);
            const Member member = order ? Order : Billed;
            for (OptionButton* o : {options[0], options[1]}) o->Click = [this, member] { sbAmountCaption(member); };
        }
        CheckBox*& vat = this->*m.vat;
        vat = reports::fnPanelCheck(SSPanel1, QByteArray("chkKNTQ08HB_3_SUB_").append(m.suffix).constData(), "부가세 포함");
        r->addWidget(vat);
        r->addStretch(1);
    }
    SSPanel9 = thin("SSPanel9");
    column->addStretch(1);
    bands->addWidget(SSPanel1, 1);

    // Tab: the condition row, then the report area as built
    QList<QWidget*> tab = {DATNOWDate, txtCust_NAME, TXTSTYLE_NO, chkSTYLE_ALL, CHK_UNION};
    // Takes the controls in the panel's child order. The list and the name box are matched by
    // pointer, which keeps other text boxes, such as TXTSUB_CODE, out of the chain.
    for (QWidget* c : SSPanel1->findChildren<QWidget*>())
        if (qobject_cast<OptionButton*>(c) || qobject_cast<CheckBox*>(c) || qobject_cast<btnButton*>(c) || c == CBOGUBUN_LIST || c == TXTSUB_NAME)
            tab << c;
    for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

    // the design state
    for (OptionButton* o : {Opt_MON, OPT1, OPTR, OPTSUB, Opt_Sales}) o->setValue(true);
    resize(1000, 560);

    // the reset writes the period itself and leaves the day count
    DATNOWDate->DateChanged = [this] {
        if (Opt_MON->Value() && !mDefaulting) sbMonthPeriod_Set();
    };
    for (OptionButton* o : {OPTHAE, OPTSUB, OPTALL}) o->Click = [this] { fnTrapped([&] { sbScope_Apply(); }); };

    // the look-ups: the customer (a changed one empties the style), the style, the subcontractor
    using reports::FinderLook;
    mCustomer = reports::fnReportCustomerLookup(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    mCustomer.pair.codeWidth = 9;
    mCustomer.pair.nameWidth = 27;
    mCustomer.find = mCustomer.fallback = FinderLook{QStringLiteral("거래처 찾기 ")};
    mSubcon = reports::fnPanelLookup(*TXTSUB_CODE, *TXTSUB_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                                     QStringLiteral("외주처코드"), QStringLiteral("외주처명"), 9, [] { return kSubconFilter; });
    mSubcon.pair.nameWidth = 27;
    mSubcon.find = mSubcon.fallback = FinderLook{QStringLiteral("외주처 찾기 ")};
    mSubcon.keepsChoice = true;
    for (reports::PanelLookup* l : {&mCustomer, &mSubcon}) reports::sbWirePanelLookup(*l);
    reports::sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { reports::sbReportStyle_Find(fnStyleBoxes(), false); }, [this] { reports::sbReportStyle_Enter(fnStyleBoxes()); });

    // The member is captured by value, so each button keeps its own after the loop ends; a refused
    // request is nullopt and opens no preview.
    for (Member m : {Order, Billed, Settled, Difference})
        (this->*kMembers[m].button)->Click = [this, m] {
            if (const auto req = fnSubconMonthRequest(m)) fnReport_Preview(*req, 0);
        };
}

// The steps are trapped one by one, so a failed company load still leaves the list filled and the
// defaults set. The session comes first and stands outside the traps.
void KNTQ08249::Form_Load()
{
    mDbMain = NewSession();
    fnTrapped([&] { sbCompanyInfo_Load(); });
    fnTrapped([&] {
        // Emptied first so that a second load does not double the entries. Their order counts:
        // fnSubconMonthRequest takes index 1 as one subcontractor.
        CBOGUBUN_LIST->Clear();
        CBOGUBUN_LIST->AddItem(QStringLiteral("거래처"));
        CBOGUBUN_LIST->AddItem(QStringLiteral("업체"));
        CBOGUBUN_LIST->setListIndex(0);
    });
    fnTrapped([&] { sbForm_Default(); });
}

void KNTQ08249::Data_Insert()
{
    // The reset does not write the customer, the style or the list's entry, so these stay as the
    // user left them.
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

void KNTQ08249::sbForm_Default()
{
    // each step by itself: a failed one shows its box and the next runs
    const QDate today = platform::Clock::today();
    // Setting the month can raise DateChanged, and the flag keeps sbMonthPeriod_Set out meanwhile.
    // It is cleared outside the trapped step, so a failure there does not leave later month edits
    // ignored.
    mDefaulting = true;
    fnTrapped([&] { DATNOWDate->setText(today.toString(QStringLiteral("yyyy/MM"))); });
    mDefaulting = false;
    fnTrapped([&] { FROMDATE->setText(today.toString(QStringLiteral("yyyy/MM")) + QStringLiteral("/01")); });
    // The reset ends the period today, a month edit at the month's end: on the 10th of a 30-day
    // month the reports get the 10th after a reset and the 30th after an edit.
    fnTrapped([&] { TODATE->setText(today.toString(QStringLiteral("yyyy/MM/dd"))); });
    fnTrapped([&] { OPT1->setValue(true); });
    // The order matters: a click on OPTHAE that reaches sbScope_Apply empties and disables the
    // subcontractor boxes, and OPTSUB after it enables them again, now blank.
    fnTrapped([&] { reports::sbChooseAgain(*OPTHAE); });
    fnTrapped([&] { reports::sbChooseAgain(*OPTSUB); });
    fnTrapped([&] { OPTR->setValue(true); });
    fnTrapped([&] { Opt_MON->setValue(true); });
    fnTrapped([&] { Opt_Sales->setValue(true); });
}

void KNTQ08249::sbMonthPeriod_Set()
{
    const QString m = trimmed(DATNOWDate);
    // The box holds year and month only, so a day is added to make a date that can be checked; an
    // empty or partial month gives an invalid one.
    const QDate first = QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    FROMDATE->setText(m + QStringLiteral("/01"));
    if (!first.isValid()) {
        platform::Dialogs::current().msgBox(tr8("조회 일자 입력이 잘못되었습니다.     "), platform::MB_OK | platform::MB_EXCLAMATION, tr8("조회일자 오류"));
        return;
    }
    // One month on and one day back finds the end for any month length. In a leap year February
    // gives 1 March, then the 29th; daysTo is 28, and the 1 added below counts the first day too,
    // making 29.
    const QDate last = first.addMonths(1).addDays(-1);
    TODATE->setText(last.toString(QStringLiteral("yyyy/MM/dd")));
    DATE_CNT->setText(QString::number(first.daysTo(last) + 1));
}

void KNTQ08249::sbScope_Apply()
{
    // Tests the two scopes that rule out a single subcontractor, so the box is also enabled when
    // no scope is chosen.
    const bool enabled = !OPTALL->Value() && !OPTHAE->Value();
    TXTSUB_NAME->setEnabled(enabled);
    if (!enabled) {
        // Name and code are emptied together, so no code stays behind a blank name.
        TXTSUB_NAME->setText({});
        TXTSUB_CODE->setText({});
    }
    lTitle_Sub->setEnabled(enabled);
    sbBack(*TXTSUB_NAME, enabled);
}

QString KNTQ08249::fnStyleFindWhere() const { return reports::fnReportStyleFilter(fnStyleBoxes()); }

// Made anew at each call because the two check boxes go in as plain booleans; a kept copy would
// miss later ticks. The values go by position, so their order must match StyleBoxes.
reports::StyleBoxes KNTQ08249::fnStyleBoxes() const
{
    // Enter's finder matches the beginning and keeps to the open styles whatever "전체" says
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, chkSTYLE_ALL->Value() == 1, false, 10, 30, 10, 30, true};
}

// Only for Order and Billed: the other rows have a null amount, which is dereferenced here without
// a test.
void KNTQ08249::sbAmountCaption(Member member)
{
    const SubconMember& m = kMembers[member];
    (this->*m.button)->setCaption(tr8((this->*m.amount)[0]->Value() ? m.caption : m.secondCaption));
}

QString KNTQ08249::fnWorkKindParam() const
{
    // An empty string stands for neither option chosen, which is also the result for OPTA.
    return OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QString();
}

QString KNTQ08249::fnProgressParam() const
{
    // OPT1, the default, gives the empty string.
    return OPT2->Value() ? QStringLiteral("1") : OPT3->Value() ? QStringLiteral("2") : QString();
}

std::optional<ReportRequest> KNTQ08249::fnSubconMonthRequest(Member member)
{
    const SubconMember& m = kMembers[member];
    auto& dialogs = platform::Dialogs::current();
    const QString month = trimmed(DATNOWDate);
    if (month.isEmpty()) {
        dialogs.msgBox(tr8("조회일자를 입력하십시오."), platform::MB_OK, tr8("조회일자 누락"));
        return std::nullopt;
    }
    // Cuts the text by position and skips the separator at index 4, so "2024/03" prints as "기준월 :
    // 2024년 03월".
    const QString today = tr8("기준월 : ") + month.mid(0, 4) + tr8("년 ") + month.mid(5, 2) + tr8("월");
    // With any other index, no selection included, the request covers all subcontractors and the
    // subcontractor boxes are not read.
    const bool oneSubcon = CBOGUBUN_LIST->ListIndex() == 1;
    QString title = tr8("외주처"), subcon;
    if (oneSubcon) {
        // Both are needed: the name becomes the report's title and the code its parameter. Blanks
        // alone count as empty.
        if (trimmed(TXTSUB_CODE).isEmpty() || trimmed(TXTSUB_NAME).isEmpty()) {
            dialogs.msgBox(tr8("외주처를 선택하십시오.     "), platform::MB_OK | platform::MB_EXCLAMATION, tr8("외주처 누락"));
            TXTSUB_NAME->setFocus();
            return std::nullopt;
        }
        title = trimmed(TXTSUB_NAME);
        subcon = trimmed(TXTSUB_CODE);
    }
    // The null test comes first, so rows without options stop there and keep their first kind.
    const bool second = m.amount && !(this->*m.amount)[0]->Value();
    // For example, one subcontractor with the billed button gives "KNTQ08HB_3_SUB_COM_JIGUB". The
    // VAT choice goes in as a formula below and changes neither the id nor the parameters.
    ReportRequest r{QStringLiteral("KNTQ08HB_3_SUB_") + (oneSubcon ? QStringLiteral("COM_") : QStringLiteral("CUST_")) + QLatin1String(m.suffix)};
    r.formula(QStringLiteral("TODAY"), today)
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), trimmed(txtCust_NAME))
        .formula(QStringLiteral("TT_NAME"), title)
        .formula(QStringLiteral("T_SAUP_NO"), gsSaupNo)
        .formula(QStringLiteral("T_SAUP_NAME"), gsSaupName)
        .formula(QStringLiteral("T_SNAME"), tr8("공장명 : ") + gsSName)
        .formula(QStringLiteral("T_TEL_NO"), gsTelNo)
        .formula(QStringLiteral("T_FAX_NO"), gsFaxNo)
        .formula(QStringLiteral("T_MAIL"), gsMail)
        .formula(QStringLiteral("T_VAT_CHK"), (this->*m.vat)->Value() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    // Parameters go by order of call, so an empty value must still be added to hold its place.
    // After a reset, with no customer or style, list entry 0 and the billed quantity, they are the
    // end date, "1", four empty strings and "4".
    r.parameter(trimmed(TODATE))
        .parameter(fnWorkKindParam())
        .parameter(trimmed(TxtCust_CODE))
        .parameter(trimmed(TXTPO_NO))
        .parameter(subcon)
        .parameter(fnProgressParam())
        .parameter(QLatin1String(second ? m.secondKind : m.kind));
    return r;
}
