/*
 * Turns the condition boxes into one query with bound values, lists its rows in the navigator grid
 * and carries a double-clicked row on to the log screen. The constructor makes the boxes in pairs
 * where a shown name has a hidden code. A query runs through fnConditionsReady, fnStatement and
 * fnStatementValues, which each read the boxes afresh through fnConditions, and its rows end in
 * sbShowRecords. The flag salesShown is set on activation and read when the rows are written, so
 * the activation has to come before the query.
 */
#include "queries/production/KNTQ0107_4.h"

#include <tuple>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_model.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "db/db_session.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_info.h"
#include "gridtools/navigator/nav_screen.h"
#include "gridtools/progress_box.h"
#include "queries/common/conditions.h"
#include "queries/common/production_conditions.h"
#include "queries/production/log_names.h"

namespace {

using queries::NavColumn;
constexpr int SQ01074 = kNavKindStatic;
constexpr int EQ01074 = kNavKindEdit;
constexpr int N0 = kNavKindNumber;

// caption, width, kind, alignment (0 left, 1 right, 2 centre), merge, hidden, locked, wrap
constexpr NavColumn kColumnsQ01074[] = {
    {"NO", 4, SQ01074, 2, 0, false, true, false},
    {"원단분류", 9, SQ01074, 0, 2, false, true, true},
    {"조직분류", 9, SQ01074, 0, 2, false, true, true},
    {"조직소분류", 9, SQ01074, 0, 2, false, true, true},
    {"사종", 15, SQ01074, 0, 2, false, true, true},
    {"콤보명", 10, SQ01074, 0, 2, false, true, true},
    {"중량", 5, SQ01074, 2, 2, false, true, false},
    {"가공폭", 4, SQ01074, 2, 2, false, true, true},
    {"침수", 4, N0, 1, 2, false, true, true},
    {"루프장기준", 4, EQ01074, 1, 0, false, true, true},
    {"루프장F", 3, 131, 1, 0, false, true, true},
    {"루프장T", 3, 131, 1, 0, false, true, true},
    {"루프장D", 3, 131, 1, 0, false, true, true},
    {"루프장C", 3, 131, 1, 0, false, true, true},
    {"루프장B", 3, 131, 1, 0, false, true, true},
    {"루프장SP", 3, 131, 1, 0, false, true, true},
    {"텐션F", 3, 131, 1, 0, false, true, true},
    {"텐션T", 3, 131, 1, 0, false, true, true},
    {"텐션D", 3, 131, 1, 0, false, true, true},
    {"텐션C", 3, 131, 1, 0, false, true, true},
    {"텐션B", 3, 131, 1, 0, false, true, true},
    {"텐션SP", 3, 131, 1, 0, false, true, true},
    {"절중량", 4, 131, 1, 0, false, true, true},
    {"RPM", 4, 131, 1, 0, false, true, true},
    {"COUNT", 4, N0, 1, 0, false, true, true},
    {"거래처", 5, SQ01074, 2, 2, false, true, true},
    {"바이어", 8, SQ01074, 2, 2, false, true, true},
    {"스타일", 8, SQ01074, 2, 2, false, true, true},
    {"접수일", 6, SQ01074, 2, 0, false, true, true},
    {"단가", 3, 132, 1, 0, false, true, true},
};
// The extra entry is "NO", which stands at grid column 0, so an entry's place in the table is its
// column number: "사종" is 4 and "거래처" is 25. An entry put in before the sales columns moves
// kFirstSales, the graph columns and the numbers used in the grid handlers.
static_assert(std::size(kColumnsQ01074) == queries::kKnittingDataCells + 1);
constexpr int kFirstSales = 25;

// Lines 1 and 2 in the frame that centres; line 3 below it in the panel, always at the left.
constexpr int kPanelHeight = 1545;
constexpr int kFrameHeight = 810;
// 330 + 810 + 45 = 1185; a box 300 high then ends at 1485, still inside the panel's 1545.
constexpr int kRow3Top = 330 + kFrameHeight + 45;
constexpr int kCaptionLeft[] = {0, 3690, 7380, 11070};
constexpr int kBoxLeft[] = {1260, 4950, 8640, 12330};
// A box ends at 1260 + 2295 = 3555, which leaves 135 twips before the next caption at 3690. A
// wider box would run into that caption.
constexpr int kBoxWidth = 2295;
constexpr int kRowTop[] = {45, 450};

queries::NavQuerySettings knittingSettings()
{
    queries::NavQuerySettings s;
    s.panelHeight = kPanelHeight;
    s.frameHeight = kFrameHeight;
    s.columns = kColumnsQ01074;
    s.fillColumn = 5;
    // the structure names by the loop lengths T to B; first the loop length T per structure
    s.graphX1 = 2;
    // Graph columns are grid columns: 2 to 5 run from "조직분류" to "콤보명", 11 to 14 from "루프장T" to
    // "루프장B".
    s.graphX2 = 5;
    s.graphY1 = 11;
    s.graphY2 = 14;
    s.graphDefault = QStringLiteral("[1]2,11");
    // Find, the moves, save, delete and print do nothing here.
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_EXIT};
    // The frame checks this date itself; the period's first day is left to fnConditionsReady.
    s.dateBox = QStringLiteral("NOWDATE");
    s.notConditions = {QStringLiteral("FRMDate")};
    return s;
}

// What each row keeps for the drill-down, whether or not its sales cells are shown.
enum { kKeptCustomer, kKeptStyle };

} // namespace

KNTQ0107_4::KNTQ0107_4() : NavQueryFrame(QStringLiteral("KNTQ0107_4"), QStringLiteral("편직DATA 현황 조회"), knittingSettings())
{
    // Made in the tab order, line by line. The period's two dates show whole ("2026/12/01") only
    // wider than a column's box: they take the first two columns of line 1, the fabric group and
    // the needle count the other two.
    sbCaption("lTitle1", "조회기간", kCaptionLeft[0], kRowTop[0]);
    std::tie(FRMDate, NOWDATE) = fnPeriodBoxes("FRMDate", "NOWDATE", kBoxLeft[0], kRowTop[0], 1560, 60);
    sbCaption("lTitle2", "원단분류", kCaptionLeft[2], kRowTop[0]);
    CBOTG_NAME = fnCombo("CBOTG_NAME", kBoxLeft[2], kRowTop[0], kBoxWidth);
    sbCaption("lTitle3", "침  수", kCaptionLeft[3], kRowTop[0]);
    txtCHIM_CNT = new cFloat(fmeTOP_BACK);
    txtCHIM_CNT->setObjectName(QStringLiteral("txtCHIM_CNT"));
    txtCHIM_CNT->setMaskDecimalPlaces(0);
    txtCHIM_CNT->setMaxDigits(5);
    controls::setTwips(txtCHIM_CNT, kBoxLeft[3], kRowTop[0], 1000, 300);

    sbCaption("lTitle4", "거래처명", kCaptionLeft[0], kRowTop[1]);
    txtCust_NAME = fnText("txtCust_NAME", kBoxLeft[0], kRowTop[1], kBoxWidth, true);
    sbCaption("lTitle5", "바이어", kCaptionLeft[1], kRowTop[1]);
    TXTBUY_NAME = fnText("TXTBUY_NAME", kBoxLeft[1], kRowTop[1], kBoxWidth, true);
    sbCaption("lTitle6", "DIVISION", kCaptionLeft[2], kRowTop[1]);
    txtDIV_NAME = fnText("txtDIV_NAME", kBoxLeft[2], kRowTop[1], kBoxWidth, true);
    sbCaption("lTitle7", "STYLE NO", kCaptionLeft[3], kRowTop[1]);
    TXTSTYLE_NO = fnText("TXTSTYLE_NO", kBoxLeft[3], kRowTop[1], kBoxWidth, true);

    // Line 3: made in the frame like the others, then moved under it into the panel.
    const int row3 = int(fmeTOP_BACK->children().size());
    sbCaption("lTitle8", "조직분류", kCaptionLeft[0], 0);
    TXTTF_NAME = fnText("TXTTF_NAME", kBoxLeft[0], 0, kBoxWidth, true);
    sbCaption("lTitle9", "조직소분류", kCaptionLeft[1], 0);
    TXTTFS_NAME = fnText("TXTTFS_NAME", kBoxLeft[1], 0, kBoxWidth, true);
    sbCaption("lTitle10", "사종 분류", kCaptionLeft[2], 0);
    TXTYARN_GUBUN = fnText("TXTYARN_GUBUN", kBoxLeft[2], 0, kBoxWidth, true);
    sbCaption("lTitle11", "콤  보", kCaptionLeft[3], 0);
    TxtCombo = fnText("TxtCombo", kBoxLeft[3], 0, kBoxWidth, false);
    sbFrameTailToPanel(row3, kRow3Top);

    // The query reads these hidden partners, not the names shown; the style goes in through
    // TXTPO_NO. The yarn kind and the combination have no partner, so their text is itself the
    // condition.
    CBOTG_CODE = fnHiddenCombo("CBOTG_CODE");
    TxtCust_CODE = fnHidden("TxtCust_CODE");
    TXTBUY_CODE = fnHidden("TXTBUY_CODE");
    txtDIV_CODE = fnHidden("txtDIV_CODE");
    TXTPO_NO = fnHidden("TXTPO_NO");
    TXTTF_CODE = fnHidden("TXTTF_CODE");
    TXTTFS_CODE = fnHidden("TXTTFS_CODE");
    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE);
}

void KNTQ0107_4::Form_Load()
{
    // The handlers are set after the base load, so they replace whatever it may have put in the
    // same places.
    NavQueryFrame::Form_Load();
    SSNav.SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    SSNav.SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
    SSNav.SS->TextTipFetch = [this](fpSpread::TextTipArgs& tip) { SS_TextTipFetch(tip); };
}

void KNTQ0107_4::SS_TextTipFetch(fpSpread::TextTipArgs& tip)
{
    // the yarn kinds are long: always their whole text, wrapped, and soon
    if (tip.col != 4) return;
    tip.tipWidth = 3000;
    tip.showTip = true;
    SSNav.SS->setTextTipDelay(200);
}

// The first select gives a blank row for each group in the table, and UNION folds these equal rows
// into one. Its -1 sorts before a group without a sequence, which counts as 0; groups of equal
// sequence follow by code.
void KNTQ0107_4::sbForm_ListInit()
{
    // The union keeps one blank row first, the groups after it in their order.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, -1 AS SORT_SEQ FROM MK_TEXTILE_GROUP \r\n UNION \r\n"
                                    "SELECT LTRIM(RTRIM(TG_CODE)) AS TG_CODE, LTRIM(RTRIM(TG_NAME)) AS TG_NAME, ISNULL(SORT_SEQ, 0) "
                                    "AS SORT_SEQ FROM MK_TEXTILE_GROUP ORDER BY 3, 1"));
}

// Needs the boxes the constructor made. The yarn kind is added by hand, and the returned state is
// held in a member so that it lasts as long as the screen.
void KNTQ0107_4::sbLookup_Bind()
{
    queries::ProductionBoxes b = queries::fnNamedProductionBoxes(*this);
    b.yarnKind = TXTYARN_GUBUN;
    boxState_ = queries::sbProductionBoxes(queries::fnProductionBoxSettings(Name()), b);
}

void KNTQ0107_4::Form_Activate()
{
    // No other screen opens this one with conditions: its Tag is never read.
    if (!sbForm_Activate()) return;
    fnTrapped([&] { sbSS_TeamColumns(); });
}

// Without a session the flag and the columns stay as they were, which at first means salesShown is
// false. Otherwise columns 25 to 29 are shown or hidden together; ss.Col picks the column that
// setColHidden acts on. The cells are not touched here: sbShowRecords fills them by the flag at
// the next query.
void KNTQ0107_4::sbSS_TeamColumns()
{
    db::DbSession* db = session();
    if (!db) return;
    salesShown = queries::fnTeamSeesSales(queries::fnUserTeamCode(*db, gsUserCode));
    fpSpread& ss = *SSNav.SS;
    for (int c = kFirstSales; c <= queries::kKnittingDataCells; ++c) {
        ss.Col = c;
        ss.setColHidden(!salesShown);
    }
}

queries::KnittingDataConditions KNTQ0107_4::fnConditions() const
{
    queries::KnittingDataConditions c;
    c.from = FRMDate->Text();
    c.to = NOWDATE->Text();
    c.group = CBOTG_CODE->Text();
    c.structure = TXTTF_CODE->Text();
    c.subStructure = TXTTFS_CODE->Text();
    c.yarnKind = TXTYARN_GUBUN->Text();
    c.combination = TxtCombo->Text();
    c.customer = TxtCust_CODE->Text();
    c.po = TXTPO_NO->Text();
    c.buyer = TXTBUY_CODE->Text();
    c.division = txtDIV_CODE->Text();
    c.needles = txtCHIM_CNT->Text();
    return c;
}

// False stops the query, and the user has been told why by then. The test is on the optional, not
// on the number in it, so a missing condition numbered 0 still counts as missing.
bool KNTQ0107_4::fnConditionsReady()
{
    // The first day is checked as the last one was; then the period's classification.
    if (!fnSSNav_QueryStart(FRMDate->Text(), false)) return false;
    const std::optional<int> missing = queries::fnKnittingDataMissing(fnConditions());
    if (!missing) return true;
    fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, queries::fnKnittingDataMissingTitle(*missing),
                  queries::fnKnittingDataMissingText(*missing), 0, 1);
    return false;
}

QString KNTQ0107_4::fnStatement() const { return queries::fnKnittingDataStatement(fnConditions()).sql; }

// The text and its values are built by separate calls from the same boxes. They fit together as
// long as no box changes between the two calls.
std::vector<db::Value> KNTQ0107_4::fnStatementValues() const { return queries::fnKnittingDataStatement(fnConditions()).params; }

void KNTQ0107_4::sbShowRecords(const std::vector<QStringList>& records)
{
    fpSpread& ss = *SSNav.SS;
    ss.setMaxRows(int(records.size()));
    int row = 0;
    for (const QStringList& f : records) {
        ++row;
        const QStringList cells = queries::fnKnittingDataCells(f, salesShown);
        for (int c = 0; c < cells.size(); ++c) ss.SetText(c + 1, row, cells[c]);
        // Field 26 is the customer and field 29 the style, kept in the order of kKeptCustomer and
        // kKeptStyle. They are taken from the record because the cells may be blank; a record too
        // short gives empty text.
        ss.setRowImage(row, std::make_shared<controls::RowImage>(controls::RowImage{{f.value(26), f.value(29)}, std::nullopt}));
        // Measured after the cells are written, since wrapped text can need more than the standard
        // height.
        ss.setRowHeight(row, std::max(kNavRowHeight, ss.MaxTextRowHeight(row)));
    }
}

// The direction flips before the checks, so a header click on an empty grid or on column 0 also
// uses up a turn. From 0, a click on column 3 gives 1 and sorts descending; a click on column 7
// next gives 0 and sorts ascending. The range starts at column 1, which keeps "NO" out of the
// sort.
void KNTQ0107_4::SS_Click(int col, int row)
{
    if (row != 0 && row != -999) return;
    fpSpread& ss = *SSNav.SS;
    miSortOrder = (miSortOrder + 1) % 2;
    if (ss.MaxRows() < 1 || col < 1) return;
    ss.Sort(1, 1, ss.MaxCols(), ss.MaxRows(), ss::SortByRow, {col},
            {miSortOrder == 1 ? ss::SortOrderDescending : ss::SortOrderAscending});
}

void KNTQ0107_4::SS_DblClick(int, int row)
{
    fpSpread& ss = *SSNav.SS;
    if (row < 1 || row > ss.MaxRows()) return;
    const QString id = QStringLiteral("KNTQ0107_2");
    if (!isScreenRegistered(id)) return;
    const controls::RowImage* kept = ss.RowImage(row);
    const auto keptText = [&](int i) { return kept && int(kept->read.size()) > i ? kept->read[std::size_t(i)] : QString(); };
    Screen* s = fnScreenLoad(id);
    if (!s) return;
    // A name that finds no box on the other screen is passed over silently. A text box takes an
    // empty value too, which clears what it held.
    const auto write = [s](const char* name, const QString& value) {
        QWidget* w = s->findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* list = qobject_cast<ComboBox*>(w)) {
            // a drop-down list takes a name it holds; another leaves it as it was
            for (int i = 0; i < list->ListCount(); ++i)
                if (list->List(i) == value) {
                    list->setListIndex(i);
                    return;
                }
        } else if (auto* box = qobject_cast<controls::LineBox*>(w)) {
            box->setText(value);
        }
    };
    // From the kept image, since cells 25 and 27 are empty for a team that does not see sales.
    write("txtCust_NAME", keptText(kKeptCustomer));
    write("TXTSTYLE_NO", keptText(kKeptStyle));
    write("CBOTG_NAME", ss.GetText(1, row));
    write("TXTTF_NAME", ss.GetText(2, row));
    write("TXTTFS_NAME", ss.GetText(3, row));
    write("TXTYARN_GUBUN", ss.GetText(4, row));
    write("TxtCombo", ss.GetText(5, row));
    // The log's query reads codes: the names become them as Enter in each box would make them.
    const auto text = [s](const char* name) {
        QWidget* w = s->findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* list = qobject_cast<ComboBox*>(w)) return list->Text();
        auto* box = qobject_cast<controls::LineBox*>(w);
        return box ? box->Text() : QString();
    };
    if (db::DbSession* db = session()) {
        // Read back from the other screen's boxes, not from the grid, so the codes match what
        // those boxes really took. The fabric group goes in as a code, so it has to be chosen in
        // its list before this.
        const queries::LogCodes c = queries::fnLogCodesOfNames(
            *db, {text("txtCust_NAME"), text("TXTSTYLE_NO"), text("CBOTG_CODE"), text("TXTTF_NAME"), text("TXTTFS_NAME")});
        write("TxtCust_CODE", c.customer);
        write("TXTPO_NO", c.po);
        write("TXTTF_CODE", c.structure);
        write("TXTTFS_CODE", c.subStructure);
    }
    // The Tag makes the log query once when it is activated, so it is set after the names and
    // codes and before the focus moves there.
    s->Tag = Name();
    s->SetFocus();
}
