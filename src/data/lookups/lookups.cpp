#include "data/lookups/lookups.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#include "app/shell/error_box.h"
#include "controls/grid/grid.h"
#include "controls/boxes/line_box.h"
#include "data/binding/descriptors.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"

namespace {

// The boxes of the last lookup that could not run, until the clerk's next key or click outside a
// dialog (the error box's own OK is no new turn) or the finder that follows takes them.
class FailedLookup : public QObject {
public:
    QPointer<QWidget> code, name;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (auto* w = qobject_cast<QWidget*>(watched); w && !qobject_cast<QDialog*>(w->window())) {
                code = nullptr;
                name = nullptr;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

FailedLookup& failedLookup()
{
    static FailedLookup* failed = [] {
        auto* f = new FailedLookup;
        if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    return *failed;
}

QString pairQuery(const QString& table, const QString& codeCol, const QString& nameCol, const QString& where,
                  const QString& condition)
{
    QString sql = QStringLiteral("select DISTINCT ") + codeCol + QStringLiteral(", ") + nameCol
        + QStringLiteral(" from ") + table + QLatin1Char('\n') + QStringLiteral(" where ") + where;
    // The condition narrows as a whole: one of alternatives ("A OR B") must not let the match go.
    if (!condition.trimmed().isEmpty())
        sql += QLatin1Char('\n') + QStringLiteral("  and (") + condition + QLatin1Char(')');
    // Of several matches the first is written into the pair: the lowest code, on either database,
    // whatever order the rows were stored in.
    sql += QLatin1Char('\n') + QStringLiteral(" order by 1, 2");
    return sql;
}

void paintCell(Spread& grid, int col, int row, const QColor& color)
{
    grid.BlockMode = false;
    grid.Col = col;
    grid.Row = row;
    grid.setBackColor(color);
}

} // namespace

void sbLookupFailed(QWidget* code, QWidget* name)
{
    FailedLookup& f = failedLookup();
    f.code = code;
    f.name = name;
}

bool fnTakeLookupFailed(QWidget* code, QWidget* name)
{
    FailedLookup& f = failedLookup();
    const auto ours = [&](QWidget* w) { return w && (w == f.code || w == f.name); };
    if (!ours(code) && !ours(name)) return false;
    f.code = nullptr;
    f.name = nullptr;
    return true;
}

int fnCodeToName(controls::LineBox& codeBox, controls::LineBox& nameBox, const QString& table, const QString& codeCol,
                 const QString& nameCol, int mode, const QString& condition, std::optional<bool>)
{
    const bool byCode = mode == 1;
    controls::LineBox& looked = byCode ? codeBox : nameBox;
    controls::LineBox& other = byCode ? nameBox : codeBox;
    if (looked.Text().isEmpty()) {
        other.setText(QString());
        return 0;
    }
    const QString where = (byCode ? codeCol : nameCol) + QStringLiteral(" = ") + fnSqlStr(looked.Text().trimmed());
    db::DbSession s(data::fnSharedConnection());
    // A look that cannot run is told: the other box kept as it was would read as the answer.
    if (!s.OpenResult(pairQuery(table, codeCol, nameCol, where, condition), 1, 3)) {
        sbErrorBox(s.ErrorText());
        sbLookupFailed(&codeBox, &nameBox);
        return -1;
    }
    if (s.RecordCount() == 0) {
        other.setText(QString());
        return 0;
    }
    codeBox.setText(s.GData(0));
    nameBox.setText(s.GData(1));
    return s.RecordCount();
}

void sbNameEmptiesCode(controls::LineBox* nameBox, controls::LineBox* codeBox, bool* erasedOverCode)
{
    if (!nameBox || !codeBox || nameBox == codeBox) return;
    // Any edit, not only an erasure: a name changed by one letter names another party or none, and
    // a query or save run from the box before it is left (F2, F5, a toolbar click) would otherwise
    // read the code found before behind the text now shown. Enter and leaving look the text up again.
    QObject::connect(nameBox, &QLineEdit::textEdited, codeBox, [nameBox, codeBox, erasedOverCode](const QString& typed) {
        if (erasedOverCode) *erasedOverCode = *erasedOverCode || !codeBox->Text().trimmed().isEmpty();
        const int cursor = nameBox->cursorPosition();
        codeBox->setText(QString());
        // A code box whose Change shows the name of its code empties the name with it: the text
        // the user is typing stays.
        if (nameBox->text() != typed) {
            nameBox->setText(typed);
            nameBox->setCursorPosition(cursor);
        }
    });
}

bool fnPairStands(const controls::LineBox& codeBox, const controls::LineBox& nameBox, const QString& table,
                  const QString& codeCol, const QString& nameCol, const QString& condition)
{
    const QString code = codeBox.Text().trimmed();
    if (code.isEmpty()) return false;
    QString sql = QStringLiteral("SELECT ") + nameCol + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + codeCol
        + QStringLiteral(" = ?");
    if (!condition.trimmed().isEmpty()) sql += QStringLiteral(" AND (") + condition.trimmed() + QLatin1Char(')');
    db::DbSession s(data::fnSharedConnection());
    if (!s.OpenResult(sql, {db::Value(code.toStdString())})) return false;
    for (; !s.EOF(); s.MoveNext())
        if (s.GData(0).trimmed() == nameBox.Text().trimmed()) return true;
    return false;
}

int fnCodeAtSave(controls::LineBox& codeBox, controls::LineBox& nameBox, const QString& table, const QString& codeCol,
                 const QString& nameCol, const QString& condition)
{
    const QString code = codeBox.Text().trimmed();
    if (code.isEmpty()) {
        nameBox.setText(QString());
        return 0;
    }
    db::DbSession s(data::fnSharedConnection());
    if (!s.OpenResult(pairQuery(table, codeCol, nameCol, codeCol + QStringLiteral(" = ") + fnSqlStr(code), condition),
                      1, 3)) {
        sbErrorBox(s.ErrorText());
        return -1;
    }
    if (s.EOF()) {
        // A name left from the code typed before no longer stands beside the new one; a pair that
        // is only outside its parent (a style of another customer) is the clerk's own choice and
        // stays as shown, so that the refused save changes nothing on the screen.
        s.MClose();
        if (condition.trimmed().isEmpty() || !fnPairStands(codeBox, nameBox, table, codeCol, nameCol)) nameBox.setText(QString());
        return 0;
    }
    codeBox.setText(s.GData(0));
    nameBox.setText(s.GData(1));
    return 1;
}

void sbChildPairsRecheck(const std::vector<ChildPair>& children)
{
    bool told = false;
    for (const ChildPair& c : children) {
        const QString code = c.code->Text().trimmed();
        if (code.isEmpty()) continue;
        db::DbSession s(data::fnSharedConnection());
        const QString condition = c.condition ? c.condition() : QString();
        bool found = false;
        if (s.OpenResult(pairQuery(c.table, c.codeCol, c.nameCol, c.codeCol + QStringLiteral(" = ") + fnSqlStr(code), condition),
                         1, 3)) {
            found = !s.EOF();
            s.MClose();
        } else if (!told) {
            // Told once, or the emptied child would read as one the new parent does not own.
            told = true;
            sbErrorBox(s.ErrorText());
        }
        // A look that could not run keeps nothing it cannot vouch for.
        if (found) continue;
        c.code->setText(QString());
        c.name->setText(QString());
        if (c.emptied) c.emptied();
    }
}

const ChildPair* fnChildPairsAtSave(const std::vector<ChildPair>& children)
{
    for (const ChildPair& c : children) {
        if (c.code->Text().trimmed().isEmpty()) continue;
        if (fnCodeAtSave(*c.code, *c.name, c.table, c.codeCol, c.nameCol, c.condition ? c.condition() : QString()) != 1)
            return &c;
    }
    return nullptr;
}

int fnSSCodeToName(Spread& grid, int codeCol, int nameCol, int row, const QString& table, const QString& codeColName,
                   const QString& nameColName, int mode, const QString& condition)
{
    std::vector<LookupResultColumn> columns;
    int count = 0;
    sbDic_AddColumn(columns, codeCol, codeColName, count, 1, QString());
    sbDic_AddColumn(columns, nameCol, nameColName, count, 2, QString());

    const bool byCode = mode == 1;
    const int otherCol = byCode ? nameCol : codeCol;
    const QString text = fnSSGetText(grid, byCode ? codeCol : nameCol, row);
    if (text.isEmpty()) {
        sbSSSetText(grid, otherCol, row, QString());
        return 0;
    }
    const QString where = byCode ? codeColName + QStringLiteral(" = ") + fnSqlStr(text)
                                 : nameColName + QStringLiteral(" like '%") + fnSqlLikeText(text) + QStringLiteral("%'");
    db::DbSession s(data::fnSharedConnection());
    if (!s.OpenResult(pairQuery(table, codeColName, nameColName, where, condition), 1, 3)) {
        sbErrorBox(s.ErrorText());
        sbLookupFailed(&grid, nullptr);
        return -1;
    }
    if (s.RecordCount() == 0) {
        sbSSSetText(grid, otherCol, row, QString());
        paintCell(grid, otherCol, row, QColor(255, 255, 0));
        return 0;
    }
    sbSS_RowFromResult(s, grid, row, columns);
    paintCell(grid, codeCol, row, QColor(255, 255, 255));
    paintCell(grid, nameCol, row, QColor(255, 255, 255));
    return s.RecordCount();
}
