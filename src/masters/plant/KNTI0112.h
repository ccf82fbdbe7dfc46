#pragma once
// KNTI0112 "보유 가마현황 등록": the knitting machines held (MK_GAMA) as dated snapshots, by fabric
// group, needle count and inch, at the mill and at the partner firm. A header-and-grid screen of
// the master screen cycle: the base date is the record key, queried and navigated by the cycle;
// the grid's query and save are the screen's own.
//
// The save checks the base date as the query does and refuses counts that are not whole
// numbers from 0 before any statement runs. A row marked deleted is deleted; a stored row is
// deleted when neither the mill nor the partner holds a machine of it and no remark is kept
// (masters/plant/gama_rules.h). A lookup or statement that fails rolls the whole save back and says why.
// A save over the date's rows another workstation changed since the grid read them is refused.
#include "data/master_cycle/master_screen.h"
#include "data/row_image.h"

class btnButton;
class cFloat;
class dDate;
class lTitle;
class sSpread;
class xPanel;

class KNTI0112 : public MasterScreen {
    Q_OBJECT
public:
    KNTI0112();

    xPanel* SSPanel2; // the base date
    dDate* DATNOWDATE;
    btnButton* btnInsert;
    xPanel* SSPanel1; // the snapshot
    sSpread* SS;
    cFloat* TXTHAVE;
    cFloat* TXTHAVE_QV;

    // The base date checked, then the snapshot of the date the box begins with.
    void Data_Query() override;
    bool fnDataQuery(const QString& kind) override;
    bool fnDataSSQuery() override;
    void Data_Save() override;

    // "수정": the date box open again and every row marked for insert, to copy the snapshot.
    void btnInsert_Click();
    void SS_Change(int Col, int Row);
    void SS_Click(int Col, int Row);

    // The information box of a missing or malformed base date; false when shown.
    bool fnCheckStdDate();
    void sbSumHaveCnt();

protected:
    void sbForm_FieldInit() override;
    void sbSS_ColumnInit() override;
    void sbListFill() override;
    void sbSetDefaults() override;
    void sbQueryProceeds() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The rows' counts checked before any statement: false after the box naming the row.
    bool fnCountsValid();
    // The writes of the save inside its transaction; true when it failed (the box shown).
    bool fnWriteRows(int counts[3]);
    // The stored rows of the base date `date`, as the grid's query reads them.
    static std::vector<data::ImageQuery> fnRowsImage(const QString& date);
    int miSort = 0;
    bool zeroTotals_ = false; // a query from the date box empties the totals first
    bool queryProceeded_ = false; // past the unsaved-input question
    QString mRowsDate; // the date whose rows the grid read
    data::KeptImage mRowsRead;
};
