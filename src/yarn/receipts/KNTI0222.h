#pragma once
// 원사 입고 수정.취소 등록: the boxes still in stock of the receipts of a period, one line per
// group of like boxes; a line gets a new box count, a new box weight or is cancelled, and the save
// applies every line in one transaction (receipt_modify.h).
//
// Its own decisions: values that are no numbers are refused before the date check and the
// question.
#include "app/screen.h"
#include "gridtools/navigator/record_nav.h"

class dDate;
class cText;
class sSpread;

class KNTI0222 : public Screen {
    Q_OBJECT
public:
    KNTI0222();

    dDate *cFromDate, *cToDate;
    cText *TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO, *TXTLOT_NO, *TXTY_BOX, *TXTY_KG;
    sSpread* SS;
    static constexpr int kPage = 30; // the navigator's page of rows
    QWidget* picSS_BACK;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{};
    QString msMode; // "조회" once a query found lines, "추가" after a reset

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_Save() override;

    void fnDataSSQuery();

protected:

private:
    void sbSS_TotalRecalc();
    void sbForm_Default();
    void sbStyleLookup();
    void sbStyleQuery();
    db::DbSession* mDb = nullptr;
    QString queriedPo_; // the order the lines shown were queried under
    QString keptPo_;    // an order whose query the clerk declined to keep the corrections typed
};
