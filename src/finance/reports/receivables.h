#pragma once
// The receivables of the deposit reports, a server procedure in C++ (both backends):
//
//   EXEC KNTQ08_RECEIVABLE date, customer, po, progress, buyer, division, fabric group, item kind,
//        headquarters, division of the customer, team, class, level, VAT, form
//
// Every billed item of the months up to the date's month (a month "YYYY/MM" in place of the date:
// that month's items alone, as of its last day), read by the item rule of finance/billed_items.h:
// the knitting fees and advances of MK_MONTH_ASK ("1" 편직료), the transport fees of MK_TRUCK_ASK
// ("3" 운송료) and the stock money of MK_JAEGO_ASK ("4" 재고대금), with what was deposited (MK_INCOME_WS, MK_TRUCK_ASK's payment,
// MK_INCOME_JAEGO) and claimed up to the date, and what is outstanding, in whole dong. The
// customer's organisation is the style's; the due date is the customer's payment terms (TSL151:
// GEUL_DGU months after the billing month, day GEUL_D, the month's last day where the day is none
// or beyond it); the class: "3" 당월 billed in the date's month, "2" 정상 not yet due, "4" 장기 overdue
// up to the setting receivables/badDays (180), "5" 악성 beyond.
//
// Empty arguments mean all. Item kind "1" the knitting fees, "3" the transport fees. Progress "1"
// open styles, "2" closed ones. Class "2" to "5" keeps the outstanding items of that class. VAT "1"
// counts the VAT with each amount; "2" keeps it apart, the amounts without it and four more columns
// with it alone (a report that needs both, as the daily report, reads them in one call). Level 1 to 5 sums the items to one row per customer (1), per
// headquarters (2), division (3), team (4) or style (5) of the customer; level 6 gives every item,
// and with form "2" orders them by fabric group first. Levels below 6 keep only outstanding rows
// when a class is given.
//
// Columns: COM_CODE, SNAME, DEPT_CODE, DEPT_NAME, PART_CODE, PART_NAME, TEAM_CODE, TEAM_NAME,
// PO_NO, STYLE_NO, TG_CODE, TG_NAME, YYYYMM, ITEM_KIND, ITEM_NAME, DUE_DATE, OVER_DAYS, CLASS,
// CLASS_NAME, BILLED, DEPOSITED, CLAIMED, OUTSTANDING, CUR_MONTH, NORMAL, LONG_TERM, BAD
// (the outstanding amount again under its class's column); with VAT "2" then BILLED_TAX,
// DEPOSITED_TAX, CLAIMED_TAX, OUTSTANDING_TAX. Figures as plain digits.
#include <QString>

namespace db {
class ProcedureContext;
class Registry;
}

namespace finance {

// The due date "YYYY/MM/DD" of a billing month "YYYY/MM" under the terms; "" for no month.
QString fnReceivableDueDate(const QString& billingMonth, int monthsAfter, int day);
// The class ("2" to "5") of an item of `billingMonth` due on `dueDate`, as of `date`.
QString fnReceivableClass(const QString& billingMonth, const QString& dueDate, const QString& date, int badDays);
QString fnReceivableClassName(const QString& cls);

// The routine behind KNTQ08_RECEIVABLE, reading the context's arguments and adding its result. With
// `onlyDateMonth` it reads only the items billed in the date's month, as of the date: the rows the
// whole read gives for that month, with two more columns, DEPOSITED_DAY and DEPOSITED_MONTH (what
// was deposited against each on the date, and from the month's first day up to it, counted as
// DEPOSITED is), for a caller that needs one month. That read takes only the styles, worksheets,
// names and terms its items need; the whole read takes those tables whole.
void fnReceivables(db::ProcedureContext& ctx, bool onlyDateMonth);

void sbRegisterReceivables(db::Registry& registry);

} // namespace finance
