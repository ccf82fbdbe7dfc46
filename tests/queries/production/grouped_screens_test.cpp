// The two grouped production screens as a user drives them over the mill of grouped_fixture.h:
// the grouping lists in either work language, a query per choice of levels with its grid, value
// lists and mode, the sales level and its from date, the value lists narrowing the last query, no
// rolls in the period, the customer lookup and the exports (a statement that cannot be opened:
// common/failed_open_test.cpp).
#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <optional>
#include <QTemporaryDir>

#include "app/globals.h"
#include "pointer_at_boxes.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "gridtools/xlsx_reader.h"
#include "queries/production/KNTQ0308_1.h"
#include "queries/production/KNTQ0308_2.h"
#include "queries/common/grouped_screen_case.h"
#include "queries/production/grouped_fixture.h"

namespace {

const QString kTotal = QString::fromUtf8("합  계");

template <class S>
class GroupedScreenTest : public queriestest::GroupedScreenCase<queriestest::GroupedProductionData, S> {
protected:
    // The grid's rows: the total row last, the others sorted (a NULL group sorts first on one
    // backend and last on the other).
    QStringList grid() const
    {
        QStringList out = this->gridRows();
        const QString last = out.isEmpty() ? QString() : out.takeLast();
        out.sort();
        return out << last;
    }
    // After a query of `choices`, at two window sizes: every chooser above its column and every
    // shown value list over its column's header cell (the shared frame's places, as on KNTQ0308).
    void expectAtTheirColumns(const QString& from, const QString& to, queries::GroupedChoices choices, const QString& shot)
    {
        gfrmMain->resize(1440, 900);
        gfrmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
        this->query(from, to, choices);
        ASSERT_FALSE(this->shownLists().isEmpty());
        QWidget* window = this->s->subWindow() ? static_cast<QWidget*>(this->s->subWindow()) : static_cast<QWidget*>(this->s);
        for (const QSize size : {QSize(1000, 700), QSize(1400, 820)}) {
            window->resize(size);
            QCoreApplication::processEvents();
            EXPECT_EQ(this->offTheirColumns(), QStringList()) << size.width();
        }
        const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            gfrmMain->grab().save(dir + "/" + shot + ".png");
        }
    }
};

class ProductionScreen : public GroupedScreenTest<KNTQ0308_1> {
protected:
    void SetUp() override
    {
        GroupedScreenTest::SetUp();
        open("KNTQ0308_1");
        ASSERT_NE(s, nullptr);
    }
    void june(queries::GroupedChoices choices, int scope = 2) { query("2026/06/01", "2026/06/30", choices, scope); }
};

class ReceiptScreen : public GroupedScreenTest<KNTQ0308_2> {
protected:
    void SetUp() override
    {
        GroupedScreenTest::SetUp();
        open("KNTQ0308_2");
        ASSERT_NE(s, nullptr);
    }
};

TEST_F(ProductionScreen, GroupingListsInEitherLanguage)
{
    EXPECT_EQ(s->CBOGUBUN[0]->ListCount(), 21);
    EXPECT_EQ(s->CBOGUBUN[0]->List(20), QString::fromUtf8("월별"));
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(s->CBOGUBUN[i]->ListCount(), 23);
        EXPECT_EQ(s->CBOGUBUN[i]->List(21), QString::fromUtf8("샘플FILE_NO"));
        EXPECT_EQ(s->CBOGUBUN[i]->List(22), QString::fromUtf8("샘플부위"));
    }
    EXPECT_EQ(s->CBOGUBUN[2]->List(0), QString::fromUtf8("3차 분류"));
    EXPECT_EQ(s->CBOGUBUN[2]->ListIndex(), 0);
    EXPECT_EQ(s->SS->MaxRows(), 20);
    EXPECT_EQ(s->msMode, "");
    EXPECT_TRUE(s->OPTR[0]->Value());
    EXPECT_EQ(s->FROMDATE->Text(), "2031/03/14");
    EXPECT_EQ(shownLists(), QStringList());

    // The lists as the load fills them under the Vietnamese work language.
    const QString was = gsWorkGubn;
    gsWorkGubn = "1";
    s->sbCombo_Init();
    gsWorkGubn = was;
    EXPECT_EQ(s->CBOGUBUN[2]->List(0), "3phan theo dot");
    EXPECT_EQ(s->CBOGUBUN[0]->List(20), "theo thang");
}

TEST_F(ProductionScreen, QueryPerLevels)
{
    const struct {
        const char* what;
        const char* customer;
        queries::GroupedChoices choices;
        QStringList rows;
        QStringList lists;
    } cases[] = {
        {"every level a placeholder: the period row and the total, no list", "", {0, 0, 0, 0, 0, 0},
         {"||||||1,160.00|22|1,110.0|15.5|1.40", kTotal + "||||||1,160.00|22|1,110.0|15.5|1.40"}, {}},
        {"the same choice at levels 2 and 4: level 4 empty, its list hidden", "0005", {0, 1, 0, 1, 0, 0},
         {"|O'NEIL|||||100.00|2|80.0|0.0|0.00", kTotal + "||||||100.00|2|80.0|0.0|0.00"},
         {QString::fromUtf8("2:거래처/1")}},
        {"a customer narrows every list", "0005", {8, 20, 12, 0, 0, 0},
         {QString::fromUtf8("1과|2026/06|M-02||||100.00|2|80.0|0.0|0.00"), kTotal + "||||||100.00|2|80.0|0.0|0.00"},
         {QString::fromUtf8("1:생산과/1"), QString::fromUtf8("2:월별/1"), QString::fromUtf8("3:호기/1")}},
        {"rolls but none of the customer: the total row of zeros", "0009", {1, 0, 0, 0, 0, 0},
         {kTotal + "||||||0.00|0|0.0|0.0|0.00"}, {QString::fromUtf8("1:거래처/1")}},
    };
    for (const auto& c : cases) {
        s->TxtCust_CODE->setText(c.customer);
        june(c.choices);
        EXPECT_EQ(grid(), c.rows) << c.what;
        EXPECT_EQ(shownLists(), c.lists) << c.what;
        EXPECT_EQ(s->msMode, QString::fromUtf8("조회")) << c.what;
    }
}

TEST_F(ProductionScreen, SalesLevelPricesWholeMonths)
{
    s->TxtCust_CODE->setText("0002");
    query("2026/06/10", "2026/06/30", {1, 0, 13, 0, 0, 0});
    EXPECT_EQ(grid(), QStringList({"AAA||3,500.00||||1,060.00|17|1,000.0|12.5|1.25",
                                   kTotal + "||3,500.00||||1,060.00|17|1,000.0|12.5|1.25"}));
    EXPECT_EQ(shownLists(), QStringList({QString::fromUtf8("1:거래처/2"), QString::fromUtf8("3:생산매출/1")}));
    EXPECT_EQ(s->miSalesCol, 3);
    EXPECT_EQ(s->FROMDATE->Text(), "2026/06/01");
    EXPECT_FALSE(s->FROMDATE->isEnabled());
    // The next query without sales keeps the changed from date; the reset gives the box back.
    s->TODATE->setText("2026/06/11");
    s->CBOGUBUN[2]->setListIndex(0);
    press(BTN_QUERY);
    EXPECT_EQ(s->conditions().from, "2026/06/01");
    EXPECT_EQ(s->miSalesCol, 0);
    EXPECT_EQ(grid().last(), kTotal + "||||||1,050.00|16|1,000.0|12.5|1.25");
    press(BTN_INSERT);
    EXPECT_TRUE(s->FROMDATE->isEnabled());
    EXPECT_EQ(s->FROMDATE->Text(), "2031/03/14");
    EXPECT_EQ(s->msMode, QString::fromUtf8("추가"));
    EXPECT_EQ(s->SS->MaxRows(), 20);
}

TEST_F(ProductionScreen, ValueListsNarrowTheLastQuery)
{
    // Before any query the lists are inert.
    s->CBOGUBUN1[0]->AddItem("x");
    s->CBOGUBUN1[0]->AddItem("y");
    s->CBOGUBUN1[0]->setListIndex(1);
    EXPECT_EQ(s->SS->MaxRows(), 20);

    // A roll of the sample order too (it counts in its production), so that both customers are
    // in the list.
    ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM) "
                     "VALUES ('2026/06/10', 'M2', 1, '1', 'R2')"));
    june({1, 20, 0, 0, 0, 0});
    ASSERT_EQ(s->CBOGUBUN1[0]->ListCount(), 3); // the caption, AAA, O'NEIL
    // Conditions changed after the query do not count: the lists narrow the last statement.
    s->TxtCust_CODE->setText("0009");
    const struct {
        const char* what;
        int customer, month;
        QStringList rows;
    } steps[] = {
        {"a customer with a quote", 2, 0, {"O'NEIL|2026/06|||||100.00|3|80.0|0.0|0.00", kTotal + "||||||100.00|3|80.0|0.0|0.00"}},
        {"two values", 1, 1, {"AAA|2026/06|||||1,010.00|17|1,000.0|12.5|1.25", kTotal + "||||||1,010.00|17|1,000.0|12.5|1.25"}},
        {"the first item of one lifts its condition", 0, 1,
         {"AAA|2026/06|||||1,010.00|17|1,000.0|12.5|1.25", "O'NEIL|2026/06|||||100.00|3|80.0|0.0|0.00",
          "|2026/06|||||0.00|3|30.0|3.0|10.00", kTotal + "||||||1,110.00|23|1,110.0|15.5|1.40"}},
    };
    for (const auto& c : steps) {
        // the hourglass over the program while the narrowed statement runs, gone after it
        std::optional<bool> hourglass;
        bool narrowing = true;
        QTimer::singleShot(0, s, [&] {
            if (narrowing) hourglass = pointertest::hourglassShown();
        });
        s->CBOGUBUN1[0]->setListIndex(c.customer);
        narrowing = false;
        QApplication::processEvents();
        EXPECT_EQ(hourglass, std::optional<bool>(true)) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
        s->CBOGUBUN1[1]->setListIndex(c.month);
        EXPECT_EQ(grid(), c.rows) << c.what;
    }
    // The reset leaves the lists as they are but inert.
    press(BTN_INSERT);
    s->CBOGUBUN1[1]->setListIndex(0);
    EXPECT_EQ(s->SS->MaxRows(), 20);
}

TEST_F(ProductionScreen, EachGroupRowFittedToItsText)
{
    // the group rows take the height of their texts; the total row keeps the grid's
    june({1, 20, 0, 0, 0, 0});
    ASSERT_GT(s->SS->MaxRows(), 1);
    for (int r = 1; r < s->SS->MaxRows(); ++r) EXPECT_DOUBLE_EQ(s->SS->RowHeight(r), s->SS->MaxTextRowHeight(r)) << r;
}

TEST_F(ProductionScreen, NoRollsInThePeriod)
{
    june({1, 0, 0, 0, 0, 0});
    ASSERT_EQ(s->msMode, QString::fromUtf8("조회"));
    // a sales query first: the query that finds no rolls still starts without a sales column
    query("2026/06/10", "2026/06/30", {1, 0, 13, 0, 0, 0});
    ASSERT_EQ(s->miSalesCol, 3);
    boxes();
    query("2026/06/11", "2026/06/30", {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(boxes(), QStringList({QString::fromUtf8("|조건에 맞는 데이터가 없습니다.")}));
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(s->msMode, QString::fromUtf8("추가"));
    EXPECT_EQ(shownLists(), QStringList());
    EXPECT_EQ(s->miSalesCol, 0);
}

TEST_F(ProductionScreen, CustomerNameNotFoundIsEmptied)
{
    s->txtCust_NAME->setText("O'NEIL");
    int enter = vbKeyReturn;
    s->txtCust_NAME->KeyDown(enter, 0);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0005");
    s->txtCust_NAME->setText("Z'");
    dialogs.answerFinder(std::nullopt, QString::fromUtf8("거래처 찾기"));
    enter = vbKeyReturn;
    s->txtCust_NAME->KeyDown(enter, 0);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(s->txtCust_NAME->Text(), "");
}

// Both screens' exports: the grid with its header row, the grid itself unchanged.
TEST_F(ProductionScreen, Exports)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("out.xlsx");
    // The reset grid's 20 blank rows go out with the headers.
    dialogs.answerSave(file);
    s->CMD_EXCEL->Click();
    {
        XlsxReader x(file);
        ASSERT_TRUE(x.ok());
        EXPECT_EQ(x.cell("G1"), QString::fromUtf8("목표량(kg)"));
        EXPECT_EQ(x.cell("K1"), QString::fromUtf8("불량율(%)"));
    }
    EXPECT_EQ(s->SS->MaxRows(), 20);
    EXPECT_EQ(s->SS->GetText(7, 0), QString::fromUtf8("목표량(kg)"));
    QString offered;
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::SaveFile) offered = d.dir;
    EXPECT_TRUE(offered.endsWith(QString::fromUtf8("20310314 원단생산 조회.xlsx"))) << offered.toStdString();
    boxes();
    // Only the total row: exported.
    s->TxtCust_CODE->setText("0009");
    june({1, 0, 0, 0, 0, 0});
    ASSERT_EQ(s->SS->MaxRows(), 1);
    dialogs.answerSave(file).answerMessage(platform::ID_YES);
    s->CMD_EXCEL->Click();
    EXPECT_EQ(XlsxReader(file).cell("A2"), kTotal);
    // No to the overwrite keeps the file.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kept = f.readAll();
    f.close();
    boxes();
    dialogs.answerSave(file).answerMessage(platform::ID_NO);
    s->CMD_EXCEL->Click();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kept);
    // One blank row after a period without rolls: refused.
    query("2026/06/11", "2026/06/30", {1, 0, 0, 0, 0, 0});
    boxes();
    s->CMD_EXCEL->Click();
    EXPECT_EQ(boxes(), QStringList({QString::fromUtf8("내보내기|조회된 데이타가 없습니다.     ")}));
}

TEST_F(ReceiptScreen, ListsQueryAndFilters)
{
    EXPECT_EQ(s->CBOGUBUN[0]->ListCount(), 14);
    EXPECT_EQ(s->CBOGUBUN[1]->ListCount(), 15);
    EXPECT_EQ(s->CBOGUBUN[1]->List(14), QString::fromUtf8("샘플부위"));
    EXPECT_EQ(s->CBOGUBUN[3]->List(0), QString::fromUtf8("4차 분류"));
    const struct {
        const char* what;
        const char* from;
        queries::GroupedChoices choices;
        int scope;
        QStringList rows;
        QStringList lists;
    } cases[] = {
        {"placeholders only", "2026/06/01", {0, 0, 0, 0, 0, 0}, 2, {"||||||17|400.7", kTotal + "||||||17|400.7"}, {}},
        {"a dimension at levels 1 and 3 joined once", "2026/06/01", {9, 0, 9, 0, 0, 0}, 0,
         {"KNIT ONE||||||10|250.5", "KNIT'S||||||4|100.2", kTotal + "||||||14|350.7"},
         {QString::fromUtf8("1:입고처/3")}},
        {"only sample receipts under main work: the total row only", "2026/06/06", {1, 0, 0, 0, 0, 0}, 0,
         {kTotal + "||||||0|0.0"}, {QString::fromUtf8("1:거래처/2")}},
    };
    for (const auto& c : cases) {
        query(c.from, c.from == QString("2026/06/06") ? "2026/06/06" : "2026/07/31", c.choices, c.scope);
        EXPECT_EQ(grid(), c.rows) << c.what;
        EXPECT_EQ(shownLists(), c.lists) << c.what;
    }
    query("2026/06/01", "2026/07/31", {9, 8, 0, 0, 0, 0}, 2);
    s->CBOGUBUN1[0]->setListIndex(2);
    EXPECT_EQ(s->CBOGUBUN1[0]->Text(), "KNIT'S");
    EXPECT_EQ(grid(), QStringList({"KNIT'S|2026/06/07|||||1|20.0", "KNIT'S|2026/07/02|||||4|100.2", kTotal + "||||||5|120.2"}));
    boxes();
    query("2026/08/01", "2026/08/31", {9, 0, 0, 0, 0, 0}, 2);
    EXPECT_EQ(boxes(), QStringList({QString::fromUtf8("|조건에 맞는 데이터가 없습니다.")}));
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->msMode, QString::fromUtf8("추가"));
}

TEST_F(ReceiptScreen, EachGroupRowFittedToItsText)
{
    // the group rows take the height of their texts; the total row keeps the grid's
    query("2026/06/01", "2026/07/31", {9, 8, 0, 0, 0, 0}, 2);
    ASSERT_GT(s->SS->MaxRows(), 1);
    for (int r = 1; r < s->SS->MaxRows(); ++r) EXPECT_DOUBLE_EQ(s->SS->RowHeight(r), s->SS->MaxTextRowHeight(r)) << r;
}

TEST_F(ReceiptScreen, ExportNameAndHeaders)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("in.xlsx");
    query("2026/06/01", "2026/07/31", {1, 0, 0, 0, 0, 0}, 2);
    dialogs.answerSave(file);
    s->CMD_EXCEL->Click();
    XlsxReader x(file);
    EXPECT_EQ(x.cell("G1"), QString::fromUtf8("생산절수"));
    EXPECT_EQ(x.cell("A2"), "AAA");
    EXPECT_EQ(s->SS->GetText(1, 1), "AAA");
    QString offered;
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::SaveFile) offered = d.dir;
    EXPECT_TRUE(offered.endsWith(QString::fromUtf8("20310314 원단생산 조회.xlsx"))) << offered.toStdString();
}

TEST_F(ProductionScreen, ChoosersAndValueListsStandAtTheirColumns)
{
    expectAtTheirColumns("2026/06/01", "2026/06/30", {1, 3, 0, 0, 0, 0}, "KNTQ0308_1");
}

TEST_F(ReceiptScreen, ChoosersAndValueListsStandAtTheirColumns)
{
    expectAtTheirColumns("2026/06/01", "2026/07/31", {9, 8, 0, 0, 0, 0}, "KNTQ0308_2");
}

} // namespace
