#pragma once
// A statement of generated text with this client's values for the server: the bound values and
// the rows of the last write (@@ROWCOUNT), each a parameter of its own ($1, $2, ... in the order
// they appear). Each is typed as its literal would be (whole numbers int4 or int8, other numbers
// numeric, texts and nulls untyped), so the server resolves operators and functions exactly as
// it does for the same text with literals.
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
// (a text then without its trailing blanks), knt_rowcount() for the client's count. GETDATE()
// (knt_getdate()) is left to the server: its clock, or the time a test fixed for the session.
ServerStatement serverStatement(const std::string& generated, const std::vector<Value>& params, std::int64_t rowCount);

} // namespace db
