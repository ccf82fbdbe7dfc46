#include "app/key_refusal.h"

#include "app/area.h"
#include "app/language.h"

namespace app {

namespace {

// A record with no name of its own (a table no area declared).
constexpr TextPair kRecord = {"자료", "Dữ liệu"};
constexpr TextPair kStored = {"이미 저장되어 있는 자료입니다. 다시 조회하여 확인하거나 다른 값을 선택하여 주십시오.",
                              "dữ liệu này đã được lưu trước đó. Vui lòng tra cứu lại hoặc chọn giá trị khác."};
constexpr TextPair kTaken = {"이미 사용된 번호입니다. 다시 조회하거나 다른 번호를 선택하여 주십시오.",
                             "số này đã được sử dụng. Vui lòng tra cứu lại hoặc chọn số khác."};

bool sameColumns(const QStringList& declared, const QStringList& met)
{
    if (declared.size() != met.size()) return false;
    for (const QString& c : declared)
        if (!met.contains(c, Qt::CaseInsensitive)) return false;
    return true;
}

} // namespace

const KeyedRecord* fnKeyedRecord(const QString& table, const QStringList& columns)
{
    const KeyedRecord* anyKey = nullptr;
    const KeyedRecord* first = nullptr;
    for (const KeyedRecord& r : fnKeyedRecords()) {
        if (r.table.compare(table, Qt::CaseInsensitive) != 0) continue;
        if (!r.columns.isEmpty() && sameColumns(r.columns, columns)) return &r;
        if (r.columns.isEmpty() && !anyKey) anyKey = &r;
        if (!first) first = &r;
    }
    return anyKey ? anyKey : first;
}

QString fnKeyRefusalText(const db::KeyViolation& violation, bool vietnamese)
{
    QStringList columns;
    for (const std::string& c : violation.columns) columns << QString::fromStdString(c);
    const KeyedRecord* record = fnKeyedRecord(QString::fromStdString(violation.table), columns);
    return fnLangText(record ? record->name : kRecord, vietnamese) + QStringLiteral(": ")
        + fnLangText(record && record->numbered ? kTaken : kStored, vietnamese);
}

QString fnBusyRefusalText(bool vietnamese)
{
    return vietnamese ? QStringLiteral("Người dùng khác đang ghi cùng dữ liệu này nên chưa lưu được. Vui lòng thử lại sau.")
                      : QStringLiteral("다른 사용자가 같은 자료를 쓰고 있어 처리하지 못했습니다. 잠시 후 다시 하십시오.");
}

void sbKeyRefusal_Init(bool vietnamese)
{
    db::setKeyRefusal([vietnamese](const db::KeyViolation& v) { return fnKeyRefusalText(v, vietnamese); });
    db::setBusyRefusal(fnBusyRefusalText(vietnamese));
}

} // namespace app
