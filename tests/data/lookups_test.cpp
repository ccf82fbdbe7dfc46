// The code-to-name lookups: both directions, quotes, LIKE characters typed by the user, the
// extra condition, and what a miss leaves.
#include "grid_fixture.h"

#include <QTest>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"

#include <QDialog>
#include <QVBoxLayout>
#include <functional>

namespace {

class Lookups : public datatest::GridTest {
public:
    cText codeBox, nameBox;
};

TEST_F(Lookups, CodeToNameBothWays)
{
    struct Case {
        const char* what;
        QString code, name;
        int mode;
        QString condition;
        int result;
        QString codeAfter, nameAfter;
    };
    const Case cases[] = {
        {"by code", "0001", "old", 1, {}, 1, "0001", "해솔섬유"},
        {"by code, trimmed", " 0003 ", "", 1, {}, 1, "0003", "베트남 해솔"},
        {"an empty code empties the name, nothing runs", "", "old", 1, {}, 0, "", ""},
        {"blanks only: runs, finds nothing", "   ", "old", 1, {}, 0, "   ", ""},
        {"a quote only fails to match", "0'1", "old", 1, {}, 0, "0'1", ""},
        {"a name of two codes", "x", "해솔섬유", 2, {}, 2, "0001", "해솔섬유"},
        {"a name with a quote and LIKE characters", "x", "O'Neil 50%_off", 2, {}, 1, "0002", "O'Neil 50%_off"},
        {"the extra condition narrows", "0003", "", 1, "SELL_COM = 'Y'", 0, "0003", ""},
        {"a condition of alternatives narrows as a whole", "0001", "nobody", 2, "SELL_COM = 'Y' OR CODE = '0001'", 0, "",
         "nobody"},
        {"an empty name empties the code", "0001", "", 2, {}, 0, "", ""},
        {"a table that is not there", "0001", "kept", 1, {}, -1, "0001", "kept"},
    };
    for (const Case& c : cases) {
        codeBox.setText(c.code);
        nameBox.setText(c.name);
        const QString table = c.result == -1 ? "NO_TABLE" : "TSL15";
        const int told = boxes().size();
        EXPECT_EQ(fnCodeToName(codeBox, nameBox, table, "CODE", "SNAME", c.mode, c.condition), c.result) << c.what;
        EXPECT_EQ(boxes().size() - told, c.result == -1 ? 1 : 0) << c.what << ": a look that cannot run is told";
        EXPECT_EQ(codeBox.Text(), c.codeAfter) << c.what;
        EXPECT_EQ(nameBox.Text(), c.nameAfter) << c.what;
    }
}

// A pair's name edited by the user (erased, or a letter taken off) takes its code with it at once;
// a key that changes nothing, and either box set by the program, leave the code alone.
TEST_F(Lookups, AnErasedNameEmptiesItsCode)
{
    sbNameEmptiesCode(&nameBox, &codeBox);
    struct Case {
        const char* what;
        std::function<void()> edit;
        QString code, name;
    };
    const Case cases[] = {
        {"erased whole", [&] { nameBox.selectAll(), QTest::keyClick(&nameBox, Qt::Key_Backspace); }, "", ""},
        {"erased to blanks", [&] { nameBox.setText("  x"), nameBox.setCursorPosition(3), QTest::keyClick(&nameBox, Qt::Key_Backspace); },
         "", "  "},
        {"one letter taken off", [&] { nameBox.setCursorPosition(4), QTest::keyClick(&nameBox, Qt::Key_Backspace); }, "",
         "해솔섬"},
        {"an arrow moves the cursor only", [&] { nameBox.setCursorPosition(4), QTest::keyClick(&nameBox, Qt::Key_Left); }, "0001",
         "해솔섬유"},
        {"emptied by the program", [&] { nameBox.setText({}); }, "0001", ""},
    };
    for (const Case& c : cases) {
        codeBox.setText("0001");
        nameBox.setText("해솔섬유");
        c.edit();
        EXPECT_EQ(codeBox.Text() + "|" + nameBox.Text(), c.code + "|" + c.name) << c.what;
    }
}

TEST_F(Lookups, GridCodeToName)
{
    row("", "", "");
    grid.setMaxCols(6);
    const QColor yellow(255, 255, 0), white(255, 255, 255);
    auto colour = [&](int col) {
        grid.BlockMode = false;
        grid.Col = col;
        grid.Row = 1;
        return grid.BackColor();
    };

    grid.SetText(5, 1, "50%_");
    EXPECT_EQ(fnSSCodeToName(grid, 6, 5, 1, "TSL15", "CODE", "SNAME", 2), 1) << "% and _ are literal";
    EXPECT_EQ(grid.GetText(6, 1), "0002");
    EXPECT_EQ(colour(5), white);
    EXPECT_EQ(colour(6), white);

    grid.SetText(5, 1, "5%0");
    EXPECT_EQ(fnSSCodeToName(grid, 6, 5, 1, "TSL15", "CODE", "SNAME", 2), 0) << "a typed % matches only itself";
    EXPECT_EQ(grid.GetText(6, 1), "");
    EXPECT_EQ(colour(6), yellow);

    grid.SetText(5, 1, "해솔");
    EXPECT_EQ(fnSSCodeToName(grid, 6, 5, 1, "TSL15", "CODE", "SNAME", 2, "SELL_COM = 'N'"), 1);
    EXPECT_EQ(grid.GetText(6, 1), "0003");
    EXPECT_EQ(grid.GetText(5, 1), "베트남 해솔") << "the whole name comes back";

    grid.SetText(6, 1, "0001");
    EXPECT_EQ(fnSSCodeToName(grid, 6, 5, 1, "TSL15", "CODE", "SNAME", 1), 1);
    EXPECT_EQ(grid.GetText(5, 1), "해솔섬유");

    grid.SetText(6, 1, "");
    EXPECT_EQ(fnSSCodeToName(grid, 6, 5, 1, "TSL15", "CODE", "SNAME", 1), 0);
    EXPECT_EQ(grid.GetText(5, 1), "") << "an empty code empties the name";

    grid.SetText(6, 1, "0001");
    grid.SetText(5, 1, "kept");
    EXPECT_EQ(fnSSCodeToName(grid, 6, 5, 1, "NO_TABLE", "CODE", "SNAME", 1), -1);
    EXPECT_EQ(grid.GetText(5, 1), "kept");
    EXPECT_EQ(boxes().size(), 1) << "a look that cannot run is told";
}

// Of several codes that match, the pair takes the lowest, whatever order the rows were stored in:
// a name shared by two codes, or a part of a name typed into a grid, gives the same code on either
// database and at every run.
TEST_F(Lookups, SeveralMatchesGiveTheLowestCode)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 VALUES ('0000', '해솔섬유', 'Y')"));
    row("", "", "");
    grid.setMaxCols(6);
    struct Case {
        const char* what;
        std::function<int()> look;
        std::function<QString()> code;
        int result;
    };
    const Case cases[] = {
        {"a name of three codes in its box",
         [&] {
             codeBox.setText("x");
             nameBox.setText("해솔섬유");
             return fnCodeToName(codeBox, nameBox, "TSL15", "CODE", "SNAME", 2);
         },
         [&] { return codeBox.Text(); }, 3},
        {"a part of a name in a grid cell",
         [&] {
             grid.SetText(5, 1, "솔");
             return fnSSCodeToName(grid, 6, 5, 1, "TSL15", "CODE", "SNAME", 2);
         },
         [&] { return grid.GetText(6, 1); }, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.look(), c.result) << c.what;
        EXPECT_EQ(c.code(), "0000") << c.what;
    }
}

// A lookup that cannot run tells it once: the finder its caller opens next over the same boxes
// (or grid) is not opened, so no second box for the same fault follows; the clerk's next key or
// click outside a dialog, or other boxes, open the finder again.
TEST_F(Lookups, AFailedLookupShowsOneBoxAndNoFinder)
{
    cText otherCode, otherName;
    QDialog errorBox;
    row("", "0001", "kept");
    const struct {
        const char* what;
        bool grid;                       // the grid's row lookup and finder, else the boxes'
        std::function<void()> between;   // after the failure, before the finder
        QWidget* finderCode;             // the finder's boxes (grid: ignored)
        QWidget* finderName;
        int finders;                     // finders shown
        bool multi = false;              // the many-column finder, else the one-code one
    } cases[] = {
        {"the finder over the same boxes", false, {}, &codeBox, &nameBox, 0},
        {"the finder over the name box only", false, {}, nullptr, &nameBox, 0},
        {"a key in the error box between", false, [&] { QTest::keyClick(&errorBox, Qt::Key_Return); }, &codeBox, &nameBox, 0},
        {"the finder over other boxes", false, {}, &otherCode, &otherName, 1},
        {"the clerk's next key in the box", false, [&] { QTest::keyClick(&nameBox, Qt::Key_Shift); }, &codeBox, &nameBox, 1},
        {"the grid's finder after its row lookup", true, {}, nullptr, nullptr, 0},
        {"the grid's many-column finder after its row lookup", true, {}, nullptr, nullptr, 0, true},
        {"the many-column finder into the same boxes", false, {}, &codeBox, &nameBox, 0, true},
        {"the many-column finder into other boxes", false, {}, &otherCode, &otherName, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        codeBox.setText("0001");
        nameBox.setText("kept");
        const int before = int(dialogs.shown().size());
        if (c.grid)
            EXPECT_EQ(fnSSCodeToName(grid, 1, 2, 1, "NO_TABLE", "CODE", "SNAME", 1), -1);
        else
            EXPECT_EQ(fnCodeToName(codeBox, nameBox, "NO_TABLE", "CODE", "SNAME", 1), -1);
        if (c.between) c.between();
        if (c.finders) dialogs.answerFinder(std::nullopt);
        GridLookupColumnDef code, name;
        code.TargetCol = 1;
        code.FieldExpr = "CODE";
        code.ReturnFlag = true;
        name.TargetCol = 2;
        name.FieldExpr = "SNAME";
        name.ReturnFlag = true;
        std::vector<LookupColumnDef> boxDefs(2);
        boxDefs[0].Target = c.finderCode;
        boxDefs[0].FieldExpr = "CODE";
        boxDefs[0].ReturnFlag = true;
        boxDefs[1].Target = c.finderName;
        boxDefs[1].FieldExpr = "SNAME";
        boxDefs[1].ReturnFlag = true;
        const bool closed = c.multi && !c.grid
                                ? !fnCodeFindMulti(boxDefs, "거래처 찾기", "TSL15", " FROM TSL15 WHERE ''='' ", "A", 0, true, "E", 0)
                            : c.multi  ? fnCodeFindMulti_Dic({code, name}, grid, "거래처 찾기", "TSL15", " FROM TSL15 WHERE ''='' ",
                                                            "A", 1, 1, true, "E", 0)
                            : c.grid ? fnCodeFind_Dic(grid, "거래처 찾기", "TSL15", "CODE", "SNAME", {}, "A", 1, 1, "코드", 10, "이름", 20, 2)
                                   : fnCodeFind("거래처 찾기", "TSL15", "CODE", "SNAME", {}, "A", c.finderCode, "코드", 10, "이름", 20,
                                                c.finderName);
        EXPECT_TRUE(closed) << "nothing chosen";
        int shownBoxes = 0, shownFinders = 0;
        for (int i = before; i < int(dialogs.shown().size()); ++i)
            (dialogs.shown()[i].kind == platform::DialogKind::Finder ? shownFinders : shownBoxes) += 1;
        EXPECT_EQ(shownBoxes, 1) << "one box for one failure";
        EXPECT_EQ(shownFinders, c.finders);
        EXPECT_EQ(nameBox.Text(), "kept");
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        // what a case leaves over for the next: the clerk's key ends it
        QTest::keyClick(&codeBox, Qt::Key_Shift);
    }
}

// A parent changed: a child that cannot be looked up again is emptied, and that is told once.
TEST_F(Lookups, ChildPairsRecheckedUnderANewParent)
{
    cText styleCode, styleName, teamCode, teamName;
    int emptied = 0;
    const struct {
        const char* what;
        QString table;
        QString condition;
        QString codeAfter;
        int told;
    } cases[] = {
        {"still found under the condition", "TSL15", "SELL_COM = 'Y'", "0001", 0},
        {"no longer found", "TSL15", "SELL_COM = 'N'", "", 0},
        {"a look that cannot run", "NO_TABLE", "", "", 1},
    };
    for (const auto& c : cases) {
        styleCode.setText("0001");
        styleName.setText("해솔섬유");
        teamCode.setText("0004");
        teamName.setText("해솔섬유");
        const int before = boxes().size();
        const QString condition = c.condition;
        sbChildPairsRecheck({{&styleCode, &styleName, c.table, "CODE", "SNAME", [condition] { return condition; }, [&] { ++emptied; }},
                             {&teamCode, &teamName, c.table, "CODE", "SNAME", [condition] { return condition; }}});
        EXPECT_EQ(styleCode.Text(), c.codeAfter) << c.what;
        EXPECT_EQ(boxes().size() - before, c.told) << c.what;
    }
    EXPECT_EQ(emptied, 2);
}

// A condition panel's customer pair wired as the screens wire it, and a query that notes the code
// it reads.
class CustomerQueryScreen : public Screen {
public:
    CustomerQueryScreen() : Screen("KNTQ9913")
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&name);
        sbNameLookup({.code = &code,
                      .name = &name,
                      .table = "TSL15",
                      .codeCol = "CODE",
                      .nameCol = "SNAME",
                      .title = "거래처 찾기",
                      .codeHeader = "거래처코드",
                      .nameHeader = "거래처명"});
    }
    void Data_Query() override { queried << code.Text(); }

    cText code, name;
    QStringList queried; // the customer code of each query run
};

// A query run from the customer box before it is left reads the name typed there, as Enter or
// leaving would look it up: a name found gives its code; one found nowhere (the finder closed
// without a choice) runs no query over the code its edit emptied; a box left as it was, or
// erased, queries as before.
TEST_F(Lookups, AQueryFromTheNameBoxLooksTheTypedNameUp)
{
    // Focus only moves, and is only kept, in an active window.
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    ASSERT_TRUE(exec("INSERT INTO TSL15 VALUES ('0005', 'Sunny Knit', 'Y')"));
    registerScreen("KNTQ9913", [] { return new CustomerQueryScreen; });
    ASSERT_TRUE(shell_->grant("KNTQ9913"));
    auto* screen = static_cast<CustomerQueryScreen*>(fnScreenLoad("KNTQ9913"));
    ASSERT_NE(screen, nullptr);
    screen->SetFocus();
    QApplication::processEvents();
    const struct {
        const char* what;
        QString typed;                     // typed over the box's text ("-": the box left as it was)
        std::optional<std::optional<int>> finder; // the narrowed finder's answer, when it opens
        QStringList queried;               // the codes the query read
        QString nameAfter;
    } cases[] = {
        {"a name found", "Sunny Knit", {}, {"0005"}, "Sunny Knit"},
        {"a name found nowhere, the finder closed", "Nobody", std::optional<int>(), {}, ""},
        {"a beginning chosen in the finder", "Sun", std::optional<int>(0), {"0005"}, "Sunny Knit"},
        {"the box left as it was", "-", {}, {"0002"}, "O'Neil 50%_off"},
        {"the name erased: every customer", "", {}, {""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen->code.setText("0002");
        screen->name.setText("O'Neil 50%_off");
        screen->queried.clear();
        screen->name.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &screen->name);
        if (c.typed != "-") {
            screen->name.selectAll();
            QTest::keyClick(&screen->name, Qt::Key_Backspace);
            if (!c.typed.isEmpty()) QTest::keyClicks(&screen->name, c.typed);
            ASSERT_EQ(screen->code.Text(), "") << "the edit empties the code";
        }
        if (c.finder) dialogs.answerFinder(*c.finder);
        const int finders = int(dialogs.shown().size());
        gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
        EXPECT_EQ(screen->queried, c.queried);
        EXPECT_EQ(screen->name.Text(), c.nameAfter);
        EXPECT_EQ(int(dialogs.shown().size()) - finders, c.finder ? 1 : 0) << "the finder opened as Enter opens it";
        EXPECT_TRUE(dialogs.unusedAnswers().isEmpty());
    }
    screen->Unload();
    unregisterScreen("KNTQ9913");
}

} // namespace
