#include "controls/grid/xlsx_library.h"

#include <QDebug>

#include "platform/shared_library.h"

namespace controls {

const XlsxLibrary* xlsxLibrary()
{
    static const XlsxLibrary* table = []() -> const XlsxLibrary* {
        const char* soname = "libxlsxwriter.so." LXW_SOVERSION;
        platform::SharedLibrary library(soname);
        if (!library.ok()) {
            qWarning().noquote() << "cannot load the workbook library" << soname << ":" << library.error().c_str();
            return nullptr;
        }
        static XlsxLibrary loaded;
#define KNT_XLSX_RESOLVE(name) library.resolve(loaded.name, #name);
        KNT_XLSX_FUNCTIONS(KNT_XLSX_RESOLVE)
#undef KNT_XLSX_RESOLVE
        if (!library.missing().empty()) {
            qWarning().noquote() << "the workbook library" << soname << "lacks" << library.missing().c_str();
            library.close();
            return nullptr;
        }
        return &loaded;
    }();
    return table;
}

} // namespace controls
