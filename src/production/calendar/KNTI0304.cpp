/*
 * Edits the factory calendar of one year as a grid of twelve months by 31 days, where a ticked box
 * is a holiday. Choosing a year builds the grid with preset Sundays and then lays the stored year
 * over it. Ticks by hand or from the holiday frame are read back by Row_chk into flags_, which is
 * what a save writes. BuiltYear names the year in the grid, GridState is 1 while it is filled and
 * 2 when complete, and mYearRead keeps the image that save and delete compare with the database.
 */
#include "production/calendar/KNTI0304.h"

#include <QApplication>
#include <QGridLayout>

#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "app/shell/error_box.h"
#include "data/binding/descriptors.h"
#include "data/binding/form_binding.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

// Columns 1 to 31 are the days and rows 1 to 12 the months; the three columns after them hold the
// counts of a month, and row 13 their sums.
constexpr int kDaysCol = 32, kWorkCol = 33, kOffCol = 34, kTotalRow = 13;
const QColor kLockedCellBack(255, 255, 232);

// The frame's entries: caption, From (month/day element) and To element (-1 for a single day).
struct Entry {
    const char* caption;
    int from, to;
};
// In a range the To element is the From element plus one, which sbRangeClear and CboMonth_Click
// rely on. No entry uses element 6, hence the pointer tests in loops over all nine.
const Entry kEntries[] = {{"신정", 0, 1}, {"설날", 2, 3}, {"추석", 4, 5}, {"회사창립일", 8, -1}, {"근로자의날 ", 7, -1}};
// The order in which OK applies them: New Year, Lunar New Year, Chuseok, Labour Day, founding day.
const int kApplyOrder[] = {0, 1, 2, 4, 3};

// The number of a month or day box's choice: its first two characters, trimmed.
int choice(const ComboBox* box)
{
    // "3 월" gives 3 and "12월" gives 12; an empty box or other text gives 0, which the callers read
    // as nothing chosen.
    bool ok = false;
    const int n = box->Text().left(2).trimmed().toInt(&ok);
    return ok ? n : 0;
}

void warn(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, title);
}

} // namespace

// Creates the widgets and connects the handlers only; the database session and the first year come
// with Form_Load.
KNTI0304::KNTI0304() : Screen(QStringLiteral("KNTI0304"))
{
    setCaption(QStringLiteral("공장 월력관리 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    lTitle1 = new lTitle(xPanel1);
    lTitle1->setObjectName(QStringLiteral("lTitle1"));
    lTitle1->setText(QStringLiteral("작업년도"));
    Datjakup_date = new dDate(xPanel1);
    Datjakup_date->setObjectName(QStringLiteral("Datjakup_date"));
    Datjakup_date->setDateKind(QStringLiteral("y"));
    CmdHil = new btnButton(xPanel1);
    CmdHil->setObjectName(QStringLiteral("CmdHil"));
    CmdHil->setCaption(QStringLiteral("휴일설정"));
    controls::setTwips(lTitle1, 120, 105, 1200, 330);
    controls::setTwips(Datjakup_date, 1350, 105, 1000, 330);
    controls::setTwips(CmdHil, 2550, 90, 1200, 360);

    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    controls::moveTwips(SS, 90, 180);

    Frame_huil = new Frame(this);
    Frame_huil->setObjectName(QStringLiteral("Frame_huil"));
    Frame_huil->setCaption(QStringLiteral("기타 공휴일 관리"));
    auto* huil = new QGridLayout(Frame_huil);
    huil->addWidget(new QLabel(QStringLiteral("From"), Frame_huil), 0, 1, 1, 2);
    huil->addWidget(new QLabel(QStringLiteral("To    "), Frame_huil), 0, 4, 1, 2);
    for (int e = 0; e < int(std::size(kEntries)); ++e) {
        const Entry& entry = kEntries[e];
        huil->addWidget(new QLabel(QString::fromUtf8(entry.caption), Frame_huil), e + 1, 0);
        // The handlers capture i by value, so each month box refills the day box with its own
        // number.
        for (int i : {entry.from, entry.to}) {
            if (i < 0) continue;
            CboMonth[i] = new ComboBox(Frame_huil);
            CboMonth[i]->setObjectName(QStringLiteral("CboMonth_%1").arg(i));
            CboDay[i] = new ComboBox(Frame_huil);
            CboDay[i]->setObjectName(QStringLiteral("CboDay_%1").arg(i));
            // From boxes take columns 1 and 2 and To boxes 4 and 5, which leaves column 3 for the
            // "~".
            const int col = i == entry.from ? 1 : 4;
            huil->addWidget(CboMonth[i], e + 1, col);
            huil->addWidget(CboDay[i], e + 1, col + 1);
            CboMonth[i]->Click = [this, i] { CboMonth_Click(i); };
            CboMonth[i]->Change = [this, i] { CboMonth_Click(i); };
        }
        if (entry.to >= 0) huil->addWidget(new QLabel(QStringLiteral("~"), Frame_huil), e + 1, 3);
    }
    CmdOK = new btnButton(Frame_huil);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setCaption(QStringLiteral("확   인"));
    CmdCancel = new btnButton(Frame_huil);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setCaption(QStringLiteral("취  소"));
    huil->addWidget(CmdOK, int(std::size(kEntries)) + 1, 1, 1, 2);
    huil->addWidget(CmdCancel, int(std::size(kEntries)) + 1, 4, 1, 2);
    controls::setTwips(Frame_huil, 2400, 900, 6600, 3300);
    Frame_huil->setAutoFillBackground(true); // it lies over the grid
    Frame_huil->hide();

    FCount = new Frame(this);
    FCount->setObjectName(QStringLiteral("FCount"));
    LblMsg = new QLabel(QStringLiteral("현재진행중 입니다 ......"), FCount);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    Label6 = new QLabel(QStringLiteral(" 현재 저장 일자"), FCount);
    Label6->setObjectName(QStringLiteral("Label6"));
    lbldate = new QLabel(FCount);
    lbldate->setObjectName(QStringLiteral("lbldate"));
    auto* count = new QGridLayout(FCount);
    count->addWidget(LblMsg, 0, 0, 1, 2);
    count->addWidget(Label6, 1, 0);
    count->addWidget(lbldate, 1, 1);
    controls::setTwips(FCount, 3600, 2400, 4200, 1100);
    FCount->setAutoFillBackground(true);
    FCount->hide();

    Datjakup_date->DateChanged = [this] { fnTrapped([&] { Datjakup_date_Change(); }); };
    CmdHil->Click = [this] {
        Frame_huil->show();
        Frame_huil->raise();
    };
    CmdCancel->Click = [this] { Frame_huil->hide(); };
    CmdOK->Click = [this] { fnTrapped([&] { CmdOK_Click(); }); };
    // While GridState is 1 the cells are being filled by code, and a recount would read half a
    // grid. The year test skips the recount while the box shows a year other than the one in the
    // grid.
    SS->ButtonClicked = [this](int, int, int) {
        if (GridState != 1 && Datjakup_date->Text().trimmed() == BuiltYear) Row_chk();
    };
    SS->MouseDown = [this](int, int, int, int) {
        if (Datjakup_date->Text().trimmed() == BuiltYear) Row_chk();
    };
    controls::fnTabChain({Datjakup_date, CmdHil, SS});
}

void KNTI0304::Form_Load()
{
    GridState = 2;
    mDb = NewSession();
    std::vector<FieldControlInfo> fields;
    int n = 0;
    sbForm_AddField(fields, Datjakup_date, QStringLiteral("jakup_date"), 0, n);
    sbForm_Clear(fields);
    SS->setMaxCols(kOffCol);
    SS->setMaxRows(kTotalRow);
    for (int c = 1; c <= 31; ++c) {
        SS->SetText(c, 0, QString::number(c));
        SS->setColWidth(c, 3);
    }
    SS->SetText(kDaysCol, 0, QStringLiteral("근로"));
    SS->SetText(kWorkCol, 0, QStringLiteral("근무"));
    SS->SetText(kOffCol, 0, QStringLiteral("휴일"));
    for (int c = kDaysCol; c <= kOffCol; ++c) SS->setColWidth(c, 5);
    // Tab leaves the grid: the year box, the holiday button and the grid are visited in turn.
    SS->setProcessTab(false);
    Datjakup_date->setText(QString::number(platform::Clock::today().year()));
    // If setting the text above raised no change, BuiltYear is still empty and the year is built
    // here.
    if (BuiltYear.isEmpty()) Datjakup_date_Change();
    Datjakup_date->setFocus();
}

void KNTI0304::Form_Activate() { sbForm_Activate(); }

void KNTI0304::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // The 90 twips are a margin of 45 on both sides.
    const int w = controls::pixelsToTwips(width()) - 90;
    const int h = controls::pixelsToTwips(height()) - 90;
    QWidget* top = lTitle1->parentWidget();
    QWidget* bottom = SS->parentWidget();
    controls::setTwips(top, 45, 45, w, 570);
    // The lower panel starts at 660, which is 45 of margin, 570 of upper panel and 45 between
    // them; h - 615 then leaves 45 below it. The minimum sizes keep a very small window from
    // giving negative ones.
    controls::setTwips(bottom, 45, 660, w, std::max(600, h - 615));
    controls::resizeTwips(SS, std::max(300, w - 180), std::max(300, controls::twipsHeight(bottom) - 360));
}

int KNTI0304::fnMonthDays(int month) const
{
    // Uses BuiltYear and not the year box, so BuiltYear has to be set first. February of 2024
    // gives 29.
    return QDate(BuiltYear.toInt(), month, 1).daysInMonth();
}

void KNTI0304::Datjakup_date_Change()
{
    // Putting the old year back sets the box again, and the flag makes the handler ignore that
    // change.
    if (restoring_) return;
    const QString year = Datjakup_date->Text().trimmed();
    // Years still being typed are ignored until they have four characters. The year already built
    // is skipped too, so its ticks are not thrown away.
    if (year.size() != 4 || year == BuiltYear) return;
    // The year typed is where to go, not input to keep: only ticks not yet saved ask.
    if (!BuiltYear.isEmpty() && !fnConfirmUnsavedBesides({Datjakup_date})) {
        restoring_ = true;
        Datjakup_date->setText(BuiltYear);
        restoring_ = false;
        return;
    }
    sbBuildYear(year);
}

// The order matters: BuiltYear is set before fnMonthDays is asked, the cell types before the
// values, and the preset before the stored year, so that a year without stored rows keeps its
// Sundays.
void KNTI0304::sbBuildYear(const QString& year)
{
    GridState = 1;
    BuiltYear = year;
    flags_ = production::fnSundayPreset(year.toInt());
    sbSSClear(*SS, 0, SS->MaxRows());
    SS->setMaxRows(kTotalRow);
    for (int m = 1; m <= 12; ++m) {
        const int n = fnMonthDays(m);
        for (int d = 1; d <= 31; ++d) {
            SS->Col = d;
            SS->Row = m;
            // A day that exists gets an open check box; the rest of the row becomes blank, locked
            // cells. In 2023 the row of February has boxes in columns 1 to 28 and locked cells in
            // 29 to 31.
            if (d <= n) {
                SS->setCellType(ss::CellTypeCheckBox);
                SS->setLock(false);
                SS->setBackColor(Qt::white);
            } else {
                SS->setCellType(ss::CellTypeInteger);
                SS->SetText(d, m, QString());
                sbSSCellLock(*SS, d, m);
            }
        }
        for (int c = kDaysCol; c <= kOffCol; ++c) {
            SS->Col = c;
            SS->Row = m;
            SS->setCellType(ss::CellTypeInteger);
            sbSSCellLock(*SS, c, m);
        }
    }
    for (int c = 1; c <= kOffCol; ++c) {
        SS->Col = c;
        SS->Row = kTotalRow;
        SS->setCellType(c < kDaysCol ? ss::CellTypeStaticText : ss::CellTypeInteger);
    }
    // Also fills the day-count column, which Row_chk needs before it can add anything up.
    sbShowFlags(flags_);
    for (int i = 0; i < 9; ++i) {
        if (!CboMonth[i]) continue;
        CboMonth[i]->Clear();
        CboDay[i]->Clear();
        // One-digit months carry a blank because choice() reads two characters: "3월" without it
        // would not convert to a number.
        for (int m = 1; m <= 12; ++m)
            CboMonth[i]->AddItem(m < 10 ? QStringLiteral("%1 월").arg(m) : QStringLiteral("%1월").arg(m));
    }
    // A stored year replaces the preset.
    Data_Mast_Query(QStringLiteral("V"));
    sbSSRowLock(*SS, kTotalRow);
    Row_chk();
    // Filling by code must not count as input, or the next change of year would ask about ticks
    // nobody made.
    SS->markEditsSaved();
    sbForm_MarkClean();
}

void KNTI0304::sbShowFlags(const production::CalendarYear& flags)
{
    // The whole year is copied into flags_, so it holds the new state even before Row_chk reads
    // the grid back.
    flags_ = flags;
    for (int m = 1; m <= 12; ++m) {
        const int n = fnMonthDays(m);
        // The flags count from zero: 5 March is flags[2][4] but cell column 5, row 3. Days past
        // the month's end are not touched.
        for (int d = 1; d <= n; ++d)
            SS->SetText(d, m, flags.flags[m - 1][d - 1] == '1' ? QStringLiteral("1") : QStringLiteral("0"));
        SS->SetText(kDaysCol, m, QString::number(n));
    }
}

// "V" loads the year in the box; "F", "L" and "P" look up the first, last and previous stored
// year, and anything else the next one. A lookup that finds another year only changes the box and
// leaves the loading to the rebuild that follows.
void KNTI0304::Data_Mast_Query(const QString& mode)
{
    const QString box = Datjakup_date->Text().trimmed();
    int year = 0;
    QString sql;
    if (mode == QLatin1String("V")) {
        year = box.toInt();
    } else {
        if (mode == QLatin1String("F")) sql = QStringLiteral("SELECT MIN(LEFT(JAKUP_DATE, 4)) FROM TPD16");
        else if (mode == QLatin1String("L")) sql = QStringLiteral("SELECT MAX(LEFT(JAKUP_DATE, 4)) FROM TPD16");
        else if (mode == QLatin1String("P")) sql = QStringLiteral("SELECT MAX(LEFT(JAKUP_DATE, 4)) FROM TPD16 WHERE JAKUP_DATE < ?");
        else sql = QStringLiteral("SELECT MIN(LEFT(JAKUP_DATE, 4)) FROM TPD16 WHERE JAKUP_DATE > ?");
        std::vector<db::Value> params;
        // The dates compare as text. From 2024, "P" takes the highest date before "2024/01/01" and
        // "N" the lowest after "2024/12/31", so years without rows are passed over.
        if (mode == QLatin1String("P")) params.emplace_back(box.toStdString() + "/01/01");
        if (mode == QLatin1String("N")) params.emplace_back(box.toStdString() + "/12/31");
        if (!mDb->OpenResult(sql, params)) {
            // the status line alone goes unseen, and says nothing of why
            data::sbStatusLine(gsMsg(20));
            sbErrorBox(mDb->ErrorText());
            return;
        }
        year = mDb->GData(0).trimmed().toInt();
        mDb->MClose();
        // MIN or MAX over no rows gives a null and not an empty result, so a year of 0 is the sign
        // that nothing was found.
        if (year == 0) {
            data::sbStatusLine(gsMsg(18));
            return;
        }
        // Another year: the box rebuilds the grid, which loads the year.
        if (QString::number(year) != BuiltYear) {
            // If the user declines to leave unsaved ticks, the change handler puts the old year
            // back and the grid stays as it was.
            Datjakup_date->setText(QString::number(year));
            return;
        }
    }
    GridState = 1;
    // Taken before the grid reads, so that a change made in between is one the save refuses.
    mYearRead.clear();
    // The image belongs to the year in the grid; for any other year mYearRead stays cleared.
    if (QString::number(year) == BuiltYear)
        if (const std::optional<QString> image = data::fnReadImage(*mDb, production::fnCalendarYearImage(year)))
            mYearRead.take(*image);
    production::CalendarYear stored;
    QString error;
    // The tests run from left to right, so the database is read only for a four-digit year that
    // the grid was built for.
    if (year < 1000 || QString::number(year) != BuiltYear
        || !production::fnReadCalendarYear(*mDb, year, &stored, &error)) {
        // An empty error means there is no such year to show; a filled one means the read itself
        // failed.
        data::sbStatusLine(error.isEmpty() ? gsMsg(18) : gsMsg(20));
        // The grid keeps what it shows, but GridState has to return to 2, or every later save
        // would be refused.
        if (GridState == 1 && !BuiltYear.isEmpty()) Month_list();
        return;
    }
    sbShowFlags(stored);
    sbSSRowLock(*SS, kTotalRow);
    Row_chk();
    SS->markEditsSaved();
    data::sbStatusLine(QStringLiteral("%1년도 근무내역 입니다").arg(year));
}

// The grid is the source here: ticks are read into flags_, counted per month and summed in the
// last row. A month of 31 days with 5 ticks shows 5 days off and 26 worked.
void KNTI0304::Row_chk()
{
    int totals[3] = {0, 0, 0};
    for (int m = 1; m <= 12; ++m) {
        const QString days = SS->GetText(kDaysCol, m).trimmed();
        // A blank day count means the grid is not built yet, so the method leaves without setting
        // GridState to 2.
        if (days.isEmpty()) return;
        const int n = days.toInt();
        int off = 0;
        for (int d = 1; d <= n && d <= 31; ++d) {
            const bool holiday = SS->GetText(d, m).trimmed() == QLatin1String("1");
            flags_.flags[m - 1][d - 1] = holiday ? '1' : '0';
            off += holiday ? 1 : 0;
        }
        SS->SetText(kOffCol, m, QString::number(off));
        SS->SetText(kWorkCol, m, QString::number(n - off));
        totals[0] += n;
        totals[1] += n - off;
        totals[2] += off;
    }
    // The totals stand in column order: days of the month, days worked, days off.
    for (int i = 0; i < 3; ++i) SS->SetText(kDaysCol + i, kTotalRow, QString::number(totals[i]));
    Month_list();
}

// Besides writing the row headings this ends the filling: GridState 2 is the state fnSaveYear asks
// for.
void KNTI0304::Month_list()
{
    for (int m = 1; m <= 12; ++m) SS->SetText(0, m, QString::number(m));
    SS->SetText(0, kTotalRow, QStringLiteral("계"));
    GridState = 2;
}

// Takes the element of a From box and empties it together with the To box that follows, so the
// range is entered anew as a whole.
void KNTI0304::sbRangeClear(int from)
{
    for (int i : {from, from + 1}) {
        CboMonth[i]->setListIndex(-1);
        CboDay[i]->Clear();
    }
    CboMonth[from]->setFocus();
}

void KNTI0304::CboMonth_Click(int index)
{
    ComboBox* day = CboDay[index];
    // Emptied before anything else, so a day of the former month cannot stay chosen, such as 31
    // after a change to April.
    day->Clear();
    const int month = choice(CboMonth[index]);
    if (month == 0) return;
    // Odd elements up to 5 are the To boxes of the three ranges.
    if (index == 1 || index == 3 || index == 5) {
        // The To month is the From month or the one after it; December to January fails.
        const int from = CboMonth[index - 1]->ListIndex();
        // List positions count from zero: a range from September, position 8, may end at position
        // 8 or 9.
        const int to = CboMonth[index]->ListIndex();
        if (to != from && to != from + 1) {
            platform::Dialogs::current().msgBox(QStringLiteral("잘못된 데이터가 입력되었습니다."), platform::MB_OK);
            sbRangeClear(index - 1);
            return;
        }
    }
    if (month < 1 || month > 12) return;
    // The count comes from the grid, so February follows the year that is built.
    const int n = SS->GetText(kDaysCol, month).trimmed().toInt();
    for (int d = 1; d <= n; ++d) day->AddItem(QStringLiteral("%1 일").arg(d));
}

// Checks all boxes first and ticks afterwards, so a refusal leaves the grid unchanged. Ticks are
// only added; holidays already set stay.
void KNTI0304::CmdOK_Click()
{
    // A month without its day would tick nothing the user can see: refused before anything is applied.
    for (int i = 0; i < 9; ++i)
        if (CboMonth[i] && choice(CboMonth[i]) > 0 && choice(CboDay[i]) == 0) {
            warn(QStringLiteral("기타 공휴일의 일자를 선택해 주십시오."), QStringLiteral("자료오류"));
            CboDay[i]->setFocus();
            return;
        }
    // Dates that do not exist in the built year are passed over without a message.
    auto tick = [this](int month, int day) {
        if (month < 1 || month > 12 || day < 1 || day > fnMonthDays(month)) return;
        SS->SetText(day, month, QStringLiteral("1"));
        flags_.flags[month - 1][day - 1] = '1';
    };
    for (int e : kApplyOrder) {
        const Entry& entry = kEntries[e];
        const int fromMonth = choice(CboMonth[entry.from]);
        const int fromDay = choice(CboDay[entry.from]);
        if (entry.to < 0) {
            if (fromMonth > 0 && fromDay > 0) tick(fromMonth, fromDay);
            continue;
        }
        const int toMonth = choice(CboMonth[entry.to]);
        const int toDay = choice(CboDay[entry.to]);
        // A range counts only when both of its months are chosen.
        if (fromMonth == 0 || toMonth == 0) continue;
        if (fromMonth == toMonth) {
            for (int d = fromDay; d <= toDay; ++d) tick(fromMonth, d);
        } else {
            // The From day list has one entry per day of its month, so its count is the last day:
            // 30 January to 2 February ticks 30 and 31, then 1 and 2.
            for (int d = fromDay; d <= CboDay[entry.from]->ListCount(); ++d) tick(fromMonth, d);
            for (int d = 1; d <= toDay; ++d) tick(toMonth, d);
        }
    }
    Frame_huil->hide();
    // The ticks were set by code, so the grid is told to treat them as the user's edit.
    SS->noteUserEdit();
    Row_chk();
}

bool KNTI0304::fnYearChecked()
{
    Datjakup_date->setText(Datjakup_date->Text().trimmed().left(4));
    const QString year = Datjakup_date->Text();
    if (year.size() != 4) {
        warn(QStringLiteral("작업년도를 정확히 입력해 주세요"), QStringLiteral("자료오류"));
        return false;
    }
    // Save and delete work on BuiltYear, so a box showing another year is refused; otherwise the
    // year acted on would not be the one the user reads.
    if (year != BuiltYear) {
        warn(QStringLiteral("작업년도(%1)가 화면에 만든 년도(%2)와 다릅니다. 년도를 다시 입력해 주세요").arg(year, BuiltYear),
             QStringLiteral("자료오류"));
        return false;
    }
    return true;
}

void KNTI0304::Data_Save()
{
    if (!fnYearChecked()) return;
    fnSaveYear(true);
}

// Skips the question and the check of the year box; fnSaveYear takes the year from BuiltYear.
void KNTI0304::sbSaveUnsaved() { fnSaveYear(false); }

// Writes the year in the grid inside one transaction and returns true only after the commit
// succeeded. With ask set, the user can still cancel, which also returns false.
bool KNTI0304::fnSaveYear(bool ask)
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (GridState != 2) {
        warn(QStringLiteral("작업년도를 정확히 입력해 주세요"), QStringLiteral("자료오류"));
        return false;
    }
    if (ask && dialogs.msgBox(QStringLiteral(" 자료를 저장하겠습니까? "), platform::MB_OKCANCEL | platform::MB_QUESTION,
                              QStringLiteral("자료저장"))
                   != platform::ID_OK)
        return false;
    // Brings flags_ in line with the grid right before it is copied for the save.
    Row_chk();
    production::CalendarYear year = flags_;
    year.year = BuiltYear.toInt();
    QString error;
    bool saved = false, stale = false;
    {
        // The inner block ends the life of the wait object before any message below opens.
        data::WaitCursor wait;
        FCount->show();
        FCount->raise();
        saved = mDb->BeginTrans();
        // The comparison runs within the transaction, ahead of the write. A comparison that fails
        // also counts as stale; the text in error tells the two apart later.
        stale = saved && !fnYearAsRead(&error);
        saved = saved && !stale
            && production::fnSaveCalendarYear(*mDb, year, gsUserCode, [this](const QString& date) {
                   LblMsg->setText(QStringLiteral("현재 진행중 입니다"));
                   lbldate->setText(date);
                   // The event loop does not run during the save, so the date has to be drawn at
                   // once to be seen.
                   FCount->repaint();
               }, &error);
        if (saved) {
            LblMsg->setText(QStringLiteral("처리가 끝났습니다"));
            // A failed commit turns saved back to false and so leads to the rollback.
            saved = mDb->CommitTrans();
        }
        if (!saved) {
            mDb->RollbackTrans();
        } else {
            FCount->hide();
        }
    }
    if (stale) {
        FCount->hide();
        sbRefuseStale(error, false);
        return false;
    }
    if (!saved) {
        warn(QStringLiteral("자료에 에러가 발생하여 저장하지 못했습니다."), QStringLiteral("저장에러"));
        return false;
    }
    sbMarkSaved();
    dialogs.msgBox(QStringLiteral("자료저장이 완료되었습니다."), platform::MB_INFORMATION, QStringLiteral("자료저장"));
    Data_Query();
    return true;
}

void KNTI0304::Data_del()
{
    if (!fnYearChecked()) return;
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (dialogs.msgBox(QStringLiteral(" 자료를 삭제하겠습니까? "), platform::MB_OKCANCEL | platform::MB_QUESTION,
                       QStringLiteral("자료삭제"))
        != platform::ID_OK)
        return;
    bool deleted = false, stale = false;
    QString error;
    {
        data::WaitCursor wait;
        if (mDb->BeginTrans()) {
            // If the transaction cannot be started, both flags stay false and the general delete
            // error is shown.
            stale = !fnYearAsRead(&error);
            // Each step runs only if the one before it succeeded: unchanged year, delete, commit.
            deleted = !stale && production::fnDeleteCalendarYear(*mDb, BuiltYear.toInt(), &error) && mDb->CommitTrans();
        }
        if (!deleted) mDb->RollbackTrans();
    }
    if (stale) {
        sbRefuseStale(error, true);
        return;
    }
    if (!deleted) {
        warn(QStringLiteral("자료에 에러가 발생하여 삭제하지 못했습니다."), QStringLiteral("삭제에러"));
        return;
    }
    dialogs.msgBox(QStringLiteral("자료삭제가 완료되었습니다."), platform::MB_INFORMATION, QStringLiteral("자료삭제"));
    // The year is read again unasked: the grid keeps what it shows, the stored rows being gone.
    Data_Mast_Query(QStringLiteral("V"));
}

// False covers both a changed year and a failed check; only the failed one fills error, which
// sbRefuseStale uses to choose its text.
bool KNTI0304::fnYearAsRead(QString* error)
{
    const data::ImageCheck check = data::fnCheckImage(*mDb, production::fnCalendarYearImage(BuiltYear.toInt()), mYearRead);
    if (check == data::ImageCheck::Failed) *error = mDb->ErrorText();
    return check == data::ImageCheck::Same;
}

void KNTI0304::sbRefuseStale(const QString& error, bool deleting)
{
    // A delete refused is told as a delete: the clerk asked to remove the year, not to store it.
    const QString failed = deleting ? QStringLiteral("자료에 에러가 발생하여 삭제하지 못했습니다.\n")
                                    : QStringLiteral("자료에 에러가 발생하여 저장하지 못했습니다.\n");
    // A refused delete keeps the delete title in both cases, while a save has one title for a year
    // changed elsewhere and another for a database error.
    const QString title = deleting ? QStringLiteral("삭제에러") : error.isEmpty() ? gsMsgSaveFailTitle() : QStringLiteral("저장에러");
    platform::Dialogs::current().msgBox(error.isEmpty() ? data::fnChangedElsewhereText() : failed + error, platform::MB_EXCLAMATION,
                                        title);
}

void KNTI0304::Data_Insert()
{
    // The box's change handler does the building; if the current year is already in the grid,
    // nothing is rebuilt and the ticks remain.
    Datjakup_date->setText(QString::number(platform::Clock::today().year()));
}
