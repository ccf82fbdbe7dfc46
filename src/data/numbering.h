#pragma once
// Document numbering: style order numbers and the serials of a machine's work items.
#include <QString>

// The next serial of the server's MAKE_SERL for the date, machine, kind ("R", "S", "J") and
// fourth value (the shift, or ""); 0 after a message when none could be had or it would pass 32767.
int fnMakeSerial(const QString& date, const QString& machine, const QString& kind, const QString& fourth);

// Mode "M" makes the next PO_NO of the server's month ("yyyymm" and a 4-digit serial: the highest
// plus one) and must run inside the save's transaction, so that the number it reads stays the
// highest until the style is written. Any other mode finds the PO_NO of the customer's style
// number. "" when the style number or the customer is empty, when nothing is found, and after a
// message when the number cannot be read or the month's serials are used up.
QString fnGetPoNo(const QString& mode, const QString& styleNo, const QString& customer);
