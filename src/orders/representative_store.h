#pragma once
// Representative styles: a style (MK_MSTYLE, its PO_NO as MPO_NO) that stands for a group of the
// customer's styles (MK_MSTYLE_SUB). Each write is one transaction; a refusal or failure shows its
// message and leaves the database as it was.
#include <optional>

#include <QString>
#include <QStringList>

namespace db {
class DbSession;
}

namespace orders {

// Adds one member, creating the representative (with `useYn`) when it is new; a stored one keeps
// its option, which `storedUse` receives. A member already there is refused ("스타일 중복").
bool fnRepresentativeAdd(db::DbSession& db, const QString& com, const QString& mpo, const QString& useYn,
                         const QString& memberPo, QString* storedUse = nullptr);
// Stores the representative with `useYn` (created when new, its "관리/종료" updated when stored)
// and deletes the members listed. `read` is the option as the screen read it ("" when it was not
// stored then; none when the screen did not read it): a representative another workstation
// stored or changed since is refused and nothing is written.
bool fnRepresentativeSave(db::DbSession& db, const QString& com, const QString& mpo, const QString& useYn,
                          const QStringList& deletedMembers, const std::optional<QString>& read = std::nullopt);
// Deletes the representative with all its members.
bool fnRepresentativeDelete(db::DbSession& db, const QString& com, const QString& mpo);

} // namespace orders
