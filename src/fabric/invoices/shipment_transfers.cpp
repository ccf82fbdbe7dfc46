#include "fabric/invoices/shipment_transfers.h"

#include "app/globals.h"
#include "data/outbox.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/registry.h"

namespace fabric {

namespace {

// The invoice's tables as the copy carries them: each row's columns in this order.
struct CopiedTable {
    const char* table;
    const char* columns;
    const char* order;
};
const CopiedTable kCopied[] = {
    {"CHULHA_MAIN", "CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, INPUT_ID, GOT_NAME, NOTE, TRUCK_FEE, RCP_CNT, SMP_NO, FEE_GUBUN, TAX_GUBUN",
     "PAPER_NO"},
    {"CHULHA_LOT", "LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, TG_CODE, SUB_COM, IPT_CODE, CHULHA_COM, CHULHA_DATE, LOT_NO, "
                   "TOT_ROLLS, TOT_KG, COL_MEMO, LL_F, LL_B, LL_T, SMP_NO, BODY_GUBUN",
     "LINE_NUM"},
    {"CHULHA_SUB", "LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG", "LINE_NUM, Y_NO"},
};

const QString kMain = QStringLiteral("MK_");

} // namespace

QString fnShipmentTransferKey(const QString& yymm, const QString& book, const QString& paper)
{
    return QStringLiteral("9316O") + QString(yymm.trimmed()).remove(QLatin1Char('/')) + book.trimmed() + paper.trimmed();
}

bool fnQueueShipmentCopy(db::DbSession& db, const QString& target, const QString& yymm, const QString& book, const QString& paper,
                         const QString& user, QString* error)
{
    data::OutboxCopy copy{target, QStringLiteral("CHULHA"), fnShipmentTransferKey(yymm, book, paper), {}};
    for (const CopiedTable& t : kCopied) {
        const QStringList columns = QString::fromLatin1(t.columns).split(QStringLiteral(", "));
        if (!db.OpenResult(QStringLiteral("SELECT %1 FROM %2%3 WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? ORDER BY %4")
                               .arg(QLatin1String(t.columns), kMain, QLatin1String(t.table), QLatin1String(t.order)),
                           {yymm.trimmed().toStdString(), book.trimmed().toStdString(), paper.trimmed().toStdString()})) {
            if (error) *error = db.ErrorText();
            return false;
        }
        for (; !db.EOF(); db.MoveNext()) {
            data::OutboxRow row{QString::fromLatin1(t.table), {}};
            for (int i = 0; i < columns.size(); ++i) {
                const QString value = db.GData(i).trimmed();
                row.values.push_back({columns[i], value.isEmpty() ? std::nullopt : std::optional<QString>(value)});
            }
            copy.rows.push_back(row);
        }
        db.MClose();
    }
    if (copy.rows.empty()) {
        if (error) *error = QStringLiteral("송장 %1 %2 %3 이(가) 저장되어 있지 않습니다.").arg(yymm, book, paper);
        return false;
    }
    return data::fnOutboxQueue(db, copy, user, error);
}

QString fnRunShipmentTransfers(db::DbSession& db, const QString& yymm, const QString& book, const QString& paper,
                               const QString& customer, const QString& shipTo)
{
    const QString args = QStringLiteral(" %1, %2, %3 ").arg(fnSqlStr(yymm.trimmed()), fnSqlStr(book.trimmed()), fnSqlStr(paper.trimmed()));
    // The partner's first: one invoice can go to both.
    if (customer.trimmed() == QLatin1String("0002") && !db.ExecuteSql(QStringLiteral(" EXEC QV_CHUL_INSERT") + args))
        return QStringLiteral("Q.V 데이터가 전송되지 않았습니다. ");
    if ((shipTo.trimmed() == QLatin1String("0003") || shipTo.trimmed() == QLatin1String("0034"))
        && !db.ExecuteSql(QStringLiteral(" EXEC HS_CHUL_INSERT") + args))
        return QStringLiteral("비나 데이터가 전송되지 않았습니다. ");
    return {};
}

void registerShipmentTransfers(db::Registry& registry)
{
    for (const char* target : {"QV", "HS"}) {
        registry.addProcedure(std::string(target) + "_CHUL_INSERT", [target](db::ProcedureContext& ctx) {
            db::DbSession s(ctx.connection().shared_from_this());
            QString error;
            const auto arg = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)); };
            if (!fnQueueShipmentCopy(s, QLatin1String(target), arg(0), arg(1), arg(2), gsUserCode, &error))
                throw db::ProcedureError(error.toStdString());
        });
    }
}

} // namespace fabric
