#pragma once
// The daily fabric stock button of the fabric panel as a plain rule: which of its ten report files
// the options open. The panel reads its boxes into the choice; the rule reads no widget, so every
// combination is a row of a table.
#include <QString>

namespace reports {

struct FabricStockChoice {
    // the stock view: 0 "전산재고" (the book), 1 "차이현황", 2 "재고조사", 3 "실물재고"
    int view = 0;
    // the grouping: 0 "업체별", 1 "검단실별", 2 "영업팀별"
    int grouping = 0;
    // a sales team chosen (its code, trimmed, not empty); "품목" ticked
    bool team = false, itemClass = false;
};

// The book family for "전산재고", the difference family for every other view; per customer, per
// room, or per sales team when "영업팀별" has a team (without one, per customer). "품목" adds "_TG"
// to the customer and room reports; the team reports have no item-class twin.
QString fnFabricStockReportId(const FabricStockChoice& c);

} // namespace reports
