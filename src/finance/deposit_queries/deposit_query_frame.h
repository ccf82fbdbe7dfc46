#pragma once
// The frame the two deposit queries share (KNTQ0708, KNTQ0708_1): the condition panel with its
// fold and placement ribbons, the grid SS with its total row SS_SUM on the grid navigator, the
// style lookup under the customer-first rule, the header sort, the reset, the balloon "조회정보"
// and the fill's progress boxes. Only reads.
//
// Its own decisions:
// - A query asked for while one runs (a toolbar key while the fill lets events run) is refused.
// - The conditions are checked (a month or date that is none) before anything is cleared.
#include <QElapsedTimer>

#include "app/screen.h"
#include "platform/after_key.h"
#include "gridtools/navigator/nav_screen.h"

class CondPanelToggles;
class OptionButton;
class QGridLayout;
class cText;
class xPanel;

namespace finance {

class DepositQueryFrame : public Screen {
    Q_OBJECT
public:
    DepositQueryFrame(const QString& id, const QString& caption);

    xPanel* xPanel1;
    QWidget* fmeTOP_BACK;
    CondPanelToggles* toggles = nullptr;
    xPanel* xPanel2;
    cText* TxtCust_CODE;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    QWidget* SSPanel3;    // holds the note options, a group of their own
    OptionButton* OPT[3]; // 전체, 편직료, 기타금
    GridNavInfo SSNav;
    QString mode = QStringLiteral("추가");
    bool headerSortDown = false; // the next header click sorts descending
    QString styleInputMode = QStringLiteral("E"); // how the style finder's search box takes the keys

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override;
    void Data_Top() override { Data_Query(); }
    void Data_Previous() override { Data_Query(); }
    void Data_Next() override { Data_Query(); }
    void Data_Bottom() override { Data_Query(); }
    void Data_Insert() override;
    void sbSS_MOVE_AUTO() override;

    // The screen's query (its checks, statement and fill).
    virtual void fnDataSSQuery() = 0;
    virtual void sbForm_Default() = 0;
    virtual void sbSS_ColumnInit(const QString& options) = 0;
    // Navigator options, columns and one blank row for what the screen shows.
    void sbSSNav_Init();
    // The customer-first rule of the style box: false (after its box) when no customer is chosen.
    bool fnCheckCustFirst();
    // A customer code, and its name where the screen has a name box.
    bool fnCustomerChosen() const;
    platform::OnceAfterKey mCustFirstBox;
    // Enter in the style box, or leaving it. True when the style was emptied for want of a match
    // and the box given the focus back.
    bool sbStyleLookup();
    void sbStyleFind(const QString& contains);
    // A header click sorts every row by its column, ascending and descending in turn.
    void SS_Click(int col, int row);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The condition grid of fmeTOP_BACK (two rows).
    QGridLayout* conditions() const { return conditions_; }
    // The navigator's column count and fixed page for what the screen shows.
    virtual int fnColCount() const = 0;
    virtual int fnPageRows() const = 0;
    virtual int fnStretchCol() const { return 4; }
    // Focus for the customer-first refusal (the customer name box, when the screen has one).
    virtual QWidget* customerBox() const { return nullptr; }
    QString noteText() const;
    int noteIndex() const;

    // The fill's frame: the wait box, both grids emptied, the navigator off.
    void sbFillBegin();
    // The fill's end: the no-rows message or the information text on SS_SUM.
    void sbFillEnd(int records);
    // A subtotal row: columns `labelCol` to the last in `back`, blue text, 1..labelCol centred.
    void sbPaintSubtotal(int row, int labelCol, const QColor& back);
    void sbShowMessage(const QString& text);

    GridNavHooks mHooks;
    db::DbSession* mDb = nullptr;
    QElapsedTimer mTicks;

private:
    void sbPlace();
    // The panels placed and the navigator laid out to the grid panel (a resize, the panel's fold).
    void sbRelayout();
    QGridLayout* conditions_;
};

} // namespace finance
