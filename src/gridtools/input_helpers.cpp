/*
 * Helpers for the input side of screens: checks of typed dates, tests and resets of a form's
 * condition controls, list operations on combo boxes, and the stepwise opening and closing of a
 * panel. The date checks build on one another, from year to month to day to range. The two form
 * functions share one choice of controls, so what one tests the other resets when both get the
 * same exclusions.
 */
#include "gridtools/input_helpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QStyle>
#include <cmath>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "platform/clock.h"

namespace {

// The panel moves in this many steps, from or towards the closed height, which is in twips.
constexpr int kPanelSteps = 10;
constexpr int kPanelClosed = 300;

// A whole number made of digits only; -1 when it is not one.
int digitsValue(const QString& text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return -1;
    // toInt gives 0 for a number too large for an int; the year, month and day tests refuse 0 as
    // they refuse -1.
    return text.toInt();
}

// The form functions cast what is neither a cFloat nor a ComboBox to controls::LineBox without a
// check, so a type added here must derive from it or get a branch of its own in both.
bool isCondition(const QWidget* w)
{
    return qobject_cast<const cFloat*>(w) || qobject_cast<const dDate*>(w) || qobject_cast<const cText*>(w)
        || qobject_cast<const TextBox*>(w) || qobject_cast<const ComboBox*>(w);
}

// The form's condition controls, those named in `exclude` left out.
QList<QWidget*> conditionControls(QWidget* form, const QStringList& exclude)
{
    QStringList upper;
    for (const QString& name : exclude)
        upper << name.toUpper();
    QList<QWidget*> controls;
    // The search goes through all levels of children and does not ask whether a control is enabled
    // or visible; only its type and its name, letter case aside, decide.
    for (QWidget* w : form->findChildren<QWidget*>())
        if (isCondition(w) && !upper.contains(w->objectName().toUpper()))
            controls << w;
    return controls;
}

// Handles events, user input included, until more than `ms` milliseconds have passed, so other
// handlers can run before it returns.
void waitProcessing(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() <= ms)
        QApplication::processEvents(QEventLoop::AllEvents, ms);
}

} // namespace

// Counts 1 for a character below 0x80 and 2 for any other: "Box 수량" gives 4 + 4 = 8.
int fnCodePageLen(const QString& text)
{
    int n = 0;
    for (QChar c : text)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

bool fnIsValidYear(const QString& text)
{
    const QString t = text.trimmed();
    const int year = digitsValue(t);
    const int now = platform::Clock::today().year();
    // Less than 100 years either way: with today in 2025, 1926 to 2124 pass.
    return t.size() == 4 && year > now - 100 && year < now + 100;
}

bool fnIsValidYearMonth(const QString& text)
{
    const QString t = text.trimmed();
    // The length is tested first, so that t[4] exists; "2025/7" already fails here for want of the
    // second month digit.
    if (t.size() != 7 || !fnIsValidYear(t.left(4)) || t[4] != QLatin1Char('/'))
        return false;
    const int month = digitsValue(t.right(2));
    return month >= 1 && month <= 12;
}

bool fnIsValidDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 10 || !fnIsValidYear(t.left(4)) || !fnIsValidYearMonth(t.left(7)) || t[7] != QLatin1Char('/'))
        return false;
    const int day = digitsValue(t.right(2));
    const QDate first(t.left(4).toInt(), t.mid(5, 2).toInt(), 1);
    // The last day is the first of the next month less one day: for "2024/02/30" that is
    // 2024/02/29, so 30 is refused.
    return day >= 1 && day <= first.addMonths(1).addDays(-1).day();
}

bool fnIsValidDateRange(const QString& fromDate, const QString& toDate, int maxDays)
{
    if (!fnIsValidDate(fromDate) || !fnIsValidDate(toDate))
        return false;
    const QString format = QStringLiteral("yyyy/MM/dd");
    const QDate from = QDate::fromString(fromDate.trimmed(), format), to = QDate::fromString(toDate.trimmed(), format);
    if (to < from)
        return false;
    // Counts the days between the two dates, not both ends: 2025/01/01 to 2025/01/31 is 30. A
    // maxDays of 0 sets no limit.
    return maxDays == 0 || from.daysTo(to) <= maxDays;
}

// True at the first control that holds something; a null form or one without condition controls
// gives false.
bool fnForm_CondText(QWidget* form, const QStringList& exclude)
{
    if (!form)
        return false;
    for (QWidget* w : conditionControls(form, exclude)) {
        if (auto* number = qobject_cast<cFloat*>(w)) {
            if (number->Value() != 0)
                return true;
        } else if (auto* combo = qobject_cast<ComboBox*>(w)) {
            // A selected entry with blank text counts only from the second one on; a blank first
            // entry means no condition.
            if (!combo->Text().trimmed().isEmpty() || combo->ListIndex() > 0)
                return true;
        } else if (!static_cast<controls::LineBox*>(w)->Text().trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

// Dates are set to today, not emptied, so a dDate still counts as filled in fnForm_CondText unless
// it is excluded there.
bool fnForm_CondText2(QWidget* form, const QStringList& exclude)
{
    if (!form)
        return false;
    for (QWidget* w : conditionControls(form, exclude)) {
        if (auto* number = qobject_cast<cFloat*>(w))
            number->setText(QStringLiteral("0"));
        else if (auto* date = qobject_cast<dDate*>(w))
            date->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
        else if (auto* combo = qobject_cast<ComboBox*>(w))
            combo->setListIndex(-1);
        else
            static_cast<controls::LineBox*>(w)->setText(QString());
    }
    return true;
}

long fnCombo_DropWidth(QComboBox* combo)
{
    if (!combo || combo->count() == 0)
        return 0;
    int longest = 0;
    for (int i = 0; i < combo->count(); ++i)
        longest = std::max(longest, fnCodePageLen(combo->itemText(i)));
    // a half to the even pixel, as the panel's steps round (an odd length of bytes ends in a half)
    return std::lround(std::nearbyint(longest * 6.5 + (combo->font().pointSizeF() - 9) * 15));
}

// The result depends on the operation: a position for 1 to 4 and 6, with -1 for none, the count
// left for 5, a width for 9. A null combo or an unknown operation gives 0, which is also the first
// position.
long fnCombo_FindText(QComboBox* combo, const QString& text, int operation, int index)
{
    if (!combo)
        return 0;
    switch (operation) {
    case 0:
        combo->showPopup();
        return 1;
    case 1:
        return combo->findText(text, Qt::MatchStartsWith);
    case 2:
        // Compares the whole text without regard to letter case, so "abc" and "ABC" share one
        // entry in the find box's history.
        return combo->findText(text, Qt::MatchFixedString);
    case 3:
        // Does not look for duplicates: the find box asks operation 2 first.
        combo->addItem(text);
        return combo->count() - 1;
    case 4: {
        // -1 is the end of the list; a place the list does not have inserts nothing
        if (index < -1 || index > combo->count())
            return -1;
        const int at = index == -1 ? combo->count() : index;
        combo->insertItem(at, text);
        return at;
    }
    case 5:
        if (index < 0 || index >= combo->count())
            return -1;
        combo->removeItem(index);
        return combo->count();
    case 6:
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        return combo->currentIndex();
    case 9: {
        long width = fnCombo_DropWidth(combo);
        if (combo->count() > 8)
            width += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The list itself never opens narrower than the box; the answer is the width asked for.
        combo->view()->setMinimumWidth(int(width));
        return width;
    }
    default: return 0;
    }
}

int fnPanel_HeightStep(int height)
{
    // nearbyint in the default rounding mode takes a half to the even neighbour (2025: 172, not 173)
    return int(std::nearbyint((height - kPanelClosed) / double(kPanelSteps)));
}

// `panel` and `inner` must outlive the waits, in which other handlers run. `inner` is hidden while
// the height changes.
void sbPanel_HeightToggle(QWidget* panel, QWidget* inner, int height, bool show)
{
    const int step = fnPanel_HeightStep(height);
    const int width = controls::twipsWidth(panel);
    int current = controls::twipsHeight(panel);
    if (show) {
        current = kPanelClosed;
        controls::resizeTwips(panel, width, current);
        panel->show();
        for (int i = 1; i <= kPanelSteps; ++i) {
            waitProcessing(10);
            controls::resizeTwips(panel, width, current += step);
        }
        // The rounded steps may miss the height: for 2025 ten steps of 172 end at 2020, and this
        // sets the exact value.
        controls::resizeTwips(panel, width, height);
        inner->show();
    } else {
        inner->hide();
        for (int i = 1; i <= kPanelSteps; ++i) {
            waitProcessing(10);
            controls::resizeTwips(panel, width, current -= step);
        }
        // The panel keeps the height the steps left, 305 after 2025; the next opening starts from
        // the closed height again.
        panel->hide();
    }
}
