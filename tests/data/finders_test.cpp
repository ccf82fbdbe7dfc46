// The finder pop-ups: what they list, what a choice writes, the focus after it, and the sense of
// each one's answer (fnCodeFindMulti alone answers True after a choice).
#include "grid_fixture.h"

#include <functional>

#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include "app/messages.h"
#include "controls/user_edit.h"
#include "data/lookups/finder_dialogs.h"
#include "data/lookups/finders.h"
#include "platform/finder_dialog.h"

namespace {

class Finders : public datatest::GridTest {
public:
    void SetUp() override
    {
        GridTest::SetUp();
        auto* layout = new QVBoxLayout(&form);
        for (cText* box : {&codeBox, &nameBox, &nextBox})
            layout->addWidget(box);
        layout->addWidget(&grid);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        codeBox.setFocus();
        QCoreApplication::processEvents();
    }
    bool findCustomer(bool stay = false)
    {
        return fnCodeFind("거래처 찾기 ", "TSL15", "CODE", "SNAME", "SELL_COM = 'Y'", "A", &codeBox, "거래처코드", 10,
                          "거래처명", 27, &nameBox, stay);
    }
    const platform::ShownDialog& lastFinder() const { return dialogs.shown().last(); }
    // A two-column finder of customers, its name column `nameOrder` in the finder's order (0: none).
    void findCustomers(int nameOrder, const char* fromWhere)
    {
        std::vector<LookupColumnDef> defs;
        int n = 0;
        sbDic_AddDef(defs, "A.CODE", "C", "코드", 6, 0, n, &codeBox, 0, "", true);
        sbDic_AddDef(defs, "SNAME", "C", "거래처명", 20, 0, n, &nameBox, nameOrder, " RTRIM(A.SNAME) ", true);
        fnCodeFindMulti(defs, "자료찾기", "TSL15", fromWhere, "A", 0, true, "", 0);
    }
    // The form must not delete the grid and boxes, which it does not own.
    ~Finders() override
    {
        for (QWidget* w : std::initializer_list<QWidget*>{&codeBox, &nameBox, &nextBox, &grid})
            w->setParent(nullptr);
    }

    QWidget form;
    cText codeBox, nameBox, nextBox;
};

TEST(FinderQueries, TextOfBothFinders)
{
    CodeFinderDialog code;
    code.TableName = "TSL15";
    code.CodeField = "CODE";
    code.NameField = "LTRIM(RTRIM(SNAME))";
    EXPECT_EQ(code.query(), "select distinct CODE, LTRIM(RTRIM(SNAME)) from TSL15\n order by 1, 2");
    code.WhereClause = "SELL_COM = 'Y'";
    code.SearchField = "N";
    EXPECT_EQ(code.query(), "select distinct CODE, LTRIM(RTRIM(SNAME)) from TSL15\n where SELL_COM = 'Y'\n order by 2, 1");

    MultiCodeFinderDialog multi;
    multi.FromWhere = "  from MK_YARN A\n where 1 = 1";
    int n = 0;
    multi.AddColumn(n, "A.YARN_CODE", "코드", "C", 6, 0, nullptr, "", true);
    multi.AddColumn(n, "YARN_KG", "중량", "F", 8, 1, nullptr, "SUM(A.YARN_KG)", false);
    multi.AddColumn(n, "B.NAME", "명", "C", 0, 0, nullptr, " RTRIM(B.NAME) ", false);
    multi.SortColumn(2, 1);
    multi.SortColumn(0, 2);
    EXPECT_EQ(multi.query(), "select distinct A.YARN_CODE, SUM(A.YARN_KG) as YARN_KG,  RTRIM(B.NAME)  as NAME   from MK_YARN A\n"
                             " where 1 = 1\n order by 3, 1, 2");
}

TEST_F(Finders, CodeFinderListsTheTableAndWritesTheChoice)
{
    dialogs.answerFinderByCode("0002");
    EXPECT_FALSE(findCustomer()) << "False after a choice";
    EXPECT_EQ(codeBox.Text(), "0002");
    EXPECT_EQ(nameBox.Text(), "O'Neil 50%_off");
    EXPECT_TRUE(nameBox.hasFocus()) << "a choice moves on by one Tab";

    const platform::ShownDialog& shown = lastFinder();
    EXPECT_EQ(shown.title, "거래처 찾기 ");
    ASSERT_EQ(shown.columns.size(), 2);
    EXPECT_EQ(shown.columns[0].caption, "거래처코드");
    EXPECT_EQ(shown.columns[1].width, 27);
    EXPECT_EQ(shown.rows.size(), 3) << "the extra condition narrows the rows";
    EXPECT_EQ(shown.rows.first(), QStringList({"0001", "해솔섬유"}));
}

// A choice moves the focus on by one Tab from the box that asked; a finder its box opens as it is
// left comes after the clerk's own move, which the choice does not repeat.
TEST_F(Finders, AChoiceMovesOnOnceFromWhereTheClerkIs)
{
    const struct {
        const char* way;
        bool onLeaving;
    } cases[] = {{"asked in the box", false}, {"asked as the box is left", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        codeBox.setText({});
        nameBox.setText({});
        codeBox.setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        dialogs.answerFinderByCode("0002");
        if (c.onLeaving) {
            codeBox.LostFocus = [this] { findCustomer(); };
            nameBox.setFocus(Qt::TabFocusReason); // the clerk's Tab out of the code box
            codeBox.LostFocus = nullptr;
        } else {
            findCustomer();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(codeBox.Text(), "0002");
        EXPECT_TRUE(nameBox.hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST_F(Finders, ClosedWithoutAChoiceWritesNothing)
{
    codeBox.setText("typed");
    dialogs.answerFinder(std::nullopt);
    EXPECT_TRUE(findCustomer());
    EXPECT_EQ(codeBox.Text(), "typed");
    EXPECT_EQ(nameBox.Text(), "");
    EXPECT_TRUE(codeBox.hasFocus());

    dialogs.answerFinderByCode("0001");
    EXPECT_FALSE(findCustomer(true));
    EXPECT_EQ(nameBox.Text(), "해솔섬유");
    EXPECT_TRUE(codeBox.hasFocus()) << "the stay flag keeps the focus";
}

// A finder of machines lists them by their numbers, as every list of machines does, searched by
// name or by code alike.
TEST_F(Finders, MachineFinderInNumberOrder)
{
    ASSERT_TRUE(exec("DELETE FROM MK_MACHINE"));
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('0010', '10'), ('0002', '2'), ('0001', '1'), "
                     "('0100', 'A-3'), ('0003', '100')"));
    const struct {
        const char* searchField;
        QStringList codes;
    } cases[] = {
        {"N", {"0001", "0002", "0010", "0003", "0100"}},
        {"C", {"0001", "0002", "0010", "0003", "0100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searchField);
        dialogs.answerFinder(std::nullopt);
        fnCodeFind("호기코드 찾기 ", "MK_MACHINE", "MACH_CODE", "MACH_NAME", "1 = 1", "A", &codeBox, "호기코드", 9, "호기 명", 27,
                   &nameBox, true, "E", c.searchField);
        QStringList codes;
        for (const QStringList& row : lastFinder().rows) codes << row.value(0);
        EXPECT_EQ(codes, c.codes);
    }
}

// Rows that share what a finder orders by (customers of one name) come in the order of the other
// columns, the code first: a server hands them in any order, and the clerk's list would change from
// one search to the next.
TEST_F(Finders, RowsSharingTheFindersOrderComeByCode)
{
    for (const char* code : {"0909", "0905", "0907", "0901", "0903"})
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TSL15 VALUES ('%1', 'Tie', 'Y')").arg(QLatin1String(code))));
    // a table known to be small is read as stored, not through its key
    conn()->execNative("ANALYZE tsl15");
    const QStringList tied{"0901", "0903", "0905", "0907", "0909"};
    const struct {
        const char* finder;
        std::function<void(Finders&)> open;
    } cases[] = {
        {"code finder searched by name",
         [](Finders& t) {
             fnCodeFind("거래처 찾기 ", "TSL15", "CODE", "SNAME", "1 = 1", "A", &t.codeBox, "거래처코드", 10, "거래처명", 27,
                        &t.nameBox, true, "", "N");
         }},
        {"multi-column finder ordered by name", [](Finders& t) { t.findCustomers(1, "  from TSL15 A\n where 1 = 1"); }},
        {"multi-column finder of no order", [](Finders& t) { t.findCustomers(0, "  from TSL15 A\n where A.SNAME = 'Tie'"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finder);
        dialogs.answerFinder(std::nullopt);
        c.open(*this);
        QStringList codes;
        for (const QStringList& row : lastFinder().rows)
            if (row.value(1).trimmed() == "Tie") codes << row.value(0);
        EXPECT_EQ(codes, tied);
    }
}

TEST_F(Finders, FinderOverAQueryThatCannotRun)
{
    EXPECT_TRUE(fnCodeFind("찾기", "NO_TABLE", "CODE", "NAME", "", "A", &codeBox, "코드", 8, "명", 20))
        << "nothing was chosen";
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().first().startsWith(gsMsgTitle() + "|"));
}

TEST_F(Finders, GridCodeFinderWritesTheTargetRow)
{
    row("", "");
    row("", "");
    grid.setMaxCols(6);
    dialogs.answerFinderByCode("0004");
    EXPECT_FALSE(fnCodeFind_Dic(grid, "거래처 찾기 ", "TSL15", "CODE", "SNAME", "", "A", 6, 2, "코드", 8, "명", 20, 5, true));
    EXPECT_EQ(grid.GetText(6, 2), "0004");
    EXPECT_EQ(grid.GetText(5, 2), "해솔섬유");
    EXPECT_EQ(grid.GetText(6, 1), "");

    dialogs.answerFinder(std::nullopt);
    EXPECT_TRUE(fnCodeFind_Dic(grid, "찾기", "TSL15", "CODE", "SNAME", "", "A", 6, 1, "코드", 8, "명", 20, 0, true));
    EXPECT_EQ(grid.GetText(6, 1), "");
}

// A finder's choice into a grid is the user's edit, as a text typed there is: closing or
// resetting the screen asks before dropping it. Nothing chosen, or the cells' own texts chosen
// again, is none.
TEST_F(Finders, AChoiceIntoAGridIsTheUsersEdit)
{
    std::vector<GridLookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef2(defs, "CODE", "C", "코드", 6, 0, n, 2, 1, "", true);
    sbDic_AddDef2(defs, "SNAME", "C", "명", 20, 0, n, 5, 0, "", true);
    const std::function<bool()> finders[] = {
        [&] { return fnCodeFind_Dic(grid, "찾기", "TSL15", "CODE", "SNAME", "", "A", 2, 1, "코드", 8, "명", 20, 5, true); },
        [&] { return fnCodeFindMulti_Dic(defs, grid, "자료찾기", "TSL15", " from TSL15 where 1 = 1", "A", 1, 0, true, "", 0); },
    };
    struct Case {
        std::optional<QString> chosen; // the code chosen; none: closed without a choice
        bool edited;
    };
    const Case cases[] = {{QStringLiteral("0004"), true}, {std::nullopt, false}, {QStringLiteral("0001"), false}};
    for (std::size_t f = 0; f < std::size(finders); ++f)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "finder " << f << " " << c.chosen.value_or("none").toStdString());
            grid.setMaxRows(0);
            row("", "", "0001", "", "", "해솔섬유");
            grid.markEditsSaved();
            if (c.chosen) dialogs.answerFinderByCode(*c.chosen);
            else dialogs.answerFinder(std::nullopt);
            finders[f]();
            EXPECT_EQ(grid.HasUserEdits(), c.edited);
        }
}

// A choice into boxes is the clerk's input as typing is: a box it changes is marked edited (so the
// screen asks before the choice is dropped); a box it leaves as it was, or no choice, marks nothing.
TEST_F(Finders, AChoiceIntoBoxesIsTheUsersEdit)
{
    std::vector<LookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef(defs, "CODE", "C", "코드", 6, 0, n, &codeBox, 0, "", true);
    sbDic_AddDef(defs, "SNAME", "C", "명", 20, 0, n, &nameBox, 0, "", true);
    const std::function<void()> finders[] = {
        [&] { findCustomer(true); },
        [&] { fnCodeFindMulti(defs, "자료찾기", "TSL15", " from TSL15 where 1 = 1", "A", 0, true, "", 0); },
    };
    struct Case {
        std::optional<QString> chosen; // the code chosen; none: closed without a choice
        bool codeEdited, nameEdited;
    };
    // The boxes hold 0001 with a name typed over its own: choosing 0001 again changes the name only.
    const Case cases[] = {{QStringLiteral("0004"), true, true}, {std::nullopt, false, false}, {QStringLiteral("0001"), false, true}};
    for (std::size_t f = 0; f < std::size(finders); ++f)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "finder " << f << " " << c.chosen.value_or("none").toStdString());
            codeBox.setText("0001");
            nameBox.setText("해솔");
            for (QWidget* box : {static_cast<QWidget*>(&codeBox), static_cast<QWidget*>(&nameBox)})
                controls::setUserEdited(box, false);
            if (c.chosen) dialogs.answerFinderByCode(*c.chosen);
            else dialogs.answerFinder(std::nullopt);
            finders[f]();
            EXPECT_EQ(controls::isUserEdited(&codeBox), c.codeEdited);
            EXPECT_EQ(controls::isUserEdited(&nameBox), c.nameEdited);
            ASSERT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        }
}

TEST_F(Finders, MultiColumnFinder)
{
    std::vector<LookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef(defs, "A.CODE", "C", "코드", 6, 0, n, &codeBox, 2, "", true);
    sbDic_AddDef(defs, "SNAME", "C", "거래처명", 20, 0, n, &nameBox, 1, " RTRIM(A.SNAME) ", true);
    sbDic_AddDef(defs, "CNT", "F", "건수", 6, 2, n, &nextBox, 0, "1000 + LEN(A.CODE)", false);
    sbDic_AddDef(defs, "A.SELL_COM", "C", "", 0, 0, n, nullptr, 0, "", false);

    dialogs.answerFinder(0);
    EXPECT_TRUE(fnCodeFindMulti(defs, "자료찾기", "TSL15", "  from TSL15 A\n where 1 = 1", "A", 0, false, "", 0,
                                QString("O'Neil 50%")))
        << "True after a choice";
    const platform::ShownDialog& shown = lastFinder();
    EXPECT_EQ(shown.search, "O'Neil 50%") << "the initial text goes to the search box, not into SQL";
    ASSERT_EQ(shown.columns.size(), 3) << "a column of width 0 is fetched, not shown";
    EXPECT_EQ(shown.rows[0], QStringList({"0002", "O'Neil 50%_off", "1,004.00"}))
        << "ordered by the name first; numbers with their decimals";
    EXPECT_EQ(codeBox.Text(), "0002");
    EXPECT_EQ(nameBox.Text(), "O'Neil 50%_off");
    EXPECT_EQ(nextBox.Text(), "") << "a column without the return flag writes nothing";
    EXPECT_TRUE(nameBox.hasFocus());

    dialogs.answerFinder(std::nullopt);
    codeBox.setText("kept");
    EXPECT_FALSE(fnCodeFindMulti(defs, "자료찾기", "TSL15", "  from TSL15 A\n where 1 = 1", "A", 0, true, "", 0));
    EXPECT_EQ(codeBox.Text(), "kept");
}

// The letter of a finder column places its cells: centred, numbers to the right, else left.
TEST_F(Finders, MultiColumnFinderPlacesEachColumnByItsLetter)
{
    const struct {
        const char* letter;
        Qt::Alignment place;
    } cases[] = {{"C", Qt::AlignCenter},
                 {"F", Qt::AlignRight | Qt::AlignVCenter},
                 {"R", Qt::AlignRight | Qt::AlignVCenter},
                 {"L", Qt::AlignLeft | Qt::AlignVCenter}};
    std::vector<LookupColumnDef> defs;
    int n = 0;
    for (const auto& c : cases) sbDic_AddDef(defs, "A.CODE", c.letter, c.letter, 6, 0, n, nullptr, 0, "", false);
    dialogs.answerFinder(std::nullopt);
    fnCodeFindMulti(defs, "자료찾기", "TSL15", "  from TSL15 A\n where 1 = 1", "A", 0, true, "", 0);
    const platform::ShownDialog& shown = lastFinder();
    ASSERT_EQ(shown.columns.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown.columns[int(i)].alignment, cases[i].place) << cases[i].letter;
}

// A multi-column finder over a join lists each row once: a customer joined to its three terms
// is one row, not three.
TEST_F(Finders, MultiColumnFinderOverAJoinListsEachRowOnce)
{
    ASSERT_TRUE(exec("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM, USE_YN) VALUES ('0001', 1, 'a', '1'), ('0001', 2, 'b', '1'), "
                     "('0001', 3, 'c', '1')"));
    std::vector<LookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef(defs, "A.CODE", "C", "코드", 6, 0, n, &codeBox, 1, "", true);
    sbDic_AddDef(defs, "A.SNAME", "C", "거래처명", 20, 0, n, &nameBox, 0, "", true);
    dialogs.answerFinder(std::nullopt);
    fnCodeFindMulti(defs, "자료찾기", "TSL15", "  from TSL15 A LEFT OUTER JOIN TST151 B ON A.CODE = B.CUST_CODE\n where 1 = 1", "A", 0,
                    true, "", 0);
    QStringList codes;
    for (const QStringList& r : lastFinder().rows) codes << r.value(0);
    EXPECT_EQ(codes.count("0001"), 1) << codes.join(",").toStdString();
    EXPECT_EQ(codes.size(), int(QSet<QString>(codes.begin(), codes.end()).size()));
}

TEST_F(Finders, MultiColumnGridFinderEndsOnTheGrid)
{
    row("", "");
    row("", "");
    std::vector<GridLookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef2(defs, "CODE", "C", "코드", 6, 0, n, 1, 1, "", true);
    sbDic_AddDef2(defs, "SNAME", "C", "명", 20, 0, n, 2, 0, "", true);
    sbDic_AddDef2(defs, "SELL_COM", "C", "판매", 4, 0, n, 0, 0, "", true);

    dialogs.answerFinderByCode("0003");
    EXPECT_FALSE(fnCodeFindMulti_Dic(defs, grid, "자료찾기", "TSL15", " from TSL15 where 1 = 1", "A", 2, 0, true, "", 0));
    EXPECT_EQ(grid.GetText(1, 2), "3") << "the number column takes the code as a number";
    EXPECT_EQ(grid.GetText(2, 2), "베트남 해솔");
    EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget()) || grid.hasFocus());

    codeBox.setFocus();
    dialogs.answerFinder(std::nullopt);
    EXPECT_TRUE(fnCodeFindMulti_Dic(defs, grid, "자료찾기", "TSL15", " from TSL15 where 1 = 1", "A", 1, 0, true, "", 0));
    EXPECT_EQ(grid.GetText(2, 1), "");
    EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget()) || grid.hasFocus()) << "the grid has the focus either way";
}

TEST_F(Finders, ALargeTableIsReadAPageAtATimeFilteredInTheStatement)
{
    ASSERT_TRUE(exec("CREATE TABLE BIG_CODES (CODE VARCHAR(5) NOT NULL PRIMARY KEY, NAME NVARCHAR(20))"));
    QStringList values;
    for (int i = 1; i <= platform::kFinderPageRows + 100; ++i)
        values << QString("('C%1', N'원사 %2')").arg(i, 4, 10, QChar('0')).arg(i);
    ASSERT_TRUE(exec("INSERT INTO BIG_CODES VALUES " + values.join(", ")));
    std::vector<LookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef(defs, "CODE", "C", "코드", 6, 0, n, &codeBox, 1, "", true);
    sbDic_AddDef(defs, "NAME", "C", "명", 20, 0, n, &nameBox, 0, "", true);

    dialogs.answerFinder(std::nullopt);
    fnCodeFindMulti(defs, "원사찾기", "BIG_CODES", " from BIG_CODES where 1 = 1", "A", 0, true, "", 0);
    EXPECT_EQ(lastFinder().rows.size(), platform::kFinderShownRows) << "one page, not the whole table";
    EXPECT_EQ(lastFinder().rows.first().first(), "C0001");

    dialogs.answerFinder(0);
    EXPECT_TRUE(fnCodeFindMulti(defs, "원사찾기", "BIG_CODES", " from BIG_CODES where 1 = 1", "A", 0, true, "", 0,
                                QString("원사 59")));
    EXPECT_EQ(lastFinder().rows.size(), 11) << "the search text narrows in the statement, past the first page";
    EXPECT_EQ(codeBox.Text(), "C0059");
}

TEST_F(Finders, PostCodeFinderWritesTheShortAddress)
{
    ASSERT_TRUE(exec("INSERT INTO TCFZIP VALUES ('100-011', '서울', '중구', '충무로1가', '1~5')"));
    ASSERT_TRUE(exec("INSERT INTO TCFZIP VALUES ('100-012', '서울', '중구', '가동', NULL)"));
    cText zip;
    dialogs.answerFinderByCode("100-011");
    EXPECT_FALSE(fnZipCodeFind(&zip, &nameBox, &nameBox, true));
    EXPECT_EQ(zip.Text(), "100-011");
    EXPECT_EQ(nameBox.Text(), "서울 중구 충무로1가");
    EXPECT_EQ(lastFinder().title, "우편번호찾기");
    EXPECT_EQ(lastFinder().rows[0][0], "100-012") << "ordered by the town";
    EXPECT_EQ(lastFinder().rows[1][2], "서울 중구 충무로1가 1~5");

    dialogs.answerFinder(std::nullopt);
    EXPECT_TRUE(fnZipCodeFind(&zip, &nameBox, &nameBox, true));
}

// How the search box of the finder on the screen takes keys, once it holds the focus: whether it
// tells the input method it takes composition, and its hints. The finder is closed without a choice.
struct SearchBoxInput {
    bool composes = true;
    Qt::InputMethodHints hints;
    bool seen = false;
};

SearchBoxInput fnSearchBoxWhenShown(const std::function<void()>& open)
{
    SearchBoxInput seen;
    QTimer::singleShot(0, qApp, [&seen] {
        auto* finder = qobject_cast<platform::FinderDialog*>(QApplication::activeModalWidget());
        if (!finder) return;
        QLineEdit* box = finder->searchBox();
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box, &focus);
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(box, &query);
        seen = {query.value(Qt::ImEnabled).toBool(), box->inputMethodHints(), true};
        finder->reject();
    });
    platform::Dialogs* scripted = platform::Dialogs::install(nullptr); // the finder a clerk sees
    open();
    platform::Dialogs::install(scripted);
    return seen;
}

// Each finder's letter: "E" letters and "N" digits arrive as the keys' own past the input method
// (codes, English names), "H" and no letter keep the user's input method (names in Hangul).
TEST_F(Finders, TheSearchBoxTakesTheKeysAsTheFindersModeSays)
{
    const struct {
        QString mode;
        bool composes;
        Qt::InputMethodHints hints;
    } cases[] = {
        {"E", false, Qt::ImhPreferLatin | Qt::ImhNoPredictiveText},
        {"N", false, Qt::ImhPreferNumbers},
        {"H", true, Qt::ImhNone},
        {"", true, Qt::ImhNone},
    };
    std::vector<LookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef(defs, "CODE", "C", "코드", 6, 0, n, &codeBox, 1, "", true);
    for (const auto& c : cases) {
        const SearchBoxInput code = fnSearchBoxWhenShown([&] {
            fnCodeFind("거래처 찾기 ", "TSL15", "CODE", "SNAME", "", "A", &codeBox, "코드", 10, "명", 20, &nameBox, true, c.mode);
        });
        const SearchBoxInput multi = fnSearchBoxWhenShown(
            [&] { fnCodeFindMulti(defs, "자료찾기", "TSL15", " from TSL15 where 1 = 1", "A", 0, true, c.mode, 0); });
        for (const SearchBoxInput& seen : {code, multi}) {
            ASSERT_TRUE(seen.seen) << "mode \"" << c.mode.toStdString() << "\": no finder came up";
            EXPECT_EQ(seen.composes, c.composes) << "mode \"" << c.mode.toStdString() << "\"";
            EXPECT_EQ(seen.hints, c.hints) << "mode \"" << c.mode.toStdString() << "\"";
        }
    }
    EXPECT_EQ(codeBox.Text(), "") << "closed without a choice";
}

} // namespace
