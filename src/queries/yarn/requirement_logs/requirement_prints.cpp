// The three prints of both requirement logs: the log itself from the toolbar, and from a row the
// worksheet of its style and the day's requirement notice of its line. The reports read through
// the program's own connection (app/printing/report_run.h), so no log-on leaves the program; a
// report that cannot be opened ends the print after its error box.
#include <QCoreApplication>

#include "app/globals.h"
#include "app/language.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "platform/dialogs.h"
#include "queries/common/report_texts.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/requirement_logs/requirement_log.h"

namespace queries {

namespace {

// The grid columns the prints read, by side.
struct PrintColumns {
    int po;                   // PO_NO of the row
    int wsSerial;             // the worksheet serial (issue side), else -1
    std::vector<int> logCheck; // row 1 must hold these for the log's print
};

PrintColumns printColumns(bool issue)
{
    if (issue) return {23, 24, {1, 4, 5, 7, 10}};
    return {19, -1, {1, 19, 8}};
}

// A worksheet serial as the report takes it: 0 for an empty text, else a 16-bit whole number.
// Any other text is told and gives no value.
std::optional<QString> serialValue(const QString& text)
{
    if (text.isEmpty()) return QStringLiteral("0");
    bool ok = false;
    const short n = text.trimmed().toShort(&ok);
    if (!ok) {
        platform::Dialogs::current().msgBox(fnWorkText({"원단명의 번호가 정수가 아닙니다: ", "Số của tên vải không phải là số nguyên: "}) + text, platform::MB_EXCLAMATION);
        return std::nullopt;
    }
    return QString::number(n);
}

} // namespace

std::optional<ReportRequest> RequirementLog::fnLogPrintRequest() const
{
    const bool issue = isIssueSide();
    const fpSpread& ss = *SSNav.SS;
    if (ss.MaxRows() < 1) return std::nullopt;
    for (int col : printColumns(issue).logCheck)
        if (ss.GetText(col, 1).trimmed().isEmpty()) return std::nullopt;

    ReportRequest r{issue ? QStringLiteral("KNTQ0107_10") : QStringLiteral("KNTQ0107_9")};
    r.formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("JOB_GUBUN"), QStringLiteral("4"))
        .formula(QStringLiteral("STYLE"), fnTaken(TXTSTYLE_NO));
    const QString one = QStringLiteral("1");
    QStringList values = {fnTaken(NOWDate),  fnTaken(TxtCust_CODE),    fnTaken(CBOYCODE),
                          fnTaken(CBOGUBUN), fnTaken(TXTPO_NO),        fnTaken(txtYARN_GROUP1),
                          fnTaken(txtTHICK_CODE)};
    if (issue) {
        values << QString() << one << one << fnTaken(cboTEAM_CODE) << fnTaken(TXTBUY_CODE) << fnTaken(txtDIV_CODE)
               << fnTaken(TXTMI) << fnTaken(TXTETC);
    } else {
        const auto* receipt = dynamic_cast<const KNTQ0107_1*>(this);
        values << one << one << fnTaken(cboTEAM_CODE) << fnTaken(TXTBUY_CODE) << fnTaken(txtDIV_CODE) << fnTaken(TXTCOLOR)
               << fnTaken(receipt ? receipt->TXTCHARGE_CODE : nullptr) << fnTaken(TXTMI) << fnTaken(TXTETC);
    }
    for (const QString& v : values) r.parameter(v);
    if (const auto* log = dynamic_cast<const KNTQ0107_3*>(this)) {
        if (const auto serial = serialValue(log->TXTWS_SERL->Text())) r.parameterAt(16, *serial);
    }
    return r;
}

ReportRequest RequirementLog::fnWorksheetRequest() const
{
    const fpSpread& ss = *SSNav.SS;
    const int row = ss.ActiveRow();
    ReportRequest r{QStringLiteral("KNTQ0111")};
    r.formula(QStringLiteral("GUSER_NAME"), gsUserName).formula(QStringLiteral("STYLE"), ss.GetText(4, row).trimmed());
    r.parameter(ss.GetText(1, row).trimmed())
        .parameter(ss.GetText(printColumns(isIssueSide()).po, row).trimmed())
        .parameter(fnTaken(NOWDate));
    for (int i = 0; i < 4; ++i) r.parameter(QString());
    return r;
}

ReportRequest RequirementLog::fnNoticeRequest() const
{
    const bool issue = isIssueSide();
    const PrintColumns pc = printColumns(issue);
    const fpSpread& ss = *SSNav.SS;
    const int row = ss.ActiveRow();
    const auto cell = [&](int col) { return ss.GetText(col, row).trimmed(); };
    ReportRequest r{issue ? QStringLiteral("KNTQ0107_11") : QStringLiteral("KNTQ0107_8")};
    r.formula(QStringLiteral("TODAY"), QStringLiteral("기준일자 : ") + fnReportDayText(NOWDate->Text()))
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("보 고 자 : ") + gsUserName)
        .formula(QStringLiteral("STYLE"), cell(4));
    r.parameter(cell(pc.po)).parameter(cell(1));
    if (issue) {
        if (const auto serial = serialValue(ss.GetText(pc.wsSerial, row))) r.parameterAt(3, *serial);
        r.parameterAt(4, cell(7)).parameterAt(5, cell(10));
    } else {
        r.parameter(cell(8));
    }
    return r;
}

void RequirementLog::Data_Print()
{
    const auto request = fnLogPrintRequest();
    if (!request) return;
    fnReport_Preview(*request, 150);
    sbMousePointer_Default();
}

void RequirementLog::sbPrint_Worksheet()
{
    // The viewer keeps its print and PDF offers here too, as on every work-order print.
    fnReport_Preview(fnWorksheetRequest(), 200);
    sbMousePointer_Default();
}

void RequirementLog::sbPrint_DailyNotice()
{
    fnReport_Preview(fnNoticeRequest(), 0);
    sbMousePointer_Default();
}

} // namespace queries
