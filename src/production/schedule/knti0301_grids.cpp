// KNTI0301's grid editing: the look-ups of the three grids, the sign-offs, the delete marks,
// sorting by a header click and the rows appended by Enter on the last cell.
#include "app/globals.h"
#include "app/messages.h"
#include <cmath>


#include "app/rights.h"
#include "app/shell/error_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "data/binding/descriptors.h"
#include "data/date_window.h"
#include "data/lookups/finders.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "platform/dialogs.h"
#include "production/orders/order_lookups.h"
#include "production/schedule/KNTI0301.h"

namespace {

const QString kFind = QStringLiteral("자료찾기");

// Runs a direct look-up; exactly one row writes its fields into `cols` of `row` and answers true.
bool fnOneRow(db::DbSession& db, Spread& grid, int row, const QString& sql, const std::vector<db::Value>& params,
              const std::vector<int>& cols)
{
    // A query that fails, finds nothing or finds several rows leaves the row's cells untouched and
    // answers false, which the callers take as the cue to open a finder window. RecordCount is
    // read before MClose because the fields must still be open when they are copied.
    if (!db.OpenResult(sql, params)) return false;
    const bool one = db.RecordCount() == 1;
    // Field i of the SELECT goes into column cols[i], so the list must follow the order of the
    // statement: with {2, 3} the first field lands in column 2 and the second in column 3. Adding
    // a field to a SELECT means adding its column at the same place in the list.
    if (one)
        for (std::size_t i = 0; i < cols.size(); ++i) grid.SetText(cols[i], row, db.GData(int(i)).trimmed());
    db.MClose();
    return one;
}

// The text of a cell being typed into: what the editor holds, else the cell's text.
QString typedText(Spread& grid, int col, int row)
{
    // The editor's content reaches the cell only when committed; reading the cell first would
    // return the text from before the typing.
    grid.commitEditors();
    return grid.GetText(col, row).trimmed();
}

// Shorthand for one field of a finder list. `target` is the grid column the field belongs to and
// `write` whether a pick fills it; a computed field gives its alias in `expr` and the SQL behind
// it in `second`. `n` is shared by the calls for one list and set back to 0 before the next list.
void add(std::vector<GridLookupColumnDef>& defs, int& n, const QString& expr, const char* type, const QString& caption, int width,
         int decimals, int target, int order, bool write, const QString& second = {})
{
    sbDic_AddDef2(defs, expr, QString::fromLatin1(type), caption, width, decimals, n, target, order, second, write);
}

// SQL fragment that works only where MK_JSTYLE is joined as I, MK_BUYER as D and MK_DIVISION as E.
// Employee KIM with buyer ABC reads KIM/ABC, and with division W it reads KIM/ABC(W). The direct
// look-ups and the finder lists share it, so both put the same text into the cell.
const QString kChargeBuyer = QStringLiteral(" I.CUST_EMP + '/' + D.BUY_NAME +  CASE WHEN E.DIVISION = '' OR E.DIVISION IS NULL "
                                            " THEN '' ELSE '(' + E.DIVISION + ')' END ");
// Needs MK_TEXTILE_FORMATION as H and MK_FORMATION as F. The blank between the two names is added
// only when the first is not empty, so the text does not start with a space.
const QString kStructure = QStringLiteral("H.TFS_NAME + CASE WHEN H.TFS_NAME = '' THEN '' ELSE ' ' END + F.TF_NAME");

// A row the user changed carries its letter ("I" new, "U" stored) until it is saved; a row marked
// for deletion keeps its "D".
void touch(Spread& grid, int row)
{
    // Row 0 is the header and carries no mark. Below it, column 1 holds the serial, which is empty
    // until the row is stored; that is what tells "I" from "U". The edit is noted even for a row
    // that keeps its "D".
    if (row < 1) return;
    if (grid.GetText(0, row).trimmed() != QLatin1String("D"))
        grid.SetText(0, row, grid.GetText(1, row).trimmed().isEmpty() ? QStringLiteral("I") : QStringLiteral("U"));
    grid.noteUserEdit();
}

} // namespace

// Fills the five lists that fnCodeFindMulti_Dic works from. Each field uses the table aliases of
// the FROM text its look-up passes, and its target column must be the one the direct query of the
// same look-up writes. For example C.WS_NAME goes to column 7 here and in sbSS_FindPrevStyle.
// Change a column in both places, or a row will be filled differently depending on whether one
// match or several were found. Clearing each list first lets the method run again without doubling
// the fields.
void KNTI0301::sbFinderDefs_Init()
{
    int n = 0;
    mDicDayOrder.clear();
    add(mDicDayOrder, n, QStringLiteral("A.MACH_CODE"), "C", QStringLiteral("MACH_CODE"), 0, 0, 2, 1, false);
    add(mDicDayOrder, n, QStringLiteral("A.COM_CODE"), "C", QStringLiteral("COM_CODE"), 0, 0, 4, 2, true);
    add(mDicDayOrder, n, QStringLiteral("B.SNAME"), "C", QStringLiteral("거래처"), 8, 0, 5, 3, true);
    add(mDicDayOrder, n, QStringLiteral("I.STYLE_NO"), "C", QStringLiteral("STYLE NO"), 12, 0, 6, 4, true);
    add(mDicDayOrder, n, QStringLiteral("C.WS_NAME"), "C", QStringLiteral("원단명"), 30, 0, 7, 5, true);
    add(mDicDayOrder, n, QStringLiteral("CHARGEBUYER"), "C", QStringLiteral("담당자BUYER"), 20, 0, 8, 6, true, kChargeBuyer);
    add(mDicDayOrder, n, QStringLiteral("C.TF_CODE"), "C", QStringLiteral("TG_CODE"), 0, 0, 9, 7, true);
    add(mDicDayOrder, n, QStringLiteral("TFS_NAME"), "C", QStringLiteral("조직"), 10, 0, 10, 8, true, kStructure);
    add(mDicDayOrder, n, QStringLiteral("C.YARN_GUBUN"), "C", QStringLiteral("사종"), 12, 0, 11, 9, true);
    add(mDicDayOrder, n, QStringLiteral("A.CHIM_SU"), "F", QStringLiteral("침수"), 7, 0, 12, 10, true);
    add(mDicDayOrder, n, QStringLiteral("A.NAME_NO"), "F", QStringLiteral("콤보NO"), 0, 0, 13, 11, true);
    add(mDicDayOrder, n, QStringLiteral("G.GUBUN_NAME"), "C", QStringLiteral("콤보명"), 12, 0, 14, 12, true);
    add(mDicDayOrder, n, QStringLiteral("A.LOT_NO"), "C", QStringLiteral("LOT NO"), 8, 0, 15, 13, true);
    add(mDicDayOrder, n, QStringLiteral("A.PO_NO"), "C", QStringLiteral("PO_NO"), 0, 0, 32, 0, true);
    add(mDicDayOrder, n, QStringLiteral("A.WS_SERL"), "F", QStringLiteral("WS_SERL"), 0, 0, 33, 0, true);

    n = 0;
    // Fills columns 16 to 27 plus 34 and 35 of the changeover grid, the fabric the machine moves
    // to, while mDicDayOrder fills 4 to 15 plus 32 and 33, the fabric it comes from.
    mDicStyle.clear();
    add(mDicStyle, n, QStringLiteral("A.COM_CODE"), "C", QStringLiteral("COM_CODE"), 0, 0, 16, 1, true);
    add(mDicStyle, n, QStringLiteral("I.STYLE_NO"), "C", QStringLiteral("STYLE_NO"), 15, 0, 18, 2, true);
    add(mDicStyle, n, QStringLiteral("C.WS_NAME"), "C", QStringLiteral("원단명"), 27, 0, 19, 3, true);
    add(mDicStyle, n, QStringLiteral("CHARGEBUYER"), "C", QStringLiteral("담당자BUYER"), 20, 0, 20, 4, true, kChargeBuyer);
    add(mDicStyle, n, QStringLiteral("C.TF_CODE"), "C", QStringLiteral("TG_CODE"), 0, 0, 21, 5, true);
    add(mDicStyle, n, QStringLiteral("TFS_NAME"), "C", QStringLiteral("조직"), 13, 0, 22, 6, true, kStructure);
    add(mDicStyle, n, QStringLiteral("C.YARN_GUBUN"), "C", QStringLiteral("사종"), 15, 0, 23, 7, true);
    add(mDicStyle, n, QStringLiteral("C.CHIM_CNT"), "F", QStringLiteral("침수"), 7, 0, 24, 8, true);
    add(mDicStyle, n, QStringLiteral("G.NAME_NO"), "F", QStringLiteral("콤보NO"), 0, 0, 25, 9, true);
    add(mDicStyle, n, QStringLiteral("G.GUBUN_NAME"), "C", QStringLiteral("콤보명"), 12, 0, 26, 10, true);
    add(mDicStyle, n, QStringLiteral("WEIGHT"), "C", QStringLiteral("중량"), 8, 0, 27, 11, true,
        QStringLiteral("  CASE WHEN C.WASHING = 'A' THEN 'A/W' ELSE 'B/W' END + ' ' + LTRIM(RTRIM(CONVERT(CHAR(5), C.M2_WEIGHT))) "));
    // For display in the finder only: column 28 of this grid holds the lot, so the write flag is
    // false and the order quantity stays out of it.
    add(mDicStyle, n, QStringLiteral("J.ALLOC_KG"), "F", QStringLiteral("오더량"), 8, 0, 28, 12, false);
    add(mDicStyle, n, QStringLiteral("B.SNAME"), "C", QStringLiteral("거래처"), 8, 0, 17, 13, true);
    add(mDicStyle, n, QStringLiteral("A.PO_NO"), "C", QStringLiteral("PO_NO"), 0, 0, 34, 14, true);
    add(mDicStyle, n, QStringLiteral("A.WS_SERL"), "F", QStringLiteral("WS_SERL"), 0, 0, 35, 15, true);

    // The lot finder over the machine-order screens' statement (orders/order_lookups.h).
    n = 0;
    mDicLot.clear();
    add(mDicLot, n, QStringLiteral("B.YARN_GROUP_NAME"), "C", QStringLiteral("원사구분"), 8, 0, 0, 1, false);
    add(mDicLot, n, QStringLiteral("B.YARN_NAME"), "C", QStringLiteral("원사명"), 25, 0, 0, 2, false);
    // The one field of this list that is written back. The others only help the user tell the lots
    // apart, and have neither a target column nor the write flag.
    add(mDicLot, n, QStringLiteral("A.LOT_NO"), "C", QStringLiteral("LOT_NO"), 15, 0, 28, 3, true);
    add(mDicLot, n, QStringLiteral("A.BRAND"), "C", QStringLiteral("브랜드"), 15, 0, 0, 4, false);
    add(mDicLot, n, QStringLiteral("YARN_KG"), "F", QStringLiteral("중량"), 10, 2, 0, 5, false, QStringLiteral("SUM(A.STOCK_KG)"));
    add(mDicLot, n, QStringLiteral("BOX_CNT"), "F", QStringLiteral("박스"), 8, 0, 0, 6, false, QStringLiteral("SUM(A.BOX_CNT)"));

    n = 0;
    // The same day orders as mDicDayOrder, laid out for the sample-run grid: the style comes
    // before the customer code, and the order number and worksheet serial go to columns 35 and 36.
    mDicDayOrder1.clear();
    add(mDicDayOrder1, n, QStringLiteral("I.STYLE_NO"), "C", QStringLiteral("STYLE_NO"), 15, 0, 4, 1, true);
    add(mDicDayOrder1, n, QStringLiteral("A.COM_CODE"), "C", QStringLiteral("거래처코드"), 7, 0, 5, 2, true);
    add(mDicDayOrder1, n, QStringLiteral("C.WS_NAME"), "C", QStringLiteral("원단명"), 30, 0, 6, 3, true);
    add(mDicDayOrder1, n, QStringLiteral("A.NAME_NO"), "F", QStringLiteral("콤보코드"), 0, 0, 7, 4, true);
    add(mDicDayOrder1, n, QStringLiteral("A.CHIM_SU"), "F", QStringLiteral("침수"), 7, 0, 8, 5, true);
    add(mDicDayOrder1, n, QStringLiteral("C.TF_CODE"), "C", QStringLiteral("TG_CODE"), 7, 0, 9, 6, true);
    add(mDicDayOrder1, n, QStringLiteral("TFS_NAME"), "C", QStringLiteral("조직"), 10, 0, 10, 7, true, kStructure);
    add(mDicDayOrder1, n, QStringLiteral("C.YARN_GUBUN"), "C", QStringLiteral("사종"), 12, 0, 11, 8, true);
    add(mDicDayOrder1, n, QStringLiteral("A.PO_NO"), "C", QStringLiteral("PO_NO"), 0, 0, 35, 0, true);
    add(mDicDayOrder1, n, QStringLiteral("A.WS_SERL"), "F", QStringLiteral("WS_SERL"), 0, 0, 36, 0, true);

    n = 0;
    mDicSample.clear();
    add(mDicSample, n, QStringLiteral("A.COM_CODE"), "C", QStringLiteral("거래처코드"), 0, 0, 12, 1, true);
    add(mDicSample, n, QStringLiteral("A.SMP_NO"), "C", QStringLiteral("접수번호"), 25, 0, 38, 0, true);
    add(mDicSample, n, QStringLiteral("A.STYLE_NO"), "C", QStringLiteral("FILE_NO"), 20, 0, 14, 2, true);
    add(mDicSample, n, QStringLiteral("CHARGEBUYER1"), "C", QStringLiteral("담당자/BUYER"), 20, 0, 16, 0, true,
        QStringLiteral(" A.CHARGE_MAN + '/' + C.BUY_NAME +  CASE WHEN D.DIVISION = '' OR D.DIVISION IS NULL "
                       " THEN '' ELSE '(' + D.DIVISION + ')' END "));
    add(mDicSample, n, QStringLiteral("B.TF_CODE"), "C", QStringLiteral("TF_CODE"), 0, 0, 17, 0, true);
    add(mDicSample, n, QStringLiteral("TFS_NAME"), "C", QStringLiteral("조직"), 20, 0, 18, 3, true,
        QStringLiteral(" ISNULL(F.TFS_NAME, '') + CASE WHEN F.TFS_NAME = '' THEN '' ELSE ' ' END +  ISNULL(E.TF_NAME, '') "));
    add(mDicSample, n, QStringLiteral("B.YARN_GUBUN"), "C", QStringLiteral("사종"), 15, 0, 19, 0, true);
    // The A weight wins when it is above zero, then the B weight, else the text is empty. REPLACE
    // takes off a zero fraction: an A weight of 180.00 reads A/W 180, while 180.50 stays as it is.
    add(mDicSample, n, QStringLiteral("WEIGHT1"), "C", QStringLiteral("중량"), 10, 2, 20, 0, true,
        QStringLiteral(" CASE WHEN B.A_WEIGHT > 0 THEN 'A/W ' + REPLACE(LTRIM(RTRIM(CONVERT(CHAR(10), B.A_WEIGHT))) , '.00', '') "
                       " Else (CASE WHEN B.B_WEIGHT > 0 THEN 'B/W ' + REPLACE(LTRIM(RTRIM(CONVERT(CHAR(10), B.B_WEIGHT))) , '.00', '') "
                       " Else '' END) End "));
    add(mDicSample, n, QStringLiteral("B.SERL"), "C", QStringLiteral("SERL"), 0, 0, 31, 0, true);
    add(mDicSample, n, QStringLiteral("B.BODY_GUBUN"), "C", QStringLiteral("BODY_GUBUN"), 10, 0, 32, 0, true);
    add(mDicSample, n, QStringLiteral("Z.PO_NO"), "C", QStringLiteral("PO_NO"), 0, 0, 37, 0, true);
}

// Wires one grid's mouse, key and change handlers; `tab` is 0 for the changeovers, 1 for the
// sample runs and 2 for the stoppages. The column numbers in the handlers belong to that grid's
// own layout, so a moved column has to be followed here, in the finder lists and in the look-ups.
// The look-ups and sign-offs run inside fnTrapped.
void KNTI0301::sbGridEvents(fpSpread& g, int tab)
{
    const int lastCol = tab == 0 ? kSSCols : tab == 1 ? kSS1Cols : kSS2Cols;
    g.Click = [this, &g, tab](int col, int row) {
        fnTrapped([&] {
            // A row below 1 is the header, so the click sorts and must not go on to the row
            // actions.
            if (row < 1) {
                sbSortBy(g, col);
                return;
            }
            // The row header toggles the delete mark: "D" is cleared, anything else becomes "D".
            // Only the letter changes here; nothing is written to the database by the click.
            if (col == 0) {
                g.SetText(0, row, g.GetText(0, row).trimmed() == QLatin1String("D") ? QString() : QStringLiteral("D"));
                g.noteUserEdit();
            }
            // One click on the customer cell opens the customer look-up. The typed text is passed
            // empty on purpose of the signature's second argument, so the direct query is skipped
            // and the finder lists all customers that qualify.
            if (tab == 0 && g.ActiveCol() == 17) sbSS_FindCustomer(row, QString());
            if (tab == 1 && g.ActiveCol() == 13) sbSS1_FindCustomer(row, QString());
        });
    };
    // The cell is taken from the active column, not from the handler's own column argument. The
    // third argument of sbSignOff is the kind of sign-off, which selects both the team allowed to
    // sign and the table column saved: "2", "1" and empty for the three columns both grids share,
    // "3" for column 29 of the sample runs.
    g.DblClick = [this, &g, tab](int, int row) {
        if (row < 1) return;
        fnTrapped([&] {
            const int col = g.ActiveCol();
            if (tab == 0) {
                if (col == 3) sbSS_FindMachine(row);
                else if (col == 18) sbSS_FindStyle(row);
                else if (col == 28) sbSS_FindLot(row);
                else if (col == 37) sbSignOff(g, col, row, QStringLiteral("2"), false);
                else if (col == 39) sbSignOff(g, col, row, QStringLiteral("1"), false);
                else if (col == 41) sbSignOff(g, col, row, QString(), false);
            } else if (tab == 1) {
                if (col == 3) sbSS1_FindMachine(row);
                else if (col == 29) sbSignOff(g, col, row, QStringLiteral("3"), false);
                else if (col == 40) sbSignOff(g, col, row, QStringLiteral("2"), false);
                else if (col == 42) sbSignOff(g, col, row, QStringLiteral("1"), false);
                else if (col == 44) sbSignOff(g, col, row, QString(), false);
            } else {
                if (col == 3) sbSS2_FindMachine(row);
                else if (col == 10) sbSS2_FindWorker(row);
            }
            sbFitRow(g, row);
        });
    };
    g.KeyDown = [this, &g, tab, lastCol](int& key, int) {
        // Row and column are fixed at the moment of the key press. The look-ups below can move the
        // active cell, for instance sbSS1_FindSample to column 21, and the later tests on `col`
        // still mean the cell where the key was pressed.
        const int row = g.ActiveRow(), col = g.ActiveCol();
        if (row < 1) return;
        const bool find = key == vbKeyF9 || key == vbKeyReturn;
        // A sign-off asks its question once the key is handled, never inside the cell editor's
        // key handling (the worker cell of the sample runs is typed into).
        const auto signOff = [this, &g, col, row](const QString& kind, bool removal) {
            // Row, column and kind are captured by value, because the call runs after this handler
            // has returned and its local variables are gone.
            sbAfterTheKey(this, [this, &g, col, row, kind, removal] { sbSignOff(g, col, row, kind, removal); });
        };
        fnTrapped([&] {
            if (find) {
                if (tab == 0) {
                    if (col == 3) sbSS_FindMachine(row);
                    else if (col == 17) sbSS_FindCustomer(row, typedText(g, 17, row));
                    else if (col == 18) sbSS_FindStyle(row);
                    else if (col == 37) signOff(QStringLiteral("2"), false);
                    else if (col == 39) signOff(QStringLiteral("1"), false);
                    else if (col == 41) signOff(QString(), false);
                } else if (tab == 1) {
                    if (col == 3) sbSS1_FindMachine(row);
                    else if (col == 13) sbSS1_FindCustomer(row, typedText(g, 13, row));
                    else if (col == 29) signOff(QStringLiteral("3"), false);
                    else if (col == 40) signOff(QStringLiteral("2"), false);
                    else if (col == 42) signOff(QStringLiteral("1"), false);
                    else if (col == 44) signOff(QString(), false);
                } else {
                    if (col == 3) sbSS2_FindMachine(row);
                    else if (col == 10) sbSS2_FindWorker(row);
                }
            }
            // Delete takes back a sign-off in columns 37, 39 and 41 of the changeovers or 40, 42
            // and 44 of the sample runs. With `first` at 40, column 42 is first + 2 and gives kind
            // "1", the same kind a double click on it uses. Column 29 has no removal by key.
            if (key == vbKeyDelete && tab < 2) {
                const int first = tab == 0 ? 37 : 40;
                if (col == first || col == first + 2 || col == first + 4)
                    signOff(col == first ? QStringLiteral("2") : col == first + 2 ? QStringLiteral("1") : QString(), true);
            }
            // The stoppages fit a row to its text from the description, the long cell of the row.
            if (key == vbKeyReturn && (tab < 2 || col == 8)) sbFitRow(g, row);
            // One empty row after the last cell of the last row: F9 or Enter on the changeovers,
            // Enter alone on the sample runs and the stoppages.
            const bool appends = tab == 0 ? find : key == vbKeyReturn;
            // The active column is read again here, since a look-up above may have moved the cell
            // away from where the key was pressed. With 12 rows, the key on the last cell of row
            // 12 makes 13; in an earlier row or column nothing is added.
            if (appends && row == g.MaxRows() && g.ActiveCol() >= lastCol) {
                g.setMaxRows(g.MaxRows() + 1);
                g.noteUserEdit();
            }
        });
    };
    if (tab < 2) g.Change = [&g](int, int row) { touch(g, row); };
    if (tab == 2) {
        g.Change = [this, &g](int col, int row) {
            if (row < 1) return;
            touch(g, row);
            fnTrapped([&] {
                if (col == 7) {
                    // The stop code follows the reason chosen: the same place in the code list.
                    g.Col = 7;
                    g.Row = row;
                    // Copying the index only works while the lists of columns 6 and 7 hold codes
                    // and reasons in the same order: the third reason picks the third code. Row
                    // stays set while Col moves from 7 to 6, so both reads and writes hit the same
                    // row.
                    const int index = g.TypeComboBoxCurSel();
                    g.Col = 6;
                    g.setTypeComboBoxCurSel(index);
                } else if (col == 5) {
                    bool ok = false;
                    // Text that is not a number ends the check without a message and stays in the
                    // cell.
                    const double minutes = fnNumberValue(g.GetText(5, row).trimmed(), &ok);
                    if (!ok) return;
                    const QString shift = g.GetText(4, row).trimmed();
                    // The minutes are judged for the shift in column 4: the day shift gives "D",
                    // the night shift "N", and any other text an empty letter.
                    const QString letter = shift == QStringLiteral("주간") ? QStringLiteral("D")
                        : shift == QStringLiteral("야간")                  ? QStringLiteral("N")
                                                                         : QString();
                    // The check gets whole minutes, halves rounded away from zero, so 30.5 is
                    // judged as 31. An empty answer means the minutes are accepted.
                    const QString why = production::fnStopMinutesMessage(letter, QString::number(std::llround(minutes)));
                    if (!why.isEmpty()) {
                        // The cell is set to 0 at once and only the message waits, so the refused
                        // figure is already gone when the box appears.
                        g.SetText(5, row, QStringLiteral("0"));
                        // The cell is left by a key (Tab, Enter) as often as by the mouse: the box
                        // waits until the key is handled, never inside the cell editor's key handling.
                        sbAfterTheKey(this, [why] { platform::Dialogs::current().msgBox(why, platform::MB_OK); });
                    }
                }
            });
        };
    }
}

void KNTI0301::sbSortBy(fpSpread& g, int col)
{
    // Column 0 holds the row marks and is not sortable.
    if (col < 1) return;
    // The direction turns at each header click and is one field for all three grids and all their
    // columns. From 0 a click sets 1 and sorts descending, and the next click sorts ascending,
    // even when it falls on another column or grid.
    SortDirection = SortDirection == 0 ? 1 : 0;
    g.SortByColumn(col, SortDirection == 0 ? ss::SortOrderAscending : ss::SortOrderDescending);
}

// The order matters: fnFindMachine puts the machine code into column 2, and sbSS_FindPrevStyle
// reads it there to find what the machine was last knitting.
void KNTI0301::sbSS_FindMachine(int row)
{
    fnFindMachine(*SS, row, true, 9);
    sbFitRow(*SS, row);
    sbSS_FindPrevStyle(row);
}

// The machine look-up of the three grids: the name typed in column 3 (whole, or any part), in use,
// of the department chosen; the code into column 2.
void KNTI0301::fnFindMachine(fpSpread& g, int row, bool whole, int codeWidth)
{
    // The code is emptied before the search, so a name that finds no machine cannot keep the code
    // of the one before. A cancelled finder therefore leaves column 2 empty, and the callers for
    // the sample runs and stoppages then clear the name too.
    g.SetText(2, row, QString());
    const QString key = g.GetText(3, row).trimmed();
    const QString department = fnDepartment();
    bool found = false;
    if (!key.isEmpty()) {
        // The changeovers match the whole name, the other two grids any part of it. With "12"
        // typed, the first accepts only a machine named 12, while the others also match 112, and
        // more than one match opens the finder.
        std::vector<db::Value> p{whole ? db::trimmedUtf8(key) : "%" + db::trimmedUtf8(fnSqlLikeValue(key)) + "%"};
        QString sql = QStringLiteral("SELECT MACH_CODE, LTRIM(RTRIM(MACH_NAME)) FROM MK_MACHINE WHERE LTRIM(RTRIM(MACH_NAME)) ")
            + (whole ? QStringLiteral("= ?") : QStringLiteral("LIKE ?")) + QStringLiteral(" AND USE_YN = 'Y'");
        // The department's value is appended after the name because the parameters are bound in
        // the order of the question marks. An empty department leaves the search open to all of
        // them.
        if (!department.isEmpty()) {
            sql += QStringLiteral(" AND FT_CODE = ?");
            p.push_back(db::trimmedUtf8(department));
        }
        found = fnOneRow(*mDb, g, row, sql, p, {2, 3});
    }
    if (!found) {
        // The finder takes its condition as plain text, so the values are quoted into it instead
        // of bound. It searches by part of the name even when the direct query wanted the whole
        // name, and with nothing typed it lists every machine in use, within the department if one
        // is chosen.
        QString condition = key.isEmpty() ? QStringLiteral(" USE_YN = 'Y' ")
                                          : QStringLiteral(" MACH_NAME LIKE '%") + fnSqlLikeText(key) + QStringLiteral("%' AND USE_YN = 'Y' ");
        if (!department.isEmpty()) condition += QStringLiteral(" AND FT_CODE = ") + fnSqlStr(department);
        fnCodeFind_Dic(g, QStringLiteral("호기 검색"), QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"),
                       QStringLiteral("MACH_NAME"), condition, QStringLiteral("A"), 2, row, QStringLiteral("호기코드"), codeWidth,
                       QStringLiteral("호기명"), 20, 3, true, {}, QStringLiteral("N"));
    }
    touch(g, row);
}

// Its slashed lines only: a dashed line stands beside its slashed twin, and as text every dashed
// date of the date's year is below the slashed date, so the highest might have been a later day.
QString fnKnti0301LastOrderDay(const QString& machine, const QString& date)
{
    // Builds the WHERE for a FROM that names MK_DAY_ORDER as A. The inner query finds this
    // machine's latest order day up to and including `date`, and the outer one takes all its lines
    // of that day. Comparing as text gives the order of days because the year comes first. A
    // machine without orders has no highest date and so yields no rows.
    return QStringLiteral(" WHERE A.MACH_CODE = ") + fnSqlStr(machine) + QStringLiteral(" AND A.ORDER_DATE = (SELECT MAX(ORDER_DATE) FROM MK_DAY_ORDER WHERE MACH_CODE = ")
        + fnSqlStr(machine) + QStringLiteral(" AND ORDER_DATE <= ") + fnSqlStr(date) + QStringLiteral(" AND SUBSTRING(ORDER_DATE, 5, 1) = '/') ");
}

namespace {

// The style and the customer are inner joins, so a day order without them does not appear. The
// worksheet, buyer, division, structure and pattern are outer joins: if one is absent, the order
// is still found with those fields empty. The aliases are the ones kChargeBuyer, kStructure and
// the two day-order finder lists rely on.
const QString kDayOrderJoins = QStringLiteral(
    " FROM MK_DAY_ORDER A INNER JOIN MK_JSTYLE I ON A.PO_NO = I.PO_NO AND A.COM_CODE = I.COM_CODE"
    " INNER JOIN TSL15 B ON A.COM_CODE = B.CODE"
    " LEFT OUTER JOIN MK_WORKSHEET C ON A.COM_CODE = C.COM_CODE AND A.PO_NO = C.PO_NO AND A.WS_SERL = C.WS_SERL"
    " LEFT OUTER JOIN MK_BUYER D ON I.BUY_CODE = D.BUY_CODE"
    " LEFT OUTER JOIN MK_DIVISION E ON I.BUY_CODE = E.BUY_CODE AND I.DIV_CODE = E.DIV_CODE"
    " LEFT OUTER JOIN MK_FORMATION F ON C.TG_CODE = F.TG_CODE AND C.TF_CODE = F.TF_CODE"
    " LEFT OUTER JOIN MK_WS_PATTERN G ON A.COM_CODE = G.COM_CODE AND A.PO_NO = G.PO_NO AND A.WS_SERL = G.WS_SERL"
    " AND A.NAME_NO = G.NAME_NO"
    " LEFT OUTER JOIN MK_TEXTILE_FORMATION H ON C.TG_CODE = H.TG_CODE AND C.TF_CODE = H.TF_CODE AND C.TFS_CODE = H.TFS_CODE");

} // namespace

// Fills the "from" half of a changeover with what the machine knitted on its last order day.
// DISTINCT folds equal lines together, so two lines of one order still count as one row and are
// filled in directly; two different fabrics on that day open the finder for the user to choose.
void KNTI0301::sbSS_FindPrevStyle(int row)
{
    const QString machine = SS->GetText(2, row).trimmed();
    const QString from = kDayOrderJoins + fnKnti0301LastOrderDay(machine, NOWDate->Text().trimmed());
    const QString sql = QStringLiteral("SELECT DISTINCT A.COM_CODE, B.SNAME, I.STYLE_NO, C.WS_NAME,") + kChargeBuyer
        + QStringLiteral(" AS CHARGEBUYER, C.TF_CODE, ") + kStructure
        + QStringLiteral(", C.YARN_GUBUN, A.CHIM_SU, A.NAME_NO, G.GUBUN_NAME, A.LOT_NO, A.PO_NO, A.WS_SERL") + from;
    // The fourteen columns follow the SELECT: the customer code goes to 4, the lot to 15, then the
    // order number and worksheet serial to 32 and 33.
    if (!fnOneRow(*mDb, *SS, row, sql, {}, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 32, 33}))
        fnCodeFindMulti_Dic(mDicDayOrder, *SS, kFind, QStringLiteral("MK_DAY_ORDER"), from, QStringLiteral("A"), row, 0, true,
                            QStringLiteral("H"), 0);
    touch(*SS, row);
    sbFitRow(*SS, row);
}

// The customer look-up of the changeover and sample grids: trading selling customers whose name
// holds the typed text, the code into `codeCol` and the name into the column after it. True when
// a customer was chosen; a cancelled finder leaves the row as it was.
bool KNTI0301::fnFindCustomer(fpSpread& g, int row, const QString& typed, int codeCol, const QString& searchField)
{
    const QString key = typed.trimmed();
    if (!key.isEmpty()) {
        const QString code = g.GetText(codeCol, row), name = g.GetText(codeCol + 1, row);
        // The name column must stand directly after the code column: 16 and 17 in the changeovers,
        // 12 and 13 in the sample runs. With no text typed this query is skipped and the finder
        // opens at once.
        if (fnOneRow(*mDb, g, row,
                     QStringLiteral("SELECT CODE, SNAME FROM TSL15 WHERE TRANS_GUBUN = 'Y' AND SELL_COM = 'Y' AND SNAME LIKE ?"),
                     {"%" + db::trimmedUtf8(fnSqlLikeValue(key)) + "%"}, {codeCol, codeCol + 1}))
            return !g.GetText(codeCol, row).trimmed().isEmpty();
        g.SetText(codeCol, row, code);
        g.SetText(codeCol + 1, row, name);
    }
    QString condition = QStringLiteral(" TRANS_GUBUN = 'Y' and SELL_COM = 'Y' ");
    if (!key.isEmpty()) condition += QStringLiteral(" AND SNAME LIKE '%") + fnSqlLikeText(key) + QStringLiteral("%' ");
    const bool cancelled = fnCodeFind_Dic(g, QStringLiteral("거래처 검색"), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                                          QStringLiteral("SNAME"), condition, QStringLiteral("A"), codeCol, row,
                                          QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 20, codeCol + 1, true, {},
                                          searchField);
    // After a cancelled finder the former code is still in the cell, so a filled cell alone does
    // not prove a choice. The callers clear the style or sample on true, and would wipe a row the
    // user meant to leave alone.
    return !cancelled && !g.GetText(codeCol, row).trimmed().isEmpty();
}

void KNTI0301::sbSS_FindCustomer(int row, const QString& typed)
{
    if (!fnFindCustomer(*SS, row, typed, 16, QStringLiteral("C"))) return;
    // The style of the customer chosen before goes with it.
    SS->SetText(18, row, QString());
    touch(*SS, row);
    // The style has to come before the lot: sbSS_FindStyle fills the order number, worksheet
    // serial and combo number in columns 34, 35 and 25, and sbSS_FindLot reads them to narrow its
    // list.
    sbSS_FindStyle(row);
    sbSS_FindLot(row);
}

void KNTI0301::sbSS_FindStyle(int row)
{
    const QString customer = SS->GetText(16, row).trimmed();
    const QString date = NOWDate->Text().trimmed();
    const QString style = SS->GetText(18, row).trimmed();
    // Offers the customer's styles that are still open on the screen's date. The inner query B
    // adds up the allocated quantity per order, worksheet, combo and step, keeps sums above zero
    // with status 'N', and treats a missing SUBCON_COM as '0001'. A style marked as over still
    // qualifies while its OVER_DATE is not before that date.
    const QString sql =
        QStringLiteral("SELECT I.STYLE_NO, C.WS_NAME,") + kChargeBuyer + QStringLiteral(" AS CHARGEBUYER, C.TF_CODE, ") + kStructure
        + QStringLiteral(", C.YARN_GUBUN, C.CHIM_CNT, G.NAME_NO, G.GUBUN_NAME,"
                         " CASE WHEN C.WASHING = 'A' THEN 'A/W' ELSE 'B/W' END + ' ' + LTRIM(RTRIM(CONVERT(CHAR(5), C.M2_WEIGHT))) AS WEIGHT,"
                         " A.PO_NO, A.WS_SERL FROM MK_WS_STYLE A"
                         " INNER JOIN (SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUM(ALLOC_KG) AS ORDER_KG FROM MK_WS_STYLE_SUB"
                         " WHERE ISNULL(SUBCON_COM, '0001') = '0001' AND DBO.FN_STATUS_CHK1(COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP, ?) = 'N'"
                         " GROUP BY PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP HAVING SUM(ALLOC_KG) > 0) B"
                         " ON A.PO_NO = B.PO_NO AND A.COM_CODE = B.COM_CODE AND A.WS_SERL = B.WS_SERL AND A.STEP = B.STEP"
                         " INNER JOIN MK_JSTYLE I ON A.COM_CODE = I.COM_CODE AND A.PO_NO = I.PO_NO"
                         " INNER JOIN MK_WORKSHEET C ON A.COM_CODE = C.COM_CODE AND A.PO_NO = C.PO_NO AND A.WS_SERL = C.WS_SERL"
                         " LEFT OUTER JOIN MK_BUYER D ON I.BUY_CODE = D.BUY_CODE"
                         " LEFT OUTER JOIN MK_DIVISION E ON I.BUY_CODE = E.BUY_CODE AND I.DIV_CODE = E.DIV_CODE"
                         " LEFT OUTER JOIN MK_FORMATION F ON C.TG_CODE = F.TG_CODE AND C.TF_CODE = F.TF_CODE"
                         " LEFT OUTER JOIN MK_WS_PATTERN G ON A.COM_CODE = G.COM_CODE AND A.PO_NO = G.PO_NO AND A.WS_SERL = G.WS_SERL"
                         " AND B.NAME_NO = G.NAME_NO"
                         " LEFT OUTER JOIN MK_TEXTILE_FORMATION H ON C.TG_CODE = H.TG_CODE AND C.TF_CODE = H.TF_CODE"
                         " AND C.TFS_CODE = H.TFS_CODE"
                         " WHERE I.COM_CODE = ? AND I.STYLE_NO LIKE ? AND (I.IS_OVER = 'N' OR I.OVER_DATE >= ?) ORDER BY I.STYLE_NO");
    // The four values follow the question marks: the date for the status function, the customer,
    // the style text, and the date again for OVER_DATE. An empty style becomes %% and matches
    // every style number that is not NULL. The columns jump from 27 to 34 because 28 is the lot,
    // filled by its own look-up.
    if (fnOneRow(*mDb, *SS, row, sql, {db::trimmedUtf8(date), db::trimmedUtf8(customer), "%" + db::trimmedUtf8(fnSqlLikeValue(style.trimmed())) + "%", db::trimmedUtf8(date)},
                 {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 34, 35})) {
        touch(*SS, row);
        sbFitRow(*SS, row);
        return;
    }
    // The same search for the finder, as text. The aliases differ from the direct query: J is the
    // quantity table and B the customer table, because mDicStyle reads J.ALLOC_KG and B.SNAME.
    // Text taken from one statement to the other needs its aliases checked.
    QString from = QStringLiteral(
                       " FROM MK_WS_STYLE A LEFT OUTER JOIN MK_WS_STYLE_SUB J ON A.COM_CODE = J.COM_CODE AND A.PO_NO = J.PO_NO"
                       " AND A.WS_SERL = J.WS_SERL AND A.STEP = J.STEP"
                       " INNER JOIN MK_JSTYLE I ON A.COM_CODE = I.COM_CODE AND A.PO_NO = I.PO_NO"
                       " INNER JOIN MK_WORKSHEET C ON A.COM_CODE = C.COM_CODE AND A.PO_NO = C.PO_NO AND A.WS_SERL = C.WS_SERL"
                       " LEFT OUTER JOIN MK_BUYER D ON I.BUY_CODE = D.BUY_CODE"
                       " LEFT OUTER JOIN MK_DIVISION E ON I.BUY_CODE = E.BUY_CODE AND I.DIV_CODE = E.DIV_CODE"
                       " LEFT OUTER JOIN MK_FORMATION F ON C.TG_CODE = F.TG_CODE AND C.TF_CODE = F.TF_CODE"
                       " LEFT OUTER JOIN MK_WS_PATTERN G ON J.COM_CODE = G.COM_CODE AND J.PO_NO = G.PO_NO AND J.WS_SERL = G.WS_SERL"
                       " AND J.NAME_NO = G.NAME_NO"
                       " LEFT OUTER JOIN MK_TEXTILE_FORMATION H ON C.TG_CODE = H.TG_CODE AND C.TF_CODE = H.TF_CODE"
                       " AND C.TFS_CODE = H.TFS_CODE"
                       " LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE WHERE A.COM_CODE = ")
        + fnSqlStr(customer)
        + QStringLiteral(" AND DBO.FN_STATUS_CHK1(J.COM_CODE, J.PO_NO, J.WS_SERL, J.NAME_NO, J.STEP, ") + fnSqlStr(date)
        + QStringLiteral(") = 'N' AND (I.IS_OVER = 'N' OR I.OVER_DATE >= ") + fnSqlStr(date)
        + QStringLiteral(") AND ISNULL(J.SUBCON_COM, '0001') = '0001' AND J.ALLOC_KG > 0 ");
    // A text comparison that serves as the test for something typed: the empty text is not above
    // "0" and adds no condition, while A100 is and narrows the list.
    if (style > QLatin1String("0")) from += QStringLiteral(" AND I.STYLE_NO LIKE '%") + fnSqlLikeText(style) + QStringLiteral("%' ");
    // The finder answers true when it is closed without a choice, so the row is marked as changed
    // only after a pick.
    if (!fnCodeFindMulti_Dic(mDicStyle, *SS, kFind, QStringLiteral("MK_WS_STYLE"), from, QStringLiteral("A"), row, 1, true,
                             QStringLiteral("H"), 0))
        touch(*SS, row);
    sbFitRow(*SS, row);
}

void KNTI0301::sbSS_FindLot(int row)
{
    production::LotScope scope;
    scope.comCode = SS->GetText(16, row).trimmed();
    scope.poNo = SS->GetText(34, row).trimmed();
    scope.wsSerl = SS->GetText(35, row).trimmed();
    scope.nameNo = SS->GetText(25, row).trimmed();
    // Without a customer and an order number there is nothing to look lots up for, so no finder
    // opens and the lot stays as it is.
    if (scope.comCode.isEmpty() || scope.poNo.isEmpty()) return;
    // Kept from before the finder runs, because the finder writes its pick straight into column 28
    // and the comparison at the end needs the earlier lot.
    const QString before = SS->GetText(28, row).trimmed();
    if (fnCodeFindMulti_Dic(mDicLot, *SS, QStringLiteral("LOT NO 찾기"), QStringLiteral("MK_WS_PATTERN_SUB"),
                            QStringLiteral(" FROM ") + production::fnLotFinderFrom(scope), QStringLiteral("A"), row, 0, false,
                            QStringLiteral("E"), 0, QStringLiteral(" "))) {
        // Closed without a choice, the lot goes: the row now differs from what was read.
        if (!SS->GetText(28, row).trimmed().isEmpty()) {
            SS->SetText(28, row, QString());
            touch(*SS, row);
        }
        return;
    }
    // The second stage; closed without a pick, the lot of the first stage stays. The row is
    // marked only when the lot it ends with is not the one it held: the same lot picked again
    // would ask about an unsaved row nobody changed, and save it again.
    SS->SetText(28, row, production::fnPickLot(scope, NOWDate->Text().trimmed(), SS->GetText(28, row).trimmed()));
    if (SS->GetText(28, row).trimmed() != before) touch(*SS, row);
    SS->SetActiveCell(29, row);
}

void KNTI0301::sbSS1_FindMachine(int row)
{
    fnFindMachine(*SS1, row, false, 10);
    // A name without a code names no machine, so it is removed rather than left looking like a
    // valid choice.
    if (SS1->GetText(2, row).trimmed().isEmpty()) SS1->SetText(3, row, QString());
    sbSS1_FindPrevStyle(row);
}

// The sample-run counterpart of sbSS_FindPrevStyle, with the same source and the same last order
// day. It reads fewer fields in another order, so its columns match mDicDayOrder1: the style goes
// to 4 and the customer code to 5.
void KNTI0301::sbSS1_FindPrevStyle(int row)
{
    const QString machine = SS1->GetText(2, row).trimmed();
    const QString from = kDayOrderJoins + fnKnti0301LastOrderDay(machine, NOWDate->Text().trimmed());
    const QString sql = QStringLiteral("SELECT DISTINCT I.STYLE_NO, A.COM_CODE, C.WS_NAME, A.NAME_NO, A.CHIM_SU, C.TF_CODE, ") + kStructure
        + QStringLiteral(", C.YARN_GUBUN, A.PO_NO, A.WS_SERL") + from;
    if (!fnOneRow(*mDb, *SS1, row, sql, {}, {4, 5, 6, 7, 8, 9, 10, 11, 35, 36}))
        fnCodeFindMulti_Dic(mDicDayOrder1, *SS1, kFind, QStringLiteral("MK_DAY_ORDER"), from, QStringLiteral("A"), row, 0, true,
                            QStringLiteral("H"), 0);
    touch(*SS1, row);
}

void KNTI0301::sbSS1_FindCustomer(int row, const QString& typed)
{
    // Stops before the clearing below, so a cancelled customer search keeps the sample the row
    // already has.
    if (!fnFindCustomer(*SS1, row, typed, 12, QStringLiteral("N"))) return;
    // The sample chosen before belongs to the customer chosen before.
    for (int c : {14, 37, 38}) SS1->SetText(c, row, QString());
    touch(*SS1, row);
    sbSS1_FindSample(row);
}

void KNTI0301::sbSS1_FindSample(int row)
{
    const QString customer = SS1->GetText(12, row).trimmed();
    const QString date = NOWDate->Text().trimmed();
    // Z finds the customer's order whose style number is the word for sample; its PO_NO is stored
    // with the row. Being an outer join, it leaves the order number empty for a customer without
    // such an order instead of hiding the sample.
    const QString joins = QStringLiteral(
        " FROM SMP_MAIN A LEFT OUTER JOIN SMP_REQ B ON A.SMP_NO = B.SMP_NO"
        " LEFT OUTER JOIN MK_BUYER C ON A.BUY_CODE = C.BUY_CODE"
        " LEFT OUTER JOIN MK_DIVISION D ON A.BUY_CODE = D.BUY_CODE AND A.DIV_CODE = D.DIV_CODE"
        " LEFT OUTER JOIN MK_FORMATION E ON B.TG_CODE = E.TG_CODE AND B.TF_CODE = E.TF_CODE"
        " LEFT OUTER JOIN MK_TEXTILE_FORMATION F ON B.TG_CODE = F.TG_CODE AND B.TF_CODE = F.TF_CODE AND B.TFS_CODE = F.TFS_CODE"
        " LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND Z.STYLE_NO = '샘플'");
    const QString sql =
        QStringLiteral("SELECT A.SMP_NO, '' AS BUSO, A.CHARGE_MAN + '/' + C.BUY_NAME + CASE WHEN D.DIVISION = '' OR D.DIVISION IS NULL"
                       " THEN '' ELSE '(' + D.DIVISION + ')' END AS CHARGE_MAN, B.TF_CODE,"
                       " ISNULL(F.TFS_NAME, '') + CASE WHEN F.TFS_NAME = '' THEN '' ELSE ' ' END + ISNULL(E.TF_NAME, '') AS TFS_NAME,"
                       " ISNULL(B.YARN_GUBUN, ''),"
                       " CASE WHEN B.A_WEIGHT > 0 THEN 'A/W ' + REPLACE(LTRIM(RTRIM(CONVERT(CHAR(10), B.A_WEIGHT))), '.00', '')"
                       " ELSE (CASE WHEN B.B_WEIGHT > 0 THEN 'B/W ' + REPLACE(LTRIM(RTRIM(CONVERT(CHAR(10), B.B_WEIGHT))), '.00', '')"
                       " ELSE '' END) END AS WEIGHT, B.SERL, B.BODY_GUBUN, Z.PO_NO, A.STYLE_NO")
        + joins + QStringLiteral(" WHERE A.RECEIPT_DATE <= ? AND (A.SMP_STATUS = '01' OR A.SMP_STATUS = '02') AND A.COM_CODE = ?");
    // Only samples received up to the screen's date with status 01 or 02 qualify. The columns
    // follow the SELECT, not the grid: the sample number goes to 38 first and the style number to
    // 14 last. The second field is a constant empty text, so a direct match also empties column
    // 15.
    if (!fnOneRow(*mDb, *SS1, row, sql, {db::trimmedUtf8(date), db::trimmedUtf8(customer)}, {38, 15, 16, 17, 18, 19, 20, 31, 32, 37, 14})) {
        const QString from = joins + QStringLiteral(" WHERE A.RECEIPT_DATE <= ") + fnSqlStr(date)
            + QStringLiteral(" AND (A.SMP_STATUS = '01' OR A.SMP_STATUS = '02') AND A.COM_CODE = ") + fnSqlStr(customer);
        fnCodeFindMulti_Dic(mDicSample, *SS1, kFind, QStringLiteral("SMP_MAIN"), from, QStringLiteral("A"), row, 0, true,
                            QStringLiteral("H"), 0);
    }
    touch(*SS1, row);
    sbFitRow(*SS1, row);
    SS1->SetActiveCell(21, row);
}

void KNTI0301::sbSS2_FindMachine(int row)
{
    fnFindMachine(*SS2, row, false, 10);
    if (SS2->GetText(2, row).trimmed().isEmpty()) SS2->SetText(3, row, QString());
}

void KNTI0301::sbSS2_FindWorker(int row)
{
    // As with the machine, the code goes first, so that a changed name cannot stay paired with the
    // former worker's code.
    SS2->SetText(9, row, QString());
    const QString key = SS2->GetText(10, row).trimmed();
    bool found = false;
    if (!key.isEmpty())
        found = fnOneRow(*mDb, *SS2, row,
                         QStringLiteral("SELECT EMP_CODE, EMP_KNAME FROM TCFUSER WHERE USE_OX = '0' AND EMP_KNAME LIKE ?"
                                        " AND TEAM_CODE BETWEEN '3010' AND '3031'"),
                         {"%" + db::trimmedUtf8(fnSqlLikeValue(key)) + "%"}, {9, 10});
    if (!found) {
        QString condition = QStringLiteral(" USE_OX = '0' ");
        if (!key.isEmpty()) condition += QStringLiteral(" AND EMP_KNAME LIKE '%") + fnSqlLikeText(key) + QStringLiteral("%' ");
        // The finder repeats the limits of the direct query, users with USE_OX '0' in team codes
        // 3010 to 3031 inclusive, so it cannot offer a worker the direct query would refuse.
        condition += QStringLiteral(" AND TEAM_CODE BETWEEN '3010' AND '3031'");
        const bool typed = !key.isEmpty();
        fnCodeFind_Dic(*SS2, QStringLiteral("작업자 검색"), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                       QStringLiteral("EMP_KNAME"), condition, QStringLiteral("A"), 9, row,
                       typed ? QStringLiteral("작업자코드") : QStringLiteral("진행자코드"), 10,
                       typed ? QStringLiteral("작업자명") : QStringLiteral("진행자명"), 20, 10, true, {}, QStringLiteral("N"));
    }
    // Reached after the direct match as well as after the finder: if no code was found, the typed
    // name is taken out again.
    if (SS2->GetText(9, row).trimmed().isEmpty()) SS2->SetText(10, row, QString());
    touch(*SS2, row);
}

// Signs a row as the signed-in user, or takes that sign-off back. The name stands in `col` and the
// code in the column before it. The cells change first; a row not stored yet ends there, while a
// stored one goes on through the right, the date window and the question, and is then written at
// once, apart from the row's other edits.
void KNTI0301::sbSignOff(fpSpread& g, int col, int row, const QString& kind, bool removal)
{
    auto& dialogs = platform::Dialogs::current();
    const QString previous = g.GetText(col - 1, row).trimmed();
    // The cells as they were: a sign-off of a saved row that the right, the date window, the
    // question or the write refuses leaves them so, as the table keeps the stored one.
    const QString shownCode = g.GetText(col - 1, row), shownName = g.GetText(col, row);
    // Every refusal after the cells have been overwritten must call this. The earlier returns do
    // not need it, because nothing has changed by then.
    const auto putBack = [&] {
        g.SetText(col - 1, row, shownCode);
        g.SetText(col, row, shownName);
    };
    QString code = gsUserCode.trimmed();
    if (removal) {
        // The comparison ignores letter case, so a code stored in other case still counts as the
        // user's own. It comes before any cell is touched.
        if (previous.compare(code, Qt::CaseInsensitive) != 0) {
            dialogs.msgBox(QStringLiteral("본인 이름만 삭제할 수 있습니다."), platform::MB_OK);
            return;
        }
        code.clear();
    }
    // The rule is a piece of SQL appended to the WHERE of the user query: a user outside the team
    // simply gives no row. The same text is handed on to the save.
    const QString team = production::fnSignOffTeamRule(kind);
    if (!removal) {
        if (!mDb->OpenResult(QStringLiteral(" SELECT EMP_CODE, EMP_KNAME FROM TCFUSER WHERE USE_OX = '0' AND EMP_CODE = ?") + team
                                 + QStringLiteral(" ORDER BY EMP_CODE"),
                             {code.toStdString()}))
            return;
        const int n = mDb->RecordCount();
        // The fields are taken out before MClose. The code written to the cell is the one the
        // table holds, not the text the user signed in with.
        const QString name = mDb->GData(1).trimmed(), found = mDb->GData(0).trimmed();
        mDb->MClose();
        if (n == 0) return; // not of the column's team: nothing changes, no message
        g.SetText(col - 1, row, found);
        g.SetText(col, row, name);
    } else {
        g.SetText(col - 1, row, QString());
        g.SetText(col, row, QString());
    }
    const QString now = g.GetText(col - 1, row).trimmed();
    // Signing a cell that already carries the user's code changes nothing, so it ends without a
    // question or a write.
    if (now == previous) return;
    // An empty or non-numeric serial converts to 0, which marks a row that is not stored yet.
    const int serial = g.GetText(1, row).trimmed().toInt();
    // A row not saved yet takes its sign-offs with its insert.
    if (serial <= 0) return;
    if (!fnForm_AuthInit(*this, 2)) {
        putBack();
        return;
    }
    // The window check, the save and the reading of the stamp all use this one date; it is
    // GridDate and not the date box, which the look-ups use.
    const QString date = GridDate;
    if (!fnCheckDateWindow(date, 1, 30, gsMsgSaveWord())) {
        putBack();
        return;
    }
    if (dialogs.msgBox(gsMsgSaveAsk(), platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("저장 확인")) != platform::ID_YES) {
        putBack();
        return;
    }
    const int tab = &g == SS ? 0 : 1;
    // The kind decides the table column: "2" is EMP_SALES, "1" is EMP_PROD and the empty kind is
    // EMP_MASTER. The remaining kind, "3", passes an empty column name to the save.
    const QString column = kind == QLatin1String("2") ? QStringLiteral("EMP_SALES")
        : kind == QLatin1String("1")                  ? QStringLiteral("EMP_PROD")
        : kind.isEmpty()                              ? QStringLiteral("EMP_MASTER")
                                                      : QString();
    production::SignOff so{date, kindOf(tab), g.GetText(2, row).trimmed(), serial, column, team, previous, now};
    production::ScheduleMessage m;
    if (!production::fnSaveSignOff(*mDb, so, gsUserCode, &m)) {
        // The cells are restored before the box opens, so the grid already shows the former
        // sign-off while the message is read. A save that gives no text or title of its own gets
        // the general ones.
        putBack();
        dialogs.msgBox(m.text.isEmpty() ? gsMsgNotSaved() : m.text, platform::MB_OK, m.title.isEmpty() ? gsMsgSaveFailTitle() : m.title);
        return;
    }
    // The row as read now carries the new sign-off and its stamp; the row's other edits stay unsaved.
    std::vector<db::Value> p{db::trimmedUtf8(date), db::trimmedUtf8(so.machCode), static_cast<std::int64_t>(serial), db::trimmedUtf8(so.kind)};
    // The stamp is the time of the last update, or of the insert for a row never updated. The four
    // conditions are date, machine, serial and kind of job, in the order of the values above. If
    // this query fails, the sign-off itself stays saved and only the refresh below is left out.
    if (!mDb->OpenResult(QStringLiteral("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_NEW_SCHEDULE WHERE SC_DATE = ? AND MACH_CODE = ?"
                                        " AND SERL = ? AND JOB_GUBUN = ?"),
                         p))
        return;
    g.SetText(tab == 0 ? kSSStamp : kSS1Stamp, row, mDb->GData(0).trimmed());
    mDb->MClose();
    // Rows as read are kept under machine and serial, so serial 3 of machine M01 is M01|3. The
    // search uses find, so a row that is not there adds no empty entry.
    const QString key = so.machCode + QLatin1Char('|') + QString::number(serial);
    const auto it = mRead[tab].find(key);
    if (it != mRead[tab].end()) {
        // The stored row is one text with its cells parted by the character 0x1f, and its index 0
        // is grid column 1. For a sign-off in column 37, the code of column 36 is at index 35 and
        // the name at index 36. Testing the higher index covers both. Only these two cells are
        // replaced, so other unsaved edits still differ from the row as read.
        QStringList cells = it->second.split(QChar(0x1f));
        if (col - 1 < cells.size()) {
            cells[col - 2] = now;
            cells[col - 1] = g.GetText(col, row).trimmed();
        }
        it->second = cells.join(QChar(0x1f));
    }
}
