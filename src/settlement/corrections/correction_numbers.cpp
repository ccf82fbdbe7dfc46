// The numbers of the correction documents: a letter, the server's date and a serial of the day,
// counted in MK_SERL_COUNTER under the letter, read and raised inside the save's transaction so
// that no two workstations ever share a document.
#include "settlement/corrections/corrections.h"

#include "app/language.h"
#include "db/db_session.h"
#include "data/database_clock.h"

namespace settlement {

namespace {

constexpr TextPair kPaperNoUnread{"문서번호를 읽지 못하였습니다: ", "Không đọc được số chứng từ: "};
const QString kCounter = QStringLiteral("CONV_PAPER");
}

bool fnCorrectionPaperNo(db::DbSession& db, const QString& letter, CorrectionDoc* doc, QString* error)
{
    const QDate today = data::fnDatabaseToday(db);
    const QString date = today.toString(QStringLiteral("yyyy/MM/dd"));
    const std::vector<db::Value> key{date.toStdString(), kCounter.toStdString(), letter.toStdString()};
    if (!db.OpenResult(QStringLiteral("SELECT LAST_SERL FROM MK_SERL_COUNTER WHERE SERL_DATE = ? AND MACH_CODE = ? AND SERIES = ?"),
                       key))
        return (*error = fnWorkText(kPaperNoUnread) + db.ErrorText(), false);
    const bool counted = !db.EOF();
    const long long next = (counted ? db.GData(0).trimmed().toLongLong() : 0) + 1;
    db.MClose();
    if (next > 999) return (*error = fnWorkText({"%1의 문서번호를 모두 사용하였습니다.", "Đã dùng hết số chứng từ của ngày %1."}).arg(date), false);
    std::vector<db::Value> write{db::Value(static_cast<std::int64_t>(next))};
    write.insert(write.end(), key.begin(), key.end());
    if (!db.ExecuteSql(counted ? QStringLiteral("UPDATE MK_SERL_COUNTER SET LAST_SERL = ? WHERE SERL_DATE = ? AND MACH_CODE = ? AND SERIES = ?")
                               : QStringLiteral("INSERT INTO MK_SERL_COUNTER (LAST_SERL, SERL_DATE, MACH_CODE, SERIES) VALUES (?, ?, ?, ?)"),
                       write))
        return (*error = fnWorkText(kPaperNoUnread) + db.ErrorText(), false);
    doc->paperNo = letter + today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("%1").arg(next, 3, 10, QLatin1Char('0'));
    doc->date = date;
    return true;
}

} // namespace settlement
