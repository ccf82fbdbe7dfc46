/*
 * Builds the condition bands of the report panels and runs the rules behind their boxes. Free
 * functions create the named widgets, ConditionPanel copies the returned pointers into its
 * members, and the lookup, style and organisation rules then work on those boxes. A visible name
 * box is paired with a hidden code box: typing empties the code, and Enter or leaving the box
 * looks it up again. The organisation lists hang on one another, from customer to department to
 * part to team, so each is filled from the choices above it.
 */
#include "reports/common/report_panel.h"
#include "reports/common/panel_lookup.h"

#include <cmath>
#include <tuple>
#include <vector>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/keycodes.h"
#include "controls/twips.h"
#include "data/feedback.h"
#include "data/dates.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace reports {

namespace {

const QString kDateMissing = QStringLiteral("조회일자를 입력하십시오.     ");
const QString kDateWrong = QStringLiteral("조회 일자 입력이 잘못되었습니다.     ");

void warn(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK | platform::MB_EXCLAMATION, title);
}

// The slashes and two-digit parts matter: fnReportDateText cuts year, month and day out by
// position.
QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

} // namespace

lTitle* fnPanelLabel(QWidget* parent, const char* caption)
{
    auto* l = new ::lTitle(parent);
    l->setCaption(QString::fromUtf8(caption));
    l->setObjectName(QString::fromUtf8(caption));
    return l;
}

cText* fnPanelText(QWidget* parent, const char* name, bool visible, int width)
{
    auto* box = new cText(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setVisible(visible);
    // The width counts for a visible box only; a hidden one just holds a code and takes no room in
    // a layout.
    if (visible) box->setMinimumWidth(width);
    return box;
}

ComboBox* fnPanelCombo(QWidget* parent, const char* name, bool visible, int width)
{
    auto* box = new ComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setVisible(visible);
    if (visible) box->setMinimumWidth(width);
    return box;
}

CheckBox* fnPanelCheck(QWidget* parent, const char* name, const char* caption)
{
    auto* c = new CheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setCaption(QString::fromUtf8(caption));
    return c;
}

// Gives the group the row layout that fnPanelOption later adds to, so a group has to pass through
// here before it gets its options.
QWidget* fnPanelGroup(QWidget* group, QBoxLayout* into, const char* name)
{
    group->setObjectName(QString::fromLatin1(name));
    auto* l = new QHBoxLayout(group);
    l->setContentsMargins(2, 0, 2, 0);
    into->addWidget(group);
    return group;
}

OptionButton* fnPanelOption(QWidget* group, const QString& name, const char* caption)
{
    auto* o = new OptionButton(group);
    o->setObjectName(name);
    o->setCaption(QString::fromUtf8(caption));
    group->layout()->addWidget(o);
    // a 3D panel is a captioned label and sizes by its caption: its buttons set its size
    group->setMinimumSize(group->layout()->totalMinimumSize());
    return o;
}

// The order list sets the sequence on screen only. With order {2, 0, 1} the third caption is laid
// out first, yet it is still named with the suffix _2 and stored in into[2], so code that reads
// the array by index does not depend on the layout. The array needs room for the highest index
// used.
void sbPanelOptions(QWidget* group, OptionButton** into, const char* name, std::initializer_list<const char*> captions,
                    std::initializer_list<int> order)
{
    const std::vector<const char*> texts(captions);
    std::vector<int> at(order);
    if (at.empty())
        for (int i = 0; i < int(texts.size()); ++i) at.push_back(i);
    for (int i : at) into[i] = fnPanelOption(group, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i), texts[std::size_t(i)]);
}

// Gives the index of the first chosen option, or -1 when none is chosen. Null entries are passed
// over, so a group may leave places in its array unfilled.
int reading::chosen(OptionButton* const* group, int size)
{
    for (int i = 0; i < size; ++i)
        if (group[i] && group[i]->Value()) return i;
    return -1;
}

// Makes the rule of an option run even when it is already chosen: its Click is then called
// directly, whereas an option not yet chosen is simply switched on.
void sbChooseAgain(OptionButton& option)
{
    if (option.Value() && option.Click) option.Click();
    else option.setValue(true);
}

QWidget* fnPanelRowGroup(QWidget* panel, QBoxLayout* row, const char* name) { return fnPanelGroup(new QWidget(panel), row, name); }

btnButton* fnPanelButton(QWidget* panel, const char* name, const char* caption)
{
    auto* b = new btnButton(panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setCaption(QString::fromUtf8(caption));
    b->setFixedWidth(controls::twipsToPixels(4800));
    return b;
}

// Hands the new button out through the reference and returns its row, so that the caller can put
// more widgets to the right of the button.
QHBoxLayout* fnPanelButtonRow(QWidget* panel, QVBoxLayout* column, btnButton*& button, const char* name, const char* caption)
{
    auto* row = new QHBoxLayout;
    button = fnPanelButton(panel, name, caption);
    row->addWidget(button);
    column->addLayout(row);
    return row;
}

ReportPanel::ReportPanel(const QString& name, const QString& caption, const QList<int>& toolbar) : Screen(name)
{
    setCaption(caption);
    setOfferedButtons(toolbar);
}

// Pads by the width fnDisplayLen reports, not by the number of characters. A caption of display
// width 10 gets four blanks for 14 columns; one that is already 14 or wider comes back unchanged
// and is never cut.
QString fnPaddedCaption(const QString& caption, int columns)
{
    const int width = fnDisplayLen(caption);
    return width >= columns ? caption : caption + QString(columns - width, QLatin1Char(' '));
}

QString fnPanelCaption(const QString& designed, const QString& caption, int columns)
{
    return fnIsSuperUser() ? designed : fnPaddedCaption(caption, columns);
}

void sbShortCaption(btnButton& button, const char* caption, int columns)
{
    if (!fnIsSuperUser()) button.setCaption(fnPaddedCaption(tr8(caption), columns));
}

// An empty result means that an error box has already been shown and the caller should stop
// without another message. Blank text is a valid 0, and with nonNumberZero so is text that is no
// number. The range check applies in either mode.
std::optional<int> fnNeedleCount(const QString& text, bool nonNumberZero)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (!ok || !std::isfinite(n)) {
        if (nonNumberZero) return 0;
        sbErrorBox(fnTypeMismatchText());
        return std::nullopt;
    }
    const double whole = std::nearbyint(n); // the default rounding: a half to the even neighbour
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, while 32767.5 goes to
    // the even 32768 and is refused.
    if (whole < -32768 || whole > 32767) {
        sbErrorBox(fnOverflowText());
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

QVBoxLayout* ReportPanel::fnPanelFrame()
{
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    auto* bands = new QVBoxLayout(xPanel1);
    // The bands take the width of xPanel1 less 270 twips, and the last ends 135 twips above its
    // bottom: the layout keeps that at every size.
    const int side = controls::twipsToPixels(kBandMarginTwips);
    bands->setContentsMargins(side, 6, side, side);
    bands->setSpacing(6);
    return bands;
}

void ReportPanel::Form_Activate()
{
    // When the base activation gives false the status line keeps its text.
    if (!sbForm_Activate()) return;
    if (gfrmMain) data::sbStatusLine(fnScreenShownText(Caption()));
}

void ReportPanel::Data_Exit()
{
    if (gfrmMain) data::sbStatusLine({});
    Screen::Data_Exit();
}

void ReportPanel::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    const int w = controls::pixelsToTwips(width()), h = controls::pixelsToTwips(height());
    // Below 600 twips a side the frame keeps its last place, since taking 90 off a very small
    // window could leave no size at all. A width of 1000 gives a frame of 910 with 45 free on each
    // side.
    if (w < 600 || h < 600) return;
    controls::setTwips(xPanel1, 45, 45, w - 90, h - 90);
}

// Needs the xPanel1 that fnPanelFrame creates, so that call comes first. Afterwards the members
// point at the same widgets as the returned band, which the caller can use to add to the layout.
OptionBand ConditionPanel::fnConditionBands(QVBoxLayout* bands, bool panels)
{
    const ConditionRow row = fnConditionRow(xPanel1, bands);
    DATNOWDate = row.date;
    txtCust_NAME = row.custName;
    TxtCust_CODE = row.custCode;
    TXTSTYLE_NO = row.styleNo;
    TXTPO_NO = row.poNo;
    Check1 = row.all;
    CHK_UNION = row.representative;
    const OptionBand band = fnOptionBand(xPanel1, bands, panels);
    SSPanel7 = band.band;
    Opt_DAY = band.day, Opt_MON = band.month, Opt_Term = band.term;
    OPTR = band.main, OPTS = band.sample, OPTA = band.allWork;
    OPT2 = band.open, OPT3 = band.closed, OPT1 = band.allProgress;
    OPTHAE = band.own, OPTSUB = band.sub, OPTALL = band.allScope;
    return band;
}

OptionBand ConditionPanel::fnPeriodConditionBands(QVBoxLayout* bands, bool panels)
{
    const OptionBand band = fnConditionBands(bands, panels);
    DATNOWDate->setDateSize(11);
    // The condition row is found as item 0 of the bands, so nothing may be added to them before
    // this method runs. The cast holds because fnConditionRow creates that row as a QHBoxLayout.
    const PeriodEnd end = fnPeriodEnd(xPanel1, static_cast<QHBoxLayout*>(bands->itemAt(0)->layout()));
    Lbl_Term = end.label;
    DATNOWDate2 = end.date;
    // created after the row, the end would otherwise be reached last of it
    QWidget::setTabOrder(DATNOWDate, DATNOWDate2);
    QWidget::setTabOrder(DATNOWDate2, txtCust_NAME);
    // fnOptionBand switches the option off; with a second date box the panel can now serve a
    // period. The month option stays off.
    Opt_Term->setEnabled(true);
    return band;
}

ConditionRow fnConditionRow(QWidget* parent, QBoxLayout* into)
{
    ConditionRow r{};
    auto* row = new QHBoxLayout;
    row->addWidget(fnPanelLabel(parent, "조회일자"));
    r.date = new dDate(parent);
    r.date->setObjectName(QStringLiteral("DATNOWDate"));
    r.date->setDateSize(8);
    row->addWidget(r.date);
    row->addWidget(fnPanelLabel(parent, "거래처명"));
    r.custName = fnPanelText(parent, "txtCust_NAME", true, 180);
    r.custName->setIsdicbtn(true);
    // The code box is a child of the parent but is never added to the row; the name box beside it
    // is what the user sees.
    r.custCode = fnPanelText(parent, "TxtCust_CODE", false);
    row->addWidget(r.custName);
    row->addWidget(fnPanelLabel(parent, "STYLE NO"));
    r.styleNo = fnPanelText(parent, "TXTSTYLE_NO", true, 160);
    r.styleNo->setIsdicbtn(true);
    r.poNo = fnPanelText(parent, "TXTPO_NO", false);
    row->addWidget(r.styleNo);
    r.all = fnPanelCheck(parent, "Check1", "전체");
    row->addWidget(r.all);
    r.representative = fnPanelCheck(parent, "CHK_UNION", "대표");
    row->addWidget(r.representative);
    row->addStretch(1);
    into->addLayout(row);
    return r;
}

PeriodEnd fnPeriodEnd(QWidget* parent, QBoxLayout* row)
{
    PeriodEnd e{fnPanelLabel(parent, "~"), new dDate(parent)};
    // fnPanelLabel has named the label after its caption, "~", so the proper object name has to be
    // set afterwards.
    e.label->setObjectName(QStringLiteral("Lbl_Term"));
    e.date->setObjectName(QStringLiteral("DATNOWDate2"));
    e.date->setDateSize(11);
    // Items 0 and 1 of the row are the date caption and the first date box. Places 2 and 3
    // therefore put "~" and the end date right behind them, before the customer caption. Another
    // widget added at the front of the row would shift this.
    row->insertWidget(2, e.label);
    row->insertWidget(3, e.date);
    return e;
}

OptionBand fnOptionBand(QWidget* parent, QBoxLayout* into, bool panels)
{
    OptionBand b{};
    b.band = new SSPanel(parent);
    b.band->setObjectName(QStringLiteral("SSPanel7"));
    b.layout = new QHBoxLayout(b.band);
    b.layout->setContentsMargins(4, 2, 4, 2);
    // Each call appends its group to the band, so the order of the calls below is the order from
    // left to right. The panels flag only decides whether a group is an SSPanel or a plain widget.
    const auto group = [&](const char* name) {
        return fnPanelGroup(panels ? static_cast<QWidget*>(new SSPanel(b.band)) : new QWidget(b.band), b.layout, name);
    };
    QWidget* period = group("SSPanel6");
    b.day = fnPanelOption(period, QStringLiteral("Opt_DAY"), "일별");
    b.month = fnPanelOption(period, QStringLiteral("Opt_MON"), "월별");
    b.term = fnPanelOption(period, QStringLiteral("Opt_Term"), "기간별");
    // Month and period start switched off, leaving the day as the one usable kind until a panel
    // that supports the others enables them.
    b.month->setEnabled(false);
    b.term->setEnabled(false);
    QWidget* work = group("SSPanel4");
    b.main = fnPanelOption(work, QStringLiteral("OPTR"), "본작업");
    b.sample = fnPanelOption(work, QStringLiteral("OPTS"), "샘플");
    b.allWork = fnPanelOption(work, QStringLiteral("OPTA"), "전체");
    QWidget* progress = group("SSPanel3");
    b.open = fnPanelOption(progress, QStringLiteral("OPT2"), "진행");
    b.closed = fnPanelOption(progress, QStringLiteral("OPT3"), "완료");
    b.allProgress = fnPanelOption(progress, QStringLiteral("OPT1"), "전체");
    b.scope = group("SSPanel5");
    b.own = fnPanelOption(b.scope, QStringLiteral("OPTHAE"), "자체");
    b.sub = fnPanelOption(b.scope, QStringLiteral("OPTSUB"), "외주");
    b.allScope = fnPanelOption(b.scope, QStringLiteral("OPTALL"), "전체");
    b.layout->addStretch(1);
    into->addWidget(b.band);
    return b;
}

OrgBand fnOrgBand(QWidget* parent, QBoxLayout* into, const char* dept, const char* part, const char* team)
{
    OrgBand b{};
    b.band = new SSPanel(parent);
    b.band->setObjectName(QStringLiteral("SSPanel11"));
    b.grid = new QGridLayout(b.band);
    b.grid->setContentsMargins(4, 2, 4, 2);
    int column = 0;
    // Each tuple carries the address of a pointer in the result, through which the loop stores the
    // new combo. Caption and combo take a column each, so the three pairs fill columns 0 to 5 of
    // the first row; buyer and division below use columns 0 to 3.
    for (auto [caption, name, box] : {std::tuple{"사업본부", dept, &b.dept}, std::tuple{"사업부", part, &b.part}, std::tuple{"업체팀", team, &b.team}}) {
        b.grid->addWidget(fnPanelLabel(b.band, caption), 0, column++);
        *box = fnPanelCombo(b.band, name);
        b.grid->addWidget(*box, 0, column++);
    }
    b.grid->addWidget(fnPanelLabel(b.band, "바이어"), 1, 0);
    b.buyerName = fnPanelText(b.band, "TXTBUY_NAME", true);
    b.buyerName->setIsdicbtn(true);
    b.buyerCode = fnPanelText(b.band, "TXTBUY_CODE", false);
    b.grid->addWidget(b.buyerName, 1, 1);
    b.grid->addWidget(fnPanelLabel(b.band, "DIVISION"), 1, 2);
    b.divisionName = fnPanelText(b.band, "TXTDIV_NAME", true);
    b.divisionName->setIsdicbtn(true);
    b.divisionCode = fnPanelText(b.band, "TXTDIV_CODE", false);
    b.grid->addWidget(b.divisionName, 1, 3);
    into->addWidget(b.band);
    return b;
}

LabelledBoxes::LabelledBoxes(QWidget* parent, const char* name, int columns, int width)
    : band(new SSPanel(parent)), grid(new QGridLayout(band)), columns_(columns), width_(width)
{
    band->setObjectName(QString::fromLatin1(name));
    grid->setContentsMargins(4, 2, 4, 2);
}

lTitle* LabelledBoxes::label(const char* caption) const { return fnPanelLabel(band, caption); }

// A cell is two grid columns wide, caption then box, and cells fill row by row. With three cells
// to a row, cell 4 lands in row 1 with its caption in column 2 and its box in column 3. The
// counter moves on with each placement, so the order of calls decides the layout.
lTitle* LabelledBoxes::place(lTitle* label, QWidget* box)
{
    grid->addWidget(label, cell_ / columns_, (cell_ % columns_) * 2);
    grid->addWidget(box, cell_ / columns_, (cell_ % columns_) * 2 + 1);
    ++cell_;
    return label;
}

// With a null caption the box is created but not placed, no cell is used up and the result is
// null; the caller then has to put the box somewhere itself, for example with alone or after.
lTitle* LabelledBoxes::texts(const char* caption, const char* name, cText*& box)
{
    box = fnPanelText(band, name, true, width_);
    return caption ? place(caption, box) : nullptr;
}

lTitle* LabelledBoxes::texts(const char* caption, const char* name, const char* code, cText*& box, cText*& codeBox)
{
    box = fnPanelText(band, name, true, width_);
    codeBox = fnPanelText(band, code, false);
    return caption ? place(caption, box) : nullptr;
}

lTitle* LabelledBoxes::combos(const char* caption, const char* name, ComboBox*& box)
{
    box = fnPanelCombo(band, name, true, width_);
    return place(caption, box);
}

lTitle* LabelledBoxes::combos(const char* caption, const char* name, const char* code, ComboBox*& box, ComboBox*& codeBox)
{
    box = fnPanelCombo(band, name, true, width_);
    codeBox = fnPanelCombo(band, code, false);
    return place(caption, box);
}

// Uses up a whole cell although the widget sits in its caption column; the box column beside it
// stays empty.
void LabelledBoxes::alone(QWidget* w)
{
    grid->addWidget(w, cell_ / columns_, (cell_ % columns_) * 2);
    ++cell_;
}

// Goes into the first column behind all cells: with three cells to a row these cover columns 0 to
// 5, so the widget goes to 6. The cell counter is not touched, which is why the row must be given.
void LabelledBoxes::after(QWidget* w, int row) { grid->addWidget(w, row, columns_ * 2); }

// Rounds the counter up to the next row start. With three cells to a row, 4 becomes 6, while 3 is
// already a start and stays, so calling this twice leaves no empty row.
void LabelledBoxes::newRow() { cell_ = (cell_ + columns_ - 1) / columns_ * columns_; }

// Belongs after the last box: the minimum height is measured from what the grid holds now. The
// stretch goes to the column just past the last used one, so spare width gathers there instead of
// spreading the boxes.
void LabelledBoxes::addTo(QBoxLayout* into)
{
    grid->setColumnStretch(grid->columnCount(), 1);
    band->setMinimumHeight(grid->totalMinimumSize().height());
    into->addWidget(band);
}

// Restores the leading zeros a code loses when it is kept as a number in the item data: 7 becomes
// "007". A number of more than three digits is not cut.
QString fnCode3(long number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

// Switches the date box to a full day. An empty box gets today, and a text of 7 to 10 characters
// gets the day fnMonthEndDate works out from it. Any other length is warned about and left in the
// box.
void sbReportDayMode(dDate& date, bool unrealMonth)
{
    date.setDateSize(11);
    const QString t = date.Text().trimmed();
    if (t.isEmpty()) {
        date.setText(today());
        return;
    }
    if (t.size() < 7 || t.size() > 10) {
        warn(kDateWrong, QStringLiteral("조회일자 오류"));
        return;
    }
    // An empty answer means no month end could be worked out. The text then stays as typed, with a
    // warning only where the caller asked for one through unrealMonth.
    const QString end = fnMonthEndDate(t);
    if (!end.isEmpty()) date.setText(end);
    else if (unrealMonth) warn(kDateWrong, QStringLiteral("조회일자 오류"));
}

// Each refusal has already shown its box, so the caller only returns. The day added for a month is
// used in the test alone; the box keeps the month as typed.
bool fnCheckReportDate(dDate& date, bool month)
{
    const QString d = date.Text().trimmed();
    if (d.isEmpty()) {
        warn(kDateMissing, QStringLiteral("조회일자 누락"));
        return false;
    }
    // a month or 2024/13/45 would run the reports on no real day
    if (!data::fnIsStrictDate(month ? d + QStringLiteral("/01") : d)) {
        warn(kDateWrong, QStringLiteral("조회일자 오류"));
        return false;
    }
    return true;
}

// Reads the parts at fixed positions, so "2024/05/17" gives 2024, 05 and 17. A bare "2024/05"
// gives an empty day, and dayEnd follows directly on the month.
QString fnReportDateText(const QString& date, const QString& dayEnd)
{
    const QString d = date.trimmed();
    return QStringLiteral("기준일 : ") + d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2) + dayEnd;
}

// Ties a name box to its hidden code box: find opens the finder, enter resolves what was typed.
// The handlers live on the name box and hold plain pointers, so the code box must exist for as
// long as the name box can raise events.
void sbWireLookup(cText* name, cText* code, std::function<void()> find, std::function<void()> enter)
{
    name->FindRequest = [find] { fnTrapped(find); };
    sbNameEmptiesCode(name, code);
    name->KeyDown = [name, code, find, enter](int& key, int) {
        // a changed name no longer stands for the code it was looked up for
        if (key != vbKeyTab && key != vbKeyShift && key != vbKeyReturn && key != vbKeyF9) code->setText({});
        if (key == vbKeyF9) fnTrapped(find);
        if (key != vbKeyReturn) return;
        // Noted before enter runs, because that rule may empty the name; afterwards a rejected
        // name could not be told from a box that was blank all along.
        const bool typed = !name->Text().trimmed().isEmpty();
        fnTrapped(enter);
        // a name found nowhere, emptied and given the focus back, answers the Enter in its box:
        // the panel's Enter does not move the focus on
        if (typed && name->Text().trimmed().isEmpty() && code->Text().trimmed().isEmpty() && name->hasFocus()) key = 0;
    };
    // Leaving the box resolves the name just as Enter does, and it also follows an Enter that
    // moves the focus on. The rule must therefore bear a second run; sbReportStyle_Enter does,
    // since it returns at once when the code is filled.
    name->LostFocus = [enter] { fnTrapped(enter); };
}

void sbReportCustomer_Find(cText& code, cText& name, cText& styleNo, cText& poNo, const ReportFinderLook& look)
{
    PanelLookup l = fnReportCustomerLookup(code, name, styleNo, poNo);
    // These settings shape only the finder opened here; sbReportCustomer_Enter uses the lookup as
    // fnReportCustomerLookup makes it.
    l.find.codeWidth = look.codeWidth;
    l.find.inputMode = look.inputMode;
    l.find.searchField = look.searchField;
    sbPanelLookup_Find(l, false);
}

void sbReportCustomer_Enter(cText& code, cText& name, cText& styleNo, cText& poNo)
{
    fnPanelLookup_Enter(fnReportCustomerLookup(code, name, styleNo, poNo));
}

namespace {

// MK_MSTYLE supplies the representative number and MK_JSTYLE the style name that belongs to it.
// Both tables have COM_CODE, so conditions on this join have to name the table they mean.
const QString kUnionTable = QStringLiteral("MK_MSTYLE A INNER JOIN MK_JSTYLE B ON A.COM_CODE = B.COM_CODE AND A.MPO_NO = B.PO_NO ");

} // namespace

QString fnReportStyleFilter(const StyleBoxes& b)
{
    QString f = QStringLiteral("a.COM_CODE = ") + fnSqlStr(b.customer.Text().trimmed());
    // Which column marks a style as current depends on the source: USE_YN in the representative
    // table, IS_OVER in the plain style table. Ticking all drops the condition and leaves the
    // customer as the only limit.
    if (!b.all) f += b.representative ? QStringLiteral(" AND A.USE_YN = 'Y' ") : QStringLiteral(" AND IS_OVER = 'N' ");
    return f;
}

void sbReportStyle_Find(const StyleBoxes& b, bool onEnter)
{
    const QString cust = fnSqlStr(b.customer.Text().trimmed());
    // With "AB" typed the pattern ends up as 'AB%', or as '%AB%' when contains is set; the closing
    // percent sign is added where the filter is put together.
    const QString like = (b.contains ? QStringLiteral("%") : QString()) + fnSqlLikeText(b.styleNo.Text().trimmed());
    QString filter = fnReportStyleFilter(b);
    if (onEnter) {
        // On Enter, enterOpenOnly overrules the ticked all box, so the list can be narrower than
        // the one the finder shows when opened by hand.
        const bool all = b.all && !b.enterOpenOnly;
        filter = b.representative ? QStringLiteral("A.COM_CODE = ") + cust + (all ? QString() : QStringLiteral(" AND A.USE_YN = 'Y'"))
                                        + QStringLiteral(" AND B.STYLE_NO LIKE '") + like + QStringLiteral("%' ")
                                  : QStringLiteral("COM_CODE = ") + cust + QStringLiteral(" AND STYLE_NO LIKE '") + like
                                        + (all ? QStringLiteral("%' ") : QStringLiteral("%' AND IS_OVER = 'N'"));
    }
    const int codeWidth = onEnter ? b.enterCodeWidth : b.findCodeWidth, nameWidth = onEnter ? b.enterNameWidth : b.findNameWidth;
    if (b.representative)
        fnCodeFind(QStringLiteral("대표 STYLE 코드 찾기"), kUnionTable, QStringLiteral("A.MPO_NO"), QStringLiteral("B.STYLE_NO"), filter,
                   QStringLiteral("A"), &b.poNo, QStringLiteral("대표 PO NO "), codeWidth, QStringLiteral("대표 STYLE NO"), nameWidth, &b.styleNo, true,
                   QStringLiteral("N"), QStringLiteral("N"));
    else
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE A"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), filter,
                   QStringLiteral("A"), &b.poNo, QStringLiteral("PO NO "), codeWidth, QStringLiteral("STYLE NO"), nameWidth, &b.styleNo, true,
                   QStringLiteral("N"), QStringLiteral("N"));
}

// Resolves the typed style in three steps: a direct lookup of the name, then the finder narrowed
// to the typed text, and last emptying the name if there is still no code. A blank name just
// empties the code, so no old code outlives its name.
void sbReportStyle_Enter(const StyleBoxes& b)
{
    if (b.styleNo.Text().trimmed().isEmpty()) {
        b.poNo.setText({});
        return;
    }
    if (!b.poNo.Text().trimmed().isEmpty()) return; // chosen through the finder, and not typed over since
    // the customer's styles only, as the finder offers them
    fnCodeToName(b.poNo, b.styleNo, b.representative ? kUnionTable : QStringLiteral("MK_JSTYLE A"),
                 b.representative ? QStringLiteral("A.MPO_NO") : QStringLiteral("PO_NO"),
                 b.representative ? QStringLiteral("B.STYLE_NO") : QStringLiteral("STYLE_NO"), 2, fnReportStyleFilter(b));
    if (b.poNo.Text().trimmed().isEmpty()) sbReportStyle_Find(b, true);
    if (b.poNo.Text().trimmed().isEmpty()) {
        b.styleNo.setText({});
        // Name and code both empty with the focus back here is the state sbWireLookup looks for
        // when it swallows the Enter key. While a query is running the focus is left alone.
        if (!gbQueryBusy) b.styleNo.setFocus();
    }
}

void OrgLists::clear()
{
    dept.Clear();
    part.Clear();
    team.Clear();
}

void OrgLists::customerConfirmed(const QString& before)
{
    const QString now = customer.Text().trimmed();
    // An unchanged customer keeps its lists and the choices made in them, but only if departments
    // were loaded; with an empty list the same customer is read again.
    if (now == before.trimmed() && (now.isEmpty() || dept.ListCount() > 0)) return;
    clear();
    if (!now.isEmpty()) fillDepts();
}

// Unlike customerConfirmed, this reloads the departments even for the same customer, and for an
// empty one too, which leaves at least the entry for all. The part and team lists are emptied only
// when the customer is empty or has changed.
void OrgLists::customerLookedUp(const QString& before, bool blank)
{
    if (blank) {
        clear();
        return;
    }
    const QString now = customer.Text().trimmed();
    if (now.isEmpty() || now != before.trimmed()) clear();
    fillDepts();
}

// Appends to the list without clearing it, so callers put their entry for all in first. The query
// must give the code in column 0 and the name in column 1. On failure the error is shown and the
// earlier entries stay, which is why callers can ignore the result.
bool OrgLists::fillList(ComboBox& box, const QString& sql)
{
    if (!db.OpenResult(sql)) {
        // The error text is fetched before the result is closed, and the close happens on both
        // paths.
        sbErrorBox(db.ErrorText());
        db.MClose();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        box.AddItem(db.GData(1).trimmed());
        // The code is kept as a number, so "007" is stored as 7 and has to go through fnCode3
        // before it is used in a query again.
        box.setItemData(box.NewIndex(), db.GData(0).trimmed().toLong());
    }
    db.MClose();
    return true;
}

void OrgLists::fillDepts()
{
    dept.Clear();
    dept.AddItem(kAllDepts);
    dept.setItemData(dept.NewIndex(), kAllEntry);
    fillList(dept, QStringLiteral("SELECT DEPT_CODE, DEPT_NAME \r\nFROM TSL154\r\nWHERE CUST_CODE = ") + fnSqlStr(customer.Text())
                       + QStringLiteral(" ORDER BY DEPT_NAME ASC"));
    // Nothing is chosen after a refill, and deptClicked ignores the index -1, so the part list is
    // not loaded until the user picks a department.
    dept.setListIndex(-1);
}

void OrgLists::deptClicked()
{
    const int i = dept.ListIndex();
    if (i < 0) return; // a list refilled, nothing chosen
    part.Clear();
    part.AddItem(kAllParts);
    part.setItemData(part.NewIndex(), kAllEntry);
    // Index 0 is the entry for all, added before the query fills the rest. It has no single
    // department to read parts for, so both lists below are switched off.
    if (i == 0) {
        part.setEnabled(false);
        team.setEnabled(false);
        return;
    }
    part.setEnabled(true);
    team.setEnabled(true);
    fillList(part, QStringLiteral("SELECT PART_CODE, PART_NAME \r\nFROM TSL155\r\nWHERE CUST_CODE = ") + fnSqlStr(customer.Text().trimmed())
                       + QStringLiteral(" \r\nAND DEPT_CODE = ") + fnSqlStr(fnCode3(dept.ItemData(i))) + QStringLiteral(" ORDER BY PART_NAME ASC"));
}

void OrgLists::partClicked()
{
    const int i = part.ListIndex();
    if (i < 0) return;
    team.Clear();
    // The team list has a blank line as its entry for all, where the other two show a text.
    team.AddItem(QString());
    team.setItemData(team.NewIndex(), kAllEntry);
    if (i == 0) {
        team.setEnabled(false);
        return;
    }
    team.setEnabled(true);
    // Part and team are read under their department, so without a chosen one there is no key for
    // the query and the list keeps only its blank line.
    const int d = dept.ListIndex();
    if (d < 0) return;
    fillList(team, QStringLiteral("SELECT TEAM_CODE, TEAM_NAME \r\nFROM TSL157\r\nWHERE CUST_CODE = ") + fnSqlStr(customer.Text().trimmed())
                       + QStringLiteral(" \r\nAND DEPT_CODE = ") + fnSqlStr(fnCode3(dept.ItemData(d))) + QStringLiteral(" \r\nAND PART_CODE = ")
                       + fnSqlStr(fnCode3(part.ItemData(i))) + QStringLiteral(" \r\nORDER BY TEAM_NAME ASC"));
}

void sbCustomerReadsOrgLists(PanelLookup& customer, std::function<OrgLists()> lists, const bool& blank)
{
    // The earlier rules are copied out before they are replaced; the new ones call these copies
    // first and would otherwise call themselves.
    const auto own = customer.afterEnter;
    // a rule of its own after the finder stays; else the one after Enter serves both
    const auto ownFind = customer.afterFind ? customer.afterFind : own;
    // A pick in the finder reloads the lists without comparing it to the customer before, so
    // choosing the same customer again also resets department, part and team. The lists are asked
    // for at that moment, not when the rule is wired.
    customer.afterFind = [ownFind, lists](const QString& before) {
        if (ownFind) ownFind(before);
        OrgLists l = lists();
        l.clear();
        l.fillDepts();
    };
    // The flag is held by reference and read at each Enter, so a later change counts; the variable
    // must live as long as the lookup's rules.
    customer.afterEnter = [own, lists, &blank](const QString& before) {
        if (own) own(before);
        lists().customerLookedUp(before, blank);
    };
}

// Gives an empty text when no department or the entry for all is chosen, else the code in three
// digits, such as "012" for 12. The text is compared as well as the index, so the wording for all
// counts wherever it stands.
QString OrgLists::deptParameter() const
{
    const int d = dept.ListIndex();
    if (d <= 0 || dept.Text().trimmed() == kAllDepts) return {};
    return fnCode3(dept.ItemData(d));
}

// For use right after the report id is looked up: a blank id shows the box and gives false, and
// the caller has only to stop.
bool fnReportIdFound(const QString& id)
{
    if (!id.trimmed().isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("해당 조건의 레포트 파일을 찾을 수 없습니다.     "), platform::MB_OK | platform::MB_EXCLAMATION,
                                        QStringLiteral("조건 오류"));
    return false;
}

} // namespace reports
