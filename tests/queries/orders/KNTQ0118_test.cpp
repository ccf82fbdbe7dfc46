// KNTQ0118 as a user drives it over the orders of style_history_fixture.h: the conditions and
// their lookups, the order list with its subtotal rows, the clicks into the four details with the
// statements they send, the layout and the column fit, and a statement that cannot be opened.
#include <QCoreApplication>
#include <QResizeEvent>
#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "queries/orders/KNTQ0118.h"
#include "queries/orders/style_history_fixture.h"

namespace {

class KNTQ0118Screen : public queriestest::QueryScreen<queriestest::StyleHistoryData, KNTQ0118> {
protected:
    KNTQ0118Screen() : QueryScreen("KNTQ0118") {}
    void SetUp() override
    {
        QueryScreen::SetUp();
        if (HasFatalFailure()) return;
        // Every statement the procedures get, as "name:value|value|...".
        for (const char* name : {"KNTQ0118", "KNTQ0118_1", "KNTQ0118_2", "KNTQ0118_3", "KNTQ0118_4"}) {
            const db::Procedure real = *db::Registry::instance().procedure(name);
            db::Registry::instance().addProcedure(name, [this, name, real](db::ProcedureContext& ctx) {
                QStringList v;
                for (std::size_t i = 0; i < ctx.args().size(); ++i) v << QString::fromStdString(ctx.arg(i));
                calls << QString::fromLatin1(name) + ":" + v.join('|');
                real(ctx);
            });
        }
        period("2031/03/01", "2031/03/31");
    }
    void TearDown() override
    {
        queries::registerStyleHistoryProcedures(db::Registry::instance());
        QueryScreen::TearDown();
    }
    void query()
    {
        calls.clear();
        press(BTN_QUERY);
    }
    void click(int col, int row)
    {
        calls.clear();
        s->SS01->SetActiveCell(col, row);
        s->SS01->Click(col, row);
    }
    // The calls of one procedure since the last query or click.
    QStringList sent(const char* name) const
    {
        QStringList out;
        for (const QString& c : calls)
            if (c.section(':', 0, 0) == QLatin1String(name)) out << c.section(':', 1);
        return out;
    }
    static QStringList cells(Spread& grid, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            QStringList f;
            for (int c : cols) f << grid.GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    QStringList calls;
};

TEST_F(KNTQ0118Screen, ConditionsAndLookups)
{
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/01");
    s->Data_Insert();
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    QStringList names, codes;
    for (int i = 0; i < s->cboTG_Gubun1->count(); ++i) names << s->cboTG_Gubun1->List(i);
    for (int i = 0; i < s->cboTG_Gubun->count(); ++i) codes << s->cboTG_Gubun->List(i);
    EXPECT_EQ(names, QStringList({"전체", "JERSEY", "RIB"}));
    EXPECT_EQ(codes, QStringList({"", "G1", "G2"}));
    EXPECT_EQ(s->cboTG_Gubun1->ListIndex(), -1);
    for (const auto& [index, code] : {std::pair{2, "G2"}, {0, ""}}) {
        s->cboTG_Gubun1->setListIndex(index);
        EXPECT_EQ(s->fnConditions().tgCode, code) << index;
    }

    // Ticking "대표" empties the style boxes and moves the focus; clearing it shows "STYLE NO".
    s->TXTSTYLE_NO->setText("ST-1");
    s->TXTSTYLE_NO901->setText("P9");
    s->CHK_UNION->setValue(1);
    EXPECT_EQ(s->lTitle3->text(), "대표 STYLE");
    EXPECT_TRUE(s->TXTSTYLE_NO->isHidden());
    EXPECT_FALSE(s->TXTMSTYLE_NO90->isHidden());
    EXPECT_EQ(s->focusWidget(), s->TXTMSTYLE_NO90);
    for (cText* b : {s->TXTSTYLE_NO, s->TXTSTYLE_NO901, s->TXTMSTYLE_NO901}) EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
    // A representative number needs the customer; typed and left with Tab it sets the PO.
    s->TXTMSTYLE_NO90->setText("ST-1");
    s->TXTMSTYLE_NO90->LostFocus();
    EXPECT_EQ(s->TXTSTYLE_NO901->Text(), "");
    s->txtCust_NAME->setText("AAA");
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    s->TXTMSTYLE_NO90->setText("ST-1");
    s->TXTMSTYLE_NO90->LostFocus();
    EXPECT_EQ(s->TXTSTYLE_NO901->Text(), "P1");
    EXPECT_EQ(s->TXTMSTYLE_NO901->Text(), "P1") << "the copy follows";
    s->CHK_UNION->setValue(0);
    EXPECT_EQ(s->lTitle3->text(), "STYLE NO");
    EXPECT_EQ(s->TXTSTYLE_NO901->Text(), "");

    // One letter in the customer box empties the style, buyer and contact boxes.
    for (cText* b : {s->TXTSTYLE_NO, s->TXTBUY_NAME, s->TXTBUY_CODE, s->txtDIV_NAME, s->txtDIV_CODE}) b->setText("X");
    key(s->txtCust_NAME, 'A');
    for (cText* b : {s->TXTSTYLE_NO, s->TXTBUY_NAME, s->TXTBUY_CODE, s->txtDIV_NAME, s->txtDIV_CODE})
        EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();

    // The contact: asked for a customer first; found among the customer's styles; a name neither
    // found nor chosen leaves both boxes empty.
    boxes();
    s->TxtCust_CODE->setText("");
    s->txtDIV_NAME->setText("KIM");
    key(s->txtDIV_NAME, vbKeyReturn);
    EXPECT_EQ(boxes(), QStringList({"|담당자 조회시 거래처를 입력해야 합니다"}));
    EXPECT_EQ(s->txtDIV_NAME->Text(), "KIM");
    s->TxtCust_CODE->setText("0002");
    key(s->txtDIV_NAME, vbKeyReturn);
    EXPECT_EQ(s->txtDIV_CODE->Text(), "KIM");
    s->txtDIV_NAME->setText("ZZ");
    dialogs.answerFinder(std::nullopt);
    key(s->txtDIV_NAME, vbKeyReturn);
    EXPECT_EQ(s->txtDIV_NAME->Text() + "|" + s->txtDIV_CODE->Text(), "|");
    ASSERT_FALSE(finders().isEmpty());
    EXPECT_EQ(finders().last().title, "거래처 담당자 찾기");

    // The customer finders: the find button's code column 10 wide, the one Enter opens on a name
    // found nowhere 9.
    for (const bool onEnter : {false, true}) {
        s->txtCust_NAME->setText(onEnter ? "ZZ-NONE" : "");
        dialogs.answerFinder(std::nullopt);
        if (onEnter) key(s->txtCust_NAME, vbKeyReturn);
        else key(s->txtCust_NAME, vbKeyF9);
        ASSERT_FALSE(finders().isEmpty());
        EXPECT_EQ(finders().last().columns.value(0).width, onEnter ? 9 : 10) << onEnter;
    }

    // A quote in a name reaches the lookup doubled.
    s->txtCust_NAME->setText("O'NEIL");
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0005");

    // The reset keeps the sales team and the fabric group.
    s->TxtTeam_NAME->setText("TEAM");
    s->TxtTeam_CODE->setText("T2");
    s->cboTG_Gubun1->setListIndex(2);
    s->Data_Insert();
    EXPECT_EQ(s->TxtTeam_CODE->Text(), "T2");
    EXPECT_EQ(s->cboTG_Gubun->Text(), "G2");
    EXPECT_EQ(s->txtCust_NAME->Text() + s->TxtCust_CODE->Text(), "");
}

// A representative style edited by one letter empties the PO the query reads at once: F2 from the box would
// otherwise list the one found before behind the text now shown.
TEST_F(KNTQ0118Screen, ARepresentativeStyleEditedEmptiesItsPo)
{
    EXPECT_EQ(queriestest::fnAfterALetterTakenOff(s->TXTMSTYLE_NO90, s->TXTSTYLE_NO901), "|AB");
}

TEST_F(KNTQ0118Screen, OrderList)
{
    // captions columns 5 to 8, then 15 to 22
    const auto rows = [this] { return cells(*s->SS01, {5, 6, 7, 8, 15, 16, 17, 18, 19, 20, 21, 22}); };
    period("2031/03/03", "2031/03/03");
    query();
    EXPECT_EQ(sent("KNTQ0118"), QStringList({"2031/03/03|2031/03/03|||||||"}));
    for (Spread* g : {s->SS01, s->SS02, s->SS03, s->SS04, s->SS05}) EXPECT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(rows(), QStringList({"|||||||||||"}));

    period("2031/03/01", "2031/03/31");
    s->txtCust_NAME->setText("O'NEIL");
    key(s->txtCust_NAME, vbKeyReturn);
    query();
    EXPECT_EQ(sent("KNTQ0118"), QStringList({"2031/03/01|2031/03/31|0005||||||"}));
    const QString f = "60.00|25.00|35.00|60.00|0|0.00|60.00|B3";
    EXPECT_EQ(rows(), QStringList({"O'NEIL|O'HARA|GAP|ST'4|" + f, "O'NEIL|O'HARA|GAP|STYLE 계|" + f, "O'NEIL|O'HARA|바이어 계||" + f,
                                   "O'NEIL|담당자 계|||" + f, "거래처 계||||" + f, "오더 계||||" + f}));
    EXPECT_EQ(s->SS01->GetText(5, 1), "O'NEIL");
    EXPECT_TRUE(s->SS01->isVisibleTo(s->frames[0]));

    // Every customer: parts 1 and 2 of one style summed in its style row, two styles of one buyer,
    // a new contact with the same buyer name, a new customer; the total over every column.
    s->Data_Insert();
    period("2031/03/01", "2031/03/31");
    query();
    EXPECT_EQ(rows(), QStringList({
                          "AAA|KIM|NIKE|ST-1|155.50|100.00|55.50|150.00|4|60.00|90.00|B1",
                          "AAA|KIM|NIKE|ST-1|40.00|0.00|40.00|40.00|0|0.00|40.00|B1",
                          "AAA|KIM|NIKE|STYLE 계|195.50|100.00|95.50|190.00|4|60.00|130.00|B1",
                          "AAA|KIM|NIKE|ST-2|200.00|0.00|200.00|200.00|0|0.00|200.00|B1",
                          "AAA|KIM|NIKE|STYLE 계|200.00|0.00|200.00|200.00|0|0.00|200.00|B1",
                          "AAA|KIM|바이어 계||395.50|100.00|295.50|390.00|4|60.00|330.00|B1",
                          "AAA|담당자 계|||395.50|100.00|295.50|390.00|4|60.00|330.00|B1",
                          "AAA|LEE|NIKE|XT-3|30.00|0.00|30.00|30.00|0|0.00|30.00|B2",
                          "AAA|LEE|NIKE|STYLE 계|30.00|0.00|30.00|30.00|0|0.00|30.00|B2",
                          "AAA|LEE|바이어 계||30.00|0.00|30.00|30.00|0|0.00|30.00|B2",
                          "AAA|담당자 계|||30.00|0.00|30.00|30.00|0|0.00|30.00|B2",
                          "거래처 계||||425.50|100.00|325.50|420.00|4|60.00|360.00|B2",
                          "O'NEIL|O'HARA|GAP|ST'4|" + f,
                          "O'NEIL|O'HARA|GAP|STYLE 계|" + f,
                          "O'NEIL|O'HARA|바이어 계||" + f,
                          "O'NEIL|담당자 계|||" + f,
                          "거래처 계||||" + f,
                          "오더 계||||485.50|125.00|360.50|480.00|4|60.00|420.00|B3",
                      }));
    // The members the details read, as the last record left them.
    EXPECT_EQ(QStringList({s->msFromDate, s->msToDate, s->msComCode, s->msPoNo, s->msDiv, s->msBuyCode}),
              QStringList({"2031/03/01", "2031/03/31", "0005", "P4", "O'HARA", "B3"}));
}

TEST_F(KNTQ0118Screen, ClicksSendTheKeysOfTheirDepth)
{
    query();
    const QString period = "2031/03/01|2031/03/31|";
    const struct {
        const char* what;
        int col, row;
        QString yarn, fabric;
    } cases[] = {
        {"column 5 of the customer's total: the customer alone", 5, 12, period + "0002|||||||", period + "0002||||||||"},
        {"the total row: an empty customer", 5, 18, period + "|||||||", period + "||||||||"},
        {"column 6: the contact", 6, 1, period + "0002||||KIM|||", period + "0002||||KIM||||"},
        {"column 8: PO, buyer and contact, no worksheet", 8, 1, period + "0002|||B1|KIM|||P1", period + "0002|||B1|KIM|||P1|"},
        {"column 9 of the second part: its worksheet", 9, 2, period + "0002|||B1|KIM|||P1", period + "0002|||B1|KIM|||P1|2"},
        {"column 10: all five keys", 10, 1, period + "0002|||B1|KIM|||P1", period + "0002|||B1|KIM|||P1|1"},
    };
    for (const auto& c : cases) {
        click(c.col, c.row);
        EXPECT_EQ(sent("KNTQ0118_1"), QStringList({c.yarn})) << c.what;
        EXPECT_EQ(sent("KNTQ0118_3"), QStringList({c.fabric})) << c.what;
        EXPECT_EQ(calls.value(0).section(':', 0, 0) + calls.value(2).section(':', 0, 0), "KNTQ0118_1KNTQ0118_3")
            << c.what << ": yarn, its receipts, fabric, its lots, in that order";
    }

    // Column 10 of the first row: two yarns and "계", the receipts of the first yarn, the
    // combinations of the worksheet and the lots of the first.
    click(10, 1);
    EXPECT_EQ(cells(*s->SS02, {3, 5, 6, 7, 8, 9, 10}),
              QStringList({"10001|CTN 30/1|150.00|5.00|155.50|80.00|75.50", "10002|PE 75D|40.00|0.00|40.00|20.00|20.00",
                           "|계|190.00||195.50|100.00|95.50"}));
    EXPECT_EQ(sent("KNTQ0118_2"), QStringList({period + "0002|||B1|KIM|||P1|10001|2031/03/01|2031/03/31"}));
    EXPECT_EQ(cells(*s->SS03, {2, 3, 4, 5}), QStringList({"2031/03/03|L1|HS|50.00", "2031/03/10|L3|HS|30.00", "계|||80.00"}));
    EXPECT_EQ(cells(*s->SS04, {5, 6, 7, 8, 9, 10}),
              QStringList({"WS-A|RED|100.00|4|60.00|40.00", "WS-A|BLUE|50.00|0|0.00|50.00", "|계|150.00|4|60.00|90.00"}));
    EXPECT_EQ(sent("KNTQ0118_4"), QStringList({period + "0002|||B1|KIM|||P1|WS-A|RED|2031/03/01|2031/03/31"}));
    EXPECT_EQ(cells(*s->SS05, {2, 3, 4, 5, 6, 7}),
              QStringList({"2031/03/05|F1|A1-000001|3|45.00|SHIPTO", "2031/03/20|F2|A1-000002|2|30.00|SHIPTO",
                           "2031/03/25|F1|R1-000001|-1|-15.00|SHIPTO", "계|||4|60.00|"}));

    // A click on the second yarn or combination refills the grid below only.
    calls.clear();
    s->SS02->Click(5, 2);
    EXPECT_EQ(calls, QStringList({"KNTQ0118_2:" + period + "0002|||B1|KIM|||P1|10002|2031/03/01|2031/03/31"}));
    EXPECT_EQ(cells(*s->SS03, {2, 3, 5}), QStringList({"2031/03/03|L2|20.00", "계||20.00"}));
    // The header, the "계" row and an empty row ask nothing and leave one empty row below.
    for (const auto& [grid, below, row] : {std::tuple{s->SS02, s->SS03, 0}, {s->SS02, s->SS03, 3}, {s->SS04, s->SS05, 0},
                                           {s->SS04, s->SS05, 3}}) {
        calls.clear();
        grid->Click(5, row);
        EXPECT_EQ(calls, QStringList()) << grid->objectName().toStdString() << " row " << row;
        EXPECT_EQ(below->MaxRows(), 1);
        EXPECT_EQ(below->GetText(2, 1), "");
    }

    // Dates changed after the query: the summaries keep the query's, the details add the new.
    s->cFromDate->setText("2031/03/05");
    s->cToDate->setText("2031/04/30");
    click(10, 1);
    EXPECT_EQ(sent("KNTQ0118_1").value(0).section('|', 0, 1), "2031/03/01|2031/03/31");
    EXPECT_EQ(sent("KNTQ0118_3").value(0).section('|', 0, 1), "2031/03/01|2031/03/31");
    EXPECT_EQ(sent("KNTQ0118_2").value(0).section('|', 0, 1) + "|" + sent("KNTQ0118_2").value(0).section('|', 11),
              "2031/03/01|2031/03/31|2031/03/05|2031/04/30");
    EXPECT_EQ(cells(*s->SS03, {2, 3, 5}), QStringList({"2031/03/10|L3|30.00", "2031/04/02|L4|7.00", "계||37.00"}));
    EXPECT_EQ(sent("KNTQ0118_4").value(0).section('|', 12), "2031/03/05|2031/04/30");
}

TEST_F(KNTQ0118Screen, RepresentativeStyleInEveryStatement)
{
    s->txtCust_NAME->setText("AAA");
    key(s->txtCust_NAME, vbKeyReturn);
    s->CHK_UNION->setValue(1);
    s->TXTMSTYLE_NO90->setText("ST-1");
    key(s->TXTMSTYLE_NO90, vbKeyReturn);
    EXPECT_EQ(s->TXTSTYLE_NO901->Text(), "P1");
    query();
    EXPECT_EQ(sent("KNTQ0118"), QStringList({"2031/03/01|2031/03/31|0002|P1|1||||"}));
    EXPECT_EQ(cells(*s->SS01, {2, 5, 6, 7, 8}),
              QStringList({"P1|AAA|KIM|NIKE|ST-1", "P1|AAA|KIM|NIKE|ST-1", "P1|AAA|KIM|NIKE|STYLE 계", "P2|AAA|KIM|NIKE|ST-2",
                           "P2|AAA|KIM|NIKE|STYLE 계", "P2|AAA|KIM|바이어 계|", "P2|AAA|담당자 계||", "P2|거래처 계|||", "|오더 계|||"}));
    click(10, 1);
    for (const QString& c : calls) EXPECT_EQ(c.section('|', 3, 4), "P1|1") << c.toStdString();
    EXPECT_EQ(calls.size(), 4);
}

// The error boxes of a failing statement are this test's to read.
class KNTQ0118Failing : public KNTQ0118Screen {
protected:
    void TearDown() override
    {
        queries::registerStyleHistoryProcedures(db::Registry::instance());
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
};

TEST_F(KNTQ0118Failing, StatementThatCannotBeOpened)
{
    query();
    boxes();
    ASSERT_TRUE(exec("DROP TABLE MK_WS_STYLE_SUB"));
    s->txtCust_NAME->setText("AAA");
    query();
    EXPECT_EQ(boxes().size(), 1) << "the frame's error box";
    EXPECT_EQ(s->txtCust_NAME->Text(), "AAA") << "the screen stays with its conditions";
    EXPECT_EQ(s->SS01->MaxRows(), 1);
    s->SS01->SetActiveCell(5, 1);
    s->SS01->Click(5, 1);
    EXPECT_EQ(boxes().size(), 1) << "a detail that cannot be opened: one box, the grids below left alone";
}

TEST_F(KNTQ0118Screen, LayoutAndColumnFit)
{
    const queries::StyleHistoryLayout l = queries::fnStyleHistoryLayout(10225, 6000);
    const auto rect = [](const queries::TwipsRect& r) { return QList<int>{r.left, r.top, r.width, r.height}; };
    EXPECT_EQ(rect(l.frames[0]), QList<int>({45, 45, 10000, 2400})) << "the order list over 40 %";
    EXPECT_EQ(rect(l.frames[1]), QList<int>({45, 2490, 5000, 1200})) << "the yarns over 20 %, left";
    EXPECT_EQ(rect(l.frames[3]), QList<int>({5100, 2490, 5000, 1200})) << "the fabrics beside them";
    EXPECT_EQ(rect(l.frames[2]), QList<int>({45, 3735, 5000, 2175})) << "the receipts below, to the panel's foot";
    EXPECT_EQ(rect(l.frames[4]), QList<int>({5100, 3735, 5000, 2175}));
    EXPECT_EQ(l.grids[0].width, 10000 - 135);
    EXPECT_EQ(l.grids[1].width, 5000 - 160);
    EXPECT_EQ(l.grids[2].height, 2175 - l.grids[2].top - 90);

    // A 1:2 ratio of two visible columns stays 1:2 after the fit on activation.
    s->resize(1600, 1000);
    QResizeEvent resized(s->size(), QSize());
    QCoreApplication::sendEvent(s, &resized);
    EXPECT_NEAR(s->SS03->width(), s->frames[2]->width() - controls::twipsToPixels(160), 2) << "laid out on resize";
    s->SS03->setColWidth(2, 5);
    s->SS03->setColWidth(3, 10);
    s->SS03->setColWidth(4, 5);
    s->SS03->setColWidth(5, 5);
    s->Form_Activate();
    EXPECT_NEAR(s->SS03->ColWidth(3) / s->SS03->ColWidth(2), 2.0, 0.01);
    EXPECT_GT(s->SS03->ColWidth(2), 5);
}

} // namespace
