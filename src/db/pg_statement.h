#pragma once
// A statement of generated text with this client's values for the server: the bound values, the
// rows of the last write (@@ROWCOUNT) and the program's clock (GETDATE(), which tests fix), each
// a parameter of its own ($1, $2, ... in the order they appear). Each is typed as its literal
// would be (whole numbers int4 or int8, other numbers numeric, texts and nulls untyped), so the
// server resolves operators and functions exactly as it does for the same text with literals.
#include <cstdint>
#include <string>
#include <vector>

#include "db/value.h"

namespace db {

struct ServerStatement {
    std::string text;
    std::vector<std::string> values; // text form
    std::vector<char> nulls;
    std::vector<unsigned> types; // server type numbers; 0: as an untyped literal
    // Worth preparing once and running by name: a query or a write (other statements take no
    // parameters on the server).
    bool preparable = false;
    // Several statements in one text: never put into a pipeline, which takes one at a time.
    bool several = false;

    // The same text with every parameter written as its literal.
    std::string literalText() const;
    // Its key among the prepared statements: the text and the parameters' types.
    std::string preparedKey() const;
};

// `generated` is the translator's text: $N for the Nth bound value, $~N for one that is compared
// (a text then without its trailing blanks), knt_rowcount() and knt_getdate() for the client's
// values. `clock` is the program's time as canonical text (unused by a CREATE statement).
ServerStatement serverStatement(const std::string& generated, const std::vector<Value>& params, std::int64_t rowCount,
                                const std::string& clock);

} // namespace db
