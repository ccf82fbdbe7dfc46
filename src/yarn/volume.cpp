// The yarn store's part of the mill's volume year (areas/mill_volume.h).
#include <QStringList>

#include "app/demo_data.h"
#include "yarn/demo.h"
#include "yarn/yarn.h"

namespace yarn {

bool fnYarnVolume(db::DbSession& db, const QDate& first, const QDate& last, QString* error)
{
    // The movements and then, as the demo writes them, the documents the yarn writers keep with
    // them: the subcontract moves, the supplier returns, the receipts' corrections, the issue
    // papers and, by the floor-return writer over those papers, the returns from the floor.
    const QStringList statements = fnYarnMovementStatements({first, last, 300, 7}) + fnDemoSubconMoveStatements()
        + fnDemoReturnStatements() + fnDemoReceiptStatements() + fnDemoIssueStatements();
    int returns = 0;
    return fnRunStatements(db, statements, error) && fnDemoFloorReturns(db, error, &returns);
}

} // namespace yarn
