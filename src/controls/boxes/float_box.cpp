#include "controls/boxes/float_box.h"

#include <QKeyEvent>

#include <cmath>

namespace {

constexpr QChar kSeparator = u',';

QString withoutSeparators(QString text)
{
    text.remove(kSeparator);
    return text.trimmed();
}

bool parseNumber(const QString& text, double& value)
{
    bool ok = false;
    value = withoutSeparators(text).toDouble(&ok);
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
        QLineEdit::setText(QString());
        return;
    }
    double value = 0;
    if (parseNumber(text, value))
        QLineEdit::setText(format(value));
}

double cFloat::Value() const
{
    double value = 0;
    return parseNumber(text(), value) ? value : 0.0;
}

void cFloat::setValue(double value)
{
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
    if (parseNumber(text(), value))
        QLineEdit::setText(format(value));
}

QValidator::State cFloat::validateInput(QString& input, int& pos) const
{
    if (input.isEmpty())
        return QValidator::Acceptable;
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
    if (decimals.size() > decimalPlaces_)
        return QValidator::Invalid;

    // A leading zero gives way to the digit typed after it ("0" then "5" reads "5").
    int zeros = 0;
    while (whole.size() - zeros > 1 && whole.at(zeros) == u'0')
        ++zeros;
    cursor -= qBound(0, cursor - start, zeros);
    whole.remove(0, zeros);
    if (whole.size() > maxDigits_)
        return QValidator::Invalid;

    const double value = (negative ? -1.0 : 1.0)
                       * QString(whole + u'.' + decimals).toDouble();
    if ((value > maxValue_ && value > 0) || (value < minValue_ && value < 0))
        return QValidator::Invalid;

    QString out = negative ? QStringLiteral("-") : QString();
    out += thousandSep_ ? groupThousands(whole) : whole;
    if (dot >= 0)
        out += u'.' + decimals;
    int newPos = 0;
    for (int seen = 0; newPos < out.size() && seen < cursor; ++newPos)
        seen += out.at(newPos) != kSeparator;
    input = out;
    pos = newPos;
    return whole.isEmpty() && decimals.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;
}

void cFloat::editKey(QKeyEvent* e)
{
    stepOverSeparator(e, kSeparator);
    controls::LineBox::editKey(e);
}

void cFloat::finishEditing()
{
    if (!isModified() || text().isEmpty())
        return;
    double value = 0;
    if (!parseNumber(text(), value)) {
        QLineEdit::setText(QString()); // a lone sign or point
        return;
    }
    QLineEdit::setText(format(qBound(minValue_, value, maxValue_)));
}
