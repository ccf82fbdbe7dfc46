// The processing slip writer: the daily numbers, the refusals before anything is written, the
// entry's new and loaded slips, the correction's guarded lines and header, the month close, and
// the area's checks over the slips.
#include "app/area.h"
#include "data/row_image.h"
#include "fabric/area.h"
#include "fabric/fabric_fixture.h"
#include "fabric/processing/fabric_slip.h"
#include "number_refusal.h"
#include "race_support.h"

namespace {

using fabric::SaleLine;
using fabric::SaleSlip;
using fabric::SlipScreen;

// The slip numbers expected below begin with this day's digits, 20240615, followed by a two-digit
// count.
const QString kDay = "2024/06/15";

// A line of customer 0101's style P000000001, worksheet 1, combination `nameNo`, lot `lot`.
SaleLine line(int row, const QString& lot, const QString& rolls, const QString& kg, const QString& nameNo = "1",
              const QString& room = "01")
{
    SaleLine l;
    l.row = row;
    // The parts of the key are inspection room, knitter, customer, style, worksheet, combination
    // and lot. Two rows with the same key are the same line to the writer, so tests vary the lot
    // or the combination to get separate lines.
    l.key = {room, "0001", "0101", "P000000001", "1", nameNo, lot};
    l.now = {rolls, kg, false};
    return l;
}

// A slip without a paper number is a new one, and saving it takes the next number of its date. The
// amount carries thousands separators, as a clerk may type it.
SaleSlip newSlip(std::vector<SaleLine> lines, const QString& date = kDay)
{
    SaleSlip s;
    s.date = date;
    s.saleCode = "01";
    s.saleCom = "0301";
    s.saleAmt = "1,500,000";
    s.saleMan = "E01";
    s.lines = std::move(lines);
    return s;
}

class FabricSlip : public fabrictest::FabricDb {
protected:
    fabric::SlipSaveResult save(const SaleSlip& s) { return fabric::fnSaveSaleSlip(*session, s, "TESTER"); }
    // For slips that are expected to be stored. It uses EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value, so after a failed save the test goes on
    // with whatever number came back.
    QString saved(const SaleSlip& s)
    {
        const fabric::SlipSaveResult r = save(s);
        EXPECT_TRUE(r.ok) << r.message;
        return r.paperNo;
    }
    // Kilograms with two decimals, as both backends give them.
    QStringList lines(const QString& paper)
    {
        QStringList out;
        for (const QString& r : rowsOf(paper)) {
            QStringList f = r.split('|');
            // Field 2 is TOT_KG; 40 and 40.0 both become 40.00.
            f[2] = QString::number(f[2].toDouble(), 'f', 2);
            out << f.join('|');
        }
        return out;
    }
    QStringList rowsOf(const QString& paper)
    {
        // The update stamp is reduced to '-' or 'U', so a test can tell whether a line was
        // rewritten without knowing the time.
        return rows("SELECT LOT_NO, ROLL_CNT, TOT_KG, BAD_CHECK, CASE WHEN UP_DATE IS NULL THEN '-' ELSE 'U' END FROM "
                    "MK_FAB_SALE_DET WHERE PAPER_NO = '" + paper + "' ORDER BY LOT_NO");
    }
    QString header(const QString& paper)
    {
        // NULL is spelled out as text, which keeps an unset instructor or note apart from an empty
        // one.
        return one("SELECT SALE_CODE, SALE_COM, SALE_AMT, ISNULL(SALE_MAN, 'NULL'), ISNULL(NOTE, 'NULL'), "
                   "CASE WHEN UP_DATE IS NULL THEN '-' ELSE 'U' END FROM MK_FAB_SALE WHERE PAPER_NO = '" + paper + "'");
    }
    int slips() { return one("SELECT COUNT(*) FROM MK_FAB_SALE").toInt(); }
    int lineCount() { return one("SELECT COUNT(*) FROM MK_FAB_SALE_DET").toInt(); }

    // A stored slip as the entry screen loads it.
    SaleSlip loaded(const QString& paper, std::vector<SaleLine> rows)
    {
        SaleSlip s = newSlip(std::move(rows));
        s.paperNo = paper;
        image.take(*data::fnReadImage(*session, fabric::fnSaleImageQueries(kDay, paper)));
        // The slip only points at the fixture's image, so the next call of loaded() replaces the
        // image under every slip made before. Save a loaded slip before loading another.
        s.image = &image;
        return s;
    }
    // The same slip on the correction screen, the header as the finder read it.
    SaleSlip correction(const QString& paper, std::vector<SaleLine> rows)
    {
        SaleSlip s;
        s.screen = SlipScreen::Correction;
        s.date = kDay;
        s.paperNo = paper;
        s.saleMan = "E01";
        s.saleAmt = "1500000";
        // These values equal the slip's own and those newSlip() stores, so by default the header
        // counts as unchanged and unmoved. A test that has altered the stored header must adjust
        // headerRead, or the save is refused.
        s.headerRead = fabric::SaleHeaderRead{"E01", "1500000", ""};
        s.lines = std::move(rows);
        return s;
    }
    // Adds to a line the quantities the correction screen read, against which the stored row is
    // checked; `now` holds what is to be saved. A cancelled line is deleted whatever its
    // quantities.
    static SaleLine marked(SaleLine l, const QString& readRolls, const QString& readKg, bool cancel = false)
    {
        l.read = fabric::SaleLineValues{readRolls, readKg, false};
        l.cancel = cancel;
        return l;
    }
    data::KeptImage image;
};

TEST_F(FabricSlip, DailyNumbers)
{
    // The first of a date; the next after the highest of that date; other dates do not count.
    EXPECT_EQ(saved(newSlip({line(1, "A", "2", "40")})), "2024061501");
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO) VALUES ('2024/06/15', '2024061507')"));
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO) VALUES ('2024/06/16', '2024061650')"));
    // The number follows the highest, 07, and the gap from 02 to 06 is not filled. The 50 stored
    // under the next day has no effect.
    EXPECT_EQ(saved(newSlip({line(1, "A", "2", "40")})), "2024061508");

    // After 99 the date takes no more: refused, nothing written.
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO) VALUES ('2024/06/15', '2024061599')"));
    // Slips of earlier steps have left lines behind, so the refusal is judged by an unchanged
    // count and not by zero.
    const int before = lineCount();
    const fabric::SlipSaveResult full = save(newSlip({line(1, "B", "2", "40")}));
    EXPECT_FALSE(full.ok);
    EXPECT_TRUE(full.message.contains("99건")) << full.message;
    EXPECT_EQ(lineCount(), before);
}

TEST_F(FabricSlip, TwoWorkstationsOneDateGetTwoSlips)
{
    // The two saves run one after the other, but on separate connections. Both slips hold lot A,
    // so lines with the same key must be kept apart by their slip numbers.
    auto other = std::make_unique<db::DbSession>(openWorkstation());
    const fabric::SlipSaveResult a = fabric::fnSaveSaleSlip(*session, newSlip({line(1, "A", "2", "40")}), "TESTER");
    const fabric::SlipSaveResult b = fabric::fnSaveSaleSlip(*other, newSlip({line(1, "A", "3", "60")}), "OTHER");
    ASSERT_TRUE(a.ok && b.ok) << a.message << b.message;
    EXPECT_EQ(QStringList({a.paperNo, b.paperNo}), QStringList({"2024061501", "2024061502"}));
    EXPECT_EQ(lines(a.paperNo), QStringList({"A|2|40.00|0|-"}));
    EXPECT_EQ(lines(b.paperNo), QStringList({"A|3|60.00|0|-"}));
}

// Three workstations saving new slips of one date at once, each on its own connection and thread:
// dense daily numbers of their own, each slip holding the one line its own save wrote.
TEST_F(FabricSlip, ConcurrentNewSlipsTakeNumbersOfTheirOwn)
{
    constexpr int kWriters = 3, kSaves = 6;
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return openWorkstation(); });
    std::vector<QStringList> taken(kWriters);
    const QStringList failures = racetest::fnRace(connections, kSaves, [&](db::DbSession& s, int w, int k) {
        // The lot names writer and round, W1-3 for example, so each stored line can be traced to
        // the save that wrote it.
        const QString lot = QStringLiteral("W%1-%2").arg(w).arg(k);
        const fabric::SlipSaveResult r = fabric::fnSaveSaleSlip(s, newSlip({line(1, lot, "2", "40")}), "TESTER");
        if (!r.ok) return r.message;
        // Each writer adds only to its own list, which needs no lock.
        taken[std::size_t(w)] << r.paperNo + "|" + lot;
        return QString();
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    QStringList saved, numbers;
    for (const QStringList& t : taken) saved += t;
    // 3 x 6 saves must give 2024061501 to 2024061518 without a gap.
    for (int i = 1; i <= kWriters * kSaves; ++i) numbers << QString("20240615%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(rows("SELECT PAPER_NO FROM MK_FAB_SALE ORDER BY PAPER_NO"), numbers);
    saved.sort();
    // Both sides are in slip number order, since the numbers have one length and stand first in
    // the text. A slip with two lines, or with another save's line, would break the match.
    EXPECT_EQ(rows("SELECT PAPER_NO, LOT_NO FROM MK_FAB_SALE_DET ORDER BY PAPER_NO"), saved);
}

TEST_F(FabricSlip, RefusalsWriteNothing)
{
    // Row 2 has quantities but no lot. Such a row must be refused and not passed over like a blank
    // one, or the clerk's figures would be lost without a word.
    const auto noLot = [] {
        SaleLine l = line(2, "", "1", "10");
        return l;
    };
    const auto noStyle = [] {
        SaleLine l = line(3, "B", "1", "10");
        // Style and worksheet are cleared together, and the message expected for the pair names
        // only the style.
        l.key.poNo.clear();
        l.key.wsSerl.clear();
        return l;
    };
    // A row lacking either rolls or kilograms counts as nothing to save on a new slip. A missing
    // key part is reported before that, even when its row is the only one. "4O" ends in the letter
    // O, and the comma in "40,5" does not set off three digits as a thousands separator would.
    const struct {
        const char* name;
        SaleSlip slip;
        const char* message;
    } cases[] = {
        {"zero rolls", newSlip({line(1, "A", "0", "40")}), "저장할 자료가 없습니다."},
        {"zero kilograms", newSlip({line(1, "A", "2", "")}), "저장할 자료가 없습니다."},
        {"two rows of one line", newSlip({line(1, "A", "2", "40"), line(4, "A", "1", "5")}), "1행과 4행이 같은 줄"},
        {"quantities without lot", newSlip({line(1, "A", "2", "40"), noLot()}), "2행의 LOT NO이(가) 입력되지 않았습니다."},
        {"quantities without style", newSlip({line(1, "A", "2", "40"), noStyle()}), "3행의 STYLE NO이(가) 입력되지 않았습니다."},
        {"the only quantities without lot", newSlip({noLot()}), "2행의 LOT NO이(가) 입력되지 않았습니다."},
        {"rolls not whole", newSlip({line(1, "A", "1.5", "40")}), "1행의 절수는 정수"},
        {"kilograms no number", newSlip({line(1, "A", "2", "4O")}), "1행의 절수는 정수"},
        {"three decimals", newSlip({line(1, "A", "2", "4.001")}), "1행의 절수는 정수"},
        {"comma as a decimal point", newSlip({line(1, "A", "2", "40,5")}), "1행의 절수는 정수"},
        {"lot too long", newSlip({line(1, QString(31, 'L'), "2", "40")}), "LOT_NO"},
    };
    for (const auto& c : cases) {
        const fabric::SlipSaveResult r = save(c.slip);
        EXPECT_FALSE(r.ok) << c.name;
        // Only a part of each message is compared here; title and whole text are checked for
        // several of these refusals in the next test.
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.message))) << c.name << ": " << r.message;
    }
    // The header's boxes, each with its own message and title.
    const struct {
        // Each function spoils one box of an otherwise valid slip, so the refusal can have no
        // other cause. A lambda without captures converts to this plain function pointer.
        void (*spoil)(SaleSlip&);
        const char* title;
        const char* message;
    } header[] = {
        {[](SaleSlip& s) { s.date.clear(); }, "판매일자 누락", "판매일자가 입력되지 않았습니다. "},
        {[](SaleSlip& s) { s.date = "2024/02/30"; }, "판매일자 오류", "판매일자가 올바르지 않습니다: 2024/02/30"},
        {[](SaleSlip& s) { s.saleCom.clear(); }, "판매처 누락", "판매처가 선택되지 않았습니다. "},
        {[](SaleSlip& s) { s.saleCode.clear(); }, "판매구분 누락", "판매구분 선택되지 않았습니다. "},
        {[](SaleSlip& s) { s.saleAmt = "1,500,000.5"; }, "입력 오류", "판매금액은 정수여야 합니다: 1,500,000.5"},
    };
    for (const auto& h : header) {
        SaleSlip s = newSlip({line(1, "A", "2", "40")});
        h.spoil(s);
        const fabric::SlipSaveResult r = save(s);
        EXPECT_EQ(r.title + "|" + r.message, QString::fromUtf8(h.title) + "|" + QString::fromUtf8(h.message));
    }
    // One check covers all the refusals above: a single header or line written by any of them
    // would show here.
    EXPECT_EQ(slips(), 0);
    EXPECT_EQ(lineCount(), 0);
}

// The writer's own refusals, title and whole text, in the work language.
TEST_F(FabricSlip, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // Takes the slip by value and returns it, so a slip can be spoiled inside the table's
    // initializer.
    const auto with = [](SaleSlip s, void (*spoil)(SaleSlip&)) {
        spoil(s);
        return s;
    };
    SaleLine noLot = line(2, "", "1", "10");
    const struct {
        const char* what;
        SaleSlip slip;
        const char *koreanTitle, *korean, *vietnameseTitle, *vietnamese;
    } cases[] = {
        {"rolls not whole", newSlip({line(1, "A", "1.5", "40")}), "입력 오류",
         "1행의 절수는 정수, 총중량(KG)은 소수 둘째 자리까지의 숫자여야 합니다: 1.5 / 40", "입력 오류",
         "Dòng 1: số cuộn phải là số nguyên, tổng trọng lượng (KG) là số có tối đa hai chữ số thập phân: 1.5 / 40"},
        {"an amount not whole", with(newSlip({line(1, "A", "2", "40")}), [](SaleSlip& s) { s.saleAmt = "1,500,000.5"; }),
         "입력 오류", "판매금액은 정수여야 합니다: 1,500,000.5", "입력 오류", "Số tiền bán phải là số nguyên: 1,500,000.5"},
        {"a date that is no day", with(newSlip({line(1, "A", "2", "40")}), [](SaleSlip& s) { s.date = "2024/02/30"; }),
         "판매일자 오류", "판매일자가 올바르지 않습니다: 2024/02/30", "Lỗi ngày bán", "Ngày bán không hợp lệ: 2024/02/30"},
        {"quantities without a lot", newSlip({line(1, "A", "2", "40"), noLot}), "입력 오류",
         "2행의 LOT NO이(가) 입력되지 않았습니다. ", "입력 오류", "Dòng 2: chưa nhập LOT NO. "},
        {"two rows of one line", newSlip({line(1, "A", "2", "40"), line(4, "A", "1", "5")}), "입력 오류",
         "1행과 4행이 같은 줄(검단실, 편직처, 거래처, STYLE, 콤보, LOT)입니다. 한 줄로 입력하십시오. ", "입력 오류",
         "Dòng 1 và dòng 4 là cùng một dòng (phòng kiểm vải, nơi dệt, khách hàng, STYLE, combo, LOT). Hãy nhập thành một dòng. "},
    };
    for (const auto& c : cases)
        for (const auto& [language, title, text] :
             {std::tuple{"", c.koreanTitle, c.korean}, std::tuple{"1", c.vietnameseTitle, c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            // The language must be set before the save, because the result already carries its
            // finished title and message.
            numbertest::WorkLanguage work(language);
            const fabric::SlipSaveResult r = save(c.slip);
            EXPECT_EQ(r.title, QString::fromUtf8(title));
            EXPECT_EQ(r.message, QString::fromUtf8(text));
        }
    EXPECT_EQ(slips(), 0);
}

TEST_F(FabricSlip, NewSlipStoresWhatWasTyped)

{
    // Rows with neither a complete key nor quantities are passed over; texts keep their quotes.
    SaleSlip s = newSlip({line(1, "O'NEIL-1", "1,200", "1,234.50"), line(2, "", "", ""), line(3, "B", "3", "60.1")});
    s.saleMan.clear();
    // This is the third row, lot B; the blank row between them is not stored, though it still
    // takes a place in the list.
    s.lines[2].now.bad = true;
    const QString paper = saved(s);
    // The separators are gone from the amount, and the emptied instructor is stored as NULL, not
    // as an empty text.
    EXPECT_EQ(header(paper), "01|0301|1500000|NULL|NULL|-");
    EXPECT_EQ(lines(paper), QStringList({"B|3|60.10|1|-", "O'NEIL-1|1200|1234.50|0|-"}));
}

TEST_F(FabricSlip, LoadedEntrySlip)
{
    const QString paper = saved(newSlip({line(1, "A", "2", "40"), line(2, "B", "3", "60"), line(3, "C", "1", "20")}));

    // Saved unchanged: the header's amount, instructor and stamp only.
    SaleSlip same = loaded(paper, {line(1, "A", "2", "40.00"), line(2, "B", "3", "60"), line(3, "C", "1", "20")});
    // Amount and instructor do change, so the header must be written although no line is.
    same.saleAmt = "2,000,000";
    same.saleMan.clear();
    same.saleCode = "02"; // locked on the screen; never stored by a loaded slip
    fabric::SlipSaveResult r = save(same);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(header(paper), "01|0301|2000000|NULL|NULL|U");
    // Typed 40.00 equals the stored 40 because quantities are compared as numbers. The '-' stamps
    // prove that no line was rewritten.
    EXPECT_EQ(lines(paper), QStringList({"A|2|40.00|0|-", "B|3|60.00|0|-", "C|1|20.00|0|-"}));

    // One line at 0 and 0.00 goes; another changes; a new line comes in.
    SaleSlip changed = loaded(paper, {line(1, "A", "0", "0.00"), line(2, "B", "4", "61"), line(3, "C", "1", "20"),
                                      line(4, "D", "1", "9")});
    r = save(changed);
    ASSERT_TRUE(r.ok) << r.message;
    // In the order deleted, updated, inserted: A goes, B changes, D comes in. C was sent with its
    // stored values and is not counted.
    EXPECT_EQ(QString("%1 %2 %3").arg(r.deleted).arg(r.updated).arg(r.inserted), "1 1 1");
    EXPECT_EQ(lines(paper), QStringList({"B|4|61.00|0|U", "C|1|20.00|0|-", "D|1|9.00|0|-"}));

    // A new line without rolls on a loaded slip: refused, nothing of the slip written.
    SaleSlip noRolls = loaded(paper, {line(1, "B", "9", "99"), line(2, "E", "", "5")});
    r = save(noRolls);
    EXPECT_EQ(r.title + "|" + r.message, "입력 누락|절수가 입력되지 않았습니다. ");
    // Lot B stood before the faulty row with 9 rolls and 99 kg, and still has 4 and 61: the
    // refusal holds for the whole slip.
    EXPECT_EQ(lines(paper), QStringList({"B|4|61.00|0|U", "C|1|20.00|0|-", "D|1|9.00|0|-"}));

    // Another workstation changed the slip after it was loaded: refused, its change kept.
    SaleSlip stale = loaded(paper, {line(1, "B", "5", "70")});
    // The stale slip touches only lot B while the other change is to lot C, so the guard covers
    // every line of the slip and not just the edited ones. The change must come after loaded(),
    // which reads the image.
    ASSERT_TRUE(exec("UPDATE MK_FAB_SALE_DET SET ROLL_CNT = 7 WHERE LOT_NO = 'C'"));
    r = save(stale);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, data::fnChangedElsewhereText());
    // Lot C shows 7 rolls without a stamp because the test's own UPDATE sets no UP_DATE.
    EXPECT_EQ(lines(paper), QStringList({"B|4|61.00|0|U", "C|7|20.00|0|-", "D|1|9.00|0|-"}));

    // Every line at zero: the lines and then the header go.
    r = save(loaded(paper, {line(1, "B", "0", "0"), line(2, "C", "", ""), line(3, "D", "0", "0.00")}));
    // Blank quantities count as zero here, as for lot C. The slip was loaded afresh, so the 7
    // rolls set from outside no longer stand in the way.
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.headerDeleted);
    EXPECT_EQ(slips(), 0);
    EXPECT_EQ(lineCount(), 0);
}

TEST_F(FabricSlip, CorrectionSave)
{
    const QString paper = saved(newSlip({line(1, "A", "2", "40"), line(2, "B", "3", "60"), line(3, "C", "1", "20")}));

    // Nothing changed: nothing written; the note alone: the header only.
    fabric::SlipSaveResult r = save(correction(paper, {}));
    ASSERT_TRUE(r.ok) << r.message;
    // A save with nothing to do still succeeds; only headerUpdated and the missing stamp show that
    // the header was left alone.
    EXPECT_FALSE(r.headerUpdated);
    EXPECT_EQ(header(paper), "01|0301|1500000|E01|NULL|-");
    SaleSlip note = correction(paper, {});
    // headerRead still holds the empty note, and the difference between the two is what makes the
    // header be written.
    note.note = "반품 '재검'";
    r = save(note);
    ASSERT_TRUE(r.ok && r.headerUpdated) << r.message;
    EXPECT_EQ(header(paper), "01|0301|1500000|E01|반품 '재검'|U");

    // A line changed by another workstation after loading: the whole save rolls back, naming it.
    SaleSlip stale = correction(paper, {marked(line(1, "A", "5", "50"), "2", "40"), marked(line(3, "C", "1", "20"), "1", "20", true)});
    // The note saved above is now the stored one, so both copies must carry it. Otherwise the
    // header would already count as changed elsewhere and the line conflict would not be what is
    // tested.
    stale.headerRead->note = "반품 '재검'";
    stale.note = "반품 '재검'";
    // Clearing the instructor adds a header change, so the rollback has to be shown for header and
    // lines alike.
    stale.saleMan.clear();
    // 20.01 against the 20 that was read: a difference of one hundredth is enough to refuse the
    // line.
    ASSERT_TRUE(exec("UPDATE MK_FAB_SALE_DET SET TOT_KG = 20.01 WHERE LOT_NO = 'C'"));
    r = save(stale);
    EXPECT_FALSE(r.ok);
    // The number is the line's row on the screen, 3, although it is the second line in this save.
    EXPECT_TRUE(r.message.startsWith("3행 (LOT C): " + data::fnChangedElsewhereText())) << r.message;
    // Lot A was to become 5 rolls and 50 kg and keeps 2 and 40, so a conflict on one line holds
    // back the others too.
    EXPECT_EQ(lines(paper), QStringList({"A|2|40.00|0|-", "B|3|60.00|0|-", "C|1|20.01|0|-"}));
    EXPECT_EQ(header(paper), "01|0301|1500000|E01|반품 '재검'|U");

    // One update and two cancels; a line set to 0 is kept.
    SaleSlip marks = correction(paper, {marked(line(1, "A", "", ""), "2", "40.00"), marked(line(2, "B", "3", "60"), "3", "60", true),
                                        marked(line(3, "C", "1", "20.01"), "1", "20.01", true)});
    marks.headerRead->note = marks.note = "반품 '재검'";
    r = save(marks);
    ASSERT_TRUE(r.ok) << r.message;
    // In the order updated, deleted, header deleted. Lots B and C go by their cancel mark although
    // their quantities are unchanged. Lot A is emptied but stays, where the entry screen would
    // delete it, and so the header stays as well.
    EXPECT_EQ(QString("%1 %2 %3").arg(r.updated).arg(r.deleted).arg(r.headerDeleted), "1 2 0");
    EXPECT_EQ(lines(paper), QStringList({"A|0|0.00|0|U"}));

    // The header changed elsewhere since the finder read it: refused.
    ASSERT_TRUE(exec("UPDATE MK_FAB_SALE SET SALE_AMT = 1 WHERE PAPER_NO = '" + paper + "'"));
    SaleSlip cancelAll = correction(paper, {marked(line(1, "A", "0", "0"), "0", "0", true)});
    cancelAll.headerRead->note = cancelAll.note = "반품 '재검'";
    r = save(cancelAll);
    // The finder read 1500000 and the header now holds 1. The line itself is unchanged, so the
    // refusal comes from the header alone.
    EXPECT_EQ(r.message, data::fnChangedElsewhereText());

    // Every line cancelled: the header goes with the last.
    cancelAll.headerRead->saleAmt = "1";
    cancelAll.saleAmt = "1";
    // The same line can be sent again because the refused save left it stored at 0 rolls and 0 kg.
    r = save(cancelAll);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.headerDeleted);
    EXPECT_EQ(slips(), 0);
}

TEST_F(FabricSlip, ClosedMonthRefuses)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'AAA')"));
    // The month is closed for 0101, the customer on the slip's line. The slip is sold to 0301, so
    // the closing is looked up by the customer of the line and not by the buyer.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('2024/06/15', '0101'), '0101', 'Y'"));
    const fabric::SlipSaveResult r = save(newSlip({line(1, "A", "2", "40")}));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("0101")) << r.message;
    EXPECT_EQ(slips(), 0);
}

TEST_F(FabricSlip, ChecksFindBrokenSlips)
{
    // Runs every check of the area and requires each to complete, but keeps only findings whose
    // kind begins with "processing", so other checks of the area do not disturb the lists compared
    // here.
    const auto findings = [this] {
        QStringList out;
        for (const app::AreaCheck& check : fabric::fnFabricChecks()) {
            std::vector<app::CheckFinding> found;
            QString error;
            EXPECT_TRUE(check.run(*session, &found, &error)) << check.name << ": " << error;
            for (const app::CheckFinding& f : found)
                if (f.kind.startsWith("processing")) out << f.kind + ": " + f.key;
        }
        return out;
    };
    saved(newSlip({line(1, "A", "2", "40")}));
    // A slip stored by the writer itself must give no finding, so whatever appears later comes
    // from the rows inserted by hand.
    EXPECT_EQ(findings(), QStringList());
    // This header gets a line of its own below, so the number, which carries the 15th under the
    // date of the 16th, is its only fault.
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO) VALUES ('2024/06/16', '2024061509')"));
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                     "LOT_NO) VALUES ('2024/06/16', '2024061509', '01', '0001', '0101', 'P000000001', 1, 1, 'X')"));
    // A line whose slip number fits its date but has no header; the header inserted next is the
    // reverse case, without lines. Each broken slip thus sets off one check only.
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                     "LOT_NO) VALUES ('2024/06/17', '2024061701', '01', '0001', '0101', 'P000000001', 1, 1, 'X')"));
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_SALE (SALE_DATE, PAPER_NO) VALUES ('2024/06/18', '2024061802')"));
    // The findings come in the order of the checks, not of the inserts, and the list is compared
    // in that order.
    EXPECT_EQ(findings(), QStringList({"processing slip lines without their header: 2024/06/17 2024061701",
                                       "processing slip header without lines: 2024/06/18 2024061802",
                                       "processing slip number not of its date: 2024/06/16 2024061509"}));
}

} // namespace
