#pragma once
// What the two yarn histories share (the issues beside the floor returns, the receipts beside the
// supplier returns): each side summed per document date and columns of its own, numbered
// k = 1, 2, ... in that order within the keys, under the conditions both take; then the k-th
// rows of the two sides on one row, either side blank where it has fewer. Every value is bound.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "data/sql_filter.h"
#include "db/value.h"

namespace queries {

// A key the k-th rows are paired by: its expression over the lines (L) and their document (D),
// and the column it is given.
struct HistoryKey {
    QString expression, name;
};

// One side. D is the document header, L its lines (the style chain keeps Z, H, W and X).
struct HistorySide {
    QString header, lines, join; // the tables, and the lines' join to their header
    QString date;                // the header's date, which the period bounds
    QString prefix;              // the side's columns: <prefix>_DATE, the `by` ones, <prefix>_BOX, <prefix>_KG
    // Further columns the side is summed by, after the date in k's order: expression, column suffix.
    std::vector<std::pair<QString, QString>> by;
    QString boxes, kilos; // what is summed
    // The side's own conditions beyond those both take, and the tables only they read.
    data::SqlFilter filter;
    QString joins;
};

// The paired rows of `first` (R) and `second` (T): the keys, K, then each side's columns, from
// the inputs as the screens number them: 1 and 2 the period (an open end takes every day on that
// side), 3 customer, 4 PO, 5 yarn grade, 6 yarn group, 7 thickness, 8 colour (of the yarn code),
// 10 sample style (the STYLE_NO of the document's sample), 11 sales team, 12 buyer, 13 division
// (by the style chain), 14 melange and 15 other name (of the yarn code), each exact and empty
// = open. The values are appended to `params` in the order of the text.
QString fnPairedHistory(const std::vector<HistoryKey>& keys, const HistorySide& first, const HistorySide& second,
                        const QStringList& inputs, std::vector<db::Value>& params);

// Input `n` (1-based) as the histories read it: trimmed, empty when not given.
std::string fnHistoryInput(const QStringList& inputs, int n);

} // namespace queries
