#pragma once
// The weight check button of the materials panel (BTNKNTQ02281) as plain rules: the check sheet
// and the short-weight lines of one style, or the short-weight lines of a day or a period by one
// of nine output forms with at most three conditions. The panel reads its boxes into a choice.
#include <QString>
#include <QStringList>

#include "reports/materials/style_yarn_report.h"

namespace reports {

// The output forms of the day and period reports, in list order; the position value is the
// index plus 1.
QStringList fnWeightOutputForms();

struct WeightCheckChoice {
    bool checkList = false;       // "중량체크표"
    bool styleKind = false;       // "STYLE NO"
    bool day = false;             // "일별"
    bool progressAll = true;      // "전체" of the progress group
    bool representative = false;  // "대표"
    int workKind = 3;             // 1 "본작업", 2 "샘플", 3 otherwise
    // the texts as the boxes hold them (the rules trim where they must, and count untrimmed)
    QString date, date2, custName, custCode, styleNo, poNo, receiptSource, form;
    QString warehouse, warehouseCode, spinner, yarnCode, yarnName, dept, deptName, buyer, team;
    QString lot, brand, division, dyeCode;
    QString userCode, userName; // the sheet prints for the superuser and reports/weightCheckUsers
};

// The day or period report's id by output form (an unknown form: "").
QString fnWeightShortageId(int form, bool day);
// The counted conditions of the choice for `form` (1 to 9), required ones included once they
// passed; the four common ones added.
int fnWeightConditionCount(const WeightCheckChoice& c, int form);

// The dispatch: the check sheet, else the style kind, else the day or period report; each with
// its checks in order.
ButtonOutcome fnWeightCheckOutcome(const WeightCheckChoice& c);

} // namespace reports
