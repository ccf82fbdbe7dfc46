// The customer fabric shipment screen as a user drives it over the shipments of
// shipment_fixture.h: the five choosers in either work language, a query with its grid and value
// lists, the lists narrowing the last query, the sales column, nothing in the period, the reset and
// the exports.
#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "gridtools/xlsx_reader.h"
#include "queries/common/grouped_screen_case.h"
#include "queries/fabric/KNTQ0308.h"
#include "queries/fabric/shipment_fixture.h"

namespace {

const QString kShownTotal = QString::fromUtf8("합  계");

class ShipmentScreen : public queriestest::GroupedScreenCase<queriestest::ShipmentData, KNTQ0308> {
protected:
    ShipmentScreen() : GroupedScreenCase(queries::kShipmentLevelCount) {}
    void SetUp() override
    {
        GroupedScreenCase::SetUp();
        open("KNTQ0308");
        ASSERT_NE(s, nullptr);
    }
    void june(queries::GroupedChoices choices, int scope = 2) { query("2026/06/01", "2026/06/30", choices, scope); }
    QStringList grid() const { return gridRows(); }
};

TEST_F(ShipmentScreen, OpensWithFiveChoosersInEitherLanguage)
{
    EXPECT_EQ(s->SS->MaxCols(), 8);
    EXPECT_EQ(s->SS->MaxRows(), 20);
    EXPECT_EQ(s->CBOGUBUN[0]->ListCount(), 17);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(s->CBOGUBUN[i]->ListCount(), 19);
    EXPECT_TRUE(s->CBOGUBUN[5]->isHidden());
    EXPECT_EQ(s->CBOGUBUN[4]->List(0), QString::fromUtf8("5차 분류"));
    EXPECT_TRUE(s->OPTR[0]->Value());
    EXPECT_EQ(shownLists(), QStringList());
    const QString was = gsWorkGubn;
    gsWorkGubn = "1";
    s->sbCombo_Init();
    gsWorkGubn = was;
    EXPECT_EQ(s->CBOGUBUN[0]->List(0), "1phan theo dot");
    EXPECT_EQ(s->CBOGUBUN[4]->List(0), "5phan theo dot");
    EXPECT_EQ(s->CBOGUBUN[1]->List(18), "loai mau");
    june({1, 0, 0, 0, 0, 0});
    EXPECT_EQ(shownLists(), QStringList{QString::fromUtf8("1:거래처/3")});  // headings stay Korean
}

TEST_F(ShipmentScreen, WorkKindsStandSideBySideReadable)
{
    gfrmMain->show();
    s->resize(1300, 800);
    for (QWidget* w = s->OPTR[0]; w != s; w = w->parentWidget())
        if (w->layout()) w->layout()->activate();
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        const OptionButton* o = s->OPTR[std::size_t(i)];
        EXPECT_GE(o->width(), o->sizeHint().width()) << i;
        if (i > 0) { EXPECT_GE(o->x(), s->OPTR[std::size_t(i - 1)]->geometry().right()) << i; }
    }
}

TEST_F(ShipmentScreen, TabGoesAlongTheConditionsThenTheChoosers)
{
    gfrmMain->show();
    QCoreApplication::processEvents();
    QStringList stops;
    for (QWidget* w = s->FROMDATE->nextInFocusChain(); w != s->FROMDATE && stops.size() < 10; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(s) && w->isEnabled() && s->isAncestorOf(w))
            stops << w->objectName();
    EXPECT_EQ(stops.mid(0, 9), (QStringList{"TODATE", "txtCust_NAME", "OPTR_0", "OPTR_1", "OPTR_2", "CMD_EXCEL", "CBOGUBUN_0",
                                            "CBOGUBUN_1", "CBOGUBUN_2"}));
}

// The column table and where the choosers and value lists stand, read from the live screen: the
// five level columns 15.5 wide and the three sums 12; the choosers a second row of the upper panel,
// each above the column it fills; after a query each value list over its column's header cell; both
// keep to their columns at every window size and with the grid scrolled sideways.
TEST_F(ShipmentScreen, ChoosersAndValueListsStandAtTheirColumns)
{
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(s->SS->ColWidth(c), c <= 5 ? 15.5 : 12) << c;
    gfrmMain->resize(1440, 900);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    june({1, 8, 13, 0, 0, 0});
    ASSERT_EQ(shownLists().size(), 3);
    auto* view = qobject_cast<QTableView*>(s->SS->cellView());
    ASSERT_NE(view, nullptr);
    const auto check = [&](const std::string& what) { EXPECT_EQ(offTheirColumns(), QStringList()) << what; };
    QWidget* window = s->subWindow() ? static_cast<QWidget*>(s->subWindow()) : static_cast<QWidget*>(s);
    for (const QSize size : {QSize(1300, 760), QSize(1100, 700)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        check(std::to_string(size.width()) + " wide");
    }
    window->resize(700, 600);
    QCoreApplication::processEvents();
    s->SS->setLeftCol(3);
    QCoreApplication::processEvents();
    ASSERT_GT(view->horizontalScrollBar()->value(), 0);
    check("scrolled");

    const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        window->resize(1300, 760);
        s->SS->setLeftCol(1);
        s->CBOGUBUN1[0]->setListIndex(0);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/KNTQ0308.png");
    }
}

TEST_F(ShipmentScreen, EachLevelAloneShowsItsValueListUnderItsHeading)
{
    const struct {
        int choice;
        const char* list;  // "level:heading/items with the heading"
    } cases[] = {
        {1, "1:거래처/3"},      {2, "1:출고처/3"},      {3, "1:원단 종류/3"}, {4, "1:스타일 번호/3"},    {5, "1:사종/3"},
        {6, "1:조직/3"},        {7, "1:콤보명/3"},      {8, "1:롯트번호/4"},  {9, "1:출고일자/5"},      {10, "1:검단실/3"},
        {11, "1:영업팀/2"},     {12, "1:BUYER/2"},      {13, "1:출고매출/1"}, {14, "1:담당자/3"},      {15, "1:출고송장번호/4"},
        {16, "1:출고단번/1"},   {17, "2:샘플FILE NO/3"}, {18, "2:샘플부위/3"},  // the rolls' list read when opened
    };
    for (const auto& t : cases) {
        queries::GroupedChoices choices{};
        choices[t.choice >= 17 ? 1 : 0] = t.choice;
        june(choices);
        EXPECT_EQ(shownLists(), QStringList{QString::fromUtf8(t.list)}) << t.choice;
        EXPECT_EQ(s->miSaleCol, t.choice == 13 ? 1 : 0) << t.choice;
    }
}

TEST_F(ShipmentScreen, QueryThenValueListsNarrowIt)
{
    june({1, 8, 13, 0, 0, 0});
    EXPECT_EQ(s->msMode, QString::fromUtf8("조회"));
    EXPECT_EQ(grid(), (QStringList{"AAA|L1|737.60|||11|230.5|10-0", "AAA|L2|350.70|||4|100.2|", "O'NEIL|L3|0.00|||2|30.0|0-2",
                                   kShownTotal + "||1,088.30|||17|360.7|"}));
    EXPECT_EQ(shownLists(), (QStringList{QString::fromUtf8("1:거래처/3"), QString::fromUtf8("2:롯트번호/4"),
                                         QString::fromUtf8("3:출고매출/1")}));
    s->TxtCust_CODE->setText("0009");  // conditions changed after the query do not count
    const struct {
        const char* what;
        int customer, lot;
        QStringList rows;
    } steps[] = {
        {"a customer with a quote", 2, 0, {"O'NEIL|L3|0.00|||2|30.0|0-2", kShownTotal + "||0.00|||2|30.0|"}},
        {"two values without a row: the total row alone", 2, 1, {kShownTotal + "||0.00|||0|0.0|"}},
        {"both headings: the whole result", 0, 0,
         {"AAA|L1|737.60|||11|230.5|10-0", "AAA|L2|350.70|||4|100.2|", "O'NEIL|L3|0.00|||2|30.0|0-2",
          kShownTotal + "||1,088.30|||17|360.7|"}},
    };
    for (const auto& t : steps) {
        s->CBOGUBUN1[0]->setListIndex(t.customer);
        s->CBOGUBUN1[1]->setListIndex(t.lot);
        EXPECT_EQ(grid(), t.rows) << t.what;
    }
    // The reset: twenty empty rows, the lists kept but inert.
    press(BTN_INSERT);
    EXPECT_EQ(s->SS->MaxRows(), 20);
    EXPECT_EQ(s->msMode, QString::fromUtf8("추가"));
    s->CBOGUBUN1[0]->setListIndex(1);
    EXPECT_EQ(s->SS->MaxRows(), 20);
    EXPECT_EQ(s->CBOGUBUN1[0]->ListCount(), 3);
}

// The list of the roll level holds its heading alone after the query (a year's rolls cost as long
// to list as the rows themselves) and reads its values when the user first reaches it: opened,
// or an item chosen past the heading; the heading stays chosen and the grid as it was until a
// roll is chosen. A new query forgets what the last one's list would have read.
TEST_F(ShipmentScreen, TheRollsListIsReadWhenFirstReached)
{
    const QStringList rolls{"2606100000001|||||1|125.5|10-0", "2606100000002|||||1|105.0|10-0", kShownTotal + "|||||2|230.5|"};
    const QStringList one{"2606100000001|||||1|125.5|10-0", kShownTotal + "|||||1|125.5|"};
    ComboBox* list = s->CBOGUBUN1[0];
    const auto items = [list] {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i) out << list->List(i);
        return out;
    };
    const QStringList all{QString::fromUtf8("출고단번"), "", "2606100000001", "2606100000002", "R-SHORT"};
    june({16, 0, 0, 0, 0, 0});
    EXPECT_EQ(grid(), rolls);
    EXPECT_EQ(items(), QStringList{QString::fromUtf8("출고단번")});
    EXPECT_TRUE(list->fillPending());
    list->showPopup();
    list->hidePopup();
    EXPECT_EQ(items(), all);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(grid(), rolls);
    list->setListIndex(2);
    EXPECT_EQ(grid(), one);

    june({16, 0, 0, 0, 0, 0});
    EXPECT_EQ(items(), QStringList{QString::fromUtf8("출고단번")});
    list->setListIndex(2);  // past the heading: the values first
    EXPECT_EQ(items(), all);
    EXPECT_EQ(grid(), one);

    june({1, 0, 0, 0, 0, 0});  // another level: its list at once, nothing left to read
    EXPECT_FALSE(list->fillPending());
    EXPECT_EQ(list->ListCount(), 3);
}

TEST_F(ShipmentScreen, EachGroupRowFittedToItsText)
{
    // the group rows take the height of their texts; the total row keeps the grid's
    june({1, 0, 0, 0, 0, 0});
    ASSERT_GT(s->SS->MaxRows(), 1);
    for (int r = 1; r < s->SS->MaxRows(); ++r) EXPECT_DOUBLE_EQ(s->SS->RowHeight(r), s->SS->MaxTextRowHeight(r)) << r;
}

TEST_F(ShipmentScreen, NothingInThePeriod)
{
    const struct {
        const char* from;
        const char* to;
    } periods[] = {{"2026/01/01", "2026/01/31"}, {"2026/06/30", "2026/06/01"}};
    for (const auto& p : periods) {
        june({1, 0, 0, 0, 0, 0});
        boxes();
        query(p.from, p.to, {1, 0, 0, 0, 0, 0});
        EXPECT_EQ(boxes(), QStringList({QString::fromUtf8("|조건에 맞는 데이터가 없습니다.")})) << p.from;
        EXPECT_EQ(s->SS->MaxRows(), 1);
        EXPECT_EQ(s->msMode, QString::fromUtf8("추가"));
        EXPECT_EQ(shownLists(), QStringList());
    }
    // Lines of the period, all of the other work kind: the total row of zeros.
    for (const queries::GroupedChoices& choices : {queries::GroupedChoices{1, 0, 0, 0, 0, 0}, queries::GroupedChoices{}}) {
        query("2026/06/15", "2026/06/15", choices, 0);
        EXPECT_EQ(grid(), QStringList{kShownTotal + "|||||0|0.0|"}) << choices[0];
    }
}

TEST_F(ShipmentScreen, Exports)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("out.xlsx");
    june({1, 0, 0, 0, 0, 0});
    dialogs.answerSave(file);
    s->CMD_EXCEL->Click();
    {
        XlsxReader x(file);
        ASSERT_TRUE(x.ok());
        EXPECT_EQ(x.cell("F1"), QString::fromUtf8("절  수"));
        EXPECT_EQ(x.cell("A2"), "AAA");
        EXPECT_EQ(x.cell("A4"), kShownTotal);
    }
    QString offered;
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::SaveFile) offered = d.dir;
    EXPECT_TRUE(offered.endsWith(QString::fromUtf8(" 원단출고 조회.xlsx"))) << offered.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kept = f.readAll();
    f.close();
    boxes();
    s->TxtCust_CODE->setText("0005");
    june({1, 0, 0, 0, 0, 0});
    dialogs.answerSave(file).answerMessage(platform::ID_NO);
    s->CMD_EXCEL->Click();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kept);
    f.close();
    query("2026/01/01", "2026/01/31", {1, 0, 0, 0, 0, 0});
    boxes();
    const auto saves = [&] {
        return std::count_if(dialogs.shown().begin(), dialogs.shown().end(),
                             [](const platform::ShownDialog& d) { return d.kind == platform::DialogKind::SaveFile; });
    };
    const auto offeredBefore = saves();
    s->CMD_EXCEL->Click();
    EXPECT_EQ(boxes(), QStringList({QString::fromUtf8("내보내기|조회된 데이타가 없습니다.     ")}));
    EXPECT_EQ(saves(), offeredBefore);  // no file offered, none written
}

} // namespace
