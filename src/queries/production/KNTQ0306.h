#pragma once
// KNTQ0306 "일 생산 일지 조회": one production day per customer and style (the procedure KNTQ0306):
// fabric and yarn kind, combination, fabric class, the machines that ran, cuts, production, the
// style's day and the customer's month, a subtotal per run of one customer and the total. The
// knitting operation status screens open it with their conditions (it queries once as it comes
// to the front); a double-click opens the production requirement log of the row. It only reads.
//
// Decisions of this screen:
// - A number that is no number (an empty one) counts 0 in the subtotals, without a box.
// - The sales-team list is filled as KNTQ0304's, so that its condition can be chosen.
// - Another customer, buyer or fabric group re-checks the style, the buyer team and the
//   structures under it, emptying those that are not its own.
// - A statement that cannot be opened shows the standard error box; the screen stays.
#include <memory>

#include "queries/common/production_conditions.h"
#include "queries/common/query_frame.h"
#include "queries/production/daily_rows.h"

class ComboBox;
class OptionButton;
class cFloat;
class cText;
class dDate;

class KNTQ0306 : public queries::QueryFrame, public queries::ProductionSetBoxes {
    Q_OBJECT
public:
    KNTQ0306();

    cFloat* TXTMACH_INCH;
    cFloat* txtCHIM_CNT;
    cText* TXTDIV_NAME;
    cText* TxtCombo;
    cText* TXTDIV_CODE;

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;

    queries::ProductionLogConditions fnConditions() const;
    void sbSS_DblClick(int col, int row);

    queries::ProductionBoxes boxes;
    std::shared_ptr<queries::ProductionBoxState> boxState;
};
