// The lookups of both requirement logs as a user drives them: the customer (two of one name, one
// not traded with, a quote), emptying it empties the style; buyer and team (the team without a
// buyer, another buyer keeping the team only when it is that buyer's); the style's finder
// refused without a customer and its Enter over every customer; the grade narrowing the yarn
// groups on each side; the colour finder not narrowed by the colour; the receipt side's contact
// on open and closed styles; the issue side's worksheet prerequisites.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/requirement_logs/requirement_lookup_fixture.h"

namespace requirement_lookups_test {

using queries::RequirementLog;

class LogLookups : public queriestest::RequirementLookups {
protected:
    void SetUp() override
    {
        RequirementLookups::SetUp();
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '32', '1', 'R/W'), "
                         "('30', '32', '3', '멜란지')"));
    }
    static void key(cText* b, int code)
    {
        int k = code;
        b->KeyDown(k, 0);
    }
    // The thickness's prerequisite and the colour, other-name and melange finders of a twin.
    void attributeFinders(RequirementLog& s);
    // Runs `check` on both twins.
    void bothTwins(const std::function<void(RequirementLog&)>& check)
    {
        for (RequirementLog* s : {static_cast<RequirementLog*>(open<KNTQ0107_3>("KNTQ0107_3")),
                                  static_cast<RequirementLog*>(open<KNTQ0107_1>("KNTQ0107_1"))}) {
            ASSERT_NE(s, nullptr);
            SCOPED_TRACE(s->objectName().toStdString());
            check(*s);
        }
    }
};

TEST_F(LogLookups, CustomerBuyerAndTeam)
{
    bothTwins([this](RequirementLog& s) {
        const struct {
            const char* typed;
            std::optional<QString> chosen; // the narrowed finder's choice; nullopt: none or cancelled
            bool finder;
            int rows;
            const char* code; // "*": either ACE
        } cases[] = {
            {"ACE", std::nullopt, false, 0, "*"},   // two of one name: the first, no finder
            {"O'NEIL", std::nullopt, false, 0, "0004"},
            {"BOB", std::nullopt, true, 0, ""},     // not traded with
            {"AC", QString("0002"), true, 2, "0002"},
            {"A%", std::nullopt, true, 0, ""},
        };
        for (const auto& c : cases) {
            s.txtCust_NAME->setText(c.typed);
            s.TxtCust_CODE->setText({});
            const int before = finders().size();
            if (c.chosen) dialogs.answerFinderByCode(*c.chosen);
            else if (c.finder) dialogs.answerFinder(std::nullopt);
            key(s.txtCust_NAME, vbKeyReturn);
            ASSERT_EQ(finders().size() - before, c.finder ? 1 : 0) << c.typed;
            if (c.finder) {
                EXPECT_EQ(finders().last().title, "거래처 찾기 ");
                EXPECT_EQ(finders().last().rows.size(), c.rows) << c.typed;
            }
            if (QString(c.code) == "*") EXPECT_TRUE(s.TxtCust_CODE->Text() == "0001" || s.TxtCust_CODE->Text() == "0002");
            else EXPECT_EQ(s.TxtCust_CODE->Text(), c.code) << c.typed;
        }
        // The customer emptied, by the user: its code and the style with it.
        s.txtCust_NAME->setText("O'NEIL");
        key(s.txtCust_NAME, vbKeyReturn);
        s.TXTSTYLE_NO->setText("ST'Q");
        s.TXTPO_NO->setText("P6");
        s.txtCust_NAME->setFocus();
        s.txtCust_NAME->selectAll();
        QTest::keyClick(s.txtCust_NAME, Qt::Key_Delete);
        EXPECT_EQ(s.TxtCust_CODE->Text(), "");
        EXPECT_EQ(s.TXTSTYLE_NO->Text(), "");
        EXPECT_EQ(s.TXTPO_NO->Text(), "");

        // No buyer: the teams without one.
        dialogs.answerFinder(std::nullopt);
        key(s.txtDIV_NAME, vbKeyF9);
        EXPECT_EQ(finders().last().title, "바이어 팀 찾기");
        ASSERT_EQ(finders().last().rows.size(), 1);
        EXPECT_EQ(finders().last().rows[0].value(0).trimmed(), "D0");
        // The buyer's beginning typed: the narrowed finder.
        s.TXTBUY_NAME->setText("NI");
        dialogs.answerFinderByCode("B1");
        key(s.TXTBUY_NAME, vbKeyReturn);
        EXPECT_EQ(finders().last().title, "바이어 찾기 ");
        EXPECT_EQ(finders().last().columns.value(1).caption, "바이어 명");
        EXPECT_EQ(s.TXTBUY_CODE->Text(), "B1");
        // NIKE's team stays under NIKE chosen again, goes under PUMA.
        s.txtDIV_NAME->setText("RUN");
        key(s.txtDIV_NAME, vbKeyReturn);
        EXPECT_EQ(s.txtDIV_CODE->Text(), "D1");
        dialogs.answerFinderByCode("B1");
        key(s.TXTBUY_NAME, vbKeyF9);
        EXPECT_EQ(finders().last().title, "바이어 찾기");
        EXPECT_EQ(s.txtDIV_CODE->Text(), "D1");
        s.TXTBUY_NAME->setText("PUMA");
        key(s.TXTBUY_NAME, vbKeyReturn);
        EXPECT_EQ(s.TXTBUY_CODE->Text(), "B2");
        EXPECT_EQ(s.txtDIV_CODE->Text(), "");
        EXPECT_EQ(s.txtDIV_NAME->Text(), "");
    });
}

TEST_F(LogLookups, TheStyle)
{
    bothTwins([this](RequirementLog& s) {
        s.NOWDate->setText("2024/05/31");
        s.TXTSTYLE_NO->setText("ST-100");
        key(s.TXTSTYLE_NO, vbKeyF9);
        EXPECT_EQ(boxes(), QStringList{"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "});
        EXPECT_EQ(s.TXTSTYLE_NO->Text(), "");
        // Enter with no customer: every customer's styles.
        s.TXTSTYLE_NO->setText("ST-200");
        key(s.TXTSTYLE_NO, vbKeyReturn);
        EXPECT_EQ(s.TXTPO_NO->Text(), "P2");
        EXPECT_EQ(s.TxtCust_CODE->Text(), "");
        // A customer's styles in progress at the day.
        s.txtCust_NAME->setText("O'NEIL");
        key(s.txtCust_NAME, vbKeyReturn);
        s.TxtCust_CODE->setText("0001");
        s.txtCust_NAME->setText("ACE");
        s.CBOGUBUN->setListIndex(s.CBOGUBUN->findText("진행"));
        dialogs.answerFinder(std::nullopt);
        key(s.TXTSTYLE_NO, vbKeyF9);
        EXPECT_EQ(finders().last().title, "STYLE 코드 찾기");
        EXPECT_EQ(lastFinderCodes(), QStringList({"ST-100", "ST-200"}));
        s.CBOGUBUN->setListIndex(s.CBOGUBUN->findText("미진행"));
        dialogs.answerFinder(std::nullopt);
        s.TXTSTYLE_NO->FindRequest();
        EXPECT_EQ(lastFinderCodes(), QStringList({"ST'Q", "ST-300"}));
    });
}

TEST_F(LogLookups, YarnGroupsByGradeAndTheAttributeFinders)
{
    // The issue side's 멜란지 offers the grade's groups only; the receipt side's 전체 every graded yarn.
    const struct {
        const char* id;
        int grade;
        const char* groups;
    } cases[] = {{"KNTQ0107_3", 3, "MEL"}, {"KNTQ0107_3", 0, "CTN|MEL|NOGR|SPAN"}, {"KNTQ0107_1", 0, "CTN|MEL|SPAN"},
                 {"KNTQ0107_1", 2, "MEL"}};
    RequirementLog* issue = open<KNTQ0107_3>("KNTQ0107_3");
    RequirementLog* receipt = open<KNTQ0107_1>("KNTQ0107_1");
    for (const auto& c : cases) {
        RequirementLog* s = QString(c.id) == "KNTQ0107_3" ? issue : receipt;
        s->CBOYNAME->setListIndex(c.grade);
        s->CBOYCODE->setListIndex(c.grade);
        dialogs.answerFinder(std::nullopt);
        key(s->txtYARN_GROUP, vbKeyF9);
        EXPECT_EQ(finders().last().title, "사종 찾기");
        EXPECT_EQ(lastFinderCodes().join('|'), c.groups) << c.id << " " << c.grade;
    }

    for (RequirementLog* s : {issue, receipt}) attributeFinders(*s);
}

void LogLookups::attributeFinders(RequirementLog& s)
{
    SCOPED_TRACE(s.objectName().toStdString());
    {
        // The thickness asks for its group.
        key(s.txtTHICK_NAME, 'A');
        EXPECT_EQ(boxes(), QStringList{"사종 누락|사종을 선택하여주십시오.     "});
        // The colour finder: narrowed by the melange and the other name, never by the colour.
        s.TXTCOLOR->setText("WHITE");
        s.TXTMI->setText("M-GREY");
        dialogs.answerFinder(std::nullopt);
        key(s.TXTCOLOR, vbKeyF9);
        EXPECT_EQ(finders().last().title, "자료찾기");
        EXPECT_EQ(finders().last().columns.value(0).caption, "칼라");
        EXPECT_EQ(lastFinderCodes(), QStringList{"GREY"});
        EXPECT_EQ(s.TXTCOLOR->Text(), "WHITE") << "typed text kept";
        // Enter opens the melange finder too, narrowed by the colour now; a choice is written.
        s.TXTCOLOR->setText("GREY");
        s.TXTMI->setText("X");
        dialogs.answerFinderByCode("M-GREY");
        key(s.TXTMI, vbKeyReturn);
        EXPECT_EQ(finders().last().columns.value(0).caption, "MILANGE");
        EXPECT_EQ(s.TXTMI->Text(), "M-GREY");
        // The customer and style narrow through the style's yarns.
        s.TXTCOLOR->setText({});
        s.TXTMI->setText({});
        s.TxtCust_CODE->setText("0002");
        s.TXTPO_NO->setText("P4");
        dialogs.answerFinder(std::nullopt);
        key(s.TXTETC, vbKeyReturn);
        EXPECT_EQ(finders().last().columns.value(0).caption, "기타명칭");
        EXPECT_TRUE(finders().last().rows.isEmpty()); // SPAN has no other name
        dialogs.answerFinder(std::nullopt);
        key(s.TXTCOLOR, vbKeyReturn);
        EXPECT_EQ(lastFinderCodes(), QStringList{"BLACK"});
    }
}

// Typed letters that match no stored value open the finder; closed without a choice, the box is
// emptied and the Enter answered there: it does not move the focus on to the next box.
TEST_F(LogLookups, AnEnterFinderClosedKeepsItsBox)
{
    bothTwins([this](RequirementLog& s) {
        s.txtYARN_GROUP->setText("CTN");
        key(s.txtYARN_GROUP, vbKeyReturn);
        ASSERT_EQ(s.txtYARN_GROUP1->Text(), "CTN");
        const struct {
            cText* box;
            const char* typed;
            const char* title;
        } cases[] = {{s.txtTHICK_NAME, "Z", "번수 찾기"}, {s.txtYARN_GROUP, "C", "사종 찾기"}};
        for (const auto& c : cases) {
            c.box->setText(c.typed);
            dialogs.answerFinder(std::nullopt);
            int k = vbKeyReturn;
            c.box->KeyDown(k, 0);
            EXPECT_EQ(finders().last().title, c.title);
            EXPECT_EQ(c.box->Text(), "") << c.title;
            EXPECT_EQ(k, 0) << c.title << ": the Enter would move the focus on";
        }
    });
}

// The colour, other-name and melange boxes open their finder on F9 and on Enter alike; F9 is
// spent there, while Enter goes on to the screen and moves the focus on, as in the panel's
// other boxes.
TEST_F(LogLookups, TheAttributeFindersSpendF9AndPassEnterOn)
{
    bothTwins([this](RequirementLog& s) {
        const struct {
            cText* box;
            const char* caption;
        } boxesOf[] = {{s.TXTCOLOR, "칼라"}, {s.TXTETC, "기타명칭"}, {s.TXTMI, "MILANGE"}};
        const struct {
            int key;
            int left;
        } keys[] = {{vbKeyF9, 0}, {vbKeyReturn, vbKeyReturn}};
        for (const auto& b : boxesOf)
            for (const auto& k : keys) {
                const int before = int(finders().size());
                dialogs.answerFinder(std::nullopt);
                int code = k.key;
                b.box->KeyDown(code, 0);
                ASSERT_EQ(int(finders().size()), before + 1) << b.caption << " " << k.key;
                EXPECT_EQ(finders().last().columns.value(0).caption, b.caption);
                EXPECT_EQ(code, k.left) << b.caption << " " << k.key;
            }
    });
}

TEST_F(LogLookups, TheContactOfTheReceiptSide)
{
    auto* s = open<KNTQ0107_1>("KNTQ0107_1");
    ASSERT_NE(s, nullptr);
    // No customer: text refused with the message, an empty box just empties the key.
    s->TXTCHARGE_MAN->setText("MR KIM");
    key(s->TXTCHARGE_MAN, vbKeyReturn);
    EXPECT_EQ(boxes(), QStringList{"|담당자 조회시 거래처를 입력해야 합니다"});
    s->TXTCHARGE_MAN->setText({});
    s->TXTCHARGE_CODE->setText("X");
    s->TXTCHARGE_MAN->LostFocus();
    EXPECT_EQ(s->TXTCHARGE_CODE->Text(), "");
    EXPECT_TRUE(boxes().isEmpty());

    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setText("ACE");
    const struct {
        const char* typed;
        bool finder;
        const char* key;
        const char* shown;
    } cases[] = {
        {"MR KIM", false, "MR KIM", "MR KIM"},
        {"MR PARK", true, "", "MR PARK"}, // on a closed style only: not offered, the text kept
        {"M'", true, "", "M'"},
    };
    for (const auto& c : cases) {
        s->TXTCHARGE_MAN->setText(c.typed);
        s->TXTCHARGE_CODE->setText({});
        const int before = finders().size();
        if (c.finder) dialogs.answerFinder(std::nullopt);
        int enter = vbKeyReturn;
        s->TXTCHARGE_MAN->KeyDown(enter, 0);
        ASSERT_EQ(finders().size() - before, c.finder ? 1 : 0) << c.typed;
        // An Enter that opened the finder is spent: closed without a choice the focus stays in the
        // box, where moving on would leave it and open the finder a second time.
        EXPECT_EQ(enter, c.finder ? 0 : vbKeyReturn) << c.typed;
        if (c.finder) {
            EXPECT_EQ(finders().last().title, "거래처 담당자 찾기");
            EXPECT_TRUE(finders().last().rows.isEmpty()) << c.typed;
        }
        EXPECT_EQ(s->TXTCHARGE_CODE->Text(), c.key) << c.typed;
        EXPECT_EQ(s->TXTCHARGE_MAN->Text(), c.shown) << c.typed;
    }
    // The reset after the refusal empties every condition.
    s->TxtCust_CODE->setText({});
    s->txtYARN_GROUP->setText("CD");
    s->TXTCHARGE_MAN->setText("K");
    key(s->TXTCHARGE_MAN, vbKeyReturn);
    EXPECT_EQ(boxes().size(), 1);
    s->Data_Insert();
    EXPECT_EQ(s->TXTCHARGE_MAN->Text(), "");
    EXPECT_EQ(s->txtYARN_GROUP->Text(), "");
    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setText("ACE");
    // F9: the open styles' contacts of the customer, once each.
    dialogs.answerFinder(std::nullopt);
    key(s->TXTCHARGE_MAN, vbKeyF9);
    EXPECT_EQ(lastFinderCodes(), QStringList({"MR KIM", "MS LEE"}));
}

TEST_F(LogLookups, TheWorksheetOfTheIssueSide)
{
    auto* s = open<KNTQ0107_3>("KNTQ0107_3");
    ASSERT_NE(s, nullptr);
    key(s->TXTWS_NAME, 'J');
    EXPECT_EQ(boxes(), QStringList{"|거래처를 먼저 입력하세요!"});
    s->txtCust_NAME->setText("O'NEIL");
    key(s->txtCust_NAME, vbKeyReturn);
    s->TXTWS_NAME->FindRequest();
    EXPECT_EQ(boxes(), QStringList{"|스타일을 먼저 입력하세요!"});
    s->txtCust_NAME->setText("ACE");
    s->TxtCust_CODE->setText("0001");
    s->TXTSTYLE_NO->setText("ST-100");
    key(s->TXTSTYLE_NO, vbKeyReturn);
    ASSERT_EQ(s->TXTPO_NO->Text(), "P1");
    dialogs.answerFinderByCode("RIB");
    key(s->TXTWS_NAME, vbKeyF9);
    EXPECT_EQ(finders().last().title, "원단명 찾기");
    EXPECT_EQ(s->TXTWS_SERL->Text().trimmed(), "3");
    EXPECT_TRUE(s->fnStatement().endsWith("  3\r\n")) << s->fnStatement().toStdString();
}

} // namespace requirement_lookups_test
