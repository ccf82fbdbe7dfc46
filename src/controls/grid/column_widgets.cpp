/*
 * Keeps widgets lined up with the columns of a grid. sbSSKeepAtColumns makes one ColumnKeeper,
 * which runs the same placing step at once, at each columnsMoved signal of the grid and when the
 * parent of a box is resized, moved or shown. The keeper is a child of the grid, so the grid
 * deletes it and nobody else has to hold it.
 */
#include "controls/grid/column_widgets.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "controls/grid/spread.h"

namespace {

class ColumnKeeper : public QObject {
public:
    ColumnKeeper(Spread& grid, std::vector<std::pair<int, QWidget*>> boxes, bool overHeader)
        : QObject(&grid), grid_(grid), boxes_(std::move(boxes)), overHeader_(overHeader)
    {
        connect(&grid, &Spread::columnsMoved, this, [this] { place(); });
        for (const auto& [col, box] : boxes_) {
            Q_UNUSED(col);
            // A box that stands on a widget of its own changes nothing of that widget's size.
            if (box->parentWidget() && box->parentWidget() != &grid) box->parentWidget()->installEventFilter(this);
            // The size limits a box brought along go, since a minimum width would keep it from
            // shrinking with a narrow column.
            box->setMinimumWidth(0);
            box->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        place();
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move || e->type() == QEvent::Show) place();
        return QObject::eventFilter(watched, e);
    }

private:
    void place()
    {
        for (const auto& [col, box] : boxes_) {
            QWidget* parent = box->parentWidget();
            if (!parent) continue;
            const QRect r = grid_.ColumnRect(col);
            // Grid and box may have different parents, so the corner travels through screen
            // coordinates into the pixels of the box's parent.
            const QPoint at = parent->mapFromGlobal(grid_.mapToGlobal(r.topLeft()));
            if (overHeader_)
                box->setGeometry(at.x(), at.y(), r.width(), r.height());
            else
                box->setGeometry(at.x(), box->y(), r.width(), box->height());
        }
    }

    Spread& grid_;
    std::vector<std::pair<int, QWidget*>> boxes_;
    bool overHeader_;
};

} // namespace

void sbSSKeepAtColumns(Spread& grid, std::vector<std::pair<int, QWidget*>> boxes, bool overHeader)
{
    new ColumnKeeper(grid, std::move(boxes), overHeader);
}
