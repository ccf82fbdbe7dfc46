// KNTQ0210_2 as a user drives it over the March issues and floor returns: the period lines, the
// lookups with the period switch on (the period's values only) and off (the masters), the guards
// of style, fabric name, colour and thickness, the melange and other-name finders, the sixteen
// values sent, the total rows and the drill-down from the issue requirement log (a failed open:
// common/failed_open_test.cpp).
#include <QApplication>
#include <QTest>
#include <set>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "gridtools/grid_test_support.h"
#include "number_refusal.h"
#include "queries/yarn/issues/KNTQ0210_2.h"
#include "queries/yarn/issues/issue_return_fixture.h"

namespace {

// Drives the issue and return screen through its boxes, keys and buttons and compares what it
// shows, asks and sends. SetUp leaves the screen open on March 2031 with the period switch on, and
// the tests change boxes from there. A dialog's answer is set before the key that opens the
// dialog, because finders() and boxes() are read straight after it. Query results are read back
// through grid(), while the totals can also be checked without the database by handing rows to
// sbFillRows.
class KNTQ0210_2Screen : public queriestest::QueryScreen<queriestest::IssueReturns, KNTQ0210_2> {
protected:
    KNTQ0210_2Screen() : QueryScreen("KNTQ0210_2") {}
    void SetUp() override
    {
        QueryScreen::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // period() would go on with a screen that may not have opened.
        if (HasFatalFailure()) return;
        period("2031/03/01", "2031/03/31");
    }
    // The distinct values of column `col` of the last finder, sorted.
    QStringList lastFinderValues(int col = 0) const
    {
        const auto all = finders();
        // The placeholder tells a finder that never opened from one that opened without rows,
        // which gives an empty list.
        if (all.isEmpty()) return {QStringLiteral("<no finder>")};
        std::set<QString> seen;
        // The set both drops repeated values and puts them in order, so the expected lists are
        // written sorted. A row shorter than `col` counts as an empty value.
        for (const QStringList& r : all.last().rows) seen.insert(r.value(col).trimmed());
        return QStringList(seen.begin(), seen.end());
    }
    void grade(const char* name)
    {
        // findText gives -1 for a name the list doesn't hold, and that is passed on as it stands.
        // The entry is set before Click() runs, as when a user picks it.
        const int i = s->CBOYNAME->findText(QString::fromUtf8(name));
        s->CBOYNAME->setListIndex(i);
        s->CBOYNAME->Click();
    }
    void periodSwitch(bool on)
    {
        // Sets the value first and then runs the click handler, so the handler meets the new
        // state. TheSixteenValues sets the value alone, without the handler.
        s->chkFROM_TO->setValue(on ? 1 : 0);
        s->chkFROM_TO->Click();
    }
    // Each line starts with the row label, so a row without one begins with "|". Rows and columns
    // count from 1; the default columns leave out 7, 8, 12 and 13, which QueryOfTheMonth asks for
    // itself.
    QStringList grid(std::initializer_list<int> cols = {1, 2, 3, 6, 9, 10, 11, 14, 15}) const
    {
        QStringList out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) {
            QStringList f{s->SS->RowLabel(r)};
            for (int c : cols) f << s->SS->GetText(c, r);
            out << f.join('|');
        }
        return out;
    }
    QColor back(int col, int row) const
    {
        // BackColor() answers for the cell that Col and Row point at, so both are set before it is
        // read. The grid's current cell stays there afterwards.
        s->SS->Col = col;
        s->SS->Row = row;
        return s->SS->BackColor();
    }
};

// Builds one fifteen-value row for sbFillRows: the leading names, blanks up to fifteen, then the
// four figures. The list counts from 0 and the grid from 1, so f[8] and f[9] are columns 9 and 10
// (issued boxes and kg), f[13] and f[14] columns 14 and 15 (returned). A lead longer than eight
// values would be overwritten by the figures.
QStringList row15(std::initializer_list<QString> lead, const QString& box = {}, const QString& kg = {}, const QString& rbox = {},
                  const QString& rkg = {})
{
    QStringList f(lead);
    while (f.size() < 15) f << QString();
    f[8] = box;
    f[9] = kg;
    f[13] = rbox;
    f[14] = rkg;
    return f;
}

TEST_F(KNTQ0210_2Screen, PeriodLines)
{
    const struct {
        const char* what;
        const char* from;
        const char* to;
        QStringList want;
    } cases[] = {
        // A customer occurs once per yarn and lot; the sample number only on the "샘플" style.
        {"March",
         "2031/03/01",
         "2031/03/31",
         {"0002|P1|10001|L-1|S1|", "0002|P1|10002|L-2|S1|", "0002|P2|10002|L-2|샘플-A|SM-1", "0003|P3|10001|L-1|S1|"}},
        {"the 3rd: issues and returns", "2031/03/03", "2031/03/03", {"0002|P1|10001|L-1|S1|", "0003|P3|10001|L-1|S1|"}},
        {"April", "2031/04/01", "2031/04/30", {}},
    };
    for (const auto& c : cases) {
        // The period goes into the boxes before the SQL is asked for, since fnPeriodLines_Sql()
        // takes no arguments. Its text stands directly after FROM, so it has to be something a
        // FROM clause accepts. The ORDER BY is added here because the comparison depends on row
        // order.
        period(c.from, c.to);
        EXPECT_EQ(rows("SELECT COM_CODE, PO_NO, YARN_CODE, LOT_NO, STYLE_NO, WS_NAME FROM " + s->fnPeriodLines_Sql()
                       + " ORDER BY COM_CODE, PO_NO, YARN_CODE, LOT_NO"),
                  c.want)
            << c.what;
    }
}

TEST_F(KNTQ0210_2Screen, LookupsOfThePeriod)
{
    // The switch is on as the screen opens; the customer of the defaults empties for the wider ones.
    ASSERT_EQ(s->chkFROM_TO->Value(), 1);
    EXPECT_TRUE(s->TXTLOT_NO->isdicbtn());
    EXPECT_TRUE(s->TXTCOLOR->isdicbtn());
    const struct {
        const char* what;
        // Runs after the loop has put customer 0002 in the box, so a case that says nothing about
        // the customer looks up for 0002 and the others clear or replace it.
        std::function<void()> given;
        cText* box;
        QStringList march;
    } cases[] = {
        {"customers", [this] { s->TxtCom_Code->setText({}); }, s->txtCOM_NAME, {"0002", "0003"}},
        {"styles of every customer", [this] { s->TxtCom_Code->setText({}); }, s->TXTSTYLE_NO, {"S1", "샘플-A"}},
        {"styles of one", [this] { s->TxtCom_Code->setText("0003"); }, s->TXTSTYLE_NO, {"S1"}},
        {"lots", [this] { s->TxtCom_Code->setText("0003"); }, s->TXTLOT_NO, {"L-1"}},
        {"colours", [this] { grade("선염"); s->TxtCom_Code->setText({}); s->TXTCOLOR->setText("X"); }, s->TXTCOLOR, {"BLUE", "RED"}},
        {"melange names", [this] { grade("멜란지"); s->TXTCOLOR->setText("X"); }, s->TXTCOLOR, {"M1", "M2"}},
        {"yarn groups", [this] { grade(""); }, s->txtYARN_GROUP, {"CTN", "MEL"}},
        {"yarn groups of a grade", [this] { grade("멜란지"); }, s->txtYARN_GROUP, {"MEL"}},
        {"thicknesses without a group", [this] { grade(""); }, s->txtthick, {"20", "30"}},
    };
    for (const auto& c : cases) {
        // Each lookup runs once over March and once over April, which has no lines. An empty April
        // list shows that the values come from the period's lines and not from the masters.
        for (const char* period : {"march", "april"}) {
            const bool april = QLatin1String(period) == QLatin1String("april");
            s->cFromDate->setText(april ? "2031/04/01" : "2031/03/01");
            s->cToDate->setText(april ? "2031/04/30" : "2031/03/31");
            s->TxtCom_Code->setText("0002");
            // The colour cases type an "X" because that box's guard refuses an empty box. The
            // finder still lists every colour of the period, so F9 does not narrow by the typed
            // text.
            c.given();
            const auto before = finders().size();
            dialogs.answerFinder(std::nullopt);
            key(c.box, vbKeyF9);
            // Checked with ASSERT because the next line reads the last finder: if none had opened,
            // it would compare the one of the round before.
            ASSERT_EQ(finders().size(), before + 1) << c.what << " " << period;
            EXPECT_EQ(lastFinderValues(), april ? QStringList{} : c.march) << c.what << " " << period;
        }
    }
    // An Enter check on an empty period empties what was typed.
    period("2031/04/01", "2031/04/30");
    for (cText* b : {s->txtCOM_NAME, s->TXTLOT_NO, s->txtYARN_GROUP}) {
        b->setText("AAA");
        dialogs.answerFinder(std::nullopt);
        key(b, vbKeyReturn);
        EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
    }
}

TEST_F(KNTQ0210_2Screen, LookupsOfTheMastersWithTheSwitchOff)
{
    periodSwitch(false);
    EXPECT_FALSE(s->TXTLOT_NO->isdicbtn());
    EXPECT_FALSE(s->TXTCOLOR->isdicbtn());
    dialogs.answerFinder(std::nullopt);
    key(s->txtCOM_NAME, vbKeyF9);
    // "0004" appears here though it has no line in March, which shows that the list now comes from
    // the customer master.
    EXPECT_EQ(lastFinderValues(), QStringList({"0002", "0003", "0004"}));
    // A customer found by its name; its styles among the master's.
    s->txtCOM_NAME->setText("BBB");
    key(s->txtCOM_NAME, vbKeyReturn);
    EXPECT_EQ(s->TxtCom_Code->Text(), "0003");
    s->TXTSTYLE_NO->setText("S1");
    // Customers 0002 and 0003 both have a style S1. The customer code found just above decides
    // between them, so P3 comes back and not P1.
    key(s->TXTSTYLE_NO, vbKeyReturn);
    EXPECT_EQ(s->TXTPO_NO->Text(), "P3");
    // The yarn groups are the whole master whatever the customer.
    dialogs.answerFinder(std::nullopt);
    key(s->txtYARN_GROUP, vbKeyF9);
    // Customer 0003 is still chosen and has only a MEL yarn in March, yet CTN is listed too.
    EXPECT_EQ(lastFinderValues(), QStringList({"CTN", "MEL"}));
    // Lot and colour take no lookup and go to the query as typed.
    const int before = int(finders().size());
    s->TXTLOT_NO->setText("L'9");
    s->TXTCOLOR->setText("RED");
    // F9, Enter and FindRequest() are the three ways to ask for a lookup; the finder count taken
    // before the loop has to stay the same after all of them.
    for (cText* b : {s->TXTLOT_NO, s->TXTCOLOR}) {
        key(b, vbKeyF9);
        key(b, vbKeyReturn);
        b->FindRequest();
    }
    EXPECT_EQ(finders().size(), before);
    EXPECT_EQ(s->TXTLOT_NO->Text(), "L'9");
    // Colour comes before lot in the values, and the quote typed in the lot is doubled for the SQL
    // text.
    EXPECT_TRUE(s->fnProcedureText().contains("'RED','L''9'"));
}

// The Enter finders of the masters (the switch off) find what was typed as typed: "%", "_", "[",
// a backslash and a quote stand for themselves, beside rows a wildcard would take for them.
TEST_F(KNTQ0210_2Screen, TheMastersFindersTakeTypedCharactersLiterally)
{
    periodSwitch(false);
    // Each special character gets a row of its own beside a plain "X" row. Read as a wildcard,
    // "_B" would take all six customers, since each new name has "B" as its second character;
    // taken literally it finds 0012 alone.
    ASSERT_TRUE(execEach({
        "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0011', '%B 상사', 'Y', 'Y'), ('0012', '_B 상사', 'Y', 'Y'), "
        "('0013', '[B] 상사', 'Y', 'Y'), ('0014', '\\B 상사', 'Y', 'Y'), ('0015', '''B 상사', 'Y', 'Y'), ('0016', 'XB 상사', 'Y', 'Y')",
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0003', 'P11', 'S%1', 'N'), ('0003', 'P12', 'S_1', 'N'), "
        "('0003', 'P13', 'S[1]', 'N'), ('0003', 'P14', 'S\\1', 'N'), ('0003', 'P15', 'S''1', 'N'), ('0003', 'P16', 'SX1', 'N')",
        "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES "
        "('20001', '2', 'G1', '%G', '40'), ('20002', '2', 'G2', '_G', '40'), ('20003', '2', 'G3', '[G]', '40'), "
        "('20004', '2', 'G4', '\\G', '40'), ('20005', '2', 'G5', '''G', '40'), ('20006', '2', 'G6', 'XG', '40')",
    }));
    const struct {
        const char* what;
        cText* box;
        const char* typed;
        QStringList found; // the first column of the finder's rows: codes, style numbers, groups
    } cases[] = {
        {"customer: a beginning", s->txtCOM_NAME, "%B", {"0011"}},
        {"customer", s->txtCOM_NAME, "_B", {"0012"}},
        {"customer", s->txtCOM_NAME, "[B]", {"0013"}},
        {"customer", s->txtCOM_NAME, "\\B", {"0014"}},
        {"customer", s->txtCOM_NAME, "'B", {"0015"}},
        {"customer", s->txtCOM_NAME, "XB", {"0016"}},
        {"style: anywhere", s->TXTSTYLE_NO, "%", {"S%1"}},
        {"style", s->TXTSTYLE_NO, "_", {"S_1"}},
        {"style", s->TXTSTYLE_NO, "[1]", {"S[1]"}},
        {"style", s->TXTSTYLE_NO, "\\", {"S\\1"}},
        {"style", s->TXTSTYLE_NO, "'", {"S'1"}},
        {"style", s->TXTSTYLE_NO, "X", {"SX1"}},
        {"yarn group: a beginning", s->txtYARN_GROUP, "%", {"%G"}},
        {"yarn group", s->txtYARN_GROUP, "_", {"_G"}},
        {"yarn group", s->txtYARN_GROUP, "[G", {"[G]"}},
        {"yarn group", s->txtYARN_GROUP, "\\", {"\\G"}},
        {"yarn group", s->txtYARN_GROUP, "'", {"'G"}},
        {"yarn group", s->txtYARN_GROUP, "X", {"XG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.typed);
        // The style box refuses Enter without a customer while the switch is off, so its cases get
        // 0003, the owner of the new styles. The other cases run with the customer code empty.
        s->TxtCom_Code->setText(c.box == s->TXTSTYLE_NO ? "0003" : "");
        c.box->setText(QString::fromUtf8(c.typed));
        const auto before = finders().size();
        dialogs.answerFinder(std::nullopt);
        key(c.box, vbKeyReturn);
        ASSERT_EQ(finders().size(), before + 1);
        EXPECT_EQ(lastFinderValues(), c.found);
    }
}

// A name edited by one letter empties the code the query reads at once: F2 from the box would
// otherwise list the customer, style, group or count found before behind the name now shown.
TEST_F(KNTQ0210_2Screen, ANameEditedEmptiesTheCodeTheQueryReads)
{
    const struct {
        const char* what;
        cText* name;
        cText* code;
    } cases[] = {
        {"customer", s->txtCOM_NAME, s->TxtCom_Code},
        {"style", s->TXTSTYLE_NO, s->TXTPO_NO},
        {"yarn group", s->txtYARN_GROUP, s->txtYARN_GROUP1},
        {"count", s->txtthick, s->txtTHICK1},
        {"sample style", s->TXTSMP_STYLE, s->txtSMP_STYLE1},
    };
    // The parent codes are set again in each round because the rounds themselves empty them: the
    // first clears the customer code, the third the yarn group's code, which the count after it
    // depends on.
    for (const auto& c : cases) {
        // the parents the guards ask for, as chosen before
        s->TxtCom_Code->setText("0002");
        s->txtYARN_GROUP->setText("CTN");
        s->txtYARN_GROUP1->setText("CTN");
        EXPECT_EQ(queriestest::fnAfterALetterTakenOff(c.name, c.code), "|AB") << c.what;
    }
}

TEST_F(KNTQ0210_2Screen, StyleNeedsACustomerWhileTheSwitchIsOff)
{
    // The blanks at the end belong to the message; the comparison is exact, so trimming them here
    // would fail the test.
    const QString message = "입력 확인|STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     ";
    const struct {
        int key;
        bool refused;
    } cases[] = {{'A', true}, {vbKeyF9, true}, {vbKeyReturn, true}, {vbKeyF1, false}, {vbKeyF8, false}, {vbKeyF10, false},
                 {vbKeyF12, false}, {vbKeyDelete, true}};
    for (bool on : {false, true}) {
        periodSwitch(on);
        for (const auto& c : cases) {
            // Takes away what earlier rounds left, so that the comparison after the key sees this
            // key's message alone.
            boxes();
            s->TxtCom_Code->setText({});
            s->txtCOM_NAME->setText({});
            // Style and number are filled again for each key, because a refused key empties the
            // style box.
            s->TXTSTYLE_NO->setText("S1");
            s->TXTPO_NO->setText("P1");
            // With the switch on, F9 opens the finder even without a customer and needs an answer.
            // With it off, the guard meets the same key with its message.
            if (on && c.key == vbKeyF9) dialogs.answerFinder(std::nullopt);
            key(s->TXTSTYLE_NO, c.key);
            // With the switch on no key is refused; with it off the function keys F1, F8, F10 and
            // F12 still pass, while letters, Delete, Enter and F9 do not.
            const bool refused = !on && c.refused;
            EXPECT_EQ(boxes(), refused ? QStringList{message} : QStringList{}) << c.key << " " << on;
            EXPECT_EQ(s->TXTSTYLE_NO->Text(), refused ? "" : "S1") << c.key << " " << on;
        }
    }
}

TEST_F(KNTQ0210_2Screen, SampleStyleAndFabricName)
{
    // "샘플" anywhere in the style enables the sample style; other styles disable and empty it.
    EXPECT_FALSE(s->TXTSMP_STYLE->isEnabled());
    // Enabled and disabled styles alternate, starting from a disabled box, so each row has to
    // bring about a change and none passes on the state left by the one before.
    const struct {
        const char* style;
        bool enabled;
    } styles[] = {{"샘플-A", true}, {"S1", false}, {"NEW 샘플", true}, {"", false}};
    for (const auto& c : styles) {
        s->TXTSTYLE_NO->setText(c.style);
        // The sample style is filled before the key so that its emptying can be seen: an enabled
        // box must keep "SMP-1", a disabled one must lose it.
        s->TXTSMP_STYLE->setText("SMP-1");
        key(s->TXTSTYLE_NO, 'X');
        EXPECT_EQ(s->TXTSMP_STYLE->isEnabled(), c.enabled) << c.style;
        EXPECT_EQ(s->TXTSMP_STYLE->Text(), c.enabled ? "SMP-1" : "") << c.style;
    }
    // The sample finder of the period joins the sample number of the "샘플" style's paper.
    s->TXTSTYLE_NO->setText("샘플-A");
    key(s->TXTSTYLE_NO, 'X');
    // The finder's row is picked by the sample number SM-1, but the boxes receive the sample's
    // style, SMP-1, in both the visible box and its companion.
    dialogs.answerFinderByCode("SM-1");
    key(s->TXTSMP_STYLE, vbKeyF9);
    EXPECT_EQ(s->TXTSMP_STYLE->Text(), "SMP-1");
    EXPECT_EQ(s->txtSMP_STYLE1->Text(), "SMP-1");

    // The fabric name needs a customer, then a style; a name not found opens the style's
    // worksheets unnarrowed under "WS_NAME NO".
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0002', 1, 'JERSEY')"));
    ASSERT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0002', 2, 'RIB')"));
    // The first case lacks both customer and style and still expects one message, the customer's,
    // so the customer is checked before the style.
    const struct {
        const char* customer;
        const char* po;
        QStringList box;
    } guards[] = {{"", "", {"|거래처를 먼저 입력하세요!"}}, {"0002", "", {"|스타일을 먼저 입력하세요!"}}};
    for (const auto& g : guards) {
        boxes();
        s->TxtCom_Code->setText(g.customer);
        s->TXTPO_NO->setText(g.po);
        s->TXTWS_NAME->setText("J");
        key(s->TXTWS_NAME, 'J');
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << g.customer;
        // mid(1) drops the leading "|" of the expected text, so only the message is compared and
        // any title before it is left open.
        EXPECT_TRUE(shown[0].endsWith(g.box[0].mid(1))) << shown[0].toStdString();
    }
    s->TxtCom_Code->setText("0002");
    s->TXTPO_NO->setText("P1");
    s->TXTWS_NAME->setText("NOTHING");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTWS_NAME, vbKeyReturn);
    const platform::ShownDialog f = finders().last();
    // Two rows are JERSEY and RIB, both worksheets of P1: the text that matched nothing does not
    // narrow the list.
    EXPECT_EQ(f.rows.size(), 2);
    ASSERT_FALSE(f.columns.isEmpty());
    EXPECT_EQ(f.columns.last().caption, "WS_NAME NO");
    EXPECT_EQ(s->TXTWS_NAME->Text(), "");
    s->TXTWS_NAME->setText("RIB");
    key(s->TXTWS_NAME, vbKeyReturn);
    EXPECT_EQ(s->TXTWS_SERL->Text(), "2");
    // The worksheet number is the last of the values sent, so the whole text has to end with it.
    EXPECT_TRUE(s->fnProcedureText().endsWith(",'2'\r\n"));
}

TEST_F(KNTQ0210_2Screen, ColourAndThicknessGuards)
{
    const QString message = "COLOR 선택|COLOR를 입력하려면 선염구분이 먼저 멜란지 또는 선염으로 입력되어야 합니다.";
    const struct {
        const char* grade;
        const char* colour;
        QStringList shown;
        QString after;
    } colours[] = {
        {"", "RED", {message}, ""},   {"R/W", "RED", {message}, ""}, {"SP", "RED", {message}, ""},
        {"선염", "RED", {}, "RED"},   {"멜란지", "M1", {}, "M1"},
        {"R/W", "", {}, ""}, // an empty box refuses without a word
    };
    for (const auto& c : colours) {
        boxes();
        grade(c.grade);
        // The grade is chosen before the colour is filled, so the text is still there when the key
        // reaches the guard and its loss can be put down to the guard.
        s->TXTCOLOR->setText(c.colour);
        key(s->TXTCOLOR, 'X');
        EXPECT_EQ(boxes(), c.shown) << c.grade;
        EXPECT_EQ(s->TXTCOLOR->Text(), c.after) << c.grade;
    }
    // Without a confirmed yarn group the thickness is refused while the switch is off: the message
    // window, the boxes emptied; with the switch on it may be looked up.
    periodSwitch(false);
    // Both the visible count and the companion the query reads are filled, since the refusal has
    // to empty the two of them.
    s->txtthick->setText("30");
    s->txtTHICK1->setText("30");
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 1, &seen);
    key(s->txtthick, vbKeyF9);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "사종을 입력하십시오.");
    EXPECT_EQ(s->txtthick->Text(), "");
    EXPECT_EQ(s->txtTHICK1->Text(), "");
    periodSwitch(true);
    s->txtthick->setText("30");
    dialogs.answerFinder(std::nullopt);
    key(s->txtthick, vbKeyF9);
    // Still one entry in `seen`: with the switch on, the same key on the same unconfirmed group
    // brought no second message.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(s->txtthick->Text(), "30");
    // A new yarn group empties the thickness.
    grade("");
    // txtthick still holds the "30" from the step before, so both boxes are filled when the new
    // group is confirmed and both must come out empty.
    s->txtTHICK1->setText("30");
    s->txtYARN_GROUP->setText("CTN");
    key(s->txtYARN_GROUP, vbKeyReturn);
    EXPECT_EQ(s->txtYARN_GROUP1->Text(), "CTN");
    EXPECT_EQ(s->txtthick->Text(), "");
    EXPECT_EQ(s->txtTHICK1->Text(), "");
}

TEST_F(KNTQ0210_2Screen, LotAndColourTakeWhatIsTyped)
{
    // Typed key by key: with the switch off lot and colour are plain text; with it on the colour
    // box takes its first character although its guard refuses an empty box (without a word).
    const struct {
        // The off case with "R/W" counts: ColourAndThicknessGuards has the same grade refuse a
        // colour while the switch is on, but here the text is accepted and sent.
        bool on;
        const char* grade;
        const char* typed;
        QString lot, colour, lotSent, colourSent;
    } cases[] = {
        {false, "", "LT1", "LT1", "RED", "'LT1'", "'RED'"},
        {false, "R/W", "LT1", "LT1", "RED", "'LT1'", "'RED'"},
        {true, "선염", "LT1", "LT1", "RED", "''", "''"},
        {true, "멜란지", "LT1", "LT1", "RED", "''", "''"},
    };
    for (const auto& c : cases) {
        periodSwitch(c.on);
        grade(c.grade);
        // All four boxes are emptied for each case. A companion left filled would be sent while
        // the switch is on, where '' is expected for both values.
        for (cText* b : {s->TXTLOT_NO, s->TXTLOT_NO1, s->TXTCOLOR, s->txtCOLOR1}) b->setText({});
        boxes();
        s->TXTLOT_NO->setFocus();
        // keyClicks sends one key event per character, so the guard runs for each of them; setText
        // would put the whole text in at once and skip that.
        QTest::keyClicks(s->TXTLOT_NO, c.lot);
        s->TXTCOLOR->setFocus();
        QTest::keyClicks(s->TXTCOLOR, c.colour);
        EXPECT_EQ(s->TXTLOT_NO->Text(), c.lot) << c.on << c.grade;
        EXPECT_EQ(s->TXTCOLOR->Text(), c.colour) << c.on << c.grade;
        EXPECT_EQ(boxes(), QStringList()) << c.on << c.grade;
        // What the query receives: the typed boxes while off, the (unconfirmed) companions while on.
        const QString sent = s->fnProcedureText();
        EXPECT_TRUE(sent.contains(c.colourSent + "," + c.lotSent + ",")) << sent.toStdString();
    }
}

TEST_F(KNTQ0210_2Screen, MelangeAndOtherNameFinders)
{
    // The melange finder is not narrowed by its own text; the other name is narrowed by it.
    s->TxtCom_Code->setText({});
    s->TXTMI->setText("M1");
    s->TXTETC->setText("E1");
    EXPECT_FALSE(s->fnYarnAttr_LookupSql(3).contains("MILANGE"));
    EXPECT_TRUE(s->fnYarnAttr_LookupSql(2).contains("A.MILANGE = 'M1'"));
    dialogs.answerFinder(std::nullopt);
    key(s->TXTMI, vbKeyReturn);
    // "M1" is still typed in the box, yet M2 is offered as well, so Enter here lists the values
    // and does not search for the typed one.
    EXPECT_EQ(lastFinderValues(), QStringList({"M1", "M2"}));
    dialogs.answerFinder(std::nullopt);
    key(s->TXTETC, vbKeyF9);
    EXPECT_EQ(lastFinderValues(), QStringList({"E1"}));
    // A quote in a box reaches the finder's text as typed.
    s->txtYARN_GROUP->setText("O'NE");
    EXPECT_TRUE(s->fnYarnAttr_LookupSql(3).contains("'O''NE'"));
}

TEST_F(KNTQ0210_2Screen, TheSixteenValues)
{
    s->TxtCom_Code->setText("0002");
    s->TXTPO_NO->setText("P1");
    grade("선염");
    s->txtYARN_GROUP1->setText("CTN");
    s->txtTHICK1->setText("20");
    // The typed boxes and their companions hold different texts, so the result shows which was
    // read: "BLUE" and "L-2" with the switch on, "TYPED C" and "TYPED L" with it off.
    s->TXTCOLOR->setText("TYPED C");
    s->txtCOLOR1->setText("BLUE");
    s->TXTLOT_NO->setText("TYPED L");
    s->TXTLOT_NO1->setText("L-2");
    s->txtSMP_STYLE1->setText("SMP-1");
    s->TXTBUY_CODE->setText("B1");
    s->TXTDIV_CODE->setText("D1");
    s->TXTMI->setText("M2");
    s->TXTETC->setText("E'2");
    const struct {
        bool on;
        const char* serial;
        // In order: the two dates, customer, style number, grade code ('2' for the dyed grade
        // chosen above), yarn group, count, colour, lot, sample style, an empty eleventh value,
        // buyer, division, melange, other name and worksheet number. The procedure takes them by
        // position, so their order matters as much as their content.
        QString want;
        bool ok;
    } cases[] = {
        {true, "", "'2031/03/01','2031/03/31','0002','P1','2','CTN','20','BLUE','L-2','SMP-1','','B1','D1','M2','E''2','0'", true},
        {false, "3", "'2031/03/01','2031/03/31','0002','P1','2','CTN','20','TYPED C','TYPED L','SMP-1','','B1','D1','M2','E''2','3'", true},
        {true, "70000", "'2031/03/01','2031/03/31','0002','P1','2','CTN','20','BLUE','L-2','SMP-1','','B1','D1','M2','E''2','70000'", true},
        {true, "1.5", "'2031/03/01','2031/03/31','0002','P1','2','CTN','20','BLUE','L-2','SMP-1','','B1','D1','M2','E''2','0'", false},
    };
    for (const auto& c : cases) {
        s->chkFROM_TO->setValue(c.on ? 1 : 0);
        // A blank number and "1.5" are both sent as '0', but only "1.5" is reported as not ok.
        // "70000" goes through unchanged.
        s->TXTWS_SERL->setText(c.serial);
        // Starts as the opposite of what is expected, so a call that never wrote to the flag would
        // fail the check.
        bool ok = !c.ok;
        EXPECT_EQ(s->fnProcedureText(&ok), "EXEC KNTQ0210_2\r\n" + c.want + "\r\n") << c.serial;
        EXPECT_EQ(ok, c.ok) << c.serial;
    }
}

TEST_F(KNTQ0210_2Screen, TotalRows)
{
    const QString g1 = "220,220,220", g2 = "210,210,210";
    const struct {
        const char* what;
        // Rows go straight to sbFillRows. A style's total closes when the style or the customer
        // changes, so the same s1 under A and B gives two totals. In the first case A's s1 adds up
        // to 3 boxes and 30.25 kg, its subtotal takes in s2's returns (1 + 3 = 4 boxes, 2.5 + 30 =
        // 32.5 kg), and B's 4 and 40 bring the grand total to 7 and 70.25. Missing figures stay
        // blank in detail rows but show as 0 in totals.
        std::vector<QStringList> rows;
        QStringList want;
    } cases[] = {
        {"A with s1 twice and s2, B with s3",
         {row15({"A", "s1"}, "1", "10", "1", "2.5"), row15({"A", "s1"}, "2", "20.25"), row15({"A", "s2"}, {}, {}, "3", "30"),
          row15({"B", "s3"}, "4", "40")},
         {"|A|s1|||1|10.00||1|2.50", "|A|s1|||2|20.25|||", "|A|계|||3|30.25||1|2.50", "|A|s2||||||3|30.00",
          "|A|계|||0|0.00||3|30.00", "|소계||||3|30.25||4|32.50", "|B|s3|||4|40.00|||", "|B|계|||4|40.00||0|0.00",
          "|소계||||4|40.00||0|0.00", "합계|||||7|70.25||4|32.50"}},
        {"the same style under two customers",
         {row15({"A", "s1"}, "1", "1"), row15({"B", "s1"}, "2", "2")},
         {"|A|s1|||1|1.00|||", "|A|계|||1|1.00||0|0.00", "|소계||||1|1.00||0|0.00", "|B|s1|||2|2.00|||", "|B|계|||2|2.00||0|0.00",
          "|소계||||2|2.00||0|0.00", "합계|||||3|3.00||0|0.00"}},
        {"nothing", {}, {"|||||||||", "||계|||0|0.00||0|0.00", "|소계||||0|0.00||0|0.00", "합계|||||0|0.00||0|0.00"}},
    };
    for (const auto& c : cases) {
        s->sbFillRows(c.rows);
        EXPECT_EQ(grid(), c.want) << c.what;
    }
    // The loop ended on the empty case, so the first one is filled in again. Its style total is
    // row 3, its customer subtotal row 6 and its grand total row 10.
    s->sbFillRows(cases[0].rows);
    const QColor white = back(1, 1);
    // The style total is shaded from column 2 on; column 1 keeps the plain colour of the detail
    // rows, while the subtotal and the grand total are shaded from column 1.
    EXPECT_EQ(back(1, 3), white);
    EXPECT_EQ(back(2, 3), QColor(220, 220, 220));
    EXPECT_EQ(back(15, 3), QColor(220, 220, 220));
    EXPECT_EQ(back(1, 6), QColor(210, 210, 210));
    EXPECT_EQ(back(1, 10), QColor(200, 200, 200));
}

TEST_F(KNTQ0210_2Screen, QueryOfTheMonth)
{
    // The screen opens with a customer filled in; left there, it would narrow the result and BBB's
    // rows would be missing.
    s->TxtCom_Code->setText({});
    press(BTN_QUERY);
    // An issue and a return can share a row, as in the second line, and each is still counted
    // once: AAA's S1 gives 1 + 3 + 3 = 7 boxes issued and 2 returned.
    EXPECT_EQ(grid({1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
              QStringList({"|AAA|S1|CTN 20/1|2031/03/02|편직1반|1호|1|20.00|||||",
                           "|AAA|S1|MEL 30/1|2031/03/02|편직1반|1호|3|75.00|2031/03/03|편직2반|1호|2|10.00",
                           "|AAA|S1|MEL 30/1|2031/03/03|1공장|2호|3|75.50|||||",
                           "|AAA|계|||||7|170.50||||2|10.00",
                           "|AAA|샘플-A|CTN 20/1|2031/03/02|편직2반|2호|1|10.00|||||",
                           "|AAA|계|||||1|10.00||||0|0.00",
                           "|소계||||||8|180.50||||2|10.00",
                           "|BBB|S1|MEL 30/1|2031/03/03|편직1반|1호|2|40.00|2031/03/03|1공장|2호|1|7.00",
                           "|BBB|계|||||2|40.00||||1|7.00",
                           "|소계||||||2|40.00||||1|7.00",
                           "합계|||||||10|220.50||||3|17.00"}));
    EXPECT_FALSE(s->xPanel4->isVisible());
}

// A fabric name's number that is no whole number is told before the query, whole, in each work
// language; the query runs with 0.
TEST_F(KNTQ0210_2Screen, ASerialThatIsNoNumberIsToldInTheWorkLanguage)
{
    s->TxtCom_Code->setText({});
    s->TXTWS_SERL->setText("1.5");
    for (const auto& [language, expected] : {std::pair{"", "원단명의 번호가 정수가 아닙니다. 0으로 조회합니다."},
                                             {"1", "Số của tên vải không phải là số nguyên. Tra cứu với 0."}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        // The number of dialogs before the press is also the index of the first new one, so the
        // message must be the first thing shown. The ASSERT keeps that index within the list.
        const auto before = dialogs.shown().size();
        press(BTN_QUERY);
        ASSERT_GT(dialogs.shown().size(), before);
        EXPECT_EQ(dialogs.shown()[before].text, QString::fromUtf8(expected));
    }
}

TEST_F(KNTQ0210_2Screen, DrillDownQueriesOncePerHandOver)
{
    s->TxtCom_Code->setText("0003");
    s->Tag = "KNTQ0107_3";
    s->Form_Activate();
    // The tag is cleared as it is used, so that a later activation of the screen does not query
    // again.
    EXPECT_EQ(s->Tag, "");
    // One detail row, the style total, the customer subtotal and the grand total make four.
    EXPECT_EQ(s->SS->MaxRows(), 4);
    // One more line for the same customer and style: any further query would show five rows, so a
    // count of four proves that none ran.
    ASSERT_TRUE(exec("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, IPGO_COM, BOX_CNT, "
                     "WEIGHT, CG_CODE, BL_CODE) VALUES ('Y4', '2031/03/03', 'P3', '0003', 'M02', '10002', 'L-2', '0201', 1, 1, '01', 'A-01')"));
    // The tag has to match exactly: an empty one, lower case, a trailing blank and another number
    // must all leave the grid alone.
    for (const char* tag : {"", "kntq0107_3", "KNTQ0107_3 ", "KNTQ0107_1"}) {
        s->Tag = tag;
        s->Form_Activate();
        EXPECT_EQ(s->SS->MaxRows(), 4) << tag;
    }
    // The button does query, and the fifth row shows that the inserted line was there to be found
    // all along.
    press(BTN_QUERY);
    EXPECT_EQ(s->SS->MaxRows(), 5);
}

TEST_F(KNTQ0210_2Screen, RefusedRightsCloseTheScreenWithoutAQuery)
{
    ASSERT_TRUE(exec("UPDATE TCFPMS SET PMS_SAVE = '0', PMS_DEL = '0', PMS_QRY = '0', PMS_PRINT = '0' WHERE PRG_CODE = 'KNTQ0210_2'"));
    s->TxtCom_Code->setText({});
    s->Tag = "KNTQ0107_3";
    s->Form_Activate();
    // The pending events are run before the instance is looked up, so that a close still waiting
    // in the queue takes effect. `s` is not used after this point, as the screen is expected to be
    // gone.
    QApplication::processEvents();
    EXPECT_EQ(fnScreenInstance("KNTQ0210_2"), nullptr);
}

} // namespace
