#pragma once
// 예비 오더 조회: the pre-orders of a consultation period as the procedure KNTQ0108 lists them, with
// a subtotal after each consultant's rows and a total; a double-click opens the row's pre-order on
// the entry screen KNTI0206. It only reads.
//
// Its own decisions:
// - A consultant name typed but not found among the users in service refuses the query with a box,
//   so a name on the screen always restricts what is listed.
// - Quantities that read as no number are left out of the sums and told once, in one box.
// - The drill-down asks the entry screen's unsaved-input question first.
#include "app/screen.h"

class CheckBox;
class ComboBox;
class cText;
class dDate;
class xPanel;
namespace preorders {
class NavGrid;
}

class KNTQ0108 : public Screen {
    Q_OBJECT
public:
    KNTQ0108();
    ~KNTQ0108() override;

    dDate* cFromDate;
    dDate* cToDate;
    CheckBox* CHKRES;
    ComboBox* cboTG_Gubun;
    ComboBox* cboTG_Gubun1;
    cText* TxtSale_SCode;
    cText* TxtSale_Name;
    cText* TxtTeam_CODE;
    cText* TxtTeam_NAME;
    cText* TXTBUY_CODE;
    cText* TXTBUY_NAME;
    cText* txtDIV_CODE;
    cText* txtDIV_NAME;
    preorders::NavGrid* Grid;

    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void fnDataQuery(const QString& kind);
    // The procedure's rows into the grid with the subtotals; false when the query did not run.
    bool fnDataSSQuery();
    // The statement fnDataSSQuery runs.
    QString fnProcedureText() const;
    void sbForm_Default();
    // A double-click on a data row opens its pre-order on the entry screen.
    void SS_DblClick(int col, int row);

    void Form_Load() override;
    void sbSS_MOVE_AUTO() override;

private:
    xPanel* gridPanel_;
    db::DbSession* mDb = nullptr;
    bool queried_ = false;
};
