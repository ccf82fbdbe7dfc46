// The style-number change log: what the trigger on MK_JSTYLE records, and the history query's
// rules (the prefix on the chosen number, the order within a day by the customer's weight, the
// end date refused when it is not a real day).
#include "orders/orders_fixture.h"

#include <QLabel>
#include <QToolButton>

#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/progress_box.h"
#include "orders/worksheets/KNTQ0117.h"

namespace {

class StyleChangeTest : public orderstest::OrdersTest {
public:
    QStringList changes()
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult("SELECT CHANGE_DATE, COM_CODE, PO_NO, P_STYLE_NO, C_STYLE_NO, INS_SCODE, INS_DATE "
                                 "FROM MK_STYLE_CHANGE ORDER BY ISNULL(P_STYLE_NO, '')"))
            << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (int k = 0; k < 7; ++k) row << s.GData(k);
            out << row.join("|");
        }
        return out;
    }
    // A box of the screen answered with its button `index` (0 OK, 2 Yes, 3 No).
    void answerBox(int index)
    {
        dialogs.answerWindow([this, index](QDialog& d) {
            auto& box = static_cast<FrmMsgScr&>(d);
            titles_ << box.lblTitle->text();
            box.cmdCLOSE[std::size_t(index)]->click();
        });
    }
    // The titles of the boxes answered so far.
    QStringList windowTitles() const { return titles_; }

private:
    QStringList titles_;
};

TEST_F(StyleChangeTest, TriggerRecordsEveryNewStyleNumber)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, INS_DATE) VALUES "
                     "('0101', '2031030001', 'TS-1', '2031-03-01 09:00:00'), ('0101', '2031030002', NULL, NULL)"));
    EXPECT_TRUE(changes().isEmpty()); // inserting is not a change
    const struct {
        QString sql;
        int added;
    } steps[] = {
        {"UPDATE MK_JSTYLE SET STYLE_NO = 'TS-2', UP_SCODE = 'U1', UP_DATE = '2031-03-10 11:00:00.000' "
         "WHERE PO_NO = '2031030001'", 1},
        {"UPDATE MK_JSTYLE SET NOTE = 'x', STYLE_NO = 'TS-2' WHERE PO_NO = '2031030001'", 0}, // same number
        {"UPDATE MK_JSTYLE SET STYLE_NO = 'ts-2' WHERE PO_NO = '2031030001'", 1},             // letter case
        {"UPDATE MK_JSTYLE SET STYLE_NO = 'NEW' WHERE PO_NO = '2031030002'", 1},              // from none
        {"UPDATE MK_JSTYLE SET NOTE = 'y'", 0},
    };
    int expected = 0;
    for (const auto& s : steps) {
        ASSERT_TRUE(exec(s.sql)) << s.sql.toStdString();
        expected += s.added;
        EXPECT_EQ(changes().size(), expected) << s.sql.toStdString();
    }
    const QStringList rows = changes();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].contains("|0101|2031030002||NEW||")) << rows[0].toStdString();
    // The writer's own stamp gives the day and time.
    EXPECT_EQ(rows[1], "2031/03/10|0101|2031030001|TS-1|TS-2|U1|2031-03-10 11:00:00.000");
    EXPECT_TRUE(rows[2].contains("|0101|2031030001|TS-2|ts-2|U1|")) << rows[2].toStdString();
    // Without a new stamp, the database's now: the change day is the day of the recorded time.
    for (const QString& row : {rows[0], rows[2]}) {
        const QStringList f = row.split('|');
        EXPECT_EQ(f[0], f[6].left(10).replace('-', '/')) << row.toStdString();
    }
}

TEST_F(StyleChangeTest, QueryByPrefixOrderedByDayThenCustomerWeight)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES "
                     "('0101', N'가볍다', 'Y', 'Y', 1), ('0102', N'무겁다', 'Y', 'Y', 9)"));
    ASSERT_TRUE(exec("INSERT INTO MK_STYLE_CHANGE (CHANGE_DATE, COM_CODE, P_STYLE_NO, C_STYLE_NO, INS_DATE) VALUES "
                     "('2031/03/02', '0101', 'AB-1', 'ZZ-1', '2031-03-02 09:00:00'), "
                     "('2031/03/02', '0999', 'AB-2', 'ZZ-2', '2031-03-02 08:00:00'), "
                     "('2031/03/02', '0102', 'AB-3', 'AB-9', '2031-03-02 10:00:00'), "
                     "('2031/03/01', '0101', 'XY-4', 'AB-4', '2031-03-01 10:00:00'), "
                     "('2031/03/05', '0102', NULL, 'AB-5', '2031-03-05 10:00:00'), "
                     "('2031/04/01', '0102', 'AB-6', 'AB-7', '2031-04-01 10:00:00')"));
    shell().grant("KNTQ0117", "1111");
    auto* s = static_cast<KNTQ0117*>(fnScreenLoad("KNTQ0117"));
    ASSERT_NE(s, nullptr);
    s->SetFocus();
    const auto afterNumbers = [&] {
        QStringList out;
        fpSpread& g = *s->SSNav.SS;
        for (int r = 1; r <= g.MaxRows(); ++r) out << g.GetText(5, r);
        return out.join(",");
    };
    const struct {
        QString style;
        bool after;
        QString expected;
    } cases[] = {
        {"", false, "AB-4,AB-9,ZZ-1,ZZ-2"},   // by day, then heavier customer, unknown customer last
        {"AB", false, "AB-9,ZZ-1,ZZ-2"},      // number before the change
        {"AB", true, "AB-4,AB-9,AB-5"},       // number after the change
        {"B", true, ""},                      // a beginning, not a part
    };
    s->FRMDate->setText("2031/03/01");
    s->NOWDate->setText("2031/03/31");
    for (const auto& c : cases) {
        s->TXTSTYLE_NO->setText(c.style);
        s->OPTSTYLE[c.after ? 1 : 0]->setValue(true);
        s->mode = "추가"; // no "search again?" question
        if (c.expected.isEmpty()) answerBox(0);
        s->Data_Query();
        EXPECT_EQ(c.expected.isEmpty() ? QString() : afterNumbers(), c.expected) << c.style.toStdString() << c.after;
        EXPECT_EQ(s->mode, c.expected.isEmpty() ? "추가" : "조회");
    }
    EXPECT_EQ(windowTitles(), QStringList{"조회된 데이타가 없습니다."});

    // A second query after rows were found asks first; No keeps the rows.
    s->TXTSTYLE_NO->setText("");
    s->OPTSTYLE[0]->setValue(true);
    s->Data_Query();
    answerBox(3);
    s->TXTSTYLE_NO->setText("ZZ");
    s->Data_Query();
    EXPECT_EQ(afterNumbers(), "AB-4,AB-9,ZZ-1,ZZ-2");
    EXPECT_EQ(windowTitles().last(), "조회 확인");
}

// With no condition but the end date, the query asks before it lists everything; only No stops
// it, as on every query screen of the navigator (the question closed without an answer goes on).
TEST_F(StyleChangeTest, QueryOfEverythingStopsOnlyOnNo)
{
    ASSERT_TRUE(exec("INSERT INTO MK_STYLE_CHANGE (CHANGE_DATE, COM_CODE, P_STYLE_NO, C_STYLE_NO, INS_DATE) VALUES "
                     "('2031/03/02', '0101', 'AB-1', 'ZZ-1', '2031-03-02 09:00:00')"));
    shell().grant("KNTQ0117", "1111");
    auto* s = static_cast<KNTQ0117*>(fnScreenLoad("KNTQ0117"));
    ASSERT_NE(s, nullptr);
    s->SetFocus();
    const struct {
        const char* what;
        int button; // 2 Yes, 3 No, -1 the box closed without an answer
        int rows;
    } cases[] = {{"yes", 2, 1}, {"no", 3, 0}, {"closed", -1, 1}};
    for (const auto& c : cases) {
        s->FRMDate->setText({});
        s->NOWDate->setText("2031/03/31");
        s->mode = "추가"; // no "search again?" question
        s->SSNav.SS->setMaxRows(0);
        if (c.button < 0)
            dialogs.answerWindow([](QDialog&) {}, QDialog::Rejected, QStringLiteral("입력된 조회조건이 없습니다."));
        else
            answerBox(c.button);
        s->Data_Query();
        EXPECT_EQ(s->mode, c.rows ? "조회" : "추가") << c.what;
        EXPECT_EQ(s->SSNav.SS->MaxRows(), c.rows) << c.what;
    }
}

// A customer name or a style number too long for its column wraps, and its row grows to show
// every line; a row of one line stays one line high.
TEST_F(StyleChangeTest, RowsGrowToShowWrappedText)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES "
                     "('0101', N'가나', 'Y', 'Y', 3), ('0102', N'대한 섬유 무역 주식회사 서울 본점', 'Y', 'Y', 2)"));
    ASSERT_TRUE(exec("INSERT INTO MK_STYLE_CHANGE (CHANGE_DATE, COM_CODE, P_STYLE_NO, C_STYLE_NO, INS_DATE) VALUES "
                     "('2031/03/01', '0101', 'AB-1', 'ZZ-1', '2031-03-01 09:00:00'), "
                     "('2031/03/02', '0102', 'AB-2', 'ZZ-2', '2031-03-02 09:00:00'), "
                     "('2031/03/03', '0101', 'AB-3 LONG WINTER JACKET KNIT FLEECE LINED', 'ZZ-3', '2031-03-03 09:00:00')"));
    shell().grant("KNTQ0117", "1111");
    auto* s = static_cast<KNTQ0117*>(fnScreenLoad("KNTQ0117"));
    ASSERT_NE(s, nullptr);
    s->SetFocus();
    fpSpread& g = *s->SSNav.SS;
    s->FRMDate->setText("2031/03/01");
    s->NOWDate->setText("2031/03/31");
    s->Data_Query();
    ASSERT_EQ(g.MaxRows(), 3);
    const double oneLine = g.RowHeight(1);
    EXPECT_GE(oneLine, kNavRowHeight);
    for (int r : {2, 3}) { // the long customer name, the long style number
        EXPECT_GT(g.RowHeight(r), oneLine) << r;
        EXPECT_GE(g.RowHeight(r), g.MaxTextRowHeight(r)) << r;
    }
}

// A list that cannot be read says why in the error box and leaves the screen open, empty, as it
// does not take the failure for a period without changes.
TEST_F(StyleChangeTest, AListThatCannotBeReadSaysWhy)
{
    shell().grant("KNTQ0117", "1111");
    auto* s = static_cast<KNTQ0117*>(fnScreenLoad("KNTQ0117"));
    ASSERT_NE(s, nullptr);
    s->SetFocus();
    ASSERT_TRUE(exec("DROP TABLE MK_STYLE_CHANGE"));
    s->FRMDate->setText("2031/03/01");
    s->NOWDate->setText("2031/03/31");
    boxes();
    s->Data_Query();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join("\n").toStdString();
    EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_TRUE(s->isLoaded());
}

TEST_F(StyleChangeTest, EndDateMustBeARealDay)
{
    shell().grant("KNTQ0117", "1111");
    auto* s = static_cast<KNTQ0117*>(fnScreenLoad("KNTQ0117"));
    ASSERT_NE(s, nullptr);
    s->SetFocus();
    for (const QString end : {"2023/02/29", ""}) {
        s->FRMDate->setText("2023/02/01");
        s->NOWDate->setText(end);
        answerBox(0);
        s->Data_Query();
        EXPECT_EQ(windowTitles().last(), "조회일자 확인") << end.toStdString();
        EXPECT_EQ(s->mode, "추가");
    }
    // The start date is not looked at.
    s->FRMDate->setText("2023/02/30");
    s->NOWDate->setText("2023/02/28");
    answerBox(0);
    s->Data_Query();
    EXPECT_EQ(windowTitles().last(), "조회된 데이타가 없습니다.");
}

TEST_F(StyleChangeTest, ConditionsHideAndTheirPlaceHoldsForEveryScreen)
{
    shell().grant("KNTQ0117", "1111");
    auto* s = static_cast<KNTQ0117*>(fnScreenLoad("KNTQ0117"));
    ASSERT_NE(s, nullptr);
    CondPanelToggles& t = *s->toggles;
    const int gridTop = s->xPanel2->y();
    t.optTOP_UpDown[1]->click();
    EXPECT_TRUE(s->fmeTOP_BACK->isHidden());
    EXPECT_FALSE(t.shown());
    EXPECT_LT(s->xPanel2->y(), gridTop) << "the grid takes the room of the conditions";
    EXPECT_FALSE(t.optTOP_UpDown1[0]->isEnabled()) << "nothing to place while hidden";
    t.optTOP_UpDown[0]->click();
    EXPECT_FALSE(s->fmeTOP_BACK->isHidden());
    EXPECT_EQ(s->xPanel2->y(), gridTop);

    // Centred here, the next screen opens centred too; the toggle shown is the one that undoes it.
    ASSERT_FALSE(gbCondFrameCenter);
    t.optTOP_UpDown1[0]->click();
    EXPECT_TRUE(gbCondFrameCenter);
    EXPECT_TRUE(t.optTOP_UpDown1[0]->isHidden());
    EXPECT_FALSE(t.optTOP_UpDown1[1]->isHidden());
    s->close();
    auto* again = static_cast<KNTQ0117*>(fnScreenLoad("KNTQ0117"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->toggles->optTOP_UpDown1[1]->isHidden());
    again->toggles->optTOP_UpDown1[1]->click();
    EXPECT_FALSE(gbCondFrameCenter);
}

} // namespace
