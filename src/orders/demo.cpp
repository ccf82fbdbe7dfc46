// A year of orders for the demo's selling customers: about 1,500 styles spread over the last twelve
// months, each knitted from one to three worksheets (fabric class, needle count, widths, weights,
// yarns with their loss rates), each worksheet with its colour combinations and the yarn shares of
// every combination totalling 100 %, the yarns each style may use, and a few representative styles.
// Everything is computed here and written as multi-row inserts, so the demo loads in moments.
#include <QDate>
#include <QSet>

#include "app/demo_data.h"
#include "masters/demo_sql.h"
#include "orders/orders.h"
#include "orders/worksheet_rules.h"
#include "platform/clock.h"

namespace {

using masters::demo::insertRows;
using masters::demo::q;
using masters::demo::row;

// The selling customers of the customer demo: the mill's own companies and the apparel and textile
// firms among the generated partners that still trade.
QStringList sellingCustomers()
{
    QStringList codes{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")};
    for (int n = 0; n < 300; ++n) {
        if ((n % 6 != 0 && n % 6 != 5) || n % 11 == 7)
            continue;
        codes << QStringLiteral("%1").arg(n < 29 ? n + 4 : n + 6, 4, 10, QLatin1Char('0'));
    }
    return codes;
}

struct Fabric {
    const char *group, *tf, *tfName, *tfs, *tfsName;
    int chim, inch;
    double width, widthEtc, ydWeight;
    bool spandex;
};
const Fabric kFabrics[] = {
    {"HTX00", "01", "평직", "000", "", 2640, 30, 64, 66, 180, false},
    {"HTX00", "01", "평직", "001", "슬럽", 2640, 30, 62, 64, 170, false},
    {"HTX00", "01", "평직", "002", "멜란지", 2280, 30, 66, 68, 200, false},
    {"HTX00", "02", "피케", "000", "", 2280, 30, 70, 72, 240, false},
    {"HTX00", "02", "피케", "001", "더블 피케", 2280, 30, 68, 70, 260, false},
    {"HTX01", "01", "스무스", "000", "", 1980, 30, 60, 62, 300, false},
    {"HTX01", "02", "폰티롱", "000", "", 1980, 30, 58, 60, 360, false},
    {"HTX02", "01", "1x1 리브", "000", "", 1800, 26, 36, 38, 260, false},
    {"HTX02", "01", "1x1 리브", "001", "스판 리브", 1800, 26, 34, 36, 280, true},
    {"HTX04", "01", "2단 쭈리", "000", "", 2280, 30, 68, 70, 320, false},
    {"HTX04", "02", "3단 쭈리", "001", "기모", 2280, 30, 70, 72, 420, false},
    {"HTX07", "01", "스판 평직", "000", "", 2820, 32, 60, 62, 220, true},
    {"HTX08", "01", "기모 플리스", "000", "", 2400, 30, 72, 74, 480, false},
};

const char* const kColours[] = {"BLACK", "NAVY", "WHITE", "H/GREY", "RED", "ROYAL", "KHAKI", "PINK",
                                "BURGUNDY", "OLIVE", "SKY", "CHARCOAL", "IVORY", "MINT"};
const char* const kSalesStaff[] = {"E2101", "E2102", "E2103", "E2201", "E2202", "E2203", "E2301", "E2302"};
const char* const kCustomerStaff[] = {"김과장", "이대리", "Ms. Lan", "Mr. Tuan", "박차장", "Ms. Hoa"};
const char* const kStylePrefixes[] = {"TS", "PL", "HD", "JG", "SW", "LG", "CR", "PK"};

QString yarnCode(int grade, int index)
{
    static const int base[] = {0, 0, 40000, 60000, 80000};
    static const int count[] = {0, 61, 108, 96, 10};
    return QStringLiteral("%1").arg(base[grade] + index % count[grade], 5, 10, QLatin1Char('0'));
}

QString num(double v) { return QString::number(v, 'f', v == qRound(v) ? 0 : 3); }

} // namespace

QStringList fnDemoOrderStatements() { return fnDemoOrderVolumeStatements(1); }

QStringList fnDemoOrderVolumeStatements(int volume)
{
    const QString user = q(kDemoSuperuser);
    const QStringList customers = sellingCustomers();
    const QDate today = platform::Clock::today();
    QStringList styles, syarns, sheets, yarns, patterns, shares, mstyles, msubs;

    int seq = 0, others = 0; // others: the styles of the other customers, which take them in turn
    QSet<QString> sampled;
    for (int m = 11; m >= 0; --m) {
        const QDate month = today.addMonths(-m);
        const QString yyyymm = month.toString(QStringLiteral("yyyyMM"));
        const int perMonth = (115 + (m * 7) % 20) * std::max(1, volume); // about 1,500 in the year at 1x
        for (int i = 1; i <= perMonth; ++i, ++seq) {
            const QString poNo = yyyymm + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            // Every third style is the partner firm's (QV, "0002"), the mill's largest customer, whose
            // invoices it takes a copy of; of the rest every twentieth the subsidiary's ("0003"), whose
            // documents go over to it.
            const QString cust = seq % 3 == 1    ? QStringLiteral("0002")
                                 : seq % 20 == 6 ? QStringLiteral("0003")
                                                 : customers[others++ * 7 % customers.size()];
            // The first style of a customer in the year is its sample order.
            const bool sample = !sampled.contains(cust);
            sampled.insert(cust);
            const QString styleNo = sample ? QStringLiteral("샘플")
                                           : QStringLiteral("%1%2-%3")
                                                 .arg(QLatin1String(kStylePrefixes[seq % 8]))
                                                 .arg(month.year() % 100, 2, 10, QLatin1Char('0'))
                                                 .arg(1000 + seq);
            const bool ended = m >= 4 && seq % 5 != 0;
            const QString overDate = ended ? month.addMonths(3).toString(QStringLiteral("yyyy/MM/'28'")) : QString();
            const QString vat = cust == QLatin1String("0003") ? QStringLiteral("N") : QStringLiteral("Y");
            // Made on one of the month's first 27 days; in the current month on a day up to today.
            const QDate made(month.year(), month.month(), 1 + seq % (m == 0 ? std::min(27, today.day()) : 27));
            styles << row({q(cust), q(poNo), q(styleNo), q(kCustomerStaff[seq % 6]), q(kSalesStaff[seq % 8]),
                           ended ? QStringLiteral("'Y'") : QStringLiteral("'N'"), q(overDate), q(vat), user,
                           q(made.toString(QStringLiteral("yyyy-MM-dd 10:00:00")))});

            // One to three worksheets: body fabric, often a rib for the cuffs, now and then a third.
            const int sheetCount = 2 + (seq % 5 == 0 ? 1 : 0) - (seq % 6 == 0 ? 1 : 0);
            QStringList styleYarns;
            for (int w = 1; w <= sheetCount; ++w) {
                const Fabric& f = kFabrics[(seq * 3 + w * 5) % std::size(kFabrics)];
                const int kind = (seq + w) % 4; // 0 raw, 1 dyed stripe, 2 melange, 3 raw with spandex
                const QString main = kind == 2 ? yarnCode(3, seq + w) : yarnCode(1, seq * 5 + w);
                QStringList wsYarns{main};
                if (kind == 1)
                    wsYarns = {yarnCode(2, seq + w), yarnCode(2, seq + w + 12), yarnCode(2, seq + w + 24)};
                if (kind == 3 || f.spandex)
                    wsYarns << yarnCode(4, seq + w);
                const QString yarnGubun = kind == 2 ? QStringLiteral("멜란지") : kind == 1 ? QStringLiteral("선염")
                                                                                          : QStringLiteral("면");
                const QString tfsName = QString::fromUtf8(f.tfsName);
                const QString wsName = fnWsNameCompose(yarnGubun, tfsName, QString::fromUtf8(f.tfName), QString(),
                                                       w == 1 ? QStringLiteral("통편") : QString(),
                                                       w == 1 ? QStringLiteral("몸판") : QStringLiteral("시보리"));
                const double ydWeight = f.ydWeight + (seq % 5) * 10;
                const QString m2 = fnM2Weight(num(ydWeight), num(f.width), num(f.widthEtc), QLocale::c())
                                       .value_or(QString());
                const QString status = m <= 1 && seq % 4 == 0 ? QStringLiteral("'n'") : QStringLiteral("NULL");
                // Every sheet is washed one way or the other (code group 30/22), as the sheet's
                // save asks, so its target weight reads "180(A/W 워싱)".
                const QString washing = (seq + w) % 3 == 0 ? QStringLiteral("'B'") : QStringLiteral("'A'");
                sheets << row({q(poNo), q(cust), QString::number(w), q(wsName), q(f.group), q(f.tf), q(f.tfs),
                               q(yarnGubun), QString::number(f.chim), num(f.width), num(f.widthEtc), num(ydWeight),
                               m2.isEmpty() ? QStringLiteral("NULL") : m2, washing,
                               w == 1 ? QStringLiteral("'01', '003'") : QStringLiteral("'04', NULL"),
                               QString::number(18 + seq % 8), QString::number(f.inch * 1000 + seq % 500),
                               num(20 + (seq % 6) * 2.5), num(85 + seq % 10), QString::number(f.inch), status, user,
                               q(made.toString(QStringLiteral("yyyy-MM-dd 11:00:00")))});
                for (int y = 0; y < wsYarns.size(); ++y) {
                    yarns << row({q(poNo), q(cust), QString::number(w), q(wsYarns[y]), num(3 + (seq + y) % 3),
                                  num(2 + (seq + y) % 2), user, q(made.toString(QStringLiteral("yyyy-MM-dd 11:00:00")))});
                    if (!styleYarns.contains(wsYarns[y]))
                        styleYarns << wsYarns[y];
                }
                // Colour combinations, each with shares that total 100.
                const int combos = 2 + (seq + w) % 5;
                for (int c = 1; c <= combos; ++c) {
                    // the floor's settings of the combination: loop lengths and tensions, in the
                    // tenths an invoice's loop boxes hold, so that the barcode scan's comparison of
                    // a roll's combination with its invoice line finds them equal
                    const int k = (seq * 3 + w + c) % 12;
                    const double loop = 26.0 + k * 0.5, tension = 3.0 + (seq + c) % 5 * 0.5;
                    patterns << row({q(poNo), q(cust), QString::number(w), QString::number(c),
                                     q(kColours[(seq + c * 3) % std::size(kColours)]), q(QStringLiteral("100N")),
                                     num(loop), num(loop - 0.2), num(loop + 0.1), num(tension), num(tension - 0.5),
                                     num(tension + 0.5), user, q(made.toString(QStringLiteral("yyyy-MM-dd 11:00:00")))});
                    std::vector<double> rates;
                    const bool withSpandex = wsYarns.size() > 1 && wsYarns.last().startsWith(QLatin1Char('8'));
                    const double spandex = withSpandex ? (f.spandex ? 8 : 5) : 0;
                    const int base = int(wsYarns.size()) - (withSpandex ? 1 : 0);
                    if (base == 3) {
                        const double split[][3] = {{50, 30, 20}, {40, 40, 20}, {60, 25, 15}};
                        for (double r : split[(seq + c) % 3]) rates.push_back(r * (100 - spandex) / 100);
                    } else {
                        rates.push_back(100 - spandex);
                    }
                    if (withSpandex)
                        rates.push_back(spandex);
                    for (int y = 0; y < wsYarns.size(); ++y)
                        shares << row({q(poNo), q(cust), QString::number(w), QString::number(c), q(wsYarns[y]),
                                       num(rates[y]), user, q(made.toString(QStringLiteral("yyyy-MM-dd 11:00:00")))});
                }
            }
            for (const QString& y : styleYarns)
                syarns << row({q(poNo), q(cust), q(y), user, q(made.toString(QStringLiteral("yyyy-MM-dd 10:00:00")))});

            // Every twentieth style represents the customer's later styles of its year.
            if (seq % 20 == 0) {
                mstyles << row({q(cust), q(poNo), ended ? QStringLiteral("'N'") : QStringLiteral("'Y'"), user,
                                QStringLiteral("GETDATE()")});
                msubs << row({q(cust), q(poNo), q(poNo), user, QStringLiteral("GETDATE()")});
            }
        }
    }

    QStringList sql;
    insertRows(sql, QStringLiteral("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, CUST_EMP, EMP_CODE, IS_OVER, "
                                   "OVER_DATE, VAT_YN, INS_SCODE, INS_DATE)"),
               styles);
    insertRows(sql, QStringLiteral("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE, INS_SCODE, INS_DATE)"), syarns);
    insertRows(sql, QStringLiteral("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, "
                                   "TFS_CODE, YARN_GUBUN, CHIM_CNT, WIDTH, WIDTH_ETC, YD_WEIGHT, M2_WEIGHT, WASHING, "
                                   "WS_PART, BODY_GUBUN, RPM, CNT, ROLL_KG, CHG_RATE, MACH_INCH, STATUS_END, INS_SCODE, INS_DATE)"),
               sheets);
    insertRows(sql, QStringLiteral("INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO, LOSS_MAKE, "
                                   "INS_SCODE, INS_DATE)"),
               yarns);
    insertRows(sql, QStringLiteral("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME, "
                                   "LL_STD, LL_F, LL_T, LL_B, T_F, T_T, T_B, INS_SCODE, INS_DATE)"),
               patterns);
    insertRows(sql, QStringLiteral("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, "
                                   "YARN_CODE_RATE, INS_SCODE, INS_DATE)"),
               shares);
    insertRows(sql, QStringLiteral("INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN, INS_SCODE, INS_DATE)"), mstyles);
    // Members: the representative itself and the customer's later styles of the same year.
    sql << QStringLiteral("INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO, INS_SCODE, INS_DATE) "
                          "SELECT M.COM_CODE, M.MPO_NO, S.PO_NO, M.INS_SCODE, M.INS_DATE FROM MK_MSTYLE M "
                          "JOIN MK_JSTYLE S ON S.COM_CODE = M.COM_CODE AND S.PO_NO > M.MPO_NO "
                          "AND SUBSTRING(S.PO_NO, 1, 4) = SUBSTRING(M.MPO_NO, 1, 4)");
    insertRows(sql, QStringLiteral("INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO, INS_SCODE, INS_DATE)"), msubs);
    // Each style's buyer and buyer team from the customer demo's buyers, in turn by the style's
    // number, and the first team of the customer's organisation where it has one.
    sql << QStringLiteral("UPDATE MK_JSTYLE SET BUY_CODE = (SELECT MAX(B.BUY_CODE) FROM MK_BUYER B WHERE "
                          "(SELECT COUNT(*) FROM MK_BUYER C WHERE C.BUY_CODE <= B.BUY_CODE) "
                          "<= 1 + CAST(RIGHT(MK_JSTYLE.PO_NO, 2) AS INT) % (SELECT COUNT(*) FROM MK_BUYER))");
    sql << QStringLiteral("UPDATE MK_JSTYLE SET DIV_CODE = (SELECT MIN(D.DIV_CODE) FROM MK_DIVISION D "
                          "WHERE D.BUY_CODE = MK_JSTYLE.BUY_CODE)");
    sql << QStringLiteral("UPDATE MK_JSTYLE SET DEPT_CODE = (SELECT MIN(T.DEPT_CODE) FROM TSL157 T "
                          "WHERE T.CUST_CODE = MK_JSTYLE.COM_CODE)");
    sql << QStringLiteral("UPDATE MK_JSTYLE SET PART_CODE = (SELECT MIN(T.PART_CODE) FROM TSL157 T "
                          "WHERE T.CUST_CODE = MK_JSTYLE.COM_CODE AND T.DEPT_CODE = MK_JSTYLE.DEPT_CODE)");
    sql << QStringLiteral("UPDATE MK_JSTYLE SET TEAM_CODE = (SELECT MIN(T.TEAM_CODE) FROM TSL157 T "
                          "WHERE T.CUST_CODE = MK_JSTYLE.COM_CODE AND T.DEPT_CODE = MK_JSTYLE.DEPT_CODE "
                          "AND T.PART_CODE = MK_JSTYLE.PART_CODE)");
    // The sales user keeps the worksheets; the Vietnamese user may look them up.
    sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) VALUES "
                          "(%1, 'KNTI0200', '1', '1', '1', '1'), (%2, 'KNTI0200', '0', '0', '1', '0')")
               .arg(q(kDemoUser), q(kDemoVietnameseUser));
    sql << fnDemoRoundStatements();
    sql << fnDemoSubconStatements();
    return sql;
}
