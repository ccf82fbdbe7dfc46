#include "controls/boxes/date_box.h"

#include "controls/box_icons.h"
#include "platform/clock.h"
#include "platform/qt_dialogs.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "controls/user_edit.h"

namespace {

constexpr QChar kSlash = u'/';

int fullDigits(const QString& kind)
{
    return kind == u"y" ? 4 : kind == u"m" ? 6 : 8;
}

QString displayFormat(const QString& kind)
{
    return kind == u"y" ? QStringLiteral("yyyy") : kind == u"m" ? QStringLiteral("yyyy/MM")
                                                               : QStringLiteral("yyyy/MM/dd");
}

QString withSlashes(const QString& digits)
{
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i == 4 || i == 6)
            out += kSlash;
        out += digits.at(i);
    }
    return out;
}

// The separators a user may type himself; the box puts its own slashes in.
bool isSeparator(QChar c)
{
    return c == kSlash || c == u'-' || c == u'.';
}

int digitAt(const QString& digits, int i)
{
    return digits.at(i).unicode() - u'0';
}

// Whether typed digits can still become a date of `full` digits, and are one when all are there.
QValidator::State checkDigits(const QString& digits, int full)
{
    const int n = digits.size();
    if (n > full)
        return QValidator::Invalid;
    if (n >= 4 && digits.left(4).toInt() == 0)
        return QValidator::Invalid;
    if (n >= 5 && digitAt(digits, 4) > 1)
        return QValidator::Invalid;
    if (n >= 6) {
        const int month = digits.mid(4, 2).toInt();
        if (month < 1 || month > 12)
            return QValidator::Invalid;
        const int monthDays = QDate(digits.left(4).toInt(), month, 1).daysInMonth();
        if (n >= 7 && digitAt(digits, 6) * 10 > monthDays)
            return QValidator::Invalid;
        if (n == 8) {
            const int day = digits.mid(6, 2).toInt();
            if (day < 1 || day > monthDays)
                return QValidator::Invalid;
        }
    }
    return n == full ? QValidator::Acceptable : QValidator::Intermediate;
}

bool isWholeDate(const QString& text, const QString& kind)
{
    const int full = fullDigits(kind);
    QString digits = text;
    digits.remove(kSlash);
    return text == withSlashes(digits) && std::all_of(digits.begin(), digits.end(), [](QChar c) {
               return c >= u'0' && c <= u'9';
           }) && checkDigits(digits, full) == QValidator::Acceptable;
}

} // namespace

dDate::dDate(QWidget* parent)
    : controls::LineBox(parent), calendarAction_(addAction(controls::calendarButtonIcon(), TrailingPosition))
{
    setPlaceholderText(QStringLiteral("YYYY/MM/DD"));
    setFont_ = font();
    connect(calendarAction_, &QAction::triggered, this, &dDate::showCalendar);
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The program's text, or a box the user emptied: what a refused date goes back to.
        // (Qt tells the change before it tells it was typed: a key being typed is typing too.)
        if ((!typed_ && !keyTyped_) || text.isEmpty())
            held_ = text;
        if (text != committed_ && (text.isEmpty() || isWholeDate(text, kind_))) {
            committed_ = text;
            controls::fire(DateChanged);
        }
    });
}

void dDate::setDateKind(const QString& kind)
{
    const QString k = kind.trimmed().toLower();
    if (k != u"d" && k != u"m" && k != u"y")
        return;
    kind_ = k;
    calendarAction_->setVisible(kind_ != u"y" && buttonFits_);
    setPlaceholderText(displayFormat(kind_).toUpper());
    fitDate();
}

int dDate::textWidth(bool withButton) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // The line edit keeps two pixels each side of its text; a trailing button takes its icon, six
    // pixels round it and a quarter of the icon between it and the text.
    int width = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - margins.left()
              - margins.right() - 4;
    if (withButton)
    {
        const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        width -= icon + 6 + icon / 4;
    }
    return width;
}

int dDate::dateWidth(const QFont& font) const
{
    const QFontMetrics metrics(font);
    int digit = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        digit = std::max(digit, metrics.horizontalAdvance(QChar(d)));
    const int digits = fullDigits(kind_);
    const int slashes = kind_ == u"d" ? 2 : kind_ == u"m" ? 1 : 0;
    return digits * digit + slashes * metrics.horizontalAdvance(kSlash) + 1;
}

bool dDate::showsWholeDate() const
{
    return dateWidth(font()) <= textWidth(calendarAction_->isVisible());
}

void dDate::fitDate()
{
    if (fitting_ || width() <= 0)
        return;
    fitting_ = true;
    // What a layout is to give the box stays what it asks for whole: a button given up while the
    // layout was still sizing it would leave it narrower for good.
    if (calendarAction_->isVisible() == (kind_ != u"y") && font() == setFont_)
        naturalHint_ = LineBox::sizeHint();
    QFont f = setFont_;
    const bool calendarKind = kind_ != u"y";
    buttonFits_ = dateWidth(f) <= textWidth(calendarKind);
    calendarAction_->setVisible(calendarKind && buttonFits_);
    // Narrower still than the date alone: a smaller size of the same font, down to what can be read.
    while (dateWidth(f) > textWidth(calendarAction_->isVisible()) && QFontInfo(f).pixelSize() > 8)
        f.setPixelSize(QFontInfo(f).pixelSize() - 1);
    if (f != font())
        setFont(f);
    fitting_ = false;
}

QSize dDate::sizeHint() const
{
    const bool fitted = calendarAction_->isVisible() != (kind_ != u"y") || font() != setFont_;
    return fitted && naturalHint_.isValid() ? naturalHint_ : LineBox::sizeHint();
}

void dDate::resizeEvent(QResizeEvent* e)
{
    controls::LineBox::resizeEvent(e);
    fitDate();
}

void dDate::changeEvent(QEvent* e)
{
    controls::LineBox::changeEvent(e);
    // A font the screen gives is the one to fit from (not one the box shrank itself).
    if (e->type() == QEvent::FontChange && !fitting_) {
        setFont_ = font();
        fitDate();
    }
}

int dDate::DateSize() const
{
    return kind_ == u"y" ? 5 : kind_ == u"m" ? 8 : 11;
}

void dDate::setDateSize(int size)
{
    setDateKind(size >= 10 ? QStringLiteral("d") : size >= 7 ? QStringLiteral("m") : QStringLiteral("y"));
}

void dDate::setText(const QString& text)
{
    typed_ = false;
    QLineEdit::setText(text);
    committed_ = this->text();
    held_ = committed_;
}

bool dDate::IsDate() const
{
    return isWholeDate(text(), kind_);
}

QValidator::State dDate::validateInput(QString& input, int& pos) const
{
    QString digits;
    int cursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c >= u'0' && c <= u'9') {
            digits += c;
            cursor += i < pos;
        } else if (c != kSlash && (!keyTyped_ || !isSeparator(c))) {
            // Only a separator typed as a key is passed over: a text the program or a paste puts in
            // is taken as it stands ("2024-02-10" is no date of the box's).
            return QValidator::Invalid;
        }
    }
    const int full = fullDigits(kind_);
    // Digits typed over a date (from its start, or from a place in it) take the places of the
    // digits behind the cursor, as on a form: "20270131" typed at the start of 2027/01/01 is
    // 2027/01/31, "02" typed over the month of 2027/01/15 is 2027/02/15. Every digit typed is
    // kept where it was typed, also where it makes no date (2027/02/30): the box refuses such a
    // date as it is left, and never makes another of it.
    while (digits.size() > full && cursor < digits.size())
        digits.remove(cursor, 1);
    if (digits.size() > full)
        return QValidator::Invalid;
    const auto state = digits.isEmpty() || checkDigits(digits, full) == QValidator::Acceptable ? QValidator::Acceptable
                                                                                               : QValidator::Intermediate;
    input = withSlashes(digits);
    pos = 0;
    for (int seen = 0; pos < input.size() && seen < cursor; ++pos)
        seen += input.at(pos) != kSlash;
    return state;
}

std::optional<controls::RefusalReason> dDate::keyRefusal(const QString& after, const QString& key) const
{
    if (key.size() == 1 && isSeparator(key.at(0)))
        return std::nullopt; // the box puts its slashes in itself
    if (key.size() == 1 && key.at(0) >= u'0' && key.at(0) <= u'9')
        return controls::RefusalReason{controls::Refusal::TooLong, QString::number(DateSize() - 1)};
    return LineBox::keyRefusal(after, key);
}

bool dDate::refusesTyped() const
{
    return typed_ && !text().isEmpty() && !IsDate();
}

void dDate::refuseTyped(bool now)
{
    typed_ = false;
    // The date the box held before the typing, not one passed on the way (2027/02/02 on the way
    // from 2027/01/02 to a 2027/02/30 typed over it).
    QLineEdit::setText(isWholeDate(held_, kind_) ? held_ : QString());
    if (now) {
        controls::refuseInput(this, controls::Refusal::Date);
        return;
    }
    // Told once the focus has settled: the box is still handing it on. Until then the refusal is
    // pending, so the button whose press took the focus does not act beside it.
    controls::sbRefuseTyped(this, controls::Refusal::Date, {}, nullptr);
}

bool dDate::settleTyped()
{
    // Read by the screen with the focus still in it: a date it cannot take stops the operation as
    // leaving the box would, the last whole date back in its place.
    if (!refusesTyped()) {
        held_ = text();
        return true;
    }
    refuseTyped(true); // the operation stops here: told at once, as its own check would
    return false;
}

void dDate::editKey(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) {
        if (kind_ != u"y")
            showCalendar();
        e->accept();
        return;
    }
    stepOverSeparator(e, kSlash);
    keyTyped_ = true;
    controls::LineBox::editKey(e);
    keyTyped_ = false;
}

bool dDate::finishEditing(Qt::FocusReason reason)
{
    // Not isModified(): the box rewrites each edit (the slashes), which Qt counts as no edit.
    if (!refusesTyped()) {
        held_ = text();
        return true;
    }
    // Another window coming to the front (the screen's own box about this very date, above all) is
    // no leaving of the box: the date waits as typed, or the clerk is told twice and loses it.
    if (reason == Qt::ActiveWindowFocusReason)
        return true;
    refuseTyped();
    return true;
}

void dDate::showCalendar()
{
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setGridVisible(true);
        connect(calendar_, &QCalendarWidget::clicked, this, &dDate::pick);
        connect(calendar_, &QCalendarWidget::activated, this, &dDate::pick);
    }
    const QString padding = kind_ == u"y" ? QStringLiteral("/01/01") : kind_ == u"m" ? QStringLiteral("/01") : QString();
    const QDate shown = IsDate() ? QDate::fromString(text() + padding, QStringLiteral("yyyy/MM/dd"))
                                 : platform::Clock::today();
    // Month and day names in the work language: the workstation's own locale may well be English.
    calendar_->setLocale(QLocale(platform::toolkitLanguage()));
    calendar_->setSelectedDate(shown);
    calendar_->move(mapToGlobal(rect().bottomLeft()));
    calendar_->show();
}

void dDate::pick(const QDate& date)
{
    calendar_->hide();
    QLineEdit::setText(date.toString(displayFormat(kind_)));
    held_ = text();
    controls::setUserEdited(this, true);
}
