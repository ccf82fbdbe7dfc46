#include "scm/area.h"

#include "app/demo_data.h"
#include "db/registry.h"
#include "scm/reconciliation/KNTQ0902_1.h"
#include "scm/mapping/KNTI0229_1.h"
#include "scm/scm_gateway.h"
#include "scm/transfer/KNTI0901_1.h"
#include "scm/transfer/scm_transfer.h"

namespace {

void registerProcedures(db::Registry& registry)
{
    scm::fnScmRegisterProcedures(registry);
    scm::fnScmRegisterReceivers();
}

QStringList demoRights()
{
    QStringList sql;
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        for (const char* screen : {"KNTI0901_1", "KNTI0229_1"})
            sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                                  " SELECT '%1', '%2', '1', '0', '1', '0' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                  "WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                       .arg(QLatin1String(user), QLatin1String(screen));
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                              " SELECT '%1', 'KNTQ0902_1', '0', '0', '1', '0' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                              "WHERE EMP_CODE = '%1' AND PRG_CODE = 'KNTQ0902_1')")
                   .arg(QLatin1String(user));
    return sql;
}

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnScmKeyedRecords()
{
    return {
        {"MK_SCM_TRANSFER", {"거래처의 당일 전송", "Lần chuyển dữ liệu trong ngày của khách hàng"}},
        {"MK_SCM_TRANSFER_DOC", {"전송된 문서", "Chứng từ đã chuyển"}},
    };
}

} // namespace

const app::Area& fnScmArea()
{
    static const app::Area area{
        .name = "scm",
        .schemaVersion = 2,
        .screens =
            {
                {"KNTI0901_1", [] { return new KNTI0901_1; }},
                {"KNTQ0902_1", [] { return new KNTQ0902_1; }},
                {"KNTI0229_1", [] { return new KNTI0229_1; }},
            },
        .schema = scm::fnScmSchema,
        .procedures = registerProcedures,
        .demoData = demoRights,
        .checks = scm::fnScmChecks,
        .keyedRecords = fnScmKeyedRecords,
    };
    return area;
}

namespace scm {

std::vector<db::SchemaObject> fnScmSchema()
{
    return {
        // One row per run of a kind, day and customer: the run took it first, so two runs of one
        // day take turns. RESULT: "Q" queued, "P" pending at the outbox, "S" delivered.
        {"MK_SCM_TRANSFER", R"(CREATE TABLE MK_SCM_TRANSFER (
            SCM_KIND   VARCHAR(10) NOT NULL,
            JOB_DATE   VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            RUN_TIME   DATETIME,
            RUN_SCODE  VARCHAR(8),
            DOC_CNT    INT,
            TOT_KG     DECIMAL(14,2),
            RESULT     CHAR(1),
            CONSTRAINT PK_MK_SCM_TRANSFER PRIMARY KEY (SCM_KIND, JOB_DATE, COM_CODE)))"},
        // The documents a run holds at the subsidiary: a rerun withdraws those gone at the mill,
        // the check compares their kilograms with what the subsidiary holds.
        {"MK_SCM_TRANSFER_DOC", R"(CREATE TABLE MK_SCM_TRANSFER_DOC (
            SCM_KIND   VARCHAR(10) NOT NULL,
            XFER_KEY   VARCHAR(40) NOT NULL,
            JOB_DATE   VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            ROW_CNT    INT,
            DOC_KG     DECIMAL(14,2),
            CONSTRAINT PK_MK_SCM_TRANSFER_DOC PRIMARY KEY (SCM_KIND, XFER_KEY)))"},
        {"IX_MK_SCM_TRANSFER_DOC_RUN", "CREATE INDEX IX_MK_SCM_TRANSFER_DOC_RUN ON MK_SCM_TRANSFER_DOC (SCM_KIND, JOB_DATE, COM_CODE)"},
        // The knitted kilograms: each roll of the day under its machine order.
        {"MAKE_VIEW_NAME_NO_KG_LOT", R"(CREATE VIEW MAKE_VIEW_NAME_NO_KG_LOT AS
            SELECT A.JOB_DATE, B.COM_CODE, B.PO_NO, B.WS_SERL, B.NAME_NO, A.LOT_NO, A.WEIGHT,
                   A.MACH_CODE, A.DAY_GUBUN, A.ORD_SERL, A.ROLL_NUM
            FROM MK_DAYMAKE A
            INNER JOIN MK_DAY_ORDER B ON A.JOB_DATE = B.ORDER_DATE AND A.MACH_CODE = B.MACH_CODE
                AND A.ORD_SERL = B.ORD_SERL AND A.DAY_GUBUN = B.DAY_GUBUN)"},
        // The partners of a style ("입출고처") beside its stored order number of the subsidiary: its
        // customer, the senders of its yarn receipts and the ship-tos of its shipment lines, each
        // with the code the subsidiary knows it by.
        {"vina_cust_view", R"(CREATE VIEW vina_cust_view AS
            SELECT Z.COM_CODE, Z.STYLE_NO, Z.PO_NO, Z.PONO, T.CODE AS CUST_CODE, T.SNAME AS CUST_NAME, T.VINA_CODE
            FROM MK_JSTYLE Z INNER JOIN TSL15 T ON T.CODE = Z.COM_CODE
            UNION
            SELECT Z.COM_CODE, Z.STYLE_NO, Z.PO_NO, Z.PONO, T.CODE, T.SNAME, T.VINA_CODE
            FROM MK_JSTYLE Z
            INNER JOIN MK_YARN_IPHA_MAIN M ON M.PO_NO = Z.PO_NO AND M.COM_CODE = Z.COM_CODE
            INNER JOIN MK_YARN_IPHA I ON I.IPHA_NO = M.IPHA_NO AND I.IPHA_DATE = M.IPHA_DATE
            INNER JOIN TSL15 T ON T.CODE = I.IPGO_COM
            UNION
            SELECT Z.COM_CODE, Z.STYLE_NO, Z.PO_NO, Z.PONO, T.CODE, T.SNAME, T.VINA_CODE
            FROM MK_JSTYLE Z
            INNER JOIN MK_CHULHA_LOT L ON L.PO_NO = Z.PO_NO AND L.COM_CODE = Z.COM_CODE
            INNER JOIN TSL15 T ON T.CODE = L.CHULHA_COM)"},
        // The styles with production on a job date.
        {"MAKE_VIEW_STYLE", R"(CREATE VIEW MAKE_VIEW_STYLE AS
            SELECT DISTINCT V.PO_NO, V.JOB_DATE, V.COM_CODE, Z.STYLE_NO
            FROM MAKE_VIEW_NAME_NO_KG_LOT V
            INNER JOIN MK_JSTYLE Z ON V.PO_NO = Z.PO_NO AND V.COM_CODE = Z.COM_CODE)"},
    };
}

} // namespace scm
