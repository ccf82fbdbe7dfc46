// KNTQ0103 over the fixture's orders and shipments through its own procedure: the customer rows,
// the day-total and month-total rows with their spans, centring and colours, the two boxes, the
// empty result, the call with its five values and the reset (a statement that cannot be opened:
// common/failed_open_test.cpp).
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "machine_roll_fixture.h"
#include "queries/fabric/KNTQ0103.h"
#include "queries/fabric/customer_requirement.h"

namespace kntq0103_test {

// Data_Query runs the screen's real path, but the procedure behind it is replaced for each test:
// the replacement counts the calls and keeps the five arguments, then builds its rows with
// fnCustomerRequirementRows, so the totals checked here come from the fixture's stored orders and
// shipments.
class KNTQ0103Screen : public queriestest::QueryScreen<fabrictest::MachineRollData, KNTQ0103> {
protected:
    KNTQ0103Screen() : QueryScreen("KNTQ0103") {}
    void SetUp() override
    {
        QueryScreen::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so this one has to stop
        // by itself before it replaces the procedure.
        if (HasFatalFailure()) return;
        // The lambda holds this while the registry is a singleton, so the entry must be replaced
        // before the fixture object goes away; TearDown does that.
        db::Registry::instance().addProcedure("KNTQ0103", [this](db::ProcedureContext& ctx) {
            ++calls;
            // Only the arguments of the latest call are kept, while calls runs on through the
            // whole test.
            sent.clear();
            for (std::size_t i = 0; i < 5; ++i) sent << QString::fromStdString(ctx.arg(i));
            ctx.addResult(queries::fnCustomerRequirementRows(ctx.connection(), sent));
        });
    }
    void TearDown() override
    {
        // Puts the production procedures back before the base tears down, so that no later test
        // can reach the lambda and its dead fixture pointer.
        queries::registerCustomerRequirementProcedures(db::Registry::instance());
        QueryScreen::TearDown();
    }
    // Each row loses its one leading bar, which leaves 17 cell texts parted by 16 bars; a blank
    // row therefore reads as 16 bars and nothing else.
    QStringList lines() const { return gridRows(*s->SS, KNTQ0103::kCols).replaceInStrings(QRegularExpression("^\\|"), ""); }
    // The span at a cell as "columns x rows" ("" for none).
    QString span(int col, int row) const
    {
        int c = 0, r = 0, nc = 0, nr = 0;
        // A return of 0 means the cell is in no span. Otherwise the text starts with the anchor
        // cell, not the cell asked for: "4,5:2x1" is a span from column 4, row 5, two columns wide
        // and one row high.
        if (s->SS->GetCellSpan(col, row, &c, &r, &nc, &nr) == 0) return {};
        return QString("%1,%2:%3x%4").arg(c).arg(r).arg(nc).arg(nr);
    }
    QColor back(int col, int row) const
    {
        // The grid reads cell properties at its current cell, so Col and Row come first; the
        // current cell stays moved afterwards.
        s->SS->Col = col;
        s->SS->Row = row;
        return s->SS->BackColor();
    }
    int align(int col, int row) const
    {
        s->SS->Col = col;
        s->SS->Row = row;
        return s->SS->TypeHAlign();
    }
    int calls = 0;
    QStringList sent;
};

// customer | 7 x (day, balance) | day | month
const QString oneil = "O'NEIL|.0|53.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|17.0";
// The day column is the sum of the seven day figures, here 50 + 50 = 100.
const QString aaa = "AAA|50.0|142.0|.0|.0|.0|.0|50.0|30.0|.0|.0|.0|.0|.0|.0|100.0|200.0";

TEST_F(KNTQ0103Screen, CustomersThenTheDayAndMonthTotals)
{
    // The month row can be checked against the day row: 160 + 50 + 7 = 217, the last cell of the
    // day row, which itself is 17 + 200 from the two customers.
    const struct {
        const char* what;
        const char* customer;
        QStringList lines;
        QString chul, jan;
    } cases[] = {
        {"two customers: the day row sums them; the month row each group's month across its two columns",
         "",
         {oneil, aaa, "일 계|50.0|195.0|.0|.0|.0|.0|50.0|30.0|.0|.0|.0|.0|.0|.0|100.0|217.0",
          "월 계|160.0|160.0|.0|.0|.0|.0|50.0|50.0|.0|.0|7.0|7.0|.0|.0||"},
         "100.0", "225.0"},
        {"one customer: the day row repeats it", "0005",
         {oneil, "일 계|.0|53.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|17.0", "월 계|10.0|10.0|.0|.0|.0|.0|.0|.0|.0|.0|7.0|7.0|.0|.0||"},
         "0.0", "53.0"},
        {"nothing: a blank row and two zero total rows", "0009",
         {"||||||||||||||||", "일 계|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0", "월 계|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0|.0||"},
         "0.0", "0.0"},
    };
    s->NOWDate->setText("2031/03/10");
    for (const auto& k : cases) {
        s->TxtCust_CODE->setText(k.customer);
        s->Data_Query();
        EXPECT_EQ(lines(), k.lines) << k.what;
        // The boxes add the day row across the seven groups: 50 + 50 = 100 and 195 + 30 = 225.
        // Adding column 16 as well would give 200 in the first box.
        EXPECT_EQ(s->TXTCHUL->Text() + " " + s->TXTJAN->Text(), k.chul + " " + k.jan) << k.what << ": seven groups, column 16 not added";
        EXPECT_EQ(boxes(), QStringList()) << k.what;
        // The two total rows are the last two in each case. With two customers they are rows 3 and
        // 4; with no data the blank row comes first and they are rows 2 and 3.
        const int day = s->SS->MaxRows() - 1, month = day + 1;
        for (int g = 1; g <= 7; ++g) EXPECT_EQ(span(2 * g, month), QString("%1,%2:2x1").arg(2 * g).arg(month)) << k.what << g;
        EXPECT_EQ(span(16, day), QString("16,%1:1x2").arg(day)) << k.what;
        // Asked at the month row, the span still names the day row as its anchor, which proves
        // that the two cells are one.
        EXPECT_EQ(span(17, month), QString("17,%1:1x2").arg(day)) << k.what;
        EXPECT_EQ(span(2, day), "") << k.what;
        EXPECT_EQ(align(4, month), ss::HAlignCenter) << k.what;
        EXPECT_NE(align(4, day), ss::HAlignCenter) << k.what;
        EXPECT_EQ(back(15, day), QColor(240, 240, 240)) << k.what;
        EXPECT_EQ(back(1, month), QColor(239, 224, 224)) << k.what;
        // Row 1 is a customer row or the blank row, so the month colour has to cover the whole
        // column and not just the totals.
        EXPECT_EQ(back(17, 1), QColor(239, 224, 224)) << k.what << ": the month column";
    }
    // Customer 0009 is the last of the three cases; the texts left empty are still sent, so that
    // the argument positions hold.
    EXPECT_EQ(sent, QStringList({"2031/03/10", "0009", "", "", ""}));
    // Top, Previous, Next and Bottom by name: the same query
    for (auto op : {&KNTQ0103::Data_Top, &KNTQ0103::Data_Previous, &KNTQ0103::Data_Next, &KNTQ0103::Data_Bottom}) (s->*op)();
    // Three queries from the cases and four from the navigation methods.
    EXPECT_EQ(calls, 7);
}

TEST_F(KNTQ0103Screen, TheCallTheResetAndTheTeamPair)
{
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    EXPECT_FALSE(s->TXTCHUL->isEnabled());
    s->NOWDate->setText(" 2031/03/10 ");
    s->TxtCust_CODE->setText("O'1");
    s->TXTBUY_CODE->setText("B2");
    s->TXTDIV_CODE->setText("02");
    ASSERT_GT(s->CBOsTEAM_NAME->count(), 0);
    s->CBOsTEAM_NAME->setListIndex(0); // the blank item: no team
    // The date loses its outer blanks, the quote in the customer is doubled, and the blank team
    // item goes as an empty text in third place.
    EXPECT_EQ(s->fnProcedureText(), "EXEC KNTQ0103 '2031/03/10', 'O''1', '', 'B2', '02'");
    s->TxtCust_CODE->setText("");
    s->Data_Query();
    // The procedure receives the values without the quoting of the statement text.
    EXPECT_EQ(sent, QStringList({"2031/03/10", "", "", "B2", "02"}));
    EXPECT_EQ(lines().first(), oneil);
    press(BTN_INSERT);
    // The reset leaves one blank row and no total rows, unlike a query without data, which leaves
    // three rows.
    EXPECT_EQ(lines(), QStringList{"||||||||||||||||"});
    EXPECT_EQ(s->TXTCHUL->Value() + s->TXTJAN->Value(), 0.0);
    // The date returns to the day the screen opened with, not to an empty box.
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    for (cText* b : {s->TxtCust_CODE, s->txtCust_NAME, s->TXTBUY_CODE, s->TXTBUY_NAME, s->TXTDIV_CODE, s->TXTDIV_NAME})
        EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
    EXPECT_EQ(s->CBOsTEAM_CODE->ListIndex(), -1);
    // every finder of the three pairs gives its code column 10 characters
    for (cText* name : {s->txtCust_NAME, s->TXTBUY_NAME, s->TXTDIV_NAME}) {
        // The answer has to be queued before the key, because the finder opens inside the key
        // handling; nullopt cancels it.
        dialogs.answerFinder(std::nullopt);
        key(name, vbKeyF9);
        ASSERT_FALSE(finders().isEmpty()) << name->objectName().toStdString();
        EXPECT_EQ(finders().last().columns.value(0).width, 10) << name->objectName().toStdString();
    }
}

} // namespace kntq0103_test
