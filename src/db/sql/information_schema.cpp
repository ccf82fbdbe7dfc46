#include "db/sql/information_schema.h"

namespace db::sql {

// Layers, inside out: each column with its upper-case declared type T (less the REAL that gives
// decimal columns their affinity); the position P of "(" and the text A between the parentheses
// with the position C of its comma; the base type and the numbers N1, N2; the catalogue columns.
std::string informationSchemaColumnsViewSql()
{
    return R"SQL(CREATE VIEW IF NOT EXISTS INFORMATION_SCHEMA_COLUMNS AS
SELECT TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, lower(BASE) AS DATA_TYPE,
  CASE WHEN BASE IN ('CHAR', 'VARCHAR', 'NCHAR', 'NVARCHAR', 'CHARACTER', 'SYSNAME') THEN
         CASE WHEN N1 = 'MAX' THEN -1 WHEN N1 IS NULL OR N1 = '' THEN 1 ELSE CAST(N1 AS INTEGER) END
       WHEN BASE IN ('TEXT', 'NTEXT') THEN 2147483647 END AS CHARACTER_MAXIMUM_LENGTH,
  CASE WHEN BASE IN ('DECIMAL', 'NUMERIC', 'DEC') THEN coalesce(CAST(nullif(N1, '') AS INTEGER), 18)
       WHEN BASE IN ('INT', 'INTEGER') THEN 10 WHEN BASE = 'SMALLINT' THEN 5 WHEN BASE = 'BIGINT' THEN 19
       WHEN BASE = 'TINYINT' THEN 3 WHEN BASE = 'MONEY' THEN 19 WHEN BASE = 'SMALLMONEY' THEN 10
       WHEN BASE = 'FLOAT' THEN 53 WHEN BASE = 'REAL' THEN 24 END AS NUMERIC_PRECISION,
  CASE WHEN BASE IN ('DECIMAL', 'NUMERIC', 'DEC') THEN coalesce(CAST(nullif(N2, '') AS INTEGER), 0)
       WHEN BASE IN ('INT', 'INTEGER', 'SMALLINT', 'BIGINT', 'TINYINT') THEN 0
       WHEN BASE IN ('MONEY', 'SMALLMONEY') THEN 4 END AS NUMERIC_SCALE,
  IS_NULLABLE
FROM (
  SELECT TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, IS_NULLABLE,
    trim(CASE WHEN P > 0 THEN substr(T, 1, P - 1) ELSE T END) AS BASE,
    trim(CASE WHEN P = 0 THEN NULL WHEN C > 0 THEN substr(A, 1, C - 1) ELSE A END) AS N1,
    trim(CASE WHEN P > 0 AND C > 0 THEN substr(A, C + 1) END) AS N2
  FROM (
    SELECT TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, IS_NULLABLE, T, P,
      CASE WHEN P > 0 THEN rtrim(substr(T, P + 1), ') ') END AS A,
      CASE WHEN P > 0 THEN instr(substr(T, P + 1), ',') ELSE 0 END AS C
    FROM (
      SELECT TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, IS_NULLABLE, T, instr(T, '(') AS P
      FROM (
        SELECT m.name COLLATE NOCASE AS TABLE_NAME, c.name COLLATE NOCASE AS COLUMN_NAME,
          c.cid + 1 AS ORDINAL_POSITION,
          CASE WHEN c."notnull" OR c.pk THEN 'NO' ELSE 'YES' END AS IS_NULLABLE,
          CASE WHEN substr(upper(trim(c.type)), 1, 5) = 'REAL ' THEN trim(substr(upper(trim(c.type)), 6))
               ELSE upper(trim(c.type)) END AS T
        FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS c
        WHERE m.type IN ('table', 'view') AND substr(m.name, 1, 7) <> 'sqlite_'))))
)SQL";
}

} // namespace db::sql
