#pragma once
// A system library opened when it is first needed rather than with the program (so that a start
// loads only what its first screen uses), its functions reached through a table of pointers.
#include <string>

namespace platform {

class SharedLibrary {
public:
    // Opens `soname` with local binding: its symbols reach only the tables filled from it. ok()
    // false with the loader's reason in error() when it cannot be loaded.
    explicit SharedLibrary(const char* soname);
    bool ok() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }

    // The function `name` into `slot` (null when the library lacks it: the first such name is
    // kept in missing()).
    template <typename Function>
    void resolve(Function& slot, const char* name)
    {
        slot = reinterpret_cast<Function>(symbol(name));
        if (!slot && missing_.empty()) missing_ = name;
    }
    const std::string& missing() const { return missing_; }

    // Closes the library (the tables filled from it are then unusable); one kept open is never
    // closed, as the tables filled from it live to the end of the program.
    void close();

private:
    void* symbol(const char* name) const;
    void* handle_ = nullptr;
    std::string error_;
    std::string missing_;
};

} // namespace platform
