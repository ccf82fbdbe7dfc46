#pragma once
// The buttons beside KNTI0200's combination grid and the grid's own keys: combination columns and
// yarn rows added, the style's yarns brought in, the yarn finder, the deletes (each one
// transaction after its question) and the grid-only save of a stored worksheet.
#include <QString>

namespace orders {

class WorksheetPage;

void sbWsGridButtons_Install(WorksheetPage& page);

// The condition of the yarn finder and of "원사 전체추가": the style's yarns the grid does not hold.
QString fnStyleYarnCondition(const QString& customer, const QString& poNo, const QStringList& shownCodes);

void btnButton3_Click(WorksheetPage& page);  // "원사 전체추가"
void btnButton8_Click(WorksheetPage& page);  // "선택 콤보 삭제"
void btnButton9_Click(WorksheetPage& page);  // "선택 원사 삭제"
void btnButton10_Click(WorksheetPage& page); // "전체 삭제"
void BTNUPDATE1_Click(WorksheetPage& page);  // "원사정보수정"
// The yarn finder on an empty yarn-name cell of a yarn row.
void sbYarnFind(WorksheetPage& page, int row);

} // namespace orders
