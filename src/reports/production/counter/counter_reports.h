#pragma once
// The knitting quality reports of the production panel: the day's counter and weight per cut
// ("일 COUNTER. 절당 중량 관리현황", family KNTQ0305_NEW) and the structures per fabric group with
// their production standards ("품목별 조직현황", KNTQ0305_NEW_4).
//
// The buttons' requests as plain rules: the page's texts in, a refusal or the request out, so
// every combination of options is a row of a table. Their sources, server procedures in C++
// (both backends):
//
//   EXEC KNTQ0930_COUNTER date, customer, style, work kind, class, group, structure,
//        sub-structure, yarn kind, buyer, grouping, detail
//   EXEC KNTQ0930_STRUCTURE date
//
// both over the production figures of the rolls (production/rolls/production_facts.h).
#include <QString>
#include <optional>

#include "app/printing/report_run.h"

namespace db {
class Registry;
}

namespace reports {

void sbRegisterCounterReports(db::Registry& registry);

// A box the panel shows in place of a report: its text, title, icon (a platform::MB_ flag) and the
// object name of the box that takes the focus (empty: the focus stays).
struct PanelRefusal {
    QString text, title;
    int icon = 0;
    QString focus;
};

// The panel's header of these reports: the base-date text, the reporter text, the customer's name
// and the style, and the company header the panel loaded.
struct PanelHeader {
    QString date;     // the base date as typed
    QString custName; // the customer's name box
    QString style;    // the style number box
};
void sbPanelHeaderFormulas(ReportRequest& r, const PanelHeader& h);

// The page as the counter button reads it. Texts as the boxes show them: the rules trim what they
// send, and test the two lists' texts as they stand.
struct CounterInput {
    PanelHeader header;
    QString custCode, poNo;
    bool mainWork = true;   // "본작업" chosen
    int grouping = 1;       // the chosen member of Op_0305: 0 "스타일 세부", 1 "품목별", 2 "조직별", -1 none
    QString className;      // cbo_TG_NAME1 (the fabric-group class)
    QString groupName;      // CBOTG_NAME (the fabric group)
    QString groupCode, structureCode, subStructureCode, yarnKind, buyerCode;
};

// The counter report of the page, or why not: samples and "전체" are refused first, then the
// grouping's own condition. Ids: "스타일 세부" _1, "조직별" _2, "품목별" (and no member chosen) _3;
// position 11 "1", "2", "3" ("2" also for none), 12 "1" for the style detail alone.
struct CounterOutcome {
    std::optional<ReportRequest> request;
    std::optional<PanelRefusal> refusal;
};
CounterOutcome fnCounterRequest(const CounterInput& in);

// The structure report of the date: the header and the date alone.
ReportRequest fnStructureRequest(const PanelHeader& h);

} // namespace reports
