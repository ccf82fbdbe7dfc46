#pragma once
// The common-code screens: the code groups of area "30" as a tree on the left, the codes of the
// chosen group in an editable grid on the right, saved by the toolbar's Save through the grid
// save driver. KNTI0101 and KNTI0001 differ only in the points their own classes state. A grid
// with one code on two rows is refused before the save.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class TreeView;
class cText;
class sSpread;
class xPanel;
namespace db {
class DbSession;
}

class CommonCodeScreen : public Screen {
    Q_OBJECT
public:
    // `leftPanel` and `rightPanel` name the two panels.
    CommonCodeScreen(const QString& name, const QString& leftPanel, const QString& rightPanel);

    xPanel* xPanel1;
    TreeView* TrvBulru;
    cText* TxtUpmugu_Code; // hidden: the area the builders write
    cText* TxtBulru_Code;  // hidden: the group chosen in the tree
    xPanel* xPanel2;
    sSpread* SS;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    void Data_Print() override;

    // The code query of the group in TxtBulru_Code; false when it could not be opened (the
    // reason shown in the error box, the grid left as it was).
    bool fnDataSSQuery();
    // The save rule; true lets the save go on.
    virtual bool fnBusinessRule() { return true; }
    void sbTree_Fill();
    // A node chosen in the tree: a group node reads its codes (after the unsaved-input question);
    // the grid takes input only while a group node is chosen.
    void TrvBulru_Click();

    // "추가" for an empty group or after Insert, "조회" after a query that found codes.
    const QString& ModeText() const { return msMode; }

protected:
    // After a committed save, before the group is read again.
    virtual void sbSaved() {}
    // Places the panels in a form of this inner size (twips): two equal panels side by side,
    // the tree and the grid filling them; with `fitColumns` the grid's columns then fill its width.
    void sbArrange(int innerWidth, int innerHeight, bool fitColumns);

private:
    void sbForm_FieldInit();
    void sbSS_ColumnInit();

    std::vector<FieldControlInfo> mFields;
    std::vector<GridColumnInfo> mColumns;
    db::DbSession* mDb = nullptr;
    QString msMode;
};
