/*
 * Lists the machine shifts of a date range whose worker records disagree and hands a chosen row's
 * date to KNTI0303. Form_Load opens the session and builds the grid columns, so it has to run
 * before a query. A query checks the two date boxes, has production::fnWorkerCheckSql build the
 * statement and its bound values, and refills the grid from the result. The grid is the only store
 * of the rows: the double-click reads the date back from its first column.
 */
#include "production/rolls/KNTQ0307.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/descriptors.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "production/rolls/worker_check.h"

KNTQ0307::KNTQ0307() : Screen(QStringLiteral("KNTQ0307"))
{
    setCaption(QStringLiteral("생산등록 작업자 확인"));
    setOfferedButtons({BTN_QUERY, BTN_FIND, BTN_INSERT, BTN_EXIT});
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    auto* lTitle1 = new lTitle(xPanel1);
    lTitle1->setText(QStringLiteral("생 산 일 자"));
    FROMDate = new dDate(xPanel1);
    FROMDate->setObjectName(QStringLiteral("FROMDate"));
    // the "~" is a plain label between the two dates, not a caption tile like 생 산 일 자
    auto* Label1 = new QLabel(QStringLiteral("~"), xPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    TODATE = new dDate(xPanel1);
    TODATE->setObjectName(QStringLiteral("TODATE"));
    controls::setTwips(lTitle1, 120, 90, 1100, 330);
    controls::setTwips(FROMDate, 1260, 90, 1400, 330);
    controls::setTwips(Label1, 2700, 90, 300, 330);
    controls::setTwips(TODATE, 3040, 90, 1400, 330);
    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false);
    controls::fnTabChain({FROMDate, TODATE, SS});
    // The handler runs inside fnTrapped, like a wrapper around the slot, and captures this, so it
    // relies on the grid living no longer than the screen that owns it.
    SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
}

void KNTQ0307::Form_Load()
{
    mDb = NewSession();
    sbSSClear(*SS, 0, SS->MaxRows(), 1);
    SS->setMaxCols(5);
    std::vector<GridColumnInfo> columns;
    int n = 0;
    sbSS_AddColumn(columns, *SS, QStringLiteral("JOB_DATE"), QStringLiteral("일   자"), QStringLiteral("C"), {}, 8, 10, 0, 1, n);
    sbSS_AddColumn(columns, *SS, QStringLiteral("MACH_NAME"), QStringLiteral("호   기"), QStringLiteral("C"), {}, 8, 7, 0, 0, n);
    sbSS_AddColumn(columns, *SS, QStringLiteral("DAY_GUBUN"), QStringLiteral("주야구분"), QStringLiteral("C"), {}, 8, 7, 0, 0, n);
    sbSS_AddColumn(columns, *SS, QStringLiteral("EMP_PLAN"), QStringLiteral("생산계획"), QStringLiteral("C"), {}, 8, 8, 0, 0, n);
    sbSS_AddColumn(columns, *SS, QStringLiteral("ORD_NAME"), QStringLiteral("생산계획"), QStringLiteral("C"), {}, 20, 30, 0, 0, n);
    sbSS_AddColumn(columns, *SS, QStringLiteral("EMP_MAKE"), QStringLiteral("작업자"), QStringLiteral("C"), {}, 8, 8, 0, 0, n);
    sbSS_AddColumn(columns, *SS, QStringLiteral("MAKE_NAME"), QStringLiteral("작업자"), QStringLiteral("C"), {}, 20, 30, 0, 0, n);
    sbSS_AddColumn(columns, *SS, QStringLiteral("MAKE_CODE"), QStringLiteral("호기코드"), QStringLiteral("C"), {}, 0, 30, 0, 4, n);
    // The machine code stays in the grid as column 8 but out of sight; the index depends on the
    // order of the sbSS_AddColumn calls above.
    SS->Col = 8;
    SS->setColHidden(true);
    // Column -1 and row -1 address the whole grid, so the lock covers every cell and the list
    // stays read only.
    SS->Col = -1;
    SS->Row = -1;
    SS->setLock(true);
    sbForm_Default();
}

void KNTQ0307::Form_Activate()
{
    if (gfrmMain) data::sbStatusLine(fnScreenShownText(Caption(), QStringLiteral(" 화면입니다!")));
    sbForm_Activate();
}

// Lays the panels out in twips. At 12000 by 9000 the lower panel is 11910 by 8310 and the grid
// inside it 11730 by 7950; the minimums keep sizes positive in a very small window.
void KNTQ0307::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    const int w = controls::pixelsToTwips(width()), h = controls::pixelsToTwips(height());
    QWidget* top = FROMDate->parentWidget();
    QWidget* bottom = SS->parentWidget();
    controls::setTwips(top, 45, 45, w - 90, 510);
    controls::setTwips(bottom, 45, 600, w - 90, std::max(600, h - 600 - 90));
    controls::setTwips(SS, 90, 180, std::max(300, w - 90 - 180), std::max(300, h - 600 - 90 - 360));
    sbSSFitColWidth(*SS);
}

// Sets the period from the first of the current month to today: on 2024/05/17 it runs from
// 2024/05/01 to 2024/05/17.
void KNTQ0307::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    FROMDate->setText(today.left(4) + QLatin1Char('/') + today.mid(5, 2) + QStringLiteral("/01"));
    TODATE->setText(today);
}

void KNTQ0307::Data_Insert()
{
    sbSSClear(*SS, 0, SS->MaxRows(), 1);
    sbForm_Default();
    fnForm_CheckAuth();
}

// Returns false on an invalid date or a failed query, and true on success even when no row was
// found.
bool KNTQ0307::fnDataSSQuery()
{
    const QString from = FROMDate->Text().trimmed(), to = TODATE->Text().trimmed();
    if (!fnIsValidDate(from) || !fnIsValidDate(to)) {
        platform::Dialogs::current().msgBox(QStringLiteral("조회기간을 입력하십시오."), platform::MB_OK,
                                            QStringLiteral("조회기간 누락"));
        return false;
    }
    std::vector<db::Value> params;
    const QString sql = production::fnWorkerCheckSql(from, to, params);
    if (!mDb->OpenResult(sql, params)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    // Cleared only once the query has succeeded, so a refused period or a database error leaves
    // the earlier rows on screen.
    sbSSClear(*SS, 0, SS->MaxRows(), 1);
    if (!mDb->EOF()) {
        SS->setMaxRows(mDb->RecordCount());
        // Grid columns count from 1 and result fields from 0, so the select list must keep the
        // column order set in Form_Load.
        for (int r = 1; !mDb->EOF(); mDb->MoveNext(), ++r)
            for (int c = 1; c <= SS->MaxCols(); ++c) SS->SetText(c, r, mDb->GData(c - 1));
    }
    mDb->MClose();
    return true;
}

void KNTQ0307::SS_DblClick(int, int row)
{
    const QString date = SS->GetText(1, row);
    Screen* target = fnScreenLoad(QStringLiteral("KNTI0303"));
    if (!target) return;
    // The date box is looked up by object name; if none is found, the screen still opens with its
    // own date.
    if (auto* box = target->findChild<dDate*>(QStringLiteral("NOWDate"))) box->setText(date);
    target->Tag = Name();
    target->SetFocus();
}
