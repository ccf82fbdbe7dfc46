/*
 * Seeds a database with a small, fixed set of linked rows and gives tests helpers to add
 * pre-orders, script one dialog and read back which finders opened. SetUp runs the seed statements
 * through exec, and preOrder later uses the same exec to insert rows that can point at the seeded
 * codes. The two dialog helpers share the inherited dialogs object: answerReset registers an
 * answer on it, and finders reads its record of shown dialogs.
 */
#pragma once
// The masters' shell fixture with what the pre-order screens read: customers, sales staff and
// teams, buyers with their teams, fabric classes, production departments, the washing and status
// codes, and a few styles with 0, 1 and 2 worksheets. Pre-orders are added per test.
#include "masters/masters_fixture.h"

#include <QMap>

#include "gridtools/progress_box.h"

namespace preorderstest {

using platform::ID_CANCEL;
using platform::ID_NO;
using platform::ID_OK;
using platform::ID_YES;

class PreordersTest : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        // Adjacent literals join into one statement, so only the comma after a closing quote
        // separates entries; losing one would fuse two statements. Order matters where a DELETE
        // clears rows before the INSERT that refills them. Some rows exist as contrasts: customer
        // 0103 differs in TRANS_GUBUN, employee E9 in USE_OX, team 202 in BUSEO_LEVEL, and class
        // code 10 sorts between 1 and 4 as text. ASSERT_TRUE leaves SetUp at the first failing
        // statement, prints it, and googletest then skips the test body.
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, KNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', '한빛', '한빛섬유', 'Y', 'Y'), "
                 "('0102', 'MINH AN', 'MINH AN TEXTILE', 'Y', 'Y'), ('0103', '종료상사', '종료상사', 'Y', 'N')",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3'), "
                 "('202', '영업본부', '2')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('E1', '김영업', '0', '2021'), "
                 "('E2', '이상담', '0', '2022'), ('E3', 'Kim Lee', '0', '2022'), ('E9', '퇴사자', '1', '2021')",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('AD01', 'ADIDAS'), ('NK01', 'NIKE')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('AD01', '001', 'RUNNING', 'E1'), "
                 "('AD01', '002', 'ORIGINALS', 'E1'), ('NK01', '001', '', 'E2')",
                 "DELETE FROM MK_TEXTILE_GROUP",
                 "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, TG_CODE1) VALUES ('1', '싱글저지', 'S'), "
                 "('10', '인터록', 'D'), ('4', '쭈리', 'S')",
                 "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('1', '01', '평직'), ('1', '02', '피케'), "
                 "('10', '01', '스무스'), ('4', '02', '3단 쭈리')",
                 "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('1', '01', '000', '기본'), "
                 "('1', '02', '000', '기본'), ('10', '01', '000', '기본'), ('4', '02', '001', '기모')",
                 "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('10', '편직1과', 'Y'), ('90', '외주', 'N')",
                 "DELETE FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE IN ('22', '24')",
                 "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '22', 'A', 'A/W 워싱'), "
                 "('30', '24', '1', '본작업'), ('30', '24', '2', '예비'), ('30', '24', '3', '취소')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, CUST_EMP, IS_OVER) VALUES "
                 "('0101', 'P000000001', 'NONE-1', 'AD01', '001', '김과장', 'N'), "
                 "('0101', 'P000000002', 'ONE-2', 'AD01', '002', '이대리', 'N'), "
                 "('0101', 'P000000003', 'TWO-3', 'NK01', '001', 'Ms. Lan', 'N')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, "
                 "CHIM_CNT, WIDTH, WIDTH_ETC, YD_WEIGHT, M2_WEIGHT, WASHING) VALUES "
                 "('P000000002', '0101', 1, '면 평직', '1', '01', '000', '면', 2640, 64, 66, 180, 117, 'A'), "
                 "('P000000003', '0101', 1, '면 스무스', '10', '01', '000', '면', 1980, 60, 62, 300, 208, NULL), "
                 "('P000000003', '0101', 2, '폴리 쭈리', '4', '02', '001', '폴리', 2280, 70, 72, 420, 251, NULL)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }

    // A pre-order with the given columns (names to SQL literals), the rest null.
    bool preOrder(const QString& receipt, const QMap<QString, QString>& values)
    {
        // The receipt is quoted here, but the map's values go in as raw SQL, so text must bring
        // its own quotes. Receipt R1 with A mapped to 1 and B to 'x' gives columns RECEIPT_NO, A,
        // B and values 'R1', 1, 'x'. Leave RECEIPT_NO out of the map, or the column is listed
        // twice.
        QStringList columns{"RECEIPT_NO"}, literals{"'" + receipt + "'"};
        // Both lists grow together in each pass, which keeps every literal at the position of its
        // column.
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            literals << it.value();
        }
        return exec("INSERT INTO MK_PRE_ORDER (" + columns.join(", ") + ") VALUES (" + literals.join(", ") + ")");
    }

    // Scripts the reset question's Yes (asked when a queried record is shown).
    void answerReset()
    {
        // The cast is unchecked, so the window this answers must really be a FrmMsgScr.
        dialogs.answerWindow([](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(2); }, QDialog::Rejected);
    }

    // The finder pop-ups shown since the start, as their titles.
    QStringList finders() const
    {
        // Titles keep the order of dialogs.shown(), and a finder recorded twice appears twice;
        // with no finder the list is empty.
        QStringList out;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::Finder)
                out << d.title;
        return out;
    }
};

} // namespace preorderstest
