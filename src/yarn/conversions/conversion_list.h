#pragma once
// The internal conversions of a period as the internal conversion modify/cancel list shows them
// (33 fields in grid order, the 22nd the tick 0), narrowed by the before-side customer and style,
// the after-side style and yarn and the lot when given.
#include <QString>

#include "yarn/conversions/cart_move_list.h"

namespace yarn {

struct InternalConvConditions {
    QString fromDate, toDate;
    QString comCode, poNo;       // before the conversion
    QString targetPoNo, yarnCode; // after it
    QString lotNo;
};

BoundSql fnInternalConvListSql(const InternalConvConditions& c);

} // namespace yarn
