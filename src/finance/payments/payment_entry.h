#pragma once
// The frame both payment screens share (KNTI0709A one billing month of a subcontractor, KNTI0710A
// every payable month of one subcontractor or all): the billing month, the subcontractor by name,
// the pay date, one in-house grid of payable lines with its totals row, the ticks, the typed
// amounts and the save through the payment writer (payment_save.h).
// Decisions of these screens:
// - One remainder rule (payment_rules.h) on both screens: the date's claim lowers the remainder.
// - A tick keeps the line's earlier net and VAT apart, so taking it away gives both back; typing on
//   a ticked line clears the tick and keeps what was typed.
// - The totals row is locked and is no line: a tick there does nothing, the save passes it over.
// - The save writes under the conditions the query ran with and refuses boxes changed since; the
//   lines' listed payments are compared inside its transaction. Its box shows after the commit or
//   rollback. A query that cannot run says so and leaves the screen open.
#include <QStringList>
#include <optional>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "finance/payments/payment_queries.h"
#include "finance/payments/payment_rules.h"

class btnButton;
class cText;
class dDate;
class lTitle;
class sSpread;
class xPanel;

class PaymentEntry : public Screen {
    Q_OBJECT
public:
    PaymentEntry(const QString& name, const QString& caption, bool allMonths);

    xPanel* SSPanel2;
    xPanel* SSPanel1;
    dDate* DATASKDATE = nullptr; // KNTI0709A only
    cText* TXTSUB_NAME;
    cText* TXTSUB_CODE;
    dDate* DATNOWDATE;
    btnButton* BTNSELECT_ALL;
    sSpread* SS;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;

    finance::PaymentConditions fnBoxes() const;
    // The procedure's lines into the grid with the totals row; false when it could not run.
    bool fnDataSSQuery();
    // The tick of a line changed (by a click or the select-all).
    void sbSS_Tick(int row);
    // A key released on a line (the key-up columns only, fnKeyUpColumn).
    void sbSS_Typed(int row);
    bool fnKeyUpColumn(int c) const;
    // After a sort by a header click: the lines' data follow their rows, the totals row stays last.
    void sbSS_Sorted();
    void sbSelectAll();
    void sbSS_TotalRowCalc();
    // Column of a role as KNTI0709A numbers it (one more on KNTI0710A).
    int col(int c0709) const { return c0709 + (mAllMonths ? 1 : 0); }
    int lineCount() const { return int(mListed.size()); }
    finance::PaymentCells fnCells(int row) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void sbSS_ColumnInit();
    void sbSubFind(const QString& like);
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbSubEnter();
    bool fnConditionsGiven(); // the query's own refusals, each with its box
    void sbPutCells(int row, const finance::PaymentCells& c, bool amounts = true);
    void sbSS_TotalsRow();
    bool mAllMonths;
    bool mbSilent = false; // the program sets a tick: the tick handler stays out
    finance::PaymentConditions mQueried;
    std::vector<QStringList> mListed; // each line's result row as the query gave it
    std::vector<std::optional<std::pair<data::Decimal, data::Decimal>>> mBacks; // net and VAT before the first tick
    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;
    db::DbSession* mDb = nullptr;
    db::DbSession* mQueryDb = nullptr;
};
