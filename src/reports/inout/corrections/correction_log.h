#pragma once
// KNTQ0950_CONV_LOG: the corrections made to styles after their shipment, from the first of the
// reference day's month to that day, for the correction logs of the receipts-and-disbursements
// panel. The rows are those of the correction history queries (KNTQ0242 yarn, KNTQ0241 fabric),
// read through their own statements. Eight values, as the logs pass them:
//  0 kind ("1" the yarn receipts and inputs, else the fabric production), 1 the day
//  ("YYYY/MM/DD"), 2 customer, 3 the source style's PO, 4 listing ("1" by company, else by sales
//  team), 5 sales team, 6 buyer, 7 buyer division.
// Columns: GRP_CODE, GRP_NAME (the company, or the sales team), COM_NAME, CHANGE_DATE, P_STYLE_NO,
// P_WS_NAME, P_COMBO, P_YARN_NAME, C_STYLE_NO, C_WS_NAME, C_COMBO, C_YARN_NAME, LOT_NO, BRAND, QTY
// (boxes or rolls), KG; by company ordered by company and day, by sales team by team, company and
// day (a style without a sales team is on no team's page).
namespace db {
class Registry;
}

namespace reports {

void sbRegisterCorrectionLog(db::Registry& registry);

} // namespace reports
