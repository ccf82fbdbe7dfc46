/*
 * Exercises a dialog service that answers pop-ups from a queued script instead of a user. A test
 * queues answers, then opens pop-ups through the calls a program would make; a fitting answer is
 * returned, and a missing or unfitting one gives a cancel-like result plus a failure. Afterwards
 * the test reads the records of what was shown, what failed and which answers are left, which
 * clean() and problems() sum up. The last tests install the service as Dialogs::current() and
 * involve open transactions and the override cursor; both are shared by the whole process, so
 * these tests put back what they change.
 */
#include "platform/scripted_dialogs.h"
#include "platform/transaction_watch.h"
#include "pointer_at_boxes.h"
#include <QApplication>

#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QList<FinderColumn> kPartnerColumns{{QStringLiteral("거래처코드"), 10}, {QStringLiteral("거래처명"), 27}};
// Finder answers are zero-based row indexes, so code "0002" in the first column is row 1.
const QList<QStringList> kPartnerRows{
    {QStringLiteral("0001"), QStringLiteral("본사")},
    {QStringLiteral("0002"), QStringLiteral("협력사")},
    {QStringLiteral("0003"), QStringLiteral("자회사")},
};

// A pop-up form of the kind the screens open, with one box the test fills in.
class NoteDialog : public QDialog {
    Q_OBJECT
public:
    NoteDialog()
    {
        setWindowTitle(QStringLiteral("메모"));
        // Scripted interactions get a plain QDialog and find the box by this object name.
        note->setObjectName(QStringLiteral("note"));
    }
    // Created by the member initializer, hence before the constructor body uses it; the dialog is
    // its parent and deletes it.
    QLineEdit* note = new QLineEdit(this);
};

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasShown)
{
    ScriptedDialogs d;
    // One queue holds the answers for all kinds of pop-up, so the calls below must come in this
    // same order.
    d.answerMessage(ID_YES).answerFinder(2).answerSave(QStringLiteral("/tmp/out.xls")).answerMessage(ID_OK);

    EXPECT_EQ(d.msgBox(QStringLiteral("자료를 저장하시겠습니까?"), MB_YESNO | MB_QUESTION, QStringLiteral("저장")), ID_YES);
    EXPECT_EQ(d.chooseRow(QStringLiteral("거래처 찾기 "), kPartnerColumns, kPartnerRows, QStringLiteral("00")), 2);
    EXPECT_EQ(d.saveFileName(QStringLiteral("엑셀로 내보내기"), QStringLiteral("/home/u/20240105 원사"),
                             QStringLiteral("Excel File (*.xls)"), QStringLiteral("xls")),
              QStringLiteral("/tmp/out.xls"));
    EXPECT_EQ(d.msgBox(QStringLiteral("자료가 저장되었습니다."), MB_OK, QStringLiteral("저장완료")), ID_OK);

    EXPECT_TRUE(d.clean()) << d.problems().toStdString();
    ASSERT_EQ(d.shown().size(), 4);
    const ShownDialog& question = d.shown()[0];
    EXPECT_EQ(question.kind, DialogKind::MessageBox);
    EXPECT_EQ(question.title, QStringLiteral("저장"));
    EXPECT_EQ(question.text, QStringLiteral("자료를 저장하시겠습니까?"));
    EXPECT_EQ(question.flags, MB_YESNO | MB_QUESTION);
    const ShownDialog& finder = d.shown()[1];
    EXPECT_EQ(finder.kind, DialogKind::Finder);
    // The trailing blank is part of the expectation: titles are recorded as they were passed.
    EXPECT_EQ(finder.title, QStringLiteral("거래처 찾기 "));
    ASSERT_EQ(finder.columns.size(), 2);
    EXPECT_EQ(finder.columns[1].caption, QStringLiteral("거래처명"));
    EXPECT_EQ(finder.columns[1].width, 27);
    EXPECT_EQ(finder.rows, kPartnerRows);
    EXPECT_EQ(finder.search, QStringLiteral("00"));
    const ShownDialog& save = d.shown()[2];
    EXPECT_EQ(save.kind, DialogKind::SaveFile);
    EXPECT_EQ(save.dir, QStringLiteral("/home/u/20240105 원사"));
    EXPECT_EQ(save.filter, QStringLiteral("Excel File (*.xls)"));
    for (const ShownDialog& s : d.shown())
        EXPECT_TRUE(s.answered);
}

// Without a script every pop-up returns at once with its cancel-like answer and leaves a failure
// that names what was shown.
TEST(ScriptedDialogs, UnscriptedPopUpsFailWithoutWaiting)
{
    struct Case {
        int flags;
        int answer;
    };
    // The answer follows from the buttons: Cancel if there is one, else No, else OK. The last case
    // makes the second button, No, the default and still gets Cancel, so the default button plays
    // no part.
    const QList<Case> cases{
        {MB_OK | MB_INFORMATION, ID_OK},
        {MB_OKCANCEL | MB_QUESTION, ID_CANCEL},
        {MB_YESNO | MB_CRITICAL, ID_NO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, ID_CANCEL},
    };
    ScriptedDialogs d;
    for (const Case& c : cases)
        EXPECT_EQ(d.msgBox(QStringLiteral("정산 마감된 자료 입니다. "), c.flags, QStringLiteral("에러")), c.answer)
            << "flags " << c.flags;
    EXPECT_EQ(d.chooseRow(QStringLiteral("자료찾기"), kPartnerColumns, kPartnerRows), std::nullopt);
    EXPECT_EQ(d.openFileName(QStringLiteral("열기"), QStringLiteral("/tmp"), QString()), std::nullopt);
    EXPECT_EQ(d.chooseColor(QStringLiteral("그래프 색"), Qt::red), std::nullopt);
    QPrinter printer;
    EXPECT_EQ(d.choosePrinter(QStringLiteral("인쇄"), printer), std::nullopt);

    NoteDialog note;
    // Without an answer the dialog is refused, with the same result as if the user had closed it.
    EXPECT_EQ(d.exec(note), QDialog::Rejected);
    EXPECT_FALSE(note.isVisible());

    // Four message boxes, then finder, open, colour, printer and window make nine. Failures keep
    // call order, so index 4 is the finder and index 8 the window.
    ASSERT_EQ(d.failures().size(), 9);
    EXPECT_TRUE(d.failures()[0].contains(QStringLiteral("unscripted message box")));
    EXPECT_TRUE(d.failures()[0].contains(QStringLiteral("에러")));
    EXPECT_TRUE(d.failures()[0].contains(QStringLiteral("정산 마감된 자료 입니다.")));
    EXPECT_TRUE(d.failures()[4].contains(QStringLiteral("finder")));
    EXPECT_TRUE(d.failures()[8].contains(QStringLiteral("NoteDialog")));
    EXPECT_EQ(d.shown().size(), 9);
    EXPECT_FALSE(d.shown()[0].answered);
    EXPECT_FALSE(d.clean());
}

// An answer meant for another kind of pop-up is not spent on the wrong one: one failure, and the
// answer still serves the pop-up it was meant for.
TEST(ScriptedDialogs, AnswerOfAnotherKindFailsAndWaitsForItsKind)
{
    ScriptedDialogs d;
    d.answerSave(QStringLiteral("/tmp/a.xls"));
    // The save answer does not fit, so the box falls back to No, as it would with an empty script.
    EXPECT_EQ(d.msgBox(QStringLiteral("엑셀로 저장할까요?"), MB_YESNO, QString()), ID_NO);
    ASSERT_EQ(d.failures().size(), 1);
    EXPECT_TRUE(d.failures()[0].contains(QStringLiteral("expected a save dialog")));
    EXPECT_TRUE(d.failures()[0].contains(QStringLiteral("엑셀로 저장할까요?")));
    EXPECT_EQ(d.saveFileName(QStringLiteral("엑셀로 내보내기"), QString(), QString()), QStringLiteral("/tmp/a.xls"));
    EXPECT_EQ(d.failures().size(), 1);
    EXPECT_TRUE(d.unusedAnswers().isEmpty());
}

TEST(ScriptedDialogs, AnswersThatDoNotFitThePopUpFail)
{
    ScriptedDialogs d;
    // An answer of the right kind is used up even when its content does not fit, unlike one of
    // another kind. If the Yes stayed in the queue, the finder call after it would report a wrong
    // kind instead of row 3.
    d.answerMessage(ID_YES)
        .answerFinder(3)
        .answerFinderByCode(QStringLiteral("0009"))
        .answerMessage(ID_OK, QStringLiteral("삭제"));

    EXPECT_EQ(d.msgBox(QStringLiteral("자료가 저장되었습니다."), MB_OK, QString()), ID_OK); // no Yes button
    EXPECT_EQ(d.chooseRow(QString(), kPartnerColumns, kPartnerRows), std::nullopt);                      // only 3 rows
    EXPECT_EQ(d.chooseRow(QString(), kPartnerColumns, kPartnerRows), std::nullopt);                      // no such code
    EXPECT_EQ(d.msgBox(QStringLiteral("자료가 저장되었습니다."), MB_OK, QStringLiteral("저장완료")), ID_OK);

    ASSERT_EQ(d.failures().size(), 4) << d.problems().toStdString();
    // ID_YES is 6, and an OK-only box has no such button, so the caller gets ID_OK instead.
    EXPECT_TRUE(d.failures()[0].contains(QStringLiteral("answer 6 is not a button")));
    EXPECT_TRUE(d.failures()[1].contains(QStringLiteral("row 3 is not among the 3 rows")));
    EXPECT_TRUE(d.failures()[2].contains(QStringLiteral("code \"0009\"")));
    // The expected text is looked for in what the pop-up shows; "삭제" occurs in neither the title
    // nor the message here.
    EXPECT_TRUE(d.failures()[3].contains(QStringLiteral("expected \"삭제\"")));
}

TEST(ScriptedDialogs, FinderByCodeExpectationsAndCancel)
{
    ScriptedDialogs d;
    // The optional second argument is a fragment, not the whole title: "거래처" matches "거래처 찾기 ".
    d.answerFinderByCode(QStringLiteral("0002"), QStringLiteral("거래처"))
        .answerFinder(std::nullopt)
        .answerSave(std::nullopt);
    EXPECT_EQ(d.chooseRow(QStringLiteral("거래처 찾기 "), kPartnerColumns, kPartnerRows), 1);
    // A scripted nullopt returns the same as a missing answer but counts as an answer, so clean()
    // holds at the end.
    EXPECT_EQ(d.chooseRow(QStringLiteral("거래처 찾기 "), kPartnerColumns, kPartnerRows), std::nullopt);
    EXPECT_EQ(d.saveFileName(QStringLiteral("엑셀로 내보내기"), QString(), QString()), std::nullopt);
    EXPECT_TRUE(d.clean()) << d.problems().toStdString();
}

TEST(ScriptedDialogs, OkBoxesCanBeAnsweredWithoutScript)
{
    ScriptedDialogs d;
    d.setAnswerOkBoxes(true);
    // Queued before the OK box appears, to show that automatic OK answers leave the queue alone:
    // the No is still there for the question that follows.
    d.answerMessage(ID_NO);
    EXPECT_EQ(d.msgBox(QStringLiteral("자료가 저장되었습니다."), MB_OK | MB_INFORMATION, QString()), ID_OK);
    EXPECT_EQ(d.msgBox(QStringLiteral("자료를 삭제하시겠습니까?"), MB_YESNO, QString()), ID_NO);
    // Having an OK button is not enough; with Cancel beside it the box is a choice and needs a
    // script.
    EXPECT_EQ(d.msgBox(QStringLiteral("계속할까요?"), MB_OKCANCEL, QString()), ID_CANCEL);
    ASSERT_EQ(d.failures().size(), 1);
    EXPECT_TRUE(d.failures()[0].contains(QStringLiteral("계속할까요?")));
    ASSERT_EQ(d.shown().size(), 3);
    EXPECT_TRUE(d.shown()[0].answered);
}

TEST(ScriptedDialogs, UnusedAnswersAreReported)
{
    ScriptedDialogs d;
    d.answerMessage(ID_YES).answerColor(QColor(Qt::blue));
    EXPECT_EQ(d.msgBox(QStringLiteral("?"), MB_YESNO, QString()), ID_YES);
    // No pop-up has failed at this point; the leftover colour answer alone makes the script
    // unclean.
    EXPECT_FALSE(d.clean());
    EXPECT_EQ(d.unusedAnswers(), QStringList{QStringLiteral("colour dialog: #0000ff")});
    EXPECT_TRUE(d.problems().contains(QStringLiteral("never used: colour dialog")));
    EXPECT_EQ(d.chooseColor(QStringLiteral("그래프 색"), Qt::red), QColor(Qt::blue));
    // The state is worked out anew at each call, so using the last answer makes the script clean
    // again.
    EXPECT_TRUE(d.clean());
}

TEST(ScriptedDialogs, WindowIsShownForTheInteractionAndClosedWithItsCode)
{
    ScriptedDialogs d;
    bool wasVisible = false;
    // Each window answer is an interaction to run on the open dialog, the code to close it with,
    // and optionally a text to expect. The code applies only if the interaction has not closed the
    // dialog itself.
    d.answerWindow(
         [&](QDialog& dialog) {
             // Noted from inside the interaction, because the dialog is hidden again by the time
             // exec() returns.
             wasVisible = dialog.isVisible();
             dialog.findChild<QLineEdit*>(QStringLiteral("note"))->setText(QStringLiteral("입력"));
         },
         QDialog::Accepted, QStringLiteral("메모"))
        .answerWindow([](QDialog& dialog) { dialog.reject(); }, QDialog::Accepted)
        .answerWindow({}, 5);

    NoteDialog first;
    EXPECT_EQ(d.exec(first), QDialog::Accepted);
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.note->text(), QStringLiteral("입력"));

    NoteDialog second; // closes itself: its own result wins
    EXPECT_EQ(d.exec(second), QDialog::Rejected);

    NoteDialog third;
    // An empty interaction just closes the dialog, and the code may be any number, not only
    // Accepted or Rejected.
    EXPECT_EQ(d.exec(third), 5);
    EXPECT_EQ(third.result(), 5);

    EXPECT_TRUE(d.clean()) << d.problems().toStdString();
    ASSERT_EQ(d.shown().size(), 3);
    EXPECT_EQ(d.shown()[0].kind, DialogKind::Window);
    EXPECT_EQ(d.shown()[0].title, QStringLiteral("메모"));
    EXPECT_EQ(d.shown()[0].text, QStringLiteral("NoteDialog"));
}

TEST(ScriptedDialogs, PrintDialogSetsUpThePrinter)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ScriptedDialogs d;
    d.answerPrinterPdf(pdf).answerPrinter(std::nullopt);

    QPrinter printer;
    // An accepted print dialog returns a filled optional, here holding an empty string, while a
    // cancelled one returns nullopt. A caller has to test the optional, not whether the string is
    // empty.
    EXPECT_EQ(d.choosePrinter(QStringLiteral("인쇄"), printer), QString());
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), pdf);

    QPrinter untouched;
    // Read beforehand so that the check does not depend on what a new QPrinter starts with.
    const QString before = untouched.outputFileName();
    EXPECT_EQ(d.choosePrinter(QStringLiteral("인쇄"), untouched), std::nullopt);
    EXPECT_EQ(untouched.outputFileName(), before);
    EXPECT_TRUE(d.clean()) << d.problems().toStdString();
}

TEST(ScriptedDialogs, ScopedServiceIsCurrentForItsLifetime)
{
    // Kept to show at the end that the service in place before the test is back, as the same
    // object.
    Dialogs& real = Dialogs::current();
    {
        ScopedScriptedDialogs outer;
        EXPECT_EQ(&Dialogs::current(), &outer);
        {
            ScopedScriptedDialogs inner;
            inner.answerMessage(ID_YES);
            EXPECT_EQ(Dialogs::current().msgBox(QStringLiteral("?"), MB_YESNO, QString()), ID_YES);
            EXPECT_TRUE(inner.clean());
        }
        // The end of the inner scope brings back the service that was current when it began, so
        // scopes can nest. The outer one has recorded nothing, as the inner box never reached it.
        EXPECT_EQ(&Dialogs::current(), &outer);
        EXPECT_TRUE(outer.shown().isEmpty());
    }
    EXPECT_EQ(&Dialogs::current(), &real);
}

} // namespace

// While a transaction is open a box with only OK waits for its end (another workstation would
// wait for the lock as long as the box is on the screen), and a question there is a failure.
TEST(ScriptedDialogsTest, NothingIsShownWhileATransactionIsOpen)
{
    ScriptedDialogs script;
    // The failure is this test's subject: read from the service, not reported to the test.
    const ScriptedDialogs::QuestionSink sink = ScriptedDialogs::setQuestionInTransactionSink(nullptr);
    Dialogs* previous = Dialogs::install(&script);
    // The question's answer is queued first although the OK box is opened first: the waiting box
    // takes its answer when it is shown, after the transaction has closed.
    script.answerMessage(ID_NO, QStringLiteral("저장하시겠습니까")).answerMessage(ID_OK, QStringLiteral("저장되지"));
    TransactionWatch::opened();
    // The caller gets ID_OK at once, before anyone has seen the box, so it can go on to end its
    // transaction. An OK-only box has no other outcome to wait for.
    EXPECT_EQ(Dialogs::current().msgBox(QStringLiteral("자료가 저장되지 않았습니다."), MB_OK, QStringLiteral("저장오류")), ID_OK);
    EXPECT_TRUE(script.shown().isEmpty()) << "the box waits for the roll-back";
    // A question cannot be put off, since the caller needs the choice to continue; it is answered
    // from the script and also noted as a failure.
    EXPECT_EQ(Dialogs::current().msgBox(QStringLiteral("저장하시겠습니까?"), MB_YESNO, QStringLiteral("저장")), ID_NO);
    EXPECT_EQ(script.questionsInTransaction(), QStringList{QStringLiteral("저장: 저장하시겠습니까?")});
    // Shows the waiting box within this call, so the record is complete on the next line: the
    // question first, the postponed box last.
    TransactionWatch::closed();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown().last().text, QStringLiteral("자료가 저장되지 않았습니다."));
    EXPECT_FALSE(TransactionWatch::open());
    // The single failure is the question; waiting with an OK box is not one.
    EXPECT_EQ(script.failures().size(), 1) << script.problems().toStdString();
    EXPECT_TRUE(script.unusedAnswers().isEmpty());
    Dialogs::install(previous);
    ScriptedDialogs::setQuestionInTransactionSink(sink);
}

// A box that waited for the roll-back stands without the hourglass of the work that rolled back;
// the hourglass is that work's again afterwards, for it to end.
TEST(ScriptedDialogs, ABoxAfterTheRollBackStandsWithoutTheHourglass)
{
    ScriptedDialogs script;
    script.setAnswerOkBoxes(true);
    Dialogs* previous = Dialogs::install(&script);
    {
        pointertest::PointerAtBoxes front(script);
        // Override cursors form a stack for the whole application, so whatever the service does to
        // show the arrow must leave this entry in place afterwards.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TransactionWatch::opened();
        // MB_EXCLAMATION names an icon and no buttons, which means OK alone, so this box is one
        // that waits and one that setAnswerOkBoxes covers.
        Dialogs::current().msgBox(QStringLiteral("다른 곳에서 변경되었습니다."), MB_EXCLAMATION, QStringLiteral("저장오류"));
        EXPECT_TRUE(front.boxes.isEmpty()) << "the box waits for the roll-back";
        TransactionWatch::closed();
        // The entry joins the box's title and the pointer seen while it stood, so a box shown
        // under the hourglass would not match.
        EXPECT_EQ(front.boxes, QStringList{QStringLiteral("저장오류|arrow")});
        EXPECT_TRUE(pointertest::hourglassShown());
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    // Dialogs holds a plain pointer to the local script, so the earlier service has to be back
    // before the script is destroyed.
    Dialogs::install(previous);
}

#include "scripted_dialogs_test.moc"
