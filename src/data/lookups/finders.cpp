/*
 * Opens a finder over a database table and writes the row the clerk picks back into the caller's
 * boxes or grid row. Each entry point except the post-code one first asks fnTakeLookupFailed
 * whether a lookup has just failed over the same targets, and opens no finder if so. Otherwise it
 * fills a dialog object local to the call, runs Show, and only after a choice applies the values
 * and then moves the focus. Columns have to be added before their order numbers are set, and both
 * before Show. ShownBoxes works separately, as a snapshot that callers take beforehand and can put
 * back.
 */
#include "data/lookups/finders.h"

#include "controls/control_events.h"
#include "controls/focus.h"
#include "controls/grid/spread.h"
#include "controls/user_edit.h"
#include "data/binding/bound_controls.h"
#include "data/lookups/finder_dialogs.h"
#include "data/lookups/lookups.h"

namespace {

QString orDefault(const QString& value, const char* fallback)
{
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

void moveOn(bool stay)
{
    // A finder opened as its box was left (its LostFocus) comes after the clerk's own move: the
    // choice moves the focus no further than that move took it.
    if (!stay && !controls::fnLeavingBox())
        controls::sendTab();
}

// Fills in what the box and grid variants share. The receivers are left unset, so the caller must
// set boxes or a grid before applying: both apply methods skip a null receiver without a word.
CodeFinderDialog codeFinder(const QString& title, const QString& table, const QString& codeCol,
                            const QString& nameCol, const QString& condition, const QString& searchKind,
                            const QString& codeHeader, int codeWidth, const QString& nameHeader, int nameWidth,
                            const QString& inputMode, const QString& searchField, int matchOption)
{
    CodeFinderDialog f;
    f.InputMode = orDefault(inputMode, "H");
    // Decides the row order: "N" gives "2, 1" (name, then code), anything else "1, 2". A finder of
    // machines by name uses its own number order instead.
    f.SearchField = orDefault(searchField, "C");
    f.MatchOption = matchOption == 0 ? 1 : matchOption;
    f.SearchKind = searchKind;
    f.Title = title;
    // A width of 0 hides the column and also takes it out of the search, since the page query
    // filters on shown columns only. Its value is still read and returned with the chosen row.
    f.ColumnHeader(1, codeHeader, codeWidth);
    f.ColumnHeader(2, nameHeader, nameWidth);
    f.TableName = table;
    f.CodeField = codeCol;
    f.NameField = nameCol;
    f.WhereClause = condition;
    return f;
}

// Shows the finder; a choice goes to its boxes or grid and the focus moves on unless told to
// stay. True when the user closed it without a choice.
template <class Finder>
bool showAndApply(Finder& f, bool stay, void (Finder::*apply)())
{
    f.Show();
    // Show sets Cancelled to true on entry and clears it only once a row is chosen, so a statement
    // that could not run also ends here, with nothing written and the focus left alone.
    if (f.Cancelled)
        return true;
    (f.*apply)();
    moveOn(stay);
    return false;
}

// The settings the two multi-column finders share.
MultiCodeFinderDialog multiFinder(const QString& title, const QString& table, const QString& fromWhere,
                                  const QString& searchKind, const QString& inputMode, int matchOption)
{
    MultiCodeFinderDialog f;
    f.InputMode = orDefault(inputMode, "H");
    f.SearchKind = searchKind;
    f.TableName = table;
    f.FromWhere = fromWhere;
    f.Title = title;
    f.MatchOption = matchOption;
    return f;
}

} // namespace

// Null boxes are skipped, so optional ones can be passed as they are. The pointers are kept
// without ownership: the boxes must still exist when restore runs.
void ShownBoxes::take(QWidget* box)
{
    if (box)
        boxes_.push_back({box, data::fnControlText(box), controls::isUserEdited(box)});
}

void ShownBoxes::restore() const
{
    for (const Box& b : boxes_) {
        data::sbControlSetText(b.box, b.text);
        // Set after the text, so that the saved mark is what stands, whatever writing the text did
        // to it.
        controls::setUserEdited(b.box, b.edited);
    }
}

bool fnCodeFind(const QString& title, const QString& table, const QString& codeCol, const QString& nameCol,
                const QString& condition, const QString& searchKind, QWidget* codeBox, const QString& codeHeader,
                int codeWidth, const QString& nameHeader, int nameWidth, QWidget* nameBox, bool stay,
                const QString& inputMode, const QString& searchField, int matchOption)
{
    // The lookup just before failed over these boxes and said so: one box is the clerk's answer.
    if (fnTakeLookupFailed(codeBox, nameBox))
        return true;
    CodeFinderDialog f = codeFinder(title, table, codeCol, nameCol, condition, searchKind, codeHeader, codeWidth,
                                    nameHeader, nameWidth, inputMode, searchField, matchOption);
    f.CodeBox = codeBox;
    // May be null; the chosen name is then dropped and only the code is written.
    f.NameBox = nameBox;
    return showAndApply(f, stay, &CodeFinderDialog::ApplyToBoxes);
}

bool fnCodeFind_Dic(Spread& grid, const QString& title, const QString& table, const QString& codeCol,
                    const QString& nameCol, const QString& condition, const QString& searchKind, int targetCol,
                    int targetRow, const QString& codeHeader, int codeWidth, const QString& nameHeader, int nameWidth,
                    int nameColNo, bool stay, const QString& inputMode, const QString& searchField, int matchOption)
{
    // A failed grid lookup is noted under the grid itself, not its cell, so it holds back the next
    // finder of this grid whichever cell that is for.
    if (fnTakeLookupFailed(&grid, nullptr))
        return true;
    CodeFinderDialog f = codeFinder(title, table, codeCol, nameCol, condition, searchKind, codeHeader, codeWidth,
                                    nameHeader, nameWidth, inputMode, searchField, matchOption);
    f.TargetCol = targetCol;
    f.TargetRow = targetRow;
    // ApplyToGrid takes a name column of 0 as none and writes the code alone.
    if (nameColNo != 0)
        f.TargetNameCol = nameColNo;
    f.TargetGrid = &grid;
    return showAndApply(f, stay, &CodeFinderDialog::ApplyToGrid);
}

// The result has the opposite sense to showAndApply, so showing, applying and moving on are
// written out here.
bool fnCodeFindMulti(std::vector<LookupColumnDef>& defs, const QString& title, const QString& table,
                     const QString& fromWhere, const QString& searchKind, int startOption, bool stay,
                     const QString& inputMode, int matchOption, const std::optional<QString>& initialSearch)
{
    // Only columns that return a value are asked about, and the first match ends the call with
    // false, the answer for no choice.
    for (const LookupColumnDef& d : defs)
        if (d.ReturnFlag && fnTakeLookupFailed(d.Target, nullptr))
            return false;
    MultiCodeFinderDialog f = multiFinder(title, table, fromWhere, searchKind, inputMode, matchOption);
    int counter = 0;
    // AddColumn sizes the list to the counter and then raises it, so starting from 0 puts
    // definition i in column i: three definitions fill 0 to 2. The sorting below and the values of
    // the chosen row rely on that match. The target comes back unchanged.
    for (LookupColumnDef& d : defs)
        d.Target = f.AddColumn(counter, d.FieldExpr, d.HeaderText, d.TypeLetter, d.DisplayWidth, d.Decimals, d.Target,
                               d.SecondExpr, d.ReturnFlag);
    // Needs the columns in place: SortColumn ignores an index past the end, and adding a column
    // resets its order number to 0.
    for (std::size_t i = 0; i < defs.size(); ++i)
        f.SortColumn(int(i), defs[i].OrderNo);
    f.StartOption = startOption;
    f.Show(initialSearch);
    if (f.Cancelled)
        return false;
    f.ApplyToBoxes();
    moveOn(stay);
    return true;
}

bool fnCodeFindMulti_Dic(const std::vector<GridLookupColumnDef>& defs, Spread& grid, const QString& title,
                         const QString& table, const QString& fromWhere, const QString& searchKind, int targetRow,
                         int startOption, bool stay, const QString& inputMode, int matchOption,
                         const std::optional<QString>& initialSearch)
{
    if (fnTakeLookupFailed(&grid, nullptr))
        return true;
    MultiCodeFinderDialog f = multiFinder(title, table, fromWhere, searchKind, inputMode, matchOption);
    f.TargetRow = targetRow;
    f.TargetGrid = &grid;
    int counter = 0;
    for (const GridLookupColumnDef& d : defs)
        f.AddGridColumn(counter, d.FieldExpr, d.HeaderText, d.TypeLetter, d.DisplayWidth, d.Decimals, d.TargetCol,
                        d.SecondExpr, d.ReturnFlag);
    for (std::size_t i = 0; i < defs.size(); ++i)
        f.SortGridColumn(int(i), defs[i].OrderNo);
    f.GridStartOption = startOption;
    f.Show(initialSearch);
    const bool cancelled = f.Cancelled;
    if (!cancelled) {
        f.ApplyToGrid();
        moveOn(stay);
    }
    // Done after moveOn, and after a cancelled finder too, so the grid is asked to take the focus
    // back in both cases.
    grid.setFocus();
    return cancelled;
}

bool fnZipCodeFind(QWidget* zipBox, QWidget* addressBox, QWidget* regionBox, bool stay)
{
    MultiCodeFinderDialog f = multiFinder(QStringLiteral("우편번호찾기"), QStringLiteral("tcfzip"),
                                          QStringLiteral("  from tcfzip\n where 1 = 1"), QStringLiteral("A"),
                                          QStringLiteral("H"), 1);
    int counter = 0;
    const QString address = QStringLiteral("시/군/도 시/군/구 읍/면/동");
    f.AddColumn(counter, QStringLiteral("ZipCode"), QStringLiteral("우편번호"), QStringLiteral("C"), 8, 0, zipBox, {}, true);
    f.AddColumn(counter, QStringLiteral("dong"), QStringLiteral("지 역 명"), QStringLiteral("C"), 28, 0, regionBox, {}, false);
    // Shown with bunji to tell addresses apart, but not returned. isnull keeps a row without bunji
    // from losing its whole address, as joining a null would make the result null.
    f.AddColumn(counter, QStringLiteral("sido + ' ' + gugun + ' ' + dong + ' '  + isnull(bunji, '')"), address,
                QStringLiteral("C"), 46, 0, addressBox, {}, false);
    // The same address without bunji is the one written to addressBox. Both columns name that box,
    // and the return flag decides between them.
    f.AddColumn(counter, QStringLiteral("sido + ' ' + gugun + ' ' + dong "), address, QStringLiteral("C"), 40, 0,
                addressBox, {}, true);
    // Index 1 is the second column, dong, so the rows come ordered by "2, 1, 3, 4": dong first,
    // then ZipCode and the two addresses.
    f.SortColumn(1, 1);
    f.StartOption = 0;
    return showAndApply(f, stay, &MultiCodeFinderDialog::ApplyToBoxes);
}
