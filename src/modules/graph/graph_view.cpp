/*
 * Turns the pointer's moves, left releases inside the view and its leaving into callbacks for the
 * graph window, each fired after QChartView has handled the event.
 */
#include "modules/graph/graph_view.h"

#include <QMouseEvent>

#include "controls/control_events.h"

GraphView::GraphView(QWidget* parent) : QChartView(parent)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setRubberBand(QChartView::NoRubberBand);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
}

void GraphView::mouseMoveEvent(QMouseEvent* e)
{
    QChartView::mouseMoveEvent(e);
    controls::fire(MouseMove, int(e->position().x()), int(e->position().y()));
}

void GraphView::mouseReleaseEvent(QMouseEvent* e)
{
    QChartView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        controls::fire(Click);
}

void GraphView::leaveEvent(QEvent* e)
{
    QChartView::leaveEvent(e);
    controls::fire(MouseLeave);
}
