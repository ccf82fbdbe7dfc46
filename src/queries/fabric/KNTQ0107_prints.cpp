// The prints and the drill-down of the daily style requirement log: the log itself from the
// toolbar; from a row the work order of its style, the notice of its ship line, or the production
// requirement log of its style. The reports read through the program's own connection
// (app/printing/report_run.h), so no log-on leaves the program.
#include <cmath>
#include <stdexcept>

#include "app/globals.h"
#include "app/language.h"
#include "app/screen_registry.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "queries/common/report_texts.h"
#include "queries/fabric/KNTQ0107.h"
#include "queries/production/KNTQ0107_2.h"

namespace {

// Double-click: the work order up to here, the notice from kColStep to kNoticeLast.
constexpr int kWorkOrderLast = 4, kNoticeLast = 15;

QString trimmed(const QString& s) { return s.trimmed(); }

// A grid text as the whole number a report position takes; anything else is an error.
QString wholeNumber(const QString& caption, const QString& text) { return QString::number(KNTQ0107::fnWholeCell(caption, text)); }

} // namespace

void KNTQ0107::Form_Load()
{
    NavQueryFrame::Form_Load();
    SSNav.SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
    // the notes typed into the grid are the input closing would drop
    watchInput(SSNav.SS);
}

std::optional<ReportRequest> KNTQ0107::fnLogPrintRequest() const
{
    const fpSpread& ss = *SSNav.SS;
    if (ss.MaxRows() < 1 || ss.GetText(kColCom, 1).trimmed().isEmpty() || ss.GetText(kColCombo, 1).trimmed().isEmpty()) return std::nullopt;
    // The needle count as the report's 16-bit whole number, 0 when blank; a count past that
    // number is refused before anything is read, as on the production log.
    const double needles = txtCHIM_CNT->Text().trimmed().isEmpty() ? 0 : txtCHIM_CNT->Value();
    if (needles != std::floor(needles) || needles < -32768 || needles > 32767) {
        sbErrorBox(fnWorkText({"침수가 정수가 아닙니다: ", "Số kim không phải là số nguyên: "}) + txtCHIM_CNT->Text());
        return std::nullopt;
    }
    ReportRequest r{QStringLiteral("KNTR0107_1")};
    r.formula(QStringLiteral("JOB_GUBUN"), QStringLiteral("4")).formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO->Text()));
    const QString one = QStringLiteral("1");
    for (const QString& v : {trimmed(NOWDate->Text()), trimmed(TxtCust_CODE->Text()), trimmed(CBOTG_CODE->Text()),
                             QString::number(CBOGUBUN->ListIndex()), trimmed(TXTPO_NO->Text()), QString::number(int(needles)), one,
                             one, trimmed(cboTEAM_CODE->Text()), trimmed(TXTBUY_CODE->Text()), trimmed(TXTDIV_CODE->Text()),
                             trimmed(TXTYARN_GUBUN->Text()), trimmed(TXTTFS_CODE->Text()), trimmed(TXTTF_CODE->Text()),
                             trimmed(TXTCHARGE_CODE->Text()), trimmed(TxtOut_Com->Text())})
        r.parameter(v);
    return r;
}

ReportRequest KNTQ0107::fnWorkOrderRequest() const
{
    const fpSpread& ss = *SSNav.SS;
    const int row = ss.ActiveRow();
    ReportRequest r{QStringLiteral("KNTQ0111")};
    r.formula(QStringLiteral("GUSER_NAME"), gsUserName).formula(QStringLiteral("STYLE"), ss.GetText(kColStyle, row).trimmed());
    r.parameter(ss.GetText(kColCom, row).trimmed()).parameter(ss.GetText(kColPo, row).trimmed()).parameter(trimmed(NOWDate->Text()));
    for (int i = 0; i < 4; ++i) r.parameter(QString());
    return r;
}

ReportRequest KNTQ0107::fnRoundReportRequest() const
{
    const fpSpread& ss = *SSNav.SS;
    const int row = ss.ActiveRow();
    const auto cell = [&](int col) { return ss.GetText(col, row).trimmed(); };
    ReportRequest r{QStringLiteral("KNTQ0107_1")};
    r.formula(QStringLiteral("TODAY"), QStringLiteral("기준일자 : ") + queries::fnReportDayText(NOWDate->Text()))
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("보 고 자 : ") + gsUserName)
        // the condition's style, not the row's
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO->Text()));
    r.parameter(cell(kColPo))
        .parameter(cell(kColCom))
        .parameter(wholeNumber(QStringLiteral("NAME_NO"), cell(kColCombo)))
        .parameter(wholeNumber(QStringLiteral("WS_SERL"), cell(kColSerial)))
        .parameter(wholeNumber(QStringLiteral("STEP"), cell(kColStep)))
        .parameter(cell(kColSubCom))
        .parameter(cell(kColOutCom))
        .parameter(trimmed(TXTYARN_GUBUN->Text()))
        .parameter(trimmed(TXTTFS_CODE->Text()))
        .parameter(trimmed(TXTTF_CODE->Text()))
        .parameter(trimmed(CBOTG_CODE->Text()));
    return r;
}

void KNTQ0107::Data_Print()
{
    const auto request = fnLogPrintRequest();
    if (!request) return;
    sbMousePointer_Wait();
    fnReport_Preview(*request, 150);
    sbMousePointer_Default();
}

void KNTQ0107::sbPrintWorkOrder()
{
    // The viewer keeps its print and PDF offers here too, as on every work-order print.
    sbMousePointer_Wait();
    fnReport_Preview(fnWorkOrderRequest(), 200);
    sbMousePointer_Default();
}

void KNTQ0107::sbPrintRoundReport()
{
    // the request first: a number that is no number ends the print before the hourglass
    const ReportRequest request = fnRoundReportRequest();
    sbMousePointer_Wait();
    fnReport_Preview(request, 0);
    sbMousePointer_Default();
}

void KNTQ0107::SS_DblClick(int col, int row)
{
    fpSpread& ss = *SSNav.SS;
    // The header row holds the captions, no row of the log: nothing.
    if (row < 1 || row > ss.MaxRows()) return;
    ss.SetActiveCell(col, row);
    // subtotal and empty rows lack one of these
    for (int c : {kColCom, kColStyle, kColFabric, kColCombo})
        if (ss.GetText(c, row).trimmed().isEmpty()) return;
    if (col == kColFabric)
        fnTrapped([&] { sbDrillDown(); });
    else if (col >= 0 && col <= kWorkOrderLast)
        fnTrapped([&] { sbPrintWorkOrder(); });
    else if (col >= kColStep && col <= kNoticeLast)
        fnTrapped([&] { sbPrintRoundReport(); });
    sbMousePointer_Default();
}

void KNTQ0107::sbDrillDown()
{
    const fpSpread& ss = *SSNav.SS;
    const int row = ss.ActiveRow();
    const auto cell = [&](int col) { return ss.GetText(col, row).trimmed(); };
    auto* t = dynamic_cast<KNTQ0107_2*>(fnScreenLoad(QStringLiteral("KNTQ0107_2")));
    if (!t) return;
    // the customer first: its change empties the target's style and PO, set again after it
    t->TxtCust_CODE->setText(cell(kColCom));
    t->txtCust_NAME->setText(cell(kColCustomer));
    t->TXTPO_NO->setText(cell(kColPo));
    t->TXTSTYLE_NO->setText(cell(kColStyle));
    t->TXTBUY_CODE->setText(TXTBUY_CODE->Text());
    t->TXTBUY_NAME->setText(TXTBUY_NAME->Text());
    t->txtDIV_CODE->setText(TXTDIV_CODE->Text());
    t->txtDIV_NAME->setText(TXTDIV_NAME->Text());
    t->NOWDate->setText(NOWDate->Text());
    t->Tag = Name();
    t->SetFocus();
}
