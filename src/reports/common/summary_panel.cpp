/*
 * Builds, wires and fills the conditions shared by the summary report panels, and the column their
 * report buttons stand in. Construction goes from sbSummaryBands and fnReportColumn, through the
 * rows with their options and checks, to sbSummaryReportArea, which needs both panels finished.
 * Form_Load then opens the session, fills the lists and sets the defaults. The form given to the
 * constructor settles which boxes exist, and the later steps branch on it in the same way. Code
 * lists and name lists are twins that must stay on the same index, since the code is read at the
 * place of the name.
 */
#include "reports/common/summary_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "platform/clock.h"
#include "reports/common/panel_lists.h"

namespace reports {

namespace {

// the production departments of the mill itself, an empty entry first
// the item classes in their order, code and name trimmed on both sides, an empty entry first
const char* const kItemClassListSql = "SELECT '' AS TG_CODE, '' AS TG_NAME, 0 AS SORT_SEQ\r\nUNION\r\n"
                                      "SELECT LTRIM(RTRIM(TG_CODE)) AS TG_CODE, LTRIM(RTRIM(TG_NAME)) AS TG_NAME, SORT_SEQ\r\n"
                                      "FROM MK_TEXTILE_GROUP\r\nORDER BY SORT_SEQ, TG_CODE";
// The blank code sorts ahead of the others under ORDER BY, which keeps the empty entry at index 0.
const char* const kFactoryListSql = "SELECT '' AS FT_CODE, '' AS FT_NAME\r\nUNION\r\n"
                                    "SELECT FT_code AS FT_CODE, RTRIM(FT_name) AS FT_NAME\r\nFROM mk_FACTORY\r\n"
                                    "WHERE INSIDE_BIT = 'Y'\r\nORDER BY FT_CODE";

// the invoices panel's: warehouses in use, every production section, inspection rooms in use and
// the production departments, each with the entry that sets no condition first
const char* const kWarehouseListSql = "SELECT '' AS CG_CODE, '' AS CG_NAME\r\nUNION\r\n"
                                      "SELECT RTRIM(CG_CODE) AS CG_CODE, RTRIM(CG_NAME) AS CG_NAME\r\nFROM MK_CHANGGO\r\n"
                                      "WHERE USE_YN = 'Y'\r\nORDER BY CG_NAME";
const char* const kSectionListSql = "SELECT '' AS FT_CODE, '' AS FT_NAME\r\nUNION\r\n"
                                    "SELECT RTRIM(FT_code) AS FT_CODE, RTRIM(FT_name) AS FT_NAME\r\nFROM mk_FACTORY\r\n"
                                    "ORDER BY FT_CODE";
const char* const kInspectionListSql = "SELECT '' AS IPT_CODE, '' AS IPT_NAME\r\nUNION\r\n"
                                       "SELECT RTRIM(IPT_code) AS IPT_CODE, RTRIM(IPT_name) AS IPT_NAME\r\n"
                                       "FROM mk_INSPECT WHERE USE_YN = 'Y'\r\nORDER BY  IPT_CODE";
// The first entry has a caption but a blank code, so choosing it yields no department. UNION drops
// equal rows, so a department shared by several rows of mk_FACTORY is listed once.
const char* const kProductionDeptListSql = "SELECT '' AS DEPT_CODE, '생산1,2부' AS DEPT_NAME\r\nUNION\r\n"
                                           "SELECT RTRIM(DEPT_CODE), RTRIM(DEPT_NAME)\r\nFROM mk_FACTORY\r\n"
                                           "ORDER BY DEPT_CODE";
const QString kShipToFilter = QStringLiteral(" OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y' \r\n");

FinderLook fnLook(const char* title, const char* nameHeader = "", bool tab = false)
{
    return {QString::fromUtf8(title), QString::fromUtf8(nameHeader), 0, QStringLiteral("E"), QStringLiteral("N"), tab};
}

} // namespace

const ReportCheckLook SummaryPanel::kChecks{};

// The toolbar leaves out the Query button ReportPanel gives by default. `form` must be right from
// the start: the boxes of the other form are not made by sbSummaryBands, and code for one form
// must not touch them.
SummaryPanel::SummaryPanel(const QString& name, const QString& caption, Form form)
    : ConditionPanel(name, caption, {BTN_INSERT, BTN_EXIT}), mForm(form)
{
}

void SummaryPanel::sbSummaryBands(QVBoxLayout* bands)
{
    // the top row with the period's end after the date, then the option band with the level list
    const OptionBand band = fnPeriodConditionBands(bands, true);
    // The shared routine builds this band as SSPanel7; here it is renamed, so a search by object
    // name has to use SSPanel2.
    SSPanel2 = band.band;
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    // Only hidden: the scope options still exist and still hold a value, which sbForm_Default
    // sets.
    band.scope->setVisible(false);
    Lbl_Term->setVisible(false);
    DATNOWDate2->setVisible(false);
    CBOGUBUN_LIST = fnPanelCombo(SSPanel2, "CBOGUBUN_LIST", true, 90);
    band.layout->insertWidget(1, CBOGUBUN_LIST);
    // Measured after the level list has joined the layout, so that its height counts too.
    SSPanel2->setMinimumHeight(band.layout->totalMinimumSize().height());
    // the period's end shows only under "기간별"
    for (OptionButton* o : {Opt_DAY, Opt_MON, Opt_Term})
        o->Click = [this] {
            // Reads "기간별" itself and not the button clicked, so one handler serves all three
            // options and gives the same answer whichever of them runs it.
            const bool term = Opt_Term->Value();
            Lbl_Term->setVisible(term);
            DATNOWDate2->setVisible(term);
        };

    // SSPanel10: three (four) rows of three labelled boxes, each code twin never shown
    LabelledBoxes org(xPanel1, "SSPanel10", 3);
    const bool invoices = mForm == Form::Invoices;
    SSPanel10 = org.band;
    org.combos("영업팀", "cboTEAM_NAME", "cboTEAM_CODE", cboTEAM_NAME, cboTEAM_CODE);
    org.texts("바이어", "TXTBUY_NAME", "TXTBUY_CODE", TXTBUY_NAME, TXTBUY_CODE);
    org.texts("DIVISION", "TXTDIV_NAME", "TXTDIV_CODE", TXTDIV_NAME, TXTDIV_CODE);
    org.combos("사업본부", "cboDEPT01_NAME", cboDEPT01_NAME);
    org.combos("사업부", "cboPART01_NAME", cboPART01_NAME);
    org.combos("업체팀", "cboCUST01_NAME", cboCUST01_NAME);
    org.combos("품목구분", "CBOTG_NAME", "CBOTG_CODE", CBOTG_NAME, CBOTG_CODE);
    // The name lists that have a code twin, collected for the index wiring below. The
    // headquarters, division and customer team lists have none and are left to OrgLists.
    QList<std::pair<ComboBox*, ComboBox*>> pairs = {{cboTEAM_NAME, cboTEAM_CODE}, {CBOTG_NAME, CBOTG_CODE}};
    if (invoices) {
        org.combos("창고명", "CBOCG_NAME", "CBOCG_CODE", CBOCG_NAME, CBOCG_CODE);
        org.combos("생산과", "CBOFT_NAME", "CBOFT_CODE", CBOFT_NAME, CBOFT_CODE);
        org.combos("검단실", "CBOIPT_NAME", "CBOIPT_CODE", CBOIPT_NAME, CBOIPT_CODE);
        org.combos("생산부", "cboDEPT_NAME", "cboDEPT_CODE", cboDEPT_NAME, cboDEPT_CODE);
        org.texts("출고처", "TXTCHULHA_NAME", "TXTCHULHA_COM", TXTCHULHA_NAME, TXTCHULHA_COM);
        TXTCHULHA_NAME->setIsdicbtn(true);
        pairs << std::pair{CBOCG_NAME, CBOCG_CODE} << std::pair{CBOFT_NAME, CBOFT_CODE} << std::pair{CBOIPT_NAME, CBOIPT_CODE}
              << std::pair{cboDEPT_NAME, cboDEPT_CODE};
    } else {
        org.combos("선염구분", "CBOYNAME", "CBOYCODE", CBOYNAME, CBOYCODE);
        org.combos("생산과", "CBOTEAM_NAME1", "CBOTEAM_CODE1", CBOTEAM_NAME1, CBOTEAM_CODE1);
        pairs << std::pair{CBOYNAME, CBOYCODE} << std::pair{CBOTEAM_NAME1, CBOTEAM_CODE1};
    }
    for (cText* b : {TXTBUY_NAME, TXTDIV_NAME}) b->setIsdicbtn(true);
    org.addTo(bands);

    // a code list follows its name list by index; the item class's (the invoices panel: also the
    // warehouse's and the section's) code list leads its name too
    for (auto [n, c] : pairs)
        n->Click = [n, c] {
            // The comparison ends the exchange where a pair leads both ways: once the indexes
            // agree neither handler sets anything, so they cannot call each other for ever.
            if (c->ListIndex() != n->ListIndex()) c->setListIndex(n->ListIndex());
        };
    // Outside these pairs a code list gets no handler here, so code that moves it must move its
    // name list as well.
    QList<std::pair<ComboBox*, ComboBox*>> leading = {{CBOTG_NAME, CBOTG_CODE}};
    if (invoices) leading << std::pair{CBOCG_NAME, CBOCG_CODE} << std::pair{CBOFT_NAME, CBOFT_CODE};
    for (auto [n, c] : leading)
        c->Click = [n, c] {
            if (n->ListIndex() != c->ListIndex()) n->setListIndex(c->ListIndex());
        };
    CBOGUBUN_LIST->Click = [this] { fnTrapped([&] { sbGroupingLevel_Click(); }); };
    // Comes last because the wiring dereferences the boxes made above.
    sbSummaryLookups_Init();
}

// The width is left to the layout the caller puts the line in; 30 twips are 2 pixels at 96 dpi.
SSPanel* SummaryPanel::fnSeparatorLine(QWidget* parent, const char* name)
{
    auto* l = new SSPanel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFixedHeight(controls::twipsToPixels(30));
    return l;
}

// Must run before fnReportRow, sbRowOptions, fnRowCheck and sbSummaryReportArea, which use
// SSPanel1 or the column. Call it once: a second call would point both members at a new panel and
// leave the earlier rows on the old one.
QVBoxLayout* SummaryPanel::fnReportColumn()
{
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    mReportColumn = new QVBoxLayout(SSPanel1);
    mReportColumn->setContentsMargins(4, 4, 4, 4);
    mReportColumn->setSpacing(2);
    return mReportColumn;
}

QHBoxLayout* SummaryPanel::fnReportRow(btnButton*& button, const char* name, const char* caption)
{
    return fnPanelButtonRow(SSPanel1, mReportColumn, button, name, caption);
}

// Each call makes a group widget of its own in the row, so the options of one row stay apart from
// those of another. `into` must have room for as many pointers as there are captions.
void SummaryPanel::sbRowOptions(QHBoxLayout* r, OptionButton** into, const char* name, std::initializer_list<const char*> captions,
                                std::initializer_list<int> order)
{
    sbPanelOptions(fnPanelRowGroup(SSPanel1, r, name), into, name, captions, order);
}

CheckBox* SummaryPanel::fnRowCheck(QHBoxLayout* r, const char* name, const char* caption)
{
    CheckBox* c = fnPanelCheck(SSPanel1, name, caption);
    r->addWidget(c);
    return c;
}

// Call it after the last row is built: the Tab order takes in only the controls that are on
// SSPanel1 at this moment.
void SummaryPanel::sbSummaryReportArea(QVBoxLayout* bands)
{
    // the report area takes the height the bands leave
    bands->addWidget(SSPanel1, 1);

    // Tab: the top row, the option band, the organisation band, then the report area as built
    QList<QWidget*> tab = {DATNOWDate,   DATNOWDate2,    txtCust_NAME,   TXTSTYLE_NO,    Check1,      CHK_UNION,   Opt_DAY,
                           Opt_MON,      Opt_Term,       CBOGUBUN_LIST,  OPTR,           OPTS,        OPTA,        OPT2,
                           OPT3,         OPT1,           cboTEAM_NAME,   TXTBUY_NAME,    TXTDIV_NAME, cboDEPT01_NAME, cboPART01_NAME,
                           cboCUST01_NAME, CBOTG_NAME};
    if (mForm == Form::Invoices) tab << CBOCG_NAME << CBOFT_NAME << CBOIPT_NAME << cboDEPT_NAME << TXTCHULHA_NAME;
    else tab << CBOYNAME << CBOTEAM_NAME1;
    // The search goes down into the row groups as well, so options are found inside their group
    // widgets. Only options, checks and buttons are taken; labels and the groups themselves stay
    // out of the chain.
    for (QWidget* c : SSPanel1->findChildren<QWidget*>())
        if ((qobject_cast<OptionButton*>(c) || qobject_cast<CheckBox*>(c) || qobject_cast<btnButton*>(c)) && !tab.contains(c)) tab << c;
    // Links neighbours from front to back: for A, B, C the calls are (A, B) and (B, C). The
    // period's end is linked even while hidden; Tab passes over it until "기간별" shows it, so the
    // chain need not be rebuilt.
    for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);
}

void SummaryPanel::sbSummaryLookups_Init()
{
    using Rule = PanelLookup::KeyRule;
    // These lookups take the code box before the name box. All of them are cText, so a swapped
    // pair would still compile.
    mCustomer = fnReportCustomerLookup(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    mCustomer.pair.codeWidth = 9;
    mCustomer.pair.nameWidth = 27;
    mCustomer.find = mCustomer.fallback = fnLook("거래처 찾기 ");
    // The lists are handed over as a function and built at each lookup, so the session need not be
    // open yet when the bands are made.
    sbCustomerReadsOrgLists(mCustomer, [this] { return fnOrgLists(); }, mCustBlank);

    mBuyer = fnReportBuyerLookup(*TXTBUY_CODE, *TXTBUY_NAME, *TXTDIV_CODE, *TXTDIV_NAME);
    mBuyer.pair.nameWidth = 27;
    mBuyer.find = fnLook("바이어 찾기", "바이어명");
    mBuyer.fallback = fnLook("바이어 찾기 ");
    mBuyer.keys = Rule::EveryKey;

    mDivision = fnReportDivisionLookup(*TXTDIV_CODE, *TXTDIV_NAME, *TXTBUY_CODE);
    mDivision.pair.nameWidth = 27;
    mDivision.find = mDivision.fallback = fnLook("바이어 팀 찾기");

    // Holds pointers, so the loop below changes the members and not copies. The ship-to joins only
    // on the invoices form, the one that has its boxes.
    QList<PanelLookup*> pairs = {&mCustomer, &mBuyer, &mDivision};
    if (mForm == Form::Invoices) {
        // the ship-to among the customers that take deliveries
        mShipTo = fnPanelLookup(*TXTCHULHA_COM, *TXTCHULHA_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                                QStringLiteral("출고처코드"), QStringLiteral("출고처명"), 9, [] { return kShipToFilter; });
        mShipTo.pair.nameWidth = 27;
        mShipTo.find = mShipTo.fallback = fnLook("출고처 찾기 ");
        pairs << &mShipTo;
    }
    for (PanelLookup* l : pairs) {
        l->keepsChoice = true;
        sbWirePanelLookup(*l);
    }
    // Keeps up mCustBlank, which the customer's rule above received by reference to tell an
    // emptied name from a changed customer.
    sbNoteBlankName(*txtCust_NAME, mCustBlank);
    // the buyer's code box: F9 the finder with a Tab after a choice, Enter the code looked up
    sbWirePanelCodeBox(mBuyer, fnLook("바이어 찾기 ", "", true));

    // the style: the representative mode and "전체" read at each look-up; Enter's finder matches anywhere
    sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { sbReportStyle_Find(fnStyleBoxes(), false); }, [this] { sbReportStyle_Enter(fnStyleBoxes()); });

    cboDEPT01_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().deptClicked(); }); };
    cboPART01_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().partClicked(); }); };
}

// Needs the session from Form_Load, as it dereferences mDbMain. The `team` of OrgLists is
// cboCUST01_NAME, the customer's own team list; cboTEAM_NAME is the sales team and does not depend
// on the customer. The result holds only references, so a temporary one works on the real boxes.
OrgLists SummaryPanel::fnOrgLists() { return {*mDbMain, *TxtCust_CODE, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME}; }

// The boxes go in by reference but the two checks by value, so the result is good for one lookup
// only and is made afresh each time. CHK_UNION gives `representative` and Check1 gives `all`;
// enterOpenOnly keeps its default, so Enter respects "전체" as the find button does.
StyleBoxes SummaryPanel::fnStyleBoxes()
{
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, Check1->Value() == 1, true, 10, 30, 10, 30};
}

void SummaryPanel::Form_Load()
{
    // Opened before any list is filled or set, because handlers that reach fnOrgLists dereference
    // it.
    mDbMain = NewSession();
    fnTrapped([&] {
        sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, fnSalesTeamListSql());
        sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, QString::fromLatin1(kItemClassListSql));
        if (mForm == Form::Invoices) {
            sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME, QString::fromUtf8(kWarehouseListSql));
            sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME, QString::fromUtf8(kSectionListSql));
            sbCombo_FillPair(*CBOIPT_CODE, *CBOIPT_NAME, QString::fromUtf8(kInspectionListSql));
            sbCombo_FillPair(*cboDEPT_CODE, *cboDEPT_NAME, QString::fromUtf8(kProductionDeptListSql));
        } else {
            // Here the section list holds the mill's own sections only, whereas the invoices form
            // lists every one.
            sbCombo_FillPair(*CBOTEAM_CODE1, *CBOTEAM_NAME1, QString::fromLatin1(kFactoryListSql));
        }
    });
    // the level list ends on "S/#세부", which runs its handler once; the invoices panel starts on "거래처"
    fnTrapped([&] {
        sbCombo_FillGubun(*CBOGUBUN_LIST);
        if (mForm == Form::Invoices) CBOGUBUN_LIST->setListIndex(0);
    });
    if (mForm == Form::Receipts) fnTrapped([&] {
        // Both lists are emptied and then filled in step, so an index means the same kind in each.
        // The blank entry takes index 0 and the first kind of the table lands on 1.
        CBOYNAME->Clear();
        CBOYCODE->Clear();
        CBOYNAME->AddItem(QString());
        CBOYCODE->AddItem(QString());
        for (const auto& [code, name] : kYarnDyedKinds) {
            CBOYNAME->AddItem(QString::fromUtf8(name));
            CBOYCODE->AddItem(QString::fromUtf8(code));
        }
    });
    // Runs after the fills, as it takes back the choice in lists that must already hold their
    // entries.
    fnTrapped([&] { sbForm_Default(); });
}

// Resets the conditions without reading the database lists again: they keep the entries Form_Load
// gave them.
void SummaryPanel::Data_Insert()
{
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

void SummaryPanel::sbForm_Default()
{
    // Each step is trapped by itself, so an error in one does not keep the following ones from
    // running.
    const auto step = [](auto&& f) { fnTrapped(f); };
    step([&] {
        // The clock is read once for both boxes, so the two dates agree even when midnight passes
        // in between.
        const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
        DATNOWDate->setText(today);
        DATNOWDate2->setText(today);
    });
    step([&] {
        // One option from each of three groups. OPTALL stands in the hidden scope group, where the
        // user cannot choose, so its value has to come from here.
        for (OptionButton* o : {OPT1, OPTALL, OPTR}) o->setValue(true);
    });
    step([&] { Opt_DAY->setValue(true); });
    // Hidden outright, so the result does not depend on Opt_DAY running its handler when it was
    // chosen already.
    step([&] {
        Lbl_Term->setVisible(false);
        DATNOWDate2->setVisible(false);
    });
    step([&] {
        for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
        Check1->setValue(0);
    });
    step([&] {
        // Both halves of the pair are set to -1, as the sales team's code list does not move its
        // name list.
        for (ComboBox* c : {cboTEAM_CODE, cboTEAM_NAME}) c->setListIndex(-1);
        if (mForm == Form::Invoices) for (ComboBox* c : {CBOTG_CODE, CBOTG_NAME, CBOCG_CODE, CBOCG_NAME}) c->setListIndex(-1);
        else for (ComboBox* c : {CBOYCODE, CBOYNAME}) c->setListIndex(-1);
    });
    step([&] {
        for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME}) b->setText({});
    });
}

} // namespace reports
