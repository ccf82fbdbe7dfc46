// The logs of the post-shipment corrections: one row per yarn document (MK_STUIP_CONV, its boxes'
// conversions are the MK_SYARN_CONV rows carrying the document in C_PAPER_NO) and one per fabric
// document (MK_SMAKE_CONV). Rows are inserted by the correction writers only, never changed.
#include "settlement/corrections/corrections.h"

namespace settlement {

// P_ columns hold the source order and C_ columns the target. The paper number fills its 12
// characters exactly: one letter, eight date digits and three serial digits, as in "T" + yyyymmdd
// + "007", so a longer serial would not fit. Each table stands before its own indexes.
// MK_SYARN_CONV is only indexed in this list, so it has to exist before these statements run.
std::vector<db::SchemaObject> fnCorrectionSchema()
{
    return {
        {"MK_STUIP_CONV", R"(CREATE TABLE MK_STUIP_CONV (
            CHANGE_DATE VARCHAR(10) NOT NULL,
            P_PAPER_NO  VARCHAR(12) NOT NULL,
            PAPER_DATE  VARCHAR(10),
            P_COM_CODE  VARCHAR(4),
            P_PO_NO     VARCHAR(10),
            P_WS_SERL   INT,
            P_NAME_NO   INT,
            P_YARN_CODE VARCHAR(5),
            MACH_CODE   VARCHAR(10),
            C_COM_CODE  VARCHAR(4),
            C_PO_NO     VARCHAR(10),
            C_WS_SERL   INT,
            C_NAME_NO   INT,
            C_YARN_CODE VARCHAR(5),
            TOT_BOX     INT,
            TOT_KG      DECIMAL(12,2),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_STUIP_CONV PRIMARY KEY (CHANGE_DATE, P_PAPER_NO)))"},
        {"IX_MK_STUIP_CONV_DATE", "CREATE INDEX IX_MK_STUIP_CONV_DATE ON MK_STUIP_CONV (CHANGE_DATE)"},
        {"IX_MK_SYARN_CONV_PAPER", "CREATE INDEX IX_MK_SYARN_CONV_PAPER ON MK_SYARN_CONV (C_PAPER_NO, CHANGE_DATE)"},
        {"MK_SMAKE_CONV", R"(CREATE TABLE MK_SMAKE_CONV (
            PAPER_NO    VARCHAR(12) NOT NULL,
            CHANGE_DATE VARCHAR(10) NOT NULL,
            P_COM_CODE  VARCHAR(4),
            P_PO_NO     VARCHAR(10),
            P_WS_SERL   INT,
            P_NAME_NO   INT,
            C_COM_CODE  VARCHAR(4),
            C_PO_NO     VARCHAR(10),
            C_WS_SERL   INT,
            C_NAME_NO   INT,
            TOT_ROLLS   INT,
            TOT_KG      DECIMAL(12,2),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            CONSTRAINT PK_MK_SMAKE_CONV PRIMARY KEY (PAPER_NO, CHANGE_DATE)))"},
        {"IX_MK_SMAKE_CONV_DATE", "CREATE INDEX IX_MK_SMAKE_CONV_DATE ON MK_SMAKE_CONV (CHANGE_DATE)"},
    };
}

// Names the master rows that the logs point to, with the log's caption for each. Worksheet and
// combination numbers get no entry.
std::vector<app::CodeReference> fnCorrectionReferences()
{
    const QStringList customer{QStringLiteral("CODE")};
    const QStringList style{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    const QStringList yarn{QStringLiteral("YARN_CODE")};
    const QString yarnLog = QStringLiteral("출고후 원사 수정 내역");
    const QString fabricLog = QStringLiteral("출고후 원단 수정 내역");
    std::vector<app::CodeReference> out{
        {QStringLiteral("MK_STUIP_CONV"), {QStringLiteral("MACH_CODE")}, QStringLiteral("MK_MACHINE"),
         {QStringLiteral("MACH_CODE")}, yarnLog}};
    // Each side adds five entries, four from the inner loop and one for the yarn, which makes
    // eleven with the machine. For "P_" the pair P_COM_CODE, P_PO_NO refers to COM_CODE, PO_NO of
    // MK_JSTYLE; columns are matched by position, so both lists must keep the same order.
    for (const char* side : {"P_", "C_"}) {
        const QString p = QLatin1String(side);
        for (const auto& [table, caption] : {std::pair{QStringLiteral("MK_STUIP_CONV"), yarnLog},
                                             std::pair{QStringLiteral("MK_SMAKE_CONV"), fabricLog}}) {
            out.push_back({table, {p + QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), customer, caption});
            out.push_back({table, {p + QStringLiteral("COM_CODE"), p + QStringLiteral("PO_NO")}, QStringLiteral("MK_JSTYLE"), style,
                           caption});
        }
        // Outside the inner loop because MK_SMAKE_CONV has no yarn column.
        out.push_back({QStringLiteral("MK_STUIP_CONV"), {p + QStringLiteral("YARN_CODE")}, QStringLiteral("MK_YARN_CODE"), yarn,
                       yarnLog});
    }
    return out;
}

} // namespace settlement
