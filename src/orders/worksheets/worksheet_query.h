#pragma once
// KNTQ0110, the worksheet list of the worksheet query: one row per combination of a worksheet of a
// style, 29 fields in the order of the query's grid. Fourteen text values, each empty = no
// condition:
//   1, 2  the style's registration day (INS_DATE as "YYYY/MM/DD"), from and to, both included;
//   3     the style's sales team (TEAM_CODE),  4 its person in charge (EMP_CODE),
//   5     the customer (COM_CODE),             6 the style number, by its beginning,
//   7     the buyer (BUY_CODE),                8 the buyer team (DIV_CODE),
//   9     the customer's contact (CUST_EMP, the whole text),
//   10, 11, 12  the worksheet's fabric group, middle and small class (TG_CODE, TF_CODE, TFS_CODE),
//   13    yarn kind and structure: the worksheet's YARN_GUBUN or its middle or small class name
//         contains the text,
//   14    the combination's name (GUBUN_NAME) contains the text.
// A worksheet without combinations is not listed. The order quantity (field 20) is the
// combination's kilograms in the worksheet's latest round, the quantity to date (field 21) its
// kilograms over all rounds; both 0 without rounds. Rows come by customer name, style number,
// worksheet and combination.
namespace db {
class Registry;
}

namespace orders {

void fnRegisterWorksheetQuery(db::Registry& registry);

} // namespace orders
