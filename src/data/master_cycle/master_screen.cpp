/*
 * Takes one record through its cycle: a query text is built from the bound field descriptors,
 * opened on the screen's session and filled into the controls, with a grid query beside it on
 * screens that show rows. msMode and msQueriedKey carry the state between steps: the record query
 * sets both, a reset empties the key, and fnRefuseChangedKey compares the key box with what they
 * hold. Form_Load has to come first, because it creates the session and binds the controls the
 * queries work on. Lookup pairs wired by sbLookupPair stay in a list that fnRefuseLookups goes
 * through again.
 */
#include "data/master_cycle/master_screen.h"

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"
#include "data/binding/bound_controls.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/binding/form_binding.h"
#include "data/lookups/lookups.h"
#include "data/binding/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "platform/dialogs.h"

// With kind "N", key column T.K, typed text 12 and scope T.A = 1, the condition is T.K = (select
// min(T.K) from T where 1 = 1 and T.K > '12' and T.A = 1) and T.A = 1. A kind other than F, L, N
// or P falls to the prefix search: 12 can match 12, 120 and 123, with 12 sorted first, and an
// empty key text becomes like '%', which puts the lowest key first.
QString fnMasterQueryText(const QString& table, const std::vector<FieldControlInfo>& fields,
                          const QString& keyColumn, const QString& keyText, const QString& kind, const QString& joins,
                          const QString& scope)
{
    const QString typed = keyText.trimmed();
    const QString held = scope.trimmed();
    const QString within = held.isEmpty() ? QString() : QStringLiteral(" and ") + held;
    // The key to go to: the first or last of the table, or the nearest beside the typed one.
    auto nearest = [&](const char* aggregate, const QString& beside) {
        // The constant 1 = 1 lets the neighbour test and the scope both begin with "and",
        // whichever of them is empty.
        return keyColumn + QStringLiteral(" = (select ") + QLatin1String(aggregate) + QLatin1Char('(') + keyColumn
            + QStringLiteral(") from ") + table + QStringLiteral(" where 1 = 1") + beside + within + QLatin1Char(')');
    };
    QString condition;
    if (kind == QLatin1String("F"))
        condition = nearest("min", {});
    else if (kind == QLatin1String("L"))
        condition = nearest("max", {});
    else if (kind == QLatin1String("N"))
        condition = nearest("min", QStringLiteral(" and ") + keyColumn + QStringLiteral(" > ") + fnSqlStr(typed));
    else if (kind == QLatin1String("P"))
        condition = nearest("max", QStringLiteral(" and ") + keyColumn + QStringLiteral(" < ") + fnSqlStr(typed));
    else
        condition = keyColumn + QStringLiteral(" like '") + fnSqlLikeText(typed) + QStringLiteral("%'");
    // The scope is repeated outside the subquery because a key value found inside the scope may
    // also occur on rows outside it.
    return fnSelectList_Fields(table, fields) + QStringLiteral("\n  from ") + table + QLatin1Char('\n') + joins
        + QStringLiteral(" where ") + condition + within + QStringLiteral(" order by ") + keyColumn;
}

MasterScreen::MasterScreen(const QString& name, const QString& table, QWidget* parent) : Screen(name, parent)
{
    P.table = table;
}

// The order matters: the counters go to zero before the hooks that count with them, and the reset
// comes last because it clears and focuses controls those hooks have bound. On a first load msMode
// is still empty, so the reset does not ask its question about a queried record.
void MasterScreen::Form_Load()
{
    setOfferedButtons(P.offered);
    mDb = NewSession();
    miFieldCnt = 0;
    sbForm_FieldInit();
    miDicCnt = 0;
    sbForm_DicInit();
    miColCnt = 0;
    sbSS_ColumnInit();
    sbListFill();
    if (P.resetOnLoad)
        Data_Insert();
}

void MasterScreen::Form_Activate()
{
    if (!sbForm_Activate())
        return;
    if (P.handOver == CustomerHandOver::None || !P.custCodeBox) {
        sbFirstAction();
        return;
    }
    // A customer handed over replaces the one shown, but only after the unsaved-input question;
    // staying leaves the globals set, so the next activation asks again.
    if (!gsCustCode.isEmpty()) {
        if (!fnConfirmLeave())
            return;
        P.custCodeBox->setText(gsCustCode);
        if (P.custNameBox)
            P.custNameBox->setText(gsCustName);
        // The hook runs with the new customer already in the boxes and before the query, so it can
        // still prepare what the query goes by.
        sbHandOverTaken();
        Data_Query();
        // With the globals emptied, the next activation takes the branch below, finds the customer
        // box filled and leaves the screen alone. Under Keep they stay set, and an activation
        // takes the customer again.
        if (P.handOver == CustomerHandOver::Empty) {
            gsCustCode.clear();
            gsCustName.clear();
        }
    } else if (P.custCodeBox->Text().trimmed().isEmpty()) {
        Data_Insert();
    }
}

// An index outside mFields, not just -1, falls back to the first field flagged as key. The pointer
// returned leads into mFields, so it must not be held across a change to that vector; it is null
// when no key is bound.
const FieldControlInfo* MasterScreen::navigationKey() const
{
    if (P.keyField >= 0 && std::size_t(P.keyField) < mFields.size())
        return &mFields[std::size_t(P.keyField)];
    for (const FieldControlInfo& f : mFields)
        if (fnHasFlag(f.Flags, FLD_KEY))
            return &f;
    return nullptr;
}

QString MasterScreen::fnKeyText() const
{
    const FieldControlInfo* key = navigationKey();
    return key ? data::fnControlText(key->Ctrl).trimmed() : QString();
}

// A bare field name gets the record table in front, since a joined table may have a column of the
// same name: CODE in table CUST becomes CUST.CODE, while C.CODE stays as it is.
QString MasterScreen::fnKeyColumn() const
{
    const FieldControlInfo* key = navigationKey();
    if (!key)
        return {};
    return key->FieldName.contains(QLatin1Char('.')) ? key->FieldName : P.table + QLatin1Char('.') + key->FieldName;
}

QString MasterScreen::fnQueryText(const QString& kind) const
{
    if (!navigationKey())
        return {};
    return fnMasterQueryText(P.table, mFields, fnKeyColumn(), fnKeyText(), kind, fnJoins(), fnScope());
}

void MasterScreen::sbQueryFailed()
{
    const QString error = mDb->ErrorText();
    data::sbStatusLine(gsMsg(20));
    // The screen stays with what the clerk typed: a second try usually gets past the fault.
    platform::Dialogs::current().msgBox(error.isEmpty() ? gsMsg(20) : error, platform::MB_EXCLAMATION, gsMsgTitle());
}

bool MasterScreen::fnConfirmLeave()
{
    // Besides the keys, a display box (a name looked up, never written) typed into is a search
    // for where to go too, as the customer's name typed for its finder is.
    std::vector<QWidget*> keys;
    for (const FieldControlInfo& f : mFields)
        if (fnHasFlag(f.Flags, FLD_KEY) || fnHasFlag(f.Flags, FLD_DISPLAY)) keys.push_back(f.Ctrl);
    keys.push_back(P.custCodeBox);
    keys.push_back(P.custNameBox);
    return fnConfirmUnsavedBesides(keys);
}

bool MasterScreen::fnDataQuery(const QString& kind)
{
    // Cleared before the early returns, so a refused or failed query is not taken for one that
    // found nothing.
    mbFoundNone = false;
    if (!navigationKey() || !fnConfirmLeave())
        return false;
    sbQueryProceeds();
    if (!mDb->OpenResult(fnQueryText(kind), 1, 3)) {
        sbQueryFailed();
        return false;
    }
    mbFoundNone = mDb->EOF();
    if (fnNavigateStatus(*mDb, msMode, kind))
        return false;
    if (mDb->EOF()) { // before the first reset an empty result is no record either
        mDb->MClose();
        return false;
    }
    sbForm_FillFromResult(*mDb, mFields);
    mDb->MClose();
    msMode = gsModeQuery;
    // The key is read back from the box after the fill, so it is the record's full key and not the
    // typed prefix: typing 12 and finding 1234 stores 1234. Mode and key are both set before
    // sbAfterQuery, which may rely on them.
    msQueriedKey = fnKeyText();
    sbAfterQuery();
    return true;
}

bool MasterScreen::fnDataQueryWithGrid(const QString& kind)
{
    // The descriptors hold only pointers to the controls, so copying them does not save what the
    // controls show; texts and enabled states are collected separately below.
    const std::vector<FieldControlInfo> fields = mFields;
    struct Shown {
        QString text;
        bool enabled = false;
        bool linkedEnabled = false;
    };
    std::vector<Shown> shown;
    for (const FieldControlInfo& f : mFields) {
        Shown one;
        // A number is kept by its value with 17 significant digits, enough to bring back the same
        // double, where the displayed text might be rounded.
        if (const auto* number = qobject_cast<const cFloat*>(f.Ctrl))
            one.text = QString::number(number->Value(), 'g', 17);
        else if (f.Ctrl)
            one.text = data::fnControlText(f.Ctrl);
        one.enabled = f.Ctrl && f.Ctrl->isEnabled();
        one.linkedEnabled = f.Linked && f.Linked->isEnabled();
        shown.push_back(one);
    }
    const QString mode = msMode;
    const QString key = msQueriedKey;
    // The qualified call bypasses virtual dispatch, so an override of fnDataQuery can call this
    // method without recursing. The base query returns false only before it fills the controls, so
    // there is nothing to put back here.
    if (!MasterScreen::fnDataQuery(kind))
        return false;
    // A grid query that fails to open has not touched the rows, so the old header put back below
    // matches them again.
    if (fnDataSSQuery())
        return true;
    for (std::size_t i = 0; i < mFields.size() && i < shown.size(); ++i) {
        const FieldControlInfo& f = mFields[i];
        if (f.Ctrl) {
            data::sbControlSetText(f.Ctrl, shown[i].text);
            f.Ctrl->setEnabled(shown[i].enabled);
        }
        if (f.Linked)
            f.Linked->setEnabled(shown[i].linkedEnabled);
    }
    mFields = fields;
    msMode = mode;
    msQueriedKey = key;
    // Putting the texts back is not typing, and the question over unsaved input has already been
    // answered.
    sbForm_MarkClean();
    return false;
}

// The customer box, where there is one, takes precedence over the key box. Parent key CUST in grid
// table ORD with A01 in the box gives ORD.CUST = 'A01'; without a parent key the condition is
// empty and the whole table is read.
QString MasterScreen::fnGridCondition() const
{
    if (P.gridParentKey.isEmpty())
        return {};
    const QString key = P.custCodeBox ? P.custCodeBox->Text().trimmed() : fnKeyText();
    return P.gridTable + QLatin1Char('.') + P.gridParentKey + QStringLiteral(" = ") + fnSqlStr(key);
}

// An empty result counts as success too; false means there is no grid or the statement failed. The
// mode set here replaces the one the record query set, so a header found without rows ends in the
// insert mode.
bool MasterScreen::fnDataSSQuery()
{
    if (!mGrid)
        return false;
    const QString table = P.gridTable.isEmpty() ? P.table : P.gridTable;
    QString sql = fnSelectList_Columns(table, mColumns) + QStringLiteral("\n  from ") + table;
    if (const QString condition = fnGridCondition(); !condition.isEmpty())
        sql += QStringLiteral("\n where ") + condition;
    if (!P.gridOrder.isEmpty())
        sql += QStringLiteral("\n order by ") + P.gridOrder;
    if (!mDb->OpenResult(sql, 1, 3)) {
        sbQueryFailed();
        return false;
    }
    if (mDb->EOF()) {
        sbSSClear(*mGrid, 1, mGrid->MaxRows(), 1);
        for (int col : P.unlockOnEmpty)
            sbSSColUnlock(*mGrid, col);
        msMode = gsModeInsert;
    } else {
        mGrid->setReDraw(false);
        sbSS_FillFromResult(*mDb, *mGrid, mColumns);
        mGrid->setReDraw(true);
        msMode = gsModeQuery;
    }
    mDb->MClose();
    // Filling or clearing the cells is not input, so the grid's edits are marked saved before
    // anyone can be asked about them.
    mGrid->markEditsSaved();
    return true;
}

void MasterScreen::Data_Find()
{
    if (P.findSource.isEmpty() || mDic.empty() || !fnConfirmLeave())
        return;
    // True here means a record was picked, the opposite of fnCodeFind in fnOpenLookupFinder, which
    // returns true when it was closed without a choice.
    if (!fnCodeFindMulti(mDic, QStringLiteral("자료찾기"), P.table, P.findSource, QStringLiteral("A"),
                         P.findStartOption, P.findStay, P.findInputMode, P.findOption))
        return;
    // The pick says which record to show; nothing of it is input to keep.
    sbForm_MarkClean();
    Data_Query();
}

bool MasterScreen::fnConfirmReset()
{
    return fnAskReset();
}

void MasterScreen::sbClearView()
{
    sbForm_Clear(mFields);
    if (mGrid)
        sbSSClear(*mGrid, 1, mGrid->MaxRows(), 1);
}

// At most one question is asked, and a refusal returns before anything is cleared. The steps after
// it build on each other: clear, put the customer back, set defaults, mark saved.
void MasterScreen::Data_Insert()
{
    // Unsaved input has its own question (save, drop or stay); otherwise a queried record is
    // only cleared when the user says so.
    if (fnHasUnsavedInput()) {
        if (!fnConfirmUnsaved())
            return;
    } else if (msMode == gsModeQuery && !fnConfirmReset()) {
        return;
    }
    sbClearView();
    msMode = gsModeInsert;
    msQueriedKey.clear();
    // Comes after the clearing, which may have emptied the customer boxes, and before the
    // defaults, which may depend on the customer.
    if (P.handOver == CustomerHandOver::Keep && P.custCodeBox) {
        P.custCodeBox->setText(gsCustCode);
        if (P.custNameBox)
            P.custNameBox->setText(gsCustName);
    }
    sbSetDefaults();
    // Has to follow the defaults, or they would count as unsaved input at the next query or reset.
    sbMarkSaved();
    // The rights check again, for the toolbar it sets: a refusal leaves only Exit on and the
    // screen open with what it shows (every save and delete asks the right afresh anyway).
    if (P.resetChecksRights)
        fnForm_CheckAuth();
    if (const FieldControlInfo* key = navigationKey(); key && key->Ctrl && key->Ctrl->isVisible())
        key->Ctrl->setFocus();
}

// Applies only in the query mode, as a new record has no queried key to differ from. Case is
// ignored: a record queried as AB1 passes with ab1 in the box, but not with AB2.
bool MasterScreen::fnRefuseChangedKey()
{
    if (msMode != gsModeQuery)
        return false;
    const QString now = fnKeyText();
    if (now.compare(msQueriedKey, Qt::CaseInsensitive) == 0)
        return false;
    platform::Dialogs::current().msgBox(
        fnWorkText({"조회한 자료(%1)와 코드 칸의 코드(%2)가 다릅니다.\n다시 조회한 후 처리하십시오.",
                    "Dữ liệu đã tra cứu (%1) khác với mã trong ô mã (%2).\nVui lòng tra cứu lại rồi xử lý."})
            .arg(msQueriedKey, now),
        platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
    return true;
}

// An empty code is passed over, so leaving a lookup blank does not stop the save. The first code
// refused gets the focus and ends the check, leaving later pairs unasked.
bool MasterScreen::fnRefuseLookups()
{
    for (const BoundLookup& l : lookups_) {
        if (!l.lookup.checkAtSave || l.code->Text().trimmed().isEmpty())
            continue;
        const int found = fnCodeAtSave(*l.code, *l.name, l.lookup.table, l.lookup.codeColumn, l.lookup.nameColumn,
                                       l.lookup.condition);
        if (found == 1)
            continue;
        // Only a result of 0 brings up the box here; other results besides 1 refuse the save
        // without a message from this method.
        if (found == 0)
            platform::Dialogs::current().msgBox(gsMsg(27), platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        l.code->setFocus();
        return true;
    }
    return false;
}

// A null box counts as a search box. That test comes first, so a customer box the screen does not
// have cannot be confused with a real one.
bool MasterScreen::fnIsSearchBox(const QWidget* box) const
{
    if (!box || box == P.custCodeBox || box == P.custNameBox)
        return true;
    for (const FieldControlInfo& f : mFields)
        if (f.Ctrl == box && (fnHasFlag(f.Flags, FLD_KEY) || fnHasFlag(f.Flags, FLD_DISPLAY)))
            return true;
    return false;
}

bool MasterScreen::fnOpenLookupFinder(const BoundLookup& l)
{
    const LookupPair& k = l.lookup;
    // The marks are taken before the finder opens, so they can be put back as they were instead of
    // simply cleared: text typed earlier in a search box keeps its mark.
    const bool codeWas = controls::isUserEdited(l.code), nameWas = controls::isUserEdited(l.name);
    const bool closed = fnCodeFind(k.title, k.table, k.codeColumn, k.nameColumn, k.condition, QStringLiteral("A"), l.code,
                                   k.codeHeader, k.codeWidth, k.nameHeader, k.nameWidth, l.name, false, k.inputMode,
                                   k.searchField, 0);
    // The finder marks what it chose as typed; a choice in a box a search goes by (a key, the
    // customer) says where to go, no input to keep.
    if (!closed && fnIsSearchBox(l.code)) {
        controls::setUserEdited(l.code, codeWas);
        controls::setUserEdited(l.name, nameWas);
    }
    if (!closed && k.afterChoice)
        k.afterChoice();
    return !closed;
}

void MasterScreen::sbLookupPair(cText& codeBox, cText& nameBox, const LookupPair& lookup)
{
    lookups_.push_back({&codeBox, &nameBox, lookup});
    // The handlers capture a copy, since a reference into lookups_ would dangle once a later
    // push_back moves the elements.
    const BoundLookup l = lookups_.back();
    codeBox.FindRequest = [this, l] { fnOpenLookupFinder(l); };
    // The handler already on the box is kept and called from the new one. One assigned after this
    // call would replace the lookup instead of joining it.
    auto codeKeys = codeBox.KeyDown;
    codeBox.KeyDown = [this, l, codeKeys](int& key, int shift) {
        if (key == vbKeyF9) {
            // Zeroing the key uses up F9, and the return keeps it from the earlier handler.
            key = 0;
            fnOpenLookupFinder(l);
            return;
        }
        controls::fire(codeKeys, key, shift);
    };
    auto codeLeft = codeBox.LostFocus;
    // The name is looked up before the earlier handler runs, so that handler sees the lookup's
    // outcome.
    codeBox.LostFocus = [l, codeLeft] {
        fnCodeToName(*l.code, *l.name, l.lookup.table, l.lookup.codeColumn, l.lookup.nameColumn, 1, l.lookup.condition);
        controls::fire(codeLeft);
    };
    auto nameKeys = nameBox.KeyDown;
    nameBox.KeyDown = [this, l, nameKeys](int& key, int shift) {
        if (key == vbKeyF9) {
            key = 0;
            fnOpenLookupFinder(l);
            return;
        }
        // Unlike F9, Enter is not used up: after the lookup and afterEnter it still reaches the
        // earlier handler.
        if (key == vbKeyReturn) {
            fnCodeToName(*l.code, *l.name, l.lookup.table, l.lookup.codeColumn, l.lookup.nameColumn,
                         l.lookup.nameEnterMode, l.lookup.condition);
            if (l.lookup.afterEnter)
                l.lookup.afterEnter();
        }
        controls::fire(nameKeys, key, shift);
    };
}
