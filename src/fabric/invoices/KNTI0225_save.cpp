// KNTI0225: the save, the find of a stored invoice, the delete and the packing list. Every
// question is asked before the invoice writer opens its transaction; the writer (invoice_save.h)
// makes the stored invoice equal to the screen, whole or not at all, and after a save the whole
// invoice is read again.
#include "fabric/invoices/KNTI0225.h"
#include "controls/boxes/box_text.h"

#include <QDate>

#include "app/globals.h"
#include "app/messages.h"
#include "app/printing/report_run.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/invoices/invoice_find.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/invoices/roll_grid.h"
#include "fabric/invoices/shipment_lists.h"
#include "fabric/invoices/shipment_rule.h"
#include "gridtools/input_helpers.h"
#include "gridtools/progress_box.h"
#include "orders/worksheet_rules.h"
#include "platform/dialogs.h"

using namespace fabric;

namespace {

using controls::trimmedText;

bool yes(const QString& text, const QString& title)
{
    return platform::Dialogs::current().msgBox(text, platform::MB_YESNO, title) == platform::ID_YES;
}

// A key of the screen's boxes as the statements compare it.
QString keyWhere(const QString& yymm, const QString& book, const QString& paper, const QString& alias = {})
{
    return QStringLiteral(" WHERE %1CHUL_YYMM = %2\n   AND %1BOOK_NO = %3\n   AND %1PAPER_NO = %4")
        .arg(alias, fnSqlStr(yymm), fnSqlStr(book), fnSqlStr(paper));
}

} // namespace

// ---- What the screen hands the writer ----

QString KNTI0225::fnMissingFieldName() const
{
    const std::pair<QString, const char*> required[] = {
        {DATCHULHA_DATE->Text(), "출고일자"},
        {TXTINPUT_ID->Text(), "출고자"},
        {TXTGOT_NAME->Text(), "인수자"},
        {TXTPO_NO->Text(), "스타일번호"},
        {TxtCust_CODE->Text(), "거래처"},
        {TXTWS_SERL->Text(), "원단명"},
        {TXTNAME_NO->Text(), "콤보명"},
        {TXTSTEP->Text(), "차수"},
        {cboTG_Gubun->Text(), "품목"},
        {TXTSUB_COM->Text(), "편직처"},
        {CBOIPT_CODE->Text(), "검단실"},
        {TXTCHULHA_COM->Text(), "출고처"},
        {cboLOT_NO->currentText() + TXTLOT_NO->Text(), "Lot No"},
        // The first roll: its machine code by hand, its roll number scanned.
        {SS->GetText(1, 1), mHandEntry ? "호기명" : "단번"},
    };
    for (const auto& [value, name] : required)
        if (value.trimmed().isEmpty()) return QString::fromUtf8(name);
    return {};
}

InvoiceInput KNTI0225::fnInvoiceInput() const
{
    InvoiceInput in;
    InvoiceHeader& h = in.header;
    h.chulYymm = trimmedText(TXTCHUL_YYMM);
    h.bookNo = trimmedText(TXTBOOK_NO);
    h.paperNo = trimmedText(TXTPAPER_NO);
    h.chulhaDate = DATCHULHA_DATE->Text().trimmed();
    h.inputId = trimmedText(TXTINPUT_ID);
    h.gotName = trimmedText(TXTGOT_NAME);
    h.note = fabric::fnNoteText(TXTNOTE->Text());
    h.rackNo = trimmedText(TxtRack_No);
    h.truckFee = TXTTRUCK_FEE->Text().trimmed();
    h.rcpCnt = TXTRCP_CNT->Text().trimmed();
    h.smpNo = fnFlagValue(TXTSMP_NO->Text());
    h.feeGubun = fnFlagValue(TXTFEE_GUBUN->Text());
    h.taxGubun = fnFlagValue(TXTTAX_GUBUN->Text());
    InvoiceOrderLine& l = in.line;
    l.comCode = trimmedText(TxtCust_CODE);
    l.poNo = trimmedText(TXTPO_NO);
    l.styleNo = trimmedText(TXTSTYLE_NO);
    l.wsSerl = trimmedText(TXTWS_SERL);
    l.nameNo = trimmedText(TXTNAME_NO);
    l.step = trimmedText(TXTSTEP);
    l.tgCode = cboTG_Gubun->Text().trimmed();
    l.subCom = trimmedText(TXTSUB_COM);
    l.iptCode = CBOIPT_CODE->Text().trimmed();
    l.chulhaCom = trimmedText(TXTCHULHA_COM);
    l.lotNo = trimmedText(TXTLOT_NO).isEmpty() ? cboLOT_NO->currentText().trimmed() : trimmedText(TXTLOT_NO);
    l.llF = FltLoop_F->Text().trimmed();
    l.llB = FltLoop_B->Text().trimmed();
    l.llT = FltLoop_T->Text().trimmed();
    l.llSp = FltLoop_SP->Text().trimmed();
    l.smpNo = trimmedText(TXTSMP_NO1);
    l.bodyGubun = trimmedText(TXTBODY_GUBUN);
    for (int c = 3; c <= SS->MaxCols(); c += kColsPerLine) {
        const int line = fnLineOfColumn(c);
        for (int r = 1; r <= kRollRows; ++r)
            if (!SS->GetText(c, r).trimmed().isEmpty())
                in.rolls.push_back({line, r, SS->GetText(c - 2, r), fnWeightForSave(SS->GetText(c, r)), SS->GetText(c + 1, r).trimmed()});
        if (!SS->GetText(c, kLineMemoRow).trimmed().isEmpty()) in.memos[line] = SS->GetText(c, kLineMemoRow).trimmed();
    }
    for (int r = 1; r <= SS2->MaxRows(); ++r)
        if (!SS2->GetText(1, r).trimmed().isEmpty())
            in.sampleYarn.push_back({SS2->GetText(7, r).trimmed(), SS2->GetText(2, r).trimmed(), SS2->GetText(5, r).trimmed(),
                                     SS2->GetText(4, r).trimmed()});
    in.isReturn = OPTBANIP->Value();
    in.isNew = mode != gsModeQuery;
    in.readStamp = mReadStamp;
    in.user = gsUserCode;
    return in;
}

// ---- Save ----

// The checks and questions of the save, all before the writer's transaction. False: stop.
bool KNTI0225::fnSaveQuestions()
{
    const QString date = DATCHULHA_DATE->Text().trimmed();
    // A weight still being typed counts as the user left it.
    SS->commitEditors();
    const int col = SS->ActiveCol(), row = SS->ActiveRow();
    if (mHandEntry && fnIsWeightColumn(col) && row >= 1 && row <= kRollRows) {
        if (!sbWeight_Confirm(col, row)) return false;
        if (!sbRollGrid_LineTotal(col)) return false;
    }
    long long cents = 0;
    for (const InvoiceRoll& r : fnInvoiceInput().rolls)
        if (const std::optional<long long> c = fnWeightCents(r.kg)) cents += *c;
    const RuleOutcome rule = fnBusinessRule(*mDb, {trimmedText(TxtCust_CODE), date, trimmedText(TXTSTYLE_NO), trimmedText(TXTPO_NO), trimmedText(TXTWS_SERL),
                                                   trimmedText(TXTNAME_NO), trimmedText(TXTSTEP), trimmedText(TXTCHULHA_COM), trimmedText(TXTCHUL_YYMM),
                                                   trimmedText(TXTBOOK_NO), trimmedText(TXTPAPER_NO), double(cents) / 100.0, OPTBANIP->Value()});
    if (!rule.ok()) {
        sbPlainBox(rule.text, rule.title);
        sbSaveStopped(true);
        return false;
    }
    if (!fnCheckDateWindow(date, 0, 0, gsMsgSaveWord())) return false;
    // A stored invoice keeps its month (its key): a date moved out of it is refused before anything is asked.
    if (mode == gsModeQuery && date.left(7) != trimmedText(TXTCHUL_YYMM)) {
        sbPlainBox(fnInvoiceMonthRefusal(date, trimmedText(TXTCHUL_YYMM)), QStringLiteral("자료에러"));

        return false;
    }

    // The number: a longer one than six digits only when the user means it; a shorter one padded.
    if (TXTPAPER_NO->Text().size() > 6) {
        if (!yes(QStringLiteral("입력하신 송장번호가 6자리를 넘습니다. ") + gsMsgSaveAsk(), QStringLiteral("송장번호 자리수 초과")))
            return sbSaveStopped(true), false;
    } else if (!trimmedText(TXTPAPER_NO).isEmpty()) {
        TXTPAPER_NO->setText(QStringLiteral("000000").append(trimmedText(TXTPAPER_NO)).right(6));
    }
    if (mode != gsModeQuery && !trimmedText(TXTPAPER_NO).isEmpty()) {
        if (mDb->OpenResult(QStringLiteral("SELECT 1 FROM MK_CHULHA_MAIN") + keyWhere(trimmedText(TXTCHUL_YYMM), trimmedText(TXTBOOK_NO), trimmedText(TXTPAPER_NO)))) {
            const bool stored = !mDb->EOF();
            mDb->MClose();
            if (stored) {
                sbPlainBox(QStringLiteral("이미같은 송장번호가 존재합니다. "), QStringLiteral("기등록 송장번호"));
                return sbSaveStopped(true), false;
            }
        }
    }
    if (!mDb->OpenResult(QStringLiteral(" SELECT CONVERT(CHAR(10), GETDATE(), 111)")) || mDb->EOF()) {
        sbSaveStopped(true);
        sbPlainBox(gsMsgNotSaved(), gsMsgSaveFailTitle());
        return false;
    }
    const QString today = mDb->GData(0).trimmed();
    mDb->MClose();
    const QDate shipped = QDate::fromString(date, QStringLiteral("yyyy/MM/dd"));
    if (shipped.isValid() && shipped.addDays(10).toString(QStringLiteral("yyyy/MM/dd")) < today
        && !yes(QStringLiteral("저장하려는 자료가 현재보다 10일 이전의 자료 입니다. ") + gsMsgSaveAsk(), QStringLiteral("과거자료")))
        return sbSaveStopped(true), false;
    if (const QString missing = fnMissingFieldName(); !missing.isEmpty()) {
        sbPlainBox(QStringLiteral("필수 입력항목중 ") + missing + QStringLiteral(" 항목이 누락되었습니다. "), QStringLiteral("필수항목누락"));
        return false;
    }
    const bool insert = mode != gsModeQuery;
    if (platform::Dialogs::current().msgBox(insert ? gsMsg(6) : gsMsg(14), platform::MB_OKCANCEL | platform::MB_QUESTION,
                                            insert ? QStringLiteral("자료입력") : QStringLiteral("자료수정"))
        != platform::ID_OK) {
        data::sbStatusLine(insert ? gsMsg(9) : gsMsg(17));
        return false;
    }
    if (fnIsSampleStyle(trimmedText(TXTSTYLE_NO)) && fnFlagValue(TXTSMP_NO->Text()) == QLatin1String("N") && SS2->MaxRows() == 1
        && SS2->GetText(1, 1).trimmed().isEmpty()) {
        // By hand the clerk may go on without the yarn; a scanned sample invoice needs it.
        if (!mHandEntry) {
            sbPlainBox(QStringLiteral("원사 입고정보가 입력되지 않았습니다. "), QStringLiteral("원사 입고정보 누락"));
            return false;
        }
        if (!yes(QStringLiteral("원사 입고정보가 입력되지 않았습니다. ") + gsMsgSaveAsk(), QStringLiteral("원사 입고정보 누락"))) return false;
    }
    return true;
}

void KNTI0225::Data_Save()
{
    if (!mHandEntry) return;
    sbSave();
}

void KNTI0225::sbSave()
{
    if (!fnSaveQuestions()) return;
    // The status line tells this save's outcome, not a Cancel answered before it.
    const bool insert = mode != gsModeQuery;
    const InvoiceOutcome out = fnSaveInvoice(*mDb, fnInvoiceInput());
    if (!out.ok()) {
        data::sbStatusLine(insert ? gsMsg(8) : gsMsg(16));
        sbPlainBox(out.text, out.title);
        return;
    }
    data::sbStatusLine(insert ? gsMsg(7) : gsMsg(15));
    TXTCHUL_YYMM->setText(DATCHULHA_DATE->Text().trimmed().left(7));
    TXTBOOK_NO->setText(out.bookNo);
    TXTPAPER_NO->setText(out.paperNo);
    sbPlainBox(gsMsgSaved(), gsMsgSavedTitle());
    // The invoice as it is stored now: header, lines, rolls and totals.
    sbInvoice_Read();
}

// ---- Find and read ----

bool KNTI0225::fnConfirmUnsavedBeforeFind()
{
    if (mode != gsModeInsert) return fnConfirmUnsaved();
    return fnConfirmUnsavedBesides({DATCHULHA_DATE, TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, CBOIPT_CODE, CBOIPT_NAME, TXTPAPER_NO});
}

void KNTI0225::btnFIND_STYLE_Click()
{
    if (!mHandEntry) return;
    if (!fnConfirmUnsavedBeforeFind()) return;
    if (fnProgressBox(0, 3, 2, QStringLiteral("출고정보 조회"), QStringLiteral("선택한 원단 출고정보를 조회하시겠습니까?")) != 3) return;
    // Closed without a choice, the finder changes nothing: the typed invoice stays as it is.
    if (!sbInvoiceFind(0)) return;
    sbInvoice_Read();
}

bool KNTI0225::sbInvoiceFind(int startOption)
{
    const InvoiceFindConditions conditions{DATCHULHA_DATE->Text(), TXTPO_NO->Text(), CBOIPT_CODE->Text(), TxtCust_CODE->Text(),
                                           TXTPAPER_NO->Text()};
    if (!fnCodeFindMulti(DicInvoice, QStringLiteral("자료찾기"), QStringLiteral("MK_CHULHA_MAIN"), fnInvoiceFindFrom(conditions),
                         QStringLiteral("A"), fnInvoiceFindNarrowed(conditions) ? startOption : 0, false, QStringLiteral("E"), 0))
        return false;
    // A sample line's worksheet serial is its request's: it has no needle count.
    const QString needles = fnIsSampleStyle(trimmedText(TXTSTYLE_NO)) ? QString()
                                                                  : fnGetChimCnt(trimmedText(TxtCust_CODE), trimmedText(TXTPO_NO), trimmedText(TXTWS_SERL));
    TxtChim_Cnt->setText(needles.isEmpty() ? QStringLiteral("0") : needles);
    if (!trimmedText(txtCust_NAME).isEmpty() && !trimmedText(TXTPO_NO).isEmpty() && (!trimmedText(TXTWS_SERL).isEmpty() || !trimmedText(TXTWS_STYLE).isEmpty()))
        sbLotList_Fill();
    else if (cboLOT_NO->ListCount() > 0)
        cboLOT_NO->Clear();
    // The lot the finder wrote is the invoice's: shown whether or not the list still offers it (a
    // lot whose rolls have all left production is gone from it), never one the list walks over.
    sbLot_Select();
    return true;
}

void KNTI0225::Data_Query()
{
    if (!mHandEntry) return;
    if (trimmedText(TXTBOOK_NO).isEmpty() || trimmedText(TXTPAPER_NO).isEmpty()) return;
    // The month, book and number typed say which invoice to read: no input to keep.
    if (!fnConfirmUnsavedBesides({TXTCHUL_YYMM, TXTBOOK_NO, TXTPAPER_NO})) return;
    sbInvoice_Read();
}

bool KNTI0225::sbInvoice_Read()
{
    // The header, the yarn rows, the lot lines, their memos and rolls, and the stamp the save
    // compares: one of them not read (a lock not had in time, the link lost) leaves the screen
    // holding part of the invoice, which a save would store as the whole of it.
    // The stamp is taken before the rest: another workstation's save that lands between two of the
    // reads then leaves this screen an older stamp than its rows, and the save is refused rather
    // than storing the rows read before that save over it.
    mReadStamp = fnInvoiceStamp(*mDb, trimmedText(TXTCHUL_YYMM), trimmedText(TXTBOOK_NO), trimmedText(TXTPAPER_NO));
    bool read = !(mReadStamp.isEmpty() && !mDb->ErrorText().isEmpty());
    if (!read) sbErrorBox(mDb->ErrorText());
    read = read && fnDataQuery(QStringLiteral("Y")) && fnDataSSQuery();
    if (!read) {
        sbNewInvoice();
        return false;
    }
    sbMarkSaved();
    return true;
}

bool KNTI0225::fnDataQuery(const QString&)
{
    sbRollGrid_Reset();
    const QString yymm = trimmedText(TXTCHUL_YYMM), book = trimmedText(TXTBOOK_NO), paper = trimmedText(TXTPAPER_NO);
    if (!mDb->OpenResult(QStringLiteral("SELECT CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, INPUT_ID, A.EMP_KNAME, TRUCK_FEE, NOTE, "
                                        "GOT_NAME, SMP_NO, FEE_GUBUN, RCP_CNT, TAX_GUBUN, Rack_No\n"
                                        "  FROM MK_CHULHA_MAIN LEFT OUTER JOIN TCFUSER A ON MK_CHULHA_MAIN.INPUT_ID = A.EMP_CODE\n")
                         + keyWhere(yymm, book, paper))) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    sbForm_FillFromResult(*mDb, mHeader);
    mDb->MClose();
    if (fnIsSampleStyle(trimmedText(TXTSTYLE_NO))) {
        SSPanel13->setVisible(true);
        CHKSMP_NO->setValue(fnFlagValue(TXTSMP_NO->Text()) == QLatin1String("Y") ? 1 : 0);
        SSPanel14->setVisible(CHKSMP_NO->Value() != 1);
        if (CHKSMP_NO->Value() != 1) {
            SS2->ClearRange(1, 1, SS2->MaxCols(), SS2->MaxRows(), true);
            SS2->setMaxRows(1);
            const QString sql = QStringLiteral("SELECT Z.STYLE_NO, A.YARN_CODE, B.YARN_NAME, A.BOX_SUM, A.YARN_KG, A.PO_NO\n"
                                               "  FROM MK_SMP_JUNG A INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE\n"
                                               "  LEFT OUTER JOIN MK_YARN_CODE B ON A.YARN_CODE = B.YARN_CODE\n")
                + keyWhere(DATCHULHA_DATE->Text().trimmed().left(7), book, paper, QStringLiteral("A."))
                + QStringLiteral("\n   AND A.COM_CODE = %1\n ORDER BY Z.STYLE_NO, A.YARN_CODE").arg(fnSqlStr(trimmedText(TxtCust_CODE)));
            if (mDb->OpenResult(sql)) {
                if (!mDb->EOF()) SS2->setMaxRows(mDb->RecordCount());
                for (int r = 1; !mDb->EOF(); mDb->MoveNext(), ++r) {
                    const int cols[] = {1, 2, 3, 4, 5, 7};
                    for (int i = 0; i < 6; ++i) SS2->SetText(cols[i], r, mDb->GData(i).trimmed());
                }
                mDb->MClose();
            } else {
                sbErrorBox(mDb->ErrorText());
                return false;
            }
        }
    }
    sbSetMode(gsModeQuery);
    return true;
}

bool KNTI0225::fnDataSSQuery()
{
    const QString where = keyWhere(trimmedText(TXTCHUL_YYMM), trimmedText(TXTBOOK_NO), trimmedText(TXTPAPER_NO));
    if (!mDb->OpenResult(QStringLiteral("SELECT MAX(LINE_NUM), MAX(ISNULL(BODY_GUBUN, '')) FROM MK_CHULHA_LOT\n") + where)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    if (mDb->EOF()) return true;
    const QString last = mDb->GData(0).trimmed();
    TXTBODY_GUBUN->setText(mDb->GData(1).trimmed());
    mDb->MClose();
    if (last.isEmpty()) return true;
    if (last.toInt() >= kFirstLines) {
        SS->setReDraw(false);
        SS->setMaxCols(kColsPerLine * (last.toInt() + 1));
        sbRollGrid_Layout();
    }
    if (!mDb->OpenResult(QStringLiteral("SELECT LINE_NUM, COL_MEMO, ISNULL(LL_F, 0) AS LL_F, ISNULL(LL_B, 0) AS LL_B, "
                                        "ISNULL(LL_T, 0) AS LL_T, ISNULL(LL_SP, 0) AS LL_SP FROM MK_CHULHA_LOT\n")
                         + where + QStringLiteral("\n ORDER BY LINE_NUM"))) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    if (!mDb->EOF()) {
        FltLoop_F->setText(mDb->GData(2));
        FltLoop_B->setText(mDb->GData(3));
        FltLoop_T->setText(mDb->GData(4));
        FltLoop_SP->setText(mDb->GData(5));
    }
    for (; !mDb->EOF(); mDb->MoveNext())
        SS->SetText(fnWeightColumnOf(mDb->GData(0).toInt()), kLineMemoRow, mDb->GData(1).trimmed());
    mDb->MClose();
    if (!mDb->OpenResult(QStringLiteral("SELECT A.LINE_NUM, A.Y_NO, A.CHULHA_KG, A.ROLL_NUM, B.MACH_NAME, A.REMARK, A.CUT_LEFT, A.CUT_RIGHT\n"
                                        "  FROM MK_CHULHA_SUB A LEFT OUTER JOIN MK_MACHINE B ON A.ROLL_NUM = B.MACH_CODE\n")
                         + keyWhere(trimmedText(TXTCHUL_YYMM), trimmedText(TXTBOOK_NO), trimmedText(TXTPAPER_NO), QStringLiteral("A.")))) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    for (; !mDb->EOF(); mDb->MoveNext()) {
        const int line = mDb->GData(0).toInt(), row = mDb->GData(1).toInt();
        const int c = fnWeightColumnOf(line);
        if (row < 1 || row > kRollRows || c > SS->MaxCols()) continue;
        const std::optional<long long> cents = fnWeightCents(mDb->GData(2).trimmed());
        SS->SetText(c - 2, row, mDb->GData(3));
        SS->SetText(c - 1, row, mDb->GData(4).trimmed());
        SS->SetText(c, row, cents ? fnLineTotalText(*cents) : mDb->GData(2).trimmed());
        SS->SetText(c + 1, row, mDb->GData(5).trimmed());
    }
    mDb->MClose();
    sbRollGrid_Totals();
    return true;
}

// ---- Delete ----

void KNTI0225::Data_del()
{
    if (!mHandEntry) return;
    sbDelete();
}

void KNTI0225::sbDelete()
{
    SS->commitEditors();
    if (!fnCheckDateWindow(DATCHULHA_DATE->Text().trimmed(), 0, 0, QStringLiteral("삭제"))) return;
    if (const QString missing = fnMissingFieldName(); !missing.isEmpty()) {
        sbPlainBox(QStringLiteral("필수 입력항목중 ") + missing + QStringLiteral(" 항목이 누락되었습니다. "), QStringLiteral("필수항목누락"));
        return;
    }
    const QString yymm = trimmedText(TXTCHUL_YYMM), book = trimmedText(TXTBOOK_NO), paper = trimmedText(TXTPAPER_NO);
    // Only an invoice read from the database can go: a new one, or a key nothing is stored under,
    // is said so instead of a deletion reported that never happened.
    if (mode != gsModeQuery || fnInvoiceStamp(*mDb, yymm, book, paper).isEmpty()) {
        sbPlainBox(QStringLiteral("삭제할 자료가 없습니다."), QStringLiteral("자료삭제"));
        return;
    }
    if (platform::Dialogs::current().msgBox(gsMsg(1), platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("자료삭제"))
        != platform::ID_YES) {
        data::sbStatusLine(gsMsg(4));
        return;
    }
    const InvoiceOutcome out = fnDeleteInvoice(*mDb, yymm, book, paper, mReadStamp);
    if (!out.ok()) {
        data::sbStatusLine(gsMsg(3));
        sbPlainBox(out.text, out.title);
        return;
    }
    data::sbStatusLine(gsMsg(2));
    sbPlainBox(gsMsg(2), QStringLiteral("자료삭제"));
    sbNewInvoice();
}

// ---- Packing list ----

void KNTI0225::Data_Print()
{
    if (!mHandEntry) return;
    sbPrint(QStringLiteral("PACKING_LIST"));
}

ReportRequest KNTI0225::fnReportRequest(const QString& report) const
{
    ReportRequest request{report};
    request.parameter(DATCHULHA_DATE->Text().trimmed()).parameter(trimmedText(TXTBOOK_NO)).parameter(trimmedText(TXTPAPER_NO)).parameter(QStringLiteral("3"));
    return request;
}

void KNTI0225::sbPrint(const QString& report)
{
    const QString date = DATCHULHA_DATE->Text().trimmed(), book = trimmedText(TXTBOOK_NO), paper = trimmedText(TXTPAPER_NO);
    if (mode != gsModeQuery) {
        fnProgressBox(0, 1, 1, QStringLiteral("조회를 확인하십시오."),
                      QStringLiteral("원단출고 정보가 조회되지 않았습니다.\r\n출력을 하시려면 먼저 원단출고 정보를 조회하십시오."));
        return;
    }
    if (!fnIsValidDate(date)) {
        fnProgressBox(0, 1, 1, QStringLiteral("일자를 확인하십시오."),
                      fnBadDayText(QStringLiteral("출고")));
        return;
    }
    if (book.isEmpty() || paper.isEmpty()) {
        fnProgressBox(0, 1, 1, QStringLiteral("송장번호를 확인하십시오."),
                      QStringLiteral("송장번호가 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 주십시오."));
        return;
    }
    sbMousePointer_Wait();
    fnReport_Preview(fnReportRequest(report), 0);
    sbMousePointer_Default();
}
