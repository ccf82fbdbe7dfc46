// The master screens' own grid writers with another workstation at the same rows: each screen reads,
// a second real connection changes or deletes a row it shows, and the screen's save is refused with
// the box, writing nothing, the other's change kept; read again, the save goes through.
#include "masters/masters_fixture.h"

#include <functional>

#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "masters/materials/KNTI0012.h"
#include "masters/plant/KNTI0112.h"

namespace {

using namespace masterstest;

const QString kStaleRefusal = QStringLiteral("저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");


// One writer: the screen opened on its latest date, the edit a user makes there, and the stored
// rows the save must leave as the other workstation left them.
struct Writer {
    const char* name;
    const char* screen;
    std::function<void(Screen*)> edit;
    const char* otherWrites;
    const char* stored; // the rows read back, "|" between fields, ";" between rows
};

int gamaRow(KNTI0112* s, const QString& needles) { return s->SS->SearchCol(3, 0, -1, needles, ss::SearchWhole); }

void gamaMark(Screen* screen, const char* letter)
{
    auto* s = static_cast<KNTI0112*>(screen);
    const int row = gamaRow(s, QStringLiteral("2640"));
    s->SS->SetText(5, row, QStringLiteral("12"));
    s->SS->SetText(0, row, QString::fromLatin1(letter));
}

const char* kGama = "SELECT CHIM_CNT + '|' + CAST(HAVE_CNT AS VARCHAR) FROM MK_GAMA WHERE STD_DATE = '2031/01/01' ORDER BY CHIM_CNT";
const char* kPrices = "SELECT ISNULL(CAST(Y.UNIT_PRICE AS VARCHAR), '') + '|' + CAST(B.STD_PRICE AS VARCHAR) FROM MK_BOX_PRICE B "
                      "LEFT JOIN MK_YARN_PRICE Y ON Y.STD_DATE = B.STD_DATE";

std::vector<Writer> masterWriters()
{
    return {
        {"machines held, a row's counts changed, update", "KNTI0112", [](Screen* s) { gamaMark(s, "U"); },
         "UPDATE MK_GAMA SET HAVE_CNT = 11 WHERE CHIM_CNT = '2640'", "2280|6;2640|11"},
        {"machines held, a row's counts changed, delete", "KNTI0112", [](Screen* s) { gamaMark(s, "D"); },
         "UPDATE MK_GAMA SET HAVE_CNT = 11 WHERE CHIM_CNT = '2640'", "2280|6;2640|11"},
        {"machines held, the row deleted, update", "KNTI0112", [](Screen* s) { gamaMark(s, "U"); },
         "DELETE FROM MK_GAMA WHERE CHIM_CNT = '2640'", "2280|6"},
        {"machines held, another row of the date changed, update", "KNTI0112", [](Screen* s) { gamaMark(s, "U"); },
         "UPDATE MK_GAMA SET HAVE_CNT = 7 WHERE CHIM_CNT = '2280'", "2280|7;2640|10"},
        {"loss prices, the yarn price changed", "KNTI0012",
         [](Screen* s) { static_cast<KNTI0012*>(s)->FLTBOX_PRICE->setValue(4000); },
         "UPDATE MK_YARN_PRICE SET UNIT_PRICE = 29000", "29000|3500"},
        {"loss prices, the yarn price deleted", "KNTI0012",
         [](Screen* s) { static_cast<KNTI0012*>(s)->FLTBOX_PRICE->setValue(4000); }, "DELETE FROM MK_YARN_PRICE",
         "|3500"},
    };
}

class SecondWorkstationTest : public MastersTest {
public:
    SecondWorkstationTest()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES "
                         "('30', '40', '01', '원사판매'), ('30', '41', '01', '박스판매'), ('30', '42', '01', '원단판매')"));
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX00', '싱글저지', 1)"));
        ASSERT_TRUE(exec("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV, ETC) VALUES "
                         "('2031/01/01', 'HTX00', '2640', '30', 10, 4, NULL), "
                         "('2031/01/01', 'HTX00', '2280', '30', 6, 0, NULL)"));
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2031/01/01', '01', 28000)"));
        ASSERT_TRUE(exec("INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE, UNIT_PRICE, BOX_KG) VALUES "
                         "('2031/01/01', '01', 3500, 4375, 1.25)"));
        for (const char* screen : {"KNTI0112", "KNTI0012"}) ASSERT_TRUE(shell_->grant(QString::fromLatin1(screen)));
    }

    // The screen reads, the other workstation changes the rows (before the save, or `instant`: held
    // open and committed while the save waits for their lock), the save is refused and the other's
    // change kept; read again, the user's change goes over it.
    void run(const Writer& w, bool instant)
    {
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(exec("DELETE FROM MK_GAMA WHERE STD_DATE = '2031/01/01'"));
        ASSERT_TRUE(exec("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV) VALUES "
                         "('2031/01/01', 'HTX00', '2640', '30', 10, 4), ('2031/01/01', 'HTX00', '2280', '30', 6, 0)"));
        ASSERT_TRUE(exec("DELETE FROM MK_YARN_PRICE"));
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2031/01/01', '01', 28000)"));
        ASSERT_TRUE(exec("UPDATE MK_BOX_PRICE SET STD_PRICE = 3500, UNIT_PRICE = 4375"));
        Screen* s = fnScreenLoad(QString::fromLatin1(w.screen));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
        press(BTN_BOTTOM);
        w.edit(s);
        boxes();
        if (instant) {
            ASSERT_TRUE(shell_->execElsewhereDuring({QString::fromLatin1(w.otherWrites)}, [&] { press(BTN_SAVE); }));
        } else {
            ASSERT_TRUE(shell_->execElsewhere(QString::fromLatin1(w.otherWrites)));
            press(BTN_SAVE);
        }
        EXPECT_EQ(boxes().value(0), kStaleRefusal);
        const char* stored = QByteArray(w.screen) == "KNTI0112" ? kGama : kPrices;
        EXPECT_EQ(rows(QString::fromLatin1(stored)).join(';'), QString::fromLatin1(w.stored));
        // Read again, the user's change goes over the other's.
        press(BTN_BOTTOM);
        w.edit(s);
        boxes();
        press(BTN_SAVE);
        EXPECT_TRUE(boxes().value(0).startsWith(QStringLiteral("저장완료|"))) << rows(QString::fromLatin1(stored)).join(';');
        s->close();
    }
};

TEST_F(SecondWorkstationTest, ASaveOverAnotherWorkstationsChangeIsRefusedAndKeepsIt)
{
    for (const Writer& w : masterWriters()) run(w, false);
}

// The change held open by a session outside the program's turn of writers (psql, the floor's
// system) and committed in the instant of the save, while it waits for the rows' lock.
TEST_F(SecondWorkstationTest, AChangeCommittedInTheInstantOfTheSaveIsRefused)
{
    for (const Writer& w : masterWriters()) run(w, true);
}

} // namespace
