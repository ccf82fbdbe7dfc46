// The customer master and the partner query, driven through the shell as the menu opens them:
// numbering, the record cycle, refusals of bad input and of referenced partners, the short-name
// search, the role and trade filters, the order and the drill-down.
#include "masters/masters_fixture.h"

#include "app/demo_data.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"
#include "customers/partners/KNTI01071.h"
#include "customers/partners/KNTQ0102.h"
#include "customers/partners/partner_code.h"
#include "gridtools/progress_box.h"
#include "masters/keys_at_focus.h"
#include "number_refusal.h"
#include "twips_places.h"
#include "controls/grid_test_util.h"

namespace {

using masterstest::MastersTest;
using platform::ID_CANCEL;
using platform::ID_NO;
using platform::ID_OK;

class CustomersTest : public MastersTest {
public:
    // A partner with its roles (six Y/N), trade status and weight.
    void partner(const char* code, const char* sname, const char* roles = "YNNNNN", const char* trans = "Y",
                 int weight = 0)
    {
        const QString r = QString::fromLatin1(roles);
        ASSERT_TRUE(exec(QString("INSERT INTO TSL15 (CODE, SNAME, KNAME, SELL_COM, IPGO_COM, JOUT_COM, OUTGO_COM, "
                                 "PASS_COM, SUB_COM, TRANS_GUBUN, ORDER_POINT, STAT_DATE) VALUES ('%1', N'%2', N'%2 상사', "
                                 "'%3', '%4', '%5', '%6', '%7', '%8', '%9', %10, %11)")
                             .arg(code, sname, r.mid(0, 1), r.mid(1, 1), r.mid(2, 1), r.mid(3, 1), r.mid(4, 1),
                                  r.mid(5, 1), trans)
                             .arg(weight)
                             .arg(QString(trans) == "N" ? "'2030/12/31'" : "NULL")));
    }
    KNTI01071* master() { return open<KNTI01071>("KNTI01071"); }
    void reset(KNTI01071* s)
    {
        if (s->ModeText() == "조회")
            dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
        press(BTN_INSERT);
    }
};

TEST_F(CustomersTest, NumberingInsideTheSave)
{
    const struct {
        QStringList stored;
        const char* typed;
        const char* code; // "" refused
    } cases[] = {
        {{}, "", "0001"},
        {{"0001", "0002", "0007"}, "", "0008"},
        {{"0001"}, "150", "0150"},
        {{"0001"}, " 15 ", "0015"},
        {{"0001", "0150"}, "150", "0151"},
        {{"0001", "0150"}, "0001", "0151"},
        {{"0001"}, "9999", "9999"},
        {{"0001", "9999"}, "", ""},      // used up: refused, never wrapped
        {{}, "12a", ""},
        {{}, "12345", ""},
        {{}, "1'2", ""},
        {{}, "0", ""},
    };
    db::DbSession s(gobjConnHolder->Connection());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.join(",").toStdString() + " / " + c.typed);
        ASSERT_TRUE(exec("DELETE FROM TSL15"));
        for (const QString& code : c.stored) partner(code.toLatin1().constData(), "x");
        QString why;
        EXPECT_EQ(customers::fnNewPartnerCode(s, c.typed, &why), c.code);
        EXPECT_EQ(why.isEmpty(), *c.code != 0) << why.toStdString();
    }
}

// The numbering's own refusals, whole, in each work language: Korean, and Vietnamese when the work
// language is "1".
TEST_F(CustomersTest, TheNumberingsRefusalsSpeakTheWorkLanguage)
{
    const struct {
        const char* what;
        QStringList stored;
        const char* typed;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"no number", {}, "12a", "거래처코드는 4자리 이내의 숫자로 입력하십시오. (입력: 12a)",
         "Hãy nhập mã khách hàng là số tối đa 4 chữ số. (đã nhập: 12a)"},
        {"zero", {}, "0", "거래처코드 0000은 쓸 수 없습니다.", "Không dùng được mã khách hàng 0000."},
        {"the highest no number", {"0001", "A001"}, "", "가장 큰 거래처코드(A001)가 숫자가 아니어서 번호를 매길 수 없습니다.",
         "Mã khách hàng lớn nhất (A001) không phải là số nên không đánh số được."},
        {"used up", {"0001", "9999"}, "", "거래처코드가 9999까지 모두 쓰였습니다. 빈 코드를 직접 입력하십시오.",
         "Mã khách hàng đã dùng hết đến 9999. Hãy tự nhập một mã còn trống."},
    };
    db::DbSession s(gobjConnHolder->Connection());
    for (const auto& c : cases) {
        ASSERT_TRUE(exec("DELETE FROM TSL15"));
        for (const QString& code : c.stored) partner(code.toLatin1().constData(), "x");
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            QString why;
            EXPECT_EQ(customers::fnNewPartnerCode(s, c.typed, &why), "");
            EXPECT_EQ(why, QString::fromUtf8(expected));
        });
    }
}

TEST_F(CustomersTest, FixedPartnersInEveryDatabaseOnce)
{
    QString error;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(fnBaseRowsLoad(shell_->session(), &error)) << error.toStdString();
    EXPECT_EQ(rows("SELECT CODE FROM TSL15 ORDER BY CODE"), QStringList({"0001", "0002", "0003", "0034"}));
    EXPECT_EQ(one("SELECT SELL_COM + SUB_COM + TRANS_GUBUN FROM TSL15 WHERE CODE = '0001'"), "YYY");
}

TEST_F(CustomersTest, InsertQueryUpdateAndNavigate)
{
    auto* s = master();
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->CHKRoles[0]->Value(), 1) << "a new partner is a customer";
    EXPECT_TRUE(s->DATSTAT_DATE->isHidden());
    EXPECT_FALSE(buttonsOn().contains(BTN_PRINT));
    for (std::size_t i = 0; i < s->PanSub.size(); ++i)
        EXPECT_EQ(s->PanSub[i]->isEnabled(), isScreenRegistered(QLatin1String(KNTI01071::kSubScreens[i])))
            << "a button opens a sub-screen the program has: " << KNTI01071::kSubScreens[i];

    s->TxtSName->setText("O'Neil; 니트");
    s->TxtKName->setText("O'Neil Knit; DROP TABLE TSL15");
    s->TxtSaup_No->setText("3600-123-456");
    s->CHKRoles[5]->setValue(1);
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT SNAME + '|' + KNAME + '|' + SELL_COM + SUB_COM + TRANS_GUBUN + '|' + INS_SCODE FROM TSL15 "
                  "WHERE CODE = '0001'"),
              "O'Neil; 니트|O'Neil Knit; DROP TABLE TSL15|YYY|TESTER")
        << "the first partner is 0001; quotes and semicolons stay text";
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_FALSE(s->TxtCode->isEnabled());

    partner("0005", "동진니트", "NNNNNY", "N");
    partner("0009", "Soi Minh Tam", "NYYNYN");
    press(BTN_NEXT);
    EXPECT_EQ(s->TxtCode->Text(), "0005");
    EXPECT_EQ(s->OPTTRANS_GUBUN[1]->Value(), true);
    EXPECT_FALSE(s->DATSTAT_DATE->isHidden());
    EXPECT_EQ(s->DATSTAT_DATE->Text(), "2030/12/31") << "the stored end date, not today's";
    EXPECT_EQ(s->CHKRoles[5]->Value(), 1);

    // Back in business: the end date goes; the update keeps the code.
    s->OPTTRANS_GUBUN[0]->setValue(true);
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT TRANS_GUBUN + '|' + ISNULL(STAT_DATE, '-') + '|' + UP_SCODE FROM TSL15 WHERE CODE = '0005'"),
              "Y|-|TESTER");
    // Ending the trade dates it today.
    s->OPTTRANS_GUBUN[1]->setValue(true);
    EXPECT_EQ(s->DATSTAT_DATE->Text(), "2031/03/14");

    reset(s);
    s->TxtCode->setText("0005");
    dialogs.answerMessage(ID_OK, "자료를 입력하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(s->TxtCode->Text(), "0010") << "a taken code becomes the highest plus one";
    EXPECT_EQ(boxes().last(), "저장완료|거래처코드 0005는(은) 이미 쓰이고 있어 0010(으)로 저장하였습니다.");
    EXPECT_EQ(count("TSL15"), 4);
    EXPECT_EQ(one("SELECT SNAME FROM TSL15 WHERE CODE = '0005'"), "동진니트") << "the partner under the typed code is untouched";
}

TEST_F(CustomersTest, BadInputIsRefusedBeforeAnyStatement)
{
    auto* s = master();
    const struct {
        const char* code;
        const char* saup;
        const char* box; // start of the refusal
    } cases[] = {
        {"12a", "", "자료에러|거래처코드는 4자리 이내의 숫자로"},
        {"1;2", "", "자료에러|거래처코드는 4자리 이내의 숫자로"},
        {"", "123-45", "자료에러|사업자번호는 숫자와 '-'로 10~13자리를"},
        {"", "12'3456789;0", "자료에러|사업자번호는 숫자와 '-'로 10~13자리를"},
    };
    for (const auto& c : cases) {
        s->TxtCode->setText(c.code);
        s->TxtSaup_No->setText(c.saup);
        press(BTN_SAVE);
        const QStringList shown = boxes();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown.last().startsWith(QString::fromUtf8(c.box))) << shown.last().toStdString();
        EXPECT_EQ(count("TSL15"), 0);
    }
    // Longer than the column: the save's own check, before its question and under the box's
    // caption, nothing written, the input kept.
    s->TxtCode->setText("");
    s->TxtSaup_No->setText("");
    s->TxtSName->setText(QString(21, QChar(u'가')));
    press(BTN_SAVE);
    EXPECT_TRUE(boxes().last().startsWith("자료에러|약어 항목의 길이가 너무 깁니다.")) << boxes().last().toStdString();
    EXPECT_EQ(count("TSL15"), 0);
    EXPECT_EQ(s->TxtSName->Text().size(), 21);
    // A trade ended without its date.
    s->TxtSName->setText("정상");
    s->OPTTRANS_GUBUN[1]->setValue(true);
    s->DATSTAT_DATE->setText("");
    press(BTN_SAVE);
    EXPECT_EQ(boxes().last(), "자료에러|거래종료일을 입력하십시오.");
    EXPECT_EQ(count("TSL15"), 0);
}

TEST_F(CustomersTest, DeleteRefusedWhileNamedThenMovesOn)
{
    partner("0001", "해솔");
    partner("0002", "QV");
    partner("0003", "해솔비나");
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, COM_CODE) VALUES ('B1', '01', 'A', '0002')"));
    auto* s = master();
    s->TxtCode->setText("0002");
    press(BTN_QUERY);
    press(BTN_DELETE);
    EXPECT_TRUE(boxes().last().contains("원사 재고 박스")) << "the refusal names what holds the partner";
    EXPECT_EQ(count("TSL15", "CODE = '0002'"), 1);

    press(BTN_BOTTOM);
    dialogs.answerMessage(ID_OK, "자료를 삭제하시겠습니까?");
    press(BTN_DELETE);
    EXPECT_EQ(count("TSL15", "CODE = '0003'"), 0);
    EXPECT_EQ(s->TxtCode->Text(), "0002") << "no next partner: the last one";
    EXPECT_EQ(s->ModeText(), "조회");

    reset(s);
    press(BTN_DELETE);
    EXPECT_EQ(boxes().last(), "자료삭제|삭제할 자료가 없습니다.");
}

TEST_F(CustomersTest, ShortNameSearchAndStaff)
{
    partner("0001", "해솔");
    partner("0002", "동진니트");
    partner("0003", "동진니트");
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE, TEL_NO) VALUES "
                     "('E1', N'이영업', '0', '2021', '0908-1'), ('E2', N'이퇴사', '1', '2021', '0908-2')"));
    ASSERT_TRUE(exec("UPDATE TSL15 SET SALE_SCODE = 'E2' WHERE CODE = '0001'"));
    auto* s = master();
    s->TxtSName->setText("해솔");
    int enter = vbKeyReturn;
    s->TxtSName->KeyDown(enter, 0);
    EXPECT_EQ(s->TxtCode->Text(), "0001") << "a unique short name shows its partner";
    EXPECT_EQ(s->txtSALE_NAME->Text(), "이퇴사") << "a staff member who left still shows";

    // Two partners by that name: the finder; closed without a choice, the shown partner stays.
    s->TxtSName->setText("동진니트");
    dialogs.answerFinder(std::nullopt);
    enter = vbKeyReturn;
    s->TxtSName->KeyDown(enter, 0);
    EXPECT_EQ(s->TxtCode->Text(), "0001");
    s->TxtKName->setText("덮어쓰면 안 됨");
    dialogs.answerMessage(ID_OK, "자료를 수정하시겠습니까?");
    press(BTN_SAVE);
    EXPECT_EQ(one("SELECT KNAME FROM TSL15 WHERE CODE = '0002'"), "동진니트 상사");

    // The staff finder offers those in service only.
    s->txtSALE_NAME->setText("이");
    dialogs.answerFinderByCode("E1");
    s->txtSALE_NAME->FindRequest();
    EXPECT_EQ(s->TxtSale_SCode->Text(), "E1");
    EXPECT_EQ(s->txtTEL_NO->Text(), "0908-1");
    QTest::keyClicks(s->txtTEL_NO, "77");
    EXPECT_EQ(s->txtTEL_NO->Text(), "0908-1") << "the staff phone is shown, not typed: the save never writes it";
}

// Enter in the short-name box moves on to the trade name once a partner is shown, as Enter does
// from every box; a search that showed none (the finder closed without a choice) keeps the focus
// in the box, for the name to be typed again.
TEST_F(CustomersTest, EnterOnAShortNameMovesOnOnceAPartnerIsShown)
{
    partner("0001", "해솔");
    partner("0002", "동진니트");
    partner("0003", "동진니트");
    const struct {
        const char* name;
        const char* chosen; // in the finder, nullptr when it opens and is closed without a choice, "" when none opens
        const char* code;   // shown afterwards
        bool movesOn;
    } cases[] = {
        {"해솔", "", "0001", true},
        {"동진니트", "0003", "0003", true},
        {"동진니트", nullptr, "0003", false},
    };
    auto* s = master();
    s->TxtSName->setText("해솔");
    int enter = vbKeyReturn;
    s->TxtSName->KeyDown(enter, 0); // a partner shown, for the search closed without a choice
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->TxtSName->setFocus();
        s->TxtSName->setText(c.name);
        if (!c.chosen)
            dialogs.answerFinder(std::nullopt);
        else if (*c.chosen)
            dialogs.answerFinderByCode(c.chosen);
        QTest::keyClick(s->TxtSName, Qt::Key_Return);
        EXPECT_EQ(s->TxtCode->Text(), c.code);
        EXPECT_EQ(s->focusWidget(), c.movesOn ? static_cast<QWidget*>(s->TxtKName) : s->TxtSName);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

// The short name typed for the search is where to go, no input to keep: the unsaved-input
// question is asked about the rest only, once, and a Yes to it never stores the search text as a
// new partner.
TEST_F(CustomersTest, ShortNameTypedIsNoInputToKeep)
{
    partner("0001", "해솔");
    partner("0002", "DJ Knit");
    const struct {
        const char* tradeName; // typed into 상호 besides the short name, "" for none
        std::optional<int> answer; // to the unsaved-input question, none when it must not come
        const char* code;          // in the code box afterwards
    } cases[] = {
        {"", std::nullopt, "0002"},
        {"DJ Co", ID_NO, "0002"},
        {"DJ Co", ID_CANCEL, ""},
    };
    auto* s = master();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tradeName);
        reset(s);
        boxes();
        QTest::keyClicks(s->TxtSName, "DJ Knit");
        if (*c.tradeName) QTest::keyClicks(s->TxtKName, c.tradeName);
        if (c.answer) dialogs.answerMessage(*c.answer, "저장하지 않은 입력 내용이 있습니다.");
        int enter = vbKeyReturn;
        s->TxtSName->KeyDown(enter, 0);
        EXPECT_EQ(s->TxtCode->Text(), c.code);
        EXPECT_EQ(boxes().size(), c.answer ? 1 : 0) << "asked once, and only about the rest";
        EXPECT_EQ(one("SELECT COUNT(*) FROM TSL15"), "2") << "no partner stored by the search";
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST_F(CustomersTest, HandOverWritesTheGlobalsWhateverTheMode)
{
    partner("0002", "QV");
    auto* s = master();
    s->TxtCode->setText("0002");
    press(BTN_QUERY);
    s->PanSub_Click(0);
    EXPECT_EQ(gsCustCode, "0002");
    EXPECT_EQ(gsCustName, "QV");
    reset(s);
    s->PanSub_Click(3);
    EXPECT_EQ(gsCustCode, "") << "a reset screen hands over no partner";
}

// A sub-screen's empty customer code box holds the focus and the master is brought to the front
// again (as its menu entry does): the screens' switch is no leaving of the box. No look-up of the
// empty code fills a customer in behind, the clerk comes back to the box, and the master's next
// hand-over of a customer without records shows that customer with the box still open.
TEST_F(CustomersTest, BringingTheMasterForwardIsNoLeavingOfASubScreensCodeBox)
{
    partner("0004", "대성어패럴");
    partner("0009", "새거래처");
    ASSERT_TRUE(exec("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG) VALUES ('0004', '2008/05', '설립')"));
    ASSERT_TRUE(exec("INSERT INTO TSL153 (CUST_CODE, NAME) VALUES ('0004', '김대성')"));
    keystest::showActive(*gfrmMain);
    for (std::size_t i = 0; i < KNTI01071::kSubScreens.size(); ++i) {
        const QString id = QLatin1String(KNTI01071::kSubScreens[i]);
        SCOPED_TRACE(id.toStdString());
        KNTI01071* m = master();
        reset(m);
        shell_->grant(id);
        m->PanSub_Click(int(i));
        auto* sub = qobject_cast<MasterScreen*>(fnScreenInstance(id));
        ASSERT_NE(sub, nullptr);
        controls::LineBox* code = sub->Params().custCodeBox;
        ASSERT_NE(code, nullptr);
        code->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(code->hasFocus());

        master();
        QCoreApplication::processEvents();
        EXPECT_EQ(code->Text(), "") << "no customer looked up behind the master";
        EXPECT_TRUE(code->isEnabled());
        EXPECT_EQ(boxes(), QStringList());
        sub->SetFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), code) << "back on the sub-screen, the clerk is in the box left";

        master();
        m->TxtCode->setText("0009");
        press(BTN_QUERY);
        m->PanSub_Click(int(i));
        EXPECT_EQ(code->Text(), "0009");
        EXPECT_TRUE(code->isEnabled()) << "a customer without records leaves the box open";
        EXPECT_EQ(boxes(), QStringList());
    }
}

class PartnerQueryTest : public CustomersTest {
public:
    void SetUp() override
    {
        partner("0001", "해솔", "YYYYNY", "Y", 0);
        partner("0004", "대성어패럴", "YNNYNN", "Y", 90);
        partner("0005", "동진니트", "NNNNNY", "Y", 40);
        partner("0006", "Det kim An Phat", "YNNNNY", "N", 40);
        partner("0007", "Soi Minh Tam", "NYYNYN", "Y", 10);
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, TRANS_GUBUN, SO_KADDR1, SO_KADDR2) VALUES "
                         "('0008', '빈거래', NULL, N'동나이', NULL)"));
        ASSERT_TRUE(exec("UPDATE TSL15 SET SO_KADDR1 = N'동나이 비엔호아', SO_KADDR2 = N'2공단' WHERE CODE = '0004'"));
    }
    QStringList listed(KNTQ0102* q)
    {
        QStringList out;
        for (int r = 1; r <= q->SS->MaxRows(); ++r) out << q->SS->GetText(1, r);
        return out;
    }
};

TEST_F(PartnerQueryTest, RolesTradeAndOrder)
{
    auto* q = open<KNTQ0102>("KNTQ0102");
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_EXIT}));
    EXPECT_EQ(listed(q), QStringList({"0004", "0006", "0005", "0007", "0008", "0001"}))
        << "heaviest first, equal weights by short name";
    EXPECT_EQ(q->SS->GetText(22, 1), "동나이 비엔호아 2공단");
    EXPECT_EQ(q->SS->GetText(22, 5), "") << "a missing address line leaves the cell empty";
    EXPECT_EQ(q->SS->GetText(10, 1), "1");
    EXPECT_EQ(q->SS->GetText(11, 1), "0");

    const struct {
        QList<int> ticked;
        int status;
        QStringList codes;
    } cases[] = {
        {{0, 5}, 0, {"0006", "0001"}},        // customer and subcontractor, both
        {{0}, 1, {"0004", "0001"}},
        {{}, 2, {"0006"}},                    // an empty status is listed under "all" only
        {{1, 2, 4}, 0, {"0007"}},
        {{4, 5}, 0, {""}},                    // none: one empty row
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 6; ++i) q->CHKRoles[std::size_t(i)]->setValue(c.ticked.contains(i) ? 1 : 0);
        q->CBOTRANS_GUBUN->setListIndex(c.status);
        EXPECT_EQ(listed(q), c.codes) << q->fnQueryText().toStdString();
    }
}

// Two partners of one short name and weight stand in the order of their codes, whatever order
// the database keeps them in (a partner saved again would otherwise move past the other).
TEST_F(PartnerQueryTest, OneNameAndWeightComeByCode)
{
    partner("0010", "대성어패럴", "YNNNNN", "Y", 90);
    partner("0009", "대성어패럴", "YNNNNN", "Y", 90);
    auto* q = open<KNTQ0102>("KNTQ0102");
    EXPECT_EQ(listed(q).mid(0, 3), QStringList({"0004", "0009", "0010"}));
}

TEST_F(PartnerQueryTest, HeaderSortAndDrillDown)
{
    auto* q = open<KNTQ0102>("KNTQ0102");
    q->SS_Click(3, 0);
    EXPECT_EQ(q->SS->GetText(3, 1), "Det kim An Phat");
    q->SS_Click(3, 0);
    EXPECT_EQ(q->SS->GetText(3, 1), "해솔") << "again: descending";
    q->SS_Click(3, 0);
    EXPECT_EQ(q->SS->GetText(3, 1), "Det kim An Phat") << "and ascending again";
    q->SS_Click(0, 0); // the corner over the row numbers is a head-row click on another column
    EXPECT_EQ(q->SS->GetText(3, 1), "Det kim An Phat") << "the corner leaves the rows as they stand";
    q->SS_Click(3, 0);
    EXPECT_EQ(q->SS->GetText(3, 1), "Det kim An Phat") << "after the corner the column sorts ascending";
    q->SS_Click(3, 2);
    EXPECT_EQ(q->SS->GetText(3, 1), "Det kim An Phat") << "a data row does not sort";

    q->SS_DblClick(3, 0);
    EXPECT_EQ(fnScreenInstance("KNTI01071"), nullptr) << "the header row opens nothing";
    shell_->grant("KNTI01071");
    const int row = listed(q).indexOf("0005") + 1;
    q->SS_DblClick(3, row);
    auto* m = static_cast<KNTI01071*>(fnScreenInstance("KNTI01071"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->TxtSName->Text(), "동진니트");
    EXPECT_EQ(m->ModeText(), "조회");

    q->SetFocus();
    q->SS_DblClick(3, listed(q).indexOf("0007") + 1);
    EXPECT_EQ(m->TxtCode->Text(), "0007") << "the open master moves to the partner";
    EXPECT_EQ(m->TxtSName->Text(), "Soi Minh Tam");
}

// The list is only read: after a condition that lists no partner, the rows listed again keep
// every cell locked (a short name typed over would stand in the list as the partner's), and
// Enter or Insert on the last row adds no row.
TEST_F(PartnerQueryTest, TheListStaysLockedAndAddsNoRows)
{
    auto* q = open<KNTQ0102>("KNTQ0102");
    twipsplaces::shown(q);
    const auto locked = [q](int col, int row) {
        q->SS->Col = col;
        q->SS->Row = row;
        return q->SS->Lock();
    };
    const struct {
        QList<int> ticked;
        const char* what;
    } cases[] = {{{4, 5}, "the empty row"}, {{}, "a listed row after the empty one"}};
    for (const auto& c : cases) {
        for (int i = 0; i < 6; ++i) q->CHKRoles[std::size_t(i)]->setValue(c.ticked.contains(i) ? 1 : 0);
        for (int col : {1, 3, 6}) EXPECT_TRUE(locked(col, 1)) << c.what << ", column " << col;
        const int rows = q->SS->MaxRows();
        gridtest::focusCell(*q, *q->SS, 3, rows);
        gridtest::key(*q->SS, Qt::Key_Return);
        gridtest::key(*q->SS, Qt::Key_Insert);
        EXPECT_EQ(q->SS->MaxRows(), rows) << c.what;
    }
}

// The condition panel 45 twips in from the top and left and 90 narrower than the screen, the list
// panel 45 under it and ending 90 above the bottom, and the grid in it 180 narrower and 360 shorter:
// the places the old form gave them, whatever size the window has.
TEST_F(PartnerQueryTest, PanelsAndGridStandWhereTheOldFormPutThem)
{
    auto* q = open<KNTQ0102>("KNTQ0102");
    twipsplaces::shown(q);
    const QWidget* top = q->findChild<QWidget*>(QStringLiteral("SSPanel25"));
    const QWidget* list = q->findChild<QWidget*>(QStringLiteral("xPanel1"));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(list, nullptr);
    const QString place = QStringLiteral("%1 %2 %3 | %4 %5 %6 %7 | %8 %9")
                              .arg(controls::twipsLeft(top))
                              .arg(controls::twipsTop(top))
                              .arg(twipsplaces::narrower(q, top))
                              .arg(controls::twipsLeft(list))
                              .arg(twipsplaces::narrower(q, list))
                              .arg(twipsplaces::gapUnder(top, list))
                              .arg(twipsplaces::below(q, list))
                              .arg(twipsplaces::narrower(list, q->SS))
                              .arg(twipsplaces::shorter(list, q->SS));
    EXPECT_EQ(place, "45 45 90 | 45 90 45 90 | 180 360") << q->width() << "x" << q->height();
    // The window widened: the shown columns share out the grid's new width, as after a query.
    q->resize(q->width() + 200, q->height());
    QApplication::processEvents();
    gridtest::expectColumnsFillWidth(*q->SS);
}

// The customer master's own refusals, whole, in each work language: Korean, and Vietnamese when the
// work language is "1". Nothing refused is stored.
// Two users type the same new code at two workstations: the second save finds it taken by the
// first, stores the next number and says so, in the work language; a typed code that is free, or
// none typed, is stored without a word.
class TwoWorkstationsCustomersTest : public CustomersTest {
public:
    TwoWorkstationsCustomersTest()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
};

TEST_F(TwoWorkstationsCustomersTest, ASecondUserOfTheSameNewCodeIsToldTheNumberItGot)
{
    const struct {
        const char* what;
        const char* typed;
        bool otherTakesIt;
        const char* stored;
        const char* korean;    // "" no box after the save
        const char* vietnamese;
    } cases[] = {
        {"taken meanwhile", "0999", true, "1000", "저장완료|거래처코드 0999는(은) 이미 쓰이고 있어 1000(으)로 저장하였습니다.",
         "저장완료|Mã khách hàng 0999 đã có người dùng nên đã lưu với mã 1000."},
        {"taken meanwhile, typed short", "999", true, "1000", "저장완료|거래처코드 0999는(은) 이미 쓰이고 있어 1000(으)로 저장하였습니다.",
         "저장완료|Mã khách hàng 0999 đã có người dùng nên đã lưu với mã 1000."},
        {"free", "999", false, "0999", "", ""},
        {"none typed", "", true, "1000", "", ""},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            ASSERT_TRUE(exec("DELETE FROM TSL15"));
            partner("0001", "first");
            auto* s = master();
            reset(s);
            s->TxtCode->setText(c.typed);
            s->TxtSName->setText("second");
            if (c.otherTakesIt) {
                db::DbSession other(shell_->openWorkstation());
                ASSERT_TRUE(other.ExecuteSql("INSERT INTO TSL15 (CODE, SNAME, KNAME) VALUES ('0999', N'other', N'other')"))
                    << other.ErrorText().toStdString();
            }
            boxes();
            dialogs.answerMessage(ID_OK, QString());
            press(BTN_SAVE);
            // The save's question, then the notice where one is due.
            const QStringList shown = boxes();
            EXPECT_EQ(shown.size(), *expected ? 2 : 1) << shown.join(" / ").toStdString();
            if (*expected) { EXPECT_EQ(shown.last(), QString::fromUtf8(expected)); }
            EXPECT_EQ(one(QString("SELECT SNAME FROM TSL15 WHERE CODE = '%1'").arg(c.stored)), "second");
            if (c.otherTakesIt) { EXPECT_EQ(one("SELECT SNAME FROM TSL15 WHERE CODE = '0999'"), "other"); }
            s->close();
        });
}

TEST_F(CustomersTest, TheMastersRefusalsSpeakTheWorkLanguage)
{
    auto* s = master();
    const struct {
        const char* what;
        const char* saup;
        bool ended;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a registration number too short", "123-45", false, "자료에러|사업자번호는 숫자와 '-'로 10~13자리를 입력하십시오. (입력: 123-45)",
         "자료에러|Hãy nhập mã số doanh nghiệp gồm 10~13 ký tự là chữ số và '-'. (đã nhập: 123-45)"},
        {"a trade ended without its date", "", true, "자료에러|거래종료일을 입력하십시오.", "자료에러|Hãy nhập ngày kết thúc giao dịch."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            s->TxtSName->setText("정상");
            s->TxtSaup_No->setText(c.saup);
            s->OPTTRANS_GUBUN[c.ended ? 1 : 0]->setValue(true);
            s->DATSTAT_DATE->setText("");
            press(BTN_SAVE);
            const QStringList shown = boxes();
            EXPECT_EQ(shown.value(shown.size() - 1), QString::fromUtf8(expected)) << shown.join(" / ").toStdString();
        });
    EXPECT_EQ(count("TSL15"), 0);
}

} // namespace
