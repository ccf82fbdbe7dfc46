// Production and defects per customer, style and day: the procedure's rows per condition, the
// call the screen builds, the subtotal and total rows, the guards of the structure lookups.
#include <gtest/gtest.h>

#include <QTest>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "data/qstring_print.h"
#include "fabric/defects/defect_fixture.h"
#include "fabric/defects/KNTQ0502.h"
#include "fabric/defects/defect_daily.h"
#include "gridtools/number_text.h"

namespace defecttest {
namespace {

class Kntq0502 : public DefectTest {
protected:
    void SetUp() override
    {
        DefectTest::SetUp();
        shell->grant("KNTQ0502");
        s = static_cast<KNTQ0502*>(fnScreenLoad("KNTQ0502"));
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override
    {
        if (s) s->Unload();
        s = nullptr;
        DefectTest::TearDown();
    }
    // The procedure's rows as "customer|style|day|structure|combo|kg|defects|rate|machines|causes..." with
    // the numbers at two decimals.
    QStringList call(const QString& values)
    {
        QStringList out = rows("EXEC KNTQ0502 " + values);
        for (QString& r : out) {
            QStringList f = r.split('|');
            for (int i : {5, 6, 7, 9, 10, 11, 12, 13, 14})
                if (!f.value(i).isEmpty()) f[i] = QString::number(fnNumberValue(f[i]), 'f', 2);
            r = f.join('|');
        }
        return out;
    }
    KNTQ0502* s = nullptr;
};

const QString kOpen = "'2026/06/01', '2026/06/02', '', '', '', '', '', '', 0, '', '', '', ''";
const QString kSt1 = "가나상사|ST-1|2026/06/01|평직 CM30|1)NAVY|41.00|0.70|1.71|A-01|0.00|0.00|0.00|0.70|0.00|0.00";
const QString kSample = "가나상사|샘플|2026/06/02|평직 SP40|1)|15.00|1.00|6.67|A-01|0.00|0.00|0.00|0.00|1.00|0.00";
const QString kSt2 = "다라상사|ST-2|2026/06/01|립 CT20|2)RED|22.50|0.72|3.20|B-02|0.00|0.20|0.30|0.00|0.00|0.22";

TEST_F(Kntq0502, ProcedureRowsPerCondition)
{
    const struct {
        const char* what;
        QString values;
        QStringList expected;
    } cases[] = {
        {"all", kOpen, {kSt1, kSample, kSt2}},
        {"regular work", "'2026/06/01', '2026/06/02', '', '', '', '', '', '', 0, '1', '', '', ''", {kSt1, kSt2}},
        {"samples", "'2026/06/01', '2026/06/02', '', '', '', '', '', '', 0, '2', '', '', ''", {kSample}},
        {"customer", "'2026/06/01', '2026/06/02', '0102', '', '', '', '', '', 0, '', '', '', ''", {kSt2}},
        {"style", "'2026/06/01', '2026/06/02', '', 'P000000001', '', '', '', '', 0, '', '', '', ''", {kSt1}},
        {"fabric group", "'2026/06/01', '2026/06/02', '', '', 'TG1', '', '', '', 0, '', '', '', ''", {kSt1, kSample}},
        {"structure", "'2026/06/01', '2026/06/02', '', '', '', '02', '', '', 0, '', '', '', ''", {kSt2}},
        {"sub-structure", "'2026/06/01', '2026/06/02', '', '', '', '', '001', '', 0, '', '', '', ''", {kSt1, kSample}},
        {"yarn kind begins", "'2026/06/01', '2026/06/02', '', '', '', '', '', 'CT', 0, '', '', '', ''", {kSt2}},
        {"needles", "'2026/06/01', '2026/06/02', '', '', '', '', '', '', 28, '', '', '', ''", {kSt1}},
        {"one day", "'2026/06/02', '2026/06/02', '', '', '', '', '', '', 0, '', '', '', ''", {kSample}},
        {"nothing", "'2026/07/01', '2026/07/31', '', '', '', '', '', '', 0, '', '', '', ''", {}},
    };
    for (const auto& k : cases) EXPECT_EQ(call(k.values), k.expected) << k.what;
}

TEST_F(Kntq0502, TheCallWithNothingChangedAndAfterChanges)
{
    // the clerk sees the needle count the call sends
    EXPECT_EQ(s->txtCHIM_CNT->Text(), "0");
    EXPECT_EQ(s->fnProcedureCall(), "EXEC KNTQ0502 '2026/06/15', '2026/06/15', '', '', '', '', '', '', 0, '1', '', '', ''");
    s->OPTALL->setValue(true);
    s->TXTYARN_GUBUN->setText("CM'30");
    s->txtCHIM_CNT->setText("");
    s->CBOTG_NAME->setListIndex(0); // "전체"
    EXPECT_EQ(s->CBOTG_NAME->Text(), "전체");
    EXPECT_EQ(s->fnProcedureCall(), "EXEC KNTQ0502 '2026/06/15', '2026/06/15', '', '', '', '', '', 'CM''30', 0, '', '', '', ''");
    // A needle count that is no number is refused as it is typed.
    QString typed = "2a";
    int pos = 2;
    EXPECT_EQ(s->txtCHIM_CNT->validateInput(typed, pos), QValidator::Invalid);
    s->OPTSMP->setValue(true);
    s->txtCHIM_CNT->setText("28");
    s->CBOTG_NAME->setListIndex(2);
    EXPECT_EQ(s->fnProcedureCall(), "EXEC KNTQ0502 '2026/06/15', '2026/06/15', '', '', 'TG1', '', '', 'CM''30', 28, '2', '', '', ''");
}

TEST_F(Kntq0502, GridRowsWithSubtotalsAndTotal)
{
    s->FROMDate->setText("2026/06/01");
    s->TODATE->setText("2026/06/02");
    s->OPTALL->setValue(true);
    s->Data_Query();
    fpSpread& ss = *s->SS;
    ASSERT_EQ(ss.MaxRows(), 6);
    EXPECT_EQ(ss.GetText(1, 3), "   소    계");
    EXPECT_EQ(fnNumberValue(ss.GetText(6, 3)), 56);
    EXPECT_EQ(ss.GetText(1, 5), "   소    계");
    EXPECT_EQ(ss.GetText(1, 6), "   합    계");
    EXPECT_DOUBLE_EQ(fnNumberValue(ss.GetText(6, 6)), 78.5);
    EXPECT_NEAR(fnNumberValue(ss.GetText(8, 6)), 2.42 / 78.5 * 100, 0.01);
    EXPECT_EQ(ss.GetText(9, 1), "A-01");
    // Insert empties the grid and resets the period, customer and style only.
    s->Data_Insert();
    EXPECT_EQ(ss.MaxRows(), 1);
    EXPECT_EQ(s->FROMDate->Text(), "2026/06/15");
    EXPECT_TRUE(s->OPTALL->Value());
}

// A name stored on two lines shows whole: its row grows past the rows of one-line texts.
TEST_F(Kntq0502, ARowGrowsToShowANameOfSeveralLines)
{
    ASSERT_TRUE(shell->exec(QString::fromUtf8("UPDATE TSL15 SET SNAME = N'다라\n상사' WHERE CODE = '0102'")));
    s->FROMDate->setText("2026/06/01");
    s->TODATE->setText("2026/06/02");
    s->OPTALL->setValue(true);
    s->Data_Query();
    fpSpread& ss = *s->SS;
    ASSERT_EQ(ss.MaxRows(), 6);
    ASSERT_EQ(ss.GetText(9, 4), "B-02");
    for (int r = 1; r <= ss.MaxRows(); ++r) EXPECT_GE(ss.RowHeight(r), ss.MaxTextRowHeight(r)) << r;
    EXPECT_GT(ss.RowHeight(4), ss.RowHeight(1)) << "two lines against one";
}

TEST_F(Kntq0502, SubtotalsFollowTheProceduresOrder)
{
    const auto r = [](const char* customer, const char* kg, const char* bad, const char* rate = "") {
        return QStringList{customer, "S", "2026/06/01", "", "", kg, bad, rate, "M", "0", "0", "0", "0", "0", bad};
    };
    const std::vector<fabric::DailyGridRow> rows =
        fabric::fnDailyGridRows({r("A", "10.5", "0.42", "9.99"), r("B", "0", "0.3"), r("A", "1", "0"), r("a", "2", "0")});
    QStringList kinds;
    for (const auto& g : rows) kinds << g.cells[0] + (g.kind == fabric::DailyGridRow::Data ? "" : ":" + g.cells[7]);
    // A, B, A, a: four groups; a group without production has no rate; a data row keeps the
    // procedure's own rate.
    EXPECT_EQ(kinds, QStringList({"A", "   소    계:4", "B", "   소    계:", "A", "   소    계:", "a", "   소    계:", "   합    계:5.33"}));
    EXPECT_EQ(rows[0].cells[7], "9.99");
    EXPECT_EQ(rows[1].cells[6], "0.42");
    EXPECT_EQ(rows[4].cells[6], "0");  // a data row as the procedure gave it
    EXPECT_EQ(rows[5].cells[6], "");   // a subtotal of no defects: empty
    // A value that is no number is left out of the sums.
    QStringList problems;
    const auto bad = fabric::fnDailyGridRows({r("A", "x", "1")}, &problems);
    EXPECT_EQ(problems.size(), 1);
    EXPECT_EQ(bad[1].cells[5], "");
    EXPECT_TRUE(fabric::fnDailyGridRows({}).empty());
    // No row limit: 40,000 rows of one customer.
    std::vector<QStringList> many(40000, r("A", "1", "0"));
    const auto big = fabric::fnDailyGridRows(many);
    ASSERT_EQ(big.size(), 40002u);
    EXPECT_EQ(big.back().cells[5], "40000");
}

TEST_F(Kntq0502, StructureLookupsNeedTheirParent)
{
    int key = 'A';
    s->TXTTF_NAME->KeyDown(key, 0);
    key = 'A';
    s->TXTTFS_NAME->KeyDown(key, 0);
    QStringList texts;
    for (const auto& d : dialogs.shown())
        if (d.kind == platform::DialogKind::MessageBox) texts << d.text;
    EXPECT_EQ(texts, QStringList({"원단 분류를 먼전 선택하세요!", "조직 분류를 먼전 선택하세요!"}));
    // Leaving them empty (Tab through the conditions) asks nothing; a name left typed still does.
    s->TXTTF_NAME->LostFocus();
    s->TXTTFS_NAME->LostFocus();
    EXPECT_EQ(dialogs.shown().size(), 2u);
    s->TXTTF_NAME->setText("평직");
    s->TXTTF_NAME->LostFocus();
    EXPECT_EQ(dialogs.shown().back().text, "원단 분류를 먼전 선택하세요!");
    EXPECT_EQ(dialogs.shown().size(), 3u);
    // With the group chosen, a structure typed exactly finds its code.
    s->CBOTG_NAME->setListIndex(2);
    s->TXTTF_NAME->setText("평직");
    s->sbPair_Enter(KNTQ0502::Pair::Structure);
    EXPECT_EQ(s->TXTTF_CODE->Text(), "01");
    s->TXTTFS_NAME->setText("라이크라");
    s->sbPair_Enter(KNTQ0502::Pair::SubStructure);
    EXPECT_EQ(s->TXTTFS_CODE->Text(), "001");
    s->TXTBUY_NAME->setText("");
    s->TXTBUY_CODE->setText("X");
    s->sbPair_Enter(KNTQ0502::Pair::Buyer);
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "");
}

// A buyer, customer or style chosen in the finder among equal names stays when the box is left
// (Shift+Tab too): looked up by its name again it gave way to the first of the equals.
TEST_F(Kntq0502, AChoiceAmongEqualNamesStands)
{
    ASSERT_TRUE(shell->exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0103', N'다라상사', 'Y', 'Y')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B01', 'NIKE'), ('B02', 'NIKE')"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0102', 'P000000009', 'ST-2', 'N')"));
    using Pair = KNTQ0502::Pair;
    const struct {
        const char* what;
        Pair pair;
        cText* code;
        cText* name;
        std::function<void()> choose; // the finder's answer
        QString chosen;
    } cases[] = {
        {"buyer", Pair::Buyer, s->TXTBUY_CODE, s->TXTBUY_NAME, [&] { dialogs.answerFinderByCode("B02"); }, "B02"},
        {"customer", Pair::Customer, s->TxtCust_CODE, s->txtCust_NAME, [&] { dialogs.answerFinderByCode("0103"); }, "0103"},
        // The style finder shows no code: its second row is the second style of the number.
        {"style", Pair::Style, s->TXTPO_NO, s->TXTSTYLE_NO, [&] { dialogs.answerFinder(1); }, "P000000009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->TxtCust_CODE->setText("0102");
        s->txtCust_NAME->setText("다라상사");
        c.choose();
        s->sbPair_Find(c.pair, false);
        ASSERT_EQ(c.code->Text(), c.chosen);
        // Keys that change no text: Shift+Tab out of the box (the Shift reaches the box, then it is
        // left), an arrow and then leaving, the Enter that moves on.
        for (int key : {vbKeyShift, vbKeyLeft, vbKeyReturn}) {
            int k = key;
            c.name->KeyDown(k, 0);
            if (key != vbKeyReturn) s->sbPair_Enter(c.pair);
            EXPECT_EQ(c.code->Text(), c.chosen) << key;
        }
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// A name edited by one letter empties its code at once: F2 from the box would otherwise query the
// party found before behind the name now shown.
TEST_F(Kntq0502, ANameEditedEmptiesItsCodeAtOnce)
{
    const struct {
        const char* what;
        cText* code;
        cText* name;
    } cases[] = {
        {"buyer", s->TXTBUY_CODE, s->TXTBUY_NAME},
        {"customer", s->TxtCust_CODE, s->txtCust_NAME},
        {"buyer's team", s->txtDIV_CODE, s->txtDIV_NAME},
        {"style", s->TXTPO_NO, s->TXTSTYLE_NO},
    };
    for (const auto& c : cases) {
        c.code->setText("0001");
        c.name->setText("가나상사");
        c.name->setCursorPosition(4);
        QTest::keyClick(c.name, Qt::Key_Backspace);
        EXPECT_EQ(c.code->Text() + "|" + c.name->Text(), "|가나상") << c.what;
    }
}

} // namespace
} // namespace defecttest
