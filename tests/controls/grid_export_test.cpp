// The grid written into a workbook: read back from the file's XML parts.
#include <QProcess>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <xlsxwriter.h>

#include "controls/grid/xlsx_numbers.h"
#include "grid_test_util.h"
#include "gridtools/xlsx_reader.h"

namespace {

bool workbookWriterLoaded()
{
    void* handle = dlopen("libxlsxwriter.so." LXW_SOVERSION, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle); // only the reference RTLD_NOLOAD took
    return handle != nullptr;
}

// Taken before any test runs, when the program's own libraries are all loaded.
const bool workbookWriterLinked = workbookWriterLoaded();

QString part(const QString& file, const QString& name)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", file, name});
    if (!unzip.waitForFinished(10000))
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

TEST(GridExport, WritesTextNumbersSpansAndLeavesHiddenColumnsOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fpSpread grid;
    grid.setMaxCols(3);
    grid.setMaxRows(3);
    grid.Col = 2;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeFloat);
    grid.setTypeFloatSeparator(true);
    grid.SetText(1, 1, "원사");
    grid.SetText(2, 1, "1234.5");
    grid.AddCellSpan(1, 2, 1, 2);
    grid.SetText(1, 2, "합계");
    grid.SetText(3, 1, "K0001");
    grid.Col = 3;
    grid.setColHidden(true);
    grid.Col = 1;
    grid.Row = 1;
    grid.setBackColor(QColor(255, 255, 200));

    const QString file = dir.filePath("out.xls");
    ASSERT_TRUE(grid.ExportToExcel(file, "Sheet1", QString()));
    const QString sheet = part(file, "xl/worksheets/sheet1.xml");
    const QString strings = part(file, "xl/sharedStrings.xml");
    if (sheet.isEmpty())
        GTEST_SKIP() << "unzip is not available";
    EXPECT_TRUE(strings.contains("원사"));
    EXPECT_TRUE(strings.contains("합계"));
    EXPECT_TRUE(sheet.contains("<v>1234.5</v>"));
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A2:A3\"/>"));
    // the hidden column is no column of the sheet: neither its cells nor a hidden column
    EXPECT_FALSE(strings.contains("K0001"));
    EXPECT_FALSE(sheet.contains("hidden=\"1\""));
    EXPECT_FALSE(sheet.contains("r=\"C1\""));
    EXPECT_TRUE(part(file, "xl/styles.xml").contains("FFFFC8")); // the cell's colour
    EXPECT_TRUE(part(file, "xl/workbook.xml").contains("name=\"Sheet1\""));
}

TEST(GridExport, TheWorkbookWriterIsOpenedByTheFirstExportNotWithTheProgram)
{
    EXPECT_FALSE(workbookWriterLinked);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fpSpread grid;
    grid.setMaxCols(1);
    grid.setMaxRows(1);
    grid.SetText(1, 1, "원사");
    ASSERT_TRUE(grid.ExportToExcel(dir.filePath("out.xlsx"), "Sheet1", QString()));
    EXPECT_TRUE(workbookWriterLoaded());
}

TEST(GridExport, FailsOnAFolderThatCannotBeWritten)
{
    fpSpread grid;
    EXPECT_FALSE(grid.ExportToExcel("/nonexistent-folder/x.xls", "Sheet1", QString()));
}

TEST(GridExport, MarksOnlyEditAndStaticTextCellsThatBreakTheirTextAsWrapped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        int type;
        bool wordWrap;
        bool wrapped;
    };
    // every column with multi-line editing on, as the navigator's grids have it
    const Case cases[] = {
        {"edit", ss::CellTypeEdit, false, true},
        {"static text", ss::CellTypeStaticText, false, false},
        {"static text with word wrap", ss::CellTypeStaticText, true, true},
        {"number", ss::CellTypeNumber, true, false},
    };
    for (const Case& c : cases) {
        fpSpread grid;
        grid.setMaxCols(1);
        grid.setMaxRows(1);
        grid.Col = 1;
        grid.Row = -1;
        grid.setCellType(c.type);
        grid.setTypeTextWordWrap(c.wordWrap);
        grid.setTypeEditMultiLine(true);
        grid.SetText(1, 1, "12");
        const QString file = dir.filePath(QStringLiteral("%1.xls").arg(c.name));
        ASSERT_TRUE(grid.ExportToExcel(file, "Sheet1", QString())) << c.name;
        const QString styles = part(file, "xl/styles.xml");
        if (styles.isEmpty())
            GTEST_SKIP() << "unzip is not available";
        EXPECT_EQ(styles.contains("wrapText=\"1\""), c.wrapped) << c.name;
    }
}

// A number cell is written as the number it shows, at its decimals, whatever its stored text:
// one that was written before the column became a number column keeps its digits (a sum's float
// noise, more decimals than shown, a separator). The sheet's file spells each number as that
// value (the writer's own 16 digits would store the 89.9 of "89.90" as 89.90000000000001). A text
// cell that holds a number as the screens write one is a number at the text's own decimals; the
// number of a merged cell a number; codes of digits and other texts stay texts. Hidden columns
// between shown ones close up, and a span over them covers the shown ones.
TEST(GridExport, NumbersAreWrittenAsTheyShowAndTextsAsTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        int type;
        int decimals;
        bool separator;
        const char* text; // written while the column was an edit column
        const char* value; // what the sheet's file holds: the shown number, or the text
        bool number;
        const char* format;
        int rows = 1;     // merged over this many rows
    };
    const Case cases[] = {
        {"float noise of a sum", ss::CellTypeFloat, 1, true, "89.90000000000002", "89.9", true, "#,##0.0"},
        {"more decimals than shown", ss::CellTypeNumber, 2, false, "12.3456", "12.35", true, "0.00"},
        {"a whole number", ss::CellTypeInteger, 0, false, "12.6", "13", true, "0"},
        {"a separator in the text", ss::CellTypeFloat, 2, true, "1,234.5", "1234.5", true, "#,##0.00"},
        {"digits of a code", ss::CellTypeStaticText, 0, false, "0002", "0002", false, "General"},
        {"a screen's text", ss::CellTypeEdit, 0, false, "KNTQ0115", "KNTQ0115", false, "General"},
        {"a weight's sum", ss::CellTypeFloat, 2, true, "89.90000000000001", "89.9", true, "#,##0.00"},
        {"a weight", ss::CellTypeFloat, 2, true, "84.46", "84.46", true, "#,##0.00"},
        {"a total of tenths", ss::CellTypeFloat, 1, true, "0.30000000000000004", "0.3", true, "#,##0.0"},
        {"a box count in a text column", ss::CellTypeStaticText, 0, false, "28", "28", true, "0"},
        {"a box weight in a text column", ss::CellTypeEdit, 0, false, "18.10", "18.1", true, "0.00"},
        {"separators in a text", ss::CellTypeStaticText, 0, false, "1,234.50", "1234.5", true, "#,##0.00"},
        {"a negative text", ss::CellTypeStaticText, 0, false, "-5", "-5", true, "0"},
        {"blanks around a text", ss::CellTypeStaticText, 0, false, " 7 ", "7", true, "0"},
        {"a needle count merged over its rows", ss::CellTypeStaticText, 0, false, "24", "24", true, "0", 2},
        {"a balance merged over its rows", ss::CellTypeFloat, 2, true, "84.46", "84.46", true, "#,##0.00", 3},
        {"an average in parentheses", ss::CellTypeEdit, 0, false, "(18.25)", "(18.25)", false, "General"},
        {"a date", ss::CellTypeStaticText, 0, false, "2026/12/14", "2026/12/14", false, "General"},
        {"a separator out of place", ss::CellTypeStaticText, 0, false, "1,23", "1,23", false, "General"},
        {"more digits than a double holds", ss::CellTypeStaticText, 0, false, "1234567890123456", "1234567890123456", false,
         "General"},
        {"a point without decimals", ss::CellTypeStaticText, 0, false, "5.", "5.", false, "General"},
        {"a merged caption", ss::CellTypeStaticText, 0, false, "합계", "합계", false, "General", 2},
    };
    fpSpread grid;
    const int n = int(std::size(cases));
    // case i in column 2i, a hidden column before each
    grid.setMaxCols(2 * n);
    grid.setMaxRows(3);
    for (int i = 0; i < n; ++i) {
        const Case& c = cases[i];
        grid.SetText(2 * i + 1, 1, "H");
        grid.SetText(2 * i + 2, 1, c.text);
        if (c.rows > 1) grid.AddCellSpan(2 * i + 2, 1, 1, c.rows);
        grid.Col = 2 * i + 1;
        grid.setColHidden(true);
        grid.Col = 2 * i + 2;
        grid.Row = -1;
        grid.setCellType(c.type);
        if (c.type == ss::CellTypeFloat) {
            grid.setTypeFloatDecimalPlaces(c.decimals);
            grid.setTypeFloatSeparator(c.separator);
        } else if (c.type == ss::CellTypeNumber) {
            grid.setTypeNumberDecPlaces(c.decimals);
            grid.setTypeNumberShowSep(c.separator);
        }
    }
    grid.AddCellSpan(1, 2, 4, 1); // hidden, case 0, hidden, case 1
    grid.SetText(1, 2, "소계");

    const QString file = dir.filePath("numbers.xlsx");
    ASSERT_TRUE(grid.ExportToExcel(file, "Sheet1", QString()));
    const XlsxReader book(file);
    if (!book.ok())
        GTEST_SKIP() << "unzip is not available";
    QStringList merges{"A2:B2"};
    for (int i = 0; i < n; ++i) {
        const Case& c = cases[i];
        const QString ref = XlsxReader::ref(i + 1, 1);
        EXPECT_EQ(book.isNumber(ref), c.number) << c.what;
        EXPECT_EQ(book.cell(ref), c.value) << c.what;
        EXPECT_EQ(book.style(ref).numberFormat, c.format) << c.what;
        if (c.rows > 1) merges << ref + ":" + XlsxReader::ref(i + 1, c.rows);
    }
    EXPECT_TRUE(book.cell(XlsxReader::ref(n + 1, 1)).isEmpty()) << "no column beyond the shown ones";
    EXPECT_EQ(book.cell("A2"), "소계");
    std::sort(merges.begin(), merges.end());
    QStringList written = book.merges();
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, merges);
}

// A file that is no workbook of the writer's kind is left as it was.
TEST(GridExport, RespellingLeavesAFileItCannotReadAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("plain.xlsx");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no zip at all");
    f.close();
    EXPECT_FALSE(controls::fnWorkbookShortNumbers(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "no zip at all");
    EXPECT_EQ(controls::fnSheetShortNumbers(R"(<c r="A1" s="1"><v>89.90000000000001</v></c><c r="B1" t="s"><v>3</v></c>)"),
              R"(<c r="A1" s="1"><v>89.9</v></c><c r="B1" t="s"><v>3</v></c>)");
}
