#include "orders/worksheets/knti0200_lookups.h"

#include <memory>

#include "app/globals.h"
#include "app/shell/form_title.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/focus.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/numbering.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "orders/worksheets/knti0200_pages.h"

namespace orders {

namespace {

const QString kStyleTable = QStringLiteral("MK_JSTYLE");
const QString kMiddleTable = QStringLiteral("MK_FORMATION");
const QString kSmallTable = QStringLiteral("MK_TEXTILE_FORMATION");
const QString kFindTitle = QStringLiteral("자료찾기");

QString trimmed(const cText* box) { return box->Text().trimmed(); }
bool isFindKey(int key) { return key == vbKeyF9 || key == vbKeyReturn; }

bool fnLeavesTextAsItIs(int key)
{
    return key == vbKeyShift || key == vbKeyControl || key == vbKeyMenu || key == vbKeyCapital || key == vbKeyLeft
        || key == vbKeyRight || controls::fnMovesTheRow(key);
}

} // namespace

QString fnStyleCondition(const QString& customer) { return QStringLiteral("COM_CODE = ") + fnSqlStr(customer.trimmed()); }

QString fnMiddleClassCondition(const QString& group) { return QStringLiteral("TG_CODE = ") + fnSqlStr(group.trimmed()); }

QString fnSmallClassCondition(const QString& group, const QString& middle)
{
    return fnMiddleClassCondition(group) + QStringLiteral(" AND TF_CODE = ") + fnSqlStr(middle.trimmed());
}

QString fnNameBeginsWith(const QString& condition, const QString& col, const QString& typed)
{
    return condition + QStringLiteral(" AND ") + col + QStringLiteral(" LIKE '") + fnSqlLikeText(typed.trimmed())
        + QStringLiteral("%'");
}

QString fnNameContains(const QString& condition, const QString& col, const QString& typed)
{
    return condition + QStringLiteral(" AND ") + col + QStringLiteral(" LIKE '%") + fnSqlLikeText(typed.trimmed())
        + QStringLiteral("%'");
}

QString fnWorksheetFinderSource(const QString& customer, const QString& styleNo, const QString& poNo)
{
    QString sql = QStringLiteral(
        " from MK_WORKSHEET m"
        " left outer join TSL15 A on A.CODE = m.COM_CODE"
        " left outer join MK_TEXTILE_GROUP B on B.TG_CODE = m.TG_CODE"
        " left outer join MK_FORMATION C on C.TG_CODE = m.TG_CODE and C.TF_CODE = m.TF_CODE"
        " left outer join MK_TEXTILE_FORMATION D on D.TG_CODE = m.TG_CODE and D.TF_CODE = m.TF_CODE"
        " and D.TFS_CODE = m.TFS_CODE"
        " left outer join MK_JSTYLE N on N.COM_CODE = m.COM_CODE and N.PO_NO = m.PO_NO"
        " left outer join MK_BUYER E on E.BUY_CODE = N.BUY_CODE"
        " left outer join MK_DIVISION F on F.BUY_CODE = N.BUY_CODE and F.DIV_CODE = N.DIV_CODE"
        " left outer join TCF011 G on G.UPMUGU_CODE = '30' and G.BULRU_CODE = '21' and G.CLASS_CODE = m.BODY_GUBUN"
        " left outer join TCF011 H on H.UPMUGU_CODE = '30' and H.BULRU_CODE = '20' and H.CLASS_CODE = m.WS_PART"
        "\n where 1 = 1");
    if (!customer.trimmed().isEmpty()) sql += QStringLiteral(" and m.COM_CODE = ") + fnSqlStr(customer.trimmed());
    if (!styleNo.trimmed().isEmpty()) sql += QStringLiteral(" and N.PO_NO = ") + fnSqlStr(poNo.trimmed());
    return sql;
}

QString fnTextileInfoSource(const QString& group, const QString& middle, const QString& small)
{
    return QStringLiteral(" from MK_TEXTILE_INFO\n where 1 = 1 and ") + fnSmallClassCondition(group, middle)
        + QStringLiteral(" and TFS_CODE = ") + fnSqlStr(small.trimmed());
}

void sbCodeListSelect(ComboBox& codes, ComboBox* names, const QString& code)
{
    const QString wanted = code.trimmed();
    int found = -1;
    for (int i = 0; i < codes.ListCount() && found < 0; ++i)
        if (codes.List(i).trimmed() == wanted) found = i;
    if (found < 0 && !wanted.isEmpty()) {
        codes.AddItem(wanted);
        if (names) names->AddItem(wanted);
        found = codes.ListCount() - 1;
    }
    codes.setListIndex(found);
    if (names) names->setListIndex(found);
}

// ---- worksheet page ----

namespace {

// The style box: a typed style number is looked up (Enter: numbers containing it, leaving the box:
// numbers beginning with it) and stands for its PO_NO once found.
void sbStyleBox(WorksheetPage& p)
{
    const auto condition = [&p] { return fnStyleCondition(p.TxtCust_CODE->Text()); };
    const auto poOfStyle = [&p] {
        p.TXTPO_NO->setText(fnGetPoNo(QStringLiteral("F"), trimmed(p.TXTSTYLE_NO), trimmed(p.TxtCust_CODE)));
    };
    const auto find = [&p, condition, poOfStyle] {
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), kStyleTable, QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   condition(), QStringLiteral("A"), p.TXTPO_NO, QStringLiteral("PO 코드 "), 0,
                   QStringLiteral("STYLE 코드"), 27, p.TXTSTYLE_NO, true, QStringLiteral("N"), QStringLiteral("N"), 0);
        poOfStyle();
    };
    const auto lookUp = [&p, condition, poOfStyle](bool contains) {
        fnCodeToName(*p.TXTSTYLE_NO, *p.TXTPO_NO, kStyleTable, QStringLiteral("STYLE_NO"), QStringLiteral("PO_NO"), 1,
                     condition(), true);
        if (trimmed(p.TXTPO_NO).isEmpty()) {
            const QString typed = p.TXTSTYLE_NO->Text();
            fnCodeFind(QStringLiteral("STYLE 코드 찾기"), kStyleTable, QStringLiteral("STYLE_NO"), QStringLiteral("PO_NO"),
                       contains ? fnNameContains(condition(), QStringLiteral("STYLE_NO"), typed)
                                : fnNameBeginsWith(condition(), QStringLiteral("STYLE_NO"), typed),
                       QStringLiteral("A"), p.TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 27, QStringLiteral("PO 코드"),
                       0, p.TXTPO_NO, true, QStringLiteral("N"), QStringLiteral("N"), 0);
        }
        if (trimmed(p.TXTPO_NO).isEmpty()) {
            p.TXTSTYLE_NO->setText({});
            p.TXTPO_NO->setText({});
            p.TXTSTYLE_NO->setFocus();
        } else {
            poOfStyle();
        }
    };
    p.TXTSTYLE_NO->FindRequest = find;
    p.TXTSTYLE_NO->KeyDown = [&p, find, lookUp](int& key, int) {
        // A key that leaves the style number as it is (the Shift of Shift+Tab, a caret move) leaves
        // its PO numbers standing too.
        if (fnLeavesTextAsItIs(key)) return;
        // Any other key makes the shown PO number stale until the style is found again.
        p.TXTPO_NO->setText({});
        p.TXTPO_NO1->setText({});
        if (key == vbKeyF9) {
            key = 0;
            find();
        } else if (key == vbKeyReturn && !trimmed(p.TXTSTYLE_NO).isEmpty()) {
            lookUp(true);
        }
    };
    p.TXTSTYLE_NO->LostFocus = [&p, lookUp] {
        if (!trimmed(p.TXTSTYLE_NO).isEmpty() && trimmed(p.TXTPO_NO).isEmpty()) lookUp(false);
    };
}

// A fabric class pair (middle or small class): code box and name box over `table`, narrowed by
// the classes above it.
struct ClassPair {
    cText* code;
    cText* name;
    QString table, codeCol, nameCol, title, codeCaption, nameCaption, f9NameCaption;
    std::function<QString()> condition;
};

void sbClassPair(const ClassPair& c)
{
    const auto finder = [c](const QString& title, const QString& condition, bool stay, const QString& mode,
                            const QString& field, const QString& nameCaption) {
        const QString before = c.code->Text();
        // A class chosen is written into the worksheet as a typed one is: it is input to keep.
        if (!fnCodeFind(title, c.table, c.codeCol, c.nameCol, condition, QStringLiteral("A"), c.code, c.codeCaption, 9,
                        nameCaption, 27, c.name, stay, mode, field, 0)
            && c.code->Text() != before)
            controls::setUserEdited(c.code, true);
    };
    // True when the finder opened: it has placed the focus itself (on past a choice, back in the
    // emptied name without one), so the Enter that opened it must not move it on again.
    const auto byName = [c, finder] {
        fnCodeToName(*c.code, *c.name, c.table, c.codeCol, c.nameCol, 2, c.condition(), true);
        const bool opened = trimmed(c.code).isEmpty();
        if (opened)
            finder(c.title + QLatin1Char(' '), fnNameBeginsWith(c.condition(), c.nameCol, c.name->Text()), false,
                   QStringLiteral("E"), QStringLiteral("N"), c.nameCaption);
        if (trimmed(c.code).isEmpty()) {
            c.name->setText({});
            c.name->setFocus();
        }
        return opened;
    };
    c.code->KeyDown = [c, finder](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            finder(c.title + QLatin1Char(' '), c.condition(), false, QStringLiteral("N"), QStringLiteral("C"),
                   c.nameCaption);
        } else if (key == vbKeyReturn) {
            fnCodeToName(*c.code, *c.name, c.table, c.codeCol, c.nameCol, 1, c.condition(), true);
        }
    };
    c.name->FindRequest = [c, finder] {
        finder(c.title, c.condition(), true, QStringLiteral("E"), QStringLiteral("N"), c.nameCaption);
    };
    sbNameEmptiesCode(c.name, c.code);
    c.name->KeyDown = [c, finder, byName](int& key, int) {
        // A typed name no longer stands for the code found before.
        c.code->setText({});
        if (key == vbKeyF9) {
            key = 0;
            finder(c.title + QLatin1Char(' '), c.condition(), false, QStringLiteral("E"), QStringLiteral("N"),
                   c.f9NameCaption);
        } else if (key == vbKeyReturn) {
            if (byName()) key = 0;
        }
    };
    c.name->LostFocus = [c, byName] {
        if (trimmed(c.code).isEmpty() && !trimmed(c.name).isEmpty()) byName();
    };
}

void clearSettings(WorksheetPage& p)
{
    for (cText* b : {p.TxtChim_Cnt, p.txtRPM, p.txtCNT, p.txtROLL_KG}) b->setText({});
    p.cboCHG_RATE->setListIndex(-1);
}

std::vector<LookupColumnDef> worksheetFinderDefs(WorksheetPage& p)
{
    const struct {
        const char* field;
        const char* caption;
        int width;
        QWidget* target;
        int order;
    } cols[] = {
        {"m.COM_CODE", "거래처 코드", 0, p.TxtCust_CODE, 1}, {"A.SNAME", "거래처", 7, nullptr, 0},
        {"N.STYLE_NO", "스타일 코드", 15, p.TXTSTYLE_NO, 2}, {"m.WS_SERL", "SERL", 0, p.TXTWS_SERL, 0},
        {"m.WS_NAME", "작지 명", 25, p.TXTWS_NAME, 3},      {"m.TG_CODE", "대분류 코드", 0, p.cboTG_Gubun, 4},
        {"B.TG_NAME", "대분류 명", 10, nullptr, 0},          {"m.TF_CODE", "중분류 코드", 0, p.TXTTF_CODE, 5},
        {"C.TF_NAME", "중분류 명", 10, nullptr, 0},          {"m.TFS_CODE", "소분류 코드", 0, p.TXTTFS_CODE, 6},
        {"D.TFS_NAME", "소분류 명", 15, nullptr, 0},         {"m.YARN_GUBUN", "원사 정보", 15, p.TXTYARN_GUBUN, 7},
        {"m.BODY_GUBUN", "폭구분 코드", 0, p.CBOBODY_GUBUN, 8}, {"G.CLASS_NAME", "폭구분", 5, nullptr, 0},
        {"m.WS_PART", "부위구분 코드", 0, p.CBOWS_PART, 9},  {"H.CLASS_NAME", "부위구분", 6, nullptr, 0},
        {"m.NAME_ETC", "부가 명칭", 10, p.txtNAME_ETC, 10},  {"m.PO_NO", "PO NO", 0, p.TXTPO_NO, 11},
        {"m.PO_NO", "PO NO", 0, p.TXTPO_NO1, 0},
    };
    std::vector<LookupColumnDef> defs;
    for (const auto& c : cols) {
        LookupColumnDef d;
        d.Target = c.target;
        d.FieldExpr = QString::fromUtf8(c.field);
        d.TypeLetter = QStringLiteral("C");
        d.HeaderText = QString::fromUtf8(c.caption);
        d.DisplayWidth = c.width;
        d.ReturnFlag = c.target != nullptr;
        d.OrderNo = c.order;
        defs.push_back(d);
    }
    return defs;
}

} // namespace

void btnFIND_STYLE_Click(WorksheetPage& p)
{
    // Another worksheet replaces the grid: typed shares and loss rates are saved or let go first.
    if (!p.fnConfirmOwnUnsaved()) return;
    std::vector<LookupColumnDef> defs = worksheetFinderDefs(p);
    fnCodeFindMulti(defs, kFindTitle, QStringLiteral("MK_WORKSHEET"),
                    fnWorksheetFinderSource(p.TxtCust_CODE->Text(), p.TXTSTYLE_NO->Text(), p.TXTPO_NO->Text()),
                    QStringLiteral("A"), 0, false, QStringLiteral("E"), 0);
    // Chosen or not: the worksheet whose keys the header holds is shown.
    if (!trimmed(p.TxtCust_CODE).isEmpty() && !trimmed(p.TXTSTYLE_NO).isEmpty() && !trimmed(p.TXTWS_SERL).isEmpty())
        p.fnDataQuery();
}

void sbTextileInfo_Find(WorksheetPage& p)
{
    clearSettings(p);
    const struct {
        const char* field;
        const char* caption;
        const char* type;
        int decimals;
        QWidget* target;
    } cols[] = {{"YARN_GUBUN", "사 종 분 류", "C", 0, p.TXTYARN_GUBUN}, {"CHIM_CNT", "침수구분", "F", 0, p.TxtChim_Cnt},
                {"RPM", "RPM", "F", 2, p.txtRPM},                     {"CNT", "COUNT", "F", 0, p.txtCNT},
                {"ROLL_KG", "절중량", "F", 2, p.txtROLL_KG},            {"CHG_RATE", "가동율", "F", 0, p.cboCHG_RATE}};
    std::vector<LookupColumnDef> defs;
    int order = 0;
    for (const auto& c : cols) {
        LookupColumnDef d;
        d.Target = c.target;
        d.FieldExpr = QString::fromUtf8(c.field);
        d.TypeLetter = QString::fromUtf8(c.type);
        d.HeaderText = QString::fromUtf8(c.caption);
        d.DisplayWidth = c.field == std::string_view("YARN_GUBUN") ? 15 : 10;
        d.Decimals = c.decimals;
        d.ReturnFlag = true;
        d.OrderNo = ++order;
        defs.push_back(d);
    }
    // The rate goes through a box of its own, so that a rate the list lacks is still shown.
    cText rate;
    defs.back().Target = &rate;
    const bool chosen = fnCodeFindMulti(
        defs, kFindTitle, QStringLiteral("MK_TEXTILE_INFO"),
        fnTextileInfoSource(p.cboTG_Gubun->Text(), p.TXTTF_CODE->Text(), p.TXTTFS_CODE->Text()), QStringLiteral("A"),
        0, true, QStringLiteral("E"), 0);
    if (chosen) {
        // A rate the list lacks is still shown (and saved). The rate is chosen before the focus
        // moves on: leaving the yarn kind without a rate empties the standard just chosen.
        sbCodeListSelect(*p.cboCHG_RATE, nullptr, rate.Text().trimmed());
        controls::sendTab();
        return;
    }
    p.TXTYARN_GUBUN->setText({});
    clearSettings(p);
    p.TXTYARN_GUBUN->setFocus();
}

bool sbTextileInfo_Lookup(WorksheetPage& p)
{
    db::DbSession& db = p.session();
    const bool read = db.OpenResult(QStringLiteral("SELECT YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE FROM MK_TEXTILE_INFO "
                                                   "WHERE TG_CODE = ? AND TF_CODE = ? AND TFS_CODE = ? AND YARN_GUBUN = ?"),
                                    {db::textValue(p.cboTG_Gubun->Text().trimmed()), db::textValue(trimmed(p.TXTTF_CODE)),
                                     db::textValue(trimmed(p.TXTTFS_CODE)), db::textValue(trimmed(p.TXTYARN_GUBUN))});
    if (read && db.RecordCount() == 1) {
        cText* boxes[] = {p.TXTYARN_GUBUN, p.TxtChim_Cnt, p.txtRPM, p.txtCNT, p.txtROLL_KG};
        for (int i = 0; i < 5; ++i) boxes[i]->setText(db.GData(i).trimmed());
        const QString rate = db.GData(5).trimmed();
        db.MClose();
        sbCodeListSelect(*p.cboCHG_RATE, nullptr, rate);
        return false;
    }
    if (read) db.MClose();
    sbTextileInfo_Find(p);
    return true;
}

void sbWorksheetLookups_Install(WorksheetPage& p)
{
    sbStyleBox(p);
    sbClassPair({p.TXTTF_CODE, p.TXTTF_NAME, kMiddleTable, QStringLiteral("TF_CODE"), QStringLiteral("TF_NAME"),
                 QStringLiteral("중분류 찾기"), QStringLiteral("중분류 코드"), QStringLiteral("중분류 명"),
                 QStringLiteral("중분류 명"), [&p] { return fnMiddleClassCondition(p.cboTG_Gubun->Text()); }});
    sbClassPair({p.TXTTFS_CODE, p.TXTTFS_NAME, kSmallTable, QStringLiteral("TFS_CODE"), QStringLiteral("TFS_NAME"),
                 QStringLiteral("소분류 찾기"), QStringLiteral("소분류 코드"), QStringLiteral("소분류 명"),
                 QStringLiteral("소분류"),
                 [&p] { return fnSmallClassCondition(p.cboTG_Gubun->Text(), p.TXTTF_CODE->Text()); }});
    p.TXTYARN_GUBUN->KeyDown = [&p](int& key, int) {
        // The settings belong to the yarn kind as it reads: a key that leaves its text as it is (a
        // Shift or Ctrl held down, the Shift of Shift+Tab, a move of the caret) keeps them, where
        // wiping them would make the box's leaving empty the yarn kind of a worksheet passed through.
        if (fnLeavesTextAsItIs(key)) return;
        clearSettings(p);
        if (isFindKey(key)) {
            if (key == vbKeyF9) key = 0;
            // The finder places the focus itself: on past a choice, back in the yarn kind without
            // one; the Enter that opened it must not move it on again.
            if (sbTextileInfo_Lookup(p)) key = 0;
        }
    };
    p.TXTYARN_GUBUN->FindRequest = [&p] { sbTextileInfo_Find(p); };
    // A yarn kind stands only with the settings of a production standard: left without its rate,
    // it goes and the settings read zero.
    p.TXTYARN_GUBUN->LostFocus = [&p] {
        if (p.cboCHG_RATE->ListIndex() != -1) return;
        p.txtRPM->setText(QStringLiteral("0.00"));
        p.txtROLL_KG->setText(QStringLiteral("0.00"));
        p.TxtChim_Cnt->setText(QStringLiteral("0"));
        p.txtCNT->setText(QStringLiteral("0"));
        p.TXTYARN_GUBUN->setText({});
    };
    p.btnFIND_STYLE->Click = [&p] { btnFIND_STYLE_Click(p); };
}

// ---- style page ----

namespace {

void styleQueries(StylePage& p)
{
    p.Data_Query2();
    if (p.SS12->ActiveRow() > 0) p.fnDataSS1Query(p.SS12->ActiveRow());
}

void sbStyleBox10(StylePage& p)
{
    const auto condition = [&p] { return fnStyleCondition(p.TxtCust_CODE10->Text()); };
    const auto find = [&p](const QString& condition, const QString& codeCaption) {
        return !fnCodeFind(QStringLiteral("STYLE 코드 찾기"), kStyleTable, QStringLiteral("PO_NO"),
                           QStringLiteral("STYLE_NO"), condition, QStringLiteral("A"), p.TXTPO_NO10, codeCaption, 0,
                           QStringLiteral("STYLE 코드"), 27, p.TXTSTYLE_NO10, true, QStringLiteral("N"),
                           QStringLiteral("N"), 0);
    };
    // Another style list drops the lines typed and not saved: they are saved or let go first.
    p.TXTSTYLE_NO10->FindRequest = [&p, condition, find] {
        if (!p.fnConfirmOwnUnsaved()) return;
        if (find(condition(), QStringLiteral("PO 코드 "))) styleQueries(p);
    };
    sbNameEmptiesCode(p.TXTSTYLE_NO10, p.TXTPO_NO10);
    p.TXTSTYLE_NO10->KeyDown = [&p, condition, find](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            p.TXTSTYLE_NO10->FindRequest();
            return;
        }
        if (key != vbKeyReturn || trimmed(p.txtCust_NAME10).isEmpty()) return;
        if (!p.fnConfirmOwnUnsaved()) {
            key = 0;
            return;
        }
        const QString typed = p.TXTSTYLE_NO10->Text();
        if (fnCodeToName(*p.TXTPO_NO10, *p.TXTSTYLE_NO10, kStyleTable, QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                         2, condition(), true)
            == 1)
            styleQueries(p);
        if (trimmed(p.TXTPO_NO10).isEmpty()
            && find(fnNameContains(condition(), QStringLiteral("STYLE_NO"), typed), QStringLiteral("PO_NO 코드 ")))
            styleQueries(p);
        if (trimmed(p.TXTPO_NO10).isEmpty()) {
            p.TXTSTYLE_NO10->setText({});
            p.TXTSTYLE_NO10->setFocus();
        }
    };
}

// The style page's customer name box: sales customers in trade, by name; a found or chosen one
// starts a new style list.
void sbCustName10(StylePage& p)
{
    const QString ongoing = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    const auto find = [&p](const QString& condition) {
        return !fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                           QStringLiteral("SNAME"), condition, QStringLiteral("A"), p.TxtCust_CODE10,
                           QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 27, p.txtCust_NAME10, true,
                           QStringLiteral("E"), QStringLiteral("N"), 0);
    };
    // Another customer empties the style list: a style line not saved yet is saved or let go first.
    p.txtCust_NAME10->FindRequest = [&p, find, ongoing] {
        if (!p.fnConfirmOwnUnsaved()) return;
        if (find(ongoing)) p.keysArrived();
    };
    sbNameEmptiesCode(p.txtCust_NAME10, p.TxtCust_CODE10);
    // The name looked up among ongoing customers; no match offers those whose name begins with it.
    // Once only at a time: the finder it opens takes the focus from the box.
    const auto looking = std::make_shared<bool>(false);
    const auto byName = [&p, find, ongoing, looking] {
        const QString name = trimmed(p.txtCust_NAME10);
        if (name.isEmpty() || *looking) return;
        if (!p.fnConfirmOwnUnsaved()) return;
        *looking = true;
        p.TxtCust_CODE10->setText({});
        // A name two customers share takes the first of them, whose styles are not those listed.
        if (fnCodeToName(*p.TxtCust_CODE10, *p.txtCust_NAME10, QStringLiteral("TSL15"), QStringLiteral("CODE"),
                         QStringLiteral("SNAME"), 2, ongoing, true)
            > 0)
            p.keysArrived();
        if (trimmed(p.TxtCust_CODE10).isEmpty() && find(fnNameBeginsWith(ongoing, QStringLiteral("SNAME"), name)))
            p.keysArrived();
        if (trimmed(p.TxtCust_CODE10).isEmpty()) {
            p.txtCust_NAME10->setText({});
            p.txtCust_NAME10->setFocus();
        }
        *looking = false;
    };
    p.txtCust_NAME10->KeyDown = [&p, byName](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            p.txtCust_NAME10->FindRequest();
            return;
        }
        if (key == vbKeyReturn) byName();
    };
    // A name edited and left without Enter is looked up as Enter does: beside the code its edit
    // emptied it would name a customer the style list and the save do not read.
    p.txtCust_NAME10->LostFocus = [&p, byName] {
        if (trimmed(p.TxtCust_CODE10).isEmpty()) byName();
    };
}

GridLookupColumnDef gridDef(int targetCol, const char* field, const char* caption, int width)
{
    GridLookupColumnDef d;
    d.TargetCol = targetCol;
    d.FieldExpr = QString::fromUtf8(field);
    d.TypeLetter = QStringLiteral("C");
    d.HeaderText = QString::fromUtf8(caption);
    d.DisplayWidth = width;
    d.ReturnFlag = true;
    return d;
}

} // namespace

bool SS12_KeyDown(StylePage& p)
{
    sSpread& g = *p.SS12;
    const int row = g.ActiveRow();
    const int col = g.ActiveCol();
    if (row < 1) return false;
    const QString cust = trimmed(p.TxtCust_CODE10);
    const auto cell = [&](int c) { return g.GetText(c, row).trimmed(); };
    const auto markChanged = [&] {
        if (g.GetText(0, row).isEmpty()) g.SetText(0, row, QStringLiteral("U"));
    };
    const auto finder = [&](std::vector<GridLookupColumnDef> defs, const QString& table, const QString& from,
                            const QString& mode, int start) {
        if (!fnCodeFindMulti_Dic(defs, g, kFindTitle, table, from, QStringLiteral("A"), row, start, true, mode, 1))
            markChanged();
    };
    // The cascade starts at the step of the active column and runs on; each step needs the code
    // of the one before.
    int step = 0;
    switch (col) {
    case kSStyleNo: step = 1; break;
    case kSBuyCode: case kSBuyCode + 1: step = 2; break;
    case kSDivCode: case kSDivCode + 1: step = 3; break;
    case kSDeptCode: case kSDeptCode + 1: step = 4; break;
    case kSPartCode: case kSPartCode + 1: step = 5; break;
    case kSTeamCode: case kSTeamCode + 1: step = 6; break;
    case kSEmpCode: case kSEmpName: step = 7; break;
    case kSNote: step = 8; break;
    default: return false;
    }
    if (step == 8) {
        // The remark ends a style: the next one begins on a new last line, in its number.
        const int last = g.MaxRows() + 1;
        g.setMaxRows(last);
        g.SetActiveCell(kSStyleNo, last);
        g.SetText(kSComCode, last, cust);
        p.sbYarnRow_SetEnd(last);
        sbIME_English(&g);
        return true;
    }
    if (step == 7) {
        if (!cell(kSEmpName).isEmpty()
            && fnSSCodeToName(g, kSEmpCode, kSEmpName, row, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                              QStringLiteral("EMP_KNAME"), 2,
                              QStringLiteral(" USE_OX = '0' AND EMP_KNAME = ") + fnSqlStr(cell(kSEmpName)))
                   > 0) {
            markChanged();
            return true;
        }
        finder({gridDef(kSEmpCode, "EMP_CODE", "담당자코드", 10), gridDef(kSEmpName, "EMP_KNAME", "담당자명", 15)},
               QStringLiteral("TCFUSER"), QStringLiteral(" FROM TCFUSER WHERE USE_OX = '0' "), QStringLiteral("H"), 1);
        return true;
    }
    if (step <= 1) {
        g.SetText(kSComCode, row, cust);
        markChanged();
    }
    if (step <= 2 && !cell(kSStyleNo).isEmpty())
        finder({gridDef(kSBuyCode, "BUY_CODE", "바이어코드", 10), gridDef(kSBuyCode + 1, "BUY_NAME", "BUYER", 15)},
               QStringLiteral("MK_BUYER"), QStringLiteral(" FROM MK_BUYER WHERE ''='' "), QStringLiteral("E"), 1);
    if (step <= 3 && !cell(kSBuyCode).isEmpty())
        finder({gridDef(kSDivCode, "DIV_CODE", "DIV_CODE", 10), gridDef(kSDivCode + 1, "DIVISION", "DIVISION", 15)},
               QStringLiteral("MK_DIVISION"),
               QStringLiteral(" FROM MK_DIVISION WHERE BUY_CODE=") + fnSqlStr(g.GetText(kSBuyCode, row)),
               QStringLiteral("E"), 1);
    if (step <= 4 && !cell(kSDivCode).isEmpty())
        finder({gridDef(kSDeptCode, "DEPT_CODE", "사업부코드", 10), gridDef(kSDeptCode + 1, "DEPT_NAME", "사 업 부", 15)},
               QStringLiteral("tsl154"), QStringLiteral(" FROM TSL154 WHERE CUST_CODE=") + fnSqlStr(cust),
               QStringLiteral("H"), 0);
    if (step <= 5 && !cell(kSDeptCode).isEmpty())
        finder({gridDef(kSPartCode, "PART_CODE", "부서코드", 10), gridDef(kSPartCode + 1, "PART_NAME", "부    서", 15)},
               QStringLiteral("TSL155"),
               QStringLiteral(" FROM TSL155 WHERE ''='' AND CUST_CODE=") + fnSqlStr(cust)
                   + QStringLiteral(" AND DEPT_CODE=") + fnSqlStr(g.GetText(kSDeptCode, row)),
               QStringLiteral("H"), 0);
    if (step <= 6) {
        if (!cell(kSPartCode).isEmpty())
            finder({gridDef(kSTeamCode, "TEAM_CODE", "팀코드", 10), gridDef(kSTeamCode + 1, "TEAM_NAME", "팀    명", 15)},
                   QStringLiteral("TSL157"),
                   QStringLiteral(" FROM TSL157 WHERE USE_YN = 'Y'  AND CUST_CODE=") + fnSqlStr(cust)
                       + QStringLiteral(" AND DEPT_CODE=") + fnSqlStr(g.GetText(kSDeptCode, row))
                       + QStringLiteral(" AND PART_CODE=") + fnSqlStr(g.GetText(kSPartCode, row)),
                   QStringLiteral("H"), 0);
        if (cell(kSEmpName).isEmpty()) {
            g.SetText(kSEmpCode, row, gsUserCode);
            g.SetText(kSEmpName, row, gsUserName);
        }
        markChanged();
        g.SetActiveCell(kSCustEmp, row);
        sbIME_Korean(&g); // the contact's name is typed in Hangul
    }
    return true;
}

void sbRepresentativeLookups_Install(RepresentativePage& p)
{
    // The customer: the sales customers in trade, by name; leaving the box names the
    // representative style's PO number for the customer found.
    const QString ongoing = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    const auto findCustomer = [&p](const QString& condition) {
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                   condition, QStringLiteral("A"), p.TxtCUST_Code90, QStringLiteral("거래처코드"), 9,
                   QStringLiteral("거래처명"), 27, p.txtCust_NAME90, true, QStringLiteral("E"), QStringLiteral("N"), 1);
    };
    const auto customerByName = [&p, ongoing, findCustomer] {
        const QString name = trimmed(p.txtCust_NAME90);
        fnCodeToName(*p.TxtCUST_Code90, *p.txtCust_NAME90, QStringLiteral("tsl15"), QStringLiteral("code"),
                     QStringLiteral("sname"), 2, ongoing, true);
        if (trimmed(p.TxtCUST_Code90).isEmpty()) findCustomer(fnNameBeginsWith(ongoing, QStringLiteral("SNAME"), name));
        if (trimmed(p.TxtCUST_Code90).isEmpty()) {
            p.txtCust_NAME90->setText({});
            p.txtCust_NAME90->setFocus();
        }
    };
    p.txtCust_NAME90->setIsdicbtn(true);
    p.txtCust_NAME90->FindRequest = [findCustomer, ongoing] { findCustomer(ongoing); };
    // An edited name no longer names the customer found before; leaving the box looks it up.
    sbNameEmptiesCode(p.txtCust_NAME90, p.TxtCUST_Code90);
    p.txtCust_NAME90->KeyDown = [&p, findCustomer, ongoing, customerByName](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            findCustomer(ongoing);
        } else if (key == vbKeyReturn && !trimmed(p.txtCust_NAME90).isEmpty()) {
            customerByName();
        }
    };
    p.txtCust_NAME90->LostFocus = [&p, customerByName] {
        if (trimmed(p.txtCust_NAME90).isEmpty() || !trimmed(p.TxtCUST_Code90).isEmpty()) return;
        customerByName();
        p.TXTMSTYLE_NO901->setText(trimmed(p.TxtCUST_Code90).isEmpty()
                                       ? QString()
                                       : fnGetPoNo(QStringLiteral("F"), trimmed(p.TXTMSTYLE_NO90), trimmed(p.TxtCUST_Code90)));
    };

    // The representative style: its finders list the styles that head a group of the customer;
    // a number typed is taken when the customer has that style, heading a group or not.
    const auto findRepresentative = [&p](int nameWidth, const QString& inputMode) {
        fnCodeFind(QStringLiteral("대표 STYLE 찾기 "),
                   QStringLiteral("MK_MSTYLE A LEFT JOIN MK_JSTYLE B ON B.PO_NO = A.MPO_NO AND B.COM_CODE = A.COM_CODE"),
                   QStringLiteral("A.MPO_NO"), QStringLiteral("B.STYLE_NO"),
                   QStringLiteral("A.COM_CODE = ") + fnSqlStr(trimmed(p.TxtCUST_Code90)), QStringLiteral("A"),
                   p.TXTMSTYLE_NO901, QStringLiteral("대표 STYLE"), 0, QStringLiteral("대표 STYLE"), nameWidth,
                   p.TXTMSTYLE_NO90, true, inputMode, QStringLiteral("N"), 2);
    };
    const auto representativeTaken = [&p] {
        if (trimmed(p.TXTMSTYLE_NO90).isEmpty()) {
            p.TXTMSTYLE_NO901->setText({});
            return;
        }
        p.TXTMSTYLE_NO901->setText(fnGetPoNo(QStringLiteral("F"), trimmed(p.TXTMSTYLE_NO90), trimmed(p.TxtCUST_Code90)));
        p.sbGroupTaken();
    };
    p.TXTMSTYLE_NO90->setIsdicbtn(true);
    p.TXTMSTYLE_NO90->FindRequest = [&p, findRepresentative, representativeTaken] {
        if (trimmed(p.TxtCUST_Code90).isEmpty()) return;
        findRepresentative(30, QStringLiteral("N"));
        representativeTaken();
        if (trimmed(p.TXTMSTYLE_NO901).isEmpty()) p.TXTMSTYLE_NO90->setText({});
    };
    p.TXTMSTYLE_NO90->KeyDown = [&p, findRepresentative, representativeTaken](int& key, int) {
        if (trimmed(p.TxtCUST_Code90).isEmpty()) return;
        if (key == vbKeyF9) {
            key = 0;
            p.TXTMSTYLE_NO90->FindRequest();
        } else if (key == vbKeyReturn && !trimmed(p.TXTMSTYLE_NO90).isEmpty()) {
            // Any style of the customer, heading a group or not, its number then shown as stored
            // (a number kept with blanks around it, in older rows, is found by fnGetPoNo).
            fnCodeToName(*p.TXTMSTYLE_NO901, *p.TXTMSTYLE_NO90, kStyleTable, QStringLiteral("PO_NO"),
                         QStringLiteral("STYLE_NO"), 2, fnStyleCondition(p.TxtCUST_Code90->Text()), true);
            if (trimmed(p.TXTMSTYLE_NO901).isEmpty())
                p.TXTMSTYLE_NO901->setText(
                    fnGetPoNo(QStringLiteral("F"), trimmed(p.TXTMSTYLE_NO90), trimmed(p.TxtCUST_Code90)));
            if (trimmed(p.TXTMSTYLE_NO901).isEmpty()) findRepresentative(27, QStringLiteral("E"));
            representativeTaken();
        }
    };

    // The member style: a style of the customer (open ones only unless "전체" is ticked); one that
    // is not found empties the box.
    const auto memberCondition = [&p] {
        QString condition = fnStyleCondition(p.TxtCUST_Code90->Text());
        if (p.CHK90->Value() == 0) condition += QStringLiteral(" AND IS_OVER = 'N'");
        return condition;
    };
    const auto findMember = [&p](const QString& condition) {
        const bool chosen = !fnCodeFind(QStringLiteral("STYLE 코드 찾기"), kStyleTable, QStringLiteral("PO_NO"),
                                        QStringLiteral("STYLE_NO"), condition, QStringLiteral("A"), p.TXTSTYLE_NO901,
                                        QStringLiteral("STYLE 코드 "), 0, QStringLiteral("STYLE 코드"), 30,
                                        p.TXTSTYLE_NO90, true, QStringLiteral("E"), QStringLiteral("N"), 1);
        // The style number written last empties its PO box: the PO number of the style chosen.
        if (chosen)
            p.TXTSTYLE_NO901->setText(
                fnGetPoNo(QStringLiteral("F"), trimmed(p.TXTSTYLE_NO90), trimmed(p.TxtCUST_Code90)));
        if (trimmed(p.TXTSTYLE_NO901).isEmpty()) p.TXTSTYLE_NO90->setText({});
    };
    p.TXTSTYLE_NO90->setIsdicbtn(true);
    p.TXTSTYLE_NO90->FindRequest = [findMember, memberCondition] { findMember(memberCondition()); };
    p.TXTSTYLE_NO90->KeyDown = [&p, findMember, memberCondition](int& key, int) {
        // Any key makes the member's PO number stale until the style is found again (a lookup,
        // the finder, leaving the box).
        p.TXTSTYLE_NO901->setText({});
        if (key == vbKeyF9) {
            key = 0;
            findMember(memberCondition());
        } else if (key == vbKeyReturn && !trimmed(p.TXTSTYLE_NO90).isEmpty()) {
            const QString typed = p.TXTSTYLE_NO90->Text();
            fnCodeToName(*p.TXTSTYLE_NO901, *p.TXTSTYLE_NO90, kStyleTable, QStringLiteral("PO_NO"),
                         QStringLiteral("STYLE_NO"), 2, memberCondition(), true);
            if (trimmed(p.TXTSTYLE_NO901).isEmpty())
                findMember(fnNameBeginsWith(memberCondition(), QStringLiteral("STYLE_NO"), typed));
        }
    };
}

void sbStyleLookups_Install(StylePage& p)
{
    sbStyleBox10(p);
    sbCustName10(p);
    p.SS12->KeyDown = [&p](int& key, int) {
        // The cascade leaves the active cell where the next typing belongs.
        if (isFindKey(key) && SS12_KeyDown(p)) key = 0;
    };
}

} // namespace orders
