/*
 * Makes the controls of forms and condition panels ready for use: each maker creates a box under
 * the given parent, sets its name and limits, and returns it for the caller to place. Captioned
 * rows go straight into a grid layout, while pairs and periods are wrapped in a holder widget that
 * fills a single layout cell.
 */
#include "controls/form_boxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/labels.h"
#include "controls/twips.h"

namespace controls {

int fnInnerWidth(const QWidget* w) { return pixelsToTwips(w->contentsRect().width()); }
int fnInnerHeight(const QWidget* w) { return pixelsToTwips(w->contentsRect().height()); }

// Each pair takes two layout columns, so pair 1 has its caption in column 2 and its control from
// column 3. A null control leaves the field's place empty. A span above 1 reaches into the columns
// of the next pair.
lTitle* sbFormRow(QGridLayout* layout, int row, int pair, const QString& caption, QWidget* control, int span)
{
    auto* title = new lTitle(layout->parentWidget());
    title->setCaption(caption);
    title->setMinimumWidth(96);
    layout->addWidget(title, row, pair * 2);
    if (control) layout->addWidget(control, row, pair * 2 + 1, 1, span);
    return title;
}

cText* fnTextBox(QWidget* parent, const QString& name, int length)
{
    auto* box = new cText(parent);
    box->setObjectName(name);
    box->setMaxLength(length);
    return box;
}

cText* fnConditionText(QWidget* parent, const char* name, bool hidden)
{
    cText* box = fnTextBox(parent, QString::fromLatin1(name), 0);
    box->setVisible(!hidden);
    return box;
}

ComboBox* fnConditionCombo(QWidget* parent, const char* name, bool editable, bool hidden)
{
    auto* box = new ComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    box->setVisible(!hidden);
    return box;
}

dDate* fnConditionDate(QWidget* parent, const char* name)
{
    auto* box = new dDate(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(110);
    return box;
}

cFloat* fnNumberBox(QWidget* parent, const QString& name, int digits, int decimals)
{
    auto* box = new cFloat(parent);
    box->setObjectName(name);
    box->setMaxDigits(digits);
    box->setMaskDecimalPlaces(decimals);
    box->setMaskDecimalFixed(decimals > 0);
    box->setMinValue(0);
    box->setValue(0);
    return box;
}

QWidget* fnPairBox(QWidget* parent, QWidget* first, QWidget* second, int firstWidth)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    first->setParent(holder);
    second->setParent(holder);
    first->setFixedWidth(firstWidth);
    layout->addWidget(first);
    layout->addWidget(second, 1);
    return holder;
}

// Two nested pairs put `to` at its place: with toLeft 132 the inner holder is 130 wide, `from`
// takes 110, the spacing 2 and the "~" the remaining 18, and the outer spacing of 2 brings `to` to
// 132. A toLeft of 114 or less leaves the "~" no room.
QWidget* fnPeriodBox(QWidget* parent, QWidget* from, QWidget* to, int toLeft)
{
    // the pair's own spacing of 2 pixels lies between the "~" and `to`
    return fnPairBox(parent, fnPairBox(parent, from, new QLabel(QStringLiteral("~"), parent), 110), to, toLeft - 2);
}

} // namespace controls
