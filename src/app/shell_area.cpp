#include "app/shell_area.h"

namespace app {

namespace {

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<KeyedRecord> shellKeyedRecords()
{
    return {
        {"MK_MAGAM_JUNG", {"거래처의 월 마감", "Khóa sổ tháng của khách hàng"}},
        {"TCF01", {"공통 코드 분류", "Nhóm mã dùng chung"}},
        {"TCF011", {"공통 코드", "Mã dùng chung"}},
        {"TCF03", {"사업장", "Cơ sở kinh doanh"}},
        {"TCFPMS", {"사용자의 프로그램 권한", "Quyền sử dụng chương trình của người dùng"}},
        {"TCFUSER", {"사용자", "Người dùng"}},
        {"THU02", {"부서", "Bộ phận"}},
        {"TPD16", {"공장 달력의 날짜", "Ngày trên lịch nhà máy"}},
    };
}

} // namespace

const Area& shellArea()
{
    static const Area area{.name = "shell",
                           .schemaVersion = 5,
                           .schema = shellSchema,
                           .demoData = shellDemoData,
                           .keyedRecords = shellKeyedRecords};
    return area;
}

} // namespace app
