// A year of pre-orders for the demo: about 110 consultations a month with the selling customers of
// the customer demo (codes computed by the same rule), the sales staff as consultants and managers,
// the buyers with their teams, and the fabric classes of the masters' demo. Older ones are mostly
// decided: turned into main work (then naming a demo style of the customer, with the fabric of its
// first worksheet) or cancelled with a reason; the recent ones are mostly still pre-orders.
#include <QDate>

#include "app/demo_data.h"
#include "masters/demo_sql.h"
#include "platform/clock.h"
#include "preorders/preorders.h"

namespace {

using masters::demo::insertRows;
using masters::demo::q;
using masters::demo::row;

// Yields 93 codes: three fixed ones, then each n below 300 whose remainder by 6 is 0 or 5, less
// those with remainder 7 by 11. n = 0 gives 0004, n = 18 is dropped (18 % 11 = 7), and n = 30
// gives 0036, as the offset grows from 4 to 6 at 29. The rule has to stay equal to the one that
// numbers the demo customers, or pre-orders would name customers that do not exist.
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
    const char *group, *tf, *tfs;
    int chim;
    int width, widthEtc, ydWeight;
};
const Fabric kFabrics[] = {
    {"HTX00", "01", "000", 2640, 64, 66, 180}, {"HTX00", "01", "002", 2280, 66, 68, 200},
    {"HTX00", "02", "000", 2280, 70, 72, 240}, {"HTX01", "01", "000", 1980, 60, 62, 300},
    {"HTX01", "02", "000", 1980, 58, 60, 360}, {"HTX02", "01", "000", 1800, 36, 38, 260},
    {"HTX02", "01", "001", 1800, 34, 36, 280}, {"HTX04", "01", "000", 2280, 68, 70, 320},
    {"HTX04", "02", "001", 2280, 70, 72, 420}, {"HTX07", "01", "000", 2820, 60, 62, 220},
    {"HTX08", "01", "000", 2400, 72, 74, 480},
};
// Except for kTeams, the lists from here on are indexed with their sizes as literal divisors in
// fnDemoStatements: an added entry is not reached until the divisor grows, and a removed one would
// be read past the end.
const char* const kYarnKinds[] = {"면", "멜란지", "선염", "T/C", "폴리"};
const char* const kStaff[] = {"E2101", "E2102", "E2103", "E2201", "E2202", "E2301", "E2302"};
const char* const kCustomerStaff[] = {"김과장", "이대리", "Ms. Lan", "Mr. Tuan", "박차장", "Ms. Hoa"};
const char* const kTeams[][2] = {{"AD01", "001"}, {"AD01", "002"}, {"AD01", "003"}, {"NK01", "001"},
                                 {"NK01", "002"}, {"UQ01", "001"}, {"UQ01", "002"}, {"HM01", "001"},
                                 {"GP01", "001"}, {"LL01", "001"}, {"UA01", "001"}};
const char* const kDepartments[] = {"10", "20", "30", "40"};
const char* const kDyers[] = {"동방염색", "Phong Phu", "태광염색", "Thanh Cong"};
const char* const kCancelReasons[] = {"단가 불일치", "납기 불가", "바이어 오더 취소", "타사 발주"};

// The first UPDATE in fnDemoStatements cuts year and month out of this text at characters 1 to 4
// and 6 to 7, so the layout must not change.
QString day(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }
QString mmdd(const QDate& d) { return d.toString(QStringLiteral("MM/dd")); }

} // namespace

namespace preorders {

// The rows are computed from today's date and the running seq, then returned in a list whose order
// counts: insert, style number, fabric of that style, user rights. MK_JSTYLE and MK_WORKSHEET must
// be filled before it runs, otherwise no pre-order finds a style.
QStringList fnDemoStatements()
{
    const QString user = q(kDemoSuperuser);
    const QStringList customers = sellingCustomers();
    const QDate today = platform::Clock::today();
    QStringList rows;
    int seq = 0;
    for (int m = 11; m >= 0; --m) {
        const QDate month = today.addMonths(-m);
        const QDate first(month.year(), month.month(), 1);
        // Stays between 100 and 124: m = 11 gives 143 % 25 = 18, so 118. Three digits are thus
        // enough for i in the receipt number, which is unique because i restarts with each month.
        const int perMonth = 100 + (m * 13) % 25;
        for (int i = 1; i <= perMonth; ++i, ++seq) {
            // Spreads the rows from the 1st to the 30th: of 100 rows, i = 50 gives 14, the 15th.
            // The remainder wraps the last steps of February round to its first days.
            QDate counsel = first.addDays((i * 29 / perMonth) % first.daysInMonth());
            if (counsel > today)
                counsel = today.addDays(-(i % 3));
            const QString receipt = first.toString(QStringLiteral("yyyyMM")) + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            const Fabric& f = kFabrics[(seq * 5 + i) % std::size(kFabrics)];
            const auto& team = kTeams[seq % std::size(kTeams)];
            const int age = int(counsel.daysTo(today));
            // Decided after 10 to 40 days; the open ones are the recent ones and a few old ones.
            const QDate decided = counsel.addDays(10 + seq % 31);
            // A decision falling on today already counts as made. kStaff has seven entries too, so
            // the rows kept open by seq % 7 are exactly those of its first consultant.
            const bool open = decided > today || seq % 7 == 0;
            const bool cancelled = !open && seq % 5 == 1;
            const QString status = open ? QStringLiteral("'2'") : cancelled ? QStringLiteral("'3'") : QStringLiteral("'1'");
            const int qty = 500 + (seq * 137) % 60 * 100;
            const double price = 3.2 + (seq % 17) * 0.15;
            // Both stored forms of a missing needle count occur: seq 0 gives 0, seq 23 gives NULL.
            const bool unknownNeedles = seq % 23 == 0;
            // The values stand in the order of the INSERT's column list below and must move with
            // it. M2_WEIGHT is rounded: 180 * 43.0488 / 66 = 117.4 gives 117.
            rows << row({q(receipt), q(customers[(seq * 11) % customers.size()]), q(kDepartments[seq % 4]),
                         open ? QStringLiteral("NULL") : q(mmdd(decided)), q(day(counsel)), q(kStaff[seq % 7]),
                         q(kCustomerStaff[seq % 6]), q(team[0]), q(team[1]), q(f.group), q(f.tf), q(f.tfs),
                         q(kYarnKinds[seq % 5]), QString::number(qty), QString::number(price, 'f', 2),
                         q(QStringLiteral("%1월 중순").arg(counsel.addMonths(1).month())),
                         q(mmdd(counsel.addDays(45))),
                         unknownNeedles ? (seq % 2 ? QStringLiteral("NULL") : QStringLiteral("0")) : QString::number(f.chim),
                         QString::number(f.width), QString::number(f.widthEtc), QString::number(f.ydWeight),
                         QString::number(qRound(f.ydWeight * 43.0488 / f.widthEtc)),
                         seq % 3 == 0 ? QStringLiteral("'A'") : seq % 3 == 1 ? QStringLiteral("'B'") : QStringLiteral("NULL"),
                         q(kStaff[(seq + 3) % 7]), status, open ? QStringLiteral("NULL") : q(day(decided)),
                         q(kDyers[seq % 4]), QString::number(2 + seq % 5),
                         age > 7 ? q(mmdd(counsel.addDays(5))) : QStringLiteral("NULL"),
                         age > 7 ? q(QStringLiteral("샘플 확인 요청")) : QStringLiteral("NULL"),
                         cancelled ? q(kCancelReasons[seq % 4]) : QStringLiteral("NULL"), user,
                         q(counsel.toString(QStringLiteral("yyyy-MM-dd 09:30:00")))});
        }
    }
    QStringList sql;
    insertRows(sql, QStringLiteral("INSERT INTO MK_PRE_ORDER (RECEIPT_NO, COM_CODE, FT_CODE, DECISION_MMDD, COUNSEL_DATE, "
                                   "TALK_MAN, CHARGE_MAN, BUY_CODE, DIV_CODE, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, "
                                   "ORDER_QTY, UNIT_PRICE1, EXPECT_DATE, DELI_DATE, CHIM_CNT1, WIDTH, WIDTH_ETC, YD_WEIGHT, "
                                   "M2_WEIGHT, WASHING, BUSINESS_MANAGER, STATUS, DECISION_DATE, DYEING_HOUSE, COMBO_CNT, "
                                   "CONFIRM_DATE1, COMMENT1, CANCEL_NOTE, INS_SCODE, INS_DATE)"),
               rows);
    // The pre-orders turned into main work name the customer's first open style made after the
    // decision, and take over the fabric of its first worksheet.
    sql << QStringLiteral(
        "UPDATE MK_PRE_ORDER SET PO_NO = (SELECT MIN(S.PO_NO) FROM MK_JSTYLE S WHERE S.COM_CODE = MK_PRE_ORDER.COM_CODE "
        "AND S.IS_OVER = 'N' AND S.PO_NO >= SUBSTRING(MK_PRE_ORDER.DECISION_DATE, 1, 4) + "
        "SUBSTRING(MK_PRE_ORDER.DECISION_DATE, 6, 2) + '0000' "
        "AND EXISTS (SELECT * FROM MK_WORKSHEET W WHERE W.COM_CODE = S.COM_CODE AND W.PO_NO = S.PO_NO AND W.WS_SERL = 1)) "
        "WHERE STATUS = '1'");
    // The UPDATE above takes only a style that has a first worksheet, so the copies below find a
    // row. Without a match MIN gives NULL and the pre-order keeps its fabric from kFabrics.
    QStringList taken;
    for (const char* column : {"TG_CODE", "TF_CODE", "TFS_CODE", "YARN_GUBUN", "WIDTH", "WIDTH_ETC", "YD_WEIGHT",
                               "M2_WEIGHT", "WASHING", "WS_NAME"})
        taken << QStringLiteral("%1 = (SELECT W.%1 FROM MK_WORKSHEET W WHERE W.COM_CODE = MK_PRE_ORDER.COM_CODE "
                                "AND W.PO_NO = MK_PRE_ORDER.PO_NO AND W.WS_SERL = 1)")
                     .arg(QLatin1String(column));
    // Kept out of the loop because the worksheet names this column CHIM_CNT. It also replaces a
    // needle count left unknown above.
    taken << QStringLiteral("CHIM_CNT1 = (SELECT W.CHIM_CNT FROM MK_WORKSHEET W WHERE W.COM_CODE = MK_PRE_ORDER.COM_CODE "
                            "AND W.PO_NO = MK_PRE_ORDER.PO_NO AND W.WS_SERL = 1)");
    // Without the WHERE, the subqueries of open, cancelled and unmatched rows would find nothing
    // and set their fabric to NULL.
    sql << QStringLiteral("UPDATE MK_PRE_ORDER SET ") + taken.join(QStringLiteral(", ")) + QStringLiteral(" WHERE PO_NO IS NOT NULL");
    // The sales user keeps the pre-orders (the save right also lets a query screen reset its
    // conditions); the Vietnamese user may look them up.
    sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) VALUES "
                          "(%1, 'KNTI0206', '1', '1', '1', '1'), (%1, 'KNTQ0108', '1', '0', '1', '1'), "
                          "(%1, 'KNTQ0109', '1', '0', '1', '1'), (%2, 'KNTQ0108', '0', '0', '1', '0'), "
                          "(%2, 'KNTQ0109', '0', '0', '1', '0')")
               .arg(q(kDemoUser), q(kDemoVietnameseUser));
    return sql;
}

} // namespace preorders
