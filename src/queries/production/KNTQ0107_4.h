#pragma once
// KNTQ0107_4 "편직DATA 현황 조회": the knitting data status on the navigator query frame. For the
// machine orders of a period, every combination the machines ran with its worksheet's knitting
// data (knitting_data.h), sorted so that like fabrics stand together; a header click sorts by its
// column (descending first, one direction for all columns), a double-click on a data row opens the
// production requirement log KNTQ0107_2 on that row. Only reads.
//
// The sales columns (customer, buyer, style, receipt date, unit price) are shown to the teams below
// "203" only; for the others the cells stay empty too, so that neither the export nor the find box
// nor a text tip hands them out. Each row keeps its customer and style as read for the drill-down.
#include <memory>

#include "controls/grid/grid.h"
#include "queries/common/nav_query_frame.h"
#include "queries/production/knitting_data.h"

class ComboBox;
class cFloat;
class cText;
class dDate;
namespace queries {
struct ProductionBoxState;
}

class KNTQ0107_4 : public queries::NavQueryFrame {
    Q_OBJECT
public:
    KNTQ0107_4();

    dDate* FRMDate;
    dDate* NOWDATE;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    cFloat* txtCHIM_CNT;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTTF_NAME;
    cText* TXTTF_CODE;
    cText* TXTTFS_NAME;
    cText* TXTTFS_CODE;
    cText* TXTYARN_GUBUN;
    cText* TxtCombo;
    // 0 at load; each header click switches it before it sorts.
    int miSortOrder = 0;
    // Whether the user's team sees the sales columns (decided on every activation).
    bool salesShown = false;

    void Form_Load() override;
    void Form_Activate() override;
    QString fnStatement() const override;
    std::vector<db::Value> fnStatementValues() const override;
    queries::KnittingDataConditions fnConditions() const;

    void SS_Click(int col, int row);
    void SS_DblClick(int col, int row);
    // Column 4's tip: the yarn kind's whole text, 3000 twips wide, after 200 ms.
    void SS_TextTipFetch(fpSpread::TextTipArgs& tip);
    void sbSS_TeamColumns();

protected:
    void sbForm_ListInit() override;
    void sbLookup_Bind() override;
    bool fnConditionsReady() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;

private:
    std::shared_ptr<queries::ProductionBoxState> boxState_;
};
