#include "app/printing/report_run.h"

#include <QDebug>
#include <QFileInfo>
#include <QPrinter>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/printing/report_files.h"
#include "app/printing/report_view.h"
#include "db/db_session.h"
#include "db/server_trouble.h"
#include "platform/dialogs.h"
#include "report/report.h"
#include "report/report_renderer.h"

ReportRequest& ReportRequest::formula(const QString& name, const QString& value)
{
    return formulaText(name, report::textConstant(value));
}

ReportRequest& ReportRequest::formulaText(const QString& name, const QString& text)
{
    formulas.append({name, text});
    return *this;
}

ReportRequest& ReportRequest::parameter(const QString& value)
{
    return parameterAt(parameters.isEmpty() ? 1 : parameters.back().first + 1, value);
}

ReportRequest& ReportRequest::parameterAt(int position, const QString& value)
{
    parameters.append({position, value});
    return *this;
}

std::shared_ptr<report::Report> fnReport_OpenFile(const QString& folder, const QString& reportId)
{
    return report::Report::open(fnReportFile(folder, reportId));
}

void fnReport_Fill(report::Report& report, const ReportRequest& request)
{
    for (int i = 0; i < report.formulaFieldCount(); ++i) {
        const QString name = report.formulaFieldName(i).toUpper();
        for (const auto& [wanted, text] : request.formulas)
            if (wanted.trimmed().toUpper() == name) report.setFormulaText(i, text);
    }
    for (const auto& [position, value] : request.parameters) report.addParameterValue(position, value);
}

QString fnReportTextRefusal(const report::ReportTextError& e)
{
    const QString byte = QStringLiteral("0x") + QString::number(e.byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    // a NUL is no fault of the encoding: the file is no text at all
    const TextPair nul = {"보고서 파일 %1을(를) 읽을 수 없습니다: %2번째 줄(오프셋 %3)에 NUL 바이트가 있습니다. 파일을 UTF-8 텍스트로 저장하여 주십시오.",
                          "Không đọc được tệp báo cáo %1: có byte NUL ở dòng %2 (offset %3). Vui lòng lưu tệp dưới dạng văn bản UTF-8."};
    const TextPair other = {"보고서 파일 %1을(를) 읽을 수 없습니다: %2번째 줄(오프셋 %3)의 바이트 %4은(는) UTF-8 텍스트가 아닙니다. "
                            "파일을 UTF-8로 저장하여 주십시오.",
                            "Không đọc được tệp báo cáo %1: byte %4 ở dòng %2 (offset %3) không phải văn bản UTF-8. "
                            "Vui lòng lưu tệp dưới dạng UTF-8."};
    QString text = fnWorkText(e.byte == 0 ? nul : other).arg(e.file).arg(e.line).arg(e.offset);
    return e.byte == 0 ? text : text.arg(byte);
}

QString fnReportFailureText(ReportFailure what, const QString& reportId, const QString& target, const QString& cause)
{
    const QString id = fnReportId(reportId);
    const QString file = QFileInfo(fnReportFile(fnReportFolder(), id)).fileName();
    TextPair text;
    switch (what) {
    case ReportFailure::Open:
        text = {"보고서 %1(파일 %2)을(를) 열 수 없습니다.",
                "Không mở được báo cáo %1 (tệp %2)."};
        break;
    case ReportFailure::Show:
        text = {"보고서 %1(파일 %2)을(를) 화면에 보일 수 없습니다.",
                "Không hiển thị được báo cáo %1 (tệp %2)."};
        break;
    case ReportFailure::Print:
        text = {"보고서 %1(파일 %2)을(를) 인쇄할 수 없습니다.",
                "Không in được báo cáo %1 (tệp %2)."};
        break;
    case ReportFailure::Export:
        text = {"보고서 %1(파일 %2)을(를) %3에 저장할 수 없습니다.",
                "Không lưu được báo cáo %1 (tệp %2) vào %3."};
        break;
    }
    QString said = fnWorkText(text).arg(id, file);
    if (what == ReportFailure::Export) said = said.arg(target);
    return said + QStringLiteral("\r\n") + (cause.isEmpty() ? fnWorkText({"관리자에게 문의하여 주십시오.", "Vui lòng liên hệ người quản lý."}) : cause);
}

QString fnReportTroubleText(const QString& message)
{
    for (int t = static_cast<int>(db::ServerTrouble::Lost); t <= static_cast<int>(db::ServerTrouble::DatabaseAbsent); ++t)
        if (const QString refusal = db::troubleRefusal(static_cast<db::ServerTrouble>(t)); !refusal.isEmpty() && message.contains(refusal)) return refusal;
    return {};
}

void sbReportFailed(ReportFailure what, const QString& reportId, const report::ReportError& e, const QString& target)
{
    static const char* const kDoing[] = {"open", "show", "print", "save as PDF"};
    qWarning().noquote().nospace() << "report " << fnReportId(reportId) << " failed to " << kDoing[static_cast<int>(what)]
                                   << (target.isEmpty() ? QString() : QStringLiteral(" ") + target) << ": " << e.message();
    sbMousePointer_Default();
    sbErrorBox(fnReportFailureText(what, reportId, target, fnReportTroubleText(e.message())));
}

std::shared_ptr<report::Report> fnReport_Open(const ReportRequest& request)
{
    sbMousePointer_Wait();
    const QString id = fnReportId(request.reportId);
    if (!sbReport_UseLog(id)) {
        sbMousePointer_Default();
        return nullptr;
    }
    try {
        gobjReport = fnReport_OpenFile(fnReportFolder(), id);
        fnReport_Fill(*gobjReport, request);
        // The report reads through the program's own connection: the log-on the configuration
        // gives is the one that connection was opened with.
        gobjReport->refresh(gobjConnHolder ? gobjConnHolder->Connection() : nullptr);
    } catch (const report::ReportTextError& e) {
        sbMousePointer_Default();
        sbErrorBox(fnReportTextRefusal(e));
        return nullptr;
    } catch (const report::ReportError& e) {
        sbReportFailed(ReportFailure::Open, id, e);
        return nullptr;
    }
    return gobjReport;
}

namespace {
ReportRequestCapture* gCapture = nullptr;
}

ReportRequestCapture::ReportRequestCapture() : previous_(gCapture) { gCapture = this; }

ReportRequestCapture::~ReportRequestCapture() { gCapture = previous_; }

ReportRequestCapture* ReportRequestCapture::current() { return gCapture; }

bool fnReport_Preview(const ReportRequest& request, int zoom)
{
    if (gCapture) {
        gCapture->add(request);
        sbMousePointer_Default();
        return true;
    }
    const auto opened = fnReport_Open(request);
    if (!opened) return false;
    FrmRptView view;
    view.setReportId(fnReportId(request.reportId));
    view.CRViewer1->setMayPrint(request.mayPrint);
    view.CRViewer1->setMayExport(request.mayExport);
    view.CRViewer1->setReportSource(opened);
    giRptZoom = static_cast<qint16>(zoom);
    platform::Dialogs::current().exec(view);
    sbMousePointer_Default();
    return true;
}

bool fnReport_Print(const ReportRequest& request)
{
    if (gCapture) {
        gCapture->add(request);
        sbMousePointer_Default();
        return true;
    }
    const auto opened = fnReport_Open(request);
    if (!opened) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(opened->name());
    if (printer.printerName().isEmpty()) {
        // The program's own words, in the work language as they stand.
        sbMousePointer_Default();
        sbErrorBox(fnWorkText({"설치된 기본 프린터가 없습니다.", "Chưa cài đặt máy in mặc định."}));
        return false;
    }
    try {
        // The default printer keeps its paper: the report's pages are scaled to fit it.
        report::ReportRenderer(*opened).print(printer, report::ReportRenderer::Paper::Printer);
    } catch (const report::ReportError& e) {
        sbReportFailed(ReportFailure::Print, request.reportId, e);
        return false;
    }
    sbMousePointer_Default();
    return true;
}
