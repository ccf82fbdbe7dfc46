/*
 * Lists business partners in a read-only grid, narrowed by role ticks and a trading-status box,
 * and opens the registration screen for a double-clicked row. Form_Load must come first, since it
 * creates the session and the column list from which fnQueryText builds the select and
 * fnDataSSQuery fills the grid. Activation, a tick, a status choice and Data_Query lead to that
 * same fnDataSSQuery. Head-row clicks sort the rows already loaded, with column and direction
 * remembered between clicks.
 */
#include "customers/partners/KNTQ0102.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/labels.h"
#include "customers/partners/KNTI01071.h"
#include "customers/customers.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/binding/select_list.h"
#include "data/feedback.h"
#include "db/db_session.h"

namespace {

const QString kCustomerTable = QStringLiteral("TSL15");

// Builds the SQL that turns a "Y" flag into '1' and anything else, NULL included, into '0' for the
// tick columns of the grid.
QString tick(const char* column)
{
    return QStringLiteral(" CASE WHEN TSL15.%1 = 'Y' THEN '1' ELSE '0' END ").arg(QLatin1String(column));
}

} // namespace

KNTQ0102::KNTQ0102() : Screen(QStringLiteral("KNTQ0102"))
{
    setCaption(QStringLiteral("거래처 정보 조회"));
    auto* conditions = new xPanel(this);
    conditions->setObjectName(QStringLiteral("SSPanel25"));
    auto* row = new QHBoxLayout(conditions);
    row->setContentsMargins(6, 4, 6, 4);
    auto* roles = new Frame(conditions);
    roles->setObjectName(QStringLiteral("fraRoles"));
    auto* roleRow = new QHBoxLayout(roles);
    roleRow->setContentsMargins(6, 2, 6, 2);
    const char* names[] = {"CHKSELL_COM", "CHKIPGO_COM", "CHKJOUT_COM", "CHKOUTGO_COM", "CHKPASS_COM", "CHKSUB_COM"};
    for (std::size_t i = 0; i < 6; ++i) {
        CHKRoles[i] = new CheckBox(roles);
        CHKRoles[i]->setObjectName(QLatin1String(names[i]));
        CHKRoles[i]->setCaption(QString::fromUtf8(customers::kPartnerRoles[i].caption));
        // These handlers are attached before Form_Load has made the session; fnDataSSQuery returns
        // at once while there is none, so an early click does no harm.
        CHKRoles[i]->Click = [this] { fnTrapped([&] { fnDataSSQuery(); }); };
        roleRow->addWidget(CHKRoles[i]);
    }
    row->addWidget(roles);
    auto* label = new SSPanel(conditions);
    label->setObjectName(QStringLiteral("SSPanel28"));
    label->setCaption(QStringLiteral("거래여부"));
    row->addSpacing(12);
    row->addWidget(label);
    CBOTRANS_GUBUN = new ComboBox(conditions);
    CBOTRANS_GUBUN->setObjectName(QStringLiteral("CBOTRANS_GUBUN"));
    CBOTRANS_GUBUN->setMinimumWidth(110);
    row->addWidget(CBOTRANS_GUBUN);
    row->addStretch(1);

    auto* list = new xPanel(this);
    list->setObjectName(QStringLiteral("xPanel1"));
    auto* listLayout = new QVBoxLayout(list);
    // The grid 90 twips in from the panel's edges and ending 270 above its bottom (180 narrower
    // and 360 shorter than the panel), as the old form placed it; the panel's frame counts.
    const int rim = list->frameWidth();
    // At 15 twips to the pixel, 90 twips are 6 pixels and 270 are 18. With a frame 1 pixel wide
    // the margins become 5, 5, 5 and 17, so that frame and margin together give the intended gap.
    listLayout->setContentsMargins(6 - rim, 6 - rim, 6 - rim, 18 - rim);
    SS = new sSpread(list);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setToolBarVisible(false); // a list that is only read
    // The shown columns share out the grid's width again whenever the window is resized.
    sbSSFitColWidthOnResize(*SS);
    listLayout->addWidget(SS);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 6);
    whole->setSpacing(3);
    whole->addWidget(conditions);
    whole->addWidget(list, 1);
    resize(980, 560);

    setOfferedButtons({0, 10});
    SS->Click = [this](int col, int r) { fnTrapped([&] { SS_Click(col, r); }); };
    SS->DblClick = [this](int col, int r) { fnTrapped([&] { SS_DblClick(col, r); }); };
}

// The status handler is attached only after the items are added and the first one is selected, so
// that filling the box does not start a query; the first query comes with activation.
void KNTQ0102::Form_Load()
{
    mDb = NewSession();
    sbSS_ColumnInit();
    for (const char* item : {"전체선택", "거래중", "거래종료"}) CBOTRANS_GUBUN->AddItem(QString::fromUtf8(item));
    CBOTRANS_GUBUN->setListIndex(0);
    CBOTRANS_GUBUN->Click = [this] {
        fnTrapped([&] {
            fnDataSSQuery();
            SS->setFocus();
        });
    };
}

// Defines the grid's columns and, through mColumns, the select list and the order in which results
// are placed. A trailing SQL expression supplies a computed column, whose name then serves only as
// its label in the result.
void KNTQ0102::sbSS_ColumnInit()
{
    const QString c = QStringLiteral("C");
    const QString h = QStringLiteral("H");
    const int d = FLD_DISPLAY;
    const int hide = FLD_HIDDEN;
    int n = 0;
    SS->setMaxCols(0);
    SS->setMaxRows(1);
    // The code has to stay the first column: it is hidden, but SS_DblClick reads it from column 1
    // to know which partner to open.
    sbSS_AddColumn(mColumns, *SS, "CODE", "코드", c, {}, 8, 4, 0, FLD_KEY | hide, n);
    sbSS_AddColumn(mColumns, *SS, "KNAME", "거래처명", c, {}, 15, 54, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "SNAME", "약 칭", c, {}, 10, 30, 0, d, n);
    sbSS_AddColumn(mColumns, *SS, "ENAME", "거래처명(영문)", c, {}, 15, 50, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "SAUP_NO", "사업자번호", c, {}, 10, 12, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "DAEPYO", "대표자명", c, {}, 8, 20, 0, d, n);
    sbSS_AddColumn(mColumns, *SS, "UPJONG", "업종", c, {}, 10, 50, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "UPTAE", "업태", c, {}, 10, 36, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "STRANS_GUBUN", "거래여부", h, {}, 4, 1, 0, d, n, tick("TRANS_GUBUN"));
    sbSS_AddColumn(mColumns, *SS, "SSELL_COM", "거래처구분", h, {}, 6, 1, 0, d, n, tick("SELL_COM"));
    sbSS_AddColumn(mColumns, *SS, "SIPGO_COM", "원사입고처", h, {}, 6, 1, 0, d, n, tick("IPGO_COM"));
    sbSS_AddColumn(mColumns, *SS, "SJOUT_COM", "반송처", h, {}, 6, 1, 0, d, n, tick("JOUT_COM"));
    sbSS_AddColumn(mColumns, *SS, "SOUTGO_COM", "원단출고처", h, {}, 6, 1, 0, d, n, tick("OUTGO_COM"));
    sbSS_AddColumn(mColumns, *SS, "SPASS_COM", "방직처", h, {}, 6, 1, 0, d, n, tick("PASS_COM"));
    sbSS_AddColumn(mColumns, *SS, "SSUB_COM", "외주처", h, {}, 6, 1, 0, d, n, tick("SUB_COM"));
    sbSS_AddColumn(mColumns, *SS, "ORDER_POINT", "거래비중(중요도)", QStringLiteral("F"), {}, 7, 4, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "SALE_SCODE", "담당자코드", c, {}, 9, 8, 0, d | hide, n);
    // The prefix A is the alias given to the staff table in fnQueryText; the two must change
    // together.
    sbSS_AddColumn(mColumns, *SS, "A.EMP_KNAME", "담당자명", c, {}, 7, 20, 0, d, n);
    sbSS_AddColumn(mColumns, *SS, "CHANGUP_DATE", "창업일", c, {}, 8, 10, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "CHANGUP_NAME", "창업자", c, {}, 8, 20, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "SO_POST", "사업장우편번호", c, {}, 8, 7, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "SO_KADDR", "사업장주소", c, {}, 30, 100, 0, d, n,
                   QStringLiteral(" TSL15.SO_KADDR1 + ' ' + TSL15.SO_KADDR2 "));
    sbSS_AddColumn(mColumns, *SS, "SO_TEL", "사업장전화번호", c, {}, 11, 20, 0, d, n);
    sbSS_AddColumn(mColumns, *SS, "SO_FAX", "사업장팩스번호", c, {}, 15, 20, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "SO_EADDR", "사업장주소(영문)", c, {}, 50, 100, 0, d | hide, n,
                   QStringLiteral(" TSL15.SO_EADDR1 + ' ' + TSL15.SO_EADDR2 + ' ' + TSL15.SO_EADDR3 "));
    sbSS_AddColumn(mColumns, *SS, "GONGJANG_POST", "공장우편번호", c, {}, 8, 7, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "GONGJANG_KADDR", "공장주소", c, {}, 50, 100, 0, d | hide, n,
                   QStringLiteral(" TSL15.GONGJANG_KADDR1 + ' ' + TSL15.GONGJANG_KADDR2 "));
    sbSS_AddColumn(mColumns, *SS, "GONGJANG_TEL", "공장전화번호", c, {}, 15, 20, 0, d | hide, n);
    // Codes other than '0' and '1' give an empty text.
    sbSS_AddColumn(mColumns, *SS, "SPOST_GU", "우편물발송처", c, {}, 6, 8, 0, d | hide, n,
                   QStringLiteral(" CASE TSL15.POST_GU WHEN '0' THEN '사업장' WHEN '1' THEN '영업소' ELSE '' END "));
    sbSS_AddColumn(mColumns, *SS, "DAMDANG_NAME", "거래처담당자", c, {}, 9, 20, 0, d, n);
    sbSS_AddColumn(mColumns, *SS, "DAMDANG_CELL", "담당자핸드폰번호", c, {}, 15, 20, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "DAMDANG_TEL", "담당자전화번호", c, {}, 15, 20, 0, d | hide, n);
    sbSS_AddColumn(mColumns, *SS, "BIGO", "비고", c, {}, 50, 200, 0, d | hide, n);
    SS->setMaxCols(n);
    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSBlockAlign(*SS, 1, 6, 0, 0);
    sbLockList();
    // Nothing here is saved: Enter or Insert on the last row adds no row to the list.
    SS->setEnterMaxRowsAdd(false);
    SS->setInsertRowsAdd(false);
}

// Runs once the columns exist and again after a fill, so that rows brought in by the fill are
// locked as well.
void KNTQ0102::sbLockList()
{ sbSSLockAll(*SS); }

// The remembered sort is dropped because the query that follows brings the rows back in its own
// order. If the base declines the activation, the list stays as it is.
void KNTQ0102::Form_Activate()
{
    sortedCol_ = kNoColumn;
    ascending_ = true;
    if (!sbForm_Activate()) return;
    fnDataSSQuery();
}

void KNTQ0102::Data_Query()
{
    // The wait cursor lasts as long as this object, that is until the method returns, also when
    // the query fails.
    const data::WaitCursor wait;
    fnDataQuery(QStringLiteral("V"));
}

// The mode passed in makes no difference here, as the screen has a single kind of query.
bool KNTQ0102::fnDataQuery(const QString&) { return fnDataSSQuery(); }

// Builds the statement from the column list and the current filters. The outer join keeps partners
// without a staff member in the list.
QString KNTQ0102::fnQueryText() const
{
    QStringList roles;
    for (std::size_t i = 0; i < 6; ++i)
        if (CHKRoles[i]->Value() == 1)
            roles << QStringLiteral("TSL15.%1 = 'Y'").arg(QLatin1String(customers::kPartnerRoles[i].column));
    QString sql = fnSelectList_Columns(kCustomerTable, mColumns) + QStringLiteral("\n  from TSL15\n")
        + QStringLiteral(" left outer join TCFUSER A on A.EMP_CODE = TSL15.SALE_SCODE\n where 1 = 1");
    // Ticked roles are joined with "and": two ticks give " and (x = 'Y' and y = 'Y')", so a
    // partner must hold both roles and a further tick narrows the list. Without a tick the roles
    // do not filter at all.
    if (roles.size() == 1)
        sql += QStringLiteral(" and ") + roles.first();
    else if (roles.size() > 1)
        sql += QStringLiteral(" and (") + roles.join(QStringLiteral(" and ")) + QLatin1Char(')');
    // Index 0, or no selection, adds no condition. A partner whose flag is neither 'Y' nor 'N'
    // therefore appears only in the unfiltered list.
    const int status = CBOTRANS_GUBUN->ListIndex();
    if (status == 1) sql += QStringLiteral(" and TSL15.TRANS_GUBUN = 'Y'");
    if (status == 2) sql += QStringLiteral(" and TSL15.TRANS_GUBUN = 'N'");
    // Partners of one weight and short name by their code, an order that stays between two runs.
    return sql + QStringLiteral("\n order by TSL15.ORDER_POINT desc, TSL15.SNAME, TSL15.CODE");
}

// Runs the query and refills the grid; false means there was no session or the statement failed.
// The grid is touched only after the result has opened, so an error leaves the previous list
// standing.
bool KNTQ0102::fnDataSSQuery()
{
    if (!mDb) return false;
    if (!mDb->OpenResult(fnQueryText(), 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    // Drawing is held back until the rows are filled and locked, so the user does not see the
    // steps between; the error return lies before this point and cannot leave drawing switched
    // off.
    SS->setReDraw(false);
    // The empty row of no partner stays locked as every listed row (its code and short name were
    // open for typing on the old screen): a name typed there, or over a row listed after it, would
    // stand in the list as a partner's.
    if (mDb->EOF())
        sbSSClear(*SS, 1, SS->MaxRows(), 1);
    else
        sbSS_FillFromResult(*mDb, *SS, mColumns);
    sbLockList();
    SS->setReDraw(true);
    mDb->MClose();
    sbSSFitColWidth(*SS);
    return true;
}

// Only the head row, row 0, sorts. Clicking column 3 sorts ascending, clicking it again
// descending, and a click on column 6 then starts ascending again.
void KNTQ0102::SS_Click(int col, int row)
{
    if (row != 0 || col < 0) return;
    if (col == sortedCol_) {
        ascending_ = !ascending_;
    } else {
        sortedCol_ = col;
        ascending_ = true;
    }
    // The corner over the row numbers is remembered as any head-row click is, so the column
    // clicked next sorts ascending; by the row numbers the rows stay as they stand.
    if (col >= 1) SS->SortByColumn(col, ascending_ ? 1 : 2, 0);
}

// Opens the registration screen on the row's partner. Head-row clicks are ignored, and the blank
// row of an empty list stops at the empty code.
void KNTQ0102::SS_DblClick(int col, int row)
{
    Q_UNUSED(col);
    if (row < 1 || row > SS->MaxRows()) return;
    SS->Row = row;
    SS->Col = 1;
    const QString code = SS->GetText(1, row).trimmed();
    if (code.isEmpty()) return;
    // The cast relies on the name KNTI01071 being registered for that very class.
    auto* master = static_cast<KNTI01071*>(fnScreenLoad(QStringLiteral("KNTI01071")));
    // The user is asked about unsaved input before anything on the other screen changes; a refusal
    // leaves it as it was.
    if (!master || !master->fnConfirmUnsaved()) return;
    // Marking the screen saved has to come before SetFocus: the registration screen's
    // sbFirstAction queries the code in its box only when no unsaved input is left, and otherwise
    // the old record would stay on show beside the new code.
    master->sbMarkSaved();
    master->TxtCode->setText(code);
    master->Tag = Name();
    master->SetFocus();
}
