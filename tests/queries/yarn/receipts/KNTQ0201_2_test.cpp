// KNTQ0201_2 as a user drives it: the defaults and lists, the statement, the period refused or
// questioned, the sort order rewriting the heads and re-running a filled grid, the sum-level button,
// and the condition lookups (customer keeping or dropping the
// style, style, yarn groups of the customer's style or samples, colour).
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "app/globals.h"
#include "queries/yarn/receipts/KNTQ0201_2.h"
#include "queries/yarn/receipts/receipt_fixture.h"

namespace {

class KNTQ0201_2Screen : public queriestest::QueryScreen<queriestest::Receipts, KNTQ0201_2> {
protected:
    KNTQ0201_2Screen() : QueryScreen("KNTQ0201_2") {}
    // Column `col` of every grid row.
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) out << s->SS->GetText(col, r);
        return out;
    }
    static QStringList items(const ComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
};

TEST_F(KNTQ0201_2Screen, DefaultsAndLists)
{
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(s->txtCust_NAME->Text(), "AAA");
    EXPECT_TRUE(s->OPTR->Value());
    EXPECT_TRUE(s->optSORT_GUBUN[0]->Value());
    EXPECT_EQ(s->chkBOX_GUBUN->Value(), 1);
    for (CheckBox* c : s->chkSUM) EXPECT_EQ(c->Value(), 1);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(2, 0), "창고");
    EXPECT_EQ(s->SS->GetText(3, 0), "거래처");
    EXPECT_EQ(s->SS_SUM->GetText(0, 1), "합계");
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    // The warehouses in use, "전체" where its key sorts; both combos of the pair in step.
    EXPECT_EQ(items(s->CBOCG_NAME), QStringList({"A창고", "전체", "B창고"}));
    EXPECT_EQ(s->CBOCG_NAME->ListIndex(), -1);
    s->CBOCG_NAME->setListIndex(2);
    EXPECT_EQ(s->CBOCG_CODE->Text(), "02");
    s->CBOCG_CODE->setListIndex(0);
    EXPECT_EQ(s->CBOCG_NAME->Text(), "A창고");
    EXPECT_EQ(items(s->cboTEAM_NAME), QStringList({"", "영업1팀", "영업2팀"}));

    // The reset keeps the sales team, buyer, division, colour, sort, split and sum levels.
    s->cboTEAM_NAME->setListIndex(1);
    s->TXTBUY_NAME->setText("NIKE");
    key(s->TXTBUY_NAME, vbKeyReturn);
    s->TXTCOLOR->setText("GR");
    s->optSORT_GUBUN[1]->setValue(true);
    s->chkBOX_GUBUN->setValue(0);
    s->chkSUM[2]->setValue(0);
    s->OPTA->setValue(true);
    s->TXTLOT_NO->setText("L-1");
    s->TxtCust_CODE->setText("0003");
    press(BTN_INSERT);
    EXPECT_EQ(s->cboTEAM_CODE->Text(), "2021");
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B1");
    EXPECT_EQ(s->TXTCOLOR->Text(), "GR");
    EXPECT_TRUE(s->optSORT_GUBUN[1]->Value());
    EXPECT_EQ(s->chkBOX_GUBUN->Value(), 0);
    EXPECT_EQ(s->chkSUM[2]->Value(), 0);
    EXPECT_TRUE(s->OPTR->Value());
    EXPECT_EQ(s->TXTLOT_NO->Text(), "");
    EXPECT_EQ(s->txtCust_NAME->Text(), "AAA");
    EXPECT_EQ(s->CBOCG_NAME->ListIndex(), -1);
}

// The period, time and count each stand on a lighter box inside the cream frame.
TEST_F(KNTQ0201_2Screen, InfoLabelsStandOnTheirLighterBoxes)
{
    gfrmMain->resize(1440, 900);
    gfrmMain->show();
    QApplication::processEvents();
    const QImage frame = s->fmeSUM->grab().toImage();
    EXPECT_EQ(frame.pixelColor(1, frame.height() / 2), QColor(254, 240, 197));
    for (Label* l : s->lblSUM) {
        const QImage box = l->grab().toImage();
        ASSERT_FALSE(box.isNull());
        EXPECT_EQ(box.pixelColor(box.width() / 2, box.height() / 2), QColor(255, 250, 230)) << l->objectName().toStdString();
    }
}

// The info frame over the totals ends where "BOX 수" begins, at every window size and after a
// query has widened the columns to their texts: the first total is never covered.
// A style number edited by one letter empties the PO the query reads at once: F2 from the box would
// otherwise list the one found before behind the text now shown.
TEST_F(KNTQ0201_2Screen, AStyleNumberEditedEmptiesItsPo)
{
    EXPECT_EQ(queriestest::fnAfterALetterTakenOff(s->TXTSTYLE_NO, s->TXTPO_NO), "|AB");
}

TEST_F(KNTQ0201_2Screen, InfoFrameEndsWhereTheFirstTotalBegins)
{
    gfrmMain->resize(1440, 900);
    gfrmMain->show();
    QWidget* window = s->subWindow() ? qobject_cast<QWidget*>(s->subWindow()) : static_cast<QWidget*>(s);
    const auto* view = s->SS_SUM->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const auto firstTotal = [&] {
        return view->viewport()->mapTo(s->xPanel2, QPoint(view->columnViewportPosition(10), 0)).x();
    };
    const auto check = [&](const char* what) {
        QApplication::processEvents();
        EXPECT_EQ(s->fmeSUM->geometry().right() + 1, firstTotal()) << what;
        EXPECT_EQ(s->fmeSUM->x(), s->SS_SUM->x()) << what;
        // 10 twips below the grid's top: no pixel or one, as the twips round
        EXPECT_LE(s->fmeSUM->y() - s->SS_SUM->y(), 1) << what;
        EXPECT_GE(s->fmeSUM->y(), s->SS_SUM->y()) << what;
        EXPECT_EQ(s->fmeSUM->geometry().bottom(), s->SS_SUM->geometry().bottom() - 1) << what;
    };
    for (const QSize size : {QSize(1200, 700), QSize(900, 600), QSize(1400, 850)}) {
        window->resize(size);
        check(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toUtf8().constData());
    }
    period("2024/01/01", "2024/01/31");
    s->TxtCust_CODE->setText({});
    press(BTN_QUERY);
    ASSERT_GT(s->SS->MaxRows(), 1);
    check("after a query");
}

TEST_F(KNTQ0201_2Screen, StatementCarriesTheConditionsAsShown)
{
    period("2024/01/01", "2024/01/31");
    s->TXTLOT_NO->setText(" L'1 ");
    s->CBOCG_CODE->setListIndex(2);
    EXPECT_EQ(s->fnProcedureText(), "EXEC KNTQ0201_2\r\n'2024/01/01','2024/01/31','0002','','1','02','1','1','','','L''1','','','',''");
    s->OPTS->setValue(true);
    s->optSORT_GUBUN[2]->setValue(true);
    s->chkBOX_GUBUN->setValue(0);
    EXPECT_EQ(s->fnProcedureText(), "EXEC KNTQ0201_2\r\n'2024/01/01','2024/01/31','0002','','2','02','3','','','','L''1','','','',''");
    s->OPTA->setValue(true);
    s->optSORT_GUBUN[1]->setValue(true);
    EXPECT_TRUE(s->fnProcedureText().contains("'0002','','','02','2',''"));
}

TEST_F(KNTQ0201_2Screen, PeriodRefusedOrQuestioned)
{
    s->TxtCust_CODE->setText({});
    const QString question = "조회 확인|세달 이상의 기간을 조회하면 서버에 무리를 줄수 있으며,     \r\n"
                             "오래걸리거나, 오류가 발생할 수 있습니다.     \r\n\r\n계속 하시겠습니까?     ";
    const struct {
        const char* from;
        const char* to;
        QStringList shown; // the boxes, the question answered No
    } cases[] = {
        {"2024/01/01", "2024/03/31", {}},
        {"2024/01/01", "2024/04/01", {question}},
        {"2024/04/01", "2024/01/01", {question}},
        {"", "2024/01/31", {"기간누락|기간을 입력후 조회하여 주십시오"}},
        {"2024/02/30", "2024/01/31", {"기간누락|기간을 입력후 조회하여 주십시오"}},
    };
    for (const auto& c : cases) {
        // A filled grid, totals and labels to keep.
        period("2024/01/03", "2024/01/03");
        press(BTN_QUERY);
        const int rows = s->SS->MaxRows();
        const QString total = s->SS_SUM->GetText(12, 1), label = s->lblSUM[0]->Caption();
        ASSERT_FALSE(total.isEmpty());
        boxes();
        period(c.from, c.to);
        if (!c.shown.isEmpty() && c.shown[0].startsWith("조회 확인")) dialogs.answerMessage(platform::ID_NO);
        press(BTN_QUERY);
        EXPECT_EQ(boxes(), c.shown) << c.from << " " << c.to;
        if (c.shown.isEmpty()) {
            EXPECT_EQ(s->lblSUM[0]->Caption(), QString("조회기간 : ") + c.from + " ~ " + c.to);
            continue;
        }
        EXPECT_EQ(s->SS->MaxRows(), rows) << c.from << " " << c.to;
        EXPECT_EQ(s->SS_SUM->GetText(12, 1), total);
        EXPECT_EQ(s->lblSUM[0]->Caption(), label);
    }
}

TEST_F(KNTQ0201_2Screen, SortOrderAndSumButton)
{
    // On an empty grid only the heads and captions change.
    s->optSORT_GUBUN[1]->setValue(true);
    EXPECT_EQ(s->SS->GetText(2, 0), "업체");
    EXPECT_EQ(s->SS->GetText(3, 0), "창고");
    EXPECT_EQ(s->chkSUM[1]->Caption(), "소계 (창고)");
    EXPECT_EQ(s->chkSUM[2]->Caption(), "업체계 (업체)");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    s->optSORT_GUBUN[2]->setValue(true);
    EXPECT_EQ(s->SS->GetText(2, 0), "창고");
    EXPECT_EQ(s->chkSUM[1]->Caption(), "소계 (업체)");
    EXPECT_EQ(s->chkSUM[2]->Caption(), "창고계 (창고)");

    // On a filled grid the query runs again in the new order.
    period("2024/01/02", "2024/01/02");
    s->optSORT_GUBUN[0]->setValue(true);
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->GetText(2, 1), "A창고");
    s->optSORT_GUBUN[1]->setValue(true);
    EXPECT_EQ(s->SS->GetText(2, 1), "AAA");
    EXPECT_EQ(s->SS->GetText(3, 1), "A창고");

    // The button looks at the first level only.
    const struct {
        std::array<int, 4> before;
        int after;
    } cases[] = {{{1, 1, 1, 1}, 0}, {{0, 1, 1, 1}, 1}, {{1, 0, 0, 0}, 0}, {{0, 0, 0, 0}, 1}};
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < 4; ++i) s->chkSUM[i]->setValue(c.before[i]);
        const int rows = s->SS->MaxRows();
        s->cmdSUM->Click();
        for (CheckBox* b : s->chkSUM) EXPECT_EQ(b->Value(), c.after);
        EXPECT_EQ(s->SS->MaxRows(), rows); // the levels wait for the next query
    }
}

// The grid after a query, a row a line: "caption or header|columns 1 to 12", with the level
// rows' back colour's grey after a "#".
QStringList receiptGridRows(const fpSpread& ss)
{
    QStringList out;
    for (int r = 1; r <= ss.MaxRows(); ++r) {
        QStringList f{ss.RowLabel(r)};
        for (int c = 1; c <= 12; ++c) f << ss.GetText(c, r);
        out << f.join('|');
    }
    return out;
}

TEST_F(KNTQ0201_2Screen, SumRowsAndTotals)
{
    s->TxtCust_CODE->setText({});
    s->OPTA->setValue(true);
    s->chkBOX_GUBUN->setValue(0);
    period("2024/01/01", "2024/01/31");
    press(BTN_QUERY);
    const QString d2 = "2024/01/02", d3 = "2024/01/03", d4 = "2024/01/04";
    const QStringList want = {
        "|" + d2 + "|A창고|AAA|ST-A|MEL 30/1|L-1|PLANT|SPIN|BR-1|3|(18.25)|54.75",
        "|" + d2 + "|A창고|AAA|계||||||3|(18.25)|54.75",
        "|" + d2 + "|A창고|AAA|ST-B|CTN 20/1|C-5|PLANT|SPIN|CB|1|(10.00)|10.00",
        "|" + d2 + "|A창고|AAA|계||||||1|(10.00)|10.00",
        "|" + d2 + "|A창고|소계|||||||4|(16.19)|64.75",
        "|" + d2 + "|창고계||||||||4|(16.19)|64.75",
        "|" + d2 + "|B창고|AAA|ST-B|CTN 20/1|X-1|PLANT|SPIN|XB|1|(20.00)|20.00",
        "|" + d2 + "|B창고|AAA|계||||||1|(20.00)|20.00",
        "|" + d2 + "|B창고|소계|||||||1|(20.00)|20.00",
        "|" + d2 + "|창고계||||||||1|(20.00)|20.00",
        "|일계|||||||||5|(16.95)|84.75",
        "|" + d3 + "|A창고|BBB|ST-A|MEL 30/1|L-3|PLANT|SPIN|BR-1|2|(21.50)|43.00",
        "|" + d3 + "|A창고|BBB|계||||||2|(21.50)|43.00",
        "|" + d3 + "|A창고|소계|||||||2|(21.50)|43.00",
        "|" + d3 + "|창고계||||||||2|(21.50)|43.00",
        "|일계|||||||||2|(21.50)|43.00",
        "|" + d4 + "|A창고|AAA|샘플|MEL 30/1|L-9|PLANT|SPIN|BR-2|1|(3.00)|3.00",
        "|" + d4 + "|A창고|AAA|계||||||1|(3.00)|3.00",
        "|" + d4 + "|A창고|소계|||||||1|(3.00)|3.00",
        "|" + d4 + "|창고계||||||||1|(3.00)|3.00",
        "|일계|||||||||1|(3.00)|3.00",
        "합계||||||||||8|(16.34)|130.75",
    };
    EXPECT_EQ(receiptGridRows(*s->SS), want);
    EXPECT_EQ(s->SS_SUM->GetText(10, 1), "8");
    EXPECT_EQ(s->SS_SUM->GetText(11, 1), "(16.34)");
    EXPECT_EQ(s->SS_SUM->GetText(12, 1), "130.75");
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 5 건");
    // The levels' greys from their caption on, blue text; centred up to the caption. A data row,
    // and a level row before its caption, white with black text.
    const struct {
        int row, col;
        int grey;
        QColor text = QColor(0, 0, 250);
    } colours[] = {{2, 4, 240}, {5, 3, 230}, {6, 2, 220}, {11, 1, 210}, {22, 1, 200},
                   {1, 1, 255, QColor(0, 0, 0)}, {1, 12, 255, QColor(0, 0, 0)}, {2, 3, 255, QColor(0, 0, 0)}};
    for (const auto& c : colours) {
        s->SS->Row = c.row;
        s->SS->Col = c.col;
        EXPECT_EQ(s->SS->BackColor(), QColor(c.grey, c.grey, c.grey)) << c.row << "," << c.col;
        EXPECT_EQ(s->SS->ForeColor(), c.text) << c.row << "," << c.col;
    }

    // Level choices and orders: the captions of the level rows, in the grid's order ("" a data row).
    const auto captions = [&] {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) {
            QString c = s->SS->RowLabel(r);
            for (int col = 1; col <= 4 && c.isEmpty(); ++col) {
                const QString t = s->SS->GetText(col, r);
                if (t == "계" || t == "소계" || t == "창고계" || t == "업체계" || t == "일계") c = t;
            }
            out << c;
        }
        return out;
    };
    const struct {
        const char* what;
        std::array<int, 4> levels;
        int sort;
        QStringList extra; // lines added first
        QString from, to, warehouse, group;
        QStringList rows;
    } cases[] = {
        {"one record, all levels", {1, 1, 1, 1}, 0, {}, d3, d3, "", "", {"", "계", "소계", "창고계", "일계", "합계"}},
        {"two styles of one customer and day, the customer level alone",
         {0, 1, 0, 0}, 0, {}, d2, d2, "01", "", {"", "", "소계", "합계"}},
        {"all levels off", {0, 0, 0, 0}, 0, {}, d2, d2, "", "", {"", "", "", "합계"}},
        {"another day of the same customer and style closes every level between (BBB's style after AAA's)",
         {1, 1, 1, 1}, 0, {"('R6', '2024/01/03', '10001', 1, 'L-6', '01', 'A-01', 'BR-1', 1, 5)"}, d2, d3, "01", "MEL",
         {"", "계", "소계", "창고계", "일계", "", "계", "소계", "", "계", "소계", "창고계", "일계", "합계"}},
        {"styles A, B, A by yarn group make three groups",
         {1, 0, 0, 0}, 2, {"('R1', '2024/01/02', '10002', 1, 'Q-1', '01', 'A-01', 'QB', 1, 9)"}, d2, d2, "01", "",
         {"", "계", "", "계", "", "계", "합계"}},
        {"by customer the first key's rows read 업체계 (the line of the case before among them)",
         {0, 0, 1, 0}, 1, {}, d2, d2, "", "", {"", "", "", "", "업체계", "합계"}},
    };
    for (const auto& c : cases) {
        for (const QString& v : c.extra) {
            if (v.startsWith("('R6'")) {
                ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R6', '2024/01/03', 'P1', '0002')"));
            }
            ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, BRAND, BOX_SUM, "
                             "YARN_KG) VALUES " + v));
        }
        for (std::size_t i = 0; i < 4; ++i) s->chkSUM[i]->setValue(c.levels[i]);
        s->optSORT_GUBUN[std::size_t(c.sort)]->setValue(true);
        s->CBOCG_CODE->setListIndex(-1);
        for (int i = 0; i < s->CBOCG_CODE->count(); ++i)
            if (s->CBOCG_CODE->itemText(i) == c.warehouse && !c.warehouse.isEmpty()) s->CBOCG_CODE->setListIndex(i);
        s->CBOYARN_GROUP_NAME->setText(c.group);
        period(c.from, c.to);
        press(BTN_QUERY);
        EXPECT_EQ(captions(), c.rows) << c.what;
    }
}

TEST_F(KNTQ0201_2Screen, BoxWeightsAveragesAndEmptyResults)
{
    s->TxtCust_CODE->setText({});
    period("2024/01/02", "2024/01/02");
    s->CBOCG_CODE->setListIndex(0); // A창고
    // The split shows each box weight; off, the average of the line.
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->GetText(11, 1), "18.00");
    EXPECT_EQ(s->SS->GetText(11, 2), "18.75");
    s->chkBOX_GUBUN->setValue(0);
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->GetText(11, 1), "(18.25)");

    // Rows as a query gives them: counts as whole numbers rounded half to even, weights summed
    // exactly, an average over no boxes left empty (no box, the row whole).
    const auto row = [](const char* style, const char* boxes, const char* kg) {
        return QStringList{"2024/01/05", "A창고", "AAA", style, "Y", "L", "P", "S", "B", boxes, "", kg};
    };
    const struct {
        const char* what;
        std::vector<QStringList> rows;
        QString dataAverage;  // column 11 of the first data row
        int levelRow;         // the first level row
        QStringList levelSum; // its columns 10 to 12
        QStringList total;    // SS_SUM 10 to 12
    } cases[] = {
        {"weights summed exactly", {row("A", "1", "1.234"), row("A", "1", "2.5")}, "(1.23)", 3, {"2", "(1.87)", "3.73"}, {"2", "(1.87)", "3.73"}},
        {"a half box rounds to the even count", {row("A", "2.5", "10"), row("B", "3.5", "10")}, "(4.00)", 2, {"2", "(5.00)", "10.00"},
         {"6", "(3.33)", "20.00"}},
        {"no boxes: no average", {row("A", "0", "10")}, "", 2, {"0", "", "10.00"}, {"0", "", "10.00"}},
    };
    for (const auto& c : cases) {
        s->sbFillRows(c.rows);
        EXPECT_EQ(s->SS->GetText(11, 1), c.dataAverage) << c.what;
        EXPECT_EQ(QStringList({s->SS->GetText(10, c.levelRow), s->SS->GetText(11, c.levelRow), s->SS->GetText(12, c.levelRow)}), c.levelSum)
            << c.what;
        EXPECT_EQ(QStringList({s->SS_SUM->GetText(10, 1), s->SS_SUM->GetText(11, 1), s->SS_SUM->GetText(12, 1)}), c.total) << c.what;
    }
    EXPECT_EQ(boxes(), QStringList());

    // An empty result: one empty row, fresh labels, no totals of the query before.
    ASSERT_FALSE(s->SS_SUM->GetText(12, 1).isEmpty());
    period("2024/02/01", "2024/02/29");
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(s->lblSUM[0]->Caption(), "조회기간 : 2024/02/01 ~ 2024/02/29");
    EXPECT_TRUE(s->lblSUM[1]->Caption().startsWith("조회일시 : 2031/03/14 "));
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 0 건");
    for (int c = 10; c <= 12; ++c) EXPECT_EQ(s->SS_SUM->GetText(c, 1), "") << c;
}

TEST_F(KNTQ0201_2Screen, CustomerKeepsOrDropsTheStyle)
{
    // An open style of the customer under its PO stays; another customer's drops it.
    s->TXTSTYLE_NO->setText("ST-B");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    ASSERT_EQ(s->TXTPO_NO->Text(), "P2");
    const struct {
        const char* typed;
        std::optional<QString> chosen; // the narrowed finder's choice; nullopt: cancelled
        int finderRows;                // -1: no finder
        const char* code;
        const char* name;
        const char* style;
    } cases[] = {
        {"AAA", std::nullopt, -1, "0002", "AAA", "ST-B"},
        {"CCC", std::nullopt, -1, "0005", "CCC", ""}, // sold to: enough for the exact check
        {"AA", QString("0004"), 2, "0004", "AAB", ""}, // narrowed to the typed name, not all three
        {"ZZ", std::nullopt, 0, "", "", ""},
    };
    for (const auto& c : cases) {
        s->TXTSTYLE_NO->setText("ST-B");
        s->TXTPO_NO->setText("P2");
        s->txtCust_NAME->setText(c.typed);
        const int before = finders().size();
        if (c.chosen) dialogs.answerFinderByCode(*c.chosen);
        else if (c.finderRows >= 0) dialogs.answerFinder(std::nullopt);
        key(s->txtCust_NAME, vbKeyReturn);
        EXPECT_EQ(finders().size() - before, c.finderRows >= 0 ? 1 : 0) << c.typed;
        if (c.finderRows >= 0 && finders().size() > before) {
            EXPECT_EQ(finders().last().rows.size(), c.finderRows) << c.typed;
        }
        EXPECT_EQ(s->TxtCust_CODE->Text(), c.code) << c.typed;
        EXPECT_EQ(s->txtCust_NAME->Text(), c.name) << c.typed;
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), c.style) << c.typed;
    }
    // An emptied name empties the code, the style and the PO.
    s->txtCust_NAME->setText("AAA");
    key(s->txtCust_NAME, vbKeyReturn);
    s->TXTSTYLE_NO->setText("ST-A");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    ASSERT_EQ(s->TXTPO_NO->Text(), "P1");
    s->txtCust_NAME->setFocus();
    s->txtCust_NAME->selectAll();
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Delete);
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
}

TEST_F(KNTQ0201_2Screen, StyleLookup)
{
    const struct {
        const char* customer;
        const char* typed;
        std::optional<QString> chosen;
        int finderRows; // -1: no finder
        const char* style;
        const char* po;
    } cases[] = {
        {"0002", "ST-A", std::nullopt, -1, "ST-A", "P1"},
        {"0002", "ST", QString("P2"), 2, "ST-B", "P2"},
        {"0002", "-B", std::nullopt, 1, "", ""},    // anywhere in the number; cancelled
        {"0003", "ST-A", std::nullopt, 0, "", ""},  // BBB's ST-A is closed
        {"", "ST-A", std::nullopt, 0, "", ""},      // no customer: nothing
        {"0002", "", std::nullopt, -1, "", ""},
    };
    for (const auto& c : cases) {
        s->TxtCust_CODE->setText(c.customer);
        s->TXTPO_NO->setText("P9");
        s->TXTSTYLE_NO->setText(c.typed);
        const int before = finders().size();
        if (c.chosen) dialogs.answerFinderByCode(*c.chosen);
        else if (c.finderRows >= 0) dialogs.answerFinder(std::nullopt);
        key(s->TXTSTYLE_NO, vbKeyReturn);
        EXPECT_EQ(finders().size() - before, c.finderRows >= 0 ? 1 : 0) << c.typed;
        if (c.finderRows >= 0 && finders().size() > before) {
            EXPECT_EQ(finders().last().rows.size(), c.finderRows) << c.typed;
        }
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), c.style) << c.typed;
        EXPECT_EQ(s->TXTPO_NO->Text(), c.po) << c.typed;
    }
    // A style found nowhere takes the focus back, but not from a query that is running.
    for (const bool busy : {false, true}) {
        s->TxtCust_CODE->setText("0002");
        s->TXTLOT_NO->setFocus();
        s->TXTSTYLE_NO->setText("ZZ");
        dialogs.answerFinder(std::nullopt);
        const bool was = gbQueryBusy;
        gbQueryBusy = busy;
        key(s->TXTSTYLE_NO, vbKeyReturn);
        gbQueryBusy = was;
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
        EXPECT_EQ(s->focusWidget(), busy ? static_cast<QWidget*>(s->TXTLOT_NO) : static_cast<QWidget*>(s->TXTSTYLE_NO)) << busy;
    }
    // Samples drop the style.
    s->TxtCust_CODE->setText("0002");
    s->TXTSTYLE_NO->setText("ST-A");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    s->OPTS->setValue(true);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
}

TEST_F(KNTQ0201_2Screen, YarnGroupsOfTheStyleOrTheSamples)
{
    const struct {
        const char* customer;
        const char* style;
        const char* po;
        QStringList groups;
    } cases[] = {
        {"0002", "", "", {"CTN", "MEL"}},
        {"0002", "ST-A", "P1", {"MEL"}},
        {"0002", "샘플", "", {"CTN"}}, // the sample's yarn 10003
        {"0003", "샘플", "", {}},
        {"", "", "", {"CTN", "MEL"}},
    };
    for (const auto& c : cases) {
        s->TxtCust_CODE->setText(c.customer);
        s->TXTSTYLE_NO->setText(c.style);
        s->TXTPO_NO->setText(c.po);
        s->CBOYARN_GROUP_NAME->setText("XYZ");
        s->CBOYARN_GROUP_NAME->GotFocus();
        EXPECT_EQ(items(s->CBOYARN_GROUP_NAME), c.groups) << c.customer << c.style;
        EXPECT_EQ(s->CBOYARN_GROUP_NAME->Text(), "");
    }
    // A thickness without a group is refused.
    s->CBOTHICK->GotFocus();
    EXPECT_EQ(boxes(), QStringList({"사종누락|사종을 선택하여주십시오."}));
}

TEST_F(KNTQ0201_2Screen, ColourFinder)
{
    s->TxtCust_CODE->setText({});
    dialogs.answerFinder(std::nullopt);
    key(s->TXTCOLOR, vbKeyF9);
    ASSERT_EQ(finders().size(), 1);
    EXPECT_EQ(finders()[0].rows.size(), 3);
    s->TxtCust_CODE->setText("0002");
    s->TXTCOLOR->setText("R");
    dialogs.answerFinder(0);
    key(s->TXTCOLOR, vbKeyReturn);
    ASSERT_EQ(finders().size(), 2);
    EXPECT_EQ(finders()[1].rows.size(), 1);
    EXPECT_EQ(s->TXTCOLOR->Text(), "RED");
    // The colour narrows only the finder.
    const QString before = s->fnProcedureText();
    s->TXTCOLOR->setText("GREY");
    EXPECT_EQ(s->fnProcedureText(), before);
}

TEST_F(KNTQ0201_2Screen, TabGoesThroughTheConditionsInThePanelsOrder)
{
    const QStringList order = conditionTabOrder();
    const QStringList panel{"txtCust_NAME", "TXTSTYLE_NO", "CBOCG_NAME", "TXTLOT_NO", "CBOYARN_GROUP_NAME", "CBOTHICK", "TXTBRAND", "cboTEAM_NAME", "TXTBUY_NAME", "txtDIV_NAME", "TXTCOLOR"};
    EXPECT_EQ(order.mid(0, panel.size()), panel);
}

} // namespace
