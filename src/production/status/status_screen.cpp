#include "production/status/status_screen.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/colors.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/number_text.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "production/status/load_plan.h"
#include "yarn/stock/stock_settings.h"

namespace production {

namespace {

const QString kCustomerFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QString kTipTitle = QStringLiteral("조회정보");
const QColor kNeedleTotalBack(220, 220, 220);
const QColor kOrderTotalBack(210, 210, 210);
const QColor kTotalFore(0, 0, 250);

bool isEditableColumn(int col) { return (col >= 18 && col <= 21) || (col >= kPlanFirstColumn && col <= kPlanLastColumn); }

void message(const QString& text, const QString& title) { platform::Dialogs::current().msgBox(text, platform::MB_OK, title); }

// A number typed into a condition list, 0 when empty or not a number.
QString numberOrZero(const QString& text)
{
    bool ok = false;
    const double v = fnNumberValue(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? QString::number(v, 'g', 15) : QStringLiteral("0");
}

// The decimals a summed column's cells keep: whole numbers for the order kg, kg a day, work
// minutes and, on the entry screen, the plan; one decimal for the rest.
int shownDecimals(int col, bool entry)
{
    if (col >= kPlanFirstColumn && col <= kPlanLastColumn) return entry ? 0 : 1;
    return col == 13 || col == 20 || col == 22 ? 0 : 1;
}

// The figure a data row adds to a recomputed column. A cell keeps a value rounded to the decimals
// it shows, so a kg a day of 150.4 from the query lies in its cell as 150: while the cell still
// holds that rounding the row adds the query's own figure, as the query's subtotals did, and only
// a value the clerk changed is taken from the cell. Otherwise the first key released in the column
// moved every subtotal by the roundings of the rows nobody touched (a 5 typed over a 0 put 6 on
// the total).
QString rowFigure(const QString& kept, const QString& held, int decimals)
{
    bool keptOk = false, heldOk = false;
    const double k = fnNumberValue(kept.trimmed(), &keptOk), h = fnNumberValue(held.trimmed(), &heldOk);
    if (!keptOk || !heldOk) return held;
    const double scale = std::pow(10.0, decimals);
    return std::abs(std::round(k * scale) / scale - h) < 0.5 / scale ? kept : held;
}

} // namespace

StatusScreen::StatusScreen(const QString& id, const QString& caption, bool entry) : Screen(id), mEntry(entry)
{
    setCaption(caption);
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    auto* grid = new QGridLayout(fmeTOP_BACK);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const auto title = [&](const char* caption, int row, int col) {
        auto* t = new lTitle(fmeTOP_BACK);
        t->setCaption(QString::fromUtf8(caption));
        grid->addWidget(t, row, col);
    };
    const auto text = [&](const char* name, int width) {
        auto* box = new cText(fmeTOP_BACK);
        box->setObjectName(QString::fromLatin1(name));
        if (width) box->setMinimumWidth(width);
        return box;
    };
    const auto combo = [&](const char* name, int width) {
        auto* box = new ComboBox(fmeTOP_BACK);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumWidth(width);
        return box;
    };
    // Created in the order Tab goes round them.
    title("기준일자", 0, 0);
    TXTSTD_DATE = new dDate(fmeTOP_BACK);
    TXTSTD_DATE->setObjectName(QStringLiteral("TXTSTD_DATE"));
    grid->addWidget(TXTSTD_DATE, 0, 1);
    title("업체명", 0, 2);
    TxtCust_CODE = text("TxtCust_CODE", 0);
    TxtCust_CODE->setVisible(false);
    txtCust_NAME = text("txtCust_NAME", 150);
    txtCust_NAME->setIsdicbtn(true);
    grid->addWidget(txtCust_NAME, 0, 3);
    title("바이어", 0, 4);
    TXTBUY_CODE = text("TXTBUY_CODE", 0);
    TXTBUY_CODE->setVisible(false);
    TXTBUY_NAME = text("TXTBUY_NAME", 150);
    TXTBUY_NAME->setIsdicbtn(true);
    grid->addWidget(TXTBUY_NAME, 0, 5, 1, 3);
    title("기종구분", 1, 0);
    CBOTG_CODE1 = combo("CBOTG_CODE1", 40);
    CBOTG_CODE1->setVisible(false);
    CBOTG_NAME1 = combo("CBOTG_NAME1", 110);
    grid->addWidget(CBOTG_NAME1, 1, 1);
    title("기계인치", 1, 2);
    CBOMACH_INCH = combo("CBOMACH_INCH", 80);
    grid->addWidget(CBOMACH_INCH, 1, 3);
    title("침  수", 1, 4);
    CBOCHIM_CNT = combo("CBOCHIM_CNT", 80);
    grid->addWidget(CBOCHIM_CNT, 1, 5);
    title("기계대수", 1, 6);
    TXTMACH_CNT = text("TXTMACH_CNT", 60);
    grid->addWidget(TXTMACH_CNT, 1, 7);
    title("가동율", 1, 8);
    TXTOP_RATIO = text("TXTOP_RATIO", 60);
    grid->addWidget(TXTOP_RATIO, 1, 9);
    // The names beside the hidden codes only show what a lookup found, in the display yellow.
    for (QWidget* shown : std::initializer_list<QWidget*>{CBOTG_NAME1, TXTBUY_NAME, txtCust_NAME})
        controls::setBackColor(shown, controls::kDisplayColor);
    for (cText* shown : {TXTMACH_CNT, TXTOP_RATIO}) {
        shown->setLocked(true);
        shown->setFocusPolicy(Qt::NoFocus);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    grid->setColumnStretch(10, 1);
    toggles = new CondPanelToggles(xPanel1, fmeTOP_BACK, [this] { sbRelayout(); });
    // Open, the panel stands as high as the old screens' (2085 twips), the grid panel under it.
    toggles->setShownHeight(2085);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);
    resize(1100, 640);
    if (mEntry)
        setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    else
        setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_PRINT, BTN_EXIT});

    CBOTG_NAME1->Click = [this] {
        CBOTG_CODE1->setListIndex(CBOTG_NAME1->ListIndex());
        fnTrapped([&] { sbCombo_InchFill(); });
    };
    CBOMACH_INCH->Click = [this] { fnTrapped([&] { sbCombo_ChimFill(); }); };

    TxtCust_CODE->Change = [this] {
        if (!TxtCust_CODE->Text().trimmed().isEmpty())
            fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"),
                         QStringLiteral("SNAME"), 1);
    };
    const auto custFinder = [this] {
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                   QStringLiteral("SNAME"), kCustomerFilter, QStringLiteral("A"), TxtCust_CODE,
                   QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, txtCust_NAME, true,
                   QStringLiteral("E"), QStringLiteral("N"), 0);
    };
    txtCust_NAME->FindRequest = custFinder;
    txtCust_NAME->KeyDown = [this, custFinder](int& key, int) {
        if (key == vbKeyF9) custFinder();
        if (key == vbKeyReturn) fnTrapped([&] { if (sbCustomerLookup()) key = 0; });
    };
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustomerLookup(); }); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);

    const auto buyFinder = [this] {
        fnCodeFind(QStringLiteral("바이어 찾기"), QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                   QStringLiteral("BUY_NAME"), {}, QStringLiteral("A"), TXTBUY_CODE, QStringLiteral("바이어 코드"), 10,
                   QStringLiteral("바이어명"), 27, TXTBUY_NAME, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    };
    TXTBUY_NAME->FindRequest = buyFinder;
    TXTBUY_NAME->KeyDown = [this, buyFinder](int& key, int) {
        if (key == vbKeyF9) buyFinder();
        if (key == vbKeyReturn) fnTrapped([&] { if (sbBuyerLookup()) key = 0; });
    };
    TXTBUY_NAME->LostFocus = [this] { fnTrapped([&] { sbBuyerLookup(); }); };
    sbNameEmptiesCode(TXTBUY_NAME, TXTBUY_CODE);
}

// ---- lookups ----

bool StatusScreen::sbCustomerLookup()
{
    const QString name = txtCust_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return false;
    }
    if (fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"),
                        QStringLiteral("SNAME")))
        return false;
    TxtCust_CODE->setText({});
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                 2, kCustomerFilter);
    if (TxtCust_CODE->Text().trimmed().isEmpty())
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                   QStringLiteral("SNAME"),
                   kCustomerFilter + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%'"),
                   QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27,
                   txtCust_NAME, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        txtCust_NAME->setText({});
        if (!gbQueryBusy) {
            txtCust_NAME->setFocus();
            return true;
        }
    }
    return false;
}

bool StatusScreen::sbBuyerLookup()
{
    const QString name = TXTBUY_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TXTBUY_CODE->setText({});
        return false;
    }
    if (fnPairStands(*TXTBUY_CODE, *TXTBUY_NAME, QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                        QStringLiteral("BUY_NAME")))
        return false;
    TXTBUY_CODE->setText({});
    fnCodeToName(*TXTBUY_CODE, *TXTBUY_NAME, QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                 QStringLiteral("BUY_NAME"), 2);
    if (TXTBUY_CODE->Text().trimmed().isEmpty())
        fnCodeFind(QStringLiteral("바이어 찾기 "), QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"),
                   QStringLiteral("BUY_NAME"),
                   QStringLiteral("BUY_NAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%'"), QStringLiteral("A"),
                   TXTBUY_CODE, QStringLiteral("바이어 코드"), 10, QStringLiteral("바이어 명"), 27, TXTBUY_NAME, true,
                   QStringLiteral("E"), QStringLiteral("N"), 0);
    if (TXTBUY_CODE->Text().trimmed().isEmpty()) {
        TXTBUY_NAME->setText({});
        if (!gbQueryBusy) {
            TXTBUY_NAME->setFocus();
            return true;
        }
    }
    return false;
}

// ---- lists ----

void StatusScreen::sbCombo_TGFill()
{
    sbCombo_FillPair(*CBOTG_CODE1, *CBOTG_NAME1,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, '' AS SORT_SEQ1 \r\n UNION \r\n"
                                    "select rtrim(tg_code1) AS TG_CODE, rtrim(tg_name1) AS TG_NAME, SORT_SEQ1 \r\n"
                                    " from mk_textile_group order by SORT_SEQ1, TG_CODE "));
}

namespace {

QString latestHeldSnapshot(const QString& date)
{
    return QStringLiteral("WHERE STD_DATE = ( SELECT MAX(STD_DATE) FROM MK_GAMA\nWHERE STD_DATE <= ") + fnSqlStr(date)
        + QStringLiteral(")\n");
}

// The machines held of a machine type are kept under its code or under its fabric groups, as the
// procedure reads them.
QString typeFilter(const QString& type)
{
    const QString code = fnSqlStr(type);
    return QStringLiteral(" AND (TG_CODE = %1 OR TG_CODE IN (SELECT TG_CODE FROM MK_TEXTILE_GROUP WHERE TG_CODE1 = %1))\n")
        .arg(code);
}

} // namespace

void StatusScreen::sbCombo_InchFill()
{
    QString sql = QStringLiteral("SELECT DISTINCT INCH AS DATA FROM MK_GAMA\n") + latestHeldSnapshot(TXTSTD_DATE->Text());
    if (CBOTG_NAME1->ListIndex() > 0) sql += typeFilter(CBOTG_CODE1->Text());
    if (CBOMACH_INCH->ListIndex() > 0) sql += QStringLiteral(" AND INCH = ") + fnSqlStr(CBOMACH_INCH->Text()) + '\n';
    sbCombo_Fill(*CBOMACH_INCH, sql + QStringLiteral("ORDER BY DATA"), QString());
}

void StatusScreen::sbCombo_ChimFill()
{
    QString sql = QStringLiteral("SELECT DISTINCT CHIM_CNT AS DATA FROM MK_GAMA\n") + latestHeldSnapshot(TXTSTD_DATE->Text());
    if (CBOTG_NAME1->ListIndex() >= 0) sql += typeFilter(CBOTG_CODE1->Text());
    if (CBOMACH_INCH->ListIndex() >= 0) sql += QStringLiteral(" AND INCH = ") + fnSqlStr(CBOMACH_INCH->Text()) + '\n';
    if (CBOCHIM_CNT->ListIndex() >= 0) sql += QStringLiteral(" AND CHIM_CNT = ") + fnSqlStr(CBOCHIM_CNT->Text()) + '\n';
    sbCombo_Fill(*CBOCHIM_CNT, sql + QStringLiteral("ORDER BY DATA"), QString());
}

// ---- load, layout, reset ----

void StatusScreen::Form_Load()
{
    mDb = NewSession();
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.ColCount = kStatusColumns - 1;
    SSNav.LockColor = false;
    sbSSNav_Bind(xPanel2, SSNav, 0);
    sbSSNav_StepTips(SSNav);
    sbSSNav_InitButtons(SSNav);
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    mHooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
    mHooks.columnInit = [this](const QString& options) { sbSS_ColumnInit(options); };
    mHooks.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    mHooks.caption = [this] { return Caption(); };
    mHooks.graphX1 = 3;
    mHooks.graphX2 = 8;
    mHooks.graphY1 = 10;
    mHooks.graphY2 = 12;
    mHooks.graphDefault = QStringLiteral("[1]3,10");
    sbSSNav_Connect(SSNav, mHooks);
    fpSpread& ss = *SSNav.SS;
    ss.DblClick = [this](int, int row) { fnTrapped([&] { sbSS_DrillDown(row); }); };
    ss.KeyDown = [this](int& key, int) {
        fpSpread& g = *SSNav.SS;
        if (key == vbKeyReturn && g.ActiveCol() == 19) {
            g.commitEditors();
            g.SetActiveCell(20, g.ActiveRow());
            key = 0;
        }
    };
    ss.KeyUp = [this](int& key, int) {
        const int col = SSNav.SS->ActiveCol();
        if (key != vbKeyReturn && fnStatusColumnSummed(col) && col >= 20) sbSS_ColSumRecalc(col);
    };
    ss.Change = [this](int col, int row) { sbCellChanged(col, row); };
    sbPlace();
    sbForm_Default();
    fnTrapped([&] { sbCombo_TGFill(); });
}

void StatusScreen::Form_Activate() { sbForm_Activate(); }

void StatusScreen::Data_Exit()
{
    if (!isUnloading() && isLoaded()) {
        Screen::Data_Exit(); // closes the screen, which runs this again
        return;
    }
    sbSSNav_Reset(SSNav);
    Screen::Data_Exit();
}

void StatusScreen::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

void StatusScreen::sbSS_ColumnInit(const QString& options)
{
    auto& n = SSNav;
    const int text = kNavKindStatic, edit = kNavKindEdit, whole = kNavKindNumber, one = 131;
    const int left = 0, centre = 2, right = 1, vc = 2, none = ss::MergeNone, restricted = ss::MergeRestricted;
    const int plan = mEntry ? whole : one;
    struct Col {
        const char* header;
        double width;
        int kind, align, merge;
        bool hidden, locked;
    };
    const Col cols[] = {
        {"NO", 4, text, centre, restricted, false, true},
        {"기종", 2, text, centre, restricted, true, true},
        {"기계인치", 3, text, centre, restricted, true, true},
        {"침수", 3, text, centre, restricted, false, true},
        {"기계대수", 8, text, left, restricted, true, true},
        {"가마현황", 3, text, centre, restricted, false, true},
        {"ORD_GUBN", 3, text, left, restricted, true, true},
        {"BUY_CODE", 8, text, left, restricted, true, true},
        {"바이어", 9, text, left, restricted, false, true},
        {"COM_CODE", 4, text, left, restricted, true, true},
        {"STYLE_NO", 13, text, left, none, false, true},
        {"납기일", 7, text, centre, none, false, true},
        {"사종및 조직", 20, text, left, none, false, true},
        {"오더량", 8, whole, right, none, false, true},
        {"편직량", 8, one, right, none, false, true},
        {"오더잔량", 8, one, right, none, false, true},
        {"중량", 6, text, centre, none, false, true},
        {"절중량", 4, one, centre, none, false, true},
        {"루프장", 6, edit, centre, none, false, false},
        {"비고", 12, edit, left, none, false, false},
        {"1일편직량", 4, whole, centre, none, false, false},
        {"편직대수", 4, one, centre, none, false, false},
        {"작업시간", 4, whole, centre, none, true, true},
        {"TG_CODE", 4, text, centre, none, true, true},
        {"TF_CODE", 4, text, centre, none, true, true},
        {"TFS_CODE", 4, text, centre, none, true, true},
        {"YARN_GUBUN", 10, text, centre, none, true, true},
    };
    int c = 0;
    for (const Col& k : cols) {
        sbSSNav_SetColumn(n, c, QString::fromUtf8(k.header), k.width, k.kind, k.align, vc, k.merge, k.hidden, k.locked,
                          false, false);
        ++c;
    }
    for (int d = 1; d <= kPlanDays; ++d, ++c)
        sbSSNav_SetColumn(n, c, QStringLiteral("DAY+%1").arg(d), 3, plan, centre, vc, none, false, false, false, false);
    for (int w = 1; w <= kPlanWeeks; ++w, ++c)
        sbSSNav_SetColumn(n, c, QStringLiteral("WEEK+%1").arg(w), 3, plan, centre, vc, none, false, false, false, false);
    if (options.at(0) == QLatin1Char('1')) {
        sbSSNav_ApplyColumns(n);
        // The widths of the editable texts are those of their columns.
        fpSpread& ss = *n.SS;
        for (const auto& [col, size] : {std::pair{18, 30}, std::pair{19, 100}}) {
            ss.Col = col;
            ss.Row = -1;
            ss.setTypeEditLen(size);
        }
    }
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(n);
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(n, 14, controls::twipsHeight(xPanel2));
}

void StatusScreen::sbPlace()
{
    if (!SSNav.SS) return;
    const int w = std::max(6000, controls::twipsWidth(this)), h = std::max(4000, controls::twipsHeight(this));
    const int top = toggles->shown() ? controls::twipsHeight(xPanel1) + 90 : 45;
    controls::setTwips(xPanel1, 45, 45, w - 90, controls::twipsHeight(xPanel1));
    controls::setTwips(xPanel2, 45, top, w - 90, h - top - 45);
    controls::setTwips(SSNav.SS, 90, 300, controls::twipsWidth(xPanel2) - 510, 3000);
    sbSSNav_ArrangeStrip(SSNav);
}

void StatusScreen::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    sbRelayout();
}

void StatusScreen::sbRelayout()
{
    if (!SSNav.SS) return;
    sbPlace();
    sbSSNav_Resized(SSNav, controls::twipsHeight(xPanel2), [this] { sbSS_ColumnInit(QStringLiteral("001")); });
}

void StatusScreen::sbSetConditionsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{TXTSTD_DATE, TXTBUY_NAME, txtCust_NAME, CBOTG_NAME1, CBOMACH_INCH,
                                                     CBOCHIM_CNT})
        w->setEnabled(on);
}

void StatusScreen::sbForm_Default()
{
    mode = QStringLiteral("추가");
    mGrid = StatusGrid();
    for (cText* box : {TxtCust_CODE, txtCust_NAME, TXTBUY_CODE, TXTBUY_NAME, TXTMACH_CNT, TXTOP_RATIO}) box->setText({});
    TXTSTD_DATE->setText(data::fnDatabaseTodayText());
    sbSetConditionsEnabled(true);
    for (ComboBox* list : {CBOTG_CODE1, CBOTG_NAME1, CBOMACH_INCH, CBOCHIM_CNT}) list->setListIndex(-1);
    TxtCust_CODE->setText(yarn::fnStockDefaultCustomer());
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), kTipTitle,
                  ToolTip::kIconInformation);
    sbForm_MarkClean();
}

void StatusScreen::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    sbSSNav_ClearRows(SSNav, 1);
    sbForm_Default();
    sbMarkSaved();
}

// ---- query ----

bool StatusScreen::fnBusinessRule()
{
    const auto refuse = [](const char* text, const char* title, QWidget* focus) {
        message(QString::fromUtf8(text), QString::fromUtf8(title));
        focus->setFocus();
        return false;
    };
    if (TXTSTD_DATE->Text().trimmed().isEmpty()) return refuse("기준일자를 선택하십시오.", "기준일자 누락", TXTSTD_DATE);
    if (CBOTG_CODE1->ListIndex() < 0) return refuse("기종을 선택하십시오.", "기종 누락", CBOTG_NAME1);
    if (CBOMACH_INCH->Text().trimmed().isEmpty()) return refuse("기계인치를 선택하십시오.", "기계인치 누락", CBOMACH_INCH);
    if (mEntry && TxtCust_CODE->Text().trimmed().isEmpty())
        return refuse("업체명을 선택하십시오.", "업체명 누락", txtCust_NAME);
    return true;
}

void StatusScreen::Data_Query()
{
    if (!fnBusinessRule()) return;
    fnTrappedQuery();
}

void StatusScreen::fnTrappedQuery()
{
    if (!fnConfirmUnsaved()) return;
    gbQueryBusy = true;
    fnTrapped([&] { fnDataSSQuery(); });
    gbQueryBusy = false;
}

StatusConditions StatusScreen::fnConditions() const
{
    return {TXTSTD_DATE->Text().trimmed(), TxtCust_CODE->Text().trimmed(), CBOTG_CODE1->Text().trimmed(),
            TXTBUY_CODE->Text().trimmed(), CBOMACH_INCH->Text().trimmed(), CBOCHIM_CNT->Text().trimmed()};
}

void StatusScreen::fnDataSSQuery()
{
    const StatusConditions c = fnConditions();
    if (!fnIsValidDate(c.date)) {
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QString::fromUtf8(kBaseDateMessage),
                      QStringLiteral("기준일자가 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 "
                                     "주십시오.\r\n\r\n※ 형식 : YYYY/MM/DD (예:2000/01/01)"));
        return;
    }
    QElapsedTimer ticks;
    ticks.start();
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                  QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0, kPointerHourglass);
    sbSSNav_ClearRows(SSNav, 0);
    sbSSNav_Disable(SSNav);
    mGrid = StatusGrid();
    TXTMACH_CNT->setText({});
    TXTOP_RATIO->setText({});
    // Texts quoted, the inch and needle count as the numbers they read as.
    const QString sql = QStringLiteral(" EXEC KNTI0115 %1, %2, %3, %4, %5, %6, %7")
                            .arg(fnSqlStr(c.date), fnSqlStr(c.customer), fnSqlStr(c.type), fnSqlStr(c.buyer),
                                 numberOrZero(c.inch), numberOrZero(c.needle), fnSqlStr(gsUserCode.trimmed()));
    const bool opened = mDb->OpenResult(sql, 1, 3);
    mode = QStringLiteral("추가");
    if (!opened) {
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        sbErrorBox(mDb->ErrorText());
        return;
    }
    std::vector<QStringList> records;
    for (mDb->MoveFirst(); !mDb->EOF(); mDb->MoveNext()) {
        QStringList fields;
        for (int k = 0; k < mDb->FieldCount(); ++k) fields << mDb->GData(k);
        records.push_back(std::move(fields));
    }
    mDb->MClose();
    QString stamp, error;
    if (!records.empty() && !fnSnapshotStamp(*mDb, c, &stamp, &error)) {
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        sbErrorBox(error);
        return;
    }
    fpSpread& ss = *SSNav.SS;
    if (!records.empty()) {
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                      QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        mGrid = fnBuildStatusGrid(records, CBOTG_NAME1->Text().trimmed());
        mGrid.stamp = stamp;
        ss.setReDraw(false);
        sbShowRows();
        sbSS_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
        ss.setReDraw(true);
        TXTMACH_CNT->setText(fnStatusNumberText(mGrid.machineCount));
        if (mGrid.ratio) TXTOP_RATIO->setText(QString::number(*mGrid.ratio, 'f', 2));
        sbSetConditionsEnabled(false);
    }
    fnProgressBox(kBoxClose, 0, 0, {}, {});
    QString tip = QStringLiteral("없음");
    if (mode != QStringLiteral("조회")) {
        sbSSNav_ClearRows(SSNav, 1);
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."),
                      QStringLiteral("조회조건을 다시한번 확인하여 주십시오."));
    } else {
        tip = fnQueryInfoText(QStringLiteral("조회기준일 : ") + c.date, mGrid.records, ss.MaxRows(), ticks.elapsed());
    }
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, kTipTitle, ToolTip::kIconInformation);
    sbMarkSaved();
    ss.setFocus();
}

void StatusScreen::sbWriteRowCells(int gridRow, const QStringList& cells, const QList<int>& columns)
{
    fpSpread& ss = *SSNav.SS;
    for (int col : columns) ss.SetText(col, gridRow, cells.value(col));
}

void StatusScreen::sbShowRows()
{
    fpSpread& ss = *SSNav.SS;
    fpSpread& sum = *SSNav.SS_SUM;
    const int n = static_cast<int>(mGrid.rows.size());
    ss.setMaxRows(n);
    const auto block = [&ss](int c1, int r, int c2, const std::function<void()>& set) {
        ss.Col = c1;
        ss.Row = r;
        ss.Col2 = c2;
        ss.Row2 = r;
        ss.BlockMode = true;
        set();
        ss.BlockMode = false;
    };
    for (int r = 1; r <= n; ++r) {
        const StatusRow& row = mGrid.rows[std::size_t(r - 1)];
        for (int col = 1; col < kStatusColumns; ++col)
            if (!row.cells.value(col).isEmpty()) ss.SetText(col, r, row.cells.value(col));
        if (row.kind == StatusRowKind::Data) continue;
        const QColor back = row.kind == StatusRowKind::NeedleTotal ? kNeedleTotalBack : kOrderTotalBack;
        block(3, r, kStatusColumns - 1, [&] {
            ss.setBackColor(back);
            ss.setForeColor(kTotalFore);
        });
        block(1, r, 3, [&] { ss.setTypeHAlign(2); });
        block(1, r, kStatusColumns - 1, [&] { ss.setLock(true); });
        ss.AddCellSpan(3, r, 9, 1);
    }
    for (int col = 1; col < kStatusColumns; ++col)
        if (!mGrid.total.value(col).isEmpty()) sum.SetText(col, 1, mGrid.total.value(col));
}

// ---- edits ----

void StatusScreen::sbCellChanged(int col, int row)
{
    if (row < 1 || row > static_cast<int>(mGrid.rows.size()) || !isEditableColumn(col)) return;
    StatusRow& kept = mGrid.rows[std::size_t(row - 1)];
    if (kept.kind != StatusRowKind::Data) return;
    kept.cells[col] = rowFigure(kept.cells.value(col), SSNav.SS->GetValue(col, row), shownDecimals(col, mEntry));
    if (mEntry) SSNav.SS->SetText(0, row, QStringLiteral("U"));
    if (fnStatusColumnSummed(col)) sbSS_ColSumRecalc(col);
}

void StatusScreen::sbSS_ColSumRecalc(int col)
{
    if (!fnStatusColumnSummed(col) || mGrid.rows.empty()) return;
    fpSpread& ss = *SSNav.SS;
    for (std::size_t r = 0; r < mGrid.rows.size(); ++r)
        if (mGrid.rows[r].kind == StatusRowKind::Data) {
            QString& kept = mGrid.rows[r].cells[col];
            kept = rowFigure(kept, ss.GetValue(col, int(r) + 1), shownDecimals(col, mEntry));
        }
    fnRecalcStatusColumn(mGrid, col);
    for (std::size_t r = 0; r < mGrid.rows.size(); ++r)
        if (mGrid.rows[r].kind != StatusRowKind::Data) ss.SetText(col, int(r) + 1, mGrid.rows[r].cells[col]);
    SSNav.SS_SUM->SetText(col, 1, mGrid.total[col]);
}

void StatusScreen::sbGridToRows()
{
    fpSpread& ss = *SSNav.SS;
    ss.commitEditors();
    for (std::size_t r = 0; r < mGrid.rows.size(); ++r) {
        StatusRow& row = mGrid.rows[r];
        if (row.kind != StatusRowKind::Data) continue;
        for (int col = 1; col < kStatusColumns; ++col)
            if (isEditableColumn(col)) row.cells[col] = ss.GetText(col, int(r) + 1);
    }
}

// ---- drill-down ----

void StatusScreen::sbSS_DrillDown(int row)
{
    const QString log = QStringLiteral("KNTQ0306");
    if (!isScreenRegistered(log)) return;
    fpSpread& ss = *SSNav.SS;
    const auto cell = [&](int col) { return row >= 1 && row <= ss.MaxRows() ? ss.GetText(col, row).trimmed() : QString(); };
    const std::pair<const char*, QString> conditions[] = {
        {"NOWDate", TXTSTD_DATE->Text()}, {"TxtCust_CODE", TxtCust_CODE->Text()}, {"CBOTG_CODE", cell(23)},
        {"TXTTF_CODE", cell(24)},         {"TXTTFS_CODE", cell(25)},           {"TXTBUY_CODE", cell(7)},
        {"txtCHIM_CNT", cell(3)},         {"TXTYARN_GUBUN", cell(26)},         {"TXTMACH_INCH", cell(1)},
    };
    Screen* target = fnScreenLoad(log);
    if (!target) return;
    for (const auto& [name, value] : conditions) {
        QWidget* w = target->findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* list = qobject_cast<ComboBox*>(w))
            list->setText(value);
        else if (auto* box = qobject_cast<controls::LineBox*>(w))
            box->setText(value);
    }
    target->Tag = Name();
    target->SetFocus();
}

} // namespace production
