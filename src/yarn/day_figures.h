#pragma once
// The yarn figures of an order line on a given day, each written once here and read by every query
// and report that shows them:
//  - issued: per combination, yarn and lot, the issue lines (MK_YI_CONTENT under MK_INPUT_PAPER)
//    dated on or before the day less the yarn back from the floor (MK_JANSA_CONTENT under
//    MK_JANSA) dated on or before it, with the day's issue and the day's return apart;
//  - received: per style, yarn and lot, the receipt lines (MK_YARN_IPHA under MK_YARN_IPHA_MAIN)
//    dated on or before the day less the returns to suppliers (MK_BANSONG_SUB under MK_BANSONG)
//    dated on or before it, with the day's receipt and the day's return apart.
// A lot's brand is the greatest one its lines carry. Each text is a derived table whose `?` take
// the day, in the order its comment gives.
#include <QString>

namespace yarn {

// PO_NO, COM_CODE, WS_SERL (as text: the issue paper keeps it so), NAME_NO, YARN_CODE, LOT_NO,
// BRAND, DAY_OUT, DAY_BACK, TO_DATE (issued less returned). Four `?`, each the day. `narrow`
// (alias A for the issue paper, then for the floor-return paper: both carry PO_NO and COM_CODE)
// is added to each of the two parts as it stands, so its values are bound twice: the day, the
// day, narrow's values, the day, the day, narrow's values.
QString fnIssuedToDateSql(const QString& narrow = {});

// PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, DAY_IN, DAY_BACK, TO_DATE (received less returned).
// Four `?`, each the day. `narrow` (alias A for the receipt, then for the return) is added to
// each of the two parts as fnIssuedToDateSql's is.
QString fnReceivedToDateSql(const QString& narrow = {});

// PO_NO, COM_CODE, WS_SERL (as text), NAME_NO, YARN_CODE, OUT_KG, BACK_KG: what one knitter was
// given of each yarn of a combination up to the day, and what came back from it. The mill
// (`mill` true) gets its yarn by the issue lines and gives it back by the floor returns (as
// fnIssuedToDateSql reads them); a subcontractor by the shipment lines (MK_F2MOVE_SUB "O") of the
// headers addressed to it, and gives it back by the re-receipt lines ("I", stored negative). Two
// `?`: the mill: the day, the day; a subcontractor: the knitter, the day. `narrow` (alias A for
// the header: issue paper, floor-return paper or movement header, each with PO_NO, COM_CODE,
// WS_SERL and NAME_NO) is added to each part as it stands, its values bound after that part's `?`.
QString fnKnitterYarnToDateSql(bool mill, const QString& narrow = {});

} // namespace yarn
