// The in/out/stock statement by yarn kind as a workbook (KNTQ08HV_1 with "Excel"): the boxes its
// options call for, the statement read on the panel's session, the sheet built whole, then the
// workbook written into the user's temporary folder and opened with the desktop's program.
#include <QDateTime>

#include "app/language.h"
#include <QDir>
#include <QStandardPaths>

#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/workbook/stock_workbook.h"

using reports::reading::chosen;
using reports::reading::trimmed;

// Returns the path of the workbook once it is written and opened. It returns an empty text when
// the plan ends the run, the read fails, no row comes back, or the sheet cannot be built, written
// or opened.
QString KNTQ0950::fnExportStockExcel()
{
    using namespace reports::inout;
    const StockStatementPlan plan = fnStockWorkbookPlan(chosen(optKNTQ08HV_1, 3), CBOSJ_LIST->ListIndex(), trimmed(DATNOWDate).isEmpty());
    // The boxes can change ticks and lists on the panel, so the values below are read from the
    // controls only after them.
    sbStockStatementBoxes(plan);
    if (plan.ends) return {};
    // Shared exit for failures: it restores the pointer before the box waits for the user, and its
    // empty text lets callers write return warn(...).
    const auto warn = [](const QString& text, const QString& title) {
        sbMousePointer_Default();
        platform::Dialogs::current().msgBox(text, platform::MB_OK | platform::MB_EXCLAMATION, title);
        return QString();
    };
    // From here on every way out has to restore the pointer, through warn or on the path that
    // opens the file.
    sbMousePointer_Wait();
    StockWorkbookValues v;
    v.toDate = trimmed(TODATE);
    v.dateText = trimmed(DATNOWDate);
    // These choices are numbers here, where fnStockStatementValues passes texts: 0 stands for its
    // empty text, 1 for "1" and 2 for "2".
    v.scope = OPTALL->Value() ? 0 : OPTHAE->Value() ? 1 : 2;
    v.workKind = OPTA->Value() ? 0 : OPTR->Value() ? 1 : 2;
    v.progress = OPT2->Value() ? 1 : OPT3->Value() ? 2 : 0;
    v.customer = trimmed(TxtCust_CODE);
    v.po = trimmed(TXTPO_NO);
    // Taken from the plan, which also gives the sheet its level, so the rows read and the layout
    // built agree.
    v.yarnLevel = plan.level;
    v.deptIndex = cboDEPT_NAME->ListIndex();
    v.partIndex = cboPART_NAME->ListIndex();
    v.teamIndex = CBOCUST_TEAM->ListIndex();
    // A list without a chosen row has index -1, and ItemData is then not asked; the code becomes
    // 0.
    v.deptCode = v.deptIndex >= 0 ? long(cboDEPT_NAME->ItemData(v.deptIndex)) : 0;
    v.partCode = v.partIndex >= 0 ? long(cboPART_NAME->ItemData(v.partIndex)) : 0;
    v.teamCode = v.teamIndex >= 0 ? long(CBOCUST_TEAM->ItemData(v.teamIndex)) : 0;
    db::DbSession& s = *mDbMain;
    // a statement that cannot be read is said, and the panel stays
    if (!s.OpenResult(fnStockWorkbookCall(fnStockWorkbookValues(v)), 1, 3)) return warn(s.ErrorText(), gsMsgTitle());
    // The result is closed before the message, so the panel's session holds no open result while
    // the box waits.
    if (s.EOF()) {
        s.MClose();
        return warn(QStringLiteral("EXCEL로 표시할 자료가 없습니다."), QStringLiteral("EXCEL!!"));
    }
    // Rows are copied as text in the result's own column order, which lets the session be released
    // before the sheet is built.
    QList<QStringList> rows;
    for (s.MoveFirst(); !s.EOF(); s.MoveNext()) {
        QStringList row;
        for (int i = 0; i < s.FieldCount(); ++i) row << s.GData(i);
        rows << row;
    }
    s.MClose();
    // The sheet exists only in memory at this point, so an error in it leaves no file behind.
    const StockSheet sheet = fnStockSheet(plan.level, v.dateText, v.workKind, rows);
    if (!sheet.error.isEmpty()) return warn(sheet.error, gsMsgTitle());
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString path = QDir(dir).filePath(fnStockWorkbookFileName(platform::Clock::now()));
    QString error;
    if (!fnWriteStockWorkbook(sheet, path, &error)) return warn(error, gsMsgTitle());
    sbMousePointer_Default();
    // A file that cannot be opened stays in the temporary folder; the message gives its path,
    // though the caller gets an empty text.
    if (!platform::Dialogs::current().openDocument(path)) return warn(fnWorkText({"엑셀 파일을 열 수 없습니다: ", "Không mở được tệp Excel: "}) + path, gsMsgTitle());
    return path;
}

// The path can be dropped because each failure has already been shown in a box.
void KNTQ0950::sbExportStockExcel() { fnExportStockExcel(); }
