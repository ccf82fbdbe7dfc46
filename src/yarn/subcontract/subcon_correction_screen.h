#pragma once
// The two correction screens of the subcontract documents, one class: KNTI0232 (shipments, "O"
// lines, positive counts that may be raised from stock) and KNTI0233 (re-receipts, "I" lines,
// negative counts that may only go towards zero). A grid row is one line and one box weight;
// the user types a new count into " 출고 BOX" (or ticks "삭제"), and the save hands the marked
// rows to yarn::SubconCorrection.
//
// Its own decisions:
// - The customer and style are chosen by name (finder or lookup), their codes held out of sight.
// - The grid carries the grid tools' navigator strip (steps, scroll bar, counts, export, find).
// - The cancel mark is written into the grid's model by the click, never by synthetic keys.
#include "app/screen.h"
#include "gridtools/navigator/nav_info.h"
#include "gridtools/navigator/nav_screen.h"
#include "yarn/subcontract/subcon_correction.h"

class cFloat;
class cText;
class dDate;
class fpSpread;

class SubconCorrectionScreen : public Screen {
    Q_OBJECT
public:
    struct Kind {
        QString id, caption, countHeader;
        const yarn::SubconCorrection* rules;
        int sign;
        // The screen's own headers where the two differ: the yarn code, the party, the date, the box weight.
        QString yarnHeader, partyHeader, dateHeader, boxKgHeader;
        int styleWidth; // the style box's width (twips)
    };
    static const Kind& shipments();
    static const Kind& rereceipts();

    explicit SubconCorrectionScreen(const Kind& kind);
    ~SubconCorrectionScreen() override;

    dDate* cFromDate;
    dDate* cToDate;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTPO_NO;
    cText* TXTSTYLE_NO;
    fpSpread* SS;
    cFloat* TXTY_BOX;
    cFloat* TXTY_KG;
    GridNavInfo SSNav;

    // Grid columns the save reads.
    enum Col {
        kComCode = 1, kStyleNo = 3, kYarnCode = 4, kLotNo = 6, kBrand = 7, kCgCode = 8, kBlCode = 9, kIpgoCom = 11, kPaperNo = 13,
        kMoveDate = 14, kBoxKg = 15, kOldCnt = 17, kOutCnt = 18, kOutKg = 19, kCurCnt = 20, kNewCnt = 21, kNewKg = 22,
        kTotCnt = 23, kTotKg = 24, kCancel = 25, kPoNo = 27, kCols = 28
    };

    // A new query replaces the lines: corrections typed and not saved are saved or let go first.
    void Data_Query() override
    {
        if (fnConfirmUnsaved()) fnDataQuery(QStringLiteral("V"));
    }
    void Data_Insert() override;
    void Data_Save() override;
    // A count typed to 0 cancels its row with no letter of its own: a row ticked for cancelling is
    // input the query, the reset and closing ask about as they do about a count changed.
    bool fnHasUnsavedInput() const override;
    void fnDataQuery(const QString& kind);
    bool fnDataSSQuery();
    void sbForm_Default();
    // The count of a row changed (the grid's edit change of " 출고 BOX").
    void SS_EditChange(int col, int row);
    // A click on "삭제" of a shipment row ticks every row of its document, or unticks the row alone;
    // on re-receipts it changes nothing.
    void SS_Click(int col, int row);

    void Form_Load() override;
    void sbSS_MOVE_AUTO() override;

private:
    void sbNavInit();
    void sbNavPlace();
    void sbNavRefresh();
    QWidget* navHost_ = nullptr;
    GridNavHooks navHooks_;
    void sbSumTotal();
    void sbShowTotals(double boxes, double kg);
    std::vector<yarn::SubconCorrectionRow> fnRows() const;
    const Kind& kind_;
    db::DbSession* mDb = nullptr;
};
