#pragma once
#include <QChar>
#include <QColor>
#include <QString>
#include <QStringList>

// The numbers the screens give the grid's properties, in the grid control's own terms.
namespace ss {

// CellType
inline constexpr int CellTypeDate = 0;
inline constexpr int CellTypeEdit = 1;
inline constexpr int CellTypeFloat = 2;
inline constexpr int CellTypeInteger = 3;
inline constexpr int CellTypePic = 4; // picture mask
inline constexpr int CellTypeStaticText = 5;
inline constexpr int CellTypeTime = 6;
inline constexpr int CellTypeButton = 7;
inline constexpr int CellTypeComboBox = 8;
inline constexpr int CellTypePicture = 9;
inline constexpr int CellTypeCheckBox = 10;
inline constexpr int CellTypeCurrency = 12;
inline constexpr int CellTypeNumber = 13;
inline constexpr int CellTypePercent = 14;

// TypeHAlign / TypeVAlign
inline constexpr int HAlignLeft = 0;
inline constexpr int HAlignRight = 1;
inline constexpr int HAlignCenter = 2;
inline constexpr int VAlignTop = 0;
inline constexpr int VAlignBottom = 1;
inline constexpr int VAlignCenter = 2;

// TypeEditCharCase / TypeEditCharSet
inline constexpr int CaseLower = 0;
inline constexpr int CaseDefault = 1;
inline constexpr int CaseUpper = 2;
inline constexpr int CharSetAscii = 0;
inline constexpr int CharSetAlpha = 1;
inline constexpr int CharSetAlphanumeric = 2;
inline constexpr int CharSetNumeric = 3;
// Ours: the mill's roll, lot, style, paper and code numbers, typed past the input method: letters
// of either case, digits, blanks and every ASCII mark ("-", "/", ".", "(" ...).
inline constexpr int CharSetCode = 4;

// TypeDateFormat: the order of day, month and year.
inline constexpr int DateFormatDDMONYY = 0;
inline constexpr int DateFormatDDMMYY = 1;
inline constexpr int DateFormatMMDDYY = 2;
inline constexpr int DateFormatYYMMDD = 3;

// OperationMode
inline constexpr int OpModeNormal = 0;
inline constexpr int OpModeReadOnly = 1;
inline constexpr int OpModeRow = 2;
inline constexpr int OpModeSingleSelect = 3;
inline constexpr int OpModeMultiSelect = 4;
inline constexpr int OpModeExtendedSelect = 5;

// ColMerge / RowMerge
inline constexpr int MergeNone = 0;
inline constexpr int MergeAlways = 1;
inline constexpr int MergeRestricted = 2;

// ScrollBars
inline constexpr int ScrollBarsNone = 0;
inline constexpr int ScrollBarsHorizontal = 1;
inline constexpr int ScrollBarsVertical = 2;
inline constexpr int ScrollBarsBoth = 3;

// UserResize: what the user may resize with the mouse.
inline constexpr int UserResizeNone = 0;
inline constexpr int UserResizeColumns = 1;
inline constexpr int UserResizeRows = 2;
inline constexpr int UserResizeBoth = 3;

// UserColAction: what a click on a column header does besides raising Click.
inline constexpr int UserColActionDefault = 0;
inline constexpr int UserColActionSort = 1;

// EditEnterAction: where Enter moves the active cell.
inline constexpr int EnterActionNone = 0;
inline constexpr int EnterActionUp = 1;
inline constexpr int EnterActionDown = 2;
inline constexpr int EnterActionLeft = 3;
inline constexpr int EnterActionRight = 4;
inline constexpr int EnterActionNext = 5;

// Action
inline constexpr int ActionActiveCell = 0;
inline constexpr int ActionGotoCell = 1;
inline constexpr int ActionSelectBlock = 2;
inline constexpr int ActionClear = 3;
inline constexpr int ActionDeleteRow = 5;
inline constexpr int ActionInsertRow = 7;
inline constexpr int ActionClearText = 12;
inline constexpr int ActionDeselectBlock = 14;
inline constexpr int ActionClipboardCopy = 22;
inline constexpr int ActionClipboardCut = 23;
inline constexpr int ActionClipboardPaste = 24;
inline constexpr int ActionSort = 25;

// SortBy / SortKeyOrder
inline constexpr int SortByRow = 0; // rows change places, ordered by key columns
inline constexpr int SortByCol = 1; // columns change places, ordered by key rows
inline constexpr int SortOrderNone = 0;
inline constexpr int SortOrderAscending = 1;
inline constexpr int SortOrderDescending = 2;

// SearchCol flags
inline constexpr int SearchPartial = 2;
inline constexpr int SearchWhole = 4;

// SetCellBorder: edges (added together) and line styles.
inline constexpr int BorderLeft = 1;
inline constexpr int BorderRight = 2;
inline constexpr int BorderTop = 4;
inline constexpr int BorderBottom = 8;
inline constexpr int BorderOutline = 16;
inline constexpr int BorderStyleDefault = 0;
inline constexpr int BorderStyleSolid = 1;
inline constexpr int BorderStyleDash = 2;
inline constexpr int BorderStyleDot = 3;

// GetCellSpan
inline constexpr int SpanNo = 0;
inline constexpr int SpanYes = 1;    // inside a span, not its anchor
inline constexpr int SpanAnchor = 2; // the top-left cell of a span

// Column-header rows are addressed from this number on (the first one is also row 0).
inline constexpr int SpreadHeader = -1000;

} // namespace ss

namespace controls {

// Everything a cell's type decides: the type and the settings of that type. Grids share a
// handful of these, so cells refer to one interned copy by number.
struct CellTypeSettings {
    int type = ss::CellTypeEdit;

    int editLen = 0; // 0: no limit
    int editCharCase = ss::CaseDefault;
    int editCharSet = ss::CharSetAscii;
    bool editMultiLine = false;
    bool textWordWrap = false;

    int decimals = 2;
    double min = -99999999999.99;
    double max = 99999999999.99;
    bool separator = false;
    bool money = false;
    QChar currencyChar = QLatin1Char('$');
    QChar decimalChar = QLatin1Char('.');
    QChar sepChar = QLatin1Char(',');

    QStringList comboItems;
    bool comboEditable = false;

    QString picMask;
    QString picDefaultText;

    QString buttonText;
    int buttonDrawMode = 0;
    QColor buttonColor; // the button's face; invalid: the style's own

    QString checkText;
    bool checkCenter = true;
    int checkTextAlign = 1;

    int dateFormat = ss::DateFormatYYMMDD;
    QChar dateSeparator = QLatin1Char('/');
    bool dateCentury = true;
    QString dateMin = QStringLiteral("01011900"); // month, day, year
    QString dateMax = QStringLiteral("12312100");
    bool spin = false;

    bool operator==(const CellTypeSettings&) const = default;

    bool isNumber() const
    {
        return type == ss::CellTypeFloat || type == ss::CellTypeInteger || type == ss::CellTypeCurrency
            || type == ss::CellTypeNumber || type == ss::CellTypePercent;
    }
    // Whether the text breaks onto several lines: multi-line editing belongs to edit cells and word
    // wrap to static-text cells; no other type wraps, whatever its settings say.
    bool wrapsText() const
    {
        return (type == ss::CellTypeEdit && editMultiLine) || (type == ss::CellTypeStaticText && textWordWrap);
    }
    bool isTextEditable() const
    {
        return type != ss::CellTypeStaticText && type != ss::CellTypeButton && type != ss::CellTypeCheckBox
            && type != ss::CellTypePicture;
    }
};

struct FontSettings {
    QString family; // empty: the grid's own font
    double pointSize = 0; // 0: the grid's own size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontSettings&) const = default;
};

struct BorderEdge {
    int style = ss::BorderStyleDefault;
    unsigned rgb = 0;
    bool operator==(const BorderEdge&) const = default;
};

struct BorderSettings {
    BorderEdge left, right, top, bottom;
    bool operator==(const BorderSettings&) const = default;
};

// Sizes: a column-width unit is eight pixels; a row-height unit 1/0.637 of a pixel, so the
// standard row of 10.22 units is 16 pixels.
inline constexpr double kPixelsPerColUnit = 8.0;
inline constexpr double kRowUnitsPerPixel = 0.637;
inline constexpr double kDefaultColWidth = 8.0;
inline constexpr double kDefaultRowHeader = 5.0;
inline constexpr double kDefaultRowHeight = 12.0;

int colUnitsToPixels(double units);
double pixelsToColUnits(int pixels);
int rowUnitsToPixels(double units);
double pixelsToRowUnits(int pixels);

} // namespace controls
