// knt-admin report run as an operator runs it: the report opened as a button opens it (fetched
// from the web location, or read from --folder, whatever the case of its name), its values and
// formula texts given on the command line, the pages written as text or PDF, and every refusal
// with its exit status and nothing written.
#include <QProcess>
#include <QRegularExpression>

#include <optional>

#include "app/printing/report_files.h"
#include "app/printing/report_run.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "file_size_limit.h"
#include "report_test_support.h"

namespace {

using report_test::ReportAppTest;

// Position 4 shows every value it was given; SUB_NAME a text a caller may empty.
const char* kPositionsReport = R"(knt-report 2
parameter 1 FROM_DATE default "2000/01/01"
parameter 2 TO_DATE default "9999/12/31"
parameter 3 CUST_CODE default ""
parameter 4 LEVEL default "9"
formula LEVELS "'count ' & {?LEVEL.count} & ' first [' & {?LEVEL.first} & '] last [' & {?LEVEL.last} & ']'"
formula SUB_NAME "'stored'"
title "{@LEVELS}"
subtitle "sub [{@SUB_NAME}]"
source
  SELECT CUST_CODE, QTY FROM SAMPLE_SHIPMENT
   WHERE SHIP_DATE BETWEEN {?1} AND {?2} AND ({?3} = '' OR CUST_CODE = {?3})
   ORDER BY CUST_CODE, DOC_NO
end source
column CUST_CODE "Code"
column QTY "Qty" format "#,##0.0"
end report
)";

struct AdminRun {
    int status = -1;
    QString out;
    QString err;
};

// The time of day goes on between two renderings: it is masked on both sides.
QString withoutTime(QString pages)
{
    return pages.replace(QRegularExpression("\\d\\d:\\d\\d:\\d\\d"), "hh:mm:ss");
}

int adminPdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

class AdminReport : public ReportAppTest {
protected:
    void SetUp() override
    {
        ReportAppTest::SetUp();
        std::string error;
        ASSERT_FALSE(shared_.name().empty()) << shared_.error();
        auto c = shared_.open(&error);
        ASSERT_TRUE(c) << error;
        db::applyTestSchema(*c);
        report_fixture::addShipments(c);
        report_fixture::addCommonCodes(c);
        folder_ = tmp_.filePath("folder");
        QDir().mkpath(folder_);
        plant("POSITIONS.RPT", kPositionsReport);
    }

    void plant(const QString& fileName, const QByteArray& text) const
    {
        QFile f(folder_ + '/' + fileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // knt-admin report DB `args`; the child runs on the test's day, with the registry of the fixture
    // (or `registry`), its files held to `fileSize` bytes when that is given.
    AdminRun admin(const QStringList& args, std::optional<rlim_t> fileSize = std::nullopt, const QString& registry = {}) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KNT_TODAY", "2024-05-02");
        env.remove("GTEST_TOTAL_SHARDS");
        env.remove("GTEST_SHARD_INDEX");
        if (!registry.isEmpty()) env.insert("KNT_REGISTRY", registry);
        p.setProcessEnvironment(env);
        if (fileSize) p.setChildProcessModifier(disktest::childFileSizeLimit(*fileSize));
        p.start(KNT_ADMIN, QStringList{"report", QString::fromStdString(shared_.name())} + args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // The same report rendered here, through the program's own open.
    std::shared_ptr<report::Report> rendered(const QString& folder, const ReportRequest& request) const
    {
        std::string error;
        auto report = fnReport_OpenFile(folder, request.reportId);
        fnReport_Fill(*report, request);
        report->refresh(shared_.open(&error));
        return report;
    }

    db::TestDatabase shared_{true, db::TestDatabase::Contents::Schema}; // a file (or server database) the child reaches
    QString folder_;
};

TEST_F(AdminReport, TextIsThePageDescriptionAndPdfHasItsPages)
{
    ReportRequest request{"SAMPLE01"};
    request.parameter("2024/01/01").parameter("2024/12/31").parameter("");
    const auto report = rendered(report_fixture::reportsDir(), request);
    const QString expected = withoutTime(describePages(*report, report->layout()));
    const int pages = static_cast<int>(report->layout().pages().size());
    ASSERT_GT(pages, 1);

    // Fetched from the web location as a button fetches it, in any case; or read from a folder.
    for (const QStringList& where : {QStringList{"sample01"}, QStringList{"SAMPLE01", "--folder", report_fixture::reportsDir()}}) {
        SCOPED_TRACE(where.join(' ').toStdString());
        const AdminRun text = admin(where + QStringList{"1=2024/01/01", "2=2024/12/31", "3=", "--text"});
        EXPECT_EQ(text.status, 0) << text.err.toStdString();
        EXPECT_EQ(withoutTime(text.out), expected);

        const QString pdf = tmp_.filePath("sample01.pdf");
        QFile::remove(pdf);
        const AdminRun written = admin(where + QStringList{"1=2024/01/01", "2=2024/12/31", "3=", "--pdf", pdf});
        EXPECT_EQ(written.status, 0) << written.err.toStdString();
        EXPECT_TRUE(written.out.isEmpty());
        EXPECT_EQ(adminPdfPages(pdf), pages);
    }
    EXPECT_TRUE(QFile::exists(localReport("SAMPLE01"))) << "the fetch put the file into the local folder";
}

TEST_F(AdminReport, ValuesByPositionAndFormulaTexts)
{
    struct Case {
        QStringList args;
        QStringList shown; // in the pages
    };
    const QList<Case> cases = {
        {{}, {"count 0 first [9] last [9]", "sub [stored]"}}, // none given: the default
        {{"4=0", "4="}, {"count 2 first [0] last []"}},
        {{"4=3", "4=0", "4="}, {"count 3 first [3] last []"}},
        {{"3=C001", "4=2"}, {"count 1 first [2] last [2]", "C001"}},
        {{"--formula", "SUB_NAME='O''Neil'"}, {"sub [O'Neil]"}},
        {{"--formula", "sub_name={?LEVEL} & '!'", "4=7"}, {"sub [7!]"}}, // any case; a formula of the language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const AdminRun run = admin(QStringList{"positions", "--folder", folder_, "--text"} + c.args);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        for (const QString& s : c.shown) EXPECT_TRUE(run.out.contains(s)) << s.toStdString() << "\n" << run.out.toStdString();
    }
    const AdminRun other = admin({"positions", "3=C002", "--folder", folder_, "--text"});
    EXPECT_FALSE(other.out.contains("C001")) << "position 3 reached the source";
}

// An empty formula text is the empty text (the panels empty SUB_NAME so).
TEST_F(AdminReport, AnEmptyFormulaText)
{
    const AdminRun run = admin({"positions", "--folder", folder_, "--formula", "SUB_NAME=", "--text"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("sub []")) << run.out.toStdString();
}

TEST_F(AdminReport, ALocalCopyWhateverTheCaseOfItsName)
{
    QFile::copy(report_fixture::reportPath("RHU01021"), folder_ + "/Rhu01021.rpt");
    for (const QString id : {"rhu01021", "RHU01021.rpt", " Rhu01021 "}) {
        SCOPED_TRACE(id.toStdString());
        const AdminRun run = admin({id, "1=30", "2=", "3=99", "--folder", folder_, "--text"});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_FALSE(run.out.isEmpty());
    }
}

TEST_F(AdminReport, RefusalsSayWhichAndWriteNothing)
{
    plant("BROKEN.RPT", "knt-report 2\nparameter 1 A\nno_such_statement here\nend report\n");
    plant("FAILS.RPT", "knt-report 2\nsource\n  SELECT X FROM NO_SUCH_TABLE\nend source\ncolumn X \"X\"\nend report\n");
    // Files that are no text: saved as CP949 ("출고" is C3 E2 B0 ED there), holding a NUL, and a
    // variant whose base is saved as CP949.
    plant("CP949.RPT", "knt-report 2\ntitle \"\xC3\xE2\xB0\xED\"\nend report\n");
    plant("NUL.RPT", QByteArray("knt-report 2\ntitle \"A") + '\0' + QByteArray("B\"\nend report\n"));
    plant("VARIANT.RPT", "knt-report 2\nbase CP949\nend report\n");
    const QString pdf = tmp_.filePath("refused.pdf");
    // A pipe where the PDF should go: refused, and it stays a pipe (a rename would replace it, as
    // it did /dev/full).
    const QString pipe = tmp_.filePath("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        QStringList args;
        int status;
        QString said;
    };
    const QList<Case> cases = {
        {{"positions", "--folder", folder_, "--pdf", pipe}, 2, "not a regular file"},
        // A fault of the report: its file and line.
        {{"broken", "--folder", folder_, "--pdf", pdf}, 1, "BROKEN.RPT: line 3"},
        {{"fails", "--folder", folder_, "--pdf", pdf}, 1, "FAILS.RPT: line 2"},
        // A file that is no text: the byte, its line and its offset, before anything prints.
        {{"cp949", "--folder", folder_, "--text"}, 1, "CP949.RPT: not UTF-8 text (the byte 0xC3 at line 2, column 8, offset 20 of the file)"},
        {{"nul", "--folder", folder_, "--text"}, 1, "NUL.RPT: a NUL byte (line 2, column 9, offset 21 of the file)"},
        {{"variant", "--folder", folder_, "--text"}, 1, "CP949.RPT: not UTF-8 text (the byte 0xC3 at line 2, column 8"},
        {{"positions", "--folder", folder_, "--formula", "LEVELS='x", "--pdf", pdf}, 1, "LEVELS"},
        {{"positions", "--folder", folder_, "--formula", "LEVELS=" + QString("-").repeated(20000) + "1", "--pdf", pdf}, 1,
         "formula LEVELS: nested too deeply (more than 1000 levels)"},
        // The command line.
        {{"nosuch", "--folder", folder_, "--pdf", pdf}, 2, "unknown report id NOSUCH"},
        {{"nosuch", "--pdf", pdf}, 2, "unknown report id NOSUCH"},
        {{"positions", "--folder", folder_, "x=1", "--pdf", pdf}, 2, "position x is no number"},
        {{"positions", "--folder", folder_, "5=1", "--pdf", pdf}, 2, "no position 5 (it has 4)"},
        {{"positions", "--folder", folder_, "0=1", "--pdf", pdf}, 2, "no position 0"},
        {{"positions", "--folder", folder_, "--formula", "NOPE=1", "--pdf", pdf}, 2, "no formula field NOPE"},
        {{"positions", "--folder", folder_}, 2, "give one of --pdf and --text"},
        {{"positions", "--folder", folder_, "--pdf", pdf, "--text"}, 2, "give one of --pdf and --text"},
        {{"positions", "--folder", folder_, "--pdf", tmp_.filePath("no/such/folder/x.pdf")}, 2, "cannot write the PDF"},
        {{"positions", "--folder", folder_, "--pdf", tmp_.path()}, 2, "cannot write the PDF"},
        {{"positions", "--folder", folder_, "--pdf", pdf, "--bogus"}, 2, "unknown option --bogus"},
        {{"positions", "--folder", folder_, "4", "--pdf", pdf}, 2, "4: not N=VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const AdminRun run = admin(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << "nothing written";
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
    // Every file the command left in the folder of the PDF is the fixture's own.
    EXPECT_EQ(QDir(tmp_.path()).entryList(QStringList{".refused.pdf*"}, QDir::Files | QDir::Hidden), QStringList{});
}

// Without --folder and without a report web location (a database made by knt-admin demo, no
// program started on it), the report files the program comes with; with a web location, the
// fetch; --folder over either.
TEST_F(AdminReport, WithoutAWebLocationTheShippedReports)
{
    ReportRequest request{"SAMPLE01"};
    request.parameter("2024/01/01").parameter("2024/12/31").parameter("");
    const auto shipped = rendered(report_fixture::reportsDir(), request);
    const QString expected = withoutTime(describePages(*shipped, shipped->layout()));
    const QStringList values{"1=2024/01/01", "2=2024/12/31", "3=", "--text"};
    const QString blank = tmp_.filePath("blank-registry.ini");
    {
        platform::RegistryWriter writer(blank);
        writer.setValue("REG_APPLOC", appFolder());
        writer.setValue("REG_HTTPLOC", "  ");
        ASSERT_TRUE(writer.sync());
    }
    struct Case {
        const char* what;
        QString registry;
    };
    const QList<Case> cases = {
        {"no registry at all", tmp_.filePath("no-such-registry.ini")},
        {"a blank web location", blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AdminRun run = admin(QStringList{"sample01"} + values, std::nullopt, c.registry);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(withoutTime(run.out), expected);
        const AdminRun unknown = admin(QStringList{"nosuch"} + values, std::nullopt, c.registry);
        EXPECT_EQ(unknown.status, 2);
        EXPECT_TRUE(unknown.err.contains("unknown report id NOSUCH: no NOSUCH.RPT in ")) << unknown.err.toStdString();
        // --folder still names the folder.
        const AdminRun folder = admin(QStringList{"positions", "--folder", folder_, "--text"}, std::nullopt, c.registry);
        EXPECT_EQ(folder.status, 0) << folder.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(localReport("SAMPLE01"))) << "nothing was fetched";
    // With a web location the report is fetched as a button fetches it; the shipped copy is not read.
    QFile::remove(webFolder() + "/SAMPLE01.RPT");
    const AdminRun fetched = admin(QStringList{"sample01"} + values);
    EXPECT_EQ(fetched.status, 2);
    EXPECT_TRUE(fetched.err.contains("unknown report id SAMPLE01")) << fetched.err.toStdString();
}

// A disk that fills up under the PDF: exit 1 with the system's reason, an old file at the place as
// it was (or none), nothing left beside it; with room, the old file replaced keeps its permissions.
TEST_F(AdminReport, APdfThatCannotBeWrittenIsRefusedWithTheReason)
{
    // Every pair of the shipments, seven to a page: a file far larger than what the command reads.
    plant("PAIRS.RPT", R"(knt-report 2
source
  SELECT A.DOC_NO AS A_DOC, B.DOC_NO AS B_DOC FROM SAMPLE_SHIPMENT A, SAMPLE_SHIPMENT B ORDER BY A.DOC_NO, B.DOC_NO
end source
section detail height 40
  field 0 0 40 6 "{A_DOC} & ' / ' & {B_DOC}"
end section
end report
)");
    const QStringList args{"pairs", "--folder", folder_, "--pdf"};
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an old file" : "a new file");
        QTemporaryDir folder;
        const QString pdf = folder.filePath("out.pdf");
        if (existing) {
            ASSERT_TRUE(disktest::plantOldFile(pdf));
        }
        const QFileDevice::Permissions before = QFile::permissions(pdf);
        // Room for what the command reads (a database's shared memory file), not for the PDF.
        const AdminRun full = admin(args + QStringList{pdf}, 40000);
        EXPECT_EQ(full.status, 1) << full.err.toStdString();
        EXPECT_TRUE(full.err.contains(QStringLiteral("cannot write \"%1\": File too large").arg(pdf))) << full.err.toStdString();
        if (existing) {
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), "the old file");
            EXPECT_EQ(QFile::permissions(pdf), before);
        } else {
            EXPECT_FALSE(QFile::exists(pdf));
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), existing ? QStringList{"out.pdf"} : QStringList{});

        const AdminRun written = admin(args + QStringList{pdf});
        EXPECT_EQ(written.status, 0) << written.err.toStdString();
        EXPECT_GT(adminPdfPages(pdf), 200);
        if (existing) {
            EXPECT_EQ(QFile::permissions(pdf), before);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"out.pdf"});
    }
}

TEST_F(AdminReport, ADatabaseThatCannotBeOpened)
{
    QProcess p;
    p.start(KNT_ADMIN, {"report", tmp_.filePath("missing.db"), "POSITIONS", "--folder", folder_, "--text"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(QFile::exists(tmp_.filePath("missing.db"))) << "no database is made";
}

} // namespace
