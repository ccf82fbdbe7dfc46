// The PostgreSQL client library is opened with the first server connection, not with the program:
// a start on the embedded database never loads it, and one that cannot be had says which and why.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "db/pq_library.h"
#include "db/test_database.h"

namespace {

bool pqLoaded()
{
    void* handle = dlopen(db::kPqLibraryName, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle); // only the reference RTLD_NOLOAD took
    return handle != nullptr;
}

// Taken before any test runs, when the program's own libraries are all loaded.
const bool pqLinked = pqLoaded();

TEST(PqLibrary, OneThatCannotBeHadIsNamedWithTheReason)
{
    struct Case {
        const char* soname;
        const char* says;
    } cases[] = {
        {"libpq-knt-missing.so.9", "cannot load the PostgreSQL client library libpq-knt-missing.so.9: "},
        {"libc.so.6", "the PostgreSQL client library libc.so.6 lacks PQclear"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(db::openPqLibrary(c.soname, &error), nullptr) << c.soname;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(PqLibrary, OpenedByTheFirstServerConnectionOnly)
{
    EXPECT_FALSE(pqLinked);
    db::TestDatabase database;
    std::string error;
    const auto connection = database.open(&error);
    ASSERT_TRUE(connection) << error;
    EXPECT_EQ(pqLoaded(), db::testsOnServer());
    if (db::testsOnServer()) {
        std::string why;
        EXPECT_NE(db::pqLibrary(&why), nullptr) << why;
    }
}

} // namespace
