#pragma once
// The main-work yarn used on sample shipments in a period (KNTQ02250): per yarn row of an invoice
// and lot group of the same invoice, the order's style and yarn with its kilograms beside the
// sample receipt, its buyer and contact, the requested fabric and the lot group's rolls and
// kilograms. One statement in the screens' dialect, every typed value trimmed and quoted
// (fnSqlStr); the buyer, customer and day rows and the grand total are the subtotal engine's, on
// the rule of the sample fabric shipments: a lot group's rolls and kilograms and a yarn row's
// kilograms counted once each.
#include <QString>
#include <vector>

#include "gridtools/subtotals.h"

namespace queries {

struct YarnSampleUseConditions {
    QString from, to;
    bool byStyle = true; // "스타일별"; false "샘플 접수번호별"
    QString customer, po, kind, count, colour, melange, other, lot, buyer, contact;
    QString gradeCode, gradeName; // the grade pair; an empty code is every grade
};

// Rows of 14 shown fields: 0-2 the invoice key, 3 day, 4 the lot's customer, 5 buyer, 6 and 7 the
// style and the sample receipt number ("AB-C-DEFG (style)"), swapped when by receipt number, 8
// contact, 9 yarn name, 10 yarn kg, 11 fabric, 12 rolls, 13 kg; then, not shown, 14 the lot
// group's key. Ordered by day, the yarn customer's order point (descending), its code, buyer,
// style or receipt number.
QString fnYarnSampleUseStatement(const YarnSampleUseConditions& c);

enum YarnSampleUseField {
    kYuDay = 3,
    kYuCustomer = 4,
    kYuBuyer = 5,
    kYuYarnKg = 10,
    kYuRolls = 12,
    kYuKg = 13,
    kYuShown = 14,
    kYuLotKey = 14,
    kYuYarnShare = 15, // added by fnYarnSampleUseRows
};

// The records with the yarn share appended (fnYarnShares).
std::vector<QStringList> fnYarnSampleUseRows(const std::vector<QStringList>& records);

// "BUYER 계" in field 5 (day and customer copied), RGB(240, 240, 240); "거래처 계" in 4 (the day),
// RGB(230, 230, 230); "일 계" in 3, RGB(220, 220, 220); "총 계" in 3 as the last row, RGB(210, 210,
// 210); text RGB(0, 0, 150), the label centred. Yarn kg "#,##0.00", rolls "#,##0", kg "#,##0.00".
gridtools::SubtotalShape fnYarnSampleUseSubtotals();

} // namespace queries
