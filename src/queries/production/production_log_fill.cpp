/*
 * Turns the log's records into a grid in two stages: a plan worked out without touching any grid,
 * then the writing of that plan. Each record is widened to a grid row, the subtotal engine inserts
 * the group rows, and one pass over the resulting table finds the runs of rows to join. Span
 * positions count subtotal rows too, so they hold only for the table they were planned with.
 */
#include "queries/production/production_log_fill.h"

#include <algorithm>

#include "controls/grid/grid.h"
#include "gridtools/navigator/nav_info.h"

namespace queries {

namespace {

// Fields of a grid row (column - 1): the keys of the groups and the five figures.
constexpr int kCustomer = 0, kBuyer = 2, kNameNo = 6, kSubCom = 30, kPo = 45, kSerl = 46;
constexpr int kOrder = 8, kDay = 10, kToDate = 11, kBad = 12, kRemaining = 13;

gridtools::SubtotalLevel level(int key, const char* label, int captionCol, int grey)
{
    gridtools::SubtotalLevel l;
    l.keys = {key};
    l.label = QString::fromUtf8(label);
    l.labelField = captionCol - 1;
    for (int f = 0; f < captionCol - 1; ++f) l.repeatFields.push_back(f);
    l.back = QColor(grey, grey, grey);
    l.fore = QColor(0, 0, 250);
    return l;
}

// The knitter counts as well as the number, so two knitters of one combination get separate
// blocks. The worksheet is not compared, because a subtotal row has already ended the run by then.
bool sameCombination(const QStringList& a, const QStringList& b)
{
    return a.value(kNameNo) == b.value(kNameNo) && a.value(kSubCom) == b.value(kSubCom);
}

} // namespace

QStringList fnProductionLogRow(const QStringList& record)
{
    QStringList row;
    row.reserve(kLogCols);
    for (int f = 0; f <= 30; ++f) row << record.value(f);
    // Fields 0-30 fill columns 1-31; these 13 fill columns 32-44, and the last three 45-47. The
    // save compares the copies with the edited cells, so both must start equal.
    for (int f = 14; f <= 26; ++f) row << record.value(f);
    row << record.value(29) << record.value(31) << record.value(32);
    return row;
}

gridtools::SubtotalShape fnProductionLogShape()
{
    gridtools::SubtotalShape shape;
    shape.levels = {level(kSerl, "계", 5, 240), level(kPo, "소계", 4, 230), level(kBuyer, "바이어계", 3, 220),
                   level(kCustomer, "거래처계", 2, 210)};
    const std::vector<int> once = {kCustomer, kBuyer, kPo, kSerl, kNameNo, kSubCom};
    for (int f : {kOrder, kDay, kToDate, kBad, kRemaining}) {
        gridtools::SubtotalMeasure m;
        m.field = f;
        m.decimals = 2;
        // Each lot's row repeats these two figures: an order of 500 over three lots must add 500,
        // not 1500.
        if (f == kOrder || f == kRemaining) m.onceKeys = once;
        shape.measures.push_back(m);
    }
    shape.width = kLogCols;
    return shape;
}

ProductionLogPlan fnProductionLogPlan(const std::vector<QStringList>& records)
{
    std::vector<QStringList> rows;
    rows.reserve(records.size());
    for (const QStringList& r : records) rows.push_back(fnProductionLogRow(r));
    ProductionLogPlan plan;
    plan.table = gridtools::fnSubtotalTable(rows, fnProductionLogShape());
    // A worksheet's rows are a run of data rows up to its "계" row; a combination's, a run of
    // them with one NAME_NO and knitter. A group of one row joins nothing.
    int wsFirst = -1, comboFirst = -1;
    // `end` is the row after the run. Combinations A, A, B in rows 0-2 and a subtotal in row 3
    // give {0, 2} for A and {0, 3} for the worksheet; B alone gives none.
    const auto close = [&](int end, bool worksheet) {
        int& first = worksheet ? wsFirst : comboFirst;
        if (first >= 0 && end - first > 1) plan.spans.push_back({first, end - first, worksheet});
        first = -1;
    };
    const auto& t = plan.table.rows;
    for (int i = 0; i < int(t.size()); ++i) {
        if (t[std::size_t(i)].level != 0) {
            close(i, true);
            close(i, false);
            continue;
        }
        if (wsFirst < 0) wsFirst = i;
        if (comboFirst >= 0 && !sameCombination(t[std::size_t(comboFirst)].fields, t[std::size_t(i)].fields)) close(i, false);
        if (comboFirst < 0) comboFirst = i;
    }
    // Ends runs still open when the table's last row is a data row.
    close(int(t.size()), true);
    close(int(t.size()), false);
    return plan;
}

// A last row 60 high over 2 rows gives 30 each; over 4 rows, 15 is raised to 20.45.
double fnLogGroupRowHeight(double last, int rows) { return std::max(kLogGroupRowHeight, last / std::max(1, rows)); }

void sbFillProductionLog(fpSpread& ss, fpSpread& sum, const ProductionLogPlan& plan)
{
    const gridtools::SubtotalShape shape = fnProductionLogShape();
    gridtools::sbSubtotalFill(ss, shape, plan.table);
    const auto& t = plan.table.rows;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].level == 0) {
            const int row = int(i) + 1;
            ss.setRowHeight(row, std::max(kNavRowHeight, ss.MaxTextRowHeight(row)));
        }
    for (const LogSpan& s : plan.spans) {
        const int first = s.first + 1, last = s.first + s.rows;
        if (s.worksheet) {
            // Read before the loop below overwrites the last row's height and texts.
            const double h = fnLogGroupRowHeight(ss.RowHeight(last), s.rows);
            const QString fabric = ss.GetText(5, last), memo = ss.GetText(kLogMemo, last);
            for (int r = first; r <= last; ++r) {
                ss.setRowHeight(r, h);
                ss.SetText(5, r, fabric);
                ss.SetText(kLogMemo, r, memo);
                // The save takes the memo and this copy from the run's first row, so both get the
                // last row's text.
                ss.SetText(45, r, memo);
            }
            for (int col : {kLogMemo, 28, 29}) ss.AddCellSpan(col, first, 1, s.rows);
        } else {
            for (int col = kLogRemaining; col <= 27; ++col) ss.AddCellSpan(col, first, 1, s.rows);
        }
    }
    const int row = std::max(1, sum.MaxRows());
    for (const gridtools::SubtotalMeasure& m : shape.measures) sum.SetText(m.field + 1, row, plan.table.grand.value(m.field));
}

} // namespace queries
