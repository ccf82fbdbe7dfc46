#pragma once
// The frame both deposit screens share (KNTI0708 per billing month, KNTI0705 every outstanding
// month): the kind options, the customer by name, the deposit date (and billing month), one grid
// in the kind's layout with its totals grid and navigator, the marks, the keyed amounts and the
// save through the kind's writer (deposit_save.h).
// Decisions of these screens:
// - One navigator record, set up again for the kind shown, stands for the three of the layouts,
//   so the handlers, widths and totals always work on the columns that are shown.
// - Every row whose mark or deposit cells change gets "I", whatever the kind and screen; a mark
//   is toggled by a click on the select column, locked against the grid's own toggling, except on
//   KNTI0705's knitting fees, whose editable mark the grid ticks and the screen then applies; the
//   select-all button applies each row and recomputes the totals once.
// - Unmarking a row gives back what the query listed for the date (the transport fee from its
//   backups), so the save leaves a stored deposit as it was.
// - The save writes under the conditions the query ran with and refuses boxes changed since;
//   the rows' listed deposits are compared inside its transaction. Its box shows after the
//   rollback. The save's arming is its own flag, so a query that shows rows leaves the mode
//   "조회" and the navigator's export, find and go-to work after it; each query starts from "추가".
// - Amounts are exact whole dong (money.h); totals are recomputed from the grid in one pass.
#include <QStringList>
#include <vector>

#include "app/screen.h"
#include "finance/deposits/deposit_queries.h"
#include "gridtools/navigator/nav_screen.h"

class btnButton;
class CondPanelToggles;
class cText;
class dDate;
class OptionButton;
class xPanel;

class DepositEntry : public Screen {
    Q_OBJECT
public:
    DepositEntry(const QString& name, const QString& caption, bool receivables);

    xPanel* xPanel1;
    QWidget* fmeTOP_BACK;
    CondPanelToggles* toggles; // fold the conditions away, or place them
    xPanel* xPanel2;
    std::vector<OptionButton*> OPTKNIT;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    dDate* DATNOWDATE;
    dDate* DATASKDATE = nullptr; // KNTI0708 only
    btnButton* BTNSELECT_ALL;
    GridNavInfo SSNav;
    QString mode;        // "", "추가" or "조회": the navigator's tools act on "조회"
    bool mArmed = false; // a query ran since the last reset or kind switch: the save may run
    bool mbBulkSelect = false;
    int mSumPasses = 0; // passes of the totals over the grid, for the select-all's single one

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void sbSS_MOVE_AUTO() override;
    // Typed input can be saved at the unsaved-input question only while the save is armed: a
    // disarmed save does nothing, so a Yes there would keep the screen open without a word.
    bool fnCanSaveUnsaved() const override { return mArmed && Screen::fnCanSaveUnsaved(); }

    finance::DepositKind fnKind() const;
    finance::DepositConditions fnBoxes() const;
    // The kind's query into the grid; false when it could not run.
    bool fnDataSSQuery();
    // A click on row's select cell: the mark toggled and applied.
    void sbSS_Toggle(int row);
    // The row's mark applied to its amounts, its state letter set, the totals unless bulk.
    void sbSS_RowSelect(int row);
    // A deposit cell of the row keyed: outstanding again, the mark cleared, the letter set.
    void sbSS_Keyed(int row);
    void sbSelectAll();
    bool fnCondCheck();
    void sbSS_Sum();
    // Column of a role in the layout shown (the KNTI0708 number, one more on KNTI0705).
    int col(int c708) const { return c708 + (mReceivables ? 1 : 0); }
    int selectCol() const;
    // The select column takes the grid's own tick (KNTI0705's knitting fees); else a click toggles it.
    bool fnSelectEditable() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void sbSSNav_Init();
    void sbSS_ColumnInit(const QString& options);
    // the lock and colour of every column of the kind shown, over the rows the grid has now
    void sbSS_ColumnLock();
    void sbPlace();
    // The panels placed and the navigator laid out to the grid panel (a resize, the panel's fold).
    void sbRelayout();
    void sbForm_Default();
    void sbKindSwitch();
    void sbCustomerFind(const QString& like);
    QString listed(int row, int ord708) const;
    bool mReceivables;
    bool mSwitching = false;
    bool mTicking = false; // the screen writes a mark: the grid's tick event stays out
    int mKindIndex = 0;
    finance::DepositConditions mQueried;
    std::vector<QStringList> mListed; // each grid row's result row as the query gave it
    GridNavHooks mHooks;
    db::DbSession* mDb = nullptr;
    db::DbSession* mQueryDb = nullptr;
};
