// Tables of the order rounds: the round headers of a worksheet (MK_WS_STYLE), the allocations of a
// combination in a round to knitters and ship-to partners (MK_WS_STYLE_SUB), the status history of
// a combination in a round (MK_WS_STYLE_STAT) and the log of a round's ordered quantity
// (MK_WS_CHANGE), which two triggers on MK_WS_STYLE write.
//
// An allocation without ship-to holds NULL in OUT_COM; every lookup compares ISNULL(OUT_COM, '').
// A change row's INS_DATE is the time the writer stamped on the round (its new UP_DATE, or its
// INS_DATE when inserted), else the database's now, as "YYYY-MM-DD HH:MM:SS.mmm"; its
// CHANGE_DATE is that day as "YYYY/MM/DD". Nothing else writes INS_DATE, so the text a screen
// selects is the text it compares.
#include "orders/orders.h"

namespace {

// The quantity log on SQLite: one trigger per event, the same row from both.
const char* const kLogColumns =
    "INSERT INTO MK_WS_CHANGE (PO_NO, COM_CODE, STYLE_NO, WS_SERL, STEP, INS_DATE, CHANGE_DATE, YARN_KG_AFTER, "
    "DIFF_YARN, UNIT_PRICE)\n";

std::string sqliteLogTrigger(const char* name, const char* event, const char* when, const char* at, const char* before)
{
    return std::string("CREATE TRIGGER ") + name + " AFTER " + event + " ON MK_WS_STYLE\n" + when + "\nBEGIN\n"
        + kLogColumns
        + "SELECT NEW.PO_NO, NEW.COM_CODE, (SELECT J.STYLE_NO FROM MK_JSTYLE J WHERE J.COM_CODE = NEW.COM_CODE AND "
          "J.PO_NO = NEW.PO_NO), NEW.WS_SERL, NEW.STEP, T.AT, replace(substr(T.AT, 1, 10), '-', '/'), "
          "IFNULL(NEW.ORDER_QTY, 0), IFNULL(NEW.ORDER_QTY, 0) - "
        + before + ", NEW.UNIT_PRICE\n  FROM (SELECT " + at + " AS AT) T;\nEND";
}

const char* const kPgLogFunction = R"(
CREATE OR REPLACE FUNCTION mk_ws_style_qty_log() RETURNS trigger LANGUAGE plpgsql  SET plan_cache_mode = auto AS $$
DECLARE
  v_at text;
  v_before double precision := 0;
BEGIN
  IF TG_OP = 'UPDATE' THEN
    IF coalesce(NEW.order_qty, 0) = coalesce(OLD.order_qty, 0) THEN RETURN NULL; END IF;
    v_before := coalesce(OLD.order_qty, 0);
    v_at := CASE WHEN NEW.up_date IS NOT NULL AND NEW.up_date IS DISTINCT FROM OLD.up_date THEN NEW.up_date
                 ELSE knt_getdate() END;
  ELSE
    IF coalesce(NEW.order_qty, 0) = 0 THEN RETURN NULL; END IF;
    v_at := coalesce(NEW.ins_date, knt_getdate());
  END IF;
  INSERT INTO mk_ws_change (po_no, com_code, style_no, ws_serl, step, ins_date, change_date, yarn_kg_after,
                            diff_yarn, unit_price)
  VALUES (NEW.po_no, NEW.com_code,
          (SELECT j.style_no FROM mk_jstyle j WHERE j.com_code = NEW.com_code AND j.po_no = NEW.po_no),
          NEW.ws_serl, NEW.step, v_at, replace(left(v_at, 10), '-', '/'), coalesce(NEW.order_qty, 0),
          coalesce(NEW.order_qty, 0) - v_before, NEW.unit_price);
  RETURN NULL;
END $$;
)";

} // namespace

std::vector<db::SchemaObject> fnRoundSchema()
{
    std::vector<db::SchemaObject> objects = {
        {"MK_WS_STYLE", R"(CREATE TABLE MK_WS_STYLE (
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            WS_SERL     SMALLINT NOT NULL,
            STEP        INT NOT NULL,
            ORDER_QTY   DECIMAL(12,2),
            CUT_SUM     DECIMAL(12,0),
            ORDER_DATE  VARCHAR(10),
            DELI_DATE   VARCHAR(10),
            UNIT_PRICE  DECIMAL(12,4),
            VND_PRICE   DECIMAL(14,2),
            STATUS      CHAR(1),
            SMP_GUBN    CHAR(1),
            TOT_SERL    VARCHAR(4),
            M_SERL      VARCHAR(3),
            CUST_SERL   VARCHAR(3),
            M_CUST_SERL VARCHAR(3),
            STAT_DATE   VARCHAR(10),
            SOYO_MEMO   NVARCHAR(200),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME,
            UP_SCODE    VARCHAR(8),
            UP_DATE     DATETIME,
            CONSTRAINT PK_MK_WS_STYLE PRIMARY KEY (PO_NO, COM_CODE, WS_SERL, STEP)))"},
        {"IX_MK_WS_STYLE_ORDER_DATE", "CREATE INDEX IX_MK_WS_STYLE_ORDER_DATE ON MK_WS_STYLE (ORDER_DATE, COM_CODE)"},
        {"MK_WS_STYLE_SUB", R"(CREATE TABLE MK_WS_STYLE_SUB (
            PO_NO      VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            WS_SERL    SMALLINT NOT NULL,
            NAME_NO    INT NOT NULL,
            STEP       INT NOT NULL,
            SUBCON_COM VARCHAR(4),
            OUT_COM    VARCHAR(4),
            ALLOC_KG   DECIMAL(12,2),
            CUT_CNT    DECIMAL(12,0),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME))"},
        {"IX_MK_WS_STYLE_SUB_ROUND",
         "CREATE INDEX IX_MK_WS_STYLE_SUB_ROUND ON MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO)"},
        {"MK_WS_STYLE_STAT", R"(CREATE TABLE MK_WS_STYLE_STAT (
            PO_NO     VARCHAR(10) NOT NULL,
            COM_CODE  VARCHAR(4) NOT NULL,
            WS_SERL   SMALLINT NOT NULL,
            STEP      INT NOT NULL,
            NAME_NO   INT NOT NULL,
            STAT_DATE VARCHAR(10) NOT NULL,
            STATUS    CHAR(1),
            INS_DATE  DATETIME,
            INS_SCODE VARCHAR(8),
            UP_DATE   DATETIME,
            UP_SCODE  VARCHAR(8),
            CONSTRAINT PK_MK_WS_STYLE_STAT PRIMARY KEY (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE)))"},
        {"MK_WS_CHANGE", R"(CREATE TABLE MK_WS_CHANGE (
            PO_NO         VARCHAR(10) NOT NULL,
            COM_CODE      VARCHAR(4) NOT NULL,
            STYLE_NO      NVARCHAR(50),
            WS_SERL       SMALLINT NOT NULL,
            STEP          INT NOT NULL,
            INS_DATE      DATETIME NOT NULL,
            CHANGE_DATE   VARCHAR(10),
            YARN_KG_AFTER DECIMAL(12,2),
            DIFF_YARN     DECIMAL(12,2),
            UNIT_PRICE    DECIMAL(12,2),
            ORD_CNT       DECIMAL(3,0),
            START_DATE    VARCHAR(10),
            DELI_DATE     VARCHAR(10),
            UP_SCODE      VARCHAR(8),
            UP_DATE       DATETIME))"},
        {"IX_MK_WS_CHANGE_ROUND", "CREATE INDEX IX_MK_WS_CHANGE_ROUND ON MK_WS_CHANGE (PO_NO, COM_CODE, WS_SERL, STEP)"},
        // the order intake of a day reads the statuses and the quantity log by their day
        {"IX_MK_WS_STYLE_STAT_DATE", "CREATE INDEX IX_MK_WS_STYLE_STAT_DATE ON MK_WS_STYLE_STAT (STAT_DATE, STATUS)"},
        {"IX_MK_WS_CHANGE_DATE", "CREATE INDEX IX_MK_WS_CHANGE_DATE ON MK_WS_CHANGE (CHANGE_DATE)"},
    };
    db::SchemaObject update{"TR_MK_WS_STYLE_QTY_UPD",
                            sqliteLogTrigger("TR_MK_WS_STYLE_QTY_UPD", "UPDATE OF ORDER_QTY",
                                             "WHEN IFNULL(NEW.ORDER_QTY, 0) <> IFNULL(OLD.ORDER_QTY, 0)",
                                             "CASE WHEN NEW.UP_DATE IS NOT NULL AND NEW.UP_DATE IS NOT OLD.UP_DATE "
                                             "THEN NEW.UP_DATE ELSE knt_getdate() END",
                                             "IFNULL(OLD.ORDER_QTY, 0)"),
                            true,
                            std::string(kPgLogFunction)
                                + "CREATE TRIGGER tr_mk_ws_style_qty_upd AFTER UPDATE OF order_qty ON mk_ws_style "
                                  "FOR EACH ROW EXECUTE FUNCTION mk_ws_style_qty_log();"};
    db::SchemaObject insert{"TR_MK_WS_STYLE_QTY_INS",
                            sqliteLogTrigger("TR_MK_WS_STYLE_QTY_INS", "INSERT", "WHEN IFNULL(NEW.ORDER_QTY, 0) <> 0",
                                             "IFNULL(NEW.INS_DATE, knt_getdate())", "0"),
                            true,
                            std::string(kPgLogFunction)
                                + "CREATE TRIGGER tr_mk_ws_style_qty_ins AFTER INSERT ON mk_ws_style "
                                  "FOR EACH ROW EXECUTE FUNCTION mk_ws_style_qty_log();"};
    objects.push_back(std::move(update));
    objects.push_back(std::move(insert));
    return objects;
}
