// The production report panel's look-ups: the fabric structure, buyer and buyer team, customer
// with its organisation lists, worker and style, then the receipt place, yarn kind, count, lot and
// yarn classification. Each fills the hidden box behind its name box; the report buttons read
// those boxes and look nothing up themselves.
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "data/sql_text.h"
#include "reports/common/condition_lookups.h"
#include "reports/production/KNTQ0930.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// the yarn kinds and counts of all yarns, or of those a customer's style uses
const QString kYarnTable = QStringLiteral("MK_YARN_CODE A LEFT OUTER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE ");

reports::FinderLook fnLook(const char* title, const char* mode, const char* field, bool tab = false)
{
    return {QString::fromUtf8(title), {}, 0, QString::fromLatin1(mode), QString::fromLatin1(field), tab};
}

// A machine name as the whole number it reads as; none for a name holding anything but digits.
std::optional<int> fnMachineNumber(const QString& name)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString t = name.trimmed();
    if (!digits.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

} // namespace

reports::OrgLists KNTQ0930::fnOrgLists() { return {*mDbMain, *TxtCust_CODE, *CBOCUST_DEPT, *cboPART_NAME, *CBOCUST_TEAM}; }

void KNTQ0930::sbCustHq_Fill() { fnOrgLists().fillDepts(); }

reports::StyleBoxes KNTQ0930::fnStyleBoxes()
{
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, chkSTYLE_ALL->Value() == 1, true};
}

QString KNTQ0930::fnLotFindSource(int kind) const
{
    const QString section = cboFT_CODE->Text().trimmed();
    if (kind == 1) {
        QString from = QStringLiteral(" MK_DAYMAKE A LEFT OUTER JOIN MK_DAY_ORDER C ON A.JOB_DATE = C.ORDER_DATE AND A.DAY_GUBUN = C.DAY_GUBUN "
                                      "AND A.ORD_SERL = C.ORD_SERL AND A.MACH_CODE = C.MACH_CODE")
            + kCrLf;
        if (!section.isEmpty()) from += QStringLiteral(" LEFT OUTER JOIN MK_MACHINE B ON A.MACH_CODE = B.MACH_CODE ") + kCrLf;
        return from;
    }
    if (kind != 2) return {};
    QString w = QStringLiteral(" 1 = 1") + kCrLf;
    const QString from = DATNOWDate->Text().trimmed();
    if (Opt_Term->Value())
        w += QStringLiteral(" AND A.JOB_DATE BETWEEN ") + fnSqlStr(from) + QStringLiteral(" AND ") + fnSqlStr(DATNOWDate2->Text().trimmed())
            + QStringLiteral(" ") + kCrLf;
    else w += QStringLiteral(" AND A.JOB_DATE = ") + fnSqlStr(from) + QStringLiteral(" ") + kCrLf;
    const QString customer = TxtCust_CODE->Text().trimmed(), style = TXTPO_NO->Text().trimmed();
    if (!customer.isEmpty()) w += QStringLiteral(" AND C.COM_CODE  = ") + fnSqlStr(customer) + QStringLiteral(" ") + kCrLf;
    if (!style.isEmpty()) w += QStringLiteral(" AND C.PO_NO  = ") + fnSqlStr(style) + QStringLiteral(" ") + kCrLf;
    if (section.isEmpty()) return w;
    w += QStringLiteral(" AND B.FT_CODE = ") + fnSqlStr(section) + QStringLiteral(" ") + kCrLf;
    const QString machine = CBOMACH_CODE->Text().trimmed();
    if (machine.isEmpty()) return w;
    if (!CBOMACH_CODE1->Text().trimmed().isEmpty()) {
        const std::optional<int> a = fnMachineNumber(CBOMACH_NAME->Text()), b = fnMachineNumber(CBOMACH_NAME1->Text());
        if (a && b) {
            // a section may hold machines named with letters: only the names that read as whole
            // numbers are converted and compared, so the server never converts one of the others
            const QString name = QStringLiteral("LTRIM(RTRIM(B.MACH_NAME))");
            w += QStringLiteral(" AND CASE WHEN ") + name + QStringLiteral(" <> '' AND ") + name + QStringLiteral(" NOT LIKE '%[^0-9]%' THEN CONVERT(INT, ")
                + name + QStringLiteral(") END BETWEEN ") + QString::number(std::min(*a, *b)) + QStringLiteral(" AND ")
                + QString::number(std::max(*a, *b)) + QStringLiteral(" ") + kCrLf + QStringLiteral(" AND B.USE_YN = 'Y' ") + kCrLf;
            return w;
        }
        // a chosen name that is no number gives no range: the first machine alone
    }
    w += QStringLiteral(" AND A.MACH_CODE = ") + fnSqlStr(machine) + QStringLiteral(" ") + kCrLf;
    return w;
}

void KNTQ0930::sbYarnGubunFind()
{
    reports::sbYarnClass_Find({*mDbMain, mFindDefs, *TXTYARN_GUBUN, CBOTG_CODE->Text(), TXTTF_CODE->Text(), TXTTFS_CODE->Text()});
}

void KNTQ0930::sbLookups_Init()
{
    using Rule = reports::PanelLookup::KeyRule;

    // the two levels of the fabric structure within the chosen item
    const auto item = [this] { return QStringLiteral("TG_CODE = ") + fnSqlStr(CBOTG_CODE->Text().trimmed()); };
    mStructure = reports::fnStructureLookup(*TXTTF_CODE, *TXTTF_NAME, "MK_FORMATION", "TF_CODE", "TF_NAME", item, "중분류");
    mSubclass = reports::fnStructureLookup(*TXTTFS_CODE, *TXTTFS_NAME, "MK_TEXTILE_FORMATION", "TFS_CODE", "TFS_NAME",
                                           [this, item] { return item() + QStringLiteral(" AND TF_CODE = ") + fnSqlStr(TXTTF_CODE->Text().trimmed()) + QStringLiteral(" "); },
                                           "소분류");
    mSubclass.key->nameHeader = QStringLiteral("소분류");

    mBuyer = reports::fnReportBuyerLookup(*TXTBUY_CODE, *TXTBUY_NAME, *TXTDIV_CODE, *TXTDIV_NAME);
    mBuyer.pair.codeWidth = 10;
    mBuyer.find = fnLook("바이어 찾기", "N", "N");
    mBuyer.find.nameHeader = QStringLiteral("바이어명");
    mBuyer.fallback = fnLook("바이어 찾기 ", "E", "N");

    // the buyer's teams: with no buyer nothing is found
    mDivision = reports::fnReportDivisionLookup(*TXTDIV_CODE, *TXTDIV_NAME, *TXTBUY_CODE);
    mDivision.pair.codeWidth = 10;
    mDivision.find = mDivision.fallback = fnLook("바이어 팀 찾기", "E", "N");

    // the customer: after its finder, chosen or not, the three lists emptied and the headquarters
    // read again; after Enter or leaving, the parent rule of the lists
    mCustomer = reports::fnReportCustomerLookup(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    mCustomer.find = mCustomer.fallback = fnLook("거래처 찾기 ", "E", "N");
    reports::sbCustomerReadsOrgLists(mCustomer, [this] { return fnOrgLists(); }, mCustBlank);

    // the workers in service of the production teams, moving on after a choice
    mWorker = reports::fnPanelLookup(*TXTDWORK_ID, *TXTDWORK_NAME, QStringLiteral("TCFUSER"), QStringLiteral("ltrim(rtrim(EMP_code))"),
                                     QStringLiteral("ltrim(rtrim(EMP_Kname))"), QStringLiteral("작업자코드"), QStringLiteral("작업자명"), 10,
                                     [] { return QStringLiteral(" 1 = 1 AND USE_OX = '0'  AND TEAM_CODE BETWEEN '3010' AND '3031'"); });
    mWorker.find = mWorker.fallback = fnLook("작업자 찾기 ", "E", "N", true);
    mWorker.fallbackMatch = [](const QString& typed) { return QStringLiteral("EMP_KNAME LIKE '") + fnSqlLikeText(typed.trimmed()) + QStringLiteral("%' "); };

    mReceipt = reports::fnPanelLookup(*TxtIPGO_COM, *txtIPGO_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                                      QStringLiteral("입고처코드"), QStringLiteral("입고처명"), 10,
                                      [] { return QStringLiteral(" (IPGO_COM = 'Y' OR PASS_COM = 'Y') AND TRANS_GUBUN = 'Y' "); });
    mReceipt.find = fnLook("입고처 찾기 ", "E", "N");
    mReceipt.fallback = fnLook("입고처 찾기", "E", "N");

    // the yarn kind, count and lot: the typed box holds the value, the hidden one the same value found
    const auto yarnFilter = [this] {
        return reports::fnYarnGroupFilter(TxtCust_CODE->Text(), TXTPO_NO->Text(), CBOYNAME->Text(), CBOYCODE->Text());
    };
    mYarnGroup = reports::fnPanelLookup(*txtYARN_GROUP_CODE, *txtYARN_GROUP_NAME, kYarnTable, QStringLiteral("A.YARN_GROUP_NAME"),
                                        QStringLiteral("A.YARN_GROUP_NAME"), QStringLiteral("사종"), QStringLiteral("사종"), 30, yarnFilter);
    mYarnGroup.find = fnLook("사종 찾기", "E", "N");
    mYarnGroup.fallback = fnLook("사종 찾기", "N", "C");
    mThick = reports::fnPanelLookup(*txtTHICK_CODE, *txtTHICK_NAME, kYarnTable, QStringLiteral("THICK"), QStringLiteral("THICK"), QStringLiteral("번수"),
                                    QStringLiteral("번수"), 30, [this, yarnFilter] {
                                        return yarnFilter() + QStringLiteral(" AND YARN_GROUP_NAME = ") + fnSqlStr(txtYARN_GROUP_CODE->Text().trimmed())
                                            + QStringLiteral(" ") + kCrLf;
                                    });
    mThick.find = fnLook("번수 찾기 ", "N", "C");
    mThick.fallback = fnLook("번수 찾기", "N", "C");
    mLot = reports::fnPanelLookup(*TXTLOT_NO1, *TXTLOT_NO, QString(), QStringLiteral("A.LOT_NO"), QStringLiteral("A.LOT_NO"), QStringLiteral("LOT_NO"),
                                  QStringLiteral("LOT_NO"), 30, [this] { return fnLotFindSource(2); });
    mLot.source = [this] { return fnLotFindSource(1); };
    mLot.find = fnLook("LOT NO 찾기", "N", "C");
    mLot.fallback = fnLook("LOT NO 찾기", "N", "C");
    mLot.fallback.codeHeader = QStringLiteral("LOT ");
    mLot.fallback.nameHeader = QStringLiteral("LOT");
    for (reports::PanelLookup* l : {&mYarnGroup, &mThick, &mLot}) l->pair.nameWidth = 0; // one column: the value is its own code

    // a code stays until its name is looked up again by Enter or leaving the box
    for (reports::PanelLookup* l : {&mBuyer, &mDivision, &mCustomer, &mWorker, &mReceipt, &mYarnGroup, &mThick, &mLot}) l->keys = Rule::NoKey;
    for (const reports::PanelLookup* l : {&mStructure, &mSubclass, &mBuyer, &mDivision, &mCustomer, &mWorker, &mReceipt, &mYarnGroup, &mThick, &mLot})
        reports::sbWirePanelLookup(*l);

    // whether the name was blank when Enter or leaving began: the lists are then emptied, not read
    reports::sbNoteBlankName(*txtCust_NAME, mCustBlank);
    CBOCUST_DEPT->Click = [this] { fnTrapped([&] { fnOrgLists().deptClicked(); }); };
    cboPART_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().partClicked(); }); };

    // the mode and "전체" read at each event
    reports::sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { reports::sbReportStyle_Find(fnStyleBoxes(), false); },
                          [this] { reports::sbReportStyle_Enter(fnStyleBoxes()); });

    reports::sbNeedsYarnGroup(mThick, *txtYARN_GROUP_NAME, *txtYARN_GROUP_CODE);

    // the lot: the typed text as it stands unless "생산기준" makes it a look-up of the produced rolls
    TXTLOT_NO->setIsdicbtn(false);
    chkMAKE_LOT->Click = [this] {
        TXTLOT_NO->setIsdicbtn(chkMAKE_LOT->Value() == 1);
        TXTLOT_NO->setText({});
        TXTLOT_NO1->setText({});
    };
    const auto lotKey = TXTLOT_NO->KeyDown;
    TXTLOT_NO->KeyDown = [this, lotKey](int& key, int shift) {
        if (chkMAKE_LOT->Value() != 1) {
            // the key has not yet changed the text: the condition lags one key until the box is left
            TXTLOT_NO1->setText(TXTLOT_NO->Text());
            return;
        }
        lotKey(key, shift);
    };
    const auto lotLeave = TXTLOT_NO->LostFocus;
    TXTLOT_NO->LostFocus = [this, lotLeave] {
        if (chkMAKE_LOT->Value() == 1) lotLeave();
        else TXTLOT_NO1->setText(TXTLOT_NO->Text());
    };

    // the yarn classification: F9 and Enter alike, no look-up on leaving
    TXTYARN_GUBUN->FindRequest = [this] { fnTrapped([&] { sbYarnGubunFind(); }); };
    TXTYARN_GUBUN->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn)
            fnTrapped([&] {
                reports::sbYarnClass_Enter({*mDbMain, mFindDefs, *TXTYARN_GUBUN, CBOTG_CODE->Text(), TXTTF_CODE->Text(), TXTTFS_CODE->Text()});
            });
    };
}
