#pragma once
// The question a save asks before it writes ("save this?"), asked while no transaction is open:
// a question on the screen inside a transaction keeps every other workstation waiting for the
// lock until somebody answers it.
//
// A save that checks and writes inside one transaction (its refusals re-checked there, where no
// other workstation can change what they read) runs under fnAskingFirst. The first time it meets
// its question it stops, the transaction is rolled back, the question is asked, and on OK the
// whole save runs again from the start, this time going on past the question. The user is thus
// refused first (the refusals come before the question, as ever) and asked only when the save
// can go ahead.
#include <functional>

#include <QString>

namespace data {

enum class Asked {
    Go,        // answered OK (or already answered OK earlier in this save): write
    Cancelled, // answered Cancel: write nothing
    Deferred,  // to be asked once the transaction is rolled back: stop here, write nothing
};

// Asks `text` with OK and Cancel under `title`. Outside a transaction: now. Inside the transaction
// of a save run by fnAskingFirst: Deferred (or Go when that save already had it answered OK).
// Inside any other transaction: now, and the dialog service notes it. A Cancel puts `cancelled`
// on the status line.
Asked fnAskBeforeWrite(const QString& text, const QString& title, const QString& cancelled);

// Runs `attempt` (one whole save: begins its transaction, writes, and commits or rolls back; true
// when committed) and, while it stopped at a question, asks that question and on OK runs it again.
// True when an attempt committed.
bool fnAskingFirst(const std::function<bool()>& attempt);

// True inside fnAskingFirst after a save stopped at its question and before it is asked: the
// save wrote nothing and failed in nothing, so it says nothing.
bool fnQuestionDeferred();

} // namespace data
