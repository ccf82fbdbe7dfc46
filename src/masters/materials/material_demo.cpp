// The demo materials: yarn codes composed as the yarn screen composes them, the inspection rooms,
// snapshots of the machines held and loss prices on a few base dates.
#include <cmath>

#include "app/demo_data.h"
#include "data/dates.h"
#include "masters/demo.h"
#include "masters/demo_sql.h"
#include "masters/materials/price_rules.h"
#include "masters/materials/yarn_code.h"
#include "platform/clock.h"

namespace {

using namespace masters::demo;

// The text parts of one yarn, in the order fnYarnName takes them. The pointers refer to string
// literals and own nothing. A part that does not apply is an empty string and not a null pointer,
// because yarnRows reads the first character of each part.
struct Yarn {
    const char *kind, *count, *mix, *melange, *colour, *other;
};

// Gathers the yarns with their grades first and numbers them in a second pass, so a yarn's code
// depends on its position within its grade. The lists give 61 raw, 108 dyed, 96 melange and 13
// special yarns, hence the codes 00000 to 00060, 40000 to 40107, 60000 to 60095 and 80000 to
// 80012. An entry added in the middle shifts the codes of its grade that follow.
QStringList yarnRows()
{
    std::vector<std::pair<int, Yarn>> yarns;
    // Raw yarns: combed and carded cotton, blends with their mix, rayon, modal and polyester.
    const char* counts[] = {"20/1", "24/1", "30/1", "32/1", "40/1", "50/1", "60/1"};
    // The second value of an entry is not read here: the loop below pairs each entry with the
    // seven counts, which makes 8 x 7 = 56 yarns.
    const Yarn raw[] = {{"CM", "", "", "", "", ""},         {"CD", "", "", "", "", ""},
                        {"TC", "", "65/35", "", "", ""},    {"CVC", "", "60/40", "", "", ""},
                        {"R", "", "", "", "", ""},          {"CM", "", "", "", "", "COMPACT"},
                        {"MD", "", "", "", "", ""},         {"CM", "", "", "", "", "SLUB"}};
    for (const Yarn& y : raw)
        for (const char* c : counts) yarns.push_back({1, {y.kind, c, y.mix, y.melange, y.colour, y.other}});
    for (const char* c : {"75D/36F", "75D/72F", "100D/48F", "150D/48F", "150D/144F"})
        yarns.push_back({1, {"T", c, "", "", "", ""}});
    // Dyed yarns in the colours the buyers order most.
    const char* colours[] = {"NAVY", "BLACK", "WHITE", "RED", "ROYAL BLUE", "BURGUNDY", "BOTTLE GREEN",
                             "KHAKI", "SKY BLUE", "YELLOW", "ORANGE", "PURPLE"};
    const Yarn dyed[] = {{"CM", "", "", "", "", ""}, {"TC", "", "65/35", "", "", ""}, {"CVC", "", "60/40", "", "", ""}};
    for (const Yarn& y : dyed)
        for (const char* c : {"20/1", "30/1", "40/1"})
            for (const char* colour : colours) yarns.push_back({2, {y.kind, c, y.mix, "", colour, ""}});
    // Melange yarns: the share of dyed fibre and the shade.
    const char* shades[] = {"GREY", "CHARCOAL", "OATMEAL", "NAVY"};
    const Yarn mel[] = {{"CM", "", "", "", "", ""}, {"TC", "", "65/35", "", "", ""}};
    for (const Yarn& y : mel)
        for (const char* c : {"20/1", "30/1", "40/1"})
            for (const char* pct : {"3%", "10%", "15%", "30%"})
                for (const char* shade : shades) yarns.push_back({3, {y.kind, c, y.mix, pct, shade, ""}});
    // Special yarns: spandex and nylon filaments by their makers.
    for (const char* c : {"20D", "30D", "40D", "70D", "140D"})
        for (const char* maker : {"CREORA", "LYCRA"}) yarns.push_back({4, {"SP", c, "", "", "", maker}});
    for (const char* c : {"40D/34F", "70D/24F", "70D/68F"}) yarns.push_back({4, {"N", c, "", "", "", ""}});

    QStringList rows;
    // The next number of each grade; index 0 is not used, as the grades run from 1 to 4. The
    // starts are those of fnYarnCodeRange. The lists have to fit their grade's range, since the
    // numbers are not compared with its end.
    int next[5] = {0, 0, 40000, 60000, 80000};
    for (const auto& [grade, y] : yarns) {
        // For TC, 20/1, 65/35, 3% and GREY this gives "TC20/1(65/35) (3%) GREY", the same text the
        // yarn screen's name check would look for.
        const QString name = masters::fnYarnName(QLatin1String(y.kind), QLatin1String(y.count), QLatin1String(y.mix),
                                                 QLatin1String(y.melange), QLatin1String(y.colour),
                                                 QLatin1String(y.other));
        // A part left empty is stored as NULL, written without quotes so that the database reads
        // the keyword and not a text.
        const auto text = [](const char* t) { return *t ? q(t) : QStringLiteral("NULL"); };
        // The number is padded to five digits, 7 becoming 00007. The values must keep the order of
        // the column list in sbDemoMaterials, which is written apart from them.
        rows << row({q(QStringLiteral("%1").arg(next[grade]++, 5, 10, QLatin1Char('0'))), q(QString::number(grade)),
                     q(name), text(y.kind), text(y.count), text(y.mix), text(y.melange), text(y.colour),
                     text(y.other), q(kDemoSuperuser), QStringLiteral("GETDATE()")});
    }
    return rows;
}

void rooms(QStringList& sql)
{
    const char* rooms[][3] = {{"01", "1검단실", "Y"}, {"02", "2검단실", "Y"}, {"03", "3검단실", "Y"},
                              {"04", "샘플 검단실", "Y"}, {"05", "외주 검단실", "Y"}, {"09", "구 검단실", "N"}};
    QStringList rows;
    for (const auto& r : rooms) rows << row({q(r[0]), q(r[1]), q(r[2]), q(kDemoSuperuser), QStringLiteral("GETDATE()")});
    insertRows(sql, QStringLiteral("INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN, INS_SCODE, INS_DATE)"), rows);
}

// Base dates at the start of the last two years and of this one.
QStringList baseDates()
{
    // In 2025 the dates are 2023/01/01, 2024/07/01 and 2025/01/01. They run from oldest to newest,
    // and the loops over them take index 0 as the oldest.
    const int year = platform::Clock::today().year();
    return {QStringLiteral("%1/01/01").arg(year - 2), QStringLiteral("%1/07/01").arg(year - 1),
            QStringLiteral("%1/01/01").arg(year)};
}

void machinesHeld(QStringList& sql)
{
    // The mill's machines by fabric group, needle count and size, and those at the partner
    // firm; the mill grows a little with every snapshot and takes work back from the partner.
    const struct {
        const char *group, *needles, *inch;
        int mill, partner;
        const char* remark;
    } held[] = {
        {"HTX00", "2640", "30", 30, 12, ""}, {"HTX00", "2280", "30", 8, 6, ""},  {"HTX00", "2880", "34", 4, 0, "대형 원단용"},
        {"HTX01", "1980", "30", 22, 8, ""},  {"HTX02", "1800", "26", 18, 4, ""}, {"HTX02", "1440", "20", 0, 6, "파트너 전용"},
        {"HTX04", "2280", "30", 16, 10, ""}, {"HTX07", "2820", "32", 12, 2, ""}, {"HTX08", "2400", "30", 10, 4, ""},
        {"HTX08", "2160", "", 2, 0, "시험기"},
    };
    QStringList rows;
    const QStringList dates = baseDates();
    for (int d = 0; d < dates.size(); ++d)
        for (const auto& h : held) {
            // The table holds the newest snapshot, and older ones are counted back from it by two
            // machines a step: 30 becomes 26, 28, 30. A group with no machine at the mill stays at
            // 0 on all dates.
            const int mill = h.mill == 0 ? 0 : h.mill - 2 * (dates.size() - 1 - d);
            // The partner's count runs the other way, one more for each step back: 12 becomes 14,
            // 13, 12.
            const int partner = h.partner + (dates.size() - 1 - d);
            // Counting back can pass zero, as 2 machines give -2 on the oldest date, so the mill's
            // count is held at 0.
            rows << row({q(dates[d]), q(h.group), q(h.needles), q(h.inch), QString::number(qMax(0, mill)),
                         QString::number(partner), *h.remark ? q(h.remark) : QStringLiteral("NULL"),
                         QStringLiteral("GETDATE()"), q(kDemoSuperuser)});
        }
    insertRows(sql,
               QStringLiteral("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV, ETC, "
                              "INS_DATE, INS_SCODE)"),
               rows);
}

void lossPrices(QStringList& sql)
{
    const QStringList dates = baseDates();
    QStringList yarn, fabric, box;
    for (int d = 0; d < dates.size(); ++d) {
        // Prices go up by 5% of the first price per base date, not compounded: 28000, 29400,
        // 30800.
        const double rise = 1 + 0.05 * d;
        const QString date = q(dates[d]);
        // Two column values in one element, so each row below has one element fewer than its table
        // has columns. It must stay last, as the column lists end with INS_SCODE and INS_DATE.
        const QString audit = q(kDemoSuperuser) + QStringLiteral(", GETDATE()");
        yarn << row({date, q("01"), QString::number(std::round(28000 * rise)), audit})
             << row({date, q("02"), QString::number(std::round(9000 * rise)), audit});
        fabric << row({date, q("01"), QString::number(std::round(42000 * rise)), audit})
               << row({date, q("02"), QString::number(std::round(12000 * rise)), audit})
               << row({date, q("03"), QString::number(std::round(21000 * rise)), audit});
        // Scrap boxes were priced on the first base date only: the box sale keeps that price.
        const double kgPrice = std::round(3500 * rise);
        for (const auto& [kind, kg] : {std::pair{"01", 1.25}, std::pair{"02", 0.8}}) {
            // This gives fnBoxPriceInForce a case to work on: for a sale today kind 01 gets 3850
            // from the newest date, kind 02 still 3500 from the oldest.
            if (d > 0 && QLatin1String(kind) == QLatin1String("02")) continue;
            // The box price is worked out by the rule the screens share: 3675 x 1.25 = 4593.75 is
            // stored as 4594. QString::number keeps six significant digits, so a price of a
            // million or more would need an explicit format here.
            box << row({date, q(kind), QString::number(kgPrice), QString::number(masters::fnBoxUnitPrice(kgPrice, kg)),
                        QString::number(kg), audit});
        }
    }
    const QString cols = QStringLiteral("(STD_DATE, SALE_CODE, UNIT_PRICE, INS_SCODE, INS_DATE)");
    insertRows(sql, QStringLiteral("INSERT INTO MK_YARN_PRICE ") + cols, yarn);
    insertRows(sql, QStringLiteral("INSERT INTO MK_FAB_PRICE ") + cols, fabric);
    insertRows(sql,
               QStringLiteral("INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE, UNIT_PRICE, BOX_KG, "
                              "INS_SCODE, INS_DATE)"),
               box);
}

} // namespace

namespace masters {

// Adds the insert statements to `sql` for the caller to run. The column list here has to match the
// order in which yarnRows writes its values.
void sbDemoMaterials(QStringList& sql)
{
    insertRows(sql,
               QStringLiteral("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, "
                              "MIX_RATIO, MILANGE, COLOR, ETC, INS_SCODE, INS_DATE)"),
               yarnRows());
    rooms(sql);
    machinesHeld(sql);
    lossPrices(sql);
}

} // namespace masters
