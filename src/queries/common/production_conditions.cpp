#include "queries/common/production_conditions.h"

#include <QHash>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/control_events.h"
#include "controls/keycodes.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"
#include "queries/common/conditions.h"

namespace queries {
namespace {

QString trimmedOrEmpty(const controls::LineBox* box) { return box ? box->Text().trimmed() : QString(); }
QString trimmedOrEmpty(const ComboBox* box) { return box ? box->Text().trimmed() : QString(); }
QString quoted(const controls::LineBox* box) { return fnSqlStr(trimmedOrEmpty(box)); }

ProductionBoxSettings settingsOf(const QString& screen)
{
    ProductionBoxSettings s;
    s.screen = screen;
    const QString traded = QString::fromLatin1(kCustomerCondition);
    if (screen == QStringLiteral("KNTQ0107_2")) {
        s.customerEnterCondition = QStringLiteral("SELL_COM = 'Y' ");
        s.customerNarrowCondition = QStringLiteral("SELL_COM = 'Y' ");
        s.customerChangeCondition = QStringLiteral("SELL_COM = 'Y' ");
        s.styleProgress = true;
        s.styleNarrowInputMode = QStringLiteral("E");
    } else if (screen == QStringLiteral("KNTQ0107_4")) {
        s.customerEnterCondition = traded;
        s.customerNarrowCondition = traded;
        s.customerChangeCondition = traded;
        s.styleNarrowInputMode = QStringLiteral("N");
        s.yarnKindFinder = true;
    } else {
        s.screen = QStringLiteral("KNTQ0305");
        s.customerEnterCondition = QStringLiteral("SELL_COM = 'Y' ");
        s.customerNarrowCondition = traded;
        s.buyerFirst = false;
        s.holdFocusInQuery = false;
        s.openStylesOnly = true;
        // Both its style finders, F9's and Enter's, take the style number past the input method.
        s.styleNarrowInputMode = QStringLiteral("N");
        s.styleInputMode = QStringLiteral("N");
        s.styleByGroup = false;
    }
    return s;
}

// Runs `f` unless one of the pair's handlers is already running: a finder or a message taking the
// focus must not start the box's leaving a second time.
struct Guard {
    std::shared_ptr<bool> busy = std::make_shared<bool>(false);
    bool run(const std::function<void()>& f) const
    {
        if (*busy) return false;
        *busy = true;
        f();
        *busy = false;
        return true;
    }
};

// A key that edits the text: not a function key, Enter or Esc, nor a key that only moves.
bool fnEditsText(int key)
{
    switch (key) {
    case vbKeyTab:
    case vbKeyShift:
    case vbKeyControl:
    case vbKeyMenu:
    case vbKeyEnd:
    case vbKeyHome:
    case vbKeyLeft:
    case vbKeyUp:
    case vbKeyRight:
    case vbKeyDown: return false;
    default: return fnIsTypingKey(key);
    }
}

// The structure and sub-structure pairs: one shape, two tables.
struct ClassPair {
    cText* code;
    cText* name;
    QString table, codeCol, nameCol;
    std::function<QString()> condition;
    QString title;       // the find button's, and with a blank the keys'
    QString codeHeader, nameHeader;
    QString f9NameHeader; // the F9 finder's name header
};

NameLookup classLookup(const ClassPair& c)
{
    return {.code = c.code,
            .name = c.name,
            .table = c.table,
            .codeCol = c.codeCol,
            .nameCol = c.nameCol,
            .title = c.title,
            .narrowTitle = c.title + QStringLiteral(" "),
            .condition = c.condition,
            .codeHeader = c.codeHeader,
            .nameHeader = c.nameHeader,
            .codeWidth = 9,
            .nameWidth = 27,
            .stay = true,
            .holdFocus = [] { return gbQueryBusy; },
            .narrowStay = false};
}

void sbClassPair(const ClassPair& c)
{
    const NameLookup lookup = classLookup(c);
    sbNameLookup(lookup);
    const auto resolveKey = c.name->KeyDown;
    Guard guard;
    c.name->KeyDown = [c, lookup, resolveKey, guard](int& key, int shift) {
        if (key == vbKeyF9) {
            key = 0;
            // The group's rows, the focus moving on after a choice; closed without one, the pair
            // stays as it was.
            guard.run([&] {
                fnCodeFind(c.title + QStringLiteral(" "), c.table, c.codeCol, c.nameCol, c.condition(), QStringLiteral("A"), c.code,
                           c.codeHeader, 9, c.f9NameHeader, 27, c.name, false, QStringLiteral("E"), QStringLiteral("N"));
            });
            return;
        }
        if (fnEditsText(key)) {
            c.code->setText({});
            return;
        }
        if (key == vbKeyReturn && trimmedOrEmpty(c.name).isEmpty()) {
            // Enter in an empty box offers every named row of the parent.
            guard.run([&] {
                c.code->setText({});
                fnCodeFind(lookup.narrowTitle, c.table, c.codeCol, c.nameCol,
                           c.condition() + QStringLiteral(" AND ") + c.nameCol + QStringLiteral(" LIKE '%'"), QStringLiteral("A"),
                           c.code, c.codeHeader, 9, c.nameHeader, 27, c.name, false, QStringLiteral("E"), QStringLiteral("N"));
                if (trimmedOrEmpty(c.code).isEmpty()) {
                    c.name->setText({});
                    if (!gbQueryBusy) {
                        c.name->setFocus();
                        // closed without a choice: the Enter is spent, the focus stays in the box
                        controls::spendKey(key);
                    }
                }
            });
            return;
        }
        if (resolveKey) resolveKey(key, shift);
    };
}

QString styleOpenWhere(const ProductionBoxes& b)
{
    return QStringLiteral("COM_CODE = ") + quoted(b.customerCode) + QStringLiteral(" AND IS_OVER = 'N'");
}

StylePair stylePairOf(const ProductionBoxSettings& s, const ProductionBoxes& b)
{
    StylePair p{b.customerCode, b.customerName, b.style, b.po, s.styleProgress ? b.day : nullptr,
                s.styleProgress ? b.progress : nullptr, {}};
    p.group = s.styleByGroup ? b.groupCode : nullptr;
    p.holdByStatus = s.styleProgress;
    p.narrowCodeHeader = QStringLiteral("PO_NO ");
    p.narrowInputMode = s.styleNarrowInputMode;
    if (!s.styleInputMode.isEmpty()) p.inputMode = s.styleInputMode;
    if (s.openStylesOnly) {
        p.where = [b] { return styleOpenWhere(b); };
        p.customerFirst = false;
        p.customerEmpties = false;
        p.codeHeader = QStringLiteral("PO NO");
        p.codeWidth = s.openStyleCodeWidth;
        p.nameWidth = 27;
        p.narrowCodeHeader = s.openStyleNarrowHeader;
    }
    return p;
}

void sbCustomerBoxes(const ProductionBoxSettings& s, const ProductionBoxes& b)
{
    NameLookup customer = fnCustomerLookup(b.customerCode, b.customerName);
    const QString enter = s.customerEnterCondition, narrow = s.customerNarrowCondition;
    customer.enterCondition = [enter] { return enter; };
    customer.narrowCondition = [narrow] { return narrow; };
    if (!s.customerFinderInputMode.isEmpty()) {
        customer.inputMode = s.customerFinderInputMode;
        customer.narrowInputMode = QStringLiteral("E");
    }
    if (s.holdFocusInQuery) customer.holdFocus = [] { return gbQueryBusy; };
    sbNameLookup(customer);
    if (!s.customerLeaves) b.customerName->LostFocus = nullptr;
}

void sbBuyerBoxes(const ProductionBoxSettings& s, const ProductionBoxes& b)
{
    sbBuyerDivisionPairs(b.buyerCode, b.buyerName, b.divCode, b.divName, s.buyerCodeWidth,
                         s.holdFocusInQuery ? std::function<bool()>([] { return gbQueryBusy; }) : std::function<bool()>());
    if (!s.buyerFirst || !b.divName) return;
    const auto find = b.divName->FindRequest;
    const auto keyDown = b.divName->KeyDown;
    const auto leave = b.divName->LostFocus;
    Guard guard;
    b.divName->FindRequest = [b, find, guard] {
        guard.run([&] {
            if (fnCheckBuyerFirst(b, false) && find) find();
        });
    };
    b.divName->KeyDown = [b, keyDown, guard](int& key, int shift) {
        if (!trimmedOrEmpty(b.buyerCode).isEmpty()) {
            if (keyDown) keyDown(key, shift);
            return;
        }
        key = 0;
        guard.run([&] { fnCheckBuyerFirst(b, true); });
    };
    // Leaving is the Enter of the box: without a buyer it ends in the same message.
    b.divName->LostFocus = [b, leave, guard] {
        if (!trimmedOrEmpty(b.buyerCode).isEmpty()) {
            if (leave) leave();
            return;
        }
        guard.run([&] { fnCheckBuyerFirst(b, true); });
    };
}

void sbStyleBoxes(const ProductionBoxSettings& s, const ProductionBoxes& b, const std::shared_ptr<ProductionBoxState>& state)
{
    sbStylePair(stylePairOf(s, b));
    if (s.customerChangeCondition.isEmpty()) return;
    // The customer code shows its name, then empties the style (the pair's own Change).
    const auto emptiesStyle = b.customerCode->Change;
    sbCustomerChangeLookups(b.customerCode, b.customerName, false, s.customerChangeCondition);
    const auto showsName = b.customerCode->Change;
    b.customerCode->Change = [showsName, emptiesStyle] {
        if (showsName) showsName();
        if (emptiesStyle) emptiesStyle();
    };
    // A PO written from outside the style box's own handling (an opener, the find button's finder)
    // brings its style number; the box's own writes are its pair already.
    const auto keyDown = b.style->KeyDown;
    b.style->KeyDown = [state, keyDown](int& key, int shift) {
        state->mbStyleKeyBusy = true;
        if (keyDown) keyDown(key, shift);
        state->mbStyleKeyBusy = false;
    };
    const auto leave = b.style->LostFocus;
    b.style->LostFocus = [state, leave] {
        state->mbStyleKeyBusy = true;
        if (leave) leave();
        state->mbStyleKeyBusy = false;
    };
    Guard guard;
    b.po->Change = [b, state, guard] {
        if (state->mbStyleKeyBusy) return;
        guard.run([&] {
            if (trimmedOrEmpty(b.po).isEmpty()) {
                b.style->setText({});
                return;
            }
            fnCodeToName(*b.po, *b.style, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 1,
                         QStringLiteral(" COM_CODE = ") + fnSqlStr(b.customerCode->Text()), false);
        });
    };
}

void sbStructureBoxes(const ProductionBoxSettings& s, const ProductionBoxes& b)
{
    if (b.tfCode && b.tfName)
        sbClassPair({b.tfCode, b.tfName, QStringLiteral("MK_FORMATION"), QStringLiteral("TF_CODE"), QStringLiteral("TF_NAME"),
                     [b] { return fnStructureWhere(b); }, QStringLiteral("중분류 찾기"), QStringLiteral("중분류 코드"),
                     QStringLiteral("중분류 명"), QStringLiteral("중분류 명")});
    if (b.tfsCode && b.tfsName)
        sbClassPair({b.tfsCode, b.tfsName, QStringLiteral("MK_TEXTILE_FORMATION"), QStringLiteral("TFS_CODE"),
                     QStringLiteral("TFS_NAME"), [b] { return fnSubStructureWhere(b); }, QStringLiteral("소분류 찾기"),
                     QStringLiteral("소분류 코드"), QStringLiteral("소분류 명"), QStringLiteral("소분류")});
    // Leaving a box is not confirming it: where the screen's rule says so, a typed name stays
    // beside an empty code until Enter (or the screen's query) looks it up.
    if (b.tfName && !s.structureLeaves) b.tfName->LostFocus = nullptr;
    if (b.tfsName && !s.subStructureLeaves) b.tfsName->LostFocus = nullptr;
}

void sbYarnKindBox(const ProductionBoxes& b, const std::shared_ptr<ProductionBoxState>& state)
{
    state->yarnDic.clear();
    state->yarnDicCount = 0;
    sbDic_AddDef(state->yarnDic, QStringLiteral("YARN_GUBUN"), QStringLiteral("C"), QStringLiteral("사 종 분 류"), 40, 0,
                 state->yarnDicCount, b.yarnKind, 1, QString(), true);
    Guard guard;
    b.yarnKind->FindRequest = [b, state, guard] {
        guard.run([&] { sbYarnGubun_Find(*state, b); });
    };
    b.yarnKind->KeyDown = [b, state, guard](int& key, int) {
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        if (key == vbKeyF9) key = 0;
        guard.run([&] {
            // A kind that stands in exactly one row of the sub-structure is taken as stored.
            db::DbSession s(data::fnSharedConnection());
            if (s.OpenResult(QStringLiteral("SELECT YARN_GUBUN FROM MK_TEXTILE_INFO WHERE ") + fnTextileInfoWhere(b)
                                 + QStringLiteral(" AND YARN_GUBUN = ?"),
                             {db::Value(trimmedOrEmpty(b.yarnKind).toStdString())})
                && s.RecordCount() == 1) {
                s.MoveFirst();
                b.yarnKind->setText(s.GData(0));
                s.MClose();
                return;
            }
            s.MClose();
            sbYarnGubun_Find(*state, b);
            // The finder placed the focus (on after a choice, back in the emptied box without
            // one): the Enter that opened it is spent.
            key = 0;
        });
    };
}

void sbMachineBoxes(const ProductionBoxes& b)
{
    NameLookup machine{.code = b.machCode,
                       .name = b.machName,
                       .table = QStringLiteral("MK_MACHINE"),
                       .codeCol = QStringLiteral("MACH_CODE"),
                       .nameCol = QStringLiteral("MACH_NAME"),
                       .title = QStringLiteral("호기코드 찾기 "),
                       .condition = [b] { return fnDepartmentWhere(b); },
                       .codeHeader = QStringLiteral("호기코드"),
                       .nameHeader = QStringLiteral("호기 명"),
                       .codeWidth = 9,
                       .nameWidth = 27,
                       .stay = true,
                       .narrowNameHeader = QStringLiteral("호기명")};
    // Leaving the box looks a name the change found nowhere up as Enter does (sbNameLookup's): the
    // code the query reads stays empty behind a name typed in part.
    sbNameLookup(machine);
    const auto resolveKey = b.machName->KeyDown;
    b.machName->KeyDown = [b, resolveKey](int& key, int shift) {
        if (key == vbKeyReturn && trimmedOrEmpty(b.machName).isEmpty()) {
            b.machCode->setText({});
            b.machName->setText({});
            b.machName->setFocus();
            // the Enter is spent there: the focus stays in the emptied box
            controls::spendKey(key);
            return;
        }
        if (resolveKey) resolveKey(key, shift);
    };
    // Every change of the name: its machine's code, whatever the department; a name that is the
    // code's own keeps the code (of two machines of one name, the one held stays).
    Guard guard;
    b.machName->Change = [b, guard] {
        guard.run([&] {
            if (trimmedOrEmpty(b.machName).isEmpty()) {
                b.machCode->setText({});
                return;
            }
            if (fnPairStands(*b.machCode, *b.machName, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"),
                             QStringLiteral("MACH_NAME")))
                return;
            fnCodeToName(*b.machCode, *b.machName, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"),
                         QStringLiteral("MACH_NAME"), 2, {}, false);
        });
    };
}

// A parent list's choice re-checks its children, after what the list did before.
void sbRecheckOnClick(ComboBox* parent, std::vector<ChildPair> children, const std::shared_ptr<ProductionBoxState>& state)
{
    if (!parent || children.empty()) return;
    const auto before = parent->Click;
    parent->Click = [before, children = std::move(children), state] {
        if (before) before();
        if (!state->holdChildren) sbChildPairsRecheck(children);
    };
}

} // namespace

const ProductionBoxSettings& fnProductionBoxSettings(const QString& screen)
{
    static const ProductionBoxSettings log = settingsOf(QStringLiteral("KNTQ0107_2"));
    static const ProductionBoxSettings knitting = settingsOf(QStringLiteral("KNTQ0107_4"));
    static const ProductionBoxSettings detail = settingsOf(QStringLiteral("KNTQ0305"));
    if (screen == log.screen) return log;
    if (screen == knitting.screen) return knitting;
    return detail;
}

QString fnStructureWhere(const ProductionBoxes& b) { return QStringLiteral("TG_CODE = ") + fnSqlStr(trimmedOrEmpty(b.groupCode)); }

QString fnSubStructureWhere(const ProductionBoxes& b)
{
    return fnStructureWhere(b) + QStringLiteral(" AND TF_CODE = ") + quoted(b.tfCode);
}

QString fnTextileInfoWhere(const ProductionBoxes& b)
{
    return fnSubStructureWhere(b) + QStringLiteral(" AND TFS_CODE = ") + quoted(b.tfsCode);
}

QString fnDepartmentWhere(const ProductionBoxes& b)
{
    const QString dept = trimmedOrEmpty(b.deptCode);
    return dept.isEmpty() ? QString() : QStringLiteral("FT_CODE = ") + fnSqlStr(dept);
}

QString fnStyleWhere(const ProductionBoxSettings& s, const ProductionBoxes& b)
{
    if (s.openStylesOnly) return styleOpenWhere(b);
    return fnStyleWhere(stylePairOf(s, b));
}

bool fnCheckCustFirst(const ProductionBoxes& b)
{
    return fnStyle_CheckCustomer({b.customerCode, b.customerName, b.style, b.po});
}

bool fnCheckBuyerFirst(const ProductionBoxes& b, bool emptyTeam)
{
    if (!trimmedOrEmpty(b.buyerCode).isEmpty()) return true;
    if (emptyTeam) {
        b.divCode->setText({});
        b.divName->setText({});
    }
    platform::Dialogs::current().msgBox(QStringLiteral("바이어를 먼저 선택하세요"), platform::MB_OK, {});
    if (b.buyerName) b.buyerName->setFocus();
    return false;
}

std::vector<ChildPair> fnProductionChildPairs(const ProductionBoxSettings&, const ProductionBoxes& b)
{
    std::vector<ChildPair> children;
    if (b.tfCode && b.tfName)
        children.push_back({b.tfCode, b.tfName, QStringLiteral("MK_FORMATION"), QStringLiteral("TF_CODE"), QStringLiteral("TF_NAME"),
                            [b] { return fnStructureWhere(b); }});
    if (b.tfsCode && b.tfsName)
        children.push_back({b.tfsCode, b.tfsName, QStringLiteral("MK_TEXTILE_FORMATION"), QStringLiteral("TFS_CODE"),
                            QStringLiteral("TFS_NAME"), [b] { return fnSubStructureWhere(b); }});
    return children;
}

ProductionBoxes fnNamedProductionBoxes(const QObject& screen)
{
    QHash<QString, QObject*> byName;
    for (QObject* child : screen.findChildren<QObject*>())
        if (!child->objectName().isEmpty()) byName.insert(child->objectName().toUpper(), child);
    const auto text = [&](const char* name) { return qobject_cast<cText*>(byName.value(QString::fromLatin1(name))); };
    const auto list = [&](const char* name) { return qobject_cast<ComboBox*>(byName.value(QString::fromLatin1(name))); };
    ProductionBoxes b;
    b.customerCode = text("TXTCUST_CODE");
    b.customerName = text("TXTCUST_NAME");
    b.buyerCode = text("TXTBUY_CODE");
    b.buyerName = text("TXTBUY_NAME");
    b.divCode = text("TXTDIV_CODE");
    b.divName = text("TXTDIV_NAME");
    b.po = text("TXTPO_NO");
    b.style = text("TXTSTYLE_NO");
    b.groupName = list("CBOTG_NAME");
    b.groupCode = list("CBOTG_CODE");
    b.tfCode = text("TXTTF_CODE");
    b.tfName = text("TXTTF_NAME");
    b.tfsCode = text("TXTTFS_CODE");
    b.tfsName = text("TXTTFS_NAME");
    return b;
}

std::shared_ptr<ProductionBoxState> sbProductionBoxes(const ProductionBoxSettings& s, const ProductionBoxes& b)
{
    auto state = std::make_shared<ProductionBoxState>();
    if (b.customerCode && b.customerName) sbCustomerBoxes(s, b);
    if (b.buyerCode && b.buyerName && b.divCode && b.divName) sbBuyerBoxes(s, b);
    if (b.customerCode && b.customerName && b.style && b.po) sbStyleBoxes(s, b, state);
    sbStructureBoxes(s, b);
    if (s.yarnKindFinder && b.yarnKind) sbYarnKindBox(b, state);
    if (b.machCode && b.machName) sbMachineBoxes(b);

    // The parents' changes: the fabric group over the structure and sub-structure; a structure
    // confirmed over the sub-structure (a key dropping the structure's code leaves the
    // sub-structure, which the structure's next code re-checks); the department over the machine.
    sbRecheckOnClick(b.groupCode, fnProductionChildPairs(s, b), state);
    if (b.tfCode && b.tfsCode && b.tfsName) {
        const std::vector<ChildPair> all = fnProductionChildPairs(s, b);
        const std::vector<ChildPair> sub(all.end() - 1, all.end());
        const auto before = b.tfCode->Change;
        const cText* tf = b.tfCode;
        b.tfCode->Change = [before, sub, tf, state] {
            if (before) before();
            if (!state->holdChildren && !tf->Text().trimmed().isEmpty()) sbChildPairsRecheck(sub);
        };
    }
    if (b.machCode && b.machName)
        sbRecheckOnClick(b.deptCode, {{b.machCode, b.machName, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"),
                                       QStringLiteral("MACH_NAME"), [b] { return fnDepartmentWhere(b); }}},
                         state);
    return state;
}

void sbYarnGubun_Find(ProductionBoxState& state, const ProductionBoxes& b)
{
    const bool chosen = fnCodeFindMulti(state.yarnDic, QStringLiteral("자료찾기"), QStringLiteral("MK_TEXTILE_INFO"),
                                        QStringLiteral(" FROM MK_TEXTILE_INFO WHERE ") + fnTextileInfoWhere(b), QStringLiteral("A"), 0,
                                        false, QStringLiteral("E"), 0);
    if (chosen) return;
    b.yarnKind->setText({});
    b.yarnKind->setFocus();
}

} // namespace queries
