#pragma once
// The frame of the query screens on the grid navigator: a condition panel that folds away and
// whose condition frame stands at the left or centred (one choice for every such screen,
// `gbCondFrameCenter`), the result panel with the grid SS, its one-row sum grid SS_SUM kept in
// step (widths and sideways scrolling) and the navigator strip. The frame owns the screen
// contract (load in seven steps, activation, keys, the eleven operations, the reset, close), the
// layout and the query's opening and closing steps (date, questions, progress box, the failed
// statement's box, the no-rows box, the information balloon). Each screen is a small class on it
// that brings its settings (NavQuerySettings: data, never code), builds its condition boxes into
// fmeTOP_BACK, fills its lists and writes its statement and its rows.
//
// Decisions of the frame:
// - A statement that cannot be run shows the database's text in the standard error box; the
//   grid stays emptied and the mode "추가".
// - Rows are counted as 32-bit numbers everywhere (records, grid lines, group rows).
// - A size too small for the panels is skipped step by step; the later steps still run.
#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

#include "app/screen.h"
#include "db/value.h"
#include "gridtools/navigator/nav_screen.h"

class QToolButton;
class xPanel;
class dDate;
class cText;
class cFloat;
class ComboBox;
namespace db {
class DbSession;
}

namespace queries {

// One column of the grid and the sum grid, as the column set-up applies it. No column has a
// border; the vertical alignment is centred unless a column says otherwise.
struct NavColumn {
    const char* caption;
    double width;
    int kind;   // kNavKindStatic, kNavKindEdit, 131/132 numbers with 1/2 decimals
    int hAlign; // 0 left, 1 right, 2 centre
    int merge;  // 0 none, 2 with equal neighbours as far as the columns on the left merge
    bool hidden, locked, wrap;
    int vAlign = 2; // 0 top, 2 centre
};

// What a screen of the frame is made of, as data.
struct NavQuerySettings {
    int panelHeight = 2025;                 // xPanel1's start and unfolded height, twips
    int unfoldedHeight = 0;                 // not 0: the unfolded height, when not the start height
    int frameWidth = 14880, frameHeight = 1590; // fmeTOP_BACK
    int sumRows = 1, headerRows = 1;
    bool lockTint = true;                   // locked columns light yellow
    int rowHeightMode = -1;                 // -1: the width modes leave the row heights alone
    int pageRows = 11;
    int fillColumn = 1;                     // the column that takes what the width mode leaves
    std::span<const NavColumn> columns;     // 0 (the row numbers) to the last column
    // The graph pop-up's label and value columns and the graph button's first choice.
    int graphX1 = 1, graphX2 = 1, graphY1 = 1, graphY2 = 1;
    QString graphDefault;
    QList<int> graphYs;                     // not empty: of graphY1..graphY2 only these
    QList<int> buttons;                     // the toolbar the screen offers
    // The opener's Tag that runs the query on activation (the Tag is then always emptied); with
    // none the screen never looks at its Tag.
    QString queryTag;
    // The day the query is for and the boxes that are no condition of the all-data question.
    QString dateBox = QStringLiteral("NOWDate");
    QString infoLine = QStringLiteral("기준일자 : ");
    // Whether a query with no condition but the day asks first whether to list everything, and the
    // boxes besides the day's that are no condition to it (a period's last day).
    bool askAllData = true;
    QStringList notConditions;
    // False: a query over queried rows runs without asking again.
    bool askRequery = true;
    // False: the balloon's text starts at the query's time, without the day's line.
    bool infoDayLine = true;
    // True: the box of a day that is no day brings the mouse pointer onto its button, as the
    // screen's other boxes do.
    bool dateBoxLeadsPointer = false;
    // The sum grid's row header (empty: none written; the grid shows its row number).
    QString sumCaption = QStringLiteral("합계");
    // False: the grid gets no top-left handler (the bar and the sum grid do not follow its own
    // scrolling).
    bool followSheet = true;

    int lastColumn() const { return int(columns.size()) - 1; }
};

class NavQueryFrame : public Screen {
    Q_OBJECT
public:
    NavQueryFrame(const QString& id, const QString& caption, NavQuerySettings settings);
    ~NavQueryFrame() override;

    xPanel* xPanel1;
    QWidget* fmeTOP_BACK;
    QToolButton* optTOP_UpDown[2];  // 0 unfold, 1 fold
    QToolButton* optTOP_UpDown1[2]; // 0 centre, 1 left
    xPanel* xPanel2;
    GridNavInfo SSNav;
    // "추가" after load and reset, "조회" after a query that listed rows.
    QString mode;
    // The balloon's text of the last query ("없음" before any and after a reset).
    QString infoText;

    void Form_Load() override;
    void Form_Activate() override;
    // The query, its steps and the reset replace the grid: what was typed into it (a screen's
    // notes, memos or corrections) and not saved is asked about first, the one question then.
    void Data_Query() override;
    void Data_Top() override { fnQueryAfterAsking([this] { fnDataQuery(QStringLiteral("F")); }); }
    void Data_Previous() override { fnQueryAfterAsking([this] { fnDataQuery(QStringLiteral("P")); }); }
    void Data_Next() override { fnQueryAfterAsking([this] { fnDataQuery(QStringLiteral("N")); }); }
    void Data_Bottom() override { fnQueryAfterAsking([this] { fnDataQuery(QStringLiteral("L")); }); }
    void Data_Insert() override;
    void sbSS_MOVE_AUTO() override;

    // Every kind runs the same query.
    void fnDataQuery(const QString& kind);
    void sbForm_Default();
    // The column set-up by its three flags: cell settings, headers, widths with layout and refresh.
    void sbSS_ColumnInit(const QString& flags);
    void optTOP_UpDown_Click(int index);
    void optTOP_UpDown1_Click(int index);
    void sbForm_CondPanelPlace();

    // The statement of the conditions shown, and the values of its `?`s in order (none: the
    // statement carries its values as quoted texts).
    virtual QString fnStatement() const = 0;
    virtual std::vector<db::Value> fnStatementValues() const { return {}; }
    const NavQuerySettings& settings() const { return settings_; }
    db::DbSession* session() const { return db_; }
    // The unfolding and folding step of the condition panel, twips.
    int fnPanelStep() const;

protected:
    // ---- what each screen brings ----
    virtual void sbForm_ListInit() {}
    // The lookups of the condition boxes, the last step of the load.
    virtual void sbLookup_Bind() {}
    // The screen's own defaults after the frame's (every condition emptied, dates today).
    virtual void sbScreenDefaults() {}
    // The screen's own checks after the day's and before the re-query question; false (after
    // telling the user) ends the query with nothing changed.
    virtual bool fnConditionsReady() { return true; }
    // True while the unsaved-input question over typed input has just been answered: the query over
    // listed rows then runs without asking again whether to list them.
    bool fnRequeryAsked() const { return requeryAsked_; }
    // The records read, into the grid with the screen's subtotal rows and sum grid. Throws on a
    // value it cannot use; what was written stays.
    virtual void sbShowRecords(const std::vector<QStringList>& records) = 0;

    // A caption and a box of the condition frame at their twips (tab order: as they are made).
    void sbCaption(const char* name, const char* text, int left, int top, int width = 1215);
    // Boxes of the condition frame at their twips, 300 high; the hidden ones are never shown.
    cText* fnText(const char* name, int left, int top, int width, bool finder);
    cText* fnHidden(const char* name);
    // A period's two date boxes, 300 high, `width` each, with the "~" (Lbl_Term, 195 wide) between
    // them: the first at `left`, the sign `gap` twips after it, the last right after the sign.
    std::pair<dDate*, dDate*> fnPeriodBoxes(const char* from, const char* to, int left, int top, int width, int gap = 0);
    // The controls made in the condition frame since it held `firstChild` children, moved under it
    // into the panel at `top` twips, each at its place from the frame's left edge: a line of
    // conditions that stays at the left while the frame is centred. Without `top` each keeps its
    // own top, counted from the frame's; a box hidden stays hidden.
    void sbFrameTailToPanel(int firstChild, std::optional<int> top = std::nullopt);
    ComboBox* fnCombo(const char* name, int left, int top, int width);
    ComboBox* fnHiddenCombo(const char* name);
    // A number box of the condition frame at its twips, 300 high.
    cFloat* fnFloat(const char* name, int left, int top, int width);
    void resizeEvent(QResizeEvent* e) override;
    // Another set of columns (static storage: the frame keeps the span). `rebuild`: the grids
    // set up afresh for them with one empty row, as at load; otherwise only the headers are
    // written again (the same columns, another header text).
    void sbSetColumns(std::span<const NavColumn> columns, bool rebuild);

private:
    // The unsaved-input question first; then the query step.
    void fnQueryAfterAsking(const std::function<void()>& step);
    bool requeryAsked_ = false;
    void fnDataSSQuery();
    void sbSSNav_Init();
    void sbForm_LayoutInit();
    void sbResize();

    NavQuerySettings settings_;
    GridNavHooks hooks_;
    db::DbSession* db_ = nullptr;
};

} // namespace queries
