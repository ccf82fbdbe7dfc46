#pragma once
// The fabric shipped against sample receipts in a period (KNTQ02252): per invoice lot group the
// sample's requested fabric, width, weight, needle count and loop lengths, whether the sample's own
// yarn came in, and each main-work yarn row the invoice used with its kilograms. One statement in
// the screens' dialect with every typed value as a quoted literal (fnSqlStr, fnSqlLikeText; the
// needle count a parsed whole number); the style, customer and day rows are the subtotal engine's.
#include <QDateTime>
#include <QString>
#include <vector>

#include "gridtools/subtotals.h"

namespace queries {

// The conditions as the screen's boxes hold them; a text whose trimmed value is empty is no
// condition, the needle count "0" neither. `received`: 0 all, 1 the sample's yarn came in ("Y" on
// the invoice header), 2 it did not ("N").
struct SampleShipmentConditions {
    QString from, to;
    QString customer, po, buyer, contact, group, subStructure, yarnKind, structure;
    QString needles = QStringLiteral("0");
    int received = 0;
};

// Rows of 20 shown fields: 0-2 the invoice key (month, book, number), 3 day, 4 customer, 5 buyer,
// 6 the sample text ("AB-C-DEFG (style)"), 7 contact, 8 ship-to, 9 fabric, 10 rolls, 11 kg, 12
// width text, 13 weight text, 14 needle count, 15 loop lengths, 16 the invoice's sample-yarn flag,
// 17 style of the yarn's order, 18 yarn name, 19 yarn kg; then, not shown, 20 the lot group's key
// (one text per lot group of an invoice). A lot group with several yarn rows comes once per yarn
// row. Ordered by day, the customer's order point (descending), customer, sample, contact,
// ship-to, fabric, flag and the yarn's style.
QString fnSampleShipmentStatement(const SampleShipmentConditions& c);

enum SampleShipmentField {
    kSsDay = 3,
    kSsCustomer = 4,
    kSsSample = 6,
    kSsRolls = 10,
    kSsKg = 11,
    kSsReceived = 16,
    kSsYarnKg = 19,
    kSsShown = 20,
    kSsLotKey = 20,
    // Added by fnSampleShipmentRows: the yarn kg where this row counts its yarn row, else 0.
    kSsYarnShare = 21,
};

// The short sample receipt number of `column` (an SMP_NO): its characters 3-4, "-", 27, "-", 6-9.
QString fnSampleNumberText(const QString& column);

// A row pairs a yarn row of an invoice (fields 0-2 its key) with one of its lot groups
// (`lotKeyField`), so an invoice's yarn rows repeat under each of its lot groups: each row gets its
// yarn kilograms (`yarnKgField`) appended where it counts them, on the rows of the invoice's first
// lot group met, and "0" elsewhere.
void sbYarnShares(std::vector<QStringList>& rows, int lotKeyField, int yarnKgField);

// The records as the grid and the engine take them: field 16 "입고" for "Y" and "미입고"
// otherwise, and the yarn share appended. An invoice's yarn rows repeat under each of its lot
// groups, so a yarn row counts on the rows of the invoice's first lot group only.
std::vector<QStringList> fnSampleShipmentRows(const std::vector<QStringList>& records);

// "스타일 계" in field 6 (keys 0-5 copied), "거래처 계" in field 4 (0-3), "일 계" in field 3
// (0-2), RGB(0, 0, 250) on RGB(210, 210, 210) from the label on. A lot group's rolls and kg count
// once wherever its rows stand; the yarn kg by their shares.
gridtools::SubtotalShape fnSampleShipmentSubtotals();

} // namespace queries
