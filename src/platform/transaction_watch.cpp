/*
 * Counts the open transactions of each thread and holds callbacks back until the count falls to
 * zero.
 */
#include "platform/transaction_watch.h"

#include <vector>

namespace platform {

namespace {
thread_local int openCount = 0;
thread_local std::vector<std::function<void()>> pending;
} // namespace

void TransactionWatch::opened() { ++openCount; }

void TransactionWatch::closed()
{
    if (openCount > 0 && --openCount == 0) {
        std::vector<std::function<void()>> run;
        // Emptied before the calls, so a callback that queues another does not change the list
        // being walked.
        run.swap(pending);
        for (const auto& then : run) then();
    }
}

bool TransactionWatch::open() { return openCount > 0; }

void TransactionWatch::whenClosed(std::function<void()> then)
{
    if (openCount == 0)
        then();
    else
        pending.push_back(std::move(then));
}

} // namespace platform
