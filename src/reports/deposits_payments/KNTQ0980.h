#pragma once
// 지급 진행현황 출력물 버튼: the payment report panel. No grid and no query of its own; it collects
// the conditions of the payment statement (date, customer, style or representative style, the
// customer's headquarters, division and team, the subcontractor, looked up in the master or among
// the subcontractors of the order rounds, work kind and progress) and carries one report button:
// the statement on the customer basis ("지급금내역서": every customer, one customer, its divisions)
// or, with "외주처기준", on the subcontractor basis (every subcontractor, one subcontractor).
//
// Its own decisions, as the deposit panel's:
// - The report date must be a real calendar date "YYYY/MM/DD": empty, a month or 2024/13/45 is
//   refused with the date message before the report is chosen; the reset puts the month's last
//   day into the date box, as the opening does.
// - The style Enter looks among the chosen customer's styles only, as its finder does.
// - A failed read of an organisation list shows its message and the panel stays open.
// - Every value reaching the lookups' SQL is quoted; the report reads through the program's own
//   connection and every formula value is a text constant.
#include <optional>

#include "app/printing/report_run.h"
#include "app/screen.h"
#include "reports/common/report_panel.h"

class CheckBox;
class ComboBox;
class OptionButton;
class btnButton;
class cText;
class dDate;
class xPanel;
class SSPanel;

class KNTQ0980 : public reports::ConditionPanel {
    Q_OBJECT
public:
    static inline const QString kCustomerCaption = QStringLiteral("지급금내역서") + QString(40, QLatin1Char(' '));
    static inline const QString kSubconCaption = QStringLiteral("외주처 지급금내역서") + QString(33, QLatin1Char(' '));

    KNTQ0980();

    SSPanel* SSPanel11;
    SSPanel* SSPanel1;
    ComboBox* cboDEPT01_NAME;
    ComboBox* cboPART01_NAME;
    ComboBox* cboCUST01_TEAM;
    cText* TXTBUY_NAME;
    cText* TXTBUY_CODE;
    cText* TXTDIV_NAME;
    cText* TXTDIV_CODE;
    cText* TXTSUB_NAME;
    cText* TXTSUB_CODE;
    CheckBox* chkSUB_JOB;
    btnButton* btnKNTQ08HJ1_1;
    OptionButton* optBILL[3] = {};
    CheckBox* chkSORT;
    CheckBox* ChkSub;

    void Form_Load() override;
    void Data_Insert() override;
    void sbForm_Default();

    // The request of the button once its checks have passed; nullopt when a check refused (its
    // message shown, nothing fetched or logged). The basis follows "외주처기준".
    std::optional<ReportRequest> fnPayStatementRequest();

    void sbCustomer_Find();
    void sbCustomer_Enter();
    void sbStyle_Find(bool onEnter);
    void sbStyle_Enter();
    void sbSubcon_Find();
    void sbSubcon_Enter();
    void sbDeptCombo_Fill();
    void cboDEPT01_NAME_Click();
    void cboPART01_NAME_Click();
    // kind 1 the row source, kind 2 the filter of the subcontractor lookups of the order rounds
    QString fnSubconJobSql(int kind) const;

private:
    void sbScope_Change();
    void sbBasis_Change();
    reports::OrgLists fnOrgLists();
    reports::StyleBoxes fnStyleBoxes() const;
    // the parameters the two bases share: date, scope, work kind, progress
    QString fnWorkKind() const;
    QString fnProgress() const;
};
