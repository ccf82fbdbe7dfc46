#pragma once
// The billing panel opened on a small fixture for its buttons' tests: the customer Alpha (0001)
// with two headquarters, a division and a team, the superuser set apart, the user 홍길동, the day
// 2014/10/07; what a request sets read back.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/billing/KNTQ0960.h"

namespace billingpaneltest {

class BillingPanel : public financetest::PanelTest {
public:
    using P = KNTQ0960;
    P* s = nullptr;
    BillingPanel()
    {
        execAll({
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '서울'), ('0001', '002', '부산')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
        });
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        gsUserName = QStringLiteral("홍길동");
        gsUserCode = QStringLiteral("K7");
        s = opened<P>("KNTQ0960");
        if (s) s->DATNOWDate1->setText("2014/10/07");
    }
    ~BillingPanel() override { platform::Settings::clearOverrides(); }
    void customer()
    {
        s->txtCust_NAME->setText("Alpha");
        s->txtCust_NAME->LostFocus();
    }
    // the customer and its units by name, "" leaving a list as it is
    void units(const char* dept, const char* part = "", const char* team = nullptr)
    {
        customer();
        if (*dept) pick(s->cboDEPT_NAME, QString::fromUtf8(dept));
        if (*part) pick(s->cboPART_NAME, QString::fromUtf8(part));
        if (team) pick(s->CBOCUST_TEAM, QString::fromUtf8(team));
    }
    // the text a formula field is given, "<none>" for a field the request leaves
    static QString formula(const ReportRequest& r, const char* name)
    {
        QString v = QStringLiteral("<none>");
        for (const auto& [n, value] : r.formulas)
            if (n == QLatin1String(name)) v = value;
        // stored as a text constant of the report's language
        if (v.size() >= 2 && v.startsWith('\'') && v.endsWith('\'')) v = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        return v;
    }
    int logged() { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); }
};

} // namespace billingpaneltest
