// The yarn screens' writers with another workstation at the same rows: each screen reads, a second
// real connection changes, stores or deletes what it shows, and the screen's save or delete is
// refused with the box, writing nothing, the other's change kept; read again, it goes through.
#include <functional>

#include "controls/buttons.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "controls/boxes/float_box.h"
#include "db/db_session.h"
#include "masters/masters_fixture.h"
#include "yarn/floor_returns/KNTI0218.h"
#include "yarn/receipts/KNTI02281.h"
#include "yarn/returns/KNTI0208.h"
#include "yarn/subcontract/KNTI0209.h"

namespace {

using namespace masterstest;

const QString kStale = QStringLiteral("저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");

class SecondWorkstation : public MastersTest {
public:
    SecondWorkstation()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
    QString lastBox()
    {
        const QStringList shown = boxes();
        return shown.isEmpty() ? QString() : shown.last();
    }
};

// One writer: the stored rows before the screen reads, what the other workstation wrote in
// between, the user's edit with the save or delete, and the rows then read back.
struct Writer {
    const char* name;
    bool checkStored;   // a check of the line stored before the screen reads
    const char* otherWrites;
    std::function<void()> write;
    const char* stored; // ";" between rows
    QString done;       // the box once the screen has read again
};

const char* kCheckInsert = "INSERT INTO MK_YARN_SHORT (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, SEQ, "
                           "BOX_KG, REAL_KG, SHORTAGE_KG, INS_SCODE) VALUES ";

class WeightCheckTwoWorkstations : public SecondWorkstation {
public:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, IPGO_COM, PASS_COM, TRANS_GUBUN) VALUES ('0101', N'한빛', 'Y', 'N', 'N', 'Y'), "
                 "('0201', N'효성', 'N', 'Y', 'N', 'Y'), ('0301', N'방직A', 'N', 'N', 'Y', 'Y')",
                 "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000001', '0101', 'S-100', 'N')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'X')",
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('2612000100', '2026/12/01', '2612000001', '0101')",
                 "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, YARN_KG, "
                 "BOX_SUM, TRANS_YN) VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', '01', 'A-01', '0201', '0301', 42, 2, 'N')",
                 "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, "
                 "BOX_KG, IPGO_DATE) VALUES ('B1', '1', 1, '2612000100', '2612000001', '0101', '10001', 1, '0201', '0301', 'L-77', 21, "
                 "'2026/12/01'), ('B2', '1', 1, '2612000100', '2612000001', '0101', '10001', 1, '0201', '0301', 'L-77', 21, '2026/12/01')"})
            ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        s = open<KNTI02281>("KNTI02281");
        ASSERT_TRUE(s);
    }
    void storeCheck(bool stored)
    {
        ASSERT_TRUE(exec("DELETE FROM MK_YARN_SHORT"));
        if (stored) {
            ASSERT_TRUE(exec(QString::fromLatin1(kCheckInsert) + checkBox(1) + ", " + checkBox(2)));
        }
    }
    void read()
    {
        s->TxtCust_CODE->setText("0101");
        s->DATIPHA_DATE->setText("2026/12/01");
        s->Data_Query();
        ASSERT_EQ(s->SS1->GetText(1, 1), "2612000100");
    }
    void save()
    {
        s->SS1->SetText(kRealKg, 1, "20.8");
        dialogs.answerMessage(platform::ID_YES, "하시겠습니까");
        s->Data_Save();
    }
    void remove() { s->Data_del(); }

    // A box of the line's check weighed at 21 kg, as this workstation stored it.
    static QString checkBox(int seq)
    {
        return QStringLiteral("('2612000100', '2612000001', '0101', '2026/12/01', '10001', 1, 'L-77', %1, 21, 21, 0, 'TESTER')").arg(seq);
    }
    static constexpr int kRealKg = 11;
    KNTI02281* s = nullptr;
};

// The check's boxes as stored: number and real weight in hundredths of a kilogram.
const char* kCheck = "SELECT CAST(SEQ AS VARCHAR) + '|' + CAST(CAST(REAL_KG * 100 AS INT) AS VARCHAR) FROM MK_YARN_SHORT ORDER BY SEQ";

TEST_F(WeightCheckTwoWorkstations, ASaveOrDeleteOverAnotherWorkstationsCheckIsRefusedAndKeepsIt)
{
    const QString kSaved = gsMsgSavedTitle() + "|" + gsMsgSaved();
    const char* kChangedThere = "UPDATE MK_YARN_SHORT SET REAL_KG = 20.5, SHORTAGE_KG = -0.5, UP_SCODE = 'S1001' WHERE SEQ = 1";
    const std::vector<Writer> writers = {
        {"save, a box changed there", true, kChangedThere, [&] { save(); }, "1|2050;2|2100", kSaved},
        {"save, the check deleted there", true, "DELETE FROM MK_YARN_SHORT", [&] { save(); }, "", kSaved},
        {"save of a fresh sample, a check stored there", false,
         "INSERT INTO MK_YARN_SHORT (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, SEQ, BOX_KG, REAL_KG, SHORTAGE_KG, "
         "INS_SCODE) VALUES ('2612000100', '2612000001', '0101', '2026/12/01', '10001', 1, 'L-77', 1, 21, 20.9, -0.1, 'S1001')",
         [&] { save(); }, "1|2090", kSaved},
        {"delete, a box changed there", true, kChangedThere, [&] { remove(); }, "1|2050;2|2100", "자료삭제|" + gsMsg(2)},
    };
    // `instant`: the other's change held open and committed while the save waits for the rows'
    // lock (a row another session inserts then is refused by its key, not by the compare).
    for (const bool instant : {false, true})
    for (const Writer& w : writers) {
        const QString theirs = QString::fromLatin1(w.otherWrites);
        if (instant && theirs.startsWith(QLatin1String("INSERT"))) continue;
        SCOPED_TRACE(std::string(w.name) + (instant ? ", in the instant of the save" : ""));
        storeCheck(w.checkStored);
        read();
        boxes();
        if (instant) {
            ASSERT_TRUE(shell_->execElsewhereDuring({theirs}, [&] { w.write(); }));
        } else {
            ASSERT_TRUE(shell_->execElsewhere(theirs));
            w.write();
        }
        EXPECT_EQ(lastBox(), kStale);
        EXPECT_EQ(rows(QString::fromLatin1(kCheck)).join(';'), QString::fromLatin1(w.stored));
        // Read again, the user's save or delete goes over the other's change.
        read();
        w.write();
        EXPECT_EQ(lastBox(), w.done);
    }
}

// A document's header changed or deleted there between the screen's read and its save or delete.
struct HeaderCase {
    const char* name;
    std::vector<const char*> otherWrites;
    const char* stored; // the check query's rows, ";" between them
    bool readAgain;     // read again, the user's write goes through (not for a document gone)
};

// Each case from the document as seeded: read, the other's writes, the user's write refused with
// the box and nothing of it written, then read again and written.
class DocumentTwoWorkstations : public SecondWorkstation {
public:
    void run(const std::vector<HeaderCase>& cases, const std::function<void()>& seed, const std::function<void()>& read,
             const std::function<void()>& write, const QString& check, const QStringList& refused, const QStringList& done)
    {
        for (const HeaderCase& c : cases) {
            SCOPED_TRACE(c.name);
            seed();
            read();
            for (const char* sql : c.otherWrites) ASSERT_TRUE(shell_->execElsewhere(QString::fromUtf8(sql)));
            boxes();
            write();
            EXPECT_EQ(boxes(), refused);
            EXPECT_EQ(rows(check).join(';'), QString::fromUtf8(c.stored));
            if (!c.readAgain) continue;
            read();
            boxes();
            write();
            EXPECT_EQ(boxes(), done);
        }
    }
    void seedAll(const std::vector<const char*>& sql)
    {
        for (const char* q : sql) ASSERT_TRUE(exec(QString::fromUtf8(q))) << q;
    }
    // The floor return every floor-return case seeds, opened on the screen.
    static void readFloorReturn(KNTI0218& s)
    {
        s.Data_Insert();
        s.fnDataQuery("202612010001", "2031/03/14");
        ASSERT_FALSE(s.TXTMACH_CODE->Text().isEmpty());
    }
};

// The open button's finder lists a saved return whole: its paper number, customer, style,
// partner and date, then the people, the freight and its marks, the receipts and the VAT mark,
// in that order and at their widths (the codes fetched, not shown).
TEST_F(DocumentTwoWorkstations, AReturnsOpenFinderShowsEveryHeaderColumn)
{
    auto* s = open<KNTI0208>("KNTI0208");
    ASSERT_TRUE(s);
    seedAll({"DELETE FROM MK_BANSONG",
             "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE, BANSONG_COM, REQ_MAN, TRUCK_MAN, TRUCK_FEE, GOT_NAME, "
             "FEE_GUBUN, RCP_CNT, TAX_GUBUN, INS_SCODE) VALUES ('000012', '2031/03/14', '3103000001', '0101', '0201', N'김요청', "
             "N'박운송', 1000, N'이인수', 'Y', 2, 'N', 'TESTER')"});
    s->TXTPAPER_NO->setText("000012");
    s->DATBANSONG_DATE->setText("2031/03/14");
    dialogs.answerFinder(std::nullopt, "자료찾기");
    s->BTNOPEN->Click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    const platform::ShownDialog& d = dialogs.shown().last();
    QStringList heads;
    for (const auto& c : d.columns) heads << c.caption + " " + QString::number(c.width);
    EXPECT_EQ(heads.join("|"), "송장번호 11|거래처명 8|STYLE NO 15|반품일 8|반품요청자 10|반품지시자 10|운송인 8|운송료 10|인수인 8|"
                               "운반비청구 4|영수증개수 10|부가세 4");
    ASSERT_EQ(d.rows.size(), 1);
    EXPECT_EQ(QStringList({d.rows[0].value(4), d.rows[0].value(6), d.rows[0].value(8), d.rows[0].value(9)}).join("|"), "김요청|박운송|이인수|Y");
}

TEST_F(DocumentTwoWorkstations, AReturnsFreightSaveOverAnotherWorkstationsChangeIsRefused)
{
    auto* s = open<KNTI0208>("KNTI0208");
    ASSERT_TRUE(s);
    const auto seed = [&] {
        seedAll({"DELETE FROM MK_BANSONG",
                 "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE, BANSONG_COM, TRUCK_FEE, FEE_GUBUN, RCP_CNT, "
                 "TAX_GUBUN, INS_SCODE) VALUES ('000012', '2031/03/14', '3103000001', '0101', '0201', 1000, 'N', 1, 'N', 'TESTER')"});
    };
    const auto read = [&] {
        s->TXTPAPER_NO->setText("000012");
        s->DATBANSONG_DATE->setText("2031/03/14");
        s->Data_Query();
        ASSERT_EQ(s->TxtCust_CODE->Text(), "0101");
    };
    const auto save = [&](double fee) {
        s->TXTTRUCK_FEE->setValue(fee);
        s->TXTBOX_SUM->setValue(0);
        s->TXTKG_SUM->setValue(0);
        s->sbFeeSave();
    };
    const QString saved = gsMsg(30) + "|" + gsMsg(11);
    const std::vector<HeaderCase> cases = {
        {"the freight changed there", {"UPDATE MK_BANSONG SET TRUCK_FEE = 2000, UP_SCODE = 'S1001'"}, "2000|N", true},
        {"the VAT flag changed there", {"UPDATE MK_BANSONG SET TAX_GUBUN = 'Y'"}, "1000|Y", true},
        {"the return deleted there", {"DELETE FROM MK_BANSONG"}, "", false},
    };
    run(cases, seed, read, [&] { save(5000); }, "SELECT TRUCK_FEE, TAX_GUBUN FROM MK_BANSONG", {kStale}, {saved});
    // Saved twice without reading again: its own first save is no other's change.
    seed();
    read();
    save(5000);
    save(6000);
    EXPECT_EQ(boxes(), QStringList({saved, saved}));
    EXPECT_EQ(rows("SELECT TRUCK_FEE, UP_SCODE FROM MK_BANSONG"), QStringList({"6000|TESTER"}));
}

TEST_F(DocumentTwoWorkstations, AnOpenedShipmentsSaveOverAnotherWorkstationsChangeIsRefused)
{
    auto* s = open<KNTI0209>("KNTI0209");
    ASSERT_TRUE(s);
    const std::vector<HeaderCase> cases = {
        {"the freight changed there", {"UPDATE MK_F2MOVE SET TRUCK_FEE = 2000, UP_SCODE = 'S1001'"}, "2000|N|S1001", true},
        {"the note changed there", {"UPDATE MK_F2MOVE SET NOTE = N'급송'"}, "1000|N|", true},
        {"the shipment deleted there", {"DELETE FROM MK_F2MOVE_SUB", "DELETE FROM MK_F2MOVE"}, "", false},
    };
    const auto seed = [&] {
            seedAll({"DELETE FROM MK_F2MOVE_SUB", "DELETE FROM MK_F2MOVE",
                     "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_FEE, FEE_GUBUN, "
                     "INS_SCODE) VALUES ('000123', '2031/03/14', '3103000001', '0101', 1, 1, '0401', 1000, 'N', 'TESTER')",
                     "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, IPGO_COM, PASS_COM, BRAND, BOX_CNT, YARN_KG, "
                     "GUBUN, SUNYUM, CG_CODE, BL_CODE, INS_SCODE) VALUES ('000123', '2031/03/14', '10001', 'L-1', '0201', '0301', 'B', "
                     "1, 20.5, 'O', 'N', '01', 'A-01', 'TESTER')"});
    };
    const auto read = [&] {
        s->TXTPAPER_NO->setText("000123");
        s->DATMOVE_DATE->setText("2031/03/14");
        dialogs.answerFinder(std::nullopt);
        s->BTNOPEN_Click();
        ASSERT_EQ(s->TxtCust_CODE->Text(), "0101");
    };
    const auto save = [&] {
        s->TXTTRUCK_FEE->setText("5000");
        s->Data_Save();
    };
    run(cases, seed, read, save, "SELECT TRUCK_FEE, FEE_GUBUN, UP_SCODE FROM MK_F2MOVE", {kStale},
        {QStringLiteral("저장완료|자료를 저장하였습니다. ")});
    seed();
    read();
    save();
    EXPECT_EQ(rows("SELECT TRUCK_FEE, UP_SCODE FROM MK_F2MOVE"), QStringList({"5000|TESTER"})) << "the save stamps its writer";
}

// An opened shipment saves its own header: a number typed over it names another document, which
// nobody else changed, and is refused in its own words; the number as stored, or typed short,
// saves.
TEST_F(DocumentTwoWorkstations, AnOpenedShipmentsNumberTypedOverIsRefusedAsSuch)
{
    auto* s = open<KNTI0209>("KNTI0209");
    ASSERT_TRUE(s);
    const struct {
        const char* typed;
        QString box;    // the last box shown
        const char* fee; // the stored header's freight afterwards
    } cases[] = {
        {"000124", QStringLiteral("송장번호 오류|출고정보조회로 연 출고의 송장번호는 바꿀 수 없습니다: 000123"), "1000"},
        {"124", QStringLiteral("송장번호 오류|출고정보조회로 연 출고의 송장번호는 바꿀 수 없습니다: 000123"), "1000"},
        {"123", QStringLiteral("저장완료|자료를 저장하였습니다. "), "5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        seedAll({"DELETE FROM MK_F2MOVE_SUB", "DELETE FROM MK_F2MOVE",
                 "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_FEE, FEE_GUBUN, "
                 "INS_SCODE) VALUES ('000123', '2031/03/14', '3103000001', '0101', 1, 1, '0401', 1000, 'N', 'TESTER')",
                 "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, IPGO_COM, PASS_COM, BRAND, BOX_CNT, YARN_KG, "
                 "GUBUN, SUNYUM, CG_CODE, BL_CODE, INS_SCODE) VALUES ('000123', '2031/03/14', '10001', 'L-1', '0201', '0301', 'B', "
                 "1, 20.5, 'O', 'N', '01', 'A-01', 'TESTER')"});
        s->sbMarkSaved();
        s->Data_Insert();
        s->TXTPAPER_NO->setText("000123");
        s->DATMOVE_DATE->setText("2031/03/14");
        dialogs.answerFinder(std::nullopt);
        s->BTNOPEN_Click();
        ASSERT_EQ(s->TxtCust_CODE->Text(), "0101");
        s->TXTPAPER_NO->setText(QString::fromLatin1(c.typed));
        s->TXTTRUCK_FEE->setText("5000");
        s->Data_Save();
        EXPECT_EQ(lastBox(), c.box);
        EXPECT_EQ(rows("SELECT PAPER_NO, TRUCK_FEE FROM MK_F2MOVE"), QStringList({QStringLiteral("000123|") + c.fee}));
    }
}

// An opened shipment's reads (what the save compares, the header, the lines): another
// workstation's freight saved just before any of them is never saved over by this screen's note,
// and a compare that could not be read opens nothing, so no later save writes without it.
TEST_F(DocumentTwoWorkstations, AnOpenedShipmentsReadsNeverLeaveAnotherWorkstationsChangeToBeSavedOver)
{
    auto* s = open<KNTI0209>("KNTI0209");
    ASSERT_TRUE(s);
    const char* theirs = "UPDATE MK_F2MOVE SET TRUCK_FEE = 2000, UP_SCODE = 'S1001'";
    const struct {
        const char* before; // the read the other save lands before
        bool fails;         // that read fails instead, the other save landing after it
    } cases[] = {
        {"UP_SCODE, UP_DATE FROM MK_F2MOVE", false},
        {"MK_F2MOVE.NAME_NO, MK_F2MOVE.SUB_COM", false},
        {"FROM MK_F2MOVE_SUB S", false},
        {"UP_SCODE, UP_DATE FROM MK_F2MOVE", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.fails ? " fails" : ""));
        seedAll({"DELETE FROM MK_F2MOVE_SUB", "DELETE FROM MK_F2MOVE",
                 "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_FEE, FEE_GUBUN, "
                 "INS_SCODE) VALUES ('000123', '2031/03/14', '3103000001', '0101', 1, 1, '0401', 1000, 'N', 'TESTER')",
                 "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, IPGO_COM, PASS_COM, BRAND, BOX_CNT, YARN_KG, "
                 "GUBUN, SUNYUM, CG_CODE, BL_CODE, INS_SCODE) VALUES ('000123', '2031/03/14', '10001', 'L-1', '0201', '0301', 'B', "
                 "1, 20.5, 'O', 'N', '01', 'A-01', 'TESTER')"});
        s->Data_Insert();
        s->TXTPAPER_NO->setText("000123");
        s->DATMOVE_DATE->setText("2031/03/14");
        boxes();
        if (c.fails) {
            platform::ScopedScriptedDialogs local; // the error box is expected here
            local.setAnswerOkBoxes(true);
            local.answerFinder(std::nullopt);
            db::FailNextStatement failing(QString::fromUtf8(c.before));
            s->BTNOPEN_Click();
            EXPECT_TRUE(failing.met());
            EXPECT_EQ(local.shown().size(), 2) << "the finder, then the failed read told";
            EXPECT_EQ(s->TxtCust_CODE->Text(), "") << "nothing of the shipment opened";
            ASSERT_TRUE(shell_->execElsewhere(QString::fromUtf8(theirs)));
        } else {
            dialogs.answerFinder(std::nullopt);
            db::BeforeNextStatement other(QString::fromUtf8(c.before), [&] { EXPECT_TRUE(shell_->execElsewhere(QString::fromUtf8(theirs))); });
            s->BTNOPEN_Click();
            EXPECT_TRUE(other.met());
        }
        s->TXTNOTE->setText(QStringLiteral("급송"));
        s->Data_Save();
        boxes();
        EXPECT_EQ(rows("SELECT TRUCK_FEE FROM MK_F2MOVE"), QStringList({"2000"}));
        s->sbMarkSaved();
    }
}

TEST_F(DocumentTwoWorkstations, AFloorReturnsSaveOrDeleteOverAnotherWorkstationsChangeIsRefused)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_TRUE(s);
    const auto seed = [&] {
        seedAll({"DELETE FROM MK_JANSA", "DELETE FROM MK_MACHINE",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('M01', 'M-1'), ('M02', 'M-2')",
                 "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, REQ_MAN, GOT_MAN, NOTE, "
                 "INS_SCODE) VALUES ('202612010001', '2031/03/14', '3103000001', '0101', 1, 1, 'M01', 'S1001', 'S1002', N'잔사', "
                 "'TESTER')"});
    };
    const auto read = [&] { readFloorReturn(*s); };
    const std::vector<HeaderCase> cases = {
        {"the machine changed there", {"UPDATE MK_JANSA SET MACH_CODE = 'M02', UP_SCODE = 'S1001'"}, "M02|잔사", true},
        {"the note changed there", {"UPDATE MK_JANSA SET NOTE = N'재반입'"}, "M01|재반입", true},
        {"the return deleted there", {"DELETE FROM MK_JANSA"}, "", false},
    };
    const QString check = QStringLiteral("SELECT MACH_CODE, NOTE FROM MK_JANSA");
    const QString ask = QStringLiteral("자료입력|자료를 수정하시겠습니까?");
    const QString askDelete = "자료삭제|" + gsMsg(1);
    {
        SCOPED_TRACE("save");
        run(
            cases, seed, read,
            [&] {
                s->txtNOTE->setText(QStringLiteral("수정"));
                dialogs.answerMessage(platform::ID_YES, "수정하시겠습니까");
                s->Data_Save();
            },
            check, {ask, kStale, "저장 오류|" + gsMsgNotSaved()}, {ask, gsMsgSavedTitle() + "|" + gsMsgSaved()});
    }
    {
        SCOPED_TRACE("delete");
        run(
            {cases[0], cases[1]}, seed, read,
            [&] {
                dialogs.answerMessage(platform::ID_OK);
                s->Data_del();
            },
            check, {askDelete, kStale}, {askDelete, "자료삭제|" + gsMsg(2)});
        // A return deleted there is gone from stock: refused before the question.
        run(
            {cases[2]}, seed, read, [&] { s->Data_del(); }, check,
            {QStringLiteral("입고되지 않지 않은 원사|자료를 변경할수 없습니다. 재고를 확인후 다시 저장하십시오.")}, {});
    }
}

// A save the writer refuses with a sentence that already says the return was not saved (the
// month closed for its customer) tells it once: the clerk gets the one box, not a second
// "not saved" box after it; a refusal that does not say it (another workstation's change) is
// still followed by the not-saved box.
TEST_F(DocumentTwoWorkstations, AFloorReturnsRefusedSaveTellsNotSavedOnce)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_TRUE(s);
    const QString ask = QStringLiteral("자료입력|자료를 수정하시겠습니까?");
    const struct {
        const char* name;
        const char* otherWrites;
        const char* note; // the note stored afterwards
        QStringList shown;
    } cases[] = {
        {"the month closed for the customer",
         "INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('2031/03/14', '0101'), '0101', 'Y'", "잔사",
         {ask, "에러|2031/03/14 0101: 정산 마감된 자료 입니다. \n" + gsMsgNotSaved()}},
        {"the note changed there", "UPDATE MK_JANSA SET NOTE = N'재반입'", "재반입", {ask, kStale, "저장 오류|" + gsMsgNotSaved()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seedAll({"DELETE FROM MK_MAGAM_JUNG", "DELETE FROM MK_JANSA", "DELETE FROM MK_MACHINE",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('M01', 'M-1')",
                 "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, NOTE, INS_SCODE) VALUES "
                 "('202612010001', '2031/03/14', '3103000001', '0101', 1, 1, 'M01', N'잔사', 'TESTER')"});
        readFloorReturn(*s);
        ASSERT_TRUE(shell_->execElsewhere(QString::fromUtf8(c.otherWrites)));
        boxes();
        s->txtNOTE->setText(QStringLiteral("수정"));
        dialogs.answerMessage(platform::ID_YES, "수정하시겠습니까");
        s->Data_Save();
        EXPECT_EQ(boxes(), c.shown);
        EXPECT_EQ(rows("SELECT NOTE FROM MK_JANSA").join(';'), QString::fromUtf8(c.note));
    }
    ASSERT_TRUE(exec("DELETE FROM MK_MAGAM_JUNG"));
}

// A box of the return changed there, in a column its save writes besides the header's (the box's
// machine, its weight in the receipt log): the delete, whose read is the one the save compares
// too, is refused and the box stays as the other left it; read again, the delete goes through.
TEST_F(DocumentTwoWorkstations, AFloorReturnsDeleteOverAnotherWorkstationsChangeOfABoxIsRefused)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_TRUE(s);
    const auto seed = [&] {
        seedAll({"DELETE FROM MK_IPGO_LOG", "DELETE FROM MK_JANSA_CONTENT", "DELETE FROM MK_JANSA", "DELETE FROM MK_MACHINE",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('M01', 'M-1'), ('M02', 'M-2')",
                 "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, INS_SCODE) VALUES "
                 "('202612010001', '2031/03/14', '3103000001', '0101', 1, 1, 'M01', 'TESTER')",
                 "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, YARN_KG, "
                 "JANSA_YN) VALUES ('J310314000010001', '202612010001', '2031/03/14', 'M01', '10001', 'L-1', '01', 'A-01', 20, 'Y')",
                 "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BOX_KG, "
                 "IPGO_DATE, JANSA_YN) VALUES ('J310314000010001', '3', 1, '01', 'A-01', '3103000001', '0101', '10001', 'L-1', 20, "
                 "'2031/03/14', 'Y')"});
    };
    const auto read = [&] { readFloorReturn(*s); };
    const std::vector<HeaderCase> cases = {
        {"the box's machine changed there", {"UPDATE MK_JANSA_CONTENT SET MACH_CODE = 'M02'"}, "M02|20", true},
        {"the box's weight changed in the receipt log there", {"UPDATE MK_IPGO_LOG SET BOX_KG = 19.5"}, "M01|19.5", true},
    };
    const QString askDelete = "자료삭제|" + gsMsg(1);
    run(
        cases, seed, read,
        [&] {
            dialogs.answerMessage(platform::ID_OK);
            s->Data_del();
        },
        "SELECT C.MACH_CODE, L.BOX_KG FROM MK_JANSA_CONTENT C JOIN MK_IPGO_LOG L ON L.BARCODE = C.BARCODE", {askDelete, kStale},
        {askDelete, "자료삭제|" + gsMsg(2)});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "0") << "read again, the delete went through";
}

} // namespace
