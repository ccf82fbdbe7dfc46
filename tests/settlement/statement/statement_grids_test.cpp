// The statement's style navigation over the month's style set and its three grids: the listings'
// fields by position, the computed columns, exact totals, the flagged rows and an empty listing.
#include "settlement/statement/statement_fixture.h"
#include "pointer_at_boxes.h"

#include "settlement/statement/statement_queries.h"

#include <optional>
#include <stdexcept>

#include "db/registry.h"

namespace {

using namespace settlementtest;

using StatementGrids = StatementTest;

// Style 2402000001 belongs to February through the -2.50 left in January, since a negative stock
// counts too, while 2402000009 with a stock of 0 does not. The change at 23:59 on the 29th brings
// in 2402000002, so the month's last day counts to its end.
TEST_F(StatementGrids, NavigationStepsThroughTheMonthsStyleSet)
{
    // one style per kind of link to February 2024
    for (const char* sql : {
             "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2024/01', '0001', '2402000001', 'Y1', -2.50)",
             "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2024/01', '0001', '2402000009', 'Y1', 0)",
             "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, INS_DATE) "
             "VALUES ('2402000002', '0001', 1, 1, 1, '2024-02-29 23:59:00')",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    billing("2024/02", "2402000003", 1, 1, "10", "100"); // its month's billing alone
    choose("2024/02");
    struct Step {
        const char* mode;
        const char* from;
        const char* to; // "" for none
    };
    // The outcomes describe an ordered set of two styles, 2402000001 and 2402000002. Stepping on
    // from the second finds nothing, and an empty start sorts before both: N gives the first style
    // and P gives none. 2402000003 is not reached by F, N, P or L, yet V keeps it when its number
    // is typed; V on 2402000009 empties the box.
    const Step steps[] = {
        {"F", "", "2402000001"}, {"N", "2402000001", "2402000002"}, {"N", "2402000002", ""}, {"L", "", "2402000002"},
        {"P", "2402000002", "2402000001"}, {"P", "", ""}, {"N", "", "2402000001"}, {"V", "2402000003", "2402000003"},
        {"V", "2402000009", ""},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.mode) + " from " + st.from);
        // The start number is set before messages() is called, so a box raised by the typing is
        // dropped and the expectations below see the query's own boxes.
        s->TXTPO_NO->setText(st.from);
        messages();
        s->fnDataQuery(st.mode);
        EXPECT_EQ(s->TXTPO_NO->Text(), st.to);
        // An empty expected number means that no style was found: the style number is then cleared
        // and exactly one box is shown.
        if (*st.to) {
            EXPECT_TRUE(messages().isEmpty());
            // a style held by its month's billing alone is kept, though the lookups do not offer it
            EXPECT_EQ(s->TXTSTYLE_NO->Text().isEmpty(), QString(st.to) == "2402000003");
        } else {
            EXPECT_EQ(messages(), QStringList({"정산정보 확인|정산할 스타일 정보가 없습니다.     "}));
            EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
        }
    }
    // the conditions first, the month before the customer
    s->DATMONTH->setText(QString());
    s->TxtCust_CODE->setText(QString());
    s->fnDataQuery("F");
    EXPECT_EQ(messages(), QStringList({"정산년월 누락|정산년월을 선택하여 주십시오."}));
    s->DATMONTH->setText("2024/02");
    s->fnDataQuery("F");
    EXPECT_EQ(messages(), QStringList({"거래처 누락|거래처를 선택하여 주십시오."}));
}

// The query's panel "조회중입니다." and the hourglass: on while the grids' procedures run, gone
// after them, and gone before any box: no style to show, or a listing that fails.
TEST_F(StatementGrids, TheQueryShowsItsPanelAndHourglassOnlyWhileItRuns)
{
    billing("2024/02", "2402000003", 1, 1, "10", "100");
    const struct {
        const char* what;
        const char* po;
        bool fails;
        QStringList boxTitles;
    } cases[] = {
        {"a style listed", "2402000003", false, {}},
        {"no style of the month", "2402000009", false, {"정산정보 확인"}},
        {"the yarn listing fails", "2402000003", true, {gsMsgTitle()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(s, nullptr);
        choose("2024/02");
        s->TXTPO_NO->setText(c.po);
        // Empty optionals tell a procedure that never ran from one that ran and saw the panel
        // hidden.
        std::optional<bool> shown, hourglass;
        // A probe takes the place of the yarn listing, because the busy state can only be observed
        // from inside the running query. It returns no rows and holds references to this
        // iteration's locals, so it must not stay registered after the iteration ends.
        db::Registry::instance().addProcedure("KNTQ0703_2", [&](db::ProcedureContext&) {
            shown = s->xPanel3->isVisibleTo(s);
            hourglass = pointertest::hourglassShown();
            // Thrown after both readings are taken, so the failing case also proves that the panel
            // and hourglass were on before the error.
            if (c.fails) throw std::runtime_error("the server is gone");
        });
        QStringList titles;
        {
            BusyNotingDialogs noting(s->xPanel3);
            s->fnDataQuery("V");
            // Cutting a box down to its title also cuts off the busy mark at its end, so the mark
            // is put back. A box raised while the panel was still up would read "정산정보 확인 (busy)"
            // and miss the expected title.
            for (const QString& b : noting.boxes) titles << b.section('|', 0, 0) + (b.endsWith(" (busy)") ? " (busy)" : "");
        }
        // Registers the real listings again in place of the probe, before the next case and before
        // any later test queries the yarn grid.
        settlement::sbRegisterStatementQueries(db::Registry::instance());
        EXPECT_EQ(titles, c.boxTitles) << "each box without the panel and the hourglass";
        // Qt keeps override cursors on a stack, so a null here means that each one set during the
        // query was also restored, on the failing path as well.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(s->xPanel3->isVisibleTo(s));
        // For 2402000009 the query ends at the box about the missing style, so nothing is asserted
        // about the probe's readings.
        if (QString(c.po) == "2402000003") {
            EXPECT_EQ(shown, std::optional<bool>(true));
            EXPECT_EQ(hourglass, std::optional<bool>(true));
        }
    }
}

// Which cells of the three grids' listed rows the user can type into or click: in the billing
// grid the unit price, the shipped quantity, the VAT, the note and the row's button; in the yarn
// grid the yarn kind, the note and the button; nothing of the history grid.
TEST_F(StatementGrids, TheGridsOpenTheirEditableColumnsOnly)
{
    billing("2024/02", "2402000003", 1, 1, "10", "100");
    choose("2024/02");
    s->TXTPO_NO->setText("2402000003");
    s->fnDataQuery("V");
    // With at least two rows, row 1 is a listed row; an empty listing leaves a single blank row,
    // whose cells would prove nothing here.
    ASSERT_GE(s->SS->MaxRows(), 2);
    const struct {
        fpSpread* grid;
        std::vector<int> open;
    } cases[] = {{s->SS, {8, 10, 13, 16, KNTI0701::kSsButton}}, {s->SS1, {3, 16, KNTI0701::kYButton}}, {s->SS2, {}}};
    for (const auto& c : cases) EXPECT_EQ(fnOpenColumns(*c.grid, 1), c.open) << c.grid->objectName().toStdString();
    // each grid's save buttons in their own face, as the old statement painted them
    for (const auto& [grid, col, face] : {std::tuple{s->SS, int(KNTI0701::kSsButton), QColor(224, 224, 192)},
                                          std::tuple{s->SS1, int(KNTI0701::kYButton), QColor(215, 215, 174)}}) {
        // Col and Row pick the cell whose button colour the next call reads.
        grid->Col = col;
        grid->Row = 1;
        EXPECT_EQ(grid->TypeButtonColor(), face) << grid->objectName().toStdString();
    }
}

// Setting the style number is enough to run the lookup, and an empty style name means that the
// number was not offered. With 60 billed of 100 ordered, 40 is left and ST-1 appears; with 100 of
// 100 nothing is left. Neither style has any February row, so what is left of the order is what
// decides.
TEST_F(StatementGrids, TheStyleLookupsOfferWhatHasSomethingToSettle)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('2402000001', '0001', 1, 1, 100)"));
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('2402000002', '0001', 1, 1, 100)"));
    billing("2024/01", "2402000001", 1, 1, "60", "100"); // billed below its order the month before
    billing("2024/01", "2402000002", 1, 1, "100", "100"); // billed up to its order
    choose("2024/02");
    s->TXTPO_NO->setText("2402000001");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-1");
    s->TXTPO_NO->setText("2402000002");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "") << "fully billed: nothing to settle";
}

// Three steps of one worksheet give three listed rows and a total row. The first step carries the
// January and unbilled figures, the second has GUBUN 0 for the flag, and the third is an ordinary
// row that must stay unflagged after it.
TEST_F(StatementGrids, TheBillingGridTotalsExactlyAndFlagsRows)
{
    for (const char* sql : {
             "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '20', '01', 'BODY')",
             "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, WS_PART) VALUES ('2402000001', '0001', 1, 'CVC 30/1 JERSEY', '01')",
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('2402000001', '0001', 1, 1, 1000)",
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('2402000001', '0001', 1, 2, 1000)",
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('2402000001', '0001', 1, 3, 1000)",
             // unbilled: 5.00 carried from January, 7.50 at February's last cut-off (an earlier one of 9 does not count)
             "INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG) VALUES ('2024/01/31', '2024/01', '0001', '2402000001', 1, 1, 5)",
             "INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG) VALUES ('2024/02/15', '2024/02', '0001', '2402000001', 1, 1, 9)",
             "INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG) VALUES ('2024/02/29', '2024/02', '0001', '2402000001', 1, 1, 7.5)",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    billing("2024/01", "2402000001", 1, 1, "650.00", "55250000");
    // 16777217 is 2 to the 24th plus 1, the first whole number that single precision cannot hold.
    // With the two rows of 1 the exact total is 16777219, so a sum kept in a float would miss it.
    billing("2024/02", "2402000001", 1, 1, "350.00", "16777217", "1677722");
    billing("2024/02", "2402000001", 1, 2, "0.01", "1", "0", 0);
    billing("2024/02", "2402000001", 1, 3, "0.01", "1");
    choose("2024/02");
    s->TXTPO_NO->setText("2402000001");
    ASSERT_TRUE(s->fnDataSSQuery());
    ASSERT_EQ(s->SS->MaxRows(), 4);
    // The total row comes right after the three listed steps.
    const int total = 4;
    EXPECT_EQ(column(s->SS, KNTI0701::kSsStep), QStringList({"1", "2", "3", ""}));
    EXPECT_EQ(s->SS->GetText(4, 1), "BODY");
    EXPECT_EQ(s->SS->GetText(5, 1), "CVC 30/1 JERSEY");
    // A cell that is blank or no number reads as -1.00, so it cannot pass for a genuine zero.
    const auto number = [&](int col, int row) { return data::Decimal::parse(s->SS->GetText(col, row)).value_or(data::Decimal::fromUnits(-1, 0)).text(2); };
    EXPECT_EQ(number(KNTI0701::kSsAmount, total), "16777219.00");
    EXPECT_EQ(number(KNTI0701::kSsOrder, total), "3000.00");
    EXPECT_EQ(number(KNTI0701::kSsCarried, 1), "5.00");
    EXPECT_EQ(number(KNTI0701::kSsMonthEnd, 1), "7.50");
    // 7.50 at the month's end less 5.00 carried from January gives 2.50. If the 9 of 15 February
    // were counted as well, the month-end figure and this one would both be off.
    EXPECT_EQ(number(KNTI0701::kSsUnbilled, 1), "2.50") << "month-end less carried";
    EXPECT_EQ(number(KNTI0701::kSsBilledBefore, 1), "650.00");
    EXPECT_EQ(s->SS->GetText(KNTI0701::kSsBilledBefore, total), "") << "not written on the total row";
    EXPECT_EQ(s->SS->GetText(KNTI0701::kSsPrice, total), "");
    EXPECT_EQ(s->SS->GetText(KNTI0701::kSsCom, total), "합 계");
    EXPECT_FALSE(red(s->SS, 1));
    EXPECT_TRUE(red(s->SS, 2)) << "GUBUN 0";
    EXPECT_FALSE(red(s->SS, 3));
    s->SS->Col = KNTI0701::kSsButton;
    s->SS->Row = total;
    EXPECT_EQ(s->SS->CellType(), ss::CellTypeStaticText);
    // Col still points at the button column, so only the row has to change.
    s->SS->Row = 1;
    EXPECT_EQ(s->SS->CellType(), ss::CellTypeButton);

    // a second call shows the same
    const QStringList amounts = column(s->SS, KNTI0701::kSsAmount);
    // The second call must replace the rows; appending to them or adding to the old total would
    // change the amounts column.
    ASSERT_TRUE(s->fnDataSSQuery());
    EXPECT_EQ(column(s->SS, KNTI0701::kSsAmount), amounts);
}

// Y1 has a value for nearly all quantities and Y2 only a few, with a month-end below zero. Between
// them they exercise the sums, the loss rate, the red flag and the totals. The row of March must
// stay out of February's history.
TEST_F(StatementGrids, TheYarnGridComputesItsColumnsAndHistoryKeepsTheLastStock)
{
    for (const char* sql : {
             "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y1', 'COTTON 30/1')",
             "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y2', 'ACRYL 20/1')",
             "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, JUNWOL_KG, IPGO_KG, BANSONG_KG, MIDAL_KG, CHULGO_KG, "
             "LOSS_KG, SAMPLE_KG, DONEOFF_KG, WOLMAL_KG) VALUES ('2024/02', '0001', '2402000001', 'Y1', 100, 50, 0, 2, 80, 5, 5, 10, 60)",
             "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, JUNWOL_KG, IPGO_KG, CHULGO_KG, LOSS_KG, WOLMAL_KG) "
             "VALUES ('2024/02', '0001', '2402000001', 'Y2', 0, 0, 3, 0.1, -3.1)",
             "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2023/12', '0001', '2402000001', 'Y1', 100)",
             "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2024/01', '0001', '2402000001', 'Y1', 80)",
             "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2024/03', '0001', '2402000001', 'Y1', 7)",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    choose("2024/02");
    s->TXTPO_NO->setText("2402000001");
    ASSERT_TRUE(s->fnDataSSQuery());
    EXPECT_EQ(s->SS->MaxRows(), 1) << "no billing: one blank row";
    EXPECT_EQ(s->SS->GetText(KNTI0701::kSsCom, 1), "");
    ASSERT_EQ(s->SS1->MaxRows(), 3);
    // Y2 comes first because ACRYL sorts before COTTON; an order by yarn code would put Y1 there.
    EXPECT_EQ(s->SS1->GetText(3, 1), "ACRYL 20/1") << "yarn name order";
    const auto number = [&](fpSpread* g, int col, int row) {
        return data::Decimal::parse(g->GetText(col, row)).value_or(data::Decimal::fromUnits(-1, 0)).text(2);
    };
    // Row 2 is Y1. In: 100 + 50 + 2 = 152. Used: 80 + 5 + 5 = 90. Stock: 152 - 90 - 10 = 52.
    EXPECT_EQ(number(s->SS1, KNTI0701::kYIn, 2), "152.00");
    EXPECT_EQ(number(s->SS1, KNTI0701::kYUsed, 2), "90.00");
    EXPECT_EQ(number(s->SS1, KNTI0701::kYStock, 2), "52.00");
    // The loss is divided by CHULGO_KG alone, not by the whole used quantity: 0.1 of 3 is 3.33 and
    // 5 of 80 is 6.25.
    EXPECT_EQ(number(s->SS1, 11, 1), "3.33") << "loss per hundred used";
    EXPECT_EQ(number(s->SS1, 11, 2), "6.25");
    EXPECT_TRUE(red(s->SS1, 1)) << "month-end below zero";
    EXPECT_FALSE(red(s->SS1, 2));
    // 90.00 of Y1 and 3.10 of Y2, where 3.10 is 3 shipped plus 0.1 lost.
    EXPECT_EQ(number(s->SS1, KNTI0701::kYUsed, 3), "93.10");
    EXPECT_EQ(s->SS1->GetText(11, 3), "") << "no loss rate total";
    EXPECT_EQ(s->SS1->GetText(3, 3), "합 계");

    ASSERT_EQ(s->SS2->MaxRows(), 4) << "December to February and the total row";
    EXPECT_EQ(column(s->SS2, 1), QStringList({"2023/12", "2024/01", "2024/02", "합 계"}));
    // February's stock over both yarns is 60 - 3.1 = 56.90; adding up the three months would give
    // 236.90.
    EXPECT_EQ(number(s->SS2, 7, 4), "56.90") << "the last month's stock, not a sum";

    // the listings hand exactly the fields the grids read
    db::DbSession db(gobjConnHolder->Connection());
    // The grids take fields by position, so a field added to or dropped from a listing would shift
    // the columns after it. The counts catch that even where the shown values happen to agree.
    for (const auto& [procedure, fields] : std::vector<std::pair<QString, int>>{{"KNTQ0703_2", 15}, {"KNTQ0703_3", 19}}) {
        ASSERT_TRUE(db.OpenResult(" EXEC " + procedure + " '2024/02/01', '2024/02/29', '0001', '2402000001'")) << db.ErrorText().toStdString();
        EXPECT_EQ(db.FieldCount(), fields) << procedure.toStdString();
        db.MClose();
    }
    billing("2024/02", "2402000001", 1, 1, "1", "1");
    ASSERT_TRUE(db.OpenResult(" EXEC KNTQ0703_1 '2024/02/01', '2024/02/29', '0001', '2402000001'"));
    EXPECT_EQ(db.FieldCount(), 20);
    // One billing row gives one record: the total row belongs to the grid and not to the listing.
    EXPECT_EQ(db.RecordCount(), 1);
}

} // namespace

// Two names begin with O'Hara, while Omega shares only the first letter and must be left out. The
// doubled quotes in the inserts are SQL's way of writing one.
TEST_F(StatementGrids, ATypedCustomerNameWithAnApostropheNarrowsTheFinder)
{
    for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0011', 'O''Hara A', 'Y', 'Y')",
                            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0012', 'O''Hara B', 'Y', 'Y')",
                            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0013', 'Omega', 'Y', 'Y')"})
        ASSERT_TRUE(exec(sql)) << sql;
    s->TxtCust_CODE->setText(QString());
    s->txtCust_NAME->setText("O'Hara");
    // The answer is set before the focus leaves the name, because the finder opens and closes
    // within that call. Index 1 is the second row, hence code 0012 below.
    dialogs.answerFinder(1);
    s->txtCust_NAME->LostFocus();
    // last() needs a non-empty list, so the test stops here if no finder was opened.
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().rows.size(), 2) << "both names that begin so, the quote taken as typed";
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0012");
}
