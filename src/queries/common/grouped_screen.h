#pragma once
// The screens that group a period's rows by six levels chosen in lists (queries/common/
// grouped_levels.h): the period, the scope options, the grouping lists on the conditions' second
// row (each above the grid column it fills), the value list over each level column's header cell,
// the grid with its total row and the Excel button with the header rows. A screen on it brings its
// catalogue, its statements and its columns.
//
// Decisions of these screens:
// - A statement that cannot be opened shows the standard error box; the screen stays with its
//   conditions and its grid (the mode does not turn to "조회").
// - A chosen value narrows the last query's statement as it was assembled, its own conditions
//   and the chosen values of all six lists joined by AND, every value bound: a value with a quote
//   filters as typed.
// - The rows are not counted in 16 bits: a result of any size reaches its total row.
// - The export writes the header rows from the grid's headers; the grid itself is never
//   changed, whatever happens.
#include <array>

#include "gridtools/excel_export.h"
#include "queries/common/grouped_levels.h"
#include "queries/common/query_frame.h"

class CommandButton;
class ComboBox;
class OptionButton;

namespace queries {

class GroupedScreen : public QueryFrame {
    Q_OBJECT
public:
    // `levels` of the six grouping lists are shown and read (the others stay hidden on the placeholder).
    GroupedScreen(const QString& name, const QString& caption, QueryFrameShape shape, int columns,
                  int levels = kGroupedLevelCount);

    dDate* FROMDATE;
    dDate* TODATE;
    std::array<OptionButton*, 3> OPTR{}; // "본작업", "샘플", "전체"
    std::array<ComboBox*, kGroupedLevelCount> CBOGUBUN{};
    std::array<ComboBox*, kGroupedLevelCount> CBOGUBUN1{}; // the value lists, their Tag the filter expression
    CommandButton* CMD_EXCEL;

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    // A choice in a value list: the last query's statement again, narrowed to the values chosen
    // in all six lists; nothing unless the mode is "조회".
    void CBOGUBUN1_Click(int index);
    void CMD_EXCEL_Click();

    int fnScope() const;
    GroupedChoices fnChoices() const;
    // The values chosen in the value lists (an item after the first), in level order.
    std::vector<GroupedFilter> fnChosenValues() const;
    // The pieces of the last query that found rows.
    const GroupedPieces& lastPieces() const { return pieces_; }

protected:
    virtual const std::vector<GroupedDimension>& catalogue() const = 0;
    virtual int firstLevelCount() const = 0;
    virtual bool vietnameseCaptions() const { return false; }
    // The count of the period that decides whether there is anything to group.
    virtual GroupedStatement fnCountStatement() const = 0;
    // Takes the conditions shown for this query (called before the levels are built).
    virtual void sbTakeConditions() = 0;
    // The value list of a level that shows dimension `choice`; the sales level fills its own.
    virtual void sbLevelList(int level, int choice) = 0;
    // The statement of the conditions taken, the pieces and the chosen values.
    virtual GroupedStatement fnStatement(const GroupedPieces& pieces, const std::vector<GroupedFilter>& filters) const = 0;
    // How the statement's rows and their total row are read (`columns` texts each).
    virtual GroupedReading fnReading() const = 0;
    // Before the rows go in: the column types that depend on the levels.
    virtual void sbColumnTypes() {}
    // The export's name and texts.
    virtual SSExport fnExportShape() const = 0;
    // Statements through `sbCombo_Fill` with bound values, the first item the caption.
    void sbFillList(int level, const GroupedStatement& st, const QString& first, const QString& filter);
    // The same list read only when the user first reaches it (ComboBox::setFillOnDemand): the
    // caption alone until then, the values after it with the caption still chosen. For a level
    // with a value a roll, whose list of a year's rolls cost as long as the rows themselves.
    void sbFillListOnDemand(int level, const GroupedStatement& st, const QString& first, const QString& filter);

    // The condition row: the period caption, the boxes the screen adds, the options, the button.
    void sbConditionRow(const QString& periodCaption, const std::vector<std::pair<QString, QWidget*>>& more);

private:
    // Runs `st` into the grid with its total row; false (the wait ended, then the error box) when
    // it failed.
    bool sbQueryFill(const GroupedStatement& st, QueryWait& wait);
    int columns_;
    int levels_;
    GroupedPieces pieces_;
};

} // namespace queries
