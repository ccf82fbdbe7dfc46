#pragma once
// A disk that fills up under a writer, with no file system of its own and no root: the process's
// file size limit makes every write past it fail in the system's write call ("File too large"),
// as a full disk fails one ("No space left on device"). The signal the limit raises is ignored,
// so that the write fails instead of ending the process.
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include <QFile>

namespace disktest {

// Lowers this process's limit to `bytes` while it lives (every file this process writes meanwhile
// is held to it), and puts the limit and the signal back after.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &kept_);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &keptSignal_);
        rlimit lowered = kept_;
        lowered.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &kept_);
        sigaction(SIGXFSZ, &keptSignal_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return set_; }

private:
    rlimit kept_{};
    struct sigaction keptSignal_ {};
    bool set_ = false;
};

// The same limit for a child process only, as a QProcess child modifier (run between fork and
// exec, so it calls only what is safe there).
inline std::function<void()> childFileSizeLimit(rlim_t bytes)
{
    return [bytes] {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, nullptr);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

// The file a failed write must leave as it was: "the old file" at `path`, readable by its owner's
// group as well (not what a new file gets), so that a replacement that loses them shows.
inline bool plantOldFile(const QString& path)
{
    QFile old(path);
    if (!old.open(QIODevice::WriteOnly) || old.write("the old file") != 12) return false;
    old.close();
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

} // namespace disktest
