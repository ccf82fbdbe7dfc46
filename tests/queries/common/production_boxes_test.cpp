// The production queries' condition boxes, screen by screen: the customer, buyer team and style
// rules where the three screens differ; the structure and sub-structure under the fabric group,
// the yarn kind of exactly one production standard, the machine under its department; the
// parents' changes re-checking their children.
#include <QApplication>
#include <QWidget>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "queries/common/production_conditions.h"
#include "queries/production/daily_screens.h"
#include "queries/samples/sample_grids.h"
#include "queries/yarn/requirement_logs/requirement_lookup_fixture.h"

namespace {

// Beyond the requirement logs' masters: fabric groups G1 (structure 01 JERSEY, sub-structures
// 001 SINGLE and 002 DOUBLE) and G2 (structure 02 RIB); yarn kinds of JERSEY SINGLE: CTN in one
// production standard, TC in two; departments F1 (machines M001 A-1, M003 B-1) and F2 (M002
// A-1); P1's worksheets of G1, P4's of G2; P2's combination held ("H").
class ProductionConditionBoxes : public queriestest::RequirementLookups {
protected:
    QWidget host;
    cText* box(const char* name)
    {
        auto* t = new cText(&host);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    }
    ComboBox* list(std::initializer_list<const char*> items)
    {
        auto* c = new ComboBox(&host);
        for (const char* i : items) c->AddItem(QString::fromUtf8(i));
        return c;
    }
    queries::ProductionBoxes make()
    {
        queries::ProductionBoxes n{box("custCode"), box("custName"), box("buyCode"), box("buyName"), box("divCode"),
                                   box("divName"), box("po"), box("style"), list({"", "KNIT", "WOVEN"}), list({"", "G1", "G2"}),
                                   list({"전체", "진행", "미진행", "보류"}), box("day"), box("tfCode"), box("tfName"),
                                   box("tfsCode"), box("tfsName"), box("yarn"), list({"", "F1", "F2"}), box("machCode"),
                                   box("machName")};
        n.day->setText("2024/05/31");
        for (QWidget* w : host.findChildren<QWidget*>()) w->show();
        return n;
    }
    queries::ProductionBoxes b = make();
    // Boxes of their own for the next screen.
    void fresh() { b = make(); }

    void SetUp() override
    {
        RequirementLookups::SetUp();
        for (const char* sql : {
                 "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('G1', 'KNIT'), ('G2', 'WOVEN')",
                 "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('G1', '01', 'JERSEY'), ('G2', '02', 'RIB')",
                 "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('G1', '01', '001', 'SINGLE'), "
                 "('G1', '01', '002', 'DOUBLE')",
                 "INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE) VALUES "
                 "('G1', '01', '001', 'CTN', 2000, 20, 100, 20, 0), ('G1', '01', '001', 'TC', 2000, 20, 100, 20, 0), "
                 "('G1', '01', '001', 'TC', 2400, 22, 120, 25, 0), ('G1', '01', '002', 'CTN2', 2000, 20, 100, 20, 0)",
                 "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('F1', '편직1', 'Y'), ('F2', '편직2', 'Y')",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M001', 'A-1', 'F1'), ('M002', 'A-1', 'F2'), "
                 "('M003', 'B-1', 'F1')",
                 "UPDATE MK_WORKSHEET SET TG_CODE = 'G1' WHERE PO_NO = 'P1'",
                 "UPDATE MK_WORKSHEET SET TG_CODE = 'G2' WHERE PO_NO = 'P4'",
                 "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, STATUS, STAT_DATE) VALUES ('P2', '0001', 1, 1, 'H', "
                 "'2024/05/01')",
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP) VALUES ('P2', '0001', 1, 1, 1)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        host.show();
        QApplication::setActiveWindow(&host);
    }
    void TearDown() override
    {
        gbQueryBusy = false;
        RequirementLookups::TearDown();
    }
    const queries::ProductionBoxSettings& screen(const char* id) { return queries::fnProductionBoxSettings(id); }
    std::shared_ptr<queries::ProductionBoxState> bind(const char* id) { return queries::sbProductionBoxes(screen(id), b); }
    static void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    static void pick(ComboBox* c, const char* item) { c->setListIndex(c->findText(QString::fromUtf8(item))); }
    static QString pair(const cText* code, const cText* name) { return code->Text() + "|" + name->Text(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

TEST_F(ProductionConditionBoxes, TheStylesOfferedPerScreen)
{
    const struct {
        const char* screen;
        const char* customer;
        const char* group;
        const char* progress;
        const char* offered;
    } cases[] = {
        {"KNTQ0107_2", "0001", "", "전체", "P1|P2|P3|P6"},
        {"KNTQ0107_2", "0001", "", "진행", "P1|P2"},
        {"KNTQ0107_2", "0001", "", "미진행", "P3|P6"},
        {"KNTQ0107_2", "0001", "", "보류", "P2"}, // the combination held at the day
        {"KNTQ0107_2", "0001", "G1", "전체", "P1"},
        {"KNTQ0107_2", "", "G2", "전체", "P4"},
        {"KNTQ0107_2", "", "G1", "미진행", ""},
        // the knitting data: no progress; the group narrows
        {"KNTQ0107_4", "0001", "", "진행", "P1|P2|P3|P6"},
        {"KNTQ0107_4", "", "G1", "", "P1"},
        // the production detail: the customer's open styles, the group left out
        {"KNTQ0305", "0001", "G2", "진행", "P1|P2"},
        {"KNTQ0305", "", "", "", ""},
        {"KNTQ0305", "0001' OR '1'='1", "", "", ""},
    };
    for (const auto& c : cases) {
        b.customerCode->setText(c.customer);
        pick(b.groupCode, c.group);
        pick(b.progress, c.progress);
        const QString where = queries::fnStyleWhere(screen(c.screen), b);
        EXPECT_EQ(rows("SELECT PO_NO FROM MK_JSTYLE WHERE " + where + " ORDER BY PO_NO").join('|'), c.offered)
            << c.screen << " " << where.toStdString();
    }
}

TEST_F(ProductionConditionBoxes, TheCustomerPerScreen)
{
    // BOB no longer trades: taken by its exact name where the Enter lookup asks only for a
    // customer, else the finder of the names beginning with it (which leaves him out).
    const struct {
        const char* screen;
        const char* code;
    } bob[] = {{"KNTQ0107_2", "0003"}, {"KNTQ0107_4", ""}, {"KNTQ0305", "0003"}};
    for (const auto& c : bob) {
        fresh(); // each screen on boxes of its own
        bind(c.screen);
        b.customerName->setFocus();
        b.customerName->setText("BOB");
        if (!*c.code) dialogs.answerFinder(std::nullopt);
        key(b.customerName, vbKeyReturn);
        EXPECT_EQ(b.customerCode->Text(), c.code) << c.screen;
        if (!*c.code) {
            EXPECT_TRUE(finders().last().rows.isEmpty());
            EXPECT_EQ(b.customerName->Text(), "");
            EXPECT_EQ(focused(), b.customerName);
        }
        // A quote typed is looked up as itself.
        b.customerName->setText("O'NEIL");
        key(b.customerName, vbKeyReturn);
        EXPECT_EQ(b.customerCode->Text(), "0004") << c.screen;
    }
    // Not found while a query runs: the logs leave the focus where the query put it, the
    // production detail takes it back.
    for (const char* id : {"KNTQ0107_4", "KNTQ0305"}) {
        fresh();
        bind(id);
        b.buyerName->setFocus();
        b.customerName->setText("NOBODY");
        gbQueryBusy = true;
        dialogs.answerFinder(std::nullopt);
        key(b.customerName, vbKeyReturn);
        gbQueryBusy = false;
        EXPECT_EQ(b.customerName->Text(), "") << id;
        EXPECT_EQ(focused() == b.customerName, std::string(id) == "KNTQ0305") << id;
    }
}

TEST_F(ProductionConditionBoxes, TheFindersChoiceBetweenEqualNamesStandsAndAnEmptiedNameEmptiesTheCode)
{
    for (const char* id : {"KNTQ0107_2", "KNTQ0305"}) {
        fresh();
        bind(id);
        b.customerName->setFocus();
        dialogs.answerFinderByCode("0002");
        key(b.customerName, vbKeyF9);
        EXPECT_EQ(pair(b.customerCode, b.customerName), "0002|ACE") << id;
        // leaving (where the box has it) and Enter keep the user's choice
        if (b.customerName->LostFocus) b.customerName->LostFocus();
        key(b.customerName, vbKeyReturn);
        EXPECT_EQ(b.customerCode->Text(), "0002") << id;
        // an emptied name box empties its code on Enter
        b.customerName->setText("");
        b.customerName->setModified(true); // the user's erasure
        key(b.customerName, vbKeyReturn);
        EXPECT_EQ(b.customerCode->Text(), "") << id;
    }
}

TEST_F(ProductionConditionBoxes, AnotherCustomerEmptiesOrReChecksTheStyle)
{
    const struct {
        const char* screen;
        const char* customer; // the customer set after ST-200 (P2) of 0001
        const char* style;    // what the style pair holds then
    } cases[] = {
        {"KNTQ0107_2", "0002", "|"}, {"KNTQ0107_4", "0001", "|"}, // the two logs: emptied, even by the same code again
        {"KNTQ0305", "0002", "|"},   {"KNTQ0305", "", "|"},
    };
    for (const auto& c : cases) {
        fresh();
        bind(c.screen);
        b.customerCode->setText("0001");
        EXPECT_EQ(b.customerName->Text(), std::string(c.screen) == "KNTQ0305" ? "" : "ACE") << "the code's own lookup";
        b.customerName->setText("ACE");
        b.style->setText("ST-200");
        key(b.style, vbKeyReturn);
        ASSERT_EQ(pair(b.po, b.style), "P2|ST-200") << c.screen;
        b.customerCode->setText("");
        b.customerCode->setText(c.customer);
        EXPECT_EQ(pair(b.po, b.style), c.style) << c.screen << " " << c.customer;
    }
    // The production detail keeps a style its customer still owns.
    b.customerCode->setText("0001");
    b.style->setText("ST-100");
    key(b.style, vbKeyReturn);
    b.customerCode->setText("0001 ");
    EXPECT_EQ(pair(b.po, b.style), "P1|ST-100");
}

TEST_F(ProductionConditionBoxes, TheStyleBoxesPerScreen)
{
    // The production detail: no customer check, its PO shown in the finder; without a customer
    // nothing is offered.
    bind("KNTQ0305");
    b.style->setFocus();
    dialogs.answerFinder(std::nullopt);
    key(b.style, vbKeyF9);
    EXPECT_TRUE(boxes().isEmpty());
    ASSERT_EQ(finders().size(), 1);
    EXPECT_TRUE(finders().last().rows.isEmpty());
    EXPECT_EQ(finders().last().columns.value(0).caption, "PO NO");
    EXPECT_EQ(finders().last().columns.value(0).width, 8);

    // The PO column of the open-style finders, F9's and the one Enter opens on a number found
    // nowhere: the day screens show it a digit wider than the detail, Enter's headed as a style.
    const struct {
        const char* screen;
        bool daily;
        const char *f9Header, *enterHeader;
        int width;
    } poColumns[] = {
        {"KNTQ0305", false, "PO NO", "PO NO", 8},
        {"KNTQ0304", true, "PO NO", "STYLE 코드 ", 9},
        {"KNTQ0306", true, "PO NO", "STYLE 코드 ", 9},
    };
    for (const auto& c : poColumns) {
        fresh();
        const auto kept = c.daily ? queries::sbDailyBoxes(QString::fromLatin1(c.screen), b) : bind(c.screen);
        dialogs.answerFinder(std::nullopt);
        key(b.style, vbKeyF9);
        b.style->setText("ZZ-NONE");
        dialogs.answerFinder(std::nullopt);
        key(b.style, vbKeyReturn);
        ASSERT_GE(finders().size(), 2) << c.screen;
        const auto& f9 = finders()[finders().size() - 2].columns;
        const auto& enter = finders().last().columns;
        EXPECT_EQ(f9.value(0).caption + "|" + QString::number(f9.value(0).width),
                  QString::fromUtf8(c.f9Header) + "|" + QString::number(c.width)) << c.screen;
        EXPECT_EQ(enter.value(0).caption + "|" + QString::number(enter.value(0).width),
                  QString::fromUtf8(c.enterHeader) + "|" + QString::number(c.width)) << c.screen;
    }

    // The logs: a PO written from outside brings its style number, one not the customer's
    // empties it; the style box's own Enter writes its pair without it.
    fresh();
    const auto state = bind("KNTQ0107_2");
    b.customerCode->setText("0001");
    const struct {
        const char* po;
        const char* style;
    } written[] = {{"P2", "ST-200"}, {"P4", ""}, {"P6", "ST'Q"}, {"", ""}};
    for (const auto& w : written) {
        b.po->setText(w.po);
        EXPECT_EQ(b.style->Text(), QString::fromUtf8(w.style)) << w.po;
    }
    b.customerCode->setText("");
    b.customerName->setText("");
    b.style->setText("ST-200"); // every customer's
    key(b.style, vbKeyReturn);
    EXPECT_EQ(pair(b.po, b.style), "P2|ST-200");
    EXPECT_FALSE(state->mbStyleKeyBusy);
    // F9 without a customer: the customer first.
    key(b.style, vbKeyF9);
    EXPECT_EQ(boxes(), QStringList{"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "});
    EXPECT_EQ(pair(b.po, b.style), "|");
    EXPECT_EQ(focused(), b.customerName);
}

TEST_F(ProductionConditionBoxes, HowEachStyleFinderTakesTheKeys)
{
    // Style numbers are typed past the input method in the knitting data and the production
    // detail; the production log takes the keys' own letters. F9 and Enter's finder per screen.
    using platform::FinderInput;
    const struct {
        const char* screen;
        FinderInput f9, enter;
    } cases[] = {
        {"KNTQ0107_2", FinderInput::Latin, FinderInput::Latin},
        {"KNTQ0107_4", FinderInput::Latin, FinderInput::Digits},
        {"KNTQ0305", FinderInput::Digits, FinderInput::Digits},
    };
    for (const auto& c : cases) {
        fresh();
        bind(c.screen);
        b.customerCode->setText("0001");
        b.customerName->setText("ACE");
        b.style->setFocus();
        dialogs.answerFinder(std::nullopt);
        key(b.style, vbKeyF9);
        b.style->setText("ST-");
        dialogs.answerFinder(std::nullopt);
        key(b.style, vbKeyReturn);
        ASSERT_GE(finders().size(), 2) << c.screen;
        EXPECT_EQ(finders()[finders().size() - 2].input, c.f9) << c.screen << " F9";
        EXPECT_EQ(finders().last().input, c.enter) << c.screen << " Enter";
    }
}

TEST_F(ProductionConditionBoxes, TheBuyerTeamAndItsBuyer)
{
    // The logs: the team asks for its buyer, on a key, the find button and on leaving by Tab.
    bind("KNTQ0107_4");
    for (const int path : {0, 1, 2}) {
        b.divCode->setText("D1");
        b.divName->setText("RUN");
        b.divName->setFocus();
        if (path == 0) key(b.divName, 'R');
        else if (path == 1) b.divName->FindRequest();
        else b.buyerName->setFocus(); // Tab out of the team box
        EXPECT_EQ(boxes(), QStringList{"|바이어를 먼저 선택하세요"}) << path;
        EXPECT_EQ(focused(), b.buyerName) << path;
        EXPECT_EQ(pair(b.divCode, b.divName), path == 1 ? "D1|RUN" : "|") << path;
    }
    // With a buyer: the team found; another buyer re-checks it.
    b.buyerName->setText("NIKE");
    key(b.buyerName, vbKeyReturn);
    b.divName->setText("RUN");
    key(b.divName, vbKeyReturn);
    EXPECT_EQ(pair(b.divCode, b.divName), "D1|RUN");
    b.buyerCode->setText("B1 ");
    EXPECT_EQ(pair(b.divCode, b.divName), "D1|RUN");
    b.buyerCode->setText("B2");
    EXPECT_EQ(pair(b.divCode, b.divName), "|");

    // The production detail checks nothing: the team looked up under whatever buyer stands.
    fresh();
    bind("KNTQ0305");
    b.divName->setText("RUN");
    dialogs.answerFinder(std::nullopt);
    key(b.divName, vbKeyReturn);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(finders().last().rows.isEmpty());
    EXPECT_EQ(pair(b.divCode, b.divName), "|");
}

TEST_F(ProductionConditionBoxes, TheStructureUnderItsGroup)
{
    bind("KNTQ0107_2");
    pick(b.groupName, "KNIT");
    pick(b.groupCode, "G1");
    const struct {
        const char* typed;
        std::optional<QString> chosen; // the Enter finder's answer; nullopt: cancelled, "": none expected
        const char* pair;
        const char* offered; // the finder's rows, "-" for no finder
    } cases[] = {
        {"JERSEY", QString(), "01|JERSEY", "-"}, // exact, no finder
        {"JER", QString("01"), "01|JERSEY", "01"},
        {"RIB", std::nullopt, "|", ""}, // another group's: not found, only the group offered
        {"", std::nullopt, "|", "01"},  // Enter in an empty box: every structure of the group
        {"JER'", std::nullopt, "|", ""},
    };
    for (const auto& c : cases) {
        b.tfCode->setText({});
        b.tfName->setText(c.typed);
        b.tfName->setFocus();
        const int before = finders().size();
        if (c.chosen && !c.chosen->isEmpty()) dialogs.answerFinderByCode(*c.chosen);
        else if (!c.chosen) dialogs.answerFinder(std::nullopt);
        key(b.tfName, vbKeyReturn);
        EXPECT_EQ(pair(b.tfCode, b.tfName), c.pair) << c.typed;
        if (QString(c.offered) == "-") {
            EXPECT_EQ(finders().size(), before) << c.typed;
        } else {
            ASSERT_EQ(finders().size(), before + 1) << c.typed;
            EXPECT_EQ(finders().last().title, "중분류 찾기 ");
            EXPECT_EQ(lastFinderCodes().join('|'), c.offered) << c.typed;
        }
        if (!c.chosen) {
            EXPECT_EQ(focused(), b.tfName) << c.typed;
        }
    }

    // A chosen structure and sub-structure: a key in the structure drops only its code.
    b.tfName->setText("JERSEY");
    key(b.tfName, vbKeyReturn);
    b.tfsName->setText("SINGLE");
    key(b.tfsName, vbKeyReturn);
    ASSERT_EQ(pair(b.tfsCode, b.tfsName), "001|SINGLE");
    key(b.tfName, 'X');
    EXPECT_EQ(pair(b.tfCode, b.tfName), "|JERSEY");
    EXPECT_EQ(pair(b.tfsCode, b.tfsName), "001|SINGLE");
    // Leaving the box, outside a query as during it, resolves the typed name as Enter does.
    b.tfName->LostFocus();
    EXPECT_EQ(pair(b.tfCode, b.tfName), "01|JERSEY");
    key(b.tfName, 'X');
    gbQueryBusy = true;
    b.tfName->LostFocus();
    gbQueryBusy = false;
    EXPECT_EQ(pair(b.tfCode, b.tfName), "01|JERSEY");

    // F9: the group's rows under the key's title, the F9 header; cancelled, the pair stays.
    dialogs.answerFinder(std::nullopt);
    key(b.tfsName, vbKeyF9);
    EXPECT_EQ(finders().last().title, "소분류 찾기 ");
    EXPECT_EQ(finders().last().columns.value(1).caption, "소분류");
    EXPECT_EQ(lastFinderCodes().join('|'), "001|002");
    EXPECT_EQ(pair(b.tfsCode, b.tfsName), "001|SINGLE");
    // the find button: its own title, chosen
    dialogs.answerFinderByCode("002");
    b.tfsName->FindRequest();
    EXPECT_EQ(finders().last().title, "소분류 찾기");
    EXPECT_EQ(pair(b.tfsCode, b.tfsName), "002|DOUBLE");

    // Another group re-checks both; the same group keeps them.
    pick(b.groupCode, "G1");
    EXPECT_EQ(pair(b.tfCode, b.tfName), "01|JERSEY");
    pick(b.groupCode, "G2");
    EXPECT_EQ(pair(b.tfCode, b.tfName), "|");
    EXPECT_EQ(pair(b.tfsCode, b.tfsName), "|");
}

TEST_F(ProductionConditionBoxes, LeavingTheStructureBoxesPerScreen)
{
    // Whether leaving the structure and the sub-structure box, a name typed and no code, looks
    // the name up as Enter does, outside a query.
    const struct {
        const char* screen;
        bool sample; // bound as the sample queries bind theirs
        bool structure, subStructure;
    } cases[] = {
        {"KNTQ0107_2", false, true, true}, {"KNTQ0107_4", false, true, true}, {"KNTQ0305", false, true, true},
        {"KNTQ02251", true, true, true},    {"KNTQ02252", true, true, true},
    };
    for (const auto& c : cases) {
        fresh();
        if (c.sample) queries::sbSampleStructureBoxes(c.screen, b);
        else bind(c.screen);
        pick(b.groupName, "KNIT");
        pick(b.groupCode, "G1");
        const int before = finders().size();
        b.tfName->setText("JERSEY");
        if (b.tfName->LostFocus) b.tfName->LostFocus();
        EXPECT_EQ(pair(b.tfCode, b.tfName), c.structure ? "01|JERSEY" : "|JERSEY") << c.screen;
        b.tfCode->setText("01");
        b.tfName->setText("JERSEY");
        b.tfsName->setText("SINGLE");
        if (b.tfsName->LostFocus) b.tfsName->LostFocus();
        EXPECT_EQ(pair(b.tfsCode, b.tfsName), c.subStructure ? "001|SINGLE" : "|SINGLE") << c.screen;
        EXPECT_EQ(finders().size(), before) << c.screen; // exact names: no finder either way
    }
}

TEST_F(ProductionConditionBoxes, TheYarnKindOfTheKnittingData)
{
    bind("KNTQ0107_4");
    pick(b.groupCode, "G1");
    b.tfCode->setText("01");
    b.tfsCode->setText("001");
    b.yarnKind->setFocus();
    // one production standard: taken as stored, no finder
    for (const int k : {vbKeyReturn, vbKeyF9}) {
        b.yarnKind->setText(" CTN");
        key(b.yarnKind, k);
        EXPECT_EQ(b.yarnKind->Text(), "CTN");
    }
    EXPECT_TRUE(finders().isEmpty());
    // two standards: the finder of the sub-structure's kinds; a choice taken, none empties
    b.yarnKind->setText("TC");
    dialogs.answerFinderByCode("TC");
    key(b.yarnKind, vbKeyReturn);
    ASSERT_EQ(finders().size(), 1);
    EXPECT_EQ(finders().last().title, "자료찾기");
    EXPECT_EQ(finders().last().columns.value(0).caption, "사 종 분 류");
    EXPECT_FALSE(lastFinderCodes().contains("CTN2"));
    EXPECT_EQ(b.yarnKind->Text(), "TC");
    b.yarnKind->setFocus();
    b.yarnKind->setText("X'");
    dialogs.answerFinder(std::nullopt);
    key(b.yarnKind, vbKeyReturn);
    EXPECT_EQ(b.yarnKind->Text(), "");
    EXPECT_EQ(focused(), b.yarnKind);
    // other keys do nothing
    b.yarnKind->setText("TC");
    key(b.yarnKind, 'A');
    EXPECT_EQ(finders().size(), 2);
}

TEST_F(ProductionConditionBoxes, TheMachineUnderItsDepartment)
{
    bind("KNTQ0305");
    // Typing: the code of the exact name at once, whatever the department.
    pick(b.deptCode, "F2");
    b.machName->setText("B-");
    EXPECT_EQ(b.machCode->Text(), "");
    b.machName->setText("B-1");
    EXPECT_EQ(b.machCode->Text(), "M003");
    // Enter looks it up within the department: B-1 is F1's, the finder offers F2's names.
    b.machName->setFocus();
    dialogs.answerFinder(std::nullopt);
    key(b.machName, vbKeyReturn);
    EXPECT_EQ(pair(b.machCode, b.machName), "|");
    EXPECT_EQ(focused(), b.machName);
    b.machName->setText("A-1");
    key(b.machName, vbKeyReturn);
    EXPECT_EQ(pair(b.machCode, b.machName), "M002|A-1");
    // An opener's code, then its name shared by two machines: the code stays.
    for (const char* code : {"M001", "M002"}) {
        b.machName->setText("");
        b.machCode->setText(code);
        b.machName->setText("A-1");
        EXPECT_EQ(b.machCode->Text(), code);
    }
    // Another department re-checks the machine; "전체" keeps any.
    pick(b.deptCode, "");
    EXPECT_EQ(b.machCode->Text(), "M002");
    pick(b.deptCode, "F1");
    EXPECT_EQ(pair(b.machCode, b.machName), "|");
    // F9: the department's machines, the focus kept.
    dialogs.answerFinderByCode("M003");
    key(b.machName, vbKeyF9);
    EXPECT_EQ(finders().last().title, "호기코드 찾기 ");
    EXPECT_EQ(lastFinderCodes().join('|'), "M001|M003");
    EXPECT_EQ(pair(b.machCode, b.machName), "M003|B-1");
    // Enter in an emptied box empties the pair, no finder.
    const int before = finders().size();
    b.machName->setText("");
    key(b.machName, vbKeyReturn);
    EXPECT_EQ(pair(b.machCode, b.machName), "|");
    EXPECT_EQ(finders().size(), before);
}

} // namespace
