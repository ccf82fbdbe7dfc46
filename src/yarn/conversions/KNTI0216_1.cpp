#include "yarn/conversions/KNTI0216_1.h"

#include <algorithm>
#include <optional>

#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include "controls/resize_watch.h"
#include "app/shell/error_box.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/binding/descriptors.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "yarn/conversions/cart_move_list.h"
#include "yarn/conversions/cart_move_store.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/conversions/conv_target.h"

namespace {

const QString kSelectAll = QStringLiteral("전체선택");
const QString kClearAll = QStringLiteral("전체선택해제");

} // namespace

KNTI0216_1::KNTI0216_1() : Screen(QStringLiteral("KNTI0216_1"))
{
    setCaption(QStringLiteral("창고 구르마 이동 수정.취소등록"));
    auto* conditions = new xPanel(this);
    conditions->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(conditions);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    auto* form = new QGridLayout(fmeTOP_BACK);
    form->setContentsMargins(4, 2, 4, 2);
    TXTCHANGE_DATE = new dDate(conditions);
    TXTCHANGE_DATE->setObjectName(QStringLiteral("TXTCHANGE_DATE"));
    TXTCHANGE_DATE->setFixedWidth(110);
    txtCust_NAME = controls::fnTextBox(conditions, QStringLiteral("txtCust_NAME"), 30);
    TxtCust_CODE = controls::fnTextBox(conditions, QStringLiteral("TxtCust_CODE"), 4);
    TXTSTYLE_NO = controls::fnTextBox(conditions, QStringLiteral("TXTSTYLE_NO"), 30);
    TXTPO_NO = controls::fnTextBox(conditions, QStringLiteral("TXTPO_NO"), 10);
    TXTYARN_NAME = controls::fnTextBox(conditions, QStringLiteral("TXTYARN_NAME"), 0);
    TXTYARN_CODE = controls::fnTextBox(conditions, QStringLiteral("TXTYARN_CODE"), 5);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TXTYARN_NAME}) b->setIsdicbtn(true);
    for (cText* b : {TxtCust_CODE, TXTPO_NO, TXTYARN_CODE}) b->setVisible(false);
    BTNSELECT_ALL = new btnButton(conditions);
    BTNSELECT_ALL->setObjectName(QStringLiteral("BTNSELECT_ALL"));
    BTNSELECT_ALL->setCaption(kSelectAll);
    controls::sbFormRow(form, 0, 0, QStringLiteral("이동일자"), TXTCHANGE_DATE);
    controls::sbFormRow(form, 0, 1, QStringLiteral("업체명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 2, QStringLiteral("원사명"), TXTYARN_NAME);
    form->addWidget(BTNSELECT_ALL, 0, 7);
    form->setColumnMinimumWidth(6, 24);
    // The navigator screens' picture toggles at the panel's top right: fold the conditions away
    // (the grid takes the room) or open them, centre them or set them at the left.
    toggles = new CondPanelToggles(conditions, fmeTOP_BACK, [this] { sbPlace(); });

    gridPanel_ = new xPanel(this);
    gridPanel_->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(gridPanel_, true);
    new ResizeWatch(gridPanel_, [this] { sbPlace(); });
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->setSpacing(3);
    whole->addWidget(conditions);
    whole->addWidget(gridPanel_, 1);

    // F9 and the exact lookup offer the customers and styles that moved boxes on the move date; the
    // finder after a name found nowhere offers every customer, or every open style, matching it.
    const QString moved = QStringLiteral("SELECT %1 FROM MK_BLOCK_CONV WHERE CHANGE_DATE = %2");
    const auto customersOf = [this, moved] {
        return yarn::ConvPairLookup{QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                                    yarn::kConvCustomerCondition + QStringLiteral(" AND CODE IN (")
                                        + moved.arg(QStringLiteral("COM_CODE"), fnSqlStr(TXTCHANGE_DATE->Text().trimmed()))
                                        + QStringLiteral(")"),
                                    {}, QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 10, 27, QStringLiteral("N")};
    };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [this, customersOf](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { yarn::sbPairLookupFind(*TxtCust_CODE, *txtCust_NAME, customersOf()); });
    };
    // Enter, and leaving the box, confirm the customer and the style.
    yarn::sbEnterAndLeaving(txtCust_NAME, [this, customersOf] {
        if (txtCust_NAME->Text().trimmed().isEmpty()) {
            TxtCust_CODE->setText({});
            return;
        }
        // The finder after a name found nowhere offers every customer beginning with it, searched
        // with letters; F9's over the day's customers keeps digits at hand.
        yarn::ConvPairLookup typed = customersOf();
        typed.likeCondition = yarn::fnConvCustomerLikeCondition(txtCust_NAME->Text());
        typed.inputMode = QStringLiteral("E");
        yarn::fnPairLookupEnter(*TxtCust_CODE, *txtCust_NAME, typed);
    });
    txtCust_NAME->FindRequest = [this, customersOf] {
        fnTrapped([&] { yarn::sbPairLookupFind(*TxtCust_CODE, *txtCust_NAME, customersOf()); });
    };
    const auto styles = [this, moved](bool like) {
        return yarn::ConvPairLookup{QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                                QStringLiteral("STYLE_NO"),
                                yarn::fnConvStyleCondition(TxtCust_CODE->Text()) + QStringLiteral(" AND PO_NO IN (")
                                    + moved.arg(QStringLiteral("PO_NO"), fnSqlStr(TXTCHANGE_DATE->Text().trimmed()))
                                    + QStringLiteral(" AND COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
                                    + QStringLiteral(")"),
                                like ? yarn::fnConvStyleLikeCondition(TxtCust_CODE->Text(), TXTSTYLE_NO->Text()) : QString(),
                                QStringLiteral("PO_NO "), QStringLiteral("STYLE NO"), 0, 30, QStringLiteral("N")};
    };
    TXTSTYLE_NO->KeyDown = [this, styles](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { yarn::sbPairLookupFind(*TXTPO_NO, *TXTSTYLE_NO, styles(false)); });
    };
    yarn::sbEnterAndLeaving(TXTSTYLE_NO, [this, styles] {
        if (TXTSTYLE_NO->Text().trimmed().isEmpty()) {
            TXTPO_NO->setText({});
            return;
        }
        yarn::fnPairLookupEnter(*TXTPO_NO, *TXTSTYLE_NO, styles(true));
    });
    TXTSTYLE_NO->FindRequest = [this, styles] {
        fnTrapped([&] { yarn::sbPairLookupFind(*TXTPO_NO, *TXTSTYLE_NO, styles(false)); });
    };
    TXTSTYLE_NO->Change = [this] {
        if (TXTSTYLE_NO->hasFocus()) TXTPO_NO->setText({});
    };
    sbStyleFollowsCustomer(TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO);
    TXTYARN_NAME->FindRequest = [this] { fnTrapped([&] { sbYarnName_Find(); }); };
    TXTYARN_NAME->KeyDown = [this](int& key, int) {
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        // F9 is spent on the finder; Enter goes on to the next box once the finder is closed, as
        // Enter does in every box of the form.
        if (key == vbKeyF9) key = 0;
        fnTrapped([&] { sbYarnName_Find(); });
    };
    BTNSELECT_ALL->Click = [this] { BTNSELECT_ALL_Click(); };
    // A move date the box itself refuses (no day of the calendar, or typed short) is told in the
    // listing's words, as an empty one is: one mistake, one box.
    setDateMessage(fnBadDayText(QStringLiteral("이동")), QStringLiteral("이동일자를 확인하십시오."), platform::MB_INFORMATION);
    resize(1100, 600);
    setOfferedButtons({0, 6, 7, 10});
}

KNTI0216_1::~KNTI0216_1()
{
    sbSSNav_Reset(SSNav);
    delete gridPanel_;
}

void KNTI0216_1::Form_Load()
{
    mDb = NewSession();
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.ColCount = kCols;
    SSNav.LockColor = false;
    sbSSNav_Bind(gridPanel_, SSNav, 0);
    sbSSNav_InitButtons(SSNav);
    hooks_.queryMode = [this] { return queried_; };
    hooks_.caption = [this] { return Caption(); };
    hooks_.columnInit = [this](const QString& options) { sbColumnInit(options); };
    hooks_.panelHeight = [this] { return controls::twipsHeight(gridPanel_); };
    sbSSNav_Connect(SSNav, hooks_);
    SSNav.SS->setMaxCols(kCols);
    SSNav.SS_SUM->setMaxCols(kCols);
    sbSSNav_ClearRows(SSNav, 1);
    sbColumnInit(QStringLiteral("111"));
    SSNav.SS->Click = [this](int col, int row) { SS_Click(col, row); };
    SSNav.SS->BlockSelected = [this](int, int row, int, int row2) { SS_BlockSelected(row, row2); };
    // the moves ticked are what the save cancels (the grid keeps no row letters)
    watchInput(SSNav.SS);
    Data_Insert();
}

void KNTI0216_1::sbColumnInit(const QString& options)
{
    struct Col {
        const char* header;
        double width;
        int kind;
        int align;
        bool hidden;
    };
    static const Col cols[kCols] = {
        {"이동일자", 10, 5, 2, true},     {"바코드", 8, 5, 2, false},     {"거래처코드", 5, 5, 0, true},
        {"거래처명", 10, 5, 0, false},    {"STYLE_NO", 20, 5, 0, false},  {"PO_NO", 10, 5, 0, true},
        {"원사명", 15, 5, 0, false},      {"원사코드", 5, 5, 0, true},    {"P_CG_CODE", 2, 5, 0, true},
        {"P_BL_CODE", 3, 5, 0, true},     {"이동전 블럭", 5, 5, 0, false}, {"C_CG_CODE", 2, 5, 0, true},
        {"C_BL_CODE", 3, 5, 0, true},     {"이동후 블럭", 5, 5, 0, false}, {"LOT_NO", 6, 5, 0, false},
        {"BRAND", 6, 5, 0, false},        {"중량(KG)", 4, 132, 1, false}, {"선택", 4, ss::CellTypeCheckBox, 2, false},
    };
    sbSSNav_SetColumn(SSNav, 0, QStringLiteral("NO"), 4, 5, 2, 2, 0, false, true, false, false);
    for (int c = 1; c <= kCols; ++c) {
        const Col& d = cols[c - 1];
        sbSSNav_SetColumn(SSNav, c, QString::fromUtf8(d.header), d.width, d.kind, d.align, 2, 0, d.hidden, true, false, false);
    }
    if (options.at(0) == QLatin1Char('1')) {
        sbSSNav_ApplyColumns(SSNav);
        // The totals row carries the weight only: no tick under the tick column.
        SSNav.SS_SUM->Col = kTick;
        SSNav.SS_SUM->Row = -1;
        SSNav.SS_SUM->setCellType(ss::CellTypeStaticText);
    }
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(SSNav);
    // Fitted to the grid's width, the block after the move ("이동후 블럭") takes what the other
    // columns leave.
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(SSNav, kAfterBlock, controls::twipsHeight(gridPanel_));
}

void KNTI0216_1::sbPlace()
{
    if (!SSNav.SS) return;
    sbSSNav_PlaceInPanel(SSNav, gridPanel_);
    sbColumnInit(QStringLiteral("001"));
}

void KNTI0216_1::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

void KNTI0216_1::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    sbSSNav_ClearRows(SSNav, 1);
    queried_ = false;
    TXTCHANGE_DATE->setText(data::fnDatabaseTodayText());
    for (cText* b : {txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO, TXTYARN_NAME, TXTYARN_CODE}) b->setText({});
    BTNSELECT_ALL->setCaption(kSelectAll);
    // Nothing listed, nothing to tick: a listing with moves enables it.
    BTNSELECT_ALL->setEnabled(false);
    SSNav.SS_SUM->SetText(kKg, 1, {});
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), QStringLiteral("조회정보"), ToolTip::kIconInformation);
    fnForm_CheckAuth();
}

bool KNTI0216_1::fnDataSSQuery()
{
    if (!fnIsValidDate(TXTCHANGE_DATE->Text().trimmed())) {
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("이동일자를 확인하십시오."),
                      fnBadDayText(QStringLiteral("이동")));
        TXTCHANGE_DATE->setFocus();
        return false;
    }
    queried_ = false;
    QElapsedTimer ticks;
    ticks.start();
    // The wait box (with the hourglass) from the emptied grid to the last row written; closed
    // before any message.
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                  QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0, kPointerHourglass);
    struct WaitBox {
        bool open = true;
        void close()
        {
            if (open) fnProgressBox(kBoxClose, 0, 0, {}, {});
            open = false;
        }
        ~WaitBox() { close(); }
    } waitBox;
    fpSpread& ss = *SSNav.SS;
    sbSSNav_ClearRows(SSNav, 0);
    const yarn::BoundSql q = yarn::fnCartMoveListSql(TXTCHANGE_DATE->Text(), TxtCust_CODE->Text(), TXTPO_NO->Text());
    if (!mDb->OpenResult(q.sql, q.params)) {
        waitBox.close();
        sbSSNav_ClearRows(SSNav, 1);
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    ss.setReDraw(false);
    int rows = 0;
    long long records = 0, listedCents = 0;
    if (!mDb->EOF()) {
        records = mDb->RecordCount();
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                      QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        rows = ss.FillRows(1, mDb->RecordCount(), [&](std::vector<QString>& fields) {
            if (mDb->EOF()) return false;
            fields.assign(kCols, QString());
            for (int i = 0; i < kCols; ++i) fields[std::size_t(i)] = mDb->GData(i);
            listedCents += qRound64(mDb->GData(kKg - 1).toDouble() * 100);
            mDb->MoveNext();
            return true;
        });
    }
    mDb->MClose();
    if (rows == 0) sbSSNav_ClearRows(SSNav, 1);
    ss.setReDraw(true);
    waitBox.close();
    queried_ = rows > 0;
    if (rows == 0)
        platform::Dialogs::current().msgBox(QStringLiteral("조회조건을 다시한번 확인하여 주십시오."),
                                            platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회된 데이타가 없습니다."));
    BTNSELECT_ALL->setCaption(kSelectAll);
    if (rows > 0) BTNSELECT_ALL->setEnabled(true);
    // Until a tick changes, the sum line weighs every box listed; its tip tells of the listing. A day
    // without moves leaves the sum line blank, as the emptied grid is.
    if (rows > 0) SSNav.SS_SUM->SetText(kKg, 1, QString::number(double(listedCents) / 100, 'f', 2));
    const QString tip = rows == 0 ? QStringLiteral("없음")
                                  : fnQueryInfoText(QStringLiteral("조회기준일 : ") + TXTCHANGE_DATE->Text().trimmed(), records,
                                                    SSNav.SS->MaxRows(), ticks.elapsed());
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, QStringLiteral("조회정보"), ToolTip::kIconInformation);
    // Moves listed take the width mode the clerk chose (fitted to their texts or to the grid) anew.
    if (rows > 0) {
        sbColumnInit(QStringLiteral("001"));
    } else {
        sbSSNav_Layout(SSNav, controls::twipsHeight(gridPanel_));
        sbSSNav_Refresh(SSNav);
    }
    // The moves listed are ticked next: the focus goes to the grid.
    ss.setFocus();
    return true;
}

void KNTI0216_1::SS_Click(int col, int row)
{
    if (col == kTick && row >= 1 && !SSNav.SS->GetText(kBarcode, row).trimmed().isEmpty()) {
        SSNav.SS->SetText(kTick, row,
                          SSNav.SS->GetText(kTick, row).trimmed() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        SSNav.SS->noteUserEdit();
    }
    // Any click ends the listing's total: the sum line weighs the ticked boxes from then on.
    sbSS_SumSelected();
}

// A block of rows dragged over: each row of it turns its own tick, so a block of ticked and
// unticked moves comes out the other way round row by row; a block over all rows is every row.
void KNTI0216_1::SS_BlockSelected(int firstRow, int lastRow)
{
    fpSpread& ss = *SSNav.SS;
    const int from = firstRow < 1 ? 1 : std::min(firstRow, lastRow < 1 ? firstRow : lastRow);
    const int to = lastRow < 1 ? ss.MaxRows() : std::max(firstRow, lastRow);
    bool changed = false;
    for (int r = from; r <= std::min(to, ss.MaxRows()); ++r) {
        if (ss.GetText(kBarcode, r).trimmed().isEmpty()) continue;
        ss.SetText(kTick, r, ss.GetText(kTick, r).trimmed() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        changed = true;
    }
    if (changed) ss.noteUserEdit();
    sbSS_SumSelected();
}

void KNTI0216_1::BTNSELECT_ALL_Click()
{
    // The hourglass while every row is ticked or unticked and the weight summed again.
    const data::WaitCursor wait;
    const bool on = BTNSELECT_ALL->Caption() == kSelectAll;
    yarn::sbTickRows(*SSNav.SS, kTick, kBarcode, 1, SSNav.SS->MaxRows(), on);
    BTNSELECT_ALL->setCaption(on ? kClearAll : kSelectAll);
    sbSS_SumSelected();
}

// The weight of the ticked moves under the grid.
void KNTI0216_1::sbSS_SumSelected()
{
    const yarn::TickTotals t = yarn::fnTickTotals(*SSNav.SS, kTick, kKg, kBarcode);
    SSNav.SS_SUM->SetText(kKg, 1, QString::number(t.kg, 'f', 2));
}

void KNTI0216_1::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    // The move date first: without one nothing is read or asked.
    if (TXTCHANGE_DATE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("이동일자를 선택하십시오."), platform::MB_OK, QStringLiteral("이동일자 누락"));
        TXTCHANGE_DATE->setFocus();
        return;
    }
    QList<yarn::ListedMove> moves;
    for (int r = 1; r <= SSNav.SS->MaxRows(); ++r)
        if (!SSNav.SS->GetText(kBarcode, r).trimmed().isEmpty() && SSNav.SS->GetText(kTick, r).trimmed() == QLatin1String("1"))
            moves.push_back({SSNav.SS->GetText(kBarcode, r).trimmed(), SSNav.SS->GetText(kChangeDate, r).trimmed()});
    if (moves.isEmpty()) {
        dialogs.msgBox(fnWorkText({"취소할 이동을 선택하지 않았습니다. ", "Chưa chọn lần di chuyển cần hủy. "}) + gsMsgNotSaved(), platform::MB_OK,
                       QStringLiteral("원사 선택"));
        return;
    }
    // Each move's date must lie in the entry window, as for any change of stock.
    for (const yarn::ListedMove& m : moves)
        if (!fnCheckDateWindow(m.changeDate, 0, 0, QStringLiteral("수정.취소"))) return;
    // The checks passed, the cancel is asked once; No writes nothing.
    if (fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("데이터 삭제"), QStringLiteral("데이타를 삭제 하시겠습니까?"))
        != kAnswerYes)
        return;
    // The hourglass while the moves are taken back, gone before the box that tells how it ended.
    std::optional<data::WaitCursor> wait(std::in_place);
    const yarn::Outcome o = yarn::fnCartMoveCancel(*mDb, moves);
    wait.reset();
    if (!o.ok) {
        dialogs.msgBox(o.text, platform::MB_OK, o.title);
        return;
    }
    sbMarkSaved();
    // The screen only cancels moves: its success says so.
    dialogs.msgBox(fnWorkText({"데이타를 성공적으로 삭제하였습니다.", "Đã xóa dữ liệu thành công."}), platform::MB_OK | platform::MB_INFORMATION,
                   fnWorkText({"삭제하였습니다.", "Đã xóa."}));
    fnDataSSQuery();
}

void KNTI0216_1::sbYarnName_Find()
{
    // Each style and yarn once, however many of its boxes moved that day.
    QString moves = QStringLiteral("SELECT DISTINCT Z.STYLE_NO, Y.YARN_NAME, A.PO_NO FROM MK_BLOCK_CONV A "
                                   "INNER JOIN MK_BLOCKSTATUS B ON B.BARCODE = A.BARCODE "
                                   "LEFT OUTER JOIN MK_JSTYLE Z ON Z.COM_CODE = A.COM_CODE AND Z.PO_NO = A.PO_NO "
                                   "LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE WHERE A.CHANGE_DATE = ")
                    + fnSqlStr(TXTCHANGE_DATE->Text().trimmed());
    if (!TXTPO_NO->Text().trimmed().isEmpty()) moves += QStringLiteral(" AND A.PO_NO = ") + fnSqlStr(TXTPO_NO->Text().trimmed());
    if (!TxtCust_CODE->Text().trimmed().isEmpty())
        moves += QStringLiteral(" AND A.COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed());
    std::vector<LookupColumnDef> defs;
    int n = 0;
    sbDic_AddDef(defs, QStringLiteral("M.STYLE_NO"), QStringLiteral("C"), QStringLiteral("STYLE NO"), 0, 0, n, TXTSTYLE_NO, 1, {},
                 true);
    sbDic_AddDef(defs, QStringLiteral("M.YARN_NAME"), QStringLiteral("C"), QStringLiteral("원사명"), 60, 0, n, TXTYARN_NAME, 2, {},
                 true);
    sbDic_AddDef(defs, QStringLiteral("M.PO_NO"), QStringLiteral("C"), QStringLiteral("PO_NO"), 0, 0, n, TXTPO_NO, 0, {}, true);
    fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("MK_BLOCK_CONV"),
                    QStringLiteral(" FROM (") + moves + QStringLiteral(") M"), QStringLiteral("A"), 0, false, QStringLiteral("E"), 0);
}
