#include "queries/orders/KNTQ0113.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/subtotals.h"
#include "masters/masters_util.h"
#include "platform/clock.h"
#include "queries/common/conditions.h"
#include "queries/common/period_question.h"
#include "yarn/grid_heads.h"

namespace {

const yarn::GridHead kColumnsQ0113[] = {
    {"오더일자", 8.5},     {"품목명", 10},    {"업체명", 10},  {"STYLE NO", 12}, {"구분", 6},           {"사종 및 조직", 16}, {"사용폭", 7},
    {"콤보", 9},           {"수량", 9},       {"콤보%", 6},    {"사종 및 칼라", 16}, {"혼합률%", 6},      {"수량", 9},          {"LOSS%", 6},
    {"LOSS량", 8},         {"필요량", 9},     {"LOSS%", 6},    {"편직로스량", 8},    {"생산지시량", 9},
};

constexpr int kQtyField = 12;

queries::QueryFrameSpec frameSpecQ0113()
{
    queries::QueryFrameSpec s = queries::fnQueryFrameSettings(QStringLiteral("KNTQ0113"));
    s.exportName = QStringLiteral(" 원사반품내역");
    return s;
}

QString backColour(const QColor& c) { return QStringLiteral("background-color: %1;").arg(c.name()); }

} // namespace

KNTQ0113::KNTQ0113() : QueryFrame(QStringLiteral("KNTQ0113"), QStringLiteral("품목별 오더 필요량 현황 조회"), frameSpecQ0113())
{
    QWidget* top = xPanel1;
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    txtCust_NAME = conditionText("txtCust_NAME");
    TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    CBOTG_NAME1 = conditionCombo("CBOTG_NAME1", false);
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    TXTPO_NO = conditionText("TXTPO_NO", true);
    CBOTG_CODE1 = conditionCombo("CBOTG_CODE1", false, true);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO}) b->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    masters::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), fnPeriodBox(cFromDate, cToDate));
    masters::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    masters::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    masters::sbFormRow(form, 0, 3, QStringLiteral("기종구분"), CBOTG_NAME1);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, TXTPO_NO, CBOTG_CODE1}) form->addWidget(w, 1, 0);

    // The information frame under the grid: three labels on their shapes.
    // The totals strip stays hidden (the layout uses its height only): no cells of its own.
    SS_SUM->setMaxCols(0);
    SS_SUM->setMaxRows(0);
    SS_SUM->hide();
    fmeSUM->setAutoFillBackground(true);
    auto* info = new QHBoxLayout(fmeSUM);
    info->setContentsMargins(4, 2, 4, 2);
    for (std::size_t i = 0; i < lblSUM.size(); ++i) {
        shpSUM[i] = new QFrame(fmeSUM);
        shpSUM[i]->setObjectName(QStringLiteral("shpSUM_%1").arg(i));
        auto* inner = new QHBoxLayout(shpSUM[i]);
        inner->setContentsMargins(6, 1, 6, 1);
        lblSUM[i] = new Label(shpSUM[i]);
        lblSUM[i]->setObjectName(QStringLiteral("lblSUM_%1").arg(i));
        inner->addWidget(lblSUM[i]);
        info->addWidget(shpSUM[i], i == 0 ? 3 : 2);
    }
    controls::resizeTwips(fmeSUM, 11000, 300);

    xPanel3 = waitPanel;

    static_assert(std::size(kColumnsQ0113) == kCols);
    yarn::sbGridHeads(*SS, kColumnsQ0113);
    SS->setColHeaderRows(1);
    for (int c : {9, 10, 13, 14, 15, 16, 17, 18, 19}) sbSSCellFloatType(*SS, c, {}, 12, 2);
    // The mixing ratio shows its two places without separators.
    sbSSCellFloatType(*SS, 12, {}, 12, 2);
    SS->Row = -1;
    SS->Col = 12;
    SS->setTypeFloatSeparator(false);
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);

    customer = queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME);
    customer.inputMode = QStringLiteral("E");
    sbNameLookup(customer);
    // The query sets' style pair with this screen's rules: only the customer's open styles, so
    // without a customer the finder and Enter find nothing; Enter's finder by the beginning.
    const queries::StylePair pair{.customerCode = TxtCust_CODE,
                                  .customerName = txtCust_NAME,
                                  .style = TXTSTYLE_NO,
                                  .po = TXTPO_NO,
                                  .narrowing = [] { return QStringLiteral(" AND IS_OVER = 'N'"); },
                                  .customerFirst = false,
                                  .enterOverEveryCustomer = false,
                                  .narrowContains = false};
    style = queries::fnStyleLookup(pair);
    queries::sbStylePair(pair);
    // Here only Enter and the finder confirm a name: leaving either box looks nothing up (the
    // query resolves an edited box itself).
    txtCust_NAME->LostFocus = nullptr;
    TXTSTYLE_NO->LostFocus = nullptr;
    queries::sbComboPairFollows(CBOTG_NAME1, CBOTG_CODE1);
}

void KNTQ0113::sbCombo_Init()
{
    sbCombo_FillPair(*CBOTG_CODE1, *CBOTG_NAME1,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, '' AS SORT_SEQ \r\n"
                                    " UNION \r\n"
                                    "select rtrim(tg_code) AS TG_CODE, rtrim(tg_name) AS TG_NAME, SORT_SEQ \r\n"
                                    " from mk_textile_group order by SORT_SEQ "));
}

void KNTQ0113::sbForm_Default()
{
    sbPeriodToday(cFromDate, cToDate);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) {
        b->setText({});
        b->setModified(false);
    }
    for (ComboBox* c : {CBOTG_CODE1, CBOTG_NAME1}) c->setListIndex(-1);
    for (Label* l : lblSUM) l->setCaption({});
    fmeSUM->setStyleSheet(QStringLiteral("QFrame#fmeSUM { %1 }").arg(backColour(QColor(254, 240, 197))));
    for (QWidget* s : shpSUM) s->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(s->objectName(), backColour(QColor(255, 250, 230))));
    xPanel3->hide();
}

QString KNTQ0113::fnProcedureText() const
{
    const auto q = [](const QString& v) { return fnSqlQuote(v.trimmed()); };
    return QStringLiteral(" EXEC KNTQ0113 \r\n") + QStringLiteral(" '") + q(cFromDate->Text()) + QStringLiteral("', '")
        + q(cToDate->Text()) + QStringLiteral("', ") + QStringLiteral(" '") + q(TxtCust_CODE->Text()) + QStringLiteral("', '")
        + q(TXTPO_NO->Text()) + QStringLiteral("' ") + QStringLiteral(", '") + q(CBOTG_CODE1->Text()) + QStringLiteral("' ");
}

gridtools::SubtotalSpec KNTQ0113::fnSubtotalSpec()
{
    gridtools::SubtotalSpec spec;
    spec.levels = {
        {.keys = {2}, .label = QStringLiteral("계"), .labelField = 2, .repeatFields = {0, 1}, .back = QColor(240, 240, 240)},
        {.keys = {1}, .label = QStringLiteral("품목계"), .labelField = 1, .repeatFields = {0}, .back = QColor(220, 220, 220)},
        {.keys = {0}, .label = QStringLiteral("일계"), .labelField = 0, .back = QColor(210, 210, 210)},
    };
    // The quantity, the loss, the requirement, the knitting loss and the production order are
    // summed; the two rates are the level's loss over its quantity, not a sum of rates.
    for (int f : {12, 14, 15, 17, 18}) spec.measures.push_back({.field = f, .decimals = 2});
    spec.rates = {{.outField = 13, .numerator = 1, .denominator = 0, .scale = 100, .decimals = 2},
                  {.outField = 16, .numerator = 3, .denominator = 0, .scale = 100, .decimals = 2}};
    spec.width = kCols;
    Q_UNUSED(kQtyField);
    return spec;
}

void KNTQ0113::fnDataSSQuery()
{
    const QString from = cFromDate->Text().trimmed(), to = cToDate->Text().trimmed();
    if (!queries::fnPeriodDatesValid(from, to)) return;
    if (!queries::fnLongPeriodAccepted(from, to)) return;
    // A name or style edited since its last lookup is looked up first, as Enter would.
    fnResolveName(customer);
    fnResolveName(style);
    QueryWait wait(*this);
    if (!fnOpenQuery(fnProcedureText())) return;
    const std::vector<QStringList> rows = fnResultRows(kCols);
    const gridtools::SubtotalSpec spec = fnSubtotalSpec();
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, spec);
    gridtools::sbSubtotalFill(*SS, spec, table);
    sbSS_MOVE_Init();
    sbResultCaptions(lblSUM, from, to, table.records);
    SS->setFocus();
}

