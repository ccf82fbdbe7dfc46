#pragma once
// The yarn progress of one lot (KNTQ0214): every customer, style and yarn that received the lot
// in a period, with the order's requirement for each status of its rounds (as of the period's
// last day), the lot's boxes and kilograms still in each warehouse block and whether the style is
// closed. One statement for both backends, every value bound; the "원 사 계" rows after each run
// of one yarn name are the subtotal engine's.
#include <QString>
#include <vector>

#include "db/value.h"
#include "gridtools/subtotals.h"

namespace queries {

// The conditions as the screen reads them: the two days and the lot as typed (the lot is matched
// untrimmed, and once more trimmed when it holds more than blanks), the others trimmed, "" = open.
struct YarnProgressConditions {
    QString from, to, lot;
    QString customer, grade, group, ratio, thick, buyer, division, colour;
};

struct YarnProgressQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Rows of 18 fields: 0 customer code, 1 customer name, 2 "", 3 yarn name, 4 style, 5 requirement
// (kg), 6 lot, 7-8 warehouse code and name, 9-10 block code and name, 11 boxes, 12 kg in stock,
// 13 "종료" / "취소" / "진행", 14 "완료" / "진행"; then what tells one requirement from another
// and is not shown: 15 PO, 16 yarn code, 17 the round status ("N" for none).
// Ordered by customer name, yarn name, style, requirement (none first), lot, warehouse, block,
// boxes and kg.
YarnProgressQuery fnYarnProgressQuery(const YarnProgressConditions& c);

// Fields of a row as the grid numbers them less one.
enum YarnProgressField {
    kYpYarnName = 3,
    kYpNeed = 5,
    kYpBoxes = 11,
    kYpKg = 12,
    kYpShown = 15, // the fields before it are the grid's columns; from it on read, not shown
    kYpPo = 15,
    kYpYarnCode = 16,
    kYpStatus = 17,
};

// A "원 사 계" row closing each run of one yarn name, in column 4 (centred) with the requirement,
// boxes and kg of the run, RGB(80, 80, 250) on RGB(240, 240, 240) from column 4 on. The
// requirement of one customer, style, yarn and status counts once however many blocks repeat it;
// boxes and kg count on every row.
gridtools::SubtotalShape fnYarnProgressSubtotals();

} // namespace queries
