// Creating, binding, setting up and arranging the navigator's controls.
#include <algorithm>
#include <stdexcept>

#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_icons.h"
#include "gridtools/navigator/nav_widgets.h"

using controls::setTag;
using controls::setTwips;

namespace {

// In twips: the width of the strip and of a count box's frame, and what sbSSNav_PlaceInPanel keeps
// free beside the grid. sbSSNav_ArrangeStrip lays 330-wide buttons into it with figures of its
// own, so a change here needs those checked too.
constexpr int kStripWidth = 345;

const QColor kTipBack(255, 255, 192);

// The Qt parent owns the new control. The object name is the key by which member() finds it again,
// so the two spellings must agree.
template <class T>
T* named(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// `face` picks the picture from fnSSNav_Icon. For the six step buttons it is the same text as the
// step tag that sbSSNav_InitButtons sets later.
NavButton* navButton(QWidget* parent, const char* name, const char* face)
{
    auto* b = named<NavButton>(parent, name);
    b->setIcon(fnSSNav_Icon(QString::fromLatin1(face)));
    b->setIconSize(QSize(14, 14));
    b->setFlat(false);
    return b;
}

// A count box: a small frame with a right-aligned, read-only text box.
void countBox(QWidget* panel, const char* picture, const char* box)
{
    auto* pic = named<PictureBox>(panel, picture);
    pic->setFrameShape(QFrame::Box);
    pic->setStyleSheet(QStringLiteral("PictureBox { background: white; border: 1px solid #7f9db9; }"));
    auto* text = named<DblClickTextBox>(pic, box);
    text->setFrame(false);
    text->setReadOnly(true);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setTextMargins(0, 0, 0, 0);
    text->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; background: white; }"));
    text->setText(QStringLiteral("00,000"));
    QFont f = text->font();
    f.setPixelSize(9); // three digits fit the narrow box; longer counts show whole while it has the focus
    text->setFont(f);
    // The text box leaves room for the frame's border: 30 twips at its left and 345 - 30 - 255 =
    // 60 at its right, 45 above and 285 - 45 - 195 = 45 below.
    setTwips(pic, 0, 0, kStripWidth, 285);
    setTwips(text, 30, 45, 255, 195);
}

// Searches the whole tree under `form`, so controls nested in the strip or its inner frame are
// found as well. Navigators on one form share the names and differ by the "Index" property; an
// absent property reads as 0. The first match wins, and no match throws with the name and index in
// the message.
template <class T>
T* member(QWidget* form, const char* name, int index)
{
    for (T* w : form->findChildren<T*>(QString::fromLatin1(name)))
        if (w->property("Index").toInt() == index)
            return w;
    throw std::runtime_error(
        QStringLiteral("Control array element '%1(%2)' doesn't exist").arg(QLatin1String(name)).arg(index).toStdString());
}

// Shared by the main and the totals grid, so both have the same font and the same number of
// columns.
void setUpGridLook(fpSpread* grid, int cols)
{
    grid->setFont(QFont(QStringLiteral("굴림체"), 9));
    grid->setMaxCols(cols);
    grid->setTextTip(true);
    grid->setTextTipColors(kTipBack, Qt::black);
}

} // namespace

// Only creates the controls: sbSSNav_Bind must follow before anything uses them through a
// GridNavInfo. No "Index" is set here, so they bind as index 0 unless the caller sets one.
// `hasSum` must agree with nav.HasSum, because binding with HasSum and no SS_SUM throws.
void sbSSNav_CreateControls(QWidget* panel, bool hasSum)
{
    named<fpSpread>(panel, "SS");
    if (hasSum)
        named<fpSpread>(panel, "SS_SUM");

    auto* strip = named<PictureBox>(panel, "picSS_BACK");
    strip->setAutoFillBackground(true);
    navButton(strip, "cmdSS_MOVE_XLS", "XLS");
    navButton(strip, "cmdSS_MOVE_GRP", "GRP");
    navButton(strip, "cmdSS_MOVE_FND", "FND");
    navButton(strip, "cmdSS_MOVE_TOP", kStepTop);
    navButton(strip, "cmdSS_MOVE_PUP", kStepPageUp);
    navButton(strip, "cmdSS_MOVE_1UP", kStepRowUp);
    named<NavScrollBar>(strip, "sclSS_MOVE");
    // The lower four buttons sit in a frame of their own, so that sbSSNav_ArrangeStrip keeps them
    // at the strip's bottom by moving one control.
    auto* frame = named<PictureBox>(strip, "fmeSS_MOVE");
    frame->setAutoFillBackground(true); // it covers the lower end of the scroll bar
    navButton(frame, "cmdSS_MOVE_1DN", kStepRowDown);
    navButton(frame, "cmdSS_MOVE_PDN", kStepPageDown);
    navButton(frame, "cmdSS_MOVE_END", kStepEnd);
    navButton(frame, "cmdSS_MOVE_REF", "REF");
    setTwips(strip, 0, 0, kStripWidth, 4000);

    // The count boxes and the go-to-row box are children of the panel, not of the strip: Qt clips
    // a child to its parent, and the go box alone is 1410 twips wide against the strip's 345.
    countBox(panel, "picSS_MOVE_NOW", "txtSS_MOVE_NOW");
    countBox(panel, "picSS_MOVE_MAX", "txtSS_MOVE_MAX");

    auto* go = named<PictureBox>(panel, "picSS_MOVE_GO");
    go->setFrameShape(QFrame::Box);
    go->setStyleSheet(QStringLiteral("PictureBox { background: rgb(255,255,225); border: 1px solid #7f9db9; }"));
    auto* label = named<Label>(go, "lblSS_MOVE_GO");
    label->setAlignment(Qt::AlignCenter);
    label->setCaption(QStringLiteral("(1 ~ 99,999)"));
    auto* box = named<cFloat>(go, "txtSS_MOVE_GO");
    box->setMaskShowThousandSep(true);
    box->setMaskDecimalPlaces(0);
    setTwips(go, 0, 0, 1410, 600);
    setTwips(label, 45, 30, 1320, 240);
    setTwips(box, 45, 285, 1320, 270);
    // Hidden explicitly, as a child otherwise appears together with its parent.
    go->hide();
}

// Must run before sbSSNav_InitButtons and the layout functions, which use these pointers
// unchecked. The first missing control throws, leaving the fields after it as they were.
void sbSSNav_Bind(QWidget* form, GridNavInfo& nav, int index)
{
    nav.SS = member<fpSpread>(form, "SS", index);
    // HasSum has to be set before the call; without it SS_SUM is not looked up and keeps its
    // value.
    if (nav.HasSum)
        nav.SS_SUM = member<fpSpread>(form, "SS_SUM", index);
    nav.sclSS_MOVE = member<NavScrollBar>(form, "sclSS_MOVE", index);
    nav.txtSS_MOVE_NOW = member<DblClickTextBox>(form, "txtSS_MOVE_NOW", index);
    nav.picSS_MOVE_NOW = member<PictureBox>(form, "picSS_MOVE_NOW", index);
    nav.txtSS_MOVE_MAX = member<DblClickTextBox>(form, "txtSS_MOVE_MAX", index);
    nav.picSS_MOVE_MAX = member<PictureBox>(form, "picSS_MOVE_MAX", index);
    nav.cmdSS_MOVE_XLS = member<NavButton>(form, "cmdSS_MOVE_XLS", index);
    nav.cmdSS_MOVE_GRP = member<NavButton>(form, "cmdSS_MOVE_GRP", index);
    nav.cmdSS_MOVE_REF = member<NavButton>(form, "cmdSS_MOVE_REF", index);
    nav.cmdSS_MOVE_FND = member<NavButton>(form, "cmdSS_MOVE_FND", index);
    nav.cmdSS_MOVE_TOP = member<NavButton>(form, "cmdSS_MOVE_TOP", index);
    nav.cmdSS_MOVE_PUP = member<NavButton>(form, "cmdSS_MOVE_PUP", index);
    nav.cmdSS_MOVE_1UP = member<NavButton>(form, "cmdSS_MOVE_1UP", index);
    nav.cmdSS_MOVE_1DN = member<NavButton>(form, "cmdSS_MOVE_1DN", index);
    nav.cmdSS_MOVE_PDN = member<NavButton>(form, "cmdSS_MOVE_PDN", index);
    nav.cmdSS_MOVE_END = member<NavButton>(form, "cmdSS_MOVE_END", index);
    nav.picSS_MOVE_GO = member<PictureBox>(form, "picSS_MOVE_GO", index);
    nav.lblSS_MOVE_GO = member<Label>(form, "lblSS_MOVE_GO", index);
    nav.txtSS_MOVE_GO = member<cFloat>(form, "txtSS_MOVE_GO", index);
    nav.picSS_BACK = member<PictureBox>(form, "picSS_BACK", index);
    nav.fmeSS_MOVE = member<PictureBox>(form, "fmeSS_MOVE", index);

    // Every button is named for the accessibility bus by what its tooltip says it does: the strip's
    // buttons show only pictures.
    for (const auto& [button, name] : fnSSNav_ButtonNames(nav))
        button->setAccessibleName(name.trimmed());

    // Assigning a new tooltip destroys the one held before, so a second binding replaces the
    // tooltips instead of adding to them.
    for (auto& tip : nav.Tips)
        tip = std::make_unique<ToolTip>();
    const QString crlf = QStringLiteral("\r\n");
    // Without a totals grid, tooltip 0 exists but is attached to nothing; the others keep their
    // fixed places 1 to 6.
    if (nav.HasSum)
        sbToolTip_Set(nav.Tips[0].get(), nav.SS_SUM, 1, false, QStringLiteral("없음"), QStringLiteral("조회정보"),
                      ToolTip::kIconInformation);
    sbToolTip_Set(nav.Tips[1].get(), nav.txtSS_MOVE_NOW, 1, true,
                  QStringLiteral("클릭 : 전체값 표시") + crlf + QStringLiteral("더블클릭 : 바로가기창 표시"),
                  QStringLiteral("시트 현제 라인"), ToolTip::kIconNone);
    sbToolTip_Set(nav.Tips[2].get(), nav.txtSS_MOVE_MAX, 1, true, QStringLiteral("클릭 : 전체값 표시"),
                  QStringLiteral("시트 전체 라인"), ToolTip::kIconNone);
    sbToolTip_Set(nav.Tips[3].get(), nav.cmdSS_MOVE_XLS, 1, true, QStringLiteral("엑셀 형식으로 파일 저장"),
                  QStringLiteral("내보내기"), ToolTip::kIconNone);
    sbToolTip_Set(nav.Tips[4].get(), nav.cmdSS_MOVE_GRP, 1, true,
                  QStringLiteral("그래프 형태로 통계 보기") + crlf + QStringLiteral("좌클릭 : 그래프 보기") + crlf
                      + QStringLiteral("우클릭 : 메뉴표시"),
                  QStringLiteral("그래프 보기"), ToolTip::kIconNone);
    sbToolTip_Set(nav.Tips[5].get(), nav.cmdSS_MOVE_FND, 1, true, QStringLiteral("입력 항목 찾기"),
                  QStringLiteral("찾기"), ToolTip::kIconNone);
    sbToolTip_Set(nav.Tips[6].get(), nav.cmdSS_MOVE_REF, 1, true,
                  QStringLiteral("시트 크기에 맞게 정렬") + crlf + QStringLiteral("좌클릭 : 새로고침 실행") + crlf
                      + QStringLiteral("우클릭 : 메뉴표시"),
                  QStringLiteral("새로고침"), ToolTip::kIconNone);
}

std::vector<std::pair<NavButton*, QString>> fnSSNav_ButtonNames(const GridNavInfo& nav)
{
    const std::pair<NavButton*, const char*> names[] = {
        {nav.cmdSS_MOVE_TOP, " 최 상위로 이동 "},       {nav.cmdSS_MOVE_PUP, " 1 페이지 위로 이동 "},
        {nav.cmdSS_MOVE_1UP, " 1 라인 위로 이동 "},     {nav.cmdSS_MOVE_1DN, " 1 라인 아래로 이동 "},
        {nav.cmdSS_MOVE_PDN, " 1 페이지 아래로 이동 "}, {nav.cmdSS_MOVE_END, " 최 하위로 이동 "},
        {nav.cmdSS_MOVE_XLS, "내보내기"},               {nav.cmdSS_MOVE_GRP, "그래프 보기"},
        {nav.cmdSS_MOVE_FND, "찾기"},                   {nav.cmdSS_MOVE_REF, "새로고침"},
    };
    std::vector<std::pair<NavButton*, QString>> out;
    // Buttons not bound are left out, so the caller may use each pointer unchecked, but must not
    // rely on a fixed position in the list when the binding is incomplete.
    for (const auto& [button, name] : names)
        if (button)
            out.emplace_back(button, QString::fromUtf8(name));
    return out;
}

// Needs the bound controls and the settings HeaderRows, ColCount, RowHeight and SumRows. It
// empties the definition lists, so the column definitions must be made after it, and made again
// whenever it is repeated.
void sbSSNav_InitButtons(GridNavInfo& nav)
{
    fpSpread& ss = *nav.SS;
    // The former redraw state is kept, so a caller that had already switched drawing off does not
    // get it switched on here.
    const bool redraw = ss.ReDraw();
    ss.setReDraw(false);
    ss.setColHeaderRows(nav.HeaderRows);
    ss.setUserResize(ss::UserResizeColumns);
    if (nav.HeaderRows > 1) {
        ss.Col = -1;
        // Covers each header row but the last: with HeaderRows 3, k takes 0 and 1, and the third
        // row keeps its merge setting and height. A single header row skips the block.
        for (int k = 0; k < nav.HeaderRows - 1; ++k) {
            ss.Row = ss::SpreadHeader + k;
            ss.setRowMerge(ss::MergeRestricted);
            if (ss.RowHeight(ss.Row) != kNavRowHeight)
                ss.setRowHeight(ss.Row, kNavRowHeight);
        }
    }
    setUpGridLook(&ss, nav.ColCount);
    // The standard row is the grid's default, as the grid font gives it on the original grid;
    // the page size is computed from it.
    ss.setRowHeight(-1, nav.RowHeight);
    if (nav.HasSum) {
        setUpGridLook(nav.SS_SUM, nav.ColCount);
        nav.SS_SUM->setDisplayColHeaders(false); // the totals grid shows its rows under the grid's headers
    }

    // One entry more than there are columns, so the lists are indexed directly by column number:
    // ColCount 12 gives 13 entries, 0 to 12.
    const auto n = std::size_t(nav.ColCount + 1);
    nav.DefKind.assign(n, 0);
    nav.DefWidth.assign(n, 0);
    // Each column gets one empty text per header row, so a header line can be set by index without
    // growing the list.
    nav.DefHeader.assign(n, QStringList(nav.HeaderRows, QString()));
    nav.DefVAlign.assign(n, 0);
    nav.DefHAlign.assign(n, 0);
    nav.DefMerge.assign(n, 0);
    nav.DefHidden.assign(n, false);
    nav.DefLock.assign(n, false);
    nav.DefBorder.assign(n, false);
    nav.DefWrap.assign(n, false);

    setTag(nav.sclSS_MOVE, QString());
    // The bar's range is fixed whatever the number of rows; fnSSNav_BarValue and fnSSNav_BarTopRow
    // convert between it and the top row.
    nav.sclSS_MOVE->setMinimum(1);
    nav.sclSS_MOVE->setMaximum(10000);
    // "1" marks the columns as fitted to the width, the state sbSSNav_Resized looks for.
    setTag(nav.cmdSS_MOVE_REF, QStringLiteral("1"));
    setTag(nav.cmdSS_MOVE_TOP, QString::fromLatin1(kStepTop));
    setTag(nav.cmdSS_MOVE_PUP, QString::fromLatin1(kStepPageUp));
    setTag(nav.cmdSS_MOVE_1UP, QString::fromLatin1(kStepRowUp));
    setTag(nav.cmdSS_MOVE_1DN, QString::fromLatin1(kStepRowDown));
    setTag(nav.cmdSS_MOVE_PDN, QString::fromLatin1(kStepPageDown));
    setTag(nav.cmdSS_MOVE_END, QString::fromLatin1(kStepEnd));
    if (nav.HasSum)
        nav.SS_SUM->setMaxRows(nav.SumRows);
    if (redraw)
        ss.setReDraw(true);
}

// Replaces the whole record, which frees the tooltips and drops the pointers; the controls
// themselves stay with their Qt parents. Only the settings listed survive, everything else returns
// to its default. A new setting that must outlive a reset has to be added here, in the order of
// its declaration. Bind again before further use.
void sbSSNav_Reset(GridNavInfo& nav)
{
    nav = GridNavInfo{.HasSum = nav.HasSum,
                      .SumRows = nav.SumRows,
                      .FixedPageRows = nav.FixedPageRows,
                      .HeaderRows = nav.HeaderRows,
                      .ColCount = nav.ColCount,
                      .LockColor = nav.LockColor,
                      .RowHeightMode = nav.RowHeightMode};
}

void sbSSNav_PlaceInPanel(GridNavInfo& nav, QWidget* panel)
{
    // The lower limit keeps the grid's width positive in a very narrow panel: 3000 - 345 - 120 =
    // 2535 twips. A panel 9000 wide gives 8535, so the grid ends at 8595 and leaves 405, the strip
    // and a 60 margin.
    const int w = std::max(3000, controls::twipsWidth(panel));
    setTwips(nav.SS, 60, 60, w - kStripWidth - 120, 3000);
    sbSSNav_ArrangeStrip(nav);
}

// Works from the strip's present height, so it has to run again after that height changes.
void sbSSNav_ArrangeStrip(GridNavInfo& nav)
{
    const int h = nav.picSS_BACK->ScaleHeight();
    // The top of the lower button frame. A strip 4000 high inside gives 2655, and the bar then
    // gets 2655 - 1715 = 940; it has a positive height only when the strip is higher than 3060.
    const int f = h - 1345;
    setTwips(nav.cmdSS_MOVE_XLS, 0, 0, 330, 315);
    setTwips(nav.cmdSS_MOVE_GRP, 0, 315, 330, 315);
    setTwips(nav.cmdSS_MOVE_FND, 0, 630, 330, 315);
    setTwips(nav.cmdSS_MOVE_TOP, 0, 1215, 330, 250);
    setTwips(nav.cmdSS_MOVE_PUP, 0, 1465, 330, 250);
    setTwips(nav.cmdSS_MOVE_1UP, 0, 1715, 330, 250);
    setTwips(nav.sclSS_MOVE, -15, 1715, 345, f - 1715);
    setTwips(nav.fmeSS_MOVE, 0, f, 330, 1345);
    setTwips(nav.cmdSS_MOVE_1DN, 0, 0, 330, 250);
    setTwips(nav.cmdSS_MOVE_PDN, 0, 250, 330, 250);
    setTwips(nav.cmdSS_MOVE_END, 0, 500, 330, 250);
    setTwips(nav.cmdSS_MOVE_REF, 0, 1035, 330, 315);
    // The bar starts at the same 1715 as the row-up button, so it must lie behind it, or it would
    // cover the button.
    nav.sclSS_MOVE->lower();
    nav.picSS_MOVE_NOW->raise();
    nav.picSS_MOVE_MAX->raise();
    // Raised last, so the go-to-row box lies above the count boxes when shown. Each arrangement
    // also closes it.
    nav.picSS_MOVE_GO->raise();
    nav.picSS_MOVE_GO->hide();
}
