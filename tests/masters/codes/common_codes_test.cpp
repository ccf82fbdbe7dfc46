// The common-code screens: the group tree, the code query, the grid save with its refusals and
// roll-backs, the differences between KNTI0101 and KNTI0001.
#include "masters/masters_fixture.h"

#include "app/messages.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/tree_view.h"
#include "masters/codes/KNTI0001.h"
#include "masters/codes/KNTI0101.h"
#include "number_refusal.h"

namespace {

using namespace masterstest;

// Each test opens its own screen over these rows. The helpers take CommonCodeScreen, so they serve
// both KNTI0101 and KNTI0001.
class CommonCodesTest : public MastersTest {
public:
    void SetUp() override
    {
        // Four groups in area 30 and one in area 10 that shares the code 04, so a statement that
        // leaves out the area shows up in the tests.
        ASSERT_TRUE(exec("INSERT INTO TCF01 VALUES ('30', '04', '결재방법'), ('30', '23', '호기상태'), "
                         "('30', '28', '사업부'), ('30', '60', '저장품 수불업장'), ('10', '04', '관계')"));
        // Group 04 has three codes written out of order, 60 has one, and 23 and 28 have none; the
        // tests use 23 as the empty group.
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                         "('30', '04', '003', '계좌이체'), ('30', '04', '001', '현금'), ('30', '04', '002', '어음'), "
                         "('30', '60', '01', '본사'), ('10', '04', '001', '부')"));
    }
    // Clicks a node of the tree as the user does.
    static void choose(CommonCodeScreen* s, const QString& key)
    {
        // A missing key fails the test but leaves only this helper; the calling test carries on
        // without the click.
        ASSERT_TRUE(s->TrvBulru->SelectNode(key));
        s->TrvBulru_Click();
    }
    // Reads the table and not the grid, so it tells what a save really stored, as "code|name" in
    // code order.
    QStringList codes(const QString& group)
    {
        return rows("SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '" + group
                    + "' ORDER BY CLASS_CODE");
    }
};

TEST_F(CommonCodesTest, TheTreeHoldsTheGroupsOfAreaThirty)
{
    auto* s = open<KNTI0101>("KNTI0101");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TrvBulru->NodeCount(), 5) << "the root and the four groups of area 30";
    EXPECT_EQ(s->TrvBulru->NodeText("R"), "각종코드");
    EXPECT_EQ(s->TrvBulru->NodeText("B28"), "사업부");
    EXPECT_EQ(s->TrvBulru->ParentKey("B04"), "R");
    EXPECT_FALSE(s->SS->isEnabled()) << "no group chosen yet";
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_SAVE, BTN_EXIT}));
    EXPECT_EQ(gfrmMain->StsBar->PanelText(4), "KNTI0101");
}

TEST_F(CommonCodesTest, AnAreaWithoutGroupsHasNoRootEither)
{
    // The group of area 10 remains, so an empty tree also shows that it is not listed.
    ASSERT_TRUE(exec("DELETE FROM TCF01 WHERE UPMUGU_CODE = '30'"));
    auto* s = open<KNTI0101>("KNTI0101");
    EXPECT_EQ(s->TrvBulru->NodeCount(), 0);
}

TEST_F(CommonCodesTest, ChoosingAGroupReadsItsCodesWithLockedCodeCells)
{
    auto* s = open<KNTI0101>("KNTI0101");
    choose(s, "B04");
    EXPECT_EQ(s->TxtBulru_Code->Text(), "04");
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_TRUE(s->SS->isEnabled());
    // Each row reads as its row letter, code and name; a row just read has no letter, hence the
    // leading bar. Sorting leaves the order out of this test, which is about the rows being there.
    QStringList shown = gridRows(*s->SS, 2);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"|001|현금", "|002|어음", "|003|계좌이체"})) << "in the database's order, all three";
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(locked(*s->SS, 1, r)) << "a stored code is never retyped";
        EXPECT_FALSE(locked(*s->SS, 2, r)) << "its name may change";
    }

    choose(s, "R");
    EXPECT_FALSE(s->SS->isEnabled()) << "the root turns the grid's input off";
    EXPECT_EQ(s->SS->MaxRows(), 3) << "and empties nothing";

    // Group 23 has no codes, so the screen goes into adding mode with one blank row, and the code
    // cell is open because nothing is stored under it.
    choose(s, "B23");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(gridRows(*s->SS, 2), (QStringList{"||"}));
    EXPECT_FALSE(locked(*s->SS, 1, 1)) << "the first code of an empty group can be typed";
}

// A group whose codes cannot be read leaves the tree and the group box on the group whose codes
// the grid still lists: a save would otherwise write those lines under the group clicked.
TEST_F(CommonCodesTest, AFailedReadKeepsTheGroupOfTheCodesShown)
{
    auto* s = open<KNTI0101>("KNTI0101");
    choose(s, "B04");
    // Dropping the table makes the next read fail while the three codes of 04 are already in the
    // grid.
    ASSERT_TRUE(exec("DROP TABLE TCF011"));
    // Clears the boxes gathered so far, so that the error box taken below belongs to the failed
    // read.
    boxes();
    choose(s, "B23");
    ASSERT_FALSE(takeTheErrorBox().isEmpty());
    EXPECT_EQ(s->TxtBulru_Code->Text(), "04");
    EXPECT_EQ(s->TrvBulru->SelectedKey(), "B04");
    EXPECT_EQ(s->SS->MaxRows(), 3) << "the codes of 04 still listed";
    EXPECT_TRUE(s->SS->isEnabled());
}

// A code is typed past the input method on every line, stored or added, on both screens; the
// name beside it is typed with the clerk's own (Hangul).
TEST_F(CommonCodesTest, TheCodeIsTypedPastTheInputMethod)
{
    const auto check = [this](CommonCodeScreen* s, const char* id) {
        ASSERT_NE(s, nullptr) << id;
        choose(s, "B04");
        // Group 04 fills rows 1 to 3, so the added row is row 4; the cases look at both columns on
        // a stored row and on this new one.
        s->SS->AddRow();
        const struct {
            int col, row;
            int charSet;
        } cases[] = {{1, 1, ss::CharSetCode}, {1, 4, ss::CharSetCode}, {2, 1, ss::CharSetAscii}, {2, 4, ss::CharSetAscii}};
        for (const auto& c : cases) {
            // With block mode off, Col and Row name a single cell, the one whose character set is
            // read.
            s->SS->BlockMode = false;
            s->SS->Col = c.col;
            s->SS->Row = c.row;
            EXPECT_EQ(s->SS->TypeEditCharSet(), c.charSet) << id << " column " << c.col << ", line " << c.row;
        }
        s->Unload();
    };
    check(open<KNTI0101>("KNTI0101"), "KNTI0101");
    check(open<KNTI0001>("KNTI0001"), "KNTI0001");
}

TEST_F(CommonCodesTest, SaveInsertsUpdatesAndDeletesByTheRowLetters)
{
    auto* s = open<KNTI0101>("KNTI0101");
    choose(s, "B04");
    // The rows are looked up by their code, so the test does not rely on the order in which the
    // group was read.
    const int r001 = s->SS->SearchCol(1, 0, -1, "001", ss::SearchWhole);
    const int r003 = s->SS->SearchCol(1, 0, -1, "003", ss::SearchWhole);
    // The null text leaves the code cell as it was: 001 is the row found updated below.
    setRow(*s->SS, r001, "U", {QString(), "현금 (VND)"});
    setRow(*s->SS, r003, "D", {});
    s->SS->AddRow();
    setRow(*s->SS, 4, "I", {"005", "O'Neil 수표"});
    s->SS->AddRow();
    setRow(*s->SS, 5, "I", {"006", "약속어음"});
    s->SS->AddRow(); // an empty row is passed over

    // Set before the press, as the question comes up and is answered while the save runs.
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료저장|자료를 저장하시겠습니까?", "자료저장|자료 저장이 완료되었습니다."}));
    // Of 001, 002 and 003, the first is renamed, the second untouched and the third deleted; 005
    // and 006 are added. The quote in O'Neil must reach the table as typed.
    EXPECT_EQ(codes("04"), (QStringList{"001|현금 (VND)", "002|어음", "005|O'Neil 수표", "006|약속어음"}));
    // The fixture wrote 001 without an INS_SCODE. An update fills UP_SCODE alone, so the text
    // before the slash stays empty, while the inserted 005 below carries its INS_SCODE.
    EXPECT_EQ(one("SELECT ISNULL(INS_SCODE, '') + '/' + UP_SCODE FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '04' "
                      "AND CLASS_CODE = '001'"),
              "/TESTER");
    EXPECT_EQ(one("SELECT INS_SCODE FROM TCF011 WHERE BULRU_CODE = '04' AND CLASS_CODE = '005'"), "TESTER");
    // Three codes less one deleted plus two added make four; the blank sixth row is gone and the
    // row letters are cleared.
    EXPECT_EQ(s->SS->MaxRows(), 4) << "the group is read again";
    EXPECT_EQ(s->SS->GetText(0, 1), "");
    EXPECT_EQ(count("TCF011", "UPMUGU_CODE = '10'"), 1) << "the other area is untouched";
}

TEST_F(CommonCodesTest, ANameWithoutACodeFailsTheSaveAtItsRowAndWritesNothing)
{
    auto* s = open<KNTI0101>("KNTI0101");
    choose(s, "B04");
    // A good edit on row 1, ahead of the bad row 4: if rows were written as they were met, this
    // name would already be in the table when row 4 failed.
    setRow(*s->SS, 1, "U", {QString(), "바뀐 이름"});
    s->SS->AddRow();
    setRow(*s->SS, 4, "I", {"", "코드 없는 이름"});
    // No answer is set, because the refusal has to come before the question.
    press(BTN_SAVE);
    EXPECT_EQ(status(), "자료가 저장되지 않았습니다.(4라인)");
    EXPECT_FALSE(codes("04").join(',').contains("바뀐 이름")) << "nothing was written";
    EXPECT_EQ(s->SS->GetText(2, 4), "코드 없는 이름") << "the grid keeps the user's edits";
    EXPECT_EQ(boxes(), (QStringList{"자료에러|세부코드 항목이 비어 있어 저장할 수 없습니다. (4라인)"}))
        << "why, in a box, before any question";
}

TEST_F(CommonCodesTest, CancelKeepsTheEditsAndSavingWithoutAGroupIsRefused)
{
    auto* s = open<KNTI0101>("KNTI0101");
    // Pressed with no group chosen: a box gives the reason and the status line reports the entry
    // as cancelled.
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료에러|기본 항목이 입력되지 않았습니다."}));
    EXPECT_EQ(status(), "자료 입력이 취소되었습니다.");

    choose(s, "B23");
    setRow(*s->SS, 1, "I", {"01", "가동"});
    dialogs.answerMessage(ID_CANCEL);
    press(BTN_SAVE);
    EXPECT_EQ(status(), "자료 저장이 취소되었습니다.");
    EXPECT_EQ(count("TCF011", "BULRU_CODE = '23'"), 0);
    EXPECT_EQ(gridRows(*s->SS, 2), (QStringList{"I|01|가동"}));
}

TEST_F(CommonCodesTest, GroupSixtyIsRefusedOnlyByKNTI0101)
{
    auto* s = open<KNTI0101>("KNTI0101");
    // The same edit is made on both screens: KNTI0101 refuses group 60 before any question,
    // KNTI0001 asks and stores it.
    choose(s, "B60");
    setRow(*s->SS, 1, "U", {QString(), "본사 창고"});
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{gsMsgTitle() + "|저장품 수불업장은 수정할 수 없습니다!"}));
    EXPECT_EQ(codes("60"), (QStringList{"01|본사"}));
    // KNTI0101 is unloaded first, so the boxes and buttons read from here on belong to KNTI0001.
    s->Unload();

    auto* t = open<KNTI0001>("KNTI0001");
    choose(t, "B60");
    setRow(*t->SS, 1, "U", {QString(), "본사 창고"});
    dialogs.answerMessage(ID_OK);
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료저장|자료를 저장하시겠습니까?"})) << "no box after the save";
    EXPECT_EQ(codes("60"), (QStringList{"01|본사 창고"}));
    EXPECT_EQ(status(), "자료가 저장되었습니다.");
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_SAVE, BTN_PRINT, BTN_EXIT}));
}

TEST_F(CommonCodesTest, BadInputIsRefusedBeforeAnyStatement)
{
    auto* s = open<KNTI0101>("KNTI0101");
    choose(s, "B23");
    // A quote is refused in a code, though a name may hold one, as O'Neil does in the save test.
    // Only the number of boxes is checked here, not the text.
    setRow(*s->SS, 1, "I", {"0'1", "가동"});
    press(BTN_SAVE);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(count("TCF011", "BULRU_CODE = '23'"), 0);

    // Fifteen Hangul syllables take thirty places of the 28 the name column has.
    // Refused before the question, under the caption the user sees, counting what the column counts.
    setRow(*s->SS, 1, "I", {"01", "가나다라마바사아자차카타파하가"});
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료에러|코 드 명 항목의 길이가 너무 깁니다. (최대 28바이트, 입력 30바이트) (1라인)\n"
                                    "가나다라마바사아자차카타파하가"}));
    EXPECT_EQ(count("TCF011", "BULRU_CODE = '23'"), 0);
}

TEST_F(CommonCodesTest, ACodeEnteredTwiceIsRefusedBeforeTheQuestion)
{
    auto* s = open<KNTI0101>("KNTI0101");
    // Saves and expects a single box with the given text. No answer is set for the question, and
    // the rows are compared before and after to show that a refusal changes nothing in the grid.
    auto refused = [&](const QString& text) {
        const QStringList before = gridRows(*s->SS, 2);
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), (QStringList{"자료에러|" + text}));
        EXPECT_EQ(gridRows(*s->SS, 2), before) << "the grid keeps the user's rows";
    };

    // Saved, the second would have become an update of the first and "가동" been lost.
    choose(s, "B23");
    setRow(*s->SS, 1, "I", {"01", "가동"});
    setRow(*s->SS, 2, "I", {"01", "정지"});
    refused("코드 01 이(가) 1라인과 2라인에 두 번 입력되었습니다.");
    // Codes compare as they are stored: trimmed, and ignoring case as the table's collation does.
    setRow(*s->SS, 2, "I", {"0a", "정지"});
    // Trimmed and compared without case, " 0A " equals the "0a" of row 2. The message gives the
    // later spelling, trimmed, with both lines; row 1 still holds 01, which no longer clashes.
    setRow(*s->SS, 3, "I", {" 0A ", "점검"});
    refused("코드 0A 이(가) 2라인과 3라인에 두 번 입력되었습니다.");
    EXPECT_EQ(count("TCF011", "BULRU_CODE = '23'"), 0);

    choose(s, "B04");
    const int r002 = s->SS->SearchCol(1, 0, -1, "002", ss::SearchWhole);
    // Here the clash is between a stored row that was not edited and a new one, so the check has
    // to cover rows without a letter too.
    setRow(*s->SS, 4, "I", {"002", "약속어음"});
    refused(QString("코드 002 이(가) %1라인과 4라인에 두 번 입력되었습니다.").arg(r002));
    EXPECT_EQ(codes("04"), (QStringList{"001|현금", "002|어음", "003|계좌이체"}));

    // A code whose row is being deleted may be entered again.
    const int r003 = s->SS->SearchCol(1, 0, -1, "003", ss::SearchWhole);
    // The old 003 goes and the new one comes in the same save. The delete must not take the new
    // row with it: 003 has to end up as "수표".
    setRow(*s->SS, r003, "D", {});
    setRow(*s->SS, 4, "I", {"003", "수표"});
    dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료저장|자료를 저장하시겠습니까?", "자료저장|자료 저장이 완료되었습니다."}));
    EXPECT_EQ(codes("04"), (QStringList{"001|현금", "002|어음", "003|수표"}));
}

TEST_F(CommonCodesTest, WithoutTheRightsTheGridAddsAndDeletesNoRows)
{
    // Opened with other rights than the default, under which the first tests find Save on. Losing
    // it must also close the grid's own ways of adding and deleting rows.
    auto* s = open<KNTI0101>("KNTI0101", "0011");
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_EXIT}));
    EXPECT_FALSE(s->SS->InsButton_Enabled());
    EXPECT_FALSE(s->SS->DelButton_Enabled());
    EXPECT_FALSE(s->SS->EnterMaxRowsAdd());
}

TEST_F(CommonCodesTest, DeleteRemovesTheWholeGroupOnlyAfterAQuery)
{
    auto* s = open<KNTI0101>("KNTI0101");
    // Called directly, since this screen's buttons are Save and Exit. With no group read yet there
    // is nothing to delete, and no question is asked.
    s->Data_del();
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|삭제할 자료가 없습니다."}));
    choose(s, "B04");
    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    s->Data_del();
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|자료를 삭제하시겠습니까?", "자료삭제|자료가 삭제되었습니다."}));
    EXPECT_EQ(count("TCF011", "UPMUGU_CODE = '30' AND BULRU_CODE = '04'"), 0);
    // Area 10 has a group 04 of its own, whose code must survive the delete.
    EXPECT_EQ(count("TCF011", "UPMUGU_CODE = '10' AND BULRU_CODE = '04'"), 1);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->SS->MaxRows(), 1);
}

TEST_F(CommonCodesTest, PanelsFollowTheWindowInKNTI0101Only)
{
    gfrmMain->resize(1000, 700);
    gfrmMain->show();
    // The sizes mean something only once the window is really on display, so the test stops here
    // if it is not.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    auto* s = open<KNTI0101>("KNTI0101");
    QCoreApplication::processEvents();
    // Margins of 45 twips (3 pixels), two equal panels side by side filling the window.
    EXPECT_EQ(s->xPanel1->geometry().topLeft(), QPoint(3, 3));
    EXPECT_EQ(s->xPanel1->width(), s->xPanel2->width());
    // The second panel starts after the left margin of 3, the first panel and a gap of 3, hence
    // its width plus 6.
    EXPECT_EQ(s->xPanel2->x(), s->xPanel1->width() + 6);
    // One pixel either way is allowed, as two equal panels cannot share an odd width exactly.
    EXPECT_NEAR(s->xPanel2->x() + s->xPanel2->width(), s->width() - 6, 1);
    EXPECT_EQ(s->xPanel2->height(), s->height() - 6);
    const int before = s->xPanel2->width();
    gfrmMain->resize(1200, 700);
    QCoreApplication::processEvents();
    EXPECT_GT(s->xPanel2->width(), before);

    auto* t = open<KNTI0001>("KNTI0001");
    QCoreApplication::processEvents();
    // In twips, half of 13200 is 6600; at 15 to the pixel that is 440, less 6 gives 434. The main
    // window is 1200 wide by now, so a panel that followed it would differ.
    EXPECT_EQ(t->findChild<QWidget*>("SSPanel5")->width(), 13200 / 2 / 15 - 6) << "the designed size";
}


// A code typed twice, whole in each work language: Korean, and Vietnamese when the work language
// is "1". Nothing refused is saved.
TEST_F(CommonCodesTest, TheTwiceTypedCodesRefusalSpeaksTheWorkLanguage)
{
    auto* s = open<KNTI0101>("KNTI0101");
    choose(s, "B23");
    // Pairs a work language with the whole box expected, caption included; the caption stays
    // Korean in both.
    for (const auto& [language, expected] : {std::pair{"", "자료에러|코드 01 이(가) 1라인과 2라인에 두 번 입력되었습니다."},
                                             {"1", "자료에러|Mã 01 được nhập hai lần, ở dòng 1 và dòng 2."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        // Lives for one turn of the loop, so the rows are entered and the save refused under this
        // language.
        numbertest::WorkLanguage work(language);
        setRow(*s->SS, 1, "I", {"01", "가동"});
        setRow(*s->SS, 2, "I", {"01", "정지"});
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(expected)});
    }
    // Checked once after both turns: neither language may have let a row through.
    EXPECT_EQ(count("TCF011", "BULRU_CODE = '23'"), 0);
}

} // namespace
