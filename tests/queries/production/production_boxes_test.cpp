// The production screens' shared condition pairs, found on each screen by their names whatever
// their case: a pair not found would be left without its lookups, finders and re-checks.
#include "app/screen.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "queries/common/production_conditions.h"
#include "queries/production/production_log_fixture.h"

namespace production_boxes_test {

using ProductionBoxesByName = queriestest::ProductionLogDay;

TEST_F(ProductionBoxesByName, EveryProductionScreenNamesItsSharedPairs)
{
    for (const char* id : {"KNTQ0107_2", "KNTQ0107_4", "KNTQ0304", "KNTQ0305", "KNTQ0306", "KNTQ03051"}) {
        SCOPED_TRACE(id);
        auto* s = open<Screen>(id);
        ASSERT_NE(s, nullptr);
        const queries::ProductionBoxes b = queries::fnNamedProductionBoxes(*s);
        const std::pair<QObject*, const char*> found[] = {
            {b.customerCode, "TxtCust_CODE"}, {b.customerName, "txtCust_NAME"}, {b.buyerCode, "TXTBUY_CODE"},
            {b.buyerName, "TXTBUY_NAME"},     {b.divCode, "txtDIV_CODE"},       {b.divName, "txtDIV_NAME"},
            {b.po, "TXTPO_NO"},               {b.style, "TXTSTYLE_NO"},         {b.groupName, "CBOTG_NAME"},
            {b.groupCode, "CBOTG_CODE"},      {b.tfCode, "TXTTF_CODE"},         {b.tfName, "TXTTF_NAME"},
            {b.tfsCode, "TXTTFS_CODE"},       {b.tfsName, "TXTTFS_NAME"},
        };
        for (const auto& [box, name] : found) {
            ASSERT_NE(box, nullptr) << name;
            EXPECT_EQ(box->objectName().compare(QLatin1String(name), Qt::CaseInsensitive), 0) << name;
        }
        s->Data_Exit();
    }
}

} // namespace production_boxes_test
