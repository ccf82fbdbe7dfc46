/*
 * Wires the code and name boxes of a query screen to their database lookups, and builds the SQL
 * conditions and list statements those lookups run on. A plain pair is described as a NameLookup
 * and handed to sbNameLookup, while a shown box over a hidden key goes through sbCodePair, which
 * opens finders with openCodeFinder and checks typed text with resolveCode. Conditions travel as
 * functions, so they read the boxes when a lookup runs and not when the screen is wired. The
 * handlers keep plain pointers to the boxes, which must therefore outlive them. Assigning an event
 * replaces its earlier handler, so the order of the wiring calls matters.
 */
#include "queries/common/conditions.h"

#include <memory>

#include "app/shell/form_title.h"
#include "controls/control_events.h"
#include "controls/keycodes.h"
#include "data/lookups/finders.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "app/globals.h"
#include "orders/day_figures.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "platform/dialogs.h"
#include "yarn/name_lookup.h"

namespace queries {
namespace {

// A null box reads as empty text, so a screen without some condition box can leave its pointer
// null and the condition counts as not filled in.
QString trimmed(const cText* box) { return box ? box->Text().trimmed() : QString(); }
// Reads the text on show and not the list index, so text that stands without a chosen row counts
// too.
QString trimmed(const ComboBox* box) { return box ? box->Text().trimmed() : QString(); }

// The divisions under the buyer code standing now; a division without a buyer under none.
QString divisionCondition(const cText* buyerCode)
{
    // COALESCE makes a NULL buyer equal to an empty one. An empty buyer box therefore still
    // restricts the list, to the divisions without a buyer, where dropping the condition would
    // offer every division.
    return QStringLiteral("COALESCE(BUY_CODE, '') = ") + fnSqlStr(trimmed(buyerCode));
}

} // namespace

// Only describes the lookup; no event is set until the result goes to sbNameLookup. A caller can
// still change fields before that, as sbCustomerBuyerPairs does with the code width.
NameLookup fnCustomerLookup(cText* code, cText* name)
{
    return {.code = code,
            .name = name,
            .table = QStringLiteral("TSL15"),
            .codeCol = QStringLiteral("CODE"),
            .nameCol = QStringLiteral("SNAME"),
            .title = QStringLiteral("거래처 찾기 "),
            .condition = [] { return QString::fromLatin1(kCustomerCondition); },
            .codeHeader = QStringLiteral("거래처코드"),
            .nameHeader = QStringLiteral("거래처명"),
            .codeWidth = 9,
            .nameWidth = 27};
}

NameLookup fnBuyerLookup(cText* code, cText* name, int codeWidth)
{
    // The yarn screens' buyer lookup, with the width the query screen gives its code column.
    NameLookup lookup = yarn::fnBuyerLookup(code, name);
    lookup.narrowTitle = QStringLiteral("바이어 찾기 ");
    lookup.narrowNameHeader = QStringLiteral("바이어 명");
    lookup.codeWidth = codeWidth;
    return lookup;
}

NameLookup fnDivisionLookup(cText* code, cText* name, cText* buyerCode)
{
    // The yarn screens' buyer-team lookup; under an empty buyer it offers the divisions without one.
    NameLookup lookup = yarn::fnBuyerTeamLookup(code, name, buyerCode);
    // The lambda keeps the box and not its text, so a buyer entered after the wiring is the one
    // the division finder uses.
    lookup.condition = [buyerCode] { return divisionCondition(buyerCode); };
    return lookup;
}

// Carries the same condition as fnDivisionLookup, so a recheck after a buyer change accepts
// exactly the divisions the finder would offer. If the two differed, a division just chosen could
// be rejected or a foreign one kept.
ChildPair fnDivisionUnderBuyer(cText* code, cText* name, cText* buyerCode)
{
    return {code, name, QStringLiteral("MK_DIVISION"), QStringLiteral("DIV_CODE"), QStringLiteral("DIVISION"),
            [buyerCode] { return divisionCondition(buyerCode); }};
}

void sbBuyerDivisionPairs(cText* buyerCode, cText* buyerName, cText* divCode, cText* divName, int buyerCodeWidth,
                          const std::function<bool()>& holdFocus, int divisionCodeWidth)
{
    NameLookup buyer = fnBuyerLookup(buyerCode, buyerName, buyerCodeWidth);
    buyer.holdFocus = holdFocus;
    sbNameLookup(buyer);
    NameLookup division = fnDivisionLookup(divCode, divName, buyerCode);
    division.holdFocus = holdFocus;
    division.codeWidth = divisionCodeWidth;
    sbNameLookup(division);
    // A division chosen under one buyer would find nothing under another: it stays only when it
    // is the new buyer's too.
    const std::vector<ChildPair> children{fnDivisionUnderBuyer(divCode, divName, buyerCode)};
    // This takes over the buyer code's Change event. A screen that needs its own reaction to a new
    // buyer has to keep this handler and call it, or the division is no longer rechecked.
    buyerCode->Change = [children] { sbChildPairsRecheck(children); };
}

// One width serves the code columns of the customer, buyer and division finders. The empty
// function passed on means that no hold-focus rule is set for the buyer and division pairs.
void sbCustomerBuyerPairs(const CustomerBuyerBoxes& b)
{
    NameLookup customer = fnCustomerLookup(b.customerCode, b.customerName);
    customer.codeWidth = b.codeWidth;
    sbNameLookup(customer);
    sbBuyerDivisionPairs(b.buyerCode, b.buyerName, b.divCode, b.divName, b.codeWidth, {},
                         b.codeWidth);
}

void sbCustomerChangeLookups(cText* code, cText* name, bool byName, const QString& condition)
{
    // A caller's condition replaces the standard customer condition and is not added to it, so it
    // has to contain everything that should restrict the customers.
    const QString accepted = condition.isEmpty() ? QString::fromLatin1(kCustomerCondition) : condition;
    // While one box's lookup writes the other, that box's own lookup stays quiet: the name's
    // lookup emptying the code must not come back through the code's lookup and empty the name.
    auto setting = std::make_shared<bool>(false);
    // The flag is shared through a pointer because the lambda is copied into both Change handlers.
    // A bool captured by value would give each handler its own copy, and neither would see that
    // the other is running.
    const auto lookup = [code, name, setting, accepted](int mode) {
        if (*setting) return;
        *setting = true;
        fnCodeToName(*code, *name, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), mode, accepted,
                     true);
        *setting = false;
    };
    // Mode 1 goes from the code to the name and mode 2 from the name to the code. With byName
    // false the name box keeps whatever Change handler it had, and typing there looks nothing up.
    code->Change = [lookup] { lookup(1); };
    if (byName) name->Change = [lookup] { lookup(2); };
}

QString fnSalesTeamStatement(const QString& blank)
{
    // The first SELECT adds a row with an empty code, named by the blank argument or left
    // nameless. The ORDER BY covers the whole union, so that row is sorted by its name among the
    // teams. The percent sign in '202%' survives arg(), because only a percent sign followed by a
    // number is a place marker.
    return QStringLiteral(" SELECT '' AS TEAM_CODE, %1 AS TEAM_NAME \r\n UNION \r\n"
                          " SELECT TEAM_CODE AS TEAM_CODE, TEAM_NAME AS TEAM_NAME \r\n FROM THU02 \r\n"
                          " WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%' \r\n ORDER BY TEAM_NAME, TEAM_CODE ")
        .arg(blank.isEmpty() ? QStringLiteral("''") : fnSqlStr(blank));
}

QString fnFabricGroupStatement()
{
    // The empty row lets the user choose no group. The ORDER BY belongs to the whole union, so the
    // empty row needs a SORT_SEQ column of its own to line up with the groups.
    return QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, '' AS SORT_SEQ \r\n UNION \r\n"
                          "SELECT LTRIM(RTRIM(TG_CODE)) AS TG_CODE, LTRIM(RTRIM(TG_NAME)) AS TG_NAME, SORT_SEQ FROM "
                          "MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE");
}

// The sort value 99 puts the "전체" row behind the warehouses with a lower SORT_SEQ: one with 10
// comes before it, one with 120 after it. Its code is empty, and warehouses not marked USE_YN =
// 'Y' are left out.
QString fnWarehouseStatement()
{
    // The warehouses' own keys are numbers: the "전체" row's key is one too, so that it sorts
    // among them as a number and not as a text.
    return QStringLiteral(" SELECT '' AS CG_CODE, N'전체' AS CG_NAME, 99 AS SORT_SEQ \r\n UNION \r\n"
                          " SELECT RTRIM(CG_CODE) AS CG_CODE, RTRIM(CG_NAME) AS CG_NAME , SORT_SEQ \r\n FROM MK_CHANGGO \r\n"
                          " WHERE USE_YN = 'Y' \r\n ORDER BY SORT_SEQ, CG_CODE ");
}

// The two boxes are matched by row position alone, so both lists must hold the same rows in the
// same order. Refilling or sorting only one of them would pair a name with another row's code.
void sbComboPairFollows(ComboBox* name, ComboBox* code, bool both)
{
    name->Click = [name, code] { code->setListIndex(name->ListIndex()); };
    if (both) code->Click = [name, code] { name->setListIndex(code->ListIndex()); };
}

void sbYarnGroupList(ComboBox* group, ComboBox* companion, QWidget* screen)
{
    // The same column is selected twice because the group name is its own key: both boxes get
    // identical texts, and DISTINCT reduces the many yarn codes of a group to one row.
    sbCombo_FillPair(*companion, *group,
                     QStringLiteral(" SELECT DISTINCT RTRIM(YARN_GROUP_NAME), RTRIM(YARN_GROUP_NAME) FROM MK_YARN_CODE \r\n"
                                    " WHERE 1 = 1 \r\n ORDER BY RTRIM(YARN_GROUP_NAME) \r\n"));
    // Filling must not leave a row chosen, or the query would start with a yarn group nobody
    // picked. The index and the text are both reset, so neither is left holding an old value.
    for (ComboBox* c : {group, companion}) {
        c->setListIndex(-1);
        c->setText({});
    }
    if (screen) sbIME_English(screen);
}

void sbThickList(ComboBox* group, ComboBox* thick, ComboBox* companion, const QString& extra)
{
    const QString g = trimmed(group);
    // Without a group the thickness list is left as it was: the user gets the message, the focus
    // goes back to the group box and no statement is run.
    if (g.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("사종을 선택하여주십시오."), 0, QStringLiteral("사종누락"));
        group->setFocus();
        return;
    }
    // The extra text is pasted in directly behind the group comparison, so it must be empty or
    // begin with a space and AND. Quoting any values inside it is up to the caller.
    sbCombo_FillPair(*companion, *thick,
                     QStringLiteral(" SELECT DISTINCT RTRIM(THICK), RTRIM(THICK) FROM MK_YARN_CODE \r\n WHERE YARN_GROUP_NAME = ")
                         + fnSqlStr(g) + extra + QStringLiteral(" \r\n ORDER BY RTRIM(THICK) \r\n"));
    // The earlier thickness is dropped as well, since it may not exist under the group the list
    // was just built for.
    for (ComboBox* c : {thick, companion}) {
        c->setListIndex(-1);
        c->setText({});
    }
}

// The list is rebuilt when a group is clicked and again each time the thickness box gets the
// focus. Since sbThickList empties the box, coming back to it means choosing the thickness again;
// with no group chosen, the focus is sent back to the group.
void sbThickFollowsGroup(ComboBox* group, ComboBox* thick, ComboBox* companion)
{
    const auto list = [group, thick, companion] { sbThickList(group, thick, companion); };
    group->Click = list;
    thick->GotFocus = list;
}

void sbContactLookup(const ContactLookup& c)
{
    // Returns true when the lookup must not go on, and has then already told the user that a
    // customer is needed.
    const auto refused = [c] {
        if (!trimmed(c.customer).isEmpty()) return false;
        platform::Dialogs::current().msgBox(QString::fromUtf8(kContactNeedsCustomer), platform::MB_OK, {});
        return true;
    };
    // The narrowing gets an AND only when a condition stands before it. With an empty condition,
    // "X LIKE 'A%'" is passed on alone, since a leading AND would break the statement.
    const auto finder = [c](const QString& narrowing) {
        QString cond = c.condition ? c.condition() : QString();
        if (!narrowing.isEmpty()) cond += (cond.isEmpty() ? QString() : QStringLiteral(" AND ")) + narrowing;
        // The contact column serves as key and as name, so a choice puts the same kind of value
        // into the code box and the name box.
        fnCodeFind(QStringLiteral("거래처 담당자 찾기"), c.table, c.column, c.column, cond, QStringLiteral("A"), c.code,
                   QStringLiteral("담당자명"), 0,
                   QStringLiteral("담당자명"), 30, c.name, false, QStringLiteral("H"), QStringLiteral("N"));
    };
    // Leaving the box for the finder it opened must not look the name up a second time.
    auto busy = std::make_shared<bool>(false);
    // The busy flag is tested before the customer, so no message appears while a finder is already
    // open. The button lists the contacts of the condition in full, whatever is typed in the box.
    const auto find = [refused, finder, busy] {
        if (*busy || refused()) return;
        *busy = true;
        finder({});
        *busy = false;
    };
    // True when it opened the finder.
    const auto resolve = [c, refused, finder, busy] {
        if (*busy) return false;
        const QString typed = trimmed(c.name);
        // The customer is demanded only when something has been typed, so the user can tab through
        // an empty contact box without a message.
        if (!typed.isEmpty() && refused()) return false;
        // An erased name takes its code with it; otherwise the query would still run on a contact
        // that is no longer shown.
        if (typed.isEmpty()) {
            c.code->setText({});
            return false;
        }
        *busy = true;
        const int found = fnCodeToName(*c.code, *c.name, c.table, c.column, c.column, 2, c.condition ? c.condition() : QString(), true);
        // One contact of that name: taken. None, several (the view lists a contact once per
        // style) or a lookup that failed: the finder of the names beginning with it.
        if (found != 1) {
            // For a typed "AB" the finder is narrowed to names matching 'AB%'. The typed text goes
            // through fnSqlLikeText first because it stands inside a LIKE pattern.
            finder(c.column + QStringLiteral(" LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%'"));
            // For screens that ask for it, text that led to no choice is removed, so the box does
            // not show a name without a code behind it.
            if (c.emptiesUnchosen && trimmed(c.code).isEmpty()) c.name->setText({});
        }
        *busy = false;
        // Reports that the finder was opened, whether or not the user chose something; the Enter
        // handler uses this to drop the key in both cases.
        return found != 1;
    };
    c.name->FindRequest = find;
    c.name->KeyDown = [find, resolve](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            find();
        } else if (key == vbKeyReturn) {
            // The finder placed the focus (on after a choice, in the box without one): an Enter
            // that went on to move it as a Tab would leave the box and look the name up again.
            if (resolve()) key = 0;
        }
    };
    // Leaving the box resolves the name in the same way as Enter. The result is ignored here
    // because there is no key to drop.
    c.name->LostFocus = [resolve] { resolve(); };
}

QString fnYarnAttrColumn(YarnAttr attr)
{
    switch (attr) {
    case YarnAttr::Kind: return QStringLiteral("YARN_GROUP_NAME");
    case YarnAttr::Count: return QStringLiteral("THICK");
    case YarnAttr::Milange: return QStringLiteral("MILANGE");
    case YarnAttr::Colour: return QStringLiteral("COLOR");
    case YarnAttr::Other: return QStringLiteral("ETC");
    }
    return {};
}

// Returns everything from FROM onward, for a select list put before it. Asked for the count with
// kind COTTON in narrowedBy, it gives the distinct non-blank THICK values of the yarns whose
// YARN_GROUP_NAME is COTTON, as a derived table named A.
QString fnYarnFindWhere(const YarnAttrBoxes& b, YarnAttr asked, const std::vector<YarnAttr>& narrowedBy,
                        const std::vector<YarnAttr>& beginsWith)
{
    // A value outside the enum yields a null box, which trimmed reads as empty, so it adds no
    // condition.
    const auto box = [&b](YarnAttr a) {
        switch (a) {
        case YarnAttr::Kind: return b.kind;
        case YarnAttr::Count: return b.count;
        case YarnAttr::Milange: return b.milange;
        case YarnAttr::Colour: return b.colour;
        case YarnAttr::Other: return b.other;
        }
        return static_cast<cText*>(nullptr);
    };
    const QString customer = trimmed(b.customer), po = trimmed(b.po);
    const QString col = QStringLiteral("A.") + fnYarnAttrColumn(asked);
    // Each value once (a yarn code per colour and count repeats them), none blank.
    QString sql = QStringLiteral(" FROM (SELECT DISTINCT ") + col + QStringLiteral(" AS ") + fnYarnAttrColumn(asked)
        + QStringLiteral(" FROM MK_YARN_CODE A");
    // The style yarns only where they narrow: joined for nothing they repeat a yarn once per style.
    if (!customer.isEmpty() || !po.isEmpty()) sql += QStringLiteral(" LEFT JOIN MK_SYARN B ON B.YARN_CODE = A.YARN_CODE");
    // This condition is always present, which is why each later one can simply begin with AND.
    sql += QStringLiteral(" WHERE RTRIM(COALESCE(") + col + QStringLiteral(", '')) <> ''");
    // The asked attribute is skipped here: compared with its own box, the list would shrink to the
    // one value already entered.
    for (YarnAttr a : narrowedBy) {
        const QString v = trimmed(box(a));
        if (a == asked || v.isEmpty()) continue;
        sql += QStringLiteral(" AND A.") + fnYarnAttrColumn(a) + QStringLiteral(" = ") + fnSqlStr(v);
    }
    // Unlike the loop above, the asked attribute is not skipped, so the start typed in its own box
    // can narrow its list. A typed "30" keeps 30 and 30/2 but not 20.
    for (YarnAttr a : beginsWith) {
        const QString v = trimmed(box(a));
        if (!v.isEmpty())
            sql += QStringLiteral(" AND A.") + fnYarnAttrColumn(a) + QStringLiteral(" LIKE '") + fnSqlLikeText(v) + QStringLiteral("%'");
    }
    // Comparing a column of B drops the yarns for which the LEFT JOIN found no style row, so with
    // a customer or an order number only yarns used in matching styles remain.
    if (!customer.isEmpty()) sql += QStringLiteral(" AND B.COM_CODE = ") + fnSqlStr(customer);
    if (!po.isEmpty()) sql += QStringLiteral(" AND B.PO_NO = ") + fnSqlStr(po);
    sql += QStringLiteral(") A");
    return sql;
}

QString fnYarnGradeStatement()
{
    // The "전체" row has an empty code, which sorts before any non-empty one and so puts the row
    // above the grades.
    return QStringLiteral(" SELECT '' AS CLASS_CODE, '전체' AS CLASS_NAME\r\n UNION \r\n"
                          " SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '32'\r\n"
                          " ORDER BY CLASS_CODE");
}

void sbYarnAttrFinders(std::initializer_list<std::pair<cText*, YarnAttr>> boxes, const std::function<void(YarnAttr)>& find)
{
    for (const auto& [box, attr] : boxes) {
        // The copy gives the lambdas an ordinary variable to capture, since a structured binding
        // cannot be captured in every C++ standard.
        const YarnAttr a = attr;
        box->FindRequest = [find, a] { find(a); };
        box->KeyDown = [find, a](int& key, int) {
            if (key != vbKeyF9 && key != vbKeyReturn) return;
            // Only F9 is used up. Enter opens the finder too but keeps its value, so whatever
            // handles the key afterwards still sees it.
            if (key == vbKeyF9) key = 0;
            find(a);
        };
    }
}

// Takes a snapshot of the texts, so later edits in the boxes do not alter it. The values are
// matched to the fields of TakenConditions by position, so a reordering there has to be repeated
// here.
TakenConditions fnTakenConditions(const ConditionBoxes& b)
{
    return {trimmed(b.customer), trimmed(b.buyer), trimmed(b.division), trimmed(b.team),
            trimmed(b.warehouse), trimmed(b.yarnGroup), trimmed(b.thick)};
}

// Both the code and the name must be filled, so a customer name typed but not yet resolved counts
// as missing. On refusal the style and its order number are emptied and the focus goes to the
// customer name.
bool fnStyle_CheckCustomer(const StyleUnderCustomer& b)
{
    if (!trimmed(b.customerCode).isEmpty() && !trimmed(b.customerName).isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("STYLE NO를 입력하려면 업체가 먼저 입력되어야 합니다.     "), platform::MB_INFORMATION,
                                        QStringLiteral("입력 확인"));
    if (b.style) b.style->setText({});
    if (b.po) b.po->setText({});
    if (b.customerName) b.customerName->setFocus();
    return false;
}

QString fnStyleWhere(const StylePair& p)
{
    const QString customer = trimmed(p.customerCode);
    // Without enterOverEveryCustomer an empty customer is still compared, which does not open the
    // search to all customers. With it, "1=1" takes the place of the comparison so that the parts
    // below can still begin with AND.
    QString where = customer.isEmpty() && p.enterOverEveryCustomer ? QStringLiteral("1=1") : QStringLiteral("COM_CODE = ") + fnSqlStr(customer);
    const QString group = trimmed(p.group);
    if (!group.isEmpty())
        where += QStringLiteral(" AND PO_NO IN (SELECT PO_NO FROM MK_WORKSHEET WHERE \r\n TG_CODE = ") + fnSqlStr(group)
            + QStringLiteral(") \r\n");
    const QString day = p.day ? p.day->Text().trimmed() : QString();
    // With holdByStatus set, the choice "보류" is answered by fnStyleOnHoldOn; every other choice,
    // and "보류" without that flag, goes to fnStyleProgressOn. An empty result adds no condition.
    const QString progress = p.holdByStatus && trimmed(p.progress) == QStringLiteral("보류")
        ? orders::fnStyleOnHoldOn(QStringLiteral("MK_JSTYLE"), day)
        : orders::fnStyleProgressOn(QStringLiteral("MK_JSTYLE"), trimmed(p.progress), day);
    if (!progress.isEmpty()) where += QStringLiteral(" AND ") + progress;
    // The narrowing is appended exactly as it comes, so it has to bring its own leading AND.
    if (p.narrowing) where += p.narrowing();
    return where;
}

namespace {

// Runs `f` unless the guard refuses; F9 in the box counts as the find button.
void sbGuardFinder(cText* box, const std::function<bool()>& allowed)
{
    // The present handlers are copied before they are replaced, so the guard must be applied after
    // the lookup has been wired. Applied earlier it would wrap nothing, and the lookup would then
    // overwrite it.
    const auto find = box->FindRequest;
    box->FindRequest = [find, allowed] {
        if (allowed() && find) find();
    };
    const auto keyDown = box->KeyDown;
    box->KeyDown = [keyDown, allowed](int& key, int shift) {
        // Only F9 is put to the guard; letters, Enter and other keys go straight to the earlier
        // handler. A refused F9 is set to zero so that nothing further acts on it.
        if (key == vbKeyF9 && !allowed()) {
            key = 0;
            return;
        }
        if (keyDown) keyDown(key, shift);
    };
}

} // namespace

// The order number is the code and the style number the name. A where function given by the screen
// replaces fnStyleWhere completely, so the customer, group and progress conditions then apply only
// if that function writes them itself.
NameLookup fnStyleLookup(const StylePair& p)
{
    return {.code = p.po,
            .name = p.style,
            .table = QStringLiteral("MK_JSTYLE"),
            .codeCol = QStringLiteral("PO_NO"),
            .nameCol = QStringLiteral("STYLE_NO"),
            .title = p.title,
            .condition = [p] { return p.where ? p.where() : fnStyleWhere(p); },
            .codeHeader = p.codeHeader,
            .nameHeader = QStringLiteral("STYLE 코드"),
            .codeWidth = p.codeWidth,
            .nameWidth = p.nameWidth,
            .inputMode = p.inputMode,
            .contains = p.narrowContains,
            .narrowCodeHeader = p.narrowContains ? p.narrowCodeHeader : QString(),
            .holdFocus = [] { return gbQueryBusy; },
            .narrowInputMode = p.narrowInputMode};
}

void sbStylePair(const StylePair& p)
{
    sbNameLookup(fnStyleLookup(p));
    // Only the finder needs the customer: a number typed is looked up among every customer's.
    const StyleUnderCustomer boxes{p.customerCode, p.customerName, p.style, p.po};
    if (p.customerFirst) sbGuardFinder(p.style, [boxes] { return fnStyle_CheckCustomer(boxes); });
    // Two policies for a new customer: either the style follows through sbStyleFollowsCustomer, or
    // it is rechecked below. The return keeps the second from taking over the customer code's
    // Change event after the first.
    if (p.customerEmpties) {
        sbStyleFollowsCustomer(p.customerCode, p.style, p.po);
        return;
    }
    // The style stays under another customer only when it is that customer's too.
    const std::vector<ChildPair> children{{p.po, p.style, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                                           QStringLiteral("STYLE_NO"), [p] { return p.where ? p.where() : fnStyleWhere(p); }}};
    p.customerCode->Change = [children] { sbChildPairsRecheck(children); };
}

namespace {

// A shown box over the hidden one holding the confirmed key: the shape of the yarn-group,
// thickness and worksheet pairs.
struct CodePair {
    cText* shown;
    // Empty means that the shown text has not been confirmed as a value of the table; resolveCode
    // and the checks below rely on that.
    cText* hidden;
    QString table, keyCol, nameCol;
    // Called anew for each lookup and must never return an empty text, because openCodeFinder
    // appends its narrowing with AND unconditionally.
    std::function<QString()> condition;
    // The first title is for the finder opened by the button or F9, the second for the one opened
    // because typed text had no match. The paired header and input mode fields follow the same
    // split.
    QString title, enterTitle;
    QString keyHeader;
    int keyWidth;
    QString nameHeader, enterNameHeader;
    int nameWidth;
    QString inputMode, enterInputMode;
    QString searchField;                   // the finders search and order by "N" the name, "C" the code
    bool narrowByTyped;                    // the Enter finder: the values beginning with the text
    std::function<bool(int key)> keyAllowed; // every key first (false: refused, the key dropped)
    // An empty function means that the finder may always be opened.
    std::function<bool()> findAllowed;
    // Asked when the box loses the focus; an empty function means that leaving always resolves the
    // text.
    std::function<bool()> leaveLooksUp;
};

void openCodeFinder(const CodePair& c, bool enter)
{
    QString cond = c.condition();
    if (enter && c.narrowByTyped)
        cond += QStringLiteral(" AND ") + c.nameCol + QStringLiteral(" LIKE '") + fnSqlLikeText(trimmed(c.shown))
            + QStringLiteral("%' \r\n");
    fnCodeFind(enter ? c.enterTitle : c.title, c.table, c.keyCol, c.nameCol, cond, QStringLiteral("A"), c.hidden, c.keyHeader,
               c.keyWidth, enter ? c.enterNameHeader : c.nameHeader, c.nameWidth, c.shown, true,
               enter ? c.enterInputMode : c.inputMode, c.searchField);
}

// Tries the cheapest answer first: empty text clears the key, a pair that still fits is kept, then
// the exact name is looked up, and only without a key does the finder open. If that brings no key
// either, the text is emptied and the focus returns, so shown text never stays without a key.
void resolveCode(const CodePair& c)
{
    const QString typed = trimmed(c.shown);
    if (typed.isEmpty()) {
        c.hidden->setText({});
        return;
    }
    // A choice among equal names stands while its name is shown.
    if (fnPairStands(*c.hidden, *c.shown, c.table, c.keyCol, c.nameCol, c.condition())) return;
    fnCodeToName(*c.hidden, *c.shown, c.table, c.keyCol, c.nameCol, 2, c.condition(), true);
    if (c.hidden->Text().isEmpty()) openCodeFinder(c, true);
    if (trimmed(c.hidden).isEmpty()) {
        c.shown->setText({});
        c.shown->setFocus();
    }
}

void sbCodePair(const CodePair& c)
{
    // Leaving the box for the finder it opened must not start a second lookup.
    auto busy = std::make_shared<bool>(false);
    // A call that arrives while another is running is dropped and not queued. The flag is shared
    // because the find, key and focus handlers each hold a copy of this function.
    const auto guarded = [busy](const std::function<void()>& f) {
        if (*busy) return;
        *busy = true;
        f();
        *busy = false;
    };
    const auto find = [c, guarded] {
        guarded([&] {
            if (!c.findAllowed || c.findAllowed()) openCodeFinder(c, false);
        });
    };
    c.shown->FindRequest = find;
    c.shown->KeyDown = [c, find, guarded](int& key, int) {
        // The check runs before anything else and outside the busy guard, so a refused key reaches
        // neither the box nor a lookup.
        if (c.keyAllowed && !c.keyAllowed(key)) {
            key = 0;
            return;
        }
        if (key == vbKeyF9) {
            key = 0;
            find();
        } else if (key == vbKeyReturn) {
            guarded([&] {
                // Noted before resolving, because resolveCode may empty the box. Enter in a box
                // that was empty from the start must still move on, while Enter on text that was
                // rejected must not.
                const bool typed = !trimmed(c.shown).isEmpty();
                resolveCode(c);
                // Emptied for want of a match and given the focus back: the Enter is answered in
                // the box, or it would move the focus on from the box the clerk is to type into.
                if (typed && trimmed(c.shown).isEmpty()) {
                    controls::spendKey(key);
                }
            });
        }
    };
    c.shown->LostFocus = [c, guarded] {
        if (!c.leaveLooksUp || c.leaveLooksUp()) guarded([&] { resolveCode(c); });
    };
    // A name the user erases takes its key with it at once.
    sbNameEmptiesCode(c.shown, c.hidden);
}

} // namespace

// Starts from "1 = 1", so the grade part and whatever callers add can begin with AND. With
// CodeLike an empty grade code gives LIKE '%', which matches every grade that is not NULL.
QString fnYarnGradeWhere(const YarnGroupPair& p)
{
    QString where = QStringLiteral(" 1 = 1 \r\n");
    if (p.grade == GradeBy::CodeLike)
        return where + QStringLiteral(" and yarn_grade like '") + fnSqlLikeText(trimmed(p.gradeCode)) + QStringLiteral("%'\n");
    static const struct {
        const char* name;
        const char* code;
    } grades[] = {{"R/W", "1"}, {"선염", "2"}, {"멜란지", "3"}, {"SP", "4"}};
    // The grade name shown is translated to its code: "멜란지" gives YARN_GRADE = '3'. A name not in
    // the table, an empty one included, adds no condition.
    const QString name = trimmed(p.gradeName);
    for (const auto& g : grades)
        if (name == QString::fromUtf8(g.name))
            where += QStringLiteral(" AND YARN_GRADE = '") + QLatin1String(g.code) + QStringLiteral("' \r\n");
    return where;
}

// Uses the confirmed key and not the shown text. An empty key is still compared, so without a
// group this does not widen to all yarns; callers ask fnYarnGroupRequired first.
QString fnYarnGroupWhere(const YarnGroupPair& p)
{
    return fnYarnGradeWhere(p) + QStringLiteral(" AND YARN_GROUP_NAME = ") + fnSqlStr(trimmed(p.groupCode)) + QStringLiteral(" \r\n");
}

bool fnYarnGroupRequired(const YarnGroupPair& p)
{
    // Text and key must both stand: a group typed but not yet resolved is refused like an empty
    // one. The thickness is then emptied along with its key, since it has no group to belong to.
    if (!trimmed(p.group).isEmpty() && !trimmed(p.groupCode).isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("사종을 선택하여주십시오.     "), platform::MB_INFORMATION,
                                        QStringLiteral("사종 누락"));
    p.thickCode->setText({});
    p.thick->setText({});
    p.group->setFocus();
    return false;
}

bool fnIsTypingKey(int key)
{
    // Everything except Enter, Escape and F1 to F12 counts as typing, so arrows, Tab and Backspace
    // do too: F5 gives false, A and Left give true.
    return !(key == vbKeyReturn || key == vbKeyEscape || (key >= vbKeyF1 && key <= vbKeyF12));
}

void sbYarnGroupPairs(const YarnGroupPair& p)
{
    sbYarnGroupPair(p);
    // THICK is both key and name, so the hidden box only records that the shown value was
    // confirmed. Enter and the function keys pass the key check without a group, but F9 is still
    // stopped by findAllowed. Leaving looks up only when a group and a text stand, so tabbing
    // through gives no message.
    sbCodePair({.shown = p.thick,
                .hidden = p.thickCode,
                .table = QStringLiteral("MK_YARN_CODE"),
                .keyCol = QStringLiteral("THICK"),
                .nameCol = QStringLiteral("THICK"),
                .condition = [p] { return fnYarnGroupWhere(p); },
                .title = QStringLiteral("번수 찾기 "),
                .enterTitle = QStringLiteral("번수 찾기"),
                .keyHeader = QStringLiteral("번수"),
                .keyWidth = 30,
                .nameHeader = QStringLiteral("번수"),
                .enterNameHeader = QStringLiteral("번수"),
                .nameWidth = 0,
                .inputMode = QStringLiteral("N"),
                .enterInputMode = QStringLiteral("E"),
                .searchField = QStringLiteral("N"),
                .narrowByTyped = true,
                .keyAllowed = [p](int key) { return !fnIsTypingKey(key) || fnYarnGroupRequired(p); },
                .findAllowed = [p] { return fnYarnGroupRequired(p); },
                .leaveLooksUp = [p] { return !trimmed(p.groupCode).isEmpty() && !trimmed(p.thick).isEmpty(); }});
}

void sbMixRatioPair(const YarnGroupPair& p)
{
    // Works on the same two boxes as the thickness pair but fills them from MIX_RATIO. A screen
    // wires one or the other, as the later call would replace the handlers of the earlier one.
    sbCodePair({.shown = p.thick,
                .hidden = p.thickCode,
                .table = QStringLiteral("MK_YARN_CODE"),
                .keyCol = QStringLiteral("MIX_RATIO"),
                .nameCol = QStringLiteral("MIX_RATIO"),
                .condition = [p] { return fnYarnGroupWhere(p); },
                .title = QStringLiteral("혼합율 찾기"),
                .enterTitle = QStringLiteral("혼합율 찾기"),
                .keyHeader = QStringLiteral("혼합율"),
                .keyWidth = 30,
                .nameHeader = QStringLiteral("혼합율"),
                .enterNameHeader = QStringLiteral("혼합율"),
                .nameWidth = 0,
                .inputMode = QStringLiteral("N"),
                .enterInputMode = QStringLiteral("N"),
                .searchField = QStringLiteral("C"),
                .narrowByTyped = true,
                // every key, an arrow or Enter as well as a letter
                .keyAllowed = [p](int) { return fnYarnGroupRequired(p); },
                .findAllowed = [p] { return fnYarnGroupRequired(p); },
                .leaveLooksUp = [p] { return !trimmed(p.thick).isEmpty() && !trimmed(p.groupCode).isEmpty(); }});
}

void sbYarnGroupPair(const YarnGroupPair& p)
{
    // The group is the first link of the chain, so it has no precondition: any key is accepted,
    // the finder may always open and leaving always resolves. Only the grade narrows it, and the
    // thickness is in turn narrowed by the key confirmed here.
    sbCodePair({.shown = p.group,
                .hidden = p.groupCode,
                .table = QStringLiteral("MK_YARN_CODE"),
                .keyCol = QStringLiteral("YARN_GROUP_NAME"),
                .nameCol = QStringLiteral("YARN_GROUP_NAME"),
                .condition = [p] { return fnYarnGradeWhere(p); },
                .title = QStringLiteral("사종 찾기"),
                .enterTitle = QStringLiteral("사종 찾기"),
                .keyHeader = QStringLiteral("사종"),
                .keyWidth = 30,
                .nameHeader = QStringLiteral("사종"),
                .enterNameHeader = QStringLiteral("사종"),
                .nameWidth = 0,
                .inputMode = QStringLiteral("E"),
                .enterInputMode = QStringLiteral("E"),
                .searchField = p.groupSearchField,
                .narrowByTyped = true,
                .keyAllowed = {},
                .findAllowed = {},
                .leaveLooksUp = {}});
}

QString fnWorksheetWhere(const WorksheetPair& p)
{
    // Both comparisons are always written, even for empty boxes, so fnWorksheet_CheckStyle has to
    // pass before a finder is useful. The two boxes are read directly and must not be null.
    return QStringLiteral(" COM_CODE = ") + fnSqlStr(p.customerCode->Text()) + QStringLiteral("\n AND PO_NO = ")
        + fnSqlStr(p.po->Text()) + QStringLiteral("\n");
}

bool fnWorksheet_CheckStyle(const WorksheetPair& p)
{
    // The customer is checked before the style because the style depends on it. The codes are
    // tested, but the focus goes to the name boxes, where the user types.
    if (trimmed(p.customerCode).isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("거래처를 먼저 입력하세요!"), platform::MB_OK, {});
        p.customerName->setFocus();
        return false;
    }
    if (trimmed(p.po).isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("스타일을 먼저 입력하세요!"), platform::MB_OK, {});
        p.style->setFocus();
        return false;
    }
    return true;
}

void sbWorksheetPair(const WorksheetPair& p)
{
    // With narrowByTyped false, Enter on an unknown name lists all worksheets of the style and not
    // just those beginning with the text. Leaving looks up only when exactly one of name and
    // serial is filled: a name without a serial is resolved, a serial without a name is cleared,
    // and a complete or empty pair is left alone.
    sbCodePair({.shown = p.name,
                .hidden = p.serial,
                .table = QStringLiteral("MK_WORKSHEET"),
                .keyCol = QStringLiteral("WS_SERL"),
                .nameCol = QStringLiteral("WS_NAME"),
                .condition = [p] { return fnWorksheetWhere(p); },
                .title = QStringLiteral("원단명 찾기"),
                .enterTitle = QStringLiteral("원단명 찾기"),
                .keyHeader = QStringLiteral("WS_SERL"),
                .keyWidth = 0,
                .nameHeader = QStringLiteral("원단명"),
                .enterNameHeader = QStringLiteral("WS_NAME NO"),
                .nameWidth = 30,
                .inputMode = QStringLiteral("E"),
                .enterInputMode = QStringLiteral("E"),
                .searchField = QStringLiteral("N"),
                .narrowByTyped = false,
                // The toolbar's function keys still reach the screen: a query or a save is no
                // worksheet typed.
                .keyAllowed = [p](int key) { return !(fnIsTypingKey(key) || key == vbKeyF9 || key == vbKeyReturn) || fnWorksheet_CheckStyle(p); },
                .findAllowed = [p] { return fnWorksheet_CheckStyle(p); },
                .leaveLooksUp = [p] { return trimmed(p.name).isEmpty() != trimmed(p.serial).isEmpty(); }});
}

} // namespace queries
