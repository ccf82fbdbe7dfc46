// KNTI0006: buyers and their teams, the default team, and deletes that keep no orphans and no
// names pointing at nothing.
#include "masters/masters_fixture.h"

#include "controls/grid_test_util.h"
#include "customers/buyers_and_brands/KNTI0006.h"
#include "masters/keys_at_focus.h"

namespace {

using masterstest::ID_CANCEL;
using masterstest::ID_OK;

class Buyers : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('AD01', 'ADIDAS'), ('NK01', 'NIKE')"));
        ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('AD01', '001', 'RUNNING'), "
                         "('AD01', '002', 'ORIGINALS'), ('NK01', '001', '')"));
        screen = open<KNTI0006>("KNTI0006");
    }
    KNTI0006* screen = nullptr;
};

TEST_F(Buyers, OpensWithBuyersAndTheTeamsOfTheFirst)
{
    EXPECT_EQ(gridRows(*screen->SS1, 2), (QStringList{"|AD01|ADIDAS", "|NK01|NIKE"}));
    EXPECT_EQ(gridRows(*screen->SS, 4), (QStringList{"|AD01|ADIDAS|001|RUNNING", "|AD01|ADIDAS|002|ORIGINALS"}));
    screen->SS1_Click(2, 2);
    EXPECT_EQ(gridRows(*screen->SS, 3), QStringList{"|NK01|NIKE|001"});
    EXPECT_EQ(buttonsOn(), (QList<int>{7, 8, 10}));
}

TEST_F(Buyers, NewBuyerGetsItsDefaultTeamInTheSameSave)
{
    setRow(*screen->SS1, 3, "I", {"UQ01", "UNIQLO"});
    dialogs.answerMessage(ID_CANCEL, "자료를 저장하시겠습니까?");
    EXPECT_FALSE(screen->Data_Save1());
    EXPECT_EQ(count("MK_BUYER"), 2);
    EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'UQ01'"), 0) << "a cancelled save adds no team either";

    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    EXPECT_TRUE(screen->Data_Save1());
    EXPECT_EQ(rows("SELECT DIV_CODE, COALESCE(DIVISION, ''), COALESCE(INS_SCODE, '') FROM MK_DIVISION WHERE BUY_CODE = 'UQ01'"),
              QStringList{"001||"});
    dialogs.answerMessage(ID_OK);
    EXPECT_TRUE(screen->Data_Save1());
    EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'UQ01'"), 1) << "a buyer with a team gets no second one";
}

TEST_F(Buyers, DeletedBuyerTakesItsTeamsAlong)
{
    screen->SS1->SetActiveCell(1, 1);
    screen->SS1->MarkRowsDeleted();
    dialogs.answerMessage(ID_OK);
    EXPECT_TRUE(screen->Data_Save1());
    EXPECT_EQ(count("MK_BUYER", "BUY_CODE = 'AD01'"), 0);
    EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'AD01'"), 0) << "no team is left without its buyer";
    EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'NK01'"), 1);
}

TEST_F(Buyers, BuyerOrTeamStillNamedIsNotDeleted)
{
    ASSERT_TRUE(exec("INSERT INTO MK_DEPT (COM_CODE, BUY_CODE, DIV_CODE, DEPT_CODE) VALUES ('0101', 'AD01', '002', '01')"));
    screen->SS1->SetActiveCell(1, 1);
    screen->SS1->MarkRowsDeleted();
    EXPECT_FALSE(screen->Data_Save1());
    EXPECT_EQ(count("MK_BUYER", "BUY_CODE = 'AD01'"), 1);
    EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'AD01'"), 2);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("업체별 사업부")) << shown[0].toStdString();

    // The team alone, from the teams grid.
    screen->SS1->SetText(0, 1, "");
    screen->SS->SetActiveCell(3, 2);
    screen->SS->MarkRowsDeleted();
    screen->Data_Save();
    EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'AD01'"), 2);
    EXPECT_EQ(boxes().size(), 1);
}

TEST_F(Buyers, TeamRowsOfTheToolbarSave)
{
    screen->SS->AddRow();
    const int row = screen->SS->ActiveRow();
    EXPECT_EQ(screen->SS->GetText(1, row), "AD01") << "an added team belongs to the active buyer";
    EXPECT_EQ(screen->SS->ActiveCol(), 3);
    screen->SS->SetText(3, row, "003");
    screen->SS->SetText(4, row, "TERREX");
    screen->SS->SetText(7, row, "Mr. O'Neil");
    dialogs.answerMessage(ID_OK);
    screen->Data_Save();
    EXPECT_EQ(rows("SELECT DIVISION, CHARGE_MAN FROM MK_DIVISION WHERE BUY_CODE = 'AD01' AND DIV_CODE = '003'"),
              QStringList{"TERREX|Mr. O'Neil"});
    EXPECT_EQ(screen->SS->MaxRows(), 3) << "the grid is read again after the save";
}

// The buyer save reads the teams grid again: a team typed and not saved is asked about first.
TEST_F(Buyers, BuyerSaveAsksAboutUnsavedTeamRows)
{
    struct Case {
        int answer;
        bool buyerSaved, teamSaved, teamShown;
    };
    for (const Case c : {Case{platform::ID_YES, true, true, true}, Case{platform::ID_NO, true, false, false},
                         Case{platform::ID_CANCEL, false, false, true}}) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(exec("DELETE FROM MK_BUYER WHERE BUY_CODE = 'UQ01'"));
        ASSERT_TRUE(exec("DELETE FROM MK_DIVISION WHERE DIV_CODE = '009' OR BUY_CODE = 'UQ01'"));
        screen->Data_Query1();
        screen->Data_Query();
        keystest::showActive(*gfrmMain);
        gridtest::clickCell(*screen->SS1, 2, 1);
        keystest::clickAddRow(*screen->SS);
        const int row = screen->SS->MaxRows();
        keystest::type("009");
        keystest::key(Qt::Key_Tab);
        setRow(*screen->SS1, 3, "I", {"UQ01", "UNIQLO"});
        dialogs.answerMessage(c.answer, "저장하지 않은 입력 내용이 있습니다");
        if (c.answer == platform::ID_YES) dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
        if (c.answer != platform::ID_CANCEL) dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
        EXPECT_EQ(screen->Data_Save1(), c.buyerSaved);
        EXPECT_EQ(count("MK_BUYER", "BUY_CODE = 'UQ01'"), c.buyerSaved ? 1 : 0);
        EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'AD01' AND DIV_CODE = '009'"), c.teamSaved ? 1 : 0);
        EXPECT_EQ(screen->SS->MaxRows() >= row && screen->SS->GetText(3, row) == "009", c.teamShown);
        EXPECT_TRUE(dialogs.unusedAnswers().isEmpty()) << "every question asked";
        for (int r = 1; r <= screen->SS->MaxRows(); ++r) screen->SS->SetText(0, r, "");
        for (int r = 1; r <= screen->SS1->MaxRows(); ++r) screen->SS1->SetText(0, r, "");
    }
}

// The teams listed are the active buyer's however the row became active: moved to by the arrow
// keys as by a click, so a team added with "행 추가" goes to the buyer whose teams it stands among.
// Over a team typed and not saved the move asks first; staying keeps the row, the teams and the
// input, and is asked once.
TEST_F(Buyers, TheTeamsFollowTheBuyerMovedToByKey)
{
    keystest::showActive(*gfrmMain);
    gridtest::clickCell(*screen->SS1, 2, 1);
    const struct {
        Qt::Key key;
        int buyerRow;
        QStringList teams;
    } moves[] = {{Qt::Key_Down, 2, {"|NK01|NIKE|001"}},
                 {Qt::Key_Up, 1, {"|AD01|ADIDAS|001|RUNNING", "|AD01|ADIDAS|002|ORIGINALS"}},
                 {Qt::Key_Down, 2, {"|NK01|NIKE|001"}}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.buyerRow);
        gridtest::key(*screen->SS1, m.key);
        ASSERT_EQ(screen->SS1->ActiveRow(), m.buyerRow);
        EXPECT_EQ(gridRows(*screen->SS, m.teams.size() == 1 ? 3 : 4), m.teams);
    }
    keystest::clickAddRow(*screen->SS);
    const int added = screen->SS->MaxRows();
    EXPECT_EQ(screen->SS->GetText(1, added), "NK01") << "the new team's buyer is the one whose teams are listed";
    keystest::type("009");
    keystest::key(Qt::Key_Tab);
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다");
    gridtest::clickCell(*screen->SS1, 2, 1);
    EXPECT_EQ(screen->SS1->ActiveRow(), 2) << "the move refused";
    EXPECT_EQ(screen->SS->GetText(3, added), "009") << "the team typed stays";
    EXPECT_TRUE(dialogs.unusedAnswers().isEmpty());
    EXPECT_EQ(boxes().size(), 1) << "asked once";
}

// "행 추가" under either grid puts the cursor in the new row's code, wherever the user was: what is
// typed next goes into the new row, not into the cell of the other grid the user stood in.
TEST_F(Buyers, TheAddButtonPutsTheCursorInTheNewRowsCode)
{
    keystest::showActive(*gfrmMain);
    struct Case {
        const char* name;
        sSpread* from;
        int fromCol;
        sSpread* added;
        int codeCol;
    };
    for (const Case& c : {Case{"teams", screen->SS1, 2, screen->SS, 3}, Case{"buyers", screen->SS, 4, screen->SS1, 1}}) {
        SCOPED_TRACE(c.name);
        gridtest::clickCell(*c.from, c.fromCol, 1);
        const QString before = c.from->GetText(c.fromCol, 1);
        keystest::clickAddRow(*c.added);
        const int row = c.added->MaxRows();
        keystest::type("003");
        EXPECT_EQ(c.added->GetText(c.codeCol, row), "003");
        EXPECT_EQ(c.from->GetText(c.fromCol, 1), before) << "nothing went into the cell the user was in";
        keystest::key(Qt::Key_Escape);
        c.added->SetText(0, row, "");
        c.added->SetText(c.codeCol, row, "");
    }
}

// A buyer without teams shows one empty team row: its buyer columns hold no buyer to type over
// (a name typed there is never saved, and a team needs the buyer "행 추가" fills in).
TEST_F(Buyers, TheEmptyTeamRowOfABuyerWithoutTeamsTakesNoBuyer)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('UQ01', 'UNIQLO')"));
    screen->Data_Query1();
    screen->SS1_Click(1, 3);
    ASSERT_EQ(screen->SS->MaxRows(), 1);
    EXPECT_EQ(screen->SS->GetText(3, 1), "");
    auto locked = [&](int col) {
        screen->SS->Row = 1;
        screen->SS->Col = col;
        return screen->SS->Lock();
    };
    EXPECT_TRUE(locked(2)) << "the buyer's name";
    EXPECT_FALSE(locked(3)) << "the team code";
}

// "Save" in the unsaved-input question (closing, another screen's read) runs the save of the
// grid typed in: the buyer list has its own save, and the toolbar's saves the teams alone.
TEST_F(Buyers, TheUnsavedInputQuestionSavesTheGridTypedIn)
{
    struct Case {
        const char* name;
        bool buyer, team;
    };
    for (const Case& c : {Case{"a buyer", true, false}, Case{"a team", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM MK_BUYER WHERE BUY_CODE = 'UQ01'"));
        ASSERT_TRUE(exec("DELETE FROM MK_DIVISION WHERE DIV_CODE = '009' OR BUY_CODE = 'UQ01'"));
        screen->Data_Query1();
        screen->Data_Query();
        keystest::showActive(*gfrmMain);
        gridtest::clickCell(*screen->SS1, 2, 1);
        if (c.team) {
            keystest::clickAddRow(*screen->SS);
            keystest::type("009");
            keystest::key(Qt::Key_Tab);
        }
        if (c.buyer) {
            keystest::clickAddRow(*screen->SS1);
            keystest::type("UQ01");
            keystest::key(Qt::Key_Tab);
            keystest::type("UNIQLO");
            keystest::key(Qt::Key_Tab);
        }
        dialogs.answerMessage(platform::ID_YES, "저장하지 않은 입력 내용이 있습니다");
        for (int saves = int(c.buyer) + int(c.team); saves > 0; --saves) dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
        EXPECT_TRUE(screen->fnConfirmUnsaved()) << "nothing is left unsaved";
        EXPECT_EQ(count("MK_BUYER", "BUY_CODE = 'UQ01'"), c.buyer ? 1 : 0);
        EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'AD01' AND DIV_CODE = '009'"), c.team ? 1 : 0);
        ASSERT_TRUE(dialogs.unusedAnswers().isEmpty()) << "every question asked";
    }
}

} // namespace
