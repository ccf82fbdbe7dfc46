// The daily style requirement log's notes save over the fixture's orders with three more rounds
// of P1 (five rounds of customer 0002 listed): nothing queried, No, nothing changed, three rounds
// (a quote kept, blanks trimmed, a blanks-only change not saved), a second save, an emptied note,
// later rows of a run and subtotal rows never read, the query afterwards; closing over a note
// typed and not saved; and the refusals:
// another workstation's note since the query, a round deleted meanwhile, the third of five
// statements failing.
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid_test_util.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "gridtools/grid_test_support.h"
#include "queries/fabric/KNTQ0107.h"
#include "queries/fabric/style_requirement_procedures.h"
#include "style_requirement_fixture.h"

namespace style_log_notes_test {

constexpr int kMemo = 16, kStep = 6, kPo = 20;

class StyleLogNotes : public fabrictest::StyleRequirementData {
public:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        queries::registerStyleRequirementProcedures(db::Registry::instance());
        // rounds 3 to 5 of P1, 10 kg each, nothing shipped
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, STATUS, SOYO_MEMO) VALUES "
            "('P1', '0002', 1, 3, '2031/03/02', '2031/04/01', 3, 'N', NULL), ('P1', '0002', 1, 4, '2031/03/02', '2031/04/02', 3, 'N', 'R4'), "
            "('P1', '0002', 1, 5, '2031/03/02', '2031/04/03', 3, 'N', 'R5')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P1', '0002', 1, 1, 3, '', '0009', 10), ('P1', '0002', 1, 1, 4, '', '0009', 10), ('P1', '0002', 1, 1, 5, '', '0009', 10)",
        }));
    }

    KNTQ0107* query(KNTQ0107* s)
    {
        s->NOWDate->setText("2031/03/10");
        s->TxtCust_CODE->setText("0002");
        if (s->mode == "조회") answerBox(dialogs, 3); // the query again over rows listed
        s->Data_Query();
        EXPECT_EQ(s->mode, "조회");
        return s;
    }
    // The first grid row of round `step` of `po`.
    static int firstRow(KNTQ0107& s, const QString& po, int step)
    {
        fpSpread& g = *s.SSNav.SS;
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(kPo, r).trimmed() == po && g.GetText(kStep, r).trimmed() == QString::number(step)) return r;
        ADD_FAILURE() << "no row of " << po.toStdString() << "/" << step;
        return 1;
    }
    static void edit(KNTQ0107& s, const QString& po, int step, const QString& memo)
    {
        s.SSNav.SS->SetText(kMemo, firstRow(s, po, step), memo);
    }
    // The five rounds' stored notes, '~' for NULL: P2/1, P1/1, P1/3, P1/4, P1/5.
    QString stored()
    {
        QStringList out;
        for (const char* key : {"PO_NO = 'P2' AND STEP = 1", "PO_NO = 'P1' AND STEP = 1", "PO_NO = 'P1' AND STEP = 3",
                                "PO_NO = 'P1' AND STEP = 4", "PO_NO = 'P1' AND STEP = 5"})
            out << one(QStringLiteral("SELECT COALESCE(SOYO_MEMO, '~') FROM MK_WS_STYLE WHERE ") + key);
        return out.join('|');
    }
    // Saves with the question answered `press` (3 Yes, 4 No); the boxes of the save as
    // "title|lines", the result box answered unless `refused`.
    QStringList save(KNTQ0107& s, long press, bool refused = false)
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
};

const QString kStart = "~|NOTE 1|~|R4|R5";

TEST_F(StyleLogNotes, SavesTheChangedRoundsOnce)
{
    auto* s = open<KNTQ0107>("KNTQ0107");
    ASSERT_NE(s, nullptr);
    // Nothing queried: nothing asked, nothing said.
    const auto before = dialogs.shown().size();
    s->Data_Save();
    EXPECT_EQ(dialogs.shown().size(), before);

    query(s);
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(stored(), kStart);
    edit(*s, "P2", 1, "O'NEIL 먼저");
    // No, and the question closed without a button (no Yes either), end the save.
    for (const long press : {4L, 0L}) {
        EXPECT_EQ(save(*s, press), QStringList{"저장 확인|" + gsMsgSaveAsk()}) << press;
        EXPECT_EQ(stored(), kStart) << press;
    }
    edit(*s, "P2", 1, "");

    int subtotal = 0;
    for (int r = 1; r <= g.MaxRows() && !subtotal; ++r)
        if (g.GetText(5, r).trimmed() == "계") subtotal = r;
    ASSERT_GT(subtotal, 0);
    const int secondOfRun = firstRow(*s, "P1", 1) + 1;
    ASSERT_EQ(g.GetText(kStep, secondOfRun).trimmed(), "1");

    const struct {
        const char* what;
        std::vector<std::tuple<const char*, int, const char*>> edits; // PO, round, typed note
        std::vector<std::pair<int, const char*>> cells;               // another row's notes cell typed into
        const char* report;
        const char* stored;
    } steps[] = {
        {"nothing changed", {}, {}, "저장할 자료가 없습니다.     ", "~|NOTE 1|~|R4|R5"},
        {"three rounds, a quote, blanks trimmed, a blanks-only change not sent",
         {{"P2", 1, "O'NEIL 먼저"}, {"P1", 1, "  NOTE 1 "}, {"P1", 3, "  LOT 혼용 금지  "}, {"P1", 5, "r5"}},
         {},
         "3건의 자료를 저장하였습니다.     ",
         "O'NEIL 먼저|NOTE 1|LOT 혼용 금지|R4|r5"},
        {"the second save without a query", {}, {}, "저장할 자료가 없습니다.     ", "O'NEIL 먼저|NOTE 1|LOT 혼용 금지|R4|r5"},
        {"an emptied note stored as ''", {{"P1", 4, "   "}}, {}, "1건의 자료를 저장하였습니다.     ", "O'NEIL 먼저|NOTE 1|LOT 혼용 금지||r5"},
        {"a later row of a run and a subtotal row are never read",
         {},
         {{secondOfRun, "LATER"}, {subtotal, "SUBTOTAL"}},
         "저장할 자료가 없습니다.     ",
         "O'NEIL 먼저|NOTE 1|LOT 혼용 금지||r5"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.what);
        for (const auto& [po, step, memo] : st.edits) edit(*s, po, step, memo);
        for (const auto& [row, memo] : st.cells) g.SetText(kMemo, row, memo);
        EXPECT_EQ(save(*s, 3), QStringList({"저장 확인|" + gsMsgSaveAsk(), QString("저장 확인|") + st.report}));
        EXPECT_EQ(stored(), st.stored);
        EXPECT_EQ(boxes(), QStringList());
    }
    // The grid stays as typed; the query afterwards reads the saved notes.
    EXPECT_EQ(g.GetText(kMemo, firstRow(*s, "P1", 3)), "  LOT 혼용 금지  ");
    query(s);
    EXPECT_EQ(g.GetText(kMemo, firstRow(*s, "P2", 1)), "O'NEIL 먼저");
    EXPECT_EQ(g.GetText(kMemo, firstRow(*s, "P1", 4)), "");
    EXPECT_TRUE(boxes().isEmpty());
}

// A note typed into the grid and not saved: closing asks first, Cancel keeps the screen and the
// note; once saved, it closes without a question.
TEST_F(StyleLogNotes, ClosingAsksAboutUnsavedNotes)
{
    // The keys and the focus behave as on a desktop only in a shown, active window.
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    gfrmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* s = open<KNTQ0107>("KNTQ0107");
    ASSERT_NE(s, nullptr);
    query(s);
    fpSpread& g = *s->SSNav.SS;
    gridtest::clickCell(g, kMemo, firstRow(*s, "P1", 3));
    gridtest::type(g, "NEW");
    gridtest::key(g, Qt::Key_Return);
    ASSERT_TRUE(s->fnHasUnsavedInput());
    dialogs.answerMessage(platform::ID_CANCEL);
    auto before = dialogs.shown().size();
    EXPECT_FALSE(s->close());
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().last().title, "입력 내용 확인");
    boxes();
    EXPECT_TRUE(s->isLoaded()) << "Cancel stays with the note";
    EXPECT_EQ(save(*s, 3), QStringList({"저장 확인|" + gsMsgSaveAsk(), "저장 확인|1건의 자료를 저장하였습니다.     "}));
    EXPECT_EQ(stored(), "~|NOTE 1|NEW|R4|R5");
    EXPECT_FALSE(s->fnHasUnsavedInput());
    before = dialogs.shown().size();
    EXPECT_TRUE(s->close());
    EXPECT_EQ(dialogs.shown().size(), before) << "nothing left to ask about";
}

// A note typed and not saved: the query, a step button and the reset ask the unsaved-input
// question first (their one question then); Cancel keeps the note, letting it go lists or resets
// without asking again.
TEST_F(StyleLogNotes, TheQueryAndTheResetAskAboutUnsavedNotes)
{
    gfrmMain->resize(1200, 800);
    gfrmMain->show();
    gfrmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    const struct {
        const char* what;
        void (KNTQ0107::*action)();
        int answer;
        const char* noteAfter;
    } cases[] = {
        {"query, stay", &KNTQ0107::Data_Query, platform::ID_CANCEL, "NEW"},
        {"next step, stay", &KNTQ0107::Data_Next, platform::ID_CANCEL, "NEW"},
        {"reset, stay", &KNTQ0107::Data_Insert, platform::ID_CANCEL, "NEW"},
        {"query, let go", &KNTQ0107::Data_Query, platform::ID_NO, ""},
    };
    auto* s = open<KNTQ0107>("KNTQ0107");
    ASSERT_NE(s, nullptr);
    fpSpread& g = *s->SSNav.SS;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        query(s);
        boxes();
        const int row = firstRow(*s, "P1", 3);
        ASSERT_GE(row, 1);
        gridtest::clickCell(g, kMemo, row);
        gridtest::type(g, "NEW");
        gridtest::key(g, Qt::Key_Return);
        ASSERT_TRUE(s->fnHasUnsavedInput());
        dialogs.answerMessage(c.answer, "입력 내용 확인");
        (s->*c.action)();
        const QStringList shown = boxes();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown[0].startsWith("입력 내용 확인|")) << shown.join(";").toStdString();
        EXPECT_EQ(shown.size(), 1) << "the one question: " << shown.join(";").toStdString();
        EXPECT_EQ(g.GetText(kMemo, firstRow(*s, "P1", 3)).trimmed(), c.noteAfter);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->sbMarkSaved();
    }
}

// A statement that fails at the third of five rounds: none stored, the failure box alone after the
// transaction has ended, the edits kept for another try.
TEST_F(StyleLogNotes, TheThirdOfFiveFailingStoresNone)
{
    auto* s = query(open<KNTQ0107>("KNTQ0107"));
    ASSERT_NE(s, nullptr);
    edit(*s, "P2", 1, "A");
    edit(*s, "P1", 1, "B");
    edit(*s, "P1", 3, "C");
    edit(*s, "P1", 4, "D");
    edit(*s, "P1", 5, "E");
    auto c = gobjConnHolder->Connection();
    if (c->isServer())
        c->execNative("CREATE FUNCTION knt_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "IF NEW.po_no = 'P1' AND NEW.step = 3 THEN RAISE EXCEPTION 'planted'; END IF; RETURN NEW; END $$; "
                      "CREATE TRIGGER knt_test_refuse BEFORE UPDATE ON mk_ws_style FOR EACH ROW EXECUTE FUNCTION knt_test_refuse()");
    else
        c->execNative("CREATE TRIGGER KNT_TEST_REFUSE BEFORE UPDATE ON MK_WS_STYLE WHEN NEW.PO_NO = 'P1' AND NEW.STEP = 3 "
                      "BEGIN SELECT RAISE(ABORT, 'planted'); END");
    EXPECT_EQ(save(*s, 3, true).size(), 1);
    EXPECT_EQ(boxes(), QStringList{gsMsgSaveFailTitle() + "|저장중 에러가 발생하여저장하지 못했습니다. 다시 저장하여 주십시오.     "});
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(stored(), kStart);
    EXPECT_EQ(s->SSNav.SS->GetText(kMemo, firstRow(*s, "P1", 5)), "E");
}

// On a database another workstation reaches too.
class StyleLogNotesShared : public StyleLogNotes {
public:
    StyleLogNotesShared()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
};

TEST_F(StyleLogNotesShared, RefusedWholeOverAnotherWorkstationOrARoundGone)
{
    auto* s = query(open<KNTQ0107>("KNTQ0107"));
    ASSERT_NE(s, nullptr);
    const struct {
        const char* what;
        const char* meanwhile;
        const char* refusal;
        const char* stored;
    } cases[] = {
        {"another workstation's note since the query", "UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P1' AND STEP = 3",
         "다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (STYLE NO: ST-1 / 3)", "~|NOTE 1|THEIRS|R4|R5"},
        {"a round deleted meanwhile", "DELETE FROM MK_WS_STYLE WHERE PO_NO = 'P1' AND STEP = 4", "삭제된 차수입니다. 다시 조회하십시오. (STYLE NO: ST-1 / 4)",
         "~|NOTE 1|THEIRS||R5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        query(s);
        edit(*s, "P2", 1, "MINE");
        edit(*s, "P1", 3, "MINE TOO");
        edit(*s, "P1", 4, "MINE AS WELL");
        {
            db::DbSession theirs(other());
            ASSERT_TRUE(theirs.ExecuteSql(c.meanwhile));
        }
        EXPECT_EQ(save(*s, 3, true).size(), 1);
        EXPECT_EQ(boxes(), QStringList{gsMsgSaveFailTitle() + "|" + c.refusal});
        EXPECT_EQ(stored(), c.stored) << "none of the three stored";
    }
}

} // namespace style_log_notes_test
