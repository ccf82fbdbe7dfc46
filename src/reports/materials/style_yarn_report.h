#pragma once
// The style-colour yarn movement buttons of the materials panel (BTNKNTQ0215 receipts and returns,
// BTNKNTQ0215_T issues and floor returns) as plain rules: the panel reads its boxes into a choice,
// the rules give the request or the refusal, so every case is a row of a table.
#include <optional>

#include <QString>

#include "app/printing/report_run.h"
#include "reports/common/style_period.h"

namespace reports {

// A refused button: the box's text and title (OK, no icon), and the object name of the box that
// takes the focus ("" leaves it where it is).
struct ButtonRefusal {
    QString text, title, focus;
};

// What a button of these rules gives: the request and the viewer's zoom (0 its own), or the refusal.
struct ButtonOutcome {
    std::optional<ReportRequest> request;
    std::optional<ButtonRefusal> refusal;
    int zoom = 150;
};


struct StyleYarnChoice {
    bool issues = false;          // BTNKNTQ0215_T
    bool representative = false;  // "대표" ticked
    StylePeriod period = StylePeriod::Whole;
    QString date, custCode, poNo, styleNo;
    QString userName;   // the logged-in user's name
    QString statusUser; // the name the status bar shows
};

// "KNTQ0215", "KNTQ0215_UNION", "KNTQ0215_TUIP", "KNTQ0215_UNION_TUIP".
QString fnStyleYarnReportId(bool issues, bool representative);
// "기준일 : 2008년 03월 15일 " (the blank after the day is the report's).
QString fnStyleYarnDayHeading(const QString& date);
// The checks in order (the date, the customer code, the style key), then the report: four
// formulas, seven positions (5 to 7 empty: the scope is always "전체" here), zoom 150.
ButtonOutcome fnStyleYarnOutcome(const StyleYarnChoice& c);

} // namespace reports
