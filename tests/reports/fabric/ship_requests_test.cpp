// The fabric panel's shipment buttons as rules: the report each choice opens, the formula texts and
// every value of every position in the order it is added.
#include <gtest/gtest.h>

#include "reports/fabric/ship_sales_requests.h"

namespace shiprequeststest {

// Decodes explicitly from UTF-8, so the Korean literals compare as the same characters whatever
// the system's locale is. It is an ordinary function: u8("x") calls it, while u8"x" without the
// parenthesis would be the language's literal prefix.
QString u8(const char* s) { return QString::fromUtf8(s); }

// "position=value" of every value added, in order
QString positions(const ReportRequest& r)
{
    // A list keeps repeated positions as separate entries, in order. The control report adds one
    // position several times, such as 16=0 and then 16=6, and a map would fold these into one and
    // hide a change of order.
    QStringList out;
    for (const auto& [p, v] : r.parameters) out << QString::number(p) + '=' + v;
    return out.join(' ');
}

QString formulas(const ReportRequest& r)
{
    // Each text is taken as stored, with its surrounding quotes and doubled inner quotes, so the
    // expected strings test the quoting too.
    QStringList out;
    for (const auto& [name, text] : r.formulas) out << name + '=' + text;
    return out.join(' ');
}

TEST(ShipRequests, SalesIdsAndPositions)
{
    // Just the date is filled here; the remaining fields keep their defaults, so the first case
    // shows what an untouched input sends.
    reports::ShipSalesInput base;
    base.date = "2024/03/15";
    struct Case {
        const char* what;
        std::function<void(reports::ShipSalesInput&)> set;
        const char *id, *positions;
    };
    // The values stand joined by '|', thirteen positions with empty ones kept. Groupings 0, 1 and
    // 2 send 1, 2 and 3 at position 10; grouping 3 and no grouping (-1) both leave it empty and
    // open the team report. The room code lands at 6, the item class at 8 and the sales team at
    // 11.
    const Case cases[] = {
        {"업체별, the scope at 전체, progress 전체", [](auto&) {}, "KNTQ0404_AMT_COM", "2024/03/15||||||||3|1|||"},
        {"검단실별 with a room", [](auto& in) { in.grouping = 1, in.roomCode = "02", in.roomName = u8("2검단실"); }, "KNTQ0404_AMT_IPT",
         "2024/03/15|||||02|||3|2|||"},
        {"품목별", [](auto& in) { in.grouping = 2, in.itemClass = "HTX01"; }, "KNTQ0404_AMT_TG", "2024/03/15|||||||HTX01|3|3|||"},
        {"영업팀별", [](auto& in) { in.grouping = 3, in.salesTeam = "2021"; }, "KNTQ0404_AMT_TEAM", "2024/03/15||||||||3||2021||"},
        {"no grouping chosen", [](auto& in) { in.grouping = -1; }, "KNTQ0404_AMT_TEAM", "2024/03/15||||||||3||||"},
        {"자체, 본작업, 진행, the customer's style, the buyer",
         [](auto& in) {
             // Own, main and running each send 1, at positions 2, 3 and 9. The style HD-1 is set
             // below but appears in no position, because it travels in the STYLE formula.
             in.own = true, in.main = true, in.running = true;
             in.customerCode = "0001", in.poNo = "S2", in.style = "HD-1", in.buyer = "B1", in.division = "D1";
         },
         "KNTQ0404_AMT_COM", "2024/03/15|1|1|0001|S2||||1|1||B1|D1"},
        {"외주, 샘플, 완료", [](auto& in) { in.sub = true, in.sample = true, in.done = true; }, "KNTQ0404_AMT_COM",
         "2024/03/15|2|2||||||2|1|||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that one case's settings can't leak into the next.
        reports::ShipSalesInput in = base;
        c.set(in);
        const ReportRequest r = reports::fnShipSalesRequest(in, u8("홍길동"));
        EXPECT_EQ(r.reportId, c.id);
        QStringList values;
        for (int i = 0; i < r.parameters.size(); ++i) {
            // Positions must run 1, 2, 3 without gaps or repeats here, unlike the control report
            // below, where both occur.
            EXPECT_EQ(r.parameters[i].first, i + 1);
            values << r.parameters[i].second;
        }
        EXPECT_EQ(values.join('|'), u8(c.positions));
    }
    // the room twice, its name and its code; the user alone
    reports::ShipSalesInput in = base;
    // The apostrophe in O'Neil must come out doubled inside the quoted formula text, as 'O''Neil'.
    in.roomCode = "02", in.roomName = u8("2검단실"), in.customerName = u8("O'Neil"), in.subName = u8("하노이"), in.style = "ST";
    EXPECT_EQ(formulas(reports::fnShipSalesRequest(in, u8("홍길동"))),
              u8("TODAY='기준일 : 2024년 03월 15일' USER='홍길동' COM_NAME='O''Neil' IPT_NAME='2검단실' SUB_NAME='하노이' STYLE='ST'"));
}

TEST(ShipRequests, ControlEveryValueOfEveryPosition)
{
    // Starts each case with a customer and a style already chosen. The cases then clear or add to
    // these, so a level that drops the customer has something to drop.
    const auto input = [](int level) {
        reports::ShipControlInput in;
        in.date = "2024/03/15";
        in.org.level = level;
        in.org.customerCode = "0001";
        in.org.customerName = u8("알파");
        in.org.poNo = "S2";
        return in;
    };
    // What the default choices send at positions 1 to 15. With no needles entered, position 7 is 0
    // and not empty.
    const QString head = "1=2024/03/15 2= 3= 4= 5=0001 6=S2 7=0 8= 9=1 10=1 11=1 12= 13= 14= 15=1";
    const QString tail = " 20= 21= 22=";
    struct Case {
        const char* what;
        reports::ShipControlInput in;
        const char *id, *title;
        QString positions;
    };
    // Filled step by step because each input is changed by several statements before it is stored
    // by value.
    std::vector<Case> cases;
    {
        // Position 16 is sent twice, first 0 and then the level plus one: level 5 ends with 16=6.
        // Grouping 1 gives 10=2.
        reports::ShipControlInput in = input(5);
        in.grouping = 1;
        in.org.customerCode.clear(), in.org.customerName.clear();
        cases.push_back({"품목별 without a customer at S/#세부", in, "KNTQ08C4_20_NEW", "",
                         "1=2024/03/15 2= 3= 4= 5= 6=S2 7=0 8= 9=1 10=2 11=1 12= 13= 14= 15=1 17= 18= 19= 16=0 16=6" + tail});
    }
    // At the top level the units, the style and the customer are each sent again as 0 and then
    // empty, after their first values: 5=0001 in the head is followed later by 5=0 and 5=. The
    // expected text fixes this whole sequence, not just the last value.
    cases.push_back({"거래처", input(0), "KNTQ08C4_20_COM_1", "거래처",
                     head + " 17= 18= 19= 16=0 17=0 17= 18=0 18= 19=0 19= 6=0 6= 5=0 5= 16=1" + tail});
    {
        // Row 0 of the list stands for all headquarters: position 17 stays empty and the title
        // takes the plain level name instead of the row's text.
        reports::ShipControlInput in = input(2);
        in.org.deptIndex = 0, in.org.deptText = u8("사업본부 전체");
        cases.push_back({"사업본부 on 사업본부 전체", in, "KNTQ08C4_20_COM_3", "알파 사업본부",
                         head + " 17= 18= 19= 16=0 18=0 18= 19=0 19= 6=0 6= 16=3" + tail});
    }
    {
        reports::ShipControlInput in = input(4);
        // Codes are padded to three digits, so 7 becomes 17=007 and, below, 4 becomes 18=004.
        in.org.deptIndex = 1, in.org.deptText = u8("니트본부"), in.org.deptCode = 7;
        in.org.partIndex = 1, in.org.partText = u8("수출사업부"), in.org.partCode = 4;
        // The blank team lowers the outcome by one: level 4 would give 5 by the level-plus-one
        // pattern of the other cases, but here the report ends in _4 and position 16 ends at 4.
        // Position 19 stays empty.
        in.org.teamIndex = 0;
        cases.push_back({"팀 with the blank team, headquarters 7", in, "KNTQ08C4_20_COM_4", "알파 니트본부 수출사업부 팀",
                         head + " 17=007 18=004 19= 16=0 6=0 6= 16=4" + tail});
    }
    {
        reports::ShipControlInput in = input(5);
        // The name goes but the code 0001 stays, so position 5 is still filled while the title
        // begins with the separating space.
        in.org.customerName.clear();
        in.org.deptIndex = 1, in.org.deptText = u8("니트본부"), in.org.deptCode = 7;
        // The blanks are trimmed before sending: position 7 is 12.
        in.needles = " 12 ";
        in.all = false, in.own = true, in.main = true, in.progressAll = false, in.running = false;
        // Together with the line above, these boxes move position 8 from empty to 2, empty
        // positions 9 and 11, and turn position 15 from 1 to 2.
        in.detail = true, in.salesTeamSplit = true, in.quantity = false;
        in.itemGroupCode = "HTX01", in.salesTeam = "2021", in.buyer = "B1", in.division = "D1";
        in.structure = "01", in.subStructure = "001", in.yarnKind = "CM30";
        cases.push_back({"S/#세부 without a customer name, needles 12, every other box", in, "KNTQ08C4_20_COM_6", " 니트본부",
                         "1=2024/03/15 2=1 3=1 4=HTX01 5=0001 6=S2 7=12 8=2 9= 10=1 11= 12=2021 13=B1 14=D1 15=2 17=007 18= 19= 16=0 16=6 "
                         "20=01 21=001 22=CM30"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = reports::fnShipControlRequest(c.in, u8("홍길동"), u8("해솔"));
        // An assertion that leaves the test, since the lines below dereference the result.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(positions(*r), c.positions);
        EXPECT_TRUE(formulas(*r).contains(u8("TT_NAME='%1'").arg(u8(c.title)))) << formulas(*r).toStdString();
    }
    // Dereferenced without a check because the loop has already asserted a result for this same
    // input.
    EXPECT_EQ(formulas(*reports::fnShipControlRequest(input(0), u8("홍길동"), u8("해솔"))),
              u8("TODAY='기준일 : 2024년 03월 15일' USER='홍길동' COM_NAME='알파' TG_NAME='' STYLE='' TT_NAME='거래처' T_SNAME='공장명 : 해솔'"));
}

TEST(ShipRequests, StyleChecksPeriodsAndIds)
{
    reports::StyleShipInput base;
    // A complete input that passes the checks; each refused case empties some of these fields.
    base.date = "2024/03/15", base.customerCode = "0001", base.poNo = "S2", base.style = "HD-1";
    // the checks in order: the customer, the style, then the date
    struct Refused {
        const char* what;
        const char *customer, *po, *date, *box;
    };
    // The gaps overlap on purpose: the first case lacks everything yet gets the customer's box,
    // and the second lacks the date too yet gets the style's box. The style stays HD-1 throughout,
    // so it is the empty poNo that triggers the style refusal.
    const Refused refusals[] = {
        {"no customer, no date", "", "", "", "거래처 누락: 거래처를 선택하여주십시오."},
        {"a customer without a style", "0001", "", "", "스타일누락: 스타일을 선택하여 주십시오."},
        {"no date", "0001", "S2", "", "조회일자 누락: 조회일자를 입력하십시오.     "},
    };
    for (const Refused& c : refusals) {
        reports::StyleShipInput in = base;
        in.customerCode = c.customer, in.poNo = c.po, in.date = c.date;
        const auto refusal = reports::fnStyleShipRefusal(in);
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->title + ": " + refusal->text, u8(c.box)) << c.what;
    }
    EXPECT_FALSE(reports::fnStyleShipRefusal(base));

    struct Case {
        const char* what;
        std::function<void(reports::StyleShipInput&)> set;
        const char *id, *positions;
    };
    // The period sets the first date, counted back from 2024/03/15: the day itself, 2024/03/01,
    // 2024/01/01, or 2000/01/01 by default. The id gains _UNION for the representative choice,
    // then _FT when an own room is given. A room is dropped outside own work, and a knitter is
    // dropped within it.
    const Case cases[] = {
        {"일자별", [](auto& in) { in.period = reports::StylePeriod::Day; }, "KNTQ0303", "2024/03/15|2024/03/15|0001|S2|||"},
        {"월별", [](auto& in) { in.period = reports::StylePeriod::Month; }, "KNTQ0303", "2024/03/01|2024/03/15|0001|S2|||"},
        {"연도별", [](auto& in) { in.period = reports::StylePeriod::Year; }, "KNTQ0303", "2024/01/01|2024/03/15|0001|S2|||"},
        {"전기간", [](auto&) {}, "KNTQ0303", "2000/01/01|2024/03/15|0001|S2|||"},
        {"대표", [](auto& in) { in.representative = true; }, "KNTQ0303_UNION", "2000/01/01|2024/03/15|0001|S2|||"},
        {"자체 with the blank room", [](auto& in) { in.all = false, in.own = true, in.subCode = "0301"; }, "KNTQ0303",
         "2000/01/01|2024/03/15|0001|S2|1||"},
        {"자체 with a room", [](auto& in) { in.all = false, in.own = true, in.roomCode = "02"; }, "KNTQ0303_FT",
         "2000/01/01|2024/03/15|0001|S2|1|02|"},
        {"대표, 자체 with a room", [](auto& in) { in.representative = true, in.all = false, in.own = true, in.roomCode = "02"; },
         "KNTQ0303_UNION_FT", "2000/01/01|2024/03/15|0001|S2|1|02|"},
        {"외주: the knitter, no room", [](auto& in) { in.all = false, in.roomCode = "02", in.subCode = "0301"; }, "KNTQ0303",
         "2000/01/01|2024/03/15|0001|S2|2||0301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reports::StyleShipInput in = base;
        c.set(in);
        const ReportRequest r = reports::fnStyleShipRequest(in, u8("홍길동"), u8("김민수"));
        EXPECT_EQ(r.reportId, c.id);
        QStringList values;
        // The position numbers are not compared in this test, just the values and their order.
        for (const auto& [p, v] : r.parameters) values << v;
        EXPECT_EQ(values.join('|'), u8(c.positions));
    }
    // The blanks inside the quotes, after the day and before the user, belong to this report's
    // texts; the two shipment reports above have none.
    EXPECT_EQ(formulas(reports::fnStyleShipRequest(base, u8("홍길동"), u8("김민수"))),
              u8("TODAY='기준일 : 2024년 03월 15일 ' USER=' 홍길동' USER_NAME='보고자 : 김민수' STYLE='HD-1'"));
}

} // namespace shiprequeststest
