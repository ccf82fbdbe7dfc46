// The block, style, yarn name, receipt source and lot look-ups of the materials panel.
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "platform/dialogs.h"
#include "reports/materials/KNTQ0920.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kLotTable = QStringLiteral("MK_YI_CONTENT");

reports::FinderLook fnLook(const char* title, const char* mode, const char* field)
{
    // the focus stays in the box after a choice
    return {QString::fromUtf8(title), {}, 0, QString::fromLatin1(mode), QString::fromLatin1(field), false};
}

} // namespace

reports::StyleBoxes KNTQ0920::fnStyleBoxes()
{
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, chkSTYLE_ALL->Value() == 1, true, 10, 30, 9, 27};
}

// Gives the lot finder its condition from what the boxes hold at the moment of the call. The end
// date is handed over by pointer only while Opt_Term is on; otherwise a null pointer says there is
// only the one date. The pointer refers to the local text, so it is good only during the call.
QString KNTQ0920::fnLotFindWhere() const
{
    const QString end = DATNOWDate2->Text(), machine = CBOMACH_CODE->Text().trimmed();
    QString w = reports::fnLotWhere(QStringLiteral("OUT_DATE"), DATNOWDate->Text(), Opt_Term->Value() ? &end : nullptr, TxtCust_CODE->Text(),
                                    TXTPO_NO->Text());
    // The machine condition starts with AND, so it has to come after the text that fnLotWhere
    // returned. A machine code of blanks only adds nothing.
    if (!machine.isEmpty()) w += QStringLiteral(" AND MACH_CODE = ") + fnSqlStr(machine) + QStringLiteral(" ") + kLineBreak;
    return w;
}

// Makes a new description at each call, so that finding, entering and the wiring share the same
// boxes and table. The condition is a callback: it reads the boxes when it runs, not when the
// description is made.
reports::LotLookup KNTQ0920::fnLotLookup()
{
    return {TXTLOT_NO, TXTLOT_NO1, chkTUIP_LOT, kLotTable, QStringLiteral("E"), [this] { return fnLotFindWhere(); }};
}

void KNTQ0920::sbLot_Find() { reports::sbLotLookup_Find(fnLotLookup()); }

void KNTQ0920::sbLot_Enter() { reports::sbLotLookup_Enter(fnLotLookup()); }

// The order counts here: the look-ups are described, then wired in one loop, and only after that
// are the handlers of the block name wrapped with the warehouse check.
void KNTQ0920::sbStockLookups_Init()
{
    using Rule = reports::PanelLookup::KeyRule;

    mBlock = reports::fnPanelLookup(*TXTBL_CODE, *TXTBL_NAME, QStringLiteral("MK_BLOCK"), QStringLiteral("BL_CODE"), QStringLiteral("BL_NAME"),
                                    QStringLiteral("블럭코드"), QStringLiteral("블럭명"), 9,
                                    [this] { return QStringLiteral("CG_CODE = ") + fnSqlStr(CBOCG_CODE->Text().trimmed()) + QStringLiteral(" "); });
    mBlock.find = mBlock.fallback = fnLook("블럭 찾기 ", "N", "N");

    // the yarns of the chosen customer's chosen style; the name's pattern is the user's own
    mYarn = reports::fnPanelLookup(*txtserlna, *txtserlna1, QStringLiteral("mk_yarn_CODE A LEFT OUTER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE"),
                                   QStringLiteral("A.YARN_CODE"), QStringLiteral("A.YARN_NAME"), QStringLiteral("원사코드"), QStringLiteral("원사명"), 9,
                                   [this] { return QStringLiteral(" com_code=") + fnSqlStr(TxtCust_CODE->Text()) + QStringLiteral(" and PO_no=") + fnSqlStr(TXTPO_NO->Text()); });
    mYarn.find = fnLook("원사명 찾기 ", "E", "N");
    mYarn.fallback = fnLook("원사명 찾기", "E", "N");
    // No percent signs are added to the typed text: 30% finds the names beginning with 30, while
    // 30 alone matches only a name that is exactly that.
    mYarn.fallbackMatch = [](const QString& typed) { return QStringLiteral("A.YARN_NAME like ") + fnSqlStr(typed); };

    mReceipt = reports::fnPanelLookup(*TxtIPGO_COM, *txtIPGO_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                                      QStringLiteral("입고처코드"), QStringLiteral("입고처명"), 9,
                                      [] { return QStringLiteral(" (IPGO_COM = 'Y' OR PASS_COM = 'Y') AND TRANS_GUBUN = 'Y' "); });
    mReceipt.find = fnLook("입고처 찾기 ", "E", "N");
    mReceipt.fallback = fnLook("입고처 찾기", "E", "N");

    // The loop runs over pointers so that the key rule lands in the members themselves; a loop
    // over copies would leave them as they were.
    for (reports::PanelLookup* l : {&mBlock, &mYarn, &mReceipt}) {
        l->keys = Rule::NoKey;
        reports::sbWirePanelLookup(*l);
    }
    // a deleted yarn name empties its code at once
    txtserlna1->Change = [this] {
        // Only a wholly empty name clears the code; a name of blanks leaves it standing.
        if (txtserlna1->Text().isEmpty()) txtserlna->setText({});
    };

    // the block belongs to a warehouse: without one every key and the finder are refused
    const auto warehouseChosen = [this] {
        if (!CBOCG_CODE->Text().trimmed().isEmpty()) return true;
        platform::Dialogs::current().msgBox(QStringLiteral("창고를 선택하십시오     "), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("창고 누락"));
        TXTBL_NAME->setText({});
        TXTBL_CODE->setText({});
        CBOCG_NAME->setFocus();
        return false;
    };
    // Keeps the handler found after the wiring loop and puts the check in front of it. Taken
    // before the loop, it would be an earlier handler and not the wired one.
    const auto find = TXTBL_NAME->FindRequest;
    TXTBL_NAME->FindRequest = [warehouseChosen, find] {
        if (warehouseChosen()) find();
    };
    const auto keyDown = TXTBL_NAME->KeyDown;
    TXTBL_NAME->KeyDown = [warehouseChosen, keyDown](int& key, int shift) {
        if (!warehouseChosen()) {
            // The key is a reference, so the zero goes back to the caller, and the wired handler
            // does not see the key.
            key = 0;
            return;
        }
        keyDown(key, shift);
    };
    const auto leave = TXTBL_NAME->LostFocus;
    TXTBL_NAME->LostFocus = [this, leave] {
        // Leaving the box without a warehouse ends quietly. The check is not done through
        // warehouseChosen, because that shows a message and itself moves the focus away from this
        // box, which would ask a second time.
        if (!TXTBL_NAME->Text().trimmed().isEmpty() && !CBOCG_CODE->Text().trimmed().isEmpty()) leave();
    };

    // the lot: free text unless "투입기준" makes it a look-up of the issued lots
    reports::sbWireLotLookup(fnLotLookup());
}
