// The rates of the demo: every day of the year up to the clock's day with the dollar and won rates
// and the six dong rates (the subsidiary's billing and deposit rates beside the mill's, the banks'
// buying and selling rates), weekends carrying Friday's rates, and the VAT rate of every month of
// that year, a half year of it at the reduced rate.
#include <QDate>
#include <cmath>

#include "app/demo_data.h"
#include "masters/demo_sql.h"
#include "platform/clock.h"
#include "settlement/area.h"

namespace settlement {

namespace {

using masters::demo::insertRows;
using masters::demo::q;
using masters::demo::row;

struct DayRates {
    double usd;
    long long vnd;
};

// A smooth, repeatable course of the rates over the year.
DayRates ratesOf(int i)
{
    const double usd = 1350.0 + 40.0 * std::sin(i / 45.0) + 8.0 * std::sin(i / 7.0);
    const double vnd = 25300.0 + 250.0 * std::sin(i / 60.0) + 40.0 * std::sin(i / 9.0);
    return {std::round(usd * 100.0) / 100.0, std::llround(vnd)};
}

} // namespace

QStringList fnRatesDemo()
{
    QStringList sql;
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        for (const char* screen : {"KNTI0706", "KNTI0709", "KNTI0710"})
            sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                                  " SELECT '%1', '%2', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                  "WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                       .arg(QLatin1String(user), QLatin1String(screen));

    const QDate today = platform::Clock::today();
    const QDate first = today.addDays(-364);
    const QString user = q(kDemoUser);
    QStringList days;
    DayRates friday{};
    for (int i = 0; i < 365; ++i) {
        const QDate day = first.addDays(i);
        const bool weekend = day.dayOfWeek() >= 6;
        const DayRates r = weekend && i >= 2 ? friday : ratesOf(i);
        if (day.dayOfWeek() == 5) friday = r;
        const QString remark = weekend ? QStringLiteral("주말: 금요일 환율 적용")
            : day.addDays(1).month() != day.month() ? QStringLiteral("월말 기준환율") : QString();
        const auto n = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
        days << row({q(day.toString(QStringLiteral("yyyy/MM/dd"))), n(r.usd, 2), n(r.usd / double(r.vnd), 6),
                     QString::number(r.vnd), QString::number(r.vnd - 30), QString::number(r.vnd + 40),
                     QString::number(r.vnd + 120), QString::number(r.vnd - 120), QString::number(r.vnd + 10),
                     q(remark), QStringLiteral("GETDATE()"), user});
    }
    insertRows(sql, QStringLiteral("INSERT INTO EX_RATE (STD_DATE, USD, KRW, VND, VND_1, VND_2, VND_3, VND_4, VND_5, "
                                   "REMARK, INS_DATE, INS_SCODE)"),
               days);

    QStringList months;
    int index = 0;
    for (QDate m(first.year(), first.month(), 1); m <= today; m = m.addMonths(1), ++index) {
        const bool reduced = index >= 3 && index < 9;
        months << row({q(m.toString(QStringLiteral("yyyy/MM"))), reduced ? QStringLiteral("0.08") : QStringLiteral("0.1"),
                       q(reduced ? QStringLiteral("부가세 감면 (8%)") : QString()), QStringLiteral("GETDATE()"), user});
    }
    insertRows(sql, QStringLiteral("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE, REMARK, INS_DATE, INS_SCODE)"), months);
    return sql;
}

} // namespace settlement
