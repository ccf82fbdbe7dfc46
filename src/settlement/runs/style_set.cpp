#include "settlement/runs/style_set.h"

#include <vector>

#include "db/db_session.h"

namespace settlement {

QString fnPreviousMonth(const QString& month)
{
    const QDate first = QDate::fromString(month.trimmed() + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    return first.isValid() ? first.addMonths(-1).toString(QStringLiteral("yyyy/MM")) : QString();
}

std::optional<QStringList> fnMonthStyleSet(db::DbSession& db, const QString& month, const QString& customer,
                                           const QDate& from, const QDate& to, unsigned sources, QString* error)
{
    enum Bound { C, F, T, M, P };
    struct Source {
        StyleSource bit;
        const char* sql;
        std::vector<Bound> values;
    };
    static const Source all[] = {
        {kYarnReceived, "SELECT PO_NO FROM MK_YARN_IPHA_MAIN WHERE COM_CODE = ? AND IPHA_DATE BETWEEN ? AND ?", {C, F, T}},
        {kYarnConvertedTo, "SELECT C_PO_NO AS PO_NO FROM MK_SYARN_CONV WHERE C_COM_CODE = ? AND CHANGE_DATE BETWEEN ? AND ?",
         {C, F, T}},
        {kYarnConvertedFrom, "SELECT P_PO_NO AS PO_NO FROM MK_SYARN_CONV WHERE P_COM_CODE = ? AND CHANGE_DATE BETWEEN ? AND ?",
         {C, F, T}},
        {kFabricShipped, "SELECT PO_NO FROM MK_CHULHA_LOT WHERE COM_CODE = ? AND CHULHA_DATE BETWEEN ? AND ?", {C, F, T}},
        {kYarnReturned, "SELECT PO_NO FROM MK_BANSONG WHERE COM_CODE = ? AND BANSONG_DATE BETWEEN ? AND ?", {C, F, T}},
        {kYarnCarried, "SELECT PO_NO FROM MK_MONTH_YARN WHERE COM_CODE = ? AND YYYYMM = ? AND WOLMAL_KG <> 0", {C, P}},
        {kWorksheetChanged,
         "SELECT PO_NO FROM MK_WS_CHANGE_SUB WHERE COM_CODE = ? AND CONVERT(CHAR(10), INS_DATE, 111) BETWEEN ? AND ?",
         {C, F, T}},
        {kMonthSamples, "SELECT PO_NO FROM MK_MONTH_SAMPLE WHERE COM_CODE = ? AND YYYYMM = ? AND SAMPLE_KG <> 0", {C, M}},
        {kMonthBilling, "SELECT PO_NO FROM MK_MONTH_ASK WHERE COM_CODE = ? AND YYYYMM = ?", {C, M}},
        {kMonthUnbilled, "SELECT PO_NO FROM MK_NO_ASK WHERE COM_CODE = ? AND YYYYMM = ? AND NO_ASK_MONEY <> 0", {C, M}},
        {kCarriedUnbilled, "SELECT PO_NO FROM MK_NO_ASK WHERE COM_CODE = ? AND YYYYMM = ? AND NOASK_KG <> 0", {C, P}},
        {kSampleYarnShipped,
         "SELECT S.PO_NO FROM MK_SMP_JUNG S INNER JOIN MK_CHULHA_MAIN H ON H.CHUL_YYMM = S.CHUL_YYMM AND H.BOOK_NO = "
         "S.BOOK_NO AND H.PAPER_NO = S.PAPER_NO WHERE S.COM_CODE = ? AND H.CHULHA_DATE BETWEEN ? AND ?",
         {C, F, T}},
        {kYarnProcessed, "SELECT PO_NO FROM MK_HS_YARN_SUB WHERE COM_CODE = ? AND STD_DATE BETWEEN ? AND ?", {C, F, T}},
        {kYarnWrittenOff, "SELECT PO_NO FROM MK_MONTH_CONSUME WHERE COM_CODE = ? AND YYYYMM = ? AND WS_SERL = 0 AND STEP = 0",
         {C, M}},
    };
    const QString day = QStringLiteral("yyyy/MM/dd");
    const QString text[] = {customer.trimmed(), from.toString(day), to.toString(day), month.trimmed(), fnPreviousMonth(month)};
    QStringList selects;
    std::vector<db::Value> values;
    for (const Source& s : all) {
        if (!(sources & s.bit)) continue;
        selects << QLatin1String(s.sql);
        for (Bound b : s.values) values.emplace_back(text[b].toStdString());
    }
    QStringList out;
    if (selects.isEmpty()) return out;
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT PO_NO FROM (") + selects.join(QStringLiteral(" UNION "))
                           + QStringLiteral(") A WHERE PO_NO IS NOT NULL ORDER BY PO_NO"),
                       values)) {
        *error = QStringLiteral("정산 스타일을 읽지 못하였습니다: ") + db.ErrorText();
        return std::nullopt;
    }
    for (; !db.EOF(); db.MoveNext())
        if (const QString po = db.GData(0).trimmed(); !po.isEmpty()) out << po;
    db.MClose();
    return out;
}

} // namespace settlement
