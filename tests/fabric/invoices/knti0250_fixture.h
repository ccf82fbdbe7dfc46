/*
 * Puts the barcode shipment screen into a known state for each test and gives the tests the moves
 * of a clerk: choosing an order line and a room, scanning labels, reading back the key, the
 * messages and the stored rows. The base fixture pins the clock, seeds the database, grants and
 * loads the screen; the derived one goes on from there to an open scanning panel. Both work
 * through one shell, one screen pointer and one dialog script, so what a helper reads depends on
 * what was shown or stored before it. A subclass runs the SetUp of its base before it touches the
 * screen.
 */
#pragma once
// The barcode shipment screen on a small order line: customer 0410, style KB-77 (navy and grey
// combinations, lots K1 and K2), a sample style, two rooms; Knti0250ScanTest adds 46 navy rolls of
// lot K1 and opens the scanning panel on invoice S1/000001.
#include <gtest/gtest.h>

#include <QLayout>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/user_edit.h"
#include "data/binding/form_save.h"
#include "db/db_session.h"
#include "controls/keycodes.h"
#include "fabric/invoices/KNTI0250.h"
#include "fabric/invoices/roll_scan.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

#include "fabric/fabric_fixture.h" // QString in failure messages

namespace {

// Run one by one in this order. The rows hang together by repeated keys: P000000410, 0410 and
// sheet 1 tie style, worksheet, colours and rounds, with NAME_NO 1 navy and 2 grey. Date
// 2026/07/01, machine M02, shift N and serial 1 tie the knitted rolls to navy's day order, so
// rolls added later must repeat those four values to count as navy's.
const char* const kSeed[] = {
    "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, OUTGO_COM, SUB_COM) VALUES "
    "('0001', 'H.S.Tx.', 'N', 'N', 'N', 'N'), ('0002', 'QV', 'Y', 'Y', 'Y', 'N'), "
    "('0410', N'한빛섬유', 'Y', 'Y', 'N', 'N'), ('0501', N'부산물류', 'N', 'N', 'Y', 'N'), "
    "('0601', N'대구편직', 'N', 'N', 'N', 'Y')",
    "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX00', N'본작업', 1), ('HTX02', N'양면', 2)",
    "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('11', N'A검단', 'Y'), ('12', N'B검단', 'Y')",
    "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0410', 'P000000410', 'KB-77', 'N'), "
    "('0410', 'P000000411', N'샘플', 'N')",
    "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, CHIM_CNT) VALUES "
    "('P000000410', '0410', 1, 'WS-KB', 'HTX02', '02', '005', 30)",
    "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME, LL_F, LL_B, LL_T) VALUES "
    "('P000000410', '0410', 1, 1, 'NAVY', 2.6, 2.8, 3.1), ('P000000410', '0410', 1, 2, 'GREY', NULL, NULL, NULL)",
    "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, STATUS) VALUES ('P000000410', '0410', 1, 1, 'N'), "
    "('P000000410', '0410', 1, 2, 'N')",
    // Round 1: navy to 0501 by the mill, grey of 0 kg; round 2: navy, cancelled from 06/05.
    "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
    "('P000000410', '0410', 1, 1, 1, NULL, '0501', 800), ('P000000410', '0410', 1, 2, 1, '0601', '0501', 0), "
    "('P000000410', '0410', 1, 1, 2, NULL, '0501', 200)",
    "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
    "('P000000410', '0410', 1, 2, 1, '2026/06/05', 'C')",
    "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, RECEIPT_DATE, STYLE_NO, SMP_STATUS, SMP_FREQUENCY, SUB_COM) VALUES "
    "('SM26.0050.0410.01.001.00000001', '0410', '2026/06/01', 'FILE-9', '01', 3, NULL)",
    "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, ORDER_KG, CHULHA_COM) VALUES "
    "('SM26.0050.0410.01.001.00000001', '01', 2, 'RIB', 'HTX02', '03', '007', 25, '0501')",
    // Navy knitted in lots K1 and K2.
    "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) VALUES "
    "('2026/07/01', 'M02', 'N', 1, '0410', 'P000000410', 1, 1)",
    "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS) VALUES "
    "('2026/07/01', 'M02', 1, 'N', 'R000000000410', 'K2', 21, 'Y', 'N'), "
    "('2026/07/01', 'M02', 1, 'N', 'R000000000411', 'K1', 21, 'Y', 'N')",
    "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('20001', 'CT 20/1')",
    "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) VALUES "
    "('Y7', '2026/07/02', 'P000000410', '0410', 'M02', '20001', 'L', '01', 'B')",
};

QString u(const char* text) { return QString::fromUtf8(text); }

class Knti0250Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixed before the shell and screen exist, so the dates they take are known: the month
        // 2026/07 written into the queries below follows from it, and round 2's cancellation on
        // 06/05 already lies in the past.
        platform::Clock::set(QDateTime(QDate(2026, 7, 8), QTime(8, 30)));
        shell = std::make_unique<ShellHarness>("TESTER", QString(), sharedDatabase);
        dialogs.setAnswerOkBoxes(true);
        for (const char* sql : kSeed) ASSERT_TRUE(shell->exec(u(sql))) << sql;
        shell->grant("KNTI0250");
        s = static_cast<KNTI0250*>(fnScreenLoad("KNTI0250"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
    }
    void TearDown() override
    {
        // Null when the load failed or when a test closed the screen itself and cleared the
        // pointer.
        if (s) {
            s->SS_SUB->setVisible(false);
            s->Unload();
        }
        shell.reset();
        // The clock is shared by the whole program; left set, it would carry this date into the
        // next test.
        platform::Clock::reset();
    }
    // First column of the first row, trimmed. A query that fails and one that finds no row both
    // give "(none)".
    QString one(const QString& sql)
    {
        db::DbSession& d = shell->session();
        return d.OpenResult(sql) && !d.EOF() ? d.GData(0).trimmed() : QStringLiteral("(none)");
    }
    // The message boxes shown since the last call, as "title|text".
    QStringList boxes()
    {
        QStringList out;
        const auto& shown = dialogs.shown();
        // The position moves past every kind of dialog, so finders and windows are skipped for
        // good. Calling this and ignoring the result drops the messages of the steps before.
        for (; read < shown.size(); ++read)
            if (shown[read].kind == platform::DialogKind::MessageBox) out << shown[read].title + '|' + shown[read].text;
        return out;
    }
    // Runs a finder of the screen and picks the row whose shown columns joined by "|" contain
    // `rowText` (nothing picked when it is empty); the shown rows come back.
    QStringList pick(const std::function<void()>& open, const QString& rowText = {})
    {
        // The first run closes the finder without a choice, just to learn its rows; the second
        // picks by index. So `open` runs twice and must be repeatable.
        dialogs.answerFinder(std::nullopt);
        open();
        const platform::ShownDialog* finder = nullptr;
        for (const auto& d : dialogs.shown())
            if (d.kind == platform::DialogKind::Finder) finder = &d;
        QStringList rows;
        if (finder)
            for (const QStringList& r : finder->rows) rows << r.join('|');
        if (rowText.isEmpty()) return rows;
        // The first matching row wins. Text that spans a separator, such as "NAVY|1", ties two
        // neighbouring columns together, where "NAVY" alone could match either round.
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const QString& r) { return r.contains(rowText); });
        if (at == rows.end()) {
            ADD_FAILURE() << "no row with " << rowText << " in " << rows.join(" / ");
            return rows;
        }
        dialogs.answerFinder(int(at - rows.begin()));
        open();
        return rows;
    }
    // Customer 0410 and its style, typed.
    void customerAndStyle(const char* style)
    {
        // Setting the text is followed by a direct call of the box's Enter handler, in place of a
        // key press.
        s->txtCust_NAME->setText(u("한빛섬유"));
        s->sbCustName_Enter();
        s->TXTSTYLE_NO->setText(u(style));
        s->sbStyle_Enter();
    }
    void navyRound1()
    {
        customerAndStyle("KB-77");
        pick([&] { s->TXTGUBUN_NAME_FindRequest(); }, "NAVY|1");
    }
    void room(int index) { s->CBOIPT_NAME->setListIndex(index); }
    QString key() const { return s->TXTBOOK_NO->Text() + '/' + s->TXTPAPER_NO->Text(); }
    // The last number registered for a book in the clock's month, or "(none)" when it has no row.
    QString registered(const QString& book)
    {
        return one("SELECT PAPER_NO FROM MK_CHULHA_MAXNUM WHERE CHUL_YYMM = '2026/07' AND BOOK_NO = '" + book + "'");
    }

    // Declared before the shell, so it is destroyed after it and the script still stands while
    // TearDown unloads the screen.
    platform::ScopedScriptedDialogs dialogs;
    // Read once, when SetUp builds the shell; a subclass sets it before calling that SetUp.
    bool sharedDatabase = false; // another workstation can reach it
    std::unique_ptr<ShellHarness> shell;
    // Not owned here. A test that unloads the screen must set this to null, or TearDown would use
    // it again.
    KNTI0250* s = nullptr;
    qsizetype read = 0;
};


class Knti0250ScanTest : public Knti0250Test {
protected:
    void SetUp() override
    {
        sharedDatabase = true;
        Knti0250Test::SetUp();
        // More navy rolls of lot K1, inspected, and one uninspected.
        QStringList values;
        // The same formula as roll(): 1 gives R100000000001 and 46 gives R100000000046. With
        // R000000000411 from the seed, lot K1 has 47 inspected rolls.
        for (int i = 1; i <= 46; ++i)
            values << QString("('2026/07/01', 'M02', 1, 'N', 'R%1', 'K1', 20, 'Y', 'N')").arg(100000000000 + i);
        ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, "
                                "CHK_STATUS, CHULHA_STATUS) VALUES " + values.join(", ")
                                + ", ('2026/07/01', 'M02', 1, 'N', 'R000000000500', 'K1', 20, 'N', 'N')"));
        navyRound1();
        s->cboLOT_NO->setListIndex(0);
        // K1 comes first although the seed inserts K2's roll before it.
        ASSERT_EQ(s->cboLOT_NO->Text(), "K1");
        room(0);
        // Tests and their queries name this key outright, so a different number stops here.
        ASSERT_EQ(key(), "S1/000001");
        s->BT_BarCode->Click();
        ASSERT_TRUE(s->SS_SUB->isVisibleTo(s));
        // Drops the messages of the setup, so a test's first call returns its own.
        boxes();
    }
    static QString roll(int i) { return QString("R%1").arg(100000000000 + i); }
    // A label scanned into the entry row and Enter.
    void scan(const QString& label)
    {
        // The grid's last row is the entry row; it is looked up anew for each label.
        s->FS_SUB->SetActiveCell(1, s->FS_SUB->MaxRows());
        s->FS_SUB->SetText(1, s->FS_SUB->MaxRows(), label);
        int key = vbKeyReturn;
        s->FS_SUB->KeyDown(key, 0);
    }
    // The invoice holding the roll, as "2026/07 S1/000001", whichever workstation claimed it.
    QString reservedBy(const QString& rollNum)
    {
        db::DbSession& d = shell->session();
        if (!d.OpenResult("SELECT CHUL_YYMM, BOOK_NO, PAPER_NO FROM MK_CHULHA_CHKNUM WHERE ROLL_NUM = '" + rollNum + "'") || d.EOF())
            return "(none)";
        return d.GData(0) + ' ' + d.GData(1) + '/' + d.GData(2);
    }
    // Counts the reservations of all invoices, not just the one on screen.
    int reservations() { return one("SELECT COUNT(*) FROM MK_CHULHA_CHKNUM").toInt(); }
};

} // namespace
