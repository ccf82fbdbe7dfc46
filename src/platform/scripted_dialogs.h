#pragma once
#include "platform/dialogs.h"
#include "platform/finder_input.h"

#include <QDialog>
#include <deque>
#include <functional>

namespace platform {

enum class DialogKind { MessageBox, Finder, SaveFile, OpenFile, Color, Printer, Window };
QString dialogKindName(DialogKind kind);

// One pop-up as the scripted service saw it.
struct ShownDialog {
    DialogKind kind = DialogKind::MessageBox;
    QString title;
    QString text;              // message box: its text; pop-up window: its class name
    int flags = 0;             // message box
    QList<FinderColumn> columns; // finder
    QList<QStringList> rows;   // finder
    QString search;            // finder: the search text it started with
    FinderInput input = FinderInput::Native; // finder: how its search box takes the keys
    QString dir;               // file dialogs
    QString filter;            // file dialogs
    bool answered = false;     // false when no fitting answer was scripted for it
};
// A finder's columns as a test reads them: "caption width" each, joined by "|".
QString finderColumnsText(const ShownDialog& shown);

// Answers pop-ups from a script instead of a person, for tests. Answers are taken strictly in the
// order they were given, one per pop-up. A pop-up without a scripted answer, or whose next answer
// is for another kind of pop-up, is a failure: it is recorded, the pop-up gets its cancel-like
// answer at once (nothing ever waits for input), and the unused answer stays for the next pop-up.
// Every answer may carry an `expect` text that must occur in the pop-up's text or title.
class ScriptedDialogs : public Dialogs {
public:
    // The next message box is answered with `result` (an ID_ value among its buttons).
    ScriptedDialogs& answerMessage(int result, const QString& expect = {});
    // The next finder takes the row with this index, or closes without a choice (nullopt).
    ScriptedDialogs& answerFinder(std::optional<int> row, const QString& expect = {});
    // The next finder takes the first row whose first column, trimmed, equals `code`.
    ScriptedDialogs& answerFinderByCode(const QString& code, const QString& expect = {});
    // The next finder has `typed` typed into its search box over what it started with (a finder
    // over a source reads its rows again for it; the rows recorded are those), then takes the row
    // as answerFinderByCode does.
    ScriptedDialogs& answerFinderSearching(const QString& typed, const QString& code, const QString& expect = {});
    // The next save or open dialog returns `path`, or is cancelled (nullopt).
    ScriptedDialogs& answerSave(std::optional<QString> path, const QString& expect = {});
    ScriptedDialogs& answerOpen(std::optional<QString> path, const QString& expect = {});
    ScriptedDialogs& answerColor(std::optional<QColor> color, const QString& expect = {});
    // The next print dialog chooses this printer, or is cancelled (nullopt).
    ScriptedDialogs& answerPrinter(std::optional<QString> printerName, const QString& expect = {});
    // The next print dialog prints to this PDF file.
    ScriptedDialogs& answerPrinterPdf(const QString& pdfFile, const QString& expect = {});
    // The next pop-up window is shown (not modally), `interact` runs on it, and it is closed with
    // `code` unless `interact` closed it already, in which case its own result is returned.
    ScriptedDialogs& answerWindow(std::function<void(QDialog&)> interact, int code = QDialog::Accepted, const QString& expect = {});

    // When on, a message box with only an OK button is answered OK without a script (and still
    // recorded); it never takes a scripted answer. Off by default.
    void setAnswerOkBoxes(bool on) { answerOkBoxes_ = on; }

    // Questions asked while a transaction was open ("title: text"); each is also a failure
    // unless failQuestionsInTransaction was turned off (it is on by default: a question on the
    // screen inside a transaction keeps every other workstation waiting for the lock).
    const QStringList& questionsInTransaction() const { return questionsInTransaction_; }
    void setFailQuestionsInTransaction(bool on) { failQuestionsInTransaction_ = on; }
    // Where such a failure is reported as well, for every scripted service of the program (a test
    // program reports it as a failure of the running test, whether or not the test reads the
    // service's failures); nullptr for none. Returns the one it replaces.
    using QuestionSink = std::function<void(const QString& failure)>;
    static QuestionSink setQuestionInTransactionSink(QuestionSink sink);

    const QList<ShownDialog>& shown() const { return shown_; }
    // The files handed to the desktop's programs, in order (none is started).
    const QStringList& openedDocuments() const { return opened_; }
    const QStringList& failures() const { return failures_; }
    // Scripted answers that no pop-up has taken yet.
    QStringList unusedAnswers() const;
    // No failure and no answer left over.
    bool clean() const { return failures_.isEmpty() && answers_.empty(); }
    // failures() and unusedAnswers() as one text, for a test's failure message.
    QString problems() const;

protected:
    void askedInTransaction(const QString& text, const QString& title) override;
    int showMessage(const QString& text, int flags, const QString& title) override;
    std::optional<int> showFinder(const QString& title, const QList<FinderColumn>& columns,
                                  const QList<QStringList>& rows, const QString& search) override;
    std::optional<int> showPagedFinder(const QString& title, const QList<FinderColumn>& columns,
                                       const FinderSource& source, const QString& search) override;
    std::optional<QString> showSaveFile(const QString& title, const QString& dir, const QString& filter,
                                        const QString& defaultSuffix) override;
    std::optional<QString> showOpenFile(const QString& title, const QString& dir, const QString& filter) override;
    std::optional<QColor> showColor(const QString& title, const QColor& initial) override;
    std::optional<QString> showPrinter(const QString& title, QPrinter& printer) override;
    int showWindow(QDialog& dialog) override;
    bool showDocument(const QString& path) override;

private:
    QStringList questionsInTransaction_;
    bool failQuestionsInTransaction_ = true;
    struct Answer {
        DialogKind kind;
        QString what;   // for messages about the answer
        QString expect;
        int message = 0;
        std::function<std::optional<int>(const QList<QStringList>&)> pickRow;
        std::optional<QString> typed; // finder: the search typed into it
        std::optional<QString> text; // path or printer name
        bool pdf = false;
        std::optional<QColor> color;
        std::function<void(QDialog&)> interact;
    };

    ScriptedDialogs& add(Answer answer);
    // Records the pop-up and hands out the answer scripted for it, or nothing (a failure).
    std::optional<Answer> take(ShownDialog shown);
    void fail(const QString& message) { failures_ << message; }

    std::deque<Answer> answers_;
    QList<ShownDialog> shown_;
    QStringList failures_;
    QStringList opened_;
    bool answerOkBoxes_ = false;
};

// A ScriptedDialogs that is the current service for its lifetime, then restores the previous one.
class ScopedScriptedDialogs : public ScriptedDialogs {
public:
    ScopedScriptedDialogs() : previous_(Dialogs::install(this)) {}
    ~ScopedScriptedDialogs() override { Dialogs::install(previous_); }
    ScopedScriptedDialogs(const ScopedScriptedDialogs&) = delete;
    ScopedScriptedDialogs& operator=(const ScopedScriptedDialogs&) = delete;

private:
    Dialogs* previous_;
};

} // namespace platform
