#pragma once
// KNTQ0304 "일 과별 생산 조회": one production day per machine line (KNTQ0304_SCR) with an average
// row per run of one machine while "평균 표시" is ticked, and under it a row per shift with the
// total (KNTQ0304_1); a double-click on a line opens the per-machine detail KNTQ0305 on that
// machine and day. It only reads.
//
// Decisions of this screen:
// - The sums of the average and total rows are exact, of any size (cuts and counts past 32,767).
// - Only a data row opens the detail: the header, an average row or the empty row do nothing.
// - A text typed into the department or fabric-group list that equals an item chooses it; any
//   other text leaves no code behind it.
// - Another customer, buyer or fabric group re-checks the style, the buyer team and the
//   structures under it, emptying those that are not its own; a name changed without Enter is
//   looked up as Enter does when its box is left, and again by the query.
// - A statement that cannot be opened shows the standard error box; the screen stays.
// - The figures of both grids stand in number columns: the average and shift rows show theirs as
//   the column's number cells show the data rows' (its decimals, a zero "0.00", never ".00").
#include <memory>

#include "queries/common/production_conditions.h"
#include "queries/common/query_frame.h"
#include "queries/production/daily_rows.h"

class CheckBox;
class ComboBox;
class OptionButton;
class cText;
class dDate;

class KNTQ0304 : public queries::QueryFrame, public queries::ProductionSetBoxes {
    Q_OBJECT
public:
    KNTQ0304();

    ComboBox* CBOTEAM_NAME;
    CheckBox* chkAVG;
    cText* TXTDIV_NAME;
    ComboBox* CBODN;
    ComboBox* CBOTEAM_CODE;
    cText* TXTDIV_CODE;

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;

    // The conditions as the boxes hold them.
    queries::DailyLineConditions fnConditions() const;
    // The double-click on a row of SS.
    void sbSS_DblClick(int col, int row);

    queries::ProductionBoxes boxes;
    std::shared_ptr<queries::ProductionBoxState> boxState;
};
