#pragma once
// KNTQ0305 "일 호기별 생산 상세조회": every roll made in a range of production days, machine by
// machine, from the procedure KNTQ0305 (queries/production/production_detail.h), on the query frame:
// a subtotal line per machine ("<machine>합계", R.P.M and COUNT per cut) and the totals strip SS1.
// KNTQ0304 opens it on a machine and day by writing its boxes; every activation then queries while
// both date boxes hold text, and resets the screen otherwise. It only reads.
//
// Decisions of this screen:
// - The COUNT and cut sums are exact, of any size (no 16-bit counter, no rounding at each addition).
// - The condition boxes are the production queries' shared ones (queries/common/production_conditions.h):
//   an emptied customer name empties its code on Enter; a finder's choice among equal names stands;
//   the opener's machine code stays beside its name; a parent changed re-checks its children.
// - A statement that cannot be opened shows the standard error box; the screen stays with its
//   conditions and its grids.
// - The weight and defect columns are number columns: their figures, subtotals included, keep the
//   zero before the point that such cells show (a zero "0.00", "0.0", never ".00"); R.P.M, COUNT
//   and the totals strip are plain texts and keep what their patterns write (a zero ".00", ".0").
#include <memory>

#include "queries/common/production_conditions.h"
#include "queries/common/query_frame.h"

class ComboBox;
class OptionButton;
class cText;
class dDate;

namespace gridtools {
struct SubtotalShape;
struct SubtotalTable;
}

class KNTQ0305 : public queries::QueryFrame, public queries::ProductionSetBoxes {
    Q_OBJECT
public:
    static constexpr int kCols = 14;
    KNTQ0305();

    dDate* NOWDate1;
    ComboBox* CBOTEAM_NAME;
    ComboBox* CBOTEAM_CODE;
    cText* TXTMACH_NAME;
    cText* TXTMACH_CODE;
    ComboBox* CBODN;
    cText* TXTLOT_NO;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;

    void Form_Load() override;
    // After the rights and the title: the query while both date boxes hold text, else the reset.
    void Form_Activate() override;
    // The query runs without the query-running flag: the structure box's leaving does not act.
    void Data_Query() override;
    void Data_Top() override { Data_Query(); }
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }
    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;

    // The sixteen values of the procedure, in its order, each trimmed.
    QStringList fnProcedureValues() const;
    // "EXEC KNTQ0305", a line break, the sixteen values quoted (quotes doubled).
    QString fnProcedureText() const;
    // The shift and the work kind as the procedure takes them.
    static QString fnShiftValue(const QString& shown);
    QString fnScopeValue() const;
    // The machine subtotal lines and the totals of the strip.
    static gridtools::SubtotalShape fnSubtotalShape();
    static gridtools::SubtotalShape fnTotalsShape();

    const queries::ProductionBoxes& boxes() const { return boxes_; }
    // The procedure's rows into SS with the machine subtotal lines, and the totals into SS1.
    void sbFill(const std::vector<QStringList>& rows);

private:
    queries::ProductionBoxes boxes_;
    std::shared_ptr<queries::ProductionBoxState> boxState_;
};
