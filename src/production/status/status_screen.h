#pragma once
// The frame the two knitting operation status screens share (KNTI0115 entry, KNTQ0115 query): the
// condition panel (base date, customer, machine type -> inch -> needle count, buyer), the status
// grid SS with its total row SS_SUM on the grid navigator, the query through the procedure
// KNTI0115, the subtotal rows (status_grid.h), their recomputation after an edit, and the
// drill-down into the daily production log. The screens differ in what they offer: the entry
// screen needs a customer, saves the snapshot and shows the plan in whole numbers; the query
// screen prints and shows the plan with one decimal.
//
// Its own decisions:
// - The grid rows are kept as a StatusGrid beside the grid: each row's kind is data, the edits
//   are copied into it and its column recomputed (an emptied or unreadable cell counts 0); a row
//   nobody changed adds the query's figure, not its cell's rounding to the column's decimals.
// - Subtotal rows are locked: their figures are sums, not input.
// - The inch and needle-count lists take the machines held kept under the machine type's code or
//   under one of its fabric groups, as the procedure counts them.
// - On the entry screen an edited data row carries "U" in its row header until a save or a new
//   query, so closing, resetting or querying again asks the unsaved-input question first. The
//   query screen never saves, and its edits are only a what-if: they ask nothing.
// - The double-click opens the daily production log only once a screen is registered under
//   KNTQ0306; its condition boxes are found by their names.
#include "app/screen.h"
#include "gridtools/navigator/nav_screen.h"
#include "production/status/status_store.h"

class CondPanelToggles;
class ComboBox;
class cText;
class dDate;
class xPanel;

namespace production {

class StatusScreen : public Screen {
    Q_OBJECT
public:
    // `entry`: the entry screen's rules (customer required, save, whole-number plan).
    StatusScreen(const QString& id, const QString& caption, bool entry);

    dDate* TXTSTD_DATE;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    ComboBox* CBOTG_CODE1; // hidden, follows CBOTG_NAME1 by index
    ComboBox* CBOTG_NAME1;
    cText* TXTBUY_CODE;
    cText* TXTBUY_NAME;
    ComboBox* CBOMACH_INCH;
    ComboBox* CBOCHIM_CNT;
    cText* TXTMACH_CNT;
    cText* TXTOP_RATIO;
    xPanel* xPanel1;
    QWidget* fmeTOP_BACK;
    CondPanelToggles* toggles;
    xPanel* xPanel2;
    GridNavInfo SSNav;
    QString mode = QStringLiteral("추가");

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Top() override { fnTrappedQuery(); }
    void Data_Previous() override { fnTrappedQuery(); }
    void Data_Next() override { fnTrappedQuery(); }
    void Data_Bottom() override { fnTrappedQuery(); }
    void Data_Insert() override;
    void Data_Exit() override;
    void sbSS_MOVE_AUTO() override;

    // The condition check; false after its message.
    bool fnBusinessRule();
    // The grid query (base date check, procedure, subtotals, boxes, tooltip).
    void fnDataSSQuery();
    void sbForm_Default();
    void sbCombo_TGFill();
    void sbCombo_InchFill();
    void sbCombo_ChimFill();
    // The conditions on the screen, trimmed as the procedure and the save take them.
    StatusConditions fnConditions() const;
    // Recomputes column `col`'s subtotal rows and total from the grid's data rows.
    void sbSS_ColSumRecalc(int col);
    // Opens the daily production log for grid row `row` (see the header comment).
    void sbSS_DrillDown(int row);

    const StatusGrid& grid() const { return mGrid; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The grid's cells of the data rows copied into the kept rows (before a save or a print).
    void sbGridToRows();
    db::DbSession* session() const { return mDb; }
    StatusGrid& rows() { return mGrid; }
    bool entry() const { return mEntry; }

private:
    void fnTrappedQuery();
    void sbSS_ColumnInit(const QString& options);
    void sbPlace();
    // The panels placed again and the grid fitted to its panel (a resize, the condition panel
    // opened or closed).
    void sbRelayout();
    void sbShowRows();
    void sbWriteRowCells(int gridRow, const QStringList& cells, const QList<int>& columns);
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbBuyerLookup();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustomerLookup();
    void sbSetConditionsEnabled(bool on);
    void sbCellChanged(int col, int row);

    bool mEntry;
    GridNavHooks mHooks;
    db::DbSession* mDb = nullptr;
    StatusGrid mGrid;
};

} // namespace production
