/*
 * Builds SQL text, column lists and memo strings for the shipment screens, and holds no state
 * beyond tables built on first use. A finder is made of two halves that meet only through table
 * aliases: a column list names fields such as B.TG_CODE, and a FROM text has to define the same
 * aliases. fnDicBuild then ties a list to the widgets of a screen. The barcode lists are derived
 * from the hand-entry lists, so a change to a hand list reaches both. The lot list has a caller
 * and a handler that agree on five arguments by position, and the memo composers read the same
 * option tables by index.
 */
#include "fabric/invoices/shipment_lists.h"

#include <QStringList>
#include <QWidget>

#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "fabric/shipped_kg.h"
#include "gridtools/number_text.h"
#include "samples/receipts/sample_no.h"

namespace fabric {

namespace {

FinderColumnDef col(const char* field, const QString& expr, const char* caption, const char* kind, int width, int decimals,
                    const char* box, bool key, int sort)
{
    // The optional `expr` stays an empty string for a plain column, and an empty `box` is what
    // fnDicBuild later tests. The literals hold Korean text, so they are decoded as UTF-8.
    return {QString::fromUtf8(field), expr, QString::fromUtf8(caption), QString::fromUtf8(kind), width, decimals,
            QString::fromUtf8(box), key, sort};
}

// The status test of a round's combination on the date: kept while it is not cancelled.
QString openRound(const QString& alloc, const QString& round, const QString& date)
{
    // `round` gives the company, order, worksheet and step, and `alloc` gives only NAME_NO. The
    // three values go through a single arg call, which replaces the markers in one pass, so a
    // percent sign inside the date text is never taken for another marker.
    return QStringLiteral("DBO.FN_STATUS_CHK1(%2.COM_CODE, %2.PO_NO, %2.WS_SERL, %1.NAME_NO, %2.STEP, %3) <> 'C'")
        .arg(alloc, round, fnSqlStr(date.trimmed()));
}

// Expects a FROM text in which A is the round table and B the allocation table. It ends inside an
// open WHERE clause, so callers may append further AND conditions.
QString allocationConditions(const AllocationKey& k)
{
    // Each literal gets its own arg call before the pieces are joined, which is why %1 and %2 can
    // start again in the last piece. The test on B.NAME_NO also drops rounds without an allocation
    // row: the left join gives them NULL there, and NULL equals nothing.
    return QStringLiteral(" WHERE A.PO_NO = %1 AND A.COM_CODE = %2 AND ")
               .arg(fnSqlStr(k.poNo.trimmed()), fnSqlStr(k.customer.trimmed()))
        + openRound(QStringLiteral("B"), QStringLiteral("A"), k.date)
        + QStringLiteral(" AND A.WS_SERL = %1 AND B.NAME_NO = %2")
              .arg(fnSqlWhole(k.wsSerl), fnSqlWhole(k.nameNo));
}

// Fixes the aliases that fnDicAllocation and the ship-to queries read: A round, B allocation, D
// pattern, E knitter, F ship-to, Y worksheet. Renaming one here breaks those texts when the
// statement runs, not when the program is built.
QString allocationJoins(bool ofStoredStyle = false)
{
    // The optional join to Z is an inner one, so it filters rows besides adding columns. The left
    // joins after it keep an allocation whose knitter or ship-to has no TSL15 row, with NULL
    // names.
    return QStringLiteral(" FROM MK_WS_STYLE A\n")
        + (ofStoredStyle ? QStringLiteral(" INNER JOIN MK_JSTYLE Z ON Z.PO_NO = A.PO_NO AND Z.COM_CODE = A.COM_CODE\n") : QString())
        + QStringLiteral(
              " LEFT JOIN MK_WORKSHEET Y ON Y.PO_NO = A.PO_NO AND Y.COM_CODE = A.COM_CODE AND Y.WS_SERL = A.WS_SERL\n"
              " LEFT JOIN MK_WS_STYLE_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO AND B.WS_SERL = A.WS_SERL AND B.STEP = A.STEP\n"
              " LEFT JOIN MK_WS_PATTERN D ON D.PO_NO = B.PO_NO AND D.COM_CODE = B.COM_CODE AND D.WS_SERL = B.WS_SERL AND D.NAME_NO = B.NAME_NO\n"
              " LEFT JOIN TSL15 E ON E.CODE = B.SUBCON_COM\n"
              " LEFT JOIN TSL15 F ON F.CODE = B.OUT_COM\n");
}

} // namespace

// Pairs with fnCombinationFrom, where A is the allocation and B the worksheet; in the allocation
// finder A is the round and B the allocation, so rows cannot be copied between the two lists
// unchanged. The remaining quantity treats a missing side as 0: 100 ordered with nothing shipped
// gives 100, and 50 ordered with 62.5 shipped gives -12.5.
const std::vector<FinderColumnDef>& fnDicCombination()
{
    // The shipped kilograms are cast: a table function without rows gives its columns no type on
    // the server. The round table stands unaliased in the source; its bare names are spelled out, as every
    // other table of the source has the same columns.
    static const std::vector<FinderColumnDef> list{
        col("B.WS_NAME", {}, "원단명", "C", 23, 0, "txtWS_NAME", true, 1),
        col("A.NAME_NO", {}, "콤보코드", "C", 0, 0, "TXTNAME_NO", true, 0),
        col("D.GUBUN_NAME", {}, "콤보명", "C", 11, 0, "TXTGUBUN_NAME", true, 2),
        col("STEP", QStringLiteral("MK_WS_STYLE.STEP"), "차수", "F", 3, 0, "TXTSTEP", true, 3),
        col("B.TG_CODE", {}, "원단분류코드", "C", 0, 0, "cboTG_Gubun", true, 0),
        col("C.TG_NAME", {}, "원단분류", "C", 0, 0, "cboTG_Gubun1", true, 4),
        col("SUBCON_COM", QStringLiteral(" ISNULL(A.SUBCON_COM, '0001') "), "편직처코드", "C", 0, 0, "TXTSUB_COM", true, 0),
        col("SNAME", QStringLiteral(" ISNULL(E.SNAME, 'H.S.Tx.') "), "편직처", "C", 0, 0, "TXTSUB_NAME", true, 5),
        col("A.OUT_COM", {}, "출고처코드", "C", 0, 0, "TXTCHULHA_COM", true, 0),
        col("F.SNAME", {}, "출고처", "C", 8, 0, "TXTCHULHA_NAME", true, 6),
        col("ALLOC_KG", QStringLiteral("A.alloc_kg"), "ORDER량", "F", 8, 2, "", false, 7),
        col("CHUL_KG", QStringLiteral("CAST(G.chul_kg AS DECIMAL(12,2))"), "출고량", "F", 7, 2, "", false, 8),
        col("Z.STYLE_NO", {}, "STYLE", "C", 0, 0, "TXTSTYLE_NO", true, 9),
        col("B.CHIM_CNT", {}, "침수", "C", 0, 0, "TxtChim_Cnt", true, 10),
        col("jan_kg", QStringLiteral(" isnull(a.alloc_kg, 0) - isnull(CAST(G.CHUL_KG AS DECIMAL(12,2)), 0)  "), "잔량", "F", 7, 2, "", false, 0),
        col("LOOP_F", QStringLiteral("ISNULL(D.LL_F, 0.0)"), "LOOP F", "F", 8, 1, "FltLoop_F", true, 0),
        col("LOOP_B", QStringLiteral("ISNULL(D.LL_B, 0.0)"), "LOOP B", "F", 8, 1, "FltLoop_B", true, 0),
        col("LOOP_T", QStringLiteral("ISNULL(D.LL_T, 0.0)"), "LOOP T", "F", 8, 1, "FltLoop_T", true, 0),
        col("LOOP_SP", QStringLiteral("ISNULL(D.LL_SP, 0.0)"), "LOOP SP", "F", 8, 1, "FltLoop_SP", true, 0),
        col("PO_NO", QStringLiteral("MK_WS_STYLE.PO_NO"), "PO_NO", "C", 0, 0, "TXTPO_NO", true, 0),
        col("WS_SERL", QStringLiteral("MK_WS_STYLE.WS_SERL"), "WS_SERL", "C", 0, 0, "TXTWS_SERL", true, 0),
    };
    return list;
}

// Pairs with fnSampleFrom: Z is the receipt, A the request, E its pattern. SMP_STYLE and
// Z.STYLE_NO both fill TXTSMP_STYLE, which is consistent because the source takes both from the
// same STYLE_NO column. A.SERL is listed twice because it fills two boxes, TXTSERL and TXTWS_SERL.
const std::vector<FinderColumnDef>& fnDicSample()
{
    // The shipped kilograms of the request, whatever the ship-to; a return counts minus.
    static const QString shipped = QStringLiteral(" (SELECT SUM(") + fnSignedLineKg(QStringLiteral("L"))
        + QStringLiteral(") FROM MK_CHULHA_LOT L\n WHERE L.SMP_NO = A.SMP_NO And L.BODY_GUBUN = A.BODY_GUBUN And L.WS_SERL = A.SERL) \n");
    // `shipped` must be declared before this list, which copies it. Its sum is NULL, not 0, for a
    // request without shipment lines. In the fabric text the sub-class brings its own trailing
    // space: yarn 'Y', sub-class 'S' and class 'T' give 'Y S T', and without a sub-class row the
    // result is 'Y T', with no double space.
    static const std::vector<FinderColumnDef> list{
        col("Z.COM_CODE", {}, "거래처", "C", 0, 0, "TxtCust_CODE", false, 0),
        col("Z.WS_STYLE", {}, "접수번호", "C", 8, 0, "TXTWS_STYLE", true, 1),
        col("SMP_STYLE", QStringLiteral("Z.SMP_STYLE"), "FILE_NO", "C", 0, 0, "TXTSMP_STYLE", true, 0),
        col("WS_NAME", QStringLiteral("A.WS_NAME"), "접수번호", "C", 0, 0, "txtWS_NAME", true, 0),
        col("SMP_NO", QStringLiteral("Z.SMP_NO"), "접수번호", "C", 0, 0, "TXTSMP_NO1", true, 0),
        col("Z.SMP_FREQUENCY", {}, "차수", "F", 0, 0, "TXTSTEP", true, 0),
        col("A.SERL", {}, "순번", "F", 0, 0, "TXTSERL", true, 0),
        col("Z.RECEIPT_DATE", {}, "등록일", "C", 9, 0, "", false, 2),
        col("A.BODY_GUBUN", {}, "BODY GUBUN", "C", 0, 0, "TXTBODY_GUBUN", true, 0),
        col("D.CLASS_NAME", {}, "구분", "C", 5, 0, "", false, 3),
        col("E.NAME_NO", {}, "콤보코드", "C", 0, 0, "TXTNAME_NO", true, 0),
        col("E.GUBUN_NAME", {}, "콤보명", "C", 5, 0, "TXTGUBUN_NAME", true, 0),
        col("A.TG_CODE", {}, "원단분류코드", "C", 0, 0, "cboTG_Gubun", true, 0),
        col("B.TG_NAME", {}, "원단분류", "C", 8, 0, "cboTG_Gubun1", true, 4),
        col("Z.SUB_COM", {}, "편직처코드", "C", 0, 0, "TXTSUB_COM", true, 0),
        col("C.SNAME", {}, "편직처", "C", 0, 0, "TXTSUB_NAME", true, 5),
        col("A.ORDER_KG", {}, "ORDER량", "F", 8, 2, "", false, 0),
        col("CHUL_KG", shipped, "출고량", "F", 8, 2, "", false, 0),
        col("Z.STYLE_NO", {}, "샘플스타일", "C", 14, 0, "TXTSMP_STYLE", true, 6),
        col("wondan",
            QStringLiteral("ISNULL(A.YARN_GUBUN, '') + ' ' + ISNULL(J.TFS_NAME +  CASE WHEN J.TFS_NAME = '' THEN '' ELSE ' ' END, '') + I.TF_NAME "),
            "사종및 조직", "C", 30, 0, "", false, 0),
        col("A.CHULHA_COM", {}, "출고처", "C", 0, 0, "TXTCHULHA_COM", true, 0),
        col("F.SNAME", {}, "출고처", "C", 8, 0, "TXTCHULHA_NAME", true, 0),
        col("A.SERL", {}, "순번", "F", 0, 0, "TXTWS_SERL", true, 0),
    };
    return list;
}

// The query that uses this list has to define all of its aliases, among them Y and C for the
// worksheet side and Y1 and C1 for the sample side. A line counts as a sample when Z.STYLE_NO is
// '샘플'; fabricClass relies on the same test.
const std::vector<FinderColumnDef>& fnDicInvoice()
{
    static const std::vector<FinderColumnDef> list{
        col("J.CHUL_YYMM", {}, "출하년월", "C", 6, 0, "TXTCHUL_YYMM", true, 1),
        col("J.BOOK_NO", {}, "권번호", "C", 5, 0, "TXTBOOK_NO", true, 2),
        col("J.PAPER_NO", {}, "송장번호", "C", 5, 0, "TXTPAPER_NO", true, 3),
        col("G.PO_NO", {}, "스타일번호", "C", 0, 0, "TXTPO_NO", true, 4),
        col("Z.STYLE_NO", {}, "스타일번호", "C", 10, 0, "TXTSTYLE_NO", true, 0),
        col("G.COM_CODE", {}, "거래처", "C", 0, 0, "TxtCust_CODE", true, 0),
        col("B.SNAME", {}, "거래처명", "C", 7, 0, "txtCust_NAME", true, 5),
        col("WS_NAME", QStringLiteral("CASE WHEN Z.STYLE_NO = '샘플' THEN Y1.WS_NAME ELSE Y.WS_NAME END"), "작지명", "C", 20, 0,
            "txtWS_NAME", true, 6),
        col("G.WS_SERL", {}, "작지명", "C", 0, 0, "TXTWS_SERL", true, 0),
        col("G.NAME_NO", {}, "콤보순번", "C", 0, 0, "TXTNAME_NO", true, 0),
        // A sample line's combination is its request's (C1); a worksheet's (C) only for an order line.
        col("GUBUN_NAME", QStringLiteral("ISNULL(C1.GUBUN_NAME, C.GUBUN_NAME)"), "콤보명", "C", 10, 0, "TXTGUBUN_NAME", true, 7),
        col("G.STEP", {}, "차수", "F", 3, 0, "TXTSTEP", true, 0),
        col("STYLE_NO", QStringLiteral("Z1.STYLE_NO"), "샘플FILE_NO", "C", 15, 0, "TXTSMP_STYLE", true, 0),
        col("G.SMP_NO", {}, "샘플번호", "C", 0, 0, "TXTSMP_NO1", true, 0),
        col("G.TG_CODE", {}, "원단그룹코드", "C", 0, 0, "cboTG_Gubun", true, 0),
        col("D.TG_NAME", {}, "원단분류", "C", 8, 0, "cboTG_Gubun1", true, 8),
        col("G.SUB_COM", {}, "편직처", "C", 0, 0, "TXTSUB_COM", true, 0),
        col("E.SNAME", {}, "편직처", "C", 0, 0, "TXTSUB_NAME", true, 9),
        col("G.IPT_CODE", {}, "검단실코드", "C", 0, 0, "CBOIPT_CODE", true, 0),
        col("H.IPT_NAME", {}, "검단", "C", 8, 0, "CBOIPT_NAME", true, 10),
        col("G.CHULHA_COM", {}, "출하처코드", "C", 0, 0, "TXTCHULHA_COM", true, 0),
        col("F.SNAME", {}, "출하처명", "C", 8, 0, "TXTCHULHA_NAME", true, 11),
        col("G.CHULHA_DATE", {}, "출고일", "C", 8, 0, "DATCHULHA_DATE", true, 12),
        col("G.LOT_NO", {}, "LOT_NO", "C", 8, 0, "TXTLOT_NO", true, 13),
        col("J.INPUT_ID", {}, "출고자코드", "C", 0, 0, "TXTINPUT_ID", true, 0),
        col("A.EMP_KNAME", {}, "출고자", "C", 8, 0, "TXTINPUT_NAME", true, 0),
        col("J.TRUCK_FEE", {}, "운송비", "F", 0, 0, "TXTTRUCK_FEE", true, 0),
        col("J.RCP_CNT", {}, "영수증", "F", 0, 0, "TXTRCP_CNT", true, 0),
        col("G.LL_F", {}, "LOOP_F", "F", 8, 1, "FltLoop_F", true, 0),
        col("G.LL_B", {}, "LOOP_B", "F", 8, 1, "FltLoop_B", true, 0),
        col("G.LL_T", {}, "LOOP_T", "F", 8, 1, "FltLoop_T", true, 0),
        col("G.LL_SP", {}, "LOOP_SP", "F", 8, 1, "FltLoop_SP", true, 0),
    };
    return list;
}

// Pairs with allocationJoins. The first four columns name a box but are not keys, so fnDicBuild
// never lets a choice write to them: picking another allocation changes the knitter, the ship-to
// and the round, while the worksheet and combination stay as they were.
const std::vector<FinderColumnDef>& fnDicAllocation()
{
    // The kilograms shipped to the allocation's ship-to for its round and combination, whatever
    // the knitter; a return counts minus.
    static const QString shipped = QStringLiteral(" (SELECT SUM(") + fnSignedLineKg(QStringLiteral("L"))
        + QStringLiteral(") FROM MK_CHULHA_LOT L\n WHERE L.COM_CODE = B.COM_CODE And L.PO_NO = B.PO_NO \n"
                         " AND L.WS_SERL = B.WS_SERL \n AND L.NAME_NO = B.NAME_NO AND L.STEP = B.STEP AND L.CHULHA_COM = B.OUT_COM) ");
    // The correlated sum above compares with B.OUT_COM, so an allocation without a ship-to matches
    // no line and gets NULL as its shipped quantity.
    static const std::vector<FinderColumnDef> list{
        // The round table has no worksheet name: the worksheet's, which the box already holds.
        col("WS_NAME", QStringLiteral("Y.WS_NAME"), "원단명", "C", 0, 0, "txtWS_NAME", false, 1),
        col("A.WS_SERL", {}, "원단명", "C", 0, 0, "TXTWS_SERL", false, 0),
        col("B.NAME_NO", {}, "콤보코드", "C", 0, 0, "TXTNAME_NO", false, 2),
        col("D.GUBUN_NAME", {}, "콤보명", "C", 0, 0, "TXTGUBUN_NAME", false, 3),
        col("SUBCON_COM", QStringLiteral(" ISNULL(B.SUBCON_COM, '0001') "), "편직처코드", "C", 0, 0, "TXTSUB_COM", true, 0),
        col("SNAME", QStringLiteral(" ISNULL(E.SNAME, 'H.S.Tx.') "), "편직처", "C", 8, 0, "TXTSUB_NAME", true, 0),
        col("B.OUT_COM", {}, "출고처코드", "C", 0, 0, "TXTCHULHA_COM", true, 0),
        col("F.SNAME", {}, "출고처", "C", 8, 0, "TXTCHULHA_NAME", true, 4),
        col("B.ALLOC_KG", {}, "ORDER량", "F", 8, 2, "", false, 5),
        col("CHUL_KG", shipped, "출고량", "F", 8, 2, "", false, 0),
        col("A.STEP", {}, "차수", "F", 3, 0, "TXTSTEP", true, 0),
    };
    return list;
}

namespace {

// The fabric class of the chosen line: the column of `alias`, or for the invoice finder the
// request's for a sample line and the worksheet's for any other.
std::vector<FinderColumnDef> fabricClass(const char* alias)
{
    // Returns two key columns of width 0, so the codes reach their boxes without taking room in
    // the list. With alias "B" the first field is B.TF_CODE and has no expression; with a null
    // alias the field is the bare TF_CODE and a CASE expression chooses between Y1 and Y.
    std::vector<FinderColumnDef> out;
    const std::pair<const char*, const char*> columns[] = {{"TF_CODE", "Txt_TF"}, {"TFS_CODE", "Txt_TFS"}};
    for (const auto& [column, box] : columns) {
        const QString name = QLatin1String(column);
        const QString field = alias ? QLatin1String(alias) + QLatin1Char('.') + name : name;
        // The one arg call fills both %1 markers, so the two branches of the CASE always read the
        // same column name.
        const QString expr = alias ? QString() : QStringLiteral("CASE WHEN Z.STYLE_NO = '샘플' THEN Y1.%1 ELSE Y.%1 END").arg(name);
        out.push_back({field, expr, name == QLatin1String("TF_CODE") ? QStringLiteral("원단중분류코드") : QStringLiteral("원단소분류코드"),
                       QStringLiteral("C"), 0, 0, QLatin1String(box), true, 0});
    }
    return out;
}

// A hand-entry list as the barcode screen shows it: the rows filling `drop` boxes and the SP
// loop left out, the fabric class after the fabric group's name, `extra` after the row of
// `afterField`, the tuck loop before the back loop.
std::vector<FinderColumnDef> barcodeList(const std::vector<FinderColumnDef>& hand, const QStringList& drop,
                                         const std::vector<FinderColumnDef>& fabric, const QString& afterField = {},
                                         const FinderColumnDef& extra = {})
{
    // Makes one pass over `hand`, which is left unchanged; order matters because some rows are
    // placed relative to the row last written. The combination list shows the arithmetic: 21
    // columns, less the SP loop, plus two fabric class columns, gives 22.
    std::vector<FinderColumnDef> out;
    for (const FinderColumnDef& c : hand) {
        // Rows are dropped by box name, not by field. A dropped row also skips the insertions
        // below, so neither the fabric group's name nor the `afterField` row may be in `drop` if
        // its followers are wanted.
        if (drop.contains(c.box) || c.box == QLatin1String("FltLoop_SP")) continue;
        // The hand lists run front, back, tuck. When the tuck row comes and the back row is the
        // last one written, it goes in just before it, giving front, tuck, back. If any row stood
        // between the two, the tuck row would simply be appended.
        if (c.box == QLatin1String("FltLoop_T") && !out.empty() && out.back().box == QLatin1String("FltLoop_B"))
            out.insert(out.end() - 1, c);
        else
            out.push_back(c);
        if (c.box == QLatin1String("cboTG_Gubun1")) out.insert(out.end(), fabric.begin(), fabric.end());
        // An empty `afterField` means there is no extra column; the default `extra` is then never
        // used.
        if (!afterField.isEmpty() && c.field == afterField) out.push_back(extra);
    }
    return out;
}

} // namespace

const std::vector<FinderColumnDef>& fnDicOrderLine()
{
    // The alias B is the worksheet in fnCombinationFrom, the table that also supplies the fabric
    // group there.
    static const std::vector<FinderColumnDef> list = barcodeList(fnDicCombination(), {}, fabricClass("B"));
    return list;
}

const std::vector<FinderColumnDef>& fnDicSampleReq()
{
    // Built in a lambda so that the widths can be adjusted on a private copy before the list
    // becomes const; the hand-entry list keeps its own widths.
    static const std::vector<FinderColumnDef> list = [] {
        // The alias A is the sample request in fnSampleFrom. The lot column is a constant in the
        // SQL, so each row found carries the same text. The count is 23, less the ship-to name,
        // plus two class columns and the lot, which gives 25.
        std::vector<FinderColumnDef> out =
            barcodeList(fnDicSample(), {QStringLiteral("TXTCHULHA_NAME")}, fabricClass("A"), QStringLiteral("CHUL_KG"),
                        col("LOT_NO", QStringLiteral("'샘플'"), "LOT NO", "C", 0, 0, "TXTLOT_NO", true, 0));
        // Shown here though the hand list fetches them unseen: the round, both serials, the
        // knitter and the ship-to's code (its name is left out); the sample style wider.
        const std::pair<const char*, int> widths[] = {{"Z.SMP_FREQUENCY", 4}, {"A.SERL", 4},      {"C.SNAME", 8},
                                                      {"Z.STYLE_NO", 18},     {"A.CHULHA_COM", 8}};
        // Widths are matched by field name, so the single A.SERL entry widens both rows that carry
        // this field. A name that matches no row is passed over silently, so renaming a field in
        // the hand list also needs a change in `widths`.
        for (FinderColumnDef& c : out)
            for (const auto& [field, width] : widths)
                if (c.field == QLatin1String(field)) c.width = width;
        return out;
    }();
    return list;
}

const std::vector<FinderColumnDef>& fnDicInvoiceBarcode()
{
    // The null alias selects the CASE form, since an invoice line may belong to a sample request
    // or to a worksheet.
    static const std::vector<FinderColumnDef> list = barcodeList(fnDicInvoice(), {}, fabricClass(nullptr));
    return list;
}

// With a null `screen` no column gets a box, so none is a key and the list only displays. The
// boxes are looked up at the time of the call, so the screen's controls must already exist and
// carry their object names.
std::vector<LookupColumnDef> fnDicBuild(const std::vector<FinderColumnDef>& list, QWidget* screen)
{
    std::vector<LookupColumnDef> defs;
    int n = 0;
    for (const FinderColumnDef& c : list) {
        // An empty name is kept away from findChild, where it could match a child that has no
        // object name. The search covers nested children too, so a box may sit inside a panel.
        QWidget* box = c.box.isEmpty() || !screen ? nullptr : screen->findChild<QWidget*>(c.box);
        // A key column whose box is not on this screen is still listed, but it loses its key mark;
        // this lets screens with different controls use the same list.
        sbDic_AddDef(defs, c.field, c.kind, c.caption, c.width, c.decimals, n, box, c.sort, c.expr, c.key && box);
    }
    return defs;
}

QString fnCombinationFrom(const QString& customer, const QString& poNo, const QString& date)
{
    // Both values are trimmed and quoted once, then used twice: as arguments of FN_CHUL_KG_TAB and
    // in the WHERE clause.
    const QString po = fnSqlStr(poNo.trimmed()), cust = fnSqlStr(customer.trimmed());
    // The date test is added as a separate piece because its %1 is the date, while %1 here is the
    // order number. A NULL knitter is compared as '0001', or its shipped kilograms would not join.
    // The final ALLOC_KG > 0 also removes rounds that have no allocation row, although that table
    // is left joined.
    return QStringLiteral(
               " FROM MK_WS_STYLE\n"
               " INNER JOIN MK_JSTYLE Z ON Z.PO_NO = MK_WS_STYLE.PO_NO AND Z.COM_CODE = MK_WS_STYLE.COM_CODE\n"
               " LEFT JOIN MK_WS_STYLE_SUB A ON A.COM_CODE = MK_WS_STYLE.COM_CODE AND A.PO_NO = MK_WS_STYLE.PO_NO\n"
               "   AND A.WS_SERL = MK_WS_STYLE.WS_SERL AND A.STEP = MK_WS_STYLE.STEP\n"
               " LEFT JOIN MK_WORKSHEET B ON B.PO_NO = MK_WS_STYLE.PO_NO AND B.COM_CODE = MK_WS_STYLE.COM_CODE AND B.WS_SERL = MK_WS_STYLE.WS_SERL\n"
               " LEFT JOIN MK_TEXTILE_GROUP C ON C.TG_CODE = B.TG_CODE\n"
               " LEFT JOIN MK_WS_PATTERN D ON D.PO_NO = A.PO_NO AND D.COM_CODE = A.COM_CODE AND D.WS_SERL = A.WS_SERL AND D.NAME_NO = A.NAME_NO\n"
               " LEFT JOIN TSL15 E ON A.SUBCON_COM = E.CODE\n"
               " LEFT JOIN TSL15 F ON A.OUT_COM = F.CODE\n"
               " LEFT JOIN DBO.FN_CHUL_KG_TAB(%1, %2) G ON A.COM_CODE = G.COM_CODE AND A.PO_NO = G.PO_NO AND A.WS_SERL = G.WS_SERL\n"
               "   AND A.NAME_NO = G.NAME_NO AND A.STEP = G.STEP AND A.OUT_COM = G.CHULHA_COM AND ISNULL(A.SUBCON_COM, '0001') = G.SUB_COM\n"
               " WHERE MK_WS_STYLE.PO_NO = %1 AND MK_WS_STYLE.COM_CODE = %2\n   AND ")
               .arg(po, cust)
        + QStringLiteral("DBO.FN_STATUS_CHK1(A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, %1) <> 'C'")
              .arg(fnSqlStr(date.trimmed()))
        + QStringLiteral("\n   AND A.ALLOC_KG > 0");
}

QString fnSampleFrom(const QString& customer, const QString& date)
{
    // The missing knitter becomes '0001' already inside Z, so the join to C looks up that code.
    // The status filter sits inside Z as well, while the date and customer tests follow the joins.
    // A receipt without requests stays in the result with NULL request columns.
    return QStringLiteral(
               " FROM (SELECT SMP_FREQUENCY, COM_CODE, RECEIPT_DATE, STYLE_NO AS SMP_STYLE, %1 AS WS_STYLE, SMP_NO,\n"
               "         ISNULL(SUB_COM,'0001') AS SUB_COM, STYLE_NO\n"
               "    FROM SMP_MAIN WHERE SMP_STATUS IN ('01', '02')) Z\n"
               " LEFT JOIN SMP_REQ A ON A.SMP_NO = Z.SMP_NO\n"
               " LEFT JOIN SMP_PATTERN E ON E.SMP_NO = A.SMP_NO AND E.SERL = A.SERL AND E.BODY_GUBUN = A.BODY_GUBUN\n"
               " LEFT JOIN MK_TEXTILE_GROUP B ON B.TG_CODE = A.TG_CODE\n"
               " LEFT JOIN TSL15 C ON C.CODE = Z.SUB_COM\n"
               " LEFT JOIN TSL15 F ON F.CODE = A.CHULHA_COM\n"
               " LEFT JOIN MK_FORMATION I ON I.TG_CODE = A.TG_CODE AND I.TF_CODE = A.TF_CODE\n"
               " LEFT JOIN MK_TEXTILE_FORMATION J ON J.TG_CODE = A.TG_CODE AND J.TF_CODE = A.TF_CODE AND J.TFS_CODE = A.TFS_CODE\n"
               " LEFT JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' AND D.CLASS_CODE = A.BODY_GUBUN\n"
               " WHERE Z.RECEIPT_DATE <= %2 AND Z.COM_CODE = %3")
        .arg(samples::fnSmpShortNoSql(QStringLiteral("SMP_NO")), fnSqlStr(date.trimmed()), fnSqlStr(customer.trimmed()));
}

QString fnAllocationFrom(const AllocationKey& key, const QString& shipToPrefix, const QString& knitterPrefix)
{
    // The prefixes can be appended as plain AND conditions because the text so far ends in an open
    // WHERE clause. A blank prefix adds nothing. In '%1%' only the %1 is replaced, so "AB" becomes
    // LIKE 'AB%'. A ship-to prefix also removes allocations without a ship-to name.
    QString sql = allocationJoins() + allocationConditions(key);
    if (!shipToPrefix.trimmed().isEmpty())
        sql += QStringLiteral("\n AND F.SNAME LIKE '%1%'").arg(fnSqlLikeText(shipToPrefix.trimmed()));
    // Tests the same ISNULL expression that the finder shows, so an allocation without a knitter
    // row is found by typing the start of the name seen in the list.
    if (!knitterPrefix.trimmed().isEmpty())
        sql += QStringLiteral("\n AND ISNULL(E.SNAME, 'H.S.Tx.') LIKE '%1%'").arg(fnSqlLikeText(knitterPrefix.trimmed()));
    return sql;
}

QString fnShipToAllocationFrom(const AllocationKey& key, const QString& shipToPrefix)
{
    // Differs from fnAllocationFrom by the inner join to Z and by taking no knitter prefix.
    QString sql = allocationJoins(true) + allocationConditions(key);
    if (!shipToPrefix.trimmed().isEmpty())
        sql += QStringLiteral("\n AND F.SNAME LIKE '%1%'").arg(fnSqlLikeText(shipToPrefix.trimmed()));
    return sql;
}

QString fnAllocationTestSql(const AllocationKey& key)
{
    // Joins just the two tables that allocationConditions reads, and must keep their aliases A and
    // B. The name and pattern tables are not needed to learn whether a row exists.
    return QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, B.NAME_NO FROM MK_WS_STYLE A\n"
                          " LEFT JOIN MK_WS_STYLE_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO AND B.WS_SERL = A.WS_SERL "
                          "AND B.STEP = A.STEP\n")
        + allocationConditions(key);
}

QString fnAllocationByShipToSql(const AllocationKey& key, const QString& name)
{
    // The caller reads the five columns by position, so their order must hold. Sorting by round
    // puts the lowest round first when one ship-to has several allocations.
    return QStringLiteral("SELECT ISNULL(B.SUBCON_COM, '0001'), ISNULL(E.SNAME, 'H.S.Tx.'), B.OUT_COM, F.SNAME, A.STEP")
        + fnAllocationFrom(key) + QStringLiteral("\n AND F.SNAME = %1 ORDER BY A.STEP, B.SUBCON_COM").arg(fnSqlStr(name.trimmed()));
}

void registerLotList(db::Registry& registry)
{
    // The handler takes its arguments by position, 0 to 4, in the order fnLotListCall writes them;
    // the two must change together.
    registry.addProcedure("CHK_LOT_NO_PROD", [](db::ProcedureContext& ctx) {
        // The production lines of the order line's machine orders (per machine order and lot),
        // which the roll triggers keep equal to the rolls; a lot with no roll left is gone.
        static const QString sql = QStringLiteral(
            "SELECT DISTINCT M.LOT_NO FROM MK_DAY_ORDER O\n"
            " INNER JOIN MK_DAYMAKE_MAIN M ON M.JOB_DATE = O.ORDER_DATE\n"
            "   AND M.MACH_CODE = O.MACH_CODE AND M.ORD_SERL = O.ORD_SERL AND M.DAY_GUBUN = O.DAY_GUBUN\n"
            " WHERE O.COM_CODE = ? AND O.PO_NO = ? AND O.WS_SERL = ? AND O.NAME_NO = ?\n"
            "   AND M.JOB_DATE <= ? AND M.ROLL_CNT > 0 AND M.LOT_NO <> ''\n"
            " ORDER BY M.LOT_NO");
        const auto text = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
        // The two serials arrive as text and are turned back into whole numbers before they are
        // bound. Text that is no strict number gives a default db::Value, not a made-up serial.
        const auto whole = [&](std::size_t i) -> db::Value {
            const std::optional<double> v = fnStrictNumber(text(i), 0);
            return v ? db::Value(static_cast<std::int64_t>(*v)) : db::Value();
        };
        // Queries over the caller's own connection. shared_from_this requires that connection to
        // be owned by a shared_ptr already.
        db::DbSession s(ctx.connection().shared_from_this());
        // The bound values follow the question marks of the statement one by one. A failed query
        // ends as a ProcedureError with the session's text, so the caller can tell it from an
        // empty lot list.
        if (!s.OpenResult(sql, {db::Value(text(0).toStdString()), db::Value(text(1).toStdString()), whole(2), whole(3),
                                db::Value(text(4).toStdString())}))
            throw db::ProcedureError(s.ErrorText().toStdString());
        // The result set is added even when no row was read, so an order line without lots answers
        // with a LOT_NO column and no rows.
        db::ResultSet out({"LOT_NO"});
        for (; !s.EOF(); s.MoveNext()) out.appendRow({db::Value(s.GData(0).trimmed().toStdString())});
        ctx.addResult(std::move(out));
    });
}

QString fnLotListCall(const QString& customer, const QString& poNo, const QString& wsSerl, const QString& nameNo, const QString& date)
{
    // The serials are quoted like the text values, and the handler converts them back. The loop
    // order is the argument order.
    QStringList values;
    for (const QString& v : {customer, poNo, wsSerl, nameNo, date}) values << fnSqlStr(v.trimmed());
    return QStringLiteral(" EXEC CHK_LOT_NO_PROD \n") + values.join(QStringLiteral(", \n"));
}

// The comparison is case-sensitive: " Y " gives "Y", while "y" and an empty text give "N".
QString fnFlagValue(const QString& text) { return text.trimmed() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"); }

// The position in this list is the `colour` number of fnLineMemo, so moving an entry changes the
// meaning of a number passed there.
const std::vector<LineMemoOption>& fnLineColours()
{
    // The captions say "끈", the memo says "선".
    static const std::vector<LineMemoOption> list{
        {"OPTRED", QStringLiteral("빨간끈 묶음"), QStringLiteral("빨간선 묶음")},
        {"OPTYELLOW", QStringLiteral("노란끈 묶음"), QStringLiteral("노란선 묶음")},
        {"OPTWONDAN", QStringLiteral("원단끈 묶음"), QStringLiteral("원단선 묶음")},
        {"OPTWHITE", QStringLiteral("하얀끈 묶음"), QStringLiteral("하얀선 묶음")},
        {"OPTBLUE", QStringLiteral("파란끈 묶음"), QStringLiteral("파란선 묶음")}};
    return list;
}

// Each text starts with a space and a dash because fnLineMemo appends it directly to the colour
// text. The order differs from the markings in fnNoteOptions: 0 is 원사무라 here and 기름줄(DAU) there,
// so an index of one list must not be used on the other.
const std::vector<LineMemoOption>& fnLineMarkings()
{
    static const std::vector<LineMemoOption> list{
        {"OPTMURA", QStringLiteral("원 사 무 라"), QStringLiteral(" -원사무라")},
        {"OPTOIL", QStringLiteral("기름줄(DAU)"), QStringLiteral(" -기름줄(DAU)")},
        {"OPTJUL", QStringLiteral("절선용(SOC DOC)"), QStringLiteral(" -절선용(SOC DOC)")},
        {"OPTCHIM", QStringLiteral("침  절  용"), QStringLiteral(" -침절용")},
        {"OPTDK", QStringLiteral("BLACK용"), QStringLiteral(" -BLACK용")}};
    return list;
}

const std::vector<std::vector<QString>>& fnNoteOptions()
{
    // `bundles` and `marks` each appear twice in the list, as arrays 1 and 5 and as arrays 2 and
    // 6. They are copied in, so they have to be declared before it.
    static const std::vector<QString> bundles{QStringLiteral("빨간끈 묶음"), QStringLiteral("노란끈 묶음"), QStringLiteral("원단끈 묶음"),
                                              QStringLiteral("하얀끈 묶음"), QStringLiteral("파란끈 묶음")};
    static const std::vector<QString> marks{QStringLiteral("기름줄(DAU)"), QStringLiteral("원사무라"), QStringLiteral("침  절"),
                                            QStringLiteral("BLACK용"), QStringLiteral("절선용(SOC DOC)")};
    static const std::vector<std::vector<QString>> list{
        {QStringLiteral("탈윤제 처리요함"), QStringLiteral("패턴 수정")},
        bundles,
        marks,
        {QStringLiteral("A표기"), QStringLiteral("B표기"), QStringLiteral("C표기"), QStringLiteral("D표기"), QStringLiteral("★표기")},
        {QStringLiteral("중량수정"), QStringLiteral("패턴수정"), QStringLiteral("원사불량")},
        bundles,
        marks,
    };
    return list;
}

// An index outside its list adds nothing, which is how -1 means no choice. Colour 0 with marking 1
// gives "빨간선 묶음 -기름줄(DAU)"; a marking alone keeps its leading space. The size is cast to int so
// that comparing with a negative index stays a signed comparison.
QString fnLineMemo(int colour, int marking)
{
    QString memo;
    if (colour >= 0 && colour < int(fnLineColours().size())) memo = fnLineColours()[colour].text;
    if (marking >= 0 && marking < int(fnLineMarkings().size())) memo += fnLineMarkings()[marking].text;
    return memo;
}

QString fnNoteMemo(const std::vector<int>& chosen)
{
    // A `chosen` shorter than seven is accepted: the arrays past its end count as not chosen.
    // `array` itself is not checked and must be 0 to 6.
    const auto caption = [&](int array) -> QString {
        const int i = array < int(chosen.size()) ? chosen[array] : -1;
        const std::vector<QString>& options = fnNoteOptions()[array];
        return i >= 0 && i < int(options.size()) ? options[i] : QString();
    };
    const auto dashed = [&](int array) {
        const QString c = caption(array);
        return c.isEmpty() ? c : QStringLiteral("-") + c;
    };
    const QString crlf = QStringLiteral("\r\n");
    // The three line breaks are written even around empty lines, so each line keeps its place. For
    // {0, 1, -1, 2, 0} the lines are "탈윤제 처리요함", "노란끈 묶음", "C표기-중량수정" and an empty one. A second
    // option without its first leaves a line that starts with the dash.
    return caption(0) + crlf + caption(1) + dashed(2) + crlf + caption(3) + dashed(4) + crlf + caption(5) + dashed(6);
}

QString fnYarnListSql()
{
    // DISTINCT folds repeated issues of one yarn into a single row. The sort columns all stand in
    // the select list, as SQL Server demands of a DISTINCT query.
    return QStringLiteral("SELECT DISTINCT Z.STYLE_NO, B.YARN_CODE, B.YARN_NAME, A.PO_NO FROM MK_YI_CONTENT A\n"
                          " INNER JOIN MK_JSTYLE Z ON Z.PO_NO = A.PO_NO AND Z.COM_CODE = A.COM_CODE\n"
                          " LEFT JOIN MK_YARN_CODE B ON B.YARN_CODE = A.YARN_CODE\n"
                          " WHERE A.COM_CODE = ? AND A.PO_NO = ? AND A.OUT_DATE <= ?\n"
                          " ORDER BY B.YARN_CODE, B.YARN_NAME, A.PO_NO, Z.STYLE_NO");
}

std::optional<YarnQuantity> fnYarnQuantity(const QString& boxes, const QString& kg)
{
    // Both texts are trimmed and parsed before any range test, and one bad value rejects the pair,
    // so a caller never receives half a quantity.
    const std::optional<double> b = fnStrictNumber(boxes.trimmed(), 0);
    const std::optional<double> k = fnStrictNumber(kg.trimmed(), 2);
    // The upper limits are inclusive: 32767 boxes pass and 32768 do not. The null tests come first
    // because the later ones dereference the optionals.
    if (!b || !k || *b <= 0 || *k <= 0 || *b > 32767 || *k > 99999999) return std::nullopt;
    // The cast to int loses nothing, as the number is whole and within the limit. The kilograms go
    // back as text formatted anew from the parsed number, not as the text that was typed.
    return YarnQuantity{int(*b), fnNumberText(*k, 2, false)};
}

} // namespace fabric
