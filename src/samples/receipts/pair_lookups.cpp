/*
 * Keeps the code and name boxes of the sample receipt screen in step, by a table look-up or a
 * finder, when a name is typed, confirmed with Enter, searched or left. makeRules describes each
 * pair as a PairRule; PairLookups runs the steps from that description and touches the boxes only
 * through PairIo, which WidgetPairIo ties to the real widgets. A handler first notes the box
 * values, works with busy_ set, then re-checks the pairs that depend on a changed parent and last
 * marks what changed. ContactLookup is a smaller flow of its own that needs a customer first.
 * sbWirePairs and sbWireContact attach the handlers.
 */
#include "samples/receipts/pair_lookups.h"

#include <QWidget>

#include "controls/boxes/combo_box.h"
#include "controls/keycodes.h"
#include "controls/user_edit.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "platform/dialogs.h"

namespace samples {

namespace {

QString q(const PairIo& io, const char* box) { return fnSqlStr(io.text(QLatin1String(box)).trimmed()); }

QString startsWith(const char* column, const QString& typed)
{
    return QLatin1String(column) + QStringLiteral(" LIKE '") + fnSqlLikeText(typed.trimmed()) + QStringLiteral("%'");
}

FinderArgs args(const char* title, const char* codeHeader, int codeWidth, const char* nameHeader, bool tab,
                const char* inputMode = "E", const char* searchField = "N")
{
    FinderArgs a;
    a.title = QString::fromUtf8(title);
    a.codeHeader = QString::fromUtf8(codeHeader);
    a.codeWidth = codeWidth;
    a.nameHeader = QString::fromUtf8(nameHeader);
    a.nameWidth = 27;
    a.inputMode = QLatin1String(inputMode);
    a.searchField = QLatin1String(searchField);
    a.tab = tab;
    return a;
}

// Gives all four finder settings the same arguments: own serves the find request, f9 the F9 key,
// narrowed the Enter key and leaving the loss of focus. Callers replace the ones that differ
// afterwards.
PairRule pair(const char* item, const char* codeBox, const char* nameBox, const char* table, const char* codeCol,
              const char* nameCol, const FinderArgs& finder)
{
    PairRule r;
    r.item = QLatin1String(item);
    r.codeBox = QLatin1String(codeBox);
    r.nameBox = QLatin1String(nameBox);
    r.table = QLatin1String(table);
    r.codeCol = QLatin1String(codeCol);
    r.nameCol = QLatin1String(nameCol);
    r.own = r.f9 = r.narrowed = r.leaving = finder;
    return r;
}

// A fixed filter with the typed beginning of the name added.
std::function<QString(const PairIo&, const QString&)> fixedAnd(QString fixed, const char* nameCol)
{
    // nameCol is kept as a bare pointer in rules that live as long as the program, so only a
    // string literal may be passed.
    return [fixed, nameCol](const PairIo&, const QString& typed) {
        return fixed + QStringLiteral(" AND ") + startsWith(nameCol, typed);
    };
}

// The parent condition alone, whatever was typed.
std::function<QString(const PairIo&, const QString&)> sameAsFilter(std::function<QString(const PairIo&)> f)
{
    return [f](const PairIo& io, const QString&) { return f(io); };
}

// The order of the rules matters: followParents goes through them once, so a pair must come after
// the pairs its parents belong to. Customer, headquarters, division and team stand in that order,
// as do buyer and buyerTeam, and structure and subStructure.
std::vector<PairRule> makeRules()
{
    std::vector<PairRule> rules;
    const auto fixed = [](const char* text) {
        const QString t = QString::fromUtf8(text);
        return std::function<QString(const PairIo&)>([t](const PairIo&) { return t; });
    };

    // clears decides what typing does to the code: with true it is emptied at once, with false it
    // stays and the edit waits in edited_ until Enter, a finder's choice or leaving settles it.
    // The employee pair keeps its code, the consultant pair does not.
    const auto employee = [&](const char* item, const char* codeBox, const char* nameBox, const FinderArgs& finder,
                              bool clears) {
        PairRule r = pair(item, codeBox, nameBox, "TCFUSER", "EMP_CODE", "EMP_KNAME", finder);
        r.filter = fixed(" USE_OX = '0' ");
        r.narrowedFilter = [](const PairIo&, const QString& typed) {
            return QStringLiteral(" USE_OX = '0' AND ") + startsWith("EMP_KNAME", typed) + QStringLiteral(" ");
        };
        r.clearsOnEdit = clears;
        return r;
    };
    rules.push_back(employee("employee", "TXTEMP_CODE", "TXTEMP_NAME",
                             args("담당자 찾기 ", "담당자코드", 9, "담당자명", true, "H"), false));

    const auto partner = [&](const char* item, const char* codeBox, const char* nameBox, const char* flags,
                             const FinderArgs& finder) {
        PairRule r = pair(item, codeBox, nameBox, "TSL15", "CODE", "SNAME", finder);
        r.filter = fixed(flags);
        r.narrowedFilter = fixedAnd(QString::fromUtf8(flags), "SNAME");
        r.enterNeedsText = true;
        r.focusBack = true;
        return r;
    };
    rules.push_back(partner("knitter", "TxtSub_Com", "TXTSUB_NAME", "SUB_COM = 'Y'",
                            args("편직처 찾기 ", "편직처코드", 10, "편직처명", false)));
    PairRule customer = partner("customer", "TxtCust_CODE", "txtCust_NAME", "SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'",
                                args("거래처 찾기 ", "거래처코드", 10, "거래처명", true));
    customer.leave = OnLeave::EnterWhenUnresolved;
    rules.push_back(customer);

    PairRule buyer = pair("buyer", "TXTBUY_CODE", "TXTBUY_NAME", "MK_BUYER", "BUY_CODE", "BUY_NAME",
                          args("바이어 찾기", "바이어 코드", 10, "바이어명", true));
    buyer.narrowed = buyer.leaving = args("바이어 찾기 ", "바이어 코드", 10, "바이어 명", true);
    buyer.narrowedFilter = [](const PairIo&, const QString& typed) { return startsWith("BUY_NAME", typed); };
    buyer.clearsOnEdit = buyer.enterNeedsText = buyer.focusBack = true;
    buyer.leave = OnLeave::EnterWhenUnresolved;
    rules.push_back(buyer);

    PairRule team = pair("buyerTeam", "TXTDIV_CODE", "TXTDIV_NAME", "MK_DIVISION", "DIV_CODE", "DIVISION",
                         args("바이어 팀 찾기", "팀 코드", 10, "팀 명", true));
    team.filter = [](const PairIo& io) { return QStringLiteral("BUY_CODE = ") + q(io, "TXTBUY_CODE"); };
    // Copies the filter as it stands, so this has to follow the assignment above; copied earlier
    // it would be an empty function, which throws when called.
    team.narrowedFilter = sameAsFilter(team.filter);
    team.clearsOnEdit = true;
    team.leave = OnLeave::EnterOrClear;
    // Has to name each box the filter reads: followParents notices a change only in the boxes
    // listed, and fnStaleAtSave passes over a pair without parents.
    team.parents = {QStringLiteral("TXTBUY_CODE")};
    rules.push_back(team);

    const std::function<QString(const PairIo&)> cust = [](const PairIo& io) {
        return QStringLiteral("CUST_CODE=") + q(io, "TxtCust_CODE");
    };
    // Each level adds its condition to that of the level above, so a team is searched by
    // CUST_CODE, DEPT_CODE and PART_CODE together. The functions are captured by value because
    // these locals are gone once makeRules returns.
    const std::function<QString(const PairIo&)> dept = [cust](const PairIo& io) {
        return cust(io) + QStringLiteral(" AND DEPT_CODE=") + q(io, "TXTDEPT_CODE");
    };
    const std::function<QString(const PairIo&)> part = [dept](const PairIo& io) {
        return dept(io) + QStringLiteral(" AND PART_CODE=") + q(io, "txtpart_code");
    };
    // next names the box that gets the focus after a choice in the finder of enterSteps, which
    // turns the finder's own tab off for such pairs; otherwise the focus would move twice.
    const auto organisation = [&](const char* item, const char* codeBox, const char* nameBox, const char* table,
                                  const char* codeCol, const char* nameCol, const FinderArgs& finder,
                                  const std::function<QString(const PairIo&)>& filter, const char* next) {
        PairRule r = pair(item, codeBox, nameBox, table, codeCol, nameCol, finder);
        r.filter = filter;
        r.narrowedFilter = sameAsFilter(filter);
        r.nextFocus = QLatin1String(next);
        return r;
    };
    rules.push_back(organisation("headquarters", "TXTDEPT_CODE", "TXTDEPT_NAME", "TSL154", "DEPT_CODE", "DEPT_NAME",
                                 args("사업부 찾기", "팀 코드", 10, "팀 명", true, "E", "C"), cust, "TXTPART_NAME"));
    rules.back().parents = {QStringLiteral("TxtCust_CODE")};
    rules.push_back(organisation("division", "txtpart_code", "TXTPART_NAME", "TSL155", "PART_CODE", "PART_NAME",
                                 args("부서 찾기", "부서 코드", 10, "부서 명", true, "E", "C"), dept, "TxtTeam_NAME"));
    rules.back().parents = {QStringLiteral("TxtCust_CODE"), QStringLiteral("TXTDEPT_CODE")};
    rules.push_back(organisation("team", "TxtTeam_CODE", "TxtTeam_NAME", "TSL157", "TEAM_CODE", "TEAM_NAME",
                                 args("팀 찾기", "팀 코드", 10, "팀 명", true, "E", "C"), part, "TxtCHARGE_MAN"));
    rules.back().parents = {QStringLiteral("TxtCust_CODE"), QStringLiteral("TXTDEPT_CODE"), QStringLiteral("txtpart_code")};

    rules.push_back(employee("consultant", "TXTTALK_MAN", "TXTTALK_NAME",
                             args("상담자 찾기 ", "상담자코드", 10, "상담자명", true), true));
    rules.back().leave = OnLeave::EnterWhenUnresolved;

    PairRule structure = pair("structure", "TXTTF_CODE", "TXTTF_NAME", "MK_FORMATION", "TF_CODE", "TF_NAME",
                              args("중분류 찾기", "중분류 코드", 10, "중분류 명", false));
    structure.f9 = structure.narrowed = args("중분류 찾기 ", "중분류 코드", 10, "중분류 명", true);
    structure.leaving = args("중분류 찾기 ", "중분류 코드", 9, "중분류 명", true);
    structure.filter = [](const PairIo& io) { return QStringLiteral("TG_CODE = ") + q(io, "cboTG_Gubun"); };
    structure.narrowedFilter = [f = structure.filter](const PairIo& io, const QString& typed) {
        return f(io) + QStringLiteral(" AND ") + startsWith("TF_NAME", typed);
    };
    structure.clearsOnEdit = structure.focusBack = true;
    structure.leave = OnLeave::EnterWhenUnresolved;
    structure.parents = {QStringLiteral("cboTG_Gubun")};
    rules.push_back(structure);

    PairRule sub = pair("subStructure", "TXTTFS_CODE", "TXTTFS_NAME", "MK_TEXTILE_FORMATION", "TFS_CODE", "TFS_NAME",
                        args("소분류 찾기", "소분류 코드", 9, "소분류 명", false));
    sub.f9 = args("소분류 찾기 ", "소분류 코드", 9, "소분류", true);
    sub.narrowed = sub.leaving = args("소분류 찾기 ", "소분류 코드", 9, "소분류 명", true);
    sub.filter = [](const PairIo& io) {
        return QStringLiteral("TG_CODE = ") + q(io, "cboTG_Gubun") + QStringLiteral(" AND TF_CODE = ") +
               q(io, "TXTTF_CODE") + QStringLiteral(" ");
    };
    // The filter ends in a blank, so AND is added without one in front; the two strings have to be
    // changed together.
    sub.narrowedFilter = [f = sub.filter](const PairIo& io, const QString& typed) {
        return f(io) + QStringLiteral("AND ") + startsWith("TFS_NAME", typed);
    };
    sub.clearsOnEdit = sub.focusBack = true;
    sub.leave = OnLeave::EnterWhenUnresolved;
    sub.parents = {QStringLiteral("cboTG_Gubun"), QStringLiteral("TXTTF_CODE")};
    rules.push_back(sub);

    rules.push_back(partner("shipTo", "TXTCHULHA_COM", "TXTCHULHA_NAME", "OUTGO_COM = 'Y'",
                            args("출하처 찾기 ", "출하처코드", 9, "출하처명", false)));
    return rules;
}

} // namespace

const std::vector<PairRule>& fnEntryPairRules()
{
    static const std::vector<PairRule> rules = makeRules();
    return rules;
}

const PairRule* PairLookups::rule(const QString& item) const
{
    for (const PairRule& r : rules_)
        if (r.item == item) return &r;
    return nullptr;
}

void PairLookups::edited(const QString& item)
{
    const PairRule* r = rule(item);
    if (!r) return;
    // A new text voids the remembered miss, so leaving the box may look the name up again.
    missedByEnter_.erase(item);
    if (r->clearsOnEdit) io_.setText(r->codeBox, QString());
    else edited_.insert(item);
}

// Resolves the typed name: first a direct look-up, then, if the code box is still empty, the
// finder. True means a finder was opened, with or without a choice, and makes keyDown swallow the
// Enter; false means the look-up filled the code or a required text was blank.
bool PairLookups::enterSteps(const PairRule& r, const FinderArgs& narrowed)
{
    edited_.erase(r.item);
    if (r.clearsOnEdit) io_.setText(r.codeBox, QString());
    const QString typed = io_.text(r.nameBox).trimmed();
    if (r.enterNeedsText && typed.isEmpty()) return false;
    io_.lookUp(r, 2, filterOf(r));
    if (!io_.text(r.codeBox).trimmed().isEmpty()) return false;
    FinderArgs a = narrowed;
    if (!r.nextFocus.isEmpty()) a.tab = false; // the focus goes to the next box itself
    // find answers true when the finder was closed without a choice. A pair without a narrowed
    // filter shows the list of its plain filter.
    const bool closed = io_.find(r, a, r.narrowedFilter ? r.narrowedFilter(io_, typed) : filterOf(r));
    if (!closed) {
        if (!r.nextFocus.isEmpty()) io_.focus(r.nextFocus);
        return true;
    }
    if (r.focusBack && io_.text(r.codeBox).trimmed().isEmpty()) {
        io_.setText(r.nameBox, QString());
        io_.focus(r.nameBox);
    }
    return true;
}

// The parent and pair values are taken before anything is written, because followParents and
// markChanged compare with them. A finder takes the focus from the box, and the leave this can
// raise returns at once while busy_ is set; without that a second finder could open over the
// first.
void PairLookups::keyDown(const QString& item, int& key)
{
    const PairRule* r = rule(item);
    if (!r || busy_) return;
    const auto before = parentValues();
    const auto shown = pairValues();
    spentEnter_ = false;
    if (key == vbKeyF9) {
        key = 0;
        busy_ = true;
        // A choice settles a waiting edit; a finder closed without one leaves it waiting for
        // leave.
        if (!io_.find(*r, r->f9, filterOf(*r))) edited_.erase(item);
        busy_ = false;
    } else if (key == vbKeyReturn) {
        busy_ = true;
        // After a finder the focus has moved as the pair wants (its Tab, the next box or back into
        // this one); the Enter must not move it once more.
        if (enterSteps(*r, r->narrowed)) {
            key = 0;
            spentEnter_ = true;
        }
        if (io_.text(r->codeBox).trimmed().isEmpty()) missedByEnter_[item] = io_.text(r->nameBox).trimmed();
        else missedByEnter_.erase(item);
        busy_ = false;
    }
    // followParents goes first: it may clear or rename dependent pairs, and markChanged has to see
    // those changes too.
    followParents(before);
    markChanged(shown);
}

void PairLookups::findRequest(const QString& item)
{
    const PairRule* r = rule(item);
    if (!r || busy_) return;
    const auto before = parentValues();
    const auto shown = pairValues();
    busy_ = true;
    if (!io_.find(*r, r->own, filterOf(*r))) edited_.erase(item);
    busy_ = false;
    followParents(before);
    markChanged(shown);
}

// A waiting edit is settled first. Otherwise the rule's leave mode decides: a name without a code
// goes through the Enter steps, and with EnterOrClear a blank name beside an old code is looked up
// once more by name. Any other state leaves the boxes as they are.
void PairLookups::leave(const QString& item)
{
    const PairRule* r = rule(item);
    if (!r || busy_) return;
    const auto before = parentValues();
    const auto shown = pairValues();
    busy_ = true;
    const bool blank = io_.text(r->nameBox).trimmed().isEmpty();
    const bool noCode = io_.text(r->codeBox).trimmed().isEmpty();
    if (edited_.count(item)) {
        // A pair that kept its code while typed into settles the edit now.
        if (blank) {
            edited_.erase(item);
            io_.setText(r->codeBox, QString());
        } else {
            enterSteps(*r, r->leaving);
        }
    } else if (r->leave == OnLeave::EnterWhenUnresolved || r->leave == OnLeave::EnterOrClear) {
        // An Enter just looked this very name up and found nobody: the clerk saw that finder and
        // kept the name; leaving does not ask again.
        const auto missed = missedByEnter_.find(item);
        // If Enter missed KIM for the consultant and KIM is still in the box, seen is true and no
        // finder opens; once the text is edited, edited erases the entry and the steps run again.
        const bool seen = missed != missedByEnter_.end() && missed->second == io_.text(r->nameBox).trimmed();
        if (noCode && !blank && !seen) {
            enterSteps(*r, r->leaving);
            if (io_.text(r->codeBox).trimmed().isEmpty()) missedByEnter_[item] = io_.text(r->nameBox).trimmed();
        } else if (r->leave == OnLeave::EnterOrClear && blank && !noCode) io_.lookUp(*r, 2, filterOf(*r));
    }
    busy_ = false;
    followParents(before);
    markChanged(shown);
}

void PairLookups::settleEdits()
{
    // Works on a copy, since leave erases from edited_ and would invalidate the iterator of a loop
    // over the set itself.
    const std::set<QString> pending = edited_;
    for (const QString& item : pending) leave(item);
}

// Mode 1 goes from code to name, mode 2 from name to code. No pair is marked and no parents are
// followed here.
void PairLookups::codeChanged(const QString& item)
{
    const PairRule* r = rule(item);
    if (r) io_.lookUp(*r, 1, filterOf(*r));
}

std::map<QString, std::pair<QString, QString>> PairLookups::pairValues() const
{
    std::map<QString, std::pair<QString, QString>> values;
    for (const PairRule& r : rules_) values[r.item] = {io_.text(r.codeBox), io_.text(r.nameBox)};
    return values;
}

// A finder's choice or a look-up writes the boxes as the program does, which no typing marks: a
// move to another receipt would read over the buyer just chosen without asking.
void PairLookups::markChanged(const std::map<QString, std::pair<QString, QString>>& before)
{
    for (const PairRule& r : rules_) {
        const auto was = before.find(r.item);
        if (was == before.end()) continue;
        if (was->second != std::pair{io_.text(r.codeBox), io_.text(r.nameBox)}) io_.markChosen(r.nameBox);
    }
}

std::map<QString, QString> PairLookups::parentValues() const
{
    std::map<QString, QString> values;
    for (const PairRule& r : rules_)
        for (const QString& p : r.parents) values[p] = io_.text(p).trimmed();
    return values;
}

// Re-checks each filled pair whose parents changed. With team 002 chosen, a change of buyer from
// AD01 to NK01 looks 002 up under NK01: found, it stays, otherwise both boxes are emptied. The
// boxes are read afresh for each rule, so a headquarters emptied here counts as a changed parent
// for the division and team after it. before is a copy because operator[] may insert.
void PairLookups::followParents(std::map<QString, QString> before)
{
    for (const PairRule& r : rules_) {
        bool changed = false;
        for (const QString& p : r.parents) changed = changed || io_.text(p).trimmed() != before[p];
        if (!changed || io_.text(r.codeBox).trimmed().isEmpty()) continue;
        if (io_.lookUp(r, 1, filterOf(r)) <= 0) {
            io_.setText(r.codeBox, QString());
            io_.setText(r.nameBox, QString());
        }
    }
}

// Makes the same check as followParents for all filled pairs with parents, changed or not, but
// empties nothing: the first pair whose code does not fit its parents is handed back, nullptr when
// all fit. A result of 0 or less counts as not fitting, whatever the cause.
const PairRule* PairLookups::fnStaleAtSave()
{
    for (const PairRule& r : rules_) {
        if (r.parents.isEmpty() || io_.text(r.codeBox).trimmed().isEmpty()) continue;
        if (io_.lookUp(r, 1, filterOf(r)) <= 0) return &r;
    }
    return nullptr;
}

const PairRule& ContactLookup::rule()
{
    // Code and name column are the same, so the finder offers the contact names written on the
    // receipts in SMP_MAIN rather than entries of a master table.
    static const PairRule r = [] {
        PairRule c = pair("contact", "TxtCHARGE_CODE", "TxtCHARGE_MAN", "SMP_MAIN", "CHARGE_MAN", "CHARGE_MAN",
                          args("거래처 담당자 찾기", "담당자명", 0, "담당자명", true, "H"));
        c.own.nameWidth = c.narrowed.nameWidth = 30;
        // Style 111 gives the date as yyyy/mm/dd, which compares as text in date order; FromDate
        // and ToDate have to hold the same form.
        c.filter = [](const PairIo& io) {
            return QStringLiteral("COM_CODE = ") + q(io, "TxtCust_CODE") +
                   QStringLiteral(" AND CONVERT(CHAR(10), INS_DATE, 111) BETWEEN ") + q(io, "FromDate") +
                   QStringLiteral(" AND ") + q(io, "ToDate");
        };
        c.narrowedFilter = [f = c.filter](const PairIo& io, const QString& typed) {
            return f(io) + QStringLiteral(" AND ") + startsWith("CHARGE_MAN", typed);
        };
        return c;
    }();
    return r;
}

namespace {
const char* const kNoCustomer = "담당자 조회시 거래처를 입력해야 합니다";
}

void ContactLookup::findRequest()
{
    if (busy_) return;
    const PairRule& r = rule();
    if (io_.text(QStringLiteral("TxtCust_CODE")).trimmed().isEmpty()) {
        io_.tell(QString::fromUtf8(kNoCustomer));
        return;
    }
    busy_ = true;
    io_.find(r, r.own, r.filter(io_));
    busy_ = false;
}

void ContactLookup::keyDown(int& key)
{
    if (key == vbKeyF9) {
        key = 0;
        findRequest();
    } else if (key == vbKeyReturn) {
        spentEnter_ = enter(); // the finder moved the focus already
        if (spentEnter_) key = 0;
    }
}

// True only when the finder was opened. Without a customer a typed name brings the message; a
// blank name just empties the code, with or without a customer, and nothing is searched.
bool ContactLookup::enter()
{
    if (busy_) return false;
    const PairRule& r = rule();
    const QString typed = io_.text(r.nameBox).trimmed();
    if (io_.text(QStringLiteral("TxtCust_CODE")).trimmed().isEmpty()) {
        if (typed.isEmpty()) io_.setText(r.codeBox, QString());
        else io_.tell(QString::fromUtf8(kNoCustomer));
        return false;
    }
    if (typed.isEmpty()) {
        io_.setText(r.codeBox, QString());
        return false;
    }
    busy_ = true;
    bool opened = false;
    // Only a result of 1 counts as resolved; any other opens the finder on the names that begin
    // with the typed text.
    if (io_.lookUp(r, 2, r.filter(io_)) != 1) {
        // The typed name stays in the box whatever the finder gives back.
        const QString shown = io_.text(r.nameBox);
        if (io_.find(r, r.narrowed, r.narrowedFilter(io_, typed))) io_.setText(r.nameBox, shown);
        opened = true;
    }
    busy_ = false;
    return opened;
}

namespace {

// Finds the boxes by object name on each call, so a box the screen does not have reads as empty
// and writing to it does nothing. The screen is not owned and has to outlive this object.
class WidgetPairIo : public PairIo {
public:
    explicit WidgetPairIo(QWidget* screen) : screen_(screen) {}

    QString text(const QString& box) const override
    {
        QWidget* w = widget(box);
        // A combo counts only with an entry selected; text without one reads as empty and does not
        // reach the filters.
        if (auto* c = qobject_cast<ComboBox*>(w)) return c->ListIndex() < 0 ? QString() : c->Text();
        if (auto* t = qobject_cast<controls::LineBox*>(w)) return t->Text();
        return {};
    }
    void setText(const QString& box, const QString& value) override
    {
        if (cText* t = textBox(box)) t->setText(value);
    }
    void focus(const QString& box) override
    {
        if (QWidget* w = widget(box)) w->setFocus();
    }
    int lookUp(const PairRule& r, int mode, const QString& filter) override
    {
        cText *code = textBox(r.codeBox), *name = textBox(r.nameBox);
        if (!code || !name) return 0;
        return fnCodeToName(*code, *name, r.table, r.codeCol, r.nameCol, mode, filter);
    }
    bool find(const PairRule& r, const FinderArgs& a, const QString& filter) override
    {
        return fnCodeFind(a.title, r.table, r.codeCol, r.nameCol, filter, QStringLiteral("A"), textBox(r.codeBox),
                          a.codeHeader, a.codeWidth, a.nameHeader, a.nameWidth, textBox(r.nameBox), !a.tab,
                          a.inputMode, a.searchField, 0);
    }

    void tell(const QString& text) override { platform::Dialogs::current().msgBox(text, platform::MB_OK); }
    void markChosen(const QString& nameBox) override
    {
        if (QWidget* w = widget(nameBox)) controls::setUserEdited(w, true);
    }

private:
    QWidget* widget(const QString& box) const { return screen_->findChild<QWidget*>(box); }
    cText* textBox(const QString& box) const { return qobject_cast<cText*>(widget(box)); }

    QWidget* screen_;
};

} // namespace

std::unique_ptr<PairIo> fnWidgetPairIo(QWidget* screen) { return std::make_unique<WidgetPairIo>(screen); }

// The handlers hold lookups by reference, so it must live as long as the boxes can raise events.
// item is copied into each handler, which therefore does not depend on the rules passed in. A rule
// whose name box is not on the screen is passed over.
void sbWirePairs(QWidget* screen, PairLookups& lookups, const std::vector<PairRule>& rules)
{
    for (const PairRule& r : rules) {
        auto* name = screen->findChild<cText*>(r.nameBox);
        if (!name) continue;
        const QString item = r.item;
        name->setIsdicbtn(true);
        name->KeyDown = [&lookups, item](int& key, int) { lookups.keyDown(item, key); };
        name->FindRequest = [&lookups, item] { lookups.findRequest(item); };
        name->LostFocus = [&lookups, item] { lookups.leave(item); };
        // textEdited comes from typing only, not from setText, so a name written by a finder or a
        // look-up is not taken for an edit.
        QObject::connect(name, &QLineEdit::textEdited, screen, [&lookups, item] { lookups.edited(item); });
    }
    if (auto* code = screen->findChild<cText*>(QStringLiteral("TXTEMP_CODE")))
        code->Change = [&lookups] { lookups.codeChanged(QStringLiteral("employee")); };
}

} // namespace samples

namespace samples {

// contact is held by reference and must outlive the handlers. Typing is not followed here as it is
// for the pairs; without the name box nothing is wired.
void sbWireContact(QWidget* screen, ContactLookup& contact)
{
    auto* name = screen->findChild<cText*>(ContactLookup::rule().nameBox);
    if (!name) return;
    name->setIsdicbtn(true);
    name->KeyDown = [&contact](int& key, int) { contact.keyDown(key); };
    name->FindRequest = [&contact] { contact.findRequest(); };
    name->LostFocus = [&contact] { contact.leave(); };
}

} // namespace samples
