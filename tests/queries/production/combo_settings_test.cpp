// The combination settings writer's refusal before anything is asked: a length or tension below
// 0, more decimals than the DECIMAL(8,2) columns keep (never rounded away to fit), more digits
// than they hold; the values they hold pass, and an unchanged combination is not looked at.
#include "db/db_session.h"
#include "orders/combo_settings.h"
#include "queries/yarn/query_fixture.h"

namespace combo_settings_test {

using orders::ComboSettingsRun;

class ComboSettingsRefusal : public queriestest::QueryData {};

TEST_F(ComboSettingsRefusal, WhatTheColumnsCannotHold)
{
    const struct {
        std::size_t index; // of the twelve numbers
        double value;
        const char* refusal; // "" when it fits
    } cases[] = {
        {6, -5, "텐션F 값은 0 이상 999,999.99 이하의 숫자로 소수 두 자리까지 입력하십시오: -5 (STYLE NO: ST-A, NAME_NO: 1)"},
        {0, -0.01, "루프장F 값은 0 이상 999,999.99 이하의 숫자로 소수 두 자리까지 입력하십시오: -0.01 (STYLE NO: ST-A, NAME_NO: 1)"},
        {0, 0.001, "루프장F 값은 0 이상 999,999.99 이하의 숫자로 소수 두 자리까지 입력하십시오: 0.001 (STYLE NO: ST-A, NAME_NO: 1)"},
        {11, 2.555, "텐션SP 값은 0 이상 999,999.99 이하의 숫자로 소수 두 자리까지 입력하십시오: 2.555 (STYLE NO: ST-A, NAME_NO: 1)"},
        {5, 1000000, "루프장SP 값은 0 이상 999,999.99 이하의 숫자로 소수 두 자리까지 입력하십시오: 1000000 (STYLE NO: ST-A, NAME_NO: 1)"},
        {0, 0, ""},
        {0, 26.55, ""},
        {6, 0.01, ""},
        {11, 999999.99, ""},
    };
    db::DbSession s(gobjConnHolder->Connection());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ComboSettingsRun run{"0002", "P1", 1, 1, "ST-A", {}, {}};
        run.read.numbers[c.index] = 1;
        run.edited.numbers[c.index] = c.value;
        EXPECT_EQ(orders::fnComboSettingsSizeRefusal(s, {run}), QString::fromUtf8(c.refusal));
        // Unchanged, it is not written and so not refused.
        run.read = run.edited;
        EXPECT_EQ(orders::fnComboSettingsSizeRefusal(s, {run}), "");
    }
}

} // namespace combo_settings_test
