#pragma once
// What the tests of the yarn queries share: a data fixture fills its tables through `execEach` and
// `insertRows`; a procedure's test quotes its values with `quoted` and reads its rows with
// `procedureRows`; a screen's test opens its screen over a data fixture with `QueryScreen`.
#include <initializer_list>

#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "db/db_session.h"
#include "masters/masters_fixture.h"

namespace queriestest {

class QueryData : public masterstest::MastersTest {
protected:
    // Runs the statements in turn; false, naming it, at the first one the database refuses.
    bool execEach(std::initializer_list<const char*> statements)
    {
        for (const char* sql : statements)
            if (!exec(sql)) {
                ADD_FAILURE() << sql;
                return false;
            }
        return true;
    }
    // Runs `sql` once a row, its %1, %2 ... the row's values in one pass (a value holding "%2"
    // stays as it is, as lots named "L%2" must).
    template <class Rows>
    bool insertRows(const char* sql, const Rows& rows)
    {
        for (const auto& row : rows) {
            QStringList values;
            for (const char* v : row) values << QString::fromUtf8(v);
            const QString statement = fillIn(QString::fromUtf8(sql), values);
            if (!exec(statement)) {
                ADD_FAILURE() << statement.toStdString();
                return false;
            }
        }
        return true;
    }

private:
    static QString fillIn(const QString& sql, const QStringList& values)
    {
        QString out;
        for (qsizetype i = 0; i < sql.size(); ++i) {
            int n = 0, digits = 0;
            while (sql[i] == '%' && digits < 2 && i + 1 + digits < sql.size() && sql[i + 1 + digits].isDigit()) {
                const int more = n * 10 + sql[i + 1 + digits].digitValue();
                if (more > values.size()) break;
                n = more;
                ++digits;
            }
            if (n == 0) {
                out += sql[i];
                continue;
            }
            out += values[n - 1];
            i += digits;
        }
        return out;
    }
};

// A lookup's name box holding "ABC" over the code "X1", its last letter taken off by the clerk:
// what the code and the name then hold, as "code|name".
inline QString fnAfterALetterTakenOff(cText* name, cText* code)
{
    code->setText("X1");
    name->setEnabled(true);
    name->setText("ABC");
    name->setCursorPosition(3);
    QTest::keyClick(name, Qt::Key_Backspace);
    return code->Text() + "|" + name->Text();
}

// The values quoted as the screens send them, an empty one open.
inline QStringList quoted(const QStringList& values)
{
    QStringList out;
    for (const QString& v : values) out << "'" + QString(v).replace("'", "''") + "'";
    return out;
}

// The rows `sql` gives, each of `fields` fields joined by "|"; the fields at `numbers` as numbers
// whatever the backend's decimal text, an empty one kept empty.
inline QStringList procedureRows(const QString& sql, int fields, std::initializer_list<int> numbers)
{
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
    QStringList out;
    for (; !s.EOF(); s.MoveNext()) {
        EXPECT_EQ(s.FieldCount(), fields);
        QStringList f;
        for (int i = 0; i < fields; ++i) f << s.GData(i);
        for (int i : numbers)
            if (!f[i].isEmpty()) f[i] = QString::number(f[i].toDouble());
        out << f.join('|');
    }
    return out;
}

// A query screen `S` opened by its menu id over the data fixture `Data`: keys sent to a box as
// the user types them, the finders shown, the period typed.
template <class Data, class S>
class QueryScreen : public Data {
protected:
    explicit QueryScreen(const char* id) : id_(QString::fromLatin1(id)) {}

    S* s = nullptr;
    void SetUp() override
    {
        Data::SetUp();
        if (this->HasFatalFailure()) return;
        s = this->template open<S>(id_);
        ASSERT_NE(s, nullptr);
    }
    static void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    QList<platform::ShownDialog> finders() const
    {
        QList<platform::ShownDialog> out;
        for (const platform::ShownDialog& d : this->dialogs.shown())
            if (d.kind == platform::DialogKind::Finder) out << d;
        return out;
    }
    void period(const QString& from, const QString& to)
    {
        s->cFromDate->setText(from);
        s->cToDate->setText(to);
    }
    // The shown text and list boxes of the conditions in the order Tab goes through them, from the
    // period's last date on.
    QStringList conditionTabOrder() const
    {
        QStringList out;
        for (QWidget* w = s->cToDate->nextInFocusChain(); w && w != s->cToDate; w = w->nextInFocusChain()) {
            if (!w->isVisibleTo(s) || !(qobject_cast<cText*>(w) || qobject_cast<ComboBox*>(w))) continue;
            if (!out.contains(w->objectName())) out << w->objectName();
        }
        return out;
    }

private:
    QString id_;
};

} // namespace queriestest
