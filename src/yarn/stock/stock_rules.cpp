// The box stock kept by the two box logs: row triggers on MK_IPGO_LOG and MK_CHULGO_LOG insert,
// change and delete the rows of MK_BLOCKSTATUS, and set a box that leaves aside whole in
// MK_BLOCKSTATUS_OUT so that it comes back exactly. Every writer of the logs gets the same stock,
// statement by statement, whatever it writes with (set statements included).
//
// Each trigger is a list of steps written once in SQL that both backends read alike (unquoted
// names fold to the server's lower case; a statement's condition sits in its own WHERE): SQLite
// runs them as the trigger's body, the server as the body of the trigger's plpgsql function. A
// refusal ends the statement with a message naming the box (KNT_REFUSE on SQLite, RAISE on the
// server; db/row_trigger.h); the writer's save then rolls back.
#include "yarn/stock/stock_rules.h"

#include "db/row_trigger.h"
#include "yarn/stock/box_columns.h"

namespace yarn {
namespace {

using Step = db::TriggerStep;

std::vector<Step> guarded(const QString& guard, std::vector<Step> steps)
{
    for (Step& s : steps) s.guard = guard;
    return steps;
}

std::vector<Step> joinedSteps(std::initializer_list<std::vector<Step>> groups)
{
    std::vector<Step> all;
    for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
    return all;
}

Step refuse(const QString& when, const char* message, const char* barcodeOf = "NEW")
{
    return db::fnTriggerRefusal(when, QLatin1Char('\'') + QString::fromUtf8(message)
                                          + QStringLiteral(": ' || %1.BARCODE").arg(QLatin1String(barcodeOf)));
}
Step run(const QString& statement) { return db::fnTriggerStatement(statement); }

QString joined(const QStringList& list) { return list.join(QStringLiteral(", ")); }

// The box columns with some replaced by other expressions; the rest prefixed by `prefix`.
QString boxValues(const QString& prefix, const QMap<QString, QString>& replaced = {})
{
    QStringList values;
    for (const QString& c : fnBoxColumns()) values << replaced.value(c, prefix + c);
    return joined(values);
}

const char* kKnown = "이미 등록된 박스 바코드입니다";
const char* kNotInStock = "재고에 없는 박스입니다";
const char* kLater = "이후의 이동이 남아 있어 되돌릴 수 없는 박스입니다";
const char* kNotOnShipment = "이 출고 송장으로 나간 박스가 아닙니다";
const char* kNegative = "박스 중량은 0 이상이어야 합니다";
const char* kKey = "박스 이동 기록의 바코드와 구분은 바꿀 수 없습니다";

QString inStock(const char* row = "NEW")
{
    return QStringLiteral("EXISTS (SELECT 1 FROM MK_BLOCKSTATUS WHERE BARCODE = %1.BARCODE)").arg(QLatin1String(row));
}

// A box leaves: its stock row is set aside with the move that took it, then removed.
QStringList setAside(const QString& when, const QString& log, const QString& paper, const QString& kind,
                     const QString& logCount, const QString& date)
{
    return {QStringLiteral("INSERT INTO MK_BLOCKSTATUS_OUT (%1, OUT_LOG, OUT_PAPER_NO, OUT_GUBUN, OUT_LOG_CNT, OUT_DATE) "
                           "SELECT %1, '%2', %3, %4, %5, %6 FROM MK_BLOCKSTATUS WHERE BARCODE = NEW.BARCODE AND %7")
                .arg(joined(fnBoxColumns()), log, paper, kind, logCount, date, when),
            QStringLiteral("DELETE FROM MK_BLOCKSTATUS WHERE BARCODE = NEW.BARCODE AND %1").arg(when)};
}

// A set-aside box comes back as it left, some columns replaced.
QStringList bringBack(const char* row, const QString& when, const QMap<QString, QString>& replaced = {})
{
    const QString r = QLatin1String(row);
    return {QStringLiteral("INSERT INTO MK_BLOCKSTATUS (%1) SELECT %2 FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = %3.BARCODE AND %4")
                .arg(joined(fnBoxColumns()), boxValues(QString(), replaced), r, when),
            QStringLiteral("DELETE FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = %1.BARCODE AND %2").arg(r, when)};
}

QString changed(const char* column)
{
    return QStringLiteral("COALESCE(NEW.%1, -1) <> COALESCE(OLD.%1, -1)").arg(QLatin1String(column));
}

// ---- MK_IPGO_LOG --------------------------------------------------------------------------
// Kinds: "1" receipt and "3" floor return make a box; "4" moves it between orders (the row with a
// negative weight takes it out of the old order, the other brings it into the new one); "5"
// returns it to the supplier.

std::vector<Step> inLogInsert()
{
    const QString born = QStringLiteral("NEW.GUBUN IN ('1', '3')");
    std::vector<Step> moved = {
        refuse(QStringLiteral("NEW.GUBUN IN ('4', '5') AND NOT ") + inStock(), kNotInStock),
        run(QStringLiteral("UPDATE MK_BLOCKSTATUS SET PO_NO = NEW.PO_NO, COM_CODE = NEW.COM_CODE, YARN_CODE = NEW.YARN_CODE, "
                           "WS_SERL = NEW.WS_SERL, IPHA_NO = NEW.IPHA_NO, IPGO_DATE = NEW.IPGO_DATE, BODY_GUBUN = NEW.BODY_GUBUN "
                           "WHERE BARCODE = NEW.BARCODE AND NEW.GUBUN = '4' AND NOT NEW.BOX_KG < 0")),
    };
    for (const QString& s : setAside(QStringLiteral("NEW.GUBUN = '5'"), QStringLiteral("I"), QStringLiteral("NEW.PAPER_NO"),
                                     QStringLiteral("NEW.GUBUN"), QStringLiteral("NEW.LOG_CNT"), QStringLiteral("NEW.IPGO_DATE")))
        moved.push_back(run(s));
    return joinedSteps({
        guarded(born,
                {
                    refuse(born + QStringLiteral(" AND (") + inStock()
                               + QStringLiteral(" OR EXISTS (SELECT 1 FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = NEW.BARCODE)"
                                                " OR EXISTS (SELECT 1 FROM MK_IPGO_LOG WHERE BARCODE = NEW.BARCODE"
                                                " AND NOT (GUBUN = NEW.GUBUN AND LOG_CNT = NEW.LOG_CNT))"
                                                " OR EXISTS (SELECT 1 FROM MK_CHULGO_LOG WHERE BARCODE = NEW.BARCODE))"),
                           kKnown),
                    refuse(born + QStringLiteral(" AND NEW.BOX_KG < 0"), kNegative),
                    run(QStringLiteral("INSERT INTO MK_BLOCKSTATUS (%1) SELECT %2 WHERE %3")
                            .arg(joined(fnBoxColumns()),
                                 boxValues(QStringLiteral("NEW."), {{QStringLiteral("YARN_KG"), QStringLiteral("NEW.BOX_KG")}}), born)),
                }),
        guarded(QStringLiteral("NEW.GUBUN IN ('4', '5')"), moved),
    });
}

// A later conversion of the box than this row (and, for a row taking the box out of an order,
// than the row that brought it into the new one).
QString laterConversion(const char* row)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM MK_IPGO_LOG WHERE BARCODE = %1.BARCODE AND GUBUN = '4' AND LOG_CNT > "
                          "%1.LOG_CNT + CASE WHEN %1.BOX_KG < 0 THEN 1 ELSE 0 END)")
        .arg(QLatin1String(row));
}

QString otherMoves(const char* row)
{
    const QString r = QLatin1String(row);
    return QStringLiteral("(EXISTS (SELECT 1 FROM MK_IPGO_LOG WHERE BARCODE = %1.BARCODE AND NOT (GUBUN = %1.GUBUN AND "
                          "LOG_CNT = %1.LOG_CNT)) OR EXISTS (SELECT 1 FROM MK_CHULGO_LOG WHERE BARCODE = %1.BARCODE))")
        .arg(r);
}

std::vector<Step> inLogUpdate()
{
    const QString born = QStringLiteral("NEW.GUBUN IN ('1', '3')");
    const QString weight = born + QStringLiteral(" AND ") + changed("BOX_KG");
    const QString into = QStringLiteral("NEW.GUBUN = '4' AND NOT NEW.BOX_KG < 0");
    return joinedSteps({
        {refuse(QStringLiteral("NEW.BARCODE <> OLD.BARCODE OR NEW.GUBUN <> OLD.GUBUN OR NEW.LOG_CNT <> OLD.LOG_CNT"), kKey, "OLD")},
        guarded(born,
                {
                    refuse(born + QStringLiteral(" AND NEW.BOX_KG < 0"), kNegative),
                    refuse(weight + QStringLiteral(" AND NOT ") + inStock(), kNotInStock),
                    // Back from a subcontractor the box weighs what came back; the receipt row is history.
                    refuse(weight + QStringLiteral(" AND EXISTS (SELECT 1 FROM MK_CHULGO_LOG WHERE BARCODE = NEW.BARCODE)"), kLater),
                    run(QStringLiteral("UPDATE MK_BLOCKSTATUS SET YARN_KG = NEW.BOX_KG WHERE BARCODE = NEW.BARCODE AND ") + weight),
                }),
        guarded(into,
                {
                    refuse(into + QStringLiteral(" AND NOT ") + inStock(), kNotInStock),
                    refuse(into + QStringLiteral(" AND ") + laterConversion("NEW"), kLater),
                    run(QStringLiteral("UPDATE MK_BLOCKSTATUS SET PO_NO = NEW.PO_NO, COM_CODE = NEW.COM_CODE, YARN_CODE = NEW.YARN_CODE, "
                                       "WS_SERL = NEW.WS_SERL, IPHA_NO = NEW.IPHA_NO, IPGO_DATE = NEW.IPGO_DATE, BODY_GUBUN = NEW.BODY_GUBUN "
                                       "WHERE BARCODE = OLD.BARCODE AND ")
                        + into),
                }),
    });
}

std::vector<Step> inLogDelete()
{
    const QString born = QStringLiteral("OLD.GUBUN IN ('1', '3')");
    const QString conversion = QStringLiteral("OLD.GUBUN = '4'");
    const QString returned = QStringLiteral("OLD.GUBUN = '5'");
    const QString outByIt = QStringLiteral("EXISTS (SELECT 1 FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = OLD.BARCODE AND "
                                           "OUT_LOG = 'I' AND OUT_GUBUN = OLD.GUBUN AND OUT_LOG_CNT = OLD.LOG_CNT)");
    std::vector<Step> back = {refuse(returned + QStringLiteral(" AND NOT ") + outByIt, kLater, "OLD")};
    for (const QString& s : bringBack("OLD", returned)) back.push_back(run(s));
    return joinedSteps({
        guarded(born,
                {
                    refuse(born + QStringLiteral(" AND NOT ") + inStock("OLD"), kNotInStock, "OLD"),
                    refuse(born + QStringLiteral(" AND ") + otherMoves("OLD"), kLater, "OLD"),
                    run(QStringLiteral("DELETE FROM MK_BLOCKSTATUS WHERE BARCODE = OLD.BARCODE AND ") + born),
                }),
        guarded(conversion,
                {
                    refuse(conversion + QStringLiteral(" AND NOT ") + inStock("OLD"), kNotInStock, "OLD"),
                    refuse(conversion + QStringLiteral(" AND ") + laterConversion("OLD"), kLater, "OLD"),
                    run(QStringLiteral("UPDATE MK_BLOCKSTATUS SET PO_NO = OLD.PO_NO, COM_CODE = OLD.COM_CODE, YARN_CODE = OLD.YARN_CODE, "
                                       "WS_SERL = OLD.WS_SERL WHERE BARCODE = OLD.BARCODE AND ")
                        + conversion + QStringLiteral(" AND OLD.BOX_KG < 0")),
                }),
        guarded(returned, back),
    });
}

// ---- MK_CHULGO_LOG ------------------------------------------------------------------------
// Kinds '0' issue, '1' subcontract shipment and '4' processing take a box out; "5", the
// re-receipt of a shipped box, brings it back into the block and with the weight of its row.

const char* kLeaves = "NEW.OUT_GUBUN IN ('0', '1', '4')";

std::vector<Step> outLogInsert()
{
    const QString leaves = QLatin1String(kLeaves);
    const QString back = QStringLiteral("NEW.OUT_GUBUN = '5'");
    std::vector<Step> out = {refuse(leaves + QStringLiteral(" AND NOT ") + inStock(), kNotInStock)};
    for (const QString& s : setAside(leaves, QStringLiteral("O"), QStringLiteral("NEW.PAPER_NO"), QStringLiteral("NEW.OUT_GUBUN"),
                                     QStringLiteral("NULL"), QStringLiteral("NEW.CHULGO_DATE")))
        out.push_back(run(s));
    std::vector<Step> in = {
        refuse(back + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = NEW.BARCODE "
                                     "AND OUT_LOG = 'O' AND OUT_GUBUN = '1' AND OUT_PAPER_NO = NEW.PAPER_NO)"),
               kNotOnShipment),
        refuse(back + QStringLiteral(" AND NEW.BOX_KG < 0"), kNegative),
    };
    for (const QString& s : bringBack("NEW", back,
                                      {{QStringLiteral("CG_CODE"), QStringLiteral("NEW.CG_CODE")},
                                       {QStringLiteral("BL_CODE"), QStringLiteral("NEW.BL_CODE")},
                                       {QStringLiteral("YARN_KG"), QStringLiteral("NEW.BOX_KG")}}))
        in.push_back(run(s));
    return joinedSteps({guarded(leaves, out), guarded(back, in)});
}

// The stock row is still what this re-receipt made of it: its block and weight, no conversion
// after it.
QString asReceivedBack(const char* row)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM MK_BLOCKSTATUS S WHERE S.BARCODE = %1.BARCODE AND S.CG_CODE = %1.CG_CODE "
                          "AND S.BL_CODE = %1.BL_CODE AND S.YARN_KG = %1.BOX_KG) AND NOT EXISTS (SELECT 1 FROM MK_IPGO_LOG "
                          "WHERE BARCODE = %1.BARCODE AND GUBUN = '4' AND IPGO_DATE > %1.CHULGO_DATE)")
        .arg(QLatin1String(row));
}

std::vector<Step> outLogUpdate()
{
    const QString weight = QStringLiteral("NEW.OUT_GUBUN = '5' AND ") + changed("BOX_KG");
    return joinedSteps({
        {refuse(QStringLiteral("NEW.BARCODE <> OLD.BARCODE OR NEW.OUT_GUBUN <> OLD.OUT_GUBUN OR NEW.PAPER_NO <> OLD.PAPER_NO"), kKey,
                "OLD")},
        guarded(weight,
                {
                    refuse(weight + QStringLiteral(" AND NEW.BOX_KG < 0"), kNegative),
                    refuse(weight + QStringLiteral(" AND NOT (") + asReceivedBack("OLD") + QLatin1Char(')'), kLater),
                    run(QStringLiteral("UPDATE MK_BLOCKSTATUS SET YARN_KG = NEW.BOX_KG WHERE BARCODE = NEW.BARCODE AND ") + weight),
                }),
    });
}

std::vector<Step> outLogDelete()
{
    const QString left = QStringLiteral("OLD.OUT_GUBUN IN ('0', '1', '4')");
    const QString back = QStringLiteral("OLD.OUT_GUBUN = '5'");
    std::vector<Step> returned = {
        refuse(left + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = OLD.BARCODE AND "
                                     "OUT_LOG = 'O' AND OUT_GUBUN = OLD.OUT_GUBUN AND OUT_PAPER_NO = OLD.PAPER_NO)"),
               kLater, "OLD"),
    };
    for (const QString& s : bringBack("OLD", left)) returned.push_back(run(s));
    // Undoing a re-receipt sets the box aside again as its shipment took it: block and weight of
    // the shipment row.
    const QString shipment = QStringLiteral("EXISTS (SELECT 1 FROM MK_CHULGO_LOG WHERE BARCODE = OLD.BARCODE AND "
                                            "OUT_GUBUN = '1' AND PAPER_NO = OLD.PAPER_NO)");
    const QMap<QString, QString> asShipped = {{QStringLiteral("CG_CODE"), QStringLiteral("C.CG_CODE")},
                                              {QStringLiteral("BL_CODE"), QStringLiteral("C.BL_CODE")},
                                              {QStringLiteral("YARN_KG"), QStringLiteral("C.BOX_KG")}};
    const std::vector<Step> shippedAgain = {
        refuse(back + QStringLiteral(" AND NOT (") + asReceivedBack("OLD") + QStringLiteral(" AND ") + shipment + QLatin1Char(')'),
               kLater, "OLD"),
        run(QStringLiteral("INSERT INTO MK_BLOCKSTATUS_OUT (%1, OUT_LOG, OUT_PAPER_NO, OUT_GUBUN, OUT_LOG_CNT, OUT_DATE) "
                           "SELECT %2, 'O', C.PAPER_NO, '1', NULL, C.CHULGO_DATE FROM MK_BLOCKSTATUS S "
                           "JOIN MK_CHULGO_LOG C ON C.BARCODE = S.BARCODE AND C.OUT_GUBUN = '1' AND C.PAPER_NO = OLD.PAPER_NO "
                           "WHERE S.BARCODE = OLD.BARCODE AND ")
                .arg(joined(fnBoxColumns()), boxValues(QStringLiteral("S."), asShipped))
            + back),
        run(QStringLiteral("DELETE FROM MK_BLOCKSTATUS WHERE BARCODE = OLD.BARCODE AND ") + back),
    };
    return joinedSteps({guarded(left, returned), guarded(back, shippedAgain)});
}

} // namespace

std::vector<db::SchemaObject> fnStockTriggers()
{
    return {
        db::fnRowTrigger("TR_IPGO_LOG_INS", "INSERT", "MK_IPGO_LOG", inLogInsert()),
        db::fnRowTrigger("TR_IPGO_LOG_UPD", "UPDATE", "MK_IPGO_LOG", inLogUpdate()),
        db::fnRowTrigger("TR_IPGO_LOG_DEL", "DELETE", "MK_IPGO_LOG", inLogDelete()),
        db::fnRowTrigger("TR_CHULGO_LOG_INS", "INSERT", "MK_CHULGO_LOG", outLogInsert()),
        db::fnRowTrigger("TR_CHULGO_LOG_UPD", "UPDATE", "MK_CHULGO_LOG", outLogUpdate()),
        db::fnRowTrigger("TR_CHULGO_LOG_DEL", "DELETE", "MK_CHULGO_LOG", outLogDelete()),
    };
}

QStringList fnOpeningStockRows()
{
    QStringList logColumns = fnBoxColumns();
    logColumns.replaceInStrings(QStringLiteral("YARN_KG"), QStringLiteral("BOX_KG"));
    const QString values = boxValues(QString(), {{QStringLiteral("IPGO_DATE"),
                                                  QStringLiteral("COALESCE(IPGO_DATE, CONVERT(CHAR(10), GETDATE(), 111))")}});
    // Set aside first: the rule refuses a receipt row of a box it finds in stock, and makes the
    // stock row from the receipt row.
    return {
        QStringLiteral("SELECT S.* INTO #KNT_OPENING_STOCK FROM MK_BLOCKSTATUS S "
                       "WHERE NOT EXISTS (SELECT 1 FROM MK_IPGO_LOG R WHERE R.BARCODE = S.BARCODE) "
                       "AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG C WHERE C.BARCODE = S.BARCODE) "
                       "AND NOT EXISTS (SELECT 1 FROM MK_BLOCKSTATUS_OUT O WHERE O.BARCODE = S.BARCODE) "
                       "AND COALESCE(S.YARN_KG, 0) >= 0"),
        QStringLiteral("DELETE FROM MK_BLOCKSTATUS WHERE BARCODE IN (SELECT BARCODE FROM #KNT_OPENING_STOCK)"),
        QStringLiteral("INSERT INTO MK_IPGO_LOG (GUBUN, LOG_CNT, %1, INS_DATE) SELECT '1', 1, %2, GETDATE() FROM #KNT_OPENING_STOCK")
            .arg(joined(logColumns), values),
        QStringLiteral("DROP TABLE #KNT_OPENING_STOCK"),
    };
}

} // namespace yarn
