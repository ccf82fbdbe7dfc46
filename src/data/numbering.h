#pragma once
// Document numbering: style order numbers and the serials of a machine's work items.
#include <QString>

namespace db {
class DbSession;
}

// The next serial of the server's MAKE_SERL for the date, machine, kind ("R", "S", "J") and
// fourth value (the shift "D"/"N" of an order line, or ""), read on `db` inside the caller's
// transaction, without a message (a writer's transaction holds no message box). 0 with `error`
// set when none could be had or it would pass 32767: the caller's save then fails.
int fnNextSerial(db::DbSession& db, const QString& date, const QString& machine, const QString& kind, const QString& fourth,
                 QString* error);
// The same on the shared connection for the screens; 0 after a message.
int fnMakeSerial(const QString& date, const QString& machine, const QString& kind, const QString& fourth);

// Mode "M" makes the next PO_NO of the server's month ("yyyymm" and a 4-digit serial: the highest
// plus one) and must run inside the save's transaction, so that the number it reads stays the
// highest until the style is written. Any other mode finds the PO_NO of the customer's style
// number, blanks around it or around the stored one counting for nothing (as the style save
// stores it). "" when the style number or the customer is empty, when nothing is found, and after a
// message when the number cannot be read or the month's serials are used up.
QString fnGetPoNo(const QString& mode, const QString& styleNo, const QString& customer);
// The next PO_NO of the server's month as mode "M" makes it, read on the style save's own session
// `db` inside its transaction; "" after a message.
QString fnNewPoNo(db::DbSession& db);

// The code after `highest`, written with `width` digits ("001" for width 3 when `highest` is
// empty); "" when `highest` is no whole number or the next code would not fit in `width` digits:
// a full range is never wrapped.
QString fnNextCode(const QString& highest, int width);
// fnNextCode, and "" after a box titled "번호 오류" when `highest` is no number or the `width` digits
// are used up ("<what> 번호를 모두 사용하였습니다."): a code proposed on a screen says why none came.
QString fnNextCodeTold(const QString& highest, int width, const QString& what);
// The code after the highest `column` of `table` under `where` (a condition, "" for none), read on
// `db`; inside a save it must run in the save's transaction, so that the code stays free until the
// row is written. "" after a box titled "번호 오류" when the highest code cannot be read, is no
// number or the `width` digits are used up ("<what> 번호를 모두 사용하였습니다.").
QString fnNextCodeOf(db::DbSession& db, const QString& table, const QString& column, const QString& where, int width,
                     const QString& what);

// The daily paper number of a document of `date` ("YYYY/MM/DD") in `table`: "yyyymmdd" and the
// two-digit serial after the highest PAPER_NO of that date in the table ("01" for the first). It
// must be read inside the save's transaction, and the table holds PAPER_NO under a unique key, so
// a new document never joins another. "" with `error` set when the date is no date, the number
// cannot be read or the 99 numbers of the date are used up (never wrapped).
QString fnDailyPaperNo(db::DbSession& db, const QString& table, const QString& date, QString* error);
