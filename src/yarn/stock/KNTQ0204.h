#pragma once
// KNTQ0204 "Q.V 재고 현황 조회": the yarn stock of the partner firm Q.V, one transfer (snapshot) at
// a time from its own database, attached under the name QV_DATA (its file a setting,
// database/attach/QV_DATA; on a server the schema QV_DATA of the same database). Query shows the last transfer whose time begins with the key (the
// "전송일시" box, else the day of the date box); First, Previous, Next and Last step through the
// transfers. The rows carry grade, kind and grand totals (gridtools::fnGradeSubtotalRows); the
// grid is exported to a workbook and the shown snapshot printed as report KNTQ0204.
//
// Decisions of this screen:
// - The column "비고" shows the partner's remarks (REMARKS).
// - After an empty result the total line is cleared.
// - The proposed Excel file is named after the screen: the date and " Q.V 재고현황".
// - A transfer-time key that is not a date prefix (digits, a real month and day) and a date box
//   that holds no date are refused with a message before anything is read.
// - The rows are counted without a limit: the record scroll bar's value is the top row itself
//   (from 1 to the row count less 25), not an offset kept within 16 bits.
// - A reset sets the record scroll bar up again for the emptied grid.
#include <array>

#include "app/printing/report_run.h"
#include "app/screen.h"
#include "gridtools/navigator/record_nav.h"

class ComboBox;
class cText;
class dDate;
class fpSpread;
class QLabel;
class QPushButton;
class QScrollBar;
class btnButton;
class xPanel;

class KNTQ0204 : public Screen {
    Q_OBJECT
public:
    static constexpr int kCols = 10;
    KNTQ0204();

    dDate* cFromDate;
    cText* TXTTRANS_TIME;
    ComboBox* CBOYARN_GROUP_NAME;
    cText* TXTBRAND;
    cText* TXTLOT_NO;
    fpSpread* SS;
    fpSpread* SS_SUM;
    std::array<QLabel*, 3> lblSUM{};
    btnButton* cmdSS_EXCEL;
    // The record scroll bar beside the grid (record_nav.h), the Excel button on top of it.
    QScrollBar* sclSS_MOVE;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};
    // The progress box, shown only while a query runs.
    xPanel* xPanel3;

    void Form_Load() override;
    // The shown columns are scaled to the grid's width.
    void resizeEvent(QResizeEvent* event) override;
    // Notes the print right the rights check left and keeps Print off until a query finds rows.
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Print() override;
    // The stock report of the query shown (its transaction time and conditions).
    ReportRequest fnReportRequest() const;
    // False when the query was refused or could not run.
    bool fnDataQuery(const QString& step);
    void sbForm_Default();
    // Fills the grid with the rows of a snapshot (the ten shown fields each) and their grade, kind
    // and grand totals, and the total line with the grand sum.
    void sbSS_Fill(const std::vector<QStringList>& rows);
    // Writes the grid into a workbook the user names; false when nothing was written.
    bool sbExportExcel();
    // Sets the record scroll bar up for the grid's rows, at the top.
    void sbSS_MOVE_Init();

private:
    void sbKinds_Fill();
    RecordNavBar bar_;
    bool printRight_ = false;
};
