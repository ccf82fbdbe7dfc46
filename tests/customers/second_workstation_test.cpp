// The customer screens' deletes with another workstation at the same rows: each screen reads, a
// second real connection changes or adds a row the delete would take along, and the delete is
// refused with the box, the other's change kept; read again, the delete goes through.
#include "customers/customers_fixture.h"

#include <functional>

#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "controls/boxes/combo_box.h"
#include "customers/buyers_and_brands/KNTI0006.h"
#include "customers/terms/KNTI0007.h"
#include "customers/terms/KNTI01077.h"

namespace {

using customerstest::ID_OK;

const QString kStaleRefusal = QStringLiteral("저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");

class SecondWorkstationTest : public customerstest::CustomersTest {
public:
    SecondWorkstationTest()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
    void SetUp() override
    {
        CustomersTest::SetUp();
        ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('AD01', 'ADIDAS'), ('NK01', 'NIKE')"));
        ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0101', '001', '니트본부')"));
        ASSERT_TRUE(exec("INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0101', '001', '002', 'B')"));
        for (const char* screen : {"KNTI0006", "KNTI01077"}) ASSERT_TRUE(shell_->grant(QString::fromLatin1(screen)));
    }
    // Opens the screen again as its menu entry does (the rights granted once).
    template <class T>
    T* load(const char* id)
    {
        Screen* s = fnScreenLoad(QString::fromLatin1(id));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return static_cast<T*>(s);
    }
    void run(bool instant);
};

// One writer: the stored rows it starts from, the screen read and the user's edit, the delete, and
// the rows read back, which the refused delete must leave as the other workstation left them.
struct Writer {
    const char* name;
    const char* screen;
    const char* otherWrites;
    const char* stored; // "|" between fields, ";" between rows
};

const char* kBuyerTeams = "SELECT B.BUY_CODE, COALESCE(D.DIV_CODE, ''), COALESCE(D.DIVISION, '') FROM MK_BUYER B "
                          "LEFT JOIN MK_DIVISION D ON D.BUY_CODE = B.BUY_CODE WHERE B.BUY_CODE = 'AD01' ORDER BY D.DIV_CODE";
const char* kDivisionTeams = "SELECT TEAM_CODE, COALESCE(TEAM_NAME, '') FROM TSL157 WHERE PART_CODE = '002' ORDER BY TEAM_CODE";

// The buyer grid's save that deletes a buyer with its teams and the division's delete of ticked
// teams, each with the other workstation's change made before the delete, or `instant`: held open
// and committed while the delete waits for the rows' lock (a team another session adds then holds
// no lock the delete could wait on, and is left out).
void SecondWorkstationTest::run(bool instant)
{
    const std::vector<Writer> writers = {
        {"buyer delete, one of its teams renamed", "KNTI0006",
         "UPDATE MK_DIVISION SET DIVISION = 'TRAIL' WHERE BUY_CODE = 'AD01' AND DIV_CODE = '001'",
         "AD01|001|TRAIL;AD01|002|ORIGINALS"},
        {"buyer delete, a team added to it", "KNTI0006",
         "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('AD01', '003', 'GOLF')",
         "AD01|001|RUNNING;AD01|002|ORIGINALS;AD01|003|GOLF"},
        {"buyer delete, another buyer's teams changed only", "KNTI0006",
         "UPDATE MK_DIVISION SET DIVISION = 'AIR' WHERE BUY_CODE = 'NK01'", nullptr},
        {"ticked team delete, the team renamed", "KNTI01077",
         "UPDATE TSL157 SET TEAM_NAME = 'a2' WHERE PART_CODE = '002' AND TEAM_CODE = '001'", "001|a2;002|b"},
        {"ticked team delete, the team deleted", "KNTI01077", "DELETE FROM TSL157 WHERE PART_CODE = '002' AND TEAM_CODE = '001'",
         "002|b"},
        {"ticked team delete, a team added to the division", "KNTI01077",
         "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0101', '001', '002', '003', 'c')",
         "001|a;002|b;003|c"},
    };
    for (const Writer& w : writers) {
        const QString theirs = QString::fromLatin1(w.otherWrites);
        if (instant && theirs.startsWith(QLatin1String("INSERT"))) continue;
        SCOPED_TRACE(std::string(w.name) + (instant ? ", in the instant of the delete" : ""));
        ASSERT_TRUE(exec("DELETE FROM MK_DIVISION"));
        ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) SELECT 'AD01', 'ADIDAS' WHERE NOT EXISTS "
                         "(SELECT 1 FROM MK_BUYER WHERE BUY_CODE = 'AD01')"));
        ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('AD01', '001', 'RUNNING'), "
                         "('AD01', '002', 'ORIGINALS'), ('NK01', '001', '')"));
        ASSERT_TRUE(exec("DELETE FROM TSL157"));
        ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES "
                         "('0101', '001', '002', '001', 'a'), ('0101', '001', '002', '002', 'b')"));
        const bool buyers = QByteArray(w.screen) == "KNTI0006";
        KNTI0006* b = nullptr;
        KNTI01077* d = nullptr;
        // Reads the rows and marks the delete the user makes there.
        const std::function<void()> readAndMark = [&] {
            if (buyers) {
                b->Data_Query1();
                b->SS1->SetActiveCell(1, 1);
                b->Data_Query();
                b->SS1->MarkRowsDeleted();
            } else {
                d->txtdept_code->setText("001");
                d->txtdept_code->LostFocus();
                d->SS->Click(3, 1);
                ASSERT_EQ(d->txtpart_code->Text(), "002");
                d->ss1->SetText(3, 1, "1");
            }
        };
        const std::function<bool()> remove = [&] {
            if (buyers) {
                dialogs.answerMessage(ID_OK, "자료를 저장하시겠습니까?");
                return b->Data_Save1();
            }
            d->Data_del();
            return true;
        };
        if (buyers) {
            b = load<KNTI0006>("KNTI0006");
        } else {
            gsCustCode = QStringLiteral("0101");
            gsCustName = QStringLiteral("한빛");
            d = load<KNTI01077>("KNTI01077");
        }
        readAndMark();
        bool removed = false;
        if (instant) {
            boxes();
            ASSERT_TRUE(shell_->execElsewhereDuring({theirs}, [&] { removed = remove(); }));
        } else {
            ASSERT_TRUE(shell_->execElsewhere(theirs));
            boxes();
            removed = remove();
        }
        const QString stored = QString::fromLatin1(buyers ? kBuyerTeams : kDivisionTeams);
        if (!w.stored) {
            // A change to rows the delete does not take goes with no refusal.
            EXPECT_TRUE(removed);
            EXPECT_TRUE(boxes().filter(kStaleRefusal).isEmpty());
            EXPECT_EQ(count("MK_DIVISION", "BUY_CODE = 'AD01'"), 0);
            EXPECT_EQ(one("SELECT DIVISION FROM MK_DIVISION WHERE BUY_CODE = 'NK01'"), "AIR");
        } else {
            EXPECT_FALSE(buyers && removed);
            EXPECT_TRUE(boxes().contains(kStaleRefusal));
            EXPECT_EQ(rows(stored).join(';'), QString::fromLatin1(w.stored));
            // Read again, the delete goes through.
            readAndMark();
            boxes();
            EXPECT_TRUE(remove());
            const QString done = boxes().join('\n');
            EXPECT_FALSE(done.contains(kStaleRefusal)) << done.toStdString();
            if (buyers)
                EXPECT_EQ(count("MK_BUYER", "BUY_CODE = 'AD01'"), 0);
            else
                EXPECT_EQ(count("TSL157", "TEAM_CODE = '001'"), 0) << rows(stored).join(';').toStdString();
        }
        (buyers ? static_cast<Screen*>(b) : static_cast<Screen*>(d))->close();
    }
}

TEST_F(SecondWorkstationTest, ADeleteOverAnotherWorkstationsChangeIsRefusedAndKeepsIt) { run(false); }

// The change held open by a session outside the program's turn of writers (psql, the floor's
// system) and committed in the instant of the delete, while it waits for the rows' lock.
TEST_F(SecondWorkstationTest, AChangeCommittedInTheInstantOfTheSaveIsRefused) { run(true); }

// The business units' grid save, which compares each ticked row's stored unit with the one read,
// meets a unit another session sets or deletes and commits while the save waits for that row.
TEST_F(SecondWorkstationTest, AUnitCommittedInTheInstantOfTheSaveIsRefused)
{
    ASSERT_TRUE(shell_->grant(QStringLiteral("KNTI0007")));
    const struct {
        const char* name;
        const char* otherWrites;
        const char* stored;
    } cases[] = {
        {"the unit changed there", "UPDATE MK_DEPT SET DEPT_CODE = '03', DEPT_NAME = 'X' WHERE DIV_CODE = '001'", "001|03"},
        {"the unit deleted there", "DELETE FROM MK_DEPT WHERE DIV_CODE = '001'", ""},
    };
    const char* kUnits = "SELECT DIV_CODE, DEPT_CODE FROM MK_DEPT ORDER BY DIV_CODE";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM MK_DIVISION"));
        ASSERT_TRUE(exec("DELETE FROM MK_DEPT"));
        ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('AD01', '001', 'RUNNING'), "
                         "('AD01', '002', 'ORIGINALS')"));
        ASSERT_TRUE(exec("INSERT INTO MK_DEPT (COM_CODE, BUY_CODE, DIV_CODE, DEPT_CODE, DEPT_NAME) VALUES "
                         "('0101', 'AD01', '001', '02', '봉제사업부')"));
        auto* s = load<KNTI0007>("KNTI0007");
        s->TxtCust_CODE->setText("0101");
        s->sbCustomerChosen();
        s->SS1_Click(2, 1);
        s->cboDEPT_NAME->setListIndex(1);
        s->BTNSELECT_ALL_Click();
        boxes();
        ASSERT_TRUE(shell_->execElsewhereDuring({QString::fromLatin1(c.otherWrites)}, [&] { s->Data_Save(); }));
        EXPECT_EQ(boxes(), QStringList{kStaleRefusal});
        EXPECT_EQ(rows(QString::fromLatin1(kUnits)).join(';'), QString::fromLatin1(c.stored));
        // Read again, the save goes through.
        s->Data_Query();
        s->BTNSELECT_ALL_Click();
        s->Data_Save();
        EXPECT_EQ(rows(QString::fromLatin1(kUnits)).join(';'), QStringLiteral("001|01;002|01"));
        s->close();
    }
}

} // namespace
