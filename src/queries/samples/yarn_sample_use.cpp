/*
 * Builds the statement that lists yarn used on sample shipments, brings its records to a fixed
 * width and describes their subtotals. It works from the yarn rows towards the lot groups, and
 * borrows the receipt number text and the yarn share rule from the sample shipment code. The
 * select order, the row width and the subtotal fields all rest on YarnSampleUseField, so a change
 * to one has to be carried through the others.
 */
#include "queries/samples/yarn_sample_use.h"

#include "data/sql_text.h"
#include "fabric/shipped_kg.h"
#include "queries/samples/sample_shipments.h"

namespace queries {

namespace {

// The lot group's own columns, the lot's customer by its short name.
const char* const kLotGroupColumns = "L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.CHULHA_DATE, L.CHULHA_COM, L.LOT_NO, L.SMP_NO, "
                              "L.BODY_GUBUN, L.WS_SERL, C.SNAME";

} // namespace

// Although A is left-joined to the yarn rows, the inner join on its sample number and the date
// condition drop every yarn row without a lot group in the period. The byStyle flag changes only
// the order of two columns and one sort key, not which rows are found.
QString fnYarnSampleUseStatement(const YarnSampleUseConditions& c)
{
    // A null or empty style adds nothing, where a plain + would turn the whole receipt text null.
    // The sort by receipt uses this same text.
    const QString receipt = fnSampleNumberText(QStringLiteral("A.SMP_NO"))
        + QStringLiteral(" + CASE WHEN ISNULL(B.STYLE_NO, '') <> '' THEN ' (' + B.STYLE_NO + ')' ELSE '' END");
    QStringList s;
    // Fields 6 and 7 trade places with byStyle, but the receipt keeps the alias STYLE_NO1 in both.
    // The alias CUST_NAME is written straight after kLotGroupColumns, so C.SNAME has to stay the
    // last column of that list.
    s << QStringLiteral(" SELECT A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, A.CHULHA_DATE, A.CUST_NAME, D.BUY_NAME,")
      << (c.byStyle ? QStringLiteral("        H.STYLE_NO, ") + receipt + QStringLiteral(" AS STYLE_NO1,")
                    : QStringLiteral("        ") + receipt + QStringLiteral(" AS STYLE_NO1, H.STYLE_NO,"))
      << QStringLiteral("        ISNULL(B.CHARGE_MAN, '') AS CHARGE_MAN, I.YARN_NAME, G.YARN_KG, F.WS_NAME, A.TOT_ROLLS AS TOT_ROLLS,"
                        " A.TOT_KG AS TOT_KG,")
      << QStringLiteral("        A.CHUL_YYMM + '|' + A.BOOK_NO + '|' + A.PAPER_NO + '|' + A.CHULHA_DATE + '|' + ISNULL(A.CHULHA_COM, '')"
                        " + '|' + ISNULL(A.LOT_NO, '') + '|' + A.SMP_NO + '|' + ISNULL(A.BODY_GUBUN, '') + '|'"
                        " + ISNULL(CONVERT(VARCHAR(10), A.WS_SERL), '') + '|' + ISNULL(A.CUST_NAME, '') AS LOT_KEY")
      << QStringLiteral("   FROM MK_SMP_JUNG G")
      << QStringLiteral("   LEFT JOIN (SELECT ") + QString::fromLatin1(kLotGroupColumns) + QStringLiteral(" AS CUST_NAME, SUM(L.TOT_ROLLS) AS TOT_ROLLS, SUM(")
             + fabric::fnSignedLineKg(QStringLiteral("L")) + QStringLiteral(") AS TOT_KG")
      << QStringLiteral("                FROM MK_CHULHA_LOT L LEFT JOIN TSL15 C ON L.COM_CODE = C.CODE")
      << QStringLiteral("               WHERE L.CHULHA_DATE BETWEEN ") + fnSqlStr(c.from) + QStringLiteral(" AND ") + fnSqlStr(c.to)
      << QStringLiteral("                 AND L.SMP_NO IN (SELECT SMP_NO FROM SMP_MAIN)")
      << QStringLiteral("               GROUP BY ") + QString::fromLatin1(kLotGroupColumns) + QStringLiteral(") A")
      << QStringLiteral("     ON G.CHUL_YYMM = A.CHUL_YYMM AND G.BOOK_NO = A.BOOK_NO AND G.PAPER_NO = A.PAPER_NO")
      << QStringLiteral("  INNER JOIN SMP_MAIN B ON A.SMP_NO = B.SMP_NO")
      << QStringLiteral("   LEFT JOIN MK_BUYER D ON B.BUY_CODE = D.BUY_CODE")
      << QStringLiteral("   LEFT JOIN SMP_REQ F ON A.SMP_NO = F.SMP_NO AND A.WS_SERL = F.SERL AND A.BODY_GUBUN = F.BODY_GUBUN")
      << QStringLiteral("   LEFT JOIN MK_JSTYLE H ON G.COM_CODE = H.COM_CODE AND G.PO_NO = H.PO_NO")
      << QStringLiteral("   LEFT JOIN MK_YARN_CODE I ON G.YARN_CODE = I.YARN_CODE")
      << QStringLiteral("   LEFT JOIN TSL15 J ON G.COM_CODE = J.CODE")
      << QStringLiteral("   LEFT JOIN TCF011 K ON K.UPMUGU_CODE = '30' AND K.BULRU_CODE = '32' AND I.YARN_GRADE = K.CLASS_CODE")
      << QStringLiteral("  WHERE '' = ''")
      << QStringLiteral("    AND A.CHULHA_DATE BETWEEN ") + fnSqlStr(c.from) + QStringLiteral(" AND ") + fnSqlStr(c.to);
    const auto equal = [&](const char* column, const QString& value) {
        // The quoted value is the trimmed one, so blanks around a typed text do not affect the
        // match.
        if (!value.trimmed().isEmpty()) s << QStringLiteral("    AND %1 = %2").arg(QLatin1String(column), fnSqlStr(value.trimmed()));
    };
    // This is the customer on the yarn row, while the customer shown in field 4 comes from the lot
    // line.
    equal("G.COM_CODE", c.customer);
    equal("G.PO_NO", c.po);
    equal("I.YARN_GROUP_NAME", c.kind);
    equal("I.THICK", c.count);
    equal("I.COLOR", c.colour);
    equal("I.MILANGE", c.melange);
    // The code only decides whether a grade was chosen; the comparison is by name. RTRIM drops
    // trailing blanks of the stored name, as the typed one is trimmed too.
    if (!c.gradeCode.trimmed().isEmpty()) equal("RTRIM(K.CLASS_NAME)", c.gradeName);
    equal("I.ETC", c.other);
    equal("A.LOT_NO", c.lot);
    equal("D.BUY_CODE", c.buyer);
    equal("B.CHARGE_MAN", c.contact);
    // Rows that share the day, customer, buyer and style (or receipt) follow their invoice, style
    // and yarn, then their lot group: both backends list them alike, run after run.
    s << QStringLiteral("  ORDER BY A.CHULHA_DATE, J.ORDER_POINT DESC, G.COM_CODE, D.BUY_NAME, ")
             + (c.byStyle ? QStringLiteral("H.STYLE_NO") : receipt)
             + QStringLiteral(", A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, G.PO_NO, G.YARN_CODE, LOT_KEY");
    return s.join(QStringLiteral("\r\n"));
}

// Each record is padded or cut to one width before the shares are added, as the subtotals look for
// the share at a fixed position.
std::vector<QStringList> fnYarnSampleUseRows(const std::vector<QStringList>& records)
{
    std::vector<QStringList> rows;
    rows.reserve(records.size());
    for (const QStringList& r : records) {
        QStringList f = r;
        while (f.size() <= kYuLotKey) f << QString();
        // Fields 0 to 14 remain, so the share becomes field 15, kYuYarnShare.
        rows.push_back(f.mid(0, kYuLotKey + 1));
    }
    // The first lot group met for an invoice carries its yarn kilograms, so the order of the
    // records decides which rows show a share other than 0.
    sbYarnShares(rows, kYuLotKey, kYuYarnKg);
    return rows;
}

gridtools::SubtotalShape fnYarnSampleUseSubtotals()
{
    const auto level = [](std::vector<int> keys, const char* label, int field, std::vector<int> repeat, QColor back) {
        gridtools::SubtotalLevel l;
        l.keys = std::move(keys);
        l.label = QString::fromUtf8(label);
        l.labelField = field;
        l.repeatFields = std::move(repeat);
        l.back = back;
        l.fore = QColor(0, 0, 150);
        return l;
    };
    gridtools::SubtotalShape shape;
    // Buyer is the innermost level and day the outermost, with the background growing darker
    // outwards. Each level repeats only fields to the left of its label.
    shape.levels = {level({kYuBuyer}, "BUYER 계", kYuBuyer, {kYuDay, kYuCustomer}, QColor(240, 240, 240)),
                   level({kYuCustomer}, "거래처 계", kYuCustomer, {kYuDay}, QColor(230, 230, 230)),
                   level({kYuDay}, "일 계", kYuDay, {}, QColor(220, 220, 220))};
    // The grand total has no keys, as it belongs to no single group.
    shape.grandRow = level({}, "총 계", kYuDay, {}, QColor(210, 210, 210));
    // The total adds up the shares but is shown under the yarn kg column, since the share lies
    // outside the shown width.
    gridtools::SubtotalMeasure yarn;
    yarn.field = kYuYarnShare;
    yarn.outField = kYuYarnKg;
    yarn.pattern = QStringLiteral("#,##0.00");
    gridtools::SubtotalMeasure rolls;
    rolls.field = kYuRolls;
    rolls.whole = true;
    rolls.onceKeys = {kYuLotKey};
    rolls.onceAnywhere = true;
    rolls.pattern = QStringLiteral("#,##0");
    // The copy takes over the once-per-lot-group rule, so it must follow those settings; the
    // field, the whole-number flag and the pattern are then replaced for kilograms.
    gridtools::SubtotalMeasure kg = rolls;
    kg.field = kYuKg;
    kg.whole = false;
    kg.pattern = QStringLiteral("#,##0.00");
    shape.measures = {yarn, rolls, kg};
    shape.width = kYuShown;
    return shape;
}

} // namespace queries
