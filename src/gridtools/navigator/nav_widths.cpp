/*
 * Sets the column widths and row heights of a navigator grid and runs the pop-ups of its width and
 * graph buttons. The pop-ups change no widths and open no graph: they write the choice into their
 * button's Tag, where sbSSNav_ColWidthMode later reads the width mode, and fnSSNav_GraphTag takes
 * the graph choice apart. A totals grid, where there is one, is given the main grid's widths.
 */
#include "gridtools/navigator/nav_widths.h"

#include "app/language.h"
#include "app/shell/error_box.h"
#include "controls/grid/grid.h"
#include "controls/widget_props.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/popup_menu.h"
#include "gridtools/redraw_off.h"
#include "gridtools/navigator/graph_module.h"
#include "platform/modules.h"

// Linked into the tests with the graph code itself; the program opens the graph module instead.
#pragma weak kntGraphShow

using controls::setTag;
using controls::Tag;

namespace {

// The order is the mode number: entry i stands for Tag value i + 1, and the pop-up's result is
// stored as it is.
const char* const kWidthItems[] = {"시트 크기에 맞게 정렬", "글자 크기에 맞게 정렬", "기준 크기로 정렬", "정렬 안함"};

double rowHeaderWidth(const Spread& grid) { return grid.DisplayRowHeaders() ? grid.ColWidth(0) : 0; }

// Mode "1": the shown columns fill the room in proportion to their standard widths.
void fitToSheet(GridNavInfo& nav, int stretchCol)
{
    fpSpread& ss = *nav.SS;
    int shown = 0;
    double standard = 0;
    for (int c = 1; c <= nav.ColCount; ++c)
        if (!nav.DefHidden[std::size_t(c)]) {
            ++shown;
            standard += nav.DefWidth[std::size_t(c)];
        }
    if (standard <= 0)
        return;
    // The grid's width is in twips, 15 to the pixel; one pixel per shown column and three more are
    // held back before the rest becomes column units. With room 80 and standard widths 10, 20 and
    // 10, the columns get 20, 40 and 20.
    const double room = (ss.Width() - (shown + 3) * 15) / 15.0 * kNavUnitsPerPixel - rowHeaderWidth(ss);
    double given = 0;
    for (int c = 1; c <= nav.ColCount; ++c) {
        if (nav.DefHidden[std::size_t(c)] || c == stretchCol)
            continue;
        ss.setColWidth(c, room * nav.DefWidth[std::size_t(c)] / standard);
        // Read back instead of adding the value set, so whatever the grid rounded off ends up in
        // the stretch column.
        given += ss.ColWidth(c);
    }
    if (stretchCol >= 1 && stretchCol <= nav.ColCount && !nav.DefHidden[std::size_t(stretchCol)])
        ss.setColWidth(stretchCol, room - given);
}

bool shownInGrid(Spread& grid, int col)
{
    // ColHidden answers for the column in Col, so each call leaves the grid's Col on the column
    // asked about.
    grid.Col = col;
    return !grid.ColHidden();
}

int tagNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

void sbSSNav_ApplyWidths(GridNavInfo& nav, int stretchCol, int containerHeight)
{
    // Widths and heights come first, because the layout fits the grid to whole rows and needs
    // their final height.
    sbSSNav_ColWidthMode(nav, stretchCol);
    sbSSNav_Layout(nav, containerHeight);
    sbSSNav_Refresh(nav);
}

// An empty Tag or "4" matches no branch: the widths stay, yet the totals grid, the heights and the
// left column are still set. Mode "1" goes by DefHidden, modes "2" and "3" by what the grid hides
// now.
void sbSSNav_ColWidthMode(GridNavInfo& nav, int stretchCol)
{
    fpSpread& ss = *nav.SS;
    Spread* sum = nav.HasSum ? nav.SS_SUM : nullptr;
    RedrawOff off{&ss, sum};
    const QString mode = Tag(nav.cmdSS_MOVE_REF).trimmed();
    if (mode == QLatin1String("1")) {
        fitToSheet(nav, stretchCol);
    } else if (mode == QLatin1String("2")) {
        for (int c = 1; c <= nav.ColCount; ++c) {
            if (!shownInGrid(ss, c))
                continue;
            double w = ss.MaxTextColWidth(c);
            if (sum)
                w = std::max(w, sum->MaxTextColWidth(c));
            ss.setColWidth(c, w + 0.5);
        }
    } else if (mode == QLatin1String("3")) {
        for (int c = 1; c <= nav.ColCount; ++c)
            if (shownInGrid(ss, c))
                ss.setColWidth(c, nav.DefWidth[std::size_t(c)]);
    }
    if (sum)
        for (int c = 0; c <= nav.ColCount; ++c)
            if (!nav.DefHidden[std::size_t(c)])
                sum->setColWidth(c, ss.ColWidth(c));

    nav.RowHeight = kNavRowHeight;
    if (nav.HeaderRows == 1)
        ss.setRowHeight(ss::SpreadHeader, kNavHeaderHeight);
    else
        for (int r = 0; r < nav.HeaderRows; ++r)
            ss.setRowHeight(ss::SpreadHeader + r, kNavRowHeight);
    // Follows the widths, because the height of wrapped text depends on its column's width. A mode
    // other than 1 and 2 leaves the rows as they are.
    if (nav.RowHeightMode == 2) {
        for (int r = 1; r <= ss.MaxRows(); ++r)
            ss.setRowHeight(r, ss.MaxTextRowHeight(r));
    } else if (nav.RowHeightMode == 1) {
        ss.setRowHeight(-1, kNavRowHeight); // every row back to the standard height
    }
    ss.setLeftCol(1);
    if (sum)
        sum->setLeftCol(1);
}

void sbSSNav_ColWidthChanged(GridNavInfo& nav, int kind, int c1, int c2)
{
    if (kind != 1 || !nav.HasSum)
        return;
    RedrawOff off{nav.SS_SUM};
    for (int c = c1; c <= c2; ++c)
        nav.SS_SUM->setColWidth(c, nav.SS->ColWidth(c));
}

bool fnSSNav_WidthMenu(GridNavInfo& nav, bool textFitAllowed)
{
    // The default is written before the pop-up opens, so it stays in the Tag even when the user
    // cancels.
    if (Tag(nav.cmdSS_MOVE_REF).trimmed().isEmpty())
        setTag(nav.cmdSS_MOVE_REF, QStringLiteral("1"));
    const int current = tagNumber(Tag(nav.cmdSS_MOVE_REF));
    QStringList items;
    QList<bool> ticks;
    for (int i = 0; i < 4; ++i) {
        items << QString::fromUtf8(kWidthItems[i]);
        ticks << (i + 1 == current);
    }
    PopupMenu menu;
    const long chosen =
        menu.CreatPopup(items, {true, textFitAllowed, true, true}, ticks, QStringLiteral("   [ 정렬 방법 지정 ]   "));
    // 0 means nothing was chosen; the current mode chosen again also leaves nothing to apply.
    if (chosen == 0 || chosen == current)
        return false;
    setTag(nav.cmdSS_MOVE_REF, QString::number(chosen));
    const QString crlf = QStringLiteral("\r\n");
    sbToolTip_Set(nav.Tips[6].get(), nav.cmdSS_MOVE_REF, 1, true,
                  items[chosen - 1] + crlf + QStringLiteral("좌클릭 : 새로고침 실행") + crlf
                      + QStringLiteral("우클릭 : 메뉴표시"),
                  QStringLiteral("새로고침"), ToolTip::kIconNone);
    return true;
}

// For "[3]2,12" the bracket is at 2 and the comma at 4, which gives n 3, x 2 and y 12. Without a
// bracket its position is -1, so "2,12" still yields x 2 and y 12, with n 0.
GraphChoice fnSSNav_GraphTag(const QString& tag)
{
    const QString t = tag.trimmed();
    const qsizetype bracket = t.indexOf(QLatin1Char(']'));
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    GraphChoice g;
    if (bracket > 0)
        g.n = tagNumber(t.mid(1, bracket - 1));
    if (comma > bracket)
        g.x = tagNumber(t.mid(bracket + 1, comma - bracket - 1));
    if (comma >= 0)
        g.y = tagNumber(t.mid(comma + 1));
    return g;
}

bool fnSSNav_GraphMenu(GridNavInfo& nav, int x1, int x2, int y1, int y2, const QString& xSuffix,
                       const QString& ySuffix, const QList<int>& onlyY)
{
    fpSpread& ss = *nav.SS;
    QList<int> xs, ys;
    for (int c = x1; c <= x2; ++c)
        if (shownInGrid(ss, c))
            xs << c;
    for (int c = y1; c <= y2; ++c)
        if (shownInGrid(ss, c) && (onlyY.isEmpty() || onlyY.contains(c)))
            ys << c;
    if (xs.isEmpty() || ys.isEmpty())
        return false;

    const int headerRow = ss::SpreadHeader + std::max(0, ss.ColHeaderRows() - 1);
    QStringList items;
    for (int j : xs) {
        // The separator takes a position of its own: with two X and two Y columns the second X
        // group starts at entry 4, and both the ticks and the n in the Tag count that way.
        if (!items.isEmpty())
            items << QStringLiteral("-");
        QString label = QStringLiteral("X: (%1) ").arg(j) + ss.GetText(j, headerRow);
        if (!xSuffix.isEmpty())
            label += QLatin1Char(' ') + xSuffix;
        for (int k : ys) {
            QString entry = label + QStringLiteral("  Y: (%1) ").arg(k) + ss.GetText(k, headerRow);
            if (!ySuffix.isEmpty())
                entry += QLatin1Char(' ') + ySuffix;
            items << entry;
        }
    }

    GraphChoice g;
    if (Tag(nav.cmdSS_MOVE_GRP).trimmed().isEmpty()) {
        g = {1, x1, y1};
    } else {
        g = fnSSNav_GraphTag(Tag(nav.cmdSS_MOVE_GRP));
        // Both ranges hold at least one column here, so the lower bound cannot pass the upper one,
        // which std::clamp requires.
        g.x = std::clamp(g.x, x1, x2);
        g.y = std::clamp(g.y, y1, y2);
    }
    setTag(nav.cmdSS_MOVE_GRP, QStringLiteral("[%1]%2,%3").arg(g.n).arg(g.x).arg(g.y));

    QList<bool> enabled, ticks;
    for (int i = 0; i < items.size(); ++i) {
        enabled << true;
        ticks << (i + 1 == g.n);
    }
    PopupMenu menu;
    const long p = menu.CreatPopup(items, enabled, ticks, QStringLiteral("[ 그래프 통계 보기 ]"));
    if (p == 0)
        return false;
    // The columns are read back from the entry's text. Each half has its column number in
    // parentheses ahead of the header text, so "X: (2) ...  Y: (12) ..." chosen at position 1 is
    // stored as "[1]2,12".
    const QString& entry = items[p - 1];
    const qsizetype yAt = entry.indexOf(QLatin1String("Y: "));
    const QString xPart = entry.left(yAt), yPart = entry.mid(yAt);
    auto between = [](const QString& s) {
        const qsizetype open = s.indexOf(QLatin1Char('(')), close = s.indexOf(QLatin1Char(')'));
        return tagNumber(s.mid(open + 1, close - open - 1));
    };
    setTag(nav.cmdSS_MOVE_GRP, QStringLiteral("[%1]%2,%3").arg(p).arg(between(xPart)).arg(between(yPart)));
    return true;
}

void sbSSGraph_Show(Spread* grid, int xCol, int yCol, const QString& title, const QString& xText,
                    const QString& yText, bool sort)
{
    // A weak function that was not linked in has a null address, and then the module is asked for
    // it. The cast checks nothing: the module's function must have exactly the KntGraphShow
    // signature.
    KntGraphShow show = kntGraphShow;
    QString failure;
    if (!show) show = reinterpret_cast<KntGraphShow>(platform::moduleFunction(kGraphModuleFile, kGraphFunction, &failure));
    if (!show) {
        // The loader's own words stay in the log: the clerk is told in the work language.
        qWarning().noquote() << "the graph window:" << failure;
        sbErrorBox(fnWorkText({"그래프 창을 열 수 없습니다.", "Không mở được cửa sổ biểu đồ."}));
        return;
    }
    show(grid, xCol, yCol, title, xText, yText, sort);
}
