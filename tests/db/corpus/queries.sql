-- Queries of the kinds the screens send: joins with ISNULL, CONVERT date styles, TOP, string +,
-- LIKE, GROUP BY, subqueries, CASE and UNION.
--- fixture
CREATE TABLE TSL15 (CODE VARCHAR(4) NOT NULL PRIMARY KEY, SNAME NVARCHAR(30), SELL_COM CHAR(1), SUB_COM VARCHAR(4))
CREATE TABLE MK_JSTYLE (PO_NO VARCHAR(20) NOT NULL, COM_CODE VARCHAR(4) NOT NULL, STYLE_NO NVARCHAR(40),
    NOTE NVARCHAR(20), INS_DATE DATETIME, CONSTRAINT PK_MK_JSTYLE PRIMARY KEY (PO_NO, COM_CODE))
CREATE TABLE MK_CHULHA_LOT (CHULHA_DATE VARCHAR(10), COM_CODE VARCHAR(4), PO_NO VARCHAR(20), LOT_NO VARCHAR(20),
    TOT_KG DECIMAL(12,2), BOX_CNT INT)
CREATE TABLE TCF03 (GUBN VARCHAR(4) NOT NULL, CODE VARCHAR(10) NOT NULL, NAME NVARCHAR(40), SORT_SEQ INT,
    CONSTRAINT PK_TCF03 PRIMARY KEY (GUBN, CODE))
CREATE TABLE THU02 (EMP_CODE VARCHAR(8) NOT NULL PRIMARY KEY, TEAM_CODE VARCHAR(4), EMP_NAME NVARCHAR(20))
INSERT INTO TSL15 VALUES ('0001', N'해솔섬유', 'Y', NULL), ('0002', 'O''Neil 50%_off', 'Y', '0001'),
    ('0003', N'베트남 해솔', 'N', '0009'), ('K1', 'Knit one', 'Y', NULL)
INSERT INTO MK_JSTYLE VALUES ('P1', '0001', 'ST-1', NULL, '2026-12-05 09:05:07.000'),
    ('P2', '0001', N'샘플-2', N'대납', '2026-11-30 23:59:59.000'), ('P3', '0002', 'ST-3', '', '2024-02-29 08:00:00.000'),
    ('P4', '0003', NULL, NULL, NULL)
INSERT INTO MK_CHULHA_LOT VALUES ('2026/12/05', '0001', 'P1', 'L1', 100, 4), ('2026/12/05', '0001', 'P1', 'L1', 20.5, 1),
    ('2026/12/05', '0001', 'P2', 'L2', 7, 1), ('2026/12/04', '0002', 'P3', 'L3', 99, 3), ('2026/12/05', '0002', 'P3', 'L3', NULL, 2)
INSERT INTO TCF03 VALUES ('UNIT', 'KG', N'킬로그램', 2), ('UNIT', 'YD', N'야드', 1), ('UNIT', 'M', N'미터', 3),
    ('COLR', 'BK', N'검정', 1)
INSERT INTO THU02 VALUES ('E01', 'T1', N'김'), ('E02', 'T1', N'이'), ('E03', 'T2', N'박')

--- statement: a left join with ISNULL defaults, as the order queries list styles
SELECT A.PO_NO, ISNULL(A.STYLE_NO, '') AS STYLE_NO, ISNULL(B.SNAME, N'해솔섬유') AS SNAME
  FROM MK_JSTYLE A LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE
 ORDER BY A.PO_NO
--- rows
P1|ST-1|해솔섬유
P2|샘플-2|해솔섬유
P3|ST-3|O'Neil 50%_off
P4||베트남 해솔

--- statement: a join on ISNULL with a default code
SELECT A.CODE, C.SNAME FROM TSL15 A
  LEFT OUTER JOIN TSL15 C ON ISNULL(A.SUB_COM, '0001') = C.CODE
 WHERE A.CODE <> 'K1'
 ORDER BY A.CODE
--- rows
0001|해솔섬유
0002|해솔섬유
0003|NULL

--- statement: date styles 111, 112, 120 and 108 of a datetime column
SELECT CONVERT(VARCHAR(10), INS_DATE, 111), CONVERT(VARCHAR(8), INS_DATE, 112),
       CONVERT(VARCHAR(19), INS_DATE, 120), CONVERT(VARCHAR(8), INS_DATE, 108)
  FROM MK_JSTYLE WHERE PO_NO = 'P1'
--- rows
2026/12/05|20261205|2026-12-05 09:05:07|09:05:07

--- statement: the day the server says, in the screens' two styles
SELECT CONVERT(CHAR(10), GETDATE(), 111), CONVERT(VARCHAR(8), GETDATE(), 112)
--- rows
2026/12/05|20261205

--- statement: a period condition on a converted datetime
SELECT PO_NO FROM MK_JSTYLE
 WHERE CONVERT(VARCHAR(10), INS_DATE, 111) BETWEEN '2026/11/01' AND '2026/11/30'
--- rows
P2

--- statement: the last day of a month from a year-month text
SELECT CONVERT(VARCHAR(10), DATEADD(D, -1, DATEADD(M, 1, '2024/02' + '/01')), 111),
       CONVERT(VARCHAR(10), DATEADD(DD, -1, '2026/03/01'), 111), DATEDIFF(D, '2026/11/30', '2026/12/05')
--- rows
2024/02/29|2026/02/28|5

--- statement: TOP 1 with a descending order, the latest entry
SELECT TOP 1 PO_NO, CONVERT(VARCHAR(10), INS_DATE, 111) FROM MK_JSTYLE WHERE INS_DATE IS NOT NULL ORDER BY INS_DATE DESC
--- rows
P1|2026/12/05

--- statement: texts joined with +, a null part making the whole null
SELECT CODE + '-' + SNAME, SUB_COM + '/' + CODE FROM TSL15 WHERE CODE IN ('0001', '0002') ORDER BY CODE
--- rows
0001-해솔섬유|NULL
0002-O'Neil 50%_off|0001/0002

--- statement: a CASE inside a joined caption, as the style captions are made
SELECT PO_NO + CASE WHEN ISNULL(NOTE, '') <> '' THEN ' (' + NOTE + ')' ELSE '' END FROM MK_JSTYLE ORDER BY PO_NO
--- rows
P1
P2 (대납)
P3
P4

--- statement: LIKE with a prefix and with the pattern characters taken literally
SELECT CODE FROM TSL15 WHERE SNAME LIKE N'%해솔%' OR SNAME LIKE '%50[%][_]off' ORDER BY CODE
--- rows
0001
0002
0003

--- statement: NOT LIKE over ISNULL, so that a missing style is kept
SELECT PO_NO FROM MK_JSTYLE WHERE ISNULL(STYLE_NO, '') NOT LIKE N'샘플%' ORDER BY PO_NO
--- rows
P1
P3
P4

--- statement: codes compare blind to case and to trailing blanks
SELECT SNAME FROM TSL15 WHERE CODE = 'k1  '
--- rows
Knit one

--- statement: GROUP BY with sums over ISNULL and a HAVING condition
SELECT COM_CODE, PO_NO, LOT_NO, SUM(ISNULL(TOT_KG, 0)) AS TOT_KG, SUM(BOX_CNT), COUNT(*)
  FROM MK_CHULHA_LOT
 GROUP BY COM_CODE, PO_NO, LOT_NO
HAVING SUM(ISNULL(TOT_KG, 0)) > 10
 ORDER BY COM_CODE, PO_NO
--- rows
0001|P1|L1|120.5|5|2
0002|P3|L3|99|5|2

--- statement: an aggregate of nothing, with and without ISNULL
SELECT SUM(TOT_KG), ISNULL(SUM(ISNULL(TOT_KG, 0)), 0), COUNT(*) FROM MK_CHULHA_LOT WHERE COM_CODE = '9999'
--- rows
NULL|0|0

--- statement: a derived table joined to the styles
SELECT Z.STYLE_NO, A.LOT_NO, A.TOT_KG
  FROM (SELECT CHULHA_DATE, COM_CODE, PO_NO, LOT_NO, SUM(ISNULL(TOT_KG, 0)) AS TOT_KG
          FROM MK_CHULHA_LOT WHERE CHULHA_DATE = '2026/12/05' GROUP BY CHULHA_DATE, COM_CODE, PO_NO, LOT_NO) A
 INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE
 ORDER BY Z.STYLE_NO
--- rows
ST-1|L1|120.5
ST-3|L3|0
샘플-2|L2|7

--- statement: IN over a subquery of a team's people
SELECT EMP_NAME FROM THU02 WHERE EMP_CODE IN (SELECT EMP_CODE FROM THU02 WHERE TEAM_CODE LIKE 'T1%') ORDER BY EMP_CODE
--- rows
김
이

--- statement: a correlated scalar subquery and NOT EXISTS
SELECT A.PO_NO, (SELECT SUM(TOT_KG) FROM MK_CHULHA_LOT B WHERE B.PO_NO = A.PO_NO) AS KG
  FROM MK_JSTYLE A
 WHERE NOT EXISTS (SELECT * FROM MK_CHULHA_LOT C WHERE C.PO_NO = A.PO_NO AND C.CHULHA_DATE = '2026/12/04')
 ORDER BY A.PO_NO
--- rows
P1|120.5
P2|7
P4|NULL

--- statement: the latest date per key through a MAX subquery
SELECT PO_NO, LOT_NO FROM MK_CHULHA_LOT A
 WHERE A.CHULHA_DATE = (SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT B WHERE B.PO_NO = A.PO_NO)
   AND A.PO_NO = 'P3'
--- rows
P3|L3

--- statement: a code list ordered for a combo box, a UNION with a blank first entry
-- The blank entry comes back as NULL, which sorts first as the source database's '' did and reads
-- as the same empty text.
SELECT '' AS CODE, '' AS NAME, 0 AS SORT_SEQ
UNION ALL
SELECT CODE, NAME, SORT_SEQ FROM TCF03 WHERE GUBN = 'UNIT'
ORDER BY 3
--- rows
NULL|NULL|0
YD|야드|1
KG|킬로그램|2
M|미터|3

--- statement: DISTINCT customers of the shipments with their names
SELECT DISTINCT A.COM_CODE, B.SNAME FROM MK_CHULHA_LOT A INNER JOIN TSL15 B ON A.COM_CODE = B.CODE ORDER BY A.COM_CODE
--- rows
0001|해솔섬유
0002|O'Neil 50%_off

--- statement: numbers: integer division, decimals, rounding and text of numbers
SELECT 7 / 2, 7 / 2.0, ROUND(120.555, 2), CONVERT(VARCHAR(10), 280.5), LTRIM(RTRIM(CONVERT(CHAR(5), 15)))
--- rows
3|3.5|120.56|280.5|15

--- statement: text helpers the screens use on codes
SELECT LEFT('2026/12/05', 4) + SUBSTRING('2026/12/05', 6, 2), RIGHT('0000' + '7', 4), LEN('ab  '), UPPER('kg'),
       REPLACE('1,234', ',', '')
--- rows
202612|0007|2|KG|1234

--- statement: a query the dialect does not know fails with its name
SELECT * FROM TSL15 FOR XML AUTO
--- error: not supported
