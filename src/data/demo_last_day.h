#pragma once
// The customers whose documents the demo's last day writes in every area, so that what a clerk asks
// of them on that day reads rows: the mill's own company and its largest customer with a sales
// organisation (the one whose headquarters, divisions and teams the summary panels list).
#include <QStringList>

namespace data {

inline const QStringList& fnLastDayDemoCustomers()
{
    static const QStringList customers{QStringLiteral("0001"), QStringLiteral("0009")};
    return customers;
}

} // namespace data
