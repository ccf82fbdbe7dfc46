/*
 * Runs the pre-order list: the conditions on screen become one procedure call, its rows become
 * grid lines with consultant subtotals and a total, and a double-click hands a row's receipt
 * number to the entry screen. Form_Load has to come before a query, since it opens the session,
 * lays out the columns and fills the fabric group lists. fnDataSSQuery copies the whole result
 * into memory and closes it before the grid is touched. queried_ tells the grid's navigator,
 * through a bound lambda, whether a result is on show, so each path that fills or empties the list
 * also sets it.
 */
#include "preorders/KNTQ0108.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "preorders/KNTI0206.h"
#include "preorders/condition_lookups.h"
#include "preorders/nav_grid.h"
#include "preorders/query_panel.h"
#include "preorders/subtotals.h"

namespace {

const QColor kSubtotalBack(210, 210, 235);
const QColor kTotalBack(235, 210, 235);
const QColor kHeaderBack(234, 221, 255); // the list's header cells, as its grid was designed
// The 1-based place of RECEIPT_NO, the thirtieth and last entry of preOrderListColumns. A column
// added or removed before it moves the number the drill-down reads, so this constant must change
// with the list.
constexpr int kReceiptCol = 30;

// The query fills the grid by position, so this list must follow the field order of the procedure,
// hidden code columns included. Field 0 is the consultation date, field 1 the hidden TALK_MAN, and
// so on. Hiding a column is harmless to that match; leaving one out shifts everything after it.
std::vector<preorders::NavColumn> preOrderListColumns()
{
    const int text = 5, whole = 13, money = 132;
    const double standard = 8; // the grid's own width, where the list keeps it
    // The names centred like the codes and dates; the two confirmation notes left-aligned, and the
    // hidden receipt number the drill-down reads a plain left-aligned cell of the grid.
    return {
        // Wide enough for the whole day ("2026/01/07"), which a narrower column cut to "2026/...".
        {"상담일", 7.5},         {"TALK_MAN", standard, text, 2, true}, {"상담자", 5.37},
        {"COM_CODE", standard, text, 2, true}, {"거래처", 5.75},        {"BUY_CODE", standard, text, 2, true},
        {"DIV_CODE", standard, text, 2, true}, {"BUYER", 7.87},          {"거래처담당자", 6.12},
        {"TG_CODE", standard, text, 2, true},  {"TF_CODE", standard, text, 2, true}, {"TFS_CODE", standard, text, 2, true},
        {"조 직", 7.75},         {"사 종", 7.25},           {"상담오더량", 5.25, whole, 1},
        {"본작업통지량", 5.25, whole, 1}, {"오더취소량", 5.37, whole, 1}, {"단   가|1", 3.62, money, 1},
        {"단   가|2", 3.25, money, 1}, {"침  수|1", 3.62, whole, 1}, {"침  수|2", 3.62, whole, 1},
        {"중  량|Yd", 3, whole, 1}, {"중  량|M²", 3.12, whole, 1}, {"WASHING", 3.75},
        {"작업예정일", standard}, {"1차 확인|일자", 3.75}, {"1차 확인|내용", standard, text, 0},
        {"2차 확인|일자", 3.75}, {"2차 확인|내용", standard, text, 0}, {"RECEIPT_NO", 8.58, text, 0, true},
    };
}

// Colours a whole row through the grid's block selection: the corners are set first, then
// BlockMode makes the colour apply to the range from column 1 to the last. BlockMode has to be
// switched off again, or later property changes would still hit the range. Row and Col stay on the
// painted row afterwards.
void paintRow(Spread& ss, int row, const QColor& back)
{
    ss.Row = row;
    ss.Row2 = row;
    ss.Col = 1;
    ss.Col2 = ss.MaxCols();
    ss.BlockMode = true;
    ss.setBackColor(back);
    ss.BlockMode = false;
}

// Fixed notation keeps large sums readable: 1234567 gives "1234567", where the default format of
// QString::number would give "1.23457e+06".
QString wholeText(double v) { return QString::number(v, 'f', 0); }

} // namespace

KNTQ0108::KNTQ0108() : Screen(QStringLiteral("KNTQ0108"))
{
    setCaption(QStringLiteral("예비 오더 조회"));
    using preorders::fnConditionBox;
    auto* conditions = new xPanel(this);
    conditions->setObjectName(QStringLiteral("xPanel1"));
    auto* form = new QGridLayout(conditions);
    form->setContentsMargins(8, 6, 8, 6);
    form->setHorizontalSpacing(6);
    cFromDate = new dDate(conditions);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cToDate = new dDate(conditions);
    cToDate->setObjectName(QStringLiteral("cToDate"));
    CHKRES = new CheckBox(conditions);
    CHKRES->setObjectName(QStringLiteral("CHKRES"));
    CHKRES->setCaption(QStringLiteral("예비만"));
    // The hidden list holds the group codes and the visible one the names. The user picks in the
    // visible list while fnProcedureText reads the hidden one, so the pairing done by sbPairLists
    // below is what lets a choice reach the query.
    cboTG_Gubun = new ComboBox(conditions);
    cboTG_Gubun->setObjectName(QStringLiteral("cboTG_Gubun"));
    cboTG_Gubun->hide();
    cboTG_Gubun1 = new ComboBox(conditions);
    cboTG_Gubun1->setObjectName(QStringLiteral("cboTG_Gubun1"));
    cboTG_Gubun1->setMinimumWidth(120);
    TxtSale_SCode = fnConditionBox(conditions, "TxtSale_SCode", 8, true);
    TxtSale_Name = fnConditionBox(conditions, "TxtSale_Name", 20, false);
    TxtTeam_CODE = fnConditionBox(conditions, "TxtTeam_CODE", 10, true);
    TxtTeam_NAME = fnConditionBox(conditions, "TxtTeam_NAME", 20, false);
    TXTBUY_CODE = fnConditionBox(conditions, "TXTBUY_CODE", 5, true);
    TXTBUY_NAME = fnConditionBox(conditions, "TXTBUY_NAME", 20, false);
    txtDIV_CODE = fnConditionBox(conditions, "txtDIV_CODE", 3, true);
    txtDIV_NAME = fnConditionBox(conditions, "txtDIV_NAME", 20, false);
    TxtSale_Name->setIme(cText::kImeHangul);
    TxtTeam_NAME->setIme(cText::kImeHangul);

    auto* period = new QWidget(conditions);
    auto* periodRow = new QHBoxLayout(period);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->addWidget(cFromDate);
    periodRow->addWidget(new QLabel(QStringLiteral("~"), period));
    periodRow->addWidget(cToDate);
    cFromDate->setParent(period);
    cToDate->setParent(period);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"), period);
    form->addWidget(CHKRES, 0, 2);
    controls::sbFormRow(form, 0, 2, QStringLiteral("원단분류"), cboTG_Gubun1);
    controls::sbFormRow(form, 0, 3, QStringLiteral("상당자명"), TxtSale_Name);
    controls::sbFormRow(form, 1, 0, QStringLiteral("영업팀"), TxtTeam_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("DIVISION"), txtDIV_NAME);
    form->setColumnStretch(8, 1);

    gridPanel_ = new xPanel(this);
    gridPanel_->setObjectName(QStringLiteral("xPanel2"));
    Grid = new preorders::NavGrid(gridPanel_);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->setSpacing(3);
    whole->addWidget(conditions);
    whole->addWidget(gridPanel_, 1);
    resize(1100, 600);

    setOfferedButtons({0, 6, 10});
    preorders::sbPairLists(cboTG_Gubun, cboTG_Gubun1);
    preorders::sbWireConsultantLookup(TxtSale_SCode, TxtSale_Name);
    preorders::sbWireConditionLookups({TxtTeam_CODE, TxtTeam_NAME, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME});
}

KNTQ0108::~KNTQ0108()
{
    // The navigator's controls first: their handlers use the grid's record.
    delete gridPanel_;
    delete Grid;
}

void KNTQ0108::Form_Load()
{
    // mDb is null until this point, which is the case fnDataSSQuery tests for before it runs
    // anything.
    mDb = NewSession();
    Grid->sbBind([this] { return queried_; }, [this] { return Caption(); });
    Grid->sbColumns(preOrderListColumns());
    sbSSHeaderColor(Grid->SS(), kHeaderBack);
    Grid->SS().DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
    // One select fills both lists, code first and name second, so the same position must stand for
    // the same group in each.
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("select rtrim(tg_code), rtrim(tg_name) from mk_textile_group order by tg_code"));
    sbForm_Default();
}

void KNTQ0108::sbSS_MOVE_AUTO() { sbSSNav_Move(Grid->nav, controls::Tag(Grid->nav.sclSS_MOVE)); }

// Puts today in both dates, so a query on a fresh screen covers a single day, and takes the fabric
// group choice away with index -1.
void KNTQ0108::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    TxtSale_Name->setText({});
    TxtSale_SCode->setText({});
    cboTG_Gubun->setListIndex(-1);
    cboTG_Gubun1->setListIndex(-1);
}

// Empties the list together with the conditions, so that no rows stay on show that the fresh
// conditions did not produce.
void KNTQ0108::Data_Insert()
{
    Grid->sbClear();
    queried_ = false;
    sbForm_Default();
    fnForm_CheckAuth();
}

// The kind of move is ignored: the query button and the first, previous, next and last buttons all
// run the same full query. The wait cursor is tied to this scope and lasts until the query
// returns, message boxes included.
void KNTQ0108::fnDataQuery(const QString&)
{
    const data::WaitCursor wait;
    fnDataSSQuery();
}

// Parameters go by position, so an empty condition is still sent, as an empty string. With
// 2026/01/07 in both dates, the mark ticked and nothing else chosen, the values are '2026/01/07',
// '2026/01/07', '2', '', '', '', '', ''.
QString KNTQ0108::fnProcedureText() const
{
    // One line each: the period; the pre-orders-only mark; the fabric group and consultant; the
    // sales team, buyer and buyer team.
    const auto v = [](const QString& text) { return fnSqlStr(text.trimmed()); };
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral(" EXEC KNTQ0108 ") + crlf + QLatin1Char(' ') + v(cFromDate->Text()) + QStringLiteral(", ")
        + v(cToDate->Text()) + QStringLiteral(", ") + crlf
        + (CHKRES->Value() == 1 ? QStringLiteral(" '2', ") : QStringLiteral(" '', ")) + crlf + QLatin1Char(' ')
        + v(cboTG_Gubun->Text()) + QStringLiteral(", ") + v(TxtSale_SCode->Text()) + QStringLiteral(", ") + crlf
        + QLatin1Char(' ') + v(TxtTeam_CODE->Text()) + QStringLiteral(", ") + v(TXTBUY_CODE->Text())
        + QStringLiteral(", ") + v(txtDIV_CODE->Text()) + QStringLiteral(" ") + crlf;
}

bool KNTQ0108::fnDataSSQuery()
{
    // Refusing here, like a failed call below, leaves the previous list and queried_ as they were,
    // because nothing in the grid has been changed yet.
    if (!mDb || !preorders::fnConsultantResolved(TxtSale_SCode, TxtSale_Name))
        return false;
    if (!mDb->OpenResult(fnProcedureText(), 1, 3)) {
        platform::Dialogs::current().msgBox(mDb->ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return false;
    }
    std::vector<QStringList> rows;
    // Fields are read by index up to kListFields, so the procedure must return at least that many
    // columns in the order of the column list.
    for (; !mDb->EOF(); mDb->MoveNext()) {
        QStringList row;
        for (int i = 0; i < preorders::kListFields; ++i)
            row << mDb->GData(i);
        rows.push_back(std::move(row));
    }
    mDb->MClose();

    const preorders::ListLines lines = preorders::fnConsultantLines(rows);
    fpSpread& ss = Grid->SS();
    sbSSNav_ClearRows(Grid->nav, 0);
    // An empty result still counts as a query that ran: the grid is cleared, queried_ goes false
    // and the return value is true, without a message.
    if (lines.lines.empty()) {
        Grid->sbClear();
        queried_ = false;
        return true;
    }
    ss.setReDraw(false);
    std::size_t next = 0;
    // The grid asks for one row at a time; next walks the lines and false ends the filling.
    ss.FillRows(1, int(lines.lines.size()), [&](std::vector<QString>& fields) {
        if (next >= lines.lines.size())
            return false;
        const preorders::ListLine& line = lines.lines[next++];
        // Starting from blank strings matters for subtotal and total rows, which set only a label
        // and three sums. Their receipt field stays empty, and SS_DblClick relies on that to
        // ignore them.
        fields.assign(preorders::kListFields, QString());
        if (line.kind == preorders::ListLine::Data) {
            for (int i = 0; i < preorders::kListFields; ++i)
                fields[std::size_t(i)] = line.cells.value(i);
        } else {
            fields[0] = line.kind == preorders::ListLine::Total ? QStringLiteral("합계") : QStringLiteral("소계");
            // The three sums go into neighbouring fields, so the three quantity columns must stay
            // side by side in the column list and begin at kFirstQuantityField.
            for (int q = 0; q < 3; ++q)
                fields[std::size_t(preorders::kFirstQuantityField + q)] = wholeText(line.sums[std::size_t(q)]);
        }
        return true;
    });
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        const int row = int(i) + 1;
        // A row whose text runs over several lines (a note stored with line breaks) is as high as
        // that text; a one-line row keeps the grid's height, which the navigator counts its page in.
        ss.setRowHeight(row, std::max(ss.RowHeight(row), ss.MaxTextRowHeight(row)));
        if (lines.lines[i].kind != preorders::ListLine::Data)
            paintRow(ss, row, lines.lines[i].kind == preorders::ListLine::Total ? kTotalBack : kSubtotalBack);
    }
    ss.setReDraw(true);
    // Set before the refresh, so that whatever reads the state through the lambda bound in
    // Form_Load already finds the new result.
    queried_ = true;
    Grid->sbRefresh();
    // Told only after the list is drawn, so the user can see the rows concerned; the query still
    // counts as successful.
    if (lines.notNumbers > 0)
        platform::Dialogs::current().msgBox(
            fnWorkText({"수량이 숫자가 아닌 값 %1개는 소계와 합계에서 빠졌습니다.",
                        "%1 giá trị số lượng không phải là số đã bị loại khỏi tổng phụ và tổng cộng."})
                .arg(lines.notNumbers),
            platform::MB_EXCLAMATION, fnWorkText({"수량 확인", "Kiểm tra số lượng"}));
    return true;
}

void KNTQ0108::SS_DblClick(int col, int row)
{
    Q_UNUSED(col);
    fpSpread& ss = Grid->SS();
    // Row numbers below 1 belong to the headers, and those past MaxRows to no row at all.
    if (row < 1 || row > ss.MaxRows())
        return;
    const QString receipt = ss.GetText(kReceiptCol, row).trimmed();
    if (receipt.isEmpty())
        return;
    // The cast is unchecked, so the registry must create a KNTI0206 under this name. The null test
    // covers a load that gives no screen, and a refused question leaves the entry screen's input
    // untouched.
    auto* entry = static_cast<KNTI0206*>(fnScreenLoad(QStringLiteral("KNTI0206")));
    if (!entry || !entry->fnConfirmUnsaved())
        return;
    // The order matters: the entry screen queries its receipt box on activation only when it holds
    // no unsaved input. The input the user agreed to give up is therefore marked as saved first,
    // the receipt number is put in next, and the focus comes last.
    entry->sbMarkSaved();
    entry->TXTRECEIPT_NO->setText(receipt);
    entry->SetFocus();
}
