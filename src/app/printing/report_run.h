#pragma once
// What a report button does once its own checks have passed: fetch the report file and log its
// use, open it, set its formula fields by name and its parameter fields by position, read its
// data, then show it in the viewer window or print it.
//
//   ReportRequest request{"KNTQ0111"};
//   request.formula("GUSER_NAME", userName).formula("STYLE", styleNo);
//   request.parameter(custCode).parameter(poNo).parameter(today);
//   fnReport_Preview(request);
#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace report {
class Report;
struct ReportError;
struct ReportTextError;
}

// The report opened last by any report button; the viewer shows it.
inline std::shared_ptr<report::Report> gobjReport;

struct ReportRequest {
    QString reportId;
    // Formula texts by field name (any case); fields the report lacks are skipped, fields the
    // request does not name keep the texts stored in the report.
    QList<std::pair<QString, QString>> formulas;
    // Values by 1-based position, added in this order (a position given twice takes the last).
    QList<std::pair<int, QString>> parameters;
    // What the viewer offers besides the pages: printing and saving as PDF. Both unless the
    // button switches one off (fnReport_Print, which prints at once, does not read them).
    bool mayPrint = true;
    bool mayExport = true;

    // The formula field `name` shows `value`: set as a text constant, so any text is safe.
    ReportRequest& formula(const QString& name, const QString& value);
    // The formula field `name` gets `text` as it stands (a formula of the report's language).
    ReportRequest& formulaText(const QString& name, const QString& text);
    // The value of the next position (1 after none).
    ReportRequest& parameter(const QString& value);
    ReportRequest& parameterAt(int position, const QString& value);
};

// Opens the local copy of report `reportId` (any case, ".rpt" or not) in `folder`, found whatever
// the case of its name; throws report::ReportError.
std::shared_ptr<report::Report> fnReport_OpenFile(const QString& folder, const QString& reportId);

// Gives `report` the request's formula texts by name (names the report lacks are skipped) and its
// values by position; throws report::ReportError.
void fnReport_Fill(report::Report& report, const ReportRequest& request);

// The clerk's refusal of a report file that is no text, in the work language: the file, and the
// line and offset of its first byte that is none.
QString fnReportTextRefusal(const report::ReportTextError& e);

// What a report's failure stopped, for the clerk's work.
enum class ReportFailure { Open, Show, Print, Export };

// The clerk's box of report `reportId`'s failure, in the work language: what could not be done,
// the report's id and its file's name, then `cause` or, without one, to ask the administrator.
// The engine's own words are for whoever mends the report file, not for the clerk; `target` is
// the file a PDF was to be saved to.
QString fnReportFailureText(ReportFailure what, const QString& reportId, const QString& target = {}, const QString& cause = {});

// The database's trouble (the server gone, the disk full, another database not at hand) that a
// report failure's message holds in the work language, as the database layer words it; "" when
// it holds none. It is no fault of the report: the clerk's box tells it instead of the administrator.
QString fnReportTroubleText(const QString& message);

// The same box, shown; the engine's message goes to the program's log beside the report's id.
void sbReportFailed(ReportFailure what, const QString& reportId, const report::ReportError& e, const QString& target = {});

// Fetches and logs, opens, fills and reads the report (it becomes gobjReport). A failure is shown
// (the fetch's own message, or the standard error box with the report failure's text) and gives
// nullptr.
std::shared_ptr<report::Report> fnReport_Open(const ReportRequest& request);

// Shows the report in the modal viewer window at `zoom` percent (0: the viewer's own zoom), with
// print and PDF as the request allows them.
// False when it could not be opened.
bool fnReport_Preview(const ReportRequest& request, int zoom = 150);

// Prints the report at once on the default printer, without a print dialog.
bool fnReport_Print(const ReportRequest& request);

// While one lives, fnReport_Preview and fnReport_Print hand it the request a button built instead
// of fetching, opening and showing the report, and answer as if the viewer had been shown: a test
// presses a screen's buttons and reads what each would have printed, without a report file or a
// render per press. The newest one takes the requests; the one it replaced takes them again after.
class ReportRequestCapture {
public:
    ReportRequestCapture();
    ~ReportRequestCapture();
    ReportRequestCapture(const ReportRequestCapture&) = delete;
    ReportRequestCapture& operator=(const ReportRequestCapture&) = delete;

    // The requests handed over, in order; take() empties the list.
    const QList<ReportRequest>& requests() const { return requests_; }
    QList<ReportRequest> take() { return std::exchange(requests_, {}); }

    // The capture in force, or nullptr.
    static ReportRequestCapture* current();
    void add(const ReportRequest& request) { requests_.append(request); }

private:
    ReportRequestCapture* previous_ = nullptr;
    QList<ReportRequest> requests_;
};
