// The barcode screen's "출고정보 조회": the finder over the shipment date and the filled boxes, and
// the invoice read back two columns a lot line (labels, or the machine of a roll typed by hand).
#include "fabric/invoices/knti0225_fixture.h"

#include "controls/user_edit.h"
#include "data/binding/form_save.h"
#include "fabric/invoices/KNTI0250.h"
#include "fabric/invoices/invoice_save.h"
#include "gridtools/progress_box.h"
#include "number_refusal.h"

#include <QApplication>

namespace {

using fabrictest::Knti0225Test;

class Knti0250FindTest : public Knti0225Test {
protected:
    void SetUp() override
    {
        Knti0225Test::SetUp();
        // Label rolls of black, and the machines of the rolls typed by hand.
        QStringList rolls;
        for (int i = 1; i <= 40; ++i) rolls << QString("('2026/06/01', 'M01', 1, 'D', '%1', 'L1', 20, 'Y', 'N')").arg(label(i));
        ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, "
                         "CHULHA_STATUS) VALUES " + rolls.join(", ")));
        ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, USE_YN) VALUES ('M01', 'A01', 'Y')"));
        ASSERT_TRUE(exec("UPDATE MK_WORKSHEET SET TF_CODE = '02', TFS_CODE = '005'"));
        shell->grant("KNTI0250");
        b = static_cast<KNTI0250*>(fnScreenLoad("KNTI0250"));
        ASSERT_NE(b, nullptr);
        b->SetFocus();
    }
    void TearDown() override
    {
        if (b) b->Unload();
        Knti0225Test::TearDown();
    }
    static QString label(int i) { return QString("R%1").arg(100000000000 + i); }
    // The customer and style an invoice ships.
    struct OrderOf {
        QString com, po, style;
    };
    // An invoice of black stored as another workstation would: `perLine` rolls a lot line (labels
    // from `firstLabel` on, or machine M01 typed by hand), the last line's memo set.
    QString store(const QString& date, const std::vector<int>& perLine, int firstLabel = 1, bool isReturn = false,
                  bool byHand = false, const QString& kg = "20.5", const OrderOf& order = {"0101", "P000000001", "ST-1"})
    {
        fabric::InvoiceInput in;
        in.header.chulhaDate = date;
        in.header.inputId = "E01";
        in.header.gotName = "QV";
        in.line = {.comCode = order.com, .poNo = order.po, .styleNo = order.style, .wsSerl = "1", .nameNo = "1", .step = "1",
                   .tgCode = "HTX01", .subCom = "0001", .iptCode = "01", .chulhaCom = "0301", .lotNo = "L1", .llF = "2.5",
                   .llB = "2.7", .llT = {}, .llSp = {}, .smpNo = {}, .bodyGubun = {}};
        int n = firstLabel - 1;
        for (int l = 0; l < int(perLine.size()); ++l)
            for (int r = 1; r <= perLine[size_t(l)]; ++r) in.rolls.push_back({l, r, byHand ? "M01" : label(++n), kg, ""});
        in.memos[int(perLine.size()) - 1] = QString::fromUtf8("하얀선 묶음");
        in.isReturn = isReturn;
        in.scanned = !byHand;
        in.user = "TESTER";
        db::DbSession db(gobjConnHolder->Connection());
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(db, in, {.dateWindow = false});
        EXPECT_TRUE(out.ok()) << out.text;
        return out.bookNo + '/' + out.paperNo;
    }
    // "출고정보 조회" on the customer's invoices: the question answered with `button` (3 yes, 4 no,
    // -1 its window closed without an answer), the finder with `choice`.
    void find(int button, std::optional<int> choice)
    {
        b->TxtCust_CODE->setText("0101");
        dialogs.answerWindow(
            [button](QDialog& dialog) {
                if (button > 0) static_cast<FrmMsgScr&>(dialog).cmdCLOSE_Click(button - 1);
            },
            QDialog::Rejected, QString());
        if (button != 4) dialogs.answerFinder(choice);
        b->btnFIND_STYLE_Click();
    }
    QString key() const { return b->TXTCHUL_YYMM->Text() + ' ' + b->TXTBOOK_NO->Text() + '/' + b->TXTPAPER_NO->Text(); }
    QStringList finderRows() const
    {
        QStringList out;
        if (const platform::ShownDialog* f = lastFinder())
            for (const QStringList& r : f->rows) out << r.join('|');
        return out;
    }

    KNTI0250* b = nullptr;
};

TEST_F(Knti0250FindTest, NothingChangesWithoutADateAnAnswerOrAChoice)
{
    store("2026/06/15", {2});
    const qsizetype before = dialogs.shown().size();
    struct Case {
        const char* what;
        QString date;
        int button; // 0: the question is not asked; -1: its window closed without an answer
        bool finderShown;
    };
    const Case cases[] = {
        {"no shipment date", "", 0, false},
        {"the question declined", "2026/06/15", 4, false},
        {"the finder closed without a choice", "2026/06/15", 3, true},
        // only No ends the find: the question's window closed without an answer goes on to the finder
        {"the question's window closed", "2026/06/15", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype shown = dialogs.shown().size();
        b->DATCHULHA_DATE->setText(c.date);
        if (c.button) find(c.button, std::nullopt);
        else b->btnFIND_STYLE_Click();
        EXPECT_EQ(dialogs.shown().size() - shown, c.button == 0 ? 0 : c.finderShown ? 2 : 1);
        EXPECT_EQ(b->mode, gsModeInsert);
        EXPECT_EQ(b->msQueryFlag, "0");
        EXPECT_EQ(b->TXTBOOK_NO->Text() + b->TXTPAPER_NO->Text(), "");
        EXPECT_EQ(b->SS->GetText(1, 1), "");
    }
    EXPECT_GT(dialogs.shown().size(), before);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// On a new invoice the finder's conditions typed (customer, date, style, room) are no input of an
// invoice: the find asks no unsaved-input question over them alone; a box of the invoice typed
// besides still asks, and declining it finds nothing.
TEST_F(Knti0250FindTest, TheFindersConditionsAloneAskNoUnsavedQuestion)
{
    store("2026/06/15", {2});
    const struct {
        const char* what;
        std::vector<QWidget*> typed;
        bool asks;
    } cases[] = {
        {"the customer", {b->txtCust_NAME, b->TxtCust_CODE}, false},
        {"customer, date and style", {b->txtCust_NAME, b->DATCHULHA_DATE, b->TXTSTYLE_NO}, false},
        {"the customer and the receiver", {b->txtCust_NAME, b->TXTGOT_NAME}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b->Data_Insert();
        ASSERT_EQ(b->mode, gsModeInsert);
        b->DATCHULHA_DATE->setText("2026/06/15");
        for (QWidget* w : c.typed) controls::setUserEdited(w, true);
        const qsizetype before = dialogs.shown().size();
        if (c.asks) {
            dialogs.answerMessage(platform::ID_CANCEL);
            b->btnFIND_STYLE_Click();
        } else {
            find(4, std::nullopt);
        }
        QStringList titles;
        for (qsizetype i = before; i < dialogs.shown().size(); ++i) titles << dialogs.shown()[i].title;
        EXPECT_EQ(titles.contains("입력 내용 확인"), c.asks) << titles.join(" / ").toStdString();
        EXPECT_EQ(b->mode, gsModeInsert);
        for (QWidget* w : c.typed) controls::setUserEdited(w, false);
        controls::setUserEdited(b->TXTGOT_NAME, false);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(Knti0250FindTest, ALabelInvoiceComesBackTwoColumnsALine)
{
    store("2026/06/14", {1}, 40);
    const QString stored = store("2026/06/15", {10, 10, 10, 2});
    find(3, 0);
    // Only the date's invoices are offered.
    const QStringList rows = finderRows();
    ASSERT_EQ(rows.size(), 1) << rows.join(" / ") << " (the invoice once, not once a lot line)";
    for (const QString& r : rows) EXPECT_TRUE(r.contains("2026/06/15")) << r;
    EXPECT_EQ(key(), "2026/06 " + stored);
    EXPECT_EQ(b->mode, gsModeQuery);
    EXPECT_EQ(b->msQueryFlag, "1");
    ASSERT_EQ(b->SS->MaxCols(), 8) << "lines 0 to 3";
    EXPECT_EQ(b->SS->GetText(7, 0), QString::fromUtf8("단번"));
    EXPECT_EQ(b->SS->GetText(8, 0), QString::fromUtf8("중량"));
    const struct {
        int col, row;
        QString text;
    } cells[] = {
        {1, 1, label(1)}, {2, 1, "20.50"}, {3, 10, label(20)}, {5, 1, label(21)}, {7, 2, label(32)}, {8, 2, "20.50"},
        {7, 3, ""}, {2, 16, "205.00"}, {8, 16, "41.00"}, {8, 17, QString::fromUtf8("하얀선 묶음")}, {2, 17, ""},
    };
    for (const auto& c : cells) EXPECT_EQ(b->SS->GetText(c.col, c.row), c.text) << c.col << "," << c.row;
    EXPECT_EQ(b->TXTROLLS->Text(), "32");
    EXPECT_EQ(b->TXTTOT_KG->Text(), "656.00");
    EXPECT_EQ(b->FltLoop_F->Value(), 2.5);
    EXPECT_EQ(b->FltLoop_B->Value(), 2.7);
    EXPECT_EQ(b->TxtChim_Cnt->Text(), "24");
    EXPECT_EQ(b->Txt_TF->Text(), "02");
    EXPECT_EQ(b->TXTGUBUN_NAME->Text(), "BLACK");
    EXPECT_EQ(b->TXTLOT_NO->Text(), "L1");
    EXPECT_TRUE(b->BT_BarCode->isEnabled());
    EXPECT_FALSE(b->fnHasUnsavedInput());
    // A found invoice keeps its key when another room is chosen; the question declined keeps it shown.
    b->CBOIPT_NAME->setListIndex(1);
    EXPECT_EQ(key(), "2026/06 " + stored);
    b->CBOIPT_NAME->setListIndex(0);
    find(4, std::nullopt);
    EXPECT_EQ(b->msQueryFlag, "1");
    EXPECT_EQ(b->SS->GetText(1, 1), label(1));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(Knti0250FindTest, HandRollsShowTheirMachineAndAReturnCountsMinus)
{
    store("2026/06/14", {3}, 1, false, false, "20");
    store("2026/06/15", {3}, 1, true, false, "-20");
    store("2026/06/15", {2}, 1, false, true, "18.5");
    const struct {
        const char* what;
        int row;          // the finder's row
        const char* book; // the invoice it must be
        QString first, kg, rolls, total;
    } cases[] = {
        {"scanned return", 0, "R1", label(1), "-20.00", "-3", "-60.00"},
        {"typed by hand", 1, "S1", "A01", "18.50", "2", "37.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new invoice of today: the finder narrowed by the date alone.
        b->Data_Insert();
        b->TxtCust_CODE->setText("0101");
        dialogs.answerWindow([](QDialog& dialog) { static_cast<FrmMsgScr&>(dialog).cmdCLOSE_Click(2); }, QDialog::Rejected, QString());
        dialogs.answerFinder(std::nullopt);
        b->btnFIND_STYLE_Click();
        int index = -1;
        const QStringList rows = finderRows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].section('|', 1, 1) == c.book) index = i;
        ASSERT_GE(index, 0) << rows.join(" / ");
        find(3, index);
        EXPECT_EQ(b->TXTBOOK_NO->Text(), c.book);
        EXPECT_EQ(b->SS->GetText(1, 1), c.first);
        EXPECT_EQ(b->SS->GetText(2, 1), c.kg);
        EXPECT_EQ(b->TXTROLLS->Text(), c.rolls);
        EXPECT_EQ(b->TXTTOT_KG->Text(), c.total);
    }
    // Typed by hand, the invoice is no scanning panel's.
    b->BT_BarCode->Click();
    EXPECT_FALSE(b->SS_SUB->isVisibleTo(b));
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(QString::fromUtf8("Bar Code 로 등록된 자료가 아닙니다"))) << shown.join(" / ");
    EXPECT_FALSE(b->BT_BarCode->isEnabled());
}

TEST_F(Knti0250FindTest, AnInvoiceOfACustomerWhoseNameAnotherSharesComesBackAsStored)
{
    // Two trading customers of one short name, each with a style of its own and an invoice of the day.
    ASSERT_TRUE(exec(QString::fromUtf8("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, OUTGO_COM, SUB_COM) "
                                       "VALUES ('0102', N'가나상사', 'Y', 'Y', 'N', 'N')")));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0102', 'P000000009', 'ST-9', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) "
                     "VALUES ('P000000009', '0102', 1, 1, 1, NULL, '0301', 1000)"));
    const OrderOf first{"0101", "P000000001", "ST-1"}, second{"0102", "P000000009", "ST-9"};
    const QString stored[] = {store("2026/06/15", {2}, 1, false, false, "20.5", first),
                              store("2026/06/15", {2}, 3, false, false, "20.5", second)};
    // Whichever of the two the database names first, the other is the one a look-up by the name
    // would lose.
    const struct {
        const char* what;
        OrderOf order;
        QString invoice;
        int firstLabel;
        bool clickButton; // the name box left for the button before the finder (else the finder's Tab leaves it)
    } cases[] = {
        {"the first customer, the finder's Tab", first, stored[0], 1, false},
        {"the second customer, the finder's Tab", second, stored[1], 3, false},
        {"the first customer, the button clicked", first, stored[0], 1, true},
        {"the second customer, the button clicked", second, stored[1], 3, true},
    };
    // Focus only moves, and a box is only left, in an active window.
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b->Data_Insert();
        // The clerk types the customer's code and goes on into its name.
        b->TxtCust_CODE->setText(c.order.com);
        EXPECT_EQ(b->txtCust_NAME->Text(), QString::fromUtf8("가나상사"));
        b->txtCust_NAME->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), b->txtCust_NAME);
        if (c.clickButton) b->btnFIND_STYLE->setFocus();
        const qsizetype shown = dialogs.shown().size();
        dialogs.answerWindow([](QDialog& dialog) { static_cast<FrmMsgScr&>(dialog).cmdCLOSE_Click(2); }, QDialog::Rejected, QString());
        dialogs.answerFinder(0);
        b->btnFIND_STYLE_Click();
        EXPECT_EQ(dialogs.shown().size() - shown, 2) << "the question and the invoice finder, no other finder";
        EXPECT_EQ(b->TXTBOOK_NO->Text() + '/' + b->TXTPAPER_NO->Text(), c.invoice);
        EXPECT_EQ(b->TxtCust_CODE->Text(), c.order.com);
        EXPECT_EQ(b->TXTPO_NO->Text(), c.order.po);
        EXPECT_EQ(b->TXTSTYLE_NO->Text(), c.order.style);
        EXPECT_EQ(b->SS->GetText(1, 1), label(c.firstLabel));
        EXPECT_EQ(b->SS->GetText(1, 2), label(c.firstLabel + 1));
        // Left again, the name keeps the customer shown.
        b->txtCust_NAME->setFocus();
        b->TXTSTYLE_NO->setFocus();
        EXPECT_EQ(b->TxtCust_CODE->Text(), c.order.com);
        EXPECT_EQ(b->TXTPO_NO->Text(), c.order.po);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// As on the hand-entry screen: the barcode screen's read of the lot lines or rolls that fails
// part-way leaves a new invoice, and a save then stores nothing over the invoice found.
TEST_F(Knti0250FindTest, AReadThatFailsPartWayLeavesNothingToSaveOver)
{
    const char* statements[] = {"SELECT MAX(LINE_NUM)", "COL_MEMO", "FROM MK_CHULHA_SUB A LEFT OUTER JOIN"};
    store("2026/06/15", {3, 2});
    const auto rolls = [] {
        QStringList out;
        db::DbSession q(gobjConnHolder->Connection());
        if (!q.OpenResult("SELECT LINE_NUM, Y_NO, ROLL_NUM FROM MK_CHULHA_SUB ORDER BY LINE_NUM, Y_NO")) return QStringList{"<error>"};
        for (; !q.EOF(); q.MoveNext()) out << q.GData(0) + '|' + q.GData(1) + '|' + q.GData(2).trimmed();
        return out;
    };
    const QStringList storedRolls = rolls();
    ASSERT_EQ(storedRolls.size(), 5);
    for (const char* statement : statements) {
        SCOPED_TRACE(statement);
        b->sbMarkSaved();
        b->Data_Insert();
        b->DATCHULHA_DATE->setText("2026/06/15");
        {
            db::FailNextStatement failing(QString::fromUtf8(statement));
            find(3, 0);
            EXPECT_TRUE(failing.met()) << dialogs.problems().toStdString();
        }
        EXPECT_EQ(b->mode, gsModeInsert);
        EXPECT_EQ(b->TXTPAPER_NO->Text(), "");
        EXPECT_EQ(b->SS->GetText(1, 1), "");
        if (b->mode != gsModeInsert) dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("자료를"));
        b->Data_Save();
        EXPECT_EQ(rolls(), storedRolls);
    }
}


} // namespace
