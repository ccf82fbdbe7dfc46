#pragma once
// The styles a customer's settlement month touches: the union of the PO_NOs its sources name, each
// restricted to the customer, the movements to the settlement period and the ledgers to the month
// or the month before. One routine for the runs and the settlement screens; each caller names the
// sources it counts.
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace db {
class DbSession;
}

namespace settlement {

enum StyleSource : unsigned {
    kYarnReceived = 1u << 0,      // MK_YARN_IPHA_MAIN, IPHA_DATE in the period
    kYarnConvertedTo = 1u << 1,   // MK_SYARN_CONV, C_ side, CHANGE_DATE in the period
    kYarnConvertedFrom = 1u << 2, // MK_SYARN_CONV, P_ side
    kFabricShipped = 1u << 3,     // MK_CHULHA_LOT, CHULHA_DATE in the period
    kYarnReturned = 1u << 4,      // MK_BANSONG, BANSONG_DATE in the period
    kYarnCarried = 1u << 5,       // MK_MONTH_YARN of the month before, WOLMAL_KG <> 0
    kWorksheetChanged = 1u << 6,  // MK_WS_CHANGE_SUB, the day of INS_DATE in the period
    kMonthSamples = 1u << 7,      // MK_MONTH_SAMPLE of the month, SAMPLE_KG <> 0
    kMonthBilling = 1u << 8,      // MK_MONTH_ASK of the month
    kMonthUnbilled = 1u << 9,     // MK_NO_ASK of the month, NO_ASK_MONEY <> 0
    kCarriedUnbilled = 1u << 10,  // MK_NO_ASK of the month before, NOASK_KG <> 0
    kSampleYarnShipped = 1u << 11,// MK_SMP_JUNG of invoices dated in the period
    kYarnProcessed = 1u << 12,    // MK_HS_YARN_SUB, STD_DATE in the period
    kYarnWrittenOff = 1u << 13,   // the loss lines of the month in MK_MONTH_CONSUME
    kBilledUnderOrder = 1u << 14, // MK_MONTH_ASK of the month before, billed to then below the order
};

// The style navigation's set (sources 1 to 8 of the settlement statement).
constexpr unsigned kNavigationSources = kYarnReceived | kYarnConvertedTo | kYarnConvertedFrom | kFabricShipped
    | kYarnReturned | kYarnCarried | kWorksheetChanged | kMonthSamples;
// The statement's Query keeps a style its month's billing alone holds.
constexpr unsigned kViewSources = kNavigationSources | kMonthBilling;
// The statement's style lookups: the navigation's, the month's unbilled items and the styles billed
// the month before and not yet up to their order.
constexpr unsigned kLookupSources = kNavigationSources | kMonthUnbilled | kBilledUnderOrder;
// What a settlement run must visit: every movement it books, and the unbilled items it carries (a
// worksheet change books nothing of its own).
constexpr unsigned kRunSources = kYarnReceived | kYarnConvertedTo | kYarnConvertedFrom | kFabricShipped | kYarnReturned
    | kYarnCarried | kMonthUnbilled | kCarriedUnbilled | kSampleYarnShipped | kYarnProcessed | kYarnWrittenOff;

// The PO_NOs of `customer` in month "YYYY/MM" whose period is `from`..`to`, ascending; nullopt
// (reason in `error`) when a source cannot be read. Read in the caller's session.
std::optional<QStringList> fnMonthStyleSet(db::DbSession& db, const QString& month, const QString& customer,
                                           const QDate& from, const QDate& to, unsigned sources, QString* error);

// The sets of several customers at once, per customer by its fnCustomerKey (every customer
// named has one, perhaps empty): each as fnMonthStyleSet gives it.
std::optional<std::map<QString, QStringList>> fnMonthStyleSets(db::DbSession& db, const QString& month, const QStringList& customers,
                                                               const QDate& from, const QDate& to, unsigned sources, QString* error);

// A customer code as the codes compare: trimmed, in capitals.
QString fnCustomerKey(const QString& code);

// The customers the same sources name in month "YYYY/MM" with movements dated `from`..`to`.
std::optional<QStringList> fnMonthCustomers(db::DbSession& db, const QString& month, const QDate& from, const QDate& to,
                                            unsigned sources, QString* error);

// The month "YYYY/MM" before `month` ("" for a text that is no month).
QString fnPreviousMonth(const QString& month);

// The condition that a sample-yarn line S (MK_SMP_JUNG) is on an invoice dated within a period: its
// two values are the period's first and last day.
QString fnSampleInvoiceInPeriod();

} // namespace settlement
