#pragma once
// 거래처 정보 조회: the business partners listed by role and trade status, heaviest first; a
// double-click opens the customer master on the partner. It only reads.
//
// Its own decisions: the drill-down asks the master's unsaved-input question first, so the master
// never shows one partner's edits under another's code.
#include <array>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class CheckBox;
class ComboBox;
class sSpread;

class KNTQ0102 : public Screen {
    Q_OBJECT
public:
    KNTQ0102();

    std::array<CheckBox*, 6> CHKRoles{}; // CHKSELL_COM ... CHKSUB_COM
    ComboBox* CBOTRANS_GUBUN;
    sSpread* SS;

    void Data_Query() override;
    bool fnDataQuery(const QString& kind);
    // The list by the ticked roles (all of them) and the trade status; false when it could not run.
    bool fnDataSSQuery();
    // The statement fnDataSSQuery runs.
    QString fnQueryText() const;
    // A header click sorts (again: the other way); a double-click on a row opens the master.
    void SS_Click(int col, int row);
    void SS_DblClick(int col, int row);

    void Form_Load() override;
    void Form_Activate() override;

private:
    void sbSS_ColumnInit();
    // Every cell of the list locked, the rows it holds now and any it gets.
    void sbLockList();
    std::vector<GridColumnInfo> mColumns;
    db::DbSession* mDb = nullptr;
    static constexpr int kNoColumn = -1; // no column sorted since the screen came to the front
    int sortedCol_ = kNoColumn;
    bool ascending_ = true;
};
