// The main-work yarn sample-use screen (KNTQ02250) on the small March as a user drives it: the
// fresh screen and the reset, the grid with its buyer, customer and day rows per condition (a
// table of cases), the two orders, the checks, the yarn finders' narrowing, the export read back
// and a row opening its invoice.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "fabric/invoices/KNTI0225.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/xlsx_reader.h"
#include "queries/samples/KNTQ02250.h"
#include "queries/samples/sample_shipment_fixture.h"
#include "queries/wait_probe.h"

namespace kntq02250_test {

using queries::YarnAttr;

class YarnUseData : public queriestest::SampleShipments {
protected:
    void SetUp() override
    {
        SampleShipments::SetUp();
        ASSERT_TRUE(execEach({
            "UPDATE MK_YARN_CODE SET YARN_GROUP_NAME = 'CTN', THICK = '30', COLOR = 'O''NAVY', MILANGE = 'M', ETC = 'E', YARN_GRADE = '1' "
            "WHERE YARN_CODE = '10001'",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '32', '1', 'R/W'), ('30', '32', '2', '선염')",
            // yarns only the finders offer
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR, MILANGE, ETC) VALUES "
            "('10003', 'Z', 'CTN', '40', 'RED', 'M2', 'E2'), ('10004', 'W', 'MEL', '30', 'BLUE', 'M', 'E')",
            "INSERT INTO MK_SYARN (COM_CODE, PO_NO, YARN_CODE) VALUES ('0002', 'P2', '10004'), ('0002', 'P1', '10001')",
        }));
    }
};

class YarnUseScreen : public queriestest::QueryScreen<YarnUseData, KNTQ02250> {
protected:
    YarnUseScreen() : QueryScreen("KNTQ02250") {}
    // Data rows "day|customer|buyer|col 7|yarn kg"; level rows "label|day|customer|yarn kg|rolls|kg".
    QStringList grid() const
    {
        fpSpread& g = *s->SS;
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            const auto t = [&](int c) { return g.GetText(c, r); };
            const bool level = t(6) == "BUYER 계" || t(5) == "거래처 계" || t(4) == "일 계" || t(4) == "총 계";
            if (!level) {
                out << QStringList{t(4), t(5), t(6), t(7), t(11)}.join('|');
                continue;
            }
            const QString label = t(6) == "BUYER 계" ? t(6) : t(5) == "거래처 계" ? t(5) : t(4);
            out << QStringList{label, label == t(4) ? QString() : t(4), t(6) == "BUYER 계" ? t(5) : QString(), t(11), t(13), t(14)}.join('|');
        }
        return out;
    }
    QStringList lastFinderValues() const
    {
        QStringList out;
        const auto all = finders();
        if (!all.isEmpty())
            for (const QStringList& r : all.last().rows) out << r.value(0);
        return out;
    }
    void reset()
    {
        s->Data_Insert();
        period("2031/03/01", "2031/03/31");
    }
};

TEST_F(YarnUseScreen, FreshScreenAndTheReset)
{
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    EXPECT_TRUE(s->OPTSTYLE[0]->Value());
    EXPECT_TRUE(s->OPTR[1]->Value());
    EXPECT_EQ(s->SS->MaxCols(), 14);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    for (int c = 1; c <= 14; ++c) {
        s->SS->Col = c;
        EXPECT_EQ(s->SS->ColHidden(), c <= 3) << c;
    }
    EXPECT_EQ(s->SS->GetText(7, 0), "STYLE NO");
    EXPECT_EQ(s->SS->GetText(8, 0), "샘플 접수번호");
    EXPECT_EQ(s->SS->GetText(14, 0), "사용량(KG)");
    // "전체" first, the grades by code; nothing chosen; the pair stays on one grade
    EXPECT_EQ(s->CBOYNAME->count(), 3);
    EXPECT_EQ(s->CBOYNAME->List(0), "전체");
    EXPECT_EQ(s->CBOYCODE->List(2), "2");
    for (ComboBox* c : {s->CBOYNAME, s->CBOYCODE}) EXPECT_EQ(c->ListIndex(), -1);
    s->CBOYNAME->setListIndex(1);
    s->CBOYNAME->Click();
    EXPECT_EQ(s->CBOYCODE->Text(), "1");
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));

    // after a query: Insert asks nothing, empties the boxes and the grid, keeps both options
    period("2031/03/01", "2031/03/31");
    s->OPTR[2]->setValue(true);
    s->OPTSTYLE[1]->setValue(true);
    for (cText* b : {s->txtCust_NAME, s->TxtCust_CODE, s->TXTSTYLE_NO, s->TXTPO_NO, s->TXTCM, s->TXTNUM, s->TXTCOLOR, s->TXTMI, s->TXTETC,
                     s->TXTLOT_NO, s->TXTBUY_NAME, s->TXTBUY_CODE, s->txtDIV_NAME, s->txtDIV_CODE})
        b->setText("x");
    s->CBOYNAME->setListIndex(0);
    s->TxtCust_CODE->setText({});
    s->TXTPO_NO->setText({});
    for (cText* b : {s->TXTCM, s->TXTNUM, s->TXTCOLOR, s->TXTMI, s->TXTETC, s->TXTLOT_NO, s->TXTBUY_CODE, s->txtDIV_CODE}) b->setText({});
    press(BTN_QUERY);
    ASSERT_GT(s->SS->MaxRows(), 1);
    boxes();
    press(BTN_INSERT);
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(4, 1), "");
    for (cText* b : {s->txtCust_NAME, s->TxtCust_CODE, s->TXTSTYLE_NO, s->TXTPO_NO, s->TXTCM, s->TXTNUM, s->TXTCOLOR, s->TXTMI, s->TXTETC,
                     s->TXTLOT_NO, s->TXTBUY_NAME, s->TXTBUY_CODE, s->txtDIV_NAME, s->txtDIV_CODE})
        EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
    EXPECT_EQ(s->CBOYNAME->ListIndex(), -1);
    EXPECT_EQ(s->CBOYNAME->count(), 3);
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_TRUE(s->OPTR[2]->Value());
    EXPECT_TRUE(s->OPTSTYLE[1]->Value());
    // an emptied grade list is filled again by the next query, nothing chosen
    for (ComboBox* c : {s->CBOYNAME, s->CBOYCODE}) c->Clear();
    press(BTN_QUERY);
    EXPECT_EQ(s->CBOYNAME->count(), 3);
    EXPECT_EQ(s->CBOYCODE->ListIndex(), -1);
}

TEST_F(YarnUseScreen, RowsAndLevelsPerCondition)
{
    // 03/02: one lot group beside two yarn rows; 03/03: two lot groups beside one yarn row
    // (NIKE) and beside two (no buyer): each lot group and each yarn row counted once.
    const QStringList day2 = {"2031/03/02|AAA|NIKE|ST-A|5.00", "2031/03/02|AAA|NIKE|ST-B|3.00", "BUYER 계|2031/03/02|AAA|8.00|2|40.50",
                              "거래처 계|2031/03/02||8.00|2|40.50", "일 계|||8.00|2|40.50"};
    const QStringList day3 = {"2031/03/03|AAA||ST-A|2.00",  "2031/03/03|AAA||ST-A|2.00",       "2031/03/03|AAA||ST-B|6.00",
                              "2031/03/03|AAA||ST-B|6.00",  "BUYER 계|2031/03/03|AAA|8.00|3|21.00", "2031/03/03|AAA|NIKE|ST-A|4.00",
                              "2031/03/03|AAA|NIKE|ST-A|4.00", "BUYER 계|2031/03/03|AAA|4.00|4|40.00", "거래처 계|2031/03/03||12.00|7|61.00",
                              "일 계|||12.00|7|61.00"};
    const struct {
        const char* name;
        std::function<void()> set;
        QStringList rows;
    } cases[] = {
        {"the month", [] {}, day2 + day3 + QStringList{"총 계|||20.00|9|101.50"}},
        {"one row: five rows", [&] { s->TXTLOT_NO->setText("B1"); },
         {"2031/03/03|AAA|NIKE|ST-A|4.00", "BUYER 계|2031/03/03|AAA|4.00|1|10.00", "거래처 계|2031/03/03||4.00|1|10.00", "일 계|||4.00|1|10.00",
          "총 계|||4.00|1|10.00"}},
        {"one buyer over two days", [&] { s->TXTBUY_CODE->setText("B1"); },
         {"2031/03/02|AAA|NIKE|ST-A|5.00", "2031/03/02|AAA|NIKE|ST-B|3.00", "BUYER 계|2031/03/02|AAA|8.00|2|40.50",
          "거래처 계|2031/03/02||8.00|2|40.50", "일 계|||8.00|2|40.50", "2031/03/03|AAA|NIKE|ST-A|4.00", "2031/03/03|AAA|NIKE|ST-A|4.00",
          "BUYER 계|2031/03/03|AAA|4.00|4|40.00", "거래처 계|2031/03/03||4.00|4|40.00", "일 계|||4.00|4|40.00", "총 계|||12.00|6|80.50"}},
        {"the style: its yarn rows only", [&] { s->TxtCust_CODE->setText("0002"), s->TXTPO_NO->setText("P2"); },
         {"2031/03/02|AAA|NIKE|ST-B|3.00", "BUYER 계|2031/03/02|AAA|3.00|2|40.50", "거래처 계|2031/03/02||3.00|2|40.50", "일 계|||3.00|2|40.50",
          "2031/03/03|AAA||ST-B|6.00", "2031/03/03|AAA||ST-B|6.00", "BUYER 계|2031/03/03|AAA|6.00|3|21.00", "거래처 계|2031/03/03||6.00|3|21.00",
          "일 계|||6.00|3|21.00", "총 계|||9.00|5|61.50"}},
        {"a colour with a quote, exactly", [&] { s->TXTCOLOR->setText("O'NAVY"), s->TXTLOT_NO->setText("A1"); },
         {"2031/03/02|AAA|NIKE|ST-A|5.00", "BUYER 계|2031/03/02|AAA|5.00|2|40.50", "거래처 계|2031/03/02||5.00|2|40.50", "일 계|||5.00|2|40.50",
          "총 계|||5.00|2|40.50"}},
        {"the colour without its quote", [&] { s->TXTCOLOR->setText("ONAVY"); }, {"||||"}},
        {"a grade chosen", [&] { s->CBOYNAME->setListIndex(1), s->CBOYNAME->Click(), s->TXTLOT_NO->setText("A1"); },
         {"2031/03/02|AAA|NIKE|ST-A|5.00", "BUYER 계|2031/03/02|AAA|5.00|2|40.50", "거래처 계|2031/03/02||5.00|2|40.50", "일 계|||5.00|2|40.50",
          "총 계|||5.00|2|40.50"}},
        {"\"전체\" as no grade", [&] { s->CBOYNAME->setListIndex(0), s->CBOYNAME->Click(); }, day2 + day3 + QStringList{"총 계|||20.00|9|101.50"}},
        {"a from-day after the to-day: one empty row", [&] { period("2031/03/04", "2031/03/01"); }, {"||||"}},
        // two customers of one day without a buyer: a "BUYER 계" for each before its "거래처 계";
        // the customer of the higher order point first
        {"two customers without a buyer",
         [&] {
             ASSERT_TRUE(exec("INSERT INTO MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO, PO_NO, COM_CODE, YARN_CODE, YARN_KG) VALUES "
                              "('2031/03', 'D1', '000004', 'P9', '0003', '10002', 1)"));
             period("2031/03/03", "2031/03/03");
             s->TXTCOLOR->setText({});
         },
         QStringList{"2031/03/03|BBB|||1.00", "BUYER 계|2031/03/03|BBB|1.00|1|5.00", "거래처 계|2031/03/03||1.00|1|5.00"} + day3.mid(0, 9)
             + QStringList{"일 계|||13.00|8|66.00", "총 계|||13.00|8|66.00"}},
    };
    for (const auto& t : cases) {
        reset();
        t.set();
        boxes();
        press(BTN_QUERY);
        EXPECT_EQ(boxes(), QStringList()) << t.name;
        EXPECT_EQ(grid(), t.rows) << t.name;
    }
    // the level rows' colours and the label centred
    reset();
    press(BTN_QUERY);
    s->SS->Row = 3;
    s->SS->Col = 6;
    EXPECT_EQ(s->SS->BackColor(), QColor(240, 240, 240));
    EXPECT_EQ(s->SS->ForeColor(), QColor(0, 0, 150));
    s->SS->Row = s->SS->MaxRows();
    s->SS->Col = 14;
    EXPECT_EQ(s->SS->BackColor(), QColor(210, 210, 210));
    EXPECT_EQ(s->SS->GetText(1, 1), "2031/03");
    EXPECT_EQ(s->SS->GetText(3, 1), "000001");
    EXPECT_EQ(s->SS->GetText(9, 1), "KIM");
    EXPECT_EQ(s->SS->GetText(12, 1), "JERSEY CT");
}

// A record whose weight, roll count or kilograms is empty: written as it came, counted 0, no box.
TEST_F(YarnUseScreen, EmptyFiguresCountZero)
{
    // an invoice of one lot group and one yarn row each
    const auto record = [](const char* lot, const char* yarnKg, const char* rolls, const char* kg) {
        return QStringList{"2031/03", "D1", QString("00000") + lot[1], "2031/03/05", "AAA", "NIKE", "ST-A", "25-K-0012", "KIM", "X 30/1", yarnKg, "JERSEY",
                           rolls, kg, lot};
    };
    boxes();
    KNTQ02250::sbFillGrid(*s->SS, {record("L1", "", "2", "10.5"), record("L2", "1.5", "", ""), record("L3", " ", "1", "2")});
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(grid(), QStringList({"2031/03/05|AAA|NIKE|ST-A|", "2031/03/05|AAA|NIKE|ST-A|1.50", "2031/03/05|AAA|NIKE|ST-A| ",
                                   "BUYER 계|2031/03/05|AAA|1.50|3|12.50", "거래처 계|2031/03/05||1.50|3|12.50", "일 계|||1.50|3|12.50",
                                   "총 계|||1.50|3|12.50"}));
    EXPECT_EQ(s->SS->GetText(14, 1), "10.50");
    EXPECT_EQ(s->SS->GetText(13, 2), "");
}

TEST_F(YarnUseScreen, TheOrderSwitchesTheHeadersAndQueriesAtOnce)
{
    period("2031/03/03", "2031/03/03");
    s->TXTBUY_CODE->setText("B1");
    s->OPTSTYLE[1]->setValue(true); // chosen: the switch and the query
    EXPECT_EQ(s->SS->GetText(7, 0), "샘플 접수번호");
    EXPECT_EQ(s->SS->GetText(8, 0), "STYLE NO");
    ASSERT_EQ(s->SS->MaxRows(), 6);
    EXPECT_EQ(s->SS->GetText(7, 1), "25-K-0012 (ST1)");
    EXPECT_EQ(s->SS->GetText(8, 1), "ST-A");
    // by receipt number the rows of a buyer follow the receipt: the receipt without a style first
    s->TXTBUY_CODE->setText({});
    s->OPTSTYLE[0]->setValue(true);
    EXPECT_EQ(s->SS->GetText(7, 0), "STYLE NO");
    EXPECT_EQ(s->SS->GetText(7, 1), "ST-A");
    EXPECT_EQ(s->SS->GetText(8, 1), "25-M-0022");
    // a bad date after the switch: the grid emptied by the switch, the query refused
    s->cToDate->setText("2031/02/30");
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 1, &seen);
    s->OPTSTYLE[1]->setValue(true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "조회일자 확인");
    EXPECT_EQ(seen[0].lines.mid(0, 4), QStringList({"일자가 입력되지 않았거나, 잘못 입력되었습니다.", "확인하여 다시 입력하여 주십시오.", "",
                                                    "※ 형식 : YYYY/MM/DD (예:2000/01/01)"}));
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(7, 0), "샘플 접수번호");
}

TEST_F(YarnUseScreen, BadInputLeavesTheGrid)
{
    period("2031/03/01", "2031/03/31");
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 16);
    for (const auto& [from, to] : {std::pair{"", "2031/03/31"}, {"2031/03/01", "2031-03-31"}}) {
        period(from, to);
        std::vector<BoxSeen> seen;
        answerBox(dialogs, 1, &seen);
        press(BTN_QUERY);
        ASSERT_EQ(seen.size(), 1u) << from << to;
        EXPECT_EQ(seen[0].title, "조회일자 확인");
        EXPECT_EQ(s->SS->MaxRows(), 16);
    }
    // a style's finder before a customer: the find button asks for the customer; F9 is no key of
    // the style box here and neither asks nor opens a finder
    boxes();
    s->TXTSTYLE_NO->setText("ST");
    const int before = int(dialogs.shown().size());
    key(s->TXTSTYLE_NO, vbKeyF9);
    EXPECT_EQ(int(dialogs.shown().size()), before);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST");
    s->TXTSTYLE_NO->FindRequest();
    EXPECT_EQ(boxes(), QStringList({"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "}));
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
}

TEST_F(YarnUseScreen, YarnFindersNarrowing)
{
    const struct {
        const char* what;
        cText* box;
        QList<std::pair<cText*, QString>> typed;
        QStringList want;
    } cases[] = {
        {"every kind, whatever is typed", s->TXTCM, {{s->TXTNUM, "40"}, {s->TXTCM, "MEL"}}, {"CTN", "MEL"}},
        {"every count", s->TXTNUM, {}, {"30", "40"}},
        {"the counts of the kind", s->TXTNUM, {{s->TXTCM, "MEL"}}, {"30"}},
        {"the colour by the melange", s->TXTCOLOR, {{s->TXTMI, "M"}}, {"BLUE", "O'NAVY"}},
        {"the colour by the other name", s->TXTCOLOR, {{s->TXTETC, "E2"}}, {"RED"}},
        {"the colour not by itself, the kind or the count", s->TXTCOLOR, {{s->TXTCOLOR, "RED"}, {s->TXTCM, "MEL"}, {s->TXTNUM, "40"}},
         {"BLUE", "O'NAVY", "RED"}},
        {"the colour by customer and style", s->TXTCOLOR, {{s->TxtCust_CODE, "0002"}, {s->TXTPO_NO, "P2"}}, {"BLUE"}},
        {"the colour by the customer", s->TXTCOLOR, {{s->TxtCust_CODE, "0002"}}, {"BLUE", "O'NAVY"}},
        {"the melange not by itself", s->TXTMI, {{s->TXTMI, "M2"}}, {"M", "M2"}},
        {"the melange by the other name", s->TXTMI, {{s->TXTETC, "E2"}}, {"M2"}},
        {"the other name by the melange", s->TXTETC, {{s->TXTMI, "M2"}}, {"E2"}},
        {"the other name not by itself", s->TXTETC, {{s->TXTETC, "E2"}}, {"E", "E2"}},
        {"a quote doubled", s->TXTCOLOR, {{s->TXTMI, "M'1"}}, {}},
    };
    for (const auto& c : cases) {
        for (cText* b : {s->TXTCM, s->TXTNUM, s->TXTMI, s->TXTCOLOR, s->TXTETC, s->TxtCust_CODE, s->TXTPO_NO}) b->setText({});
        for (const auto& [b, v] : c.typed) b->setText(v);
        const int before = int(finders().size());
        dialogs.answerFinder(std::nullopt);
        key(c.box, vbKeyF9);
        ASSERT_EQ(int(finders().size()), before + 1) << c.what;
        EXPECT_EQ(finders().last().title, "자료찾기") << c.what;
        EXPECT_EQ(lastFinderValues(), c.want) << c.what;
    }
    // Enter and the find button open it every time; closed without a choice the typed text stays
    for (cText* b : {s->TXTCM, s->TXTNUM, s->TXTMI, s->TXTCOLOR, s->TXTETC, s->TxtCust_CODE, s->TXTPO_NO}) b->setText({});
    s->TXTNUM->setText("99");
    for (int i = 0; i < 2; ++i) {
        const int before = int(finders().size());
        dialogs.answerFinder(std::nullopt);
        if (i == 0) key(s->TXTNUM, vbKeyReturn);
        else s->TXTNUM->FindRequest();
        EXPECT_EQ(int(finders().size()), before + 1);
        EXPECT_EQ(s->TXTNUM->Text(), "99");
    }
    // a choice writes the box; the kind's moves the focus on, the others keep it
    s->show();
    QApplication::setActiveWindow(s);
    for (const auto& [box, moves] : {std::pair{s->TXTCM, true}, std::pair{s->TXTCOLOR, false}}) {
        box->setText({});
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

// The customer's contact typed and confirmed by Enter or by leaving the box: a name no contact of
// the customer's styles holds opens the finder of the names beginning with it, and closed without
// a choice the name goes with it, so no contact name stands in the box that the query does not read.
TEST_F(YarnUseScreen, AContactFoundNowhereIsEmptiedWhenItsFinderCloses)
{
    s->TxtCust_CODE->setText("0002");
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "leaving" : "Enter");
        s->txtDIV_CODE->setText({});
        s->txtDIV_NAME->setText("ZQX");
        const int before = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt, "거래처 담당자 찾기");
        int key = vbKeyReturn;
        if (leaving) s->txtDIV_NAME->LostFocus();
        else s->txtDIV_NAME->KeyDown(key, 0);
        EXPECT_EQ(int(dialogs.shown().size()), before + 1) << "one finder";
        EXPECT_EQ(s->txtDIV_NAME->Text(), QString());
        EXPECT_EQ(s->txtDIV_CODE->Text(), QString());
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(YarnUseScreen, ExportReadBack)
{
    QTemporaryDir dir;
    s->CMD_EXCEL->Click();
    EXPECT_EQ(boxes(), QStringList({"내보내기|조회된 데이타가 없습니다.     "}));
    EXPECT_EQ(finders().size(), 0);
    period("2031/03/01", "2031/03/31");
    s->TXTLOT_NO->setText("B1");
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 5);
    const QString file = dir.filePath("out.xlsx");
    dialogs.answerSave(file);
    s->CMD_EXCEL->Click();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(dialogs.shown().last().text.contains(file));
    {
        XlsxReader x(file);
        // the hidden invoice key left out: the day first
        EXPECT_EQ(x.cell("A1"), "일자");
        EXPECT_EQ(x.cell("D1"), "STYLE NO");
        EXPECT_EQ(x.cell("K1"), "사용량(KG)");
        EXPECT_EQ(x.cell("L1"), "");
        EXPECT_EQ(x.cell("A2"), "2031/03/03");
        EXPECT_EQ(x.cell("G2"), "X 30/1");
        EXPECT_EQ(x.cell("C3"), "BUYER 계");
        EXPECT_EQ(x.cell("B4"), "거래처 계");
        EXPECT_EQ(x.cell("A6"), "총 계");
        EXPECT_EQ(x.cell("A7"), "");
    }
    EXPECT_EQ(s->SS->MaxRows(), 5);
    EXPECT_EQ(s->SS->GetText(4, 0), "일자");
    // an existing file answered No: left as it was, no message after
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("kept");
    f.close();
    boxes();
    dialogs.answerSave(file);
    dialogs.answerMessage(platform::ID_NO);
    s->CMD_EXCEL->Click();
    EXPECT_EQ(boxes(), QStringList({"내보내기|파일이 이미 존재합니다. 파일을 덮어쓰시겠습니까?     "}));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "kept");
}

TEST_F(YarnUseScreen, ARowOpensItsInvoice)
{
    auto* invoice = open<KNTI0225>("KNTI0225");
    ASSERT_NE(invoice, nullptr);
    period("2031/03/01", "2031/03/31");
    s->Data_Query(); // the shipment screen is the active one
    ASSERT_EQ(s->SS->MaxRows(), 16);
    const auto keys = [&] {
        return QStringList({invoice->TXTCHUL_YYMM->Text(), invoice->TXTBOOK_NO->Text(), invoice->TXTPAPER_NO->Text(),
                            invoice->DATCHULHA_DATE->Text()})
            .join('|');
    };
    const struct {
        const char* name;
        int col, row;
        const char* keys;
    } cases[] = {
        {"a data row", 12, 6, "2031/03|D1|000003|2031/03/03"},
        {"any column", 4, 1, "2031/03|D1|000001|2031/03/02"},
        // no invoice on a level row: the reset's boxes, its day where it shows one
        {"a buyer row", 6, 3, "||||2031/03/02"},
        {"the grand total", 4, 16, "|||2031/03/14"},
    };
    for (const auto& t : cases) {
        invoice->TXTPAPER_NO->setText("x");
        invoice->sbMarkSaved();
        s->SS_DblClick(t.col, t.row);
        EXPECT_EQ(invoice->Tag, "KNTQ02250") << t.name;
        if (QString(t.keys).startsWith("||||")) {
            EXPECT_EQ(invoice->TXTPAPER_NO->Text(), "") << t.name;
            EXPECT_EQ(invoice->DATCHULHA_DATE->Text(), QString(t.keys).mid(4)) << t.name;
        } else {
            EXPECT_EQ(keys(), t.keys) << t.name;
        }
    }
    invoice->TXTPAPER_NO->setText("kept");
    invoice->sbMarkSaved();
    s->SS_DblClick(4, 0);
    EXPECT_EQ(invoice->TXTPAPER_NO->Text(), "kept");
}

class YarnUseFailing : public YarnUseScreen {
protected:
    // The error box is this test's point.
    void TearDown() override { EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString(); }
};

TEST_F(YarnUseFailing, AStatementThatCannotOpenShowsTheDatabasesTextAndKeepsTheGrid)
{
    period("2031/03/01", "2031/03/31");
    // the wait box and the hourglass while the query runs, gone after it
    std::optional<queriestest::WaitSeen> during;
    bool querying = true;
    QTimer::singleShot(0, s, [&] {
        if (querying) during = queriestest::fnWaitSeen(s, nullptr);
    });
    press(BTN_QUERY);
    querying = false;
    QApplication::processEvents();
    EXPECT_EQ(during, (std::optional<queriestest::WaitSeen>({.hourglass = true, .box = true})));
    EXPECT_EQ(queriestest::fnWaitSeen(s, nullptr), queriestest::WaitSeen{});
    ASSERT_EQ(s->SS->MaxRows(), 16);
    ASSERT_TRUE(exec("DROP TABLE SMP_REQ"));
    boxes();
    {
        // the wait box closed and the pointer back before the error box opens
        queriestest::BoxWaitProbe probe(s, nullptr);
        press(BTN_QUERY);
        ASSERT_EQ(probe.seen.size(), 1u);
        EXPECT_EQ(probe.seen[0], queriestest::WaitSeen{});
    }
    EXPECT_EQ(queriestest::fnWaitSeen(s, nullptr), queriestest::WaitSeen{});
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("SMP_REQ", Qt::CaseInsensitive)) << shown[0].toStdString();
    EXPECT_EQ(s->SS->MaxRows(), 16);
    EXPECT_EQ(s->SS->GetText(3, 1), "000001");
}

} // namespace kntq02250_test
