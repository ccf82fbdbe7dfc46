/*
 * Stands in for the real dialogs with answers queued beforehand. The answer methods append to one
 * queue, and most show methods pass a record of the dialog to take, which hands out the front
 * answer if its kind matches. A dialog with no fitting answer is recorded as a failure and treated
 * as cancelled, so the code under test goes on. Documents, and OK-only boxes when so configured,
 * bypass the queue. At the end, problems joins the failures with the answers nobody used.
 */
#include "platform/scripted_dialogs.h"

#include <QPrinter>

#include <utility>

namespace platform {

namespace {
// Words a dialog for failure messages, such as: message box titled "Save" with "Replace it?". The
// text part is dropped when empty.
QString describe(const ShownDialog& s)
{
    QString d = dialogKindName(s.kind) + QStringLiteral(" titled \"") + s.title + u'"';
    if (!s.text.isEmpty())
        d += QStringLiteral(" with \"") + s.text + u'"';
    return d;
}
} // namespace

QString dialogKindName(DialogKind kind)
{
    // There is no default case, so a compiler's switch warning can point out a kind added later
    // without a name.
    switch (kind) {
    case DialogKind::MessageBox: return QStringLiteral("message box");
    case DialogKind::Finder: return QStringLiteral("finder");
    case DialogKind::SaveFile: return QStringLiteral("save dialog");
    case DialogKind::OpenFile: return QStringLiteral("open dialog");
    case DialogKind::Color: return QStringLiteral("colour dialog");
    case DialogKind::Printer: return QStringLiteral("print dialog");
    case DialogKind::Window: return QStringLiteral("pop-up window");
    }
    return {};
}

// Answers are used in the order they are added; returning the object lets a script chain its
// calls.
ScriptedDialogs& ScriptedDialogs::add(Answer answer)
{
    answers_.push_back(std::move(answer));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerMessage(int result, const QString& expect)
{
    return add({.kind = DialogKind::MessageBox, .what = QStringLiteral("answer %1").arg(result), .expect = expect,
                .message = result});
}

// The rows are not known yet, so the choice is kept as a function that showFinder runs on the
// actual rows. No row means the user closes the finder without choosing.
ScriptedDialogs& ScriptedDialogs::answerFinder(std::optional<int> row, const QString& expect)
{
    return add({.kind = DialogKind::Finder,
                .what = row ? QStringLiteral("row %1").arg(*row) : QStringLiteral("no choice"),
                .expect = expect,
                .pickRow = [row](const QList<QStringList>&) { return row; }});
}

// Picks the first row whose first cell, trimmed, equals the code; the code itself is not trimmed,
// so it must come without outer blanks.
ScriptedDialogs& ScriptedDialogs::answerFinderByCode(const QString& code, const QString& expect)
{
    return add({.kind = DialogKind::Finder,
                .what = QStringLiteral("code \"%1\"").arg(code),
                .expect = expect,
                .pickRow = [code](const QList<QStringList>& rows) -> std::optional<int> {
                    for (int i = 0; i < rows.size(); ++i)
                        if (!rows[i].isEmpty() && rows[i].constFirst().trimmed() == code)
                            return i;
                    // An empty result would pass for a cancelled finder; -1 fails the range check
                    // in showFinder and is reported there.
                    return -1; // reported as a row that is not there
                }});
}

ScriptedDialogs& ScriptedDialogs::answerFinderSearching(const QString& typed, const QString& code, const QString& expect)
{
    answerFinderByCode(code, expect);
    // Amends the answer just queued at the back. The typed text is what makes showPagedFinder run
    // a second search.
    answers_.back().what = QStringLiteral("\"%1\" typed, then code \"%2\"").arg(typed, code);
    answers_.back().typed = typed;
    return *this;
}

// No path stands for the user cancelling; the word "cancel" serves only the failure messages.
ScriptedDialogs& ScriptedDialogs::answerSave(std::optional<QString> path, const QString& expect)
{
    return add({.kind = DialogKind::SaveFile, .what = path.value_or(QStringLiteral("cancel")), .expect = expect,
                .text = path});
}

ScriptedDialogs& ScriptedDialogs::answerOpen(std::optional<QString> path, const QString& expect)
{
    return add({.kind = DialogKind::OpenFile, .what = path.value_or(QStringLiteral("cancel")), .expect = expect,
                .text = path});
}

ScriptedDialogs& ScriptedDialogs::answerColor(std::optional<QColor> color, const QString& expect)
{
    return add({.kind = DialogKind::Color,
                .what = color ? color->name() : QStringLiteral("cancel"),
                .expect = expect,
                .color = color});
}

ScriptedDialogs& ScriptedDialogs::answerPrinter(std::optional<QString> printerName, const QString& expect)
{
    return add({.kind = DialogKind::Printer, .what = printerName.value_or(QStringLiteral("cancel")), .expect = expect,
                .text = printerName});
}

// The file name travels in the text field; the pdf flag makes showPrinter set it as output file
// rather than as printer name.
ScriptedDialogs& ScriptedDialogs::answerPrinterPdf(const QString& pdfFile, const QString& expect)
{
    return add({.kind = DialogKind::Printer, .what = pdfFile, .expect = expect, .text = pdfFile, .pdf = true});
}

// The code counts only if the dialog is still open after interact has run; interact may be empty.
ScriptedDialogs& ScriptedDialogs::answerWindow(std::function<void(QDialog&)> interact, int code, const QString& expect)
{
    return add({.kind = DialogKind::Window, .what = QStringLiteral("result %1").arg(code), .expect = expect,
                .message = code, .interact = std::move(interact)});
}

namespace {
// One sink for the whole process, shared by all instances and created at first use.
ScriptedDialogs::QuestionSink& questionSink()
{
    static ScriptedDialogs::QuestionSink sink;
    return sink;
}
} // namespace

// Returns the sink that was set before, so that a caller can put it back afterwards.
ScriptedDialogs::QuestionSink ScriptedDialogs::setQuestionInTransactionSink(QuestionSink sink)
{
    return std::exchange(questionSink(), std::move(sink));
}

void ScriptedDialogs::askedInTransaction(const QString& text, const QString& title)
{
    // The question is noted in any case; it becomes a failure only when that check is switched on.
    questionsInTransaction_ << title + QStringLiteral(": ") + text;
    if (!failQuestionsInTransaction_)
        return;
    const QString failure = QStringLiteral("question titled \"%1\" asked while a transaction is open: \"%2\"").arg(title, text);
    failures_ << failure;
    // The sink hears of the failure at once, while the asking code is still on the stack, rather
    // than when problems is read.
    if (questionSink())
        questionSink()(failure);
}

QStringList ScriptedDialogs::unusedAnswers() const
{
    QStringList list;
    for (const Answer& a : answers_)
        list << dialogKindName(a.kind) + QStringLiteral(": ") + a.what;
    return list;
}

// An empty result means that no failure was recorded and that the script was used up.
QString ScriptedDialogs::problems() const
{
    QStringList all = failures_;
    for (const QString& unused : unusedAnswers())
        all << QStringLiteral("answer never used: ") + unused;
    return all.join(u'\n');
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(ShownDialog shown)
{
    // Recorded before any check, so dialogs without an answer appear in the list as well, not
    // marked as answered.
    shown_ << shown;
    if (answers_.empty()) {
        fail(QStringLiteral("unscripted ") + describe(shown));
        return std::nullopt;
    }
    // On a mismatch the answer stays at the front. If a finder appears while a message box answer
    // is next, the finder is cancelled and the answer still serves the message box that follows.
    if (answers_.front().kind != shown.kind) {
        const Answer& next = answers_.front();
        fail(QStringLiteral("expected a %1 (%2) but got a %3")
                 .arg(dialogKindName(next.kind), next.what, describe(shown)));
        return std::nullopt;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    // An unexpected wording is reported, but the answer is used all the same, which keeps the rest
    // of the script in step. Finders, file, colour and print dialogs carry no text here, so for
    // them only the title can match.
    if (!answer.expect.isEmpty() && !shown.text.contains(answer.expect) && !shown.title.contains(answer.expect))
        fail(QStringLiteral("expected \"%1\" in the %2").arg(answer.expect, describe(shown)));
    shown_.last().answered = true;
    return answer;
}

int ScriptedDialogs::showMessage(const QString& text, int flags, const QString& title)
{
    const ShownDialog shown{.kind = DialogKind::MessageBox, .title = title, .text = text, .flags = flags};
    // These boxes never touch the queue. A scripted answer meant for one of them would stay there
    // and meet the next dialog instead.
    if (answerOkBoxes_ && msgBoxButtons(flags) == QList<int>{ID_OK}) {
        shown_ << shown;
        shown_.last().answered = true;
        return ID_OK;
    }
    const auto answer = take(shown);
    if (!answer)
        return msgBoxCancelAnswer(flags);
    // The answer has already left the queue here; a button the box does not have is reported and
    // the box counts as cancelled.
    if (!msgBoxButtons(flags).contains(answer->message)) {
        fail(QStringLiteral("answer %1 is not a button of the %2").arg(answer->message).arg(describe(shown)));
        return msgBoxCancelAnswer(flags);
    }
    return answer->message;
}

// Gives the columns as one comparable line: captions "Code" and "Name" with widths 80 and 200
// become "Code 80|Name 200".
QString finderColumnsText(const ShownDialog& shown)
{
    QStringList heads;
    for (const FinderColumn& c : shown.columns) heads << c.caption + QStringLiteral(" ") + QString::number(c.width);
    return heads.join(u'|');
}

std::optional<int> ScriptedDialogs::showFinder(const QString& title, const QList<FinderColumn>& columns,
                                              const QList<QStringList>& rows, const QString& search)
{
    const ShownDialog shown{.kind = DialogKind::Finder,
                            .title = title,
                            .columns = columns,
                            .rows = rows,
                            .search = search,
                            .input = currentFinderInput()};
    const auto answer = take(shown);
    if (!answer)
        return std::nullopt;
    const std::optional<int> row = answer->pickRow(rows);
    // Valid rows run from 0 to the row count less one. With 3 rows, row 3 is reported, as is the
    // -1 of a code that was not found.
    if (row && (*row < 0 || *row >= rows.size())) {
        fail(QStringLiteral("%1 is not among the %2 rows of the %3")
                 .arg(answer->what)
                 .arg(rows.size())
                 .arg(describe(shown)));
        return std::nullopt;
    }
    return row;
}

std::optional<int> ScriptedDialogs::showPagedFinder(const QString& title, const QList<FinderColumn>& columns,
                                                   const FinderSource& source, const QString& search)
{
    // The rows read last are those the finder shows, for its starting search or for the one typed;
    // the search box's text is read trimmed, as the finder window reads it.
    QString text = search;
    // Looks at the front answer without removing it, because showFinder takes it later through
    // take. The source is first asked for the starting search, as when the finder opens, and that
    // result is dropped; the typed text then replaces the search.
    if (!answers_.empty() && answers_.front().kind == DialogKind::Finder && answers_.front().typed) {
        source(search.trimmed(), kFinderPageRows);
        text = *answers_.front().typed;
    }
    // The answer's row counts within the shortened list, so a row beyond the shown ones is
    // reported even if the source delivered it. The record keeps the starting search, not the
    // typed text.
    return showFinder(title, columns, source(text.trimmed(), kFinderPageRows).mid(0, kFinderShownRows), search);
}

std::optional<QString> ScriptedDialogs::showSaveFile(const QString& title, const QString& dir, const QString& filter,
                                                     const QString&)
{
    const auto answer = take({.kind = DialogKind::SaveFile, .title = title, .dir = dir, .filter = filter});
    // A scripted cancel and a missing answer look the same to the caller; only the latter leaves a
    // failure.
    return answer ? answer->text : std::nullopt;
}

std::optional<QString> ScriptedDialogs::showOpenFile(const QString& title, const QString& dir, const QString& filter)
{
    const auto answer = take({.kind = DialogKind::OpenFile, .title = title, .dir = dir, .filter = filter});
    return answer ? answer->text : std::nullopt;
}

std::optional<QColor> ScriptedDialogs::showColor(const QString& title, const QColor&)
{
    const auto answer = take({.kind = DialogKind::Color, .title = title});
    return answer ? answer->color : std::nullopt;
}

std::optional<QString> ScriptedDialogs::showPrinter(const QString& title, QPrinter& printer)
{
    const auto answer = take({.kind = DialogKind::Printer, .title = title});
    // The printer is left untouched when the dialog is cancelled.
    if (!answer || !answer->text)
        return std::nullopt;
    if (answer->pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*answer->text);
        // An empty name tells the caller that the output goes to a PDF file, as QtDialogs does.
        return QString();
    }
    printer.setPrinterName(*answer->text);
    return answer->text;
}

int ScriptedDialogs::showWindow(QDialog& dialog)
{
    // The class name goes in as the text, so an expectation can name the dialog's class as well as
    // part of its title.
    const auto answer = take(
        {.kind = DialogKind::Window, .title = dialog.windowTitle(), .text = dialog.metaObject()->className()});
    if (!answer)
        return QDialog::Rejected;
    // Shown without exec, so no nested event loop waits for a user; interact works on a visible
    // dialog and returns here.
    dialog.show();
    if (answer->interact)
        answer->interact(dialog);
    // If interact closed the dialog, its own result wins: after accept() this returns 1 even when
    // the script's code is 0.
    if (!dialog.isVisible())
        return dialog.result();
    // Closes the dialog through done, so its result and its finished signal carry the scripted
    // code too.
    dialog.done(answer->message);
    return answer->message;
}

} // namespace platform

namespace platform {

// Only notes the path and reports success; no program is started and no answer is used.
bool ScriptedDialogs::showDocument(const QString& path)
{
    opened_ << path;
    return true;
}

} // namespace platform
