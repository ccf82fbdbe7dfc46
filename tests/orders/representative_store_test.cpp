// Representative styles: a new one with its members, the "관리/종료" option of a stored one, a
// member added twice, the delete of the whole group, each in one transaction.
#include "orders_fixture.h"

#include "orders/representative_store.h"

namespace {

using namespace orders;
using orderstest::OrdersTest;

TEST_F(OrdersTest, RepresentativeStyles)
{
    db::DbSession db(gobjConnHolder->Connection());
    const auto members = [&] { return one("SELECT COUNT(*) FROM MK_MSTYLE_SUB WHERE MPO_NO = '2031030001'"); };
    ASSERT_TRUE(fnRepresentativeAdd(db, "0001", "2031030001", "Y", "2031030001"));
    ASSERT_TRUE(fnRepresentativeAdd(db, "0001", "2031030001", "Y", "2031030002"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE"), "1");
    EXPECT_EQ(members(), "2");
    // A member added under the other option leaves the stored group's option as it is.
    QString stored;
    ASSERT_TRUE(fnRepresentativeAdd(db, "0001", "2031030001", "N", "2031030003", &stored));
    EXPECT_EQ(one("SELECT USE_YN FROM MK_MSTYLE"), "Y");
    EXPECT_EQ(stored, "Y");
    ASSERT_TRUE(exec("DELETE FROM MK_MSTYLE_SUB WHERE PO_NO = '2031030003'"));

    EXPECT_FALSE(fnRepresentativeAdd(db, "0001", "2031030001", "Y", "2031030002"));
    EXPECT_EQ(boxes(), QStringList{"스타일 중복|이미 존재하는 스타일입니다."});
    EXPECT_FALSE(fnRepresentativeAdd(db, "", "2031030001", "Y", "2031030003"));
    EXPECT_FALSE(fnRepresentativeAdd(db, "0001", "", "Y", "2031030003"));
    EXPECT_EQ(boxes(), (QStringList{"거래처누락|거래처를 선택하십시오.", "대표 스타일 오류|대표 스타일을 잘못 입력하였습니다."}));
    EXPECT_EQ(members(), "2");

    ASSERT_TRUE(fnRepresentativeSave(db, "0001", "2031030001", "N", {"2031030002"}));
    EXPECT_EQ(one("SELECT USE_YN FROM MK_MSTYLE"), "N") << "a stored representative's option is saved";
    EXPECT_EQ(members(), "1");

    ASSERT_TRUE(exec("DROP TABLE MK_MSTYLE"));
    EXPECT_FALSE(fnRepresentativeDelete(db, "0001", "2031030001"));
    const QStringList told = boxes();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("자료삭제|자료가 삭제되지 않았습니다.\r\n")) << told[0].toStdString();
    EXPECT_EQ(members(), "1") << "the members' delete is undone with the failed header delete";
}

// The option another workstation saved (or a representative it created) after the screen read it
// is not written over: the save is refused whole, its member deletes too.
TEST_F(OrdersTest, ARepresentativeChangedElsewhereIsNotWrittenOver)
{
    db::DbSession db(gobjConnHolder->Connection());
    ASSERT_TRUE(fnRepresentativeAdd(db, "0001", "2031030001", "Y", "2031030002"));
    struct Case {
        const char* what;
        std::optional<QString> read;
        bool saved;
    };
    const Case cases[] = {
        {"read as stored", QString("Y"), true},
        {"changed since it was read", QString("Y"), false}, // the first case left "N"
        {"stored since it was read as new", QString(""), false},
        {"not read", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes();
        const QString before = one("SELECT USE_YN FROM MK_MSTYLE");
        EXPECT_EQ(fnRepresentativeSave(db, "0001", "2031030001", "N", {"2031030002"}, c.read), c.saved);
        if (!c.saved) {
            EXPECT_EQ(boxes(), QStringList{"저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오."});
            EXPECT_EQ(one("SELECT USE_YN FROM MK_MSTYLE"), before);
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "1");
        } else {
            ASSERT_TRUE(exec("INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0001', '2031030001', '2031030002')"));
        }
    }
}

TEST_F(OrdersTest, RepresentativeDeleteTakesTheGroup)
{
    db::DbSession db(gobjConnHolder->Connection());
    ASSERT_TRUE(fnRepresentativeAdd(db, "0001", "2031030001", "Y", "2031030002"));
    ASSERT_TRUE(fnRepresentativeDelete(db, "0001", "2031030001"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE") + one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "00");
    EXPECT_FALSE(fnRepresentativeDelete(db, "0001", "2031030001"));
    EXPECT_EQ(boxes(), QStringList{"자료삭제|삭제할 자료가 없습니다."});
    // Members listed under a group whose own row is gone are deleted with it, not refused.
    ASSERT_TRUE(fnRepresentativeAdd(db, "0001", "2031030001", "Y", "2031030002"));
    ASSERT_TRUE(exec("DELETE FROM MK_MSTYLE"));
    EXPECT_TRUE(fnRepresentativeDelete(db, "0001", "2031030001"));
    EXPECT_EQ(boxes(), QStringList{});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MSTYLE_SUB"), "0");
}

} // namespace
