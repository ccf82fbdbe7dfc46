/*
 * Shows a partner's yarn stock as it stood at one transfer, with grade subtotals in the grid and
 * the grand total in a one-row grid below. fnDataQuery turns the date or the typed transfer time
 * into a key, reads the rows through yarn::fnSnapshotQuery and hands them to sbSS_Fill. It then
 * writes the transfer it found back into the condition boxes, so the next query and the printout
 * start from that transfer. The print button depends on this: it is off on activation and after a
 * reset, and comes on once a query has returned a transfer time and the right kept in printRight_
 * allows it.
 */
#include "yarn/stock/KNTQ0204.h"

#include <algorithm>

#include <QGridLayout>
#include <QResizeEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/printing/report_run.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "gridtools/excel_export.h"
#include "gridtools/grid_heads.h"
#include "gridtools/stock_subtotals.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "yarn/stock/stock_queries.h"

namespace {

// Headings and widths in grid column order, shared by both grids. The row that fnDataQuery builds
// must keep this order, because sbSS_Fill places fields by position.
const gridtools::GridHead kColumnsQ0204[] = {
    {"사종", 20},     {"GRADE", 7.5}, {"입고일", 14.75}, {"원산지", 15},   {"BRAND", 8.58},
    {"LOT", 11},      {"입고량", 9.75}, {"지정량", 8},     {"재고량", 10.25}, {"비고", 18.62},
};

void message(const QString& text, int flags, const QString& title) { platform::Dialogs::current().msgBox(text, flags, title); }

} // namespace

KNTQ0204::KNTQ0204() : Screen(QStringLiteral("KNTQ0204"))
{
    setCaption(QStringLiteral("Q.V 재고 현황 조회"));
    setOfferedButtons({BTN_QUERY, 2, 3, 4, 5, BTN_INSERT, 9, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    cFromDate = new dDate(top);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cFromDate->setFixedWidth(110);
    TXTTRANS_TIME = controls::fnTextBox(top, QStringLiteral("TXTTRANS_TIME"), 14);
    CBOYARN_GROUP_NAME = new ComboBox(top);
    CBOYARN_GROUP_NAME->setObjectName(QStringLiteral("CBOYARN_GROUP_NAME"));
    TXTBRAND = controls::fnTextBox(top, QStringLiteral("TXTBRAND"), 30);
    TXTLOT_NO = controls::fnTextBox(top, QStringLiteral("TXTLOT_NO"), 30);
    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회일자"), cFromDate);
    controls::sbFormRow(form, 0, 1, QStringLiteral("전송일시"), TXTTRANS_TIME);
    controls::sbFormRow(form, 1, 0, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("BRAND"), TXTBRAND);
    controls::sbFormRow(form, 1, 2, QStringLiteral("LOT NO"), TXTLOT_NO);
    auto* info = new QFrame(top);
    info->setObjectName(QStringLiteral("fmeSUM"));
    info->setStyleSheet(QStringLiteral("#fmeSUM { background: rgb(254, 240, 197); }"));
    auto* infoRows = new QVBoxLayout(info);
    for (std::size_t i = 0; i < lblSUM.size(); ++i) {
        lblSUM[i] = new QLabel(info);
        lblSUM[i]->setObjectName(QStringLiteral("lblSUM_%1").arg(i));
        infoRows->addWidget(lblSUM[i]);
    }
    form->addWidget(info, 0, 8, 2, 1);
    form->setColumnStretch(7, 1);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    SS_SUM = new fpSpread(bottom);
    SS_SUM->setObjectName(QStringLiteral("SS_SUM"));
    SS_SUM->setFixedHeight(30);
    // The columns share the grid's width whenever it changes, also after the window is laid out.
    sbSSFitColWidthOnResize(*SS);
    sbSSFitColWidthOnResize(*SS_SUM);
    // The strip's controls live in bar_; the members assigned below are only shortcuts to the same
    // objects.
    QWidget* picSS_BACK = fnRecordNavStrip(SS, bar_, bottom);
    cmdSS_EXCEL = bar_.cmdSS_EXCEL;
    sclSS_MOVE = bar_.sclSS_MOVE;
    cmdSS_MOVE = bar_.cmdSS_MOVE;
    lblSS_COUNT = bar_.lblSS_COUNT;
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->addWidget(SS, 0, 0);
    grid->addWidget(picSS_BACK, 0, 1);
    // The total grid shares layout column 0 with the main grid, leaving the navigator strip
    // outside both. That keeps their widths equal, so the total stands under its own column.
    grid->addWidget(SS_SUM, 1, 0);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    auto* outer = new QVBoxLayout(this);
    // Both panels 45 twips in from the left and 90 narrower than the screen, the conditions 45
    // from the top, the grid's panel 45 under them and ending 90 above the bottom, as the old
    // screen laid them out.
    outer->setContentsMargins(3, 3, 3, 6);
    outer->setSpacing(3);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);
    resize(1150, 620);

    // This panel belongs to no layout, so it floats over the screen and has to size itself with
    // adjustSize once its labels are in.
    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    xPanel3->setFrameShape(QFrame::Box);
    xPanel3->setAutoFillBackground(true);
    auto* busy = new QVBoxLayout(xPanel3);
    busy->setContentsMargins(24, 16, 24, 16);
    for (const char* line : {"조회중입니다.", "잠시만 기다려 주십시오."}) {
        auto* l = new QLabel(QString::fromUtf8(line), xPanel3);
        l->setAlignment(Qt::AlignCenter);
        busy->addWidget(l);
    }
    xPanel3->adjustSize();
    xPanel3->hide();

    // A heading added or removed without changing kCols stops the build here, since the fill loops
    // and the locks below run to kCols.
    static_assert(std::size(kColumnsQ0204) == kCols);
    for (fpSpread* g : {SS, SS_SUM}) {
        gridtools::sbGridHeads(*g, kColumnsQ0204);
        // Columns 7 to 9 hold the quantities and show two decimals.
        for (int c : {7, 8, 9}) sbSSCellFloatType(*g, c, {}, 8, 2);
        for (int c = 1; c <= kCols; ++c) sbSSColLock(*g, c, std::nullopt);
    }
    SS->setColHeaderRows(1);
    SS_SUM->setDisplayColHeaders(false);
    SS_SUM->setMaxRows(1);
    SS_SUM->SetText(0, 1, QStringLiteral("합계"));
    // The kinds, brands and lots of the partner are Latin text: the screen's boxes take it so
    // from here (the Hangul key still gives Hangul back).
    CBOYARN_GROUP_NAME->GotFocus = [this] {
        // The kinds are read again each time the box gets the focus, so the list follows the
        // table; the refill leaves no entry chosen.
        sbKinds_Fill();
        sbIME_English(this);
    };
    cmdSS_EXCEL->Click = [this] { sbExportExcel(); };
}

// The leading :: is needed: without it the name would resolve to this member, which takes no
// arguments.
void KNTQ0204::sbSS_MOVE_Init() { ::sbSS_MOVE_Init(SS, bar_); }

void KNTQ0204::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    if (SS->MaxCols() > 0) sbSSFitColWidth(*SS);
    if (SS_SUM->MaxCols() > 0) sbSSFitColWidth(*SS_SUM);
}

void KNTQ0204::Form_Load()
{
    // Passing through zero rows drops the old contents, so the one row left is blank.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbSS_MOVE_Init();
    sbForm_Default();
}

void KNTQ0204::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // The right to print is noted before the button is switched off, so that fnDataQuery can later
    // tell whether it may switch it on.
    printRight_ = gbBtnEnabled[9];
    sbToolBar_SetEnabled(9, 9, false);
}

void KNTQ0204::sbForm_Default()
{
    cFromDate->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    for (cText* b : {TXTLOT_NO, TXTBRAND, TXTTRANS_TIME}) b->setText({});
    CBOYARN_GROUP_NAME->setListIndex(-1);
    for (QLabel* l : lblSUM) l->clear();
    xPanel3->hide();
}

// Here "insert" means starting over: the grid, total and conditions are reset and nothing is
// written to the database.
void KNTQ0204::Data_Insert()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbSS_MOVE_Init();
    SS_SUM->SetText(9, 1, QStringLiteral("0"));
    sbForm_Default();
    fnForm_CheckAuth();
    // Comes after the rights check so that its result cannot leave printing on while no transfer
    // is loaded.
    sbToolBar_SetEnabled(9, 9, false);
}

void KNTQ0204::sbKinds_Fill()
{
    CBOYARN_GROUP_NAME->Clear();
    // The blank first entry lets the user go back to no kind. If the read fails, it is the only
    // entry left.
    CBOYARN_GROUP_NAME->AddItem({});
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral("SELECT DISTINCT YARN_NAME FROM %1 ORDER BY YARN_NAME").arg(QLatin1String(yarn::kPartnerStockTable)))) {
        sbErrorBox(s.ErrorText());
        return;
    }
    for (; !s.EOF(); s.MoveNext()) CBOYARN_GROUP_NAME->AddItem(s.GData(0));
    CBOYARN_GROUP_NAME->setListIndex(-1);
}

// Steps "F" and "L" need no starting point and skip the key checks. For any other step a typed
// transfer time wins over the date; with the box empty, the date 2024/03/05 becomes the key
// 20240305. Returns false after a message when the key is unusable or the read fails, leaving the
// grid as it was.
bool KNTQ0204::fnDataQuery(const QString& step)
{
    const QString typed = TXTTRANS_TIME->Text().trimmed();
    QString key = typed;
    const bool keyed = step != QLatin1String("F") && step != QLatin1String("L");
    if (keyed && key.isEmpty()) {
        const QDate d = QDate::fromString(cFromDate->Text().trimmed(), QStringLiteral("yyyy/MM/dd"));
        if (!d.isValid()) {
            message(fnWorkText({"조회일자가 입력되지 않거나 잘못 입력되었습니다.     ", "Ngày tra cứu chưa được nhập hoặc nhập sai.     "}),
                    platform::MB_INFORMATION, QStringLiteral("입력 오류"));
            return false;
        }
        key = d.toString(QStringLiteral("yyyyMMdd"));
    } else if (keyed && !yarn::fnIsTransferKey(key)) {
        message(fnWorkText({"전송일시는 날짜(YYYYMMDD)로 시작하는 숫자로 입력하십시오.     ",
                            "Hãy nhập thời điểm truyền là số bắt đầu bằng ngày (YYYYMMDD).     "}),
                platform::MB_INFORMATION, QStringLiteral("입력 오류"));
        return false;
    }
    // Kept now because the date box is overwritten below with the date of the transfer found,
    // while the summary label reports the date asked for.
    const QString asked = cFromDate->Text().trimmed();
    // the progress box centred on its form
    data::PanelWait busy(xPanel3, data::PanelWait::Centred);
    const yarn::StockQuery q = yarn::fnSnapshotQuery(step, key, CBOYARN_GROUP_NAME->Text(), TXTBRAND->Text(), TXTLOT_NO->Text());
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(q.sql, q.params)) {
        // The wait panel is taken down first, so it does not stay up behind the message box.
        busy.end();
        message(fnWorkText({"Q.V 재고 자료를 읽지 못했습니다.     \r\n\r\n", "Không đọc được dữ liệu tồn kho Q.V.     \r\n\r\n"}) + s.ErrorText(),
                platform::MB_EXCLAMATION, QStringLiteral("조회실패"));
        return false;
    }
    std::vector<QStringList> rows;
    QString transTime;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList r;
        // Result fields 0 to 8 fill columns 1 to 9, and field 12 becomes column 10. Field 10, the
        // transfer time, is not shown in the grid; the last row's value is kept.
        for (int i = 0; i < 9; ++i) r << s.GData(i);
        r << s.GData(12); // 비고: the partner's remarks
        transTime = s.GData(10);
        rows.push_back(std::move(r));
    }
    s.MClose();
    sbSS_Fill(rows);
    lblSUM[0]->setText(QStringLiteral("조회일자 : ") + asked);
    lblSUM[1]->setText(QStringLiteral("조회일시 : ") + platform::Clock::now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    lblSUM[2]->setText(QStringLiteral("조회레코드수 : ") + QString::number(rows.size()) + QStringLiteral(" 건"));
    // With no rows this empties the box, so Data_Print refuses and the next query goes by the date
    // again.
    TXTTRANS_TIME->setText(transTime);
    if (!transTime.isEmpty() && printRight_) sbToolBar_SetEnabled(9, 9, true);
    // The first eight digits give the date: 20240305093000 sets 2024/03/05.
    if (!transTime.isEmpty())
        cFromDate->setText(transTime.left(4) + QLatin1Char('/') + transTime.mid(4, 2) + QLatin1Char('/') + transTime.mid(6, 2));
    SS->setFocus();
    return true;
}

// fnGradeSubtotalRows mixes the total rows in with the detail rows and adds up the grand total.
// Level 0 is a detail row; levels 1 to 3 are totals, each shaded darker than the one before.
void KNTQ0204::sbSS_Fill(const std::vector<QStringList>& rows)
{
    double grand = 0;
    const auto out = gridtools::fnGradeSubtotalRows(rows, &grand);
    SS->setReDraw(false);
    SS->setMaxRows(0);
    // An empty result still keeps one blank row.
    SS->setMaxRows(out.empty() ? 1 : int(out.size()));
    static const QColor back[] = {QColor(240, 240, 240), QColor(210, 210, 210), QColor(200, 200, 200)};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int r = int(i) + 1;
        // value() yields an empty string past the end of the list, so a row with fewer fields just
        // leaves blank cells.
        for (int c = 1; c <= kCols; ++c) SS->SetText(c, r, out[i].fields.value(c - 1));
        const int level = out[i].level;
        if (level == 0) continue;
        if (level == 3) SS->SetText(0, r, QStringLiteral("합계"));
        SS->Row = SS->Row2 = r;
        // A level 1 total is coloured from column 3 on, leaving the first two columns plain;
        // higher levels are coloured across the whole row.
        SS->Col = level == 1 ? 3 : 1;
        SS->Col2 = kCols;
        SS->BlockMode = true;
        SS->setBackColor(back[level - 1]);
        SS->setForeColor(QColor(0, 0, 250));
        // The cells up to the label stand centred (a grade total's kind and grade with it).
        SS->Col2 = SS->Col;
        // Col2 must take the old Col before Col goes back to 1. At level 1 the block becomes
        // columns 1 to 3, at the higher levels column 1 alone.
        SS->Col = 1;
        SS->setTypeHAlign(ss::HAlignCenter);
        SS->BlockMode = false;
    }
    SS->setReDraw(true);
    sbSS_MOVE_Init();
    // Blank when nothing was found, unlike the "0" that a reset shows.
    SS_SUM->SetText(9, 1, rows.empty() ? QString() : QString::number(grand, 'f', 2));
}

bool KNTQ0204::sbExportExcel()
{
    SSExport e;
    e.name = QStringLiteral(" Q.V 재고현황");
    return fnSSExportButton(*SS, e);
}

void KNTQ0204::Data_Print()
{
    const QString trans = TXTTRANS_TIME->Text().trimmed();
    // The report is selected by transfer time, so printing needs one in the box.
    if (trans.isEmpty()) {
        message(QStringLiteral("먼저 조회 후 출력하세요!"), platform::MB_OK, QString());
        return;
    }
    fnReport_Preview(fnReportRequest());
}

ReportRequest KNTQ0204::fnReportRequest() const
{
    // The cuts at 0, 5 and 8 rely on the yyyy/MM/dd form: 2024/03/05 prints as 2024년 03월 05일.
    const QString d = cFromDate->Text();
    const QString base = QStringLiteral("기준일 : ") + d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2)
        + QStringLiteral("일");
    ReportRequest request{QStringLiteral("KNTQ0204")};
    request.formula(QStringLiteral("TODAY"), base)
        .parameter(TXTTRANS_TIME->Text().trimmed())
        .parameter(CBOYARN_GROUP_NAME->Text().trimmed())
        .parameter(TXTBRAND->Text().trimmed())
        .parameter(TXTLOT_NO->Text().trimmed());
    return request;
}
