/*
 * Shows, totals and saves the MK_GAMA rows of one base date. A query takes an image of the date's
 * rows, reads the rows into the grid and sums the two count columns; a save checks the date and
 * counts, compares the image inside the transaction, writes the rows marked I, U or D and reads
 * the date again. mRowsDate and mRowsRead link the two: they hold the date the shown rows came
 * from and how they stood then. btnInsert_Click marks the shown rows I, so that they can be saved
 * under another date.
 */
#include "masters/plant/KNTI0112.h"

#include <QGridLayout>
#include <QScopedValueRollback>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/dates.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "masters/plant/gama_rules.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

const QString kFailed = QStringLiteral("저장중 에러가발생하였습니다.     ");
// One box for a base date missing or wrong, whether the date box refuses it as it is left or a
// query or save finds it.
const QString kDateMissing = QStringLiteral("기준일자가 입력되지 않거나 잘못 입력되었습니다.     ");
const QString kDateMissingTitle = QStringLiteral("기준일자 누락");
constexpr int kHeaderHeight = 600;

// Builds one line of the save message: the label, the number and the counting word, so 3 gives the
// label followed by "3 건".
QString countLine(const char* label, int n)
{
    return QString::fromUtf8(label) + QString::number(n) + QStringLiteral(" 건");
}

} // namespace

KNTI0112::KNTI0112() : MasterScreen(QStringLiteral("KNTI0112"), QStringLiteral("MK_GAMA"))
{
    setCaption(QStringLiteral("보유 가마현황 등록"));
    SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    DATNOWDATE = new dDate(SSPanel2);
    DATNOWDATE->setObjectName(QStringLiteral("DATNOWDATE"));
    btnInsert = new btnButton(SSPanel2);
    btnInsert->setObjectName(QStringLiteral("btnInsert"));
    btnInsert->setCaption(QStringLiteral("수정"));
    auto* header = new QGridLayout(SSPanel2);
    header->setContentsMargins(6, 6, 6, 6);
    controls::sbFormRow(header, 0, 0, QStringLiteral("기 준 일"), DATNOWDATE)->setObjectName(QStringLiteral("lTitle7"));
    header->addWidget(btnInsert, 0, 2);
    header->setColumnStretch(3, 1);

    SSPanel1 = new xPanel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SS = new sSpread(SSPanel1);
    SS->setObjectName(QStringLiteral("SS"));
    mGrid = SS;
    TXTHAVE = controls::fnNumberBox(SSPanel1, QStringLiteral("TXTHAVE"), 7);
    TXTHAVE_QV = controls::fnNumberBox(SSPanel1, QStringLiteral("TXTHAVE_QV"), 7);
    for (cFloat* box : {TXTHAVE, TXTHAVE_QV}) box->setEnabled(false); // totals, never saved
    auto* totals = new QWidget(SSPanel1);
    // resizeEvent finds this widget by its name, so the name must be the same in both places.
    totals->setObjectName(QStringLiteral("totals"));
    auto* row = new QGridLayout(totals);
    row->setContentsMargins(0, 0, 0, 0);
    controls::sbFormRow(row, 0, 0, QStringLiteral("보유대수(해솔)"), TXTHAVE)->setObjectName(QStringLiteral("lTitle11"));
    controls::sbFormRow(row, 0, 1, QStringLiteral("보유대수(QV)"), TXTHAVE_QV)->setObjectName(QStringLiteral("lTitle1"));
    row->setColumnStretch(4, 1);

    P.offered = {BTN_QUERY, BTN_TOP, BTN_PREVIOUS, BTN_NEXT, BTN_BOTTOM, BTN_INSERT, BTN_SAVE, BTN_EXIT};
    setAuthGrids({SS});
    setDateMessage(kDateMissing, kDateMissingTitle, platform::MB_INFORMATION);

    btnInsert->Click = [this] { fnTrapped([&] { btnInsert_Click(); }); };
    SS->Change = [this](int Col, int Row) { fnTrapped([&] { SS_Change(Col, Row); }); };
    SS->Click = [this](int Col, int Row) { fnTrapped([&] { SS_Click(Col, Row); }); };
}

// The date is the form's one field and a key; everything else that is saved comes from the grid.
void KNTI0112::sbForm_FieldInit()
{
    sbForm_AddField(mFields, DATNOWDATE, QStringLiteral("STD_DATE"), FLD_KEY, miFieldCnt);
}

// The order of the calls gives the column numbers used throughout: 1 code, 2 name, 3 needle count,
// 4 inch, 5 and 6 the two machine counts, 7 remark. The SELECT in fnDataSSQuery returns its
// columns in this same order, so the two must be changed together.
void KNTI0112::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    const QString list = QStringLiteral("M");
    SS->setMaxCols(0);
    sbSS_AddColumn(mColumns, *SS, "TG_CODE", "품목코드", list, {}, 5, 5, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "B.TG_NAME", "품    목", list, {}, 20, 30, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "CHIM_CNT", "침수", text, {}, 10, 5, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "INCH", "인치", text, {}, 8, 5, 0, FLD_KEY, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "HAVE_CNT", "보유대수(해솔)", text, {}, 13, 5, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "HAVE_CNT_QV", "보유대수(QV)", text, {}, 13, 5, 0, 0, miColCnt);
    sbSS_AddColumn(mColumns, *SS, "ETC", "비  고", text, {}, 35, 100, 0, 0, miColCnt);
    SS->setMaxCols(miColCnt);
    SS->setMaxRows(1);
    // The clerk picks by name, but the save writes the code, so column 1 is hidden and kept in
    // step by SS_Change.
    sbSSColHidden(*SS, 1);
}

void KNTI0112::sbListFill()
{
    // sbSS_ItemListInit: the fabric groups by their display order, code and name in step.
    QString codes = QStringLiteral("SELECT TG_CODE, TG_NAME FROM MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE");
    QString names;
    sbSSComboList2(*SS, 1, codes, names, mDb);
}

void KNTI0112::sbSetDefaults()
{
    DATNOWDATE->setText(data::fnDatabaseTodayText());
    TXTHAVE->setValue(0);
    TXTHAVE_QV->setValue(0);
    // Comes last, so that the date just filled in does not count as the clerk's unsaved input.
    sbForm_MarkClean();
}

// The text must have ten characters and also read as a date. The length is tested because the text
// itself, not the date read from it, goes into the SQL as STD_DATE.
bool KNTI0112::fnCheckStdDate()
{
    const QString date = DATNOWDATE->Text().trimmed();
    if (date.size() == 10 && data::fnReadDate(date).isValid()) return true;
    platform::Dialogs::current().msgBox(kDateMissing, platform::MB_INFORMATION, kDateMissingTitle);
    return false;
}

void KNTI0112::Data_Query()
{
    if (!fnCheckStdDate()) return;
    // Raised for this call alone: the rollback restores the old value on each way out. While it is
    // up, sbQueryProceeds sets the totals to zero.
    const QScopedValueRollback<bool> zero(zeroTotals_, true);
    // Lowered before the query and raised by sbQueryProceeds, so that afterwards it tells whether
    // this query went on.
    queryProceeded_ = false;
    fnDataQuery(QStringLiteral("V"));
    // Found or not, a query that went on is the query mode; one given up at the unsaved-input
    // question leaves the mode, so that a new snapshot's reset asks no reset question.
    if (queryProceeded_) msMode = gsModeQuery;
}

void KNTI0112::sbQueryProceeds()
{
    queryProceeded_ = true;
    // The totals go with the rows: kept beside the rows the clerk stays with after Cancel.
    if (!zeroTotals_) return;
    TXTHAVE->setValue(0);
    TXTHAVE_QV->setValue(0);
}

bool KNTI0112::fnDataQuery(const QString& kind)
{
    return fnDataQueryWithGrid(kind);
}

// The image covers the columns the clerk sees and edits. The insert and update stamps and the
// joined group name are left out, so a change in those alone does not refuse a save. The fixed
// order matters: the same rows returned in another order would look like a change.
std::vector<data::ImageQuery> KNTI0112::fnRowsImage(const QString& date)
{
    return {{QStringLiteral("SELECT TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV, ETC FROM MK_GAMA WHERE STD_DATE = ? "
                            "ORDER BY TG_CODE, CHIM_CNT, INCH"),
             {date.toStdString()}}};
}

// Reads the rows of the date in the box and keeps their image for the next save. A date without
// rows is a success with an empty grid; false means a wrong date or a failed read.
bool KNTI0112::fnDataSSQuery()
{
    if (!fnCheckStdDate()) return false;
    data::WaitCursor wait;
    // Taken before the grid reads, so that a change made in between is one the save refuses.
    // Kept only once the rows are read: rows that cannot be read leave the image of those shown.
    const QString date = DATNOWDATE->Text().trimmed();
    data::KeptImage read;
    if (const std::optional<QString> image = data::fnReadImage(*mDb, fnRowsImage(date))) read.take(*image);
    // The outer join keeps a row whose item has no entry in the group table; it then shows without
    // a name.
    const QString sql = QStringLiteral("SELECT A.TG_CODE, B.TG_NAME, A.CHIM_CNT, A.INCH, A.HAVE_CNT, A.HAVE_CNT_QV, A.ETC"
                                       "  FROM MK_GAMA A LEFT OUTER JOIN MK_TEXTILE_GROUP B ON B.TG_CODE = A.TG_CODE"
                                       " WHERE A.STD_DATE = ")
        + fnSqlStr(DATNOWDATE->Text().trimmed()) + QStringLiteral(" ORDER BY B.SORT_SEQ, A.CHIM_CNT, A.INCH");
    if (!mDb->OpenResult(sql, 1, 3)) {
        sbQueryFailed();
        return false;
    }
    // Date and image are replaced together, after the rows could be opened. Data_Save compares the
    // image just for this date, so a date kept with the wrong image would give a wrong answer
    // there.
    mRowsDate = date;
    mRowsRead = read;
    if (mDb->EOF()) {
        sbSSClear(*SS, 1, SS->MaxRows(), 1);
    } else {
        // Drawing is off during the fill, so the grid is painted once and not for each row.
        SS->setReDraw(false);
        sbSS_FillFromResult(*mDb, *SS, mColumns);
        SS->setReDraw(true);
        SS->setFocus();
    }
    mDb->MClose();
    // The fill itself changes cells; without this the rows just read would count as unsaved edits.
    SS->markEditsSaved();
    // Runs for an empty result too, which brings both totals to 0.
    sbSumHaveCnt();
    return true;
}

// Adds up columns 5 and 6 over all rows. A cell that is no valid count adds nothing: 3, a blank
// and 4 make 7.
void KNTI0112::sbSumHaveCnt()
{
    long long mill = 0;
    long long partner = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        mill += masters::fnMachineCount(SS->GetText(5, r)).value_or(0);
        partner += masters::fnMachineCount(SS->GetText(6, r)).value_or(0);
    }
    TXTHAVE->setValue(double(mill));
    TXTHAVE_QV->setValue(double(partner));
}

// Opens the date box and marks each row that has an item as I, in place of any letter it had. With
// another date typed, the save then writes the shown rows under that date; rows without an item
// stay as they are.
void KNTI0112::btnInsert_Click()
{
    DATNOWDATE->setEnabled(true);
    for (int r = 1; r <= SS->MaxRows(); ++r)
        if (!SS->GetText(1, r).trimmed().isEmpty()) SS->SetText(0, r, QStringLiteral("I"));
}

void KNTI0112::SS_Change(int Col, int Row)
{
    if (Col != 1 && Col != 2) return;
    // Code and name belong together: the other column takes the same entry of its list.
    SS->BlockMode = false;
    // Row and Col choose the cell that the list calls work on, so the index has to be read before
    // Col moves to the other column.
    SS->Row = Row;
    SS->Col = Col;
    const int index = SS->TypeComboBoxCurSel();
    // An entry chosen by name at index 3 in column 2 sets index 3 in column 1. This holds because
    // both lists carry the groups in the same order.
    SS->Col = Col == 1 ? 2 : 1;
    SS->setTypeComboBoxCurSel(index);
}

void KNTI0112::SS_Click(int Col, int Row)
{
    if (Row != 0 || Col < 0) return;
    // Every header click turns the order, the row-state column's too (the grid sorts nothing by it).
    miSort = miSort == 2 ? 1 : 2;
    // The direction is shared by all columns: a click on another header goes on from the last
    // direction and does not start afresh.
    SS->SortByColumn(Col, miSort);
}

// Stops the save at the first count that is no whole number from 0 up. fnWriteRows takes such a
// count as 0, so without this check a typing error would be stored as 0 without a word.
bool KNTI0112::fnCountsValid()
{
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const QString letter = SS->GetText(0, r).trimmed();
        if (letter != QLatin1String("I") && letter != QLatin1String("U")) continue;
        // A row without an item or a needle count is passed over by the save: its counts write
        // nothing, so they refuse nothing either.
        if (SS->GetText(1, r).trimmed().isEmpty() || SS->GetText(3, r).trimmed().isEmpty()) continue;
        for (int c : {5, 6}) {
            if (masters::fnMachineCount(SS->GetText(c, r))) continue;
            platform::Dialogs::current().msgBox(fnWorkText({"%1는 0 이상의 정수로 입력하십시오. (%2라인): %3", "Hãy nhập %1 là số nguyên từ 0 trở lên. (dòng %2): %3"})
                                                    .arg(SS->GetText(c, 0).trimmed())
                                                    .arg(r)
                                                    .arg(SS->GetText(c, r).trimmed()),
                                                platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            // Puts the clerk on the refused cell, so that it can be corrected at once.
            SS->SetActiveCell(c, r);
            return false;
        }
    }
    return true;
}

// Writes the marked rows one by one and counts them by kind: 0 inserted, 1 updated, 2 deleted. The
// result is true on failure, which tells fnSaveInTrans to give up; the message has been shown by
// then.
bool KNTI0112::fnWriteRows(int counts[3])
{
    const QString date = fnSqlStr(DATNOWDATE->Text().trimmed());
    const QString user = fnSqlStr(gsUserCode.trimmed());
    platform::Dialogs& dialogs = platform::Dialogs::current();
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const QString letter = SS->GetText(0, r).trimmed();
        const QString item = SS->GetText(1, r).trimmed();
        const QString needles = SS->GetText(3, r).trimmed();
        // Item and needle count are required parts of the key, so a row without either is passed
        // over. An empty inch is allowed.
        if (item.isEmpty() || needles.isEmpty()) continue;
        if (letter != QLatin1String("I") && letter != QLatin1String("U") && letter != QLatin1String("D")) continue;
        const QString key = QStringLiteral(" WHERE STD_DATE = ") + date + QStringLiteral(" AND TG_CODE = ") + fnSqlStr(item)
            + QStringLiteral(" AND CHIM_CNT = ") + fnSqlStr(needles) + QStringLiteral(" AND INCH = ")
            + fnSqlStr(SS->GetText(4, r).trimmed());
        if (!mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_GAMA") + key, 1, 3)) {
            dialogs.msgBox(kFailed + QStringLiteral("\n(%1라인) ").arg(r) + mDb->ErrorText(), platform::MB_EXCLAMATION,
                           gsMsg(31));
            return true;
        }
        const bool stored = mDb->GData(0).toInt() > 0;
        // Closed before the write below, which uses the same session.
        mDb->MClose();
        const int mill = masters::fnMachineCount(SS->GetText(5, r)).value_or(0);
        const int partner = masters::fnMachineCount(SS->GetText(6, r)).value_or(0);
        const QString remark = SS->GetText(7, r).trimmed();
        QString sql;
        int kind = 0;
        // On None the continue goes on to the next row of the loop, so nothing is executed or
        // counted for this one.
        switch (masters::fnGamaRowWrite(letter, stored, mill, partner, remark)) {
        case masters::RowWrite::None: continue;
        case masters::RowWrite::Insert:
            // Remark and user are filled in last and by one call, which replaces its markers in a
            // single pass: a remark that contains %8 is stored as typed.
            sql = QStringLiteral("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV, ETC, "
                                 "INS_DATE, INS_SCODE) VALUES (%1, %2, %3, %4, %5, %6, %7, GETDATE(), %8)")
                      .arg(date, fnSqlStr(item), fnSqlStr(needles), fnSqlStr(SS->GetText(4, r).trimmed()))
                      .arg(mill)
                      .arg(partner)
                      .arg(fnSqlStr(remark), user);
            kind = 0;
            break;
        case masters::RowWrite::Update:
            // The key is added after the markers are filled, so its text is not searched for
            // markers. GETDATE() stamps the row by the server's clock, not the workstation's.
            sql = QStringLiteral("UPDATE MK_GAMA SET HAVE_CNT = %1, HAVE_CNT_QV = %2, ETC = %3, UP_DATE = GETDATE(), "
                                 "UP_SCODE = %4")
                      .arg(mill)
                      .arg(partner)
                      .arg(fnSqlStr(remark), user)
                + key;
            kind = 1;
            break;
        case masters::RowWrite::Delete:
            sql = QStringLiteral("DELETE FROM MK_GAMA") + key;
            kind = 2;
            break;
        }
        if (!mDb->ExecuteSql(sql)) {
            dialogs.msgBox(kFailed + QStringLiteral("\n(%1라인) ").arg(r) + mDb->ErrorText(), platform::MB_EXCLAMATION,
                           gsMsg(31));
            return true;
        }
        // Reached only when the statement went through, so the message counts rows written and not
        // rows tried.
        ++counts[kind];
    }
    return false;
}

// Date and counts are checked before the transaction opens, so no message about them holds it
// open.
void KNTI0112::Data_Save()
{
    if (!fnCheckStdDate() || !fnCountsValid()) return;
    int counts[3] = {0, 0, 0};
    {
        data::WaitCursor wait;
        if (!fnSaveInTrans(*mDb, [&] {
                // Rows another workstation saved for the date since the grid read them are not
                // written over (nor a row it deleted written again).
                if (mRowsDate == DATNOWDATE->Text().trimmed()) {
                    // Runs inside the transaction, just before the writes. For another date than
                    // the one read there is no image to compare; there fnWriteRows looks up each
                    // key instead.
                    const data::ImageCheck check = data::fnCheckImage(*mDb, fnRowsImage(mRowsDate), mRowsRead);
                    if (check != data::ImageCheck::Same) {
                        // Two cases end here: rows changed elsewhere get their own text, and a
                        // comparison that failed shows the database's error. Both give up the
                        // save.
                        platform::Dialogs::current().msgBox(
                            check == data::ImageCheck::Changed ? data::fnChangedElsewhereText()
                                                               : kFailed + QStringLiteral("\n") + mDb->ErrorText(),
                            platform::MB_EXCLAMATION, gsMsg(31));
                        return true;
                    }
                }
                return fnWriteRows(counts);
            }))
            return;
    }
    platform::Dialogs& dialogs = platform::Dialogs::current();
    // Nothing was written, so the edits are not marked as saved and the grid is not read again;
    // what was typed stays.
    if (counts[0] + counts[1] + counts[2] == 0) {
        dialogs.msgBox(QStringLiteral("저장할 내용이 없습니다.     "), platform::MB_INFORMATION, gsMsg(30));
        return;
    }
    QStringList lines{QStringLiteral("저장하였습니다.     "), QString(30, QLatin1Char('-')) + QStringLiteral("     ")};
    const char* labels[] = {"[저장] .......... ", "[수정] .......... ", "[삭제] .......... "};
    // Kinds without rows get no line: counts of 2, 0 and 1 give a line for the inserts and one for
    // the deletes.
    for (int i = 0; i < 3; ++i)
        if (counts[i] > 0) lines << countLine(labels[i], counts[i]);
    sbMarkSaved();
    dialogs.msgBox(lines.join(QStringLiteral("\r\n")), platform::MB_INFORMATION, gsMsg(30));
    // Also takes a new image. With the old one kept, the next save for this date would find this
    // save's own rows and refuse them as changed.
    fnDataSSQuery();
}

// Lays out header, grid and totals from top to bottom, in twips. With an inner height of 9000 the
// lower panel starts at 690 and is 8220 high; in it the grid runs from 90 to 7410 and the totals
// from 7680 to 8080.
void KNTI0112::resizeEvent(QResizeEvent* event)
{
    MasterScreen::resizeEvent(event);
    fnTrapped([this] {
        const int w = controls::fnInnerWidth(this) - 90;
        const int h = controls::fnInnerHeight(this);
        controls::setTwips(SSPanel2, 45, 45, w, kHeaderHeight);
        const int top = 45 + kHeaderHeight + 45;
        const int panelH = h - top - 90;
        controls::setTwips(SSPanel1, 45, top, w, panelH);
        controls::setTwips(SS, 90, 90, w - 180, panelH - 900);
        if (QWidget* totals = SSPanel1->findChild<QWidget*>(QStringLiteral("totals")))
            controls::setTwips(totals, 90, panelH - 900 + 360, w - 180, 400);
        // Comes after the grid has its new width, which the columns are fitted to.
        sbSSFitColWidth(*SS);
    });
}
