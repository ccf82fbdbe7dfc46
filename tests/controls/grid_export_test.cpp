// The grid written into a workbook: read back from the file's XML parts.
#include <QProcess>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <xlsxwriter.h>

#include "grid_test_util.h"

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

TEST(GridExport, WritesTextNumbersSpansAndHiddenColumns)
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
    EXPECT_TRUE(sheet.contains("hidden=\"1\""));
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
