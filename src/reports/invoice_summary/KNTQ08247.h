#pragma once
// 종합 현황 - 송장관리: the invoice summary panel. No grid and no query of its own: the summary
// conditions (reports/common/summary_panel.h, in their invoices form: warehouse, production
// section, inspection room, production department and ship-to besides) over seven report buttons,
// each with the grouping options and boxes of its row: the daily order receipts and cancellations
// (BTNKNTQ08C4), the yarn received and returned (BTNKNTQ0201), the yarn back (BTNKNTQ08A77), the
// fabric defects and returns (BTNKNTQ08C5), the fabric shipments and returns (BTNKNTQ08A2) and the
// deposits against the billing and paid in (btnKNTQ08H8_2, BTNKNTQ08H8; KNTQ08247_deposit.cpp).
//
// Its own decisions:
// - A list that cannot be read shows its message and the panel stays.
// - A new customer empties the division and team lists (and the style), a new buyer the buyer team.
// - The yarn receipts' button refuses an empty date as the others do, and sends the period's end
//   at 17 so that its report can print the period it names.
// - The fabric defects' "영업팀별" has no report of its own: after its corrections the frame refuses
//   the empty id, nothing fetched or logged.
// - The fetch failing stops the button (the shell's rule); the use-log row is written before the open.
#include <functional>
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/org_level.h"
#include "reports/common/summary_panel.h"

class CheckBox;
class OptionButton;
class btnButton;

class KNTQ08247 : public reports::SummaryPanel {
    Q_OBJECT
public:
    KNTQ08247();

    btnButton *BTNKNTQ08C4 = nullptr, *BTNKNTQ0201 = nullptr, *BTNKNTQ08A77 = nullptr, *BTNKNTQ08C5 = nullptr, *BTNKNTQ08A2 = nullptr,
              *btnKNTQ08H8_2 = nullptr, *BTNKNTQ08H8 = nullptr;
    OptionButton *BTNKNTQ08C4_opt_GUBUN[3] = {}, *BTNKNTQ0201_opt_GUBUN[3] = {};
    // 3 "업체별" first, then 0 "투입처별", 1 "창고별", 2 "영업팀별"
    OptionButton* BTNKNTQ08A77_opt_GUBUN[4] = {};
    OptionButton *Opt_SORT[4] = {}, *OptDN2[3] = {};
    // no index 1
    OptionButton* optKNTQ08A2[5] = {};
    OptionButton *optKNTQ08H8_2[2] = {}, *optKNTQ08H8[2] = {};
    CheckBox *BTNKNTQ08C4_SALE = nullptr, *chkKNTQ0201_SALE = nullptr, *chkCUST = nullptr, *chkKNTQ08A77_SALE = nullptr,
             *chkKNTQ08C5_SALE = nullptr, *chkKNTQ08A2_SALE = nullptr, *chk_AMT_gub = nullptr, *chkKNTQ08H8_2_SALE = nullptr,
             *chkKNTQ08H8_SALE = nullptr;

    void Form_Load() override;
    void sbForm_Default() override;
    QString fnStyleFindWhere() { return fnStyleWhere(); }

    // The rows with grouping options, in the panel's order.
    enum Row { OrderCancel, YarnReceipt, YarnBack, FabricDefect, FabricShipment, DepositBilling, DepositPayment };
    // The reaction of grouping option `index` of `row`, by the user's click or the panel's own choice.
    void sbGrouping_Click(Row row, int index);

    // The period text of the run: "일별" the day, "월별" from the month's first day to the date.
    static QString fnPeriodText(const QString& date, bool month);
    // The scope title of the run (the level list's heading; "" for a grouping other than by company).
    QString fnScopeTitle() const;

    // The order receipt and cancellation button's request after its date check, its corrections
    // (each told in its box and applied on the panel) and the level checks; nullopt when a check
    // refused (its box shown, nothing fetched or logged).
    std::optional<ReportRequest> fnOrderCancelRequest();
    // The yarn buttons' requests alike (KNTQ08247_yarn.cpp): the receipts and supplier returns
    // (BTNKNTQ0201) and the yarn back from the floor and from subcontractors (BTNKNTQ08A77).
    std::optional<ReportRequest> fnYarnReceiptReturnRequest();
    std::optional<ReportRequest> fnYarnBackRequest();
    // The fabric defect and return button's request and the fabric shipment and return button's
    // (KNTQ08247_fabric.cpp), alike; the defects' "영업팀별" gives an empty report id.
    std::optional<ReportRequest> fnFabricDefectRequest();
    std::optional<ReportRequest> fnFabricShipmentRequest();
    // The deposit buttons' requests (KNTQ08247_deposit.cpp): one run on the row's controls, the
    // billing (btnKNTQ08H8_2) or the payment (BTNKNTQ08H8) report.
    enum class DepositKind { Billing, Payment };
    std::optional<ReportRequest> fnDepositRequest(DepositKind kind);
    // The payment button's opening: the hourglass, and a blank id refused under "조건 오류"
    // (false: nothing fetched, logged or opened).
    bool fnReport_Open(const QString& id);

    // What the buttons' requests hold alike: the report with TODAY, USER and COM_NAME; positions
    // 1-5 (date, scope, work kind, customer, the style's PO); and the block of the sales team's
    // code, buyer, buyer team (sbSalesPositions), the level and the three unit codes
    // (sbLevelPositions), which the fabric buttons send apart.
    ReportRequest fnRequest(const QString& id, const QString& period, const reports::OrgLevelInput& in) const;
    void sbHeadPositions(ReportRequest& r, const QString& date, const reports::OrgLevelInput& in) const;
    void sbOrgPositions(ReportRequest& r, const reports::OrgLevelInput& in, const QString& level) const;
    void sbSalesPositions(ReportRequest& r) const;
    void sbLevelPositions(ReportRequest& r, const reports::OrgLevelInput& in, const QString& level) const;

private:
    // What the two fabric buttons do alike and the other buttons do not (KNTQ08247_fabric.cpp):
    // their corrections, their run up to position 5 (nullopt when a check refused) and the level
    // block with the month flag that closes their positions.
    void sbFabricCorrections(bool byCompany, OptionButton* bySalesTeam, CheckBox* sale);
    std::optional<ReportRequest> fnFabricRequest(OptionButton* const* g, OptionButton* bySalesTeam, CheckBox* sale, const QString& base,
                                                 const std::function<QString()>& other, bool bedept, reports::OrgLevelInput& in);
    void sbFabricTail(ReportRequest& r, const reports::OrgLevelInput& in, bool byCompany) const;
    // The deposit buttons' corrections: under "영업팀별" the detail and "일별", under "업체별" the
    // detail to the customers, "기간별" to "일별" and the sales team cleared.
    void sbDepositCorrections(bool byCompany, OptionButton* bySalesTeam);
};
