// Demo data of the terms and organisation: every customer's payment and closing terms, banks and
// accounts, a few headquarters, divisions, teams, staff and histories of the larger customers,
// brands, buyers with their teams and business units. Rows that name partners are made from the
// demo partners, so they fit whatever partners the demo holds.
#include "customers/terms.h"

#include "app/demo_data.h"

namespace customers {

namespace {

// A customer in five (its code ending in 4 or 9) is paid on the 10th of the second month after its
// billing month, the others of the next: on the demo's last day the billing of the month before
// is not due yet for those, and their receivables hold a normal class beside the overdue ones.
QString fnLaterPayersDemo()
{
    return QStringLiteral("UPDATE TSL151 SET GEUL_DGU = '2' WHERE CAST(CUST_CODE AS INT) % 5 = 4");
}

} // namespace

QStringList fnTermsDemo()
{
    QStringList rights;
    // The demo user keeps the customers' sub-screens and the buyer, unit and brand masters.
    for (const char* screen : {"KNTI01071", "KNTI01072", "KNTI01073", "KNTI01074", "KNTI01075", "KNTI01076",
                               "KNTI01077", "KNTI0006", "KNTI0007", "KNTI0010"})
        rights << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                                 " SELECT '%1', '%2', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                 "WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                      .arg(QLatin1String(kDemoUser), QLatin1String(screen));
    return rights + QStringList{
        QStringLiteral("INSERT INTO TTR13 (BANK_BULRU, BANK_CODE, BANK_NAME) VALUES ('01', '001', N'Vietcombank'), "
                       "('01', '002', N'BIDV'), ('01', '003', N'Shinhan Bank Vietnam'), ('01', '004', N'Woori Bank Vietnam'), "
                       "('01', '005', N'Agribank')"),
        QStringLiteral("INSERT INTO TAB02D1 (BOJO_SML_CODE, ACCOUNT_NO, ACCOUNT_NAME) VALUES "
                       "('001', '0071-001-234567', N'해솔섬유 VND 보통'), ('001', '0071-371-112233', N'해솔섬유 USD'), "
                       "('002', '1251-000-998877', N'해솔섬유 VND 운영'), ('003', '700-000-456789', N'해솔섬유 USD 수출'), "
                       "('004', '100-270-111222', N'해솔섬유 KRW'), ('005', '5100-205-330044', N'해솔섬유 급여')"),
        // Terms of every customer: a third close on the 26th, a third on the 21st, the rest by the month.
        // The rate basis is a dong column's position (4 the mill's rate, 5 the subsidiary's billing rate,
        // which the subsidiary "0003" keeps) or 999, none.
        QStringLiteral("INSERT INTO TSL151 (CUST_CODE, BEGIN_DATE, GEUL_CODE, GEUL_DD, GEUL_DGU, GEUL_D, MAGAM_FGU, "
                       "MAGAM_FD, MAGAM_TD, BANK_CODE, GAEJWA_CODE, EX_RATE, INS_SCODE, INS_DATE)\n"
                       " SELECT CODE, CASE CAST(CODE AS INT) % 4 WHEN 0 THEN '2012/04/01' WHEN 1 THEN '2016/09/15' "
                       "WHEN 2 THEN '2019/03/01' ELSE '2021/11/20' END,\n"
                       "  CASE CAST(CODE AS INT) % 3 WHEN 0 THEN '003' WHEN 1 THEN '004' ELSE '002' END, "
                       "CASE CAST(CODE AS INT) % 3 WHEN 2 THEN 60 ELSE 0 END, '1', 10,\n"
                       "  CASE CAST(CODE AS INT) % 3 WHEN 2 THEN '1' ELSE '0' END,\n"
                       "  CASE CAST(CODE AS INT) % 3 WHEN 0 THEN 26 WHEN 1 THEN 21 ELSE 1 END,\n"
                       "  CASE CAST(CODE AS INT) % 3 WHEN 0 THEN 25 WHEN 1 THEN 20 ELSE 31 END,\n"
                       "  CASE CAST(CODE AS INT) % 2 WHEN 0 THEN '001' ELSE '003' END,\n"
                       "  CASE CAST(CODE AS INT) % 2 WHEN 0 THEN '0071-001-234567' ELSE '700-000-456789' END,\n"
                       "  CASE WHEN CODE = '0003' THEN 5 WHEN CAST(CODE AS INT) % 5 = 0 THEN 4 WHEN CAST(CODE AS INT) % 5 = 1 THEN 5 "
                       "ELSE 999 END, 'ADMIN', GETDATE()\n"
                       " FROM TSL15 WHERE SELL_COM = 'Y'"),
        fnLaterPayersDemo(),
        QStringLiteral("INSERT INTO MK_BRAND (BRAND, INS_SCODE, INS_DATE) VALUES (N'HYOSUNG CREORA', 'ADMIN', GETDATE()), "
                       "(N'TAEKWANG ACELAN', 'ADMIN', GETDATE()), (N'HUVIS', 'ADMIN', GETDATE()), "
                       "(N'TORAY', 'ADMIN', GETDATE()), (N'FORMOSA', 'ADMIN', GETDATE()), "
                       "(N'RELIANCE', 'ADMIN', GETDATE()), (N'LENZING', 'ADMIN', GETDATE()), "
                       "(N'THE LYCRA COMPANY', 'ADMIN', GETDATE()), (N'FAR EASTERN', 'ADMIN', GETDATE()), "
                       // the makers the demo's receipts and sample receipts name, as the store
                       // clerks type them
                       "(N'효성', 'ADMIN', GETDATE()), (N'태광', 'ADMIN', GETDATE()), (N'Thai Acrylic', 'ADMIN', GETDATE()), "
                       "(N'HYOSUNG', 'ADMIN', GETDATE()), (N'TAEKWANG', 'ADMIN', GETDATE())"),
        QStringLiteral("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME, INS_SCODE, INS_DATE) VALUES "
                       "('AD01', N'ADIDAS', 'ADMIN', GETDATE()), ('NK01', N'NIKE', 'ADMIN', GETDATE()), "
                       "('UQ01', N'UNIQLO', 'ADMIN', GETDATE()), ('HM01', N'H&M', 'ADMIN', GETDATE()), "
                       "('GP01', N'GAP', 'ADMIN', GETDATE()), ('LL01', N'LULULEMON', 'ADMIN', GETDATE()), "
                       "('UA01', N'UNDER ARMOUR', 'ADMIN', GETDATE())"),
        QStringLiteral("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, CHARGE_MAN) VALUES "
                       "('AD01', '001', N'RUNNING', N'Ms. Tran'), ('AD01', '002', N'ORIGINALS', N'Mr. Becker'), "
                       "('AD01', '003', N'TRAINING', N'Ms. Park'), ('NK01', '001', N'WOMENS', N'Ms. Lee'), "
                       "('NK01', '002', N'KIDS', N'Mr. Hoang'), ('UQ01', '001', N'AIRISM', N'Mr. Sato'), "
                       "('UQ01', '002', N'HEATTECH', N'Ms. Kato'), ('HM01', '001', N'', NULL), "
                       "('GP01', '001', N'OLD NAVY', N'Ms. Nguyen'), ('LL01', '001', N'YOGA', N'Ms. Vu'), "
                       "('UA01', '001', N'', NULL)"),
        // Staff in charge: the first sales staff member in service, the next one for the second team.
        QStringLiteral("UPDATE MK_DIVISION SET EMP_CODE = (SELECT MIN(EMP_CODE) FROM TCFUSER WHERE USE_OX = '0' AND "
                       "TEAM_CODE LIKE '202%') WHERE DIV_CODE = '001'"),
        QStringLiteral("UPDATE MK_DIVISION SET EMP_CODE = (SELECT MAX(EMP_CODE) FROM TCFUSER WHERE USE_OX = '0' AND "
                       "TEAM_CODE LIKE '202%') WHERE DIV_CODE <> '001'"),
        // The organisation of the ten lowest customers: two headquarters, divisions and teams, staff, history.
        QStringLiteral("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME, MANAGER, POST, ADDR1, ADDR2, TEL, FAX, "
                       "INS_SCODE, INS_DATE)\n SELECT CODE, '001', N'본사', N'김영업', '700-000', N'Ho Chi Minh City', "
                       "N'District 1', '028-3822-1100', '028-3822-1101', 'ADMIN', GETDATE() FROM TSL15\n"
                       " WHERE SELL_COM = 'Y' AND CODE IN (SELECT TOP 10 CODE FROM TSL15 WHERE SELL_COM = 'Y' AND CODE > "
                       "'0003' ORDER BY CODE)"),
        QStringLiteral("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME, MANAGER, TEL, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, '002', N'하노이 지사', N'Pham Thu', '024-3936-2200', 'ADMIN', GETDATE() "
                       "FROM TSL154 WHERE DEPT_CODE = '001'"),
        QStringLiteral("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, DEPT_CODE, '001', N'니트 사업부', 'ADMIN', GETDATE() FROM TSL154"),
        QStringLiteral("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, DEPT_CODE, '002', N'스포츠 사업부', 'ADMIN', GETDATE() FROM TSL154 "
                       "WHERE DEPT_CODE = '001'"),
        QStringLiteral("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, DEPT_CODE, PART_CODE, '001', N'영업1팀', 'ADMIN', GETDATE() FROM TSL155"),
        QStringLiteral("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, DEPT_CODE, PART_CODE, '002', N'영업2팀', 'ADMIN', GETDATE() FROM TSL155 "
                       "WHERE PART_CODE = '001'"),
        QStringLiteral("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME, DEPT_CODE, JIKGUB_NAME, TEL, HTEL, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, '0001', N'이수진', '001', N'부장', TEL, '090-123-4567', 'ADMIN', GETDATE() "
                       "FROM TSL154 WHERE DEPT_CODE = '001'"),
        QStringLiteral("INSERT INTO TSL156 (CUST_CODE, SEQ, NAME, DEPT_CODE, JIKGUB_NAME, TEL, HTEL, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, '0002', N'Nguyen Van Hai', '002', N'과장', TEL, '091-555-0101', 'ADMIN', "
                       "GETDATE() FROM TSL154 WHERE DEPT_CODE = '002'"),
        QStringLiteral("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, '2008/05', N'회사 설립', 'ADMIN', GETDATE() FROM TSL154 WHERE DEPT_CODE = '001'"),
        QStringLiteral("INSERT INTO TSL152 (CUST_CODE, YEUNHUK_YM, NAEYONG, INS_SCODE, INS_DATE)\n"
                       " SELECT CUST_CODE, '2015/10', N'베트남 호치민 사무소 개설', 'ADMIN', GETDATE() FROM TSL154 "
                       "WHERE DEPT_CODE = '001'"),
        QStringLiteral("INSERT INTO TSL153 (CUST_CODE, NAME, BIRTH_DATE, TEL, LHAK_CODE, HAKKIO_NAME, JABON_AMT, "
                       "GWAN_CODE1, FAMILY_NAME1, INS_SCODE, INS_DATE)\n"
                       " SELECT A.CODE, A.DAEPYO, '1968/07/12', '028-3822-1100', '003', N'서울대학교', 50, '003', "
                       "N'박미영', 'ADMIN', GETDATE() FROM TSL15 A WHERE A.CODE IN (SELECT CUST_CODE FROM TSL154 "
                       "WHERE DEPT_CODE = '001')"),
        QStringLiteral("INSERT INTO MK_DEPT (COM_CODE, BUY_CODE, DIV_CODE, DEPT_CODE, DEPT_NAME, INS_SCODE, INS_DATE)\n"
                       " SELECT T.CUST_CODE, D.BUY_CODE, D.DIV_CODE, '01', N'니트사업부', 'ADMIN', GETDATE() "
                       "FROM TSL154 T, MK_DIVISION D WHERE T.DEPT_CODE = '001' AND D.BUY_CODE IN ('AD01', 'NK01')"),
    };
}

} // namespace customers
