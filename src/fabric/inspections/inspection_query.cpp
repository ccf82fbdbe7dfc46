/*
 * Builds the SELECT that lists one check date's inspections, leaving each condition value as a
 * question mark and handing the values back in a separate list. The inner joins drop an inspection
 * whose roll has no production row or no matching machine order. The statement starts from fixed
 * text and grows by one AND line for each further value.
 */
#include "fabric/inspections/inspection_query.h"

namespace fabric {

namespace {

// Four causes are shown with the older, finer causes they replaced added in.
const char* const kSelect = R"(SELECT A.ROLL_NUM, A.JOB_DATE, A.MACH_CODE, A.ORD_SERL, A.DAY_GUBUN, A.LOT_NO,
       B.CUT_CNT, B.WEIGHT, B.BAD_KG,
       A.BF_OTHER, A.BY_IP, A.BP_YARN, A.BF_FLO, A.BF_ND, A.BF_HN + A.BF_BG, A.BF_ODP, A.BF_CJ,
       A.BY_IY + A.BY_YB + A.BF_YKD + A.BF_TGMURA + A.BF_TAPEMURA, A.BY_SSTS + A.BY_OTHER, A.BY_MGG, A.BY_SSBS,
       A.BY_SP, A.BP_REPEAT + A.BP_CUT + A.BP_OTHER, A.BP_OL, A.BP_MS,
       A.G_HN, A.G_SJ, A.G_CJ, A.G_SS, A.G_MG, A.G_YD, A.G_BS, A.G_SP, A.G_SB, A.G_OL, A.ROLL_NOTE,
       A.CHECK_DATE, ISNULL(A.UP_DATE, A.INS_DATE)
  FROM MK_CHECK A
 INNER JOIN MK_DAYMAKE B ON B.ROLL_NUM = A.ROLL_NUM
 INNER JOIN MK_DAY_ORDER C ON C.ORDER_DATE = B.JOB_DATE AND C.MACH_CODE = B.MACH_CODE
                          AND C.ORD_SERL = B.ORD_SERL AND C.DAY_GUBUN = B.DAY_GUBUN
 WHERE A.CHECK_DATE = ?)";

} // namespace

QString fnInspectionQuerySql(const InspectionConditions& c, std::vector<db::Value>* params)
{
    QString sql = QString::fromUtf8(kSelect);
    params->clear();
    // The date goes in first because its mark ends kSelect; later values follow in the order their
    // text is added. A style and a roll number give date, style, customer, roll.
    params->emplace_back(c.checkDate.trimmed().toStdString());
    const auto condition = [&](const char* text, const QString& value) {
        sql += QLatin1String(text);
        params->emplace_back(value.trimmed().toStdString());
    };
    if (!c.poNo.trimmed().isEmpty()) {
        condition("\n   AND C.PO_NO = ?", c.poNo);
        condition("\n   AND C.COM_CODE = ?", c.comCode);
    }
    if (!c.checker.trimmed().isEmpty()) condition("\n   AND A.CHECKER = ?", c.checker);
    if (!c.iptCode.trimmed().isEmpty()) condition("\n   AND A.IPT_CODE = ?", c.iptCode);
    if (!c.rollNum.trimmed().isEmpty()) condition("\n   AND A.ROLL_NUM = ?", c.rollNum);
    return sql + QStringLiteral("\n ORDER BY A.ROLL_NUM");
}

} // namespace fabric
