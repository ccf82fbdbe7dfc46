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

TEST(TranslationCache, DoesNotCacheFailures)
{
    TranslationCache cache;
    EXPECT_THROW(cache.get("SELECT 'x"), TranslateError);
    EXPECT_THROW(cache.get("SELECT 'x"), TranslateError);
}

} // namespace
} // namespace db::sql::testing
