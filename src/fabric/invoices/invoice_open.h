#pragma once
// An invoice opened from a query row in the fabric shipment screen (KNTI0225): the screen reset
// for a new invoice (its own question decides over unsaved input), then the invoice's key and day
// written into its key boxes for the user's own query, the screen brought to the front. When the
// user keeps his input, nothing is written over it: the screen only comes to the front.
#include <QString>

namespace fabric {

struct InvoiceOpenKey {
    QString month, book, paper, day;
};

// `opener` goes into the screen's Tag. A day that is no date (a subtotal row's label) leaves the
// date the reset put. False when the screen could not be opened.
bool fnInvoiceOpen(const QString& opener, const InvoiceOpenKey& key);

} // namespace fabric
