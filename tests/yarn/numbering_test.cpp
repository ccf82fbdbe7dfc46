// The numbers of boxes and receipts: the highest of the date or month plus one over every writer,
// refused when no room is left; the settlement month of the closing test.
#include "yarn/box_numbers.h"
#include "number_refusal.h"
#include "yarn_fixture.h"

namespace {

using yarntest::YarnDb;

class Numbering : public YarnDb {};

TEST_F(Numbering, BoxPrefixes)
{
    struct Case {
        const char* name;
        QStringList barcodes; // (barcode, kind) pairs already in the in-log
        QString expected;     // the new prefix, or the start of the refusal
    };
    // In the first case the rows of the 16th and 18th are stored with IPGO_DATE 2026/12/17 and
    // still must not count: the digits of the barcode decide, not the date column. In the last one
    // X01 sorts above the digits, and the answer is a refusal, not a fresh start at 001.
    const std::vector<Case> cases = {
        {"none of the date", {"20261216005-0001", "1", "20261218001-0003", "1"}, "20261217001"},
        {"after the highest, a floor return's", {"20261217003-0001", "1", "20261217007-0002", "3"}, "20261217008"},
        {"a day's prefixes used up", {"20261217999-0001", "1"}, "2026/12/17 일자의 박스 번호(999묶음)를 모두 사용하였습니다."},
        {"the highest no number", {"20261217X01-0001", "1"}, "박스 번호 20261217X01-0001 다음 번호를 정할 수 없습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs in a transaction that is rolled back at its end, so the next one finds
        // the in-log without these rows.
        ASSERT_TRUE(session->BeginTrans());
        for (qsizetype i = 0; i + 1 < c.barcodes.size(); i += 2)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, IPGO_DATE) VALUES ('%1', '%2', 1, '2026/12/17')")
                                 .arg(c.barcodes[i], c.barcodes[i + 1])))
                << lastError;
        const yarn::Numbered n = yarn::fnNewBoxPrefix(*session, "2026/12/17");
        // Value and refusal are compared through one expression, so an unexpected refusal shows
        // its text in the failure message.
        EXPECT_EQ(n.ok() ? n.value : n.error, c.expected);
        session->RollbackTrans();
    }
    // A day ending in 9 (its key range closed by a carry, not by a raised '9'), on either database.
    ASSERT_TRUE(session->BeginTrans());
    ASSERT_TRUE(exec("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, IPGO_DATE) VALUES ('20261219004-0001', '1', 1, "
                     "'2026/12/19')"))
        << lastError;
    // The barcodes of the 19th end where "20261220" begins, so the last digit cannot simply be
    // raised by one. Prefix 004 must be found and followed by 005.
    const yarn::Numbered nine = yarn::fnNewBoxPrefix(*session, "2026/12/19");
    EXPECT_EQ(nine.ok() ? nine.value : nine.error, "20261219005");
    session->RollbackTrans();
    // The serial is padded to four digits after the dash.
    EXPECT_EQ(yarn::fnBoxBarcode("20261217001", 1), "20261217001-0001");
    // A date written with dashes is refused, not converted.
    EXPECT_FALSE(yarn::fnNewBoxPrefix(*session, "2026-12-17").ok());
}

TEST_F(Numbering, BoxSerials)
{
    // The serial comes back as a plain number without zeros in front, 0041 being followed by 42.
    // 9999 is the last one. The final barcode is refused because its prefix has ten digits where
    // the others have eleven.
    const struct {
        const char* barcode;
        const char* next; // "" when refused
    } continued[] = {{"20261217003-0041", "42"}, {"20261217003-9998", "9999"}, {"20261217003-9999", ""}, {"2026121700-0001", ""}};
    for (const auto& c : continued) {
        const yarn::Numbered n = yarn::fnNextBoxSerial(c.barcode);
        EXPECT_EQ(n.ok() ? n.value : QString(), c.next) << c.barcode;
    }
    // The first argument is the first serial, the second the number of boxes, and an empty answer
    // means there is room. From 9990, ten boxes end exactly at 9999, while eleven would end at
    // 10000.
    EXPECT_EQ(yarn::fnBoxSerialsRoom(1, 9999), "");
    EXPECT_EQ(yarn::fnBoxSerialsRoom(9990, 10), "");
    EXPECT_EQ(yarn::fnBoxSerialsRoom(9990, 11), "한 묶음의 박스 번호는 9999까지입니다 (9990번부터 11박스).");
}

TEST_F(Numbering, ReceiptNumbers)
{
    struct Case {
        const char* name;
        QStringList numbers; // (IPHA_NO, IPHA_DATE) pairs already written
        QString expected;
    };
    // A receipt number is two digits of year, two of month, four of serial and two of suffix; the
    // function answers without the suffix. So 2612004107 has serial 0041 and is followed by
    // 26120042. A serial with letters that sorts highest is refused, although 0004 is there to
    // count on from.
    const std::vector<Case> cases = {
        {"none of the month", {"2611009900", "2026/11/30", "2701000100", "2027/01/02"}, "26120001"},
        {"after the highest, whatever its suffix", {"2612004107", "2026/12/03", "2612000900", "2026/12/01"}, "26120042"},
        {"every number that begins with the month counts, whatever its date", {"2612005500", "2026/12/02", "2612007700", "2026/11/30"}, "26120078"},
        {"a month's serials used up", {"2612999900", "2026/12/01"}, "2026/12월의 입고번호를 모두 사용하였습니다."},
        {"the highest typed by hand, its serial no number", {"2612AB0100", "2026/12/05", "2612000400", "2026/12/01"},
         "입고번호 2612AB0100 다음 번호를 정할 수 없습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session->BeginTrans());
        for (qsizetype i = 0; i + 1 < c.numbers.size(); i += 2)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE) VALUES ('%1', '%2')")
                                 .arg(c.numbers[i], c.numbers[i + 1])))
                << lastError;
        // The day of the date plays no part: the 17th is asked for, while the stored numbers
        // belong to other days of the month.
        const yarn::Numbered n = yarn::fnNewIphaSerial(*session, "2026/12/17");
        EXPECT_EQ(n.ok() ? n.value : n.error, c.expected);
        session->RollbackTrans();
    }
    const struct {
        const char* typed;
        const char* suffix;
    } suffixes[] = {{"", "00"}, {"5", "05"}, {"3 ", "03"}, {"AB", "AB"}, {"A B", "A B"}};
    // An empty entry becomes 00 and a single character gets a zero in front, after a trailing
    // blank is dropped. Two characters stay as typed, and so does "A B": blanks inside are kept
    // and nothing is cut off.
    for (const auto& s : suffixes) EXPECT_EQ(yarn::fnIphaSuffix(s.typed), s.suffix) << s.typed;
}

// The refusals of the numbering, in the work language.
TEST_F(Numbering, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // This row and the next use up the day's prefixes and the month's serials. They stay in place
    // for the whole test, as the refusals are asked for again in each language.
    ASSERT_TRUE(exec("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, IPGO_DATE) VALUES ('20261217999-0001', '1', 1, '2026/12/17')"))
        << lastError;
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE) VALUES ('2612999900', '2026/12/01')")) << lastError;
    struct Case {
        const char* what;
        // A call and not a finished text: the message has to be made while the language under test
        // is in force, so it is asked for inside the language loop below.
        std::function<QString()> said;
        const char *korean, *vietnamese;
    };
    // The two date cases differ in kind: 2026-12-17 has the wrong separators, while 2026/13/01 has
    // the right form but names no real month.
    const std::vector<Case> cases = {
        {"a box date that is none", [&] { return yarn::fnNewBoxPrefix(*session, "2026-12-17").error; },
         "입고일자가 올바르지 않습니다: 2026-12-17", "Ngày nhập kho không hợp lệ: 2026-12-17"},
        {"a day's prefixes used up", [&] { return yarn::fnNewBoxPrefix(*session, "2026/12/17").error; },
         "2026/12/17 일자의 박스 번호(999묶음)를 모두 사용하였습니다.", "Đã dùng hết số thùng (999 lô) của ngày 2026/12/17."},
        {"a barcode that cannot go on", [] { return yarn::fnNextBoxSerial("20261217003-9999").error; },
         "박스 번호를 더 이을 수 없습니다: 20261217003-9999", "Không thể nối tiếp số thùng: 20261217003-9999"},
        {"a bundle past 9999", [] { return yarn::fnBoxSerialsRoom(9990, 11); },
         "한 묶음의 박스 번호는 9999까지입니다 (9990번부터 11박스).", "Số thùng của một lô tối đa là 9999 (từ số 9990, 11 thùng)."},
        {"a receipt date that is none", [&] { return yarn::fnNewIphaSerial(*session, "2026/13/01").error; },
         "입고일자가 올바르지 않습니다: 2026/13/01", "Ngày nhập kho không hợp lệ: 2026/13/01"},
        {"a month's serials used up", [&] { return yarn::fnNewIphaSerial(*session, "2026/12/17").error; },
         "2026/12월의 입고번호를 모두 사용하였습니다.", "Đã dùng hết số phiếu nhập của tháng 2026/12."},
    };
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.said(), QString::fromUtf8(expected));
        });
}

// The closing test of the receipt, return and fabric shipment screens: the customer's closing

// terms decide the settlement month, as they decide the closing date.
TEST_F(Numbering, SettlementMonthOfTheClosingTest)
{
    // MAGAM_FD is the day on which the customer's period begins. With 21, the 20th of December
    // still belongs to 2026/12 and the 21st already to 2027/01, across the turn of the year.
    // Customer 0101 is given no row here, which makes the calendar month count.
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0102', '2', 21)")) << lastError;
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0103', '2', 1)")) << lastError;
    // January 2027 is closed for 0102 and 0103 alone, so the dates of the table that fall in
    // another month must find nothing closed.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2027/01', '0102', 'Y')")) << lastError;
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2027/01', '0103', 'Y')")) << lastError;
    const struct {
        const char *date, *customer, *month, *closed;
    } cases[] = {
        {"2026/12/17", "0101", "2026/12", ""},  // no terms: the calendar month
        {"2026/12/20", "0102", "2026/12", ""},  // the period from the 21st of November
        {"2026/12/21", "0102", "2027/01", "Y"}, // the period closed for the customer
        {"2026/12/31", "0103", "2027/01", "Y"}, // closing on the 1st: December is January's period
        {"2027/01/01", "0103", "2027/02", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(one(QString("SELECT DBO.MAGAM_YYYYMM('%1', '%2')").arg(c.date, c.customer)), c.month) << c.date;
        // An open month has no row, which reads as an empty string here. The last case shows it:
        // 2027/01/01 counts as 2027/02 for customer 0103, so the closed January does not touch it.
        EXPECT_EQ(one(QString(" SELECT GUBN FROM MK_MAGAM_JUNG  WHERE COM_CODE = '%2' AND YYYYMM = DBO.MAGAM_YYYYMM('%1', '%2')")
                          .arg(c.date, c.customer)),
                  c.closed)
            << c.date;
        // The closing date comes from another database function. Its first seven characters, such
        // as 2027/01, must name the same month, or a screen using the one would disagree with a
        // screen using the other.
        EXPECT_EQ(one(QString("SELECT SUBSTRING(DBO.MAGAM_DATE('%1', '%2'), 1, 7)").arg(c.date, c.customer)), c.month);
    }
}

} // namespace
