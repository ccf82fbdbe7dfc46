#pragma once
// The single-record shape of the master screen cycle: one record of one table, bound to the
// screen's controls through its field descriptors, queried and navigated by its key, and saved
// and deleted through the form save inside a transaction.
#include "data/master_cycle/master_screen.h"

class RegistrationScreen : public MasterScreen {
    Q_OBJECT
public:
    RegistrationScreen(const QString& name, const QString& table, QWidget* parent = nullptr);

    // The save rule, then (inside one transaction) fnBeforeWrite, the form save and
    // fnSaveDetails; the record is queried again after it was saved.
    void Data_Save() override;
    // Deletes the queried record (after the code-in-use check of the form save), then the
    // delete follow-up.
    void Data_del() override;

protected:
    // The delete follow-up of the parameters; the mode is "추가" when it runs.
    virtual void sbAfterDelete();
};
