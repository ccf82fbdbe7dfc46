/*
 * Builds the query that finds the worksheets of one style and reads them as rows of text.
 * fnWorksheetFromWhere supplies the joins and the condition, and fnStyleWorksheets puts its column
 * list in front and the sort order behind. Column aliases such as Z and A to F link the two, so
 * renaming one means changing both.
 */
#include "preorders/worksheet_takeover.h"

#include "data/sql_text.h"
#include "db/db_session.h"

namespace preorders {

QString fnWorksheetFromWhere(const QString& customer, const QString& poNo, bool styleFirst)
{
    // The style's join, which the buyer and team joins read, comes first in the finder's text and
    // after the structure's in the takeover's own read; the rows are the same either way.
    const QString style = QStringLiteral(
        "\n LEFT OUTER JOIN MK_JSTYLE Z ON MK_WORKSHEET.COM_CODE = Z.COM_CODE AND MK_WORKSHEET.PO_NO = Z.PO_NO");
    const QString classes = QStringLiteral(
        "\n LEFT OUTER JOIN MK_TEXTILE_GROUP A ON MK_WORKSHEET.TG_CODE = A.TG_CODE"
        "\n LEFT OUTER JOIN MK_FORMATION B ON MK_WORKSHEET.TG_CODE = B.TG_CODE AND MK_WORKSHEET.TF_CODE = B.TF_CODE");
    // The joins are outer so that a worksheet with a missing master row is still listed, only
    // without the name. For the same reason the two fixed codes of F stand in its ON clause: in
    // the WHERE they would drop worksheets without a washing entry.
    return QStringLiteral("  from MK_WORKSHEET") + (styleFirst ? style + classes : classes + style)
        + QStringLiteral(
              "\n LEFT OUTER JOIN MK_TEXTILE_FORMATION C ON MK_WORKSHEET.TG_CODE = C.TG_CODE"
              " AND MK_WORKSHEET.TF_CODE = C.TF_CODE AND MK_WORKSHEET.TFS_CODE = C.TFS_CODE"
              "\n LEFT OUTER JOIN MK_BUYER D ON Z.BUY_CODE = D.BUY_CODE"
              "\n LEFT OUTER JOIN MK_DIVISION E ON Z.BUY_CODE = E.BUY_CODE AND Z.DIV_CODE = E.DIV_CODE"
              "\n LEFT OUTER JOIN TCF011 F ON F.UPMUGU_CODE = '30' AND F.BULRU_CODE = '22'"
              " AND MK_WORKSHEET.WASHING = F.CLASS_CODE"
              "\n where MK_WORKSHEET.COM_CODE = ")
        + fnSqlStr(customer.trimmed()) + QStringLiteral(" and MK_WORKSHEET.PO_NO = ") + fnSqlStr(poNo.trimmed());
}

bool fnStyleWorksheets(db::DbSession& db, const QString& customer, const QString& poNo, std::vector<QStringList>& out)
{
    // Emptied first, so a failed query or a blank condition does not leave rows of an earlier call
    // behind.
    out.clear();
    if (customer.trimmed().isEmpty() || poNo.trimmed().isEmpty())
        return true;
    // Values are fetched by position, so the columns here have to match kTakeoverFields in number
    // and order; WS_NAME is value 0 and CHIM_CNT value 19.
    const QString sql = QStringLiteral(
                            "select MK_WORKSHEET.WS_NAME, MK_WORKSHEET.TG_CODE, A.TG_NAME, MK_WORKSHEET.TF_CODE, B.TF_NAME,"
                            " MK_WORKSHEET.TFS_CODE, C.TFS_NAME, MK_WORKSHEET.YARN_GUBUN, Z.BUY_CODE, D.BUY_NAME,"
                            " Z.DIV_CODE, E.DIVISION, MK_WORKSHEET.WASHING, F.CLASS_NAME, Z.CUST_EMP, MK_WORKSHEET.WIDTH,"
                            " MK_WORKSHEET.WIDTH_ETC, MK_WORKSHEET.YD_WEIGHT, MK_WORKSHEET.M2_WEIGHT,"
                            " MK_WORKSHEET.CHIM_CNT\n")
        + fnWorksheetFromWhere(customer, poNo, false) + QStringLiteral("\n order by MK_WORKSHEET.WS_SERL");
    if (!db.OpenResult(sql))
        return false;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList row;
        for (int i = 0; i < kTakeoverFields; ++i)
            row << db.GData(i);
        out.push_back(row);
    }
    db.MClose();
    return true;
}

} // namespace preorders
