/*
 * Looks for a text in several grid columns, by one of two routes. A text without letters goes
 * column by column through the grid's own search and stops at the first accepted hit. Otherwise
 * the model's stored texts are scanned, split over threads when the range is large, and the hits
 * are offered to the caller afterwards. Either way a column offers only its first hit, so a
 * refusal rules out that column.
 */
#include "grid/find_search.h"

#include <QAbstractItemView>
#include <QStringMatcher>
#include <algorithm>
#include <future>
#include <thread>

#include "controls/grid.h"

namespace {

// Below this many cells one thread searches.
constexpr long kCellsForThreads = 200000;

int firstStoredHit(const QAbstractItemModel* model, int col, int start, int end, const QString& text, bool whole)
{
    const QStringMatcher matcher(text, Qt::CaseInsensitive);
    const QModelIndex first = model->index(0, col);
    // Rows count from 1 here and from 0 in the model: with start 5 the first cell read is row 6,
    // model row 5.
    for (int r = std::max(start + 1, 1); r <= end; ++r) {
        const QVariant held = model->data(first.siblingAtRow(r - 1), Qt::EditRole);
        const QString& cell = *static_cast<const QString*>(held.constData());
        if (whole ? cell.compare(text, Qt::CaseInsensitive) == 0 : matcher.indexIn(cell) >= 0)
            return r;
    }
    return -1;
}

} // namespace

bool fnSSFind_MayBeNumber(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

std::pair<int, int> fnSSFind_Search(Spread& grid, const std::vector<int>& cols, int start, int end, const QString& text,
                                    int flags, const std::function<bool(int col, int row)>& accept)
{
    if (fnSSFind_MayBeNumber(text)) {
        for (int col : cols)
            if (const int r = grid.SearchCol(col, start, end, text, flags); r != -1 && accept(col, r))
                return {col, r};
        return {0, 0};
    }
    end = end < 0 || end > grid.MaxRows() ? grid.MaxRows() : end;
    const bool whole = flags & ss::SearchWhole;
    // The model is only read, while the user interface waits for the search.
    const QAbstractItemModel* model = static_cast<QAbstractItemView*>(grid.cellView())->model();
    const long cells = long(std::max(0, end - start)) * long(cols.size());
    const std::size_t threads = cells < kCellsForThreads
        ? 1
        : std::min<std::size_t>(cols.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<int> hits(cols.size(), -1);
    auto searchShare = [&](std::size_t share) {
        // With 5 columns and 2 threads, share 0 takes indexes 0, 2, 4 and share 1 takes 1, 3. Each
        // slot of hits has one writer, so no lock is needed.
        for (std::size_t i = share; i < cols.size(); i += threads)
            hits[i] = firstStoredHit(model, cols[i], start, end, text, whole);
    };
    std::vector<std::future<void>> running;
    for (std::size_t t = 1; t < threads; ++t)
        running.push_back(std::async(std::launch::async, searchShare, t));
    searchShare(0);
    for (auto& f : running)
        f.get();
    // Walking in the order of cols makes the result independent of which thread finished first,
    // and keeps accept on the calling thread.
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (hits[i] != -1 && accept(cols[i], hits[i]))
            return {cols[i], hits[i]};
    return {0, 0};
}
