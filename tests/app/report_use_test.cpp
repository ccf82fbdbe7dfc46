// The report-use log, the report-button sequence (formulas by name, parameters by position,
// failures), the viewer window driven headless, and the print options.
#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>

#include "app/language.h"
#include "app/registry_values.h"
#include "app/shell/error_box.h"
#include "app/printing/report_files.h"
#include "app/printing/report_printer.h"
#include "app/printing/report_run.h"
#include "app/printing/report_view.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "db/server_trouble.h"
#include "report/report.h"
#include "file_size_limit.h"
#include "number_refusal.h"
#include "pointer_at_boxes.h"
#include "report_test_support.h"

namespace {

using report_test::kDownloadError;
using report_test::ReportAppTest;

// Takes report requests through the whole course of a button: fetch, use log, opening with
// formulas and parameters, then the viewer or the printer. Windows and boxes are answered by
// scripts queued before the call that shows them, and checks on an open viewer run inside such a
// script. A finished preview leaves its report in gobjReport, where its values can be read
// afterwards. PDF pages are counted by their "/Type /Page" entries; the pattern wants a further
// character that is not "s", which keeps out the "/Pages" nodes, and an unreadable file gives -1.
int pdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

using ReportUseLog = ReportAppTest;

TEST_F(ReportUseLog, OneRowPerOpeningWithQuotesIntact)
{
    // The blanks around the id must not reach the log or the file name.
    EXPECT_TRUE(sbReport_UseLog(" RHU01021 "));
    const QStringList rows = useLog();
    ASSERT_EQ(rows.size(), 1);
    const QStringList row = rows[0].split('|');
    EXPECT_EQ(row[0], "RHU01021");
    EXPECT_EQ(row[1], fnGetComputerName());
    EXPECT_EQ(row[2], "K'IM");
    // The day is the one the fixture's clock is set to; either separator is accepted.
    EXPECT_TRUE(row[3].startsWith("2024-05-02") || row[3].startsWith("2024/05/02")) << row[3].toStdString();

    // A fetch that fails still counts as an opening; an id as long as the receivables' longest
    // is logged whole.
    dialogs_.answerMessage(platform::ID_OK, "다운로드");
    EXPECT_FALSE(sbReport_UseLog("KNTQ08HB_3_MISU_SUB_6_TG"));
    ASSERT_EQ(useLog().size(), 2);
    EXPECT_EQ(useLog()[1].split('|')[0], "KNTQ08HB_3_MISU_SUB_6_TG");
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

TEST_F(ReportUseLog, NotForTheSuperuserInAnyCase)
{
    // The fixture's superuser is "ADMIN", so the second and third spellings match only when case
    // is ignored.
    for (const QString user : {"ADMIN", "admin", "Admin"}) {
        gsUserCode = user;
        EXPECT_TRUE(sbReport_UseLog("RHU01021"));
    }
    EXPECT_TRUE(useLog().isEmpty());
    EXPECT_TRUE(QFile::exists(localReport("RHU01021"))) << "the superuser's reports are fetched all the same";
}

using ReportButton = ReportAppTest;

TEST_F(ReportButton, FormulasByNameParametersByPositionPreview)
{
    ReportRequest request{"SAMPLE01"};
    // formula takes a plain value and makes a formula text of it, quotes included, while
    // formulaText takes a text that is a formula already. The name "user" has to find the report's
    // USER, and NOT_IN_REPORT, which the report lacks, must not stop the preview.
    request.formula("user", "O'Neil \"대리\"")      // any case; quotes of both kinds
        .formula("COM_NAME", "(주)한빛섬유")
        .formula("NOT_IN_REPORT", "ignored")
        .formulaText("T_SNAME", "'공장명 : 베트남 (주)해솔섬유'") // a text that already is a formula
        .parameter("2024/04/01")
        .parameter("2024/12/31")
        .parameter("C001");
    // Set by the script, because the expectations inside it would pass unnoticed if the window did
    // not open.
    bool shown = false;
    dialogs_.answerWindow([&](QDialog& dialog) {
        auto& view = dynamic_cast<FrmRptView&>(dialog);
        shown = true;
        EXPECT_EQ(view.windowTitle(), "영업관리시스템") << "the program's name, never the binary's";
        EXPECT_EQ(view.CRViewer1->reportSource(), gobjReport);
        EXPECT_EQ(view.CRViewer1->currentPage(), 1);
        // The request is previewed without a zoom argument, and 150 is what the viewer then gets.
        // Other tests pass 200, or 0 to leave the viewer at its own 100.
        EXPECT_EQ(view.CRViewer1->effectiveZoom(), 150);
        EXPECT_EQ(giRptZoom, 0) << "the activation applies the zoom once";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_TRUE(fnReport_Preview(request));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();

    ASSERT_TRUE(gobjReport);
    // The window is closed by now, but gobjReport still holds the report, so the formulas can be
    // evaluated as the viewer had them.
    const report::PrintContext here;
    EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("USER", here)), "O'Neil \"대리\"");
    EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("T_SNAME", here)), "공장명 : 베트남 (주)해솔섬유");
    EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("TODAY", here)), "기준일 : 2024/05/02") << "not named: stored text";
    // Parameter positions count from 1, so the first value added is number 1.
    EXPECT_EQ(gobjReport->parameterValue(1), "2024/04/01");
    EXPECT_EQ(gobjReport->data().rows.size(), 14u) << "C001 from April";
    EXPECT_EQ(useLog().size(), 1);
}

TEST_F(ReportButton, FailuresShowTheirBoxAndNoViewer)
{
    // More parameters than the report has: the error box, no viewer; the opening is logged all the
    // same. The engine's own words go to the program's log, the clerk's box says what it means.
    report_test::LogCapture log;
    ReportRequest tooMany{"RHU01021"};
    // RHU01021 has three parameter fields, so "extra" falls on position 4, which is the number the
    // log must name.
    tooMany.parameter("30").parameter(" ").parameter("99").parameter("extra");
    dialogs_.answerMessage(platform::ID_OK, "RHU01021");
    EXPECT_FALSE(fnReport_Preview(tooMany));
    EXPECT_EQ(useLog().size(), 1);
    EXPECT_EQ(dialogs_.shown().back().text, fnReportFailureText(ReportFailure::Open, "RHU01021"));
    EXPECT_TRUE(log.holds("no parameter field 4")) << log.all().toStdString();

    // A report file that cannot be fetched: the fetch's own message only.
    dialogs_.answerMessage(platform::ID_OK, "다운로드");
    EXPECT_FALSE(fnReport_Preview(ReportRequest{"KNTQ9999"}));
    EXPECT_EQ(dialogs_.shown().back().text, kDownloadError);

    // A formula text that is not a formula.
    ReportRequest broken{"RHU01021"};
    // The quote after the O closes the text, and Neil' is left over as something that does not
    // parse.
    broken.formulaText("USER_NAME", "'O'Neil'");
    dialogs_.answerMessage(platform::ID_OK, "RHU01021");
    EXPECT_FALSE(fnReport_Preview(broken));
    EXPECT_TRUE(log.holds("formula USER_NAME")) << log.all().toStdString();

    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Each kind of report failure a clerk meets: his box says in the work language what could not be
// done for his work, names the report and its file, and holds no English word; the engine's words,
// for whoever mends the report file, go to the program's log.
TEST_F(ReportButton, AFailureBoxIsInTheWorkLanguageAndTheEnginesWordsAreLogged)
{
    // The files go to the web folder, so they reach the engine by the ordinary fetch. The file is
    // closed when f goes out of scope, before a preview reads it.
    const auto put = [&](const QString& id, const QByteArray& bytes) {
        QFile f(webFolder() + '/' + id + ".RPT");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Holds a working source and the start of a detail section that is left open, so that a case
    // can add a line to the section before closing it.
    const QByteArray body = "source\n  SELECT 1 AS A\nend source\nsection detail height 5\n  field 0 0 10 5 \"{A}\"\n";
    // No logo.png is put beside the report, which makes the image line the one that fails.
    put("NOIMAGE", "knt-report 2\n" + body + "  image 0 10 10 5 \"logo.png\"\nend section\nend report\n");
    put("FAULTY", "knt-report 2\nsource\n  SELECT 1 AS A\nend source\nsection nowhere height 5\nend section\nend report\n");
    // Declares parameter 1, while the request that opens this report gives no values.
    put("NOPARAM", "knt-report 2\nparameter 1 CUST \"거래처\"\n" + body + "end section\nend report\n");
    // The layout is sound and the failure comes from the query, which reads a table by a four-part
    // name that the test database does not have.
    put("ELSEWHERE", "knt-report 2\nsource\n  SELECT A FROM HSVINA.LINKSCM.dbo.PDIN\nend source\nsection detail height 5\n  field 0 0 10 5 \"{A}\"\n"
                     "end section\nend report\n");
    // The folder is not created, so a print into this file cannot start.
    const QString unwritable = tmp_.filePath("no-such-folder/printed.pdf");
    const auto open = [&](const QString& id) {
        dialogs_.answerMessage(platform::ID_OK, id);
        EXPECT_FALSE(fnReport_Preview(ReportRequest{id}));
    };
    // The report opens here and the failure comes later, so the preview itself returns true and
    // printReport returns false. The printer's answer and the box's answer are queued from inside
    // the window, after the window has taken its own.
    const auto printInTheViewer = [&] {
        dialogs_.answerWindow([&](QDialog& dialog) {
            dialogs_.answerPrinterPdf(unwritable);
            dialogs_.answerMessage(platform::ID_OK, "SAMPLE01");
            EXPECT_FALSE(dynamic_cast<FrmRptView&>(dialog).CRViewer1->printReport());
        });
        ReportRequest request{"SAMPLE01"};
        request.parameter("2024/01/01").parameter("2024/12/31").parameter("");
        EXPECT_TRUE(fnReport_Preview(request));
    };
    const struct {
        const char* what;
        const char* id;
        ReportFailure failure;
        const char* logged; // the engine's words
        std::function<void()> run;
        db::ServerTrouble trouble = db::ServerTrouble::None; // told in the administrator's place
    } cases[] = {
        {"a file the report needs is missing", "NOIMAGE", ReportFailure::Open, "image logo.png is not beside the report file", [&] { open("NOIMAGE"); }},
        {"the report file is faulty", "FAULTY", ReportFailure::Open, "FAULTY.RPT: line 5", [&] { open("FAULTY"); }},
        {"a parameter is missing", "NOPARAM", ReportFailure::Open, "parameter 1 CUST has no value", [&] { open("NOPARAM"); }},
        {"the print fails", "SAMPLE01", ReportFailure::Print, "cannot print to", printInTheViewer},
        {"the database the report reads is not at hand", "ELSEWHERE", ReportFailure::Open, "the report's source failed", [&] { open("ELSEWHERE"); },
         db::ServerTrouble::DatabaseAbsent},
    };
    const QRegularExpression latinWord("[A-Za-z]{2,}");
    for (const auto& c : cases) {
        // The empty string gives Korean and "1" Vietnamese.
        for (const char* language : {"", "1"}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            numbertest::WorkLanguage work(language);
            // A new capture starts by emptying the kept lines, so the words of an earlier case
            // cannot satisfy this one.
            report_test::LogCapture log;
            // The list of shown dialogs grows through the whole test, so this case's own start at
            // this index. The kind is checked as well, because the print case also shows the
            // viewer and the printer dialog.
            const auto before = dialogs_.shown().size();
            c.run();
            QStringList boxes;
            for (qsizetype i = before; i < dialogs_.shown().size(); ++i)
                if (dialogs_.shown()[i].kind == platform::DialogKind::MessageBox) boxes << dialogs_.shown()[i].text;
            ASSERT_EQ(boxes.size(), 1);
            const QString id = QString::fromUtf8(c.id);
            QString text = boxes[0];
            EXPECT_EQ(text, fnReportFailureText(c.failure, id, {}, db::troubleRefusal(c.trouble)));
            // A trouble with the server adds its own sentence as the last line of the box. The
            // check for an empty refusal comes first, since a text would pass endsWith with
            // nothing but the line break.
            if (c.trouble != db::ServerTrouble::None) {
                ASSERT_FALSE(db::troubleRefusal(c.trouble).isEmpty());
                EXPECT_TRUE(text.endsWith("\r\n" + db::troubleRefusal(c.trouble))) << text.toStdString();
            }
            // The Korean sentence puts the bracket right after the id, the Vietnamese one leaves a
            // space.
            EXPECT_TRUE(text.contains(id + "(") || text.contains(id + " (")) << text.toStdString();
            EXPECT_TRUE(text.contains(id + ".RPT")) << text.toStdString();
            // The id and the file name are Latin letters themselves and have to go before the
            // search for English. The file name goes first: removing the id alone would leave
            // ".RPT", which latinWord finds.
            text.remove(id + ".RPT").remove(id);
            // Korean text should hold no Latin word at all. Vietnamese is written in Latin
            // letters, so there the list of English words below has to do the work.
            if (!*language) EXPECT_FALSE(text.contains(latinWord)) << "English in the clerk's box: " << boxes[0].toStdString();
            for (const QString word : {"cannot", "report", "file", "parameter", "line", "print", "error"})
                EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive)) << boxes[0].toStdString();
            EXPECT_TRUE(log.holds(QString::fromUtf8(c.logged))) << log.all().toStdString();
            EXPECT_TRUE(log.holds(id)) << "the log names the report";
        }
    }
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
    // The words themselves, in each work language.
    EXPECT_EQ(fnReportFailureText(ReportFailure::Open, "nophoto"), "보고서 NOPHOTO(파일 NOPHOTO.RPT)을(를) 열 수 없습니다.\r\n관리자에게 문의하여 주십시오.");
    numbertest::WorkLanguage vietnamese("1");
    EXPECT_EQ(fnReportFailureText(ReportFailure::Print, "SAMPLE01"),
              "Không in được báo cáo SAMPLE01 (tệp SAMPLE01.RPT).\r\nVui lòng liên hệ người quản lý.");
}

// A report's run that fails shows its box with the normal pointer, and the pointer stays normal
// after it: the fetch's own box, the report's refusal, a failure thrown from under the hourglass
// to the trapped handler.
TEST_F(ReportButton, EveryFailureBoxStandsWithoutTheHourglass)
{
    ReportRequest tooMany{"RHU01021"};
    tooMany.parameter("30").parameter(" ").parameter("99").parameter("extra");
    const struct {
        const char* what;
        const char* boxSays;
        std::function<void()> run;
    } cases[] = {
        {"a report file that cannot be fetched", "다운로드", [] { EXPECT_FALSE(fnReport_Preview(ReportRequest{"KNTQ9999"})); }},
        {"more parameters than the report has", "RHU01021", [&] { EXPECT_FALSE(fnReport_Preview(tooMany)); }},
        {"a failure thrown under the hourglass", "the server is gone", [] {
             EXPECT_FALSE(fnTrapped([] {
                 // The exception leaves with the hourglass still set, so fnTrapped has to take it
                 // down before it shows the box and leave none behind.
                 sbMousePointer_Wait();
                 throw std::runtime_error("the server is gone");
             }));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs_.answerMessage(platform::ID_OK, QString::fromUtf8(c.boxSays));
        // Must exist before the run, since it notes the pointer at the moment a box opens; the
        // note ends in "|arrow" for the normal one.
        pointertest::PointerAtBoxes front(dialogs_);
        c.run();
        ASSERT_EQ(front.boxes.size(), 1);
        EXPECT_TRUE(front.boxes[0].endsWith("|arrow")) << front.boxes[0].toStdString();
        // A null override cursor shows that no wait pointer is left on Qt's stack, where each one
        // set needs its own restore.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

TEST_F(ReportButton, PrintWithoutAPrinterSaysSo)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    dialogs_.answerMessage(platform::ID_OK, "프린터");
    // RHU01021 is among the reports the fixture puts in the web folder, so the fetch is no reason
    // for this refusal.
    EXPECT_FALSE(fnReport_Print(ReportRequest{"RHU01021"}));
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

// What it says, whole, in each work language.
TEST_F(ReportButton, PrintWithoutAPrinterSaysSoInTheWorkLanguage)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    for (const auto& [language, expected] : {std::pair{"", "설치된 기본 프린터가 없습니다."}, {"1", "Chưa cài đặt máy in mặc định."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        const auto before = dialogs_.shown().size();
        EXPECT_FALSE(fnReport_Print(ReportRequest{"RHU01021"}));
        // One more dialog than before means the box came alone, with no viewer or printer dialog
        // beside it.
        ASSERT_EQ(dialogs_.shown().size(), before + 1);
        EXPECT_EQ(dialogs_.shown().back().text, QString::fromUtf8(expected));
    }
}

// A report file that is no text (saved as CP949, holding a NUL) is refused in the work language,
// naming the file, the line and the offset of its first byte that is none; no viewer.
TEST_F(ReportButton, AReportFileThatIsNoTextIsRefusedInTheWorkLanguage)
{
    const auto put = [&](const QString& id, const QByteArray& bytes) {
        QFile f(webFolder() + '/' + id + ".RPT");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The header line takes 13 bytes with its line break and title with its blank and quote
    // another 7, so the first bad byte stands at offset 20, counted from 0.
    put("NOTEXT1", "knt-report 2\ntitle \"\xC3\xE2\xB0\xED\"\nend report\n");
    // Joined from pieces because a QByteArray made from a plain literal ends at the first NUL. The
    // letter A has offset 20 here, which puts the NUL at 21.
    put("NOTEXT2", QByteArray("knt-report 2\ntitle \"A") + '\0' + QByteArray("B\"\nend report\n"));
    const struct {
        const char* id;
        const char* language;
        const char* expected;
    } cases[] = {
        {"NOTEXT1", "", "보고서 파일 NOTEXT1.RPT을(를) 읽을 수 없습니다: 2번째 줄(오프셋 20)의 바이트 0xC3은(는) UTF-8 텍스트가 아닙니다. "
                        "파일을 UTF-8로 저장하여 주십시오."},
        {"NOTEXT1", "1", "Không đọc được tệp báo cáo NOTEXT1.RPT: byte 0xC3 ở dòng 2 (offset 20) không phải văn bản UTF-8. "
                         "Vui lòng lưu tệp dưới dạng UTF-8."},
        {"NOTEXT2", "", "보고서 파일 NOTEXT2.RPT을(를) 읽을 수 없습니다: 2번째 줄(오프셋 21)에 NUL 바이트가 있습니다. 파일을 UTF-8 텍스트로 저장하여 주십시오."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        numbertest::WorkLanguage work(c.language);
        const auto before = dialogs_.shown().size();
        // "UTF-8" occurs in each of the three expected texts, so the same scripted answer fits
        // them in both languages.
        dialogs_.answerMessage(platform::ID_OK, "UTF-8");
        EXPECT_FALSE(fnReport_Preview(ReportRequest{c.id}));
        ASSERT_EQ(dialogs_.shown().size(), before + 1);
        EXPECT_EQ(dialogs_.shown().back().text, QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

// Under a capture the requests are handed over as built, in order, nested captures taking them
// in turn: nothing is fetched, logged, opened or shown, and the button is answered as if shown.
TEST_F(ReportButton, ACaptureTakesTheRequestsInsteadOfTheViewer)
{
    ReportRequest preview{"SAMPLE01"};
    preview.formula("USER", "김 대리").parameter("2024/04/01");
    ReportRequest print{" rhu01021 "};
    // Fills position 3 and leaves 1 and 2 unset; the capture must hand over that one pair without
    // filling the gap.
    print.parameterAt(3, "99");
    // Kept to show afterwards that a captured request leaves the current report alone.
    std::shared_ptr<report::Report> before = gobjReport;
    {
        ReportRequestCapture outer;
        EXPECT_TRUE(fnReport_Preview(preview, 200));
        {
            // The inner capture takes over as the current one until its block ends, then the outer
            // one is current again. The blocks therefore matter: the order in which the captures
            // end decides who gets the next request.
            ReportRequestCapture inner;
            EXPECT_EQ(ReportRequestCapture::current(), &inner);
            EXPECT_TRUE(fnReport_Print(print));
            ASSERT_EQ(inner.requests().size(), 1);
            // The id keeps its blanks and small letters, since it is put in order only on the way
            // to the file.
            EXPECT_EQ(inner.requests()[0].reportId, " rhu01021 ");
            EXPECT_EQ(inner.requests()[0].parameters, (QList<std::pair<int, QString>>{{3, "99"}}));
        }
        EXPECT_EQ(ReportRequestCapture::current(), &outer);
        EXPECT_TRUE(fnReport_Preview(ReportRequest{"KNTQ9999"}));
        // take hands over the requests and empties the capture, while requests only looks at them.
        // There are two here because the print request stayed with the inner capture.
        const QList<ReportRequest> taken = outer.take();
        ASSERT_EQ(taken.size(), 2);
        EXPECT_EQ(taken[0].reportId, "SAMPLE01");
        EXPECT_EQ(taken[0].formulas, preview.formulas);
        EXPECT_EQ(taken[0].parameters, preview.parameters);
        EXPECT_EQ(taken[1].reportId, "KNTQ9999") << "not fetched, so no failure";
        EXPECT_TRUE(outer.requests().isEmpty());
    }
    EXPECT_EQ(ReportRequestCapture::current(), nullptr);
    EXPECT_EQ(gobjReport, before);
    EXPECT_TRUE(useLog().isEmpty());
    // SAMPLE01 lies in the web folder and could have been fetched, so its absence shows that no
    // fetch was tried.
    EXPECT_FALSE(QFile::exists(localReport("SAMPLE01")));
    EXPECT_TRUE(dialogs_.shown().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

using ReportViewerWindow = ReportAppTest;

TEST_F(ReportViewerWindow, PagesZoomPrintAndPdf)
{
    const QString printed = tmp_.filePath("printed.pdf");
    const QString saved = tmp_.filePath("saved.pdf");
    dialogs_.answerWindow([&](QDialog& dialog) {
        report::ReportViewer& v = *dynamic_cast<FrmRptView&>(dialog).CRViewer1;
        EXPECT_EQ(v.geometry(), dialog.rect()) << "the viewer fills its window";
        // The following steps count on 4 pages. A failed ASSERT in here leaves the script only,
        // not the test around it.
        ASSERT_EQ(v.pageCount(), 4);
        EXPECT_EQ(v.effectiveZoom(), 200);
        dialog.resize(1280, 860);
        v.zoom(report::ReportViewer::kFitWidth);
        report_test::keepPreview(dialog, "FrmRptView");
        v.zoom(200);
        const QSize at200 = v.shownImage().size();
        v.zoom(50);
        // The picture scales with the zoom: 50 against 200 gives a quarter of the width.
        EXPECT_EQ(v.shownImage().width(), at200.width() / 4);
        // From page 1 this goes to 2, then to the last, 4, where a further step stays. From page 2
        // the step back ends on 1.
        v.showNextPage();
        v.showLastPage();
        EXPECT_EQ(v.currentPage(), 4);
        v.showNextPage();
        EXPECT_EQ(v.currentPage(), 4);
        v.showPage(2);
        EXPECT_EQ(v.currentPage(), 2);
        v.showPreviousPage();
        EXPECT_EQ(v.currentPage(), 1);

        dialogs_.answerPrinterPdf(printed);
        EXPECT_TRUE(v.printReport());
        dialogs_.answerSave(saved, "PDF");
        EXPECT_TRUE(v.exportPdf());
        // An answer without a value cancels the dialog, and the viewer then returns false without
        // a box.
        dialogs_.answerSave(std::nullopt);
        EXPECT_FALSE(v.exportPdf());
        dialogs_.answerPrinter(std::nullopt);
        EXPECT_FALSE(v.printReport());

        // A second activation of the same window neither zooms again nor goes back to page 1.
        v.showPage(3);
        dynamic_cast<FrmRptView&>(dialog).Form_Activate();
        EXPECT_EQ(v.currentPage(), 3);
        EXPECT_EQ(v.zoomLevel(), 50);
    });
    ReportRequest request{"SAMPLE01"};
    request.parameter("2024/01/01").parameter("2024/12/31").parameter("");
    EXPECT_TRUE(fnReport_Preview(request, 200));
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
    // Read after the preview has returned; both files must have as many pages as the viewer
    // counted.
    EXPECT_EQ(pdfPages(printed), 4);
    EXPECT_EQ(pdfPages(saved), 4);
}

// "PDF로 저장" onto a disk that fills up: the viewer's box says in the work language that the
// report could not be saved there, the engine's reason goes to the log; the file chosen stays as
// it was, nothing left beside it.
TEST_F(ReportViewerWindow, APdfThatCannotBeWrittenSaysWhy)
{
    const QString saved = tmp_.filePath("saved.pdf");
    ASSERT_TRUE(disktest::plantOldFile(saved));
    dialogs_.answerWindow([&](QDialog& dialog) {
        report::ReportViewer& v = *dynamic_cast<FrmRptView&>(dialog).CRViewer1;
        // The answers stand in the order of the dialogs: the file name, the question about
        // replacing the file, then the box about the failure, which names the file.
        dialogs_.answerSave(saved, "PDF");
        dialogs_.answerMessage(platform::ID_YES, "덮어쓰시겠습니까");
        dialogs_.answerMessage(platform::ID_OK, saved);
        // Caps the size of a written file at 4096 bytes, less than this report's PDF needs, and so
        // plays the full disk. It lives in the script only, so the checks after the preview run
        // without the limit.
        const disktest::FileSizeLimit full(4096);
        ASSERT_TRUE(full.set());
        EXPECT_FALSE(v.exportPdf());
    });
    report_test::LogCapture log;
    ReportRequest request{"SAMPLE01"};
    request.parameter("2024/01/01").parameter("2024/12/31").parameter("");
    EXPECT_TRUE(fnReport_Preview(request, 200));
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
    QStringList boxes;
    for (const platform::ShownDialog& d : dialogs_.shown())
        if (d.kind == platform::DialogKind::MessageBox) boxes << d.text;
    // The order counts: the question comes first and the failure second, with nothing in between.
    EXPECT_EQ(boxes, (QStringList{platform::messageBoxWords().replaceFile, fnReportFailureText(ReportFailure::Export, "SAMPLE01", saved)}));
    EXPECT_TRUE(log.holds(QStringLiteral("cannot write \"%1\": File too large").arg(saved))) << log.all().toStdString();
    QFile old(saved);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old file");
    // The pattern and the Hidden flag also find a partial file whose name begins with that of the
    // chosen one.
    EXPECT_EQ(QDir(tmp_.path()).entryList({"saved.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"saved.pdf"});
}

// "PDF로 저장" over a file that is there: one question, the program's in the work language (the
// file dialog asks none of its own); No leaves the file as it was.
TEST_F(ReportViewerWindow, APdfOverAFileThereAsksOnceAndNoKeepsIt)
{
    const QString saved = tmp_.filePath("there.pdf");
    ASSERT_TRUE(disktest::plantOldFile(saved));
    dialogs_.answerWindow([&](QDialog& dialog) {
        report::ReportViewer& v = *dynamic_cast<FrmRptView&>(dialog).CRViewer1;
        dialogs_.answerSave(saved, "PDF");
        // One answer is queued for one question. After No the export returns false, as a cancelled
        // one does.
        dialogs_.answerMessage(platform::ID_NO, "파일이 이미 존재합니다.");
        EXPECT_FALSE(v.exportPdf());
    });
    ReportRequest request{"SAMPLE01"};
    request.parameter("2024/01/01").parameter("2024/12/31").parameter("");
    EXPECT_TRUE(fnReport_Preview(request, 200));
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
    QFile old(saved);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old file");
}

TEST_F(ReportViewerWindow, WithoutAZoomTheViewersOwn)
{
    dialogs_.answerWindow([](QDialog& dialog) { EXPECT_EQ(dynamic_cast<FrmRptView&>(dialog).CRViewer1->zoomLevel(), 100); });
    // Zoom 0 means that the caller asks for none, which leaves the viewer at 100.
    EXPECT_TRUE(fnReport_Preview(ReportRequest{"RHU01021"}, 0));
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

using ReportViewerOptions = ReportAppTest;

// The viewer's action of `text` ("인쇄", "PDF 저장").
QAction* viewerAction(report::ReportViewer& viewer, const QString& text)
{
    // Searches the viewer's children at all depths and compares the whole text. The result is null
    // when no action has it, so a caller checks it before use.
    for (QAction* action : viewer.findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

TEST_F(ReportViewerOptions, PrintAndPdfOnlyWhereTheButtonAllows)
{
    struct Case {
        bool mayPrint, mayExport;
    };
    const QList<Case> cases = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("print %1, export %2").arg(c.mayPrint).arg(c.mayExport).toStdString());
        ReportRequest request{"RHU01021"};
        request.mayPrint = c.mayPrint;
        request.mayExport = c.mayExport;
        dialogs_.answerWindow([&](QDialog& dialog) {
            report::ReportViewer& v = *dynamic_cast<FrmRptView&>(dialog).CRViewer1;
            EXPECT_EQ(v.mayPrint(), c.mayPrint);
            EXPECT_EQ(v.mayExport(), c.mayExport);
            QAction* print = viewerAction(v, "인쇄");
            QAction* pdf = viewerAction(v, "PDF 저장");
            ASSERT_TRUE(print && pdf);
            // Hidden and disabled are checked separately, because an action that is merely out of
            // sight could still answer its shortcut.
            EXPECT_EQ(print->isVisible(), c.mayPrint);
            EXPECT_EQ(print->isEnabled(), c.mayPrint);
            EXPECT_EQ(pdf->isVisible(), c.mayExport);
            EXPECT_EQ(pdf->isEnabled(), c.mayExport);
            if (!c.mayPrint && !c.mayExport) report_test::keepPreview(dialog, "FrmRptView_no_print_no_pdf");

            // Ctrl+P asks for a printer only where printing is allowed (the answer cancels it).
            dialog.activateWindow();
            // A Qt shortcut fires only in the active window, and a headless run has no window
            // manager to make it so.
            QApplication::setActiveWindow(&dialog);
            const qsizetype before = dialogs_.shown().size();
            // Queued only where a dialog is due. The cancelled printer dialog still counts as
            // shown, hence one more than before, and none where printing is switched off.
            if (c.mayPrint) dialogs_.answerPrinter(std::nullopt, "인쇄");
            QTest::keySequence(&v, QKeySequence::Print);
            EXPECT_EQ(dialogs_.shown().size(), before + (c.mayPrint ? 1 : 0));
            // Called as a function, an option switched off does nothing either.
            if (!c.mayPrint) {
                EXPECT_FALSE(v.printReport());
            }
            if (!c.mayExport) {
                EXPECT_FALSE(v.exportPdf());
            }
            // The direct calls must not have added a dialog to the count taken after Ctrl+P.
            EXPECT_EQ(dialogs_.shown().size(), before + (c.mayPrint ? 1 : 0));
        });
        EXPECT_TRUE(fnReport_Preview(request));
        EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();

        // The next preview, of a button that switches nothing, offers both again.
        dialogs_.answerWindow([](QDialog& dialog) {
            report::ReportViewer& v = *dynamic_cast<FrmRptView&>(dialog).CRViewer1;
            EXPECT_TRUE(v.mayPrint() && v.mayExport());
            EXPECT_TRUE(viewerAction(v, "인쇄")->isVisible());
            EXPECT_TRUE(viewerAction(v, "PDF 저장")->isVisible());
        });
        EXPECT_TRUE(fnReport_Preview(ReportRequest{"RHU01021"}));
        EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
    }
}

using ReportIds = ReportAppTest;

TEST_F(ReportIds, TrimmedInCapitalsWithoutTheExtension)
{
    // Blanks go from both ends, the extension goes in either case and the rest is put in capitals;
    // an underscore with its number stays.
    const QList<std::pair<QString, QString>> cases = {
        {"kntq0111", "KNTQ0111"}, {" KNTQ02281.rpt ", "KNTQ02281"}, {"Knti0225.RPT", "KNTI0225"}, {"KNTQ08HB_3", "KNTQ08HB_3"}};
    for (const auto& [written, id] : cases) EXPECT_EQ(fnReportId(written), id) << written.toStdString();
}

// The web location holds "<ID>.RPT"; the button's id in any case, with ".rpt" or without, opens
// it, and the use log names it in capitals.
TEST_F(ReportIds, FetchOpenAndLogInCapitals)
{
    report_test::TinyHttpServer server(webRoot());
    setRegistry(appFolder(), server.url() + "/");
    // Both files are copies of RHU01021 under other names, so the name that gobjReport gives below
    // must come from the id asked for.
    ASSERT_TRUE(QFile::copy(report_fixture::reportPath("RHU01021"), webFolder() + "/KNTQ02281.RPT"));
    ASSERT_TRUE(QFile::copy(report_fixture::reportPath("RHU01021"), webFolder() + "/KNTQ0111.RPT"));
    const QList<std::pair<QString, QString>> cases = {{"KNTQ02281.rpt", "KNTQ02281"}, {"kntq0111", "KNTQ0111"}, {" Kntq0111.RPT", "KNTQ0111"}};
    for (const auto& [written, id] : cases) {
        SCOPED_TRACE(written.toStdString());
        ReportRequest request{written};
        request.parameter("30").parameter(" ").parameter("99");
        // Opens the report without a viewer, so no window has to be answered. The three values
        // fill the three parameters of RHU01021.
        ASSERT_TRUE(fnReport_Open(request)) << dialogs_.problems().toStdString();
        EXPECT_EQ(server.requested().back(), "/SORPT_VIET/" + id + ".RPT");
        EXPECT_EQ(useLog().back().split('|')[0], id);
        EXPECT_EQ(gobjReport->name(), id);
    }
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

TEST_F(ReportIds, ALocalCopyFoundWhateverTheCaseOfItsName)
{
    const QString folder = appFolder() + "/SORPT_VIET";
    QDir().mkpath(folder);
    // Neither the name nor the extension is written as a fetch would write it, so on a file system
    // that heeds case a plain look-up would miss the file.
    ASSERT_TRUE(QFile::copy(report_fixture::reportPath("RHU01021"), folder + "/Kntq0111.rpt"));
    for (const QString id : {"kntq0111", "KNTQ0111", "KNTQ0111.rpt"}) {
        EXPECT_EQ(fnReportFile(folder, id), folder + "/Kntq0111.rpt") << id.toStdString();
        // Three parameter fields are those of RHU01021, which shows that the planted copy was the
        // one opened.
        EXPECT_EQ(fnReport_OpenFile(folder, id)->parameterFieldCount(), 3);
    }
    EXPECT_EQ(fnReportFile(folder, "KNTQ0115"), folder + "/KNTQ0115.RPT") << "none there: the name a fetch would write";

    // A fetch that fails removes the old copy, whatever the case of its name: no old report opens.
    dialogs_.answerMessage(platform::ID_OK, "다운로드");
    // The fixture's web folder has no KNTQ0111, so this fetch fails.
    EXPECT_FALSE(sbReport_UseLog("kntq0111"));
    EXPECT_FALSE(QFile::exists(folder + "/Kntq0111.rpt"));
    EXPECT_TRUE(dialogs_.clean()) << dialogs_.problems().toStdString();
}

TEST(PrintOptions, ListsEveryPrinterAlignedAndShowTheDefault)
{
    // The second printer has no port and still gets its row, so that one index means the same
    // printer in the three lists. The second round has no printers.
    for (const QList<PrinterEntry>& printers : {QList<PrinterEntry>{{"HP LaserJet", "IP_10.0.0.5", "HP PCL6"}, {"PDF", "", "CUPS-PDF"}},
                                                QList<PrinterEntry>{}}) {
        QWidget form;
        auto* preview = new QRadioButton(&form);
        // sbPrinter_Init receives only the form, so the names given here are what it can find the
        // controls by.
        preview->setObjectName("OptScreen");
        auto* print = new QRadioButton(&form);
        // Starts with printing chosen and 3 copies, the opposite of what the set-up should leave,
        // so that its changes show.
        print->setChecked(true);
        auto* copies = new cFloat(&form);
        copies->setObjectName("cPrtCopies");
        copies->setValue(3);
        QList<ComboBox*> lists;
        for (const char* name : {"cPrtDevice", "cPrtPort", "cPrtDriver"}) {
            lists << new ComboBox(&form);
            lists.back()->setObjectName(name);
            // Editable, because the text for the default printer is not one of the rows and has to
            // stand in the field by itself.
            lists.back()->setEditable(true);
        }
        sbPrinter_Init(form, printers);
        EXPECT_TRUE(preview->isChecked());
        EXPECT_EQ(copies->Value(), 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lists[i]->ListCount(), printers.size());
            EXPECT_EQ(lists[i]->Text(), "윈도우즈 기본프린터");
        }
        for (int p = 0; p < printers.size(); ++p) {
            EXPECT_EQ(lists[0]->List(p), printers[p].device);
            EXPECT_EQ(lists[1]->List(p), printers[p].port);
            EXPECT_EQ(lists[2]->List(p), printers[p].driver);
        }
    }
}

} // namespace
