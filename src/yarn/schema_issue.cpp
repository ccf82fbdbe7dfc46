// The issue documents: the yarn handed to a knitting machine for a day order. A header per paper
// number and date (one style each), a line per stock group; the boxes themselves are the out-log's
// kind '0' rows, which carry no machine.
//
// MK_WS_CHANGE_SUB logs every change of an allocation's kilograms (MK_WS_STYLE_SUB), whoever writes
// it: the change, the knitter it was allocated to and the time the writer stamped on the row (its
// new UP_DATE, or its INS_DATE when inserted), else the database's now. A change of knitter is two
// rows: the old knitter's kilograms out, the new one's in. The issue screen's need sums these rows.
#include "yarn/yarn.h"

namespace {

const char* const kChangeColumns =
    "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, DIFF_YARN, INS_DATE, CHANGE_DATE)\n";

// One logged row of `row` (NEW or OLD) with the kilograms `diff` at the time `at`, where `when` holds.
std::string changeRow(const char* row, const std::string& diff, const char* at, const std::string& when)
{
    return std::string("SELECT ") + row + ".PO_NO, " + row + ".COM_CODE, " + row + ".WS_SERL, " + row + ".NAME_NO, " + row
        + ".STEP, " + row + ".SUBCON_COM, " + diff + ", T.AT, replace(substr(T.AT, 1, 10), '-', '/') FROM (SELECT " + at
        + " AS AT) T WHERE " + when;
}

const char* const kSameKnitter = "IFNULL(NEW.SUBCON_COM, '') = IFNULL(OLD.SUBCON_COM, '')";
const char* const kUpdateAt = "CASE WHEN NEW.UP_DATE IS NOT NULL AND NEW.UP_DATE IS NOT OLD.UP_DATE THEN NEW.UP_DATE ELSE knt_getdate() END";

std::string sqliteTrigger(const char* name, const char* event, const char* when, const std::string& rows)
{
    return std::string("CREATE TRIGGER ") + name + " AFTER " + event + " ON MK_WS_STYLE_SUB\n" + when + "\nBEGIN\n" + kChangeColumns
        + rows + ";\nEND";
}

const char* const kPgChangeFunction = R"(
CREATE OR REPLACE FUNCTION mk_ws_style_sub_kg_log() RETURNS trigger LANGUAGE plpgsql  SET plan_cache_mode = auto AS $$
DECLARE
  v_at text;
BEGIN
  IF TG_OP = 'INSERT' THEN
    v_at := coalesce(NEW.ins_date, knt_getdate());
  ELSIF TG_OP = 'UPDATE' THEN
    v_at := CASE WHEN NEW.up_date IS NOT NULL AND NEW.up_date IS DISTINCT FROM OLD.up_date THEN NEW.up_date
                 ELSE knt_getdate() END;
  ELSE
    v_at := knt_getdate();
  END IF;
  IF TG_OP = 'UPDATE' AND coalesce(NEW.subcon_com, '') = coalesce(OLD.subcon_com, '') THEN
    IF coalesce(NEW.alloc_kg, 0) <> coalesce(OLD.alloc_kg, 0) THEN
      INSERT INTO mk_ws_change_sub (po_no, com_code, ws_serl, name_no, step, subcon_com, diff_yarn, ins_date, change_date)
      VALUES (NEW.po_no, NEW.com_code, NEW.ws_serl, NEW.name_no, NEW.step, NEW.subcon_com,
              coalesce(NEW.alloc_kg, 0) - coalesce(OLD.alloc_kg, 0), v_at, replace(left(v_at, 10), '-', '/'));
    END IF;
    RETURN NULL;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') AND coalesce(OLD.alloc_kg, 0) <> 0 THEN
    INSERT INTO mk_ws_change_sub (po_no, com_code, ws_serl, name_no, step, subcon_com, diff_yarn, ins_date, change_date)
    VALUES (OLD.po_no, OLD.com_code, OLD.ws_serl, OLD.name_no, OLD.step, OLD.subcon_com, -coalesce(OLD.alloc_kg, 0), v_at,
            replace(left(v_at, 10), '-', '/'));
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') AND coalesce(NEW.alloc_kg, 0) <> 0 THEN
    INSERT INTO mk_ws_change_sub (po_no, com_code, ws_serl, name_no, step, subcon_com, diff_yarn, ins_date, change_date)
    VALUES (NEW.po_no, NEW.com_code, NEW.ws_serl, NEW.name_no, NEW.step, NEW.subcon_com, coalesce(NEW.alloc_kg, 0), v_at,
            replace(left(v_at, 10), '-', '/'));
  END IF;
  RETURN NULL;
END $$;
)";

db::SchemaObject changeTrigger(const char* name, const char* event, const char* when, const std::string& rows,
                               const char* pgName, const char* pgEvent)
{
    return {name, sqliteTrigger(name, event, when, rows), true,
            std::string(kPgChangeFunction) + "CREATE TRIGGER " + pgName + " AFTER " + pgEvent
                + " ON mk_ws_style_sub FOR EACH ROW EXECUTE FUNCTION mk_ws_style_sub_kg_log();"};
}

} // namespace

std::vector<db::SchemaObject> fnIssueSchema()
{
    std::vector<db::SchemaObject> objects = {
        {"MK_INPUT_PAPER", R"(CREATE TABLE MK_INPUT_PAPER (
            PAPER_NO   VARCHAR(12) NOT NULL,
            OUT_DATE   VARCHAR(10) NOT NULL,
            PO_NO      VARCHAR(10),
            COM_CODE   VARCHAR(4),
            WS_SERL    VARCHAR(10),
            NAME_NO    INT,
            MACH_CODE  VARCHAR(10),
            CARRY_ID   VARCHAR(8),
            GOT_ID     VARCHAR(8),
            NOTE       NVARCHAR(50),
            SMP_NO     VARCHAR(31),
            BODY_GUBUN VARCHAR(4),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_INPUT_PAPER PRIMARY KEY (PAPER_NO, OUT_DATE)))"},
        {"IX_MK_INPUT_PAPER_PO", "CREATE INDEX IX_MK_INPUT_PAPER_PO ON MK_INPUT_PAPER (COM_CODE, PO_NO, WS_SERL, NAME_NO)"},
        {"IX_MK_INPUT_PAPER_DATE", "CREATE INDEX IX_MK_INPUT_PAPER_DATE ON MK_INPUT_PAPER (OUT_DATE)"},
        {"MK_YI_CONTENT", R"(CREATE TABLE MK_YI_CONTENT (
            PAPER_NO   VARCHAR(12) NOT NULL,
            OUT_DATE   VARCHAR(10) NOT NULL,
            PO_NO      VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            MACH_CODE  VARCHAR(10) NOT NULL,
            YARN_CODE  VARCHAR(5) NOT NULL,
            LOT_NO     NVARCHAR(30) NOT NULL,
            IPGO_COM   VARCHAR(4),
            PASS_COM   VARCHAR(4),
            BRAND      NVARCHAR(30),
            BOX_CNT    DECIMAL(7,0),
            CONE_CNT   DECIMAL(7,0),
            WEIGHT     DECIMAL(12,2),
            JANSA_YN   CHAR(1),
            SUNYUM     CHAR(1),
            CG_CODE    VARCHAR(2) NOT NULL,
            BL_CODE    VARCHAR(8) NOT NULL,
            SMP        CHAR(1),
            NOTE       NVARCHAR(100),
            INS_DATE   DATETIME,
            INS_SCODE  VARCHAR(8)))"},
        // The entry save tests a line's existence by these columns itself; brand and supplier may be
        // NULL, so the index is not unique.
        {"IX_MK_YI_CONTENT_KEY",
         "CREATE INDEX IX_MK_YI_CONTENT_KEY ON MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, YARN_CODE, LOT_NO)"},
        {"IX_MK_YI_CONTENT_DATE", "CREATE INDEX IX_MK_YI_CONTENT_DATE ON MK_YI_CONTENT (OUT_DATE)"},
        {"MK_WS_CHANGE_SUB", R"(CREATE TABLE MK_WS_CHANGE_SUB (
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            WS_SERL     SMALLINT NOT NULL,
            NAME_NO     INT NOT NULL,
            STEP        INT NOT NULL,
            SUBCON_COM  VARCHAR(4),
            DIFF_YARN   DECIMAL(12,2),
            INS_DATE    DATETIME NOT NULL,
            CHANGE_DATE VARCHAR(10)))"},
        {"IX_MK_WS_CHANGE_SUB_COMBO",
         "CREATE INDEX IX_MK_WS_CHANGE_SUB_COMBO ON MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO)"},
        // The floor-stock checks of yarn on the knitting floor; rows come from outside the program.
        {"MK_FAC_CHK", R"(CREATE TABLE MK_FAC_CHK (
            PO_NO     VARCHAR(10) NOT NULL,
            COM_CODE  VARCHAR(4) NOT NULL,
            WS_SERL   SMALLINT NOT NULL,
            NAME_NO   INT NOT NULL,
            YARN_CODE VARCHAR(5) NOT NULL,
            YARN_KG   DECIMAL(12,2),
            CHK_DATE  VARCHAR(10) NOT NULL))"},
        {"IX_MK_FAC_CHK_COMBO", "CREATE INDEX IX_MK_FAC_CHK_COMBO ON MK_FAC_CHK (PO_NO, COM_CODE, WS_SERL, NAME_NO)"},
    };
    const std::string same = kSameKnitter;
    const std::string other = std::string("NOT (") + kSameKnitter + ")";
    objects.push_back(changeTrigger(
        "TR_MK_WS_STYLE_SUB_KG_INS", "INSERT", "WHEN IFNULL(NEW.ALLOC_KG, 0) <> 0",
        changeRow("NEW", "IFNULL(NEW.ALLOC_KG, 0)", "IFNULL(NEW.INS_DATE, knt_getdate())", "1 = 1"), "tr_mk_ws_style_sub_kg_ins",
        "INSERT"));
    objects.push_back(changeTrigger(
        "TR_MK_WS_STYLE_SUB_KG_UPD", "UPDATE OF ALLOC_KG, SUBCON_COM",
        "WHEN IFNULL(NEW.ALLOC_KG, 0) <> IFNULL(OLD.ALLOC_KG, 0) OR NOT (IFNULL(NEW.SUBCON_COM, '') = IFNULL(OLD.SUBCON_COM, ''))",
        changeRow("NEW", "IFNULL(NEW.ALLOC_KG, 0) - IFNULL(OLD.ALLOC_KG, 0)", kUpdateAt, same) + "\nUNION ALL "
            + changeRow("OLD", "-IFNULL(OLD.ALLOC_KG, 0)", kUpdateAt, other + " AND IFNULL(OLD.ALLOC_KG, 0) <> 0") + "\nUNION ALL "
            + changeRow("NEW", "IFNULL(NEW.ALLOC_KG, 0)", kUpdateAt, other + " AND IFNULL(NEW.ALLOC_KG, 0) <> 0"),
        "tr_mk_ws_style_sub_kg_upd", "UPDATE OF alloc_kg, subcon_com"));
    objects.push_back(changeTrigger("TR_MK_WS_STYLE_SUB_KG_DEL", "DELETE", "WHEN IFNULL(OLD.ALLOC_KG, 0) <> 0",
                                    changeRow("OLD", "-IFNULL(OLD.ALLOC_KG, 0)", "knt_getdate()", "1 = 1"),
                                    "tr_mk_ws_style_sub_kg_del", "DELETE"));
    return objects;
}
