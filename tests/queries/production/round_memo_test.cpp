// The round memo writer by itself over the production log's day: one round by its step, every
// round of a worksheet (as they were read, also when they differed), an emptied memo, a quote,
// blanks and letter case, several runs in one transaction, and the refusals (another memo since
// the read, in any of the rounds, a round added or gone, too long); the read of the rounds; and
// the shipping log's one-round saves racing the production log's save over every round on
// workstations of their own.
#include "db/db_session.h"
#include "orders/round_memo.h"
#include "queries/production/production_log_fixture.h"
#include "race_support.h"

namespace round_memo_test {

using orders::RoundMemo;
using orders::RoundMemoWrite;
using queriestest::ProductionLogDay;

const QString kRead = "O'NEIL 전달";

RoundMemo jersey(std::optional<int> step, const QString& memo, const QString& read = kRead,
                 std::vector<std::pair<int, QString>> roundsRead = {})
{
    return {"0002", "P1", 1, step, "ST-A", memo, read, std::move(roundsRead)};
}

class RoundMemoWriter : public ProductionLogDay {
protected:
    // The memos of JERSEY's three rounds and of FLEECE, '~' for NULL.
    QString memos()
    {
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult("SELECT COALESCE(SOYO_MEMO, '~') FROM MK_WS_STYLE WHERE PO_NO IN ('P1', 'P2') AND WS_SERL = 1 "
                                 "ORDER BY PO_NO, STEP"));
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0);
        return out.join('|');
    }
};

TEST_F(RoundMemoWriter, CasesInOneTransaction)
{
    const QString start = "O'NEIL 전달|O'NEIL 전달|O'NEIL 전달|FLEECE MEMO";
    const struct {
        const char* name;
        const char* before; // another workstation's statement since the read, or nullptr
        std::vector<RoundMemo> runs;
        RoundMemoWrite::Outcome outcome;
        int saved;
        QString after;
        const char* refused; // style / step named
    } cases[] = {
        {"one round by its step", nullptr, {jersey(2, "  2차 먼저 ")}, RoundMemoWrite::Saved, 1,
         "O'NEIL 전달|2차 먼저|O'NEIL 전달|FLEECE MEMO", ""},
        {"every round of the worksheet", nullptr, {jersey({}, "LOT 'A' 우선")}, RoundMemoWrite::Saved, 1,
         "LOT 'A' 우선|LOT 'A' 우선|LOT 'A' 우선|FLEECE MEMO", ""},
        {"an emptied memo stored as the empty text", nullptr, {jersey({}, "   ")}, RoundMemoWrite::Saved, 1, "|||FLEECE MEMO", ""},
        {"blanks around: nothing to write", nullptr, {jersey({}, " O'NEIL 전달  ")}, RoundMemoWrite::Saved, 0, start, ""},
        {"letter case is a change", nullptr, {jersey(1, "o'neil 전달")}, RoundMemoWrite::Saved, 1,
         "o'neil 전달|O'NEIL 전달|O'NEIL 전달|FLEECE MEMO", ""},
        {"two runs", nullptr, {jersey(3, "X"), {"0002", "P2", 1, 1, "ST-B", "Y", "FLEECE MEMO"}}, RoundMemoWrite::Saved, 2,
         "O'NEIL 전달|O'NEIL 전달|X|Y", ""},
        {"the round's memo changed since: the first run goes back too",
         "UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P2'",
         {jersey(3, "X"), {"0002", "P2", 1, 1, "ST-B", "Y", "FLEECE MEMO"}}, RoundMemoWrite::Changed, 0,
         "O'NEIL 전달|O'NEIL 전달|O'NEIL 전달|THEIRS", "ST-B/1"},
        {"every round changed since", "UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P1'", {jersey({}, "X")},
         RoundMemoWrite::Changed, 0, "THEIRS|THEIRS|THEIRS|FLEECE MEMO", "ST-A/-"},
        {"one round of them changed since (the shipping log saves one)",
         "UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P1' AND STEP = 2", {jersey({}, "X")}, RoundMemoWrite::Changed, 0,
         "O'NEIL 전달|THEIRS|O'NEIL 전달|FLEECE MEMO", "ST-A/-"},
        {"rounds that differed when read, each still as read",
         "UPDATE MK_WS_STYLE SET SOYO_MEMO = CASE STEP WHEN 1 THEN '1차' WHEN 3 THEN NULL ELSE SOYO_MEMO END WHERE PO_NO = 'P1'",
         {jersey({}, "X", kRead, {{1, "1차"}, {2, kRead}, {3, ""}})}, RoundMemoWrite::Saved, 1, "X|X|X|FLEECE MEMO", ""},
        {"rounds that differed when read, one changed since",
         "UPDATE MK_WS_STYLE SET SOYO_MEMO = CASE STEP WHEN 1 THEN 'THEIRS' ELSE SOYO_MEMO END WHERE PO_NO = 'P1'",
         {jersey({}, "X", kRead, {{1, "1차"}, {2, kRead}, {3, kRead}})}, RoundMemoWrite::Changed, 0,
         "THEIRS|O'NEIL 전달|O'NEIL 전달|FLEECE MEMO", "ST-A/-"},
        {"a round added since the read", nullptr, {jersey({}, "X", kRead, {{1, kRead}, {2, kRead}})}, RoundMemoWrite::Changed, 0,
         start, "ST-A/-"},
        {"blanks added elsewhere are no change", "UPDATE MK_WS_STYLE SET SOYO_MEMO = ' O''NEIL 전달 ' WHERE PO_NO = 'P1' AND STEP = 2",
         {jersey(2, "X")}, RoundMemoWrite::Saved, 1, "O'NEIL 전달|X|O'NEIL 전달|FLEECE MEMO", ""},
        {"a NULL memo read as empty", "UPDATE MK_WS_STYLE SET SOYO_MEMO = NULL WHERE PO_NO = 'P2'",
         {{"0002", "P2", 1, 1, "ST-B", "NEW", ""}}, RoundMemoWrite::Saved, 1, "O'NEIL 전달|O'NEIL 전달|O'NEIL 전달|NEW", ""},
        {"a round gone", nullptr, {jersey(9, "X")}, RoundMemoWrite::Missing, 0, start, "ST-A/9"},
        {"a worksheet without rounds", nullptr, {{"0002", "P1", 7, {}, "ST-A", "X", ""}}, RoundMemoWrite::Missing, 0, start, "ST-A/-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = 'O''NEIL 전달' WHERE PO_NO = 'P1'"));
        ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = 'FLEECE MEMO' WHERE PO_NO = 'P2'"));
        if (c.before) {
            ASSERT_TRUE(exec(c.before));
        }
        db::DbSession s(gobjConnHolder->Connection());
        const RoundMemoWrite w = orders::fnSaveRoundMemos(s, c.runs);
        EXPECT_EQ(w.outcome, c.outcome) << w.error.toStdString();
        EXPECT_EQ(w.saved, c.saved);
        EXPECT_EQ(memos(), c.after);
        EXPECT_FALSE(gobjConnHolder->Connection()->inTransaction());
        if (*c.refused) {
            EXPECT_EQ(w.style + "/" + (w.step ? QString::number(*w.step) : "-"), c.refused);
            EXPECT_TRUE(orders::fnRoundMemoRefusalText(w).contains("(STYLE NO: ST-")) << orders::fnRoundMemoRefusalText(w).toStdString();
        }
    }
    // The empty text is stored as such, never as NULL; no audit column is written.
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_EQ(orders::fnSaveRoundMemos(s, {jersey({}, "")}).outcome, RoundMemoWrite::Saved);
    EXPECT_EQ(count("MK_WS_STYLE", "PO_NO = 'P1' AND SOYO_MEMO = ''"), 3);
    EXPECT_EQ(count("MK_WS_STYLE", "UP_SCODE IS NOT NULL OR UP_DATE IS NOT NULL"), 0);
}

TEST_F(RoundMemoWriter, FailedStatementAndSizeRefusal)
{
    db::DbSession s(gobjConnHolder->Connection());
    // Longer than the column's 200 characters: named by its style and round, before anything.
    EXPECT_EQ(orders::fnRoundMemoSizeRefusal(s, {jersey({}, QString(200, QChar(u'가')))}), "");
    const QString refusal = orders::fnRoundMemoSizeRefusal(s, {jersey(2, QString(201, QChar(u'가')))});
    EXPECT_TRUE(refusal.contains("ST-A / 2")) << refusal.toStdString();
    EXPECT_EQ(orders::fnRoundMemoSizeRefusal(s, {jersey(2, QString(201, QChar(u'가')), QString(201, QChar(u'가')))}), "")
        << "an unchanged memo is not written";

    // A statement the database refuses: the first run goes back with it, the reason kept.
    auto c = gobjConnHolder->Connection();
    if (c->isServer())
        c->execNative("CREATE FUNCTION knt_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "IF NEW.po_no = 'P2' THEN RAISE EXCEPTION 'planted'; END IF; RETURN NEW; END $$; "
                      "CREATE TRIGGER knt_test_refuse BEFORE UPDATE ON mk_ws_style FOR EACH ROW EXECUTE FUNCTION knt_test_refuse()");
    else
        c->execNative("CREATE TRIGGER KNT_TEST_REFUSE BEFORE UPDATE ON MK_WS_STYLE WHEN NEW.PO_NO = 'P2' "
                      "BEGIN SELECT RAISE(ABORT, 'planted'); END");
    const RoundMemoWrite w = orders::fnSaveRoundMemos(s, {jersey({}, "X"), {"0002", "P2", 1, 1, "ST-B", "Y", "FLEECE MEMO"}});
    EXPECT_EQ(w.outcome, RoundMemoWrite::Failed);
    EXPECT_TRUE(w.error.contains("planted")) << w.error.toStdString();
    EXPECT_EQ(w.style, "ST-B");
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(memos(), "O'NEIL 전달|O'NEIL 전달|O'NEIL 전달|FLEECE MEMO");
}

TEST_F(RoundMemoWriter, TheRoundsAsTheyStand)
{
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = CASE STEP WHEN 1 THEN ' 1차 ' WHEN 3 THEN NULL ELSE SOYO_MEMO END "
                     "WHERE PO_NO = 'P1' AND WS_SERL = 1"));
    db::DbSession s(gobjConnHolder->Connection());
    const std::optional<orders::RoundMemosRead> read =
        orders::fnReadRoundMemos(s, {{"0002", "P1", 1}, {"0002", "P2", 1}, {"0002", "P1", 9}, {"0003", "P1", 1}});
    ASSERT_TRUE(read.has_value());
    const orders::RoundMemosRead want = {
        {{"0002", "P1", 1}, {{1, "1차"}, {2, kRead}, {3, ""}}},
        {{"0002", "P2", 1}, {{1, "FLEECE MEMO"}}},
    };
    EXPECT_EQ(*read, want) << "trimmed, NULL as empty; a worksheet without rounds left out, nor another worksheet of the style";
    EXPECT_TRUE(orders::fnReadRoundMemos(s, {})->empty());
}

// Workstations of their own on one database.
class RoundMemoRace : public RoundMemoWriter {
protected:
    RoundMemoRace()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
};

// The shipping log saves one round's memo while the production log saves its memo over every
// round, all read before: whichever writes first stands, each later one is refused, and nothing
// that was said saved is written over.
TEST_F(RoundMemoRace, OneRoundSavesAndTheWorksheetsSaveLoseNothing)
{
    constexpr int kTries = 12;
    const auto connections = racetest::fnWorkstations(4, [this] { return shell_->openWorkstation(); });
    for (int t = 0; t < kTries; ++t) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = 'O''NEIL 전달' WHERE PO_NO = 'P1'"));
        // Writer 0 the production log over every round, writers 1 to 3 the shipping log on round 1 to 3.
        const std::vector<RoundMemo> runs = {jersey({}, "ALL", kRead, {{1, kRead}, {2, kRead}, {3, kRead}}), jersey(1, "R1"),
                                             jersey(2, "R2"), jersey(3, "R3")};
        std::vector<RoundMemoWrite::Outcome> outcomes(runs.size(), RoundMemoWrite::Failed);
        const QStringList failures = racetest::fnRace(connections, 1, [&](db::DbSession& s, int w, int) {
            // the save over every round a little later from try to try, so that it also lands between the others
            if (w == 0) std::this_thread::sleep_for(std::chrono::milliseconds(t % 4 * 2));
            const RoundMemoWrite r = orders::fnSaveRoundMemos(s, {runs[std::size_t(w)]});
            outcomes[std::size_t(w)] = r.outcome;
            return r.outcome == RoundMemoWrite::Saved || r.outcome == RoundMemoWrite::Changed ? QString() : r.error;
        });
        ASSERT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
        const QStringList stored = memos().split('|');
        if (outcomes[0] == RoundMemoWrite::Saved) {
            EXPECT_EQ(stored.mid(0, 3), QStringList({"ALL", "ALL", "ALL"}));
            for (int w = 1; w <= 3; ++w) EXPECT_EQ(outcomes[std::size_t(w)], RoundMemoWrite::Changed) << w;
        } else {
            EXPECT_EQ(outcomes[0], RoundMemoWrite::Changed);
            for (int w = 1; w <= 3; ++w) {
                EXPECT_EQ(outcomes[std::size_t(w)], RoundMemoWrite::Saved) << w;
                EXPECT_EQ(stored.value(w - 1), QString("R%1").arg(w)) << "round " << w << " as saved";
            }
        }
    }
}

} // namespace round_memo_test
