#pragma once
// Whether this thread's database session holds a transaction open, told by the database layer
// and read by the dialog service: a box shown while a transaction is open would keep every other
// workstation waiting for the lock until somebody presses OK.
#include <functional>

namespace platform {

class TransactionWatch {
public:
    // The database layer reports each transaction it opens and ends on this thread.
    static void opened();
    static void closed();
    // True while a transaction opened on this thread is open.
    static bool open();
    // Runs (once) when the last open transaction of this thread ends.
    static void whenClosed(std::function<void()> then);
};

} // namespace platform
