#pragma once
// 원단 불량 조회: the inspections of a period summed by one of eleven keys (check date, customer,
// style, fabric group, department, machine, knitter, room, checker, fabric, roll): rolls, weight,
// defect kilograms by cause, the rate and the corrected pieces, with a total row; the report
// KNTQ0510_NEW prints the same rows (fabric::fnDefectSumSql). Read only.
//
// Its own decisions:
// - Every condition reaches the statement as a bound value.
// - A heading click sorts the filled rows only: the blank rows under them and the total row stay
//   where they are.
// - The rate of the total row is the total defects over the total weight, never a sum of rates.
#include "app/printing/report_run.h"
#include "app/screen.h"

class CheckBox;
class ComboBox;
class OptionButton;
class cText;
class dDate;
class fpSpread;
class lTitle;
class SSPanel;
class xPanel;

class KNTQ0510 : public Screen {
    Q_OBJECT
public:
    static constexpr int kCols = 36, kMinRows = 20;

    KNTQ0510();

    xPanel* SSPanel2;
    xPanel* SSPanel1;
    ::lTitle* lTitles[12] = {}; // lTitle1 to lTitle11
    dDate* DATCheck_Date;
    dDate* DATCheck_Date1;
    cText* TxtCust_CODE;
    cText* txtCust_NAME;
    cText* TXTSTYLE_NO;
    cText* TXTPO_NO;
    ComboBox* cboIPT;
    ComboBox* cboIPT1;
    cText* TxtChecker;
    cText* TxtEmp_KName;
    cText* txtWS_NAME;
    cText* TXTWS_SERL;
    ComboBox* CBOFT_CODE;
    ComboBox* CBOFT_NAME;
    ComboBox* CBOMACH_CODE;
    ComboBox* CBOMACH_NAME;
    cText* TXTMANAGER;
    cText* TXTWORK_NAME;
    ComboBox* cboTG_Gubun;
    ComboBox* cboTG_Gubun1;
    ComboBox* CBO_OPT;
    OptionButton* OPTR;
    OptionButton* OPTS;
    OptionButton* OPTA;
    OptionButton* OP_C[3] = {};
    OptionButton* OP_M[3] = {};
    CheckBox* chkBAD;
    CheckBox* Chk_lang;
    fpSpread* SS;

    QString mMode = QStringLiteral("추가");
    int mSortOrder = 0;
    int mRows = 0; // filled rows of the last query
    QString mWidestKey; // the widest grouping key of the last query, by its look

    void Form_Load() override;
    void Form_Activate() override;
    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    int fnDataQuery(const QString& letter);
    void Data_Insert() override;
    void Data_SSInsert() { mMode = QStringLiteral("추가"); }
    void Data_Print() override;
    // The report KNTQ0510_NEW with the screen's names as headings and its codes as parameters.
    ReportRequest fnReportRequest() const;
    void Data_Exit() override;

    void Chk_lang_Click();
    void sbCheck_SumQuery();
    void sbSS_SumTotal();
    // The total row's number in the grid.
    int fnTotalRow() const;
    void SS_Click(int col, int row);

    // The scope ("1", "2", "") and a shift ("D", "N", "") as the query and the report send them.
    QString fnScope() const;
    QString fnShift(OptionButton* const* options) const;

    // The lookups.
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbCustomer_Enter();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbStyle_Enter();
    // True when a name found nowhere took the focus back to its emptied box.
    bool sbFabric_Enter();
    void sbKnitter_Enter();
    void sbChecker_Find(const QString& like);
    void sbChecker_Enter();
    void sbChecker_LostFocus();
    void sbMachCombo_Fill();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sbForm_FieldInit();
    void sbForm_ComboInit();
    // `rows` rows (emptied first when `empty`) and the total row after them.
    void sbSS_Blank(int rows, bool empty = true);
    // The grouping key column as wide as its widest key: the fit shares out the room left by the
    // captions, and the Vietnamese ones leave it none.
    void sbSS_FitKeyColumn();
    QString fnTeamCondition() const;
    void sbCustomer_Find(const QString& like);
    void sbStyle_Find(const QString& like);
    void sbFabric_Find(const QString& like);
    void sbKnitter_Find(const QString& like);

    db::DbSession* mDbMain = nullptr;
};
