#pragma once
// KNTQ0107_2 "일 (S/#) 생산소요량 통보일지 조회": the daily production requirement log on the
// navigator query frame. For one day, per customer, buyer, style, worksheet, combination, knitter
// and lot: the order, the day's production, production and defects to date, the remaining, the
// combination's loop lengths and tensions, needle count, weight and the memo to the floor, with
// "계", "소계", "바이어계" and "거래처계" rows and the grand total in the sum grid, in kilograms
// (OPTK, KNTQ0107_6) or dollars (OPTS, KNTQ0107_6_AMT). The openers KNTQ0306, KNTQ0107 and
// KNTQ0107_4 fill its boxes and set their name as its Tag, which queries once on activation. The
// settings and the memo corrected in the grid are saved back (production_log_save.cpp).
#include <functional>
#include <memory>
#include <optional>

#include "app/printing/report_run.h"
#include "orders/round_memo.h"
#include "queries/common/nav_query_frame.h"

class ComboBox;
class OptionButton;
class cFloat;
class cText;
class dDate;
namespace queries {
struct ProductionBoxState;
}

class KNTQ0107_2 : public queries::NavQueryFrame {
    Q_OBJECT
public:
    KNTQ0107_2();

    dDate* NOWDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    ComboBox* cboTEAM_NAME;
    ComboBox* cboTEAM_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    ComboBox* CBOGUBUN;
    cFloat* txtCHIM_CNT;
    cFloat* txtMach_Inch;
    cText* TXTTF_NAME;
    cText* TXTTF_CODE;
    cText* TXTTFS_NAME;
    cText* TXTTFS_CODE;
    cText* TXTYARN_GUBUN;
    cText* TxtCombo;
    OptionButton* OPTK;
    OptionButton* OPTS;

    void Form_Load() override;
    void Form_Activate() override;
    QString fnStatement() const override;
    // The combinations' loop-length standard, loop lengths and tensions and the worksheets' memo as
    // corrected in the grid, each only over what the query read, in one transaction.
    void Data_Save() override;

    // The prints (production_log_prints.cpp): the log from the toolbar, from a data row the work
    // order of its style or the yarn-input notice of its combination and knitter; the fabric name
    // opens the yarn-input requirement log on the row.
    void Data_Print() override;
    // Nothing before a query (row 1 without customer or combination); a needle count that is no
    // 16-bit whole number is refused in the error box.
    std::optional<ReportRequest> fnLogPrintRequest() const;
    ReportRequest fnWorkOrderRequest(int row) const;
    // The yarn-input notice of the row's combination and knitter; a combination or worksheet
    // serial that is no 16-bit whole number is refused in the error box.
    std::optional<ReportRequest> fnYarnInputRequest(int row) const;
    void SS_DblClick(int col, int row);

protected:
    void sbForm_ListInit() override;
    void sbLookup_Bind() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;

private:
    void sbPrint_YarnInputLog();
    // The later knitters' blocks of a combination: its settings shown, locked.
    void sbLockLaterKnitters();
    // What every round of the listed worksheets held as the log read them (the round it shows as
    // it showed it): a worksheet's memo is saved over its rounds only while they still hold it.
    void sbReadRoundMemos(const std::vector<QStringList>& records);
    orders::RoundMemosRead roundsRead_;
    // What the production queries' boxes keep while the screen is open.
    std::shared_ptr<queries::ProductionBoxState> boxState_;
};
