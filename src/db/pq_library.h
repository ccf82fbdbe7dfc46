#pragma once
// The PostgreSQL client library, opened when the first server connection is made rather than with
// the program: a start on the embedded database does not load it (nor the Kerberos, LDAP, SASL and
// TLS libraries it brings). PgLink calls libpq through this table only; the build needs libpq's
// headers, and the machine its library only where a server is used.
#include <string>

#include <libpq-fe.h>

namespace db {

struct PqLibrary {
#define KNT_PQ_FUNCTIONS(X)                                                                                       \
    X(PQclear) X(PQcmdStatus) X(PQcmdTuples) X(PQconnectionNeedsPassword) X(PQconnectPoll) X(PQconnectStartParams) X(PQconninfo) X(PQconninfoFree) X(PQenterPipelineMode) X(PQerrorMessage)       \
    X(PQexec) X(PQexitPipelineMode) X(PQfinish) X(PQfname) X(PQftype) X(PQgetResult) X(PQgetisnull)             \
    X(PQgetlength) X(PQgetvalue) X(PQnfields) X(PQntuples) X(PQpipelineSync) X(PQprepare) X(PQputCopyData)      \
    X(PQputCopyEnd) X(PQreset) X(PQresultErrorField) X(PQresultStatus) X(PQsendQuery) X(PQsendQueryParams)      \
    X(PQsendQueryPrepared) X(PQsetClientEncoding) X(PQsetErrorVerbosity) X(PQsetNoticeProcessor) X(PQsetSingleRowMode) X(PQsocket) X(PQstatus) X(PQtransactionStatus)
#define KNT_PQ_MEMBER(name) decltype(&::name) name = nullptr;
    KNT_PQ_FUNCTIONS(KNT_PQ_MEMBER)
#undef KNT_PQ_MEMBER
};

// The library's soname: the one whose headers the build used.
inline constexpr const char* kPqLibraryName = "libpq.so.5";

// The table, the library opened the first time (kept open to the end); null with the reason in
// `error` when the library or one of its functions cannot be had (the reason is kept: every later
// call fails the same way).
const PqLibrary* pqLibrary(std::string* error);

// The same for a library of another name, opened anew each time (for the tests of a missing library).
const PqLibrary* openPqLibrary(const char* soname, std::string* error);

namespace detail {
extern const PqLibrary* loadedPq;
}

// The table once pqLibrary() has given it; a PgLink exists only after it did.
inline const PqLibrary& pq() { return *detail::loadedPq; }

} // namespace db
