#pragma once
// KNTQ0210 "현장 반입 목록 조회": the yarn that came back from the knitting floor within a period
// (return document, customer, style, yarn, lot, boxes, kilograms, machine, day, residual or whole
// box, block) from the procedure KNTQ0210 (queries/yarn/issues/floor_return_list.h), on the query frame.
// It only reads.
//
// Decisions of this screen:
// - The warehouse box stands empty and disabled: the procedure takes no warehouse.
// - The style finder lists the customer's managed styles and those ended on or before the
//   period's first day.
// - The customer's name box also looks a typed name up when it is left, as every name box does.
#include "queries/common/conditions.h"
#include "queries/common/query_frame.h"

class ComboBox;
class cText;
class dDate;

class KNTQ0210 : public queries::QueryFrame, public queries::YarnSetBoxes {
    Q_OBJECT
public:
    static constexpr int kCols = 12;
    KNTQ0210();

    // This screen's names of the team pair.
    ComboBox*& CBOTEAM_NAME = cboTEAM_NAME;
    ComboBox*& CBOTEAM_CODE = cboTEAM_CODE;

    dDate* cFromDate;
    dDate* cToDate;
    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE;
    cText* TXTPAPER_NO;
    cText* TXTPAPER_NO1;
    cText* TXTLOT_NO;
    cText* TXTBRAND;
    cText* TXTBRAND1;

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // The EXEC statement of the conditions shown, each value quoted.
    QString fnProcedureText() const;
    // The filters of the two lookups: the return documents of the period, customer and style;
    // the customer's styles open in the period (`containing`: whose number contains the text typed).
    QString fnPaperFilter() const;
    QString fnStyleFilter(bool containing) const;
    void TXTPAPER_NO_FindRequest();
    void TXTSTYLE_NO_FindRequest();

private:
    void sbPaper_KeyDown(int& key);
    void sbStyle_KeyDown(int& key);
    queries::ConditionBoxes conditions_;
};
