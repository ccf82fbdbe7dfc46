#include "orders/worksheets/knti0200_pages.h"

#include "app/language.h"
#include "db/value.h"
#include "orders/worksheets/knti0200_grid_buttons.h"
#include "orders/worksheets/knti0200_lookups.h"
#include "orders/representative_store.h"
#include "orders/worksheet_rules.h"
#include "orders/worksheets/worksheet_store.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/user_edit.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/code_references.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/binding/save_question.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/row_image.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/binding/grid_rows.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace orders {

namespace {

int box(const QString& text, int flags, const QString& title)
{
    return platform::Dialogs::current().msgBox(text, flags, title);
}

StylePage::Refusal notSavedWhy(db::DbSession& db)
{
    return {gsMsgNotSaved() + (db.ErrorText().isEmpty() ? QString() : QStringLiteral("\r\n") + db.ErrorText()), QStringLiteral("에러"),
            platform::MB_OK};
}

// A list or group that cannot be read says why in the standard error box: the clerk only asked to
// see it, nothing was to be saved.
void unread(db::DbSession& db) { sbErrorBox(db.ErrorText()); }

// A header panel of key boxes: caption and box pairs in one row.
QGridLayout* headerRow(QWidget* panel, const std::vector<std::pair<QString, QWidget*>>& pairs)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    for (int i = 0; i < int(pairs.size()); ++i) controls::sbFormRow(grid, 0, i, pairs[i].first, pairs[i].second);
    return grid;
}

} // namespace

// A page's customer code box: every change of the code shows the partner's short name, whatever
// its flags; an empty or unknown code empties the name box.
void sbCustCodeLookup(cText& code, cText& name)
{
    auto prior = code.Change;
    code.Change = [&code, &name, prior] {
        if (code.Text().trimmed().isEmpty())
            name.setText({});
        else
            fnCodeToName(code, name, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 1, {},
                         true);
        controls::fire(prior);
    };
}

namespace {

QString todayText() { return data::fnDatabaseTodayText(); }

} // namespace

StylePage::StylePage(KNTI0200& screen, Knti0200Context& ctx) : Knti0200Page(screen, ctx)
{
    page_ = new QWidget;
    auto* header = new xPanel(page_);
    header->setObjectName(QStringLiteral("xPanel4"));
    TxtCust_CODE10 = controls::fnTextBox(header, QStringLiteral("TxtCust_CODE10"), 4);
    txtCust_NAME10 = controls::fnTextBox(header, QStringLiteral("txtCust_NAME10"), 30);
    sbCustCodeLookup(*TxtCust_CODE10, *txtCust_NAME10);
    TXTSTYLE_NO10 = controls::fnTextBox(header, QStringLiteral("TXTSTYLE_NO10"), 50);
    TXTSTYLE_NO10->setIsdicbtn(true); // its finder, by the mouse as by F9
    TXTPO_NO10 = controls::fnTextBox(header, QStringLiteral("TXTPO_NO10"), 10);
    TXTPO_NO10->setLocked(true);
    // The managed / ended pair stands in a frame of its own, apart from the boxes.
    auto* option = new Frame(header);
    auto* optionRow = new QHBoxLayout(option);
    optionRow->setContentsMargins(6, 1, 6, 1);
    OPTIS_OVER0 = new OptionButton(option);
    OPTIS_OVER0->setCaption(QStringLiteral("관리원사"));
    OPTIS_OVER1 = new OptionButton(option);
    OPTIS_OVER1->setCaption(QStringLiteral("종료원사"));
    optionRow->addWidget(OPTIS_OVER0);
    optionRow->addWidget(OPTIS_OVER1);
    QGridLayout* grid = headerRow(header, {{QStringLiteral("거래처명"),
                                            controls::fnPairBox(header, TxtCust_CODE10, txtCust_NAME10, 60)},
                                           {QStringLiteral("STYLE NO"), TXTSTYLE_NO10},
                                           {QStringLiteral("PO NO"), TXTPO_NO10}});
    grid->addWidget(option, 0, 6);

    SS12 = new sSpread(page_);
    SS12->setObjectName(QStringLiteral("SS12"));
    sbSSFitColWidthOnResize(*SS12);
    ss10 = new sSpread(page_);
    ss10->setObjectName(QStringLiteral("ss10"));
    sbSSFitColWidthOnResize(*ss10);
    ss10->setToolBarVisible(false);
    // One line per column, so that a column added in the middle cannot shift another's caption or
    // hidden state. The codes stand hidden beside the names the clerk reads; the save reads the
    // cells by the StyleCol numbers.
    const int key = FLD_KEY, disp = FLD_DISPLAY;
    const struct {
        const char* field;
        const char* header;
        const char* kind;
        int width, length, flags;
        bool shown;
    } styleCols[] = {
        {"A.PO_NO", "오더번호", "C", 11, 30, key, false},
        {"A.STYLE_NO", "스타일번호", "C", 13, 50, 0, true},
        {"A.COM_CODE", "거래처코드", "C", 9, 4, key, false},
        {"A.BUY_CODE", "바이어코드", "C", 10, 8, 0, false},
        {"B.BUY_NAME", "BUYER", "C", 10, 20, disp, true},
        {"A.DIV_CODE", "div_code", "C", 10, 8, 0, false},
        {"C.DIVISION", "DIVISION", "C", 11, 20, disp, true},
        {"A.DEPT_CODE", "사업장코드", "C", 6, 3, 0, false},
        {"D.DEPT_NAME", "사업부", "C", 7, 30, disp, true},
        {"A.PART_CODE", "부서코드", "C", 6, 3, 0, false},
        {"E.PART_NAME", "부서", "C", 7, 30, disp, true},
        {"A.TEAM_CODE", "팀코드", "C", 5, 3, 0, false},
        {"F.TEAM_NAME", "팀", "C", 6, 30, disp, true},
        {"A.CUST_EMP", "거래처 담당자", "C", 6, 30, 0, true},
        {"A.EMP_CODE", "담당자코드", "C", 8, 8, 0, false},
        // The staff member's name as long as the employees keep it: cut, it names nobody, and Enter
        // in it would find no one and empty the staff code.
        {"U.EMP_KNAME", "담당자", "C", 6, 30, disp, true},
        {"A.IS_OVER", "종료구분", "C", 5, 1, 0, false},
        {"A.VAT_YN", "부가세", "C", 4, 1, 0, false},
        {"A.NOTE", "비 고", "C", 6, 100, 0, false},
        {"CASE WHEN A.IS_OVER = 'Y' THEN '0' ELSE '1' END", "관리", "H", 4, 1, disp, true},
        {"A.OVER_DATE", "종료일", "C", 8, 10, 0, false},
        {"CASE WHEN A.VAT_YN = 'N' THEN '0' ELSE '1' END", "부가세", "H", 6, 1, disp, true},
    };
    int n = 0;
    SS12->setMaxCols(0);
    for (const auto& c : styleCols)
        sbSS_AddColumn(mColumns, *SS12, QLatin1String(c.field), QString::fromUtf8(c.header),
                       QLatin1String(c.kind), {}, c.width, c.length, 0, c.flags, n);
    SS12->setMaxCols(n);
    for (int c = 1; c <= n; ++c)
        if (!styleCols[c - 1].shown) sbSSColHidden(*SS12, c);
    SS12->ButtonClicked = [this](int col, int row, int) { SS12_ButtonClicked(col, row); };
    SS12->RowAdded = [this] { SS12_RowAdded(); };
    SS12->Click = [this](int col, int row) { SS12_Click(col, row); };
    // A double-click on a stored style's number goes on to its buyer, the first thing the clerk
    // fills after the number; on a line just added the number is still being typed.
    SS12->DblClick = [this](int col, int row) {
        if (col == kSStyleNo && row >= 1 && SS12->GetText(0, row) != QLatin1String("I"))
            SS12->SetActiveCell(kSBuyCode + 1, row);
    };
    // Moving with the arrows is a click on the row arrived at: its yarns follow it.
    SS12->KeyUp = [this](int& key, int) {
        if (key == vbKeyDown || key == vbKeyUp) SS12_Click(SS12->ActiveCol(), SS12->ActiveRow());
    };
    sbStyleLookups_Install(*this);

    ss10->setMaxCols(7);
    const char* yarnHeads[] = {"오더번호", "거래처 코드", "원사구분", "원사구분", "원사코드", "원사명", "TRAC_CHK"};
    for (int c = 1; c <= 7; ++c) ss10->SetText(c, 0, QString::fromUtf8(yarnHeads[c - 1]));
    const int yarnWidths[] = {10, 4, 6, 8, 10, 30, 1};
    for (int c = 1; c <= 7; ++c) ss10->setColWidth(c, yarnWidths[c - 1]);
    for (int c : {1, 2, 3, 5, 7}) sbSSColHidden(*ss10, c);
    sbSSBlockAlign(*ss10, 1, 7, 0, 0);
    // The yarn name comes from the yarn finder with its code; typed by hand it would name no yarn
    // and the save could store nothing for it.
    sbSSColLock(*ss10, 6);
    ss10->Change = [this](int col, int row) { ss10_Change(col, row); };
    ss10->ComboCloseUp = [this](int col, int row, int) {
        if (col != kYGradeName || row < 1) return;
        // A line read from the table keeps its yarn: its finder offers it no other, so a yarn
        // emptied there could neither be chosen again nor, the line marked deleted, be deleted.
        if (ss10->GetText(kYStored, row) == QLatin1String("U")) return;
        ss10->SetText(kYCode, row, {});
        ss10->SetText(kYName, row, {});
    };
    ss10->KeyDown = [this](int& key, int) {
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        const int row = ss10->ActiveRow();
        if (row < 1 || ss10->GetText(kYStored, row) == QLatin1String("U")) return;
        key = 0;
        fnTrapped([&] { ss10_YarnFind(row); });
    };
    ss10->DblClick = [this](int col, int row) {
        if (col == kYName) fnTrapped([&] { ss10_YarnFind(row); });
    };
    ss10->RowAdded = [this] {
        const int last = ss10->MaxRows();
        if (last > 1 && ss10->GetText(kYName, last).trimmed().isEmpty()
            && ss10->GetText(kYName, last - 1).trimmed().isEmpty()) {
            ss10->DeleteRows(last, 1);
            ss10->setMaxRows(last - 1);
        }
    };

    auto* grids = new QHBoxLayout;
    grids->addWidget(SS12, 3);
    grids->addWidget(ss10, 1);
    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(header);
    layout->addLayout(grids, 1);
}

void StylePage::sbYarnGradeList_Set()
{
    QString codes = QStringLiteral("SELECT CLASS_CODE, CLASS_NAME FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '32' ORDER BY CLASS_CODE");
    QString names;
    sbSSComboList2(*ss10, kYGrade, codes, names, ctx_.db1);
}

void StylePage::ss10_Change(int col, int row)
{
    if ((col != kYGrade && col != kYGradeName) || row < 1) return;
    // Code and name of the grade stay paired: the other column takes the same entry of its list.
    ss10->BlockMode = false;
    ss10->Row = row;
    ss10->Col = col;
    const int index = ss10->TypeComboBoxCurSel();
    ss10->Col = col == kYGrade ? kYGradeName : kYGrade;
    ss10->setTypeComboBoxCurSel(index);
}

void StylePage::ss10_YarnFind(int row)
{
    if (row < 1 || ss10->GetText(kYStored, row) == QLatin1String("U")) return;
    const QString grade = ss10->GetText(kYGrade, row).trimmed();
    // A line without a grade is offered the yarns that have none (never set or emptied), not
    // every yarn.
    const QString where = grade.isEmpty() ? QStringLiteral("ISNULL(YARN_GRADE, '') = ''")
                                          : QStringLiteral("YARN_GRADE = ") + fnSqlStr(grade);
    // Titled and headed as the style grid's finders beside it ("자료찾기").
    // Chosen or not, a last line holding a yarn gets the empty line below it, with the style's keys.
    fnCodeFind_Dic(*ss10, QStringLiteral("자료찾기"), QStringLiteral("MK_YARN_CODE"), QStringLiteral("YARN_CODE"),
                   QStringLiteral("YARN_NAME"), where, QStringLiteral("A"), kYCode, row, QStringLiteral("원사코드"), 10,
                   QStringLiteral("원 사 명"), 30, kYName, true);
    const int last = ss10->MaxRows();
    if (ss10->GetText(kYName, last).trimmed().isEmpty()) return;
    ss10->setMaxRows(last + 1);
    const int style = SS12->ActiveRow();
    if (style > 0) {
        ss10->SetText(kYPoNo, last + 1, SS12->GetText(kSPoNo, style).trimmed());
        ss10->SetText(kYComCode, last + 1, SS12->GetText(kSComCode, style).trimmed());
    }
}

void StylePage::reset()
{
    TXTSTYLE_NO10->setText({});
    TXTPO_NO10->setText({});
    TxtCust_CODE10->setText(QStringLiteral("0002"));
    OPTIS_OVER0->setValue(true);
    sbSSClear(*ss10, 1, ss10->MaxRows(), 1);
    if (ctx_.db1) sbYarnGradeList_Set();
    sbSSClear(*SS12, 1, SS12->MaxRows(), 1);
    sbYarnRow_SetEnd(1);
}

void StylePage::keysArrived()
{
    sbSSClear(*SS12, 1, SS12->MaxRows(), 1);
    // The yarns shown were of a style of the list just emptied: they go with it.
    sbSSClear(*ss10, 1, ss10->MaxRows(), 1);
    mYarnsRow = 0;
    sbYarnRow_SetEnd(1);
}

void StylePage::SS12_RowAdded()
{
    const int row = SS12->ActiveRow();
    // One empty line at a time: a line below a line without a style number goes again.
    if (row > 1 && SS12->GetText(kSStyleNo, row - 1).trimmed().isEmpty()) {
        SS12->DeleteRows(row, 1);
        SS12->setMaxRows(SS12->MaxRows() - 1);
        data::sbNewRowCursor(*SS12, kSStyleNo, row - 1);
        return;
    }
    sbYarnRow_SetEnd(row);
    data::sbNewRowCursor(*SS12, kSStyleNo, row);
}

void StylePage::sbYarnRow_SetEnd(int row)
{
    if (row < 1) return;
    const bool ended = OPTIS_OVER1->Value();
    const bool subsidiary = TxtCust_CODE10->Text().trimmed() == QLatin1String("0003");
    filling_ = true;
    SS12->SetText(kSComCode, row, TxtCust_CODE10->Text().trimmed());
    SS12->SetText(kSIsOver, row, ended ? QStringLiteral("Y") : QStringLiteral("N"));
    SS12->SetText(kSManaged, row, ended ? QStringLiteral("0") : QStringLiteral("1"));
    SS12->SetText(kSOverDate, row, ended ? todayText() : QString());
    SS12->SetText(kSVatYn, row, subsidiary ? QStringLiteral("N") : QStringLiteral("Y"));
    SS12->SetText(kSVat, row, subsidiary ? QStringLiteral("0") : QStringLiteral("1"));
    filling_ = false;
}

void StylePage::SS12_ButtonClicked(int col, int row)
{
    if (filling_) return;
    if (col == kSManaged) {
        const bool managed = SS12->GetText(kSManaged, row) == QLatin1String("1");
        SS12->SetText(kSIsOver, row, managed ? QStringLiteral("N") : QStringLiteral("Y"));
        SS12->SetText(kSOverDate, row, managed ? QString() : todayText());
    } else if (col == kSVat) {
        SS12->SetText(kSVatYn, row, SS12->GetText(kSVat, row) == QLatin1String("1") ? QStringLiteral("Y")
                                                                                  : QStringLiteral("N"));
    } else {
        return;
    }
    if (ctx_.styleGridLoaded && SS12->GetText(0, row).isEmpty()) SS12->SetText(0, row, QStringLiteral("U"));
}

void StylePage::query()
{
    // The list read replaces this page's styles and yarns alone: input waiting on another page
    // stays there and is not asked about.
    if (!fnConfirmOwnUnsaved()) return;
    Data_Query2();
    // The first style is the active one now: the yarns shown are its own, as after a save.
    Data_Query0();
}

void StylePage::SS12_Click(int col, int row)
{
    // The yarn lines typed for the style shown go with it: saved or let go first, or that style
    // stays the active one.
    if (ss10->HasUnsavedEdits() && !screen_.fnConfirmUnsaved()) {
        if (mYarnsRow >= 1 && mYarnsRow <= SS12->MaxRows()) SS12->SetActiveCell(kSCustEmp, mYarnsRow);
        return;
    }
    // The sort comes first: the rows change places under the active row, and the yarns shown are
    // to be those of the style that stands there afterwards.
    if (row == 0 || row == -999) {
        miStyleSortToggle = (miStyleSortToggle + 1) % 2;
        SS12->SortByColumn(col, miStyleSortToggle == 0 ? 1 : 2);
    }
    sbSSClear(*ss10, 1, ss10->MaxRows(), 1);
    const int active = SS12->ActiveRow();
    mYarnsRow = active;
    // A style not saved yet has no yarns to read.
    if (active > 0 && !SS12->GetText(kSPoNo, active).trimmed().isEmpty()) Data_Query0();
}

void StylePage::Data_Query0()
{
    if (SS12->ActiveRow() > 0) fnDataSS1Query(SS12->ActiveRow());
}

void StylePage::Data_Query2()
{
    db::DbSession& db = *ctx_.db3;
    QStringList select;
    for (const GridColumnInfo& c : mColumns) select << (c.ColExpr.isEmpty() ? c.ColName : c.ColExpr);
    // The buyer and customer organisation names come with the customers' tables.
    // The style number narrows the list only when something is typed: a style without a number
    // is listed otherwise. A box of blanks still asks for a number (any).
    const QString like = TXTSTYLE_NO10->Text().isEmpty()
        ? QString()
        : QStringLiteral(" AND A.STYLE_NO LIKE '") + fnSqlLikeText(TXTSTYLE_NO10->Text().trimmed()) + QStringLiteral("%'");
    const QString sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", "))
        + QStringLiteral(" FROM MK_JSTYLE A LEFT JOIN TCFUSER U ON U.EMP_CODE = A.EMP_CODE"
                         " LEFT JOIN MK_BUYER B ON B.BUY_CODE = A.BUY_CODE"
                         " LEFT JOIN MK_DIVISION C ON C.BUY_CODE = A.BUY_CODE AND C.DIV_CODE = A.DIV_CODE"
                         " LEFT JOIN TSL154 D ON D.CUST_CODE = A.COM_CODE AND D.DEPT_CODE = A.DEPT_CODE"
                         " LEFT JOIN TSL155 E ON E.CUST_CODE = A.COM_CODE AND E.DEPT_CODE = A.DEPT_CODE"
                         " AND E.PART_CODE = A.PART_CODE"
                         " LEFT JOIN TSL157 F ON F.CUST_CODE = A.COM_CODE AND F.DEPT_CODE = A.DEPT_CODE"
                         " AND F.PART_CODE = A.PART_CODE AND F.TEAM_CODE = A.TEAM_CODE"
                         " WHERE A.COM_CODE = ?") + like
        + QStringLiteral(" AND A.IS_OVER = ? ORDER BY A.STYLE_NO, A.PO_NO"); // styles of one number by their PO number
    if (!db.OpenResult(sql, {db::textValue(TxtCust_CODE10->Text().trimmed()),
                             db::textValue(OPTIS_OVER1->Value() ? QStringLiteral("Y") : QStringLiteral("N"))})) {
        unread(db);
        return;
    }
    filling_ = true;
    sbSSClear(*SS12, 1, SS12->MaxRows(), 1);
    mYarnsRow = 0; // the yarns shown were of a row of the former list
    const bool found = !db.EOF();
    if (found) sbSS_FillFromResult(db, *SS12, mColumns);
    db.MClose();
    filling_ = false;
    if (!found) sbYarnRow_SetEnd(1);
    ctx_.mode = found ? QStringLiteral("조회") : QStringLiteral("추가");
    // The first style is the active one, whichever row was before: its yarns are read next. The
    // cell is the first one shown: from a hidden one the arrows would not move.
    SS12->SetActiveCell(kSStyleNo, 1);
    ctx_.styleGridLoaded = true;
    // The styles listed (and the yarns, read next) are as stored; the other pages keep their input.
    sbMarkGridsSaved();
}

void StylePage::fnDataSS1Query(int row)
{
    mYarnsRow = row;
    db::DbSession& db = *ctx_.db3;
    // Taken before the grid reads, so that a change made in between is one the save refuses.
    mYarnsRead.clear();
    {
        const QString po = SS12->GetText(kSPoNo, row).trimmed(), com = SS12->GetText(kSComCode, row).trimmed();
        db::DbSession keys(db.connection());
        if (keys.OpenResult(QStringLiteral("SELECT YARN_CODE FROM MK_SYARN WHERE PO_NO = ? AND COM_CODE = ?"),
                            {db::textValue(po), db::textValue(com)})) {
            for (; !keys.EOF(); keys.MoveNext())
                if (const auto image = fnYarnImage(db, po, com, keys.GData(0)))
                    mYarnsRead[po + QChar(0x1f) + com + QChar(0x1f) + keys.GData(0)] = *image;
            keys.MClose();
        }
    }
    // By name, yarns of one name (or none, missing from the yarn master) by their code.
    const QString sql = QStringLiteral(
        "SELECT S.PO_NO, S.COM_CODE, C.YARN_GRADE, G.CLASS_NAME, S.YARN_CODE, ISNULL(C.YARN_NAME, ''), 'U' "
        "FROM MK_SYARN S LEFT JOIN MK_YARN_CODE C ON C.YARN_CODE = S.YARN_CODE "
        "LEFT JOIN TCF011 G ON G.UPMUGU_CODE = '30' AND G.BULRU_CODE = '32' AND G.CLASS_CODE = C.YARN_GRADE "
        "WHERE S.PO_NO = ? AND S.COM_CODE = ? ORDER BY 6, 5");
    if (!db.OpenResult(sql, {db::textValue(SS12->GetText(kSPoNo, row).trimmed()), db::textValue(SS12->GetText(kSComCode, row).trimmed())})) {
        unread(db);
        return;
    }
    sbSSClear(*ss10, 1, ss10->MaxRows(), 1);
    int r = 0;
    for (; !db.EOF(); db.MoveNext()) {
        ++r;
        if (r > ss10->MaxRows()) ss10->setMaxRows(r);
        for (int c = 1; c <= 7; ++c) ss10->SetText(c, r, db.GData(c - 1));
    }
    db.MClose();
    ss10->SetText(0, 1, QString());
    for (int i = 1; i <= r; ++i) ss10->SetText(0, i, QString());
    // An empty line below the stored yarns, where the next one is chosen.
    if (!ss10->GetText(kYPoNo, ss10->MaxRows()).isEmpty()) ss10->setMaxRows(ss10->MaxRows() + 1);
    ctx_.mode = r > 0 ? QStringLiteral("조회") : QStringLiteral("추가");
}

bool StylePage::fnYarnLastRowToAsk() const
{
    const int last = ss10->MaxRows();
    if (last < 1 || !ss10->GetText(kYCode, last).trimmed().isEmpty()) return false;
    // The empty line the grid keeps below the yarns holds nothing to lose: no question for it.
    return !ss10->GetText(kYName, last).trimmed().isEmpty() || !ss10->GetText(kYGradeName, last).trimmed().isEmpty();
}

bool StylePage::fnYarnLastRowCheck()
{
    if (!fnYarnLastRowToAsk()) return true;
    const int last = ss10->MaxRows();
    if (box(QStringLiteral("마지막 행에는 원사정보가 입력돼지 않았습니다.\r\n마지막 행을 삭제하시겠습니까?"),
            platform::MB_YESNO | platform::MB_CRITICAL, QStringLiteral("마지막행 삭제"))
        != platform::ID_YES)
        return false;
    ss10->DeleteRows(last, 1);
    ss10->setMaxRows(std::max(1, last - 1));
    return true;
}

void StylePage::Data_Save10()
{
    db::DbSession& db = *ctx_.db1;
    // The rows are checked and written in one transaction, and the questions come once they all
    // passed: the last yarn line's, then the standard one, each asked with the transaction rolled
    // back, after which the save runs again whole (fnAskingFirst). A refusal is told with nothing
    // written and nothing asked, and the yarn lines as typed.
    Refusal why;
    bool saved = false;
    for (bool lastRowAsked = false;;) {
        bool askLastRow = false;
        saved = data::fnAskingFirst([&] {
            why = {};
            if (!db.BeginTrans()) {
                why = notSavedWhy(db);
                return false;
            }
            bool ok = Data_Save2(&why);
            if (ok && !lastRowAsked && fnYarnLastRowToAsk()) {
                askLastRow = true;
                ok = false;
            }
            ok = ok && fnSaveStyleYarns(&why)
                && data::fnAskBeforeWrite(gsMsgSaveAsk(), QStringLiteral("자료저장"), gsMsgSaveCancelled()) == data::Asked::Go;
            if (ok && !db.CommitTrans()) {
                ok = false;
                why = notSavedWhy(db);
            }
            if (!ok) db.RollbackTrans();
            return ok;
        });
        if (!askLastRow) break;
        if (!fnYarnLastRowCheck()) return;
        lastRowAsked = true;
    }
    if (!saved) {
        if (!why.text.isEmpty()) box(why.text, why.flags, why.title);
        return;
    }
    // Told on the status line too, over a cancel told there before.
    data::sbStatusLine(gsMsgSaved());
    box(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    Data_Query2();
    Data_Query0();
}

bool StylePage::fnSaveStyleYarns(Refusal* why)
{
    db::DbSession& db = *ctx_.db1;
    const int active = SS12->ActiveRow();
    const QString po = active > 0 ? SS12->GetText(kSPoNo, active).trimmed() : QString();
    const QString com = active > 0 ? SS12->GetText(kSComCode, active).trimmed() : QString();
    // A style deleted in this save takes the lines chosen for it along: written, they would name a
    // style no longer stored (its stored yarns have already kept it from being deleted).
    const bool styleDeleted = active > 0 && SS12->GetText(0, active) == QLatin1String("D");
    for (int r = 1; r <= ss10->MaxRows(); ++r) {
        const QString letter = ss10->GetText(0, r);
        const QString yarn = ss10->GetText(kYCode, r).trimmed();
        if (yarn.isEmpty()) continue; // an unfilled line
        // A line read from the table and left alone; a line chosen in the finder is new.
        if (letter.isEmpty() && ss10->GetText(kYStored, r) == QLatin1String("U")) continue;
        if (letter == QLatin1String("D")) {
            // Only a row read from the table has its style in its own columns.
            const QString rowPo = ss10->GetText(1, r).trimmed();
            if (rowPo.isEmpty()) continue;
            // A stored yarn is deleted only as it was read: not over a change another workstation
            // made since (its SCM mapping), nor once another deleted it.
            const QString rowCom = ss10->GetText(2, r).trimmed();
            const auto read = mYarnsRead.find(rowPo + QChar(0x1f) + rowCom + QChar(0x1f) + yarn);
            if (read != mYarnsRead.end()) {
                const std::optional<QString> now = fnYarnImage(db, rowPo, rowCom, yarn);
                if (!now) {
                    *why = notSavedWhy(db);
                    return false;
                }
                if (*now != read->second) {
                    *why = {data::fnChangedElsewhereText() + data::fnRowWhere(r), gsMsgSaveFailTitle(), platform::MB_EXCLAMATION};
                    return false;
                }
            }
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_SYARN WHERE PO_NO = ? AND COM_CODE = ? AND YARN_CODE = ?"),
                               {db::textValue(rowPo), db::textValue(ss10->GetText(2, r).trimmed()), db::textValue(yarn)})) {
                *why = notSavedWhy(db);
                return false;
            }
            continue;
        }
        if (styleDeleted) continue;
        if (po.isEmpty() || com.isEmpty()) {
            *why = {fnWorkText({"원사를 저장할 STYLE을 선택하십시오.", "Hãy chọn STYLE để lưu sợi."}), QStringLiteral("STYLE 누락"), platform::MB_EXCLAMATION};
            return false;
        }
        ss10->SetText(1, r, po);
        ss10->SetText(2, r, com);
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_SYARN WHERE PO_NO = ? AND COM_CODE = ? AND YARN_CODE = ?"),
                           {db::textValue(po), db::textValue(com), db::textValue(yarn)})) {
            *why = notSavedWhy(db);
            return false;
        }
        const bool stored = db.GData(0).toInt() > 0;
        db.MClose();
        const bool ok = stored
            ? db.ExecuteSql(QStringLiteral("UPDATE MK_SYARN SET UP_SCODE = ?, UP_DATE = GETDATE() "
                                           "WHERE PO_NO = ? AND COM_CODE = ? AND YARN_CODE = ?"),
                            {db::textValue(gsUserCode), db::textValue(po), db::textValue(com), db::textValue(yarn)})
            : db.ExecuteSql(QStringLiteral("INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE, INS_SCODE, INS_DATE) "
                                           "VALUES (?, ?, ?, ?, GETDATE())"),
                            {db::textValue(po), db::textValue(com), db::textValue(yarn), db::textValue(gsUserCode)});
        if (!ok) {
            *why = notSavedWhy(db);
            return false;
        }
    }
    return true;
}

std::optional<QString> StylePage::fnYarnImage(db::DbSession& db, const QString& po, const QString& com, const QString& yarn)
{
    return data::fnReadImage(db, QStringLiteral("SELECT VINA_CODE, VINA_COLOR, INS_SCODE, INS_DATE, UP_SCODE, UP_DATE "
                                                "FROM MK_SYARN WHERE PO_NO = ? AND COM_CODE = ? AND YARN_CODE = ?"),
                             {db::textValue(po), db::textValue(com), db::textValue(yarn)});
}

bool StylePage::Data_Save2(Refusal* why)
{
    db::DbSession& db = *ctx_.db3;
    const int rows = SS12->MaxRows();
    const QString cust10 = TxtCust_CODE10->Text().trimmed();
    for (int r = 1; r <= rows; ++r) {
        QString letter = SS12->GetText(0, r);
        if (letter.isEmpty()) continue;
        // A row typed into the empty line the list offers is marked changed, yet it is new; left
        // without a style number it was only passed through.
        if (letter == QLatin1String("U") && SS12->GetText(kSPoNo, r).trimmed().isEmpty()) {
            if (SS12->GetText(kSStyleNo, r).trimmed().isEmpty()) continue;
            letter = QStringLiteral("I");
            // Marked so in the grid: the number it is given below stays there when the save is
            // run again after its question or refused, and the row is still a new one then.
            SS12->SetText(0, r, letter);
        }
        const auto cell = [&](int c) { return SS12->GetText(c, r); };
        const QString rowNo = QString::number(r);
        if (cell(kSComCode).trimmed().isEmpty()) {
            SS12->SetText(kSComCode, r, cust10);
            *why = {fnWorkText({"%1행의 거래처가 없습니다. 거래처를 선택하십시오.", "Dòng %1 chưa có khách hàng. Hãy chọn khách hàng."}).arg(rowNo), QStringLiteral("거래처누락"), platform::MB_EXCLAMATION};
            return false;
        }
        const QString poNo = cell(kSPoNo).trimmed();
        const QString com = cell(kSComCode).trimmed();
        // A stored style is written over or deleted only as it was read.
        if ((letter == QLatin1String("U") || letter == QLatin1String("D")) && !fnStyleRowAsRead(r, why)) return false;
        if (letter == QLatin1String("D")) {
            // Only a line read from the table holds a stored style. A new line keeps the number a
            // save gave it that then went no further (its question cancelled, a later line
            // refused): nothing was stored under it, or another workstation's style was since.
            const controls::RowImage* image = SS12->RowImage(r);
            if (poNo.isEmpty() || !image || int(image->read.size()) < kSPoNo || image->read[kSPoNo - 1].trimmed() != poNo)
                continue;
            // A style still named by worksheets, yarns, receipts or pre-orders stays: they would
            // lose their style. A count that could not be read is the save failing, not a refusal.
            QString unreadCount;
            const QString held = data::fnDocumentInUse(
                db, QStringLiteral("MK_JSTYLE"),
                {{QStringLiteral("COM_CODE"), data::SqlValue::quoted(com)}, {QStringLiteral("PO_NO"), data::SqlValue::quoted(poNo)}},
                &unreadCount);
            if (!unreadCount.isEmpty()) {
                *why = {gsMsgNotSaved() + QStringLiteral("\r\n") + unreadCount, QStringLiteral("에러"), platform::MB_OK};
                return false;
            }
            if (!held.isEmpty()) {
                *why = {fnWorkText({"%1행의 STYLE_NO %2: %3", "Dòng %1 STYLE_NO %2: %3"}).arg(rowNo, cell(kSStyleNo).trimmed(), held), fnWorkText({"삭제불가", "Không xóa được"}), platform::MB_EXCLAMATION};
                return false;
            }
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_JSTYLE WHERE PO_NO = ? AND COM_CODE = ?"),
                               {db::textValue(poNo), db::textValue(com)}) || db.RowsAffected() != 1) {
                *why = notSavedWhy(db);
                return false;
            }
            continue;
        }
        // Blanks around a style number are no part of it: it is stored, compared and looked up
        // without them, so a number typed with a leading blank is the one found again.
        const QString styleNo = cell(kSStyleNo).trimmed();
        if (letter != QLatin1String("U")) {
            // A line added and left empty is no style.
            bool blank = styleNo.isEmpty();
            for (int c : {kSBuyCode, kSDivCode, kSDeptCode, kSPartCode, kSTeamCode}) blank = blank && cell(c).trimmed().isEmpty();
            if (blank) continue;
            for (int c : {kSStyleNo, kSBuyCode, kSDivCode, kSDeptCode, kSPartCode, kSTeamCode})
                if (cell(c).trimmed().isEmpty()) {
                    *why = {rowNo + QStringLiteral("행의 데이터가 완전히 입력 되지 않았습니다."), QStringLiteral("데이터 누락"), platform::MB_EXCLAMATION};
                    return false;
                }
        }
        // A customer's style numbers stay unique, whether a style is added or renumbered.
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_JSTYLE WHERE COM_CODE = ? AND LTRIM(RTRIM(STYLE_NO)) = ? AND PO_NO <> ?"),
                           {db::textValue(com), db::textValue(styleNo), db::textValue(letter == QLatin1String("U") ? poNo : QString())})) {
            *why = notSavedWhy(db);
            return false;
        }
        const int same = db.GData(0).toInt();
        db.MClose();
        if (same > 0 && !styleNo.isEmpty()) {
            *why = {rowNo + QStringLiteral("행의 STYLE_NO ") + styleNo + QStringLiteral(" 이(가) 이미 존재 합니다."), QStringLiteral("STYLE NO 중복"), platform::MB_EXCLAMATION};
            return false;
        }
        bool ok = false;
        if (letter != QLatin1String("U")) {
            const QString newPo = fnNewPoNo(db);
            if (newPo.isEmpty()) return false; // the numbering has said why
            SS12->SetText(kSPoNo, r, newPo);
            ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_JSTYLE (PO_NO, STYLE_NO, COM_CODE, BUY_CODE, DIV_CODE, "
                                              "DEPT_CODE, PART_CODE, TEAM_CODE, CUST_EMP, EMP_CODE, IS_OVER, VAT_YN, "
                                              "OVER_DATE, NOTE, IS_MAKE, INS_SCODE, INS_DATE) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', ?, GETDATE())"),
                               {db::textValue(newPo), db::textValue(styleNo), db::textValue(com), db::textValue(cell(kSBuyCode)), db::textValue(cell(kSDivCode)),
                                db::textValue(cell(kSDeptCode)), db::textValue(cell(kSPartCode)), db::textValue(cell(kSTeamCode)), db::textValue(cell(kSCustEmp)),
                                db::textValue(cell(kSEmpCode)), db::textValue(cell(kSIsOver)), db::textValue(cell(kSVatYn)), db::textValue(cell(kSOverDate)),
                                db::textValue(cell(kSNote)), db::textValue(gsUserCode)});
        } else {
            // An emptied code keeps the stored one; the check box "관리" decides IS_OVER.
            ok = db.ExecuteSql(
                     QStringLiteral("UPDATE MK_JSTYLE SET STYLE_NO = CASE WHEN ? = '' THEN STYLE_NO ELSE ? END, "
                                    "BUY_CODE = CASE WHEN ? = '' THEN BUY_CODE ELSE ? END, "
                                    "DIV_CODE = CASE WHEN ? = '' THEN DIV_CODE ELSE ? END, "
                                    "DEPT_CODE = CASE WHEN ? = '' THEN DEPT_CODE ELSE ? END, "
                                    "PART_CODE = CASE WHEN ? = '' THEN PART_CODE ELSE ? END, "
                                    "TEAM_CODE = CASE WHEN ? = '' THEN TEAM_CODE ELSE ? END, "
                                    "EMP_CODE = CASE WHEN ? = '' THEN EMP_CODE ELSE ? END, "
                                    "CUST_EMP = ?, IS_OVER = ?, VAT_YN = ?, OVER_DATE = ?, NOTE = ?, "
                                    "UP_SCODE = ?, UP_DATE = GETDATE() "
                                    "WHERE PO_NO = ? AND COM_CODE = ?"),
                     {db::textValue(styleNo), db::textValue(styleNo), db::textValue(cell(kSBuyCode).trimmed()), db::textValue(cell(kSBuyCode)),
                      db::textValue(cell(kSDivCode).trimmed()), db::textValue(cell(kSDivCode)), db::textValue(cell(kSDeptCode).trimmed()),
                      db::textValue(cell(kSDeptCode)), db::textValue(cell(kSPartCode).trimmed()), db::textValue(cell(kSPartCode)),
                      db::textValue(cell(kSTeamCode).trimmed()), db::textValue(cell(kSTeamCode)), db::textValue(cell(kSEmpCode).trimmed()),
                      db::textValue(cell(kSEmpCode)), db::textValue(cell(kSCustEmp)),
                      db::textValue(cell(kSManaged) == QLatin1String("0") ? QStringLiteral("Y") : QStringLiteral("N")),
                      db::textValue(cell(kSVatYn)), db::textValue(cell(kSOverDate)), db::textValue(cell(kSNote)),
                      db::textValue(gsUserCode), db::textValue(poNo), db::textValue(com)})
                && db.RowsAffected() == 1;
        }
        if (!ok) {
            *why = notSavedWhy(db);
            return false;
        }
    }
    return true;
}

std::vector<std::pair<int, QString>> StylePage::fnWrittenColumns() const
{
    std::vector<std::pair<int, QString>> out;
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        const GridColumnInfo& c = mColumns[i];
        if (c.ColName.startsWith(QLatin1String("A.")) && !fnHasFlag(c.Flags, FLD_KEY))
            out.emplace_back(int(i) + 1, c.ColName.mid(2));
    }
    return out;
}

bool StylePage::fnStyleRowAsRead(int r, Refusal* why)
{
    const controls::RowImage* image = SS12->RowImage(r);
    // Only a row that still holds the style it was filled with is compared.
    if (!image || int(image->read.size()) < SS12->MaxCols() || image->read[kSPoNo - 1] != SS12->GetText(kSPoNo, r)
        || image->read[kSComCode - 1] != SS12->GetText(kSComCode, r))
        return true;
    const auto columns = fnWrittenColumns();
    QStringList names;
    for (const auto& c : columns) names << c.second;
    db::DbSession& db = *ctx_.db3;
    const auto stored = data::fnStoredValues(db, QStringLiteral("MK_JSTYLE"), names,
                                             {{QStringLiteral("com_code"), data::SqlValue::quoted(image->read[kSComCode - 1])},
                                              {QStringLiteral("po_no"), data::SqlValue::quoted(image->read[kSPoNo - 1])}});
    if (!stored) {
        *why = notSavedWhy(db);
        return false;
    }
    bool same = stored->has_value();
    for (std::size_t k = 0; same && k < columns.size(); ++k)
        same = (**stored)[int(k)] == image->read[std::size_t(columns[k].first - 1)];
    if (!same)
        *why = {data::fnChangedElsewhereText() + data::fnRowWhere(r), gsMsgSaveFailTitle(), platform::MB_EXCLAMATION};
    return same;
}

WorksheetPage::WorksheetPage(KNTI0200& screen, Knti0200Context& ctx) : Knti0200Page(screen, ctx)
{
    page_ = new QWidget;
    auto* header = new xPanel(page_);
    header->setObjectName(QStringLiteral("SSPanel2"));
    // Created in the order Tab walks them.
    const auto box = [&](const char* name, int length) { return controls::fnTextBox(header, QLatin1String(name), length); };
    const auto list = [&](const char* name) {
        auto* c = new ComboBox(header);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    TxtCust_CODE = box("TxtCust_CODE", 4);
    txtCust_NAME = box("txtCust_NAME", 30);
    txtCust_NAME->setIsdicbtn(true);
    sbCustCodeLookup(*TxtCust_CODE, *txtCust_NAME);
    sbCustNameLookup();
    TXTSTYLE_NO = box("TXTSTYLE_NO", 50);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTPO_NO = box("TXTPO_NO", 10);
    TXTPO_NO->setLocked(true);
    TXTPO_NO1 = box("TXTPO_NO1", 10);
    TXTPO_NO1->setLocked(true);
    TXTWS_SERL = box("TXTWS_SERL", 5);
    TXTWS_SERL->setLocked(true);
    btnButton1 = new btnButton(header);
    btnButton1->setCaption(QStringLiteral("변경"));
    btnButton1->Click = [this] { TXTSTYLE_NO->setEnabled(true); };
    btnFIND_STYLE = new btnButton(header);
    btnFIND_STYLE->setCaption(QStringLiteral("원단정보 조회"));
    TXTWS_NAME = box("TXTWS_NAME", 100);
    TXTWS_NAME->setLocked(true); // composed from the header by the save
    cboTG_Gubun = list("cboTG_Gubun");
    cboTG_Gubun->setVisible(false);
    cboTG_Gubun1 = list("cboTG_Gubun1");
    TXTTF_CODE = box("TXTTF_CODE", 2);
    TXTTF_NAME = box("TXTTF_NAME", 20);
    TXTTF_NAME->setIsdicbtn(true);
    TXTTFS_CODE = box("TXTTFS_CODE", 3);
    TXTTFS_NAME = box("TXTTFS_NAME", 30);
    TXTTFS_NAME->setIsdicbtn(true);
    TXTYARN_GUBUN = box("TXTYARN_GUBUN", 30);
    TXTYARN_GUBUN->setIsdicbtn(true);
    TxtChim_Cnt = box("TxtChim_Cnt", 6);
    txtRPM = box("txtRPM", 6);
    txtCNT = box("txtCNT", 8);
    txtROLL_KG = box("txtROLL_KG", 8);
    cboCHG_RATE = list("cboCHG_RATE");
    TXTWIDTH = box("TXTWIDTH", 6);
    TXTWIDTH_ETC = box("TXTWIDTH_ETC", 6);
    TXTYD_WEIGHT = box("TXTYD_WEIGHT", 8);
    TXTM2_WEIGHT = box("TXTM2_WEIGHT", 8);
    TXTM2_WEIGHT->setLocked(true);
    txtMach_Inch = box("txtMach_Inch", 2);
    CBOWS_PART = list("CBOWS_PART");
    CBOWS_PART->setVisible(false);
    CBOWS_PARTNAME = list("CBOWS_PARTNAME");
    CBOBODY_GUBUN = list("CBOBODY_GUBUN");
    CBOBODY_GUBUN->setVisible(false);
    CBOBODY_GUBUN1 = list("CBOBODY_GUBUN1");
    CBOWASHING = list("CBOWASHING");
    CBOWASHING->setVisible(false);
    CBOWASHING1 = list("CBOWASHING1");
    txtNAME_ETC = box("txtNAME_ETC", 30);
    TXTCOMMENT = box("TXTCOMMENT", 100);
    // Boxes that only show what a lookup or the save put there are skipped by Tab.
    for (cText* shown : {TXTPO_NO, TXTPO_NO1, TXTWS_SERL, TXTWS_NAME, TXTM2_WEIGHT}) shown->setFocusPolicy(Qt::ClickFocus);
    // Each name list keeps its code list at the same position.
    for (auto [codes, names] : {std::pair{cboTG_Gubun, cboTG_Gubun1}, std::pair{CBOWS_PART, CBOWS_PARTNAME},
                                std::pair{CBOBODY_GUBUN, CBOBODY_GUBUN1}, std::pair{CBOWASHING, CBOWASHING1}}) {
        names->Click = [codes, names] { codes->setListIndex(names->ListIndex()); };
        codes->Click = [codes, names] { names->setListIndex(codes->ListIndex()); };
    }

    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    controls::sbFormRow(grid, 0, 0, QStringLiteral("거 래 처"), controls::fnPairBox(header, TxtCust_CODE, txtCust_NAME, 50));
    auto* styleRow = new QWidget(header);
    auto* styleLayout = new QHBoxLayout(styleRow);
    styleLayout->setContentsMargins(0, 0, 0, 0);
    styleLayout->setSpacing(2);
    TXTSTYLE_NO->setParent(styleRow);
    btnButton1->setParent(styleRow);
    styleLayout->addWidget(TXTSTYLE_NO, 1);
    styleLayout->addWidget(btnButton1);
    controls::sbFormRow(grid, 0, 1, QStringLiteral("STYLE NO"), styleRow);
    controls::sbFormRow(grid, 0, 2, QStringLiteral("PO NO"), controls::fnPairBox(header, TXTPO_NO, TXTPO_NO1, 90));
    controls::sbFormRow(grid, 0, 3, QStringLiteral("작지순번"), controls::fnPairBox(header, TXTWS_SERL, btnFIND_STYLE, 40));
    controls::sbFormRow(grid, 1, 0, QStringLiteral("원단분류"), cboTG_Gubun1);
    controls::sbFormRow(grid, 1, 1, QStringLiteral("조직분류"), controls::fnPairBox(header, TXTTF_CODE, TXTTF_NAME, 36));
    controls::sbFormRow(grid, 1, 2, QStringLiteral("조직소분류"), controls::fnPairBox(header, TXTTFS_CODE, TXTTFS_NAME, 44));
    controls::sbFormRow(grid, 1, 3, QStringLiteral("사종 분류"), TXTYARN_GUBUN);
    controls::sbFormRow(grid, 2, 0, QStringLiteral("침    수"), TxtChim_Cnt);
    controls::sbFormRow(grid, 2, 1, QStringLiteral("가동RPM"), txtRPM);
    controls::sbFormRow(grid, 2, 2, QStringLiteral("COUNT"), txtCNT);
    controls::sbFormRow(grid, 2, 3, QStringLiteral("절중량"), controls::fnPairBox(header, txtROLL_KG, cboCHG_RATE, 80));
    controls::sbFormRow(grid, 3, 0, QStringLiteral("폭(하한)"), TXTWIDTH);
    controls::sbFormRow(grid, 3, 1, QStringLiteral("폭(상한)"), TXTWIDTH_ETC);
    controls::sbFormRow(grid, 3, 2, QStringLiteral("중량(g/yd)"), controls::fnPairBox(header, TXTYD_WEIGHT, TXTM2_WEIGHT, 80));
    controls::sbFormRow(grid, 3, 3, QStringLiteral("가마인치"), txtMach_Inch);
    controls::sbFormRow(grid, 4, 0, QStringLiteral("부위구분"), CBOWS_PARTNAME);
    controls::sbFormRow(grid, 4, 1, QStringLiteral("폭  구  분"), CBOBODY_GUBUN1);
    controls::sbFormRow(grid, 4, 2, QStringLiteral("WASHING"), CBOWASHING1);
    controls::sbFormRow(grid, 4, 3, QStringLiteral("부가명칭"), txtNAME_ETC);
    controls::sbFormRow(grid, 5, 0, QStringLiteral("원 단 명"), TXTWS_NAME, 3);
    controls::sbFormRow(grid, 5, 2, QStringLiteral("비      고"), TXTCOMMENT, 3);
    for (int c : {1, 3, 5, 7}) grid->setColumnStretch(c, 1);

    SS = new sSpread(page_);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    SS->setToolBarVisible(false);
    // Rows come only from the buttons: the totals row stays the last one.
    SS->setEnterMaxRowsAdd(false);
    SS->setInsertRowsAdd(false);
    sbWsGrid_Reset(*SS);
    auto* buttons = new QVBoxLayout;
    const auto button = [&](const char* caption) {
        auto* b = new btnButton(page_);
        b->setCaption(QString::fromUtf8(caption));
        buttons->addWidget(b);
        return b;
    };
    btnButton3 = button("원사 전체추가");
    btnButton10 = button("전체 삭제");
    btnButton9 = button("선택 원사 삭제");
    btnButton8 = button("선택 콤보 삭제");
    btnButton7 = button("행(원사) 추가");
    btnButton6 = button("열(콤보)추가");
    buttons->addSpacing(12);
    BTNSAVE = button("저     장");
    BTNCOPY = button("복     사");
    BTNUPDATE1 = button("원사정보수정");
    buttons->addStretch(1);
    for (auto [b, name] : {std::pair{btnButton8, "btnButton8"}, {btnButton9, "btnButton9"}, {btnButton10, "btnButton10"},
                           {BTNSAVE, "BTNSAVE"}, {BTNCOPY, "BTNCOPY"}, {BTNUPDATE1, "BTNUPDATE1"}})
        b->setObjectName(QLatin1String(name));
    BTNSAVE->Click = [this] { BTNSAVE_Click(); };
    BTNCOPY->setEnabled(false);
    BTNCOPY->Click = [this] { BTNCOPY_Click(); };
    for (cText* b : {TXTYD_WEIGHT, TXTWIDTH, TXTWIDTH_ETC}) b->Change = [this] { sbM2Weight_Calc(); };
    // What the clerk types or chooses in the header is input the save writes, as a share typed
    // is: closing, the reset, another worksheet and a page switch carrying other keys ask first.
    // The boxes naming the worksheet (customer, style, PO, serial, name) are where to go.
    typedHeader_ = {cboTG_Gubun1, TXTTF_CODE,  TXTTF_NAME, TXTTFS_CODE,   TXTTFS_NAME,  TXTYARN_GUBUN,
                    TxtChim_Cnt,  txtRPM,      txtCNT,     txtROLL_KG,    cboCHG_RATE,  TXTWIDTH,
                    TXTWIDTH_ETC, TXTYD_WEIGHT, txtMach_Inch, CBOWS_PARTNAME, CBOBODY_GUBUN1, CBOWASHING1,
                    txtNAME_ETC,  TXTCOMMENT};
    // Kept by the page: a read on another page marks what it shows as saved, not this header.
    for (QWidget* w : typedHeader_) controls::trackUserEdits(w);
    sbWorksheetLookups_Install(*this);
    sbWsGridButtons_Install(*this);

    auto* lower = new QHBoxLayout;
    lower->addLayout(buttons);
    lower->addWidget(SS, 1);
    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(header);
    layout->addLayout(lower, 1);
}

void WorksheetPage::sbCustNameLookup()
{
    const QString ongoing = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    const auto finder = [this](const QString& condition) {
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                   condition, QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 9,
                   QStringLiteral("거래처명"), 27, txtCust_NAME, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    };
    // The name looked up among ongoing customers; no match offers those whose name begins with it.
    const auto byName = [this, ongoing, finder] {
        const QString name = txtCust_NAME->Text().trimmed();
        if (name.isEmpty() || custLooking_) return;
        custLooking_ = true;
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"),
                     QStringLiteral("SNAME"), 2, ongoing, true);
        if (TxtCust_CODE->Text().trimmed().isEmpty())
            finder(ongoing + QStringLiteral(" AND SNAME LIKE ") + (QLatin1Char('\'') + fnSqlLikeText(name) + QStringLiteral("%'")));
        if (TxtCust_CODE->Text().trimmed().isEmpty()) {
            txtCust_NAME->setText({});
            txtCust_NAME->setFocus();
        }
        custLooking_ = false;
    };
    txtCust_NAME->FindRequest = [finder, ongoing] { finder(ongoing); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [finder, ongoing, byName](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            finder(ongoing);
        } else if (key == vbKeyReturn) {
            byName();
        }
    };
    txtCust_NAME->LostFocus = [this, byName] {
        if (TxtCust_CODE->Text().trimmed().isEmpty()) byName();
    };
}

void WorksheetPage::sbM2Weight_Calc()
{
    if (const std::optional<QString> m2 = fnM2Weight(TXTYD_WEIGHT->Text(), TXTWIDTH->Text(), TXTWIDTH_ETC->Text()))
        TXTM2_WEIGHT->setText(*m2);
}

bool WorksheetPage::fnDataQuery()
{
    db::DbSession& db = *ctx_.db1;
    const QString com = TxtCust_CODE->Text().trimmed();
    const QString po = TXTPO_NO->Text().trimmed();
    const QString serial = TXTWS_SERL->Text().trimmed();
    bool isNumber = false;
    const int serl = serial.toInt(&isNumber);
    const QString sql = QStringLiteral(
        "SELECT TOP 1 M.WS_SERL, M.WS_NAME, M.TG_CODE, M.TF_CODE, ISNULL(E.TF_NAME, ''), M.TFS_CODE, "
        "ISNULL(F.TFS_NAME, ''), M.YARN_GUBUN, M.CHIM_CNT, M.RPM, M.CNT, M.ROLL_KG, M.WIDTH, M.WIDTH_ETC, M.YD_WEIGHT, "
        "M.M2_WEIGHT, M.MACH_INCH, M.NAME_ETC, M.COMMENT, ISNULL(N.STYLE_NO, ''), M.CHG_RATE, M.WS_PART, M.BODY_GUBUN, "
        "M.WASHING, ISNULL(T.SNAME, '') FROM MK_WORKSHEET M "
        "LEFT JOIN TSL15 T ON T.CODE = M.COM_CODE "
        "LEFT JOIN MK_FORMATION E ON E.TG_CODE = M.TG_CODE AND E.TF_CODE = M.TF_CODE "
        "LEFT JOIN MK_TEXTILE_FORMATION F ON F.TG_CODE = M.TG_CODE AND F.TF_CODE = M.TF_CODE AND F.TFS_CODE = M.TFS_CODE "
        "LEFT JOIN MK_JSTYLE N ON N.COM_CODE = M.COM_CODE AND N.PO_NO = M.PO_NO "
        "WHERE M.COM_CODE = ? AND M.PO_NO = ? AND (? = 0 OR M.WS_SERL = ?) ORDER BY M.WS_SERL");
    if (!db.OpenResult(sql, {db::textValue(com), db::textValue(po), db::Value(std::int64_t(isNumber ? 1 : 0)),
                             db::Value(std::int64_t(isNumber ? serl : 0))})) {
        sbErrorBox(db.ErrorText()); // a read: nothing was to be saved
        return false;
    }
    if (db.EOF()) {
        db.MClose();
        loadedImage_->clear();
        // No stored worksheet under the keys: none of a grid shown before is its (a save would
        // write it as a new worksheet).
        sbWsGrid_Reset(*SS);
        ctx_.mode = QStringLiteral("추가");
        return false;
    }
    QStringList header;
    for (int i = 0; i < db.FieldCount(); ++i) header << db.GData(i);
    db.MClose();
    const QString shownSerial = header.value(0).trimmed();
    // What the screen shows of the stored worksheet, taken as soon as its serial is known (before
    // its grid is read), for the writers' comparison. The grid is read too before anything of the
    // worksheet is shown: a read that fails leaves the worksheet shown before with its header, grid
    // and comparison, never one worksheet's header and comparison over another's grid, which a
    // save would store as the whole of the worksheet shown.
    const auto image = std::make_shared<data::KeptImage>();
    if (!fnReadWorksheetImage(db, {com, po, shownSerial, com, po, image})) {
        sbErrorBox(db.ErrorText()); // a read: nothing was to be saved
        return false;
    }
    if (!fnLoadWorksheetGrid(db, {com, po, shownSerial, com, po}, *SS)) return false;
    *loadedImage_ = *image;
    cText* boxes[] = {TXTWS_SERL, TXTWS_NAME,   TXTTF_CODE,   TXTTF_NAME,   TXTTFS_CODE,  TXTTFS_NAME, TXTYARN_GUBUN,
                      TxtChim_Cnt, txtRPM,      txtCNT,       txtROLL_KG,   TXTWIDTH,     TXTWIDTH_ETC, TXTYD_WEIGHT,
                      TXTM2_WEIGHT, txtMach_Inch, txtNAME_ETC, TXTCOMMENT,  TXTSTYLE_NO};
    const int at[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const QString group = header.value(2);
    const QString rate = header.value(20), part = header.value(21), body = header.value(22), washing = header.value(23);
    for (int i = 0; i < int(std::size(boxes)); ++i) boxes[i]->setText(header.value(at[i]));
    sbCodeListSelect(*cboTG_Gubun, cboTG_Gubun1, group);
    sbCodeListSelect(*cboCHG_RATE, nullptr, rate);
    sbCodeListSelect(*CBOWS_PART, CBOWS_PARTNAME, part);
    sbCodeListSelect(*CBOBODY_GUBUN, CBOBODY_GUBUN1, body);
    sbCodeListSelect(*CBOWASHING, CBOWASHING1, washing);
    TXTPO_NO1->setText(po);
    // The name of the worksheet's own customer: a drill-down hands over the code alone, and the
    // name box would otherwise go on naming the customer shown before, or none.
    txtCust_NAME->setText(header.value(24));
    loadedCom_ = com;
    loadedPo_ = po;
    loadedSerial_ = TXTWS_SERL->Text().trimmed();
    BTNCOPY->setEnabled(true);
    ctx_.mode = QStringLiteral("조회");
    // The worksheet shown is as stored; the other pages keep their input.
    sbMarkGridsSaved();
    for (QWidget* w : typedHeader_) controls::setUserEdited(w, false);
    return true;
}

WorksheetKey WorksheetPage::fnShownKey() const
{
    return {TxtCust_CODE->Text().trimmed(), TXTPO_NO->Text().trimmed(), TXTWS_SERL->Text().trimmed(), loadedCom_,
            loadedPo_, loadedImage_};
}

void WorksheetPage::sbCombo_Init()
{
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT RTRIM(TG_CODE), RTRIM(TG_NAME) FROM MK_TEXTILE_GROUP ORDER BY TG_CODE"));
    const std::pair<ComboBox*, ComboBox*> lists[] = {
        {CBOWS_PART, CBOWS_PARTNAME}, {CBOBODY_GUBUN, CBOBODY_GUBUN1}, {CBOWASHING, CBOWASHING1}};
    const char* groups[] = {"20", "21", "22"};
    for (int i = 0; i < 3; ++i) {
        sbCombo_FillPair(*lists[i].first, *lists[i].second,
                         QStringLiteral("SELECT '', '선택' UNION ALL SELECT CLASS_CODE, CLASS_NAME FROM TCF011 "
                                        "WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '%1' ORDER BY 1")
                             .arg(QLatin1String(groups[i])));
        lists[i].first->setListIndex(0);
        lists[i].second->setListIndex(0);
    }
    db::DbSession& db = *ctx_.db1;
    cboCHG_RATE->Clear();
    if (db.OpenResult(QStringLiteral("SELECT DISTINCT CHG_RATE FROM MK_TEXTILE_INFO ORDER BY CHG_RATE"))) {
        for (; !db.EOF(); db.MoveNext()) cboCHG_RATE->AddItem(db.GData(0).trimmed());
        db.MClose();
    } else {
        // Said, and the fixed steps offered: the page stays usable with what it shows.
        sbErrorBox(db.ErrorText());
    }
    if (cboCHG_RATE->ListCount() == 0)
        for (const char* rate : {"75", "80", "85", "90", "95", "100"}) cboCHG_RATE->AddItem(QLatin1String(rate));
    cboCHG_RATE->setListIndex(-1);
}

WorksheetHeader WorksheetPage::fnHeader() const
{
    WorksheetHeader h;
    h.texts = {{"WS_NAME", TXTWS_NAME->Text()},       {"TG_CODE", cboTG_Gubun->Text()},   {"TF_CODE", TXTTF_CODE->Text()},
               {"TFS_CODE", TXTTFS_CODE->Text()},     {"YARN_GUBUN", TXTYARN_GUBUN->Text()}, {"WS_PART", CBOWS_PART->Text()},
               {"WASHING", CBOWASHING->Text()},       {"NAME_ETC", txtNAME_ETC->Text()}, {"BODY_GUBUN", CBOBODY_GUBUN->Text()},
               {"COMMENT", TXTCOMMENT->Text()}};
    h.numbers = {{"CHIM_CNT", TxtChim_Cnt->Text()}, {"WIDTH", TXTWIDTH->Text()},     {"WIDTH_ETC", TXTWIDTH_ETC->Text()},
                 {"YD_WEIGHT", TXTYD_WEIGHT->Text()}, {"M2_WEIGHT", TXTM2_WEIGHT->Text()}, {"RPM", txtRPM->Text()},
                 {"CNT", txtCNT->Text()},           {"ROLL_KG", txtROLL_KG->Text()}, {"CHG_RATE", cboCHG_RATE->Text()},
                 {"MACH_INCH", txtMach_Inch->Text()}};
    return h;
}

bool WorksheetPage::fnCheckWorksheetHeader(const QString& name)
{
    const struct {
        QString text;
        const char* title;
        const char* message;
    } required[] = {{TxtCust_CODE->Text(), "거래처누락", "거래처를 선택하십시오"},
                    {TXTPO_NO->Text(), "STYLE NO누락", "STYLE NO를 선택하십시오"},
                    {name, "작지명", "작지명이 누락되었습니다."},
                    {cboTG_Gubun->Text(), "원단분류누락", "원단분류를 선택하십시오"},
                    {TXTTF_CODE->Text(), "원단중분류누락", "원단중분류를 선택하십시오"},
                    {TXTTFS_CODE->Text(), "원단소분류누락", "원단소분류를 선택하십시오"},
                    {TXTYARN_GUBUN->Text(), "사종분류누락", "사종분류를 선택하십시오"},
                    {CBOWS_PART->Text(), "부위구분누락", "부위구분을 선택하십시오"},
                    {CBOWASHING->Text(), "WASHING누락", "WASHING을 선택하십시오"}};
    for (const auto& r : required)
        if (r.text.trimmed().isEmpty()) {
            box(QString::fromUtf8(r.message), platform::MB_OK, QString::fromUtf8(r.title));
            return false;
        }
    return true;
}

void WorksheetPage::BTNCOPY_Click()
{
    if (!screen_.fnRightGate(ScreenRight::Save)) return;
    const WorksheetKey source{loadedCom_, loadedPo_, loadedSerial_, loadedCom_, loadedPo_};
    WorksheetKey target{TxtCust_CODE->Text().trimmed(), TXTPO_NO->Text().trimmed(), QString(), {}, {}};
    // The new worksheet is named from its header as it stands, as a save names one; the name box
    // shows it once the copy is read back.
    const QString name = fnWsNameCompose(TXTYARN_GUBUN->Text(), TXTTFS_NAME->Text(), TXTTF_NAME->Text(),
                                         txtNAME_ETC->Text(), CBOBODY_GUBUN1->Text(), CBOWS_PARTNAME->Text());
    if (!fnCheckWorksheetHeader(name)) return;
    if (box(QStringLiteral("입력하신 작지내용으로 생성하시겠습니까?"), platform::MB_YESNO, QStringLiteral("작지복사"))
        != platform::ID_YES)
        return;
    WorksheetHeader header = fnHeader();
    header.texts[QStringLiteral("WS_NAME")] = name;
    if (!fnCopyWorksheet(*ctx_.db1, source, target, header, *SS)) return;
    TXTWS_SERL->setText(target.serial);
    box(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    fnDataQuery();
}

void WorksheetPage::BTNSAVE_Click()
{
    // The page's own buttons write past the toolbar: each asks the user's right when pressed.
    if (!screen_.fnRightGate(ScreenRight::Save)) return;
    // The name always follows the header it describes.
    TXTWS_NAME->setText(fnWsNameCompose(TXTYARN_GUBUN->Text(), TXTTFS_NAME->Text(), TXTTF_NAME->Text(),
                                        txtNAME_ETC->Text(), CBOBODY_GUBUN1->Text(), CBOWS_PARTNAME->Text()));
    WorksheetKey key{TxtCust_CODE->Text().trimmed(), TXTPO_NO->Text().trimmed(), TXTWS_SERL->Text().trimmed(),
                     loadedCom_, loadedPo_, loadedImage_};
    if (TXTSTYLE_NO->Text().trimmed().isEmpty()) key.po.clear(); // no style chosen: refused as unclear
    const WorksheetHeader h = fnHeader();
    bool update = false;
    const auto ask = [this, &update](bool stored) {
        update = stored;
        if (box(stored ? gsMsg(14) : gsMsg(6), platform::MB_OKCANCEL | platform::MB_QUESTION,
                stored ? QStringLiteral("자료수정") : QStringLiteral("자료입력"))
            == platform::ID_OK)
            return true;
        data::sbStatusLine(gsMsg(stored ? 17 : 9));
        return false;
    };
    if (!fnSaveWorksheet(*ctx_.db1, key, h, *SS, ask)) return;
    // The header's insert or update told on the status line, over a cancel told there before.
    data::sbStatusLine(gsMsg(update ? 15 : 7));
    TXTWS_SERL->setText(key.serial);
    platform::Dialogs::current().msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    fnDataQuery();
}

void WorksheetPage::keysArrived()
{
    TXTWS_SERL->setText({});
    if (!fnDataQuery()) sbWsGrid_Reset(*SS);
}

void WorksheetPage::del()
{
    const WorksheetKey key = fnShownKey();
    if (TxtCust_CODE->Text().trimmed().isEmpty() || TXTSTYLE_NO->Text().trimmed().isEmpty()) return;
    // Refused before the question, as "전체 삭제" is: no worksheet read under the keys shown (no
    // serial, or a style number edited since, which empties its PO) has nothing stored to delete.
    if (fnRefuseDeleteUnread(key)) return;
    // A worksheet other documents name is refused before the question too; the delete checks
    // again inside its transaction.
    if (fnRefuseDeleteInUse(*ctx_.db1, key)) return;
    if (box(QStringLiteral("등록된 ") + TXTSTYLE_NO->Text().trimmed()
                   + QStringLiteral("원단의 모든 원사정보를\r\n삭제하시겠습니까?"),
               platform::MB_YESNO | platform::MB_CRITICAL, QStringLiteral("전체원사정보삭제")) != platform::ID_YES)
        return;
    const QString style = TXTSTYLE_NO->Text();
    if (!fnDeleteWorksheet(*ctx_.db1, key)) return;
    box(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    // The page stays on the style: its number beside the PO number it stands for.
    reset();
    TxtCust_CODE->setText(key.com);
    TXTSTYLE_NO->setText(style);
    TXTPO_NO->setText(key.po);
    ctx_.mode = QStringLiteral("추가");
}

void WorksheetPage::reset()
{
    if (cboCHG_RATE->ListCount() == 0) sbCombo_Init(); // once per opening
    for (cText* b : {TXTSTYLE_NO, TXTPO_NO, TXTPO_NO1, TXTWS_SERL, TXTWS_NAME, TXTTF_CODE, TXTTF_NAME, TXTTFS_CODE,
                     TXTTFS_NAME, TXTYARN_GUBUN, TxtChim_Cnt, txtRPM, txtCNT, txtROLL_KG, TXTWIDTH, TXTWIDTH_ETC,
                     TXTYD_WEIGHT, TXTM2_WEIGHT, txtMach_Inch, txtNAME_ETC, TXTCOMMENT})
        b->setText({});
    for (ComboBox* c : {cboTG_Gubun, cboTG_Gubun1, cboCHG_RATE}) c->setListIndex(-1);
    for (ComboBox* c : {CBOWS_PART, CBOWS_PARTNAME, CBOBODY_GUBUN, CBOBODY_GUBUN1, CBOWASHING, CBOWASHING1})
        c->setListIndex(c->ListCount() > 0 ? 0 : -1);
    TxtCust_CODE->setText(QStringLiteral("0002"));
    loadedCom_.clear();
    loadedPo_.clear();
    loadedSerial_.clear();
    loadedImage_->clear();
    BTNSAVE->setEnabled(true);
    BTNCOPY->setEnabled(false);
    sbWsGrid_Reset(*SS);
    for (QWidget* w : typedHeader_) controls::setUserEdited(w, false);
}

bool WorksheetPage::hasUnsavedInput()
{
    return Knti0200Page::hasUnsavedInput()
        || std::any_of(typedHeader_.cbegin(), typedHeader_.cend(), [](const QWidget* w) { return controls::isUserEdited(w); });
}

RepresentativePage::RepresentativePage(KNTI0200& screen, Knti0200Context& ctx) : Knti0200Page(screen, ctx)
{
    page_ = new QWidget;
    auto* header = new xPanel(page_);
    header->setObjectName(QStringLiteral("SSPanel4"));
    TxtCUST_Code90 = controls::fnTextBox(header, QStringLiteral("TxtCUST_Code90"), 4);
    txtCust_NAME90 = controls::fnTextBox(header, QStringLiteral("txtCust_NAME90"), 30);
    sbCustCodeLookup(*TxtCUST_Code90, *txtCust_NAME90);
    TXTMSTYLE_NO90 = controls::fnTextBox(header, QStringLiteral("TXTMSTYLE_NO90"), 50);
    TXTMSTYLE_NO901 = controls::fnTextBox(header, QStringLiteral("TXTMSTYLE_NO901"), 10);
    TXTMSTYLE_NO901->setLocked(true);
    TXTSTYLE_NO90 = controls::fnTextBox(header, QStringLiteral("TXTSTYLE_NO90"), 50);
    TXTSTYLE_NO901 = controls::fnTextBox(header, QStringLiteral("TXTSTYLE_NO901"), 10);
    TXTSTYLE_NO901->setLocked(true);
    auto* option = new QWidget(header);
    auto* optionRow = new QHBoxLayout(option);
    optionRow->setContentsMargins(0, 0, 0, 0);
    auto* useFrame = new Frame(option);
    useFrame->setCaption(QStringLiteral("관리 구분"));
    auto* useRow = new QHBoxLayout(useFrame);
    OPTUSE_YN90_0 = new OptionButton(useFrame);
    OPTUSE_YN90_0->setCaption(QStringLiteral("관리"));
    OPTUSE_YN90_1 = new OptionButton(useFrame);
    OPTUSE_YN90_1->setCaption(QStringLiteral("종료"));
    useRow->addWidget(OPTUSE_YN90_0);
    useRow->addWidget(OPTUSE_YN90_1);
    optionRow->addWidget(useFrame);
    CHK90 = new CheckBox(header);
    CHK90->setCaption(QStringLiteral("전체"));
    optionRow->addWidget(CHK90);
    BTNADD90 = new btnButton(header);
    BTNADD90->setObjectName(QStringLiteral("BTNADD90"));
    BTNADD90->setCaption(QStringLiteral("스타일 추가"));
    BTNADD90->Click = [this] { BTNADD90_Click(); };
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    controls::sbFormRow(grid, 0, 0, QStringLiteral("거 래 처"), controls::fnPairBox(header, TxtCUST_Code90, txtCust_NAME90, 60));
    controls::sbFormRow(grid, 0, 1, QStringLiteral("대표 STYLE"), controls::fnPairBox(header, TXTMSTYLE_NO90, TXTMSTYLE_NO901, 200));
    grid->addWidget(option, 0, 4);
    controls::sbFormRow(grid, 1, 1, QStringLiteral("STYLE NO"), controls::fnPairBox(header, TXTSTYLE_NO90, TXTSTYLE_NO901, 200));
    grid->addWidget(BTNADD90, 1, 4);
    // A typed style number stands for its PO_NO only once it is found.
    const auto resolve = [this](cText* styleBox, cText* poBox, bool rep) {
        poBox->setText(fnGetPoNo(QStringLiteral("F"), styleBox->Text().trimmed(), TxtCUST_Code90->Text().trimmed()));
        if (rep) sbGroupTaken();
    };
    TXTMSTYLE_NO90->LostFocus = [=, this] { resolve(TXTMSTYLE_NO90, TXTMSTYLE_NO901, true); };
    TXTSTYLE_NO90->LostFocus = [=, this] { resolve(TXTSTYLE_NO90, TXTSTYLE_NO901, false); };
    // The PO numbers go with the clerk's edits (the member's with his keys too), not with the
    // stored number a lookup writes over what he typed.
    sbNameEmptiesCode(TXTMSTYLE_NO90, TXTMSTYLE_NO901);
    sbNameEmptiesCode(TXTSTYLE_NO90, TXTSTYLE_NO901);
    sbRepresentativeLookups_Install(*this);

    SS90 = new sSpread(page_);
    SS90->setObjectName(QStringLiteral("SS90"));
    sbSSFitColWidthOnResize(*SS90);
    // One line per column: the keys of a member (customer, representative and member PO) and who
    // added it stand hidden beside what the clerk reads.
    const struct {
        const char* header;
        int width;
        bool shown;
    } memberCols[] = {{"COM_CODE", 12, false}, {"거래처", 10, true},   {"PO_NO", 10, false},
                      {"대표 STYLE", 10, true}, {"PO_NO", 10, false},  {"STYLE_NO", 10, true},
                      {"등록일", 20, true},     {"INS_SCODE", 10, false}, {"등록자", 10, true}};
    SS90->setMaxCols(int(std::size(memberCols)));
    for (int c = 1; c <= SS90->MaxCols(); ++c) {
        SS90->SetText(c, 0, QString::fromUtf8(memberCols[c - 1].header));
        SS90->setColWidth(c, memberCols[c - 1].width);
        if (!memberCols[c - 1].shown) sbSSColHidden(*SS90, c);
    }
    sbSSColLock(*SS90, 7);
    sbSSColLock(*SS90, 9);
    // The customer and the two style numbers are read, never typed: a member is added by its
    // button, which fills the hidden keys, and the save writes only the removals.
    for (int c : {2, 4, 6}) {
        SS90->Col = c;
        SS90->Col2 = c;
        SS90->Row = 1;
        SS90->Row2 = -1;
        SS90->BlockMode = true;
        SS90->setLock(true);
        SS90->BlockMode = false;
    }
    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(header);
    layout->addWidget(SS90, 1);
}

void RepresentativePage::query()
{
    // The read replaces this page's members alone: only what is marked or switched here is asked
    // about, not what waits to be saved on another page.
    if (hasUnsavedInput() && !screen_.fnConfirmUnsaved()) return;
    fnDataQuery();
}

bool RepresentativePage::fnDataQuery()
{
    const QString com = TxtCUST_Code90->Text().trimmed();
    const QString mpo = TXTMSTYLE_NO901->Text().trimmed();
    if (com.isEmpty() || mpo.isEmpty()) return false;
    db::DbSession& db = *ctx_.db1;
    if (!db.OpenResult(QStringLiteral("SELECT USE_YN FROM MK_MSTYLE WHERE COM_CODE = ? AND MPO_NO = ?"), {db::textValue(com), db::textValue(mpo)})) {
        unread(db);
        return false;
    }
    const bool found = !db.EOF();
    const QString use = found ? db.GData(0).trimmed() : QString();
    db.MClose();
    mUseRead = use;
    mReadKey = com + QLatin1Char('|') + mpo;
    mReadStyle = TXTMSTYLE_NO90->Text();
    (use == QLatin1String("N") ? OPTUSE_YN90_1 : OPTUSE_YN90_0)->setValue(true);
    fnDataSSQuery();
    return found;
}

void RepresentativePage::sbGroupTaken()
{
    const QString key = TxtCUST_Code90->Text().trimmed() + QLatin1Char('|') + TXTMSTYLE_NO901->Text().trimmed();
    if (key == mReadKey && SS90->HasUnsavedEdits()) return;
    if (key != mReadKey && !mReadKey.isEmpty()) {
        // An option switched belongs to the group read, and the save writes it under the group
        // the boxes name: the question is asked (and its Yes saves) with that group back in the
        // boxes, and the group taken is put back for the read once it may go on.
        const QString takenStyle = TXTMSTYLE_NO90->Text(), takenNo = TXTMSTYLE_NO901->Text();
        const bool sameCustomer = mReadKey.section(QLatin1Char('|'), 0, 0) == TxtCUST_Code90->Text().trimmed();
        if (sameCustomer) {
            TXTMSTYLE_NO90->setText(mReadStyle);
            TXTMSTYLE_NO901->setText(mReadKey.section(QLatin1Char('|'), 1));
        }
        if (hasUnsavedInput() && !screen_.fnConfirmUnsaved()) {
            TXTMSTYLE_NO90->setText(mReadStyle);
            TXTMSTYLE_NO901->setText(mReadKey.section(QLatin1Char('|'), 1));
            return;
        }
        TXTMSTYLE_NO90->setText(takenStyle);
        TXTMSTYLE_NO901->setText(takenNo);
    }
    if (TXTMSTYLE_NO901->Text().trimmed().isEmpty()) {
        // A number the customer has no style of, or none: no group is named, and the members of
        // the one read before are not left listed under it.
        mReadKey = key;
        mReadStyle = TXTMSTYLE_NO90->Text();
        mUseRead.reset();
        fnDataSSQuery();
        return;
    }
    fnDataQuery();
}

void RepresentativePage::fnDataSSQuery()
{
    db::DbSession& db = *ctx_.db1;
    // The time a member was added, to the second in the program's date form: the stored
    // milliseconds tell a clerk nothing.
    if (!db.OpenResult(QStringLiteral("SELECT S.COM_CODE, T.SNAME, S.MPO_NO, R.STYLE_NO, S.PO_NO, M.STYLE_NO, "
                                      "CONVERT(VARCHAR(10), S.INS_DATE, 111) + ' ' + CONVERT(VARCHAR(8), S.INS_DATE, 108), S.INS_SCODE, "
                                      "U.EMP_KNAME FROM MK_MSTYLE_SUB S "
                                      "LEFT JOIN TSL15 T ON T.CODE = S.COM_CODE "
                                      "LEFT JOIN MK_JSTYLE R ON R.COM_CODE = S.COM_CODE AND R.PO_NO = S.MPO_NO "
                                      "LEFT JOIN MK_JSTYLE M ON M.COM_CODE = S.COM_CODE AND M.PO_NO = S.PO_NO "
                                      "LEFT JOIN TCFUSER U ON U.EMP_CODE = S.INS_SCODE "
                                      "WHERE S.COM_CODE = ? AND S.MPO_NO = ? ORDER BY R.STYLE_NO, M.STYLE_NO"),
                       {db::textValue(TxtCUST_Code90->Text().trimmed()), db::textValue(TXTMSTYLE_NO901->Text().trimmed())})) {
        unread(db);
        return; // the members listed stay, with their marks
    }
    sbSSClear(*SS90, 0, SS90->MaxRows(), 1);
    int r = 0;
    for (; !db.EOF(); db.MoveNext()) {
        ++r;
        if (r > SS90->MaxRows()) SS90->setMaxRows(r);
        for (int c = 1; c <= SS90->MaxCols(); ++c) SS90->SetText(c, r, db.GData(c - 1));
        SS90->SetText(0, r, QString());
    }
    db.MClose();
    ctx_.mode = r > 0 ? QStringLiteral("조회") : QStringLiteral("추가");
    // The members listed are as stored; what was typed on the other pages is still theirs to save.
    SS90->markEditsSaved();
}

void RepresentativePage::BTNADD90_Click()
{
    if (!screen_.fnRightGate(ScreenRight::Save)) return;
    if (TXTMSTYLE_NO90->Text().trimmed().isEmpty() && !TxtCUST_Code90->Text().trimmed().isEmpty()) {
        box(QStringLiteral("대표 스타일을 입력하십시오."), platform::MB_OK, QStringLiteral("대표 스타일 누락"));
        return;
    }
    QString stored;
    if (!fnRepresentativeAdd(*ctx_.db1, TxtCUST_Code90->Text(), TXTMSTYLE_NO901->Text(),
                             OPTUSE_YN90_1->Value() ? QStringLiteral("N") : QStringLiteral("Y"), TXTSTYLE_NO901->Text(),
                             &stored))
        return;
    mUseRead = stored;
    mReadKey = TxtCUST_Code90->Text().trimmed() + QLatin1Char('|') + TXTMSTYLE_NO901->Text().trimmed();
    mReadStyle = TXTMSTYLE_NO90->Text();
    box(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    // The add stores one member; the removals marked before stay marked for the save, read back
    // under their member PO numbers.
    QStringList marked;
    for (int r = 1; r <= SS90->MaxRows(); ++r)
        if (SS90->GetText(0, r) == QLatin1String("D") && !SS90->GetText(5, r).trimmed().isEmpty())
            marked << SS90->GetText(5, r).trimmed();
    fnDataSSQuery();
    bool kept = false;
    for (int r = 1; r <= SS90->MaxRows(); ++r)
        if (marked.contains(SS90->GetText(5, r).trimmed()) && !SS90->GetText(5, r).trimmed().isEmpty()) {
            SS90->SetText(0, r, QStringLiteral("D"));
            kept = true;
        }
    if (kept) SS90->noteUserEdit();
}

void RepresentativePage::save()
{
    if (TXTMSTYLE_NO90->Text().trimmed().isEmpty() && !TxtCUST_Code90->Text().trimmed().isEmpty()) {
        box(QStringLiteral("대표 스타일을 입력하십시오."), platform::MB_OK, QStringLiteral("대표 스타일 누락"));
        return;
    }
    // Asked once the boxes name a representative; Cancel writes nothing, keeps the marks and says
    // so on the status line.
    if (!TxtCUST_Code90->Text().trimmed().isEmpty() && !TXTMSTYLE_NO901->Text().trimmed().isEmpty()
        && data::fnAskBeforeWrite(gsMsgSaveAsk(), QStringLiteral("자료저장"), gsMsgSaveCancelled()) != data::Asked::Go)
        return;
    QStringList deleted;
    for (int r = 1; r <= SS90->MaxRows(); ++r)
        if (SS90->GetText(0, r) == QLatin1String("D") && !SS90->GetText(5, r).trimmed().isEmpty())
            deleted << SS90->GetText(5, r);
    const QString key = TxtCUST_Code90->Text().trimmed() + QLatin1Char('|') + TXTMSTYLE_NO901->Text().trimmed();
    if (!fnRepresentativeSave(*ctx_.db1, TxtCUST_Code90->Text(), TXTMSTYLE_NO901->Text(),
                              OPTUSE_YN90_1->Value() ? QStringLiteral("N") : QStringLiteral("Y"), deleted,
                              key == mReadKey ? mUseRead : std::nullopt))
        return;
    // What this save stored is what the next save compares with.
    mUseRead = OPTUSE_YN90_1->Value() ? QStringLiteral("N") : QStringLiteral("Y");
    mReadKey = key;
    data::sbStatusLine(gsMsgSaved());
    box(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    fnDataSSQuery();
}

void RepresentativePage::del()
{
    if (ctx_.mode != QStringLiteral("조회")) {
        box(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    // Cancel says so on the status line, as every delete question does.
    if (data::fnAskBeforeWrite(gsMsg(1), QStringLiteral("자료삭제"), gsMsg(4))
        != data::Asked::Go)
        return;
    if (!fnRepresentativeDelete(*ctx_.db1, TxtCUST_Code90->Text(), TXTMSTYLE_NO901->Text())) return;
    data::sbStatusLine(gsMsg(2));
    box(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    // Emptied whole, the customer too: nothing on the page names the group that is gone.
    reset();
    TxtCUST_Code90->setText({});
    ctx_.mode = QStringLiteral("추가");
}

void RepresentativePage::entered()
{
    // The mode word is the screen's: a query on another page since may have set "추가" over the
    // members shown here, and the delete would then find nothing to delete.
    // The first member's first shown cell (the customer code before it is a hidden key).
    SS90->SetActiveCell(2, 1);
    if (SS90->MaxRows() > 1 || !SS90->GetText(1, 1).trimmed().isEmpty()) ctx_.mode = QStringLiteral("조회");
}

bool RepresentativePage::hasUnsavedInput()
{
    if (Knti0200Page::hasUnsavedInput()) return true;
    if (!mUseRead || mUseRead->trimmed().isEmpty()) return false; // no stored group read
    const QString key = TxtCUST_Code90->Text().trimmed() + QLatin1Char('|') + TXTMSTYLE_NO901->Text().trimmed();
    const QString shown = OPTUSE_YN90_1->Value() ? QStringLiteral("N") : QStringLiteral("Y");
    const QString read = mUseRead->trimmed() == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
    return key == mReadKey && shown != read;
}

void RepresentativePage::reset()
{
    for (cText* b : {TXTMSTYLE_NO90, TXTMSTYLE_NO901, TXTSTYLE_NO90, TXTSTYLE_NO901}) b->setText({});
    CHK90->setValue(0);
    TxtCUST_Code90->setText(QStringLiteral("0002"));
    OPTUSE_YN90_0->setValue(true);
    sbSSClear(*SS90, 0, SS90->MaxRows(), 1);
}

} // namespace orders
