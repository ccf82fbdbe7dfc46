#pragma once
// KNTI0006 "바이어 등록": the buyers (MK_BUYER) in the left grid with their own save button, and
// the teams (MK_DIVISION) of the buyer on the active buyer row in the right grid, saved by the
// toolbar. Buyer and team codes are typed; a buyer saved without a team gets the team "001".
// Decisions of this screen:
// - The buyer save is one transaction: the buyer rows, the teams of a deleted buyer (deleted
//   with it, so no team is left without its buyer) and the default teams of buyers without one.
// - A buyer or team still named elsewhere (business units, styles, ...) is not deleted: the
//   save is refused in a box naming what holds it; a buyer counts as held when one of its teams is.
// - A buyer's teams another workstation changed, added or deleted since the buyer grid was read
//   refuse the buyer's delete: its teams go with it, and a team nobody here saw is not deleted.
// - Rows typed and not yet saved stay when the screen comes to the front again; the user is asked
//   before another buyer's teams replace unsaved team rows.
#include <map>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "data/row_image.h"

class btnButton;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

class KNTI0006 : public Screen {
    Q_OBJECT
public:
    KNTI0006();

    xPanel* xPanel1;
    sSpread* SS1; // buyers
    btnButton* btnSAVE;
    xPanel* xPanel2;
    sSpread* SS; // teams of the buyer on SS1's active row

    void Form_Load() override;
    void Form_Activate() override;

    void Data_Query() override;
    void Data_Query1();
    void Data_Save() override;
    // The buyer grid's save; true when it was committed.
    bool Data_Save1();
    void Data_Insert() override;
    // Marks the active row of the grid the user is in, as its own delete button does.
    void Data_del() override;
    // The unsaved-input question's Save: the teams by the toolbar's save, then the buyers by the
    // button's, each only when typed in; the buyers wait while the teams are left unsaved.
    void sbSaveUnsaved() override;

    void SS1_Click(int Col, int Row);
    void SS_RowAdded();
    void SS_KeyDown(int KeyCode);
    void SS_FindRequest();

    const QString& ModeText() const { return msMode; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbSS_ColumnInit();
    // The teams of the buyer on `buyerRow` of the buyer grid (0: its active row).
    bool fnDataSSQuery(int buyerRow = 0);
    bool fnDataSSQuery1();
    // Inside the buyer save: the teams of the buyers marked "D" checked and deleted; true when refused or failed.
    bool fnDeleteTeamsOfDeletedBuyers();
    // The stored teams of `buyer`, as the buyer grid's read keeps them.
    static std::vector<data::ImageQuery> fnTeamsImage(const QString& buyer);

    std::vector<GridColumnInfo> mColumns;  // SS, MK_DIVISION
    std::vector<GridColumnInfo> mColumns1; // SS1, MK_BUYER
    db::DbSession* mDb = nullptr;          // teams
    db::DbSession* mDb1 = nullptr;         // buyers
    sSpread* lastGrid_ = nullptr;
    // The buyer row a move was refused to (the teams' input kept): the click that made it reads nothing.
    int refusedRow_ = 0;
    QString msMode;
    std::map<QString, data::KeptImage> mTeamsRead; // by buyer, taken with the buyer grid
};
