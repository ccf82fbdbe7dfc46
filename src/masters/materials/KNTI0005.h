#pragma once
// KNTI0005 "원단 분류코드 등록": the fabric classification in three linked grids, groups
// (MK_TEXTILE_GROUP), structures of the chosen group (MK_FORMATION) and sub-structures of the
// chosen structure (MK_TEXTILE_FORMATION), each saved row by row by its row letters. Enter stays
// in the grids; the function keys work as on every screen. Each grid saves in a transaction of its
// own and is read again only after it saved; the toolbar's Save goes down a level only when the
// level above saved. A grid's unsaved rows are asked about before another group or structure
// replaces them, and kept when the screen comes to the front. Every key released in the structures
// grid renews the sub-structures shown and the proposed first one, so what the save stores
// follows the structure code as typed to its end.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class btnButton;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

class KNTI0005 : public Screen {
    Q_OBJECT
public:
    KNTI0005();

    xPanel* xPanel1;
    sSpread* SS2; // groups
    btnButton* btnSAVE1;
    xPanel* xPanel2;
    sSpread* SS1; // structures of the group in SS2's active row
    btnButton* btnSAVE;
    xPanel* xPanel3;
    sSpread* SS; // sub-structures of the structure in SS1's active row

    void Form_Load() override;
    void Form_Activate() override;

    void Data_Query2();
    void Data_Query1();
    void Data_Query() override;
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }
    void Data_Insert() override;
    // The toolbar's Save: the changed higher grids, then the sub-structures, each on its own.
    void Data_Save() override;
    // True when the grid was saved (and read again).
    bool Data_Save2();
    bool Data_Save1();
    // Marks the active row of the grid the user is in, as its own delete button does.
    void Data_del() override;
    sSpread* fnUserGrid() const;

    void SS2_Click(int Col, int Row);
    void SS1_Click(int Col, int Row);
    void SS1_KeyUp();
    void SS1_RowAdded();
    void SS_RowAdded();
    void btnSAVE1_Click();
    void btnSAVE_Click();

    const QString& ModeText() const { return msMode; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbSS_ColumnInit();
    bool fnDataSSQuery2();
    bool FNDATASSQUERY1();
    bool fnDataSSQuery();
    // Fills a grid from its session's open result, or empties it to one open row; false when
    // the query could not be opened (the screen has then closed).
    bool fnShowResult(db::DbSession& db, const QString& sql, sSpread& grid, const std::vector<GridColumnInfo>& columns);
    // One grid's save in a transaction of its own; true when nothing was committed.
    bool fnSaveGrid(const QString& table, sSpread& grid, const std::vector<GridColumnInfo>& columns,
                    db::DbSession& db);
    void sbSaveSubStructures();

    std::vector<GridColumnInfo> mColumns;  // SS
    std::vector<GridColumnInfo> mColumns1; // SS1
    std::vector<GridColumnInfo> mColumns2; // SS2
    db::DbSession* mDb = nullptr;
    db::DbSession* mDb1 = nullptr;
    db::DbSession* mDb2 = nullptr;
    sSpread* lastGrid_ = nullptr;
    int miStructureRow = 0; // the structure whose sub-structures SS shows
    QString msMode;
};
