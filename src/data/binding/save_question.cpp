#include "data/binding/save_question.h"

#include <optional>
#include <vector>

#include "data/feedback.h"
#include "platform/dialogs.h"
#include "platform/transaction_watch.h"

namespace data {

namespace {

struct Question {
    QString text;
    QString title;
    QString cancelled;
    bool operator==(const Question&) const = default;
};

// The save fnAskingFirst runs on this thread: the questions answered OK so far, and the one it
// stopped at.
struct AskingSave {
    std::vector<Question> answered;
    std::optional<Question> pending;
};

thread_local AskingSave* current = nullptr;

// Every question a save holds is met once per run; a save that keeps meeting new ones is faulty.
constexpr int kMostRuns = 16;

} // namespace

Asked fnAskBeforeWrite(const QString& text, const QString& title, const QString& cancelled)
{
    const Question question{text, title, cancelled};
    if (current && platform::TransactionWatch::open()) {
        for (const Question& q : current->answered)
            if (q == question) return Asked::Go;
        if (!current->pending) current->pending = question;
        return Asked::Deferred;
    }
    if (platform::Dialogs::current().msgBox(text, platform::MB_OKCANCEL | platform::MB_QUESTION, title)
        == platform::ID_OK)
        return Asked::Go;
    sbStatusLine(cancelled);
    return Asked::Cancelled;
}

bool fnAskingFirst(const std::function<bool()>& attempt)
{
    AskingSave save;
    AskingSave* outer = current;
    current = &save;
    struct Restore {
        AskingSave* outer;
        ~Restore() { current = outer; }
    } restore{outer};
    for (int run = 0; run < kMostRuns; ++run) {
        const bool committed = attempt();
        if (!save.pending) return committed;
        const Question question = *save.pending;
        save.pending.reset();
        // A save that committed past a question it never had answered would have written without
        // the user's word; the save drivers stop at it, so this is a screen's fault.
        if (committed) return true;
        if (platform::Dialogs::current().msgBox(question.text, platform::MB_OKCANCEL | platform::MB_QUESTION,
                                                question.title)
            != platform::ID_OK) {
            sbStatusLine(question.cancelled);
            return false;
        }
        save.answered.push_back(question);
    }
    return false;
}

bool fnQuestionDeferred()
{
    return current && current->pending.has_value();
}

} // namespace data
