/*
 * Connects the two day-production screens' boxes and grids to the shared lookups and to the
 * screens a double-click opens. sbDailyBoxes installs the handlers that keep codes and names in
 * step, and the screen name alone decides which set it gets. Results pass from fnReadRows through
 * the row builders of daily_rows to sbWriteDailyRows. Handlers fire while other handlers write
 * boxes, so much of the code here is about order and about suppressing re-entry. The hand-over
 * functions fill the target screen first and give it the focus last.
 */
#include "queries/production/daily_screens.h"

#include <memory>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "queries/common/conditions.h"

namespace queries {
namespace {

// Runs `f` unless a run of it is under way: a lookup writing its own code box must not start it
// again.
std::function<void(const std::function<void()>&)> guard()
{
    // Shared by all copies of the returned function, since std::function copies its target. Each
    // call of guard() makes a flag of its own, so one pair's lookup does not block another's.
    auto busy = std::make_shared<bool>(false);
    return [busy](const std::function<void()>& f) {
        if (*busy) return;
        *busy = true;
        f();
        *busy = false;
    };
}

void write(Screen* s, const char* name, const QString& value)
{
    // A name that finds no widget, or one of another class, is passed over silently: qobject_cast
    // gives null for both.
    QWidget* w = s->findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* list = qobject_cast<ComboBox*>(w))
        list->setText(value);
    else if (auto* box = qobject_cast<controls::LineBox*>(w))
        box->setText(value);
}

void choose(Screen* s, const char* name, bool chosen)
{
    if (auto* o = s->findChild<OptionButton*>(QString::fromLatin1(name))) o->setValue(chosen);
}

} // namespace

ProductionBoxSettings fnDailyBoxSettings(const QString& screen)
{
    ProductionBoxSettings s;
    s.screen = screen;
    const QString traded = QString::fromLatin1(kCustomerCondition);
    if (screen == QStringLiteral("KNTQ0304")) {
        // A typed name among every customer sold to; the find button only the traded ones.
        s.customerEnterCondition = QStringLiteral("SELL_COM = 'Y'");
        s.customerNarrowCondition = QStringLiteral("SELL_COM = 'Y'");
    } else {
        s.customerEnterCondition = traded;
        s.customerNarrowCondition = traded;
        // Being non-empty, this also makes sbDailyBoxes install the handlers that look up a name
        // from a written code; KNTQ0304 leaves it empty.
        s.customerChangeCondition = traded;
        // The log's customer finder of F9 and the find button is set for digits, its buyer
        // finders' code column a digit wider.
        s.customerFinderInputMode = QStringLiteral("N");
        s.buyerCodeWidth = 10;
    }
    s.buyerFirst = false;
    s.openStylesOnly = true;
    // The day screens' style finders show the PO a digit wider, and Enter's heads it as a style.
    s.openStyleCodeWidth = 9;
    s.openStyleNarrowHeader = QStringLiteral("STYLE 코드 ");
    s.styleNarrowInputMode = QStringLiteral("N");
    s.styleInputMode = QStringLiteral("N");
    s.styleByGroup = false;
    return s;
}

std::shared_ptr<ProductionBoxState> sbDailyBoxes(const QString& screen, const ProductionBoxes& b)
{
    const ProductionBoxSettings s = fnDailyBoxSettings(screen);
    // The change condition doubles as the switch between the screens: set, a code is looked up as
    // it changes; empty, only clearing the code clears its name.
    const bool byCode = !s.customerChangeCondition.isEmpty();
    // The structures' own code handlers come first: the boxes' re-check of the sub-structure
    // follows them.
    const auto structureName = [byCode](cText* code, cText* name, const QString& table, const QString& codeCol,
                                        const QString& nameCol, std::function<QString()> condition) -> std::function<void()> {
        if (!byCode)
            return [code, name] {
                if (code->Text().trimmed().isEmpty()) name->setText({});
            };
        // The lookup may write the code box again, which would fire this same handler; the guard
        // ends that at the first level.
        auto g = guard();
        return [=] { g([&] { fnCodeToName(*code, *name, table, codeCol, nameCol, 1, condition(), true); }); };
    };
    // The filter is passed as a function so that it is worked out at each lookup from what the
    // boxes hold then, not once at setup.
    b.tfCode->Change = structureName(b.tfCode, b.tfName, QStringLiteral("MK_FORMATION"), QStringLiteral("TF_CODE"),
                                     QStringLiteral("TF_NAME"), [b] { return fnStructureWhere(b); });
    b.tfsCode->Change = structureName(b.tfsCode, b.tfsName, QStringLiteral("MK_TEXTILE_FORMATION"), QStringLiteral("TFS_CODE"),
                                      QStringLiteral("TFS_NAME"), [b] { return fnSubStructureWhere(b); });
    std::shared_ptr<ProductionBoxState> state = sbProductionBoxes(s, b);
    if (byCode) {
        // A buyer code written shows its name, then re-checks the buyer team as before.
        const std::function<void()> recheck = b.buyerCode->Change;
        // This handler has to be set after sbProductionBoxes, because it replaces the buyer's
        // Change and calls the earlier one itself.
        auto g = guard();
        b.buyerCode->Change = [b, recheck, g] {
            g([&] {
                fnCodeToName(*b.buyerCode, *b.buyerName, QStringLiteral("MK_BUYER"), QStringLiteral("BUY_CODE"), QStringLiteral("BUY_NAME"),
                             1, {}, true);
            });
            // Runs after the lookup and outside the guard, so the team is checked even when the
            // lookup was skipped as a nested run.
            if (recheck) recheck();
        };
    }
    return state;
}

void sbResolveEditedNames(const ProductionBoxes& b)
{
    // The order puts the buyer before its team and the structure before its sub-structure, so a
    // narrower lookup meets a parent that is already resolved. Missing boxes and boxes without a
    // handler are skipped.
    for (cText* name : {b.customerName, b.buyerName, b.divName, b.style, b.tfName, b.tfsName})
        if (name && name->isModified() && name->LostFocus) name->LostFocus();
}

void sbTypedListFollows(ComboBox* name, ComboBox* code)
{
    name->Change = [name, code] {
        const QString typed = name->Text().trimmed();
        // -1 stands for no match and also clears the code's selection. Both lists have to hold
        // their items in the same order, since the index found in one is used in the other; of
        // equal names the first wins.
        int found = -1;
        for (int i = 0; i < name->ListCount() && found < 0; ++i)
            if (name->List(i).trimmed() == typed) found = i;
        // Most keystrokes between two matches leave the code as it is, and then the children are
        // not checked again.
        if (code->ListIndex() == found) return;
        // The code moves without moving the name back over what is being typed; what follows
        // the code (the children's re-check) still runs.
        const std::function<void()> click = code->Click;
        code->Click = nullptr;
        code->setListIndex(found);
        code->Click = click;
        if (click) {
            // The code's Click may select in the name list, which would call back into the code;
            // the name's own Click is therefore off while it runs.
            const std::function<void()> nameClick = name->Click;
            name->Click = nullptr;
            const QString text = name->Text();
            click();
            // Click may have replaced the half-typed text with a list item; this puts back what
            // the user typed.
            if (name->Text() != text) name->setEditText(text);
            name->Click = nameClick;
        }
    };
}

std::vector<QStringList> fnReadRows(db::DbSession& db, int fields)
{
    std::vector<QStringList> rows;
    if (!db.EOF()) {
        db.MoveFirst();
        // A negative count, cast to size_t, would ask for an enormous reservation, so it is raised
        // to 0 first.
        rows.reserve(std::size_t(std::max(0, db.RecordCount())));
        // Surplus columns are dropped and missing ones are not filled up: a narrower result gives
        // shorter rows, which the row builders read as blanks.
        const int n = std::min(db.FieldCount(), fields);
        for (; !db.EOF(); db.MoveNext()) {
            QStringList r;
            r.reserve(fields);
            for (int i = 0; i < n; ++i) r << db.GData(i);
            rows.push_back(std::move(r));
        }
    }
    // Reached with and without rows, so an empty result is closed too.
    db.MClose();
    return rows;
}

void sbWriteDailyRows(fpSpread& ss, const std::vector<DailyGridRow>& rows, int cols, DailyGrid grid)
{
    // The earlier setting is restored at the end instead of simply switching drawing on, so a
    // caller that had it off keeps it off.
    const bool drawing = ss.ReDraw();
    ss.setReDraw(false);
    // Going through 0 drops the previous result's rows before the new ones are made, even when
    // both have the same number.
    ss.setMaxRows(0);
    ss.setMaxRows(int(rows.size()));
    // Colours one row from a given column to the last; block mode makes the colour apply to the
    // whole range and is switched off again for the cell writes that follow.
    const auto paint = [&](int row, int from, const QColor& back) {
        ss.Row = ss.Row2 = row;
        ss.Col = from;
        ss.Col2 = cols;
        ss.BlockMode = true;
        ss.setBackColor(back);
        ss.BlockMode = false;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        const DailyGridRow& r = rows[i];
        for (int c = 0; c < cols && c < r.cells.size(); ++c) ss.SetText(c + 1, row, r.cells[c]);
        if (r.kind == DailyRowKind::Average) {
            paint(row, 2, QColor(240, 240, 240));
            ss.AddCellSpan(1, row, 8, 1);
        } else if (r.kind == DailyRowKind::Subtotal) {
            paint(row, 2, QColor(240, 240, 240));
            ss.AddCellSpan(2, row, 6, 1);
            // Columns 9 and 10 hold the same production sum, so merging them shows it once.
            ss.AddCellSpan(9, row, 2, 1);
        } else if (r.kind == DailyRowKind::Total && grid == DailyGrid::Log) {
            paint(row, 1, QColor(230, 230, 230));
            ss.AddCellSpan(1, row, 7, 1);
            ss.AddCellSpan(9, row, 2, 1);
        }
        // Only the lines read are fitted to their text; the subtotal and total rows added under
        // them keep the grid's row height.
        if (grid != DailyGrid::Lines && r.kind == DailyRowKind::Data) ss.setRowHeight(row, ss.MaxTextRowHeight(row) + 3);
    }
    ss.setReDraw(drawing);
}

void sbDetailHandOver(const DetailHandOver& h)
{
    const QString id = QStringLiteral("KNTQ0305");
    if (!isScreenRegistered(id)) return;
    Screen* s = fnScreenLoad(id);
    if (!s) return;
    write(s, "NOWDate", h.from);
    write(s, "NOWDate1", h.to);
    write(s, "TxtCust_CODE", h.customerCode);
    write(s, "txtCust_NAME", h.customerName);
    write(s, "CBOTEAM_CODE", h.departmentCode);
    write(s, "CBOTEAM_NAME", h.departmentName);
    write(s, "TXTMACH_CODE", h.machineCode);
    // All three buttons are written, so a choice already on the screen does not survive; for scope
    // 0, 1 or 2 exactly one gets true.
    choose(s, "OPTALL", h.scope == 0);
    choose(s, "OPTHAE", h.scope == 1);
    choose(s, "OPTSMP", h.scope == 2);
    write(s, "TXTTF_CODE", h.structure);
    write(s, "TXTTF_NAME", h.structureName);
    write(s, "TXTTFS_CODE", h.subStructure);
    write(s, "TXTTFS_NAME", h.subStructureName);
    write(s, "TXTYARN_GUBUN", h.yarnKind);
    write(s, "TXTMACH_NAME", h.machineName);
    write(s, "CBODN", h.shift);
    // Comes after the last box because the screen queries when brought to the front and has to
    // find every condition in place.
    s->SetFocus();
}

void sbLogHandOver(const LogHandOver& h)
{
    const QString id = QStringLiteral("KNTQ0107_2");
    if (!isScreenRegistered(id)) return;
    Screen* s = fnScreenLoad(id);
    if (!s) return;
    write(s, "NOWDate", h.date);
    write(s, "TxtCust_CODE", h.customerCode);
    write(s, "TXTPO_NO", h.poNo);
    // Set before the focus is given, so the screen already carries the opener's mark when it comes
    // to the front.
    s->Tag = h.tag;
    s->SetFocus();
}

} // namespace queries
