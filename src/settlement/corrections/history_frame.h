#pragma once
// The frame of the two correction history queries (KNTQ0242 yarn, KNTQ0241 fabric): the period,
// "기간적용", customer, source and target style (with yarn, or worksheet and combination), lot,
// sales team, buyer and division, the order "업체순" / "일자순", and the ten-column grid with its
// "계", "소계" and "합계" rows. It only reads.
//
// Its own decisions:
// - The lookups are the widget-free definitions of history_lookups.h, each a derived table of
//   code and name, so both modes share one finder.
// - The lot is typed; with "기간적용" its finder offers the period's lots.
#include <array>

#include "app/screen.h"
#include "platform/after_key.h"

class CheckBox;
class ComboBox;
class OptionButton;
class cText;
class dDate;
class fpSpread;
class xPanel;

namespace settlement {

class HistoryFrame : public Screen {
    Q_OBJECT
public:
    HistoryFrame(const QString& name, const QString& caption, bool yarn);

    dDate* cFromDate;
    dDate* cToDate;
    CheckBox* chkFROM_TO;
    cText* txtCOM_CODE;
    cText* txtCOM_NAME;
    cText* txtP_STYLE_NO;
    cText* txtP_PO_NO;
    cText* txtC_STYLE_NO;
    cText* txtC_PO_NO;
    ComboBox* cboP_YNAME = nullptr; // yarn: the yarns of each side
    ComboBox* cboP_YCODE = nullptr;
    ComboBox* cboC_YNAME = nullptr;
    ComboBox* cboC_YCODE = nullptr;
    ComboBox* cboP_WS_NAME = nullptr; // fabric: worksheets and combinations of each side
    ComboBox* cboP_WS_SERL = nullptr;
    ComboBox* cboP_COMBO = nullptr;
    ComboBox* cboP_COMBO1 = nullptr;
    ComboBox* cboC_WS_NAME = nullptr;
    ComboBox* cboC_WS_SERL = nullptr;
    ComboBox* cboC_COMBO = nullptr;
    ComboBox* cboC_COMBO1 = nullptr;
    cText* txtLOT_NO = nullptr;
    cText* txtLOT_NO1 = nullptr;
    ComboBox* cboTEAM_NAME;
    ComboBox* cboTEAM_CODE;
    cText* txtBUY_NAME;
    cText* txtBUY_CODE;
    cText* txtDIV_NAME;
    cText* txtDIV_CODE;
    std::array<OptionButton*, 2> optSORT_GUBUN{};
    fpSpread* SS;
    xPanel* xPanel4; // shown while a query runs

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void sbForm_Default();
    bool fnDataSSQuery();
    // The EXEC statement of the conditions.
    QString fnProcedureText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbSS_ColumnInit();
    void sbSortCaptions();
    void sbSideChanged(bool source);
    // The customer first, while the lookups read the masters; refused from a key event, the box
    // comes after it.
    bool fnStyleCheck(bool source, bool inKeyEvent = false);
    bool yarn_;
    platform::OnceAfterKey mStyleRefusal;
    QWidget* conditions_ = nullptr;
    QWidget* gridPanel_ = nullptr;
    db::DbSession* mDb = nullptr;
};

} // namespace settlement
