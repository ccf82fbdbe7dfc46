#pragma once
// A trigger that makes every insert, update or delete of one table fail with a text naming the
// table ("planted: <table> refused"), on either database, standing in for a statement the
// database refuses; and its removal.
#include <string>

#include "db/connection.h"

namespace refusaltest {

// `op`: "INSERT", "UPDATE" or "DELETE".
inline void sbRefuse(db::Connection& c, const std::string& op, const std::string& table)
{
    const std::string name = "knt_test_refuse_" + table;
    if (c.isServer()) {
        c.execNative("CREATE OR REPLACE FUNCTION " + name + "() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                     "RAISE EXCEPTION 'planted: % refused', TG_TABLE_NAME; END $$; "
                     "CREATE TRIGGER " + name + " BEFORE " + op + " ON " + table + " FOR EACH ROW EXECUTE FUNCTION " + name + "()");
    } else {
        c.execNative("CREATE TRIGGER " + name + " BEFORE " + op + " ON " + table + " BEGIN SELECT RAISE(ABORT, 'planted: " + table
                     + " refused'); END");
    }
}

inline void sbAllow(db::Connection& c, const std::string& table)
{
    const std::string name = "knt_test_refuse_" + table;
    c.execNative(c.isServer() ? "DROP TRIGGER " + name + " ON " + table : "DROP TRIGGER " + name);
}

} // namespace refusaltest
