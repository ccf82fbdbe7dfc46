#pragma once
// What the two report panels (deposits KNTQ0976, payments KNTQ0980) share: the report date, its
// day mode and checks, the customer and style lookups, the customer's headquarters, division and
// team lists, and the wiring of a looked-up name box. Each panel keeps its own controls; these
// routines take the boxes they work on.
#include <QString>
#include <functional>

class ComboBox;
class cText;
class dDate;

namespace db {
class DbSession;
}

namespace finance {

inline const QString kReportCustomerFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
inline const QString kAllDepts = QStringLiteral("사업본부 전체");
inline const QString kAllParts = QStringLiteral("사업부 전체");
constexpr long kAllEntry = 999;

// A list entry's number as the reports take codes: three digits with leading zeros.
QString fnCode3(long number);

// The date box of the day type: empty gets today, a text of 7 to 10 characters the last day of its
// month; any other length shows the date message and stays.
void sbReportDayMode(dDate& date);

// The report date of a button: a real calendar day "YYYY/MM/DD". A month, 2024/13/45 or nothing
// is refused with the date message (shown; the caller returns without a report).
bool fnCheckReportDate(dDate& date);

// "기준일 : YYYY년 MM월 DD" followed by `dayEnd`.
QString fnReportDateText(const QString& date, const QString& dayEnd);

// A name box with its hidden code box: the lookup button and F9 run `find`, Enter and leaving the
// box run `enter`; typing over the name empties the code it stood for.
void sbWireLookup(cText* name, cText* code, std::function<void()> find, std::function<void()> enter);

// The customer finder and the name lookup of Enter (customers that sell and trade). A style
// belongs to its customer: a changed customer empties the style boxes.
void sbReportCustomer_Find(cText& code, cText& name, cText& styleNo, cText& poNo);
void sbReportCustomer_Enter(cText& code, cText& name, cText& styleNo, cText& poNo);

// The style lookups among the chosen customer's styles: with `representative` the representative
// styles (MPO_NO) of MK_MSTYLE, else the styles; without `all` only the open ones (IS_OVER "N", or
// representative ones in use). On Enter the finder offers the styles whose number holds the text
// (`contains`) or starts with it.
struct StyleBoxes {
    cText& customer;
    cText& styleNo;
    cText& poNo;
    bool representative, all, contains;
};
QString fnReportStyleFilter(const StyleBoxes& b);
void sbReportStyle_Find(const StyleBoxes& b, bool onEnter);
void sbReportStyle_Enter(const StyleBoxes& b);

// The customer's organisation lists. A read that fails shows its message; the panel stays.
struct OrgLists {
    db::DbSession& db;
    cText& customer;
    ComboBox& dept;
    ComboBox& part;
    ComboBox& team;

    void clear();
    // the headquarters of the customer, "사업본부 전체" first, none chosen
    void fillDepts();
    // a headquarters chosen: its divisions ("사업부 전체" first); all of them: division and team off
    void deptClicked();
    // a division chosen: its teams (an empty entry first); all of them: the team off
    void partClicked();
    // The headquarters code a report takes: "" for "사업본부 전체" or none chosen.
    QString deptParameter() const;
    bool fillList(ComboBox& box, const QString& sql);
};

} // namespace finance
