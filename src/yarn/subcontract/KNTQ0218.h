#pragma once
// 외주 원사 출고내역 조회: the yarn shipped to subcontractors in a period, one row per shipment
// line from the procedure KNTQ0218_form, with style, customer and day subtotals ("계", "업체계",
// "일계", each on or off), the grand totals under the grid and an Excel export named after the
// screen. It only reads.
//
// Its own decisions:
// - The customer, style and ship-to subcontractor are chosen by name (the codes in hidden boxes);
//   the warehouse is typed as a code. The yarn group and thickness are lists of the yarn master
//   (the thicknesses of the chosen group), refilled when the box is entered; a text typed or
//   chosen before stays.
// - The rows are counted without a limit (the subtotals are built by gridtools::fnSubtotalRows).
#include <array>

#include "app/screen.h"
#include "gridtools/navigator/nav_info.h"
#include "gridtools/navigator/nav_screen.h"

class CheckBox;
class CommandButton;
class ComboBox;
class cText;
class dDate;
class Label;
class xPanel;

class KNTQ0218 : public Screen {
    Q_OBJECT
public:
    KNTQ0218();
    ~KNTQ0218() override;

    dDate* cFromDate;
    dDate* cToDate;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    ComboBox* CBOCG_NAME;
    ComboBox* CBOCG_CODE; // hidden: the code of the name chosen ("" for "전체")
    ComboBox* CBOYARN_GROUP_NAME;
    ComboBox* CBOTHICK;
    cText* TXTLOT_NO;
    cText* TXTBRAND;
    cText* TXTOUT_COM;
    cText* TXTOUT_NAME;
    CommandButton* cmdSUM; // "소계표시": all three levels on, or all off when the first is on
    std::array<CheckBox*, 3> chkSUM{};
    std::array<Label*, 3> lblSUM{};
    GridNavInfo SSNav;

    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Insert() override;
    void fnDataQuery(const QString& kind);
    // False when the query did not run (refused or failed).
    bool fnDataSSQuery();
    // The EXEC statement of the conditions.
    QString fnProcedureText() const;
    void sbForm_Default();
    // The yarn groups of the yarn master; the thicknesses of the chosen group (refused without one).
    void sbYarnGroupList();
    void sbThickList();

    void Form_Load() override;
    void sbSS_MOVE_AUTO() override;

private:
    void sbColumnInit(const QString& options);
    void sbPlace();
    xPanel* gridPanel_;
    xPanel* xPanel3; // "조회중입니다." while a query runs
    GridNavHooks hooks_;
    db::DbSession* mDb = nullptr;
    bool queried_ = false;
};
