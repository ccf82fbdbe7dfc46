#pragma once
// KNTQ0118 "스타일 입출고 내역": for the styles ordered in a period, the order list (SS01) with
// each worksheet's yarn required, received and to come and its fabric ordered, shipped and to
// ship, subtotalled per style, buyer, contact and customer; a click on an order row shows its
// yarns (SS02) with the receipts of the yarn chosen (SS03) and its fabrics (SS04) with the
// shipment lots of the fabric chosen (SS05). On the query frame, five captioned grids whose
// columns are fitted on every activation; it only reads. The statements, click keys and
// subtotals are the rules of queries/orders/style_history_calls.h, the procedures
// queries/orders/style_history.h.
//
// Decisions of this screen:
// - A level of the order list closes when its key or any outer key changes, so a new customer
//   repeating the last customer's texts still closes every group.
// - A click on the header, the "계" row or an empty row of SS04 leaves SS05 one empty row, as
//   SS02's do for SS03 (no statement asks for the combination named "계").
// - An empty or unreadable figure counts 0 in the sums, without a box.
// - A statement that cannot be opened shows the frame's error box; the screen stays.
// - Records are counted wide: no limit of 32,767 rows.
#include <array>

#include "data/lookups/name_lookup.h"
#include "queries/common/query_frame.h"
#include "queries/orders/style_history_calls.h"

class CheckBox;
class ComboBox;
class Frame;
class lTitle;
class cText;
class dDate;

namespace queries {
// Where the five frames and their grids stand in the result panel of `width` and `height`
// twips: the order list over the upper 40 %, the yarn and fabric summaries side by side over the
// next 20 %, the details below them; grids in their frames' coordinates.
struct StyleHistoryLayout {
    std::array<TwipsRect, 5> frames, grids;
};
StyleHistoryLayout fnStyleHistoryLayout(int width, int height);
} // namespace queries

class KNTQ0118 : public queries::QueryFrame {
    Q_OBJECT
public:
    KNTQ0118();

    dDate* cFromDate;
    dDate* cToDate;
    cText* txtCust_NAME;
    cText* TXTSTYLE_NO;
    CheckBox* CHK_UNION;
    cText* TXTMSTYLE_NO90;
    cText* TXTBUY_NAME;
    cText* txtDIV_NAME;
    cText* TxtTeam_NAME;
    ComboBox* cboTG_Gubun1;
    cText* TxtCust_CODE;
    cText* TXTBUY_CODE;
    cText* txtDIV_CODE;
    cText* TXTMSTYLE_NO901;
    cText* TXTSTYLE_NO901;
    cText* TxtTeam_CODE;
    ComboBox* cboTG_Gubun;
    lTitle* lTitle3;

    std::array<Frame*, 5> frames{};
    fpSpread* SS01; // the frame's SS
    fpSpread* SS02;
    fpSpread* SS03;
    fpSpread* SS04;
    fpSpread* SS05;

    // The period of the last query and the keys of the order row last clicked.
    QString msFromDate, msToDate, msComCode, msPoNo, msWsSerl, msDiv, msBuyCode;

    void sbCombo_Init() override;
    void sbForm_Default() override;
    void fnDataSSQuery() override;
    void CHK_UNION_Click();
    // The conditions as the boxes hold them now.
    queries::StyleHistoryConditions fnConditions() const;
    // A click on SS01 (its active cell), SS02 or SS04, and the four detail fills.
    void SS01_Click(int col, int row);
    bool SS02_SET(int col); // false when its statement could not be opened
    void SS03_SET(int row);
    void SS04_SET(int col);
    void SS05_SET(int row);
    // The column fit of the five grids, as every activation runs it.
    void sbFitGrids();

    NameLookup customer, buyer, team;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    queries::StyleHistoryKeysShown shownKeys() const;
    void sbClearDependents();
    void sbRepresentativeFind();
    void sbRepresentativeEnter();
    void sbRepresentativePo();
    // The detail statement into grid 2 to 5 with its "계" row; false when it could not be opened.
    bool fnDetailFill(int grid, const QString& statement);
    void sbEmpty(fpSpread* grid);
};
