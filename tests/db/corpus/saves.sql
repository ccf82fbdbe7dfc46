-- The statements of the form and grid saves, in their own shapes, with the values bound as the
-- saves bind them: the text is the same for every row.
--- fixture
CREATE TABLE TSL151 (CUST_CODE VARCHAR(4) NOT NULL, SEQ INT NOT NULL, PAY_TERM VARCHAR(10), USE_YN CHAR(1),
    AMOUNT DECIMAL(12,2), INS_SCODE VARCHAR(8), INS_DATE DATETIME, UP_SCODE VARCHAR(8), UP_DATE DATETIME,
    CONSTRAINT PK_TSL151 PRIMARY KEY (CUST_CODE, SEQ))
INSERT INTO TSL151 (CUST_CODE, SEQ, PAY_TERM, USE_YN, AMOUNT) VALUES ('0001', 1, 'old', '1', 10), ('0001', 2, 'old', '0', 20)

--- statement: the insert of a grid row
insert into TSL151
         (CUST_CODE,SEQ,PAY_TERM,USE_YN,AMOUNT,ins_scode, ins_date)
      values(?, ?, ?, ?, ?, ?, getdate())
--- params: '0001', 3, 'it''s new', '1', 12.5, 'TESTER'
--- affected: 1
--- check: SELECT SEQ, PAY_TERM, USE_YN, AMOUNT, INS_SCODE, CONVERT(VARCHAR(19), INS_DATE, 120) FROM TSL151 WHERE SEQ = 3
3|it's new|1|12.5|TESTER|2026-12-05 14:30:15

--- statement: the update of a grid row, a blank text cell written as null
update TSL151 set
pay_term = ?, 
use_yn = ?, 
amount = ?, 
up_scode = ?, 
up_date = getdate()

 where 1 = 1
 and cust_code = ?
 and seq = ?
--- params: NULL, '0', 0, 'TESTER', '0001', 2
--- affected: 1
--- check: SELECT SEQ, PAY_TERM, USE_YN, AMOUNT, UP_SCODE FROM TSL151 ORDER BY SEQ
1|old|1|10|NULL
2|NULL|0|0|TESTER

--- statement: an update that finds no row touches none
update TSL151 set
pay_term = ?, 
up_scode = ?, 
up_date = getdate()

 where 1 = 1
 and cust_code = ?
 and seq = ?
--- params: 'x', 'TESTER', '0001', 9
--- affected: 0

--- statement: the existence query of a grid row, keys compared blind to trailing blanks
select * from TSL151
 where 1 = 1
 and cust_code = ?
 and seq = ?
--- params: '0001  ', 1
--- rows
0001|1|old|1|10|NULL|NULL|NULL|NULL

--- statement: the delete of a grid row
delete from TSL151
 where 1 = 1 and cust_code = ?
 and seq = ?
--- params: '0001', 1
--- affected: 1
--- check: SELECT COUNT(*) FROM TSL151
1

--- statement: a quote and a statement's end in a value stay a value
update TSL151 set
pay_term = ?, 
up_scode = ?, 
up_date = getdate()

 where 1 = 1
 and cust_code = ?
 and seq = ?
--- params: ''');--', 'TESTER', '0001', 1
--- check: SELECT PAY_TERM FROM TSL151 WHERE SEQ = 1
');--

--- statement: too few values for the placeholders
delete from TSL151 where 1 = 1 and cust_code = ? and seq = ?
--- params: '0001'
--- error: 2 parameters
