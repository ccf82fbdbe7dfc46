// The prints and the double-click of both requirement logs on the rows of the fixture: what each
// print hands its report (id, formula texts, every value by position), the viewer's zoom, the use
// log, the toolbar print refused without rows, the double-click by column and row kind, and the
// drill-down into the lot's movement query with the conditions it hands over.
#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/printing/report_call.h"
#include "app/printing/report_view.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "gridtools/grid_test_support.h"
#include "number_refusal.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/receipts/KNTQ0203.h"
#include "queries/yarn/issues/KNTQ0210_2.h"
#include "queries/yarn/issues/issue_return_history.h"
#include "queries/yarn/receipts/receipt_return_history.h"
#include "queries/yarn/requirement_logs/requirement_log_fixture.h"
#include "report/report.h"

namespace {

using queries::RequirementLog;

// Joins the formulas as name=text in the order the request holds them, so the expected strings
// below fix the order as well as the texts. The text is taken as it will be handed over, its
// quotes included: STYLE with ST-A reads STYLE='ST-A'.
QString formulasOf(const ReportRequest& r)
{
    QStringList out;
    for (const auto& [name, text] : r.formulas) out << name + "=" + text;
    return out.join(" ");
}

// Writes each value as position:value. A position handed over empty still shows, as "4:", while
// one that was never set is missing from the list; the edge cases tell the two apart by the list's
// size.
QStringList valuesOf(const ReportRequest& r)
{
    QStringList out;
    for (const auto& [position, value] : r.parameters) out << QString::number(position) + ":" + value;
    return out;
}

int& targetQueries()
{
    static int n = 0;
    return n;
}

class LogPrints : public queriestest::RequirementLogs {
protected:
    void SetUp() override
    {
        RequirementLogs::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // The reports are copied into web/SORPT_VIET, while the registry below names only the web
        // folder above it. The copies can therefore be changed by a test without touching the
        // source reports.
        web = tmp.filePath("web/SORPT_VIET");
        QDir().mkpath(web);
        for (const char* id : {"KNTQ0107_10", "KNTQ0107_9", "KNTQ0107_11", "KNTQ0107_8", "KNTQ0111"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + ".RPT", web + "/" + id + ".RPT")) << id;
        // This must be the same file that the KNT_REGISTRY variable names, or the values written
        // here would not be the ones read.
        platform::RegistryWriter writer(tmp.filePath("registry.ini"));
        writer.setValue("REG_APPLOC", tmp.filePath("app"));
        writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp.filePath("web")).toString());
        ASSERT_TRUE(writer.sync());
        // With ADMIN as superuser the prints of the test's user are entered in the use log; with
        // TESTER they are not, as the use log's test shows by switching between the two.
        platform::Settings::setOverride("system/superuser", "ADMIN");
        targetQueries() = 0;
        for (const char* name : {"KNTQ0210_2", "KNTQ0203"})
            db::Registry::instance().addProcedure(name, [](db::ProcedureContext& ctx) {
                // Counts the run and gives back a result with a column but no rows, so a
                // drill-down can be seen to have queried its target without any movement data.
                ++targetQueries();
                ctx.addQuery("SELECT 1 AS X WHERE 1 = 0");
            });
    }
    void TearDown() override
    {
        queries::registerIssueReturnProcedures(db::Registry::instance());
        queries::registerReceiptReturnProcedures(db::Registry::instance());
        RequirementLogs::TearDown();
    }

    template <class S>
    S* query(const char* id, const std::vector<QStringList>& records)
    {
        // The rows go in before the screen is opened and queried. The caller gets the screen with
        // its grid filled, base date 2031/03/14 and customer 0002.
        rows(records);
        auto* s = open<S>(id);
        EXPECT_NE(s, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a failed opening is
        // noted and null returned; callers must check the pointer before using it.
        if (!s) return nullptr;
        s->NOWDate->setText("2031/03/14");
        s->TxtCust_CODE->setText("0002"); // no question of all the data
        s->Data_Query();
        return s;
    }

    // The conditions every print reads, each with a value of its own (one with a quote).
    static void conditions(RequirementLog& s)
    {
        s.TxtCust_CODE->setText("0002");
        s.CBOYNAME->setListIndex(2);
        s.CBOGUBUN->setListIndex(1);
        // The blanks around the PO and behind the style below are deliberate: the prints are
        // expected to hand over PO-1 and O'NEIL without them.
        s.TXTPO_NO->setText(" PO-1 ");
        s.txtYARN_GROUP1->setText("CTN");
        s.txtTHICK_CODE->setText("30");
        // The second entry of the team list, which the logs' prints hand over as the code 2021.
        s.cboTEAM_NAME->setListIndex(1);
        s.TXTBUY_CODE->setText("B1");
        s.txtDIV_CODE->setText("D1");
        s.TXTMI->setText("M");
        s.TXTETC->setText("E");
        s.TXTCOLOR->setText("RED");
        s.TXTSTYLE_NO->setText("O'NEIL ");
    }

    // The report a double-click or a print opened ("" none), through the viewer.
    QString shownReport(const std::function<void()>& act, bool expectWindow, int* zoom = nullptr)
    {
        // Filled while the viewer is open, because the callback runs inside act(). It stays empty
        // if no viewer came up, which the callers compare as "no report".
        QString id;
        if (expectWindow)
            dialogs.answerWindow([&](QDialog& view) {
                auto* viewer = dynamic_cast<FrmRptView*>(&view);
                // Inside the callback a failed ASSERT leaves only the callback, so the id stays
                // empty and the caller's comparison fails too.
                ASSERT_NE(viewer, nullptr);
                if (zoom) *zoom = viewer->CRViewer1->zoomLevel();
                id = gobjReport ? gobjReport->name() : QString();
            });
        // Dialogs shown earlier in the test stay in the list; remembering its size limits the
        // check below to those that act() brings up.
        const auto before = dialogs.shown().size();
        act();
        if (!expectWindow) {
            // A message box is allowed here; only a dialog of the Window kind counts as a report
            // opened by mistake.
            for (auto i = before; i < dialogs.shown().size(); ++i)
                EXPECT_NE(dialogs.shown()[i].kind, platform::DialogKind::Window) << dialogs.shown()[i].text.toStdString();
        }
        return id;
    }

    // The first grid row whose column `col` reads `label`.
    static int rowOf(fpSpread& g, int col, const QString& label)
    {
        // Grid rows count from 1 and row 0 is the header, so 0 can stand for "not found". The
        // whole trimmed cell is compared: looking for 계 does not stop at 소계.
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(col, r).trimmed() == label) return r;
        return 0;
    }

    // Must be declared before the registry variable below: members are initialised in the order of
    // declaration, and that one already asks this folder for its path.
    QTemporaryDir tmp;
    QString web;
    ScopedEnv registry{"KNT_REGISTRY", tmp.filePath("registry.ini").toUtf8()};
};

// The two reports take the same conditions at different positions. The team 2021 is value 11 on
// the issue side but 10 on the receipt side, and the colour RED appears on the receipt side alone,
// at 13.
TEST_F(LogPrints, TheLogsPrintHandsOverEveryConditionByPosition)
{
    const QString user = "'" + gsUserName + "'";
    const struct {
        bool issue;
        const char* id;
        QStringList values;
    } cases[] = {
        {true, "KNTQ0107_10",
         {"2031/03/14", "0002", "2", "진행", "PO-1", "CTN", "30", "", "1", "1", "2021", "B1", "D1", "M", "E", "7"}},
        {false, "KNTQ0107_9",
         {"2031/03/14", "0002", "2", "진행", "PO-1", "CTN", "30", "1", "1", "2021", "B1", "D1", "RED", "C9", "M", "E"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The cast gives both branches of the conditional one type; two pointers to different
        // screens would have no common type of their own.
        RequirementLog* s = c.issue ? static_cast<RequirementLog*>(query<KNTQ0107_3>("KNTQ0107_3", issueRows()))
                                    : query<KNTQ0107_1>("KNTQ0107_1", receiptRows());
        ASSERT_NE(s, nullptr);
        // the conditions as they stand at the print, also when changed after the query
        conditions(*s);
        // Each side has one box the other lacks: the worksheet serial 7 must arrive at position 16
        // of the issue report, the contact code C9 at position 14 of the receipt report.
        if (c.issue) {
            static_cast<KNTQ0107_3*>(s)->TXTWS_SERL->setText("7");
        } else {
            static_cast<KNTQ0107_1*>(s)->TXTCHARGE_CODE->setText("C9");
        }
        const auto r = s->fnLogPrintRequest();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->reportId, c.id);
        // The style typed as O'NEIL with a blank behind it arrives trimmed and with its quote
        // doubled, since the formula's text is a quoted literal.
        EXPECT_EQ(formulasOf(*r), "USER=" + user + " JOB_GUBUN='4' STYLE='O''NEIL'");
        QStringList expected;
        // The list counts from 0 and the report's positions from 1, so the first value, the base
        // date, is expected as 1:2031/03/14.
        for (int i = 0; i < c.values.size(); ++i) expected << QString::number(i + 1) + ":" + c.values[i];
        EXPECT_EQ(valuesOf(*r), expected);
        EXPECT_EQ(app::fnReportRequestUndeclared(s->Name(), *r).toStdString(), "");
        s->Data_Exit();
    }
}

TEST_F(LogPrints, TheLogsPrintEdgeCases)
{
    // before any query and after one without rows: nothing at all
    auto* s = open<KNTQ0107_3>("KNTQ0107_3");
    ASSERT_NE(s, nullptr);
    // Checked twice for each state: no request is built, and the print itself opens no window.
    EXPECT_FALSE(s->fnLogPrintRequest().has_value());
    EXPECT_EQ(shownReport([&] { s->Data_Print(); }, false), "");
    rows({});
    s->NOWDate->setText("2031/03/14");
    s->TxtCust_CODE->setText("0002");
    answerBox(dialogs, 1); // no rows
    s->Data_Query();
    // Reading the boxes also takes them off the list, so the message about the empty result does
    // not count in a later check.
    boxes();
    EXPECT_FALSE(s->fnLogPrintRequest().has_value());
    EXPECT_EQ(shownReport([&] { s->Data_Print(); }, false), "");
    // A print refused for want of rows must not leave an entry in the use log either.
    EXPECT_EQ(count("MK_PRT_USE"), 0);

    rows(issueRows());
    s->Data_Query();
    // an empty style box, an empty worksheet serial
    auto r = s->fnLogPrintRequest();
    ASSERT_TRUE(r);
    EXPECT_TRUE(formulasOf(*r).endsWith("STYLE=''"));
    // Entry 15 of the list, counted from 0, is position 16: an empty worksheet serial is handed
    // over as 0, not as an empty text.
    EXPECT_EQ(valuesOf(*r).value(15), "16:0");
    // a serial that is no number: told, and its position left unset
    s->TXTWS_SERL->setText("7A");
    boxes();
    r = s->fnLogPrintRequest();
    ASSERT_TRUE(r);
    // The request is still built, but with 15 values in place of 16, which is how the unset
    // position shows.
    EXPECT_EQ(valuesOf(*r).size(), 15);
    const QStringList told = boxes();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("7A")) << told[0].toStdString();
}

// A worksheet serial that is no number, told whole in each work language: the log's print with the
// serial typed, the notice of a row whose serial cell holds one.
TEST_F(LogPrints, ASerialThatIsNoNumberIsToldInTheWorkLanguage)
{
    auto* s = query<KNTQ0107_3>("KNTQ0107_3", issueRows());
    ASSERT_NE(s, nullptr);
    // The notice is built from the active row, so the cursor must stand on row 1, whose serial
    // cell is overwritten in the second case.
    s->SSNav.SS->SetActiveCell(6, 1);
    const struct {
        const char* what;
        std::function<void()> print;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"the log's print", [&] {
             s->TXTWS_SERL->setText("7A");
             // The message does not stop the log's print: a request still comes back.
             EXPECT_TRUE(s->fnLogPrintRequest().has_value());
         },
         "원단명의 번호가 정수가 아닙니다: 7A", "Số của tên vải không phải là số nguyên: 7A"},
        {"a row's notice", [&] {
             // SetText takes the column first, then the row: column 24 of row 1.
             s->SSNav.SS->SetText(24, 1, "8B"); // the issue side's worksheet serial
             s->fnNoticeRequest();
         },
         "원단명의 번호가 정수가 아닙니다: 8B", "Số của tên vải không phải là số nguyên: 8B"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            // Empties the list first, so that exactly one message per print and language can be
            // demanded.
            boxes();
            c.print();
            const QStringList told = boxes();
            ASSERT_EQ(told.size(), 1);
            // A box reads title|text. The section from field 1 to the end is the whole text, so
            // the title is left out of the comparison.
            EXPECT_EQ(told[0].section('|', 1), QString::fromUtf8(expected));
        });
}

TEST_F(LogPrints, TheRowPrintsHandOverTheCurrentRow)
{
    const QString user = gsUserName;
    // The worksheet print gets customer, PO and base date, then four empty values. The notices
    // begin with the PO instead: the issue side adds worksheet serial, combination and yarn line
    // (7, 1, 1), the receipt side the yarn code Y1.
    const struct {
        bool issue;
        const char* notice;
        QStringList worksheet, values;
    } cases[] = {
        {true, "KNTQ0107_11", {"1:0002", "2:PO-ST-A", "3:2031/03/14", "4:", "5:", "6:", "7:"},
         {"1:PO-ST-A", "2:0002", "3:7", "4:1", "5:1"}},
        {false, "KNTQ0107_8", {"1:0002", "2:PO-ST-R", "3:2031/03/14", "4:", "5:", "6:", "7:"}, {"1:PO-ST-R", "2:0002", "3:Y1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        RequirementLog* s = c.issue ? static_cast<RequirementLog*>(query<KNTQ0107_3>("KNTQ0107_3", issueRows()))
                                    : query<KNTQ0107_1>("KNTQ0107_1", receiptRows());
        ASSERT_NE(s, nullptr);
        conditions(*s); // the row prints read no condition but the base date
        s->SSNav.SS->SetActiveCell(6, 1);
        const ReportRequest w = s->fnWorksheetRequest();
        EXPECT_EQ(w.reportId, "KNTQ0111");
        // The conditions hold the style O'NEIL and PO-1, the row ST-A or ST-R with its own PO. The
        // row's values here show that the boxes were not read.
        EXPECT_EQ(formulasOf(w), "GUSER_NAME='" + user + "' STYLE='" + (c.issue ? "ST-A" : "ST-R") + "'");
        EXPECT_EQ(valuesOf(w), c.worksheet);
        const ReportRequest n = s->fnNoticeRequest();
        EXPECT_EQ(n.reportId, c.notice);
        // The base date 2031/03/14 is written out in Korean with its weekday, and the user's name
        // follows a label; both are finished texts when the report gets them.
        EXPECT_EQ(formulasOf(n), "TODAY='기준일자 : 2031년 03월 14일 금요일' USER_NAME='보 고 자 : " + user + "' STYLE='"
                                     + (c.issue ? "ST-A" : "ST-R") + "'");
        EXPECT_EQ(valuesOf(n), c.values);
        for (const ReportRequest* r : {&w, &n}) EXPECT_EQ(app::fnReportRequestUndeclared(s->Name(), *r).toStdString(), "");
        s->Data_Exit();
    }
}

TEST_F(LogPrints, ZoomsAndTheUseLog)
{
    auto* s = query<KNTQ0107_3>("KNTQ0107_3", issueRows());
    ASSERT_NE(s, nullptr);
    s->SSNav.SS->SetActiveCell(1, 1);
    // Each way to print has a report and an opening zoom of its own: the toolbar's log at 150, the
    // worksheet at 200, the notice at 100.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* id;
        int zoom;
    } prints[] = {
        {"toolbar", [&] { press(BTN_PRINT); }, "KNTQ0107_10", 150},
        {"worksheet", [&] { s->SS_DblClick(2, 1); }, "KNTQ0111", 200},
        {"notice", [&] { s->SS_DblClick(16, 1); }, "KNTQ0107_11", 100},
    };
    // the log's report reads the real procedure (over no rows)
    queries::registerRequirementLogProcedures(db::Registry::instance());
    for (const char* superuser : {"ADMIN", "TESTER"}) {
        platform::Settings::setOverride("system/superuser", superuser);
        // The expected number of entries: none while the superuser is TESTER, one while it is
        // ADMIN.
        const int logged = QString(superuser) == "TESTER" ? 0 : 1;
        for (const auto& p : prints) {
            SCOPED_TRACE(std::string(p.what) + ", superuser " + superuser);
            // Emptied before each print, so the counts below belong to this print alone.
            ASSERT_TRUE(exec("DELETE FROM MK_PRT_USE"));
            // A value no print expects, so a viewer that never opened cannot pass the zoom check.
            int zoom = -1;
            EXPECT_EQ(shownReport(p.act, true, &zoom), p.id);
            EXPECT_EQ(zoom, p.zoom);
            EXPECT_EQ(count("MK_PRT_USE"), logged);
            // Together with the total above this shows that the one entry carries the id of the
            // report just printed.
            EXPECT_EQ(count("MK_PRT_USE", QString("PGM_ID = '%1'").arg(p.id)), logged);
        }
    }
}

TEST_F(LogPrints, PrintFollowsThePrintRight)
{
    // The two cases differ in the last digit alone, and that digit decides whether the print
    // button is on.
    const struct {
        const char* rights;
        bool print;
    } cases[] = {{"1011", true}, {"1010", false}};
    for (const char* id : {"KNTQ0107_3", "KNTQ0107_1"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(id) + " " + c.rights);
            // The same screen is opened twice with different rights, so its earlier row is removed
            // before the next opening.
            ASSERT_TRUE(exec(QString("DELETE FROM TCFPMS WHERE PRG_CODE = '%1'").arg(id)));
            Screen* s = open<RequirementLog>(id, c.rights);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(buttonsOn().contains(BTN_PRINT), c.print);
            s->Data_Exit();
        }
}

TEST_F(LogPrints, AFormulaNamedInSmallLettersIsMatched)
{
    QFile f(web + "/KNTQ0107_10.RPT");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    // Both the declaration of the formula and its uses are renamed, so the report stays consistent
    // in itself while the program still hands over USER. QString::replace changes nothing when the
    // wording is not found, so these texts must follow the report file.
    text.replace("formula USER ", "formula user ").replace("{@USER}", "{@user}");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    auto* s = query<KNTQ0107_3>("KNTQ0107_3", issueRows());
    ASSERT_NE(s, nullptr);
    queries::registerRequirementLogProcedures(db::Registry::instance());
    EXPECT_EQ(shownReport([&] { press(BTN_PRINT); }, true), "KNTQ0107_10");
    ASSERT_TRUE(gobjReport);
    // The formula must yield the user's name handed over by the print, which shows that USER
    // reached the formula spelled user.
    EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("user", report::PrintContext())), gsUserName);
}

TEST_F(LogPrints, ADoubleClickActsByColumnAndRowKind)
{
    std::vector<QStringList> issue = issueRows();
    // a data row without its customer code
    issue.push_back(issueRow("", "ADIDAS", "ST-C", "PIQUE", "1", "5", "1", "4", "L9", "1", "0", "1", "3", ""));
    auto* s = query<KNTQ0107_3>("KNTQ0107_3", issue);
    ASSERT_NE(s, nullptr);
    // The drill-down opens a screen of its own, for which the user needs rights as well.
    shell_->grant("KNTQ0210_2", "1111");
    fpSpread& g = *s->SSNav.SS;
    // Each kind of subtotal has its label in a column of its own, so the rows are found by label
    // and not by fixed numbers.
    const int yarn = rowOf(g, 11, "계"), combo = rowOf(g, 8, "소계"), style = rowOf(g, 4, "STYLE계"), buyer = rowOf(g, 3, "바이어계");
    const int noCustomer = rowOf(g, 4, "ST-C");
    // A label not found gives row 0, which is the header; the cases would then test the wrong row.
    ASSERT_TRUE(yarn && combo && style && buyer);
    ASSERT_TRUE(noCustomer);
    // On a data row the cases touch both ends of each range: columns 1 and 4 print the worksheet,
    // 5 and 19 the notice, 14 drills down although it lies between them, 20 and 23 do nothing.
    // Subtotal rows open no notice from their figures on this side, and without a customer code
    // neither the worksheet nor the lot responds.
    const struct {
        const char* what;
        int col, row;
        const char* action; // a report id, "drill", or "" nothing
    } cases[] = {
        {"data row, customer", 1, 1, "KNTQ0111"},   {"data row, style", 4, 1, "KNTQ0111"},
        {"data row, first figure", 5, 1, "KNTQ0107_11"}, {"data row, last figure", 19, 1, "KNTQ0107_11"},
        {"data row, lot", 14, 1, "drill"},          {"data row, memo", 20, 1, ""},
        {"data row, hidden", 23, 1, ""},            {"header row", 1, 0, ""},
        {"header row, lot", 14, 0, ""},             {"no customer code", 1, noCustomer, ""},
        {"no customer code, lot", 14, noCustomer, ""}, {"바이어계", 1, buyer, ""},
        {"바이어계, lot", 14, buyer, ""},              {"계, worksheet", 0, yarn, "KNTQ0111"},
        {"계, figures: no PO", 16, yarn, ""},        {"계, lot", 14, yarn, "drill"},
        {"소계, figures", 9, combo, ""},             {"STYLE계, worksheet", 3, style, "KNTQ0111"},
        {"STYLE계, figures", 13, style, ""},         {"STYLE계, lot", 14, style, "drill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A target left open by the case before would look like a drill-down of this one.
        if (Screen* t = fnScreenInstance("KNTQ0210_2")) t->Data_Exit();
        const int before = targetQueries();
        const bool print = QString(c.action) != "drill" && QString(c.action) != "";
        // Cleared so that the id read in the viewer cannot come from an earlier print.
        gobjReport.reset();
        EXPECT_EQ(shownReport([&] { s->SS_DblClick(c.col, c.row); }, print), print ? c.action : "");
        const bool drilled = fnScreenInstance("KNTQ0210_2") != nullptr;
        EXPECT_EQ(drilled, QString(c.action) == "drill");
        // A drill-down queries its target exactly once; a print or an ignored double-click leaves
        // the count alone.
        EXPECT_EQ(targetQueries() - before, drilled ? 1 : 0);
        if (drilled) {
            // The lot handed over is the text of column 14 in the clicked row, on subtotal rows
            // too.
            EXPECT_EQ(static_cast<KNTQ0210_2*>(fnScreenInstance("KNTQ0210_2"))->TXTLOT_NO->Text(), g.GetText(14, c.row).trimmed());
            s->SetFocus();
        }
        // Where the double-click acts, it also makes its row the active one, which the row prints
        // depend on. Header and ignored double-clicks are not checked for this.
        if (c.row > 0 && c.action[0]) {
            EXPECT_EQ(g.ActiveRow(), c.row);
        }
    }
}

TEST_F(LogPrints, TheReceiptSideActsOnEveryFigureOfASubtotalRow)
{
    auto* s = query<KNTQ0107_1>("KNTQ0107_1", receiptRows());
    ASSERT_NE(s, nullptr);
    shell_->grant("KNTQ0203", "1111");
    fpSpread& g = *s->SSNav.SS;
    // The labels stand in other columns than on the issue side: 계 in 9 and 소계 in 4.
    const int yarn = rowOf(g, 9, "계"), sub = rowOf(g, 4, "소계");
    ASSERT_TRUE(yarn && sub);
    // Here the lot is column 12 and the figures run up to 17, with 18 doing nothing. Unlike on the
    // issue side, the figures of 계 and 소계 rows do open the notice.
    const struct {
        int col, row;
        const char* action;
    } cases[] = {{0, 1, "KNTQ0111"}, {5, 1, "KNTQ0107_8"}, {17, 1, "KNTQ0107_8"}, {12, 1, "drill"}, {18, 1, ""},
                 {9, yarn, "KNTQ0107_8"}, {12, yarn, "drill"}, {16, sub, "KNTQ0107_8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "/" + std::to_string(c.row));
        if (Screen* t = fnScreenInstance("KNTQ0203")) t->Data_Exit();
        const bool print = QString(c.action) != "drill" && QString(c.action) != "";
        EXPECT_EQ(shownReport([&] { s->SS_DblClick(c.col, c.row); }, print), print ? c.action : "");
        EXPECT_EQ(fnScreenInstance("KNTQ0203") != nullptr, QString(c.action) == "drill");
        if (fnScreenInstance("KNTQ0203")) {
            s->SetFocus();
        }
    }
}

TEST_F(LogPrints, TheIssueSideDrillDownHandsOverItsConditions)
{
    auto* s = query<KNTQ0107_3>("KNTQ0107_3", issueRows());
    ASSERT_NE(s, nullptr);
    shell_->grant("KNTQ0210_2", "1111");
    s->CBOYNAME->setListIndex(2);
    s->txtYARN_GROUP->setText("CTN");
    s->txtTHICK_NAME->setText("30/1");
    s->TXTMI->setText("MEL");
    s->TXTCOLOR->setText("RED");
    s->txtCust_NAME->setText("N-0002");
    s->TxtCust_CODE->setText("0002");
    s->TXTSTYLE_NO->setText("ST-A");
    s->TXTPO_NO->setText("PO-ST-A");
    s->TXTBUY_NAME->setText("NIKE");
    s->TXTBUY_CODE->setText("B1");
    s->txtDIV_NAME->setText("MEN");
    s->txtDIV_CODE->setText("D1");
    // The issue side's target does not receive the other name; its box is expected empty at the
    // end of the list below.
    s->TXTETC->setText("NOT HANDED");
    // The first round opens the target from row 1 with lot L1; the second meets it already open
    // and uses row 2, so L2 must replace what stands in it.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "opened by the drill-down" : "already open");
        const int row = round == 1 ? 1 : 2;
        s->SS_DblClick(14, row);
        auto* t = static_cast<KNTQ0210_2*>(fnScreenInstance("KNTQ0210_2"));
        ASSERT_NE(t, nullptr);
        // One query per round: an open target is queried again, not merely brought to the front.
        EXPECT_EQ(targetQueries(), round);
        EXPECT_EQ(t->Tag, "");
        // The order here must match the expected list below, since the boxes are compared by
        // place.
        const QStringList boxes = {t->CBOYNAME->Text(), t->CBOYCODE->Text(), t->txtYARN_GROUP->Text(), t->txtYARN_GROUP1->Text(),
                                   t->txtthick->Text(), t->txtTHICK1->Text(), t->TXTMI->Text(), t->TXTLOT_NO->Text(),
                                   t->TXTLOT_NO1->Text(), t->TXTCOLOR->Text(), t->txtCOLOR1->Text(), t->TXTPO_NO->Text(),
                                   t->TXTSTYLE_NO->Text(), t->TxtCom_Code->Text(), t->txtCOM_NAME->Text(), t->TXTBUY_CODE->Text(),
                                   t->TXTBUY_NAME->Text(), t->TXTDIV_CODE->Text(), t->TXTDIV_NAME->Text(), t->cFromDate->Text(),
                                   t->cToDate->Text(), t->TXTETC->Text()};
        const QString lot = round == 1 ? "L1" : "L2";
        // Group, thickness, lot and colour each fill two boxes of the target. The period ends on
        // the base date and starts three months before it: 2031/03/14 gives 2030/12/14.
        EXPECT_EQ(boxes, QStringList({"선염", "2", "CTN", "CTN", "30/1", "30/1", "MEL", lot, lot, "RED", "RED", "PO-ST-A", "ST-A", "0002",
                                      "N-0002", "B1", "NIKE", "D1", "MEN", "2030/12/14", "2031/03/14", ""}));
        // a target already open is overwritten
        t->TXTLOT_NO->setText("OLD");
        // Returns to the log, so the second round starts from there with the target still open
        // behind it.
        s->SetFocus();
    }
}

TEST_F(LogPrints, TheReceiptSideDrillDownHandsOverItsConditions)
{
    auto* s = query<KNTQ0107_1>("KNTQ0107_1", receiptRows());
    ASSERT_NE(s, nullptr);
    shell_->grant("KNTQ0203", "1111");
    s->CBOYNAME->setListIndex(1);
    s->txtYARN_GROUP->setText("CTN");
    s->txtTHICK_NAME->setText("30/1");
    s->TXTMI->setText("MEL");
    s->TXTCOLOR->setText("RED");
    // Unlike the issue side, this side does hand over the other name, and below it the contact's
    // name and code as well.
    s->TXTETC->setText("ETC");
    s->txtCust_NAME->setText("N-0002");
    s->TxtCust_CODE->setText("0002");
    s->TXTSTYLE_NO->setText("ST-R");
    s->TXTPO_NO->setText("PO-ST-R");
    s->TXTBUY_NAME->setText("NIKE");
    s->TXTBUY_CODE->setText("B1");
    s->txtDIV_NAME->setText("MEN");
    s->txtDIV_CODE->setText("D1");
    s->TXTCHARGE_MAN->setText("KIM");
    s->TXTCHARGE_CODE->setText("E01");
    // Column 12 is the lot on this side; row 2 is expected to carry L2.
    s->SS_DblClick(12, 2);
    auto* t = static_cast<KNTQ0203*>(fnScreenInstance("KNTQ0203"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(targetQueries(), 1);
    EXPECT_EQ(t->Tag, "");
    // The grade is compared through its list index: 1 is written as "1" and any other index as
    // "?", which makes the comparison fail.
    const QStringList boxes = {t->CBOYCODE->ListIndex() == 1 ? "1" : "?", t->TXTCM->Text(), t->TXTNUM->Text(), t->TXTCOLOR->Text(),
                               t->TXTMI->Text(), t->TXTETC->Text(), t->TXTLOT_NO->Text(), t->TXTPO_NO->Text(), t->TXTSTYLE_NO->Text(),
                               t->TxtCust_CODE->Text(), t->txtCust_NAME->Text(), t->TXTBUY_CODE->Text(), t->TXTBUY_NAME->Text(),
                               t->txtDIV_CODE->Text(), t->txtDIV_NAME->Text(), t->cFromDate->Text(), t->cToDate->Text(),
                               t->TXTCHARGE_CODE->Text(), t->TXTCHARGE_MAN->Text()};
    EXPECT_EQ(boxes, QStringList({"1", "CTN", "30/1", "RED", "MEL", "ETC", "L2", "PO-ST-R", "ST-R", "0002", "N-0002", "B1", "NIKE", "D1",
                                  "MEN", "2030/12/14", "2031/03/14", "E01", "KIM"}));
}

} // namespace
