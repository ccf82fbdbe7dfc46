// KNTI0725 as the clerk uses it: the query and its totals row, a tick billing the whole shipped
// quantity with its VAT, the marks and labels, the save and the closed month.
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "app/messages.h"
#include "controls/grid_test_util.h"
#include "data/row_image.h"
#include "finance/billing/KNTI0725.h"
#include "finance/finance_fixture.h"

namespace {

using namespace financetest;

class Knti0725 : public FinanceTest {
public:
    explicit Knti0725(bool sharedDatabase = false) : FinanceTest(sharedDatabase) {}
    KNTI0725* open()
    {
        shell().grant("KNTI0725", "1111");
        auto* s = qobject_cast<KNTI0725*>(fnScreenLoad("KNTI0725"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    void query(KNTI0725* s, const QString& from, const QString& to)
    {
        s->datFROM_MON->setText(from);
        s->datTO_MON->setText(to);
        s->TxtCust_CODE->setText("0001");
        s->txtCust_NAME->setText("Alpha");
        s->Data_Query();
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

private:
    int seen_ = 0;
};

// The invoices are read and listed under the hourglass; a refused query and the boxes show none.
TEST_F(Knti0725, TheQueryShowsTheHourglassWhileItReads)
{
    PointerAtProcedure ask("SMP_NO_ASK");
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    query(s, "2008/02", "2008/02");
    EXPECT_EQ(ask.waits, std::vector<bool>{true});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    s->TxtCust_CODE->setText("");
    s->Data_Query();
    EXPECT_EQ(messages().last(), "거래처 누락|거래처를 입력하여 주십시오.");
    EXPECT_EQ(ask.waits.size(), 1u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// 청구량 typed key by key while the VAT rate cannot be read: the keys stay in the cell and the one
// box about the rate opens after the key events, not inside them.
TEST_F(Knti0725, AMissingRateIsToldAfterTheKeysTypedInTheQuantity)
{
    ship("2008/02", "000001", "12.50");
    ASSERT_TRUE(exec("UPDATE SMP_REQ SET UNIT_PRICE = 3"));
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    query(s, "2008/02", "2008/02");
    ASSERT_EQ(s->SS->MaxRows(), 2);
    ASSERT_TRUE(exec("DROP TABLE VAT_RATE"));
    s->show();
    QCoreApplication::processEvents();
    messages();
    Spread& g = *s->SS;
    g.SetActiveCell(KNTI0725::kAskKg, 1);
    gridtest::type(g, "12");
    EXPECT_EQ(messages(), QStringList{}) << "no box inside the key events";
    EXPECT_EQ(g.GetText(KNTI0725::kAskKg, 1).toDouble(), 12);
    QCoreApplication::processEvents();
    const QStringList told = messages();
    ASSERT_EQ(told.size(), 1) << "one box for both keys";
    EXPECT_TRUE(told[0].startsWith(gsMsgTitle() + "|"));
    s->close();
}

// Only 청구량, 부가세, 계산 and 비고 take input; every other column of a listed line is locked.
TEST_F(Knti0725, OnlyTheBillingColumnsTakeInput)
{
    ship("2008/02", "000001", "12.50");
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    query(s, "2008/02", "2008/02");
    Spread& g = *s->SS;
    ASSERT_EQ(g.MaxRows(), 2);
    for (int c = 1; c <= g.MaxCols(); ++c) {
        g.Col = c;
        g.Row = 1;
        const bool entry = c == KNTI0725::kAskKg || c == KNTI0725::kAskTax || c == KNTI0725::kCalc || c == KNTI0725::kNote;
        EXPECT_EQ(g.Lock(), !entry) << c;
    }
}

// After the customer's name the focus goes to the navigator's buttons and then into the grid, the
// order in which the clerk finds them when the list runs past a page.
TEST_F(Knti0725, TabGoesFromTheCustomerToTheNavigatorButtonsAndThenTheGrid)
{
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    QStringList order;
    for (QWidget* w = s->txtCust_NAME->nextInFocusChain(); w && w != s->txtCust_NAME; w = w->nextInFocusChain()) {
        QString owner = w->objectName();
        for (QWidget* p = w; p; p = p->parentWidget())
            if (p == s->SS) owner = QStringLiteral("SS");
        if ((owner.startsWith(QLatin1String("cmdSS_MOVE_")) || owner == QLatin1String("SS")) && !order.contains(owner)) order << owner;
    }
    EXPECT_EQ(order, QStringList({"cmdSS_MOVE_0", "cmdSS_MOVE_1", "cmdSS_MOVE_2", "cmdSS_MOVE_3", "cmdSS_MOVE_4", "cmdSS_MOVE_5", "SS"}));
}

// The totals row's "합계" stands centred in the hidden customer column and in no column shown:
// the buyer column of the totals row is empty.
TEST_F(Knti0725, TheTotalsRowLabelStandsInTheHiddenCustomerColumn)
{
    ship("2008/02", "000001", "12.50");
    ship("2008/02", "000002", "0.35");
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    query(s, "2008/02", "2008/02");
    Spread& g = *s->SS;
    ASSERT_EQ(g.MaxRows(), 3);
    QList<int> labelled;
    for (int c = 1; c <= g.MaxCols(); ++c)
        if (g.GetText(c, 3) == "합계") labelled << c;
    EXPECT_EQ(labelled, QList<int>{KNTI0725::kCustName});
    EXPECT_EQ(g.GetText(KNTI0725::kBuyer, 3), "");
    g.Col = KNTI0725::kCustName;
    g.Row = 3;
    EXPECT_TRUE(g.ColHidden());
    EXPECT_EQ(g.TypeHAlign(), ss::HAlignCenter);
}

TEST_F(Knti0725, TickBillsTheShippedQuantityAndTheSaveMarksTheLine)
{
    ship("2008/02", "000001", "12.50");
    ship("2008/02", "000002", "0.35");
    ASSERT_TRUE(exec("UPDATE SMP_REQ SET UNIT_PRICE = 3"));
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->datASK_MON->Text(), "2008/03") << "the current month";
    query(s, "2008/02", "2008/02");
    EXPECT_EQ(s->datASK_MON->Text(), "2008/02") << "the billing month follows the last shipment month";
    Spread& g = *s->SS;
    ASSERT_EQ(g.MaxRows(), 3) << "two lines and the totals row";
    EXPECT_EQ(g.GetText(KNTI0725::kReceipt, 1), "08-1-0001");
    EXPECT_EQ(g.GetText(KNTI0725::kChulgoKg, 3).toDouble(), 12.85) << "the totals row";
    EXPECT_FALSE(s->txtCust_NAME->isEnabled()) << "the customer stays until New";
    EXPECT_TRUE(g.isEnabled());

    g.SetText(KNTI0725::kCalc, 1, "1"); // raises ButtonClicked as a click does
    EXPECT_EQ(g.GetText(KNTI0725::kAskKg, 1).toDouble(), 12.5);
    EXPECT_EQ(g.GetText(KNTI0725::kAskMoney, 1).toDouble(), 37.5);
    EXPECT_EQ(g.GetText(KNTI0725::kAskTax, 1).toDouble(), 3.75);
    EXPECT_EQ(g.GetText(KNTI0725::kAskTotal, 1).toDouble(), 41.25);
    EXPECT_EQ(g.GetText(0, 1), "I");
    EXPECT_EQ(s->lblASK_CNT->text(), "1");
    EXPECT_EQ(s->lblASK_MONEY->text(), "41.25");
    EXPECT_EQ(g.GetText(KNTI0725::kAskTotal, 3).toDouble(), 41.25);
    g.SetText(KNTI0725::kCalc, 2, "1");
    EXPECT_EQ(g.GetText(KNTI0725::kAskMoney, 2).toDouble(), 1.05) << "0.35 x 3";

    messages();
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"저장 완료|저장하였습니다.     "}));
    EXPECT_EQ(g.GetText(KNTI0725::kBilled, 1), "V") << "queried again";
    EXPECT_EQ(g.GetText(0, 1), "") << "no mark: the row number";
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY, ASK_TAX FROM MK_TRAN_ASK_AFT WHERE PAPER_NO = '08-1-0001001'"), "12.5|37.5|3.75");

    // unticked: the queried kilograms come back; the line as billed shows its row number
    g.SetText(KNTI0725::kCalc, 1, "1");
    g.SetText(KNTI0725::kCalc, 1, "0");
    EXPECT_EQ(g.GetText(KNTI0725::kAskKg, 1).toDouble(), 12.5);
    EXPECT_EQ(g.GetText(0, 1), "");
}

// The lines are billed under the month they were listed for: a last shipment month changed since
// (which the billing month follows) refuses the save, naming the box, and writes nothing.
TEST_F(Knti0725, ABillingMonthChangedSinceTheListingRefusesTheSave)
{
    ship("2008/02", "000001", "12.50");
    ASSERT_TRUE(exec("UPDATE SMP_REQ SET UNIT_PRICE = 3"));
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    query(s, "2008/02", "2008/02");
    s->SS->SetText(KNTI0725::kCalc, 1, "1");
    const struct {
        const char* what;
        QString to;
        bool saved;
    } cases[] = {{"another month", "2008/03", false}, {"the month listed again", "2008/02", true}};
    for (const auto& c : cases) {
        s->datTO_MON->setText(c.to);
        ASSERT_EQ(s->datASK_MON->Text(), c.to) << c.what;
        messages();
        s->Data_Save();
        const QStringList told = messages();
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_TRAN_ASK_AFT"), c.saved ? "1" : "0") << c.what;
        if (!c.saved) {
            ASSERT_EQ(told.size(), 1) << c.what;
            EXPECT_TRUE(told[0].startsWith("출고기간 확인|조회한 뒤 출고기간이(가) 바뀌었습니다.")) << told[0];
            QWidget* focused = s->window()->focusWidget();
            EXPECT_TRUE(focused && (focused == s->datTO_MON || s->datTO_MON->isAncestorOf(focused))) << c.what;
        }
    }
}

TEST_F(Knti0725, AClosedBillingMonthListsIntoADisabledGrid)
{
    ship("2008/03", "000001", "2.00");
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2008/03', '0001', 'Y')"));
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    messages();
    query(s, "2008/03", "2008/03");
    EXPECT_EQ(messages(), QStringList({"조회 확인|입력한 거래처는 2008년 03월의 정산 확정 처리가 되었으므로,      \n"
                                       "등록 및 수정을 할 수 없습니다.     "}));
    EXPECT_FALSE(s->SS->isEnabled());
    EXPECT_EQ(s->SS->MaxRows(), 2);
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList({"저장 오류|정산 확정 처리가 된 청구년월을 입력하였습니다.     "}));

    // the query's own checks
    s->Data_Insert();
    s->datFROM_MON->setText("");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList({"출고년월 누락|출고기간을 입력하여 주십시오."}));
    s->datFROM_MON->setText("2008/03");
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList({"거래처 누락|거래처를 입력하여 주십시오."}));
}

// The month's closing that cannot be read is told as such and stops the query and the save: the
// clerk is not told that the month is closed, the lines listed stay as they were and can take input.
TEST_F(Knti0725, AClosingThatCannotBeReadIsToldAndNotTakenForAClosedMonth)
{
    ship("2008/03", "000001", "2.00");
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    query(s, "2008/03", "2008/03");
    ASSERT_EQ(s->SS->MaxRows(), 2);
    ASSERT_TRUE(exec("DROP TABLE MK_MAGAM_JUNG"));
    messages();
    struct Step {
        const char* what;
        void (KNTI0725::*run)();
    };
    const Step steps[] = {{"query", &KNTI0725::Data_Query}, {"save", &KNTI0725::Data_Save}};
    for (const Step& t : steps) {
        SCOPED_TRACE(t.what);
        (s->*t.run)();
        const QStringList shown = messages();
        ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
        EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
        EXPECT_TRUE(s->SS->isEnabled());
        EXPECT_EQ(s->SS->MaxRows(), 2) << "the lines listed stay";
    }
}

class Knti0725TwoWorkstations : public Knti0725 {
public:
    Knti0725TwoWorkstations() : Knti0725(true) {}
};

// Another workstation changed a column of a billed line that this screen's save writes but the
// clerk did not type (its note, its amount, its shipped kilograms) after this screen listed it: the
// save of a new quantity for that line is refused and the other's value stays; listed again, it
// saves over what the other left.
TEST_F(Knti0725TwoWorkstations, ASaveOverALineAnotherWorkstationChangedSinceIsRefused)
{
    ship("2008/02", "000001", "12.50");
    ASSERT_TRUE(exec("UPDATE SMP_REQ SET UNIT_PRICE = 3"));
    const QString line = "SELECT ASK_KG, ASK_MONEY, CHULGO_KG, ISNULL(NOTE, '') FROM MK_TRAN_ASK_AFT WHERE PAPER_NO = '08-1-0001001'";
    const struct {
        const char* name;
        const char* sql; // the other workstation's change of the billed line
        const char* kept; // the line after it, in `line`'s columns
    } cases[] = {
        {"a note typed there", "UPDATE MK_TRAN_ASK_AFT SET NOTE = N'B의 비고'", "12.5|37.5|12.5|B의 비고"},
        {"the amount changed there", "UPDATE MK_TRAN_ASK_AFT SET ASK_MONEY = 40", "12.5|40|12.5|"},
        {"the shipped kilograms changed there", "UPDATE MK_TRAN_ASK_AFT SET CHULGO_KG = 13", "12.5|37.5|13|"},
    };
    KNTI0725* s = open();
    ASSERT_NE(s, nullptr);
    Spread& g = *s->SS;
    const auto rebill = [&] {
        g.SetText(KNTI0725::kAskKg, 1, "10.00");
        g.SetText(KNTI0725::kAskMoney, 1, "30.00");
        g.SetText(KNTI0725::kAskTax, 1, "3.00");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM MK_TRAN_ASK_AFT"));
        ASSERT_TRUE(exec("DELETE FROM MK_TRAN_MST"));
        ASSERT_TRUE(exec("UPDATE MK_CHULHA_MAIN SET SMP_ASK = NULL, ASK_PAPER_NO = NULL, NOTE = NULL"));
        query(s, "2008/02", "2008/02");
        g.SetText(KNTI0725::kCalc, 1, "1");
        messages();
        s->Data_Save();
        ASSERT_EQ(messages(), QStringList({"저장 완료|저장하였습니다.     "}));
        ASSERT_EQ(one(line), "12.5|37.5|12.5|");
        {
            db::DbSession other(shell().openWorkstation());
            ASSERT_TRUE(other.ExecuteSql(c.sql));
        }
        rebill();
        messages();
        s->Data_Save();
        EXPECT_EQ(messages(), QStringList({"저장실패|" + data::fnChangedByOtherText()}));
        EXPECT_EQ(one(line), QString::fromUtf8(c.kept)) << "nothing of this save written";
        // listed again, the save goes through
        query(s, "2008/02", "2008/02");
        rebill();
        messages();
        s->Data_Save();
        EXPECT_EQ(messages(), QStringList({"저장 완료|저장하였습니다.     "}));
        EXPECT_EQ(one(line).section('|', 0, 1), "10|30");
    }
}

} // namespace
