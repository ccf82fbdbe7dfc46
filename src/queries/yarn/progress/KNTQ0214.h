#pragma once
// KNTQ0214 "원사 진행/완료 구분 조회": for one yarn lot received in a period, every customer, yarn
// and style that received it, with the order's requirement per status of its rounds ("출고진행":
// ended, cancelled or running), the lot's boxes and kilograms still in each warehouse block and
// whether the style is closed ("수불진행"); a "원 사 계" row closes each run of one yarn name and the
// totals stand in the sum grid. On the navigator query frame; only reads.
#include "queries/common/nav_query_frame.h"
#include "queries/common/conditions.h"
#include "queries/yarn/progress/yarn_progress.h"

class ComboBox;
class cText;
class dDate;

class KNTQ0214 : public queries::NavQueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = queries::kYpShown;
    KNTQ0214();

    dDate* DATNOWDate;
    dDate* DATNOWDate2;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    ComboBox* CBOYNAME;
    ComboBox* CBOYCODE;
    cText* txtYARN_GROUP_NAME;
    cText* txtYARN_GROUP_CODE;
    cText* txtYARN_RATIO;
    cText* txtYARN_RATIO1;
    ComboBox* CBOTHICK;
    ComboBox* CBOTHICK1;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    cText* TXTCOLOR;
    cText* TXTLOT_NO;

    QString fnStatement() const override;
    std::vector<db::Value> fnStatementValues() const override;
    queries::YarnProgressConditions fnConditions() const;

    // The grade and yarn group of the lookups, with the mix ratio where the pair has its
    // thickness boxes (the thickness here is a list).
    queries::YarnGroupPair fnYarnPair() const;
    // The thickness lists rebuilt from the group shown and the grade chosen, neither selected.
    void CBOTHICK_GotFocus();

protected:
    void sbForm_ListInit() override;
    void sbLookup_Bind() override;
    bool fnConditionsReady() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;
};
