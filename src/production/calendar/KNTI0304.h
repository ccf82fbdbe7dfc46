#pragma once
// KNTI0304 "공장 월력관리 등록": the factory calendar of one year, a 13 x 34 grid of check boxes
// (months by days, ticked = a day off) with each month's days, working days and days off and the
// year's totals. A year not stored yet comes with every Sunday ticked; the frame "기타 공휴일
// 관리" ticks New Year, Lunar New Year and Chuseok ranges and two single days. Saving replaces the
// whole year in one transaction (calendar_store.h).
// Decisions of this screen:
// - Save and delete act on the year the grid was built for; a year box that differs from it is
//   refused, so ticks are never written under another year.
// - Changing the year while ticks are unsaved asks the unsaved-input question first; Cancel puts
//   the built year back into the box.
// - An other holiday with a month and no day is refused with a message; nothing is applied then.
// - Save and delete replace or remove the year only as the grid read it: a year another
//   workstation stored, changed or deleted since is refused ("다른 사용자가 먼저 수정하였습니다.
//   다시 조회하십시오.") and left as it stored it.
#include <QLabel>
#include <array>

#include "app/screen.h"
#include "production/calendar/calendar_store.h"

class ComboBox;
class Frame;
class btnButton;
class dDate;
class fpSpread;
class lTitle;
class xPanel;

class KNTI0304 : public Screen {
    Q_OBJECT
public:
    KNTI0304();

    lTitle* lTitle1;
    dDate* Datjakup_date;
    btnButton* CmdHil;
    fpSpread* SS;
    Frame* Frame_huil;
    // Elements 0 to 5, 7 and 8; element 6 does not exist (nullptr).
    std::array<ComboBox*, 9> CboMonth{};
    std::array<ComboBox*, 9> CboDay{};
    btnButton* CmdOK;
    btnButton* CmdCancel;
    Frame* FCount;
    QLabel* LblMsg;
    QLabel* Label6;
    QLabel* lbldate;

    // 1 while the grid is built or loaded, 2 when it is ready.
    int GridState = 2;
    // The year the grid was last built for.
    QString BuiltYear;

    void Form_Load() override;
    void Form_Activate() override;
    // The stored year read over the grid: days ticked and not saved are asked about first.
    void Data_Query() override
    {
        if (fnConfirmUnsaved()) Data_Mast_Query(QStringLiteral("V"));
    }
    void Data_Top() override { Data_Mast_Query(QStringLiteral("F")); }
    void Data_Previous() override { Data_Mast_Query(QStringLiteral("P")); }
    void Data_Next() override { Data_Mast_Query(QStringLiteral("N")); }
    void Data_Bottom() override { Data_Mast_Query(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    void sbSaveUnsaved() override;

    // "V" the year in the box, "F"/"L" the first/last stored year, "P"/"N" the stored year
    // before/after the box's year.
    void Data_Mast_Query(const QString& mode);
    void Row_chk();
    void Month_list();
    // The year box's date-changed event: builds the grid for the year.
    void Datjakup_date_Change();
    void CboMonth_Click(int index);
    void CmdOK_Click();
    // The flags the grid shows (the recount's DayFlags).
    const production::CalendarYear& DayFlags() const { return flags_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbBuildYear(const QString& year);
    void sbShowFlags(const production::CalendarYear& flags);
    bool fnSaveYear(bool ask);
    // The year check of the save and the delete: the box's four digits, the same as the grid's.
    bool fnYearChecked();
    int fnMonthDays(int month) const;
    void sbRangeClear(int from);
    // Inside the save's or the delete's transaction: whether the built year is still stored as
    // the grid read it; false when it is not, or with `error` when it could not be read.
    bool fnYearAsRead(QString* error);
    // The refusal of such a save or delete, once its transaction has ended.
    void sbRefuseStale(const QString& error, bool deleting);

    db::DbSession* mDb = nullptr;
    production::CalendarYear flags_;
    bool restoring_ = false;
    data::KeptImage mYearRead; // the built year's stored rows as the grid read them
};
