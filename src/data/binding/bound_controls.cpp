/*
 * Reads and writes a control as text, finding its class at run time with qobject_cast. Each
 * function tries the classes in turn and the first match decides, so the order of the tests
 * matters where one class derives from another. No state is kept between calls.
 */
#include "data/binding/bound_controls.h"

#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/mask_box.h"
#include "controls/boxes/rich_text_box.h"

namespace data {

ControlKind controlKind(const QWidget* control)
{
    if (qobject_cast<const ComboBox*>(control))
        return ControlKind::ComboBox;
    if (qobject_cast<const CheckBox*>(control))
        return ControlKind::CheckBox;
    if (qobject_cast<const cFloat*>(control))
        return ControlKind::Number;
    if (qobject_cast<const MaskEdBox*>(control))
        return ControlKind::Masked;
    // Any other control ends here, a null pointer too.
    return ControlKind::Text;
}

QString fnControlText(const QWidget* control)
{
    if (const auto* box = qobject_cast<const controls::LineBox*>(control))
        return box->Text();
    if (const auto* combo = qobject_cast<const ComboBox*>(control))
        return combo->Text();
    if (const auto* check = qobject_cast<const CheckBox*>(control))
        return QString::number(check->Value());
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* lines = qobject_cast<const RichTextBox*>(control))
        return lines->Text();
    // No known class, or a null pointer: an empty text.
    return {};
}

void sbControlSetText(QWidget* control, const QString& text)
{
    if (auto* number = qobject_cast<cFloat*>(control)) {
        bool ok = false;
        const double v = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
        number->setValue(ok ? v : 0);
    } else if (auto* box = qobject_cast<controls::LineBox*>(control)) {
        box->setText(text);
    } else if (auto* combo = qobject_cast<ComboBox*>(control)) {
        combo->setText(text);
    } else if (auto* check = qobject_cast<CheckBox*>(control)) {
        // Only "1" ticks the box; "Y" or an empty text clears it.
        check->setValue(text.trimmed() == QLatin1String("1") ? 1 : 0);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* lines = qobject_cast<RichTextBox*>(control)) {
        lines->setText(text);
    }
}

} // namespace data
