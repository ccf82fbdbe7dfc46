#pragma once
// The base of the registration screens: one record of one table, bound to the screen's controls
// through its field descriptors, queried and navigated by its key, and saved and deleted through
// the form save inside a transaction. A screen names its table, binds its controls in
// sbForm_FieldInit and adds its own rules through the hooks below.
#include <vector>

#include "app/screen.h"
#include "data/descriptors.h"

namespace db {
class DbSession;
}

class RegistrationScreen : public Screen {
    Q_OBJECT
public:
    RegistrationScreen(const QString& name, const QString& table, QWidget* parent = nullptr);

    // "V" the record whose key begins with the key box's text, "F" first, "P" previous, "N" next,
    // "L" last. True when a record was found and shown. Unsaved input is asked about first.
    bool fnDataQuery(const QString& kind);

    void Data_Query() override { fnDataQuery(QStringLiteral("V")); }
    void Data_Top() override { fnDataQuery(QStringLiteral("F")); }
    void Data_Previous() override { fnDataQuery(QStringLiteral("P")); }
    void Data_Next() override { fnDataQuery(QStringLiteral("N")); }
    void Data_Bottom() override { fnDataQuery(QStringLiteral("L")); }
    // A new record: the controls cleared (after fnConfirmReset when a queried record is shown, and
    // the unsaved-input question).
    void Data_Insert() override;
    // The screen's rules, then the form save (and fnSaveDetails) in one transaction; the record
    // is queried again after it was saved.
    void Data_Save() override;
    // Deletes the queried record and moves to the next one.
    void Data_del() override;

    void Form_Load() override;

    // "추가" a new record, "조회" a queried one.
    const QString& ModeText() const { return msMode; }
    // The query Data_Query and the moves run.
    QString fnQueryText(const QString& kind) const;

protected:
    // Binds the controls: sbForm_AddField(mFields, ..., miFieldCnt). The first key field is the
    // one the queries and moves go by, unless the screen sets miNavKey.
    virtual void sbForm_FieldInit() = 0;
    // The outer joins of the display fields, each ending in "\r\n".
    virtual QString fnJoins() const { return {}; }
    // A condition that narrows every query and move (the keys the screen holds fixed), or "".
    virtual QString fnScope() const { return {}; }
    // The screen's own checks before a save; false stops it.
    virtual bool fnBusinessRule() { return true; }
    // The screen's own checks before a delete; false stops it.
    virtual bool fnDeleteRule() { return true; }
    // What a header-and-grid screen saves after the header, in the same transaction; true when it failed.
    virtual bool fnSaveDetails() { return false; }
    // Asked before a queried record is cleared for a new one; false keeps it.
    virtual bool fnConfirmReset() { return true; }
    // The screen's defaults of a new record.
    virtual void sbSetDefaults() {}

    std::vector<FieldControlInfo> mFields;
    int miFieldCnt = 0;
    int miNavKey = -1; // the descriptor the queries go by; -1: the first key field
    QString msTable;
    QString msMode;
    db::DbSession* mDb = nullptr;

private:
    const FieldControlInfo* navigationKey() const;
};
