#pragma once
// KNTQ0103 "일 (거래처) 소요량 통보일지 조회": the daily fabric requirement log per customer. For one
// day, a row per customer (the procedure KNTQ0103, queries/fabric/customer_requirement.h) with what
// each of the seven report groups shipped that day and still has to ship, the customer's day and
// month; then the day-total row "일 계" and the month-total row "월 계" (each group's month across
// its two columns), and the day's shipments and balance of all groups in two boxes above. On the
// query frame, without a navigator; it only reads.
//
// Decisions of this screen:
// - A statement that cannot be opened shows the database's message in the standard error box; the
//   screen stays with its conditions and its grid.
#include <QStringList>
#include <vector>

#include "queries/common/query_frame.h"

class ComboBox;
class cFloat;
class cText;
class dDate;

class KNTQ0103 : public queries::QueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 17;
    KNTQ0103();

    dDate* NOWDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    ComboBox* CBOsTEAM_NAME;
    ComboBox* CBOsTEAM_CODE;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_NAME;
    cText* TXTDIV_CODE;
    cFloat* TXTCHUL;
    cFloat* TXTJAN;

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;

    // The five values of the procedure, each trimmed, and the call with them quoted.
    QStringList fnProcedureValues() const;
    QString fnProcedureText() const;
    // The records (fields 0 to 24) into the grid with the two total rows, and the two boxes.
    void sbFill(const std::vector<QStringList>& records);
};
