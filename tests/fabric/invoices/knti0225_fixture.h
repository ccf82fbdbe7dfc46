#pragma once
// The hand-entry shipment screen on a small order book: a customer with a style, its worksheet
// and three combinations, two rounds (the second cancelled from 06/10), allocations to two
// ship-tos, machine orders with rolls of three lots, sample receipts and requests, and yarn issued
// to the style; the screen opened on 2026/06/15 with every right.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/screen_registry.h"
#include <QLabel>

#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/rich_text_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "data/qstring_print.h"
#include "db/db_session.h"
#include "fabric/invoices/KNTI0225.h"
#include "fabric/invoices/shipment_lists.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

#include "fabric/fabric_fixture.h" // QString in failure messages

namespace fabrictest {

class Knti0225Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
        shell = std::make_unique<ShellHarness>("TESTER");
        dialogs.setAnswerOkBoxes(true);
        const char* statements[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, OUTGO_COM, SUB_COM) VALUES "
            "('0001', 'H.S.Tx.', 'N', 'N', 'N', 'N'), ('0002', 'QV', 'Y', 'Y', 'Y', 'N'), "
            "('0101', N'가나상사', 'Y', 'Y', 'N', 'N'), ('0201', N'편직하청', 'N', 'Y', 'N', 'Y'), "
            "('0301', N'동대문', 'N', 'N', 'Y', 'N'), ('0302', N'동대문상가', 'N', 'N', 'Y', 'N'), "
            "('0303', N'서울창고', 'N', 'N', 'N', 'N')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('E01', N'김출고', '0', '2060'), "
            "('E02', N'김영업', '0', '1010')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX01', N'싱글', 2), ('HTX00', N'본작업', 1)",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', N'1검단', 'Y'), ('02', N'2검단', NULL), "
            "('03', N'폐쇄', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-1', 'N'), "
            "('0101', 'P000000002', 'ST-OLD', 'Y'), ('0101', 'P000000003', N'ST샘플2', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, CHIM_CNT) VALUES "
            "('P000000001', '0101', 1, 'WS-A', 'HTX01', 24)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME, LL_F) VALUES "
            "('P000000001', '0101', 1, 1, 'BLACK', 2.5), ('P000000001', '0101', 1, 2, 'WHITE', NULL), "
            "('P000000001', '0101', 1, 3, 'RED', NULL)",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, STATUS) VALUES ('P000000001', '0101', 1, 1, 'N'), "
            "('P000000001', '0101', 1, 2, 'N')",
            // Round 1: black to 0301 by the mill (1,000 kg), white to 0302 by 0201, red of 0 kg;
            // round 2: black to 0301, cancelled from 06/10.
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P000000001', '0101', 1, 1, 1, NULL, '0301', 1000), ('P000000001', '0101', 1, 2, 1, '0201', '0302', 500), "
            "('P000000001', '0101', 1, 3, 1, NULL, '0301', 0), ('P000000001', '0101', 1, 1, 2, NULL, '0301', 300)",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('P000000001', '0101', 1, 2, 1, '2026/06/10', 'C')",
            // Machine orders of black and the rolls of two lots, one made after the 15th.
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) VALUES "
            "('2026/06/01', 'M01', 'D', 1, '0101', 'P000000001', 1, 1), ('2026/06/20', 'M01', 'D', 1, '0101', 'P000000001', 1, 1)",
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS) "
            "VALUES ('2026/06/01', 'M01', 1, 'D', 'R000000000001', 'L2', 20, 'N', 'N'), "
            "('2026/06/01', 'M01', 1, 'D', 'R000000000002', 'L1', 20, 'N', 'N'), "
            "('2026/06/20', 'M01', 1, 'D', 'R000000000003', 'L3', 20, 'N', 'N')",
            // Samples: two receipts of the customer (one closed, one received after the 15th) and one of another.
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, RECEIPT_DATE, STYLE_NO, SMP_STATUS, SMP_FREQUENCY, SUB_COM) VALUES "
            "('SM26.0042.0101.01.001.00000001', '0101', '2026/06/01', 'FILE-1', '01', 1, NULL), "
            "('SM26.0043.0101.01.001.00000001', '0101', '2026/06/01', 'FILE-2', '03', 1, NULL), "
            "('SM26.0044.0101.01.001.00000001', '0101', '2026/06/20', 'FILE-3', '02', 1, NULL), "
            "('SM26.0045.0002.01.001.00000001', '0002', '2026/06/01', 'FILE-4', '02', 1, NULL)",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME, TG_CODE, ORDER_KG, CHULHA_COM) VALUES "
            "('SM26.0042.0101.01.001.00000001', '01', 1, 'BODY', 'HTX01', 30, '0301'), "
            "('SM26.0043.0101.01.001.00000001', '01', 1, 'BODY', 'HTX01', 30, '0301'), "
            "('SM26.0044.0101.01.001.00000001', '01', 1, 'BODY', 'HTX01', 30, '0301'), "
            "('SM26.0045.0002.01.001.00000001', '01', 1, 'BODY', 'HTX01', 30, '0301')",
            // Yarn issued to ST-1: one yarn before the 15th, one after.
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'CM 30/1'), ('10002', 'SP 40D')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) VALUES "
            "('Y1', '2026/06/15', 'P000000001', '0101', 'M01', '10001', 'L', '01', 'B'), "
            "('Y2', '2026/06/16', 'P000000001', '0101', 'M01', '10002', 'L', '01', 'B')",
        };
        for (const char* sql : statements) ASSERT_TRUE(shell->exec(QString::fromUtf8(sql))) << sql;
        shell->grant("KNTI0225");
        s = static_cast<KNTI0225*>(fnScreenLoad("KNTI0225"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
    }
    void TearDown() override
    {
        if (s) s->Unload();
        shell.reset();
        platform::Clock::reset();
    }
    bool exec(const QString& sql) { return shell->exec(sql); }
    QStringList messages()
    {
        QStringList out;
        for (int i = seen; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].kind == platform::DialogKind::MessageBox)
                out << dialogs.shown()[i].title + "|" + dialogs.shown()[i].text;
        seen = dialogs.shown().size();
        return out;
    }
    // The last finder shown: its title and rows.
    const platform::ShownDialog* lastFinder() const
    {
        for (qsizetype i = dialogs.shown().size() - 1; i >= 0; --i)
            if (dialogs.shown()[i].kind == platform::DialogKind::Finder) return &dialogs.shown()[i];
        return nullptr;
    }
    // Customer 0101 and style ST-1 as a clerk types them.
    void orderStyle()
    {
        s->txtCust_NAME->setText(QString::fromUtf8("가나상사"));
        s->sbCustName_Enter();
        s->TXTSTYLE_NO->setText("ST-1");
        s->sbStyle_Enter();
    }
    // The combination finder, choosing the row whose combination and round are as given.
    void chooseCombination(const QString& combo, const QString& step)
    {
        dialogs.answerFinder(std::nullopt);
        s->TXTGUBUN_NAME_FindRequest();
        const platform::ShownDialog* f = lastFinder();
        ASSERT_NE(f, nullptr);
        int index = -1;
        for (int i = 0; i < f->rows.size(); ++i)
            if (f->rows[i].value(1) == combo && f->rows[i].value(2) == step) index = i;
        ASSERT_GE(index, 0) << combo << " " << step;
        dialogs.answerFinder(index);
        s->TXTGUBUN_NAME_FindRequest();
    }
    // The combination finder's rows, shown columns joined by "|".
    QStringList combinationRows()
    {
        dialogs.answerFinder(std::nullopt);
        s->TXTGUBUN_NAME_FindRequest();
        QStringList out;
        if (const platform::ShownDialog* f = lastFinder())
            for (const QStringList& r : f->rows) out << r.join('|');
        return out;
    }
    QStringList lots() const
    {
        QStringList out;
        for (int i = 0; i < s->cboLOT_NO->ListCount(); ++i) out << s->cboLOT_NO->List(i);
        return out;
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
    KNTI0225* s = nullptr;
    int seen = 0;
};

} // namespace fabrictest
