#pragma once
// The lists several report panels fill alike: the product groups and the sales teams (an empty
// entry first, codes into the hidden list and names into the shown one), and the yarn grades.
#include <QString>

class ComboBox;

namespace reports {

// the groups of MK_TEXTILE_GROUP by SORT_SEQ, after an empty entry
QString fnProductGroupListSql();
// the level-3 departments whose code begins with "202", by name, after an empty entry
QString fnSalesTeamListSql();
// "", "R/W", "선염", "멜란지", "SP" with their codes "", "1" to "4"; nothing chosen
void sbYarnGradeLists(ComboBox& names, ComboBox& codes);

} // namespace reports
