#pragma once
#include <optional>

#include "controls/grid/spread.h"

// The result sets the screens read end with `EOF()`, not with the C library's macro.
#ifdef EOF
#undef EOF
#endif

class QToolButton;

// The in-house grid of the entry screens. Over the spreadsheet grid it keeps each row's state
// letter in column 0: "I" for a row its add button, Enter on the last row or Insert added, "U"
// for a row the user changed (typing, a list choice, a tick, a paste; an "I" or "D" row keeps its
// letter), "D" for rows its delete button marked. Changes the program makes mark nothing, and a
// fill or a clear blanks the letters. Enter moves down; Tab moves between cells; F9 asks the
// screen for its finder (FindRequest).
class sSpread : public Spread {
    Q_OBJECT
public:
    explicit sSpread(QWidget* parent = nullptr);

    // Its lock flag, the same setting as Lock.
    bool SSLock() const { return Lock(); }
    void setSSLock(bool on) { setLock(on); }

    // The row toolbar (add and delete buttons) and what adds rows.
    bool InsButton_Enabled() const;
    void setInsButton_Enabled(bool on);
    bool DelButton_Enabled() const;
    void setDelButton_Enabled(bool on);
    bool EnterMaxRowsAdd() const { return enterAdd_; }
    void setEnterMaxRowsAdd(bool on) { enterAdd_ = on; }
    bool InsertRowsAdd() const { return insertAdd_; }
    void setInsertRowsAdd(bool on) { insertAdd_ = on; }
    bool ToolBarVisible() const;
    void setToolBarVisible(bool on);

    // What the buttons and keys do, also callable from the screen:
    // a row appended at the end, marked "I" and made active; RowAdded.
    void AddRow();
    // a row inserted above the active row, marked "I" and made active; RowAdded.
    void InsertRow();
    // the selected rows (or the active row) marked "D"; RowDeleted.
    void MarkRowsDeleted();

    // Its own operations, called by the shared cell helpers with the same meaning.
    // Empties text and settings of columns firstCol.. over rows 1..rowCount, and their letters.
    void sbScreenClear(int firstCol, int rowCount);
    void sbSSCellCheck(int col);
    void sbSSCellCombo(int col);
    void sbSSCellDate(int col);
    // Numbers of `digits` integer digits (the bounds are that many nines) and `decimals`, with
    // thousands separators, right-aligned; a non-empty sign shows as a currency sign.
    void sbSSCellFloat(int col, int digits, int decimals, const QString& currencySign);
    // A text column of at most `length` characters (0: no limit).
    void sbSSCellLength(int col, int length);
    void sbSSCellMask(int col, const QString& mask);
    void sbSSCellHidden(int col, std::optional<bool> hidden = std::nullopt);
    // Colours one cell, or with row -1 the whole column (col -1: every column).
    void sbSSCellColCor(int col, int row, int red, int green, int blue);
    // The descriptor flags of column index + 1, kept for the screen.
    void SetFieldProperty(int index, int flags);
    int FieldProperty(int index) const;

    // Fills the grid from the open result of a data session (anything with FieldCount, EOF,
    // GData and MoveNext), from `firstRow` (default 1), at most `maxRecords` rows (default all);
    // field i goes into column i + 1, the letters are blank. Returns the rows written.
    template <class Session>
    int sbDataSSFill(Session& session, std::optional<int> firstRow = std::nullopt,
                     std::optional<int> maxRecords = std::nullopt);
    template <class Session>
    int sbDataSSFill2(Session& session, std::optional<int> firstRow = std::nullopt,
                      std::optional<int> maxRecords = std::nullopt)
    {
        return sbDataSSFill(session, firstRow, maxRecords);
    }

    std::function<void()> RowAdded;
    std::function<void()> RowDeleted;
    std::function<void()> FindRequest;
    // Answers whether a row holds nothing stored (a blank line the screen left for typing, not a
    // loaded one): such a row typed into is marked "I", as an added row, not "U".
    std::function<bool(int row)> RowIsNew;

protected:
    bool gridKey(int keyCode, int shift) override;
    void userChangedRow(int row) override;
    bool enterOnLastRow() override;

private:
    int firstEditableCol(int row) const;
    // Runs `f` with the cursor on the whole column.
    void onColumn(int col, const std::function<void()>& f) { withBlock(col, 1, col, -1, f); }

    QWidget* toolbar_ = nullptr;
    QToolButton* insButton_ = nullptr;
    QToolButton* delButton_ = nullptr;
    bool enterAdd_ = true;
    bool insertAdd_ = true;
    std::vector<int> fieldFlags_;
};

template <class Session>
int sSpread::sbDataSSFill(Session& session, std::optional<int> firstRow, std::optional<int> maxRecords)
{
    const int fields = session.FieldCount();
    return FillRows(firstRow.value_or(1), maxRecords.value_or(-1), [&](std::vector<QString>& out) {
        if (session.EOF())
            return false;
        out.resize(std::size_t(std::max(fields, 0)));
        for (int i = 0; i < fields; ++i)
            out[std::size_t(i)] = session.GData(i);
        session.MoveNext();
        return true;
    });
}
