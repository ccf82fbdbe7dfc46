#pragma once
// What the invoice summary panel's report buttons share before they build their request: the
// date check, and the corrections each button tests in its own order, every one that applies told
// in its box ("조회 조건 변경") and forced on the panel; a correction never stops the run.
#include <QString>
#include <functional>
#include <initializer_list>

namespace reports::invoice {

// The level list's entries the buttons test or put it on: "거래처", "팀" and "S/#세부".
inline constexpr int kCompanyLevel = 0, kTeamLevel = 4, kDetailLevel = 5;

struct Correction {
    std::function<bool()> applies;
    QString text;
    std::function<void()> change;
};

// The rule, a line of `blanks` blanks and what is applied, joined by CR LF.
QString fnThreeLines(const char* rule, int blanks, const char* applied);
// The three-line box that puts the period kind back on "일별".
QString fnToDaily(const char* rule, int blanks);
// The month flag the reports read: "1" from the month's first day, "0" the day.
QString fnMonthFlag(bool month);

// Tests the corrections in order, each against the panel as the earlier ones left it.
void sbCorrect(std::initializer_list<Correction> corrections);

// False, after the "조회일자 누락" box, when the trimmed query date is empty.
bool fnDateGiven(const QString& date);

} // namespace reports::invoice
