#pragma once
// What the tests of the grouped screens share (the customer fabric production and the
// subcontract receipts, the customer fabric shipments): the screen `S` opened over the data
// fixture `Data`, a query over a period with the levels chosen and the work kind, the grid's rows
// and the value lists shown.
#include <algorithm>

#include <QHeaderView>
#include <QTableView>

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "queries/common/grouped_screen.h"

namespace queriestest {

template <class Data, class S>
class GroupedScreenCase : public Data {
protected:
    // `levels`: the grouping lists the screen shows and the query sets.
    explicit GroupedScreenCase(int levels = queries::kGroupedLevelCount) : levels_(levels) {}

    S* s = nullptr;
    void open(const char* id) { s = this->Data::template open<S>(QString::fromLatin1(id)); }
    void query(const QString& from, const QString& to, queries::GroupedChoices choices, int scope = 2)
    {
        s->FROMDATE->setText(from);
        s->TODATE->setText(to);
        for (int i = 0; i < levels_; ++i) s->CBOGUBUN[std::size_t(i)]->setListIndex(choices[std::size_t(i)]);
        s->OPTR[std::size_t(scope)]->setValue(true);
        this->press(BTN_QUERY);
    }
    // The grid's rows as they stand, the columns joined by "|".
    QStringList gridRows() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) {
            QStringList f;
            for (int c = 1; c <= s->SS->MaxCols(); ++c) f << s->SS->GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    // The value lists shown, as "level:first item/items".
    QStringList shownLists() const
    {
        QStringList out;
        for (int i = 0; i < queries::kGroupedLevelCount; ++i)
            if (!s->CBOGUBUN1[std::size_t(i)]->isHidden())
                out << QString::number(i + 1) + ":" + s->CBOGUBUN1[std::size_t(i)]->List(0) + "/"
                           + QString::number(s->CBOGUBUN1[std::size_t(i)]->ListCount());
        return out;
    }

    // The choosers and the shown value lists that stand off their columns, as "what: where it
    // stands / where its column's header cell is" (none: every one in its place). Each chooser
    // stands on the conditions' second row above the grid column it fills, as wide as the part of
    // the column the grid shows; each shown value list lies over that column's header cell.
    QStringList offTheirColumns() const
    {
        const auto* view = qobject_cast<const QTableView*>(s->SS->cellView());
        if (!view) return {"no cells' view"};
        const QHeaderView* head = view->horizontalHeader();
        const auto at = [&](const QWidget* w) { return QRect(w->mapTo(s, QPoint(0, 0)), w->size()); };
        const auto text = [](const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
        const QWidget* vp = head->viewport();
        const int left = vp->mapTo(s, QPoint(0, 0)).x(), right = left + vp->width();
        QStringList off;
        for (int i = 0; i < levels_; ++i) {
            const int c = i + 1, from = vp->mapTo(s, QPoint(head->sectionViewportPosition(c), 0)).x();
            const int x = std::clamp(from, left, right), x2 = std::clamp(from + head->sectionSize(c), left, right);
            const QRect cell(x, head->mapTo(s, QPoint(0, 0)).y(), x2 - x, head->height());
            const QRect chooser = at(s->CBOGUBUN[std::size_t(i)]);
            if (chooser.x() != cell.x() || chooser.width() != cell.width() || chooser.y() <= at(s->FROMDATE).bottom()
                || chooser.bottom() > at(s->xPanel1).bottom())
                off << QString("chooser %1: %2 / %3").arg(c).arg(text(chooser), text(cell));
            const ComboBox* list = s->CBOGUBUN1[std::size_t(i)];
            if (!list->isHidden() && at(list) != cell) off << QString("value list %1: %2 / %3").arg(c).arg(text(at(list)), text(cell));
        }
        return off;
    }

private:
    int levels_;
};

} // namespace queriestest
