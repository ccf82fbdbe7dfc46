/*
 * Describes the partner table TSL15 with its indexes, and the columns elsewhere that hold a
 * partner's code. Both functions only build and return lists; nothing here touches a database.
 */
#include "customers/customers.h"

namespace customers {

// The table stands ahead of its indexes, as CREATE INDEX fails on a table that does not exist yet.
// The defaults make a row inserted with a code alone a partner in business with no role, so
// filters on a role flag pass it over until one is set. Column widths bind the code that writes
// here: a name of 21 characters does not fit SNAME and has to be cut or refused first.
std::vector<db::SchemaObject> fnCustomersSchema()
{
    return {
        // The business partners: customers, yarn suppliers and spinners, return destinations, fabric
        // ship-to addresses and knitting subcontractors, each with its role flags ("Y"/"N"), its
        // trade status TRANS_GUBUN ("Y" in business, "N" ended since STAT_DATE) and its weight in
        // the mill's business ORDER_POINT, by which the lists sort.
        {"TSL15", R"(CREATE TABLE TSL15 (
            CODE            VARCHAR(4) NOT NULL PRIMARY KEY,
            SNAME           NVARCHAR(20),
            KNAME           NVARCHAR(30),
            ENAME           NVARCHAR(50),
            SAUP_NO         VARCHAR(20),
            DAEPYO          NVARCHAR(20),
            UPJONG          NVARCHAR(20),
            UPTAE           NVARCHAR(20),
            SALE_SCODE      VARCHAR(8),
            CHANGUP_DATE    VARCHAR(10),
            CHANGUP_NAME    NVARCHAR(20),
            SO_EADDR1       NVARCHAR(60),
            SO_EADDR2       NVARCHAR(60),
            SO_EADDR3       NVARCHAR(60),
            SO_TEL          VARCHAR(20),
            SO_FAX          VARCHAR(20),
            DAMDANG_NAME    NVARCHAR(20),
            DAMDANG_TEL     VARCHAR(20),
            SELL_COM        CHAR(1) DEFAULT 'N',
            IPGO_COM        CHAR(1) DEFAULT 'N',
            JOUT_COM        CHAR(1) DEFAULT 'N',
            OUTGO_COM       CHAR(1) DEFAULT 'N',
            PASS_COM        CHAR(1) DEFAULT 'N',
            SUB_COM         CHAR(1) DEFAULT 'N',
            TRANS_GUBUN     CHAR(1) DEFAULT 'Y',
            STAT_DATE       VARCHAR(10),
            ORDER_POINT     INT DEFAULT 0,
            CHUL_RPT        CHAR(1) DEFAULT '0',
            VINA_CODE       VARCHAR(20),
            SO_POST         VARCHAR(7),
            SO_KADDR1       NVARCHAR(60),
            SO_KADDR2       NVARCHAR(60),
            GONGJANG_POST   VARCHAR(7),
            GONGJANG_KADDR1 NVARCHAR(60),
            GONGJANG_KADDR2 NVARCHAR(60),
            GONGJANG_TEL    VARCHAR(20),
            POST_GU         CHAR(1),
            DAMDANG_CELL    VARCHAR(20),
            BIGO            NVARCHAR(200),
            INS_SCODE       VARCHAR(8),
            INS_DATE        DATETIME,
            UP_SCODE        VARCHAR(8),
            UP_DATE         DATETIME))"},
        {"IX_TSL15_SNAME", "CREATE INDEX IX_TSL15_SNAME ON TSL15 (SNAME)"},
        {"IX_TSL15_ORDER", "CREATE INDEX IX_TSL15_ORDER ON TSL15 (ORDER_POINT, SNAME)"},
        {"IX_TSL15_VINA", "CREATE INDEX IX_TSL15_VINA ON TSL15 (VINA_CODE)"},
    };
}

// Each entry reads from left to right: the table and column that hold the code, the table and
// column it comes from, then a Korean label, here for the yarn stock boxes and the monthly
// closing.
std::vector<app::CodeReference> fnCustomerReferences()
{
    // Shared by the entries, since both point at the same key of TSL15.
    const QStringList code{QStringLiteral("CODE")};
    return {
        {QStringLiteral("MK_BLOCKSTATUS"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), code,
         QStringLiteral("원사 재고 박스")},
        {QStringLiteral("MK_MAGAM_JUNG"), {QStringLiteral("COM_CODE")}, QStringLiteral("TSL15"), code,
         QStringLiteral("월 마감")},
    };
}

} // namespace customers
