#pragma once
// A database with the whole schema (SQLite in a file, or a new database on the test cluster), a
// few rolls and bare invoice rows as another program would write them.
#include "yarn/yarn_fixture.h"

namespace fabrictest {

class FabricDb : public yarntest::YarnDb {
protected:
    // A roll of a machine order line; `chk` its inspected flag ("M" merged).
    bool roll(const QString& number, const QString& chk = "N", const QString& jobDate = "2026/06/01", const QString& kg = "22.50")
    {
        return exec(QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, "
                            "CHK_STATUS, CHULHA_STATUS) VALUES ('%3', '0001', 1, 'D', '%1', 'L1', %4, '%2', 'N')")
                        .arg(number, chk, jobDate, kg));
    }
    // An invoice header of `date` under `book` and `paper`.
    bool header(const QString& book, const QString& paper, const QString& date)
    {
        return exec(QString("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, INS_DATE, INS_SCODE) "
                            "VALUES ('%1', '%2', '%3', '%4', GETDATE(), 'TESTER')")
                        .arg(date.left(7), book, paper, date));
    }
    // A roll row of an invoice of the month.
    static QString rollRow(const QString& yymm, const QString& book, const QString& paper, int yNo, const QString& rollNum,
                           const QString& kg = "22.5")
    {
        return QString("INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL) "
                       "VALUES ('%1', '%2', '%3', 0, %4, '%5', %6, 0)")
            .arg(yymm, book, paper)
            .arg(yNo)
            .arg(rollNum, kg);
    }
    QString flags(const QString& rollNum)
    {
        return one("SELECT CHULHA_STATUS, CHK_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = '" + rollNum + "'");
    }
};

} // namespace fabrictest

#include "fabric/invoices/invoice_save.h"

namespace fabrictest {

// An allocation of style P000000001 of customer `customer`, worksheet 1, combination 1, round 1,
// shipped to `shipTo`.
inline QString allocation(const QString& customer, const QString& kg, const QString& shipTo = "0101")
{
    return QString("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) "
                   "VALUES ('P000000001', '%1', 1, 1, 1, NULL, '%3', %2)")
        .arg(customer, kg, shipTo);
}

// A lot line of that allocation on an invoice (header written too).
inline QStringList shippedLine(const QString& book, const QString& paper, const QString& date, const QString& kg,
                               const QString& customer = "0101", const QString& subCom = "0001")
{
    return {QString("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('%1', '%2', '%3', '%4')")
                .arg(date.left(7), book, paper, date),
            QString("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, "
                    "SUB_COM, CHULHA_COM, CHULHA_DATE, TOT_ROLLS, TOT_KG) VALUES ('%1', '%2', '%3', 0, 'P000000001', '%6', 1, 1, 1, "
                    "'%7', '0101', '%4', 1, %5)")
                .arg(date.left(7), book, paper, date, kg, customer, subCom)};
}

// An invoice of the allocation above as the hand screen sends it: rolls by (line, row, kg).
inline fabric::InvoiceInput handInvoice(const QString& date, const std::vector<fabric::InvoiceRoll>& rolls)
{
    fabric::InvoiceInput in;
    in.header.chulhaDate = date;
    in.header.inputId = "TESTER";
    in.header.gotName = "QV";
    in.line = {.comCode = "0101", .poNo = "P000000001", .styleNo = "ST-1", .wsSerl = "1", .nameNo = "1", .step = "1",
               .tgCode = "KNT01", .subCom = "0001", .iptCode = "01", .chulhaCom = "0101", .lotNo = "L1", .llF = "2.5",
               .llB = {}, .llT = {}, .llSp = {}, .smpNo = {}, .bodyGubun = {}};
    in.rolls = rolls;
    in.user = "TESTER";
    return in;
}

} // namespace fabrictest
