// Tables of the styles and their worksheets: the style (a customer's order line, keyed by the mill's
// PO_NO), the yarns a style may use, the worksheets of a style with their yarns and loss rates, the
// combinations and each yarn's share of a combination, and the representative styles with their
// members. Shares and loss rates are numbers; WS_SERL is a whole number.
#include "orders/orders.h"

// Builds the lists that describe the order tables: the statements that create them, the documents
// with their key columns, and the references between rows of different tables. Nothing here runs a
// statement or keeps state; each function fills a new vector and returns it. The schema takes in
// the lists of fnRoundSchema and fnSubconSchema, and the references take in those of the two
// helpers at the end, which get the table and caption as arguments. Table and column names in the
// reference lists are plain text, so a column renamed in a CREATE TABLE must be renamed there by
// hand.
std::vector<db::SchemaObject> fnOrdersSchema()
{
    // An index stands after its table, because CREATE INDEX needs the table to exist. MK_JSTYLE's
    // primary key leads with COM_CODE, so a search by PO_NO alone needs IX_MK_JSTYLE_PO.
    // CK_MK_WORKSHEET_SERL keeps WS_SERL to the positive half of SMALLINT: 0 and negative numbers
    // are refused. No table written out here declares a foreign key; the links between them are
    // the entries of fnOrderReferences.
    std::vector<db::SchemaObject> objects{
        {"MK_JSTYLE", R"(CREATE TABLE MK_JSTYLE (
            COM_CODE  VARCHAR(4) NOT NULL,
            PO_NO     VARCHAR(10) NOT NULL,
            STYLE_NO  NVARCHAR(50),
            BUY_CODE  VARCHAR(8),
            DIV_CODE  VARCHAR(8),
            DEPT_CODE VARCHAR(3),
            PART_CODE VARCHAR(3),
            TEAM_CODE VARCHAR(3),
            CUST_EMP  NVARCHAR(30),
            EMP_CODE  VARCHAR(8),
            IS_OVER   CHAR(1),
            OVER_DATE VARCHAR(10),
            VAT_YN    CHAR(1),
            NOTE      NVARCHAR(100),
            M_GUBUN   CHAR(1),
            M_YYMM    VARCHAR(7),
            YARN_MEMO NVARCHAR(200),
            PONO      VARCHAR(20),
            IS_MAKE   CHAR(1),
            MAKE_DATE VARCHAR(10),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME,
            CONSTRAINT PK_MK_JSTYLE PRIMARY KEY (COM_CODE, PO_NO)))"},
        {"IX_MK_JSTYLE_STYLE", "CREATE INDEX IX_MK_JSTYLE_STYLE ON MK_JSTYLE (COM_CODE, STYLE_NO)"},
        {"IX_MK_JSTYLE_PO", "CREATE INDEX IX_MK_JSTYLE_PO ON MK_JSTYLE (PO_NO)"},
        {"MK_SYARN", R"(CREATE TABLE MK_SYARN (
            PO_NO      VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            YARN_CODE  VARCHAR(5) NOT NULL,
            VINA_CODE  VARCHAR(20),
            VINA_COLOR NVARCHAR(30),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_SYARN PRIMARY KEY (PO_NO, COM_CODE, YARN_CODE)))"},
        {"MK_WORKSHEET", R"(CREATE TABLE MK_WORKSHEET (
            PO_NO      VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            WS_SERL    SMALLINT NOT NULL,
            WS_NAME    NVARCHAR(100),
            TG_CODE    VARCHAR(5),
            TF_CODE    VARCHAR(2),
            TFS_CODE   VARCHAR(3),
            YARN_GUBUN NVARCHAR(30),
            WS_PART    VARCHAR(3),
            CHIM_CNT   DECIMAL(6,0),
            WIDTH      DECIMAL(6,1),
            WIDTH_ETC  DECIMAL(6,1),
            YD_WEIGHT  DECIMAL(8,1),
            M2_WEIGHT  DECIMAL(8,0),
            WASHING    VARCHAR(3),
            NAME_ETC   NVARCHAR(30),
            BODY_GUBUN VARCHAR(3),
            COMMENT    NVARCHAR(200),
            RPM        DECIMAL(6,1),
            CNT        DECIMAL(8,0),
            ROLL_KG    DECIMAL(8,2),
            CHG_RATE   DECIMAL(5,1),
            MACH_INCH  DECIMAL(4,0),
            STATUS_END CHAR(1),
            FABNO      VARCHAR(20),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_WORKSHEET PRIMARY KEY (PO_NO, COM_CODE, WS_SERL),
            CONSTRAINT CK_MK_WORKSHEET_SERL CHECK (WS_SERL BETWEEN 1 AND 32767)))"},
        {"MK_YARN", R"(CREATE TABLE MK_YARN (
            PO_NO       VARCHAR(10) NOT NULL,
            COM_CODE    VARCHAR(4) NOT NULL,
            WS_SERL     SMALLINT NOT NULL,
            YARN_CODE   VARCHAR(5) NOT NULL,
            LOSS_RATIO  DECIMAL(6,2),
            LOSS_MAKE   DECIMAL(6,2),
            LOSS_SUBCON DECIMAL(6,2),
            ACTIVE      CHAR(1),
            IS_OVER     CHAR(1),
            IPGO_AMT    DECIMAL(12,2),
            CONSUME_AMT DECIMAL(12,2),
            INS_SCODE   VARCHAR(8),
            INS_DATE    DATETIME,
            UP_SCODE    VARCHAR(8),
            UP_DATE     DATETIME,
            CONSTRAINT PK_MK_YARN PRIMARY KEY (PO_NO, COM_CODE, WS_SERL, YARN_CODE)))"},
        {"MK_WS_PATTERN", R"(CREATE TABLE MK_WS_PATTERN (
            PO_NO      VARCHAR(10) NOT NULL,
            COM_CODE   VARCHAR(4) NOT NULL,
            WS_SERL    SMALLINT NOT NULL,
            NAME_NO    INT NOT NULL,
            GUBUN_NAME NVARCHAR(50),
            VINA_COLOR NVARCHAR(30),
            LL_STD     NVARCHAR(30),
            LL_F       DECIMAL(8,2),
            LL_T       DECIMAL(8,2),
            LL_D       DECIMAL(8,2),
            LL_C       DECIMAL(8,2),
            LL_B       DECIMAL(8,2),
            LL_SP      DECIMAL(8,2),
            T_F        DECIMAL(8,2),
            T_T        DECIMAL(8,2),
            T_D        DECIMAL(8,2),
            T_C        DECIMAL(8,2),
            T_B        DECIMAL(8,2),
            T_SP       DECIMAL(8,2),
            INS_SCODE  VARCHAR(8),
            INS_DATE   DATETIME,
            UP_SCODE   VARCHAR(8),
            UP_DATE    DATETIME,
            CONSTRAINT PK_MK_WS_PATTERN PRIMARY KEY (PO_NO, COM_CODE, WS_SERL, NAME_NO)))"},
        {"MK_WS_PATTERN_SUB", R"(CREATE TABLE MK_WS_PATTERN_SUB (
            PO_NO          VARCHAR(10) NOT NULL,
            COM_CODE       VARCHAR(4) NOT NULL,
            WS_SERL        SMALLINT NOT NULL,
            NAME_NO        INT NOT NULL,
            YARN_CODE      VARCHAR(5) NOT NULL,
            YARN_CODE_RATE DECIMAL(9,3),
            INS_SCODE      VARCHAR(8),
            INS_DATE       DATETIME,
            UP_SCODE       VARCHAR(8),
            UP_DATE        DATETIME,
            CONSTRAINT PK_MK_WS_PATTERN_SUB PRIMARY KEY (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE)))"},
        {"MK_MSTYLE", R"(CREATE TABLE MK_MSTYLE (
            COM_CODE  VARCHAR(4) NOT NULL,
            MPO_NO    VARCHAR(10) NOT NULL,
            USE_YN    CHAR(1),
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            CONSTRAINT PK_MK_MSTYLE PRIMARY KEY (COM_CODE, MPO_NO)))"},
        {"MK_MSTYLE_SUB", R"(CREATE TABLE MK_MSTYLE_SUB (
            COM_CODE  VARCHAR(4) NOT NULL,
            MPO_NO    VARCHAR(10) NOT NULL,
            PO_NO     VARCHAR(10) NOT NULL,
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            CONSTRAINT PK_MK_MSTYLE_SUB PRIMARY KEY (COM_CODE, MPO_NO, PO_NO)))"},
    };
    // Added after the tables above, since the round triggers look up STYLE_NO in MK_JSTYLE. The
    // returned vector lives until the loop ends, so its entries, long SQL texts, can be moved out
    // instead of copied.
    for (db::SchemaObject& o : fnRoundSchema()) objects.push_back(std::move(o));
    for (db::SchemaObject& o : fnSubconSchema()) objects.push_back(std::move(o));
    return objects;
}

// Each entry gives a table, the columns that together identify one document, and a caption. The
// worksheet and the round also name their last key column, the one that tells apart rows of the
// same parent: two rounds of a worksheet share COM_CODE, PO_NO and WS_SERL and differ in STEP.
std::vector<app::DocumentKind> fnOrderDocuments()
{
    return {
        {"MK_JSTYLE", {"COM_CODE", "PO_NO"}, "스타일"},
        {"MK_WORKSHEET", {"COM_CODE", "PO_NO", "WS_SERL"}, "작업지시서", "WS_SERL"},
        {"MK_WS_STYLE", {"COM_CODE", "PO_NO", "WS_SERL", "STEP"}, "오더차수", "STEP"},
    };
}

// An entry reads: referring table, its columns, table referred to, its columns, caption of the
// referring rows. Columns pair by position, so both lists need the same length and order.
std::vector<app::CodeReference> fnOrderReferences()
{
    // Each list down to `round` extends the one before by a column and names a whole parent key.
    // With `worksheet` in place of `round`, an allocation of round 2 would match every round of
    // its worksheet.
    const QStringList style{"COM_CODE", "PO_NO"};
    const QStringList worksheet{"COM_CODE", "PO_NO", "WS_SERL"};
    const QStringList round{"COM_CODE", "PO_NO", "WS_SERL", "STEP"};
    // A yarn is matched by its code alone, whatever style or worksheet uses it.
    const QStringList yarn{"YARN_CODE"};
    // A table has one entry for each parent it names: MK_WS_STYLE_SUB is listed for its round, for
    // SUBCON_COM and for OUT_COM, because each can point at a different row. OUT_COM is NULL for
    // an allocation without ship-to.
    std::vector<app::CodeReference> out{
        {"MK_WORKSHEET", style, "MK_JSTYLE", style, "작업지시서"},
        {"MK_SYARN", style, "MK_JSTYLE", style, "스타일 원사"},
        {"MK_MSTYLE_SUB", style, "MK_JSTYLE", style, "대표스타일 구성"},
        {"MK_WS_STYLE", worksheet, "MK_WORKSHEET", worksheet, "오더차수 배정"},
        {"MK_SUBCON_SHEET", worksheet, "MK_WORKSHEET", worksheet, "외주 편직지시서"},
        {"MK_WS_STYLE_SUB", round, "MK_WS_STYLE", round, "오더차수 배정"},
        {"MK_WS_STYLE_STAT", round, "MK_WS_STYLE", round, "오더차수 상태"},
        {"MK_WS_CHANGE", round, "MK_WS_STYLE", round, "오더 변경 기록"},
        // A style's customer, buyer and the customer's organisation, a worksheet's fabric class and
        // the yarns of styles and worksheets: deleted under them, the order would name what no
        // list shows.
        {"MK_JSTYLE", {"COM_CODE"}, "TSL15", {"CODE"}, "스타일"},
        {"MK_SYARN", yarn, "MK_YARN_CODE", yarn, "스타일 원사"},
        {"MK_YARN", yarn, "MK_YARN_CODE", yarn, "작업지시서 원사"},
        {"MK_WS_PATTERN_SUB", yarn, "MK_YARN_CODE", yarn, "작업지시서 조합 원사"},
        // The partners a round allocation names (its knitter and ship-to) and the subcontract
        // knitter of a knitting sheet and of its yarns.
        {"MK_WS_STYLE_SUB", {"SUBCON_COM"}, "TSL15", {"CODE"}, "오더차수 배정"},
        {"MK_WS_STYLE_SUB", {"OUT_COM"}, "TSL15", {"CODE"}, "오더차수 배정"},
        {"MK_SUBCON_SHEET", {"SUB_COM"}, "TSL15", {"CODE"}, "외주 편직지시서"},
        {"MK_YARN_SUB", {"SUB_COM"}, "TSL15", {"CODE"}, "외주 편직지시서 원사"},
    };
    // Adds five entries for the style: two for the buyer side and three for the customer's units.
    for (app::CodeReference& r : fnOrganisationReferences("MK_JSTYLE", "스타일")) out.push_back(std::move(r));
    for (app::CodeReference& r : fnFabricClassReferences("MK_WORKSHEET", "작업지시서")) out.push_back(std::move(r));
    return out;
}

// `table` must have COM_CODE, BUY_CODE, DIV_CODE, DEPT_CODE, PART_CODE and TEAM_CODE under these
// very names. All entries carry the same caption, whichever level is matched.
std::vector<app::CodeReference> fnOrganisationReferences(const QString& table, const QString& caption)
{
    // The order within `unit` runs from the widest level to the narrowest, because the loop below
    // takes its first one, two or three codes.
    const QStringList team{"BUY_CODE", "DIV_CODE"}, unit{"DEPT_CODE", "PART_CODE", "TEAM_CODE"};
    // The division is matched together with its buyer, so the same DIV_CODE under another BUY_CODE
    // is no match.
    std::vector<app::CodeReference> out{{table, {"BUY_CODE"}, "MK_BUYER", {"BUY_CODE"}, caption},
                                        {table, team, "MK_DIVISION", team, caption}};
    // The headquarters, its division and the division's team: the partner's code and one, two or
    // three of the unit's codes.
    const char* const tables[] = {"TSL154", "TSL155", "TSL157"};
    // At depth 2 the table's COM_CODE, DEPT_CODE, PART_CODE are paired with CUST_CODE, DEPT_CODE,
    // PART_CODE of TSL155. The partner's code has another name on each side and so is put in front
    // separately. A further level needs a code in `unit`, a table in `tables` and a higher bound
    // together.
    for (int depth = 1; depth <= 3; ++depth)
        out.push_back({table, QStringList{"COM_CODE"} + unit.mid(0, depth), tables[depth - 1],
                       QStringList{"CUST_CODE"} + unit.mid(0, depth), caption});
    return out;
}

// `table` must have TG_CODE, TF_CODE and TFS_CODE. No COM_CODE takes part, so the classes are
// matched alike for every customer.
std::vector<app::CodeReference> fnFabricClassReferences(const QString& table, const QString& caption)
{
    // Widest level first, in step with `tables`: the first n codes are the key looked up in the
    // n-th table.
    const QStringList levels{"TG_CODE", "TF_CODE", "TFS_CODE"};
    const char* const tables[] = {"MK_TEXTILE_GROUP", "MK_FORMATION", "MK_TEXTILE_FORMATION"};
    std::vector<app::CodeReference> out;
    // Depth 1 pairs TG_CODE with MK_TEXTILE_GROUP; depth 3 pairs all three codes with
    // MK_TEXTILE_FORMATION. The same prefix serves both sides, as the column names agree.
    for (int depth = 1; depth <= 3; ++depth)
        out.push_back({table, levels.mid(0, depth), tables[depth - 1], levels.mid(0, depth), caption});
    return out;
}
