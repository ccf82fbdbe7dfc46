#pragma once
// SMP_NO_ASK (first month, last month, customer): the sample invoices of a customer shipped in a
// range of months, one row per invoice (an invoice carries one order line), with what was shipped
// and what its billing slip holds so far. The 35 columns, by position:
//  0 CHUL_YYMM, 1 COM_CODE, 2 customer name, 3 receipt number as shown (fnSmpShortNo), 4 SMP_NO,
//  5 BODY_GUBUN, 6 body part name, 7 fabric name, 8 TG_CODE, 9 TF_CODE, 10 TFS_CODE,
// 11 sub class name, 12 STEP, 13 BUY_CODE, 14 DIV_CODE, 15 buyer name ("(team)" after it when
// there is one), 16 shipment date, 17 shipped kg (Σ lot TOT_KG), 18 unit price (the request's
// UNIT_PRICE), 19 shipped amount (kg x price to the cent), 20 billed kg, 21 billed amount,
// 22 billed VAT, 23 billed total, 24 customer team name, 25 PO_NO, 26 BOOK_NO, 27 PAPER_NO of the
// invoice, 28 slip number (ASK_PAPER_NO, "" when unbilled), 29 "1" when billed, 30 WS_SERL,
// 31 DEPT_CODE, 32 PART_CODE, 33 TEAM_CODE, 34 the slip's billing month ("" when unbilled),
// 35 the shipped kg the slip line holds ("0.00" when unbilled), 36 the slip line's note.
// Numbers are plain texts ("12.50", "0").
//
// A sample line is a lot line with a sample receipt (SMP_NO) on a shipment book (returns, book
// "R1", are not billed). Its slip line is the customer's line numbered by the invoice's
// ASK_PAPER_NO for the same order round and sample, billed in or after the shipment month; of two
// such (one receipt number numbered again in another month) the one of the month the invoice's
// NOTE names.
#include <QString>
#include <optional>
#include <vector>

#include "finance/billing/sample_billing_save.h"

namespace db {
class DbSession;
class Registry;
}

namespace finance {

constexpr int kSampleBillingColumns = 37;

void sbRegisterSampleBillingQuery(db::Registry& registry);

// The call of the query for the months and customer, its values quoted.
QString fnSampleBillingCall(const QString& from, const QString& to, const QString& customer);
// The listing as lines for the save, each as listed (billed kg, amount, VAT, shipped kg, note and
// slip as its slip holds them): what the screen's grid holds after a query, for the demo and the tests.
std::optional<std::vector<SampleBillingLine>> fnSampleBillingListing(db::DbSession& db, const QString& from, const QString& to,
                                                                      const QString& customer, QString* error);

} // namespace finance
