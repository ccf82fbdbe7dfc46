// The yarn screens' writers with another workstation at the same rows: each screen reads, a second
// real connection changes, stores or deletes what it shows, and the screen's save or delete is
// refused with the box, writing nothing, the other's change kept; read again, it goes through.
#include <functional>

#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "masters/masters_fixture.h"
#include "yarn/receipts/KNTI02281.h"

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
    void otherWrites(const QString& sql)
    {
        db::DbSession other(shell_->openWorkstation());
        ASSERT_TRUE(other.ExecuteSql(sql)) << other.ErrorText().toStdString() << " in " << sql.toStdString();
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
        if (stored)
            ASSERT_TRUE(exec(QString::fromLatin1(kCheckInsert) + checkBox(1) + ", " + checkBox(2)));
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
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        storeCheck(w.checkStored);
        read();
        otherWrites(QString::fromLatin1(w.otherWrites));
        boxes();
        w.write();
        EXPECT_EQ(lastBox(), kStale);
        EXPECT_EQ(rows(QString::fromLatin1(kCheck)).join(';'), QString::fromLatin1(w.stored));
        // Read again, the user's save or delete goes over the other's change.
        read();
        w.write();
        EXPECT_EQ(lastBox(), w.done);
    }
}

} // namespace
