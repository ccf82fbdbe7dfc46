#include "yarn/subcontract/subcon_correction_screen.h"

#include <optional>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/feedback.h"
#include "data/date_window.h"
#include "controls/grid/cell_helpers.h"
#include "db/db_session.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "yarn/name_lookup.h"
#include "yarn/subcontract/subcon_common.h"

namespace {

const QColor kLocked(252, 255, 196);

struct ColDefSubconCorrectionScreen {
    const char* header;
    double width; // 0: hidden
};

const ColDefSubconCorrectionScreen kColumns[SubconCorrectionScreen::kCols] = {
    {"COM_CODE", 0},  {"거래처", controls::kDefaultColWidth},     {"STYLE NO", 14}, {"YARN_CODE", 0}, {"사종", 18},          {"LOT NO", 8.75},
    {"BRAND", 9},     {"CG_CODE", 0},     {"BL_CODE", 0},   {"BLOCK", 7},     {"IPGO_COM", 0},       {"입고처", 9},
    {"송장번호", 8.5}, {"일자", 9},        {"BOX중량 (kg)", 6}, {"SUNYUM", 0}, {"OLD_CNT", 0},         {"OUT_CNT", 0},
    {"OUT_KG", 0},    {"재고 BOX", 0},    {" 출고 BOX", 5}, {"총중량(kg)", 9}, {"TOT_CNT", 0},         {"TOT_KG", 0},
    {"삭제", 2.62},   {"PASS_COM", 0},    {"PO_NO", 0},     {"SMP_NO", 0},
};

double num(const QString& text) { return yarn::fnTypedAmount(text, 2).value_or(0); }

} // namespace

const SubconCorrectionScreen::Kind& SubconCorrectionScreen::shipments()
{
    static const Kind k{QStringLiteral("KNTI0232"), QStringLiteral("외주 원사 출고 수정.취소 등록"), QStringLiteral(" 출고 BOX"),
                        &yarn::SubconCorrection::shipment(), 1, QStringLiteral("YARN_CODE"), QStringLiteral("입고처"),
                        QStringLiteral("출고일자"), QStringLiteral("BOX중량 (kg)"), 1635};
    return k;
}

const SubconCorrectionScreen::Kind& SubconCorrectionScreen::rereceipts()
{
    static const Kind k{QStringLiteral("KNTI0233"), QStringLiteral("외주 원사 반입 수정.취소 등록"), QStringLiteral(" 반입 BOX"),
                        &yarn::SubconCorrection::rereceipt(), -1, QStringLiteral("SERL"), QStringLiteral("외주처"),
                        QStringLiteral("반입일자"), QStringLiteral("BOX중량(kg)"), 4995};
    return k;
}

SubconCorrectionScreen::SubconCorrectionScreen(const Kind& kind) : Screen(kind.id), kind_(kind)
{
    setCaption(kind.caption);
    // The title at 14 points whatever the caption's length, the Vietnamese menu's longer one too.
    setTitleFontSize(14);
    auto* conditions = new xPanel(this);
    conditions->setObjectName(QStringLiteral("xPanel1"));
    cFromDate = new dDate(conditions);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cToDate = new dDate(conditions);
    cToDate->setObjectName(QStringLiteral("cToDate"));
    TxtCust_CODE = controls::fnTextBox(conditions, QStringLiteral("TxtCust_CODE"), 4);
    TXTPO_NO = controls::fnTextBox(conditions, QStringLiteral("TXTPO_NO"), 10);
    txtCust_NAME = controls::fnTextBox(conditions, QStringLiteral("txtCust_NAME"), 0);
    TXTSTYLE_NO = controls::fnTextBox(conditions, QStringLiteral("TXTSTYLE_NO"), 0);
    for (cText* name : {txtCust_NAME, TXTSTYLE_NO}) name->setIsdicbtn(true);
    // The user sees and types the names; the codes the query filters on are kept out of sight.
    for (cText* code : {TxtCust_CODE, TXTPO_NO}) code->setVisible(false);
    // Only Enter looks a typed name or style up; leaving the box keeps the text as typed.
    // The re-receipt correction finds a customer by its exact name among every selling customer
    // and offers its styles to a finder that takes letters, as style numbers are written.
    const bool back = kind.sign < 0;
    yarn::sbCustomerStyleLookups(TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, {}, false, false,
                                 {.codeWidth = 8,
                                  .inputMode = back ? QStringLiteral("E") : QStringLiteral("N"),
                                  .customerTypedAnyTrade = back});
    // The condition panel keeps its designed places (twips).
    const auto title = [conditions](const QString& caption, int left) {
        auto* t = new lTitle(conditions);
        t->setCaption(caption);
        controls::setTwips(t, left, 315, 1215, 300);
    };
    title(QStringLiteral("조 회 기 간"), 135);
    controls::setTwips(cFromDate, 1395, 315, 1500, 300);
    auto* tilde = new QLabel(QStringLiteral("~"), conditions);
    tilde->setAlignment(Qt::AlignCenter);
    controls::setTwips(tilde, 2895, 315, 300, 300);
    controls::setTwips(cToDate, 3195, 315, 1515, 300);
    title(QStringLiteral("거래처명"), 4860);
    controls::setTwips(txtCust_NAME, 6120, 315, 1575, 300);
    title(QStringLiteral("STYLE NO"), 7830);
    controls::setTwips(TXTSTYLE_NO, 9090, 315, kind.styleWidth, 300);
    conditions->setFixedHeight(controls::twipsToPixels(750));

    auto* gridPanel = new xPanel(this);
    gridPanel->setObjectName(QStringLiteral("xPanel2"));
    auto* gridBox = new QVBoxLayout(gridPanel);
    // The grid 90 twips in and 270 down, the totals 45 under it and 105 above the panel's foot.
    gridBox->setContentsMargins(controls::twipsToPixels(90), controls::twipsToPixels(270), controls::twipsToPixels(90),
                                controls::twipsToPixels(105));
    gridBox->setSpacing(controls::twipsToPixels(45));
    // The grid and its navigator strip share a host of their own, placed in twips on each resize.
    navHost_ = new QWidget(gridPanel);
    sbSSNav_CreateControls(navHost_, false);
    SS = navHost_->findChild<fpSpread*>(QStringLiteral("SS"));
    gridBox->addWidget(navHost_, 1);
    auto* totals = new QHBoxLayout;
    totals->setSpacing(0);
    // the two totals at their designed lefts (12195 and 13020 in the panel), whatever its width
    totals->addSpacing(controls::twipsToPixels(12195 - 90) - gridPanel->frameWidth());
    TXTY_BOX = new cFloat(gridPanel);
    TXTY_BOX->setObjectName(QStringLiteral("TXTY_BOX"));
    TXTY_KG = new cFloat(gridPanel);
    TXTY_KG->setObjectName(QStringLiteral("TXTY_KG"));
    TXTY_KG->setMaskDecimalPlaces(2);
    TXTY_KG->setMaskDecimalFixed(true);
    for (cFloat* box : {TXTY_BOX, TXTY_KG}) box->setMinValue(-1e12);
    controls::resizeTwips(TXTY_BOX, 840, 300);
    controls::resizeTwips(TXTY_KG, 1110, 300);
    for (cFloat* box : {TXTY_BOX, TXTY_KG}) {
        box->setFixedSize(box->size());
        totals->addWidget(box);
    }
    totals->addStretch(1);
    gridBox->addLayout(totals);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 6); // the grid panel ends 90 twips above the foot
    whole->setSpacing(controls::twipsToPixels(45));
    whole->addWidget(conditions);
    whole->addWidget(gridPanel, 1);
    resize(1100, 600);
    setOfferedButtons({0, 6, 7, 10});

    SS->setMaxCols(kCols);
    for (int c = 1; c <= kCols; ++c) {
        const ColDefSubconCorrectionScreen& d = kColumns[c - 1];
        const QString own = c == kNewCnt     ? kind.countHeader
                            : c == kYarnCode ? kind.yarnHeader
                            : c == kIpgoCom + 1 ? kind.partyHeader
                            : c == kMoveDate ? kind.dateHeader
                            : c == kBoxKg    ? kind.boxKgHeader
                                             : QString();
        SS->SetText(c, ss::SpreadHeader, own.isEmpty() ? QString::fromUtf8(d.header) : own);
        SS->setColWidth(c, d.width);
        SS->Col = c;
        SS->Row = -1;
        SS->setColHidden(d.width == 0);
        SS->setCellType(c == kCancel ? ss::CellTypeCheckBox : ss::CellTypeEdit);
        // Weights with two decimals, counts whole, right-aligned as numbers (the count typed too).
        if (c == kBoxKg || c == kOutKg || c == kNewKg || c == kTotKg) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kOldCnt || c == kOutCnt || c == kCurCnt || c == kNewCnt || c == kTotCnt) sbSSCellFloatType(*SS, c, {}, 8, 0);
        SS->Col = c;
        SS->Row = -1;
        SS->setLock(c != kNewCnt);
        if (c != kNewCnt) SS->setBackColor(kLocked);
    }
    SS->EditChange = [this](int col, int row) { fnTrapped([&] { SS_EditChange(col, row); }); };
    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    // A re-receipt row whose count the user changed is taken by the save whatever the count made
    // of its marks (a count of 0 keeps its cancel mark and gains "U").
    if (kind.sign < 0)
        SS->Change = [this](int col, int row) {
            if (col == kNewCnt && row >= 1) SS->SetText(0, row, QStringLiteral("U"));
        };
}

void SubconCorrectionScreen::Form_Load()
{
    mDb = NewSession();
    sbNavInit();
    sbForm_Default();
}

void SubconCorrectionScreen::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO}) b->setText({});
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbNavRefresh();
    TXTY_BOX->setText(QStringLiteral("0"));
    TXTY_KG->setText(QStringLiteral("0.00"));
}

bool SubconCorrectionScreen::fnHasUnsavedInput() const
{
    if (Screen::fnHasUnsavedInput()) return true;
    // The query lists every row unticked.
    for (int r = 1; r <= SS->MaxRows(); ++r)
        if (SS->GetText(kCancel, r) == QLatin1String("1")) return true;
    return false;
}

void SubconCorrectionScreen::Data_Insert()
{
    // The reset drops the lines: corrections typed and not saved are saved or let go first.
    if (!fnConfirmUnsaved()) return;
    sbForm_Default();
    fnForm_CheckAuth();
}

void SubconCorrectionScreen::fnDataQuery(const QString&)
{
    fnTrapped([&] { fnDataSSQuery(); });
}

bool SubconCorrectionScreen::fnDataSSQuery()
{
    const QString from = cFromDate->Text().trimmed(), to = cToDate->Text().trimmed();
    if (from.isEmpty() || to.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("조회기간을 입력하여주십시오."), platform::MB_OK, QStringLiteral("조회기간 누락"));
        return false;
    }
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    const bool ship = kind_.sign > 0;
    const QString sign = ship ? QString() : QStringLiteral("-");
    // The line's boxes of each weight in the out-log (for shipments those still away), and the
    // stock of the same order, block, yarn, lot, brand, source and weight.
    const QString sql =
        QStringLiteral(
            "SELECT H.COM_CODE, RTRIM(C.SNAME), J.STYLE_NO, A.YARN_CODE, E.YARN_NAME, A.LOT_NO, COALESCE(A.BRAND, ''), A.CG_CODE, "
            "A.BL_CODE, B.BL_NAME, A.IPGO_COM, %4.SNAME, RTRIM(A.PAPER_NO), A.MOVE_DATE, COALESCE(Z.BOX_KG, 0), A.SUNYUM, "
            "%3 %5 COALESCE(Z.BOX_CNT, 0), %1COALESCE(Z.BOX_CNT, 0), %1COALESCE(Z.YARN_KG, 0), %3, %1COALESCE(Z.BOX_CNT, 0), "
            "%1COALESCE(Z.YARN_KG, 0), A.BOX_CNT, A.YARN_KG, '', A.PASS_COM, H.PO_NO, H.SMP_NO "
            "FROM MK_F2MOVE_SUB A JOIN MK_F2MOVE H ON H.PAPER_NO = A.PAPER_NO AND H.MOVE_DATE = A.MOVE_DATE "
            "LEFT OUTER JOIN (SELECT X.COM_CODE, X.PO_NO, X.PAPER_NO, X.CHULGO_DATE, X.CG_CODE, X.BL_CODE, X.YARN_CODE, X.LOT_NO, "
            "COALESCE(X.BRAND, '') AS BRAND, COALESCE(X.IPGO_COM, '') AS IPGO_COM, X.BOX_KG, COUNT(*) AS BOX_CNT, "
            "SUM(X.BOX_KG) AS YARN_KG FROM MK_CHULGO_LOG X WHERE X.OUT_GUBUN = ? AND X.CHULGO_DATE BETWEEN ? AND ? %2"
            "GROUP BY X.COM_CODE, X.PO_NO, X.PAPER_NO, X.CHULGO_DATE, X.CG_CODE, X.BL_CODE, X.YARN_CODE, X.LOT_NO, "
            "COALESCE(X.BRAND, ''), COALESCE(X.IPGO_COM, ''), X.BOX_KG) Z ON Z.COM_CODE = H.COM_CODE AND Z.PO_NO = H.PO_NO "
            "AND Z.PAPER_NO = A.PAPER_NO AND Z.CHULGO_DATE = A.MOVE_DATE AND Z.CG_CODE = A.CG_CODE AND Z.BL_CODE = A.BL_CODE "
            "AND Z.YARN_CODE = A.YARN_CODE AND Z.LOT_NO = A.LOT_NO AND Z.BRAND = COALESCE(A.BRAND, '') "
            "AND Z.IPGO_COM = COALESCE(A.IPGO_COM, '') "
            "LEFT OUTER JOIN MK_BLOCK B ON B.CG_CODE = A.CG_CODE AND B.BL_CODE = A.BL_CODE "
            "LEFT OUTER JOIN TSL15 C ON C.CODE = H.COM_CODE LEFT OUTER JOIN TSL15 D ON D.CODE = A.IPGO_COM "
            "LEFT OUTER JOIN TSL15 I ON I.CODE = H.SUB_COM "
            "LEFT OUTER JOIN MK_YARN_CODE E ON E.YARN_CODE = A.YARN_CODE "
            "LEFT OUTER JOIN MK_JSTYLE J ON J.COM_CODE = H.COM_CODE AND J.PO_NO = H.PO_NO "
            "WHERE A.GUBUN = ? AND A.MOVE_DATE BETWEEN ? AND ? AND (? = '' OR H.COM_CODE = ?) AND (? = '' OR H.PO_NO = ?) "
            "ORDER BY H.COM_CODE, C.SNAME, J.STYLE_NO, E.YARN_NAME, A.LOT_NO, A.BRAND, A.PAPER_NO, A.MOVE_DATE, Z.BOX_KG")
            .arg(sign,
                 ship ? QStringLiteral("AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG F WHERE F.PAPER_NO = X.PAPER_NO "
                                       "AND F.OUT_GUBUN = '5' AND F.BARCODE = X.BARCODE) ")
                      : QString())
            .arg(QStringLiteral("(SELECT COUNT(*) FROM MK_BLOCKSTATUS S WHERE S.COM_CODE = H.COM_CODE AND S.PO_NO = H.PO_NO "
                                "AND S.YARN_CODE = A.YARN_CODE AND S.LOT_NO = A.LOT_NO AND S.CG_CODE = A.CG_CODE "
                                "AND S.BL_CODE = A.BL_CODE AND S.YARN_KG = Z.BOX_KG AND COALESCE(S.BRAND, '') = Z.BRAND "
                                "AND COALESCE(S.IPGO_COM, '') = Z.IPGO_COM)"))
            // A shipment row names the line's supplier; a re-receipt row the subcontractor the yarn came back from.
            .arg(ship ? QStringLiteral("D") : QStringLiteral("I"))
            // The stock without the row's boxes: those still away could come back, those back would leave.
            .arg(ship ? QStringLiteral("+") : QStringLiteral("-"));
    const std::string customer = TxtCust_CODE->Text().trimmed().toStdString(), po = TXTPO_NO->Text().trimmed().toStdString();
    const std::vector<db::Value> params{ship ? std::string("1") : std::string("5"), from.toStdString(), to.toStdString(),
                                        (ship ? std::string("O") : std::string("I")), from.toStdString(), to.toStdString(),
                                        customer, customer, po, po};
    if (!mDb->OpenResult(sql, params)) {
        wait.reset();
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    int row = 0;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        SS->setMaxRows(++row);
        for (int c = 1; c <= kCols; ++c) SS->SetText(c, row, c == kCancel ? QStringLiteral("0") : mDb->GData(c - 1));
    }
    mDb->MClose();
    if (row == 0) SS->setMaxRows(1);
    SS->setReDraw(true);
    sbSumTotal();
    sbNavRefresh();
    // The clerk goes on with the counts.
    SS->setFocus();
    return true;
}

void SubconCorrectionScreen::sbSumTotal()
{
    double boxes = 0, kg = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        boxes += num(SS->GetText(kNewCnt, r));
        kg += num(SS->GetText(kNewKg, r));
    }
    sbShowTotals(boxes, kg);
}

void SubconCorrectionScreen::sbShowTotals(double boxes, double kg)
{
    TXTY_BOX->setText(QString::number(boxes, 'f', 0));
    TXTY_KG->setText(QString::number(kg, 'f', 2));
}

void SubconCorrectionScreen::SS_EditChange(int col, int row)
{
    if (col != kNewCnt || row < 1) return;
    const double kg = num(SS->GetText(kBoxKg, row)), old = num(SS->GetText(kOldCnt, row));
    const double now = num(SS->GetText(kNewCnt, row)), out = num(SS->GetText(kOutCnt, row));
    // The stock once the count stands (re-receipt counts are negative: fewer back, less in stock).
    SS->SetText(kCurCnt, row, QString::number(old - now, 'f', 0));
    SS->SetText(kNewKg, row, QString::number(now * kg, 'f', 2));
    if (now == 0) {
        SS->SetText(kCancel, row, QStringLiteral("1"));
        SS->SetText(0, row, QString());
    } else if (now != out) {
        SS->SetText(0, row, QStringLiteral("U"));
        SS->SetText(kCancel, row, QStringLiteral("0"));
    } else {
        SS->SetText(0, row, QString());
        // A re-receipt's mark follows its count alone: the "-" typed first reads as 0 and ticks
        // it, and the count typed back to what came back keeps the re-receipt, not cancels it.
        if (kind_.sign < 0) SS->SetText(kCancel, row, QStringLiteral("0"));
    }
    sbSumTotal();
}

void SubconCorrectionScreen::SS_Click(int col, int row)
{
    // Re-receipts are cancelled through their count alone: the mark there cannot be ticked.
    if (kind_.sign < 0) return;
    if (col != kCancel || row < 1 || SS->GetText(kComCode, row).trimmed().isEmpty()) return;
    if (SS->GetText(kCancel, row) == QLatin1String("1")) {
        // Unticking frees the clicked row alone.
        SS->SetText(kCancel, row, QStringLiteral("0"));
        SS->SetText(0, row, QString());
    } else {
        // A shipment document of a style is cancelled as a whole: every row of the same customer,
        // style, document number and date is ticked with the clicked one.
        const auto key = [this](int r) {
            return QStringList{SS->GetText(kComCode, r), SS->GetText(kStyleNo, r), SS->GetText(kPaperNo, r),
                               SS->GetText(kMoveDate, r)};
        };
        const QStringList doc = key(row);
        for (int r = 1; r <= SS->MaxRows(); ++r)
            if (key(r) == doc) {
                SS->SetText(kCancel, r, QStringLiteral("1"));
                SS->SetText(0, r, QStringLiteral("U"));
            }
    }
    // After a click the totals show what is ticked for cancelling.
    double boxes = 0, kg = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r)
        if (SS->GetText(kCancel, r) == QLatin1String("1")) {
            boxes += num(SS->GetText(kNewCnt, r));
            kg += num(SS->GetText(kNewKg, r));
        }
    sbShowTotals(boxes, kg);
}

std::vector<yarn::SubconCorrectionRow> SubconCorrectionScreen::fnRows() const
{
    std::vector<yarn::SubconCorrectionRow> rows;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        auto t = [&](int c) { return SS->GetText(c, r); };
        rows.push_back({t(0).trimmed(), t(kCancel) == QLatin1String("1"), t(kComCode), t(kYarnCode), t(kLotNo), t(kCgCode),
                        t(kBlCode), t(kIpgoCom), t(kPaperNo), t(kMoveDate), t(kPoNo), t(kBoxKg), t(kOutCnt), t(kNewCnt)});
    }
    return rows;
}

void SubconCorrectionScreen::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    if (SS->MaxRows() == 1 && SS->GetText(kComCode, 1).trimmed().isEmpty()) {
        fnDataSSQuery();
        return;
    }
    const std::vector<yarn::SubconCorrectionRow> rows = fnRows();
    for (const auto& r : rows)
        if (!fnCheckDateWindow(r.moveDate.trimmed(), 0, 0, QStringLiteral("수정.취소"))) return;
    if (const yarn::SubconOutcome o = kind_.rules->precheck(rows); !o.ok) {
        dialogs.msgBox(o.message, platform::MB_OK, o.title);
        return;
    }
    if (kind_.sign > 0)
        for (int r = 1; r <= SS->MaxRows(); ++r)
            if (num(SS->GetText(kCurCnt, r)) < 0) {
                dialogs.msgBox(QStringLiteral("재고 이상으로 출고할 수 없습니다. 자료가 저장되지 않았습니다. "), platform::MB_OK,
                               QStringLiteral("입력값 확인"));
                return;
            }
    if (dialogs.msgBox(QStringLiteral("자료를 저장하시겠습니까?"), platform::MB_YESNO, QStringLiteral("자료저장")) != platform::ID_YES)
        return;
    const yarn::SubconOutcome o = kind_.rules->save(*mDb, rows, gsUserCode);
    if (!o.ok) {
        dialogs.msgBox(o.message, platform::MB_OK | (o.title == QStringLiteral("저장에러") ? platform::MB_CRITICAL : 0), o.title);
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(QStringLiteral("자료저장을 완료하였습니다. "), platform::MB_OK, QStringLiteral("저장완료"));
    fnDataSSQuery();
}

namespace {

// Places the grid and its strip again whenever their host changes size.
class HostResize : public QObject {
public:
    HostResize(QWidget* host, std::function<void()> place) : QObject(host), place_(std::move(place))
    {
        host->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) place_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> place_;
};

} // namespace

void SubconCorrectionScreen::sbNavInit()
{
    SSNav.HasSum = false;
    SSNav.HeaderRows = 1;
    SSNav.ColCount = kCols;
    SSNav.LockColor = false;
    sbSSNav_Bind(navHost_, SSNav, 0);
    sbSSNav_InitButtons(SSNav);
    navHooks_.queryMode = [this] { return SS->MaxRows() > 1 || !SS->GetText(kPaperNo, 1).trimmed().isEmpty(); };
    navHooks_.caption = [this] { return Caption(); };
    navHooks_.columnInit = [this](const QString&) { sbNavRefresh(); };
    navHooks_.panelHeight = [this] { return controls::twipsHeight(navHost_); };
    sbSSNav_Connect(SSNav, navHooks_);
    new HostResize(navHost_, [this] { sbNavPlace(); });
}

void SubconCorrectionScreen::sbNavPlace()
{
    if (!SSNav.SS) return;
    const int w = std::max(3000, controls::twipsWidth(navHost_));
    controls::setTwips(SS, 0, 0, w - 345 - 30, std::max(1500, controls::twipsHeight(navHost_)));
    // The shown columns share the grid's width out again, whatever width the window was given.
    if (SS->MaxCols() > 0) sbSSFitColWidth(*SS);
    sbSSNav_ArrangeStrip(SSNav);
    sbNavRefresh();
}

void SubconCorrectionScreen::sbNavRefresh()
{
    if (!SSNav.SS) return;
    sbSSNav_Layout(SSNav, controls::twipsHeight(navHost_));
    sbSSNav_Refresh(SSNav);
}

void SubconCorrectionScreen::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

SubconCorrectionScreen::~SubconCorrectionScreen() { sbSSNav_Reset(SSNav); }
