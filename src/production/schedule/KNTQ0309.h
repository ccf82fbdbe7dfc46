#pragma once
// KNTQ0309 "정비 내역 조회": the stoppages of the work schedule by day ("일자별"), by production
// department ("과별"), or each machine in use with its latest maintenance up to the To date
// ("최종정비"), nine columns and a total row of the stop minutes; the grid exports to a workbook.
// The statement is production/schedule/maintenance_query.h (bound values).
// Decisions of this screen:
// - "최종정비" joins each machine on its latest maintenance date itself (not on a date and code
//   run together as text); a machine never maintained shows 0 minutes.
// - The export is the grid tools' (fnSSExportExcel): an .xlsx workbook written whole or not at all.
#include <array>

#include "app/screen.h"

class ComboBox;
class OptionButton;
class btnButton;
class cText;
class dDate;
class fpSpread;
class lTitle;
class xPanel;

class KNTQ0309 : public Screen {
    Q_OBJECT
public:
    KNTQ0309();

    dDate* cFromDate;
    dDate* cToDate;
    ComboBox* CBOTEAM_NAME;
    ComboBox* CBOTEAM_CODE;
    cText* TXTMACH_NAME;
    cText* TXTMACH_CODE;
    ComboBox* cbo_mstopNAME;
    ComboBox* cbo_mstopCODE;
    cText* TXTWORK_NAME;
    cText* TXTMANAGER;
    std::array<OptionButton*, 3> OPTSTYLE{};
    btnButton* CMD_EXCEL;
    std::array<lTitle*, 5> lTitles{};
    fpSpread* SS;

    void Form_Load() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    void Data_Insert() override;

    void fnDataQuery(const QString& kind);
    void fnDataSSQuery();
    void sbForm_Default();
    void sbSS_ColumnInit();
    void CMD_EXCEL_Click();
    // The view chosen: 0 by day, 1 by department, 2 latest maintenance.
    int View() const;
    // The total of the last query's stop minutes.
    long long Total = 0;

private:
    void sbWorkerLookup(bool finder);
    // True when the lookup emptied the name box and gave it the focus back.
    bool sbMachineLookup(bool finder);
    db::DbSession* mDb = nullptr;
};
