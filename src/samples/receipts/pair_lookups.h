#pragma once
// The code/name pairs of the sample entry screen. The code box is hidden; the user types into the
// name box, and each pair has its own rules for Enter, F9, the find button and leaving the box
// (fnEntryPairRules). The rules act through `PairIo`, so they run without widgets.
//
// Its own decisions: a pair that loses its code while typed into loses it on an edit of the text,
// never on a key that only moves the cursor or the focus (a Tab through the box keeps the stored
// code), and F9 closed without a choice keeps the code. A pair that keeps its code while typed into
// settles the edit when the box is left: an emptied box drops the code, an edited name is looked
// up as on Enter; so a name shown never stands for another code. The narrowed finder lists the
// names that begin with what was typed, also when the look-up has emptied the name box.
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

class QWidget;

namespace samples {

struct FinderArgs {
    QString title, codeHeader;
    int codeWidth = 10;
    QString nameHeader;
    int nameWidth = 27;
    QString inputMode = QStringLiteral("E"), searchField = QStringLiteral("N");
    bool tab = true; // a Tab keystroke after a choice
};

class PairIo;

enum class OnLeave {
    Nothing,
    EnterWhenUnresolved, // an empty code beside a name: the steps of Enter
    EnterOrClear,        // also an empty name beside a code: the exact look-up, which empties the code
};

struct PairRule {
    QString item, codeBox, nameBox, table, codeCol, nameCol;
    FinderArgs own, f9, narrowed, leaving;
    std::function<QString(const PairIo&)> filter;                           // own finder and exact look-up
    std::function<QString(const PairIo&, const QString& typed)> narrowedFilter; // after a failed look-up
    bool clearsOnEdit = false;  // typing empties the code
    bool enterNeedsText = false; // Enter on a blank box does nothing (beyond the clearing)
    bool focusBack = false;      // a narrowed finder closed without a choice empties the box and returns to it
    OnLeave leave = OnLeave::Nothing;
    QString nextFocus; // the box that takes the focus after a choice in the narrowed finder
    // The code boxes (or lists) of the pairs above this one, which its filter reads: when one of
    // them changes, this pair is looked up again under the new value and emptied unless found.
    QStringList parents = {};
};

// What the rules need of the screen; boxes are named by their object names.
class PairIo {
public:
    virtual ~PairIo() = default;
    virtual QString text(const QString& box) const = 0; // a list box: its text, "" when nothing is chosen
    virtual void setText(const QString& box, const QString& value) = 0;
    virtual void focus(const QString& box) = 0;
    // fnCodeToName on the pair's boxes: mode 1 by the code, 2 by the name.
    virtual int lookUp(const PairRule& rule, int mode, const QString& filter) = 0;
    // fnCodeFind on the pair's boxes; true when closed without a choice.
    virtual bool find(const PairRule& rule, const FinderArgs& args, const QString& filter) = 0;
    // A message box with only an OK button.
    virtual void tell(const QString& text) = 0;
    // The pair's boxes now hold another entry by the clerk's own doing (a finder's choice, a name
    // looked up): the screen counts it as input not yet saved, as it counts typing.
    virtual void markChosen(const QString& nameBox) { (void)nameBox; }
};

// The twelve pairs of KNTI0205.
const std::vector<PairRule>& fnEntryPairRules();

class PairLookups {
public:
    PairLookups(PairIo& io, const std::vector<PairRule>& rules) : io_(io), rules_(rules) {}

    void edited(const QString& item);                 // the user changed the name box's text
    void keyDown(const QString& item, int& key);      // F9 and Enter; an Enter that opened a finder is swallowed
    void findRequest(const QString& item);            // the box's find button
    void leave(const QString& item);
    void codeChanged(const QString& item);            // the name follows the code (the employee's pair)
    void forgetEdits() { edited_.clear(); missedByEnter_.clear(); } // the boxes were filled by the program
    // The pairs still typed into settle their edits as leaving them would: a save run from the box
    // (F3 without leaving it) must not store the code found before behind the name now shown.
    void settleEdits();
    // The first pair with a code not found under its parents (the look-up failing counts as not
    // found), or nullptr: the save refuses such a record.
    const PairRule* fnStaleAtSave();
    // True once after an Enter that opened a finder: the screen's Enter-to-Tab must skip that
    // Enter, since the finder has moved the focus already.
    bool takeSpentEnter() { return std::exchange(spentEnter_, false); }

    const PairRule* rule(const QString& item) const;

private:
    // The code and name of every pair, to tell which ones an action of the clerk changed.
    std::map<QString, std::pair<QString, QString>> pairValues() const;
    void markChanged(const std::map<QString, std::pair<QString, QString>>& before);
    // True when it opened a finder.
    bool enterSteps(const PairRule& r, const FinderArgs& narrowed);
    QString filterOf(const PairRule& r) const { return r.filter ? r.filter(io_) : QString(); }
    // Every parent box's value, before a handler runs.
    std::map<QString, QString> parentValues() const;
    // After a handler: the pairs under a parent it changed are looked up again under the new
    // value, in rule order (a pair emptied is a changed parent of those after it), and emptied
    // when no longer found.
    void followParents(std::map<QString, QString> before);

    PairIo& io_;
    const std::vector<PairRule>& rules_;
    std::set<QString> edited_;
    // Per pair, the name an Enter or a leaving looked up and found nowhere (kept in the box):
    // leaving the box with it does not open the finder a second time.
    std::map<QString, QString> missedByEnter_;
    bool spentEnter_ = false;
    bool busy_ = false; // a finder opened by a handler must not run another one on its focus moves
};

// The customer contact of the sample list (KNTQ0112): the contacts of the chosen customer's
// receipts entered within the period (`TxtCHARGE_MAN`, its hidden twin `TxtCHARGE_CODE`; both hold
// the name). Without a customer it only says so; after Enter or leaving the box shows the contact
// chosen in the finder (the list's query reads this box), or keeps the typed text when nothing was
// chosen, and a blank box empties the hidden one.
class ContactLookup {
public:
    explicit ContactLookup(PairIo& io) : io_(io) {}
    static const PairRule& rule();
    void keyDown(int& key);
    void findRequest();
    void leave() { enter(); }
    bool takeSpentEnter() { return std::exchange(spentEnter_, false); } // as PairLookups'

private:
    bool enter(); // true when it opened a finder
    PairIo& io_;
    bool spentEnter_ = false;
    bool busy_ = false;
};

// Wires the name boxes of `screen` (cText children named as in the rules) to `lookups`, and the
// employee's code box to its name. The returned io lives as long as the screen.
std::unique_ptr<PairIo> fnWidgetPairIo(QWidget* screen);
void sbWirePairs(QWidget* screen, PairLookups& lookups, const std::vector<PairRule>& rules);
void sbWireContact(QWidget* screen, ContactLookup& contact);

} // namespace samples
