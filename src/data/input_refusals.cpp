/*
 * Looks through typed codes and flagged grid rows for values that must not be saved. The grid
 * checks stop at the first bad cell, show one box and return true, which tells the caller to give
 * up the save.
 */
#include "data/input_refusals.h"

#include "app/language.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "data/binding/grid_rows.h"
#include "platform/dialogs.h"

namespace data {

namespace {

const QString kInputTitle = QStringLiteral("자료에러");

} // namespace

bool fnRefuseCode(const QString& code)
{
    if (!code.contains(QLatin1Char('\''))) return false;
    platform::Dialogs::current().msgBox(fnWorkText({"코드에는 작은따옴표(')를 쓸 수 없습니다: ", "Mã không được chứa dấu nháy đơn ('): "}) + code.trimmed(),
                                        platform::MB_EXCLAMATION, kInputTitle);
    return true;
}

bool fnRefuseGridCodes(Spread& grid, const std::vector<GridColumnInfo>& columns)
{
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (!fnRowHasLetter(grid, r)) continue;
        // Descriptor i belongs to grid column i + 1, because column 0 holds the row's state
        // letter.
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (fnHasFlag(columns[i].Flags, FLD_KEY) && fnRefuseCode(grid.GetText(int(i) + 1, r))) return true;
    }
    return false;
}

bool fnRefuseNegative(Spread& grid, const std::vector<int>& cols)
{
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        // Rows marked "D" are passed over here, unlike in the key check: a negative number does
        // not stop a row from being removed.
        if (!fnRowHasLetter(grid, r) || grid.GetText(0, r).trimmed() == QLatin1String("D")) continue;
        for (int c : cols) {
            if (fnSSGetValue(grid, c, r) >= 0) continue;
            // Row 0 holds the captions, which name the column in the message.
            const QString header = grid.GetText(c, 0).trimmed();
            platform::Dialogs::current().msgBox(
                fnWorkText({"%1 은(는) 0 이상이어야 합니다. (%2라인)", "%1 phải từ 0 trở lên. (dòng %2)"}).arg(header).arg(r), platform::MB_EXCLAMATION,
                kInputTitle);
            return true;
        }
    }
    return false;
}

} // namespace data
