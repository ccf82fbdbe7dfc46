// KNTQ03051 over the fixture's rolls through its own procedure: the activation that resets first
// and queries after, the production days required, the call with its fifteen values, the machine
// subtotal rows on and off, the totals strip and the reset that keeps what it keeps (a statement
// that cannot be opened: common/failed_open_test.cpp).
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "machine_roll_fixture.h"
#include "queries/fabric/KNTQ03051.h"
#include "queries/fabric/machine_rolls.h"

namespace kntq03051_test {

class KNTQ03051Screen : public queriestest::QueryScreen<fabrictest::MachineRollData, KNTQ03051> {
protected:
    KNTQ03051Screen() : QueryScreen("KNTQ03051") {}
    void SetUp() override
    {
        QueryScreen::SetUp();
        if (HasFatalFailure()) return;
        db::Registry::instance().addProcedure("KNTQ03051", [this](db::ProcedureContext& ctx) {
            ++calls;
            sent.clear();
            for (std::size_t i = 0; i < 15; ++i) sent << QString::fromStdString(ctx.arg(i));
            ctx.addResult(queries::fnMachineRollRows(ctx.connection(), sent));
        });
    }
    void TearDown() override
    {
        queries::registerMachineRollProcedures(db::Registry::instance());
        QueryScreen::TearDown();
    }
    void days(const QString& from, const QString& to)
    {
        s->NOWDate->setText(from);
        s->NOWDate1->setText(to);
    }
    // SS: machine, roll, production, defect, shipped, kind, invoice, ship date.
    QStringList lines() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) {
            QStringList f;
            for (int c : {1, 3, 5, 6, 7, 8, 9, 10}) f << s->SS->GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    QStringList totals() const
    {
        QStringList f;
        for (int c = 1; c <= 6; ++c) f << s->SS1->GetText(c, s->SS1->MaxRows());
        return f;
    }
    int calls = 0;
    QStringList sent;
};

const QString r1 = "M1|R001|20.50|0.50|20.50|출고|A1-000002|2031/03/10";
const QString r2 = "M1|R002|18.00|0.00|18.00|반품|R1-000001|2031/03/12";
const QString r3 = "M1|R003|19.00|0.00|0.00|병합||";
const QString m1 = "M1합계|M1합계|57.50|0.50|38.50|||";
const QString r6 = "M1 |R006|10.00|0.00|0.00|미검단||";
const QString m6 = "M1 합계|M1 합계|10.00|0.00|0.00|||";
const QString r5 = "M2|R005|16.00|0.00|0.00|미검단||";
const QString r4 = "M2|R004|15.00|0.00|0.00|검단||";
const QString m2 = "M2합계|M2합계|31.00|0.00|0.00|||";

TEST_F(KNTQ03051Screen, ActivationResetsFirstThenQueriesAgain)
{
    // opened from the menu: the reset, no query
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(s->NOWDate->Text() + "~" + s->NOWDate1->Text(), "2031/03/14~2031/03/14");
    EXPECT_TRUE(s->OPTALL->Value());
    EXPECT_EQ(s->CBOST->ListIndex(), -1);
    EXPECT_EQ(s->chkAVG->Value(), 1);
    // back to the screen: the query with the conditions shown
    days("2031/03/10", "2031/03/12");
    s->Form_Activate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lines(), QStringList({r1, r2, r3, m1, r6, m6, r5, r4, m2}));
    // a date emptied: Query asks for it and leaves the grids; the next activation resets
    const QStringList before = lines();
    s->NOWDate1->setText(" ");
    s->Data_Query();
    EXPECT_EQ(boxes(), QStringList{"생산일 누락|생산일을 입력하십시오."});
    EXPECT_EQ(lines(), before);
    s->Form_Activate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s->NOWDate1->Text(), "2031/03/14");
    EXPECT_EQ(lines(), QStringList{"|||||||"});
    // Top, Previous, Next and Bottom by name: the same query
    days("2031/03/11", "2031/03/11");
    for (auto op : {&KNTQ03051::Data_Top, &KNTQ03051::Data_Previous, &KNTQ03051::Data_Next, &KNTQ03051::Data_Bottom}) {
        (s->*op)();
        EXPECT_EQ(lines(), QStringList({r4, "M2합계|M2합계|15.00|0.00|0.00|||"}));
    }
    EXPECT_EQ(calls, 5);
}

TEST_F(KNTQ03051Screen, TheCallAndItsValues)
{
    const struct {
        int status;
        OptionButton* KNTQ03051::*kind;
        const char *statusSent, *kindSent;
    } cases[] = {{-1, &KNTQ03051::OPTALL, "", ""}, {0, &KNTQ03051::OPTHAE, "", "1"}, {1, &KNTQ03051::OPTSMP, "0", "2"},
                 {2, &KNTQ03051::OPTALL, "1", ""}, {3, &KNTQ03051::OPTALL, "2", ""},  {4, &KNTQ03051::OPTALL, "3", ""},
                 {5, &KNTQ03051::OPTALL, "4", ""}};
    for (const auto& c : cases) {
        s->CBOST->setListIndex(c.status);
        (s->*c.kind)->setValue(true);
        EXPECT_EQ(s->fnStatusValue(), c.statusSent) << c.status;
        EXPECT_EQ(s->fnWorkKindValue(), c.kindSent) << c.status;
    }
    QStringList items;
    for (int i = 0; i < s->CBOST->count(); ++i) items << s->CBOST->itemText(i);
    EXPECT_EQ(items, QStringList({"전체", "출고", "미출고", "검단", "미검단", "병합"}));
    days(" 2031/03/10", "2031/03/12 ");
    s->CBOST->setListIndex(3);
    s->OPTHAE->setValue(true);
    s->TXTLOT_NO->setText("O'L");
    s->TXTYARN_GUBUN->setText(" C'T ");
    s->TXTBUY_CODE->setText("B2");
    EXPECT_EQ(s->fnProcedureText(), "EXEC KNTQ03051 \r\n '2031/03/10', \r\n '2031/03/12', \r\n '', \r\n '', \r\n '2', \r\n '1' \r\n"
                                    ", '' , '' , '' , 'B2' , '' , 'O''L' , '' , '' , 'C''T' ");
    s->Data_Query();
    EXPECT_EQ(sent, QStringList({"2031/03/10", "2031/03/12", "", "", "2", "1", "", "", "", "B2", "", "O'L", "", "", "C'T"}));
}

TEST_F(KNTQ03051Screen, SubtotalsOnAndOffAndTheTotalsStrip)
{
    days("2031/03/10", "2031/03/12");
    const QStringList strip = {"합    계", "6", "2", "98.50", "0.50", "38.50"};
    const struct {
        const char* what;
        int avg;
        QStringList lines;
    } cases[] = {
        {"ticked: each machine closed, the last too; \"M1 \" a machine of its own", 1, {r1, r2, r3, m1, r6, m6, r5, r4, m2}},
        {"unticked: no subtotal rows", 0, {r1, r2, r3, r6, r5, r4}},
    };
    for (const auto& k : cases) {
        s->chkAVG->setValue(k.avg);
        s->Data_Query();
        EXPECT_EQ(lines(), k.lines) << k.what;
        EXPECT_EQ(totals(), strip) << k.what << ": the return counts as a shipped roll, with its kilograms";
    }
    // a subtotal row: its label across columns 1 to 4, grey from column 2
    s->chkAVG->setValue(1);
    s->Data_Query();
    int anchorCol = 0, cols = 0;
    s->SS->GetCellSpan(1, 4, &anchorCol, nullptr, &cols);
    EXPECT_EQ(anchorCol * 10 + cols, 14);
    s->SS->Col = 2;
    s->SS->Row = 4;
    EXPECT_EQ(s->SS->BackColor(), QColor(240, 240, 240));
    s->SS->Col = 1;
    EXPECT_NE(s->SS->BackColor(), QColor(240, 240, 240));
    // nothing produced: one empty row, the strip at zero
    days("2031/04/01", "2031/04/30");
    s->Data_Query();
    EXPECT_EQ(lines(), QStringList{"|||||||"});
    EXPECT_EQ(totals(), QStringList({"합    계", "0", "0", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(s->SS1->MaxRows(), 1);
}

TEST_F(KNTQ03051Screen, AnEmptyFigureIsZeroWithoutABox)
{
    // machine, worksheet, roll, lot, production, shipped, defect, kind, invoice, day
    s->sbFill({{"M9", "WS", "R1", "L", "", "", "1.5", "미검단", "", ""}, {"M9", "WS", "R2", "L", "10", "x", "", "출고", "A1-1", "2031/03/10"}});
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(lines(), QStringList({"M9|R1|0.00|1.50|0.00|미검단||", "M9|R2|10.00|0.00|0.00|출고|A1-1|2031/03/10", "M9합계|M9합계|10.00|1.50|0.00|||"}));
    EXPECT_EQ(totals(), QStringList({"합    계", "2", "1", "10.00", "1.50", "0.00"}));
}

TEST_F(KNTQ03051Screen, TheResetKeepsLotYarnKindStructuresAndTheTick)
{
    s->TXTLOT_NO->setText("LA");
    s->TXTYARN_GUBUN->setText("SP");
    s->TXTTF_CODE->setText("01");
    s->TXTTF_NAME->setText("평직");
    s->TXTTFS_CODE->setText("001");
    s->TXTTFS_NAME->setText("싱글");
    s->chkAVG->setValue(0);
    s->TxtCust_CODE->setText("0002");
    s->txtCust_NAME->setText("AAA");
    s->TXTMACH_CODE->setText("A1");
    s->TXTPO_NO->setText("P1");
    s->CBOST->setListIndex(2);
    s->OPTSMP->setValue(true);
    days("2031/03/10", "2031/03/12");
    s->Data_Query();
    press(BTN_INSERT);
    EXPECT_EQ(s->NOWDate->Text() + "~" + s->NOWDate1->Text(), "2031/03/14~2031/03/14");
    for (cText* b : {s->TxtCust_CODE, s->txtCust_NAME, s->TXTMACH_CODE, s->TXTPO_NO, s->TXTBUY_CODE, s->TXTDIV_CODE})
        EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
    for (ComboBox* c : {s->CBOST, s->CBOTG_CODE, s->CBOsTEAM_CODE}) EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_TRUE(s->OPTALL->Value());
    EXPECT_EQ(s->TXTLOT_NO->Text() + s->TXTYARN_GUBUN->Text(), "LASP");
    EXPECT_EQ(s->TXTTF_CODE->Text() + s->TXTTF_NAME->Text() + s->TXTTFS_CODE->Text() + s->TXTTFS_NAME->Text(), "01평직001싱글");
    EXPECT_EQ(s->chkAVG->Value(), 0);
    EXPECT_EQ(lines(), QStringList{"|||||||"});
    EXPECT_EQ(totals(), QStringList({"", "", "", "", "", ""}));
}

// The customer box takes only a customer in trade: a name typed whole of one whose trade has
// ended opens the finder of the names beginning with it, which leaves him out too.
TEST_F(KNTQ03051Screen, ACustomerOutOfTradeIsNotTakenByItsName)
{
    ASSERT_TRUE(execEach({"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0007', 'ENDED', 'Y', 'N')"}));
    const struct {
        const char* typed;
        const char* code;
    } cases[] = {{"ENDED", ""}, {"AAA", "0002"}};
    for (const auto& c : cases) {
        s->txtCust_NAME->setFocus();
        s->txtCust_NAME->setText(c.typed);
        if (!*c.code) dialogs.answerFinder(std::nullopt);
        key(s->txtCust_NAME, vbKeyReturn);
        EXPECT_EQ(s->TxtCust_CODE->Text(), c.code) << c.typed;
    }
}

// The error box is the one this case expects.
} // namespace kntq03051_test
