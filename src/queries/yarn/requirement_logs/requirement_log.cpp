/*
 * Holds what the two requirement logs share: the condition panel, the reading of its boxes, and
 * the writing of data rows, subtotal rows and joined cells. The writing methods work at the bottom
 * of the grid: sbWriteRecord() appends a row, sbSS_SumRows() appends one that copies its leading
 * cells from the row above, and sbSS_SpanRows() joins the last rows. Callers must therefore go in
 * display order and join a group before adding the row that follows it. Column positions come from
 * columns_, so neither screen needs its own version.
 */
#include "queries/yarn/requirement_logs/requirement_log.h"

#include <algorithm>
#include <stdexcept>

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "queries/common/conditions.h"

namespace queries {

namespace {

const QColor kSubtotalFore(0, 0, 250);
// The row height of a style's data rows once its memo is spread over them.
constexpr double kMemoRowHeight = 20.45;

// Captions and boxes of the four condition columns.
constexpr int kCaptionLeft[] = {0, 2970, 6525, 10080};
constexpr int kBoxLeft[] = {1260, 4230, 7785, 11355};

} // namespace

// The box pointers without a default value are set only by the three sbConditionsRow methods, so a
// derived constructor has to call them before anything reads a box.
RequirementLog::RequirementLog(const QString& id, const QString& caption, NavQuerySettings settings, LogColumns columns)
    : NavQueryFrame(id, caption, std::move(settings)), columns_(std::move(columns))
{
}

void RequirementLog::sbConditionsRow1()
{
    sbCaption("lTitle1", "일  자", kCaptionLeft[0], 0);
    NOWDate = new dDate(fmeTOP_BACK);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    controls::setTwips(NOWDate, kBoxLeft[0], 0, 1560, 300);
    sbCaption("lTitle8", "선염구분", kCaptionLeft[1], 0);
    CBOYNAME = fnCombo("CBOYNAME", kBoxLeft[1], 0, 2130);
    CBOYCODE = fnHiddenCombo("CBOYCODE");
    sbCaption("lTitle4", "진행구분", kCaptionLeft[2], 0);
    CBOGUBUN = fnCombo("CBOGUBUN", kBoxLeft[2], 0, 2130);
    sbCaption("lTitle9", "사종/번수", kCaptionLeft[3], 30);
    txtYARN_GROUP = fnText("txtYARN_GROUP", kBoxLeft[3], 30, 1980, true);
    // The thickness box starts 30 twips after this one ends: 11355 + 1980 + 30 = 13365.
    txtTHICK_NAME = fnText("txtTHICK_NAME", 13365, 30, 1500, true);
    txtYARN_GROUP1 = fnHidden("txtYARN_GROUP1");
    txtTHICK_CODE = fnHidden("txtTHICK_CODE");
    // a name's choice moves its code combo to the same row
    sbComboPairFollows(CBOYNAME, CBOYCODE);
}

// The user sees the names, while the codes sit in hidden boxes; the issue side's statement reads
// the codes.
void RequirementLog::sbConditionsRow2()
{
    sbCaption("lTitle13", "거래처명", kCaptionLeft[0], 405);
    txtCust_NAME = fnText("txtCust_NAME", kBoxLeft[0], 405, 1560, true);
    TxtCust_CODE = fnHidden("TxtCust_CODE");
    sbCaption("lTitle5", "바이어", kCaptionLeft[1], 405);
    TXTBUY_NAME = fnText("TXTBUY_NAME", kBoxLeft[1], 405, 2130, true);
    TXTBUY_CODE = fnHidden("TXTBUY_CODE");
    sbCaption("lTitle10", "DIVISION", kCaptionLeft[2], 405);
    txtDIV_NAME = fnText("txtDIV_NAME", kBoxLeft[2], 405, 2130, true);
    txtDIV_CODE = fnHidden("txtDIV_CODE");
}

void RequirementLog::sbConditionsRow3()
{
    sbCaption("lTitle7", "영업팀", kCaptionLeft[0], 840);
    cboTEAM_NAME = fnCombo("cboTEAM_NAME", kBoxLeft[0], 840, 1590);
    cboTEAM_CODE = fnHiddenCombo("cboTEAM_CODE");
    sbCaption("lTitle11", "MELANGE", kCaptionLeft[1], 840);
    TXTMI = fnText("TXTMI", kBoxLeft[1], 840, 2130, true);
    sbCaption("lTitle2", "COLOR", kCaptionLeft[2], 810);
    TXTCOLOR = fnText("TXTCOLOR", kBoxLeft[2], 810, 2130, true);
    sbCaption("lTitle6", "기타명칭", kCaptionLeft[3], 810);
    TXTETC = fnText("TXTETC", kBoxLeft[3], 810, 3510, true);
    sbComboPairFollows(cboTEAM_NAME, cboTEAM_CODE);
}

void RequirementLog::sbForm_ListInit()
{
    // Both combos are filled from one statement, which keeps code and name on the same row for the
    // pairing set up in sbConditionsRow3(). The grade combos are left to the derived screen.
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, fnSalesTeamStatement());
    CBOGUBUN->Clear();
    for (const char* item : {"", "진행", "미진행"}) CBOGUBUN->AddItem(QString::fromUtf8(item));
}

// A null box reads as empty text, so a statement can name a box that its screen has not created.
QString RequirementLog::fnTaken(const controls::LineBox* box) { return box ? box->Text().trimmed() : QString(); }

QString RequirementLog::fnTaken(const ComboBox* box) { return box ? box->Text().trimmed() : QString(); }

void RequirementLog::sbSS_SumRows(const QString& label, double order, double required, double day1, double day2, double toDate,
                                  double balance)
{
    const LogColumns& c = columns_;
    const auto number = [](double v) { return QString::number(v, 'f', 6); };
    if (label == QStringLiteral("합계")) {
        fpSpread& sum = *SSNav.SS_SUM;
        // The grand total overwrites the sum grid's last row; no row is added.
        const int row = sum.MaxRows();
        for (const auto& [col, v] : {std::pair{c.order, order}, {c.required, required}, {c.day1, day1}, {c.day2, day2},
                                     {c.toDate, toDate}, {c.balance, balance}})
            sum.SetText(col, row, number(v));
        return;
    }
    const LogLevel* level = nullptr;
    for (const LogLevel& l : c.levels)
        if (label == QString::fromUtf8(l.label)) level = &l;
    // Thrown before the grid grows, so an unknown label leaves no half-written row.
    if (!level) throw std::invalid_argument("no subtotal level " + label.toStdString());
    fpSpread& ss = *SSNav.SS;
    const int above = ss.MaxRows();
    const int row = above + 1;
    ss.setMaxRows(row);
    // For "소계" with label column 8, columns 1 to 7 are copied and column 8 takes the label. The
    // row above may itself be a subtotal: this works because inner levels come first and have
    // label columns further right, so the cells needed are still filled there. At least one row
    // must exist.
    for (int col = 1; col <= level->labelCol; ++col) ss.SetText(col, row, col == level->labelCol ? label : ss.GetText(col, above));
    // These rows lie inside the style's joined memo range. The memo and its as-read copy are
    // written alike, so the row does not look edited.
    if (c.memoLevels.contains(label)) {
        const QString memo = ss.GetText(c.memo, above);
        ss.SetText(c.memo, row, memo);
        ss.SetText(c.memoRead, row, memo);
    }
    // The order quantity belongs to the group outside the yarn line, so the innermost subtotal
    // leaves it blank.
    if (label != QStringLiteral("계")) ss.SetText(c.order, row, number(order));
    for (const auto& [col, v] : {std::pair{c.required, required}, {c.day1, day1}, {c.day2, day2}, {c.toDate, toDate}, {c.balance, balance}})
        ss.SetText(col, row, number(v));
    // With BlockMode on, a property applies to the whole block from Row, Col to Row2, Col2. The
    // colours run from the label column to the last column, then the block is moved to centre
    // columns 1 to the label; switching the mode off keeps later settings from hitting the block.
    ss.Row = ss.Row2 = row;
    ss.Col = level->labelCol;
    ss.Col2 = settings().lastColumn();
    ss.BlockMode = true;
    ss.setBackColor(level->back);
    ss.setForeColor(kSubtotalFore);
    ss.Col = 1;
    ss.Col2 = level->labelCol;
    ss.setTypeHAlign(2);
    ss.BlockMode = false;
}

void RequirementLog::sbWriteRecord(const QStringList& record)
{
    fpSpread& ss = *SSNav.SS;
    const int row = ss.MaxRows() + 1;
    ss.setMaxRows(row);
    for (int f = 0; f < record.size(); ++f) ss.SetText(f + 1, row, record[f]);
    // Follows the loop so that the copy wins over any field that falls on the same column; a
    // record too short to hold the memo gives empty text.
    ss.SetText(columns_.memoRead, row, record.value(columns_.memo - 1));
    // The height is measured after the texts are in place and never falls below the navigator's
    // standard row.
    ss.setRowHeight(row, std::max(kNavRowHeight, ss.MaxTextRowHeight(row)));
}

void RequirementLog::sbSS_SpanRows(int col, int n)
{
    fpSpread& ss = *SSNav.SS;
    const int last = ss.MaxRows();
    // With 12 rows and n = 3 the range is rows 10 to 12; n must be at least 1 and no more than the
    // row count.
    const int first = last - n + 1;
    const LogColumns& c = columns_;
    if (col == c.memo) {
        const QString memo = ss.GetText(c.memo, last);
        for (int r = first; r <= last; ++r) {
            // Subtotal rows are recognised by their label text and keep their height. On the
            // receipt side comboLabel is 0, so the second test is skipped and column 0 is not
            // read.
            const bool subtotal = ss.GetText(c.yarnLabel, r) == QStringLiteral("계")
                || (c.comboLabel > 0 && ss.GetText(c.comboLabel, r) == QStringLiteral("소계"));
            if (!subtotal) ss.setRowHeight(r, kMemoRowHeight);
        }
        // The last row's memo replaces whatever the other rows hold, in both columns, so the rows
        // of the range agree with one another.
        for (int r = first; r <= last; ++r) {
            ss.SetText(c.memo, r, memo);
            ss.SetText(c.memoRead, r, memo);
        }
    }
    ss.AddCellSpan(col, first, 1, n);
    // The balance is counted once per yarn group like the required quantity, so it is joined over
    // the same rows.
    if (col == c.required) ss.AddCellSpan(c.balance, first, 1, n);
}

} // namespace queries
