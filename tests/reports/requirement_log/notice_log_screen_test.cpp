// The daily requirement notice log's screen over the fixture: its opening state and toolbar, the
// customer question, the grid a day fills (breaks, merged memo, colours), a statement that cannot
// run, the memo save and the unsaved-memo question, the reset question, the keys without effect,
// and what a double-click opens.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/globals.h"
#include "app/printing/report_call.h"
#include "platform/registry.h"
#include "report/report.h"
#include "platform/scoped_env.h"
#include "platform/settings.h"

#include "app/printing/report_view.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "db/registry.h"
#include "gridtools/grid_test_support.h"
#include "notice_log_fixture.h"
#include "reports/requirement_log/KNTQ0107_0.h"
#include "reports/requirement_log/notice_log_procedures.h"

namespace {

using namespace reports::notice;
using platform::ID_NO;
using platform::ID_YES;

// The base of the screen tests. The procedures are registered for each test, and boxes() hands
// over the boxes shown since it was last called, so tests also call it to start from an empty
// list.
class NoticeLogScreen : public reportstest::NoticeLogData {
protected:
    void SetUp() override
    {
        NoticeLogData::SetUp();
        reports::sbRegisterNoticeLogProcedures(db::Registry::instance());
    }
    void TearDown() override
    {
        // Puts the real procedures back, because the registry is one shared instance and would
        // carry a replaced procedure into the next test.
        reports::sbRegisterNoticeLogProcedures(db::Registry::instance());
        NoticeLogData::TearDown();
    }

    // Opens the screen and runs one query for the day of the fixture. With a customer code filled
    // in, the question about all customers does not come up.
    KNTQ0107_0* queried(const QString& customer = "0002")
    {
        auto* s = open<KNTQ0107_0>("KNTQ0107_0");
        EXPECT_NE(s, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so the null pointer goes
        // back and the caller asserts on it.
        if (!s) return nullptr;
        s->NOWDate->setText(reportstest::kNoticeDay);
        s->TxtCust_CODE->setText(customer);
        s->Data_Query();
        // The mode changes to "조회" when a query has gone through; a refused one leaves it as it
        // was.
        EXPECT_EQ(s->msMode, "조회");
        return s;
    }
    // Column 9 (or 3 on the style and total rows) and the order quantity of each row.
    static QStringList labels(fpSpread& g)
    {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            // Style and total rows have no text in the combination column, so their label is taken
            // from the style column.
            const QString label = g.GetText(kCombo, r).isEmpty() ? g.GetText(kStyle, r) : g.GetText(kCombo, r);
            out << label + "|" + g.GetText(kOrder, r).trimmed();
        }
        return out;
    }
    // SetText changes the cell from code; noteUserEdit then reports the change as the user's own,
    // as real typing would.
    static void typeMemo(fpSpread& g, int row, const QString& memo)
    {
        g.SetText(kMemo, row, memo);
        g.noteUserEdit();
    }
};

TEST_F(NoticeLogScreen, OpensWithItsConditionsAndFourButtons)
{
    auto* s = open<KNTQ0107_0>("KNTQ0107_0");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT}));
    // The screen opens on the day before the fixture's 03/15, so tests that need its shipments set
    // the day themselves.
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    EXPECT_EQ(s->txtCHIM_CNT->Text().trimmed(), "0");
    QStringList progress;
    for (int i = 0; i < s->CBOGUBUN->ListCount(); ++i) progress << s->CBOGUBUN->List(i);
    // The order matters: the positions 1, 2 and 3 are the progress values of the query, made, not
    // made and held, and 0 is all.
    EXPECT_EQ(progress, (QStringList{"전체", "진행", "미진행", "보류"}));
    EXPECT_EQ(s->CBOGUBUN->ListIndex(), 0);
    EXPECT_EQ(s->CBOTG_NAME->Text(), "전품목");
    EXPECT_EQ(s->CBOTG_CODE->Text(), "");
    // The entry for all fabrics, whose code is empty, and the two groups of the fixture.
    EXPECT_EQ(s->CBOTG_NAME->ListCount(), 3);
    EXPECT_TRUE(s->OPTK->Value());
    // An empty grid still has one row, so tests read a row count of 1 as "nothing filled".
    EXPECT_EQ(s->SS->MaxRows(), 1);
    // keys of buttons the screen does not offer do nothing; Enter in the grid stays there
    const struct {
        // The shift value follows the Visual Basic key events: 1 is Shift and 2 is Ctrl, so 'P'
        // with 2 is Ctrl+P.
        int key, shift;
    } keys[] = {{vbKeyF4, 0}, {vbKeyF10, 0}, {'P', 2}, {vbKeyF11, 0}, {vbKeyF12, 0}, {vbKeyF2, 1}, {vbKeyF11, 1}, {vbKeyF12, 1}};
    for (const auto& k : keys) {
        int code = k.key;
        s->Form_KeyDown(code, k.shift);
    }
    // No query or reset has run, the screen is not closing and no box came up.
    EXPECT_EQ(s->msMode, "");
    EXPECT_FALSE(s->isUnloading());
    EXPECT_TRUE(boxes().isEmpty());
    s->window()->activateWindow();
    // A widget gets the focus only inside the active window, so the window is activated before the
    // grid is focused.
    QApplication::setActiveWindow(s->window());
    s->SS->setFocus();
    // A variable, because the handler takes the key by reference and could change it; an unchanged
    // 13 means that the grid still receives Enter.
    int enter = 13;
    s->Form_KeyPress(enter);
    EXPECT_EQ(enter, 13);
}

TEST_F(NoticeLogScreen, EachLookUpOpensItsFinder)
{
    auto* s = open<KNTQ0107_0>("KNTQ0107_0");
    ASSERT_NE(s, nullptr);
    // The style finder at the end judges progress at this day, and the buyer B2 limits the
    // division finder to K and W; division M belongs to B1.
    s->NOWDate->setText(reportstest::kNoticeDay);
    s->TXTBUY_CODE->setText("B2");
    // Describes a finder as title, column captions with widths, and the last column of each row,
    // which holds the name, or the style where there is one column.
    const auto look = [](const platform::ShownDialog& d) {
        QStringList columns;
        for (const platform::FinderColumn& c : d.columns) columns << c.caption + " " + QString::number(c.width);
        QStringList names;
        for (const QStringList& r : d.rows) names << r.value(r.size() - 1);
        return d.title + ": " + columns.join(", ") + " | " + names.join(",");
    };
    // F9 opens the finder over the whole list, while Enter uses the typed text as the beginning of
    // the name. The quote in "O'" also shows that typed text reaches the query intact.
    const struct {
        const char* what;
        cText* name;
        bool f9;
        const char* typed;
        const char* opens;
    } cases[] = {
        {"customer", s->txtCust_NAME, true, "", "거래처 찾기 : 거래처코드 9, 거래처명 27 | AAA,O'NEIL"},
        {"customer by the typed beginning", s->txtCust_NAME, false, "O'", "거래처 찾기 : 거래처코드 9, 거래처명 27 | O'NEIL"},
        {"ship-to", s->TxtOut_Name, true, "", "출고처 찾기 : 출고처코드 9, 출고처명 27 | SHIPA,SHIPB"},
        {"the division under the buyer", s->txtDIV_NAME, true, "", "바이어 팀 찾기: 팀 코드 9, 팀 명 27 | K,W"},
        {"buyer", s->TXTBUY_NAME, true, "", "바이어 찾기: 바이어코드 9, 바이어명 27 | GAP,NIKE"},
        {"buyer by the typed beginning", s->TXTBUY_NAME, false, "G", "바이어 찾기 : 바이어코드 9, 바이어 명 27 | GAP"},
        {"F9 without a customer: every customer's styles", s->TXTSTYLE_NO, true, "", "STYLE 코드 찾기: STYLE 코드 30 | ST'3,ST-1,ST-2"},
    };
    for (const auto& c : cases) {
        c.name->setText(QString::fromUtf8(c.typed));
        // The finder is closed without a choice, so no case fills in a customer or another buyer
        // for the cases after it.
        dialogs.answerFinder(std::nullopt);
        const auto before = dialogs.shown().size();
        int key = c.f9 ? vbKeyF9 : vbKeyReturn;
        c.name->KeyDown(key, 0);
        // Checked before the last dialog is read, which otherwise could be that of the case
        // before.
        ASSERT_EQ(dialogs.shown().size() - before, 1) << c.what;
        QStringList got = look(dialogs.shown().back()).split(" | ");
        QStringList names = got.value(1).split(',');
        // The names are sorted on both sides because the order of the rows is not the point here;
        // title and columns are compared as shown.
        names.sort();
        EXPECT_EQ(got.value(0) + " | " + names.join(','), QString::fromUtf8(c.opens)) << c.what;
    }
    // the progress at the day narrows the styles: in progress, only P1's
    s->CBOGUBUN->setListIndex(1);
    dialogs.answerFinder(std::nullopt);
    int f9 = vbKeyF9;
    s->TXTSTYLE_NO->KeyDown(f9, 0);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    // P2 is not made at all, and P3 is made from 03/20, after the day set above.
    EXPECT_EQ(dialogs.shown().back().rows.size(), 1);
    boxes();
}

TEST_F(NoticeLogScreen, AllCustomersAskedFirst)
{
    auto* s = open<KNTQ0107_0>("KNTQ0107_0");
    ASSERT_NE(s, nullptr);
    s->NOWDate->setText(reportstest::kNoticeDay);
    s->txtCust_NAME->setText("");
    // The prepared answer also names the text of the question it belongs to. No stops before the
    // query: the grid stays empty and the mode unset.
    dialogs.answerMessage(ID_NO, "전거래처로 조회하시겠습니까?");
    s->Data_Query();
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->msMode, "");
    dialogs.answerMessage(ID_YES, "전거래처로 조회하시겠습니까?");
    s->Data_Query();
    EXPECT_EQ(s->msMode, "조회");
    // both customers' styles, their three subtotals each and the total
    EXPECT_EQ(s->SS->GetText(kCom, s->SS->MaxRows() - 2), "0005");
    // The 700 kg of customer 0002, that is 500 + 100 + 50 + 50, and the 70 kg of P3's one open
    // round.
    EXPECT_EQ(labels(*s->SS).last(), "합 계|770.00");
}

TEST_F(NoticeLogScreen, TheDayInTheGrid)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SS;
    // Eleven rows, whose numbers the later tests rely on: 1 to 3 are P1's round with its cut row,
    // 4 and 5 its subtotals, 6 and 8 the lines of P2's two worksheets, 10 the style subtotal and
    // 11 the total.
    EXPECT_EQ(labels(g), (QStringList{"RED|500.00", "컷트수|40", "RED|100.00", "소 계|600.00", "STYLE소계|600.00", "BLUE|50.00", "소 계|50.00",
                                      "BLUE|50.00", "소 계|50.00", "STYLE소계|100.00", "합 계|700.00"}));
    // the round's memo merged over its line, cut row and second line
    int rows = 0, cols = 0;
    // SpanAnchor marks the top cell of a merged block, and `rows` receives its height. The
    // position outputs are not needed, so they are null.
    EXPECT_EQ(g.GetCellSpan(kMemo, 1, nullptr, nullptr, &cols, &rows), ss::SpanAnchor);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(g.GetText(kMemo, 1), "NOTE 1");
    // The cut row takes the number 2 without showing it.
    EXPECT_EQ(QStringList({g.GetText(kCount, 1), g.GetText(kCount, 2), g.GetText(kCount, 3)}), QStringList({"1", "", "3"}));
    // the cut row's counts as given; the worksheets apart
    EXPECT_EQ(QStringList({g.GetText(11, 2), g.GetText(12, 2), g.GetText(13, 2)}), QStringList({"3", "9", "31"}));
    EXPECT_EQ(QStringList({g.GetText(kSerial, 6), g.GetText(kSerial, 8)}), QStringList({"1", "2"}));
    EXPECT_EQ(g.GetText(kMemo, 8), "SECOND");
    // BackColor reads the cell that Col and Row point to, so both are set first.
    const auto back = [&](int col, int row) {
        g.Col = col;
        g.Row = row;
        return g.BackColor();
    };
    // The grey darkens with the level: 235 for the round, 225 for the style and 215 for the total.
    EXPECT_EQ(back(9, 4), QColor(235, 235, 235));
    EXPECT_EQ(back(3, 5), QColor(225, 225, 225));
    EXPECT_EQ(back(1, 11), QColor(215, 215, 215));
    // A memo belongs to a round and is typed on its lines; a subtotal row has none to edit.
    EXPECT_TRUE(locked(g, kMemo, 4));
    EXPECT_FALSE(locked(g, kMemo, 1));

    // a day before any round: one empty row, no box, the mode "조회"
    s->NOWDate->setText("2031/02/01");
    // The earliest round is ordered on 03/01. Finding nothing is a query that went through, not a
    // failure.
    s->Data_Query();
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.GetText(kCombo, 1), "");
    EXPECT_EQ(s->msMode, "조회");
    EXPECT_TRUE(boxes().isEmpty());
    s->NOWDate->setText(reportstest::kNoticeDay);

    // amounts: the same rows, the figures at the round's price
    s->OPTS->setValue(true);
    s->Data_Query();
    // 500 kg at P1's price of 3.25.
    EXPECT_EQ(labels(g).first(), "RED|1,625.00");
    // P1's 600 kg at 3.25 are 1950 and P2's 100 kg at 4.5 are 450, together 2400.
    EXPECT_EQ(g.GetText(kOrder, 11), "2,400.00");
    // the spans of the query before are gone with its rows: the same three, a round of one line none
    EXPECT_EQ(g.GetCellSpan(kMemo, 1, nullptr, nullptr, &cols, &rows), ss::SpanAnchor);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(g.GetCellSpan(kMemo, 6), ss::SpanNo);
}

class NoticeLogFailing : public NoticeLogScreen {
protected:
    // The failure's box is this test's point.
    void TearDown() override
    {
        // This TearDown replaces the one of NoticeLogScreen, so it puts the procedures back
        // itself; the next check still wants no dialog problem left over.
        reports::sbRegisterNoticeLogProcedures(db::Registry::instance());
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
};

TEST_F(NoticeLogFailing, AStatementThatCannotRunKeepsTheScreen)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    // A copy of the filled grid, to show that the failed query leaves it alone.
    const QStringList before = labels(*s->SS);
    // Replaces the log's procedure under the same name, so the screen calls it as usual and the
    // error comes from the database.
    db::Registry::instance().addProcedure("KNTQ0107", [](db::ProcedureContext& ctx) { ctx.addQuery("SELECT X FROM NO_SUCH_TABLE"); });
    // Empties the list, so that the one box counted below belongs to the failing query.
    boxes();
    s->Data_Query();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    // Compared without regard to case, since a database may fold the table name in its message.
    EXPECT_TRUE(shown[0].contains("NO_SUCH_TABLE", Qt::CaseInsensitive)) << "the database's text: " << shown[0].toStdString();
    EXPECT_FALSE(s->isUnloading());
    // The old rows, the conditions and the open screen all survive, so the user can correct the
    // cause and query again.
    EXPECT_EQ(labels(*s->SS), before);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
}

TEST_F(NoticeLogFailing, AReportNotFetchedSaysSoOnceAndOpensNothing)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    boxes();
    // The round column of a line opens the notice. Unlike DoubleClickOpens, this test sets up no
    // place to fetch the report from, so the fetch fails.
    s->SS_DblClick(kStep, 1);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("프로그램 다운로드중 에러가 발생하였습니다.")) << shown[0].toStdString();
    // The report viewer would be recorded as a Window, so its absence shows that nothing opened
    // behind the error box.
    for (const platform::ShownDialog& d : dialogs.shown()) EXPECT_NE(d.kind, platform::DialogKind::Window) << d.text.toStdString();
}

TEST_F(NoticeLogScreen, MemoSavedAndAskedAbout)
{
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    // a memo of the second worksheet, typed, and a query asked about first: Cancel stays
    typeMemo(*s->SS, 8, "  2ND 'WS'  ");
    // Cancel gives up the query and leaves the typed text in the cell, its blanks included.
    dialogs.answerMessage(platform::ID_CANCEL);
    s->Data_Query();
    EXPECT_EQ(s->SS->GetText(kMemo, 8), "  2ND 'WS'  ");
    boxes();
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장완료|자료가 저장되었습니다."}));
    // The blanks at both ends are dropped on saving, and the quotes are stored as typed.
    EXPECT_EQ(one("SELECT SOYO_MEMO FROM MK_WS_STYLE WHERE PO_NO = 'P2' AND WS_SERL = 2"), "2ND 'WS'");
    EXPECT_EQ(one("SELECT SOYO_MEMO FROM MK_WS_STYLE WHERE PO_NO = 'P1' AND WS_SERL = 1 AND STEP = 1"), "NOTE 1");
    // saved: the next query asks nothing and shows it
    s->Data_Query();
    // The save has cleared the unsaved state; otherwise the question from above would come up
    // again.
    EXPECT_TRUE(boxes().isEmpty());
    // Read back from the database, so the cell now shows the trimmed memo.
    EXPECT_EQ(s->SS->GetText(kMemo, 8), "2ND 'WS'");

    // too long: refused naming the round, nothing written
    typeMemo(*s->SS, 1, QString(201, 'x'));
    // 201 characters are one more than the memo takes; the refusal comes before any write, as the
    // stored "NOTE 1" shows.
    s->Data_Save();
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains("ST-1 / 1")) << refused[0].toStdString();
    EXPECT_EQ(one("SELECT SOYO_MEMO FROM MK_WS_STYLE WHERE PO_NO = 'P1' AND WS_SERL = 1 AND STEP = 1"), "NOTE 1");
    // another workstation's memo since: refused, nothing written
    typeMemo(*s->SS, 1, "MINE");
    // Changes the memo behind the screen's back. The save compares the stored memo with the one
    // read by the query, "NOTE 1", and the difference makes it refuse.
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P1'"));
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({"저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (STYLE NO: ST-1 / 1)"}));
    // P1 has a single round, so the statement needs no worksheet or step to give one value.
    EXPECT_EQ(one("SELECT SOYO_MEMO FROM MK_WS_STYLE WHERE PO_NO = 'P1'"), "THEIRS");
    // the reset over the typed memo asks the unsaved-memo question alone (No drops the edit), no
    // reset question before or after it
    boxes();
    // The dialogs are counted here, as a second question would be the error this part looks for.
    const qsizetype before = dialogs.shown().size();
    dialogs.answerMessage(ID_NO, "입력 내용 확인");
    s->Data_Insert();
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().back().kind, platform::DialogKind::MessageBox);
    // No drops the typed memo and lets the reset go on: the grid is down to its one empty row and
    // the mode is "추가".
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->msMode, "추가");
}

TEST_F(NoticeLogScreen, ResetAsksOnlyAfterAQuery)
{
    auto* s = open<KNTQ0107_0>("KNTQ0107_0");
    ASSERT_NE(s, nullptr);
    s->txtCust_NAME->setText("AAA");
    s->Data_Insert(); // no question before a query
    EXPECT_EQ(s->txtCust_NAME->Text(), "");
    s->NOWDate->setText(reportstest::kNoticeDay);
    s->TxtCust_CODE->setText("0002");
    s->txtCust_NAME->setText("AAA");
    s->Data_Query();
    answerBox(dialogs, 4); // No
    s->Data_Insert();
    // No keeps both the conditions and the eleven rows of the query.
    EXPECT_EQ(s->txtCust_NAME->Text(), "AAA");
    EXPECT_EQ(s->SS->MaxRows(), 11);
    answerBox(dialogs, 3); // Yes
    s->Data_Insert();
    // The day goes back to the opening value 03/14, not to the day that was queried.
    EXPECT_EQ(QStringList({s->txtCust_NAME->Text(), s->TxtCust_CODE->Text(), s->NOWDate->Text()}), QStringList({"", "", "2031/03/14"}));
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->msMode, "추가");
    s->Data_Insert(); // no question after a reset
    boxes();
}

TEST_F(NoticeLogScreen, DoubleClickOpens)
{
    // The test builds its own report source: a temporary folder serves as the web location, and a
    // registry file in it points there. Declared first, the folder outlives the environment
    // setting that refers to it.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ScopedEnv registry{"KNT_REGISTRY", tmp.filePath("registry.ini").toUtf8()};
    // The reports lie in this subfolder, while REG_HTTPLOC below names the folder above it.
    const QString web = tmp.filePath("web/SORPT_VIET");
    QDir().mkpath(web);
    for (const char* id : {"KNTQ0107_1", "KNTQ0111"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + ".RPT", web + "/" + id + ".RPT")) << id;
    platform::RegistryWriter writer(tmp.filePath("registry.ini"));
    writer.setValue("REG_APPLOC", tmp.filePath("app"));
    // A file URL takes the place of the web address, so the fetch needs no network.
    writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp.filePath("web")).toString());
    // Writes the settings to the file before the screen is opened and reads them.
    ASSERT_TRUE(writer.sync());
    // the superuser's prints leave no row in the report-use log
    platform::Settings::setOverride("system/superuser", gsUserCode);
    auto* s = queried();
    ASSERT_NE(s, nullptr);
    // Row 2 is the cut row, which opens what its line opens. The memo column, the round subtotal
    // in row 4 and the total in row 11 open nothing.
    const struct {
        int col, row;
        const char* opens;
    } cases[] = {{kFabric, 1, "KNTQ0111"}, {kStep, 2, "KNTQ0107_1"}, {kMemo, 1, ""}, {kStep, 4, ""}, {kCustomer, 11, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        // Drops the report of the case before, so its name cannot be taken for this one's.
        gobjReport.reset();
        QString id;
        int zoom = -1;
        // An answer is prepared just where a viewer is due. In the other cases the callback never
        // runs and `id` stays empty, which is the expected text.
        if (*c.opens)
            dialogs.answerWindow([&](QDialog& view) {
                // The dialog must be the report viewer. The ASSERT below leaves the callback
                // alone, not the test, and `id` then stays empty and fails the comparison.
                auto* viewer = dynamic_cast<FrmRptView*>(&view);
                ASSERT_NE(viewer, nullptr);
                // Zoom and report name are read here, while the viewer is still open.
                zoom = viewer->CRViewer1->zoomLevel();
                id = gobjReport ? gobjReport->name() : QString();
            });
        s->SS_DblClick(c.col, c.row);
        EXPECT_EQ(id, c.opens);
        // -1 is the starting value, so any other number was read from the viewer.
        if (QString(c.opens) == "KNTQ0107_1") { EXPECT_NE(zoom, -1); }
    }
    EXPECT_EQ(count("MK_PRT_USE"), 0);
    // what the two prints hand their reports is what the area declares of them
    const reports::NoticeLogPrintValues v{s->NOWDate->Text(), s->TXTSTYLE_NO->Text(), gsUserName, "김민수"};
    // One column for each print: the fabric gives the work order, the round gives the notice.
    for (int col : {kFabric, kStep}) {
        // fnGridRows counts from 0, so this is the line shown in grid row 1.
        const auto request = reports::fnNoticeLogPrint(col, s->fnGridRows()[0], v);
        ASSERT_TRUE(request.has_value());
        // An empty text means that each formula and parameter handed over is declared for this
        // screen.
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0107_0", *request), "");
    }
    boxes();
}

} // namespace
