#pragma once
// KNTI0706 "거래처별 정산 확정처리 등록": the customers of a settlement month with a tick each that
// closes the month for the customer; a save writes the changed ticks (closing/month_closing.h).
// Decisions of this screen:
// - A save writes the month that was listed, never a month typed afterwards; changing the month
//   box clears the list, asking first when ticks were changed.
// - Each changed row is read again inside the save and the whole save refused when another
//   workstation changed it since the list; a saved tick becomes the row's loaded state, so saving
//   again writes nothing more.
#include <vector>

#include "app/screen.h"
#include "settlement/closing/month_closing.h"

class dDate;
class fpSpread;

class KNTI0706 : public Screen {
    Q_OBJECT
public:
    enum Col { kCode = 1, kName = 2, kGubn = 3, kTick = 4, kLoaded = 5, kCols = 5 };

    KNTI0706();

    dDate* DATMONTH;
    fpSpread* SS;

    // The month of the rows listed ("" when none).
    const QString& QueriedMonth() const { return mQueriedMonth; }
    // The rows as the grid holds them now.
    std::vector<settlement::ClosingRow> fnRows() const;

    void Form_Load() override;
    // A new query replaces the lines: corrections typed and not saved are saved or let go first.
    void Data_Query() override
    {
        if (fnConfirmUnsaved()) fnDataQuery(QStringLiteral("V"));
    }
    void Data_Insert() override;
    void Data_Save() override;
    bool fnDataQuery(const QString& kind);
    bool fnDataSSQuery();

private:
    void sbSS_ColumnInit();
    void sbForm_Default();
    void sbMonthChanged();
    QString mQueriedMonth;
    bool mSettingMonth = false;
};
