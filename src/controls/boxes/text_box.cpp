#include "controls/boxes/text_box.h"

#include "controls/box_icons.h"

#include <QAction>

cText::cText(QWidget* parent)
    : controls::LineBox(parent), findAction_(addAction(controls::findButtonIcon(), TrailingPosition))
{
    findAction_->setVisible(false);
    connect(findAction_, &QAction::triggered, this, [this] { controls::fire(FindRequest); });
}

bool cText::isdicbtn() const
{
    return findAction_->isVisible();
}

void cText::setIsdicbtn(bool shown)
{
    findAction_->setVisible(shown);
}
