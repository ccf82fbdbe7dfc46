#pragma once
// 스타일 변경내역 조회: the recorded changes of style numbers (MK_STYLE_CHANGE) by change date,
// customer and the beginning of the number before or after the change, on the grid navigator.
// It only reads.
//
// Its own decisions: the grid holds five text columns and no number, so the graph button, whose
// stored column pair named columns the grid does not have, offers nothing. The condition panel
// folds and is placed by its toggles, as on the other query screens of the navigator.
#include "app/screen.h"
#include "gridtools/navigator/nav_screen.h"

class CondPanelToggles;
class OptionButton;
class cText;
class dDate;
class xPanel;

class KNTQ0117 : public Screen {
    Q_OBJECT
public:
    KNTQ0117();

    dDate* FRMDate;
    dDate* NOWDate;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTSTYLE_NO;
    OptionButton* OPTSTYLE[2];
    xPanel* xPanel1;
    QWidget* fmeTOP_BACK; // the condition boxes, which the panel's toggles hide or centre
    CondPanelToggles* toggles;
    xPanel* xPanel2;
    GridNavInfo SSNav;
    QString mode = QStringLiteral("추가");

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Insert() override;
    void sbSS_MOVE_AUTO() override;

    void sbForm_Default();
    // The statement of the query for the conditions on the screen.
    QString fnQueryText() const;
    void sbQueryStyleChanges();
    void sbCustNameLookup();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void sbSS_ColumnInit(const QString& options);
    void sbPlace();
    GridNavHooks mHooks;
    db::DbSession* mDb = nullptr;
};
