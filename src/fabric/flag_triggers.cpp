// The roll flags of MK_DAYMAKE kept by row triggers, whoever writes the invoice and inspection rows
// (both writers, a procedure, a statement typed at the database):
//   - a roll row of an invoice whose ROLL_NUM is 13 characters long names a roll (a label roll, or
//     a hand roll of a four-letter machine); a shorter one is a machine code typed by hand and
//     touches no roll. Inserted on a shipment it sets CHULHA_STATUS 'Y' (refused when no roll has
//     the number, when the roll was merged or is shipped); on a return (book "R1") 'N' (refused
//     when the roll is not shipped). A roll's rows alternate shipment and return in date order: a
//     row is neither added nor removed while a row of the roll dated later follows it, and a row
//     removed must be the roll's last (its kind the one the flag shows); the flag is then what the
//     roll's other rows give. Its number and invoice key are never changed in place.
//   - an inspection (MK_CHECK) inserted sets CHK_STATUS 'Y'; deleting the roll's last inspection
//     sets 'N'; both refused for a roll that does not exist, is shipped or was merged. The roll's
//     LAST_CHK_DATE and LAST_CHK_IPT are the date and room of its last inspection (NULL without
//     one): an insert dated on or after the roll's last takes its place, a delete or a change of
//     date or room sets them again from the roll's inspections.
//     BAD_TOT is the sum of the 24 defect columns, kept on insert and on every change of them.
//   - a lot line's MILL_ROLLS is 1 while any roll row of the line names a roll of MK_DAYMAKE
//     (fnLineMillRollsSql), else 0: set again for the lines a change could touch, whichever of the
//     three is written (a roll row added, removed or moved, a line added or renumbered, a roll
//     added, removed or renumbered). The fabric stock of a date reads it of every lot line.
#include "db/row_trigger.h"
#include "fabric/area.h"
#include "fabric/defects/kept_defect_sums.h"

namespace fabric {

namespace {

using db::fnTriggerRefusal;
using db::fnTriggerStatement;

QString labelRow(const char* row) { return QStringLiteral("LENGTH(RTRIM(%1.ROLL_NUM)) = 13").arg(QLatin1String(row)); }
QString returnRow(const char* row) { return QStringLiteral("RTRIM(%1.BOOK_NO) = 'R1'").arg(QLatin1String(row)); }
// The roll of a row, found by its number as stored: the column compared with the column (the
// server's blank-blind text and SQLite's KNT collation both pass trailing blanks over), so the
// lookup takes the roll's key.
QString roll(const char* row, const char* column)
{
    return QStringLiteral("(SELECT %2 FROM MK_DAYMAKE WHERE ROLL_NUM = %1.ROLL_NUM)")
        .arg(QLatin1String(row), QLatin1String(column));
}
QString rollMissing(const char* row)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM MK_DAYMAKE WHERE ROLL_NUM = %1.ROLL_NUM)").arg(QLatin1String(row));
}
QString says(const char* row, const char* text)
{
    return QStringLiteral("RTRIM(%1.ROLL_NUM) || '%2'").arg(QLatin1String(row), QString::fromUtf8(text));
}

// The date of an invoice row: its header's shipment date (its month while it has no header).
QString rowDate(const QString& row)
{
    return QStringLiteral("COALESCE((SELECT H.CHULHA_DATE FROM MK_CHULHA_MAIN H WHERE H.CHUL_YYMM = %1.CHUL_YYMM "
                          "AND H.BOOK_NO = %1.BOOK_NO AND H.PAPER_NO = %1.PAPER_NO), %1.CHUL_YYMM)")
        .arg(row);
}
QString laterRow(const char* row)
{
    const QString r = QLatin1String(row);
    return QStringLiteral("EXISTS (SELECT 1 FROM MK_CHULHA_SUB S WHERE S.ROLL_NUM = %1.ROLL_NUM AND %2 > %3)")
        .arg(r, rowDate(QStringLiteral("S")), rowDate(r));
}
// The flag the roll's rows give: shipped while it has more shipments than returns.
QString flagOfRows(const char* row)
{
    const QString r = QLatin1String(row);
    return QStringLiteral("CASE WHEN (SELECT COUNT(*) FROM MK_CHULHA_SUB S WHERE S.ROLL_NUM = %1.ROLL_NUM "
                          "AND RTRIM(S.BOOK_NO) <> 'R1') > (SELECT COUNT(*) FROM MK_CHULHA_SUB S WHERE S.ROLL_NUM = %1.ROLL_NUM "
                          "AND RTRIM(S.BOOK_NO) = 'R1') THEN 'Y' ELSE 'N' END")
        .arg(r);
}

const char* kNoRoll = " 는 생산되지 않은 단번입니다.";
const char* kShipped = " 는 이미 출고된 단번 입니다.";
const char* kMerged = " 는 이미 병합된 단번 입니다.";
const char* kNotShipped = " 는 출고되지 않은 단번이어서 반품할 수 없습니다.";
const char* kLater = " 는 이후 날짜의 출고 또는 반품이 있는 단번입니다.";
const char* kNotLast = " 는 이 송장 이후의 출고 또는 반품이 있는 단번입니다.";
const char* kFixed = " 의 출고 행은 단번과 송장번호를 바꿀 수 없습니다.";
const char* kInspectionFixed = " 의 검단 기록은 단번을 바꿀 수 없습니다.";

std::vector<db::TriggerStep> rollRowInserted(const char* row = "NEW")
{
    const QString label = labelRow(row), ret = returnRow(row);
    std::vector<db::TriggerStep> steps = {
        fnTriggerRefusal(label + QStringLiteral(" AND ") + rollMissing(row), says(row, kNoRoll)),
        fnTriggerRefusal(label + QStringLiteral(" AND NOT ") + ret + QStringLiteral(" AND ") + roll(row, "CHK_STATUS")
                             + QStringLiteral(" = 'M'"),
                         says(row, kMerged)),
        fnTriggerRefusal(label + QStringLiteral(" AND NOT ") + ret + QStringLiteral(" AND ") + roll(row, "CHULHA_STATUS")
                             + QStringLiteral(" = 'Y'"),
                         says(row, kShipped)),
        fnTriggerRefusal(label + QStringLiteral(" AND ") + ret + QStringLiteral(" AND COALESCE(") + roll(row, "CHULHA_STATUS")
                             + QStringLiteral(", 'N') <> 'Y'"),
                         says(row, kNotShipped)),
        fnTriggerRefusal(label + QStringLiteral(" AND ") + laterRow(row), says(row, kLater)),
        fnTriggerStatement(QStringLiteral("UPDATE MK_DAYMAKE SET CHULHA_STATUS = CASE WHEN %1 THEN 'N' ELSE 'Y' END "
                                          "WHERE ROLL_NUM = %3.ROLL_NUM AND %2")
                               .arg(ret, label, QLatin1String(row))),
    };
    for (auto& s : steps) s.guard = label;
    return steps;
}

// On the server the roll rows a statement adds are taken together: an invoice's save inserts its
// rolls in one statement, and a row trigger ran six statements per row. Each roll in the statement
// once (the usual invoice), the rows' tests do not touch one another: the first refused row in the
// statement's order with the row trigger's message, then every roll's flag at once. A roll twice
// in one statement takes its rows one after the other, each as the row trigger takes it.
db::SchemaObject rollRowInsertTrigger()
{
    db::SchemaObject trigger = db::fnRowTrigger("TR_CHULHA_SUB_INS", "INSERT", "MK_CHULHA_SUB", rollRowInserted());
    const QString label = labelRow("N"), ret = returnRow("N");
    trigger.postgres = QStringLiteral(
        "CREATE OR REPLACE FUNCTION tr_chulha_sub_ins_fn() RETURNS trigger LANGUAGE plpgsql SET plan_cache_mode = auto AS $$\n"
        "DECLARE\n  ADDED record;\n  REFUSED record;\nBEGIN\n"
        "  IF EXISTS (SELECT 1 FROM NEW_SUBS N WHERE %1 GROUP BY N.ROLL_NUM HAVING COUNT(*) > 1) THEN\n"
        "    FOR ADDED IN SELECT * FROM NEW_SUBS LOOP\n%3"
        "    END LOOP;\n"
        "    RETURN NULL;\n"
        "  END IF;\n"
        "  SELECT N.ROLL_NUM, CASE WHEN D.ROLL_NUM IS NULL THEN '%4' WHEN NOT %2 AND D.CHK_STATUS = 'M' THEN '%5' "
        "WHEN NOT %2 AND D.CHULHA_STATUS = 'Y' THEN '%6' WHEN %2 AND COALESCE(D.CHULHA_STATUS, 'N') <> 'Y' THEN '%7' ELSE '%8' END AS WHY\n"
        // numbered as the statement gave them: a join may hand its rows on in any order
        "    INTO REFUSED FROM (SELECT S.*, ROW_NUMBER() OVER () AS AT_ROW FROM NEW_SUBS S) N\n"
        "    LEFT JOIN LATERAL (SELECT M.ROLL_NUM, M.CHULHA_STATUS, M.CHK_STATUS FROM MK_DAYMAKE M WHERE M.ROLL_NUM = N.ROLL_NUM) D ON TRUE\n"
        "   WHERE %1 AND (D.ROLL_NUM IS NULL OR (NOT %2 AND D.CHK_STATUS = 'M') OR (NOT %2 AND D.CHULHA_STATUS = 'Y') "
        "OR (%2 AND COALESCE(D.CHULHA_STATUS, 'N') <> 'Y') OR %9)\n"
        "   ORDER BY N.AT_ROW LIMIT 1;\n"
        "  IF FOUND THEN\n"
        "    RAISE EXCEPTION USING MESSAGE = RTRIM(REFUSED.ROLL_NUM) || REFUSED.WHY;\n"
        "  END IF;\n"
        // the rolls reached by their key, whatever the plan makes of a join with the new rows
        "  UPDATE MK_DAYMAKE D SET CHULHA_STATUS = CASE WHEN %2 THEN 'N' ELSE 'Y' END FROM NEW_SUBS N\n"
        "   WHERE D.ROLL_NUM = N.ROLL_NUM AND %1 AND D.ROLL_NUM = ANY (ARRAY(SELECT ROLL_NUM FROM NEW_SUBS));\n"
        "  RETURN NULL;\nEND $$;\n"
        "CREATE TRIGGER tr_chulha_sub_ins AFTER INSERT ON mk_chulha_sub REFERENCING NEW TABLE AS new_subs "
        "FOR EACH STATEMENT EXECUTE FUNCTION tr_chulha_sub_ins_fn()")
                           .arg(label, ret, db::fnServerTriggerSteps(rollRowInserted("ADDED")), QString::fromUtf8(kNoRoll),
                                QString::fromUtf8(kMerged), QString::fromUtf8(kShipped), QString::fromUtf8(kNotShipped),
                                QString::fromUtf8(kLater), laterRow("N"))
                           .toStdString();
    return trigger;
}

std::vector<db::TriggerStep> rollRowDeleted()
{
    const QString label = labelRow("OLD"), ret = returnRow("OLD");
    std::vector<db::TriggerStep> steps = {
        fnTriggerRefusal(label + QStringLiteral(" AND ") + laterRow("OLD"), says("OLD", kNotLast)),
        // Rows of one date: the flag tells which came last.
        // (No CASE in a condition: the server's IF would take its THEN for its own.)
        fnTriggerRefusal(QStringLiteral("%1 AND ((%2 AND COALESCE(%3, 'N') <> 'N') OR (NOT %2 AND COALESCE(%3, 'N') <> 'Y'))")
                             .arg(label, ret, roll("OLD", "CHULHA_STATUS")),
                         says("OLD", kNotLast)),
        fnTriggerStatement(QStringLiteral("UPDATE MK_DAYMAKE SET CHULHA_STATUS = %1 WHERE ROLL_NUM = OLD.ROLL_NUM AND %2")
                               .arg(flagOfRows("OLD"), label)),
    };
    for (auto& s : steps) s.guard = label;
    return steps;
}

std::vector<db::TriggerStep> rollRowMoved()
{
    return {fnTriggerRefusal(QStringLiteral("(%1 OR %2) AND (RTRIM(OLD.ROLL_NUM) <> RTRIM(NEW.ROLL_NUM) "
                                            "OR OLD.CHUL_YYMM <> NEW.CHUL_YYMM OR OLD.BOOK_NO <> NEW.BOOK_NO "
                                            "OR OLD.PAPER_NO <> NEW.PAPER_NO)")
                                 .arg(labelRow("OLD"), labelRow("NEW")),
                             says("OLD", kFixed))};
}

// The sum of the defect columns, of `row` where one is named (a statement joining two tables
// that both hold them).
QString badTotal(const QString& row = {})
{
    QStringList terms;
    const QString of = row.isEmpty() ? QString() : row + QLatin1Char('.');
    for (const char* c : fnDefectColumns()) terms << of + QLatin1String(c);
    for (const char* c : fnOlderDefectColumns()) terms << of + QLatin1String(c);
    return QStringLiteral("ROUND(CAST(%1 AS NUMERIC), 2)").arg(terms.join(QStringLiteral(" + ")));
}

db::TriggerStep keepBadTotal()
{
    return fnTriggerStatement(QStringLiteral("UPDATE MK_CHECK SET BAD_TOT = %1 WHERE ROLL_NUM = NEW.ROLL_NUM "
                                             "AND CHECK_DATE = NEW.CHECK_DATE AND BAD_TOT <> %1")
                                  .arg(badTotal()));
}

std::vector<db::TriggerStep> inspectionRules(const char* row)
{
    return {
        fnTriggerRefusal(rollMissing(row), says(row, kNoRoll)),
        fnTriggerRefusal(roll(row, "CHULHA_STATUS") + QStringLiteral(" = 'Y'"), says(row, kShipped)),
        fnTriggerRefusal(roll(row, "CHK_STATUS") + QStringLiteral(" = 'M'"), says(row, kMerged)),
    };
}

// An inspection added marks its roll inspected, and is the roll's last when none of its own lies
// later: one change of the roll's row for both. Asked of the row as it stands when its lock is had
// (the server asks the condition again of a row another session changed meanwhile), so that two
// sessions inspecting one roll at once leave the later.
db::TriggerStep markAddedInspection()
{
    const QString later = QStringLiteral("LAST_CHK_DATE IS NULL OR LAST_CHK_DATE <= NEW.CHECK_DATE");
    return fnTriggerStatement(QStringLiteral("UPDATE MK_DAYMAKE SET CHK_STATUS = 'Y', "
                                             "LAST_CHK_DATE = CASE WHEN %1 THEN NEW.CHECK_DATE ELSE LAST_CHK_DATE END, "
                                             "LAST_CHK_IPT = CASE WHEN %1 THEN NEW.IPT_CODE ELSE LAST_CHK_IPT END "
                                             "WHERE ROLL_NUM = NEW.ROLL_NUM").arg(later));
}

// The roll of `row` takes the date and room of its last inspection (NULL without one), read once
// the roll's row is locked: a statement of the server reads what was committed when it began, and
// the inspection another session added meanwhile is committed by the time the lock is had.
std::vector<db::TriggerStep> keepLastInspection(const char* row)
{
    const QString r = QLatin1String(row);
    return {fnTriggerStatement(QStringLiteral("UPDATE MK_DAYMAKE SET LAST_CHK_DATE = LAST_CHK_DATE WHERE ROLL_NUM = %1.ROLL_NUM").arg(r)),
            fnTriggerStatement(QStringLiteral("UPDATE MK_DAYMAKE SET %1 WHERE ROLL_NUM = %2.ROLL_NUM")
                                   .arg(fnLastInspectionAssignments(r + QStringLiteral(".ROLL_NUM")), r))};
}

std::vector<db::TriggerStep> inspectionInserted()
{
    std::vector<db::TriggerStep> steps = inspectionRules("NEW");
    steps.push_back(markAddedInspection());
    steps.push_back(keepBadTotal());
    return steps;
}

// On the server the inspections a statement adds are taken together: a day's save inserts them
// a hundred to a statement, and a row trigger ran five statements per row. The same refusals (the
// first refused row in the statement's order, with the row trigger's message), the same marks:
// each roll takes the latest of its new inspections when that is not older than its last.
db::SchemaObject inspectionInsertTrigger()
{
    db::SchemaObject trigger = db::fnRowTrigger("TR_MK_CHECK_INS", "INSERT", "MK_CHECK", inspectionInserted());
    const QString later = QStringLiteral("D.LAST_CHK_DATE IS NULL OR D.LAST_CHK_DATE <= N.CHECK_DATE");
    trigger.postgres = QStringLiteral(
        "CREATE OR REPLACE FUNCTION tr_mk_check_ins_fn() RETURNS trigger LANGUAGE plpgsql SET plan_cache_mode = auto AS $$\n"
        "DECLARE\n  refused record;\nBEGIN\n"
        // in the statement's order: the rolls looked up one by one beside the new rows
        "  SELECT N.ROLL_NUM, R.ROLL_NUM IS NULL AS MISSING, R.CHULHA_STATUS INTO refused\n"
        "    FROM (SELECT C.*, ROW_NUMBER() OVER () AS AT_ROW FROM NEW_CHECKS C) N\n"
        "    LEFT JOIN LATERAL (SELECT D.ROLL_NUM, D.CHULHA_STATUS, D.CHK_STATUS FROM MK_DAYMAKE D WHERE D.ROLL_NUM = N.ROLL_NUM) R ON TRUE\n"
        "   WHERE R.ROLL_NUM IS NULL OR R.CHULHA_STATUS = 'Y' OR R.CHK_STATUS = 'M' ORDER BY N.AT_ROW LIMIT 1;\n"
        "  IF FOUND THEN\n"
        "    RAISE EXCEPTION USING MESSAGE = RTRIM(refused.ROLL_NUM) || CASE WHEN refused.MISSING THEN '%1' "
        "WHEN refused.CHULHA_STATUS = 'Y' THEN '%2' ELSE '%3' END;\n"
        "  END IF;\n"
        "  UPDATE MK_DAYMAKE D SET CHK_STATUS = 'Y',\n"
        "         LAST_CHK_DATE = CASE WHEN %4 THEN N.CHECK_DATE ELSE D.LAST_CHK_DATE END,\n"
        "         LAST_CHK_IPT = CASE WHEN %4 THEN N.IPT_CODE ELSE D.LAST_CHK_IPT END\n"
        "    FROM (SELECT DISTINCT ON (ROLL_NUM) ROLL_NUM, CHECK_DATE, IPT_CODE FROM NEW_CHECKS ORDER BY ROLL_NUM, CHECK_DATE DESC) N\n"
        // the rolls reached by their key, whatever the plan makes of a join with the new rows
        "   WHERE D.ROLL_NUM = N.ROLL_NUM AND D.ROLL_NUM = ANY (ARRAY(SELECT ROLL_NUM FROM NEW_CHECKS));\n"
        // the few rows with defects, each by its key
        "  FOR refused IN SELECT N.ROLL_NUM, N.CHECK_DATE FROM NEW_CHECKS N WHERE N.BAD_TOT <> %6 LOOP\n"
        "    UPDATE MK_CHECK SET BAD_TOT = %5 WHERE ROLL_NUM = refused.ROLL_NUM AND CHECK_DATE = refused.CHECK_DATE AND BAD_TOT <> %5;\n"
        "  END LOOP;\n"
        "  RETURN NULL;\nEND $$;\n"
        "CREATE TRIGGER tr_mk_check_ins AFTER INSERT ON mk_check REFERENCING NEW TABLE AS new_checks "
        "FOR EACH STATEMENT EXECUTE FUNCTION tr_mk_check_ins_fn()")
                           .arg(QString::fromUtf8(kNoRoll), QString::fromUtf8(kShipped), QString::fromUtf8(kMerged), later,
                                badTotal(), badTotal(QStringLiteral("N")))
                           .toStdString();
    return trigger;
}

std::vector<db::TriggerStep> inspectionDeleted()
{
    std::vector<db::TriggerStep> steps = inspectionRules("OLD");
    steps.push_back(fnTriggerStatement(QStringLiteral("UPDATE MK_DAYMAKE SET CHK_STATUS = 'N' WHERE ROLL_NUM = OLD.ROLL_NUM "
                                                      "AND NOT EXISTS (SELECT 1 FROM MK_CHECK C WHERE C.ROLL_NUM = OLD.ROLL_NUM)")));
    for (auto& step : keepLastInspection("OLD")) steps.push_back(std::move(step));
    return steps;
}

std::vector<db::TriggerStep> inspectionChanged()
{
    return {fnTriggerRefusal(QStringLiteral("RTRIM(OLD.ROLL_NUM) <> RTRIM(NEW.ROLL_NUM)"), says("OLD", kInspectionFixed)), keepBadTotal()};
}

// A changed date or room changes which inspection is the roll's last, or its room.
std::vector<db::TriggerStep> inspectionMoved()
{
    return keepLastInspection("NEW");
}

// The lot line `line` (MK_CHULHA_LOT or a trigger's row of either table, by the invoice key and the
// line) takes the flag its roll rows give, written only when it changes.
db::TriggerStep keepLineMillRolls(const QString& line)
{
    const QString flag = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(fnLineMillRollsSql(line));
    return fnTriggerStatement(QStringLiteral("UPDATE MK_CHULHA_LOT SET MILL_ROLLS = %1 WHERE CHUL_YYMM = %2.CHUL_YYMM AND BOOK_NO = %2.BOOK_NO "
                                             "AND PAPER_NO = %2.PAPER_NO AND LINE_NUM = %2.LINE_NUM AND MILL_ROLLS <> %1")
                                  .arg(flag, line));
}

// The lines with a roll row numbered as the roll `row`: found through the roll rows' index (the
// month of the rows first, so that the lines are read by their key), then each set again. The
// guard spares the server the statement for a roll no invoice names (nearly every roll written).
db::TriggerStep keepMillRollsOfRoll(const char* row)
{
    const QString r = QLatin1String(row);
    const QString named = QStringLiteral("SELECT %2 FROM MK_CHULHA_SUB S WHERE S.ROLL_NUM = %1.ROLL_NUM").arg(r);
    const QString lot = QStringLiteral("MK_CHULHA_LOT");
    const QString flag = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(fnLineMillRollsSql(lot));
    db::TriggerStep step = fnTriggerStatement(
        QStringLiteral("UPDATE MK_CHULHA_LOT SET MILL_ROLLS = %1 WHERE CHUL_YYMM IN (%2) AND EXISTS (%3 AND S.CHUL_YYMM = MK_CHULHA_LOT.CHUL_YYMM "
                       "AND S.BOOK_NO = MK_CHULHA_LOT.BOOK_NO AND S.PAPER_NO = MK_CHULHA_LOT.PAPER_NO AND S.LINE_NUM = MK_CHULHA_LOT.LINE_NUM) "
                       "AND MILL_ROLLS <> %1")
            .arg(flag, named.arg(QStringLiteral("S.CHUL_YYMM")), named.arg(QStringLiteral("1"))));
    step.guard = QStringLiteral("EXISTS (%1)").arg(named.arg(QStringLiteral("1")));
    return step;
}

std::string defectEvent()
{
    std::string event = "UPDATE OF ROLL_NUM";
    for (const char* c : fnDefectColumns()) event += std::string(", ") + c;
    for (const char* c : fnOlderDefectColumns()) event += std::string(", ") + c;
    return event;
}

} // namespace

QString fnLineMillRollsSql(const QString& line)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM MK_CHULHA_SUB U INNER JOIN MK_DAYMAKE R ON R.ROLL_NUM = U.ROLL_NUM "
                          "WHERE U.CHUL_YYMM = %1.CHUL_YYMM AND U.BOOK_NO = %1.BOOK_NO AND U.PAPER_NO = %1.PAPER_NO AND U.LINE_NUM = %1.LINE_NUM)")
        .arg(line);
}

QString fnLastInspectionDateSql(const QString& roll)
{
    return QStringLiteral("(SELECT MAX(K.CHECK_DATE) FROM MK_CHECK K WHERE K.ROLL_NUM = %1)").arg(roll);
}

QString fnLastInspectionRoomSql(const QString& roll)
{
    return QStringLiteral("(SELECT C.IPT_CODE FROM MK_CHECK C WHERE C.ROLL_NUM = %1 AND C.CHECK_DATE = %2)").arg(roll, fnLastInspectionDateSql(roll));
}

QString fnLastInspectionAssignments(const QString& roll)
{
    return QStringLiteral("LAST_CHK_DATE = %1, LAST_CHK_IPT = %2").arg(fnLastInspectionDateSql(roll), fnLastInspectionRoomSql(roll));
}

std::vector<db::SchemaRewrite> fnFabricRewrites()
{
    // The rolls of a database made before the rolls kept their last inspection take it; its lot
    // lines, made before the lines kept whether they carried the mill's rolls, take that.
    return {{5,
             {(QStringLiteral("UPDATE MK_DAYMAKE SET %1 WHERE EXISTS (SELECT 1 FROM MK_CHECK C WHERE C.ROLL_NUM = MK_DAYMAKE.ROLL_NUM)")
                   .arg(fnLastInspectionAssignments(QStringLiteral("MK_DAYMAKE.ROLL_NUM"))))
                  .toStdString()}},
            {6, {(QStringLiteral("UPDATE MK_CHULHA_LOT SET MILL_ROLLS = 1 WHERE ") + fnLineMillRollsSql(QStringLiteral("MK_CHULHA_LOT"))).toStdString()}},
            // the defect sums of a file, and of a server, made before they were kept
            fnKeptDefectSumsFill(7, false), fnKeptDefectSumsFill(8, true)};
}

std::vector<db::SchemaObject> fnFlagTriggers()
{
    static const std::string checkEvent = defectEvent();
    return {
        rollRowInsertTrigger(),
        db::fnRowTrigger("TR_CHULHA_SUB_DEL", "DELETE", "MK_CHULHA_SUB", rollRowDeleted()),
        db::fnRowTrigger("TR_CHULHA_SUB_UPD", "UPDATE OF ROLL_NUM, CHUL_YYMM, BOOK_NO, PAPER_NO", "MK_CHULHA_SUB", rollRowMoved()),
        inspectionInsertTrigger(),
        db::fnRowTrigger("TR_MK_CHECK_DEL", "DELETE", "MK_CHECK", inspectionDeleted()),
        db::fnRowTrigger("TR_MK_CHECK_UPD", checkEvent.c_str(), "MK_CHECK", inspectionChanged()),
        db::fnRowTrigger("TR_MK_CHECK_MOVE", "UPDATE OF CHECK_DATE, IPT_CODE", "MK_CHECK", inspectionMoved()),
        db::fnRowTrigger("TR_CHULHA_SUB_MILL_INS", "INSERT", "MK_CHULHA_SUB", {keepLineMillRolls(QStringLiteral("NEW"))}),
        db::fnRowTrigger("TR_CHULHA_SUB_MILL_DEL", "DELETE", "MK_CHULHA_SUB", {keepLineMillRolls(QStringLiteral("OLD"))}),
        db::fnRowTrigger("TR_CHULHA_SUB_MILL_UPD", "UPDATE OF ROLL_NUM, CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM", "MK_CHULHA_SUB",
                         {keepLineMillRolls(QStringLiteral("OLD")), keepLineMillRolls(QStringLiteral("NEW"))}),
        db::fnRowTrigger("TR_CHULHA_LOT_MILL_INS", "INSERT", "MK_CHULHA_LOT", {keepLineMillRolls(QStringLiteral("NEW"))}),
        db::fnRowTrigger("TR_CHULHA_LOT_MILL_UPD", "UPDATE OF CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, MILL_ROLLS", "MK_CHULHA_LOT",
                         {keepLineMillRolls(QStringLiteral("NEW"))}),
        db::fnRowTrigger("TR_MK_DAYMAKE_MILL_INS", "INSERT", "MK_DAYMAKE", {keepMillRollsOfRoll("NEW")}),
        db::fnRowTrigger("TR_MK_DAYMAKE_MILL_DEL", "DELETE", "MK_DAYMAKE", {keepMillRollsOfRoll("OLD")}),
        db::fnRowTrigger("TR_MK_DAYMAKE_MILL_UPD", "UPDATE OF ROLL_NUM", "MK_DAYMAKE", {keepMillRollsOfRoll("OLD"), keepMillRollsOfRoll("NEW")}),
    };
}

} // namespace fabric
