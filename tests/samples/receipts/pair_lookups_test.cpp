// The code/name pairs of the sample entry screen, run on a fake screen: each pair's finder titles
// and filters, Enter on a blank box, the focus after a finder, and what typing and leaving do to
// the hidden code.
#include <deque>
#include <map>
#include <optional>
#include <set>

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "controls/keycodes.h"
#include "samples/receipts/pair_lookups.h"

namespace {

using samples::FinderArgs;
using samples::PairLookups;
using samples::PairRule;

struct Opened {
    QString title, filter, nameHeader;
    int codeWidth;
    bool tab;
};

// Boxes as texts; a name look-up finds the names in `masters` (name -> code); a finder takes the
// next scripted choice (code, name) or is closed without one.
class FakeScreen : public samples::PairIo {
public:
    QString text(const QString& box) const override { return texts.count(box) ? texts.at(box) : QString(); }
    void setText(const QString& box, const QString& value) override { texts[box] = value; }
    void focus(const QString& box) override { focused = box; }
    int lookUp(const PairRule& r, int mode, const QString& filter) override
    {
        lookUps << QString::number(mode) + "|" + filter;
        const QString name = text(r.nameBox).trimmed();
        if (mode == 2 && masters.count(name)) {
            texts[r.codeBox] = masters.at(name);
            return 1;
        }
        if (mode == 1 && underParent.count(filter + "|" + text(r.codeBox).trimmed())) return 1;
        texts[mode == 2 ? r.codeBox : r.nameBox] = QString();
        return 0;
    }
    bool find(const PairRule& r, const FinderArgs& a, const QString& filter) override
    {
        opened.push_back({a.title, filter, a.nameHeader, a.codeWidth, a.tab});
        if (choices.empty()) return true;
        const auto choice = choices.front();
        choices.pop_front();
        if (!choice) return true;
        texts[r.codeBox] = choice->first;
        texts[r.nameBox] = choice->second;
        return false;
    }

    void tell(const QString& text) override { told << text; }
    void markChosen(const QString& nameBox) override { chosen.insert(nameBox); }

    std::map<QString, QString> texts, masters;
    std::set<QString> underParent; // "filter|code" a look-up by code finds
    QStringList told;
    std::deque<std::optional<std::pair<QString, QString>>> choices;
    std::vector<Opened> opened;
    QStringList lookUps;
    QString focused;
    std::set<QString> chosen; // name boxes counted as the clerk's input
};

class PairLookupsTest : public ::testing::Test {
public:
    PairLookupsTest() : pairs(screen, samples::fnEntryPairRules()) { parents(); }
    // The upper pairs' codes that the lower pairs' filters read.
    void parents()
    {
        for (auto [box, code] : {std::pair{"TxtCust_CODE", "C0'1"}, std::pair{"TXTDEPT_CODE", "D01"},
                                 std::pair{"txtpart_code", "P01"}, std::pair{"TXTBUY_CODE", "B01"},
                                 std::pair{"cboTG_Gubun", "HTX01"}, std::pair{"TXTTF_CODE", "TF1"}})
            screen.texts[box] = code;
    }
    void key(const QString& item, int code)
    {
        pairs.keyDown(item, code);
    }
    FakeScreen screen;
    PairLookups pairs;
};

TEST_F(PairLookupsTest, EachPairOpensItsOwnFinderOnF9AndTheFindButton)
{
    struct Case {
        const char* item;
        const char* f9Title;
        const char* requestTitle;
        const char* filter;
    };
    const Case cases[] = {
        {"employee", "담당자 찾기 ", "담당자 찾기 ", " USE_OX = '0' "},
        {"knitter", "편직처 찾기 ", "편직처 찾기 ", "SUB_COM = 'Y'"},
        {"customer", "거래처 찾기 ", "거래처 찾기 ", "SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"},
        {"buyer", "바이어 찾기", "바이어 찾기", ""},
        {"buyerTeam", "바이어 팀 찾기", "바이어 팀 찾기", "BUY_CODE = 'B01'"},
        {"headquarters", "사업부 찾기", "사업부 찾기", "CUST_CODE='C0''1'"},
        {"division", "부서 찾기", "부서 찾기", "CUST_CODE='C0''1' AND DEPT_CODE='D01'"},
        {"team", "팀 찾기", "팀 찾기", "CUST_CODE='C0''1' AND DEPT_CODE='D01' AND PART_CODE='P01'"},
        {"consultant", "상담자 찾기 ", "상담자 찾기 ", " USE_OX = '0' "},
        {"structure", "중분류 찾기 ", "중분류 찾기", "TG_CODE = 'HTX01'"},
        {"subStructure", "소분류 찾기 ", "소분류 찾기", "TG_CODE = 'HTX01' AND TF_CODE = 'TF1' "},
        {"shipTo", "출하처 찾기 ", "출하처 찾기 ", "OUTGO_COM = 'Y'"},
    };
    for (const Case& c : cases) {
        parents();
        screen.opened.clear();
        screen.choices = {std::pair<QString, QString>{"X1", "Chosen"}};
        int f9 = vbKeyF9;
        pairs.keyDown(c.item, f9);
        EXPECT_EQ(f9, 0) << c.item;
        pairs.findRequest(c.item);
        ASSERT_EQ(screen.opened.size(), 2u) << c.item;
        EXPECT_EQ(screen.opened[0].title, QString::fromUtf8(c.f9Title)) << c.item;
        EXPECT_EQ(screen.opened[1].title, QString::fromUtf8(c.requestTitle)) << c.item;
        EXPECT_EQ(screen.opened[0].filter, QString::fromUtf8(c.filter)) << c.item;
        const PairRule* r = pairs.rule(c.item);
        EXPECT_EQ(screen.text(r->codeBox), "X1") << c.item << ": the chosen code lands in the pair's own box";
    }
    EXPECT_EQ(pairs.rule("subStructure")->f9.nameHeader, QString::fromUtf8("소분류"));
}

// Another customer chosen: headquarters, division and team of the one before are looked up under
// the new one and emptied where they are not its own; the save finds a pair left stale.
TEST_F(PairLookupsTest, ANewParentEmptiesThePairsNoLongerUnderIt)
{
    for (auto [box, value] : {std::pair{"TXTDEPT_NAME", "HQ"}, {"TXTPART_NAME", "DIV"}, {"TxtTeam_CODE", "T01"},
                              {"TxtTeam_NAME", "TEAM"}, {"TXTDIV_CODE", "V01"}, {"TXTDIV_NAME", "TEAM B01"}})
        screen.texts[box] = value;
    screen.masters["NEW CO"] = "C02";
    screen.underParent.insert("CUST_CODE='C02'|D01"); // the headquarters code exists under the new customer too
    screen.underParent.insert("BUY_CODE = 'B01'|V01");
    screen.underParent.insert("TG_CODE = 'HTX01'|TF1");
    screen.underParent.insert("CUST_CODE='C0''1'|D01");
    screen.underParent.insert("CUST_CODE='C0''1' AND DEPT_CODE='D01'|P01");
    screen.underParent.insert("CUST_CODE='C0''1' AND DEPT_CODE='D01' AND PART_CODE='P01'|T01");
    screen.lookUps.clear();
    EXPECT_EQ(pairs.fnStaleAtSave(), nullptr);

    screen.texts["TxtCust_CODE"] = "";
    screen.texts["txtCust_NAME"] = "NEW CO";
    key("customer", vbKeyReturn);
    EXPECT_EQ(screen.texts["TxtCust_CODE"], "C02");
    EXPECT_EQ(screen.texts["TXTDEPT_CODE"] + "|" + screen.texts["TXTDEPT_NAME"], "D01|HQ") << "still the new customer's";
    EXPECT_EQ(screen.texts["txtpart_code"] + "|" + screen.texts["TXTPART_NAME"], "|");
    EXPECT_EQ(screen.texts["TxtTeam_CODE"] + "|" + screen.texts["TxtTeam_NAME"], "|");
    EXPECT_EQ(screen.texts["TXTDIV_CODE"], "V01") << "the buyer did not change";
    EXPECT_EQ(pairs.fnStaleAtSave(), nullptr);

    screen.texts["TxtTeam_CODE"] = "T01"; // put back by hand, as a fill could
    const PairRule* stale = pairs.fnStaleAtSave();
    ASSERT_NE(stale, nullptr);
    EXPECT_EQ(stale->item, "team");
}

TEST_F(PairLookupsTest, EnterLooksTheNameUpThenNarrowsTheFinderToWhatWasTyped)
{
    struct Case {
        const char* item;
        const char* narrowed;
        const char* title;
        bool tab;
    };
    const Case cases[] = {
        {"employee", " USE_OX = '0' AND EMP_KNAME LIKE 'O''K%' ", "담당자 찾기 ", true},
        {"knitter", "SUB_COM = 'Y' AND SNAME LIKE 'O''K%'", "편직처 찾기 ", false},
        {"customer", "SELL_COM = 'Y' AND TRANS_GUBUN = 'Y' AND SNAME LIKE 'O''K%'", "거래처 찾기 ", true},
        {"buyer", "BUY_NAME LIKE 'O''K%'", "바이어 찾기 ", true},
        {"buyerTeam", "BUY_CODE = 'B01'", "바이어 팀 찾기", true},
        {"headquarters", "CUST_CODE='C0''1'", "사업부 찾기", false},
        {"consultant", " USE_OX = '0' AND EMP_KNAME LIKE 'O''K%' ", "상담자 찾기 ", true},
        {"structure", "TG_CODE = 'HTX01' AND TF_NAME LIKE 'O''K%'", "중분류 찾기 ", true},
        {"subStructure", "TG_CODE = 'HTX01' AND TF_CODE = 'TF1' AND TFS_NAME LIKE 'O''K%'", "소분류 찾기 ", true},
        {"shipTo", "OUTGO_COM = 'Y' AND SNAME LIKE 'O''K%'", "출하처 찾기 ", false},
    };
    for (const Case& c : cases) {
        parents();
        const PairRule* r = pairs.rule(c.item);
        screen.opened.clear();
        screen.lookUps.clear();
        screen.texts[r->codeBox] = "OLD";
        screen.texts[r->nameBox] = " O'K ";
        key(c.item, vbKeyReturn);
        // (A customer or buyer emptied by the look-up re-checks the pairs under it, by code.)
        const QStringList byName = screen.lookUps.filter(QRegularExpression("^2\\|"));
        ASSERT_EQ(byName.size(), 1) << c.item;
        EXPECT_EQ(screen.lookUps[0], byName[0]) << c.item << ": by the name first";
        ASSERT_EQ(screen.opened.size(), 1u) << c.item;
        EXPECT_EQ(screen.opened[0].filter, QString::fromUtf8(c.narrowed)) << c.item;
        EXPECT_EQ(screen.opened[0].title, QString::fromUtf8(c.title)) << c.item;
        EXPECT_EQ(screen.opened[0].tab, c.tab) << c.item;
    }

    // An exact name is taken without a finder, and the Enter goes on to move the focus; after a
    // finder the Enter is spent, so the focus moves once.
    screen.opened.clear();
    screen.masters = {{"Hansoll", "0101"}};
    screen.texts["txtCust_NAME"] = "Hansoll";
    int enter = vbKeyReturn;
    pairs.keyDown("customer", enter);
    EXPECT_EQ(screen.text("TxtCust_CODE"), "0101");
    EXPECT_TRUE(screen.opened.empty());
    EXPECT_EQ(enter, vbKeyReturn);
    screen.texts["txtCust_NAME"] = "Hans";
    pairs.keyDown("customer", enter);
    EXPECT_EQ(screen.opened.size(), 1u);
    EXPECT_EQ(enter, 0);
    EXPECT_TRUE(pairs.takeSpentEnter()) << "the screen's Enter-to-Tab skips it";
    EXPECT_FALSE(pairs.takeSpentEnter());
}

TEST_F(PairLookupsTest, EnterOnABlankBox)
{
    for (const char* item : {"knitter", "customer", "shipTo", "buyer"}) {
        const PairRule* r = pairs.rule(item);
        screen.texts[r->codeBox] = "KEEP";
        screen.texts[r->nameBox] = "  ";
        key(item, vbKeyReturn);
        EXPECT_TRUE(screen.opened.empty()) << item;
        EXPECT_TRUE(screen.lookUps.isEmpty()) << item;
        // Only the buyer, whose code every key empties, loses it.
        EXPECT_EQ(screen.text(r->codeBox), QString(item) == "buyer" ? "" : "KEEP") << item;
    }
    // The employee's blank box lists everyone in service; the headquarters' its parent's rows.
    parents();
    screen.texts["TXTEMP_NAME"] = "";
    key("employee", vbKeyReturn);
    screen.texts["TXTDEPT_NAME"] = "";
    key("headquarters", vbKeyReturn);
    ASSERT_EQ(screen.opened.size(), 2u);
    EXPECT_EQ(screen.opened[0].filter, " USE_OX = '0' AND EMP_KNAME LIKE '%' ");
    EXPECT_EQ(screen.opened[1].filter, "CUST_CODE='C0''1'");
}

TEST_F(PairLookupsTest, AfterTheNarrowedFinder)
{
    // Closed without a choice: the "focus back" pairs empty their box and take the focus...
    screen.texts["txtCust_NAME"] = "Nobody";
    key("customer", vbKeyReturn);
    EXPECT_EQ(screen.text("txtCust_NAME"), "");
    EXPECT_EQ(screen.focused, "txtCust_NAME");
    // ...the others keep what was typed.
    screen.focused.clear();
    screen.texts["TXTTALK_NAME"] = "Nobody";
    key("consultant", vbKeyReturn);
    EXPECT_EQ(screen.text("TXTTALK_NAME"), "Nobody");
    EXPECT_EQ(screen.text("TXTTALK_MAN"), "");
    EXPECT_EQ(screen.focused, "");
    // A choice in the organisation's finders moves on to the next box of the chain.
    for (auto [item, next] : {std::pair{"headquarters", "TXTPART_NAME"}, std::pair{"division", "TxtTeam_NAME"},
                              std::pair{"team", "TxtCHARGE_MAN"}}) {
        screen.choices = {std::pair<QString, QString>{"001", "Chosen"}};
        screen.texts[pairs.rule(item)->nameBox] = "x";
        key(item, vbKeyReturn);
        EXPECT_EQ(screen.focused, next) << item;
        EXPECT_FALSE(screen.opened.back().tab) << item << ": one move of the focus, not two";
    }
}

TEST_F(PairLookupsTest, TypingAndLeaving)
{
    // Pairs that lose their code while typed into lose it on an edit only: a Tab or an arrow key
    // through the box keeps a stored code.
    screen.texts["TXTDIV_CODE"] = "001";
    screen.texts["TXTDIV_NAME"] = "Men";
    key("buyerTeam", vbKeyTab);
    pairs.leave("buyerTeam");
    EXPECT_EQ(screen.text("TXTDIV_CODE"), "001");
    pairs.edited("buyerTeam");
    EXPECT_EQ(screen.text("TXTDIV_CODE"), "");
    // A buyer team code beside an empty name is looked up on leaving, which empties it.
    screen.texts["TXTDIV_CODE"] = "009";
    screen.texts["TXTDIV_NAME"] = "";
    pairs.leave("buyerTeam");
    EXPECT_EQ(screen.text("TXTDIV_CODE"), "");

    // F9 closed without a choice keeps the buyer.
    screen.texts["TXTBUY_CODE"] = "B01";
    key("buyer", vbKeyF9);
    EXPECT_EQ(screen.text("TXTBUY_CODE"), "B01");

    // The buyer and the structure look an unresolved name up when left; the structure's finder
    // then is its own "on leaving" one.
    screen.opened.clear();
    pairs.edited("structure");
    screen.texts["TXTTF_NAME"] = "Jer";
    pairs.leave("structure");
    ASSERT_EQ(screen.opened.size(), 1u);
    EXPECT_EQ(screen.opened[0].codeWidth, 9);
    EXPECT_EQ(screen.focused, "TXTTF_NAME");

    // The customer keeps its code while typed into (its name is not emptied under the user), and
    // settles the edit when left: a new name is looked up, an emptied box drops the code.
    screen.masters = {{"Other", "0202"}};
    screen.texts["TxtCust_CODE"] = "0101";
    screen.texts["txtCust_NAME"] = "Othe";
    pairs.edited("customer");
    EXPECT_EQ(screen.text("TxtCust_CODE"), "0101");
    screen.texts["txtCust_NAME"] = "Other";
    pairs.leave("customer");
    EXPECT_EQ(screen.text("TxtCust_CODE"), "0202");
    screen.texts["txtCust_NAME"] = "";
    pairs.edited("customer");
    pairs.leave("customer");
    EXPECT_EQ(screen.text("TxtCust_CODE"), "");
    // Leaving an unedited box with its code does nothing.
    screen.lookUps.clear();
    screen.texts["TxtSub_Com"] = "K1";
    screen.texts["TXTSUB_NAME"] = "Knit";
    pairs.leave("knitter");
    EXPECT_TRUE(screen.lookUps.isEmpty());
    EXPECT_EQ(screen.text("TxtSub_Com"), "K1");
}

// A save run from a box still typed into (F3 without leaving it) settles the edit first: the pairs
// that keep their code while typed into must not save the one found before behind a new name.
TEST_F(PairLookupsTest, ASaveSettlesTheEditsOfBoxesNotLeft)
{
    const struct {
        const char* item;
        const char* code;
        const char* name;
    } kept[] = {
        {"customer", "TxtCust_CODE", "txtCust_NAME"},
        {"employee", "TXTEMP_CODE", "TXTEMP_NAME"},
        {"knitter", "TxtSub_Com", "TXTSUB_NAME"},
    };
    for (const auto& p : kept) {
        SCOPED_TRACE(p.item);
        screen.masters = {{"Other", "0202"}};
        screen.texts[p.code] = "0101";
        screen.texts[p.name] = "Other";
        pairs.edited(p.item);
        pairs.settleEdits();
        EXPECT_EQ(screen.text(p.code), "0202") << "a new name found";
        screen.texts[p.name] = "Nobody";
        pairs.edited(p.item);
        screen.choices = {std::nullopt};
        pairs.settleEdits();
        EXPECT_EQ(screen.text(p.code), "") << "a new name found nowhere";
        screen.texts[p.code] = "0101";
        screen.texts[p.name] = "Kept";
        screen.lookUps.clear();
        pairs.settleEdits();
        EXPECT_EQ(screen.text(p.code), "0101") << "settled once, an edit is not settled again";
        EXPECT_TRUE(screen.lookUps.isEmpty());
    }
}

TEST_F(PairLookupsTest, TheEmployeesNameFollowsItsCode)
{
    pairs.codeChanged("employee");
    ASSERT_EQ(screen.lookUps.size(), 1);
    EXPECT_EQ(screen.lookUps[0], "1| USE_OX = '0' ");
}

// The customer contact of the sample list: never without a customer; the contacts of that
// customer's receipts entered within the period; the typed name stays.
TEST(ContactLookupTest, CustomerPeriodAndTypedName)
{
    FakeScreen screen;
    samples::ContactLookup contact(screen);
    const QString noCustomer = QString::fromUtf8("담당자 조회시 거래처를 입력해야 합니다");

    int f9 = vbKeyF9;
    contact.keyDown(f9);
    screen.texts["TxtCHARGE_CODE"] = "Old";
    contact.leave(); // an empty box without a customer: no message, the hidden name emptied
    EXPECT_EQ(screen.text("TxtCHARGE_CODE"), "");
    screen.texts["TxtCHARGE_MAN"] = "Kim";
    int enter = vbKeyReturn;
    contact.keyDown(enter);
    EXPECT_EQ(screen.told, QStringList({noCustomer, noCustomer}));
    EXPECT_TRUE(screen.opened.empty());
    EXPECT_TRUE(screen.lookUps.isEmpty());

    screen.texts["TxtCust_CODE"] = "0'01";
    screen.texts["FromDate"] = "2031/03/01";
    screen.texts["ToDate"] = "2031/03/31";
    const QString filter = "COM_CODE = '0''01' AND CONVERT(CHAR(10), INS_DATE, 111) BETWEEN '2031/03/01' AND '2031/03/31'";
    // Found exactly: no finder.
    screen.masters = {{"Kim", "Kim"}};
    contact.keyDown(enter);
    EXPECT_EQ(screen.lookUps, QStringList({"2|" + filter}));
    EXPECT_EQ(screen.text("TxtCHARGE_CODE"), "Kim");
    EXPECT_TRUE(screen.opened.empty());
    // Not found: the narrowed finder; closed without a choice the typed text stays.
    screen.texts["TxtCHARGE_MAN"] = "Le";
    contact.leave();
    ASSERT_EQ(screen.opened.size(), 1u);
    EXPECT_EQ(screen.opened[0].filter, filter + " AND CHARGE_MAN LIKE 'Le%'");
    EXPECT_EQ(screen.opened[0].title, QString::fromUtf8("거래처 담당자 찾기"));
    EXPECT_EQ(screen.text("TxtCHARGE_MAN"), "Le");
    EXPECT_EQ(screen.text("TxtCHARGE_CODE"), "");
    // The find button opens the contact finder over the whole filter.
    contact.findRequest();
    ASSERT_EQ(screen.opened.size(), 2u);
    EXPECT_EQ(screen.opened[1].filter, filter);
    EXPECT_EQ(screen.told.size(), 2);
}


// A pair that takes another entry by the clerk's action (a finder's choice, an Enter's look-up) is
// input to keep, as typing is: a move to the next receipt must ask before it reads over it. One
// left as it stood (the same entry chosen again, a finder closed) is none.
TEST_F(PairLookupsTest, AnEntryTakenByTheClerkCountsAsInput)
{
    using Choice = std::optional<std::pair<QString, QString>>;
    struct Case {
        const char* what;
        const char* item;
        const char* codeBox;
        const char* nameBox;
        const char* typed;   // the name box before the action
        Choice choice;       // the finder's answer (nullopt: closed)
        int key;             // 0: the find button
        bool counted;
    } cases[] = {
        {"F9, another buyer", "buyer", "TXTBUY_CODE", "TXTBUY_NAME", "Adidas", Choice{{"B02", "Gap"}}, vbKeyF9, true},
        {"F9, the same buyer", "buyer", "TXTBUY_CODE", "TXTBUY_NAME", "Adidas", Choice{{"B01", "Adidas"}}, vbKeyF9, false},
        {"F9, closed", "buyer", "TXTBUY_CODE", "TXTBUY_NAME", "Adidas", std::nullopt, vbKeyF9, false},
        {"find button, another knitter", "knitter", "TxtSub_Com", "TXTSUB_NAME", "", Choice{{"S02", "Knit Co"}}, 0, true},
        {"Enter, narrowed finder's choice", "shipTo", "TXTCHULHA_COM", "TXTCHULHA_NAME", "Ha", Choice{{"H01", "Hanoi"}},
         vbKeyReturn, true},
        {"Enter, narrowed finder closed", "customer", "TxtCust_CODE", "txtCust_NAME", "Zz", std::nullopt, vbKeyReturn, true},
        {"Enter, the stored name again", "employee", "TXTEMP_CODE", "TXTEMP_NAME", "Kim", std::nullopt, vbKeyReturn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.chosen.clear();
        screen.choices.clear();
        screen.masters = {{"Kim", "E01"}};
        screen.texts["TXTBUY_CODE"] = "B01";
        screen.texts["TXTEMP_CODE"] = "E01";
        screen.texts["TxtCust_CODE"] = "C0'1";
        screen.texts[c.nameBox] = QString::fromUtf8(c.typed);
        if (QString(c.item) == "buyer") screen.texts[c.nameBox] = "Adidas";
        screen.choices.push_back(c.choice);
        if (c.key == 0)
            pairs.findRequest(c.item);
        else
            key(c.item, c.key);
        EXPECT_EQ(screen.chosen.count(c.nameBox), c.counted ? 1u : 0u);
        parents();
    }
}

} // namespace
