// The fabric classification: three linked grids, the proposed first sub-structure, the saves of
// each level in transactions of their own, and the refusals.
#include "masters/masters_fixture.h"

#include "app/rights.h"
#include "controls/grid_test_util.h"
#include "masters/keys_at_focus.h"
#include "masters/materials/KNTI0005.h"
#include "number_refusal.h"

namespace {

using namespace masterstest;

class FabricClassTest : public MastersTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, STD_AMT, STD_QTY) VALUES "
                         "('HTX02', '인터록', 900000, 410.5), ('HTX01', '싱글저지', 1200000, 520.25)"));
        ASSERT_TRUE(exec("INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES "
                         "('HTX01', '02', '골지'), ('HTX01', '01', '평직'), ('HTX02', '01', '양면')"));
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES "
                         "('HTX01', '01', '001', '슬럽'), ('HTX01', '01', '000', '기본')"));
        s = open<KNTI0005>("KNTI0005");
        ASSERT_NE(s, nullptr);
    }
    QStringList table(const QString& sql) { return rows(sql); }

    KNTI0005* s = nullptr;
};

TEST_F(FabricClassTest, ActivationShowsTheThreeLevelsOfTheFirstRows)
{
    EXPECT_EQ(gridRows(*s->SS2, 4), (QStringList{"|HTX01|싱글저지|1,200,000|520.25", "|HTX02|인터록|900,000|410.50"}));
    EXPECT_EQ(gridRows(*s->SS1, 4), (QStringList{"|HTX01|싱글저지|01|평직", "|HTX01|싱글저지|02|골지"}));
    EXPECT_EQ(gridRows(*s->SS, 6), (QStringList{"|HTX01|싱글저지|01|평직|000|기본", "|HTX01|싱글저지|01|평직|001|슬럽"}));
    EXPECT_TRUE(locked(*s->SS2, 1, 1)) << "stored codes are locked";
    EXPECT_FALSE(locked(*s->SS2, 2, 1));
    for (int row : {1, 2}) { // the code column of every row, not its header
        s->SS2->Col = 1;
        s->SS2->Row = row;
        EXPECT_EQ(s->SS2->BackColor(), QColor(255, 255, 128)) << row;
    }
    EXPECT_TRUE(locked(*s->SS1, 2, 2)) << "the group name of a structure row is fixed text";
    s->SS->Col = 1;
    EXPECT_TRUE(s->SS->ColHidden());
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_SAVE, BTN_DELETE, BTN_EXIT}));
}

TEST_F(FabricClassTest, AStructureWithoutSubStructuresGetsAProposalThatTheToolbarSaves)
{
    s->SS1_Click(3, 2);
    EXPECT_EQ(gridRows(*s->SS, 6), (QStringList{"I|HTX01|싱글저지|02|골지|000|"}));

    s->SS1_Click(3, 1);
    EXPECT_EQ(s->SS->MaxRows(), 2) << "another structure drops the proposal";
    s->SS1_Click(3, 2);

    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(boxes().size(), 1) << "asked once: the higher grids carry no letters";
    EXPECT_EQ(table("SELECT TFS_CODE, ISNULL(TFS_NAME, 'null') FROM MK_TEXTILE_FORMATION WHERE TF_CODE = '02'"),
              (QStringList{"000|null"}));
    EXPECT_EQ(gridRows(*s->SS, 6), (QStringList{"|HTX01|싱글저지|02|골지|000|"}));
    EXPECT_EQ(status(), "자료가 저장되었습니다.");
}

TEST_F(FabricClassTest, ChoosingAGroupListsItsStructures)
{
    s->SS2_Click(2, 2);
    EXPECT_EQ(gridRows(*s->SS1, 4), (QStringList{"|HTX02|인터록|01|양면"}));
    EXPECT_EQ(gridRows(*s->SS, 6), (QStringList{"||||||"})) << "no proposal without a structure click";
    s->SS1->AddRow();
    EXPECT_EQ(gridRows(*s->SS1, 4).last(), "I|HTX02|인터록||") << "a new structure takes the chosen group";
    EXPECT_EQ(s->SS1->ActiveCol(), 3);
    s->SS1->SetActiveCell(3, 1);
    s->SS->AddRow();
    EXPECT_EQ(gridRows(*s->SS, 6).last(), "I|HTX02|인터록|01|양면||");
    EXPECT_EQ(s->SS->ActiveCol(), 5);
}

// A structure typed key by key into a row of the structures grid's "행 추가": the typing goes
// into its code, every key renews the proposed first sub-structure, and the save stores that
// sub-structure under the whole code, not under its first digit.
TEST_F(FabricClassTest, AStructureCodeTypedKeyByKeyCarriesItsProposalWhole)
{
    keystest::showActive(*gfrmMain);
    gridtest::clickCell(*s->SS2, 2, 1); // the user was in the group's name
    keystest::clickAddRow(*s->SS1);
    const int row = s->SS1->MaxRows();
    EXPECT_TRUE(s->SS1->isAncestorOf(QApplication::focusWidget())) << "the cursor is in the new structure row";
    EXPECT_EQ(s->SS1->ActiveCol(), 3);
    EXPECT_EQ(s->SS1->ActiveRow(), row);
    keystest::type("7");
    EXPECT_EQ(gridRows(*s->SS, 6), (QStringList{"I|HTX01|싱글저지|7||000|"}));
    keystest::type("7");
    EXPECT_EQ(gridRows(*s->SS, 6), (QStringList{"I|HTX01|싱글저지|77||000|"})) << "renewed at the second key";
    keystest::key(Qt::Key_Tab);
    keystest::type("TESTNAME");
    keystest::key(Qt::Key_Tab);
    EXPECT_EQ(gridRows(*s->SS, 6), (QStringList{"I|HTX01|싱글저지|77|TESTNAME|000|"}));
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?").answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(table("SELECT TG_CODE, TF_CODE, TF_NAME FROM MK_FORMATION WHERE TF_CODE NOT IN ('01', '02')"),
              (QStringList{"HTX01|77|TESTNAME"}));
    EXPECT_EQ(table("SELECT TG_CODE, TF_CODE, TFS_CODE FROM MK_TEXTILE_FORMATION WHERE TF_CODE <> '01'"),
              (QStringList{"HTX01|77|000"}));
    EXPECT_EQ(table("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX01'"), (QStringList{"싱글저지"}))
        << "nothing went into the group grid";

    // The same add button under the sub-structures: the cursor in the new row's code.
    gridtest::clickCell(*s->SS1, 4, 1);
    keystest::clickAddRow(*s->SS);
    EXPECT_TRUE(s->SS->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(s->SS->ActiveCol(), 5);
    EXPECT_EQ(s->SS->ActiveRow(), s->SS->MaxRows());
    s->SS->MarkRowsDeleted(); // and let go of it
    s->SS->SetText(0, s->SS->MaxRows(), "");
}

TEST_F(FabricClassTest, TheGroupButtonSavesItsGridInOneTransaction)
{
    setRow(*s->SS2, 1, "U", {QString(), "싱글저지 30수"});
    s->SS2->AddRow();
    setRow(*s->SS2, 3, "I", {"HTX07", "O'Neil 쭈리", "", ""});
    dialogs.answerMessage(ID_OK);
    s->btnSAVE1_Click();
    EXPECT_EQ(table("SELECT TG_CODE, TG_NAME, STD_AMT, STD_QTY FROM MK_TEXTILE_GROUP ORDER BY TG_CODE"),
              (QStringList{"HTX01|싱글저지 30수|1200000|520.25", "HTX02|인터록|900000|410.5", "HTX07|O'Neil 쭈리|0|0"}))
        << "empty numbers are stored as 0";
    EXPECT_EQ(s->SS2->MaxRows(), 3);

    // A stored code sent as new is refused by the key: the whole grid is rolled back.
    setRow(*s->SS2, 1, "U", {QString(), "바뀜"});
    s->SS2->AddRow();
    setRow(*s->SS2, 4, "I", {"HTX02", "중복"});
    dialogs.answerMessage(ID_OK);
    s->btnSAVE1_Click();
    EXPECT_EQ(status(), "자료가 저장되지 않았습니다.(4라인)");
    EXPECT_EQ(one("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX01'"), "싱글저지 30수");
    EXPECT_EQ(s->SS2->MaxRows(), 4) << "a failed save keeps the rows typed, to be corrected";
}

TEST_F(FabricClassTest, CancelledOrRefusedSavesWriteNothing)
{
    setRow(*s->SS2, 1, "U", {QString(), QString(), QString(), "-5"});
    s->btnSAVE1_Click();
    EXPECT_EQ(boxes(), (QStringList{"자료에러|대당목표량 은(는) 0 이상이어야 합니다. (1라인)"}));
    EXPECT_EQ(gridRows(*s->SS2, 4)[0], "U|HTX01|싱글저지|1,200,000|-5.00") << "a refusal keeps the edits";

    setRow(*s->SS2, 1, "U", {QString(), QString(), QString(), "530"});
    dialogs.answerMessage(ID_CANCEL);
    s->btnSAVE1_Click();
    EXPECT_EQ(status(), "자료 저장이 취소되었습니다.");
    EXPECT_EQ(gridRows(*s->SS2, 4)[0], "U|HTX01|싱글저지|1,200,000|530.00") << "a cancel keeps the edits too";

    boxes();
    s->SS1->AddRow();
    setRow(*s->SS1, 3, "I", {QString(), QString(), "", "이름만"});
    s->btnSAVE_Click();
    EXPECT_EQ(status(), "자료가 저장되지 않았습니다.(3라인)") << "a new structure without its code";
    EXPECT_EQ(boxes(), (QStringList{"자료에러|분류코드 항목이 비어 있어 저장할 수 없습니다. (3라인)"}));
    EXPECT_EQ(count("MK_FORMATION"), 3);
}

// A group without structures offers one empty line that belongs to it: the first structure typed
// there is saved under the group. A group that fails its save stops the toolbar's Save before
// the levels under it report anything.
TEST_F(FabricClassTest, TheFirstStructureTypedIntoTheOfferedLineIsSavedUnderItsGroup)
{
    ASSERT_TRUE(exec("DELETE FROM MK_FORMATION WHERE TG_CODE = 'HTX02'"));
    s->SS2_Click(2, 2);
    ASSERT_EQ(gridRows(*s->SS1, 4), (QStringList{"|HTX02|인터록||"}));
    setRow(*s->SS1, 1, "U", {QString(), QString(), "01", "양면"});
    dialogs.answerMessage(ID_OK);
    dialogs.answerMessage(ID_OK);
    s->Data_Save();
    EXPECT_EQ(table("SELECT TG_CODE, TF_CODE, TF_NAME FROM MK_FORMATION WHERE TG_CODE = 'HTX02'"),
              (QStringList{"HTX02|01|양면"}));

    setRow(*s->SS2, 1, "U", {QString(), QString(), QString(), "-5"});
    const auto shown = dialogs.shown().size();
    s->Data_Save(); // the levels below ask nothing: an unscripted question would fail the test
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
    EXPECT_EQ(boxes().last(), "자료에러|대당목표량 은(는) 0 이상이어야 합니다. (1라인)");
}

// A group keeps its structures and a structure its sub-structures: deleting the level above
// first is refused with what holds it, so nothing is left under a code that is gone (to appear
// again under a code typed later). Emptied from below, each level goes.
TEST_F(FabricClassTest, AGroupOrStructureIsDeletedOnlyOnceNothingIsFiledUnderIt)
{
    s->SS2_Click(2, 1); // HTX01: structures 01 (two sub-structures) and 02
    s->SS1->SetActiveCell(2, 1);
    s->SS1->MarkRowsDeleted();
    s->btnSAVE_Click();
    EXPECT_EQ(boxes().last(), "자료삭제|다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (HTX01, 01)\n"
                              "- 소분류 (MK_TEXTILE_FORMATION): 2건");
    EXPECT_EQ(status(), "자료가 저장되지 않았습니다.(1라인)");
    EXPECT_EQ(count("MK_FORMATION", "TG_CODE = 'HTX01'"), 2);

    dialogs.answerMessage(platform::ID_NO, "저장하지 않은"); // the refused mark is dropped with its group
    s->SS2_Click(2, 2); // HTX02: one structure, no sub-structures
    s->SS2->MarkRowsDeleted();
    press(BTN_SAVE);
    EXPECT_EQ(boxes().last(), "자료삭제|다른 자료가 쓰고 있는 코드는 삭제할 수 없습니다. (HTX02)\n"
                              "- 중분류 (MK_FORMATION): 1건")
        << "and the toolbar's Save stops there: the levels below ask nothing";
    EXPECT_EQ(count("MK_TEXTILE_GROUP"), 2);

    s->SS2_Click(2, 2);
    s->SS1->SetActiveCell(2, 1);
    s->SS1->MarkRowsDeleted();
    dialogs.answerMessage(ID_OK);
    s->btnSAVE_Click();
    EXPECT_EQ(count("MK_FORMATION", "TG_CODE = 'HTX02'"), 0);
    s->SS2->SetActiveCell(2, 2);
    s->SS2->MarkRowsDeleted();
    dialogs.answerMessage(ID_OK);
    s->btnSAVE1_Click();
    EXPECT_EQ(table("SELECT TG_CODE FROM MK_TEXTILE_GROUP"), (QStringList{"HTX01"}));
}

// The toolbar's Delete marks the active row of the grid the user clicked last, as that grid's
// own delete button would.
TEST_F(FabricClassTest, ToolbarDeleteMarksARowOfTheGridTheUserIsIn)
{
    s->window()->resize(1800, 1000);
    s->window()->show();
    s->parentWidget()->showMaximized(); // all three grids in sight
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s->window()));
    ASSERT_GT(s->SS->width(), 100);
    // Each click reads the levels below again, so each mark is looked at before the next click.
    gridtest::clickCell(*s->SS, 6, 2);
    press(BTN_DELETE);
    EXPECT_EQ(QStringList({s->SS2->GetText(0, 1), s->SS1->GetText(0, 1), s->SS->GetText(0, 2)}),
              QStringList({"", "", "D"}))
        << "the sub-structure clicked";

    dialogs.answerMessage(platform::ID_NO, "저장하지 않은"); // the marked sub-structure is read again
    gridtest::clickCell(*s->SS1, 4, 2);
    press(BTN_DELETE);
    EXPECT_EQ(QStringList({s->SS2->GetText(0, 1), s->SS1->GetText(0, 2)}), QStringList({"", "D"}))
        << "the structure clicked";

    dialogs.answerMessage(platform::ID_NO, "저장하지 않은");
    gridtest::clickCell(*s->SS2, 2, 2);
    press(BTN_DELETE);
    EXPECT_EQ(QStringList({s->SS2->GetText(0, 2), s->SS1->GetText(0, 1)}), QStringList({"D", ""}))
        << "the group clicked";
}

TEST_F(FabricClassTest, WithoutTheSaveRightThePanelButtonsSaveNothing)
{
    s->Unload();
    ASSERT_TRUE(exec("DELETE FROM TCFPMS"));
    s = open<KNTI0005>("KNTI0005", "0110");
    EXPECT_FALSE(s->SS2->InsButton_Enabled());
    EXPECT_TRUE(s->SS2->DelButton_Enabled());
    setRow(*s->SS2, 1, "U", {QString(), "바뀜"});
    s->btnSAVE1_Click();
    EXPECT_EQ(boxes(), (QStringList{QString("사용권한|") + kRefusalText}));
    EXPECT_EQ(one("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX01'"), "싱글저지");
}


// The shared grid refusals of the masters (a quote in a code, a number below 0), whole, in each
// work language: Korean, and Vietnamese when the work language is "1". Nothing refused is saved.
TEST_F(FabricClassTest, TheSharedGridRefusalsSpeakTheWorkLanguage)
{
    const struct {
        const char* what;
        QStringList row;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a number below 0", {QString(), QString(), QString(), "-5"}, "자료에러|대당목표량 은(는) 0 이상이어야 합니다. (1라인)",
         "자료에러|대당목표량 phải từ 0 trở lên. (dòng 1)"},
        {"a quote in the code", {"HT'01", "따옴표", "", ""}, "자료에러|코드에는 작은따옴표(')를 쓸 수 없습니다: HT'01",
         "자료에러|Mã không được chứa dấu nháy đơn ('): HT'01"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            setRow(*s->SS2, 1, "U", c.row);
            s->btnSAVE1_Click();
            EXPECT_EQ(boxes(), (QStringList{QString::fromUtf8(expected)}));
        });
    EXPECT_EQ(one("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX01'"), "싱글저지");
    EXPECT_EQ(count("MK_TEXTILE_GROUP", "TG_CODE = 'HT''01'"), 0);
}

} // namespace
