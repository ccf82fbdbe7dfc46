// Invoice books and numbers: the larger of the stored numbers and the register, plus one, the
// register advanced with it; and several workstations taking numbers at once.
#include <atomic>
#include <thread>

#include "fabric/fabric_fixture.h"
#include "fabric/invoices/invoice_numbers.h"

namespace {

using fabrictest::FabricDb;

// The cases also fix the precedence: a return gives R1 even for a sample style in room 02, and a
// sample style gives 0 whatever the group. Without a room the book is the leading character alone.
TEST(InvoiceBook, LetterByKindThenTheRoomsLastCharacter)
{
    struct Case {
        bool isReturn;
        const char *style, *group, *room, *book;
    };
    for (const Case& c : std::vector<Case>{{false, "ST-1", "HTX00", "02", "D2"},
                                           {false, "ST-1", "KNT01", "02", "S2"},
                                           {false, "샘플 A", "HTX00", "02", "02"},
                                           {false, "A샘플", "KNT01", "", "0"},
                                           {false, "ST-1", "KNT01", "", "S"},
                                           {true, "샘플", "HTX00", "02", "R1"}})
        EXPECT_EQ(fabric::fnInvoiceBook(c.isReturn, c.style, c.group, c.room), QString(c.book)) << c.style << " " << c.group;
}

class InvoiceNumbers : public FabricDb {
protected:
    // The reason is gathered in a local first, so a test that does not care can leave `error` out.
    // When it is given, it is overwritten on success too.
    QString take(const QString& yymm, const QString& book, QString* error = nullptr)
    {
        QString why;
        const QString n = fabric::fnTakeInvoiceNumber(*session, yymm, book, &why);
        if (error) *error = why;
        return n;
    }
};

TEST_F(InvoiceNumbers, NextAfterTheStoredNumbersAndTheRegister)
{
    struct Case {
        const char* what;
        QStringList stored;
        const char* registered; // "" none
        const char* next;       // "" refused
    };
    // The passed-over numbers are chosen to show if they were counted: 0000099999 read as a number
    // would lead to 100000 instead of 000011. After 999999 the next would need a seventh digit, so
    // the take is refused.
    const std::vector<Case> cases = {
        {"first of the month and book", {}, "", "000001"},
        {"after the highest stored", {"000001", "000123"}, "", "000124"},
        {"register above the stored", {"000005"}, "000007", "000008"},
        {"stored above the register", {"000012"}, "000009", "000013"},
        {"past the old 16-bit limit", {"032767"}, "", "032768"},
        {"numbers typed with letters passed over", {"000004", "12A456", "ZZ0001"}, "", "000005"},
        {"a longer typed number passed over", {"0000099999", "000010"}, "", "000011"},
        {"no number left", {"999999"}, "", ""},
    };
    // Each case gets a month of its own, 2024/01 onwards, so the numbers and register rows of one
    // case cannot reach the next. This leaves room for twelve cases.
    int month = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString yymm = QString("2024/%1").arg(month++, 2, 10, QChar('0'));
        for (const QString& paper : c.stored) ASSERT_TRUE(header("D2", paper, yymm + "/10")) << lastError;
        // Without a row here the register starts empty for the month, and the check after the take
        // shows that the take itself created it.
        if (QString(c.registered) != "") {
            ASSERT_TRUE(exec(QString("INSERT INTO MK_CHULHA_MAXNUM VALUES ('%1', 'D2', '%2')").arg(yymm, c.registered)));
        }
        QString error;
        EXPECT_EQ(take(yymm, "D2", &error), QString(c.next)) << error;
        if (QString(c.next).isEmpty()) {
            EXPECT_TRUE(error.contains("모두 사용")) << error;
        } else {
            EXPECT_EQ(one("SELECT PAPER_NO FROM MK_CHULHA_MAXNUM WHERE CHUL_YYMM = '" + yymm + "' AND BOOK_NO = 'D2'"), QString(c.next));
        }
    }
}

TEST_F(InvoiceNumbers, BooksAndMonthsCountApart)
{
    ASSERT_TRUE(header("S1", "000041", "2024/06/10"));
    EXPECT_EQ(take("2024/06", "S1"), "000042");
    EXPECT_EQ(take("2024/06", "D1"), "000001");
    EXPECT_EQ(take("2024/07", "S1"), "000001");
    EXPECT_EQ(take("2024/06", "R1"), "000001");
    // No invoice 000042 was ever stored, only taken, so 000043 can come only from the register.
    EXPECT_EQ(take("2024/06", "S1"), "000043");
    QString error;
    // A month not written with a slash, or an empty book, yields an empty string instead of a
    // number.
    EXPECT_EQ(take("2024-06", "S1", &error), "");
    EXPECT_EQ(take("2024/06", "", &error), "");
}

// Three workstations take numbers of one month and book at once, each in its own short
// transaction: every number once, dense, and the register at the last.
TEST_F(InvoiceNumbers, WorkstationsTakingNumbersAtOnceNeverShareOne)
{
    constexpr int kWriters = 3, kTakes = 8;
    // The connections are opened here on the main thread; each thread then builds its own session
    // on its own connection.
    std::vector<std::shared_ptr<db::Connection>> connections;
    for (int w = 0; w < kWriters; ++w) connections.push_back(openWorkstation());
    std::vector<QStringList> taken(kWriters);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w)
        threads.emplace_back([&, w] {
            db::DbSession s(connections[size_t(w)]);
            // Each thread reports in and waits for the others, so that the takes overlap instead
            // of running one thread after another.
            ++ready;
            while (ready < kWriters) std::this_thread::yield();
            for (int k = 0; k < kTakes; ++k) {
                QString error;
                // Each thread appends only to its own list, and the outer vector keeps its size,
                // so no lock is needed. The error text is joined to the number so that a failed
                // take shows up in the comparison below.
                taken[size_t(w)] << fabric::fnTakeInvoiceNumber(s, "2024/06", "D2", &error) + error;
            }
        });
    for (std::thread& t : threads) t.join();
    QStringList all;
    for (const QStringList& t : taken) all += t;
    // The order in which the threads got their numbers is open, so the lists are merged and
    // sorted. Six padded digits sort as text in numeric order, and 3 x 8 takes must give exactly
    // 000001 to 000024.
    all.sort();
    QStringList expected;
    for (int n = 1; n <= kWriters * kTakes; ++n) expected << QString("%1").arg(n, 6, 10, QChar('0'));
    EXPECT_EQ(all, expected);
    EXPECT_EQ(one("SELECT PAPER_NO FROM MK_CHULHA_MAXNUM WHERE CHUL_YYMM = '2024/06' AND BOOK_NO = 'D2'"), expected.last());
}

} // namespace
