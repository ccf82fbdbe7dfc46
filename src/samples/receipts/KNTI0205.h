#pragma once
// 샘플 작업지시서 등록: a sample receipt (SMP_MAIN) with, per body part and serial, its fabric
// (SMP_REQ, page 0) and that fabric's combinations, yarns and shares (SS2, page 1). Save writes the
// header, the fabric in front and its combinations in one transaction, numbering a new receipt
// inside it (samples/receipts/sample_store.h); Delete removes the fabric in front (and, from page 0, the
// receipt with its last fabric); "차수추가" repeats the receipt under a new number. The "Vietnam"
// box switches the screen's own captions.
//
// Its own decisions: the amount follows kilograms and price whenever either changes, and the
// amount shown after a query is the one stored; the status date's flag is cleared only after the
// save committed; an activation re-reads the receipt only when nothing typed is unsaved (the
// drill-down of KNTQ0112 asks first); the yarn finder of the grid only fills the row, and the
// combinations are saved with the fabric.
#include <memory>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "data/binding/fills.h"
#include "data/row_image.h"

class CheckBox;
class ComboBox;
class CommandButton;
class OptionButton;
class RichTextBox;
class SSTab;
class Spread;
class btnButton;
class cFloat;
class cText;
class dDate;
namespace samples {
class PairIo;
class PairLookups;
}

class KNTI0205 : public Screen {
    Q_OBJECT
public:
    KNTI0205();
    ~KNTI0205() override;

    // Header.
    cText *TXTSMP_NO, *TXTSMP_GUBN, *TXTTOT_SERL, *TXTM_SERL, *TXTCUST_SERL, *TXTM_CUST_SERL;
    dDate *DATRECEIPT_DATE, *DATCANCEL_DATE;
    cText *TxtSub_Com, *TXTSUB_NAME, *TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTBUY_CODE, *TXTBUY_NAME;
    cText *TXTDIV_CODE, *TXTDIV_NAME, *TXTDEPT_CODE, *TXTDEPT_NAME, *txtpart_code, *TXTPART_NAME;
    cText *TxtTeam_CODE, *TxtTeam_NAME, *TxtCHARGE_MAN, *TXTTALK_MAN, *TXTTALK_NAME, *TXTSMP_FREQUENCY;
    cText *TXTREF_SMP_NO, *TXTEMP_CODE, *TXTEMP_NAME, *TXTCANCEL_NOTE;
    ComboBox *CBOSMP_STATUS, *CBOSMP_STATUS1, *CBOSMP_SEASON, *CBOSMP_SEASON1, *CBOSMP_TYPE, *CBOSMP_TYPE1;
    ComboBox *CBORECEIPT_METHOD, *CBORECEIPT_METHOD1;
    CheckBox *CHKORIGIN_YN, *Chk_lang;
    btnButton* BTNADD_FREQUENCY;
    // The fabric in front.
    ComboBox *CBOBODY_GUBUN, *CBOBODY_NAME;
    cText *TXTSERL, *TXTWS_NAME;
    btnButton *btnFIND_WS_NAME, *btnSerlAdd;
    ::SSTab* SSTab;
    // Page 0.
    ComboBox *cboTG_Gubun, *cboTG_Gubun1;
    cText *TXTTF_CODE, *TXTTF_NAME, *TXTTFS_CODE, *TXTTFS_NAME, *TXTYARN_GUBUN, *TXTCHULHA_COM, *TXTCHULHA_NAME;
    cFloat *TXTCOMBO_CNT, *TXTDOSU, *TXT_CHIMSU, *TXTWIDTH, *TXTWIDTH_ETC, *TXTB_WEIGHT, *TXTA_WEIGHT, *TXTETC_WEIGHT;
    cFloat *TXTGYD, *TXTORDER_KG, *TXTUNIT_PRICE, *TXTSMP_AMT;
    OptionButton *OPTY, *OPTN, *OPTYARN_INCOME1, *OPTYARN_INCOME2, *OPTORIGIN1, *OPTORIGIN2;
    cText *TXTASK_GUBN, *TXTYARN_INCOME, *TXTORIGIN;
    dDate *DATREQUEST_DATE, *DATPLAN_DATE;
    RichTextBox* TXTREQUEST_NOTE;
    // Page 1.
    btnButton *btnButton6, *btnButton7, *btnButton8, *btnButton9;
    Spread* SS2;

    QString mode;             // "추가" a new receipt, "조회" a stored one
    int statusChanged = 0;    // the status name was changed since the last query or save
    QString rememberedStatus; // the status name after the last query or save

    void Data_Query() override;
    void Data_Find() override;
    void Data_Top() override { sbDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { sbDataQuery(QStringLiteral("P")); }
    void Data_Next() override { sbDataQuery(QStringLiteral("N")); }
    // The same moves under the names the old screen also offered; nothing calls them.
    void Data_Previous1() { Data_Previous(); }
    void Data_Next1() { Data_Next(); }
    void Data_Bottom() override { sbDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Activate() override;

    void sbDataQuery(const QString& kind);
    // The receipt query's statement for a move kind.
    QString fnHeaderQueryText(const QString& kind) const;
    // The drill-down of KNTQ0112: the fabric to show at the next activation.
    void sbOpenFabric(const QString& smpNo, const QString& body, const QString& serial);
    void Change_lang();
    void BTNADD_FREQUENCY_Click();

private:
    void sbForm_FieldInit();
    void sbForm_ComboInit();
    void sbComboPair(ComboBox* code, ComboBox* name);
    void Data_Insert1(const QString& what);
    void sbPage_Requery();
    // The reads of the fabric in front: false, the failure in its error box, when one failed.
    bool sbFabric_Query();
    bool sbBodyPart_LastSerial();
    bool sbCombos_Load();
    // An empty new receipt, unasked: what a read that failed part-way leaves, so that a save
    // cannot write the fabric boxes or the combinations not read as empty over the stored ones.
    void sbNewReceipt();
    void sbAmount();
    // The two knitting bases are chosen only while the model fabric is ticked as secured.
    void sbOriginEnable();
    void sbAskKind(bool paid);
    bool sbYarnKind(); // true when it opened the finder
    void sbYarnKind_Find();
    QString fnYarnKindWhere() const;
    void sbFabricFind();
    void SS2_KeyDown(int& key);
    void SS2_Change(int col, int row);
    void sbComboDelete();
    void sbYarnDelete();
    QMap<QString, QString> fnHeaderColumns() const;
    QMap<QString, QString> fnFabricColumns() const;

    std::vector<FieldControlInfo> mHeaderFields, mFabricFields, mFabricClearFields;
    // The combination grid of the fabric shown as loaded: its save or the fabric's delete over
    // another workstation's change of it since is refused.
    data::KeptImage mCombosRead;
    db::DbSession* mDb = nullptr;
    bool filling_ = false;
    // A code the receipt shown stores that its header list does not offer (a season, type,
    // receipt method or status taken off its group): shown as the list's last item while that
    // receipt is shown, so that a save of other boxes writes it back unchanged.
    void sbStoredCodesShown();
    std::vector<StoredCodeChoice> fnStoredCodes() const; // the header's pairs with what the query read
    void sbStoredCodesDropped();
    StoredCodesAdded mStoredCodeAdded;
    // The body part whose fabric the page shows (its list index), chosen again when the clerk
    // stays at the question before another one; a fabric opened from the tracking asks nothing.
    int bodyShown_ = -1;
    bool opening_ = false;
    bool pendingQuery_ = false;
    std::unique_ptr<samples::PairIo> pairIo_;
    std::unique_ptr<samples::PairLookups> pairs_;
    bool yarnEnterSpent_ = false; // an Enter in the yarn kind that opened its finder
};
