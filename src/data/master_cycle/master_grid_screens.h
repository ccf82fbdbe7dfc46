#pragma once
// The grid shapes of the master screen cycle (data/master_cycle/master_screen.h).
#include "data/master_cycle/registration_screen.h"

// A header key in bound controls and that key's rows in a grid, saved by the grid save driver
// with the header's key fields. The record query fills the header and runs the grid query,
// whose rows set the mode.
class HeaderGridScreen : public MasterScreen {
    Q_OBJECT
public:
    HeaderGridScreen(const QString& name, const QString& table, QWidget* parent = nullptr);

    bool fnDataQuery(const QString& kind) override;
    // The grid save of every flagged row (fnGridSave, the parameters' confirmation kind).
    void Data_Save() override;
    // Marks every row "D" and saves with the delete question; a cancelled or failed delete
    // withdraws the marks by reading the grid again, so no later save deletes the rows.
    void Data_del() override;
    // The grid's own delete button: the rows it marked are saved at once.
    void sbRowsDeleted();
    void Data_SSInsert() { msMode = gsModeInsert; }
    // The moves' second names, kept as the old grid screens had them: nothing dispatches them.
    void Data_Previous1() { Data_Previous(); }
    void Data_Next1() { Data_Next(); }

protected:
    // After a successful delete: the mode "추가" and the "deleted" box.
    virtual void sbAfterDelete();
};

// A grid lists the records of a parent key; a click on a row brings that record into the bound
// controls, which are saved as a single record. The list is read again after every save.
class ListRecordScreen : public RegistrationScreen {
    Q_OBJECT
public:
    ListRecordScreen(const QString& name, const QString& table, QWidget* parent = nullptr);

    // The list of the parent key's records (the grid query).
    void Data_Query() override;
    // The customer in the box looked up (its code left, its finder, Enter in its name): the list
    // read again and the customer's next number proposed, after the unsaved-input question.
    // Staying with the typing keeps the record shown, its number and mode with it.
    void sbCustomerLookedUp();
    void Data_Save() override;
    void Data_SSInsert();
    // The moves' second names, kept as the old grid screens had them: nothing dispatches them.
    void Data_Previous1() { Data_Previous(); }
    void Data_Next1() { Data_Next(); }
    // A click on row `row` of the list: its key cell (`P.keyColumnInGrid`) into the key box and
    // the record query "V". Nothing happens on the header row, or while fnCanChooseRow refuses.
    void sbListClick(int row);
    // Activates the list row whose cells equal the bound controls of `pairs`.
    void Find_SSData(const std::vector<RowMatchKey>& pairs);
    // A customer's list kept over the hand-over (CustomerHandOver::Keep): the same customer
    // handed over reads the list again and leaves the record shown as it is; another one begins
    // a new record of that customer. Other screens activate as every master screen does.
    void Form_Activate() override;

protected:
    // The list read again after the unsaved-input question; false when the clerk stays with
    // the typing, which leaves the list and the record as they are.
    bool fnReadList();
    // The grid column that holds a record's key.
    int miListKeyCol = 1;
    // Proposes the customer's next record number (mode "추가"); called when the hand-over is taken.
    virtual void sbNextNumber() {}
    void sbHandOverTaken() override;
    // Whether a row may be chosen now (by default: the customer box, when there is one, is filled).
    virtual bool fnCanChooseRow() const;
    void sbClearView() override;
    void sbAfterDelete() override;

private:
    // The hand-over being taken names another customer than the boxes showed.
    bool mbOtherCustomer = false;
};

// Every record of the table in one grid, saved by the grid-only save driver.
class GridOnlyScreen : public MasterScreen {
    Q_OBJECT
public:
    GridOnlyScreen(const QString& name, const QString& table, QWidget* parent = nullptr);

    bool fnDataQuery(const QString& kind) override;
    void Data_Save() override;
    // The moves' second names, kept as the old grid screens had them: nothing dispatches them.
    void Data_Previous1() { Data_Previous(); }
    void Data_Next1() { Data_Next(); }

protected:
    QString fnGridCondition() const override { return {}; }
    void sbClearView() override;
};
