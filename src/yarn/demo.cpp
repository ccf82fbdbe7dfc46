// A year of yarn box movements, written through the box logs as the yarn screens write them, so
// that the triggers build the stock: receipts (one prefix and one receipt number each, boxes of
// the demo's styles and their yarns), issues to the machines, shipments to the subcontract
// knitters (one style each, every weekday) and their re-receipts, cart moves, customer conversions
// and a box a week returned to its supplier; then the receipt lines and headers summed from the
// receipt rows.
//
// The shipments draw from a generator of their own: how many go out, and which boxes come back,
// leaves the receipts, issues and the rest of the year as they were.
//
// What comes back from the floor is not written here: the floor returns are documents, written
// afterwards through their writer over the issue documents (demo_floor_return.cpp).
//
// Only the boxes' barcodes, places and weights are decided here; their orders are read from the
// styles' yarns (MK_YARN) by the statements, so the movements fit whatever orders the demo holds.
#include "yarn/demo.h"

#include <QDate>
#include <random>

#include "platform/clock.h"
#include "yarn/yarn.h"

namespace yarn {
namespace {

struct Box {
    QString barcode;
    bool in = true;
    QDate lastMove;
    bool converted = false;
    QString shipment; // the paper of the shipment it is out on
    // Which style the box belongs to: boxes with equal texts are of one style (the receipt's
    // style lookup, one "+" for each move to the customer's next style).
    QString style;
};

QString str(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }
QString inList(const QStringList& barcodes) { return QStringLiteral("('") + barcodes.join(QStringLiteral("', '")) + QStringLiteral("')"); }

// The blocks of the demo's two main yarn warehouses.
QStringList demoBlocks()
{
    QStringList blocks;
    for (const QChar aisle : QStringLiteral("ABCDEF"))
        for (int level = 1; level <= 6; ++level) blocks << QStringLiteral("01|%1-%2").arg(aisle).arg(level, 2, 10, QLatin1Char('0'));
    for (const QChar aisle : QStringLiteral("GHJKL"))
        for (int level = 1; level <= 6; ++level) blocks << QStringLiteral("02|%1-%2").arg(aisle).arg(level, 2, 10, QLatin1Char('0'));
    return blocks;
}

const char* kOutColumns = "PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, IPGO_COM, PASS_COM, "
                          "JANSA_YN, SUNYUM, HS_YN, SMP_YN, LONG_YN, IPHA_NO, IPGO_DATE, BOX_KG, CHULGO_DATE, CG_CODE, BL_CODE, "
                          "WS_SERL, IPGO_WS_SERL, SMP_NO, BODY_GUBUN, INS_DATE, INS_SCODE";
const char* kInColumns = "BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, WS_SERL, JANSA_YN, "
                         "SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, SMP_YN, LONG_YN, WORK_ID, "
                         "PAPER_NO, BODY_GUBUN, INS_SCODE, INS_DATE";

// Boxes out of the stock by an out-log row of `kind`, its columns copied from the stock row.
QString outOfStock(const QStringList& barcodes, const QString& kind, const QString& paper, const QString& date)
{
    return QStringLiteral("INSERT INTO MK_CHULGO_LOG (%1) SELECT %2, %3, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, "
                          "IPGO_COM, PASS_COM, JANSA_YN, SUNYUM, HS_YN, SMP_YN, LONG_YN, IPHA_NO, IPGO_DATE, YARN_KG, %4, "
                          "CG_CODE, BL_CODE, WS_SERL, WS_SERL, '', BODY_GUBUN, GETDATE(), 'ADMIN' FROM MK_BLOCKSTATUS "
                          "WHERE BARCODE IN %5")
        .arg(QLatin1String(kOutColumns), str(paper), str(kind), str(date), inList(barcodes));
}

class Year {
public:
    Year(const MovementPlan& plan) : plan_(plan), rng_(plan.seed), shipRng_(plan.seed ^ 0x5eedu), blocks_(demoBlocks()) {}

    QStringList statements()
    {
        for (QDate d = plan_.first; d <= plan_.last; d = d.addDays(1)) {
            if (d.dayOfWeek() == Qt::Sunday) continue;
            if (d.month() != month_) {
                month_ = d.month();
                receiptSerial_ = 0;
            }
            daySerial_ = 0;
            receipts(d);
            reReceipts(d);
            if (d.dayOfWeek() <= Qt::Friday) shipment(d);
            if (d.dayOfWeek() == Qt::Wednesday) cartMoves(d);
            if (d.dayOfWeek() == Qt::Friday) conversions(d);
            if (d.dayOfWeek() == Qt::Tuesday) supplierReturn(d);
            if (d.dayOfWeek() == Qt::Tuesday) processing(d, 2 + d.day() % 4, false);
            if (d.dayOfWeek() == Qt::Saturday && d.addDays(7).month() != d.month()) processing(d, 1, true);
            issues(d);
        }
        documents();
        return sql_;
    }

private:
    int pick(int n) { return int(rng_() % std::uint32_t(n)); }
    QString date(const QDate& d) const { return d.toString(QStringLiteral("yyyy/MM/dd")); }
    QString newPrefix(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("%1").arg(++daySerial_, 3, 10, QLatin1Char('0')); }
    QString block() { return blocks_[pick(int(blocks_.size()))]; }

    void receipts(const QDate& d)
    {
        int left = std::max(1, plan_.boxesPerDay * (70 + pick(61)) / 100);
        for (bool first = true; left > 0; first = false) {
            const int boxes = std::min(left, 6 + pick(std::max(1, plan_.boxesPerDay / 2)));
            left -= boxes;
            const QString prefix = newPrefix(d);
            const QString ipha = d.toString(QStringLiteral("yyMM")) + QStringLiteral("%1").arg(++receiptSerial_, 4, 10, QLatin1Char('0'))
                + QStringLiteral("00");
            // A style of this month or the two before it, one of its yarns.
            QDate styleMonth = d.addMonths(-pick(3));
            if (plan_.firstStyleMonth.isValid() && styleMonth < plan_.firstStyleMonth) styleMonth = plan_.firstStyleMonth;
            const QString serial = styleMonth.toString(QStringLiteral("yyyyMM")) + QStringLiteral("%1").arg(1 + pick(120), 4, 10, QLatin1Char('0'));
            // Monday's first receipt is the weekly customer's yarn, for its newest style of the month
            // before last or earlier (its newer ones may not be mapped over yet); the drawn style
            // where it has none.
            const bool weekly = first && d.dayOfWeek() == Qt::Monday && !plan_.weeklyCustomer.isEmpty();
            const QString style = weekly ? serial + QLatin1Char('@') + plan_.weeklyCustomer + d.toString(QStringLiteral("yyyyMM")) : serial;
            const QString older = QStringLiteral("COM_CODE = '%1' AND PO_NO < '%2'")
                                      .arg(plan_.weeklyCustomer, d.addMonths(-1).toString(QStringLiteral("yyyyMM")));
            const QString where = weekly ? QStringLiteral("PO_NO >= '%1' OR (%2)").arg(serial, older) : QStringLiteral("PO_NO >= '%1'").arg(serial);
            const QString order = weekly ? QStringLiteral("CASE WHEN %1 THEN 0 ELSE 1 END, CASE WHEN %1 THEN PO_NO END DESC, ").arg(older)
                                         : QString();
            QStringList values;
            const int lines = 1 + pick(3);
            for (int n = 1; n <= boxes; ++n) {
                const int line = (n - 1) * lines / boxes;
                const QStringList place = blocks_[(lineBlock_ + line) % blocks_.size()].split(QLatin1Char('|'));
                const QString barcode = prefix + QStringLiteral("-%1").arg(n, 4, 10, QLatin1Char('0'));
                values << QStringLiteral("SELECT '%1' AS BARCODE, '%2' AS CG_CODE, '%3' AS BL_CODE, 'LT%4-%5' AS LOT_NO, %6 AS BOX_KG")
                              .arg(barcode, place[0], place[1], ipha.left(8))
                              .arg(line + 1)
                              .arg(QString::number(20 + pick(500) / 100.0, 'f', 2));
                stock_.push_back({barcode, true, d, false, {}, style});
            }
            lineBlock_ += lines + pick(7);
            sql_ << QStringLiteral("INSERT INTO MK_IPGO_LOG (%1) SELECT V.BARCODE, '1', 1, V.CG_CODE, V.BL_CODE, '%2', Y.PO_NO, "
                                   "Y.COM_CODE, Y.YARN_CODE, Y.WS_SERL, 'N', 'N', COALESCE(P.IPGO_COM, '0001'), "
                                   "COALESCE(P.IPGO_COM, '0001'), V.LOT_NO, N'%3', V.BOX_KG, '%4', 'N', 'R', 'N', 'ADMIN', NULL, '', "
                                   "'ADMIN', GETDATE() FROM (%5) V CROSS JOIN (SELECT TOP 1 PO_NO, COM_CODE, WS_SERL, YARN_CODE "
                                   "FROM MK_YARN WHERE %6 ORDER BY %7PO_NO, COM_CODE, WS_SERL, YARN_CODE) Y CROSS JOIN "
                                   "(SELECT MIN(CODE) AS IPGO_COM FROM TSL15 WHERE IPGO_COM = 'Y' AND CODE >= '%8') P")
                       .arg(QLatin1String(kInColumns), ipha, QString::fromUtf8(kBrands[pick(4)]), date(d),
                            values.join(QStringLiteral(" UNION ALL ")), where, order)
                       .arg(pick(300), 4, 10, QLatin1Char('0'));
        }
    }

    // The boxes in stock that came in or moved before `d`, oldest first.
    QList<int> settled(const QDate& d, int days)
    {
        QList<int> found;
        for (int i = firstIn_; i < int(stock_.size()); ++i)
            if (stock_[i].in && stock_[i].lastMove.daysTo(d) >= days) found << i;
        return found;
    }

    void issues(const QDate& d)
    {
        QList<int> ready = settled(d, 2);
        int count = std::min(int(ready.size()), plan_.boxesPerDay * (75 + pick(20)) / 100);
        int paper = 0;
        QList<int> issued; // the first box of each paper
        for (int k = 0; k < count;) {
            // An issue paper is of one style: the boxes taken together are split by style, in the
            // order their styles first come.
            QStringList styles;
            QList<QStringList> papers;
            QList<int> firsts;
            const int size = std::min(count - k, plan_.issuePaperBoxes);
            for (int j = 0; j < size; ++j, ++k) {
                Box& b = stock_[ready[k]];
                b.in = false;
                const qsizetype at = styles.indexOf(b.style);
                if (at < 0) {
                    styles << b.style;
                    papers << QStringList{b.barcode};
                    firsts << ready[k];
                } else {
                    papers[at] << b.barcode;
                }
            }
            issued << firsts.front();
            for (const QStringList& barcodes : papers)
                sql_ << outOfStock(barcodes, QStringLiteral("0"),
                                   d.toString(QStringLiteral("MMdd")) + QStringLiteral("%1").arg(++paper, 6, 10, QLatin1Char('0')),
                                   date(d));
        }
        // Boxes gone for good (issued, returned, kept by the subcontractor) are not looked at again.
        while (firstIn_ < int(stock_.size()) && !stock_[firstIn_].in
               && (stock_[firstIn_].shipment.isEmpty() || stock_[firstIn_].shipment == QLatin1String("-")))
            ++firstIn_;
        // The residual yarn of the day's first issue comes back as a floor return, which the
        // floor-return writer writes afterwards over the issue documents (demo_floor_return.cpp),
        // under a barcode of its own. Here it keeps its place among the boxes, drawn as before,
        // so that the year's other boxes move as they did; what the year would do with it writes
        // nothing, as every statement here takes its boxes from the stock rows.
        if (!issued.isEmpty()) {
            const QString barcode = newPrefix(d) + QStringLiteral("-0001");
            block();
            pick(600);
            stock_.push_back({barcode, true, d, false, {}, stock_[issued.front()].style});
        }
    }

    // The newest settled boxes of one style go to its knitter: a style not among the last few
    // shipped, so that a week's shipments are of several worksheets.
    void shipment(const QDate& d)
    {
        const QList<int> ready = settled(d, 3);
        QString style;
        for (int k = int(ready.size()) - 1; k >= 0 && style.isEmpty(); --k)
            if (!recentStyles_.contains(stock_[ready[k]].style)) style = stock_[ready[k]].style;
        if (style.isEmpty()) return;
        QStringList barcodes;
        const QString paper = QStringLiteral("%1").arg(shipment_ + 1, 6, 10, QLatin1Char('0'));
        const int boxes = std::max(2, plan_.boxesPerDay / 5);
        for (int k = int(ready.size()) - 1; k >= 0 && int(barcodes.size()) < boxes; --k) {
            Box& b = stock_[ready[k]];
            if (b.style != style) continue;
            b.in = false;
            b.shipment = paper;
            barcodes << b.barcode;
        }
        ++shipment_;
        recentStyles_.push_back(style);
        if (recentStyles_.size() > 8) recentStyles_.pop_front();
        sql_ << outOfStock(barcodes, QStringLiteral("1"), paper, date(d));
        shipped_.push_back({paper, d});
    }

    // What the knitters did not use of a shipment comes back three days or more after it left.
    void reReceipts(const QDate& d)
    {
        while (!shipped_.isEmpty() && shipped_.front().second.daysTo(d) >= 3) reReceipt(shipped_.takeFirst().first, d);
    }

    void reReceipt(const QString& paper, const QDate& d)
    {
        QStringList barcodes;
        for (Box& b : stock_)
            if (b.shipment == paper && shipRng_() % 5 != 0) {
                b.in = true;
                b.shipment.clear();
                b.lastMove = d;
                barcodes << b.barcode;
            }
        for (Box& b : stock_)
            if (b.shipment == paper) b.shipment = QStringLiteral("-"); // stays with the subcontractor
        if (barcodes.isEmpty()) return;
        const QStringList place = blocks_[shipRng_() % std::uint32_t(blocks_.size())].split(QLatin1Char('|'));
        sql_ << QStringLiteral("INSERT INTO MK_CHULGO_LOG (%1) SELECT PAPER_NO, '5', BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, "
                               "BRAND, IPGO_COM, PASS_COM, JANSA_YN, SUNYUM, HS_YN, SMP_YN, LONG_YN, IPHA_NO, IPGO_DATE, "
                               "ROUND(BOX_KG * 0.4, 2), '%2', '%3', '%4', WS_SERL, IPGO_WS_SERL, SMP_NO, BODY_GUBUN, GETDATE(), "
                               "'ADMIN' FROM MK_CHULGO_LOG WHERE PAPER_NO = '%5' AND OUT_GUBUN = '1' AND BARCODE IN %6")
                    .arg(QLatin1String(kOutColumns), date(d), place[0], place[1], paper, inList(barcodes));
    }

    void cartMoves(const QDate& d)
    {
        const QList<int> ready = settled(d, 1);
        QStringList barcodes;
        for (int k = 0; k < std::min(int(ready.size()), 12); ++k) {
            Box& b = stock_[ready[pick(int(ready.size()))]];
            if (b.lastMove == d) continue;
            b.lastMove = d;
            barcodes << b.barcode;
        }
        if (barcodes.isEmpty()) return;
        const QStringList place = block().split(QLatin1Char('|'));
        sql_ << QStringLiteral("INSERT INTO MK_BLOCK_CONV (BARCODE, CHANGE_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, P_CG_CODE, "
                               "P_BL_CODE, C_CG_CODE, C_BL_CODE, IPGO_COM, PASS_COM, LOT_NO, BRAND, IPGO_DATE, YARN_KG, INS_DATE, "
                               "INS_SCODE) SELECT BARCODE, '%1', PO_NO, COM_CODE, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, '%2', "
                               "'%3', IPGO_COM, PASS_COM, LOT_NO, BRAND, IPGO_DATE, YARN_KG, GETDATE(), 'ADMIN' "
                               "FROM MK_BLOCKSTATUS WHERE BARCODE IN %4")
                    .arg(date(d), place[0], place[1], inList(barcodes))
             << QStringLiteral("UPDATE MK_BLOCKSTATUS SET CG_CODE = '%1', BL_CODE = '%2' WHERE BARCODE IN %3")
                    .arg(place[0], place[1], inList(barcodes));
    }

    // A few boxes move to the customer's next style, its first worksheet and yarn, through the
    // customer conversion's writer: the conversion, both receipts' transfer lines and the in-log
    // pair of kind "4".
    void conversions(const QDate& d)
    {
        const QList<int> ready = settled(d, 1);
        QStringList barcodes;
        for (int k = 0; k < std::min(int(ready.size()), 4); ++k) {
            Box& b = stock_[ready[pick(int(ready.size()))]];
            if (b.converted || b.lastMove == d) continue;
            b.converted = true;
            b.lastMove = d;
            b.style += QLatin1Char('+');
            barcodes << b.barcode;
        }
        if (barcodes.isEmpty()) return;
        sql_ << QStringLiteral("EXEC %1 '%2', '%3'").arg(QLatin1String(kDemoConversionProcedure), date(d), barcodes.join(QLatin1Char(',')));
    }

    // Every week the newest settled box of a receipt goes back to the supplier under a paper number
    // of six digits (about one received box in a hundred); the documents are summed afterwards
    // (demo_returns.cpp).
    void supplierReturn(const QDate& d)
    {
        const QList<int> ready = settled(d, 1);
        // The newest box of a receipt with two boxes ready (a residual box comes back alone under its own prefix).
        QList<int> chosen;
        for (int k = int(ready.size()) - 1; k > 0 && chosen.isEmpty(); --k)
            if (stock_[ready[k]].barcode.left(11) == stock_[ready[k - 1]].barcode.left(11)) chosen = {ready[k]};
        QStringList barcodes;
        for (int i : chosen) {
            Box& b = stock_[i];
            b.in = false;
            b.shipment = QStringLiteral("-");
            barcodes << b.barcode;
        }
        if (barcodes.isEmpty()) return;
        sql_ << QStringLiteral("INSERT INTO MK_IPGO_LOG (%1) SELECT BARCODE, '5', 1, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, "
                               "YARN_CODE, WS_SERL, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, -YARN_KG, '%2', HS_YN, "
                               "SMP_YN, LONG_YN, WORK_ID, '%3', BODY_GUBUN, 'ADMIN', GETDATE() FROM MK_BLOCKSTATUS "
                               "WHERE BARCODE IN %4")
                    .arg(QLatin1String(kInColumns), date(d), QStringLiteral("%1").arg(++returnSerial_, 6, 10, QLatin1Char('0')),
                         inList(barcodes));
    }

    // Boxes sold on a processing slip, or written off by a stock adjustment.
    void processing(const QDate& d, int boxes, bool adjustment)
    {
        const QList<int> ready = settled(d, 1);
        QStringList barcodes;
        for (int k = 0; k < std::min(int(ready.size()), boxes); ++k) {
            Box& b = stock_[ready[k]];
            b.in = false;
            b.shipment = QStringLiteral("-");
            barcodes << b.barcode;
        }
        if (barcodes.isEmpty()) return;
        sql_ << fnProcessingSlipStatement(barcodes, d);
        if (adjustment) adjustments_ << d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("01");
    }

    // The receipt documents: one line per receipt, yarn, worksheet, lot and block with its boxes
    // and kilograms, one header per receipt.
    void documents()
    {
        sql_ << QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, "
                               "IPGO_COM, PASS_COM, YARN_KG, BOX_SUM, SUNYUM, BODY_GUBUN, INS_SCODE, INS_DATE) SELECT IPHA_NO, "
                               "IPGO_DATE, YARN_CODE, WS_SERL, LOT_NO, MIN(BRAND), CG_CODE, BL_CODE, MIN(IPGO_COM), MIN(PASS_COM), "
                               "SUM(BOX_KG), COUNT(*), 'N', '', 'ADMIN', GETDATE() FROM MK_IPGO_LOG WHERE GUBUN = '1' AND "
                               "LOG_CNT = 1 GROUP BY IPHA_NO, IPGO_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE")
             << QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, WORK_ID, TRUCK_FEE, FEE_GUBUN, "
                               "RCP_CNT, TAX_GUBUN, INS_SCODE, INS_DATE) SELECT IPHA_NO, IPGO_DATE, MIN(PO_NO), MIN(COM_CODE), "
                               "'ADMIN', 0, 'N', 0, 'N', 'ADMIN', GETDATE() FROM MK_IPGO_LOG WHERE GUBUN = '1' AND LOG_CNT = 1 "
                               "GROUP BY IPHA_NO, IPGO_DATE");
        sql_ << fnProcessingDocumentStatements(adjustments_);
    }

    static constexpr const char* kBrands[] = {"효성", "태광", "Formosa", "Thai Acrylic"};

    MovementPlan plan_;
    std::mt19937 rng_, shipRng_;
    QStringList blocks_;
    QStringList sql_;
    std::vector<Box> stock_;
    QList<std::pair<QString, QDate>> shipped_; // papers out at the knitters, oldest first
    QStringList recentStyles_;
    QStringList adjustments_; // the stock adjustments' slip numbers
    int firstIn_ = 0, month_ = 0, receiptSerial_ = 0, daySerial_ = 0, shipment_ = 0, lineBlock_ = 0, returnSerial_ = 0;
};

} // namespace

QStringList fnYarnMovementStatements(const MovementPlan& plan) { return Year(plan).statements(); }

} // namespace yarn

QStringList fnDemoYarnStatements() { return yarn::fnDemoYarnVolumeStatements(1); }

QStringList yarn::fnDemoYarnVolumeStatements(int volume)
{
    const QDate today = platform::Clock::today();
    // The mill's own stock style, which the internal conversions move boxes to, with its worksheet.
    const QStringList ownStyle{
        QStringLiteral("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER, INS_SCODE, INS_DATE) SELECT '0001', '%1', "
                       "N'자사재고', 'N', 'ADMIN', GETDATE() WHERE NOT EXISTS (SELECT 1 FROM MK_JSTYLE WHERE COM_CODE = '0001' "
                       "AND PO_NO = '%1')")
            .arg(yarn::kDemoOwnStyle),
        QStringLiteral("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, INS_SCODE, INS_DATE) SELECT '%1', '0001', 1, "
                       "N'자사재고', 'ADMIN', GETDATE() WHERE NOT EXISTS (SELECT 1 FROM MK_WORKSHEET WHERE COM_CODE = '0001' "
                       "AND PO_NO = '%1' AND WS_SERL = 1)")
            .arg(yarn::kDemoOwnStyle)};
    return ownStyle + yarn::fnYarnMovementStatements(
               // the orders demo's styles are of the eleven months before this one and this one
               {today.addYears(-1).addDays(1), today, 15 * std::max(1, volume), 20261217, 40, QDate(today.year(), today.month(), 1).addMonths(-11),
                // the subsidiary's yarn comes in every week: its receipts go over to it (scm)
                QStringLiteral("0003")})
        + fnDemoSubconMoveStatements() + fnDemoReturnStatements() + fnDemoReceiptStatements()
        + yarn::fnDemoConversionStatements(today) + yarn::fnBoxSaleDemoStatements(today.addYears(-1).addDays(1), today)
        + fnDemoIssueStatements()
        // Counted last: a count is the book of its date, which every movement above has written.
        + yarn::fnDemoStocktakingStatements(today.addYears(-1).addDays(1), today);
}
