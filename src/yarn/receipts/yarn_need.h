#pragma once
// The receipt screen's yarn grid: per yarn and worksheet line (or sample fabric and body part)
// the kilograms needed (allocations times the yarn's share times one plus the loss rate), the
// kilograms received net of supplier returns, and whether the shown receipt holds the row; then
// one subtotal row after each run of a yarn name.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace yarn {

struct YarnNeedRow {
    QString flag; // "1" when the receipt shown holds a line of the row
    QString yarnName, yarnCode, colorName, wsSerl, wsName;
    double needKg = 0, receivedKg = 0;
    bool needEmpty = false; // no need read (no kilograms given): the row shows none, the sums count 0
    QString bodyGubun;
    bool subtotal = false;
    double differenceKg() const { return receivedKg - needKg; }
};

// The kilograms a yarn needs of an allocation: the kilograms times the yarn's share (percent) and
// one plus its loss rate (percent), each column a null reading as 0.
QString fnYarnNeedKgExpr(const QString& kg, const QString& share, const QString& loss);

// The statement: for main work its parameters are the style and customer, for a sample the
// sample number; a non-empty receipt number adds the receipt's own parameter first.
QString fnYarnNeedSql(bool sample, bool withReceipt);

// The rows of a style (`key` = {PO_NO, COM_CODE}) or a sample (`key` = {SMP_NO}); false when the
// statement cannot run.
bool fnYarnNeedQuery(db::DbSession& db, bool sample, const QStringList& key, const QString& iphaNo,
                     std::vector<YarnNeedRow>* rows);

// The grid: the rows in their order, each run of one yarn name closed by its subtotal row.
std::vector<YarnNeedRow> fnYarnNeedGrid(const std::vector<YarnNeedRow>& rows);

} // namespace yarn
