#pragma once
// KNTQ0203 "원사 입고.반품 내역 조회": the yarn received in a period line by line beside what went
// back to the suppliers (procedure KNTQ0203, queries/yarn/receipts/receipt_return_history.h), with a
// subtotal per style or yarn, a total per customer and a grand total; a click on a receipt line
// lists the storage blocks of its boxes in SS1. The daily yarn receipt requirement log KNTQ0107_1
// opens it on a lot. It only reads.
//
// Decisions of this screen:
// - A statement that cannot be opened (the query's or the block list's) shows the standard error
//   box and leaves the screen, SS and SS1 as they were.
// - With a customer chosen, Enter on a style number looks it up among that customer's styles only.
// - The customer's exact name lookup and its code's change lookup accept the same customers
//   (those sold to), so a customer found by name keeps its name.
#include <vector>

#include "data/binding/descriptors.h"
#include "gridtools/subtotals.h"
#include "queries/common/conditions.h"
#include "queries/common/query_frame.h"

class ComboBox;
class cText;
class dDate;
class fpSpread;
class lTitle;
class CommandButton;
class OptionButton;

class KNTQ0203 : public queries::QueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 17;
    static constexpr int kBlockWidth = 1800; // SS1, twips
    KNTQ0203();

    dDate* cFromDate;
    dDate* cToDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* cboTG_Gubun1;
    ComboBox* cboTG_Gubun;
    cText* TXTCM;
    cText* TXTNUM;
    lTitle* lTitle28;
    cText* TxtSmp_Style;
    ComboBox* CBOYNAME;
    ComboBox* CBOYCODE;
    cText* TXTCOLOR;
    cText* TXTMI;
    cText* TXTETC;
    ComboBox* cboTEAM_NAME;
    ComboBox* cboTEAM_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    cText* TXTLOT_NO;
    OptionButton* OPTSTYLE[2];
    cText* TXTCHARGE_MAN;
    cText* TXTCHARGE_CODE;
    OptionButton* OPTR[3];
    CommandButton* CMD_EXCEL;
    fpSpread* SS1;

    void Form_Activate() override;
    void Data_Insert() override;
    void Data_Find() override;
    void Data_Find_SMP();
    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // The 17 columns of the layout the options choose, row 1 cleared, the widths fitted.
    void sbSS_ColumnInit();
    // The EXEC statement of the conditions shown, each value quoted.
    QString fnProcedureText() const;
    // The blocks of the receipt line of a row of SS into SS1 (total and empty rows skipped).
    void sbBlockList(int row);
    // The block names of the receipt lines of a style, customer, yarn, source, lot and day.
    static QString fnBlockListStatement(const QString& po, const QString& customer, const QString& yarn, const QString& source,
                                        const QString& lot, const QString& date);
    // The export button: the grid with its header rows above the data, into a file the user names.
    bool sbExportExcel();
    // The from-and-where texts of the style and sample-style finders, and the contacts offered.
    QString fnStyleFindWhere() const;
    QString fnSampleFindWhere() const;
    QString fnContactCondition() const;
    QString fnYarnFindWhere(queries::YarnAttr asked) const;
    void sbYarnFind(queries::YarnAttr asked);
    // The procedure's rows into SS as they came, with the total rows between them; SS hidden while
    // it fills.
    void sbFillRows(std::vector<QStringList> rows);
    // The three levels of total rows, their labels, colours and sums.
    static gridtools::SubtotalShape fnTotalsShape();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbDic_Init();

    void sbLayoutBlocks();
    void sbStyle_KeyDown(int& key);
    std::vector<LookupColumnDef> mDicStyle, mDicCM, mDicNUM, mDicMI, mDicSmp, mDicColor, mDicEtc;
    std::vector<GridColumnInfo> mColumns;
    queries::YarnAttrBoxes yarnBoxes_;
};
