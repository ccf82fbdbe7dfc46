#pragma once
// The master screen cycle: what every master screen does with its records, written once and
// driven by the screen's parameters (MasterParams). Four shapes derive from MasterScreen:
//   RegistrationScreen  one record in bound controls, found by its key;
//   HeaderGridScreen    a header key in bound controls and that key's rows in a grid;
//   ListRecordScreen    a grid listing a parent key's records, a click bringing one into the form;
//   GridOnlyScreen      every record of the table in one grid.
// A screen sets its parameters in its constructor, binds its controls in sbForm_FieldInit (and
// its grid in sbSS_ColumnInit, its finder in sbForm_DicInit), and overrides the hooks where it
// deviates from the cycle.
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "app/screen.h"
#include "data/binding/descriptors.h"
#include "data/binding/form_save.h"

class Spread;
class cText;
namespace controls {
class LineBox;
}
namespace db {
class DbSession;
}

// How a customer's sub-screen takes the customer the customer master hands over in gsCustCode /
// gsCustName.
enum class CustomerHandOver {
    None,  // not a sub-screen
    Keep,  // takes it and leaves it set (a reset puts it back into the customer boxes)
    Empty, // takes it and empties it
};

// What follows a successful single-record delete.
enum class DeleteFollowUp {
    BoxThenNext,    // the "deleted" box, then the next record
    NextOrLast,     // no box; the next record, or the last one when none follows
};

// The parameters a master screen fills in; the defaults are the cycle's.
struct MasterParams {
    QString table;       // the record table: FROM of the record query, target of the saves
    int keyField = -1;   // the key box: a descriptor index; -1 the first key field
    QString joins;       // the display joins of the record query, each ending in "\r\n"
    QString scope;       // a condition held on every record query and move ("" none)
    QList<int> offered = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; // toolbar operations left enabled
    bool resetOnLoad = true;
    bool resetChecksRights = false; // the reset runs the rights check again
    DeleteFollowUp deleteFollowUp = DeleteFollowUp::BoxThenNext;

    // Data_Find: the multi-column finder over `findSource` (" from ... where 1 = 1 ...") with
    // the find dictionary; an empty source offers no find.
    QString findSource;
    int findStartOption = 1;
    QString findInputMode = QStringLiteral("E");
    int findOption = 0;
    bool findStay = true; // false: a choice moves the focus on by one Tab, as after a code finder

    // Sub-screens of the customer master: the hand-over and the screen's customer boxes.
    CustomerHandOver handOver = CustomerHandOver::None;
    controls::LineBox* custCodeBox = nullptr;
    controls::LineBox* custNameBox = nullptr;

    // Grid shapes: the grid's table, its parent key column (compared with the key box), its
    // order, the grid save's confirmation kind and the columns unlocked when the query is empty.
    QString gridTable;
    QString gridParentKey;
    QString gridOrder;
    int gridConfirm = 1;
    QList<int> unlockOnEmpty;
};

// A code box and a name box bound to one lookup table (the cycle's code/name lookup pair).
struct LookupPair {
    QString title;       // finder title
    QString table;
    QString codeColumn;
    QString nameColumn;
    QString condition;   // "" for none
    QString codeHeader;
    int codeWidth = 10;
    QString nameHeader;
    int nameWidth = 27;
    QString inputMode = QStringLiteral("N");
    QString searchField = QStringLiteral("C");
    int nameEnterMode = 1; // Enter in the name box: 1 looks up by the code box, 2 by the name box
    bool checkAtSave = true; // the code is looked up again when the record is saved
    std::function<void()> afterChoice; // what follows a choice in the finder
    std::function<void()> afterEnter;  // what follows Enter's lookup in the name box
};

// The record query of kind "V" (the key begins with `keyText`), "F" (the lowest key), "L" (the
// highest), "N" (the lowest above `keyText`), "P" (the highest below it), ordered by the key.
// The key text is trimmed and always reaches the statement as a quoted literal; `scope` narrows
// the record and the aggregate alike.
QString fnMasterQueryText(const QString& table, const std::vector<FieldControlInfo>& fields,
                          const QString& keyColumn, const QString& keyText, const QString& kind, const QString& joins,
                          const QString& scope = {});

class MasterScreen : public Screen {
    Q_OBJECT
public:
    MasterScreen(const QString& name, const QString& table, QWidget* parent = nullptr);

    // "" before the first reset, "추가" a new record, "조회" a queried one.
    const QString& ModeText() const { return msMode; }
    const MasterParams& Params() const { return P; }

    // The record query into the bound controls. True when a record was found and shown.
    virtual bool fnDataQuery(const QString& kind);
    // The grid query of the grid shapes. True when it ran.
    virtual bool fnDataSSQuery();
    // The statement fnDataQuery runs.
    QString fnQueryText(const QString& kind) const;

    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    // The finder over the find dictionary; a choice queries the chosen record.
    void Data_Find() override;
    // The reset for a new record: asked first when a queried record (or unsaved input) is shown.
    void Data_Insert() override;

    void Form_Load() override;
    // Rights and title, then the first action: the customer hand-over, or sbFirstAction.
    void Form_Activate() override;

    // The key the shown record was queried by ("" when none is shown).
    const QString& QueriedKey() const { return msQueriedKey; }

    // Wires a lookup pair: the code box's finder button and F9 open the finder, leaving the code
    // box looks the name up, F9 and Enter in the name box look up again. The pair is checked again
    // at save time when it says so.
    void sbLookupPair(cText& codeBox, cText& nameBox, const LookupPair& lookup);

protected:
    // ---- What the screen fills in ----
    // Binds the controls: sbForm_AddField(mFields, ..., miFieldCnt).
    virtual void sbForm_FieldInit() = 0;
    // The find dictionary: sbDic_AddDef(mDic, ..., miDicCnt, ...).
    virtual void sbForm_DicInit() {}
    // The grid columns of the grid shapes: sbSS_AddColumn(mColumns, *mGrid, ..., miColCnt).
    virtual void sbSS_ColumnInit() {}
    // The screen's list fills, after the columns.
    virtual void sbListFill() {}
    // The first action of an activation of a screen that is not a customer sub-screen.
    virtual void sbFirstAction() {}
    // Steps of the hand-over between taking the customer and its query.
    virtual void sbHandOverTaken() {}
    // The screen's defaults of a new record.
    virtual void sbSetDefaults() {}
    // After the record query filled the controls (the mode is "조회").
    virtual void sbAfterQuery() {}
    // The question over typed input let a query go on (its statement runs next).
    virtual void sbQueryProceeds() {}
    // The save rule; false stops the save before any transaction.
    virtual bool fnBusinessRule() { return true; }
    // Checks before a delete; false stops it.
    virtual bool fnDeleteRule() { return true; }
    // Inside the save's transaction, before the record is written (numbering reads here, so the
    // number it reads stays free until the record is written). True when the save must stop; the
    // transaction is then rolled back.
    virtual bool fnBeforeWrite() { return false; }
    // What a screen saves after its record, in the same transaction; true when it failed.
    virtual bool fnSaveDetails() { return false; }
    // The display joins and the held condition of the record query (by default the parameters').
    virtual QString fnJoins() const { return P.joins; }
    virtual QString fnScope() const { return P.scope; }
    // The grid query's condition; by default the grid's parent key equals the key box.
    virtual QString fnGridCondition() const;
    // The reset question; false keeps what is shown.
    virtual bool fnConfirmReset();
    // Clears what the shape shows for a new record.
    virtual void sbClearView();

    // ---- The cycle's own steps ----
    // The record's key box still holds the key it was queried by; otherwise a box says so and the
    // save or delete is refused (a search that put another code into the box must never make the
    // shown record's data another's). True when refused.
    bool fnRefuseChangedKey();
    // The unsaved-input question before a query; typing the key to look for (or a name looked up,
    // which is never written) is no input to keep.
    bool fnConfirmLeave();
    // The boxes a search goes by (keys, names looked up, the customer): what is typed or chosen
    // there says where to go, no input to keep.
    bool fnIsSearchBox(const QWidget* box) const;
    // The lookups marked for it, asked again; true when one refuses the save.
    bool fnRefuseLookups();
    const FieldControlInfo* navigationKey() const;
    QString fnKeyText() const;
    QString fnKeyColumn() const;
    // A query that cannot run: the database's words (message 20 when it gave none), the screen kept.
    void sbQueryFailed();
    // The record query, then the grid query of a screen showing a header and its rows. Rows that
    // cannot be read put the record shown before back whole (its boxes, its key and mode), the
    // error box already shown: the header never names one record beside another's rows, which a
    // save would then write under the wrong key. True when both were read.
    bool fnDataQueryWithGrid(const QString& kind);

    MasterParams P;
    QString msMode;
    QString msQueriedKey;
    // The last record query ran and found no record (not refused, not failed).
    bool mbFoundNone = false;
    db::DbSession* mDb = nullptr;
    std::vector<FieldControlInfo> mFields;
    int miFieldCnt = 0;
    int& miNavKey = P.keyField; // the descriptor the queries go by; -1: the first key field
    QString& msTable = P.table;
    std::vector<LookupColumnDef> mDic;
    int miDicCnt = 0;
    Spread* mGrid = nullptr;
    std::vector<GridColumnInfo> mColumns;
    int miColCnt = 0;

private:
    struct BoundLookup {
        cText* code;
        cText* name;
        LookupPair lookup;
    };
    std::vector<BoundLookup> lookups_;
    bool fnOpenLookupFinder(const BoundLookup& l);
};
