#pragma once
// The frame of the report panels (first the deposit and payment panels KNTQ0976 and KNTQ0980,
// deposits_payments/): the report date, its day mode and checks, the customer and style lookups, the
// customer's headquarters, division and team lists, and the wiring of a looked-up name box. Each
// panel keeps its own controls; these routines take the boxes they work on. The frame uses only
// the shared layers (app, controls, data, db, platform), so any area's panel may stand on it.
#include <QString>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>

#include "app/screen.h"
#include "app/shell/function_keys.h"
// A panel's look-ups are tables of the frame, so every panel gets them with the frame.
#include "reports/common/panel_lookup.h"

class CheckBox;
class btnButton;
class ComboBox;
class OptionButton;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class xPanel;
class SSPanel;
class QWidget;
class cText;
class dDate;
class lTitle;

namespace db {
class DbSession;
}

namespace reports {

// The screen every panel is: no grid, the toolbar buttons the panel names (Query, New and Exit
// unless it names others), `xPanel1` filling the form, the caption in the status line while in
// front, one session of their own for the lists.
class ReportPanel : public Screen {
    Q_OBJECT
public:
    ReportPanel(const QString& name, const QString& caption, const QList<int>& toolbar = {BTN_QUERY, BTN_INSERT, BTN_EXIT});

    xPanel* xPanel1 = nullptr;

    void Form_Activate() override;
    void Data_Exit() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // `xPanel1` with its bands laid out top to bottom: placed 45 twips from the form's left and top
    // and 90 twips smaller than it, the bands kBandMarginTwips in from its sides and its bottom.
    QVBoxLayout* fnPanelFrame();
    static constexpr int kBandMarginTwips = 135;

    db::DbSession* mDbMain = nullptr;
};

struct OptionBand;

// A panel that opens with the condition row and the option band below it (the deposit and payment
// panels): their boxes, under the names the panels' forms give them.
class ConditionPanel : public ReportPanel {
    Q_OBJECT
public:
    using ReportPanel::ReportPanel;

    SSPanel* SSPanel7 = nullptr;
    dDate* DATNOWDate = nullptr;
    cText* txtCust_NAME = nullptr;
    cText* TxtCust_CODE = nullptr;
    cText* TXTSTYLE_NO = nullptr;
    cText* TXTPO_NO = nullptr;
    CheckBox* Check1 = nullptr;
    CheckBox* CHK_UNION = nullptr;
    OptionButton *Opt_DAY = nullptr, *Opt_MON = nullptr, *Opt_Term = nullptr;
    OptionButton *OPTR = nullptr, *OPTS = nullptr, *OPTA = nullptr;
    OptionButton *OPT2 = nullptr, *OPT3 = nullptr, *OPT1 = nullptr;
    OptionButton *OPTHAE = nullptr, *OPTSUB = nullptr, *OPTALL = nullptr;
    // the period's end, for the panels that offer "기간별"
    lTitle* Lbl_Term = nullptr;
    dDate* DATNOWDate2 = nullptr;

protected:
    // The condition row and the option band (`panels`: each group in a 3D panel) at the top of
    // `bands`, in the order Tab goes; the band, for the panel's own controls.
    OptionBand fnConditionBands(QVBoxLayout* bands, bool panels);
    // The same with the period's end after the date and before the customer in the Tab order, the
    // date holding a whole day and "기간별" enabled ("월별" stays disabled: no panel enables it).
    OptionBand fnPeriodConditionBands(QVBoxLayout* bands, bool panels);
};

// The building blocks of the panels' forms, each named for the tests and the accessibility bus.
lTitle* fnPanelLabel(QWidget* parent, const char* caption);
cText* fnPanelText(QWidget* parent, const char* name, bool visible, int width = 150);
ComboBox* fnPanelCombo(QWidget* parent, const char* name, bool visible = true, int width = 150);
CheckBox* fnPanelCheck(QWidget* parent, const char* name, const char* caption);
// An option group: the buttons of `group` (a plain or a 3D panel), laid out in a row.
QWidget* fnPanelGroup(QWidget* group, QBoxLayout* into, const char* name);
OptionButton* fnPanelOption(QWidget* group, const QString& name, const char* caption);
// The members `name`_0, _1, ... of an option group, into `into[i]`, created in the order of
// `order` (the form's Tab order; none: 0, 1, ...).
void sbPanelOptions(QWidget* group, OptionButton** into, const char* name, std::initializer_list<const char*> captions,
                    std::initializer_list<int> order = {});
// What a report button reads off its panel, under the short names its request code calls them by
// (brought in by a using-declaration): the index of the first chosen member of an option group of
// `size` (a member the form lacks skipped), -1 when none is; a box's text, trimmed.
namespace reading {
int chosen(OptionButton* const* group, int size);
template <class Box>
QString trimmed(const Box* box)
{
    return box->Text().trimmed();
}
} // namespace reading
// Chooses `option`; one chosen already runs its reaction again, as a panel's defaults rely on it.
void sbChooseAgain(OptionButton& option);
// A group of the buttons' rows: a plain widget laid out in `row`.
QWidget* fnPanelRowGroup(QWidget* panel, QBoxLayout* row, const char* name);
// A report button of the panels' button bands, 4800 twips wide.
btnButton* fnPanelButton(QWidget* panel, const char* name, const char* caption);
// Such a button starting a new row of `column` inside `panel`; the row, for the button's options
// on its right.
QHBoxLayout* fnPanelButtonRow(QWidget* panel, QVBoxLayout* column, btnButton*& button, const char* name, const char* caption);

// The row both panels open with: the date, the customer, the style with "전체" and "대표".
struct ConditionRow {
    dDate* date;
    cText *custName, *custCode, *styleNo, *poNo;
    CheckBox *all, *representative;
};
ConditionRow fnConditionRow(QWidget* parent, QBoxLayout* into);
// The period's end beside the date of that row, for the panels that offer "기간별": the "~" label
// `Lbl_Term` and the date box `DATNOWDate2` (both day boxes), put after the date in `row`.
struct PeriodEnd {
    lTitle* label;
    dDate* date;
};
PeriodEnd fnPeriodEnd(QWidget* parent, QBoxLayout* row);

// The option band below it, `SSPanel7`: period (only "일별" can be chosen), work kind, progress and
// scope, each group in a 3D panel of its own when `panels` is set. A panel adds its own controls
// to `layout` before the stretch that ends it.
struct OptionBand {
    SSPanel* band;
    QHBoxLayout* layout;
    OptionButton *day, *month, *term, *main, *sample, *allWork, *open, *closed, *allProgress, *own, *sub, *allScope;
    QWidget* scope;
};
OptionBand fnOptionBand(QWidget* parent, QBoxLayout* into, bool panels);

// The organisation band, `SSPanel11`: headquarters, division and team lists on its first row (the
// names of the panel's lists given), the buyer and buyer division boxes on its second. A panel adds
// its own controls to `grid`.
struct OrgBand {
    SSPanel* band;
    QGridLayout* grid;
    ComboBox *dept, *part, *team;
    cText *buyerName, *buyerCode, *divisionName, *divisionCode;
};
OrgBand fnOrgBand(QWidget* parent, QBoxLayout* into, const char* dept, const char* part, const char* team);

// A band of captioned condition boxes, the SSPanel `name`: `columns` cells a row, each a label and
// its box, filled left to right and top to bottom, in the order Tab goes. The boxes it makes are
// `width` pixels wide at the least, each made before its label, and a name box's code twin beside
// it, never shown.
class LabelledBoxes {
public:
    LabelledBoxes(QWidget* parent, const char* name, int columns, int width = 150);

    SSPanel* const band;
    QGridLayout* const grid;

    lTitle* label(const char* caption) const;
    // `box` with its label in the next cell; the label.
    lTitle* place(lTitle* label, QWidget* box);
    lTitle* place(const char* caption, QWidget* box) { return place(label(caption), box); }
    // A text box `name` (with its code twin `code`) under `caption` in the next cell; the label. No
    // caption: the boxes are made and not placed (the caller puts them in a cell of its own).
    lTitle* texts(const char* caption, const char* name, cText*& box);
    lTitle* texts(const char* caption, const char* name, const char* code, cText*& box, cText*& codeBox);
    // The same for a list.
    lTitle* combos(const char* caption, const char* name, ComboBox*& box);
    lTitle* combos(const char* caption, const char* name, const char* code, ComboBox*& box, ComboBox*& codeBox);
    // `w` alone in the label's column of the next cell (a check box).
    void alone(QWidget* w);
    // `w` on row `row` after the cells (the basis check at the end of a row).
    void after(QWidget* w, int row);
    // The next cell starts a row; the row it is on.
    void newRow();
    int row() const { return cell_ / columns_; }
    // The band done: the column after the last one takes the width left, the band is as high as
    // its rows, and it is added to `into`.
    void addTo(QBoxLayout* into);

private:
    int columns_, width_, cell_ = 0;
};

// The factory line every panel report prints in its `T_SNAME` formula field.
inline const QString kFactoryName = QStringLiteral("공장명 : 베트남 (주)해솔섬유");
inline const QString kReportCustomerFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
inline const QString kAllDepts = QStringLiteral("사업본부 전체");
inline const QString kAllParts = QStringLiteral("사업부 전체");
constexpr long kAllEntry = 999;

// A list entry's number as the reports take codes: three digits with leading zeros.
QString fnCode3(long number);

// A button caption padded at the end with blanks to `columns` display columns (a Hangul syllable
// two, app/shell/form_title.h): "일 오더관리 현황" + 28 blanks at 44. A caption already as wide stays.
QString fnPaddedCaption(const QString& caption, int columns = 44);
// The caption a button shows: the superuser keeps the designed one (which names the report),
// everyone else the padded caption.
QString fnPanelCaption(const QString& designed, const QString& caption, int columns = 44);

// A text of the panels' tables, kept in the source as UTF-8.
inline QString tr8(const char* s) { return QString::fromUtf8(s); }

// A row of a panel's table of button captions: the button, the short caption every user but the
// superuser sees, and (where the form builds the button from the table) the designed one, which
// names the report.
template <class Panel>
struct ShortCaption {
    btnButton* Panel::*button;
    const char* caption;
    const char* designed = nullptr;
};
// The short caption of `button`, padded to `columns`, for every user but the superuser, who keeps
// the caption the button has.
void sbShortCaption(btnButton& button, const char* caption, int columns);
// The same for every row of a panel's table.
template <class Panel, std::size_t N>
void sbShortCaptions(Panel& panel, const ShortCaption<Panel> (&table)[N], int columns = 44)
{
    for (const ShortCaption<Panel>& c : table) sbShortCaption(*(panel.*c.button), c.caption, columns);
}

// The needle count a report takes from its box, as a 16-bit whole number: blank is 0, a decimal is
// rounded to the nearest (a half to the even neighbour). A text that is not a number
// (fnTypeMismatchText) or a number beyond -32768 to 32767 (fnOverflowText) shows the error box and gives
// nullopt, so no report runs; with `nonNumberZero` a text that is not a number reads as 0.
std::optional<int> fnNeedleCount(const QString& text, bool nonNumberZero = false);

// The date box of the day type: empty gets today, a text of 7 to 10 characters the last day of its
// month; any other length shows the date message and stays. With `unrealMonth` a text whose first
// seven characters name no real month ("2024/13") shows the message too.
void sbReportDayMode(dDate& date, bool unrealMonth = false);

// The report date of a button: a real calendar day "YYYY/MM/DD". A month, 2024/13/45 or nothing
// is refused with the date message (shown; the caller returns without a report). With `month` the
// box holds a month "YYYY/MM", whose first day must be real.
bool fnCheckReportDate(dDate& date, bool month = false);

// "기준일 : YYYY년 MM월 DD" followed by `dayEnd`.
QString fnReportDateText(const QString& date, const QString& dayEnd);

// A name box with its hidden code box: the lookup button and F9 run `find`, Enter and leaving the
// box run `enter`; typing over the name empties the code it stood for.
void sbWireLookup(cText* name, cText* code, std::function<void()> find, std::function<void()> enter);

// The customer finder and the name lookup of Enter (customers that sell and trade). A style
// belongs to its customer: a changed customer empties the style boxes.
// How the customer finder opens: the deposit panel searches by code, the payment panel by name.
struct ReportFinderLook {
    int codeWidth = 10;
    QString inputMode = QStringLiteral("N");
    QString searchField = QStringLiteral("C");
};
void sbReportCustomer_Find(cText& code, cText& name, cText& styleNo, cText& poNo, const ReportFinderLook& look = {});
void sbReportCustomer_Enter(cText& code, cText& name, cText& styleNo, cText& poNo);

// The style lookups among the chosen customer's styles: with `representative` the representative
// styles (MPO_NO) of MK_MSTYLE, else the styles; without `all` only the open ones (IS_OVER "N", or
// representative ones in use). On Enter the finder offers the styles whose number holds the text
// (`contains`) or starts with it.
struct StyleBoxes {
    cText& customer;
    cText& styleNo;
    cText& poNo;
    bool representative, all, contains;
    // the widths of the finder's columns, on Enter and by the find button or F9
    int enterCodeWidth = 10, enterNameWidth = 30, findCodeWidth = 10, findNameWidth = 30;
    // Enter's finder keeps to the open styles (or the representatives in use) whatever `all` says
    bool enterOpenOnly = false;
};
QString fnReportStyleFilter(const StyleBoxes& b);
void sbReportStyle_Find(const StyleBoxes& b, bool onEnter);
void sbReportStyle_Enter(const StyleBoxes& b);

// The customer's organisation lists. A read that fails shows its message; the panel stays.
// Parent rule: the lists belong to the customer whose code they were read for. A changed customer
// code empties the division and team lists and refills the headquarters; a reset or an emptied
// customer empties all three; the same customer confirmed keeps them (customerConfirmed).
struct OrgLists {
    db::DbSession& db;
    cText& customer;
    ComboBox& dept;
    ComboBox& part;
    ComboBox& team;

    void clear();
    // After a lookup of the customer box: `before` is the code the lists were read for.
    void customerConfirmed(const QString& before);
    // After Enter or leaving the customer box where the headquarters are read again each time:
    // a blank name (`blank`) empties the three lists; another customer, or none found, empties them
    // and reads the headquarters ("사업본부 전체" alone without a customer); the same customer keeps
    // its division and team lists.
    void customerLookedUp(const QString& before, bool blank);
    // the headquarters of the customer, "사업본부 전체" first, none chosen
    void fillDepts();
    // a headquarters chosen: its divisions ("사업부 전체" first); all of them: division and team off
    void deptClicked();
    // a division chosen: its teams (an empty entry first); all of them: the team off
    void partClicked();
    // The headquarters code a report takes: "" for "사업본부 전체" or none chosen.
    QString deptParameter() const;
    bool fillList(ComboBox& box, const QString& sql);
};

// The customer pair of a panel whose headquarters list is read again at each lookup: after the
// finder, chosen or not, the three lists emptied and the headquarters read; after Enter or leaving,
// customerLookedUp with `blank` (sbNoteBlankName). The pair's own rule (its style) runs first.
void sbCustomerReadsOrgLists(PanelLookup& customer, std::function<OrgLists()> lists, const bool& blank);

// Every panel's, and the billing and invoice panels' too: the report id a button's options chose: an empty one (no report for the options) shows
// "해당 조건의 레포트 파일을 찾을 수 없습니다.     " under "조건 오류" and gives false, so nothing is
// fetched or logged.
bool fnReportIdFound(const QString& id);

} // namespace reports
