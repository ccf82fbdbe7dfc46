#include "db/pq_library.h"

#include <dlfcn.h>

#include <memory>

namespace db {

const PqLibrary* detail::loadedPq = nullptr;

const PqLibrary* openPqLibrary(const char* soname, std::string* error)
{
    // Local binding: libpq's symbols stay out of the program's scope; only this table reaches them.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        if (error)
            *error = std::string("cannot load the PostgreSQL client library ") + soname + (why ? std::string(": ") + why : "");
        return nullptr;
    }
    auto table = std::make_unique<PqLibrary>();
    std::string missing;
#define KNT_PQ_RESOLVE(name)                                                                                     \
    table->name = reinterpret_cast<decltype(table->name)>(dlsym(handle, #name));                                  \
    if (!table->name && missing.empty()) missing = #name;
    KNT_PQ_FUNCTIONS(KNT_PQ_RESOLVE)
#undef KNT_PQ_RESOLVE
    if (!missing.empty()) {
        dlclose(handle);
        if (error)
            *error = std::string("the PostgreSQL client library ") + soname + " lacks " + missing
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
