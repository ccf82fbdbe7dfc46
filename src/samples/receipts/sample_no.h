#pragma once
// The sample number SMP_NO (31 characters) of a new receipt:
//   "SM" yy "." TOT_SERL(4) "." mm "." M_SERL(3) "-" customer(4) "." CUST_SERL(3) ".1"|".2" "." M_CUST_SERL(3)
// Year and month are the receipt date's; each serial is the highest stored plus one within the
// receipt's year, month, year and customer, month and customer. ".2" marks the rib and interlock
// groups HTX01 and HTX02.
#include <optional>

#include <QString>

namespace db {
class DbSession;
}

namespace samples {

struct SampleSerials {
    QString year;      // TOT_SERL, "0001".."9999"
    QString month;     // M_SERL, "001".."999"
    QString cust;      // CUST_SERL
    QString monthCust; // M_CUST_SERL
};

// The composed number; the date is "YYYY/MM/DD".
QString fnSmpNoCompose(const QString& receiptDate, const QString& customer, const QString& fabricGroup,
                       const SampleSerials& serials);

// The next four serials, read on `db` (inside the save's transaction, so two workstations never
// take the same ones). nullopt after a message when a read fails or a serial's range is used up.
std::optional<SampleSerials> fnNextSampleSerials(db::DbSession& db, const QString& receiptDate,
                                                 const QString& customer);

} // namespace samples

namespace samples {

// The short form of a sample number shown to users and matched by the yarn screens:
// characters 3-4, "-", character 27, "-", characters 6-9 ("SM26.0042..." -> "26-1-0042").
QString fnSmpShortNo(const QString& smpNo);
// The same as an SQL expression over `column`.
QString fnSmpShortNoSql(const QString& column);

} // namespace samples
