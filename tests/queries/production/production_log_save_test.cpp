// The production requirement log's save on the mill's day: nothing queried, No, a table of edits
// saved in turn (nothing changed, a memo over three rounds, memo and tension, two combinations, a
// cleared number, blanks and letter case, a second save, the later knitter's block), the query
// afterwards; a failing second statement; another workstation's tension or memo since the query
// (also on one round only), a round or combination deleted meanwhile; rounds whose memos differed
// when read; too long, a NAME_NO that is no number, a length or tension below 0; the
// unsaved-input question; the save right.
#include "controls/grid_test_util.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "gridtools/grid_test_support.h"
#include "queries/production/KNTQ0107_2.h"
#include "queries/production/production_log_fixture.h"

namespace production_log_save_test {

enum { kLlStd = 15, kLlF = 16, kLlT = 17, kTF = 22, kTT = 23, kMemo = 30, kSub = 31 };

class LogSave : public queriestest::ProductionLogDay {
public:
    KNTQ0107_2* queryDay(KNTQ0107_2* s)
    {
        s->NOWDate->setText("2031/03/14");
        if (s->mode == "조회") answerBox(dialogs, 3); // the query again over rows listed
        answerBox(dialogs, 3);                          // no condition but the day
        s->Data_Query();
        EXPECT_EQ(s->mode, "조회");
        return s;
    }
    KNTQ0107_2* opened()
    {
        auto* s = open<KNTQ0107_2>("KNTQ0107_2");
        EXPECT_NE(s, nullptr);
        return s ? queryDay(s) : nullptr;
    }
    // Queried in a shown, active main window: the keys and the focus behave as on a desktop only there.
    KNTQ0107_2* openedShown()
    {
        gfrmMain->resize(1200, 800);
        gfrmMain->show();
        gfrmMain->activateWindow();
        if (!QTest::qWaitForWindowExposed(gfrmMain)) return nullptr;
        return opened();
    }
    // The first row of a combination's knitter.
    static int rowOf(KNTQ0107_2& s, const QString& po, int serl, int nameNo, const QString& sub = "0001")
    {
        fpSpread& g = *s.SSNav.SS;
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(46, r) == po && g.GetText(47, r).toInt() == serl && g.GetText(7, r).toInt() == nameNo
                && g.GetText(kSub, r) == sub)
                return r;
        ADD_FAILURE() << "no row of " << po.toStdString() << "/" << nameNo;
        return 1;
    }
    static void edit(KNTQ0107_2& s, int col, int row, const QString& text) { s.SSNav.SS->SetText(col, row, text); }
    // Saves with the question answered `press` (3 Yes, 4 No); the boxes of the progress window.
    QStringList save(KNTQ0107_2& s, long press, bool refused = false)
    {
        std::vector<BoxSeen> seen;
        answerBox(dialogs, press, &seen);
        if (press == 3 && !refused) answerBox(dialogs, 1, &seen);
        s.Data_Save();
        QStringList out;
        for (const BoxSeen& b : seen) out << b.title + "|" + b.lines.join("/");
        return out;
    }
    // JERSEY's combinations: NAME_NO, standard, LL_F, LL_T, T_F, T_T ('~' / -1 for NULL).
    QStringList patterns()
    {
        QStringList out;
        for (const QString& r : rows("SELECT NAME_NO, COALESCE(LL_STD, '~'), COALESCE(LL_F, -1), COALESCE(LL_T, -1), "
                                     "COALESCE(T_F, -1), COALESCE(T_T, -1) FROM MK_WS_PATTERN WHERE PO_NO = 'P1' AND WS_SERL = 1 "
                                     "ORDER BY NAME_NO")) {
            QStringList f = r.split('|');
            for (int i = 2; i < f.size(); ++i) f[i] = QString::number(f[i].toDouble());
            out << f.join('|');
        }
        return out;
    }
    // JERSEY's three rounds' memos.
    QString memos() { return rows("SELECT COALESCE(SOYO_MEMO, '~') FROM MK_WS_STYLE WHERE PO_NO = 'P1' AND WS_SERL = 1 ORDER BY STEP").join('|'); }
    std::shared_ptr<db::Connection> other() { return shell_->openWorkstation(); }
};

const QString kAsk = "저장 확인|" + QString("자료를 저장하시겠습니까?");
const QString kNone = "저장 확인|저장할 자료가 없습니다.     ";
QString savedCount(int n) { return QString("저장 확인|%1건의 자료를 저장하였습니다.     ").arg(n); }
const QStringList kPatternsRead = {"1|28cm|2.8|3.1|3.5|-1", "2|~|-1|-1|-1|-1", "3|~|-1|-1|-1|-1"};
const QString kMemosRead = "O'NEIL 전달|O'NEIL 전달|O'NEIL 전달";

TEST_F(LogSave, NothingQueriedOrNoSavesNothing)
{
    auto* s = open<KNTQ0107_2>("KNTQ0107_2");
    ASSERT_NE(s, nullptr);
    const int before = dialogs.shown().size();
    s->Data_Save();
    EXPECT_EQ(dialogs.shown().size(), before) << "nothing queried: nothing asked";
    queryDay(s);
    edit(*s, kMemo, rowOf(*s, "P1", 1, 1), "MINE");
    // No, and the question closed without a button (no Yes either), save nothing and say nothing.
    for (const long press : {4L, 0L}) {
        SCOPED_TRACE(press);
        EXPECT_EQ(save(*s, press), QStringList{kAsk});
        EXPECT_EQ(memos(), kMemosRead);
        EXPECT_EQ(boxes(), QStringList());
    }
}

TEST_F(LogSave, EditsSavedInTurn)
{
    KNTQ0107_2* s = opened();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    const int body = rowOf(*s, "P1", 1, 1), collar = rowOf(*s, "P1", 1, 2), later = rowOf(*s, "P1", 1, 2, "S01");
    ASSERT_EQ(g.GetText(kMemo, body), "O'NEIL 전달");
    ASSERT_EQ(g.GetText(kLlStd, body), "28cm");
    // The later knitter's block shows the combination's settings and takes no typing.
    g.Col = kTF;
    g.Row = later;
    EXPECT_TRUE(g.Lock());
    g.Row = collar;
    EXPECT_FALSE(g.Lock());

    const struct {
        const char* name;
        std::vector<std::tuple<int, int, const char*>> edits; // column, row, text
        QString notice;
        QStringList patterns;
        QString memos;
    } steps[] = {
        {"nothing changed", {}, kNone, kPatternsRead, kMemosRead},
        {"a memo over the three rounds", {{kMemo, body, "  NEW 'Q' 메모 "}}, savedCount(1), kPatternsRead,
         "NEW 'Q' 메모|NEW 'Q' 메모|NEW 'Q' 메모"},
        {"memo and a tension", {{kMemo, body, "MEMO2"}, {kTF, body, "2.5"}}, savedCount(2),
         {"1|28cm|2.8|3.1|2.5|0", "2|~|-1|-1|-1|-1", "3|~|-1|-1|-1|-1"}, "MEMO2|MEMO2|MEMO2"}, // all thirteen, never NULL
        {"two combinations, each by its NAME_NO", {{kLlF, body, "3"}, {kLlT, collar, "2.2"}}, savedCount(2),
         {"1|28cm|3|3.1|2.5|0", "2||0|2.2|0|0", "3|~|-1|-1|-1|-1"}, "MEMO2|MEMO2|MEMO2"},
        {"a cleared 2.5 written as 0", {{kTF, body, ""}}, savedCount(1), {"1|28cm|3|3.1|0|0", "2||0|2.2|0|0", "3|~|-1|-1|-1|-1"},
         "MEMO2|MEMO2|MEMO2"},
        {"the second save writes nothing", {}, kNone, {"1|28cm|3|3.1|0|0", "2||0|2.2|0|0", "3|~|-1|-1|-1|-1"}, "MEMO2|MEMO2|MEMO2"},
        {"blanks around the memo", {{kMemo, body, "  MEMO2 "}}, kNone, {"1|28cm|3|3.1|0|0", "2||0|2.2|0|0", "3|~|-1|-1|-1|-1"},
         "MEMO2|MEMO2|MEMO2"},
        {"blanks around the standard", {{kLlStd, body, "28cm "}}, savedCount(1),
         {"1|28cm |3|3.1|0|0", "2||0|2.2|0|0", "3|~|-1|-1|-1|-1"}, "MEMO2|MEMO2|MEMO2"},
        {"letter case", {{kLlStd, body, "28CM "}, {kMemo, body, "memo2"}}, savedCount(2),
         {"1|28CM |3|3.1|0|0", "2||0|2.2|0|0", "3|~|-1|-1|-1|-1"}, "memo2|memo2|memo2"},
        {"only the later knitter's block", {{kTT, later, "9"}}, kNone, {"1|28CM |3|3.1|0|0", "2||0|2.2|0|0", "3|~|-1|-1|-1|-1"},
         "memo2|memo2|memo2"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.name);
        for (const auto& [col, row, text] : st.edits) edit(*s, col, row, QString::fromUtf8(text));
        EXPECT_EQ(save(*s, 3), QStringList({kAsk, st.notice}));
        EXPECT_EQ(patterns(), st.patterns);
        EXPECT_EQ(memos(), st.memos);
        EXPECT_EQ(boxes(), QStringList());
    }
    // Never an audit column; the query afterwards shows what was saved.
    EXPECT_EQ(count("MK_WS_PATTERN", "UP_SCODE IS NOT NULL OR UP_DATE IS NOT NULL"), 0);
    EXPECT_EQ(count("MK_WS_STYLE", "UP_SCODE IS NOT NULL OR UP_DATE IS NOT NULL"), 0);
    queryDay(s);
    EXPECT_EQ(g.GetText(kMemo, rowOf(*s, "P1", 1, 1)), "memo2");
    EXPECT_EQ(g.GetText(kLlStd, rowOf(*s, "P1", 1, 1)), "28CM ");
    EXPECT_EQ(g.GetText(kLlT, rowOf(*s, "P1", 1, 2, "S01")), g.GetText(kLlT, rowOf(*s, "P1", 1, 2)));
    EXPECT_EQ(boxes(), QStringList());
}

// The second statement fails: the first goes back with it, the box comes after the transaction
// has ended, and the user's edits stay.
TEST_F(LogSave, AFailedStatementWritesNothingAndKeepsTheEdits)
{
    KNTQ0107_2* s = opened();
    ASSERT_NE(s, nullptr);
    const int body = rowOf(*s, "P1", 1, 1);
    edit(*s, kMemo, body, "MINE");
    edit(*s, kTF, body, "7");
    auto c = gobjConnHolder->Connection();
    if (c->isServer())
        c->execNative("CREATE FUNCTION knt_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "RAISE EXCEPTION 'planted'; END $$; "
                      "CREATE TRIGGER knt_test_refuse BEFORE UPDATE ON mk_ws_pattern FOR EACH ROW EXECUTE FUNCTION knt_test_refuse()");
    else
        c->execNative("CREATE TRIGGER KNT_TEST_REFUSE BEFORE UPDATE ON MK_WS_PATTERN BEGIN SELECT RAISE(ABORT, 'planted'); END");
    EXPECT_EQ(save(*s, 3, true), QStringList{kAsk});
    EXPECT_EQ(boxes(), QStringList{"저장실패|저장중 에러가 발생하여저장하지 못했습니다. 다시 저장하여 주십시오.     "});
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(memos(), kMemosRead);
    EXPECT_EQ(patterns(), kPatternsRead);
    EXPECT_EQ(s->SSNav.SS->GetText(kMemo, body), "MINE");
    EXPECT_EQ(s->SSNav.SS->GetText(kTF, body).toDouble(), 7);
}

// Refused before the question: too long for the column, a NAME_NO that is no number.
TEST_F(LogSave, BadInputRefusedBeforeTheQuestion)
{
    KNTQ0107_2* s = opened();
    ASSERT_NE(s, nullptr);
    const int body = rowOf(*s, "P1", 1, 1);
    const struct {
        const char* name;
        int col;
        QString text;
        const char* names;
    } cases[] = {
        {"a memo of 201", kMemo, QString(201, QChar(u'가')), "ST-A"},
        {"a standard of 31", kLlStd, QString(31, QChar('x')), "ST-A"},
        {"a NAME_NO that is no number", 7, "1 OR 1=1", "ST-A"},
        {"a tension below 0", kTF, "-5", "텐션F 값은 0 이상 999,999.99 이하의 숫자로 소수 두 자리까지 입력하십시오: -5 (STYLE NO: ST-A"},
        {"a loop length below 0", kLlT, "-0.5", "루프장T 값은 0 이상 999,999.99 이하의 숫자로 소수 두 자리까지 입력하십시오: -0.5 (STYLE NO: ST-A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString was = s->SSNav.SS->GetText(c.col, body);
        edit(*s, c.col, body, c.text);
        const int before = dialogs.shown().size();
        s->Data_Save();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().last().title, "자료에러");
        EXPECT_TRUE(dialogs.shown().last().text.contains(c.names)) << dialogs.shown().last().text.toStdString();
        boxes();
        edit(*s, c.col, body, was);
    }
    EXPECT_EQ(memos(), kMemosRead);
    EXPECT_EQ(patterns(), kPatternsRead);
    // A quote in the memo and the standard is stored as typed.
    edit(*s, kMemo, body, "O'NEIL's");
    edit(*s, kLlStd, body, "28'cm");
    EXPECT_EQ(save(*s, 3), QStringList({kAsk, savedCount(2)}));
    EXPECT_EQ(memos(), "O'NEIL's|O'NEIL's|O'NEIL's");
    EXPECT_EQ(patterns().value(0), "1|28'cm|2.8|3.1|3.5|0");
}

// Without the save right Save is off (with it, the cases above save).
TEST_F(LogSave, SaveOffWithoutTheSaveRight)
{
    ASSERT_NE(open<KNTQ0107_2>("KNTQ0107_2", "0011"), nullptr);
    EXPECT_FALSE(buttonsOn().contains(BTN_SAVE));
}

// On a database another workstation reaches too.
class LogSaveShared : public LogSave {
public:
    LogSaveShared()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
};

TEST_F(LogSaveShared, AnotherWorkstationsChangeRefusesTheWholeSave)
{
    KNTQ0107_2* s = opened();
    ASSERT_NE(s, nullptr);
    const struct {
        const char* name;
        const char* theirs;
        const char* refusal;
        const char* memos;
    } cases[] = {
        {"a tension saved since", "UPDATE MK_WS_PATTERN SET T_F = 9 WHERE PO_NO = 'P1' AND WS_SERL = 1 AND NAME_NO = 1",
         "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (STYLE NO: ST-A)", "O'NEIL 전달|O'NEIL 전달|O'NEIL 전달"},
        {"a memo saved since", "UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P1' AND WS_SERL = 1",
         "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (STYLE NO: ST-A)", "THEIRS|THEIRS|THEIRS"},
        {"the rounds deleted meanwhile", "DELETE FROM MK_WS_STYLE WHERE PO_NO = 'P1' AND WS_SERL = 1",
         "저장실패|삭제된 자료입니다. 다시 조회하십시오. (STYLE NO: ST-A)", ""},
        {"one round's memo saved since (the shipping log saves one round)",
         "UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P1' AND WS_SERL = 1 AND STEP = 2",
         "저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (STYLE NO: ST-A)", "O'NEIL 전달|THEIRS|O'NEIL 전달"},
        {"the combination deleted meanwhile", "DELETE FROM MK_WS_PATTERN WHERE PO_NO = 'P1' AND WS_SERL = 1 AND NAME_NO = 1",
         "저장실패|삭제된 자료입니다. 다시 조회하십시오. (STYLE NO: ST-A)", "O'NEIL 전달|O'NEIL 전달|O'NEIL 전달"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE WHERE PO_NO = 'P1' AND WS_SERL = 1"));
        ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, STATUS, SOYO_MEMO) "
                         "VALUES ('P1', '0002', 1, 1, '2031/03/01', '2031/04/01', 2.5, 'N', 'O''NEIL 전달'), "
                         "('P1', '0002', 1, 2, '2031/03/05', '2031/04/10', 3, 'N', 'O''NEIL 전달'), "
                         "('P1', '0002', 1, 3, '2031/03/20', '2031/05/01', 3, 'N', 'O''NEIL 전달')"));
        ASSERT_TRUE(exec("DELETE FROM MK_WS_PATTERN WHERE PO_NO = 'P1' AND WS_SERL = 1 AND NAME_NO = 1"));
        ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME, LL_STD, LL_F, LL_T, T_F, T_SP) "
                         "VALUES ('P1', '0002', 1, 1, 'BODY', '28cm', 2.8, 3.1, 3.5, 4.2)"));
        queryDay(s);
        const int body = rowOf(*s, "P1", 1, 1);
        // The memo goes first, the tension after it: a refusal of either takes both back.
        edit(*s, kMemo, body, "MINE");
        edit(*s, kTF, body, "5");
        {
            db::DbSession theirs(other());
            ASSERT_TRUE(theirs.ExecuteSql(QString::fromUtf8(c.theirs)));
        }
        EXPECT_EQ(save(*s, 3, true), QStringList{kAsk});
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(memos(), QString::fromUtf8(c.memos));
        EXPECT_NE(one("SELECT COALESCE(T_F, 0) FROM MK_WS_PATTERN WHERE PO_NO = 'P1' AND NAME_NO = 1").toDouble(), 5.0);
        EXPECT_EQ(s->SSNav.SS->GetText(kMemo, body), "MINE") << "the edits stay";
    }
}

// The rounds of a worksheet held memos of their own when the log read them (it shows the memo of
// the round its last row is in, here the first): its memo is saved over all of them, and again
// over what it wrote, until another workstation saves one of them.
TEST_F(LogSaveShared, RoundsThatDifferedWhenReadTakeTheMemoOverAll)
{
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = CASE STEP WHEN 2 THEN '2차 메모' WHEN 3 THEN NULL ELSE SOYO_MEMO END "
                     "WHERE PO_NO = 'P1' AND WS_SERL = 1"));
    KNTQ0107_2* s = opened();
    ASSERT_NE(s, nullptr);
    const int body = rowOf(*s, "P1", 1, 1);
    ASSERT_EQ(s->SSNav.SS->GetText(kMemo, body), "O'NEIL 전달");
    edit(*s, kMemo, body, "MINE");
    EXPECT_EQ(save(*s, 3), QStringList({kAsk, savedCount(1)}));
    EXPECT_EQ(memos(), "MINE|MINE|MINE");
    edit(*s, kMemo, body, "MINE 2");
    EXPECT_EQ(save(*s, 3), QStringList({kAsk, savedCount(1)}));
    EXPECT_EQ(memos(), "MINE 2|MINE 2|MINE 2");
    {
        db::DbSession theirs(other());
        ASSERT_TRUE(theirs.ExecuteSql("UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P1' AND WS_SERL = 1 AND STEP = 2"));
    }
    edit(*s, kMemo, body, "MINE 3");
    EXPECT_EQ(save(*s, 3, true), QStringList{kAsk});
    EXPECT_EQ(boxes(), QStringList{"저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (STYLE NO: ST-A)"});
    EXPECT_EQ(memos(), "MINE 2|THEIRS|MINE 2");
}

// Input typed into the grid and not saved: a query, the reset or closing asks first.
// The cell's open editor, if any.
QLineEdit* openEditor(fpSpread& g)
{
    for (QLineEdit* e : g.findChildren<QLineEdit*>())
        if (e->isVisible() && qobject_cast<QAbstractItemView*>(e->parentWidget() ? e->parentWidget()->parentWidget() : nullptr))
            return e;
    return nullptr;
}

// Typed key by key, a settings cell keeps every digit typed: 0.001 in a tension of one decimal is
// neither shown as 0.0 nor saved as 0 without a word. Leaving the cell (Enter) or the save (F5,
// the editor still open) refuses it with its reason, the cell still holding what was typed, and
// nothing is stored; a minus stays as typed, for the save to refuse with its reason.
TEST_F(LogSave, ASettingsCellKeepsWhatIsTypedAndRefusesItWithItsReason)
{
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    KNTQ0107_2* s = opened();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    const int body = rowOf(*s, "P1", 1, 1);
    const struct {
        int col;
        const char* typed;
        const char* told; // in the refusal's text as the cell is left, or "" for none
    } cases[] = {
        {kTF, "0.001", "\"0.001\": 이 칸은 소수 1자리까지 받습니다"},
        {kLlF, "0.001", "\"0.001\": 이 칸은 소수 2자리까지 받습니다"},
        {kTF, "-2", ""}, // kept as typed: the save refuses it with its reason (below 0)
        {kTF, "4.", ""},
    };
    for (const bool bySave : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (bySave ? " saved" : " left"));
            gridtest::clickCell(g, c.col, body);
            const int before = dialogs.shown().size();
            gridtest::type(g, c.typed);
            QCoreApplication::processEvents();
            EXPECT_EQ(dialogs.shown().size(), before) << "no box while it is typed";
            QLineEdit* editor = openEditor(g);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
            if (!*c.told) {
                gridtest::key(g, Qt::Key_Escape);
                continue;
            }
            if (bySave)
                gridtest::key(g, Qt::Key_F5);
            else
                gridtest::key(g, Qt::Key_Return);
            QCoreApplication::processEvents();
            ASSERT_EQ(dialogs.shown().size(), before + 1) << "refused, and nothing asked";
            EXPECT_EQ(dialogs.shown().last().title, "숫자 입력 오류");
            EXPECT_TRUE(dialogs.shown().last().text.contains(QString::fromUtf8(c.told))) << dialogs.shown().last().text.toStdString();
            editor = openEditor(g);
            ASSERT_NE(editor, nullptr) << "the cell is still being edited";
            EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
            gridtest::key(g, Qt::Key_Escape);
            EXPECT_EQ(patterns(), kPatternsRead) << "nothing stored";
        }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(LogSave, UnsavedCorrectionsAreAskedAbout)
{
    KNTQ0107_2* s = openedShown();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    const int body = rowOf(*s, "P1", 1, 1);
    gridtest::clickCell(g, kTF, body);
    gridtest::type(g, "6");
    gridtest::key(g, Qt::Key_Return);
    ASSERT_TRUE(s->fnHasUnsavedInput());
    for (const char* step : {"query", "reset", "close"}) {
        SCOPED_TRACE(step);
        dialogs.answerMessage(platform::ID_CANCEL);
        const int before = dialogs.shown().size();
        if (QString(step) == "query") s->Data_Query();
        else if (QString(step) == "reset") s->Data_Insert();
        else EXPECT_FALSE(s->close());
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().last().title, "입력 내용 확인");
        EXPECT_EQ(s->mode, "조회") << "the rows stay";
        boxes();
    }
    // Saved: nothing is asked any more.
    EXPECT_EQ(save(*s, 3), QStringList({kAsk, savedCount(1)}));
    EXPECT_FALSE(s->fnHasUnsavedInput());
    // Typed again and let go at the reset: that one question, no reset question after it.
    gridtest::clickCell(g, kTF, body);
    gridtest::type(g, "7");
    gridtest::key(g, Qt::Key_Return);
    ASSERT_TRUE(s->fnHasUnsavedInput());
    dialogs.answerMessage(platform::ID_NO);
    const int before = dialogs.shown().size();
    s->Data_Insert();
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().last().title, "입력 내용 확인");
    EXPECT_EQ(s->mode, "추가") << "reset";
    EXPECT_FALSE(s->fnHasUnsavedInput());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// So is it at the query and each step button: let go, the rows are listed again without asking
// "다시 조회를 하시겠습니까?" after it (only the day is given, so the all-data question follows).
TEST_F(LogSave, QueryOverTypedCorrectionsAsksOneQuestion)
{
    KNTQ0107_2* s = openedShown();
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    const struct {
        const char* step;
        void (KNTQ0107_2::*run)();
    } steps[] = {{"query", &KNTQ0107_2::Data_Query}, {"top", &KNTQ0107_2::Data_Top},
                 {"previous", &KNTQ0107_2::Data_Previous}, {"next", &KNTQ0107_2::Data_Next},
                 {"bottom", &KNTQ0107_2::Data_Bottom}};
    for (const auto& c : steps) {
        SCOPED_TRACE(c.step);
        gridtest::clickCell(g, kTF, rowOf(*s, "P1", 1, 1));
        gridtest::type(g, "6");
        gridtest::key(g, Qt::Key_Return);
        ASSERT_TRUE(s->fnHasUnsavedInput());
        boxes();
        dialogs.answerMessage(platform::ID_NO, "입력 내용 확인");
        std::vector<BoxSeen> asked;
        answerBox(dialogs, 3, &asked);
        (s->*c.run)();
        EXPECT_EQ(boxes().size(), 1) << "the unsaved-input question";
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].lines.join("/"), "입력된 조회조건이 없습니다./모든 데이타를 조회 하시겠습니까?");
        EXPECT_EQ(s->mode, "조회") << "listed again";
        EXPECT_FALSE(s->fnHasUnsavedInput());
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
    // With nothing typed the frame still asks before listing again.
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 4, &seen);
    s->Data_Query();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "조회 확인");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace production_log_save_test
