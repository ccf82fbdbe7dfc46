/*
 * Wraps one dlopen() handle, null after a failed load and after close().
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname)
{
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // dlerror() forgets its message once read, so it is called only once.
        const char* why = dlerror();
        error_ = why ? why : "cannot be loaded";
    }
}

void* SharedLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

void SharedLibrary::close()
{
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

} // namespace platform
