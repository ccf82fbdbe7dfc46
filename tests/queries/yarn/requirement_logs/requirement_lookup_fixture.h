#pragma once
// The masters and styles the requirement logs' lookups choose among:
//  - customers "0001" and "0002" both named ACE, "0003" BOB not traded with (TRANS_GUBUN 'N'),
//    "0004" O'NEIL;
//  - buyers NIKE (B1, team RUN) and PUMA (B2, team GOLF), and a team FREE without a buyer;
//  - ACE 0001's styles ST-100 (P1, made 2024/05/01, contact MR KIM), ST-200 (P2, made without a
//    day, MS LEE), ST-300 (P3, made 2024/06/01, closed, MR PARK) and ST'Q (P6, never marked);
//    ACE 0002's ST-100 (P4, not made, MR KIM);
//  - worksheets of P1: 1 and 2 both JERSEY, 3 RIB;
//  - yarns of grades 1 to 4 (CTN 20 WHITE, CTN 30 NAVY, MEL 30 GREY M-GREY, SPAN 40D BLACK) and
//    one without a grade (NOGR 10); P1 uses the CTN 20 and the MEL, P4 the SPAN.
#include "masters/masters_fixture.h"

namespace queriestest {

class RequirementLookups : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'ACE', 'Y', 'Y'), ('0002', 'ACE', 'Y', 'Y'), "
                 "('0003', 'BOB', 'Y', 'N'), ('0004', 'O''NEIL', 'Y', 'Y')",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'PUMA')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'GOLF'), "
                 "('', 'D0', 'FREE')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, CUST_EMP, IS_OVER, IS_MAKE, MAKE_DATE, YARN_MEMO) VALUES "
                 "('0001', 'P1', 'ST-100', 'B1', 'MR KIM', 'N', 'Y', '2024/05/01', NULL), "
                 "('0001', 'P2', 'ST-200', 'B1', 'MS LEE', 'N', 'Y', NULL, 'LOT 혼용 금지'), "
                 "('0001', 'P3', 'ST-300', 'B2', 'MR PARK', 'Y', 'Y', '2024/06/01', NULL), "
                 "('0001', 'P6', 'ST''Q', 'B2', NULL, NULL, NULL, NULL, NULL), "
                 "('0002', 'P4', 'ST-100', 'B2', 'MR KIM', 'N', 'N', NULL, NULL)",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0001', 1, 'JERSEY'), "
                 "('P1', '0001', 2, 'JERSEY'), ('P1', '0001', 3, 'RIB'), ('P4', '0002', 1, 'FLEECE')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MILANGE, COLOR, ETC) VALUES "
                 "('10001', '1', 'CTN 20/1', 'CTN', '20', '', 'WHITE', 'E-1'), "
                 "('10002', '2', 'CTN 30/1', 'CTN', '30', '', 'NAVY', 'E-2'), "
                 "('10003', '3', 'MEL 30/1', 'MEL', '30', 'M-GREY', 'GREY', ''), "
                 "('10004', '4', 'SPAN 40D', 'SPAN', '40D', '', 'BLACK', ''), "
                 "('10005', NULL, 'NOGR 10', 'NOGR', '10', '', 'RED', '')",
                 "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P1', '0001', '10001'), ('P1', '0001', '10003'), "
                 "('P4', '0002', '10004')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }

    QList<platform::ShownDialog> finders() const
    {
        QList<platform::ShownDialog> out;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::Finder) out << d;
        return out;
    }
    QList<platform::ShownDialog> messages() const
    {
        QList<platform::ShownDialog> out;
        for (const platform::ShownDialog& d : dialogs.shown())
            if (d.kind == platform::DialogKind::MessageBox) out << d;
        return out;
    }
    // The first column of the last finder's rows, trimmed, sorted.
    QStringList lastFinderCodes() const
    {
        QStringList out;
        for (const QStringList& r : finders().last().rows) out << r.value(0).trimmed();
        out.sort();
        return out;
    }
    QStringList lastFinderNames() const
    {
        QStringList out;
        for (const QStringList& r : finders().last().rows) out << r.value(1).trimmed();
        out.sort();
        return out;
    }
};

} // namespace queriestest
