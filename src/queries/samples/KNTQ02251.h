#pragma once
// KNTQ02251 "본작업 원단 샘플 사용 내역 조회": the fabric of customer orders taken for samples in a
// period, one line per sample-use slip with its customer, style, fabric, combination, lot,
// inspection room and sample receipt; a "거래처계" line after each customer, the grand totals in
// the sum grid. On the navigator query frame; only reads.
#include "queries/common/nav_query_frame.h"
#include "queries/samples/fabric_sample_use.h"

class ComboBox;
class fpSpread;
class cFloat;
class cText;
class dDate;

class KNTQ02251 : public queries::NavQueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 12;
    KNTQ02251();

    dDate* NOWDate;
    dDate* NOWDate1;
    ComboBox *CBOTG_NAME, *CBOTG_CODE;
    ComboBox *cboTEAM_NAME, *cboTEAM_CODE;
    cFloat* txtCHIM_CNT;
    cText *txtCust_NAME, *TxtCust_CODE;
    cText *TXTBUY_NAME, *TXTBUY_CODE;
    cText *txtDIV_NAME, *txtDIV_CODE;
    cText *TXTSTYLE_NO, *TXTPO_NO;
    cText *TXTTF_NAME, *TXTTF_CODE;
    cText *TXTTFS_NAME, *TXTTFS_CODE;
    cText* TXTYARN_GUBUN;
    ComboBox *cboIPT_NAME, *cboIPT_CODE;

    queries::FabricSampleUseConditions fnConditions() const;
    QString fnStatement() const override;
    // The records into the grid with their customer lines, the grand totals into the sum grid.
    static void sbFillGrids(fpSpread& ss, fpSpread& sum, const std::vector<QStringList>& records);

protected:
    void sbForm_ListInit() override;
    void sbLookup_Bind() override;
    bool fnConditionsReady() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;
};
