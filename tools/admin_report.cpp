#include "admin_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <iostream>
#include <optional>

#include "app/printing/report_files.h"
#include "app/registry_values.h"
#include "app/printing/report_run.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "platform/output_path.h"

namespace admin {

const char* const kReportUsage = "knt-admin report DB ID [N=VALUE ...] [--formula NAME=TEXT ...] [--folder DIR] --pdf FILE | --text";

namespace {

struct ReportCommandLine {
    QString database;
    QString id;
    QList<std::pair<QString, QString>> positions; // as written: the position's text and the value
    QList<std::pair<QString, QString>> formulas;
    std::optional<QString> folder;
    std::optional<QString> pdf;
    bool text = false;
};

int refuse(const QString& why)
{
    std::cerr << "knt-admin: " << why.toStdString() << "\n";
    return 2;
}

// Null when the command line is good; else the line that says what is wrong.
std::optional<QString> parse(const QStringList& args, ReportCommandLine* out)
{
    if (args.size() < 2) return QStringLiteral("report needs a database and a report id");
    out->database = args[0];
    out->id = fnReportId(args[1]);
    if (out->id.isEmpty()) return QStringLiteral("the report id is empty");
    for (int i = 2; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool takesValue = arg == QLatin1String("--formula") || arg == QLatin1String("--folder") || arg == QLatin1String("--pdf");
        if (takesValue && i + 1 >= args.size()) return arg + QStringLiteral(" needs a value");
        if (arg == QLatin1String("--formula")) {
            const QString pair = args[++i];
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            if (eq <= 0) return QStringLiteral("--formula %1: not NAME=TEXT").arg(pair);
            out->formulas.append({pair.left(eq).trimmed(), pair.mid(eq + 1)});
        } else if (arg == QLatin1String("--folder")) {
            if (out->folder) return QStringLiteral("--folder given twice");
            out->folder = args[++i];
        } else if (arg == QLatin1String("--pdf")) {
            if (out->pdf || out->text) return QStringLiteral("give one of --pdf and --text");
            out->pdf = args[++i];
        } else if (arg == QLatin1String("--text")) {
            if (out->pdf || out->text) return QStringLiteral("give one of --pdf and --text");
            out->text = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option %1").arg(arg);
        } else {
            const qsizetype eq = arg.indexOf(QLatin1Char('='));
            if (eq < 0) return QStringLiteral("%1: not N=VALUE").arg(arg);
            out->positions.append({arg.left(eq), arg.mid(eq + 1)});
        }
    }
    if (!out->pdf && !out->text) return QStringLiteral("give one of --pdf and --text");
    if (out->pdf && out->pdf->isEmpty()) return QStringLiteral("the PDF path is empty");
    return std::nullopt;
}

// The report files the program comes with: the folder "reports" beside the programs where an
// installation put one, else the shipped files of the sources the build was made from (as the
// program's own modules are found).
QString shippedReportFolder()
{
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("reports"));
    if (QFileInfo(besideProgram).isDir()) return besideProgram;
    return QStringLiteral(KNT_SHIPPED_REPORTS);
}

// A position as a caller gives it: a whole number from 1 up to the report's count.
std::optional<QString> checkPositions(const ReportCommandLine& line, const report::Report& report, ReportRequest* request)
{
    for (const auto& [text, value] : line.positions) {
        bool number = false;
        const int position = text.trimmed().toInt(&number);
        if (!number) return QStringLiteral("position %1 is no number").arg(text);
        if (position < 1 || position > report.parameterFieldCount())
            return QStringLiteral("%1.RPT has no position %2 (it has %3)").arg(line.id).arg(position).arg(report.parameterFieldCount());
        request->parameterAt(position, value);
    }
    return std::nullopt;
}

// Unlike a button, which skips a name the report lacks, the command refuses it: a misspelt name
// would print the stored text without a word.
std::optional<QString> checkFormulas(const ReportCommandLine& line, const report::Report& report, ReportRequest* request)
{
    for (const auto& [name, text] : line.formulas) {
        bool found = false;
        for (int i = 0; i < report.formulaFieldCount() && !found; ++i)
            found = report.formulaFieldName(i).compare(name, Qt::CaseInsensitive) == 0;
        if (!found) return QStringLiteral("%1.RPT has no formula field %2").arg(line.id, name);
        request->formulaText(name, text);
    }
    return std::nullopt;
}

} // namespace

int reportCommand(const QStringList& args, const std::vector<db::AttachedDatabase>& attached, DatabaseOpener openDatabase)
{
    ReportCommandLine line;
    if (const auto bad = parse(args, &line)) {
        refuse(*bad);
        std::cerr << "usage: " << kReportUsage << "\n";
        return 2;
    }

    // A folder that takes no file is known before anything runs. The PDF itself is written beside
    // its place and moved there once whole (the renderer's own write), so that a fault leaves no
    // file behind and an old one as it was.
    if (line.pdf) {
        const QFileInfo target(*line.pdf);
        if (const auto refusal = platform::fnOutputPathRefusal(*line.pdf)) return refuse(QStringLiteral("cannot write the PDF %1: %2").arg(*line.pdf, *refusal));
        QTemporaryFile probe(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
        if (!probe.open()) return refuse(QStringLiteral("cannot write the PDF %1: %2").arg(*line.pdf, probe.errorString()));
    }

    auto connection = openDatabase(line.database, attached);
    if (!connection) return 2;

    // The report as a button finds it: fetched from the web location of the launcher's values into
    // the local folder; where they name none (a database made here, no program started on it),
    // the files the program comes with; or the copy in --folder. Each whatever the case of its name.
    QString folder;
    if (!line.folder && fnRegGetValue(REG_HTTPLOC_INDEX).trimmed().isEmpty()) line.folder = shippedReportFolder();
    if (line.folder) {
        folder = *line.folder;
        if (!QFileInfo::exists(fnReportFile(folder, line.id))) return refuse(QStringLiteral("unknown report id %1: no %1.RPT in %2").arg(line.id, folder));
    } else {
        QString error;
        if (!fnReport_Fetch(line.id, &error)) return refuse(QStringLiteral("unknown report id %1: %2").arg(line.id, error));
        folder = fnReportFolder();
    }

    try {
        const auto opened = fnReport_OpenFile(folder, line.id);
        ReportRequest request{line.id};
        if (const auto bad = checkPositions(line, *opened, &request)) return refuse(*bad);
        if (const auto bad = checkFormulas(line, *opened, &request)) return refuse(*bad);
        fnReport_Fill(*opened, request);
        opened->refresh(connection);
        if (line.text) {
            std::cout << describePages(*opened, opened->layout()).toStdString();
            std::cout.flush();
            return 0;
        }
        report::ReportRenderer(*opened).writePdf(*line.pdf);
    } catch (const report::ReportError& e) {
        std::cerr << "knt-admin: " << e.message().toStdString() << "\n";
        return 1;
    }
    return 0;
}

} // namespace admin
