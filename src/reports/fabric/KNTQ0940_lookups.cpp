// The fabric report panel's look-ups: the customer with its organisation lists, the style, the
// buyer and its division, the shipping and receipt companies, the middle and small class, the lot
// and the yarn kind.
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
#include "db/db_session.h"
#include "reports/fabric/KNTQ0940.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// How a finder opens: the focus stays in the box after a choice unless `tab`.
reports::FinderLook fnLook(const char* title, const char* nameHeader = "", bool tab = false)
{
    return {QString::fromUtf8(title), QString::fromUtf8(nameHeader), 0, QStringLiteral("E"), QStringLiteral("N"), tab};
}

} // namespace

reports::OrgLists KNTQ0940::fnOrgLists() { return {*mDbMain, *TxtCust_CODE, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM}; }

void KNTQ0940::sbDeptName_Fill() { fnOrgLists().fillDepts(); }

void KNTQ0940::sbCustomer_Find() { reports::sbPanelLookup_Find(mCustomer, false); }

void KNTQ0940::sbCustomer_Enter()
{
    mCustBlank = txtCust_NAME->Text().trimmed().isEmpty();
    reports::fnPanelLookup_Enter(mCustomer);
}

reports::StyleBoxes KNTQ0940::fnStyleBoxes()
{
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, Check1->Value() == 1, true, 10, 30, 10, 30};
}

QString KNTQ0940::fnStyleFindWhere() { return reports::fnReportStyleFilter(fnStyleBoxes()); }

QString KNTQ0940::fnLotFindWhere() const
{
    const QString end = DATNOWDate2->Text();
    return reports::fnLotWhere(QStringLiteral("CHULHA_DATE"), DATNOWDate->Text(), Opt_Term->Value() ? &end : nullptr, TxtCust_CODE->Text(),
                               TXTPO_NO->Text());
}

reports::LotLookup KNTQ0940::fnLotLookup()
{
    return {TXTLOT_NO, TXTLOT_NO1, chkCHUL_LOT, QStringLiteral("MK_CHULHA_LOT"), QStringLiteral("N"), [this] { return fnLotFindWhere(); }};
}

void KNTQ0940::sbLot_Find() { reports::sbLotLookup_Find(fnLotLookup()); }

void KNTQ0940::sbLot_Enter() { reports::sbLotLookup_Enter(fnLotLookup()); }

void KNTQ0940::sbYarnGubun_Key()
{
    // the kind typed, among those of the chosen item class, middle and small class
    const std::vector<db::Value> params = {db::Value(CBOTG_CODE->Text().trimmed().toStdString()), db::Value(TXTTF_CODE->Text().trimmed().toStdString()),
                                           db::Value(TXTTFS_CODE->Text().trimmed().toStdString()),
                                           db::Value(TXTYARN_GUBUN->Text().trimmed().toStdString())};
    const bool open = mDbMain->OpenResult(QStringLiteral("SELECT YARN_GUBUN FROM MK_TEXTILE_INFO\r\n WHERE TG_CODE = ? AND TF_CODE = ? AND TFS_CODE = ? "
                                                         "AND YARN_GUBUN = ?"),
                                          params);
    const bool one = open && mDbMain->RecordCount() == 1;
    const QString kind = one ? mDbMain->GData(0) : QString();
    mDbMain->MClose();
    if (one) TXTYARN_GUBUN->setText(kind);
    else sbYarnGubun_Find();
}

void KNTQ0940::sbYarnGubun_Find()
{
    const QString from = QStringLiteral("  from MK_TEXTILE_INFO") + kCrLf + QStringLiteral(" where TG_CODE = ") + fnSqlStr(CBOTG_CODE->Text().trimmed())
                         + QStringLiteral(" ") + kCrLf + QStringLiteral(" AND TF_CODE = ") + fnSqlStr(TXTTF_CODE->Text().trimmed()) + kCrLf
                         + QStringLiteral(" AND TFS_CODE = ") + fnSqlStr(TXTTFS_CODE->Text().trimmed()) + QStringLiteral(" ");
    if (!fnCodeFindMulti(mYarnDefs, QStringLiteral("자료찾기"), QStringLiteral("MK_TEXTILE_INFO"), from, QStringLiteral("A"), 0, false,
                         QStringLiteral("E"), 0)) {
        TXTYARN_GUBUN->setText({});
        if (!gbQueryBusy) TXTYARN_GUBUN->setFocus();
    }
}

void KNTQ0940::sbLookups_Init()
{
    using Rule = reports::PanelLookup::KeyRule;

    // the customer among those that sell and trade; its style is its own
    mCustomer = reports::fnReportCustomerLookup(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    mCustomer.pair.codeWidth = 9;
    mCustomer.find = mCustomer.fallback = fnLook("거래처 찾기 ");
    mCustomer.keepsChoice = false;
    reports::sbCustomerReadsOrgLists(mCustomer, [this] { return fnOrgLists(); }, mCustBlank);

    mBuyer = reports::fnReportBuyerLookup(*TXTBUY_CODE, *TXTBUY_NAME, *TXTDIV_CODE, *TXTDIV_NAME);
    mBuyer.find = fnLook("바이어 찾기", "바이어명");
    mBuyer.fallback = fnLook("바이어 찾기 ");

    mDivision = reports::fnReportDivisionLookup(*TXTDIV_CODE, *TXTDIV_NAME, *TXTBUY_CODE);
    mDivision.find = mDivision.fallback = fnLook("바이어 팀 찾기");

    mShipTo = reports::fnPanelLookup(*TXTCHULHA_COM, *TXTCHULHA_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                                     QStringLiteral("출고처코드"), QStringLiteral("출고처명"), 9,
                                     [] { return QStringLiteral(" OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y' \r\n"); });
    mShipTo.find = mShipTo.fallback = fnLook("출고처 찾기 ");

    mReceipt = reports::fnPanelLookup(*TxtIPGO_COM, *txtIPGO_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                                      QStringLiteral("입고처코드"), QStringLiteral("입고처명"), 9,
                                      [] { return QStringLiteral(" (IPGO_COM = 'Y' OR PASS_COM = 'Y') AND TRANS_GUBUN = 'Y' "); });
    mReceipt.find = fnLook("입고처 찾기 ");
    mReceipt.fallback = fnLook("입고처 찾기");

    // a code stays until its name is looked up again by Enter or leaving the box
    for (reports::PanelLookup* l : {&mCustomer, &mBuyer, &mDivision, &mShipTo, &mReceipt}) {
        l->keys = Rule::NoKey;
        reports::sbWirePanelLookup(*l);
    }
    reports::sbNoteBlankName(*txtCust_NAME, mCustBlank);

    // the middle and small class of the chosen item class: every key empties the code, F9 and Enter
    // move on after a choice, an empty Enter offers every class, leaving looks a typed class up
    mMiddle = reports::fnPanelLookup(*TXTTF_CODE, *TXTTF_NAME, QStringLiteral("MK_FORMATION"), QStringLiteral("TF_CODE"), QStringLiteral("TF_NAME"),
                                     QStringLiteral("중분류 코드"), QStringLiteral("중분류 명"), 9,
                                     [this] { return QStringLiteral("TG_CODE = ") + fnSqlStr(CBOTG_CODE->Text().trimmed()); });
    mMiddle.find = fnLook("중분류 찾기");
    mMiddle.key = mMiddle.fallback = fnLook("중분류 찾기 ", "", true);
    mSmall = reports::fnPanelLookup(*TXTTFS_CODE, *TXTTFS_NAME, QStringLiteral("MK_TEXTILE_FORMATION"), QStringLiteral("TFS_CODE"),
                                    QStringLiteral("TFS_NAME"), QStringLiteral("소분류 코드"), QStringLiteral("소분류 명"), 9, [this] {
                                        return QStringLiteral("TG_CODE = ") + fnSqlStr(CBOTG_CODE->Text().trimmed()) + QStringLiteral(" AND TF_CODE = ")
                                               + fnSqlStr(TXTTF_CODE->Text().trimmed()) + QStringLiteral(" ");
                                    });
    mSmall.find = fnLook("소분류 찾기");
    mSmall.key = fnLook("소분류 찾기 ", "소분류", true);
    mSmall.fallback = fnLook("소분류 찾기 ", "", true);
    for (reports::PanelLookup* l : {&mMiddle, &mSmall}) {
        l->keys = Rule::EveryKey;
        l->emptyGoesOn = true;
        l->leaveTypedOnly = true;
        reports::sbWirePanelLookup(*l);
    }

    // the style: the mode and "전체" read at each event; the finder on Enter matches anywhere
    reports::sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { reports::sbReportStyle_Find(fnStyleBoxes(), false); },
                          [this] { reports::sbReportStyle_Enter(fnStyleBoxes()); });

    // the lot: free text unless "출고기준" makes it a look-up of the shipped lots
    reports::sbWireLotLookup(fnLotLookup());

    // the yarn kind: F9 and Enter take one exact kind, else the finder; the find button always the finder
    TXTYARN_GUBUN->FindRequest = [this] { fnTrapped([&] { sbYarnGubun_Find(); }); };
    TXTYARN_GUBUN->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn) fnTrapped([&] { sbYarnGubun_Key(); });
    };

    // the organisation lists: a list that cannot be read shows its message and the panel stays
    cboDEPT_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().deptClicked(); }); };
    cboPART_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().partClicked(); }); };
}
