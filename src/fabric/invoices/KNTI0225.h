#pragma once
// 원단 출고 등록 / 외주 원단 출고 등록: a shipment invoice typed by hand (rolls without labels:
// subcontract fabric, fabric shipped by machine and weight). The header, the one order line every
// lot line shares (an allocation of an order round, or a sample request) with its ship-to and
// knitter, the roll grid (four columns a lot line), the line memo and note panels and, for a
// sample knitted from main-work yarn, the yarn it used. Both menu entries open this one screen,
// captioned by the entry used. The finder lists, sources, lot list and memo composers are shared
// with the barcode screen (shipment_lists.h).
//
// Its own decisions: "출 고"/"반 품" are locked while a stored invoice is shown (switching them
// emptied its key); the month always follows the date, typed or set; a lot typed into the lot
// list and left is checked as Enter checks it; an exact ship-to name of one allocation takes it,
// of several opens the allocation finder on them, of none on the names beginning with it; a
// yarn list that cannot be read says so and keeps the invoice. A weight above 60 kg is refused
// also when typed with its point, and a refused weight still being typed stops the save; every
// question of the save comes before the writer's transaction, which makes the stored invoice equal
// to the screen, and the whole invoice is read again after it; a stored invoice keeps its month;
// the invoice finder closed without a choice changes nothing; a sample line has needle count 0;
// the delete asks first and says when nothing is stored under the key.
#include <vector>

#include "app/printing/report_run.h"
#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "fabric/invoices/invoice_save.h"

class CheckBox;
class ComboBox;
class OptionButton;
class RichTextBox;
class Spread;
class btnButton;
class cFloat;
class cText;
class dDate;
class xPanel;
class QFrame;

class KNTI0225 : public Screen {
    Q_OBJECT
public:
    KNTI0225();

    // Header.
    cText *TXTCHUL_YYMM, *TXTBOOK_NO, *TXTPAPER_NO, *TXTINPUT_ID, *TXTINPUT_NAME, *TXTGOT_NAME, *TXTFEE_GUBUN,
        *TXTTAX_GUBUN, *TxtRack_No;
    dDate* DATCHULHA_DATE;
    OptionButton *OPTCHULGO, *OPTBANIP, *OPTCUT, *OPTNOMAL;
    cFloat *TXTTRUCK_FEE, *TXTRCP_CNT, *TXTROLLS, *TXTTOT_KG, *TXTTOT_ROLLS;
    CheckBox *CHKFEE_GUBUN, *CHKTAX_GUBUN;
    RichTextBox* TXTNOTE;
    btnButton *btnFIND_STYLE, *btn;
    // Order line.
    cText *TxtCust_CODE, *txtCust_NAME, *TXTPO_NO, *TXTSTYLE_NO, *TXTGUBUN_NAME, *txtWS_NAME, *TXTWS_SERL, *TXTNAME_NO,
        *TXTWS_STYLE, *TXTSTEP, *TXTSERL, *TXTSMP_STYLE, *TXTSMP_NO1, *TXTBODY_GUBUN, *TXTSUB_COM, *TXTSUB_NAME,
        *TXTCHULHA_COM, *TXTCHULHA_NAME, *TXTLOT_NO;
    ComboBox *cboTG_Gubun, *cboTG_Gubun1, *CBOIPT_CODE, *CBOIPT_NAME, *cboLOT_NO;
    cFloat *TxtChim_Cnt, *FltLoop_F, *FltLoop_B, *FltLoop_T, *FltLoop_SP;
    // Lower panel: the roll grid, the line memo panel, the sample-yarn panel.
    xPanel *SSPanel2, *SSPanel1;
    Spread* SS;
    QFrame *SSPanel4, *SSPanel10, *SSPanel13, *SSPanel14;
    cText* TXTLINE_MEMO;
    std::vector<OptionButton*> lineColours, lineMarkings; // OPTRED.., OPTMURA..
    btnButton *BTNLINE_OK, *BTNLINE_CAN;
    CheckBox *CHKSMP_NO, *CHKALL;
    cText *TXTSMP_NO, *TXTPO_NO2, *TXTSTYLE_NO2;
    Spread *SS1, *SS2;
    btnButton* BTNYARN_DEL;
    // The note panel.
    std::vector<std::vector<OptionButton*>> OPT; // OPT1..OPT7
    RichTextBox* TXTMEMO;
    btnButton *btnButton1, *btnButton2;

    QString mode; // "추가" a new invoice, "조회" one read
    // Sets the mode; while a stored invoice is shown "출 고"/"반 품" are locked (they empty the key).
    virtual void sbSetMode(const QString& newMode);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    // A new invoice, after asking when typed input would be dropped.
    void Data_Insert() override;
    void Data_SSInsert();

    // The finder lists, built at load.
    virtual void sbForm_DicInit();
    std::vector<LookupColumnDef> DicCombination, DicSample, DicInvoice, DicAllocation;

    // Header lookups.
    // Each true when a name found nowhere took the focus back to its emptied box (the customer's
    // also when it dropped the style, now empty and in focus).
    bool sbCustName_Enter();
    void sbCust_FindRequest();
    bool sbStyle_Enter();
    void sbStyle_FindRequest();
    bool sbInputName_Enter();
    void sbInput_FindRequest();
    // The order line.
    void TXTGUBUN_NAME_FindRequest();
    void sbLotList_Fill();
    void cboLOT_NO_Enter();
    // Ship-to and knitter.
    void sbShipTo_Search();
    void sbShipTo_NameEnter();
    void sbShipTo_NameCheck();
    void sbKnitter_Search();
    void sbKnitter_NameCheck();
    // The last edit of the name erased it over its code: leaving the box then opens nothing.
    bool shipToErased_ = false;
    bool knitterErased_ = false;
    // Memo panels.
    void sbLineMemo_Open();
    void sbLineMemo_Compose();
    void sbNoteMemo_Compose();
    // Sample yarn.
    void sbYarnOrder_Find(bool enter);
    bool sbYarnList_Fill();
    void SS1_Typed();
    void SS2_Reload(int row);
    void BTNYARN_DEL_Click();
    void sbSampleYarn_Reset();

    virtual void sbRollGrid_Layout();
    virtual void sbRollGrid_Reset();

    // The roll grid (KNTI0225_rolls.cpp).
    void SS_Click(int col, int row);
    void SS_KeyDown(int& key, int shift);
    void SS_KeyUp(int& key, int shift);
    void SS_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    // The weight confirmation of a cell of rows 1 to 15; false when the weight was refused.
    bool sbWeight_Confirm(int col, int row);
    // The total of the weight column `col` and the header totals; false after a cell that is no number.
    // `typing`: the total of a key released in the cell, which takes a weight cut short ("24.").
    bool sbRollGrid_LineTotal(int col, bool typing = false);
    // Every line's total and the header totals, after a query.
    void sbRollGrid_Totals();
    void sbMachineFind(int col, int row);
    void btn_Click();

    // Save, find, delete and print (KNTI0225_save.cpp).
    void Data_Query() override;
    void Data_Save() override;
    void Data_del() override;
    void Data_Print() override;
    // The packing list `report` of the invoice on the screen (date, book, number, 3).
    ReportRequest fnReportRequest(const QString& report) const;
    virtual void btnFIND_STYLE_Click();
    // The first required box that is empty, by its caption; "" when all are filled.
    QString fnMissingFieldName() const;
    // The header of the invoice in the key boxes (and a sample invoice's yarn rows); false, its
    // failure in the error box, when a read failed.
    bool fnDataQuery(const QString& kind);
    // The lot lines and rolls of the invoice in the key boxes, onto the roll grid; false, its
    // failure in the error box, when a read failed.
    virtual bool fnDataSSQuery();

protected:
    // The barcode screen is this screen with its own id, caption and roll grid.
    KNTI0225(const QString& name, const QString& caption);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

    // What the barcode screen changes of the new invoice, the descriptors and the entry mode.
    virtual void sbNewInvoice();
    virtual void sbForm_FieldInit();
    void sbCombos_Fill();
    void sbGrids_Init();
    void sbMonth_Follow();
    virtual void sbEntryMode();
    void sbLot_Refresh(const QString& style);
    // The lot box's lot chosen in the lot list; a lot the list lacks stays as it is.
    void sbLot_Select();
    bool fnSampleStyle() const;
    // The boxes of the ship-to and knitter searches: false (after the message) when one is empty.
    bool fnPartyInputOk(bool shipTo);
    // The allocation test; false (after the message, the party emptied) when there is none.
    bool fnAllocationOk(bool shipTo);
    QString fnYarnFilter(const QString& likeStyle) const;

    void sbRollGrid_Connect();
    // The screen's own messages: a plain box, OK only.
    static void sbPlainBox(const QString& text, const QString& title);
    void sbRollsTyped();
    bool fnSaveQuestions();
    // A save stopped by a check before the transaction; `release`: one of the refusals after which
    // the barcode screen gives the invoice's reserved rolls back.
    virtual void sbSaveStopped(bool release) { (void)release; }
    // The save, the delete and the packing list of both screens (the toolbar reaches them through
    // each screen's own operations).
    void sbSave();
    void sbDelete();
    void sbPrint(const QString& report);
    // The invoice on the screen as the writer takes it.
    virtual fabric::InvoiceInput fnInvoiceInput() const;
    // The invoice in the key boxes read whole and shown as stored. A read that fails part-way is
    // told in the error box and leaves a new invoice, so that a save cannot write the rolls or yarn
    // rows not read as none over the stored ones; false then.
    bool sbInvoice_Read();
    // The invoice finder over what the boxes hold (`startOption` handed on when a box narrows it);
    // a choice fills the boxes, the needle count and the lot list. False when closed without one.
    bool sbInvoiceFind(int startOption);
    // Before "출고정보 조회": on a new invoice the boxes the finder reads (date, customer, style,
    // room, number) are the search's conditions, not input of an invoice; they alone ask nothing.
    bool fnConfirmUnsavedBeforeFind();

    std::vector<FieldControlInfo> mHeader, mLine;
    // ISNULL(UP_DATE, INS_DATE) of the invoice as it was read: the writer refuses a save or a
    // delete when another workstation changed it since.
    QString mReadStamp;
    // This screen itself, not a screen built on its frame: only it has the operations below.
    bool mHandEntry = false;
    bool mStayOnEnter = false; // a weight refused on Enter: its release does not move on
    QString mShipperInputMode = QStringLiteral("E"); // how the shipper finder's search box takes the keys
    struct {
        int col = 0, row = 0;
        QString text;
    } mMachineSettled; // the name cell the machine lookup settled last
    db::DbSession* mDb = nullptr;
    db::DbSession* mDb2 = nullptr;
};
