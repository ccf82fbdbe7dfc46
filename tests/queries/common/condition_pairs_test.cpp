// The condition pairs the query sets share, on boxes of their own: the styles the style pair
// offers by customer, progress and day; the customer-first finder and the every-customer Enter;
// the yarn group and thickness under the grade (by name and by code), the thickness refused
// without its group; the worksheet's prerequisites and its equal names; quotes typed into any box.
#include <QWidget>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "queries/common/conditions.h"
#include "queries/yarn/requirement_logs/requirement_lookup_fixture.h"

namespace {

using queries::GradeBy;

class ConditionPairs : public queriestest::RequirementLookups {
protected:
    QWidget host;
    cText* box(const char* name)
    {
        auto* t = new cText(&host);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    }
    cText *custCode = box("custCode"), *custName = box("custName"), *style = box("style"), *po = box("po"), *day = box("day"),
          *group = box("group"), *groupCode = box("groupCode"), *thick = box("thick"), *thickCode = box("thickCode"),
          *wsName = box("wsName"), *wsSerl = box("wsSerl");
    ComboBox* progress = new ComboBox(&host);
    ComboBox* gradeName = new ComboBox(&host);
    ComboBox* gradeCode = new ComboBox(&host);

    queries::StylePair stylePair() const { return {custCode, custName, style, po, day, progress, {}}; }
    queries::YarnGroupPair yarnPair(GradeBy by) const { return {gradeName, gradeCode, by, group, groupCode, thick, thickCode}; }
    queries::WorksheetPair worksheetPair() const { return {custCode, custName, style, po, wsName, wsSerl}; }

    void SetUp() override
    {
        RequirementLookups::SetUp();
        for (const char* p : {"", "진행", "미진행"}) progress->AddItem(QString::fromUtf8(p));
        day->setText("2024/05/31");
        host.show();
        QApplication::setActiveWindow(&host);
    }
    static void key(cText* b, int code)
    {
        int k = code;
        b->KeyDown(k, 0);
    }
    void setProgress(const char* p) { progress->setListIndex(progress->findText(QString::fromUtf8(p))); }
};

TEST_F(ConditionPairs, TheStylesOfferedByCustomerAndProgressAtTheDay)
{
    const struct {
        const char* customer;
        const char* progress;
        const char* day;
        const char* offered;
    } cases[] = {
        {"0001", "", "2024/05/31", "P1|P2|P3|P6"},
        // made on or before the day, or made without a day
        {"0001", "진행", "2024/05/31", "P1|P2"},
        {"0001", "미진행", "2024/05/31", "P3|P6"},
        {"0001", "진행", "2024/06/01", "P1|P2|P3"},
        {"", "진행", "2024/05/31", "P1|P2"},
        {"", "미진행", "2024/05/31", "P3|P4|P6"},
        {"", "", "2024/05/31", "P1|P2|P3|P4|P6"},
        {"0001' OR '1'='1", "", "2024/05/31", ""},
        {"0001", "진행", "2024/05/31' OR '1'='1", "P1|P2"}, // a day compared as the text typed
    };
    for (const auto& c : cases) {
        custCode->setText(c.customer);
        setProgress(c.progress);
        day->setText(c.day);
        const QString where = queries::fnStyleWhere(stylePair());
        EXPECT_EQ(rows("SELECT PO_NO FROM MK_JSTYLE WHERE " + where + " ORDER BY PO_NO").join('|'), c.offered) << where.toStdString();
    }
}

TEST_F(ConditionPairs, TheStyleFinderNeedsTheCustomerAndEnterLooksAtEveryCustomer)
{
    queries::sbStylePair(stylePair());
    // F9 and the find button without a customer: the message, the pair emptied, no finder.
    for (const bool f9 : {true, false}) {
        style->setText("ST-100");
        po->setText("P1");
        if (f9) key(style, vbKeyF9);
        else style->FindRequest();
        EXPECT_EQ(boxes(), QStringList{"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "});
        EXPECT_EQ(style->Text(), "");
        EXPECT_EQ(po->Text(), "");
        EXPECT_EQ(QApplication::focusWidget(), custName);
        EXPECT_TRUE(finders().isEmpty());
    }

    // Enter without a customer: every customer's styles; the customer stays empty.
    style->setText("ST-200");
    key(style, vbKeyReturn);
    EXPECT_EQ(po->Text(), "P2");
    EXPECT_EQ(custCode->Text(), "");
    // Typed text held anywhere in the number, over every customer (the PO column not shown).
    style->setText("-");
    dialogs.answerFinderByCode("ST-300");
    key(style, vbKeyReturn);
    ASSERT_EQ(finders().size(), 1);
    EXPECT_EQ(finders().last().title, "STYLE 코드 찾기");
    EXPECT_EQ(finders().last().columns.value(0).caption, "STYLE 코드");
    EXPECT_EQ(lastFinderCodes(), QStringList({"ST-100", "ST-100", "ST-200", "ST-300"}));
    EXPECT_EQ(po->Text(), "P3");
    EXPECT_EQ(style->Text(), "ST-300");

    // With a customer and a progress the finder offers that customer's styles in progress.
    custCode->setText("0001");
    custName->setText("ACE");
    EXPECT_EQ(style->Text(), "") << "a customer's change empties the style";
    EXPECT_EQ(po->Text(), "");
    setProgress("진행");
    dialogs.answerFinder(std::nullopt);
    key(style, vbKeyF9);
    EXPECT_EQ(lastFinderCodes(), QStringList({"ST-100", "ST-200"}));

    // Not found, the finder cancelled: emptied, the focus back unless a query runs.
    for (const bool busy : {false, true}) {
        custName->setFocus();
        style->setText("ST-300");
        gbQueryBusy = busy;
        dialogs.answerFinder(std::nullopt);
        key(style, vbKeyReturn);
        gbQueryBusy = false;
        EXPECT_EQ(style->Text(), "");
        EXPECT_EQ(QApplication::focusWidget() == style, !busy);
    }

    // A quote typed is looked up as itself.
    setProgress("");
    style->setText("ST'Q");
    key(style, vbKeyReturn);
    EXPECT_EQ(po->Text(), "P6");
}

// The rules a set may turn off: without a customer the finder opens (over no style) instead of
// asking, Enter finds no other customer's style, and Enter's finder goes by the beginning.
TEST_F(ConditionPairs, TheCustomerOnlyStylePair)
{
    queries::StylePair pair = stylePair();
    pair.customerFirst = false, pair.enterOverEveryCustomer = false, pair.narrowContains = false;
    queries::sbStylePair(pair);
    dialogs.answerFinder(std::nullopt);
    key(style, vbKeyF9);
    EXPECT_EQ(boxes(), QStringList()) << "no question for the customer";
    ASSERT_EQ(finders().size(), 1);
    EXPECT_TRUE(lastFinderCodes().isEmpty());

    style->setText("ST-200");
    dialogs.answerFinder(std::nullopt);
    key(style, vbKeyReturn);
    EXPECT_EQ(po->Text() + "|" + style->Text(), "|") << "another customer's style is not found";

    custCode->setText("0001");
    const struct {
        const char* typed;
        QStringList offered;
    } cases[] = {{"ST-", {"ST-100", "ST-200", "ST-300"}}, {"-", {}}}; // the customer's, by the beginning
    for (const auto& c : cases) {
        style->setText(c.typed);
        dialogs.answerFinder(std::nullopt);
        key(style, vbKeyReturn);
        EXPECT_EQ(lastFinderCodes(), c.offered) << c.typed;
        EXPECT_EQ(finders().last().columns.value(0).caption, "STYLE 코드") << c.typed;
    }
}

TEST_F(ConditionPairs, TheGradePredicates)
{
    for (const char* n : {"", "R/W", "선염", "멜란지", "SP"}) gradeName->AddItem(QString::fromUtf8(n));
    for (const char* c : {"", "1", "2", "3", "4"}) gradeCode->AddItem(QString::fromLatin1(c));
    const struct {
        GradeBy by;
        int index; // -1: no choice
        const char* groups;
    } cases[] = {
        {GradeBy::Name, 0, "CTN|MEL|NOGR|SPAN"}, {GradeBy::Name, 3, "MEL"}, {GradeBy::Name, 1, "CTN"},
        {GradeBy::Name, -1, "CTN|MEL|NOGR|SPAN"},
        // the receipt side's every grade leaves out the yarns without one
        {GradeBy::CodeLike, 0, "CTN|MEL|SPAN"}, {GradeBy::CodeLike, -1, "CTN|MEL|SPAN"}, {GradeBy::CodeLike, 4, "SPAN"},
    };
    for (const auto& c : cases) {
        gradeName->setListIndex(c.index);
        gradeCode->setListIndex(c.index);
        const QString where = queries::fnYarnGradeWhere(yarnPair(c.by));
        EXPECT_EQ(rows("SELECT DISTINCT YARN_GROUP_NAME FROM MK_YARN_CODE WHERE " + where + " ORDER BY YARN_GROUP_NAME").join('|'),
                  c.groups)
            << where.toStdString();
    }
    // A code holding a pattern character or a quote is itself.
    gradeCode->AddItem("%' OR '1'='1");
    gradeCode->setListIndex(gradeCode->ListCount() - 1);
    EXPECT_EQ(rows("SELECT YARN_CODE FROM MK_YARN_CODE WHERE " + queries::fnYarnGradeWhere(yarnPair(GradeBy::CodeLike))).size(), 0);
}

TEST_F(ConditionPairs, YarnGroupAndThickness)
{
    for (const char* n : {"", "R/W", "선염", "멜란지", "SP"}) gradeName->AddItem(QString::fromUtf8(n));
    queries::sbYarnGroupPairs(yarnPair(GradeBy::Name));

    // A thickness without a confirmed group: a typing key or the finder is refused.
    for (const int k : {int('A'), vbKeyF9, -1}) {
        thick->setText("30");
        thickCode->setText("30");
        if (k < 0) thick->FindRequest();
        else key(thick, k);
        EXPECT_EQ(boxes(), QStringList{"사종 누락|사종을 선택하여주십시오.     "}) << k;
        EXPECT_EQ(thick->Text(), "");
        EXPECT_EQ(thickCode->Text(), "");
        EXPECT_EQ(QApplication::focusWidget(), group);
    }
    // Enter is no typing key: looked up under an empty group, nothing found, no box.
    thick->setText("30");
    dialogs.answerFinder(std::nullopt);
    key(thick, vbKeyReturn);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(finders().last().rows.isEmpty());
    EXPECT_EQ(thick->Text(), "");

    // The group: exact, then the finder of the groups beginning with the text under the grade.
    const struct {
        int grade;
        const char* typed;
        std::optional<QString> chosen; // nullopt: no finder expected or cancelled
        bool finder;
        const char* offered;
        const char* confirmed;
    } cases[] = {
        {0, "CTN", std::nullopt, false, "", "CTN"},
        {0, "C", QString("CTN"), true, "CTN", "CTN"},
        {3, "CTN", std::nullopt, true, "", ""}, // 멜란지 offers MEL only
        {3, "", std::nullopt, false, "", ""},
        {0, "C'", std::nullopt, true, "", ""},
    };
    for (const auto& c : cases) {
        gradeName->setListIndex(c.grade);
        group->setText(c.typed);
        groupCode->setText({});
        const int before = finders().size();
        if (c.chosen) dialogs.answerFinderByCode(*c.chosen);
        else if (c.finder) dialogs.answerFinder(std::nullopt);
        group->LostFocus();
        EXPECT_EQ(finders().size() - before, c.finder ? 1 : 0) << c.typed;
        if (c.finder) {
            EXPECT_EQ(finders().last().title, "사종 찾기");
            EXPECT_EQ(lastFinderCodes().join('|'), c.offered) << c.typed;
        }
        EXPECT_EQ(groupCode->Text(), c.confirmed) << c.typed;
        EXPECT_EQ(group->Text(), c.confirmed) << c.typed;
    }
    gradeName->setListIndex(3);
    dialogs.answerFinder(std::nullopt);
    key(group, vbKeyF9);
    EXPECT_EQ(lastFinderCodes(), QStringList{"MEL"});

    // Under CTN: the thickness finder narrowed by the group and the typed beginning.
    gradeName->setListIndex(0);
    group->setText("CTN");
    key(group, vbKeyReturn);
    thick->setText("3");
    dialogs.answerFinderByCode("30");
    key(thick, vbKeyReturn);
    EXPECT_EQ(finders().last().title, "번수 찾기");
    EXPECT_EQ(lastFinderCodes(), QStringList{"30"});
    EXPECT_EQ(thickCode->Text(), "30");
    dialogs.answerFinder(std::nullopt);
    key(thick, vbKeyF9);
    EXPECT_EQ(finders().last().title, "번수 찾기 ");
    EXPECT_EQ(lastFinderCodes(), QStringList({"20", "30"}));

    // Leaving the thickness looks up only with a group confirmed and a thickness shown.
    const int before = finders().size();
    groupCode->setText({});
    thick->setText("9");
    thick->LostFocus();
    EXPECT_EQ(finders().size(), before);
    EXPECT_EQ(thick->Text(), "9");
}

TEST_F(ConditionPairs, IsTypingKey)
{
    for (const auto& [k, typing] : {std::pair{int('A'), true}, {int('0'), true}, {vbKeyBack, true}, {vbKeyDelete, true},
                                    {vbKeyReturn, false}, {vbKeyEscape, false}, {vbKeyF1, false}, {vbKeyF9, false},
                                    {vbKeyF12, false}, {vbKeyF12 + 1, true}})
        EXPECT_EQ(queries::fnIsTypingKey(k), typing) << k;
}

TEST_F(ConditionPairs, TheWorksheetOfTheStyle)
{
    queries::sbWorksheetPair(worksheetPair());
    // Every key and the finder ask for the customer, then the style.
    const struct {
        const char* customer;
        const char* po;
        int key; // -1: the find button
        const char* box;
        cText* focus;
    } refusals[] = {
        {"", "P1", 'J', "|거래처를 먼저 입력하세요!", custName}, {"", "", vbKeyF9, "|거래처를 먼저 입력하세요!", custName},
        {"", "P1", vbKeyReturn, "|거래처를 먼저 입력하세요!", custName}, {"0001", "", -1, "|스타일을 먼저 입력하세요!", style},
        {"0001", " ", 'J', "|스타일을 먼저 입력하세요!", style},
    };
    for (const auto& r : refusals) {
        custCode->setText(r.customer);
        po->setText(r.po);
        if (r.key < 0) wsName->FindRequest();
        else key(wsName, r.key);
        EXPECT_EQ(boxes(), QStringList{r.box}) << r.key;
        EXPECT_EQ(QApplication::focusWidget(), r.focus) << r.key;
    }
    EXPECT_TRUE(finders().isEmpty());
    // The toolbar's keys pass untouched.
    custCode->setText({});
    for (const int k : {vbKeyF2, vbKeyF5, vbKeyEscape}) {
        int passed = k;
        wsName->KeyDown(passed, 0);
        EXPECT_EQ(passed, k);
    }
    EXPECT_TRUE(boxes().isEmpty());

    custCode->setText("0001");
    po->setText("P1");
    // F9: every worksheet of the style (the serial not shown); each JERSEY row chosen stands
    // through Enter and leaving, the second of the equal names too.
    dialogs.answerFinderByCode("JERSEY");
    key(wsName, vbKeyF9);
    EXPECT_EQ(finders().first().title, "원단명 찾기");
    EXPECT_EQ(finders().first().columns.value(0).caption, "원단명");
    EXPECT_EQ(lastFinderCodes(), QStringList({"JERSEY", "JERSEY", "RIB"}));
    const QString first = wsSerl->Text().trimmed();
    EXPECT_TRUE(first == "1" || first == "2") << first.toStdString();
    wsSerl->setText(first == "1" ? "2" : "1"); // the other JERSEY, as a choice of it leaves the pair
    const QString other = wsSerl->Text();
    key(wsName, vbKeyReturn);
    wsName->LostFocus();
    EXPECT_EQ(wsSerl->Text(), other);
    // Typed: the first of the equal names, no finder.
    wsSerl->setText({});
    const int before = finders().size();
    key(wsName, vbKeyReturn);
    EXPECT_EQ(finders().size(), before);
    EXPECT_FALSE(wsSerl->Text().trimmed().isEmpty());
    // Not a worksheet's name: the finder unnarrowed ("WS_NAME NO"), cancelled: emptied.
    wsName->setText("J'X");
    dialogs.answerFinder(std::nullopt);
    key(wsName, vbKeyReturn);
    EXPECT_EQ(finders().last().columns.value(0).caption, "WS_NAME NO");
    EXPECT_EQ(lastFinderCodes(), QStringList({"JERSEY", "JERSEY", "RIB"}));
    EXPECT_EQ(wsName->Text(), "");
    EXPECT_EQ(wsSerl->Text(), "");
    // Leaving acts only when exactly one box is blank.
    wsSerl->setText("3");
    wsName->LostFocus();
    EXPECT_EQ(wsSerl->Text(), "");
    wsName->setText("RIB");
    wsName->LostFocus();
    EXPECT_EQ(wsSerl->Text().trimmed(), "3");
    EXPECT_EQ(finders().size(), before + 1);
}

} // namespace
