// Production targets: the computation, the yarn kind, the list with its database-computed
// output, loading a standard by its exact keys, saving, the copy of "수정", deleting.
#include "masters/masters_fixture.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "masters/plant/KNTI0201.h"
#include "masters/plant/target_calc.h"
#include "number_refusal.h"

#include <functional>

namespace {

using namespace masterstest;

// The expected figures follow rpm * 1440 / count * rollKg * rate / 100, so 20 * 1440 / 1000 =
// 28.8, times 25 is 720, and 85 percent of that is 612. The day takes 11 parts of 24 and the night
// 13: 280.5 and 331.5.
TEST(TargetCalc, TargetsOfTheDayAndItsShifts)
{
    const struct {
        double rpm, count, rollKg, rate;
        double daily, day, night;
    } cases[] = {
        {20, 1000, 25, 85, 612, 280.5, 331.5},
        {25, 1200, 22.5, 90, 607.5, 278.44, 329.06}, // from 278.4375 and 329.0625
    };
    for (const auto& c : cases) {
        const auto t = fnOrderKg(c.rpm, c.count, c.rollKg, c.rate);
        ASSERT_TRUE(t);
        EXPECT_DOUBLE_EQ(t->daily, c.daily);
        // Both shifts are rounded to two decimals, and in the second case they still add up to the
        // daily target: 278.44 + 329.06 = 607.50.
        EXPECT_DOUBLE_EQ(t->day, c.day);
        EXPECT_DOUBLE_EQ(t->night, c.night);
    }
    // A zero RPM, count or roll weight, or a missing rate, gives no result at all instead of a
    // target of 0. The screen relies on this to leave its boxes alone.
    EXPECT_FALSE(fnOrderKg(0, 1000, 25, 85));
    EXPECT_FALSE(fnOrderKg(20, 0, 25, 85));
    EXPECT_FALSE(fnOrderKg(20, 1000, 0, 85));
    EXPECT_FALSE(fnOrderKg(20, 1000, 25, std::nullopt));
}

TEST(TargetCalc, YarnKindComposeAndSplit)
{
    // Blank parts are dropped and the others trimmed, so an empty second box leaves no double
    // separator and its position is not kept.
    EXPECT_EQ(fnYarnCompose({"A", "", " B ", "C"}), "A*B*C");
    EXPECT_EQ(fnYarnCompose({"", "", "", ""}), "");
    // The result has four entries, one for each yarn box: missing ones are empty, and a fifth yarn
    // is cut off.
    EXPECT_EQ(fnYarnSplit("A*B*C*D*E"), (QStringList{"A", "B", "C", "D"}));
    // Only the separator the screen writes divides yarns: an "x" or "×" is part of a yarn's name.
    EXPECT_EQ(fnYarnSplit("TEXTURED 40D*30/1 CM"), (QStringList{"TEXTURED 40D", "30/1 CM", "", ""}));
    EXPECT_EQ(fnYarnSplit(QString::fromUtf8("30/1 CM×40D SP")), (QStringList{QString::fromUtf8("30/1 CM×40D SP"), "", "", ""}));
    EXPECT_EQ(fnYarnSplit("AxB"), (QStringList{"AxB", "", "", ""}));
    EXPECT_EQ(fnYarnSplit(""), (QStringList{"", "", "", ""}));
}

// Stores the fabric groups and structures only. Each test adds its standards first and then opens
// the screen, because some of what the screen offers, such as the rates, is read on opening.
class TargetsTest : public MastersTest {
public:
    // The list's column of the RPM, which is shown rounded to one decimal.
    static constexpr int kRpmCol = 7;
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('HTX01', '싱글저지'), ('HTX02', '인터록')"));
        ASSERT_TRUE(exec("INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('HTX01', '01', '평직'), "
                         "('HTX01', '02', '골지'), ('HTX02', '01', '양면')"));
        // Only the two structures of HTX01 get a sub-structure, 000, so 009 is available to the
        // tests as one that is not stored.
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES "
                         "('HTX01', '01', '000', '기본'), ('HTX01', '02', '000', '기본')"));
    }
    KNTI0201* openScreen()
    {
        auto* s = open<KNTI0201>("KNTI0201");
        // A fatal ASSERT returns without a value and cannot stand in a function that returns one,
        // so this is an EXPECT.
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Adds a standard under group HTX01 and sub-structure 000. The set-up is raw SQL in the order
    // CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE. The targets are stored as given and not computed, so
    // a test can store figures that do not match the set-up.
    void addStandard(const QString& tf, const QString& yarn, const QString& setup, const QString& targets = "0, 0, 0")
    {
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, "
                         "CHG_RATE, TOT_ORDER_KG, DAY_ORDER_KG, NIGHT_ORDER_KG) VALUES ('HTX01', '" + tf + "', '000', N'"
                         + yarn + "', " + setup + ", " + targets + ")"));
    }
    static void chooseGroup(KNTI0201* s, const QString& name)
    {
        s->cboTG_Gubun1->setText(name); // a choice in the list raises its Click
    }
    static QStringList rates(KNTI0201* s)
    {
        QStringList out;
        for (int i = 0; i < s->cboCHG_RATE->ListCount(); ++i) out << s->cboCHG_RATE->List(i);
        return out;
    }
    // Types the set-up in one fixed order. The screen computes after each change, so the targets
    // pass through mixtures of old and new values, and only those after the rate belong to the
    // whole set-up.
    static void setUp(KNTI0201* s, double rpm, double count, double rollKg, const QString& rate)
    {
        s->txtRPM->setValue(rpm);
        s->txtCNT->setValue(count);
        s->txtROLL_KG->setValue(rollKg);
        s->cboCHG_RATE->setText(rate);
    }
    // Reads the boxes as shown, with two decimals, in the order total, day, night.
    static QString targets(KNTI0201* s)
    {
        return QStringList{s->txtTOT_ORDER_KG->Text(), s->txtDAY_ORDER_KG->Text(), s->txtNIGHT_ORDER_KG->Text()}.join('|');
    }
};

// With no standard stored, the list of rates falls back to steps of 5 from 75 to 100.
TEST_F(TargetsTest, RatesOfferedAreTheStoredOnesElseTheUsualSteps)
{
    auto* s = openScreen();
    EXPECT_EQ(rates(s), (QStringList{"75", "80", "85", "90", "95", "100"}));
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT}));
    // The stored rates are read when the screen opens, so it is closed before standards are added.
    s->Unload();
    addStandard("01", "A", "2640, 20, 1000, 25, 90");
    addStandard("02", "B", "2640, 20, 1000, 25, 85");
    addStandard("02", "C", "2640, 20, 1000, 25, 90");
    s = openScreen();
    // Three standards give two entries: each stored rate appears once, in ascending order.
    EXPECT_EQ(rates(s), (QStringList{"85", "90"}));
}

// Checks the same figures as the computation test, this time through the boxes of the form.
TEST_F(TargetsTest, TheTargetsFollowTheSetUp)
{
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    setUp(s, 20, 1000, 25, "85");
    EXPECT_EQ(targets(s), "612.00|280.50|331.50");
    setUp(s, 25, 1200, 22.5, "90");
    EXPECT_EQ(targets(s), "607.50|278.44|329.06");
    s->txtCNT->setValue(0);
    EXPECT_EQ(targets(s), "607.50|278.44|329.06") << "a zero keeps what the boxes show";
    // With the count restored, the empty rate is the only thing missing, and it too leaves the
    // targets standing.
    s->txtCNT->setValue(1200);
    s->cboCHG_RATE->setText("");
    EXPECT_EQ(targets(s), "607.50|278.44|329.06");
    // The second box stays empty, and the yarn kind closes the gap.
    s->txtYARN[0]->setText("A");
    s->txtYARN[2]->setText("B");
    s->txtYARN[3]->setText("C");
    EXPECT_EQ(s->TXTYARN->Text(), "A*B*C");
}

// The output in column 10 leaves the rate out. Its figures fit rpm * 1330 / count * roll weight:
// 20 * 1330 / 1000 * 25 = 665.0, and 623.4 for the second row.
TEST_F(TargetsTest, TheListComputesTheFullRateOutputAsDecimals)
{
    addStandard("01", "30/1 CM", "2640, 20, 1000, 25, 85", "612, 280.5, 331.5");
    addStandard("02", "40/1 CM", "2400, 25, 1200, 22.5, 90", "607.5, 278.44, 329.06");
    // A count of 0 would be a division by zero in the query; the row has to appear with an output
    // of 0.0.
    addStandard("02", "50/1 CM", "2400, 25, 0, 22.5, 90");
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    press(BTN_QUERY);
    EXPECT_EQ(gridRows(*s->SS, 13),
              (QStringList{"|01|평직|000|기본|30/1 CM|2,640|20.0|1,000|25.00|665.0|85|612.00|",
                           "|02|골지|000|기본|40/1 CM|2,400|25.0|1,200|22.50|623.4|90|607.50|",
                           "|02|골지|000|기본|50/1 CM|2,400|25.0|0|22.50|0.0|90|0.00|"}));
    // No standard is stored for 인터록: the list keeps one blank row and the screen turns to adding.
    chooseGroup(s, "인터록");
    press(BTN_QUERY);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->SS->MaxRows(), 1);
}

TEST_F(TargetsTest, AStandardLoadsByItsExactKeysAndItsNoteIsUpdated)
{
    // 20.25 shows as 20.3 in the list, and a search by 20.3 would find nothing, so the click has
    // to use the exact stored value. The stored targets deliberately differ from what the set-up
    // gives.
    addStandard("01", "TEXTURED 40D*30/1 CM", "2640, 20.25, 1000, 25, 85", "615.1, 281.92, 333.18");
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->GetText(7, 1), "20.3") << "the list rounds the RPM";
    s->SS_Click(5, 1);
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->txtRPM->Value(), 20.25);
    EXPECT_EQ(s->txtYARN[0]->Text(), "TEXTURED 40D") << "the x of a yarn's name divides nothing";
    EXPECT_EQ(s->txtYARN[1]->Text(), "30/1 CM");
    EXPECT_EQ(s->txtYARN[2]->Text(), "");
    EXPECT_EQ(s->TXTYARN->Text(), "TEXTURED 40D*30/1 CM");
    EXPECT_EQ(s->cboTF_GUBUN1->Text(), "평직");
    EXPECT_FALSE(s->txtRPM->isEnabled()) << "the keys of a loaded standard are locked";

    s->txtNOTE->setText("O'Neil 주문용");
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    // Saving a changed note also rewrites the targets: 20.25 * 1440 / 1000 * 25 * 0.85 = 619.65
    // replaces the stored 615.1.
    EXPECT_EQ(rows("SELECT RPM, NOTE, TOT_ORDER_KG, UP_SCODE FROM MK_TEXTILE_INFO"),
              (QStringList{"20.25|O'Neil 주문용|619.65|TESTER"}))
        << "the targets as the form computes them from the loaded set-up";
}

// The row is removed behind the screen's back, after the list was read and before it is clicked.
TEST_F(TargetsTest, AStandardNoLongerStoredIsNotHeldByTheForm)
{
    addStandard("01", "A", "2640, 20, 1000, 25, 85");
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    press(BTN_QUERY);
    ASSERT_TRUE(exec("DELETE FROM MK_TEXTILE_INFO"));
    s->SS_Click(5, 1);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(status(), "조건에 해당하는 자료가 없습니다.");
    EXPECT_TRUE(s->txtRPM->isEnabled());
    // The result tells whether the query ran, not whether it found a row; the mode carries the
    // latter.
    EXPECT_TRUE(s->fnDataQuery("V")) << "the record query ran, though it found nothing";
    // Nothing is loaded, so the delete is refused without a question.
    press(BTN_DELETE);
    EXPECT_EQ(boxes(), (QStringList{"자료삭제|삭제할 자료가 없습니다."}));
}

// A standard gone since the list was read is a new one also when another standard was loaded
// just before: its save inserts it again rather than update a row that is not there.
TEST_F(TargetsTest, AStandardGoneAfterAnotherWasLoadedIsNew)
{
    addStandard("01", "A", "2640, 20, 1000, 25, 85");
    addStandard("01", "B", "2640, 20, 1000, 25, 85");
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    press(BTN_QUERY);
    ASSERT_EQ(s->SS->GetText(5, 2), "B");
    // Loading A first puts the screen in 조회. If that mode outlived the failed load of B, the save
    // would be an update that matches no row.
    s->SS_Click(5, 1);
    ASSERT_EQ(s->ModeText(), "조회");
    ASSERT_TRUE(exec("DELETE FROM MK_TEXTILE_INFO WHERE YARN_GUBUN = 'B'"));
    s->SS_Click(5, 2);
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(status(), "조건에 해당하는 자료가 없습니다.");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    // B is back through an insert, and A is untouched by it.
    EXPECT_EQ(rows("SELECT YARN_GUBUN FROM MK_TEXTILE_INFO ORDER BY YARN_GUBUN"), (QStringList{"A", "B"}));
}

// Takes one standard through insert, update and copy, and then starts an empty one.
TEST_F(TargetsTest, ANewStandardAndACopyByTheButton)
{
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    s->cboTF_GUBUN1->setText("골지");
    s->txtTFS_Code->setText("000");
    s->txtTFS_Code_LostFocus();
    EXPECT_EQ(s->txtTFS_Name->Text(), "기본");
    s->txtYARN[0]->setText("30/1 CM");
    s->txtCHIM_CNT->setValue(2640);
    setUp(s, 20, 1000, 25, "85");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT TF_CODE, YARN_GUBUN, CHIM_CNT, RPM, CHG_RATE, TOT_ORDER_KG, DAY_ORDER_KG FROM MK_TEXTILE_INFO"),
              (QStringList{"02|30/1 CM|2640|20|85|612|280.5"}));
    // The save leaves the form in 조회, so the next one updates the same row.
    EXPECT_EQ(s->ModeText(), "조회") << "the form holds what it stored";
    s->txtNOTE->setText("두 번째 저장");
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT RPM, ISNULL(NOTE, '') FROM MK_TEXTILE_INFO"), (QStringList{"20|두 번째 저장"}));

    s->SS_Click(1, 1);
    ASSERT_EQ(s->ModeText(), "조회");
    // Keeps the loaded values but opens the keys and makes the next save an insert. The RPM is
    // then changed to give the copy a key of its own.
    s->btnInsert_Click();
    EXPECT_TRUE(s->txtRPM->isEnabled());
    s->txtRPM->setValue(22);
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    // The first standard stays as it was. The copy's target is computed for its own RPM: 22 * 1440
    // / 1000 * 25 * 0.85 = 673.2.
    EXPECT_EQ(rows("SELECT RPM, TOT_ORDER_KG FROM MK_TEXTILE_INFO ORDER BY RPM"), (QStringList{"20|612", "22|673.2"}));

    press(BTN_INSERT);
    EXPECT_EQ(s->cboTF_GUBUN1->Text(), "골지") << "a new standard keeps the fabric class";
    EXPECT_EQ(s->txtTFS_Code->Text(), "000");
    EXPECT_EQ(s->txtRPM->Value(), 0);
    EXPECT_EQ(s->TXTYARN->Text(), "");
}

// The exact list of boxes shows that the save stops before its question, and the count shows that
// nothing was written.
TEST_F(TargetsTest, BadInputIsRefusedBeforeAnyStatement)
{
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    s->cboTF_GUBUN1->setText("평직");
    s->txtTFS_Code->setText("000");
    s->txtYARN[0]->setText("A");
    setUp(s, 20, 1000, 25, "팔십");
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료에러|가동률은 0에서 100 사이의 정수로 입력하십시오: 팔십"}));
    s->cboTF_GUBUN1->setText("평직");
    s->cboCHG_RATE->setText("85");
    // Set after the rate, because a change of the rate computes the targets again and would
    // overwrite the -1.
    s->txtTOT_ORDER_KG->setValue(-1);
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료에러|목표량과 설정값은 0 이상이어야 합니다."}));
    EXPECT_EQ(count("MK_TEXTILE_INFO"), 0);
}

// A standard the targets cannot be computed for, one above full output, and one of a sub-structure
// that is not stored are refused, whichever way the save was reached.
TEST_F(TargetsTest, ImpossibleStandardsAreRefused)
{
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    s->cboTF_GUBUN1->setText("평직");
    s->txtTFS_Code->setText("000");
    s->txtTFS_Code_LostFocus();
    s->txtYARN[0]->setText("30/1 CM");
    setUp(s, 20, 1000, 25, "85");
    ASSERT_EQ(targets(s), "612.00|280.50|331.50");

    // Without the limit of 100 this rate would give 1800. The boxes keep the last valid targets,
    // so the save has to check the rate itself and not trust the figures shown.
    setUp(s, 20, 1000, 25, "250");
    EXPECT_EQ(targets(s), "612.00|280.50|331.50") << "no target beyond full output";
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료에러|가동률은 0에서 100 사이의 정수로 입력하십시오: 250"}));

    const QString zero = "자료에러|가동RPM, COUNT, 절중량은 0보다 커야 합니다.";
    // One of the three values is zero in each turn. The steps on the way compute either nothing or
    // the same 612, so the boxes do not change.
    for (int which = 0; which < 3; ++which) {
        setUp(s, which == 0 ? 0 : 20, which == 1 ? 0 : 1000, which == 2 ? 0 : 25, "85");
        EXPECT_EQ(targets(s), "612.00|280.50|331.50") << which << ": the targets of the set-up before";
        press(BTN_SAVE);
        EXPECT_EQ(boxes(), (QStringList{zero})) << which;
    }

    setUp(s, 20, 1000, 25, "85");
    // The box still has the name of 000 beside it, so the save must look the code up again instead
    // of relying on that name.
    s->txtTFS_Code->setText("009"); // typed, and saved before leaving the box
    press(BTN_SAVE);
    EXPECT_EQ(boxes(), (QStringList{"자료에러|등록되지 않은 소분류 코드입니다: 009"}));
    EXPECT_EQ(s->txtTFS_Name->Text(), "") << "the old name no longer stands beside it";
    EXPECT_EQ(count("MK_TEXTILE_INFO"), 0);

    // Again the box is not left: the lookup made by the save is enough to accept a valid code.
    s->txtTFS_Code->setText("000");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(rows("SELECT TFS_CODE, CHG_RATE, TOT_ORDER_KG FROM MK_TEXTILE_INFO"), (QStringList{"000|85|612"}));
}

// The three RPM values, 20, 30 and 25, are in another order than the yarn names, so the two sorts
// can be told apart.
TEST_F(TargetsTest, DeleteRemovesTheLoadedStandardAndHeaderClicksSort)
{
    addStandard("01", "A", "2640, 20, 1000, 25, 85");
    addStandard("01", "B", "2640, 30, 1000, 25, 85");
    addStandard("02", "C", "2640, 25, 1000, 25, 85");
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    press(BTN_QUERY);
    // Row 0 is the header. Descending by RPM puts B, with 30, on top.
    s->SS_Click(7, 0);
    EXPECT_EQ(s->SS->GetText(5, 1), "B") << "the first header click sorts descending";
    // The second header click sorts ascending although it is on another column, one not sorted
    // before.
    s->SS_Click(5, 0);
    EXPECT_EQ(s->SS->GetText(5, 1), "A");

    // Ascending by yarn, row 3 is C, the only standard of structure 02.
    s->SS_Click(5, 3);
    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    press(BTN_DELETE);
    EXPECT_EQ(rows("SELECT YARN_GUBUN FROM MK_TEXTILE_INFO ORDER BY YARN_GUBUN"), (QStringList{"A", "B"}));
    // Loading C also chose its structure in the form, and the list read after the delete is
    // limited to it. A and B, of structure 01, are still stored but not shown.
    EXPECT_EQ(gridRows(*s->SS, 5), (QStringList{"|||||"})) << "the structure of the deleted one has none left";
}


// After a save the list is read again, and the row it highlights is the standard the form holds,
// wherever the list's order puts it: an update of a standard loaded from a sorted list, a new
// standard, and a copy by "수정".
TEST_F(TargetsTest, AfterASaveTheListHighlightsTheStandardInTheForm)
{
    addStandard("01", "A", "2640, 20, 1000, 25, 85");
    addStandard("01", "B", "2640, 30, 1000, 25, 85");
    addStandard("01", "C", "2640, 25, 1000, 25, 85");
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    press(BTN_QUERY);
    // Finds a standard by yarn and by the RPM as displayed. The yarn alone is not enough, since
    // the copy made below shares yarn A with its original.
    const auto rowOf = [&](const QString& yarn, const QString& rpm) {
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            if (s->SS->GetText(5, r) == yarn && s->SS->GetText(kRpmCol, r) == rpm) return r;
        return 0;
    };
    s->SS_Click(5, 0); // descending: C, B, A
    ASSERT_EQ(s->SS->GetText(5, 1), "C");
    s->SS_Click(5, 1);
    ASSERT_EQ(s->TXTYARN->Text(), "C");
    s->txtNOTE->setText("갱신");
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    ASSERT_EQ(s->SS->MaxRows(), 3);
    // C was in row 1 of the sorted list. Had it come back there, keeping the old row number would
    // pass the next check by accident.
    ASSERT_NE(rowOf("C", "25.0"), 1) << "listed again in the list's own order";
    EXPECT_EQ(s->SS->ActiveRow(), rowOf("C", "25.0")) << "the updated standard";

    // Insert keeps the fabric class, so only yarn, CHIM_CNT and set-up are typed for the new
    // standard.
    press(BTN_INSERT);
    s->txtYARN[0]->setText("D");
    s->txtCHIM_CNT->setValue(2640);
    setUp(s, 22, 1000, 25, "85");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    ASSERT_EQ(s->SS->MaxRows(), 4);
    EXPECT_EQ(s->SS->ActiveRow(), rowOf("D", "22.0")) << "the new standard";

    s->SS_Click(5, rowOf("A", "20.0"));
    ASSERT_EQ(s->TXTYARN->Text(), "A");
    // From here the form holds a copy of A; with RPM 21 it becomes a second row beside the one
    // with 20.
    s->btnInsert_Click();
    s->txtRPM->setValue(21);
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    ASSERT_EQ(s->SS->MaxRows(), 5);
    // Both rows show yarn A, so the RPM has to be part of the match.
    EXPECT_EQ(s->SS->ActiveRow(), rowOf("A", "21.0")) << "the copy, not the standard it was made from";
    EXPECT_EQ(s->ModeText(), "조회");
    // If moving the highlight loaded its row as a click does, a wrong row would replace the form's
    // contents.
    EXPECT_EQ(s->TXTYARN->Text(), "A") << "highlighting loads nothing";
    EXPECT_EQ(s->txtRPM->Value(), 21);
}

// The fabric group and structure chosen in their lists, as a person chooses them, are no input of a
// standard: the first list click loads its row without asking. A note typed into the form is, and
// asks; Cancel stays with it.
TEST_F(TargetsTest, ChoosingGroupAndStructureIsNoInputToAskAbout)
{
    addStandard("01", "A", "2640, 20, 1000, 25, 85");
    auto* s = openScreen();
    // The keys below go to QApplication::focusWidget(), which is null while no window of the
    // application is active.
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    for (ComboBox* list : {s->cboTG_Gubun1, s->cboTF_GUBUN1}) {
        list->setFocus();
        // From an empty list, Down takes the first entry, and it counts as a choice by the user,
        // unlike a text set by the program.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    ASSERT_EQ(s->cboTG_Gubun1->Text(), "싱글저지");
    ASSERT_EQ(s->cboTF_GUBUN1->Text(), "평직");
    // The form does count as edited, so the question below must depend on more than this flag.
    ASSERT_TRUE(s->fnFormEdited()) << "chosen by the user";
    press(BTN_QUERY);
    // Empties the list of boxes, so the next check covers the click alone.
    boxes();
    s->SS_Click(5, 1);
    EXPECT_EQ(boxes(), QStringList()) << "no question";
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->TXTYARN->Text(), "A");

    s->txtNOTE->setFocus();
    // Real key strokes, because the input has to come from the user to be asked about.
    QTest::keyClicks(QApplication::focusWidget(), "X");
    dialogs.answerMessage(ID_CANCEL, "저장하시겠습니까?");
    s->SS_Click(5, 1);
    EXPECT_EQ(s->txtNOTE->Text(), "X") << "Cancel stays with the typed note";
}

// Another fabric group empties the form of one standard: a note typed there is asked about first.
// Staying keeps the note and the fabric group it was typed under; letting it go takes the group
// (the cases in turn, on one screen).
TEST_F(TargetsTest, AnotherFabricGroupAsksBeforeItEmptiesTheForm)
{
    // Cancel has to come first: it leaves the note in place, which gives the second case something
    // to ask about.
    const struct {
        int answer;
        const char* group; // the fabric group shown afterwards
        const char* note;
    } cases[] = {
        {platform::ID_CANCEL, "싱글저지", "X"},
        {platform::ID_NO, "인터록", ""},
    };
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    QTest::keyClicks(s->txtNOTE, "X");
    for (const auto& c : cases) {
        ASSERT_TRUE(s->fnHasUnsavedInput());
        boxes();
        dialogs.answerMessage(c.answer, "저장하시겠습니까?");
        // The new group is already in the box when the question comes, so Cancel has to put the
        // old one back.
        chooseGroup(s, "인터록");
        EXPECT_EQ(boxes().size(), 1) << c.answer;
        EXPECT_EQ(s->cboTG_Gubun1->Text(), c.group) << c.answer;
        // The code beside the name must follow the same decision; a kept name with the code of the
        // other group would save under the wrong key.
        EXPECT_EQ(s->cboTG_Gubun->Text(), c.answer == platform::ID_NO ? "HTX02" : "HTX01") << c.answer;
        EXPECT_EQ(s->txtNOTE->Text(), c.note) << c.answer;
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

// A key typed into any box of the standard's form is input to ask about before 신규 or another
// row drops it, the yarn boxes included (they make the yarn kind); Cancel stays with the typing.
TEST_F(TargetsTest, TypingIntoAnyBoxOfTheFormAsksBeforeItIsDropped)
{
    addStandard("01", "A", "2640, 20, 1000, 25, 85");
    addStandard("01", "B", "2640, 20, 1000, 25, 85");
    auto* s = openScreen();
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    chooseGroup(s, "싱글저지");
    press(BTN_QUERY);
    // Each box is tried with each way of dropping the form, ten combinations on one screen.
    const struct {
        const char* box;
        QWidget* control;
    } typed[] = {
        {"txtYARN1", s->txtYARN[0]}, {"txtYARN2", s->txtYARN[1]}, {"txtYARN3", s->txtYARN[2]},
        {"txtYARN4", s->txtYARN[3]}, {"txtNOTE", s->txtNOTE},
    };
    const struct {
        const char* what;
        std::function<void()> drop;
    } drops[] = {
        {"신규", [&] { press(BTN_INSERT); }},
        {"another row", [&] { s->SS_Click(5, 2); }},
    };
    for (const auto& t : typed) {
        for (const auto& d : drops) {
            SCOPED_TRACE(std::string(t.box) + " then " + d.what);
            // Each turn ends with Cancel and so leaves its typing behind. Going back to row 1 then
            // raises the question, which is answered with No; on the first turn nothing is typed
            // yet and no answer is queued.
            if (s->fnHasUnsavedInput()) dialogs.answerMessage(platform::ID_NO); // the last case's typing let go
            s->SS_Click(5, 1);
            ASSERT_EQ(s->TXTYARN->Text(), "A");
            // The question of the step back to row 1 is not part of this case.
            boxes();
            t.control->setFocus();
            // End moves the caret behind the existing text, so "A" becomes "AQ" and the check on
            // the last letter holds for full and empty boxes alike.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClicks(QApplication::focusWidget(), "Q");
            const QString kept = qobject_cast<cText*>(t.control)->Text();
            ASSERT_TRUE(kept.endsWith('Q'));
            dialogs.answerMessage(ID_CANCEL, "저장하시겠습니까?");
            d.drop();
            EXPECT_EQ(boxes().size(), 1) << "the unsaved-input question";
            EXPECT_EQ(qobject_cast<cText*>(t.control)->Text(), kept) << "Cancel stays with the typing";
            // The standard in the form is still the loaded one: neither the new form nor row 2
            // took its place.
            EXPECT_EQ(s->ModeText(), "조회");
            EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        }
    }
}

// A key released in the list loads the standard of its row only when the key moved to another
// row: one that stays on the row (Left, Right, Shift) chooses no other standard, and over a form
// being edited it would ask the unsaved-input question for nothing.
TEST_F(TargetsTest, AKeyInTheListLoadsOnlyWhenItMovesToAnotherRow)
{
    addStandard("01", "A", "2640, 20, 1000, 25, 85");
    addStandard("01", "B", "2640, 20, 1000, 25, 85");
    auto* s = openScreen();
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    chooseGroup(s, "싱글저지");
    press(BTN_QUERY);
    s->SS_Click(5, 1);
    ASSERT_EQ(s->TXTYARN->Text(), "A");
    s->txtNOTE->setFocus();
    // With a note typed, a needless load would show itself by its question.
    QTest::keyClicks(QApplication::focusWidget(), "X");
    boxes();
    s->SS->setFocus();
    // The focus can be on the grid itself or on a widget inside it, and the keys are sent to
    // whichever has it.
    ASSERT_TRUE(s->SS->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == s->SS);
    // keyClick sends press and release, and the load hangs on the release. None of these three
    // keys leaves row 1.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},
                                         {Qt::Key_Shift, Qt::NoModifier}})
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    EXPECT_EQ(boxes(), QStringList()) << "no question";
    EXPECT_EQ(s->txtNOTE->Text(), "X");
    EXPECT_EQ(s->TXTYARN->Text(), "A");

    // Down moves to row 2 and so raises the question; No lets the note go and the load proceeds.
    dialogs.answerMessage(platform::ID_NO);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(s->TXTYARN->Text(), "B") << "the next row's standard, the note let go";
    EXPECT_EQ(s->txtNOTE->Text(), "");
}

// The refusals the targets screen composes of its own, whole, in each work language: Korean, and
// Vietnamese when the work language is "1". Nothing refused is saved.
TEST_F(TargetsTest, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    auto* s = openScreen();
    chooseGroup(s, "싱글저지");
    // Builds a case that fills the whole form each time it runs, so it does not depend on what the
    // one before left. The copies taken by the inner function are needed because rate and sub are
    // references.
    const auto saved = [this, s](double rpm, double rollKg, const QString& rate, double total, const QString& sub) {
        return [=, this] {
            s->cboTF_GUBUN1->setText("평직");
            s->txtTFS_Code->setText(sub);
            s->txtYARN[0]->setText("A");
            setUp(s, rpm, 1000, rollKg, rate);
            // Comes after the set-up, which would otherwise compute the total again and hide the
            // value under test.
            s->txtTOT_ORDER_KG->setValue(total);
            press(BTN_SAVE);
            return boxes().join('/');
        };
    };
    // Each row has one bad value and valid ones elsewhere, so the refusal can only come from that
    // value.
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a rate past 100", saved(20, 25, "250", 0, "000"), "자료에러|가동률은 0에서 100 사이의 정수로 입력하십시오: 250",
         "자료에러|Hãy nhập tỷ lệ vận hành là số nguyên từ 0 đến 100: 250"},
        {"no roll weight", saved(20, 0, "85", 0, "000"), "자료에러|가동RPM, COUNT, 절중량은 0보다 커야 합니다.",
         "자료에러|RPM vận hành, COUNT và trọng lượng cuộn phải lớn hơn 0."},
        {"a target below 0", saved(20, 25, "85", -1, "000"), "자료에러|목표량과 설정값은 0 이상이어야 합니다.",
         "자료에러|Sản lượng mục tiêu và các giá trị cài đặt phải từ 0 trở lên."},
        {"a sub-structure not stored", saved(20, 25, "85", 0, "009"), "자료에러|등록되지 않은 소분류 코드입니다: 009",
         "자료에러|Mã tiểu phân loại chưa được đăng ký: 009"},
        {"a quote in the sub-structure", saved(20, 25, "85", 0, "0'9"), "자료에러|코드에는 작은따옴표(')를 쓸 수 없습니다: 0'9",
         "자료에러|Mã không được chứa dấu nháy đơn ('): 0'9"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
    // Counted once at the end, over every case in both languages.
    EXPECT_EQ(count("MK_TEXTILE_INFO"), 0);
}

} // namespace
