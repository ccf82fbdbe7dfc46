// The barcode shipment screen's save, find, delete and packing list: the number padded, the
// refusals before the transaction that give the rolls back, the lot lines and roll rows as the
// grid holds them with the rolls' shipped flags, a roll another workstation claimed after the idle
// release, the re-save of a stored invoice, the find's question and narrowing, a hand-typed invoice
// shown and refused, the delete with its reservations and the choice of the packing list.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <optional>
#include <thread>

#include "app/printing/report_call.h"
#include "app/printing/report_run.h"
#include "app/printing/report_view.h"
#include "controls/toolbar.h"
#include "gridtools/progress_box.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "report/report.h"
#include "report/report_fixture.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

#include "fabric/invoices/knti0250_fixture.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/invoices/shipment_transfers.h"

namespace {

class Knti0250SaveTest : public Knti0250ScanTest {
protected:
    void SetUp() override
    {
        Knti0250ScanTest::SetUp();
        s->TXTINPUT_ID->setText("TESTER");
    }
    // The scanning panel's rolls confirmed: moved into the grid, then saved.
    void confirm(const std::vector<int>& rolls)
    {
        for (int i : rolls) scan(roll(i));
        dialogs.answerMessage(platform::ID_OK, u("자료를 입력하시겠습니까?"));
        s->BT_BarCode_OK->Click();
    }
    // The roll grid as the panel leaves it, set straight: (pair, row, roll).
    void grid(const std::vector<std::tuple<int, int, int>>& cells, const char* kg = "20.00")
    {
        if (s->SS_SUB->isVisibleTo(s)) s->BT_BarCode_NO->Click();
        s->sbRollGrid_Reset();
        for (const auto& [pair, row, i] : cells) {
            s->SS->SetText(2 * pair - 1, row, roll(i));
            s->SS->SetText(2 * pair, row, kg);
        }
        s->sbSS_Sum();
    }
    QString invoice(const QString& paper)
    {
        return one("SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = '2026/07' AND BOOK_NO = 'S1' AND PAPER_NO = '" + paper + "'");
    }
    QString rows(const QString& paper)
    {
        db::DbSession& d = shell->session();
        QStringList out;
        if (d.OpenResult("SELECT LINE_NUM, Y_NO, ROLL_NUM FROM MK_CHULHA_SUB WHERE BOOK_NO = 'S1' AND PAPER_NO = '" + paper
                         + "' ORDER BY LINE_NUM, Y_NO"))
            for (; !d.EOF(); d.MoveNext()) out << d.GData(0) + ':' + d.GData(1) + ':' + d.GData(2).trimmed();
        d.MClose();
        return out.join(' ');
    }
    // The two packing lists in a report folder the registry points at, for the rest of the test.
    void reportFolder()
    {
        ASSERT_TRUE(reports.isValid());
        QDir().mkpath(reports.filePath("web/SORPT_VIET"));
        for (const char* id : {"PACKING_LIST", "PACKING_LIST_NEW"})
            ASSERT_TRUE(QFile::copy(report_fixture::reportPath(id), reports.filePath(QString("web/SORPT_VIET/%1.RPT").arg(id))));
        registry.emplace("KNT_REGISTRY", reports.filePath("registry.ini").toUtf8());
        platform::RegistryWriter writer(reports.filePath("registry.ini"));
        writer.setValue("REG_APPLOC", reports.filePath("app"));
        writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(reports.filePath("web")).toString());
        ASSERT_TRUE(writer.sync());
    }
    // The toolbar buttons on, each button as its key.
    static QList<int> toolbarOn()
    {
        QList<int> on;
        for (int i = 0; i < kToolButtonCount; ++i) {
            EXPECT_EQ(gfrmMain->MyToolBar1->BtnEnabled(i), gbBtnEnabled[std::size_t(i)]) << "button and key of " << i;
            if (gbBtnEnabled[std::size_t(i)]) on << i;
        }
        return on;
    }
    QTemporaryDir reports;
    std::optional<ScopedEnv> registry;
    QString shipped(int i) { return one("SELECT CHULHA_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = '" + roll(i) + "'"); }
    bool saidSaved(const QStringList& shown) { return shown.filter(u("자료가 저장되었습니다.")).size() == 1; }
    // The find: its question answered with `button` (3 go on, 4 no), the finder's row `choice`.
    void find(int button, std::optional<int> choice = 0)
    {
        dialogs.answerWindow([button](QDialog& dialog) { static_cast<FrmMsgScr&>(dialog).cmdCLOSE_Click(button - 1); },
                             QDialog::Rejected, QString());
        if (button == 3) dialogs.answerFinder(choice);
        s->btnFIND_STYLE_Click();
    }
};

TEST_F(Knti0250SaveTest, ConfirmSavesTheNumberPaddedAndGivesTheRollsBack)
{
    s->TXTPAPER_NO->setText("12");
    confirm({3, 1, 2});
    const QStringList shown = boxes();
    EXPECT_TRUE(saidSaved(shown)) << shown.join('\n');
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "000012");
    EXPECT_EQ(invoice("000012"), "1");
    EXPECT_EQ(rows("000012"), "0:1:" + roll(1) + " 0:2:" + roll(2) + " 0:3:" + roll(3));
    EXPECT_EQ(one("SELECT TOT_ROLLS FROM MK_CHULHA_LOT WHERE PAPER_NO = '000012'"), "3");
    EXPECT_EQ(shipped(1) + shipped(2) + shipped(3) + shipped(4), "YYYN");
    EXPECT_EQ(reservations(), 0);
    // Read again: the saved invoice on screen, its key kept.
    EXPECT_EQ(s->mode, gsModeQuery);
    EXPECT_EQ(s->msQueryFlag, "1");
    EXPECT_EQ(s->SS->GetText(1, 3), roll(3));
    EXPECT_EQ(s->TXTROLLS->Text(), "3");

    // One roll taken off and the save again: it goes back to stock, the rows are the grid's.
    grid({{1, 1, 1}, {1, 2, 2}, {1, 5, 5}});
    dialogs.answerMessage(platform::ID_OK, u("자료를 수정하시겠습니까?"));
    s->Data_Save();
    EXPECT_TRUE(saidSaved(boxes()));
    EXPECT_EQ(rows("000012"), "0:1:" + roll(1) + " 0:2:" + roll(2) + " 0:5:" + roll(5));
    EXPECT_EQ(one("SELECT TOT_ROLLS FROM MK_CHULHA_LOT WHERE PAPER_NO = '000012'"), "3");
    EXPECT_EQ(shipped(1) + shipped(2) + shipped(3) + shipped(5), "YYNY");
    EXPECT_EQ(reservations(), 0);
}

TEST_F(Knti0250SaveTest, RefusalsBeforeTheTransaction)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* message;
        bool released; // the invoice's reservations given back
    };
    const std::vector<Case> cases = {
        {"a number already stored", [&] { ASSERT_TRUE(shell->exec("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) "
                                                                  "VALUES ('2026/07', 'S1', '000001', '2026/07/08')")); },
         "이미같은 송장번호가 존재합니다. ", true},
        {"a number longer than six, answered No",
         [&] {
             s->TXTPAPER_NO->setText("0000001");
             dialogs.answerMessage(platform::ID_NO, u("입력하신 송장번호가 6자리를 넘습니다. 자료를 저장하시겠습니까?"));
         },
         "", true},
        {"an empty shipper", [&] { s->TXTINPUT_ID->setText(""); }, "필수 입력항목중 출고자 항목이 누락되었습니다. ", false},
        {"a date the window refuses", [&] { s->DATCHULHA_DATE->setText("2026/07/07"); }, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        boxes();
        confirm({1, 2});
        const QStringList shown = boxes();
        if (*c.message) { EXPECT_EQ(shown.filter(u(c.message)).size(), 1) << shown.join('\n'); }
        EXPECT_FALSE(saidSaved(shown));
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_SUB"), "0");
        EXPECT_EQ(shipped(1) + shipped(2), "NN");
        EXPECT_EQ(reservations(), c.released ? 0 : 2);
        // The next case starts on the same invoice again.
        ASSERT_TRUE(shell->exec("DELETE FROM MK_CHULHA_MAIN"));
        ASSERT_TRUE(shell->exec("DELETE FROM MK_CHULHA_CHKNUM"));
        s->TXTPAPER_NO->setText("000001");
        s->TXTINPUT_ID->setText("TESTER");
        s->DATCHULHA_DATE->setText("2026/07/08");
        s->BT_BarCode->Click();
    }
}

// The idle watch gave this clerk's rolls back and another workstation took one: the save, which
// claims every roll in its transaction, is refused naming it, and nothing is stored.
TEST_F(Knti0250SaveTest, ARollAnotherWorkstationClaimedRefusesTheSave)
{
    scan(roll(1));
    scan(roll(2));
    ASSERT_TRUE(fabric::fnReleaseRoll(shell->session(), {"2026/07", "S1", "000001"}, roll(2)));
    db::DbSession other(shell->openWorkstation());
    ASSERT_EQ(fabric::fnClaimRoll(other, {"2026/07", "S2", "000009"}, roll(2), "LEE"), fabric::Claim::Claimed);
    boxes();
    dialogs.answerMessage(platform::ID_OK, u("자료를 입력하시겠습니까?"));
    s->BT_BarCode_OK->Click();
    const QStringList shown = boxes();
    EXPECT_FALSE(saidSaved(shown));
    EXPECT_EQ(shown.filter(roll(2) + u("은 출고 등록된 단번 입니다. ")).size(), 1) << shown.join('\n');
    EXPECT_EQ(invoice("000001"), "0");
    EXPECT_EQ(shipped(1) + shipped(2), "NN");
    EXPECT_EQ(reservedBy(roll(1)), "2026/07 S1/000001") << "kept for the next try";
    EXPECT_EQ(reservedBy(roll(2)), "2026/07 S2/000009");

    // Saved at the same time from two workstations: one of them has the roll.
    ASSERT_TRUE(shell->exec("DELETE FROM MK_CHULHA_CHKNUM"));
    fabric::InvoiceInput a = s->fnInvoiceInput();
    fabric::InvoiceInput b = a;
    b.header.paperNo = "000002";
    // Each on a connection of its own (the date window reads the program's own one: left out).
    std::shared_ptr<db::Connection> connections[2] = {shell->openWorkstation(), shell->openWorkstation()};
    std::atomic<int> saved = 0, ready = 0;
    std::vector<std::thread> threads;
    for (int w = 0; w < 2; ++w)
        threads.emplace_back([&, w] {
            db::DbSession session(connections[w]);
            ++ready;
            while (ready < 2) std::this_thread::yield();
            saved += fabric::fnSaveInvoice(session, w ? b : a, {.dateWindow = false}).ok();
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(saved.load(), 1);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_SUB WHERE ROLL_NUM = '" + roll(2) + "'"), "1");
    EXPECT_EQ(reservations(), 0);
}

TEST_F(Knti0250SaveTest, AHandTypedInvoiceShowsItsMachinesAndIsNotSavedHere)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('M02', N'2호기')"));
    fabric::InvoiceInput in = s->fnInvoiceInput();
    in.scanned = false;
    in.header.paperNo = "000007";
    in.rolls = {{0, 1, "M02", "21.5", ""}};
    ASSERT_TRUE(fabric::fnSaveInvoice(shell->session(), in).ok());
    s->BT_BarCode_NO->Click();
    s->TXTPAPER_NO->setText("000007");
    boxes();
    // The header chosen in its finders is the clerk's input: the find asks before reading over it.
    dialogs.answerMessage(platform::ID_NO, u("저장하지 않은 입력 내용"));
    find(3);
    EXPECT_EQ(s->SS->GetText(1, 1), u("2호기"));
    EXPECT_EQ(s->SS->GetText(2, 1), "21.50");
    s->Data_Save();
    EXPECT_EQ(boxes().filter(u(" Bar Code 로 등록된 자료가 아닙니다. ")).size(), 1);
    EXPECT_EQ(one("SELECT ROLL_NUM FROM MK_CHULHA_SUB WHERE PAPER_NO = '000007'"), "M02");
}

// A save the date window refused keeps its rolls held, so the clerk can put the date right and
// save; when the screen leaves the invoice instead, they are given back, else every workstation
// would be refused them for good.
TEST_F(Knti0250SaveTest, RollsHeldByARefusedSaveGoBackWhenTheScreenLeavesTheInvoice)
{
    enum Leave { NewInvoice, Room, Find, Return, Close };
    const struct {
        const char* what;
        Leave leave;
    } cases[] = {{"a new invoice", NewInvoice}, {"another room, a new number", Room}, {"another invoice found", Find},
                 {"switched to a return, its number emptied", Return}, {"the screen closed", Close}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (s->mode == gsModeInsert && s->TXTPAPER_NO->Text().isEmpty()) {
            navyRound1();
            s->cboLOT_NO->setListIndex(0);
            room(0);
            s->TXTINPUT_ID->setText("TESTER");
            s->BT_BarCode->Click();
        }
        ASSERT_TRUE(s->SS_SUB->isVisibleTo(s)) << key() << ' ' << boxes().join('\n').toStdString();
        s->DATCHULHA_DATE->setText("2026/07/07");
        for (int i : {1, 2}) scan(roll(i));
        s->BT_BarCode_OK->Click();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.filter(u("과거 데이터는 저장할 수 없습니다.")).size(), 1) << shown.join('\n');
        ASSERT_EQ(reservations(), 2) << "held while the invoice is on the screen";
        // The header chosen in its finders is the clerk's input: leaving the invoice asks once.
        dialogs.answerMessage(platform::ID_NO, u("저장하지 않은 입력 내용"));
        if (c.leave == Close) {
            s->Unload();
            ASSERT_FALSE(s->isLoaded());
            s = nullptr;
        } else if (c.leave == Room) {
            const QString before = key();
            room(1);
            EXPECT_NE(key(), before);
            EXPECT_EQ(reservations(), 0) << "given back as the room renumbered the invoice";
            s->Data_Insert();
        } else if (c.leave == Return) {
            s->OPTBANIP->setValue(true);
            EXPECT_EQ(s->TXTBOOK_NO->Text(), "R1");
            EXPECT_EQ(s->TXTPAPER_NO->Text(), "");
            EXPECT_EQ(reservations(), 0) << "given back as the return emptied the number";
            s->Data_Insert();
        } else if (c.leave == Find) {
            // Another invoice of the day under the same number, in another book, chosen.
            fabric::InvoiceInput other = s->fnInvoiceInput();
            other.header.bookNo = "S2";
            other.rolls = {{0, 1, roll(9), "20", ""}};
            ASSERT_TRUE(fabric::fnSaveInvoice(shell->session(), other, {.dateWindow = false}).ok());
            find(3);
            EXPECT_EQ(key(), "S2/" + other.header.paperNo);
            EXPECT_EQ(reservations(), 0) << "given back as the find left the invoice";
            s->Data_Insert();
        } else {
            s->Data_Insert();
            EXPECT_EQ(s->mode, gsModeInsert);
        }
        EXPECT_EQ(reservations(), 0);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE BOOK_NO = 'S1'"), "0");
        EXPECT_EQ(shipped(1) + shipped(2), "NN");
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    }
}

// A roll row whose number is no machine's code (a roll the floor added by hand numbers itself
// shorter than a label) shows that number when the invoice is read; a machine's code its name.
TEST_F(Knti0250SaveTest, AShortRollNumberIsShownAsItIs)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('M02', N'2호기')"));
    confirm({1, 2});
    ASSERT_TRUE(saidSaved(boxes()));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL, REMARK) "
                            "VALUES ('2026/07', 'S1', '000001', 0, 3, '2-26070101', 20, 0, ''), "
                            "('2026/07', 'S1', '000001', 0, 4, 'M02', 20, 0, '')"));
    s->fnDataSSQuery();
    EXPECT_EQ(s->SS->GetText(1, 1), roll(1));
    EXPECT_EQ(s->SS->GetText(1, 3), "2-26070101");
    EXPECT_EQ(s->SS->GetText(1, 4), u("2호기"));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(Knti0250SaveTest, FindNeedsADateAndAsks)
{
    confirm({1, 2});
    ASSERT_TRUE(saidSaved(boxes()));
    s->Data_Insert();
    ASSERT_EQ(s->msQueryFlag, "0");
    // No date: nothing is asked.
    s->DATCHULHA_DATE->setText("");
    const auto before = dialogs.shown().size();
    s->btnFIND_STYLE_Click();
    EXPECT_EQ(dialogs.shown().size(), before);
    // Declined: nothing read. (The new invoice's customer "0002" would narrow the finder.)
    s->DATCHULHA_DATE->setText("2026/07/08");
    s->TxtCust_CODE->setText("");
    find(4);
    EXPECT_EQ(s->msQueryFlag, "0");
    EXPECT_EQ(s->mode, gsModeInsert);
    // Found: the invoice and the barcode button.
    find(3);
    EXPECT_EQ(s->msQueryFlag, "1");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "000001");
    EXPECT_EQ(s->SS->GetText(1, 2), roll(2));
    EXPECT_EQ(s->TxtChim_Cnt->Text(), "30");
    EXPECT_TRUE(s->BT_BarCode->isEnabled());
}

TEST_F(Knti0250SaveTest, DeleteGivesTheRollsAndReservationsBack)
{
    // An invoice never saved: said so.
    grid({{1, 1, 1}});
    s->Data_del();
    EXPECT_EQ(boxes().filter(u("삭제할 자료가 없습니다.")).size(), 1);

    // The same number a month earlier keeps its rolls.
    fabric::InvoiceInput june = s->fnInvoiceInput();
    june.header.chulhaDate = "2026/06/30";
    june.header.chulYymm = "2026/06";
    june.rolls = {{0, 1, roll(9), "20", ""}};
    ASSERT_TRUE(fabric::fnSaveInvoice(shell->session(), june, {.dateWindow = false}).ok());
    s->BT_BarCode->Click();
    confirm({1, 2});
    ASSERT_TRUE(saidSaved(boxes()));
    ASSERT_TRUE(fabric::fnClaimRoll(shell->session(), {"2026/07", "S1", "000001"}, roll(3), "TESTER") == fabric::Claim::Claimed);
    dialogs.answerMessage(platform::ID_YES);
    s->Data_del();
    EXPECT_EQ(boxes().filter(u("자료가 삭제되었습니다.")).size(), 1);
    EXPECT_EQ(invoice("000001"), "0");
    EXPECT_EQ(shipped(1) + shipped(2) + shipped(9), "NNY");
    EXPECT_EQ(reservations(), 0);
    EXPECT_EQ(s->mode, gsModeInsert);
}

TEST_F(Knti0250SaveTest, TheReturnOfTwoRollsAndItsDelete)
{
    confirm({1, 2, 3});
    ASSERT_TRUE(saidSaved(boxes()));
    fabric::InvoiceInput back = s->fnInvoiceInput();
    back.isReturn = true;
    back.isNew = true;
    back.header.bookNo = "R1";
    back.header.paperNo = "000004";
    back.rolls = {{0, 1, roll(1), "-20", ""}, {0, 2, roll(2), "-20", ""}};
    ASSERT_TRUE(fabric::fnClaimRoll(shell->session(), {"2026/07", "R1", "000004"}, roll(1), "TESTER") == fabric::Claim::Claimed);
    const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(shell->session(), back);
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(out.paperNo, "000004") << "the number its rolls are reserved under";
    EXPECT_EQ(one("SELECT TOT_ROLLS FROM MK_CHULHA_LOT WHERE BOOK_NO = 'R1'"), "-2");
    EXPECT_EQ(shipped(1) + shipped(2) + shipped(3), "NNY");
    EXPECT_EQ(reservations(), 0);
    // Shown with "출 고" chosen, the return deleted: its rolls are out again.
    s->TXTBOOK_NO->setText("R1");
    s->TXTPAPER_NO->setText("000004");
    find(3);
    ASSERT_EQ(s->TXTBOOK_NO->Text(), "R1");
    s->OPTCHULGO->setValue(true);
    dialogs.answerMessage(platform::ID_YES);
    s->Data_del();
    EXPECT_EQ(shipped(1) + shipped(2) + shipped(3), "YYY");
}

TEST_F(Knti0250SaveTest, PackingListByTheFirstRoll)
{
    reportFolder();
    confirm({1, 2});
    ASSERT_TRUE(saidSaved(boxes()));
    const auto printed = [&] {
        dialogs.answerWindow([](QDialog&) {}, QDialog::Accepted);
        s->Data_Print();
        return gobjReport ? gobjReport->name() : QString();
    };
    EXPECT_EQ(printed(), "PACKING_LIST_NEW");
    // Each roll by its label and lot.
    const QString pages = report::describePages(*gobjReport, gobjReport->layout());
    for (const QString& text : {roll(1), roll(2), QString("K1"), QString("2 절"), QString("S1-000001")})
        EXPECT_TRUE(pages.contains(text)) << text;
    if (const QString dir = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR"); !dir.isEmpty())
        report::ReportRenderer(*gobjReport).pageImage(0, 110).save(dir + "/PACKING_LIST_NEW-1.png");
    s->SS->SetText(1, 1, "M02");
    EXPECT_EQ(printed(), "PACKING_LIST");
}

// The toolbar as on the hand-entry screen: off while the scanning panel is open, then Insert,
// Save, Delete, Print and Exit, so that the saved invoice is printed and deleted by its keys.
TEST_F(Knti0250SaveTest, ToolbarPrintsAndDeletesTheSavedInvoice)
{
    reportFolder();
    gfrmMain->show();
    ASSERT_EQ(gfrmMain->ActiveForm(), s);
    EXPECT_EQ(toolbarOn(), QList<int>{});
    confirm({1, 2});
    ASSERT_TRUE(saidSaved(boxes()));
    EXPECT_EQ(toolbarOn(), (QList<int>{6, 7, 8, 9, 10}));

    bool viewed = false;
    dialogs.answerWindow([&](QDialog& view) { viewed = dynamic_cast<FrmRptView*>(&view) != nullptr; }, QDialog::Accepted);
    sbForm_KeyDown(vbKeyF10, 0);
    EXPECT_TRUE(viewed) << "the packing list in the viewer";
    ASSERT_NE(gobjReport, nullptr);
    EXPECT_EQ(gobjReport->name(), "PACKING_LIST_NEW");
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTI0250", s->fnReportRequest(gobjReport->name())).toStdString(), "");

    // F4 asks first; declined, the invoice stays.
    dialogs.answerMessage(platform::ID_NO);
    sbForm_KeyDown(vbKeyF4, 0);
    EXPECT_EQ(invoice("000001"), "1");
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "000001");
    dialogs.answerMessage(platform::ID_YES);
    sbForm_KeyDown(vbKeyF4, 0);
    EXPECT_EQ(boxes().filter(u("자료가 삭제되었습니다.")).size(), 1);
    EXPECT_EQ(invoice("000001"), "0");
    EXPECT_EQ(shipped(1) + shipped(2), "NN");
    EXPECT_EQ(s->mode, gsModeInsert);
    EXPECT_EQ(toolbarOn(), (QList<int>{6, 7, 8, 9, 10}));

    // A new invoice: print and delete are there and say why nothing happens.
    QString title;
    dialogs.answerWindow([&](QDialog& d) { title = static_cast<FrmMsgScr&>(d).lblTitle->text(); }, QDialog::Rejected);
    sbForm_KeyDown(vbKeyF10, 0);
    EXPECT_EQ(title, u("조회를 확인하십시오."));
    sbForm_KeyDown(vbKeyF4, 0);
    EXPECT_EQ(invoice("000001"), "0");
}

// The hand-over inside the save: the partner's copy for customer "0002", the subsidiary's for
// ship-to "0003" or "0034", both queued with the invoice or neither stored.
TEST_F(Knti0250SaveTest, TransfersQueuedWithTheInvoice)
{
    ASSERT_TRUE(shell->exec("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
                            "('P000000410', '0002', 1, 1, 1, NULL, '0034', 800), ('P000000410', '0002', 1, 1, 1, NULL, '0501', 800), "
                            "('P000000410', '0410', 1, 1, 1, NULL, '0034', 800)"));
    s->BT_BarCode_NO->Click();
    const fabric::InvoiceInput base = s->fnInvoiceInput();
    struct Case {
        const char* what;
        const char* customer;
        const char* shipTo;
        std::vector<int> rolls;
        const char* copies;  // targets queued, "" none
        const char* refusal; // "" saved
    };
    const std::vector<Case> cases = {
        {"partner and subsidiary", "0002", "0034", {1, 2}, "HS QV", ""},
        {"saved again: one copy of each", "0002", "0034", {1, 2, 4}, "HS QV", ""},
        {"neither", "0003", "0002", {3}, "", ""},
        {"the partner's copy cannot be written", "0002", "0501", {5}, "", "Q.V 데이터가 전송되지 않았습니다. "},
        {"the subsidiary's cannot", "0410", "0034", {6}, "", "비나 데이터가 전송되지 않았습니다. "},
    };
    int paper = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool again = QString(c.what).startsWith("saved again");
        if (!again) ++paper;
        if (*c.refusal) { ASSERT_TRUE(shell->exec("DROP TABLE IF EXISTS MK_OUTBOX_ROW")); }
        fabric::InvoiceInput in = base;
        in.line.comCode = c.customer;
        in.line.chulhaCom = c.shipTo;
        in.header.paperNo = QString("%1").arg(10 + paper, 6, 10, QChar('0'));
        in.isNew = !again;
        in.readStamp = again ? fabric::fnInvoiceStamp(shell->session(), "2026/07", "S1", in.header.paperNo) : QString();
        in.rolls.clear();
        for (int i : c.rolls) {
            in.rolls.push_back({0, int(in.rolls.size()) + 1, roll(i), "20", ""});
            ASSERT_EQ(fabric::fnClaimRoll(shell->session(), {"2026/07", "S1", in.header.paperNo}, roll(i), "TESTER"),
                      fabric::Claim::Claimed);
        }
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(shell->session(), in);
        const QString key = fabric::fnShipmentTransferKey("2026/07", "S1", in.header.paperNo);
        if (*c.refusal) {
            EXPECT_EQ(out.text, u(c.refusal));
            EXPECT_EQ(out.title, u("저장 실패"));
            EXPECT_EQ(invoice(in.header.paperNo), "0");
            EXPECT_EQ(shipped(c.rolls[0]), "N");
            EXPECT_EQ(reservedBy(roll(c.rolls[0])), "2026/07 S1/" + in.header.paperNo) << "the release undone too";
            continue;
        }
        ASSERT_TRUE(out.ok()) << out.text;
        QStringList targets;
        db::DbSession& d = shell->session();
        ASSERT_TRUE(d.OpenResult("SELECT TARGET, STATE FROM MK_OUTBOX WHERE XFER_KEY = '" + key + "' ORDER BY TARGET"));
        for (; !d.EOF(); d.MoveNext()) targets << d.GData(0).trimmed() + (d.GData(1) == "P" ? "" : "?");
        d.MClose();
        EXPECT_EQ(targets.join(' '), c.copies);
        if (*c.copies) {
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_OUTBOX_ROW WHERE TARGET = 'QV' AND XFER_KEY = '" + key + "'"),
                      QString::number(2 + c.rolls.size()))
                << "the header, its line and a row per roll";
        }
        EXPECT_EQ(reservations(), 0);
    }
}

} // namespace
