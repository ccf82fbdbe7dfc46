#pragma once
// Tokens of the source dialect. Words keep their spelling and carry an upper-case copy for
// keyword tests; quoted names ([x] and "x") and literals are stored unquoted.
#include <cstdint>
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
        Op,         // punctuation and operators
        End,
    };
    Kind kind = Kind::End;
    std::string text; // unquoted text; for Op the operator itself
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

// Splits `text` into tokens ending with an End token; throws TranslateError for an
// unterminated literal, comment or bracket and for a character the dialect does not know.
std::vector<Token> tokenize(std::string_view text);

// "line L, column C" for a byte offset, columns counted in characters.
std::string describePosition(std::string_view text, std::uint32_t pos);

} // namespace db::sql
