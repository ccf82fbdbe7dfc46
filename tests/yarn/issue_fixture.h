#pragma once
// Boxes in stock and issue documents written as the issue entry writes them: a header per paper
// and date, a line per stock group and machine, one out-log row of kind '0' per box copied from
// its stock row. The stock check runs after every test.
#include "yarn/floor_returns/floor_return.h"
#include "yarn/stock/stock_check.h"
#include "yarn_fixture.h"

namespace yarntest {

inline const QString kIssuePo = "2612000001";

class IssueDb : public YarnDb {
protected:
    // Ten boxes of yarn 10001, lot L-77, in block A-01 of 22.68 kg (serials 1-10, received
    // 2026/12/01 on receipt 2612000100), three of 20.00 kg in A-02 (11-13); machines M001, M002
    // (department F1) and M003 (F2).
    void SetUp() override
    {
        YarnDb::SetUp();
        for (const char* sql :
             {"INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', N'A 1')",
              "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-02', N'A 2')",
              "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M001', '1호', 'F1', 'Y')",
              "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M002', '2호', 'F1', 'Y')",
              "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M003', '3호', 'F2', 'Y')",
              "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES "
              "('2612000100', '2026/12/01', '2612000001', '0101', '')",
              "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, IPGO_COM, "
              "YARN_KG, BOX_SUM, BODY_GUBUN) VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', N'효성', '01', 'A-01', "
              "'0201', 226.80, 10, '')",
              "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, IPGO_COM, "
              "YARN_KG, BOX_SUM, BODY_GUBUN) VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', N'효성', '01', 'A-02', "
              "'0201', 60.00, 3, '')"})
            ASSERT_TRUE(exec(sql)) << lastError;
        for (int i = 1; i <= 13; ++i)
            ASSERT_TRUE(exec(receipt(box(i), "2026/12/01", i <= 10 ? "22.68" : "20.00", i <= 10 ? "A-01" : "A-02"))) << lastError;
    }
    void TearDown() override
    {
        if (session) {
            std::vector<yarn::StockFinding> found;
            QString error;
            ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
            for (const auto& f : found) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;
        }
        YarnDb::TearDown();
    }

    static QString box(int serial) { return QString("20261201001-%1").arg(serial, 4, 10, QLatin1Char('0')); }

    // Issues the boxes on `paper` of `date` to `machine`: the header when missing, one line, the
    // out-log rows.
    void issue(const QString& paper, const QString& date, const QString& machine, const QList<int>& serials)
    {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, "
                                 "SMP_NO, BODY_GUBUN, INS_SCODE, INS_DATE) SELECT '%1', '%2', '%3', '0101', '1', 1, '%4', '', '', "
                                 "'TESTER', GETDATE() WHERE NOT EXISTS (SELECT 1 FROM MK_INPUT_PAPER WHERE PAPER_NO = '%1' "
                                 "AND OUT_DATE = '%2')")
                             .arg(paper, date, kIssuePo, machine)))
            << lastError;
        const QString block = one(QString("SELECT BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '%1'").arg(box(serials.first())));
        double kg = 0;
        for (int s : serials) {
            kg += one(QString("SELECT YARN_KG FROM MK_BLOCKSTATUS WHERE BARCODE = '%1'").arg(box(s))).toDouble();
            ASSERT_TRUE(exec(outMove(box(s), "0", paper, date))) << lastError;
        }
        ASSERT_TRUE(exec(QString("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, "
                                 "IPGO_COM, PASS_COM, BRAND, BOX_CNT, WEIGHT, JANSA_YN, SUNYUM, CG_CODE, BL_CODE, INS_SCODE, "
                                 "INS_DATE) VALUES ('%1', '%2', '%3', '0101', '%4', '10001', 'L-77', '0201', '0301', N'효성', "
                                 "%5, %6, 'N', 'N', '01', '%7', 'TESTER', GETDATE())")
                             .arg(paper, date, kIssuePo, machine)
                             .arg(serials.size())
                             .arg(kg, 0, 'f', 2)
                             .arg(block)))
            << lastError;
    }

    QStringList inStock(const QString& block = "A-01")
    {
        return rows(QString("SELECT BARCODE FROM MK_BLOCKSTATUS WHERE BL_CODE = '%1' ORDER BY BARCODE").arg(block));
    }
    QList<int> stockSerials(const QString& block = "A-01")
    {
        QList<int> out;
        for (const QString& b : inStock(block)) out << b.right(4).toInt();
        return out;
    }
};

// Floor returns out of the issue documents: a header and lines as the entry screen gives them.
class FloorDb : public IssueDb {
protected:
    static yarn::FloorReturnHeader header(const QString& date = "2026/12/10")
    {
        yarn::FloorReturnHeader h;
        h.date = date;
        h.poNo = kIssuePo;
        h.comCode = "0101";
        h.wsSerl = "1";
        h.nameNo = "1";
        h.machCode = "M001";
        return h;
    }
    static yarn::ReturnLine line(const QString& box, const QString& kg, const QString& block = "A-02")
    {
        yarn::ReturnLine l;
        l.yiPaperNo = "000001";
        l.outDate = "2026/12/05";
        l.yarnCode = "10001";
        l.ipgoCom = "0201";
        l.passCom = "0301";
        l.brand = "효성";
        l.lotNo = "L-77";
        l.poNo = kIssuePo;
        l.comCode = "0101";
        l.cgCode = "01";
        l.blCode = block;
        l.box = box;
        l.kg = kg;
        return l;
    }
    yarn::Outcome saveNew(const std::vector<yarn::ReturnLine>& lines, QString* paper, const QString& date = "2026/12/10")
    {
        return yarn::fnSaveFloorReturn(*session, header(date), lines, false, date, "TESTER", paper);
    }
};

} // namespace yarntest
