// The demo's stock counts and the partner firm's stock snapshots.
//
// Each month the warehouse counts its yarn the day before the month's stock adjustment (the last
// Saturday, demo.cpp) and finds one box missing: the count is the book stock of that day less the
// box the adjustment "재고조정" then writes off, so the book and the count agree again after it.
// At each month-end it counts again, as the floor and the fabric rooms do, and finds the book:
// that day is counted in every place.
#include <QDate>
#include <random>

#include "yarn/demo.h"
#include "yarn/stock/stock_as_of.h"
#include "yarn/stock/stock_queries.h"

namespace yarn {

QStringList fnDemoStocktakingStatements(const QDate& first, const QDate& last)
{
    const QString key = QStringLiteral("COALESCE(S.COM_CODE, ''), COALESCE(S.PO_NO, ''), S.WS_SERL, COALESCE(S.YARN_CODE, ''), "
                                       "COALESCE(S.CG_CODE, ''), COALESCE(S.BL_CODE, ''), COALESCE(S.IPGO_COM, ''), "
                                       "COALESCE(S.LOT_NO, ''), COALESCE(S.BRAND, '')");
    // The count of a day: its book stock, less the boxes the condition names.
    auto count = [&](const QDate& day, const QString& missing) {
        const QString date = day.toString(QStringLiteral("yyyy/MM/dd"));
        return QStringLiteral("INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, "
                              "LOT_NO, BRAND, YARN_KG, BOX_CNT, INS_DATE, INS_SCODE) SELECT '%1', %2, SUM(S.YARN_KG), COUNT(*), "
                              "GETDATE(), 'ADMIN' FROM (%3) S%4 GROUP BY %2")
            .arg(date, key, fnStockAsOfSql(date, StockDriver::Balances), missing);
    };
    QStringList out;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (d.addDays(1).day() == 1) out << count(d, QString());
        if (d.dayOfWeek() != Qt::Saturday || d.addDays(7).month() == d.month()) continue;
        const QDate counted = d.addDays(-1);
        if (counted < first) continue;
        const QString adjustment = d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("01");
        out << count(counted, QStringLiteral(" WHERE S.BARCODE NOT IN (SELECT BARCODE FROM MK_CHULGO_LOG WHERE PAPER_NO = '%1' "
                                             "AND OUT_GUBUN = '4')")
                                  .arg(adjustment));
    }
    return out;
}

QStringList fnPartnerDemoStatements(const QDate& first, const QDate& last, const QString& table)
{
    struct Kind {
        const char* name;
        const char* code;
        const char* nation;
        const char* brand;
    };
    static const Kind kinds[] = {{"CM 30/1", "Y0101", "VIETNAM", "효성"},      {"CM 40/1", "Y0102", "VIETNAM", "태광"},
                                 {"TC 30/1", "Y0201", "INDONESIA", "Formosa"}, {"CVC 30/1", "Y0301", "THAILAND", "Thai Acrylic"},
                                 {"PE 75D", "Y0401", "KOREA", "효성"},          {"MELANGE 30/1", "Y0501", "VIETNAM", "태광"}};
    static const char* grades[] = {"A", "B", "WHITE"};
    std::mt19937 rng(20261217);
    QStringList out;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const int dow = d.dayOfWeek();
        if (dow != Qt::Monday && dow != Qt::Wednesday && dow != Qt::Friday) continue;
        const QString time = d.toString(QStringLiteral("yyyyMMdd")) + (dow == Qt::Friday ? QStringLiteral("173000") : QStringLiteral("093000"));
        QStringList rows;
        for (const Kind& k : kinds)
            for (int g = 0; g < 3; ++g) {
                if ((rng() % 4) == 0) continue; // not every grade is held at every transfer
                const double input = 500 + rng() % 2000;
                const double booked = double(rng() % 300);
                const double stock = input - booked - double(rng() % 200);
                rows << QStringLiteral("('%1', '%2', '%3', '%4', N'%5', 'L%6-%7', %8, %9, %10, 'qvuser', '%11', '%12', %13)")
                            .arg(QString::fromUtf8(k.name), QString::fromLatin1(grades[g]),
                                 d.addDays(-int(rng() % 60)).toString(QStringLiteral("yyyy/MM/dd")), QString::fromLatin1(k.nation),
                                 QString::fromUtf8(k.brand))
                            .arg(d.month(), 2, 10, QLatin1Char('0'))
                            .arg(g + 1)
                            .arg(input, 0, 'f', 2)
                            .arg(booked, 0, 'f', 2)
                            .arg(stock, 0, 'f', 2)
                            .arg(time, QString::fromLatin1(k.code),
                                 rng() % 5 == 0 ? QStringLiteral("N'출고 예정'") : QStringLiteral("NULL"));
            }
        out << QStringLiteral("INSERT INTO %1 (YARN_NAME, YARN_COLOR, INPUT_DATE, INPUT_NATION, YARN_BRAND, YARN_LOT, "
                              "QTY_INPUT, QTY_BOOKING, QTY_INVENTORY, TRANS_USER, TRANS_TIME, YARN_CODE, REMARKS) VALUES ")
                       .arg(table)
                + rows.join(QStringLiteral(", "));
    }
    return out;
}

} // namespace yarn
