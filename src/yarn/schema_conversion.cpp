// The customer conversion log and the date indexes the conversion and cart-move lists read by.
#include "yarn/yarn.h"

std::vector<db::SchemaObject> fnYarnConversionSchema()
{
    return {
        // Customer conversions: a box's order before (P_) and after (C_), one row a date; the
        // in-log pair and the transfer receipt lines book the same move.
        {"MK_SYARN_CONV", R"(CREATE TABLE MK_SYARN_CONV (
            BARCODE     VARCHAR(16) NOT NULL,
            CHANGE_DATE VARCHAR(10) NOT NULL,
            P_PO_NO     VARCHAR(10),
            P_COM_CODE  VARCHAR(4),
            P_YARN_CODE VARCHAR(5),
            P_WS_SERL   INT,
            C_PO_NO     VARCHAR(10),
            C_COM_CODE  VARCHAR(4),
            C_YARN_CODE VARCHAR(5),
            C_WS_SERL   INT NOT NULL,
            CG_CODE     VARCHAR(2),
            BL_CODE     VARCHAR(8),
            IPGO_COM    VARCHAR(4),
            PASS_COM    VARCHAR(4),
            LOT_NO      NVARCHAR(30),
            BRAND       NVARCHAR(30),
            IPGO_DATE   VARCHAR(10),
            YARN_KG     DECIMAL(10,2),
            P_IPHA_NO   VARCHAR(10),
            C_PAPER_NO  VARCHAR(20),
            INS_DATE    DATETIME,
            INS_SCODE   VARCHAR(8),
            UP_DATE     DATETIME,
            UP_SCODE    VARCHAR(8),
            CONSTRAINT PK_MK_SYARN_CONV PRIMARY KEY (BARCODE, CHANGE_DATE)))"},
        {"IX_MK_SYARN_CONV_DATE", "CREATE INDEX IX_MK_SYARN_CONV_DATE ON MK_SYARN_CONV (CHANGE_DATE)"},
        {"IX_MK_SCONVERSION_LOG_DATE", "CREATE INDEX IX_MK_SCONVERSION_LOG_DATE ON MK_SCONVERSION_LOG (CHANGE_DATE)"},
        {"IX_MK_BLOCK_CONV_DATE", "CREATE INDEX IX_MK_BLOCK_CONV_DATE ON MK_BLOCK_CONV (CHANGE_DATE)"},
    };
}
