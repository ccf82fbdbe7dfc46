// The billing panel's condition look-ups: the customer with its headquarters, division and team,
// the buyer and its division, and the style among those that moved in the billing period. Typed
// names are patterns here: a "%" or "_" the user types stands for any text or character.
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "reports/billing/KNTQ0960.h"
#include "reports/inout/inout_lookups.h"

namespace {

const QString kPlainStyles = QStringLiteral("MK_JSTYLE A");
const QString kUnionStyles = QStringLiteral("MK_MSTYLE A INNER JOIN MK_JSTYLE B ON A.COM_CODE = B.COM_CODE AND A.MPO_NO = B.PO_NO ");

// the typed name at the start of `column`, its quotes doubled and its wildcards kept
std::function<QString(const QString&)> fnStartsWith(const char* column)
{
    return [column](const QString& typed) { return QLatin1String(column) + QStringLiteral(" LIKE ") + fnSqlStr(typed.trimmed() + QLatin1Char('%')); };
}

reports::FinderLook fnLook(const char* title) { return {QString::fromUtf8(title), {}, 0, QStringLiteral("E"), QStringLiteral("N"), false}; }

// the style finder of the "대표" tick: its rows, columns, title and headers
struct StyleFinder {
    const QString& rows;
    QString code, name, title, codeHeader, nameHeader;
};
StyleFinder fnStyleFinder(bool representative)
{
    if (representative)
        return {kUnionStyles, QStringLiteral("A.MPO_NO"), QStringLiteral("B.STYLE_NO"), QStringLiteral("대표 STYLE 코드 찾기"), QStringLiteral("대표 PO NO "),
                QStringLiteral("대표 STYLE NO")};
    return {kPlainStyles, QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), QStringLiteral("STYLE 코드 찾기"), QStringLiteral("PO NO "),
            QStringLiteral("STYLE NO")};
}

} // namespace

reports::OrgLists KNTQ0960::fnOrgLists() const { return {*mDbMain, *TxtCust_CODE, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM}; }

void KNTQ0960::sbForm_DicInit()
{
    using Rule = reports::PanelLookup::KeyRule;

    // the customer: a new one empties the style and reads its own organisation lists
    mCustomer = reports::fnReportCustomerLookup(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    mCustomer.find = mCustomer.fallback = fnLook("거래처 찾기 ");
    mCustomer.pair.codeWidth = 10;
    mCustomer.pair.nameWidth = 27;
    mCustomer.fallbackMatch = fnStartsWith("SNAME");
    reports::sbCustomerReadsOrgLists(mCustomer, [this] { return fnOrgLists(); }, mCustBlank);

    // the buyer: a buyer division that is not the new buyer's is emptied with it
    mBuyer = reports::fnReportBuyerLookup(*TXTBUY_CODE, *TXTBUY_NAME, *TXTDIV_CODE, *TXTDIV_NAME);
    mBuyer.fallbackMatch = fnStartsWith("BUY_NAME");
    const ChildPair division{TXTDIV_CODE, TXTDIV_NAME, QStringLiteral("MK_DIVISION"), QStringLiteral("DIV_CODE"), QStringLiteral("DIVISION"),
                             [this] { return QStringLiteral("BUY_CODE = ") + fnSqlStr(TXTBUY_CODE->Text().trimmed()); }};
    mBuyer.afterFind = mBuyer.afterEnter = [division](const QString&) { sbChildPairsRecheck({division}); };
    mDivision = reports::fnReportDivisionLookup(*TXTDIV_CODE, *TXTDIV_NAME, *TXTBUY_CODE);
    mDivision.pair.codeWidth = 10;
    mDivision.fallbackMatch = fnStartsWith("DIVISION");

    // a code stays until Enter or leaving looks its name up again
    for (reports::PanelLookup* l : {&mCustomer, &mBuyer, &mDivision}) {
        l->keys = Rule::NoKey;
        reports::sbWirePanelLookup(*l);
    }
    // whether the customer's name was blank when Enter or leaving began
    reports::sbNoteBlankName(*txtCust_NAME, mCustBlank);

    cboDEPT_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().deptClicked(); }); };
    cboPART_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().partClicked(); }); };

    reports::sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { sbStyle_Find(); }, [this] { sbStyle_Enter(); });
}

QString KNTQ0960::fnStyleFindFilter() const
{
    return reports::fnInoutStyleWhere(
        {TxtCust_CODE->Text(), CHK_UNION->Value() == 1, Check1->Value() == 1, FROMDATE->Text(), TODATE->Text(), DATNOWDate->Text()});
}

void KNTQ0960::sbStyle_Find()
{
    const StyleFinder f = fnStyleFinder(CHK_UNION->Value() == 1);
    fnCodeFind(f.title, f.rows, f.code, f.name, fnStyleFindFilter(), QStringLiteral("A"), TXTPO_NO, f.codeHeader, 10, f.nameHeader, 30, TXTSTYLE_NO, true,
               QStringLiteral("N"), QStringLiteral("N"));
}

void KNTQ0960::sbStyle_Enter()
{
    const QString typed = TXTSTYLE_NO->Text().trimmed();
    if (typed.isEmpty()) {
        TXTPO_NO->setText({});
        return;
    }
    const bool rep = CHK_UNION->Value() == 1, all = Check1->Value() == 1;
    const StyleFinder f = fnStyleFinder(rep);
    const QString where = fnStyleFindFilter();
    // a choice among equal style numbers stands while its number is shown
    if (!TXTPO_NO->Text().trimmed().isEmpty() && fnPairStands(*TXTPO_NO, *TXTSTYLE_NO, f.rows, f.code, f.name, where)) return;
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, f.rows, f.code, f.name, 2, where);
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        // the typed text anywhere in the number, among all the customer's styles (not closed, or
        // the representative ones in use, unless "전체")
        const QString c = fnSqlStr(TxtCust_CODE->Text().trimmed());
        const QString like = fnSqlStr(QLatin1Char('%') + typed + QLatin1Char('%'));
        const QString find = rep ? QStringLiteral("A.COM_CODE = ") + c + (all ? QString() : QStringLiteral(" AND USE_YN = 'Y'"))
                                       + QStringLiteral(" AND B.STYLE_NO LIKE ") + like + QLatin1Char(' ')
                                 : QStringLiteral("COM_CODE = ") + c + QStringLiteral(" AND STYLE_NO LIKE ") + like
                                       + (all ? QStringLiteral(" ") : QStringLiteral(" AND IS_OVER = 'N'"));
        fnCodeFind(f.title, f.rows, f.code, f.name, find, QStringLiteral("A"), TXTPO_NO, f.codeHeader, 10, f.nameHeader, 30, TXTSTYLE_NO, true,
                   QStringLiteral("N"), QStringLiteral("N"));
    }
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        if (!gbQueryBusy) TXTSTYLE_NO->setFocus();
    }
}
