#include "orders/worksheets/knti0200_grid_buttons.h"

#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/lookups/finders.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "orders/worksheets/knti0200_pages.h"
#include "orders/worksheet_rules.h"
#include "orders/worksheets/worksheet_store.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"

namespace orders {

namespace {

using platform::fnMsgBox;

bool yes(const QString& text, const QString& title)
{
    return fnMsgBox(text, platform::MB_YESNO | platform::MB_CRITICAL, title) == platform::ID_YES;
}

QString cell(Spread& ss, int col, int row) { return fnSSGetText(ss, col, row).trimmed(); }

QStringList shownYarns(Spread& ss)
{
    QStringList codes;
    for (int r = kFirstYarnRow; r < ss.MaxRows(); ++r)
        if (!cell(ss, kWsYarnCodeCol, r).isEmpty()) codes << cell(ss, kWsYarnCodeCol, r);
    return codes;
}

bool styleChosen(WorksheetPage& p)
{
    return !p.TXTSTYLE_NO->Text().trimmed().isEmpty() && !p.TxtCust_CODE->Text().trimmed().isEmpty();
}

// The loss rates stored for this worksheet and yarn, into the row; none found leaves the row.
void sbLossRates(WorksheetPage& p, int row)
{
    const WorksheetKey key = p.fnShownKey();
    bool number = false;
    const int serial = key.serial.trimmed().toInt(&number);
    const QString yarn = cell(*p.SS, kWsYarnCodeCol, row);
    if (!number || yarn.isEmpty()) return;
    db::DbSession& db = p.session();
    if (!db.OpenResult(QStringLiteral("SELECT LOSS_RATIO, LOSS_MAKE FROM MK_YARN "
                                      "WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND YARN_CODE = ?"),
                       {db::Value(key.po.toStdString()), db::Value(key.com.toStdString()),
                        db::Value(std::int64_t(serial)), db::Value(yarn.toStdString())}))
        return;
    if (!db.EOF()) {
        p.SS->SetText(kWsLossRatioCol, row, db.GData(0));
        p.SS->SetText(kWsLossMakeCol, row, db.GData(1));
    }
    db.MClose();
}

// A yarn brought into a row by the finder or by "원사 전체추가" is the clerk's input, as a typed
// share is: nothing is written until the grid is saved, so the row carries its letter and the
// unsaved-input question guards it.
void sbYarnRowTyped(Spread& ss, int row)
{
    if (cell(ss, 0, row).isEmpty()) ss.SetText(0, row, QStringLiteral("U"));
    ss.noteUserEdit();
}

void reload(WorksheetPage& p)
{
    const WorksheetKey key = p.fnShownKey();
    if (!key.serial.isEmpty()) fnLoadWorksheetGrid(p.session(), key, *p.SS);
}

} // namespace

QString fnStyleYarnCondition(const QString& customer, const QString& poNo, const QStringList& shownCodes)
{
    QString condition = QStringLiteral("a.PO_NO = ") + fnSqlStr(poNo.trimmed()) + QStringLiteral(" AND a.COM_CODE = ")
        + fnSqlStr(customer.trimmed());
    if (!shownCodes.isEmpty()) {
        QStringList quoted;
        for (const QString& c : shownCodes) quoted << fnSqlStr(c);
        condition += QStringLiteral(" AND a.YARN_CODE NOT IN (") + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return condition;
}

void sbYarnFind(WorksheetPage& p, int row)
{
    Spread& ss = *p.SS;
    // A row that holds a yarn (or a typed code) keeps it.
    if (!styleChosen(p) || row < kFirstYarnRow || row >= ss.MaxRows() || !cell(ss, kWsYarnNameCol, row).isEmpty()
        || !cell(ss, kWsYarnCodeCol, row).isEmpty())
        return;
    fnCodeFind_Dic(ss, QStringLiteral("원사 검색"),
                   QStringLiteral(" mk_syarn as a left join mk_yarn_code as b on b.yarn_code=a.yarn_code"),
                   QStringLiteral("a.yarn_code"), QStringLiteral("b.yarn_name"),
                   fnStyleYarnCondition(p.TxtCust_CODE->Text(), p.TXTPO_NO->Text(), shownYarns(ss)), QStringLiteral("A"),
                   kWsYarnCodeCol, row, QStringLiteral("일련번호"), 10, QStringLiteral("원 사 명"), 20, kWsYarnNameCol,
                   true);
    if (cell(ss, kWsYarnCodeCol, row).isEmpty()) return;
    sbLossRates(p, row);
    sbYarnRowTyped(ss, row);
}

void btnButton3_Click(WorksheetPage& p)
{
    Spread& ss = *p.SS;
    if (!styleChosen(p)) return;
    db::DbSession& db = p.session();
    if (!db.OpenResult(QStringLiteral("SELECT a.YARN_CODE, ISNULL(b.YARN_NAME, '') FROM MK_SYARN a "
                                      "LEFT JOIN MK_YARN_CODE b ON b.YARN_CODE = a.YARN_CODE WHERE ")
                       + fnStyleYarnCondition(p.TxtCust_CODE->Text(), p.TXTPO_NO->Text(), shownYarns(ss))
                       + QStringLiteral(" ORDER BY 2"))) {
        fnMsgBox(db.ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    QList<std::pair<QString, QString>> yarns;
    for (; !db.EOF(); db.MoveNext()) yarns.append({db.GData(0), db.GData(1)});
    db.MClose();
    if (yarns.isEmpty()) {
        fnMsgBox(QStringLiteral("이미 모든 원사를 선택하였습니다."), platform::MB_INFORMATION, QStringLiteral("전체원사등록"));
        return;
    }
    // Below the last yarn row that holds a code, into empty rows, with rows added as needed.
    int at = kFirstYarnRow;
    for (int r = ss.MaxRows() - 1; r >= kFirstYarnRow; --r)
        if (!cell(ss, kWsYarnCodeCol, r).isEmpty()) {
            at = r + 1;
            break;
        }
    for (const auto& [code, name] : yarns) {
        if (at >= ss.MaxRows()) sbWsGrid_AddYarnRow(ss);
        ss.SetText(kWsYarnCodeCol, at, code);
        ss.SetText(kWsYarnNameCol, at, name);
        sbLossRates(p, at);
        sbYarnRowTyped(ss, at);
        ++at;
    }
}

void btnButton8_Click(WorksheetPage& p)
{
    if (!p.screen().fnRightGate(ScreenRight::Delete)) return;
    Spread& ss = *p.SS;
    const int col = ss.ActiveCol();
    if (col < kFirstComboCol || cell(ss, col, 1).isEmpty()) return;
    if (!yes(QStringLiteral("현재 선택된 콤보를 삭제하시겠습니까?"), QStringLiteral("선택콤보삭제"))) return;
    fnDeleteCombination(p.session(), p.fnShownKey(), ss, col);
}

void btnButton9_Click(WorksheetPage& p)
{
    if (!p.screen().fnRightGate(ScreenRight::Delete)) return;
    Spread& ss = *p.SS;
    const int row = ss.ActiveRow();
    if (row < kFirstYarnRow || row >= ss.MaxRows() || cell(ss, kWsYarnCodeCol, row).isEmpty()) return;
    if (!yes(QStringLiteral("현재 선택된 원사를 삭제하시겠습니까?"), QStringLiteral("선택원사삭제"))) return;
    fnDeleteYarn(p.session(), p.fnShownKey(), ss, row);
}

void btnButton10_Click(WorksheetPage& p)
{
    if (!p.screen().fnRightGate(ScreenRight::Delete)) return;
    // Refused before the question: a worksheet not read has no stored yarns to delete.
    if (fnRefuseDeleteUnread(p.fnShownKey())) return;
    if (!yes(QStringLiteral("등록된 ") + p.TXTSTYLE_NO->Text().trimmed()
                 + QStringLiteral("원단의 모든 원사정보를\r\n삭제하시겠습니까?"),
             QStringLiteral("전체원사정보삭제")))
        return;
    if (!fnDeleteWorksheetYarns(p.session(), p.fnShownKey())) return;
    fnMsgBox(QStringLiteral("자료 삭제를 완료하였습니다. "), platform::MB_INFORMATION, QStringLiteral("자료 삭제 완료"));
    sbWsGrid_Reset(*p.SS);
    reload(p);
}

void BTNUPDATE1_Click(WorksheetPage& p)
{
    if (!p.screen().fnRightGate(ScreenRight::Save)) return;
    sbWsGrid_Totals(*p.SS);
    if (!fnCheckComboRatio(*p.SS, 0)) return;
    // What the save would refuse is told before its question, not after a Yes.
    if (!fnCheckWorksheetGrid(*p.SS)) return;
    if (fnMsgBox(QStringLiteral("원사사용비율을 수정하시겠습니까?"), platform::MB_YESNO | platform::MB_QUESTION,
            QStringLiteral("비율수정"))
        != platform::ID_YES)
        return;
    if (!fnSaveWorksheetGrid(p.session(), p.fnShownKey(), *p.SS)) return;
    // The whole grid is stored as shown; the header's typing (not written here) stays unsaved.
    p.SS->markEditsSaved();
    fnMsgBox(QStringLiteral("수정하였습니다. "), platform::MB_OK, QStringLiteral("수정완료"));
}

void sbWsGridButtons_Install(WorksheetPage& p)
{
    p.btnButton3->Click = [&p] { btnButton3_Click(p); };
    p.btnButton6->Click = [&p] { sbWsGrid_AddCombo(*p.SS); };
    p.btnButton7->Click = [&p] { sbWsGrid_AddYarnRow(*p.SS); };
    p.btnButton8->Click = [&p] { btnButton8_Click(p); };
    p.btnButton9->Click = [&p] { btnButton9_Click(p); };
    p.btnButton10->Click = [&p] { btnButton10_Click(p); };
    p.BTNUPDATE1->Click = [&p] { BTNUPDATE1_Click(p); };
    Spread& ss = *p.SS;
    ss.KeyDown = [&p](int& key, int) {
        if ((key == vbKeyF9 || key == vbKeyReturn) && p.SS->ActiveCol() == kWsYarnNameCol) sbYarnFind(p, p.SS->ActiveRow());
    };
    ss.Click = [&p](int col, int row) {
        if (col == kWsYarnNameCol) sbYarnFind(p, row);
    };
    ss.Change = [&p](int col, int row) {
        Spread& g = *p.SS;
        // A share typed sums its own column: the combination's number and name above the shares
        // are no part of a total, and another column's total stays as it stood (on a new grid,
        // not yet worked out).
        if (col < kFirstComboCol || row < kFirstYarnRow || row >= g.MaxRows()) return;
        if (sbWsGrid_ColumnTotal(g, col) > 100.001)
            fnMsgBox(QStringLiteral("해당콤보의 합계 비율이 100을 넘습니다. "), platform::MB_INFORMATION,
                QStringLiteral("합계비율 초과"));
    };
    // A share of 0 is no share.
    ss.LeaveCell = [&p](int col, int row, int, int, bool&) {
        Spread& g = *p.SS;
        const QString t = cell(g, col, row);
        if (col >= kFirstComboCol && row >= 1 && row < g.MaxRows() && (t == QLatin1String("0") || t == QLatin1String("0.00")))
            g.SetText(col, row, QString());
    };
}

} // namespace orders
