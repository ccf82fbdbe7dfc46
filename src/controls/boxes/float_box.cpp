#include "controls/boxes/float_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

#include "controls/typed_number.h"
#include "controls/user_edit.h"

namespace {

constexpr QChar kSeparator = u',';
// The most digits a box keeps while typing, on either side of the point: what a double holds.
constexpr int kMostDigits = 15;
constexpr int kMostDecimals = 10;

// A number as the program gives it (separators where they belong) or as the box holds it.
bool parseNumber(const QString& text, double& value)
{
    bool ok = false;
    const std::optional<QString> plain = fnWithoutThousands(text);
    value = plain ? plain->trimmed().toDouble(&ok) : 0.0;
    return ok && std::isfinite(value);
}

QString groupThousands(const QString& digits)
{
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += kSeparator;
        out += digits.at(i);
    }
    return out;
}

bool allDigits(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

cFloat::cFloat(QWidget* parent) : controls::LineBox(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void cFloat::setText(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        asTyped_ = false;
        QLineEdit::setText(QString());
        return;
    }
    double value = 0;
    if (parseNumber(text, value)) {
        asTyped_ = false;
        QLineEdit::setText(format(value));
    }
}

double cFloat::Value() const
{
    double value = 0;
    return parseNumber(text(), value) ? value : 0.0;
}

void cFloat::setValue(double value)
{
    asTyped_ = false;
    QLineEdit::setText(format(value));
}

void cFloat::setMaskDecimalPlaces(int places)
{
    decimalPlaces_ = qBound(0, places, 10);
    reformat();
}

void cFloat::setMaskDecimalFixed(bool fixed)
{
    decimalFixed_ = fixed;
    reformat();
}

void cFloat::setMaskShowThousandSep(bool shown)
{
    thousandSep_ = shown;
    reformat();
}

void cFloat::setMaxDigits(int digits)
{
    maxDigits_ = qBound(1, digits, 15);
}

void cFloat::setMinValue(double value)
{
    minValue_ = value;
}

void cFloat::setMaxValue(double value)
{
    maxValue_ = value;
}

QString cFloat::format(double value) const
{
    QString s = QString::number(value, 'f', decimalPlaces_);
    if (!decimalFixed_ && s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    const bool negative = s.startsWith(u'-');
    if (negative)
        s.remove(0, 1);
    const int dot = s.indexOf(u'.');
    QString whole = dot < 0 ? s : s.left(dot);
    const QString rest = dot < 0 ? QString() : s.mid(dot);
    if (thousandSep_)
        whole = groupThousands(whole);
    const bool zero = !std::any_of(s.begin(), s.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return (negative && !zero ? QStringLiteral("-") : QString()) + whole + rest;
}

void cFloat::reformat()
{
    double value = 0;
    if (parseNumber(text(), value)) {
        asTyped_ = false;
        QLineEdit::setText(format(value));
    }
}

QValidator::State cFloat::validateInput(QString& input, int& pos) const
{
    if (input.isEmpty()) {
        asTyped_ = false;
        return QValidator::Acceptable;
    }
    int cursor = 0; // the cursor's place counted without separators
    for (int i = 0; i < pos && i < input.size(); ++i)
        cursor += input.at(i) != kSeparator;
    QString raw = input;
    raw.remove(kSeparator);

    const bool negative = raw.startsWith(u'-');
    if (negative && minValue_ >= 0)
        return QValidator::Invalid;
    const int start = negative ? 1 : 0;
    const int dot = raw.indexOf(u'.', start);
    QString whole = raw.mid(start, dot < 0 ? -1 : dot - start);
    const QString decimals = dot < 0 ? QString() : raw.mid(dot + 1);
    if (!allDigits(whole) || !allDigits(decimals))
        return QValidator::Invalid;
    if (dot >= 0 && decimalPlaces_ == 0)
        return QValidator::Invalid;
    // Decimals past the box's and digits past its range are kept as typed, to be refused with
    // their reason as the box is left: a digit dropped at the key would leave another number.
    if (decimals.size() > kMostDecimals)
        return QValidator::Invalid;

    // A leading zero gives way to the digit typed after it ("0" then "5" reads "5").
    int zeros = 0;
    while (whole.size() - zeros > 1 && whole.at(zeros) == u'0')
        ++zeros;
    cursor -= qBound(0, cursor - start, zeros);
    whole.remove(0, zeros);
    if (whole.size() > kMostDigits)
        return QValidator::Invalid;

    const auto state = whole.isEmpty() && decimals.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;

    QString out = negative ? QStringLiteral("-") : QString();
    out += thousandSep_ ? groupThousands(whole) : whole;
    if (dot >= 0)
        out += u'.' + decimals;
    // A comma the user types or pastes stays where it was put, and so does the rest of the text,
    // until no comma is left: regrouping the digits around it would turn "20,5" into 205. The
    // text is read as the focus leaves the box. (The box's own grouping, validated again as Qt
    // puts it in, is no comma of the user's.)
    const bool asTyped = input.contains(kSeparator)
                      && (asTyped_ || (input != out && input.count(kSeparator) > textBeforeEdit().count(kSeparator)));
    if (asTyped && !asTyped_) {
        // The separators the box put in go as the user types his own: what stays is his typing.
        const QString& before = textBeforeEdit();
        qsizetype prefix = 0, suffix = 0;
        while (prefix < before.size() && prefix < input.size() && before.at(prefix) == input.at(prefix))
            ++prefix;
        while (suffix < before.size() - prefix && suffix < input.size() - prefix
               && before.at(before.size() - 1 - suffix) == input.at(input.size() - 1 - suffix))
            ++suffix;
        const QString head = input.left(prefix).remove(kSeparator);
        const QString typed = input.mid(prefix, input.size() - prefix - suffix);
        input = head + typed + input.right(suffix).remove(kSeparator);
        pos = int(head.size() + typed.size());
    }
    asTyped_ = asTyped;
    if (asTyped)
        return state;

    int newPos = 0;
    for (int seen = 0; newPos < out.size() && seen < cursor; ++newPos)
        seen += out.at(newPos) != kSeparator;
    input = out;
    pos = newPos;
    return state;
}

void cFloat::editKey(QKeyEvent* e)
{
    // A comma the user typed is his to delete; the ones the box puts in are stepped over.
    handled_ = true;
    if (!asTyped_)
        stepOverSeparator(e, kSeparator);
    controls::LineBox::editKey(e);
}

std::optional<controls::RefusalReason> cFloat::keyRefusal(const QString& after, const QString& key) const
{
    // "-" where the box takes no minus, a point where it keeps no decimals.
    if (const std::optional<controls::Refusal> why = controls::fnNumberKeyRefusal(after, decimalPlaces_, minValue_ < 0))
        return controls::RefusalReason{*why, {}};
    // A zero that a leading zero absorbs changes nothing and is no refusal.
    if (fnIsNumberPrefix(after, kMostDecimals)) {
        const bool zeros = std::all_of(after.begin(), after.end(), [](QChar c) { return QStringView(u"0,.-").contains(c); });
        if (zeros)
            return std::nullopt;
        return controls::RefusalReason{controls::Refusal::TooLong, QString::number(kMostDigits)};
    }
    return LineBox::keyRefusal(after, key);
}

std::optional<controls::RefusalReason> cFloat::typedRefusal() const
{
    // The program sets numbers only, so only a text typed can be refused; a lone sign or point is
    // no entry: leaving the box empties it.
    const double most = std::pow(10.0, maxDigits_) - std::pow(10.0, -decimalPlaces_);
    return controls::fnTypedNumberRefusal(text(), decimalPlaces_, std::max(minValue_, -most), std::min(maxValue_, most));
}

bool cFloat::refusesTyped() const
{
    return typedRefusal().has_value();
}

void cFloat::refuseTyped()
{
    const controls::RefusalReason why = typedRefusal().value_or(controls::RefusalReason{controls::Refusal::Number, {}});
    controls::sbRefuseTyped(this, why.what, text(), [this] { setFocus(Qt::OtherFocusReason); }, why.detail);
}

bool cFloat::settleTyped()
{
    if (!refusesTyped())
        return true;
    refuseTyped();
    return false;
}

bool cFloat::finishEditing(Qt::FocusReason reason)
{
    if (text().isEmpty())
        return true;
    if (refusesTyped()) {
        // Another window coming to the front is no leaving of the box: the text waits as typed.
        if (reason == Qt::ActiveWindowFocusReason)
            return true;
        refuseTyped();
        return false;
    }
    if (!isModified() && !asTyped_)
        return true;
    const std::optional<double> value = fnEntryNumber(text(), decimalPlaces_);
    asTyped_ = false;
    if (!value) {
        QLineEdit::setText(QString()); // a lone sign or point
        return true;
    }
    QLineEdit::setText(format(*value));
    return true;
}

void cFloat::focusInEvent(QFocusEvent* e)
{
    // The focus comes before the press that brought it: the press selects, once it has placed
    // the cursor as every press does.
    focusByClick_ = e->reason() == Qt::MouseFocusReason;
    // The window coming back to the front, or a popup closing, goes on with the same stay.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        handled_ = false;
    controls::LineBox::focusInEvent(e);
}

void cFloat::mousePressEvent(QMouseEvent* e)
{
    // A press into a window not yet active comes before the focus, which then comes as the
    // window's (ActiveWindowFocusReason), not the mouse's: the press that finds the box without
    // the focus brings it all the same.
    const bool bringsFocus = focusByClick_ || !hasFocus();
    // The focus the program put in the box selects nothing: the first click of the stay selects
    // the value the clerk has not yet touched, as a click bringing the focus does. A value
    // already selected (Tab, a refusal) is the clerk's to place the cursor in.
    const bool untouched = !handled_ && !isModified() && !hasSelectedText();
    handled_ = true;
    const bool select = (bringsFocus || untouched) && e->button() == Qt::LeftButton;
    focusByClick_ = false;
    controls::LineBox::mousePressEvent(e);
    clickSelected_ = select;
    if (select) {
        pressAt_ = e->position().toPoint();
        selectAll();
    }
}

void cFloat::mouseMoveEvent(QMouseEvent* e)
{
    // The hand's tremble during the click keeps the selection; a drag selects what it covers.
    if (clickSelected_ && (e->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    if (clickSelected_)
        setCursorPosition(cursorPositionAt(pressAt_)); // the drag selects from where it began
    clickSelected_ = false;
    controls::LineBox::mouseMoveEvent(e);
}

void cFloat::mouseReleaseEvent(QMouseEvent* e)
{
    clickSelected_ = false;
    controls::LineBox::mouseReleaseEvent(e);
}
