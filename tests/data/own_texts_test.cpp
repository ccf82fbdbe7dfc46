// The refusals the data layer composes of its own follow the work language: Korean, and
// Vietnamese when the work language is "1"; a caption the screen gives stays as it is.
#include "data_fixture.h"

#include "data/binding/statement_parts.h"
#include "data/code_references.h"
#include "data/date_window.h"
#include "data/numbering.h"
#include "data/row_image.h"
#include "data/sql_text.h"
#include "number_refusal.h"

namespace {

using datatest::DataTest;

// Each row pairs a composing call with its two expected texts. The two prefixed row texts differ
// on purpose: fnRowText opens a refusal, while fnRowWhere is appended and so carries its own
// leading blank.
TEST_F(DataTest, OurOwnRefusalsFollowTheWorkLanguage)
{
    // Eleven syllables at two bytes each in the code page make 22, two over MEMO's 20. Counted as
    // UTF-8 they would be 33, so the case also pins which encoding the limit is measured in.
    const QString memo = QString::fromUtf8("가나다라마바사아자차카"); // 22 bytes of the code page
    struct Case {
        const char* what;
        // A callable, not a finished text: the refusal has to be composed after the work language
        // is switched, so it is called inside the check below.
        std::function<QString()> text;
        const char* korean;
        const char* vietnamese;
    };
    const std::vector<Case> cases = {
        {"a row changed elsewhere", [] { return data::fnChangedElsewhereText(); },
         "다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.", "Người dùng khác đã sửa dữ liệu này trước. Vui lòng tra cứu lại."},
        {"the same in the settlement's words", [] { return data::fnChangedByOtherText(); },
         "다른 사용자가 변경하였습니다. 다시 조회하십시오.", "Người dùng khác đã thay đổi dữ liệu này. Vui lòng tra cứu lại."},
        {"a save of a date outside the window", [] { return fnDateWindowRefusal(DateWindowAction::Save); },
         "과거/미래 데이터는 저장할 수 없습니다.", "Không thể lưu dữ liệu quá khứ/tương lai."},
        {"a delete of a date outside the window", [] { return fnDateWindowRefusal(DateWindowAction::Delete); },
         "과거/미래 데이터는 삭제할 수 없습니다.", "Không thể xóa dữ liệu quá khứ/tương lai."},
        {"a row a refusal begins with", [] { return data::fnRowText(3); }, "3행", "Dòng 3"},
        {"a row a refusal ends with", [] { return data::fnRowWhere(3); }, " (3라인)", " (dòng 3)"},
        {"a text too long for its column",
         [&] { return data::ColumnLimits("TST151", conn()).refusal("MEMO", memo, "메모", data::fnRowWhere(2)); },
         "메모 항목의 길이가 너무 깁니다. (최대 20바이트, 입력 22바이트) (2라인)\n가나다라마바사아자차카",
         "Mục 메모 quá dài. (tối đa 20 byte, đã nhập 22 byte) (dòng 2)\n가나다라마바사아자차카"},
        {"a paper number of a date that is none",
         [&] {
             db::DbSession db(conn());
             QString error;
             // Month 13 makes the date invalid. The empty number is checked here because the table
             // compares only the error text, which the lambda hands back.
             EXPECT_EQ(fnDailyPaperNo(db, "TST151", "2026/13/01", &error), "");
             return error;
         },
         "일자가 올바르지 않습니다: 2026/13/01", "Ngày không hợp lệ: 2026/13/01"},
        {"a serial of a table that numbers no document",
         [&] {
             db::DbSession db(conn());
             QString error;
             // A refused serial comes back as 0, with the reason in error.
             EXPECT_EQ(data::fnNextDocumentSerial(db, "TST151", {}, &error), 0);
             return error;
         },
         "TST151: 일련번호를 매기는 문서가 아닙니다.", "TST151: không phải chứng từ được đánh số thứ tự."},
    };
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            // c.text() runs anew for each expected text, so nothing composed under one language is
            // compared under the other.
            EXPECT_EQ(c.text(), QString::fromUtf8(expected));
        });
}

} // namespace
