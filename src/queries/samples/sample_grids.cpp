/*
 * Holds the steps the sample screens share: filling the grid, the contact and structure lookups,
 * the style filter and the needle count. The lookup helpers only prepare settings and pass them to
 * the common binders. The boxes are kept as pointers and read when a lookup runs, so they must
 * live as long as the handlers.
 */
#include "queries/samples/sample_grids.h"

#include <algorithm>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "data/sql_text.h"
#include "gridtools/navigator/nav_screen.h"
#include "queries/common/conditions.h"
#include "queries/common/production_conditions.h"

namespace queries {

void sbSampleGridFill(fpSpread& ss, fpSpread& sum, const gridtools::SubtotalShape& shape, const std::vector<QStringList>& rows,
                      int shown, std::initializer_list<int> sumFields)
{
    gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    // Cut only after the totals are made: the engine needs the key fields behind the shown ones to
    // break its groups.
    for (gridtools::SubtotalTableRow& r : table.rows) r.fields = r.fields.mid(0, shown);
    gridtools::sbSubtotalFill(ss, shape, table);
    // Grid rows count from 1 and table rows from 0, so this relies on the fill leaving one grid
    // row for each table row. Subtotal rows, whose level is not 0, keep the height they have.
    for (int r = 1; r <= ss.MaxRows(); ++r)
        if (table.rows[std::size_t(r - 1)].level == 0) ss.setRowHeight(r, std::max(kNavRowHeight, ss.MaxTextRowHeight(r)));
    // Column 0 holds the row number, so field 10 goes to column 11.
    for (int field : sumFields) sum.SetText(field + 1, 1, table.grand.value(field));
}

void sbSampleContactLookup(cText* code, cText* name, cText* customerCode)
{
    sbContactLookup({.code = code,
                     .name = name,
                     .customer = customerCode,
                     .condition = [customerCode] { return QStringLiteral(" COM_CODE = ") + fnSqlStr(customerCode->Text().trimmed()) + QStringLiteral(" "); },
                     .table = QStringLiteral("MK_JSTYLE"),
                     .column = QStringLiteral("CUST_EMP"),
                     .emptiesUnchosen = true});
}

std::function<QString()> fnSampleStyleWhere(cText* customerCode, ComboBox* groupCode)
{
    return [customerCode, groupCode] {
        QString where = QStringLiteral("COM_CODE = ") + fnSqlStr(customerCode->Text().trimmed());
        const QString group = groupCode ? groupCode->Text().trimmed() : QString();
        if (!group.isEmpty())
            where += QStringLiteral(" AND PO_NO IN (SELECT PO_NO FROM MK_WORKSHEET WHERE TG_CODE = ") + fnSqlStr(group) + QStringLiteral(")");
        return where;
    };
}

std::shared_ptr<ProductionBoxState> sbSampleStructureBoxes(const QString& screen, const ProductionBoxes& boxes)
{
    ProductionBoxSettings settings = fnProductionBoxSettings(QStringLiteral("KNTQ0305"));
    settings.screen = screen;
    // Leaving the structure box looks a typed name up.
    settings.structureLeaves = true;
    return sbProductionBoxes(settings, boxes);
}

QString fnSampleNeedles(const cFloat* box)
{
    const QString needles = box->Text().trimmed();
    return needles.isEmpty() ? QStringLiteral("0") : needles;
}

} // namespace queries
