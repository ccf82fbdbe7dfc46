// The form save against the database: the three modes, what a refusal, a cancel or a failure
// reports, and that the caller's rollback undoes what a failed save began.
#include "data_fixture.h"

#include "app/globals.h"
#include "app/messages.h"
#include <QGridLayout>

#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/labels.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"
#include "data/binding/form_save.h"

namespace {

using platform::ID_CANCEL;
using platform::ID_OK;

// Binds seven controls to columns of TST151 and runs the form save over them. The descriptors in
// fields hold pointers to the member controls, so a test changes what is saved by changing a
// control, or by pointing a descriptor at another one.
class FormSave : public datatest::DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        int n = 0;
        sbForm_AddField(fields, &code, "CUST_CODE", FLD_KEY, n);
        sbForm_AddField(fields, &seq, "SEQ", FLD_KEY, n);
        sbForm_AddField(fields, &payTerm, "PAY_TERM", 0, n);
        // This is fields[3], the descriptor the caption test points at its own boxes by that
        // index; a field added above it shifts the index.
        sbForm_AddField(fields, &memo, "MEMO", 0, n);
        sbForm_AddField(fields, &useYn, "USE_YN", 0, n);
        sbForm_AddField(fields, &amount, "AMOUNT", 0, n);
        // A display field belongs to a joined table (alias a), so it must appear in neither the
        // insert nor the update.
        sbForm_AddField(fields, &name, "a.SNAME", FLD_DISPLAY, n);
        fillForm();
    }

    // Also called before each refusal case, because the cases empty or overwrite controls and the
    // next one needs valid values again.
    void fillForm()
    {
        code.setText("0001");
        seq.setText("1");
        // The leading blanks and the quote are deliberate: the insert test reads the value back as
        // 30'일, with the blanks dropped and the quote kept.
        payTerm.setText("  30'일");
        memo.setText("메모");
        useYn.setValue(1);
        amount.setValue(1500);
    }

    // One save as a registration screen runs it: its own transaction, rolled back on True, with
    // the question asked once no transaction is open. True when it failed.
    bool save(const QString& mode, int confirm = 1, int clearOnDelete = 0)
    {
        db::DbSession db(conn());
        // The two answers run opposite ways: the lambda passes on fnFormSave's True for a failure,
        // while fnSaveInTrans returns true for a completed save, hence the negation.
        return !fnSaveInTrans(db, [&] { return fnFormSave(mode, "TST151", fields, db, confirm, clearOnDelete); });
    }
    // The key matches fillForm's, so updates and deletes find this row, and the memo 'old' is the
    // marker that shows whether anything was written. A failed assertion here leaves only this
    // helper, not the test that called it.
    void addRow() { ASSERT_TRUE(exec("INSERT INTO TST151 (CUST_CODE, SEQ, MEMO) VALUES ('0001', 1, 'old')")); }

public:
    // Public because the cases' lambdas reach the controls through a FormSave&, which C++ does not
    // allow for protected members from inside a derived test class.
    cText code, payTerm, memo, name;
    TextBox seq;
    CheckBox useYn;
    cFloat amount;
    std::vector<FieldControlInfo> fields;
};

// The three saves build on each other: the update needs the inserted row, and the delete needs the
// row the update left.
TEST_F(FormSave, InsertUpdateAndDeleteARecord)
{
    // The answer is set up beforehand because the question comes up inside the save.
    dialogs.answerMessage(ID_OK, gsMsg(6));
    EXPECT_FALSE(save(gsModeInsert));
    EXPECT_EQ(status(), gsMsg(7));
    EXPECT_EQ(one("SELECT PAY_TERM || '|' || MEMO || '|' || USE_YN || '|' || INS_SCODE FROM TST151"),
              "30'일|메모|1|TESTER");
    EXPECT_EQ(one("SELECT AMOUNT FROM TST151"), "1500");
    EXPECT_FALSE(one("SELECT INS_DATE FROM TST151").isEmpty());
    // Comparing the whole list also proves that the insert showed its question and no other box.
    EXPECT_EQ(boxes(), QStringList{"자료입력|" + gsMsg(6)});

    memo.setText("   ");
    useYn.setValue(0);
    dialogs.answerMessage(ID_OK, gsMsg(14));
    // gsModeQuery is the mode that updates the existing record.
    EXPECT_FALSE(save(gsModeQuery));
    EXPECT_EQ(status(), gsMsg(15));
    // COALESCE makes the null visible; without it the whole concatenation would be null. A blank
    // memo is stored as null, while an unticked box is stored as 0.
    EXPECT_EQ(one("SELECT COALESCE(MEMO, 'null') || '|' || USE_YN || '|' || UP_SCODE FROM TST151"), "null|0|TESTER");

    dialogs.answerMessage(ID_OK, gsMsg(1));
    EXPECT_FALSE(save(gsModeDelete));
    EXPECT_EQ(status(), gsMsg(2));
    EXPECT_EQ(count("TST151"), 0);
}

TEST_F(FormSave, ClearOnDeleteEmptiesTheWrittenColumns)
{
    addRow();
    // With clearOnDelete set, the delete becomes an update: the row and its key stay, the other
    // written columns become null and UP_SCODE records the user.
    EXPECT_FALSE(save(gsModeDelete, 2, 1)) << "confirm 2 asks nothing";
    EXPECT_EQ(one("SELECT COALESCE(MEMO, 'null') || '|' || CUST_CODE || '|' || UP_SCODE FROM TST151"), "null|0001|TESTER");
}

TEST_F(FormSave, RefusalsCancelsAndFailuresWriteNothing)
{
    struct Case {
        const char* what;
        QString mode;
        // Also the expected outcome: the table must end with the same number of rows it began
        // with, 1 or 0.
        bool rowExists;
        // Left empty when the filled form is used as it is; an empty std::function tests false.
        std::function<void(FormSave&)> prepare;
        std::optional<int> answer; // the confirmation's answer; none when no question comes
        // The number depends on the mode and on how the save ended: a cancel reports 9, 17 or 4
        // for insert, update and delete, and a failed statement 8, 16 or 3. An empty key reports 9
        // even for a delete.
        int statusMsg;
        QString box; // a refusal box, "title|text"
    };
    // Eleven syllables at two bytes each make 22 against the column's 20. The column name stands
    // in the text because this memo box has no caption.
    const QString tooLong = "MEMO 항목의 길이가 너무 깁니다. (최대 20바이트, 입력 22바이트)\n가나다라마바사아자차카";
    const Case cases[] = {
        {"an empty key refuses an insert", gsModeInsert, false, [](FormSave& t) { t.seq.setText(""); }, {}, 9,
         "자료에러|" + gsMsg(28)},
        {"an empty key refuses a delete too", gsModeDelete, true, [](FormSave& t) { t.code.setText(""); }, {}, 9,
         "자료에러|" + gsMsg(28)},
        {"cancelled insert", gsModeInsert, false, {}, ID_CANCEL, 9, {}},
        {"cancelled update", gsModeQuery, true, {}, ID_CANCEL, 17, {}},
        {"cancelled delete", gsModeDelete, true, {}, ID_CANCEL, 4, {}},
        {"an unknown mode writes nothing and fails", QString(), true, {}, {}, 12, {}},
        {"an insert meeting the stored key", gsModeInsert, true, {}, ID_OK, 8,
         "저장실패|자료: 이미 저장되어 있는 자료입니다. 다시 조회하여 확인하거나 다른 값을 선택하여 주십시오."},
        {"an update of a record that is not there", gsModeQuery, false, {}, ID_OK, 16, {}},
        {"a delete of a record that is not there", gsModeDelete, false, {}, ID_OK, 3, {}},
        {"a value holding a NUL, refused before any statement and the question", gsModeQuery, true,
         [](FormSave& t) { t.memo.setText(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")); }, {}, 16,
         "자료에러|MEMO: " + controls::fnControlCharMessage(gsWorkGubn)},
        {"a value longer than its column, refused before the question", gsModeQuery, true,
         [](FormSave& t) { t.memo.setText("가나다라마바사아자차카"); }, {}, 16, "자료에러|" + tooLong},
    };
    for (const Case& c : cases) {
        fillForm();
        if (c.prepare)
            c.prepare(*this);
        if (c.rowExists)
            addRow();
        if (c.answer)
            dialogs.answerMessage(*c.answer);
        // Boxes of earlier cases stay in the list, so the count before the save is what shows that
        // the last box belongs to this case.
        const int before = dialogs.shown().size();
        EXPECT_TRUE(save(c.mode)) << c.what;
        EXPECT_EQ(status(), gsMsg(c.statusMsg)) << c.what;
        if (!c.box.isEmpty()) {
            ASSERT_GT(dialogs.shown().size(), before) << c.what;
            EXPECT_EQ(boxes().last(), c.box) << c.what;
        }
        EXPECT_EQ(count("TST151"), c.rowExists ? 1 : 0) << c.what;
        if (c.rowExists) {
            // The count alone would miss an update that went through; the untouched memo rules
            // that out.
            EXPECT_EQ(one("SELECT MEMO FROM TST151"), "old") << c.what;
        }
        ASSERT_TRUE(exec("DELETE FROM TST151"));
    }
}

// A text the record cannot take is refused under the caption the clerk reads in front of its box,
// however the screen placed it, and before the save asks anything.
TEST_F(FormSave, ATextRefusedNamesItsBoxByTheCaptionBeforeAnyQuestion)
{
    struct Case {
        const char* what;
        // The box must be a cText, since the loop casts the returned widget to that without a
        // check.
        std::function<QWidget*(QWidget& form)> place; // puts a box on the form, returns it
        QString caption;
    };
    const auto titled = [](QWidget* parent, const QString& caption) {
        auto* title = new lTitle(parent);
        title->setCaption(caption);
        return title;
    };
    const Case cases[] = {
        {"a captioned form row", [&](QWidget& form) {
             auto* grid = new QGridLayout(&form);
             auto* box = new cText(&form);
             grid->addWidget(titled(&form, "코드"), 0, 0);
             grid->addWidget(new cText(&form), 0, 1);
             // The padding blanks inside the caption must not reach the message, which names the
             // box 비고; the single blank in 메모 내용 further down is kept.
             grid->addWidget(titled(&form, "비       고"), 1, 0);
             grid->addWidget(box, 1, 1);
             return box;
         }, "비고"},
        {"the second box of a pair in a form row", [&](QWidget& form) {
             auto* grid = new QGridLayout(&form);
             auto* box = new cText(&form);
             grid->addWidget(titled(&form, "주       소"), 0, 0);
             // Both boxes enter the cell as one widget, so the second box is not itself the grid's
             // item and its caption has to be found through the pair.
             grid->addWidget(controls::fnPairBox(&form, new cText(&form), box, 80), 0, 1);
             return box;
         }, "주소"},
        {"a box continuing the row above, under that row's caption", [&](QWidget& form) {
             auto* grid = new QGridLayout(&form);
             auto* box = new cText(&form);
             grid->addWidget(titled(&form, "코드"), 0, 0);
             grid->addWidget(new cText(&form), 0, 1);
             grid->addWidget(titled(&form, "주       소"), 1, 0);
             grid->addWidget(new cText(&form), 1, 1);
             // Column 0 of this row stays empty, so the caption has to come from the row directly
             // above, not from 코드 in the first row.
             grid->addWidget(box, 2, 1);
             return box;
         }, "주소"},
        {"a box placed by hand, the label nearest on its left on its line", [&](QWidget& form) {
             auto* box = new cText(&form);
             // The box covers x 300 to 500 and y 40 to 60. LOT NO is on its line but ends at 90,
             // 메모 내용 ends at 290 and is nearer, 다른 줄 ends at y 28 on another line, and 오른쪽 starts
             // at 520, to the right.
             box->setGeometry(300, 40, 200, 20);
             titled(&form, "LOT NO")->setGeometry(10, 40, 80, 20);
             titled(&form, "메모 내용")->setGeometry(200, 42, 90, 18);
             titled(&form, "다른 줄")->setGeometry(200, 10, 90, 18);
             titled(&form, "오른쪽")->setGeometry(520, 40, 90, 20);
             return box;
         }, "메모 내용"},
        {"a box without a caption keeps the column's name", [&](QWidget& form) { return new cText(&form); }, "MEMO"},
    };
    for (const Case& c : cases)
        for (const QString& text : {QStringLiteral("가나다라마바사아자차카"), QStringLiteral("a") + QChar(u'\x01')}) {
            QWidget form;
            auto* box = static_cast<cText*>(c.place(form));
            // The save now reads this box instead of memo, while the column and its limit stay
            // those of MEMO.
            fields[3].Ctrl = box;
            box->setText(text);
            addRow();
            const int before = dialogs.shown().size();
            EXPECT_TRUE(save(gsModeQuery)) << c.what;
            EXPECT_EQ(status(), gsMsg(16)) << c.what << ": refused, not cancelled at a question";
            // Exactly one new box: a question asked before the refusal would make it two.
            ASSERT_EQ(dialogs.shown().size(), before + 1) << c.what << ": the refusal alone";
            // The two-character text is the one with the control character, whose message puts a
            // colon after the caption; the eleven-syllable text gets the length message.
            EXPECT_TRUE(boxes().last().startsWith("자료에러|" + c.caption + (text.size() == 2 ? ": " : " 항목의 길이가")))
                << c.what << ": " << boxes().last().toStdString();
            EXPECT_EQ(one("SELECT MEMO FROM TST151"), "old") << c.what;
            ASSERT_TRUE(exec("DELETE FROM TST151"));
            // The form and its box are destroyed at the end of this pass, so the descriptor must
            // not keep pointing at them.
            fields[3].Ctrl = &memo;
        }
}

// The accepted side of the limit: 20 bytes fill the column exactly, where the eleven syllables of
// the refusal cases are turned away.
TEST_F(FormSave, ACodePageLengthFitsExactly)
{
    memo.setText("가나다라마바사아자차"); // ten syllables, twenty places
    EXPECT_FALSE(save(gsModeInsert, 0));
    EXPECT_EQ(one("SELECT MEMO FROM TST151"), "가나다라마바사아자차");
}

// A save whose transaction cannot begin writes nothing and says why; without the transaction a
// failure half-way could not be undone.
TEST_F(FormSave, ASaveWhoseTransactionCannotBeginWritesNothing)
{
    // A session built without a connection, so beginning the transaction fails.
    db::DbSession closed;
    bool wrote = false;
    EXPECT_FALSE(fnSaveInTrans(closed, [&] {
        wrote = true;
        // False would count as a successful save, so the false result of fnSaveInTrans can come
        // only from the transaction that did not begin.
        return false;
    }));
    EXPECT_FALSE(wrote);
    EXPECT_EQ(boxes().last(), gsMsgTitle() + "|The connection is not open.");
}

} // namespace
