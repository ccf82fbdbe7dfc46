#include "translator_support.h"

namespace db::sql::testing {
namespace {

TEST(TranslationCache, ReturnsTheSameTranslationForTheSameText)
{
    int resolved = 0;
    Options o;
    o.resolveDatabase = [&](const std::string&, const std::string&) -> std::optional<std::string> {
        ++resolved;
        return "scm";
    };
    TranslationCache cache(o, 2);
    auto a = cache.get("SELECT * FROM L.dbo.T");
    auto b = cache.get("SELECT * FROM L.dbo.T");
    EXPECT_EQ(a, b);
    EXPECT_EQ(resolved, 1);
    EXPECT_EQ(a->steps.at(0).sql, "SELECT * FROM scm.T");
}

TEST(TranslationCache, ForgetsTheLeastRecentlyUsedBeyondItsCapacity)
{
    TranslationCache cache({}, 2);
    auto one = cache.get("SELECT 1");
    auto two = cache.get("SELECT 2");
    EXPECT_EQ(cache.get("SELECT 1"), one); // 1 is now the most recent
    cache.get("SELECT 3");                 // evicts 2
    EXPECT_EQ(cache.get("SELECT 1"), one);
    EXPECT_NE(cache.get("SELECT 2"), two);
    cache.clear();
    EXPECT_NE(cache.get("SELECT 1"), one);
}

// Long generated batches (a grid save) are no reason to hold on to memory.
TEST(TranslationCache, KeepsWithinItsByteBudget)
{
    TranslationCache cache({}, 100, 100); // bytes of source and translated text
    const std::string big = "INSERT INTO T VALUES (1) INSERT INTO T VALUES (2) INSERT INTO T VALUES (3)";
    auto first = cache.get(big);
    EXPECT_NE(cache.get(big), first); // larger than the budget alone: never kept
    auto one = cache.get("SELECT 1 AS A FROM T"); // 20 + 20 bytes
    auto two = cache.get("SELECT 2 AS A FROM T");
    EXPECT_EQ(cache.get("SELECT 1 AS A FROM T"), one);
    cache.get("SELECT 3 AS A FROM T"); // 120 bytes in all: the least recent, 2, leaves
    EXPECT_EQ(cache.get("SELECT 1 AS A FROM T"), one);
    EXPECT_NE(cache.get("SELECT 2 AS A FROM T"), two);
}

TEST(TranslationCache, DoesNotCacheFailures)
{
    TranslationCache cache;
    EXPECT_THROW(cache.get("SELECT 'x"), TranslateError);
    EXPECT_THROW(cache.get("SELECT 'x"), TranslateError);
}

} // namespace
} // namespace db::sql::testing
