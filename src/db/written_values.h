#pragma once
// The values a batch's INSERT ... VALUES and UPDATE ... SET statements store in columns as they
// stand: a `?` (its number) or a literal of the text. The connection checks each against its
// column's declared size (declared_sizes.h) before the batch runs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace db {

struct WrittenValue {
    std::string table;  // upper case, without owner prefix
    std::string column; // upper case
    int parameter = 0;  // the `?`, counted from 1; 0 for a literal
    Value literal;      // a string or number literal (a number as a double)
};

struct WrittenValues {
    std::vector<WrittenValue> values;
    bool changesSchema = false; // a statement creates, alters or drops an object
};

// The batch's written values, kept by text (on this thread) once read. A batch that does not
// parse has none: its translation fails anyway.
std::shared_ptr<const WrittenValues> fnWrittenValues(std::string_view batch);

} // namespace db
