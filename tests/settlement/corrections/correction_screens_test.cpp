// The correction screens as the clerk uses them: choosing rows and the totals, the save's
// refusals before anything is written, and the history screens' defaults and sort captions.
#include "settlement/corrections/KNTI0241.h"
#include "pointer_at_boxes.h"
#include "number_refusal.h"
#include "settlement/corrections/KNTI0242.h"
#include "settlement/corrections/KNTQ0241.h"
#include "settlement/corrections/KNTQ0242.h"
#include "settlement/corrections/corrections.h"
#include "settlement/settlement_fixture.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "app/shell/main_window.h"
#include "controls/labels.h"
#include "db/registry.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <optional>
#include <stdexcept>

namespace {

using settlementtest::SettlementTest;

class CorrectionScreens : public SettlementTest {};

TEST_F(CorrectionScreens, ChoosingRowsSumsTheChosenWeights)
{
    auto* s = open<KNTI0242>("KNTI0242");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SS->MaxCols(), 17);
    s->SS->setMaxRows(4);
    const char* weights[] = {"12.5", "10", "", "0.5"};
    for (int r = 1; r <= 4; ++r) {
        s->SS->SetText(14, r, QString("B%1").arg(r));
        s->SS->SetText(11, r, weights[r - 1]);
        s->SS->SetText(15, r, "0");
    }
    s->SS_BlockSelected(1, 3);
    EXPECT_EQ(s->TXTBOX_CNT->Text(), "3");
    EXPECT_EQ(s->TXTYARN_KG->Text(), "22.50");
    s->SS_Click(1, 1);
    s->SS_Click(1, 2);
    s->SS_Click(1, 3);
    s->SS_Click(1, 4);
    EXPECT_EQ(s->TXTYARN_KG->Text(), ".50");
    s->BTNSELECT_Click();
    EXPECT_EQ(s->BTNSELECT->Caption(), "전체해제");
    EXPECT_EQ(s->TXTBOX_CNT->Text(), "4");
    s->BTNSELECT_Click();
    EXPECT_EQ(s->BTNSELECT->Caption(), "전체선택");
    EXPECT_EQ(s->TXTBOX_CNT->Text(), "0");
}

// The rows chosen are the correction being made: a new query over them asks the unsaved-input
// question first, whose Cancel keeps them chosen; over none chosen it asks nothing.
TEST_F(CorrectionScreens, ANewQueryOverRowsChosenAsksFirst)
{
    const struct {
        const char* screen;
        bool chosen;
        int key, tick; // the list's box or roll column and its "V" column
    } cases[] = {{"KNTI0242", true, 14, 15}, {"KNTI0241", true, 6, 13}, {"KNTI0242", false, 14, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.chosen ? " chosen" : " none chosen"));
        settlement::CorrectionFrame* s = c.screen == std::string("KNTI0242")
                                             ? static_cast<settlement::CorrectionFrame*>(open<KNTI0242>("KNTI0242"))
                                             : open<KNTI0241>("KNTI0241");
        ASSERT_NE(s, nullptr);
        s->TxtCust_CODE->setText("0101");
        s->TXTPO_NO->setText("CS-1");
        for (ComboBox* box : {s->CBOWS_SERL, s->CBOWS_NAME, s->CBONAME_NO, s->CBOYARN_CODE, s->CBOMACH_CODE}) {
            if (!box) continue;
            box->clear();
            box->AddItem("01");
            box->setListIndex(0);
        }
        s->SS->setMaxRows(2);
        for (int r = 1; r <= 2; ++r) {
            s->SS->SetText(c.key, r, QString("B%1").arg(r));
            s->SS->SetText(c.tick, r, "0");
        }
        s->SS->markEditsSaved();
        messages();
        if (c.chosen) {
            s->SS_Click(1, 2);
            dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
        }
        s->Data_Query();
        const QStringList shown = messages();
        EXPECT_EQ(shown.size() == 1 && shown[0].startsWith("입력 내용 확인|"), c.chosen) << shown.join(";").toStdString();
        if (c.chosen) { EXPECT_EQ(s->SS->GetText(c.tick, 2).trimmed(), "1") << "Cancel keeps the row chosen"; }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->SS->markEditsSaved();
    }
}

// The yarn correction's machine list takes the machines in the one order of machines, as every
// report and screen lists them: names of digits alone by their number ("1A" is no number), the
// others after them as text.
TEST_F(CorrectionScreens, TheMachineListIsInTheMachinesNumberOrder)
{
    for (const char* m : {"('0011', '101')", "('0012', '10')", "('0013', 'A-1')", "('0014', '2')", "('0015', '1A')", "('0016', '1')"})
        ASSERT_TRUE(exec(QString("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES %1").arg(m)));
    ASSERT_TRUE(exec("UPDATE MK_MACHINE SET FT_CODE = '01', USE_YN = 'Y'"));
    auto* s = open<KNTI0242>("KNTI0242");
    ASSERT_NE(s, nullptr);
    QStringList names, codes;
    for (int i = 0; i < s->CBOMACH_NAME->ListCount(); ++i) names << s->CBOMACH_NAME->List(i).trimmed();
    for (int i = 0; i < s->CBOMACH_CODE->ListCount(); ++i) codes << s->CBOMACH_CODE->List(i).trimmed();
    EXPECT_EQ(names.join(','), "1,2,10,101,1A,A-1");
    EXPECT_EQ(codes.join(','), "0016,0014,0012,0011,0015,0013") << "each code beside its name";
}

TEST_F(CorrectionScreens, QueryAndSaveRefuseIncompleteInput)
{
    auto* yarnScreen = open<KNTI0242>("KNTI0242");
    ASSERT_NE(yarnScreen, nullptr);
    yarnScreen->TxtCust_CODE->setText("0101");
    yarnScreen->Data_Query();
    EXPECT_EQ(messages(), QStringList({"스타일 누락|스타일을 입력하십시오."}));
    // the confirmation first, then the first missing value; nothing numbered
    dialogs.answerMessage(platform::ID_YES, "계속 하시겠습니까?");
    yarnScreen->BTNSAVE->Click();
    EXPECT_EQ(messages(), QStringList({"|투입내역 변경시 원사 스타일 전환도 함께 처리됩니다.\r\n계속 하시겠습니까?",
                                       "스타일 선택|스타일번호를 선택하지 않았습니다. 자료가 저장되지 않았습니다."}));
    auto* fabricScreen = open<KNTI0241>("KNTI0241");
    ASSERT_NE(fabricScreen, nullptr);
    EXPECT_EQ(fabricScreen->SS->MaxCols(), 15);
    fabricScreen->BTNSAVE->Click();
    EXPECT_EQ(messages(), QStringList({"거래처 선택|거래처를 선택하지 않았습니다. 자료가 저장되지 않았습니다."}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SERL_COUNTER"), "0");
}

// A new issue date left empty is refused, and the clerk is taken to the date box from whatever
// box held the focus when the save was pressed.
TEST_F(CorrectionScreens, ARefusedNewIssueDateTakesTheClerkToTheDateBox)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    auto* s = open<KNTI0242>("KNTI0242");
    ASSERT_NE(s, nullptr);
    s->TxtCust_CODE->setText("0101");
    s->TXTPO_NO->setText("CS-1");
    for (ComboBox* c : {s->CBOWS_SERL, s->CBONAME_NO, s->CBOYARN_CODE}) {
        c->clear();
        c->AddItem("01");
        c->setListIndex(0);
    }
    s->DATChange_Date->setText("");
    s->TXTPO_NO->setFocus();
    dialogs.answerMessage(platform::ID_YES, "계속 하시겠습니까?");
    s->BTNSAVE->Click();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith("투입일자 선택|")) << shown[1].toStdString();
    QCoreApplication::processEvents();
    QWidget* now = QApplication::focusWidget();
    EXPECT_TRUE(now == s->DATChange_Date || (now && s->DATChange_Date->isAncestorOf(now))) << (now ? now->objectName().toStdString() : "none");
}

// The yarn correction's target style: F9 and Enter keep to the styles registered by the period
// start, while the finder of a typed beginning that Enter found nothing for offers every open
// style of the customer beginning with it, the later ones too.
TEST_F(CorrectionScreens, TheTargetStyleFinderOfATypedBeginningIgnoresThePeriodStart)
{
    for (const char* sql : {
             "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', 'ALPHA', 'Y', 'Y')",
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER, INS_DATE) VALUES ('0101', 'P-OLD', 'ST-OLD', 'N', '2024-04-20 10:00:00')",
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER, INS_DATE) VALUES ('0101', 'P-NEW', 'ST-NEW', 'N', '2024-05-20 10:00:00')"})
        ASSERT_TRUE(exec(sql)) << sql;
    auto* s = open<KNTI0242>("KNTI0242");
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText("2024/05/01");
    s->TxtCust_CODE->setText("0101");
    const struct {
        const char* typed; // nullptr: F9
        const char* offered;
    } cases[] = {
        {nullptr, "ST-OLD"},
        {"ST-", "ST-NEW,ST-OLD"},
        {"ST-NEW", "ST-NEW"},
    };
    for (const auto& c : cases) {
        s->TXTPO_NO10->setText({});
        s->TXTSTYLE_NO10->setText(c.typed ? QString::fromUtf8(c.typed) : QString());
        dialogs.answerFinder(std::nullopt);
        if (c.typed) {
            int key = vbKeyReturn;
            s->TXTSTYLE_NO10->KeyDown(key, 0);
        } else {
            s->TXTSTYLE_NO10->FindRequest();
        }
        ASSERT_FALSE(dialogs.shown().isEmpty());
        QStringList offered;
        for (const QStringList& row : dialogs.shown().last().rows)
            for (const QString& cell : row)
                if (cell.startsWith("ST-")) offered << cell.trimmed();
        offered.sort();
        EXPECT_EQ(offered.join(','), QString::fromUtf8(c.offered)) << (c.typed ? c.typed : "F9");
        EXPECT_EQ(s->TXTPO_NO10->Text(), "");
    }
}

// A key typed into a style box drops the style found before at once, on both panels of both
// entry screens: a query run from the box must not list the old style behind the new text.
TEST_F(CorrectionScreens, ATypedStyleDropsTheStyleFoundBefore)
{
    auto* yarnScreen = open<KNTI0242>("KNTI0242");
    ASSERT_NE(yarnScreen, nullptr);
    auto* fabricScreen = open<KNTI0241>("KNTI0241");
    ASSERT_NE(fabricScreen, nullptr);
    const struct {
        const char* what;
        cText* style;
        cText* po;
    } cases[] = {
        {"yarn source", yarnScreen->TXTSTYLE_NO, yarnScreen->TXTPO_NO},
        {"yarn target", yarnScreen->TXTSTYLE_NO10, yarnScreen->TXTPO_NO10},
        {"fabric source", fabricScreen->TXTSTYLE_NO, fabricScreen->TXTPO_NO},
        {"fabric target", fabricScreen->TXTSTYLE_NO10, fabricScreen->TXTPO_NO10},
    };
    for (const auto& c : cases) {
        c.style->setText("ST-A");
        c.po->setText("P-A");
        QTest::keyClick(c.style, Qt::Key_Left);
        EXPECT_EQ(c.po->Text(), "P-A") << c.what << ": a key that changes nothing keeps it";
        QTest::keyClick(c.style, Qt::Key_End);
        QTest::keyClicks(c.style, "X");
        EXPECT_EQ(c.style->Text(), "ST-AX") << c.what;
        EXPECT_EQ(c.po->Text(), "") << c.what;
    }
    yarnScreen->TxtCust_CODE->setText("0101");
    yarnScreen->TXTPO_NO->setText("P-A");
    yarnScreen->TXTSTYLE_NO->setText("ST-A");
    QTest::keyClicks(yarnScreen->TXTSTYLE_NO, "X");
    yarnScreen->Data_Query();
    EXPECT_EQ(messages(), QStringList({"스타일 누락|스타일을 입력하십시오."}));
}

// A reset clears the yarn screen's target style with its source (both belong to the one customer),
// while the fabric screen's target, a customer of its own, keeps what it holds.
TEST_F(CorrectionScreens, TheResetClearsTheTargetStyleOfTheYarnScreenOnly)
{
    auto* yarnScreen = open<KNTI0242>("KNTI0242");
    ASSERT_NE(yarnScreen, nullptr);
    auto* fabricScreen = open<KNTI0241>("KNTI0241");
    ASSERT_NE(fabricScreen, nullptr);
    const struct {
        settlement::CorrectionFrame* screen;
        const char* kept;
    } cases[] = {{yarnScreen, ""}, {fabricScreen, "ST-T"}};
    for (const auto& c : cases) {
        // no customer chosen: nothing but the reset can empty the style typed
        c.screen->TXTSTYLE_NO10->setText("ST-T");
        c.screen->Data_Insert();
        EXPECT_EQ(c.screen->TXTSTYLE_NO10->Text(), QString::fromUtf8(c.kept)) << c.screen->objectName().toStdString();
    }
}

TEST_F(CorrectionScreens, HistoryOpensOnTheDefaultsAndSwapsCaptions)
{
    auto* s = open<KNTQ0242>("KNTQ0242");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->txtCOM_CODE->Text(), "0002");
    EXPECT_EQ(s->cFromDate->Text(), "2024/03/14");
    EXPECT_EQ(s->SS->GetText(1, 0), "거래처");
    s->optSORT_GUBUN[1]->setValue(true);
    EXPECT_EQ(s->SS->GetText(1, 0), "수정일자");
    EXPECT_TRUE(s->fnProcedureText().trimmed().endsWith("''"));
    // a period that is no date lists nothing and says nothing
    s->cFromDate->setText("");
    s->Data_Query();
    EXPECT_EQ(s->SS->GetText(2, 2), "계");
    EXPECT_EQ(s->SS->GetText(0, 4), "합계");
}

TEST_F(CorrectionScreens, HistoryLotIsConfirmedByItsLookupOnlyWithThePeriod)
{
    // one correction of the opening day with its box of lot L-77
    for (const char* sql : {
             "INSERT INTO MK_STUIP_CONV (CHANGE_DATE, P_PAPER_NO, P_COM_CODE, P_PO_NO, P_YARN_CODE, C_COM_CODE, C_PO_NO, "
             "C_YARN_CODE, TOT_BOX, TOT_KG) VALUES ('2024/03/14', 'T20240314001', '0002', 'P1', '10001', '0002', 'P2', '10002', 1, 12.5)",
             "INSERT INTO MK_SYARN_CONV (BARCODE, CHANGE_DATE, C_PAPER_NO, P_COM_CODE, P_PO_NO, P_YARN_CODE, C_PO_NO, C_WS_SERL, "
             "C_YARN_CODE, LOT_NO) VALUES ('B1', '2024/03/14', 'T20240314001', '0002', 'P1', '10001', 'P2', 1, '10002', 'L-77')"})
        ASSERT_TRUE(exec(sql)) << sql;
    auto* s = open<KNTQ0242>("KNTQ0242");
    ASSERT_NE(s, nullptr);
    const auto lotSent = [&] { return s->fnProcedureText().split(",").value(7).trimmed(); };
    const auto enter = [&](const QString& typed) {
        s->txtLOT_NO->setText(typed);
        int key = vbKeyReturn;
        s->txtLOT_NO->KeyDown(key, 0);
    };
    EXPECT_TRUE(s->txtLOT_NO->isdicbtn());
    // ticked: a typed beginning opens the period's lots; the choice is what the query sends
    dialogs.answerFinder(0);
    enter("L-7");
    EXPECT_EQ(s->txtLOT_NO->Text(), "L-77");
    EXPECT_EQ(lotSent(), "'L-77'");
    // a lot typed but not confirmed is not sent
    s->txtLOT_NO->setText("L-9");
    EXPECT_EQ(lotSent(), "'L-77'");
    // a lot the period does not hold: the finder finds nothing to choose, the box is emptied
    dialogs.answerFinder(std::nullopt);
    enter("ZZ");
    EXPECT_EQ(s->txtLOT_NO->Text(), "");
    EXPECT_EQ(lotSent(), "''");
    // cleared: free text, no lookup button, no finder, the text as typed
    s->chkFROM_TO->setValue(0);
    s->chkFROM_TO->Click();
    EXPECT_FALSE(s->txtLOT_NO->isdicbtn());
    const int shown = dialogs.shown().size();
    enter("FREE-1");
    s->txtLOT_NO->FindRequest();
    EXPECT_EQ(dialogs.shown().size(), shown);
    EXPECT_EQ(s->txtLOT_NO->Text(), "FREE-1");
    EXPECT_EQ(lotSent(), "'FREE-1'");
    s->chkFROM_TO->setValue(1);
    s->chkFROM_TO->Click();
    EXPECT_TRUE(s->txtLOT_NO->isdicbtn());
}

// The history queries' wait panel and hourglass: shown and painted while the procedure runs,
// gone after it, also when the procedure fails.
TEST_F(CorrectionScreens, HistoryWaitPanelShowsOnlyWhileTheQueryRuns)
{
    gfrmMain->show();
    for (const char* id : {"KNTQ0241", "KNTQ0242"}) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(std::string(id) + (fails ? " failing" : " listing"));
            auto* s = open<settlement::HistoryFrame>(id);
            ASSERT_NE(s, nullptr);
            QWidget* panel = s->findChild<QWidget*>("xPanel4");
            ASSERT_NE(panel, nullptr);
            EXPECT_FALSE(panel->isVisibleTo(s));
            QStringList texts;
            for (const QLabel* l : panel->findChildren<QLabel*>()) texts << l->text();
            EXPECT_TRUE(texts.contains("조회중입니다.") && texts.contains("잠시만 기다려 주십시오.")) << texts.join('|');
            std::optional<bool> shown, hourglass;
            db::Registry::instance().addProcedure(id, [&](db::ProcedureContext& ctx) {
                shown = panel->isVisibleTo(s);
                hourglass = pointertest::hourglassShown();
                if (fails) throw std::runtime_error("the server is gone");
                ctx.addQuery("SELECT '' AS A WHERE 1 = 0");
            });
            {
                settlementtest::BusyNotingDialogs noting(panel);
                s->Data_Query();
                // The failure's box without the panel and the hourglass, its fixed words followed by
                // the database's reason.
                const QString words = QStringLiteral("조회실패|조회중 에러가 발생하여 실행하지 못했습니다. \r\n\r\n");
                ASSERT_EQ(noting.boxes.size(), fails ? 1 : 0) << noting.boxes.join('|').toStdString();
                if (fails) {
                    EXPECT_TRUE(noting.boxes[0].startsWith(words)) << noting.boxes[0].toStdString();
                    EXPECT_GT(noting.boxes[0].trimmed().size(), words.trimmed().size()) << "no reason given";
                }
            }
            settlement::sbRegisterCorrectionProcedures(db::Registry::instance());
            EXPECT_EQ(shown, std::optional<bool>(true));
            EXPECT_EQ(hourglass, std::optional<bool>(true));
            EXPECT_FALSE(panel->isVisibleTo(s));
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            s->Data_Exit();
        }
    }
}

// With "기간적용" cleared and no customer, a key in a style box asks for the customer first: the
// key is taken, the side's style and PO emptied, and the box comes after the key event (once for
// keys typed meanwhile), the focus then on the customer's name.
TEST_F(CorrectionScreens, HistoryStyleKeysWantTheCustomerFirst)
{
    gfrmMain->show();
    auto* s = open<KNTQ0241>("KNTQ0241");
    ASSERT_NE(s, nullptr);
    s->chkFROM_TO->setValue(0);
    s->txtCOM_CODE->setText("");
    s->txtCOM_NAME->setText("");
    s->txtP_STYLE_NO->setText("S");
    s->txtP_PO_NO->setText("P1");
    messages();
    for (int i = 0; i < 2; ++i) {
        int key = 'A';
        s->txtP_STYLE_NO->KeyDown(key, 0);
        EXPECT_EQ(key, 0) << "the key is taken";
    }
    EXPECT_EQ(s->txtP_STYLE_NO->Text(), "");
    EXPECT_EQ(s->txtP_PO_NO->Text(), "");
    EXPECT_EQ(messages(), QStringList()) << "no box inside the key event";
    QApplication::processEvents();
    EXPECT_EQ(messages(), QStringList({"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "}));
    // ticked, the style boxes work without a customer
    s->chkFROM_TO->setValue(1);
    int key = 'A';
    s->txtP_STYLE_NO->KeyDown(key, 0);
    QApplication::processEvents();
    EXPECT_EQ(key, 'A');
    EXPECT_EQ(messages(), QStringList());
}

// A listed row is as high as its text needs: a name of two lines stands whole on its row, a
// row of one line keeps the grid's height.
TEST_F(CorrectionScreens, HistoryRowsTakeTheHeightOfTheirText)
{
    gfrmMain->show();
    for (const char* id : {"KNTQ0241", "KNTQ0242"}) {
        SCOPED_TRACE(id);
        auto* s = open<settlement::HistoryFrame>(id);
        ASSERT_NE(s, nullptr);
        db::Registry::instance().addProcedure(id, [](db::ProcedureContext& ctx) {
            ctx.addQuery("SELECT 'C1' AS A, '2026/12/01' AS B, 'S1' AS C, 'W1' AS D, 'G1' AS E, 'S2' AS F, 'W2' AS G, 'G2' AS H, "
                         "'1' AS I, '10.5' AS J UNION ALL SELECT 'C1', '2026/12/01', 'S1', 'W1\nW1', 'G1', 'S2', 'W2', 'G2', '1', '1'");
        });
        s->Data_Query();
        settlement::sbRegisterCorrectionProcedures(db::Registry::instance());
        ASSERT_GE(s->SS->MaxRows(), 2);
        EXPECT_EQ(s->SS->GetText(4, 2), "W1\nW1");
        EXPECT_EQ(s->SS->RowHeight(1), s->SS->RowHeight(s->SS->MaxRows()));
        EXPECT_GT(s->SS->RowHeight(2), s->SS->RowHeight(1));
        s->Data_Exit();
    }
}

// The history grids' header: a column headed alike in both rows is one cell over both; the sides'
// groups ("수정전", "수정후") stand over their columns.
TEST_F(CorrectionScreens, HistoryHeadersSpanBothRows)
{
    const struct {
        const char* id;
        std::vector<int> spanned;
    } cases[] = {{"KNTQ0241", {1, 2, 9, 10}}, {"KNTQ0242", {1, 2, 7, 8, 9, 10}}};
    for (const auto& c : cases) {
        auto* s = open<settlement::HistoryFrame>(c.id);
        ASSERT_NE(s, nullptr);
        std::vector<int> spanned;
        for (int col = 1; col <= s->SS->MaxCols(); ++col) {
            int rows = 0;
            if (s->SS->GetCellSpan(col, ss::SpreadHeader, nullptr, nullptr, nullptr, &rows) == ss::SpanAnchor && rows == 2)
                spanned.push_back(col);
        }
        EXPECT_EQ(spanned, c.spanned) << c.id;
        s->Data_Exit();
    }
}

} // namespace
