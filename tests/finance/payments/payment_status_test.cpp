// The payment status: its statement over the stored payments (the knitting fee and the freight),
// and where the three subtotal levels fall.
#include "db/db_session.h"
#include "finance/payments/payment_fixture.h"
#include "finance/payments/payment_status.h"

namespace {

using namespace financetest;

class PaymentStatus : public PaymentTest {
public:
    std::vector<QStringList> records(const finance::PaymentStatusConditions& c)
    {
        const finance::PaymentStatusStatement st = finance::fnPaymentStatusStatement(c);
        db::DbSession s(gobjConnHolder->Connection());
        // EXPECT rather than ASSERT, since an ASSERT returns without a value and cannot stand in a
        // method that returns one.
        EXPECT_TRUE(s.OpenResult(st.sql, st.values)) << s.ErrorText().toStdString();
        std::vector<QStringList> out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (int k = 0; k < s.FieldCount(); ++k) row << s.GData(k).trimmed();
            out.push_back(row);
        }
        return out;
    }
    static QStringList shape(const finance::PaymentStatusResult& r)
    {
        QStringList out;
        // A detail row (level 0) is named by its pay date in field 3. A subtotal of level n has
        // its label in field n - 1: the month's in 1, the subcontractor's in 2, the pay date's in
        // 3. Field 9 is the amount.
        for (const auto& row : r.rows) out << QString::number(row.level) + ":" + row.fields.value(row.level > 0 ? row.level - 1 : 3) + "=" + row.fields[9];
        return out;
    }
};

TEST_F(PaymentStatus, SubtotalsCloseThePayDateTheSubcontractorAndTheMonth)
{
    // These points run against the code order, yet the expected rows keep 0100 ahead of 0200.
    ASSERT_TRUE(exec("UPDATE TSL15 SET ORDER_POINT = 2 WHERE CODE = '0100'"));
    ASSERT_TRUE(exec("UPDATE TSL15 SET ORDER_POINT = 1 WHERE CODE = '0200'"));
    ASSERT_TRUE(pay("2008/01", 1, "2008/03/01", "100", "10"));
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/01", "200", "20"));
    ASSERT_TRUE(pay("2008/02", 2, "2008/03/01", "300", "30"));
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/05", "400", "40", "0", "0", "7000"));
    ASSERT_TRUE(pay("2008/02", 1, "2008/03/05", "50", "5", "0", "0", "0", "0200"));
    ASSERT_TRUE(pay("2008/02", 2, "2008/03/06", "0", "0", "9", "0", "900")); // a claim and freight only
    finance::PaymentStatusConditions c{{}, "2008/03/01", "2008/03/31", {}, {}, false};
    // A change at an outer level closes the inner ones first: Knitter's 440 and Second's 55 share
    // the day 2008/03/05, but each gets a date subtotal of its own. For 2008/02 that makes 220 +
    // 330 + 440 + 55 = 1045.
    const auto r = finance::fnPaymentStatusRows(records(c));
    EXPECT_EQ(shape(r), (QStringList{"0:2008/03/01=110", "4:2008/03/01 지급일계=110", "3:Knitter 외주처계=110", "2:2008/01 청구월계=110",
                                     "0:2008/03/01=220", "0:2008/03/01=330", "4:2008/03/01 지급일계=550", "0:2008/03/05=440",
                                     "4:2008/03/05 지급일계=440", "3:Knitter 외주처계=990", "0:2008/03/05=55", "4:2008/03/05 지급일계=55",
                                     "3:Second 외주처계=55", "2:2008/02 청구월계=1045"}));
    EXPECT_EQ(r.total.text(0), "1155");
    EXPECT_EQ(r.rows[1].fields.mid(0, 3), (QStringList{"0100", "2008/01", "Knitter"})) << "the columns left of the label repeat the row above";

    // With freight set, the rows show the freight in place of the fee, and payments without
    // freight drop out.
    c.freight = true;
    const auto f = finance::fnPaymentStatusRows(records(c));
    EXPECT_EQ(shape(f), (QStringList{"0:2008/03/05=7000", "4:2008/03/05 지급일계=7000", "0:2008/03/06=900", "4:2008/03/06 지급일계=900",
                                     "3:Knitter 외주처계=7900", "2:2008/02 청구월계=7900"}));
    EXPECT_EQ(f.rows[0].fields.value(8), "0") << "a fee carries no VAT";

    // The end date stays empty. Of the two payments of 2008/03/05 the 400 is kept; the 50 belongs
    // to 0200.
    c = {"2008/02", "2008/03/05", {}, "0100", {}, false};
    EXPECT_EQ(records(c).size(), 1u) << "one pay date alone, one subcontractor, one month";
}

} // namespace
