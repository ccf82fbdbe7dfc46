/*
 * Fills the table of writer functions on the first call and hands out the same table afterwards;
 * closing a workbook goes through that table and then shortens the numbers in the finished file.
 */
#include "controls/grid/xlsx_library.h"

#include <QDebug>

#include "controls/grid/xlsx_numbers.h"
#include "platform/shared_library.h"

namespace controls {

const XlsxLibrary* xlsxLibrary()
{
    // A static local is initialised once, even when threads race to it, so a failed load is
    // remembered as null and not tried again.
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

lxw_error fnWorkbookClose(const XlsxLibrary& xl, lxw_workbook* wb, const QString& path)
{
    // The respelling reads the file back from disk, so it runs only after a close that succeeded.
    const lxw_error closed = xl.workbook_close(wb);
    // a workbook that cannot be respelled is still the writer's whole workbook
    if (closed == LXW_NO_ERROR && !fnWorkbookShortNumbers(path))
        qWarning().noquote() << "the numbers of" << path << "keep the writer's spelling";
    return closed;
}

} // namespace controls
