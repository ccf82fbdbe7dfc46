#pragma once
#include "controls/boxes/line_box.h"

class QCalendarWidget;

// The in-house date box: a day "YYYY/MM/DD", a month "YYYY/MM" or a year "YYYY" as text, or
// empty. The user types digits only (the slashes come by themselves; a slash, dash or point he
// types himself is passed over); any other key, and a digit past the whole date, is refused and
// told after the key. Every digit typed stays where it was typed: a date left half-typed, or one
// the calendar does not have (month 13, 2027/02/30), is refused when the focus leaves or the
// screen reads the box: the last whole date (or nothing) comes back and the refusal is reported
// (controls::refuseInput, Refusal::Date), so the box never keeps part of a date and never puts
// another date in the place of the one typed. Digits typed over a whole date take the places of
// those behind the cursor, as on a printed form (Home and 20270131 over 2027/01/01 is
// 2027/01/31). Day and month boxes have a calendar drop-down (its button, or Alt+Down). The
// program may set any text.
//
// Change fires on every change of the text, typed or set. DateChanged fires after Change
// whenever the text becomes a different whole date of the box's kind or empty, typed, picked
// or set by the program; not for half-typed dates. KeyDown/KeyUp/LostFocus on user action only.
class dDate : public controls::LineBox {
    Q_OBJECT
public:
    explicit dDate(QWidget* parent = nullptr);

    std::function<void()> DateChanged;

    // "d" day, "m" month, "y" year. Changing the kind leaves the text as it is.
    QString DateKind() const { return kind_; }
    void setDateKind(const QString& kind);
    // The length the screens give with the kind: 11 day, 8 month, 5 year; setting it sets the kind.
    int DateSize() const;
    void setDateSize(int size);

    void setText(const QString& text) override;
    // Whether the text is a whole, real date of the box's kind.
    bool IsDate() const;

    // Whether the box shows a whole date of its kind ("0000/00/00" at its widest digits) in its
    // width: a box narrower than its date and its calendar button gives up the button (Alt+Down
    // still opens the calendar), and a box narrower still its font's size, never a digit.
    bool showsWholeDate() const;
    QSize sizeHint() const override;

    // Opens the calendar on the box's date (today when it has none); a click picks the date.
    void showCalendar();
    QCalendarWidget* calendar() const { return calendar_; }

    QValidator::State validateInput(QString& input, int& pos) const override;
    std::optional<controls::RefusalReason> keyRefusal(const QString& after, const QString& key) const override;
    bool settleTyped() override;

protected:
    void editKey(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool finishEditing(Qt::FocusReason reason) override;

private:
    void pick(const QDate& date);
    // The width the text has beside the calendar button, when it is shown, and the width the
    // box's whole date takes in `font`.
    int textWidth(bool withButton) const;
    int dateWidth(const QFont& font) const;
    void fitDate();
    // Whether the user typed what is no whole, real date; refuseTyped puts the last whole date (or
    // nothing) back and tells so.
    bool refusesTyped() const;
    void refuseTyped(bool now = false);

    QString kind_ = QStringLiteral("d");
    QString committed_; // the last whole date or empty text, as DateChanged told it
    QString held_;      // the date (or nothing) the box held before the user typed, where a refused one goes back to
    bool typed_ = false; // the user typed since the program last set the text
    bool keyTyped_ = false; // a key is being typed into the box
    QAction* calendarAction_;
    bool buttonFits_ = true; // the calendar button left room for the date
    bool fitting_ = false;
    QFont setFont_;          // the font the screen gave, before any fitting
    QSize naturalHint_;      // the size asked for with the button and that font
    QCalendarWidget* calendar_ = nullptr;
};
