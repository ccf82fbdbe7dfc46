/*
 * Numbers sample receipts: it reads the next serials from SMP_MAIN, composes them with the receipt
 * date, customer and fabric group into the full number, and cuts the short number out of that. The
 * serials are read first and then handed to the composer. The short forms, one in C++ and one in
 * SQL, count fixed character positions, so a change to the composed layout must be carried into
 * both.
 */
#include "samples/receipts/sample_no.h"

#include "app/language.h"
#include "db/db_session.h"
#include "db/value.h"
#include "platform/dialogs.h"

namespace samples {

namespace {

// The highest stored serial plus one, `width` digits; "" when the range is used up, nullopt when
// the read failed.
std::optional<QString> next(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params, int width)
{
    if (!db.OpenResult(sql, params)) return std::nullopt;
    const int highest = db.EOF() ? 0 : db.GData(0).trimmed().toInt();
    db.MClose();
    int limit = 1;
    for (int i = 0; i < width; ++i) limit *= 10;
    // With width 3 the limit is 1000: a stored 41 gives "042", while 999 gives "" instead of a
    // fourth digit that would shift the composed number. Nothing stored reads as 0, so a range
    // starts at 1.
    if (highest + 1 >= limit) return QString();
    return QStringLiteral("%1").arg(highest + 1, width, 10, QLatin1Char('0'));
}

} // namespace

QString fnSmpNoCompose(const QString& receiptDate, const QString& customer, const QString& fabricGroup,
                       const SampleSerials& s)
{
    const QString date = receiptDate.trimmed();
    const QString group = fabricGroup.trimmed();
    const bool rib = group == QLatin1String("HTX01") || group == QLatin1String("HTX02");
    return QStringLiteral("SM") + date.mid(2, 2) + QLatin1Char('.') + s.year.trimmed() + QLatin1Char('.')
        + date.mid(5, 2) + QLatin1Char('.') + s.month.trimmed() + QLatin1Char('-') + customer.trimmed()
        + QLatin1Char('.') + s.cust.trimmed() + (rib ? QStringLiteral(".2") : QStringLiteral(".1")) + QLatin1Char('.')
        + s.monthCust.trimmed();
}

std::optional<SampleSerials> fnNextSampleSerials(db::DbSession& db, const QString& receiptDate, const QString& customer)
{
    const QString date = receiptDate.trimmed();
    const QString year = date.left(4), month = date.left(7), cust = customer.trimmed();
    const QString byYear = QStringLiteral(" FROM SMP_MAIN WHERE SUBSTRING(RECEIPT_DATE, 1, 4) = ?");
    const QString byMonth = QStringLiteral(" FROM SMP_MAIN WHERE SUBSTRING(RECEIPT_DATE, 1, 7) = ?");
    const QString andCust = QStringLiteral(" AND COM_CODE = ?");
    const auto y = next(db, QStringLiteral("SELECT MAX(TOT_SERL)") + byYear, {db::textValue(year)}, 4);
    const auto m = next(db, QStringLiteral("SELECT MAX(M_SERL)") + byMonth, {db::textValue(month)}, 3);
    const auto c = next(db, QStringLiteral("SELECT MAX(CUST_SERL)") + byYear + andCust, {db::textValue(year), db::textValue(cust)}, 3);
    const auto mc = next(db, QStringLiteral("SELECT MAX(M_CUST_SERL)") + byMonth + andCust, {db::textValue(month), db::textValue(cust)}, 3);
    // Failed reads are sorted out before used-up ranges, since the emptiness test below
    // dereferences all four.
    if (!y || !m || !c || !mc) {
        platform::Dialogs::current().msgBox(fnWorkText({"접수번호를 만들지 못했습니다.\r\n", "Không tạo được số tiếp nhận.\r\n"}) + db.ErrorText(),
                                            platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
        return std::nullopt;
    }
    if (y->isEmpty() || m->isEmpty() || c->isEmpty() || mc->isEmpty()) {
        platform::Dialogs::current().msgBox(fnWorkText({"접수일자의 연도나 월의 접수번호가 모두 사용되었습니다.",
                                                                       "Đã dùng hết số tiếp nhận của năm hoặc tháng của ngày tiếp nhận."}),
                                            platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
        return std::nullopt;
    }
    return SampleSerials{*y, *m, *c, *mc};
}

} // namespace samples

namespace samples {

QString fnSmpShortNo(const QString& smpNo)
{
    const QString s = smpNo.trimmed();
    // mid counts from 0 where SQL's SUBSTRING counts from 1: mid(26, 1) here is SUBSTRING(%1, 27,
    // 1) below.
    return s.mid(2, 2) + QLatin1Char('-') + s.mid(26, 1) + QLatin1Char('-') + s.mid(5, 4);
}

QString fnSmpShortNoSql(const QString& column)
{
    return QStringLiteral("SUBSTRING(%1, 3, 2) + '-' + SUBSTRING(%1, 27, 1) + '-' + SUBSTRING(%1, 6, 4)").arg(column);
}

} // namespace samples
