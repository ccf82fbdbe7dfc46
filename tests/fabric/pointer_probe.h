#pragma once
// The pointer as the clerk sees it while the database works, for the fabric screens' tests.
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QStringList>

#include "app/globals.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "pointer_at_boxes.h"

namespace fabrictest {

using pointertest::hourglassShown;

// Sees the pointer from inside the database's work, on the embedded database only: a temporary
// trigger (a write) or a temporary view shadowing a table (a read) calls back into the program,
// which notes whether the hourglass stands. A server's work cannot call back; there it notes nothing.
class PointerProbe {
public:
    PointerProbe() : connection_(gobjConnHolder->Connection())
    {
        if (connection_->isServer()) return;
        db::Registry::instance().addScalar("KNT_TEST_POINTER", 0, [this](db::Connection&, const std::vector<db::Value>&) {
            seen_ << (hourglassShown() ? "hourglass" : "arrow");
            return db::Value{};
        });
        connection_->installRegisteredFunctions();
    }
    ~PointerProbe()
    {
        for (const std::string& drop : drops_) connection_->execNative(drop);
        if (active()) db::Registry::instance().addScalar("KNT_TEST_POINTER", 0, [](db::Connection&, const std::vector<db::Value>&) {
            return db::Value{};
        });
    }
    // Each row written into `table`.
    void onWrite(const std::string& table)
    {
        if (!active()) return;
        connection_->execNative("CREATE TEMP TRIGGER KNT_TEST_POINTER_" + table + " AFTER UPDATE ON " + table
                                + " BEGIN SELECT KNT_TEST_POINTER(); END");
        drops_.push_back("DROP TRIGGER KNT_TEST_POINTER_" + table);
    }
    // Each row inserted into `table`.
    void onInsert(const std::string& table)
    {
        if (!active()) return;
        connection_->execNative("CREATE TEMP TRIGGER KNT_TEST_POINTER_NEW_" + table + " AFTER INSERT ON " + table
                                + " BEGIN SELECT KNT_TEST_POINTER(); END");
        drops_.push_back("DROP TRIGGER KNT_TEST_POINTER_NEW_" + table);
    }
    // Each row read from `table`.
    void onRead(const std::string& table)
    {
        if (!active()) return;
        connection_->execNative("CREATE TEMP VIEW " + table + " AS SELECT * FROM main." + table + " WHERE KNT_TEST_POINTER() IS NULL");
        drops_.push_back("DROP VIEW temp." + table);
    }
    bool active() const { return !connection_->isServer(); }
    // What was seen, each once, in order.
    QStringList seen() const
    {
        QStringList once = seen_;
        once.removeDuplicates();
        return once;
    }

private:
    std::shared_ptr<db::Connection> connection_;
    std::vector<std::string> drops_;
    QStringList seen_;
};

} // namespace fabrictest
