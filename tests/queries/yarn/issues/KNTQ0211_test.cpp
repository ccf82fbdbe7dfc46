// KNTQ0211 as a user drives it: the lists behind the combos (departments and their machines, fabric
// groups, grades and their yarn groups, warehouses, sales teams), the period refused or questioned,
// the grid with its "계" / "업체계" / "일계" rows as the boxes are ticked, the totals and labels, an
// empty result, the customer emptied, and the lot, paper and
// style lookups.
#include <QApplication>
#include <QMdiSubWindow>
#include <QElapsedTimer>
#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "queries/yarn/issues/KNTQ0211.h"
#include "queries/yarn/issues/issue_list_fixture.h"

namespace {

class KNTQ0211Screen : public queriestest::QueryScreen<queriestest::IssueLines, KNTQ0211> {
protected:
    KNTQ0211Screen() : QueryScreen("KNTQ0211") {}
    static QStringList items(ComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // The grid's rows as "level label or data:col1|col2|col3|boxes|kg".
    QStringList grid() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) {
            QStringList f;
            for (int c : {1, 2, 3, 10, 11}) f << s->SS->GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    void levels(bool style, bool customer, bool day)
    {
        s->chkSUM[0]->setValue(style ? 1 : 0);
        s->chkSUM[1]->setValue(customer ? 1 : 0);
        s->chkSUM[2]->setValue(day ? 1 : 0);
    }
};

TEST_F(KNTQ0211Screen, ListsAtLoadAndTheirFollowers)
{
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(items(s->CBOTEAM_NAME), QStringList({"편직1과", "편직2과"})); // in-house, by code
    EXPECT_EQ(items(s->CBOTG_NAME), QStringList({"더블", "싱글"}));       // by their order
    EXPECT_EQ(items(s->CBOLINE_NAME), QStringList({"전체", "R/W", "선염", "MELANGE", "SP"}));
    EXPECT_EQ(items(s->CBOCG_NAME), QStringList({"전체", "원사창고", "외부창고", "잔사창고", "폐창고"}));
    EXPECT_EQ(items(s->CBOsTEAM_NAME), QStringList({"영업1팀", "영업2팀", "전체"})); // "전체" where it sorts
    for (ComboBox* c : {s->CBOTEAM_NAME, s->CBOTG_NAME, s->CBOLINE_NAME, s->CBOCG_NAME, s->CBOsTEAM_NAME})
        EXPECT_EQ(c->ListIndex(), -1) << c->objectName().toStdString();
    EXPECT_EQ(s->CBOMACH_NAME->count(), 0);

    // A department lists the machines whose department code contains its own, none chosen.
    const struct {
        int department;
        QStringList machines;
    } departments[] = {{0, {"1호", "2호"}}, {1, {"2호"}}};
    for (const auto& d : departments) {
        s->CBOMACH_NAME->setListIndex(0);
        s->CBOTEAM_NAME->setListIndex(d.department);
        EXPECT_EQ(items(s->CBOMACH_NAME), d.machines) << d.department;
        EXPECT_EQ(s->CBOMACH_NAME->ListIndex(), -1);
        EXPECT_EQ(s->CBOMACH_CODE->ListIndex(), -1);
    }
    s->CBOMACH_NAME->setListIndex(0);
    EXPECT_EQ(s->CBOMACH_CODE->Text(), "M02");
    s->CBOsTEAM_NAME->setListIndex(2);
    EXPECT_EQ(s->CBOsTEAM_CODE->Text(), "");
    s->CBOCG_NAME->setListIndex(2);
    EXPECT_EQ(s->CBOCG_CODE->Text(), "02");

    // The yarn groups of the grade chosen; a grade typed as no item lists every group.
    const struct {
        const char* grade;
        bool chosen;
        QStringList groups;
    } grades[] = {{"R/W", true, {"CTN"}}, {"MELANGE", true, {"MEL"}}, {"melange", false, {"CTN", "MEL", "SMP"}}};
    for (const auto& g : grades) {
        if (g.chosen) s->CBOLINE_NAME->setListIndex(s->CBOLINE_NAME->findText(g.grade));
        else {
            s->CBOLINE_NAME->setText(g.grade);
            s->CBOYARN_GROUP_NAME->GotFocus();
        }
        EXPECT_EQ(items(s->CBOYARN_GROUP_NAME), g.groups) << g.grade;
        EXPECT_EQ(s->CBOYARN_GROUP_NAME->Text(), "") << g.grade;
    }
    EXPECT_TRUE(s->fnProcedureText().contains("'M02' , \r\n'' , \r\n'' , \r\n'' , \r\n'' , \r\n'melange'"))
        << s->fnProcedureText().toStdString();
}

TEST_F(KNTQ0211Screen, PeriodRefusedOrQuestioned)
{
    const struct {
        const char* from;
        const char* to;
        bool asked;
        bool refused;
    } cases[] = {
        {"2024/01/01", "2024/03/31", false, false}, // 90 days
        {"2024/01/01", "2024/04/01", true, false},
        {"2024/04/01", "2024/01/01", true, false},
        {"2024/01/01", "", false, true},
        {"2024/13/01", "2024/03/31", false, true}, // no date
    };
    press(BTN_QUERY);
    const QStringList before = grid();
    for (const auto& c : cases) {
        period(c.from, c.to);
        const QString label = s->lblSUM[0]->Caption();
        if (c.asked) dialogs.answerMessage(platform::ID_NO);
        press(BTN_QUERY);
        const QStringList shown = boxes();
        if (c.refused) EXPECT_EQ(shown, QStringList({"기간누락|기간을 입력후 조회하여 주십시오"})) << c.from << c.to;
        else if (c.asked) {
            ASSERT_EQ(shown.size(), 1) << c.from << c.to;
            EXPECT_TRUE(shown[0].startsWith("조회 확인|세달 이상의 기간을 조회하면")) << shown[0].toStdString();
        } else EXPECT_EQ(shown, QStringList()) << c.from << c.to;
        if (c.asked || c.refused) {
            EXPECT_EQ(s->lblSUM[0]->Caption(), label) << "No leaves the labels";
            EXPECT_EQ(grid(), before);
        }
    }
}

TEST_F(KNTQ0211Screen, SubtotalRowsByTheLevelsTicked)
{
    const QString d1 = "2031/03/02|AAA|ST-A|2|1.25", d2 = "2031/03/02|AAA|ST-A|1|2.50", d3 = "2031/03/02|AAA|ST-A2|1|20.00",
                  d4 = "2031/03/05|AAA|ST-A|1|18.50";
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* customer;
        std::array<bool, 3> levels;
        QStringList rows;
    } cases[] = {
        {"one record, every level", "2031/03/05", "2031/03/05", "", {true, true, true},
         {d4, "2031/03/05|AAA|계|1|18.50", "2031/03/05|업체계||1|18.50", "일계|||1|18.50"}},
        {"two styles of one customer and day, the customer level alone", "2031/03/02", "2031/03/02", "AAA", {false, true, false},
         {d1, d2, d3, "2031/03/02|업체계||4|23.75"}},
        {"other days, one customer and style: every level between", "2031/03/02", "2031/03/05", "AAA", {true, true, true},
         {d1, d2, "2031/03/02|AAA|계|3|3.75", d3, "2031/03/02|AAA|계|1|20.00", "2031/03/02|업체계||4|23.75", "일계|||4|23.75", d4,
          "2031/03/05|AAA|계|1|18.50", "2031/03/05|업체계||1|18.50", "일계|||1|18.50"}},
        {"no level", "2031/03/02", "2031/03/05", "AAA", {false, false, false}, {d1, d2, d3, d4}},
    };
    for (const auto& c : cases) {
        period(c.from, c.to);
        s->txtCust_NAME->setText(c.customer);
        if (*c.customer) key(s->txtCust_NAME, vbKeyReturn);
        levels(c.levels[0], c.levels[1], c.levels[2]);
        press(BTN_QUERY);
        // The kilograms as the number cell shows them.
        EXPECT_EQ(grid(), c.rows) << c.what;
    }
    // The totals whatever the levels; the labels; the colours of a "계" row from its label on.
    EXPECT_EQ(s->SS_SUM->GetText(2, 1), "5");
    EXPECT_EQ(s->SS_SUM->GetText(3, 1), "42.25");
    EXPECT_EQ(s->lblSUM[0]->Caption(), "조회기간 : 2031/03/02 ~ 2031/03/05");
    EXPECT_TRUE(s->lblSUM[1]->Caption().startsWith("조회일시 : 2031/03/14 ")) << s->lblSUM[1]->Caption().toStdString();
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 4 건");
    levels(true, true, true);
    press(BTN_QUERY);
    s->SS->Row = 3;
    s->SS->Col = 3;
    EXPECT_EQ(s->SS->BackColor(), QColor(240, 240, 240));
    EXPECT_EQ(s->SS->ForeColor(), QColor(0, 0, 250));
    s->SS->Col = 2;
    EXPECT_NE(s->SS->BackColor(), QColor(240, 240, 240)) << "a copied key keeps the grid's colours";
    s->SS->Row = 7;
    s->SS->Col = 1;
    EXPECT_EQ(s->SS->BackColor(), QColor(210, 210, 210));
    EXPECT_EQ(s->SS->GetText(5, 1), "몸판");
    EXPECT_EQ(s->SS->GetText(13, 2), "X9");

    // An empty result: one empty row, the labels set, the totals emptied.
    period("2031/04/01", "2031/04/02");
    press(BTN_QUERY);
    EXPECT_EQ(grid(), QStringList({"||||"}));
    EXPECT_EQ(s->lblSUM[0]->Caption(), "조회기간 : 2031/04/01 ~ 2031/04/02");
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 0 건");
    EXPECT_EQ(s->SS_SUM->GetText(2, 1), "");
    EXPECT_EQ(s->SS_SUM->GetText(3, 1), "");
    EXPECT_EQ(s->SS_SUM->RowLabel(1), "합계");
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), "1");
}

TEST_F(KNTQ0211Screen, TheTotalsStandUnderTheirColumns)
{
    // The grid ends where its navigator strip begins; the totals under it must end there too, or
    // their columns, spread over a wider grid, stand right of the ones they total. Within one
    // column unit: the fit keeps a grid line's room per shown column, and the two grids show 13
    // and 5.
    gfrmMain->resize(1440, 900);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    QWidget* window = s->subWindow() ? static_cast<QWidget*>(s->subWindow()) : static_cast<QWidget*>(s);
    const struct {
        int column, total;
    } pairs[] = {{10, 2}, {11, 3}};
    for (const QSize size : {QSize(1400, 800), QSize(1100, 700)}) {
        window->resize(size);
        QApplication::processEvents();
        for (const auto& p : pairs) {
            const QRect c = s->SS->ColumnRect(p.column), t = s->SS_SUM->ColumnRect(p.total);
            ASSERT_GT(c.width(), 0);
            const int left = s->SS->mapTo(s, c.topLeft()).x(), totalLeft = s->SS_SUM->mapTo(s, t.topLeft()).x();
            EXPECT_NEAR(totalLeft, left, 8) << "column " << p.column << ", window " << size.width();
            EXPECT_NEAR(totalLeft + t.width(), left + c.width(), 8) << "column " << p.column << ", window " << size.width();
        }
    }
}

// The period, time and count stand in the info frame over the totals' first column: the row
// header "합계" left of it stays seen, the box count right of it is never covered, at every window
// size and after a query has widened the columns to their texts.
TEST_F(KNTQ0211Screen, TheInfoFrameLiesOverTheTotalsLeftOfTheBoxCount)
{
    gfrmMain->resize(1440, 900);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    QWidget* window = s->subWindow() ? static_cast<QWidget*>(s->subWindow()) : static_cast<QWidget*>(s);
    const auto check = [&](const std::string& what) {
        QApplication::processEvents();
        for (Label* l : s->lblSUM) EXPECT_TRUE(s->fmeSUM->isAncestorOf(l)) << what;
        EXPECT_TRUE(s->fmeSUM->isVisible()) << what;
        const QRect frame = s->fmeSUM->geometry();
        const int first = s->SS_SUM->x() + s->SS_SUM->ColumnRect(1).x(), boxes = s->SS_SUM->x() + s->SS_SUM->ColumnRect(2).x();
        EXPECT_EQ(frame.left(), first) << what;
        EXPECT_EQ(frame.right() + 1, boxes) << what;
        EXPECT_GE(frame.top(), s->SS_SUM->y()) << what;
        EXPECT_LE(frame.bottom(), s->SS_SUM->geometry().bottom()) << what;
        for (Label* l : s->lblSUM) {
            EXPECT_LE(l->geometry().right(), frame.width()) << what;
            EXPECT_GE(l->width(), l->sizeHint().width()) << what << ": " << l->Caption().toStdString();
        }
    };
    for (const QSize size : {QSize(1400, 800), QSize(1100, 700)}) {
        window->resize(size);
        check("window " + std::to_string(size.width()));
    }
    period("2031/03/02", "2031/03/05");
    press(BTN_QUERY);
    ASSERT_GT(s->SS->MaxRows(), 1);
    check("after a query");
}

TEST_F(KNTQ0211Screen, StatementResetAndCustomer)
{
    period("2031/03/01", "2031/03/31");
    s->txtCust_NAME->setText("AAA");
    key(s->txtCust_NAME, vbKeyReturn);
    ASSERT_EQ(s->TxtCust_CODE->Text(), "0002");
    s->TXTLOT_NO->setText("L-1"); // typed, never confirmed: not sent
    s->TXTCOLOR->setText(" O'K ");
    EXPECT_EQ(s->fnProcedureText(), " EXEC KNTQ0211\r\n'2031/03/01' , '2031/03/31' , '0002' , '' , '' , \r\n'' , \r\n'' , \r\n'' , "
                                    "\r\n'' , \r\n'' , \r\n'' , \r\n'' , \r\n'O''K' , \r\n'' , \r\n'' , \r\n'' , \r\n'' , '' ");
    // The name erased: the code goes with it, before any Enter or query.
    s->txtCust_NAME->setFocus();
    s->txtCust_NAME->selectAll();
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Delete);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    s->TXTCOLOR->setText({});
    s->TXTLOT_NO->setText({});
    press(BTN_QUERY);
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 6 건");
    // The reset: the conditions to their defaults, the boxes ticked and the totals kept.
    s->chkSUM[1]->setValue(0);
    s->TXTBRAND->setText("BR");
    press(BTN_INSERT);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->TXTBRAND->Text(), "");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    EXPECT_EQ(s->chkSUM[1]->Value(), 0);
    EXPECT_EQ(s->SS_SUM->GetText(2, 1), "9");
}

TEST_F(KNTQ0211Screen, LotPaperAndStyleLookups)
{
    period("2031/03/01", "2031/03/31");
    // A lot typed whole is confirmed; in part, the finder of the lots containing it; nothing
    // chosen: the box emptied, the focus back.
    s->TXTLOT_NO->setText("L-3");
    key(s->TXTLOT_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L-3");
    EXPECT_TRUE(finders().isEmpty());
    s->TXTLOT_NO->setText("-");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTLOT_NO, vbKeyReturn);
    ASSERT_EQ(finders().size(), 1);
    EXPECT_EQ(finders()[0].rows.size(), 3); // L-1, L-3, L-9
    EXPECT_EQ(s->TXTLOT_NO->Text(), "");
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "");
    // A confirmed paper narrows the lots to its own.
    s->TXTPAPER_NO->setText("I1");
    key(s->TXTPAPER_NO, vbKeyReturn);
    ASSERT_EQ(s->TXTPAPER_NO1->Text(), "I1");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTLOT_NO, vbKeyF9);
    EXPECT_EQ(finders().last().rows.size(), 2); // L-1, L%2
    // Any key drops the confirmed paper; a paper of another customer is not found.
    s->TxtCust_CODE->setText("0003");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTPAPER_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "");
    EXPECT_EQ(s->TXTPAPER_NO1->Text(), "");

    // Styles through a worksheet of the group, the customer's; those named "샘플" by the union,
    // whichever customer's, and they alone with no customer.
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0003', '3103000009', '샘플', 'N')"));
    const struct {
        const char* customer;
        QStringList styles;
    } offered[] = {{"0002", {"ST-A", "샘플"}}, {"", {"샘플"}}}; // ST-A2 has no worksheet
    for (const auto& o : offered) {
        s->TxtCust_CODE->setText(o.customer);
        dialogs.answerFinder(std::nullopt);
        key(s->TXTSTYLE_NO, vbKeyF9);
        QStringList styles;
        for (const QStringList& row : finders().last().rows) styles << row.value(0).trimmed(); // the PO column hidden
        styles.sort();
        EXPECT_EQ(styles, o.styles) << o.customer;
    }
    s->TxtCust_CODE->setText("0002");
    s->TXTSTYLE_NO->setText("ST-A");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000001");
    s->TXTSTYLE_NO->setText("ST-A2");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
}

} // namespace

namespace {

// 20,000 lines of 2,000 papers over twenty days of April (the three styles in turn, ten lines a
// paper): the query and the fill with its subtotal rows (the time in the XML report; the fill's
// figure is bench_queries' BM_IssueListFill).
TEST_F(KNTQ0211Screen, TwentyThousandLinesFilledWithTheirSubtotals)
{
    ASSERT_TRUE(exec("CREATE TABLE DIGITS (N INT)"));
    ASSERT_TRUE(exec("INSERT INTO DIGITS (N) VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)"));
    ASSERT_TRUE(exec("CREATE TABLE PAPERS (N INT, PO_NO VARCHAR(10), COM_CODE VARCHAR(4))"));
    ASSERT_TRUE(exec("INSERT INTO PAPERS (N, PO_NO, COM_CODE) SELECT A.N * 1000 + B.N * 100 + C.N * 10 + D.N, "
                     "CASE (A.N * 1000 + B.N * 100 + C.N * 10 + D.N) % 3 WHEN 0 THEN '3103000001' WHEN 1 THEN '3103000003' "
                     "ELSE '3103000002' END, CASE (A.N * 1000 + B.N * 100 + C.N * 10 + D.N) % 3 WHEN 2 THEN '0003' ELSE '0002' END "
                     "FROM DIGITS A, DIGITS B, DIGITS C, DIGITS D WHERE A.N < 2"));
    const char* day = "'2031/04/' + RIGHT('0' + CAST(1 + P.N % 20 AS VARCHAR(2)), 2)";
    ASSERT_TRUE(exec(QString("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) "
                             "SELECT 'W' + CAST(P.N AS VARCHAR(6)), %1, P.PO_NO, P.COM_CODE, '1', 1, 'M01' FROM PAPERS P")
                         .arg(day)));
    ASSERT_TRUE(exec(QString("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, IPGO_COM, "
                             "BRAND, BOX_CNT, WEIGHT, CG_CODE, BL_CODE, INS_SCODE) SELECT 'W' + CAST(P.N AS VARCHAR(6)), %1, P.PO_NO, "
                             "P.COM_CODE, 'M01', '10001', 'L' + CAST(E.N AS VARCHAR(2)), '0201', 'BR', 1, 20.5, '01', 'A-01', 'E1' "
                             "FROM PAPERS P, DIGITS E")
                         .arg(day)));
    period("2031/04/01", "2031/04/30");
    QElapsedTimer t;
    t.start();
    press(BTN_QUERY);
    const qint64 ms = t.elapsed();
    RecordProperty("fill_ms", int(ms)); // in the XML report (--gtest_output=xml)
    EXPECT_EQ(s->lblSUM[2]->Caption(), "조회레코드수 : 20000 건");
    // Each of the twenty days: three styles, two customers and the day closed.
    EXPECT_EQ(s->SS->MaxRows(), 20000 + 20 * (3 + 2 + 1));
    EXPECT_EQ(s->SS->GetText(1, s->SS->MaxRows()), "일계");
    EXPECT_EQ(s->SS->GetText(10, s->SS->MaxRows()), "1,000");
    EXPECT_EQ(s->SS_SUM->GetText(2, 1), "20,000");
    EXPECT_EQ(s->SS_SUM->GetText(3, 1), "410,000.00");
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), QString::number(s->SS->MaxRows()));
}

} // namespace
