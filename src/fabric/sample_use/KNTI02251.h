#pragma once
// 본작업 원단 샘플 사용 등록: main-work fabric taken for sample work, one slip (MK_FAB_CONV) at a
// time in input boxes: the main-work order line and lot, the sample that received the fabric,
// the inspection room and knitter, the rolls and kilograms. The slip search ("사용정보조회")
// reads a stored slip back; Insert, Save, Delete and Exit are offered.
//
// Its own decisions: the number of a new slip is taken inside the save's transaction (the 100th
// of a date refused) and the confirmation asked before it begins; a delete of a slip never saved
// says "삭제할 자료가 없습니다."; the search closed without a choice changes nothing, and over
// unsaved input it asks first; a slip whose styles or names are gone is read with those names
// empty; body parts come in code order; the mill as knitter shows "H.S.Tx." wherever it is read,
// so a read slip passes its own lookup; a stored slip changed elsewhere since it was read is
// refused, never overwritten; rolls and kilograms go through the strict number reader; a customer
// or style chosen again empties what was chosen under the one before (the style, the main-work line,
// the sample receipt) and the save refuses a pair no longer under its parent.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "data/lookups/lookups.h"
#include "data/row_image.h"

class ComboBox;
class btnButton;
class cFloat;
class cText;
class dDate;
class xPanel;

namespace fabric {
struct SampleUseSlip;
}

class KNTI02251 : public Screen {
    Q_OBJECT
public:
    KNTI02251();

    xPanel* SSPanel2;
    cText* TXTPAPER_NO;
    dDate* DATCHANGE_DATE;
    btnButton* BTNOPEN;
    // Main work.
    cText *txtCust_NAME, *TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, *TXTWS_STYLE, *txtWS_NAME, *TXTWS_SERL;
    cText *TXTGUBUN_NAME, *TXTNAME_NO, *TXTSTEP, *TXTLOT_NO;
    // Sample.
    cText *txtCust_NAMES, *TxtCust_CODES, *TXTSTYLE_NOS, *TXTPO_NOS, *TXTWS_STYLES, *TXTSMP_NO, *TXTSERL;
    ComboBox *CBOBODY_NAME, *CBOBODY_GUBUN, *CBOIPT_NAME, *CBOIPT_CODE;
    cText *txtSUB_NAME, *txtSUB_CODE;
    // Rolls and weight.
    cFloat *TXTROLL_CNT, *TXTTOT_KG;

    // "추가" a new slip, "조회" a stored one read by the search.
    const QString& ModeText() const { return msMode; }

    void Form_Load() override;
    void Form_Activate() override;
    // F2 does nothing: the Query button is off, a slip is read through the search.
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    bool fnDataQuery(const QString&) { return false; }
    // A new slip (asking first over unsaved input).
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;

    // The boxes complete enough for a save or delete; false after the first missing item's box.
    bool fnBusinessRule();
    // The slip search of "사용정보조회".
    void BTNOPEN_Click();
    // The main-work line finder (TXTWS_STYLE) and the sample line finder (TXTWS_STYLES); `typed`:
    // opened by F9 or Enter, which narrows the sample line to the short number typed.
    void sbMainLine_Find();
    void sbSampleLine_Find(bool typed);

    // The pairs chosen under another (a style under its customer, the main-work line under its
    // style, the sample receipt under the sample customer), in order: a parent chosen again
    // empties those no longer under it; the save looks each up again.
    std::vector<ChildPair> fnChildPairs(bool sample);

private:
    void sbForm_FieldInit();
    void sbForm_DicInit();
    void sbForm_ComboInit();
    void sbNewSlip();
    void sbKnitterDefault();
    fabric::SampleUseSlip fnSlip() const;
    void sbShow(const QString& text, const QString& title) const;

    db::DbSession* mDb = nullptr;
    std::vector<FieldControlInfo> mFields;
    int miFieldCnt = 0;
    std::vector<LookupColumnDef> mDicMain, mDicSample, mDicSlip;
    QString msMode;
    data::KeptImage mKept; // the stored slip as it was read
};
