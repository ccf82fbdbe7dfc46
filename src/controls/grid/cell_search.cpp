#include "controls/grid/cell_search.h"

#include <algorithm>

#include "controls/grid/grid_format.h"

namespace controls {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString longestDigitRun(const QString& text)
{
    qsizetype best = 0, bestLen = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && isAsciiDigit(text[j]))
            ++j;
        if (j - i > bestLen) {
            best = i;
            bestLen = j - i;
        }
        i = j + 1;
    }
    return text.mid(best, bestLen);
}

// Whether ignoring case cannot change what the text matches: none of its characters has a case
// or is what another character folds to (Hangul, digits, marks). Matching with case is faster.
bool isCaseless(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const auto cat = c.category();
        return !c.isSurrogate() && cat != QChar::Letter_Uppercase && cat != QChar::Letter_Lowercase
            && cat != QChar::Letter_Titlecase && c.toCaseFolded() == c;
    });
}

} // namespace

CellTextMatcher::CellTextMatcher(const QString& text, bool whole)
    : text_(text), whole_(whole), caseless_(isCaseless(text)),
      matcher_(text, caseless_ ? Qt::CaseSensitive : Qt::CaseInsensitive), digits_(longestDigitRun(text))
{
}

bool CellTextMatcher::matchesShown(const QString& shown) const
{
    if (whole_)
        return shown.compare(text_, caseless_ ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
    return matcher_.indexIn(shown) >= 0;
}

// A number shows digits, its sign, separators, the decimal mark, the currency sign and the
// percent sign; its runs of digits are pieces of the stored digits when the stored text is exact.
bool CellTextMatcher::numberMayShow(const QString& stored, const CellTypeSettings& s) const
{
    const bool shownChars = std::all_of(text_.begin(), text_.end(), [&](QChar c) {
        return isAsciiDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('%') || c == s.sepChar
            || c == s.decimalChar || c.toCaseFolded() == s.currencyChar.toCaseFolded();
    });
    if (!shownChars)
        return false;
    return digits_.isEmpty() || !cellfmt::isExactStoredNumber(stored, s) || stored.contains(digits_);
}

bool CellTextMatcher::matches(const QString& stored, const CellTypeSettings& settings) const
{
    if (settings.type == ss::CellTypeCheckBox)
        return matchesShown(cellfmt::display(stored, settings));
    if (settings.isNumber() && !stored.isEmpty())
        return numberMayShow(stored, settings) && matchesShown(cellfmt::display(stored, settings));
    return matchesShown(stored);
}

} // namespace controls
