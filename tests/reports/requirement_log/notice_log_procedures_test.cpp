// The daily requirement notice log's procedures over the small set of orders of the fixture, called
// as the screen calls them.
#include "db/registry.h"
#include "notice_log_fixture.h"
#include "reports/requirement_log/notice_log.h"
#include "reports/requirement_log/notice_log_procedures.h"

namespace {

using reports::NoticeLogConditions;
using reportstest::kNoticeDay;

class NoticeLogProcedures : public reportstest::NoticeLogData {
protected:
    void SetUp() override
    {
        // The base goes first: it puts the orders into the tables that the procedures read.
        NoticeLogData::SetUp();
        reports::sbRegisterNoticeLogProcedures(db::Registry::instance());
    }
};

// Sets the day alone. The other conditions keep their defaults, which narrow nothing, so a case
// shows the effect of the one it sets.
NoticeLogConditions on(const QString& day = kNoticeDay)
{
    NoticeLogConditions c;
    c.day = day;
    return c;
}

// Customer, style, worksheet, round, combination, ship-to | order, day, to date, balance.
QStringList keyRows(const NoticeLogConditions& c)
{
    QStringList out;
    // The statement must give 23 fields; 10 to 13, counted from 0, are the four figures.
    for (const QString& row : queriestest::procedureRows(reports::fnNoticeLogStatement(c), 23, {10, 11, 12, 13})) {
        const QStringList f = row.split('|');
        // Cuts a row down to what identifies it and its figures: field 3 is the style, 4 the
        // worksheet, 6 the round, 9 the combination and 17 the ship-to code.
        out << QStringList{f[0], f[3], f[4], f[6], f[9], f[17], f[10], f[11], f[12], f[13]}.join('|');
    }
    return out;
}

// 80 kg shipped on 03/15 less the return of 20 gives 60 for the day; with the 120 of 03/10 that is
// 180 to date, and 500 - 180 leaves 320.
const QString p1a = "0002|ST-1|1|1|RED|0009|500|60|180|320";
const QString p1b = "0002|ST-1|1|1|RED|0010|100|0|0|100";
const QString p2a = "0002|ST-2|1|1|BLUE|0009|50|0|0|50";
const QString p2b = "0002|ST-2|2|1|BLUE|0009|50|0|0|50";
// Round 1 is closed since 03/12 but shipped 10 kg on the day itself, which keeps it in the log
// with 70 - 10 = 60 to go.
const QString p3 = "0005|ST'3|1|1|WHITE|0009|70|10|10|60";

TEST_F(NoticeLogProcedures, RowsPerCondition)
{
    const auto with = [](auto set) {
        NoticeLogConditions c = on();
        set(c);
        return c;
    };
    // Made and held are judged at the day asked for. P3 is made on 03/20, so on 03/15 it still
    // counts as not made. The held worksheet of P2 appears under both 2 and 3, as being held does
    // not take it out of "not made".
    const struct {
        const char* what;
        NoticeLogConditions c;
        QStringList rows;
    } cases[] = {
        {"all: by customer, style, worksheet, round, combination, ship-to; a return lowers the day; the cancelled combination "
         "and the closed round that did not ship absent, the closed one that shipped on the day present, the round ordered "
         "after the day absent",
         on(), {p1a, p1b, p2a, p2b, p3}},
        {"progress 1: made at the day", with([](auto& c) { c.progress = 1; }), {p1a, p1b}},
        {"progress 2: not made at the day", with([](auto& c) { c.progress = 2; }), {p2a, p2b, p3}},
        {"progress 3: held at the day", with([](auto& c) { c.progress = 3; }), {p2b}},
        {"needles 0 is all", with([](auto& c) { c.needles = 0; }), {p1a, p1b, p2a, p2b, p3}},
        {"28 needles", with([](auto& c) { c.needles = 28; }), {p1a, p1b}},
        {"the ship-to", with([](auto& c) { c.shipTo = "0010"; }), {p1b}},
        {"the customer, blanks around it", with([](auto& c) { c.customer = " 0005 "; }), {p3}},
        {"the buyer", with([](auto& c) { c.buyer = "B1"; }), {p1a, p1b}},
        {"the division", with([](auto& c) { c.division = "02"; }), {p2a, p2b}},
        {"the fabric group", with([](auto& c) { c.fabricGroup = "G2"; }), {p2a, p2b}},
        {"the PO", with([](auto& c) { c.po = "P3"; }), {p3}},
        {"a quote in a value finds nothing and breaks nothing", with([](auto& c) { c.customer = "0'5"; }), {}},
        {"03/11: before the return; the cancelled combination still open",
         with([](auto& c) {
             // On this day nothing has shipped; of P1 just the 120 kg of 03/10 count, so 500 - 120
             // = 380 remain. GREEN is cancelled from 03/12 on and is therefore still listed.
             c.day = "2031/03/11";
             c.customer = "0002";
         }),
         {"0002|ST-1|1|1|RED|0009|500|0|120|380", p1b, p2a, "0002|ST-2|1|1|GREEN|0009|30|0|0|30", p2b}},
    };
    // The lists are compared in order, so a wrong sort fails as well as a wrong row.
    for (const auto& k : cases) EXPECT_EQ(keyRows(k.c), k.rows) << k.what;
}

TEST_F(NoticeLogProcedures, EveryFieldInKilogramsAndAmounts)
{
    NoticeLogConditions c = on();
    c.po = "P1";
    // Narrowed to one PO and one ship-to, so the statement gives a single row that can be compared
    // whole.
    c.shipTo = "0009";
    const QStringList kg = queriestest::procedureRows(reports::fnNoticeLogStatement(c), 23, {4, 6, 8, 10, 11, 12, 13});
    // the cuts: 40 ordered, the day's 4 rolls less the return's one, 6 + 4 - 1 to date, 31 to go
    EXPECT_EQ(kg, QStringList{"0002|AAA|P1|ST-1|1|WS-A|1|2031/03/30|1|RED|500|60|180|320|SHIPA|NOTE 1|0001|0009|40|3|9|1|31"});
    c.amounts = true;
    const QStringList amounts = queriestest::procedureRows(reports::fnNoticeLogStatement(c), 23, {4, 6, 8});
    ASSERT_EQ(amounts.size(), 1);
    // The kilograms times the round's price of 3.25: 500 gives 1625, 60 gives 195, 180 gives 585
    // and 320 gives 1040. The cut counts are not part of this slice.
    EXPECT_EQ(amounts[0].split('|').mid(10, 4), (QStringList{"1625.00", "195.00", "585.00", "1040.00"}));
    // a line without cuts: flag 0
    c.shipTo = "0010";
    const QStringList none = queriestest::procedureRows(reports::fnNoticeLogStatement(c), 23, {});
    ASSERT_EQ(none.size(), 1);
    // From field 18 on stand the cuts ordered, of the day, to date, the flag and the cuts to go.
    EXPECT_EQ(none[0].split('|').mid(18), (QStringList{"0", "0", "0", "0", "0"}));
}

} // namespace
