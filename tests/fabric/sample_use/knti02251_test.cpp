// The sample-use slip of main-work fabric: the fifteen required items, the daily number, the
// save read back by the search, the update and delete of a read slip (and of one another
// workstation changed), the main-work and sample line finders, the name pairs, the room's
// knitter, and the slip search's own behaviour over typed input and gone styles.
#include <functional>

#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "controls/user_edit.h"
#include "data/qstring_print.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/sample_use/KNTI02251.h"
#include "fabric/sample_use/sample_use_save.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs.h"
#include "number_refusal.h"
#include "race_support.h"

#include "fabric/fabric_fixture.h" // QString in failure messages

namespace {

const QString kSmp42 = "SM26.0042.06.001-0101.001.1.001"; // short number 26-1-0042
const QString kSampleUseToday = "2026/06/15";

class Knti02251Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
        shell = std::make_unique<ShellHarness>("TESTER", QString(), true);
        dialogs.setAnswerOkBoxes(true);
        dialogs.setFailQuestionsInTransaction(true);
        const char* statements[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, SUB_COM) VALUES "
            "('0001', N'해솔섬유', 'Y', 'Y', 'Y'), ('0101', N'가나상사', 'Y', 'Y', 'N'), ('0102', N'가나상회', 'Y', 'Y', 'N'), "
            "('0103', N'다라상사', 'Y', 'N', 'N'), ('0201', N'편직하청', 'N', 'Y', 'Y')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-1', 'N'), "
            "('0101', 'P000000009', N'샘플A', 'N'), ('0101', 'P000000008', N'샘플OLD', 'Y'), ('0102', 'P000000002', 'ST-2', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P000000001', '0101', 1, 'WS-A')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
            "('P000000001', '0101', 1, 1, 'BLACK'), ('P000000001', '0101', 1, 2, 'WHITE')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, STATUS) VALUES ('P000000001', '0101', 1, 1, 'N'), "
            "('P000000001', '0101', 1, 2, 'N')",
            // Round 1: black to two ship-to partners, white; round 2: black, cancelled from 06/10.
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P000000001', '0101', 1, 1, 1, NULL, '0101', 500), ('P000000001', '0101', 1, 1, 1, '0201', '0102', 300), "
            "('P000000001', '0101', 1, 2, 1, NULL, '0101', 200), ('P000000001', '0101', 1, 1, 2, NULL, '0101', 100)",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('P000000001', '0101', 1, 2, 1, '2026/06/10', 'C')",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, RECEIPT_DATE, STYLE_NO, SMP_STATUS) VALUES "
            "('SM26.0042.06.001-0101.001.1.001', '0101', '2026/06/01', 'F1', '01'), "
            "('SM26.0043.06.002-0101.002.1.002', '0101', '2026/06/01', 'F2', '03'), "
            "('SM26.0046.06.003-0101.003.2.003', '0101', '2026/06/02', 'F3', '02'), "
            "('SM26.0044.06.004-0101.004.1.004', '0101', '2026/06/20', 'F4', '01'), "
            "('SM26.0045.06.005-0102.001.1.001', '0102', '2026/06/01', 'F5', '01')",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, ORDER_KG) VALUES "
            "('SM26.0042.06.001-0101.001.1.001', '02', 1, 10), ('SM26.0042.06.001-0101.001.1.001', '01', 1, 30), "
            "('SM26.0043.06.002-0101.002.1.002', '01', 1, 30), ('SM26.0044.06.004-0101.004.1.004', '01', 1, 30), "
            "('SM26.0045.06.005-0102.001.1.001', '01', 1, 30)",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '20', '02', N'소매'), "
            "('30', '20', '01', N'몸판'), ('30', '20', '03', N'카라')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', N'1검단', 'Y'), ('05', N'외주', 'Y'), "
            "('06', N'외주 검단실', 'Y'), ('03', N'폐쇄', 'N')",
        };
        for (const char* sql : statements) ASSERT_TRUE(shell->exec(QString::fromUtf8(sql))) << sql;
        shell->grant("KNTI02251");
        open();
    }
    void TearDown() override
    {
        if (s) s->Unload();
        shell.reset();
        platform::Clock::reset();
    }
    void open()
    {
        s = static_cast<KNTI02251*>(fnScreenLoad("KNTI02251"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
    }
    QString one(const QString& sql)
    {
        db::DbSession& d = shell->session();
        EXPECT_TRUE(d.OpenResult(sql)) << sql << d.ErrorText();
        if (d.EOF()) return {};
        QStringList f;
        for (int i = 0; i < d.FieldCount(); ++i) f << d.GData(i);
        d.MClose();
        return f.join('|');
    }
    // Message boxes shown since the last call, "title|text".
    QStringList messages()
    {
        QStringList out;
        for (qsizetype i = seen; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].kind == platform::DialogKind::MessageBox)
                out << dialogs.shown()[i].title + "|" + dialogs.shown()[i].text;
        seen = dialogs.shown().size();
        return out;
    }
    const platform::ShownDialog* lastFinder() const
    {
        for (qsizetype i = dialogs.shown().size() - 1; i >= 0; --i)
            if (dialogs.shown()[i].kind == platform::DialogKind::Finder) return &dialogs.shown()[i];
        return nullptr;
    }
    QStringList finderRows() const
    {
        QStringList out;
        if (const platform::ShownDialog* f = lastFinder())
            for (const QStringList& r : f->rows) out << r.join('|');
        return out;
    }
    static void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    // A complete slip in the boxes, as the lookups and finders leave it.
    void fill()
    {
        s->TxtCust_CODE->setText("0101");
        s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
        s->TXTPO_NO->setText("P000000001");
        s->TXTSTYLE_NO->setText("ST-1");
        s->TXTWS_SERL->setText("1");
        s->txtWS_NAME->setText("WS-A");
        s->TXTNAME_NO->setText("1");
        s->TXTGUBUN_NAME->setText("BLACK");
        s->TXTSTEP->setText("1");
        s->TXTLOT_NO->setText("L-7");
        s->TxtCust_CODES->setText("0101");
        s->txtCust_NAMES->setText(QString::fromUtf8("가나상사"));
        s->TXTPO_NOS->setText("P000000009");
        s->TXTSTYLE_NOS->setText(QString::fromUtf8("샘플A"));
        s->TXTSMP_NO->setText(kSmp42);
        s->TXTWS_STYLES->setText("26-1-0042");
        s->TXTSERL->setText("1");
        s->CBOBODY_GUBUN->setText("01");
        s->CBOIPT_NAME->setText(QString::fromUtf8("1검단"));
        s->TXTROLL_CNT->setText("3");
        s->TXTTOT_KG->setText("1,234.50");
    }
    // Save with the question answered; the message boxes shown.
    // The boxes after the question.
    QStringList save(int answer = platform::ID_OK)
    {
        messages();
        const QString question = QString::fromUtf8(s->ModeText() == QString::fromUtf8("조회") ? "자료수정" : "자료입력");
        dialogs.answerMessage(answer, question);
        s->Data_Save();
        QStringList shown = messages();
        if (!shown.isEmpty() && shown.front().startsWith(question + "|")) shown.pop_front();
        return shown;
    }
    // The slip search choosing the first listed slip.
    void search(std::optional<int> row = 0)
    {
        dialogs.answerFinder(row);
        s->BTNOPEN_Click();
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
    KNTI02251* s = nullptr;
    qsizetype seen = 0;
};

TEST_F(Knti02251Test, EachMissingItemAloneGivesItsMessageAndTheFirstOfTwoWins)
{
    // Box emptied -> the required item it stands for (index into the fifteen).
    const struct {
        std::function<void(KNTI02251*)> empty;
        int item;
    } cases[] = {
        {[](KNTI02251* s) { s->DATCHANGE_DATE->setText(""); }, 1},
        {[](KNTI02251* s) { s->TXTPO_NO->setText(""); }, 3},
        {[](KNTI02251* s) { s->TxtCust_CODE->setText(""); }, 4},
        {[](KNTI02251* s) { s->TXTWS_SERL->setText(""); }, 5},
        {[](KNTI02251* s) { s->TXTSTEP->setText(""); }, 6},
        {[](KNTI02251* s) { s->TXTNAME_NO->setText(""); }, 7},
        {[](KNTI02251* s) { s->TXTLOT_NO->setText("  "); }, 8},
        {[](KNTI02251* s) { s->TXTPO_NOS->setText(""); }, 9},
        {[](KNTI02251* s) { s->TxtCust_CODES->setText(""); }, 10},
        {[](KNTI02251* s) { s->TXTSMP_NO->setText(""); }, 11},
        {[](KNTI02251* s) { s->TXTSERL->setText(""); }, 12},
        {[](KNTI02251* s) { s->CBOBODY_GUBUN->setListIndex(-1); }, 13},
        {[](KNTI02251* s) { s->CBOIPT_CODE->setListIndex(-1); }, 14},
        {[](KNTI02251* s) { s->txtSUB_CODE->setText(""); }, 15},
        // Two missing: the first in the order of the fifteen.
        {[](KNTI02251* s) {
             s->txtSUB_CODE->setText("");
             s->TXTLOT_NO->setText("");
         },
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        s->Data_Insert();
        fill();
        c.empty(s);
        messages();
        s->Data_Save();
        const fabric::SampleUseRequired& r = fabric::fnSampleUseRequired()[std::size_t(c.item - 1)];
        EXPECT_EQ(messages(), QStringList{r.title + "|" + r.message});
        EXPECT_TRUE(r.message.endsWith(' '));
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "0");
    // The number: a new slip is numbered by its save; a stored one needs it.
    fabric::SampleUseSlip slip{.changeDate = kSampleUseToday, .paperNo = "", .pComCode = "0101", .pPoNo = "P", .pWsSerl = "1",
                               .pNameNo = "1", .pStep = "1", .pLotNo = "L", .comCode = "0101", .poNo = "P", .smpNo = "S",
                               .serl = "1", .bodyGubun = "01", .iptCode = "01", .subCom = "0001", .rollCnt = {}, .totKg = {}};
    EXPECT_EQ(fabric::fnSampleUseMissing(slip, false), 0);
    EXPECT_EQ(fabric::fnSampleUseMissing(slip, true), 2);
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti02251Test, SaveNumbersAndReadsBackEveryColumn)
{
    fill();
    EXPECT_EQ(s->txtSUB_CODE->Text(), "0001");
    EXPECT_EQ(s->txtSUB_NAME->Text(), "H.S.Tx.");
    EXPECT_EQ(save(), (QStringList{QString::fromUtf8("저장완료|자료가 저장되었습니다.")}));
    // The screen is empty again, ready for the next slip.
    EXPECT_EQ(s->TXTLOT_NO->Text(), "");
    EXPECT_EQ(s->ModeText(), QString::fromUtf8("추가"));
    EXPECT_FALSE(s->fnHasUnsavedInput());
    fill();
    s->TXTLOT_NO->setText("L-8");
    save();
    EXPECT_EQ(one("SELECT PAPER_NO FROM MK_FAB_CONV ORDER BY PAPER_NO"), "2026061501");
    EXPECT_EQ(one("SELECT COUNT(*), MAX(PAPER_NO) FROM MK_FAB_CONV"), "2|2026061502");
    EXPECT_EQ(one("SELECT INS_SCODE FROM MK_FAB_CONV WHERE PAPER_NO = '2026061501'"), "TESTER");

    // The search lists the date's slips and reads the chosen one into the boxes.
    search(0);
    ASSERT_NE(lastFinder(), nullptr);
    EXPECT_EQ(finderRows(), (QStringList{"2026061501|2026/06/15", "2026061502|2026/06/15"}));
    EXPECT_EQ(s->ModeText(), QString::fromUtf8("조회"));
    const struct {
        QWidget* box;
        QString value;
    } cases[] = {
        {s->TXTPAPER_NO, "2026061501"}, {s->DATCHANGE_DATE, kSampleUseToday}, {s->TXTPO_NO, "P000000001"},
        {s->TXTSTYLE_NO, "ST-1"},       {s->TxtCust_CODE, "0101"},    {s->txtCust_NAME, QString::fromUtf8("가나상사")},
        {s->TXTWS_SERL, "1"},           {s->txtWS_NAME, "WS-A"},      {s->TXTNAME_NO, "1"},
        {s->TXTGUBUN_NAME, "BLACK"},    {s->TXTSTEP, "1"},            {s->TXTLOT_NO, "L-7"},
        {s->TXTPO_NOS, "P000000009"},   {s->TXTSTYLE_NOS, QString::fromUtf8("샘플A")}, {s->TxtCust_CODES, "0101"},
        {s->TXTWS_STYLES, "26-1-0042"}, {s->TXTSMP_NO, kSmp42},       {s->TXTSERL, "1"},
        {s->CBOBODY_GUBUN, "01"},       {s->CBOBODY_NAME, QString::fromUtf8("몸판")}, {s->CBOIPT_CODE, "01"},
        {s->CBOIPT_NAME, QString::fromUtf8("1검단")}, {s->txtSUB_CODE, "0001"}, {s->txtSUB_NAME, "H.S.Tx."},
        {s->TXTROLL_CNT, "3"},          {s->TXTTOT_KG, "1,234.50"},
    };
    for (const auto& c : cases) {
        QString shown;
        if (auto* line = qobject_cast<controls::LineBox*>(c.box)) shown = line->Text();
        else if (auto* combo = qobject_cast<ComboBox*>(c.box)) shown = combo->Text();
        EXPECT_EQ(shown, c.value) << c.box->objectName();
    }
    EXPECT_FALSE(s->DATCHANGE_DATE->isEnabled());
    EXPECT_FALSE(s->TXTPAPER_NO->isEnabled());
    EXPECT_FALSE(s->fnHasUnsavedInput());
    EXPECT_EQ(one("SELECT ROLL_CNT, TOT_KG FROM MK_FAB_CONV WHERE PAPER_NO = '2026061501'").replace(".50", ".5"), "3|1234.5");
    EXPECT_TRUE(dialogs.questionsInTransaction().isEmpty());
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti02251Test, NumbersOfADate)
{
    fabric::SampleUseSlip slip{.changeDate = kSampleUseToday, .paperNo = "", .pComCode = "0101", .pPoNo = "P000000001", .pWsSerl = "1",
                               .pNameNo = "1", .pStep = "1", .pLotNo = "L", .comCode = "0101", .poNo = "P000000009",
                               .smpNo = kSmp42, .serl = "1", .bodyGubun = "01", .iptCode = "01", .subCom = "0001",
                               .rollCnt = "1", .totKg = "20"};
    // Two workstations saving on one date take two numbers; another date starts again.
    auto other = shell->openWorkstation();
    db::DbSession second(other);
    EXPECT_EQ(fabric::fnSaveSampleUse(shell->session(), slip, true, {}, "TESTER").paperNo, "2026061501");
    EXPECT_EQ(fabric::fnSaveSampleUse(second, slip, true, {}, "OTHER").paperNo, "2026061502");
    // A number of another date beginning with this date's digits counts, whatever its date.
    ASSERT_TRUE(shell->exec("INSERT INTO MK_FAB_CONV (CHANGE_DATE, PAPER_NO) VALUES ('2026/06/14', '2026061598')"));
    EXPECT_EQ(fabric::fnSaveSampleUse(shell->session(), slip, true, {}, "TESTER").paperNo, "2026061599");
    // After "99" the date is full: refused, nothing written.
    const fabric::SampleUseOutcome full = fabric::fnSaveSampleUse(second, slip, true, {}, "OTHER");
    EXPECT_FALSE(full.ok());
    EXPECT_EQ(full.title, QString::fromUtf8("송장번호 오류"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "4");
}

// Three workstations saving new slips of one date at once, each on its own connection and thread:
// dense daily numbers of their own, each slip holding what its own save wrote.
TEST_F(Knti02251Test, ConcurrentNewSlipsTakeNumbersOfTheirOwn)
{
    constexpr int kWriters = 3, kSaves = 6;
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return shell->openWorkstation(); });
    std::vector<QStringList> taken(kWriters);
    const QStringList failures = racetest::fnRace(connections, kSaves, [&](db::DbSession& s, int w, int k) {
        const QString lot = QStringLiteral("W%1-%2").arg(w).arg(k);
        fabric::SampleUseSlip slip{.changeDate = kSampleUseToday, .paperNo = "", .pComCode = "0101", .pPoNo = "P000000001",
                                   .pWsSerl = "1", .pNameNo = "1", .pStep = "1", .pLotNo = lot, .comCode = "0101",
                                   .poNo = "P000000009", .smpNo = kSmp42, .serl = "1", .bodyGubun = "01",
                                   .iptCode = "01", .subCom = "0001", .rollCnt = "1", .totKg = "20"};
        // The entry window is read on the program's one shared connection, before the
        // transaction, which threads cannot share; the numbering is the save's own.
        const fabric::SampleUseOutcome out =
            fabric::fnSaveSampleUse(s, slip, true, {}, QStringLiteral("W%1").arg(w), {.dateWindow = false});
        if (!out.ok()) return out.title + " " + out.text;
        taken[std::size_t(w)] << out.paperNo + "|" + lot;
        return QString();
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    QStringList saved;
    for (const QStringList& t : taken) saved += t;
    saved.sort();
    QStringList stored;
    db::DbSession read(shell->openWorkstation());
    ASSERT_TRUE(read.OpenResult("SELECT PAPER_NO, P_LOT_NO FROM MK_FAB_CONV ORDER BY PAPER_NO"));
    for (; !read.EOF(); read.MoveNext()) stored << read.GData(0) + "|" + read.GData(1);
    EXPECT_EQ(stored, saved);
    ASSERT_EQ(stored.size(), kWriters * kSaves);
    for (int i = 0; i < stored.size(); ++i)
        EXPECT_EQ(stored[i].section('|', 0, 0), QString("20260615%1").arg(i + 1, 2, 10, QLatin1Char('0')));
}

TEST_F(Knti02251Test, BadValuesAreRefusedAndNothingIsStored)
{
    const struct {
        const char* rolls;
        const char* kg;
        const char* date;
        const char* title;
    } cases[] = {
        {"1.5", "10", "2026/06/15", "자료에러"},    // rolls not whole
        {"-1", "10", "2026/06/15", "자료에러"},     // negative
        {"2", "1e3", "2026/06/15", "자료에러"},     // no plain number
        {"2", "12,34", "2026/06/15", "자료에러"},   // comma as decimal point
        {"2", "1.234", "2026/06/15", "자료에러"},   // three decimals
        {"2", "10", "2026/06/14", "날자 오류"},     // not the server's date
        {"2", "10", "2026/02/30", "날자 오류"},     // no such day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rolls) + " " + c.kg + " " + c.date);
        fabric::SampleUseSlip slip{.changeDate = c.date, .paperNo = "", .pComCode = "0101", .pPoNo = "P000000001",
                                   .pWsSerl = "1", .pNameNo = "1", .pStep = "1", .pLotNo = "L", .comCode = "0101",
                                   .poNo = "P000000009", .smpNo = kSmp42, .serl = "1", .bodyGubun = "01", .iptCode = "01",
                                   .subCom = "0001", .rollCnt = c.rolls, .totKg = c.kg};
        const fabric::SampleUseOutcome out = fabric::fnSaveSampleUse(shell->session(), slip, true, {}, "TESTER");
        EXPECT_FALSE(out.ok());
        EXPECT_EQ(out.title, QString::fromUtf8(c.title)) << out.text;
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "0");
    // On the screen a date outside the window is refused by its own box and no question is asked.
    fill();
    s->DATCHANGE_DATE->setText("2026/06/14");
    messages();
    s->Data_Save();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QString::fromUtf8("과거"))) << shown[0];
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "0");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

// The writer's own refusals, title and whole text, in the work language.
TEST_F(Knti02251Test, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    auto slip = [](auto change) {
        fabric::SampleUseSlip s{.changeDate = "2026/06/15", .paperNo = "", .pComCode = "0101", .pPoNo = "P000000001",
                                .pWsSerl = "1", .pNameNo = "1", .pStep = "1", .pLotNo = "L", .comCode = "0101",
                                .poNo = "P000000009", .smpNo = kSmp42, .serl = "1", .bodyGubun = "01", .iptCode = "01",
                                .subCom = "0001", .rollCnt = "2", .totKg = "10"};
        change(s);
        return s;
    };
    struct Case {
        const char* what;
        fabric::SampleUseSlip slip;
        bool isNew;
        const char *koreanTitle, *korean, *vietnameseTitle, *vietnamese;
    };
    const Case cases[] = {
        {"a lot too long", slip([](auto& s) { s.pLotNo = QString(31, 'L'); }), true, "자료에러", "본작업 LOT NO은(는) 30자까지입니다.",
         "자료에러", "본작업 LOT NO tối đa 30 ký tự."},
        {"a worksheet that is no number", slip([](auto& s) { s.pWsSerl = "1.5"; }), true, "자료에러",
         "본작업 원단명, 콤보, 차수와 샘플 순번은 0 이상의 정수입니다.", "자료에러",
         "Tên vải, combo, lần của hàng chính và số thứ tự mẫu phải là số nguyên từ 0 trở lên."},
        {"rolls not whole", slip([](auto& s) { s.rollCnt = "1.5"; }), true, "자료에러", "총 절 수는 0 이상의 정수로 입력하십시오: 1.5",
         "자료에러", "Hãy nhập tổng số cuộn là số nguyên từ 0 trở lên: 1.5"},
        {"kg with a comma", slip([](auto& s) { s.totKg = "12,34"; }), true, "자료에러",
         "총 중량은 0 이상의 숫자로 소수 두 자리까지 입력하십시오: 12,34", "자료에러",
         "Hãy nhập tổng trọng lượng là số từ 0 trở lên, tối đa hai chữ số thập phân: 12,34"},
        {"a stored slip never read", slip([](auto& s) { s.paperNo = "2026061501"; }), false, "저장실패",
         "저장된 전표를 먼저 조회하십시오.", "저장실패", "Hãy tra cứu phiếu đã lưu trước."},
    };
    for (const Case& c : cases)
        for (const auto& [language, title, text] :
             {std::tuple{"", c.koreanTitle, c.korean}, std::tuple{"1", c.vietnameseTitle, c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            numbertest::WorkLanguage work(language);
            const fabric::SampleUseOutcome out = fabric::fnSaveSampleUse(shell->session(), c.slip, c.isNew, {}, "TESTER");
            EXPECT_EQ(out.title, QString::fromUtf8(title));
            EXPECT_EQ(out.text, QString::fromUtf8(text));
        }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "0");
}

TEST_F(Knti02251Test, UpdateOfAReadSlipAndOfOneChangedElsewhere)

{
    fill();
    save();
    search(0);
    s->TXTLOT_NO->setText("L-9");
    s->CBOIPT_NAME->setText(QString::fromUtf8("외주"));
    // The room "외주" empties the knitter: the user picks one.
    EXPECT_EQ(s->txtSUB_CODE->Text(), "");
    EXPECT_EQ(s->txtSUB_NAME->Text(), "");
    EXPECT_EQ(messages().size(), 0);
    s->Data_Save();
    EXPECT_EQ(messages(), (QStringList{QString::fromUtf8("편직처 누락|편직처가 누락되었습니다. ")}));
    s->txtSUB_CODE->setText("0201");
    s->txtSUB_NAME->setText(QString::fromUtf8("편직하청"));
    EXPECT_EQ(save(), (QStringList{QString::fromUtf8("저장완료|자료가 저장되었습니다.")}));
    EXPECT_EQ(one("SELECT P_LOT_NO, IPT_CODE, SUB_COM, UP_SCODE FROM MK_FAB_CONV"), "L-9|05|0201|TESTER");

    // A read "외주" slip shows its own knitter, not the room's empty default.
    search(0);
    EXPECT_EQ(s->txtSUB_CODE->Text(), "0201");
    EXPECT_EQ(s->txtSUB_NAME->Text(), QString::fromUtf8("편직하청"));
    // Another workstation changes the slip meanwhile: this save is refused, the other change stays.
    ASSERT_TRUE(shell->exec("UPDATE MK_FAB_CONV SET ROLL_CNT = 7"));
    s->TXTLOT_NO->setText("L-10");
    const QStringList refused = save();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QString::fromUtf8("다른 사용자가 먼저 수정하였습니다"))) << refused[0];
    EXPECT_EQ(one("SELECT P_LOT_NO, ROLL_CNT FROM MK_FAB_CONV"), "L-9|7");
    // Cancelling the question writes nothing and says so.
    search(0);
    s->TXTLOT_NO->setText("L-11");
    EXPECT_EQ(save(platform::ID_CANCEL), (QStringList{QString::fromUtf8("저장실패|자료가 저장되지 않았습니다.")}));
    EXPECT_EQ(one("SELECT P_LOT_NO FROM MK_FAB_CONV"), "L-9");
    EXPECT_TRUE(dialogs.questionsInTransaction().isEmpty());
}

TEST_F(Knti02251Test, Delete)
{
    // A slip never saved: nothing to delete, said so.
    fill();
    messages();
    s->Data_del();
    EXPECT_EQ(messages(), (QStringList{QString::fromUtf8("자료삭제|삭제할 자료가 없습니다.")}));
    save();
    fill();
    save();
    search(1);
    EXPECT_EQ(s->TXTPAPER_NO->Text(), "2026061502");
    dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("선택하신 자료를 삭제하시겠습니까?"));
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "2");
    messages();
    dialogs.answerMessage(platform::ID_YES);
    s->Data_del();
    EXPECT_EQ(messages(), (QStringList{QString::fromUtf8("자료 삭제|선택하신 자료를 삭제하시겠습니까?"),
                                       QString::fromUtf8("자료삭제|자료가 삭제되었습니다.")}));
    EXPECT_EQ(one("SELECT PAPER_NO FROM MK_FAB_CONV"), "2026061501");
    EXPECT_EQ(s->ModeText(), QString::fromUtf8("추가"));

    // Another day: an ordinary user may read the slip but not delete it.
    s->Unload();
    s = nullptr;
    platform::Clock::set(QDateTime(QDate(2026, 6, 16), QTime(9, 0)));
    open();
    s->DATCHANGE_DATE->setText(kSampleUseToday);
    search(0);
    ASSERT_EQ(s->ModeText(), QString::fromUtf8("조회"));
    messages();
    s->Data_del();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QString::fromUtf8("과거 데이터는 삭제할 수 없습니다."))) << shown[0];
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "1");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti02251Test, SlipSearchKeepsTypedInputAndReadsSlipsWhoseStyleIsGone)
{
    fill();
    save();
    // Closed without a choice: nothing changes, the typed input stays.
    s->TXTLOT_NO->setText("TYPED");
    controls::setUserEdited(s->TXTLOT_NO, true);
    dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("저장"));
    search(std::nullopt);
    // The question came first (unsaved input); "No" let the search go on, which was then closed.
    ASSERT_NE(lastFinder(), nullptr);
    EXPECT_EQ(s->TXTLOT_NO->Text(), "TYPED");
    EXPECT_EQ(s->ModeText(), QString::fromUtf8("추가"));
    // Cancel at the question: no finder opens.
    const qsizetype before = dialogs.shown().size();
    dialogs.answerMessage(platform::ID_CANCEL);
    s->BTNOPEN_Click();
    for (qsizetype i = before; i < dialogs.shown().size(); ++i) EXPECT_NE(dialogs.shown()[i].kind, platform::DialogKind::Finder);

    // The styles gone: the slip still reads, their names empty.
    dialogs.answerMessage(platform::ID_NO);
    s->Data_Insert();
    ASSERT_TRUE(shell->exec("DELETE FROM MK_JSTYLE WHERE PO_NO IN ('P000000001', 'P000000009')"));
    search(0);
    EXPECT_EQ(s->ModeText(), QString::fromUtf8("조회"));
    EXPECT_EQ(s->TXTPO_NO->Text(), "P000000001");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NOS->Text(), "");
    EXPECT_EQ(s->TXTLOT_NO->Text(), "L-7");
    // On a read slip the search closed without a choice keeps it as it is.
    messages();
    search(std::nullopt);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(s->ModeText(), QString::fromUtf8("조회"));
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

// The date and number typed to narrow the search are no slip being typed: the search asks nothing
// over them alone, and over a lot typed beside them asks the unsaved-input question first.
TEST_F(Knti02251Test, TheSearchsConditionsAloneAskNoUnsavedQuestion)
{
    const struct {
        const char* what;
        std::vector<QWidget*> typed;
        bool asks;
    } cases[] = {
        {"the date", {s->DATCHANGE_DATE}, false},
        {"date and number", {s->DATCHANGE_DATE, s->TXTPAPER_NO}, false},
        {"the date and a lot", {s->DATCHANGE_DATE, s->TXTLOT_NO}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (QWidget* w : c.typed) controls::setUserEdited(w, true);
        if (c.asks) dialogs.answerMessage(platform::ID_CANCEL, QString::fromUtf8("입력 내용 확인"));
        else dialogs.answerFinder(std::nullopt, QString::fromUtf8("자료찾기"));
        s->BTNOPEN_Click();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
        EXPECT_EQ(s->fnHasUnsavedInput(), c.asks) << "staying keeps what was typed as typed";
        EXPECT_EQ(s->ModeText(), QString::fromUtf8("추가"));
        s->sbMarkSaved();
    }
}

// A slip chosen in the search that cannot be read is told in the error box, and the date and number
// the search wrote show again what they showed: a new slip typed is never left under the chosen
// slip's date and number, and a read slip (which the search lists alone) keeps its own. The read
// breaks on a renamed column of the combination names, which only the slip's own read takes.
TEST_F(Knti02251Test, AStoredSlipThatCannotBeReadLeavesTheBoxesAsTheyWere)
{
    fill();
    save();
    const auto shown = [this] {
        return QStringList{s->ModeText(), s->TXTPAPER_NO->Text(), s->DATCHANGE_DATE->Text(), s->TXTLOT_NO->Text()}.join('|');
    };
    const struct {
        const char* on;
        std::function<void()> ready;
    } cases[] = {
        {"a new slip, the date emptied to list every slip", [this] {
             fill();
             s->DATCHANGE_DATE->setText({});
             s->sbMarkSaved();
         }},
        {"a read slip", [this] { search(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        c.ready();
        const QString before = shown();
        gobjConnHolder->Connection()->execNative("ALTER TABLE MK_WS_PATTERN RENAME COLUMN GUBUN_NAME TO GUBUN_NAME_GONE");
        messages();
        search(0);
        const QStringList told = messages();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(gsMsgTitle() + "|")) << told[0];
        EXPECT_EQ(shown(), before);
        gobjConnHolder->Connection()->execNative("ALTER TABLE MK_WS_PATTERN RENAME COLUMN GUBUN_NAME_GONE TO GUBUN_NAME");
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "1");
}

TEST_F(Knti02251Test, StyleReferencedBySlipIsKept)
{
    fill();
    save();
    const QString held = one("SELECT COUNT(*) FROM MK_FAB_CONV WHERE P_PO_NO = 'P000000001'");
    EXPECT_EQ(held, "1");
    // The references declared for the slip table name both styles, the receipt and the room.
    bool mainStyle = false, sampleStyle = false, receipt = false;
    for (const app::CodeReference& r : fnFabricArea().references())
        if (r.table == "MK_FAB_CONV") {
            mainStyle |= r.referenced == "MK_JSTYLE" && r.columns.contains("P_PO_NO");
            sampleStyle |= r.referenced == "MK_JSTYLE" && r.columns.contains("PO_NO");
            receipt |= r.referenced == "SMP_MAIN";
        }
    EXPECT_TRUE(mainStyle && sampleStyle && receipt);
}

TEST_F(Knti02251Test, MainWorkLineFinder)
{
    // No style chosen: nothing listed.
    dialogs.answerFinder(std::nullopt);
    s->sbMainLine_Find();
    EXPECT_TRUE(finderRows().isEmpty());
    s->TxtCust_CODE->setText("0101");
    s->TXTPO_NO->setText("P000000001");
    // Black once in round 1 (two allocations), white; black of round 2 cancelled on the 15th.
    dialogs.answerFinder(std::nullopt);
    s->sbMainLine_Find();
    EXPECT_EQ(finderRows(), (QStringList{"WS-A|BLACK|1", "WS-A|WHITE|1"}));
    // Before the cancellation round 2 is listed too.
    s->DATCHANGE_DATE->setText("2026/06/09");
    dialogs.answerFinder(std::nullopt);
    s->sbMainLine_Find();
    EXPECT_EQ(finderRows().size(), 3);
    s->DATCHANGE_DATE->setText(kSampleUseToday);
    // A choice fills the line and leaves the lot as it was.
    s->TXTLOT_NO->setText("L-1");
    dialogs.answerFinder(1);
    key(s->TXTWS_STYLE, vbKeyReturn);
    EXPECT_EQ(QStringList({s->txtWS_NAME->Text(), s->TXTNAME_NO->Text(), s->TXTGUBUN_NAME->Text(), s->TXTSTEP->Text(),
                           s->TXTWS_SERL->Text(), s->TXTLOT_NO->Text()}),
              (QStringList{"WS-A", "2", "WHITE", "1", "1", "L-1"}));
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti02251Test, SampleLineFinder)
{
    s->TxtCust_CODES->setText("0101");
    // The find button: status 01/02 received by the date, a row per request line, a receipt
    // without lines once; the closed one (03), the later one and another customer's are not.
    dialogs.answerFinder(std::nullopt);
    s->TXTWS_STYLES->FindRequest();
    EXPECT_EQ(finderRows(), (QStringList{QString::fromUtf8("26-1-0042|몸판|1"), QString::fromUtf8("26-1-0042|소매|1"),
                                         "26-2-0046||"}));
    // A typed beginning: any status.
    s->TXTWS_STYLES->setText("26-1-004");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTWS_STYLES, vbKeyReturn);
    EXPECT_EQ(finderRows().size(), 3); // 0042 twice and the closed 0043; 0046 is "26-2-..."
    EXPECT_TRUE(finderRows().join(' ').contains("26-1-0043"));
    // Enter on the empty box is the find button's list.
    s->TXTWS_STYLES->setText("");
    dialogs.answerFinder(0);
    key(s->TXTWS_STYLES, vbKeyF9);
    EXPECT_EQ(s->TXTSMP_NO->Text(), kSmp42);
    EXPECT_EQ(s->TXTWS_STYLES->Text(), "26-1-0042");
    EXPECT_EQ(s->CBOBODY_GUBUN->Text(), "01");
    EXPECT_EQ(s->CBOBODY_NAME->Text(), QString::fromUtf8("몸판"));
    EXPECT_EQ(s->TXTSERL->Text(), "1");
    // Body parts in code order.
    EXPECT_EQ(s->CBOBODY_NAME->List(0), QString::fromUtf8("몸판"));
    EXPECT_EQ(s->CBOBODY_NAME->List(2), QString::fromUtf8("카라"));
    // Rooms in use only, in code order.
    EXPECT_EQ(s->CBOIPT_NAME->ListCount(), 3);
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti02251Test, NamePairs)
{
    // An exact name fills the code without a finder.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0101");
    EXPECT_EQ(lastFinder(), nullptr);
    // A beginning opens the finder narrowed to it (a customer no longer trading is not offered).
    s->txtCust_NAMES->setText(QString::fromUtf8("가나"));
    dialogs.answerFinder(1);
    key(s->txtCust_NAMES, vbKeyReturn);
    EXPECT_EQ(finderRows().size(), 2);
    EXPECT_EQ(s->TxtCust_CODES->Text(), "0102");
    s->txtCust_NAMES->setText(QString::fromUtf8("다라"));
    dialogs.answerFinder(std::nullopt);
    key(s->txtCust_NAMES, vbKeyReturn);
    EXPECT_TRUE(finderRows().isEmpty());
    EXPECT_EQ(s->txtCust_NAMES->Text(), "");
    EXPECT_EQ(s->TxtCust_CODES->Text(), "");
    // A style typed before its customer is not found and is cleared.
    s->TXTSTYLE_NOS->setText(QString::fromUtf8("샘플A"));
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NOS, vbKeyReturn);
    EXPECT_EQ(s->TXTSTYLE_NOS->Text(), "");
    EXPECT_EQ(s->TXTPO_NOS->Text(), "");
    // The sample style list: the customer's open "샘플..." styles only; the main-work list all open ones.
    s->TxtCust_CODES->setText("0101");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NOS, vbKeyF9);
    EXPECT_EQ(finderRows(), (QStringList{QString::fromUtf8("샘플A")}));
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyF9);
    EXPECT_EQ(finderRows(), (QStringList{"ST-1", QString::fromUtf8("샘플A")}));
    // A name holding a quote is matched as typed.
    s->txtSUB_NAME->setText("O'Neil");
    dialogs.answerFinder(std::nullopt);
    key(s->txtSUB_NAME, vbKeyReturn);
    EXPECT_EQ(s->txtSUB_CODE->Text(), "");
    // The mill's shown name stands as the knitter's pair.
    s->CBOIPT_NAME->setText(QString::fromUtf8("1검단"));
    key(s->txtSUB_NAME, vbKeyReturn);
    EXPECT_EQ(s->txtSUB_CODE->Text(), "0001");
    EXPECT_EQ(s->txtSUB_NAME->Text(), "H.S.Tx.");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti02251Test, AnotherCustomerOrStyleEmptiesWhatWasChosenUnderTheOneBefore)
{
    fill();
    // The sample customer chosen again: its style and receipt are no longer its, the line goes.
    s->txtCust_NAMES->setText(QString::fromUtf8("가나상회"));
    key(s->txtCust_NAMES, vbKeyReturn);
    EXPECT_EQ(s->TxtCust_CODES->Text(), "0102");
    EXPECT_EQ(QStringList({s->TXTPO_NOS->Text(), s->TXTSMP_NO->Text(), s->TXTWS_STYLES->Text(), s->TXTSERL->Text(),
                           s->CBOBODY_GUBUN->Text(), s->CBOBODY_NAME->Text()}),
              QStringList({"", "", "", "", "", ""}));
    // The same customer typed again keeps everything under it.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(s->TXTPO_NO->Text(), "P000000001");
    EXPECT_EQ(s->TXTGUBUN_NAME->Text(), "BLACK");
    // Another main-work customer: the style, the worksheet, the combination and the round go.
    s->txtCust_NAME->setText(QString::fromUtf8("가나상회"));
    key(s->txtCust_NAME, vbKeyReturn);
    EXPECT_EQ(QStringList({s->TXTPO_NO->Text(), s->TXTSTYLE_NO->Text(), s->TXTWS_SERL->Text(), s->txtWS_NAME->Text(),
                           s->TXTNAME_NO->Text(), s->TXTGUBUN_NAME->Text(), s->TXTSTEP->Text()}),
              QStringList({"", "", "", "", "", "", ""}));
    EXPECT_EQ(s->TXTLOT_NO->Text(), "L-7");

    // Boxes filled past the lookups: the save refuses a style of another customer.
    fill();
    s->TXTPO_NOS->setText("P000000002");
    messages();
    s->Data_Save();
    EXPECT_EQ(messages(), (QStringList{QString::fromUtf8("입력오류|선택한 항목이 위의 거래처나 STYLE과 맞지 않습니다. 다시 선택하십시오.")}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_FAB_CONV"), "0");
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(Knti02251Test, TheRoomSetsTheKnitter)
{
    const struct {
        const char* room;
        const char* code;
        const char* name;
    } cases[] = {{"1검단", "0001", "H.S.Tx."}, {"외주", "", ""}, {"외주 검단실", "", ""}, {"1검단", "0001", "H.S.Tx."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        s->txtSUB_CODE->setText("0201");
        s->CBOIPT_NAME->setText(QString::fromUtf8(c.room));
        EXPECT_EQ(s->CBOIPT_CODE->Text(), s->CBOIPT_CODE->List(s->CBOIPT_NAME->ListIndex()));
        EXPECT_EQ(s->txtSUB_CODE->Text(), QString::fromUtf8(c.code));
        EXPECT_EQ(s->txtSUB_NAME->Text(), QString::fromUtf8(c.name));
    }
}

TEST_F(Knti02251Test, OffersInsertSaveDeleteAndExit)
{
    s->Data_Query(); // F2 does nothing
    EXPECT_EQ(s->ModeText(), QString::fromUtf8("추가"));
    EXPECT_EQ(s->DATCHANGE_DATE->Text(), kSampleUseToday);
    EXPECT_FALSE(s->TXTGUBUN_NAME->isEnabled());
    EXPECT_FALSE(s->TXTSTEP->isEnabled());
    EXPECT_FALSE(s->CBOBODY_NAME->isEnabled());
    EXPECT_EQ(s->txtSUB_CODE->Text(), "");
}

} // namespace
