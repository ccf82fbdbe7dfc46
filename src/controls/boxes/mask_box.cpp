#include "controls/boxes/mask_box.h"

#include <algorithm>

#include <QMouseEvent>

namespace {

// Characters that a literal of ours must escape to be taken as such by the line edit's mask.
bool isLineEditMaskChar(QChar c)
{
    return QStringView(u"AaNnXx90DdHhBb#><![]{}\\;").contains(c);
}

QChar placeholderFor(QChar c)
{
    switch (c.unicode()) {
    case u'#':
    case u'9': return u'0';
    case u'A':
    case u'a': return u'n';
    case u'?': return u'a';
    case u'&':
    case u'C': return u'x';
    default: return QChar();
    }
}

} // namespace

MaskEdBox::MaskEdBox(QWidget* parent) : controls::LineBox(parent) {}

void MaskEdBox::setMask(const QString& mask)
{
    mask_ = mask;
    literal_.clear();
    QString lineEditMask;
    for (int i = 0; i < mask.size(); ++i) {
        QChar c = mask.at(i);
        if (c == u'>' || c == u'<') {
            lineEditMask += c;
            continue;
        }
        if (c == u'\\' && i + 1 < mask.size())
            c = mask.at(++i);
        else if (const QChar p = placeholderFor(c); !p.isNull()) {
            lineEditMask += p;
            literal_.push_back(false);
            continue;
        }
        if (isLineEditMaskChar(c))
            lineEditMask += u'\\';
        lineEditMask += c;
        literal_.push_back(true);
    }
    setInputMask(mask.isEmpty() ? QString() : lineEditMask + u';' + kPromptChar);
}

void MaskEdBox::focusInEvent(QFocusEvent* e)
{
    controls::LineBox::focusInEvent(e);
    sbCursorToFirstPlace();
}

void MaskEdBox::mousePressEvent(QMouseEvent* e)
{
    controls::LineBox::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier)) sbCursorToFirstPlace();
}

void MaskEdBox::sbCursorToFirstPlace()
{
    if (mask_.isEmpty() || !ClipText().isEmpty()) return;
    setCursorPosition(int(std::find(literal_.begin(), literal_.end(), false) - literal_.begin()));
}

QString MaskEdBox::Text() const
{
    return mask_.isEmpty() ? text() : displayText();
}

QString MaskEdBox::ClipText() const
{
    if (mask_.isEmpty())
        return text();
    const QString shown = displayText();
    QString typed;
    for (int i = 0; i < shown.size(); ++i) {
        const bool isLiteral = i < int(literal_.size()) && literal_[size_t(i)];
        if (!isLiteral && shown.at(i) != kPromptChar)
            typed += shown.at(i);
    }
    return typed;
}
