/*
 * Sets up a one-column grid for editing the MK_BRAND table and leaves the query and save cycle to
 * GridOnlyScreen. The constructor hands the base class its grid, sort order and offered buttons,
 * and the overrides supply the column, the first load and the layout.
 */
#include "customers/buyers_and_brands/KNTI0010.h"

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/form_save.h"

KNTI0010::KNTI0010() : GridOnlyScreen(QStringLiteral("KNTI0010"), QStringLiteral("MK_BRAND"))
{
    setCaption(QStringLiteral("브랜드 등록"));
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    SS = new sSpread(xPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    // The base class works through mGrid, so it must point to the grid made here.
    mGrid = SS;
    P.gridOrder = QStringLiteral("MK_BRAND.BRAND");
    P.offered = {BTN_QUERY, BTN_SAVE, BTN_EXIT};
    P.resetOnLoad = false;
    P.resetChecksRights = true;
    setAuthGrids({SS});
}

void KNTI0010::sbSS_ColumnInit()
{
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "BRAND", "브랜드", QStringLiteral("C"), {}, 30, 30, 0, FLD_KEY, miColCnt);
    sbSSBlockAlign(*SS, 1, 1, 0, 0);
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    msMode = gsModeInsert;
}

void KNTI0010::sbFirstAction()
{
    // Rows typed but not saved would be replaced by the query, so it is skipped while there are
    // some.
    if (!fnHasUnsavedInput()) Data_Query();
}

void KNTI0010::resizeEvent(QResizeEvent* event)
{
    GridOnlyScreen::resizeEvent(event);
    fnTrapped([this] {
        const int w = controls::fnInnerWidth(this) - 90, h = controls::fnInnerHeight(this) - 90;
        controls::setTwips(xPanel1, 45, 45, w, h);
        controls::setTwips(SS, 90, 90, w - 180, h - 360);
        sbSSFitColWidth(*SS);
    });
}
