// The subcontract settlement statement: the knitter's period, its style set and navigation, the
// runs from the screen, the three listings and grids, the recomputation while typing, the row
// confirmations from the screen and the knitter and style lookups.
#include "settlement/settlement_fixture.h"

#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/grid/grid_types.h"
#include "controls/grid_test_util.h"
#include "settlement/statement/KNTI0707.h"
#include "settlement/statement/subcon_queries.h"
#include "data/money.h"
#include "settlement/statement_grid.h"

namespace {

using namespace settlementtest;

class SubconStatement : public SettlementTest {
public:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'Alpha', 'Y', 'Y')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', 'O''Hara Knit', 'N', 'Y')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0102', 'Bravo Knit', 'N', 'Y')",
                 "INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2023/01', 0.1)",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B01', 'BUYER-1')",
                 // each knitter allocated on two rounds
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P1', '0001', 1, 1, 1, '0101', 100)",
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P1', '0001', 1, 1, 2, '0101', 50)",
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P2', '0001', 1, 1, 1, '0102', 80)",
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES ('P2', '0001', 1, 1, 2, '0102', 80)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        for (int i = 1; i <= 8; ++i)
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE) VALUES ('0001', 'P%1', 'ST-%1', 'B01')")
                                 .arg(i)));
        s = open<KNTI0707>("KNTI0707");
        ASSERT_NE(s, nullptr);
    }
    void choose(const QString& month, const QString& knitter = "0101")
    {
        s->DATMONTH->setText(month);
        s->TxtSub_Name->setText(knitter == "0101" ? "O'Hara Knit" : "Bravo Knit");
        s->TxtSub_Com->setText(knitter);
    }
    // A number cell as an exact decimal of 2 places ("" for an empty cell).
    static QString n(fpSpread* g, int col, int row)
    {
        const std::optional<data::Decimal> d = data::Decimal::parse(g->GetText(col, row));
        return d ? d->text(2) : QString();
    }
    QString period() const { return s->FROMDATE->Text() + "-" + s->TODATE->Text() + " " + s->DATE_CNT->Text(); }
    QStringList cells(fpSpread* g, int row)
    {
        QStringList out;
        for (int c = 1; c <= g->MaxCols(); ++c) out << g->GetText(c, row);
        return out;
    }
    std::optional<settlement::SubconRows> call(const char* procedure, const QString& month, const QString& customer = "0001",
                                               const QString& po = "P1")
    {
        db::DbSession db(gobjConnHolder->Connection());
        const QString user = QString::fromLatin1(procedure) == "MAGAM_SUB" ? ", 'TESTER'" : "";
        if (!db.OpenResult(QStringLiteral("EXEC %1 '%2', '0101', '%3', '%4'%5").arg(QLatin1String(procedure), month, customer, po, user))) {
            ADD_FAILURE() << db.ErrorText().toStdString();
            return std::nullopt;
        }
        settlement::SubconRows rows;
        for (; !db.EOF(); db.MoveNext()) {
            QStringList r;
            for (int k = 0; k < db.FieldCount(); ++k) r << db.GData(k);
            rows.push_back(r);
        }
        return rows;
    }
    // A run row of MK_SUBCON_ASK.
    void ask(const char* month, const char* po, const char* askKg, const char* money, const char* noask = "0", const char* paper = "",
             const char* gubn = "Y")
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, "
                                        "UNIT_PRICE, ASK_MONEY, ASK_TAX, NOASK_KG, NOPAYMENT_KG, CONFIRM_YN, MAKE_GUBN) VALUES ('%1', "
                                        "'0101', '%2', '0001', 1, '%6', %3, 25000, %4, 0, %5, 0, 'N', '%7')")
                             .arg(month, po, askKg, money, noask, paper, gubn)));
    }
    void yarn(const char* month, const char* po, const char* carried, const char* in, const char* used, const char* loss,
              const char* stock)
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_SUBCON_YARN (YYYYMM, SUB_COM, PO_NO, COM_CODE, YARN_CODE, JUNWOL_KG, IPGO_KG, "
                                        "USE_KG, LOSS_KG, DONEOFF_KG, JAEGO_KG) VALUES ('%1', '0101', '%2', '0001', 'Y1', %3, %4, %5, "
                                        "%6, 0, %7)")
                             .arg(month, po, carried, in, used, loss, stock)));
    }
    void delivered(const char* date, const char* po, const char* kg, const char* paper = "D1")
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, "
                                        "LOT_NO, TOT_KG) VALUES ('%1', '0001', '%2', 1, 1, '0101', '%4', 'L1', %3)")
                             .arg(date, po, kg, paper)));
    }
    void moved(const char* date, const char* po, const char* knitter = "0101")
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, SUB_COM, TRUCK_FEE) "
                                        "VALUES ('M%1', '%2', '%1', '0001', 1, '%3', 0)")
                             .arg(po, date, knitter)));
    }

    KNTI0707* s = nullptr;
};

TEST_F(SubconStatement, ThePeriodFollowsTheKnittersTerms)
{
    struct Case {
        const char* terms; // the knitter's TSL151 row, or nullptr for none
        const char* month;
        const char* period;
    };
    const Case cases[] = {
        {"'2', 25", "2024/03", "2024/02/25-2024/03/24 29"},
        {"'2', 5", "2024/03", "2024/02/05-2024/03/04 29"},
        {"'2', 1", "2024/03", "2024/02/01-2024/02/29 29"}, // closing day 1: the previous calendar month
        {"'2', NULL", "2024/02", "2024/02/01-2024/02/29 29"},
        {"'1', 25", "2024/02", "2024/02/01-2024/02/29 29"},
        {nullptr, "2024/02", "2024/02/01-2024/02/29 29"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(exec("DELETE FROM TSL151"));
        if (c.terms) { ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0101', %1)").arg(c.terms))); }
        s->Data_Insert();
        EXPECT_EQ(period(), "- ") << "no knitter, no period";
        choose(c.month);
        EXPECT_EQ(period(), c.period) << c.terms;
    }
    // the style's customer changing recomputes from the knitter's terms, never the customer's own
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0001', '2', 10)"));
    s->TxtCust_CODE->setText("0001");
    EXPECT_EQ(period(), "2024/02/01-2024/02/29 29");
    // a month box that is no month keeps the period
    s->DATMONTH->setText("2024/13");
    EXPECT_EQ(period(), "2024/02/01-2024/02/29 29");
}

TEST_F(SubconStatement, TabGoesThroughTheConditionsInTheFormsOrder)
{
    const std::vector<QWidget*> order{s->DATMONTH, s->TxtSub_Name, s->TXTSTYLE_NO, s->btnYarn_subul, s->BTNPROCESS, s->SS};
    std::vector<int> at(order.size(), -1);
    QWidget* w = s->DATMONTH;
    for (int step = 0; step < 400 && w; ++step, w = w->nextInFocusChain())
        for (std::size_t i = 0; i < order.size(); ++i)
            if (at[i] < 0 && (w == order[i] || order[i]->isAncestorOf(w))) at[i] = step;
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_GE(at[i], 0) << order[i]->objectName().toStdString();
        EXPECT_LT(at[i - 1], at[i]) << order[i]->objectName().toStdString();
    }
    for (QWidget* hidden : std::initializer_list<QWidget*>{s->TxtSub_Com, s->TXTPO_NO, s->TxtCust_CODE, s->FROMDATE, s->DATE_CNT})
        EXPECT_FALSE(hidden->isVisibleTo(s)) << hidden->objectName().toStdString();
}

TEST_F(SubconStatement, TheStyleSetAndTheNavigation)
{
    yarn("2024/02", "P1", "0", "5", "0", "0", "5");   // yarn left at the knitter
    ask("2024/02", "P2", "0", "0", "3");               // kilograms left unbilled
    ask("2024/03", "P3", "10", "250000");              // billed in the month
    moved("2024/03/04", "P4");                         // yarn shipped in the period only
    delivered("2024/03/10", "P5", "20");               // fabric received in the period
    ask("2024/03", "P6", "0", "0");                    // a month row billing nothing
    yarn("2024/02", "P6", "0", "0", "0", "0", "0");    // no balance left
    moved("2024/04/02", "P6");                         // after the period
    moved("2024/03/05", "P7", "0102");                 // another knitter's
    yarn("2023/12", "P8", "0", "1", "0", "0", "1");    // January reads December
    const auto set = [&](const char* month) {
        db::DbSession db(gobjConnHolder->Connection());
        const QDate first = QDate::fromString(QString::fromLatin1(month) + "/01", "yyyy/MM/dd");
        QString error;
        return settlement::fnSubconStyleSet(db, month, "0101", first, first.addMonths(1).addDays(-1), &error).value_or(QStringList{"?"});
    };
    EXPECT_EQ(set("2024/03"), QStringList({"P1", "P2", "P3", "P4", "P5"}));
    EXPECT_EQ(set("2024/01"), QStringList({"P8"}));

    choose("2024/03");
    const struct {
        void (KNTI0707::*op)();
        const char* po;
    } steps[] = {{&KNTI0707::Data_Top, "P1"},  {&KNTI0707::Data_Next, "P2"},     {&KNTI0707::Data_Bottom, "P5"},
                 {&KNTI0707::Data_Previous, "P4"}, {&KNTI0707::Data_Query, "P4"}, {&KNTI0707::Data_Next, "P5"}};
    for (const auto& step : steps) {
        (s->*step.op)();
        EXPECT_EQ(s->TXTPO_NO->Text(), step.po);
    }
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-5");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    EXPECT_EQ(s->txtCust_NAME->Text(), "Alpha");
    messages();
    // Next on the last style empties the boxes, says nothing and leaves the grids
    const int shown = s->SS->MaxRows();
    s->Data_Next();
    EXPECT_EQ(s->TXTPO_NO->Text() + s->TXTSTYLE_NO->Text() + s->TxtCust_CODE->Text() + s->txtCust_NAME->Text(), "");
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(s->SS->MaxRows(), shown);
    // a style outside the set is not kept by the query
    s->TXTPO_NO->setText("P6");
    s->Data_Query();
    EXPECT_EQ(s->TXTPO_NO->Text(), "");

    // the refusals of the navigation and of the runs
    s->TxtSub_Com->setText(QString());
    s->Data_Top();
    s->sbRun(true);
    s->DATMONTH->setText(QString());
    s->Data_Top();
    s->sbRun(false);
    EXPECT_EQ(messages(), QStringList({"외주처 누락|외주처를 선택하여 주십시오.", "외주처 누락|외주처를 선택하십시오.",
                                       "정산년월 누락|정산년월을 선택하여 주십시오.", "정산년월 누락|정산년월을 선택하십시오."}));
}

TEST_F(SubconStatement, TheRunsFromTheScreen)
{
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL, UNIT_PRICE) VALUES ('P1', '0101', '0001', 1, 25000)"));
    delivered("2024/03/10", "P1", "120");
    choose("2024/03");
    dialogs.answerMessage(platform::ID_YES);
    s->sbRun(true);
    EXPECT_EQ(messages(), QStringList({"정산실행|정산을 실행하시겠습니까?", "실행완료|실행이 완료되었습니다. "}));
    // the fifth value is the user's name, as the run stamps it
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY, ASK_TAX, INS_SCODE FROM MK_SUBCON_ASK"), "120|3000000|300000|" + gsUserName);
    EXPECT_EQ(s->SS->MaxRows(), 1) << "no style in front: the grids stay";

    // with a style in front the grids follow the run; a failing run keeps nothing
    s->Data_Top();
    EXPECT_EQ(s->SS->MaxRows(), 2);
    ASSERT_TRUE(exec("UPDATE MK_PROD_IPHA SET TOT_KG = 130"));
    ASSERT_TRUE(exec("DROP TABLE MK_YARN_SUB"));
    dialogs.answerMessage(platform::ID_YES);
    s->sbRun(true);
    EXPECT_EQ(messages(), QStringList({"정산실행|정산을 실행하시겠습니까?", "실행 실패|정산이 실행되지 않았습니다. "}));
    EXPECT_EQ(one("SELECT ASK_KG FROM MK_SUBCON_ASK"), "120");
    dialogs.answerMessage(platform::ID_YES);
    s->sbRun(false);
    EXPECT_EQ(messages(), QStringList({"원사수불|원사수불처리를 실행하시겠습니까?", "실행 실패|원사수불처리가 실행되지 않았습니다. "}));
    // No at the question runs nothing
    dialogs.answerMessage(platform::ID_NO);
    s->sbRun(true);
    EXPECT_EQ(messages(), QStringList({"정산실행|정산을 실행하시겠습니까?"}));
}

// The billing listing: allocation, last month's unbilled, the period's deliveries, the kinds claimed
// before; a sample billing row is no row of its own; past the allocation or without a price is red.
TEST_F(SubconStatement, TheBillingListing)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, WS_PART) VALUES ('P1', '0001', 1, 'CVC 30/1 JERSEY', '01')"));
    ask("2024/01", "P1", "60", "1500000");
    ask("2024/01", "P1", "5", "125000", "0", "S2401001", "N"); // sample billing, counted among the claims
    ask("2024/02", "P1", "20", "500000", "30");
    ask("2024/03", "P1", "100", "2500000", "40");
    ask("2024/03", "P1", "2", "50000", "0", "S2403001", "N");
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET NOTE = 'O''Hara', NOPAYMENT_KG = 10, ASK_TAX = 250000 WHERE YYYYMM = '2024/03' AND PAPER_NO = ''"));
    delivered("2024/02/20", "P1", "70", "D0");
    delivered("2024/03/10", "P1", "120");
    delivered("2024/04/01", "P1", "9", "D9"); // after the period
    const auto rows = call("MAGAM_SUB", "2024/03");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u) << "the sample billing row is not listed";
    EXPECT_EQ(rows->front().size(), 19);
    // claimed to date, every kind, 85 + 102 passes the allocation of 150: GUBUN 0
    EXPECT_EQ(rows->front().join("|"), "BUYER-1|ST-1|0001|CVC 30/1 JERSEY|150.00|25000|30.00|120.00|100.00|2500000|250000|40.00|O'Hara|"
                                       "0|70.00|85.00|10.00|P1|1");
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET ASK_KG = 60 WHERE YYYYMM = '2024/03' AND PAPER_NO = ''"));
    EXPECT_EQ(call("MAGAM_SUB", "2024/03")->front()[13], "1") << "85 + 62 is not past 150";
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET ASK_KG = 6 WHERE YYYYMM = '2024/03' AND PAPER_NO = 'S2403001'"));
    EXPECT_EQ(call("MAGAM_SUB", "2024/03")->front()[13], "0");
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET ASK_KG = 0 WHERE YYYYMM = '2024/03' AND PAPER_NO = 'S2403001'"));
    ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET UNIT_PRICE = 0 WHERE YYYYMM = '2024/03'"));
    EXPECT_EQ(call("MAGAM_SUB", "2024/03")->front()[13], "0") << "no price";
    EXPECT_TRUE(call("MAGAM_SUB", "2024/03", "0002")->empty()) << "another customer";

    // on the screen: the red row, the panel of the earlier months
    choose("2024/03");
    s->TXTPO_NO->setText("P1");
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 2);
    s->SS->Col = 4;
    s->SS->Row = 1;
    EXPECT_EQ(s->SS->ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(s->SS->GetText(1, 2), settlement::kStatementTotalLabel);
    s->sbPanelShow(KNTI0707::kShipped, 1);
    EXPECT_TRUE(s->SSPanel1->isVisibleTo(s));
    EXPECT_EQ(n(s->SS, KNTI0707::kShippedBefore, 1) + "/" + n(s->SS, KNTI0707::kClaimedBefore, 1), "70.00/85.00");
    EXPECT_EQ(s->TXTCHULGO->Text(), s->SS->GetText(KNTI0707::kShippedBefore, 1).trimmed());
    EXPECT_EQ(s->TXTASK->Text(), s->SS->GetText(KNTI0707::kClaimedBefore, 1).trimmed());
    s->BTNCLOSE->click();
    EXPECT_FALSE(s->SSPanel1->isVisibleTo(s));
    EXPECT_EQ(s->TXTCHULGO->Text() + s->TXTASK->Text(), "");
    s->sbPanelShow(KNTI0707::kShipped, 2); // the total row
    EXPECT_FALSE(s->SSPanel1->isVisibleTo(s));
}

// The yarn grid's computed columns and the history's month-end stock; an empty customer box still
// lists the style (sent as '').
TEST_F(SubconStatement, TheGridsRowsAndButtonsAreAsTheOldStatementDrewThem)
{
    // the rows as dense as the old statement's, filled rows too
    yarn("2024/02", "P1", "100", "0", "20", "0", "80");
    yarn("2024/03", "P1", "80", "0", "20", "0", "60");
    choose("2024/03");
    s->TXTPO_NO->setText("P1");
    s->Data_Query();
    ASSERT_GE(s->SS2->MaxRows(), 2);
    struct Case {
        fpSpread* grid;
        int row;
        double height;
    };
    for (const Case& c : {Case{s->SS, ss::SpreadHeader, 22.4}, Case{s->SS1, ss::SpreadHeader, 22.4}, Case{s->SS1, 1, 10.5},
                          Case{s->SS1, 2, 10.5}, Case{s->SS2, ss::SpreadHeader, 12.6}, Case{s->SS2, ss::SpreadHeader + 1, 11.9},
                          Case{s->SS2, 1, 10.5}, Case{s->SS2, 2, 10.5}})
        EXPECT_DOUBLE_EQ(c.grid->RowHeight(c.row), c.height) << c.grid->objectName().toStdString() << " row " << c.row;
    // each grid's confirmation buttons in their own face, as the old statement painted them
    for (const auto& [grid, col, face] : {std::tuple{s->SS, int(KNTI0707::kButton), QColor(224, 224, 192)},
                                          std::tuple{s->SS1, int(KNTI0707::kYButton), QColor(215, 215, 174)}}) {
        grid->Col = col;
        grid->Row = 1;
        EXPECT_EQ(grid->TypeButtonColor(), face) << grid->objectName().toStdString();
    }
}

TEST_F(SubconStatement, TheYarnAndHistoryGrids)
{
    fpSpread grid;
    grid.setMaxCols(KNTI0707::kYCols);
    settlement::fnFillStatementGrid(grid, KNTI0707::fnYarnGridShape(),
                                    {{"0001", "P1", "Y1", "COTTON", "100", "50", "0", "80", "5", "5.00", "5", "", "10"}});
    ASSERT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(QStringList({n(&grid, 8, 1), n(&grid, 13, 1), n(&grid, 15, 1)}), QStringList({"150.00", "90.00", "50.00"}));
    EXPECT_EQ(QStringList({grid.GetText(1, 2), grid.GetText(4, 2), grid.GetText(11, 2), grid.GetText(16, 2)}),
              QStringList({"합 계", "합 계", "", ""}));

    yarn("2024/01", "P1", "0", "150", "40", "10", "100");
    yarn("2024/02", "P1", "100", "0", "20", "0", "80");
    yarn("2024/03", "P1", "80", "0", "20", "0", "60");
    // a return from the knitter in February's period is split out of what the ledger netted
    ASSERT_TRUE(exec("INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, SUB_COM, TRUCK_FEE) "
                     "VALUES ('R1', '2024/02/10', 'P1', '0001', 1, '0101', 0)"));
    ASSERT_TRUE(exec("INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN) "
                     "VALUES ('R1', '2024/02/10', 'Y1', 'L1', '01', 'B1', -1, -12.50, 'I')"));
    ask("2024/02", "P1", "20", "500000", "4");
    const auto history = call("KNTQ0713_3", "2024/03", "");
    ASSERT_TRUE(history);
    QStringList months;
    for (const QStringList& r : *history) {
        EXPECT_EQ(r.size(), 19);
        months << r.mid(0, 6).join("|") + "|" + r.mid(10, 4).join("|") + "|" + r[18];
    }
    EXPECT_EQ(months, QStringList({"2024/01|0001|ST-1|150.00|0.00|50.00|0.00|0.00|0|0.00|100.00",
                                   "2024/02|0001|ST-1|12.50|-12.50|20.00|0.00|20.00|500000|4.00|80.00",
                                   "2024/03|0001|ST-1|0.00|0.00|20.00|0.00|0.00|0|0.00|60.00"}))
        << "no worksheet part: the kilograms are the trims'";
    ASSERT_TRUE(exec("DELETE FROM MK_SUBCON_ASK"));
    ASSERT_TRUE(exec("DELETE FROM MK_F2MOVE_SUB"));
    ASSERT_TRUE(exec("DELETE FROM MK_JSTYLE WHERE PO_NO = 'P1'")); // no customer for the style
    choose("2024/03");
    s->TXTPO_NO->setText("P1");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    s->Data_Query();
    ASSERT_EQ(s->SS2->MaxRows(), 4);
    EXPECT_EQ(QStringList({s->SS2->GetText(1, 4), n(s->SS2, 4, 4), n(s->SS2, 6, 4), n(s->SS2, 7, 4)}),
              QStringList({"합 계", "150.00", "90.00", "60.00"}));
    ASSERT_EQ(s->SS1->MaxRows(), 2);
    EXPECT_EQ(n(s->SS1, KNTI0707::kYStock, 1), "60.00");
    EXPECT_EQ(s->SS->MaxRows(), 1) << "no billing rows: one blank row, no total";
}

class SubconStatementEdits : public SubconStatement {
public:
    void SetUp() override
    {
        SubconStatement::SetUp();
        ASSERT_TRUE(exec("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2024/04', 0.08)"));
        ask("2024/02", "P1", "0", "0", "30");
        ask("2024/03", "P1", "120", "3000000", "0");
        ask("2024/03", "P1", "3", "75000", "0", "S2403001", "N");
        ASSERT_TRUE(exec("UPDATE MK_SUBCON_ASK SET NOPAYMENT_KG = 10, ASK_TAX = 300000 WHERE YYYYMM = '2024/03' AND PAPER_NO = ''"));
        ask("2024/04", "P1", "120", "3000000", "0");
        delivered("2024/03/10", "P1", "120");
        yarn("2024/03", "P1", "0", "200", "140", "7", "53");
        choose("2024/03");
        s->TXTPO_NO->setText("P1");
        s->Data_Query();
        ASSERT_EQ(s->SS->MaxRows(), 2);
        messages();
    }
    void type(fpSpread* g, int col, int row, const QString& text)
    {
        g->SetText(col, row, text);
        g->noteUserEdit();
        g->EditChange(col, row);
    }
};

TEST_F(SubconStatementEdits, TypingRecomputesTheRowAtTheMonthsRate)
{
    type(s->SS, KNTI0707::kAskKg, 1, "100.00");
    EXPECT_EQ(QStringList({n(s->SS, 10, 1), n(s->SS, 11, 1), n(s->SS, 13, 1)}), QStringList({"2500000.00", "250000.00", "40.00"}));
    EXPECT_EQ(s->SS->GetText(0, 1), "U");
    // a month billed at 8 %
    choose("2024/04");
    dialogs.answerMessage(platform::ID_NO); // the typed row is dropped at the question
    s->Data_Query();
    EXPECT_EQ(messages().size(), 1);
    type(s->SS, KNTI0707::kAskKg, 1, "100");
    EXPECT_EQ(n(s->SS, 11, 1), "200000.00");
    // the total row recomputes nothing
    type(s->SS, KNTI0707::kAskKg, 2, "5");
    EXPECT_EQ(n(s->SS, 10, 2), "3000000.00");

    type(s->SS1, KNTI0707::kYAdjust, 1, "5");
    EXPECT_EQ(QStringList({s->SS1->GetText(13, 1), s->SS1->GetText(15, 1)}), QStringList({"", ""}))
        << "April has no yarn row: one blank row";
}

TEST_F(SubconStatementEdits, ConfirmationsWriteTheQueriedRunRow)
{
    // the month box changed after the query: the confirmation writes the month listed
    s->DATMONTH->setText("2024/04");
    type(s->SS, KNTI0707::kAskKg, 1, "100");
    s->SS->SetText(KNTI0707::kNote, 1, "O'Hara");
    s->sbBillingConfirm(1);
    EXPECT_EQ(messages(), QStringList({"저장완료|저장하였습니다. "}));
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY, ASK_TAX, NOTE, CONFIRM_YN FROM MK_SUBCON_ASK WHERE YYYYMM = '2024/03' AND PAPER_NO = ''"),
              "100|2500000|250000|O'Hara|Y");
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY, CONFIRM_YN FROM MK_SUBCON_ASK WHERE YYYYMM = '2024/04'"), "120|3000000|N");
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY, CONFIRM_YN FROM MK_SUBCON_ASK WHERE PAPER_NO = 'S2403001'"), "3|75000|N")
        << "the sample billing row of the worksheet keeps its figures";

    // the yarn row: the adjustment and the stock it leaves
    choose("2024/03");
    s->TXTPO_NO->setText("P1");
    s->Data_Query();
    type(s->SS1, KNTI0707::kYAdjust, 1, "5");
    EXPECT_EQ(QStringList({n(s->SS1, 13, 1), n(s->SS1, 15, 1)}), QStringList({"147.00", "48.00"}));
    s->sbYarnConfirm(1);
    EXPECT_EQ(messages(), QStringList({"저장완료|저장을 완료 하였습니다. "}));
    EXPECT_EQ(one("SELECT DONEOFF_KG, JAEGO_KG FROM MK_SUBCON_YARN"), "5|48");

    // no save right: refused, nothing written, the edits stay
    ASSERT_TRUE(exec("UPDATE TCFPMS SET PMS_SAVE = '0' WHERE PRG_CODE = 'KNTI0707'"));
    type(s->SS, KNTI0707::kAskKg, 1, "90");
    s->sbBillingConfirm(1);
    EXPECT_EQ(messages(), QStringList({"사용권한|해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."}));
    EXPECT_EQ(one("SELECT ASK_KG FROM MK_SUBCON_ASK WHERE YYYYMM = '2024/03' AND PAPER_NO = ''"), "100");
    EXPECT_EQ(n(s->SS, KNTI0707::kAskKg, 1), "90.00");

    // a row deleted meanwhile: the failure, nothing written
    ASSERT_TRUE(exec("UPDATE TCFPMS SET PMS_SAVE = '1' WHERE PRG_CODE = 'KNTI0707'"));
    ASSERT_TRUE(exec("DELETE FROM MK_SUBCON_ASK WHERE YYYYMM = '2024/03' AND PAPER_NO = ''"));
    s->sbBillingConfirm(1);
    EXPECT_EQ(messages(), QStringList({"저장실패|해당 데이터에 대하여 정산실행된 데이터가 존재하지 않습니다. 정산실행 후 사용하십시오. "}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SUBCON_ASK WHERE YYYYMM = '2024/03'"), "1");
    // the total row has no confirmation
    s->sbBillingConfirm(2);
    s->sbYarnConfirm(2);
    EXPECT_EQ(messages(), QStringList());
}

// Another month chosen whose yarn listing cannot be read: the error is told and every grid keeps
// the rows of the month it was listed for, so the billing grid never shows April's rows while a
// confirmation writes under March.
TEST_F(SubconStatementEdits, AListingThatCannotBeReadLeavesEveryGridAsItWas)
{
    const auto shown = [this] {
        QStringList all;
        for (fpSpread* g : {s->SS, s->SS1, s->SS2})
            for (int r = 1; r <= g->MaxRows(); ++r) all << cells(g, r).join('|');
        return all;
    };
    const QStringList march = shown();
    choose("2024/04");
    gobjConnHolder->Connection()->execNative("ALTER TABLE MK_YARN_CODE RENAME COLUMN YARN_NAME TO YARN_NAME_GONE");
    {
        // the error box the failure shows, kept apart from the boxes every test must not show
        platform::ScopedScriptedDialogs failed;
        failed.setAnswerOkBoxes(true);
        s->Data_Query();
        ASSERT_EQ(failed.shown().size(), 1);
        EXPECT_EQ(failed.shown().front().title, gsMsgTitle());
    }
    EXPECT_EQ(shown(), march);
    // the billing row confirmed is March's, as shown (the listing readable again for the query after it)
    gobjConnHolder->Connection()->execNative("ALTER TABLE MK_YARN_CODE RENAME COLUMN YARN_NAME_GONE TO YARN_NAME");
    type(s->SS, KNTI0707::kAskKg, 1, "100");
    s->sbBillingConfirm(1);
    EXPECT_EQ(one("SELECT ASK_KG, ASK_TAX, CONFIRM_YN FROM MK_SUBCON_ASK WHERE YYYYMM = '2024/03' AND PAPER_NO = ''"), "100|250000|Y");
    EXPECT_EQ(one("SELECT ASK_KG, CONFIRM_YN FROM MK_SUBCON_ASK WHERE YYYYMM = '2024/04'"), "120|N");
}

// A kilogram typed and dropped with Esc: the cell returns to its figure, and so do the amount, the
// VAT and the stock the typing recomputed, so that a confirmation writes no VAT of a figure the
// row no longer shows.
TEST_F(SubconStatementEdits, EscapeDropsTheTypedFiguresWithTheCell)
{
    struct Case {
        fpSpread* grid;
        int typedCol;
        std::vector<int> figures;
    };
    s->show();
    QApplication::setActiveWindow(s->window());
    for (const Case& c : {Case{s->SS, KNTI0707::kAskKg, {KNTI0707::kAskKg, KNTI0707::kAmount, KNTI0707::kTax, KNTI0707::kMonthEnd}},
                          Case{s->SS1, KNTI0707::kYAdjust, {KNTI0707::kYAdjust, KNTI0707::kYUsed, KNTI0707::kYStock}}}) {
        fpSpread& g = *c.grid;
        QStringList before;
        for (int col : c.figures) before << n(&g, col, 1);
        g.setFocus();
        g.SetActiveCell(c.typedCol, 1);
        gridtest::type(g, "5");
        ASSERT_TRUE(g.EditMode());
        QStringList typed;
        for (int col : c.figures) typed << n(&g, col, 1);
        EXPECT_NE(typed, before) << "typing recomputes the row";
        gridtest::key(g, Qt::Key_Escape);
        QStringList after;
        for (int col : c.figures) after << n(&g, col, 1);
        EXPECT_EQ(after, before) << g.objectName().toStdString();
        EXPECT_EQ(g.GetText(0, 1), "") << "nothing left typed in the row";
    }
    // a figure committed stays with its recomputed row
    s->SS->SetActiveCell(KNTI0707::kAskKg, 1);
    gridtest::type(*s->SS, "100");
    gridtest::key(*s->SS, Qt::Key_Return);
    gridtest::key(*s->SS, Qt::Key_Escape);
    EXPECT_EQ(QStringList({n(s->SS, KNTI0707::kAmount, 1), n(s->SS, KNTI0707::kTax, 1)}), QStringList({"2500000.00", "250000.00"}));
    EXPECT_EQ(s->SS->GetText(0, 1), "U");
}

TEST_F(SubconStatementEdits, AConfirmationAsksAboutTheOtherRowsFirst)
{
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_YARN (YYYYMM, SUB_COM, PO_NO, COM_CODE, YARN_CODE, JUNWOL_KG, IPGO_KG, USE_KG, LOSS_KG, "
                     "DONEOFF_KG, JAEGO_KG) VALUES ('2024/03', '0101', 'P1', '0001', 'Y2', 0, 10, 0, 0, 0, 10)"));
    s->Data_Query();
    ASSERT_EQ(s->SS1->MaxRows(), 3);
    type(s->SS1, KNTI0707::kYAdjust, 1, "1");
    type(s->SS1, KNTI0707::kYAdjust, 2, "2");
    dialogs.answerMessage(platform::ID_NO); // No: the other row's figures are dropped by the re-read
    s->sbYarnConfirm(1);
    const QStringList asked = messages();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], "저장완료|저장을 완료 하였습니다. ");
    EXPECT_TRUE(asked[1].startsWith("입력 내용 확인|")) << asked[1].toStdString();
    EXPECT_EQ(rows("SELECT YARN_CODE, DONEOFF_KG FROM MK_SUBCON_YARN ORDER BY YARN_CODE"), QStringList({"Y1|1", "Y2|0"}));
    EXPECT_EQ(n(s->SS1, KNTI0707::kYAdjust, 2), "0.00");
    // Yes confirms them
    type(s->SS1, KNTI0707::kYAdjust, 2, "2");
    dialogs.answerMessage(platform::ID_YES);
    s->Data_Query();
    EXPECT_EQ(rows("SELECT YARN_CODE, DONEOFF_KG, JAEGO_KG FROM MK_SUBCON_YARN ORDER BY YARN_CODE"), QStringList({"Y1|1|52", "Y2|2|8"}));
}

TEST_F(SubconStatement, TheKnitterAndStyleLookups)
{
    // each knitter once in the finder
    dialogs.answerFinder(std::nullopt);
    s->sbSubFind();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().rows.size(), 2);
    // a typed beginning with an apostrophe narrows the finder
    s->TxtSub_Name->setText("O'H");
    dialogs.answerFinder(0);
    s->sbSubNameEnter();
    EXPECT_EQ(dialogs.shown().last().rows.size(), 1);
    EXPECT_EQ(s->TxtSub_Com->Text(), "0101");
    EXPECT_EQ(s->TxtSub_Name->Text(), "O'Hara Knit");
    s->TxtSub_Name->setText("");
    s->sbSubNameEnter();
    EXPECT_EQ(s->TxtSub_Com->Text(), "");

    // the style finder offers the knitter's styles of the month
    moved("2024/03/04", "P4");
    yarn("2024/02", "P6", "0", "0", "0", "0", "0");
    choose("2024/03");
    dialogs.answerFinder(std::nullopt);
    s->sbStyleFind();
    QStringList offered;
    for (const QStringList& r : dialogs.shown().last().rows) offered << r.join("|");
    EXPECT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered.value(0).contains("ST-4")) << offered.join(";").toStdString();
    // a style typed: looked up within the set
    s->TXTSTYLE_NO->setText("ST-4");
    s->sbStyleEnter();
    EXPECT_EQ(s->TXTPO_NO->Text() + "|" + s->TxtCust_CODE->Text() + "|" + s->TXTSTYLE_NO->Text(), "P4|0001|ST-4");
    // one outside it opens the finder; closed without a choice the boxes end empty
    dialogs.answerFinder(std::nullopt);
    s->TXTSTYLE_NO->setText("ST-6");
    s->sbStyleEnter();
    EXPECT_EQ(s->TXTPO_NO->Text() + s->TXTSTYLE_NO->Text(), "");
    s->TXTSTYLE_NO->setText("");
    s->sbStyleEnter();
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
}

// The style lookups count what the month before left unbilled by its summed kilograms, the
// navigation and the query's check by the month-end ones: a style whose summed balance alone is
// left is offered, found when typed, and then not kept by the query.
TEST_F(SubconStatement, TheStyleLookupsCountTheSummedUnbilledKilograms)
{
    ASSERT_TRUE(exec("INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, ASK_MONEY, "
                     "ASK_TAX, NOASK_KG, NOASKSUM_KG, NOPAYMENT_KG, CONFIRM_YN, MAKE_GUBN) VALUES ('2024/02', '0101', 'P3', '0001', 1, "
                     "'', 0, 25000, 0, 0, 0, 7.5, 0, 'N', 'Y')"));
    ask("2024/02", "P2", "0", "0", "3"); // month-end kilograms only: offered by neither count
    {
        db::DbSession db(gobjConnHolder->Connection());
        QString error;
        const QDate from(2024, 3, 1), to(2024, 3, 31);
        EXPECT_EQ(settlement::fnSubconStyleSet(db, "2024/03", "0101", from, to, &error), QStringList({"P2"}));
        EXPECT_EQ(settlement::fnSubconStyleSet(db, "2024/03", "0101", from, to, &error, settlement::UnbilledColumn::Summed),
                  QStringList({"P3"}));
    }
    choose("2024/03");
    dialogs.answerFinder(std::nullopt);
    s->sbStyleFind();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    const platform::ShownDialog finder = dialogs.shown().last();
    ASSERT_EQ(finder.rows.size(), 1);
    EXPECT_EQ(finder.rows[0].value(0), "ST-3");
    QStringList headers;
    for (const platform::FinderColumn& c : finder.columns) {
        headers << c.caption;
        EXPECT_EQ(c.alignment, Qt::AlignCenter) << c.caption.toStdString();
    }
    EXPECT_EQ(headers, QStringList({"STYLE NO", "거래처코드", "거래처명"}));
    const qsizetype shown = dialogs.shown().size();
    s->TXTSTYLE_NO->setText("ST-3");
    s->sbStyleEnter();
    EXPECT_EQ(dialogs.shown().size(), shown);
    EXPECT_EQ(s->TXTPO_NO->Text() + "|" + s->TxtCust_CODE->Text() + "|" + s->TXTSTYLE_NO->Text(), "P3|0001|ST-3");
    s->Data_Query();
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
}

} // namespace
