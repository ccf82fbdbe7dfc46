// KNTQ0210 as a user drives it: the defaults, the period refused when empty, a month's query with
// the customer cleared, the reset (the navigator following the emptied grid) and the condition
// lookups (customer, buyer and division, style, return document).
#include <QLabel>
#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "data/binding/fills.h"
#include "queries/yarn/issues/KNTQ0210.h"
#include "queries/yarn/issues/floor_return_fixture.h"

namespace {

class KNTQ0210Screen : public queriestest::QueryScreen<queriestest::FloorReturns, KNTQ0210> {
protected:
    KNTQ0210Screen() : QueryScreen("KNTQ0210") {}
    QString navCount() const { return s->bar.lblSS_COUNT[0]->text(); }
};

TEST_F(KNTQ0210Screen, DefaultsQueryAndReset)
{
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(s->txtCust_NAME->Text(), "AAA");
    EXPECT_FALSE(s->CBOCG_NAME->isEnabled());
    EXPECT_EQ(s->CBOCG_NAME->count(), 0);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(navCount(), "1");
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));

    // An empty period date: asked for, nothing queried, the grid kept.
    period("2031/03/01", "2031/03/31");
    s->TxtCust_CODE->setText({});
    EXPECT_EQ(s->txtCust_NAME->Text(), "");
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 5);
    EXPECT_EQ(s->SS->GetText(1, 1), "R1");
    EXPECT_EQ(s->SS->GetText(11, 2), "잔사");
    EXPECT_EQ(s->SS->GetText(12, 4), "A02");
    EXPECT_EQ(navCount(), "5");
    s->cToDate->setText({});
    press(BTN_QUERY);
    EXPECT_EQ(boxes(), QStringList({"기간누락|기간을 입력후 조회하여 주십시오"}));
    EXPECT_EQ(s->SS->MaxRows(), 5);

    // Every move repeats the query.
    s->cToDate->setText("2031/03/02");
    s->Data_Bottom();
    EXPECT_EQ(s->SS->MaxRows(), 2);

    // The reset: one empty row, the navigator counting it, the defaults with the customer named.
    press(BTN_INSERT);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(navCount(), "1");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    EXPECT_EQ(s->txtCust_NAME->Text(), "AAA");
}

TEST_F(KNTQ0210Screen, PeriodOfNoWholeDatesRefused)
{
    // The procedure compares the days as text: a date that is none would choose another span.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"2031/03/01", "2031/13/01"},
        {"2031/3", "2031/03/31"},
        {"2031/02/30", "2031/03/31"},
    };
    period("2031/03/01", "2031/03/31");
    press(BTN_QUERY);
    const int rows = s->SS->MaxRows();
    ASSERT_GT(rows, 1);
    for (const auto& c : cases) {
        period(c.from, c.to);
        press(BTN_QUERY);
        EXPECT_EQ(boxes(), QStringList({"기간누락|기간을 입력후 조회하여 주십시오"})) << c.from << " " << c.to;
        EXPECT_EQ(s->SS->MaxRows(), rows) << c.from << " " << c.to;
    }
}

TEST_F(KNTQ0210Screen, StatementCarriesTheConditionsAsShown)
{
    period("2031/03/01", "2031/03/31");
    s->TXTPAPER_NO->setText("R'9"); // typed, never confirmed
    s->TXTLOT_NO->setText(" L-1 ");
    EXPECT_EQ(s->fnProcedureText(),
              "EXEC KNTQ0210\r\n'2031/03/01','2031/03/31',\r\n'0002','',\r\n'R''9','L-1',\r\n'','','','','',''");
}

TEST_F(KNTQ0210Screen, CustomerNameLookups)
{
    // Typing into the shown name keeps the letters (the code's own lookup does not wipe them).
    s->txtCust_NAME->setFocus();
    s->txtCust_NAME->selectAll();
    QTest::keyClicks(s->txtCust_NAME, "B");
    EXPECT_EQ(s->txtCust_NAME->Text(), "B");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    QTest::keyClicks(s->txtCust_NAME, "BB");
    EXPECT_EQ(s->txtCust_NAME->Text(), "BBB");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");

    const struct {
        const char* typed;
        std::optional<QString> chosen; // the narrowed finder's choice; nullopt: cancelled
        bool finder;
        const char* code;
        const char* name;
    } cases[] = {
        {"AAA", std::nullopt, false, "0002", "AAA"},
        {"O'NEIL", std::nullopt, false, "0005", "O'NEIL"},
        {"AA", QString("0004"), true, "0004", "AAB"},
        {"ZZ", std::nullopt, true, "", ""},
        {"A%", std::nullopt, true, "", ""}, // a typed % is itself: no name begins with "A%"
    };
    for (const auto& c : cases) {
        s->txtCust_NAME->setText(c.typed);
        const int before = finders().size();
        if (c.chosen) dialogs.answerFinderByCode(*c.chosen);
        else if (c.finder) dialogs.answerFinder(std::nullopt);
        key(s->txtCust_NAME, vbKeyReturn);
        EXPECT_EQ(finders().size() - before, c.finder ? 1 : 0) << c.typed;
        if (c.finder) { EXPECT_EQ(finders().last().rows.size(), c.chosen ? 2 : 0) << c.typed; }
        EXPECT_EQ(s->TxtCust_CODE->Text(), c.code) << c.typed;
        EXPECT_EQ(s->txtCust_NAME->Text(), c.name) << c.typed;
    }
}

TEST_F(KNTQ0210Screen, SalesTeamAndWarehouseLists)
{
    // The sales teams of level 3 under "202", the blank row first; a name chosen moves its code.
    QStringList teams;
    for (int i = 0; i < s->CBOTEAM_NAME->count(); ++i) teams << s->CBOTEAM_NAME->itemText(i);
    EXPECT_EQ(teams, QStringList({"", "영업1팀", "영업2팀"}));
    EXPECT_EQ(s->CBOTEAM_NAME->ListIndex(), -1);
    s->CBOTEAM_NAME->setListIndex(2);
    EXPECT_EQ(s->CBOTEAM_CODE->Text(), "2022");
    // The warehouses in use by their order, "전체" at its key 99 among theirs.
    ComboBox code, name;
    sbCombo_FillPair(code, name, queries::fnWarehouseStatement());
    QStringList houses;
    for (int i = 0; i < name.count(); ++i) houses << code.itemText(i) + ":" + name.itemText(i);
    EXPECT_EQ(houses, QStringList({"01:원사창고", "03:잔사창고", ":전체", "02:외부창고"}));
}

TEST_F(KNTQ0210Screen, YarnGroupAndThicknessLists)
{
    // No group: asked for one, the thickness list as it was.
    s->CBOTHICK->GotFocus();
    EXPECT_EQ(boxes(), QStringList({"사종누락|사종을 선택하여주십시오."}));
    EXPECT_EQ(s->CBOTHICK->count(), 0);
    // The groups at each focus entry, the text typed before emptied.
    s->CBOYARN_GROUP_NAME->setText("XYZ");
    s->CBOYARN_GROUP_NAME->GotFocus();
    ASSERT_EQ(s->CBOYARN_GROUP_NAME->count(), 2);
    EXPECT_EQ(s->CBOYARN_GROUP_NAME->itemText(0), "CTN");
    EXPECT_EQ(s->CBOYARN_GROUP_NAME->Text(), "");
    EXPECT_EQ(s->CBOYARN_GROUP_NAME1->count(), 2);
    // A group chosen lists its thicknesses.
    s->CBOYARN_GROUP_NAME->setListIndex(1);
    ASSERT_EQ(s->CBOTHICK->count(), 1);
    EXPECT_EQ(s->CBOTHICK->itemText(0), "30");
    EXPECT_EQ(s->CBOTHICK->Text(), "");
    s->CBOTHICK->setListIndex(0);
    EXPECT_TRUE(s->fnProcedureText().endsWith("'','','','MEL','30',''")) << s->fnProcedureText().toStdString();
}

TEST_F(KNTQ0210Screen, DivisionFollowsItsBuyer)
{
    // With no buyer, only the divisions without one.
    dialogs.answerFinder(std::nullopt);
    key(s->txtDIV_NAME, vbKeyF9);
    ASSERT_EQ(finders().size(), 1);
    ASSERT_EQ(finders()[0].rows.size(), 1);
    EXPECT_EQ(finders()[0].rows[0].value(0).trimmed(), "D0");

    s->TXTBUY_NAME->setText("NIKE");
    key(s->TXTBUY_NAME, vbKeyReturn);
    ASSERT_EQ(s->TXTBUY_CODE->Text(), "B1");
    s->txtDIV_NAME->setText("RUN");
    key(s->txtDIV_NAME, vbKeyReturn);
    ASSERT_EQ(s->txtDIV_CODE->Text(), "D1");
    // Another buyer keeps the division only where it is that buyer's too.
    s->TXTBUY_NAME->setText("PUMA");
    key(s->TXTBUY_NAME, vbKeyReturn);
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B2");
    EXPECT_EQ(s->txtDIV_CODE->Text(), "D1");
    s->txtDIV_NAME->setText("GOLF");
    key(s->txtDIV_NAME, vbKeyReturn);
    ASSERT_EQ(s->txtDIV_CODE->Text(), "D2");
    s->TXTBUY_NAME->setText("NIKE");
    key(s->TXTBUY_NAME, vbKeyReturn);
    EXPECT_EQ(s->txtDIV_CODE->Text(), "");
    EXPECT_EQ(s->txtDIV_NAME->Text(), "");
}

TEST_F(KNTQ0210Screen, StyleAndDocumentLookups)
{
    period("2031/03/01", "2031/03/31");
    // The customer's managed styles and those ended by the period's first day: ST-A, managed;
    // ST-A2, ended within the period, is not offered.
    dialogs.answerFinderByCode("ST-A");
    key(s->TXTSTYLE_NO, vbKeyF9);
    ASSERT_EQ(finders().size(), 1);
    EXPECT_EQ(finders()[0].rows.size(), 1);
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000001");
    // A style ended before the period is found by Enter.
    s->TxtCust_CODE->setText("0003");
    s->TXTSTYLE_NO->setText("ST-B");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000002");
    // Any key drops the confirmed PO; a style not offered, the finder cancelled: the box emptied.
    s->TxtCust_CODE->setText("0002");
    s->TXTSTYLE_NO->setText("ST-A2");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(finders().last().rows.size(), 0);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    // Without a customer the style finder lists nothing.
    s->TxtCust_CODE->setText({});
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyF9);
    EXPECT_EQ(finders().last().rows.size(), 0);

    // The return documents of the period and the customer.
    s->TxtCust_CODE->setText("0003");
    s->TXTPAPER_NO->setText("R2");
    key(s->TXTPAPER_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTPAPER_NO1->Text(), "R2");
    s->TXTPAPER_NO->setText("R1"); // another customer's
    dialogs.answerFinder(std::nullopt);
    key(s->TXTPAPER_NO, vbKeyReturn);
    EXPECT_EQ(finders().last().rows.size(), 1);
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "");
    // Typed but not confirmed, it is still sent.
    s->TXTPAPER_NO->setText("R2");
    s->TxtCust_CODE->setText({});
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(s->SS->GetText(1, 2), "R2");
}

TEST_F(KNTQ0210Screen, TabGoesThroughTheConditionsInThePanelsOrder)
{
    const QStringList order = conditionTabOrder();
    const QStringList panel{"CBOCG_NAME", "txtCust_NAME", "TXTSTYLE_NO", "TXTPAPER_NO", "CBOYARN_GROUP_NAME", "CBOTHICK", "TXTLOT_NO", "TXTBRAND", "CBOTEAM_NAME", "TXTBUY_NAME", "txtDIV_NAME"};
    EXPECT_EQ(order.mid(0, panel.size()), panel);
}

TEST_F(KNTQ0210Screen, ColumnsShareTheGridInTheOldScreensProportions)
{
    // The grid's width is shared out over the columns in proportion to these; the day keeps the
    // grid's own default width, as on the old screen.
    const struct {
        int col;
        const char* header;
        double width;
    } cases[] = {
        {1, "송장번호", 10.83}, {2, "거래처", 11.5},  {3, "STYLE NO", 11.58}, {4, "원사명", 25.12},
        {5, "LOT NO", 10.25},  {6, "입고처", 9.83},   {7, "BOX", 4.62},       {8, "중량(Kg)", 8.08},
        {9, "호기", 4.25},     {10, "일자", controls::kDefaultColWidth}, {11, "구분", 4.0}, {12, "BLOCK", 6.75},
    };
    ASSERT_EQ(s->SS->MaxCols(), int(std::size(cases)));
    const double first = s->SS->ColWidth(1);
    for (const auto& c : cases) {
        EXPECT_EQ(s->SS->GetText(c.col, 0), c.header) << c.col;
        EXPECT_NEAR(s->SS->ColWidth(c.col) / first, c.width / 10.83, 1e-6) << c.header;
    }
}

} // namespace
