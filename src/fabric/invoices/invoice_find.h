#pragma once
// Finding a stored shipment invoice again: the invoice finder's source (the headers with their lot
// lines and the names the finder shows), narrowed by what the screen's boxes hold; every value a
// quoted literal.
#include <QString>

namespace fabric {

struct InvoiceFindConditions {
    QString date, poNo, iptCode, customer, paperNo; // each left out when blank
};
QString fnInvoiceFindFrom(const InvoiceFindConditions& c);
// Whether any of the boxes narrows the finder.
bool fnInvoiceFindNarrowed(const InvoiceFindConditions& c);

} // namespace fabric
