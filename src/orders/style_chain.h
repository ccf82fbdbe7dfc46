#pragma once
// The sales organisation of a row's style, read the same way by every query that selects rows by
// sales team, buyer or division: the style Z (`MK_JSTYLE`, by the row's customer and PO), where
// the row names a sample the sample H (`SMP_MAIN`), the buyer's division W (`MK_DIVISION`) of the
// style or else of the sample, and the sales person X (`TCFUSER`) of the style or else of that
// division. The row's team is X.TEAM_CODE, its buyer and division W's. Every table is joined by
// its key (LEFT JOIN), so the chain neither adds nor drops rows: a row whose style row is missing
// keeps its row, with no team. The aliases Z, H, W and X belong to the chain.
#include <QString>

namespace orders {

struct StyleChainKeys {
    QString comCode;  // the row's customer, e.g. "A.COM_CODE"
    QString poNo;     // the row's PO, e.g. "A.PO_NO"
    QString sampleNo; // the row's sample number; empty when the rows name no sample (no H then)
};

// The joins of the chain, each starting with " LEFT JOIN".
QString fnStyleChainJoins(const StyleChainKeys& keys);

// The columns a query compares with its team, buyer and division conditions.
inline const QString kChainTeam = QStringLiteral("X.TEAM_CODE");
inline const QString kChainBuyer = QStringLiteral("W.BUY_CODE");
inline const QString kChainDivision = QStringLiteral("W.DIV_CODE");

} // namespace orders
