#pragma once
// 원사 입고 등록: a delivery of yarn boxes for one style or one sample receipt. The header names
// the receipt, customer, style (or sample), worker, supplier, spinning mill, date and truck; the
// yarn grid lists the style's yarns with need, received and missing kilograms, the lot grid the
// lots the shown receipt holds of the chosen yarn, the block grid the blocks, box counts and box
// weights of the chosen lot. The screen's own save button writes the new block rows of one yarn
// and lot through the receipt writer (receipt_save.h); the toolbar offers Insert and Exit only.
//
// Decisions of this screen:
// - The lot and block grids follow the yarn grid's active row however it became active: leaving
//   a yarn row with new block rows asks whether to save them first, and the row entered loads its
//   lots (a keyboard move as a click). A click on the active row reloads it only after the same
//   question (Yes/No/Cancel), so typed block rows are never dropped silently.
// - A block row typed into the grid's blank row counts as new, as one added by "BLOCK 추가"; the
//   stored boxes a lot shows are locked.
// - A stored receipt is read back by its number and date (the receipt search gives both); its
//   fee is saved to that header only, and a missing header is said.
// - The save and fee buttons follow the user's save right as the toolbar's Save does.
// - New block rows and what the user typed into the header are unsaved input: closing and the
//   reset ask first, a click that reloads the lots and the receipt search only about block rows
//   (the header stays, or holds the search's conditions). The question offers to save where a
//   save can take the input: block rows with the block save, a stored receipt's fee part with
//   the fee save; header input alone on a new receipt can only be let go or stayed with.
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/receipts/yarn_need.h"

class CheckBox;
class ComboBox;
class CommandButton;
class cFloat;
class cText;
class dDate;
class fpSpread;
class lTitle;
class sSpread;

class KNTI0207 : public Screen {
    Q_OBJECT
public:
    // Yarn grid columns.
    enum { kFlag = 1, kYarnName, kYarnCode, kColor, kWsSerl, kWsName, kNeed, kReceived, kBody, kMissing };
    // Lot grid and block grid columns.
    enum { kBrand = 1, kLot, kBoxSum, kLotKg };
    enum { kCg = 1, kBl, kBlName, kBoxCnt, kBoxKg, kSumKg };

    KNTI0207();

    cText *TXTIPHA_NO0, *TXTIPHA_NO, *TXTIPHA_NO1, *TXTCUST_PAPER_NO, *txtCust_NAME, *TxtCust_CODE;
    ComboBox *CBOORDER_GUBUN_NAME, *CBOORDER_GUBUN;
    cText *TXTSTYLE_NO, *TXTPO_NO, *TXTWS_STYLE, *TXTWORK_NAME, *TXTWORK_ID, *TXTSTART_TIME, *TXTEND_TIME;
    cText *TXTIPGO_NAME, *TXTIPGO_COM, *TXTPASS_NAME, *TXTPASS_COM;
    dDate* DATIPHA_DATE;
    ComboBox *CBOTRUCK_NAME, *CBOTRUCK;
    cText *TXTTRUCK_NO, *TXTARRIVAL_TIME, *TXTLEAVING_TIME;
    cFloat *TXTTRUCK_FEE, *TXTRCP_CNT;
    CheckBox *CHKFEE_GUBUN, *CHKTAX_GUBUN;
    cText *TXTFEE_GUBUN, *TXTTAX_GUBUN, *txtNOTE;
    CommandButton *BTNTRUCK_SAVE, *BTNOPEN, *BTNRWSAVE, *BTNADDLINE1, *btnIpha;
    lTitle *lTitle10, *lTitle28;
    fpSpread* SS;
    sSpread *SS1, *SS2;
    QString msMode;

    void Form_Load() override;
    void Data_Query() override;
    void Data_Insert() override;
    void Data_SSInsert();

    // The receipt named by TXTIPHA_NO and DATIPHA_DATE into the header and the yarn grid.
    bool fnDataQuery(const QString& stype);
    // The yarn grid of the style (or sample); empties the lot and block grids. A need that cannot
    // be read is told, and the style and sample boxes (with the work kind) go back to the ones
    // the grid still shows; false then.
    bool fnDataSSQuery();
    // The lot grid for yarn row `yarnRow` (0: the active row).
    void FNDATASSQUERY1(int yarnRow = 0);

    // The handlers, callable as the user's actions.
    void BTNRWSAVE_Click();
    void BTNTRUCK_SAVE_Click();
    void BTNOPEN_Click();
    void BTNADDLINE1_Click();
    void SS_Click(int col, int row);
    void SS1_Click(int col, int row);
    // The block grid's new rows (typed, not stored) that hold anything.
    bool fnHasNewBlockRows() const;
    // Its new block rows are unsaved input whatever the grid's letters say (a row filled by the
    // block finder alone carries none).
    bool fnHasUnsavedInput() const override { return Screen::fnHasUnsavedInput() || fnHasNewBlockRows(); }
    bool fnCanSaveUnsaved() const override;
    // The header as the writer takes it.
    yarn::ReceiptHeader fnHeader() const;

protected:
    bool fnForm_CheckAuth() override;
    void sbSaveUnsaved() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sbForm_DicInit();
    void sbSS_ColumnInit();
    void sbBlockDic_Init();
    void sbCombo_Init();
    void sbBrandList_Fill();
    void sbHeader_Enable(bool enabled);
    void sbWireLookups();
    void sbWireGrids();
    void sbSampleSwitch();
    void sbStyleLookup(bool onEnter);
    void sbSampleFind(bool typed);
    void sbYarnRowEntered(int row);
    void sbBlockTotals();
    void sbYarnGridClear();
    void sbBlockRowsLock(int first, int last, bool locked);
    void sbBlockLookup(int row);
    // The brand typed on lot row `row`: completed when one brand of the list begins with it, the
    // finder over those that do when several do; false when the finder was closed without one.
    bool fnBrandPick(int row);
    bool fnBusinessRule();
    void sbShowReceipt(const yarn::ReceiptHeader& h);
    // The yarn need of a style (`poNo`, `comCode`) or of a sample (`smpNo`), the receipt's own
    // lines ticked; false, after the error box, when it cannot be read.
    bool fnYarnNeedRead(bool sample, const QString& smpNo, const QString& poNo, const QString& comCode, const QString& iphaNo,
                        std::vector<yarn::YarnNeedRow>* rows);
    // The yarn grid filled with `rows`, the lot and block grids emptied.
    void sbYarnNeedShow(const std::vector<yarn::YarnNeedRow>& rows);
    bool fnBlocksStoredRow(int row) const;
    // New block rows, or an edit in one of the grids not yet saved.
    bool fnGridInputUnsaved() const;
    // Before another style or sample reads the yarn grid afresh: over grid input not saved the
    // unsaved-input question; staying puts back the style and sample the rows were typed under.
    bool fnGridMayGo();
    // The fee part of the header, which the fee save writes on its own: fee, receipt count, marks.
    QList<QWidget*> fnFeeControls() const;
    // A header control other than the fee part changed by the user.
    bool fnHeaderEditedBesidesFee() const;
    // The fee save of a stored receipt; `ask` puts its own question first.
    void sbTruckFeeSave(bool ask);
    QWidget* mHeader = nullptr;

    db::DbSession *mDb = nullptr, *mDb1 = nullptr, *mDb2 = nullptr;
    std::vector<LookupColumnDef> mDic, mSmpDic;
    std::vector<GridLookupColumnDef> mBlockDic;
    QString mBrandList;
    // The lot row the block grid's rows belong to: the active one, or the lot above the blank
    // line that Enter offered.
    int fnBlockLotRow() const;
    // The style and sample boxes the yarn grid was last read under (PO, style, sample number, its
    // short number).
    QString mReadPo, mReadStyle, mReadSmp, mReadSmpShort;
    QString mReadSmpFile; // the sample's file number the grid was read under
    // Those boxes back to what the grid was last read under.
    void sbReadStyle_Restore();
    int mLoadedYarnRow = 0;
    int mStoredBlockRows = 0; // the block grid's first rows that show stored boxes
    bool mCanSave = true;
    bool mLoading = false;
    // The stored header's ISNULL(UP_DATE, INS_DATE) as loaded or last saved here, "" for none: a
    // save over a header another workstation changed since is refused.
    QString mHeaderStamp;
};
