// The walk of reports/: every file against the report calls the areas declare (app/printing/
// report_call.h). A file is named for each fault: a name not in capitals with ".RPT", a file that
// does not read, one no call opens (nor is the base of one), a formula a call sets that the file
// lacks (the program skips it without a word, so a misspelt name would print the stored text), a
// position beyond the file's, a parameter without a default no call fills, and a request that
// does not render on the demo; an id a call opens without a file is named too. The requests are
// those the buttons build: each screen that declares calls is opened on the demo, its buttons
// pressed on its defaults and on its option groups' choices (a query screen queried first, its
// first rows chosen), and what fnReport_Preview was handed is kept to the button's entries and
// rendered, every request the buttons built; an id no press reaches renders its entry's sample,
// and only the ids kWalkedWithASample names may. What a clerk sets
// first for the reports the defaults do not lead to are steps of one kind (WalkStep,
// report_walk_clerk.h), in four tables by when the walk takes them: the kept steps before a
// panel's defaults, the states of the panels that need a customer's units or a style first
// (report_walk_states.h), a panel's own scope, and the clerk's first choices last. The format
// examples render on the report fixture. The walk is run on the real folder and on planted ones.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/demo_day.h"
#include "app/area.h"
#include "app/company_info.h"
#include "app/globals.h"
#include "app/demo_image.h"
#include "app/printing/screen_modal.h"
#include "app/printing/report_call.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/line_box.h"
#include "controls/keycodes.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "fabric/invoices/invoice_find.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/shipped_kg.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "report_fixture.h"
#include "report_walk_clerk.h"
#include "report_walk_states.h"
#include "reports/fabric/ship_reports.h"
#include "yarn/stock/stock_queries.h"

namespace {

// What one press of a screen's button built, as fnReport_Preview was handed it. An empty button:
// a double click on the screen's grid, which may run any of the screen's grid commands.
struct PressedRequest {
    QString screen;
    QString button;
    ReportRequest request;
};

// How each id a call opens was walked, "ID (SCREEN BUTTON)".
struct WalkFigures {
    QStringList byButton;   // with the request its button built
    QStringList bySample;   // with its entry's sample: no press reached it
    QStringList unrendered; // neither
};

struct WalkInput {
    QString folder;
    std::vector<app::ReportCall> calls;
    // The format examples: no call opens them; each renders its request on `examplesDb`.
    std::vector<ReportRequest> examples;
    std::shared_ptr<db::Connection> demo;
    std::shared_ptr<db::Connection> examplesDb;
    QString demoDay; // "YYYY/MM/DD", for the samples' app::kDemoDay
    // Filled: the ids whose request prints no line of rows on the demo (it renders, on an empty
    // page), "ID (SCREEN BUTTON)".
    QStringList* samplesWithoutRows = nullptr;
    // The requests the buttons built (none: every id a sample reaches renders its sample).
    std::vector<PressedRequest> pressed;
    WalkFigures* figures = nullptr;
};

// The id of a file's `base` line (its second statement), or empty.
QString fnBaseOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&file);
    int statement = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (++statement < 2) continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return words.size() == 2 && words[0].compare(QLatin1String("base"), Qt::CaseInsensitive) == 0 ? words[1].toUpper() : QString();
    }
    return {};
}

QString fnCallName(const app::ReportCall& call) { return call.screen + QLatin1Char(' ') + call.button; }

// The lines the pages print for the rows read: detail lines and group heads and footers (a
// report may print its rows as group lines alone), not the titles, captions, page frames and a
// grand total an empty report prints as well.
int fnPrintedLines(const report::ReportLayout& layout)
{
    int lines = 0;
    for (const report::PageLayout& page : layout.pages())
        for (const report::Band& band : page.bands)
            if (band.kind == report::Band::Kind::Detail || band.kind == report::Band::Kind::GroupHeader || band.kind == report::Band::Kind::GroupFooter)
                ++lines;
    return lines;
}

// Opens the file as the program does, sets what the request sets (formulas the file lacks are
// skipped, as the program skips them) and renders on `connection`; the fault's message, or empty.
QString fnRenderFault(const QString& path, const ReportRequest& request, const std::shared_ptr<db::Connection>& connection,
                      int* rows = nullptr)
{
    try {
        auto r = report::Report::open(path);
        for (int i = 0; i < r->formulaFieldCount(); ++i)
            for (const auto& [name, text] : request.formulas)
                if (name.compare(r->formulaFieldName(i), Qt::CaseInsensitive) == 0) r->setFormulaText(i, text);
        for (const auto& [position, value] : request.parameters) r->addParameterValue(position, value);
        r->refresh(connection);
        if (r->layout().pages().isEmpty()) return QStringLiteral("no page");
        if (rows) *rows = fnPrintedLines(r->layout());
        // A code or word too wide for its column prints in a smaller type rather than split; under
        // this floor it can no longer be read on paper, and the column wants more of the width.
        constexpr double kFloorPoints = 5.5;
        for (const report::PageLayout& page : r->layout().pages())
            for (const report::PlacedItem& item : page.items)
                if (item.kind == report::PlacedItem::Kind::Text && item.fontSize > 0 && item.fontSize < kFloorPoints
                    && !item.lines.join(QString()).trimmed().isEmpty())
                    return QStringLiteral("prints \"%1\" at %2 pt, under the %3 pt floor").arg(item.lines.join(QLatin1Char(' ')), QString::number(item.fontSize, 'f', 1), QString::number(kFloorPoints));
        // KNT_REPORT_WALK_PDF=<folder>: every sample also written as PDF there, to look at its pages
        const QString pdfs = qEnvironmentVariable("KNT_REPORT_WALK_PDF");
        if (!pdfs.isEmpty()) report::ReportRenderer(*r).writePdf(QDir(pdfs).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pdf")));
        // KNT_REPORT_WALK_SMALL=<file>: every text printed under 6 pt appended there, one a line
        // (id, page, size, text), to find the columns too narrow for their codes
        const QString small = qEnvironmentVariable("KNT_REPORT_WALK_SMALL");
        if (!small.isEmpty()) {
            QFile file(small);
            if (file.open(QIODevice::Append | QIODevice::Text)) {
                QTextStream out(&file);
                const auto& pages = r->layout().pages();
                for (int p = 0; p < pages.size(); ++p)
                    for (const report::PlacedItem& item : pages[p].items)
                        if (item.kind == report::PlacedItem::Kind::Text && item.fontSize > 0 && item.fontSize < 6 && !item.lines.join(QString()).trimmed().isEmpty())
                            out << QFileInfo(path).completeBaseName() << '\t' << (p + 1) << '\t' << QString::number(item.fontSize, 'f', 2) << '\t'
                                << item.lines.join(QLatin1Char('/')) << '\n';
            }
        }
    } catch (const report::ReportError& e) {
        return e.message();
    }
    return {};
}

// The number patterns of a definition whose text for zero is itself a pattern ("#,##0.0;-#,##0.0;",
// written as if the negative numbers had a section of their own): zero then prints that text.
QStringList fnPatternZeroFaults(const report::ReportDefinition& d)
{
    QStringList out;
    const auto look = [&out](const QString& pattern) {
        const qsizetype at = pattern.indexOf(QLatin1Char(';'));
        if (at < 0) return;
        const QString zero = pattern.mid(at + 1);
        if (zero.contains(QLatin1Char('#')) || zero.contains(QLatin1Char('0')) || zero.contains(QLatin1Char(';')))
            out << QStringLiteral("format \"%1\" prints \"%2\" for zero").arg(pattern, zero);
    };
    const auto items = [&look](const QList<report::SectionDef>& sections) {
        for (const report::SectionDef& section : sections)
            for (const report::ItemDef& item : section.items) look(item.format);
    };
    for (const report::ColumnDef& c : d.columns) look(c.format);
    items(d.sections);
    for (const report::SubreportDef& sub : d.subreports) items(sub.sections);
    return out;
}

// The formula texts of a button's request that are a caption without the value it announces
// ("공장명 : " with no company name after it): the page would print the caption alone. One line
// each. (The entries' samples stand in for a press and may leave their dates out.)
QStringList fnBareCaptions(const QString& who, const ReportRequest& request)
{
    static const QRegularExpression bare(QStringLiteral(":\\s*'$"));
    QStringList out;
    for (const auto& [name, text] : request.formulas)
        if (bare.match(text).hasMatch()) out << who + QStringLiteral(": sets %1 to %2, a caption without its value").arg(name, text);
    return out;
}

// Every fault of the folder against the calls, "FILE: what" (or "SCREEN BUTTON: what" for an id
// without a file), in the order found.
QStringList fnReportWalk(const WalkInput& in)
{
    QStringList out;
    const QDir dir(in.folder);
    static const QRegularExpression wellNamed(QStringLiteral("^[A-Z0-9_]+\\.RPT$"));
    std::map<QString, std::shared_ptr<report::Report>> files; // by id
    std::map<QString, QString> bases;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!wellNamed.match(name).hasMatch()) {
            out << name + QStringLiteral(": not named its id in capitals with \".RPT\"");
            continue;
        }
        const QString id = name.chopped(4);
        try {
            files[id] = report::Report::open(dir.filePath(name));
            bases[id] = fnBaseOf(dir.filePath(name));
            for (const QString& fault : fnPatternZeroFaults(files[id]->definition())) out << name + QStringLiteral(": ") + fault;
        } catch (const report::ReportError& e) {
            out << name + QStringLiteral(": does not read: ") + e.message();
            files[id] = nullptr;
        }
    }

    // The ids the calls open and, in turn, their bases.
    QSet<QString> reached;
    for (const app::ReportCall& call : in.calls)
        for (const QString& id : call.reports)
            for (QString at = id; !at.isEmpty() && !reached.contains(at); at = bases.count(at) ? bases[at] : QString()) reached << at;
    for (const ReportRequest& example : in.examples) reached << example.reportId;
    for (const auto& [id, report] : files)
        if (!reached.contains(id)) out << id + QStringLiteral(".RPT: no call opens it, nor is it the base of a report one opens");

    for (const app::ReportCall& call : in.calls) {
        const QString who = fnCallName(call);
        for (const QString& id : call.reports) {
            const auto f = files.find(id);
            if (f == files.end()) {
                out << who + QStringLiteral(": opens ") + id + QStringLiteral(", which has no file");
                continue;
            }
            if (!f->second) continue; // named above
            const report::ReportDefinition& d = f->second->definition();
            const QString file = id + QStringLiteral(".RPT: ");
            for (const QString& formula : call.formulas) {
                const bool declared = std::any_of(d.formulas.begin(), d.formulas.end(), [&](const report::FormulaDef& def) {
                    return def.name.compare(formula, Qt::CaseInsensitive) == 0;
                });
                if (!declared) out << file + QStringLiteral("no formula %1, which %2 sets").arg(formula, who);
            }
            if (call.positions > int(d.parameters.size()))
                out << file + QStringLiteral("%1 positions, %2 fills %3").arg(d.parameters.size()).arg(who).arg(call.positions);
            for (const report::ParameterDef& p : d.parameters)
                if (!p.defaulted() && p.position > call.positions)
                    out << file + QStringLiteral("parameter %1 %2 has no default and %3 does not fill it").arg(p.position).arg(p.name, who);
        }
        const ReportRequest sample = app::fnReportSampleOn(call.sample, in.demoDay);
        const QStringList outside = app::fnReportCallMismatch(call, sample);
        if (!outside.isEmpty()) out << who + QStringLiteral(": its sample ") + outside.join(QStringLiteral("; "));
    }

    // The buttons' requests, each held to the entries of its button that open its id; every held
    // request renders, a request sent again (the same id, formulas and values) once.
    std::map<QString, std::vector<std::pair<QString, ReportRequest>>> pressedById; // id: who, request
    QSet<QString> refused, heldRequests;
    for (const PressedRequest& p : in.pressed) {
        const QString id = p.request.reportId.trimmed().toUpper();
        const QString who = p.screen + QLatin1Char(' ') + (p.button.isEmpty() ? QStringLiteral("(double click)") : p.button);
        bool declared = false, held = false;
        QStringList why;
        for (const app::ReportCall& call : in.calls) {
            if (call.screen != p.screen || (!p.button.isEmpty() && call.button != p.button) || !call.reports.contains(id)) continue;
            declared = true;
            const QStringList m = app::fnReportCallMismatch(call, p.request);
            if (m.isEmpty()) {
                held = true;
                break;
            }
            why << call.button + QStringLiteral(": ") + m.join(QStringLiteral("; "));
        }
        QString fault;
        if (!declared) fault = who + QStringLiteral(": opens ") + id + QStringLiteral(", which it does not declare");
        else if (!held) fault = who + QStringLiteral(": its request ") + why.join(QStringLiteral(" | "));
        if (!fault.isEmpty()) {
            if (!refused.contains(fault)) out << fault;
            refused << fault;
            continue;
        }
        for (const QString& bare : fnBareCaptions(who, p.request)) {
            if (!refused.contains(bare)) out << bare;
            refused << bare;
        }
        QStringList sent{id};
        for (const auto& [name, text] : p.request.formulas) sent << name.toUpper() + QLatin1Char('=') + text;
        for (const auto& [position, value] : p.request.parameters) sent << QString::number(position) + QLatin1Char('=') + value;
        if (heldRequests.contains(sent.join(QChar(0x1f)))) continue;
        heldRequests << sent.join(QChar(0x1f));
        pressedById[id].emplace_back(who, p.request);
    }

    // Each id rendered with every request its buttons built, else once with the sample of an entry
    // that opens it. An id prints lines when one of its requests does (a button's other choice may
    // well find nothing on the demo).
    QSet<QString> rendered;
    std::vector<QString> renderOrder;
    std::map<QString, std::pair<QString, int>> printed; // id: who rendered it first, the most lines a request printed
    const auto render = [&](const QString& id, const QString& who, const ReportRequest& request, const QString& what) {
        if (!rendered.contains(id)) renderOrder.push_back(id);
        rendered << id;
        int lines = 0;
        const QString fault = fnRenderFault(dir.filePath(id + QStringLiteral(".RPT")), request, in.demo, &lines);
        auto& [first, most] = printed.try_emplace(id, who, 0).first->second;
        if (fault.isEmpty()) most = std::max(most, lines);
        else {
            most = std::max(most, 1); // named for its fault, not for its lines too
            out << id + QStringLiteral(".RPT: the %1 of %2 does not render: %3").arg(what, who, fault);
        }
    };
    for (const auto& [id, requests] : pressedById) {
        if (!files.count(id) || !files[id]) continue;
        QSet<QString> whose;
        for (const auto& [who, request] : requests) {
            render(id, who, request, QStringLiteral("request"));
            if (in.figures && !whose.contains(who)) in.figures->byButton << id + QStringLiteral(" (") + who + QLatin1Char(')');
            whose << who;
        }
    }
    // an id no press reached: its entry's sample, the sample's own id first, then the entry's
    // other ids with the same request re-aimed at them (the values an entry sends are its
    // reports' alike)
    const auto bySample = [&](bool ownId) {
        for (const app::ReportCall& call : in.calls) {
            const ReportRequest sample = app::fnReportSampleOn(call.sample, in.demoDay);
            if (!app::fnReportCallMismatch(call, sample).isEmpty()) continue; // named above
            const QString own = sample.reportId.trimmed().toUpper();
            for (const QString& id : ownId ? QStringList{own} : call.reports) {
                if (rendered.contains(id) || !files.count(id) || !files[id]) continue;
                ReportRequest aimed = sample;
                aimed.reportId = id;
                render(id, fnCallName(call), aimed, QStringLiteral("sample"));
                if (in.figures) in.figures->bySample << id + QStringLiteral(" (") + fnCallName(call) + QLatin1Char(')');
            }
        }
    };
    bySample(true);
    bySample(false);
    if (in.samplesWithoutRows)
        for (const QString& id : renderOrder)
            if (printed[id].second == 0) *in.samplesWithoutRows << id + QStringLiteral(" (") + printed[id].first + QLatin1Char(')');
    if (in.figures)
        for (const app::ReportCall& call : in.calls)
            for (const QString& id : call.reports)
                if (!rendered.contains(id) && files.count(id) && files[id]) {
                    in.figures->unrendered << id + QStringLiteral(" (") + fnCallName(call) + QLatin1Char(')');
                    rendered << id;
                }
    for (const ReportRequest& example : in.examples) {
        const QString id = example.reportId;
        if (!files.count(id)) {
            out << id + QStringLiteral(".RPT: the format example is missing");
            continue;
        }
        if (!files[id]) continue;
        const QString fault = fnRenderFault(dir.filePath(id + QStringLiteral(".RPT")), example, in.examplesDb);
        if (!fault.isEmpty()) out << id + QStringLiteral(".RPT: the format example does not render: ") + fault;
    }
    return out;
}

// The format examples with the values the golden pages print them with.
std::vector<ReportRequest> fnFormatExamples()
{
    ReportRequest worksheet{QStringLiteral("SAMPLE02")};
    for (const char* ws : {"WS24-0101", "WS24-0102", "WS24-0103"}) worksheet.parameterAt(1, QLatin1String(ws));
    worksheet.parameterAt(2, QStringLiteral("김 대리"));
    return {app::fnReportSample(QStringLiteral("SAMPLE01"), {{QStringLiteral("USER"), QStringLiteral("김 대리")}},
                                {QStringLiteral("2024/01/01"), QStringLiteral("2024/12/31"), QString()}),
            worksheet,
            app::fnReportSample(QStringLiteral("SAMPLE03"), {},
                                {QStringLiteral("2024/05/02"), QStringLiteral("7"), QStringLiteral("15"), QStringLiteral("3")})};
}

// What a screen shows as it opened: its option buttons, check boxes, lists and input boxes, to go
// back to between presses; and the choices a user has, an option group (the option buttons of one
// parent), a check box or a short list each.
class WalkScreenDefaults {
public:
    struct Choice {
        QPointer<OptionButton> option;
        QPointer<CheckBox> box;
        int value = 0;
        QPointer<ComboBox> list;
        void make() const
        {
            if (option && option->isEnabled()) option->setValue(true);
            if (box && box->isEnabled()) box->setValue(value);
            if (list && list->isEnabled() && value < list->ListCount()) list->setListIndex(value);
        }
    };
    using Group = std::vector<Choice>;

    // `fixed`: lists the walk chose itself, kept as chosen (not offered as choices)
    explicit WalkScreenDefaults(Screen& screen, const QSet<QObject*>& fixed = {})
    {
        std::map<QObject*, Group> byParent;
        for (OptionButton* o : screen.findChildren<OptionButton*>()) {
            options_.emplace_back(o, o->Value());
            byParent[o->parent()].push_back({o, nullptr, 0, nullptr});
        }
        for (auto& [parent, group] : byParent) groups_.push_back(std::move(group));
        for (CheckBox* b : screen.findChildren<CheckBox*>()) {
            boxes_.emplace_back(b, b->Value());
            groups_.push_back({{nullptr, b, 0, nullptr}, {nullptr, b, 1, nullptr}});
        }
        // a short list is a choice of the panel's (a level, a kind); a long one lists the demo's rows
        for (ComboBox* l : screen.findChildren<ComboBox*>()) {
            lists_.emplace_back(l, l->ListIndex());
            if (l->ListCount() < 2 || l->ListCount() > kShortList || fixed.contains(l)) continue;
            Group group;
            for (int i = 0; i < l->ListCount(); ++i) group.push_back({nullptr, nullptr, i, l});
            groups_.push_back(std::move(group));
        }
        for (controls::LineBox* t : screen.findChildren<controls::LineBox*>()) texts_.emplace_back(t, t->Text());
    }
    static constexpr int kShortList = 8;
    const std::vector<Group>& groups() const { return groups_; }

    // Back to the defaults: the chosen options chosen again, the rest cleared, the boxes and the
    // texts as they were (last, as the options' reactions rewrite them).
    void restore() const
    {
        for (const auto& [o, chosen] : options_)
            if (o && chosen) o->setValue(true);
        for (const auto& [o, chosen] : options_)
            if (o && !chosen && o->Value()) o->setValue(false);
        for (const auto& [b, value] : boxes_)
            if (b && b->Value() != value) b->setValue(value);
        for (const auto& [l, index] : lists_)
            if (l && l->ListIndex() != index && index < l->ListCount()) l->setListIndex(index);
        for (const auto& [t, text] : texts_)
            if (t && t->Text() != text) t->setText(text);
    }

private:
    std::vector<Group> groups_;
    std::vector<std::pair<QPointer<OptionButton>, bool>> options_;
    std::vector<std::pair<QPointer<CheckBox>, int>> boxes_;
    std::vector<std::pair<QPointer<ComboBox>, int>> lists_;
    std::vector<std::pair<QPointer<controls::LineBox>, QString>> texts_;
};

// Runs the button's own code: the toolbar's print (Data_Print) or the push button of that name,
// if the screen has it and it is enabled, else every enabled member of the button array of that
// name. False when there is nothing to press.
bool fnPressReportButton(Screen& screen, const QString& button)
{
    if (button == QLatin1String("Data_Print")) {
        screen.Data_Print();
        return true;
    }
    if (controls::CaptionButton* b = fnWalkChild<controls::CaptionButton>(screen, button)) {
        if (!b->isEnabled()) return false;
        b->click();
        return true;
    }
    const QList<controls::CaptionButton*> buttons = screen.findChildren<controls::CaptionButton*>();
    // no button of that name: the members of its array ("name_0", "name_1", one report each), each pressed
    const QRegularExpression member(QStringLiteral("^%1_[0-9]+$").arg(QRegularExpression::escape(button)), QRegularExpression::CaseInsensitiveOption);
    std::vector<QPointer<controls::CaptionButton>> members;
    for (controls::CaptionButton* b : buttons)
        if (member.match(b->objectName()).hasMatch()) members.emplace_back(b);
    bool pressed = false;
    for (const QPointer<controls::CaptionButton>& b : members)
        if (b && b->isEnabled()) {
            b->click();
            pressed = true;
        }
    return pressed;
}

// A query screen as its buttons print from it: queried on its defaults, the first row of each grid
// with rows chosen.
void fnQueryAndChooseFirstRows(Screen& screen)
{
    screen.Data_Query();
    for (Spread* grid : screen.findChildren<Spread*>())
        if (grid->MaxRows() > 0) grid->SetActiveCell(1, 1);
}

// The double clicks on the first rows of the screen's grids, every column: the grid commands print
// from a row's cells.
void fnDoubleClickFirstRows(Screen& screen)
{
    for (Spread* grid : screen.findChildren<Spread*>()) {
        if (!grid->DblClick || grid->MaxRows() < 1) continue;
        for (int row = 1; row <= std::min(3, grid->MaxRows()); ++row)
            for (int col = 0; col <= grid->MaxCols(); ++col) {
                grid->SetActiveCell(col, row);
                grid->DblClick(col, row);
            }
    }
}

// A customer of the demo with one of its styles, as a clerk types them into a panel's boxes.
struct WalkCustomer {
    QString code, name, poNo, styleNo;
};

// The customer and its style typed into the panel's boxes of those names (the code boxes as the
// finder fills them); false when the screen has none of them.
bool fnTypeCustomerAndStyle(Screen& screen, const WalkCustomer& c)
{
    bool typed = false;
    for (controls::LineBox* box : screen.findChildren<controls::LineBox*>()) {
        const QString name = box->objectName().toUpper();
        const QString text = name == QLatin1String("TXTCUST_CODE") ? c.code
                             : name == QLatin1String("TXTCUST_NAME") ? c.name
                             : name == QLatin1String("TXTPO_NO")     ? c.poNo
                             : name == QLatin1String("TXTSTYLE_NO")  ? c.styleNo
                                                                     : QString();
        if (text.isEmpty() || !box->isEnabled()) continue;
        box->setText(text);
        typed = true;
    }
    return typed;
}

// An invoice of the demo with lots, as a clerk types its number into the shipment screens.
struct WalkInvoice {
    QString yymm, book, paper;
};

// The invoice's number typed into the screen's number boxes, when it has all three: its query
// then loads the invoice its print needs.
void fnTypeInvoice(Screen& screen, const WalkInvoice& invoice)
{
    std::map<QString, controls::LineBox*> boxes;
    for (controls::LineBox* box : screen.findChildren<controls::LineBox*>()) boxes[box->objectName().toUpper()] = box;
    const std::pair<const char*, QString> number[] = {{"TXTCHUL_YYMM", invoice.yymm}, {"TXTBOOK_NO", invoice.book}, {"TXTPAPER_NO", invoice.paper}};
    for (const auto& [name, text] : number)
        if (!boxes.count(QLatin1String(name)) || !boxes[QLatin1String(name)]->isEnabled() || text.isEmpty()) return;
    for (const auto& [name, text] : number) boxes[QLatin1String(name)]->setText(text);
}

// What a clerk settles on a panel before its buttons are pressed again, beyond the customer and
// style the walk types: a summary panel narrowed by a customer's organisation (a customer with
// headquarters, divisions and teams, looked up so that its lists are read, and the headquarters,
// division and team its styles carry chosen), or a subcontractor's own report.
struct WalkOrgCustomer {
    QString code, name;
    long dept = 0, part = 0, team = 0; // the units' codes, as the lists carry them
};
struct WalkSubcon {
    QString code, name;
};
struct WalkPanelSettings {
    WalkOrgCustomer orgCustomer;
    WalkSubcon subcon;
};

// Per screen, the settings a clerk makes for a scope the defaults and the entries' customer do not
// reach: the customer of an organisation with the units its styles carry (chosen by their codes,
// each list read as the one above it is chosen), or a subcontractor looked up by its name; the
// buttons then pressed at each entry of the level list (a button may set the list back, so it is
// set before every press), or through the panel's choices and their combinations with the units
// kept as settled, on a panel whose level variants have month twins.
std::vector<WalkStep> fnWalkPanelSteps(const WalkPanelSettings& with)
{
    const WalkOrgCustomer& c = with.orgCustomer;
    const auto unit = [](long code) { return QLatin1Char('@') + QString::number(code); };
    // its name alone: each step and each level entry reads the lists afresh, from the panel as it was
    const WalkSet organisation =
        fnWalkOrganisation({}, c.name, {{"cboDEPT01_NAME", unit(c.dept)}, {"cboPART01_NAME", unit(c.part)}, {"cboCUST01_NAME", unit(c.team)}});
    const auto then = fnWalkJoin;
    const WalkSet eachLevel = {{"CBOGUBUN_LIST", "*"}};
    return {
        {"KNTQ08248", {"btnKNTQ08C4_4", "btnKNTQ08C4_5", "btnKNTQ08C4_6", "btnKNTQ08C4_7", "btnKNTQ08C4_26", "BTNKNTQ08H8_3"}, then(organisation, eachLevel)},
        // the order kind "오더수주" chosen as well: its level families are the order intake's only ones
        {"KNTQ08248", {"btnKNTQ08C4_1"}, then(organisation, then({{"optKNTQ08C4_1_4", "1"}}, eachLevel))},
        {"KNTQ08249", {"btnKNTQ08HB_3_SUB_ORD", "btnKNTQ08HB_3_SUB_JIGUB", "btnKNTQ08HB_3_SUB_GJ", "btnKNTQ08HB_3_SUB_GJC"},
         then({{"TXTSUB_NAME", with.subcon.name}, {"TXTSUB_NAME", "<Enter>"}}, eachLevel)},
        {"KNTQ08247", {"BTNKNTQ08C4", "BTNKNTQ0201", "BTNKNTQ08A77", "BTNKNTQ08C5", "BTNKNTQ08A2", "btnKNTQ08H8_2", "BTNKNTQ08H8"}, organisation,
         false, {}, WalkPress::ThroughOtherChoices},
    };
}

// The combinations of a button's deciding groups (those whose single choice changed what it
// opens). A small product of their choices is pressed whole. A larger one is searched as a clerk
// narrows a report down: from each combination that opened an id the button had not opened yet,
// one choice of each other deciding group is added, as long as new ids appear; at most
// kCombinationPresses presses a button, so a panel of many groups costs about as many presses per
// id it opens as a small one. `press` presses the button on the panel as it stands and gives the
// ids it opened; nullopt when the screen is gone. `opened`: the ids the button opened so far.
constexpr std::size_t kCombinationPresses = 512;
void fnCombineDecidingGroups(const WalkScreenDefaults& defaults, const std::vector<std::size_t>& deciders, QSet<QString> opened,
                             const std::function<std::optional<QSet<QString>>()>& press)
{
    const std::vector<WalkScreenDefaults::Group>& groups = defaults.groups();
    using Combination = std::vector<std::pair<std::size_t, std::size_t>>; // (group, choice), the groups ascending
    const auto pressOn = [&](const Combination& combination) {
        defaults.restore();
        for (const auto& [g, c] : combination) groups[g][c].make();
        return press();
    };
    std::size_t product = 1;
    for (const std::size_t g : deciders)
        if ((product *= groups[g].size()) > kCombinationPresses) break;
    if (product <= kCombinationPresses) {
        std::vector<std::size_t> at(deciders.size(), 0);
        for (;;) {
            Combination combination;
            for (std::size_t k = 0; k < deciders.size(); ++k) combination.emplace_back(deciders[k], at[k]);
            if (!pressOn(combination)) return;
            std::size_t k = 0;
            for (; k < deciders.size(); ++k) {
                if (++at[k] < groups[deciders[k]].size()) break;
                at[k] = 0;
            }
            if (k == deciders.size()) return;
        }
    }
    std::deque<Combination> opening{Combination{}};
    std::set<Combination> pressed{Combination{}};
    std::size_t presses = 0;
    while (!opening.empty()) {
        const Combination from = opening.front();
        opening.pop_front();
        for (const std::size_t g : deciders) {
            if (std::any_of(from.begin(), from.end(), [g](const auto& made) { return made.first == g; })) continue;
            for (std::size_t c = 0; c < groups[g].size(); ++c) {
                Combination next = from;
                next.insert(std::upper_bound(next.begin(), next.end(), std::make_pair(g, c)), {g, c});
                if (!pressed.insert(next).second) continue;
                if (++presses > kCombinationPresses) return;
                const std::optional<QSet<QString>> ids = pressOn(next);
                if (!ids) return;
                bool newId = false;
                for (const QString& id : *ids)
                    if (!opened.contains(id)) {
                        opened << id;
                        newId = true;
                    }
                if (newId) opening.push_back(std::move(next));
            }
        }
    }
}

// The demo's values a clerk types in the walk's steps (report_walk_clerk.h), for the walk day
// `day`: the samples' customer and style and the customer's representative style with the most
// members, the customer with an organisation and the most styles, the class of the most lines
// knitted on the day and the customer and style of the most, the knitter of the most rolls of the
// day, the latest sample receipt, the customer with the most shipments of the day's month, and
// the latest invoice scanned roll by roll (its rolls' 13-character labels) with its customer.
WalkClerkValues fnWalkClerkValuesOn(const std::shared_ptr<db::Connection>& demo, const WalkCustomer& c, const QString& day)
{
    WalkClerkValues v;
    v.customerCode = c.code, v.customerName = c.name, v.poNo = c.poNo, v.styleNo = c.styleNo;
    db::DbSession s(demo);
    const auto first = [&](const QString& sql, const std::vector<db::Value>& params, std::initializer_list<QString*> into) {
        if (s.OpenResult(sql, params) && !s.EOF()) {
            int i = 0;
            for (QString* f : into) *f = s.GData(i++).trimmed();
        }
        s.MClose();
    };
    const db::Value onDay(day.toStdString()), monthStart(day.left(8).toStdString() + "01");
    first(QStringLiteral("SELECT F.MANAGER, MAX(U.EMP_KNAME) FROM MK_DAYMAKE F JOIN TCFUSER U ON U.EMP_CODE = F.MANAGER"
                         " WHERE F.JOB_DATE = ? GROUP BY F.MANAGER ORDER BY COUNT(*) DESC, F.MANAGER"),
          {onDay}, {&v.worker, &v.workerName});
    first(QStringLiteral("SELECT M.MPO_NO, MAX(J.STYLE_NO) FROM MK_MSTYLE M JOIN MK_MSTYLE_SUB S ON S.COM_CODE = M.COM_CODE AND S.MPO_NO = M.MPO_NO"
                         " LEFT JOIN MK_JSTYLE J ON J.COM_CODE = M.COM_CODE AND J.PO_NO = M.MPO_NO WHERE M.COM_CODE = ?"
                         " GROUP BY M.MPO_NO ORDER BY COUNT(*) DESC, M.MPO_NO"),
          {db::Value(c.code.toStdString())}, {&v.unionPo, &v.unionStyle});
    first(QStringLiteral("SELECT T.CODE, MAX(T.SNAME) FROM TSL15 T JOIN TSL157 O ON O.CUST_CODE = T.CODE JOIN MK_JSTYLE J ON J.COM_CODE = T.CODE"
                         " GROUP BY T.CODE ORDER BY COUNT(*) DESC, T.CODE"),
          {}, {&v.orgCode, &v.orgName});
    first(QStringLiteral("SELECT G.TG_NAME1 FROM MK_DAY_ORDER O JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = O.TG_CODE WHERE O.ORDER_DATE = ?"
                         " AND G.TG_NAME1 <> '' AND EXISTS (SELECT 1 FROM MK_DAYMAKE D WHERE D.JOB_DATE = O.ORDER_DATE"
                         " AND D.MACH_CODE = O.MACH_CODE AND D.ORD_SERL = O.ORD_SERL AND D.DAY_GUBUN = O.DAY_GUBUN)"
                         " GROUP BY G.TG_NAME1 ORDER BY COUNT(*) DESC, G.TG_NAME1"),
          {onDay}, {&v.knittedClass});
    first(QStringLiteral("SELECT O.COM_CODE, MAX(T.SNAME), O.PO_NO, MAX(J.STYLE_NO) FROM MK_DAY_ORDER O JOIN MK_DAYMAKE D"
                         " ON D.JOB_DATE = O.ORDER_DATE AND D.MACH_CODE = O.MACH_CODE AND D.ORD_SERL = O.ORD_SERL AND D.DAY_GUBUN = O.DAY_GUBUN"
                         " JOIN TSL15 T ON T.CODE = O.COM_CODE LEFT JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO"
                         " WHERE O.ORDER_DATE = ? AND ISNULL(O.SMP_NO, '') = '' GROUP BY O.COM_CODE, O.PO_NO"
                         " ORDER BY COUNT(*) DESC, O.COM_CODE, O.PO_NO"),
          {onDay}, {&v.knitCode, &v.knitName, &v.knitPo, &v.knitStyle});
    first(QStringLiteral("SELECT MAX(M.SMP_NO) FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO"), {}, {&v.sampleNo});
    first(QStringLiteral("SELECT L.COM_CODE, MAX(T.SNAME) FROM MK_CHULHA_LOT L JOIN TSL15 T ON T.CODE = L.COM_CODE"
                         " WHERE L.CHULHA_DATE >= ? AND L.CHULHA_DATE <= ? GROUP BY L.COM_CODE ORDER BY COUNT(*) DESC, L.COM_CODE"),
          {monthStart, onDay}, {&v.unbilledCode, &v.unbilledName});
    first(QStringLiteral("SELECT M.CHULHA_DATE, M.PAPER_NO, MAX(L.COM_CODE), MAX(T.SNAME) FROM MK_CHULHA_MAIN M JOIN MK_CHULHA_LOT L"
                         " ON L.CHUL_YYMM = M.CHUL_YYMM AND L.BOOK_NO = M.BOOK_NO AND L.PAPER_NO = M.PAPER_NO JOIN TSL15 T ON T.CODE = L.COM_CODE"
                         " WHERE M.CHULHA_DATE <= ? AND EXISTS (SELECT 1 FROM MK_CHULHA_SUB S WHERE S.CHUL_YYMM = M.CHUL_YYMM"
                         " AND S.BOOK_NO = M.BOOK_NO AND S.PAPER_NO = M.PAPER_NO AND S.ROLL_NUM LIKE '_____________' AND S.CHULHA_KG > 0)"
                         " GROUP BY M.CHULHA_DATE, M.BOOK_NO, M.PAPER_NO ORDER BY M.CHULHA_DATE DESC, M.BOOK_NO, M.PAPER_NO"),
          {onDay}, {&v.scannedDate, &v.scannedPaper, &v.scannedCode, &v.scannedName});
    return v;
}

// What a clerk sets on a screen before some of its buttons, for the ids the panel's defaults and
// their single choices do not reach, or reach on a day that has nothing of them: a customer with
// its organisation chosen, a grouping with its level, a period, the month last billed; a customer
// of the demo typed by its code with its name (`nameOf`). The buttons are walked on it before the
// panel's defaults, and only its ids are kept from it: the rest print from the defaults as before.
// The demo's customer 0009 has headquarters, divisions and teams, yarn in on the walk day and a
// billed November; its representative style 2026070094 (TS26-1840) has member styles, billing and
// an unbilled cut-off; its style 2026110037 (PL26-2281) has yarn in on the walk day. The mill's
// own company (0001) has its style in work 2026030038 (CR26-1294): its yarn comes in and back
// from the floor, a roll of it comes back and a round of it is received on the walk day. The
// subsidiary (0003) has forms of its own. The subcontractor 0005 (금강니트비나) is given the most
// knitting in the walk day's month and was billed for November.
std::vector<WalkStep> fnWalkKeptSteps(const std::function<QString(const QString&)>& nameOf)
{
    const WalkPress choices = WalkPress::ThroughChoices;
    const auto of = [&](const QString& code, const WalkSet& set) { return fnWalkJoin(fnWalkCustomer(code, nameOf(code)), set); };
    const WalkSet organisation = fnWalkOrganisation("0009", nameOf("0009"), {{"cboDEPT_NAME", "#1"}, {"cboPART_NAME", "#1"}, {"CBOCUST_TEAM", "#1"}});
    const WalkSet organisationWithStatus = fnWalkJoin(organisation, {{"chkBILL_3", "1"}});
    const WalkSet organisationInDetail = fnWalkJoin(organisationWithStatus, {{"chkBILL_4", "1"}});
    const WalkSet style = {{"TXTPO_NO", "2026110037"}, {"TXTSTYLE_NO", "PL26-2281"}};
    // the one customer's grouping with its detail, which only that grouping enables
    const WalkSet styleInDetail = fnWalkJoin(style, {{"optBILL_1", "1"}, {"chkBILL_2", "1"}});
    const WalkSet shippedInDetail = {
        {"TXTPO_NO", "2026100104"}, {"TXTSTYLE_NO", "JG26-2219"}, {"optBILL_1", "1"}, {"chkBILL_2", "1"}, {"optKNTQ08HV_23_1", "1"}};
    const WalkSet representative = {{"TXTPO_NO", "2026070094"}, {"TXTSTYLE_NO", "TS26-1840"}};
    // the summary panels' day of the month last billed, the customer's units chosen
    const WalkSet billedMonthUnits = fnWalkJoin(
        {{"DATNOWDate", "2026/11/30"}},
        fnWalkOrganisation({}, nameOf("0009"), {{"cboDEPT01_NAME", "#1"}, {"cboPART01_NAME", "#1"}, {"cboCUST01_NAME", "#1"}}));
    const auto billedMonthAtLevel = [&](const char* level) { return fnWalkJoin(billedMonthUnits, {{"CBOGUBUN_LIST", level}}); };
    return {
        // the receipts-and-disbursements panel: the levels below a customer
        {"KNTQ0950", {"KNTQ08HV_1", "btnKNTQ08H_8", "btnKNTQ08C4_25"},
         organisation, false, {}, choices,
         {"KNTQ08HV_5_NEW_03", "KNTQ08HV_5_NEW_04", "KNTQ08HV_5_NEW_05", "KNTQ08H_8_JAEGO_3", "KNTQ08H_8_JAEGO_4",
          "KNTQ08H_8_JAEGO_5", "KNTQ08H_8_2_NEW", "KNTQ08H_8_3_NEW", "KNTQ08H_8_4_NEW", "KNTQ08H_8_5_NEW", "KNTQ08C4_25_3", "KNTQ08C4_25_4",
          "KNTQ08C4_25_5"}},
        // ... its status ("현황") at each of them
        {"KNTQ0950", {"KNTQ08HV_1"}, organisationWithStatus, false, {}, choices,
         {"KNTQ08HV_4_NEW_01", "KNTQ08HV_4_NEW_02", "KNTQ08HV_4_NEW_03", "KNTQ08HV_4_NEW_04", "KNTQ08HV_4_NEW_05"}},
        {"KNTQ0950", {"KNTQ08HV_1"}, organisationInDetail, false, {}, choices, {"KNTQ08HV_4_NEW_03_DET", "KNTQ08HV_4_NEW_04_DET", "KNTQ08HV_4_NEW_05_DET"}},
        // ... the statement by yarn kind at its first level, the others and the physical stock from it
        {"KNTQ0950", {"KNTQ08HV_1"},
         of("0009", {{"optKNTQ08HV_1_2", "1"}, {"CBOSJ_LIST", "#1"}}), false, {}, choices,
         {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_01", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_02", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_03",
          "KNTQ08HV_4_COM_DET_NEW_SJ_DET_04", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_05", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_06",
          "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_01", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_02", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_03",
          "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_04", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_05", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_06"}},
        // ... the book stock's differences by yarn kind
        {"KNTQ0950", {"btnKNTQ08H_8"}, {{"opt_Sort01_1", "1"}, {"chkSAJONG", "1"}}, false, {}, choices, {"KNTQ08H_8_0"}},
        // ... a sales team's balances
        {"KNTQ0950", {"btnKNTQ08C4_12"}, {{"KNTQ08C4_12_1", "1"}, {"cboTEAM_NAME", "#1"}}, false, {}, choices, {"KNTQ08C4_12_TM_NEW"}},
        // ... the subsidiary's residual-yarn and offset forms, of October as the others' below
        {"KNTQ0950", {"BTNKNTI0206"}, of("0003", {{"DATNOWDate", "2026/10"}}), false, {}, choices, {"KNTI0206_1_COM_HS_NEW", "KNTI0206_2_COM_HS_NEW"}},
        // ... one customer's style with yarn in on the day
        {"KNTQ0950", {"btnKNTQ08HV_23", "btnKNTQ08H1", "KNTQ08HV_1", "btnYARN_CONV"}, of("0009", style), false, {}, choices,
         {"KNTQ08HV_2_COM_YARN_NEW", "KNTQ08H1_COM_NEW", "KNTQ08HV_COM_YARN_NEW", "KNTQ08HV_5_NEW_02", "KNTR0705_NEW"}},
        // ... the style its yarn was converted from on the walk day
        {"KNTQ0950", {"btnYARN_CONV"}, of("0009", {{"TXTPO_NO", "2026100019"}, {"TXTSTYLE_NO", "CR26-2134"}}), false, {}, choices, {"YARN_CONV_STAT_COM"}},
        {"KNTQ0950", {"btnKNTQ08HV_23"}, of("0009", styleInDetail), false, {}, choices, {"KNTQ08HV_2_COM_YARN_DET_NEW"}},
        // ... one customer's style shipped in the month
        {"KNTQ0950", {"btnKNTQ08HV_23"}, of("0002", shippedInDetail), false, {}, choices, {"KNTQ08HV_3_COM_NEW", "KNTQ08HV_3_COM_DET_NEW"}},
        // ... the month-end documents of the months the demo closed: the corrections before a close,
        // the sample settlement of the last billed month, the residual yarn and offsets of October
        {"KNTQ0950", {"btnCONV_LOG"}, {{"DATNOWDate", "2026/11"}}, false, {}, choices, {"TUIP_CONV_LOG"}},
        {"KNTQ0950", {"BTNKNTQ0230"}, of("0001", {{"DATNOWDate", "2026/11"}}), false, {}, choices, {"KNTQ0230_NEW"}},
        {"KNTQ0950", {"BTNKNTI0206"},
         of("0002", {{"DATNOWDate", "2026/10"}}), false, {}, choices, {"KNTI0206_1_CUST_NEW", "KNTI0206_1_COM_NEW", "KNTI0206_2_CUST_NEW", "KNTI0206_2_COM_NEW"}},
        // ... a representative style's overall work order
        {"KNTQ0950", {"BTNKNTQ0111"}, of("0009", representative), false, {}, choices, {"KNTQ0111_UNION"}},
        // the billing panel: the truck fees paid over the month to the day, and the month's statements
        {"KNTQ0960", {"btnButton01"},
         of("0002", {{"Opt_Term", "1"}, {"DATNOWDate1", "2026/12/01"}, {"DATNOWDate2", "2026/12/18"}}), false, {}, choices, {"KNTQ0722A", "KNTQ0722AA", "KNTQ0722C", "KNTQ0722D", "KNTQ0722_B", "KNTQ0722_T"}},
        {"KNTQ0960", {"btnButton01"},
         of("0002", {{"Opt_Term", "1"}, {"DATNOWDate1", "2026/12/01"}, {"DATNOWDate2", "2026/12/18"}, {"OptWCust", "1"}, {"ChkDetail01", "1"}}), false, {}, choices, {"KNTQ0722"}},
        {"KNTQ0960", {"btnButton01"},
         of("0002", {{"Opt_MON", "1"}}), false, {}, choices, {"KNTQ0721AA", "KNTQ0721A", "KNTQ0721", "KNTQ0721C", "KNTQ0721_B", "KNTQ0721D", "KNTQ0721_T"}},
        // ... the statements and the debit note of the month last billed
        {"KNTQ0960", {"btnKNTQ08HI5_1", "btnDebit"},
         of("0009", {{"DATNOWDate1", "2026/11/30"}}), false, {}, choices,
         {"KNTQ08HI1_1_DET_CUST_S", "KNTQ08HI1_1_DET_CUST_W", "KNTQ08HI1_1_DET_COM_S", "KNTQ08HI1_1_DET_COM_W", "KNTQ08HI1_1_DET_DEPT_S",
          "KNTQ08HI1_1_DET_DEPT_W", "KNTQ0721_TRUCK_COM_S", "KNTQ0721_TRUCK_COM_W", "KNTQ0721_TRUCK_DEPT_S", "KNTQ0721_TRUCK_DEPT_W",
          "KNTQ08HI1_2_CUST_N", "KNTQ08HI1_2_COM_N", "KNTQ08HI1_2_DEPT_N", "DEBIT_NOTE"}},
        {"KNTQ0960", {"btnDebit"}, of("0003", {{"DATNOWDate1", "2026/11/30"}}), false, {}, choices, {"DEBIT_NOTE_TEAM"}},
        // ... a representative style's billing, and one customer's levels below it
        {"KNTQ0960", {"btnKNTQ0303_1_ASK", "btnKNTQ0405_AMT", "btnKNTQ08C4_28"}, of("0009", representative), false, {}, choices,
         {"KNTQ0303_1_ASK", "KNTQ0303_1_NOASK", "KNTQ0303_1_UNION_ASK", "KNTQ0303_1_UNION_NOASK", "KNTQ0405_AMT_STYLE_NEW"}},
        {"KNTQ0960", {"btnKNTQ08C4_1"}, organisation, false, {}, choices, {"KNTQ08C4_2_3_NEW", "KNTQ08C4_2_4_NEW", "KNTQ08C4_2_5_NEW"}},
        // the invoice summary panel's headquarters level of one customer's style, the style that
        // had the walk day's business
        {"KNTQ08247", {"BTNKNTQ0201", "BTNKNTQ08A2", "BTNKNTQ08A77", "BTNKNTQ08C4", "BTNKNTQ08C5"},
         of("0001", {{"TXTPO_NO", "2026030038"}, {"TXTSTYLE_NO", "CR26-1294"}, {"CBOGUBUN_LIST", "#1"}}), false, {}, choices,
         {"KNTQ08A11_ALL_NEW_2", "KNTQ08A11_ALL_NEW_2_MON", "KNTQ08A2_ALL_NEW_2", "KNTQ08A2_ALL_NEW_2_MON", "KNTQ08A77_ALL_NEW_2",
          "KNTQ08A77_ALL_NEW_2_MON", "KNTQ08C4_ALL_NEW_2", "KNTQ08C4_ALL_NEW_2_MON", "KNTQ08C5_ALL_NEW_2", "KNTQ08C5_ALL_NEW_2_MON"}},
        // ... and of the deposits paid in, of the organisation customer: what 0001 paid in the walk
        // day's month is all against its sample style, sample work, and the panel asks for main work
        {"KNTQ08247", {"BTNKNTQ08H8"}, of("0009", {{"CBOGUBUN_LIST", "#1"}}), false, {}, choices, {"KNTQ08H8_NEW_2", "KNTQ08H8_NEW_2_MON"}},
        // the summary panels' deposits against billing, of the month last billed (a month is billed
        // at its settlement, after it): the organisation customer with its units, at each level (the
        // division's and the team's chosen first, as the level's choice among the others does not
        // keep the units)
        {"KNTQ08247", {"btnKNTQ08H8_2"}, billedMonthAtLevel("#3"), false, {}, choices, {"KNTQ08H8_2_NEW_4", "KNTQ08H8_2_NEW_4_MON"}},
        {"KNTQ08247", {"btnKNTQ08H8_2"}, billedMonthAtLevel("#4"), false, {}, choices, {"KNTQ08H8_2_NEW_5", "KNTQ08H8_2_NEW_5_MON"}},
        {"KNTQ08248", {"btnKNTQ08C4_26"}, billedMonthAtLevel("#3"), false, {}, choices, {"KNTQ08C4_26_NEW_4"}},
        {"KNTQ08248", {"btnKNTQ08C4_26"}, billedMonthAtLevel("#4"), false, {}, choices, {"KNTQ08C4_26_NEW_5"}},
        {"KNTQ08247", {"btnKNTQ08H8_2"}, billedMonthUnits, false, {}, choices,
         {"KNTQ08H8_2_NEW", "KNTQ08H8_2_NEW_1", "KNTQ08H8_2_NEW_1_MON", "KNTQ08H8_2_NEW_2", "KNTQ08H8_2_NEW_2_MON", "KNTQ08H8_2_NEW_3",
          "KNTQ08H8_2_NEW_3_MON", "KNTQ08H8_2_NEW_4", "KNTQ08H8_2_NEW_4_MON", "KNTQ08H8_2_NEW_5", "KNTQ08H8_2_NEW_5_MON", "KNTQ08H8_2_TEAM_NEW"}},
        {"KNTQ08248", {"btnKNTQ08C4_26"}, billedMonthUnits, false, {}, choices,
         {"KNTQ08C4_26_NEW", "KNTQ08C4_26_NEW_1", "KNTQ08C4_26_NEW_2", "KNTQ08C4_26_NEW_3", "KNTQ08C4_26_NEW_4", "KNTQ08C4_26_NEW_5",
          "KNTQ08C4_26_NEW_6", "KNTQ08C4_26_TG_NEW"}},
        // ... the subcontractors' billing of the month last billed, of all and of the walk's subcontractor
        {"KNTQ08249", {"btnKNTQ08HB_3_SUB_JIGUB", "btnKNTQ08HB_3_SUB_GJC"},
         {{"DATNOWDate", "2026/11"}, {"TXTSUB_NAME", "금강니트비나"}, {"TXTSUB_NAME", "<Enter>"}}, false, {}, choices,
         {"KNTQ08HB_3_SUB_CUST_JIGUB", "KNTQ08HB_3_SUB_COM_JIGUB", "KNTQ08HB_3_SUB_CUST_GJC", "KNTQ08HB_3_SUB_COM_GJC"}},
    };
}

// Every request the screens' report buttons build on the demo. Each screen that declares calls is
// opened afresh; a panel's buttons are pressed on its defaults and on each single choice of its
// option groups, check boxes and short lists, then on the combinations of the groups whose choice
// changed a button's report (fnCombineDecidingGroups), and the buttons that asked for a customer
// or a style again with `customer` typed; a query screen's print and grid commands run once, on
// its query's first rows; a print screen is shown modally. A screen's steps (sbWalkSteps) come in
// four tables: the kept steps (fnWalkKeptSteps) before the defaults, each keeping only its ids;
// the states a panel that needs more first is put in (report_walk_states.h, from `states`) before
// the customer is typed; the panel's own scope (fnWalkPanelSteps, from `panelSettings`) after; and
// last the steps of `clerk` a screen has: what a clerk chooses first for the reports those presses
// do not reach.
std::vector<PressedRequest> fnButtonRequests(ShellHarness& shell, const std::vector<app::ReportCall>& calls, const WalkCustomer& customer,
                                             const WalkInvoice& invoice = {}, const WalkPanelSettings& panelSettings = {},
                                             const std::vector<WalkStep>& clerk = {}, const walk_states::Choices& states = {})
{
    std::map<QString, QStringList> buttons; // by screen, in the order declared
    for (const app::ReportCall& call : calls)
        if (!buttons[call.screen].contains(call.button)) buttons[call.screen] << call.button;
    const std::vector<WalkStep> keptSteps = fnWalkKeptSteps([&](const QString& code) {
        db::DbSession demo(shell.session().connection());
        if (demo.OpenResult(QStringLiteral("SELECT SNAME FROM TSL15 WHERE CODE = ?"), {db::Value(code.toStdString())}) && !demo.EOF())
            return demo.GData(0).trimmed();
        return QString();
    });
    const std::vector<WalkStep> stateSteps = walk_states::fnClerkStates(states);
    const std::vector<WalkStep> panelSteps = fnWalkPanelSteps(panelSettings);
    std::vector<PressedRequest> out;
    QSet<QString> seen; // "screen button id": the first request of each is kept
    QSet<QString> keptOnly; // while a clerk's step is walked, the ids it is for
    QSet<QString> keptIds;  // "screen id" of every request kept
    QString stepScreen;
    // a step whose ids are all kept presses nothing more
    const auto stepKept = [&] {
        if (keptOnly.isEmpty()) return false;
        for (const QString& id : keptOnly)
            if (!keptIds.contains(stepScreen + QLatin1Char(' ') + id)) return false;
        return true;
    };
    ReportRequestCapture capture;
    // Each screen's pop-ups answered as a clerk goes on: an OK box closed, a question answered
    // yes (a panel's "일자별로 조회를 계속 하시겠습니까?" switches to the view its report needs).
    std::unique_ptr<platform::ScopedScriptedDialogs> dialogs;
    const auto answering = [&] {
        if (dialogs->unusedAnswers().isEmpty()) dialogs->answerMessage(platform::ID_YES);
    };
    std::vector<PressedRequest> chosen; // the requests of a screen's steps that come first
    // `first`: a step's request that is to be rendered, kept though the same request was
    const auto keep = [&](const QString& screen, const QString& button, bool first = false) {
        QSet<QString> ids;
        answering();
        for (ReportRequest& r : capture.take()) {
            const QString id = r.reportId.trimmed().toUpper();
            ids << id;
            if (!keptOnly.isEmpty() && !keptOnly.contains(id)) continue;
            const QString key = screen + QLatin1Char(' ') + button + QLatin1Char(' ') + id;
            if (!first && seen.contains(key)) continue;
            seen << key;
            keptIds << screen + QLatin1Char(' ') + id;
            (first ? chosen : out).push_back({screen, button, std::move(r)});
        }
        return ids;
    };
    const auto walk = [&](Screen* screen, const QString& id, const QStringList& pressable) {
        QPointer<Screen> alive(screen);
        answering();
        // last, what a clerk chooses first for the reports the defaults do not reach, from the
        // screen as it opened; a step's request that is to be rendered goes before the screen's
        // other presses
        const std::size_t screenStart = out.size();
        const WalkScreenDefaults opened(*screen);
        // a step's buttons each pressed once on the panel as the step left it
        const auto pressAsItStands = [&](const WalkStep& step, const std::function<void()>& again) {
            for (const QString& button : step.buttons) {
                if (!alive) return;
                again();
                if (button.startsWith(QLatin1String("Data_Print"))) {
                    fnQueryAndChooseFirstRows(*screen);
                    screen->Data_Print();
                } else if (!fnPressReportButton(*screen, button)) {
                    continue;
                }
                keep(id, button, step.first);
            }
        };
        const auto clerkSteps = [&] {
            if (!alive) return;
            // twice: a list's reaction may choose another list the first pass set back already (a
            // section chooses its department)
            sbWalkSteps(*screen, id, clerk, [&] {
                opened.restore();
                opened.restore();
            }, pressAsItStands);
            out.insert(out.begin() + std::ptrdiff_t(std::min(screenStart, out.size())), std::make_move_iterator(chosen.begin()),
                       std::make_move_iterator(chosen.end()));
            chosen.clear();
        };
        QStringList panelButtons;
        for (const QString& button : pressable) {
            if (!alive) return;
            if (button == QLatin1String("Data_Print")) {
                fnTypeInvoice(*screen, invoice);
                fnQueryAndChooseFirstRows(*screen);
                fnPressReportButton(*screen, button);
                keep(id, button);
            } else if (!button.startsWith(QLatin1String("sb"))) { // a grid command: the double clicks below
                panelButtons << button;
            }
        }
        if (alive && std::any_of(pressable.begin(), pressable.end(), [](const QString& b) { return b.startsWith(QLatin1String("sb")); })) {
            fnQueryAndChooseFirstRows(*screen);
            fnDoubleClickFirstRows(*screen);
            keep(id, QString());
        }
        if (!alive || panelButtons.isEmpty()) return clerkSteps();
        // the panel's buttons on what it shows now; the buttons that asked for a customer or a style
        const auto enumerate = [&](const QStringList& pressing, const QSet<QObject*>& fixed = {}) {
            QStringList asking;
            const auto press = [&](const QString& button) {
                if (stepKept()) return false;
                const qsizetype before = dialogs->shown().size();
                if (!fnPressReportButton(*screen, button)) return false;
                for (qsizetype i = before; i < dialogs->shown().size(); ++i) {
                    const platform::ShownDialog& d = dialogs->shown()[i];
                    if ((d.title.contains(QStringLiteral("거래처")) || d.text.contains(QStringLiteral("거래처를"))
                         || d.title.contains(QStringLiteral("스타일")) || d.title.contains(QStringLiteral("STYLE")))
                        && !asking.contains(button))
                        asking << button;
                }
                return true;
            };
            const WalkScreenDefaults defaults(*screen, fixed);
            std::map<QString, QSet<QString>> asOpened;
            for (const QString& button : pressing)
                if (press(button)) asOpened[button] = keep(id, button);
            // the groups whose single choice changes what a button opens
            std::map<QString, std::vector<std::size_t>> deciding;
            for (std::size_t g = 0; g < defaults.groups().size() && alive; ++g)
                for (const WalkScreenDefaults::Choice& choice : defaults.groups()[g]) {
                    defaults.restore();
                    choice.make();
                    for (const QString& button : pressing) {
                        if (!alive || !press(button)) continue;
                        const QSet<QString> ids = keep(id, button);
                        std::vector<std::size_t>& at = deciding[button];
                        if (ids != asOpened[button] && std::find(at.begin(), at.end(), g) == at.end()) at.push_back(g);
                    }
                }
            for (const auto& [button, deciders] : deciding) {
                if (!alive) break;
                if (deciders.size() < 2) continue; // the single choices covered it
                fnCombineDecidingGroups(defaults, deciders, asOpened[button], [&]() -> std::optional<QSet<QString>> {
                    if (!alive) return std::nullopt;
                    if (!press(button)) return QSet<QString>();
                    return keep(id, button);
                });
            }
            if (alive) defaults.restore();
            return asking;
        };
        // a step's buttons (those the screen declares) through the panel's choices from the state
        // the step left, keeping only its ids when it names them
        const auto pressThroughChoices = [&](const WalkStep& step) {
            QStringList pressing;
            for (const QString& button : step.buttons)
                if (panelButtons.contains(button)) pressing << button;
            QSet<QObject*> fixed;
            if (step.press == WalkPress::ThroughOtherChoices)
                for (const auto& [name, value] : step.set)
                    if (ComboBox* list = fnWalkChild<ComboBox>(*screen, name)) fixed << list;
            answering();
            keptOnly = QSet<QString>(step.kept.begin(), step.kept.end());
            stepScreen = id;
            enumerate(pressing, fixed);
            keptOnly.clear();
        };
        const auto pressStep = [&](const WalkStep& step, const std::function<void()>& again) {
            if (step.press == WalkPress::AsItStands) pressAsItStands(step, again);
            else pressThroughChoices(step);
        };
        // the steps of `steps` from the panel as it is now
        const auto walkSteps = [&](const std::vector<WalkStep>& steps) {
            if (!alive) return;
            const WalkScreenDefaults now(*screen);
            sbWalkSteps(*screen, id, steps, [&] { now.restore(); }, pressStep);
        };
        // the buttons a clerk prints from a state of his own first, each keeping only its ids
        walkSteps(keptSteps);
        const QStringList asking = enumerate(panelButtons);
        // the states a clerk puts a panel in first (report_walk_states.h)
        walkSteps(stateSteps);
        // again as a clerk who chose the customer and the style the entries' samples name
        if (alive && !asking.isEmpty() && fnTypeCustomerAndStyle(*screen, customer)) enumerate(asking);
        // the panel as its clerk settles it for a scope of its own
        walkSteps(panelSteps);
        clerkSteps();
    };
    // the screens a double click opens as well
    for (const app::Area* area : app::fnAreas())
        for (const app::AreaScreen& s : area->screens) shell.grant(QLatin1String(s.id));
    for (const auto& [id, pressable] : buttons) {
        if (!isScreenRegistered(id)) continue;
        if (Screen* open = fnScreenInstance(id)) open->Unload();
        dialogs.reset();
        dialogs = std::make_unique<platform::ScopedScriptedDialogs>();
        dialogs->setAnswerOkBoxes(true);
        dialogs->setFailQuestionsInTransaction(false);
        if (id.mid(3, 1) == QLatin1String("R")) {
            // a print screen, shown modally as its caller shows it
            const QString screenId = id;
            const QStringList screenButtons = pressable;
            dialogs->answerWindow(
                [&, screenId, screenButtons](QDialog& d) {
                    if (Screen* s = d.findChild<Screen*>()) walk(s, screenId, screenButtons);
                },
                QDialog::Rejected);
            fnScreenShowModal(id);
            dialogs.reset();
            continue;
        }
        Screen* screen = fnScreenLoad(id);
        if (!screen) continue;
        screen->SetFocus();
        answering();
        QPointer<Screen> alive(screen);
        walk(screen, id, pressable);
        if (alive) screen->Unload();
        dialogs.reset();
    }
    return out;
}

// The demo's rows the panels' settings name: the customer with an organisation that received the
// most yarn for its orders on the walk day, with the headquarters, division and team of those
// styles; the subcontractor given the most knitting of the walk day's month.
WalkPanelSettings fnWalkPanelSettingsOn(const std::shared_ptr<db::Connection>& demo)
{
    WalkPanelSettings out;
    const QDate today = platform::Clock::today();
    const db::Value day(today.toString(QStringLiteral("yyyy/MM/dd")).toStdString());
    db::DbSession s(demo);
    if (s.OpenResult(QStringLiteral("SELECT S.COM_CODE, C.SNAME, S.DEPT_CODE, S.PART_CODE, S.TEAM_CODE, COUNT(*) FROM MK_YARN_IPHA_MAIN M"
                                    " JOIN MK_JSTYLE S ON S.COM_CODE = M.COM_CODE AND S.PO_NO = M.PO_NO JOIN TSL15 C ON C.CODE = S.COM_CODE"
                                    " JOIN TSL157 T ON T.CUST_CODE = S.COM_CODE AND T.DEPT_CODE = S.DEPT_CODE AND T.PART_CODE = S.PART_CODE"
                                    " AND T.TEAM_CODE = S.TEAM_CODE WHERE M.IPHA_DATE = ? AND ISNULL(M.SMP_NO, '') = ''"
                                    " GROUP BY S.COM_CODE, C.SNAME, S.DEPT_CODE, S.PART_CODE, S.TEAM_CODE ORDER BY COUNT(*) DESC, S.COM_CODE"),
                     {day})
        && !s.EOF())
        out.orgCustomer = {s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed().toLong(), s.GData(3).trimmed().toLong(),
                           s.GData(4).trimmed().toLong()};
    const db::Value first(today.toString(QStringLiteral("yyyy/MM/01")).toStdString());
    if (s.OpenResult(QStringLiteral("SELECT A.SUBCON_COM, K.SNAME, COUNT(*) FROM MK_WS_STYLE_SUB A JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO"
                                    " AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP JOIN TSL15 K ON K.CODE = A.SUBCON_COM"
                                    " WHERE R.ORDER_DATE >= ? AND R.ORDER_DATE <= ? AND A.SUBCON_COM <> '0001'"
                                    " GROUP BY A.SUBCON_COM, K.SNAME ORDER BY COUNT(*) DESC, A.SUBCON_COM"),
                     {first, day})
        && !s.EOF())
        out.subcon = {s.GData(0).trimmed(), s.GData(1).trimmed()};
    return out;
}

// One demo database for every case of the program, with the partner firm's stock table the yarn
// reports read beside it (an attached file on SQLite, a schema on the server), and the report fixture.
class ReportWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::Clock::set(demoday::demoDay());
        dialogs_ = new platform::ScopedScriptedDialogs;
        const bool server = db::testsOnServer();
        shell_ = new ShellHarness(QStringLiteral("ZZWALK"), {}, !server);
        QString error;
        demoLoaded_ = fnDemoDataCopy(shell_->session(), &error);
        demoError_ = error;
        // the program reads the company header when it starts, on a database that holds it: the
        // harness's main window read it before the demo was in
        sbCompanyInfo_Load();
        try {
            // one transfer of the partner's stock, at the time the yarn screen's sample names
            const auto transfer = [](db::Connection& c) {
                c.run("INSERT INTO " + yarn::fnPartnerTableOn(c).toStdString()
                      + " (YARN_NAME, YARN_COLOR, QTY_INVENTORY, TRANS_TIME, TRANS_USER, REMARKS) VALUES ('CM', 'A', 10, '20261218090000', 'kim', '')");
            };
            if (server) {
                yarn::fnCreatePartnerTable(*shell_->session().connection());
                transfer(*shell_->session().connection());
                demo_ = shell_->session().connection();
            } else {
                partnerDir_ = new QTemporaryDir;
                const std::string file = partnerDir_->filePath(QStringLiteral("qv.db")).toStdString();
                std::string why;
                auto partner = db::Connection::open(file, &why);
                if (partner) {
                    yarn::fnCreatePartnerTable(*partner);
                    transfer(*partner);
                }
                partner.reset();
                demo_ = shell_->openWorkstation({{yarn::kPartnerDatabase, file}});
                // the screens reach the partner's table as the program's workstation does, the
                // file attached to their connection (the stock screen's query reads it first)
                gobjConnHolder->Attached = {{yarn::kPartnerDatabase, file}};
                if (!gobjConnHolder->Connect()) throw db::DbError(gobjConnHolder->ErrorText().toStdString());
            }
        } catch (const db::DbError& e) {
            demoLoaded_ = false;
            demoError_ = QString::fromStdString(e.what());
        }
        examplesDb_ = report_fixture::openDatabase();
    }
    static void TearDownTestSuite()
    {
        examplesDb_.reset();
        demo_.reset();
        delete shell_;
        delete partnerDir_;
        delete dialogs_;
        shell_ = nullptr;
        partnerDir_ = nullptr;
        dialogs_ = nullptr;
        platform::Clock::reset();
    }
    void SetUp() override { ASSERT_TRUE(demoLoaded_) << demoError_.toStdString(); }

    static WalkInput input(const QString& folder, std::vector<app::ReportCall> calls, std::vector<ReportRequest> examples = {})
    {
        return {folder, std::move(calls), std::move(examples), demo_, examplesDb_,
                platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"))};
    }

    static inline platform::ScopedScriptedDialogs* dialogs_ = nullptr;
    static inline ShellHarness* shell_ = nullptr;
    static inline QTemporaryDir* partnerDir_ = nullptr;
    static inline std::shared_ptr<db::Connection> demo_;
    static inline bool demoLoaded_ = false;
    static inline QString demoError_;
    static inline std::shared_ptr<db::Connection> examplesDb_;
};

// The ids whose request reads no row on the demo's walk day, as docs/reports.md ("The reports empty
// on the demo") lists them with their causes.
const QStringList kEmptyOnTheDemo = {};
// The summary panels' ids reached with the organisation customer's scope (fnWalkPanelSteps) that read
// no row there, as docs/reports.md lists them with their causes.
const QStringList kEmptyOnTheDemoInTheOrganisationScope = {};
// The ids no press of the walk reaches, walked with their entry's sample, as docs/reports.md lists
// them with their causes: any other id walked so fails the walk.
const QStringList kWalkedWithASample = {QStringLiteral("KNTQ0304_MAN")};

// The customers and styles a clerk chooses on the panels report_walk_states.h fills: of the
// customers whose styles stand under a headquarters, a division and a team, the one that received
// the most yarn for them on `day` (of equal names the lowest code, which its name finds first),
// with the one of those styles that received the most yarn; and the first representative style
// whose own yarn was received and issued and whose fabric was shipped; the representative style
// with the most received boxes that weighed short, its own first; the customer with the most such
// boxes received on `day`.
walk_states::Choices fnWalkStateChoicesOn(const std::shared_ptr<db::Connection>& demo, const QString& day)
{
    walk_states::Choices c;
    db::DbSession s(demo);
    const QString received = QStringLiteral("(SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN A WHERE A.COM_CODE = J.COM_CODE AND A.PO_NO = J.PO_NO%1)");
    const QString org = QStringLiteral(" FROM MK_JSTYLE J JOIN TSL15 T ON T.CODE = J.COM_CODE WHERE J.DEPT_CODE <> '' AND J.PART_CODE <> ''"
                                       " AND J.TEAM_CODE <> '' AND NOT EXISTS (SELECT 1 FROM TSL15 O WHERE O.SNAME = T.SNAME AND O.CODE < T.CODE)");
    if (s.OpenResult(QStringLiteral("SELECT J.COM_CODE, SUM(") + received.arg(QStringLiteral(" AND A.IPHA_DATE = ") + fnSqlStr(day))
                     + QStringLiteral(")") + org + QStringLiteral(" GROUP BY J.COM_CODE ORDER BY 2 DESC, 1"))
        && !s.EOF())
        c.orgCode = s.GData(0).trimmed();
    if (s.OpenResult(QStringLiteral("SELECT T.SNAME, J.PO_NO, J.STYLE_NO, ") + received.arg(QStringLiteral(" AND A.IPHA_DATE = ") + fnSqlStr(day))
                     + QStringLiteral(", ") + received.arg(QString()) + org + QStringLiteral(" AND J.COM_CODE = ") + fnSqlStr(c.orgCode)
                     + QStringLiteral(" ORDER BY 4 DESC, 5 DESC, 2")))
        for (; !s.EOF(); s.MoveNext()) {
            c.orgName = s.GData(0).trimmed();
            // a sample style's yarn is not the main work the panels show first
            if (fabric::fnIsSampleStyle(s.GData(2))) continue;
            c.orgPoNo = s.GData(1).trimmed();
            c.orgStyleNo = s.GData(2).trimmed();
            break;
        }
    if (s.OpenResult(QStringLiteral("SELECT A.SUB_COM, T.SNAME, COUNT(*) FROM MK_SUBCON_ASK A JOIN TSL15 T ON T.CODE = A.SUB_COM"
                                    " WHERE A.COM_CODE = ") + fnSqlStr(c.orgCode)
                     + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM TSL15 O WHERE O.SNAME = T.SNAME AND O.CODE < T.CODE)"
                                      " GROUP BY A.SUB_COM, T.SNAME ORDER BY 3 DESC, 1"))
        && !s.EOF()) {
        c.subCode = s.GData(0).trimmed();
        c.subName = s.GData(1).trimmed();
    }
    if (s.OpenResult(QStringLiteral(
            "SELECT J.COM_CODE, T.SNAME, J.PO_NO, J.STYLE_NO FROM MK_JSTYLE J JOIN TSL15 T ON T.CODE = J.COM_CODE"
            " WHERE J.PO_NO IN (SELECT S.MPO_NO FROM MK_MSTYLE_SUB S WHERE S.COM_CODE = J.COM_CODE)"
            " AND EXISTS (SELECT 1 FROM MK_YARN_IPHA_MAIN A WHERE A.COM_CODE = J.COM_CODE AND A.PO_NO = J.PO_NO)"
            " AND EXISTS (SELECT 1 FROM MK_INPUT_PAPER A WHERE A.COM_CODE = J.COM_CODE AND A.PO_NO = J.PO_NO)"
            " AND EXISTS (SELECT 1 FROM MK_CHULHA_LOT A WHERE A.COM_CODE = J.COM_CODE AND A.PO_NO = J.PO_NO)"
            " ORDER BY J.COM_CODE, J.PO_NO"))
        && !s.EOF()) {
        c.styleCode = s.GData(0).trimmed();
        c.styleName = s.GData(1).trimmed();
        c.stylePoNo = s.GData(2).trimmed();
        c.styleNo = s.GData(3).trimmed();
    }
    const QString shortBox = QStringLiteral(" FROM MK_YARN_SHORT T WHERE T.REAL_KG < T.BOX_KG AND T.COM_CODE = J.COM_CODE AND T.PO_NO");
    if (s.OpenResult(QStringLiteral("SELECT J.COM_CODE, C.SNAME, J.PO_NO, J.STYLE_NO, (SELECT COUNT(*)") + shortBox
                     + QStringLiteral(" = J.PO_NO), (SELECT COUNT(*)") + shortBox
                     + QStringLiteral(" IN (SELECT S.PO_NO FROM MK_MSTYLE_SUB S WHERE S.COM_CODE = J.COM_CODE AND S.MPO_NO = J.PO_NO))"
                                      " FROM MK_JSTYLE J JOIN TSL15 C ON C.CODE = J.COM_CODE"
                                      " WHERE J.PO_NO IN (SELECT S.MPO_NO FROM MK_MSTYLE_SUB S WHERE S.COM_CODE = J.COM_CODE) ORDER BY 5 DESC, 6 DESC, 1, 3"))
        && !s.EOF())
        c.weighed = {s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed(), s.GData(3).trimmed()};
    if (s.OpenResult(QStringLiteral("SELECT T.COM_CODE, C.SNAME, COUNT(*) FROM MK_YARN_SHORT T JOIN TSL15 C ON C.CODE = T.COM_CODE"
                                    " WHERE T.REAL_KG < T.BOX_KG AND T.IPHA_DATE = ")
                     + fnSqlStr(day) + QStringLiteral(" GROUP BY T.COM_CODE, C.SNAME ORDER BY 3 DESC, 1"))
        && !s.EOF())
        c.shortDay = {s.GData(0).trimmed(), s.GData(1).trimmed(), {}, {}};
    std::cout << "walk: a clerk's customer " << c.orgCode.toStdString() << " " << c.orgPoNo.toStdString() << ", style " << c.styleCode.toStdString()
              << " " << c.stylePoNo.toStdString() << ", subcontractor " << c.subCode.toStdString() << ", weighed style "
              << c.weighed.code.toStdString() << " " << c.weighed.poNo.toStdString() << ", short on the day " << c.shortDay.code.toStdString() << "\n";
    return c;
}

TEST_F(ReportWalk, TheShippedFilesKeepToTheDeclaredCalls)
{
    const std::vector<app::ReportCall> calls = app::fnReportCalls();
    ASSERT_FALSE(calls.empty());
    WalkInput in = input(report_fixture::reportsDir(), calls, fnFormatExamples());
    // the customer and style most of the entries' samples name
    WalkCustomer customer{QStringLiteral("0001"), {}, QStringLiteral("2026110078"), {}};
    {
        db::DbSession s(demo_);
        if (s.OpenResult(QStringLiteral("SELECT SNAME FROM TSL15 WHERE CODE = '0001'")) && !s.EOF()) customer.name = s.GData(0).trimmed();
        if (s.OpenResult(QStringLiteral("SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = '0001' AND PO_NO = '2026110078'")) && !s.EOF())
            customer.styleNo = s.GData(0).trimmed();
    }
    // the invoice of the demo's latest day with the most lots
    WalkInvoice invoice;
    {
        db::DbSession s(demo_);
        if (s.OpenResult(QStringLiteral("SELECT M.CHUL_YYMM, M.BOOK_NO, M.PAPER_NO, COUNT(*) FROM MK_CHULHA_MAIN M"
                                        " JOIN MK_CHULHA_LOT L ON L.CHUL_YYMM = M.CHUL_YYMM AND L.BOOK_NO = M.BOOK_NO AND L.PAPER_NO = M.PAPER_NO"
                                        " GROUP BY M.CHUL_YYMM, M.BOOK_NO, M.PAPER_NO, M.CHULHA_DATE"
                                        " ORDER BY M.CHULHA_DATE DESC, COUNT(*) DESC, M.BOOK_NO, M.PAPER_NO"))
            && !s.EOF())
            invoice = {s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed()};
    }
    const QString day = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    in.pressed = fnButtonRequests(*shell_, calls, customer, invoice, fnWalkPanelSettingsOn(demo_),
                                  fnWalkClerkTable(fnWalkClerkValuesOn(demo_, customer, day)), fnWalkStateChoicesOn(demo_, day));
    QStringList withoutRows;
    WalkFigures figures;
    in.samplesWithoutRows = &withoutRows;
    in.figures = &figures;
    const QStringList faults = fnReportWalk(in);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(figures.unrendered.isEmpty()) << "not rendered: " << figures.unrendered.join(QStringLiteral(", ")).toStdString();
    // an id that reads no row on the demo is one docs/reports.md explains; one that comes to read
    // rows may leave the list
    QSet<QString> known(kEmptyOnTheDemo.begin(), kEmptyOnTheDemo.end());
    for (const QString& id : kEmptyOnTheDemoInTheOrganisationScope) known << id;
    QStringList newlyEmpty;
    for (const QString& empty : withoutRows)
        if (!known.contains(empty.section(QLatin1Char(' '), 0, 0))) newlyEmpty << empty;
    EXPECT_TRUE(newlyEmpty.isEmpty()) << "print no line on the demo, not in docs/reports.md: " << newlyEmpty.join(QStringLiteral(", ")).toStdString();
    QSet<QString> byButtonIds;
    for (const QString& walked : figures.byButton) byButtonIds << walked.section(QLatin1Char(' '), 0, 0);
    QStringList sampleIds;
    for (const QString& walked : figures.bySample) sampleIds << walked.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(sampleIds.join(QStringLiteral(", ")).toStdString(), kWalkedWithASample.join(QStringLiteral(", ")).toStdString())
        << "walked with a sample only: " << figures.bySample.join(QStringLiteral(", ")).toStdString();
    std::cout << "walk: " << QDir(in.folder).entryList(QDir::Files).size() << " files, " << calls.size() << " report calls, "
              << in.pressed.size() << " requests pressed; ids with their buttons' requests " << byButtonIds.size() << " (" << figures.byButton.size()
              << " by id and button)"
              << ", with a sample only " << figures.bySample.size() << ", not rendered " << figures.unrendered.size() << "\n"
              << "with a sample only: " << figures.bySample.join(QStringLiteral(", ")).toStdString() << "\n"
              << "not rendered: " << figures.unrendered.join(QStringLiteral(", ")).toStdString() << "\n"
              << "without rows on the demo (" << withoutRows.size() << "): " << withoutRows.join(QStringLiteral(", ")).toStdString() << "\n";
}

// A call of a planted report T1 with one parameter without a default and one with.
app::ReportCall fnPlantedCall(const QString& id, const QStringList& formulas, int positions)
{
    return {QStringLiteral("KNTQTEST"), QStringLiteral("btnPrint"), {id}, formulas, positions,
            app::fnReportSample(id, {}, QStringList(positions, QStringLiteral("0001")))};
}

const char* const kPlanted =
    "knt-report 2\n"
    "parameter 1 CUST \"거래처\"\n"
    "parameter 2 DAY \"일자\" default \"\"\n"
    "formula TODAY \"''\"\n"
    "source\n"
    "  SELECT CODE, SNAME FROM TSL15 WHERE CODE = {?CUST}\n"
    "end source\n"
    "column CODE \"코드\"\n"
    "column SNAME \"거래처명\"\n"
    "end report\n";

TEST_F(ReportWalk, EachPlantedFaultIsNamed)
{
    struct Case {
        const char* what;
        QString file;    // the planted file's name
        QString text;    // its text
        app::ReportCall call;
        QString named;   // what the walk says of it
        std::vector<PressedRequest> pressed = {}; // what its button built
    };
    const QString good = QString::fromUtf8(kPlanted);
    QString failing = good;
    failing.replace(QStringLiteral("FROM TSL15"), QStringLiteral("FROM NO_SUCH_TABLE"));
    const std::vector<Case> cases = {
        {"well formed and called", "T1.RPT", good, fnPlantedCall("T1", {"TODAY"}, 2), ""},
        {"no caller", "T1.RPT", good, fnPlantedCall("T2", {}, 1), "T1.RPT: no call opens it"},
        {"a formula the call sets is missing", "T1.RPT", good, fnPlantedCall("T1", {"TODAY", "TOADY"}, 1),
         "T1.RPT: no formula TOADY, which KNTQTEST btnPrint sets"},
        {"a position beyond", "T1.RPT", good, fnPlantedCall("T1", {}, 3), "T1.RPT: 2 positions, KNTQTEST btnPrint fills 3"},
        {"a parameter without default not sent", "T1.RPT", good, fnPlantedCall("T1", {}, 0),
         "T1.RPT: parameter 1 CUST has no default and KNTQTEST btnPrint does not fill it"},
        {"a render that fails", "T1.RPT", failing, fnPlantedCall("T1", {}, 1), "T1.RPT: the sample of KNTQTEST btnPrint does not render"},
        {"a lower-case name", "t1.rpt", good, fnPlantedCall("T1", {}, 1), "t1.rpt: not named its id in capitals"},
        {"a lower-case extension", "T1.rpt", good, fnPlantedCall("T1", {}, 1), "T1.rpt: not named its id in capitals"},
        {"a text for zero that is a pattern", "T1.RPT",
         QString(good).replace(QStringLiteral("column SNAME \"거래처명\""), QStringLiteral("column SNAME \"거래처명\" format \"#,##0.0;-#,##0.0;\"")),
         fnPlantedCall("T1", {}, 1), "T1.RPT: format \"#,##0.0;-#,##0.0;\" prints \"-#,##0.0;\" for zero"},
        {"a file that does not read", "T1.RPT", good.chopped(QStringLiteral("end report\n").size()), fnPlantedCall("T1", {}, 1),
         "T1.RPT: does not read"},
        {"a caption a button sends without its value", "T1.RPT", good, fnPlantedCall("T1", {"TODAY"}, 1),
         "KNTQTEST btnPrint: sets TODAY to '공장명 : ', a caption without its value",
         {PressedRequest{QStringLiteral("KNTQTEST"), QStringLiteral("btnPrint"),
                         app::fnReportSample(QStringLiteral("T1"), {{QStringLiteral("TODAY"), QStringLiteral("공장명 : ")}}, {QStringLiteral("0001")})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text.toUtf8());
        file.close();
        WalkInput in = input(dir.path(), {c.call});
        in.pressed = c.pressed;
        const QStringList faults = fnReportWalk(in);
        if (c.named.isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const QString& f) { return f.startsWith(c.named); });
        EXPECT_TRUE(found) << "wanted " << c.named.toStdString() << ", got:\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// A button's request against its entry and the file: held and rendered in place of the sample
// (a code of the demo reads its row, an unknown one none), or named for what it does outside its
// button's entries; a double click's request is held by any entry of its screen.
TEST_F(ReportWalk, EachButtonsRequestIsHeldToItsEntryAndRenderedForItsSample)
{
    std::vector<db::ResultSet> codes = demo_->run("SELECT MIN(CODE) FROM TSL15");
    ASSERT_FALSE(codes.empty());
    const QString known = codes.back().text(0, 0).trimmed();
    ASSERT_FALSE(known.isEmpty());
    const auto request = [](const QString& id, const QStringList& positions) {
        return app::fnReportSample(id, {}, positions);
    };
    const auto pressed = [](const QString& button, const ReportRequest& r) { return PressedRequest{"KNTQTEST", button, r}; };
    struct Case {
        const char* what;
        QString text;
        std::vector<PressedRequest> pressed;
        QString named;             // a fault that begins so; empty: none
        QStringList withoutRows;   // what reads no row
        QStringList byButton, bySample;
    };
    QString failing = QString::fromUtf8(kPlanted);
    failing.replace(QStringLiteral("FROM TSL15"), QStringLiteral("FROM NO_SUCH_TABLE"));
    const QString good = QString::fromUtf8(kPlanted);
    // the formula TODAY in the subtitle: a request that sets it to what does not parse fails
    const QString titled = QString(good).replace(QStringLiteral("formula TODAY \"''\"\n"), QStringLiteral("formula TODAY \"''\"\nsubtitle \"{@TODAY}\"\n"));
    ReportRequest brokenToday = request("T1", {known});
    brokenToday.formulaText(QStringLiteral("TODAY"), QStringLiteral("1 +"));
    // the rows read, each printed as nothing
    const QString noLine = QStringLiteral("knt-report 2\nparameter 1 CUST \"거래처\"\nformula TODAY \"''\"\nsource\n"
                                          "  SELECT CODE, SNAME FROM TSL15 WHERE CODE = {?CUST}\nend source\n"
                                          "section reportheader height 6\n  field 0 0 40 6 \"'거래처'\"\nend section\n"
                                          "section detail height 5 suppress \"1\"\n  field 0 0 40 5 \"{CODE}\"\nend section\nend report\n");
    const std::vector<Case> cases = {
        {"no press: the sample", good, {}, "", {}, {}, {"T1 (KNTQTEST btnPrint)"}},
        {"the button's request, a known code", good, {pressed("btnPrint", request("T1", {known}))}, "", {}, {"T1 (KNTQTEST btnPrint)"}, {}},
        {"the button's request, an unknown code: no row, though the sample has one", good,
         {pressed("btnPrint", request("T1", {"ZZ#9"}))}, "", {"T1 (KNTQTEST btnPrint)"}, {"T1 (KNTQTEST btnPrint)"}, {}},
        {"every held request of an id renders: the first reads no row, the second prints lines", good,
         {pressed("btnPrint", request("T1", {"ZZ#9"})), pressed("btnPrint", request("T1", {known}))}, "", {}, {"T1 (KNTQTEST btnPrint)"}, {}},
        {"every held request of an id renders: the second reads no row, the first prints lines", good,
         {pressed("btnPrint", request("T1", {known})), pressed("btnPrint", request("T1", {"ZZ#9"}))}, "", {}, {"T1 (KNTQTEST btnPrint)"}, {}},
        {"every held request of an id renders: the second does not", titled,
         {pressed("btnPrint", request("T1", {known})), pressed("btnPrint", brokenToday)},
         "T1.RPT: the request of KNTQTEST btnPrint does not render", {}, {"T1 (KNTQTEST btnPrint)"}, {}},
        {"every button's request renders", good,
         {pressed("btnPrint", request("T1", {known})), pressed("", request("T1", {"ZZ#9"}))}, "", {},
         {"T1 (KNTQTEST btnPrint)", "T1 (KNTQTEST (double click))"}, {}},
        {"a request sent again renders once", good,
         {pressed("btnPrint", request("T1", {"ZZ#9"})), pressed("", request("T1", {"ZZ#9"}))}, "", {"T1 (KNTQTEST btnPrint)"},
         {"T1 (KNTQTEST btnPrint)"}, {}},
        {"rows read but no line printed", noLine, {pressed("btnPrint", request("T1", {known}))}, "", {"T1 (KNTQTEST btnPrint)"},
         {"T1 (KNTQTEST btnPrint)"}, {}},
        {"a position beyond the entry's", good, {pressed("btnPrint", request("T1", {known, "x"}))},
         "KNTQTEST btnPrint: its request btnPrint: fills position 2, beyond the declared 1", {}, {}, {"T1 (KNTQTEST btnPrint)"}},
        {"a formula the entry does not set", good, {pressed("btnPrint", app::fnReportSample("T1", {{"TOADY", "x"}}, {known}))},
         "KNTQTEST btnPrint: its request btnPrint: sets formula TOADY, not declared", {}, {}, {"T1 (KNTQTEST btnPrint)"}},
        {"an id its button does not open", good, {pressed("btnPrint", request("T2", {known}))}, "KNTQTEST btnPrint: opens T2, which it does not declare",
         {}, {}, {"T1 (KNTQTEST btnPrint)"}},
        {"an id another button of the screen opens", good, {pressed("btnOther", request("T1", {known}))},
         "KNTQTEST btnOther: opens T1, which it does not declare", {}, {}, {"T1 (KNTQTEST btnPrint)"}},
        {"a double click's request", good, {pressed("", request("T1", {known}))}, "", {}, {"T1 (KNTQTEST (double click))"}, {}},
        {"a request that does not render", failing, {pressed("btnPrint", request("T1", {known}))},
         "T1.RPT: the request of KNTQTEST btnPrint does not render", {}, {"T1 (KNTQTEST btnPrint)"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("T1.RPT")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text.toUtf8());
        file.close();
        WalkInput in = input(dir.path(), {fnPlantedCall("T1", {"TODAY"}, 1)});
        in.calls.front().sample = request("T1", {known});
        in.pressed = c.pressed;
        QStringList withoutRows;
        WalkFigures figures;
        in.samplesWithoutRows = &withoutRows;
        in.figures = &figures;
        const QStringList faults = fnReportWalk(in);
        if (c.named.isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const QString& f) { return f.startsWith(c.named); }))
                << "wanted " << c.named.toStdString() << ", got:\n" << faults.join(QLatin1Char('\n')).toStdString();
        }
        const auto text = [](const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); };
        EXPECT_EQ(text(withoutRows), text(c.withoutRows));
        EXPECT_EQ(text(figures.byButton), text(c.byButton));
        EXPECT_EQ(text(figures.bySample), text(c.bySample));
    }
}

// An entry that opens two ids, its sample aimed at the first and no press reaching either: both
// render with the sample, the second re-aimed at its own file, and a second file that does not
// render is named.
TEST_F(ReportWalk, EveryIdOfAnEntryRendersWithItsSampleReAimed)
{
    const QString good = QString::fromUtf8(kPlanted);
    QString failing = good;
    failing.replace(QStringLiteral("FROM TSL15"), QStringLiteral("FROM NO_SUCH_TABLE"));
    struct Case {
        const char* what;
        QString second; // T2's text
        QString named;  // a fault that begins so; empty: none
        QStringList bySample;
    };
    const std::vector<Case> cases = {
        {"both files render", good, "", {"T1 (KNTQTEST btnPrint)", "T2 (KNTQTEST btnPrint)"}},
        {"the second does not render", failing, "T2.RPT: the sample of KNTQTEST btnPrint does not render",
         {"T1 (KNTQTEST btnPrint)", "T2 (KNTQTEST btnPrint)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const auto& [name, text] : {std::pair{QStringLiteral("T1.RPT"), good}, std::pair{QStringLiteral("T2.RPT"), c.second}}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        }
        app::ReportCall call = fnPlantedCall("T1", {}, 1);
        call.reports << QStringLiteral("T2");
        WalkInput in = input(dir.path(), {call});
        WalkFigures figures;
        in.figures = &figures;
        const QStringList faults = fnReportWalk(in);
        if (c.named.isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const QString& f) { return f.startsWith(c.named); }))
                << "wanted " << c.named.toStdString() << ", got:\n" << faults.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(figures.bySample.join(QStringLiteral(" | ")).toStdString(), c.bySample.join(QStringLiteral(" | ")).toStdString());
        EXPECT_TRUE(figures.unrendered.isEmpty()) << figures.unrendered.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_F(ReportWalk, AnIdACallOpensWithoutAFileAndAVariantsBaseAreSeen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto plant = [&](const QString& name, const QString& text) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    plant(QStringLiteral("T1.RPT"), QString::fromUtf8(kPlanted));
    const QStringList missing = fnReportWalk(input(dir.path(), {fnPlantedCall("T1", {}, 1), fnPlantedCall("T9", {}, 1)}));
    EXPECT_TRUE(missing.contains(QStringLiteral("KNTQTEST btnPrint: opens T9, which has no file"))) << missing.join('\n').toStdString();

    // A file whose second statement names a base reaches that base: the base has its caller.
    EXPECT_EQ(fnBaseOf(report_fixture::reportPath(QStringLiteral("SAMPLE01"))), QString());
    plant(QStringLiteral("T3.RPT"), QStringLiteral("knt-report 2\nbase T1\nend report\n"));
    EXPECT_EQ(fnBaseOf(dir.filePath(QStringLiteral("T3.RPT"))), QStringLiteral("T1"));
}

// The day's shipment sales on the demo (KNTQ0404_AMT_COM's source) against the invoices the
// shipment screen's finder lists for the day (KNTI0225): per customer the same kilograms, a return
// invoice counting minus; a plain day and one with returns.
TEST_F(ReportWalk, TheDaysShipmentSalesWeighWhatTheShipmentScreenListsForTheDay)
{
    std::vector<db::ResultSet> returns =
        demo_->run("SELECT CHULHA_DATE, COUNT(*) FROM MK_CHULHA_LOT WHERE BOOK_NO = 'R1' GROUP BY CHULHA_DATE ORDER BY 2 DESC, 1 DESC");
    ASSERT_FALSE(returns.empty());
    ASSERT_GT(returns.back().rowCount(), 0u) << "the demo has returns";
    const QString returnDay = returns.back().text(0, 0).trimmed();
    for (const QString& day : {QStringLiteral("2026/11/28"), returnDay}) {
        SCOPED_TRACE(day.toStdString());
        const QStringList positions = {day, "", "", "", "", "", "", "", "3", "1", "", "", ""};
        const db::ResultSet sales = reports::fnShipSales(*demo_, positions);
        std::map<QString, double> reported;
        for (std::size_t r = 0; r < sales.rowCount(); ++r) reported[sales.text(r, 0).trimmed()] += sales.text(r, 12).toDouble();

        fabric::InvoiceFindConditions find;
        find.date = day;
        const std::string listed = ("SELECT G.COM_CODE, SUM(" + fabric::fnSignedLineKg(QStringLiteral("G")) + "), SUM(CASE WHEN J.BOOK_NO = 'R1' "
                                    "THEN 1 ELSE 0 END) " + fabric::fnInvoiceFindFrom(find) + " GROUP BY G.COM_CODE")
                                       .toStdString();
        std::vector<db::ResultSet> got = demo_->run(listed);
        ASSERT_FALSE(got.empty());
        const db::ResultSet& invoices = got.back();
        std::map<QString, double> onTheList;
        int returnLines = 0;
        for (std::size_t r = 0; r < invoices.rowCount(); ++r) {
            onTheList[invoices.text(r, 0).trimmed()] = invoices.text(r, 1).toDouble();
            returnLines += invoices.text(r, 2).toInt();
        }
        ASSERT_FALSE(onTheList.empty());
        if (day == returnDay) {
            EXPECT_GT(returnLines, 0) << "the finder lists the day's returns";
        }
        ASSERT_EQ(reported.size(), onTheList.size());
        for (const auto& [customer, kg] : onTheList) EXPECT_NEAR(reported[customer], kg, 0.005) << customer.toStdString();
    }
}

// The defect report's grand total line prints the rate of its sums under 불량율, as its footer
// does, on the demo's month: before, the line left the column empty (a rate cannot be summed).
TEST_F(ReportWalk, TheDefectReportsTotalLinePrintsItsRate)
{
    auto r = report::Report::open(report_fixture::reportPath(QStringLiteral("KNTQ0510_NEW")));
    const QString day = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    r->addParameterValue(1, day.left(8) + QStringLiteral("01"));
    r->addParameterValue(2, day);
    r->addParameterValue(12, QStringLiteral("0"));
    r->addParameterValue(13, QStringLiteral("0"));
    r->refresh(demo_);
    ASSERT_FALSE(r->data().rows.empty());
    const QString pages = report::describePages(*r, r->layout());
    // the rate column's total on the grand total line, and the footer's rate of the totals
    const QRegularExpression total(QStringLiteral("text ([0-9.]+),([0-9.]+) [^\\n]*\"합   계\""));
    const QRegularExpressionMatch line = total.match(pages);
    ASSERT_TRUE(line.hasMatch()) << pages.toStdString();
    const QRegularExpression caption(QStringLiteral("text ([0-9.]+),[0-9.]+ [^\\n]*\"불량율\""));
    const QRegularExpressionMatch column = caption.match(pages);
    ASSERT_TRUE(column.hasMatch());
    const QRegularExpression cell(QStringLiteral("text %1,%2 [^\\n]*\"([0-9.,]+)\"").arg(QRegularExpression::escape(column.captured(1)), QRegularExpression::escape(line.captured(2))));
    const QRegularExpressionMatch rate = cell.match(pages);
    ASSERT_TRUE(rate.hasMatch()) << "no rate on the total line\n" << pages.toStdString();
    EXPECT_TRUE(pages.contains(QStringLiteral("불량율(합계) : ") + rate.captured(1))) << rate.captured(1).toStdString();
    EXPECT_NE(rate.captured(1), QStringLiteral("0.00"));
}

// The production and unit-price adjustment over the demo's year: its total line prints both
// 달성률, each the rate of its sums, and the two stand on one scale. A machine's standard amount
// is its target kilograms at a price the mill's rounds charge, so whatever the machines knitted,
// the amount's rate lies near the kilograms' (the rounds' prices lie within 0.7 and 1.3 times
// the middle one); the demo's target amounts were a fortieth of its prices, and the amount's
// rate read some forty times the kilograms'.
TEST_F(ReportWalk, TheAdjustmentsTwoRatesStandOnOneScale)
{
    auto r = report::Report::open(report_fixture::reportPath(QStringLiteral("KNTQ0301_SCHEDULE_22")));
    const QString day = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    const QStringList values = {day, "", "", "1", "", "", "0", "2", "1", "23"};
    for (int i = 0; i < values.size(); ++i) r->addParameterValue(i + 1, values[i]);
    r->refresh(demo_);
    ASSERT_FALSE(r->data().rows.empty());
    const report::ReportLayout& layout = r->layout();
    const QList<report::ColumnDef>& columns = r->definition().columns;
    const auto cellOf = [&](const report::PageLayout& page, const report::Band& band, const char* field) {
        for (int c = 0; c < columns.size(); ++c) {
            if (columns[c].field != QLatin1String(field)) continue;
            for (const report::PlacedItem& item : page.items)
                if (item.kind == report::PlacedItem::Kind::Text && std::abs(item.rect.left() - layout.columnLefts()[c]) < 1e-6
                    && item.rect.top() >= band.top - 1e-6 && item.rect.top() < band.top + band.height - 1e-6)
                    return item.lines.join(QString()).remove(QLatin1Char(','));
        }
        return QString();
    };
    const report::PageLayout& last = layout.pages().back();
    ASSERT_EQ(last.bands.back().kind, report::Band::Kind::GrandTotal);
    const QString kg = cellOf(last, last.bands.back(), "QTY_RATE"), amount = cellOf(last, last.bands.back(), "AMT_RATE");
    ASSERT_FALSE(kg.isEmpty()) << "no rate of the kilograms on the total line";
    ASSERT_FALSE(amount.isEmpty()) << "no rate of the amount on the total line";
    const double byKg = kg.toDouble(), byAmount = amount.toDouble();
    ASSERT_GT(byKg, 0);
    EXPECT_GT(byAmount / byKg, 0.7) << kg.toStdString() << " % of the kilograms, " << amount.toStdString() << " % of the amount";
    EXPECT_LT(byAmount / byKg, 1.3) << kg.toStdString() << " % of the kilograms, " << amount.toStdString() << " % of the amount";
}

} // namespace
