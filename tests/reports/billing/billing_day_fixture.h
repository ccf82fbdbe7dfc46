#pragma once
// The billing figures' small fixture: the style requirement orders with a month's shipments,
// cut-offs and billing of 2031/03 (the day 2031/03/10), worked out by hand, and the helpers that
// render a billing report on it.
#include <cmath>

#include "app/globals.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "queries/fabric/style_requirement_fixture.h"
#include "reports/source_rows.h"

namespace billingdaytest {

inline const QString kDay = "2031/03/10";

// On the style requirement orders (day 2031/03/10; P1 round 1 ordered 240 kg and shipped 90 in
// March, its round 2 without an order day shipping 60, P2 ordered 80 and shipped 50 in March, P3
// of O'NEIL ordered 70 and shipped 10): P2 also shipped 10 kg in February. The cut-off of
// 2031/02/28 leaves 12.5 kg of P1 unbilled and 8 kg of P2 written off as free; an older cut-off and
// one within March are not the month's carried items. P1 was billed 20 kg in February and 40 in
// March (dong and dollars, the dollars of two kinds), 5 kg in December of the year before.
class BillingDay : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES ('2031/02', 'A1', '000009', 1, 'P2', '0002', 1, 1, 1, '', '0010', '2031/02/20', 'H0', 1, 10)",
            "INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG, ASK_GUBN) VALUES "
            "('2031/01/31', '2031/01', '0002', 'P1', 1, 1, 99, NULL), ('2031/02/28', '2031/02', '0002', 'P1', 1, 1, 12.5, NULL), "
            "('2031/02/28', '2031/02', '0002', 'P2', 1, 1, 8, '1'), ('2031/03/05', '2031/03', '0002', 'P1', 1, 1, 7, NULL)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) VALUES "
            "('2030/12', '0002', 'P1', 1, 1, 5, 15625, 1563), ('2031/02', '0002', 'P1', 1, 1, 20, 62500, 6250), "
            "('2031/03', '0002', 'P1', 1, 1, 40, 125000, 12500)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY) VALUES "
            "('2031/02', 'P1', '0002', 1, 1, 'M', 20, 62.50), ('2031/03', 'P1', '0002', 1, 1, 'M', 40, 125.00), "
            "('2031/03', 'P1', '0002', 1, 1, 'S', 0, 10.50)",
        }));
    }
    // P1's truck fees and stock money (EachItemFromItsLedger)
    bool billedItems()
    {
        return execEach({
            "INSERT INTO MK_TRUCK_ASK (FEE_GUBUN, PAPER_NO, BOOK_NO, STD_DATE, CHUL_YYMM, YYYYMM, COM_CODE, PO_NO, ASK_AMT, ASK_VAT) VALUES "
            "('C', '000001', 'A1', '2031/03/02', '2031/03', '2031/03', '0002', 'P1', 20000, 2000), "
            "('I', '000002', '', '2031/03/04', '', '2031/03', '0002', 'P1', 10000, 1000), "
            "('I', '000003', '', '2031/02/04', '', '2031/02', '0002', 'P1', 10000, 1000)",
            "INSERT INTO MK_JAEGO_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) VALUES "
            "('2031/03', '0002', 'P1', 1, 2, 4000, 8000, 800)",
        });
    }
    // positions 1, 2, ... of a button: `defaults`, `set` over them
    using Set = std::initializer_list<std::pair<int, const char*>>;
    static QList<std::pair<int, QString>> positionsOf(QStringList v, Set set)
    {
        for (const auto& [p, value] : set) v[p - 1] = QString::fromUtf8(value);
        QList<std::pair<int, QString>> out;
        for (int i = 0; i < v.size(); ++i) out << std::pair{i + 1, v[i]};
        return out;
    }
    // a report's pages rendered against `golden`, holding each of `texts` and none of `absent`
    static void expectPages(const QString& id, const QList<std::pair<int, QString>>& values, const QList<std::pair<QString, QString>>& formulas,
                            const QString& golden, const QStringList& texts, const QStringList& absent = {})
    {
        const QString pages = financetest::fnRenderGolden(id, values, formulas, QStringLiteral("tests/reports/billing/golden/") + golden);
        for (const QString& t : texts) EXPECT_TRUE(pages.contains(t)) << golden.toStdString() << ": " << t.toStdString();
        for (const QString& t : absent) EXPECT_FALSE(pages.contains(t)) << golden.toStdString() << ": " << t.toStdString();
    }
    // the 14 values: the day, then `set` by index (0-based)
    static QStringList values(std::initializer_list<std::pair<int, const char*>> set = {})
    {
        QStringList v(14);
        v[0] = kDay;
        for (const auto& [i, value] : set) v[i] = QString::fromUtf8(value);
        return v;
    }
    QStringList rows(const QStringList& v, const QStringList& columns)
    {
        QStringList quoted;
        for (const QString& s : v) quoted << QLatin1Char('\'') + s + QLatin1Char('\'');
        QStringList out;
        const std::string sql = ("EXEC KNTQ0960_BILLING_DAY " + quoted.join(", ")).toStdString();
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql, {}))
            out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& value) {
                       return c.endsWith(QLatin1String("_KG")) || c.startsWith(QLatin1String("ASK_")) ? QString::number(std::round(value.toDouble() * 100) / 100)
                                                                                                     : value;
                   });
        return out;
    }
};

} // namespace billingdaytest
