// KNTQ0202 as a user drives it over the small set of supplier returns: the lists and defaults, the
// long-period question and the period refused when not whole, the sum rows at each choice of
// levels with the totals grid and the labels, the sum button, the warehouse and team lists, an
// empty result, the record panel around a page, the export and the style lookups (a statement
// that cannot be opened: common/failed_open_test.cpp).
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "queries/yarn/receipts/KNTQ0202.h"
#include "queries/yarn/receipts/return_list_fixture.h"

namespace {

class KNTQ0202Screen : public queriestest::QueryScreen<queriestest::ReturnsAndReceipts, KNTQ0202> {
protected:
    KNTQ0202Screen() : QueryScreen("KNTQ0202") {}
    void march() { period("2031/03/01", "2031/03/31"); }
    void levels(int style, int customer, int day)
    {
        s->chkSUM[0]->setValue(style);
        s->chkSUM[1]->setValue(customer);
        s->chkSUM[2]->setValue(day);
    }
    // Each grid row as "col1|col2|col3|boxes|kg".
    QStringList grid() const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            out << QStringList{s->SS->GetText(1, r), s->SS->GetText(2, r), s->SS->GetText(3, r), s->SS->GetText(9, r),
                               s->SS->GetText(10, r)}
                       .join('|');
        return out;
    }
    QString totals() const { return s->SS_SUM->GetText(10, 1) + "|" + s->SS_SUM->GetText(11, 1); }
    QString labels() const
    {
        return s->lblSUM[0]->Caption() + "|" + s->lblSUM[1]->Caption() + "|" + s->lblSUM[2]->Caption();
    }
    // The line of 2.5 boxes adds 2 (halves to even).
    static QString halfBoxes() { return "2"; }
};

TEST_F(KNTQ0202Screen, DefaultsAndLists)
{
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
    EXPECT_EQ(s->cToDate->Text(), "2031/03/14");
    for (CheckBox* c : s->chkSUM) EXPECT_EQ(c->Value(), 1);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->MaxCols(), KNTQ0202::kCols);
    EXPECT_EQ(s->SS_SUM->MaxCols(), KNTQ0202::kSumCols);
    EXPECT_EQ(s->SS_SUM->GetText(0, 1), "합계");
    EXPECT_FALSE(s->xPanel3->isVisible());
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    QStringList houses;
    for (int i = 0; i < s->CBOCG_NAME->count(); ++i) houses << s->CBOCG_CODE->itemText(i) + ":" + s->CBOCG_NAME->itemText(i);
    EXPECT_EQ(houses, QStringList({"01:원사창고", "03:잔사창고", ":전체", "02:외부창고"}));
    EXPECT_EQ(s->CBOCG_NAME->ListIndex(), -1);
    QStringList teams;
    for (int i = 0; i < s->cboTEAM_NAME->count(); ++i) teams << s->cboTEAM_NAME->itemText(i);
    EXPECT_EQ(teams, QStringList({"", "영업1팀", "영업2팀"}));
}

TEST_F(KNTQ0202Screen, PeriodQuestionAndPeriodNotWhole)
{
    const QString question = "조회 확인|세달 이상의 기간을 조회하면 서버에 무리를 줄수 있으며,     \r\n"
                             "오래걸리거나, 오류가 발생할 수 있습니다.     \r\n\r\n계속 하시겠습니까?     ";
    march();
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->MaxRows(), 16);
    const struct {
        const char* from;
        const char* to;
        std::optional<int> answer; // nullopt: not asked
        int rows;                  // the grid's rows afterwards
    } cases[] = {
        {"2030/12/31", "2031/03/31", std::nullopt, 20}, // 90 days: February's return too
        {"2030/12/30", "2031/03/31", platform::ID_NO, 20},
        {"2031/03/31", "2030/12/30", platform::ID_NO, 20}, // the to date first
        {"2030/12/30", "2031/04/01", platform::ID_YES, 20},
    };
    for (const auto& c : cases) {
        const QStringList before = grid();
        const QString labelsBefore = labels();
        period(c.from, c.to);
        if (c.answer) dialogs.answerMessage(*c.answer);
        press(BTN_QUERY);
        EXPECT_EQ(boxes(), c.answer ? QStringList{question} : QStringList{}) << c.from << " " << c.to;
        EXPECT_EQ(s->SS->MaxRows(), c.rows) << c.from << " " << c.to;
        if (c.answer == platform::ID_NO) {
            EXPECT_EQ(grid(), before);
            EXPECT_EQ(labels(), labelsBefore);
        }
    }
    // A date that is not whole: refused, nothing asked, nothing queried.
    for (const char* bad : {"", "2031/02/30", "2031/3/1"}) {
        march();
        s->cToDate->setText(bad);
        press(BTN_QUERY);
        EXPECT_EQ(boxes(), QStringList({"기간누락|기간을 입력후 조회하여 주십시오"})) << bad;
        EXPECT_EQ(s->SS->MaxRows(), 20) << bad;
    }
}

TEST_F(KNTQ0202Screen, SumRowsAtEachChoiceOfLevels)
{
    // The 2.5 boxes show as 3 in the whole-box column and add 2 (halves to even).
    const int h = halfBoxes().toInt();
    const QString aaa = QString::number(h + 1), day1 = QString::number(h + 4);
    const QString d1[] = {"2031/03/02|AAA|ST-A|3|50.50", "2031/03/02|AAA|ST-A|1|20.00", "2031/03/02|BBB|ST-A|3|60.00"};
    const QString d2 = "2031/03/04|AAA|ST-A|1|0.50", d3 = "2031/03/06|AAA|ST-A2|0|0.00";
    const struct {
        const char* what;
        int style, customer, day;
        QStringList rows;
    } cases[] = {
        {"every level: a second customer on a day closes its style and customer, each day closes all three", 1, 1, 1,
         {d1[0], d1[1], "2031/03/02|AAA|계|" + aaa + "|70.50", "2031/03/02|업체계||" + aaa + "|70.50", d1[2],
          "2031/03/02|BBB|계|3|60.00", "2031/03/02|업체계||3|60.00", "일계|||" + day1 + "|130.50", d2, "2031/03/04|AAA|계|1|0.50",
          "2031/03/04|업체계||1|0.50", "일계|||1|0.50", d3, "2031/03/06|AAA|계|0|0.00", "2031/03/06|업체계||0|0.00", "일계|||0|0.00"}},
        {"only the day: the day's sums whole", 0, 0, 1,
         {d1[0], d1[1], d1[2], "일계|||" + day1 + "|130.50", d2, "일계|||1|0.50", d3, "일계|||0|0.00"}},
        {"style and customer", 1, 1, 0,
         {d1[0], d1[1], "2031/03/02|AAA|계|" + aaa + "|70.50", "2031/03/02|업체계||" + aaa + "|70.50", d1[2],
          "2031/03/02|BBB|계|3|60.00", "2031/03/02|업체계||3|60.00", d2, "2031/03/04|AAA|계|1|0.50", "2031/03/04|업체계||1|0.50", d3,
          "2031/03/06|AAA|계|0|0.00", "2031/03/06|업체계||0|0.00"}},
        {"none: data rows only", 0, 0, 0, {d1[0], d1[1], d1[2], d2, d3}},
    };
    march();
    for (const auto& c : cases) {
        levels(c.style, c.customer, c.day);
        press(BTN_QUERY);
        EXPECT_EQ(grid(), c.rows) << c.what;
        EXPECT_EQ(totals(), QString::number(h + 5) + "|131.00") << c.what;
        EXPECT_EQ(labels(), "조회기간 : 2031/03/01 ~ 2031/03/31|조회일시 : 2031/03/14 10:20:30|조회레코드수 : 5 건") << c.what;
        EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), QString::number(c.rows.size())) << c.what;
    }
    // A sum row: blue from its label on, in its level's grey.
    levels(1, 1, 1);
    press(BTN_QUERY);
    s->SS->Row = 3;
    s->SS->Col = 3;
    EXPECT_EQ(s->SS->BackColor(), QColor(240, 240, 240));
    EXPECT_EQ(s->SS->ForeColor(), QColor(0, 0, 250));
    s->SS->Row = 8;
    s->SS->Col = 1;
    EXPECT_EQ(s->SS->BackColor(), QColor(210, 210, 210));
}

TEST_F(KNTQ0202Screen, SumButtonTicksAllOrNone)
{
    const struct {
        int before[3];
        int after;
    } cases[] = {{{1, 1, 1}, 0}, {{1, 0, 0}, 0}, {{0, 1, 1}, 1}, {{0, 0, 0}, 1}};
    for (const auto& c : cases) {
        levels(c.before[0], c.before[1], c.before[2]);
        s->cmdSUM->click();
        for (CheckBox* box : s->chkSUM) EXPECT_EQ(box->Value(), c.after) << c.before[0] << c.before[1] << c.before[2];
    }
    // The reset keeps the ticks.
    press(BTN_INSERT);
    for (CheckBox* box : s->chkSUM) EXPECT_EQ(box->Value(), 1);
}

TEST_F(KNTQ0202Screen, StatementCarriesTheConditionsAsShown)
{
    march();
    const QString open = "EXEC KNTQ0202\r\n'2031/03/01','2031/03/31','','','','','','','','','',''";
    EXPECT_EQ(s->fnProcedureText(), open);
    s->CBOCG_NAME->setListIndex(2); // "전체"
    EXPECT_EQ(s->fnProcedureText(), open);
    s->CBOCG_NAME->setListIndex(1);
    s->cboTEAM_NAME->setListIndex(0); // the blank team
    EXPECT_EQ(s->fnProcedureText(), "EXEC KNTQ0202\r\n'2031/03/01','2031/03/31','','','03','','','','','','',''");
    s->CBOCG_NAME->setListIndex(-1);
    s->cboTEAM_NAME->setListIndex(2);
    s->TXTLOT_NO->setText(" L'1 ");
    s->TXTBRAND->setText("B'R");
    EXPECT_EQ(s->fnProcedureText(), "EXEC KNTQ0202\r\n'2031/03/01','2031/03/31','','','','','','L''1','B''R','2022','',''");
    // A quote reaches the procedure as typed: nothing matches it.
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 1);
}

TEST_F(KNTQ0202Screen, EmptyResultEmptiesTheTotals)
{
    march();
    press(BTN_QUERY);
    ASSERT_EQ(totals(), QString::number(halfBoxes().toInt() + 5) + "|131.00");
    period("2031/04/01", "2031/04/30");
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "");
    EXPECT_EQ(totals(), "|");
    EXPECT_EQ(labels(), "조회기간 : 2031/04/01 ~ 2031/04/30|조회일시 : 2031/03/14 10:20:30|조회레코드수 : 0 건");
    EXPECT_EQ(boxes(), QStringList());
    // The reset empties labels and totals and sets the panel up afresh.
    march();
    press(BTN_QUERY);
    press(BTN_INSERT);
    EXPECT_EQ(totals(), "|");
    EXPECT_EQ(labels(), "||");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), "1");
    EXPECT_EQ(s->cFromDate->Text(), "2031/03/14");
}

TEST_F(KNTQ0202Screen, RecordPanelAroundAPage)
{
    // One customer, style and day whose lines make the grid's rows (sums off).
    for (int i = 0; i < 26; ++i)
        ASSERT_TRUE(exec(QString("INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, "
                                 "CG_CODE, BL_CODE, BRAND, BOX_CNT, YARN_KG) VALUES ('B3', '2031/03/04', '10002', 1, '0201', '', 'N-%1', "
                                 "'01', '', 'XB', 1, 1)")
                             .arg(i, 2, 10, QChar('0'))));
    period("2031/03/04", "2031/03/04");
    levels(0, 0, 0);
    const struct {
        int lots;     // lines added to the day's one: the grid's rows are one more
        bool enabled; // the bar and the four buttons
        int lastTop;  // the top row of the last page
    } cases[] = {{26, true, 2}, {25, true, 1}, {24, false, 1}}; // 27, 26 and 25 rows
    for (const auto& c : cases) {
        s->TXTLOT_NO->setText({});
        ASSERT_TRUE(exec(QString("DELETE FROM MK_BANSONG_SUB WHERE PAPER_NO = 'B3' AND LOT_NO >= 'N-%1'").arg(c.lots, 2, 10, QChar('0'))));
        press(BTN_QUERY);
        const int rows = c.lots + 1;
        ASSERT_EQ(s->SS->MaxRows(), rows);
        EXPECT_EQ(s->bar.sclSS_MOVE->isEnabled(), c.enabled) << rows;
        for (int b : {0, 1, 4, 5}) EXPECT_EQ(s->bar.cmdSS_MOVE[std::size_t(b)]->isEnabled(), c.enabled) << rows << " " << b;
        EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), QString::number(rows));
        EXPECT_EQ(s->bar.lblSS_COUNT[0]->toolTip(), QString(" 전체 레코드 : %1 ").arg(rows));
        EXPECT_EQ(s->bar.lblSS_COUNT[1]->text(), "1");
        if (!c.enabled) continue;
        s->bar.cmdSS_MOVE[1]->click(); // page up at the top stays
        EXPECT_EQ(s->SS->TopRow(), 1) << rows;
        s->bar.cmdSS_MOVE[5]->click();
        EXPECT_EQ(s->SS->TopRow(), c.lastTop) << rows;
        s->bar.cmdSS_MOVE[4]->click(); // page down on the last page stays
        EXPECT_EQ(s->SS->TopRow(), c.lastTop) << rows;
        EXPECT_EQ(s->bar.lblSS_COUNT[1]->text(), QString::number(c.lastTop));
        EXPECT_EQ(s->bar.lblSS_COUNT[1]->toolTip(), QString(" 현재 레코드 : %1 ").arg(c.lastTop));
        s->bar.cmdSS_MOVE[0]->click();
        EXPECT_EQ(s->SS->TopRow(), 1);
        // The grid scrolled by its own means moves the bar and the label.
        s->SS->setTopRow(c.lastTop);
        EXPECT_EQ(s->bar.sclSS_MOVE->value(), c.lastTop);
        EXPECT_EQ(s->bar.lblSS_COUNT[1]->text(), QString::number(c.lastTop));
    }
    press(BTN_INSERT);
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), "1");
    EXPECT_FALSE(s->bar.sclSS_MOVE->isEnabled());
}

TEST_F(KNTQ0202Screen, ExportOfTheGrid)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("returns.xlsx");
    // Nothing queried: the no-data box, nothing asked.
    EXPECT_FALSE(s->sbExportExcel());
    EXPECT_EQ(boxes(), QStringList({"내보내기|조회된 데이타가 없습니다.     "}));
    march();
    press(BTN_QUERY);
    const struct {
        const char* what;
        std::optional<QString> path;
        std::optional<int> overwrite;
        bool written;
        QStringList shown;
    } cases[] = {
        {"cancelled", std::nullopt, std::nullopt, false, {}},
        {"a new file", file, std::nullopt, true, {"저장성공|아래 경로로 저장하였습니다.     \r\n\r\n경로 : " + QDir::toNativeSeparators(file) + "     "}},
        {"an existing file kept", file, platform::ID_NO, false, {"내보내기|파일이 이미 존재합니다. 파일을 덮어쓰시겠습니까?     "}},
    };
    for (const auto& c : cases) {
        dialogs.answerSave(c.path);
        if (c.overwrite) dialogs.answerMessage(*c.overwrite);
        const qint64 sizeBefore = QFileInfo(file).size();
        EXPECT_EQ(s->sbExportExcel(), c.written) << c.what;
        EXPECT_EQ(boxes(), c.shown) << c.what;
        if (!c.written && c.path) { EXPECT_EQ(QFileInfo(file).size(), sizeBefore) << c.what; }
        // The name offered: the day of the export, year first, and the screen's words.
        QString offered;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::SaveFile) offered = d.dir;
        EXPECT_TRUE(offered.endsWith("20310314 원사반품내역.xlsx")) << offered.toStdString();
    }
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(KNTQ0202Screen, StyleLookups)
{
    s->TxtCust_CODE->setText("0002");
    // The finder offers the customer's open styles only.
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyF9);
    QList<platform::ShownDialog> finders;
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.kind == platform::DialogKind::Finder) finders << d;
    ASSERT_EQ(finders.size(), 1);
    ASSERT_EQ(finders[0].rows.size(), 1);
    EXPECT_TRUE(finders[0].rows[0].join('|').contains("ST-A")) << finders[0].rows[0].join('|').toStdString();
    // Enter finds any style of the customer, closed ones too.
    s->TXTSTYLE_NO->setText("ST-A2");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000003");
    // Any key drops it; another customer leaves the style as it was.
    s->TxtCust_CODE->setText("0003");
    EXPECT_EQ(s->TXTPO_NO->Text(), "3103000003");
    key(s->TXTSTYLE_NO, 'X');
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    // A style the customer lacks: the narrowed finder, then the box emptied, but not while a
    // query runs.
    for (const bool busy : {true, false}) {
        gbQueryBusy = busy;
        s->TXTSTYLE_NO->setText("ST-A2");
        dialogs.answerFinder(std::nullopt);
        key(s->TXTSTYLE_NO, vbKeyReturn);
        EXPECT_EQ(s->TXTSTYLE_NO->Text(), busy ? "ST-A2" : "") << busy;
        EXPECT_EQ(s->TXTPO_NO->Text(), "");
    }
}

TEST_F(KNTQ0202Screen, TabGoesThroughTheConditionsInThePanelsOrder)
{
    const QStringList order = conditionTabOrder();
    const QStringList panel{"CBOCG_NAME", "txtCust_NAME", "TXTSTYLE_NO", "CBOYARN_GROUP_NAME", "CBOTHICK", "TXTLOT_NO", "TXTBRAND", "cboTEAM_NAME", "TXTBUY_NAME", "txtDIV_NAME"};
    EXPECT_EQ(order.mid(0, panel.size()), panel);
}

} // namespace
