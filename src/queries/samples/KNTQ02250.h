#pragma once
// KNTQ02250 "본작업 원사 샘플 사용 내역 조회": the yarn of customer orders recorded on the sample
// shipments of a period (yarn_sample_use.h), per yarn row and lot group of an invoice, with buyer,
// customer and day rows and a grand total; ordered by style or by sample receipt number (the
// headers of columns 7 and 8 follow). On the plain query frame with an Excel button of its own; a
// row opens its invoice in the fabric shipment screen. Only reads.
//
// Decisions of this screen:
// - The work-kind options (OPTR) are shown and kept, and nothing reads them: no statement of the
//   office restricts on them.
// - The wait box stands while the statement runs and the grid fills.
// - The hidden invoice key (columns 1-3) stays out of the exported sheet.
// - A statement that cannot be opened shows the database's text; the grid keeps its rows.
#include <vector>

#include "data/binding/descriptors.h"
#include "queries/common/conditions.h"
#include "queries/common/query_frame.h"
#include "queries/samples/yarn_sample_use.h"

class ComboBox;
class CommandButton;
class OptionButton;
class cText;
class dDate;

class KNTQ02250 : public queries::QueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 14;
    KNTQ02250();

    dDate* cFromDate;
    dDate* cToDate;
    cText *txtCust_NAME, *TxtCust_CODE;
    cText *TXTSTYLE_NO, *TXTPO_NO;
    cText *TXTCM, *TXTNUM, *TXTCOLOR, *TXTMI, *TXTETC;
    ComboBox *CBOYNAME, *CBOYCODE;
    cText* TXTLOT_NO;
    OptionButton* OPTR[3];     // 본작업, 샘플, 전체
    OptionButton* OPTSTYLE[2]; // 스타일별, 샘플 접수번호별
    cText *TXTBUY_NAME, *TXTBUY_CODE;
    cText *txtDIV_NAME, *txtDIV_CODE;
    CommandButton* CMD_EXCEL;

    void Data_Query() override;
    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // Row 1 emptied, the headers of columns 7 and 8 as the order option says, the widths fitted.
    void sbSS_ColumnInit();
    queries::YarnSampleUseConditions fnConditions() const;
    // The from-and-where text of a yarn box's finder: the kind unnarrowed, the count by the kind,
    // colour, melange and other name through the style yarns by the customer and the style and by
    // each other (colour by melange and other name, melange by other name, other name by melange).
    QString fnYarnFindWhere(queries::YarnAttr asked) const;
    void sbYarnFind(queries::YarnAttr asked);
    // The records with their level rows into SS (the fill alone, also timed on its own).
    static void sbFillGrid(fpSpread& ss, const std::vector<QStringList>& records);
    bool sbExportExcel();
    // A row's invoice in the fabric shipment screen; the header row does nothing.
    void SS_DblClick(int col, int row);

private:
    void sbYarnDic_Init();
    std::vector<LookupColumnDef> mDicCM, mDicNUM, mDicMI, mDicColor, mDicEtc;
    queries::YarnAttrBoxes yarnBoxes_;
};
