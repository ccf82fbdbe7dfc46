#include "orders/worksheets/KNTQ0117.h"

#include <algorithm>

#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLocale>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "platform/clock.h"

namespace {

const QString kCustomerFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QString kTipTitle = QStringLiteral("조회정보");

} // namespace

KNTQ0117::KNTQ0117() : Screen(QStringLiteral("KNTQ0117"))
{
    setCaption(QStringLiteral("스타일 변경내역 조회"));
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    auto* row = new QHBoxLayout(fmeTOP_BACK);
    row->setContentsMargins(4, 0, 4, 2);
    const auto title = [&](const char* caption) {
        auto* t = new lTitle(xPanel1);
        t->setCaption(QString::fromUtf8(caption));
        row->addWidget(t);
    };
    title("일  자");
    FRMDate = new dDate(xPanel1);
    FRMDate->setObjectName(QStringLiteral("FRMDate"));
    NOWDate = new dDate(xPanel1);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    row->addWidget(FRMDate);
    row->addWidget(new QLabel(QStringLiteral("~"), xPanel1));
    row->addWidget(NOWDate);
    row->addSpacing(12);
    title("거래처명");
    TxtCust_CODE = new cText(xPanel1);
    TxtCust_CODE->setObjectName(QStringLiteral("TxtCust_CODE"));
    TxtCust_CODE->setVisible(false);
    txtCust_NAME = new cText(xPanel1);
    txtCust_NAME->setObjectName(QStringLiteral("txtCust_NAME"));
    txtCust_NAME->setIsdicbtn(true);
    txtCust_NAME->setMinimumWidth(140);
    row->addWidget(txtCust_NAME);
    row->addSpacing(12);
    title("STYLE NO");
    TXTSTYLE_NO = new cText(xPanel1);
    TXTSTYLE_NO->setObjectName(QStringLiteral("TXTSTYLE_NO"));
    TXTSTYLE_NO->setMinimumWidth(140);
    row->addWidget(TXTSTYLE_NO);
    for (int i = 0; i < 2; ++i) {
        OPTSTYLE[i] = new OptionButton(xPanel1);
        OPTSTYLE[i]->setObjectName(QStringLiteral("OPTSTYLE%1").arg(i));
        OPTSTYLE[i]->setCaption(i == 0 ? QStringLiteral("변경전") : QStringLiteral("변경후"));
        row->addWidget(OPTSTYLE[i]);
    }
    OPTSTYLE[0]->setValue(true);
    // opened or closed, the panel lays the screen out as a resize does: the grid fills its panel
    toggles = new CondPanelToggles(xPanel1, fmeTOP_BACK, [this] { sbSSNav_Resized(SSNav, mHooks, this, xPanel1, xPanel2, 270); });

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);
    resize(900, 560);
    setOfferedButtons({BTN_QUERY, BTN_EXIT});

    TxtCust_CODE->Change = [this] {
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"),
                     QStringLiteral("SNAME"), 1, kCustomerFilter, true);
        TXTSTYLE_NO->setText({});
    };
    const auto finder = [this](const QString& condition) {
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                   QStringLiteral("SNAME"), condition, QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"),
                   10, QStringLiteral("거래처명"), 27, txtCust_NAME, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    };
    txtCust_NAME->FindRequest = [finder] { finder(kCustomerFilter); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [this, finder](int& key, int) {
        if (key == vbKeyF9) finder(kCustomerFilter);
        if (key == vbKeyReturn) fnTrapped([&] { sbCustNameLookup(); });
    };
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustNameLookup(); }); };
}

void KNTQ0117::sbCustNameLookup()
{
    const QString name = txtCust_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return;
    }
    // The name box already shows the chosen customer's name.
    if (txtCust_NAME->Text() == name
        && fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME")))
        return;
    TxtCust_CODE->setText({});
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                 2, kCustomerFilter, true);
    if (TxtCust_CODE->Text().trimmed().isEmpty())
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                   QStringLiteral("SNAME"),
                   kCustomerFilter + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%'"),
                   QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27,
                   txtCust_NAME, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        txtCust_NAME->setText({});
        if (!gbQueryBusy) txtCust_NAME->setFocus();
    }
}

void KNTQ0117::Form_Load()
{
    mDb = NewSession();
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.ColCount = 5;
    SSNav.LockColor = true;
    SSNav.RowHeightMode = -1;
    SSNav.FixedPageRows = 11;
    sbSSNav_Bind(xPanel2, SSNav, 0);
    sbSSNav_InitButtons(SSNav);
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    mHooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
    mHooks.columnInit = [this](const QString& options) { sbSS_ColumnInit(options); };
    mHooks.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    mHooks.caption = [this] { return Caption(); };
    sbSSNav_Connect(SSNav, mHooks);
    // No column of the grid holds a number: nothing to graph.
    SSNav.cmdSS_MOVE_GRP->Click = [this] { SSNav.SS->setFocus(); };
    SSNav.cmdSS_MOVE_GRP->MouseDown = nullptr;
    sbPlace();
    sbForm_Default();
}

void KNTQ0117::Form_Activate() { sbForm_Activate(); }

void KNTQ0117::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

void KNTQ0117::sbSS_ColumnInit(const QString& options)
{
    auto& n = SSNav;
    const int text = 5, left = 0, centre = 2, vCentre = 2, none = ss::MergeNone, restricted = ss::MergeRestricted;
    sbSSNav_SetColumn(n, 0, QStringLiteral("NO"), 4, text, centre, vCentre, none, false, true, false, false);
    sbSSNav_SetColumn(n, 1, QStringLiteral("변경일자"), 10, text, centre, vCentre, restricted, false, true, false, true);
    sbSSNav_SetColumn(n, 2, QStringLiteral("COM_CODE"), 4, text, centre, vCentre, restricted, true, true, false, false);
    sbSSNav_SetColumn(n, 3, QStringLiteral("거래처"), 10, text, centre, vCentre, restricted, false, true, false, true);
    sbSSNav_SetColumn(n, 4, QStringLiteral("변경전 스타일"), 15, text, left, vCentre, restricted, false, true, false, true);
    sbSSNav_SetColumn(n, 5, QStringLiteral("변경후 스타일"), 15, text, left, vCentre, restricted, false, true, false, true);
    if (options.at(0) == QLatin1Char('1')) sbSSNav_ApplyColumns(n);
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(n);
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(n, 5, controls::twipsHeight(xPanel2));
}

void KNTQ0117::sbPlace() { sbSSNav_PlacePanels(SSNav, this, xPanel1, xPanel2, 270); }

void KNTQ0117::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    sbSSNav_Resized(SSNav, mHooks, this, xPanel1, xPanel2, 270);
}

void KNTQ0117::sbForm_Default()
{
    mode = QStringLiteral("추가");
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    FRMDate->setText(today);
    NOWDate->setText(today);
    txtCust_NAME->setText({});
    TxtCust_CODE->setText({});
    TXTSTYLE_NO->setText({});
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), kTipTitle,
                  ToolTip::kIconInformation);
}

void KNTQ0117::Data_Insert()
{
    if (mode == QStringLiteral("조회") && !fnAskReset(false)) return;
    sbSSNav_ClearRows(SSNav, 1);
    sbForm_Default();
}

void KNTQ0117::Data_Query()
{
    gbQueryBusy = true;
    fnTrapped([&] { sbQueryStyleChanges(); });
    gbQueryBusy = false;
}

QString KNTQ0117::fnQueryText() const
{
    QString sql = QStringLiteral(
        "SELECT A.CHANGE_DATE, A.COM_CODE, B.SNAME, A.P_STYLE_NO, A.C_STYLE_NO\n"
        "  FROM MK_STYLE_CHANGE A LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE\n"
        " WHERE A.CHANGE_DATE BETWEEN %1 AND %2\n")
                      .arg(fnSqlStr(FRMDate->Text().trimmed()), fnSqlStr(NOWDate->Text().trimmed()));
    QString code = TxtCust_CODE->Text();
    while (code.endsWith(QLatin1Char(' '))) code.chop(1);
    if (!code.isEmpty()) sql += QStringLiteral("   AND A.COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text()) + QLatin1Char('\n');
    // The typed text is a beginning: its pattern characters stand for themselves.
    sql += QStringLiteral("   AND %1 LIKE '%2%'\n")
               .arg(OPTSTYLE[1]->Value() ? QStringLiteral("A.C_STYLE_NO") : QStringLiteral("A.P_STYLE_NO"),
                    fnSqlLikeText(TXTSTYLE_NO->Text()));
    return sql + QStringLiteral(" ORDER BY A.CHANGE_DATE, B.ORDER_POINT DESC, B.SNAME, A.INS_DATE");
}

void KNTQ0117::sbQueryStyleChanges()
{
    const QString endDate = NOWDate->Text().trimmed();
    if (!fnSSNav_QueryStart(endDate, mode == QStringLiteral("조회"))) return;
    const QStringList notConditions{QStringLiteral("NOWDATE"), QStringLiteral("TXTSS_MOVE_GO"),
                                    QStringLiteral("TXTSS_MOVE_MAX"), QStringLiteral("TXTSS_MOVE_NOW")};
    if (!fnForm_CondText(this, notConditions)
        && fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("조회 확인"),
                         QStringLiteral("입력된 조회조건이 없습니다.\r\n모든 데이타를 조회 하시겠습니까?"))
            == kAnswerNo) // only No stops: the question closed without an answer goes on
        return;
    QElapsedTimer ticks;
    ticks.start();
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                  QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0, kPointerHourglass);
    sbSSNav_ClearRows(SSNav, 0);
    sbSSNav_Disable(SSNav);
    const bool opened = mDb->OpenResult(fnQueryText(), 1, 3);
    mode = QStringLiteral("추가");
    if (!opened) {
        // Said, not passed over: an empty list without a word reads as a period without changes.
        const QString why = mDb->ErrorText();
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        sbSSNav_ClearRows(SSNav, 1);
        sbErrorBox(why);
        return;
    }
    fpSpread& ss = *SSNav.SS;
    const int count = mDb->RecordCount();
    if (count > 0) {
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                      QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        ss.setReDraw(false);
        ss.setMaxRows(count);
        int r = 0;
        for (mDb->MoveFirst(); !mDb->EOF(); mDb->MoveNext()) {
            ++r;
            for (int k = 0; k < mDb->FieldCount(); ++k) ss.SetText(k + 1, r, mDb->GData(k));
            // A customer name or style number that wraps in its column shows every line.
            ss.setRowHeight(r, std::max(ss.RowHeight(r), ss.MaxTextRowHeight(r)));
        }
        sbSS_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
        ss.setReDraw(true);
    }
    fnProgressBox(kBoxClose, 0, 0, {}, {});
    QString tip = QStringLiteral("없음");
    if (mode != QStringLiteral("조회")) {
        sbSSNav_ClearRows(SSNav, 1);
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."),
                      QStringLiteral("조회조건을 다시한번 확인하여 주십시오."));
    } else {
        tip = fnQueryInfoText(QStringLiteral("기준일자 : ") + endDate, count, ss.MaxRows(), ticks.elapsed());
    }
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, kTipTitle, ToolTip::kIconInformation);
    mDb->MClose();
    ss.setFocus();
}
