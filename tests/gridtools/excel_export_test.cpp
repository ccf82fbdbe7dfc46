// Export of a navigator grid to a workbook, read back from the file.
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "app/messages.h"
#include "controls/widget_props.h"
#include "gridtools/excel_export.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "grid_test_support.h"
#include "platform/clock.h"
#include "xlsx_reader.h"

namespace {

// A navigator grid of two header rows and two totals rows: 구분 over 코드 and 이름, then 수량 and
// 중량, three data rows.
class ExcelExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        sbMessages_Init({});
        platform::Clock::set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        gsExcelDir = dir.path() + QLatin1Char('/');
        sbSSNav_CreateControls(&panel, true);
        nav.HasSum = true;
        nav.SumRows = 2;
        nav.HeaderRows = 2;
        nav.ColCount = 4;
        sbSSNav_Bind(&panel, nav, 0);
        sbSSNav_InitButtons(nav);
        sbSSNav_SetColumn(nav, 0, "NO", 4, 5, 2, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(nav, 1, "구분|코드", 4, 5, 2, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(nav, 2, "구분|이름", 8, 5, 0, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(nav, 3, "수량", 5, 13, 1, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(nav, 4, "중량", 6, 132, 1, 2, 0, false, true, false, false);
        sbSSNav_ApplyColumns(nav);
        sbSSNav_ApplyHeaders(nav);
        fpSpread& ss = *nav.SS;
        fillRows(3);
        ss.Col = 2;
        ss.Row = 2;
        ss.setBackColor(QColor(255, 200, 0));
        ss.setForeColor(QColor(0, 0, 255));
        fpSpread& sum = *nav.SS_SUM;
        sum.SetText(0, 1, "합계");
        sum.SetText(3, 1, "30");
        sum.SetText(4, 1, "61.5");
        sum.SetText(3, 2, "10");
        sum.Col = 4;
        sum.Row = 1;
        sum.setForeColor(QColor(255, 0, 0));
        sum.setBackColor(QColor(220, 240, 255));
    }
    void TearDown() override { platform::Clock::reset(); }

    void fillRows(int rows)
    {
        fpSpread& ss = *nav.SS;
        ss.setMaxRows(rows);
        for (int r = 1; r <= rows; ++r) {
            ss.SetText(1, r, QString("C%1").arg(r));
            ss.SetText(2, r, QString("이름 %1").arg(r));
            ss.SetText(3, r, QString::number(r * 5));
            ss.SetText(4, r, QString::number(r * 10.25, 'f', 2));
        }
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Exports to `file`, the save dialog answered with it, and the boxes answered OK.
    std::vector<BoxSeen> exportTo(const std::optional<QString>& file, int boxes = 1, const QString& title = "시험")
    {
        std::vector<BoxSeen> seen;
        dialogs.answerSave(file);
        for (int i = 0; i < boxes; ++i)
            answerBox(dialogs, 1, &seen);
        fnSSExportExcel(nav, title, true);
        return seen;
    }
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QWidget panel;
    GridNavInfo nav;
    platform::ScopedScriptedDialogs dialogs;
};

TEST_F(ExcelExport, WorkbookHoldsHeadersRowsAndTotalsAsTheGridShowsThem)
{
    const QString file = path("out.xlsx");
    const std::vector<BoxSeen> seen = exportTo(file);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "자료가 저장되었습니다.");
    EXPECT_EQ(seen[0].lines, (QStringList{"아래 경로로 저장하였습니다.", "", "경로 : " + file}));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    XlsxReader x(file);
    ASSERT_TRUE(x.ok());
    // two header rows with the header's spans
    EXPECT_EQ(x.cell("A1"), "구분");
    EXPECT_EQ(x.cell("A2"), "코드");
    EXPECT_EQ(x.cell("B2"), "이름");
    EXPECT_EQ(x.cell("C1"), "수량");
    EXPECT_TRUE(x.merges().contains("A1:B1"));
    EXPECT_TRUE(x.merges().contains("C1:C2"));
    EXPECT_EQ(x.style("A1").hAlign, "center");
    // the data, as the grid holds it
    fpSpread& ss = *nav.SS;
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(x.cell(XlsxReader::ref(1, r + 2)), ss.GetText(1, r));
        EXPECT_EQ(x.cell(XlsxReader::ref(2, r + 2)), ss.GetText(2, r));
        EXPECT_TRUE(x.isNumber(XlsxReader::ref(4, r + 2)));
        EXPECT_DOUBLE_EQ(x.cell(XlsxReader::ref(4, r + 2)).toDouble(), r * 10.25);
    }
    EXPECT_EQ(x.style("B4").fill, QColor(255, 200, 0));
    EXPECT_EQ(x.style("B4").font, QColor(0, 0, 255));
    EXPECT_EQ(x.style("D3").hAlign, "right");
    // the totals rows, their first column one cell over both, their numbers numbers at their
    // column's format
    EXPECT_EQ(x.cell("A6"), "합계");
    EXPECT_TRUE(x.merges().contains("A6:A7"));
    for (const auto& [ref, value, format] :
         {std::tuple{"C6", "30", "#,##0"}, std::tuple{"D6", "61.5", "#,##0.00"}, std::tuple{"C7", "10", "#,##0"}}) {
        EXPECT_TRUE(x.isNumber(ref)) << ref;
        EXPECT_EQ(x.cell(ref), value) << ref;
        EXPECT_EQ(x.style(ref).numberFormat, format) << ref;
    }
    EXPECT_EQ(x.style("D3").numberFormat, "#,##0.00");
    EXPECT_EQ(x.style("D6").font, QColor(255, 0, 0));
    EXPECT_EQ(x.style("D6").fill, QColor(220, 240, 255));
    EXPECT_EQ(x.style("D6").hAlign, "right");
    EXPECT_EQ(x.lastRow(), 7);

    // the grid on the screen is as before
    EXPECT_EQ(ss.MaxRows(), 3);
    EXPECT_EQ(ss.GetText(1, 1), "C1");
    EXPECT_EQ(ss.GetCellSpan(1, 1), ss::SpanNo);
    EXPECT_TRUE(ss.ReDraw());
    EXPECT_EQ(gsExcelDir, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(filesInFolder(), QStringList{"out.xlsx"});
}

// A hidden column (a code the screen keeps) is no column of the sheet; the totals' caption goes
// into the first column that is shown, and a header over a hidden column covers the shown ones.
TEST_F(ExcelExport, HiddenColumnsAreLeftOut)
{
    fpSpread& ss = *nav.SS;
    ss.Col = 1;
    ss.setColHidden(true);
    const QString file = path("shown.xlsx");
    exportTo(file);
    XlsxReader x(file);
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.cell("A1"), "구분");
    EXPECT_EQ(x.cell("A2"), "이름");
    EXPECT_EQ(x.cell("B1"), "수량");
    EXPECT_TRUE(x.merges().contains("B1:B2"));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(x.cell(XlsxReader::ref(1, r + 2)), ss.GetText(2, r));
        EXPECT_EQ(x.cell(XlsxReader::ref(2, r + 2)), QString::number(r * 5));
        EXPECT_TRUE(x.isNumber(XlsxReader::ref(2, r + 2)));
    }
    EXPECT_EQ(x.cell("A6"), "합계");
    EXPECT_TRUE(x.merges().contains("A6:A7"));
    EXPECT_EQ(x.cell("C6"), "61.5");
    EXPECT_TRUE(x.cell("D3").isEmpty()) << "no column beyond the shown ones";
    EXPECT_EQ(ss.GetText(1, 1), "C1");
}

// The first save dialog of a run opens in the user's documents folder (or the home folder when
// there is none), never in the program's folder; later ones where the last file went.
TEST_F(ExcelExport, TheSaveDialogStartsInTheDocumentsFolder)
{
    const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        if (savedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig);
    });
    const QString home = path("home");
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", path("home/.config").toUtf8()); // no folders of the user's own naming
    ASSERT_TRUE(QDir().mkpath(home));
    const auto offered = [this] {
        dialogs.answerSave(std::nullopt);
        fnSSExportExcel(nav, "시험", true);
        return dialogs.shown().isEmpty() ? QString() : dialogs.shown().last().dir;
    };
    gsExcelDir.clear();
    EXPECT_EQ(offered(), home + "/20240315 시험.xlsx") << "no documents folder: the home folder";
    ASSERT_TRUE(QDir().mkpath(home + "/Documents"));
    gsExcelDir.clear();
    EXPECT_EQ(offered(), home + "/Documents/20240315 시험.xlsx");
    EXPECT_EQ(offered(), home + "/Documents/20240315 시험.xlsx") << "kept for the run";
    ASSERT_TRUE(QDir().mkpath(path("sent")));
    exportTo(path("sent/one.xlsx"));
    EXPECT_EQ(offered(), path("sent") + "/20240315 시험.xlsx");
}

TEST_F(ExcelExport, ALargeGridExportsEveryRow)
{
    fillRows(5000);
    const QString file = path("big.xlsx");
    exportTo(file);
    XlsxReader x(file);
    EXPECT_EQ(x.lastRow(), 2 + 5000 + 2);
    EXPECT_EQ(x.cell("B5002"), "이름 5000");
}

TEST_F(ExcelExport, ABlankGridIsRefusedAndOneRowIsWritten)
{
    nav.SS->setMaxRows(1);
    nav.SS->ClearRange(1, 1, -1, -1, true);
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 1, &seen);
    fnSSExportExcel(nav, "시험", true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "조회된 데이타가 없습니다.");
    EXPECT_EQ(seen[0].lines, QStringList{"저장할 데이타가 존재하지 않아 저장을 취소합니다."});
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    nav.SS->SetText(2, 1, "하나");
    exportTo(path("one.xlsx"));
    EXPECT_EQ(XlsxReader(path("one.xlsx")).cell("B3"), "하나");
}

TEST_F(ExcelExport, DefaultNameIsTheDateAndTheCleanedCaption)
{
    dialogs.answerSave(std::nullopt); // cancelled: nothing more happens
    fnSSExportExcel(nav, "원사/입고:현황?", true);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].dir, gsExcelDir + "20240315 원사입고현황?.xlsx");
    EXPECT_EQ(dialogs.shown()[0].filter, "Excel File (*.xlsx)");
    EXPECT_EQ(dialogs.shown()[0].title, "엑셀로 내보내기");
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(ExcelExport, FileNameCleaning)
{
    EXPECT_EQ(fnFileNameClean(R"(a\b/c:d<e>f|g*h?i"j)", "_"), R"(a_b_c_d_e_f_g*h?i"j)");
    EXPECT_EQ(fnFileNameClean("가/나", ""), "가나");
}

TEST_F(ExcelExport, AnEmptyNameIsReported)
{
    std::vector<BoxSeen> seen = exportTo(dir.path() + QLatin1Char('/'));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "작업을 취소하셨습니다.");
    EXPECT_EQ(seen[0].lines, QStringList{"작업이 취소되거나 파일명이 정상적으로 입력되지 않았습니다."});
}

TEST_F(ExcelExport, AnExistingFileIsReplacedOnlyOnYes)
{
    const QString file = path("old.xlsx");
    for (long answer : {kAnswerNo, 0L, kAnswerYes}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        std::vector<BoxSeen> seen;
        dialogs.answerSave(file);
        answerBox(dialogs, answer, &seen);
        if (answer == kAnswerYes)
            answerBox(dialogs, 1);
        fnSSExportExcel(nav, "시험", true);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0].title, "파일이 이미 존재합니다.");
        EXPECT_EQ(seen[0].defaultButton, 3); // No is the default
        QFile check(file);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll() == "old", answer != kAnswerYes) << answer;
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
    EXPECT_EQ(XlsxReader(file).cell("A3"), "C1");
}

TEST_F(ExcelExport, AFileOpenElsewhereIsNotTouched)
{
    const QString file = path("open.xlsx");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    QFile lock(path(".~lock.open.xlsx#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    std::vector<BoxSeen> seen;
    dialogs.answerSave(file);
    answerBox(dialogs, kAnswerYes);
    answerBox(dialogs, 1, &seen);
    fnSSExportExcel(nav, "시험", true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "오류가 발생했습니다.");
    EXPECT_EQ(seen[0].lines, (QStringList{"파일에 쓸 수 없습니다 (권한 없음).", "파일이 사용중이면 닫아주십시오."}));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
}

// A name the user chose that is there and is no regular file (a pipe) is refused with the reason and
// stays what it was: the workbook is put in place by a rename, which would replace it.
TEST_F(ExcelExport, APathThatIsNoRegularFileIsRefusedAndKept)
{
    const QString pipe = path("pipe.xlsx");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::vector<BoxSeen> seen = exportTo(pipe); // refused before asking to replace it
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "저장을 실패하였습니다.");
    ASSERT_FALSE(seen[0].lines.isEmpty());
    EXPECT_EQ(seen[0].lines[0], "파일로 저장할 수 없는 경로입니다 (장치 또는 파이프).");
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(ExcelExport, UnwritablePlacesFailWithoutLeavingAnything)
{
    QFile plain(path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString badFolder = path("plain") + "/out.xlsx"; // a folder that cannot hold files
    const QString badName = path(QString(300, QChar(u'가')) + ".xlsx");
    for (const QString& file : {badFolder, badName}) {
        const std::vector<BoxSeen> seen = exportTo(file);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, "저장을 실패하였습니다.");
        EXPECT_EQ(seen[0].lines, QStringList{"정상적으로 저장되지 않았습니다."});
        EXPECT_EQ(nav.SS->MaxRows(), 3);
    }
    EXPECT_EQ(filesInFolder(), QStringList{"plain"});
    // the next export still starts in the folder chosen last
    dialogs.answerSave(std::nullopt);
    fnSSExportExcel(nav, "다음", true);
    EXPECT_TRUE(dialogs.shown().last().dir.startsWith(dir.path() + "/20240315 다음"));
}

// The Excel button of the query screens over a plain grid: two columns under one header row.
class ExportButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        sbMessages_Init({});
        platform::Clock::set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
        gsExcelDir = dir.path() + QLatin1Char('/');
        grid.setMaxCols(2);
        grid.setColHeaderRows(1);
        grid.SetText(1, ss::SpreadHeader, "송장번호");
        grid.SetText(2, ss::SpreadHeader, "수량");
        shape.name = " 현장반입목록";
        shape.withHeaders = true;
        dialogs.setAnswerOkBoxes(true);
    }
    void TearDown() override { platform::Clock::reset(); }
    void rows(int n)
    {
        grid.setMaxRows(n);
        for (int r = 1; r <= n; ++r) grid.SetText(2, r, QString::number(r * 3));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void oldFile(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // "title|text" of each message box shown.
    QStringList boxes() const
    {
        QStringList out;
        for (const auto& d : dialogs.shown())
            if (d.kind == platform::DialogKind::MessageBox) out << d.title + "|" + d.text;
        return out;
    }
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
    fpSpread grid;
    SSExport shape;
    platform::ScopedScriptedDialogs dialogs;
};

// One row whose first cell is blank is refused however the other cells read (and no grid at all);
// two rows are written even when blank.
TEST_F(ExportButton, EmptyGridIsRefusedTwoRowsAreWritten)
{
    for (int n : {0, 1}) {
        rows(n);
        EXPECT_FALSE(fnSSExportButton(grid, shape)) << n;
    }
    EXPECT_EQ(boxes(), QStringList({"내보내기|조회된 데이타가 없습니다.     ", "내보내기|조회된 데이타가 없습니다.     "}));
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(grid.ActiveCol(), 1);
    rows(2);
    grid.ClearRange(1, 1, -1, -1, true);
    const QString file = path("blank.xlsx");
    dialogs.answerSave(file);
    EXPECT_TRUE(fnSSExportButton(grid, shape));
    EXPECT_EQ(boxes().last(), "저장성공|아래 경로로 저장하였습니다.     \r\n\r\n경로 : " + file + "     ");
    EXPECT_TRUE(XlsxReader(file).ok());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(ExportButton, DefaultNameAndCancel)
{
    rows(3);
    dialogs.answerSave(std::nullopt);
    EXPECT_FALSE(fnSSExportButton(grid, shape));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].dir, gsExcelDir + "20261218 현장반입목록.xlsx");
    EXPECT_EQ(dialogs.shown()[0].filter, "Excel File (*.xlsx)");
    EXPECT_EQ(dialogs.shown()[0].title, "엑셀로 내보내기");
    EXPECT_TRUE(boxes().isEmpty()) << "a cancelled dialog is silent";
    dialogs.answerSave(dir.path() + "/");
    EXPECT_FALSE(fnSSExportButton(grid, shape));
    EXPECT_EQ(boxes(), QStringList({"저장오류|작업을 취소하셨습니다.     "}));
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(ExportButton, AnExistingFileIsKeptOnNo)
{
    rows(3);
    const QString file = path("old.xlsx");
    oldFile(file);
    dialogs.answerSave(file);
    dialogs.answerMessage(platform::ID_NO, "덮어쓰시겠습니까");
    EXPECT_FALSE(fnSSExportButton(grid, shape));
    EXPECT_EQ(contents(file), "old");
    EXPECT_EQ(boxes(), QStringList({"내보내기|파일이 이미 존재합니다. 파일을 덮어쓰시겠습니까?     "}));
    dialogs.answerSave(file);
    dialogs.answerMessage(platform::ID_YES);
    EXPECT_TRUE(fnSSExportButton(grid, shape));
    EXPECT_EQ(XlsxReader(file).cell("B2"), "3");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_EQ(filesInFolder(), QStringList{"old.xlsx"});
}

// The header row goes above the rows only when asked; either way the grid is as before.
TEST_F(ExportButton, HeaderRowsInOrOutAndTheGridUnchanged)
{
    rows(2);
    grid.SetText(1, 1, "R-1");
    grid.setProtect(true);
    grid.setScrollBars(ss::ScrollBarsNone);
    for (bool headers : {true, false}) {
        shape.withHeaders = headers;
        const QString file = path(headers ? "with.xlsx" : "without.xlsx");
        dialogs.answerSave(file);
        ASSERT_TRUE(fnSSExportButton(grid, shape));
        const XlsxReader x(file);
        ASSERT_TRUE(x.ok());
        EXPECT_EQ(x.cell("A1"), headers ? "송장번호" : "R-1") << headers;
        EXPECT_EQ(x.cell("B2"), headers ? "3" : "6") << headers;
        EXPECT_EQ(x.lastRow(), headers ? 3 : 2) << headers;
        EXPECT_EQ(grid.MaxRows(), 2);
        EXPECT_EQ(grid.GetText(1, 1), "R-1");
        EXPECT_EQ(grid.GetText(1, ss::SpreadHeader), "송장번호");
        EXPECT_TRUE(grid.Protect());
        EXPECT_EQ(grid.ScrollBars(), ss::ScrollBarsNone);
    }
}

// A screen's Excel button that states only the name after the date writes the grid's header row
// above its rows, as every screen's export does.
TEST_F(ExportButton, AScreenThatStatesOnlyItsNameGetsTheHeaderRow)
{
    rows(2);
    SSExport plain;
    plain.name = " 원사입고내역";
    const QString file = path("plain.xlsx");
    dialogs.answerSave(file);
    ASSERT_TRUE(fnSSExportButton(grid, plain));
    const XlsxReader x(file);
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.cell("A1"), "송장번호");
    EXPECT_EQ(x.cell("B1"), "수량");
    EXPECT_EQ(x.cell("B2"), "3");
    EXPECT_TRUE(x.isNumber("B2"));
    EXPECT_EQ(x.lastRow(), 3);
}

// A write that fails shows the standard error box with its reason, keeps what the
// chosen name held and leaves no temporary file: a folder in the file's place, a name too long
// for the file system, a folder that is a plain file.
TEST_F(ExportButton, AFailingWriteKeepsTheOldFile)
{
    rows(3);
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken.xlsx/inside"));
    oldFile(path("plain"));
    const struct {
        QString file;
        bool asksToReplace;
    } cases[] = {{path("taken.xlsx"), true}, {path(QString(300, QChar(u'가')) + ".xlsx"), false}, {path("plain/out.xlsx"), false}};
    for (const auto& c : cases) {
        dialogs.answerSave(c.file);
        if (c.asksToReplace) dialogs.answerMessage(platform::ID_YES);
        EXPECT_FALSE(fnSSExportButton(grid, shape)) << c.file.toStdString();
        ASSERT_FALSE(boxes().isEmpty());
        EXPECT_TRUE(boxes().last().startsWith(gsMsgTitle() + "|")) << boxes().last().toStdString();
        EXPECT_NE(boxes().last(), gsMsgTitle() + "|") << "the reason is shown";
        EXPECT_EQ(grid.MaxRows(), 3);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
    EXPECT_EQ(filesInFolder(), QStringList({"plain", "taken.xlsx"}));
    EXPECT_TRUE(QFileInfo::exists(path("taken.xlsx/inside")));
    EXPECT_EQ(contents(path("plain")), "old");
}

// The reason a write failed is told in the clerk's words, whatever the file system answered:
// a folder in the file's place, a name too long for the file system, a folder that is a plain file.
TEST_F(ExportButton, AFailingWriteIsToldInTheClerksWords)
{
    rows(3);
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken.xlsx/inside"));
    oldFile(path("plain"));
    const struct {
        QString file;
        bool asksToReplace;
        QString reason;
    } cases[] = {{path("taken.xlsx"), true, "같은 이름의 폴더가 있어 파일로 저장할 수 없습니다."},
                 {path(QString(300, QChar(u'가')) + ".xlsx"), false, "이 이름으로 파일을 저장할 수 없습니다."},
                 {path("plain/out.xlsx"), false, "이 폴더에는 파일을 만들 수 없습니다."}};
    for (const auto& c : cases) {
        dialogs.answerSave(c.file);
        if (c.asksToReplace) dialogs.answerMessage(platform::ID_YES);
        EXPECT_FALSE(fnSSExportButton(grid, shape)) << c.file.toStdString();
        ASSERT_FALSE(boxes().isEmpty());
        EXPECT_EQ(boxes().last(), gsMsgTitle() + "|" + c.reason + "\r\n\r\n경로 : " + c.file) << c.file.toStdString();
    }
}

} // namespace
