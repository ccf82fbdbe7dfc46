#pragma once
// Export of a navigator grid to a workbook: its column-header rows, its rows and the rows of its
// totals grid (the first shown column of the totals one cell spanning them), written as a real
// .xlsx file by the grid's own writer after the user has chosen the file: the shown columns only,
// numbers as numbers at their column's format (the totals' too, and the numbers that text cells
// hold at their own decimals), other texts as texts. The workbook is written to a
// temporary file in the chosen folder and only then takes the chosen name, so a failed export
// never leaves a half-written file there (nor removes the file it was to replace). Every outcome
// is told in a box of fnProgressBox.
#include <QString>
#include <functional>

#include "gridtools/navigator/nav_info.h"

class fpSpread;

// The folder offered by the next save dialog, with its trailing separator: empty at start, then
// the user's documents folder, then the folder of the file chosen last (for the program's run).
inline QString gsExcelDir;

void fnSSExportExcel(GridNavInfo& nav, const QString& title, bool withHeaders);

// Where the first save dialog of a run opens, with its trailing separator: the user's documents
// folder, its home folder when it has none.
QString fnFirstSaveFolder();

// `text` with every "\", "/", ":", "<", ">" and "|" replaced by `replacement`.
QString fnFileNameClean(const QString& text, const QString& replacement);

// Why a file cannot be written over (it is open elsewhere, or its folder takes no writing), in the
// work language.
QString fnNoWriteText();

// The Excel button of a query screen: its grid as it stands, under its column-header rows, into a
// workbook the user names, by the same writer and temporary file as above. What differs per screen
// is data: the name after the date, the empty-grid test and the boxes' texts.
struct SSExport {
    QString name;             // after the "YYYYMMDD" of today, e.g. " 현장반입목록"
    bool withHeaders = true; // the grid's column-header rows above its rows (every screen's export has them)
    // True when there is nothing to write; unset: fnSSGridIsEmpty.
    std::function<bool(fpSpread&)> isEmpty;
    QString noData = QStringLiteral("조회된 데이타가 없습니다.     ");
    QString noDataTitle = QStringLiteral("내보내기");
    QString noName = QStringLiteral("작업을 취소하셨습니다.     ");
    QString noNameTitle = QStringLiteral("저장오류");
    QString exists = QStringLiteral("파일이 이미 존재합니다. 파일을 덮어쓰시겠습니까?     ");
    QString existsTitle = QStringLiteral("내보내기");
    QString saved = QStringLiteral("아래 경로로 저장하였습니다.     "); // then two line breaks, "경로 : ", the path, five blanks
    QString savedTitle = QStringLiteral("저장성공");
    QString notSaved; // the writer's refusal under "저장실패"; empty: gsMsgNotSaved
    QString notSavedTitle; // empty: "저장실패"
};

// No rows, or one row whose first cell is blank (its other cells do not count); makes row 1,
// column 1 the active cell when it looks at it.
bool fnSSGridIsEmpty(fpSpread& grid);

// The file name the save dialog offers: today as "YYYYMMDD", the screen's name, ".xlsx".
QString fnSSExportDefaultName(const SSExport& shape);

// Runs the export of the screen's Excel button; true when the file was written. The cancelled
// dialog ends it without a word; the writer's refusal shows the not-saved box; any other error
// (the temporary file or the renaming refused, an exception) shows the standard error box. The
// grid is left as it was and a file it was to replace is kept unless the new one took its place.
bool fnSSExportButton(fpSpread& grid, const SSExport& shape);
