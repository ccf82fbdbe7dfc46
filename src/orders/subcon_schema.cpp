// Tables of the order area's read side and of subcontract knitting: the log of style-number
// changes (MK_STYLE_CHANGE, written only by a trigger on MK_JSTYLE), the subcontract knitting
// sheet of a worksheet for one knitter (MK_SUBCON_SHEET) and that knitter's loss rate per yarn
// (MK_YARN_SUB), which keeps the rate within its declared DECIMAL(6,2).
//
// A style-number change row is written whenever STYLE_NO takes another text (letter case counts;
// NULL counts as empty), with the style's customer and PO number, the number before and after,
// CHANGE_DATE the day of the time the writer stamped on the style (its new UP_DATE), else of now,
// as "YYYY/MM/DD", INS_DATE that time and INS_SCODE the writer's UP_SCODE.
#include "orders/orders.h"

namespace {

const char* const kSqliteStyleTrigger = R"(CREATE TRIGGER TR_MK_JSTYLE_STYLE_NO AFTER UPDATE OF STYLE_NO ON MK_JSTYLE
WHEN IFNULL(NEW.STYLE_NO, '') <> IFNULL(OLD.STYLE_NO, '') COLLATE BINARY
BEGIN
INSERT INTO MK_STYLE_CHANGE (CHANGE_DATE, COM_CODE, PO_NO, P_STYLE_NO, C_STYLE_NO, INS_SCODE, INS_DATE)
SELECT replace(substr(T.AT, 1, 10), '-', '/'), NEW.COM_CODE, NEW.PO_NO, OLD.STYLE_NO, NEW.STYLE_NO, NEW.UP_SCODE, T.AT
  FROM (SELECT CASE WHEN NEW.UP_DATE IS NOT NULL AND NEW.UP_DATE IS NOT OLD.UP_DATE THEN NEW.UP_DATE
                    ELSE knt_getdate() END AS AT) T;
END)";

const char* const kPgStyleTrigger = R"(
CREATE OR REPLACE FUNCTION mk_jstyle_style_no_log() RETURNS trigger LANGUAGE plpgsql  SET plan_cache_mode = auto AS $$
DECLARE
  v_at text;
BEGIN
  IF coalesce(NEW.style_no, '') COLLATE "C" = coalesce(OLD.style_no, '') COLLATE "C" THEN RETURN NULL; END IF;
  v_at := CASE WHEN NEW.up_date IS NOT NULL AND NEW.up_date IS DISTINCT FROM OLD.up_date THEN NEW.up_date
               ELSE knt_getdate() END;
  INSERT INTO mk_style_change (change_date, com_code, po_no, p_style_no, c_style_no, ins_scode, ins_date)
  VALUES (replace(left(v_at, 10), '-', '/'), NEW.com_code, NEW.po_no, OLD.style_no, NEW.style_no, NEW.up_scode, v_at);
  RETURN NULL;
END $$;
CREATE TRIGGER tr_mk_jstyle_style_no AFTER UPDATE OF style_no ON mk_jstyle
  FOR EACH ROW EXECUTE FUNCTION mk_jstyle_style_no_log();)";

} // namespace

std::vector<db::SchemaObject> fnSubconSchema()
{
    return {
        {"MK_STYLE_CHANGE", R"(CREATE TABLE MK_STYLE_CHANGE (
            CHANGE_DATE VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            PO_NO       VARCHAR(10),
            P_STYLE_NO  NVARCHAR(50),
            C_STYLE_NO  NVARCHAR(50),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME))"},
        {"IX_MK_STYLE_CHANGE_DATE", "CREATE INDEX IX_MK_STYLE_CHANGE_DATE ON MK_STYLE_CHANGE (CHANGE_DATE, COM_CODE)"},
        {"TR_MK_JSTYLE_STYLE_NO", kSqliteStyleTrigger, true, kPgStyleTrigger},
        {"MK_SUBCON_SHEET", R"(CREATE TABLE MK_SUBCON_SHEET (
            PO_NO      VARCHAR(10) NOT NULL,
            SUB_COM    VARCHAR(4) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            WS_SERL    SMALLINT NOT NULL,
            IS_OVER    CHAR(1),
            OVER_DATE  VARCHAR(10),
            MACH_CNT   DECIMAL(6,0),
            UNIT_PRICE DECIMAL(12,2),
            ETC        NVARCHAR(1000),
            DAY_PLAN   DECIMAL(12,2),
            Start_Date VARCHAR(10),
            Deli_Date  VARCHAR(10),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_SUBCON_SHEET PRIMARY KEY (PO_NO, SUB_COM, COM_CODE, WS_SERL)))"},
        {"MK_YARN_SUB", R"(CREATE TABLE MK_YARN_SUB (
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            WS_SERL     SMALLINT NOT NULL,
            SUB_COM     VARCHAR(4) NOT NULL,
            YARN_CODE   VARCHAR(5) NOT NULL,
            LOSS_SUBCON DECIMAL(6,2),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            UP_DATE     DATETIME,
            UP_SCODE    VARCHAR(8),
            CONSTRAINT PK_MK_YARN_SUB PRIMARY KEY (PO_NO, COM_CODE, WS_SERL, SUB_COM, YARN_CODE),
            CONSTRAINT CK_MK_YARN_SUB_LOSS CHECK (LOSS_SUBCON > -10000 AND LOSS_SUBCON < 10000)))"},
    };
}
