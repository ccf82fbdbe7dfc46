#pragma once
// KNTQ02252 "샘플 원단 출고 내역 조회": the fabric shipped against sample receipts in a period, per
// day, customer and sample: the invoice's lot groups with the requested fabric, width, weight,
// needle count and loop lengths, whether the sample's own yarn came in, and the main-work yarn
// the sample used with its kilograms; "스타일 계", "거래처 계" and "일 계" rows, the grand totals in
// the sum grid. A row opens its invoice in the fabric shipment screen. On the navigator query
// frame; only reads.
#include <memory>

#include "queries/common/nav_query_frame.h"
#include "queries/samples/sample_shipments.h"

namespace queries {
struct ProductionBoxState;
}
class ComboBox;
class fpSpread;
class OptionButton;
class cFloat;
class cText;
class dDate;

class KNTQ02252 : public queries::NavQueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 20;
    KNTQ02252();

    dDate* NOWDate;
    dDate* NOWDate1;
    cText *txtCust_NAME, *TxtCust_CODE;
    cText *TXTSTYLE_NO, *TXTPO_NO;
    cText *TXTBUY_NAME, *TXTBUY_CODE;
    cText *txtDIV_NAME, *txtDIV_CODE;
    ComboBox *CBOTG_NAME, *CBOTG_CODE;
    cText *TXTTF_NAME, *TXTTF_CODE;
    cText *TXTTFS_NAME, *TXTTFS_CODE;
    cText* TXTYARN_GUBUN;
    cFloat* txtCHIM_CNT;
    OptionButton* OPTR[3]; // 전체, 입고, 미입고

    queries::SampleShipmentConditions fnConditions() const;
    QString fnStatement() const override;
    void Form_Load() override;
    // The records into the grid with their style, customer and day rows, the grand totals into
    // the sum grid (the query's fill, also timed on its own).
    static void sbFillGrids(fpSpread& ss, fpSpread& sum, const std::vector<QStringList>& records);
    // A row's invoice in the fabric shipment screen; the header row does nothing.
    void SS_DblClick(int col, int row);

protected:
    void sbForm_ListInit() override;
    void sbLookup_Bind() override;
    bool fnConditionsReady() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;

private:
    std::shared_ptr<queries::ProductionBoxState> structureState_;
};
