#pragma once
// KNTQ0902_1 "SCM 전송 내역 조회": one day of the subsidiary customer's yarn receipts and returns,
// production and fabric shipments beside what the subsidiary's supply-chain tables hold for the
// mill's documents, one tab each (scm/reconciliation/scm_reconcile.h does the comparison).
// Decisions of this screen:
// - The date must be a real day, not a text of ten characters; only the subsidiary "0003" is
//   reconciled. Either refusal leaves the grids as they were.
// - A query asked for while one runs (the tab changes let events through) is refused.
// - The SCM connection is opened on load without a box; one that would not open is tried again
//   by the next query, which shows the reason.
// - Totals are exact sums of the two-decimal cells.
#include <array>
#include <memory>
#include <vector>

#include "app/screen.h"

class cFloat;
class cText;
class dDate;
class CheckBox;
class fpSpread;
class SSTab;
class xPanel;
class SSPanel;

namespace db {
class Connection;
}

class KNTQ0902_1 : public Screen {
    Q_OBJECT
public:
    KNTQ0902_1();

    dDate* DATNOWDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    CheckBox* CHKALL;
    xPanel* PanCond;
    xPanel* PanResult;
    SSTab* SSTab1;
    std::array<SSPanel*, 3> SSPanel1{};
    fpSpread* SS;
    fpSpread* SS1;
    fpSpread* SS2;
    std::array<cFloat*, 3> txtTRAN_KG{};
    std::array<cFloat*, 3> txtREAL_KG{};
    std::array<cFloat*, 3> txtDIFF_KG{};

    void Form_Load() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Exit() override;

    void sbForm_Default();
    QString fnDataQuery(const QString& mode);
    void fnDataSSQuery();
    fpSpread* grid(int tab) const;

    std::shared_ptr<db::Connection> ScmConnection() const { return scm_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbSS_ColumnInit();
    void sbSS_ClearGrids();
    void sbSS_LockBlock(fpSpread& grid, int lastCol);
    // `direct`: the subsidiary's own database, when the gateway has no four-part names.
    void sbFillTab(int tab, const std::shared_ptr<db::Connection>& direct);
    void sbStyle_Find(const QString& like);
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbStyle_Enter();
    QString fnStyleCondition(const QString& like) const;
    std::shared_ptr<db::Connection> scm_;
    QString scmError_;
    db::DbSession* mill_ = nullptr;
};
