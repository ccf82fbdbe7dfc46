/*
 * Drives a register screen whose rows are edited one at a time in a top panel and listed by period
 * in a grid below. Form_Load opens the session, binds boxes and grid, and lays the screen out; the
 * virtual steps of the derived screen supply columns, checks and values. A query fills the grid
 * and sets mode, and that mode decides whether a grid click loads a row and whether a save or
 * delete lists the period again. Save and delete share one path: check the key, read the stored
 * row, ask, then hand the text of that row to fnWrite, which compares it again before writing.
 */
#include "settlement/rates/rate_register_frame.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/focus.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "data/binding/statement_parts.h"
#include "db/db_session.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "platform/dialogs.h"

namespace {

// mode holds one of the first two words and is compared as text, so kAdd must stay equal to the
// starting value of mode in the header. The third word is only put into the save's question and
// its success box.
const QString kAdd = QStringLiteral("추가");
const QString kListed = QStringLiteral("조회");
const QString kUpdateWord = QStringLiteral("수정");
const QString kTipTitle = QStringLiteral("조회정보");
// The ribbons: 225 x 240 twips, 45 below the top of the top panel.
constexpr int kRibbonWidth = 225;
constexpr int kRibbonHeight = 240;

// Flattens the current record into one text so that two reads of a row can be compared with a
// single !=. The separator is a control character rather than nothing or a comma, because fields
// "1", "23" and "12", "3" would otherwise give the same text.
QString joined(db::DbSession& s)
{
    QStringList fields;
    for (int k = 0; k < s.FieldCount(); ++k) fields << s.GData(k);
    return fields.join(QChar(0x1f));
}

} // namespace

// Creates the widgets and fixed positions only. The column definitions, panel height and field
// binding come from virtual methods of the derived screen, which cannot be reached while this base
// part is being constructed, so everything that needs them waits for Form_Load.
RateRegisterFrame::RateRegisterFrame(const QString& id, const QString& table, const QString& keyColumn)
    : Screen(id), table_(table), keyColumn_(keyColumn)
{
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    txtREMARK = new TextBox(fmeTOP_BACK);
    txtREMARK->setObjectName(QStringLiteral("txtREMARK"));

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    lblPeriod = new lTitle(xPanel2);
    lblPeriod->setCaption(QStringLiteral("조회기간"));
    txtFM_DATE = new dDate(xPanel2);
    txtFM_DATE->setObjectName(QStringLiteral("txtFM_DATE"));
    lblTilde = new QLabel(QStringLiteral("~"), xPanel2);
    lblTilde->setAlignment(Qt::AlignCenter);
    txtTO_DATE = new dDate(xPanel2);
    txtTO_DATE->setObjectName(QStringLiteral("txtTO_DATE"));
    controls::setTwips(lblPeriod, 90, 330, 1290, 300);
    controls::setTwips(txtFM_DATE, 1395, 330, 1320, 300);
    controls::setTwips(lblTilde, 2715, 330, 210, 300);
    controls::setTwips(txtTO_DATE, 2925, 330, 1320, 300);
    sbSSNav_CreateControls(xPanel2, true);

    // The ribbons stand on the form above both panels, so that a folded panel can be unfolded.
    optTOP_UpDown[0] = fnPanelToggle(this, QStringLiteral("▼"), QStringLiteral("입력화면 보이기"), QStringLiteral("optTOP_UpDown_0"));
    optTOP_UpDown[1] = fnPanelToggle(this, QStringLiteral("▲"), QStringLiteral("입력화면 숨기기"), QStringLiteral("optTOP_UpDown_1"));
    optTOP_UpDown1[0] = fnPanelToggle(this, QStringLiteral("↔"), QStringLiteral("가운데 정렬"), QStringLiteral("optTOP_UpDown1_0"));
    optTOP_UpDown1[1] = fnPanelToggle(this, QStringLiteral("⇤"), QStringLiteral("왼쪽 정렬"), QStringLiteral("optTOP_UpDown1_1"));
    for (int i = 0; i < 2; ++i) {
        controls::resizeTwips(optTOP_UpDown[i], kRibbonWidth, kRibbonHeight);
        controls::resizeTwips(optTOP_UpDown1[i], kRibbonWidth, kRibbonHeight);
        // A press acts; a release of the pressed one does nothing.
        connect(optTOP_UpDown[i], &QToolButton::clicked, this, [this, i] {
            // sbLayout reads the checked state of ribbon 0 to decide whether the top panel takes
            // up room, so the pressed ribbon is put right before the click is handled.
            optTOP_UpDown[i]->setChecked(true);
            fnTrapped([&] { optTOP_UpDown_Click(i); });
        });
        connect(optTOP_UpDown1[i], &QToolButton::clicked, this, [this, i] { fnTrapped([&] { optTOP_UpDown1_Click(i); }); });
    }
    // At design the unfold ribbon is pressed and disabled, the left-align one pressed.
    optTOP_UpDown[0]->setChecked(true);
    optTOP_UpDown[0]->setEnabled(false);
    optTOP_UpDown1[1]->setChecked(true);
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT});
}

// The order matters: the session exists before any step that may read, the boxes are bound before
// the defaults fill them, and the grid is bound before sbForm_Arrange puts it into the tab chain
// and sizes it.
void RateRegisterFrame::Form_Load()
{
    db_ = NewSession();
    fnTrapped([&] { sbStartSteps(); });
    fnTrapped([&] { sbForm_FieldInit(); });
    fnTrapped([&] {
        // The settings of SSNav are filled in before sbSSNav_Bind receives it, and the column
        // count comes from the derived screen, so the grid cannot be set up earlier than this.
        SSNav.HasSum = true;
        SSNav.SumRows = 1;
        SSNav.HeaderRows = 1;
        SSNav.ColCount = dataColumns();
        SSNav.LockColor = false;
        sbSSNav_Bind(xPanel2, SSNav, 0);
        sbSSNav_InitButtons(SSNav);
        sbSS_ColumnInit(QStringLiteral("111"));
        sbClearGrid(1);
        // The hooks look the values up when they are called instead of copying them now, so the
        // navigator sees the current mode, panel height and caption. They capture this, and hooks_
        // is a member, so both last as long as the screen. The screen adds its graph columns
        // before the hooks are handed over.
        hooks_.queryMode = [this] { return mode == kListed; };
        hooks_.columnInit = [this](const QString& steps) { sbSS_ColumnInit(steps); };
        hooks_.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
        hooks_.caption = [this] { return Caption(); };
        sbGraphColumns(hooks_);
        sbSSNav_Connect(SSNav, hooks_);
        SSNav.SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    });
    fnTrapped([&] { sbForm_Arrange(); });
    fnTrapped([&] { sbForm_Default(); });
}

void RateRegisterFrame::Form_Activate()
{
    if (!sbForm_Activate()) return;
}

void RateRegisterFrame::sbForm_Arrange()
{
    // The screen opens maximized in the main window: the layout follows its size.
    controls::setTwips(xPanel1, 45, 45, std::max(6000, controls::twipsWidth(this) - 90), topPanelHeight());
    // This starting place equals the left-aligned one in sbTopFrame_Align; when the panel is
    // unfolded, the sbLayout call at the end moves the frame again according to gbCondFrameCenter.
    controls::moveTwips(fmeTOP_BACK, 135, 330);
    // Tab goes through the input frame as it reads, row by row and left to right, then to the
    // period and the grid.
    QList<QWidget*> inputs;
    // Only direct children are collected, so the inner parts of a composite box do not become tab
    // stops of their own, and widgets that do not take focus by Tab, such as captions, are left
    // out.
    for (QWidget* w : fmeTOP_BACK->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() & Qt::TabFocus) inputs << w;
    // Two boxes count as one row only if their y is exactly equal. Boxes at (300, 10), (100, 10)
    // and (50, 40) are visited as x 100, 300, 50; a box placed one pixel lower than its neighbours
    // would come after all of them.
    std::stable_sort(inputs.begin(), inputs.end(), [](QWidget* a, QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    inputs << txtFM_DATE << txtTO_DATE << SSNav.SS;
    controls::fnTabChain({inputs.begin(), inputs.end()});
    sbLayout();
}

// Places everything that depends on the window size or on the fold state; it runs at load, on a
// resize and after a fold, and can be repeated freely because each position is computed afresh.
void RateRegisterFrame::sbLayout()
{
    // A resize can arrive before Form_Load has bound the grid, and then there is nothing to
    // arrange yet.
    if (!SSNav.SS) return;
    const int w = std::max(6000, controls::twipsWidth(this) - 90);
    const int inner = std::max(4000, controls::twipsHeight(this));
    // Only the width follows the window. The present height is kept, since the fold code owns it
    // and a folded panel must not spring open on a resize.
    if (controls::twipsWidth(xPanel1) != w) controls::resizeTwips(xPanel1, w, controls::twipsHeight(xPanel1));
    int top = 45;
    if (optTOP_UpDown[0]->isChecked()) {
        sbTopFrame_Align();
        // The 90 is the 45 above the top panel plus a gap of 45 below it: a panel 1185 high puts
        // the grid panel at 1275. When folded, the grid panel moves up to 45.
        top = controls::twipsHeight(xPanel1) + 90;
    }
    // Gives the left edge of the rightmost ribbon, 105 inside the panel's right edge. With w =
    // 6000 the fold ribbon stands at 5715, the unfold ribbon at 5490 and both alignment ribbons at
    // 5265; those two share a place because one of them is shown at a time.
    const int x = 45 + w - kRibbonWidth - 105;
    controls::moveTwips(optTOP_UpDown[1], x, 90);
    controls::moveTwips(optTOP_UpDown[0], x - kRibbonWidth, 90);
    for (QToolButton* b : optTOP_UpDown1) controls::moveTwips(b, x - 2 * kRibbonWidth, 90);
    // The ribbons and the panels are children of the same form, so the ribbons are raised to stay
    // visible and clickable over the panels.
    for (QToolButton* b : {optTOP_UpDown[0], optTOP_UpDown[1], optTOP_UpDown1[0], optTOP_UpDown1[1]}) b->raise();
    controls::setTwips(xPanel2, 45, top, w, std::max(2000, inner - top - 45));
    controls::setTwips(SSNav.SS, 90, 810, controls::twipsWidth(xPanel2) - 510, controls::twipsHeight(SSNav.SS));
    sbSSNav_ArrangeStrip(SSNav);
    // A resize changes widths only, so the columns and headers are not applied again.
    sbSSNav_Resized(SSNav, controls::twipsHeight(xPanel2), [this] { sbSS_ColumnInit(QStringLiteral("001")); });
}

void RateRegisterFrame::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    try {
        sbLayout();
    } catch (const std::exception&) {
        // a resize goes on whatever a step of it met
    }
}

// Ribbons and panel height are switched first and sbLayout runs last, because it reads both the
// checked ribbon and the new height to place the grid panel.
void RateRegisterFrame::optTOP_UpDown_Click(int index)
{
    const bool show = index == 0;
    sbPanelToggles_Fold(optTOP_UpDown, optTOP_UpDown1, show);
    sbPanel_HeightToggle(xPanel1, fmeTOP_BACK, topPanelHeight(), show);
    sbLayout();
}

void RateRegisterFrame::optTOP_UpDown1_Click(int index)
{
    // Both ribbons are disabled while sbTopFrame_Align moves the frame, so a click handled in that
    // state is dropped instead of starting a second move.
    if (!optTOP_UpDown1[0]->isEnabled() && !optTOP_UpDown1[1]->isEnabled()) return;
    gbCondFrameCenter = index == 0;
    sbTopFrame_Align();
    if (SSNav.SS) SSNav.SS->setFocus();
}

// Applies the shared choice to this screen. Because sbLayout calls it whenever the panel is
// unfolded, a choice made on another screen is taken over here at the next layout.
void RateRegisterFrame::sbTopFrame_Align()
{
    for (QToolButton* b : optTOP_UpDown1) b->setEnabled(false);
    // A panel 6000 wide with a frame of 4000 gives a left edge of 1000. A frame wider than the
    // panel gives a negative number, which the next line turns into 0 so that the first boxes stay
    // reachable.
    const int left = gbCondFrameCenter
        ? (controls::twipsWidth(xPanel1) - controls::twipsWidth(fmeTOP_BACK)) / 2 : 135;
    controls::moveTwips(fmeTOP_BACK, std::max(0, left), 330);
    optTOP_UpDown1[0]->setChecked(gbCondFrameCenter);
    optTOP_UpDown1[1]->setChecked(!gbCondFrameCenter);
    // The ribbon shown offers the other choice.
    optTOP_UpDown1[0]->setVisible(!gbCondFrameCenter);
    optTOP_UpDown1[1]->setVisible(gbCondFrameCenter);
    for (QToolButton* b : optTOP_UpDown1) b->setEnabled(true);
}

// Each character of steps switches one stage: columns, headers, widths. "111" does the full set-up
// and "001" only the widths. The text must have at least three characters, as each position is
// read without a length check. The definitions are renewed on every call, before any stage uses
// them.
void RateRegisterFrame::sbSS_ColumnInit(const QString& steps)
{
    sbDefineColumns();
    if (steps.at(0) == QLatin1Char('1')) sbSSNav_ApplyColumns(SSNav);
    if (steps.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(SSNav);
    if (steps.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(SSNav, stretchColumn(), controls::twipsHeight(xPanel2));
}

void RateRegisterFrame::sbClearGrid(int rows) { sbSSNav_ClearRows(SSNav, rows); }

void RateRegisterFrame::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

// Returns the screen to the state of a new entry. sbForm_MarkClean comes last so that the defaults
// set by sbScreenDefaults do not count as unsaved input and raise the question on the next click
// or insert.
void RateRegisterFrame::sbForm_Default()
{
    mode = kAdd;
    fnForm_CondText2(this, {QStringLiteral("txtSS_MOVE_GO"), QStringLiteral("txtSS_MOVE_NOW"),
                            QStringLiteral("txtSS_MOVE_MAX")});
    sbSSNav_Disable(SSNav);
    infoText = QStringLiteral("없음");
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, infoText, kTipTitle, ToolTip::kIconInformation);
    sbScreenDefaults();
    sbForm_MarkClean();
}

void RateRegisterFrame::Data_Insert()
{
    fnTrapped([&] {
        if (!fnConfirmUnsaved()) return;
        sbClearGrid(1);
        sbForm_Default();
    });
}

QString RateRegisterFrame::fnDataQuery(const QString& kind)
{
    (void)kind;
    fnTrapped([&] { fnDataSSQuery(); });
    return {};
}

// Lists the period into the grid. mode falls back to kAdd as soon as the statement has run and
// becomes kListed only after the rows are in, so an error or an empty result leaves a grid whose
// clicks load nothing.
void RateRegisterFrame::fnDataSSQuery()
{
    if (!fnPeriodCheck()) return;
    // The texts are taken once, so the statement and the information balloon name the same period
    // even if the boxes change meanwhile. Both ends belong to the range: 2024/03 to 2024/05
    // includes May, and a start later than the end finds no row.
    const QString from = txtFM_DATE->Text().trimmed(), to = txtTO_DATE->Text().trimmed();
    QElapsedTimer ticks;
    ticks.start();
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                  QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0, kPointerHourglass);
    fpSpread& ss = *SSNav.SS;
    try {
        sbClearGrid(0);
        sbSSNav_Disable(SSNav);
        // Ordered by the key: without it the server hands the days in any order.
        const QString sql = QStringLiteral(" SELECT %1, %2 FROM %3 WHERE %1 BETWEEN ? AND ? ORDER BY %1 ")
                                .arg(keyColumn_, fnListColumns(), table_);
        // Table and column names come from the screen classes and are put into the text; the two
        // dates typed by the user are bound as parameters.
        const bool opened = db_->OpenResult(sql, {from.toStdString(), to.toStdString()});
        mode = kAdd;
        if (!opened) {
            // The database's reason, as on every other screen: an empty grid alone would read as a
            // period without rates.
            const QString why = db_->ErrorText();
            fnProgressBox(kBoxClose, 0, 0, {}, {});
            sbErrorBox(why);
            return;
        }
        const int count = db_->RecordCount();
        if (count > 0) {
            fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                          QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
            ss.setReDraw(false);
            sbRunningBegin();
            db_->MoveFirst();
            // FillRows asks for one row per call, starting at grid row 1. Returning false at the
            // end of the result stops the fill should fewer records arrive than were counted. Each
            // row is also given to sbRunningAdd, so the sums need no second pass; sbRunningBegin
            // must have run before.
            ss.FillRows(1, count, [&](std::vector<QString>& fields) {
                if (db_->EOF()) return false;
                fields.resize(std::size_t(db_->FieldCount()));
                for (int k = 0; k < db_->FieldCount(); ++k) fields[std::size_t(k)] = db_->GData(k);
                sbRunningAdd(fields);
                db_->MoveNext();
                return true;
            });
            sbSS_ColumnInit(QStringLiteral("001"));
            mode = kListed;
            ss.setReDraw(true);
            sbRunningEnd(count);
        }
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        if (mode != kListed) {
            sbClearGrid(1);
            fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."),
                          QStringLiteral("조회조건을 다시한번 확인하여 주십시오."));
            infoText = QStringLiteral("없음");
        } else {
            infoText = fnQueryInfoText(QStringLiteral("조회기간 : ") + from + QStringLiteral(" ~ ") + to, count,
                                       ss.MaxRows(), ticks.elapsed());
        }
        sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, infoText, kTipTitle, ToolTip::kIconInformation);
        db_->MClose();
        ss.setFocus();
    } catch (...) {
        // The rows written so far stay; the mode stays "추가".
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        db_->MClose();
        ss.setReDraw(true);
        mode = kAdd;
        // The error goes on to the caller after the screen has been put in order; fnDataQuery runs
        // this method inside fnTrapped.
        throw;
    }
}

void RateRegisterFrame::SS_Click(int col, int row)
{
    (void)col;
    // Headers lie below row 1, and in add mode the grid holds only a blank row or what a failed
    // query left, so neither may be loaded into the boxes.
    if (mode != kListed || row < 1 || row > SSNav.SS->MaxRows()) return;
    if (!fnConfirmUnsaved()) return;
    sbRowLoad(row);
    // Filling the boxes changes them, so they are marked clean afterwards; otherwise the next
    // click would ask about input nobody typed.
    sbForm_MarkClean();
}

// Reading moves the grid's current Col and Row, although the method is const. Code that has set
// them for its own use must set them again after a call.
QString RateRegisterFrame::fnCellValue(int col, int row) const
{
    fpSpread& ss = *SSNav.SS;
    ss.Col = col;
    ss.Row = row;
    return ss.Value();
}

void RateRegisterFrame::sbCheckBox(const QString& headline, const QStringList& lines)
{
    fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, headline, lines.join(QStringLiteral("\r\n")));
}

void RateRegisterFrame::sbNotSavedBox(const QString& why)
{
    platform::Dialogs::current().msgBox(gsMsgNotSaved() + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why),
                                        platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
}

// Tells a failed read from a missing row, since a failure taken for "missing" would lead to an
// insert. The row text is written only for Found; callers pass an empty string, so two reads that
// both find nothing compare equal.
RateRegisterFrame::Stored RateRegisterFrame::fnReadRow(const QString& key, QString* row)
{
    if (!db_->OpenResult(QStringLiteral(" SELECT * FROM %1 WHERE %2 = ? ").arg(table_, keyColumn_), {key.toStdString()}))
        return Stored::Failed;
    const Stored found = db_->EOF() ? Stored::Missing : Stored::Found;
    if (found == Stored::Found) *row = joined(*db_);
    db_->MClose();
    return found;
}

// The caller's found and before describe the row as the user was asked about it. With found false
// and a row inserted by someone else meanwhile, the second read gives Found, the states differ and
// nothing is written.
bool RateRegisterFrame::fnWrite(const QString& key, bool found, const QString& before, bool remove)
{
    std::optional<data::WaitCursor> wait(std::in_place);
    // The shared way out once the transaction is open: undo first, so no transaction stays open
    // while the box waits for the user, then drop the wait cursor, then show the reason. A failed
    // BeginTrans has nothing to undo and does not use it.
    const auto fail = [&](const QString& why) {
        db_->RollbackTrans();
        wait.reset();
        sbNotSavedBox(why);
        return false;
    };
    if (!db_->BeginTrans()) {
        wait.reset();
        sbNotSavedBox(db_->ErrorText());
        return false;
    }
    QString now;
    const Stored stored = fnReadRow(key, &now);
    if (stored == Stored::Failed) return fail(db_->ErrorText());
    // Another workstation wrote or deleted the key since the question: its row stays as it is.
    if ((stored == Stored::Found) != found || now != before)
        return fail(fnWorkText({"다른 사용자가 먼저 이 자료를 저장하거나 삭제하였습니다. 다시 조회하여 확인하십시오.", "Người dùng khác đã lưu hoặc xóa dữ liệu này trước. Vui lòng tra cứu lại để kiểm tra."}));
    std::vector<db::Value> params;
    QString sql;
    if (remove) {
        sql = QStringLiteral(" DELETE FROM %1 WHERE %2 = ? ").arg(table_, keyColumn_);
        params.push_back(key.toStdString());
    } else if (found) {
        // Parameters must be pushed in the order of their marks. For written columns A and B and
        // key K the text becomes SET A = ?, B = ?, INS_DATE = GETDATE(), INS_SCODE = ? WHERE K =
        // ?, with the values A, B, user, key.
        sql = QStringLiteral(" UPDATE %1 SET ").arg(table_);
        for (const Written& w : fnWrittenValues()) {
            sql += w.column + QStringLiteral(" = ?, ");
            params.push_back(w.value);
        }
        sql += QStringLiteral("INS_DATE = GETDATE(), INS_SCODE = ? WHERE %1 = ? ").arg(keyColumn_);
        params.push_back(gsUserCode.toStdString());
        params.push_back(key.toStdString());
    } else {
        // Names and marks grow together, so each column has its mark. With A and B the lists are
        // K, A, B and ?, ?, ?; the user code is pushed last because its mark follows GETDATE().
        QString names = keyColumn_, marks = QStringLiteral("?");
        params.push_back(key.toStdString());
        for (const Written& w : fnWrittenValues()) {
            names += QStringLiteral(", ") + w.column;
            marks += QStringLiteral(", ?");
            params.push_back(w.value);
        }
        sql = QStringLiteral(" INSERT INTO %1 (%2, INS_DATE, INS_SCODE) VALUES (%3, GETDATE(), ?) ")
                  .arg(table_, names, marks);
        params.push_back(gsUserCode.toStdString());
    }
    if (!db_->ExecuteSql(sql, params)) return fail(db_->ErrorText());
    // No row or more than one counts as a failure even though the statement itself ran, and the
    // rollback undoes it. There is no database error to show, so the box appears without a reason.
    if (db_->RowsAffected() != 1) return fail({});
    if (!db_->CommitTrans()) return fail(db_->ErrorText());
    return true;
}

void RateRegisterFrame::Data_Save()
{
    fnTrapped([&] { sbSave(true); });
}

void RateRegisterFrame::sbSaveUnsaved()
{
    // The closing question asked already.
    fnTrapped([&] { sbSave(false); });
}

// ask is false when the question was already put to the user; the key check, the text check and
// the comparison in fnWrite run either way.
void RateRegisterFrame::sbSave(bool ask)
{
    if (!fnKeyCheck(false)) return;
    const QString key = fnKeyText().trimmed();
    // Texts are checked against their columns before anything is asked.
    std::vector<data::WrittenColumn> texts{{keyColumn_, data::SqlValue::quoted(key)}};
    // Only values held as strings are checked for length; numbers are passed over. The key and the
    // user code are added because they are written too.
    for (const Written& w : fnWrittenValues())
        if (std::holds_alternative<std::string>(w.value))
            texts.push_back({w.column, data::SqlValue::quoted(QString::fromStdString(std::get<std::string>(w.value)))});
    texts.push_back({QStringLiteral("INS_SCODE"), data::SqlValue::quoted(gsUserCode)});
    if (data::fnRefuseTooLong(data::ColumnLimits(table_, data::fnSharedConnection()), texts)) return;
    QString before;
    // This read happens before the question and outside any transaction, so nothing is held locked
    // while the user thinks. Its result picks the word in the question and is what fnWrite
    // compares with later.
    const Stored stored = fnReadRow(key, &before);
    if (stored == Stored::Failed) {
        sbNotSavedBox(db_->ErrorText());
        return;
    }
    const bool found = stored == Stored::Found;
    const QString word = found ? kUpdateWord : gsMsgSaveWord();
    if (ask
        && fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("데이터 ") + word,
                         QStringLiteral("데이타를 ") + word + QStringLiteral(" 하시겠습니까?"))
            != kAnswerYes)
        return;
    if (!fnWrite(key, found, before, false)) return;
    sbMarkSaved();
    fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, word + QStringLiteral("하였습니다."),
                  QStringLiteral("데이타를 성공적으로 ") + word + QStringLiteral("하였습니다."));
    // Lists the period again so that the grid shows the saved row. In add mode no list is on show
    // and none is started. The input was marked saved before this.
    if (mode == kListed) Data_Query();
}

void RateRegisterFrame::Data_del()
{
    fnTrapped([&] {
        if (!fnKeyCheck(true)) return;
        const QString key = fnKeyText().trimmed();
        QString before;
        const Stored stored = fnReadRow(key, &before);
        if (stored == Stored::Failed) {
            sbNotSavedBox(db_->ErrorText());
            return;
        }
        // Unlike a save, a delete needs an existing row, so a missing one ends here with a message
        // and no question. From here on the row is known to exist, which is why fnWrite is given
        // found as true.
        if (stored == Stored::Missing) {
            fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("데이타가 없습니다."),
                          QStringLiteral("삭제하고자 하는 기준일의 데이타가 없습니다."));
            return;
        }
        if (fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("데이터 삭제"),
                          QStringLiteral("데이타를 삭제 하시겠습니까?"))
            != kAnswerYes)
            return;
        if (!fnWrite(key, true, before, true)) return;
        // What the panel shows is no longer input waiting to be saved.
        sbForm_MarkClean();
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("삭제 하였습니다."),
                      QStringLiteral("데이타를 성공적으로 삭제 하였습니다."));
        if (mode == kListed) Data_Query();
    });
}

void RateRegisterFrame::Data_Exit()
{
    if (!isUnloading() && isLoaded()) {
        Screen::Data_Exit(); // closes the screen, which runs this again
        return;
    }
    // Reached only on the pass made while the screen unloads, or when it was never loaded. The
    // grid navigator is reset before the base class finishes the exit.
    sbSSNav_Reset(SSNav);
    Screen::Data_Exit();
}
