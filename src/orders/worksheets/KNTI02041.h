#pragma once
// KNTI02041 "작지변동 내역관리": the log of one style's ordered quantities per round (MK_WS_CHANGE,
// written by the triggers on MK_WS_STYLE), where the user completes the count, start date and
// delivery date of each change and may delete rows. Opened from the order-quantity page of
// KNTI0200 with the customer, style and PO number handed over (Tag "KNTI0200" queries).
// Decisions of this screen:
// - A change row is compared by its INS_DATE in the one stored text ("YYYY-MM-DD HH:MM:SS.mmm"),
//   so rows that differ in milliseconds only are saved separately.
// - The style lookup also fetches the style's PO number, which the query and the save select by.
// - A query that cannot run is shown in the error box; the screen stays open with its input.
// - A typed start or delivery date that is no date is refused before the save question.
// - The unit price is shown, never saved, so its column is locked.
// - A changed row that another user deleted since the query stops the save, which rolls back;
//   it is never added again.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class cText;
class sSpread;
namespace db {
class DbSession;
}

class KNTI02041 : public Screen {
    Q_OBJECT
public:
    KNTI02041();

    cText* TXTPO_NO;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTSTYLE_NO1;
    cText* TXTSTYLE_NO;
    sSpread* SS;
    QString msMode;
    QString mListedCustomer, mListedPo; // what the listed rows were queried under (empty: none listed)

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    bool fnDataSSQuery();
    bool Chk();

private:
    // Every changed row is still in the table (another user may have deleted it since the
    // query); false after a box naming the first one that is not.
    bool fnRowsStillStored();
    void sbStyleLookup(bool finder);
    void sbCustLookup(bool byName, bool finder);
    // The reset itself: the header boxes emptied, the grid to one empty row.
    void sbClear();

    db::DbSession* mDb = nullptr;
    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;
    int miFieldCnt = 0, miColCnt = 0;
};
