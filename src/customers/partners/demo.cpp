// The partners of a knit mill in Dong Nai: Korean and Vietnamese garment makers that order fabric,
// subcontract knitters, dyehouses the fabric is shipped to, spinners and yarn traders, with the
// mill's staff in its sales, warehouse, inspection and knitting teams.
#include "customers/customers.h"

#include <QDate>

#include "data/sql_text.h"
#include "platform/clock.h"

namespace customers {

namespace {

// The N prefix makes a national-character literal; without it SQL Server would push the Korean
// text through the database's code page and could store question marks.
QString q(const QString& text) { return QStringLiteral("N") + fnSqlStr(text); }
// Takes the UTF-8 literals of the tables below. A null pointer becomes the bare word NULL, without
// quotes, so it can stand in a VALUES list beside the quoted texts.
QString q(const char* text) { return text ? q(QString::fromUtf8(text)) : QStringLiteral("NULL"); }

// A partner with a set code. The roles letters follow the order of kRoleColumns, so "NNNYNN" sets
// OUTGO_COM alone.
struct Fixed {
    const char *code, *sname, *kname, *ename, *roles; // roles: six Y/N
};
// The generated partners of fnCustomersDemo leave these four codes out. A code added here has to
// be kept out of that numbering too, as CODE is the primary key of TSL15.
constexpr Fixed kFixed[] = {
    {"0001", "해솔섬유", "베트남 해솔섬유", "HAESOL TEXTILE VINA CO., LTD", "YYYYNY"},
    {"0002", "QV", "큐브이 니트", "QV KNIT CO., LTD", "YYYYNY"},
    {"0003", "해솔비나", "해솔 비나 유한회사", "HAESOL VINA CO., LTD", "YYNYNN"},
    {"0034", "해솔비나(출고)", "해솔 비나 출고처", "HAESOL VINA SHIPPING", "NNNYNN"},
};

// Goes into the column list of both TSL15 inserts. Its order fixes what each letter of a roles
// string means, so moving a name here changes the roles of every partner in the tables.
const char* const kRoleColumns = "SELL_COM, IPGO_COM, JOUT_COM, OUTGO_COM, PASS_COM, SUB_COM";

// Turns "YNN" into 'Y', 'N', 'N', ready for a VALUES list. The string needs one letter for each
// column of kRoleColumns; with five letters the insert would have fewer values than columns and
// fail.
QString roleValues(const QString& roles)
{
    QStringList v;
    for (const QChar c : roles) v << QStringLiteral("'") + c + QLatin1Char('\'');
    return v.join(QStringLiteral(", "));
}

} // namespace

// Each statement inserts its partner only where the code is not stored yet, so the list can run
// again on a filled database. A partner already there keeps its values, even where they differ
// from kFixed.
QStringList fnFixedPartners()
{
    QStringList sql;
    for (const Fixed& f : kFixed)
        sql << QStringLiteral("INSERT INTO TSL15 (CODE, SNAME, KNAME, ENAME, %1, TRANS_GUBUN, ORDER_POINT, CHUL_RPT, "
                              "INS_SCODE, INS_DATE) SELECT '%2', %3, %4, %5, %6, 'Y', 0, '1', 'ADMIN', GETDATE() "
                              "WHERE NOT EXISTS (SELECT CODE FROM TSL15 WHERE CODE = '%2')")
                   .arg(QLatin1String(kRoleColumns), QLatin1String(f.code), q(f.sname), q(f.kname), q(f.ename),
                        roleValues(QLatin1String(f.roles)));
    return sql;
}

namespace {

// A team of the mill. Entries that leave out the third value take the default of sales and go in
// as level 2.
struct Team {
    const char *code, *name;
    bool sales = false;
};
// The team codes in kStaff and in the two UPDATE statements of fnCustomersDemo come from this
// list; a code dropped here would leave those employees in a team that THU02 does not hold.
constexpr Team kTeams[] = {
    {"1010", "경영지원팀"}, {"2021", "영업1팀", true}, {"2022", "영업2팀", true}, {"2023", "영업3팀", true},
    {"2040", "원사창고"},   {"2051", "검단1조"},     {"2053", "검단2조"},     {"2055", "검단3조"},
    {"2057", "검단4조"},    {"2060", "원단출고"},    {"3011", "편직1반 주간"}, {"3012", "편직1반 야간"},
    {"3013", "편직1반 교대"}, {"3021", "편직2반 주간"}, {"3022", "편직2반 야간"}, {"3023", "편직2반 교대"},
    {"3031", "편직3반"},    {"3039", "편직 보조"},
};

// One employee; inService is written to USE_OX as it stands.
struct Staff {
    const char *code, *name, *team, *inService;
};
constexpr Staff kStaff[] = {
    {"E1001", "정영철", "1010", "0"},        {"E2101", "이상훈", "2021", "0"},      {"E2102", "Nguyen Thi Thu", "2021", "0"},
    {"E2103", "박서연", "2021", "0"},        {"E2201", "김도윤", "2022", "0"},      {"E2202", "Tran Minh Duc", "2022", "0"},
    {"E2203", "오세진", "2022", "1"},        {"E2301", "Le Hoang Yen", "2023", "0"}, {"E2302", "장민호", "2023", "0"},
    {"E2401", "Pham Van Long", "2040", "0"}, {"E2402", "Vo Thi Hanh", "2040", "0"}, {"E2403", "Bui Van Tai", "2040", "1"},
    {"E2511", "Dang Thi Nga", "2051", "0"},  {"E2531", "Ho Thi Lien", "2053", "0"}, {"E2551", "Ngo Thi Thao", "2055", "0"},
    {"E2571", "Huynh Thi Mai", "2057", "0"}, {"E2601", "Phan Van Khoa", "2060", "0"}, {"E2602", "Truong Van Hieu", "2060", "0"},
    {"E3111", "Nguyen Van Hai", "3011", "0"}, {"E3121", "Le Van Binh", "3012", "0"}, {"E3131", "Tran Thi Hoa", "3013", "0"},
    {"E3211", "Do Van Quang", "3021", "0"},  {"E3221", "Pham Thi Kim", "3022", "0"}, {"E3231", "Vu Van Thang", "3023", "0"},
    {"E3311", "윤재석", "3031", "0"},        {"E3391", "Lam Van Phuc", "3039", "0"},
};

// Names of the partners, put together from parts. Korean firms have Korean short names; the
// Vietnamese ones their trade names without diacritics, as the mill's invoices write them.
const char* const kKoreanStems[] = {"대성", "한길", "동진", "서해", "성원", "삼익", "태광", "금강", "우성", "신아",
                                    "명성", "화신", "대원", "경일", "보광", "선일", "청우", "세진", "덕성", "한솔"};
// Runs parallel to kKoreanStems: one stem number picks from both, so entry 3 is 서해 here and SEOHAE
// there. Both need the same length and order, or a firm's English name would no longer match its
// Korean one.
const char* const kKoreanRoman[] = {"DAESUNG", "HANGIL", "DONGJIN", "SEOHAE", "SUNGWON", "SAMIK", "TAEKWANG",
                                    "KUMKANG", "WOOSUNG", "SINA", "MYUNGSUNG", "HWASHIN", "DAEWON", "KYUNGIL",
                                    "BOKWANG", "SUNIL", "CHUNGWOO", "SEJIN", "DUKSUNG", "HANSOL"};
const char* const kVietStems[] = {"An Phat", "Hoa Binh", "Minh Tam", "Phu Thanh", "Tan Tien", "Viet Hung", "Thien Long",
                                  "Kim Ngan", "Hung Thinh", "Phuoc Loc", "Bao Minh", "Dai Nam", "Song Hong", "Tan Hoa",
                                  "Thanh Dat", "Quang Vinh", "Nam Phong", "Hai Au", "Sao Mai", "Truong Son"};

// A line of business, with the name parts and the roles its partners get. The first roles letter
// also decides the range of the weight and whether CHUL_RPT can be '1'.
struct Kind {
    const char* koreanSuffix;  // after the Korean stem
    const char* vietPrefix;    // before the Vietnamese stem
    const char* englishSuffix;
    const char* roles;         // SELL IPGO JOUT OUTGO PASS SUB
    const char* upjong;
    const char* uptae;
};
// Partner n takes entry n % 6, so the kinds come round evenly. Another entry would change the
// kind, and with it the name and roles, of nearly all generated partners.
constexpr Kind kKinds[] = {
    {"어패럴", "May mac", "APPAREL", "YNNYNN", "제조", "봉제의류"},
    {"니트", "Det kim", "KNIT", "NNNNNY", "제조", "편직"},
    {"염색", "Nhuom", "DYEING", "NNNYNN", "제조", "염색가공"},
    {"방적", "Soi", "SPINNING", "NYYNYN", "제조", "방적"},
    {"상사", "Thuong mai", "TRADING", "NYYNNN", "도매", "원사"},
    {"텍스타일", "Det may", "TEXTILE", "YNNYNN", "도소매", "원단"},
};

// An address in two spellings: post, addr1 and addr2 fill the SO_POST and SO_KADDR columns, e1 and
// e2 the English ones. tel is a prefix that ends in a dash and gets four digits; an empty addr2 is
// stored as 본관.
struct Place {
    const char *post, *addr1, *addr2, *e1, *e2, *tel;
};
constexpr Place kKoreanPlaces[] = {
    {"135-080", "서울특별시 강남구 역삼동", "823-14", "823-14 Yeoksam-dong, Gangnam-gu", "Seoul, Korea", "+82-2-556-"},
    {"152-050", "서울특별시 구로구 구로동", "197-5", "197-5 Guro-dong, Guro-gu", "Seoul, Korea", "+82-2-861-"},
    {"703-040", "대구광역시 서구 비산동", "1633", "1633 Bisan-dong, Seo-gu", "Daegu, Korea", "+82-53-356-"},
    {"425-090", "경기도 안산시 원시동", "시화공단 3나", "Sihwa IC 3Na, Wonsi-dong", "Ansan, Gyeonggi, Korea", "+82-31-491-"},
    {"482-010", "경기도 양주시 은현면", "", "Eunhyeon-myeon, Yangju", "Gyeonggi, Korea", "+82-31-863-"},
    {"617-020", "부산광역시 사상구 감전동", "", "Gamjeon-dong, Sasang-gu", "Busan, Korea", "+82-51-322-"},
};
constexpr Place kVietPlaces[] = {
    {"810-000", "Dong Nai Bien Hoa", "KCN Bien Hoa 2", "Lot 12, Bien Hoa 2 Industrial Zone", "Bien Hoa, Dong Nai", "+84-251-383-"},
    {"811-200", "Dong Nai Nhon Trach", "KCN Nhon Trach 3", "Road 2, Nhon Trach 3 Industrial Zone", "Nhon Trach, Dong Nai", "+84-251-356-"},
    {"821-400", "Binh Duong Di An", "KCN Song Than 1", "Street 6, Song Than 1 Industrial Zone", "Di An, Binh Duong", "+84-274-373-"},
    {"822-600", "Binh Duong Ben Cat", "KCN My Phuoc 3", "Lot D2, My Phuoc 3 Industrial Park", "Ben Cat, Binh Duong", "+84-274-355-"},
    {"850-000", "Long An Duc Hoa", "KCN Tan Duc", "Lot C5, Tan Duc Industrial Park", "Duc Hoa, Long An", "+84-272-376-"},
    {"840-000", "Tay Ninh Trang Bang", "KCN Trang Bang", "Road 9, Trang Bang Industrial Park", "Trang Bang, Tay Ninh", "+84-276-389-"},
    {"700-800", "Ho Chi Minh Tan Phu", "KCN Tan Binh", "Lot 54, Tan Binh Industrial Park", "Tan Phu, Ho Chi Minh City", "+84-28-381-"},
    {"220-000", "Bac Ninh Que Vo", "KCN Que Vo", "Lot B3, Que Vo Industrial Park", "Que Vo, Bac Ninh", "+84-222-363-"},
    {"812-100", "Dong Nai Trang Bom", "KCN Ho Nai", "Road 4, Ho Nai Industrial Park", "Trang Bom, Dong Nai", "+84-251-367-"},
};

const char* const kKoreanPeople[] = {"김정호", "이민재", "박성우", "최윤희", "정태식", "강동원", "조현수", "윤미경",
                                     "장석진", "임재훈", "한상철", "오지연"};
const char* const kVietPeople[] = {"Nguyen Van Anh", "Tran Thi Bich", "Le Van Cuong", "Pham Thi Dung", "Hoang Van Em",
                                   "Vu Thi Giang", "Dang Van Hau", "Bui Thi Khanh", "Do Van Loc", "Ngo Thi My"};
const char* const kSalesStaff[] = {"E2101", "E2102", "E2103", "E2201", "E2202", "E2203", "E2301", "E2302"};

// Wraps the index round the list, whose length the compiler takes from the array: pick(kKinds, 7)
// gives entry 1. The lists may grow without a change here. The index is meant to be zero or more.
template <class T, std::size_t N>
const T& pick(const T (&list)[N], int i)
{
    return list[std::size_t(i) % N];
}

} // namespace

// Builds the statements and runs none. Unlike the fixed partners these inserts have no NOT EXISTS,
// so a second run would stop at the primary key of TSL15. The employees S1001 and P0... are only
// updated here; they must be stored beforehand, or the updates change no row.
QStringList fnCustomersDemo()
{
    QStringList sql;
    for (const Team& t : kTeams)
        // the sales teams (202x) are level 3, the departments and floor teams level 2
        sql << QStringLiteral("INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('%1', %2, '%3')")
                   .arg(QLatin1String(t.code), q(t.name), QLatin1String(t.sales ? "3" : "2"));
    // The counter i spreads the telephone numbers 37 apart: the first employee gets 0908-312400,
    // the second 0908-312437. The first arg call fills %1 to %4, and the second one the %5 that is
    // left.
    for (int i = 0; const Staff& s : kStaff) {
        sql << QStringLiteral("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE, TEL_NO, WORK_GUBN) "
                              "VALUES ('%1', %2, '%3', '%4', '0908-%5', '0')")
                   .arg(QLatin1String(s.code), q(s.name), QLatin1String(s.inService), QLatin1String(s.team))
                   .arg(312400 + 37 * i++);
    }
    // The demo's office user sells; the floor staff of the plant masters knit.
    sql << QStringLiteral("UPDATE TCFUSER SET TEAM_CODE = '2021', TEL_NO = '0908-300100' WHERE EMP_CODE = 'S1001'");
    sql << QStringLiteral("UPDATE TCFUSER SET TEAM_CODE = '3011' WHERE EMP_CODE LIKE 'P0%'");
    // ... and keeps the partners.
    sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) "
                          "VALUES ('S1001', 'KNTI01071', '1', '1', '1', '0')");

    // About 300 partners from "0004" on, every sixth kind in turn; some ended their trade.
    const QDate ended(2023, 6, 30);
    QStringList rows;
    const int kPartners = 300;
    for (int n = 0; n < kPartners; ++n) {
        // Codes run from 0004 (n = 0) to 0032 (n = 28), then from 0035 (n = 29) to 0305 (n = 299).
        const int number = n < 29 ? n + 4 : n + 6; // "0034" is the subsidiary's ship-to
        const QString code = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
        const Kind& kind = pick(kKinds, n);
        // The origin changes by groups of six, so each kind occurs in both: n = 0 to 11 are Korean
        // firms, 12 to 17 Vietnamese, 18 to 29 Korean again.
        const bool korean = (n / 6) % 3 != 2; // two Korean firms for one Vietnamese
        // Partners of one kind are six apart, which moves the stem by 43, or 3 within a list of
        // 20; a kind thus goes through all 20 stems before one returns. For n = 6 the stem is 43,
        // entry 3: 서해어패럴비나, SEOHAE APPAREL VINA CO., LTD.
        const int stem = n * 7 + n / 6;
        QString sname, kname, ename;
        const Place& place = korean && n % 4 == 0 ? pick(kKoreanPlaces, n) : pick(kVietPlaces, n);
        // The same condition that chose the place above. The two have to agree, as this one
        // decides the country, the form of the business number and the "VINA" in the name.
        const bool inKorea = korean && n % 4 == 0;
        if (korean) {
            const QString k = QString::fromUtf8(pick(kKoreanStems, stem));
            sname = k + QString::fromUtf8(kind.koreanSuffix);
            if (!inKorea) sname += QStringLiteral("비나");
            kname = QStringLiteral("(주)") + sname;
            ename = QStringLiteral("%1 %2%3 CO., LTD")
                        .arg(QLatin1String(pick(kKoreanRoman, stem)), QLatin1String(kind.englishSuffix),
                             inKorea ? QString() : QStringLiteral(" VINA"));
        } else {
            const QString v = QString::fromUtf8(pick(kVietStems, stem));
            sname = QString::fromUtf8(kind.vietPrefix) + QLatin1Char(' ') + v;
            kname = QStringLiteral("Cty TNHH ") + sname;
            ename = v.toUpper() + QLatin1Char(' ') + QLatin1String(kind.englishSuffix) + QStringLiteral(" CO., LTD");
        }
        // SNAME holds 20 characters and SQL Server refuses a longer text. The cut comes after
        // kname is built, so the long name keeps the whole: for n = 160 "Thuong mai Thien Long"
        // has 21 characters and loses its last one only in SNAME.
        sname = sname.left(20);
        const QString person = QString::fromUtf8(korean ? pick(kKoreanPeople, n) : pick(kVietPeople, n));
        // The shift by 5 in a list of 12 keeps the contact from being the representative chosen in
        // the line above when both come from the Korean names.
        const QString contact = QString::fromUtf8(korean && n % 3 ? pick(kVietPeople, n + 3) : pick(kKoreanPeople, n + 5));
        // In Korea three, two and five digits, as 104-85-10148 for n = 4; otherwise ten digits, as
        // 3600104729 for n = 1. The LL and qint64 are needed because 3.6 billion does not fit a
        // 32-bit int.
        const QString saupNo = inKorea ? QStringLiteral("%1-%2-%3").arg(100 + n % 800).arg(81 + n % 7).arg(10000 + n * 37 % 90000)
                                       : QStringLiteral("%1").arg(3600000000LL + qint64(n) * 104729);
        // Four digits at all times, from 1000 to 4887 for the 300 partners. The fax number below
        // is the same one with its last digit set to 9.
        const QString tel = QLatin1String(place.tel) + QStringLiteral("%1").arg(1000 + n * 13 % 9000);
        // Partners 7, 18, 29 and so on have ended their trade. Their STAT_DATE lies n days before
        // the date in ended, so 2023/06/23 for n = 7; the others get NULL.
        const bool ended_ = n % 11 == 7;
        // Selling partners weigh 0 to 99, the others 0 to 29, so customers tend to lead lists
        // sorted by ORDER_POINT. For n = 5, a seller, 185 % 100 gives 85.
        const int weight = kind.roles[0] == 'Y' ? (n * 37) % 100 : (n * 17) % 30;
        // Days stop at 28, so the date exists in every month; n = 1 gives 1989/02/02.
        const QString founded = QDate(1988 + n % 30, 1 + n % 12, 1 + n % 28).toString(QStringLiteral("yyyy/MM/dd"));
        // The values are tied to the column list of the insert below by position alone: a column
        // added there needs its value at the same place here. roleValues is one entry that fills
        // six columns.
        QStringList v{QStringLiteral("'") + code + QLatin1Char('\''),
                      q(sname),
                      q(kname.left(30)),
                      q(ename.left(50)),
                      q(saupNo),
                      q(person),
                      q(kind.upjong),
                      q(kind.uptae),
                      q(pick(kSalesStaff, n)),
                      q(founded),
                      q(person),
                      q(place.e1),
                      q(place.e2),
                      q(inKorea ? "Korea" : "Vietnam"),
                      q(tel),
                      q(tel.left(tel.size() - 1) + QLatin1Char('9')),
                      q(contact),
                      q(QStringLiteral("09%1").arg(10000000 + n * 7919 % 89999999)),
                      roleValues(QLatin1String(kind.roles)),
                      ended_ ? QStringLiteral("'N'") : QStringLiteral("'Y'"),
                      ended_ ? q(ended.addDays(-n).toString(QStringLiteral("yyyy/MM/dd"))) : QStringLiteral("NULL"),
                      QString::number(weight),
                      kind.roles[0] == 'Y' && n % 2 ? QStringLiteral("'1'") : QStringLiteral("'0'"),
                      q(place.post),
                      q(place.addr1),
                      q(*place.addr2 ? place.addr2 : "본관"),
                      n % 5 == 0 ? q("공장 별도") : QStringLiteral("NULL"),
                      QStringLiteral("'%1'").arg(n % 3 == 0 ? 1 : 0)};
        rows << QStringLiteral("(") + v.join(QStringLiteral(", ")) + QStringLiteral(", 'ADMIN', GETDATE())");
    }
    // The role columns are filled in before the rows are appended, so a percent sign in the data
    // could not be taken for a placeholder.
    const QString insert = QStringLiteral(
        "INSERT INTO TSL15 (CODE, SNAME, KNAME, ENAME, SAUP_NO, DAEPYO, UPJONG, UPTAE, SALE_SCODE, CHANGUP_DATE, "
        "CHANGUP_NAME, SO_EADDR1, SO_EADDR2, SO_EADDR3, SO_TEL, SO_FAX, DAMDANG_NAME, DAMDANG_CELL, %1, TRANS_GUBUN, "
        "STAT_DATE, ORDER_POINT, CHUL_RPT, SO_POST, SO_KADDR1, SO_KADDR2, BIGO, POST_GU, INS_SCODE, INS_DATE) VALUES ")
                               .arg(QLatin1String(kRoleColumns));
    // Six statements of 50 rows each. SQL Server takes at most 1000 rows in one VALUES list, and
    // mid() gives a shorter last batch if the number of partners stops being a multiple of 50.
    for (int i = 0; i < rows.size(); i += 50) sql << insert + rows.mid(i, 50).join(QStringLiteral(",\n"));

    return sql;
}

} // namespace customers
