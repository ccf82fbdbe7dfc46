// The requirement logs' memo save on the mill's day, both twins: nothing queried, No, two styles
// changed (a quote, blanks trimmed), nothing changed, an emptied memo, a second save, the query
// afterwards; and the refusals: another workstation's memo since the query (on its own
// connection), a style deleted meanwhile, a memo too long for its column; closing with a memo
// typed and not saved asks first.
#include "controls/boxes/date_box.h"
#include "controls/grid_test_util.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "gridtools/grid_test_support.h"
#include "number_refusal.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/day_log_fixture.h"

namespace requirement_save_test {

using queries::RequirementLog;

class MemoSave : public queriestest::DayLogs {
public:
    template <class S>
    S* queryDay(S* s)
    {
        s->NOWDate->setText("2031/03/14");
        if (s->mode == "조회") answerBox(dialogs, 3); // the query again over rows listed
        answerBox(dialogs, 3);
        s->Data_Query();
        EXPECT_EQ(s->mode, "조회");
        return s;
    }
    static int firstRow(RequirementLog& s, const QString& po)
    {
        fpSpread& g = *s.SSNav.SS;
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(s.logColumns().po, r).trimmed() == po) return r;
        ADD_FAILURE() << "no row of " << po.toStdString();
        return 1;
    }
    static void edit(RequirementLog& s, const QString& po, const QString& memo)
    {
        s.SSNav.SS->SetText(s.logColumns().memo, firstRow(s, po), memo);
    }
    static QString shown(RequirementLog& s, const QString& po) { return s.SSNav.SS->GetText(s.logColumns().memo, firstRow(s, po)); }
    QString stored(const QString& po) { return one("SELECT COALESCE(YARN_MEMO, '') FROM MK_JSTYLE WHERE PO_NO = '" + po + "'"); }
    // Saves with the question answered `press` (3 Yes, 4 No), the report expected after a Yes
    // unless `refused`; the lines of the boxes shown.
    QStringList save(RequirementLog& s, long press, bool refused = false)
    {
        std::vector<BoxSeen> seen;
        answerBox(dialogs, press, &seen);
        if (press == 3 && !refused) answerBox(dialogs, 1, &seen);
        s.Data_Save();
        QStringList out;
        for (const BoxSeen& b : seen) out << b.title + "|" + b.lines.join("/");
        return out;
    }
    std::shared_ptr<db::Connection> other() { return shell_->openWorkstation(); }

    template <class S>
    void savesOf(const char* id)
    {
        SCOPED_TRACE(id);
        auto* s = open<S>(id);
        ASSERT_NE(s, nullptr);
        // Nothing queried: nothing asked.
        const int before = dialogs.shown().size();
        s->Data_Save();
        EXPECT_EQ(dialogs.shown().size(), before);

        queryDay(s);
        ASSERT_EQ(shown(*s, "P1"), "M-A");
        edit(*s, "P1", "  LOT 혼용 금지  ");
        edit(*s, "P2", "O'NEIL 먼저");
        EXPECT_EQ(save(*s, 4), QStringList{"저장 확인|" + gsMsgSaveAsk()});
        EXPECT_EQ(stored("P1"), "M-A");

        const struct {
            const char* p1; // the memo typed into P1 (nullptr: left)
            const char* report;
            const char* storedP1;
            const char* storedP2;
        } steps[] = {
            {nullptr, "2건의 자료를 저장하였습니다.     ", "LOT 혼용 금지", "O'NEIL 먼저"},
            {nullptr, "저장할 자료가 없습니다.     ", "LOT 혼용 금지", "O'NEIL 먼저"}, // the second save
            {"   ", "1건의 자료를 저장하였습니다.     ", "", "O'NEIL 먼저"},
            {"LOT 혼용 금지 ", "1건의 자료를 저장하였습니다.     ", "LOT 혼용 금지", "O'NEIL 먼저"},
        };
        for (const auto& st : steps) {
            if (st.p1) edit(*s, "P1", st.p1);
            EXPECT_EQ(save(*s, 3), QStringList({"저장 확인|" + gsMsgSaveAsk(), QString("저장 확인|") + st.report})) << st.report;
            EXPECT_EQ(stored("P1"), st.storedP1);
            EXPECT_EQ(stored("P2"), st.storedP2);
            EXPECT_EQ(boxes(), QStringList());
        }
        // The query afterwards reads the saved memos.
        queryDay(s);
        EXPECT_EQ(shown(*s, "P1"), "LOT 혼용 금지");
        EXPECT_EQ(shown(*s, "P2"), "O'NEIL 먼저");
        EXPECT_TRUE(boxes().isEmpty());
    }

    // The screen listed for the day in a shown, active window (where the keys and the focus behave
    // as on a desktop), "NEW" typed into P1's memo and not saved; nullptr when that failed.
    template <class S>
    S* memoTyped(const char* id)
    {
        gfrmMain->resize(1200, 800);
        gfrmMain->show();
        gfrmMain->activateWindow();
        if (!QTest::qWaitForWindowExposed(gfrmMain)) return nullptr;
        auto* s = open<S>(id);
        if (!s) return nullptr;
        queryDay(s);
        fpSpread& g = *s->SSNav.SS;
        gridtest::clickCell(g, s->logColumns().memo, firstRow(*s, "P1"));
        gridtest::type(g, "NEW");
        gridtest::key(g, Qt::Key_Return);
        return s->fnHasUnsavedInput() ? s : nullptr;
    }

    // A memo typed into the grid and not saved: closing asks first, Cancel keeps the screen; once
    // saved, it closes without a question.
    template <class S>
    void closingAsksOf(const char* id)
    {
        SCOPED_TRACE(id);
        S* s = memoTyped<S>(id);
        ASSERT_NE(s, nullptr);
        dialogs.answerMessage(platform::ID_CANCEL);
        int before = dialogs.shown().size();
        EXPECT_FALSE(s->close());
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().last().title, "입력 내용 확인");
        boxes();
        EXPECT_TRUE(s->isLoaded()) << "Cancel stays with the memo";
        EXPECT_EQ(save(*s, 3), QStringList({"저장 확인|" + gsMsgSaveAsk(), "저장 확인|1건의 자료를 저장하였습니다.     "}));
        EXPECT_FALSE(s->fnHasUnsavedInput());
        before = dialogs.shown().size();
        EXPECT_TRUE(s->close());
        EXPECT_EQ(dialogs.shown().size(), before) << "nothing left to ask about";
    }

    // A memo typed and not saved: the query, a step button and the reset ask the unsaved-input
    // question first; Cancel keeps the memo.
    template <class S>
    void queryAndResetAskOf(const char* id)
    {
        SCOPED_TRACE(id);
        S* s = memoTyped<S>(id);
        ASSERT_NE(s, nullptr);
        for (const auto& [what, action] : {std::pair<const char*, void (S::*)()>{"query", &S::Data_Query},
                                           {"next step", &S::Data_Next}, {"reset", &S::Data_Insert}}) {
            SCOPED_TRACE(what);
            boxes();
            dialogs.answerMessage(platform::ID_CANCEL);
            const int before = dialogs.shown().size();
            (s->*action)();
            ASSERT_EQ(dialogs.shown().size(), before + 1);
            EXPECT_EQ(dialogs.shown().last().title, "입력 내용 확인");
            EXPECT_EQ(shown(*s, "P1").trimmed(), "NEW") << "Cancel keeps the memo";
        }
        boxes();
        s->sbMarkSaved();
    }
};

TEST_F(MemoSave, ClosingAsksAboutUnsavedMemosIssueSide) { closingAsksOf<KNTQ0107_3>("KNTQ0107_3"); }
TEST_F(MemoSave, ClosingAsksAboutUnsavedMemosReceiptSide) { closingAsksOf<KNTQ0107_1>("KNTQ0107_1"); }

TEST_F(MemoSave, TheQueryAndTheResetAskAboutUnsavedMemosIssueSide) { queryAndResetAskOf<KNTQ0107_3>("KNTQ0107_3"); }
TEST_F(MemoSave, TheQueryAndTheResetAskAboutUnsavedMemosReceiptSide) { queryAndResetAskOf<KNTQ0107_1>("KNTQ0107_1"); }

TEST_F(MemoSave, IssueSide) { savesOf<KNTQ0107_3>("KNTQ0107_3"); }
TEST_F(MemoSave, ReceiptSide) { savesOf<KNTQ0107_1>("KNTQ0107_1"); }

// On a database another workstation reaches too.
class MemoSaveShared : public MemoSave {
public:
    MemoSaveShared()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
};

// A style deleted since the query, refused whole in each work language (the title is the
// screen's own).
TEST_F(MemoSaveShared, ADeletedStyleIsRefusedInTheWorkLanguage)
{
    auto* s = queryDay(open<KNTQ0107_3>("KNTQ0107_3"));
    ASSERT_NE(s, nullptr);
    edit(*s, "P2", "MINE TOO");
    ASSERT_TRUE(exec("DELETE FROM MK_JSTYLE WHERE PO_NO = 'P2'"));
    for (const auto& [language, expected] : {std::pair{"", "저장실패|삭제된 스타일입니다. 다시 조회하십시오. (STYLE NO: ST-B)"},
                                             {"1", "저장실패|Style này đã bị xóa. Vui lòng tra cứu lại. (STYLE NO: ST-B)"}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        boxes();
        EXPECT_EQ(save(*s, 3, true).size(), 1);
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(expected)});
    }
}

TEST_F(MemoSaveShared, RefusedWithNothingWritten)
{
    auto* s = queryDay(open<KNTQ0107_3>("KNTQ0107_3"));
    ASSERT_NE(s, nullptr);
    // Another workstation saved ST-B's memo since the query: ST-A's update goes back with it.
    edit(*s, "P1", "MINE");
    edit(*s, "P2", "MINE TOO");
    {
        db::DbSession theirs(other());
        ASSERT_TRUE(theirs.ExecuteSql("UPDATE MK_JSTYLE SET YARN_MEMO = 'THEIRS' WHERE PO_NO = 'P2'"));
    }
    EXPECT_EQ(save(*s, 3, true).size(), 1);
    EXPECT_EQ(boxes(), QStringList{"저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (STYLE NO: ST-B)"});
    EXPECT_EQ(stored("P1"), "M-A");
    EXPECT_EQ(stored("P2"), "THEIRS");
    EXPECT_EQ(shown(*s, "P1"), "MINE") << "the edits stay";

    // A style deleted meanwhile.
    queryDay(s);
    edit(*s, "P1", "MINE");
    edit(*s, "P2", "MINE TOO");
    ASSERT_TRUE(exec("DELETE FROM MK_JSTYLE WHERE PO_NO = 'P2'"));
    EXPECT_EQ(save(*s, 3, true).size(), 1);
    EXPECT_EQ(boxes(), QStringList{"저장실패|삭제된 스타일입니다. 다시 조회하십시오. (STYLE NO: ST-B)"});
    EXPECT_EQ(stored("P1"), "M-A");

    // Longer than the column's 200 characters: refused before the question.
    edit(*s, "P1", QString(201, QChar(u'가')));
    const int before = dialogs.shown().size();
    s->Data_Save();
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().last().title, "자료에러");
    EXPECT_TRUE(dialogs.shown().last().text.contains("ST-A")) << dialogs.shown().last().text.toStdString();
    boxes();
    EXPECT_EQ(stored("P1"), "M-A");
    queryDay(s); // ST-B gone
    edit(*s, "P1", QString(200, QChar(u'가')));
    EXPECT_EQ(save(*s, 3).value(1), "저장 확인|1건의 자료를 저장하였습니다.     ");
    EXPECT_EQ(stored("P1"), QString(200, QChar(u'가')));
}

// A statement that fails halfway: the first style's update goes back with it, the box comes
// after the transaction has ended, and the user's edits stay for another try.
TEST_F(MemoSave, AFailedUpdateWritesNothingAndKeepsTheEdits)
{
    auto* s = queryDay(open<KNTQ0107_3>("KNTQ0107_3"));
    ASSERT_NE(s, nullptr);
    edit(*s, "P1", "MINE");
    edit(*s, "P2", "MINE TOO");
    auto c = gobjConnHolder->Connection();
    if (c->isServer())
        c->execNative("CREATE FUNCTION knt_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "IF NEW.po_no = 'P2' THEN RAISE EXCEPTION 'planted'; END IF; RETURN NEW; END $$; "
                      "CREATE TRIGGER knt_test_refuse BEFORE UPDATE ON mk_jstyle FOR EACH ROW EXECUTE FUNCTION knt_test_refuse()");
    else
        c->execNative("CREATE TRIGGER KNT_TEST_REFUSE BEFORE UPDATE ON MK_JSTYLE WHEN NEW.PO_NO = 'P2' "
                      "BEGIN SELECT RAISE(ABORT, 'planted'); END");
    EXPECT_EQ(save(*s, 3, true).size(), 1);
    EXPECT_EQ(boxes(), QStringList{"저장실패|저장중 에러가 발생하여저장하지 못했습니다. 다시 저장하여 주십시오.     "});
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(stored("P1"), "M-A");
    EXPECT_EQ(shown(*s, "P1"), "MINE");
    EXPECT_EQ(shown(*s, "P2"), "MINE TOO");
}

} // namespace requirement_save_test

namespace requirement_save_test {

// The save right: Save offered with it, disabled without.
TEST_F(MemoSave, SaveNeedsTheSaveRight)
{
    ASSERT_NE(open<KNTQ0107_3>("KNTQ0107_3"), nullptr);
    EXPECT_TRUE(buttonsOn().contains(BTN_SAVE));
    ASSERT_NE(open<KNTQ0107_1>("KNTQ0107_1", "0011"), nullptr);
    EXPECT_FALSE(buttonsOn().contains(BTN_SAVE));
}

} // namespace requirement_save_test
