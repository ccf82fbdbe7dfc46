#include "masters/demo.h"

#include <cmath>
#include <vector>

#include "app/demo_data.h"
#include "app/messages.h"

namespace {

QString q(const QString& text) { return QStringLiteral("N'") + fnReplaceAll(text, "'", "''") + QLatin1Char('\''); }
QString q(const char* text) { return q(QString::fromUtf8(text)); }

struct Code {
    const char* code;
    const char* korean;
    const char* vietnamese;
};

struct Group {
    const char* area;
    const char* group;
    const char* name;
    std::vector<Code> codes;
};

// The code groups the program reads, with the values screens test by value where there are any.
const Group kGroups[] = {
    {"30", "04", "결재방법", {{"001", "현금", "Tien mat"}, {"002", "어음", "Hoi phieu"}, {"003", "계좌이체", "Chuyen khoan"},
                             {"004", "L/C", "L/C"}, {"005", "T/T 선불", "T/T tra truoc"}}},
    {"30", "10", "샘플종류", {{"01", "개발샘플", "Mau phat trien"}, {"02", "확인샘플", "Mau xac nhan"}, {"03", "생산샘플", "Mau san xuat"}}},
    {"30", "11", "샘플시즌", {{"01", "S/S", "Xuan he"}, {"02", "F/W", "Thu dong"}, {"03", "연중", "Quanh nam"}}},
    {"30", "12", "샘플접수방법", {{"01", "택배", "Chuyen phat"}, {"02", "직접방문", "Truc tiep"}, {"03", "이메일", "Email"}}},
    {"30", "13", "샘플상태", {{"01", "진행중", "Dang tien hanh"}, {"02", "확인대기", "Cho xac nhan"}, {"03", "완료", "Hoan thanh"},
                             {"04", "취소", "Huy"}}},
    {"30", "15", "본작업구분", {{"001", "본작업", "Hang thuong"}, {"002", "샘플", "Hang mau"}}},
    {"30", "17", "주야구분", {{"1", "주간", "Ca ngay"}, {"2", "야간", "Ca dem"}}},
    {"30", "20", "부위구분", {{"01", "몸판", "Than"}, {"02", "소매", "Tay ao"}, {"03", "카라", "Co ao"}, {"04", "시보리", "Bo"}}},
    {"30", "21", "폭구분", {{"001", "광폭", "Kho rong"}, {"002", "협폭", "Kho hep"}, {"003", "통편", "Det ong"}}},
    {"30", "22", "워싱", {{"A", "A/W 워싱", "Giat A/W"}, {"B", "B/W 워싱", "Giat B/W"}}},
    {"30", "23", "호기상태", {{"01", "가동", "Dang chay"}, {"02", "정지", "Dung may"}, {"03", "수리중", "Dang sua chua"}}},
    {"30", "24", "사전오더상태", {{"1", "상담중", "Dang trao doi"}, {"2", "확정", "Da xac nhan"}, {"3", "취소", "Huy"}}},
    {"30", "25", "차량", {{"01", "1톤 트럭", "Xe tai 1 tan"}, {"02", "5톤 트럭", "Xe tai 5 tan"}, {"03", "지게차", "Xe nang"}}},
    {"30", "28", "사업부", {{"01", "니트사업부", "Bo phan det kim"}, {"02", "봉제사업부", "Bo phan may"}}},
    {"30", "30", "정지사유", {{"00", "정비", "Bao tri"}, {"01", "원사대기", "Cho soi"}, {"02", "오더없음", "Khong co don hang"},
                             {"03", "정전", "Mat dien"}, {"04", "바늘교체", "Thay kim"}}},
    {"30", "32", "원사등급", {{"1", "A급", "Loai A"}, {"2", "B급", "Loai B"}, {"3", "C급", "Loai C"}, {"4", "불량", "Hang loi"}}},
    {"30", "40", "원사 판매구분", {{"01", "원사판매", "Ban soi"}, {"02", "임가공", "Gia cong"}}},
    {"30", "41", "박스 판매구분", {{"01", "박스판매", "Ban thung"}, {"02", "폐박스", "Thung phe"}}},
    {"30", "42", "원단 판매구분", {{"01", "원단판매", "Ban vai"}, {"02", "임가공", "Gia cong"}, {"03", "B급판매", "Ban hang loai B"}}},
    // Each code is the position of an exchange-rate column.
    {"30", "45", "동 환율구분", {{"3", "1차", "Lan 1"}, {"4", "2차", "Lan 2"}}},
    {"30", "60", "저장품 수불업장", {{"01", "본사 창고", "Kho tru so"}, {"02", "공장 창고", "Kho nha may"}}},
    {"10", "04", "관계", {{"001", "부", "Cha"}, {"002", "모", "Me"}, {"003", "배우자", "Vo chong"}, {"004", "자녀", "Con"}}},
    {"10", "32", "최종학력", {{"001", "고졸", "Tot nghiep THPT"}, {"002", "전문대졸", "Cao dang"}, {"003", "대졸", "Dai hoc"}}},
};

struct Right {
    const char* user;
    const char* screen;
    const char* rights; // save, delete, query, print
};

const Right kRights[] = {
    {kDemoUser, "KNTI0001", "1111"}, {kDemoUser, "KNTI0002", "1111"}, {kDemoUser, "KNTI0003", "1111"},
    {kDemoUser, "KNTI0005", "1111"}, {kDemoUser, "KNTI0201", "1111"}, {kDemoVietnameseUser, "KNTI0002", "1110"},
    {kDemoVietnameseUser, "KNTI0201", "0010"},
};

QString values(std::initializer_list<QString> items) { return QStringList(items).join(QStringLiteral(", ")); }

void codes(QStringList& sql)
{
    for (const Group& g : kGroups) {
        sql << QStringLiteral("INSERT INTO TCF01 (UPMUGU_CODE, BULRU_CODE, BULRU_NAME) VALUES (%1)")
                   .arg(values({q(g.area), q(g.group), q(g.name)}));
        for (const Code& c : g.codes)
            sql << QStringLiteral("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1, "
                                  "INS_SCODE, INS_DATE) VALUES (%1, GETDATE())")
                       .arg(values({q(g.area), q(g.group), q(c.code), q(c.korean), q(c.vietnamese), q(kDemoSuperuser)}));
    }
}

void fabricClasses(QStringList& sql)
{
    const struct {
        const char *code, *name, *amount, *qty, *seq, *type, *typeName, *typeSeq;
    } groups[] = {
        {"HTX00", "싱글저지", "1200000", "520", "1", "S", "싱글기", "1"},
        {"HTX01", "인터록", "1350000", "480", "2", "D", "더블기", "2"},
        {"HTX02", "리브", "1100000", "450", "3", "D", "더블기", "2"},
        {"HTX04", "쭈리", "1250000", "600", "4", "S", "싱글기", "1"},
        {"HTX07", "스판 싱글", "1400000", "430", "5", "S", "싱글기", "1"},
        {"HTX08", "플리스", "1300000", "560", "6", "S", "싱글기", "1"},
    };
    for (const auto& g : groups)
        sql << QStringLiteral("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, STD_AMT, STD_QTY, SORT_SEQ, TG_CODE1, "
                              "TG_NAME1, SORT_SEQ1, INS_SCODE, INS_DATE) VALUES (%1, GETDATE())")
                   .arg(values({q(g.code), q(g.name), g.amount, g.qty, g.seq, q(g.type), q(g.typeName), g.typeSeq,
                                q(kDemoSuperuser)}));
    const struct {
        const char *group, *code, *name;
        std::vector<std::pair<const char*, const char*>> subs;
    } structures[] = {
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
    for (const auto& s : structures) {
        sql << QStringLiteral("INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME, INS_SCODE, INS_DATE) VALUES (%1, GETDATE())")
                   .arg(values({q(s.group), q(s.code), q(s.name), q(kDemoSuperuser)}));
        for (const auto& [code, name] : s.subs)
            sql << QStringLiteral("INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME, INS_SCODE, "
                                  "INS_DATE) VALUES (%1, GETDATE())")
                       .arg(values({q(s.group), q(s.code), q(code), q(name), q(kDemoSuperuser)}));
    }
}

void plant(QStringList& sql)
{
    const struct {
        const char *code, *name, *name2, *inside;
    } departments[] = {
        {"10", "편직1과", "Det 1", "Y"}, {"20", "편직2과", "Det 2", "Y"}, {"30", "편직3과", "Det 3", "Y"}, {"90", "외주가공", "Gia cong", "N"},
    };
    for (const auto& d : departments)
        sql << QStringLiteral("INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, FT_NAME2, INSIDE_BIT, INS_SCODE, INS_DATE) "
                              "VALUES (%1, GETDATE())")
                   .arg(values({q(d.code), q(d.name), q(d.name2), q(d.inside), q(kDemoSuperuser)}));
    // The floor staff in service, who look after the machines.
    const struct {
        const char *code, *name;
    } staff[] = {{"P0101", "박준호"}, {"P0102", "최성민"}, {"P0201", "Tran Van Hung"}, {"P0202", "Le Thi Mai"}};
    for (const auto& p : staff)
        sql << QStringLiteral("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES (%1, '0')").arg(values({q(p.code), q(p.name)}));
    const struct {
        const char *department, *maker, *person, *group;
        int feeders, needles, inch;
    } lines[] = {
        {"10", "Mayer", "P0101", "HTX00", 96, 2640, 30}, {"10", "Mayer", "P0101", "HTX00", 96, 2640, 30},
        {"10", "Pailung", "P0102", "HTX04", 84, 2280, 30}, {"10", "Pailung", "P0102", "HTX07", 96, 2820, 32},
        {"20", "Fukuhara", "P0201", "HTX01", 72, 1980, 30}, {"20", "Fukuhara", "P0201", "HTX02", 72, 1800, 26},
        {"20", "Mayer", "P0202", "HTX01", 84, 2112, 34}, {"30", "Pailung", "P0202", "HTX08", 90, 2400, 30},
    };
    int number = 0;
    for (const auto& line : lines)
        for (int k = 0; k < 2; ++k) {
            ++number;
            const QString code = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
            sql << QStringLiteral("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, MACH_FEEDER, BAS_FEEDER, ADJ_FEEDER, "
                                  "MANUFACTURE, SERIAL_NO, BUY_DATE, FT_CODE, EMP_CODE, NOTE, USE_YN, CHIM_SU, INCH, "
                                  "TG_CODE, INS_SCODE, INS_DATE) VALUES (%1, GETDATE())")
                       .arg(values({q(code), q(QString::number(number)), QString::number(line.feeders),
                                    QString::number(line.feeders), QString::number(line.feeders), q(line.maker),
                                    q(QStringLiteral("%1-%2").arg(QString::fromUtf8(line.maker).left(2).toUpper()).arg(20180 + number)),
                                    q(QStringLiteral("20%1/0%2/15").arg(16 + number % 6).arg(1 + number % 9)),
                                    q(line.department), q(line.person),
                                    number == 12 ? q("실린더 교체 대기") : QStringLiteral("NULL"),
                                    number == 12 ? q("N") : q("Y"), QString::number(line.needles),
                                    QString::number(line.inch), q(line.group), q(kDemoSuperuser)}));
        }
}

void stores(QStringList& sql)
{
    const struct {
        const char *code, *name, *place, *use;
    } warehouses[] = {{"01", "원사1창고", "본관 1층 동편", "Y"}, {"02", "원사2창고", "별관 창고동", "Y"}, {"03", "반품창고", "본관 뒤편", "N"}};
    for (const auto& w : warehouses)
        sql << QStringLiteral("INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, CG_PLACE, USE_YN, INS_SCODE, INS_DATE) "
                              "VALUES (%1, GETDATE())")
                   .arg(values({q(w.code), q(w.name), q(w.place), q(w.use), q(kDemoSuperuser)}));
    const struct {
        const char *warehouse, *code, *name, *limit, *note;
    } blocks[] = {
        {"01", "A-01", "A열 1단", "120", nullptr}, {"01", "A-02", "A열 2단", "120", nullptr},
        {"01", "A-03", "A열 3단", "100", "통로측"}, {"01", "B-01", "B열 1단", "150", nullptr},
        {"01", "B-02", "B열 2단", "150", nullptr}, {"02", "C-01", "C열", "200", nullptr},
        {"02", "C-02", "C열 안쪽", "200", "지게차 전용"}, {"03", "R-01", "반품 1", "50", nullptr},
    };
    for (const auto& b : blocks)
        sql << QStringLiteral("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME, MAX_LIMIT, NOTE, INS_SCODE, INS_DATE) "
                              "VALUES (%1, GETDATE())")
                   .arg(values({q(b.warehouse), q(b.code), q(b.name), b.limit, b.note ? q(b.note) : QStringLiteral("NULL"),
                                q(kDemoSuperuser)}));
    for (int box = 1; box <= 6; ++box)
        sql << QStringLiteral("INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, YARN_KG) VALUES (%1, 22.68)")
                   .arg(values({q(QStringLiteral("Y2400%1").arg(box, 3, 10, QLatin1Char('0'))), q("01"),
                                q(box <= 4 ? "A-01" : "A-02")}));
}

// Targets as the targets screen computes them: the output of the minutes at the rate.
QString target(double rpm, double count, double rollKg, double rate, double minutes)
{
    return QString::number(std::round(rate / 100 * rollKg * (rpm * minutes / count) * 100) / 100, 'f', 2);
}

void targets(QStringList& sql)
{
    const struct {
        const char *group, *structure, *sub, *yarn;
        int needles;
        double rpm;
        int count;
        double rollKg;
        int rate;
    } standards[] = {
        {"HTX00", "01", "000", "30/1 CM", 2640, 20, 1000, 25, 85},
        {"HTX00", "01", "000", "30/1 CM", 2640, 20, 1000, 25, 90},
        {"HTX00", "01", "001", "30/1 CM 슬럽", 2640, 18.5, 1000, 24, 85},
        {"HTX00", "01", "002", "30/1 CVC*40D SP", 2640, 22, 1100, 25, 85},
        {"HTX00", "02", "000", "40/1 CM", 2640, 25, 1200, 22.5, 90},
        {"HTX01", "01", "000", "40/1 CM", 1980, 24, 1200, 20, 85},
        {"HTX01", "02", "000", "50D PE*40/1 CM", 1980, 22, 1100, 21.5, 80},
        {"HTX02", "01", "001", "30/1 CM*40D SP", 1800, 18, 900, 18, 85},
        {"HTX04", "02", "001", "20/1 CM*150D PE*10/1 CM", 2280, 16, 800, 28, 80},
    };
    for (const auto& s : standards)
        sql << QStringLiteral("INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, "
                              "ROLL_KG, CHG_RATE, TOT_ORDER_KG, DAY_ORDER_KG, NIGHT_ORDER_KG, INS_SCODE, INS_DATE) "
                              "VALUES (%1, GETDATE())")
                   .arg(values({q(s.group), q(s.structure), q(s.sub), q(s.yarn), QString::number(s.needles),
                                QString::number(s.rpm), QString::number(s.count), QString::number(s.rollKg),
                                QString::number(s.rate), target(s.rpm, s.count, s.rollKg, s.rate, 1440),
                                target(s.rpm, s.count, s.rollKg, s.rate, 660), target(s.rpm, s.count, s.rollKg, s.rate, 780),
                                q(kDemoSuperuser)}));
}

} // namespace

QStringList fnDemoMasterStatements()
{
    QStringList sql;
    codes(sql);
    fabricClasses(sql);
    plant(sql);
    stores(sql);
    targets(sql);
    for (const Right& r : kRights) {
        const QString rights = QLatin1String(r.rights);
        sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) "
                              "VALUES (%1, %2, '%3', '%4', '%5', '%6')")
                   .arg(q(r.user), q(r.screen), rights.mid(0, 1), rights.mid(1, 1), rights.mid(2, 1), rights.mid(3, 1));
    }
    return sql;
}
