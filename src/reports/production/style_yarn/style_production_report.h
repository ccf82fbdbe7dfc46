#pragma once
// The source of the style production reports (KNTQ0303_*), a server procedure in C++ (both
// backends):
//
//   EXEC KNTQ0930_STYLE_MAKE from, to, customer, style PO, scope, section, knitter, representative
//
// a style's production (with representative "1": its member styles' through MK_MSTYLE_SUB, the
// PO naming the representative) per style, worksheet, combination and production day of the
// period: rolls, kilograms, defect kilograms (the rolls' own and the inspections') and the defect
// rate (defects ÷ production × 100, NULL without production). Scope "1": the mill's rolls, of one
// section's machines when a section is given; "2": the fabric received from the knitters
// (MK_PROD_IPHA, one knitter when given), which carries no defects; "": both. The rolls come from
// the production figures (production/rolls/production_facts.h). Every value bound.
#include <QString>
#include <string>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace reports {

struct StyleProductionInput {
    std::string from, to, customer, poNo, scope, section, knitter;
    bool representative = false;
};

struct StyleProductionStatement {
    QString sql;
    std::vector<db::Value> params;
};

// Columns: MPO_NO, COM_CODE, PO_NO, STYLE_NO, WS_SERL, NAME_NO, JOB_DATE, ROLL_CNT, WEIGHT, BAD_KG,
// BAD_RATE; ordered by style, worksheet, combination and day.
StyleProductionStatement fnStyleProductionSql(const StyleProductionInput& in);

void sbRegisterStyleProductionReport(db::Registry& registry);

} // namespace reports
