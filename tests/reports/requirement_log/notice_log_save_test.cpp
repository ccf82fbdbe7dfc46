// The daily requirement notice log's memo save over the fixture: the rows the query fills, the memos
// as typed into them, one transaction through the round memo writer.
#include "db/registry.h"
#include "notice_log_fixture.h"
#include "orders/round_memo.h"
#include "reports/requirement_log/notice_log.h"
#include "reports/requirement_log/notice_log_procedures.h"

namespace {

using reports::NoticeLogRow;
using namespace reports::notice;

class NoticeLogSave : public reportstest::NoticeLogData {
protected:
    void SetUp() override
    {
        NoticeLogData::SetUp();
        reports::sbRegisterNoticeLogProcedures(db::Registry::instance());
    }

    // The grid's rows of the day for customer 0002 (P1 round 1 of two lines, P2's two worksheets).
    std::vector<NoticeLogRow> queried()
    {
        reports::NoticeLogConditions c;
        c.day = reportstest::kNoticeDay;
        c.customer = "0002";
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(reports::fnNoticeLogStatement(c))) << s.ErrorText().toStdString();
        std::vector<QStringList> records;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
            records.push_back(f);
        }
        return reports::fnNoticeLogFill(records, -1);
    }

    // The memo typed into the group's first line (the merged cell shows it) of PO `po`, worksheet `serl`.
    static void type(std::vector<NoticeLogRow>& rows, const QString& po, int serl, const QString& memo)
    {
        for (NoticeLogRow& r : rows)
            if (r.kind == NoticeLogRow::Line && r.cell(kPo) == po && r.cell(kSerial).toInt() == serl) {
                r.cells[kMemo - 1] = memo;
                return;
            }
        ADD_FAILURE() << "no line of " << po.toStdString();
    }

    orders::RoundMemoWrite save(const std::vector<NoticeLogRow>& rows)
    {
        db::DbSession s(gobjConnHolder->Connection());
        return orders::fnSaveRoundMemos(s, reports::fnNoticeLogMemos(rows));
    }

    QString stored(const char* po, int serl)
    {
        return one(QStringLiteral("SELECT COALESCE(SOYO_MEMO, '<null>') FROM MK_WS_STYLE WHERE PO_NO = '%1' AND WS_SERL = %2 AND STEP = 1")
                          .arg(QLatin1String(po))
                          .arg(serl));
    }
    QStringList memos() { return {stored("P1", 1), stored("P2", 1), stored("P2", 2)}; }
};

TEST_F(NoticeLogSave, OneWritePerEditedRound)
{
    const auto rows = queried();
    // P1's two lines, its cut row and its subtotal give one round; P2's two worksheets two
    const auto m = reports::fnNoticeLogMemos(rows);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(QStringList({m[0].po + "/" + QString::number(m[0].wsSerl), m[1].po + "/" + QString::number(m[1].wsSerl),
                           m[2].po + "/" + QString::number(m[2].wsSerl)}),
              QStringList({"P1/1", "P2/1", "P2/2"}));

    const struct {
        const char* what;
        const char* po;
        int serl;
        QString memo;
        QStringList after;
    } cases[] = {
        {"unedited: nothing written", "P1", 1, "NOTE 1", {"NOTE 1", "<null>", "SECOND"}},
        {"a quote as typed, blanks trimmed", "P1", 1, "  O'NEIL first  ", {"O'NEIL first", "<null>", "SECOND"}},
        {"the second worksheet of one fabric name keeps its own", "P2", 2, "B ONLY", {"NOTE 1", "<null>", "B ONLY"}},
        {"the first worksheet too", "P2", 1, "A ONLY", {"NOTE 1", "A ONLY", "SECOND"}},
        {"emptied: the stored memo cleared", "P1", 1, "", {"", "<null>", "SECOND"}},
        {"blanks over null: untouched", "P2", 1, "   ", {"NOTE 1", "<null>", "SECOND"}},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = CASE WHEN PO_NO = 'P1' THEN 'NOTE 1' WHEN WS_SERL = 2 THEN 'SECOND' END "
                         "WHERE COM_CODE = '0002'"));
        auto typed = queried();
        type(typed, k.po, k.serl, k.memo);
        const auto w = save(typed);
        EXPECT_EQ(w.outcome, orders::RoundMemoWrite::Saved) << k.what;
        EXPECT_EQ(memos(), k.after) << k.what;
    }
}

TEST_F(NoticeLogSave, NothingOrAll)
{
    // no data rows: an empty transaction, saved
    EXPECT_EQ(save({}).outcome, orders::RoundMemoWrite::Saved);

    // another workstation's memo since the query: refused, the first edit undone with it
    auto rows = queried();
    type(rows, "P1", 1, "MINE");
    type(rows, "P2", 2, "MINE TOO");
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = 'THEIRS' WHERE PO_NO = 'P2' AND WS_SERL = 2"));
    auto w = save(rows);
    EXPECT_EQ(w.outcome, orders::RoundMemoWrite::Changed);
    EXPECT_EQ(orders::fnRoundMemoRefusalText(w), "다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오. (STYLE NO: ST-2 / 1)");
    EXPECT_EQ(memos(), QStringList({"NOTE 1", "<null>", "THEIRS"}));

    // an unedited round another workstation changed keeps its memo
    rows = queried();
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = 'LATER' WHERE PO_NO = 'P2' AND WS_SERL = 1"));
    type(rows, "P1", 1, "MINE");
    EXPECT_EQ(save(rows).outcome, orders::RoundMemoWrite::Saved);
    EXPECT_EQ(memos(), QStringList({"MINE", "LATER", "THEIRS"}));

    // a round gone halfway: everything as before
    rows = queried();
    type(rows, "P1", 1, "AGAIN");
    type(rows, "P2", 1, "GONE");
    ASSERT_TRUE(exec("DELETE FROM MK_WS_STYLE WHERE PO_NO = 'P2' AND WS_SERL = 1"));
    EXPECT_EQ(save(rows).outcome, orders::RoundMemoWrite::Missing);
    EXPECT_EQ(stored("P1", 1), "MINE");
}

TEST_F(NoticeLogSave, TooLongRefusedBeforeAnyWrite)
{
    auto rows = queried();
    type(rows, "P2", 2, QString(201, 'x'));
    db::DbSession s(gobjConnHolder->Connection());
    const QString refusal = orders::fnRoundMemoSizeRefusal(s, reports::fnNoticeLogMemos(rows));
    EXPECT_TRUE(refusal.contains("ST-2 / 1")) << refusal.toStdString();
    type(rows, "P2", 2, QString(200, 'x'));
    EXPECT_EQ(orders::fnRoundMemoSizeRefusal(s, reports::fnNoticeLogMemos(rows)), "");
}

} // namespace
