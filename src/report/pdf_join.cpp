/*
 * Joins PDF documents by copying their objects under new numbers, leaving the streams' bytes
 * alone. parse() reads a document's cross-reference table into a Part and throws ReportError for
 * layouts the join cannot handle. joinPdfDocuments() first maps old numbers to new ones for all
 * parts, since references may point forward, then writes one page tree for all pages, copies the
 * other kept objects through renumbered() and ends with a fresh table and trailer. Parts point
 * into the caller's byte arrays, which must outlive them.
 */
#include "report/pdf_join.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "report/report_definition.h"

namespace report {

namespace {

[[noreturn]] void fail(const QString& what)
{
    throw ReportError(QStringLiteral("cannot join PDF parts: %1").arg(what));
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' || c == '%';
}

// The characters that make up a token; renumbered() also uses this to see where a number or
// keyword begins and ends.
bool isRegular(char c)
{
    return !isSpace(c) && !isDelimiter(c);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the tokens of the cross-reference table and the trailer, which hold no strings.
class Tokens {
public:
    Tokens(const QByteArray& data, qsizetype at) : data_(data), at_(at) {}
    // Returns an empty token at the end of the data, so a loop over tokens must stop on that
    // itself.
    QByteArray next()
    {
        while (at_ < data_.size() && isSpace(data_[at_])) ++at_;
        const qsizetype start = at_;
        if (at_ < data_.size() && isDelimiter(data_[at_])) {
            // "<<", ">>" and a name's slash stand alone; a name's letters follow as a token
            at_ += (at_ + 1 < data_.size() && (data_[at_] == '<' || data_[at_] == '>') && data_[at_ + 1] == data_[at_]) ? 2 : 1;
            return data_.mid(start, at_ - start);
        }
        while (at_ < data_.size() && isRegular(data_[at_])) ++at_;
        return data_.mid(start, at_ - start);
    }
    // The empty token at the end of the data is no number either, so a table cut short ends in
    // this error.
    qint64 number()
    {
        bool ok = false;
        const qint64 n = next().toLongLong(&ok);
        if (!ok || n < 0) fail(QStringLiteral("a number expected in the cross-reference table"));
        return n;
    }

private:
    const QByteArray& data_;
    qsizetype at_;
};

// One parsed document. Once parse() returns, `objects` is sorted by position in the file and
// `index` leads from a number to its place there. Valid object numbers run from 1 to `size` - 1; 0
// stands for none, as in `info` when the trailer names no information object.
struct Part {
    const QByteArray* data = nullptr;
    qsizetype xref = 0;
    int size = 0;
    int root = 0;
    int info = 0;
    int pages = 0;
    // The page objects' numbers in page order.
    QList<int> kids;
    // each object in use, in the order of the file: number and its bytes' range
    struct Object {
        int number;
        qsizetype begin;
        qsizetype end;
    };
    std::vector<Object> objects;
    std::vector<int> index; // object number -> place in `objects`, -1 when free

    // The bytes begin with the object's own "N 0 obj" line. Number 0 fails as well, so a reference
    // that referenceAfter() did not find is reported here.
    QByteArray body(int number) const
    {
        if (number <= 0 || number >= size || index[number] < 0) fail(QStringLiteral("object %1 is missing").arg(number));
        const Object& o = objects[index[number]];
        return data->mid(o.begin, o.end - o.begin);
    }
};

// Returns the object number that follows the first occurrence of `key`, or 0 if there is no key or
// no reference of generation 0 right after it. "/Pages 12 0 R" gives 12. The 40 bytes leave ample
// room for one reference and spare converting the whole object.
int referenceAfter(const QByteArray& body, const char* key)
{
    static const QRegularExpression reference(QStringLiteral("^\\s*(\\d+)\\s+0\\s+R"));
    const qsizetype at = body.indexOf(key);
    if (at < 0) return 0;
    const auto m = reference.match(QString::fromLatin1(body.mid(at + qstrlen(key), 40)));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

Part parse(const QByteArray& data, int which)
{
    Part p;
    p.data = &data;
    const QString name = QStringLiteral("part %1").arg(which + 1);
    if (!data.startsWith("%PDF-")) fail(name + QStringLiteral(" is not a PDF document"));
    // The last one counts, because updates to a PDF are appended with a table of their own.
    const qsizetype start = data.lastIndexOf("startxref");
    if (start < 0) fail(name + QStringLiteral(" has no cross-reference table"));
    Tokens tail(data, start + 9);
    p.xref = tail.number();
    // A document with a cross-reference stream is turned away here, since an object and not "xref"
    // stands at that offset.
    if (p.xref >= start || data.mid(p.xref, 4) != "xref") fail(name + QStringLiteral(" has no cross-reference table where it says"));
    Tokens t(data, p.xref + 4);
    const qint64 first = t.number();
    const qint64 count = t.number();
    // One section starting at object 0 is required, so that an entry's place in the table is its
    // object number. The upper limit holds before the index is allocated.
    if (first != 0 || count < 1 || count > 10000000) fail(name + QStringLiteral(": a cross-reference table in sections"));
    p.size = int(count);
    p.index.assign(p.size, -1);
    for (int n = 0; n < p.size; ++n) {
        const qint64 offset = t.number();
        t.number(); // generation
        const QByteArray kind = t.next();
        if (kind == "n") {
            if (offset <= 0 || offset >= p.xref) fail(name + QStringLiteral(": object %1 outside the file").arg(n));
            p.index[n] = int(p.objects.size());
            // The end is not known until the objects are sorted by position.
            p.objects.push_back({n, qsizetype(offset), 0});
        } else if (kind != "f") {
            fail(name + QStringLiteral(": a cross-reference entry of an unknown kind"));
        }
    }
    // A second section would begin with a number here and not with "trailer".
    if (t.next() != "trailer") fail(name + QStringLiteral(": a cross-reference table in sections"));
    if (t.next() != "<<") fail(name + QStringLiteral(": no trailer"));
    // A key arrives as two tokens, the slash and the name. Values are read along with their key,
    // and stray tokens are skipped.
    for (QByteArray key = t.next(); key != ">>"; key = t.next()) {
        if (key.isEmpty()) fail(name + QStringLiteral(": the trailer does not end"));
        if (key != "/") continue;
        const QByteArray k = t.next();
        if (k == "Size") {
            if (t.number() != p.size) fail(name + QStringLiteral(": the trailer's size differs from the table"));
        } else if (k == "Root" || k == "Info") {
            const int ref = int(t.number());
            t.number();
            if (t.next() != "R") fail(name + QStringLiteral(": the trailer's %1 is not a reference").arg(QString::fromLatin1(k)));
            (k == "Root" ? p.root : p.info) = ref;
        } else {
            // Other keys are refused because a plain copy could not honour them: /Prev points to
            // an earlier table, and /Encrypt means encrypted strings and streams.
            fail(name + QStringLiteral(": the trailer holds /%1").arg(QString::fromLatin1(k)));
        }
    }
    // Each object runs to where the next one begins (streams hold any bytes, so none is searched).
    std::vector<Part::Object> sorted = p.objects;
    // The table is in the order of numbers, not of positions. Objects at 15, 300 and 120 end at
    // 120, at the table and at 300.
    std::sort(sorted.begin(), sorted.end(), [](const Part::Object& a, const Part::Object& b) { return a.begin < b.begin; });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        sorted[i].end = i + 1 < sorted.size() ? sorted[i + 1].begin : p.xref;
        // This also establishes generation 0 and a header of known length, which renumbered()
        // skips without looking at it again.
        const QByteArray head = QByteArray::number(sorted[i].number) + " 0 obj";
        if (!data.mid(sorted[i].begin, head.size()).startsWith(head) || sorted[i].end - sorted[i].begin <= head.size())
            fail(name + QStringLiteral(": object %1 is not where the table says").arg(sorted[i].number));
    }
    p.objects = std::move(sorted);
    // Sorting moved the objects, so their places are entered anew; body() must not be called
    // before this.
    for (std::size_t i = 0; i < p.objects.size(); ++i) p.index[p.objects[i].number] = int(i);

    p.pages = referenceAfter(p.body(p.root), "/Pages");
    const QByteArray tree = p.body(p.pages);
    if (!tree.contains("/Type /Pages")) fail(name + QStringLiteral(": the catalog names no page tree"));
    const qsizetype kidsAt = tree.indexOf("/Kids");
    const qsizetype open = tree.indexOf('[', kidsAt);
    const qsizetype close = tree.indexOf(']', open);
    if (kidsAt < 0 || open < 0 || close < 0) fail(name + QStringLiteral(": the page tree lists no pages"));
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (const auto& m : ref.globalMatch(QString::fromLatin1(tree.mid(open + 1, close - open - 1)))) p.kids << m.captured(1).toInt();
    const qsizetype countAt = tree.indexOf("/Count");
    // A count equal to the number of entries fits a flat tree; in a tree with levels it counts the
    // pages below as well.
    if (countAt < 0 || Tokens(tree, countAt + 6).number() != p.kids.size()) fail(name + QStringLiteral(": the page tree's count differs from its pages"));
    // The join rewrites the top node alone, so all its kids must be pages. body() also fails here
    // for a kid that is not in the table.
    for (int kid : p.kids)
        if (p.body(kid).contains("/Type /Pages")) fail(name + QStringLiteral(": a page tree in levels"));
    return p;
}

// The object's bytes with its own number and every reference outside strings and its stream
// renumbered by `map` (0: an object left out, which nothing kept may name).
QByteArray renumbered(const QByteArray& object, int number, const std::vector<int>& map)
{
    // Throwing here keeps a reference to a dropped object, such as a later part's catalog, from
    // reaching the joined document.
    const auto mapped = [&](qint64 n) {
        if (n <= 0 || n >= qint64(map.size()) || map[n] == 0) fail(QStringLiteral("object %1 names an object left out").arg(number));
        return map[n];
    };
    QByteArray out;
    out.reserve(object.size() + 16);
    const QByteArray head = QByteArray::number(number) + " 0 obj";
    out += QByteArray::number(mapped(number)) + " 0 obj";
    const qsizetype n = object.size();
    // Starting behind the header also means that a character before `i` exists for the tests
    // below.
    qsizetype i = head.size();
    while (i < n) {
        const char c = object[i];
        // Text that merely looks like a reference, as in "(see 3 0 R)", must stay as it is.
        if (c == '(') {
            // a literal string, its brackets balanced unless escaped
            const qsizetype from = i;
            int depth = 0;
            for (; i < n; ++i) {
                if (object[i] == '\\') {
                    // Skips the escaped character, so that "\)" does not close the string.
                    ++i;
                    continue;
                }
                if (object[i] == '(') ++depth;
                if (object[i] == ')' && --depth == 0) break;
            }
            // A string left open runs to the object's end; the limit also covers a backslash as
            // the last byte.
            i = std::min(n, i + 1);
            out += object.mid(from, i - from);
            continue;
        }
        if (c == '<' && i + 1 < n && object[i + 1] == '<') {
            out += "<<"; // a dictionary, not a hexadecimal string
            i += 2;
            continue;
        }
        // Hexadecimal strings are copied whole, so their digits are not taken for object numbers.
        if (c == '<') {
            const qsizetype end = object.indexOf('>', i);
            const qsizetype to = end < 0 ? n : end + 1;
            out += object.mid(i, to - i);
            i = to;
            continue;
        }
        // The tests on both sides keep "endstream" or a longer name from matching. The dictionary
        // comes before the stream, so a /Length given as a reference has been renumbered by now.
        if (c == 's' && object.mid(i, 6) == "stream" && (i == 0 || !isRegular(object[i - 1])) && i + 6 < n && (object[i + 6] == '\n' || object[i + 6] == '\r')) {
            out += object.mid(i); // the stream's bytes as they are
            return out;
        }
        // A digit after a regular character belongs to a longer token: in "/F1 7 0 R" the 1 is
        // part of the name and the 7 starts a reference.
        if (isDigit(c) && !isRegular(object[i - 1])) {
            // "N G R": a reference; anything else starting with a digit is copied as one token
            qsizetype j = i;
            while (j < n && isDigit(object[j])) ++j;
            qsizetype k = j;
            while (k < n && isSpace(object[k])) ++k;
            qsizetype g = k;
            while (g < n && isDigit(object[g])) ++g;
            qsizetype r = g;
            while (r < n && isSpace(object[r])) ++r;
            // For "12 0 R" at i = 0, j is 2, k 3, g 4 and r 5; with map[12] = 40 the output is "40
            // 0 R". In "[0 0 612 792]" r lands on a digit, so just the first number is copied and
            // the next one is tried in turn.
            if (j < n && !isRegular(object[j]) && k > j && g > k && r > g && r < n && object[r] == 'R' && (r + 1 >= n || !isRegular(object[r + 1]))) {
                if (object.mid(k, g - k).toInt() != 0) fail(QStringLiteral("object %1 names an object of a later generation").arg(number));
                out += QByteArray::number(mapped(object.mid(i, j - i).toLongLong())) + " 0 R";
                i = r + 1;
                continue;
            }
            while (i < n && isRegular(object[i])) out += object[i++];
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace

// The numbers are those within `document` itself, in page order; joining gives the pages other
// numbers.
QList<int> pdfPageObjects(const QByteArray& document)
{
    return parse(document, 0).kids;
}

QByteArray joinPdfDocuments(const QList<QByteArray>& parts)
{
    if (parts.isEmpty()) fail(QStringLiteral("no parts"));
    std::vector<Part> parsed;
    parsed.reserve(parts.size());
    for (int k = 0; k < parts.size(); ++k) parsed.push_back(parse(parts[k], k));
    // A single part comes back byte for byte, but only after parse() has accepted it.
    if (parsed.size() == 1) return parts.front();

    // New numbers in the order the objects are written: the first part's page tree stands for
    // every part's, the later parts' catalogs and information are left out.
    std::vector<std::vector<int>> maps;
    // Numbers start at 1, because 0 is the head of the free list and marks a left-out object in
    // the maps.
    int next = 1;
    int tree = 0;
    for (std::size_t k = 0; k < parsed.size(); ++k) {
        const Part& p = parsed[k];
        std::vector<int> map(p.size, 0);
        for (const Part::Object& o : p.objects) {
            if (o.number == p.pages) {
                // Later parts map their tree to this number, so the /Parent of their pages leads
                // to the joint tree. If two parts each hold catalog 1, tree 2 and page 3 in that
                // order, the first keeps 1, 2, 3 and the second maps to 0, 2, 4.
                if (k == 0) tree = next++;
                map[o.number] = tree;
            } else if (k == 0 || (o.number != p.root && o.number != p.info)) {
                map[o.number] = next++;
            }
        }
        maps.push_back(std::move(map));
    }

    QByteArray out;
    qsizetype total = 0;
    for (const QByteArray& part : parts) total += part.size();
    out.reserve(total + 1024);
    // Everything before the first object, so the joined document states the first part's PDF
    // version.
    out += parts.front().left(parsed.front().objects.front().begin); // the header
    std::vector<qsizetype> offsets(next, 0);
    QList<int> kids;
    // Pages follow the order of the parts and, within a part, its own page order.
    for (std::size_t k = 0; k < parsed.size(); ++k)
        for (int kid : parsed[k].kids) kids << maps[k][kid];
    for (std::size_t k = 0; k < parsed.size(); ++k) {
        const Part& p = parsed[k];
        for (const Part::Object& o : p.objects) {
            const int number = maps[k][o.number];
            // Must skip just what the numbering above left out or shared, so that each new number
            // gets one object and one offset.
            if (number == 0 || (o.number == p.pages && k > 0)) continue;
            offsets[number] = out.size();
            if (o.number == p.pages) {
                // The tree is written anew with type, kids and count alone, so the pages must
                // carry their own size and resources.
                out += QByteArray::number(number) + " 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
                for (int kid : kids) out += QByteArray::number(kid) + " 0 R\n";
                out += "]\n/Count " + QByteArray::number(kids.size()) + "\n>>\nendobj\n";
            } else {
                out += renumbered(p.data->mid(o.begin, o.end - o.begin), o.number, maps[k]);
            }
        }
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(next) + "\n0000000000 65535 f \n";
    // A table entry must be exactly 20 bytes, hence the padding and the blank before the line
    // break: offset 1234 becomes "0000001234 00000 n ".
    for (int n = 1; n < next; ++n) out += QByteArray::number(offsets[n]).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(next) + "\n";
    // The first part's catalog and information object are kept, so its map has numbers for them.
    if (parsed.front().info) out += "/Info " + QByteArray::number(maps[0][parsed.front().info]) + " 0 R\n";
    out += "/Root " + QByteArray::number(maps[0][parsed.front().root]) + " 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace report
