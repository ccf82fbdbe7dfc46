#pragma once
#include "controls/boxes/line_box.h"

class QCalendarWidget;

// The in-house date box: a day "YYYY/MM/DD", a month "YYYY/MM" or a year "YYYY" as text, or
// empty. The user types digits only (the slashes come by themselves) and may not type a month
// above 12 or a day the month does not have; a date left half-typed is refused when the focus
// leaves: the last whole date (or nothing) comes back and the refusal is reported
// (controls::refuseInput, Refusal::Date), so the box never keeps part of a date. Digits typed
// over a whole date take the places of those behind the cursor, as on a printed form (Home and
// 20270131 over 2027/01/01 is 2027/01/31), or replace what stood from there on where that makes
// no date. Day and month boxes have a calendar drop-down (its button, or Alt+Down). The program
// may set any text.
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

    // Opens the calendar on the box's date (today when it has none); a click picks the date.
    void showCalendar();
    QCalendarWidget* calendar() const { return calendar_; }

    QValidator::State validateInput(QString& input, int& pos) const override;

protected:
    void editKey(QKeyEvent* e) override;
    bool finishEditing(Qt::FocusReason reason) override;

private:
    void pick(const QDate& date);

    QString kind_ = QStringLiteral("d");
    QString committed_; // the last whole date or empty text, where a half-typed one goes back to
    bool typed_ = false; // the user typed since the program last set the text
    QAction* calendarAction_;
    QCalendarWidget* calendar_ = nullptr;
};
