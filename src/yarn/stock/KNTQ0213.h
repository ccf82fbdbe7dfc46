#pragma once
// KNTQ0213 "원사 재고 조회": the yarn in stock now by customer, style, yarn, lot, supplier, brand
// and block from the procedure KNTQ0213 (yarn/stock/stock_queries.h), with a subtotal row after every
// lot and every customer and a grand total (gridtools::fnLotSubtotalRows). It only reads.
//
// Decisions of this screen:
// - The customer it opens with and the sales teams' code prefix are settings (yarn/stock/stock_settings.h).
// - The rows are counted without a limit.
// - The other-name finder lists the yarn codes' other names alone (under the colour box), not
//   once per style that uses the yarn; the sample-style finder lists each sample receipt that has
//   a request once, not once per request line.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"

class CheckBox;
class ComboBox;
class cText;
class dDate;
class fpSpread;
class lTitle;

class KNTQ0213 : public Screen {
    Q_OBJECT
public:
    static constexpr int kCols = 12;
    KNTQ0213();

    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    ComboBox* CBOTEAM_NAME;
    ComboBox* CBOTEAM_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_NAME;
    cText* TXTDIV_CODE;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    lTitle* lTitle28;
    cText* TxtSmp_Style;
    cText* TXTLOT_NO;
    dDate* DATIpgo_Date1;
    dDate* DATIpgo_Date2;
    CheckBox* CHKDATE;
    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE;
    cText* TXTETC;
    ComboBox* CBOLINE_NAME;
    ComboBox* CBOYARN_GROUP_NAME;
    ComboBox* CBOTHICK;
    cText* TXTCOLOR;
    fpSpread* SS;

    void Form_Load() override;
    // The shown columns are scaled to the grid's width.
    void resizeEvent(QResizeEvent* event) override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void fnDataQuery(const QString&) { fnDataSSQuery(); }
    void fnDataSSQuery();
    // The EXEC statement of the conditions, in the caller's layout (a value a line).
    QString fnProcedureText() const;
    void sbForm_Default();
    // The multi-column finders of the other-name and sample-style boxes (F9, Enter, find button).
    void Data_Find_ETC();
    void Data_Find_SMP();
    // The finders' row sources: yarn codes under the colour box; sample receipts with a request,
    // of the customer and with a style containing the box's text where those are filled.
    QString fnEtcFromWhere() const;
    QString fnSmpFromWhere() const;

private:
    void sbFinder_DicInit();
    std::vector<LookupColumnDef> etcDefs_;
    std::vector<LookupColumnDef> smpDefs_;
    void sbYarnGroup_Fill();
    void sbThick_Fill();
    QString gradeCondition() const;
    void sbSampleVisibility();
};
