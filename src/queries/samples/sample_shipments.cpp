/*
 * Builds the statement that lists fabric shipped against sample receipts, shapes its records into
 * grid rows and describes their subtotals. The three steps share one field order: the select list
 * sets the positions, fnSampleShipmentRows pads each record to them and appends a yarn share, and
 * the subtotal shape reads the same positions. Joining yarn rows to lot groups repeats the figures
 * of both, so the lot key and the yarn share keep the totals from counting them twice.
 */
#include "queries/samples/sample_shipments.h"

#include <QHash>

#include "data/sql_text.h"
#include "fabric/shipped_kg.h"

namespace queries {

namespace {

// A loop length or width as text of at most `size` characters: a whole value without its ".0"
// (stored decimals read "30.0" on one backend and "30" on the other), an empty or zero one "".
QString numberText(const QString& column, int size)
{
    // The null and zero test comes first because a null operand of + makes the whole joined text
    // null in SQL. A stored 30.0 equals its integer cast and gives '30'; 28.5 does not and keeps
    // its decimals.
    return QStringLiteral("CASE WHEN ISNULL(%1, 0) = 0 THEN '' WHEN %1 = CAST(%1 AS INT) THEN CONVERT(VARCHAR(%2), CAST(%1 AS INT)) "
                          "ELSE CONVERT(VARCHAR(%2), %1) END")
        .arg(column)
        .arg(size);
}

// "F/B/T" of the nonzero lengths, a "/" only between two nonzero neighbours: 30/0/28 is "3028".
QString loopText()
{
    // The query that takes this text must alias the lot lines as L. Lengths 30, 28 and 0 give
    // '30/28', as the second slash needs both its neighbours.
    return numberText(QStringLiteral("L.LL_F"), 5)
        + QStringLiteral(" + CASE WHEN ISNULL(L.LL_F, 0) <> 0 AND ISNULL(L.LL_B, 0) <> 0 THEN '/' ELSE '' END + ")
        + numberText(QStringLiteral("L.LL_B"), 5)
        + QStringLiteral(" + CASE WHEN ISNULL(L.LL_B, 0) <> 0 AND ISNULL(L.LL_T, 0) <> 0 THEN '/' ELSE '' END + ")
        + numberText(QStringLiteral("L.LL_T"), 5);
}

// The lot group's own columns: a row of the derived table is one of them.
const char* const kLotGroup = "L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.CHULHA_DATE, L.CHULHA_COM, L.LOT_NO, L.SMP_NO, "
                              "L.BODY_GUBUN, L.WS_SERL, L.COM_CODE";

} // namespace

// The column text is pasted into the SQL unquoted, so pass a column name and never a typed value.
// SUBSTRING counts from 1, and a number shorter than 27 characters leaves the middle part empty.
QString fnSampleNumberText(const QString& column)
{
    return QStringLiteral("SUBSTRING(%1, 3, 2) + '-' + SUBSTRING(%1, 27, 1) + '-' + SUBSTRING(%1, 6, 4)").arg(column);
}

// Take an invoice with lot groups P and Q and yarns of 5 and 3 kg: its rows P5, P3, Q5, Q3 get the
// shares 5, 3, 0, 0, which add up to 8 and not 16. Every row must already hold both given fields,
// and the share lands after its last field, so callers bring the rows to one width first.
void sbYarnShares(std::vector<QStringList>& rows, int lotKeyField, int yarnKgField)
{
    QHash<QString, QString> firstLot;
    for (QStringList& f : rows) {
        const QString invoice = f[0] + QLatin1Char('|') + f[1] + QLatin1Char('|') + f[2];
        const auto it = firstLot.constFind(invoice);
        // The first row of an invoice records its lot key and counts; a later one counts only
        // under that same key, wherever it stands in the list.
        const bool counts = it == firstLot.constEnd() ? (firstLot.insert(invoice, f[lotKeyField]), true) : *it == f[lotKeyField];
        f << (counts ? f[yarnKgField] : QStringLiteral("0"));
    }
}

// The inner table A sums the lot lines per lot group before the yarn rows of MK_SMP_JUNG are
// joined, so the join repeats finished sums instead of inflating them. A filled condition on a
// left-joined table also drops the rows that found no match there.
QString fnSampleShipmentStatement(const SampleShipmentConditions& c)
{
    // The select list and the GROUP BY of the inner table must hold the same expression, so both
    // take this one text.
    const QString lop = loopText();
    QStringList s;
    // Keep the column order: later steps go by position, and two columns carry the name STYLE_NO.
    // In LOT_KEY the ISNULL calls stop one null column from making the whole key null.
    s << QStringLiteral(" SELECT A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, A.CHULHA_DATE, J.SNAME AS CUST_NAME, D.BUY_NAME,")
      << QStringLiteral("        ") + fnSampleNumberText(QStringLiteral("A.SMP_NO"))
             + QStringLiteral(" + CASE WHEN ISNULL(B.STYLE_NO, '') <> '' THEN ' (' + B.STYLE_NO + ')' ELSE '' END AS STYLE_NO,")
      << QStringLiteral("        ISNULL(B.CHARGE_MAN, '') AS CHARGE_MAN, E.SNAME, F.WS_NAME, A.TOT_ROLLS, A.TOT_KG,")
      << QStringLiteral("        CASE WHEN ISNULL(F.WIDTH, 0) <> 0 THEN ") + numberText(QStringLiteral("F.WIDTH"), 10)
             + QStringLiteral(" + '~' + ") + numberText(QStringLiteral("F.WIDTH_ETC"), 10) + QStringLiteral(" ELSE '' END AS WIDTH,")
      << QStringLiteral("        CASE WHEN F.B_WEIGHT > 0 THEN CONVERT(VARCHAR(10), CONVERT(INT, F.B_WEIGHT)) + '(B/W)'"
                        " WHEN F.A_WEIGHT > 0 THEN CONVERT(VARCHAR(10), CONVERT(INT, F.A_WEIGHT)) + '(A/W)' ELSE '' END AS WGT,")
      << QStringLiteral("        F.P_CHIMSU, A.LOP, C.SMP_NO, ISNULL(H.STYLE_NO, '') AS STYLE_NO, ISNULL(I.YARN_NAME, '') AS YARN_NAME,")
      << QStringLiteral("        ISNULL(G.YARN_KG, 0) AS YARN_KG,")
      << QStringLiteral("        A.CHUL_YYMM + '|' + A.BOOK_NO + '|' + A.PAPER_NO + '|' + ISNULL(A.LOT_NO, '') + '|' + ISNULL(A.SMP_NO, '')"
                        " + '|' + ISNULL(A.BODY_GUBUN, '') + '|' + ISNULL(CONVERT(VARCHAR(10), A.WS_SERL), '') + '|'"
                        " + ISNULL(A.CHULHA_COM, '') + '|' + A.COM_CODE + '|' + A.CHULHA_DATE + '|' + A.LOP AS LOT_KEY")
      << QStringLiteral("   FROM (SELECT ") + QString::fromLatin1(kLotGroup) + QStringLiteral(",")
      << QStringLiteral("                ") + lop + QStringLiteral(" AS LOP,")
      << QStringLiteral("                SUM(L.TOT_ROLLS) AS TOT_ROLLS, SUM(") + fabric::fnSignedLineKg(QStringLiteral("L"))
             + QStringLiteral(") AS TOT_KG")
      << QStringLiteral("           FROM MK_CHULHA_LOT L")
      << QStringLiteral("          WHERE L.CHULHA_DATE BETWEEN ") + fnSqlStr(c.from) + QStringLiteral(" AND ") + fnSqlStr(c.to)
      << QStringLiteral("            AND L.SMP_NO IN (SELECT SMP_NO FROM SMP_MAIN)")
      << QStringLiteral("          GROUP BY ") + QString::fromLatin1(kLotGroup) + QStringLiteral(", ") + lop + QStringLiteral(") A")
      << QStringLiteral("  INNER JOIN SMP_MAIN B ON A.SMP_NO = B.SMP_NO")
      << QStringLiteral("   LEFT JOIN MK_CHULHA_MAIN C ON A.CHUL_YYMM = C.CHUL_YYMM AND A.BOOK_NO = C.BOOK_NO AND A.PAPER_NO = C.PAPER_NO")
      << QStringLiteral("   LEFT JOIN MK_BUYER D ON B.BUY_CODE = D.BUY_CODE")
      << QStringLiteral("   LEFT JOIN TSL15 E ON A.CHULHA_COM = E.CODE")
      << QStringLiteral("   LEFT JOIN SMP_REQ F ON A.SMP_NO = F.SMP_NO AND A.WS_SERL = F.SERL AND A.BODY_GUBUN = F.BODY_GUBUN")
      << QStringLiteral("   LEFT JOIN MK_SMP_JUNG G ON A.CHUL_YYMM = G.CHUL_YYMM AND A.BOOK_NO = G.BOOK_NO AND A.PAPER_NO = G.PAPER_NO")
      << QStringLiteral("   LEFT JOIN MK_JSTYLE H ON G.COM_CODE = H.COM_CODE AND G.PO_NO = H.PO_NO")
      << QStringLiteral("   LEFT JOIN MK_YARN_CODE I ON G.YARN_CODE = I.YARN_CODE")
      << QStringLiteral("   LEFT JOIN TSL15 J ON A.COM_CODE = J.CODE")
      << QStringLiteral("  WHERE 1 = 1");
    // The days and the sample receipts bound the lot lines above (a month's main-work lines are
    // never grouped); the conditions below in the screen's order.
    const auto equal = [&](const char* column, const QString& value) {
        // Trimming only decides whether the box is filled; the value is quoted as typed. Both
        // texts go into one arg call, so a typed '%1' is not taken for a placeholder.
        if (!value.trimmed().isEmpty()) s << QStringLiteral("    AND %1 = %2").arg(QLatin1String(column), fnSqlStr(value));
    };
    equal("A.COM_CODE", c.customer);
    equal("G.PO_NO", c.po);
    equal("B.BUY_CODE", c.buyer);
    equal("B.CHARGE_MAN", c.contact);
    equal("F.TG_CODE", c.group);
    equal("F.TFS_CODE", c.subStructure);
    if (!c.yarnKind.trimmed().isEmpty())
        s << QStringLiteral("    AND F.WS_NAME LIKE '%") + fnSqlLikeText(c.yarnKind) + QStringLiteral("%'");
    equal("F.TF_CODE", c.structure);
    if (c.needles.trimmed() != QLatin1String("0")) {
        // A number box's text: its whole part, written as a number.
        bool ok = false;
        const double needles = QString(c.needles).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
        s << QStringLiteral("    AND F.P_CHIMSU = %1").arg(ok ? qint64(needles) : 0);
    }
    // A lot group without an invoice header has a null flag here, so it is listed only when
    // neither choice is set.
    if (c.received == 1) s << QStringLiteral("    AND C.SMP_NO = 'Y'");
    else if (c.received == 2) s << QStringLiteral("    AND C.SMP_NO = 'N'");
    // Rows that share all of these (two lot groups of one sample and fabric, two yarns of one
    // style) follow their invoice, yarn style and yarn, then their lot group: both backends list
    // them alike, run after run.
    s << QStringLiteral("  ORDER BY A.CHULHA_DATE, J.ORDER_POINT DESC, J.SNAME, ") + fnSampleNumberText(QStringLiteral("A.SMP_NO"))
             + QStringLiteral(", ISNULL(B.CHARGE_MAN, ''), E.SNAME, F.WS_NAME, C.SMP_NO, ISNULL(H.STYLE_NO, ''),"
                              " A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, G.PO_NO, G.YARN_CODE, LOT_KEY");
    return s.join(QStringLiteral("\r\n"));
}

std::vector<QStringList> fnSampleShipmentRows(const std::vector<QStringList>& records)
{
    std::vector<QStringList> rows;
    rows.reserve(records.size());
    for (const QStringList& r : records) {
        QStringList f = r;
        while (f.size() <= kSsLotKey) f << QString();
        // The cut leaves exactly 21 fields, 0 to 20, so that the share appended by sbYarnShares
        // lands at kSsYarnShare, 21.
        f = f.mid(0, kSsLotKey + 1);
        f[kSsReceived] = f[kSsReceived] == QLatin1String("Y") ? QStringLiteral("입고") : QStringLiteral("미입고");
        rows.push_back(std::move(f));
    }
    sbYarnShares(rows, kSsLotKey, kSsYarnKg);
    return rows;
}

gridtools::SubtotalShape fnSampleShipmentSubtotals()
{
    const auto level = [](std::vector<int> keys, const char* label, int field, std::vector<int> repeat) {
        gridtools::SubtotalLevel l;
        l.keys = std::move(keys);
        l.label = QString::fromUtf8(label);
        l.labelField = field;
        l.repeatFields = std::move(repeat);
        l.back = QColor(210, 210, 210);
        l.fore = QColor(0, 0, 250);
        return l;
    };
    gridtools::SubtotalShape shape;
    // Levels run from the innermost to the outermost, the reverse of the statement's order by day,
    // customer and sample.
    shape.levels = {level({kSsSample}, "스타일 계", kSsSample, {0, 1, 2, 3, 4, 5}),
                   level({kSsCustomer}, "거래처 계", kSsCustomer, {0, 1, 2, 3}),
                   level({kSsDay}, "일 계", kSsDay, {0, 1, 2})};
    // A lot group of 10 rolls with two yarn rows shows 10 on both; keyed by its lot key it adds 10
    // to a total, not 20.
    gridtools::SubtotalMeasure rolls;
    rolls.field = kSsRolls;
    rolls.whole = true;
    rolls.onceKeys = {kSsLotKey};
    rolls.onceAnywhere = true;
    gridtools::SubtotalMeasure kg = rolls;
    kg.field = kSsKg;
    kg.whole = false;
    // Yarn needs no once key, because the repeats already hold a share of 0. The sum is read from
    // the hidden share and shown in the yarn kg column.
    gridtools::SubtotalMeasure yarn;
    yarn.field = kSsYarnShare;
    yarn.outField = kSsYarnKg;
    shape.measures = {rolls, kg, yarn};
    shape.width = kSsShown;
    return shape;
}

} // namespace queries
