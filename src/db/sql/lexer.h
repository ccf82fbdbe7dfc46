#pragma once
// Tokens of the source dialect: views of the statement text, keyword tests blind to ASCII
// case; quoted names ([x] and "x") and literals without their quotes.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace db::sql {

struct Token {
    enum class Kind : std::uint8_t {
        Word,       // identifier or keyword (also #temp names)
        QuotedName, // [name] or "name"
        String,     // 'text'
        NString,    // N'text'
        Number,     // 12, 1.5, .5, 1e3
        Variable,   // @x, @@x
        Op,         // punctuation and operators; `?` is a bound parameter
        End,
    };
    Kind kind = Kind::End;
    std::string_view text; // unquoted text (into the source, or TokenList::unescaped); Op: the operator
    std::uint32_t pos = 0;
    bool reserved = false; // a Word that is a reserved keyword (set by the parser)

    // A Word equal to `w` (given in upper case) without regard to ASCII case.
    bool isWord(std::string_view w) const
    {
        if (kind != Kind::Word || text.size() != w.size()) return false;
        for (std::size_t k = 0; k < w.size(); ++k) {
            char c = text[k];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != w[k]) return false;
        }
        return true;
    }
    std::string upper() const; // the text in upper-case ASCII
    bool isOp(std::string_view o) const { return kind == Kind::Op && text == o; }
};

struct TokenList {
    std::vector<Token> tokens;          // ends with an End token
    std::deque<std::string> unescaped;  // literals whose doubled quotes were undone
};

// Splits `text` into tokens; throws TranslateError for an unterminated literal, comment or
// bracket and for a character the dialect does not know. Tokens point into `text`.
TokenList tokenize(std::string_view text);

// "line L, column C" for a byte offset, columns counted in characters.
std::string describePosition(std::string_view text, std::uint32_t pos);

} // namespace db::sql
