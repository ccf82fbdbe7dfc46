#pragma once
// KNTQ0107 "일 (S/#) 오더/출고소요량 통보일지 조회": the daily style requirement log. For one day,
// per customer, buyer, style, fabric, order round and ship line with its lots: the order
// quantity, shipped on the day and up to it, the balance, in kilograms or in dollars, with
// subtotal rows per fabric ("계"), style ("소계"), buyer ("바이어계") and customer ("거래처계"), the
// grand total in the sum grid and the round's notes ("전달사항") spread over its rows. On the
// navigator query frame; only reads.
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/printing/report_run.h"

#include "gridtools/subtotals.h"
#include "orders/round_memo.h"
#include "queries/common/conditions.h"
#include "queries/common/nav_query_frame.h"

class ComboBox;
class cText;
class cFloat;
class dDate;
class OptionButton;
namespace queries {
struct ProductionBoxState;
}

class KNTQ0107 : public queries::NavQueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 22;
    // The grid's columns that the saves and the prints read.
    static constexpr int kColCom = 1, kColCustomer = 2, kColStyle = 4, kColFabric = 5, kColStep = 6, kColCombo = 8, kColMemo = 16,
                         kColSubCom = 17, kColOutCom = 18, kColPo = 20, kColSerial = 21, kColMemoRead = 22;
    // A grid text as a whole number (a serial, a step, a combination); anything else throws
    // std::invalid_argument naming `caption`.
    static qlonglong fnWholeCell(const QString& caption, const QString& text);
    KNTQ0107();

    dDate* NOWDate;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    ComboBox* cboTEAM_NAME;
    ComboBox* cboTEAM_CODE;
    cFloat* txtCHIM_CNT;
    ComboBox* CBOGUBUN;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_NAME;
    cText* TXTDIV_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTTF_NAME;
    cText* TXTTF_CODE;
    cText* TXTTFS_NAME;
    cText* TXTTFS_CODE;
    cText* TXTYARN_GUBUN;
    cText* TxtCombo;
    cText* TXTCHARGE_MAN;
    cText* TXTCHARGE_CODE;
    cText* TxtOut_Name;
    cText* TxtOut_Com;
    OptionButton* OPTS;
    OptionButton* OPTK;

    // EXEC KNTQ0107_4 (KNTQ0107_4_AMT unless OPTK) with the fifteen values: texts trimmed and
    // quoted, the progress its list position, the needle count a bare number.
    QString fnStatement() const override;

    // A subtotal row after the last row ("계", "소계", "바이어계", "거래처계"), or the grand total into
    // the sum grid ("합계"): order, shipped on the day, shipped to date, balance.
    void sbSS_SumRows(const QString& label, double order, double day, double toDate, double balance);
    // Joins column 16 (the notes, with the row heights), 19 or 14 (with 15) over the last `n` rows.
    void sbSS_SpanRows(int col, int n);
    // A record as a data row: field k into column k + 1, the notes again into column 22.
    void sbWriteRecord(const QStringList& record);

    // The style pair under the customer, the progress at the day and the fabric group, and the
    // styles its finder and lookup offer.
    queries::StylePair fnStylePair() const;
    QString fnStyleFindWhere() const;

    // The subtotal levels and measures of the log.
    static gridtools::SubtotalShape fnStyleLogShape();

    // ---- the notes (KNTQ0107_save.cpp) ----
    // The rounds' notes changed in the grid, saved in one transaction on the screen's session;
    // refused whole when another workstation saved a round's note since the query or the round
    // is gone. Delete stays the frame's: nothing.
    void Data_Save() override;
    // The runs of the grid (rows of one customer, style, worksheet and round, in a row), each with
    // its rows and its round's notes as its first row holds them; subtotal rows name no round and
    // make none.
    struct NoteRun {
        orders::RoundMemo memo;
        int first, last;
    };
    std::vector<NoteRun> fnNoteRuns() const;

    // ---- prints and drill-down (KNTQ0107_prints.cpp) ----
    void Form_Load() override;
    // The log of the conditions as they stand, after a query that listed rows.
    void Data_Print() override;
    // What each print hands its report: the log's (none unless row 1 holds a data row), the work
    // order's and the round notice's of the grid's current row. The notice throws on a
    // combination, worksheet or round that is no whole number.
    std::optional<ReportRequest> fnLogPrintRequest() const;
    ReportRequest fnWorkOrderRequest() const;
    ReportRequest fnRoundReportRequest() const;
    // The grid's double-click: by column, the work order, the drill-down or the round notice.
    void SS_DblClick(int col, int row);
    void sbPrintWorkOrder();
    void sbPrintRoundReport();
    // KNTQ0107_2 with the row's customer, style and PO and this screen's buyer, division and day,
    // queried on its activation.
    void sbDrillDown();

protected:
    void sbForm_ListInit() override;
    void sbLookup_Bind() override;
    void sbScreenDefaults() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;

private:
    std::shared_ptr<queries::ProductionBoxState> structures_;
};
