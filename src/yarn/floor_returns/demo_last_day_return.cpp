// The demo's last day on the knitting floor: the residual yarn left of the latest issue of the
// mill's own company and of its largest customer with a sales organisation comes back, a box of
// a third of the issued box's weight, into the block it left, saved by the floor return writer as
// the return screen saves it.
#include <algorithm>
#include <cmath>

#include "db/db_session.h"
#include "platform/clock.h"
#include "yarn/floor_returns/floor_return.h"
#include "yarn/yarn.h"

bool fnDemoLastDayFloorReturns(db::DbSession& db, QString* error)
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    for (const QString com : {QStringLiteral("0001"), QStringLiteral("0009")}) {
        if (!db.OpenResult(QStringLiteral("SELECT L.PAPER_NO, L.OUT_DATE, H.PO_NO, H.COM_CODE, H.WS_SERL, H.NAME_NO, L.MACH_CODE, "
                                          "ISNULL(H.SMP_NO, ''), ISNULL(H.BODY_GUBUN, ''), L.YARN_CODE, L.LOT_NO, ISNULL(L.IPGO_COM, ''), "
                                          "ISNULL(L.PASS_COM, ''), ISNULL(L.BRAND, ''), L.BOX_CNT, L.WEIGHT, L.CG_CODE, L.BL_CODE, "
                                          "L.PO_NO, L.COM_CODE FROM MK_YI_CONTENT L JOIN MK_INPUT_PAPER H ON H.PAPER_NO = L.PAPER_NO "
                                          "AND H.OUT_DATE = L.OUT_DATE WHERE H.COM_CODE = ? AND L.OUT_DATE < ? AND L.BOX_CNT > 0 "
                                          "AND ISNULL(H.SMP_NO, '') = '' "
                                          "ORDER BY L.OUT_DATE DESC, L.PAPER_NO DESC, L.MACH_CODE, L.YARN_CODE, L.LOT_NO"),
                           {com.toStdString(), today.toStdString()})) {
            *error = db.ErrorText();
            return false;
        }
        if (db.EOF()) {
            db.MClose();
            continue;
        }
        auto f = [&](int i) { return db.GData(i).trimmed(); };
        yarn::FloorReturnHeader h{{}, today, f(2), f(3), f(4), f(5), f(6), f(7), f(8), {}, {}, QStringLiteral("잔사 반입")};
        yarn::ReturnLine r;
        r.yiPaperNo = f(0);
        r.outDate = f(1);
        r.yarnCode = f(9);
        r.lotNo = f(10);
        r.ipgoCom = f(11);
        r.passCom = f(12);
        r.brand = f(13);
        const double box = f(15).toDouble() / std::max(1.0, f(14).toDouble());
        r.cgCode = f(16);
        r.blCode = f(17);
        r.poNo = f(18);
        r.comCode = f(19);
        db.MClose();
        r.residual = true;
        r.box = QStringLiteral("1");
        r.kg = QString::number(std::max(0.5, std::round(box * 33.0) / 100.0), 'f', 2);
        QString paper;
        const yarn::Outcome out = yarn::fnSaveFloorReturn(db, h, {r}, false, today, QStringLiteral("ADMIN"), &paper);
        if (!out.ok) {
            *error = QStringLiteral("residual yarn of %1 on %2: %3").arg(com, today, out.text);
            return false;
        }
    }
    return true;
}
