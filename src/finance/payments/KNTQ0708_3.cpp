#include "finance/payments/KNTQ0708_3.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QResizeEvent>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "finance/payments/payment_status.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

const QString kTipTitle = QStringLiteral("조회정보");
// the finder lists the subcontractors in trade; a name typed and confirmed takes any subcontractor
const QString kFinder = QStringLiteral("SUB_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QString kByName = QStringLiteral("SUB_COM = 'Y' ");
const QString kEveryStyle = QStringLiteral(" 1 = 1 ");
const QColor kDateBack(230, 230, 230), kSubconBack(220, 220, 220), kMonthBack(210, 210, 210), kSubtotalFore(0, 0, 250);

QString trimmed(const controls::LineBox* b) { return b->Text().trimmed(); }

} // namespace

KNTQ0708_3::KNTQ0708_3() : Screen(QStringLiteral("KNTQ0708_3"))
{
    setCaption(QStringLiteral("지급현황 조회"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    controls::resizeTwips(this, 15270, 9000);
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    fmeTOP_BACK->setFixedSize(controls::twipsToPixels(14880), controls::twipsToPixels(840));
    using controls::setTwips;
    const auto caption = [this](const char* text, int left, int top, int width = 1215) {
        auto* t = new lTitle(fmeTOP_BACK);
        t->setCaption(QString::fromUtf8(text));
        setTwips(t, left, top, width, 300);
    };
    const auto month = [this](const char* name, int left) {
        auto* d = new dDate(fmeTOP_BACK);
        d->setObjectName(QString::fromLatin1(name));
        d->setDateKind(QStringLiteral("m"));
        d->setMaxLength(8);
        setTwips(d, left, 60, 1290, 300);
        return d;
    };
    const auto box = [this](const char* name, int left, int width) {
        auto* t = new cText(fmeTOP_BACK);
        t->setObjectName(QString::fromLatin1(name));
        if (width > 0) {
            t->setIsdicbtn(true);
            setTwips(t, left, 60, width, 300);
        } else {
            t->setVisible(false);
        }
        return t;
    };
    const auto day = [this](const char* name, int left) {
        auto* d = new dDate(fmeTOP_BACK);
        d->setObjectName(QString::fromLatin1(name));
        setTwips(d, left, 60, 1290, 300);
        return d;
    };
    caption("청구년월", 30, 60);
    DATYYYYMM = month("DATYYYYMM", 1320);
    caption("지급기간", 2760, 60);
    DATINCOME_DATE = day("DATINCOME_DATE", 4050);
    auto* tilde = new Label(fmeTOP_BACK);
    tilde->setCaption(QStringLiteral("~"));
    tilde->setAlignment(Qt::AlignCenter);
    setTwips(tilde, 5370, 60, 150, 300);
    DATINCOME_DATE2 = day("DATINCOME_DATE2", 5550);
    caption("외주처명", 7020, 60);
    txtCust_NAME = box("txtCust_NAME", 8280, 1500);
    TxtCust_CODE = box("TxtCust_CODE", 0, 0);
    caption("STYLE NO", 9930, 60);
    TXTSTYLE_NO = box("TXTSTYLE_NO", 11190, 3510);
    TXTPO_NO = box("TXTPO_NO", 0, 0);
    auto* kinds = new QWidget(fmeTOP_BACK);
    setTwips(kinds, 30, 420, 2850, 300);
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->setContentsMargins(4, 0, 4, 0);
    const char* kindCaptions[] = {"편직료", "운반비"};
    for (int i = 0; i < 2; ++i) {
        OPT[i] = new OptionButton(kinds);
        OPT[i]->setObjectName(QStringLiteral("OPT%1").arg(i));
        OPT[i]->setCaption(QString::fromUtf8(kindCaptions[i]));
        OPT[i]->setFocusPolicy(Qt::ClickFocus);
        kindRow->addWidget(OPT[i]);
    }
    OPT[0]->setValue(true);
    toggles = new CondPanelToggles(xPanel1, fmeTOP_BACK, [this] { sbPlace(); });
    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);
    DATYYYYMM->setAccessibleName(QStringLiteral("청구년월"));
    DATINCOME_DATE->setAccessibleName(QStringLiteral("지급기간"));
    DATINCOME_DATE2->setAccessibleName(QStringLiteral("지급기간 ~"));
    txtCust_NAME->setAccessibleName(QStringLiteral("외주처명"));
    TXTSTYLE_NO->setAccessibleName(QStringLiteral("STYLE NO"));
    setTabOrder(DATYYYYMM, DATINCOME_DATE);
    setTabOrder(DATINCOME_DATE, DATINCOME_DATE2);
    setTabOrder(DATINCOME_DATE2, txtCust_NAME);
    setTabOrder(txtCust_NAME, TXTSTYLE_NO);

    // another customer: the style chosen under the one before goes
    TxtCust_CODE->Change = [this] {
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
    };
    txtCust_NAME->FindRequest = [this] { sbCustomer_Find({}); };
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCustomer_Find({});
        if (key == vbKeyReturn) fnTrapped([&] { sbCustomer_Enter(); });
    };
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustomer_Enter(); }); };
    TXTSTYLE_NO->FindRequest = [this] {
        if (fnCheckCustInput()) sbStyle_Find({});
    };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        // keys that move on or are held for another key are not typing: Tab past an empty style
        // box, or Shift for Shift+Tab, must not stop the user with the customer-first message
        const bool moving = key == vbKeyTab || key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu;
        const bool typing = !(key >= vbKeyF1 && key <= vbKeyF12) && key != vbKeyReturn && key != vbKeyEscape && !moving;
        if (typing && !fnCheckCustInput()) {
            key = 0;
            return;
        }
        if (key == vbKeyF9) sbStyle_Find({});
        if (key == vbKeyReturn) fnTrapped([&] { sbStyle_Enter(); });
    };
    TXTSTYLE_NO->LostFocus = [this] { fnTrapped([&] { sbStyle_Enter(); }); };
}

KNTQ0708_3::~KNTQ0708_3()
{
    sbSSNav_Reset(SSNav);
    delete xPanel2;
}

void KNTQ0708_3::Form_Load()
{
    mDb = NewSession();
    sbSSNav_Init();
    sbPlace();
    sbForm_Default();
}

void KNTQ0708_3::sbSSNav_Init()
{
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.ColCount = kCols;
    SSNav.LockColor = true;
    SSNav.RowHeightMode = -1;
    SSNav.FixedPageRows = 5;
    sbSSNav_Bind(xPanel2, SSNav, 0);
    sbSSNav_InitButtons(SSNav);
    mHooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
    mHooks.columnInit = [this](const QString& options) { sbSS_ColumnInit(options); };
    mHooks.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    mHooks.caption = [this] { return Caption(); };
    mHooks.graphX1 = 2;
    mHooks.graphX2 = 5;
    mHooks.graphY1 = kPayMoney;
    mHooks.graphY2 = kTotal;
    mHooks.graphDefault = QStringLiteral("[1]2,8");
    sbSSNav_Connect(SSNav, mHooks);
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    SSNav.SS_SUM->SetText(0, 1, QStringLiteral("합계"));
    SSNav.SS->Click = [this](int col, int row) {
        fpSpread& ss = *SSNav.SS;
        if (row == 0 && col >= 1 && ss.MaxRows() > 0) {
            // one direction for the whole grid, alternating from click to click
            mSortAscending = !mSortAscending;
            ss.SortByColumn(col, mSortAscending ? 1 : 2);
            return;
        }
        if (row >= 1) ss.Row = row;
    };
}

void KNTQ0708_3::Form_Activate() { sbForm_Activate(); }

void KNTQ0708_3::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

void KNTQ0708_3::sbSS_ColumnInit(const QString& options)
{
    const int money = 132;
    const int text = kNavKindStatic, left = 0, right = 1, centre = 2, top = 0, middle = 2;
    struct Def {
        const char* header;
        double width;
        int kind, align, vAlign, merge;
        bool hidden, wrap;
    };
    const Def defs[kCols + 1] = {
        {"NO", 4, text, centre, middle, 0, false, false},
        {"거래처코드", 4, text, centre, top, 1, true, false},
        {"청구년월", 7, text, centre, top, 2, false, true},
        {"외주처", 9, text, centre, top, 2, false, false},
        {"지급일자", 9, text, centre, top, 2, false, true},
        {"STYLE NO", 19.5, text, left, middle, 2, false, true},
        {"원단명", 22.12, text, left, middle, 2, false, true},
        {"차수", 2, text, right, middle, 2, true, true},
        {"지급액", 8, money, right, middle, 2, false, false},
        {"지급부가세", 8, money, right, middle, 2, false, false},
        {"합계", 8, money, right, middle, 2, false, false},
        {"바이어", 15, text, centre, middle, 2, false, true},
    };
    for (int c = 0; c <= kCols; ++c) {
        const Def& d = defs[c];
        sbSSNav_SetColumn(SSNav, c, QString::fromUtf8(d.header), d.width, d.kind, d.align, d.vAlign, d.merge, d.hidden, true, false, d.wrap);
    }
    if (options.at(0) == QLatin1Char('1')) sbSSNav_ApplyColumns(SSNav);
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(SSNav);
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(SSNav, kPayDate, controls::twipsHeight(xPanel2));
}

void KNTQ0708_3::sbPlace() { sbSSNav_PlacePanels(SSNav, this, xPanel1, xPanel2, 270); }

void KNTQ0708_3::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    sbSSNav_Resized(SSNav, mHooks, this, xPanel1, xPanel2, 270);
}

void KNTQ0708_3::sbForm_Default()
{
    mode = QStringLiteral("추가");
    for (controls::LineBox* b : std::initializer_list<controls::LineBox*>{DATYYYYMM, txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO})
        b->setText({});
    // the pay period starts at today to today, the billing month empty
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    DATINCOME_DATE->setText(today);
    DATINCOME_DATE2->setText(today);
    OPT[0]->setValue(true);
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), kTipTitle, ToolTip::kIconInformation);
}

void KNTQ0708_3::Data_Insert()
{
    if (mode == QStringLiteral("조회")
        && fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("초기화를 확인합니다."),
                         QStringLiteral("입력된 조회조건 및 조회된 데이타를 모두\r\n초기화 하시겠습니까?\r\n초기화를 원하시면 예 버튼을 누르십시오."))
            != kAnswerYes)
        return;
    sbSSNav_ClearRows(SSNav, 1);
    sbForm_Default();
}

bool KNTQ0708_3::fnDataQuery(const QString&)
{
    fnTrapped([&] { fnDataSSQuery(); });
    return false;
}

void KNTQ0708_3::fnDataSSQuery()
{
    if (trimmed(DATYYYYMM).isEmpty() && trimmed(DATINCOME_DATE).isEmpty() && trimmed(TXTPO_NO).isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("청구년월, 지급일자, 스타일중 하나는 입력해야 합니다."), platform::MB_OK, Caption());
        return;
    }
    QElapsedTimer ticks;
    ticks.start();
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."), QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0,
                  kPointerHourglass);
    sbSSNav_ClearRows(SSNav, 0);
    sbSSNav_Disable(SSNav);
    finance::PaymentStatusConditions c;
    c.month = DATYYYYMM->Text();
    c.fromDate = DATINCOME_DATE->Text();
    c.toDate = DATINCOME_DATE2->Text();
    c.subcon = TxtCust_CODE->Text();
    c.poNo = TXTPO_NO->Text();
    c.freight = OPT[1]->Value();
    const finance::PaymentStatusStatement s = finance::fnPaymentStatusStatement(c);
    const bool opened = mDb->OpenResult(s.sql, s.values);
    mode = QStringLiteral("추가");
    if (!opened) {
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        return;
    }
    std::vector<QStringList> records;
    for (mDb->MoveFirst(); !mDb->EOF(); mDb->MoveNext()) {
        QStringList f;
        for (int k = 0; k < kCols; ++k) f << mDb->GData(k);
        records.push_back(std::move(f));
    }
    mDb->MClose();
    fpSpread& ss = *SSNav.SS;
    if (!records.empty()) {
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."), QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        const finance::PaymentStatusResult result = finance::fnPaymentStatusRows(records);
        ss.setReDraw(false);
        std::size_t next = 0;
        ss.FillRows(1, int(result.rows.size()), [&](std::vector<QString>& fields) {
            if (next >= result.rows.size()) return false;
            const QStringList& f = result.rows[next++].fields;
            fields.assign(kCols, QString());
            for (int i = 0; i < kCols; ++i) fields[std::size_t(i)] = f.value(i);
            return true;
        });
        for (std::size_t i = 0; i < result.rows.size(); ++i) {
            const int level = result.rows[i].level;
            const int row = int(i) + 1;
            if (level != 0) {
                ss.Row = ss.Row2 = row;
                ss.Col = level;
                ss.Col2 = kCols;
                ss.BlockMode = true;
                ss.setBackColor(level == 4 ? kDateBack : level == 3 ? kSubconBack : kMonthBack);
                ss.setForeColor(kSubtotalFore);
                ss.Col = 1;
                ss.Col2 = level;
                ss.setTypeHAlign(2);
                ss.BlockMode = false;
            }
            ss.setRowHeight(row, std::max(kNavRowHeight, ss.MaxTextRowHeight(row)));
        }
        fpSpread& sum = *SSNav.SS_SUM;
        sum.SetText(kPayMoney, 1, result.money.text(0));
        sum.SetText(kPayTax, 1, result.tax.text(0));
        sum.SetText(kTotal, 1, result.total.text(0));
        sbSS_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
        ss.setReDraw(true);
    }
    fnProgressBox(kBoxClose, 0, 0, {}, {});
    QString tip = QStringLiteral("없음");
    if (mode != QStringLiteral("조회")) {
        sbSSNav_ClearRows(SSNav, 1);
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."), QStringLiteral("조회조건을 다시한번 확인하여 주십시오."));
    } else {
        tip = fnQueryInfoText({}, qsizetype(records.size()), ss.MaxRows(), ticks.elapsed()).mid(2); // no first line of its own
    }
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, kTipTitle, ToolTip::kIconInformation);
    ss.setFocus();
}

void KNTQ0708_3::sbCustomer_Find(const QString& like)
{
    const QString condition = like.isEmpty() ? kFinder : kByName + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("외주처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("sname"), condition, QStringLiteral("A"),
               TxtCust_CODE, QStringLiteral("외주처코드"), 9, QStringLiteral("외주처명"), 27, txtCust_NAME, false, QStringLiteral("E"),
               QStringLiteral("N"), 0);
}

void KNTQ0708_3::sbCustomer_Enter()
{
    const QString name = trimmed(txtCust_NAME);
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return;
    }
    if (fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), kByName)) return;
    TxtCust_CODE->setText({});
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, kByName, true);
    if (trimmed(TxtCust_CODE).isEmpty()) sbCustomer_Find(name);
    if (trimmed(TxtCust_CODE).isEmpty()) {
        txtCust_NAME->setText({});
        txtCust_NAME->setFocus();
    }
}

bool KNTQ0708_3::fnCheckCustInput()
{
    if (!trimmed(TxtCust_CODE).isEmpty() && !trimmed(txtCust_NAME).isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "),
                                        platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("입력 확인"));
    TXTSTYLE_NO->setText({});
    TXTPO_NO->setText({});
    txtCust_NAME->setFocus();
    return false;
}

QString KNTQ0708_3::fnCustWhere() const { return kEveryStyle; }

void KNTQ0708_3::sbStyle_Find(const QString& like)
{
    const QString condition =
        like.isEmpty() ? fnCustWhere() : fnCustWhere() + QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(like) + QStringLiteral("%' \n");
    fnCodeFind(QStringLiteral("STYLE NO 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), condition,
               QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, false, QStringLiteral("N"),
               QStringLiteral("N"), 0);
}

void KNTQ0708_3::sbStyle_Enter()
{
    const QString style = trimmed(TXTSTYLE_NO);
    if (style.isEmpty()) {
        TXTPO_NO->setText({});
        return;
    }
    if (trimmed(TxtCust_CODE).isEmpty()) {
        // without a subcontractor no style is taken
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
        return;
    }
    if (fnPairStands(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), fnCustWhere())) return;
    TXTPO_NO->setText({});
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2, fnCustWhere(), true);
    if (trimmed(TXTPO_NO).isEmpty()) sbStyle_Find(style);
    if (trimmed(TXTPO_NO).isEmpty()) {
        TXTSTYLE_NO->setText({});
        if (!gbQueryBusy) TXTSTYLE_NO->setFocus();
    }
}
