#pragma once
// The daily requirement notice log without its widgets: the procedure call of the conditions, the
// grid's rows from the procedure's records, the memos a save writes and the reports a double-click
// opens, all over the grid's texts (columns 1-19 as KNTQ0107_0 lays them out).
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/printing/report_run.h"
#include "orders/round_memo.h"

namespace reports {

// The grid's columns.
namespace notice {
constexpr int kCom = 1, kCustomer = 2, kStyle = 3, kFabric = 4, kPo = 5, kStep = 6, kDeli = 7, kNameNo = 8, kCombo = 9, kOrder = 10,
              kDay = 11, kToDate = 12, kBalance = 13, kShipTo = 14, kMemo = 15, kCount = 16, kSubCom = 17, kOutCom = 18, kSerial = 19;
constexpr int kColumns = 19;

// The fields of the procedure's records (KNTQ0107, KNTQ0107_AMT) in their order, which the
// procedure writes and the fill reads by these names: the style's customer code and name, PO,
// style and worksheet, fabric, round, delivery day, combination number and name, the order, the
// day's shipment, the shipment to the day and the balance, the ship-to, the memo, the two firms,
// the cuts ordered, shipped on the day and to it, whether cuts were ordered, the cuts to ship.
enum RecordField {
    kFCom, kFCustomer, kFPo, kFStyle, kFSerial, kFFabric, kFStep, kFDeli, kFNameNo, kFCombo,
    kFOrder, kFDay, kFToDate, kFBalance, kFShipTo, kFMemo, kFSubCom, kFOutCom,
    kFCutOrder, kFCutDay, kFCutToDate, kFCutYn, kFCutBalance,
    kRecordFields
};
} // namespace notice

struct NoticeLogConditions {
    QString day, customer, fabricGroup;
    int progress = 0; // the list's index: 0 all, 1 in progress, 2 not in progress, 3 on hold
    QString po, buyer, division;
    double needles = 0;
    QString shipTo;
    bool amounts = false;
};

// " EXEC KNTQ0107 " (or KNTQ0107_AMT) and the nine values, a line each: texts trimmed and quoted
// by fnSqlStr, the needle count a bare number.
QString fnNoticeLogStatement(const NoticeLogConditions& c);

struct NoticeLogRow {
    enum Kind { Line, Cuts, Round, Style, Total };
    Kind kind = Line;
    QStringList cells; // columns 1-19 at 0-18
    // A round subtotal: the rows of its group right above it, whose memo cells are merged.
    int memoRows = 0;
    QString memoRead; // a line's memo as the query read it
    QString cell(int col) const { return cells.value(col - 1); }
};

// The rows of the records (23 fields each), in one pass: each line (and its cut row where field
// 21 is 1) in turn, a round subtotal ("소 계") where the fabric, PO, round, delivery day or
// worksheet changes, a style subtotal ("STYLE소계") where the customer or PO does, the total
// ("합 계") last; nothing for no record. Sums exact, shown with `decimals` decimals (below 0: as
// exact as they are, no trailing zeros); a figure that is no number is left out of the sums and
// named in `errors`, a cut flag that is no number counts as set.
std::vector<NoticeLogRow> fnNoticeLogFill(const std::vector<QStringList>& records, int decimals, QStringList* errors = nullptr);

// The rounds the grid rows name, each once per run of rows of one style, customer, PO, fabric,
// round and worksheet (rows without a fabric carry no round): the memo of the run's first row as
// it stands beside the one read.
std::vector<orders::RoundMemo> fnNoticeLogMemos(const std::vector<NoticeLogRow>& rows);

// What a double-click on column `col` of `row` opens (nothing on a row without customer or
// combination, or from column 15 on): the style's work order up to column 4, the requirement notice
// of the row's ship line from 5 to 14. A round, worksheet or combination that is no whole number of
// 16 bits names itself in `error` and opens nothing.
struct NoticeLogPrintValues {
    QString day;      // the log's "YYYY/MM/DD"
    QString style;    // the style condition as typed
    QString user;     // the login
    QString userName; // the status bar's name
};
std::optional<ReportRequest> fnNoticeLogPrint(int col, const NoticeLogRow& row, const NoticeLogPrintValues& v, QString* error = nullptr);

// "접수일자 : 2008년 05월 01일 목요일" for "2008/05/01".
QString fnNoticeLogToday(const QString& day);

} // namespace reports
