// The rolls (MK_DAYMAKE), one row per roll keyed by its number, tied to its order line by JOB_DATE,
// MACH_CODE, ORD_SERL and DAY_GUBUN; the audit copies of deleted rolls (MK_DAYMAKE_DEL); and the
// production per order line and lot (MK_DAYMAKE_MAIN), which triggers keep equal to the rolls
// on both backends: every insert adds the roll (count 1, its WEIGHT and BAD_KG) to the row of its
// line and lot, made when missing; every delete takes it off, removing a row whose count reaches 0;
// an update of the line, lot, weight or defect does both. A roll without a lot counts under ''.
//
// The floor's system writes rolls straight into the table, and may write the date "YYYY-MM-DD":
// the same triggers set such a roll's JOB_DATE to "YYYY/MM/DD" as it is stored, so that every
// roll joins its order line on plain equality of the dates. The production row counts the roll
// under the slashed date from the start (the date set right is an update that moves nothing).
#include "production/area.h"

namespace production {

namespace {

const char* const kRollColumns = R"(
            JOB_DATE       VARCHAR(10) NOT NULL,
            MACH_CODE      VARCHAR(10) NOT NULL,
            ORD_SERL       INT NOT NULL,
            DAY_GUBUN      CHAR(1) NOT NULL,
            ROLL_NUM       VARCHAR(20) NOT NULL,
            LOT_NO         NVARCHAR(30),
            RPM            DECIMAL(6,1),
            THIS_COUNT     INT,
            WEIGHT         DECIMAL(8,2),
            REAL_KG        DECIMAL(8,2),
            BAD_KG         DECIMAL(8,2),
            CUT_LEFT       DECIMAL(8,2),
            CUT_RIGHT      DECIMAL(8,2),
            CHIM_YD        DECIMAL(8,2),
            ADD_KG         DECIMAL(8,2),
            IPT_CODE       VARCHAR(4),
            CUT_CNT        INT,
            MANAGER        VARCHAR(8),
            CONFIRM_STATUS CHAR(1) DEFAULT 'N',
            MODIFY_REQ     CHAR(1) DEFAULT 'N',
            WEIGHT_STATUS  CHAR(1) DEFAULT 'N',
            CHK_STATUS     CHAR(1) DEFAULT 'N',
            MAKE_STATUS    CHAR(1) DEFAULT 'N',
            CHULHA_STATUS  CHAR(1) DEFAULT 'N',
            NOTE           VARCHAR(20),
            LABEL_YN       CHAR(1) DEFAULT 'N',
            EDI_CHK        CHAR(1) DEFAULT 'N',
            EDI_SEND       CHAR(1) DEFAULT 'N',
            ROLL_SEQ       INT,)";

// A roll's date as the production row and the order line hold it.
std::string slashed(const std::string& r) { return "REPLACE(" + r + ".JOB_DATE, '-', '/')"; }

std::string lineOf(const char* row)
{
    const std::string r = row;
    return "JOB_DATE = " + slashed(r) + " AND MACH_CODE = " + r + ".MACH_CODE AND ORD_SERL = " + r
        + ".ORD_SERL AND DAY_GUBUN = " + r + ".DAY_GUBUN AND LOT_NO = IFNULL(" + r + ".LOT_NO, '')";
}

std::string addRoll(const char* row)
{
    const std::string r = row;
    return "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG)\n"
           "  SELECT " + slashed(r) + ", " + r + ".MACH_CODE, " + r + ".ORD_SERL, " + r + ".DAY_GUBUN, IFNULL(" + r
        + ".LOT_NO, ''), 0, 0, 0\n  WHERE NOT EXISTS (SELECT 1 FROM MK_DAYMAKE_MAIN WHERE " + lineOf(row) + ");\n"
        + "UPDATE MK_DAYMAKE_MAIN SET ROLL_CNT = ROLL_CNT + 1, WEIGHT = ROUND(WEIGHT + IFNULL(" + r
        + ".WEIGHT, 0), 2),\n  BAD_KG = ROUND(BAD_KG + IFNULL(" + r + ".BAD_KG, 0), 2) WHERE " + lineOf(row) + ";\n";
}

std::string takeRoll(const char* row)
{
    const std::string r = row;
    return "UPDATE MK_DAYMAKE_MAIN SET ROLL_CNT = ROLL_CNT - 1, WEIGHT = ROUND(WEIGHT - IFNULL(" + r
        + ".WEIGHT, 0), 2),\n  BAD_KG = ROUND(BAD_KG - IFNULL(" + r + ".BAD_KG, 0), 2) WHERE " + lineOf(row) + ";\n"
        + "DELETE FROM MK_DAYMAKE_MAIN WHERE " + lineOf(row) + " AND ROLL_CNT <= 0;\n";
}

// Last in the insert and update triggers, once the roll is counted under its slashed date. The
// update it makes takes the roll off that row and adds it again where the update trigger runs for
// it (SQLite runs no trigger again from within itself, the server does).
const char* const kSlashTheDate =
    "UPDATE MK_DAYMAKE SET JOB_DATE = REPLACE(NEW.JOB_DATE, '-', '/') WHERE ROLL_NUM = NEW.ROLL_NUM AND instr(NEW.JOB_DATE, '-') > 0;\n";

// The dates are compared under the column's own collation (the variables take it), so that the
// production row is found by its key; the text is searched under the binary one, which the
// server's search functions need.
const char* const kPgMainFunction = R"(
CREATE OR REPLACE FUNCTION mk_daymake_main_keep() RETURNS trigger LANGUAGE plpgsql  SET plan_cache_mode = auto AS $$
DECLARE
  old_date mk_daymake_main.job_date%TYPE;
  new_date mk_daymake_main.job_date%TYPE;
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    old_date := replace(OLD.job_date COLLATE "C", '-', '/');
    UPDATE mk_daymake_main SET roll_cnt = roll_cnt - 1,
           weight = round((weight - coalesce(OLD.weight, 0))::numeric, 2),
           bad_kg = round((bad_kg - coalesce(OLD.bad_kg, 0))::numeric, 2)
     WHERE job_date = old_date AND mach_code = OLD.mach_code AND ord_serl = OLD.ord_serl
       AND day_gubun = OLD.day_gubun AND lot_no = coalesce(OLD.lot_no, '');
    DELETE FROM mk_daymake_main
     WHERE job_date = old_date AND mach_code = OLD.mach_code AND ord_serl = OLD.ord_serl
       AND day_gubun = OLD.day_gubun AND lot_no = coalesce(OLD.lot_no, '') AND roll_cnt <= 0;
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') THEN
    new_date := replace(NEW.job_date COLLATE "C", '-', '/');
    INSERT INTO mk_daymake_main (job_date, mach_code, ord_serl, day_gubun, lot_no, roll_cnt, weight, bad_kg)
    SELECT new_date, NEW.mach_code, NEW.ord_serl, NEW.day_gubun, coalesce(NEW.lot_no, ''), 0, 0, 0
     WHERE NOT EXISTS (SELECT 1 FROM mk_daymake_main
                        WHERE job_date = new_date AND mach_code = NEW.mach_code AND ord_serl = NEW.ord_serl
                          AND day_gubun = NEW.day_gubun AND lot_no = coalesce(NEW.lot_no, ''));
    UPDATE mk_daymake_main SET roll_cnt = roll_cnt + 1,
           weight = round((weight + coalesce(NEW.weight, 0))::numeric, 2),
           bad_kg = round((bad_kg + coalesce(NEW.bad_kg, 0))::numeric, 2)
     WHERE job_date = new_date AND mach_code = NEW.mach_code AND ord_serl = NEW.ord_serl
       AND day_gubun = NEW.day_gubun AND lot_no = coalesce(NEW.lot_no, '');
    IF strpos(NEW.job_date COLLATE "C", '-') > 0 THEN
      UPDATE mk_daymake SET job_date = new_date WHERE roll_num = NEW.roll_num;
    END IF;
  END IF;
  RETURN NULL;
END $$;
)";

// On the server a new roll is counted by a statement trigger: the rolls a statement inserts (a day's
// import inserts hundreds at a time) are summed per line and lot and each production row is
// written once, where a row trigger ran three statements per roll.
const char* const kPgAddRolls = R"(
CREATE OR REPLACE FUNCTION mk_daymake_main_add() RETURNS trigger LANGUAGE plpgsql  SET plan_cache_mode = auto AS $$
BEGIN
  INSERT INTO mk_daymake_main AS m (job_date, mach_code, ord_serl, day_gubun, lot_no, roll_cnt, weight, bad_kg)
  SELECT replace(n.job_date COLLATE "C", '-', '/'), n.mach_code, n.ord_serl, n.day_gubun, coalesce(n.lot_no, ''),
         count(*), round(sum(coalesce(n.weight, 0))::numeric, 2), round(sum(coalesce(n.bad_kg, 0))::numeric, 2)
    FROM new_rolls n
   GROUP BY 1, 2, 3, 4, 5
  ON CONFLICT (job_date, mach_code, ord_serl, day_gubun, lot_no) DO UPDATE
     SET roll_cnt = m.roll_cnt + EXCLUDED.roll_cnt,
         weight = round((m.weight + EXCLUDED.weight)::numeric, 2),
         bad_kg = round((m.bad_kg + EXCLUDED.bad_kg)::numeric, 2);
  UPDATE mk_daymake SET job_date = replace(job_date COLLATE "C", '-', '/')
   WHERE roll_num IN (SELECT n.roll_num FROM new_rolls n WHERE strpos(n.job_date COLLATE "C", '-') > 0);
  RETURN NULL;
END $$;
)";

const char* const kMovingColumns = "JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, WEIGHT, BAD_KG";

db::SchemaObject mainTrigger(const char* name, const std::string& event, const std::string& body, const char* pgName,
                             const std::string& pgEvent)
{
    return {name, std::string("CREATE TRIGGER ") + name + " AFTER " + event + " ON MK_DAYMAKE\nBEGIN\n" + body + "END", true,
            std::string(kPgMainFunction) + "CREATE TRIGGER " + pgName + " AFTER " + pgEvent
                + " ON mk_daymake FOR EACH ROW EXECUTE FUNCTION mk_daymake_main_keep();"};
}

// The made-style mark: a new production row (the first roll of an order line, day and lot) marks
// the line's style made (IS_MAKE 'Y') with that day, unless it is marked with that day or an
// earlier one. A roll dated before the mark moves it back; nothing clears it. The line is found by
// its key under either date form; the style by its own.
const char* const kMadeStyleSql =
    "UPDATE MK_JSTYLE SET IS_MAKE = 'Y', MAKE_DATE = NEW.JOB_DATE\n"
    " WHERE COM_CODE = (SELECT O.COM_CODE FROM MK_DAY_ORDER O WHERE O.ORDER_DATE IN (NEW.JOB_DATE, REPLACE(NEW.JOB_DATE, '/', '-'))\n"
    "   AND O.MACH_CODE = NEW.MACH_CODE AND O.DAY_GUBUN = NEW.DAY_GUBUN AND O.ORD_SERL = NEW.ORD_SERL LIMIT 1)\n"
    "   AND PO_NO = (SELECT O.PO_NO FROM MK_DAY_ORDER O WHERE O.ORDER_DATE IN (NEW.JOB_DATE, REPLACE(NEW.JOB_DATE, '/', '-'))\n"
    "   AND O.MACH_CODE = NEW.MACH_CODE AND O.DAY_GUBUN = NEW.DAY_GUBUN AND O.ORD_SERL = NEW.ORD_SERL LIMIT 1)\n"
    "   AND (IFNULL(IS_MAKE, 'N') <> 'Y' OR IFNULL(MAKE_DATE, '') = '' OR MAKE_DATE > NEW.JOB_DATE);\n";

const char* const kPgMadeStyle = R"(
CREATE OR REPLACE FUNCTION mk_daymake_main_made() RETURNS trigger LANGUAGE plpgsql  SET plan_cache_mode = auto AS $$
DECLARE
  v_com mk_jstyle.com_code%TYPE;
  v_po mk_jstyle.po_no%TYPE;
BEGIN
  SELECT o.com_code, o.po_no INTO v_com, v_po FROM mk_day_order o
   WHERE o.order_date IN (NEW.job_date, replace(NEW.job_date COLLATE "C", '/', '-') COLLATE knt)
     AND o.mach_code = NEW.mach_code AND o.day_gubun = NEW.day_gubun AND o.ord_serl = NEW.ord_serl LIMIT 1;
  IF FOUND THEN
    UPDATE mk_jstyle SET is_make = 'Y', make_date = NEW.job_date
     WHERE com_code = v_com AND po_no = v_po
       AND (coalesce(is_make, 'N') <> 'Y' OR coalesce(make_date, '') = '' OR make_date > NEW.job_date);
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER tr_mk_daymake_main_made AFTER INSERT ON mk_daymake_main FOR EACH ROW EXECUTE FUNCTION mk_daymake_main_made();
)";

} // namespace

// The styles that have production rows but no mark, or a mark later than their first production
// day, with that day: what the upgrade marks and the check lists.
std::string fnUnmarkedMadeStylesSql()
{
    // The order line of a day is found under either way of writing its date, each as an equality of
    // its own: a join on either of two values is one the server can only nest, row by row.
    auto lines = [](const std::string& date) {
        return "SELECT O.COM_CODE, O.PO_NO, M.JOB_DATE FROM MK_DAYMAKE_MAIN M INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = " + date
            + " AND O.MACH_CODE = M.MACH_CODE AND O.DAY_GUBUN = M.DAY_GUBUN AND O.ORD_SERL = M.ORD_SERL WHERE M.ROLL_CNT > 0";
    };
    return "SELECT J.COM_CODE, J.PO_NO, F.FIRST_DAY, J.IS_MAKE, J.MAKE_DATE FROM MK_JSTYLE J INNER JOIN "
           "(SELECT D.COM_CODE, D.PO_NO, MIN(D.JOB_DATE) AS FIRST_DAY FROM (" + lines("M.JOB_DATE") + " UNION ALL "
           + lines("REPLACE(M.JOB_DATE, '/', '-')") + ") D GROUP BY D.COM_CODE, D.PO_NO) F "
           "ON F.COM_CODE = J.COM_CODE AND F.PO_NO = J.PO_NO "
           "WHERE ISNULL(J.IS_MAKE, 'N') <> 'Y' OR ISNULL(J.MAKE_DATE, '') = '' OR J.MAKE_DATE > F.FIRST_DAY";
}

std::vector<db::SchemaObject> fnRollSchema()
{
    const std::string stamps = R"(
            INS_DATE       DATETIME,
            INS_SCODE      VARCHAR(8),
            UP_DATE        DATETIME,
            UP_SCODE       VARCHAR(8))";
    std::string moving = kMovingColumns;
    std::string pgMoving;
    for (char ch : moving) pgMoving += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return {
        // LAST_CHK_DATE and LAST_CHK_IPT: the date and room of the roll's last inspection (NULL
        // without one), kept by the inspections' triggers (fabric/flag_triggers.cpp) for the fabric
        // stock of a date, which reads the room of every roll of the year.
        {"MK_DAYMAKE", "CREATE TABLE MK_DAYMAKE (" + std::string(kRollColumns) + stamps
                           + ",\n            LAST_CHK_DATE  VARCHAR(10),\n            LAST_CHK_IPT   VARCHAR(2)"
                             ",\n            CONSTRAINT PK_MK_DAYMAKE PRIMARY KEY (ROLL_NUM))"},
        // By order line and lot, then what the fabric stock of a date groups the rolls of the year
        // by (the room and state of the roll's last inspection, fabric/stock/fabric_stock.cpp) and
        // sums, so that its pass over the rolls reads this index in its order, without a sort; and
        // the defect weight, which the production check sums per line and lot beside the weight.
        {"IX_MK_DAYMAKE_LINE",
         "CREATE INDEX IX_MK_DAYMAKE_LINE ON MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, LAST_CHK_IPT, IPT_CODE, "
         "CHK_STATUS, LAST_CHK_DATE, WEIGHT, BAD_KG)"},
        // The few rolls inspected again after a day (the fabric stock of a date looks at their
        // inspections): found by their last inspection's date, not by a pass over the year's rolls.
        {"IX_MK_DAYMAKE_LAST_CHK", "CREATE INDEX IX_MK_DAYMAKE_LAST_CHK ON MK_DAYMAKE (LAST_CHK_DATE)"},
        {"IX_MK_DAYMAKE_NOTE", "CREATE INDEX IX_MK_DAYMAKE_NOTE ON MK_DAYMAKE (NOTE)"},
        // On the server alone, the roll number in one normal form (upper case, no trailing blanks,
        // compared by its bytes: `UPPER(RTRIM(x)) COLLATE BINARY` as the server writes it), for
        // the defect query that meets each inspection's roll key with its roll's
        // (fnDefectSumSql): the keys may differ in case and trailing blanks, which the knt
        // collation forgives at the cost of a sort key per value, and this is a byte comparison.
        // Not on SQLite, whose index would call the program's own functions and so refuse every
        // roll written by a connection without them (the floor's system writes this table
        // directly); there the KNT collation is cheap. Not unique: the primary key keeps the roll
        // numbers apart under the collation already, and a second rule under another equality
        // could only refuse a roll the key lets in. The server learns the expression's
        // statistics only by an ANALYZE; without them it guesses many rolls a key and reaches
        // the rolls by another index. It carries what the defect query reads of a roll (its line,
        // weight, knitter and number), so that a year's million look-ups read the index alone and
        // not a row of the table each; each of these columns is in another index already, so no
        // update that could stay in its page loses that by them.
        {"IX_MK_DAYMAKE_ROLL_KEY", "", false,
         "CREATE INDEX ix_mk_daymake_roll_key ON mk_daymake ((upper(knt_rtrim(roll_num)) COLLATE \"C\")) "
         "INCLUDE (job_date, mach_code, ord_serl, day_gubun, lot_no, weight, manager, roll_num); ANALYZE mk_daymake"},
        // The worker check reads a period's shifts and their workers from the index alone.
        {"IX_MK_DAYMAKE_WORKER", "CREATE INDEX IX_MK_DAYMAKE_WORKER ON MK_DAYMAKE (JOB_DATE, MACH_CODE, DAY_GUBUN, MANAGER)"},
        {"MK_DAYMAKE_DEL", "CREATE TABLE MK_DAYMAKE_DEL (" + std::string(kRollColumns) + "\n            IP VARCHAR(40),"
                               + stamps + ")"},
        {"IX_MK_DAYMAKE_DEL_ROLL", "CREATE INDEX IX_MK_DAYMAKE_DEL_ROLL ON MK_DAYMAKE_DEL (ROLL_NUM)"},
        {"MK_DAYMAKE_MAIN", R"(CREATE TABLE MK_DAYMAKE_MAIN (
            JOB_DATE  VARCHAR(10) NOT NULL,
            MACH_CODE VARCHAR(10) NOT NULL,
            ORD_SERL  INT NOT NULL,
            DAY_GUBUN CHAR(1) NOT NULL,
            LOT_NO    NVARCHAR(30) NOT NULL DEFAULT '',
            ROLL_CNT  INT NOT NULL DEFAULT 0,
            WEIGHT    DECIMAL(12,2) NOT NULL DEFAULT 0,
            BAD_KG    DECIMAL(12,2) NOT NULL DEFAULT 0,
            CONSTRAINT PK_MK_DAYMAKE_MAIN PRIMARY KEY (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO)))"},
        {"TR_MK_DAYMAKE_MAIN_INS",
         std::string("CREATE TRIGGER TR_MK_DAYMAKE_MAIN_INS AFTER INSERT ON MK_DAYMAKE\nBEGIN\n") + addRoll("NEW") + kSlashTheDate + "END", true,
         std::string(kPgAddRolls)
             + "CREATE TRIGGER tr_mk_daymake_main_ins AFTER INSERT ON mk_daymake REFERENCING NEW TABLE AS new_rolls "
               "FOR EACH STATEMENT EXECUTE FUNCTION mk_daymake_main_add();"},
        mainTrigger("TR_MK_DAYMAKE_MAIN_UPD", "UPDATE OF " + moving, takeRoll("OLD") + addRoll("NEW") + kSlashTheDate,
                    "tr_mk_daymake_main_upd", "UPDATE OF " + pgMoving),
        mainTrigger("TR_MK_DAYMAKE_MAIN_DEL", "DELETE", takeRoll("OLD"), "tr_mk_daymake_main_del", "DELETE"),
        {"TR_MK_DAYMAKE_MAIN_MADE",
         std::string("CREATE TRIGGER TR_MK_DAYMAKE_MAIN_MADE AFTER INSERT ON MK_DAYMAKE_MAIN\nBEGIN\n") + kMadeStyleSql + "END", true,
         kPgMadeStyle},
    };
}

std::vector<db::SchemaRewrite> fnProductionRewrites()
{
    // Order lines and rolls of older writers dated "YYYY-MM-DD" take the slashed date. A line whose
    // slashed twin (same machine, shift and serial) exists keeps its date: it cannot take the
    // twin's key, and the rolls of that key belong to the twin. The production rows of dashed rolls
    // are added to the row of the slashed date first, so that the rolls' own update (through the
    // triggers, which count under the slashed date) moves nothing.
    const char* const sameMainKey = "S.JOB_DATE = REPLACE(D.JOB_DATE, '-', '/') AND S.MACH_CODE = D.MACH_CODE "
                                    "AND S.ORD_SERL = D.ORD_SERL AND S.DAY_GUBUN = D.DAY_GUBUN AND S.LOT_NO = D.LOT_NO";
    // Looked up by its key from the slashed row (a search over the table for every row would take
    // the square of the table).
    const std::string dashedTwin = "FROM MK_DAYMAKE_MAIN D WHERE D.JOB_DATE = REPLACE(MK_DAYMAKE_MAIN.JOB_DATE, '/', '-') "
                                   "AND D.MACH_CODE = MK_DAYMAKE_MAIN.MACH_CODE AND D.ORD_SERL = MK_DAYMAKE_MAIN.ORD_SERL "
                                   "AND D.DAY_GUBUN = MK_DAYMAKE_MAIN.DAY_GUBUN AND D.LOT_NO = MK_DAYMAKE_MAIN.LOT_NO";
    // The styles whose rolls were stored before the mark had a writer take it from their first day.
    const std::string marks = "UPDATE MK_JSTYLE SET IS_MAKE = 'Y', MAKE_DATE = (SELECT U.FIRST_DAY FROM (" + fnUnmarkedMadeStylesSql()
        + ") U WHERE U.COM_CODE = MK_JSTYLE.COM_CODE AND U.PO_NO = MK_JSTYLE.PO_NO) WHERE EXISTS (SELECT 1 FROM ("
        + fnUnmarkedMadeStylesSql() + ") U WHERE U.COM_CODE = MK_JSTYLE.COM_CODE AND U.PO_NO = MK_JSTYLE.PO_NO)";
    std::vector<db::SchemaRewrite> rewrites = {{5,
             {"UPDATE MK_DAY_ORDER SET ORDER_DATE = REPLACE(ORDER_DATE, '-', '/') WHERE ORDER_DATE LIKE '____-__-__' "
              "AND NOT EXISTS (SELECT 1 FROM MK_DAY_ORDER T WHERE T.ORDER_DATE = REPLACE(MK_DAY_ORDER.ORDER_DATE, '-', '/') "
              "AND T.MACH_CODE = MK_DAY_ORDER.MACH_CODE AND T.DAY_GUBUN = MK_DAY_ORDER.DAY_GUBUN "
              "AND T.ORD_SERL = MK_DAY_ORDER.ORD_SERL)",
              std::string("INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) "
                          "SELECT REPLACE(D.JOB_DATE, '-', '/'), D.MACH_CODE, D.ORD_SERL, D.DAY_GUBUN, D.LOT_NO, 0, 0, 0 "
                          "FROM MK_DAYMAKE_MAIN D WHERE D.JOB_DATE LIKE '____-__-__' AND NOT EXISTS "
                          "(SELECT 1 FROM MK_DAYMAKE_MAIN S WHERE ")
                  + sameMainKey + ")",
              "UPDATE MK_DAYMAKE_MAIN SET ROLL_CNT = ROLL_CNT + (SELECT D.ROLL_CNT " + dashedTwin
                  + "), WEIGHT = ROUND(WEIGHT + (SELECT D.WEIGHT " + dashedTwin + "), 2), BAD_KG = ROUND(BAD_KG + (SELECT D.BAD_KG "
                  + dashedTwin + "), 2) WHERE JOB_DATE IN (SELECT REPLACE(X.JOB_DATE, '-', '/') FROM MK_DAYMAKE_MAIN X "
                  "WHERE X.JOB_DATE LIKE '____-__-__') AND EXISTS (SELECT 1 " + dashedTwin + ")",
              "DELETE FROM MK_DAYMAKE_MAIN WHERE JOB_DATE LIKE '____-__-__'",
              "UPDATE MK_DAYMAKE SET JOB_DATE = REPLACE(JOB_DATE, '-', '/') WHERE JOB_DATE LIKE '____-__-__'"}}};
    rewrites.push_back({6, {marks}});
    return rewrites;
}

} // namespace production
