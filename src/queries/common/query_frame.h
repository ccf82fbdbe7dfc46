#pragma once
// The frame of the query screens: conditions above, the result grid below with its record
// navigator at the right edge (and, where a screen has one, a totals grid under it). The frame owns
// the screen contract (load, activation by the shell's default, the keys, the eleven operations,
// the reset, close) and the layout; each screen is a small class on it that builds its conditions
// and states what differs (QueryFrameShape), then writes sbCombo_Init, sbForm_Default and
// fnDataSSQuery.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/screen.h"
#include "data/feedback.h"
#include "gridtools/navigator/record_nav.h"

class ComboBox;
class Label;
class cText;
class dDate;
class fpSpread;
class xPanel;
class QFrame;
class OptionButton;
class QWidget;

namespace db {
class DbSession;
}

namespace queries {

// The customer, style, yarn-group, thickness, sales-team, buyer and division boxes the yarn query
// sets share, each shown box with its hidden one (the code, PO number or confirmed value). A
// screen holds them as members of its own and makes them with QueryFrame::sbYarnSetBoxes.
struct YarnSetBoxes {
    cText* txtCust_NAME = nullptr;
    cText* TxtCust_CODE = nullptr;
    cText* TXTSTYLE_NO = nullptr;
    cText* TXTPO_NO = nullptr;
    ComboBox* CBOYARN_GROUP_NAME = nullptr;
    ComboBox* CBOYARN_GROUP_NAME1 = nullptr;
    ComboBox* CBOTHICK = nullptr;
    ComboBox* CBOTHICK1 = nullptr;
    ComboBox* cboTEAM_NAME = nullptr;
    ComboBox* cboTEAM_CODE = nullptr;
    cText* TXTBUY_NAME = nullptr;
    cText* TXTBUY_CODE = nullptr;
    cText* txtDIV_NAME = nullptr;
    cText* txtDIV_CODE = nullptr;
};

// The condition boxes the daily production screens share (KNTQ0304, KNTQ0305, KNTQ0306): the
// production day, the customer, sales-team, fabric-group, buyer, style, structure and
// sub-structure pairs (each shown box with its hidden code or PO number), the three work kinds
// and the yarn kind. The buyer team is each screen's own: its boxes' names differ. A screen holds
// them as members of its own and makes them with QueryFrame::sbProductionSetBoxes.
struct ProductionSetBoxes {
    dDate* NOWDate = nullptr;
    cText* txtCust_NAME = nullptr;
    cText* TxtCust_CODE = nullptr;
    ComboBox* CBOsTEAM_NAME = nullptr;
    ComboBox* CBOsTEAM_CODE = nullptr;
    OptionButton* OPTALL = nullptr;
    OptionButton* OPTHAE = nullptr;
    OptionButton* OPTSMP = nullptr;
    ComboBox* CBOTG_NAME = nullptr;
    ComboBox* CBOTG_CODE = nullptr;
    cText* TXTBUY_NAME = nullptr;
    cText* TXTBUY_CODE = nullptr;
    cText* TXTSTYLE_NO = nullptr;
    cText* TXTPO_NO = nullptr;
    cText* TXTTF_NAME = nullptr;
    cText* TXTTF_CODE = nullptr;
    cText* TXTTFS_NAME = nullptr;
    cText* TXTTFS_CODE = nullptr;
    cText* TXTYARN_GUBUN = nullptr;
};

// Where a screen's work kinds stand and how its fabric-group lists take text.
struct ProductionSetLook {
    QWidget* scope = nullptr;    // the panel of the three work kinds, made by the screen
    int scopeMargin = 0;         // the kinds' margin at each end of it, pixels
    bool groupTyped = false;     // the fabric group's name list takes typed text
    bool groupCodeTyped = false; // its hidden code list takes a code written as text (by an opener)
};

// Where the frame puts its parts for a screen's inner size, in twips (left, top, width, height).
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// What a query screen's frame is made of, as data.
struct QueryFrameShape {
    int panelHeight = 1530;      // xPanel1, twips
    int gridLeft = 90;           // SS's left in xPanel2 (its top is 270)
    int gridWidthMargin = 180;   // SS.width = xPanel2.width - this
    bool navigator = true;       // the record navigator picSS_BACK with the export button
    int navFootHeight = 1500;    // fmeSS_MOVE
    bool totals = false;         // the totals grid SS_SUM and the info frame fmeSUM
    int totalsHeight = 330;
    QString exportName;          // the export's default file name after the date (" 현장반입목록")
    int emptyRows = 1;           // the rows an emptied grid keeps (at load and at the reset)
    // A second grid SS1 under SS at this designed height (0: none): SS takes the spare height,
    // the panel less 405 and SS1's height; SS1 follows 45 below it at SS's width.
    int secondGridHeight = 0;
    bool fitColumns = true;      // the columns spread over the grid's width on every resize
    // The openers whose Tag (exactly) makes the screen query once on activation, the Tag then
    // emptied; any other Tag stays and runs nothing.
    QStringList drillDownOpeners = {};
    // The mode word msMode of the screens that regroup their rows: "" after load, "추가" after
    // the reset (the screen's query sets "추가" as it starts and "조회" when it has filled).
    bool modeWord = false;
    // The lists filled again by every reset (sbCombo_Init before sbForm_Default), not only at load.
    bool listsAtReset = false;
    // Run after the shared activation steps (rights, title, pointer) on every activation.
    std::function<void()> onActivate = {};
    // Data_Print; a screen without one does nothing.
    std::function<void()> print = {};
    // The wait panel over the screen while a query runs ("조회중입니다.", "잠시만 기다려 주십시오."),
    // by its name (xPanel3, xPanel4); empty: none. Where the design puts it, and whether every
    // resize centres it instead.
    QString waitPanel;
    bool waitFirmName = true; // the firm's name under the two lines
    TwipsRect waitPlace = {4800, 3270, 5640, 2760};
    bool waitCentred = false;
    // The progress box's wait form instead ("조회중입니다.", "데이타베이스에서 데이타를 조회하고
    // 있습니다."), which the query may give another line while it fills.
    bool waitBox = false;
};

// The frame of the single-panel screens of the order and production menus (KNTQ0113, KNTQ0118,
// KNTQ0304, KNTQ0305, KNTQ0306, KNTQ0308_1, KNTQ0308_2), each screen's row of one table: the grids
// of its result panel, the rows an emptied grid keeps, the layout's margins, the lists filled at
// each reset, the drill-down openers and the mode word. A screen adds its own parts (print,
// activation extra, export name) to its row. Any other name: the frame's defaults.
QueryFrameShape fnQueryFrameSettings(const QString& screen);

// The option buttons of a condition row (the work kinds 전체/본작업/샘플 and the like), named and
// captioned as given, side by side on `panel` in that order, `margin` pixels in at each end. The
// panel takes the room their captions need, also where it is a label without text of its own.
std::vector<OptionButton*> fnOptionRow(QWidget* panel, const std::vector<std::pair<QString, QString>>& options,
                                       int margin = 0);

struct QueryFrameLayout {
    TwipsRect panel1, panel2, grid, navigator, totals, secondGrid, wait;
    int navFootTop = 0;      // fmeSS_MOVE in the strip
    int navScrollHeight = 0; // sclSS_MOVE
};
// The share of the layout that a screen's inner size decides. Negative sizes are kept as computed;
// the frame skips applying them.
QueryFrameLayout fnQueryFrameLayout(const QueryFrameShape& shape, int innerWidth, int innerHeight);

class QueryFrame : public Screen {
    Q_OBJECT
public:
    QueryFrame(const QString& name, const QString& caption, QueryFrameShape shape);
    ~QueryFrame() override;

    xPanel* xPanel1;
    xPanel* xPanel2;
    fpSpread* SS;
    fpSpread* SS1 = nullptr;    // with `secondGridHeight`
    QString msMode;             // with `modeWord`
    fpSpread* SS_SUM = nullptr; // with `totals`
    QFrame* fmeSUM = nullptr;   // with `totals`
    QWidget* picSS_BACK = nullptr;
    RecordNavBar bar; // cmdSS_EXCEL, sclSS_MOVE, cmdSS_MOVE, lblSS_COUNT of the navigator
    xPanel* waitPanel = nullptr; // with `waitPanel`

    // The hourglass and the wait panel (or the wait box) from its making to its end, painted
    // before the statement is sent; a query makes one once it has asked what it asks. Ended
    // early (the pointer normal, the panel hidden, the box closed) where the query has a box to
    // show, and however the query ends.
    class QueryWait {
    public:
        explicit QueryWait(QueryFrame& frame);
        ~QueryWait() { end(); }
        void end();
        QueryWait(const QueryWait&) = delete;
        QueryWait& operator=(const QueryWait&) = delete;

    private:
        QueryFrame* frame_;
        std::optional<data::PanelWait> panel_; // the hourglass and the panel
    };

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    // Empties the grid (the navigator following it), the default conditions, the rights again.
    void Data_Insert() override;
    void Data_Print() override;

    // Every kind runs the same query with the conditions shown; false in every case.
    bool fnDataQuery(const QString& kind);
    // The screen's own parts.
    virtual void sbCombo_Init() {}
    virtual void sbForm_Default() {}
    virtual void fnDataSSQuery() = 0;

    // The grids emptied to the rows the screen keeps, the navigator following them.
    void sbSS_Reset();
    // The navigator set from the grid's rows, the view back at row 1.
    void sbSS_MOVE_Init();
    // The Excel button: the grid as it stands into a workbook the user names (fnSSExportButton).
    bool sbExportExcel();

    const QueryFrameShape& shape() const { return shape_; }
    // The screen's one session, made as it loads and kept until it closes.
    db::DbSession* session() const { return db_; }

protected:
    // The condition boxes of xPanel1, made as every query screen makes them (masters' condition
    // controls), and the period "from ~ to" as they place it.
    cText* conditionText(const char* name, bool hidden = false);
    ComboBox* conditionCombo(const char* name, bool editable = false, bool hidden = false);
    dDate* conditionDate(const char* name);
    QWidget* fnPeriodBox(dDate* from, dDate* to);
    // The yarn sets' shared boxes, made in this order (which Tab follows until sbTabChain places
    // the screen's own between them), the four name boxes with their find buttons; `team` names
    // the team pair's objects ("<team>_NAME", "<team>_CODE").
    void sbYarnSetBoxes(YarnSetBoxes& boxes, const char* team = "cboTEAM");
    // The daily production screens' shared boxes, made in this order (a screen puts its own
    // between them with sbTabChain), the customer, buyer, style and structure name boxes with
    // their find buttons, the work kinds on `look.scope`.
    void sbProductionSetBoxes(ProductionSetBoxes& boxes, const ProductionSetLook& look);
    // The hand-over of the screen `opener`: where the Tag names it, the Tag is emptied first (so
    // that an activation the query itself brings about does not query again), then the query runs.
    void sbQueryOnTag(const QString& opener);
    // Tab and Enter go through the widgets in the order given.
    static void sbTabChain(std::initializer_list<QWidget*> chain);
    // Both period dates today, as a query screen opens and resets.
    static void sbPeriodToday(dDate* from, dDate* to);
    // The captions over a result: "조회기간 : " the period, "조회일시 : " the time of the query and
    // "조회레코드수 : " the rows read, " 건".
    static void sbResultCaptions(const std::array<Label*, 3>& labels, const QString& from, const QString& to, qint64 records);
    // Opens the statement on the screen's session; a statement that cannot be opened shows the
    // database's text in the standard error box (the wait of the query ended first) and leaves
    // the conditions and the grid as they are (false).
    bool fnOpenQuery(const QString& statement);
    // The open result into the grid (field k into column k + 1, one empty row when there is
    // none), the result closed, the grid drawn once and the navigator following it.
    void sbFillGridFromResult();
    // The open result's rows, each its first `fields` fields (fewer where it has fewer) as text;
    // the result closed.
    std::vector<QStringList> fnResultRows(int fields);
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbLayout();
    QueryFrameShape shape_;
    QueryWait* wait_ = nullptr; // the wait of the query that runs
    db::DbSession* db_ = nullptr; // the screen's (Screen::NewSession), released by Data_Exit
};

} // namespace queries
