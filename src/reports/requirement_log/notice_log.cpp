/*
 * Turns the conditions of the log into a procedure call, and the records that come back into grid
 * rows, by one forward pass that compares each record with the keys held from the group before it.
 * Subtotals are written when a key changes, so the records must arrive already sorted by customer,
 * PO and round; nothing here sorts them. The finished rows are plain texts, and the memo and print
 * functions work on those texts alone, finding out from blank or filled cells what kind of row
 * they have. No state is kept between calls.
 */
#include "reports/requirement_log/notice_log.h"

#include <array>
#include <limits>

#include "data/sql_text.h"
#include "gridtools/number_text.h"
#include "queries/common/report_texts.h"

namespace reports {

using namespace notice;

QString fnNoticeLogStatement(const NoticeLogConditions& c)
{
    const QString crlf = QStringLiteral("\r\n");
    // One value to a line, with the comma left off for the last one. The arguments go by position,
    // so the order of the calls below is the order the procedure reads them in.
    const auto quoted = [&](const QString& v, bool last = false) {
        return QStringLiteral(" ") + fnSqlStr(v.trimmed()) + (last ? QString() : QStringLiteral(", ")) + crlf;
    };
    QString sql = (c.amounts ? QStringLiteral(" EXEC KNTQ0107_AMT ") : QStringLiteral(" EXEC KNTQ0107 ")) + crlf;
    sql += quoted(c.day) + quoted(c.customer) + quoted(c.fabricGroup) + quoted(QString::number(c.progress)) + quoted(c.po) + quoted(c.buyer)
        + quoted(c.division);
    // the number box's value, never quoted
    sql += QStringLiteral("  ") + QString::number(c.needles, 'g', 15) + QStringLiteral(", ") + crlf;
    sql += quoted(c.shipTo, true);
    return sql;
}

namespace {

// The three sets of four sums.
struct Sums {
    std::array<DecimalSum, 4> v;
    void clear() { v = {}; }
};

QStringList blankCells() { return QStringList(kColumns, QString()); }

// The sum with `decimals` decimals, or (below 0) as exactly as it is, without trailing zeros.
QString sumText(const DecimalSum& s, int decimals)
{
    // With decimals of 0 or more the sum's own text is final. Below 0, nine decimals are taken and
    // cut back: "12.500000000" becomes "12.5", and "100.000000000" stops at "100." because the
    // point ends the stripping, then loses the point. The zeros of the whole part are never
    // reached.
    if (decimals >= 0) return s.text(decimals);
    QString t = s.text(9);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

} // namespace

std::vector<NoticeLogRow> fnNoticeLogFill(const std::vector<QStringList>& records, int decimals, QStringList* errors)
{
    std::vector<NoticeLogRow> rows;
    // Without this return the closing calls at the end would write subtotals and a total for no
    // data.
    if (records.empty()) return rows;
    Sums round, style, total;
    // Counts the grid rows of the open round, cut rows included, because the merged memo has to
    // span them too.
    int groupRows = 0;
    // the held keys: the style's customer, name, style number and PO; the round's fabric, PO,
    // round, delivery day and worksheet
    QString hCom, hName, hStyle, hPo;
    QString rFabric, rPo, rStep, rDeli, rSerial;
    // Takes the keys over from a record. With styleToo false the style's keys stay as they are,
    // which suits a change of round alone, where customer and PO are the same as before.
    const auto hold = [&](const QStringList& f, bool styleToo) {
        if (styleToo) {
            hCom = f.value(kFCom);
            hName = f.value(kFCustomer);
            hStyle = f.value(kFStyle);
            hPo = f.value(kFPo);
        }
        rFabric = f.value(kFFabric);
        rPo = f.value(kFPo);
        rStep = f.value(kFStep);
        rDeli = f.value(kFDeli);
        rSerial = f.value(kFSerial);
    };
    const auto sumCells = [&](NoticeLogRow& r, const Sums& s) {
        for (int i = 0; i < 4; ++i) r.cells[kOrder - 1 + i] = sumText(s.v[std::size_t(i)], decimals);
    };
    const auto roundRow = [&] {
        // Carries fabric, PO, round and worksheet like the lines above it, so fnNoticeLogMemos
        // sees it as part of their run. The combination number stays blank, which keeps
        // fnNoticeLogPrint from opening anything on it.
        NoticeLogRow r{NoticeLogRow::Round, blankCells()};
        const QString held[] = {hCom, hName, hStyle, rFabric, rPo, rStep, rDeli};
        for (int i = 0; i < 7; ++i) r.cells[i] = held[i];
        r.cells[kCombo - 1] = QStringLiteral("소 계");
        r.cells[kSerial - 1] = rSerial;
        sumCells(r, round);
        // A round of two lines, the first with a cut row, gives 3 here. The counter and the
        // round's sums are then reset for the next group.
        r.memoRows = groupRows;
        rows.push_back(r);
        groupRows = 0;
        round.clear();
    };
    const auto styleRow = [&] {
        // The fabric cell stays blank, and that is how fnNoticeLogMemos knows to pass over this
        // row, as it does the total.
        NoticeLogRow r{NoticeLogRow::Style, blankCells()};
        r.cells[kCom - 1] = hCom;
        r.cells[kCustomer - 1] = hName;
        r.cells[kStyle - 1] = QStringLiteral("STYLE소계");
        sumCells(r, style);
        rows.push_back(r);
        style.clear();
    };
    for (std::size_t n = 0; n < records.size(); ++n) {
        const QStringList& f = records[n];
        if (n == 0) {
            hold(f, true);
        } else if (f.value(kFCom) != hCom || f.value(kFCustomer) != hName || f.value(kFPo) != hPo) {
            // The round closes before the style, and both before the new keys are held: the two
            // rows are written from the held keys and sums, which still belong to the group just
            // ended. Holding first would label them with the next customer.
            roundRow();
            styleRow();
            hold(f, true);
        } else if (f.value(kFFabric) != rFabric || f.value(kFPo) != rPo || f.value(kFStep) != rStep || f.value(kFDeli) != rDeli
                   || f.value(kFSerial) != rSerial) {
            // two worksheets of one fabric name are two rounds to the floor, each with its memo
            roundRow();
            hold(f, false);
        }
        NoticeLogRow line{NoticeLogRow::Line, blankCells()};
        // each grid column from its field
        const std::pair<int, RecordField> shown[] = {
            {kCom, kFCom},         {kCustomer, kFCustomer}, {kStyle, kFStyle},   {kFabric, kFFabric},   {kPo, kFPo},
            {kStep, kFStep},       {kDeli, kFDeli},         {kNameNo, kFNameNo}, {kCombo, kFCombo},     {kOrder, kFOrder},
            {kDay, kFDay},         {kToDate, kFToDate},     {kBalance, kFBalance}, {kShipTo, kFShipTo}, {kMemo, kFMemo},
            {kSubCom, kFSubCom},   {kOutCom, kFOutCom},     {kSerial, kFSerial}};
        // Covers 18 of the 19 columns; the row number is set below. A field lacking in a short
        // record reads as an empty text.
        for (const auto& [col, field] : shown) line.cells[col - 1] = f.value(field);
        line.memoRead = f.value(kFMemo);
        // The number is the row's place in its round and counts cut rows, which show none: a line
        // with cuts is 1, and the line after it is 3.
        line.cells[kCount - 1] = QString::number(++groupRows);
        rows.push_back(line);
        bool flagOk = false;
        const double flag = f.value(kFCutYn).trimmed().toDouble(&flagOk);
        if (!flagOk && errors) *errors << QStringLiteral("CUT_YN: ") + f.value(kFCutYn);
        // a flag that is no number counts as set
        if (!flagOk || flag == 1) {
            // Copied from the line, so it keeps the keys, combination number and memo, and a
            // double-click on it opens the same report as on the line.
            NoticeLogRow cuts = line;
            cuts.kind = NoticeLogRow::Cuts;
            cuts.cells[kCombo - 1] = QStringLiteral("컷트수");
            const RecordField cutFields[] = {kFCutOrder, kFCutDay, kFCutToDate, kFCutBalance};
            for (int i = 0; i < 4; ++i) cuts.cells[kOrder - 1 + i] = f.value(cutFields[i]);
            cuts.cells[kCount - 1].clear();
            ++groupRows;
            rows.push_back(cuts);
        }
        for (int i = 0; i < 4; ++i) {
            // The four figures are consecutive both in the record and in the grid, from order to
            // balance, so one index serves for both. Cut figures never enter the sums.
            const QString v = f.value(kFOrder + i);
            DecimalSum one;
            if (!one.add(v.trimmed())) {
                // Only this figure is left out; the other three of the record still count, and the
                // line shows the text as it came.
                if (errors) *errors << v;
                continue;
            }
            round.v[std::size_t(i)] += one;
            style.v[std::size_t(i)] += one;
            total.v[std::size_t(i)] += one;
        }
    }
    // The last group has no following record to close it.
    roundRow();
    styleRow();
    NoticeLogRow t{NoticeLogRow::Total, blankCells()};
    t.cells[kStyle - 1] = QStringLiteral("합 계");
    sumCells(t, total);
    rows.push_back(t);
    return rows;
}

std::vector<orders::RoundMemo> fnNoticeLogMemos(const std::vector<NoticeLogRow>& rows)
{
    std::vector<orders::RoundMemo> memos;
    // Six empty texts equal no real key, since a row reaching the comparison has a fabric, so the
    // first such row starts a run.
    QStringList held(6);
    for (const NoticeLogRow& r : rows) {
        const auto cell = [&](int col) { return r.cell(col).trimmed(); };
        if (cell(kFabric).isEmpty()) continue;
        const QStringList key = {cell(kStyle), cell(kCom), cell(kPo), cell(kFabric), cell(kStep), cell(kSerial)};
        if (key == held) continue;
        held = key;
        orders::RoundMemo m;
        m.customer = cell(kCom);
        m.po = cell(kPo);
        // A worksheet or round that is no whole number becomes 0 here, without an error.
        m.wsSerl = cell(kSerial).toInt();
        m.step = cell(kStep).toInt();
        m.style = cell(kStyle);
        // Taken untrimmed, unlike the key cells, so that it can be compared with the memo as read.
        m.memo = r.cell(kMemo);
        m.memoRead = r.memoRead;
        memos.push_back(m);
    }
    return memos;
}

QString fnNoticeLogToday(const QString& day) { return QStringLiteral("접수일자 : ") + queries::fnReportDayText(day); }

std::optional<ReportRequest> fnNoticeLogPrint(int col, const NoticeLogRow& row, const NoticeLogPrintValues& v, QString* error)
{
    const auto cell = [&](int c) { return row.cell(c).trimmed(); };
    // The combination number is filled on lines and cut rows only, so this test also turns away
    // all the subtotals and the total.
    if (cell(kCom).isEmpty() || cell(kNameNo).isEmpty() || col >= kMemo) return std::nullopt;
    if (col <= kFabric) {
        ReportRequest r{QStringLiteral("KNTQ0111")};
        r.formula(QStringLiteral("GUSER_NAME"), v.userName).formula(QStringLiteral("STYLE"), cell(kStyle));
        r.parameter(cell(kCom)).parameter(cell(kPo)).parameter(v.day.trimmed());
        for (int i = 0; i < 4; ++i) r.parameter(QString());
        return r;
    }
    QStringList whole;
    for (const auto& [caption, c] : {std::pair{"NAME_NO", kNameNo}, std::pair{"WS_SERL", kSerial}, std::pair{"STEP", kStep}}) {
        bool ok = false;
        const int n = cell(c).toInt(&ok);
        // Parsing as int first lets 40000 be read and then refused, since a short ends at 32767. A
        // text like "1.5" already fails the parse. The first bad value ends the check.
        if (!ok || n < std::numeric_limits<short>::min() || n > std::numeric_limits<short>::max()) {
            if (error) *error = QStringLiteral("%1: %2").arg(QLatin1String(caption), cell(c));
            return std::nullopt;
        }
        whole << QString::number(n);
    }
    ReportRequest r{QStringLiteral("KNTQ0107_1")};
    r.formula(QStringLiteral("TODAY"), fnNoticeLogToday(v.day))
        .formula(QStringLiteral("USER"), v.user)
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("보 고 자 : ") + v.userName)
        .formula(QStringLiteral("STYLE"), v.style.trimmed());
    // The PO comes before the customer here, the other way round from the work order above;
    // parameters go by position.
    r.parameter(cell(kPo)).parameter(cell(kCom)).parameter(whole[0]).parameter(whole[1]).parameter(whole[2]).parameter(cell(kSubCom)).parameter(
        cell(kOutCom));
    for (int i = 0; i < 4; ++i) r.parameter(QString());
    return r;
}

} // namespace reports
