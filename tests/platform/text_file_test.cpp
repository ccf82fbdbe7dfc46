// Text taken in from outside: UTF-8 or refused, naming where it stops being UTF-8.
#include <gtest/gtest.h>

#include "platform/text_file.h"

namespace {

TEST(TextFile, Utf8IsTakenAndAnythingElseIsRefusedWhereItStarts)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* text;    // when taken
        const char* problem; // when refused
    } cases[] = {
        {"Hangul and Vietnamese", "로트가\nNguyễn\n", "로트가\nNguyễn\n", nullptr},
        {"a byte-order mark dropped", "\xEF\xBB\xBFL-1", "L-1", nullptr},
        {"a character of four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", nullptr},
        {"nothing", "", "", nullptr},
        {"CP949 on the second line", "a\n\xB1\xE8\xC3\xB6", nullptr, "line 2: not UTF-8 text (the byte 0xB1 at column 1)"},
        {"UTF-16's mark", "\xFF\xFE" "a", nullptr, "line 1: not UTF-8 text (the byte 0xFF at column 1)"},
        {"the column counted in characters", "로트\xB0", nullptr, "line 1: not UTF-8 text (the byte 0xB0 at column 3)"},
        {"an overlong form", "a\xC0\x80", nullptr, "line 1: not UTF-8 text (the byte 0xC0 at column 2)"},
        {"a surrogate", "\xED\xA0\x80", nullptr, "line 1: not UTF-8 text (the byte 0xED at column 1)"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", nullptr, "line 1: not UTF-8 text (the byte 0xF4 at column 1)"},
        {"a sequence cut short at the end", "ab\xEB\xA1", nullptr, "line 1: not UTF-8 text (the byte 0xEB at column 3)"},
        {"a stray continuation byte", "x\n\ny\x80", nullptr, "line 3: not UTF-8 text (the byte 0x80 at column 2)"},
    };
    for (const auto& c : cases) {
        QString text, problem;
        const bool taken = platform::fnDecodeUtf8Text(c.bytes, &text, &problem);
        EXPECT_EQ(taken, c.text != nullptr) << c.what;
        if (c.text) EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.what;
        else EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.problem))) << c.what << ": " << problem.toStdString();
    }
}

} // namespace

namespace {

// A refusal quotes a line short and readable: never megabytes of it, never a raw control byte.
TEST(QuotedLine, ShortAndWithoutControlBytes)
{
    struct Case {
        QString line, quoted;
    };
    const Case cases[] = {
        {"2027/01/02, T1, 1-27010101", "2027/01/02, T1, 1-27010101"},
        {QString::fromUtf8("a\0b\tc", 5), "a\\x00b\\x09c"},
        {QString(80, u'가'), QString(80, u'가')},
        {QString(10'000'000, u'x'), QString(80, u'x') + "…"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::fnQuotedLine(c.line), c.quoted) << c.line.left(20).toStdString();
}

} // namespace
