/*
 * Shows order counts and quantities for one date in one of four layouts, chosen by option button.
 * The plain list calls a procedure with fixed columns and adds its own total row; the other three
 * read a pivot whose columns are known only once the data is in, so their headers are built after
 * reading. Both paths take their conditions from fnConditions and end by filling the grid,
 * painting the last row as the total and setting queried_. Choosing a layout clears queried_ and
 * lays out new columns, so a result is not taken for one of another layout.
 */
#include "preorders/KNTQ0109.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "controls/form_boxes.h"
#include "gridtools/number_text.h"
#include "orders/worksheet_rules.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "preorders/condition_lookups.h"
#include "preorders/fabric_kind.h"
#include "preorders/nav_grid.h"
#include "preorders/query_panel.h"

namespace {

const QColor kTotalRowBack(210, 210, 235);
constexpr int kWhole = 13;

// Rounds to a whole number in fixed notation: 1500000 stays "1500000" instead of turning into
// "1.5e+06".
QString number(double v) { return QString::number(v, 'f', 0); }

void paintRow(Spread& ss, int row)
{
    ss.Row = row;
    ss.Row2 = row;
    ss.Col = 1;
    ss.Col2 = ss.MaxCols();
    ss.BlockMode = true;
    ss.setBackColor(kTotalRowBack);
    ss.BlockMode = false;
}

// Two leading columns, then a count and a quantity for each fabric kind. fnListQuery reads
// eighteen fields by position, so the caption table must hold eight kinds: 2 + 8 * 2 = 18. The
// order of the captions must match the order in which the procedure returns its pairs.
std::vector<preorders::NavColumn> listColumns()
{
    std::vector<preorders::NavColumn> cols{{"COM_CODE", 4.62, 5, 2, true}, {"거래처", 12.83, 5, 0}};
    for (const char* kind : preorders::kFabricKindCaptions) {
        const QString k = QString::fromUtf8(kind);
        cols.push_back({k + QStringLiteral("|건수"), 4, kWhole, 1});
        // BOA's quantity keeps the grid's own width, the others are a little wider.
        cols.push_back({k + QStringLiteral("|오더량"), k == QLatin1String("BOA") ? 8.0 : 9.0, kWhole, 1});
    }
    return cols;
}

} // namespace

KNTQ0109::KNTQ0109() : Screen(QStringLiteral("KNTQ0109"))
{
    setCaption(QStringLiteral("상담 오더 조회"));
    using preorders::fnConditionBox;
    auto* conditions = new xPanel(this);
    conditions->setObjectName(QStringLiteral("xPanel1"));
    auto* form = new QGridLayout(conditions);
    form->setContentsMargins(8, 6, 8, 6);
    form->setHorizontalSpacing(6);
    NOWDate = new dDate(conditions);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    // Holds the group codes out of sight. fnConditions and the check in fnPivotQuery read this
    // list, not the visible one with the names.
    cboTG_Gubun = new ComboBox(conditions);
    cboTG_Gubun->setObjectName(QStringLiteral("cboTG_Gubun"));
    cboTG_Gubun->hide();
    cboTG_Gubun1 = new ComboBox(conditions);
    cboTG_Gubun1->setObjectName(QStringLiteral("cboTG_Gubun1"));
    cboTG_Gubun1->setMinimumWidth(120);
    TxtTeam_CODE = fnConditionBox(conditions, "TxtTeam_CODE", 10, true);
    TxtTeam_NAME = fnConditionBox(conditions, "TxtTeam_NAME", 20, false);
    TXTBUY_CODE = fnConditionBox(conditions, "TXTBUY_CODE", 5, true);
    TXTBUY_NAME = fnConditionBox(conditions, "TXTBUY_NAME", 20, false);
    txtDIV_CODE = fnConditionBox(conditions, "txtDIV_CODE", 3, true);
    txtDIV_NAME = fnConditionBox(conditions, "txtDIV_NAME", 20, false);
    TxtTeam_NAME->setIme(cText::kImeHangul);

    auto* modes = new QWidget(conditions);
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->setContentsMargins(0, 0, 0, 0);
    // The parameter is a reference to the member pointer, so the click handler, which captures it
    // by reference, still reads the member after the constructor has ended. A plain local pointer
    // captured this way would dangle.
    auto option = [&](OptionButton*& b, const char* name, const char* caption) {
        b = new OptionButton(modes);
        b->setObjectName(QLatin1String(name));
        b->setCaption(QString::fromUtf8(caption));
        b->Click = [this, &b] {
            // A click that leaves the button unchosen must not lay out the columns again, as that
            // would drop the result on show.
            if (b->Value())
                fnTrapped([&] { sbModeChosen(); });
        };
        modeRow->addWidget(b);
    };
    option(OPTALL, "OPTALL", "전체");
    option(OPTJOJIK, "OPTJOJIK", "품목 조직별");
    option(OPTPCHIM, "OPTPCHIM", "품목 침수별");
    option(OPTJCHIM, "OPTJCHIM", "조직 침수별");

    controls::sbFormRow(form, 0, 0, QStringLiteral("일자"), NOWDate);
    controls::sbFormRow(form, 0, 1, QStringLiteral("원단분류"), cboTG_Gubun1);
    form->addWidget(modes, 0, 4, 1, 4);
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
    preorders::sbWireConditionLookups({TxtTeam_CODE, TxtTeam_NAME, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME}, true);
}

KNTQ0109::~KNTQ0109()
{
    // The navigator's controls first: their handlers use the grid's record.
    delete gridPanel_;
    delete Grid;
}

void KNTQ0109::Form_Load()
{
    mDb = NewSession();
    Grid->sbBind([this] { return queried_; }, [this] { return Caption(); });
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("select rtrim(tg_code), rtrim(tg_name) from mk_textile_group order by tg_code"));
    // Also gives the grid its first columns, through sbModeChosen, which is why none are set here.
    // The grid has to be bound before this call.
    sbForm_Default();
}

void KNTQ0109::sbSS_MOVE_AUTO() { sbSSNav_Move(Grid->nav, controls::Tag(Grid->nav.sclSS_MOVE)); }

void KNTQ0109::sbForm_Default()
{
    NOWDate->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    cboTG_Gubun->setListIndex(-1);
    cboTG_Gubun1->setListIndex(-1);
    for (cText* box : {TxtTeam_CODE, TxtTeam_NAME, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME})
        box->setText({});
    // Goes back to the plain list. sbModeChosen is then called directly, so the columns are laid
    // out even if setting the option raises no click.
    OPTALL->setValue(true);
    sbModeChosen();
}

// Needs no clearing step of its own: sbForm_Default ends in sbModeChosen, which resets queried_
// and the columns.
void KNTQ0109::Data_Insert()
{
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTQ0109::sbModeChosen()
{
    queried_ = false;
    if (OPTALL->Value()) {
        Grid->sbColumns(listColumns());
        return;
    }
    // Structure by needle is what remains when none of the other three options is set;
    // fnDataSSQuery falls back to the same layout, and the two must stay in step.
    const preorders::PivotKind kind = OPTJOJIK->Value()   ? preorders::PivotKind::ItemByStructure
                                      : OPTPCHIM->Value() ? preorders::PivotKind::ItemByNeedle
                                                          : preorders::PivotKind::StructureByNeedle;
    // The pivot's columns come from the data, so before a query only the label columns can be
    // shown.
    sbPivotColumns(kind, {});
}

// The label columns must be as many as the labels in each pivot row. Item by needle with two pairs
// gives 2 labels, 2 * 2 value columns and 2 total columns, 8 in all; item by structure has no
// leading column of its own and gives 7.
void KNTQ0109::sbPivotColumns(preorders::PivotKind kind, const std::vector<preorders::PivotColumn>& pairs)
{
    std::vector<preorders::NavColumn> cols;
    if (kind == preorders::PivotKind::ItemByNeedle)
        cols.push_back({QStringLiteral("품목"), 10, 5, 0});
    else if (kind == preorders::PivotKind::StructureByNeedle)
        cols.push_back({QStringLiteral("조직"), 10, 5, 0});
    cols.push_back({QStringLiteral("거래처"), 12, 5, 0});
    for (const preorders::PivotColumn& p : pairs) {
        cols.push_back({p.caption + QStringLiteral("|건수"), 4, kWhole, 1});
        cols.push_back({p.caption + QStringLiteral("|오더량"), 9, kWhole, 1});
    }
    // Without pairs there is nothing to add up, so the total columns are left out too.
    if (!pairs.empty()) {
        cols.push_back({QStringLiteral("합  계|건수"), 4, kWhole, 1});
        cols.push_back({QStringLiteral("합  계|오더량"), 9, kWhole, 1});
    }
    Grid->sbColumns(cols);
}

preorders::ConsultConditions KNTQ0109::fnConditions() const
{
    // The values are matched to the members by position, so this order must follow the declaration
    // of ConsultConditions.
    return {NOWDate->Text().trimmed(), cboTG_Gubun->Text().trimmed(), TxtTeam_CODE->Text().trimmed(),
            TXTBUY_CODE->Text().trimmed(), txtDIV_CODE->Text().trimmed()};
}

QString KNTQ0109::fnProcedureText() const
{
    const preorders::ConsultConditions c = fnConditions();
    QStringList quoted;
    // The order here is the parameter order of the procedure. With 2026/01/07 as the date and no
    // other condition, the values are '2026/01/07', '', '', '', ''. An empty condition must still
    // be sent, or the later ones would move up a place.
    for (const QString& v : {c.asOf, c.group, c.team, c.buyer, c.division})
        quoted << fnSqlStr(v);
    return QStringLiteral("EXEC KNTQ0109 ") + quoted.join(QStringLiteral(", "));
}

void KNTQ0109::fnDataQuery(const QString&)
{
    const data::WaitCursor wait;
    fnDataSSQuery();
}

bool KNTQ0109::fnDataSSQuery()
{
    if (OPTALL->Value())
        return fnListQuery();
    if (OPTJOJIK->Value())
        return fnPivotQuery(preorders::PivotKind::ItemByStructure);
    if (OPTPCHIM->Value())
        return fnPivotQuery(preorders::PivotKind::ItemByNeedle);
    return fnPivotQuery(preorders::PivotKind::StructureByNeedle);
}

bool KNTQ0109::fnListQuery()
{
    // On failure the grid and queried_ keep their previous state, since the columns are laid out
    // only after a successful read.
    if (!mDb->OpenResult(fnProcedureText(), 1, 3)) {
        platform::Dialogs::current().msgBox(mDb->ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return false;
    }
    std::vector<QStringList> rows;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        QStringList row;
        for (int i = 0; i < 18; ++i)
            row << mDb->GData(i);
        rows.push_back(std::move(row));
    }
    mDb->MClose();
    Grid->sbColumns(listColumns());
    // No rows means no total row either; the query still counts as run and returns true.
    if (rows.empty()) {
        queried_ = false;
        return true;
    }
    std::array<double, 16> sums{};
    // The sixteen numbers start at field 2, so sums[0] adds field 2 and sums[15] adds field 17,
    // the last one read.
    for (const QStringList& row : rows)
        for (int i = 0; i < 16; ++i)
            sums[std::size_t(i)] += fnNumberValue(row[i + 2]);
    // The first cell stays blank because it belongs to the hidden COM_CODE column; the label has
    // to sit in the second to be seen. Rounding happens after adding, so 0.4 and 0.4 show as 1.
    QStringList total{QString(), QStringLiteral("소  계")};
    for (double s : sums)
        total << number(s);
    rows.push_back(total);
    fpSpread& ss = Grid->SS();
    ss.setReDraw(false);
    std::size_t next = 0;
    ss.FillRows(1, int(rows.size()), [&](std::vector<QString>& fields) {
        if (next >= rows.size())
            return false;
        fields.assign(rows[next].begin(), rows[next].end());
        ++next;
        return true;
    });
    // The total was appended last, so the number of rows is also its 1-based row number.
    paintRow(ss, int(rows.size()));
    ss.setReDraw(true);
    queried_ = true;
    Grid->sbRefresh();
    return true;
}

bool KNTQ0109::fnPivotQuery(preorders::PivotKind kind)
{
    // Both layouts by structure need a fabric group; only item by needle runs without one. The
    // check comes before any reading, so a refusal keeps the result on show.
    if (kind != preorders::PivotKind::ItemByNeedle && cboTG_Gubun->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("원단 종류를 선택하십시오."), platform::MB_OK,
                                            QStringLiteral("원단종류 누락"));
        return false;
    }
    preorders::PivotTable t;
    QString error;
    if (!preorders::fnReadPivot(*mDb, kind, fnConditions(), t, &error)) {
        sbErrorBox(error);
        return false;
    }
    // From here the old result no longer counts. queried_ becomes true again only once the new
    // rows are in the grid.
    queried_ = false;
    if (t.rows.empty()) {
        Grid->sbClear();
        platform::Dialogs::current().msgBox(QStringLiteral("조건에 해당하는 자료가 없습니다. "), platform::MB_OK,
                                            QStringLiteral("자료없음"));
        return true;
    }
    sbPivotColumns(kind, t.columns);
    // Must produce cells in the order sbPivotColumns lays out: labels, a count and a quantity per
    // pair, then the two totals. The loop runs over the counts and reads the quantities by the
    // same index, so both must be equally long.
    auto cells = [](const preorders::PivotRow& r) {
        QStringList out = r.labels;
        for (std::size_t c = 0; c < r.counts.size(); ++c)
            out << number(r.counts[c]) << number(r.quantities[c]);
        out << number(r.totalCount) << number(r.totalQuantity);
        return out;
    };
    std::vector<QStringList> rows;
    for (const preorders::PivotRow& r : t.rows)
        rows.push_back(cells(r));
    preorders::PivotRow total = t.total;
    // The total row needs as many labels as the data rows, or its numbers would slide under the
    // wrong headers. With two label columns the labels become the caption and one blank; the count
    // must be at least 1 for the caption to have a place.
    total.labels = QStringList(preorders::fnPivotLabelCount(kind), QString());
    total.labels[0] = QStringLiteral("합 계");
    rows.push_back(cells(total));
    fpSpread& ss = Grid->SS();
    ss.setReDraw(false);
    std::size_t next = 0;
    ss.FillRows(1, int(rows.size()), [&](std::vector<QString>& fields) {
        if (next >= rows.size())
            return false;
        fields.assign(rows[next].begin(), rows[next].end());
        ++next;
        return true;
    });
    paintRow(ss, int(rows.size()));
    ss.setReDraw(true);
    queried_ = true;
    Grid->sbRefresh();
    return true;
}
