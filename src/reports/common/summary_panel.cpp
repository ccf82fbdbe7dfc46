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
                                      "FROM MK_TEXTILE_GROUP\r\nORDER BY SORT_SEQ";
const char* const kFactoryListSql = "SELECT '' AS FT_CODE, '' AS FT_NAME\r\nUNION\r\n"
                                    "SELECT FT_code AS FT_CODE, RTRIM(FT_name) AS FT_NAME\r\nFROM mk_FACTORY\r\n"
                                    "WHERE INSIDE_BIT = 'Y'\r\nORDER BY FT_CODE";

FinderLook fnLook(const char* title, const char* nameHeader = "", bool tab = false)
{
    return {QString::fromUtf8(title), QString::fromUtf8(nameHeader), 0, QStringLiteral("E"), QStringLiteral("N"), tab};
}

} // namespace

const ReportCheckLook SummaryPanel::kChecks{};

SummaryPanel::SummaryPanel(const QString& name, const QString& caption) : ConditionPanel(name, caption, {BTN_INSERT, BTN_EXIT}) {}

void SummaryPanel::sbSummaryBands(QVBoxLayout* bands)
{
    // the top row with the period's end after the date, then the option band with the level list
    const OptionBand band = fnPeriodConditionBands(bands, true);
    SSPanel2 = band.band;
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    band.scope->setVisible(false);
    Lbl_Term->setVisible(false);
    DATNOWDate2->setVisible(false);
    CBOGUBUN_LIST = fnPanelCombo(SSPanel2, "CBOGUBUN_LIST", true, 90);
    band.layout->insertWidget(1, CBOGUBUN_LIST);
    SSPanel2->setMinimumHeight(band.layout->totalMinimumSize().height());
    // the period's end shows only under "기간별"
    for (OptionButton* o : {Opt_DAY, Opt_MON, Opt_Term})
        o->Click = [this] {
            const bool term = Opt_Term->Value();
            Lbl_Term->setVisible(term);
            DATNOWDate2->setVisible(term);
        };

    // SSPanel10: three rows of three labelled boxes, each code twin never shown
    LabelledBoxes org(xPanel1, "SSPanel10", 3);
    SSPanel10 = org.band;
    org.combos("영업팀", "cboTEAM_NAME", "cboTEAM_CODE", cboTEAM_NAME, cboTEAM_CODE);
    org.texts("바이어", "TXTBUY_NAME", "TXTBUY_CODE", TXTBUY_NAME, TXTBUY_CODE);
    org.texts("DIVISION", "TXTDIV_NAME", "TXTDIV_CODE", TXTDIV_NAME, TXTDIV_CODE);
    org.combos("사업본부", "cboDEPT01_NAME", cboDEPT01_NAME);
    org.combos("사업부", "cboPART01_NAME", cboPART01_NAME);
    org.combos("업체팀", "cboCUST01_NAME", cboCUST01_NAME);
    org.combos("품목구분", "CBOTG_NAME", "CBOTG_CODE", CBOTG_NAME, CBOTG_CODE);
    org.combos("선염구분", "CBOYNAME", "CBOYCODE", CBOYNAME, CBOYCODE);
    org.combos("생산과", "CBOTEAM_NAME1", "CBOTEAM_CODE1", CBOTEAM_NAME1, CBOTEAM_CODE1);
    for (cText* b : {TXTBUY_NAME, TXTDIV_NAME}) b->setIsdicbtn(true);
    org.addTo(bands);

    // a code list follows its name list by index; the item class's code list leads its name too
    for (auto [n, c] : {std::pair{cboTEAM_NAME, cboTEAM_CODE}, std::pair{CBOTG_NAME, CBOTG_CODE}, std::pair{CBOYNAME, CBOYCODE},
                        std::pair{CBOTEAM_NAME1, CBOTEAM_CODE1}})
        n->Click = [n, c] {
            if (c->ListIndex() != n->ListIndex()) c->setListIndex(n->ListIndex());
        };
    CBOTG_CODE->Click = [this] {
        if (CBOTG_NAME->ListIndex() != CBOTG_CODE->ListIndex()) CBOTG_NAME->setListIndex(CBOTG_CODE->ListIndex());
    };
    CBOGUBUN_LIST->Click = [this] { fnTrapped([&] { sbGroupingLevel_Click(); }); };
    sbSummaryLookups_Init();
}

SSPanel* SummaryPanel::fnSeparatorLine(QWidget* parent, const char* name)
{
    auto* l = new SSPanel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFixedHeight(controls::twipsToPixels(30));
    return l;
}

void SummaryPanel::sbSummaryReportArea(QVBoxLayout* bands)
{
    // the report area takes the height the bands leave
    bands->addWidget(SSPanel1, 1);

    // Tab: the top row, the option band, the organisation band, then the report area as built
    QList<QWidget*> tab = {DATNOWDate,   DATNOWDate2,    txtCust_NAME,   TXTSTYLE_NO,    Check1,      CHK_UNION,   Opt_DAY,
                           Opt_MON,      Opt_Term,       CBOGUBUN_LIST,  OPTR,           OPTS,        OPTA,        OPT2,
                           OPT3,         OPT1,           cboTEAM_NAME,   TXTBUY_NAME,    TXTDIV_NAME, cboDEPT01_NAME, cboPART01_NAME,
                           cboCUST01_NAME, CBOTG_NAME,   CBOYNAME,       CBOTEAM_NAME1};
    for (QWidget* c : SSPanel1->findChildren<QWidget*>())
        if ((qobject_cast<OptionButton*>(c) || qobject_cast<CheckBox*>(c) || qobject_cast<btnButton*>(c)) && !tab.contains(c)) tab << c;
    for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);
}

void SummaryPanel::sbSummaryLookups_Init()
{
    using Rule = PanelLookup::KeyRule;
    mCustomer = fnReportCustomerLookup(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    mCustomer.pair.codeWidth = 9;
    mCustomer.pair.nameWidth = 27;
    mCustomer.find = mCustomer.fallback = fnLook("거래처 찾기 ");
    sbCustomerReadsOrgLists(mCustomer, [this] { return fnOrgLists(); }, mCustBlank);

    mBuyer = fnReportBuyerLookup(*TXTBUY_CODE, *TXTBUY_NAME, *TXTDIV_CODE, *TXTDIV_NAME);
    mBuyer.pair.nameWidth = 27;
    mBuyer.find = fnLook("바이어 찾기", "바이어명");
    mBuyer.fallback = fnLook("바이어 찾기 ");
    mBuyer.keys = Rule::EveryKey;

    mDivision = fnReportDivisionLookup(*TXTDIV_CODE, *TXTDIV_NAME, *TXTBUY_CODE);
    mDivision.pair.nameWidth = 27;
    mDivision.find = mDivision.fallback = fnLook("바이어 팀 찾기");

    for (PanelLookup* l : {&mCustomer, &mBuyer, &mDivision}) {
        l->keepsChoice = true;
        sbWirePanelLookup(*l);
    }
    sbNoteBlankName(*txtCust_NAME, mCustBlank);
    // the buyer's code box: F9 the finder with a Tab after a choice, Enter the code looked up
    sbWirePanelCodeBox(mBuyer, fnLook("바이어 찾기 ", "", true));

    // the style: the representative mode and "전체" read at each look-up; Enter's finder matches anywhere
    sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { sbReportStyle_Find(fnStyleBoxes(), false); }, [this] { sbReportStyle_Enter(fnStyleBoxes()); });

    cboDEPT01_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().deptClicked(); }); };
    cboPART01_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().partClicked(); }); };
}

OrgLists SummaryPanel::fnOrgLists() { return {*mDbMain, *TxtCust_CODE, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME}; }

StyleBoxes SummaryPanel::fnStyleBoxes()
{
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, Check1->Value() == 1, true, 10, 30, 10, 30};
}

void SummaryPanel::Form_Load()
{
    mDbMain = NewSession();
    fnTrapped([&] {
        sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, fnSalesTeamListSql());
        sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, QString::fromLatin1(kItemClassListSql));
        sbCombo_FillPair(*CBOTEAM_CODE1, *CBOTEAM_NAME1, QString::fromLatin1(kFactoryListSql));
    });
    // the level list ends on "S/#세부", which runs its handler once
    fnTrapped([&] { sbCombo_FillGubun(*CBOGUBUN_LIST); });
    fnTrapped([&] {
        CBOYNAME->Clear();
        CBOYCODE->Clear();
        CBOYNAME->AddItem(QString());
        CBOYCODE->AddItem(QString());
        for (const auto& [code, name] : kYarnDyedKinds) {
            CBOYNAME->AddItem(QString::fromUtf8(name));
            CBOYCODE->AddItem(QString::fromUtf8(code));
        }
    });
    fnTrapped([&] { sbForm_Default(); });
}

void SummaryPanel::Data_Insert()
{
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

void SummaryPanel::sbForm_Default()
{
    const auto step = [](auto&& f) { fnTrapped(f); };
    step([&] {
        const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
        DATNOWDate->setText(today);
        DATNOWDate2->setText(today);
    });
    step([&] {
        for (OptionButton* o : {OPT1, OPTALL, OPTR}) o->setValue(true);
    });
    step([&] { Opt_DAY->setValue(true); });
    step([&] {
        Lbl_Term->setVisible(false);
        DATNOWDate2->setVisible(false);
    });
    step([&] {
        for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
        Check1->setValue(0);
    });
    step([&] {
        for (ComboBox* c : {cboTEAM_CODE, cboTEAM_NAME, CBOYCODE, CBOYNAME}) c->setListIndex(-1);
    });
    step([&] {
        for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME}) b->setText({});
    });
}

} // namespace reports
