#pragma once
#include <QSet>
// KNTI01077 "거래처 사업부 및 팀 등록": the divisions (TSL155) of a customer's headquarters and
// their teams (TSL157). A single-record screen of the master screen cycle for the division, with
// the division list SS of the customer (and headquarters) and the team grid ss1 of the division,
// saved with the division in one transaction. Opened from the customer master with the customer
// handed over (kept as the screen's current customer).
// Decisions of this screen:
// - The division code is given out inside the save's transaction (the highest of the customer and
//   headquarters plus one, three digits); new team rows without a code get theirs there too. A
//   full range is refused, never wrapped.
// - The mode follows the header: a list load leaves a proposed division in mode "추가", so its
//   save inserts.
// - Delete: a division without teams is deleted (after the code-in-use check); with teams, only
//   the teams ticked in "삭제" are, each after the code-in-use check. Teams present but none
//   ticked: nothing is deleted and a box says what to do. The division's teams another workstation
//   changed, added or deleted since the team grid read them refuse the delete.
#include "data/master_cycle/registration_screen.h"
#include "data/row_image.h"

class cText;
class sSpread;

class KNTI01077 : public RegistrationScreen {
    Q_OBJECT
public:
    KNTI01077();

    cText* TxtCust_Code;
    cText* TxtCust_Name;
    cText* txtdept_code;
    cText* txtdept_name;
    cText* txtpart_code;
    cText* txtPart_Name;
    sSpread* SS;
    sSpread* ss1;

    void Data_Query() override { fnDataSSQuery(); }
    bool fnDataQuery(const QString& kind) override;
    bool fnDataSSQuery() override;
    void Data_Save() override;
    void Data_del() override;
    void Data_Print() override {}
    // A division chosen in the list (row 0 does nothing).
    void SS_Click(int row);
    // Enter in the team name of the last, filled row: a new row with the next team code.
    void ss1_KeyDown(int& key);
    void sbPartCode_Make();
    void sbTeamGrid_Load();

protected:
    void sbForm_FieldInit() override;
    void sbSS_ColumnInit() override;
    void sbClearView() override;
    void sbSetDefaults() override;
    void sbHandOverTaken() override;
    QString fnJoins() const override;
    bool fnBusinessRule() override;
    bool fnBeforeWrite() override;
    bool fnSaveDetails() override;

private:
    QString msDeptCode;
    QString msDeptName;
    std::vector<GridColumnInfo> mDivColumns;
    int miDivColCnt = 0;
    QString fnDivisionWhere() const;
    // The stored teams of the division the header holds, as the team grid's read keeps them.
    std::vector<data::ImageQuery> fnTeamsImage() const;
    // Inside the delete's transaction: true (the box shown) when the teams are not as the grid read them.
    bool fnTeamsChanged();
    QString mTeamsOf; // the division whose teams mTeamsRead holds
    data::KeptImage mTeamsRead;
    // The team codes the screen put into new rows (Enter's proposal, a save run again after its
    // question), as "division|row|code": read outside the save that writes them, so that save takes
    // them again in its own transaction. A code the clerk typed over is his.
    QSet<QString> mTeamCodesProposed;
    QString fnTeamCodeKey(int row, const QString& code) const;
    void sbCustomerChanged();
};
