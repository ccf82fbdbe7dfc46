/*
 * Turns condition texts into one SQL statement with bound values, and each row of its result into
 * display cells. The parts meet by position: bound values must follow the order of the question
 * marks, and the cell builder reads fields in the order of the select list. A separate rule asks
 * for a classification before a longer period is read. Of these functions only the team lookup
 * reads the database; the code it returns is what the sales rule tests.
 */
#include "queries/production/knitting_data.h"

#include "data/dates.h"
#include "data/money.h"
#include "data/order_date.h"
#include "db/db_session.h"

#include <algorithm>
#include <cmath>

namespace queries {
namespace {

const QString kBreak = QStringLiteral("\r\n");

// A number of the worksheet as its full text, trailing zeros dropped; empty when none.
QString plain(const QString& text)
{
    const std::optional<data::Decimal> d = data::Decimal::parse(text.trimmed());
    return d ? d->text() : QString();
}

} // namespace

std::optional<int> fnKnittingDataMissing(const KnittingDataConditions& c)
{
    const QDate from = data::fnReadDate(c.from.trimmed()), to = data::fnReadDate(c.to.trimmed());
    // daysTo counts the steps between the dates: 1 March to 2 March gives 1 and asks for nothing,
    // 1 March to 3 March gives 2 and does. A reversed period is negative and passes here too.
    if (!from.isValid() || !to.isValid() || from.daysTo(to) <= 1) return std::nullopt;
    const QString codes[] = {c.group, c.structure, c.subStructure};
    // The first blank box wins. Its index is what the title and text functions look up, so their
    // arrays must keep this order.
    for (int i = 0; i < 3; ++i)
        if (codes[i].trimmed().isEmpty()) return i;
    return std::nullopt;
}

QString fnKnittingDataMissingTitle(int missing)
{
    static const char* titles[] = {"원단분류 확인", "조직분류 확인", "조직소분류 확인"};
    return QString::fromUtf8(titles[std::clamp(missing, 0, 2)]);
}

QString fnKnittingDataMissingText(int missing)
{
    static const char* names[] = {"원단분류", "조직분류", "조직소분류"};
    return QString::fromUtf8(names[std::clamp(missing, 0, 2)])
        + QStringLiteral("가 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 주십시오.");
}

KnittingDataStatement fnKnittingDataStatement(const KnittingDataConditions& c)
{
    KnittingDataStatement st;
    QString& s = st.sql;
    // fnKnittingDataCells reads these fields by position, 0 for TG_NAME to 31 for UNIT_PRICE, so a
    // column moved here shifts cells there.
    s = QStringLiteral(" SELECT E.TG_NAME, F.TF_NAME, G.TFS_NAME, C.YARN_GUBUN, D.GUBUN_NAME, ") + kBreak
        + QStringLiteral("      C.M2_WEIGHT, L.CLASS_NAME, ") + kBreak
        + QStringLiteral(" C.WIDTH, C.WIDTH_ETC, C.CHIM_CNT, ") + kBreak
        + QStringLiteral(" D.LL_STD, D.LL_F, D.LL_T, D.LL_D, D.LL_C, D.LL_B, D.LL_SP, ") + kBreak
        + QStringLiteral(" D.T_F , D.T_T, D.T_D, D.T_C, D.T_B, D.T_SP, C.ROLL_KG, B.RPM, B.THIS_COUNT, ") + kBreak
        + QStringLiteral("     J.SNAME, H.BUY_NAME, I.DIVISION, ") + kBreak
        + QStringLiteral("     Z.STYLE_NO, MIN(K.ORDER_DATE) AS ORDER_DATE, K.UNIT_PRICE ") + kBreak
        + QStringLiteral(" FROM ( SELECT DISTINCT B.COM_CODE, B.PO_NO, B.WS_SERL, B.NAME_NO, B.RPM, B.UNITCOUNT AS THIS_COUNT")
        + QStringLiteral("   FROM MK_DAY_ORDER B");
    // The period counts only when both dates are filled. Its values go into st.params first,
    // because it stands in the inner select, ahead of the outer conditions.
    if (!c.from.trimmed().isEmpty() && !c.to.trimmed().isEmpty())
        s += QStringLiteral("  WHERE  ") + data::fnOrderDateRangeBound(QStringLiteral("B.ORDER_DATE"), c.from, c.to, st.params)
            + QLatin1Char(' ');
    s += QStringLiteral(" ) B ") + kBreak;
    // Outer joins keep a machine order whose worksheet or code names are missing, until a
    // condition on such a table drops it. MK_WS_STYLE is joined without its STEP, so a worksheet's
    // rounds each bring a row, folded later by the grouping. WHERE 1 = 1 lets the lines that
    // follow start with AND.
    for (const char* line : {
             "  LEFT OUTER JOIN MK_WORKSHEET C ON B.COM_CODE = C.COM_CODE AND B.PO_NO = C.PO_NO ",
             "  AND B.WS_SERL = C.WS_SERL ",
             "  LEFT OUTER JOIN MK_WS_PATTERN D ON B.PO_NO  = D.PO_NO AND B.COM_CODE = D.COM_CODE ",
             "  AND B.WS_SERL = D.WS_SERL AND B.NAME_NO = D.NAME_NO ",
             "  LEFT OUTER JOIN MK_TEXTILE_GROUP E ON C.TG_CODE = E.TG_CODE ",
             "  LEFT OUTER JOIN MK_FORMATION F ON C.TG_CODE = F.TG_CODE AND C.TF_CODE = F.TF_CODE ",
             "  LEFT OUTER JOIN MK_TEXTILE_FORMATION G ON C.TG_CODE = G.TG_CODE AND C.TF_CODE = G.TF_CODE AND C.TFS_CODE= G.TFS_CODE ",
             "  LEFT OUTER JOIN MK_JSTYLE Z ON B.COM_CODE = Z.COM_CODE AND B.PO_NO = Z.PO_NO ",
             "  LEFT OUTER JOIN MK_BUYER H ON Z.BUY_CODE = H.BUY_CODE ",
             "  LEFT OUTER JOIN MK_DIVISION I ON Z.BUY_CODE = I.BUY_CODE AND Z.DIV_CODE = I.DIV_CODE ",
             "  LEFT OUTER JOIN TSL15 J ON B.COM_CODE = J.CODE ",
             "  LEFT OUTER JOIN MK_WS_STYLE K ON B.COM_CODE = K.COM_CODE AND B.PO_NO = K.PO_NO AND B.WS_SERL = K.WS_SERL ",
             "  LEFT OUTER JOIN TCF011 L ON L.UPMUGU_CODE = '30'  AND L.BULRU_CODE = '22' AND C.WASHING = L.CLASS_CODE ",
             "  WHERE 1 = 1 ",
         })
        s += QString::fromUtf8(line) + kBreak;
    const struct {
        const char* prefix;
        const QString& value;
    } lines[] = {
        {"  AND C.TG_CODE = ?", c.group},       {"  AND C.TF_CODE = ?", c.structure}, {"  AND C.TFS_CODE = ?", c.subStructure},
        {"  AND C.YARN_GUBUN = ?", c.yarnKind}, {"  AND D.GUBUN_NAME = ?", c.combination}, {"  AND B.COM_CODE = ?", c.customer},
        {"  AND B.PO_NO = ?", c.po},            {"  AND Z.BUY_CODE = ?", c.buyer},    {"  AND Z.DIV_CODE = ?", c.division},
    };
    for (const auto& l : lines) {
        // Text and value are added in the same pass, so a skipped condition leaves no question
        // mark without its value.
        const QString v = l.value.trimmed();
        if (v.isEmpty()) continue;
        s += QString::fromUtf8(l.prefix) + QLatin1Char('\n');
        st.params.emplace_back(v.toStdString());
    }
    // The needle count only as the number it is; 0 or no number is no condition.
    bool ok = false;
    const double needles = c.needles.trimmed().toDouble(&ok);
    if (ok && needles != 0) {
        s += QStringLiteral("  AND C.CHIM_CNT = ?\n");
        // 24 is bound as an integer, 24.5 as a double.
        if (needles == std::floor(needles))
            st.params.emplace_back(std::int64_t(needles));
        else
            st.params.emplace_back(needles);
    }
    // Without a style row STYLE_NO is NULL and the comparison is not true, so the outer join to
    // MK_JSTYLE acts as an inner one.
    s += QStringLiteral("  AND Z.STYLE_NO <> '샘플'\n");
    // Each selected column except the MIN must stand in GROUP BY, or the server rejects the
    // statement. SORT_SEQ is not selected, but is grouped so that ORDER BY may use it.
    for (const char* line : {
             " GROUP BY E.SORT_SEQ, E.TG_NAME, F.TF_NAME, G.TFS_NAME, C.YARN_GUBUN, D.GUBUN_NAME, C.WIDTH, C.WIDTH_ETC,",
             "     C.M2_WEIGHT, L.CLASS_NAME, C.CHIM_CNT, ",
             "     D.LL_STD, D.LL_F, D.LL_D, D.LL_C, D.LL_B, D.LL_T, D.LL_SP, C.ROLL_KG, ",
             "     B.RPM, B.THIS_COUNT, D.T_F, D.T_T, D.T_D, D.T_C, D.T_B, D.T_SP, ",
             "     J.SNAME, Z.STYLE_NO, H.BUY_NAME, I.DIVISION, K.UNIT_PRICE",
             // like fabrics together; the rest only so that both backends give one order
             " ORDER BY E.SORT_SEQ, F.TF_NAME, G.TFS_NAME, C.YARN_GUBUN, D.GUBUN_NAME, J.SNAME, Z.STYLE_NO, B.RPM, B.THIS_COUNT, "
             "K.UNIT_PRICE ",
         })
        s += QString::fromUtf8(line) + kBreak;
    return st;
}

QStringList fnKnittingDataCells(const QStringList& f, bool sales)
{
    // value() gives an empty text past the end, so a short row yields empty cells.
    const auto at = [&](int i) { return f.value(i); };
    QStringList cells;
    for (int i = 0; i < 5; ++i) cells << at(i);
    // A weight without a washing class is still shown, bare.
    const QString weight = plain(at(5)), washing = at(6).trimmed();
    cells << (weight.isEmpty() || washing.isEmpty() ? weight : weight + QLatin1Char('(') + washing + QLatin1Char(')'));
    const QString width = plain(at(7)), widthEtc = plain(at(8));
    // Both numbers are needed: 72.5 alone gives an empty cell, not "72.5/".
    cells << (width.isEmpty() || widthEtc.isEmpty() ? QString() : width + QLatin1Char('/') + widthEtc);
    cells << plain(at(9)) << at(10);
    for (int i = 11; i <= 25; ++i) cells << plain(at(i));
    if (!sales) {
        // Five empty cells keep the row at 29, whatever the team.
        for (int i = 0; i < 5; ++i) cells << QString();
        return cells;
    }
    // ABC and KIDS share one cell as "ABC(KIDS)"; a blank division leaves "ABC", and no buyer
    // leaves it empty even with a division.
    const QString buyer = at(27), division = at(28);
    cells << at(26)
          << (buyer.isEmpty() ? QString() : buyer + (division.trimmed().isEmpty() ? QString() : QLatin1Char('(') + division + QLatin1Char(')')))
          << at(29) << at(30) << plain(at(31));
    return cells;
}

bool fnTeamSeesSales(const std::optional<QString>& team)
{
    return team && *team < QStringLiteral("203");
}

std::optional<QString> fnUserTeamCode(db::DbSession& db, const QString& user)
{
    if (!db.OpenResult(QStringLiteral(" SELECT TEAM_CODE FROM TCFUSER \n WHERE EMP_CODE = ?\n"), {db::Value(user.toStdString())})) {
        // The result is closed on the failing path as well as after reading.
        db.MClose();
        return std::nullopt;
    }
    std::optional<QString> team;
    if (!db.EOF()) team = db.GData(0);
    db.MClose();
    return team;
}

} // namespace queries
