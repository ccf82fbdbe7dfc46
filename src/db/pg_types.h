#pragma once
// Type numbers of the server's catalogue (pg_type's oid) that this client binds parameters as
// (db/pg_statement.h) or reads back as numbers (db/pg_link.cpp).
namespace db::pgtype {

// kUntyped: a parameter the server types as it would the same untyped literal.
enum : unsigned { kUntyped = 0, kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701, kNumeric = 1700 };

} // namespace db::pgtype
