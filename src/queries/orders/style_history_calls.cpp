#include "queries/orders/style_history_calls.h"

#include <algorithm>

#include "data/sql_text.h"

namespace queries {
namespace {

// " '" value closing, or the piece that replaces it when the value's condition fails.
QString value(const QString& v, const QString& closing) { return QStringLiteral(" '") + fnSqlQuote(v.trimmed()) + closing; }
QString valueOr(bool when, const QString& v, const QString& closing, const QString& piece) { return when ? value(v, closing) : piece; }

QString styleValue(const StyleHistoryConditions& c) { return c.representative ? c.repPoNo : c.styleNo; }
QString flagPiece(const StyleHistoryConditions& c)
{
    return c.representative ? QStringLiteral(" '1',") + QString(34, QLatin1Char(' ')) : QStringLiteral(" '',") + QString(32, QLatin1Char(' '));
}

const QString kBreak = QStringLiteral("\r\n");

// The first five values every detail sends: the query's period, the customer, the style and its flag.
QString head(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k)
{
    return value(k.from, QStringLiteral("', ")) + value(k.to, QStringLiteral("',")) + value(k.comCode, QStringLiteral("', "))
        + value(styleValue(c), QStringLiteral("',  ")) + flagPiece(c);
}

QString teamAndGroup(const StyleHistoryConditions& c)
{
    return value(c.team, QStringLiteral("',    ")) + value(c.tgCode, QStringLiteral("',    "));
}

QString detailName(const char* name) { return QStringLiteral("EXEC ") + QLatin1String(name) + QString(21, QLatin1Char(' ')) + kBreak; }

constexpr StyleHistoryColumn historyFigure(const char* caption, double width) { return {caption, width, kStyleHistoryFigure, true}; }
constexpr StyleHistoryColumn historyRolls(const char* caption, double width) { return {caption, width, kStyleHistoryRolls, true}; }
constexpr StyleHistoryColumn historyLabel(const char* caption, double width) { return {caption, width, nullptr, false, true}; }

const std::vector<StyleHistoryColumn> kStyleHistoryGrids[5] = {
    {{"COM_CODE", 0},       {"PO_NO", 0},          {"WS_SERL", 0},        {"WS_PART", 0},       {"거래처", 12},
     {"담당자", 8},         {"바이어", 10},        {"STYLE NO", 12},      {"구분", 6},          {"품목", 8},
     {"원단명", 14},        {"침수", 5},           {"WIDTH", 0},          {"WEIGHT", 0},        historyFigure("필요량", 9),
     historyFigure("입고량", 9),   historyFigure("입고잔량", 9), historyFigure("오더량", 9),   historyRolls("절수", 6),     historyFigure("출고량", 9),
     historyFigure("출고잔량", 9), {"BUY_CODE", 0}},
    // the loss rate a figure of each yarn, not summed
    {{"COM_CODE", 0}, {"PO_NO", 0}, {"YARN_CODE", 0}, {"구분", 0}, historyLabel("원사명", 16), historyFigure("오더량", 9),
     {"LOSS 율", 6, kStyleHistoryFigure}, historyFigure("필요량", 9), historyFigure("입고량", 9), historyFigure("입고잔량", 9)},
    {{"원사명", 0}, historyLabel("입고일자", 10), {"LOT NO", 12}, {"브랜드", 10}, historyFigure("입고중량", 10)},
    {{"COM_CODE", 0}, {"PO_NO", 0}, {"WS_SERL", 0}, {"NAME_NO", 0}, {"원단명", 16}, historyLabel("콤보명", 10), historyFigure("오더량", 9),
     historyRolls("절수", 6), historyFigure("출고량", 9), historyFigure("잔량", 9)},
    {{"GUBUN_NAME", 0}, historyLabel("출고일자", 10), {"LOT NO", 10}, {"송장번호", 12}, historyRolls("절수", 6), historyFigure("출고량", 9),
     {"출고처", 12}},
};

// A level's measures: each summed column of the grid, in its pattern (whole numbers when the
// pattern has no point).
void sbHistoryMeasures(gridtools::SubtotalShape& shape, const std::vector<StyleHistoryColumn>& columns)
{
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!columns[c].summed) continue;
        gridtools::SubtotalMeasure m;
        m.field = int(c);
        m.pattern = QString::fromLatin1(columns[c].pattern);
        m.whole = !m.pattern.contains(QLatin1Char('.'));
        m.decimals = 2;
        shape.measures.push_back(m);
    }
    shape.width = int(columns.size());
}

} // namespace

const std::vector<StyleHistoryColumn>& fnStyleHistoryGrid(int grid) { return kStyleHistoryGrids[std::clamp(grid, 1, 5) - 1]; }

void sbStyleHistoryClickKeys(StyleHistoryKeysShown& keys, const QStringList& columns, int activeCol)
{
    const auto col = [&](int n) { return columns.value(n - 1); };
    keys.comCode = col(1);
    keys.poNo = activeCol >= 8 ? col(2) : QString();
    keys.wsSerl = activeCol >= 9 ? col(3) : QString();
    keys.div = activeCol >= 6 ? col(6) : QString();
    keys.buyCode = activeCol >= 7 ? col(22) : QString();
}

QString fnStyleHistoryOrderCall(const StyleHistoryConditions& c)
{
    return QStringLiteral("EXEC KNTQ0118") + QString(23, QLatin1Char(' ')) + value(c.from, QStringLiteral("',    "))
        + value(c.to, QStringLiteral("',      ")) + value(c.comCode, QStringLiteral("', ")) + value(styleValue(c), QStringLiteral("',  "))
        + flagPiece(c) + value(c.buyCode, QStringLiteral("',    ")) + value(c.divCode, QStringLiteral("',    "))
        + value(c.team, QStringLiteral("',    ")) + value(c.tgCode, QStringLiteral("'    "));
}

QString fnStyleHistoryYarnCall(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k, int col)
{
    return QStringLiteral("EXEC KNTQ0118_1") + head(c, k) + valueOr(col >= 7, k.buyCode, QStringLiteral("', "), QStringLiteral(" '', "))
        + valueOr(col >= 6, k.div, QStringLiteral("', "), QStringLiteral(" '', ")) + teamAndGroup(c)
        + valueOr(col >= 8, k.poNo, QStringLiteral("'"), QStringLiteral(" ''"));
}

QString fnStyleHistoryReceiptCall(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k, const QString& yarnCode)
{
    return detailName("KNTQ0118_2") + head(c, k) + value(k.buyCode, QStringLiteral("', ")) + value(k.div, QStringLiteral("', "))
        + teamAndGroup(c) + value(k.poNo, QStringLiteral("',")) + value(yarnCode, QStringLiteral("', "))
        + value(c.from, QStringLiteral("',    ") + kBreak) + value(c.to, QStringLiteral("'      ") + kBreak);
}

QString fnStyleHistoryFabricCall(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k, int col)
{
    return detailName("KNTQ0118_3") + head(c, k) + valueOr(col >= 7, k.buyCode, QStringLiteral("', "), QStringLiteral(" '', "))
        + valueOr(col >= 6, k.div, QStringLiteral("', "), QStringLiteral(" '', ")) + teamAndGroup(c)
        + valueOr(col >= 8, k.poNo, QStringLiteral("',"), QStringLiteral(" '',")) + value(k.wsSerl, QStringLiteral("'          "));
}

QString fnStyleHistoryLotCall(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k, const QString& fabric,
                              const QString& combination)
{
    return detailName("KNTQ0118_4") + head(c, k) + value(k.buyCode, QStringLiteral("', ")) + value(k.div, QStringLiteral("', "))
        + teamAndGroup(c) + value(k.poNo, QStringLiteral("',")) + value(fabric, QStringLiteral("', "))
        + value(combination, QStringLiteral("', ")) + value(c.from, QStringLiteral("',    ") + kBreak)
        + value(c.to, QStringLiteral("'      ") + kBreak);
}

QStringList fnStyleHistoryColumns(const QStringList& f)
{
    QStringList out = f.mid(0, 14);
    while (out.size() < 14) out << QString();
    out << f.value(15) << f.value(16) << f.value(17) << f.value(14) << f.value(18) << f.value(19) << f.value(20) << f.value(21);
    return out;
}

gridtools::SubtotalShape fnStyleHistorySubtotalShape()
{
    gridtools::SubtotalShape shape;
    const QColor text(0, 0, 150);
    const auto level = [&](int key, const char* label, int labelField, int repeatTo, QColor back) {
        gridtools::SubtotalLevel l;
        l.keys = {key};
        l.label = QString::fromUtf8(label);
        l.labelField = labelField;
        for (int i = 0; i <= repeatTo; ++i) l.repeatFields.push_back(i);
        l.repeatFields.push_back(21); // the group's last buyer code
        l.back = back;
        l.fore = text;
        return l;
    };
    // Innermost first; each level's own key, the engine closing the inner levels with an outer one.
    shape.levels = {level(7, "STYLE 계", 7, 6, QColor(240, 240, 240)), level(6, "바이어 계", 6, 5, QColor(230, 230, 230)),
                   level(5, "담당자 계", 5, 4, QColor(220, 220, 220)), level(4, "거래처 계", 4, 3, QColor(210, 210, 210))};
    gridtools::SubtotalLevel total = level(4, "오더 계", 4, -1, QColor(200, 200, 200));
    shape.grandRow = total;
    sbHistoryMeasures(shape, fnStyleHistoryGrid(1));
    return shape;
}

gridtools::SubtotalShape fnStyleHistoryDetailShape(int grid)
{
    const std::vector<StyleHistoryColumn>& columns = fnStyleHistoryGrid(grid);
    gridtools::SubtotalShape shape;
    gridtools::SubtotalLevel total;
    total.label = QStringLiteral("계");
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].label) total.labelField = int(c);
    total.back = QColor(240, 240, 240);
    total.fore = QColor(0, 0, 150);
    total.colourFrom = 0;
    shape.grandRow = total;
    sbHistoryMeasures(shape, columns);
    return shape;
}

bool fnStyleHistoryDetailRowAsks(int row, const QStringList& columns)
{
    // Every procedure row carries its first field (the customer code, or the yarn or combination
    // name of a receipt or lot); the "계" row and an empty row carry none.
    return row > 0 && !columns.value(0).trimmed().isEmpty();
}

} // namespace queries
