/*
 * Changes single values in an INI file that QSettings also reads, leaving the lines it does not
 * edit as they are. Edits are queued in memory; save then locks the folder, reads the file afresh,
 * applies the edits in order to its lines and renames a complete new copy over the old one. Values
 * are escaped on the way out, while groups and keys are compared and written as given. Path
 * helpers beside it clean a path and choose the default file.
 */
#include "platform/ini_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isHexDigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Writes two digits at all times, so byte 0x1f becomes \x1f and 0x01 becomes \x01.
void appendHexEscape(std::string& out, unsigned char c)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 15];
}

// '\r' counts as a blank, so headers and keys match in files with "\r\n" line ends too. A text of
// blanks gives an empty one.
std::string trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// A file's lines, a group's header and its key lines as QSettings reads them.
struct Lines {
    std::vector<std::string> text;

    // Splits at '\n' and leaves a '\r' in the line. "a\nb" and "a\nb\n" both give two lines, and
    // empty content gives none.
    static Lines of(const std::string& content)
    {
        Lines lines;
        for (size_t at = 0; at < content.size();) {
            size_t end = content.find('\n', at);
            if (end == std::string::npos) end = content.size();
            lines.text.push_back(content.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }

    // Ends each line with '\n', so a last line that had none gains one.
    std::string joined() const
    {
        std::string data;
        for (const std::string& line : text) data += line + "\n";
        return data;
    }

    // A '[' as the first character after blanks is enough; a line without its ']' still ends the
    // section before it.
    static bool isHeader(const std::string& line)
    {
        const std::string t = trimmed(line);
        return !t.empty() && t[0] == '[';
    }

    bool headerOf(size_t i, const std::string& group) const { return trimmed(text[i]) == "[" + group + "]"; }

    // The key is the text before the first '=', so " a = b=c" holds key "a". Comment lines,
    // headers and lines without '=' hold none; case matters.
    bool keyLine(size_t i, const std::string& key) const
    {
        const std::string t = trimmed(text[i]);
        if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return false;
        const size_t eq = t.find('=');
        return eq != std::string::npos && trimmed(t.substr(0, eq)) == key;
    }

    // The first line of each of the group's sections and the line after it ends.
    std::vector<std::pair<size_t, size_t>> sections(const std::string& group) const
    {
        // A group may stand in the file more than once. Each pair is half-open, and its two
        // numbers are equal when the header has no lines under it.
        std::vector<std::pair<size_t, size_t>> found;
        for (size_t i = 0; i < text.size(); ++i) {
            if (!headerOf(i, group)) continue;
            size_t end = i + 1;
            while (end < text.size() && !isHeader(text[end])) ++end;
            found.emplace_back(i + 1, end);
        }
        return found;
    }

    // The line of the group's key, in the first of its sections that holds it.
    std::optional<size_t> find(const std::string& group, const std::string& key) const
    {
        for (const auto& [begin, end] : sections(group))
            for (size_t i = begin; i < end; ++i)
                if (keyLine(i, key)) return i;
        return std::nullopt;
    }
};

// A file that does not exist reads as empty and succeeds, so that save can create it. Another
// failure returns false, which keeps save from replacing content it could not read.
bool readFile(const std::string& path, std::string& content)
{
    content.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return errno == ENOENT;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) content.append(buffer, n);
    // fread returns 0 at the end and on an error alike. Without this check a partly read file
    // would be written back shortened.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Makes the parents first: for "/a/b" it makes "/a", then "/a/b". EEXIST is accepted because
// another process may make the folder between the stat and the mkdir.
bool makeFolders(const std::string& folder)
{
    if (folder.empty()) return true;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) return false;
    return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped. A signal is
// retried; a return of 0 counts as failure, or the loop might never end.
bool writeAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A new copy beside the file, flushed to the disk, then renamed over it, with the mode of the file
// it replaces; a new file is made with the process's umask applied by the system (reading the
// umask means setting it, which another thread could see).
bool replaceFile(const std::string& path, const std::string& data)
{
    static std::atomic<unsigned> serial{0};
    std::string temp;
    int fd = -1;
    // The process id and the serial keep processes and threads apart, and O_EXCL refuses a name
    // already there, such as a leftover copy. Such a name leads to the next serial, up to 100
    // tries; other errors give up at once.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(serial++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    struct stat old {};
    // With no old file, the mode given by open stands. Otherwise the copy must take over the old
    // permission bits, or the replacement fails.
    bool written = ::stat(path.c_str(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
    // The data must reach the disk before the rename; after a power loss the name could otherwise
    // stand for an incomplete file.
    written = written && writeAll(fd, data) && ::fdatasync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // The copy lies in the same folder, so the rename is atomic: a reader opens the old file or
    // the whole new one. On failure the copy is removed and the old file remains.
    if (written && closed && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

} // namespace

// Turns a value into the text after '='. For example, a,b becomes "a,b" in quotes, and @x becomes
// @@x. Bytes from 0x80 up pass unchanged, as UTF-8.
std::string iniValueText(const std::string& utf8)
{
    if (utf8.empty()) return {};
    // QSettings trims blanks around a plain value and reads ',' as a list and ';' as a comment: in
    // quotes each of them is a character. A leading '@' marks a typed value, quoted or not; a
    // second one makes it a character.
    const bool quoted = utf8.front() == ' ' || utf8.back() == ' ' || utf8.find_first_of(",;=\"") != std::string::npos;
    std::string out;
    out.reserve(utf8.size() + 3);
    if (quoted) out += '"';
    if (utf8.front() == '@') out += '@';
    // After a numeric escape a hexadecimal digit would be read as part of it: it is escaped too.
    bool afterNumber = false;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        bool number = false;
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case 0: out += "\\0"; number = true; break;
        default:
            // Byte 0x01 followed by "fz" gives \x01\x66z: the f is escaped because it follows a
            // number, and the z ends the run.
            if (c < 0x20 || c == 0x7f || (afterNumber && isHexDigit(c))) {
                appendHexEscape(out, c);
                number = true;
            } else {
                out += ch;
            }
        }
        afterNumber = number;
    }
    if (quoted) out += '"';
    return out;
}

// Works on the text alone and does not resolve symbolic links. "/a/./b/../c" gives "/a/c", and a
// relative path is put after the current folder.
std::string absoluteCleanPath(const std::string& path)
{
    std::string full = path;
    if (full.empty() || full[0] != '/') {
        char cwd[PATH_MAX];
        full = std::string(::getcwd(cwd, sizeof cwd) ? cwd : "/") + "/" + full;
    }
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= full.size()) {
        size_t next = full.find('/', at);
        if (next == std::string::npos) next = full.size();
        const std::string part = full.substr(at, next - at);
        if (part == "..") {
            if (parts.empty() || parts.back() == "..")
                parts.push_back(part); // above the root, kept as QDir keeps it
            else
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = next + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

// A KNT_REGISTRY that is not empty wins and is returned as it stands. Otherwise the file lies
// under XDG_CONFIG_HOME, if that is an absolute path, or under .config in HOME.
std::string registryDefaultPath()
{
    const char* set = std::getenv("KNT_REGISTRY");
    if (set && *set) return set;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string config;
    if (xdg && xdg[0] == '/') {
        config = xdg;
    } else {
        const char* home = std::getenv("HOME");
        config = std::string(home ? home : "") + "/.config";
    }
    return config + "/knt/HSCONF_VIET.ini";
}

// Queues the edit; the file stays untouched until save. When a key is set twice, the later value
// wins, since edits are applied in order.
void IniEdit::set(const std::string& group, const std::string& key, const std::string& utf8Value)
{
    edits_.push_back({group, key, utf8Value});
}

// nullopt means that the line goes, unlike an empty value, which leaves "key=".
void IniEdit::remove(const std::string& group, const std::string& key) { edits_.push_back({group, key, std::nullopt}); }

bool IniEdit::save()
{
    if (edits_.empty()) return true;
    const size_t slash = path_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    if (!makeFolders(folder)) return false;
    // The lock is on the folder because the rename puts a new file in place of the old one, and a
    // lock on the old file would not hold back those who open the new one. It binds just those who
    // take it too.
    const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) return false;
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {}

    bool ok = false;
    std::string content;
    // Read under the lock, so that values saved by another holder of it since are kept.
    if (readFile(path_, content)) {
        Lines lines = Lines::of(content);
        bool changed = false;
        for (const Edit& edit : edits_) {
            const std::string line = edit.value ? edit.key + "=" + iniValueText(*edit.value) : std::string();
            // Looked up anew for each edit, because an earlier one may have moved the lines.
            if (const auto i = lines.find(edit.group, edit.key)) {
                if (!edit.value) {
                    lines.text.erase(lines.text.begin() + long(*i));
                    changed = true;
                } else if (lines.text[*i] != line) {
                    lines.text[*i] = line;
                    changed = true;
                }
                continue;
            }
            if (!edit.value) continue;
            const auto sections = lines.sections(edit.group);
            if (!sections.empty()) {
                // After the group's last value, before the blank lines that part it from the next.
                size_t i = sections.front().second;
                while (i > sections.front().first && trimmed(lines.text[i - 1]).empty()) --i;
                // With [g], a=1, a blank line and [h], the new line goes in at index 2, right
                // after a=1.
                lines.text.insert(lines.text.begin() + long(i), line);
            } else {
                // A blank line parts the new group from the text before it, unless the file is
                // empty or already ends in one.
                if (!lines.text.empty() && !trimmed(lines.text.back()).empty()) lines.text.emplace_back();
                lines.text.push_back("[" + edit.group + "]");
                lines.text.push_back(line);
            }
            changed = true;
        }
        // Edits that change nothing leave the file unwritten and still succeed.
        ok = !changed || replaceFile(path_, lines.joined());
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    // After a failure the edits stay queued, so save can be called again.
    if (ok) edits_.clear();
    return ok;
}

} // namespace platform
