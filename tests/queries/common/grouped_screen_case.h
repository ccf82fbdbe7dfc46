#pragma once
// What the tests of the grouped screens share (the customer fabric production and the
// subcontract receipts, the customer fabric shipments): the screen `S` opened over the data
// fixture `Data`, a query over a period with the levels chosen and the work kind, the grid's rows
// and the value lists shown.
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

private:
    int levels_;
};

} // namespace queriestest
