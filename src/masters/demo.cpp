/*
 * Turns constant tables into a list of SQL insert statements that fill the master tables with demo
 * data; nothing is run here. fnDemoMasterStatements hands one list to a builder for each area, and
 * each appends to its end, so the call order is the order in the list. Some tables serve several
 * builders: kStructuresDemo feeds both the fabric classification and the targets, and kDepartments
 * gives both the departments and their machines. The builders must agree on the codes they repeat,
 * since a lookup between tables expects to find its entry.
 */
#include "masters/demo.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "app/demo_data.h"
#include "masters/demo_sql.h"

namespace {

using namespace masters::demo;

// The Korean name goes to CLASS_NAME and the Vietnamese one to CLASS_NAME1. Both pass through
// q(const char*), which reads them as UTF-8, so this source must be kept in that encoding.
struct Code {
    const char* code;
    const char* korean;
    const char* vietnamese;
};

// A group becomes one TCF01 row, and each entry of `codes` a TCF011 row that repeats the area and
// the group as the leading part of its key.
struct Group {
    const char* area;
    const char* group;
    const char* name;
    std::vector<Code> codes;
};

// The code groups the program reads, with the values screens test by value where there are any.
const Group kGroupsDemo[] = {
    {"30", "04", "결재방법", {{"001", "현금", "Tien mat"}, {"002", "어음", "Hoi phieu"}, {"003", "계좌이체", "Chuyen khoan"},
                             {"004", "L/C", "L/C"}, {"005", "T/T 선불", "T/T tra truoc"}}},
    {"30", "10", "샘플종류", {{"01", "개발샘플", "Mau phat trien"}, {"02", "확인샘플", "Mau xac nhan"}, {"03", "생산샘플", "Mau san xuat"}}},
    {"30", "11", "샘플시즌", {{"01", "S/S", "Xuan he"}, {"02", "F/W", "Thu dong"}, {"03", "연중", "Quanh nam"}}},
    {"30", "12", "샘플접수방법", {{"01", "택배", "Chuyen phat"}, {"02", "직접방문", "Truc tiep"}, {"03", "이메일", "Email"}}},
    {"30", "13", "샘플상태", {{"01", "진행중", "Dang tien hanh"}, {"02", "확인대기", "Cho xac nhan"}, {"03", "완료", "Hoan thanh"},
                             {"04", "취소", "Huy"}}},
    {"30", "15", "본작업구분", {{"001", "본작업", "Hang thuong"}, {"002", "샘플", "Hang mau"}}},
    // The stoppage rows of the work schedule store their shift as "D" or "N".
    {"30", "17", "주야구분", {{"D", "주간", "Ca ngay"}, {"N", "야간", "Ca dem"}}},
    {"30", "20", "부위구분", {{"01", "몸판", "Than"}, {"02", "소매", "Tay ao"}, {"03", "카라", "Co ao"}, {"04", "시보리", "Bo"}}},
    {"30", "21", "폭구분", {{"001", "광폭", "Kho rong"}, {"002", "협폭", "Kho hep"}, {"003", "통편", "Det ong"}}},
    {"30", "22", "워싱", {{"A", "A/W 워싱", "Giat A/W"}, {"B", "B/W 워싱", "Giat B/W"}}},
    {"30", "23", "호기상태", {{"01", "가동", "Dang chay"}, {"02", "정지", "Dung may"}, {"03", "수리중", "Dang sua chua"}}},
    // Pre-order statuses: "2" while still a pre-order, "1" turned into main work, "3" cancelled.
    {"30", "24", "사전오더상태", {{"1", "본작업", "Hang thuong"}, {"2", "예비", "Du phong"}, {"3", "취소", "Huy"}}},
    {"30", "25", "차량", {{"01", "1톤 트럭", "Xe tai 1 tan"}, {"02", "5톤 트럭", "Xe tai 5 tan"}, {"03", "지게차", "Xe nang"}}},
    {"30", "28", "사업부", {{"01", "니트사업부", "Bo phan det kim"}, {"02", "봉제사업부", "Bo phan may"}}},
    {"30", "30", "정지사유", {{"00", "정비", "Bao tri"}, {"01", "원사대기", "Cho soi"}, {"02", "오더없음", "Khong co don hang"},
                             {"03", "정전", "Mat dien"}, {"04", "바늘교체", "Thay kim"}}},
    // The yarn grades in the order of their code ranges: raw, dyed, melange and special yarns.
    {"30", "32", "원사구분", {{"1", "일반사", "Soi thuong"}, {"2", "염색사", "Soi nhuom"}, {"3", "멜란지사", "Soi melange"},
                             {"4", "특수사", "Soi dac biet"}}},
    {"30", "40", "원사 판매구분", {{"01", "원사판매", "Ban soi"}, {"02", "임가공", "Gia cong"}}},
    {"30", "41", "박스 판매구분", {{"01", "박스판매", "Ban thung"}, {"02", "폐박스", "Thung phe"}}},
    {"30", "42", "원단 판매구분", {{"01", "원단판매", "Ban vai"}, {"02", "임가공", "Gia cong"}, {"03", "B급판매", "Ban hang loai B"}}},
    // Each code is the position of a dong column of the daily exchange rates (VND .. VND_5).
    {"30", "45", "동 환율구분", {{"4", "베트남동", "Dong Viet Nam"}, {"5", "VND(해솔청구)", "VND (hoa don Hae Sol)"},
                                {"6", "VND(해솔입금)", "VND (thu tien Hae Sol)"}, {"7", "베트남동", "Dong Viet Nam"},
                                {"8", "베트남동", "Dong Viet Nam"}, {"9", "베트남동", "Dong Viet Nam"}}},
    {"30", "60", "저장품 수불업장", {{"01", "본사 창고", "Kho tru so"}, {"02", "공장 창고", "Kho nha may"}}},
    {"10", "04", "관계", {{"001", "부", "Cha"}, {"002", "모", "Me"}, {"003", "배우자", "Vo chong"}, {"004", "자녀", "Con"}}},
    {"10", "32", "최종학력", {{"001", "고졸", "Tot nghiep THPT"}, {"002", "전문대졸", "Cao dang"}, {"003", "대졸", "Dai hoc"}}},
};

struct Right {
    const char* user;
    const char* screen;
    const char* rights; // save, delete, query, print
};

// A right is read by its position in the string: "1110" gives save, delete and query but no print,
// and "0010" gives query alone. A string shorter than four characters would leave an empty text in
// the last columns.
const Right kRights[] = {
    {kDemoUser, "KNTI0001", "1111"}, {kDemoUser, "KNTI0002", "1111"}, {kDemoUser, "KNTI0003", "1111"},
    {kDemoUser, "KNTI0005", "1111"}, {kDemoUser, "KNTI0201", "1111"}, {kDemoUser, "KNTI0011", "1111"},
    {kDemoUser, "KNTI0004", "1111"}, {kDemoUser, "KNTI0112", "1111"}, {kDemoUser, "KNTI0012", "1111"},
    {kDemoVietnameseUser, "KNTI0002", "1110"}, {kDemoVietnameseUser, "KNTI0201", "0010"},
    {kDemoVietnameseUser, "KNTI0011", "1110"}, {kDemoVietnameseUser, "KNTI0004", "0010"},
};

// Writes each group ahead of its own codes. The value list enters the template through a single
// arg call, so a percent sign inside a name is not taken for a placeholder.
void codes(QStringList& sql)
{
    for (const Group& g : kGroupsDemo) {
        sql << QStringLiteral("INSERT INTO TCF01 (UPMUGU_CODE, BULRU_CODE, BULRU_NAME) VALUES (%1)")
                   .arg(values({q(g.area), q(g.group), q(g.name)}));
        for (const Code& c : g.codes)
            sql << QStringLiteral("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1, "
                                  "INS_SCODE, INS_DATE) VALUES (%1, GETDATE())")
                       .arg(values({q(g.area), q(g.group), q(c.code), q(c.korean), q(c.vietnamese), q(kDemoSuperuser)}));
    }
}

// The structures of each fabric group with their sub-structures.
struct Structure {
    // `group` has to be one of the codes listed in fabricClasses and in the set-ups of targets;
    // `subs` holds pairs of sub-structure code and name.
    const char *group, *code, *name;
    std::vector<std::pair<const char*, const char*>> subs;
};
// Adding a sub-structure here adds one MK_TEXTILE_FORMATION row and three MK_TEXTILE_INFO rows,
// because targets walks the same table through subStructures. The 16 sub-structures listed give 48
// target rows.
const Structure kStructuresDemo[] = {
    {"HTX00", "01", "평직", {{"000", "기본"}, {"001", "슬럽"}, {"002", "멜란지"}}},
    {"HTX00", "02", "피케", {{"000", "기본"}, {"001", "더블 피케"}}},
    {"HTX00", "03", "허니콤", {{"000", "기본"}}},
    {"HTX01", "01", "스무스", {{"000", "기본"}}},
    {"HTX01", "02", "폰티롱", {{"000", "기본"}}},
    {"HTX02", "01", "1x1 리브", {{"000", "기본"}, {"001", "스판 리브"}}},
    {"HTX02", "02", "2x2 리브", {{"000", "기본"}}},
    {"HTX04", "01", "2단 쭈리", {{"000", "기본"}}},
    {"HTX04", "02", "3단 쭈리", {{"000", "기본"}, {"001", "기모"}}},
    {"HTX07", "01", "스판 평직", {{"000", "기본"}}},
    {"HTX08", "01", "기모 플리스", {{"000", "기본"}}},
};

// Every sub-structure as (group, structure, sub-structure).
std::vector<std::tuple<QString, QString, QString>> subStructures()
{
    // Only the codes are carried over, and these are plain ASCII, so QLatin1String is enough; the
    // Korean names would need fromUtf8.
    std::vector<std::tuple<QString, QString, QString>> out;
    for (const Structure& s : kStructuresDemo)
        for (const auto& sub : s.subs)
            out.emplace_back(QLatin1String(s.group), QLatin1String(s.code), QLatin1String(sub.first));
    return out;
}

// Fills the three levels of the classification from the top down: the groups, then each structure
// followed directly by its sub-structures.
void fabricClasses(QStringList& sql)
{
    // Amounts, quantities and sort numbers are kept as text but go into the statement without
    // quotes, so they must be valid SQL numbers. The amount follows from the quantity: for HTX00,
    // 520 kg x 3.45 x 25000 = 44850000. Change one and the other has to be worked out again.
    const struct {
        const char *code, *name, *amount, *qty, *seq, *type, *typeName, *typeSeq, *reportGroup;
    } groups[] = {
        // the report group: the daily customer log's column (fabric/report_groups.h); the target
        // amount a machine's day of its target kilograms at the rounds' middle price (3.45 dollars
        // a kilogram at 25,000 dong, orders/worksheets/demo_rounds.cpp), so that the production
        // and unit-price adjustment's two rates stand on one scale
        {"HTX00", "싱글저지", "44850000", "520", "1", "S", "싱글기", "1", "4"},
        {"HTX01", "인터록", "41400000", "480", "2", "D", "더블기", "2", "1"},
        {"HTX02", "리브", "38812500", "450", "3", "D", "더블기", "2", "1"},
        {"HTX04", "쭈리", "51750000", "600", "4", "S", "싱글기", "1", "6"},
        {"HTX07", "스판 싱글", "37087500", "430", "5", "S", "싱글기", "1", "4"},
        {"HTX08", "플리스", "48300000", "560", "6", "S", "싱글기", "1", "5"},
    };
    for (const auto& g : groups)
        sql << QStringLiteral("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, STD_AMT, STD_QTY, SORT_SEQ, TG_CODE1, "
                              "TG_NAME1, SORT_SEQ1, RPT_GROUP, INS_SCODE, INS_DATE) VALUES (%1, GETDATE())")
                   .arg(values({q(g.code), q(g.name), g.amount, g.qty, g.seq, q(g.type), q(g.typeName), g.typeSeq,
                                g.reportGroup, q(kDemoSuperuser)}));
    for (const auto& s : kStructuresDemo) {
        sql << QStringLiteral("INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME, INS_SCODE, INS_DATE) VALUES (%1, GETDATE())")
                   .arg(values({q(s.group), q(s.code), q(s.name), q(kDemoSuperuser)}));
        for (const auto& [code, name] : s.subs)
            sql << QStringLiteral("INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME, INS_SCODE, "
                                  "INS_DATE) VALUES (%1, GETDATE())")
                       .arg(values({q(s.group), q(s.code), q(code), q(name), q(kDemoSuperuser)}));
    }
}

// The knitting departments with the machines of each: a floor of a mill runs 130-odd machines.
struct Department {
    // `machines` may be 0, and then `groups` may be empty, as for department 90. An empty `dept`
    // means that no production department stands above it, and plant writes NULL for both its code
    // and its name.
    const char *code, *name, *name2, *inside;
    int machines;
    const char* groups; // the fabric groups its machines knit, one letter a machine in turn
    const char* dept;   // the production department above it: "1" 생산1부, "2" 생산2부
};
const Department kDepartments[] = {
    {"10", "편직1과", "Det 1", "Y", 36, "0047", "1"}, {"20", "편직2과", "Det 2", "Y", 36, "1120", "1"},
    {"30", "편직3과", "Det 3", "Y", 30, "0078", "2"}, {"40", "편직4과", "Det 4", "Y", 24, "4470", "2"},
    {"50", "샘플실", "Mau", "Y", 6, "0127", "2"},     {"90", "외주가공", "Gia cong", "N", 0, "", ""},
};

// Writes departments, staff and machines in that order, since a machine row names both a
// department and a person. The three tables share the one `rows` list.
void plant(QStringList& sql)
{
    QStringList rows;
    for (const Department& d : kDepartments)
        rows << row({q(d.code), q(d.name), q(d.name2), q(d.inside), q(kDemoSuperuser), QStringLiteral("GETDATE()"),
                     *d.dept ? q(d.dept) : QStringLiteral("NULL"),
                     *d.dept ? q(QString::fromUtf8(d.dept) == QLatin1String("1") ? "생산1부" : "생산2부") : QStringLiteral("NULL")});
    insertRows(sql, QStringLiteral("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, FT_NAME2, INSIDE_BIT, INS_SCODE, INS_DATE, DEPT_CODE, DEPT_NAME)"),
               rows);
    // The floor staff in service, who look after the machines: two a department.
    const char* staff[][2] = {{"P0101", "박준호"},        {"P0102", "최성민"},     {"P0201", "Tran Van Hung"},
                              {"P0202", "Le Thi Mai"},    {"P0301", "Nguyen Van Nam"}, {"P0302", "이정훈"},
                              {"P0401", "Pham Thi Lan"},  {"P0402", "Vo Van Tuan"}, {"P0501", "한지영"},
                              {"P0502", "Do Thi Hoa"}};
    // insertRows has already joined the department rows into finished statements, so the list can
    // be emptied and used again for the next table.
    rows.clear();
    for (const auto& p : staff) rows << row({q(p[0]), q(p[1]), q("0")});
    insertRows(sql, QStringLiteral("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX)"), rows);

    // Each fabric group on machines of its build: makers, feeders, needles and gauge.
    const struct {
        // `feeders` fills all three feeder columns of a machine. The needle counts are repeated in
        // the set-ups of targets and must stay equal to them, group by group.
        const char *group, *maker;
        int feeders, needles;
        double inch;
    } builds[] = {
        {"HTX00", "Mayer", 96, 2640, 30}, {"HTX01", "Fukuhara", 72, 1980, 30}, {"HTX02", "Fukuhara", 72, 1800, 26},
        {"HTX04", "Pailung", 84, 2280, 30}, {"HTX07", "Pailung", 96, 2820, 32}, {"HTX08", "Mayer", 90, 2400, 30},
    };
    const QString groupDigits = QStringLiteral("012345678");
    rows.clear();
    // The number runs on through all departments, which keeps machine codes unique: department 10
    // gets 0001 to 0036, department 20 starts at 0037, and the last machine is 0132.
    int number = 0;
    for (const Department& d : kDepartments) {
        const QString groups = QLatin1String(d.groups);
        for (int k = 0; k < d.machines; ++k) {
            ++number;
            // The department's string is read round and round: with "0047" machines 0 to 3 get the
            // digits 0, 0, 4 and 7, and machine 4 starts again at 0.
            const int digit = groups.isEmpty() ? 0 : groups[k % groups.size()].digitValue();
            // Finds the build whose group code ends in the digit, so 4 gives HTX04. The result is
            // dereferenced at once: every digit used in kDepartments must end one of the codes in
            // `builds`.
            const auto& b = *std::find_if(std::begin(builds), std::end(builds), [&](const auto& x) {
                return QLatin1String(x.group).endsWith(QString::number(digit));
            });
            const QString code = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
            // With 132 machines this picks numbers 23, 46, 69, 92 and 115. They get a note and
            // USE_YN "N"; the others get NULL and "Y".
            const bool idle = number % 23 == 0; // a few machines wait for parts
            // Machine 1 comes out as code 0001, serial MA-20181, bought 2015/02/15; the modulos
            // keep the year between 2014 and 2023 and the month between 1 and 12. The person is
            // found by the department's position times two, alternating between its two people.
            // `staff` has ten entries for the first five departments, which is enough because the
            // sixth has no machines; giving it some calls for two more people.
            rows << row({q(code), q(QString::number(number)), QString::number(b.feeders), QString::number(b.feeders),
                         QString::number(b.feeders), q(b.maker),
                         q(QStringLiteral("%1-%2").arg(QString::fromUtf8(b.maker).left(2).toUpper()).arg(20180 + number)),
                         q(QStringLiteral("20%1/%2/15").arg(14 + number % 10).arg(1 + number % 12, 2, 10, QLatin1Char('0'))),
                         q(d.code), q(staff[(&d - kDepartments) * 2 + k % 2][0]),
                         idle ? q("실린더 교체 대기") : QStringLiteral("NULL"), idle ? q("N") : q("Y"),
                         QString::number(b.needles), QString::number(b.inch), q(b.group), q(kDemoSuperuser),
                         QStringLiteral("GETDATE()")});
        }
    }
    insertRows(sql,
               QStringLiteral("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, MACH_FEEDER, BAS_FEEDER, ADJ_FEEDER, "
                              "MANUFACTURE, SERIAL_NO, BUY_DATE, FT_CODE, EMP_CODE, NOTE, USE_YN, CHIM_SU, INCH, "
                              "TG_CODE, INS_SCODE, INS_DATE)"),
               rows);
}

void stores(QStringList& sql)
{
    // Warehouses with their aisles of blocks: racks of a few hundred boxes, floor zones of more.
    const struct {
        // Each letter of `aisles` is one aisle. No letter is used by two warehouses, so a block
        // code such as A-01 names one block in the whole mill.
        const char *code, *name, *place, *use;
        const char* aisles;
        int levels;
    } warehouses[] = {
        {"01", "원사1창고", "본관 1층 동편", "Y", "ABCDEF", 6}, {"02", "원사2창고", "별관 창고동", "Y", "GHJKL", 6},
        {"03", "원사3창고", "신관 지하", "Y", "MNPQ", 6},      {"04", "원사4창고", "신관 2층", "Y", "RSTU", 6},
        {"05", "반품창고", "본관 뒤편", "N", "VW", 6},
    };
    // Both lists are gathered in one pass but written one after the other, so every warehouse is
    // inserted before the first block that refers to it.
    QStringList rows, blocks;
    int seq = 0; // the lists show the warehouses in this order (SORT_SEQ)
    for (const auto& w : warehouses) {
        rows << row({q(w.code), q(w.name), q(w.place), q(w.use), QString::number(++seq), q(kDemoSuperuser), QStringLiteral("GETDATE()")});
        const QString aisles = QLatin1String(w.aisles);
        for (const QChar aisle : aisles)
            for (int level = 1; level <= w.levels; ++level) {
                // True once per warehouse, at level 1 of its first aisle. That block holds 12000
                // and carries a note; a rack block holds 200 plus 40 per level, from 240 at level
                // 1 to 440 at level 6.
                const bool floor = level == 1 && aisle == aisles.front(); // the floor zone at the door
                blocks << row({q(w.code), q(QStringLiteral("%1-%2").arg(aisle).arg(level, 2, 10, QLatin1Char('0'))),
                               q(QStringLiteral("%1열 %2단").arg(aisle).arg(level)),
                               QString::number(floor ? 12000 : 200 + 40 * level),
                               floor ? q("바닥 적재 구역") : QStringLiteral("NULL"), q(kDemoSuperuser),
                               QStringLiteral("GETDATE()")});
            }
    }
    insertRows(sql, QStringLiteral("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, CG_PLACE, USE_YN, SORT_SEQ, INS_SCODE, INS_DATE)"),
               rows);
    insertRows(sql,
               QStringLiteral("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME, MAX_LIMIT, NOTE, INS_SCODE, INS_DATE)"),
               blocks);
}

// Targets as the targets screen computes them: the output of the minutes at the rate.
QString target(double rpm, double count, double rollKg, double rate, double minutes)
{
    // rpm x minutes / count is the number of rolls, which the roll weight turns into kilograms and
    // the rate in percent reduces. For 20 rpm, 1000 a roll, 25 kg and 85 percent, 1440 minutes
    // give 28.8 rolls and 612.00 kg. The result is rounded to two decimals, and `count` must not
    // be 0.
    return QString::number(std::round(rate / 100 * rollKg * (rpm * minutes / count) * 100) / 100, 'f', 2);
}

void targets(QStringList& sql)
{
    // Every sub-structure knitted gets standards for the yarns and rates it runs with, on the
    // set-up of its group's machines.
    const struct {
        // Each group that occurs in kStructuresDemo needs an entry here, because the lookup below
        // dereferences its result without a test for the end.
        const char* group;
        int needles;
        double rpm;
        int count;
        double rollKg;
    } setups[] = {
        {"HTX00", 2640, 20, 1000, 25}, {"HTX01", 1980, 24, 1200, 20},   {"HTX02", 1800, 18, 900, 18},
        {"HTX04", 2280, 16, 800, 28},  {"HTX07", 2820, 22, 1100, 21.5}, {"HTX08", 2400, 17, 850, 26},
    };
    const char* yarns[] = {"30/1 CM", "40/1 CM", "30/1 CVC*40D SP", "TEXTURED 75D*30/1 CM"};
    QStringList rows;
    int n = 0;
    for (const auto& [group, structure, sub] : subStructures()) {
        const auto& s = *std::find_if(std::begin(setups), std::end(setups),
                                      [&](const auto& x) { return QLatin1String(x.group) == group; });
        // `n` counts rows over all sub-structures while `k` restarts for each, so the choice of
        // yarn shifts from one sub-structure to the next.
        for (int k = 0; k < 3; ++k, ++n) {
            // Within one sub-structure n + k grows by two a row, so the first and third rows name
            // the same yarn: the first sub-structure takes entries 0, 2 and 0. Those two rows
            // differ by the 1.5 rpm added to the third, and the second row by its yarn and its
            // rate of 90.
            const QString yarn = QString::fromUtf8(yarns[(n + k) % 4]);
            const int rate = k == 1 ? 90 : 85;
            const double rpm = s.rpm + (k == 2 ? 1.5 : 0);
            // The three targets cover 1440, 660 and 780 minutes: the full day, the day shift and
            // the night shift. The two shifts must add up to 1440. For the first row that is
            // 612.00 = 280.50 + 331.50.
            rows << row({q(group), q(structure), q(sub), q(yarn), QString::number(s.needles), QString::number(rpm),
                         QString::number(s.count), QString::number(s.rollKg), QString::number(rate),
                         target(rpm, s.count, s.rollKg, rate, 1440), target(rpm, s.count, s.rollKg, rate, 660),
                         target(rpm, s.count, s.rollKg, rate, 780), q(kDemoSuperuser), QStringLiteral("GETDATE()")});
        }
    }
    insertRows(sql,
               QStringLiteral("INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, "
                              "ROLL_KG, CHG_RATE, TOT_ORDER_KG, DAY_ORDER_KG, NIGHT_ORDER_KG, INS_SCODE, INS_DATE)"),
               rows);
}

} // namespace

// Builds the whole list anew on each call and keeps no state between calls.
QStringList fnDemoMasterStatements()
{
    QStringList sql;
    codes(sql);
    fabricClasses(sql);
    plant(sql);
    stores(sql);
    targets(sql);
    masters::sbDemoMaterials(sql);
    // The four flags are cut from the string by position and quoted by the template itself, while
    // q() quotes the user and the screen. All six go in through one arg call, which replaces the
    // placeholders in a single pass.
    for (const Right& r : kRights) {
        const QString rights = QLatin1String(r.rights);
        sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) "
                              "VALUES (%1, %2, '%3', '%4', '%5', '%6')")
                   .arg(q(r.user), q(r.screen), rights.mid(0, 1), rights.mid(1, 1), rights.mid(2, 1), rights.mid(3, 1));
    }
    return sql;
}
