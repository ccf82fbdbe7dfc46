#pragma once
// KNTQ0243 "일일보고서 조회": the management's morning report for one reference date, one of seven
// kinds (orders, materials, production, shipments, the customers' yarn, knitting-fee and all
// receivables) per customer or per fabric group, for styles in progress, completed or all, one
// customer or all. The rows are the kind's procedure's (daily_report_frame.h), shown as they come:
// no subtotal rows, the sum grid only carries the query's information balloon. A change of kind
// builds its columns afresh with one empty row, the mode and the balloon kept. On the navigator
// query frame; only reads.
#include "queries/common/nav_query_frame.h"
#include "queries/daily/daily_report_layouts.h"

class ComboBox;
class OptionButton;
class cText;
class dDate;

class KNTQ0243 : public queries::NavQueryFrame {
    Q_OBJECT
public:
    KNTQ0243();

    dDate* DATSTD_DATE;
    ComboBox* CBOQRY_GUBN;
    OptionButton* OPT[2];     // 거래처 별, 품목별
    OptionButton* OPT_CHK[3]; // 진행, 완료, 전체
    cText *txtCust_NAME, *TxtCust_CODE;

    void Form_Load() override;
    void Data_Insert() override;
    queries::DailyReportConditions fnConditions() const;
    QString fnStatement() const override;
    // The kind chosen: its columns afresh, one empty row.
    void CBOQRY_GUBN_Click();

protected:
    void sbForm_ListInit() override;
    void sbLookup_Bind() override;
    void sbScreenDefaults() override { defaulted_ = true; }
    void sbShowRecords(const std::vector<QStringList>& records) override;

private:
    bool defaulted_ = false;
};
