#pragma once
// KNTI01076 "거래처 임직원 등록": the staff of one customer (TSL156), a list-and-record screen of
// the master screen cycle opened from the customer master. Like the headquarters screen it keeps
// the hand-over as its own current customer (list queries and records found copy it back).
// Decisions of this screen:
// - The number is given out inside the save's transaction (the customer's highest plus one, four
//   digits); the box only shows the proposal. "9999" used: refused, never wrapped.
// - Numbering leaves the screen in mode "추가" after an activation too, so a new person is
//   inserted, never an update that finds no row.
// - The headquarters box takes only a headquarters of the customer in the box; a code the
//   customer does not have is refused at save.
// - The moves go through the staff of the customer in the box, by number.
// - Find is the multi-column finder over the customers with staff.
#include "data/master_cycle/master_grid_screens.h"

class cText;
class sSpread;

class KNTI01076 : public ListRecordScreen {
    Q_OBJECT
public:
    KNTI01076();

    cText* TxtCust_Code;
    cText* TxtCust_Name;
    cText* TxtSeq;
    cText* TxtName;
    cText* txtdept_code;
    cText* txtdept_name;
    cText* TxtJikGub_Name;
    cText* TxtTel;
    cText* TxtHTel;
    cText* TxtChuimi;
    cText* TxtTLX;
    sSpread* SS;

    bool fnDataQuery(const QString& kind) override;
    bool fnDataSSQuery() override;
    void Data_Print() override {}
    // Proposes the customer's next number (mode "추가").
    void sbSeq_Next();

protected:
    void sbForm_FieldInit() override;
    void sbForm_DicInit() override;
    void sbSS_ColumnInit() override;
    void sbSetDefaults() override;
    void sbNextNumber() override { sbSeq_Next(); }
    QString fnJoins() const override;
    QString fnScope() const override;
    bool fnBusinessRule() override;
    bool fnBeforeWrite() override;

private:
    QString fnDeptCondition() const;
    void sbDeptFinder(const QString& codeHeader = QStringLiteral("사업부 코드"));
};
