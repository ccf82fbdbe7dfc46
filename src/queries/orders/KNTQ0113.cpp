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
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "queries/common/conditions.h"
#include "data/period_question.h"
#include "gridtools/grid_heads.h"

namespace {

using queries::RequirementField;

// A column's part in the subtotals: summed into every level, or a rate of two summed columns.
enum class FigureQ0113 { None, Sum, Rate };

// One grid column: the procedure's field it shows, its head (caption, width, format) and its
// figure. The table is the grid's one declaration: the heads, the number formats and the
// subtotals' measures and rates are all read from it.
struct ColumnQ0113 {
    RequirementField field;
    gridtools::GridHead head;
    FigureQ0113 figure = FigureQ0113::None;
    RequirementField numerator = RequirementField::Count, denominator = RequirementField::Count; // a rate: the sums it divides
};

constexpr gridtools::GridHead textQ0113(const char* caption, double width) { return {caption, width}; }
// The figures: two places, thousands separated unless the screen says otherwise.
constexpr gridtools::GridHead figureQ0113(const char* caption, double width)
{
    return {.header = caption, .width = width, .digits = 12, .decimals = 2};
}

constexpr ColumnQ0113 kColumnsQ0113[] = {
    {RequirementField::OrderDate, textQ0113("오더일자", 8.5)},
    {RequirementField::ItemName, textQ0113("품목명", 10)},
    {RequirementField::FirmName, textQ0113("업체명", 10)},
    {RequirementField::StyleNo, textQ0113("STYLE NO", 12)},
    {RequirementField::BodyPart, textQ0113("구분", 6)},
    {RequirementField::YarnKindAndSheet, textQ0113("사종 및 조직", 16)},
    {RequirementField::Width, textQ0113("사용폭", 7)},
    {RequirementField::Combination, textQ0113("콤보", 9)},
    {RequirementField::Kg, figureQ0113("수량", 9)},
    {RequirementField::Share, figureQ0113("콤보%", 6)},
    {RequirementField::YarnAndColour, textQ0113("사종 및 칼라", 16)},
    {RequirementField::MixRatio, figureQ0113("혼합률%", 6)},
    {RequirementField::Qty, figureQ0113("수량", 9), FigureQ0113::Sum},
    // the level's loss over its quantity, not a sum of the rows' rates
    {RequirementField::LossRate, figureQ0113("LOSS%", 6), FigureQ0113::Rate, RequirementField::Loss, RequirementField::Qty},
    {RequirementField::Loss, figureQ0113("LOSS량", 8), FigureQ0113::Sum},
    {RequirementField::Required, figureQ0113("필요량", 9), FigureQ0113::Sum},
    {RequirementField::KnitLossRate, figureQ0113("LOSS%", 6), FigureQ0113::Rate, RequirementField::KnitLoss, RequirementField::Qty},
    {RequirementField::KnitLoss, figureQ0113("편직로스량", 8), FigureQ0113::Sum},
    {RequirementField::ProductionOrder, figureQ0113("생산지시량", 9), FigureQ0113::Sum},
};

constexpr int fieldQ0113(RequirementField f) { return static_cast<int>(f); }
constexpr int colQ0113(RequirementField f) { return fieldQ0113(f) + 1; } // the grid's columns count from 1

// Every field of the procedure once, in its order, and every rate over two summed columns.
constexpr bool declaredQ0113()
{
    const auto summed = [](RequirementField f) {
        for (const ColumnQ0113& c : kColumnsQ0113)
            if (c.field == f) return c.figure == FigureQ0113::Sum;
        return false;
    };
    int i = 0;
    for (const ColumnQ0113& c : kColumnsQ0113) {
        if (fieldQ0113(c.field) != i++) return false;
        if (c.figure == FigureQ0113::Rate && !(summed(c.numerator) && summed(c.denominator))) return false;
    }
    return i == KNTQ0113::kCols;
}
static_assert(declaredQ0113(), "one column per field of the procedure, in its order; a rate of two sums");

queries::QueryFrameShape frameShapeQ0113()
{
    queries::QueryFrameShape s = queries::fnQueryFrameSettings(QStringLiteral("KNTQ0113"));
    s.exportName = QStringLiteral(" 원사반품내역");
    return s;
}

QString backColour(const QColor& c) { return QStringLiteral("background-color: %1;").arg(c.name()); }

} // namespace

KNTQ0113::KNTQ0113() : QueryFrame(QStringLiteral("KNTQ0113"), QStringLiteral("품목별 오더 필요량 현황 조회"), frameShapeQ0113())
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
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), fnPeriodBox(cFromDate, cToDate));
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 0, 3, QStringLiteral("기종구분"), CBOTG_NAME1);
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

    std::array<gridtools::GridHead, kCols> heads{};
    for (std::size_t c = 0; c < heads.size(); ++c) heads[c] = kColumnsQ0113[c].head;
    gridtools::sbGridHeads(*SS, heads);
    SS->setColHeaderRows(1);
    // The mixing ratio shows its two places without separators.
    SS->Row = -1;
    SS->Col = colQ0113(RequirementField::MixRatio);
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
                                    " from mk_textile_group order by SORT_SEQ, TG_CODE "));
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

gridtools::SubtotalShape KNTQ0113::fnSubtotalShape()
{
    gridtools::SubtotalShape shape;
    const int firm = fieldQ0113(RequirementField::FirmName), item = fieldQ0113(RequirementField::ItemName),
              day = fieldQ0113(RequirementField::OrderDate);
    shape.levels = {
        {.keys = {firm}, .label = QStringLiteral("계"), .labelField = firm, .repeatFields = {day, item}, .back = QColor(240, 240, 240)},
        {.keys = {item}, .label = QStringLiteral("품목계"), .labelField = item, .repeatFields = {day}, .back = QColor(220, 220, 220)},
        {.keys = {day}, .label = QStringLiteral("일계"), .labelField = day, .back = QColor(210, 210, 210)},
    };
    for (const ColumnQ0113& c : kColumnsQ0113)
        if (c.figure == FigureQ0113::Sum) shape.measures.push_back({.field = fieldQ0113(c.field), .decimals = c.head.decimals});
    const auto measure = [&](RequirementField f) {
        int m = 0;
        while (shape.measures[std::size_t(m)].field != fieldQ0113(f)) ++m;
        return m;
    };
    for (const ColumnQ0113& c : kColumnsQ0113)
        if (c.figure == FigureQ0113::Rate)
            shape.rates.push_back({.outField = fieldQ0113(c.field),
                                  .numerator = measure(c.numerator),
                                  .denominator = measure(c.denominator),
                                  .scale = 100,
                                  .decimals = c.head.decimals});
    shape.width = kCols;
    return shape;
}

void KNTQ0113::fnDataSSQuery()
{
    const QString from = cFromDate->Text().trimmed(), to = cToDate->Text().trimmed();
    if (!data::fnPeriodDatesValid(from, to)) return;
    if (!data::fnLongPeriodAccepted(from, to)) return;
    // A name or style edited since its last lookup is looked up first, as Enter would.
    fnResolveName(customer);
    fnResolveName(style);
    QueryWait wait(*this);
    if (!fnOpenQuery(fnProcedureText())) return;
    const std::vector<QStringList> rows = fnResultRows(kCols);
    const gridtools::SubtotalShape shape = fnSubtotalShape();
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    gridtools::sbSubtotalFill(*SS, shape, table);
    sbSS_MOVE_Init();
    sbResultCaptions(lblSUM, from, to, table.records);
    SS->setFocus();
}

