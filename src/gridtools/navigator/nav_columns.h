#pragma once
// The column definitions of a navigator grid: each column described once (header text, standard
// width, cell kind, alignment, merge, hidden, locked, left border, wrap) and turned into the
// grid's cell settings and header rows. The standard widths also drive the width modes.
#include <QString>

#include "gridtools/navigator/nav_info.h"

// Cell kinds of a definition: 1 edit, 5 static text, 13 a whole number, 131..136 a number with
// 1..6 decimals; any other kind is a grid cell type used as it is. Every kind whose decimal text
// begins with "13" is a number.
inline constexpr int kNavKindEdit = 1;
inline constexpr int kNavKindStatic = 5;
inline constexpr int kNavKindNumber = 13;

// Stores one column's definition. With several header rows a header "group|detail" gives part r
// to header row r (fewer parts than header rows throws std::out_of_range); otherwise every header
// row of the column gets the whole text.
void sbSSNav_SetColumn(GridNavInfo& nav, int col, const QString& header, double width, int kind, int hAlign,
                       int vAlign, int merge, bool hidden, bool locked, bool border, bool wrap);
// Applies the definitions of columns 1..ColCount to the grid and, with a totals grid, to it.
void sbSSNav_ApplyColumns(GridNavInfo& nav);
// Writes the header texts, sets the header heights and spans equal neighbouring header texts.
void sbSSNav_ApplyHeaders(GridNavInfo& nav);
