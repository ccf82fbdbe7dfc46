// The graph window's chart: the series of each kind, its points and their colours, the page of
// points shown, value labels, and the pie's grouping and note.
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <cmath>

#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "modules/graph/graph_view.h"
#include "modules/graph/graph_window.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/number_text.h"
#include "gridtools/redraw_off.h"

using namespace controls;

namespace {

const QColor kWall(128, 128, 255);
const QColor kWallEdge(0, 0, 192);
const QColor kBackground(224, 224, 224);
// Neighbouring points lie 1 apart on the X axis, so a bar is 0.68 wide and leaves a gap of 0.32 to
// the next one.
constexpr double kBarHalfWidth = 0.34;

QFont chartFont(int points, bool bold = false)
{
    QFont f(QStringLiteral("굴림체"), points);
    f.setBold(bold);
    return f;
}

// A bar as an area from 0 to its value, so that every bar keeps its own colour.
QAreaSeries* barArea(double x, double value, const QColor& colour, bool shaded)
{
    auto* upper = new QLineSeries;
    upper->append(x - kBarHalfWidth, value);
    upper->append(x + kBarHalfWidth, value);
    auto* lower = new QLineSeries;
    lower->append(x - kBarHalfWidth, 0);
    lower->append(x + kBarHalfWidth, 0);
    auto* area = new QAreaSeries(upper, lower);
    // The plain colour is kept as a property because the brush may be a gradient; shownPointColors
    // reads it back from here.
    area->setProperty("colour", colour);
    if (shaded) {
        // the 3D view drawn flat: lit from the left, darker towards the right side for depth
        QLinearGradient fill(QPointF(0, 0), QPointF(1, 0));
        // In object mode the coordinates 0 to 1 span the bar itself, so one gradient fits bars of
        // any size.
        fill.setCoordinateMode(QGradient::ObjectMode);
        fill.setColorAt(0, colour.lighter(135));
        fill.setColorAt(0.55, colour);
        fill.setColorAt(1, colour.darker(150));
        area->setBrush(fill);
    } else {
        area->setBrush(colour);
    }
    // the bars carry no outline, in either view
    area->setPen(Qt::NoPen);
    return area;
}

// A pie's value label sits in a white box with a frame; the chart draws slice labels as rich text.
QString boxedLabel(const QString& text)
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" bgcolor=\"white\" "
                          "style=\"border-collapse:collapse; border-color:black\"><tr><td>")
        + text.toHtmlEscaped() + QStringLiteral("</td></tr></table>");
}

// A point of the flat line: 3 x 3 in the line's colour inside a grey border.
QImage pointMarker(const QColor& colour)
{
    // The fill paints all 25 pixels grey, and the loops over 1 to 3 then leave a border one pixel
    // wide.
    QImage marker(5, 5, QImage::Format_ARGB32);
    marker.fill(QColor(128, 128, 128));
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
            marker.setPixelColor(x, y, colour);
    return marker;
}

} // namespace

// The two axes stay with the chart for its lifetime; a pie hides them.
void FrmSSGraph::createAxes()
{
    axisX_ = new QCategoryAxis;
    // A label is centred between the bounds of its category; showPage sets these half a unit to
    // either side of the point, which puts the label under it.
    axisX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    axisX_->setLabelsFont(chartFont(9));
    axisX_->setGridLineVisible(false);
    axisX_->setLineVisible(false);
    axisX_->setMinorGridLineVisible(false);
    axisY_ = new QValueAxis;
    axisY_->setTitleFont(chartFont(9));
    axisY_->setLabelsFont(chartFont(9));
    axisY_->setLabelFormat(QStringLiteral("%.0f"));
    axisY_->setLineVisible(false);
    axisY_->setGridLinePen(QPen(QColor(192, 192, 192)));
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
}

// Empties the chart but keeps its axes. The value labels are scene items of their own and must be
// deleted one by one, while removeAllSeries deletes the series, so pagedSeries_ and pie_ have to
// be reset with it or they would dangle.
void FrmSSGraph::sbGraph_Clear()
{
    for (QGraphicsSimpleTextItem* item : valueLabels_)
        delete item;
    valueLabels_.clear();
    chart_->removeAllSeries();
    pagedSeries_.clear();
    pie_ = nullptr;
    for (const QString& c : axisX_->categoriesLabels())
        axisX_->remove(c);
    miScrollLast = 0;
    sclScroll->setValue(0);
}

// Sets up the chart for one kind, applies the options and fills in the points. builtKind_ comes
// first because the option methods branch on it. They also call showPage before a line or pie has
// its points, which is why the drawing methods accept an empty chart. The labels, values, colours
// and extremes from collect and fillSideGrid must be ready. A new pie is added without removing
// older series, so a rebuild needs sbGraph_Clear first.
void FrmSSGraph::sbGraph_Build(int kind)
{
    builtKind_ = kind;
    chart_->setBackgroundBrush(kBackground);
    axisX_->setVisible(kind != kGraphPie);
    axisY_->setVisible(kind != kGraphPie);
    if (kind == kGraphPie) {
        chart_->setPlotAreaBackgroundVisible(false);
        pie_ = new QPieSeries;
        pie_->setPieSize(0.62);
        chart_->addSeries(pie_);
    } else {
        axisX_->setLabelsAngle(miLabelLenMax > 4 ? -90 : 0);
        // The title is changed on a copy, so msYText keeps its line break for the side grid's
        // header.
        axisY_->setTitleText(QString(msYText).remove(QStringLiteral("\r\n")));
        chart_->setPlotAreaBackgroundVisible(true);
        chart_->setPlotAreaBackgroundBrush(kWall);
        chart_->setPlotAreaBackgroundPen(QPen(kWallEdge, 3));
    }
    sbGraph_View3D(chkView3D->Value() == 1);
    sbGraph_ViewValue(chkViewValue->Value() == 1);
    sbGraph_ValueStyle();
    sbGraph_ValueFormat();
    sbGraph_FillPoints(kind);
    chtGraph->show();
}

// Turns the collected points into series and paints the matching colour cells of the side grid.
// Bars get only their cells here, since showPage creates the bars of the page in view.
void FrmSSGraph::sbGraph_FillPoints(int kind)
{
    const auto points = std::size_t(masLabel.size());
    // The class of a point in a pie: 0 has its own slice, 1 is part of the grouped slice, 2 is
    // left out. valueLabel uses class 1 to sum the grouped slice.
    pieClass_.assign(points, 0);
    pieNote_.clear();
    RedrawOff off{SS_TXT};
    if (kind == kGraphLine) {
        // removeSeries hands ownership back to the caller, so the series must also be deleted
        // here.
        for (QAbstractSeries* s : pagedSeries_)
            chart_->removeSeries(s), delete s;
        pagedSeries_.clear();
        // the line, and under it the rim of its 3D band
        auto* line = new QLineSeries;
        auto* rim = new QLineSeries;
        for (std::size_t i = 0; i < points; ++i) {
            line->append(double(i), madValue[i]);
            rim->append(double(i), madValue[i]);
            paintColourCell(int(i) + 1, mlLineColor);
        }
        // The rim is added first so that it is drawn beneath the line. In pagedSeries_ the order
        // is reversed: styleLine expects the line at index 0 and the rim at index 1.
        for (QLineSeries* s : {rim, line}) {
            chart_->addSeries(s);
            s->attachAxis(axisX_);
            s->attachAxis(axisY_);
        }
        pagedSeries_ = {line, rim};
        styleLine();
    } else if (kind == kGraphBar) {
        for (std::size_t i = 0; i < points; ++i)
            paintColourCell(int(i) + 1, malColor[i]);
    } else if (pie_) {
        pie_->clear();
        double others = 0;
        bool grouped = false, leftOut = false;
        for (std::size_t i = 0; i < points; ++i) {
            const double v = madValue[i];
            // A slice needs the sign of the total. With 90, 30 and -20 the total is 100 and -20 is
            // left out; with a negative total the negative values are drawn by their size instead.
            // A total of 0 leaves out all points.
            const bool sameSign = (v > 0 && mdTotal > 0) || (v < 0 && mdTotal < 0);
            if (v == 0 || !sameSign) {
                pieClass_[i] = 2;
                leftOut = true;
            } else if (madRatio[i] <= 1.0) {
                // Exactly 1 percent still goes into the group. Of a total of 1000, a value of 8 is
                // 0.8 percent and is grouped, while 20 is 2 percent and gets its own slice.
                pieClass_[i] = 1;
                others += v;
                grouped = true;
            } else {
                QPieSlice* slice = pie_->append(masLabel[qsizetype(i)], std::fabs(v));
                slice->setColor(malColor[i]);
                slice->setProperty("colour", malColor[i]);
                // Slices no longer line up with the points once some are grouped or left out, so
                // each keeps the index of its point for showPage.
                slice->setProperty("point", qulonglong(i));
                paintColourCell(int(i) + 1, malColor[i]);
            }
        }
        if (grouped) {
            // The slice is sized by the absolute sum, while the property keeps the signed one. The
            // presence of that property is also how showPage recognises the grouped slice.
            QPieSlice* slice = pie_->append(QStringLiteral("기타"), std::fabs(others));
            slice->setColor(Qt::white);
            slice->setProperty("colour", QColor(Qt::white));
            slice->setProperty("others", others);
            pieNote_ = QStringLiteral("비율이 1% 이하인 값은 기타로 표시");
        }
        if (leftOut) {
            if (!pieNote_.isEmpty())
                pieNote_ += QStringLiteral(", ");
            pieNote_ += QStringLiteral("0 이거나 0 보다 작은값은 표시 않됨");
        }
        for (std::size_t i = 0; i < points; ++i)
            if (pieClass_[i] == 1)
                paintColourCell(int(i) + 1, Qt::white);
            else if (pieClass_[i] == 2)
                paintColourCell(int(i) + 1, Qt::black);
    }
    // The note comes first because it sets the chart's size, and showPage places the value labels
    // by that size. It also runs for lines and bars, to hide the note of an earlier pie.
    placePieNote();
    showPage();
}

// Shares the panel's height between chart and note, in twips. Without a note the chart starts at
// 240 and leaves 60 below. With one it ends where the note begins: for a panel of 6000 and a note
// of 200, the note's top is 5725 and the chart is 5485 high, from 240 to 5725.
void FrmSSGraph::placePieNote()
{
    const int panelWidth = twipsWidth(xPanel1), panelHeight = twipsHeight(xPanel1);
    int chartHeight = panelHeight - 300;
    if (pieNote_.isEmpty() || builtKind_ != kGraphPie) {
        lblRemPie->hide();
    } else {
        lblRemPie->setCaption(QStringLiteral("※ [주] : ") + pieNote_);
        lblRemPie->adjustSize();
        const int noteHeight = twipsHeight(lblRemPie);
        moveTwips(lblRemPie, (panelWidth - twipsWidth(lblRemPie)) / 2, panelHeight - 75 - noteHeight);
        lblRemPie->show();
        chartHeight -= noteHeight + 15;
    }
    setTwips(chtGraph, 60, 240, panelWidth - 120, chartHeight);
}

// Restyles the existing line in place. The early return covers the calls that come before
// sbGraph_FillPoints has added the line and its rim, on whose order the casts below rely.
void FrmSSGraph::styleLine()
{
    if (builtKind_ != kGraphLine || pagedSeries_.empty())
        return;
    auto* line = static_cast<QLineSeries*>(pagedSeries_[0]);
    auto* rim = static_cast<QLineSeries*>(pagedSeries_[1]);
    if (view3D_) {
        // the 3D band drawn flat: a wide band in the line's colour with a thin grey rim
        QPen band(mlLineColor, 7);
        band.setCapStyle(Qt::FlatCap);
        line->setPen(band);
        line->setPointsVisible(false);
        line->setLightMarker(QImage());
        // The rim is 9 wide under a band of 7, so one pixel of grey shows on either side.
        QPen edge(QColor(128, 128, 128), 9);
        edge.setCapStyle(Qt::FlatCap);
        rim->setPen(edge);
        rim->setVisible(true);
    } else {
        line->setPen(QPen(mlLineColor, 2));
        line->setPointsVisible(true);
        line->setLightMarker(pointMarker(mlLineColor));
        line->setMarkerSize(5);
        rim->setVisible(false);
    }
}

// Redraws what depends on the scroll position and the options. A pie is turned by the scroll
// value, bars are recreated for the page, and a line keeps its points while only the axis moves.
void FrmSSGraph::showPage()
{
    for (QGraphicsSimpleTextItem* item : valueLabels_)
        delete item;
    valueLabels_.clear();
    if (builtKind_ == kGraphPie) {
        if (!pie_)
            return;
        pie_->setPieStartAngle(sclScroll->Value());
        pie_->setPieEndAngle(sclScroll->Value() + 360);
        // The percentages in a pie refer to the slices drawn, not to mdTotal. With 90, 30 and -20
        // the slices add up to 120 and read 75 and 25 percent, while the side grid shows 90 and
        // 30.
        double total = 0;
        for (QPieSlice* s : pie_->slices())
            total += s->property("others").isValid() ? s->property("others").toDouble()
                                                      : madValue[s->property("point").toULongLong()];
        for (QPieSlice* s : pie_->slices()) {
            const bool others = s->property("others").isValid();
            const QColor colour = s->property("colour").value<QColor>();
            if (view3D_) {
                QRadialGradient shade(QPointF(0.5, 0.5), 0.5);
                shade.setCoordinateMode(QGradient::ObjectMode);
                shade.setColorAt(0, colour.lighter(125));
                shade.setColorAt(1, colour.darker(135));
                s->setBrush(shade);
            } else {
                s->setBrush(colour);
            }
            s->setBorderColor(kWall);
            s->setLabelColor(Qt::black);
            s->setLabelFont(chartFont(9));
            s->setLabelArmLengthFactor(0.1);
            const int point = others ? -1 : int(s->property("point").toULongLong());
            const QString text = valueLabel(point, total);
            // The slice's label is HTML, so valueLabelTexts takes the plain text from this
            // property.
            s->setProperty("text", text);
            s->setLabel(boxedLabel(text));
            s->setLabelVisible(viewValue_);
        }
        return;
    }
    const int points = int(masLabel.size());
    // The first point is held within the data, and a page size of 0 or less shows all points.
    // Without points, last becomes -1 and the loops below do nothing.
    const int first = std::min(miScrollLast, std::max(0, points - 1));
    const int count = pageSize_ > 0 ? pageSize_ : points;
    const int last = std::min(points, first + count) - 1;
    // The old categories must go first, because the axis ignores a label it already has. Labels
    // are unique within a page since collect adds up equal ones.
    for (const QString& c : axisX_->categoriesLabels())
        axisX_->remove(c);
    axisX_->setStartValue(first - 0.5);
    for (int i = first; i <= last; ++i)
        axisX_->append(masLabel[i], i + 0.5);
    // The range spans a full page even when fewer points remain, so bars keep their width on the
    // last page. A page of 10 from point 20 runs from 19.5 to 29.5; the minimum of 1 avoids an
    // empty range.
    axisX_->setRange(first - 0.5, first + std::max(1, count) - 0.5);

    if (builtKind_ == kGraphBar) {
        for (QAbstractSeries* s : pagedSeries_)
            chart_->removeSeries(s), delete s;
        pagedSeries_.clear();
        for (int i = first; i <= last; ++i) {
            QAreaSeries* area = barArea(i, madValue[std::size_t(i)], malColor[std::size_t(i)], view3D_);
            chart_->addSeries(area);
            area->attachAxis(axisX_);
            area->attachAxis(axisY_);
            pagedSeries_.push_back(area);
        }
    }
    // The labels come last because they are placed through the axis range set above.
    placeValueLabels();
}

// Gives the label text of one point, or of the grouped pie slice when the point is negative. The
// total is passed in because a pie uses the sum of its slices and the other kinds use mdTotal.
QString FrmSSGraph::valueLabel(int point, double seriesTotal) const
{
    const bool others = point < 0;
    double v = 0;
    if (others) {
        for (std::size_t i = 0; i < pieClass_.size(); ++i)
            if (pieClass_[i] == 1)
                v += madValue[i];
    } else {
        v = madValue[std::size_t(point)];
    }
    const QString label = others ? QStringLiteral("기타") : masLabel[point];
    const QString value = fnNumberText(v, valueDecimals_);
    const QString percent =
        QString::number(seriesTotal == 0 ? 0 : v / seriesTotal * 100, 'f', valueDecimals_) + QLatin1Char('%');
    const QString total = fnNumberText(seriesTotal, valueDecimals_);
    // With the label A, the value 30, a total of 120 and one decimal, type 1 gives "25.0%" and
    // type 5 gives "A 25.0%". Type 0 and unlisted types give the bare value.
    switch (valueType_) {
    case 1: return percent;
    case 2: return percent + QLatin1Char(' ') + total;
    case 3: return label;
    case 4: return label + QLatin1Char(' ') + value;
    case 5: return label + QLatin1Char(' ') + percent;
    case 6: return label + QLatin1Char(' ') + percent + QLatin1Char(' ') + total;
    default: return value;
    }
}

// Puts the values of the page above their points as separate scene items. They do not follow the
// chart, so they have to be placed again after a change of range, page or size.
void FrmSSGraph::placeValueLabels()
{
    for (QGraphicsSimpleTextItem* item : valueLabels_)
        delete item;
    valueLabels_.clear();
    if (!viewValue_ || builtKind_ == kGraphPie || pagedSeries_.empty())
        return;
    const int points = int(masLabel.size());
    const int first = miScrollLast;
    const int last = std::min(points, first + (pageSize_ > 0 ? pageSize_ : points)) - 1;
    const double lift = builtKind_ == kGraphBar ? 4 : 14;
    for (int i = first; i <= last; ++i) {
        const double v = madValue[std::size_t(i)];
        auto* item = new QGraphicsSimpleTextItem(valueLabel(i, mdTotal));
        item->setFont(chartFont(9, true));
        item->setBrush(Qt::white);
        item->setZValue(50);
        chtGraph->scene()->addItem(item);
        // The mapping needs a series only for its axes. All series here share the same two, so the
        // first one serves for any point.
        const QPointF at = chart_->mapToPosition(QPointF(i, v), pagedSeries_.front());
        const QRectF box = item->boundingRect();
        item->setPos(at.x() - box.width() / 2, at.y() - lift - box.height());
        valueLabels_.push_back(item);
    }
}

// Draws a line from three quarters of the chart's width to its right edge, at half the height or
// 420 twips higher in the 3D view. A chart of 400 by 300 gets it from x 300 to 400 at y 150 in the
// flat view.
void FrmSSGraph::placeStartLine()
{
    if (builtKind_ != kGraphPie) {
        lneStart_->hide();
        return;
    }
    const QSizeF size = chart_->size();
    const double y = size.height() / 2 - (view3D_ ? twipsToPixels(420) : 0);
    lneStart_->setLine(QLineF(size.width() * 0.75, y, size.width(), y));
    lneStart_->show();
}

// The line is restyled in place, while showPage recreates the bars and repaints the slices for the
// new view.
void FrmSSGraph::sbGraph_View3D(bool on)
{
    view3D_ = on;
    styleLine();
    showPage();
}

void FrmSSGraph::sbGraph_ViewValue(bool on)
{
    viewValue_ = on;
    cboValueType->setEnabled(on);
    cboValueRatio->setEnabled(on);
    if (builtKind_ != kGraphPie) {
        // A line with values shown gets 4 percent of headroom for its labels, so a maximum of 200
        // gives an axis up to 208. If all values are 0, the axis runs from 0 to 1, since
        // sbAxisY_Range needs a span above 0.
        const double top = builtKind_ == kGraphLine && on ? mdMax * 1.04 : mdMax;
        sbAxisY_Range(mdMin, top > mdMin ? top : mdMin + 1);
    }
    showPage();
}

// The Y axis over [lo, hi] with its ticks a round step apart (1, 2 or 5 times a power of ten, four
// to five steps) and as many decimals as the step needs: with five evenly spread ticks and whole
// numbers a small range read "0 0 1 1 1".
void FrmSSGraph::sbAxisY_Range(double lo, double hi)
{
    axisY_->setRange(lo, hi);
    const double span = hi - lo;
    // Starts from the power of ten at or below a fifth of the span. For 0 to 208 a fifth is 41.6,
    // which gives 10; steps of 10 and 20 would need more than five intervals, so 50 is taken.
    double step = std::pow(10.0, std::floor(std::log10(span / 5)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (span / (step * m) <= 5) {
            step *= m;
            break;
        }
    }
    axisY_->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from 0, so they fall on multiples of the step even when the axis starts at
    // an uneven negative value.
    axisY_->setTickAnchor(0);
    axisY_->setTickInterval(step);
    // A step of 0.2 needs one decimal and 0.01 needs two. The small subtraction keeps a rounding
    // error in the logarithm from adding another.
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    axisY_->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void FrmSSGraph::sbGraph_ValueStyle()
{
    // A negative index, as with no entry chosen, falls back to type 0, the bare value.
    valueType_ = std::max(0, cboValueType->ListIndex());
    showPage();
}

void FrmSSGraph::sbGraph_ValueFormat()
{
    // The position in the list is itself the number of decimals, held within 0 to 4.
    valueDecimals_ = std::clamp(cboValueRatio->ListIndex(), 0, 4);
    showPage();
}

QStringList FrmSSGraph::valueLabelTexts() const
{
    QStringList texts;
    if (builtKind_ == kGraphPie && pie_) {
        for (QPieSlice* s : pie_->slices())
            if (s->isLabelVisible())
                texts << s->property("text").toString();
        return texts;
    }
    for (const QGraphicsSimpleTextItem* item : valueLabels_)
        texts << item->text();
    return texts;
}

// Counts slices for a pie, the grouped one included, and the bars of the current page. A line
// holds all its points whatever page is in view, so its count does not change with scrolling.
int FrmSSGraph::shownPointCount() const
{
    if (builtKind_ == kGraphPie)
        return pie_ ? int(pie_->count()) : 0;
    if (builtKind_ == kGraphBar)
        return int(pagedSeries_.size());
    return pagedSeries_.empty() ? 0 : int(static_cast<QLineSeries*>(pagedSeries_.front())->count());
}

// Returns plain colours without shading, in drawing order. A line gives a single colour for all
// its points.
std::vector<QColor> FrmSSGraph::shownPointColors() const
{
    std::vector<QColor> colours;
    if (builtKind_ == kGraphPie && pie_) {
        for (QPieSlice* s : pie_->slices())
            colours.push_back(s->property("colour").value<QColor>());
    } else if (builtKind_ == kGraphBar) {
        for (QAbstractSeries* s : pagedSeries_)
            colours.push_back(s->property("colour").value<QColor>());
    } else if (!pagedSeries_.empty()) {
        colours.push_back(static_cast<QLineSeries*>(pagedSeries_.front())->color());
    }
    return colours;
}
