#pragma once
// The order-quantity page of KNTI0200: a style's worksheet combinations (rows) by order rounds
// (columns) with the kilograms allocated, coloured by each combination's current status; a
// picked cell loads the round's detail and the combination's allocations to knitters and
// ship-to partners, which the page's own buttons save, zero or extend with a new round.
// Decisions of this page:
// - The save asks first, checks every input (numbers not negative, whole dates, the delivery not
//   before the receipt, a knitter and ship-to given once) and says why it failed; a round whose
//   combination is closed or cancelled is saved only after a question that says so.
// - A new round's first allocation line starts empty; an empty knitter is saved as the mill.
// - Delete-all zeroes every stored allocation of the combination in the round; none stored is
//   said, never a silent rollback.
// - The rounds are shown in ascending order; the worksheet serial and the name copy are hidden.
// - A status-colour read that fails is said; the screen and its input stay.
// - The allocation lines typed are unsaved input: closing asks, and Yes saves them with the round.
#include <vector>

#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/round_store.h"

class CheckBox;
class ComboBox;
class btnButton;
class dDate;
class fpSpread;

namespace orders {

// Layout of the rounds grid SS20.
enum RoundGridCol { kRgSerial = 1, kRgWsName = 2, kRgWsName2 = 3, kRgStatus = 4, kRgNameNo = 5, kRgComboName = 6,
                    kRgFirstRound = 7 };
inline constexpr int kRgBaseRounds = 5, kRgFirstRow = 3, kRgBaseRows = 16;
// Columns of the allocation grid SS21.
enum AllocCol { kAcKnitter = 1, kAcKnitterName = 2, kAcKg = 3, kAcCuts = 4, kAcShipTo = 5, kAcShipToName = 6,
                kAcButton = 7 };

class RoundPage : public Knti0200Page {
public:
    void saveUnsaved() override { BTNSAVE20_Click(); }
    // The allocation lines keep no row letters: every edit since they were read counts.
    bool hasUnsavedInput() override;
    RoundPage(KNTI0200& screen, Knti0200Context& ctx);
    QWidget* widget() override { return page_; }
    QString caption() const override { return QStringLiteral("오더수량.납기.단가 등록"); }
    void reset() override;
    void keysArrived() override;
    Knti0200Keys keys() override { return {TxtCust_CODE20, txtCust_NAME20, TXTSTYLE_NO20, TXTPO_NO20, TXTSTYLE_NO21}; }

    void TXTSTYLE_NO20_KeyDown(int keyCode);
    // The style's rounds grid, read again (nothing while no style is confirmed).
    void sbStyleRounds_Query();
    // The rounds grid back to its base layout, black text.
    static void sbEnterAnsweredWhenEmptied(int& key, const cText& box);
    void sbRoundGrid_Reset();
    void sbRound_Clear();
    // The rounds grid to its base layout and the round cleared, while this page is in front: when
    // the customer or style box is entered, before their finders and the name lookup by Enter.
    void sbTabGrid_Refresh();
    // True when the selection may change: nothing typed, or the unsaved-input question let it go.
    bool fnNewSelectionAsked();
    // A click on a round cell: typed round input first gets the unsaved-input question, then the
    // cell is loaded.
    void SS20_Click(int col, int row);
    // The round and combination of the picked cell into the detail and the allocation grid.
    void sbRound_Query();
    void BTNADDSTEP_Click();
    void BTNADDROW_Click();
    void BTNDELETEALL_Click();
    void BTNSAVE20_Click();
    void BTNRATE_SAVE_Click();
    void SS21_ButtonClicked(int col, int row);
    // The entry as the boxes and the allocation grid hold it.
    RoundEntry fnEntry() const;
    // The text colour of a rounds-grid cell.
    QColor fnCellColor(int col, int row);

    QWidget* page_;
    cText* TxtCust_CODE20;
    cText* txtCust_NAME20;
    cText* TXTSTYLE_NO20;
    cText* TXTSTYLE_NO21; // the confirmed style number (hidden)
    cText* TXTPO_NO20;
    CheckBox* Check20; // "전체": ended styles too
    btnButton* BTNRATE_SAVE;
    fpSpread* SS20;
    cText* TXTJUBSU_NO;
    cText* TXTWS_NAME20;
    cText* TXTWS_SERL20;
    cText* TXTCOMBO_NAME;
    cText* TXTSUB_STYLE;
    cText* TXTUNIT_PRICE;
    cText* TXTVND_PRICE;
    dDate* DATORDER_DATE;
    dDate* DATDELI_DATE;
    cText* TXTSTEP;
    cText* TXTORDER_QTY;
    cText* TXTCUT_CNT;
    ComboBox* CBOSTATUS;
    ComboBox* CBOSTATUS_NAME;
    dDate* TXTSTAT_DATE;
    btnButton* BTNADDSTEP;
    btnButton* BTNADDROW;
    btnButton* BTNDELETEALL;
    btnButton* BTNSAVE20;
    fpSpread* SS21;

private:
    QString fnWhereStyle() const;
    void sbRoundColumns_Fill();
    void sbComboRows_Fill(const std::vector<int>& steps);
    void sbRoundGrid_Totals();
    bool sbRoundGrid_StatusColor();
    void sbAllocGrid_Fill(const RoundCell& cell);
    void sbAllocGrid_Finder(int col, int row);
    void sbAllocGrid_Sums(int col);
    // The picked cell's keys; false when no round cell is picked.
    bool fnPickedCell(RoundCell& cell) const;
    // The cell of the round and combination, picked again after the grid was read again.
    void sbRepick(const RoundCell& cell);
    // The cell's round loaded into the detail and the allocation grid (none for a cell that is
    // no round of a combination).
    void sbRoundCell_Load(int col, int row);
    // Whether the user changed a detail box (dates, prices, status) since the round was loaded,
    // cleared or saved; sbDetail_MarkClean forgets those changes.
    bool fnDetailEdited() const;
    void sbDetail_MarkClean();
    void sbServerDate();
    // The question before a write, naming a closed or cancelled status.
    bool fnAsk(const RoundCell& cell, const QString& text, const QString& title);
    void sbStyleLookup(bool finder, bool anywhere);
    // The customer by its name among ongoing customers: the finder, or the name looked up (the
    // finder over the names beginning with it when none matches).
    void sbCustLookup(bool finder);

    int pickedCol_ = 0, pickedRow_ = 0;
    // The customer the picked round was read under: the round's style is that customer's.
    QString pickedCom_;
    QWidget* detail_ = nullptr; // the round's detail boxes
    RoundImage read_; // the picked combination as read, for the writers' comparison
};

} // namespace orders
