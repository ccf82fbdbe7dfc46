#pragma once
// The records by which a screen binds its controls and grid columns to table columns and
// describes the columns of its finders, and the routines that append them. A screen keeps each
// array with a counter of its own; an append writes the record at the counter (the array is cut
// or grown to counter + 1 records) and raises the counter by one, so appending again from a
// counter of 0 rebuilds the array.
#include <vector>

#include <QString>

#include "data/row_image.h"

class QWidget;
class Spread;

// Flag bits of the descriptors, added together.
inline constexpr int FLD_KEY = 1;       // compared in WHERE clauses, required, locked once loaded
inline constexpr int FLD_DISPLAY = 4;   // a joined display column: shown, never written
inline constexpr int FLD_YEARMONTH = 8; // a year-month date box
inline constexpr int FLD_LOCKED = 32;   // a grid column locked over its data rows
// A grid column kept out of sight (a key or code the screen reads but the clerk does not): said in
// the column's own declaration, so that a column added before it cannot show it or hide another.
inline constexpr int FLD_HIDDEN = 64;

// True when `bit` (a power of two) is set in `flags`; negative flags have no bits.
bool fnHasFlag(int flags, int bit);

// One bound control.
struct FieldControlInfo {
    QString FieldName;        // the table column, "a.SName" for a joined one, or ExprText's name
    QWidget* Ctrl = nullptr;
    QString LoadedValue;      // what the last form fill put into the control
    int Flags = 0;
    QString ExprText;         // an SQL expression selected under FieldName, with its own blanks
    QWidget* Linked = nullptr; // a second control that follows the field's colour and enabling
    // The field's stored value as the last form fill read it (and as the last save left it): an
    // update or delete of the record compares the stored row with it first.
    data::KeptImage Read;
};

// One grid column; record i describes grid column i + 1 (column 0 holds the row-state letters).
struct GridColumnInfo {
    QString ColName;
    int Flags = 0;
    QString ColExpr; // an SQL expression selected under ColName
};

// One column of a multi-column finder whose chosen row goes into boxes.
struct LookupColumnDef {
    QWidget* Target = nullptr;
    QString FieldExpr;   // column (with alias), or the name SecondExpr is selected under
    QString TypeLetter;  // "C" text, shown centred; "F" number
    QString HeaderText;
    int DisplayWidth = 0; // characters; 0: fetched, not shown
    int Decimals = 0;
    bool ReturnFlag = false; // the chosen value goes into Target
    QString SecondExpr;
    int OrderNo = 0;     // 1, 2, ... on the columns the finder orders by
};

// The same for a finder whose chosen row goes into a grid row: TargetCol in place of Target.
struct GridLookupColumnDef {
    int TargetCol = 0;
    QString FieldExpr;
    QString TypeLetter;
    QString HeaderText;
    int DisplayWidth = 0;
    int Decimals = 0;
    bool ReturnFlag = false;
    QString SecondExpr;
    int OrderNo = 0;
};

// The column list of the grid code-to-name lookup: record i receives field i of the result.
struct LookupResultColumn {
    int GridCol = 0;
    QString FieldName;
    int Position = 0; // 1 code, 2 name
    QString ExtraText;
};

// A form field and the grid column that holds the same value, to find the record's grid row.
struct RowMatchKey {
    int FieldIndex = 0;
    int GridCol = 0;
};

// Binds a control; gives it the record's index as Tag, and a display field a yellow back colour.
void sbForm_AddField(std::vector<FieldControlInfo>& fields, QWidget* ctrl, const QString& fieldName, int flags,
                     int& counter, const QString& exprText = {}, QWidget* linked = nullptr);

// Binds grid column counter + 1 and prepares it: header text, width, and the cell type of `kind`:
// "F" number (format: currency sign, length: integer digits, decimals), "D" date, "M" combo box,
// "H" check box, "S" mask (format: the mask), "B" button (format: its caption), anything else a
// text cell of at most `length` characters (0: the grid's default).
void sbSS_AddColumn(std::vector<GridColumnInfo>& columns, Spread& grid, const QString& colName, const QString& header,
                    const QString& kind, const QString& format, int width, int length, int decimals, int flags,
                    int& counter, const QString& colExpr = {});

void sbDic_AddDef(std::vector<LookupColumnDef>& defs, const QString& fieldExpr, const QString& typeLetter,
                  const QString& caption, int width, int decimals, int& counter, QWidget* target, int orderNo,
                  const QString& secondExpr, bool returnFlag);

// As sbDic_AddDef; a target column of 0 leaves TargetCol and ReturnFlag as the record had them.
void sbDic_AddDef2(std::vector<GridLookupColumnDef>& defs, const QString& fieldExpr, const QString& typeLetter,
                   const QString& caption, int width, int decimals, int& counter, int targetCol, int orderNo,
                   const QString& secondExpr, bool returnFlag);

void sbDic_AddColumn(std::vector<LookupResultColumn>& columns, int gridCol, const QString& fieldName, int& counter,
                     int position, const QString& text);
