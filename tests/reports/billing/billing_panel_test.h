#pragma once
// What the billing panel's button tests share: a customer with a headquarters, division and team,
// the panel opened for a user with every right, the customer chosen by name, a formula's value as
// the request gives it and the rows of the report-use log.
#include "controls/boxes/text_box.h"
#include "finance/reports/panel_test.h"
#include "platform/settings.h"
#include "reports/billing/KNTQ0960.h"

namespace billingpaneltest {

class BillingPanelTest : public financetest::PanelTest {
public:
    using P = KNTQ0960;
    P* s = nullptr;
    BillingPanelTest()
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
    }
    ~BillingPanelTest() override { platform::Settings::clearOverrides(); }
    void customer()
    {
        s->txtCust_NAME->setText("Alpha");
        s->txtCust_NAME->LostFocus();
    }
    // the formula's value (stored as a text constant of the report's language), "<none>" unset
    static QString formula(const ReportRequest& r, const char* name)
    {
        QString v = QStringLiteral("<none>");
        for (const auto& [n, value] : r.formulas)
            if (n == QLatin1String(name)) v = value;
        if (v.size() >= 2 && v.startsWith('\'') && v.endsWith('\'')) v = v.mid(1, v.size() - 2).replace("''", "'");
        return v;
    }
    int logged() { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); }
};

} // namespace billingpaneltest
