#pragma once
#include <QString>
#include <QStringMatcher>

#include "controls/grid/grid_types.h"

namespace controls {

// Compares what grid cells show with a searched text, ignoring case: the whole text or a part of
// it. A number cell is formatted only when its stored digits could show the text, which keeps a
// search over many number cells as fast as one over text cells.
class CellTextMatcher {
public:
    CellTextMatcher(const QString& text, bool whole);

    bool matches(const QString& stored, const CellTypeSettings& settings) const;
    bool matchesShown(const QString& shown) const;

private:
    bool numberMayShow(const QString& stored, const CellTypeSettings& settings) const;

    QString text_;
    bool whole_;
    bool caseless_;
    QStringMatcher matcher_;
    QString digits_; // the longest run of digits in the text
};

} // namespace controls
