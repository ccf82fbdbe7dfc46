// KNTQ0203 as a user drives it: the fresh screen and the selective reset, the total rows a run
// inserts (a table of result sets), the procedure's rows in both layouts, the block list of a
// clicked line, statements that cannot be opened, the drill-in from the receipt requirement log,
// the export and the condition lookups (customer, style and sample style, contact, yarn
// attributes).
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "gridtools/xlsx_reader.h"
#include "queries/yarn/receipts/KNTQ0203.h"
#include "queries/yarn/receipts/receipt_return_fixture.h"

namespace {

class KNTQ0203Screen : public queriestest::QueryScreen<queriestest::ReceiptReturns, KNTQ0203> {
protected:
    KNTQ0203Screen() : QueryScreen("KNTQ0203") {}
    // The first column of the last finder's rows.
    QStringList lastFinderValues() const
    {
        QStringList out;
        const auto all = finders();
        if (all.isEmpty()) return out;
        for (const QStringList& r : all.last().rows) out << r.value(0);
        return out;
    }
    // Each row of SS as "customer code|name|col 3|col 5|receipt boxes|kg|return boxes|kg".
    QStringList grid() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) {
            QStringList f;
            for (int c : {1, 2, 3, 5, 10, 11, 15, 16}) f << s->SS->GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    QStringList blocks() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS1->MaxRows(); ++r) out << s->SS1->GetText(1, r);
        return out;
    }
    QColor back(int col, int row) const
    {
        s->SS->Col = col;
        s->SS->Row = row;
        return s->SS->BackColor();
    }
    bool hidden(int col) const
    {
        s->SS->Col = col;
        return s->SS->ColHidden();
    }
    void march(bool allWork = true)
    {
        period("2031/03/01", "2031/03/31");
        s->TxtCust_CODE->setText({});
        if (allWork) s->OPTR[2]->setValue(true);
    }
};

// A result row of the procedure: customer, name, group value, the other value, the receipt's and
// the return's boxes and kilograms.
QStringList result(const char* customer, const char* group, const char* other, const char* inBox, const char* inKg,
                   const char* outBox = "", const char* outKg = "")
{
    return {customer, QString("N") + customer, group, "10001", other, "L", "0201", "SUP", "2031/03/02", inBox, inKg,
            "", "", "", outBox, outKg, "P"};
}

TEST_F(KNTQ0203Screen, FreshScreenAndTheSelectiveReset)
{
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(s->txtCust_NAME->Text(), "AAA");
    EXPECT_TRUE(s->OPTSTYLE[0]->Value());
    EXPECT_TRUE(s->OPTR[0]->Value());
    EXPECT_EQ(s->SS->GetText(5, 0), "원사명");
    for (int c = 1; c <= 17; ++c) EXPECT_EQ(hidden(c), c == 1 || c == 4 || c == 7 || c == 12 || c == 17) << c;
    for (ComboBox* c : {s->CBOYNAME, s->CBOYCODE, s->cboTEAM_NAME, s->cboTG_Gubun1}) EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS1->MaxRows(), 1);
    EXPECT_EQ(s->SS1->GetText(1, 0), "BLOCK");
    EXPECT_FALSE(s->lTitle28->isVisibleTo(s));
    EXPECT_FALSE(s->TxtSmp_Style->isVisibleTo(s));
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    // The lists: fabric groups by SORT_SEQ after an empty one, the grades of area 30 group 32 after
    // "전체" (an empty code), one index naming one row in both combos.
    EXPECT_EQ(s->cboTG_Gubun1->count(), 3);
    EXPECT_EQ(s->cboTG_Gubun1->itemText(1), "RIB");
    EXPECT_EQ(s->cboTG_Gubun->itemText(1), "T1");
    EXPECT_EQ(s->CBOYNAME->itemText(0), "전체");
    EXPECT_EQ(s->CBOYCODE->itemText(0), "");
    EXPECT_EQ(s->CBOYNAME->itemText(2), "생지사");
    EXPECT_EQ(s->CBOYNAME->count(), 3);
    s->CBOYNAME->setListIndex(2);
    s->CBOYNAME->Click();
    EXPECT_EQ(s->CBOYCODE->Text(), "02");
    s->cboTG_Gubun->setListIndex(2);
    s->cboTG_Gubun->Click();
    EXPECT_EQ(s->cboTG_Gubun1->Text(), "JERSEY");

    // Every condition set, the layout and work kind moved, SS1 holding blocks: the reset empties
    // what the office resets and keeps colour, other name, lot, the options and SS1.
    s->CBOYNAME->setListIndex(0);
    s->CBOYNAME->Click();
    march();
    press(BTN_QUERY);
    s->sbBlockList(1);
    const QStringList shownBlocks = blocks();
    ASSERT_EQ(shownBlocks, QStringList({"A01", "A01"}));
    s->TXTSTYLE_NO->setText("샘플");
    dialogs.answerFinder(std::nullopt);
    s->Data_Find();
    ASSERT_TRUE(s->TxtSmp_Style->isVisibleTo(s));
    s->TxtSmp_Style->setText("SMP-1");
    s->TxtCust_CODE->setText("0003");
    for (cText* b : {s->TXTCM, s->TXTNUM, s->TXTMI, s->TXTCOLOR, s->TXTETC, s->TXTLOT_NO, s->TXTBUY_CODE, s->TXTBUY_NAME,
                     s->TXTCHARGE_CODE, s->TXTCHARGE_MAN})
        b->setText("X");
    s->cboTEAM_NAME->setListIndex(1);
    s->cboTEAM_NAME->Click();
    s->OPTR[1]->setValue(true);
    s->cToDate->setText("2031/04/01");
    press(BTN_INSERT);
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(s->txtCust_NAME->Text(), "AAA");
    for (cText* b : {s->TXTSTYLE_NO, s->TXTPO_NO, s->TXTCM, s->TXTNUM, s->TXTMI, s->TXTBUY_CODE, s->TXTBUY_NAME, s->TXTCHARGE_CODE,
                     s->TXTCHARGE_MAN, s->TxtSmp_Style})
        EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
    for (cText* b : {s->TXTCOLOR, s->TXTETC, s->TXTLOT_NO}) EXPECT_EQ(b->Text(), "X") << b->objectName().toStdString();
    EXPECT_EQ(s->cboTEAM_CODE->ListIndex(), -1);
    EXPECT_FALSE(s->TxtSmp_Style->isVisibleTo(s));
    EXPECT_FALSE(s->lTitle28->isVisibleTo(s));
    EXPECT_TRUE(s->OPTR[1]->Value());
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(blocks(), shownBlocks);
}

// A style number edited by one letter empties the PO the query reads at once: F2 from the box would
// otherwise list the one found before behind the text now shown.
TEST_F(KNTQ0203Screen, AStyleNumberEditedEmptiesItsPo)
{
    EXPECT_EQ(queriestest::fnAfterALetterTakenOff(s->TXTSTYLE_NO, s->TXTPO_NO), "|AB");
}

TEST_F(KNTQ0203Screen, TotalRowsOfARun)
{
    const QString sub = "소    계", cust = "누    계", grand = "총    계";
    const struct {
        const char* what;
        std::vector<QStringList> rows;
        QStringList want;
    } cases[] = {
        {"two customers, three styles",
         {result("A", "S1", "Y1", "1", "10"), result("A", "S1", "Y1", "2", "20.5", "1", "5"), result("A", "S2", "Y2", "3", "1000"),
          result("B", "S3", "Y3", "4", "0.25")},
         {"A|NA|S1|Y1|1|10.00||", "A|NA|S1|Y1|2|20.50|1|5.00", "A|NA|S1|" + sub + "|3|30.50|1|5.00", "A|NA|S2|Y2|3|1,000.00||",
          "A|NA|S2|" + sub + "|3|1,000.00||.00", "A|NA|" + cust + "||6|1,030.50|1|5.00", "B|NB|S3|Y3|4|.25||",
          "B|NB|S3|" + sub + "|4|.25||.00", "B|NB|" + cust + "||4|.25||.00", "|" + grand + "|||10|1,030.75|1|5.00"}},
        {"one row", {result("A", "S1", "Y1", "1", "10")},
         {"A|NA|S1|Y1|1|10.00||", "A|NA|S1|" + sub + "|1|10.00||.00", "A|NA|" + cust + "||1|10.00||.00", "|" + grand + "|||1|10.00||.00"}},
        {"the same group after a customer change",
         {result("A", "S1", "Y1", "1", "10"), result("B", "S1", "Y1", "2", "20")},
         {"A|NA|S1|Y1|1|10.00||", "A|NA|S1|" + sub + "|1|10.00||.00", "A|NA|" + cust + "||1|10.00||.00", "B|NB|S1|Y1|2|20.00||",
          "B|NB|S1|" + sub + "|2|20.00||.00", "B|NB|" + cust + "||2|20.00||.00", "|" + grand + "|||3|30.00||.00"}},
        {"groups differing in case or trailing blanks",
         {result("A", "S1", "Y1", "1", ""), result("A", "s1", "Y1", "1", ""), result("A", "s1 ", "Y1", "", "")},
         {"A|NA|S1|Y1|1|||", "A|NA|S1|" + sub + "|1|.00||.00", "A|NA|s1|Y1|1|||", "A|NA|s1|" + sub + "|1|.00||.00", "A|NA|s1 |Y1||||",
          "A|NA|s1|" + sub + "||.00||.00", "A|NA|" + cust + "||2|.00||.00", "|" + grand + "|||2|.00||.00"}},
        {"nothing", {}, {"|||||||"}},
    };
    for (const auto& c : cases) {
        s->sbFillRows(c.rows);
        EXPECT_EQ(grid(), c.want) << c.what;
        EXPECT_TRUE(s->SS->isVisibleTo(s)) << c.what;
    }
    // The colours of the first case: subtotal columns 3 to 16, customer total 2 to 16, grand total
    // 1 to 16; data rows and the cells before them in the grid's own.
    s->sbFillRows(cases[0].rows);
    const QColor white = back(1, 1);
    EXPECT_EQ(back(2, 3), white);
    EXPECT_EQ(back(3, 3), QColor(230, 230, 230));
    EXPECT_EQ(back(16, 3), QColor(230, 230, 230));
    EXPECT_EQ(back(17, 3), white);
    EXPECT_EQ(back(1, 6), white);
    EXPECT_EQ(back(2, 6), QColor(220, 220, 220));
    EXPECT_EQ(back(1, 10), QColor(210, 210, 210));
    EXPECT_EQ(back(16, 10), QColor(210, 210, 210));
    EXPECT_EQ(s->SS->GetText(17, 3), "");
}

TEST_F(KNTQ0203Screen, ProcedureRowsInBothLayouts)
{
    // The first five days of March, main work: A (S1, S1, S2) and B (S3), ten rows.
    march(false);
    s->cToDate->setText("2031/03/05");
    press(BTN_QUERY);
    const QString sub = "소    계", cust = "누    계", grand = "총    계";
    EXPECT_EQ(grid(), QStringList({"0002|AAA|S1|MEL 30/1|3|75.50|1|24.50", "0002|AAA|S1|MEL 30/1|1|20.00||",
                                   "0002|AAA|S1|" + sub + "|4|95.50|1|24.50", "0002|AAA|S2|CTN 20/1|5|110.25||",
                                   "0002|AAA|S2|" + sub + "|5|110.25||.00", "0002|AAA|" + cust + "||9|205.75|1|24.50",
                                   "0003|BBB|S3|MEL 30/1|2|40.00||", "0003|BBB|S3|" + sub + "|2|40.00||.00",
                                   "0003|BBB|" + cust + "||2|40.00||.00", "|" + grand + "|||11|245.75|1|24.50"}));
    EXPECT_EQ(s->SS->GetText(17, 1), "P1");
    EXPECT_EQ(s->SS->GetText(9, 1), "2031/03/02");
    EXPECT_EQ(s->SS->GetText(14, 1), "2031/03/04");
    EXPECT_EQ(s->SS->GetText(13, 1), "SUPA");

    // By yarn kind: the option rebuilds the columns and queries again, grouping by yarn name; the
    // style column 5 is hidden and still holds the subtotal's label.
    s->OPTSTYLE[1]->setValue(true);
    EXPECT_EQ(s->SS->GetText(3, 0), "원사명");
    EXPECT_TRUE(hidden(5));
    EXPECT_FALSE(hidden(6));
    EXPECT_EQ(grid(), QStringList({"0002|AAA|CTN 20/1|S2|5|110.25||", "0002|AAA|CTN 20/1|" + sub + "|5|110.25||.00",
                                   "0002|AAA|MEL 30/1|S1|3|75.50|1|24.50", "0002|AAA|MEL 30/1|S1|1|20.00||",
                                   "0002|AAA|MEL 30/1|" + sub + "|4|95.50|1|24.50", "0002|AAA|" + cust + "||9|205.75|1|24.50",
                                   "0003|BBB|MEL 30/1|S3|2|40.00||", "0003|BBB|MEL 30/1|" + sub + "|2|40.00||.00",
                                   "0003|BBB|" + cust + "||2|40.00||.00", "|" + grand + "|||11|245.75|1|24.50"}));

    // The statement: the 18 values trimmed and quoted as typed, a quote doubled.
    s->TXTLOT_NO->setText(" L'1 ");
    s->OPTR[2]->setValue(true);
    EXPECT_EQ(s->fnProcedureText(), " EXEC KNTQ0203\r\n'2031/03/01', '2031/03/05', '', '', '', '', '', '', 'L''1', '', '', '', '', '', '', '', "
                                    "'2', ''\r\n");
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "");
}

TEST_F(KNTQ0203Screen, BlockListOfAClickedLine)
{
    march();
    press(BTN_QUERY);
    // Rows: S1 L-1 ×3, subtotal, S2 L-2, subtotal, 샘플 L-S, subtotal, customer total, S3 L-7 (a
    // return only), S3 L%3, subtotal, customer total, grand total.
    ASSERT_EQ(s->SS->MaxRows(), 14);
    const auto click = [this](int row) { s->SS->Click(2, row); };
    const struct {
        const char* what;
        int row;
        QStringList want;
    } cases[] = {
        {"two lines in one block", 1, {"A01", "A01"}},
        {"a block since removed", 2, {""}},
        {"a subtotal row", 4, {""}},
        {"another supplier's receipt", 3, {"A02"}},
        {"the customer total", 9, {"A02"}},
        {"the grand total", 14, {"A02"}},
        {"a return alone", 10, {""}},
        {"a lot with a %", 11, {"A01"}},
    };
    for (const auto& c : cases) {
        click(c.row);
        EXPECT_EQ(blocks(), c.want) << c.what;
    }
    // Kept after a new query, a reset and a layout change.
    s->TxtCust_CODE->setText("0003");
    press(BTN_QUERY);
    EXPECT_EQ(blocks(), QStringList({"A01"}));
    press(BTN_INSERT);
    EXPECT_EQ(blocks(), QStringList({"A01"}));
    s->OPTSTYLE[1]->setValue(true);
    EXPECT_EQ(blocks(), QStringList({"A01"}));
}

class KNTQ0203Failing : public KNTQ0203Screen {
protected:
    // The failures' boxes are this test's point.
    void TearDown() override { EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString(); }
};

TEST_F(KNTQ0203Failing, StatementsThatCannotOpenKeepTheScreen)
{
    march();
    press(BTN_QUERY);
    s->SS->Click(2, 1);
    ASSERT_EQ(s->SS->MaxRows(), 14);
    ASSERT_TRUE(exec("DROP TABLE MK_BLOCK"));
    s->SS->Click(2, 3);
    ASSERT_TRUE(exec("DROP TABLE MK_BANSONG_SUB"));
    press(BTN_QUERY);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    for (const QString& b : shown) EXPECT_TRUE(b.startsWith(gsMsgTitle() + "|")) << b.toStdString();
    EXPECT_FALSE(s->isUnloading());
    EXPECT_EQ(s->SS->MaxRows(), 14);
    EXPECT_EQ(s->SS->GetText(3, 1), "S1");
    EXPECT_EQ(blocks(), QStringList({"A01", "A01"}));
}

TEST_F(KNTQ0203Failing, AnExportThatFailsIsTold)
{
    march();
    press(BTN_QUERY);
    ASSERT_GT(s->SS->MaxRows(), 1);
    boxes();
    dialogs.answerSave(QStringLiteral("/nonexistent-folder/out.xlsx"));
    s->CMD_EXCEL->Click();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
    EXPECT_EQ(s->SS->GetText(3, 0), "스타일");
    EXPECT_EQ(s->SS->GetText(3, 1), "S1");
}

// More rows than a 16-bit counter holds: every one written, its totals after it.
TEST_F(KNTQ0203Screen, FortyThousandRows)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < 40000; ++i) rows.push_back(result("A", i < 20000 ? "S1" : "S2", "Y1", "1", "1"));
    s->sbFillRows(rows);
    ASSERT_EQ(s->SS->MaxRows(), 40000 + 2 + 1 + 1);
    EXPECT_EQ(s->SS->GetText(5, 20001), "소    계");
    EXPECT_EQ(s->SS->GetText(10, 20001), "20,000");
    EXPECT_EQ(s->SS->GetText(11, 40004), "40,000.00");
}

TEST_F(KNTQ0203Screen, DrillInQueriesOnceOnTheNextActivation)
{
    // The screen open with its own choices: fabric group, team, sample style, options.
    s->cboTG_Gubun1->setListIndex(1);
    s->cboTG_Gubun1->Click();
    s->cboTEAM_NAME->setListIndex(2);
    s->cboTEAM_NAME->Click();
    s->TxtSmp_Style->setText("SMP-9");
    s->OPTSTYLE[1]->setValue(true);
    s->OPTR[2]->setValue(true);
    ASSERT_EQ(s->SS->MaxRows(), 1);
    // The log writes its row's conditions and its name into the Tag.
    s->TxtCust_CODE->setText("0003");
    s->TXTLOT_NO->setText("L%3");
    period("2030/12/14", "2031/03/14");
    s->TxtSmp_Style->setText({});
    s->Tag = "KNTQ0107_1";
    s->Form_Activate();
    EXPECT_EQ(s->Tag, "");
    EXPECT_EQ(s->SS->MaxRows(), 4);
    EXPECT_EQ(s->SS->GetText(3, 1), "MEL 30/1"); // by yarn kind, as the screen held it
    EXPECT_EQ(s->cboTG_Gubun->Text(), "T1");
    EXPECT_EQ(s->cboTEAM_CODE->ListIndex(), 2);
    EXPECT_TRUE(s->OPTR[2]->Value());
    // Switching windows queries nothing: a new receipt shows only on a query of the user's.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, BOX_SUM, "
                     "YARN_KG) VALUES ('I5', '2031/03/04', '10001', 2, 'L%3', '01', 'A-02', '0202', 1, 1)"));
    s->Form_Activate();
    EXPECT_EQ(s->SS->MaxRows(), 4);
    s->Tag = "KNTQ0999";
    s->Form_Activate();
    EXPECT_EQ(s->SS->MaxRows(), 4);
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 5);
}

TEST_F(KNTQ0203Screen, Export)
{
    QTemporaryDir dir;
    s->CMD_EXCEL->Click();
    EXPECT_EQ(boxes(), QStringList({"내보내기|조회된 데이타가 없습니다.     "}));
    march();
    s->TxtCust_CODE->setText("0003");
    s->TXTLOT_NO->setText("L%");
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 4);
    const QString file = dir.filePath("out.xlsx");
    dialogs.answerSave(file);
    s->CMD_EXCEL->Click();
    ASSERT_EQ(finders().size(), 0);
    XlsxReader x(file);
    EXPECT_EQ(x.cell("A1"), "거래처");
    EXPECT_EQ(x.cell("B1"), "스타일");
    EXPECT_EQ(x.cell("B2"), "S3");
    EXPECT_EQ(s->SS->MaxRows(), 4);
    EXPECT_EQ(s->SS->GetText(3, 1), "S3");
    EXPECT_EQ(s->SS->GetText(3, 0), "스타일");
    // An empty file name: the standard message under "저장오류".
    boxes();
    dialogs.answerSave(QString());
    s->CMD_EXCEL->Click();
    const QStringList shown = boxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), "저장오류|" + gsMsgSaveCancelled());
}

TEST_F(KNTQ0203Screen, CustomerAndStyleLookups)
{
    // A selling customer not traded with, found by its exact name, keeps its name.
    s->txtCust_NAME->setText("CCC");
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0004");
    EXPECT_EQ(s->txtCust_NAME->Text(), "CCC");
    // Enter on a style number that two customers use takes the chosen customer's.
    for (const auto& [customer, po] : {std::pair{"0004", "P4"}, std::pair{"0002", "P1"}}) {
        s->TxtCust_CODE->setText(customer);
        s->TXTSTYLE_NO->setText("S1");
        dialogs.answerFinder(std::nullopt);
        key(s->TXTSTYLE_NO, vbKeyReturn);
        EXPECT_EQ(s->TXTPO_NO->Text(), po) << customer;
        EXPECT_EQ(finders().last().rows, QList<QStringList>({{"S1"}})) << customer;
    }
    // The fabric group narrows the styles, but for "샘플", which shows the sample style.
    s->TXTSTYLE_NO->setText("S");
    s->cboTG_Gubun->setListIndex(2); // T2, JERSEY
    s->cboTG_Gubun->Click();
    dialogs.answerFinderByCode("S2");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(finders().last().rows.size(), 1);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "S2");
    EXPECT_EQ(s->TXTPO_NO->Text(), "P2");
    EXPECT_FALSE(s->TxtSmp_Style->isVisibleTo(s));
    s->TXTSTYLE_NO->setText("샘플");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_TRUE(s->TxtSmp_Style->isVisibleTo(s));
    EXPECT_TRUE(s->lTitle28->isVisibleTo(s));
    // The sample finder: the customer's samples of the fabric group, each once.
    dialogs.answerFinder(0);
    key(s->TxtSmp_Style, vbKeyReturn);
    EXPECT_EQ(finders().last().rows, QList<QStringList>({{"SM-1", "SMP-1"}}));
    EXPECT_EQ(s->TxtSmp_Style->Text(), "SMP-1");
    s->TXTSTYLE_NO->setText("S1");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_FALSE(s->TxtSmp_Style->isVisibleTo(s));
    EXPECT_EQ(s->TxtSmp_Style->Text(), "");
}

TEST_F(KNTQ0203Screen, NamesNotFound)
{
    // Enter on a name: the exact name, else the finder of the names beginning with it; nothing
    // chosen empties the box (a typed % is itself).
    const struct {
        cText* name;
        cText* code;
        const char* typed;
        std::optional<QString> chosen; // the narrowed finder's choice; nullopt: cancelled
        bool finder;
        const char* wantCode;
        const char* wantName;
    } cases[] = {
        {s->TXTBUY_NAME, s->TXTBUY_CODE, "PUMA", std::nullopt, false, "B2", "PUMA"},
        {s->TXTBUY_NAME, s->TXTBUY_CODE, "NI", QString("B1"), true, "B1", "NIKE"},
        {s->txtDIV_NAME, s->txtDIV_CODE, "RUN", std::nullopt, false, "D1", "RUN"},
        {s->txtDIV_NAME, s->txtDIV_CODE, "GOLF", std::nullopt, true, "", ""}, // another buyer's division
        {s->txtCust_NAME, s->TxtCust_CODE, "BB", QString("0003"), true, "0003", "BBB"},
        {s->txtCust_NAME, s->TxtCust_CODE, "A%", std::nullopt, true, "", ""},
        {s->txtCust_NAME, s->TxtCust_CODE, "", std::nullopt, false, "", ""},
    };
    for (const auto& c : cases) {
        c.name->setText(c.typed);
        c.name->setModified(true);
        const int before = finders().size();
        if (c.chosen) dialogs.answerFinderByCode(*c.chosen);
        else if (c.finder) dialogs.answerFinder(std::nullopt);
        key(c.name, vbKeyReturn);
        EXPECT_EQ(finders().size() - before, c.finder ? 1 : 0) << c.typed;
        EXPECT_EQ(c.code->Text(), c.wantCode) << c.typed;
        EXPECT_EQ(c.name->Text(), c.wantName) << c.typed;
    }
}

TEST_F(KNTQ0203Screen, ContactLookups)
{
    period("2031/03/01", "2031/03/31");
    // Without a customer: the message, nothing looked up.
    s->TxtCust_CODE->setText({});
    s->TXTCHARGE_MAN->setText("MR KIM");
    key(s->TXTCHARGE_MAN, vbKeyReturn);
    key(s->TXTCHARGE_MAN, vbKeyF9);
    EXPECT_EQ(boxes(), QStringList({"|담당자 조회시 거래처를 입력해야 합니다", "|담당자 조회시 거래처를 입력해야 합니다"}));
    EXPECT_EQ(finders().size(), 0);
    EXPECT_EQ(s->TXTCHARGE_CODE->Text(), "");

    s->TxtCust_CODE->setText("0002");
    const struct {
        const char* typed;
        std::optional<int> chosen; // the finder's choice; nullopt: cancelled or none opened
        bool finder;
        const char* code;
        const char* name;
    } cases[] = {
        {"MS LEE", std::nullopt, false, "MS LEE", "MS LEE"},
        {"M", 1, true, "MS LEE", "MS LEE"},
        {"NOBODY", std::nullopt, true, "", "NOBODY"},
        {"", std::nullopt, false, "", ""},
    };
    for (const auto& c : cases) {
        s->TXTCHARGE_CODE->setText("OLD");
        s->TXTCHARGE_MAN->setText(c.typed);
        const int before = finders().size();
        if (c.finder) dialogs.answerFinder(c.chosen);
        key(s->TXTCHARGE_MAN, vbKeyReturn);
        EXPECT_EQ(finders().size() - before, c.finder ? 1 : 0) << c.typed;
        if (c.chosen) { EXPECT_EQ(finders().last().rows.size(), 2) << c.typed; }
        EXPECT_EQ(s->TXTCHARGE_CODE->Text(), c.code) << c.typed;
        EXPECT_EQ(s->TXTCHARGE_MAN->Text(), c.name) << c.typed;
    }
    // The customer's contacts of the styles received in the period only.
    s->cFromDate->setText("2031/03/06");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTCHARGE_MAN, vbKeyF9);
    EXPECT_EQ(lastFinderValues(), QStringList({"MR KIM", "MS LEE"}));
}

TEST_F(KNTQ0203Screen, YarnAttributeFinders)
{
    s->TxtCust_CODE->setText({});
    const struct {
        const char* what;
        cText* box;
        QList<std::pair<cText*, QString>> typed;
        QStringList want;
    } cases[] = {
        {"every kind", s->TXTCM, {{s->TXTNUM, "30"}}, {"CTN", "MEL"}},
        {"the counts of the kind", s->TXTNUM, {{s->TXTCM, "MEL"}, {s->TXTNUM, "99"}}, {"30", "40"}},
        {"the milange not by the colour", s->TXTMI, {{s->TXTCOLOR, "GREEN"}}, {"M1", "M2"}},
        {"the milange by the count", s->TXTMI, {{s->TXTNUM, "40"}}, {"M1"}},
        {"the milange by the kind begun", s->TXTMI, {{s->TXTCM, "ME"}}, {"M1"}},
        {"the colour not by the milange", s->TXTCOLOR, {{s->TXTMI, "M1"}}, {"BLUE", "GREEN", "RED"}},
        {"the colour by what its box begins", s->TXTCOLOR, {{s->TXTCOLOR, "B"}}, {"BLUE"}},
        {"the colour by the kind and count", s->TXTCOLOR, {{s->TXTCM, "CTN"}, {s->TXTNUM, "30"}}, {"GREEN"}},
        {"the other name not by the colour", s->TXTETC, {{s->TXTCOLOR, "RED"}}, {"E1", "E2", "E3"}},
        {"the other name by its own value", s->TXTETC, {{s->TXTETC, "E2"}}, {"E2"}},
        {"a quote typed", s->TXTCOLOR, {{s->TXTCOLOR, "R'E"}}, {}},
        {"a percent sign typed stands for itself", s->TXTMI, {{s->TXTMI, "%"}}, {}},
    };
    for (const auto& c : cases) {
        for (cText* b : {s->TXTCM, s->TXTNUM, s->TXTMI, s->TXTCOLOR, s->TXTETC}) b->setText({});
        for (const auto& [b, v] : c.typed) b->setText(v);
        dialogs.answerFinder(std::nullopt);
        key(c.box, vbKeyF9);
        EXPECT_EQ(lastFinderValues(), c.want) << c.what;
    }
    // The customer and the style narrow the three attribute finders to their styles' yarns.
    for (cText* b : {s->TXTCM, s->TXTNUM, s->TXTMI, s->TXTCOLOR, s->TXTETC}) b->setText({});
    s->TxtCust_CODE->setText("0002");
    s->TXTPO_NO->setText("P2");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTCOLOR, vbKeyReturn);
    EXPECT_EQ(lastFinderValues(), QStringList({"BLUE"}));

    // A choice writes the box; the yarn-kind finder moves the focus on, the others keep it.
    s->show();
    QApplication::setActiveWindow(s);
    for (const auto& [box, moves] : {std::pair{s->TXTCM, true}, std::pair{s->TXTMI, false}}) {
        box->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        dialogs.answerFinder(0);
        key(box, vbKeyF9);
        QApplication::processEvents();
        EXPECT_FALSE(box->Text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget() != box, moves) << box->objectName().toStdString();
    }
}

} // namespace
