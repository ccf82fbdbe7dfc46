#pragma once
// Whether the hourglass stood while a grid's cells were written: seen at every change of the
// grid's model, so that a query whose statement and fill run under the wait pointer is told from
// one that only sets it after (or never).
#include <optional>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>

#include "controls/grid/spread.h"
#include "pointer_at_boxes.h"

namespace yarntest {

class PointerWhileFilled {
public:
    explicit PointerWhileFilled(Spread& grid)
    {
        QAbstractItemModel* model = qobject_cast<QAbstractItemView*>(grid.cellView())->model();
        const auto seen = [this] {
            const bool wait = pointertest::hourglassShown();
            wait_ = wait_.value_or(true) && wait;
        };
        connections_[0] = QObject::connect(model, &QAbstractItemModel::dataChanged, seen);
        connections_[1] = QObject::connect(model, &QAbstractItemModel::rowsInserted, seen);
        connections_[2] = QObject::connect(model, &QAbstractItemModel::modelReset, seen);
    }
    ~PointerWhileFilled()
    {
        for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
    }
    PointerWhileFilled(const PointerWhileFilled&) = delete;
    PointerWhileFilled& operator=(const PointerWhileFilled&) = delete;

    // nullopt when the grid did not change; else whether the hourglass stood at every change.
    std::optional<bool> waited() const { return wait_; }

private:
    std::optional<bool> wait_;
    QMetaObject::Connection connections_[3];
};

} // namespace yarntest
