#pragma once
// KNTI0007 "업체별 사업부 등록": for one customer, the business unit (common codes 30/28) of each
// team of a buyer (MK_DEPT). The customer is typed or found, a buyer clicked, and each team row
// given a unit from the grid's lists or all rows at once with "전체적용"; the toolbar's Save
// writes the changed rows without a question.
// Decisions of this screen:
// - The teams grid always shows the units of the customer it was read for: a customer chosen in
//   the boxes reads the buyers and that buyer's teams again (after the unsaved-input question),
//   and a save writes every row for that one customer; a customer box that no longer holds it
//   refuses the save, so one save never writes rows of two customers.
// - The grid offers no add and delete buttons: its rows are the buyer's teams.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class btnButton;
class cText;
class ComboBox;
class lTitle;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

class KNTI0007 : public Screen {
    Q_OBJECT
public:
    KNTI0007();

    xPanel* xPanel1;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    sSpread* SS1; // buyers
    xPanel* xPanel2;
    ComboBox* cboDEPT_CODE;
    ComboBox* cboDEPT_NAME;
    btnButton* BTNSELECT_ALL;
    sSpread* SS; // teams of the buyer with their business unit for the customer

    void Form_Load() override;

    void Data_Query() override;
    void Data_Query1();
    void Data_Save() override;
    void Data_Insert() override;
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }

    void SS1_Click(int Col, int Row);
    void BTNSELECT_ALL_Click();
    void SS_Change(int Col, int Row);
    void SS_KeyDown(int KeyCode);
    // The customer in the boxes was chosen: its buyers, and the teams of the active buyer.
    void sbCustomerChosen();

    const QString& ModeText() const { return msMode; }
    // The customer the teams grid was read for.
    const QString& GridCustomer() const { return msGridCustomer; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbSS_ColumnInit();
    void sbDeptLists();
    bool fnDataSSQuery();
    bool fnDataSSQuery1();
    void sbCustomerFinder();
    // One "U" row written for the grid's customer; false when a statement failed.
    bool fnSaveRow(int row);
    // Inside the save's transaction: whether the row's unit is stored as the grid read it (true
    // for a row not filled from the table).
    bool fnRowStoredAsRead(int row, bool& failed);

    std::vector<GridColumnInfo> mColumns;  // SS
    std::vector<GridColumnInfo> mColumns1; // SS1, MK_BUYER
    db::DbSession* mDb = nullptr;
    db::DbSession* mDb1 = nullptr;
    QString msMode;
    QString msGridCustomer;
    QString msGridCustomerName;
};
