SELECT '' AS TG_CODE, '전체' AS TG_NAME, '' AS SORT_SEQ 
 UNION 
select rtrim(tg_code), rtrim(tg_name), SORT_SEQ from mk_textile_group order by SORT_SEQ 