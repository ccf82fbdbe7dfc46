#pragma once
// The in/out/stock statement by yarn kind as a workbook (KNTQ08HV_1 with "Excel") as plain rules:
// its checks and forced changes, the sixteen values and the call text of KNTQ08HV_4_NEW_SJ_EXCEL
// (stock_excel.h), the sheet's text with its subtotal and total rows and the rows of every group,
// and the workbook written from that text with its widths, grid, merges, shading and number
// formats. The panel reads its boxes into these and shows the written file.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "reports/inout/workbook/stock_statement.h"

namespace reports::inout {

// The boxes of the export, in the order met: an empty date refused; "사종별" with a blank level
// sends the list to "S/#세부" and ends; another grouping is turned to "사종별" (ChooseYarnKind);
// no level chosen ends ("조건 오류").
StockStatementPlan fnStockWorkbookPlan(int grouping, int yarnLevel, bool dateEmpty);

// The level number the statement receives for the yarn-kind level 1 to 7: 1, 2, 2, 3, 4, 5, 6.
QString fnStockWorkbookLevelNumber(int yarnLevel);

struct StockWorkbookValues {
    QString toDate, dateText;   // TODATE and the date box
    int scope = 0, workKind = 0, progress = 0; // 0 전체, 1 자체 / 본작업 / 진행, 2 외주 / 샘플 / 완료
    QString customer, po;
    int yarnLevel = 0;
    // the organisation lists: the chosen index (-1 none) and its code (item data)
    int deptIndex = -1, partIndex = -1, teamIndex = -1;
    long deptCode = 0, partCode = 0, teamCode = 0;
};
// The last day of the month the sheet's heading names: TODATE when it lies in the date box's
// month, else that month's last day.
QString fnStockWorkbookEnd(const QString& toDate, const QString& dateText);
// The sixteen values in order.
QStringList fnStockWorkbookValues(const StockWorkbookValues& v);
// "EXEC KNTQ08HV_4_NEW_SJ_EXCEL " CR LF, then each value quoted (a quote doubled), the first
// fifteen followed by ", " and CR LF, the last by a blank.
QString fnStockWorkbookCall(const QStringList& values);

// The sheet: its lines of cells from row 1, the rows counted into each group of each grouping
// level (groups[k - 1] for grouping level k), the row count after line 5.
struct StockSheet {
    int level = 0;
    QList<QStringList> lines;
    std::vector<std::vector<int>> groups;
    int rowCount = 0;
    QString error; // a quantity that is no number
};
// From the statement's rows (each its fields 0 to 30 as text), in their order. `workKind` 0 전체,
// 1 본작업, 2 샘플.
StockSheet fnStockSheet(int yarnLevel, const QString& dateText, int workKind, const QList<QStringList>& rows);
// The lines joined, cells by a tab, lines ended by CR LF.
QString fnStockSheetText(const StockSheet& sheet);

// Writes the sheet as a workbook at `path`: the cells from A1 (number texts as numbers), then the
// widths, the grid from A4, the header, the merges of every group, subtotal and total row, their
// shading and the number formats. false with the reason when it cannot be written.
bool fnWriteStockWorkbook(const StockSheet& sheet, const QString& path, QString* error);

// "원사원단 입출고 및 재고 현황 YYYYMMDD-HHMMSS.xlsx" of the moment.
QString fnStockWorkbookFileName(const QDateTime& at);

} // namespace reports::inout
