// The post-shipment fabric correction (KNTI0241): the list of a source combination's rolls and the
// save. Each chosen roll moves to the target's order line of its own date, machine and shift,
// which is made when missing (numbered by MAKE_SERL, with the source line's settings and zero
// targets); the production rows follow the roll by their triggers. MK_SMAKE_CONV logs the
// document with the rolls and kilograms actually moved.
#include "settlement/corrections/corrections.h"
#include "app/language.h"
#include "settlement/corrections/correction_steps.h"

#include "app/messages.h"
#include "data/numbering.h"
#include "data/order_date.h"
#include "db/db_session.h"
#include "masters/plant/machine_code.h"
#include "yarn/store_steps.h"

namespace settlement {

using yarn::Outcome;
using yarn::steps::Row;
using yarn::steps::txt;

namespace {

// Empty text, "1.5" and "12a" fail; "0" and negative numbers pass.
bool isWhole(const QString& s)
{
    bool ok = false;
    s.trimmed().toLongLong(&ok);
    return ok;
}

// Used both when the roll is not found under the listed source and when the update no longer hits
// it.
Outcome moved(const QString& roll)
{
    return {false, gsMsgSaveFailTitle(),
            fnWorkText({"%1 단번은 조회 후 다른 사용자가 옮겼거나 병합되었습니다. 다시 조회하십시오.\n", "Cuộn %1 đã bị người dùng khác chuyển hoặc gộp sau khi tra cứu. Vui lòng tra cứu lại.\n"}).arg(roll.trimmed())
                + gsMsgNotSaved()};
}

// A roll merged into another (or the one merged into) takes no change at all.
const char* const kNotMerged = "NOT (ISNULL(R.CHK_STATUS, 'N') = 'M' OR (ISNULL(R.CHK_STATUS, 'N') = 'Y' AND ISNULL(R.NOTE, '') <> ''))";

} // namespace

// A roll reaches its order through the line it lies on, matched by date, machine, shift and
// serial. The production table must keep the alias R, which kNotMerged refers to.
BoundQuery fnFabricCorrectionList(const QStringList& values)
{
    auto in = [&](int i) { return i < values.size() ? values[i].trimmed() : QString(); };
    BoundQuery q;
    q.sql = QStringLiteral(
                "SELECT R.JOB_DATE, M.MACH_NAME, J.STYLE_NO, W.WS_NAME, "
                "(SELECT MAX(P.GUBUN_NAME) FROM MK_WS_PATTERN P WHERE P.COM_CODE = O.COM_CODE AND P.PO_NO = O.PO_NO "
                "AND P.WS_SERL = O.WS_SERL AND P.NAME_NO = O.NAME_NO) AS GUBUN_NAME, R.ROLL_NUM, R.LOT_NO, R.RPM, R.THIS_COUNT, "
                "R.WEIGHT, R.BAD_KG, U.EMP_KNAME, 0 AS CHK, O.PO_NO, O.WS_SERL "
                "FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O ON ")
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL "
                         "LEFT JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO "
                         "LEFT JOIN MK_MACHINE M ON M.MACH_CODE = R.MACH_CODE "
                         "LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL "
                         "LEFT JOIN TCFUSER U ON U.EMP_CODE = R.MANAGER "
                         "WHERE R.JOB_DATE >= ? AND R.JOB_DATE <= ? AND O.COM_CODE = ? AND O.PO_NO = ? AND O.WS_SERL = ? "
                         "AND O.NAME_NO = ? AND ")
        + QLatin1String(kNotMerged) + QStringLiteral(" ORDER BY R.JOB_DATE, ")
        + fnMachineOrderSql(QStringLiteral("M.MACH_NAME"), QStringLiteral("R.MACH_CODE")) + QStringLiteral(", R.ROLL_NUM");
    q.params = {txt(in(0)), txt(in(1)), txt(in(2)), txt(in(3)), db::wholeValue(in(4)), db::wholeValue(in(5))};
    return q;
}

// Moves a roll by changing only its line serial; date, machine and shift stay, so the target line
// must share them. A refusal can come after a line was inserted, so the caller has to roll back
// its transaction on any outcome that is not ok.
Outcome fnFabricCorrectionDaymake(db::DbSession& db, const FabricCorrection& c, const QString& roll)
{
    Row r;
    // The listed source and the merge condition are part of the search, so an empty row covers a
    // roll that was moved, merged or never existed.
    if (!yarn::steps::readRow(db,
                              QStringLiteral("SELECT R.JOB_DATE, R.MACH_CODE, R.DAY_GUBUN, R.ORD_SERL, O.ORDER_DATE FROM MK_DAYMAKE R "
                                             "INNER JOIN MK_DAY_ORDER O ON ")
                                  + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE"))
                                  + QStringLiteral(" AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = "
                                                   "R.ORD_SERL WHERE R.ROLL_NUM = ? AND O.COM_CODE = ? AND O.PO_NO = ? AND "
                                                   "O.WS_SERL = ? AND O.NAME_NO = ? AND ")
                                  + QLatin1String(kNotMerged),
                              {txt(roll), txt(c.from.comCode), txt(c.from.poNo), db::wholeValue(c.from.wsSerl), db::wholeValue(c.from.nameNo)}, &r))
        return fnStatementFailed(db);
    if (r.isEmpty()) return moved(roll);
    auto v = [&](const char* k) { return r.value(QLatin1String(k)).trimmed(); };
    // Checked for the roll's own date and for both customers: the save itself checks only the
    // period's start and the source customer, and a roll may lie in a later month or go to another
    // customer.
    if (Outcome o = fnClosedRefusal(db, v("JOB_DATE"), {c.from.comCode, c.to.comCode}); !o.ok) return o;

    std::vector<db::Value> p;
    // This call puts the date's values into p first because its condition opens the WHERE below;
    // the other six follow in placeholder order.
    const QString sameDate = data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), v("JOB_DATE"), p);
    for (const db::Value& x : {txt(v("MACH_CODE")), txt(v("DAY_GUBUN")), txt(c.to.comCode), txt(c.to.poNo), db::wholeValue(c.to.wsSerl),
                               db::wholeValue(c.to.nameNo)})
        p.push_back(x);
    Row line;
    // Of several matching lines the lowest serial wins: with 4 and 9 the roll goes to 4. Lines
    // with a SMP_NO are passed over, and the insert below writes an empty one, so a line made for
    // one roll is found again for the next roll of the same date, machine and shift.
    if (!yarn::steps::readRow(db,
                              QStringLiteral("SELECT TOP 1 ORD_SERL FROM MK_DAY_ORDER WHERE ") + sameDate
                                  + QStringLiteral(" AND MACH_CODE = ? AND DAY_GUBUN = ? AND COM_CODE = ? AND PO_NO = ? AND "
                                                   "WS_SERL = ? AND NAME_NO = ? AND ISNULL(SMP_NO, '') = '' ORDER BY ORD_SERL"),
                              p, &line))
        return fnStatementFailed(db);
    qint64 serial = line.value(QStringLiteral("ORD_SERL")).toLongLong();
    if (line.isEmpty()) {
        QString error;
        // Zero is the failure signal, with the reason in error.
        serial = fnNextSerial(db, v("JOB_DATE"), v("MACH_CODE"), QStringLiteral("R"), v("DAY_GUBUN"), &error);
        if (serial == 0) return {false, gsMsgSaveFailTitle(), error + QLatin1Char('\n') + gsMsgNotSaved()};
        // Copies the settings of the source line under the new serial and target order. The source
        // is looked up by its stored ORDER_DATE, while the new line takes the roll's JOB_DATE. An
        // INSERT from a SELECT that finds nothing still succeeds, hence the test for exactly one
        // row.
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, "
                                          "WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, TG_CODE, CHIM_SU, LOT_NO, WORK_ID, RPM, TGT_RPM, "
                                          "UNITCOUNT, ROLL_KG, WORK_TIME, CHG_RATE, THIS_COUNT, ROLL_CNT, ORDER_KG, MACH_STATUS, "
                                          "INS_SCODE, INS_DATE) SELECT ?, MACH_CODE, DAY_GUBUN, ?, ?, ?, ?, ?, '', BODY_GUBUN, "
                                          "TG_CODE, CHIM_SU, LOT_NO, WORK_ID, RPM, TGT_RPM, UNITCOUNT, ROLL_KG, 0, CHG_RATE, 0, 0, "
                                          "0, MACH_STATUS, ?, GETDATE() FROM MK_DAY_ORDER WHERE ORDER_DATE = ? AND MACH_CODE = ? "
                                          "AND DAY_GUBUN = ? AND ORD_SERL = ?"),
                           {txt(v("JOB_DATE")), db::Value(serial), txt(c.to.comCode), txt(c.to.poNo), db::wholeValue(c.to.wsSerl),
                            db::wholeValue(c.to.nameNo), txt(c.user), txt(v("ORDER_DATE")), txt(v("MACH_CODE")), txt(v("DAY_GUBUN")),
                            db::wholeValue(v("ORD_SERL"))})
            || db.RowsAffected() != 1)
            return fnStatementFailed(db);
    }
    // The old serial, machine and shift are repeated in the WHERE, so a roll changed since it was
    // read matches no row and is refused instead of being moved from its new place.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_DAYMAKE SET ORD_SERL = ?, UP_DATE = GETDATE(), UP_SCODE = ? WHERE ROLL_NUM = ? "
                                      "AND ORD_SERL = ? AND MACH_CODE = ? AND DAY_GUBUN = ?"),
                       {db::Value(serial), txt(c.user), txt(roll), db::wholeValue(v("ORD_SERL")), txt(v("MACH_CODE")), txt(v("DAY_GUBUN"))}))
        return fnStatementFailed(db);
    if (db.RowsAffected() != 1) return moved(roll);
    return {true, {}, {}};
}

// Reports the first failing entry, so the array order is the order of the messages: source before
// target, and the rolls last. The entries refer to the fields of c and copy nothing.
Outcome fnFabricCorrectionRefusal(const FabricCorrection& c)
{
    const struct {
        const QString& value;
        bool number;
        const char* title;
        const char* text;
    } checks[] = {
        {c.from.comCode, false, "거래처 선택", "거래처를 선택하지 않았습니다. "},
        {c.from.poNo, false, "스타일 선택", "스타일번호를 선택하지 않았습니다. "},
        {c.from.wsSerl, true, "원단명 선택", "원단명을 선택하지 않았습니다. "},
        {c.from.nameNo, true, "콤보명 선택", "콤보명을 선택하지 않았습니다. "},
        {c.to.comCode, false, "거래처 선택", "변경될 거래처를 선택하지 않았습니다. "},
        {c.to.poNo, false, "스타일 선택", "변경될 스타일번호를 선택하지 않았습니다. "},
        {c.to.wsSerl, true, "원단명 선택", "변경될 원단명을 선택하지 않았습니다. "},
        {c.to.nameNo, true, "콤보명 선택", "변경될 콤보명을 선택하지 않았습니다. "},
    };
    for (const auto& k : checks)
        if (k.value.trimmed().isEmpty() || (k.number && !isWhole(k.value)))
            return {false, QString::fromUtf8(k.title), QString::fromUtf8(k.text) + gsMsgNotSaved()};
    return fnNothingChosen(c.rolls.size());
}

// Trims the fields of c in place and leaves the document number in c.doc on success. One refused
// roll ends the whole save.
Outcome fnFabricCorrectionSave(db::DbSession& db, FabricCorrection& c)
{
    for (QString* t : {&c.periodFrom, &c.from.comCode, &c.from.poNo, &c.from.wsSerl, &c.from.nameNo, &c.to.comCode, &c.to.poNo,
                       &c.to.wsSerl, &c.to.nameNo})
        *t = t->trimmed();
    if (Outcome o = fnFabricCorrectionRefusal(c); !o.ok) return o;
    CorrectionDoc doc;
    const Outcome done = yarn::steps::inTransaction(db, [&]() -> Outcome {
        // Tested before a number is drawn; each roll's own month follows in
        // fnFabricCorrectionDaymake.
        if (Outcome o = fnClosedRefusal(db, c.periodFrom, {c.from.comCode}); !o.ok) return o;
        QString error;
        // Drawn in the same transaction as the moves, so the raised counter and the document stand
        // or fall together.
        if (!fnCorrectionPaperNo(db, QStringLiteral("P"), &doc, &error)) return {false, gsMsgSaveFailTitle(), error};
        c.doc = doc;
        QString marks;
        std::vector<db::Value> rolls;
        for (const QString& roll : c.rolls) {
            // A roll given twice is refused the second time when source and target differ, because
            // it no longer lies on the source.
            if (Outcome o = fnFabricCorrectionDaymake(db, c, roll); !o.ok) return o;
            // One placeholder per roll: three rolls give "?, ?, ?", and the numbers themselves are
            // only bound.
            marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            rolls.push_back(txt(roll));
        }
        // Eleven values precede the rolls: ten for the leading columns and the user after
        // GETDATE(). COUNT, SUM and GETDATE() take none, so this order must follow the SELECT.
        std::vector<db::Value> p{txt(doc.paperNo), txt(doc.date), txt(c.from.comCode), txt(c.from.poNo), db::wholeValue(c.from.wsSerl),
                                 db::wholeValue(c.from.nameNo), txt(c.to.comCode), txt(c.to.poNo), db::wholeValue(c.to.wsSerl),
                                 db::wholeValue(c.to.nameNo), txt(c.user)};
        p.insert(p.end(), rolls.begin(), rolls.end());
        // Totals are taken from the stored rolls after the moves, not from the screen. ISNULL
        // makes the weight 0 when no roll has one, and the rounding fits the two decimals of
        // TOT_KG.
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_SMAKE_CONV (PAPER_NO, CHANGE_DATE, P_COM_CODE, P_PO_NO, P_WS_SERL, P_NAME_NO, "
                                          "C_COM_CODE, C_PO_NO, C_WS_SERL, C_NAME_NO, TOT_ROLLS, TOT_KG, INS_DATE, INS_SCODE) "
                                          "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, COUNT(*), ROUND(ISNULL(SUM(WEIGHT), 0), 2), GETDATE(), ? "
                                          "FROM MK_DAYMAKE WHERE ROLL_NUM IN (")
                               + marks + QStringLiteral(")"),
                           p))
            return fnStatementFailed(db);
        return {true, {}, {}};
    });
    // The number was set inside the transaction; clearing it keeps the caller from showing a
    // document that was not saved.
    if (!done.ok) c.doc = {};
    return done;
}

} // namespace settlement
