// The daily style requirement log's prints over the fixture's orders: the log as printed
// (KNTR0107_1: the positions as the screen and the report panels send them, the order quantity
// and balance once per ship line, per customer or per sales team first), the ship line's notice
// (its head, its signed shipments and its lots' knitting), what each print hands its report, the
// double-click by column and row kind, the drill-down into the production log, and the golden
// pages of both reports.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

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
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "queries/fabric/KNTQ0107.h"
#include "queries/fabric/style_requirement_procedures.h"
#include "queries/production/KNTQ0107_2.h"
#include "queries/production/production_log.h"
#include "style_requirement_fixture.h"

namespace style_log_prints_test {

// Checks the log screen's prints at three depths: the rows the print procedures return, the values
// and formulas the screen puts in a ReportRequest, and the pages rendered from the report files.
// StyleLogPrints adds names, yarn and knitting rows to the orders, registers the procedures and
// points the registry at a temporary folder of copied reports. Screen tests go through queried(),
// since the log's print request is empty until a query has run, and then pick a grid row by its
// label. The procedure registry, gobjReport and the query counter outlive a single step, so setup,
// teardown and the test loops reset them.
const QString kDay = "2031/03/10";

// Joins the formulas as name=text in the request's own order, for example JOB_GUBUN='4'
// STYLE='O''NE'. The report's quotes stay in the text, so a lost or doubled quote, a missing
// formula or a changed order fails the comparison.
QString formulasOf(const ReportRequest& r)
{
    QStringList out;
    for (const auto& [name, text] : r.formulas) out << name + "=" + text;
    return out.join(" ");
}

// Drops the position numbers and keeps the values in the order the request holds them. An empty
// value stays as an empty entry, so the expected lists must spell out the blanks too.
QStringList valuesOf(const ReportRequest& r)
{
    QStringList out;
    for (const auto& [position, value] : r.parameters) out << value;
    return out;
}

// A function-local static, so the count lives on from one test to the next. SetUp zeroes it, and
// the drill-down test compares differences instead of totals.
int& productionQueries()
{
    static int n = 0;
    return n;
}

// Quotes each value, numbers included, and doubles inner quotes: O'NEIL becomes 'O''NEIL' and an
// empty value becomes ''. The procedures therefore get their numeric keys as text, which lets a
// test send x where a number belongs.
QString quotedCall(const QString& name, const QStringList& values)
{
    QStringList v;
    for (const QString& x : values) v << "'" + QString(x).replace("'", "''") + "'";
    return "EXEC " + name + " " + v.join(", ");
}

class StyleLogPrints : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        // The base goes first: the rows added below refer to its P1 and its customer 0002.
        StyleRequirementData::SetUp();
        queries::registerStyleRequirementProcedures(db::Registry::instance());
        // The team names sort against their codes: 가팀 is 2022 but comes before 영업1팀, which is
        // 2021. The per-team case can thus tell an order by name from an order by code.
        ASSERT_TRUE(execEach({
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '가팀', '3')",
            "INSERT INTO TCF03 (SAUP_NO, SAUP_NAME) VALUES ('1', '해솔섬유')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('G1', '싱글')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'CTN 30/1')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('P1', '0002', 1, 1, '10001', 100)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P1', '0002', 1, '10001', 3.5)",
            // F1 knitted by the mill for combination 1, and by KNITCO (another ship line's)
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03/04', '0002', 'P1', 1, 1, '0001', 'PP1', 'F1', 3, 46), ('2031/03/09', '0002', 'P1', 1, 1, '0001', 'PP2', 'F2', 2, 31), "
            "('2031/03/09', '0002', 'P1', 1, 1, '0301', 'PP3', 'F1', 1, 21)",
        }));
        ASSERT_TRUE(tmp.isValid());
        const QString web = tmp.filePath("web/SORPT_VIET");
        QDir().mkpath(web);
        for (const char* id : {"KNTR0107_1", "KNTQ0107_10", "KNTQ0107_1", "KNTQ0111"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + ".RPT", web + "/" + id + ".RPT")) << id;
        // This must be the path that the registry member puts in KNT_REGISTRY. The sync is
        // asserted because the settings have to be on disk before a screen reads them.
        platform::RegistryWriter writer(tmp.filePath("registry.ini"));
        writer.setValue("REG_APPLOC", tmp.filePath("app"));
        // A file URL to the parent of SORPT_VIET, so the reports copied above are found on disk
        // with no web server running.
        writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp.filePath("web")).toString());
        ASSERT_TRUE(writer.sync());
        platform::Settings::setOverride("system/superuser", "ADMIN");
        productionQueries() = 0;
        // Replaces both production log queries with a stub that counts the call and returns no
        // rows. The drill-down can then be checked for querying once, without production data, and
        // its target screen reports that it found nothing.
        for (const char* name : {"KNTQ0107_6", "KNTQ0107_6_AMT"})
            db::Registry::instance().addProcedure(name, [](db::ProcedureContext& ctx) {
                ++productionQueries();
                ctx.addQuery("SELECT 1 AS X WHERE 1 = 0");
            });
    }
    // The stubs sit in the shared registry instance and would outlive the test, so the real
    // production log procedures are registered again before the base tears down.
    void TearDown() override
    {
        queries::registerProductionLogProcedures(db::Registry::instance());
        StyleRequirementData::TearDown();
    }

    // Opens the screen unless the caller already has one, then queries customer 0002 on the
    // fixture's day, which brings P1 and P2 but not P3. It returns a value, so it cannot use
    // ASSERT; on failure to open it returns null and callers that go on to use the result must
    // check it.
    KNTQ0107* queried(KNTQ0107* opened = nullptr)
    {
        auto* s = opened ? opened : open<KNTQ0107>("KNTQ0107");
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->NOWDate->setText(kDay);
        s->TxtCust_CODE->setText("0002");
        s->Data_Query();
        EXPECT_EQ(s->mode, "조회");
        return s;
    }

    // The report a double-click or a print showed ("" none), through the viewer.
    QString shownReport(const std::function<void()>& act, bool expectWindow, int* zoom = nullptr)
    {
        QString id;
        // The answer is set up before act() runs, because it is carried out while the viewer is on
        // screen. The zoom and the report's name are read at that moment.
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
            // Looks just at the dialogs act() added, from the count taken before it. A FrmMsgScr
            // window is let through and other windows fail, so a report opened by mistake is
            // caught.
            for (auto i = before; i < dialogs.shown().size(); ++i)
                EXPECT_FALSE(dialogs.shown()[i].kind == platform::DialogKind::Window && dialogs.shown()[i].text != "FrmMsgScr")
                    << dialogs.shown()[i].text.toStdString();
        }
        return id;
    }

    // Returns the first row from the top whose trimmed text equals the label. Grid rows count from
    // 1 and row 0 is the heading, so 0 can mean not found.
    static int rowOf(fpSpread& g, int col, const QString& label)
    {
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(col, r).trimmed() == label) return r;
        return 0;
    }

    // Must stay declared before registry: members are built in declaration order, and registry's
    // initializer asks tmp for its path.
    QTemporaryDir tmp;
    ScopedEnv registry{"KNT_REGISTRY", tmp.filePath("registry.ini").toUtf8()};
};

// The sixteen positions: day first, the rest from the customer on; "1" per customer unless given.
QStringList logValues(QStringList rest = {})
{
    // Entry i of rest lands at position i + 1, so {"", "", "", "", "18"} puts 18 at position 5,
    // the needle count. The list is padded to sixteen before positions 5 and 6 are read, and
    // blanks there become 0 and 1; a test that wants the sales team grouping must pass "0"
    // explicitly.
    QStringList v = QStringList{kDay} + rest;
    while (v.size() < 16) v << QString();
    if (v[6].isEmpty()) v[6] = "1";
    if (v[5].isEmpty()) v[5] = "0";
    return v;
}

// PO/round/combination/knitter/ship-to/lot | order | balance | outer group, of each row.
QStringList printedRows(const QStringList& values)
{
    // Cuts the 24 columns down to those the tests compare and keeps the procedure's row order, so
    // the comparisons check the sorting as well. The last part joins the outer group's two fields,
    // as in 0002:AAA.
    QStringList out;
    for (const QString& row : queriestest::procedureRows(quotedCall("KNTR0107_1", values), 24, {9, 13})) {
        const QStringList f = row.split('|');
        out << QStringList{f[19] + "/" + f[5] + "/" + f[7] + "/" + f[16] + "/" + f[17] + "/" + f[10], f[9], f[13], f[22] + ":" + f[23]}.join('|');
    }
    return out;
}

TEST_F(StyleLogPrints, TheLogAsPrintedCountsEachShipLineOnce)
{
    const QString a = "P2/1/1/0001/0010/H1|80|30|0002:AAA";
    // F1 and F2 belong to one ship line of 100 + 20 = 120 kg, with 45 - 5 + 30 = 70 shipped by the
    // day and 50 left. The first lot carries 120 and 50 and the second carries zeros, so a report
    // total gives 120 and not 240. F3 ships on 03/12 and has no row.
    const QString b1 = "P1/1/1/0001/0009/F1|120|50|0002:AAA", b2 = "P1/1/1/0001/0009/F2|0|0|0002:AAA";
    const QString b3 = "P1/1/1/0001/0010/|30|30|0002:AAA", b4 = "P1/1/1/0301/0009/F1|50|30|0002:AAA";
    const QString b5 = "P1/1/2/0001//|40|40|0002:AAA", c = "P3/1/1/0001/0009/K1|70|60|0005:O'NEIL";
    // Keeps the first three parts of a row and puts the team's name in both group fields, since in
    // this grouping the name takes the code's place too.
    const auto team = [](const QString& row, const QString& name) { return row.section('|', 0, 2) + "|" + name + ":" + name; };
    // Progress is accepted both as the word and as the list index: 미진행 and 2 give the same rows.
    // P3 is marked as made, but on 03/20, so on 03/10 it still counts with those not made.
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"every customer", logValues(), {a, b1, b2, b3, b4, b5, c}},
        {"one customer", logValues({"0002"}), {a, b1, b2, b3, b4, b5}},
        {"progress as the panels send it", logValues({"", "", "미진행"}), {a, c}},
        {"progress as the list index", logValues({"", "", "2"}), {a, c}},
        {"progress 진행", logValues({"", "", "진행"}), {b1, b2, b3, b4, b5}},
        {"needles", logValues({"", "", "", "", "18"}), {a}},
        {"buyer", logValues({"", "", "", "", "", "1", "", "", "B1"}), {b1, b2, b3, b4, b5}},
        {"ship-to", logValues({"", "", "", "", "", "1", "", "", "", "", "", "", "", "", "0010"}), {a, b3}},
        {"per sales team first", logValues({"", "", "", "", "0", "0"}),
         {team(c, "가팀"), team(a, "영업1팀"), team(b1, "영업1팀"), team(b2, "영업1팀"), team(b3, "영업1팀"), team(b4, "영업1팀"), team(b5, "영업1팀")}},
    };
    for (const auto& t : cases) EXPECT_EQ(printedRows(t.values), t.rows) << t.what;
}

TEST_F(StyleLogPrints, TheNoticeReadsOneShipLine)
{
    const auto head = [](const QStringList& v) {
        return queriestest::procedureRows(quotedCall("KNTQ0107_1_HEAD", v), 36, {7, 35});
    };
    // Knitter 0001 must also match rows stored with an empty or NULL knitter: the 120 kg of this
    // line are an allocation of 100 with '' and one of 20 with NULL.
    const QStringList line = {"P1", "0002", "1", "1", "1", "0001", "0009"};
    const QStringList h = head(line);
    ASSERT_EQ(h.size(), 1);
    const QStringList f = h[0].split('|');
    // order 120, shipped 45 - 5 (the return) + 30 + 10 (after the day too)
    EXPECT_EQ(QStringList({f[7], f[8], f[11], f[13], f[14], f[32], f[33], f[34], f[35]}),
              QStringList({"120", "AAA", "ST-1", "WS-A", "싱글", "NOTE 1", "", "SHIPA", "80"}));
    // The return is stored as 1 roll and 5 kg and comes out as -1 and -5. KNITCO's 20 kg stand on
    // the same paper 000002 but stay out, and the 03/12 shipment is listed because the notice
    // takes no day.
    EXPECT_EQ(queriestest::procedureRows(quotedCall("KNTQ0107_1_SHIP", line), 7, {5, 6}),
              QStringList({"2031/03/05|2031/03|A1|000001|F1|3|45", "2031/03/08|2031/03|R1|000001|F1|-1|-5",
                           "2031/03/10|2031/03|A1|000002|F2|2|30", "2031/03/12|2031/03|A1|000003|F3|1|10"}));
    // Taking in KNITCO's F1 would give 4 rolls and 67 kg in place of 3 and 46.
    EXPECT_EQ(queriestest::procedureRows(quotedCall("KNTQ0107_1_PROD", line), 3, {1, 2}), QStringList({"F1|3|46", "F2|2|31"}))
        << "KNITCO's F1 is another ship line's";
    EXPECT_EQ(head({"P1", "0002", "1", "1", "1", "0001", "0099"}), QStringList()) << "no allocation, no line";
    // The x stands where a whole number belongs. The statement has to fail, not come back as an
    // empty result that reads like a line without shipments.
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_FALSE(s.OpenResult(quotedCall("KNTQ0107_1_SHIP", {"P1", "0002", "1", "x", "1", "0001", "0009"})));
}

TEST_F(StyleLogPrints, WhatEachPrintHandsItsReport)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    const int row = rowOf(g, 11, "F2");
    ASSERT_GT(row, 0);
    // The round and work order requests take their ship line from the active row, so it is set
    // before they are built. The log's request is filled from the condition boxes.
    g.SetActiveCell(12, row);
    const QString user = "'" + gsUserName + "'";
    // The cases run in order on one screen and their conditions add up. The second sets four boxes
    // and still expects P9 and the codes typed by the first, so reordering the cases breaks it.
    const struct {
        const char* what;
        std::function<void()> conditions;
        QString logFormulas;
        QStringList logValues;
        QString roundFormulas;
    } cases[] = {
        {"the boxes as they stand",
         [&] {
             s->NOWDate->setText("2024/05/17");
             // The blanks and the quote test the cleaning: the formula must carry O'NE trimmed and
             // with its quote doubled, or the report's text would end early.
             s->TXTSTYLE_NO->setText(" O'NE ");
             s->CBOGUBUN->setListIndex(1);
             s->txtCHIM_CNT->setText("24");
             s->TXTPO_NO->setText(" P9 ");
             // Each box gets the first six letters of its own name, so a value sent at the wrong
             // position is visible. TXTTFS has to arrive before TXTTF_, the reverse of the order
             // here.
             for (auto* b : {s->TXTBUY_CODE, s->TXTDIV_CODE, s->TXTYARN_GUBUN, s->TXTTF_CODE, s->TXTCHARGE_CODE, s->TxtOut_Com, s->TXTTFS_CODE})
                 b->setText(b->objectName().left(6));
         },
         "JOB_GUBUN='4' STYLE='O''NE'",
         {"2024/05/17", "0002", "", "1", "P9", "24", "1", "1", "", "TXTBUY", "TXTDIV", "TXTYAR", "TXTTFS", "TXTTF_", "TXTCHA", "TxtOut"},
         "TODAY='기준일자 : 2024년 05월 17일 금요일' USER_NAME='보 고 자 : " + gsUserName + "' STYLE='O''NE'"},
        {"empty style, no progress, blank needles",
         [&] {
             s->TXTSTYLE_NO->setText("");
             s->CBOGUBUN->setListIndex(-1);
             s->txtCHIM_CNT->setText("");
             // An impossible date is neither corrected nor refused: it goes out as typed, and the
             // heading is built from its parts with the weekday left blank.
             s->NOWDate->setText("2031/13/40");
         },
         "JOB_GUBUN='4' STYLE=''",
         {"2031/13/40", "0002", "", "-1", "P9", "0", "1", "1", "", "TXTBUY", "TXTDIV", "TXTYAR", "TXTTFS", "TXTTF_", "TXTCHA", "TxtOut"},
         "TODAY='기준일자 : 2031년 13월 40일 요일' USER_NAME='보 고 자 : " + gsUserName + "' STYLE=''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.conditions();
        const auto log = s->fnLogPrintRequest();
        ASSERT_TRUE(log.has_value());
        EXPECT_EQ(log->reportId, "KNTR0107_1");
        EXPECT_EQ(formulasOf(*log), c.logFormulas);
        EXPECT_EQ(valuesOf(*log), c.logValues);
        const ReportRequest round = s->fnRoundReportRequest();
        EXPECT_EQ(round.reportId, "KNTQ0107_1");
        EXPECT_EQ(formulasOf(round), c.roundFormulas) << "the condition's style, not the row's";
        EXPECT_EQ(valuesOf(round), QStringList({"P1", "0002", "1", "1", "1", "0001", "0009", "TXTYAR", "TXTTFS", "TXTTF_", ""}));
        const ReportRequest work = s->fnWorkOrderRequest();
        // The style is the active row's ST-1 even while the style box holds O'NE or nothing,
        // whereas the round report above takes the box. The day in the next check does come from
        // its box.
        EXPECT_EQ(formulasOf(work), "GUSER_NAME=" + user + " STYLE='ST-1'");
        EXPECT_EQ(valuesOf(work), QStringList({"0002", "P1", s->NOWDate->Text(), "", "", "", ""}));
        for (const ReportRequest* r : {&*log, &round, &work}) EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0107", *r).toStdString(), "");
    }
    // a round number that is no number: an error (the double-click's trap shows it), no request
    g.SetText(6, row, "1A");
    EXPECT_THROW(s->fnRoundReportRequest(), std::invalid_argument);
}

// The needle count goes to the log's report as its 16-bit whole number: a count beyond that number
// is refused in the error box before anything is read, as the production requirement log refuses
// it, not sent past the report's number.
class StyleLogPrintRefused : public StyleLogPrints {
protected:
    // The refusal's box is this test's point.
    void TearDown() override { EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString(); }
};

TEST_F(StyleLogPrintRefused, ANeedleCountTheReportCannotTakeIsRefused)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    s->txtCHIM_CNT->setText("40000");
    // The count before the call shows that the refusal raises exactly one box. 40000 lies above
    // 32767, the largest signed 16-bit number.
    const auto before = dialogs.shown().size();
    EXPECT_FALSE(s->fnLogPrintRequest().has_value());
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().back().text, "침수가 정수가 아닙니다: 40,000");
    // A count that fits must go through on the same screen, so a refusal leaves nothing behind
    // that blocks the next print.
    s->txtCHIM_CNT->setText("24");
    EXPECT_TRUE(s->fnLogPrintRequest().has_value());
}

TEST_F(StyleLogPrints, TheDoubleClickByColumnAndTheDrillDown)
{
    auto* s = open<KNTQ0107>("KNTQ0107");
    ASSERT_NE(s, nullptr);
    // before any query: the toolbar print does nothing
    EXPECT_FALSE(s->fnLogPrintRequest().has_value());
    EXPECT_EQ(shownReport([&] { s->Data_Print(); }, false), "");
    queried(s);
    fpSpread& g = *s->SSNav.SS;
    int zoom = 0;
    EXPECT_EQ(shownReport([&] { s->Data_Print(); }, true, &zoom), "KNTR0107_1");
    EXPECT_EQ(zoom, 150);
    const int data = rowOf(g, 11, "F2"), sub = rowOf(g, 4, "소계");
    ASSERT_TRUE(data && sub);
    shell_->grant("KNTQ0107_2", "1111");
    s->TXTBUY_CODE->setText("B1");
    // The trailing blank is a marker: it has to reach the drill-down unchanged, which shows that
    // the buyer's name is handed over from this box and not from the grid row.
    s->TXTBUY_NAME->setText("NIKE ");
    s->TXTDIV_CODE->setText("01");
    s->TXTDIV_NAME->setText("M");
    // A zoom of 0 means that no fixed zoom is expected. The data row is tried by column; the
    // heading and the 소계 row must do nothing, even in columns that act on a data row.
    const struct {
        const char* what;
        int col, row;
        const char* action; // a report id, "drill", or "" nothing
        int zoom;
    } cases[] = {
        {"NO", 0, data, "KNTQ0111", 200},  {"STYLE NO", 4, data, "KNTQ0111", 200}, {"원단명", 5, data, "drill", 0},
        {"STEP", 6, data, "KNTQ0107_1", 0}, {"잔량", 14, data, "KNTQ0107_1", 0},  {"전달사항", 16, data, "", 0},
        {"header row", 4, 0, "", 0},          {"소계 row", 4, sub, "", 0},          {"소계 row, fabric", 5, sub, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes the screen left by an earlier drill-down. Otherwise the lookup after the click
        // would find it and take a print or an idle click for a drill-down.
        if (Screen* t = fnScreenInstance("KNTQ0107_2")) t->Data_Exit();
        const int before = productionQueries();
        const bool print = QString(c.action) != "drill" && QString(c.action) != "";
        // Clears the report of the previous case, so that a name read in the viewer belongs to
        // this click.
        gobjReport.reset();
        zoom = -1;
        if (QString(c.action) == "drill") answerBox(dialogs, 1); // the target finds no rows
        EXPECT_EQ(shownReport([&] { s->SS_DblClick(c.col, c.row); }, print, &zoom), print ? c.action : "");
        if (print) { EXPECT_EQ(zoom, c.zoom ? c.zoom : zoom) << "the viewer's own zoom for the notice"; }
        auto* t = dynamic_cast<KNTQ0107_2*>(fnScreenInstance("KNTQ0107_2"));
        EXPECT_EQ(t != nullptr, QString(c.action) == "drill");
        if (!t) continue;
        EXPECT_EQ(productionQueries() - before, 1) << "queried on its activation";
        EXPECT_EQ(t->Tag, "");
        // Style and PO come from the row that was double-clicked, buyer and division from the
        // condition boxes, and the day goes along so that both screens speak of the same date.
        EXPECT_EQ(QStringList({t->TxtCust_CODE->Text(), t->txtCust_NAME->Text(), t->TXTSTYLE_NO->Text(), t->TXTPO_NO->Text(),
                               t->TXTBUY_CODE->Text(), t->TXTBUY_NAME->Text(), t->txtDIV_CODE->Text(), t->txtDIV_NAME->Text(),
                               t->NOWDate->Text()}),
                  QStringList({"0002", "AAA", "ST-1", "P1", "B1", "NIKE ", "01", "M", kDay}));
        // The drill-down moved to another screen, so the log is brought back to the front before
        // the next double-click.
        s->SetFocus();
    }
}

// A heading whose value the print leaves empty leaves its label out rather than print it bare on
// every page: the log's printer (the report panels name one, the log screen's own print none) and
// the notice's style (the condition box, empty when the clerk queried every style).
TEST_F(StyleLogPrints, AHeadingLeftEmptyLeavesItsLabelOut)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    const int row = rowOf(g, 11, "F2");
    ASSERT_GT(row, 0);
    g.SetActiveCell(12, row);
    const auto screens = s->fnLogPrintRequest();
    ASSERT_TRUE(screens.has_value());
    // A copy, so the request from the screen stays without a USER formula and both variants can be
    // rendered below.
    ReportRequest panels = *screens;
    panels.formula("USER", QString::fromUtf8("김영업"));
    // A request keeps the style as it was when built. The box is emptied for the first notice and
    // refilled for the second, and both can be rendered later.
    s->TXTSTYLE_NO->setText("");
    const ReportRequest allStyles = s->fnRoundReportRequest();
    s->TXTSTYLE_NO->setText("ST-1");
    const ReportRequest oneStyle = s->fnRoundReportRequest();
    const struct {
        const char* what;
        const ReportRequest* request;
        const char* label; // the label looked for
        const char* shown; // what the page shows from it on; "" the label left out
    } cases[] = {
        {"the log, a user given", &panels, "출력자", "출력자 : 김영업    출력일시 : "},
        {"the log screen's own print", &*screens, "출력자", ""},
        {"the notice, a style in the box", &oneStyle, "STYLE NO :", "STYLE NO : ST-1\""},
        {"the notice, the style box empty", &allStyles, "STYLE NO :", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the report afresh, so no formula of an earlier case can fill a heading
        // that should be empty. The request is filled in before the refresh, which reads the data
        // with its parameters.
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + c.request->reportId + QStringLiteral(".RPT"));
        ASSERT_TRUE(r);
        fnReport_Fill(*r, *c.request);
        r->refresh(gobjConnHolder->Connection());
        const QString pages = report::describePages(*r, r->layout());
        const QString shown = QString::fromUtf8(c.shown);
        // The index is below zero when the label is nowhere on the pages. Where it is found, the
        // text is compared from the label on, and the closing quote after ST-1 shows that nothing
        // follows the style.
        const qsizetype at = pages.indexOf(QString::fromUtf8(c.label));
        if (shown.isEmpty())
            EXPECT_LT(at, 0) << pages.mid(at, 40).toStdString();
        else
            EXPECT_EQ(pages.mid(at, shown.size()), shown);
    }
}

TEST_F(StyleLogPrints, GoldenPages)
{
    // These formula texts bring their own quotes. They are what the screen sends for an empty
    // style box, plus the USER that the report panels add.
    const QList<std::pair<QString, QString>> log = {{"JOB_GUBUN", "'4'"}, {"STYLE", "''"}, {"USER", "'김영업'"}};
    financetest::fnRenderGolden("KNTR0107_1", logValues(), log, "tests/reports/fabric/golden/KNTR0107_1-customer");
    // per sales team, the team named in each style's heading
    financetest::fnRenderGolden("KNTR0107_1", logValues({"", "", "", "", "0", "0"}), log, "tests/reports/fabric/golden/KNTR0107_1-team");
    // The first seven values are the ship line of the notice test. The rest follow the round
    // request's order: yarn kind, sub-structure, structure and a last one the screen left empty
    // there.
    financetest::fnRenderGolden("KNTQ0107_1", {"P1", "0002", "1", "1", "1", "0001", "0009", "CTN", "", "01", "G1"},
                                {{"TODAY", "'기준일자 : 2031년 03월 10일 월요일'"}, {"USER_NAME", "'보 고 자 : 김영업'"}, {"STYLE", "'ST-1'"}},
                                "tests/reports/fabric/golden/KNTQ0107_1");
}

} // namespace style_log_prints_test
