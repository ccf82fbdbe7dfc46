#include "gridtools/excel_export.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>

#include "app/language.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/grid/grid.h"
#include "gridtools/progress_box.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/output_path.h"

QString fnNoWriteText()
{
    return fnWorkText({"파일에 쓸 수 없습니다 (권한 없음).", "Không ghi được tệp (không có quyền)."});
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void okBox(long kind, const QString& title, const QString& text)
{
    fnProgressBox(kBoxOpen, kBoxOk, kind, title, text, 0, 1, 0);
}

// A name the user chose that is there as a device or a pipe: no workbook goes there, whatever the
// answer to replacing it would be (a folder is refused by the write itself, with its reason).
QString noFileThereText(const QString& path)
{
    return fnWorkText({"파일로 저장할 수 없는 경로입니다 (장치 또는 파이프).", "Không thể lưu tệp vào đường dẫn này (thiết bị hoặc ống dẫn)."})
           + kCrLf + kCrLf + QStringLiteral("경로 : ") + path;
}

// Why a workbook could not be written, in the clerk's words: the file system's own answer is
// English and says little to a clerk.
QString writeFaultText(const char* korean, const char* vietnamese, const QString& path)
{
    return fnWorkText({korean, vietnamese}) + kCrLf + kCrLf + QStringLiteral("경로 : ") + path;
}

bool gridIsBlank(const GridNavInfo& nav)
{
    if (nav.SS->MaxRows() > 1)
        return false;
    for (int c = 1; c <= nav.ColCount; ++c)
        if (!nav.SS->GetText(c, 1).trimmed().isEmpty())
            return false;
    return true;
}

// What stops a file from being replaced: it is open in an office program (which keeps a lock
// file beside it), or its folder may not be written. Empty when it can be replaced.
QString replaceRefusal(const QFileInfo& file)
{
    const QString lock = file.dir().filePath(QStringLiteral(".~lock.") + file.fileName() + QLatin1Char('#'));
    if (QFileInfo::exists(lock) || !QFileInfo(file.absolutePath()).isWritable())
        return fnNoWriteText();
    return {};
}

// The grid grows by its header rows at the top and the totals rows at the end while it is
// written, and shrinks back when this goes.
class ExportRows {
public:
    ExportRows(fpSpread& ss, fpSpread* sum, int sumRows, bool withHeaders) : sum_(sum), ss_(ss)
    {
        headers_ = withHeaders ? ss_.ColHeaderRows() : 0;
        sums_ = sum ? sumRows : 0;
        if (headers_ > 0)
            addHeaders();
        if (sums_ > 0)
            addTotals();
    }
    ~ExportRows()
    {
        if (headers_ > 0) {
            ss_.DeleteRows(1, headers_);
            ss_.setMaxRows(ss_.MaxRows() - headers_);
        }
        if (sums_ > 0)
            ss_.setMaxRows(ss_.MaxRows() - sums_);
    }
    ExportRows(const ExportRows&) = delete;
    ExportRows& operator=(const ExportRows&) = delete;

private:
    void formatBlock(int row, int row2, int hAlign)
    {
        ss_.Col = 1;
        ss_.Col2 = ss_.MaxCols();
        ss_.Row = row;
        ss_.Row2 = row2;
        ss_.BlockMode = true;
        ss_.setCellType(ss::CellTypeStaticText);
        ss_.setTypeHAlign(hAlign);
        ss_.setTypeVAlign(ss::VAlignCenter);
        ss_.BlockMode = false;
    }

    void addHeaders()
    {
        ss_.setMaxRows(ss_.MaxRows() + headers_);
        ss_.InsertRows(1, headers_);
        ss_.CopyRange(1, ss::SpreadHeader, ss_.MaxCols(), ss::SpreadHeader + headers_ - 1, 1, 1);
        formatBlock(1, headers_, ss::HAlignCenter);
        ss_.Col = 1;
        ss_.Col2 = ss_.MaxCols();
        ss_.Row = 1;
        ss_.Row2 = headers_;
        ss_.BlockMode = true;
        ss_.setForeColor(Qt::black);
        ss_.BlockMode = false;
        // the header's own spans go along, so a group header covers its columns in the sheet too
        for (int k = 0; k < headers_; ++k)
            for (int c = 0; c <= ss_.MaxCols(); ++c) {
                int cols = 1, rows = 1;
                if (ss_.GetCellSpan(c, ss::SpreadHeader + k, nullptr, nullptr, &cols, &rows) == ss::SpanAnchor
                    && c >= 1)
                    ss_.AddCellSpan(c, 1 + k, cols, rows);
            }
    }

    // The totals keep the grid's number cells where the totals grid shows a number, so that they
    // reach the sheet as numbers at their column's format; every other cell is static text. The
    // row-header text goes into the first column the grid shows (a hidden one is left out).
    void addTotals()
    {
        fpSpread& sum = *sum_;
        const int first = ss_.MaxRows() + 1;
        const int labelCol = firstShownColumn();
        for (int i = 1; i <= sums_; ++i) {
            ss_.setMaxRows(ss_.MaxRows() + 1);
            const int r = ss_.MaxRows();
            for (int c = 1; c <= ss_.MaxCols(); ++c) {
                sum.Col = c;
                sum.Row = i;
                ss_.Col = c;
                ss_.Row = r;
                if (c == labelCol || !isNumberType(sum.CellType()) || !isNumberType(ss_.CellType()))
                    ss_.setCellType(ss::CellTypeStaticText);
                ss_.setTypeHAlign(ss::HAlignRight);
                ss_.setTypeVAlign(ss::VAlignCenter);
                const QString text = sum.Text();
                ss_.setText(text);
                if (ss_.Text().isEmpty() && !text.isEmpty()) { // beyond the number cell's range
                    ss_.setCellType(ss::CellTypeStaticText);
                    ss_.setText(text);
                }
                ss_.setForeColor(sum.ForeColor());
                ss_.setBackColor(sum.BackColor());
            }
        }
        ss_.AddCellSpan(labelCol, first, 1, sums_);
        ss_.SetText(labelCol, first, sum.GetText(0, 1));
    }

    static bool isNumberType(int type)
    {
        controls::CellTypeSettings settings;
        settings.type = type;
        return settings.isNumber();
    }

    int firstShownColumn()
    {
        for (int c = 1; c <= ss_.MaxCols(); ++c) {
            ss_.Col = c;
            if (!ss_.ColHidden())
                return c;
        }
        return 1;
    }

    fpSpread* sum_;
    fpSpread& ss_;
    int headers_ = 0;
    int sums_ = 0;
};

// The grid's own settings that the writer needs changed, put back however the writing ends.
class WriterSettings {
public:
    explicit WriterSettings(fpSpread& ss) : ss_(ss), protect_(ss.Protect()), bars_(ss.ScrollBars())
    {
        ss_.setProtect(false);
        ss_.setScrollBars(ss::ScrollBarsBoth);
    }
    ~WriterSettings()
    {
        ss_.setProtect(protect_);
        ss_.setScrollBars(bars_);
    }
    WriterSettings(const WriterSettings&) = delete;
    WriterSettings& operator=(const WriterSettings&) = delete;

private:
    fpSpread& ss_;
    bool protect_;
    int bars_;
};

struct WriteOutcome {
    bool ok = false;
    QString error; // the system's reason when a file step failed; empty when the writer refused
};

// Writes the grid, with its header and totals rows, into a temporary file in the target's
// folder and puts it in the target's place. A failure leaves the target as it was and no
// temporary file behind.
WriteOutcome writeWorkbook(fpSpread& ss, fpSpread* sum, int sumRows, const QString& path, bool withHeaders)
{
    if (QFileInfo(path).isDir())
        return {false, writeFaultText("같은 이름의 폴더가 있어 파일로 저장할 수 없습니다.",
                                      "Đã có thư mục cùng tên, không thể lưu thành tệp.", path)};
    if (platform::fnIsSpecialFile(path)) return {false, noFileThereText(path)};
    const QFileInfo target(path);
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".knt-export.XXXXXX")));
    if (!temp.open())
        return {false, writeFaultText("이 폴더에는 파일을 만들 수 없습니다.", "Không thể tạo tệp trong thư mục này.", path)};
    temp.close();
    bool ok = false;
    {
        // The header and totals rows are added to a copy: rows entering and leaving the shown
        // grid move every index its views and the accessibility layer keep of its cells, which
        // on a grid of some hundred rows read cell by cell takes minutes.
        fpSpread copy;
        copy.CopyContentsOf(ss);
        ExportRows rows(copy, sum, sumRows, withHeaders);
        WriterSettings settings(copy);
        ok = copy.ExportToExcel(temp.fileName(), QStringLiteral("Sheet1"), QString());
    }
    if (!ok)
        return {};
    // rename() replaces an existing file in one step
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return {false, writeFaultText("이 이름으로 파일을 저장할 수 없습니다.", "Không thể lưu tệp với tên này.", path)};
    temp.setAutoRemove(false);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return {true, {}};
}

} // namespace

// The program's own folder is no place for a user's files, and often may not be written.
QString fnFirstSaveFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QDir::homePath();
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

QString fnFileNameClean(const QString& text, const QString& replacement)
{
    QString out = text;
    for (const char* c : {"\\", "/", ":", "<", ">", "|"})
        out.replace(QLatin1String(c), replacement);
    return out;
}

void fnSSExportExcel(GridNavInfo& nav, const QString& title, bool withHeaders)
{
    if (gridIsBlank(nav)) {
        okBox(kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."),
              QStringLiteral("저장할 데이타가 존재하지 않아 저장을 취소합니다."));
        return;
    }
    if (gsExcelDir.isEmpty())
        gsExcelDir = fnFirstSaveFolder();
    const QString defaultName =
        platform::Clock::today().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(' ') + fnFileNameClean(title, {});
    const std::optional<QString> chosen = platform::Dialogs::current().saveFileName(
        QStringLiteral("엑셀로 내보내기"), gsExcelDir + defaultName + QStringLiteral(".xlsx"),
        QStringLiteral("Excel File (*.xlsx)"), QStringLiteral("xlsx"));
    if (!chosen)
        return;
    const QString path = *chosen;
    const QFileInfo file(path);
    if (path.trimmed().isEmpty() || file.fileName().isEmpty()) {
        okBox(kBoxWarning, QStringLiteral("작업을 취소하셨습니다."),
              QStringLiteral("작업이 취소되거나 파일명이 정상적으로 입력되지 않았습니다."));
        return;
    }
    gsExcelDir = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (platform::fnIsSpecialFile(path)) {
        okBox(kBoxWarning, QStringLiteral("저장을 실패하였습니다."), noFileThereText(path));
        return;
    }
    if (file.exists()) {
        const long answer = fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("파일이 이미 존재합니다."),
                                          QStringLiteral("파일을 덮어쓰시겠습니까?"), 0, 2, 0);
        if (answer != kAnswerYes)
            return;
        const QString refusal = replaceRefusal(file);
        if (!refusal.isEmpty()) {
            okBox(kBoxWarning, QStringLiteral("오류가 발생했습니다."),
                  refusal + kCrLf + QStringLiteral("파일이 사용중이면 닫아주십시오."));
            return;
        }
    }
    if (writeWorkbook(*nav.SS, nav.HasSum ? nav.SS_SUM : nullptr, nav.SumRows, path, withHeaders).ok)
        okBox(kBoxInformation, gsMsg(11),
              QStringLiteral("아래 경로로 저장하였습니다.") + kCrLf + kCrLf + QStringLiteral("경로 : ") + path);
    else
        okBox(kBoxWarning, QStringLiteral("저장을 실패하였습니다."), QStringLiteral("정상적으로 저장되지 않았습니다."));
}

bool fnSSGridIsEmpty(fpSpread& grid)
{
    if (grid.MaxRows() > 1)
        return false;
    if (grid.MaxRows() < 1)
        return true;
    grid.SetActiveCell(1, 1);
    return grid.GetText(1, 1).trimmed().isEmpty();
}

bool fnSSExportButton(fpSpread& grid, const SSExport& shape)
{
    bool written = false;
    // Any error past the cancelled dialog is the user's to see: the standard error box.
    fnTrapped([&] {
        const bool empty = shape.isEmpty ? shape.isEmpty(grid) : fnSSGridIsEmpty(grid);
        auto& dialogs = platform::Dialogs::current();
        if (empty) {
            dialogs.msgBox(shape.noData, platform::MB_INFORMATION, shape.noDataTitle);
            return;
        }
        if (gsExcelDir.isEmpty())
            gsExcelDir = fnFirstSaveFolder();
        const QString proposed = gsExcelDir + fnSSExportDefaultName(shape);
        const std::optional<QString> chosen =
            dialogs.saveFileName(QStringLiteral("엑셀로 내보내기"), proposed, QStringLiteral("Excel File (*.xlsx)"), QStringLiteral("xlsx"));
        if (!chosen)
            return;
        const QString path = *chosen;
        if (path.trimmed().isEmpty() || QFileInfo(path).fileName().isEmpty()) {
            dialogs.msgBox(shape.noName, platform::MB_EXCLAMATION, shape.noNameTitle);
            return;
        }
        gsExcelDir = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (platform::fnIsSpecialFile(path)) {
            dialogs.msgBox(noFileThereText(path), platform::MB_EXCLAMATION,
                           shape.notSavedTitle.isEmpty() ? gsMsgSaveFailTitle() : shape.notSavedTitle);
            return;
        }
        if (QFileInfo::exists(path)
            && dialogs.msgBox(shape.exists, platform::MB_YESNO | platform::MB_QUESTION, shape.existsTitle) != platform::ID_YES)
            return;
        const WriteOutcome out = writeWorkbook(grid, nullptr, 0, path, shape.withHeaders);
        if (!out.error.isEmpty()) {
            sbErrorBox(out.error);
            return;
        }
        if (!out.ok) {
            dialogs.msgBox(shape.notSaved.isEmpty() ? gsMsgNotSaved() : shape.notSaved, platform::MB_EXCLAMATION,
                           shape.notSavedTitle.isEmpty() ? gsMsgSaveFailTitle() : shape.notSavedTitle);
            return;
        }
        written = true;
        dialogs.msgBox(shape.saved + kCrLf + kCrLf + QStringLiteral("경로 : ") + path + QStringLiteral("     "), platform::MB_INFORMATION,
                       shape.savedTitle);
    });
    return written;
}

QString fnSSExportDefaultName(const SSExport& shape)
{
    return platform::Clock::today().toString(QStringLiteral("yyyyMMdd")) + shape.name + QStringLiteral(".xlsx");
}
