#pragma once
// What the sample query screens on the navigator frame share: the fill of their grid from the
// subtotal engine and the styles their style pair offers.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "gridtools/subtotals.h"

class ComboBox;
class cFloat;
class cText;
class fpSpread;

namespace queries {

struct ProductionBoxes;
struct ProductionBoxState;

// The sample screens' condition grid, twips: four columns of a caption and its box.
inline constexpr int kSampleCaptionLeft[] = {0, 3690, 7380, 11070};
inline constexpr int kSampleBoxLeft[] = {1260, 4950, 8640, 12330};
inline constexpr int kSampleBoxWidth = 2295;

// The rows with their level rows into `ss`, the first `shown` fields of each (the keys after them
// only break or count), a data row as high as its tallest text; the grand totals of `sumFields`
// into the sum grid's row.
void sbSampleGridFill(fpSpread& ss, fpSpread& sum, const gridtools::SubtotalShape& shape, const std::vector<QStringList>& rows,
                      int shown, std::initializer_list<int> sumFields);

// The customer's contacts as its styles name them (CUST_EMP of MK_JSTYLE), the code under the name;
// a name found nowhere whose finder was closed without a choice is emptied.
void sbSampleContactLookup(cText* code, cText* name, cText* customerCode);

// The customer's styles (none without a customer) with a worksheet of the fabric group chosen
// (every style of the customer without a group list).
std::function<QString()> fnSampleStyleWhere(cText* customerCode, ComboBox* groupCode);

// The structure and sub-structure boxes under the fabric group with the finders and checks of
// KNTQ0305, run under this screen's name.
std::shared_ptr<ProductionBoxState> sbSampleStructureBoxes(const QString& screen, const ProductionBoxes& boxes);

// The needle count asked for: "0" (any) when the box is empty.
QString fnSampleNeedles(const cFloat* box);

} // namespace queries
