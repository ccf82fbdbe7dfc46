/*
 * Registers yarn shipped out to a subcontractor. The user picks customer, style and receiver by
 * name, while hidden boxes beside the names hold the codes that the stock query and the save read.
 * The query lists the boxes in stock, the user types how many of each go out, and the grid's
 * Change handler works out the weight and the footer totals. Data_Save gathers header and grid
 * into one ShipmentInput for fnShipmentSave and blanks the form after a success. Form_Load has to
 * come first, as it opens the session both of them use.
 */
#include "yarn/KNTI0209.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/error_box.h"
#include "app/globals.h"
#include "controls/buttons.h"
#include "controls/date_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/text_box.h"
#include "data/date_window.h"
#include "data/finders.h"
#include "data/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "masters/masters_util.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "yarn/name_lookup.h"
#include "yarn/subcon_ship_save.h"

namespace {

// Position is meaning here: the stock query's SELECT list, the Change handler and Data_Save all
// address these columns by number, so an inserted column has to be carried through all of them.
const char* const kHeaders[15] = {"원사코드", "원사명", "IPGO_COM", "입고처", "BRAND", "LOT NO", "CG_CODE", "BL_CODE",
                                  "BLOCK",    "BOX중량", "재고 BOX", "출고 BOX", "출고중량", "COLOR", "PASS_COM"};
// A width of 0 hides the column, yet its text is still loaded and saved: the codes in columns 3,
// 7, 8, 14 and 15 travel that way.
const double kWidths[15] = {6, 16, 0, 9, 9, 9, 0, 0, 7, 7, 6, 6, 8, 0, 0};

} // namespace

KNTI0209::KNTI0209() : Screen(QStringLiteral("KNTI0209"))
{
    setCaption(QStringLiteral("외주 원사 출고 등록"));
    auto* header = new xPanel(this);
    auto* form = new QGridLayout(header);
    form->setContentsMargins(8, 6, 8, 6);
    auto box = [&](const char* name, int length) { return masters::fnTextBox(header, QLatin1String(name), length); };
    TXTPAPER_NO = box("TXTPAPER_NO", 7);
    DATMOVE_DATE = new dDate(header);
    DATMOVE_DATE->setObjectName(QStringLiteral("DATMOVE_DATE"));
    TxtCust_CODE = box("TxtCust_CODE", 4);
    TXTPO_NO = box("TXTPO_NO", 10);
    txtWs_Serl = box("txtWs_Serl", 4);
    TXTNAME_NO = box("TXTNAME_NO", 4);
    TXTSUB_COM = box("TXTSUB_COM", 4);
    TXTTRUCK_MAN = box("TXTTRUCK_MAN", 15);
    TXTTRUCK_FEE = box("TXTTRUCK_FEE", 12);
    TXTGOT_NAME = box("TXTGOT_NAME", 15);
    TXTNOTE = box("TXTNOTE", 50);
    TXTREQ_MAN = box("TXTREQ_MAN", 15);
    TXTORD_MAN = box("TXTORD_MAN", 8);
    txtCust_NAME = box("txtCust_NAME", 0);
    TXTSTYLE_NO = box("TXTSTYLE_NO", 0);
    TXTSUB_NAME = box("TXTSUB_NAME", 0);
    TXTORD_NAME = box("TXTORD_NAME", 20);
    for (cText* name : {txtCust_NAME, TXTSTYLE_NO, TXTSUB_NAME, TXTORD_NAME}) name->setIsdicbtn(true);
    // The user sees and types the names; the codes they stand for are kept out of sight.
    for (cText* code : {TxtCust_CODE, TXTPO_NO, TXTSUB_COM, TXTORD_MAN}) code->setVisible(false);
    TXTBIGO = box("TXTBIGO", 12);
    chkFEE = new CheckBox(header);
    chkFEE->setCaption(QStringLiteral("청구"));
    cmdStock = new CommandButton(header);
    cmdStock->setCaption(QStringLiteral("재고조회"));
    masters::sbFormRow(form, 0, 0, QStringLiteral("송장번호"), TXTPAPER_NO);
    masters::sbFormRow(form, 0, 1, QStringLiteral("출고일자"), DATMOVE_DATE);
    masters::sbFormRow(form, 0, 2, QStringLiteral("거 래 처"), txtCust_NAME);
    masters::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    masters::sbFormRow(form, 1, 0, QStringLiteral("원단 SERL"), txtWs_Serl);
    masters::sbFormRow(form, 1, 1, QStringLiteral("콤보"), TXTNAME_NO);
    masters::sbFormRow(form, 1, 2, QStringLiteral("출 고 처"), TXTSUB_NAME);
    form->addWidget(cmdStock, 1, 6);
    masters::sbFormRow(form, 2, 0, QStringLiteral("운 송 인"), TXTTRUCK_MAN);
    masters::sbFormRow(form, 2, 1, QStringLiteral("운 송 료"), TXTTRUCK_FEE);
    form->addWidget(chkFEE, 2, 4);
    masters::sbFormRow(form, 2, 3, QStringLiteral("인 수 인"), TXTGOT_NAME);
    masters::sbFormRow(form, 3, 0, QStringLiteral("출 고 사 유"), TXTNOTE);
    masters::sbFormRow(form, 3, 1, QStringLiteral("출고요청자"), TXTREQ_MAN);
    masters::sbFormRow(form, 3, 2, QStringLiteral("출고지시자"), TXTORD_NAME);
    masters::sbFormRow(form, 3, 3, QStringLiteral("비      고"), TXTBIGO);
    form->setColumnStretch(9, 1);

    SS = new fpSpread(this);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setMaxCols(15);
    for (int c = 1; c <= 15; ++c) {
        SS->SetText(c, ss::SpreadHeader, QString::fromUtf8(kHeaders[c - 1]));
        SS->setColWidth(c, kWidths[c - 1]);
        // Col and Row choose what setColHidden and setLock act on; row -1 stands for the whole
        // column.
        SS->Col = c;
        SS->Row = -1;
        SS->setColHidden(kWidths[c - 1] == 0);
        // Only column 12, the boxes to ship, is open for typing.
        SS->setLock(c != 12);
    }
    // Weight shipped is the count times the weight of one box: 3 boxes of 22.68 kg put "68.04" in
    // column 13. Should that write raise Change again, the column test ends it at once.
    SS->Change = [this](int col, int row) {
        if (col != 12) return;
        const double kg = SS->GetText(10, row).toDouble();
        SS->SetText(13, row, QString::number(SS->GetText(12, row).toDouble() * kg, 'f', 2));
        sbTotals();
    };
    cmdStock->Click = [this] { fnTrapped([&] { sbStockQuery(); }); };
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    TXTBOX_SUM = new cText(this);
    TXTKG_SUM = new cText(this);
    // Both sums are computed by sbTotals and are not for typing.
    TXTBOX_SUM->setLocked(true);
    TXTKG_SUM->setLocked(true);
    totals->addWidget(TXTBOX_SUM);
    totals->addWidget(TXTKG_SUM);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->addWidget(header);
    whole->addWidget(SS, 1);
    whole->addLayout(totals);
    resize(1100, 600);
    setOfferedButtons({6, 7, 10});
    sbWireLookups();
}

// Ties each visible name to its hidden code box. Receivers come only from the TSL15 rows marked
// SUB_COM = 'Y'.
void KNTI0209::sbWireLookups()
{
    yarn::sbCustomerStyleLookups(TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO);
    yarn::NameLookup sub{TXTSUB_COM, TXTSUB_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                         QStringLiteral("외주처 찾기 "), {}, [] { return QStringLiteral("SUB_COM = 'Y'"); },
                         QStringLiteral("외주처코드"), QStringLiteral("외주처명"), 9};
    yarn::sbNameLookup(sub);
    // The orderer: a key typed in the name clears the code; Enter looks the name up (an empty name
    // lists every user in service); a name without a code stays as typed; leaving looks nothing up.
    const QString users = QStringLiteral(" USE_OX = '0' ");
    // The handlers below hold copies of `find` and `users`, since these locals are gone once this
    // method returns.
    const auto find = [this, users](const QString& condition) {
        fnCodeFind(QStringLiteral("지시자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                   QStringLiteral("EMP_KNAME"), condition, QStringLiteral("A"), TXTORD_MAN, QStringLiteral("지시자코드"), 9,
                   QStringLiteral("지시자명"), 27, TXTORD_NAME, false, QStringLiteral("H"), QStringLiteral("N"));
    };
    TXTORD_NAME->FindRequest = [find, users] { find(users); };
    TXTORD_NAME->KeyDown = [this, find, users](int& key, int) {
        // Runs for each key, F9 and Enter included, so a code can never stay behind a name that
        // has since been edited.
        TXTORD_MAN->setText({});
        if (key == vbKeyF9) {
            key = 0;
            find(users);
        } else if (key == vbKeyReturn) {
            // First try to resolve the typed name directly; the finder opens only when that yields
            // no code. Typing AB then gives the condition USE_OX = '0' AND EMP_KNAME LIKE 'AB%'.
            // The trailing space in `users` keeps AND apart from it, and the typed text goes
            // through fnSqlLikeText because it is pasted into the SQL.
            fnCodeToName(*TXTORD_MAN, *TXTORD_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                         QStringLiteral("EMP_KNAME"), 2, users, true);
            if (TXTORD_MAN->Text().trimmed().isEmpty())
                find(users + QStringLiteral("AND EMP_KNAME LIKE '") + fnSqlLikeText(TXTORD_NAME->Text().trimmed())
                     + QStringLiteral("%' "));
        }
    };
}

void KNTI0209::Form_Load()
{
    mDb = NewSession();
    Data_Insert();
}

// Starts an empty shipment, at loading and after each save. The hidden codes are cleared with the
// names, or the next shipment would carry the last one's customer and receiver.
void KNTI0209::Data_Insert()
{
    for (cText* b : {TXTPAPER_NO, TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, txtWs_Serl, TXTNAME_NO, TXTSUB_COM,
                     TXTSUB_NAME, TXTTRUCK_MAN, TXTGOT_NAME, TXTNOTE, TXTREQ_MAN, TXTORD_MAN, TXTORD_NAME, TXTBIGO})
        b->setText({});
    TXTTRUCK_FEE->setText(QStringLiteral("0"));
    DATMOVE_DATE->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    chkFEE->setValue(0);
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    // Comes last, as the sums are read from the grid just emptied.
    sbTotals();
}

// Lists the stock of the chosen customer and style. Boxes are grouped down to block and single box
// weight, so a lot with boxes of 20 and 22.68 kg gives two rows and count times weight stays right
// for each. The two '' in the SELECT list hold the places of columns 12 and 13, which the user and
// the Change handler fill.
void KNTI0209::sbStockQuery()
{
    if (!mDb->OpenResult(QStringLiteral("SELECT S.YARN_CODE, Y.YARN_NAME, COALESCE(S.IPGO_COM, ''), T.SNAME, COALESCE(S.BRAND, ''), "
                                        "S.LOT_NO, S.CG_CODE, S.BL_CODE, B.BL_NAME, S.YARN_KG, COUNT(*), '', '', "
                                        "COALESCE(MAX(Y.COLOR), ''), MAX(S.PASS_COM) FROM MK_BLOCKSTATUS S "
                                        "LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE "
                                        "LEFT OUTER JOIN TSL15 T ON T.CODE = S.IPGO_COM "
                                        "LEFT OUTER JOIN MK_BLOCK B ON B.CG_CODE = S.CG_CODE AND B.BL_CODE = S.BL_CODE "
                                        "WHERE S.COM_CODE = ? AND S.PO_NO = ? GROUP BY S.YARN_CODE, Y.YARN_NAME, "
                                        "COALESCE(S.IPGO_COM, ''), T.SNAME, COALESCE(S.BRAND, ''), S.LOT_NO, S.CG_CODE, "
                                        "S.BL_CODE, B.BL_NAME, S.YARN_KG ORDER BY S.YARN_CODE, S.LOT_NO, S.CG_CODE, S.BL_CODE, S.YARN_KG"),
                         {TxtCust_CODE->Text().trimmed().toStdString(), TXTPO_NO->Text().trimmed().toStdString()})) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    // Emptied only once the query has opened; after an error the earlier list is still there.
    SS->setMaxRows(0);
    int row = 0;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        SS->setMaxRows(++row);
        for (int c = 1; c <= 15; ++c) SS->SetText(c, row, mDb->GData(c - 1));
    }
    mDb->MClose();
    // Without stock one blank row remains, as in a new form.
    if (row == 0) SS->setMaxRows(1);
    sbTotals();
}

// Adds up the grid afresh each time. Blank or unreadable cells read as 0, so rows without a count
// add nothing: 2 boxes of 20 kg and 3 of 22.68 kg show "5" and "108.04".
void KNTI0209::sbTotals()
{
    double boxes = 0, kg = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        boxes += SS->GetText(12, r).toDouble();
        kg += SS->GetText(13, r).toDouble();
    }
    TXTBOX_SUM->setText(QString::number(boxes, 'f', 0));
    TXTKG_SUM->setText(QString::number(kg, 'f', 2));
}

// Collects the form and hands it over; a date refused by the window check ends the save before
// anything is gathered.
void KNTI0209::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    if (!fnCheckDateWindow(DATMOVE_DATE->Text().trimmed(), 0, 0, QStringLiteral("저장"))) return;
    yarn::ShipmentInput in;
    in.paperNo = TXTPAPER_NO->Text();
    in.moveDate = DATMOVE_DATE->Text();
    in.poNo = TXTPO_NO->Text();
    in.comCode = TxtCust_CODE->Text();
    in.wsSerl = txtWs_Serl->Text();
    in.nameNo = TXTNAME_NO->Text();
    in.subCom = TXTSUB_COM->Text();
    in.truckMan = TXTTRUCK_MAN->Text();
    in.truckFee = TXTTRUCK_FEE->Text();
    in.gotName = TXTGOT_NAME->Text();
    in.note = TXTNOTE->Text();
    in.reqMan = TXTREQ_MAN->Text();
    in.ordMan = TXTORD_MAN->Text();
    in.bigo = TXTBIGO->Text();
    in.feeGubun = chkFEE->Value() == 1 ? QStringLiteral("Y") : QStringLiteral("N");
    in.user = gsUserCode;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        auto t = [&](int c) { return SS->GetText(c, r); };
        // The order has to follow the fields of the row type. Names, stock count and computed
        // weight (columns 2, 4, 9, 11 and 13) are left out. Rows without a box count go along too.
        in.rows.push_back({t(1), t(3), t(5), t(6), t(7), t(8), t(10), t(12), t(14), t(15)});
    }
    const yarn::SubconOutcome o = yarn::fnShipmentSave(*mDb, in);
    // Written back before the outcome is tested, so the box shows the number held in `in` after a
    // failure as well.
    TXTPAPER_NO->setText(in.paperNo);
    if (!o.ok) {
        // A failure without a message ends silently; in either case the entry stays on the form
        // for another try.
        if (!o.message.isEmpty()) dialogs.msgBox(o.message, platform::MB_OK | platform::MB_INFORMATION, o.title);
        return;
    }
    sbMarkSaved();
    dialogs.msgBox(QStringLiteral("자료를 저장하였습니다. "), platform::MB_OK, QStringLiteral("저장완료"));
    // Blanks the form only after a successful save.
    Data_Insert();
}
