// The refusal of a note the statements, the write-offs and their edits share, in each work
// language.
#include <gtest/gtest.h>

#include "data/qstring_print.h"
#include "number_refusal.h"
#include "settlement/settlement_rules.h"

namespace {

TEST(NoteRefusal, ANoteTooLongOrWithAControlCharacterIsRefusedInTheWorkLanguage)
{
    const struct {
        const char* what;
        QString note;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"fits, its blanks not counted", QString(100, 'x') + "   ", "", ""},
        {"one character too many", QString(101, 'x'), "비고는 100자까지 입력할 수 있습니다.", "Ghi chú chỉ nhập được tối đa 100 ký tự."},
        {"a control character", QString("a") + QChar(0x07) + "b", "비고에 입력할 수 없는 문자가 있습니다.",
         "Ghi chú có ký tự không nhập được."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(settlement::fnNoteRefusal(c.note, 100), QString::fromUtf8(expected));
        });
}

} // namespace
