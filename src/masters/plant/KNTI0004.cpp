/*
 * Sets up a grid of codes and names over MK_INSPECT and leaves the query and save cycle to
 * GridOnlyScreen, adding the columns, the colour of the code column, a check of the codes and the
 * layout.
 */
#include "masters/plant/KNTI0004.h"

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/input_refusals.h"

KNTI0004::KNTI0004() : GridOnlyScreen(QStringLiteral("KNTI0004"), QStringLiteral("MK_INSPECT"))
{
    setCaption(QStringLiteral("검단실 코드 등록"));
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    SS = new sSpread(xPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    mGrid = SS;
    P.offered = {BTN_QUERY, BTN_SAVE, BTN_EXIT};
    P.resetOnLoad = false;
    P.gridOrder = QStringLiteral("IPT_CODE");
    P.unlockOnEmpty = {1};
    msMode = gsModeInsert;
    setAuthGrids({SS});
}

void KNTI0004::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "IPT_CODE", "검단실 코드", text, {}, 10, 2, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "IPT_NAME", "검단실 명칭", text, {}, 20, 20, 0, 0, miColCnt);
    SS->setMaxCols(miColCnt);
    SS->setMaxRows(1);
    sbSSBlockAlign(*SS, 1, 1, 0, 0);
}

void KNTI0004::Data_Query()
{
    // A query that did not go through returns here and leaves the colours as they are.
    if (!fnDataQuery(QStringLiteral("V"))) return;
    sbSSCellColor(*SS, 1, -1, 255, 255, 128); // every row of the column, not its header
}

void KNTI0004::sbFirstAction()
{
    if (SS->HasUnsavedEdits()) return;
    Data_Query();
}

// fnRefuseGridCodes answers true to refuse, while the rule answers true to go on, hence the
// negation.
bool KNTI0004::fnBusinessRule() { return !data::fnRefuseGridCodes(*SS, mColumns); }

void KNTI0004::resizeEvent(QResizeEvent* event)
{
    GridOnlyScreen::resizeEvent(event);
    fnTrapped([this] {
        // In twips: an inner width of 9000 gives a panel of 8910 starting at 45, and in it a grid
        // of 8910 - 180 = 8730 starting at 90.
        const int w = controls::fnInnerWidth(this) - 90;
        const int h = controls::fnInnerHeight(this) - 90;
        controls::setTwips(xPanel1, 45, 45, w, h);
        controls::setTwips(SS, 90, 180, w - 180, h - 360);
    });
}
