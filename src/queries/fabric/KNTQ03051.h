#pragma once
// KNTQ03051 "호기별 생산 출고 조회": the rolls produced in a range of days machine by machine, with
// their production, defect and shipped weights, kind, invoice and ship date, from the procedure
// KNTQ03051 (queries/fabric/machine_rolls.h), on the query frame: a subtotal row per machine
// ("<machine>합계") while "합계 표시" is ticked, and the totals strip SS1. Every activation after the
// first queries again while both date boxes hold text and resets the screen otherwise. It only
// reads.
//
// Decisions of this screen:
// - A statement that cannot be opened shows the database's message in the standard error box; the
//   screen stays with its conditions and its grids.
// - An empty figure reads as 0, without a box, and counts in the sums as 0.
// - A header click does nothing.
// - The condition boxes are the production queries' shared ones (queries/common/production_conditions.h).
#include <memory>

#include "queries/common/production_conditions.h"
#include "queries/common/query_frame.h"

class CheckBox;
class ComboBox;
class OptionButton;
class cText;
class dDate;

namespace gridtools {
struct SubtotalShape;
}

class KNTQ03051 : public queries::QueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 10;
    KNTQ03051();

    dDate* NOWDate;
    dDate* NOWDate1;
    cText* TXTMACH_NAME;
    cText* TXTMACH_CODE;
    ComboBox* CBOST;
    OptionButton* OPTHAE;
    OptionButton* OPTSMP;
    OptionButton* OPTALL;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    cText* TXTLOT_NO;
    CheckBox* chkAVG;
    ComboBox* CBOTG_NAME;
    ComboBox* CBOTG_CODE;
    ComboBox* CBOsTEAM_NAME;
    ComboBox* CBOsTEAM_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_NAME;
    cText* TXTDIV_CODE;
    cText* TXTTF_NAME;
    cText* TXTTF_CODE;
    cText* TXTTFS_NAME;
    cText* TXTTFS_CODE;
    cText* TXTYARN_GUBUN;

    void Form_Load() override;
    // After the rights and the title: the query while both date boxes hold text, else the reset.
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Top() override { Data_Query(); }
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }
    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;

    // The status and the work kind as the procedure takes them.
    QString fnStatusValue() const;
    QString fnWorkKindValue() const;
    // The fifteen values of the procedure, in its order, each trimmed.
    QStringList fnProcedureValues() const;
    // "EXEC KNTQ03051 ", the values quoted (quotes doubled) in the lines of the call.
    QString fnProcedureText() const;
    // The machine subtotal rows over the rows as the grid shows them (shipped and defect swapped).
    gridtools::SubtotalShape fnSubtotalShape() const;

    // The procedure's rows into SS, with the subtotals while chkAVG is ticked, and the totals into SS1.
    void sbFill(const std::vector<QStringList>& rows);

private:
    queries::ProductionBoxes boxes_;
    std::shared_ptr<queries::ProductionBoxState> boxState_;
};
