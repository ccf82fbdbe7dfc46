// The stored form of numbers written into number cells, as result sets hand them over (plain
// digits with any number of decimals) and as people type them.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "controls/grid/grid_format.h"
#include "controls/grid/spread_delegate.h"

namespace {

using controls::CellTypeSettings;

struct NumberCase {
    int decimals;
    const char* written;
    const char* stored; // nullptr: refused
};

CellTypeSettings floatCell(int decimals)
{
    CellTypeSettings s;
    s.type = ss::CellTypeFloat;
    s.decimals = decimals;
    s.min = -99999999.99;
    s.max = 99999999.99;
    return s;
}

const NumberCase kNumberCases[] = {
    {2, "1234.50", "1234.50"},    {2, "1234.5", "1234.50"},     {2, "1234", "1234.00"},
    {2, "0", "0.00"},             {2, "-0", "0.00"},            {2, "-0.00", "0.00"},
    {2, "-0.001", "0.00"},        {2, "007.5", "7.50"},         {2, "-12.25", "-12.25"},
    {2, "1.005", "1.00"},         {2, "2.675", "2.68"},         {2, "0.125", "0.13"},
    {2, "-0.125", "-0.13"},       {2, "99999999.99", "99999999.99"}, {2, "100000000", nullptr},
    {2, "-99999999.99", "-99999999.99"}, {2, "-100000000", nullptr}, {2, "99999999.994", "99999999.99"},
    {2, "99999999.995", nullptr}, {2, "0.333333333333333", "0.33"}, {2, "1,234.5", "1234.50"},
    {2, " 12 ", "12.00"},         {2, "+5", "5.00"},            {2, ".5", "0.50"},
    {2, "5.", "5.00"},            {2, "1e3", "1000.00"},        {2, "12a", nullptr},
    {2, "-", nullptr},            {2, "", ""},                  {2, "1.2.3", nullptr},
    {0, "12", "12"},              {0, "12.5", "13"},            {0, "-12.5", "-13"},
    {0, "-0", "0"},               {0, "0012", "12"},            {0, "12.0", "12"},
    {4, "1.5", "1.5000"},         {4, "-0.00005", "-0.0001"},   {9, "1.123456789", "1.123456789"},
    {2, "١٢", nullptr},
};

TEST(GridFormat, NumbersAreStoredInTheTypesPlainForm)
{
    for (const NumberCase& c : kNumberCases) {
        const auto stored = controls::cellfmt::normalize(QString::fromUtf8(c.written), floatCell(c.decimals));
        if (!c.stored)
            EXPECT_FALSE(stored.has_value()) << c.written << " gave " << stored->toStdString();
        else if (!stored)
            ADD_FAILURE() << c.written << " was refused";
        else
            EXPECT_EQ(stored->toStdString(), c.stored) << c.written << " with " << c.decimals << " decimals";
    }
}

// A range narrower than the numbers written into it, at its edges; a negative zero is zero.
TEST(GridFormat, NumbersOutsideTheTypesRangeAreRefused)
{
    struct RangeCase {
        double min, max;
        const char* written;
        const char* stored; // nullptr: refused
    };
    const RangeCase cases[] = {
        {0, 1000, "1000", "1000.00"},  {0, 1000, "999.99", "999.99"}, {0, 1000, "1000.01", nullptr},
        {0, 1000, "-0.01", nullptr},   {0, 1000, "-0", "0.00"},       {0, 1000, "0", "0.00"},
        {-1, 1, "-1", "-1.00"},        {-1, 1, "-1.01", nullptr},     {-1, 1, "0.99", "0.99"},
        {-1, 1, "1.5", nullptr},       {0, 0.5, "0.5", "0.50"},       {0, 0.5, "0.51", nullptr},
        {-0.5, 0, "-0.51", nullptr},   {10, 20, "5", nullptr},        {10, 20, "15", "15.00"},
        {-1e8, 1000, "1000.01", nullptr},  {-1e8, 1000, "-9999.5", "-9999.50"}, {-1000, 1e8, "-1000.01", nullptr},
        {-1000, 1e8, "9999.5", "9999.50"},   {-1e15, 1e15, "99999999999.99", "99999999999.99"},
    };
    for (const RangeCase& c : cases) {
        CellTypeSettings s = floatCell(2);
        s.min = c.min;
        s.max = c.max;
        const auto stored = controls::cellfmt::normalize(QString::fromUtf8(c.written), s);
        const std::string got = stored ? stored->toStdString() : "(refused)";
        EXPECT_EQ(got, c.stored ? c.stored : "(refused)") << c.written << " in " << c.min << ".." << c.max;
    }
}

// Sixteen and more significant digits go through a double unless they are in the stored form.
TEST(GridFormat, LongNumbersKeepWhatADoubleKeeps)
{
    CellTypeSettings wide = floatCell(2);
    wide.min = -1e300;
    wide.max = 1e300;
    const double v = 12345678901234567.0;
    EXPECT_EQ(controls::cellfmt::normalize("12345678901234567", wide)->toStdString(),
              QString::number(v, 'f', 2).toStdString());
    EXPECT_EQ(controls::cellfmt::normalize("1234567890123.45", wide)->toStdString(), "1234567890123.45");
    // already in the stored form: kept as written
    EXPECT_EQ(controls::cellfmt::normalize("12345678901234567.25", wide)->toStdString(), "12345678901234567.25");
}

// A decimal comma: the point separates thousands, as the type says, and only between groups of
// three ("1.5" is no 15).
TEST(GridFormat, TheTypesDecimalCharacterHolds)
{
    CellTypeSettings comma = floatCell(2);
    comma.decimalChar = QLatin1Char(',');
    comma.sepChar = QLatin1Char('.');
    EXPECT_EQ(controls::cellfmt::normalize("1.234,5", comma)->toStdString(), "1234.50");
    EXPECT_EQ(controls::cellfmt::normalize("1.234.567,25", comma)->toStdString(), "1234567.25");
    EXPECT_FALSE(controls::cellfmt::normalize("1.5", comma));
}

} // namespace

// A cell narrower than its text: the text shows where it is cut, never a clipped part that reads
// as another number.
TEST(GridFormat, TextWiderThanItsCellShowsTheCut)
{
    const QFont font;
    const QFontMetrics fm(font);
    const int fits = fm.horizontalAdvance(QStringLiteral("1,058.00"));
    const struct {
        const char* text;
        int width;
        int flags;
        const char* shown; // nullptr: cut, with the mark on the side given by `left`
        bool left;
    } cases[] = {
        {"1,058.00", fits, Qt::AlignRight, "1,058.00", false},
        {"1,058.00", fits / 2, Qt::AlignRight, nullptr, true},
        {"선일텍스타일비나 원단", fits / 2, Qt::AlignLeft, nullptr, false},
        {"두 줄\n글", 5, Qt::AlignLeft, "두 줄\n글", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString shown = controls::cellTextShown(text, font, c.width, c.flags | Qt::AlignVCenter);
        if (c.shown) {
            EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.text;
            continue;
        }
        EXPECT_LE(fm.horizontalAdvance(shown), c.width) << c.text;
        EXPECT_TRUE(c.left ? shown.startsWith(QChar(0x2026)) : shown.endsWith(QChar(0x2026))) << shown.toStdString();
    }
}
