// The exchange-rate register KNTI0709: saves and deletes by the day, the won rate's six decimals,
// the dong captions from the common codes, the period list with its exact averages, the checks of
// the day and the period, and a day saved by two workstations at once.
#include "settlement/settlement_fixture.h"

#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "app/messages.h"
#include "app/shell/main_window.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/tooltip.h"
#include "settlement/rates/KNTI0709.h"
#include "number_refusal.h"

namespace {

using namespace settlementtest;

class ExchangeRates : public SettlementTest {
public:
    void SetUp() override
    {
        s = open<KNTI0709>("KNTI0709");
        ASSERT_NE(s, nullptr);
    }
    void type(const QString& day, const QString& usd, const QString& krw, const QString& vnd, const QString& remark = {})
    {
        s->txtSTD_DATE->setText(day);
        s->txtUSD->setText(usd);
        s->txtKRW->setText(krw);
        s->txtVND[0]->setText(vnd);
        s->txtREMARK->setText(remark);
    }
    int count() { return one("SELECT COUNT(*) FROM EX_RATE").toInt(); }

    KNTI0709* s = nullptr;
};

TEST_F(ExchangeRates, NewDayIsSavedAndAStoredDayUpdatedInEitherLanguage)
{
    const struct {
        QString language, day, word;
    } cases[] = {{"", "2024/03/01", "저장"}, {"1", "2024/03/02", "Luu"}};
    for (const auto& c : cases) {
        sbMessages_Init(c.language);
        gsWorkGubn = c.language;
        seen.clear();
        platform::Clock::set(QDateTime(QDate(2024, 3, 14), QTime(10, 20, 30)));
        type(c.day, "1350.25", "0.0531", "25400", "first");
        save(s);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].title, "데이터 " + c.word);
        EXPECT_EQ(seen[0].lines.first(), "데이타를 " + c.word + " 하시겠습니까?");
        EXPECT_EQ(seen[1].title, c.word + "하였습니다.");
        EXPECT_EQ(seen[1].lines.first(), "데이타를 성공적으로 " + c.word + "하였습니다.");
        EXPECT_EQ(one("SELECT USD, KRW, VND, VND_5, REMARK, INS_SCODE FROM EX_RATE WHERE STD_DATE = '" + c.day + "'"),
                  "1350.25|0.0531|25400|0|first|TESTER");
        const QString stamp = one("SELECT INS_DATE FROM EX_RATE WHERE STD_DATE = '" + c.day + "'");

        seen.clear();
        platform::Clock::set(QDateTime(QDate(2024, 3, 15), QTime(8, 0, 0)));
        type(c.day, "1351", "0.0531", "25410", "second");
        save(s);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].title, "데이터 수정");
        EXPECT_EQ(seen[1].title, "수정하였습니다.");
        EXPECT_EQ(one("SELECT USD, VND, REMARK FROM EX_RATE WHERE STD_DATE = '" + c.day + "'"), "1351|25410|second");
        const QString restamp = one("SELECT INS_DATE FROM EX_RATE WHERE STD_DATE = '" + c.day + "'");
        EXPECT_NE(restamp, stamp);
        EXPECT_TRUE(restamp.startsWith("2024-03-15 08:00")) << restamp.toStdString();
    }
    sbMessages_Init({});
    gsWorkGubn.clear();
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(ExchangeRates, NoToTheQuestionWritesNothing)
{
    type("2024/03/01", "1350", "0.05", "25400");
    answer(4);
    s->Data_Save();
    EXPECT_EQ(count(), 0);
}

TEST_F(ExchangeRates, WonRateKeepsSixDecimalsAndARemarkIsStoredAsTyped)
{
    type("2024/03/04", "1,350.10", "0.052631", "25,400", "O'Neil 송금");
    s->txtVND[5]->setText(""); // an emptied box counts as 0
    save(s);
    EXPECT_EQ(one("SELECT KRW, VND_5, REMARK FROM EX_RATE"), "0.052631|0|O'Neil 송금");
    list(s, "2024/03/01", "2024/03/31");
    EXPECT_EQ(listed(s, 3), QStringList{"0.052631"});
    EXPECT_EQ(listed(s, 10), QStringList{"O'Neil 송금"});
    type("", "0", "0", "0");
    s->SS_Click(3, 1);
    EXPECT_EQ(s->txtSTD_DATE->Text(), "2024/03/04");
    EXPECT_EQ(s->txtKRW->Text(), "0.052631");
    EXPECT_EQ(s->txtUSD->Text(), "1,350.10");
    EXPECT_EQ(s->txtVND[0]->Text(), "25,400");
    EXPECT_EQ(s->txtREMARK->Text(), "O'Neil 송금");
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "a loaded row is no input";
}

TEST_F(ExchangeRates, DayThatIsNoDayIsRefusedAndNothingWritten)
{
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD) VALUES ('2024/02/10', 1)"));
    for (const QString day : {"2024/02/30", "2024-02-10", "", "2024/2/10"}) {
        for (const bool remove : {false, true}) {
            seen.clear();
            type(day, "1", "1", "1");
            answer(1);
            remove ? s->Data_del() : s->Data_Save();
            ASSERT_EQ(seen.size(), 1u) << day.toStdString();
            EXPECT_EQ(seen[0].title, remove ? "조회일자를 확인하십시오." : "일자를 확인하십시오.");
            EXPECT_EQ(seen[0].lines, (QStringList{"기준일이 입력되지 않았거나, 잘못 입력되었습니다.",
                                                   "확인하여 다시 입력하여 주십시오.", "",
                                                   "※ 형식 : YYYY/MM/DD (예:2000/01/01)"}));
        }
    }
    EXPECT_EQ(rows("SELECT STD_DATE, USD FROM EX_RATE"), QStringList{"2024/02/10|1"});
}

TEST_F(ExchangeRates, PeriodMustBeTwoDaysInOrder)
{
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD) VALUES ('2024/02/10', 1)"));
    list(s, "2024/02/01", "2024/02/28");
    ASSERT_EQ(s->mode, "조회");
    for (const auto& period : {std::pair<QString, QString>{"2024/02/28", "2024/02/01"}, {"2024/02/01", "2024/02/30"},
                               {"", "2024/02/28"}}) {
        seen.clear();
        answer(1);
        list(s, period.first, period.second);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, "조회일자를 확인하십시오.");
        EXPECT_EQ(seen[0].lines.first(), "조회기간이 입력되지 않았거나, 잘못 입력되었습니다.");
        EXPECT_EQ(listed(s, 1), QStringList{"2024/02/10"}) << "nothing was read";
    }
}

TEST_F(ExchangeRates, DeleteOfAMissingDayChangesNothingAndAStoredDayGoes)
{
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD) VALUES ('2024/03/01', 1), ('2024/03/02', 2)"));
    list(s, "2024/03/01", "2024/03/31");
    type("2024/03/05", "0", "0", "0");
    answer(1);
    s->Data_del();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "데이타가 없습니다.");
    EXPECT_EQ(seen[0].lines.first(), "삭제하고자 하는 기준일의 데이타가 없습니다.");
    EXPECT_EQ(count(), 2);

    seen.clear();
    s->txtSTD_DATE->setText("2024/03/01");
    answer(3);
    answer(1);
    s->Data_del();
    EXPECT_EQ(headlines(), (QStringList{"데이터 삭제", "삭제 하였습니다."}));
    EXPECT_EQ(rows("SELECT STD_DATE FROM EX_RATE"), QStringList{"2024/03/02"});
    EXPECT_EQ(listed(s, 1), QStringList{"2024/03/02"}) << "listed again after the delete";
    EXPECT_EQ(s->txtSTD_DATE->Text(), "2024/03/01") << "the panel keeps its values";
}

TEST_F(ExchangeRates, DongCaptionsComeFromTheCodeOfEachColumnsPosition)
{
    s->close();
    ASSERT_TRUE(exec("DELETE FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '45'"));
    ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                     "('30', '45', '5', N'VND(해솔청구)'), ('30', '45', '9', N'은행매도'), ('30', '45', '3', N'원화')"));
    s = open<KNTI0709>("KNTI0709");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->captions, (QStringList{"", "VND(해솔청구)", "", "", "", "은행매도"}));
    const QStringList expected{"", "VND(해솔청구)", "", "", "", "은행매도"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s->TitVnd[std::size_t(i)]->text(), expected[i]) << i;
        EXPECT_EQ(s->SSNav.SS->GetText(4 + i, ss::SpreadHeader), expected[i]) << i;
    }
}

TEST_F(ExchangeRates, UnreadableCaptionsStillPrepareTheScreen)
{
    s->close();
    ASSERT_TRUE(exec("DROP TABLE TCF011"));
    s = open<KNTI0709>("KNTI0709");
    ASSERT_NE(s, nullptr);
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("항목명을 읽지 못하였습니다")) << shown.last().toStdString();
    EXPECT_EQ(s->captions, QStringList(6, QString()));
    EXPECT_EQ(s->SSNav.SS->MaxCols(), 10) << "the grid is set up";
    EXPECT_EQ(s->txtSTD_DATE->Text(), "2024/03/14") << "the defaults are set";
    type("2024/03/01", "1", "1", "1");
    save(s);
    EXPECT_EQ(count(), 1);
}

TEST_F(ExchangeRates, PeriodListsTheDaysInOrderWithExactAverages)
{
    // 20 working days of January: 19 at 1,350.10 and one at 1,350.20 average exactly 1,350.105,
    // which rounds once to 1,350.11; the won and dong rates likewise.
    QStringList values;
    for (int d = 31; d >= 1; --d) {
        const QDate day(2024, 1, d);
        if (day.dayOfWeek() >= 6 || d > 28) continue;
        values << QStringLiteral("('%1', %2, 0.052631, 25400, 25401, 0, 0, 0, 0)")
                      .arg(day.toString("yyyy/MM/dd"), d == 2 ? "1350.20" : "1350.10");
    }
    ASSERT_EQ(values.size(), 20);
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, KRW, VND, VND_1, VND_2, VND_3, VND_4, VND_5) VALUES "
                     + values.join(", ")));
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, VND_1) VALUES ('2024/02/01', 9999, 1)"));
    ASSERT_TRUE(exec("UPDATE EX_RATE SET VND_1 = 25402 WHERE STD_DATE = '2024/01/03'"));
    list(s, "2024/01/01", "2024/01/31");
    const QStringList days = listed(s, 1);
    ASSERT_EQ(days.size(), 20);
    QStringList sorted = days;
    sorted.sort();
    EXPECT_EQ(days, sorted) << "ordered by the day";
    fpSpread& sum = *s->SSNav.SS_SUM;
    EXPECT_EQ(sum.GetText(2, 1), "1,350.11");
    EXPECT_EQ(sum.GetText(3, 1), "0.052631");
    EXPECT_EQ(sum.GetText(4, 1), "25,400");
    EXPECT_EQ(sum.GetText(5, 1), "25,401") << "25,401.05 rounds down";
    EXPECT_EQ(sum.GetText(1, 1), "");
    EXPECT_EQ(sum.GetText(10, 1), "");
    const QStringList info = s->infoText.split("\r\n");
    ASSERT_EQ(info.size(), 4);
    EXPECT_EQ(info[0], "조회기간 : 2024/01/01 ~ 2024/01/31");
    EXPECT_EQ(info[1], "조회일시 : 2024/03/14 10:20:30");
    EXPECT_EQ(info[2], "레코드수 : 20 건 (라인수 : 20 라인)");
    EXPECT_TRUE(info[3].startsWith("소요시간 : ")) << info[3].toStdString();
    // the seconds by "#,##0.#": a tenth of 0 leaves the point alone ("0.", never "0.0")
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^소요시간 : [0-9,]+\\.[1-9]?초$")).match(info[3]).hasMatch())
        << info[3].toStdString();
    EXPECT_EQ(s->SSNav.Tips[0]->TipText(), s->infoText);
}

TEST_F(ExchangeRates, EmptyPeriodShowsOneBlankRowAndNoClickLoadsAnything)
{
    answer(1);
    list(s, "2024/01/01", "2024/01/31");
    EXPECT_EQ(headlines(), QStringList{"조회된 데이타가 없습니다."});
    EXPECT_EQ(seen[0].lines.first(), "조회조건을 다시한번 확인하여 주십시오.");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(s->infoText, "없음");
    EXPECT_EQ(s->mode, "추가");

    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD) VALUES ('2024/01/05', 7)"));
    s->txtSTD_DATE->setText("2024/03/14");
    s->SS_Click(1, 1); // before a query
    EXPECT_EQ(s->txtSTD_DATE->Text(), "2024/03/14");
    list(s, "2024/01/01", "2024/01/31");
    s->SS_Click(1, ss::SpreadHeader);
    s->SS_Click(1, 0);
    EXPECT_EQ(s->txtSTD_DATE->Text(), "2024/03/14") << "the header row loads nothing";
    s->SS_Click(1, 1);
    EXPECT_EQ(s->txtSTD_DATE->Text(), "2024/01/05");
}

// A period whose rows cannot be read says why in the error box, the grid left empty, nothing listed.
TEST_F(ExchangeRates, APeriodThatCannotBeReadSaysWhy)
{
    ASSERT_TRUE(exec("DROP TABLE EX_RATE"));
    QList<platform::ShownDialog> boxes;
    {
        platform::ScopedScriptedDialogs local;
        local.setAnswerOkBoxes(true);
        list(s, "2024/01/01", "2024/01/31");
        boxes = local.shown();
    }
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, gsMsgTitle());
    EXPECT_FALSE(boxes[0].text.trimmed().isEmpty());
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->SSNav.SS->GetText(1, 1), "");
}

TEST_F(ExchangeRates, SaveRelistsOnlyAfterAQuery)
{
    type("2024/03/01", "1", "1", "1");
    save(s);
    EXPECT_EQ(s->SSNav.SS->GetText(1, 1), "") << "no query yet: the grid stays";
    list(s, "2024/03/01", "2024/03/31");
    type("2024/03/02", "2", "1", "1");
    save(s);
    EXPECT_EQ(listed(s, 1), (QStringList{"2024/03/01", "2024/03/02"}));
}

// Two workstations save the same new day: the second one's question was asked before the first
// one's row was there, and its save must not overwrite that row.
TEST_F(ExchangeRates, DaySavedMeanwhileElsewhereIsNotOverwritten)
{
    type("2024/03/01", "1350", "0.05", "25400", "here");
    dialogs.answerWindow([this](QDialog& d) {
        EXPECT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, REMARK, INS_SCODE) VALUES ('2024/03/01', 1400, "
                         "'there', 'OTHER')"));
        static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2);
    });
    s->Data_Save();
    EXPECT_EQ(rows("SELECT USD, REMARK, INS_SCODE FROM EX_RATE"), QStringList{"1400|there|OTHER"});
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("저장실패|자료가 저장되지 않았습니다.")) << shown[0].toStdString();

    // The next save asks to update; a change made meanwhile is refused the same way.
    dialogs.answerWindow([this](QDialog& d) {
        seen.push_back({static_cast<FrmMsgScr&>(d).lblTitle->text(), {}, {}, {}, -1});
        EXPECT_TRUE(exec("UPDATE EX_RATE SET USD = 1401, INS_SCODE = 'OTHER2' WHERE STD_DATE = '2024/03/01'"));
        static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2);
    });
    s->Data_Save();
    EXPECT_EQ(headlines(), QStringList{"데이터 수정"});
    EXPECT_EQ(rows("SELECT USD, INS_SCODE FROM EX_RATE"), QStringList{"1401|OTHER2"});
    EXPECT_EQ(messages().size(), 1);

    // And a day deleted elsewhere after the delete's question is no failure of this one's making.
    seen.clear();
    dialogs.answerWindow([this](QDialog& d) {
        EXPECT_TRUE(exec("DELETE FROM EX_RATE"));
        EXPECT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD) VALUES ('2024/03/01', 5)"));
        static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2);
    });
    s->Data_del();
    EXPECT_EQ(rows("SELECT USD FROM EX_RATE"), QStringList{"5"}) << "a row stored anew is not deleted unseen";
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(ExchangeRates, PrimaryKeyHoldsOneRowPerDay)
{
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD) VALUES ('2024/03/01', 1)"));
    db::DbSession other(gobjConnHolder->Connection());
    EXPECT_FALSE(other.ExecuteSql("INSERT INTO EX_RATE (STD_DATE, USD) VALUES ('2024/03/01', 2)"));
    EXPECT_EQ(count(), 1);
}

TEST_F(ExchangeRates, ClosingWithUnsavedInputAsks)
{
    s->txtSTD_DATE->setText("2024/03/01");
    QTest::keyClicks(s->txtREMARK, "x");
    ASSERT_TRUE(s->fnHasUnsavedInput());
    dialogs.answerMessage(platform::ID_YES, "저장하지 않은 입력 내용이 있습니다.");
    answer(1);
    s->close();
    EXPECT_EQ(headlines(), QStringList{"저장하였습니다."}) << "the closing question asked already";
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace

namespace {

// Where the comma is the decimal mark "1396,79" is a rate of 1,396.79: typed into the dollar box
// and left, in either work language, it is refused with the message and the box keeps the focus
// and the text; F5 pressed with the focus still in it saves nothing either.
TEST_F(ExchangeRates, ARateTypedWithADecimalCommaIsRefusedAndKeepsTheFocus)
{
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    for (const auto& l : numbertest::kLanguages) {
        for (const QString typed : {"1396,79", "20,5", "0,8"}) {
            SCOPED_TRACE((l.language + " " + typed).toStdString());
            const numbertest::WorkLanguage language(l.language);
            type("2024/03/01", "0", "0", "0");
            s->txtUSD->setFocus();
            s->txtUSD->selectAll();
            QTest::keyClicks(s->txtUSD, typed);
            QTest::keyClick(s->txtUSD, Qt::Key_Tab);
            QCoreApplication::processEvents();
            ASSERT_TRUE(numbertest::fnRefused(messages(), l, typed));
            EXPECT_EQ(QApplication::focusWidget(), s->txtUSD);
            EXPECT_EQ(s->txtUSD->Text(), typed);

            QTest::keyClick(s->txtUSD, Qt::Key_F5);
            QCoreApplication::processEvents();
            EXPECT_EQ(messages().size(), 1) << "the refusal again, and no question to save";
            EXPECT_EQ(count(), 0);
        }
    }
    // Typed as a rate with a point, or with thousands as such, it is saved.
    s->txtUSD->selectAll();
    QTest::keyClicks(s->txtUSD, "1,396.79");
    answer(3);
    answer(1);
    QTest::keyClick(s->txtUSD, Qt::Key_F5);
    EXPECT_EQ(one("SELECT USD FROM EX_RATE"), "1396.79");
}

} // namespace
