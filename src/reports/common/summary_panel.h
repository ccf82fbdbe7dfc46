#pragma once
// The condition area of the two summary panels (종합정보: receipts and disbursements, invoices): the
// date with its period's end, customer and style, the period kind, the grouping level, work kind
// and progress (the own/subcontract group made and never shown, so it stays on "전체"), and the
// organisation band of three rows: sales team, buyer, buyer team; headquarters, division, customer
// team; item class, yarn-dyed kind, production department (the invoices panel: item class,
// warehouse, production section; inspection room, production department, ship-to in a fourth
// row). Each code list is never shown and
// follows its name list by index. The panels add their report area below (`SSPanel1`, with the
// separator lines `SSPanel21` and `SSPanel23` among its rows).
//
// The look-ups: the customer among those that sell and trade (its organisation lists by the parent
// rule of OrgLists: a changed customer empties the division and team lists and reads the
// headquarters again, an emptied one empties all three; a changed customer empties the style pair
// too), the style (`CHK_UNION` read at the moment of the look-up), the buyer (every key empties
// its code; its code box takes F9 and Enter by code; a changed buyer empties its team) and the
// buyer team. A pair left as chosen in the finder is not looked up again by its name.
#include <utility>

#include "reports/common/report_checks.h"
#include "reports/common/report_panel.h"

class CheckBox;
class ComboBox;
class OptionButton;
class QHBoxLayout;
class SSPanel;
class btnButton;
class lTitle;

namespace reports {

// The yarn-dyed kinds (dyeing classes, MK_YARN_CODE.YARN_GRADE) the panel lists after its empty
// entry, code and name, and the yarn stock report names its lines by.
inline constexpr std::pair<const char*, const char*> kYarnDyedKinds[] = {{"1", "RW"}, {"2", "선염"}, {"3", "MG"}, {"4", "SP"}};

class SummaryPanel : public ConditionPanel {
    Q_OBJECT
public:
    // The receipts panel's organisation band, or the invoices panel's four rows.
    enum class Form { Receipts, Invoices };
    SummaryPanel(const QString& name, const QString& caption, Form form = Form::Receipts);

    ComboBox* CBOGUBUN_LIST = nullptr;
    SSPanel* SSPanel2 = nullptr;  // the option band
    SSPanel* SSPanel10 = nullptr; // the organisation band
    ComboBox *cboTEAM_NAME = nullptr, *cboTEAM_CODE = nullptr;
    cText *TXTBUY_NAME = nullptr, *TXTBUY_CODE = nullptr, *TXTDIV_NAME = nullptr, *TXTDIV_CODE = nullptr;
    ComboBox *cboDEPT01_NAME = nullptr, *cboPART01_NAME = nullptr, *cboCUST01_NAME = nullptr;
    ComboBox *CBOTG_NAME = nullptr, *CBOTG_CODE = nullptr, *CBOYNAME = nullptr, *CBOYCODE = nullptr;
    ComboBox *CBOTEAM_NAME1 = nullptr, *CBOTEAM_CODE1 = nullptr;
    // the invoices panel's: warehouse, production section, inspection room, production department, ship-to
    ComboBox *CBOCG_NAME = nullptr, *CBOCG_CODE = nullptr, *CBOFT_NAME = nullptr, *CBOFT_CODE = nullptr;
    ComboBox *CBOIPT_NAME = nullptr, *CBOIPT_CODE = nullptr, *cboDEPT_NAME = nullptr, *cboDEPT_CODE = nullptr;
    cText *TXTCHULHA_NAME = nullptr, *TXTCHULHA_COM = nullptr;
    // the report area and its separator lines
    SSPanel *SSPanel1 = nullptr, *SSPanel21 = nullptr, *SSPanel23 = nullptr;

    void Form_Load() override;
    void Data_Insert() override;
    virtual void sbForm_Default();

    // The checks and parameters of the report buttons: the date a real day (its message
    // "조회 일자 입력이 잘못되었습니다.     " kept), the input boxes without icon and with the focus,
    // "" for "전체" in both the work kind and the progress.
    static const ReportCheckLook kChecks;
    bool fnCheckReportInput(int level) { return reports::fnCheckReportInput(*this, level, kChecks); }
    bool fnCheckReportPeriod(int kind) { return reports::fnCheckReportPeriod(*this, kind, kChecks); }
    QString fnScopeParam() const { return reports::fnScopeParam(*this); }
    QString fnWorkKindParam() const { return reports::fnWorkKindParam(*this, kChecks); }
    QString fnProgressParam() const { return reports::fnProgressParam(*this, kChecks); }

    OrgLists fnOrgLists();
    StyleBoxes fnStyleBoxes();
    // the filter of the style look-ups (the frame's), for the style and representative modes
    QString fnStyleWhere() { return fnReportStyleFilter(fnStyleBoxes()); }
    PanelLookup mCustomer, mBuyer, mDivision, mShipTo;

protected:
    // The condition bands on top of `bands`; the panel's report area follows.
    void sbSummaryBands(QVBoxLayout* bands);
    // A separator line of the report area.
    static SSPanel* fnSeparatorLine(QWidget* parent, const char* name);
    // The report area SSPanel1 with its column of button rows (`mReportColumn`).
    QVBoxLayout* fnReportColumn();
    // A report button starting a row of the column; the row, for its options and boxes.
    QHBoxLayout* fnReportRow(btnButton*& button, const char* name, const char* caption);
    // An option group `name` on row `r` (captions by index, shown in `order`), and a check box.
    void sbRowOptions(QHBoxLayout* r, OptionButton** into, const char* name, std::initializer_list<const char*> captions,
                      std::initializer_list<int> order = {});
    CheckBox* fnRowCheck(QHBoxLayout* r, const char* name, const char* caption);
    QVBoxLayout* mReportColumn = nullptr;
    // The report area after the bands, taking the height they leave; the Tab order over every band.
    void sbSummaryReportArea(QVBoxLayout* bands);
    // What a panel does when the level list is chosen (its detail boxes).
    virtual void sbGroupingLevel_Click() {}

private:
    void sbSummaryLookups_Init();
    bool mCustBlank = false;
    Form mForm;
};

} // namespace reports
