/*
 * Reads the mill's rows of one style for a mapping tab and writes the codes of one chosen row into
 * the ticked ones. Rows travel as plain string lists, so the column order of the SELECTs in
 * fnMapMillRows and the field indexes in the row writers must change together, or a writer keys on
 * the wrong cell. fnMapSave opens the transaction and hands each choice to fnMapWriteTab, which
 * takes the tab's writer from a table. The writers end in update, which treats a statement that
 * changed no row as a failure. A false result climbs unchanged to fnMapSave, which rolls
 * everything back.
 */
#include "scm/mapping/order_mapping.h"

#include "app/language.h"
#include "db/db_session.h"
#include "db/value.h"

namespace scm {

namespace {

// A row shorter than the index gives an empty string instead of a read past the end of the list.
QString field(const QStringList& row, int i) { return i < row.size() ? row.at(i) : QString(); }

// Takes the session's error text at once, before another statement on that session can replace it,
// and returns false so that callers can use it as their own result. A null error pointer is
// accepted.
bool failedMapping(db::DbSession& db, QString* error)
{
    if (error) *error = db.ErrorText();
    return false;
}

// A whole number of a key column (WS_SERL, NAME_NO) as loaded; false when the cell holds none.
bool number(const QString& text, db::Value* out)
{
    // Blanks around the digits are dropped, so " 12 " gives 12; an empty cell, "12a" or "1.5"
    // leaves ok false and out untouched.
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok) return false;
    *out = static_cast<std::int64_t>(n);
    return true;
}

// Runs an update that must change a row; false with `what` named when it found none.
bool update(db::DbSession& mill, const QString& sql, const std::vector<db::Value>& values, const QString& what, QString* error)
{
    // A statement that fails gives the database's text; one that runs but matches no row gives the
    // message naming the row. The second case relies on the WHERE clauses below, which contain the
    // value read at load.
    if (!mill.ExecuteSql(sql, values)) return failedMapping(mill, error);
    if (mill.RowsAffected() > 0) return true;
    if (error) *error = fnWorkText({"%1: 저장할 자료가 없거나 다른 곳에서 변경되었습니다.", "%1: không có dữ liệu để lưu hoặc đã bị thay đổi ở nơi khác."}).arg(what);
    return false;
}

// Another customer that holds the subsidiary code `vinaCode` already: "code name", or empty.
bool otherHolder(db::DbSession& mill, const QString& code, const QString& vinaCode, QString* holder, QString* error)
{
    holder->clear();
    // An empty code means no assignment, which several customers can have at once, so it is not
    // searched for and the cleared holder reads as free.
    if (vinaCode.isEmpty()) return true;
    if (!mill.OpenResult(QStringLiteral("SELECT CODE, SNAME FROM TSL15 WHERE VINA_CODE = ? AND CODE <> ? ORDER BY CODE"), {db::textValue(vinaCode), db::textValue(code)}))
        return failedMapping(mill, error);
    // Only the first holder by CODE is named. The result is closed before the caller runs its
    // update on the same session.
    if (!mill.EOF()) *holder = mill.GData(0).trimmed() + QLatin1Char(' ') + mill.GData(1).trimmed();
    mill.MClose();
    return true;
}

// One ticked row can write two tables: PONO of the style, skipped when the cells agree, then
// VINA_CODE of the customer. The order number may already be written when the code turns out to be
// taken, so this must run inside the caller's transaction.
bool writeOrderRow(db::DbSession& mill, const QStringList& chosen, const QStringList& m, QString* error)
{
    const QString com = field(m, 0).trimmed(), po = field(m, 2).trimmed(), cust = field(m, 5).trimmed();
    const QString style = field(m, 1).trimmed();
    // The order number is compared as the cells hold it: a differing one is written.
    if (field(m, 3) != field(chosen, 1)) {
        const QString pono = field(chosen, 1).trimmed();
        // The IN pair accepts the value read or the new one. With P1 read and P2 chosen, a second
        // ticked row of the same style still carries P1, finds P2 in the table and passes; a P3
        // set elsewhere matches nothing and fails.
        if (!update(mill,
                    QStringLiteral("UPDATE MK_JSTYLE SET PONO = ? WHERE COM_CODE = ? AND PO_NO = ? AND ISNULL(PONO, '') IN (?, ?)"),
                    {db::textValue(pono), db::textValue(com), db::textValue(po), db::textValue(field(m, 3).trimmed()), db::textValue(pono)}, QStringLiteral("STYLE %1").arg(style), error))
            return false;
    }
    const QString vina = field(chosen, 3).trimmed();
    QString holder;
    // False is a failed query; a customer found comes back as true with a filled holder and is
    // refused just below.
    if (!otherHolder(mill, cust, vina, &holder, error)) return false;
    if (!holder.isEmpty()) {
        if (error) *error = fnWorkText({"VINA코드 %1 은(는) 이미 거래처 %2 에 지정되어 있습니다.", "Mã VINA %1 đã được gán cho khách hàng %2."}).arg(vina, holder);
        return false;
    }
    // Customers are keyed by CODE alone, so the new code applies to the customer in every style.
    // ISNULL lets a customer without a code match the empty cell it was loaded as.
    return update(mill, QStringLiteral("UPDATE TSL15 SET VINA_CODE = ? WHERE CODE = ? AND ISNULL(VINA_CODE, '') IN (?, ?)"),
                  {db::textValue(vina), db::textValue(cust), db::textValue(field(m, 6).trimmed()), db::textValue(vina)}, fnWorkText({"거래처 %1", "Khách hàng %1"}).arg(cust), error);
}

bool writeWorksheetRow(db::DbSession& mill, const QStringList& chosen, const QStringList& m, QString* error)
{
    const QString what = fnWorkText({"작지 %1 %2 %3", "Lệnh sản xuất %1 %2 %3"}).arg(field(m, 1).trimmed(), field(m, 2).trimmed(), field(m, 6).trimmed());
    db::Value serl;
    // WS_SERL is bound as an integer, so a cell without a whole number ends the save before any
    // SQL runs for this row.
    if (!number(field(m, 6), &serl)) {
        if (error) *error = what + fnWorkText({": WS_SERL이 숫자가 아닙니다.", ": WS_SERL không phải là số."});
        return false;
    }
    const QString fabno = field(chosen, 2).trimmed();
    return update(mill,
                  QStringLiteral("UPDATE MK_WORKSHEET SET FABNO = ? WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
                                 "AND ISNULL(FABNO, '') IN (?, ?)"),
                  {db::textValue(fabno), db::textValue(field(m, 0).trimmed()), db::textValue(field(m, 5).trimmed()), serl, db::textValue(field(m, 4).trimmed()), db::textValue(fabno)}, what, error);
}

bool writeCombinationRow(db::DbSession& mill, const QStringList& chosen, const QStringList& m, QString* error)
{
    const QString what = fnWorkText({"콤보 %1 %2 %3-%4", "Combo %1 %2 %3-%4"}).arg(field(m, 1).trimmed(), field(m, 2).trimmed(), field(m, 9).trimmed(),
                                                             field(m, 3).trimmed());
    db::Value serl, nameNo;
    // WS_SERL from field 9 and NAME_NO from field 3 are both part of the key, so either one
    // failing to parse refuses the row.
    if (!number(field(m, 9), &serl) || !number(field(m, 3), &nameNo)) {
        if (error) *error = what + fnWorkText({": WS_SERL 또는 콤보 번호가 숫자가 아닙니다.", ": WS_SERL hoặc số combo không phải là số."});
        return false;
    }
    const QString color = field(chosen, 4).trimmed();
    return update(mill,
                  QStringLiteral("UPDATE MK_WS_PATTERN SET VINA_COLOR = ? WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
                                 "AND NAME_NO = ? AND ISNULL(VINA_COLOR, '') IN (?, ?)"),
                  {db::textValue(color), db::textValue(field(m, 0).trimmed()), db::textValue(field(m, 8).trimmed()), serl, nameNo, db::textValue(field(m, 7).trimmed()), db::textValue(color)}, what,
                  error);
}

bool writeYarnRow(db::DbSession& mill, const QStringList& chosen, const QStringList& m, QString* error)
{
    const QString code = field(chosen, 2).trimmed(), color = field(chosen, 4).trimmed();
    // Code and colour are checked as a pair. With A/01 read and B/02 chosen, a row now holding
    // B/01 matches neither side and fails, which two separate IN tests would let through. Every
    // row of that yarn in the style with a matching pair is updated together.
    return update(mill,
                  QStringLiteral("UPDATE MK_SYARN SET VINA_CODE = ?, VINA_COLOR = ? WHERE COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ? "
                                 "AND ((ISNULL(VINA_CODE, '') = ? AND ISNULL(VINA_COLOR, '') = ?) "
                                 "OR (ISNULL(VINA_CODE, '') = ? AND ISNULL(VINA_COLOR, '') = ?))"),
                  {db::textValue(code), db::textValue(color), db::textValue(field(m, 0).trimmed()), db::textValue(field(m, 7).trimmed()), db::textValue(field(m, 2).trimmed()), db::textValue(field(m, 5).trimmed()),
                   db::textValue(field(m, 6).trimmed()), db::textValue(code), db::textValue(color)},
                  fnWorkText({"원사 %1 %2", "Sợi %1 %2"}).arg(field(m, 1).trimmed(), field(m, 2).trimmed()), error);
}

} // namespace

bool fnMapStyleNo(db::DbSession& mill, const QString& comCode, const QString& poNo, QString* styleNo, QString* error)
{
    // True with an empty styleNo means no such style, while false means the query failed.
    styleNo->clear();
    if (!mill.OpenResult(QStringLiteral("SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = ? AND PO_NO = ?"), {db::textValue(comCode), db::textValue(poNo)}))
        return failedMapping(mill, error);
    if (!mill.EOF()) *styleNo = mill.GData(0).trimmed();
    mill.MClose();
    return true;
}

bool fnMapMillRows(db::DbSession& mill, int tab, const QString& comCode, const QString& poNo, std::vector<QStringList>* rows,
                   QString* error)
{
    // Every tab orders by the style's order number (the worksheets, combinations and yarns hold
    // none of their own).
    static const char* const queries[] = {
        "SELECT Z.COM_CODE, Z.STYLE_NO, Z.PO_NO, Z.PONO, Z.CUST_NAME, Z.CUST_CODE, Z.VINA_CODE FROM vina_cust_view Z "
        "WHERE Z.COM_CODE = ? AND Z.PO_NO = ? ORDER BY Z.PONO, Z.CUST_CODE",
        "SELECT A.COM_CODE, Z.STYLE_NO, A.WS_NAME, Z.PONO, A.FABNO, A.PO_NO, A.WS_SERL FROM MK_WORKSHEET A "
        "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
        "WHERE A.COM_CODE = ? AND A.PO_NO = ? ORDER BY Z.PONO, A.FABNO, A.WS_SERL",
        "SELECT A.COM_CODE, Z.STYLE_NO, Y.WS_NAME, A.NAME_NO, A.GUBUN_NAME, Z.PONO, Y.FABNO, A.VINA_COLOR, A.PO_NO, A.WS_SERL "
        "FROM MK_WS_PATTERN A INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
        "INNER JOIN MK_WORKSHEET Y ON A.PO_NO = Y.PO_NO AND A.COM_CODE = Y.COM_CODE AND A.WS_SERL = Y.WS_SERL "
        "WHERE A.COM_CODE = ? AND A.PO_NO = ? ORDER BY Z.PONO, Y.FABNO, A.VINA_COLOR, A.WS_SERL, A.NAME_NO",
        "SELECT A.COM_CODE, Z.STYLE_NO, A.YARN_CODE, B.YARN_NAME, Z.PONO, A.VINA_CODE, A.VINA_COLOR, A.PO_NO FROM MK_SYARN A "
        "INNER JOIN MK_YARN_CODE B ON A.YARN_CODE = B.YARN_CODE "
        "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
        "WHERE A.COM_CODE = ? AND A.PO_NO = ? ORDER BY Z.PONO, A.YARN_CODE, A.VINA_COLOR",
    };
    // Emptied first, so a failed query leaves nothing of an earlier load. The range check has to
    // come before the index into queries; a tab out of range gives true and no rows.
    rows->clear();
    if (tab < 0 || tab >= kMappingTabs) return true;
    // Each statement takes the same two values in the same order, customer then style key, which
    // lets one call serve every tab.
    if (!mill.OpenResult(QString::fromUtf8(queries[tab]), {db::textValue(comCode), db::textValue(poNo)})) return failedMapping(mill, error);
    for (; !mill.EOF(); mill.MoveNext()) {
        QStringList row;
        for (int i = 0; i < mill.FieldCount(); ++i) row << mill.GData(i);
        rows->push_back(row);
    }
    mill.MClose();
    return true;
}

bool fnMapWriteTab(db::DbSession& mill, const MappingChoice& choice, QString* error)
{
    using Writer = bool (*)(db::DbSession&, const QStringList&, const QStringList&, QString*);
    // Indexed by MappingTab, so the order must follow that enum and the queries table above.
    static const Writer writers[] = {writeOrderRow, writeWorksheetRow, writeCombinationRow, writeYarnRow};
    if (choice.tab < 0 || choice.tab >= kMappingTabs) return true;
    // The first refused row stops the loop; rows written before it stay in the open transaction
    // for the caller to undo.
    for (const QStringList& row : choice.ticked)
        if (!writers[choice.tab](mill, choice.chosen, row, error)) return false;
    return true;
}

bool fnMapSave(db::DbSession& mill, const std::vector<MappingChoice>& choices, QString* error)
{
    if (!mill.BeginTrans()) return failedMapping(mill, error);
    for (const MappingChoice& c : choices) {
        if (!fnMapWriteTab(mill, c, error)) {
            mill.RollbackTrans();
            return false;
        }
    }
    if (!mill.CommitTrans()) {
        // The reason is read before the rollback, which runs on the same session and could replace
        // it.
        const QString why = mill.ErrorText();
        mill.RollbackTrans();
        if (error) *error = why;
        return false;
    }
    return true;
}

} // namespace scm
