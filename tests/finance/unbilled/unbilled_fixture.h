/*
 * Seeds a finance test database with shipments, billings and one stored unbilled row, then wraps
 * the production listing and save so that tests work on known figures. The constructor writes the
 * rows through small insert helpers, which share customer 0001, serial 1 and step 1 so that the
 * rows belong together. A test usually takes the listing, edits its rows, saves them and reads the
 * table back. The listing and the save must be given the same cut-off date, which both take from
 * one default.
 */
#pragma once
// Four styles of one customer for the unbilled items: P1 and P2 as the worked example (1,000 kg at
// 2.35, 600 shipped before and 100 in March 2008, 500 billed, 50 unbilled on the 10th; P2 without
// VAT), P3 shipped 200 with 50 sent back, P4 billed whole; VAT rates 2008/02 0.1 and 2008/03 0.08.
#include "finance/finance_fixture.h"
#include "finance/unbilled/unbilled_query.h"
#include "finance/unbilled/unbilled_save.h"

namespace financetest {

using finance::UnbilledOutcome;
using finance::UnbilledRow;

inline const QString kFrom = QStringLiteral("2008/03/01");
// Falls after the stored row of the 10th and before the shipment of the 25th, so a listing at this
// date must count the first and leave out the second.
inline const QString kCutOff = QStringLiteral("2008/03/20");

class Unbilled : public FinanceTest {
public:
    // `sharedDatabase`: a database a second workstation's connection reaches too (openWorkstation).
    explicit Unbilled(bool sharedDatabase = false) : FinanceTest(sharedDatabase)
    {
        const char* const setup[] = {
            "INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2008/02', 0.1)",
            "INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2008/03', 0.08)",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '20', '01', '몸판')",
        };
        // A failed insert is reported with its SQL and the setup goes on, since GoogleTest's fatal
        // assertions cannot be used in a constructor.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // P1 and P2 as the example: 1,000 kg at 2.35, 600 shipped before and 100 in the month, 500
        // billed, 50 unbilled on the 10th; P2 without VAT. P3 shipped 200 with 50 sent back; P4
        // billed whole.
        style("P1", "ST-100", "Y");
        style("P2", "ST-200", "N");
        style("P3", "ST-300", "Y");
        style("P4", "ST-050", "Y");
        // Up to the cut-off 600 + 100 = 700 kg are shipped; less 500 billed and 50 unbilled
        // earlier, 150 kg remain, worth 150 x 2.35 = 352.50.
        for (const char* po : {"P1", "P2"}) {
            lot(po, "2008/02/10", "600");
            lot(po, "2008/03/05", "100");
            lot(po, "2008/03/25", "30"); // after the cut-off
            billed(po, "2008/02", "500");
            EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG, "
                                            "ASK_UNIT_PRICE, NO_ASK_MONEY, NO_ASK_TAX, ASK_GUBN) VALUES ('2008/03/10', '2008/03', "
                                            "'0001', '%1', 1, 1, 50, 2.35, 117.50, 11.75, '0')")
                                 .arg(QLatin1String(po))));
        }
        lot("P3", "2008/03/02", "200");
        // The weight is stored positive; the book R1 marks it as a return, so the listing counts
        // 200 - 50 = 150 kg.
        lot("P3", "2008/03/03", "50", "R1");
        lot("P4", "2008/01/10", "300");
        billed("P4", "2008/01", "300");
    }

    // WS_PART 01 matches the class code inserted in the constructor, which gives the listing its
    // part name.
    void style(const QString& po, const QString& styleNo, const QString& vat)
    {
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, VAT_YN) VALUES ('0001', '%1', '%2', '%3')")
                             .arg(po, styleNo, vat)));
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, YARN_GUBUN, WS_PART) "
                                        "VALUES ('%1', '0001', 1, 'Jersey', 'CM30', '01')")
                             .arg(po)));
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, UNIT_PRICE) "
                                        "VALUES ('%1', '0001', 1, 1, 1000, 2.35)")
                             .arg(po)));
    }
    void lot(const QString& po, const QString& date, const QString& kg, const QString& book = QStringLiteral("0"))
    {
        // Counted up for every lot, so two lots of one month and book still get different paper
        // numbers.
        ++paper_;
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, STEP, "
                                        "CHULHA_DATE, TOT_ROLLS, TOT_KG) VALUES ('%1', '%2', '%3', 0, '%4', '0001', 1, 1, '%5', 1, %6)")
                             .arg(date.left(7), book, QString::number(paper_), po, date, kg)));
    }
    void billed(const QString& po, const QString& month, const QString& kg)
    {
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG) VALUES ('%1', '0001', '%2', "
                                        "1, 1, %3)")
                             .arg(month, po, kg)));
    }
    QStringList listed(const QString& cutOff = kCutOff)
    {
        // The first eight characters of 2008/03/20 are "2008/03/", so adding 01 starts the period
        // on the first of the cut-off's month.
        return rows(finance::fnUnbilledCall(cutOff.left(8) + "01", cutOff, "0001"));
    }
    std::vector<UnbilledRow> listing(const QString& cutOff = kCutOff)
    {
        QString error;
        const auto l = finance::fnUnbilledListing(session(), cutOff.left(8) + "01", cutOff, "0001", &error);
        EXPECT_TRUE(l) << error.toStdString();
        // A failed listing yields no rows after the reported failure, so callers check the size
        // before indexing.
        return l.value_or(std::vector<UnbilledRow>{});
    }
    UnbilledOutcome save(const std::vector<UnbilledRow>& rows, const QString& cutOff = kCutOff)
    {
        return finance::fnUnbilledSave(session(), cutOff, "0001", rows, "TESTER");
    }
    QStringList stored()
    {
        // Reads only the default cut-off date, so the seeded row of the 10th, or a save at another
        // date, does not appear. A null note reads as empty text.
        return rows("SELECT PO_NO, NOASK_KG, ASK_UNIT_PRICE, NO_ASK_MONEY, NO_ASK_TAX, ISNULL(NOTE, ''), ASK_GUBN FROM MK_NO_ASK "
                    "WHERE STD_DATE = '2008/03/20' ORDER BY PO_NO");
    }

private:
    int paper_ = 0;
};

} // namespace financetest
