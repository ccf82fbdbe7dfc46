#include "data/binding/form_save.h"

#include "app/shell/error_box.h"
#include "app/messages.h"
#include "app/screen.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/mask_box.h"
#include "data/binding/bound_controls.h"
#include "data/code_references.h"
#include "data/feedback.h"
#include "data/binding/form_binding.h"
#include "data/binding/save_question.h"
#include "controls/typed_number.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

namespace data {

namespace {

QString withoutThousands(const QString& number) { return fnWithoutThousands(number).value_or(number); }

// A caption as the clerk reads it: the blanks that spread a short caption over its label's
// width ("주       소") closed up, a single blank between words kept.
QString readCaption(const QLabel* label)
{
    static const QRegularExpression spread(QStringLiteral("\\s{2,}"));
    return label->text().remove(spread).simplified();
}

// The caption in front of a form's box: the label before it in its row of a captioned form (the
// box or the pair holding it), else the nearest label on its left on the same line of its panel;
// "" when there is none.
QString boxCaption(const QWidget* box)
{
    for (const QWidget* w = box; w && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (auto* grid = qobject_cast<QGridLayout*>(parent->layout())) {
            const int index = grid->indexOf(w);
            if (index >= 0) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(index, &row, &column, &rows, &columns);
                // A box with nothing before it continues the row above (an address's second
                // line): the caption of that row names it.
                for (int r = row; column > 0 && r >= 0; --r) {
                    QLayoutItem* before = grid->itemAtPosition(r, column - 1);
                    if (!before) continue;
                    auto* label = qobject_cast<QLabel*>(before->widget());
                    return label ? readCaption(label) : QString();
                }
                return {};
            }
        }
        if (parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0)
            continue; // a pair's box: the caption stands before the pair
        const QRect place = w->geometry();
        const QLabel* nearest = nullptr;
        for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect at = label->geometry();
            if (label->isHidden() || at.center().y() < place.top() || at.center().y() > place.bottom()
                || at.right() > place.left() + 2)
                continue;
            if (!nearest || at.right() > nearest->geometry().right()) nearest = label;
        }
        return nearest ? readCaption(nearest) : QString();
    }
    return {};
}

} // namespace

SqlValue fnFieldValue(const FieldControlInfo& field)
{
    switch (controlKind(field.Ctrl)) {
    case ControlKind::CheckBox: return SqlValue::quoted(fnControlText(field.Ctrl));
    case ControlKind::Masked: {
        const auto* box = static_cast<const MaskEdBox*>(field.Ctrl);
        if (fnTrim(box->ClipText()).isEmpty())
            return SqlValue::null();
        return SqlValue::quoted(QString(box->Text()).replace(QLatin1Char('_'), QLatin1Char(' ')));
    }
    case ControlKind::Number: {
        // The number as the database takes it: the box shows thousands separators. A comma that
        // is none (a text the box refuses, "20,5") stays: never the digits run together.
        const QString number = withoutThousands(fnControlText(field.Ctrl));
        return fnTrim(number).isEmpty() ? SqlValue::null() : SqlValue::quoted(fnTrim(number));
    }
    default: break;
    }
    const QString text = fnControlText(field.Ctrl);
    return fnTrim(text).isEmpty() ? SqlValue::null() : SqlValue::quoted(fnLTrim(text));
}

SqlValue fnFieldComparison(const FieldControlInfo& field)
{
    // A number key compares by its number: the box shows thousands separators the column lacks.
    if (controlKind(field.Ctrl) == ControlKind::Number)
        return SqlValue::quoted(withoutThousands(fnControlText(field.Ctrl)));
    return SqlValue::quoted(fnControlText(field.Ctrl));
}

} // namespace data

namespace {

using data::KeyTerm;
using data::Statement;
using data::WrittenColumn;

std::vector<WrittenColumn> inserted(const std::vector<FieldControlInfo>& fields)
{
    std::vector<WrittenColumn> out;
    for (const FieldControlInfo& f : fields)
        if (!fnHasFlag(f.Flags, FLD_DISPLAY))
            out.push_back({f.FieldName, data::fnFieldValue(f)});
    return out;
}

std::vector<WrittenColumn> assigned(const std::vector<FieldControlInfo>& fields)
{
    std::vector<WrittenColumn> out;
    for (const FieldControlInfo& f : fields)
        if (!fnHasFlag(f.Flags, FLD_KEY) && !fnHasFlag(f.Flags, FLD_DISPLAY))
            out.push_back({f.FieldName, data::fnFieldValue(f)});
    return out;
}

std::vector<KeyTerm> keyTerms(const std::vector<FieldControlInfo>& fields)
{
    std::vector<KeyTerm> out;
    for (const FieldControlInfo& f : fields)
        if (fnHasFlag(f.Flags, FLD_KEY))
            out.push_back({f.FieldName, data::fnFieldComparison(f)});
    return out;
}

// The fields whose stored values a save compares with what the fill read: the written plain
// columns of the table (an expression or a joined column reads something else).
std::vector<FieldControlInfo*> watchedFields(std::vector<FieldControlInfo>& fields)
{
    std::vector<FieldControlInfo*> out;
    for (FieldControlInfo& f : fields)
        if (f.Read.taken && !fnHasFlag(f.Flags, FLD_KEY) && !fnHasFlag(f.Flags, FLD_DISPLAY) && f.ExprText.isEmpty()
            && !f.FieldName.contains(QLatin1Char('.')))
            out.push_back(&f);
    return out;
}

QStringList namesOf(const std::vector<FieldControlInfo*>& fields)
{
    QStringList out;
    for (const FieldControlInfo* f : fields) out << f->FieldName;
    return out;
}

// Inside the caller's transaction: whether the stored record is still the one the form read (or
// the one its own last save left); `before` receives the stored values. False after the refusal
// when another workstation changed or deleted it, or when it could not be read.
bool storedAsRead(db::DbSession& db, const QString& table, std::vector<FieldControlInfo>& fields, QStringList& before)
{
    const std::vector<FieldControlInfo*> watched = watchedFields(fields);
    if (watched.empty())
        return true;
    const auto stored = data::fnStoredValues(db, table, namesOf(watched), keyTerms(fields));
    if (!stored)
        return false;
    bool same = stored->has_value();
    for (std::size_t i = 0; same && i < watched.size(); ++i)
        same = watched[i]->Read.matches((**stored)[int(i)]);
    if (!same)
        data::sbRefuseChangedRow();
    else
        before = **stored;
    return same;
}

// After the write: the record as it was before (what stays when the caller rolls back) and as
// the write left it (what stays when it commits); the next save of the record accepts either.
void keepSaved(db::DbSession& db, const QString& table, std::vector<FieldControlInfo>& fields, const QStringList& before)
{
    const std::vector<FieldControlInfo*> watched = watchedFields(fields);
    if (watched.empty() || before.size() != int(watched.size()))
        return;
    const auto stored = data::fnStoredValues(db, table, namesOf(watched), keyTerms(fields));
    if (!stored || !stored->has_value())
        return;
    for (std::size_t i = 0; i < watched.size(); ++i) {
        watched[i]->Read.read = before[int(i)];
        watched[i]->Read.saved = (**stored)[int(i)];
    }
}

// What each mode asks, reports and runs.
struct ModeSteps {
    int question;
    const char* title;
    int cancelled;
    int done;
    int failed;
    bool mustTouchRows;
};

} // namespace

namespace {

Statement formStatement(Statement::Shape shape, const QString& table, const std::vector<FieldControlInfo>& fields)
{
    switch (shape) {
    case Statement::Insert: return {shape, table, inserted(fields), {}};
    case Statement::InsertIfMissing: return {shape, table, inserted(fields), keyTerms(fields)};
    case Statement::Update: return {shape, table, assigned(fields), keyTerms(fields)};
    case Statement::Delete:
    case Statement::Exists: break;
    }
    return {shape, table, {}, keyTerms(fields)};
}

Statement formClear(const QString& table, const std::vector<FieldControlInfo>& fields)
{
    return {Statement::Update, table, data::fnNulled(assigned(fields)), keyTerms(fields)};
}

} // namespace

QString fnFormInsertSql(const QString& table, const std::vector<FieldControlInfo>& fields)
{
    return formStatement(Statement::Insert, table, fields).sql();
}

QString fnFormUpdateSql(const QString& table, const std::vector<FieldControlInfo>& fields)
{
    return formStatement(Statement::Update, table, fields).sql();
}

QString fnFormDeleteSql(const QString& table, const std::vector<FieldControlInfo>& fields)
{
    return formStatement(Statement::Delete, table, fields).sql();
}

QString fnFormClearSql(const QString& table, const std::vector<FieldControlInfo>& fields)
{
    return formClear(table, fields).sql();
}

bool fnRefuseDates(const std::vector<FieldControlInfo>& fields)
{
    for (const FieldControlInfo& f : fields) {
        auto* box = qobject_cast<dDate*>(f.Ctrl);
        if (!box || fnHasFlag(f.Flags, FLD_DISPLAY) || box->Text().isEmpty() || box->IsDate()) continue;
        if (Screen* screen = Screen::of(box))
            screen->sbShowDateMessage();
        else
            platform::Dialogs::current().msgBox(QStringLiteral("날자 입력이 잘못되었습니다."), platform::MB_EXCLAMATION,
                                                QStringLiteral("날자 오류"));
        if (box->isEnabled() && box->isVisible()) box->setFocus();
        return true;
    }
    return false;
}

bool fnFormStoredAsRead(db::DbSession& db, const QString& table, std::vector<FieldControlInfo>& fields)
{
    QStringList before;
    return storedAsRead(db, table, fields, before);
}

bool fnFormSave(const QString& mode, const QString& table, std::vector<FieldControlInfo>& fields, db::DbSession& db,
                int confirm, int clearOnDelete)
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (fnCheckRequired(fields) != -1) {
        dialogs.msgBox(gsMsg(28), platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        data::sbStatusLine(gsMsg(9));
        return true;
    }

    if (mode != gsModeDelete && fnRefuseDates(fields)) {
        data::sbStatusLine(gsMsg(9));
        return true;
    }

    ModeSteps steps{};
    Statement statement;
    if (mode == gsModeInsert) {
        steps = {6, "자료입력", 9, 7, 8, false};
        statement = formStatement(Statement::Insert, table, fields);
    } else if (mode == gsModeQuery) {
        steps = {14, "자료수정", 17, 15, 16, true};
        statement = formStatement(Statement::Update, table, fields);
    } else if (mode == gsModeDelete) {
        steps = {1, "자료삭제", 4, 2, 3, true};
        statement = clearOnDelete == 1 ? formClear(table, fields) : formStatement(Statement::Delete, table, fields);
    } else {
        // A mode the screen never set: nothing is written, and the caller must not commit.
        data::sbStatusLine(gsMsg(12));
        return true;
    }

    // A record another row still names stays: the delete would leave that row pointing at nothing.
    // Checked inside the caller's transaction, so nothing can name it before the delete runs.
    if (mode == gsModeDelete && clearOnDelete != 1 && data::fnRefuseCodeInUse(db, table, keyTerms(fields))) {
        data::sbStatusLine(gsMsg(steps.failed));
        return true;
    }
    // A text too long for its column, or holding a control character, is refused before the
    // question, under the caption the clerk reads beside its box: he is refused first and asked
    // only when the save can go ahead.
    const auto caption = [&fields](const QString& column) {
        for (const FieldControlInfo& f : fields)
            if (f.FieldName.compare(column, Qt::CaseInsensitive) == 0) return data::boxCaption(f.Ctrl);
        return QString();
    };
    if (data::fnRefuseTooLong(data::ColumnLimits(table, db.connection()), statement.written, caption)) {
        data::sbStatusLine(gsMsg(steps.failed));
        return true;
    }
    // Asked once the refusals above found nothing, and never while the transaction is open: the
    // save then stops here and runs again after the answer (see fnSaveInTrans).
    if (confirm == 1
        && data::fnAskBeforeWrite(gsMsg(steps.question), QString::fromUtf8(steps.title), gsMsg(steps.cancelled))
            != data::Asked::Go)
        return true;

    data::WaitCursor wait;
    // A record another workstation saved or deleted since this screen read it is not written over.
    QStringList before;
    if (mode != gsModeInsert && !storedAsRead(db, table, fields, before)) {
        data::sbStatusLine(gsMsg(steps.failed));
        return true;
    }
    // An update or delete that finds no row saved nothing (a new record typed over a queried one
    // without pressing Insert): that is a failure the user must hear of.
    long long touched = 0;
    if (!data::fnExecute(db, statement, &touched) || (steps.mustTouchRows && touched == 0)) {
        data::fnRefuseStoredKey(db);
        data::sbStatusLine(gsMsg(steps.failed));
        return true;
    }
    if (mode == gsModeQuery || (mode == gsModeDelete && clearOnDelete == 1))
        keepSaved(db, table, fields, before);
    data::sbStatusLine(gsMsg(steps.done));
    return false;
}

bool fnSaveInTrans(db::DbSession& db, const std::function<bool()>& write)
{
    // Without its transaction each write would stand on its own and a failure half-way could not
    // be undone: when it cannot begin (another workstation held the database past the wait) nothing
    // is written, and when it cannot end nothing stays. A save that stops at its question is rolled
    // back, asked, and run again whole.
    return data::fnAskingFirst([&] {
        if (!db.BeginTrans()) {
            sbErrorBox(db.ErrorText());
            return false;
        }
        if (write() || data::fnQuestionDeferred()) {
            db.RollbackTrans();
            return false;
        }
        if (!db.CommitTrans()) {
            const QString error = db.ErrorText();
            db.RollbackTrans();
            sbErrorBox(error);
            return false;
        }
        return true;
    });
}
