// The prints of the production requirement log over the mill's day: what the toolbar print hands
// its report (the conditions by position, not the row; a blank needle count 0; one that is no
// 16-bit whole number refused before anything is read), the work order of a row's style at 200,
// a double-click by column and row kind, the drill-down into the yarn-input requirement log on
// the row's worksheet, the yarn-input notice of a row's combination and knitter, and the log's pages on the day (a golden page description) with its grand
// total equal to the screen's.
#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/globals.h"
#include "app/printing/report_call.h"
#include "app/printing/report_run.h"
#include "app/printing/report_view.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "finance/reports/report_golden.h"
#include "gridtools/grid_test_support.h"
#include "number_refusal.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "queries/production/KNTQ0107_2.h"
#include "queries/production/production_log_fixture.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "report/report.h"
#include "report/report_viewer.h"

namespace production_log_prints_test {

// The formulas are joined in the order the request holds them, so the expected strings fix that
// order too. The texts keep their quotes, as they are constants in the report's formula language.
QString formulasOf(const ReportRequest& r)
{
    QStringList out;
    for (const auto& [name, text] : r.formulas) out << name + "=" + text;
    return out.join(" ");
}

// The position is written with each value, so an empty parameter that is handed over shows as "3:"
// and cannot be confused with one left out.
QStringList valuesOf(const ReportRequest& r)
{
    QStringList out;
    for (const auto& [position, value] : r.parameters) out << QString::number(position) + ":" + value;
    return out;
}

// Adds to the mill's day what a print needs: report templates in a temporary web folder, a
// registry file that points to them, and helpers that query the screen and watch the windows a
// print opens.
class ProductionLogPrints : public queriestest::ProductionLogDay {
protected:
    void SetUp() override
    {
        ProductionLogDay::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the setup would go on over half-filled tables.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tmp.isValid());
        const QString web = tmp.filePath("web/SORPT_VIET");
        QDir().mkpath(web);
        for (const char* id : {"KNTQ0107_5", "KNTQ0107_10", "KNTQ0111", "KNTQ0107_3", "KNTQ0107_11"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + ".RPT", web + "/" + id + ".RPT")) << id;
        // The file must be written before a test opens a screen. The web location is a file URL of
        // the temporary folder, so no server takes part.
        platform::RegistryWriter writer(tmp.filePath("registry.ini"));
        writer.setValue("REG_APPLOC", tmp.filePath("app"));
        writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp.filePath("web")).toString());
        ASSERT_TRUE(writer.sync());
        ASSERT_TRUE(exec("INSERT INTO TCF03 (SAUP_NO, SAUP_NAME) VALUES ('1', '(주)한빛섬유')"));
    }

    // A fatal assertion cannot be used in a function that returns a value, so a failed opening
    // yields null and each caller asserts on it. The day and customer "0002" are set before the
    // query because it reads them.
    KNTQ0107_2* queried()
    {
        auto* s = open<KNTQ0107_2>("KNTQ0107_2");
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->NOWDate->setText("2031/03/14");
        s->TxtCust_CODE->setText("0002");
        s->Data_Query();
        return s;
    }

    // The report a print opened ("" none), through the viewer.
    QString shownReport(const std::function<void()>& act, bool expectWindow, int* zoom = nullptr)
    {
        QString id;
        // The answer has to be queued before the print is triggered, because it runs while the
        // viewer is open. If no viewer comes, or the window is of another type, the id stays ""
        // and the caller's comparison fails.
        if (expectWindow)
            dialogs.answerWindow([&](QDialog& view) {
                auto* viewer = dynamic_cast<FrmRptView*>(&view);
                ASSERT_NE(viewer, nullptr);
                if (zoom) *zoom = viewer->CRViewer1->zoomLevel();
                id = gobjReport ? gobjReport->name() : QString();
            });
        const auto before = dialogs.shown().size();
        act();
        if (!expectWindow) {
            // Only dialogs shown since the action count. Message boxes are let through here, as a
            // refusal shows one; a window is not.
            for (qsizetype i = qsizetype(before); i < dialogs.shown().size(); ++i)
                EXPECT_NE(dialogs.shown()[i].kind, platform::DialogKind::Window) << dialogs.shown()[i].text.toStdString();
        }
        return id;
    }

    // Rows count from 1, so 0 can mean "not found" and the callers assert on the number itself.
    // The first match wins: for "COLLAR", which has a row per knitter, that is only one of the
    // two.
    static int rowOf(fpSpread& g, int col, const QString& label)
    {
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(col, r).trimmed() == label) return r;
        return 0;
    }

    QTemporaryDir tmp;
    // Members are built in the order of declaration, so tmp has to stand above this one, whose
    // initial value takes its path from it. The variable is thus set before SetUp writes the file
    // it names.
    ScopedEnv registry{"KNT_REGISTRY", tmp.filePath("registry.ini").toUtf8()};
};

TEST_F(ProductionLogPrints, TheLogsPrintHandsOverTheConditions)
{
    auto* s = open<KNTQ0107_2>("KNTQ0107_2");
    ASSERT_NE(s, nullptr);
    // before a query: nothing
    EXPECT_FALSE(s->fnLogPrintRequest().has_value());
    EXPECT_EQ(shownReport([&] { s->Data_Print(); }, false), "");
    // A print that did not happen leaves no entry in the usage table.
    EXPECT_EQ(count("MK_PRT_USE"), 0);

    s->NOWDate->setText("2031/03/14");
    s->TxtCust_CODE->setText("0002");
    s->Data_Query();
    ASSERT_EQ(s->mode, "조회");
    // a row selected, conditions changed after the query: the print takes the conditions
    s->SSNav.SS->SetActiveCell(9, 3);
    // A blank needle count goes out as "0", the same as a typed 0. The style "O'NEIL " is trimmed
    // and its quote doubled, giving 'O''NEIL' inside the formula's constant.
    const struct {
        const char* needles;
        const char* style;
        const char* sixth;
    } cases[] = {{"", "O'NEIL ", "0"}, {"24", "", "24"}, {"0", "ST-A", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needles);
        // The query is not run again after these changes, so the values checked below can only
        // come from the condition boxes.
        s->txtCHIM_CNT->setText(c.needles);
        s->TXTSTYLE_NO->setText(c.style);
        s->TXTBUY_CODE->setText("B1");
        s->txtDIV_CODE->setText("D1");
        const auto r = s->fnLogPrintRequest();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->reportId, "KNTQ0107_5");
        EXPECT_EQ(formulasOf(*r), "USER='" + gsUserName + "' JOB_GUBUN='4' STYLE='" + QString(c.style).trimmed().replace("'", "''") + "'");
        // The style has no position of its own and travels as the formula STYLE. The needle count
        // is sixth, buyer and buyer team are tenth and eleventh, and the selected row adds
        // nothing.
        EXPECT_EQ(valuesOf(*r), (QStringList{"1:2031/03/14", "2:0002", "3:", "4:", "5:", QString("6:") + c.sixth, "7:1", "8:1", "9:",
                                             "10:B1", "11:D1"}));
        EXPECT_EQ(app::fnReportRequestUndeclared(s->Name(), *r).toStdString(), "");
    }
}

TEST_F(ProductionLogPrints, ADoubleClickActsByColumnAndRowKind)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    // Column 8 holds the combination's name, and "계" in column 5 marks a subtotal row.
    const int data = rowOf(g, 8, "COLLAR"), total = rowOf(g, 5, "계");
    ASSERT_TRUE(data && total);
    // the style column: the work order of the row's customer and PO at 200
    g.SetActiveCell(4, data);
    // Customer and PO come from the row and the day from the screen; positions 4 to 7 are handed
    // over empty.
    const ReportRequest w = s->fnWorkOrderRequest(data);
    EXPECT_EQ(formulasOf(w), "GUSER_NAME='" + gsUserName + "' STYLE='ST-A'");
    EXPECT_EQ(valuesOf(w), (QStringList{"1:0002", "2:P1", "3:2031/03/14", "4:", "5:", "6:", "7:"}));
    EXPECT_EQ(app::fnReportRequestUndeclared(s->Name(), w).toStdString(), "");
    int zoom = 0;
    EXPECT_EQ(shownReport([&] { s->SS_DblClick(4, data); }, true, &zoom), "KNTQ0111");
    EXPECT_EQ(zoom, 200);
    // One entry for one click: the request built directly above was not logged, so the entry
    // belongs to the print and not to the building of its request.
    EXPECT_EQ(count("MK_PRT_USE", "PGM_ID = 'KNTQ0111'"), 1);
    // the header, a subtotal row and a loop-length cell: nothing
    for (const auto& [col, row] : {std::pair{4, 0}, {4, total}, {16, data}, {30, data}})
        EXPECT_EQ(shownReport([&] { s->SS_DblClick(col, row); }, false), "") << col << "/" << row;
    // Of the clicks made here none was on the fabric column 5, so the yarn-input log must not have
    // been opened.
    EXPECT_EQ(fnScreenInstance("KNTQ0107_3"), nullptr);
}

TEST_F(ProductionLogPrints, TheCombinationColumnsPrintTheKnittersYarnInputNotice)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    // COLLAR's two knitters: the mill's block, then the subcontractor's
    int mill = 0, subcon = 0;
    // Both rows carry the name COLLAR, so the knitter's code in column 31 tells them apart; any
    // code other than S01 is taken for the mill's.
    for (int r = 1; r <= g.MaxRows(); ++r) {
        if (g.GetText(8, r).trimmed() != "COLLAR") continue;
        (g.GetText(31, r).trimmed() == "S01" ? subcon : mill) = r;
    }
    ASSERT_TRUE(mill && subcon);
    // The second day lies years before the queried one, which shows that the heading follows the
    // date box without a new query. Month and day keep their leading zero, and the weekday is
    // worked out from the date: 2024/03/05 is a Tuesday.
    const struct {
        int row;
        const char* day;
        const char* heading;
        const char* knitter;
    } cases[] = {{mill, "2031/03/14", "2031년 03월 14일 금요일", "0001"}, {subcon, "2024/03/05", "2024년 03월 05일 화요일", "S01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knitter);
        s->NOWDate->setText(c.day);
        const auto r = s->fnYarnInputRequest(c.row);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->reportId, "KNTQ0107_3");
        EXPECT_EQ(formulasOf(*r), QString("TODAY='기준일자 : ") + c.heading + "' USER_NAME='보 고 자 : " + gsUserName
                                      + "' STYLE='ST-A' WS_NAME='JERSEY'");
        // PO, customer, combination and worksheet serial as whole numbers, knitter
        EXPECT_EQ(valuesOf(*r), (QStringList{"1:P1", "2:0002", "3:2", "4:1", QString("5:") + c.knitter}));
        EXPECT_EQ(app::fnReportRequestUndeclared(s->Name(), *r).toStdString(), "");
    }
    // the notice's order is the row's: the knitter's own kilograms of the day
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
                     "('P1', '0002', 1, 2, '10001', 100)"));
    // The loop above left the box at 2024/03/05.
    s->NOWDate->setText("2031/03/14");
    for (int row : {mill, subcon}) {
        // The report is filled and read directly, without the viewer, so these two runs add
        // nothing to the usage count at the end. The values must be filled in before refresh reads
        // the rows.
        auto report = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ0107_3.RPT"));
        fnReport_Fill(*report, *s->fnYarnInputRequest(row));
        report->refresh(gobjConnHolder->Connection());
        // The single yarn inserted above, at 100 percent, gives one row per notice. The order must
        // be the knitter's share of COLLAR, 30 kg for the mill and 20 kg for S01, not their sum of
        // 50.
        ASSERT_EQ(report->data().rows.size(), 1u) << row;
        EXPECT_EQ(report::valueText(report->evaluate("max({ORDER_KG})", report::PrintContext())).toDouble(),
                  g.GetText(9, row).remove(',').toDouble())
            << row;
    }
    // columns 6 to 14 print it at the viewer's own zoom; 15 and on nothing
    s->NOWDate->setText("2031/03/14");
    // Taken from a fresh viewer, so the test holds no fixed number for the default zoom.
    const int ownZoom = report::ReportViewer().zoomLevel();
    for (int col : {6, 7, 14}) {
        // Starts at a value that is no zoom, so a viewer that never opened cannot pass the
        // comparison.
        int zoom = -1;
        EXPECT_EQ(shownReport([&] { s->SS_DblClick(col, subcon); }, true, &zoom), "KNTQ0107_3") << col;
        EXPECT_EQ(zoom, ownZoom) << col;
    }
    EXPECT_EQ(shownReport([&] { s->SS_DblClick(15, subcon); }, false), "");
    // Three entries for the clicks on columns 6, 7 and 14; the one on column 15 added none.
    EXPECT_EQ(count("MK_PRT_USE", "PGM_ID = 'KNTQ0107_3'"), 3);
}

TEST_F(ProductionLogPrints, TheFabricNameOpensTheYarnInputLog)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    // The buyer is set after the query, so its arrival in the opened log shows that the conditions
    // on the screen are passed on along with the row's own values.
    s->TXTBUY_CODE->setText("B1");
    s->TXTBUY_NAME->setText("NIKE");
    ASSERT_TRUE(exec("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) VALUES ('" + gsUserCode
                     + "', 'KNTQ0107_3', '1', '1', '1', '1')"));
    fpSpread& g = *s->SSNav.SS;
    const int data = rowOf(g, 8, "COLLAR");
    ASSERT_TRUE(data);
    answerBox(dialogs, 1); // its day has no yarn rows in this fixture
    s->SS_DblClick(5, data);
    // The cast keeps a null pointer null, so the assertion after it still catches a screen that
    // did not open.
    auto* log = static_cast<KNTQ0107_3*>(fnScreenInstance("KNTQ0107_3"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ((QStringList{log->TxtCust_CODE->Text(), log->TXTPO_NO->Text(), log->TXTSTYLE_NO->Text(), log->TXTWS_NAME->Text(),
                           log->TXTWS_SERL->Text(), log->TXTBUY_CODE->Text(), log->TXTBUY_NAME->Text(), log->NOWDate->Text()})
                  .join('|'),
              "0002|P1|ST-A|JERSEY|1|B1|NIKE|2031/03/14");
    EXPECT_EQ(log->Tag, "");
}

TEST_F(ProductionLogPrints, TheLogsPagesAndItsTotalIsTheScreens)
{
    // Eleven values by position, with the customer left empty so that both customers are printed.
    // Index 5 is the needle count, "0" for none.
    const QStringList values = {"2031/03/14", "", "", "", "", "0", "1", "1", "", "", ""};
    QList<std::pair<QString, QString>> texts;
    for (const auto& [name, value] : QList<std::pair<QString, QString>>{{"USER", "김 대리"}, {"JOB_GUBUN", "4"}, {"STYLE", ""}})
        texts.append({name, report::textConstant(value)});
    financetest::fnRenderGolden("KNTQ0107_5", values, texts, QStringLiteral("tests/queries/production/golden/KNTQ0107_5"));
    // the production report panel's call: per sales team (7 ""), the team in the style's heading (8 "")
    ASSERT_TRUE(exec("INSERT INTO THU02 (TEAM_CODE, TEAM_NAME) VALUES ('2021', '영업1팀'), ('2022', '영업2팀')"));
    // List indexes count from 0 and report positions from 1, so indexes 6 and 7 are positions 7
    // and 8. The team names are inserted only after the first golden has been rendered.
    QStringList panel = values;
    panel[6] = panel[7] = "";
    const QString teamPage =
        financetest::fnRenderGolden("KNTQ0107_5", panel, texts, QStringLiteral("tests/queries/production/golden/KNTQ0107_5-team"));
    for (const char* t : {"영업팀 : 영업1팀", "영업팀 : 영업2팀", "영업팀계", "STYLE NO : ST-A    영업팀 : 영업1팀"})
        EXPECT_TRUE(teamPage.contains(QString::fromUtf8(t))) << t;

    auto* s = queried();
    ASSERT_NE(s, nullptr);
    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ0107_5.RPT"));
    QStringList v = values;
    // The screen was queried for customer 0002 alone, so the report has to be narrowed to it
    // before the totals can agree.
    v[1] = "0002";
    for (int i = 0; i < v.size(); ++i) r->addParameterValue(i + 1, v[i]);
    r->refresh(gobjConnHolder->Connection());
    // With a single row a sum would equal the row's own value and prove nothing about the adding
    // up.
    ASSERT_GT(r->data().rows.size(), 1u);
    // order, day, to date, defects, remaining: the report's sums against the screen's sum grid
    const struct {
        // A leading @ names a formula of the report, the other names are its data fields; column
        // is the place in the screen's sum grid.
        const char* figure;
        int column;
    } figures[] = {{"@ORDER_ONCE", 9}, {"DAY_QTY", 11}, {"TO_DATE_QTY", 12}, {"BAD_QTY", 13}, {"@REMAIN_ONCE", 14}};
    for (const auto& f : figures) {
        const double printed = report::valueText(r->evaluate(QStringLiteral("sum({%1})").arg(f.figure), report::PrintContext())).toDouble();
        EXPECT_NEAR(printed, s->SSNav.SS_SUM->GetText(f.column, 1).remove(',').toDouble(), 1e-6) << f.figure;
    }
}

} // namespace production_log_prints_test

namespace production_log_prints_test {

class ProductionLogPrintRefused : public ProductionLogPrints {
protected:
    // The refusal's box is this test's point.
    void TearDown() override { EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString(); }
    // The error boxes shown since the `before`th that name `text`.
    int told(std::size_t before, const QString& text) const
    {
        // Boxes are matched by title and text, so an unrelated message shown in the same stretch
        // does not count as a refusal.
        int n = 0;
        for (qsizetype i = qsizetype(before); i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].title == gsMsgTitle() && dialogs.shown()[i].text.contains(text)) ++n;
        return n;
    }
};

TEST_F(ProductionLogPrintRefused, ANeedleCountBeyondTheReportsNumberIsRefusedBeforeAnythingIsRead)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->mode, "조회");
    // A signed 16-bit number ends at 32767, so 40000 is a whole number that still does not fit.
    s->txtCHIM_CNT->setText("40000");
    // Cleared first, so that a report found afterwards could only come from the refused print.
    gobjReport.reset();
    const auto before = dialogs.shown().size();
    EXPECT_FALSE(s->fnLogPrintRequest().has_value());
    EXPECT_EQ(shownReport([&] { s->Data_Print(); }, false), "");
    // One box for the direct request and one for the toolbar print. The text sought is just "40",
    // which matches whether or not the number is shown with a separator.
    EXPECT_EQ(told(before, "40"), 2);
    // nothing fetched nor logged
    EXPECT_EQ(count("MK_PRT_USE"), 0);
    EXPECT_FALSE(gobjReport);
}

// The prints' own refusals, whole, in each work language: the needle count and a combination cell
// that the reports' whole numbers cannot take.
TEST_F(ProductionLogPrintRefused, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    const int data = rowOf(g, 8, "COLLAR");
    ASSERT_TRUE(data);
    // The refusal names the combination and the worksheet serial together, so the serial is read
    // from the row: for COLLAR the text ends in "2x / 1".
    const QString worksheet = g.GetText(47, data).trimmed();
    const struct {
        const char* what;
        // Runs anew for each language and enters its bad value itself, so a case does not depend
        // on what the one before it left on the screen.
        std::function<bool()> asks; // the print was asked for
        QString korean, vietnamese;
    } cases[] = {
        {"a needle count beyond the report's number",
         [&] {
             s->txtCHIM_CNT->setText("40000");
             return s->fnLogPrintRequest().has_value();
         },
         "침수가 정수가 아닙니다: 40,000", "Số kim không phải là số nguyên: 40,000"},
        {"a combination cell that is no number",
         [&] {
             g.SetText(7, data, "2x");
             return s->fnYarnInputRequest(data).has_value();
         },
         "콤보 또는 원단 번호가 정수가 아닙니다: 2x / " + worksheet, "Số combo hoặc số vải không phải là số nguyên: 2x / " + worksheet},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            const auto before = dialogs.shown().size();
            EXPECT_FALSE(c.asks());
            // Exactly one box per request. The assertion is fatal because the lines below read the
            // last box shown.
            ASSERT_EQ(dialogs.shown().size(), before + 1);
            EXPECT_EQ(dialogs.shown().back().title, gsMsgTitle());
            EXPECT_EQ(dialogs.shown().back().text, expected);
        });
}

TEST_F(ProductionLogPrintRefused, ACombinationCellThatIsNoNumberIsRefusedBeforeAnythingIsRead)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    const int data = rowOf(g, 8, "COLLAR");
    ASSERT_TRUE(data);
    // The cell held 2. A conversion that stops at the first wrong character would still read 2
    // from "2x" and print the notice, so the whole cell has to be refused.
    g.SetText(7, data, "2x");
    gobjReport.reset();
    const auto before = dialogs.shown().size();
    EXPECT_FALSE(s->fnYarnInputRequest(data).has_value());
    // Column 8 lies within 6 to 14, so this click does ask for the notice and is stopped by the
    // cell's content, not by the column.
    EXPECT_EQ(shownReport([&] { s->SS_DblClick(8, data); }, false), "");
    EXPECT_EQ(told(before, "2x"), 2);
    EXPECT_EQ(count("MK_PRT_USE"), 0);
    EXPECT_FALSE(gobjReport);
}

} // namespace production_log_prints_test
