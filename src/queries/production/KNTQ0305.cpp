/*
 * Shows the rolls of a range of production days by machine, with a subtotal per machine and a
 * strip of overall sums. Activation either runs the query or resets the conditions, depending on
 * the two date boxes. A query turns the boxes into sixteen positional values, sends them as one
 * EXEC statement and hands the rows to sbFill, which sums the same raw rows twice: once for the
 * machine lines in SS, once for SS1. Result field f lands in grid column f + 1, so heads, field
 * numbers and shapes must keep one order.
 */
#include "queries/production/KNTQ0305.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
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

// Heads follow the order of the result fields, so moving one means moving its field number too.
// The production day has width 0 but still counts as column 3 in the merges and alignments below.
const gridtools::GridHead kColumnsQ0305[] = {
    {"호기", 5.25},      {"작      지      명", 50.5}, {"생산일", 0},      {"단번", 13},       {"LOT NO", 10.08},
    {"R.P.M", 5.75},     {"COUNT", 5.37},             {"절수", 3.75},     {"중량(Kg)", 7.37}, {"불량(Kg)", 7.0},
    {"작 업 자", 11.25}, {"입력시간", 17.12},         {"수정자", 11.34},  {"수정시간", 13.75},
};
const gridtools::GridHead kTotals[] = {{" ", 24}, {"C O U N T", 24}, {"절     수", 24}, {"생산량(Kg)", 24}, {"불량(Kg)", 26.37}};

// The fields of a result row.
enum Field { fMachine = 0, fRpm = 5, fCount = 6, fCuts = 7, fKg = 8, fDefect = 9 };
// Ends just before fRpm, field 5 in column 6, so writing the label leaves the subtotal's figures
// untouched.
constexpr int kSubtotalSpan = 5; // columns 1 to 5 hold the machine's label
// The weight and defect columns are number columns: a figure below 1 keeps the zero before its
// point as such cells show it ("0.00", "0.0"). R.P.M and the totals strip are plain texts and
// keep their patterns' ".00" and ".0".
const QString kDetailKgPattern = QStringLiteral("#,##0.00");
const QString kDetailDefectPattern = QStringLiteral("#,##0.0");

queries::QueryFrameShape frameShape()
{
    queries::QueryFrameShape s = queries::fnQueryFrameSettings(QStringLiteral("KNTQ0305"));
    return s;
}

QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

} // namespace

// The shared boxes come first because the form rows and the tab chain use them; the links between
// boxes come last, when every box they name exists.
KNTQ0305::KNTQ0305() : QueryFrame(QStringLiteral("KNTQ0305"), QStringLiteral("일 호기별 생산 상세조회"), frameShape())
{
    auto* scope = new SSPanel(xPanel1);
    scope->setObjectName(QStringLiteral("SSPanel1"));
    sbProductionSetBoxes(*this, {scope, 4, false, false});
    NOWDate1 = conditionDate("NOWDate1");
    CBOTEAM_NAME = conditionCombo("CBOTEAM_NAME");
    CBOTEAM_CODE = conditionCombo("CBOTEAM_CODE", false, true);
    TXTMACH_NAME = conditionText("TXTMACH_NAME");
    TXTMACH_CODE = conditionText("TXTMACH_CODE", true);
    CBODN = conditionCombo("CBODN");
    TXTLOT_NO = conditionText("TXTLOT_NO");
    txtDIV_NAME = conditionText("txtDIV_NAME");
    txtDIV_CODE = conditionText("txtDIV_CODE", true);
    for (cText* b : {TXTMACH_NAME, txtDIV_NAME}) b->setIsdicbtn(true);

    // The four rows in reading order.
    auto* form = new QGridLayout(xPanel1);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("생 산 일"), fnPeriodBox(NOWDate, NOWDate1));
    controls::sbFormRow(form, 0, 1, QStringLiteral("생 산 과"), CBOTEAM_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("호기코드"), TXTMACH_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("주야구분"), CBODN);
    controls::sbFormRow(form, 1, 0, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 2, QStringLiteral("LOT_NO"), TXTLOT_NO);
    // The work kind beside the lot: the first row has no room left on a normal window.
    form->addWidget(scope, 1, 6, 1, 2);
    controls::sbFormRow(form, 2, 0, QStringLiteral("원단분류"), CBOTG_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("영업팀"), CBOsTEAM_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 2, 3, QStringLiteral("DIVISION"), txtDIV_NAME);
    controls::sbFormRow(form, 3, 0, QStringLiteral("조직분류"), TXTTF_NAME);
    controls::sbFormRow(form, 3, 1, QStringLiteral("조직소분류"), TXTTFS_NAME);
    controls::sbFormRow(form, 3, 2, QStringLiteral("사종 분류"), TXTYARN_GUBUN);
    // These boxes share one cell under the four rows and stay out of the tab chain, yet
    // fnProcedureValues reads its codes from them, not from the names beside them.
    for (QWidget* w : std::initializer_list<QWidget*>{CBOTEAM_CODE, TXTMACH_CODE, TxtCust_CODE, TXTPO_NO, CBOTG_CODE, CBOsTEAM_CODE,
                                                      TXTBUY_CODE, txtDIV_CODE, TXTTF_CODE, TXTTFS_CODE})
        form->addWidget(w, 4, 0);

    // Tab goes through the conditions as they read, row by row.
    sbTabChain({NOWDate, NOWDate1, CBOTEAM_NAME, TXTMACH_NAME, CBODN, txtCust_NAME, TXTSTYLE_NO, TXTLOT_NO, OPTALL, OPTHAE, OPTSMP,
                CBOTG_NAME, CBOsTEAM_NAME, TXTBUY_NAME, txtDIV_NAME, TXTTF_NAME, TXTTFS_NAME, TXTYARN_GUBUN});

    gridtools::sbGridHeads(*SS, kColumnsQ0305);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);
    // Machine, work order and day merge their runs, each within the run of the column before.
    for (int c = 1; c <= 3; ++c) {
        SS->Col = c;
        SS->setColMerge(ss::MergeRestricted);
    }
    for (int c : {1, 3, 11}) sbSSBlockAlign(*SS, c, c, 0, ss::HAlignCenter);
    for (int c = 6; c <= 10; ++c) sbSSBlockAlign(*SS, c, c, 0, ss::HAlignRight);
    // A click on the header row switches the grid to sorting by the header clicked.
    SS->Click = [this](int, int row) {
        if (row == 0 || row == ss::SpreadHeader + 1) SS->setUserColAction(ss::UserColActionSort);
    };
    gridtools::sbGridHeads(*SS1, kTotals);
    SS1->setColHeaderRows(1);
    SS1->Col = 0;
    SS1->setColHidden(true);
    for (int c = 1; c <= 5; ++c) {
        sbSSColLock(*SS1, c, std::nullopt);
        sbSSBlockAlign(*SS1, c, c, 0, ss::HAlignCenter);
    }

    queries::sbComboPairFollows(CBOTEAM_NAME, CBOTEAM_CODE, true);
    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE);
    queries::sbComboPairFollows(CBOsTEAM_NAME, CBOsTEAM_CODE);
    boxes_ = queries::fnNamedProductionBoxes(*this);
    boxes_.yarnKind = TXTYARN_GUBUN;
    boxes_.deptCode = CBOTEAM_CODE;
    boxes_.machCode = TXTMACH_CODE;
    boxes_.machName = TXTMACH_NAME;
    boxState_ = queries::sbProductionBoxes(queries::fnProductionBoxSettings(QStringLiteral("KNTQ0305")), boxes_);
}

// Emptying follows the base load, so nothing the base may put into the dates counts as a period in
// Form_Activate.
void KNTQ0305::Form_Load()
{
    QueryFrame::Form_Load();
    // The dates stay empty until the first reset or an opener: the first activation resets.
    NOWDate->setText({});
    NOWDate1->setText({});
}

// When sbForm_Activate refuses, neither query nor reset runs. One date is not enough: a start day
// with a blank end day resets the screen, and spaces count as blank.
void KNTQ0305::Form_Activate()
{
    if (!sbForm_Activate()) return;
    if (!NOWDate->Text().trimmed().isEmpty() && !NOWDate1->Text().trimmed().isEmpty()) Data_Query();
    else Data_Insert();
}

void KNTQ0305::Data_Query()
{
    fnTrapped([this] { fnDataSSQuery(); });
}

void KNTQ0305::sbCombo_Init()
{
    // The union adds an entry with an empty code, which sorts ahead of the factories and sends the
    // procedure an empty value.
    sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME,
                     QStringLiteral(" SELECT ''AS FT_CODE, '전체' AS FT_NAME \r\n Union \r\n"
                                    "select rtrim(FT_code), rtrim(FT_name) from mk_FACTORY  where inside_bit = 'Y'  ORDER BY FT_CODE"));
    CBODN->Clear();
    for (const char* s : {"전체", "주간", "야간"}) CBODN->AddItem(QString::fromUtf8(s));
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, queries::fnFabricGroupStatement());
    sbCombo_FillPair(*CBOsTEAM_CODE, *CBOsTEAM_NAME, queries::fnSalesTeamStatement());
}

// Sets both dates to today, the work kind to all and the listed boxes to empty. holdChildren must
// be on before the first write and off after the last, since the writes themselves could otherwise
// touch dependent boxes.
void KNTQ0305::sbForm_Default()
{
    // The lot, the structures and the yarn kind stay as they were, whatever group is left.
    boxState_->holdChildren = true;
    NOWDate->setText(today());
    NOWDate1->setText(today());
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTMACH_CODE, TXTMACH_NAME, TXTSTYLE_NO, TXTPO_NO, TXTBUY_CODE, TXTBUY_NAME,
                     txtDIV_CODE, txtDIV_NAME}) {
        b->setText({});
        b->setModified(false);
    }
    for (ComboBox* c : {CBOTEAM_NAME, CBOTEAM_CODE, CBODN, CBOsTEAM_NAME, CBOsTEAM_CODE, CBOTG_NAME, CBOTG_CODE}) c->setListIndex(-1);
    OPTALL->setValue(true);
    boxState_->holdChildren = false;
}

// Blank and "전체" give an empty value, "주간" gives "D" and any other text gives "N", as "야간" does. A
// new caption would count as the night shift unless it gets its own case.
QString KNTQ0305::fnShiftValue(const QString& shown)
{
    const QString s = shown.trimmed();
    if (s.isEmpty() || s == QStringLiteral("전체")) return {};
    return s == QStringLiteral("주간") ? QStringLiteral("D") : QStringLiteral("N");
}

// OPTALL gives an empty value and OPTHAE "1"; "2" is what remains, without OPTSMP being read.
QString KNTQ0305::fnScopeValue() const
{
    if (OPTALL->Value()) return {};
    return OPTHAE->Value() ? QStringLiteral("1") : QStringLiteral("2");
}

// Position is the contract with the procedure: the shift is fifth, the work kind seventh, the lot
// thirteenth. An unset condition stays in the list as an empty value, because leaving it out would
// shift the ones after it.
QStringList KNTQ0305::fnProcedureValues() const
{
    const auto t = [](const QString& s) { return s.trimmed(); };
    return {t(NOWDate->Text()),      t(NOWDate1->Text()),    t(TxtCust_CODE->Text()),  t(TXTMACH_CODE->Text()),
            fnShiftValue(CBODN->Text()), t(CBOTEAM_CODE->Text()), fnScopeValue(),          t(CBOTG_CODE->Text()),
            t(TXTPO_NO->Text()),     t(CBOsTEAM_CODE->Text()), t(TXTBUY_CODE->Text()), t(txtDIV_CODE->Text()),
            t(TXTLOT_NO->Text()),    t(TXTTF_CODE->Text()),  t(TXTTFS_CODE->Text()),   t(TXTYARN_GUBUN->Text())};
}

QString KNTQ0305::fnProcedureText() const
{
    QStringList quoted;
    for (const QString& v : fnProcedureValues()) quoted << fnSqlStr(v);
    return QStringLiteral("EXEC KNTQ0305 \r\n ") + quoted.join(QStringLiteral(", "));
}

// Rates name their operands by position in measures, not by field number: 0 is R.P.M, 1 is COUNT,
// 2 is the cuts. Reordering the measures changes what gets divided. The two with outField -1 serve
// as numerators, and their columns receive the rates instead.
gridtools::SubtotalShape KNTQ0305::fnSubtotalShape()
{
    gridtools::SubtotalShape shape;
    // The label is the machine's and is written by the fill; the colour from column 2 on.
    shape.levels = {{.keys = {fMachine},
                    .label = QStringLiteral("합계"),
                    .labelField = fMachine,
                    .back = QColor(240, 240, 240),
                    .fore = QColor(0, 0, 0),
                    .colourFrom = 1,
                    .centre = false}};
    // Exact sums of any size: R.P.M and COUNT as bases of their per-cut figures, the cuts, the
    // kilograms and the defects shown.
    shape.measures = {{.field = fRpm, .decimals = 2, .outField = -1},
                     {.field = fCount, .decimals = 0, .outField = -1},
                     {.field = fCuts, .decimals = 0, .pattern = QStringLiteral("#,###")},
                     {.field = fKg, .decimals = 2, .pattern = kDetailKgPattern},
                     {.field = fDefect, .decimals = 1, .pattern = kDetailDefectPattern}};
    // Two rolls with COUNT 1500 and 1200 and one cut each give 2700 / 2 = 1350 in the machine
    // line; R.P.M is divided by the same cuts.
    shape.rates = {{.outField = fRpm, .numerator = 0, .denominator = 2, .decimals = 2, .oneOverZero = true, .pattern = QStringLiteral("#,###.00")},
                  {.outField = fCount, .numerator = 1, .denominator = 2, .decimals = 0, .oneOverZero = true, .pattern = QStringLiteral("####")}};
    shape.width = kCols;
    return shape;
}

// Has no levels, as the strip needs just the grand figures. COUNT is a plain sum here, not a
// per-cut figure: rolls of 1500 and 1200 show "2,700". The sums stay at their own field numbers,
// where sbFill picks them up.
gridtools::SubtotalShape KNTQ0305::fnTotalsShape()
{
    gridtools::SubtotalShape shape;
    shape.measures = {{.field = fCount, .decimals = 0, .pattern = QStringLiteral("#,###")},
                     {.field = fCuts, .decimals = 0, .pattern = QStringLiteral("#,###")},
                     {.field = fKg, .decimals = 2, .pattern = QStringLiteral("#,###.00")},
                     {.field = fDefect, .decimals = 1, .pattern = QStringLiteral("#,###.0")}};
    shape.width = kCols;
    return shape;
}

void KNTQ0305::fnDataSSQuery()
{
    if (NOWDate->Text().trimmed().isEmpty() || NOWDate1->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("생산일을 입력하십시오."), platform::MB_OK, QStringLiteral("생산일 누락"));
        return;
    }
    if (!fnOpenQuery(fnProcedureText())) return;
    sbFill(fnResultRows(kCols));
}

// Finishes the lines as text in the table before the grid is written. The incoming rows stay
// unformatted, so the strip is summed from raw figures and not from texts with thousands
// separators.
void KNTQ0305::sbFill(const std::vector<QStringList>& rows)
{
    const gridtools::SubtotalShape shape = fnSubtotalShape();
    gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    // An empty result: one empty line, then an empty machine's subtotal of zero figures.
    if (rows.empty()) {
        // The blank line leaves the key empty, so the subtotal after it reads "합계" alone. With a
        // machine code given, the next step removes that subtotal again and the blank line stands
        // by itself.
        table.rows.push_back({0, QStringList(kCols, QString()), {}});
        table.rows.push_back({1, table.grand, {}});
    }
    // A machine given: its group is not closed by a subtotal line.
    if (!TXTMACH_CODE->Text().trimmed().isEmpty() && !table.rows.empty() && table.rows.back().level == 1) table.rows.pop_back();
    // Carries the machine from the data lines to the subtotal that closes them: after the rolls of
    // machine 12, the level 1 line reads "12합계".
    QString key;
    for (gridtools::SubtotalTableRow& r : table.rows) {
        if (r.level == 0) {
            key = r.fields.value(fMachine);
            // The data lines' figures as the grid shows them.
            for (const auto& [f, pattern] :
                 {std::pair{fRpm, QStringLiteral("#,###.00")}, std::pair{fKg, kDetailKgPattern}, std::pair{fDefect, kDetailDefectPattern}})
                if (!r.fields.value(f).isEmpty())
                    r.fields[f] = ::fnFormatPattern(r.fields.value(f).toDouble(), pattern);
            continue;
        }
        for (int f = 0; f < kSubtotalSpan; ++f) r.fields[f] = key + QStringLiteral("합계");
    }

    SS->setReDraw(false);
    gridtools::sbSubtotalFill(*SS, shape, table);
    // Grid rows count from 1 and table rows from 0, hence r - 1; the second bound keeps that index
    // inside the table.
    for (int r = 1; r <= SS->MaxRows() && r <= int(table.rows.size()); ++r) {
        // A roll's line fits its text; the empty line of an empty result keeps a new line's height.
        if (table.rows[std::size_t(r - 1)].level != 0) SS->AddCellSpan(1, r, kSubtotalSpan, 1);
        else if (!rows.empty()) SS->setRowHeight(r, SS->MaxTextRowHeight(r) + 3);
    }
    SS->setReDraw(true);

    const gridtools::SubtotalTable totals = gridtools::fnSubtotalTable(rows, fnTotalsShape());
    // The first fill creates the strip's line; later fills overwrite it instead of adding another.
    SS1->setMaxRows(std::max(SS1->MaxRows(), 1));
    const int line = SS1->MaxRows();
    SS1->SetText(1, line, QStringLiteral("합    계"));
    // With c = 2, field 8, the kilograms, goes into column 4.
    for (int c = 0; c < 4; ++c) SS1->SetText(c + 2, line, totals.grand.value(fCount + c));
}
