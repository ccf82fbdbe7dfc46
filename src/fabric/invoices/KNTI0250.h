#pragma once
// 원단 출고 등록-BarCode: the shipment invoice of labelled rolls. It is the hand-entry screen
// (KNTI0225) with every lookup, finder, lot list, memo panel and the sample-yarn panel as they
// are there, and these differences: the finders also fill the fabric class (Txt_TF, Txt_TFS),
// there is no SP loop length, the roll grid is three lot lines of a roll number and a weight
// that take no typing (the rolls come from the scanning panel lying over the grid), "열 추 가"
// and the entry mode do nothing, and choosing the inspection room gives a new invoice its book
// and number at once, so that the rolls scanned next can be reserved under them.
//
// Its own decisions: an invoice saved or read counts as stored (msQueryFlag "1"), so another room
// keeps its book and number; a number that cannot be taken says so and undoes the room choice,
// keeping what was typed; the "Bar Code 등록" button follows the combination too; the screen
// does not close, by the window or by the toolbar, while the scanning panel is open (the toolbar
// says why); the find asks first over unsaved input and, declined or closed without a choice,
// leaves the screen as it was; the rolls a refused save still holds go back when the screen
// leaves the invoice (closed, a new one begun, renumbered by the room or another found); a roll row whose number is no machine's code
// shows its number, however short.
#include <functional>

#include "fabric/invoices/KNTI0225.h"
#include "fabric/invoices/roll_scan.h"

class QTimer;
class lTitle;
class Label;

class KNTI0250 : public KNTI0225 {
    Q_OBJECT
public:
    KNTI0250();

    btnButton *BT_BarCode, *BT_BarCode_Del;
    cText *Txt_TF, *Txt_TFS;
    QTimer* Timer1_250;
    // The scanning panel and the truck-list panel over it, both over the roll grid.
    QFrame *SS_SUB, *SS_SUB_SUB;
    Spread *FS_SUB, *FS_SUB_SUB;
    btnButton *BT_BarCode_OK, *BT_BarCode_NO, *btnButton3, *btnButton4, *btnButton5;
    lTitle *lTitle20, *lTitle21, *lTitle22;
    cFloat *TXT_SUBKG, *TXT_SUBRO;
    Label *Label8, *Label7;
    dDate* DATECHK_DATE;
    cText* TXTTRUCK_NO;

    // "0" a new invoice, which the room's choice numbers; "1" a stored one, which keeps its key.
    QString msQueryFlag = QStringLiteral("0");
    // The truck list last confirmed in the scanning panel.
    QString msTruckNo, msChkDate;
    // Ticks left before the idle release, and the count after any input.
    int miIdleCount = 500;
    int miIdleLimit = 499;

    // The finder lists under this screen's names.
    std::vector<LookupColumnDef>& mDicOrderLine = DicCombination;
    std::vector<LookupColumnDef>& mDicSampleReq = DicSample;
    std::vector<LookupColumnDef>& mDicInvoice = DicInvoice;
    std::vector<LookupColumnDef>& mDicAlloc = DicAllocation;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Data_Exit() override;
    void sbForm_DicInit() override;
    void sbSetMode(const QString& newMode) override;
    void sbRollGrid_Layout() override;
    void sbRollGrid_Reset() override;

    // "Bar Code 등록" is enabled exactly when combination, book, number and room hold text.
    void sbBarCode_Rule();
    // The room's choice: the code follows; a new invoice takes a new book and number.
    void CBOIPT_NAME_Click();
    void sbPaperNo_Shipment();
    void sbPaperNo_Return();
    // The scanning panel shown (header and toolbar off) or put away.
    void sbScanPanel_Show(bool show);
    // The two panels over the roll grid, their grids 210 twips narrower and 600 lower.
    void sbPanels_Layout();

    // ---- Scanning ----
    // The invoice the panel reserves its rolls for.
    fabric::InvoiceKey fnInvoiceKey() const;
    // Opens the panel on the invoice's rolls (a hand-entered invoice refused), reserving them again.
    void BT_BarCode_Click();
    // Enter in column 1: the entry of the active row checked and, accepted, taken and reserved.
    void sbScan_Entry();
    // Insert on the last row: a new entry row.
    void sbScan_AddRow();
    // The tick of `row` changed: the roll reserved or let go; only an accepted row ticks.
    void FS_SUB_ButtonClicked(int row);
    // The ticked rows' kilograms and count.
    void sbScan_Totals();
    // Up to 45 ticked rolls into the roll grid (the rest freed), the totals, then the save.
    void BT_BarCode_OK_Click();
    // Every roll of the invoice given back, the panel put away.
    void BT_BarCode_NO_Click();
    // The reset of every workstation's reservations, for the users the setting names.
    void BT_BarCode_Del_Click();
    // The invoice's reservations and the truck marks of the panel's rolls freed.
    bool DEL_CHKNUM();
    bool DEL_CHKNUM_1();

    // ---- Truck lists ----
    void btnButton3_Click();
    // Enter in the truck number: the list's free rolls.
    void TXTTRUCK_NO_Enter();
    // The tick of a list row: the row taken or freed at once; at most 45, one clerk per row.
    void FS_SUB_SUB_ButtonClicked(int row);
    // The ticked rolls scanned into the panel.
    void btnButton4_Click();
    void btnButton5_Click();
    void UP_CHK_NUM();

    // ---- Finding a stored invoice (KNTI0250_find.cpp) ----
    // "출고정보 조회": needs a shipment date; the finder, then the invoice read onto the screen.
    void btnFIND_STYLE_Click() override;
    // The invoice finder, narrowed by the date and the boxes that hold text.
    bool sbInvoiceFind();
    // Two columns a lot line: the roll's label (a roll typed by hand: its machine's name), its weight.
    bool fnDataSSQuery() override;
    // ---- Save, find, delete and print (KNTI0250_save.cpp) ----
    // The save of 26.103's order through the invoice writer, which claims every roll for the
    // invoice, gives its reservations back and queues its copies for the partner firm and the
    // subsidiary, all in its one transaction.
    void Data_Save() override;
    void Data_del() override;
    // PACKING_LIST_NEW for scanned rolls (a 13-character first roll), PACKING_LIST otherwise.
    void Data_Print() override;
    // Whether every roll of the grid is a scanned roll number (13 characters or more).
    bool fnRollsScanned() const;
    // The invoice on the screen as the writer takes it: two columns a lot line.
    fabric::InvoiceInput fnInvoiceInput() const override;

    // ---- Totals of the roll grid ----
    // After the panel's rolls came in: columns 2, 4 and 6.
    void sbSS_Sum();
    // After a stored invoice was read: every weight column.
    void sbSS_SumQuery();

    // ---- Idle watch ----
    // One tick of Timer1_250.
    void Timer1_250_Timer();
    // The program's last input; tests drive it.
    std::function<qint64()> mLastInput;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void sbNewInvoice() override;
    void sbForm_FieldInit() override;
    void sbEntryMode() override {}
    void sbSaveStopped(bool release) override;

private:
    void sbPanelGrids_Init();
    // The rolls still held for the invoice on the screen given back, as the screen leaves it
    // (closed, a new invoice begun or renumbered by the room; the find gives back the invoice it leaves).
    void sbHeldRolls_Release();
    // DEL_CHKNUM for `invoice`; a failure is said.
    bool fnReleaseHeld(const fabric::InvoiceKey& invoice);
    // A message of the scanning side: the idle watch waits while it is open.
    void sbScan_Msg(const QString& text);
    // The panel closed, the header and toolbar back.
    void sbScanPanel_Release();
    QStringList fnPanelRolls() const;
    void sbScan_Refuse(int row, const QString& message);
    void sbScan_Untick(int row);
    void sbTruck_Untick(int row);
    void sbSS_Totals(int lastWeightCol, bool countZero);

    fabric::IdleWatch mIdle;
    int mBusy = 0;          // message boxes and saves under way
    bool mTicking = false;  // a tick written back by the program
    // Takes the next number of the month and `book`; on failure says so and undoes the room.
    void sbPaperNo_Take(const QString& book);
    // The room undone, with the book and number it gave.
    void sbPaperNo_TakeBack();
    // The room's choice refused: the message, the room undone and, for a missing fabric class,
    // the new invoice (which asks first over typed input).
    void sbPaperNo_Refused(const QString& reason, bool reset);
};
