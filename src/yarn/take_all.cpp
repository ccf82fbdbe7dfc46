#include "yarn/take_all.h"

#include <QtGlobal>

#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"

namespace yarn {

void sbTakeAll(Spread& grid, btnButton& button, const TakeAllColumns& cols)
{
    if (grid.GetText(cols.key, 1).trimmed().isEmpty()) return;
    const bool all = button.Caption() == QStringLiteral("전체넘기기");
    grid.setReDraw(false);
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (all) {
            const qint64 n = qint64(fnSSGetValue(grid, cols.stock, r));
            // Kilograms in hundredths, so that the product is exact to the gram shown.
            const qint64 cents = qRound64(fnSSGetValue(grid, cols.boxKg, r) * 100) * n;
            grid.SetText(cols.out, r, QString::number(n));
            grid.SetText(cols.kg, r, QString::number(double(cents) / 100, 'f', 2));
        } else {
            grid.SetText(cols.out, r, QStringLiteral("0"));
            grid.SetText(cols.kg, r, QStringLiteral("0"));
        }
    }
    grid.setReDraw(true);
    // Taken at the user's word, the counts are input; taken back, nothing is left to save.
    if (all)
        grid.noteUserEdit();
    else
        grid.markEditsSaved();
    button.setCaption(all ? QStringLiteral("전체넘기기 취소") : QStringLiteral("전체넘기기"));
}

} // namespace yarn
