// The subcontract fabric receipt screen: header lookups (knitters of the customer's allocations,
// styles allocated to them, open or all, the order and sample lines), the lot lookup over the
// yarn shipped to the knitter, the lot query and the receipt finder, the locked keys of a loaded
// receipt, its save and delete, and bad input.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QTest>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/user_edit.h"
#include "controls/grid_test_util.h"
#include "data/qstring_print.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "fabric/receipts/KNTI0610.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "number_refusal.h"
#include "pointer_at_boxes.h"

#include "fabric/fabric_fixture.h" // QString in failure messages

namespace {

class Knti0610Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
        shell = std::make_unique<ShellHarness>("TESTER");
        dialogs.setAnswerOkBoxes(true);
        const char* statements[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM) VALUES ('0001', 'H.S.Tx.', 'N', 'N', 'N'), "
            "('0101', N'가나상사', 'Y', 'Y', 'N'), ('0201', N'편직하청', 'N', 'Y', 'Y'), ('0202', N'편직둘', 'N', 'Y', 'Y')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-1', 'N'), "
            "('0101', 'P000000002', 'ST-OLD', 'Y'), ('0101', 'P000000009', N'샘플-A', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P000000001', '0101', 1, 'WS-A'), "
            "('P000000002', '0101', 1, 'WS-OLD')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P000000001', '0101', 1, 1, 'BLACK'), "
            "('P000000002', '0101', 1, 1, 'GREY')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('P000000001', '0101', 1, 1, '10001')",
            // Black of ST-1 knitted by 0201; the closed ST-OLD by 0201 too; 0202 holds nothing of 0101.
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P000000001', '0101', 1, 1, 1, '0201', '0101', 500), ('P000000002', '0101', 1, 1, 1, '0201', '0101', 100)",
            // Yarn shipped to 0201 for ST-1: lots LA-1 and LB-2 before the 15th, LC-3 after, and an offset line.
            "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_FEE) VALUES "
            "('000001', '2026/06/01', 'P000000001', '0101', 1, 1, '0201', 0), "
            "('000002', '2026/06/20', 'P000000001', '0101', 1, 1, '0201', 0)",
            "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN) VALUES "
            "('000001', '2026/06/01', '10001', 'LA-1', '01', 'B', 2, 40, '1'), "
            "('000001', '2026/06/01', '10001', 'LB-2', '01', 'B', 2, 40, '1'), "
            "('000001', '2026/06/01', '10001', N'상계처리', '01', 'B', 0, 1, '1'), "
            "('000002', '2026/06/20', '10001', 'LC-3', '01', 'B', 2, 40, '1')",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, RECEIPT_DATE, SMP_STATUS, SUB_COM) VALUES "
            "('2026SP-0001-00000000000000000B1', '0101', '2026/06/01', '01', '0201')",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, ORDER_KG) VALUES ('2026SP-0001-00000000000000000B1', 'B', 2, 30)",
        };
        for (const char* sql : statements) ASSERT_TRUE(shell->exec(QString::fromUtf8(sql))) << sql;
        shell->grant("KNTI0610");
        s = static_cast<KNTI0610*>(fnScreenLoad("KNTI0610"));
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override
    {
        if (s) s->Unload();
        shell.reset();
        platform::Clock::reset();
    }
    QStringList messages()
    {
        QStringList out;
        for (int i = seen; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].kind == platform::DialogKind::MessageBox) out << dialogs.shown()[i].text.trimmed();
        seen = dialogs.shown().size();
        return out;
    }
    const platform::ShownDialog* lastFinder() const
    {
        for (qsizetype i = dialogs.shown().size() - 1; i >= 0; --i)
            if (dialogs.shown()[i].kind == platform::DialogKind::Finder) return &dialogs.shown()[i];
        return nullptr;
    }
    QStringList finderRows(int column)
    {
        QStringList out;
        if (const platform::ShownDialog* f = lastFinder())
            for (const QStringList& r : f->rows) out << r.value(column);
        return out;
    }
    // Customer 0101, knitter 0201, ST-1 and its one order line, as a clerk picks them.
    void header(const QString& style = "ST-1")
    {
        s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
        s->sbCustName_Enter();
        s->TxtSub_Name->setText(QString::fromUtf8("편직하청"));
        s->sbSubName_Enter();
        dialogs.answerFinder(0, QString::fromUtf8("자료찾기"));
        s->TXTSTYLE_NO->setText(style);
        s->sbStyleName_Enter();
    }
    QString one(const QString& sql)
    {
        db::DbSession& q = shell->session();
        if (!q.OpenResult(sql) || q.EOF()) return {};
        QStringList f;
        for (int i = 0; i < q.FieldCount(); ++i) f << q.GData(i);
        q.MClose();
        return f.join('|');
    }
    void lot(int row, const QString& lot, const QString& rolls, const QString& kg)
    {
        if (s->SS->MaxRows() < row) s->SS->setMaxRows(row);
        s->SS->SetText(0, row, "I");
        s->SS->SetText(1, row, lot);
        s->SS->SetText(2, row, rolls);
        s->SS->SetText(3, row, kg);
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
    KNTI0610* s = nullptr;
    int seen = 0;
};

TEST_F(Knti0610Test, HeaderLookupsFollowTheAllocations)
{
    header();
    EXPECT_EQ(s->TxtCom_Code->Text(), "0101");
    EXPECT_EQ(s->TxtSub_Com->Text(), "0201");
    // The order-line finder filled every box, the style key last: none was emptied.
    EXPECT_EQ(s->TXTPO_NO->Text(), "P000000001");
    EXPECT_EQ(s->TXTWS_SERL->Text(), "1");
    EXPECT_EQ(s->TXTWS_NAME->Text(), "WS-A");
    EXPECT_EQ(s->TXTNAME_NO->Text(), "1");
    EXPECT_EQ(s->TXTGubun_Name->Text(), "BLACK");
    // Another style key empties the order line.
    s->TXTPO_NO->setText("P000000002");
    EXPECT_EQ(s->TXTWS_NAME->Text(), "");
    EXPECT_EQ(s->TXTNAME_NO->Text(), "");

    // The style finder: open styles allocated to the knitter; "전체" adds the closed one; with
    // "샘플" the customer's sample styles whatever the knitter.
    const struct {
        bool all, sample;
        QStringList styles;
    } cases[] = {{false, false, {"ST-1"}}, {true, false, {"ST-1", "ST-OLD"}}, {false, true, {QString::fromUtf8("샘플-A")}}};
    for (const auto& c : cases) {
        s->chkSAMPLE->setValue(c.sample ? 1 : 0);
        s->chkALL->setValue(c.all ? 1 : 0);
        dialogs.answerFinder(std::nullopt, "STYLE NO");
        s->sbStyle_Find();
        QStringList got = finderRows(0);
        got.sort();
        EXPECT_EQ(got, c.styles) << c.all << c.sample;
    }
    EXPECT_FALSE(s->chkALL->isEnabled()); // ticked "샘플" disables "전체"
    // A knitter without allocations of the customer is not offered.
    s->chkSAMPLE->setValue(0);
    dialogs.answerFinder(std::nullopt);
    s->TxtSub_Name->setText(QString::fromUtf8("편직둘"));
    s->sbSubName_Enter();
    EXPECT_EQ(s->TxtSub_Com->Text(), "");
    EXPECT_EQ(s->TxtSub_Name->Text(), "");
}

// Of two customers of one short name, the one chosen in the finder stands when its box is left
// (or Enter is pressed in it); looked up by the name again, the first of them took its place.
TEST_F(Knti0610Test, ACustomerChosenAmongEqualNamesStands)
{
    ASSERT_TRUE(shell->exec(QString::fromUtf8("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM) VALUES "
                                              "('0105', N'가나상사', 'Y', 'Y', 'N')")));
    // As the finder writes a choice: the name, then the code.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->TxtCom_Code->setText("0105");
    s->sbCustName_Enter();
    EXPECT_EQ(s->TxtCom_Code->Text(), "0105");
    EXPECT_EQ(s->txtCust_NAME->Text(), QString::fromUtf8("가나상사"));
}

// The knitter and the style hang on the customer, the style on the knitter: another parent, or a
// name edited that empties its code, keeps a child only where it still stands under it.
TEST_F(Knti0610Test, AnotherCustomerOrKnitterKeepsOnlyTheChildrenItHolds)
{
    ASSERT_TRUE(shell->exec(QString::fromUtf8("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM) VALUES "
                                              "('0102', N'다라상사', 'Y', 'Y', 'N')")));
    const struct {
        const char* what;
        std::function<void()> change;
        QString knitter, style;
    } cases[] = {
        {"the same customer chosen again", [&] { s->TxtCom_Code->setText("0101"); }, "0201", "P000000001"},
        {"a customer the knitter holds nothing of",
         [&] {
             s->txtCust_NAME->setText(QString::fromUtf8("다라상사"));
             s->sbCustName_Enter();
         },
         "", ""},
        {"a letter taken off the customer's name",
         [&] {
             s->txtCust_NAME->setCursorPosition(4);
             QTest::keyClick(s->txtCust_NAME, Qt::Key_Backspace);
         },
         "", ""},
        {"a knitter that holds no allocation of the style",
         [&] {
             s->TxtSub_Com->setText("0202");
             s->TxtSub_Name->setText(QString::fromUtf8("편직둘"));
         },
         "0202", ""},
    };
    for (const auto& c : cases) {
        header();
        ASSERT_EQ(s->TXTPO_NO->Text(), "P000000001") << c.what;
        c.change();
        EXPECT_EQ(s->TxtSub_Com->Text(), c.knitter) << c.what;
        EXPECT_EQ(s->TXTPO_NO->Text(), c.style) << c.what;
        if (c.style.isEmpty()) {
            EXPECT_EQ(s->TXTWS_SERL->Text(), "") << c.what << ": the order line follows the style";
        }
    }
}

TEST_F(Knti0610Test, LotLookupOffersTheYarnShippedToTheKnitter)
{
    header();
    const struct {
        const char* typed;
        std::optional<int> choice; // the finder's answer when it opens
        const char* cell;
        bool finder;
    } cases[] = {
        {"LB", std::nullopt, "LB-2", false}, // one lot begins with it: filled without a finder
        {"", 0, "LA-1", true},               // the finder of every lot up to the date
        {"L", std::nullopt, "", true},       // several: the finder, cancelled, empties the cell
        {"LC", std::nullopt, "", true},      // shipped after the date: none, finder cancelled
    };
    for (const auto& c : cases) {
        const qsizetype before = dialogs.shown().size();
        s->SS->SetText(1, 1, c.typed);
        if (c.finder) dialogs.answerFinder(c.choice, "LOT NO");
        s->sbLot_Find(1, 1);
        EXPECT_EQ(s->SS->GetText(1, 1), c.cell) << c.typed;
        EXPECT_EQ(dialogs.shown().size() > before, c.finder) << c.typed;
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
        if (c.finder && QString(c.typed).isEmpty()) {
            QStringList lots = finderRows(0);
            lots.sort();
            EXPECT_EQ(lots, QStringList({"LA-1", "LB-2"})); // never "상계처리", nor a lot shipped later
        }
    }
}

TEST_F(Knti0610Test, SaveQueryLockAndDelete)
{
    header();
    s->TxtProd_Paper_No->setText("INV-1");
    s->TXTSUB_PROD_NO->setText("K-1");
    s->CHKFEE_GUBUN->setValue(1);
    EXPECT_EQ(s->TXTFEE_GUBUN->Text(), "Y");
    lot(1, "LA-1", "3", "61.5");
    lot(2, "LB-2", "2", "40");
    lot(3, "", "", ""); // the empty last line
    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("저장"));
    s->Data_Save();
    EXPECT_EQ(one("SELECT COUNT(*), SUM(TOT_ROLLS), MIN(FEE_GUBUN), MIN(SUB_PROD_NO) FROM MK_PROD_IPHA"), "2|5|Y|K-1");
    // The screen is back to a new receipt.
    EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
    EXPECT_EQ(s->TxtProd_Paper_No->Text(), "");

    // Query finds it again: its keys are locked, its lots are typed not looked up.
    header();
    s->TxtProd_Paper_No->setText("INV-1");
    s->Data_Query();
    EXPECT_EQ(s->mode, QString::fromUtf8("조회"));
    EXPECT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(s->SS->GetText(1, 1), "LA-1");
    for (QWidget* key : std::initializer_list<QWidget*>{s->DATIpha_Date, s->txtCust_NAME, s->TxtSub_Name, s->TXTSTYLE_NO,
                                                        s->TxtProd_Paper_No, s->chkSAMPLE})
        EXPECT_FALSE(key->isEnabled()) << key->objectName();
    const qsizetype before = dialogs.shown().size();
    s->SS->SetText(1, 1, "");
    s->SS->Click(1, 1);
    s->SS->SetActiveCell(1, 1);
    int f9 = vbKeyF9;
    s->SS->KeyDown(f9, 0);
    EXPECT_EQ(dialogs.shown().size(), before); // no lot finder in a stored receipt
    s->SS->SetText(1, 1, "LA-1");

    // A receipt of another day is refused by the entry window before anything is asked.
    platform::Clock::set(QDateTime(QDate(2026, 6, 16), QTime(9, 0)));
    messages();
    s->Data_del();
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8("과거 데이터는 삭제할 수 없습니다.")});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PROD_IPHA"), "2");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));

    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("삭제"));
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PROD_IPHA"), "0");
    EXPECT_TRUE(messages().contains(QString::fromUtf8("자료 삭제가 완료되었습니다.")));
    EXPECT_TRUE(s->TxtProd_Paper_No->isEnabled());
    s->Data_del();
    EXPECT_TRUE(messages().contains(QString::fromUtf8("삭제할 자료가 없습니다.")));

    // A receipt that is not stored: the message, the new-receipt mode.
    header();
    s->TxtProd_Paper_No->setText("NONE");
    {
        pointertest::PointerAtBoxes pointer(dialogs);
        s->Data_Query();
        EXPECT_EQ(pointer.boxes, QStringList{QString::fromUtf8("조회 확인|arrow")}) << "the query's hourglass ends before its box";
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages().contains(QString::fromUtf8("조건에 맞는 데이터가 없습니다.")));
    EXPECT_EQ(s->mode, QString::fromUtf8("추가"));
    EXPECT_TRUE(s->TxtProd_Paper_No->isEnabled());
}

TEST_F(Knti0610Test, AFinderLoadedSampleReceiptKeepsItsSampleColumns)
{
    // A sample receipt: the sample line finder fills the request, numbered SP0001 as typed.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->sbCustName_Enter();
    s->chkSAMPLE->setValue(1);
    s->TxtSub_Name->setText(QString::fromUtf8("편직하청"));
    s->sbSubName_Enter();
    ASSERT_EQ(s->TxtSub_Com->Text(), "0201");
    dialogs.answerFinder(0, QString::fromUtf8("자료찾기"));
    s->TXTSTYLE_NO->setText(QString::fromUtf8("샘플-A"));
    s->sbStyleName_Enter();
    EXPECT_EQ(s->TXTSMP_NO->Text(), "2026SP-0001-00000000000000000B1");
    EXPECT_EQ(s->TXTBODY_GUBUN->Text(), "B");
    EXPECT_EQ(s->TXTWS_SERL->Text(), "2");
    EXPECT_EQ(s->TXTNAME_NO->Text(), "0");
    s->TxtProd_Paper_No->setText("SP0001");
    lot(1, "S-1", "1", "5");
    dialogs.answerMessage(platform::ID_OK);
    s->Data_Save();
    ASSERT_EQ(one("SELECT SMP_NO, BODY_GUBUN FROM MK_PROD_IPHA"), "2026SP-0001-00000000000000000B1|B");

    // Found again through the receipt finder (customer and knitter only) and saved with a new
    // quantity: the sample columns stay on the lot.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    s->sbCustName_Enter();
    s->TxtSub_Name->setText(QString::fromUtf8("편직하청"));
    s->sbSubName_Enter();
    s->DATIpha_Date->setText(QString());
    dialogs.answerFinder(0, QString::fromUtf8("자료찾기"));
    s->btnFIND_PAPER_Click();
    ASSERT_EQ(s->mode, QString::fromUtf8("조회"));
    EXPECT_EQ(s->TXTWS_NAME->Text(), "2026SP-0001-00000000000000000B1"); // no worksheet: the sample number
    s->SS->SetText(0, 1, "U");
    s->SS->SetText(2, 1, "2");
    dialogs.answerMessage(platform::ID_OK);
    s->Data_Save();
    EXPECT_EQ(one("SELECT TOT_ROLLS, SMP_NO, BODY_GUBUN FROM MK_PROD_IPHA"), "2|2026SP-0001-00000000000000000B1|B");
}

// The lot query and the receipt finder read the lots anew, found or not: over lots typed they ask
// the unsaved-input question first, whose Cancel keeps the lots; the receipt's keys typed to say
// which receipt to read ask nothing.
TEST_F(Knti0610Test, AReadOverTypedLotsAsksFirst)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    header();
    s->TxtProd_Paper_No->setText("INV-1");
    lot(1, "LA-1", "3", "61.5");
    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("저장"));
    s->Data_Save();
    ASSERT_EQ(one("SELECT COUNT(*) FROM MK_PROD_IPHA"), "1");
    const struct {
        const char* what;
        bool finder;    // the receipt finder, else the lot query
        bool lotTyped;  // else the invoice number typed alone
        const char* lot; // line 1's lot afterwards
    } cases[] = {
        {"query over a lot typed, stay", false, true, "LB-2"},
        {"finder over a lot typed, stay", true, true, "LB-2"},
        {"query over the number typed", false, false, "LA-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        header();
        s->TxtProd_Paper_No->setText("INV-1");
        controls::setUserEdited(s->TxtProd_Paper_No, true);
        if (c.lotTyped) {
            s->show();
            QApplication::setActiveWindow(s->window());
            s->SS->setFocus();
            s->SS->SetActiveCell(1, 1);
            gridtest::type(*s->SS, "LB-2");
            gridtest::key(*s->SS, Qt::Key_Tab);
            ASSERT_TRUE(s->fnHasUnsavedInput());
            dialogs.answerMessage(platform::ID_CANCEL, QString::fromUtf8("입력 내용 확인"));
        } else if (c.finder) {
            dialogs.answerFinder(0, QString::fromUtf8("자료찾기"));
        }
        if (c.finder) s->btnFIND_PAPER_Click();
        else s->Data_Query();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
        EXPECT_EQ(s->SS->GetText(1, 1).trimmed(), c.lot);
        EXPECT_EQ(s->mode, QString::fromUtf8(c.lotTyped ? "추가" : "조회"));
        s->sbMarkSaved();
    }
}

// A stored receipt chosen in the receipt finder whose lots cannot be read is told in the error box,
// and the boxes the finder filled show again what they showed, over the lots still typed: a save
// then stores those lots as the receipt being typed, never into the chosen one.
TEST_F(Knti0610Test, StoredReceiptThatCannotBeReadLeavesTheBoxesAsTheyWere)
{
    header();
    s->TxtProd_Paper_No->setText("INV-1");
    s->TXTSUB_PROD_NO->setText("SUB-1");
    lot(1, "LA-1", "3", "61.5");
    dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("저장"));
    s->Data_Save();
    ASSERT_EQ(one("SELECT COUNT(*) FROM MK_PROD_IPHA"), "1");
    s->Data_Insert();
    header();
    lot(1, "LB-2", "2", "40");
    s->sbMarkSaved();
    const auto shown = [this] {
        QStringList out{s->mode};
        for (const cText* b : {s->txtCust_NAME, s->TxtCom_Code, s->TxtSub_Name, s->TxtSub_Com, s->TXTSTYLE_NO, s->TXTPO_NO,
                               s->TXTWS_NAME, s->TXTWS_SERL, s->TXTNAME_NO, s->TXTGubun_Name, s->TxtProd_Paper_No, s->TXTSUB_PROD_NO})
            out << b->Text();
        out << s->DATIpha_Date->Text() << QString::number(s->SS->MaxRows()) << s->SS->GetText(1, 1) << s->SS->GetText(2, 1);
        return out.join("|");
    };
    const QString before = shown();
    gobjConnHolder->Connection()->execNative("ALTER TABLE MK_PROD_IPHA RENAME COLUMN TOT_ROLLS TO TOT_ROLLS_GONE");
    messages();
    dialogs.answerFinder(0, QString::fromUtf8("자료찾기"));
    s->btnFIND_PAPER_Click();
    gobjConnHolder->Connection()->execNative("ALTER TABLE MK_PROD_IPHA RENAME COLUMN TOT_ROLLS_GONE TO TOT_ROLLS");
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(shown(), before);
    // The table whole again, the same receipt opens with its own lot.
    dialogs.answerFinder(0, QString::fromUtf8("자료찾기"));
    s->btnFIND_PAPER_Click();
    EXPECT_EQ(s->mode, QString::fromUtf8("조회"));
    EXPECT_EQ(s->SS->GetText(1, 1).trimmed(), "LA-1");
}

// A receipt dated off the server's day: the date window's own warning, with the work language's
// action word, before anything else is checked or asked.
TEST_F(Knti0610Test, ADateOutsideTheWindowIsRefusedInTheWorkLanguage)
{
    for (const auto& [language, text] :
         {std::pair{"", "과거 데이터는 저장할 수 없습니다."}, {"1", "과거 데이터는 Luu할 수 없습니다."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        s->Data_Insert();
        header();
        s->DATIpha_Date->setText("2026/06/14");
        s->TxtProd_Paper_No->setText("INV-2");
        lot(1, "LA-1", "1", "1");
        messages();
        s->Data_Save();
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().title, QString::fromUtf8("날자 오류"));
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
        EXPECT_EQ(messages(), QStringList({QString::fromUtf8(text)}));
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PROD_IPHA"), "0");
}

// The fee is stored as the box shows it: 0 as 0, only an erased box as no fee.
TEST_F(Knti0610Test, TheFeeIsStoredAsTheBoxShowsIt)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"0", "0"}, {"", "<null>"}, {"1500", "1500"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString paper = QStringLiteral("FEE-%1").arg(++n);
        s->Data_Insert();
        header();
        s->TxtProd_Paper_No->setText(paper);
        s->TXTTRUCK_FEE->setText(QString::fromUtf8(c.typed));
        lot(1, "LA-1", "1", "10");
        dialogs.answerMessage(platform::ID_OK, QString::fromUtf8("저장"));
        s->Data_Save();
        EXPECT_EQ(one("SELECT CASE WHEN TRUCK_FEE IS NULL THEN '<null>' ELSE CAST(CAST(TRUCK_FEE AS INT) AS VARCHAR(20)) END "
                      "FROM MK_PROD_IPHA WHERE PROD_PAPER_NO = '" + paper + "'"),
                  QString::fromUtf8(c.stored));
    }
}

TEST_F(Knti0610Test, BadInputSavesNothing)
{
    const struct {
        const char* what;
        const char* paper;
        const char* rolls;
        const char* kg;
        const char* date;
        const char* message;
    } cases[] = {
        {"no invoice number", "", "1", "1", "2026/06/15", "송장번호를 입력하십시오."},
        {"13 characters", "ABCDEFGHIJKLM", "1", "1", "2026/06/15", "송장번호는 12자리까지 입력 가능합니다."},
        {"another day than today", "INV-2", "1", "1", "2026/06/14", "과거 데이터는 저장할 수 없습니다."},
    };
    bool chosen = false; // the style chosen in its finder before is the clerk's input: the reset asks
    for (const auto& c : cases) {
        if (chosen) dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("저장하지 않은 입력 내용"));
        s->Data_Insert();
        header();
        chosen = true;
        s->DATIpha_Date->setText(c.date);
        s->TxtProd_Paper_No->setText(c.paper);
        lot(1, "LA-1", c.rolls, c.kg);
        messages();
        s->Data_Save();
        const QStringList shown = messages();
        EXPECT_TRUE(!shown.isEmpty() && shown.last().contains(QString::fromUtf8(c.message))) << c.what << ": " << shown.join(" / ");
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PROD_IPHA"), "0") << c.what;
    }
    // An empty customer: the screen's own check.
    dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("저장하지 않은 입력 내용"));
    s->Data_Insert();
    messages();
    s->Data_Save();
    EXPECT_EQ(messages().value(0), QString::fromUtf8("거래처를 확인 하세요!"));
}

// The invoice number rules refuse before the save asks anything: an answered question would
// otherwise be followed by a refusal of what the clerk was just asked to save.
TEST_F(Knti0610Test, TheInvoiceNumberRulesRefuseBeforeTheQuestion)
{
    // INV-9 of knitter 0201 already names a receipt of another style earlier this month.
    ASSERT_TRUE(shell->exec("INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, "
                            "TOT_ROLLS, TOT_KG, FEE_GUBUN) VALUES ('2026/06/03', '0101', 'P000000002', '1', 1, '0201', 'INV-9', "
                            "'LX-1', 1, 5, 'N')"));
    const struct {
        const char* what;
        const char* style;
        const char* paper;
        const char* message;
    } cases[] = {
        {"the knitter's number of the month on another receipt", "ST-1", "INV-9", "이미 저장되어있는 송장번호를 입력하였습니다."},
        {"a sample receipt left unnumbered in a year without one", "샘플-A", "", "송장번호를 입력하십시오."},
    };
    bool chosen = false; // the header chosen in the finders before is the clerk's input: the reset asks
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (chosen) dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("저장하지 않은 입력 내용"));
        s->Data_Insert();
        chosen = true;
        // A "샘플" style is offered once the "샘플" box is ticked, beside the knitter's sample lines.
        s->chkSAMPLE->setValue(QString::fromUtf8(c.style).startsWith(QString::fromUtf8("샘플")) ? 1 : 0);
        header(QString::fromUtf8(c.style));
        s->TxtProd_Paper_No->setText(c.paper);
        lot(1, "LA-1", "1", "1");
        messages();
        s->Data_Save();
        EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PROD_IPHA"), "1");
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    }
}

// The caption in front of each header box, as the clerks know the screen: the customer, knitter,
// combination and fee captions unspaced, the worksheet's with its two blanks.
TEST_F(Knti0610Test, HeaderCaptionsStandBeforeTheirBoxes)
{
    auto* grid = qobject_cast<QGridLayout*>(s->DATIpha_Date->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    const auto captionOf = [&](QWidget* box) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, col = 0, rows = 0, cols = 0;
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            QWidget* w = grid->itemAt(i)->widget();
            if (!w || (w != box && !w->isAncestorOf(box)) || col == 0) continue;
            if (auto* item = grid->itemAtPosition(row, col - 1))
                if (auto* title = qobject_cast<lTitle*>(item->widget())) return title->Caption();
        }
        return QStringLiteral("(none)");
    };
    const struct {
        QWidget* box;
        const char* caption;
    } cases[] = {
        {s->DATIpha_Date, "입고일자"},     {s->txtCust_NAME, "거래처"},   {s->TxtSub_Name, "외주처"},
        {s->TXTSTYLE_NO, "STYLE NO"},     {s->TXTWS_NAME, "조  직"},      {s->TXTGubun_Name, "콤보명"},
        {s->TxtProd_Paper_No, "송장번호"}, {s->TXTSUB_PROD_NO, "거래처송장"}, {s->TXTTRUCK_FEE, "운송비"},
    };
    for (const auto& c : cases) EXPECT_EQ(captionOf(c.box), QString::fromUtf8(c.caption)) << c.box->objectName();
}

} // namespace
