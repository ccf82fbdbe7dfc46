#pragma once
// Column-width modes of a navigator grid and the pop-ups of its width and graph buttons.
//
// The width mode is the text in cmdSS_MOVE_REF's Tag: "1" the shown columns share the grid's
// width in proportion to their standard widths (the stretch column takes what the grid rounds
// away), "2" each as wide as its widest text, "3" each at its standard width, "4" unchanged.
// The graph choice is the text in cmdSS_MOVE_GRP's Tag: "[n]x,y", n the position of the entry
// last chosen in the graph pop-up, x and y the two columns.
#include <QList>
#include <QString>

#include "gridtools/navigator/nav_info.h"

class Spread;

// Applies the width mode with `stretchCol` as the stretch column, then the header and row heights.
void sbSSNav_ColWidthMode(GridNavInfo& nav, int stretchCol);
// The width mode, then the grid sized to whole rows in a container `containerHeight` twips high
// and the navigator refreshed: the last step of a column set-up.
void sbSSNav_ApplyWidths(GridNavInfo& nav, int stretchCol, int containerHeight);
// After the user resized columns c1..c2 of the grid (kind 1): the totals grid takes their widths.
void sbSSNav_ColWidthChanged(GridNavInfo& nav, int kind, int c1, int c2);
// The width pop-up; true when the user chose a mode other than the current one (which then is
// in the tag, and in the first line of the button's tooltip).
bool fnSSNav_WidthMenu(GridNavInfo& nav, bool textFitAllowed);
// The graph pop-up over the shown X columns x1..x2 and Y columns y1..y2; true when the user chose
// a pair, which is then in the graph button's tag. False without a shown column in either range.
// `onlyY`, when not empty, keeps of y1..y2 only those columns (figures among text columns).
bool fnSSNav_GraphMenu(GridNavInfo& nav, int x1, int x2, int y1, int y2, const QString& xSuffix,
                       const QString& ySuffix, const QList<int>& onlyY = {});
// The parts of a graph tag "[n]x,y"; a part that is no number reads 0.
struct GraphChoice {
    int n = 0;
    int x = 0;
    int y = 0;
};
GraphChoice fnSSNav_GraphTag(const QString& tag);
// Opens the graph window for two columns of the grid.
void sbSSGraph_Show(Spread* grid, int xCol, int yCol, const QString& title, const QString& xText,
                    const QString& yText, bool sort);
