#include "db/pq_library.h"

#include <memory>

#include "platform/shared_library.h"

namespace db {

const PqLibrary* detail::loadedPq = nullptr;

const PqLibrary* openPqLibrary(const char* soname, std::string* error)
{
    platform::SharedLibrary library(soname);
    if (!library.ok()) {
        if (error) *error = std::string("cannot load the PostgreSQL client library ") + soname + ": " + library.error();
        return nullptr;
    }
    auto table = std::make_unique<PqLibrary>();
#define KNT_PQ_RESOLVE(name) library.resolve(table->name, #name);
    KNT_PQ_FUNCTIONS(KNT_PQ_RESOLVE)
#undef KNT_PQ_RESOLVE
    if (!library.missing().empty()) {
        library.close();
        if (error)
            *error = std::string("the PostgreSQL client library ") + soname + " lacks " + library.missing()
                     + " (libpq 14 or later is needed)";
        return nullptr;
    }
    return table.release(); // kept with its library to the end of the program
}

const PqLibrary* pqLibrary(std::string* error)
{
    static std::string failure;
    static const PqLibrary* table = [] {
        std::string why;
        const PqLibrary* t = openPqLibrary(kPqLibraryName, &why);
        failure = why;
        detail::loadedPq = t;
        return t;
    }();
    if (!table && error) *error = failure;
    return table;
}

} // namespace db
