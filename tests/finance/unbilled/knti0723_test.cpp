// KNTI0723 as the clerk uses it: the grid's guard, a sample style picked into a row, the buyer
// and fabric class panels, the billing total, the save and the reset.
#include <QPointer>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/grid_test_util.h"
#include "finance/finance_fixture.h"
#include "finance/unbilled/KNTI0723.h"

namespace {

using namespace financetest;

class Knti0723 : public FinanceTest {
public:
    Knti0723()
    {
        for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0100', 'Knit A', 'Y', 'Y')",
                                "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'Beta', 'Y', 'Y')",
                                "UPDATE MK_JSTYLE SET IS_OVER = 'N' WHERE PO_NO = 'S1'",
                                "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'S9', '샘플', 'Y')",
                                "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Zara')",
                                "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'Kids')",
                                "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('K', 'Knit', 1)",
                                "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('K', '01', 'Single')",
                                "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('K', '01', '001', 'Jersey')"})
            EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    KNTI0723* open()
    {
        shell().grant("KNTI0723", "1111");
        auto* s = qobject_cast<KNTI0723*>(fnScreenLoad("KNTI0723"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }
    static void type(Spread& g, int col, int row, const QString& text)
    {
        g.SetText(col, row, text);
        if (g.Change) g.Change(col, row);
    }
    static void key(KNTI0723* s, int col, int row, int code)
    {
        s->SS1->SetActiveCell(col, row);
        int k = code;
        s->SS1_KeyDown(k, 0);
    }

private:
    int seen_ = 0;
};

// A key typed into the grid before the customer and the subcontractor changes nothing, and the
// guard's box opens once the key event is over, not inside it.
TEST_F(Knti0723, AKeyBeforeTheCustomerIsRefusedAfterTheKeyEvent)
{
    KNTI0723* s = open();
    ASSERT_NE(s, nullptr);
    s->show();
    QCoreApplication::processEvents();
    Spread& g = *s->SS1;
    g.SetActiveCell(KNTI0723::kWsName, 1);
    messages();
    gridtest::type(g, "7");
    EXPECT_EQ(messages(), QStringList{}) << "no box inside the key event";
    QCoreApplication::processEvents();
    EXPECT_EQ(messages(), QStringList{"거래처누락|거래처를 선택하십시오"});
    EXPECT_EQ(g.GetText(KNTI0723::kWsName, 1), "");
    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setText("Alpha");
    gridtest::type(g, "7");
    QCoreApplication::processEvents();
    EXPECT_EQ(messages(), QStringList{"외주처누락|외주처를 선택하십시오"});
    EXPECT_EQ(g.GetText(KNTI0723::kWsName, 1), "");
    s->close();
}

// A modifier held down on its way to a shortcut is no key typed into the grid: Alt+X from a cell
// closes the screen before the customer is chosen, with no guard's box in between.
TEST_F(Knti0723, AltXFromTheGridClosesBeforeTheCustomer)
{
    QPointer<KNTI0723> s = open();
    ASSERT_NE(s, nullptr);
    s->show();
    QCoreApplication::processEvents();
    Spread& g = *s->SS1;
    g.SetActiveCell(KNTI0723::kWsName, 1);
    gridtest::keyTarget(g)->setFocus();
    messages();
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control}) gridtest::key(g, k);
    QTest::keyPress(gridtest::keyTarget(g), Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages(), QStringList{}) << "a modifier alone asks nothing";
    ASSERT_FALSE(s.isNull());
    QTest::keyClick(gridtest::keyTarget(g), Qt::Key_X, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_TRUE(s.isNull() || !s->isVisible()) << "Alt+X closed the screen";
}

// PO_NO, 원단명 (until a style is picked into the row), 차수, 바이어 and 원단 조직 are display only.
TEST_F(Knti0723, TheDisplayColumnsAreLocked)
{
    KNTI0723* s = open();
    ASSERT_NE(s, nullptr);
    Spread& g = *s->SS1;
    for (int c = 2; c <= g.MaxCols(); ++c) {
        if (c >= 9 && c <= 14 && c != 11) continue; // the hidden codes
        g.Col = c;
        g.Row = 1;
        const bool display = c == KNTI0723::kPoNo || c == KNTI0723::kWsName || c == KNTI0723::kStep || c == KNTI0723::kBuyer
            || c == KNTI0723::kStructure;
        EXPECT_EQ(g.Lock(), display) << c;
    }
}

TEST_F(Knti0723, EnterALineThroughThePanelsAndSave)
{
    KNTI0723* s = open();
    ASSERT_NE(s, nullptr);
    Spread& g = *s->SS1;
    EXPECT_EQ(s->DATMONTH->Text(), "2008/03/14");
    EXPECT_EQ(s->TXTASK_MONEY->Text(), "0");
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_FALSE(s->PNL_BUYER->isVisibleTo(s));
    messages();
    s->SS1_Click(KNTI0723::kStyleNo, 1);
    EXPECT_EQ(messages(), QStringList({"거래처누락|거래처를 선택하십시오"}));
    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setText("Alpha");
    s->SS1_Click(KNTI0723::kStyleNo, 1);
    EXPECT_EQ(messages(), QStringList({"외주처누락|외주처를 선택하십시오"}));
    EXPECT_EQ(g.GetText(KNTI0723::kStyleNo, 1), "") << "nothing changes before both are chosen";
    s->TXTSUB_CODE->setText("0100");
    s->TXTSUB_NAME->setText("Knit A");

    // the style finder offers the customer's open sample styles only
    dialogs.answerFinder(0);
    s->SS1_Click(KNTI0723::kStyleNo, 1);
    const platform::ShownDialog& finder = dialogs.shown().last();
    EXPECT_EQ(finder.kind, platform::DialogKind::Finder);
    EXPECT_EQ(finder.rows.size(), 1) << "S9 is over";
    EXPECT_EQ(g.GetText(KNTI0723::kStyleNo, 1), "샘플");
    EXPECT_EQ(g.GetText(KNTI0723::kPoNo, 1), "S1");
    g.SetText(KNTI0723::kWsName, 1, "Rib");
    type(g, KNTI0723::kKg, 1, "1000");
    type(g, KNTI0723::kAmount, 1, "2500");
    type(g, KNTI0723::kTax, 1, "250");
    EXPECT_EQ(s->TXTASK_MONEY->Text(), "2750") << "the total includes the VAT";

    // the buyer panel: a typed but not looked-up name is no buyer
    s->SS1_Click(KNTI0723::kBuyer, 1);
    EXPECT_TRUE(s->PNL_BUYER->isVisibleTo(s));
    s->TXTBUY_NAME->setText("Zara");
    int k = vbKeyReturn;
    s->TXTBUY_NAME->KeyDown(k, 0);
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B1");
    k = vbKeyRight;
    s->TXTBUY_NAME->KeyDown(k, 0);
    messages();
    s->btnFIND_BUYER->Click();
    EXPECT_EQ(messages(), QStringList({"바이어 누락|바이어를 선택하십시오"}));
    k = vbKeyReturn;
    s->TXTBUY_NAME->KeyDown(k, 0);
    s->TXTDIV_NAME->setText("Kids");
    s->TXTDIV_NAME->KeyDown(k, 0);
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "D1");
    s->btnFIND_BUYER->Click();
    EXPECT_FALSE(s->PNL_BUYER->isVisibleTo(s));
    EXPECT_EQ(g.GetText(KNTI0723::kBuyer, 1), "Zara(Kids)");
    EXPECT_EQ(g.GetText(KNTI0723::kBuyCode, 1), "B1");

    // the fabric class panel
    s->SS1_Click(KNTI0723::kStructure, 1);
    EXPECT_TRUE(s->PNL_WS->isVisibleTo(s));
    ASSERT_EQ(s->cboTG_Gubun1->count(), 1);
    s->cboTG_Gubun1->setListIndex(0);
    s->cboTG_Gubun1->Click();
    s->TXTTF_NAME->setText("");
    dialogs.answerFinder(0);
    s->TXTTF_NAME->KeyDown(k, 0); // an empty name offers every middle class of the group
    EXPECT_EQ(dialogs.shown().last().rows.size(), 1);
    s->TXTTFS_NAME->setText("Jersey");
    s->TXTTFS_NAME->KeyDown(k, 0);
    EXPECT_EQ(s->TXTTF_CODE->Text(), "01");
    EXPECT_EQ(s->TXTTFS_CODE->Text(), "001");
    s->btnFIND_WS->Click();
    EXPECT_EQ(g.GetText(KNTI0723::kStructure, 1), "Jersey Single");
    EXPECT_EQ(g.GetText(KNTI0723::kTgCode, 1), "K");

    // Enter in the note of the complete last row adds one; the blank last row is not saved
    key(s, KNTI0723::kNote, 1, vbKeyReturn);
    EXPECT_EQ(g.MaxRows(), 2);
    key(s, KNTI0723::kNote, 2, vbKeyReturn);
    EXPECT_EQ(g.MaxRows(), 2) << "the new row is not complete";
    s->TXTNOTE->setText("3월분");
    messages();
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"|저장하였습니다. "}));
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "200803140001");
    EXPECT_EQ(rows("SELECT LINE_NO, PO_NO, WS_NAME, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, BUY_CODE, DIV_CODE, TG_CODE, TF_CODE, TFS_CODE "
                   "FROM MK_TRAN_ASK_AFT_SUBCON"),
              QStringList({"1|S1|Rib|1000|2.5|2500|250|B1|D1|K|01|001"}));
    EXPECT_EQ(one("SELECT NOTE FROM MK_TRAN_MST_SUBCON"), "3월분");
    // the reset
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(s->TXTASK_MONEY->Text(), "0");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"거래처누락|거래처를 선택하십시오. 저장되지 않았습니다. "}));
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join("\n").toStdString();
}

// Lines hold one customer's sample styles: another customer looked up over them asks once, with
// the boxes naming the customer of the lines. Cancel keeps that customer and its lines; No
// empties the lines for the customer looked up; Yes saves them for the customer they were
// typed for, never for the one looked up.
TEST_F(Knti0723, AnotherCustomerOverTypedLinesAsksAndEmptiesThem)
{
    struct Case {
        const char* name;
        int answer;
        QString box, po, total;
        QStringList stored;
    };
    for (const Case& c : {Case{"stay", platform::ID_CANCEL, "0001", "S1", "2750", {}},
                          Case{"drop", platform::ID_NO, "0002", "", "0", {}},
                          Case{"save", platform::ID_YES, "0002", "", "0", {"0001|S1"}}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM MK_TRAN_ASK_AFT_SUBCON"));
        KNTI0723* s = open();
        ASSERT_NE(s, nullptr);
        Spread& g = *s->SS1;
        s->TXTSUB_CODE->setText("0100");
        s->TXTSUB_NAME->setText("Knit A");
        s->txtCust_NAME->setText("Alpha");
        int k = vbKeyReturn;
        s->txtCust_NAME->KeyDown(k, 0);
        ASSERT_EQ(s->TxtCust_CODE->Text(), "0001");
        dialogs.answerFinder(0);
        s->SS1_Click(KNTI0723::kStyleNo, 1);
        ASSERT_EQ(g.GetText(KNTI0723::kPoNo, 1), "S1");
        g.SetText(KNTI0723::kWsName, 1, "Rib");
        type(g, KNTI0723::kKg, 1, "1000");
        type(g, KNTI0723::kAmount, 1, "2500");
        type(g, KNTI0723::kTax, 1, "250");
        messages();
        s->txtCust_NAME->setText("Beta");
        dialogs.answerMessage(c.answer);
        k = vbKeyReturn;
        s->txtCust_NAME->KeyDown(k, 0);
        const QStringList shown = messages();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown[0].startsWith("입력 내용 확인|")) << shown[0].toStdString();
        EXPECT_EQ(s->TxtCust_CODE->Text(), c.box);
        EXPECT_EQ(s->txtCust_NAME->Text(), c.box == "0001" ? "Alpha" : "Beta");
        EXPECT_EQ(g.GetText(KNTI0723::kPoNo, 1), c.po);
        EXPECT_EQ(s->TXTASK_MONEY->Text(), c.total);
        EXPECT_EQ(rows("SELECT COM_CODE, PO_NO FROM MK_TRAN_ASK_AFT_SUBCON"), c.stored);
        s->sbMarkSaved();
        s->close();
    }
}

} // namespace
