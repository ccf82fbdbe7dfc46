// The form binding operations: clearing and filling the bound controls, the key fields' enabling,
// the required check, the grid row classification, the column locks, and Enter as Tab.
#include "grid_fixture.h"

#include "controls/buttons.h"
#include "controls/colors.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/mask_box.h"
#include "controls/boxes/rich_text_box.h"
#include "data/binding/bound_controls.h"
#include "controls/widget_props.h"
#include "data/binding/form_binding.h"
#include "number_refusal.h"

#include <QVBoxLayout>

namespace {

// Checks the tables that tie database fields to controls, and the like tables for grid columns.
// SetUp registers six controls in one field table; a test opens a one-row result, lets
// sbForm_FillFromResult write it into them, then reads the controls and each field's LoadedValue.
// The literal values carry no column names, so they must stand in the order of the sbForm_AddField
// calls. The grid tests use GridBinding and mostly build their own column tables, while the option
// button and Enter tests need no database.
class FormBinding : public datatest::DataTest {
public:
    void SetUp() override
    {
        DataTest::SetUp();
        // The blanks are deliberate: the stored 'A형' has to find this item although the texts
        // differ.
        combo.AddItem("  A형 ");
        combo.AddItem("B형");
        mask.setMask("####/##");
        number.setMaskDecimalPlaces(2);
        int n = 0;
        // The last argument links the label to the key, so both are enabled and disabled together.
        sbForm_AddField(fields, &key, "CODE", FLD_KEY, n, {}, &keyLabel);
        sbForm_AddField(fields, &check, "USE_YN", 0, n);
        sbForm_AddField(fields, &number, "AMOUNT", 0, n);
        sbForm_AddField(fields, &combo, "KIND", 0, n);
        sbForm_AddField(fields, &mask, "YYMM", 0, n);
        sbForm_AddField(fields, &text, "NOTE", FLD_DISPLAY, n);
    }
    // Opens a one-row result of the given fields.
    void open(db::DbSession& s, const QString& values)
    {
        ASSERT_TRUE(s.OpenResult("SELECT " + values)) << s.ErrorText().toStdString();
    }

    cText key, text;
    TextBox keyLabel;
    CheckBox check;
    cFloat number;
    ComboBox combo;
    MaskEdBox mask;
    // The table holds pointers to the controls above. Being declared last it is destroyed first,
    // so it does not outlive them.
    std::vector<FieldControlInfo> fields;
};

TEST_F(FormBinding, FillShowsTheRowAndLocksTheKeysClearEmptiesAndUnlocks)
{
    db::DbSession s(conn());
    open(s, "'0001', '1', '1234.5', 'A형', '202405', '비고'");
    sbForm_FillFromResult(s, fields);
    EXPECT_EQ(key.Text(), "0001");
    EXPECT_EQ(check.Value(), 1);
    EXPECT_DOUBLE_EQ(number.Value(), 1234.5);
    EXPECT_EQ(combo.ListIndex(), 0) << "blanks on both sides do not count";
    EXPECT_EQ(mask.Text(), "2024/05");
    EXPECT_EQ(text.Text(), "비고");
    EXPECT_FALSE(key.isEnabled());
    EXPECT_FALSE(keyLabel.isEnabled()) << "the linked control follows its field";
    EXPECT_TRUE(check.isEnabled());
    EXPECT_EQ(fields[1].LoadedValue, "1");
    // LoadedValue is the text as the box shows it after the fill, not the raw text of the result.
    EXPECT_EQ(fields[2].LoadedValue, number.Text());

    sbForm_Clear(fields);
    EXPECT_EQ(key.Text(), "");
    EXPECT_EQ(check.Value(), 0);
    EXPECT_DOUBLE_EQ(number.Value(), 0);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(mask.ClipText(), "");
    EXPECT_TRUE(key.isEnabled());
    EXPECT_TRUE(keyLabel.isEnabled());
    EXPECT_EQ(controls::BackColor(&text), controls::kDisplayColor) << "colours are left as they are";

    // A result without rows changes nothing.
    key.setText("kept");
    // The key stands enabled before the empty result, so a fill that locked the keys without a row
    // would be caught.
    key.setEnabled(true);
    ASSERT_TRUE(s.OpenResult("SELECT CODE FROM TSL15 WHERE 1 = 0"));
    sbForm_FillFromResult(s, fields);
    EXPECT_EQ(key.Text(), "kept");
    EXPECT_TRUE(key.isEnabled());
}

// A note of several lines in a multi-line box is bound as any text box: shown by the fill, read
// back as it stands, emptied by the clear.
TEST_F(FormBinding, AMultiLineBoxIsBoundAsATextBox)
{
    RichTextBox note;
    std::vector<FieldControlInfo> bound;
    int n = 0;
    sbForm_AddField(bound, &key, "CODE", FLD_KEY, n);
    sbForm_AddField(bound, &note, "NOTE", 0, n);
    db::DbSession s(conn());
    // The old text makes a fill that appends, or skips the box, visible.
    note.setText("the note of the record shown before");
    open(s, "'0001', 'line 1\n\nline 3'");
    sbForm_FillFromResult(s, bound);
    EXPECT_EQ(note.Text(), QString("line 1\n\nline 3"));
    EXPECT_EQ(data::fnControlText(&note), QString("line 1\n\nline 3"));
    sbForm_Clear(bound);
    EXPECT_EQ(note.Text(), QString());
}

TEST_F(FormBinding, CheckBoxAndNumberFieldsFromOddTexts)
{
    struct Case {
        const char* field;
        int ticked;
        const char* loaded;
    };
    // The text counts as a number, and only one that rounds to 1 ticks the box: '0.6' gives 1,
    // while '2' and '-1' leave it unticked. LoadedValue follows the box, so '2' is kept as "0".
    const Case cases[] = {{"'1'", 1, "1"}, {"''", 0, "0"}, {"'0'", 0, "0"}, {"'2'", 0, "0"}, {"'-1'", 0, "0"}, {"'0.6'", 1, "1"}};
    for (const Case& c : cases) {
        db::DbSession s(conn());
        open(s, QString("'K', %1, '', 'none', '', ''").arg(c.field));
        // Ticked beforehand, so an unticked box afterwards is the work of the fill.
        check.setValue(1);
        sbForm_FillFromResult(s, fields);
        EXPECT_EQ(check.Value(), c.ticked) << c.field;
        EXPECT_EQ(fields[1].LoadedValue, c.loaded) << c.field;
        EXPECT_DOUBLE_EQ(number.Value(), 0) << "an empty number is 0";
        EXPECT_EQ(combo.ListIndex(), -1) << "no item matches";
    }
}

// A stored text that is no number, in a check box's or a number box's field: the error box says
// so in the clerk's work language, not in the toolkit's English.
TEST_F(FormBinding, AFieldThatIsNoNumberIsSaidSoInTheWorkLanguage)
{
    struct Case {
        const char* what;
        const char* values;
    };
    // The second value goes to the check box and the third to the number box; the rest of each row
    // is acceptable, so a single message is expected.
    const Case cases[] = {{"a check box", "'K', 'Y', '', '', '', ''"}, {"a number box", "'K', '0', 'abc', '', '', ''"}};
    const char* korean = "형식이 일치하지 않습니다.";
    const char* vietnamese = "Kiểu dữ liệu không khớp.";
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, korean, vietnamese, [&](const char* says) {
            const qsizetype before = boxes().size();
            db::DbSession s(conn());
            open(s, c.values);
            sbForm_FillFromResult(s, fields);
            ASSERT_EQ(boxes().size(), before + 1);
            // An entry of boxes() is the title, a bar and the message, so the end of it is
            // compared.
            EXPECT_TRUE(boxes().last().endsWith(QString("|") + QString::fromUtf8(says))) << boxes().last().toStdString();
        });
}

TEST_F(FormBinding, RequiredCheckFindsTheFirstEmptyKey)
{
    cText second, third;
    CheckBox keyCheck;
    std::vector<FieldControlInfo> keys;
    int n = 0;
    sbForm_AddField(keys, &keyCheck, "FLAG", FLD_KEY, n);
    sbForm_AddField(keys, &second, "A", FLD_KEY, n);
    // The further flag bits beside FLD_KEY must not hide that this is a key.
    sbForm_AddField(keys, &third, "B", FLD_KEY | 2 | 16, n);
    second.setText("   ");
    // The result is the position in the table counted from 0: the check box is 0, the blank-filled
    // box 1, the empty one 2. With nothing missing it is -1.
    EXPECT_EQ(fnCheckRequired(keys), 2) << "blanks count as filled; a key check box never counts";
    third.setText("x");
    EXPECT_EQ(fnCheckRequired(keys), -1);
}

// The grid, its column table and the row() helper come from GridTest.
class GridBinding : public datatest::GridTest {};

TEST_F(GridBinding, RowStateOfTheSaves)
{
    // Columns: SEQ key, PAY_TERM, USE_YN check, AMOUNT, SNAME display; a second key for one case.
    struct Case {
        const char* what;
        QStringList cells;
        bool twoKeys;
        int state;
    };
    // State 0 is a row with all its keys, 1 a row with nothing entered, and 2 a row with content
    // but a key missing. Display text and an unticked box do not count as content.
    const Case cases[] = {
        {"keys filled", {"1", "", "", "", ""}, false, 0},
        {"keys filled, other cells anything", {"1", "x", "1", "5", "y"}, false, 0},
        {"empty row with display text", {"", "", "", "", "표시"}, false, 1},
        {"empty row with an unticked box", {"", "", "0", "", ""}, false, 1},
        {"keys empty, a ticked box", {"", "", "1", "", ""}, false, 2},
        {"keys empty, a value", {"", "x", "", "", ""}, false, 2},
        {"one of two keys", {"1", "", "", "", ""}, true, 2},
    };
    for (const Case& c : cases) {
        grid.setMaxRows(1);
        // Written for both values, so no case depends on the flags left by the one before.
        columns[1].Flags = c.twoKeys ? FLD_KEY : 0;
        // Grid columns count from 1 and the cells list from 0.
        for (int col = 1; col <= 5; ++col)
            grid.SetText(col, 1, c.cells[col - 1]);
        EXPECT_EQ(fnGridRowState(grid, columns, 1), c.state) << c.what;
    }
}

TEST_F(GridBinding, ColumnLocksFollowTheFlags)
{
    fpSpread g;
    g.setMaxCols(0);
    g.setMaxRows(2);
    std::vector<GridColumnInfo> cols;
    int n = 0;
    sbSS_AddColumn(cols, g, "A", "A", "C", "", 5, 0, 0, 0, n);
    sbSS_AddColumn(cols, g, "B", "B", "C", "", 5, 0, 0, FLD_LOCKED, n);
    // This combo column has no key flag of its own; the key flag on D, next to it, is what locks
    // it.
    sbSS_AddColumn(cols, g, "C", "C", "M", "", 5, 0, 0, 0, n);
    sbSS_AddColumn(cols, g, "D", "D", "C", "", 5, 0, 0, FLD_KEY, n);
    sbSS_AddColumn(cols, g, "E", "E", "C", "", 5, 0, 0, FLD_DISPLAY, n);
    for (int c = 1; c <= 5; ++c)
        g.SetText(c, 1, "x");
    g.BlockMode = false;
    g.Col = 5;
    g.Row = 1;
    // Colours the current cell, the one Col and Row point at, with a colour the locking does not
    // use, so a repainted display column would show.
    g.setBackColor(QColor(1, 2, 3));
    g.Row = 1;
    sbSS_ColLockByFlag(g, cols);

    // Lock and BackColor are read from the current cell, so each call moves Col and Row.
    auto lockOf = [&](int col) {
        g.BlockMode = false;
        g.Col = col;
        g.Row = 1;
        return std::pair(g.Lock(), g.BackColor());
    };
    EXPECT_EQ(lockOf(1), std::pair(false, QColor(255, 255, 255)));
    EXPECT_EQ(lockOf(2), std::pair(true, QColor(255, 255, 210)));
    EXPECT_EQ(lockOf(3), std::pair(true, QColor(255, 255, 210))) << "a combo column is judged by the key after it";
    EXPECT_EQ(lockOf(4).second, QColor(255, 255, 255)) << "the column after a combo is passed over";
    EXPECT_EQ(lockOf(5).second, QColor(1, 2, 3)) << "a display column keeps its colour";

    // The table now describes four of the grid's five columns, and the mismatch must raise an
    // exception instead of passing quietly.
    cols.pop_back();
    EXPECT_THROW(sbSS_ColLockByFlag(g, cols), std::out_of_range);
}

// A code list followed by its name list is one choice: a key pair locks both lists on the
// filled rows, a free pair leaves the name list as the clerk may change it.
TEST_F(GridBinding, AKeyListPairLocksBothLists)
{
    struct Case {
        const char* what;
        int nameFlags;
        bool locked;
    };
    const Case cases[] = {
        {"key pair", FLD_KEY, true},
        {"locked pair", FLD_LOCKED, true},
        {"free pair", 0, false},
    };
    for (const Case& k : cases) {
        fpSpread g;
        g.setMaxCols(0);
        g.setMaxRows(1);
        std::vector<GridColumnInfo> cols;
        int n = 0;
        sbSS_AddColumn(cols, g, "CODE", "CODE", "M", "", 5, 0, 0, k.nameFlags, n);
        sbSS_AddColumn(cols, g, "NAME", "NAME", "M", "", 5, 0, 0, k.nameFlags, n);
        // A free column after the pair: a name list judged by its right-hand neighbour would stay
        // unlocked, and a lock reaching too far would show here.
        sbSS_AddColumn(cols, g, "ETC", "ETC", "C", "", 5, 0, 0, 0, n);
        for (int c = 1; c <= 3; ++c)
            g.SetText(c, 1, "x");
        sbSS_ColLockByFlag(g, cols);
        for (int c : {1, 2}) {
            g.BlockMode = false;
            g.Col = c;
            g.Row = 1;
            EXPECT_EQ(g.Lock(), k.locked) << k.what << ", column " << c;
        }
        g.Col = 3;
        EXPECT_FALSE(g.Lock()) << k.what;
    }
}

TEST_F(GridBinding, RowToFormFindsTheRowOfTheRecord)
{
    row("", "1", "a");
    row("", "2", "b");
    row("", "2", "c");
    cText seq, term;
    std::vector<FieldControlInfo> form;
    int n = 0;
    sbForm_AddField(form, &seq, "SEQ", FLD_KEY, n);
    sbForm_AddField(form, &term, "PAY_TERM", 0, n);
    seq.setText(" 2");
    term.setText("c ");
    // Each pair is a field's position and a column's, both from 0, so {0, 1} compares SEQ with
    // grid column 2. Row 2 has the 2 but b for the term; row 3 matches both, blanks at the ends
    // ignored.
    sbSS_RowToForm({{0, 1}, {1, 2}}, form, grid);
    EXPECT_EQ(grid.ActiveRow(), 3);
    sbSS_RowToForm({}, form, grid);
    EXPECT_EQ(grid.ActiveRow(), 1) << "no pairs: the first row matches";
}

TEST(OptionTags, SetByTagMirrorsTheGroupInATextBox)
{
    QWidget group;
    auto* zero = new OptionButton(&group);
    auto* one = new OptionButton(&group);
    controls::setTag(zero, "0");
    controls::setTag(one, "1");
    cText box;
    box.setText("1");
    sbControl_SetByTag({zero, one}, box);
    EXPECT_TRUE(one->Value());
    box.setText("7");
    sbControl_SetByTag({zero, one}, box);
    EXPECT_TRUE(zero->Value()) << "an unknown text chooses the first button";
    // With 1 as the last argument the direction turns: the box, last set to "7", receives the text
    // "1".
    sbControl_SetByTag({zero, one}, box, 1);
    EXPECT_EQ(box.Text(), "1");
}

TEST(EnterAsTab, MovesOnOutsideTheGridsOnly)
{
    QWidget form;
    auto* first = new cText(&form);
    auto* second = new cText(&form);
    auto* grid = new sSpread(&form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(grid);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    first->setFocus();
    // Lets the focus change take effect before the Enter is tried.
    QCoreApplication::processEvents();

    // The key code is changed in place: 13, Enter, becomes 0 once the focus has moved.
    int key = 13;
    sbEnterToTab(key, &form);
    EXPECT_EQ(key, 0) << "the text box gets no Enter";
    EXPECT_TRUE(second->hasFocus());

    key = 9;
    sbEnterToTab(key, &form);
    EXPECT_EQ(key, 9) << "other keys pass";

    // The focus goes to the view inside the grid, so the grid has to be recognised from its child.
    grid->cellView()->setFocus();
    QCoreApplication::processEvents();
    key = 13;
    sbEnterToTab(key, &form);
    EXPECT_EQ(key, 13) << "Enter in a grid keeps its meaning there";
}

} // namespace
