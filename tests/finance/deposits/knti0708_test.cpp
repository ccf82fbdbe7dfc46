// The deposit screens as the accounting office uses them: the conditions, a query per kind with
// its outstanding amounts and totals, marks by click and select-all with their state letters,
// the save and its re-query, a box changed after the query, the kind switch.
#include <map>

#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "finance/deposits/KNTI0705.h"
#include "finance/deposits/KNTI0708.h"
#include "finance/deposits/deposit_fixture.h"
#include "controls/grid_test_util.h"
#include "gridtools/grid_test_support.h"

namespace {

using namespace financetest;

class DepositScreens : public DepositTest {
public:
    DepositEntry* open(const char* id)
    {
        shell().grant(id, "1111");
        auto* s = qobject_cast<DepositEntry*>(fnScreenLoad(id));
        EXPECT_NE(s, nullptr);
        return s;
    }
    void query(DepositEntry* s, int kind = 0)
    {
        if (kind != 0) s->OPTKNIT[std::size_t(kind)]->setValue(true);
        s->TxtCust_CODE->setText("0001");
        s->txtCust_NAME->setText("Alpha");
        if (s->DATASKDATE) s->DATASKDATE->setText("2008/02");
        s->Data_Query();
    }
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }
    static QString cells(DepositEntry* s, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols) out << s->SSNav.SS->GetText(c, row).trimmed();
        return out.join("|");
    }

private:
    int seen_ = 0;
};

// On both deposit screens a customer name typed and left is looked up as Enter does: the name
// shown is the customer the list and the save read, or the box empties when none is chosen.
TEST_F(DepositScreens, ACustomerNameTypedAndLeftIsLookedUp)
{
    const struct {
        const char* screen;
        const char* typed;
        bool finderOpens;
        const char* codeAndName;
    } cases[] = {
        {"KNTI0708", "Alpha", false, "0001|Alpha"},
        {"KNTI0708", "ZQX", true, "|"},
        {"KNTI0705", "Alpha", false, "0001|Alpha"},
        {"KNTI0705", "ZQX", true, "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.typed);
        DepositEntry* s = open(c.screen);
        ASSERT_NE(s, nullptr);
        s->TxtCust_CODE->setText({});
        s->txtCust_NAME->setText(QString::fromUtf8(c.typed));
        if (c.finderOpens) dialogs.answerFinder(std::nullopt, "거래처 찾기");
        const auto before = dialogs.shown().size();
        ASSERT_TRUE(s->txtCust_NAME->LostFocus);
        s->txtCust_NAME->LostFocus();
        EXPECT_EQ(s->TxtCust_CODE->Text() + "|" + s->txtCust_NAME->Text(), QString::fromUtf8(c.codeAndName));
        EXPECT_EQ(dialogs.shown().size(), before + (c.finderOpens ? 1 : 0));
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Enter on a customer already looked up, while the customers cannot be read: the read's failure
// is told and the customer chosen stays; no finder opens over a read that fails.
TEST_F(DepositScreens, AFailedNameLookupKeepsTheCustomerChosen)
{
    for (const char* id : {"KNTI0708", "KNTI0705"}) {
        SCOPED_TRACE(id);
        DepositEntry* s = open(id);
        ASSERT_NE(s, nullptr);
        s->TxtCust_CODE->setText("0001");
        s->txtCust_NAME->setText("Alpha");
        const auto rename = [&](const char* from, const char* to) {
            session().connection()->execNative(std::string("ALTER TABLE ") + from + " RENAME TO " + to);
        };
        rename("TSL15", "TSL15_AWAY");
        const auto before = dialogs.shown().size();
        int key = vbKeyReturn;
        ASSERT_TRUE(s->txtCust_NAME->KeyDown);
        s->txtCust_NAME->KeyDown(key, 0);
        rename("TSL15_AWAY", "TSL15");
        EXPECT_EQ(s->TxtCust_CODE->Text() + "|" + s->txtCust_NAME->Text(), "0001|Alpha");
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        ASSERT_EQ(shown.size(), before + 1) << "the failure told once";
        EXPECT_EQ(shown.last().kind, platform::DialogKind::MessageBox);
        s->close();
    }
}

// A listing that finds nothing says so in the one-button box, the pointer on its button, and
// leaves one empty line.
TEST_F(DepositScreens, AnEmptyListingIsToldWithThePointerOnItsButton)
{
    for (const char* id : {"KNTI0708", "KNTI0705"}) {
        SCOPED_TRACE(id);
        DepositEntry* s = open(id);
        ASSERT_NE(s, nullptr);
        s->TxtCust_CODE->setText("0009"); // a customer billed nothing
        s->txtCust_NAME->setText("Nobody");
        std::vector<BoxSeen> boxes;
        answerBox(dialogs, 1, &boxes);
        s->Data_Query();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "조회된 데이타가 없습니다.");
        EXPECT_TRUE(boxes[0].pointerToButton);
        EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
        s->close();
    }
}

TEST_F(DepositScreens, KnittingFeesMarkedAndSaved)
{
    DepositEntry* s = open("KNTI0708");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->OPTKNIT[0]->Value());
    EXPECT_EQ(s->DATNOWDATE->Text(), "2008/03/14");
    EXPECT_EQ(s->DATASKDATE->Text(), "2008/03");
    EXPECT_FALSE(s->BTNSELECT_ALL->isEnabled());
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{"거래처 누락|거래처를 입력하십시오."});

    query(s);
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(cells(s, 1, {3, 12, 13, 16, 17}), "ST-100|1,000,000|100,000|0|1,100,000");
    EXPECT_EQ(s->mode, "조회") << "export, find and go-to work after a plain query";
    EXPECT_TRUE(s->mArmed);
    EXPECT_TRUE(s->BTNSELECT_ALL->isEnabled());
    g.Click(24, 1);
    EXPECT_EQ(cells(s, 1, {0, 14, 15, 17, 24}), "I|1,000,000|100,000|0|1");
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(17, 1).trimmed(), "110,000") << "the totals follow the mark";
    g.Click(24, 1);
    EXPECT_EQ(cells(s, 1, {0, 14, 15, 17, 24}), "I|0|0|1,100,000|0") << "unmarked: the date's listed deposits back";
    g.Click(24, 1);
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"저장완료|저장하였습니다.     "});
    EXPECT_EQ(one("SELECT INCOME_MONEY, INCOME_TAX FROM MK_INCOME_WS"), "1000000|100000");
    EXPECT_EQ(s->mode, "조회") << "the re-query shows what is stored";
    EXPECT_EQ(cells(s, 1, {0, 14, 17}), "|1,000,000|0");
    // a second save without a new query does nothing: no write, no box
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_FALSE(s->mArmed);

    // the deposit date changed after the query: refused, nothing written
    query(s);
    g.SetText(14, 2, "5");
    s->sbSS_Keyed(2);
    s->DATNOWDATE->setText("2008/03/15");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"조회조건 변경|조회 후 조회조건이 변경되었습니다. 다시 조회하십시오."});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_INCOME_WS"), "1");
}

// Once the save is disarmed (saved, no new query) marks typed can only be let go or stayed with:
// a Yes that would save nothing is not offered, so closing never ends on a silent no-op.
TEST_F(DepositScreens, MarksAfterASaveAreLetGoNotSavedAtTheQuestion)
{
    DepositEntry* s = open("KNTI0708");
    ASSERT_NE(s, nullptr);
    query(s);
    fpSpread& g = *s->SSNav.SS;
    g.Click(24, 1);
    s->Data_Save();
    ASSERT_EQ(messages(), QStringList{"저장완료|저장하였습니다.     "});
    ASSERT_FALSE(s->mArmed);
    g.Click(24, 2);
    ASSERT_TRUE(s->fnHasUnsavedInput());
    dialogs.answerMessage(platform::ID_CANCEL, "입력 내용 확인");
    EXPECT_FALSE(s->close()) << "Cancel stays";
    dialogs.answerMessage(platform::ID_OK, "입력 내용 확인");
    EXPECT_TRUE(s->close()) << "let go";
    ASSERT_EQ(dialogs.shown().size() >= 2, true);
    for (const auto& d : dialogs.shown().mid(dialogs.shown().size() - 2))
        EXPECT_EQ(platform::msgBoxButtons(d.flags), (QList<int>{platform::ID_OK, platform::ID_CANCEL})) << d.text.toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_INCOME_WS"), "1") << "the later mark not stored";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(DepositScreens, SelectAllGivesEveryRowItsLetterOnEveryKind)
{
    ASSERT_TRUE(receipt("R1", "2008/02/05", "100000"));
    ASSERT_TRUE(receipt("R2", "2008/02/06", "20000"));
    DepositEntry* s = open("KNTI0708");
    ASSERT_NE(s, nullptr);
    query(s, 2);
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.MaxCols(), 17);
    const int passes = s->mSumPasses;
    s->BTNSELECT_ALL->Click();
    EXPECT_EQ(s->mSumPasses, passes + 1) << "one totals pass for every row";
    EXPECT_EQ(s->BTNSELECT_ALL->Caption(), "전체선택해제");
    EXPECT_EQ(cells(s, 1, {0, 7, 8, 10, 15}) + ";" + cells(s, 2, {0, 7, 8, 10}), "I|100,000|10,000|0|0;I|20,000|2,000|0");
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(7, 1).trimmed(), "120,000");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"저장완료|저장하였습니다.     "}) << "the fee rows were saved, not only reported";
    EXPECT_EQ(rows("SELECT PAPER_NO, PAY_AMT, PAY_VAT, PAY_DATE FROM MK_TRUCK_ASK ORDER BY PAPER_NO").join(";"),
              "R1|100000|10000|2008/03/14;R2|20000|2000|2008/03/14");

    // a kind switch over nothing keyed: one blank row, the save disarmed
    s->OPTKNIT[3]->setValue(true);
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.MaxCols(), 22);
    EXPECT_FALSE(s->mArmed);
}

// A write that fails: the knitting fee's and the transport fee's box is a plain OK box, the stock
// money's carries the warning sign; nothing is re-queried, the marks stay.
TEST_F(DepositScreens, AFailedWriteShowsItsKindsBox)
{
    ASSERT_TRUE(receipt("R1", "2008/02/05", "100000"));
    DepositEntry* s = open("KNTI0708");
    ASSERT_NE(s, nullptr);
    const struct {
        int kind;
        const char* table; // taken away after the query, so that the write fails
        const char* text;
        int icon;
    } cases[] = {
        {0, "MK_INCOME_WS", "입금액 저장중 에러가발생하였습니다.", 0},
        {2, "MK_TRUCK_ASK", "운반비 저장중 에러가발생하였습니다.", 0},
        {3, "MK_INCOME_JAEGO", "입금액 저장중 에러가발생하였습니다.", platform::MB_EXCLAMATION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        query(s, c.kind);
        ASSERT_GE(s->SSNav.SS->MaxRows(), 1);
        s->BTNSELECT_ALL->Click();
        ASSERT_TRUE(exec(QStringLiteral("DROP TABLE %1").arg(c.table)));
        messages();
        const qsizetype before = dialogs.shown().size();
        s->Data_Save();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        const platform::ShownDialog& box = dialogs.shown().last();
        EXPECT_EQ(box.title, "저장실패");
        EXPECT_TRUE(box.text.startsWith(c.text)) << box.text.toStdString();
        EXPECT_EQ(box.flags & platform::MB_ICON_MASK, c.icon);
        EXPECT_EQ(s->SSNav.SS->GetText(0, 1), "I") << "no re-query: the marks stay";
        messages();
        s->sbMarkSaved();
    }
}

// The select-all works through the rows under the hourglass, gone after it.
TEST_F(DepositScreens, SelectAllShowsTheHourglass)
{
    DepositEntry* s = open("KNTI0708");
    ASSERT_NE(s, nullptr);
    query(s);
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 2);
    std::vector<bool> marks;
    g.ButtonClicked = [&](int, int, int) { marks.push_back(QApplication::overrideCursor() != nullptr); };
    s->BTNSELECT_ALL->Click();
    EXPECT_EQ(marks, std::vector<bool>(2, true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(cells(s, 1, {0, 24}) + ";" + cells(s, 2, {0, 24}), "I|1;I|1");
}

TEST_F(DepositScreens, ReceivablesListEveryMonthWithItsMonthFirst)
{
    DepositEntry* s = open("KNTI0705");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->OPTKNIT.size(), 3u);
    query(s, 2);
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(cells(s, 1, {1, 4, 10, 11, 15}), "2008/02|ST-100|100|10|110");
    g.Click(17, 1);
    EXPECT_EQ(cells(s, 1, {0, 12, 13, 15}), "I|100|10|0");
    s->Data_Save();
    EXPECT_EQ(one("SELECT YYYYMM, INCOME_MONEY, INCOME_TAX FROM MK_INCOME_JAEGO"), "2008/02|100|10");

    // a block over the knitting fees toggles each of its rows on its own
    s->OPTKNIT[0]->setValue(true);
    query(s);
    ASSERT_EQ(g.MaxRows(), 3);
    s->show();
    QCoreApplication::processEvents();
    gridtest::clickCell(g, 25, 2); // an editable mark: the grid ticks it, the screen applies it
    EXPECT_EQ(cells(s, 2, {0, 25}), "I|1");
    EXPECT_EQ(cells(s, 2, {15, 18}).split('|').last(), "0") << "the marked row pays what it owes";
    g.BlockSelected(1, 1, 5, -1);
    EXPECT_EQ(cells(s, 1, {0, 25}) + ";" + cells(s, 2, {0, 25}) + ";" + cells(s, 3, {0, 25}), "I|1;I|0;I|1");
    s->close();
}

// Each screen lays out each kind's grid with its own values: KNTI0705 with the billing month in
// front and, where its columns differ, its own width, alignment, merge, shown or hidden and lock.
// A column is written "header|width|align|merge|shown|state" as KNTI0708 has it, KNTI0705's own
// value in brackets: align L/R/C, merge N none or M restricted, shown S or H, state W editable and
// white, Y locked and light yellow, K locked with the grid's background.
struct DepositLayoutCase {
    const char* screen;
    int kind;
    std::vector<const char*> columns;
    int frozen, frozen705;
};

TEST_F(DepositScreens, EachScreenLaysOutEachKindWithItsOwnValues)
{
    ASSERT_TRUE(receipt("R1", "2008/02/05", "100000"));
    const std::vector<const char*> knit = {
        "COM_CODE|9(5)|C|N(M)|H|Y",  "거래처|5(6)|C(L)|N(M)|H|Y", "STYLE NO|20|L|M|S|Y",    "PO_NO|10|L|M|H|Y",
        "차수|4|L(C)|M|H|Y",         "TG_CODE|10|L|M|H|Y",        "원단종류|8|L|M|S|Y",      "원단명|30|L|M|S|Y",
        "오더량|8|R|N|S|Y",          "청구수량|10|R|N|S|Y",       "단가|6|R|N|S|Y",          "청구금액|10|R|N|S|Y",
        "부가세청구|10|R|N|S|Y",     "금일입금|10|R|N|S|W",       "부가세입금|10|R|N|S|W",   "전일입금계|10|R|N|S|Y",
        "미입금액|10|R|N|S|Y",       "CLAIM량|8|R|N|H|K",         "CLAIM금액|9|R|N|H|K",     "CLAIM부가세|11|R|N|H|K",
        "CLAIM금액계|11|R|N|H|K",    "CLAIM내역|30|R|N|H|K",      "BUYER|20|L|N|S|Y",        "선택|4|C|N|S|K(W)",
        "금일입금_BACK|8|R|N|H|K",   "전일입금계|8|R|N|H|K",      "전일부가세입금계|5|L|N|H|K", "대체여부|8|R|N|H|K",
        "해지내역|8|L|N|H|K",        "MAKE_GUBN|4|L|N|H|W",       "WS_SERL|4|L|N(M)|H|K",
    };
    const std::vector<const char*> truck = {
        "STYLE NO|20|C|M|S|Y",       "입/출고구분|14|L|N(M)|S|Y",  "송장번호|12|L|N|S|Y",     "입.출고/반입일|12|L|N|S|Y",
        "청구운반비|20|R|N|S|Y",     "청구부가세|8|R|N|S(H)|Y",    "입금운반비|8|R|N|S|W",    "입금부가세|8|R|N|S|W",
        "입금일|8|L|N|S(H)|Y",       "미입금액|8|R|N|S|Y",         "BOOK_NO|7|L|N|H|Y",       "CHUL_YYMM|8|L|N|H|Y(K)",
        "TBL|8|L|N|H|K",             "선택|8|C|N|S|K",             "입금액_BACK|8|R|N|H|K",   "부가세_BACK|8|R|N|H|K",
        "PO_NO|10|L|N(M)|H|K",
    };
    const std::vector<const char*> stock = {
        "COM_CODE|8|C|N(M)|H|Y",     "거래처|8|L|M|H|Y",           "STYLE NO|17|L|M|S|Y",     "TG_CODE|12|L|M|H|Y",
        "원단종류|10|R|M|S|Y",       "원단명|20|R|M|S|Y",          "청구수량|8|R|N|S|Y",      "단가|8|R|N|S|Y",
        "청구금액|8|L|N|S|Y",        "부가세청구|8|R|N|S|Y",       "금일입금|8|L|N|S|W",      "부가세입금|8|L|N|S|W",
        "전일입금계|8|L|N|S|Y",      "미입금액|8|L|N|S|Y",         "BUYER|12|R|N|S|Y",        "선택|4|C|N|S|Y(K)",
        "금일입금_BACK|8|R|N|H|K",   "전일입금계|8|R|N|H|K",       "전일입금계|8|R|N|H|K",    "대체여부|8|L|N|H|K",
        "PO_NO|10|L|N(M)|H|K",       "WS_SERL|4|L|N(M)|H|K",
    };
    const DepositLayoutCase cases[] = {
        {"KNTI0708", 0, knit, 8, 0},  {"KNTI0708", 2, truck, 8, 0}, {"KNTI0708", 3, stock, 6, 0},
        {"KNTI0705", 0, knit, 0, 9},  {"KNTI0705", 1, truck, 0, 9}, {"KNTI0705", 2, stock, 0, 6},
    };
    // "a(b)": a on KNTI0708, b on KNTI0705
    const auto pick = [](const QString& v, bool receivables) {
        const int open = v.indexOf('(');
        if (open < 0) return v;
        return receivables ? v.mid(open + 1, v.size() - open - 2) : v.left(open);
    };
    const QColor yellow(255, 255, 200), white(Qt::white);
    for (const DepositLayoutCase& t : cases) {
        const bool receivables = QLatin1String(t.screen) == QLatin1String("KNTI0705");
        SCOPED_TRACE(std::string(t.screen) + " kind " + std::to_string(t.kind));
        DepositEntry* s = open(t.screen);
        ASSERT_NE(s, nullptr);
        query(s, t.kind);
        fpSpread& g = *s->SSNav.SS;
        ASSERT_GE(g.MaxRows(), 1);
        ASSERT_FALSE(g.GetText(receivables ? 2 : 1, 1).trimmed().isEmpty()) << "a listed row to look at";
        const int o = receivables ? 1 : 0;
        ASSERT_EQ(g.MaxCols(), int(t.columns.size()) + o);
        EXPECT_EQ(g.ColsFrozen(), receivables ? t.frozen705 : t.frozen);
        if (receivables) {
            g.Col = 1;
            g.Row = 1;
            EXPECT_EQ(s->SSNav.DefHeader[1][0], "청구년월");
            EXPECT_EQ(s->SSNav.DefWidth[1], t.kind == 0 ? 9 : 8);
            EXPECT_EQ(g.TypeHAlign(), ss::HAlignCenter);
            EXPECT_EQ(g.TypeVAlign(), ss::VAlignTop);
            EXPECT_EQ(g.ColMerge(), ss::MergeRestricted);
            EXPECT_TRUE(g.Lock());
            EXPECT_EQ(g.BackColor(), yellow);
        }
        for (int i = 0; i < int(t.columns.size()); ++i) {
            const int c = i + 1 + o;
            const QStringList f = QString::fromUtf8(t.columns[std::size_t(i)]).split('|');
            SCOPED_TRACE(f.join('|').toStdString());
            const QString align = pick(f[2], receivables), merge = pick(f[3], receivables), state = pick(f[5], receivables);
            EXPECT_EQ(s->SSNav.DefHeader[std::size_t(c)][0], f[0]);
            EXPECT_EQ(s->SSNav.DefWidth[std::size_t(c)], pick(f[1], receivables).toDouble());
            g.Col = c;
            g.Row = 1;
            EXPECT_EQ(g.ColHidden(), pick(f[4], receivables) == "H");
            EXPECT_EQ(g.TypeHAlign(), align == "L" ? ss::HAlignLeft : align == "R" ? ss::HAlignRight : ss::HAlignCenter);
            EXPECT_EQ(g.ColMerge(), merge == "M" ? ss::MergeRestricted : ss::MergeNone);
            EXPECT_EQ(g.Lock(), state != "W");
            if (state == "Y") EXPECT_EQ(g.BackColor(), yellow);
            else EXPECT_EQ(g.BackColor(), white);
        }
        s->close();
    }
}

// A kind chosen leaves one blank row painted as its layout is: the deposits a clerk keys white
// and open to typing, the columns read light yellow, whichever kind was shown before it.
TEST_F(DepositScreens, AKindChosenPaintsItsBlankRowAsItsLayout)
{
    struct Case {
        const char* screen;
        int option;
        std::vector<int> white, yellow;
    };
    const Case cases[] = {
        {"KNTI0708", 2, {7, 8}, {6, 9}},       {"KNTI0708", 3, {11, 12}, {10, 13}},
        {"KNTI0708", 1, {14, 15, 30}, {13, 16}}, {"KNTI0708", 0, {14, 15, 30}, {13, 16}},
        {"KNTI0705", 1, {8, 9}, {7, 10}},      {"KNTI0705", 2, {12, 13}, {11, 14}},
        {"KNTI0705", 0, {15, 16, 25, 31}, {14, 17}},
    };
    const QColor yellow(255, 255, 200), white(Qt::white);
    std::map<std::string, DepositEntry*> shown;
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.screen) + " option " + std::to_string(t.option));
        DepositEntry*& s = shown[t.screen];
        if (!s) s = open(t.screen);
        ASSERT_NE(s, nullptr);
        s->OPTKNIT[std::size_t(t.option)]->setValue(true);
        fpSpread& g = *s->SSNav.SS;
        ASSERT_EQ(g.MaxRows(), 1);
        for (int c : t.white) {
            g.Col = c;
            g.Row = 1;
            EXPECT_FALSE(g.Lock()) << "column " << c;
            EXPECT_EQ(g.BackColor(), white) << "column " << c;
        }
        for (int c : t.yellow) {
            g.Col = c;
            g.Row = 1;
            EXPECT_TRUE(g.Lock()) << "column " << c;
            EXPECT_EQ(g.BackColor(), yellow) << "column " << c;
        }
    }
    for (auto& [id, s] : shown) s->close();
}

} // namespace
