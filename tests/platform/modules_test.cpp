// The program's modules: opened by file name from the build's folder of programs, a function
// found by its name; a module that is not there or lacks the name gives null and says why.
#include <gtest/gtest.h>

#include "platform/modules.h"

namespace {

TEST(Modules, AFunctionOfAModuleOrWhyNot)
{
    struct Case {
        const char* file;
        const char* name;
        bool found;
        const char* saying;
    };
    const Case cases[] = {
        {"libknt_download.so", "kntDownloadFile", true, ""},
        {"libknt_download.so", "kntNoSuchFunction", false, "lacks kntNoSuchFunction"},
        {"libknt_no_such_module.so", "kntDownloadFile", false, "libknt_no_such_module.so cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(" ") + c.name);
        QString failure;
        void* function = platform::moduleFunction(c.file, c.name, &failure);
        EXPECT_EQ(function != nullptr, c.found);
        EXPECT_TRUE(failure.contains(QString::fromLatin1(c.saying))) << failure.toStdString();
        // Asked again, the same answer from the module kept open (or still missing).
        QString again;
        EXPECT_EQ(platform::moduleFunction(c.file, c.name, &again), function);
    }
}

} // namespace
