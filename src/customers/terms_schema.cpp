// Tables of what the mill keeps about a customer besides its master record: its payment and
// closing terms, company history, representative record, headquarters, divisions, staff and
// teams; the yarn brands, the buyers with their teams and the business units per customer and
// buyer team; and, read only, the banks and bank accounts of the firm's accounting.
// The columns the screens never write but their joins rely on get their values as defaults:
// the bank group of the terms' bank, the code groups of education and family relations, and a
// new team in use.
#include "customers/terms.h"

namespace customers {

namespace {

// Builds a run of numbered column definitions by filling pattern once per number, counting from 1.
// arg() puts the number at each %1, so a pair stays together: the history pattern with count 6
// gives IRYUK_YM1 and IRYUK_NAME1, then IRYUK_YM2 and IRYUK_NAME2, up to 6. The pieces are joined
// without a separator, so a pattern has to bring its own leading line break and closing comma. A
// count of 0 gives an empty text.
QString repeated(const QString& pattern, int count)
{
    QString text;
    // arg() returns a filled copy, so the pattern keeps its %1 for the next round.
    for (int i = 1; i <= count; ++i) text += pattern.arg(i);
    return text;
}

} // namespace

// Puts together the CREATE TABLE text of each table and returns it with the table's name; nothing
// is run here. The statements declare primary keys but no foreign keys: which table names whose
// codes is listed in fnTermsReferences, so a new code column may need an entry there as well. An
// insert that leaves out a column with a default gets the default: the demo's TSL151 rows name no
// BANK_BULRU and get '01', the group under which the demo's TTR13 banks stand.
std::vector<db::SchemaObject> fnTermsSchema()
{
    // Ends with a comma so that a CONSTRAINT clause can follow it. Tables with the key on the
    // column itself have nothing after this block and take audit.chopped(1), a copy without that
    // comma; a comma left before the closing bracket would be a syntax error. The block starts
    // without a comma, so the column text before it must end with one, as "EX_RATE INT," does.
    static const QString audit = QStringLiteral(R"(
            INS_SCODE VARCHAR(8),
            INS_DATE  DATETIME,
            UP_SCODE  VARCHAR(8),
            UP_DATE   DATETIME,)");
    // The name beside each statement repeats the table it creates and nothing compares the two, so
    // a rename has to change both. The keys set what may occur once: TSL151 and TSL153 hold one
    // row per customer, TSL152 one entry per customer and month, so a second entry for '2008/05'
    // is refused. In MK_DEPT the DEPT_CODE is outside the key, which allows one row per customer,
    // buyer and team. Dates a user enters are texts sized to their form: '2008/05' fills
    // VARCHAR(7), '2012/04/01' VARCHAR(10).
    const std::vector<std::pair<const char*, QString>> tables = {
        {"TSL151", QStringLiteral(R"(CREATE TABLE TSL151 (
            CUST_CODE   VARCHAR(4) NOT NULL PRIMARY KEY,
            BEGIN_DATE  VARCHAR(10),
            GEUL_CODE   VARCHAR(3),
            GEUL_DD     DECIMAL(3,0),
            GEUL_DGU    VARCHAR(2),
            GEUL_D      DECIMAL(2,0),
            MAGAM_FGU   CHAR(1),
            MAGAM_FD    DECIMAL(2,0),
            MAGAM_TD    DECIMAL(2,0),
            BANK_CODE   VARCHAR(10),
            BANK_BULRU  VARCHAR(2) DEFAULT '01',
            GAEJWA_CODE VARCHAR(30),
            EX_RATE     INT,)") + audit.chopped(1) + QStringLiteral(")")},
        {"TSL152", QStringLiteral(R"(CREATE TABLE TSL152 (
            CUST_CODE  VARCHAR(4) NOT NULL,
            YEUNHUK_YM VARCHAR(7) NOT NULL,
            NAEYONG    NVARCHAR(80),)") + audit + QStringLiteral(R"(
            CONSTRAINT PK_TSL152 PRIMARY KEY (CUST_CODE, YEUNHUK_YM)))")},
        {"TSL153", QStringLiteral(R"(CREATE TABLE TSL153 (
            CUST_CODE   VARCHAR(4) NOT NULL PRIMARY KEY,
            NAME        NVARCHAR(30),
            BIRTH_DATE  VARCHAR(10),
            BONJUK      NVARCHAR(50),
            TEL         VARCHAR(20),
            POST        VARCHAR(7),
            ADDR1       NVARCHAR(60),
            ADDR2       NVARCHAR(60),
            LHAK_CODE   VARCHAR(3),
            LHAK_BULRU  VARCHAR(4) DEFAULT '32',
            HAKKIO_NAME NVARCHAR(40),)")
             + repeated(QStringLiteral("\n            IRYUK_YM%1 VARCHAR(7),\n            IRYUK_NAME%1 NVARCHAR(50),"), 6)
             + QStringLiteral(R"(
            CHUIMI      NVARCHAR(100),
            PYUNGGA     NVARCHAR(100),
            JABON_AMT   DECIMAL(12,0),
            GWAN_BULRU  VARCHAR(4) DEFAULT '04',)")
             + repeated(QStringLiteral("\n            GWAN_CODE%1 VARCHAR(3),\n            FAMILY_NAME%1 NVARCHAR(30),"), 6)
             + audit.chopped(1) + QStringLiteral(")")},
        {"TSL154", QStringLiteral(R"(CREATE TABLE TSL154 (
            CUST_CODE VARCHAR(4) NOT NULL,
            DEPT_CODE VARCHAR(3) NOT NULL,
            DEPT_NAME NVARCHAR(30),
            MANAGER   NVARCHAR(30),
            POST      VARCHAR(7),
            ADDR1     NVARCHAR(60),
            ADDR2     NVARCHAR(60),
            TEL       VARCHAR(20),
            FAX       VARCHAR(20),)") + audit + QStringLiteral(R"(
            CONSTRAINT PK_TSL154 PRIMARY KEY (CUST_CODE, DEPT_CODE)))")},
        {"TSL155", QStringLiteral(R"(CREATE TABLE TSL155 (
            CUST_CODE VARCHAR(4) NOT NULL,
            DEPT_CODE VARCHAR(3) NOT NULL,
            PART_CODE VARCHAR(3) NOT NULL,
            PART_NAME NVARCHAR(50),)") + audit + QStringLiteral(R"(
            CONSTRAINT PK_TSL155 PRIMARY KEY (CUST_CODE, DEPT_CODE, PART_CODE)))")},
        {"TSL156", QStringLiteral(R"(CREATE TABLE TSL156 (
            CUST_CODE   VARCHAR(4) NOT NULL,
            SEQ         VARCHAR(4) NOT NULL,
            NAME        NVARCHAR(20),
            DEPT_CODE   VARCHAR(3),
            JIKGUB_NAME NVARCHAR(20),
            TEL         VARCHAR(20),
            HTEL        VARCHAR(20),
            CHUIMI      NVARCHAR(20),
            TLX         NVARCHAR(40),)") + audit + QStringLiteral(R"(
            CONSTRAINT PK_TSL156 PRIMARY KEY (CUST_CODE, SEQ)))")},
        {"TSL157", QStringLiteral(R"(CREATE TABLE TSL157 (
            CUST_CODE VARCHAR(4) NOT NULL,
            DEPT_CODE VARCHAR(3) NOT NULL,
            PART_CODE VARCHAR(3) NOT NULL,
            TEAM_CODE VARCHAR(3) NOT NULL,
            TEAM_NAME NVARCHAR(50),
            USE_YN    CHAR(1) DEFAULT 'Y',)") + audit + QStringLiteral(R"(
            CONSTRAINT PK_TSL157 PRIMARY KEY (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE)))")},
        {"MK_BRAND", QStringLiteral(R"(CREATE TABLE MK_BRAND (
            BRAND     NVARCHAR(30) NOT NULL PRIMARY KEY,)") + audit.chopped(1) + QStringLiteral(")")},
        {"MK_BUYER", QStringLiteral(R"(CREATE TABLE MK_BUYER (
            BUY_CODE  VARCHAR(5) NOT NULL PRIMARY KEY,
            BUY_NAME  NVARCHAR(20),)") + audit.chopped(1) + QStringLiteral(")")},
        {"MK_DIVISION", QStringLiteral(R"(CREATE TABLE MK_DIVISION (
            BUY_CODE   VARCHAR(5) NOT NULL,
            DIV_CODE   VARCHAR(3) NOT NULL,
            DIVISION   NVARCHAR(20),
            EMP_CODE   VARCHAR(8),
            CHARGE_MAN NVARCHAR(30),)") + audit + QStringLiteral(R"(
            CONSTRAINT PK_MK_DIVISION PRIMARY KEY (BUY_CODE, DIV_CODE)))")},
        {"MK_DEPT", QStringLiteral(R"(CREATE TABLE MK_DEPT (
            COM_CODE  VARCHAR(5) NOT NULL,
            BUY_CODE  VARCHAR(5) NOT NULL,
            DIV_CODE  VARCHAR(3) NOT NULL,
            DEPT_CODE VARCHAR(8),
            DEPT_NAME NVARCHAR(20),)") + audit + QStringLiteral(R"(
            CONSTRAINT PK_MK_DEPT PRIMARY KEY (COM_CODE, BUY_CODE, DIV_CODE)))")},
        {"TTR13", R"(CREATE TABLE TTR13 (
            BANK_BULRU VARCHAR(2) NOT NULL,
            BANK_CODE  VARCHAR(10) NOT NULL,
            BANK_NAME  NVARCHAR(40),
            CONSTRAINT PK_TTR13 PRIMARY KEY (BANK_BULRU, BANK_CODE)))"},
        {"TAB02D1", R"(CREATE TABLE TAB02D1 (
            BOJO_SML_CODE VARCHAR(10) NOT NULL,
            ACCOUNT_NO    VARCHAR(30) NOT NULL,
            ACCOUNT_NAME  NVARCHAR(40),
            CONSTRAINT PK_TAB02D1 PRIMARY KEY (BOJO_SML_CODE, ACCOUNT_NO)))"},
    };
    std::vector<db::SchemaObject> objects;
    // Keeps the order of the list above and turns each statement from QString into the std::string
    // the schema object takes.
    for (const auto& [name, ddl] : tables) objects.push_back({name, ddl.toStdString()});
    return objects;
}

} // namespace customers
