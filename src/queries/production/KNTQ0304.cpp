/*
 * Lists one day's production by machine line in the upper grid and by shift in the lower one, both
 * from the same set of conditions. The constructor makes and pairs the boxes, sbCombo_Init fills
 * the lists and sbForm_Default then chooses in them, so it needs them filled. A query first
 * settles edited names into codes, then fnConditions gathers the codes and two statements run one
 * after the other on the session. A double-click hands the line with the present conditions to the
 * detail screen.
 */
#include "queries/production/KNTQ0304.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"
#include "data/binding/fills.h"
#include "data/dates.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "queries/common/conditions.h"
#include "queries/production/daily_screens.h"
#include "gridtools/grid_heads.h"

namespace {

const gridtools::GridHead kColumnsQ0304[] = {
    {"호기코드", 0},   {"호기", 4.25},  {"거래처", 7.25}, {"STYLE NO", 13.75}, {"원단명 및 사종", 27.12},
    {"콤보명", 9.33},  {"침수", 8.08},  {"주/야", 4.5},   {"절수", 4.0},       {"R.P.M", 5.75},
    {"COUNT", 5.87},   {"목표량", 7.62}, {"생산량", 7.25}, {"미달량", 7.25},     {"불량", 7.12},
};
const gridtools::GridHead kShiftColumns[] = {
    {" ", 8}, {"가동대수", 8}, {"R.P.M", 8}, {"COUNT", 8}, {"총 COUNT", 8},
    {"목표량", 8}, {"절수", 8}, {"생산량", 8}, {"미달량", 8}, {"불량", 8},
};
// Fields and columns pair one to one from column 1, so a head added without its field, or the
// reverse, does not compile. The machine code has width 0 but keeps its column, because the
// double-click passes it on with the other cells.
static_assert(std::size(kColumnsQ0304) == queries::kDailyLineFields);
static_assert(std::size(kShiftColumns) == queries::kDailyShiftFields);


} // namespace

KNTQ0304::KNTQ0304() : QueryFrame(QStringLiteral("KNTQ0304"), QStringLiteral("일 과별 생산 조회"), queries::fnQueryFrameSettings("KNTQ0304"))
{
    QWidget* top = xPanel1;
    auto* scope = new QWidget(top);
    // Boxes this class does not declare, such as NOWDate and OPTALL, have to exist before the tab
    // chain and the layout use them.
    sbProductionSetBoxes(*this, {scope, 0, true, false});
    CBOTEAM_NAME = conditionCombo("CBOTEAM_NAME", true);
    chkAVG = new CheckBox(top);
    chkAVG->setObjectName(QStringLiteral("chkAVG"));
    chkAVG->setCaption(QStringLiteral("평균 표시"));
    chkAVG->setValue(1);
    TXTDIV_NAME = conditionText("TXTDIV_NAME");
    CBODN = conditionCombo("CBODN", true);
    // The code boxes are made apart from their names and stay out of the tab chain; the layout
    // puts them together in one cell of row 3.
    CBOTEAM_CODE = conditionCombo("CBOTEAM_CODE", false, true);
    TXTDIV_CODE = conditionText("TXTDIV_CODE", true);
    TXTDIV_NAME->setIsdicbtn(true);
    sbTabChain({NOWDate, txtCust_NAME, CBOTEAM_NAME, CBOsTEAM_NAME, OPTALL, OPTHAE, OPTSMP, chkAVG, CBOTG_NAME, TXTBUY_NAME,
                TXTDIV_NAME, CBODN, TXTSTYLE_NO, TXTTF_NAME, TXTTFS_NAME, TXTYARN_GUBUN});

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 6, 12, 6);
    auto* optionsAndCheck = new QWidget(top);
    auto* oc = new QHBoxLayout(optionsAndCheck);
    oc->setContentsMargins(0, 0, 0, 0);
    oc->addWidget(scope);
    oc->addWidget(chkAVG);
    controls::sbFormRow(form, 0, 0, QStringLiteral("생 산 일"), NOWDate);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("생 산 과"), CBOTEAM_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("영업팀"), CBOsTEAM_NAME);
    form->addWidget(optionsAndCheck, 0, 8, 1, 2);
    controls::sbFormRow(form, 1, 0, QStringLiteral("원단종류"), CBOTG_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("DIVISION"), TXTDIV_NAME);
    controls::sbFormRow(form, 1, 3, QStringLiteral("주야구분"), CBODN);
    controls::sbFormRow(form, 1, 4, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 2, 0, QStringLiteral("조직분류"), TXTTF_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("조직소분류"), TXTTFS_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("사종 분류"), TXTYARN_GUBUN);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, CBOTEAM_CODE, CBOsTEAM_CODE, CBOTG_CODE, TXTBUY_CODE,
                                                       TXTDIV_CODE, TXTPO_NO, TXTTF_CODE, TXTTFS_CODE})
        form->addWidget(w, 3, 0);

    gridtools::sbGridHeads(*SS, kColumnsQ0304);
    SS->setColHeaderRows(1);
    SS->setDisplayRowHeaders(false);
    // Row -1 addresses the whole column. The merge covers machine to needle count; the shift and
    // the figures stay apart, since equal amounts on neighbouring lines are separate values.
    for (int c = 2; c <= 7; ++c) {
        SS->Row = -1;
        SS->Col = c;
        SS->setColMerge(ss::MergeRestricted);
    }
    for (int c = 1; c <= queries::kDailyLineFields; ++c) {
        SS->Row = -1;
        SS->Col = c;
        // Tested from the right: column 9 ("절수") and later are figures, 7 and 8 are centred, and
        // what is left are texts.
        SS->setTypeHAlign(c >= 9 ? ss::HAlignRight : c == 7 || c == 8 ? ss::HAlignCenter : ss::HAlignLeft);
    }
    gridtools::sbGridHeads(*SS1, kShiftColumns);
    SS1->setColHeaderRows(1);
    SS1->setDisplayRowHeaders(false);
    for (int c = 1; c <= queries::kDailyShiftFields; ++c) {
        SS1->Row = -1;
        SS1->Col = c;
        SS1->setTypeHAlign(c == 1 ? ss::HAlignCenter : ss::HAlignRight);
    }
    SS->Click = [this](int, int row) {
        // A click on the header rows lets the header sort the grid; a row's click changes nothing.
        if (row == 0 || row == -999) SS->setUserColAction(ss::UserColActionSort);
    };
    // The grids only show: no cell takes an edit, so a double-click reaches the grid itself.
    SS->setOperationMode(ss::OpModeReadOnly);
    SS1->setOperationMode(ss::OpModeReadOnly);
    SS->DblClick = [this](int col, int row) { sbSS_DblClick(col, row); };

    // The lists: a choice moves the hidden code with it, and a text typed into an editable list
    // is the item it equals or no code at all.
    queries::sbComboPairFollows(CBOTEAM_NAME, CBOTEAM_CODE, true);
    // The sales team gets the pairing without the typed-text rule that the department and the
    // fabric group have.
    queries::sbComboPairFollows(CBOsTEAM_NAME, CBOsTEAM_CODE);
    queries::sbTypedListFollows(CBOTEAM_NAME, CBOTEAM_CODE);

    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE, true);
    // Collected once the boxes exist, and kept in a member because each query needs them again to
    // look up edited names.
    boxes = queries::fnNamedProductionBoxes(*this);
    boxState = queries::sbDailyBoxes(QStringLiteral("KNTQ0304"), boxes);
    queries::sbTypedListFollows(CBOTG_NAME, CBOTG_CODE);
}

// Code and name lists are filled as a pair from one statement, so an index means the same entry in
// both. The shift list has no code list: its text is the condition. Its items are appended, so a
// second run would list them twice.
void KNTQ0304::sbCombo_Init()
{
    sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME,
                     QStringLiteral(" SELECT ''AS FT_CODE, '전체' AS FT_NAME \r\n Union \r\nselect rtrim(FT_code), rtrim(FT_name) "
                                    "from mk_FACTORY  where inside_bit = 'Y'  ORDER BY FT_CODE"));
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '전체' AS TG_NAME, '' AS SORT_SEQ \r\n UNION \r\n"
                                    "select rtrim(TG_code), rtrim(TG_name), SORT_SEQ from MK_TEXTILE_GROUP order by SORT_SEQ, TG_CODE "));
    sbCombo_FillPair(*CBOsTEAM_CODE, *CBOsTEAM_NAME, queries::fnSalesTeamStatement());
    for (const char* item : {"전체", "주간", "야간"}) CBODN->AddItem(QString::fromUtf8(item));
}

void KNTQ0304::sbForm_Default()
{
    // The day comes from the platform clock, not straight from the system.
    NOWDate->setText(data::fnDateText(platform::Clock::today()));
    for (cText* b : {TxtCust_CODE, txtCust_NAME}) b->setText({});
    for (ComboBox* c : {CBOTEAM_CODE, CBOTEAM_NAME}) c->setListIndex(-1);
    OPTALL->setValue(true);
    for (ComboBox* c : {CBOsTEAM_CODE, CBOsTEAM_NAME}) c->setListIndex(-1);
    for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
    // Item 0 is "전체", so the shift condition starts with a real text, while the lists set to -1
    // start with nothing chosen.
    CBODN->setListIndex(0);
    for (cText* b : {TXTTF_CODE, TXTTFS_CODE, TXTYARN_GUBUN}) b->setText({});
    // Emptying a box here is not an edit by the user. With the marks cleared, the next query has
    // no reason to look these names up.
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME, TXTSTYLE_NO, TXTPO_NO,
                     TXTTF_CODE, TXTTF_NAME, TXTTFS_CODE, TXTTFS_NAME, TXTYARN_GUBUN})
        b->setModified(false);
}

queries::DailyLineConditions KNTQ0304::fnConditions() const
{
    queries::DailyLineConditions c;
    c.date = NOWDate->Text();
    c.customer = TxtCust_CODE->Text();
    c.department = CBOTEAM_CODE->Text();
    c.fabricGroup = CBOTG_CODE->Text();
    // The options become one number: 0 for OPTALL, 1 for OPTHAE and 2 for whatever else, so OPTSMP
    // itself is never asked.
    c.scope = OPTALL->Value() ? 0 : OPTHAE->Value() ? 1 : 2;
    c.po = TXTPO_NO->Text();
    c.team = CBOsTEAM_CODE->Text();
    c.buyer = TXTBUY_CODE->Text();
    c.division = TXTDIV_CODE->Text();
    c.shift = CBODN->Text();
    c.structure = TXTTF_CODE->Text();
    c.subStructure = TXTTFS_CODE->Text();
    c.yarnKind = TXTYARN_GUBUN->Text();
    return c;
}

void KNTQ0304::fnDataSSQuery()
{
    if (NOWDate->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("생산일을 입력하십시오."), platform::MB_OK, QStringLiteral("생산일 누락"));
        return;
    }
    // A name edited since its last lookup is looked up first, as leaving its box would.
    queries::sbResolveEditedNames(boxes);
    // Taken after the names are settled, because the conditions read the codes. Both statements
    // use this one list, so the two grids answer the same question.
    const QStringList values = queries::fnDailyLineValues(fnConditions());
    if (!fnOpenQuery(queries::fnDailyLineCallText(QStringLiteral("KNTQ0304_SCR"), values, false))) return;
    // Comes after the first statement has opened: if that fails, both grids keep what they showed.
    // From here on, each return has to switch the drawing on again.
    SS->setReDraw(false);
    // The lines are read out in full before the second statement is opened on the same session.
    const std::vector<QStringList> lines = queries::fnReadRows(*session(), queries::kDailyLineFields);
    queries::sbWriteDailyRows(*SS, queries::fnDailyLineRows(lines, chkAVG->Value() == 1), queries::kDailyLineFields, queries::DailyGrid::Lines);
    if (!fnOpenQuery(queries::fnDailyLineCallText(QStringLiteral("KNTQ0304_1"), values, true))) {
        // The lines show the day asked for: no shift of the day listed before stands beside them.
        SS1->setMaxRows(0);
        // Going through 0 drops the old rows with their contents; the 1 then leaves a single empty
        // row.
        SS1->setMaxRows(1);
        SS->setReDraw(true);
        return;
    }
    const std::vector<QStringList> shifts = queries::fnReadRows(*session(), queries::kDailyShiftFields);
    queries::sbWriteDailyRows(*SS1, queries::fnDailyShiftRows(shifts), queries::kDailyShiftFields, queries::DailyGrid::Shifts);
    SS->setReDraw(true);
}

// A row outside the grid leaves cells empty, and fnDetailHandOver decides from the row and its
// cells whether there is anything to open. The list counts from 0, so cells[0] is column 1, the
// machine code. Conditions and names are those in the boxes at the moment of the double-click.
void KNTQ0304::sbSS_DblClick(int, int row)
{
    QStringList cells;
    if (row >= 1 && row <= SS->MaxRows())
        for (int c = 1; c <= queries::kDailyLineFields; ++c) cells << SS->GetText(c, row);
    const queries::DailyLineNames names{txtCust_NAME->Text(), CBOTEAM_NAME->Text(), TXTTF_NAME->Text(), TXTTFS_NAME->Text()};
    const std::optional<queries::DetailHandOver> h = queries::fnDetailHandOver(fnConditions(), names, row, cells);
    if (!h) return;
    queries::sbDetailHandOver(*h);
}
