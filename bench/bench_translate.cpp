// Translation speed on a typical long screen query (2 KB: joins, a derived table, a linked
// server, CONVERT, ISNULL, +, CASE and a subquery), uncached and through the cache; and of one
// batch of many INSERTs, as a grid save sends it (the time a statement should not grow with the
// batch).
#include <benchmark/benchmark.h>

#include "db/sql/translator.h"

namespace translate_bench {

namespace {

// The text is only translated, never executed, so the tables it names need not exist. Aliases are
// reused at different levels: A is MK_YARN_IPHA_MAIN inside the first derived table and the name
// of that whole derived table outside it. Any edit changes the measured work, so timings before
// and after it do not compare.
const char* const kStatement =
    " SELECT \r\n"
    " A.INNO, A.ADDDATE, A.COM_CODE, D.SNAME AS COM_NAME, Z.STYLE_NO, A.YARN_CODE, F.YARN_NAME, A.LOT_NO, A.BRAND \r\n"
    " , CONVERT(VARCHAR(10), DATEADD(D, -1, DATEADD(M, 1, LEFT(A.ADDDATE, 7) + '/01')), 111) AS EX_DATE \r\n"
    " , CASE WHEN Z.STYLE_NO LIKE '샘플%' THEN '샘플' ELSE ISNULL(C.VINA_CODE, '') + '(' + ISNULL(C.VINA_COLOR, '') + ')' END AS VINA \r\n"
    " , ISNULL(A.YARN_KG, 0) AS YARN_KG \r\n"
    " , ISNULL(B.KG, 0) AS SCM_KG \r\n"
    " , ISNULL(A.YARN_KG, 0) - ISNULL(B.KG, 0) AS CHAI_KG \r\n"
    " , (SELECT MAX(STD_DATE) FROM MK_BOX_PRICE P WHERE P.YARN_CODE = A.YARN_CODE) AS PRICE_DATE \r\n"
    " FROM \r\n"
    " ( \r\n"
    " SELECT A.IPHA_NO AS INNO, A.IPHA_DATE AS ADDDATE, A.COM_CODE, A.PO_NO \r\n"
    "   , B.YARN_CODE, B.LOT_NO, B.BRAND, SUM(B.YARN_KG) AS YARN_KG \r\n"
    " FROM MK_YARN_IPHA_MAIN A \r\n"
    " INNER JOIN MK_YARN_IPHA B \r\n"
    "   ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE \r\n"
    " WHERE A.IPHA_DATE = '2026/12/05' \r\n"
    " GROUP BY A.IPHA_NO, A.IPHA_DATE, A.COM_CODE, A.PO_NO, B.YARN_CODE, B.LOT_NO, B.BRAND \r\n"
    " UNION ALL \r\n"
    " SELECT A.PAPER_NO AS INNO, A.BANSONG_DATE AS ADDDATE, A.COM_CODE, PO_NO \r\n"
    "   , B.YARN_CODE, B.LOT_NO, B.BRAND, SUM(B.YARN_KG) * -1 AS YARN_KG \r\n"
    " FROM MK_BANSONG A \r\n"
    " INNER JOIN MK_BANSONG_SUB B \r\n"
    "   ON A.PAPER_NO = B.PAPER_NO AND A.BANSONG_DATE = B.BANSONG_DATE \r\n"
    " WHERE A.BANSONG_DATE = '2026/12/05' \r\n"
    " GROUP BY A.PAPER_NO, A.BANSONG_DATE, A.COM_CODE, A.PO_NO, B.YARN_CODE, B.LOT_NO, B.BRAND \r\n"
    " ) A \r\n"
    " INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE \r\n"
    " LEFT OUTER JOIN MK_SYARN C ON A.PO_NO = C.PO_NO AND A.YARN_CODE = C.YARN_CODE \r\n"
    " FULL OUTER JOIN \r\n"
    " ( \r\n"
    " SELECT C.PONO, D.YCODE, B.COLOR, SUM(A.JUL) AS JUL, SUM(A.WGT) AS KG, A.BRAND, A.LOTNO \r\n"
    " FROM HSVINA.LINKSCM.dbo.PDIN A \r\n"
    " LEFT OUTER JOIN HSVINA.LINKSCM.dbo.PDORDERIN B ON A.PDINNO = B.PDINNO \r\n"
    " LEFT OUTER JOIN HSVINA.LINKSCM.dbo.PDORDER C ON B.JAKNO = C.JAKNO \r\n"
    " WHERE INNO LIKE '9316%' \r\n"
    "   AND LEFT(A.JDATE, 4) + '/' + SUBSTRING(A.JDATE, 6, 2) + '/' + RIGHT(A.JDATE, 2) = '2026/12/05' \r\n"
    " GROUP BY C.PONO, D.YCODE, B.COLOR, A.BRAND, A.LOTNO \r\n"
    " ) B \r\n"
    " ON Z.PONO = B.PONO AND C.VINA_CODE = B.YCODE AND A.LOT_NO = B.LOTNO \r\n"
    " INNER JOIN MK_YARN_CODE F ON A.YARN_CODE = F.YARN_CODE \r\n"
    " LEFT OUTER JOIN TSL15 D ON A.COM_CODE = D.CODE \r\n"
    " WHERE 1=1 AND A.COM_CODE = '0001' AND Z.STYLE_NO NOT LIKE '샘플%' \r\n"
    " ORDER BY Z.STYLE_NO, YARN_NAME, A.LOT_NO ";

db::sql::Options options()
{
    db::sql::Options o;
    // Both names are ignored and the answer is a constant, so the four-part HSVINA.LINKSCM.dbo
    // names need no configured server and the lookup adds next to nothing to the timing.
    o.resolveDatabase = [](const std::string&, const std::string&) -> std::optional<std::string> { return "scm"; };
    return o;
}

void BM_TranslateUncached(benchmark::State& state)
{
    // Built once outside the loop, so the timing leaves out setting up the options.
    db::sql::Options o = options();
    for (auto _ : state) benchmark::DoNotOptimize(db::sql::translate(kStatement, o));
    // Length in bytes without the terminator; a Korean character counts as several.
    state.counters["bytes"] = static_cast<double>(std::char_traits<char>::length(kStatement));
}
BENCHMARK(BM_TranslateUncached);

void BM_TranslateCached(benchmark::State& state)
{
    db::sql::TranslationCache cache(options());
    std::string text = kStatement; // a fresh string each call, as the screens build them
    // Fills the cache before timing starts; otherwise the first timed call would include a full
    // translation.
    cache.get(text);
    for (auto _ : state) benchmark::DoNotOptimize(cache.get(text));
}
BENCHMARK(BM_TranslateCached);

// Statements are separated by a line end alone, without a semicolon, so the translator has to find
// each boundary itself. The doubled quote and the N prefix put string scanning into every row. For
// k = 98 the code is '98' and SORT_NO is 98 % 97 = 1. A count of zero gives an empty batch.
std::string insertBatch(int statements)
{
    std::string batch;
    for (int k = 0; k < statements; ++k)
        batch += "INSERT INTO TCF011 (GROUP_CODE, CODE, CODE_NAME, REMARK, SORT_NO) VALUES ('A1', '" +
                 std::to_string(k) + "', N'원사 코드 " + std::to_string(k) + "', 'it''s', " + std::to_string(k % 97) + ")\r\n";
    return batch;
}

void BM_TranslateInsertBatch(benchmark::State& state)
{
    const std::string batch = insertBatch(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(db::sql::translate(batch));
    // Items are statements, so the rate stays level across batch sizes while the cost per
    // statement is constant, and falls if it grows with the batch.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::size_t reserved = 0;
    // One more translation, outside the timed loop. Capacity is summed instead of size to show
    // memory held beyond the text: if each step reserved room for the whole batch, MB_reserved
    // would grow with the square of the statement count while MB_text grows linearly.
    for (const db::sql::Step& step : db::sql::translate(batch).steps) reserved += step.sql.capacity();
    state.counters["MB_reserved"] = double(reserved) / 1e6;
    state.counters["MB_text"] = double(batch.size()) / 1e6;
}
// Each size is four times the one before, so linear translation shows as about four times the
// milliseconds.
BENCHMARK(BM_TranslateInsertBatch)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace translate_bench
