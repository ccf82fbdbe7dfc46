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

const QString kCrLf = QStringLiteral("\r\n");
const QString kLotTable = QStringLiteral("MK_YI_CONTENT");
const QString kLot = QStringLiteral("LOT_NO");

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

QString KNTQ0920::fnLotFindWhere() const
{
    QString w = QStringLiteral(" 1 = 1") + kCrLf;
    const QString day = DATNOWDate->Text().trimmed();
    if (Opt_Term->Value())
        w += QStringLiteral(" AND OUT_DATE BETWEEN ") + fnSqlStr(day) + QStringLiteral(" AND ") + fnSqlStr(DATNOWDate2->Text().trimmed())
            + QStringLiteral(" ") + kCrLf;
    else w += QStringLiteral(" AND OUT_DATE = ") + fnSqlStr(day) + QStringLiteral(" ") + kCrLf;
    const QString customer = TxtCust_CODE->Text().trimmed(), po = TXTPO_NO->Text().trimmed(), machine = CBOMACH_CODE->Text().trimmed();
    if (!customer.isEmpty()) w += QStringLiteral(" AND COM_CODE  = ") + fnSqlStr(customer) + QStringLiteral(" ") + kCrLf;
    if (!po.isEmpty()) w += QStringLiteral(" AND PO_NO  = ") + fnSqlStr(po) + QStringLiteral(" ") + kCrLf;
    if (!machine.isEmpty()) w += QStringLiteral(" AND MACH_CODE = ") + fnSqlStr(machine) + QStringLiteral(" ") + kCrLf;
    return w;
}

void KNTQ0920::sbLot_Find()
{
    fnCodeFind(QStringLiteral("LOT NO 찾기"), kLotTable, kLot, kLot, fnLotFindWhere(), QStringLiteral("A"), TXTLOT_NO, QStringLiteral("LOT_NO"), 30,
               QStringLiteral("LOT_NO"), 0, TXTLOT_NO1, true, QStringLiteral("E"), QStringLiteral("C"));
}

void KNTQ0920::sbLot_Enter()
{
    const QString typed = TXTLOT_NO->Text().trimmed();
    if (typed.isEmpty()) {
        TXTLOT_NO1->setText({});
        return;
    }
    // the box typed into is the code box: the same number lands in both
    const QString where = fnLotFindWhere();
    fnCodeToName(*TXTLOT_NO, *TXTLOT_NO1, kLotTable, kLot, kLot, 1, where);
    if (TXTLOT_NO1->Text().isEmpty())
        fnCodeFind(QStringLiteral("LOT NO 찾기"), kLotTable, kLot, kLot,
                   where + QStringLiteral(" AND LOT_NO LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%' ") + kCrLf, QStringLiteral("A"),
                   TXTLOT_NO, QStringLiteral("LOT "), 30, QStringLiteral("LOT"), 0, TXTLOT_NO1, true, QStringLiteral("E"), QStringLiteral("C"));
    if (TXTLOT_NO1->Text().trimmed().isEmpty()) {
        TXTLOT_NO->setText({});
        if (!gbQueryBusy) TXTLOT_NO->setFocus();
    }
}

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
    mYarn.fallbackMatch = [](const QString& typed) { return QStringLiteral("A.YARN_NAME like ") + fnSqlStr(typed); };

    mReceipt = reports::fnPanelLookup(*TxtIPGO_COM, *txtIPGO_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                                      QStringLiteral("입고처코드"), QStringLiteral("입고처명"), 9,
                                      [] { return QStringLiteral(" (IPGO_COM = 'Y' OR PASS_COM = 'Y') AND TRANS_GUBUN = 'Y' "); });
    mReceipt.find = fnLook("입고처 찾기 ", "E", "N");
    mReceipt.fallback = fnLook("입고처 찾기", "E", "N");

    for (reports::PanelLookup* l : {&mBlock, &mYarn, &mReceipt}) {
        l->keys = Rule::NoKey;
        reports::sbWirePanelLookup(*l);
    }
    // a deleted yarn name empties its code at once
    txtserlna1->Change = [this] {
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
    const auto find = TXTBL_NAME->FindRequest;
    TXTBL_NAME->FindRequest = [warehouseChosen, find] {
        if (warehouseChosen()) find();
    };
    const auto keyDown = TXTBL_NAME->KeyDown;
    TXTBL_NAME->KeyDown = [warehouseChosen, keyDown](int& key, int shift) {
        if (!warehouseChosen()) {
            key = 0;
            return;
        }
        keyDown(key, shift);
    };
    const auto leave = TXTBL_NAME->LostFocus;
    TXTBL_NAME->LostFocus = [this, leave] {
        if (!TXTBL_NAME->Text().trimmed().isEmpty() && !CBOCG_CODE->Text().trimmed().isEmpty()) leave();
    };

    // the lot: free text unless "투입기준" makes it a look-up of the issued lots
    TXTLOT_NO->setIsdicbtn(false);
    chkTUIP_LOT->Click = [this] {
        TXTLOT_NO->setIsdicbtn(chkTUIP_LOT->Value() == 1);
        TXTLOT_NO->setText({});
        TXTLOT_NO1->setText({});
    };
    TXTLOT_NO->FindRequest = [this] { fnTrapped([&] { sbLot_Find(); }); };
    TXTLOT_NO->KeyDown = [this](int& key, int) {
        if (chkTUIP_LOT->Value() != 1) {
            // the key has not yet changed the text: the condition lags one key until the box is left
            TXTLOT_NO1->setText(TXTLOT_NO->Text());
            return;
        }
        if (key == vbKeyF9) fnTrapped([&] { sbLot_Find(); });
        else if (key == vbKeyReturn) fnTrapped([&] { sbLot_Enter(); });
    };
    TXTLOT_NO->LostFocus = [this] {
        if (chkTUIP_LOT->Value() == 1) fnTrapped([&] { sbLot_Enter(); });
        else TXTLOT_NO1->setText(TXTLOT_NO->Text());
    };
}
