/*
 * Builds the conditions, turns them into the procedure call and lays the returned records out in
 * the navigator's grid. The constructor makes the boxes, sbLookup_Bind ties them together, and
 * fnStatement reads mostly the hidden code boxes rather than the names shown. sbShowRecords then
 * runs the records through the shape of fnStyleLogShape and appends data and subtotal rows one by
 * one. The grid's last row is the shared state: the row writers append below it and sbSS_SpanRows
 * joins upward from it, so a join must come before the next row is written. Record fields count
 * from 0 and grid columns from 1, so field k stands in column k + 1.
 */
#include "queries/fabric/KNTQ0107.h"

#include <algorithm>
#include <stdexcept>

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "gridtools/navigator/nav_columns.h"
#include "queries/common/conditions.h"
#include "queries/common/production_conditions.h"
#include "queries/fabric/fabric_conditions.h"

namespace {

using queries::NavColumn;
constexpr int S = kNavKindStatic;

// caption, width, kind, alignment (0 left, 1 right, 2 centre), merge, hidden, locked, wrap
constexpr NavColumn kColumnsQ0107[] = {
    {"NO", 4, S, 2, 0, false, true, false},
    {"COM_CODE", 3, S, 2, 2, true, true, false},
    {"거래처", 6, S, 2, 2, false, true, true},
    {"바이어", 8, S, 0, 2, false, true, true},
    {"STYLE NO", 8, S, 0, 2, false, true, true},
    {"원단명", 20, S, 0, 2, false, true, true},
    {"STEP", 3, S, 0, 2, true, true, true},
    {"납기일", 6, S, 2, 2, false, true, true},
    {"NAME_NO", 3, S, 2, 2, true, true, false},
    {"콤보명", 6, S, 0, 2, false, true, true},
    {"오더량", 6, 132, 1, 2, false, true, false},
    {"LOT NO", 5, S, 0, 2, false, true, true},
    {"금일출고", 6, 132, 1, 0, false, true, false},
    {"출고누계", 6, 132, 1, 0, false, true, false},
    {"잔량", 6, 132, 1, 0, false, true, false},
    {"출고처", 6, S, 2, 0, false, true, true},
    {"전달사항", 15, kNavKindEdit, 0, 0, false, false, false},
    {"SUB_COM", 3, S, 0, 0, true, true, false},
    {"OUT_COM", 3, S, 0, 0, true, true, false},
    {"침수", 4, S, 0, 0, false, true, false},
    {"PO_NO", 10, S, 0, 0, true, true, false},
    {"WS_SERL", 3, S, 0, 0, true, true, false},
    {"OLD_전달사항", 15, S, 0, 0, true, false, true},
};
// An entry's index is its grid column, with "NO" as column 0: entry 16, "전달사항", is kMemoCol. The
// check catches an added or dropped entry but not two swapped ones; the column and field numbers
// below and the kCol constants of the header must then be changed by hand.
static_assert(std::size(kColumnsQ0107) == KNTQ0107::kCols + 1);

// Grid columns; the record field is one less, so the order quantity of column 10 is field 9.
constexpr int kOrderCol = 10, kDayCol = 12, kToDateCol = 13, kBalanceCol = 14, kShipToCol = 15, kMemoCol = 16, kNeedleCol = 19,
              kMemoReadCol = 22, kFabricCol = 5;
// The height of a round's rows once its notes are spread over them.
constexpr double kMemoRowHeight = 20.45;
const QColor kSubtotalFore(0, 0, 250);

// One kind of subtotal row. The label is also the key by which sbSS_SumRows finds the level, so
// the labels must differ from each other and from "합계".
struct Level {
    const char* label;
    // Grid column of the label. The columns left of it repeat the row above, and the colour runs
    // from here to the last column.
    int labelCol;
    QColor back;
};
// Innermost level first. fnStyleLogShape pairs these by index with its own key list, so both must
// keep the same order and length; labelCol is that list's labelField plus 1.
const Level kLevels[] = {{"계", 5, QColor(240, 240, 240)},
                         {"소계", 4, QColor(230, 230, 230)},
                         {"바이어계", 3, QColor(220, 220, 220)},
                         {"거래처계", 2, QColor(210, 210, 210)}};

// Called while the base class is being constructed, before the screen's own members exist, so it
// must not depend on them.
queries::NavQuerySettings styleLogSettings()
{
    queries::NavQuerySettings s;
    s.panelHeight = 1905;
    // Row 2 starts at 405 and is 300 high, which gives 705.
    s.frameHeight = 705; // rows 1 and 2
    s.columns = kColumnsQ0107;
    s.fillColumn = 4;
    s.pageRows = 11;
    // Grid columns again: 2 to 5 run from customer to fabric, 12 to 14 are the day's shipment, the
    // shipments to date and the balance. They have to follow if the column table is reordered.
    s.graphX1 = 2;
    s.graphX2 = 5;
    s.graphY1 = 12;
    s.graphY2 = 14;
    s.graphDefault = QStringLiteral("[1]2,12");
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_PRINT, BTN_EXIT};
    return s;
}

// The fields of the order round and of the ship line (record fields, 0-based).
const std::vector<int> kRoundKeys = {0, 2, 3, 4, 5};
// Holds all the round keys and three more, so a new round is also a new ship line. sbShowRecords
// relies on this when it tests the round first.
const std::vector<int> kLineKeys = {0, 2, 3, 4, 5, 7, 16, 17};

// value() gives an empty text for a field the record lacks, so short records compare without an
// index error.
bool differs(const QStringList& a, const QStringList& b, const std::vector<int>& keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](int k) { return a.value(k) != b.value(k); });
}

// A null box reads as empty text, the same as a box left blank.
QString taken(const controls::LineBox* box) { return box ? box->Text().trimmed() : QString(); }
QString taken(const ComboBox* box) { return box ? box->Text().trimmed() : QString(); }

} // namespace

// The order of creation matters twice: it gives the Tab order, and it decides which controls move
// out of the frame at the end.
KNTQ0107::KNTQ0107()
    : NavQueryFrame(QStringLiteral("KNTQ0107"), QStringLiteral("일 (S/#) 오더/출고소요량 통보일지 조회"), styleLogSettings())
{
    // rows 1 and 2
    sbCaption("lTitle1", "일  자", 0, 0);
    NOWDate = new dDate(fmeTOP_BACK);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    controls::setTwips(NOWDate, 1260, 0, 1560, 300);
    sbCaption("lTitle2", "원단분류", 2970, 0);
    CBOTG_NAME = fnCombo("CBOTG_NAME", 4230, 0, 2145);
    CBOTG_CODE = fnHiddenCombo("CBOTG_CODE");
    sbCaption("lTitle3", "영업팀", 6525, 0);
    cboTEAM_NAME = fnCombo("cboTEAM_NAME", 7785, 0, 2130);
    cboTEAM_CODE = fnHiddenCombo("cboTEAM_CODE");
    sbCaption("lTitle4", "침  수", 10080, 0);
    txtCHIM_CNT = new cFloat(fmeTOP_BACK);
    txtCHIM_CNT->setObjectName(QStringLiteral("txtCHIM_CNT"));
    controls::setTwips(txtCHIM_CNT, 11340, 0, 885, 300);
    sbCaption("lTitle5", "진행구분", 12555, 0);
    CBOGUBUN = fnCombo("CBOGUBUN", 13815, 0, 1065);
    sbCaption("lTitle6", "거래처명", 0, 405);
    txtCust_NAME = fnText("txtCust_NAME", 1260, 405, 1560, true);
    TxtCust_CODE = fnHidden("TxtCust_CODE");
    sbCaption("lTitle7", "바이어", 2970, 405);
    TXTBUY_NAME = fnText("TXTBUY_NAME", 4230, 405, 2130, true);
    TXTBUY_CODE = fnHidden("TXTBUY_CODE");
    sbCaption("lTitle8", "DIVISION", 6525, 405);
    TXTDIV_NAME = fnText("TXTDIV_NAME", 7785, 405, 2130, true);
    TXTDIV_CODE = fnHidden("TXTDIV_CODE");
    sbCaption("lTitle9", "STYLE NO", 10080, 405);
    TXTSTYLE_NO = fnText("TXTSTYLE_NO", 11340, 405, 3510, true);
    TXTPO_NO = fnHidden("TXTPO_NO");
    // rows 3 and 4 (the panel's 1125 and 1500, the frame standing at 135 and 330), made in the frame
    // and then moved under it into the panel: they stay at the panel's left when the frame is centred
    const int row3 = int(fmeTOP_BACK->children().size());
    sbCaption("lTitle10", "조직분류", 0, 795);
    TXTTF_NAME = fnText("TXTTF_NAME", 1260, 795, 1555, true);
    TXTTF_CODE = fnHidden("TXTTF_CODE");
    sbCaption("lTitle11", "조직소분류", 2970, 795);
    TXTTFS_NAME = fnText("TXTTFS_NAME", 4230, 795, 2145, true);
    TXTTFS_CODE = fnHidden("TXTTFS_CODE");
    sbCaption("lTitle12", "사종 분류", 6525, 795);
    TXTYARN_GUBUN = fnText("TXTYARN_GUBUN", 7785, 795, 2130, false);
    sbCaption("lTitle13", "콤  보", 10065, 795);
    TxtCombo = fnText("TxtCombo", 11355, 795, 1935, false);
    // the option pair stands between rows 3 and 4, so Tab reaches it before row 4
    auto* options = new QWidget(fmeTOP_BACK);
    options->setObjectName(QStringLiteral("SSPanel1"));
    controls::setTwips(options, 13365, 690, 1380, 660);
    OPTS = new OptionButton(options);
    OPTS->setObjectName(QStringLiteral("OPTS"));
    OPTS->setCaption(QStringLiteral("금액($)"));
    controls::setTwips(OPTS, 60, 30, 1260, 300);
    OPTK = new OptionButton(options);
    OPTK->setObjectName(QStringLiteral("OPTK"));
    OPTK->setCaption(QStringLiteral("수량(Kg)"));
    controls::setTwips(OPTK, 60, 330, 1260, 300);
    // fnStatement asks this button alone, so the screen starts with the query in kilograms.
    OPTK->setValue(true);
    sbCaption("lTitle14", "거래처담당자", 0, 1170);
    TXTCHARGE_MAN = fnText("TXTCHARGE_MAN", 1260, 1170, 5100, true);
    TXTCHARGE_CODE = fnHidden("TXTCHARGE_CODE");
    sbCaption("lTitle15", "출 고 처", 6525, 1170);
    TxtOut_Name = fnText("TxtOut_Name", 7785, 1170, 2130, true);
    TxtOut_Com = fnHidden("TxtOut_Com");
    // row3 is the number of children the frame had before row 3, hence the index of the first one
    // to move. A control of rows 1 and 2 created after that count would move as well, and one of
    // rows 3 and 4 created before it would stay behind.
    sbFrameTailToPanel(row3);
}

void KNTQ0107::sbForm_ListInit()
{
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, queries::fnSalesTeamStatement());
    // The first SELECT yields a blank row for each row of the table; UNION drops the duplicates,
    // so one blank choice remains. UNION ALL would repeat it.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, '' AS SORT_SEQ FROM MK_TEXTILE_GROUP \r\n UNION \r\n"
                                    "SELECT LTRIM(RTRIM(TG_CODE)) AS TG_CODE, LTRIM(RTRIM(TG_NAME)) AS TG_NAME, SORT_SEQ FROM MK_TEXTILE_GROUP "
                                    "ORDER BY SORT_SEQ, TG_CODE"));
    CBOGUBUN->Clear();
    // fnStatement and the log's print send the position in this list, not the text, so reordering
    // or inserting an item changes what the procedure is asked.
    for (const char* item : {"", "진행", "미진행", "보류"}) CBOGUBUN->AddItem(QString::fromUtf8(item));
}

void KNTQ0107::sbLookup_Bind()
{
    using namespace queries;
    sbCustomerBuyerPairs({TxtCust_CODE, txtCust_NAME, TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME});
    sbStylePair(fnStylePair());
    // The condition is a function, so it can use the customer code as it stands when called, not
    // the one present at binding.
    sbContactLookup({.code = TXTCHARGE_CODE,
                     .name = TXTCHARGE_MAN,
                     .customer = TxtCust_CODE,
                     .condition = [this] { return fnContactCondition(TxtCust_CODE); },
                     .table = QStringLiteral("MK_JSTYLE"),
                     .column = QStringLiteral("CUST_EMP")});
    // the contact stays only while one of the new customer's open styles names it
    const std::vector<ChildPair> contact{fnContactUnderCustomer(TXTCHARGE_CODE, TXTCHARGE_MAN, TxtCust_CODE)};
    auto customerChanged = TxtCust_CODE->Change;
    // Wraps the handler already on the box instead of replacing it, so this must come after the
    // bindings above that may set one. The earlier handler runs first, and the pair list is
    // captured by value because it has to outlive this method.
    TxtCust_CODE->Change = [customerChanged, contact] {
        if (customerChanged) customerChanged();
        sbChildPairsRecheck(contact);
    };
    sbNameLookup(fnShipToLookup(TxtOut_Com, TxtOut_Name));
    // a choice in either group combo moves the other; the structure boxes of the production
    // queries then re-check the structures under it
    sbComboPairFollows(CBOTG_NAME, CBOTG_CODE, true);
    // Leaving the structure box looks a typed name up as Enter does; the sub-structure box not.
    ProductionBoxSettings boxSettings = fnProductionBoxSettings(QStringLiteral("KNTQ0107"));
    boxSettings.structureLeaves = true;
    structures_ = sbProductionBoxes(boxSettings,
                                    {.groupName = CBOTG_NAME,
                                     .groupCode = CBOTG_CODE,
                                     .tfCode = TXTTF_CODE,
                                     .tfName = TXTTF_NAME,
                                     .tfsCode = TXTTFS_CODE,
                                     .tfsName = TXTTFS_NAME});
    sbComboPairFollows(cboTEAM_NAME, cboTEAM_CODE);
}

// Serves both the lookup bound in sbLookup_Bind and fnStyleFindWhere, so the two offer styles
// under the same conditions. It carries the boxes themselves, not copies of their texts.
queries::StylePair KNTQ0107::fnStylePair() const
{
    // the styles with a worksheet of the fabric group chosen
    queries::StylePair p{TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, NOWDate, CBOGUBUN, {}};
    p.group = CBOTG_CODE;
    p.narrowCodeHeader = QStringLiteral("PO 코드 "); // Enter's finder heads its hidden PO column as F9's
    return p;
}

QString KNTQ0107::fnStyleFindWhere() const { return queries::fnStyleWhere(fnStylePair()); }

void KNTQ0107::sbScreenDefaults() { txtCHIM_CNT->setText(QStringLiteral("0")); }

// The values go by position, so their order is the procedure's parameter order. The style counts
// only through TXTPO_NO; the text in TXTSTYLE_NO is not sent.
QString KNTQ0107::fnStatement() const
{
    const QString name = OPTK->Value() ? QStringLiteral("KNTQ0107_4") : QStringLiteral("KNTQ0107_4_AMT");
    const QStringList values = {fnSqlStr(taken(NOWDate)),       fnSqlStr(taken(TxtCust_CODE)), fnSqlStr(taken(CBOTG_CODE)),
                                fnSqlStr(QString::number(CBOGUBUN->ListIndex())), fnSqlStr(taken(TXTPO_NO)),
                                fnSqlStr(taken(TXTBUY_CODE)),   fnSqlStr(taken(TXTDIV_CODE)),
                                // the number box's value, never quoted: 0 when empty
                                QString::number(txtCHIM_CNT->Value(), 'g', 15), fnSqlStr(taken(cboTEAM_CODE)),
                                fnSqlStr(taken(TXTTF_CODE)),    fnSqlStr(taken(TXTTFS_CODE)), fnSqlStr(taken(TXTYARN_GUBUN)),
                                fnSqlStr(taken(TxtCombo)),      fnSqlStr(taken(TXTCHARGE_CODE)), fnSqlStr(taken(TxtOut_Com))};
    return QStringLiteral("EXEC ") + name + QLatin1Char(' ') + values.join(QStringLiteral(", "));
}

// Describes the subtotals in record fields, while kLevels speaks in grid columns. For the customer
// level the key is field 0, the code, but the label goes to field 1, the name, which is column 2
// in kLevels.
gridtools::SubtotalShape KNTQ0107::fnStyleLogShape()
{
    gridtools::SubtotalShape shape;
    const struct {
        int key, labelField;
    } keys[] = {{4, 4}, {3, 3}, {2, 2}, {0, 1}};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        gridtools::SubtotalLevel l;
        l.keys = {keys[i].key};
        l.label = QString::fromUtf8(kLevels[i].label);
        l.labelField = keys[i].labelField;
        // The fields left of the label are repeated: 0 to 3 for "계", only 0 for "거래처계".
        // sbSS_SumRows does the same in the grid by copying the row above.
        for (int f = 0; f < keys[i].labelField; ++f) l.repeatFields.push_back(f);
        l.back = kLevels[i].back;
        shape.levels.push_back(l);
    }
    // the order quantity and the balance once per ship line, the shipments on every lot row
    for (const auto& [field, once] : {std::pair{9, true}, {11, false}, {12, false}, {13, true}}) {
        gridtools::SubtotalMeasure m;
        m.field = field;
        m.decimals = 2;
        // A line of 100 ordered that went out in two lots comes as two records, both with the 100;
        // without the keys the subtotal would show 200.
        if (once) m.onceKeys = kLineKeys;
        shape.measures.push_back(m);
    }
    shape.width = kCols;
    return shape;
}

void KNTQ0107::sbWriteRecord(const QStringList& record)
{
    fpSpread& ss = *SSNav.SS;
    const int row = ss.MaxRows() + 1;
    ss.setMaxRows(row);
    for (int f = 0; f < record.size() && f < kCols; ++f) ss.SetText(f + 1, row, record[f]);
    // After the loop on purpose: the notes must end up in column 22 even when the record has a
    // field 21 that was just written there. The copy keeps the notes as read, next to the editable
    // ones.
    ss.SetText(kMemoReadCol, row, record.value(kMemoCol - 1));
    // Measured after the texts are in. sbSS_SpanRows later takes this height from the last row of
    // a round to share it out.
    ss.setRowHeight(row, std::max(kNavRowHeight, ss.MaxTextRowHeight(row)));
}

void KNTQ0107::sbSS_SumRows(const QString& label, double order, double day, double toDate, double balance)
{
    const auto number = [](double v) { return QString::number(v, 'f', 2); };
    const std::pair<int, double> sums[] = {{kOrderCol, order}, {kDayCol, day}, {kToDateCol, toDate}, {kBalanceCol, balance}};
    // The grand total goes into the last row of the separate sum grid, so the log itself gets no
    // row for it.
    if (label == QStringLiteral("합계")) {
        fpSpread& sum = *SSNav.SS_SUM;
        for (const auto& [col, v] : sums) sum.SetText(col, sum.MaxRows(), number(v));
        return;
    }
    const Level* level = nullptr;
    for (const Level& l : kLevels)
        if (label == QString::fromUtf8(l.label)) level = &l;
    // Thrown before a row is appended, so an unknown label leaves the grid as it was.
    if (!level) throw std::invalid_argument("no subtotal level " + label.toStdString());
    fpSpread& ss = *SSNav.SS;
    const int above = ss.MaxRows();
    const int row = above + 1;
    ss.setMaxRows(row);
    // The row above may itself be a subtotal: "소계" copies columns 1 to 3 from the "계" row, which
    // had taken them from the data row. This needs the levels written innermost first, below at
    // least one data row.
    for (int col = 1; col < level->labelCol; ++col) ss.SetText(col, row, ss.GetText(col, above));
    ss.SetText(level->labelCol, row, label);
    for (const auto& [col, v] : sums) ss.SetText(col, row, number(v));
    ss.Row = ss.Row2 = row;
    ss.Col = level->labelCol;
    ss.Col2 = kCols;
    ss.BlockMode = true;
    ss.setBackColor(level->back);
    ss.setForeColor(kSubtotalFore);
    // The block is still on, so narrowing the columns to 1 up to the label centres just these.
    ss.Col = 1;
    ss.Col2 = level->labelCol;
    ss.setTypeHAlign(2);
    ss.BlockMode = false;
}

// Joins the last n rows of the grid, so the rows meant must still be at the end; a subtotal row
// appended before the call would be joined in their place.
void KNTQ0107::sbSS_SpanRows(int col, int n)
{
    fpSpread& ss = *SSNav.SS;
    const int last = ss.MaxRows();
    const int first = last - n + 1;
    if (col == kMemoCol) {
        // the rows share the height the last one needed, down to the notes' own height
        const double h = ss.RowHeight(last);
        // Two rows with a last height of 60: 40.9 is less than 60, so each gets 30. Three such
        // rows: 61.35 is enough, so each gets 20.45.
        const double each = n * kMemoRowHeight < h ? h / n : kMemoRowHeight;
        for (int r = first; r <= last; ++r) {
            ss.setRowHeight(r, each);
            // The last row's texts win for the whole round, so each joined row, the first
            // included, holds the same notes and the same copy as read.
            for (int c : {kFabricCol, kMemoCol, kMemoReadCol}) ss.SetText(c, r, ss.GetText(c, last));
        }
    }
    ss.AddCellSpan(col, first, 1, n);
    if (col == kBalanceCol) ss.AddCellSpan(kShipToCol, first, 1, n);
}

// Walks the rows in order, counting the data rows of the open round and line, and joins them as
// soon as a key changes or a subtotal follows. With no records the grid stays without new rows,
// but the sum grid still gets its totals.
void KNTQ0107::sbShowRecords(const std::vector<QStringList>& records)
{
    const gridtools::SubtotalShape shape = fnStyleLogShape();
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(records, shape);
    const auto number = [](const QStringList& f, int field) { return f.value(field).toDouble(); };
    // the data rows of the open order round and of the open ship line; 32-bit counters
    int round = 0, line = 0;
    const auto endLine = [&] {
        // A line of one row needs no join.
        if (line > 1) sbSS_SpanRows(kBalanceCol, line);
        line = 0;
    };
    // A round of two lots on one line and one lot on another: the balance is joined over the first
    // two rows when the line changes, the needle count and the notes over all three here.
    const auto endRound = [&] {
        if (round > 1) {
            sbSS_SpanRows(kNeedleCol, round);
            sbSS_SpanRows(kMemoCol, round);
        }
        endLine();
        round = 0;
    };
    const QStringList* previous = nullptr;
    for (const gridtools::SubtotalTableRow& r : table.rows) {
        if (r.level == 0) {
            if (previous) {
                // Tested before the record is written, while the finished round or line still ends
                // at the last row.
                if (differs(*previous, r.fields, kRoundKeys))
                    endRound();
                else if (differs(*previous, r.fields, kLineKeys))
                    endLine();
            }
            sbWriteRecord(r.fields);
            ++round;
            ++line;
            // Points into the table, which outlives the loop, so nothing is copied.
            previous = &r.fields;
            continue;
        }
        // Closes the round before the subtotal row is appended. For a second subtotal in a row
        // both counters are already 0 and nothing happens.
        endRound();
        // Levels count from 1, as 0 marks a data row: level 1 is levels[0], "계".
        const gridtools::SubtotalLevel& level = shape.levels[std::size_t(r.level - 1)];
        sbSS_SumRows(level.label, number(r.fields, 9), number(r.fields, 11), number(r.fields, 12), number(r.fields, 13));
        // The next data row starts a round of its own and has nothing to be compared with.
        previous = nullptr;
    }
    // Closes a round still open if the table ends on a data row; after a subtotal it does nothing.
    endRound();
    sbSS_SumRows(QStringLiteral("합계"), number(table.grand, 9), number(table.grand, 11), number(table.grand, 12), number(table.grand, 13));
}
