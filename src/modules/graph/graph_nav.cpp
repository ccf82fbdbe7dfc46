// The graph window's navigation: paging and scrolling with auto-repeat, the pie's rotation, the
// crosshair readout, the colour of a point, printing, saving as JPEG and the settings editor.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsLineItem>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTimer>
#include <QChart>

#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "modules/graph/graph_view.h"
#include "modules/graph/graph_window.h"
#include "gridtools/excel_export.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/number_text.h"
#include "gridtools/progress_box.h"
#include "gridtools/redraw_off.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

using namespace controls;

namespace {

// Milliseconds: a held button waits 450 before its first repeat, then steps every 60.
constexpr int kRepeatFirst = 450;
constexpr int kRepeatNext = 60;
constexpr int kMaxPage = 1000;
constexpr int kPieStep = 45;
const QColor kHighlight(255, 192, 192);
const QString kCrLf = QStringLiteral("\r\n");

// Draws a white cross one pixel beside a black one, so the pointer shows on light and dark ground
// alike; the hot spot 10,10 is where the black lines meet.
QCursor crossCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(10, 0, 10, 21);
    p.drawLine(0, 10, 21, 10);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(11, 0, 11, 21);
    p.drawLine(0, 11, 21, 11);
    return QCursor(pm, 10, 10);
}

// Colours one row from column 2 on. Column 1 is left out, because that is where SS_TXT_DblClick
// sets a point's colour. BlockMode spreads the colour over Col to Col2 and has to be off again
// afterwards, or later settings would hit the block instead of one cell.
void paintRow(Spread& grid, int row, const QColor& colour)
{
    grid.Col = 2;
    grid.Col2 = grid.MaxCols();
    grid.Row = row;
    grid.Row2 = row;
    grid.BlockMode = true;
    grid.setBackColor(colour);
    grid.BlockMode = false;
}

} // namespace

// ---- page size and scroll range ----

void FrmSSGraph::sbGraph_SetPageSize(int n)
{
    const int points = int(masLabel.size());
    n = std::max(n, 1);
    // Limits the page to the points there are, and to 1000 when there are more: with 8 points a
    // request for 15 gives 8, with 2500 a request for all gives 1000. With no points the result is
    // 0, in spite of the lower limit above.
    n = points > kMaxPage ? std::min(n, kMaxPage) : std::min(n, points);
    // An unchanged size ends here without touching range, labels or page, so a caller whose points
    // have changed must set the range itself, as sbDisp_SS_Graph_Init does.
    if (pageSize_ == n)
        return;
    pageSize_ = n;
    sbGraph_ScrollRange(fnGraph_Kind(), n);
    sbGraph_ScrollLabels();
    showPage();
}

// Fits the bar to the kind of graph. For a pie the value is an angle from 0 to 359 and n is not
// used; otherwise it runs from 0 to the number of points that do not fit on a page.
void FrmSSGraph::sbGraph_ScrollRange(int kind, int n)
{
    auto set = [](auto get, auto put, int v) {
        if (get() != v)
            put(v);
    };
    if (sclScroll->minimum() != 0)
        sclScroll->setMinimum(0);
    const bool pie = kind == kGraphPie;
    for (int i : {6, 7, 8})
        cmdScroll[std::size_t(i)]->setEnabled(!pie);
    if (pie) {
        set([&] { return sclScroll->maximum(); }, [&](int v) { sclScroll->setMaximum(v); }, 359);
        set([&] { return sclScroll->LargeChange(); }, [&](int v) { sclScroll->setLargeChange(v); }, kPieStep);
        set([&] { return sclScroll->Value(); }, [&](int v) { sclScroll->setValue(v); }, 0);
        return;
    }
    const int points = int(masLabel.size());
    // With 40 points and pages of 15 the maximum is 25, so the last position still has a full
    // page; when all points fit it is 0 and there is nothing to scroll.
    if (points > n) {
        set([&] { return sclScroll->maximum(); }, [&](int v) { sclScroll->setMaximum(v); }, points - n);
        set([&] { return sclScroll->LargeChange(); }, [&](int v) { sclScroll->setLargeChange(v); }, n);
    } else {
        set([&] { return sclScroll->maximum(); }, [&](int v) { sclScroll->setMaximum(v); }, 0);
    }
}

// Positions count from 0 but are shown from 1: a bar at 0 with maximum 25 reads 1 and 26. The
// third label, the page size, is blank for a pie.
void FrmSSGraph::sbGraph_ScrollLabels()
{
    lblScroll[0]->setCaption(QString::number(sclScroll->Value() + 1));
    lblScroll[1]->setCaption(QString::number(sclScroll->maximum() + 1));
    lblScroll[2]->setCaption(fnGraph_Kind() == kGraphPie ? QString() : QString::number(pageSize_));
}

void FrmSSGraph::sbGraph_ScrollTo(int position)
{
    // A pie's position is an angle, so it must not overwrite the scroll position remembered for
    // the other kinds.
    if (builtKind_ != kGraphPie)
        miScrollLast = position;
    showPage();
    sbGraph_ScrollLabels();
}

void FrmSSGraph::sclScroll_Change()
{
    if (crossShowing())
        sbGraph_CrossShow(false);
    sbGraph_ScrollTo(sclScroll->Value());
}

// ---- navigation buttons ----

void FrmSSGraph::sbGraph_ScrollStep(int index)
{
    // One step, for a press or a timer tick. Cases 0 and 5 jump to an end and return, so they
    // never start the repeat; the others note in moved whether there was room. At a limit the
    // function just returns, and a running timer goes on until the button is released.
    const int kind = fnGraph_Kind();
    const int position = sclScroll->Value(), low = sclScroll->minimum(), high = sclScroll->maximum();
    const int page = kind == kGraphPie ? kPieStep : pageSize_;
    bool moved = false;
    switch (index) {
    case 0:
        if (position != low)
            sclScroll->setValue(low);
        sbGraph_ScrollLabels();
        return;
    case 5:
        if (position != high)
            sclScroll->setValue(high);
        sbGraph_ScrollLabels();
        return;
    case 1:
        // Clamped to the end: from position 10 a page of 15 back gives 0, not -5. In case 4 a pie
        // at 350 turned by 45 stops at 359 in the same way.
        if ((moved = position > low))
            sclScroll->setValue(std::max(low, position - page));
        break;
    case 4:
        if ((moved = position < high))
            sclScroll->setValue(std::min(high, position + page));
        break;
    case 2:
        if ((moved = position > low))
            sclScroll->setValue(position - 1);
        break;
    case 3:
        if ((moved = position < high))
            sclScroll->setValue(position + 1);
        break;
    case 6:
    case 7: {
        const int size = pageSize_ + (index == 6 ? -1 : 1);
        // Shrinking needs a page of at least 2, so 1 is the smallest; widening stops once the page
        // holds all points.
        moved = index == 6 ? pageSize_ >= 2 : pageSize_ < int(masLabel.size());
        if (moved) {
            sbGraph_Clear();
            sbGraph_Build(kind);
            sbGraph_SetPageSize(size);
        }
        break;
    }
    default: return;
    }
    if (!moved)
        return;
    // Ticks come through here too, and without this check each of them would set the wait back to
    // 450. The bar's tag carries the button's index to tmeScroll_Timer.
    if (!tmeScroll->isActive()) {
        tmeScroll->setInterval(kRepeatFirst);
        setTag(sclScroll, QString::number(index));
        tmeScroll->start();
    }
    sbGraph_ScrollLabels();
}

void FrmSSGraph::cmdScroll_MouseDown(int index, int button)
{
    if (button == vbLeftButton)
        sbGraph_ScrollStep(index);
}

void FrmSSGraph::tmeScroll_Timer()
{
    // The first tick ends the long wait. Later ones leave the interval alone, since setting it
    // restarts a running QTimer.
    if (tmeScroll->interval() != kRepeatNext)
        tmeScroll->setInterval(kRepeatNext);
    sbGraph_ScrollStep(Tag(sclScroll).toInt());
}

void FrmSSGraph::cmdScroll_MouseUp()
{
    tmeScroll->stop();
    tmeScroll->setInterval(kRepeatFirst);
    setTag(sclScroll, QString());
    // Once the release is over: the button losing the focus while its press is still down drops
    // the press, and "all points" and "draw again", which act on the click, did nothing.
    QTimer::singleShot(0, chtGraph, [this] { chtGraph->setFocus(); });
}

void FrmSSGraph::cmdScroll_Click(int index)
{
    // Buttons 8 and 9 act once, on the click; the others have done their work in
    // sbGraph_ScrollStep while pressed.
    if (index != 8 && index != 9)
        return;
    const int kind = fnGraph_Kind();
    sbGraph_Clear();
    sbGraph_Build(kind);
    if (kind == kGraphPie) {
        sbGraph_ScrollRange(kind, 0);
        sbGraph_ScrollLabels();
    } else {
        // Button 8 asks for all points, which sbGraph_SetPageSize may cut to 1000; button 9 goes
        // back to pages of 15.
        sbGraph_SetPageSize(index == 8 ? int(masLabel.size()) : 15);
    }
}

// ---- crosshair ----

void FrmSSGraph::sbGraph_CrossShow(bool on)
{
    chtGraph->setCursor(on ? crossCursor() : QCursor(Qt::ArrowCursor));
    lneX_->setVisible(on);
    lneY_->setVisible(on);
    fmeViewCross->setVisible(on);
    if (on)
        return;
    RedrawOff off{SS_TXT};
    for (int r = 1; r <= SS_TXT->MaxRows(); ++r)
        paintRow(*SS_TXT, r, Qt::white);
}

void FrmSSGraph::chtGraph_MouseMove(int x, int y)
{
    // The series is needed below to turn pixels into values, so an empty list must stop here,
    // before front().
    if (builtKind_ == kGraphPie || chkViewCross->Value() != 1 || pagedSeries_.empty())
        return;
    if (!lneX_->isVisible() || !lneY_->isVisible())
        sbGraph_CrossShow(true);
    // Pixels of the view become scene coordinates for the two lines, which are items of the scene,
    // and later chart coordinates, which mapToValue expects.
    const QPointF scene = chtGraph->mapToScene(QPoint(x, y));
    const QRectF area = chart_->mapRectToScene(chart_->rect());
    lneX_->setLine(QLineF(scene.x(), area.top(), scene.x(), area.bottom()));
    lneY_->setLine(QLineF(area.left(), scene.y(), area.right(), scene.y()));
    const QPointF value = chart_->mapToValue(chart_->mapFromScene(scene), pagedSeries_.front());
    // The x axis counts from 0 and the points from 1, so 7 on the axis is read as point 8.
    sbGraph_CrossText(fnNumberText(double(fnNearest(value.x()) + 1), 0), fnNumberText(value.y(), 0));

    // The box stands below and right of the pointer and flips over where it would leave the view.
    // With a gap of 10, a box 120 wide and a view 600 wide, x = 500 gives 510 first and then 370.
    const int gap = twipsToPixels(150);
    QPoint at(x + gap, y + gap);
    if (at.x() + fmeViewCross->width() > chtGraph->width())
        at.setX(x - gap - fmeViewCross->width());
    if (at.y() + fmeViewCross->height() > chtGraph->height())
        at.setY(y - gap - fmeViewCross->height());
    fmeViewCross->move(at);
    fmeViewCross->raise();
}

// Fills the readout and moves the grid's highlight to the same point. It is called on pointer
// moves, so it leaves at once when the point and the Y value match the stored ones.
void FrmSSGraph::sbGraph_CrossText(const QString& pointText, const QString& yText)
{
    if (fnNumberValue(pointText) == mvCrossRow && fnNumberValue(yText) == mvCrossY)
        return;
    const int points = int(masLabel.size());
    QString pt = pointText;
    QString yt = yText;
    int n = int(fnNumberValue(pt));
    // The order of the two limits matters for an empty graph: n becomes 1, then 0, and the check
    // below returns before masLabel[n - 1] is read. The text is replaced along with n, so the box
    // shows the point really used.
    if (n < 1)
        n = 1, pt = QStringLiteral("1");
    if (n > points)
        n = points, pt = QString::number(points);
    if (n < 1)
        return;
    // Equal lengths line the numbers up in the labels' monospace font. chtGraph_Click reads the
    // point back from between "X: " and " (", so the format has to change in both places.
    const qsizetype width = std::max(pt.size(), yt.size());
    pt = pt.rightJustified(width);
    yt = yt.rightJustified(width);
    lblViewCross[0]->setCaption(QStringLiteral("X: ") + pt + QStringLiteral(" (") + masLabel[n - 1] + QLatin1Char(')'));
    lblViewCross[1]->setCaption(QStringLiteral("Y: ") + yt + QStringLiteral(" (")
                                + fnNumberText(madValue[std::size_t(n - 1)], 2) + QLatin1Char(')'));
    int widest = 0;
    for (Label* l : lblViewCross) {
        l->adjustSize();
        widest = std::max(widest, l->width());
    }
    for (Label* l : lblViewCross)
        l->resize(widest + twipsToPixels(90), l->height());
    fmeViewCross->resize(widest + twipsToPixels(90) + 8, 2 * lblViewCross[0]->height() + 6);
    lblViewCross[1]->move(4, lblViewCross[0]->height() + 3);
    mvCrossY = fnNumberValue(yText);

    {
        RedrawOff off{SS_TXT};
        // 0 stands for no row highlighted yet. The old row is repainted first, while mvCrossRow
        // still holds it.
        if (mvCrossRow != 0)
            paintRow(*SS_TXT, mvCrossRow, Qt::white);
        paintRow(*SS_TXT, n, kHighlight);
        // Scrolls only when row n is out of sight: with 20 visible rows and row 1 on top, row 25
        // makes row 6 the top, so 25 is the last row seen.
        const int visible = fnSSNav_PageRows(SS_TXT, 1);
        const int top = SS_TXT->TopRow();
        if (n < top)
            SS_TXT->setTopRow(n);
        else if (n >= top + visible)
            SS_TXT->setTopRow(std::max(1, n - visible + 1));
    }
    mvCrossRow = n;
}

// Brings the point under the crosshair to the top of the grid, taking its number from the readout
// instead of mapping the click again.
void FrmSSGraph::chtGraph_Click()
{
    if (builtKind_ == kGraphPie || chkViewCross->Value() != 1)
        return;
    const QString text = lblViewCross[0]->text();
    const qsizetype from = text.indexOf(QLatin1String("X: ")), to = text.indexOf(QLatin1String(" ("));
    if (from < 0 || to < 0 || text.startsWith(QLatin1String("X: ()")))
        return;
    int n = int(fnNumberValue(text.mid(from + 3, to - from - 3)));
    const int visible = fnSSNav_PageRows(SS_TXT, 1);
    // Near the end the top row is held back to keep the grid full: with 40 rows and 20 visible,
    // point 30 would leave only 11, so row 21 goes on top.
    if (SS_TXT->MaxRows() - n + 1 < visible)
        n = std::max(1, SS_TXT->MaxRows() - visible + 1);
    if (SS_TXT->TopRow() != n)
        SS_TXT->setTopRow(n);
}

// ---- colour of a point ----

void FrmSSGraph::SS_TXT_DblClick(int col, int row)
{
    // Row r stands for element r - 1 of the arrays. The bound on masLabel also stops the call once
    // sbSet_SSGraph_Close has emptied them.
    if (col != 1 || row < 1 || row > int(masLabel.size()))
        return;
    const int kind = fnGraph_Kind();
    const auto i = std::size_t(row - 1);
    // Slices with a class other than 0 have a fixed colour, which the box explains: black for
    // class 2, which is not shown, and white for the rest, shown as "other".
    if (kind == kGraphPie && i < pieClass_.size() && pieClass_[i] != 0) {
        const QString first = pieClass_[i] == 2 ? QStringLiteral("그래프에서 표시되지 않은 영역의 색은 흑색이며,")
                                                : QStringLiteral("그래프에서 기타로 표시되는 영역의 색은 백색이며,");
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("색지정을 할 수 없습니다."),
                      first + kCrLf + QStringLiteral("다른색으로 지정을 할 수 없습니다."), 0, 1, 0);
        return;
    }
    // A line has a single colour, so a double click on any row changes the whole line; the other
    // kinds keep one colour for each point.
    const QColor current = kind == kGraphLine ? mlLineColor : malColor[i];
    const std::optional<QColor> chosen = platform::Dialogs::current().chooseColor(QStringLiteral("그래프 색"), current);
    if (!chosen)
        return;
    if (kind == kGraphLine)
        mlLineColor = *chosen;
    else
        malColor[i] = *chosen;
    sbGraph_FillPoints(kind);
}

// ---- print and picture ----

void FrmSSGraph::printChart(QPrinter& printer)
{
    // The orientation is set before the page is measured, because fullRect follows it. Margins of
    // 15 % a side leave 70 %: on A4, 297 by 210 mm, they are 44.55 and 31.5.
    printer.setPageOrientation(QPageLayout::Landscape);
    const QSizeF page = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    printer.setPageMargins(QMarginsF(page.width() * 0.15, page.height() * 0.15, page.width() * 0.15,
                                     page.height() * 0.15),
                           QPageLayout::Millimeter);
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    const QRect target = painter.viewport();
    QSize size = chtGraph->size();
    // Takes the largest size that fits the printable area undistorted: 900 by 600 in 3000 by 1500
    // becomes 2250 by 1500.
    size.scale(target.size(), Qt::KeepAspectRatio);
    chtGraph->render(&painter, QRectF(QPointF(target.left(), target.top()), size), chtGraph->rect());
}

void FrmSSGraph::cmdPrint_Click()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        printChart(printer);
    }
    chtGraph->setFocus();
}

void FrmSSGraph::cmdSaveJPG_Click()
{
    // The first picture goes where the workbooks go: the program's folder often may not be
    // written, and a picture refused there was lost without a word. The chart's title names the
    // file without the characters a path takes apart ("원/kg" would name a folder).
    if (msSaveDir.isEmpty())
        msSaveDir = fnFirstSaveFolder();
    const QString name = platform::Clock::today().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(' ')
        + fnFileNameClean(chart_->title(), {}) + QStringLiteral(".jpg");
    const std::optional<QString> chosen = platform::Dialogs::current().saveFileName(
        QStringLiteral("파일로 저장하기"), msSaveDir + name, QStringLiteral("Excel File (*.jpg)"), QStringLiteral("jpg"));
    // No value means the dialog was cancelled, which passes without a message; a blank name gets a
    // box below.
    if (!chosen) {
        chtGraph->setFocus();
        return;
    }
    const QString path = *chosen;
    if (path.trimmed().isEmpty() || QFileInfo(path).fileName().isEmpty()) {
        fnProgressBox(kBoxOpen, kBoxOk, kBoxWarning, QStringLiteral("작업을 취소하셨습니다."),
                      QStringLiteral("작업이 취소되거나 파일명이 정상적으로 입력되지 않았습니다."), 0, 1, 0);
        chtGraph->setFocus();
        return;
    }
    // Keeps the final slash, because the folder is joined directly to the file name next time:
    // "D:/pic/a.jpg" leaves "D:/pic/".
    msSaveDir = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (QFileInfo::exists(path)) {
        if (fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("파일이 이미 존재합니다."),
                          QStringLiteral("파일을 덮어쓰시겠습니까?"), 0, 2, 0)
            != kAnswerYes) {
            chtGraph->setFocus();
            return;
        }
        if (!QFile::remove(path)) {
            fnProgressBox(kBoxOpen, kBoxOk, kBoxWarning, QStringLiteral("오류가 발생했습니다."),
                          fnNoWriteText() + kCrLf + QStringLiteral("파일이 사용중이면 닫아주십시오."),
                          0, 1, 0);
            chtGraph->setFocus();
            return;
        }
    }
    // Twips divided by 15 are pixels at 96 dpi, so a chart 9000 twips wide gives a picture 600
    // wide. On a scaled screen grab() returns more pixels, and they are brought down to this size.
    const QSize size(int(fnNearest(twipsWidth(chtGraph) / 15.0)), int(fnNearest(twipsHeight(chtGraph) / 15.0)));
    const QImage picture = chtGraph->grab().toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (picture.save(path, "JPG", 100))
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, gsMsg(11),
                      QStringLiteral("아래 경로로 저장하였습니다.") + kCrLf + kCrLf + QStringLiteral("경로 : ") + path, 0,
                      1, 0);
    else // a picture not written is told, as a workbook not written is
        fnProgressBox(kBoxOpen, kBoxOk, kBoxWarning, QStringLiteral("저장을 실패하였습니다."),
                      QStringLiteral("정상적으로 저장되지 않았습니다.") + kCrLf + kCrLf + QStringLiteral("경로 : ") + path,
                      0, 1, 0);
    chtGraph->setFocus();
}

// ---- settings editor ----

void FrmSSGraph::cmdShowEdit_Click()
{
    QDialog editor(this);
    editor.setWindowTitle(QStringLiteral("그래프 고급 설정"));
    auto* form = new QFormLayout(&editor);
    auto* theme = new QComboBox(&editor);
    theme->setObjectName(QStringLiteral("theme"));
    const std::pair<const char*, QChart::ChartTheme> themes[] = {
        {"기본", QChart::ChartThemeLight},          {"청색", QChart::ChartThemeBlueCerulean},
        {"어두운", QChart::ChartThemeDark},          {"갈색", QChart::ChartThemeBrownSand},
        {"청색 NCS", QChart::ChartThemeBlueNcs},    {"고대비", QChart::ChartThemeHighContrast},
        {"얼음", QChart::ChartThemeBlueIcy},        {"Qt", QChart::ChartThemeQt}};
    for (const auto& [label, value] : themes)
        theme->addItem(QString::fromUtf8(label), int(value));
    auto* titleSize = new QSpinBox(&editor);
    titleSize->setObjectName(QStringLiteral("titleSize"));
    titleSize->setRange(6, 30);
    titleSize->setValue(chart_->titleFont().pointSize());
    form->addRow(QStringLiteral("색 구성"), theme);
    form->addRow(QStringLiteral("제목 글자 크기"), titleSize);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &editor);
    // The work language's captions, as every box of the program has them, not the toolkit's own.
    buttons->button(QDialogButtonBox::Ok)->setText(platform::msgBoxButtonCaption(platform::ID_OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(platform::msgBoxButtonCaption(platform::ID_CANCEL));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &editor, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &editor, &QDialog::reject);
    if (platform::Dialogs::current().exec(editor) == QDialog::Accepted) {
        // Entry 0 is selected when the dialog opens and leaves the theme alone, so changing only
        // the title size does not touch the colours.
        if (theme->currentIndex() > 0) {
            chart_->setTheme(QChart::ChartTheme(theme->currentData().toInt()));
            sbGraph_FillPoints(builtKind_); // the points keep their own colours
        }
        // A theme brings its own title font, so the chosen size is applied after it.
        QFont f = chart_->titleFont();
        f.setPointSize(titleSize->value());
        chart_->setTitleFont(f);
    }
    chtGraph->setFocus();
}
