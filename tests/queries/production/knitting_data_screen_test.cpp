// The knitting data status screen over the period's machine orders: the defaults, the period's
// classification boxes before anything is queried, the fill, the header sort's one direction for
// all columns, the sales columns by the user's team (hidden and empty for the others, also after a
// new query), and the double-click into the production requirement log on the row's names and the
// codes they stand for; the yarn kind's text tip; the period's dates shown whole.
#include "app/globals.h"
#include "data/dates.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "gridtools/grid_test_support.h"
#include "queries/production/KNTQ0107_2.h"
#include "queries/production/KNTQ0107_4.h"
#include "queries/production/knitting_data_fixture.h"

namespace knitting_data_screen_test {

class KnittingScreen : public queriestest::QueryScreen<queriestest::KnittingDataPeriod, KNTQ0107_4> {
protected:
    KnittingScreen() : QueryScreen("KNTQ0107_4") {}

    void team(const char* code)
    {
        ASSERT_TRUE(exec("DELETE FROM TCFUSER WHERE EMP_CODE = '" + gsUserCode + "'"));
        if (code) {
            ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('" + gsUserCode + "', 'ME', '" + code + "')"));
        }
        s->Form_Activate();
    }
    // The period 03/10-15 of the group 싱글, structure 평직, sub-structure 싱글저지: the four JERSEY rows.
    void jersey()
    {
        s->FRMDate->setText("2031/03/10");
        s->NOWDATE->setText("2031/03/15");
        s->CBOTG_NAME->setListIndex(s->CBOTG_NAME->ListCount() - 1);
        s->TXTTF_CODE->setText("F1");
        s->TXTTFS_CODE->setText("F11");
        if (s->mode == "조회") answerBox(dialogs, 3);
        s->Data_Query();
    }
    QString cells(int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols) out << s->SSNav.SS->GetText(c, row).trimmed();
        return out.join('|');
    }
    bool hidden(int col)
    {
        s->SSNav.SS->Col = col;
        return s->SSNav.SS->ColHidden();
    }

    std::vector<BoxSeen> boxes;
};

// Both dates of the period show whole: the box was narrower than its date ("2026/12/01" showed
// as "26/12/01").
TEST_F(KnittingScreen, ThePeriodsDatesShowWhole)
{
    gfrmMain->resize(1600, 1000);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    s->SetFocus();
    QCoreApplication::processEvents();
    for (dDate* box : {s->FRMDate, s->NOWDATE}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText("2026/12/01");
        // With the cursor at the end the box scrolls its text only when it does not fit: the
        // cursor then stands short of the text's whole width.
        const auto cursorX = [box](int at) {
            box->setCursorPosition(at);
            box->grab();
            return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        const int start = cursorX(0);
        EXPECT_GE(cursorX(int(box->text().size())) - start, box->fontMetrics().horizontalAdvance(box->text()) - 1);
    }
}

TEST_F(KnittingScreen, DefaultsAndThePeriodsClassification)
{
    team("202");
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->FRMDate->Text(), s->NOWDATE->Text());
    EXPECT_TRUE(data::fnIsStrictDate(s->NOWDATE->Text()));
    EXPECT_EQ(s->CBOTG_NAME->List(0), "");
    EXPECT_EQ(s->CBOTG_NAME->List(1), "양면");
    // today (the fixture's day) alone needs no classification; it asks for all the data and
    // lists the combinations run today
    EXPECT_EQ(s->NOWDATE->Text(), "2031/03/14");
    answerBox(dialogs, 3, &boxes);
    s->Data_Query();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines.value(0), "입력된 조회조건이 없습니다.");
    ASSERT_EQ(s->SSNav.SS->MaxRows(), 2);
    EXPECT_EQ(cells(1, {5, 27, 29}) + " " + cells(2, {5, 27, 29}), "BODY|ST-A|2.50 BODY|ST-A|3.00");
    // from after to: nothing, and its box
    s->FRMDate->setText("2031/03/15");
    boxes.clear();
    for (int press : {3, 3, 1}) answerBox(dialogs, press, &boxes);
    s->Data_Query();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].title, "조회된 데이타가 없습니다.");
    EXPECT_EQ(s->mode, "추가");

    jersey();
    ASSERT_EQ(s->mode, "조회");
    const int listed = s->SSNav.SS->MaxRows();
    const struct {
        const char *group, *tf, *tfs, *from;
        const char* title;
    } cases[] = {
        {"", "F1", "F11", "2031/03/12", "원단분류 확인"},
        {"T1", "", "F11", "2031/03/12", "조직분류 확인"},
        {"T1", "F1", "", "2031/03/12", "조직소분류 확인"},
        {"T1", "F1", "F11", "2031/02/30", "조회일자 확인"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        s->CBOTG_NAME->setListIndex(QString(c.group).isEmpty() ? 0 : 2);
        s->TXTTF_CODE->setText(c.tf);
        s->TXTTFS_CODE->setText(c.tfs);
        s->FRMDate->setText(c.from);
        s->NOWDATE->setText("2031/03/14");
        boxes.clear();
        answerBox(dialogs, 1, &boxes);
        s->Data_Query();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, c.title);
        // nothing queried, the rows kept
        EXPECT_EQ(s->SSNav.SS->MaxRows(), listed);
        EXPECT_EQ(s->mode, "조회");
    }
    // one day needs no classification
    s->CBOTG_NAME->setListIndex(0);
    s->FRMDate->setText("2031/03/13");
    s->TXTTF_CODE->setText("");
    s->TXTTFS_CODE->setText("");
    s->TxtCust_CODE->setText("0004");
    boxes.clear();
    answerBox(dialogs, 3, &boxes);
    s->Data_Query();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines.value(1), "다시 조회를 하시겠습니까?");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(cells(1, {5, 25}), "MAIN|O'BRIEN");
}

TEST_F(KnittingScreen, FillSortAndTheSalesColumnsByTeam)
{
    team("202");
    jersey();
    ASSERT_EQ(s->SSNav.SS->MaxRows(), 4);
    EXPECT_EQ(cells(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 23, 24, 25, 26, 27, 28, 29}),
              "싱글|평직|싱글저지|CM30/SP|BODY|180(워싱)|72.5/74|24|28cm|2.8|3.5|25.0|100|AAA|NIKE(RUN)|ST-A|2031/03/01|2.50");
    for (int c = 25; c <= 29; ++c) EXPECT_FALSE(hidden(c)) << c;
    // the first header click sorts descending, the next (another column) ascending
    s->SS_Click(23, 0);
    EXPECT_EQ(s->miSortOrder, 1);
    EXPECT_EQ(cells(1, {23, 29}) + " " + cells(4, {23, 29}), "28.0|2.50 25.0|3.00");
    s->SS_Click(29, 0);
    EXPECT_EQ(s->miSortOrder, 0);
    EXPECT_EQ(cells(1, {29}) + " " + cells(4, {29}), "2.50 3.00");
    // a click on a data row sorts nothing
    s->SS_Click(23, 2);
    EXPECT_EQ(s->miSortOrder, 0);

    // other teams, and a user without a row: hidden, and empty after the next query
    for (const char* code : {"203", "21", "301", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(code ? code : "no row");
        team(code);
        for (int c = 25; c <= 29; ++c) EXPECT_TRUE(hidden(c)) << c;
        jersey();
        ASSERT_EQ(s->SSNav.SS->MaxRows(), 4);
        EXPECT_EQ(cells(1, {5, 25, 26, 27, 28, 29}), "BODY|||||");
    }
    team("2");
    EXPECT_FALSE(hidden(27));
}

TEST_F(KnittingScreen, TheYarnKindsTextTip)
{
    team("301");
    jersey();
    ASSERT_EQ(s->SSNav.SS->MaxRows(), 4);
    fpSpread& g = *s->SSNav.SS;
    EXPECT_EQ(g.TextTipDelay(), 0);
    const struct {
        int col;
        bool cutOff;
        bool shown;
        int width;
        const char* text;
    } cases[] = {
        {4, false, true, 3000, "CM30/SP"}, // the yarn kind: always, wrapped to 3000 twips
        {4, true, true, 3000, "CM30/SP"},
        {5, false, false, 0, "BODY"}, // the others as the grid offers them
        {5, true, true, 0, "BODY"},
        {25, true, true, 0, ""}, // a sales cell this team does not see holds nothing to hand out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        const fpSpread::TextTipArgs tip = g.fnTextTipFor(c.col, 1, g.GetText(c.col, 1), c.cutOff);
        EXPECT_EQ(tip.showTip, c.shown);
        EXPECT_EQ(tip.tipWidth, c.width);
        EXPECT_EQ(tip.tipText, c.text);
    }
    EXPECT_EQ(g.TextTipDelay(), 200);
}

TEST_F(KnittingScreen, DoubleClickOpensTheLogOnTheRow)
{
    ASSERT_TRUE(exec("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) VALUES ('" + gsUserCode
                     + "', 'KNTQ0107_2', '1', '1', '1', '1')"));
    // a team that does not see the sales columns: the row still hands its customer and style
    team("301");
    jersey();
    ASSERT_EQ(s->SSNav.SS->MaxRows(), 4);
    s->SS_DblClick(3, 0);
    EXPECT_EQ(fnScreenInstance("KNTQ0107_2"), nullptr);

    // the log queries its own day on the row's customer and style
    s->SS_DblClick(12, 1);
    auto* log = static_cast<KNTQ0107_2*>(fnScreenInstance("KNTQ0107_2"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->mode, "조회");
    EXPECT_EQ(log->Tag, "");
    EXPECT_EQ(log->SSNav.SS->GetText(4, 1), "ST-A");
    const QStringList shown = {log->txtCust_NAME->Text(), log->TXTSTYLE_NO->Text(), log->CBOTG_NAME->Text(), log->TXTTF_NAME->Text(),
                               log->TXTTFS_NAME->Text(), log->TXTYARN_GUBUN->Text(), log->TxtCombo->Text()};
    EXPECT_EQ(shown.join('|'), "AAA|ST-A|싱글|평직|싱글저지|CM30/SP|BODY");
    const QStringList codes = {log->TxtCust_CODE->Text(), log->TXTPO_NO->Text(), log->CBOTG_CODE->Text(), log->TXTTF_CODE->Text(),
                               log->TXTTFS_CODE->Text()};
    EXPECT_EQ(codes.join('|'), "0002|P1|T1|F1|F11");
}

} // namespace knitting_data_screen_test
