#include "controls/grid/spread_delegate.h"

#include "controls/control_events.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "controls/boxes/combo_box.h"
#include "controls/grid/grid_format.h"
#include "platform/input_method.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/spread.h"
#include "controls/grid/spread_view.h"
#include "controls/typed_number.h"
#include "controls/user_edit.h"
#include "platform/dialogs.h"

namespace controls {

namespace {

constexpr int kTextMargin = 3;
constexpr int kComboButton = 14;

// Keys typed into a number cell: a sign where negatives are allowed, digits, the cell's
// separator and a point where it keeps decimals. Every digit is kept, decimals past the cell's
// and digits past its range too: the cell refuses such a number with its reason as it is left
// (cellfmt::typedNumberRefusal), where a digit dropped at the key would leave another number. A
// separator the user types stays where he put it (the cell is left only with a number: "20,5" is
// refused then, not read as 205).
class NumberValidator : public QValidator {
public:
    NumberValidator(const CellTypeSettings& settings, QObject* parent) : QValidator(parent), settings_(settings) {}

    State validate(QString& input, int&) const override
    {
        const int decimals = settings_.type == ss::CellTypeInteger ? 0 : settings_.decimals;
        int intDigits = 0, fracDigits = 0;
        bool point = false;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            if (i == 0 && c == QLatin1Char('-') && settings_.min < 0)
                continue;
            if (c.isDigit() && c.unicode() < 128)
                ++(point ? fracDigits : intDigits);
            else if (c == settings_.sepChar && settings_.separator)
                continue;
            else if (c == settings_.decimalChar && !point && decimals > 0)
                point = true;
            else
                return Invalid;
        }
        if (fracDigits > kMostDecimals || intDigits > kMostDigits)
            return Invalid;
        return cellfmt::normalize(input, settings_) ? Acceptable : Intermediate;
    }

    // The most digits kept while typing, on either side of the point: what a double holds.
    static constexpr int kMostDigits = 15;
    static constexpr int kMostDecimals = 10;

private:
    CellTypeSettings settings_;
};

// Text cells: the letter case is applied as the user types; a character set refuses the rest.
class EditValidator : public QValidator {
public:
    EditValidator(int charCase, int charSet, QObject* parent) : QValidator(parent), charCase_(charCase)
    {
        switch (charSet) {
        case ss::CharSetAlpha: pattern_.setPattern(QStringLiteral("^[\\p{L} ]*$")); break;
        case ss::CharSetAlphanumeric: pattern_.setPattern(QStringLiteral("^[\\p{L}\\p{N} ]*$")); break;
        case ss::CharSetNumeric: pattern_.setPattern(QStringLiteral("^[0-9.+\\-]*$")); break;
        // The mill's numbers: letters of either case, digits, blanks and every ASCII mark
        // ("1-27010101", "LG27-2373-R", "12/3", "A.1", "(S)").
        case ss::CharSetCode: pattern_.setPattern(QStringLiteral("^[\\p{L}\\p{N} !-/:-@\\[-`{-~]*$")); break;
        default: break;
        }
    }

    State validate(QString& input, int&) const override
    {
        if (charCase_ == ss::CaseUpper)
            input = input.toUpper();
        else if (charCase_ == ss::CaseLower)
            input = input.toLower();
        if (!pattern_.pattern().isEmpty() && !pattern_.match(input).hasMatch())
            return Invalid;
        return Acceptable;
    }

private:
    int charCase_;
    QRegularExpression pattern_;
};

// Date cells: digits and separators, ten at most. Typed over a date (from its start or from any
// place in it) the keys replace what stood behind the cursor, so that a date typed over the old
// one is the new date, not keys refused one by one.
class DateCellValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        static const QRegularExpression chars(QStringLiteral("^[0-9/.\\-]*$"));
        if (!chars.match(input).hasMatch())
            return Invalid;
        if (input.size() > 10 && pos < input.size())
            input.truncate(pos);
        return input.size() <= 10 ? Acceptable : Invalid;
    }
};

// The picture mask's characters in the line edit's terms: 9 digit, A letter, N letter or
// digit, X and ? any character, H hex digit; every position may stay blank while typing.
QString qtInputMask(const QString& picture)
{
    QString out;
    for (QChar c : picture) {
        switch (c.unicode()) {
        case '9': out += QLatin1Char('0'); break;
        case '#': out += QLatin1Char('#'); break;
        case 'A': out += QLatin1Char('a'); break;
        case 'N': out += QLatin1Char('n'); break;
        case 'X':
        case '?': out += QLatin1Char('x'); break;
        case 'H': out += QLatin1Char('h'); break;
        default:
            if (QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(c))
                out += QLatin1Char('\\');
            out += c;
        }
    }
    return out;
}

// Why a key typed into a cell's line editor, which changed nothing there, is refused: told after
// the key. nullopt for a key that changes nothing the cell shows (a zero a leading zero absorbs).
std::optional<RefusalReason> cellKeyRefusal(const CellTypeSettings& type, const QLineEdit& line, const QString& after,
                                            const QString& key)
{
    if (fnFindControlChar(key) >= 0)
        return std::nullopt; // told as the cell takes it, as a paste of one is
    if (type.isNumber()) {
        QString plain = after;
        if (type.decimalChar != QLatin1Char('.'))
            plain.replace(QLatin1Char('.'), QLatin1Char(' ')).replace(type.decimalChar, QLatin1Char('.'));
        const int decimals = type.type == ss::CellTypeInteger ? 0 : type.decimals;
        if (const std::optional<Refusal> why = fnNumberKeyRefusal(plain, decimals, type.min < 0))
            return RefusalReason{*why, QString()};
        if (after.contains(QLatin1Char(',')) && !(type.separator && type.sepChar == QLatin1Char(',')))
            return RefusalReason{Refusal::Number, QString()}; // "20,5": no decimal comma, and no digits run together
        if (fnIsNumberPrefix(plain, 15))
            return RefusalReason{Refusal::TooLong, QString::number(NumberValidator::kMostDigits)};
        return RefusalReason{Refusal::Key, key};
    }
    if (type.type == ss::CellTypeDate && key.size() == 1 && key.at(0).isDigit())
        return RefusalReason{Refusal::TooLong, QStringLiteral("10")}; // a digit past the whole date
    if (line.maxLength() > 0 && after.size() > line.maxLength() && !line.hasSelectedText())
        return RefusalReason{Refusal::TooLong, QString::number(line.maxLength())};
    return RefusalReason{Refusal::Key, key};
}

// The line editor of a text, number, date or masked cell: a character key that changed nothing was
// refused, and the clerk is told why after the key, never finding a digit or letter gone without a
// word.
class CellLineEdit : public QLineEdit {
public:
    CellLineEdit(Spread* spread, const CellTypeSettings& type, QWidget* parent)
        : QLineEdit(parent), spread_(spread), type_(type)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        sbDeliverTypedKey(*this, e, spread_, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); },
                          [this](const QString& after, const QString& key) { return cellKeyRefusal(type_, *this, after, key); });
    }

private:
    Spread* spread_;
    CellTypeSettings type_;
};

// The text an editor starts with: numbers in plain notation with the cell's decimal point.
QString editText(const QString& stored, const CellTypeSettings& settings)
{
    if (settings.isNumber() && settings.decimalChar != QLatin1Char('.')) {
        QString t = stored;
        return t.replace(QLatin1Char('.'), settings.decimalChar);
    }
    return stored;
}

void drawGridLines(QPainter& p, const QRect& r, const QColor& color, bool bottom)
{
    p.setPen(color);
    p.drawLine(r.topRight(), r.bottomRight());
    if (bottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

void drawBorder(QPainter& p, const QRect& r, const BorderSettings& b)
{
    auto edge = [&p](const BorderEdge& e, QPoint a, QPoint z) {
        if (e.style == ss::BorderStyleDefault)
            return;
        QPen pen(QColor::fromRgb(e.rgb));
        pen.setStyle(e.style == ss::BorderStyleDash ? Qt::DashLine
                     : e.style == ss::BorderStyleDot ? Qt::DotLine
                                                     : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(a, z);
    };
    edge(b.left, r.topLeft(), r.bottomLeft());
    edge(b.right, r.topRight(), r.bottomRight());
    edge(b.top, r.topLeft(), r.topRight());
    edge(b.bottom, r.bottomLeft(), r.bottomRight());
}

} // namespace

CellLook cellLook(const GridModel& m, int col, int row, const QFont& base)
{
    CellLook look;
    look.type = &m.cellType(col, row);
    look.back = QColor::fromRgb(m.attr(col, row, Attr::BackColor));
    look.fore = QColor::fromRgb(m.attr(col, row, Attr::ForeColor));
    look.hAlign = int(m.attr(col, row, Attr::HAlign));
    look.vAlign = int(m.attr(col, row, Attr::VAlign));
    look.border = m.attr(col, row, Attr::Border);
    look.font = base;
    const FontSettings& f = m.fontSettings(m.attr(col, row, Attr::Font));
    if (!f.family.isEmpty())
        look.font.setFamilies({f.family});
    if (f.pointSize > 0)
        look.font.setPointSizeF(f.pointSize);
    look.font.setBold(f.bold);
    look.font.setItalic(f.italic);
    look.font.setUnderline(f.underline);
    look.font.setStrikeOut(f.strikeOut);
    if (GridModel::text(m.row(row), 0) == QLatin1String("D")) { // a row marked for deletion
        look.font.setStrikeOut(true);
        look.fore = QColor(128, 128, 128);
    }
    return look;
}

int textFlags(const CellLook& look)
{
    int flags = look.hAlign == ss::HAlignRight    ? Qt::AlignRight
              : look.hAlign == ss::HAlignCenter ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
    flags |= look.vAlign == ss::VAlignTop      ? Qt::AlignTop
           : look.vAlign == ss::VAlignBottom ? Qt::AlignBottom
                                             : Qt::AlignVCenter;
    if (look.type && look.type->wrapsText())
        flags |= Qt::TextWordWrap;
    return flags;
}

QString cellTextShown(const QString& text, const QFont& font, int width, int flags)
{
    if ((flags & Qt::TextWordWrap) || text.contains(QLatin1Char('\n')))
        return text;
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) <= width)
        return text;
    // Cut where the text runs out of the cell, with the mark on that side: a right-aligned amount
    // clipped on its left ("1,058.00" seen as ".058.00") would read as another number.
    return fm.elidedText(text, (flags & Qt::AlignRight) ? Qt::ElideLeft : Qt::ElideRight, width);
}

namespace {
// A number cell, or a right-aligned cell that shows a number ("1,234.00", "-5", ".00", a share
// "100.00%").
bool isAmount(const CellTypeSettings& type, const CellLook& look, const QString& shown)
{
    if (shown.isEmpty() || (textFlags(look) & Qt::TextWordWrap))
        return false;
    if (type.isNumber())
        return true;
    if (!(textFlags(look) & Qt::AlignRight))
        return false;
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[0-9,]*\\.?[0-9]+%?\\s*$"));
    return number.match(shown).hasMatch();
}
} // namespace

void drawCellText(QPainter& p, const QRect& r, const QString& text, const CellLook& look)
{
    if (text.isEmpty())
        return;
    p.save();
    p.setClipRect(r);
    p.setFont(look.font);
    p.setPen(look.fore);
    const QRect inner = r.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const int flags = textFlags(look);
    p.drawText(inner, flags, cellTextShown(text, look.font, inner.width(), flags));
    p.restore();
}

void SpreadCombo::showPopup()
{
    fitPopupToItems(*this);
    QComboBox::showPopup();
    view()->installEventFilter(this);
}

// A list that takes typed text: a letter typed while its pop-up is open closes the pop-up and goes
// to the text, where the user meant it (the pop-up would only jump to an item and drop the rest).
bool SpreadCombo::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == view() && e->type() == QEvent::KeyPress && isEditable() && lineEdit()) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            hidePopup();
            lineEdit()->setFocus();
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
            QCoreApplication::sendEvent(lineEdit(), &copy);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, e);
}

void SpreadCombo::hidePopup()
{
    QComboBox::hidePopup();
    emit popupClosed();
}

SpreadDelegate::SpreadDelegate(Spread* spread, SpreadView* view)
    : QStyledItemDelegate(view), spread_(spread), view_(view)
{
}

void SpreadDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridModel& m = spread_->model();
    const int col = index.column(), row = index.row() + 1;
    if (row > m.maxRows() || col > m.maxCols())
        return;
    CellLook look = cellLook(m, col, row, option.font);
    const QRect r = option.rect;
    p->fillRect(r, look.back);

    const bool current = index == view_->currentIndex();
    const int mode = spread_->opMode_;
    const bool rowModes = mode != ss::OpModeNormal && mode != ss::OpModeReadOnly;
    if ((option.state & QStyle::State_Selected) && (rowModes || !current)) {
        QColor sel = spread_->selBack_;
        if (!sel.isValid()) {
            sel = option.palette.color(QPalette::Highlight);
            sel.setAlpha(70);
        }
        p->fillRect(r, sel);
    }

    const bool mergedAbove = view_->mergedWithAbove(col, row);
    const bool mergedBelow = row < m.maxRows() && view_->mergedWithAbove(col, row + 1);
    const CellTypeSettings& type = *look.type;
    const QString stored = spread_->liveStored(col, row);
    QStyle* style = view_->style();

    switch (type.type) {
    case ss::CellTypeCheckBox: {
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled | (stored == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
        const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth), style->pixelMetric(QStyle::PM_IndicatorHeight));
        QRect boxRect(QPoint(), size);
        boxRect.moveCenter(r.center());
        if (!type.checkCenter || !type.checkText.isEmpty())
            boxRect.moveLeft(r.left() + kTextMargin);
        box.rect = boxRect;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, view_);
        if (!type.checkText.isEmpty())
            drawCellText(*p, r.adjusted(boxRect.width() + kTextMargin, 0, 0, 0), type.checkText, look);
        break;
    }
    case ss::CellTypeButton: {
        QStyleOptionButton button;
        button.rect = r.adjusted(1, 1, -1, -1);
        button.text = type.buttonText;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = option.palette;
        if (type.buttonColor.isValid()) button.palette.setColor(QPalette::Button, type.buttonColor);
        p->save();
        p->setFont(look.font);
        style->drawControl(QStyle::CE_PushButton, &button, p, view_);
        p->restore();
        break;
    }
    case ss::CellTypeComboBox: {
        const QRect arrow(r.right() - kComboButton, r.top(), kComboButton, r.height());
        if (!mergedAbove && !mergedBelow)
            drawCellText(*p, r.adjusted(0, 0, -kComboButton, 0), stored, look);
        QStyleOption o;
        o.rect = arrow.adjusted(3, r.height() / 2 - 4, -3, -(r.height() / 2 - 4));
        o.palette = option.palette;
        o.state = QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &o, p, view_);
        break;
    }
    default:
        if (!mergedAbove && !mergedBelow) {
            const QString shown = cellfmt::display(stored, type);
            // An amount is never cut: its column grows to it.
            if (isAmount(type, look, shown)) {
                const int needed = QFontMetrics(look.font).horizontalAdvance(shown) + 2 * kTextMargin + 1;
                if (needed > r.width())
                    spread_->widenToShow(col, needed);
            }
            drawCellText(*p, r, shown, look);
        }
    }

    drawGridLines(*p, r, spread_->gridColor_, !mergedBelow);
    if (look.border)
        drawBorder(*p, r, m.borderSettings(look.border));
    if (current && !rowModes) {
        p->setPen(QPen(Qt::black, 2));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r.adjusted(1, 1, -1, -1));
    }
}

QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const GridModel& m = spread_->model();
    const int col = index.column(), row = index.row() + 1;
    const CellTypeSettings& type = m.cellType(col, row);
    const CellLook look = cellLook(m, col, row, option.font);
    QWidget* editor = nullptr;
    const bool reached = std::exchange(const_cast<SpreadDelegate*>(this)->openedByReach_, false);
    if (type.type == ss::CellTypeComboBox) {
        auto* combo = new SpreadCombo(parent);
        combo->addItems(type.comboItems);
        combo->setEditable(type.comboEditable);
        controls::keepTypedText(*combo); // a list cell typed into keeps the text typed, as a list box does
        combo->setFrame(false);
        auto* self = const_cast<SpreadDelegate*>(this);
        connect(combo, &QComboBox::activated, self, [self, combo] { self->comboChosen(combo); });
        connect(combo, &SpreadCombo::popupClosed, self, [self, combo] {
            QTimer::singleShot(0, combo, [self, combo] { self->comboClosed(combo); });
        });
        // A list the user types into opens without its pop-up: the pop-up would take the keys that
        // follow the first ("ACOTEX" typed became "A" and a jump in the list).
        if (!reached && !(type.comboEditable && startEmpty_))
            QTimer::singleShot(0, combo, [combo] {
                if (combo->isVisible())
                    combo->showPopup();
            });
        if (combo->lineEdit())
            connect(combo->lineEdit(), &QLineEdit::textEdited, self,
                    [this, col, row] {
                        editorTyped_ = true;
                        spread_->editorTextChanged(col, row);
                    });
        editor = combo;
    } else {
        auto* line = new CellLineEdit(spread_, type, parent);
        line->setFrame(false);
        line->setAlignment(Qt::Alignment(textFlags(look)) & (Qt::AlignHorizontal_Mask | Qt::AlignVCenter));
        if (type.isNumber()) {
            line->setValidator(new NumberValidator(type, line));
        } else if (type.type == ss::CellTypeDate) {
            line->setValidator(new DateCellValidator(line));
        } else if (type.type == ss::CellTypePic && !type.picMask.isEmpty()) {
            line->setInputMask(qtInputMask(type.picMask));
        } else if (type.type == ss::CellTypeEdit) {
            line->setMaxLength(type.editLen > 0 ? type.editLen : 32767);
            if (type.editCharCase != ss::CaseDefault || type.editCharSet != ss::CharSetAscii)
                line->setValidator(new EditValidator(type.editCharCase, type.editCharSet, line));
            if (typedPastInputMethod(type)) {
                platform::setInputMethodEnabled(line, false);
                line->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
            }
        }
        connect(line, &QLineEdit::textEdited, this, [this, col, row] {
            editorTyped_ = true;
            spread_->editorTextChanged(col, row);
        });
        editor = line;
    }
    editor->setFont(look.font);
    QPalette pal = editor->palette();
    pal.setColor(QPalette::Base, look.back);
    pal.setColor(QPalette::Text, look.fore);
    editor->setPalette(pal);
    editor->setAutoFillBackground(true);
    editor_ = editor;
    editorTyped_ = false;
    editorIndex_ = index;
    editorFilled_ = false;
    return editor;
}

bool SpreadDelegate::typedPastInputMethod(const CellTypeSettings& type)
{
    return type.type == ss::CellTypeEdit
        && (type.editCharSet == ss::CharSetAlphanumeric || type.editCharSet == ss::CharSetNumeric
            || type.editCharSet == ss::CharSetCode);
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const GridModel& m = spread_->model();
    const int col = index.column(), row = index.row() + 1;
    const CellTypeSettings& type = m.cellType(col, row);
    const QString stored = GridModel::text(m.row(row), col);
    // A repaint of the row (its state letter written while typing) hands the open editor its
    // cell again: what was typed stays while the cell itself still holds what it held.
    if (editor == editor_.data() && editorFilled_ && index == editorIndex_ && stored == editorStart_)
        return;
    const bool empty = std::exchange(const_cast<SpreadDelegate*>(this)->startEmpty_, false);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(int(type.comboItems.indexOf(stored)));
        if (combo->isEditable())
            combo->setEditText(empty ? QString() : stored);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const QString t = empty ? QString() : editText(stored, type);
        if (line->text() != t)
            line->setText(t);
        if (!empty && spread_->editReplace_)
            line->selectAll();
    }
    editorStart_ = stored;
    editorFilled_ = editor == editor_.data();
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        text = line->text();
    spread_->userCommit(index.column(), index.row() + 1, text);
}

void SpreadDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(0, 0, -1, -1));
}

bool SpreadDelegate::isEditing(int col, int row) const
{
    return editor_ && editorIndex_.isValid() && editorIndex_.column() == col && editorIndex_.row() + 1 == row;
}

QString SpreadDelegate::editorText() const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor_.data()))
        return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(editor_.data()))
        return line->text();
    return {};
}

void SpreadDelegate::showStored(const QString& stored)
{
    const QString text =
        editorIndex_.isValid()
            ? editText(stored, spread_->model().cellType(editorIndex_.column(), editorIndex_.row() + 1))
            : stored;
    if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) {
        combo->setCurrentIndex(combo->findText(text));
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) {
        if (line->text() != text)
            line->setText(text);
    }
}

void SpreadDelegate::commitAndClose()
{
    if (!editor_)
        return;
    QWidget* ed = editor_;
    editor_ = nullptr;
    emit commitData(ed);
    emit closeEditor(ed, QAbstractItemDelegate::NoHint);
}

std::optional<RefusalReason> SpreadDelegate::editorRefusal() const
{
    const auto* line = qobject_cast<const QLineEdit*>(editor_.data());
    if (!line || !editorIndex_.isValid())
        return std::nullopt;
    const CellTypeSettings& type = spread_->model().cellType(editorIndex_.column(), editorIndex_.row() + 1);
    if (type.isNumber())
        return cellfmt::typedNumberRefusal(line->text(), type);
    // A date the calendar does not have, or half a date: refused, never dropped for the old one.
    if (type.type == ss::CellTypeDate && !line->text().trimmed().isEmpty() && !cellfmt::parseDate(line->text(), type))
        return RefusalReason{Refusal::Date, {}};
    return std::nullopt;
}

bool SpreadDelegate::editorRefuses() const
{
    return editorRefusal().has_value();
}

void SpreadDelegate::refuseTyped()
{
    const RefusalReason why = editorRefusal().value_or(RefusalReason{Refusal::Number, {}});
    controls::sbRefuseTyped(
        spread_, why.what, editorText(),
        [editor = editor_] {
            if (editor)
                editor->setFocus(Qt::OtherFocusReason);
        },
        why.detail);
}

bool SpreadDelegate::commitTyped()
{
    if (!editor_)
        return true;
    if (editorRefuses()) {
        refuseTyped();
        return false;
    }
    commitAndClose();
    return true;
}

void SpreadDelegate::cancelEdit()
{
    if (!editor_)
        return;
    QWidget* ed = editor_;
    const bool typed = std::exchange(editorTyped_, false);
    const int col = editorIndex_.column(), row = editorIndex_.row() + 1;
    editor_ = nullptr;
    emit closeEditor(ed, QAbstractItemDelegate::RevertModelCache);
    // The cell's text goes back to what it held: what read it as it was typed (a row's amount
    // recomputed at each key) reads it once more, so that nothing keeps a figure of the dropped text.
    if (typed && col >= 0)
        spread_->editorTextChanged(col, row);
}

void SpreadDelegate::editorClosed(QWidget* editor)
{
    if (editor_ == editor)
        editor_ = nullptr;
}

void SpreadDelegate::comboChosen(SpreadCombo* combo)
{
    if (editor_ != combo)
        return;
    const int col = editorIndex_.column(), row = editorIndex_.row() + 1;
    const QString before = GridModel::text(spread_->model().row(row), col);
    commitAndClose();
    spread_->userComboClosed(col, row, GridModel::text(spread_->model().row(row), col) != before);
}

void SpreadDelegate::comboClosed(SpreadCombo* combo)
{
    if (editor_ != combo)
        return;
    const int col = editorIndex_.column(), row = editorIndex_.row() + 1;
    if (!combo->isEditable())
        cancelEdit();
    spread_->userComboClosed(col, row, false);
}

void SpreadDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (keyDepth_ > 0) {
        editor->hide();
        closedDuringKey_ << editor;
        return;
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

namespace {

// The keys with which the grid leaves an open cell.
bool leavesCell(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace

bool SpreadDelegate::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke == spread_->reportedKey_) // the key that opened the editor, reported already
            return false;
        // A key that leaves the cell with a number it cannot take is refused before the screen's
        // KeyDown acts on it: a line the screen adds below on Enter would close the cell with the
        // number rounded to its decimals ("0.001" shown as "0.00"), no word said.
        if (leavesCell(ke->key()) && editorRefuses()) {
            refuseTyped();
            return true;
        }
        const platform::KeyDelivery key;
        ++keyDepth_;
        const bool handled = spread_->handleKeyDown(ke);
        const bool closed = watched != editor_.data();
        if (--keyDepth_ == 0) {
            for (const QPointer<QWidget>& ed : std::exchange(closedDuringKey_, {}))
                if (ed) ed->deleteLater(); // taken once the key is back in the main event loop
        }
        if (handled || closed)
            return true; // a key whose editor went meanwhile goes no further

        const bool combo = qobject_cast<QComboBox*>(editor_.data()) != nullptr;
        switch (ke->key()) {
        case Qt::Key_Escape: cancelEdit(); return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (!commitTyped())
                return true;
            if (spread_->processTab_)
                view_->moveFromEditor(ke->key(), ke->modifiers());
            else
                view_->moveToEditableFromEditor(ke->key() == Qt::Key_Tab && !(ke->modifiers() & Qt::ShiftModifier));
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (combo)
                return false;
            if (!commitTyped())
                return true;
            view_->moveFromEditor(ke->key(), ke->modifiers());
            return true;
        default: return false;
        }
    }
    if (e->type() == QEvent::KeyRelease) {
        // The release is reported from inside the editor's event filter too: an editor the
        // screen's KeyUp closes (a finder it opens) lives on until the key is delivered.
        const platform::KeyDelivery key;
        ++keyDepth_;
        spread_->handleKeyUp(static_cast<QKeyEvent*>(e));
        const bool closed = watched != editor_.data();
        if (--keyDepth_ == 0) {
            for (const QPointer<QWidget>& ed : std::exchange(closedDuringKey_, {}))
                if (ed) ed->deleteLater();
        }
        return closed;
    }
    if (e->type() == QEvent::FocusOut && watched == editor_.data() && controls::fnKeyRefusalBeingTold(spread_)) {
        // The box that tells why a key typed into the cell was refused takes the focus while it
        // stands: no leaving of the cell. The editor stays open with its text and caret, the focus
        // comes back to it as the box goes, and the next key goes on with what was typed (closed,
        // the cell kept "24" and the next key began a new edit over it).
        return false;
    }
    if (e->type() == QEvent::FocusOut && watched == editor_.data() && editorRefuses()) {
        // A number the cell cannot take keeps its editor open: the cell is refused as it is left
        // and the focus comes back. Another window in front (the refusal's own box), another
        // screen or a pop-up is no leaving; the editor handles the event itself.
        const Qt::FocusReason reason = fnFocusOutReason(editor_.data(), *static_cast<QFocusEvent*>(e));
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            refuseTyped();
        return false;
    }
    return QStyledItemDelegate::eventFilter(watched, e);
}

} // namespace controls
