#pragma once
// KNTI0901_1 "해솔비나 SCM 자료 전송": hands one day's yarn receipts and returns, production or
// fabric shipments of one customer (by default the subsidiary, "0003") to the subsidiary's
// supply-chain system through the four transfer procedures on the screen's SCM connection
// (scm/scm_connection.h), unless the subsidiary has approved documents of the mill that day.
// Decisions of this screen:
// - A date that is no date or no customer is refused before any statement runs.
// - The SCM connection is opened on load without a box; one that would not open is tried again
//   by the next run, which shows the reason and stops when it still fails.
// - Sending to another firm takes the screen's save right; the buttons ask for it.
// - An approval count that cannot be read stops the run: a day whose approval is unknown is not
//   handed over.
// - A check on the mill's tables that cannot be read shows its error; the screen stays.
// - A day whose log still names documents is run even when the mill has none of the kind left
//   that day: the run withdraws them at the subsidiary.
// - After a procedure's error text no completion box follows; the yarn run says which of
//   receipts and returns went through.
#include <memory>
#include <optional>

#include "app/screen.h"
#include "data/feedback.h"

class cText;
class dDate;
class btnButton;

namespace db {
class Connection;
class DbSession;
}

class KNTI0901_1 : public Screen {
    Q_OBJECT
public:
    KNTI0901_1();

    dDate* DATNOWDate;
    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    btnButton* BTNYARN;
    btnButton* BTNMAKE;
    btnButton* BTNCHULHA;

    void Form_Load() override;
    void Data_Query() override {}
    void Data_Insert() override;
    void Data_Exit() override;
    void sbForm_Default();

    // The three buttons' runs.
    void BTNYARN_Click();
    void BTNMAKE_Click();
    void BTNCHULHA_Click();

    // The SCM connection (nullptr when it could not be opened).
    std::shared_ptr<db::Connection> ScmConnection() const { return scm_; }

private:
    enum class Kind { Make, Chulha };
    // The refusals before anything runs; true when the run may go on.
    bool fnRunAllowed();
    // The approval count of `table`: true (after its box) when the run must stop there: documents
    // of the day approved, or the count could not be read. The run's hourglass `wait` ends before
    // the box.
    bool fnStopsAtApprovalCount(const QString& table, std::optional<data::WaitCursor>& wait);
    // Whether the day has anything of the procedure's kind to hand over: rows of the mill for the
    // check, or documents the day's log still names; nullopt (after its box, `wait` ended before
    // it) when either failed.
    std::optional<bool> fnDayHasWork(const QString& sql, const QString& procedure, std::optional<data::WaitCursor>& wait);
    // Sends the procedure; its error text, or the reason it could not be sent.
    QString fnSend(const QString& procedure);
    void sbRunOne(Kind kind);
    std::shared_ptr<db::Connection> scm_;
    QString scmError_;
};
