// The prints of the production requirement log: the log from the toolbar (KNTQ0107_5, the
// screen's conditions, not the row), and from a data row the work order of its style (KNTQ0111)
// or the yarn-input notice of its combination and knitter (KNTQ0107_3); a double-click on the
// fabric name opens the yarn-input requirement log KNTQ0107_3 on the row's worksheet. The reports read through the program's own connection (app/printing/report_run.h),
// so no log-on leaves the program; a value that is no number is refused before anything is read.
#include "app/globals.h"
#include "app/language.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "queries/common/report_texts.h"
#include "queries/production/production_log_fill.h"
#include "queries/production/KNTQ0107_2.h"

namespace {

// The grid columns the prints read.
constexpr int kCustomerName = 2, kStyle = 4, kFabric = 5, kCombo = 8, kLastNotice = 14, kKnitter = 31,
              kWsSerl = 47;

QString taken(const controls::LineBox* box) { return box ? box->Text().trimmed() : QString(); }
QString taken(const ComboBox* box) { return box ? box->Text().trimmed() : QString(); }

// A cell's text as the report's 16-bit whole number; nullopt when it is none.
std::optional<int> whole16(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < -32768 || v > 32767) return std::nullopt;
    return v;
}

} // namespace

std::optional<ReportRequest> KNTQ0107_2::fnLogPrintRequest() const
{
    const fpSpread& ss = *SSNav.SS;
    if (ss.MaxRows() < 1 || ss.GetText(queries::kLogCustomer, 1).trimmed().isEmpty() || ss.GetText(kCombo, 1).trimmed().isEmpty())
        return std::nullopt;
    // The needle count as the report's 16-bit whole number, 0 when blank.
    const double needles = txtCHIM_CNT->Text().trimmed().isEmpty() ? 0 : txtCHIM_CNT->Value();
    if (needles != std::floor(needles) || needles < -32768 || needles > 32767) {
        sbErrorBox(fnWorkText({"침수가 정수가 아닙니다: ", "Số kim không phải là số nguyên: "}) + txtCHIM_CNT->Text());
        return std::nullopt;
    }
    ReportRequest r{QStringLiteral("KNTQ0107_5")};
    r.formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("JOB_GUBUN"), QStringLiteral("4"))
        .formula(QStringLiteral("STYLE"), taken(TXTSTYLE_NO));
    for (const QString& v : {taken(NOWDate), taken(TxtCust_CODE), taken(CBOTG_CODE), taken(CBOGUBUN), taken(TXTPO_NO),
                             QString::number(int(needles)), QStringLiteral("1"), QStringLiteral("1"), taken(cboTEAM_CODE),
                             taken(TXTBUY_CODE), taken(txtDIV_CODE)})
        r.parameter(v);
    return r;
}

ReportRequest KNTQ0107_2::fnWorkOrderRequest(int row) const
{
    const fpSpread& ss = *SSNav.SS;
    ReportRequest r{QStringLiteral("KNTQ0111")};
    r.formula(QStringLiteral("GUSER_NAME"), gsUserName).formula(QStringLiteral("STYLE"), ss.GetText(kStyle, row).trimmed());
    r.parameter(ss.GetText(queries::kLogCustomer, row).trimmed()).parameter(ss.GetText(queries::kLogPo, row).trimmed()).parameter(taken(NOWDate));
    for (int i = 0; i < 4; ++i) r.parameter(QString());
    return r;
}

std::optional<ReportRequest> KNTQ0107_2::fnYarnInputRequest(int row) const
{
    const fpSpread& ss = *SSNav.SS;
    const auto cell = [&](int col) { return ss.GetText(col, row).trimmed(); };
    const auto combination = whole16(cell(queries::kLogNameNo)), worksheet = whole16(cell(kWsSerl));
    if (!combination || !worksheet) {
        sbErrorBox(fnWorkText({"콤보 또는 원단 번호가 정수가 아닙니다: ", "Số combo hoặc số vải không phải là số nguyên: "}) + cell(queries::kLogNameNo) + QStringLiteral(" / ") + cell(kWsSerl));
        return std::nullopt;
    }
    ReportRequest r{QStringLiteral("KNTQ0107_3")};
    r.formula(QStringLiteral("TODAY"), QStringLiteral("기준일자 : ") + queries::fnReportDayText(NOWDate->Text().trimmed()))
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("보 고 자 : ") + gsUserName)
        .formula(QStringLiteral("STYLE"), cell(kStyle))
        .formula(QStringLiteral("WS_NAME"), cell(kFabric));
    r.parameter(cell(queries::kLogPo)).parameter(cell(queries::kLogCustomer)).parameter(QString::number(*combination)).parameter(QString::number(*worksheet));
    r.parameter(cell(kKnitter));
    return r;
}

void KNTQ0107_2::sbPrint_YarnInputLog()
{
    // the viewer's own zoom
    if (const auto request = fnYarnInputRequest(SSNav.SS->ActiveRow())) fnReport_Preview(*request, 0);
}

void KNTQ0107_2::Data_Print()
{
    const auto request = fnLogPrintRequest();
    if (!request) return;
    fnReport_Preview(*request, 150);
    sbMousePointer_Default();
}

void KNTQ0107_2::SS_DblClick(int col, int row)
{
    fpSpread& ss = *SSNav.SS;
    // The header row and the subtotal rows (no combination number) do nothing.
    if (row < 1 || row > ss.MaxRows()) return;
    for (int c : {queries::kLogCustomer, kStyle, kFabric, queries::kLogNameNo})
        if (ss.GetText(c, row).trimmed().isEmpty()) return;
    ss.Row = row;
    if (col <= kStyle) {
        fnReport_Preview(fnWorkOrderRequest(row), 200);
    } else if (col == kFabric) {
        const QString id = QStringLiteral("KNTQ0107_3");
        if (!isScreenRegistered(id)) return;
        Screen* s = fnScreenLoad(id);
        if (!s) return;
        const auto write = [s](const char* name, const QString& value) {
            if (auto* box = s->findChild<controls::LineBox*>(QString::fromLatin1(name))) box->setText(value);
        };
        // The customer first: its change empties the style, which follows it.
        write("TxtCust_CODE", ss.GetText(queries::kLogCustomer, row).trimmed());
        write("txtCust_NAME", ss.GetText(kCustomerName, row).trimmed());
        write("TXTPO_NO", ss.GetText(queries::kLogPo, row).trimmed());
        write("TXTSTYLE_NO", ss.GetText(kStyle, row).trimmed());
        write("TXTWS_NAME", ss.GetText(kFabric, row).trimmed());
        write("TXTWS_SERL", ss.GetText(kWsSerl, row).trimmed());
        write("TXTBUY_CODE", TXTBUY_CODE->Text());
        write("TXTBUY_NAME", TXTBUY_NAME->Text());
        write("txtDIV_CODE", txtDIV_CODE->Text());
        write("txtDIV_NAME", txtDIV_NAME->Text());
        write("NOWDate", NOWDate->Text());
        s->Tag = Name();
        s->SetFocus();
    } else if (col <= kLastNotice) {
        ss.SetActiveCell(col, row);
        sbPrint_YarnInputLog();
    }
    sbMousePointer_Default();
}
