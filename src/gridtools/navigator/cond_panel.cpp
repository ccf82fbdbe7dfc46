#include "gridtools/navigator/cond_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QRegion>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/twips.h"
#include "gridtools/navigator/grid_nav.h"

QToolButton* fnPanelToggle(QWidget* parent, const QString& glyph, const QString& tip, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(glyph);
    b->setToolTip(tip);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(18, 18);
    return b;
}

void sbPanelToggles_Fold(QToolButton* const (&fold)[2], QToolButton* const (&place)[2], bool shown)
{
    fold[0]->setChecked(shown);
    fold[1]->setChecked(!shown);
    fold[0]->setEnabled(!shown);
    fold[1]->setEnabled(shown);
    for (QToolButton* b : place) b->setEnabled(shown);
}

CondPanelToggles::CondPanelToggles(QWidget* panel, QWidget* frame, std::function<void()> relayout)
    : QObject(panel), panel_(panel), frame_(frame), relayout_(std::move(relayout))
{
    // The panel: the toggles in a row at the top right, the frame below them between two
    // stretches, the left one empty when the frame stands at the left.
    delete panel->layout();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 3, 4, 9);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    optTOP_UpDown1[0] = fnPanelToggle(panel, QStringLiteral("↔"), QStringLiteral(" 조건 입력창 가운데 정렬 "), QStringLiteral("optTOP_UpDown1_0"));
    optTOP_UpDown1[1] = fnPanelToggle(panel, QStringLiteral("⇤"), QStringLiteral(" 조건 입력창 왼쪽 정렬 "), QStringLiteral("optTOP_UpDown1_1"));
    optTOP_UpDown[0] = fnPanelToggle(panel, QStringLiteral("▼"), QStringLiteral(" 조건 입력창 열기 "), QStringLiteral("optTOP_UpDown_0"));
    optTOP_UpDown[1] = fnPanelToggle(panel, QStringLiteral("▲"), QStringLiteral(" 조건 입력창 닫기 "), QStringLiteral("optTOP_UpDown_1"));
    for (QToolButton* b : {optTOP_UpDown1[0], optTOP_UpDown1[1], optTOP_UpDown[0], optTOP_UpDown[1]}) top->addWidget(b);
    column->addLayout(top);
    row_ = new QHBoxLayout;
    row_->addStretch(0);
    frame->setParent(panel);
    row_->addWidget(frame);
    row_->addStretch(1);
    column->addLayout(row_);
    // What a panel higher than its rows has left lies under the frame.
    column->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        connect(optTOP_UpDown[i], &QToolButton::clicked, this, [this, i](bool on) {
            if (on) optTOP_UpDown_Click(i);
        });
        connect(optTOP_UpDown1[i], &QToolButton::clicked, this, [this, i](bool on) {
            if (on) optTOP_UpDown1_Click(i);
        });
    }
    optTOP_UpDown[0]->setChecked(true);
    optTOP_UpDown[0]->setEnabled(false);
    sbCondPanel_Place();
    panel->installEventFilter(this);
    if (QWidget* screen = panel->parentWidget()) screen->installEventFilter(this);
}

bool CondPanelToggles::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == panel_ || watched == panel_->parentWidget()) && shown()
        && placedCentred_ != gbCondFrameCenter)
        sbCondPanel_Place();
    return QObject::eventFilter(watched, event);
}

bool CondPanelToggles::shown() const { return optTOP_UpDown[0]->isChecked(); }

void CondPanelToggles::optTOP_UpDown_Click(int index)
{
    const bool show = index == 0;
    sbPanelToggles_Fold(optTOP_UpDown, optTOP_UpDown1, show);
    frame_->setVisible(show);
    if (show)
        sbCondPanel_Place();
    else
        fitHeight();
    if (relayout_) relayout_();
    // A screen may lay its grid panel over the folded panel's row: the toggles stay on top and
    // take their clicks (only they, so the grid beside them keeps its own), or the conditions
    // could never be opened again.
    panel_->clearMask();
    if (show || !panel_->parentWidget()) return;
    panel_->layout()->activate();
    QRegion toggles;
    for (QToolButton* b : {optTOP_UpDown1[0], optTOP_UpDown1[1], optTOP_UpDown[0], optTOP_UpDown[1]})
        if (!b->isHidden()) toggles += b->geometry();
    const QRect over = toggles.boundingRect().translated(panel_->pos());
    for (const QObject* o : panel_->parentWidget()->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w != panel_ && !w->isWindow() && !w->isHidden() && w->geometry().intersects(over)) {
            panel_->setMask(toggles);
            panel_->raise();
            return;
        }
    }
}

void CondPanelToggles::optTOP_UpDown1_Click(int index)
{
    if (!optTOP_UpDown1[0]->isEnabled() && !optTOP_UpDown1[1]->isEnabled()) return;
    gbCondFrameCenter = index == 0;
    sbCondPanel_Place();
    // the clerk goes back to the rows: the screen's navigator grid (the toolkit names it) takes the focus
    if (QWidget* screen = placeFocusesGrid ? panel_->parentWidget() : nullptr)
        if (auto* grid = screen->findChild<QWidget*>(QStringLiteral("SS"))) grid->setFocus();
}

void CondPanelToggles::sbCondPanel_Place()
{
    placedCentred_ = gbCondFrameCenter;
    row_->setStretch(0, gbCondFrameCenter ? 1 : 0);
    optTOP_UpDown1[0]->setChecked(gbCondFrameCenter);
    optTOP_UpDown1[1]->setChecked(!gbCondFrameCenter);
    // The toggle that changes the placement is the one shown.
    optTOP_UpDown1[0]->setVisible(!gbCondFrameCenter);
    optTOP_UpDown1[1]->setVisible(gbCondFrameCenter);
    fitHeight();
}

void CondPanelToggles::setShownHeight(int twips)
{
    shownHeight_ = twips;
    fitHeight();
}

void CondPanelToggles::fitHeight()
{
    row_->invalidate();
    panel_->layout()->invalidate();
    const int rows = panel_->layout()->sizeHint().height();
    panel_->setFixedHeight(shown() && shownHeight_ > 0 ? std::max(rows, controls::twipsToPixels(shownHeight_)) : rows);
}
