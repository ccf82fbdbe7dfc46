#include "db/sql/lexer.h"

#include <array>

#include "db/ascii_case.h"
#include "db/sql/translator.h"

namespace db::sql {

namespace {

// Character classes, by table: the lexer sees every byte of every statement.
enum : unsigned char { kDigit = 1, kWordStart = 2, kWordChar = 4 };

constexpr auto kClasses = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        bool digit = c >= '0' && c <= '9';
        if (digit) t[c] |= kDigit;
        if (alpha || c == '_' || c == '#' || c >= 0x80) t[c] |= kWordStart;
        if (alpha || digit || c == '_' || c == '#' || c == '$' || c == '@' || c >= 0x80) t[c] |= kWordChar;
    }
    return t;
}();

bool isDigit(char c) { return kClasses[static_cast<unsigned char>(c)] & kDigit; }
bool isWordStart(unsigned char c) { return kClasses[c] & kWordStart; }
bool isWordChar(unsigned char c) { return kClasses[c] & kWordChar; }


class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    TokenList run()
    {
        out_.tokens.reserve(s_.size() / 3 + 2);
        while (true) {
            skipBlanksAndComments();
            if (i_ >= s_.size()) break;
            out_.tokens.push_back(next());
        }
        Token end;
        end.pos = static_cast<std::uint32_t>(s_.size());
        out_.tokens.push_back(end);
        return std::move(out_);
    }

private:
    [[noreturn]] void fail(std::size_t pos, const std::string& what) const
    {
        throw TranslateError(what + " at " + describePosition(s_, static_cast<std::uint32_t>(pos)));
    }

    void skipBlanksAndComments()
    {
        while (i_ < s_.size()) {
            unsigned char c = static_cast<unsigned char>(s_[i_]);
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
                ++i_;
            } else if (c == '-' && i_ + 1 < s_.size() && s_[i_ + 1] == '-') {
                while (i_ < s_.size() && s_[i_] != '\n') ++i_;
            } else if (c == '/' && i_ + 1 < s_.size() && s_[i_ + 1] == '*') {
                skipBlockComment();
            } else {
                break;
            }
        }
    }

    // Block comments nest in this dialect.
    void skipBlockComment()
    {
        std::size_t start = i_;
        int depth = 0;
        while (i_ < s_.size()) {
            if (s_[i_] == '/' && i_ + 1 < s_.size() && s_[i_ + 1] == '*') {
                ++depth;
                i_ += 2;
            } else if (s_[i_] == '*' && i_ + 1 < s_.size() && s_[i_ + 1] == '/') {
                i_ += 2;
                if (--depth == 0) return;
            } else {
                ++i_;
            }
        }
        fail(start, "unterminated comment");
    }

    // Reads up to the closing `close`; a doubled `close` stands for one. `start` is where the
    // token begins, for the message.
    std::string_view quoted(char close, const char* what, std::size_t start)
    {
        ++i_;
        std::size_t from = i_;
        std::string* unescaped = nullptr;
        while (true) {
            std::size_t end = s_.find(close, i_);
            if (end == std::string_view::npos) fail(start, std::string("unterminated ") + what);
            bool doubled = end + 1 < s_.size() && s_[end + 1] == close;
            if (!doubled && !unescaped) {
                i_ = end + 1;
                return s_.substr(from, end - from);
            }
            if (!unescaped) unescaped = &out_.unescaped.emplace_back();
            unescaped->append(s_.substr(i_, end - i_));
            i_ = end + 1;
            if (!doubled) return *unescaped;
            unescaped->push_back(close);
            ++i_;
        }
    }

    Token next()
    {
        Token t;
        t.pos = static_cast<std::uint32_t>(i_);
        unsigned char c = static_cast<unsigned char>(s_[i_]);
        if ((c == 'N' || c == 'n') && i_ + 1 < s_.size() && s_[i_ + 1] == '\'') {
            ++i_;
            t.kind = Token::Kind::NString;
            t.text = quoted('\'', "text literal", t.pos);
        } else if (c == '\'') {
            t.kind = Token::Kind::String;
            t.text = quoted('\'', "text literal", t.pos);
        } else if (c == '[') {
            t.kind = Token::Kind::QuotedName;
            t.text = quoted(']', "bracketed name", t.pos);
        } else if (c == '"') {
            t.kind = Token::Kind::QuotedName;
            t.text = quoted('"', "quoted name", t.pos);
        } else if (isDigit(static_cast<char>(c)) || (c == '.' && i_ + 1 < s_.size() && isDigit(s_[i_ + 1]))) {
            t.kind = Token::Kind::Number;
            t.text = number();
        } else if (c == '@') {
            std::size_t start = i_++;
            while (i_ < s_.size() && isWordChar(static_cast<unsigned char>(s_[i_]))) ++i_;
            t.kind = Token::Kind::Variable;
            t.text = s_.substr(start, i_ - start);
        } else if (isWordStart(c)) {
            std::size_t start = i_;
            while (i_ < s_.size() && isWordChar(static_cast<unsigned char>(s_[i_]))) ++i_;
            t.kind = Token::Kind::Word;
            t.text = s_.substr(start, i_ - start);
        } else {
            t.kind = Token::Kind::Op;
            t.text = op();
        }
        return t;
    }

    std::string_view number()
    {
        std::size_t start = i_;
        auto digits = [&] {
            while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
        };
        if (s_[i_] == '0' && i_ + 1 < s_.size() && (s_[i_ + 1] == 'x' || s_[i_ + 1] == 'X'))
            fail(start, "binary literal");
        digits();
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            digits();
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            std::size_t e = i_ + 1;
            if (e < s_.size() && (s_[e] == '+' || s_[e] == '-')) ++e;
            if (e < s_.size() && isDigit(s_[e])) {
                i_ = e;
                digits();
            }
        }
        return s_.substr(start, i_ - start);
    }

    std::string_view op()
    {
        char c = s_[i_];
        char d = i_ + 1 < s_.size() ? s_[i_ + 1] : '\0';
        bool two = (c == '<' && (d == '>' || d == '=')) || (c == '>' && d == '=') ||
                   (c == '!' && (d == '=' || d == '<' || d == '>')) || (c == '|' && d == '|');
        if (two) {
            i_ += 2;
            return s_.substr(i_ - 2, 2);
        }
        static constexpr std::string_view one = "(),.;+-*/%=<>&|^~:?";
        if (one.find(c) == std::string_view::npos)
            fail(i_, "unexpected character '" + std::string(1, c) + "'");
        ++i_;
        return s_.substr(i_ - 1, 1);
    }

    std::string_view s_;
    std::size_t i_ = 0;
    TokenList out_;
};

} // namespace

std::string Token::upper() const { return upperAscii(text); }

TokenList tokenize(std::string_view text) { return Lexer(text).run(); }

std::string describePosition(std::string_view text, std::uint32_t pos)
{
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace db::sql
