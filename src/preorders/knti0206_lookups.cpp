// The lookups of the pre-order entry screen: customer, main-work style (with the worksheet
// takeover), consultant and sales manager, buyer with its team, structure, sub-structure and yarn
// kind; and the weights and the worksheet name.
#include <memory>
#include <utility>

#include <QApplication>
#include <QLocale>

#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "orders/worksheet_rules.h"
#include "platform/dialogs.h"
#include "preorders/KNTI0206.h"
#include "preorders/name_lookup.h"
#include "preorders/worksheet_takeover.h"

using preorders::NameLookup;

namespace {

const NameLookup kCustomer{QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                           QStringLiteral("SNAME"), QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"),
                           QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 27, QStringLiteral("E"),
                           QStringLiteral("N")};
const NameLookup kPeople{QStringLiteral("상담자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                         QStringLiteral("EMP_KNAME"), QStringLiteral(" USE_OX = '0' "), QStringLiteral("상담자코드"), 10,
                         QStringLiteral("상담자명"), 27};

// Set while a refusal is said and puts the focus in the box it asks for: the box that focus leaves
// was not left by the clerk, and its name is not looked up (and refused) a second time.
bool gRefusing = false;

void refuse(const QString& text, const QString& title, QWidget* focus = nullptr)
{
    const bool outer = std::exchange(gRefusing, true);
    platform::Dialogs::current().msgBox(text, platform::MB_OK, title);
    if (focus && focus->isVisible())
        focus->setFocus();
    gRefusing = outer;
}

// F9 opens the finder, Enter resolves the box. Enter moves the focus on once: not when its lookup
// gave the focus back to a box it emptied for want of a match, nor after a finder's choice moved
// it on already. `dropped`, when given, is emptied by every key first: the name typed in no
// longer stands for the code found for it, whatever the key.
void keys(cText* box, const std::function<void(bool finderOnly)>& lookup, QLineEdit* dropped = nullptr,
          bool findRequest = true)
{
    box->KeyDown = [lookup, box, dropped](int& key, int) {
        if (dropped)
            dropped->setText({});
        if (key == vbKeyF9) {
            key = 0;
            lookup(true);
        } else if (key == vbKeyReturn) {
            const bool typed = !box->Text().trimmed().isEmpty();
            lookup(false);
            if ((typed && box->Text().trimmed().isEmpty()) || QApplication::focusWidget() != box)
                key = 0;
        }
    };
    if (findRequest)
        box->FindRequest = [lookup] { lookup(true); };
}

} // namespace

void KNTI0206::sbWireLookups()
{
    // A name edited by the user no longer stands for the code found for it.
    auto dropsCode = [](cText* name, cText* code) {
        QObject::connect(name, &QLineEdit::textEdited, name, [code] { code->setText({}); });
    };
    dropsCode(txtCust_NAME, TxtCust_CODE);
    dropsCode(TxtTALK_NAME, TXTTALK_MAN);
    dropsCode(TXTBUSINESS_MANAGER_NAME, TXTBUSINESS_MANAGER);
    dropsCode(TXTBUY_NAME, TXTBUY_CODE);
    dropsCode(TXTTF_NAME, TXTTF_CODE);
    dropsCode(TXTTFS_NAME, TXTTFS_CODE);
    QObject::connect(TXTDIV_CODE, &QLineEdit::textEdited, TXTDIV_CODE, [this] { TXTDIV_NAME->setText({}); });
    // Editing the style (a paste too) drops the chosen style and what its worksheet gave.
    QObject::connect(TXTSTYLE_NO, &QLineEdit::textEdited, TXTSTYLE_NO, [this] {
        if (TXTPO_NO->Text().trimmed().isEmpty())
            return;
        TXTPO_NO->setText({});
        sbWorksheet_TakeOver();
    });
    // Every key released in the weight per yard computes the weight per square metre again, an
    // arrow too: a width changed since counts once the clerk is back in the weight.
    TXTYD_WEIGHT->KeyUp = [this](int&, int) { sbM2Weight_Calc(); };

    keys(txtCust_NAME, [this](bool f) { sbCustomerLookup(f); });
    // Every key in the style box but F9 drops the chosen style, and what its worksheet gave with it
    // (a key with no style chosen has nothing taken over to drop); F9 drops it only when its finder
    // is closed without a choice.
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        const bool stood = !TXTPO_NO->Text().trimmed().isEmpty();
        TXTPO_NO->setText({});
        if (key == vbKeyF9) {
            key = 0;
            sbStyleResolve(true, stood, false);
            return;
        }
        const bool typed = !TXTSTYLE_NO->Text().trimmed().isEmpty();
        if (key == vbKeyReturn && typed) {
            sbStyleResolve(false, stood, false);
            if (TXTSTYLE_NO->Text().trimmed().isEmpty())
                key = 0; // emptied for want of a match: the focus stays
        } else if (stood) {
            sbWorksheet_TakeOver();
        }
    };
    TXTSTYLE_NO->FindRequest = [this] { sbStyleResolve(true, !TXTPO_NO->Text().trimmed().isEmpty(), false); };
    keys(TxtTALK_NAME, [this](bool f) { sbPersonLookup(TXTTALK_MAN, TxtTALK_NAME, f, false); }, TXTTALK_MAN);
    keys(TXTBUSINESS_MANAGER_NAME, [this](bool f) { sbPersonLookup(TXTBUSINESS_MANAGER, TXTBUSINESS_MANAGER_NAME, f, true); },
         TXTBUSINESS_MANAGER);
    keys(TXTBUY_NAME, [this](bool f) { sbBuyerLookup(f); }, TXTBUY_CODE);
    // A buyer name whose finder closed without a choice: the Enter is spent, so the focus stays
    // with the name and leaving the box does not open a second finder over every buyer team.
    const auto buyerKeys = TXTBUY_NAME->KeyDown;
    TXTBUY_NAME->KeyDown = [this, buyerKeys](int& key, int shift) {
        const bool typed = key == vbKeyReturn && !TXTBUY_NAME->Text().trimmed().isEmpty();
        buyerKeys(key, shift);
        if (typed && key != 0 && TXTBUY_CODE->Text().trimmed().isEmpty() && !TXTBUY_NAME->Text().trimmed().isEmpty()
            && TXTBUY_NAME->hasFocus())
            key = 0;
    };
    keys(TXTDIV_CODE, [this](bool f) { sbDivisionLookup(false, f); }, TXTDIV_NAME);
    // The team's name box has F9 and Enter only, and empties nothing as it is typed in.
    keys(TXTDIV_NAME, [this](bool f) { sbDivisionLookup(true, f); }, nullptr, false);
    // A structure or sub-structure code stands for the name as chosen: any key in the name, an
    // arrow too, drops it, and leaving the box resolves the name again.
    keys(TXTTF_NAME, [this](bool f) { sbStructureLookup(f); }, TXTTF_CODE, false);
    TXTTF_NAME->FindRequest = [this] { sbStructureLookup(true, true); };
    keys(TXTTFS_NAME, [this](bool f) { sbSubStructureLookup(f); }, TXTTFS_CODE, false);
    TXTTFS_NAME->FindRequest = [this] { sbSubStructureLookup(true, true); };
    // Enter in an empty structure or sub-structure box lists every one of the level; closed
    // without a choice, the empty box keeps the focus, as one emptied for want of a match does.
    for (auto [name, code] : {std::pair{TXTTF_NAME, TXTTF_CODE}, std::pair{TXTTFS_NAME, TXTTFS_CODE}}) {
        const auto levelKeys = name->KeyDown;
        name->KeyDown = [name, code, levelKeys](int& key, int shift) {
            const bool empty = key == vbKeyReturn && name->Text().trimmed().isEmpty();
            levelKeys(key, shift);
            if (empty && key != 0 && code->Text().trimmed().isEmpty() && name->hasFocus())
                key = 0;
        };
    }
    // F9 and Enter accept a yarn kind the sub-structure holds exactly once; anything else, an
    // empty box too, is chosen in the finder. The finder button always opens it.
    keys(TXTYARN_GUBUN, [this](bool) {
        if (!fnYarnGubun_Single())
            sbYarnGubun_Find();
    }, nullptr, false);
    TXTYARN_GUBUN->FindRequest = [this] { sbYarnGubun_Find(); };

    // Leaving a name box with a name and no code resolves it.
    auto resolvesOnLeave = [](cText* name, cText* code, const std::function<void()>& lookup) {
        name->LostFocus = [name, code, lookup] {
            if (!gRefusing && code->Text().trimmed().isEmpty() && !name->Text().trimmed().isEmpty())
                lookup();
        };
    };
    resolvesOnLeave(txtCust_NAME, TxtCust_CODE, [this] { sbCustomerLookup(false); });
    resolvesOnLeave(TXTSTYLE_NO, TXTPO_NO, [this] { sbStyleResolve(false, false, true); });
    // A buyer name left unresolved is emptied first: the finder then lists every buyer team.
    resolvesOnLeave(TXTBUY_NAME, TXTBUY_CODE, [this] {
        TXTBUY_NAME->setText({});
        sbBuyerLookup(true);
    });
    // The consultant and the sales manager keep a name found nowhere as typed (the save writes
    // their codes): leaving looks up only a name Enter or F9 did not look up just before, so Enter
    // moving on after nobody was found opens no second finder.
    auto personOnLeave = [](cText* name, cText* code, const std::function<void()>& lookup) {
        const auto lastLooked = std::make_shared<QString>();
        const auto keysBefore = name->KeyDown;
        name->KeyDown = [name, keysBefore, lastLooked](int& key, int shift) {
            if (key == vbKeyReturn || key == vbKeyF9)
                *lastLooked = name->Text().trimmed();
            else
                lastLooked->clear();
            keysBefore(key, shift);
        };
        name->LostFocus = [name, code, lookup, lastLooked] {
            const QString typed = name->Text().trimmed();
            if (!code->Text().trimmed().isEmpty() || typed.isEmpty() || typed == *lastLooked)
                return;
            *lastLooked = typed;
            lookup();
        };
    };
    personOnLeave(TxtTALK_NAME, TXTTALK_MAN, [this] { sbPersonLookup(TXTTALK_MAN, TxtTALK_NAME, false, false); });
    personOnLeave(TXTBUSINESS_MANAGER_NAME, TXTBUSINESS_MANAGER,
                  [this] { sbPersonLookup(TXTBUSINESS_MANAGER, TXTBUSINESS_MANAGER_NAME, false, true); });
    resolvesOnLeave(TXTTF_NAME, TXTTF_CODE, [this] { sbStructureLookup(false); });
    // A sub-structure left standing under no structure (the structure dropped after it was
    // chosen) is asked for at its level as a typed name is: its code names a sub-structure of no
    // structure, which the save would refuse at the wrong level.
    TXTTFS_NAME->LostFocus = [this] {
        if (gRefusing || TXTTFS_NAME->Text().trimmed().isEmpty())
            return;
        if (TXTTF_CODE->Text().trimmed().isEmpty() || TXTTFS_CODE->Text().trimmed().isEmpty())
            sbSubStructureLookup(false);
    };
    TXTDIV_CODE->LostFocus = [this] {
        if (!TXTDIV_CODE->Text().trimmed().isEmpty() && TXTDIV_NAME->Text().trimmed().isEmpty())
            sbDivisionLookup(false, false);
    };
}

std::vector<ChildPair> KNTI0206::fnChildPairs()
{
    // The style belongs to the customer; the buyer team to the buyer.
    return {
        {TXTPO_NO, TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
         [this] { return QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()); },
         [this] { sbWorksheet_TakeOver(); }},
        {TXTDIV_CODE, TXTDIV_NAME, QStringLiteral("MK_DIVISION"), QStringLiteral("DIV_CODE"), QStringLiteral("DIVISION"),
         [this] { return QStringLiteral("BUY_CODE = ") + fnSqlStr(TXTBUY_CODE->Text().trimmed()); }},
    };
}

void KNTI0206::sbCustomerLookup(bool finderOnly)
{
    const QString before = mChosenCustomer;
    if (finderOnly)
        preorders::fnLookupFind(kCustomer, *TxtCust_CODE, *txtCust_NAME, {}, true);
    else if (TxtCust_CODE->Text().trimmed().isEmpty())
        preorders::fnLookupByName(kCustomer, *TxtCust_CODE, *txtCust_NAME, true);
    // Another customer chosen: the style of the one before is not this one's.
    const QString now = TxtCust_CODE->Text().trimmed();
    if (!now.isEmpty() && now != before) {
        mChosenCustomer = now;
        sbChildPairsRecheck(fnChildPairs());
    }
}

void KNTI0206::sbStyleLookup(bool finderOnly)
{
    const bool stood = !TXTPO_NO->Text().trimmed().isEmpty();
    if (finderOnly || !stood)
        sbStyleResolve(finderOnly, stood, false);
}

void KNTI0206::sbStyleResolve(bool finderOnly, bool stood, bool leaving)
{
    NameLookup style{QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                     QStringLiteral("STYLE_NO"),
                     QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
                         + QStringLiteral(" AND IS_OVER = 'N'"),
                     QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, QStringLiteral("N"),
                     QStringLiteral("N")};
    const QString before = TXTPO_NO->Text().trimmed();
    if (finderOnly) {
        preorders::fnLookupFind(style, *TXTPO_NO, *TXTSTYLE_NO, {}, true);
    } else if (TXTPO_NO->Text().trimmed().isEmpty()) {
        const QString typed = TXTSTYLE_NO->Text().trimmed();
        if (typed.isEmpty())
            return;
        if (fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, style.table, style.codeColumn, style.nameColumn, 2, style.filter) <= 0
            || TXTPO_NO->Text().trimmed().isEmpty()) {
            TXTPO_NO->setText({});
            // The finder over the numbers that hold the typed text names its columns by the fields.
            style.nameHeader = QStringLiteral("STYLE_NO");
            if (leaving)
                style.codeHeader = QStringLiteral("PO_NO ");
            preorders::fnLookupFind(style, *TXTPO_NO, *TXTSTYLE_NO,
                                    QStringLiteral("STYLE_NO LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%'"), true);
        }
        if (TXTPO_NO->Text().trimmed().isEmpty()) {
            TXTSTYLE_NO->setText({});
            TXTSTYLE_NO->setFocus();
        }
    }
    // A style chosen (again) or dropped: what its worksheet says, or nothing of it.
    const QString now = TXTPO_NO->Text().trimmed();
    if ((!now.isEmpty() && now != before) || (now.isEmpty() && stood) || (finderOnly && !now.isEmpty()))
        sbWorksheet_TakeOver();
}

void KNTI0206::sbPersonLookup(cText* code, cText* name, bool finderOnly, bool narrowFinder)
{
    if (finderOnly) {
        const QString typed = name->Text().trimmed();
        preorders::fnLookupFind(kPeople, *code, *name,
                                narrowFinder && !typed.isEmpty() ? preorders::fnStartsWith(QStringLiteral("EMP_KNAME"), typed)
                                                                 : QString(),
                                false);
        return;
    }
    // Every key has emptied the code: the exact name, else the finder over the names that begin
    // with it (every employee in service for an empty box); a name found nowhere stays as typed.
    fnCodeToName(*code, *name, kPeople.table, kPeople.codeColumn, kPeople.nameColumn, 2, kPeople.filter);
    if (code->Text().trimmed().isEmpty())
        preorders::fnLookupFind(kPeople, *code, *name, preorders::fnStartsWith(kPeople.nameColumn, name->Text()), false);
}

void KNTI0206::sbBuyerLookup(bool finderOnly)
{
    // The buyer is chosen with one of its teams; a combined "buyer(team)" searches by the buyer.
    QString part = TXTBUY_NAME->Text().trimmed();
    if (const qsizetype open = part.indexOf(QLatin1Char('(')); open >= 0)
        part = part.left(open).trimmed();
    const QString from = QStringLiteral("  from MK_DIVISION LEFT OUTER JOIN MK_BUYER A ON A.BUY_CODE = MK_DIVISION.BUY_CODE"
                                        " where 1=1");
    const QString byName = part.isEmpty() ? QString() : QStringLiteral(" AND A.BUY_NAME = ") + fnSqlStr(part);
    // Enter on an empty box opens the finder over every buyer team.
    if (!finderOnly && !part.isEmpty()) {
        if (mDb->OpenResult(QStringLiteral("select MK_DIVISION.BUY_CODE, A.BUY_NAME + CASE WHEN ISNULL(MK_DIVISION.DIVISION, "
                                           "'') = '' THEN '' ELSE '(' + MK_DIVISION.DIVISION + ')' END, "
                                           "MK_DIVISION.DIV_CODE, MK_DIVISION.DIVISION ")
                            + from + byName)) {
            const bool one = mDb->RecordCount() == 1;
            if (one) {
                TXTBUY_CODE->setText(mDb->GData(0));
                TXTBUY_NAME->setText(mDb->GData(1));
                TXTDIV_CODE->setText(mDb->GData(2));
                TXTDIV_NAME->setText(mDb->GData(3));
            }
            mDb->MClose();
            if (one)
                return;
        }
    }
    fnCodeFindMulti(mBuyerDic, QStringLiteral("자료찾기"), QStringLiteral("MK_DIVISION"), from + byName,
                    QStringLiteral("A"), 0, false, QStringLiteral("E"), 0);
}

void KNTI0206::sbDivisionLookup(bool byName, bool finderOnly)
{
    const NameLookup team{QStringLiteral("바이어 팀 찾기"), QStringLiteral("MK_DIVISION"), QStringLiteral("DIV_CODE"),
                          QStringLiteral("DIVISION"), QStringLiteral("BUY_CODE = ") + fnSqlStr(TXTBUY_CODE->Text().trimmed()),
                          QStringLiteral("팀 코드"), 10, QStringLiteral("팀 명"), 27};
    if (finderOnly && byName) {
        // F9 in the name box: a finder of its own, by name, that moves on after a choice.
        NameLookup byTeamName = team;
        byTeamName.title = QStringLiteral("바이어 팀 찾기 ");
        byTeamName.inputMode = QStringLiteral("E");
        byTeamName.searchField = QStringLiteral("N");
        preorders::fnLookupFind(byTeamName, *TXTDIV_CODE, *TXTDIV_NAME, {}, false);
        return;
    }
    if (finderOnly) {
        preorders::fnLookupFind(team, *TXTDIV_CODE, *TXTDIV_NAME, {}, true);
        return;
    }
    if (!byName && TXTDIV_CODE->Text().trimmed().isEmpty())
        return;
    fnCodeToName(*TXTDIV_CODE, *TXTDIV_NAME, team.table, team.codeColumn, team.nameColumn, byName ? 2 : 1, team.filter);
}

void KNTI0206::sbStructureLookup(bool finderOnly, bool button)
{
    const QString group = cboTG_Gubun->Text().trimmed();
    if (group.isEmpty()) {
        refuse(QStringLiteral("원단분류를 정확히 입력하십시오."), QStringLiteral("원단분류 누락"), cboTG_Gubun1);
        return;
    }
    NameLookup structure{QStringLiteral("중분류 찾기 "), QStringLiteral("MK_FORMATION"), QStringLiteral("TF_CODE"),
                         QStringLiteral("TF_NAME"), QStringLiteral("TG_CODE = ") + fnSqlStr(group),
                         QStringLiteral("중분류 코드"), 10, QStringLiteral("중분류 명"), 27};
    if (button)
        structure.title = structure.title.trimmed();
    if (finderOnly)
        preorders::fnLookupFind(structure, *TXTTF_CODE, *TXTTF_NAME, {}, button);
    else if (TXTTF_CODE->Text().trimmed().isEmpty())
        preorders::fnLookupByName(structure, *TXTTF_CODE, *TXTTF_NAME, true, true);
}

void KNTI0206::sbSubStructureLookup(bool finderOnly, bool button)
{
    const QString structure = TXTTF_CODE->Text().trimmed();
    if (structure.isEmpty()) {
        refuse(QStringLiteral("원단분류, 중분류를 정확히 입력하십시오."), QStringLiteral("중분류 누락"), TXTTF_NAME);
        return;
    }
    NameLookup sub{QStringLiteral("소분류 찾기 "), QStringLiteral("MK_TEXTILE_FORMATION"), QStringLiteral("TFS_CODE"),
                   QStringLiteral("TFS_NAME"),
                   QStringLiteral("TG_CODE = ") + fnSqlStr(cboTG_Gubun->Text().trimmed())
                       + QStringLiteral(" AND TF_CODE = ") + fnSqlStr(structure),
                   QStringLiteral("소분류 코드"), 10, QStringLiteral("소분류 명"), 27};
    if (button)
        sub.title = sub.title.trimmed();
    else if (finderOnly)
        sub.nameHeader = QStringLiteral("소분류"); // the key's finder heads its names so
    if (finderOnly)
        preorders::fnLookupFind(sub, *TXTTFS_CODE, *TXTTFS_NAME, {}, button);
    else if (TXTTFS_CODE->Text().trimmed().isEmpty())
        preorders::fnLookupByName(sub, *TXTTFS_CODE, *TXTTFS_NAME, true, true);
}

QString KNTI0206::fnYarnGubunWhere() const
{
    return QStringLiteral(" where TG_CODE = ") + fnSqlStr(cboTG_Gubun->Text().trimmed()) + QStringLiteral(" AND TF_CODE = ")
        + fnSqlStr(TXTTF_CODE->Text().trimmed()) + QStringLiteral(" AND TFS_CODE = ") + fnSqlStr(TXTTFS_CODE->Text().trimmed());
}

bool KNTI0206::fnYarnGubun_Single()
{
    if (TXTTFS_CODE->Text().trimmed().isEmpty()
        || !mDb->OpenResult(QStringLiteral("select YARN_GUBUN from MK_TEXTILE_INFO") + fnYarnGubunWhere()
                            + QStringLiteral(" AND YARN_GUBUN = ") + fnSqlStr(TXTYARN_GUBUN->Text().trimmed())))
        return false;
    const bool one = mDb->RecordCount() == 1;
    if (one)
        TXTYARN_GUBUN->setText(mDb->GData(0));
    mDb->MClose();
    return one;
}

void KNTI0206::sbYarnGubun_Find()
{
    if (TXTTFS_CODE->Text().trimmed().isEmpty()) {
        refuse(QStringLiteral("원단분류, 중분류, 소분류를 정확히 입력하십시오."), QStringLiteral("소분류 누락"), TXTTFS_NAME);
        return;
    }
    if (!fnCodeFindMulti(mYarnDic, QStringLiteral("자료찾기"), QStringLiteral("MK_TEXTILE_INFO"),
                         QStringLiteral("  from (select distinct YARN_GUBUN from MK_TEXTILE_INFO") + fnYarnGubunWhere()
                             + QStringLiteral(") MK_TEXTILE_INFO where 1 = 1"),
                         QStringLiteral("A"), 0, false, QStringLiteral("E"), 0)) {
        TXTYARN_GUBUN->setText({});
        TXTYARN_GUBUN->setFocus();
    }
}

void KNTI0206::sbWorksheet_TakeOver()
{
    TXTWS_NAME->setText({});
    for (ComboBox* c : {cboTG_Gubun, cboTG_Gubun1, CBOWASHING, CBOWASHING1})
        c->setListIndex(-1);
    for (cText* t : {TXTTF_CODE, TXTTF_NAME, TXTTFS_CODE, TXTTFS_NAME, TXTYARN_GUBUN, TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE,
                     TXTDIV_NAME, TXTCHARGE_MAN, TXTLL_STD, TXTPRE_STYLE})
        t->setText({});
    for (cFloat* f : {TXTWIDTH, TXTWIDTH_ETC, TXTYD_WEIGHT, TXTM2_WEIGHT, TXTCHIM_CNT1, TXTMACH_INCH, FltLoop_B, FltLoop_F,
                      FltLoop_T})
        f->setValue(0);
    sbWorksheetBoundEnabled(true);

    std::vector<QStringList> sheets;
    // A worksheet read that fails says why and leaves the boxes empty and open, as for a style
    // without a worksheet: the clerk is not left to take the style for one that has none.
    if (!preorders::fnStyleWorksheets(*mDb, TxtCust_CODE->Text(), TXTPO_NO->Text(), sheets)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    if (sheets.empty()) return;
    if (sheets.size() == 1) {
        const QStringList& v = sheets.front();
        QWidget* boxes[] = {TXTWS_NAME,   cboTG_Gubun,   cboTG_Gubun1, TXTTF_CODE,  TXTTF_NAME,   TXTTFS_CODE,
                            TXTTFS_NAME,  TXTYARN_GUBUN, TXTBUY_CODE,  TXTBUY_NAME, TXTDIV_CODE,  TXTDIV_NAME,
                            CBOWASHING,   CBOWASHING1,   TXTCHARGE_MAN, TXTWIDTH,   TXTWIDTH_ETC, TXTYD_WEIGHT,
                            TXTM2_WEIGHT, TXTCHIM_CNT1};
        for (int i = 0; i < preorders::kTakeoverFields; ++i) {
            if (auto* c = qobject_cast<ComboBox*>(boxes[i]))
                sbCombo_SelectText(*c, v[i].trimmed());
            else if (auto* t = dynamic_cast<controls::LineBox*>(boxes[i]))
                t->setText(v[i]);
        }
    } else {
        fnCodeFindMulti(mWorksheetDic, QStringLiteral("자료찾기"), QStringLiteral("MK_WORKSHEET"),
                        preorders::fnWorksheetFromWhere(TxtCust_CODE->Text(), TXTPO_NO->Text()), QStringLiteral("A"), 0,
                        true, QStringLiteral("H"), 0);
    }
    sbWorksheetBoundEnabled(false);
}

void KNTI0206::sbM2Weight_Calc()
{
    const std::optional<QString> weight =
        fnM2Weight(TXTYD_WEIGHT->Text(), TXTWIDTH->Text(), TXTWIDTH_ETC->Text(), QLocale::c());
    if (weight)
        TXTM2_WEIGHT->setText(QString(*weight).remove(QLatin1Char(',')));
}

void KNTI0206::sbWsName_Make()
{
    TXTWS_NAME->setText(
        (TXTYARN_GUBUN->Text().trimmed() + TXTTF_NAME->Text().trimmed() + TXTTFS_NAME->Text().trimmed()).trimmed());
}

bool KNTI0206::fnFabricClassStands()
{
    const QString group = cboTG_Gubun->Text().trimmed();
    const QString structure = TXTTF_CODE->Text().trimmed();
    const QString sub = TXTTFS_CODE->Text().trimmed();
    // Each code with the name the clerk sees beside it: structure "01" of another group is found
    // under the new one too, as another structure. True when the statement finds a row; a read
    // that fails is told and refuses as well.
    const auto found = [this](const QString& sql, bool* read) {
        *read = mDb->OpenResult(sql);
        if (!*read) {
            sbErrorBox(mDb->ErrorText());
            return false;
        }
        const bool any = !mDb->EOF();
        mDb->MClose();
        return any;
    };
    bool read = true;
    if (!structure.isEmpty()
        && !found(QStringLiteral("select TF_CODE from MK_FORMATION where TG_CODE = ") + fnSqlStr(group)
                      + QStringLiteral(" AND TF_CODE = ") + fnSqlStr(structure) + QStringLiteral(" AND TF_NAME = ")
                      + fnSqlStr(TXTTF_NAME->Text().trimmed()),
                  &read)) {
        if (read)
            refuse(QStringLiteral("원단분류, 중분류를 정확히 입력하십시오."), QStringLiteral("중분류 누락"), TXTTF_NAME);
        return false;
    }
    if (!sub.isEmpty()
        && !found(QStringLiteral("select TFS_CODE from MK_TEXTILE_FORMATION where TG_CODE = ") + fnSqlStr(group)
                      + QStringLiteral(" AND TF_CODE = ") + fnSqlStr(structure) + QStringLiteral(" AND TFS_CODE = ")
                      + fnSqlStr(sub) + QStringLiteral(" AND TFS_NAME = ") + fnSqlStr(TXTTFS_NAME->Text().trimmed()),
                  &read)) {
        if (read)
            refuse(QStringLiteral("원단분류, 중분류, 소분류를 정확히 입력하십시오."), QStringLiteral("소분류 누락"),
                   TXTTFS_NAME);
        return false;
    }
    return true;
}
