// The condition pairs of the daily style requirement log over the fixture's orders: the styles
// its finder offers under the customer, the fabric group and the progress at the day; the
// structure under the group and the sub-structure under the structure (the production queries'
// boxes), each re-checked when its parent changes and its code emptied by a key that edits; the ship-to partners; the contact kept under
// its customer; the division under its buyer; the messages of the style and contact finders
// without a customer.
#include <QApplication>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "queries/fabric/KNTQ0107.h"
#include "style_requirement_fixture.h"

namespace {

// Opens the real screen over stored rows and drives it through its boxes, keys and finders. Tests
// read the outcome from the boxes or from the dialogs recorded on the way, so a dialog answer must
// be queued before the action that opens the dialog.
class StyleLogPairs : public fabrictest::StyleRequirementData {
protected:
    KNTQ0107* s = nullptr;
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        // The codes overlap on purpose: structure 01 and sub-structure 011 exist under both
        // groups, 012 only under G1, and 02 and 03 under one group each. A change of group can
        // thus keep one code and drop another. SORT_SEQ runs against the code order, so that
        // sorting by code would show.
        ASSERT_TRUE(execEach({
            "UPDATE TSL15 SET OUTGO_COM = 'Y' WHERE CODE IN ('0009', '0010')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, OUTGO_COM) VALUES ('0011', 'OLDSHIP', 'N', 'N', 'Y')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', 'JERSEY', 2), ('G2', 'RIB', 1)",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('G1', '01', 'PLAIN'), ('G1', '02', 'RIB-ST'), "
            "('G2', '01', 'PLAIN'), ('G2', '03', 'WAFFLE')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('G1', '01', '011', 'SINGLE'), "
            "('G1', '01', '012', 'DOUBLE'), ('G2', '01', '011', 'SINGLE'), ('G1', '02', '021', '2X2')",
        }));
        s = open<KNTQ0107>("KNTQ0107");
        ASSERT_NE(s, nullptr);
    }
    // Calls KeyDown on the box directly, so neither focus nor the Qt event queue plays a part.
    static void key(cText* b, int code)
    {
        int k = code;
        b->KeyDown(k, 0);
    }
    // The code and name lists run in the same order, so the index found for a code selects its
    // name: G1 is item 2, JERSEY. An empty code finds the blank item 0. Click is called as well,
    // so that the change is handled as a user's choice.
    void group(const QString& code)
    {
        s->CBOTG_NAME->setListIndex(s->CBOTG_CODE->findText(code));
        s->CBOTG_NAME->Click();
    }
    void customer(const QString& code, const QString& name)
    {
        s->TxtCust_CODE->setText(code);
        s->txtCust_NAME->setText(name);
    }
    // Holds the finders shown since the test began, not just those of the last action; tests
    // compare the size before and after or look at the last entry.
    QList<platform::ShownDialog> finders() const
    {
        QList<platform::ShownDialog> out;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::Finder) out << d;
        return out;
    }
    // Joins title and text with a bar, so a box without a title gives a text that starts with the
    // bar.
    QStringList messages() const
    {
        QStringList out;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::MessageBox) out << d.title + "|" + d.text;
        return out;
    }
};

TEST_F(StyleLogPairs, TheListsOfTheScreen)
{
    // the groups by SORT_SEQ, an empty item first; the progress with the held ones
    QStringList codes, names, progress;
    for (int i = 0; i < s->CBOTG_CODE->ListCount(); ++i) codes << s->CBOTG_CODE->List(i);
    for (int i = 0; i < s->CBOTG_NAME->ListCount(); ++i) names << s->CBOTG_NAME->List(i);
    for (int i = 0; i < s->CBOGUBUN->ListCount(); ++i) progress << s->CBOGUBUN->List(i);
    // G2 stands before G1 because its SORT_SEQ is 1 against 2. The names must follow the same
    // order, since an index from one list is used on the other.
    EXPECT_EQ(codes, (QStringList{"", "G2", "G1"}));
    EXPECT_EQ(names, (QStringList{"", "RIB", "JERSEY"}));
    EXPECT_EQ(progress, (QStringList{"", "진행", "미진행", "보류"}));
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    EXPECT_EQ(s->txtCHIM_CNT->Text(), "0");
}

TEST_F(StyleLogPairs, TheStylesOfferedByCustomerGroupAndProgress)
{
    // A progress of -1 selects nothing and leaves the styles unrestricted. Customer 0002 alone
    // gives P1 and P2, and group G2 narrows that to P2. P3 counts as in progress on 2031/03/20 but
    // not on 2031/03/10, so the day matters to the clause.
    const struct {
        const char* customer;
        const char* group;
        int progress;
        const char* day;
        const char* offered;
    } cases[] = {
        {"", "", -1, "2031/03/10", "P1|P2|P3"},
        {"0002", "", -1, "2031/03/10", "P1|P2"},
        {"", "G1", -1, "2031/03/10", "P1|P3"},
        {"0002", "G2", -1, "2031/03/10", "P2"},
        {"", "", 1, "2031/03/10", "P1"},
        {"", "", 1, "2031/03/20", "P1|P3"},
        {"", "", 2, "2031/03/10", "P2|P3"},
        {"", "", 3, "2031/03/10", "P1|P2|P3"}, // held: no restriction on the style
        {"0002' OR '1'='1", "", -1, "2031/03/10", ""},
    };
    for (const auto& c : cases) {
        // One screen serves all the cases, so each round sets all four conditions and none carries
        // over from the case before.
        s->TxtCust_CODE->setText(c.customer);
        group(c.group);
        s->CBOGUBUN->setListIndex(c.progress);
        s->NOWDate->setText(c.day);
        const QString where = s->fnStyleFindWhere();
        // The clause is run in a real SELECT and judged by the styles it returns, not by its
        // wording. The customer with quotes in the last case must be read as one literal text,
        // which matches no style; read as SQL it would let styles through.
        EXPECT_EQ(rows("SELECT PO_NO FROM MK_JSTYLE WHERE " + where + " ORDER BY PO_NO").join('|'), c.offered) << where.toStdString();
    }
}

TEST_F(StyleLogPairs, StyleAndContactAskForTheCustomerFirst)
{
    s->TXTSTYLE_NO->setText("ST-1");
    s->TXTPO_NO->setText("P1");
    key(s->TXTSTYLE_NO, vbKeyF9);
    s->TXTCHARGE_MAN->setText("KIM");
    key(s->TXTCHARGE_MAN, vbKeyF9);
    // The style message comes with a title and the contact message without one. The trailing
    // blanks of the first text are part of what is compared.
    EXPECT_EQ(messages(), (QStringList{"입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     ", "|담당자 조회시 거래처를 입력해야 합니다"}));
    // Asking without a customer also empties the style and its PO number, so no half-chosen style
    // stays behind.
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_TRUE(finders().isEmpty());
}

TEST_F(StyleLogPairs, StructureUnderTheGroupAndSubStructureUnderTheStructure)
{
    // Each case types a name and presses Return. A name found under the current parent fills the
    // code silently; a name that exists only under another parent opens the finder narrowed to the
    // current one, and cancelling that leaves the code empty.
    const struct {
        const char* what;
        const char* group;
        cText* KNTQ0107::*box;
        cText* KNTQ0107::*code;
        const char* typed;
        bool finder; // the narrowed finder opens, cancelled
        const char* resolved;
    } cases[] = {
        {"a structure of the group", "G1", &KNTQ0107::TXTTF_NAME, &KNTQ0107::TXTTF_CODE, "RIB-ST", false, "02"},
        {"another group's structure", "G1", &KNTQ0107::TXTTF_NAME, &KNTQ0107::TXTTF_CODE, "WAFFLE", true, ""},
        {"no group: nothing resolves", "", &KNTQ0107::TXTTF_NAME, &KNTQ0107::TXTTF_CODE, "PLAIN", true, ""},
        {"a sub-structure of group and structure", "G1", &KNTQ0107::TXTTFS_NAME, &KNTQ0107::TXTTFS_CODE, "DOUBLE", false, "012"},
        {"another structure's sub-structure", "G1", &KNTQ0107::TXTTFS_NAME, &KNTQ0107::TXTTFS_CODE, "2X2", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The group goes first, because changing it re-checks the structure and could empty a code
        // set before it.
        group(c.group);
        s->TXTTF_CODE->setText(c.box == &KNTQ0107::TXTTFS_NAME ? "01" : "");
        // Finders of earlier rounds stay in the list, so the round is judged by the growth: one
        // more if a finder was due, otherwise none.
        const auto seen = finders().size();
        if (c.finder) dialogs.answerFinder(std::nullopt);
        (s->*c.box)->setText(c.typed);
        key(s->*c.box, vbKeyReturn);
        EXPECT_EQ((s->*c.code)->Text(), c.resolved);
        EXPECT_EQ(finders().size(), seen + (c.finder ? 1 : 0));
        // The titles differ by a trailing blank: finders opened by a key have it, those from the
        // find button do not.
        if (c.finder) { EXPECT_EQ(finders().last().title, c.box == &KNTQ0107::TXTTF_NAME ? "중분류 찾기 " : "소분류 찾기 "); }
    }
    // the find button and F9 offer the parent's rows, under titles and captions of their own
    group("G2");
    s->TXTTF_CODE->setText("01");
    const struct {
        const char* what;
        cText* KNTQ0107::*box;
        bool f9;
        const char* title;
        const char* nameCaption;
        int rows;
    } finds[] = {
        {"structure, find button", &KNTQ0107::TXTTF_NAME, false, "중분류 찾기", "중분류 명", 2},
        {"structure, F9", &KNTQ0107::TXTTF_NAME, true, "중분류 찾기 ", "중분류 명", 2},
        {"sub-structure, find button", &KNTQ0107::TXTTFS_NAME, false, "소분류 찾기", "소분류 명", 1},
        {"sub-structure, F9", &KNTQ0107::TXTTFS_NAME, true, "소분류 찾기 ", "소분류", 1},
    };
    for (const auto& f : finds) {
        SCOPED_TRACE(f.what);
        // Set again before each find, so that the sub-structure finders have their parent whatever
        // the round before did to the boxes.
        s->TXTTF_CODE->setText("01");
        dialogs.answerFinder(std::nullopt);
        if (f.f9) key(s->*f.box, vbKeyF9);
        else (s->*f.box)->FindRequest();
        ASSERT_FALSE(finders().isEmpty());
        EXPECT_EQ(finders().last().title, f.title);
        EXPECT_EQ(finders().last().columns.value(1).caption, f.nameCaption);
        // Under G2 there are two structures, 01 and 03, and under G2 with 01 a single
        // sub-structure, 011.
        EXPECT_EQ(finders().last().rows.size(), f.rows);
    }
}

TEST_F(StyleLogPairs, ChildPairsReCheckedUnderTheirNewParent)
{
    // Each change touches one parent, and only the codes below it may go. Moving to G2 keeps
    // structure 01, which G2 also has, but drops 012, which exists under G1 only; the contact and
    // the division stay.
    const struct {
        const char* what;
        std::function<void(KNTQ0107*)> change;
        const char* kept; // structure | sub-structure | contact | division codes after the change
    } cases[] = {
        {"another group holding the structure, not the sub-structure",
         [](KNTQ0107* s) {
             s->CBOTG_NAME->setListIndex(s->CBOTG_CODE->findText("G2"));
             s->CBOTG_NAME->Click();
         },
         "01||KIM|01"},
        {"the group emptied", [](KNTQ0107* s) {
             s->CBOTG_NAME->setListIndex(0);
             s->CBOTG_NAME->Click();
         },
         "||KIM|01"},
        {"another structure of the group", [](KNTQ0107* s) { s->TXTTF_CODE->setText("02"); }, "02||KIM|01"},
        {"another customer whose styles do not name the contact", [](KNTQ0107* s) { s->TxtCust_CODE->setText("0005"); }, "01|012||01"},
        {"another buyer without the division", [](KNTQ0107* s) { s->TXTBUY_CODE->setText("B9"); }, "01|012|KIM|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Parents are filled before children here and in the list below (structure before
        // sub-structure, buyer before division), because setting a parent re-checks its children
        // and would empty codes already in place.
        group("G1");
        customer("0002", "AAA");
        for (const auto& [code, name, value] : {std::tuple{s->TXTTF_CODE, s->TXTTF_NAME, "01"}, {s->TXTTFS_CODE, s->TXTTFS_NAME, "012"},
                                                 {s->TXTCHARGE_CODE, s->TXTCHARGE_MAN, "KIM"}, {s->TXTBUY_CODE, s->TXTBUY_NAME, "B1"},
                                                 {s->TXTDIV_CODE, s->TXTDIV_NAME, "01"}}) {
            code->setText(value);
            // The names are made up and match no stored row, so a code that survives the change
            // was checked by code and not by name.
            name->setText(QString("N-") + value);
        }
        c.change(s);
        EXPECT_EQ(QStringList({s->TXTTF_CODE->Text(), s->TXTTFS_CODE->Text(), s->TXTCHARGE_CODE->Text(), s->TXTDIV_CODE->Text()}).join('|'),
                  c.kept);
    }
}

TEST_F(StyleLogPairs, AKeyThatEditsEmptiesAStructuresCode)
{
    group("G1");
    // Keys that alter the text empty the code, because the name no longer belongs to it; keys that
    // only move the cursor or the focus keep it.
    const struct {
        int key;
        const char* kept;
    } keys[] = {{'A', ""}, {vbKeyBack, ""}, {vbKeyDelete, ""}, {vbKeyHome, "01"}, {vbKeyTab, "01"}};
    for (cText* KNTQ0107::*code : {&KNTQ0107::TXTTF_CODE, &KNTQ0107::TXTTFS_CODE})
        for (const auto& k : keys) {
            (s->*code)->setText("01");
            // The key goes to the name box while the result is read from the code box beside it.
            // The code is set afresh for each key, since the one before may have emptied it.
            key(code == &KNTQ0107::TXTTF_CODE ? s->TXTTF_NAME : s->TXTTFS_NAME, k.key);
            EXPECT_EQ((s->*code)->Text(), k.kept) << k.key;
        }
}

TEST_F(StyleLogPairs, TheShipToPartners)
{
    // OLDSHIP carries the ship-to mark but has SELL_COM 'N', and AAA is a customer without the
    // mark, so both fail to resolve and lead to the finder.
    const struct {
        const char* typed;
        bool finder;
        const char* code;
    } cases[] = {
        {"SHIPA", false, "0009"},
        {"OLDSHIP", true, ""}, // no longer in trade
        {"AAA", true, ""},     // a customer, no ship-to
        {"", false, ""},
    };
    for (const auto& c : cases) {
        // Starting from 0010 makes each outcome visible: a name found has to replace it with 0009,
        // and a name not found or erased has to empty it.
        s->TxtOut_Com->setText("0010");
        s->TxtOut_Name->setText(c.typed);
        s->TxtOut_Name->setModified(true); // as typed: an erased name clears the code
        if (c.finder) dialogs.answerFinder(std::nullopt);
        key(s->TxtOut_Name, vbKeyReturn);
        EXPECT_EQ(s->TxtOut_Com->Text(), c.code) << c.typed;
        if (c.finder) { EXPECT_EQ(finders().last().title, "출고처 찾기 "); }
    }
}

} // namespace
