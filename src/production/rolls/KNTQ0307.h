#pragma once
// KNTQ0307 "생산등록 작업자 확인" (menu "생산자 확인"): the machine shifts of a period whose rolls or
// order lines disagree on the worker (rolls/worker_check.h), each order line's planned worker
// beside the workers of its rolls. A double-click opens KNTI0303 at the row's date. Read only.
// Decisions of this screen: a period that is not two real dates is refused with the period
// message; the three selections read the period only.
#include "app/screen.h"

class dDate;
class sSpread;

class KNTQ0307 : public Screen {
    Q_OBJECT
public:
    KNTQ0307();

    dDate* FROMDate;
    dDate* TODATE;
    sSpread* SS;

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;

    bool fnDataQuery(const QString&) { return fnDataSSQuery(); }
    bool fnDataSSQuery();
    void sbForm_Default();
    void SS_DblClick(int col, int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    db::DbSession* mDb = nullptr;
};
