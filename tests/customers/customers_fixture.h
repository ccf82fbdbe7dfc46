#pragma once
// The masters' shell fixture with a few partners, the code groups the customer screens read and
// the banks with their accounts.
#include "masters/masters_fixture.h"

#include "app/globals.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "gridtools/progress_box.h"

namespace customerstest {

using masterstest::ID_CANCEL;
using masterstest::ID_OK;

class CustomersTest : public masterstest::MastersTest {
public:
    void SetUp() override
    {
        db::DbSession s(gobjConnHolder->Connection());
        if (!s.OpenResult("SELECT COUNT(*) FROM TSL15")) {
            ASSERT_TRUE(exec("CREATE TABLE TSL15 (CODE VARCHAR(4) NOT NULL PRIMARY KEY, SNAME NVARCHAR(30), "
                             "KNAME NVARCHAR(50), DAEPYO NVARCHAR(30), SELL_COM CHAR(1), TRANS_GUBUN CHAR(1))"));
        }
        for (const char* sql :
             {"INSERT INTO TSL15 (CODE, SNAME, KNAME, DAEPYO, SELL_COM, TRANS_GUBUN) VALUES "
              "('0101', '한빛', '한빛섬유(주)', '김한빛', 'Y', 'Y'), ('0102', 'MINH AN', 'MINH AN TEXTILE', 'NGUYEN MINH', "
              "'Y', 'Y'), ('0103', '종료상사', '종료상사', '박종료', 'Y', 'N')",
              "DELETE FROM TCF011 WHERE (UPMUGU_CODE = '30' AND BULRU_CODE IN ('04', '45', '28')) OR (UPMUGU_CODE = '10' "
              "AND BULRU_CODE IN ('04', '32'))",
              "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '04', '001', '현금'), "
              "('30', '04', '003', '계좌이체'), ('30', '45', '3', '1차'), ('30', '45', '4', '2차'), ('30', '28', '01', "
              "'니트사업부'), ('30', '28', '02', '봉제사업부'), ('10', '32', '003', '대졸'), ('10', '04', '001', '부'), "
              "('10', '04', '003', '배우자')",
              "INSERT INTO TTR13 VALUES ('01', '001', 'Vietcombank'), ('01', '002', 'Shinhan Bank'), ('02', '001', '카드사')",
              "INSERT INTO TAB02D1 VALUES ('001', '0071-000-1111', '해솔 VND'), ('002', '700-000-2222', '해솔 USD')"})
            ASSERT_TRUE(exec(sql)) << sql;
    }

    // The next reset question (the shared message window) answered Yes or No.
    void answerReset(bool yes)
    {
        dialogs.answerWindow([yes](QDialog& d) { static_cast<FrmMsgScr&>(d).cmdCLOSE_Click(yes ? 2 : 3); },
                             QDialog::Rejected, QStringLiteral("FrmMsgScr"));
    }
    // The customer master's hand-over, as its buttons make it.
    template <class T>
    T* handOver(const QString& id, const QString& code, const QString& name)
    {
        gsCustCode = code;
        gsCustName = name;
        return open<T>(id);
    }

    // The finder F9 opens from `box` (closed without a choice): its title, its two column headers
    // and the codes it lists.
    void expectFinder(cText* box, const QString& title, const QString& codeHeader, const QString& nameHeader,
                      const QStringList& codes)
    {
        const std::string which = box->objectName().toStdString();
        dialogs.answerFinder(std::nullopt, title);
        int key = vbKeyF9;
        box->KeyDown(key, 0);
        ASSERT_FALSE(dialogs.shown().isEmpty()) << which;
        const platform::ShownDialog& f = dialogs.shown().last();
        ASSERT_EQ(f.kind, platform::DialogKind::Finder) << which;
        ASSERT_EQ(f.columns.size(), 2) << which;
        EXPECT_EQ(f.columns[0].caption, codeHeader) << which;
        EXPECT_EQ(f.columns[1].caption, nameHeader) << which;
        QStringList listed;
        for (const QStringList& r : f.rows) listed << r.value(0).trimmed();
        EXPECT_EQ(listed, codes) << which;
    }
};

} // namespace customerstest
