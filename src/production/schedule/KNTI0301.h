#pragma once
// KNTI0301 "작업스케줄 등록": the work schedule of one day and production department on three
// tabs: changeovers of main work (SS, kind "R"), sample runs (SS1, "S") and stoppages for
// maintenance (SS2, "J", with the total of stop minutes). "스케줄 복사" copies the machine orders
// of the latest earlier order day to the date (KNTI0301_1). The save writes the tab in front
// through the schedule writer (schedule_store.h); sign-offs are written at once, alone.
// Decisions of this screen:
// - Only rows the user added, changed or marked are written; a stored row changed by another
//   workstation since it was read is refused. Serials are taken inside the save's transaction,
//   for the tab saved only, and a failed save gives none (the rows stay new).
// - The rows are saved under the date they were read for. Changing the date while rows are
//   unsaved asks the unsaved-input question (Yes saves them under their date, No drops them,
//   Cancel puts the date back); then the grids are read for the new date.
// - A save reads the saved tab again and keeps the other tabs' unsaved rows.
// - A delete that is refused or fails gives the rows their marks back.
// - The lot pick is the machine-order screens' (orders/order_lookups.h): closed without a pick,
//   the lot of the first stage stays. A click on the customer cell empties the customer, style
//   and lot only when a customer is chosen.
// - A sign-off on a row not saved yet fills the cells only; it is stored with the row.
#include <QLabel>
#include <map>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "production/schedule/schedule_store.h"

class ComboBox;
class CheckBox;
class OptionButton;
class SSTab;
class btnButton;
class cFloat;
class dDate;
class fpSpread;
class lTitle;
class xPanel;

// The condition " WHERE ..." over MK_DAY_ORDER A of the machine's lines on its last order day on
// or before the date (all its shifts and lines), where the changeover and sample grids find a
// machine's previous style.
QString fnKnti0301LastOrderDay(const QString& machine, const QString& date);

class KNTI0301 : public Screen {
    Q_OBJECT
public:
    // The hidden columns after the grids' own: the stored row's stamp (and a stoppage's shift as read).
    static constexpr int kSSCols = 41, kSS1Cols = 44, kSS2Cols = 10;
    static constexpr int kSSStamp = 42, kSS1Stamp = 45, kSS2Stamp = 11, kSS2ReadShift = 12;

    KNTI0301();

    lTitle* lTitle1;
    dDate* NOWDate;
    lTitle* lTitle2;
    ComboBox* CBOFT_NAME;
    ComboBox* CBOFT_CODE;
    OptionButton* Option1;
    OptionButton* Option2;
    CheckBox* Check1;
    btnButton* BTNCOPY;
    SSTab* SSTab1;
    fpSpread* SS;
    fpSpread* SS1;
    fpSpread* SS2;
    lTitle* lTitle12;
    cFloat* TXTTOT_STOP;
    xPanel* xPanel3;

    // "" when opened, "추가" after a reset, "조회" after a query.
    QString Mode;
    // The date the grids were read (or reset) for.
    QString GridDate;
    // The sort direction the header clicks of the three grids toggle.
    int SortDirection = 0;

    void Form_Load() override;
    void Form_Activate() override;
    // A query reads the grids again: rows typed and not saved are asked about first.
    void Data_Query() override
    {
        if (fnConfirmUnsaved()) fnDataQuery(QStringLiteral("V"));
    }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;
    void Data_Save() override;
    void Data_del() override;
    void sbSaveUnsaved() override { Data_Save(); }

    void fnDataQuery(const QString& kind);
    // Reads the three grids (or the one of `onlyTab`) for the date and department.
    void fnDataSSQuery(int onlyTab = -1);
    void sbForm_Default();
    void BTNCOPY_Click();
    void NOWDate_Change();

    // The grid of a tab and its kind letter.
    fpSpread* grid(int tab) const;
    static QString kindOf(int tab);

    // Grid editing, by grid (the handlers of the three grids call them).
    void sbSS_FindMachine(int row);
    void sbSS_FindPrevStyle(int row);
    void sbSS_FindCustomer(int row, const QString& typed);
    void sbSS_FindStyle(int row);
    void sbSS_FindLot(int row);
    void sbSS1_FindMachine(int row);
    void sbSS1_FindPrevStyle(int row);
    void sbSS1_FindCustomer(int row, const QString& typed);
    void sbSS1_FindSample(int row);
    void sbSS2_FindMachine(int row);
    void sbSS2_FindWorker(int row);
    // The sign-off pick on a name cell (and the sample run's worker), then its immediate update.
    void sbSignOff(fpSpread& grid, int col, int row, const QString& kind, bool removal);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbGridsInit();
    void sbGridEvents(fpSpread& grid, int tab);
    void sbSortBy(fpSpread& grid, int col);
    void sbRowsMark(fpSpread& grid, int tab);
    std::vector<production::ScheduleRow> fnGridRows(int tab) const;
    void sbStopReasonList_Load();
    void sbFinderDefs_Init();
    void sbFitRow(fpSpread& grid, int row);
    void fnFindMachine(fpSpread& grid, int row, bool whole, int codeWidth);
    bool fnFindCustomer(fpSpread& grid, int row, const QString& typed, int codeCol, const QString& searchField);
    // The text of a grid row, to tell a changed row from the one read.
    QString fnRowText(const fpSpread& grid, int row, int cols) const;
    QString fnDepartment() const;

    db::DbSession* mDb = nullptr;
    db::DbSession* mDb2 = nullptr;
    std::vector<GridLookupColumnDef> mDicDayOrder, mDicStyle, mDicLot, mDicDayOrder1, mDicSample;
    // The rows as read, by grid: machine and serial to the row's text.
    std::map<QString, QString> mRead[3];
    bool restoring_ = false;
};
