// The printed combined in/out/stock statement: its checks, forced changes, report choice, titles
// and parameter lists.
#include "reports/inout/workbook/stock_statement.h"

#include <QStringList>

namespace reports::inout {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// An information box of three lines: the first, a line of blanks, the last.
StockStatementBox notice(const QString& first, int blankLine, const QString& last, StockChange change)
{
    StockStatementBox b;
    // A null last line leaves the box at two lines, the second being blanks only; the test is for
    // null, so an empty but non-null text would still add a line break.
    b.text = first + kCrLf + blanks(blankLine) + (last.isNull() ? QString() : kCrLf + last);
    b.title = QStringLiteral("조건 변경");
    b.change = change;
    return b;
}

StockStatementBox warning(const QString& text, const QString& title, StockFocus focus)
{
    StockStatementBox b;
    b.text = text;
    b.title = title;
    b.warning = true;
    b.focus = focus;
    return b;
}

StockFocus focusOf(reports::OrgFocus f)
{
    switch (f) {
    case reports::OrgFocus::Customer: return StockFocus::Customer;
    case reports::OrgFocus::Dept: return StockFocus::Dept;
    case reports::OrgFocus::Part: return StockFocus::Part;
    }
    return StockFocus::None;
}

// one blank and the text, or nothing for an empty text
QString starred(const QString& text) { return text.isEmpty() ? QString() : QLatin1Char(' ') + text; }

// Empty parts leave no double blank: customer "A", no department, part "B" and no team give "A B".
QString organisation(const reports::OrgLevelInput& o) { return o.customerName + starred(o.deptText) + starred(o.partText) + starred(o.teamText); }

bool customerChosen(const reports::OrgLevelInput& o) { return !o.customerCode.isEmpty() && !o.customerName.isEmpty(); }

// Repeats on the input what the panel does to its boxes after a notice, so that the rules after it
// see the new state.
void apply(StockStatementInput& in, StockChange change)
{
    switch (change) {
    case StockChange::UntickDetail: in.detail = false; break;
    case StockChange::UntickSummary: in.summary = false; break;
    case StockChange::TickSummary: in.summary = true; break;
    case StockChange::TickDetail: in.detail = true; break;
    case StockChange::ListToStyle: in.org.level = kStockStyleEntry; break;
    case StockChange::ChooseYarnKind: in.grouping = kStockByYarnKind; break;
    case StockChange::None: break;
    }
}

// A box shown and its change made, on the panel as the plan leaves it.
void told(StockStatementPlan& p, const StockStatementBox& b)
{
    // The change goes into p.after at once. The planning functions hold a reference to p.after, so
    // a tick removed here is already gone when they choose the report.
    apply(p.after, b.change);
    p.boxes << b;
}

// "사종별" on the blank level: the list to "S/#세부", the focus to the level list, the end.
void blankYarnLevel(StockStatementPlan& p)
{
    StockStatementBox b =
        notice(QStringLiteral("'사종별'의 선택 구분자는 '세부' 선택 옆의 구분자를 이용 하시기 바랍니다. "), 72, QString(), StockChange::ListToStyle);
    // The change moves the grouping list while the focus goes to the yarn level list, which keeps
    // its blank entry; the run ends here, so no report is chosen.
    b.focus = StockFocus::YarnLevel;
    told(p, b);
    p.ends = true;
}

// No level chosen: "조건 오류", the focus to the level list, the end.
void noYarnLevel(StockStatementPlan& p)
{
    StockStatementBox b;
    b.text = QStringLiteral("구분자가 선택 되지 않았습니다.") + blanks(12) + kCrLf + blanks(42) + kCrLf + QStringLiteral("구분자 선택 후 다시 조회 하시기 바랍니다. ");
    b.title = QStringLiteral("조건 오류");
    b.focus = StockFocus::YarnLevel;
    p.boxes << b;
    p.ends = true;
}

// A day's statement of no day would print an empty heading over an empty parameter.
void noDate(StockStatementPlan& p)
{
    p.boxes << warning(QStringLiteral("조회일자를 입력하십시오.     "), QStringLiteral("조회일자 누락"), StockFocus::Date);
    p.ends = true;
}

void byCustomer(StockStatementPlan& p)
{
    // A reference, not a copy: every told() below alters what the later lines read from in and o.
    StockStatementInput& in = p.after;
    const reports::OrgLevelInput& o = in.org;
    const auto shown = [&p](const StockStatementBox& b) { told(p, b); };
    // A refusal adds its box without applying a change and ends the plan. Notices added earlier
    // stay in front of it, and the report id is still empty at that point.
    const auto refused = [&](StockStatementBox b) {
        p.boxes << b;
        p.ends = true;
    };
    // One style over a month needs both the PO, which the report is queried by, and the style
    // number, which its title shows. This branch leaves the level at 0.
    if (o.level == kStockStyleEntry) {
        if (o.poNo.isEmpty() || in.styleNo.isEmpty())
            return refused(warning(QStringLiteral("STYLE NO를 선택하십시오.     "), QStringLiteral("STYLE NO 누락"), StockFocus::Style));
        p.title = organisation(o) + QStringLiteral(" S/#.") + in.styleNo;
        p.reportId = QStringLiteral("KNTR0705_NEW");
        p.family = StockFamily::Style;
        return;
    }
    // Any other list entry leaves the report id empty and the family None, which yields an empty
    // parameter list.
    if (o.level < 0 || o.level > 4) return;
    p.title = reports::fnOrgLevelHeading(o);
    if (o.level == 0 && in.detail)
        shown(notice(QStringLiteral("'거래처' 선택시 '세부'는 기본 조건이 아닙니다. "), 47,
                     QStringLiteral("'세부'는 조건에서 제외되어 출력 합니다.") + blanks(8), StockChange::UntickDetail));
    if (o.level == 1 && in.detail)
        shown(notice(QStringLiteral("'업체' 선택시 '세부'는 기본 조건이 아닙니다. "), 45,
                     QStringLiteral("'세부'는 조건에서 제외되어 출력 합니다.") + blanks(6), StockChange::UntickDetail));
    // Checked after the notices, so the user may first be told that "세부" is dropped and then be
    // refused; a refusal leaves the title set but no report id.
    if (const auto r = reports::fnOrgLevelRefusal(o)) return refused(warning(r->text, r->title, focusOf(r->focus)));
    p.level = reports::fnOrgLevelDigit(o);
    const QString n = QStringLiteral("0") + QString::number(p.level);
    if (!in.summary) {
        p.reportId = QStringLiteral("KNTQ08HV_5_NEW_") + n;
        p.family = StockFamily::Plain;
        return;
    }
    // The detail form exists here only from level 3 up: level 3 with "세부" gives
    // "KNTQ08HV_4_NEW_03_DET", level 2 gives "KNTQ08HV_4_NEW_02" with or without it.
    p.reportId = QStringLiteral("KNTQ08HV_4_NEW_") + n + (in.detail && p.level >= 3 ? QStringLiteral("_DET") : QString());
    p.family = StockFamily::Summary;
}

void bySalesTeam(StockStatementPlan& p)
{
    StockStatementInput& in = p.after;
    const auto shown = [&p](const StockStatementBox& b) { told(p, b); };
    const QString plainForm = QStringLiteral("기본으로 출력 합니다.") + blanks(28);
    // This grouping refuses nothing. It brings the panel to one fixed state, style list with both
    // ticks off, with one box for each deviation, so up to three boxes can appear.
    if (in.org.level != kStockStyleEntry)
        shown(notice(QStringLiteral("'영업팀별' 선택시 기본 조건은 'S/#세부' 입니다. "), 56, QStringLiteral("'S/#세부'로 출력 합니다.") + blanks(32),
                     StockChange::ListToStyle));
    if (in.summary) shown(notice(QStringLiteral("'영업팀별' 선택시 '현황'은 기본 조건이 아닙니다. "), 49, plainForm, StockChange::UntickSummary));
    if (in.detail) shown(notice(QStringLiteral("'영업팀별' 선택시 '세부'는 기본 조건이 아닙니다. "), 49, plainForm, StockChange::UntickDetail));
    p.reportId = QStringLiteral("KNTQ08HV_5_DEPT_NEW");
    p.family = StockFamily::SalesTeam;
}

void byYarnKind(StockStatementPlan& p)
{
    StockStatementInput& in = p.after;
    const reports::OrgLevelInput& o = in.org;
    const auto shown = [&p](const StockStatementBox& b) { told(p, b); };
    // Applies only when "사종별" is really chosen. With no grouping chosen a blank level goes on,
    // gets the tick notices and ends in the switch's default without a report.
    if (in.grouping == kStockByYarnKind && in.yarnLevel == 0) return blankYarnLevel(p);
    const QString standard = QStringLiteral("기본으로 출력 합니다.") + blanks(22);
    if (!in.summary) shown(notice(QStringLiteral("'사종별' 선택시 '현황'은 기본 조건 입니다. "), 43, standard, StockChange::TickSummary));
    if (!in.detail) shown(notice(QStringLiteral("'사종별' 선택시 '세부'는 기본 조건 입니다. "), 43, standard, StockChange::TickDetail));
    // the level's title: the organisation (or "거래처" without a customer), and the style
    const QString withStyle = o.poNo.isEmpty() ? QString() : QStringLiteral(" S/#.") + in.styleNo;
    // Levels 3 to 6 share this title; without a customer it is the plain word, and the style is
    // left out even if one is set.
    const QString org = customerChosen(o) ? organisation(o) + withStyle : QStringLiteral("거래처");
    // Level 7 keeps the " S/#." mark even when no style is chosen.
    const QString style = organisation(o) + QStringLiteral(" S/#.") + (o.poNo.isEmpty() ? QString() : in.styleNo);
    // Seven list entries share six report levels: entries 2 and 3 both use level 2 and differ in
    // the sub-level, "0" for one customer and "1" for the yarn kinds. From entry 3 on, the level
    // is the entry less one.
    switch (in.yarnLevel) {
    case 1: p.title = QStringLiteral("거래처"); p.level = 1; break;
    case 2:
        if (!customerChosen(o)) {
            p.boxes << warning(QStringLiteral("거래처를 선택하십시오.     "), QStringLiteral("거래처 누락"), StockFocus::Customer);
            p.ends = true;
            return;
        }
        p.title = o.customerName;
        p.subLevel = QStringLiteral("0");
        p.level = 2;
        break;
    case 3: p.title = org; p.subLevel = QStringLiteral("1"); p.level = 2; break;
    case 4: p.title = org; p.level = 3; break;
    case 5: p.title = org; p.level = 4; break;
    case 6: p.title = org; p.level = 5; break;
    case 7: p.title = style; p.level = 6; break;
    default: return;
    }
    p.reportId = QStringLiteral("KNTQ08HV_4_COM_DET_NEW_SJ_DET_0") + QString::number(p.level);
    p.family = StockFamily::YarnKind;
}

} // namespace

StockStatementPlan fnRealStockPlan(const StockStatementInput& in, bool dateEmpty)
{
    StockStatementPlan p;
    p.after = in;
    const reports::OrgLevelInput& o = in.org;
    // The comma runs the helper, which fills p, and then returns p; the same form is used for the
    // other early ends.
    if (dateEmpty) return noDate(p), p;
    if (in.grouping == kStockByYarnKind && in.yarnLevel == 0) return blankYarnLevel(p), p;
    if (!in.detail)
        told(p, notice(QStringLiteral("'사종별-실물' 선택시 '세부'는 기본 조건 입니다. "), 43, QStringLiteral("기본으로 출력 합니다.") + blanks(22),
                       StockChange::TickDetail));
    // A blank level gets here only when the grouping is not "사종별", since the check above has
    // already ended that case. The range test also keeps the index into files below valid.
    if (in.yarnLevel <= 0 || in.yarnLevel > 7) return noYarnLevel(p), p;
    if (in.yarnLevel == 2 && !customerChosen(o)) {
        p.boxes << warning(QStringLiteral("거래처를 선택하십시오.     "), QStringLiteral("거래처 누락"), StockFocus::Customer);
        p.ends = true;
        return p;
    }
    const QString withStyle = customerChosen(o) ? organisation(o) + (o.poNo.isEmpty() ? QString() : QStringLiteral(" S/#.") + in.styleNo)
                                                : QStringLiteral("거래처");
    // Indexed by yarn level less one; entries 2 and 3 share "02" and are told apart by the
    // sub-level.
    static const char* const files[] = {"01", "02", "02", "03", "04", "05", "06"};
    switch (in.yarnLevel) {
    case 1: p.title = QStringLiteral("거래처"); break;
    case 2: p.title = o.customerName, p.subLevel = QStringLiteral("0"); break;
    case 3: p.title = withStyle, p.subLevel = QStringLiteral("1"); break;
    case 7: p.title = organisation(o); break;
    default: p.title = withStyle; break;
    }
    p.level = QString::fromLatin1(files[in.yarnLevel - 1]).toInt();
    p.reportId = QStringLiteral("KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_") + QLatin1String(files[in.yarnLevel - 1]);
    p.family = StockFamily::YarnKind;
    return p;
}

StockStatementPlan fnStockWorkbookPlan(int grouping, int yarnLevel, bool dateEmpty)
{
    StockStatementPlan p;
    p.after.grouping = grouping;
    p.after.yarnLevel = yarnLevel;
    if (dateEmpty) return noDate(p), p;
    if (grouping == kStockByYarnKind && yarnLevel == 0) return blankYarnLevel(p), p;
    if (grouping != kStockByYarnKind)
        told(p, notice(QStringLiteral("'사종별' 선택시 '세부'는 기본 조건 입니다. "), 43, QStringLiteral("기본으로 출력 합니다.") + blanks(22),
                       StockChange::ChooseYarnKind));
    if (yarnLevel < 1 || yarnLevel > 7) return noYarnLevel(p), p;
    // This is the list entry, 1 to 7, not the report's level number: fnStockSheet needs 2 and 3
    // apart for its title, and fnStockWorkbookLevelNumber folds them together for the statement.
    // No report id or family is set.
    p.level = yarnLevel;
    return p;
}

QList<std::pair<int, QString>> fnRealStockParameters(const StockStatementPlan& p, const StockStatementValues& v)
{
    QList<std::pair<int, QString>> out;
    if (p.reportId.isEmpty()) return out;
    out << std::pair{1, v.date} << std::pair{2, v.workKind} << std::pair{3, v.customer} << std::pair{4, v.style};
    // The order matters because the last value of a position counts: 3 receives the customer, then
    // "0", then "", so the customer and style are dropped at this level.
    if (p.after.yarnLevel == 1)
        out << std::pair{3, QStringLiteral("0")} << std::pair{4, QStringLiteral("0")} << std::pair{3, QString()} << std::pair{4, QString()};
    out << std::pair{5, QString::number(p.level)};
    return out;
}

int fnStockStatementPeriodKind(const StockStatementInput& in)
{
    return in.grouping == kStockByCustomer && in.org.level == kStockStyleEntry ? 2 : 1;
}

StockStatementPlan fnStockStatementPlan(const StockStatementInput& in)
{
    StockStatementPlan p;
    p.after = in;
    switch (in.grouping) {
    case kStockByCustomer: byCustomer(p); break;
    case kStockBySalesTeam: bySalesTeam(p); break;
    // Also takes -1, no grouping chosen, which is planned as by yarn kind.
    default: byYarnKind(p); break;
    }
    // the sales team heads every title, also the sales-team grouping's empty one
    if (!in.salesTeamName.isEmpty()) p.title = in.salesTeamName + QLatin1Char(' ') + p.title;
    return p;
}

QList<std::pair<int, QString>> fnStockStatementParameters(const StockStatementPlan& p, const StockStatementValues& v)
{
    QList<std::pair<int, QString>> out;
    const auto add = [&out](int position, const QString& value) { out << std::pair{position, value}; };
    if (p.family == StockFamily::None) return out;
    if (p.family == StockFamily::Style) {
        add(1, v.from);
        add(2, v.to);
        add(3, v.customer);
        add(4, v.style);
        return out;
    }
    // Reads the state after the forced changes, not what the user first set, so the codes agree
    // with the report that was chosen.
    const StockStatementInput& in = p.after;
    const int entry = in.org.level;
    // the grouping codes at 7 and 9
    QString codeA, codeB;
    switch (p.family) {
    case StockFamily::Summary:
        // Entries 1 and 2 give "1", entry 3 "2" and entry 4 "3"; the second code is "2" only with
        // "세부" from entry 2 on. Entry 4 with detail thus gives "3" and "2". Entry 0 leaves both
        // empty.
        if (entry >= 1 && entry <= 4) {
            codeA = entry == 3 ? QStringLiteral("2") : entry == 4 ? QStringLiteral("3") : QStringLiteral("1");
            codeB = entry >= 2 && in.detail ? QStringLiteral("2") : QStringLiteral("1");
        }
        break;
    case StockFamily::SalesTeam: codeA = codeB = QStringLiteral("4"); break;
    case StockFamily::YarnKind:
        codeA = QStringLiteral("6");
        codeB = QStringLiteral("1");
        break;
    default: break;
    }
    add(1, v.date);
    add(2, v.scope);
    add(3, v.workKind);
    add(4, v.customer);
    add(5, v.style);
    // Position 8 is added before 7; the list keeps the order of adding, not the order of
    // positions.
    add(8, v.progress);
    add(7, codeA);
    add(9, codeB);
    add(10, QString());
    add(11, v.salesTeam);
    add(12, v.buyer);
    add(13, v.buyerDivision);
    // The list index is sent one higher, with 0 for no choice: entry 5 becomes "6".
    if (p.family == StockFamily::SalesTeam) add(14, QString::number(v.groupingList < 0 ? 0 : v.groupingList + 1));
    // the division and team codes stand one position further on where 14 holds the level
    const bool levelAt14 = p.family == StockFamily::Plain || p.family == StockFamily::SalesTeam;
    // Where 14 is taken, the codes go to 15 and 16; otherwise they go to 14 and 15 and leave 16
    // free for the level. A wrong flag would let the level overwrite an organisation code.
    const int partAt = levelAt14 ? 15 : 14, teamAt = partAt + 1;
    const reports::OrgCodes codes = reports::fnOrgCodes(in.org);
    add(6, codes.dept);
    add(partAt, codes.part);
    add(teamAt, codes.team);
    if (p.family == StockFamily::YarnKind) add(16, QStringLiteral("0"));
    // the positions a level clears: each its "0", then each its empty text
    QList<int> cleared;
    if (p.family == StockFamily::Summary || p.family == StockFamily::Plain) {
        // Each higher entry clears one position less: entry 0 clears customer, department, part
        // and team, entry 2 only part and team, entry 4 nothing. In the Plain family entry 2
        // clears 15 and 16, in the Summary family 14 and 15.
        if (entry == 0) cleared << 4;
        if (entry <= 1) cleared << 6;
        if (entry <= 2) cleared << partAt;
        if (entry <= 3) cleared << teamAt;
    } else if (p.family == StockFamily::YarnKind && (in.yarnLevel == 1 || in.yarnLevel == 2)) {
        // Entry 2 is the statement of one customer, so it keeps position 4 and clears only the
        // organisation.
        if (in.yarnLevel == 1) cleared << 4;
        cleared << 6 << 14 << 15;
    }
    // Two passes, not pairs: 15 and 16 are given "0", "0", then "", "". They must follow the codes
    // added above, as the empty text has to be the last value of its position.
    for (int position : cleared) add(position, QStringLiteral("0"));
    for (int position : cleared) add(position, QString());
    // Added last, so that for the yarn-kind family it replaces the "0" given to 16 earlier.
    if (p.family == StockFamily::Summary || p.family == StockFamily::YarnKind) add(16, QString::number(p.level));
    if (p.family == StockFamily::Plain) add(14, QString::number(p.level));
    return out;
}

} // namespace reports::inout
