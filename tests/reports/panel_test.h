#pragma once
// What the report panels' tests share: the fixture's rows, the panel opened with its rights,
// whether a control is enabled and which toolbar buttons are, choosing a list entry by its text, a
// list's entries with their numbers, a key pressed in a box and a text entered, a finder's answer
// and the last finder's rows, the message boxes shown, and that a button builds only what its
// area declares.
#include <initializer_list>
#include <optional>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "app/printing/report_call.h"
#include "app/printing/report_view.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "controls/keycodes.h"
#include "finance/finance_fixture.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"

namespace financetest {

// A report web location in a temporary folder, named with the application folder by a registry
// of its own while the object lives; `add` puts a report file there.
class StubReportSite {
public:
    StubReportSite() : registry_("KNT_REGISTRY", tmp_.filePath("registry.ini").toUtf8())
    {
        QDir().mkpath(web());
        platform::RegistryWriter writer(tmp_.filePath("registry.ini"));
        writer.setValue("REG_APPLOC", tmp_.filePath("app"));
        writer.setValue("REG_HTTPLOC", QUrl::fromLocalFile(tmp_.filePath("web")).toString());
        EXPECT_TRUE(writer.sync());
    }
    QString web() const { return tmp_.filePath("web/SORPT_VIET"); }
    void add(const QString& id, const QByteArray& text) const
    {
        QFile f(web() + QLatin1Char('/') + id + QStringLiteral(".RPT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private:
    QTemporaryDir tmp_;
    ScopedEnv registry_;
};

// What the next viewer window showed: its zoom and whether it offered printing and PDF.
struct ViewerSeen {
    int zoom = -1;
    bool print = false, pdf = false;
};

class PanelTest : public FinanceTest {
public:
    // Each statement run, a failing one named.
    void execAll(std::initializer_list<const char*> statements)
    {
        for (const char* sql : statements) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    // The panel `screen` opened as the shell opens it, with `rights` granted first (nullptr: none).
    template <class P>
    P* opened(const char* screen, const char* rights = "1111")
    {
        if (rights) shell().grant(screen, rights);
        auto* s = qobject_cast<P*>(fnScreenLoad(QLatin1String(screen)));
        // without a right the panel is refused before it loads
        if (rights) { EXPECT_NE(s, nullptr); }
        return s;
    }
    static QString on(const QWidget* w) { return w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"); }
    // the toolbar buttons enabled, by number
    static QList<int> buttonsOn()
    {
        QList<int> out;
        for (int i = 0; i < kToolButtonCount; ++i)
            if (gbBtnEnabled[std::size_t(i)]) out << i;
        return out;
    }
    static void pick(ComboBox* box, const QString& text)
    {
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i) == text) return box->setListIndex(i);
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
    // "text=number" of every entry
    static QStringList entries(ComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->ListCount(); ++i) out << box->List(i) + QLatin1Char('=') + QString::number(box->ItemData(i));
        return out;
    }
    static void key(cText* box, int code)
    {
        int k = code;
        box->KeyDown(k, 0);
    }
    static void enter(cText* box, const QString& text)
    {
        box->setText(text);
        key(box, vbKeyReturn);
    }
    // The next finder's answer: nullptr none (no finder expected), "" closed empty, else the row of
    // that code chosen.
    void answerFinder(const char* answer)
    {
        if (!answer) return;
        if (*answer) dialogs.answerFinderByCode(QString::fromUtf8(answer));
        else dialogs.answerFinder(std::nullopt);
    }
    // "title|first column of each row" of the last finder
    QString finder() const
    {
        const auto& f = dialogs.shown().back();
        QStringList first;
        for (const QStringList& r : f.rows) first << (r.isEmpty() ? QString() : r.first().trimmed());
        return f.title + QLatin1Char('|') + first.join(QLatin1Char(','));
    }
    // "title: text" of the last box shown
    QString lastBox() const
    {
        const auto& shown = dialogs.shown();
        return shown.isEmpty() ? QString() : shown.back().title + QStringLiteral(": ") + shown.back().text;
    }
    int boxes() const { return int(dialogs.shown().size()); }
    // The next window answered as the report viewer it must be, what it showed kept in `seen`.
    void answerViewer(ViewerSeen& seen)
    {
        dialogs.answerWindow([&seen](QDialog& view) {
            auto* viewer = dynamic_cast<FrmRptView*>(&view);
            ASSERT_NE(viewer, nullptr);
            seen = {viewer->CRViewer1->zoomLevel(), viewer->CRViewer1->mayPrint(), viewer->CRViewer1->mayExport()};
        });
    }
    // "id | the formulas `names` by name, a blank between | positions" of a request ("none" for no
    // request): each position given, in its order, with every value it was given in turn
    // ("4=/0/" the empty text, "0", the empty text).
    static QString requestShown(const std::optional<ReportRequest>& r, std::initializer_list<const char*> names)
    {
        if (!r) return QStringLiteral("none");
        QMap<int, QStringList> values;
        for (const auto& [pos, value] : r->parameters) values[pos] << value;
        QStringList positions;
        for (auto it = values.cbegin(); it != values.cend(); ++it) positions << QString::number(it.key()) + '=' + it.value().join('/');
        QMap<QString, QString> f;
        for (const auto& [name, text] : r->formulas) f[name] = text;
        QStringList shown;
        for (const char* n : names) shown << f[QLatin1String(n)];
        return r->reportId + " | " + shown.join(' ') + " | " + positions.join(' ');
    }
    // A request a button built keeps to one of the screen's report calls (app/printing/report_call.h).
    static void expectDeclared(const char* screen, const std::optional<ReportRequest>& r)
    {
        if (r) {
            EXPECT_EQ(app::fnReportRequestUndeclared(QLatin1String(screen), *r).toStdString(), "");
        }
    }
};

} // namespace financetest
