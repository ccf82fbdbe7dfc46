/*
 * Runs a screen that lists produced rolls machine by machine and sums their weights. The
 * constructor builds the condition boxes, both grids and the shared box wiring; after that an
 * activation either queries or resets. A query turns the boxes into fifteen positional values,
 * these into one EXEC text, and the rows that come back into SS, with the sums over them in SS1.
 * The procedure delivers shipped before defect while the grid shows defect before shipped, so
 * sbFill swaps the two and the subtotals count in the grid's order. The reset relies on boxState_,
 * which the constructor sets last.
 */
#include "queries/fabric/KNTQ03051.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/labels.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/number_text.h"
#include "gridtools/subtotals.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "queries/common/conditions.h"

namespace {

// One head for each of the kCols columns, in the order sbFill leaves the fields: defect in column
// 6, shipped in column 7.
const gridtools::GridHead kColumnsQ03051[] = {
    {"호기", 5.25},      {"작      지      명", 50.5}, {"단번", 13},      {"LOT NO", 22.5}, {"생산량(Kg)", 9},
    {"불량(Kg)", 9},     {"출고량(Kg)", 9},          {"구분", 8.08},    {"송장번호", 11.25}, {"출고일", 10.25},
};
// The strip's order is repeated by the SetText calls at the end of sbFill; a column moved here has
// to move there too.
const gridtools::GridHead kTotals[] = {{" ", 48.25},         {"COUNT", 23.87},    {"출   고   절   수", 15.58},
                                  {"생산량(Kg)", 22.87}, {"불량(Kg)", 22.87}, {"출고량(Kg)", 22.87}};

// The procedure's fields and the grid's columns (field k in column k + 1 once shipped and defect
// are swapped).
enum Field { fMachine = 0, fWeight = 4, fShipped = 5, fDefect = 6, fKind = 7 };
// Positions after the swap. They are zero-based, so sDefect = 5 is grid column 6.
enum Shown { sWeight = 4, sDefect = 5, sShipped = 6 };
// The subtotal label covers fields 0 to 3. A wider span would write over the production sum in
// field 4.
constexpr int kSubtotalSpan = 4;
// Shared by the roll rows, the subtotals and the strip, so that a weight reads the same in all
// three.
const QString kKg = QStringLiteral("#,###.00");

// Starts from the settings kept under KNTQ0305 and changes the panel height alone; the constructor
// passes the screen's own name separately.
queries::QueryFrameShape frameShape()
{
    queries::QueryFrameShape s = queries::fnQueryFrameSettings(QStringLiteral("KNTQ0305"));
    s.panelHeight = 1800;
    return s;
}

// The static local is built on the first call and lives until the program ends, so the returned
// reference stays valid after the constructor that hands it on.
const queries::ProductionBoxSettings& boxSettings()
{
    static const queries::ProductionBoxSettings s = [] {
        queries::ProductionBoxSettings x = queries::fnProductionBoxSettings(QStringLiteral("KNTQ0305"));
        x.screen = QStringLiteral("KNTQ03051");
        // Here leaving the structure box looks a typed name up as Enter does.
        x.structureLeaves = true;
        // A customer's name typed whole is taken only while the customer is in trade, as the
        // finders offer him: a customer whose trade has ended is no condition of this screen.
        x.customerEnterCondition = QString::fromLatin1(queries::kCustomerCondition);
        return x;
    }();
    return s;
}

// Read at each reset, so a screen left open past midnight gets the new day.
QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

// A figure as a number, an empty one (or no number) 0.
double figure(const QString& t)
{
    bool ok = false;
    const double v = fnNumberValue(t.trimmed(), &ok);
    return ok ? v : 0.0;
}

} // namespace

KNTQ03051::KNTQ03051() : QueryFrame(QStringLiteral("KNTQ03051"), QStringLiteral("호기별 생산 출고 조회"), frameShape())
{
    NOWDate = conditionDate("NOWDate");
    NOWDate1 = conditionDate("NOWDate1");
    TXTMACH_NAME = conditionText("TXTMACH_NAME");
    TXTMACH_CODE = conditionText("TXTMACH_CODE", true);
    CBOST = conditionCombo("CBOST");
    txtCust_NAME = conditionText("txtCust_NAME");
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    TXTPO_NO = conditionText("TXTPO_NO", true);
    TXTLOT_NO = conditionText("TXTLOT_NO");
    CBOTG_NAME = conditionCombo("CBOTG_NAME");
    CBOTG_CODE = conditionCombo("CBOTG_CODE", false, true);
    CBOsTEAM_NAME = conditionCombo("CBOsTEAM_NAME");
    CBOsTEAM_CODE = conditionCombo("CBOsTEAM_CODE", false, true);
    TXTBUY_NAME = conditionText("TXTBUY_NAME");
    TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    TXTDIV_NAME = conditionText("TXTDIV_NAME");
    TXTDIV_CODE = conditionText("TXTDIV_CODE", true);
    TXTTF_NAME = conditionText("TXTTF_NAME");
    TXTTF_CODE = conditionText("TXTTF_CODE", true);
    TXTTFS_NAME = conditionText("TXTTFS_NAME");
    TXTTFS_CODE = conditionText("TXTTFS_CODE", true);
    TXTYARN_GUBUN = conditionText("TXTYARN_GUBUN");
    // The seven names here each have a code box beside them (the style number has TXTPO_NO), and
    // it is the code that reaches the procedure.
    for (cText* b : {TXTMACH_NAME, txtCust_NAME, TXTSTYLE_NO, TXTBUY_NAME, TXTDIV_NAME, TXTTF_NAME, TXTTFS_NAME}) b->setIsdicbtn(true);

    auto* kind = new SSPanel(xPanel1);
    kind->setObjectName(QStringLiteral("SSPanel1"));
    // The buttons are taken by their position in this list, so the list and the three assignments
    // below must be changed together.
    const auto kinds = queries::fnOptionRow(kind, {{"OPTHAE", "본작업"}, {"OPTSMP", "샘플"}, {"OPTALL", "전체"}}, 4);
    OPTHAE = kinds[0];
    OPTSMP = kinds[1];
    OPTALL = kinds[2];
    chkAVG = new CheckBox(xPanel1);
    chkAVG->setObjectName(QStringLiteral("chkAVG"));
    chkAVG->setCaption(QStringLiteral("합계 표시"));
    // Ticked once here and left alone by the reset. fnSubtotalShape reads it when rows are filled.
    chkAVG->setValue(1);

    auto* form = new QGridLayout(xPanel1);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("생 산 일"), fnPeriodBox(NOWDate, NOWDate1));
    controls::sbFormRow(form, 0, 1, QStringLiteral("호기"), TXTMACH_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("구분"), CBOST);
    form->addWidget(kind, 0, 6, 1, 2);
    controls::sbFormRow(form, 1, 0, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 2, QStringLiteral("LOT_NO"), TXTLOT_NO);
    form->addWidget(chkAVG, 1, 6, 1, 2);
    controls::sbFormRow(form, 2, 0, QStringLiteral("원단분류"), CBOTG_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("영업팀"), CBOsTEAM_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 2, 3, QStringLiteral("DIVISION"), TXTDIV_NAME);
    controls::sbFormRow(form, 3, 0, QStringLiteral("조직분류"), TXTTF_NAME);
    controls::sbFormRow(form, 3, 1, QStringLiteral("조직소분류"), TXTTFS_NAME);
    controls::sbFormRow(form, 3, 2, QStringLiteral("사종 분류"), TXTYARN_GUBUN);
    // Nine boxes without a caption share one layout cell. They are left out of the tab order
    // below, but fnProcedureValues reads each of them.
    for (QWidget* w : std::initializer_list<QWidget*>{TXTMACH_CODE, TxtCust_CODE, TXTPO_NO, CBOTG_CODE, CBOsTEAM_CODE, TXTBUY_CODE,
                                                      TXTDIV_CODE, TXTTF_CODE, TXTTFS_CODE})
        form->addWidget(w, 4, 0);

    // Tab goes through the conditions as they read, row by row.
    QWidget* const order[] = {NOWDate,     NOWDate1,      TXTMACH_NAME, CBOST,       OPTHAE,      OPTSMP,
                              OPTALL,      txtCust_NAME,  TXTSTYLE_NO,  TXTLOT_NO,   chkAVG,      CBOTG_NAME,
                              CBOsTEAM_NAME, TXTBUY_NAME, TXTDIV_NAME,  TXTTF_NAME,  TXTTFS_NAME, TXTYARN_GUBUN};
    // Chained pair by pair from the front, since Qt builds the tab order from successive calls; i
    // starts at 1 because each step links a box to the one before it.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    gridtools::sbGridHeads(*SS, kColumnsQ03051);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);
    // The machine merges its runs, the worksheet within them.
    SS->Col = 1;
    // The merge setting goes to the column last put in Col, so each Col line must stay ahead of
    // its setter.
    SS->setColMerge(ss::MergeAlways);
    SS->Col = 2;
    SS->setColMerge(ss::MergeRestricted);
    // The kilograms and counts are number cells: the fill's "#,###.00" text shows as their value
    // does, a zero as "0.00".
    const auto numbers = [](Spread& grid, int col, int decimals) {
        sbSSCellFloatType(grid, col, {}, 8, decimals);
        grid.Col = col;
        // Row -1 addresses the whole column, so the limits are not tied to single rows.
        grid.Row = -1;
        // With two decimals the range is -99999999.99 to 99999999.99, with none -99999999 to
        // 99999999. The lower bound is negative so that a figure below zero fits as well.
        const double bound = decimals ? 99999999.99 : 99999999;
        grid.setTypeFloatMin(-bound);
        grid.setTypeFloatMax(bound);
    };
    for (int c = 5; c <= 7; ++c) numbers(*SS, c, 2);
    for (int c = 5; c <= 7; ++c) sbSSBlockAlign(*SS, c, c, 0, ss::HAlignRight);
    gridtools::sbGridHeads(*SS1, kTotals);
    SS1->setColHeaderRows(1);
    // Column 0 is the row header, which the one-line strip does without.
    SS1->Col = 0;
    SS1->setColHidden(true);
    for (int c = 1; c <= 6; ++c) sbSSColLock(*SS1, c, std::nullopt);
    // Columns 2 and 3 are counts without decimals, columns 4 to 6 kilograms with two.
    for (int c = 2; c <= 6; ++c) numbers(*SS1, c, c <= 3 ? 0 : 2);
    for (int c = 2; c <= 6; ++c) sbSSBlockAlign(*SS1, c, c, 0, ss::HAlignRight);

    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE);
    queries::sbComboPairFollows(CBOsTEAM_NAME, CBOsTEAM_CODE);
    // The named boxes are gathered first and the yarn kind and the machine pair set on top; all
    // must be in boxes_ before sbProductionBoxes wires them. The state it returns is what
    // sbForm_Default dereferences, so no reset may run earlier.
    boxes_ = queries::fnNamedProductionBoxes(*this);
    boxes_.yarnKind = TXTYARN_GUBUN;
    boxes_.machCode = TXTMACH_CODE;
    boxes_.machName = TXTMACH_NAME;
    boxState_ = queries::sbProductionBoxes(boxSettings(), boxes_);
}

void KNTQ03051::Form_Load()
{
    QueryFrame::Form_Load();
    // The dates stay empty until the first reset: the first activation resets.
    NOWDate->setText({});
    NOWDate1->setText({});
}

// Form_Load leaves both dates empty, so the first pass takes the Data_Insert branch. Once the
// reset has put today in both boxes, later activations query. A period with just one date filled
// resets too.
void KNTQ03051::Form_Activate()
{
    if (!sbForm_Activate()) return;
    if (!NOWDate->Text().trimmed().isEmpty() && !NOWDate1->Text().trimmed().isEmpty()) Data_Query();
    else Data_Insert();
}

void KNTQ03051::Data_Query()
{
    fnTrapped([this] { fnDataSSQuery(); });
}

void KNTQ03051::sbCombo_Init()
{
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, queries::fnFabricGroupStatement());
    sbCombo_FillPair(*CBOsTEAM_CODE, *CBOsTEAM_NAME, queries::fnSalesTeamStatement());
    // Cleared first so that a repeated call does not list the entries twice. Their order is bound
    // to fnStatusValue, which sends the position and not the text.
    CBOST->Clear();
    for (const char* s : {"전체", "출고", "미출고", "검단", "미검단", "병합"}) CBOST->AddItem(QString::fromUtf8(s));
}

void KNTQ03051::sbForm_Default()
{
    // The lot, the structures, the yarn kind and chkAVG stay as they were, whatever group is left.
    boxState_->holdChildren = true;
    NOWDate->setText(today());
    NOWDate1->setText(today());
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTMACH_CODE, TXTMACH_NAME, TXTSTYLE_NO, TXTPO_NO, TXTBUY_CODE, TXTBUY_NAME,
                     TXTDIV_CODE, TXTDIV_NAME}) {
        // Emptying the text comes before setModified(false), so the box ends up both empty and
        // unmodified.
        b->setText({});
        b->setModified(false);
    }
    for (ComboBox* c : {CBOST, CBOsTEAM_NAME, CBOsTEAM_CODE, CBOTG_NAME, CBOTG_CODE}) c->setListIndex(-1);
    OPTALL->setValue(true);
    // Released last: the clearing above has to run completely under the hold.
    boxState_->holdChildren = false;
}

// The list position less one: "출고" at position 1 gives "0" and "병합" at position 5 gives "4". "전체"
// at position 0 and no choice at all (-1) both give an empty value.
QString KNTQ03051::fnStatusValue() const
{
    const int i = CBOST->ListIndex();
    return i >= 1 && i <= 5 ? QString::number(i - 1) : QString();
}

// OPTALL is asked first and gives an empty value. Of the rest OPTHAE gives "1", and anything else
// falls to "2".
QString KNTQ03051::fnWorkKindValue() const
{
    if (OPTALL->Value()) return {};
    return OPTHAE->Value() ? QStringLiteral("1") : QStringLiteral("2");
}

// Names are not sent, only their codes, so a typed name that left no code does not narrow the
// query. fnProcedureText addresses the values by index up to 14; one added or moved here shifts
// the procedure's arguments.
QStringList KNTQ03051::fnProcedureValues() const
{
    const auto t = [](const QString& s) { return s.trimmed(); };
    return {t(NOWDate->Text()),       t(NOWDate1->Text()),    t(TxtCust_CODE->Text()),  t(TXTMACH_CODE->Text()), fnStatusValue(),
            fnWorkKindValue(),        t(CBOTG_CODE->Text()),  t(TXTPO_NO->Text()),      t(CBOsTEAM_CODE->Text()), t(TXTBUY_CODE->Text()),
            t(TXTDIV_CODE->Text()),   t(TXTLOT_NO->Text()),   t(TXTTF_CODE->Text()),    t(TXTTFS_CODE->Text()),  t(TXTYARN_GUBUN->Text())};
}

// Each value passes through fnSqlStr before it joins the text. Values 0 to 4 carry a comma behind
// them, value 5 none, and values 6 to 14 bring theirs in front, so exactly one comma stands
// between neighbours.
QString KNTQ03051::fnProcedureText() const
{
    QStringList q;
    for (const QString& v : fnProcedureValues()) q << fnSqlStr(v);
    QString sql = QStringLiteral("EXEC KNTQ03051 \r\n");
    for (int i = 0; i < 4; ++i) sql += QStringLiteral(" ") + q[i] + QStringLiteral(", \r\n");
    sql += QStringLiteral(" ") + q[4] + QStringLiteral(", \r\n");
    sql += QStringLiteral(" ") + q[5] + QStringLiteral(" \r\n");
    for (int i = 6; i < 15; ++i) sql += QStringLiteral(", ") + q[i] + QStringLiteral(" ");
    return sql;
}

gridtools::SubtotalShape KNTQ03051::fnSubtotalShape() const
{
    gridtools::SubtotalShape shape;
    // The label is written by the fill; grey from column 2, nothing centred.
    shape.levels = {{.keys = {fMachine},
                    .on = chkAVG->Value() == 1,
                    .label = QStringLiteral("합계"),
                    .labelField = fMachine,
                    .back = QColor(240, 240, 240),
                    .fore = QColor(0, 0, 0),
                    .colourFrom = 1,
                    .centre = false}};
    // The fields are the grid's positions, because the table is built from rows already swapped.
    // With fShipped here the defect would be summed under the shipped weight's place.
    shape.measures = {{.field = sWeight, .decimals = 2, .pattern = kKg},
                     {.field = sDefect, .decimals = 2, .pattern = kKg},
                     {.field = sShipped, .decimals = 2, .pattern = kKg}};
    shape.width = kCols;
    return shape;
}

void KNTQ03051::fnDataSSQuery()
{
    // Form_Activate already checks the dates, but Data_Query is also reached directly, and then a
    // date may be missing.
    if (NOWDate->Text().trimmed().isEmpty() || NOWDate1->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("생산일을 입력하십시오."), platform::MB_OK, QStringLiteral("생산일 누락"));
        return;
    }
    // The hourglass from the statement to the filled grid (after the date's box, not under it).
    QueryWait wait(*this);
    if (!fnOpenQuery(fnProcedureText())) return;
    sbFill(fnResultRows(kCols));
}

// Works in three passes: the rows are swapped and summed, the subtotal table is built and
// formatted, then both grids are written. The strip's sums come from the procedure's rows and not
// from the table, so they are the same with or without subtotals.
void KNTQ03051::sbFill(const std::vector<QStringList>& rows)
{
    // The rows as the grid shows them: the defect before the shipped weight, an empty figure 0.
    std::vector<QStringList> shown;
    shown.reserve(rows.size());
    long long shippedRolls = 0;
    double weight = 0, defect = 0, shipped = 0;
    for (const QStringList& r : rows) {
        // A copy, padded to kCols so that the indexing below stays in range for a short row.
        QStringList f = r;
        while (f.size() < kCols) f << QString();
        // All three figures are read before any is written back, as field 5 changes its meaning
        // below. Fields 4 to 6 of "20", "18", "1.5" become "20.00", "1.50", "18.00".
        const double w = figure(f[fWeight]), s = figure(f[fShipped]), d = figure(f[fDefect]);
        weight += w;
        shipped += s;
        defect += d;
        const QString kind = f[fKind].trimmed();
        // Returned rolls count along with shipped ones; a roll of another kind adds its weights
        // but not to this count.
        if (kind == QStringLiteral("출고") || kind == QStringLiteral("반품")) ++shippedRolls;
        f[sWeight] = QString::number(w, 'f', 2);
        f[sDefect] = QString::number(d, 'f', 2);
        f[sShipped] = QString::number(s, 'f', 2);
        shown.push_back(f);
    }
    const gridtools::SubtotalShape shape = fnSubtotalShape();
    gridtools::SubtotalTable table = gridtools::fnSubtotalTable(shown, shape);
    QString key;
    for (gridtools::SubtotalTableRow& r : table.rows) {
        if (r.level == 0) {
            // Remembers the machine of the latest roll row, which a subtotal row further down
            // takes for its label.
            key = r.fields.value(fMachine);
            for (int f : {sWeight, sDefect, sShipped}) r.fields[f] = ::fnFormatPattern(r.fields.value(f).toDouble(), kKg);
            continue;
        }
        // The label goes into all four cells that are spanned later: after rolls of machine "12"
        // each holds "12합계".
        for (int f = 0; f < kSubtotalSpan; ++f) r.fields[f] = key + QStringLiteral("합계");
    }

    SS->setReDraw(false);
    gridtools::sbSubtotalFill(*SS, shape, table);
    // Grid rows count from 1 and table rows from 0, hence r - 1. The spans follow the fill because
    // they need the rows in place.
    for (int r = 1; r <= SS->MaxRows() && r <= int(table.rows.size()); ++r)
        if (table.rows[std::size_t(r - 1)].level != 0) SS->AddCellSpan(1, r, kSubtotalSpan, 1);
    SS->setReDraw(true);

    // The strip gets a line if it has none. Each fill writes the last line again instead of adding
    // one.
    SS1->setMaxRows(std::max(SS1->MaxRows(), 1));
    const int line = SS1->MaxRows();
    SS1->SetText(1, line, QStringLiteral("합    계"));
    // Counts the procedure's rows, so subtotal rows are not included.
    SS1->SetText(2, line, ::fnFormatPattern(double(rows.size()), QStringLiteral("#,##0")));
    SS1->SetText(3, line, ::fnFormatPattern(double(shippedRolls), QStringLiteral("#,##0")));
    SS1->SetText(4, line, ::fnFormatPattern(weight, kKg));
    SS1->SetText(5, line, ::fnFormatPattern(defect, kKg));
    SS1->SetText(6, line, ::fnFormatPattern(shipped, kKg));
}
