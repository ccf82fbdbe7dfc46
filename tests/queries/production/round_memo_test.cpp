// The round memo writer by itself over the production log's day: one round by its step, every
// round of a worksheet, an emptied memo, a quote, blanks and letter case, several runs in one
// transaction, and the refusals (another memo since the read, a round gone, too long).
#include "db/db_session.h"
#include "orders/round_memo.h"
#include "queries/production/production_log_fixture.h"

namespace round_memo_test {

using orders::RoundMemo;
using orders::RoundMemoWrite;
using queriestest::ProductionLogDay;

const QString kRead = "O'NEIL 전달";

RoundMemo jersey(std::optional<int> step, const QString& memo, const QString& read = kRead)
{
    return {"0002", "P1", 1, step, "ST-A", memo, read};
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

} // namespace round_memo_test
