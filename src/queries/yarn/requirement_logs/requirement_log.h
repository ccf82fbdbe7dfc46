#pragma once
// The two daily yarn requirement logs on the navigator query frame: for one day, per customer,
// buyer and style, what each order needs of each yarn and lot against what happened on the day
// and to date, with subtotal rows per group, the grand total in the sum grid and the style's
// message for the floor ("전달사항") spread over its rows. KNTQ0107_3 (issue side) and
// KNTQ0107_1 (receipt side) differ only in data: their condition row 4, the grade list, the
// columns, the subtotal levels and the statement. Only reads.
#include <optional>
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "data/binding/descriptors.h"
#include "queries/common/conditions.h"
#include "queries/common/nav_query_frame.h"
#include "app/printing/report_run.h" // the prints' requests

class ComboBox;
class cText;
class dDate;
namespace controls {
class LineBox;
}

namespace queries {

// One subtotal level of a log, from the innermost: its label, label column and background, and
// the columns whose change closes it.
struct LogLevel {
    const char* label;
    int labelCol;
    QColor back;
    std::vector<int> keys;
};

// What the twins' lookups differ in: the grade compared by name (issue side) or by its code, and
// the boxes only one of them has (the worksheet on the issue side, the contact on the other).
struct LogLookups {
    GradeBy grade = GradeBy::Name;
    cText* wsName = nullptr;
    cText* wsSerl = nullptr;
    cText* contact = nullptr;
    cText* contactKey = nullptr;
};

// Where a log keeps what, by grid column: the one declaration its fill, its subtotals (the
// engine's fields are these columns less one) and its memo save read.
struct LogColumns {
    int order, required, day1, day2, toDate, balance; // the six amounts, in this order
    int memo, memoRead;
    int po = 0;                    // the style's hidden PO_NO
    int customer = 1, style = 4;   // its customer code and number
    int yarnLabel;                 // the "계" label column
    int comboLabel = 0;            // the "소계" label column of the issue side, 0 on the other
    int lossRate = 0;              // joined with the required quantity on a yarn-code change
    std::vector<LogLevel> levels;  // innermost first
    QStringList memoLevels;        // the subtotal rows that repeat the memo
};

class RequirementLog : public NavQueryFrame {
    Q_OBJECT
public:
    RequirementLog(const QString& id, const QString& caption, NavQuerySettings settings, LogColumns columns);

    dDate* NOWDate;
    ComboBox* CBOYNAME;
    ComboBox* CBOYCODE;
    ComboBox* CBOGUBUN;
    cText* txtYARN_GROUP;
    cText* txtYARN_GROUP1;
    cText* txtTHICK_NAME;
    cText* txtTHICK_CODE;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    cText* TXTSTYLE_NO = nullptr;
    cText* TXTPO_NO = nullptr;
    ComboBox* cboTEAM_NAME;
    ComboBox* cboTEAM_CODE;
    cText* TXTMI;
    cText* TXTCOLOR;
    cText* TXTETC;

    // One subtotal row after the last row (any label but "합계"), or the grand total into the sum
    // grid ("합계"): the order quantity, the required quantity, the two day quantities, the
    // quantity to date and the balance.
    void sbSS_SumRows(const QString& label, double order, double required, double day1, double day2, double toDate,
                      double balance);
    // Joins column `col` over the last `n` rows; the required quantity joins the balance with it,
    // the memo is first written into every row of the range.
    void sbSS_SpanRows(int col, int n);

    const LogColumns& logColumns() const { return columns_; }
    // The memos changed in the grid, saved into their styles (requirement_save.cpp).
    void Data_Save() override;
    // A record as a data row after the last row: field k into column k + 1, the memo once more
    // into the memo-as-read column, the row as high as its tallest text.
    void sbWriteRecord(const QStringList& record);

    // The condition pairs of the log's boxes, as the lookups read them.
    StylePair fnStylePair() const;
    YarnGroupPair fnYarnPair() const;
    // The from-and-where text of the colour (1), other-name (2) and melange (3) finders.
    QString fnYarnCodeWhere(int mode) const;

protected:

    void sbForm_ListInit() override;
    // Every lookup of the condition panel (requirement_lookups.cpp).
    void sbLookup_Bind() override;
    void sbLookup_BindYarnText();
    LogLookups lookups_;
    std::vector<LookupColumnDef> mDicColor, mDicEtc, mDicMI;
    // The text of a box trimmed, for the statement.
    static QString fnTaken(const controls::LineBox* box);
    static QString fnTaken(const ComboBox* box);

    // Row 1 and rows 2 and 3 up to their last column (the screen adds its own boxes between).
    void sbConditionsRow1();
    void sbConditionsRow2();
    void sbConditionsRow3();

    LogColumns columns_;

public:
    // ---- prints and drill-downs (requirement_prints.cpp, requirement_drill.cpp) ----
    void Form_Load() override;
    // The log of the conditions as they stand, after a query that listed rows.
    void Data_Print() override;
    // What each print hands its report: the log's (none unless row 1 holds a data row), the
    // worksheet's and the notice's of the grid's current row. A worksheet serial that is no
    // number is told in a box and leaves its position unset.
    std::optional<ReportRequest> fnLogPrintRequest() const;
    ReportRequest fnWorksheetRequest() const;
    ReportRequest fnNoticeRequest() const;
    // The grid's double-click: by column, the lot's movement query, the worksheet or the notice.
    void SS_DblClick(int col, int row);
    bool isIssueSide() const { return columns_.comboLabel > 0; }

protected:
    void sbPrint_Worksheet();
    void sbPrint_DailyNotice();
    // The lot's movement query filled with the conditions and queried on its activation.
    void sbDrillDown(const QString& lot);
};

} // namespace queries
