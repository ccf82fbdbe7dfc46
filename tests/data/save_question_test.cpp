// The question a save asks before it writes: asked with no transaction open, after the refusals
// (a refused save asks nothing), and the refusals checked again inside the transaction that
// writes, where another workstation's change since the question is still refused.
#include "data_fixture.h"

#include "app/messages.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "data/binding/form_save.h"
#include "data/binding/save_question.h"
#include "platform/transaction_watch.h"

namespace {

using platform::ID_CANCEL;
using platform::ID_OK;

class SaveQuestion : public datatest::DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        dialogs.setFailQuestionsInTransaction(true);
        int n = 0;
        sbForm_AddField(fields, &code, "CUST_CODE", FLD_KEY, n);
        sbForm_AddField(fields, &seq, "SEQ", FLD_KEY, n);
        sbForm_AddField(fields, &memo, "MEMO", 0, n);
        code.setText("0001");
        seq.setText("1");
        memo.setText("new");
    }

    // A screen's save; `meanwhile` is what another workstation commits while the question is on
    // the screen (after the first attempt was rolled back, before the question).
    bool save(const QString& mode, const QString& meanwhile = {})
    {
        db::DbSession db(conn());
        int attempt = 0;
        return fnSaveInTrans(db, [&] {
            if (++attempt == 1 && !meanwhile.isEmpty())
                platform::TransactionWatch::whenClosed([this, meanwhile] { ASSERT_TRUE(exec(meanwhile)); });
            return fnFormSave(mode, "TST151", fields, db, 1, 0);
        });
    }

public:
    cText code, memo;
    TextBox seq;
    std::vector<FieldControlInfo> fields;
};

TEST_F(SaveQuestion, AskedOutsideTheTransactionAndOnlyWhenTheSaveCanGoAhead)
{
    struct Case {
        const char* what;
        QString mode;
        bool rowExists;
        std::function<void(SaveQuestion&)> prepare;
        QString meanwhile;
        std::optional<int> answer; // none: no question may come
        bool saved;
        int statusMsg;
        QString stored; // MEMO of 0001/1 afterwards ("" none)
    };
    const QString storeFirst = "INSERT INTO TST151 (CUST_CODE, SEQ, MEMO) VALUES ('0001', 1, 'theirs')";
    const QString deleteFirst = "DELETE FROM TST151";
    const Case cases[] = {
        {"an insert answered OK", gsModeInsert, false, {}, {}, ID_OK, true, 7, "new"},
        {"an insert cancelled", gsModeInsert, false, {}, {}, ID_CANCEL, false, 9, ""},
        {"an update answered OK", gsModeQuery, true, {}, {}, ID_OK, true, 15, "new"},
        {"a delete cancelled", gsModeDelete, true, {}, {}, ID_CANCEL, false, 4, "old"},
        {"an empty key is refused before any question", gsModeInsert, false,
         [](SaveQuestion& t) { t.seq.setText(""); }, {}, std::nullopt, false, 9, ""},
        {"a record stored by another workstation during the question", gsModeInsert, false, {}, storeFirst, ID_OK,
         false, 8, "theirs"},
        {"a record deleted by another workstation during the question", gsModeQuery, true, {}, deleteFirst, ID_OK,
         false, 16, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        code.setText("0001");
        seq.setText("1");
        memo.setText("new");
        if (c.prepare) c.prepare(*this);
        if (c.rowExists) { ASSERT_TRUE(exec("INSERT INTO TST151 (CUST_CODE, SEQ, MEMO) VALUES ('0001', 1, 'old')")); }
        if (c.answer) dialogs.answerMessage(*c.answer);
        const int before = dialogs.shown().size();
        EXPECT_EQ(save(c.mode, c.meanwhile), c.saved);
        EXPECT_EQ(status(), gsMsg(c.statusMsg));
        int asked = 0;
        for (int i = before; i < dialogs.shown().size(); ++i)
            if ((dialogs.shown()[i].flags & platform::MB_ICON_MASK) == platform::MB_QUESTION) ++asked;
        EXPECT_EQ(asked, c.answer ? 1 : 0);
        EXPECT_EQ(count("TST151"), c.stored.isEmpty() ? 0 : 1);
        if (!c.stored.isEmpty()) { EXPECT_EQ(one("SELECT MEMO FROM TST151"), c.stored); }
        EXPECT_TRUE(dialogs.questionsInTransaction().isEmpty()) << dialogs.questionsInTransaction().join(", ").toStdString();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        ASSERT_TRUE(exec("DELETE FROM TST151"));
    }
}

// A save outside fnSaveInTrans with a transaction of its own still asks (and the dialog service
// notes the question), so no screen writes without the user's word.
TEST_F(SaveQuestion, AQuestionInAnotherTransactionIsNotedAndStillAsked)
{
    dialogs.setFailQuestionsInTransaction(false);
    dialogs.answerMessage(ID_OK);
    db::DbSession db(conn());
    ASSERT_TRUE(db.BeginTrans());
    EXPECT_FALSE(fnFormSave(gsModeInsert, "TST151", fields, db, 1, 0));
    ASSERT_TRUE(db.CommitTrans());
    EXPECT_EQ(dialogs.questionsInTransaction().size(), 1);
    EXPECT_EQ(count("TST151"), 1);
}

} // namespace
