#pragma once
// The frame of the two post-shipment correction screens (KNTI0242 yarn, KNTI0241 fabric): the
// source panel with the period, customer, style, worksheet and combination (the yarn screen adds
// paper, machine, yarn and lot), the list with its "V" choice column, block choice and "전체선택",
// the chosen count and kilograms, and the target panel "변경 스타일"; the save runs from BTNSAVE.
//
// Its own decisions:
// - The totals show the exact sum of the chosen rows, "####.00" (0.5 shows ".50").
// - The save hands the chosen rows and both panels to the correction writer, which numbers the
//   document and checks the closings inside its transaction; nothing chosen writes nothing.
// - The yarn save asks its confirmation, never the paper question of a print that does not come.
// - The rows chosen are unsaved input: closing and the reset ask first.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class ComboBox;
class btnButton;
class cText;
class dDate;
class sSpread;
class xPanel;
class QGridLayout;

namespace settlement {

class CorrectionFrame : public Screen {
    Q_OBJECT
public:
    CorrectionFrame(const QString& name, const QString& caption, bool yarn);

    // source
    dDate* DATNOWDate;
    dDate* DATNOWDate2;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* CBOWS_NAME;
    ComboBox* CBOWS_SERL;
    ComboBox* CBOGUBUN_NAME;
    ComboBox* CBONAME_NO;
    cText* TXTPAPER_NO1 = nullptr;
    ComboBox* CBOMACH_NAME = nullptr;
    ComboBox* CBOMACH_CODE = nullptr;
    ComboBox* CBOYARN_NAME = nullptr;
    ComboBox* CBOYARN_CODE = nullptr;
    cText* TXTLOT_NO1 = nullptr;
    btnButton* BTNSAVE;
    // list
    cText* TXTBOX_CNT;
    cText* TXTYARN_KG;
    btnButton* BTNSELECT;
    sSpread* SS;
    // target
    cText* txtCust_NAME10 = nullptr;
    cText* TxtCust_CODE10 = nullptr;
    cText* TXTSTYLE_NO10;
    cText* TXTPO_NO10;
    ComboBox* CBOWS_NAME10;
    ComboBox* CBOWS_SERL10;
    ComboBox* CBOGUBUN_NAME10;
    ComboBox* CBONAME_NO10;
    dDate* DATChange_Date = nullptr;
    ComboBox* CBOYARN_NAME10 = nullptr;
    ComboBox* CBOYARN_CODE10 = nullptr;

    QString mode; // "추가" after a reset, "조회" after a query that found rows
    // The source the listed rows were queried under, box by box (empty: none listed).
    struct ListedSource {
        QWidget* box;
        QString caption, value;
    };
    std::vector<ListedSource> mListedSource;
    std::vector<ListedSource> fnSourceNow() const;
    bool fnListedSourceStands();

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;

    bool fnDataSSQuery();
    void BTNSAVE_Click();
    void BTNSELECT_Click();
    void SS_Click(int col, int row);
    void SS_BlockSelected(int firstRow, int lastRow);
    void sbSS_SumChecked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbBuildSource(xPanel* panel);
    void sbBuildTarget(xPanel* panel);
    void sbSS_ColumnInit();
    // The combo fills on focus, each after its checks; false when a check refused.
    bool fnSourceReady(bool needWorksheet);
    bool fnTargetReady(bool needWorksheet);
    void sbWsCombo_Fill(bool target);
    void sbNameCombo_Fill(bool target);
    void sbYarnCombo_Fill(bool target);
    QString targetCustomer() const;
    int chkCol() const;
    int keyCol() const;
    void sbSave();

    bool yarn_;
    xPanel* source_ = nullptr;
    xPanel* list_ = nullptr;
    xPanel* target_ = nullptr;
    std::vector<GridColumnInfo> mColumns;
    db::DbSession* mSave = nullptr;
    db::DbSession* mQuery = nullptr;
    QString paperNo_, changeDate_;
};

// "####.00": two decimals, no thousands separator, no digit before the point below 1.
QString fnHashFormat2(double value);

} // namespace settlement
