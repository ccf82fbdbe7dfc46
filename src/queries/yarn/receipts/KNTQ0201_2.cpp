#include "queries/yarn/receipts/KNTQ0201_2.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTableView>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/control_events.h"
#include "app/shell/form_title.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/binding/descriptors.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/number_text.h"
#include "gridtools/subtotals.h"
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "gridtools/grid_heads.h"

namespace {

// The figures of a row: the boxes (whole), the box weight (the split's, or the kilograms over the
// boxes) and the kilograms.
enum class FigureQ02012 { None, Boxes, BoxWeight, Kg };

// One column of the grid and of the totals grid under it (the same width, a caption of its own):
// the grid's one declaration, which the heads, the number cells, the sums and the fill read.
struct ColumnQ02012 {
    const char* caption;
    const char* totalCaption;
    double width;
    FigureQ02012 figure = FigureQ02012::None;
};
constexpr ColumnQ02012 kColumnsQ02012[] = {
    {"입고일자", "입고일자", 9},
    {"창고", "창고", controls::kDefaultColWidth},
    {"거래처", "거래처", controls::kDefaultColWidth},
    {"STYLE NO", "STYLE NO", 14},
    {"원사명", "원사명", 19.12},
    {"LOT NO", "LOT NO", 9},
    {"입고처", "입고처", 9},
    {"방직처", "방직처", 9},
    {"BRAND", "BRAND", 9},
    {"BOX수", "BOX 수", 6, FigureQ02012::Boxes},
    {"BOX중량", "BOX (kg)", 7, FigureQ02012::BoxWeight},
    {"입고량(kg)", "중량 (kg)", 9, FigureQ02012::Kg},
};
static_assert(std::size(kColumnsQ02012) == KNTQ0201_2::kCols);

// The field (grid column less one) of a figure.
constexpr int fieldQ02012(FigureQ02012 figure)
{
    for (int f = 0; f < KNTQ0201_2::kCols; ++f)
        if (kColumnsQ02012[f].figure == figure) return f;
    return -1;
}
constexpr int kBoxesQ02012 = fieldQ02012(FigureQ02012::Boxes), kBoxKgQ02012 = fieldQ02012(FigureQ02012::BoxWeight),
              kKgQ02012 = fieldQ02012(FigureQ02012::Kg);
static_assert(kBoxesQ02012 >= 0 && kBoxKgQ02012 >= 0 && kKgQ02012 >= 0);

queries::QueryFrameShape frameShapeQ02012()
{
    queries::QueryFrameShape s;
    s.panelHeight = 2040;
    s.gridLeft = 90;
    s.navFootHeight = 1410;
    s.totals = true;
    s.totalsHeight = 700; // its head and its one row
    s.exportName = QStringLiteral(" 원사입고내역");
    s.waitPanel = QStringLiteral("xPanel3");
    s.waitFirmName = false; // its two lines alone
    return s;
}

// A data row's average box weight as the grid shows it, "(18.25)".
QString average(double kgPerBox) { return QStringLiteral("(") + fnFormatPattern(kgPerBox, QStringLiteral("0.00")) + QStringLiteral(")"); }

} // namespace

KNTQ0201_2::KNTQ0201_2() : QueryFrame(QStringLiteral("KNTQ0201_2"), QStringLiteral("원사 입고 내역 조회"), frameShapeQ02012())
{
    xPanel3 = waitPanel;
    QWidget* top = xPanel1;
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    sbYarnSetBoxes(*this);
    CBOCG_NAME = conditionCombo("CBOCG_NAME", false);
    CBOCG_CODE = conditionCombo("CBOCG_CODE", false, true);
    TXTLOT_NO = conditionText("TXTLOT_NO");
    TXTLOT_NO1 = conditionText("TXTLOT_NO1", true);
    TXTBRAND = conditionText("TXTBRAND");
    TXTBRAND1 = conditionText("TXTBRAND1", true);
    TXTCOLOR = conditionText("TXTCOLOR");
    TXTCOLOR->setIsdicbtn(true);
    // The screen's own boxes between the shared ones, in the panel's order.
    sbTabChain({TXTSTYLE_NO, CBOCG_NAME, TXTLOT_NO, CBOYARN_GROUP_NAME});
    sbTabChain({CBOTHICK, TXTBRAND, cboTEAM_NAME});

    // Work kind, sort order, box-weight split and sum levels, with their design-time values.
    const auto group = [top](const char* name) {
        auto* w = new QWidget(top);
        w->setObjectName(QLatin1String(name));
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(0, 0, 0, 0);
        return w;
    };
    const auto option = [](QWidget* parent, const QString& name, const char* caption) {
        auto* o = new OptionButton(parent);
        o->setObjectName(name);
        o->setCaption(QString::fromUtf8(caption));
        parent->layout()->addWidget(o);
        return o;
    };
    QWidget* kinds = group("fraWORK");
    OPTR = option(kinds, QStringLiteral("OPTR"), "본작업");
    OPTS = option(kinds, QStringLiteral("OPTS"), "샘플");
    OPTA = option(kinds, QStringLiteral("OPTA"), "전체");
    QWidget* sorts = group("fraSORT");
    const char* sortCaptions[] = {"창고순", "업체순", "사종순"};
    for (int i = 0; i < 3; ++i) optSORT_GUBUN[std::size_t(i)] = option(sorts, QStringLiteral("optSORT_GUBUN_%1").arg(i), sortCaptions[i]);
    optSORT_GUBUN[0]->setValue(true);
    QWidget* levels = group("fraSUM");
    chkBOX_GUBUN = new CheckBox(levels);
    chkBOX_GUBUN->setObjectName(QStringLiteral("chkBOX_GUBUN"));
    chkBOX_GUBUN->setCaption(QStringLiteral("BOX 중량별 구분"));
    chkBOX_GUBUN->setValue(1);
    levels->layout()->addWidget(chkBOX_GUBUN);
    const char* levelCaptions[] = {"계 (스타일)", "소계 (업체)", "창고계 (창고)", "일계 (입고일자)"};
    for (std::size_t i = 0; i < 4; ++i) {
        chkSUM[i] = new CheckBox(levels);
        chkSUM[i]->setObjectName(QStringLiteral("chkSUM_%1").arg(i));
        chkSUM[i]->setCaption(QString::fromUtf8(levelCaptions[i]));
        chkSUM[i]->setValue(1);
        levels->layout()->addWidget(chkSUM[i]);
    }
    cmdSUM = new CommandButton(levels);
    cmdSUM->setObjectName(QStringLiteral("cmdSUM"));
    cmdSUM->setCaption(QStringLiteral("소계표시"));
    levels->layout()->addWidget(cmdSUM);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    auto* period = fnPeriodBox(cFromDate, cToDate);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), period);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 0, 3, QStringLiteral("창 고 명"), CBOCG_NAME);
    controls::sbFormRow(form, 1, 0, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 1, 1, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("번    수"), CBOTHICK);
    controls::sbFormRow(form, 1, 3, QStringLiteral("BRAND"), TXTBRAND);
    controls::sbFormRow(form, 2, 0, QStringLiteral("영업팀"), cboTEAM_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("DIVISION"), txtDIV_NAME);
    controls::sbFormRow(form, 2, 3, QStringLiteral("COLOR"), TXTCOLOR);
    form->addWidget(kinds, 3, 0, 1, 2);
    form->addWidget(sorts, 3, 2, 1, 3);
    form->addWidget(levels, 4, 0, 1, 8);
    for (QWidget* w : std::initializer_list<QWidget*>{TXTPO_NO, TxtCust_CODE, CBOCG_CODE, TXTLOT_NO1, CBOYARN_GROUP_NAME1, CBOTHICK1,
                                                      TXTBRAND1, cboTEAM_CODE, TXTBUY_CODE, txtDIV_CODE})
        form->addWidget(w, 5, 0);

    // The result grid and the totals under it.
    for (fpSpread* g : {SS, SS_SUM}) {
        std::vector<gridtools::GridHead> heads;
        for (const ColumnQ02012& c : kColumnsQ02012) heads.push_back({g == SS ? c.caption : c.totalCaption, c.width});
        gridtools::sbGridHeads(*g, heads);
        g->setColHeaderRows(1);
        sbSSCellFloatType(*g, kBoxesQ02012 + 1, {}, 8, 0);
        sbSSCellFloatType(*g, kKgQ02012 + 1, {}, 8, 2);
        // the box weight a text, "(average)" or the split's
        g->Row = -1;
        g->Col = kBoxKgQ02012 + 1;
        g->setTypeHAlign(ss::HAlignRight);
        // read only, in white cells with black text: only the level rows take a grey
        for (int c = 1; c <= kCols; ++c) sbSSColLockShade(*g, c, QColor(255, 255, 255));
    }
    SS_SUM->setMaxRows(1);
    SS_SUM->SetText(0, 1, QStringLiteral("합계"));
    SS_SUM->Row = 1;
    SS_SUM->Col = -1;
    SS_SUM->setBackColor(QColor(254, 240, 197));
    SS_SUM->setForeColor(QColor(0, 0, 100));
    // A column widened to show its text moves "BOX 수": the info frame follows.
    const std::function<void(int, int)> widths = SS_SUM->ColWidthChange;
    SS_SUM->ColWidthChange = [this, widths](int first, int last) {
        if (widths) widths(first, last);
        sbInfoFrame_Place();
    };
    auto* info = new QHBoxLayout(fmeSUM);
    info->setContentsMargins(6, 2, 6, 2);
    for (std::size_t i = 0; i < 3; ++i) {
        lblSUM[i] = new Label(fmeSUM);
        lblSUM[i]->setObjectName(QStringLiteral("lblSUM_%1").arg(i));
        info->addWidget(lblSUM[i]);
    }

    // Customer (its exact checks demand only a customer sold to; the finder keeps the full
    // condition), buyer and division, the pairs, the yarn lists.
    customer_ = queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME);
    customer_.enterCondition = [] { return QStringLiteral("SELL_COM = 'Y' "); };
    sbNameLookup(customer_);
    queries::sbCustomerChangeLookups(TxtCust_CODE, txtCust_NAME, false, QStringLiteral("SELL_COM = 'Y' "));
    // The exact check emptying the code must not empty the typed name through the code's own
    // lookup: the finder that follows is narrowed to that name.
    const std::function<void()> codeLookup = TxtCust_CODE->Change;
    TxtCust_CODE->Change = [this, codeLookup] {
        if (!customerBusy_ && codeLookup) codeLookup();
    };
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            if (txtCust_NAME->FindRequest) txtCust_NAME->FindRequest();
        } else if (key == vbKeyReturn && sbCustomer_Resolve()) {
            // the box emptied keeps the focus: the screen's Enter does not move it on
            key = 0;
        }
    };
    txtCust_NAME->LostFocus = [this] { sbCustomer_Resolve(); };
    queries::sbBuyerDivisionPairs(TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME, 9);
    queries::sbComboPairFollows(cboTEAM_NAME, cboTEAM_CODE);
    queries::sbComboPairFollows(CBOCG_NAME, CBOCG_CODE, true);
    CBOYARN_GROUP_NAME->GotFocus = [this] { sbYarnGroupList(); };
    queries::sbThickFollowsGroup(CBOYARN_GROUP_NAME, CBOTHICK, CBOTHICK1);
    conditions_ = {.customer = TxtCust_CODE,
                   .buyer = TXTBUY_CODE,
                   .division = txtDIV_CODE,
                   .team = cboTEAM_CODE,
                   .warehouse = CBOCG_CODE,
                   .yarnGroup = CBOYARN_GROUP_NAME,
                   .thick = CBOTHICK};

    TXTSTYLE_NO->FindRequest = [this] { TXTSTYLE_NO_FindRequest(); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            TXTSTYLE_NO_FindRequest();
        } else if (key == vbKeyReturn && sbStyle_Resolve()) {
            // the box emptied keeps the focus: the screen's Enter does not move it on
            controls::spendKey(key);
        }
    };
    TXTSTYLE_NO->LostFocus = [this] { sbStyle_Resolve(); };
    // A number edited names another style or none: F2 from the box must not read the one found before.
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTCOLOR->FindRequest = [this] { TXTCOLOR_FindRequest(); };
    TXTCOLOR->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn) TXTCOLOR_FindRequest();
    };
    OPTS->Click = [this] {
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
    };
    for (int i = 0; i < 3; ++i) optSORT_GUBUN[std::size_t(i)]->Click = [this, i] { optSORT_GUBUN_Click(i); };
    cmdSUM->Click = [this] { cmdSUM_Click(); };
}

KNTQ0201_2::~KNTQ0201_2() = default;

void KNTQ0201_2::resizeEvent(QResizeEvent* event)
{
    QueryFrame::resizeEvent(event);
    sbInfoFrame_Place();
}

// The info frame lies over the totals' columns that hold no total (the row header to the brand),
// so the period, time and count stand beside the totals: from the grid's left edge to where
// "BOX 수" begins, in pixels as the grid lays its columns out (a share of the grid's width
// counted its frame and scroll bar as columns and ran into "BOX 수"); from the top the frame sets
// (10 twips below the grid's) to above the grid's bottom edge, which stays seen.
void KNTQ0201_2::sbInfoFrame_Place()
{
    const auto* view = SS_SUM->findChild<QTableView*>();
    const int column = view ? view->columnViewportPosition(10) : -1;
    const int bottom = SS_SUM->y() + SS_SUM->height() - 1;
    if (column < 0 || bottom <= fmeSUM->y()) return;
    const int right = view->viewport()->mapTo(SS_SUM, QPoint(column, 0)).x() + SS_SUM->x() - fmeSUM->x();
    fmeSUM->resize(std::max(0, right), bottom - fmeSUM->y());
}

void KNTQ0201_2::sbCombo_Init()
{
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME, queries::fnWarehouseStatement());
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, queries::fnSalesTeamStatement());
}

void KNTQ0201_2::sbForm_Default()
{
    fnTrapped([this] {
        sbPeriodToday(cFromDate, cToDate);
    });
    fnTrapped([this] {
        // The customer's change lookup shows its name.
        TxtCust_CODE->setText(QStringLiteral("0002"));
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
    });
    fnTrapped([this] {
        CBOCG_CODE->setListIndex(-1);
        CBOCG_NAME->setListIndex(-1);
    });
    fnTrapped([this] {
        for (cText* b : {TXTLOT_NO, TXTLOT_NO1}) b->setText({});
        for (ComboBox* c : {CBOYARN_GROUP_NAME, CBOYARN_GROUP_NAME1, CBOTHICK, CBOTHICK1}) {
            c->setListIndex(-1);
            c->setText({});
        }
        for (cText* b : {TXTBRAND, TXTBRAND1}) b->setText({});
    });
    fnTrapped([this] {
        for (int f : {kBoxesQ02012, kBoxKgQ02012, kKgQ02012}) SS_SUM->SetText(f + 1, 1, {});
    });
    fnTrapped([this] {
        // Each label on its own lighter box inside the frame, as the old frame's shapes stood
        // behind the period, the time and the count.
        for (Label* l : lblSUM) {
            l->setCaption({});
            l->setStyleSheet(QStringLiteral("background-color: rgb(255, 250, 230);"));
        }
        fmeSUM->setStyleSheet(QStringLiteral("QFrame#fmeSUM { background-color: rgb(254, 240, 197); }"));
    });
    fnTrapped([this] {
        OPTR->setValue(true);
        xPanel3->hide();
    });
    if (colorDic_.empty()) sbColor_DicInit();
}

void KNTQ0201_2::sbColor_DicInit()
{
    colorDic_.clear();
    int n = 0;
    sbDic_AddDef(colorDic_, QStringLiteral("COLOR"), QStringLiteral("C"), QStringLiteral("칼라"), 30, 0, n, TXTCOLOR, 1, {}, true);
}

QString KNTQ0201_2::fnProcedureText() const
{
    const queries::TakenConditions c = queries::fnTakenConditions(conditions_);
    const QString kind = OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QString();
    const QString sort = optSORT_GUBUN[0]->Value() ? QStringLiteral("1") : optSORT_GUBUN[1]->Value() ? QStringLiteral("2") : QStringLiteral("3");
    const QString split = chkBOX_GUBUN->Value() == 1 ? QStringLiteral("1") : QString();
    const QString values[] = {cFromDate->Text(), cToDate->Text(), c.customer,       TXTPO_NO->Text(),  kind,
                              c.warehouse,       sort,            split,            c.yarnGroup,       c.thick,
                              TXTLOT_NO->Text(), TXTBRAND->Text(), c.team,           c.buyer,           c.division};
    QStringList quoted;
    for (const QString& v : values) quoted << fnSqlStr(v.trimmed());
    return QStringLiteral("EXEC KNTQ0201_2\r\n") + quoted.join(QStringLiteral(","));
}

QString KNTQ0201_2::fnStyleFilter(bool containing) const
{
    QString f = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'");
    if (containing) f += QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(TXTSTYLE_NO->Text().trimmed()) + QStringLiteral("%'");
    return f;
}

void KNTQ0201_2::TXTSTYLE_NO_FindRequest()
{
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               fnStyleFilter(false), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO NO"), 9, QStringLiteral("STYLE 코드"), 27,
               TXTSTYLE_NO, true, QStringLiteral("N"), QStringLiteral("N"));
}

bool KNTQ0201_2::sbStyle_Resolve()
{
    if (TXTSTYLE_NO->Text().trimmed().isEmpty()) {
        TXTPO_NO->setText({});
        return false;
    }
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 fnStyleFilter(false), true);
    if (TXTPO_NO->Text().isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   fnStyleFilter(true), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO NO"), 9, QStringLiteral("STYLE 코드"), 27,
                   TXTSTYLE_NO, true, QStringLiteral("N"), QStringLiteral("N"));
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        // A query that is running keeps the focus where it is.
        if (!gbQueryBusy) {
            TXTSTYLE_NO->setFocus();
            return true;
        }
    }
    return false;
}

bool KNTQ0201_2::sbCustomer_Resolve()
{
    if (customerBusy_) return false; // leaving the box for the finder it opened
    customerBusy_ = true;
    const bool typed = !txtCust_NAME->Text().trimmed().isEmpty();
    const bool found = fnResolveName(customer_);
    customerBusy_ = false;
    if (!found) {
        // No customer: no style of one stays chosen.
        TxtCust_CODE->setText({});
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
        return typed && txtCust_NAME->Text().trimmed().isEmpty() && txtCust_NAME->hasFocus();
    }
    const QString po = TXTPO_NO->Text().trimmed();
    if (po.isEmpty()) return false;
    // The style stays only while it is an open style of this customer under its PO.
    const int kept = fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                                  fnStyleFilter(false) + QStringLiteral(" AND PO_NO = ") + fnSqlStr(po), true);
    if (kept == 0) {
        TXTSTYLE_NO->setText({});
        TXTPO_NO->setText({});
    }
    return false;
}

QString KNTQ0201_2::fnColor_FindWhere() const
{
    QString s = QStringLiteral(" FROM MK_YARN_CODE A \r\n LEFT OUTER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE \r\n WHERE 1 = 1 \r\n");
    const auto begins = [](const QString& column, const QString& v) {
        return QStringLiteral("   AND ") + column + QStringLiteral(" LIKE '") + fnSqlLikeText(v) + QStringLiteral("%' \r\n");
    };
    const auto equals = [](const QString& column, const QString& v) {
        return QStringLiteral("   AND ") + column + QStringLiteral(" = ") + fnSqlStr(v) + QStringLiteral(" \r\n");
    };
    const QString group = CBOYARN_GROUP_NAME->Text().trimmed(), thick = CBOTHICK->Text().trimmed(), color = TXTCOLOR->Text().trimmed(),
                  customer = TxtCust_CODE->Text().trimmed(), po = TXTPO_NO->Text().trimmed();
    if (!group.isEmpty()) s += begins(QStringLiteral("A.YARN_GROUP_NAME"), group);
    if (!thick.isEmpty()) s += equals(QStringLiteral("A.THICK"), thick);
    if (!color.isEmpty()) s += begins(QStringLiteral("A.COLOR"), color);
    if (!customer.isEmpty()) s += equals(QStringLiteral("B.COM_CODE"), customer);
    if (!po.isEmpty()) s += equals(QStringLiteral("B.PO_NO"), po);
    return s;
}

void KNTQ0201_2::TXTCOLOR_FindRequest()
{
    fnCodeFindMulti(colorDic_, QStringLiteral("자료찾기"), QStringLiteral("A"), fnColor_FindWhere(), QStringLiteral("A"), 0, true,
                    QStringLiteral("H"), 0);
}

QString KNTQ0201_2::fnYarnGroupStatement() const
{
    const QString style = TXTSTYLE_NO->Text().trimmed(), customer = TxtCust_CODE->Text().trimmed();
    const bool sample = style == QStringLiteral("샘플");
    QString s = QStringLiteral(" SELECT DISTINCT RTRIM(A.YARN_GROUP_NAME), RTRIM(A.YARN_GROUP_NAME) \r\n FROM MK_YARN_CODE A \r\n");
    s += sample ? QStringLiteral(" LEFT OUTER JOIN SMP_YARN C ON C.YARN_CODE = A.YARN_CODE \r\n"
                                 " LEFT OUTER JOIN SMP_MAIN B ON B.SMP_NO = C.SMP_NO \r\n")
                : QStringLiteral(" LEFT OUTER JOIN MK_SYARN B ON B.YARN_CODE = A.YARN_CODE \r\n");
    s += QStringLiteral(" WHERE 1 = 1 \r\n");
    if (!customer.isEmpty()) s += QStringLiteral("   AND B.COM_CODE = ") + fnSqlStr(customer) + QStringLiteral(" \r\n");
    if (!style.isEmpty() && !sample) s += QStringLiteral("   AND B.PO_NO = ") + fnSqlStr(TXTPO_NO->Text().trimmed()) + QStringLiteral(" \r\n");
    return s + QStringLiteral(" ORDER BY RTRIM(A.YARN_GROUP_NAME) \r\n");
}

void KNTQ0201_2::sbYarnGroupList()
{
    sbCombo_FillPair(*CBOYARN_GROUP_NAME1, *CBOYARN_GROUP_NAME, fnYarnGroupStatement());
    for (ComboBox* c : {CBOYARN_GROUP_NAME, CBOYARN_GROUP_NAME1}) {
        c->setListIndex(-1);
        c->setText({});
    }
    sbIME_English(this);
}

void KNTQ0201_2::optSORT_GUBUN_Click(int index)
{
    const QString first = index == 1 ? QStringLiteral("업체") : QStringLiteral("창고");
    const QString second = index == 1 ? QStringLiteral("창고") : QStringLiteral("업체");
    SS->setReDraw(false);
    SS->SetText(2, 0, first);
    SS->SetText(3, 0, second);
    SS->setReDraw(true);
    chkSUM[1]->setCaption(QStringLiteral("소계 (") + second + QStringLiteral(")"));
    chkSUM[2]->setCaption(first + QStringLiteral("계 (") + first + QStringLiteral(")"));
    if (!SS->GetText(1, 1).trimmed().isEmpty()) fnDataQuery(QStringLiteral("V"));
}

void KNTQ0201_2::cmdSUM_Click()
{
    const int to = chkSUM[0]->Value() == 1 ? 0 : 1;
    for (CheckBox* c : chkSUM) c->setValue(to);
    SS->setFocus();
}

void KNTQ0201_2::fnDataSSQuery()
{
    const QString fromText = cFromDate->Text().trimmed(), toText = cToDate->Text().trimmed();
    const QDate from = QDate::fromString(fromText, QStringLiteral("yyyy/MM/dd"));
    const QDate to = QDate::fromString(toText, QStringLiteral("yyyy/MM/dd"));
    if (!from.isValid() || !to.isValid()) {
        platform::Dialogs::current().msgBox(QStringLiteral("기간을 입력후 조회하여 주십시오"), platform::MB_OK, QStringLiteral("기간누락"));
        return;
    }
    if (std::abs(from.daysTo(to)) > 90
        && platform::Dialogs::current().msgBox(QStringLiteral("세달 이상의 기간을 조회하면 서버에 무리를 줄수 있으며,     \r\n"
                                                              "오래걸리거나, 오류가 발생할 수 있습니다.     \r\n\r\n"
                                                              "계속 하시겠습니까?     "),
                                               platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("조회 확인"))
               != platform::ID_YES)
        return;
    QueryWait wait(*this);
    if (!fnOpenQuery(fnProcedureText())) return;
    db::DbSession& db = *session();
    std::vector<QStringList> rows;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int i = 0; i < kCols; ++i) r << db.GData(i);
        rows.push_back(std::move(r));
    }
    db.MClose();
    sbFillRows(rows);
    sbResultCaptions(lblSUM, fromText, toText, qlonglong(rows.size()));
    SS->setFocus();
}

gridtools::SubtotalShape KNTQ0201_2::fnSumShape() const
{
    const auto level = [this](int check, std::vector<int> keys, const QString& label, int labelField, std::vector<int> repeat,
                              int grey) {
        gridtools::SubtotalLevel l;
        l.keys = std::move(keys);
        l.on = check < 0 || chkSUM[std::size_t(check)]->Value() == 1;
        l.label = label;
        l.labelField = labelField;
        l.repeatFields = std::move(repeat);
        l.back = QColor(grey, grey, grey);
        return l;
    };
    gridtools::SubtotalShape shape;
    shape.width = kCols;
    // The first key's rows are named by the level's own caption: "창고계" or "업체계".
    shape.levels = {level(0, {0, 1, 2, 3}, QStringLiteral("계"), 3, {0, 1, 2}, 240),
                   level(1, {0, 1, 2}, QStringLiteral("소계"), 2, {0, 1}, 230),
                   level(2, {0, 1}, chkSUM[2]->Caption().trimmed().left(3), 1, {0}, 220),
                   level(3, {0}, QStringLiteral("일계"), 0, {}, 210)};
    shape.grandRow = level(-1, {}, QStringLiteral("합계"), -1, {}, 200);
    gridtools::SubtotalMeasure boxes;
    boxes.field = kBoxesQ02012;
    boxes.whole = true;
    gridtools::SubtotalMeasure kg;
    kg.field = kKgQ02012;
    kg.decimals = 2;
    shape.measures = {boxes, kg};
    gridtools::SubtotalRate average;
    average.outField = kBoxKgQ02012;
    average.numerator = 1; // the kilograms over the boxes (the measures above)
    average.denominator = 0;
    average.decimals = 2;
    average.emptyOverZero = true;
    average.prefix = QStringLiteral("(");
    average.suffix = QStringLiteral(")");
    shape.rates = {average};
    return shape;
}

void KNTQ0201_2::sbFillRows(const std::vector<QStringList>& result)
{
    // The box weight of a data row: the split's, else the average box weight.
    const bool split = chkBOX_GUBUN->Value() == 1;
    std::vector<QStringList> rows;
    rows.reserve(result.size());
    for (const QStringList& r : result) {
        QStringList f = r;
        while (f.size() < kCols) f << QString();
        bool ok = false;
        if (split) {
            const double w = f[kBoxKgQ02012].toDouble(&ok);
            f[kBoxKgQ02012] = ok ? fnFormatPattern(w, QStringLiteral("0.00")) : QString();
        } else {
            const double boxes = fnNumberValue(f[kBoxesQ02012], &ok);
            f[kBoxKgQ02012] = ok && boxes != 0 ? average(fnNumberValue(f[kKgQ02012]) / boxes) : QString();
        }
        rows.push_back(std::move(f));
    }
    const gridtools::SubtotalShape shape = fnSumShape();
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    gridtools::sbSubtotalFill(*SS, shape, table);
    sbSS_MOVE_Init();
    // The totals of this query, or none: an empty result leaves no totals of the one before.
    for (int f : {kBoxesQ02012, kBoxKgQ02012, kKgQ02012}) SS_SUM->SetText(f + 1, 1, rows.empty() ? QString() : table.grand.value(f));
}
