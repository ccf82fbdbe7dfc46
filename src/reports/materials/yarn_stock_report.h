#pragma once
// The daily yarn stock button of the materials panel as plain rules: which of its eighteen report
// files the options open, and the heading of the day. The panel reads its boxes into the choice;
// the rules read no widget, so every combination is a row of a table.
#include <QString>

namespace reports {

// What decides the report file of the daily yarn stock.
struct YarnStockChoice {
    // the stock view: 0 "전산재고" (the book stock), 1 "차이현황", 2 "재고조사", 3 "실물재고"
    int view = 0;
    // the grouping: 0 "업체별", 1 "창고별", 2 "영업팀별" (any other: the team's)
    int grouping = 0;
    // trimmed texts given: the sales team code, the customer's name, the style number
    bool team = false, customer = false, style = false;
    // "사종": the yarn kind and count in place of the yarn names
    bool yarnKind = false;
};

// The report id: the book family for "전산재고", the difference family for every other view; per
// customer, per warehouse, or per sales team when "영업팀별" has a team (without one, per
// customer). Only the book family per customer or warehouse has the customer ("_CUST") and
// customer-and-style ("_D") variants, chosen by the customer's name and the style number; the
// team reports have no yarn-kind twin.
QString fnYarnStockReportId(const YarnStockChoice& c);

// "기준일 : 2024년 03월 05일" from "2024/03/05" (the characters at their places, as typed).
QString fnYarnStockDayHeading(const QString& date);

// The counted families' kind of sheet: "1" the count sheet ("재고조사"), "3" the differences
// ("차이현황"), "2" the stock itself (the book or the physical stock).
QString fnYarnStockJobKind(int view);

} // namespace reports
