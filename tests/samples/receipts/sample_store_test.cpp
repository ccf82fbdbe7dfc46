// The save of a receipt with its fabric and combinations in one transaction, the header and
// fabric refusals, the status date, the fabric serials, the amount rule, the delete and the repeat.
#include "data/code_references.h"
#include "samples/samples_fixture.h"

#include "race_support.h"

#include "app/messages.h"
#include "controls/grid/spread.h"
#include "data/row_image.h"
#include "samples/receipts/sample_store.h"
#include "samples/receipts/sample_no.h"
#include "number_refusal.h"
#include "refusing_trigger.h"

namespace {

using namespace samples;
using samplestest::SamplesTest;

// A header the save accepts as it stands, so a test changes just the field it is about. Date and
// customer settle the number: 2031/03/14 and 0001 give SM31.….03.…-0001. The apostrophe in the
// name checks that a quote gets through to the database, and status 01 asks for no cancel date.
Columns headerCols()
{
    return {{"RECEIPT_DATE", "2031/03/14"}, {"COM_CODE", "0001"}, {"BUY_CODE", "B01"},
            {"DIV_CODE", "001"},        {"SMP_FREQUENCY", "0"}, {"SMP_GUBN", "S"},
            {"SMP_STATUS", "01"},       {"CHARGE_MAN", "O'Neil"}};
}

// The group settles one digit of the sample number: HTX00 gives 1, HTX01 and HTX02 give 2. The
// amount agrees with the other two figures (12.5 x 8 = 100.00), and the empty width is there to be
// stored as NULL.
Columns fabricCols(const QString& group = "HTX00")
{
    return {{"TG_CODE", group}, {"WS_NAME", "CM30 평직"}, {"ORDER_KG", "12.5"}, {"UNIT_PRICE", "8"},
            {"SMP_AMT", "100.00"}, {"WIDTH", ""}, {"ASK_GUBN", "Y"}};
}

class SampleStore : public SamplesTest {
public:
    // The constructor runs before SetUp, so a derived fixture's SetUp already finds the session
    // open and the grid blank.
    SampleStore() : db(gobjConnHolder->Connection()) { sbComboGrid_Reset(ss); }
    // One combination of two yarns sharing 60/40.
    void combo()
    {
        // SetText takes column, then row. A combination is one column: its number in row 1, its
        // name in row 2 and its yarn shares from row 3 down.
        ss.SetText(kComboFirstCol, 1, "1");
        ss.SetText(kComboFirstCol, 2, "NAVY");
        // The yarn codes stand in a column of their own, and a share belongs to the code on its
        // row: row 3 pairs 10001 with 60, row 4 pairs 10002 with 40.
        ss.SetText(kComboYarnCodeCol, 3, "10001");
        ss.SetText(kComboYarnCodeCol, 4, "10002");
        ss.SetText(kComboFirstCol, 3, "60");
        ss.SetText(kComboFirstCol, 4, "40");
    }
    // Leaves newReceipt and smpNo at their defaults, which mean a new receipt; a test of a stored
    // one sets both.
    SampleSave newSave()
    {
        SampleSave s;
        s.header = headerCols();
        s.body = "01";
        // Serial 0 asks for a new fabric, and the save answers with the serial it took.
        s.serial = "0";
        s.fabric = fabricCols();
        // A pointer to the fixture's grid, not a copy: cells changed after newSave() still reach
        // the save, as the case of shares off 100 needs.
        s.combos = &ss;
        return s;
    }
    // Rows as header/fabrics/combinations/shares/yarns. One receipt with one fabric and the grid
    // of combo() reads 1/1/1/2/2, a refused first save 0/0/0/0/0.
    QString counts()
    {
        return count("SMP_MAIN") + "/" + count("SMP_REQ") + "/" + count("SMP_PATTERN") + "/" + count("SMP_PATTERN_SUB")
            + "/" + count("SMP_YARN");
    }

    db::DbSession db;
    Spread ss;
};

TEST_F(SampleStore, NewReceiptSavesHeaderFabricAndCombinationsTogether)
{
    combo();
    const auto saved = fnSaveSample(db, newSave());
    ASSERT_TRUE(saved);
    // Read from the left: year 31, 0001 in the year, month 03, 001 in the month, customer 0001,
    // 001 of the customer, 1 for group HTX00, 001 of the customer in the month.
    EXPECT_EQ(saved->smpNo, "SM31.0001.03.001-0001.001.1.001");
    EXPECT_EQ(saved->serial, "1");
    EXPECT_EQ(counts(), "1/1/1/2/2");
    EXPECT_EQ(one("SELECT CHARGE_MAN FROM SMP_MAIN"), "O'Neil");
    // The four serials are also stored in columns of their own, as text with leading zeros, so
    // adding them strings them together: 0001, 001, 001, 001.
    EXPECT_EQ(one("SELECT TOT_SERL + M_SERL + CUST_SERL + M_CUST_SERL FROM SMP_MAIN"), "0001001001001");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE WIDTH IS NULL AND ORDER_KG = 12.5"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN WHERE STAT_DATE IS NULL"), "1");
    // Proves that a share is stored with the code of its own row: 40 stood beside 10002 in row 4.
    EXPECT_EQ(one("SELECT YARN_CODE_RATE FROM SMP_PATTERN_SUB WHERE YARN_CODE = '10002'"), "40");
}

// A text is stored as the clerk typed it after its leading blanks, as every bound form stores it;
// a text of blanks alone is none.
TEST_F(SampleStore, TextsKeepTheirTrailingBlanks)
{
    SampleSave s = newSave();
    s.header["CHARGE_MAN"] = "  O'Neil  ";
    s.header["CANCEL_NOTE"] = "   ";
    // Only the blanks at the head of the whole text go. The one that opens the second line and the
    // two closing line breaks must come back unchanged.
    s.fabric["REQUEST_NOTE"] = "  첫 줄\n 둘째 줄\n\n";
    ASSERT_TRUE(fnSaveSample(db, s));
    EXPECT_EQ(one("SELECT CHARGE_MAN FROM SMP_MAIN"), "O'Neil  ");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN WHERE CANCEL_NOTE IS NULL"), "1");
    EXPECT_EQ(one("SELECT REQUEST_NOTE FROM SMP_REQ"), "첫 줄\n 둘째 줄\n\n");
}

// Each case breaks one thing in a save that would otherwise succeed, so the title of the one box
// shown tells which check refused it.
TEST_F(SampleStore, RefusalsWriteNothing)
{
    struct Case {
        const char* what;
        std::function<void(SampleSave&)> change;
        const char* title;
    };
    // The titles are what stands before the bar in a box's text. The column case uses a name that
    // is itself a piece of SQL, refused because it is not among the columns the save writes. In
    // the last case 60 + 39.99 = 99.99, so a hundredth off is already refused.
    const Case cases[] = {
        {"no receipt date", [](SampleSave& s) { s.header["RECEIPT_DATE"] = " "; }, "접수일자 누락"},
        {"no customer", [](SampleSave& s) { s.header.remove("COM_CODE"); }, "거래처 누락"},
        {"no buyer", [](SampleSave& s) { s.header["BUY_CODE"] = ""; }, "바이어 누락"},
        {"no division", [](SampleSave& s) { s.header["DIV_CODE"] = ""; }, "바이어 팀 누락"},
        {"no repeat count", [](SampleSave& s) { s.header["SMP_FREQUENCY"] = ""; }, "차수 누락"},
        {"cancelled without date", [](SampleSave& s) { s.header["SMP_STATUS"] = "04"; }, "취소일자 누락"},
        {"no body part", [](SampleSave& s) { s.body = ""; }, "부위구분 누락"},
        {"no fabric group", [](SampleSave& s) { s.fabric["TG_CODE"] = ""; }, "원단분류 누락"},
        {"a kilogram value that is no number", [](SampleSave& s) { s.fabric["ORDER_KG"] = "12kg"; }, "입력오류"},
        {"a column the save does not write", [](SampleSave& s) { s.fabric["WS_NAME = 'x', TG_CODE"] = "1"; }, "입력오류"},
        {"shares off 100", [this](SampleSave&) { ss.SetText(kComboFirstCol, 4, "39.99"); }, "합계비율 오류"},
    };
    for (const Case& c : cases) {
        // Filled afresh for each case, since the save reads the fixture's own grid and a change to
        // its shares would carry over into the next case.
        sbComboGrid_Reset(ss);
        combo();
        SampleSave s = newSave();
        c.change(s);
        EXPECT_FALSE(fnSaveSample(db, s)) << c.what;
        // boxes() hands over what was shown since its last call, so the count of one covers this
        // case alone.
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_TRUE(shown[0].startsWith(QString(c.title) + "|")) << c.what << ": " << shown[0].toStdString();
        EXPECT_EQ(counts(), "0/0/0/0/0") << c.what;
    }
    sbComboGrid_Reset(ss);
    combo();
    // The counterpart of the case without a date: the same status 04 is accepted once the cancel
    // date is given, so the status itself is not what was refused.
    SampleSave cancelled = newSave();
    cancelled.header["SMP_STATUS"] = "04";
    cancelled.header["CANCEL_DATE"] = "2031/03/14";
    EXPECT_TRUE(fnSaveSample(db, cancelled));
}

// The save's and the receipt numbering's own refusals, whole, in each work language: Korean, and
// Vietnamese when the work language is "1". Nothing refused is written. A numbering that cannot be
// read names what it could not make before the database's words.
TEST_F(SampleStore, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // Builds a refusal to be run later, once for each language. The grid and the save are made
    // anew inside it, so every run starts from the same input.
    const auto saved = [this](std::function<void(SampleSave&)> change) {
        return [=, this] {
            sbComboGrid_Reset(ss);
            combo();
            SampleSave s = newSave();
            change(s);
            // Compared with the counts before the save rather than with zeros, because the case of
            // used-up numbers stores a receipt first.
            const QString before = counts();
            EXPECT_FALSE(fnSaveSample(db, s));
            EXPECT_EQ(counts(), before);
            return boxes().join('/');
        };
    };
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a kilogram value that is no number", saved([](SampleSave& s) { s.fabric["ORDER_KG"] = "12kg"; }),
         "입력오류|ORDER_KG 의 값(12kg)이 숫자가 아닙니다.\r\n자료가 저장되지 않았습니다.",
         "입력오류|Giá trị (12kg) của ORDER_KG không phải là số.\r\nDu lieu chua duoc luu."},
        {"the month's numbers used up",
         [&] {
             // The month's serial stands at 999, and the next would need a fourth digit, so no
             // number can be given. The receipt is deleted again below, which lets the second
             // language insert the same one.
             receipt("SM31.0100.03.999-0001.002.1.002", "2031/03/02", "0001");
             // The closing parentheses run the refusal at once; saved() alone only builds it.
             const QString shown = saved([](SampleSave&) {})();
             EXPECT_TRUE(exec("DELETE FROM SMP_MAIN"));
             return shown;
         },
         "저장실패|접수일자의 연도나 월의 접수번호가 모두 사용되었습니다.",
         "저장실패|Đã dùng hết số tiếp nhận của năm hoặc tháng của ngày tiếp nhận."},
        {"numbers that cannot be read",
         [this, dropped = false]() mutable {
             // The refusal runs once per language but the table can be dropped only once, so the
             // flag kept in the mutable lambda skips the second drop. The case stands last because
             // the others need the table.
             if (!std::exchange(dropped, true)) { EXPECT_TRUE(exec("DROP TABLE SMP_MAIN")); }
             EXPECT_FALSE(fnNextSampleSerials(db, "2031/03/14", "0001"));
             // Only the first line is compared: the database's own words follow it and are not
             // fixed text.
             return boxes().join('/').section("\r\n", 0, 0);
         },
         "저장실패|접수번호를 만들지 못했습니다.", "저장실패|Không tạo được số tiếp nhận."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
}

// A failure in the last step of the save must undo the earlier ones too, or a receipt would stay
// behind with a number but without its combinations.
TEST_F(SampleStore, AFailingWriteRollsTheHeaderBack)
{
    combo();
    // The yarns' table gone: header and fabric are written, then the combinations' write fails.
    ASSERT_TRUE(exec("DROP TABLE SMP_YARN"));
    EXPECT_FALSE(fnSaveSample(db, newSave()));
    // Counted table by table, since counts() would also read the dropped SMP_YARN.
    EXPECT_EQ(count("SMP_MAIN") + "/" + count("SMP_REQ") + "/" + count("SMP_PATTERN"), "0/0/0");
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("저장실패|")) << shown[0].toStdString();
}

// A failed write of the fabric names the page in front, then the database's words; the header
// goes back with it.
TEST_F(SampleStore, AFabricThatCannotBeWrittenNamesThePageInFront)
{
    // Two points of failure in the same save, after the fabric row is written and at the row
    // itself, must give the same opening sentence.
    const struct {
        const char* what;
        const char* breakIt;
    } cases[] = {
        // Each break stays for the cases after it: the row's table goes last.
        {"its combinations' yarns", "DROP TABLE SMP_YARN"},
        {"the fabric row", "DROP TABLE SMP_REQ"},
    };
    for (const auto& c : cases) {
        sbComboGrid_Reset(ss);
        combo();
        ASSERT_TRUE(exec(c.breakIt)) << c.what;
        SampleSave s = newSave();
        s.page = "콤보별 편직량 및 원사비율 등록";
        EXPECT_FALSE(fnSaveSample(db, s)) << c.what;
        // The header's table alone is counted, because both of the others are gone by the second
        // case.
        EXPECT_EQ(count("SMP_MAIN"), "0") << c.what;
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1) << c.what;
        const QString lead = "저장실패|자료저장(콤보별 편직량 및 원사비율 등록 )에 실패하였습니다.\r\n";
        EXPECT_TRUE(shown[0].startsWith(lead)) << c.what << ": " << shown[0].toStdString();
        // Checks only that something follows the sentence, as the wording of the cause belongs to
        // the database.
        EXPECT_GT(shown[0].size(), lead.size()) << c.what << ": the database's words follow";
    }
}

TEST_F(SampleStore, StoredReceiptUpdatesAndStampsTheStatusDateOnlyWhenChanged)
{
    // No combo() here: a blank grid is accepted and writes no combinations, hence 1/1/0/0/0
    // further down.
    const auto saved = fnSaveSample(db, newSave());
    ASSERT_TRUE(saved);
    SampleSave s = newSave();
    s.newReceipt = false;
    s.smpNo = saved->smpNo;
    // With the number and the serial the first save gave back, the next save finds the same header
    // and fabric and updates them instead of adding rows.
    s.serial = saved->serial;
    s.header["STYLE_NO"] = "FILE-9";
    s.fabric["ORDER_KG"] = "20";
    ASSERT_TRUE(fnSaveSample(db, s));
    EXPECT_EQ(one("SELECT STYLE_NO + '/' + ISNULL(STAT_DATE, '-') FROM SMP_MAIN"), "FILE-9/-");
    EXPECT_EQ(one("SELECT ORDER_KG FROM SMP_REQ"), "20");
    EXPECT_EQ(counts(), "1/1/0/0/0");
    // The first update left this flag unset and the status date stayed NULL; with the flag and a
    // new status the date is stamped.
    s.statusChanged = true;
    s.header["SMP_STATUS"] = "03";
    ASSERT_TRUE(fnSaveSample(db, s));
    EXPECT_EQ(one("SELECT STAT_DATE FROM SMP_MAIN"), "2031/03/14");
}

// A stored receipt is updated, never inserted again. When its row no longer exists the save fails,
// and the fabric is not written without a header either.
TEST_F(SampleStore, AStoredReceiptThatIsGoneFailsTheSave)
{
    SampleSave s = newSave();
    s.newReceipt = false;
    s.smpNo = "SM31.0001.03.001-0001.001.1.001";
    EXPECT_FALSE(fnSaveSample(db, s));
    EXPECT_EQ(counts(), "0/0/0/0/0");
}

TEST_F(SampleStore, NewFabricsTakeTheNextSerialOfTheWholeReceipt)
{
    receipt("SM31.0001.03.001-0001.001.1.001", "2031/03/01", "0001");
    fabric("SM31.0001.03.001-0001.001.1.001", "01", 1);
    fabric("SM31.0001.03.001-0001.001.1.001", "01", 2);
    SampleSave s = newSave();
    s.newReceipt = false;
    s.smpNo = "SM31.0001.03.001-0001.001.1.001";
    s.body = "02";
    // The body part belongs to a fabric's key, so 02 with serial 1 is a different row from 01 with
    // serial 1. It is inserted and keeps the serial it came with.
    s.serial = "1"; // the first fabric of another body part, not stored yet
    auto saved = fnSaveSample(db, s);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->serial, "1");
    s.serial = "0"; // "추가": a new fabric
    saved = fnSaveSample(db, s);
    ASSERT_TRUE(saved);
    // The highest serial of the receipt is 2, under body part 01, so the next is 3. Counting
    // within body part 02 alone would have given 2.
    EXPECT_EQ(saved->serial, "3");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE BODY_GUBUN = '02'"), "2");
}

TEST(SampleAmount, KilogramsTimesPrice)
{
    struct Case {
        const char *kg, *price, *amount;
    };
    // The result has two decimals, rounded: 0.33 x 3.03 = 0.9999 gives 1.00. A thousands comma is
    // read (1,200 x 0.5 = 600.00), while text that is no plain number counts as zero, 1e1
    // included.
    const Case cases[] = {
        {"12", "10", "120.00"}, {"12.5", "8", "100.00"}, {"1,200", "0.5", "600.00"}, {"0", "10", "0.00"},
        {"", "10", "0.00"},     {"12", "", "0.00"},      {"abc", "10", "0.00"},      {"0.33", "3.03", "1.00"},
        {"1e1", "10", "0.00"},
        // Typed key by key: an entry cut short counts as far as it goes.
        {"24.", "10", "240.00"},  {"12", ".5", "6.00"},      {"-", "10", "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(fnSampleAmount(c.kg, c.price), QString(c.amount)) << c.kg << " x " << c.price;
}

// Each part is trimmed, and a part left empty drops out together with its separator, so no double
// blank appears.
TEST(SampleFabricName, YarnKindSubStructureStructure)
{
    EXPECT_EQ(fnSampleFabricName(" CM30 ", "슬럽", "평직"), "CM30 슬럽 평직");
    EXPECT_EQ(fnSampleFabricName("CM30", " ", "평직"), "CM30 평직");
    EXPECT_EQ(fnSampleFabricName("", "", "평직"), "평직");
}

// Starts from a stored receipt with two fabrics, of which only the first has a combination and a
// yarn: counts() reads 1/2/1/1/1. Its serials are all 1, so a repeat in the same month takes 2
// throughout.
class SampleDelete : public SampleStore {
public:
    const QString no = "SM31.0001.03.001-0001.001.1.001";
    void SetUp() override
    {
        receipt(no, "2031/03/01", "0001");
        fabric(no, "01", 1);
        fabric(no, "02", 2);
        exec("INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO) VALUES ('" + no + "', '01', 1, 1)");
        exec("INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('" + no
             + "', '01', 1, 1, '10001', 100)");
        exec("INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE) VALUES ('" + no + "', '01', 1, '10001')");
    }
};

TEST_F(SampleDelete, TheLastFabricTakesTheReceiptOnlyFromTheFabricPage)
{
    // The flag allows the receipt to go with its last fabric. Here it is true but fabric 02
    // remains, so only fabric 01 goes, along with its combination, share and yarn.
    EXPECT_EQ(fnDeleteSampleFabric(db, {no, "01", "1"}, true), FabricDelete::Deleted);
    EXPECT_EQ(counts(), "1/1/0/0/0");
    EXPECT_EQ(fnDeleteSampleFabric(db, {no, "02", "2"}, false), FabricDelete::Deleted);
    EXPECT_EQ(counts(), "1/0/0/0/0");
    fabric(no, "02", 2);
    // The same last fabric as above, now with the flag true: the result differs from Deleted so
    // that the caller knows the receipt is gone as well.
    EXPECT_EQ(fnDeleteSampleFabric(db, {no, "02", "2"}, true), FabricDelete::DeletedWithReceipt);
    EXPECT_EQ(counts(), "0/0/0/0/0");
}

// A usage count of the receipt that cannot be read is the delete failing, told with the failure's
// sentence before the cause; the fabric and its receipt stay.
TEST_F(SampleDelete, AUsageCountThatCannotBeReadIsTheDeleteFailing)
{
    // Leaves one fabric, so that the next delete would take the receipt and has to ask first
    // whether it is in use.
    EXPECT_EQ(fnDeleteSampleFabric(db, {no, "01", "1"}, true), FabricDelete::Deleted);
    // The places that refer to a receipt come from this list. Dropping the table of the first
    // makes its usage count unreadable, whatever that table is.
    const std::vector<data::CodeReference> holders = data::fnCodeReferences("SMP_MAIN");
    ASSERT_FALSE(holders.empty());
    db::Connection& c = *gobjConnHolder->Connection();
    if (c.isServer())
        c.execNative(("DROP TABLE " + holders.front().table + " CASCADE").toStdString()); // with the views that read it
    else
        ASSERT_TRUE(exec("DROP TABLE " + holders.front().table));
    // Empties the list, so that the single box expected below is the delete's own.
    boxes();
    EXPECT_EQ(fnDeleteSampleFabric(db, {no, "02", "2"}, true), FabricDelete::Failed);
    EXPECT_EQ(counts(), "1/1/0/0/0");
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("삭제실패|" + gsMsg(3) + "\r\n사용 여부를 확인하지 못하여")) << shown[0].toStdString();
}

// A fabric whose delete fails names the page in front, then the database's words; nothing goes.
TEST_F(SampleDelete, AFabricThatCannotBeDeletedNamesThePageInFront)
{
    // Makes the database refuse deletes on the fabric table, while the table itself stays readable
    // for the counts.
    refusaltest::sbRefuse(*gobjConnHolder->Connection(), "DELETE", "SMP_REQ");
    EXPECT_EQ(fnDeleteSampleFabric(db, {no, "01", "1"}, true, nullptr, nullptr, "원단분류.침수.폭.납기.단가 등록"),
              FabricDelete::Failed);
    // All five counts are as SetUp left them: the fabric's combination, share and yarn stay with
    // it when its row cannot go.
    EXPECT_EQ(counts(), "1/2/1/1/1");
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    const QString lead = "저장실패|자료삭제(원단분류.침수.폭.납기.단가 등록 )에 실패하였습니다.\r\n";
    EXPECT_TRUE(shown[0].startsWith(lead)) << shown[0].toStdString();
    EXPECT_GT(shown[0].size(), lead.size()) << "the database's words follow";
}

// A key with no number, no body part or serial 0 names no stored fabric. Each is refused with one
// box, three in all, rather than deleting by the parts that are given.
TEST_F(SampleDelete, MissingKeysDeleteNothing)
{
    EXPECT_EQ(fnDeleteSampleFabric(db, {"", "01", "1"}, true), FabricDelete::Failed);
    EXPECT_EQ(fnDeleteSampleFabric(db, {no, "", "1"}, true), FabricDelete::Failed);
    EXPECT_EQ(fnDeleteSampleFabric(db, {no, "01", "0"}, true), FabricDelete::Failed);
    EXPECT_EQ(boxes().size(), 3);
    EXPECT_EQ(counts(), "1/2/1/1/1");
}

TEST_F(SampleDelete, RepeatCopiesHeaderAndFabricsUnderTheChainsNextCount)
{
    // Gives the first fabric values that show what a repeat carries over: the unit price is
    // copied, while amount, ASK_GUBN and LL_F start empty, which reads ---3 below.
    exec("UPDATE SMP_REQ SET SMP_AMT = 99, ASK_GUBN = 'Y', LL_F = '28', UNIT_PRICE = 3 WHERE SERL = 1");
    Columns h = headerCols();
    h["RECEIPT_DATE"] = "2031/03/01";
    // The answer has to be set before the call, as the repeat asks its question while it runs. The
    // second repeat needs an answer of its own.
    dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
    const auto first = fnRepeatSample(db, no, h, "HTX01");
    ASSERT_TRUE(first);
    // Each serial is one above the stored receipt's (0002, 002, 002, 002), and the group digit is
    // 2 because the repeat is made for HTX01.
    EXPECT_EQ(first->smpNo, "SM31.0002.03.002-0001.002.2.002");
    EXPECT_EQ(first->frequency, 1);
    EXPECT_EQ(one("SELECT REF_SMP_NO FROM SMP_MAIN WHERE SMP_NO = '" + first->smpNo + "'"), no);
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_REQ WHERE SMP_NO = '" + first->smpNo + "'"), "2");
    EXPECT_EQ(one("SELECT ISNULL(CAST(SMP_AMT AS VARCHAR(20)), '-') + ISNULL(ASK_GUBN, '-') + ISNULL(LL_F, '-') + "
                  "CAST(UNIT_PRICE AS VARCHAR(20)) FROM SMP_REQ WHERE SMP_NO = '"
                  + first->smpNo + "' AND SERL = 1"),
              "---3");
    EXPECT_EQ(count("SMP_PATTERN"), "1"); // combinations are not copied
    // A repeat of the repeat continues the chain.
    h["REF_SMP_NO"] = no;
    dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
    const auto second = fnRepeatSample(db, first->smpNo, h, "HTX00");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->frequency, 2);
    EXPECT_EQ(count("SMP_MAIN"), "3");
}

// A repeat whose new number cannot be taken (the year's, the month's or the customer's serials used
// up) fails after its question like every failed repeat: the caller is told to start an empty new
// receipt, rather than keep the old receipt shown over a repeat that was never made.
TEST_F(SampleDelete, ARepeatThatCannotBeNumberedEndsInANewReceipt)
{
    const struct {
        const char* what;
        const char* column;
        const char* full;
    } cases[] = {{"the year's serials", "TOT_SERL", "9999"}, {"the customer's month serials", "M_CUST_SERL", "999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts both serials back to 1 first, so that in each case only the column under test is
        // used up.
        ASSERT_TRUE(exec(QStringLiteral("UPDATE SMP_MAIN SET TOT_SERL = '0001', M_CUST_SERL = '001'")));
        ASSERT_TRUE(exec(QStringLiteral("UPDATE SMP_MAIN SET %1 = '%2'").arg(c.column, c.full)));
        Columns h = headerCols();
        h["RECEIPT_DATE"] = "2031/03/01";
        dialogs.answerMessage(platform::ID_OK, "자료를 입력하시겠습니까?");
        bool cancelled = false;
        EXPECT_FALSE(fnRepeatSample(db, no, h, "HTX00", &cancelled));
        // Set although the question was answered with OK: the flag tells the caller to start an
        // empty receipt, not that the user declined.
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(counts(), "1/2/1/1/1");
        const QStringList shown = boxes();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown.last().contains("모두 사용")) << shown.last().toStdString();
    }
}

// Three workstations saving new receipts at once, each on its own connection and thread: every
// receipt takes numbers of its own inside its save (the year's, the month's and the customer's
// serials dense from 1), and each keeps its own fabric.
TEST_F(SampleStore, ConcurrentNewReceiptsTakeNumbersOfTheirOwn)
{
    restartShared();
    // 3 x 6 = 18 receipts, all for the same date and customer, so each of the four serials has to
    // run through the same 18 values.
    constexpr int kWriters = 3, kSaves = 6;
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return shell().openWorkstation(); });
    // The work runs on other threads, so it returns its failure as text, empty for success, and
    // the main thread judges the texts afterwards.
    const QStringList failures = racetest::fnRace(connections, kSaves, [this](db::DbSession& s, int w, int k) {
        SampleSave save = newSave();
        save.combos = nullptr; // grids belong to the main thread
        // Header and fabric of one save carry the same mark, W1-2 for instance, which lets the
        // join below detect a fabric stored under another receipt.
        save.header["CHARGE_MAN"] = QStringLiteral("W%1-%2").arg(w).arg(k);
        save.fabric["WS_NAME"] = QStringLiteral("W%1-%2").arg(w).arg(k);
        return fnSaveSample(s, save) ? QString() : QStringLiteral("not saved: ") + s.ErrorText();
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    const QString n = QString::number(kWriters * kSaves);
    // As many distinct values as rows means that no two receipts share a number.
    for (const char* serial : {"TOT_SERL", "M_SERL", "CUST_SERL", "M_CUST_SERL", "SMP_NO"})
        EXPECT_EQ(one(QString("SELECT CONVERT(VARCHAR(10), COUNT(*)) + '|' + CONVERT(VARCHAR(10), COUNT(DISTINCT %1)) FROM SMP_MAIN")
                          .arg(serial)),
                  n + "|" + n)
            << serial;
    // 18 distinct serials between 1 and 18 leave no gap. The serials are text, hence the cast
    // before they are compared as numbers.
    EXPECT_EQ(one("SELECT CONVERT(VARCHAR(10), MIN(CAST(TOT_SERL AS INT))) + '|' + CONVERT(VARCHAR(10), MAX(CAST(TOT_SERL AS INT))) "
                  "FROM SMP_MAIN"),
              "1|" + n);
    // Each receipt holds its one fabric, the one its own save wrote.
    EXPECT_EQ(one("SELECT COUNT(*) FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO AND R.WS_NAME = M.CHARGE_MAN"), n);
    EXPECT_EQ(count("SMP_REQ"), n);
}

// Holds the run that both tests below share; they differ only in when the other workstation's
// change is committed.
class SampleStoreTwoWorkstations : public SampleStore {
public:
    void run(bool instant);
};

// A stored fabric's combination grid changed or deleted by another workstation between the load
// and the save (or `instant`: held open and committed while the write waits for the rows' lock),
// the fabric's delete or the grid's own combination and yarn deletes: refused with the box,
// nothing written, the other's change kept; loaded again, each goes through.
void SampleStoreTwoWorkstations::run(bool instant)
{
    restartShared();
    // Opened after restartShared(), on the connection the holder has from then on; the fixture's
    // own session was made before it.
    db::DbSession mine(gobjConnHolder->Connection());
    const QString no = "SM31.0001.03.001-0001.001.1.001";
    const FabricKey key{no, "01", "1"};
    // Puts the same receipt back before every case, children deleted before parents. A failed
    // ASSERT in here leaves only this lambda, not the run.
    const auto seed = [&] {
        for (const char* t : {"SMP_PATTERN_SUB", "SMP_PATTERN", "SMP_YARN", "SMP_REQ", "SMP_MAIN"})
            ASSERT_TRUE(exec(QString("DELETE FROM ") + t));
        receipt(no, "2031/03/01", "0001");
        fabric(no, "01", 1);
        for (const QString& sql : {"INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME) VALUES ('" + no
                                       + "', '01', 1, 1, 'NAVY')",
                                   "INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE) VALUES ('" + no + "', '01', 1, '10001'), ('"
                                       + no + "', '01', 1, '10002')",
                                   "INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('"
                                       + no + "', '01', 1, 1, '10001', 60), ('" + no + "', '01', 1, 1, '10002', 40)"})
            ASSERT_TRUE(exec(sql)) << sql.toStdString();
    };
    // An inner join, so a combination without shares gives no row: once they are deleted the text
    // is empty and only the fabric count is left, " / 1".
    const QString shares = "SELECT P.GUBUN_NAME, S.YARN_CODE, S.YARN_CODE_RATE FROM SMP_PATTERN P JOIN SMP_PATTERN_SUB S ON "
                           "S.SMP_NO = P.SMP_NO AND S.BODY_GUBUN = P.BODY_GUBUN AND S.SERL = P.SERL AND S.NAME_NO = P.NAME_NO "
                           "ORDER BY S.YARN_CODE";
    const auto stored = [&] {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(shares)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0) + "|" + s.GData(1) + "|" + s.GData(2);
        return out.join(';') + " / " + count("SMP_REQ");
    };
    Spread grid;
    // Filled by each load along with the grid, and handed to every write as the state the user
    // saw. The writes are refused when the stored rows no longer match it.
    data::KeptImage read;
    const auto save = [&] {
        SampleSave sv;
        sv.newReceipt = false;
        sv.smpNo = no;
        sv.header = headerCols();
        sv.body = "01";
        sv.serial = "1";
        sv.fabric = fabricCols();
        sv.combos = &grid;
        sv.combosRead = &read;
        return fnSaveSample(mine, sv).has_value();
    };
    // The order matches actNames below, which is indexed by the number of the act.
    enum class Act { Save, FabricDelete, ComboDelete, YarnDelete };
    const auto act = [&](Act a) {
        switch (a) {
        case Act::Save: return save();
        case Act::FabricDelete: return fnDeleteSampleFabric(mine, key, false, nullptr, &read) == FabricDelete::Deleted;
        case Act::ComboDelete: return fnComboGrid_DeleteCombo(mine, key, 1, &read);
        case Act::YarnDelete: return fnComboGrid_DeleteYarn(mine, key, "10001", &read);
        }
        return false;
    };
    const char* const actNames[] = {", saved", ", the fabric deleted", ", the combination deleted", ", the yarn deleted"};
    // The last text is what must be stored after the refusal, the other's change included. The
    // loss ratio is not part of it, so there the text equals the seed and the refusal alone shows
    // that yarn rows are compared too.
    const struct {
        const char* name;
        const char* otherWrites;
        const char* stored;
    } cases[] = {
        {"a share changed there", "UPDATE SMP_PATTERN_SUB SET YARN_CODE_RATE = 70, UP_SCODE = 'S1001' WHERE YARN_CODE = '10001'",
         "NAVY|10001|70;NAVY|10002|40 / 1"},
        {"a combination renamed there", "UPDATE SMP_PATTERN SET GUBUN_NAME = 'BLACK'", "BLACK|10001|60;BLACK|10002|40 / 1"},
        {"a yarn's loss changed there", "UPDATE SMP_YARN SET LOSS_RATIO = 3 WHERE YARN_CODE = '10002'", "NAVY|10001|60;NAVY|10002|40 / 1"},
        {"the shares deleted there", "DELETE FROM SMP_PATTERN_SUB", " / 1"},
    };
    const QString refused = gsMsgSaveFailTitle() + "|" + data::fnChangedElsewhereText();
    for (const auto& c : cases)
        for (const Act a : {Act::Save, Act::FabricDelete, Act::ComboDelete, Act::YarnDelete}) {
            SCOPED_TRACE(std::string(c.name) + actNames[int(a)]);
            const bool saving = a == Act::Save;
            seed();
            ASSERT_TRUE(fnComboGrid_Load(mine, key, grid, &read));
            // A name none of the cases stores, so a save that slipped through would show up in
            // stored().
            if (saving) grid.SetText(kComboFirstCol, 2, "RED");
            // Starts as true, so the check below fails if the act never ran.
            bool done = true;
            if (instant) {
                boxes();
                ASSERT_TRUE(shell().execElsewhereDuring({QString::fromUtf8(c.otherWrites)}, [&] { done = act(a); }));
            } else {
                {
                    // The inner block ends the other workstation's session, its change written,
                    // before the act begins.
                    db::DbSession other(shell().openWorkstation());
                    ASSERT_TRUE(other.ExecuteSql(QString::fromUtf8(c.otherWrites))) << other.ErrorText().toStdString();
                }
                // Drops earlier boxes, as the comparison below expects the refusal and nothing
                // else.
                boxes();
                done = act(a);
            }
            EXPECT_FALSE(done);
            EXPECT_EQ(boxes(), QStringList({refused}));
            EXPECT_EQ(stored(), QString::fromUtf8(c.stored));
            // Loaded again, it goes through.
            ASSERT_TRUE(fnComboGrid_Load(mine, key, grid, &read));
            // The other's change can leave shares that do not add up to 100 (70 + 40 = 110, or
            // none at all), which the save would refuse for a different reason. Typing 60 and 40
            // and renewing the totals leaves the reload as the only thing tested.
            if (saving) {
                grid.SetText(kComboFirstCol, 2, "RED");
                grid.SetText(kComboFirstCol, kComboYarnFirstRow, "60");
                grid.SetText(kComboFirstCol, kComboYarnFirstRow + 1, "40");
                sbComboGrid_Totals(grid);
            }
            EXPECT_TRUE(act(a)) << boxes().join('\n').toStdString();
        }
}

TEST_F(SampleStoreTwoWorkstations, ASaveOrFabricDeleteOverAnotherWorkstationsCombinationsIsRefused) { run(false); }

// The change held open by a session outside the program's turn of writers and committed in the
// instant of the write, while it waits for the rows' lock.
TEST_F(SampleStoreTwoWorkstations, AChangeCommittedInTheInstantOfTheSaveIsRefused) { run(true); }

} // namespace
