/*
 * Rewrites the numbers in a workbook's worksheets to the shortest text that reads back as the same
 * double. The file is read whole and split into its zip parts; worksheets are unpacked, respelled
 * and packed again, while the other parts keep their packed bytes. The archive is then put
 * together anew, with fresh offsets, and saved over the old one. All of this happens in memory
 * until the save, so a failure on the way leaves the file on disk as it was.
 */
#include "controls/grid/xlsx_numbers.h"

#include <QFile>
#include <QSaveFile>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>
#include <zlib.h>

namespace controls {
namespace {

constexpr quint32 kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50;
constexpr quint16 kDataDescriptorFlag = 0x0008;
// The fixed part of each record; names, extra fields and comments of varying length follow it.
constexpr int kLocalHeaderSize = 30, kCentralHeaderSize = 46, kEndSize = 22;

quint16 read16(const QByteArray& b, qsizetype at)
{
    // Zip fields are little-endian: the bytes 34 12 give 0x1234. Without the uchar casts a byte
    // from 0x80 up could be sign-extended and spoil the high bits. The caller checks that the
    // bytes lie within the array.
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}

quint32 read32(const QByteArray& b, qsizetype at)
{
    return quint32(read16(b, at)) | quint32(read16(b, at + 2)) << 16;
}

void put16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void put32(QByteArray& out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// One part of the archive as its central directory describes it, with its stored bytes.
struct ZipPart {
    quint16 madeBy = 0, needed = 0, flags = 0, method = 0, time = 0, date = 0, internalAttrs = 0;
    quint32 crc = 0, packedSize = 0, size = 0, externalAttrs = 0;
    // The extra field exists twice, in the directory and before the data, and the two may differ,
    // so both are kept. The data stays as packed by the method above.
    QByteArray name, extra, comment, localExtra, data;
};

// Walks from the end record to the directory and from there to each part's local header. Gives
// nothing when a record is out of bounds or lacks its signature, so a caller never sees half a
// list.
std::optional<std::vector<ZipPart>> readParts(const QByteArray& zip, QByteArray* comment)
{
    // the end record stands last, behind a comment of at most 65535 bytes
    qsizetype end = -1;
    // Searched backwards from the last place where the 22-byte record fits; a file shorter than
    // that never enters the loop.
    for (qsizetype at = zip.size() - kEndSize; at >= 0 && at >= zip.size() - kEndSize - 0xFFFF; --at)
        if (read32(zip, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    if (end < 0)
        return std::nullopt;
    const quint16 disk = read16(zip, end + 4), directoryDisk = read16(zip, end + 6);
    const quint16 count = read16(zip, end + 10);
    const quint32 directorySize = read32(zip, end + 12), directoryAt = read32(zip, end + 16);
    const quint16 commentSize = read16(zip, end + 20);
    // Archives over several disks and the all-ones values by which Zip64 says that the real number
    // stands elsewhere are refused, as only the classic fields are read here. The sums are made in
    // qsizetype so that they do not wrap at 32 bits.
    if (disk != 0 || directoryDisk != 0 || count == 0xFFFF || directoryAt == 0xFFFFFFFF
        || qsizetype(directoryAt) + qsizetype(directorySize) > end || end + kEndSize + commentSize > zip.size())
        return std::nullopt;
    *comment = zip.mid(end + kEndSize, commentSize);
    std::vector<ZipPart> parts;
    parts.reserve(count);
    qsizetype at = directoryAt;
    for (int i = 0; i < count; ++i) {
        if (at + kCentralHeaderSize > end || read32(zip, at) != kCentralHeader)
            return std::nullopt;
        ZipPart p;
        p.madeBy = read16(zip, at + 4);
        p.needed = read16(zip, at + 6);
        p.flags = read16(zip, at + 8);
        p.method = read16(zip, at + 10);
        p.time = read16(zip, at + 12);
        p.date = read16(zip, at + 14);
        p.crc = read32(zip, at + 16);
        p.packedSize = read32(zip, at + 20);
        p.size = read32(zip, at + 24);
        const quint16 nameSize = read16(zip, at + 28), extraSize = read16(zip, at + 30), noteSize = read16(zip, at + 32);
        p.internalAttrs = read16(zip, at + 36);
        p.externalAttrs = read32(zip, at + 38);
        const quint32 localAt = read32(zip, at + 42);
        if (p.packedSize == 0xFFFFFFFF || p.size == 0xFFFFFFFF || localAt == 0xFFFFFFFF
            || at + kCentralHeaderSize + nameSize + extraSize + noteSize > end)
            return std::nullopt;
        p.name = zip.mid(at + kCentralHeaderSize, nameSize);
        p.extra = zip.mid(at + kCentralHeaderSize + nameSize, extraSize);
        p.comment = zip.mid(at + kCentralHeaderSize + nameSize + extraSize, noteSize);
        at += kCentralHeaderSize + nameSize + extraSize + noteSize;
        if (qsizetype(localAt) + kLocalHeaderSize > zip.size() || read32(zip, localAt) != kLocalHeader)
            return std::nullopt;
        // The local name and extra lengths decide where the data begins, and the extra length may
        // differ from the directory's. The packed size comes from the directory, since a local
        // header with a data descriptor may hold zero there.
        const quint16 localNameSize = read16(zip, localAt + 26), localExtraSize = read16(zip, localAt + 28);
        const qsizetype dataAt = qsizetype(localAt) + kLocalHeaderSize + localNameSize + localExtraSize;
        if (dataAt + qsizetype(p.packedSize) > zip.size())
            return std::nullopt;
        p.localExtra = zip.mid(localAt + kLocalHeaderSize + localNameSize, localExtraSize);
        p.data = zip.mid(dataAt, p.packedSize);
        parts.push_back(std::move(p));
    }
    return parts;
}

// Unpacks a stored or deflated part; any other method gives nothing.
std::optional<QByteArray> inflated(const ZipPart& p)
{
    if (p.method == 0)
        return p.data;
    if (p.method != Z_DEFLATED)
        return std::nullopt;
    QByteArray out(qsizetype(p.size), Qt::Uninitialized);
    z_stream s{};
    // Negative window bits mean a raw deflate stream without the zlib header and checksum, which
    // is how zip stores it.
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p.data.constData()));
    s.avail_in = uInt(p.data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    // The buffer has exactly the size the directory states, so one call must reach the end of the
    // stream; a longer stream runs out of room and a shorter one fails the total_out test.
    const int result = inflate(&s, Z_FINISH);
    const bool whole = result == Z_STREAM_END && s.total_out == p.size;
    inflateEnd(&s);
    if (!whole || crc32(0, reinterpret_cast<const Bytef*>(out.constData()), uInt(out.size())) != p.crc)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> deflated(const QByteArray& data)
{
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // With deflateBound bytes of room, a single call with Z_FINISH can complete the stream.
    QByteArray out(qsizetype(deflateBound(&s, uLong(data.size()))), Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    const int result = deflate(&s, Z_FINISH);
    const uLong written = s.total_out;
    deflateEnd(&s);
    if (result != Z_STREAM_END)
        return std::nullopt;
    out.truncate(qsizetype(written));
    return out;
}

bool isWorksheet(const QByteArray& name)
{
    // The 14 is the length of "xl/worksheets/": xl/worksheets/sheet1.xml passes, while a file in a
    // folder below it does not.
    return name.startsWith("xl/worksheets/") && name.endsWith(".xml") && name.indexOf('/', 14) < 0;
}

// Builds the parts and the directory side by side, because each directory entry needs the offset
// at which its part begins in the new file. The order of the puts is the record layout itself and
// must not change.
QByteArray written(const std::vector<ZipPart>& parts, const QByteArray& comment)
{
    QByteArray out, directory;
    for (const ZipPart& p : parts) {
        const auto at = quint32(out.size());
        // the sizes stand in the header, so no descriptor follows the data
        const quint16 flags = p.flags & ~kDataDescriptorFlag;
        put32(out, kLocalHeader);
        for (quint16 v : {p.needed, flags, p.method, p.time, p.date})
            put16(out, v);
        for (quint32 v : {p.crc, p.packedSize, p.size})
            put32(out, v);
        put16(out, quint16(p.name.size()));
        put16(out, quint16(p.localExtra.size()));
        out += p.name;
        out += p.localExtra;
        out += p.data;
        put32(directory, kCentralHeader);
        for (quint16 v : {p.madeBy, p.needed, flags, p.method, p.time, p.date})
            put16(directory, v);
        for (quint32 v : {p.crc, p.packedSize, p.size})
            put32(directory, v);
        for (qsizetype v : {p.name.size(), p.extra.size(), p.comment.size()})
            put16(directory, quint16(v));
        put16(directory, 0); // disk
        put16(directory, p.internalAttrs);
        put32(directory, p.externalAttrs);
        put32(directory, at);
        directory += p.name;
        directory += p.extra;
        directory += p.comment;
    }
    const auto directoryAt = quint32(out.size());
    out += directory;
    put32(out, kEndOfDirectory);
    // Two disk numbers, both zero, then the count of parts twice: on this disk and in total.
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(parts.size()));
    put16(out, quint16(parts.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryAt);
    put16(out, quint16(comment.size()));
    out += comment;
    return out;
}

} // namespace

// Only the text between the value tags of plain number cells is replaced. For example
// 9.949999999999999 reads as the same double as 9.95 and becomes 9.95, whereas 0.30000000000000004
// is a different double from 0.3 and stays.
QByteArray fnSheetShortNumbers(const QByteArray& xml)
{
    QByteArray out;
    out.reserve(xml.size());
    // Everything before this position is already in the output; the untouched stretches between
    // numbers are copied in one piece.
    qsizetype copied = 0;
    qsizetype at = 0;
    while ((at = xml.indexOf("<c ", at)) >= 0) {
        const qsizetype tagEnd = xml.indexOf('>', at);
        if (tagEnd < 0)
            break;
        // a cell of another type (a shared text, a flag, a formula's text) names it; a number none
        const QByteArrayView tag(xml.constData() + at, tagEnd - at);
        at = tagEnd + 1;
        // Cells without content, cells with a type and cells whose first child is not a value,
        // such as a formula, are passed over. The search goes on behind their opening tag.
        if (tag.endsWith('/') || tag.contains(QByteArrayView(" t=\"")) || !QByteArrayView(xml).sliced(at).startsWith("<v>"))
            continue;
        const qsizetype from = at + 3, to = xml.indexOf("</v>", from);
        if (to < 0)
            break;
        const char* first = xml.constData() + from;
        const char* last = xml.constData() + to;
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        char shortest[32];
        // Without a format, to_chars picks the shorter of plain and exponent notation: 100000
        // comes out as 1e+05, which the test below turns away, so the cell keeps 100000.
        const auto [stop, failed] = std::to_chars(shortest, shortest + sizeof shortest, value);
        const qsizetype length = stop - shortest;
        // a spelling with an exponent is left as the writer made it
        if (error == std::errc() && end == last && failed == std::errc() && length < to - from
            && !std::memchr(shortest, 'e', std::size_t(length))) {
            out.append(xml.constData() + copied, from - copied);
            out.append(shortest, length);
            // The closing tag is not copied yet; it goes out with the next stretch or with the
            // rest at the end.
            copied = to;
        }
        at = to;
    }
    out.append(xml.constData() + copied, xml.size() - copied);
    return out;
}

// True also when no number needed shortening, in which case the file is not written at all.
bool fnWorkbookShortNumbers(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray zip = in.readAll();
    in.close();
    QByteArray comment;
    std::optional<std::vector<ZipPart>> parts = readParts(zip, &comment);
    if (!parts)
        return false;
    bool changed = false;
    for (ZipPart& p : *parts) {
        if (!isWorksheet(p.name))
            continue;
        const std::optional<QByteArray> xml = inflated(p);
        if (!xml)
            return false;
        const QByteArray respelled = fnSheetShortNumbers(*xml);
        if (respelled == *xml)
            continue;
        const std::optional<QByteArray> packed = deflated(respelled);
        if (!packed)
            return false;
        p.method = Z_DEFLATED;
        // The checksum and the size describe the unpacked text, the packed size the deflated
        // bytes; all have to change together with the data, or readers reject the part.
        p.crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(respelled.constData()), uInt(respelled.size())));
        p.size = quint32(respelled.size());
        p.packedSize = quint32(packed->size());
        p.data = *packed;
        changed = true;
    }
    if (!changed)
        return true;
    // the new file takes the old one's place whole, or not at all
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = written(*parts, comment);
    // Returning without commit drops the temporary file and keeps the old workbook.
    if (out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

} // namespace controls
