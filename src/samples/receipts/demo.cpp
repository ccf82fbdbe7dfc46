// A year of sample receipts for the demo's selling customers: about 100 a month over the last
// twelve months, each with one to three fabrics (body, cuffs, now and then a collar), each fabric
// with two to four colour combinations of two or three yarns whose shares total 100, the sample
// runs of the knitting schedule for the older ones, and the tracking entries of the stages done.
// Numbers, serials and names are computed by the screens' own rules; everything is written as
// multi-row inserts.
#include <QDate>
#include <QMap>

#include "app/demo_data.h"
#include "masters/demo_sql.h"
#include "platform/clock.h"
#include "samples/receipts/sample_no.h"
#include "samples/receipts/sample_store.h"
#include "samples/samples.h"

namespace {

using masters::demo::insertRows;
using masters::demo::q;
using masters::demo::row;

// The selling customers of the customer demo (the same rule as the customers' demo data).
QStringList sellingCustomers()
{
    // The order of this list decides which customers get samples: only its first 24 entries are
    // drawn on below.
    QStringList codes{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")};
    for (int n = 0; n < 300; ++n) {
        // Keeps n when n % 6 is 0 or 5, unless n % 11 is 7: 0, 5, 6, 11, 12 and 17 pass, while 18
        // is dropped. A filter that drifts from the customers' demo data would give receipts codes
        // without a customer.
        if ((n % 6 != 0 && n % 6 != 5) || n % 11 == 7) continue;
        // The offset grows from 4 to 6 at n = 29, so n = 24 gives 0028 and n = 30 gives 0036; 0033
        // and 0034 are never produced.
        codes << QStringLiteral("%1").arg(n < 29 ? n + 4 : n + 6, 4, 10, QLatin1Char('0'));
    }
    return codes;
}

struct Fabric {
    const char *group, *tf, *tfName, *tfs, *tfsName, *yarnKind;
    int chim;
    double width, gyd;
};
// The order counts: entries 4 and 5 are the HTX02 ribs, which the second and third fabric of a
// receipt pick by index, so a new row belongs after them. With seven fabrics stepping against
// eight buyers, the same pairing returns only after 56 receipts.
const Fabric kFabricsDemo[] = {
    {"HTX00", "01", "평직", "000", "기본", "CM30", 2640, 64, 180},
    {"HTX00", "01", "평직", "001", "슬럽", "CM30 SLUB", 2640, 62, 170},
    {"HTX00", "02", "피케", "000", "기본", "CM20", 2280, 70, 240},
    {"HTX01", "01", "스무스", "000", "기본", "CM40", 1980, 60, 300},
    {"HTX02", "01", "1x1 리브", "001", "스판 리브", "CM30+SP", 1800, 34, 280},
    {"HTX02", "02", "2x2 리브", "000", "기본", "CM30", 1800, 36, 260},
    {"HTX04", "01", "2단 쭈리", "000", "기본", "TC20", 2280, 68, 320},
};
const char* const kBuyers[][2] = {{"AD01", "001"}, {"AD01", "002"}, {"NK01", "001"}, {"NK01", "002"}, {"UQ01", "001"},
                                  {"UQ01", "002"}, {"GP01", "001"}, {"LL01", "001"}};
const char* const kColours[] = {"BLACK", "NAVY", "WHITE", "H/GREY", "RED", "ROYAL", "KHAKI", "PINK", "MINT", "IVORY"};
// Both staff arrays are indexed with a literal % 8 and kContacts with % 6, not with std::size: a
// shortened array would be read past its end, and added entries stay unused until the modulus
// follows.
const char* const kSalesStaff[] = {"E2101", "E2102", "E2103", "E2201", "E2202", "E2203", "E2301", "E2302"};
const char* const kFloorStaff[] = {"P0101", "P0102", "P0201", "P0202", "P0301", "P0302", "P0401", "P0402"};
const char* const kContacts[] = {"김과장", "이대리", "Ms. Lan", "Mr. Tuan", "박차장", "Ms. Hoa"};
const char* const kBodies[] = {"01", "04", "03"}; // body, cuffs, collar

// The grade must be 1 to 4; entry 0 is a filler whose count of 0 cannot serve as a divisor. The
// index wraps within the grade: yarnCode(2, 110) takes 110 % 108 = 2 and gives 40002. The ranges
// of the grades do not overlap, so two grades never share a code.
QString yarnCode(int grade, int index)
{
    static const int base[] = {0, 0, 40000, 60000, 80000};
    static const int count[] = {0, 61, 108, 96, 10};
    return QStringLiteral("%1").arg(base[grade] + index % count[grade], 5, 10, QLatin1Char('0'));
}

QString num(double v) { return QString::number(v, 'f', 2); }

} // namespace

QStringList fnDemoSampleStatements() { return fnDemoSampleVolumeStatements(1); }

// Collects the rows per table in one pass over months, receipts, fabrics and combinations, and
// turns them into inserts at the end. There is no random source: everything derives from the
// running number seq and today's date, so two runs on one day give the same statements. volume
// multiplies the receipts per month; below 1 it counts as 1.
QStringList fnDemoSampleVolumeStatements(int volume)
{
    const QString user = q(kDemoSuperuser);
    const QStringList customers = sellingCustomers();
    const QDate today = platform::Clock::today();
    QStringList mains, reqs, patterns, shares, yarns, runs;
    // The highest serial so far per year, month, customer-year and customer-month.
    QMap<QString, int> yearSerial, monthSerial, custSerial, custMonthSerial;
    int seq = 0;
    for (int m = 11; m >= 0; --m) {
        const QDate month = today.addMonths(-m);
        const int perMonth = (92 + (m * 5) % 17) * std::max(1, volume); // about 1,200 in the year at 1x
        // The current month is filled only up to today; using its full length would date receipts
        // in the future.
        const int days = m == 0 ? today.day() : month.daysInMonth();
        for (int i = 0; i < perMonth; ++i, ++seq) {
            // Integer division spreads the receipts evenly and in date order: with 30 days and 92
            // receipts, i = 0 falls on day 1 and i = 91 on 1 + 2730 / 92 = 30. As i stays below
            // perMonth, the day never exceeds days.
            const QDate day(month.year(), month.month(), 1 + (i * days) / perMonth);
            const QString date = day.toString(QStringLiteral("yyyy/MM/dd"));
            // 7 and 24 have no common divisor, so 24 receipts in a row go to 24 different
            // customers.
            const QString cust = customers[(seq * 7) % 24];
            const Fabric& first = kFabricsDemo[seq % std::size(kFabricsDemo)];
            const QString y = date.left(4), ym = date.left(7);
            // A new key starts at 0, so the first receipt of a year, month or customer gets 1. The
            // year serial returns to 1 after 9999 and the month serial after 999. Each counter has
            // to step exactly once per receipt.
            const samples::SampleSerials s{
                QStringLiteral("%1").arg((yearSerial[y]++) % 9999 + 1, 4, 10, QLatin1Char('0')),
                QStringLiteral("%1").arg((monthSerial[ym]++) % 999 + 1, 3, 10, QLatin1Char('0')),
                QStringLiteral("%1").arg(++custSerial[y + cust], 3, 10, QLatin1Char('0')),
                QStringLiteral("%1").arg(++custMonthSerial[ym + cust], 3, 10, QLatin1Char('0'))};
            const QString no = samples::fnSmpNoCompose(date, cust, QLatin1String(first.group), s);
            const auto& buyer = kBuyers[seq % std::size(kBuyers)];
            // Older samples are done, a few were cancelled; the last weeks' are under way.
            const bool cancelled = seq % 29 == 0;
            // Cancellation is tested first, so receipt 29 is 04 in whatever month it falls. The
            // others are 03 from two months back; in the last two calendar months those with seq %
            // 3 == 0 are 02 and the rest 01.
            const QString status = cancelled ? QStringLiteral("04") : m >= 2 ? QStringLiteral("03")
                                                                  : seq % 3 == 0 ? QStringLiteral("02")
                                                                                 : QStringLiteral("01");
            const QString stamp = q(day.toString(QStringLiteral("yyyy-MM-dd 09:30:00")));
            // The values follow the SMP_MAIN column list further down one for one, so a value
            // moved here has to move there too. user and stamp are quoted already. seq % 4 == 0
            // sets ORIGIN_YN here and ORIGIN in the fabric rows; the two conditions belong
            // together.
            mains << row({q(no), q("S"), q(date), q(s.year), q(s.month), q(s.cust), q(s.monthCust), q(cust),
                          q(buyer[0]), q(buyer[1]), q(kContacts[seq % 6]), q(QStringLiteral("0%1").arg(1 + seq % 3)),
                          q(kSalesStaff[seq % 8]), q(QStringLiteral("0%1").arg(1 + seq % 3)),
                          q(QStringLiteral("0%1").arg(1 + (seq / 3) % 3)), q(status),
                          // cancelled five days after its receipt, or today where that is still to come
                          cancelled ? q(std::min(day.addDays(5), today).toString(QStringLiteral("yyyy/MM/dd")))
                                    : QStringLiteral("NULL"),
                          cancelled ? q("고객 요청으로 취소") : QStringLiteral("NULL"), q(seq % 4 == 0 ? "1" : "0"), "0",
                          q(QStringLiteral("SMP-%1-%2").arg(y.mid(2)).arg(seq + 1, 4, 10, QLatin1Char('0'))),
                          q(kSalesStaff[(seq + 3) % 8]), user, stamp});

            // Receipts 4, 5, 6 and 7 get 3, 2, 1 and 2 fabrics. Three is the most that kBodies has
            // entries for.
            const int fabrics = 1 + (seq % 4 == 0 ? 2 : seq % 2);
            for (int f = 0; f < fabrics; ++f) {
                const Fabric& fab = f == 0 ? first : kFabricsDemo[4 + (seq + f) % 2];
                const QString body = QLatin1String(kBodies[f]);
                const int serl = f + 1;
                const double kg = 10 + (seq * 7 + f * 3) % 40;
                const double price = seq % 5 == 0 ? 0 : 4.5 + (seq % 6) * 0.5;
                const QString name = samples::fnSampleFabricName(QString::fromUtf8(fab.yarnKind),
                                                                 fab.tfs == QLatin1String("000") ? QString()
                                                                                                 : QString::fromUtf8(fab.tfsName),
                                                                 QString::fromUtf8(fab.tfName));
                // Tracking entries of the stages done: analysis once a week has passed, finishing
                // for the samples that are done.
                const bool analysed = day.daysTo(today) > 7 && !cancelled;
                // Done samples date from two months back or earlier, so they are past the seven
                // days of analysed as well, and their finish date twenty days after the receipt is
                // never in the future.
                const bool finished = status == QLatin1String("03");
                const QString floor = q(kFloorStaff[(seq + f) % 8]);
                // COMBO_CNT is written with the same expression that sets combos further down; if
                // the two differed, the fabric would announce another number of combinations than
                // SMP_PATTERN holds.
                reqs << row({q(no), q(body), QString::number(serl), q(name), q(fab.group), q(fab.tf), q(fab.tfs),
                             q(fab.yarnKind), num(fab.width), num(fab.width + 2), num(fab.gyd), num(fab.gyd + 10),
                             num(fab.gyd - 5), "0", QString::number(2 + (seq + f) % 3), "0", num(kg), q(cust),
                             q(day.addDays(14).toString(QStringLiteral("yyyy/MM/dd"))), QString::number(fab.chim),
                             q(day.addDays(7).toString(QStringLiteral("yyyy/MM/dd"))), q(seq % 3 == 0 ? "1" : "0"),
                             q(QStringLiteral("%1 샘플 %2kg, %3 기준").arg(QLatin1String(kBodies[f]) == QLatin1String("01") ? "몸판" : "부속")
                                   .arg(kg)
                                   .arg(QString::fromUtf8(fab.tfName))),
                             seq % 4 == 0 ? q("1") : QStringLiteral("NULL"), num(price), num(kg * price),
                             q(price > 0 ? "Y" : "N"),
                             analysed ? q(QStringLiteral("%1").arg(28 + seq % 4)) : QStringLiteral("NULL"),
                             analysed ? q(QStringLiteral("%1").arg(28.5 + (seq % 4) * 0.5)) : QStringLiteral("NULL"),
                             analysed ? floor : QStringLiteral("NULL"),
                             analysed ? q(QString::number(fab.gyd + seq % 7)) : QStringLiteral("NULL"),
                             finished ? q(day.addDays(20).toString(QStringLiteral("yyyy/MM/dd"))) : QStringLiteral("NULL"),
                             finished ? q(QString::number(fab.width)) : QStringLiteral("NULL"),
                             finished ? floor : QStringLiteral("NULL"), finished ? floor : QStringLiteral("NULL"), user,
                             stamp});
                // Two or three yarns, shares per combination totalling 100.
                const QStringList fabricYarns =
                    fab.group == QLatin1String("HTX02")
                        ? QStringList{yarnCode(1, seq + f), yarnCode(4, seq)}
                        : seq % 3 == 0 ? QStringList{yarnCode(2, seq + f), yarnCode(2, seq + f + 12), yarnCode(2, seq + f + 24)}
                                       : QStringList{yarnCode(1, seq * 5 + f), yarnCode(3, seq + f)};
                // No yarn comes twice in a fabric: three yarns lie 12 apart within the 108 codes
                // of grade 2, and two yarns come from different grades. The share rows below
                // repeat these codes.
                for (int k = 0; k < fabricYarns.size(); ++k)
                    yarns << row({q(no), q(body), QString::number(serl), q(fabricYarns[k]), num(3 + (seq + k) % 3),
                                  num(2 + k % 2), user, stamp});
                const int combos = 2 + (seq + f) % 3;
                for (int c = 1; c <= combos; ++c) {
                    // Steps of 3 through ten colours give up to four combinations different names:
                    // from seq 0 the indexes are 3, 6, 9 and 2.
                    patterns << row({q(no), q(body), QString::number(serl), QString::number(c),
                                     q(kColours[(seq + c * 3) % std::size(kColours)]), user, stamp});
                    const double split3[][3] = {{50, 30, 20}, {40, 40, 20}, {60, 25, 15}};
                    for (int k = 0; k < fabricYarns.size(); ++k) {
                        // Each branch totals 100. Two yarns outside HTX02 shift by 5 per
                        // combination: 65 and 35 for the first, 80 and 20 for the fourth.
                        const double rate = fabricYarns.size() == 3 ? split3[(seq + c) % 3][k]
                                            : fab.group == QLatin1String("HTX02") ? (k == 0 ? 95 : 5)
                                                                                  : (k == 0 ? 60 + c * 5 : 40 - c * 5);
                        shares << row({q(no), q(body), QString::number(serl), QString::number(c), q(fabricYarns[k]),
                                       num(rate), analysed && k == 0 ? floor : QStringLiteral("NULL"), user, stamp});
                    }
                }
                // The sample runs of the knitting schedule, a few days after the receipt.
                if (analysed) {
                    // Odd receipts get two runs, three and five days after the receipt; both are
                    // past, since analysed asks for more than seven days. The runs share the
                    // fabric's kilograms equally.
                    for (int r = 0; r < 1 + seq % 2; ++r) {
                        const QDate run = day.addDays(3 + r * 2);
                        // The serial reserves eight numbers per receipt and uses six at most, so
                        // it is unique over all runs: seq 1 with f = 1 and r = 1 gives 8 + 2 + 1 +
                        // 1 = 12.
                        runs << row({q(run.toString(QStringLiteral("yyyy/MM/dd"))),
                                     q(QStringLiteral("%1").arg(1 + (seq + f * 7) % 20, 4, 10, QLatin1Char('0'))),
                                     QString::number(seq * 8 + f * 2 + r + 1), q(QStringLiteral("S")), q(no), q(body), QString::number(serl),
                                     QString::number(fab.chim), "28.5", "29", "28", "30",
                                     q(QStringLiteral("S%1-%2").arg(run.toString(QStringLiteral("yyMMdd"))).arg(seq % 100)),
                                     num(kg / (1 + seq % 2)), finished ? floor : QStringLiteral("NULL"), user, stamp});
                    }
                }
            }
        }
    }

    QStringList sql;
    insertRows(sql, QStringLiteral("INSERT INTO SMP_MAIN (SMP_NO, SMP_GUBN, RECEIPT_DATE, TOT_SERL, M_SERL, CUST_SERL, "
                                   "M_CUST_SERL, COM_CODE, BUY_CODE, DIV_CODE, CHARGE_MAN, RECEIPT_METHOD, TALK_MAN, "
                                   "SMP_SEASON, SMP_TYPE, SMP_STATUS, CANCEL_DATE, CANCEL_NOTE, ORIGIN_YN, SMP_FREQUENCY, "
                                   "STYLE_NO, EMP_CODE, INS_SCODE, INS_DATE)"),
               mains);
    insertRows(sql, QStringLiteral("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, "
                                   "YARN_GUBUN, WIDTH, WIDTH_ETC, GYD, B_WEIGHT, A_WEIGHT, ETC_WEIGHT, COMBO_CNT, DOSU, "
                                   "ORDER_KG, CHULHA_COM, REQUEST_DATE, P_CHIMSU, PLAN_DATE, YARN_INCOME, REQUEST_NOTE, "
                                   "ORIGIN, UNIT_PRICE, SMP_AMT, ASK_GUBN, LL_STD, LL_F, WORKER_ORD, CHK_WEIGHT, "
                                   "FINISH_DATE, FINISH_WIDTH, WORKER_CHUL, WORKER_FINISH, INS_SCODE, INS_DATE)"),
               reqs);
    insertRows(sql, QStringLiteral("INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE, LOSS_RATIO, LOSS_MAKE, "
                                   "INS_SCODE, INS_DATE)"),
               yarns);
    insertRows(sql, QStringLiteral("INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME, INS_SCODE, "
                                   "INS_DATE)"),
               patterns);
    insertRows(sql, QStringLiteral("INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE, "
                                   "YARN_CODE_RATE, WORKER_YARN, INS_SCODE, INS_DATE)"),
               shares);
    insertRows(sql, QStringLiteral("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, SMP_ORIGINAL, "
                                   "SMP_BODY_GUBUN, SMP_SERL, CHIM_SU2, LL_F, LL_T, LL_B, LL_SP, LOT_NO, MAKE_KG, "
                                   "WORKER_PROD, INS_SCODE, INS_DATE)"),
               runs);
    // The sales user keeps the samples; the Vietnamese user may look them up.
    sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) VALUES "
                          "(%1, 'KNTI0205', '1', '1', '1', '0'), (%1, 'KNTQ0112', '0', '0', '1', '0'), "
                          "(%1, 'KNTI0205_1', '1', '0', '1', '0'), (%2, 'KNTI0205', '0', '0', '1', '0'), "
                          "(%2, 'KNTQ0112', '0', '0', '1', '0'), (%2, 'KNTI0205_1', '1', '0', '1', '0')")
               .arg(q(kDemoUser), q(kDemoVietnameseUser));
    return sql;
}
