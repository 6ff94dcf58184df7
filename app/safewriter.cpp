/*
 * Writes a file whole or not at all. open() first works out what the destination name stands for,
 * then makes a locked temporary in the same folder: unnamed through O_TMPFILE where this process
 * can later link it through /proc, otherwise with a short random hidden name. Writes go straight
 * to that descriptor. commit() syncs it when the rules ask, and place() gives it the final name by
 * rename, no-replace rename, hard link or a look and then a rename, chosen by the Existing rule
 * and by what the file system supports. Only the first failure is kept, for result() and reason(),
 * and discard() ends every path.
 */
#include "app/safewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Our temporaries, when they need a name: short, so that beside a name of
// the longest length the folder allows there is always room for one.
const char TempPrefix[] = ".zantrel-";
const char TempSuffix[] = ".part";

// Set by setUnnamedTemporaries and read by canLinkUnnamed each time a temporary is made; atomic so
// a change made on one thread is seen by writers on another.
std::atomic<bool> unnamedAllowed{true};

QByteArray encoded(const QString &path)
{
    // The POSIX calls below take bytes in the file system's encoding, not a QString.
    return QFile::encodeName(path);
}

QString randomTempName()
{
    // A 64-bit number in base 36 has at most 13 digits (36^13 exceeds 2^64), so with the
    // 9-character prefix and the 5-character suffix a name is at most 27 characters.
    QString random = QString::number(QRandomGenerator::global()->generate64(), 36);
    return QLatin1String(TempPrefix) + random + QLatin1String(TempSuffix);
}

// Whether this process can give an unnamed file a name (linkat through /proc).
bool canLinkUnnamed()
{
#ifdef O_TMPFILE
    // Checked once per process: without /proc/self/fd an unnamed file could never be given a name,
    // so named temporaries are used instead.
    static const bool procThere = ::access("/proc/self/fd", X_OK) == 0;
    return procThere && unnamedAllowed.load();
#else
    return false;
#endif
}

// Removes temporaries a crashed run left in folder, once per folder and run.
// A live writer holds a lock on its temporary, so only orphans are taken.
void sweepOrphans(const QString &folder)
{
    // The folder is marked under the mutex before the sweep, so two threads writing into one
    // folder do not both sweep it; the set is never cleared, so a folder is swept at most once per
    // run.
    static QMutex mutex;
    static QSet<QString> swept;
    {
        QMutexLocker lock(&mutex);
        if (swept.contains(folder))
            return;
        swept.insert(folder);
    }
    // QDir::Hidden is needed because every temporary name begins with a dot.
    const QStringList names = QDir(folder).entryList(
        {QLatin1String(TempPrefix) + "*" + QLatin1String(TempSuffix)},
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QByteArray path = encoded(folder + "/" + name);
        // O_NONBLOCK keeps a FIFO with a matching name from blocking the open, and O_NOFOLLOW
        // makes the open fail on a link.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held, named;
        // The file is unlinked only when it is a regular file, no writer holds its lock (a live
        // writer makes the LOCK_NB flock fail), and the name still leads to the same inode, so a
        // name swapped after the open is left alone.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::lstat(path.constData(), &named) == 0 && named.st_ino == held.st_ino
            && named.st_dev == held.st_dev)
            ::unlink(path.constData());
        ::close(fd);
    }
}

} // namespace

// Default rules: whatever holds the name is replaced, a link included, the file gets fresh
// permissions, and it is synced before it is named.
SafeWriter::SafeWriter(const QString &path, QObject *parent) : SafeWriter(path, Rules(), parent)
{
}

SafeWriter::SafeWriter(const QString &path, Rules rules, QObject *parent)
    : QIODevice(parent), m_path(path), m_rules(rules)
{
}

SafeWriter::~SafeWriter()
{
    // An unnamed temporary vanishes when its descriptor closes; a named one is unlinked.
    discard();
}

void SafeWriter::setUnnamedTemporaries(bool allowed)
{
    unnamedAllowed = allowed;
}

// Later failures keep the first cause in result() and reason(). It always returns false, so
// callers can return its value directly.
bool SafeWriter::fail(Result result, const QString &reason)
{
    if (!m_failed) {
        m_failed = true;
        m_result = result;
        m_reason = reason;
        setErrorString(reason);
    }
    return false;
}

bool SafeWriter::failErrno(Result result, int error)
{
    // qt_error_string gives the system's own message for the error number, such as the one for
    // ENOSPC.
    return fail(result, qt_error_string(error));
}

// Decides which name the file takes, from what stands under the destination.
bool SafeWriter::resolveTarget()
{
    const QFileInfo info(m_path);
    m_target = info.absoluteFilePath();
    struct stat st;
    // lstat does not follow links, so a dangling link counts as something under the name. With
    // nothing there the new file simply takes the name; any other error, such as EACCES, is the
    // folder's.
    if (::lstat(encoded(m_target).constData(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        return failErrno(FolderUnwritable, errno);
    }
    // KeepExisting refuses whatever lstat found, with an empty reason that callers fill in
    // themselves.
    if (m_rules.existing == KeepExisting)
        return fail(Taken, QString());
    if (S_ISLNK(st.st_mode)) {
        if (m_rules.link == ReplaceLink)
            return true;
        // Both sides are canonical, so /a/link leading to /a/b.txt stays in the folder. A dangling
        // link has an empty canonical path and is refused in the same way as one that leads to
        // another folder.
        const QString linked = info.canonicalFilePath();
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (linked.isEmpty() || QFileInfo(linked).absolutePath() != folder)
            return fail(LinkLeadsOut, QString());
        // The file the link names becomes the target and is looked at again, so the type checks
        // below apply to it rather than to the link.
        m_target = linked;
        if (::lstat(encoded(m_target).constData(), &st) != 0)
            return failErrno(FolderUnwritable, errno);
    }
    // For a folder, EISDIR supplies the system's words; every other kind of file that is not
    // regular gets its own text.
    if (S_ISDIR(st.st_mode))
        return failErrno(NotAFile, EISDIR);
    if (!S_ISREG(st.st_mode))
        return fail(NotAFile, tr("It is not a regular file."));
    if (m_rules.keepPermissions) {
        // A file its owner made read-only stays as it is.
        if (::access(encoded(m_target).constData(), W_OK) != 0)
            return failErrno(WriteFailed, errno);
        // Only the permission bits are kept, setuid, setgid and sticky included (07777); open()
        // puts them on the temporary with fchmod.
        m_mode = int(st.st_mode & 07777);
    }
    return true;
}

// A new hidden file of our own in the target's folder, locked while we write.
bool SafeWriter::createNamed(QString *path)
{
    const QString folder = QFileInfo(m_target).absolutePath();
    // Up to 32 random names are tried. EEXIST just moves on to the next name; any other error from
    // open is the folder's answer.
    for (int attempt = 0; attempt < 32; ++attempt) {
        const QString candidate = folder + "/" + randomTempName();
        // With O_CREAT and O_EXCL the open fails with EEXIST when anything has the name, a link
        // included, so the file is always a new one of ours.
        const int fd = ::open(encoded(candidate).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return failErrno(FolderUnwritable, errno);
        }
        // A link count of zero after the lock is how a sweep that came first shows; that
        // descriptor is dropped and a new name is tried.
        struct stat st;
        // A sweep of another run may have taken it before our lock.
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        *path = candidate;
        return true;
    }
    // When all 32 names are taken, the failure is reported with EEXIST's words.
    return failErrno(FolderUnwritable, EEXIST);
}

bool SafeWriter::createTemporary()
{
    const QString folder = QFileInfo(m_target).absolutePath();
    // The sweep runs before our own temporary exists, so it can never take it.
    sweepOrphans(folder);
#ifdef O_TMPFILE
    if (canLinkUnnamed()) {
        // O_TMPFILE is given the folder and returns a file that has no name; m_tempPath stays
        // empty, which place() reads as an unnamed temporary.
        const int fd = ::open(encoded(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            m_fd = fd;
            return true;
        }
        // A file system without unnamed files says so in one of these ways;
        // anything else (no folder, no right, no room) is the folder's answer.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return failErrno(FolderUnwritable, errno);
    }
#endif
    // Also reached when the file system refused an unnamed file in one of the three ways above.
    return createNamed(&m_tempPath);
}

bool SafeWriter::open(OpenMode)
{
    // While already open, a second open is refused.
    if (isOpen())
        return false;
    // The failure state is reset here, so a writer whose earlier attempt failed can be opened
    // again.
    m_failed = false;
    m_result = Written;
    m_reason.clear();
    // The target is resolved first, so the rules can stop everything before any file is made, and
    // the temporary then goes into the target's folder, which may be the folder a followed link
    // names.
    if (!resolveTarget() || !createTemporary())
        return false;
    // m_mode is set only when keepPermissions holds; otherwise the temporary keeps 0666 less the
    // umask.
    if (m_mode >= 0 && ::fchmod(m_fd, mode_t(m_mode)) != 0) {
        failErrno(WriteFailed, errno);
        discard();
        return false;
    }
    // Unbuffered, so every QIODevice::write reaches writeData at once and a failure shows in its
    // return value.
    return QIODevice::open(ReadWrite | Unbuffered);
}

qint64 SafeWriter::writeData(const char *data, qint64 maxSize)
{
    // Once anything has failed, writes are refused, and commit() will discard the file.
    if (m_failed)
        return -1;
    qint64 done = 0;
    // Short writes are continued until all maxSize bytes are down, and an EINTR is simply retried.
    while (done < maxSize) {
        const ssize_t n = ::write(m_fd, data + done, size_t(maxSize - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The system's own words: "No space left on device", not a guess.
            failErrno(WriteFailed, errno);
            return -1;
        }
        done += n;
    }
    return done;
}

qint64 SafeWriter::readData(char *data, qint64 maxSize)
{
    for (;;) {
        // A read cut off by a signal is tried again; end of file returns 0 and an error returns
        // -1.
        const ssize_t n = ::read(m_fd, data, size_t(maxSize));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

bool SafeWriter::seek(qint64 pos)
{
    // The descriptor moves first, and QIODevice's own position follows only when that worked.
    if (m_fd < 0 || ::lseek(m_fd, off_t(pos), SEEK_SET) < 0)
        return false;
    return QIODevice::seek(pos);
}

qint64 SafeWriter::size() const
{
    struct stat st;
    // Taken from the descriptor, so the size counts everything written whatever the current
    // position; it is 0 when the writer is closed or fstat fails.
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

bool SafeWriter::place()
{
    const QByteArray target = encoded(m_target);
#ifdef O_TMPFILE
    // An unnamed temporary is linked into the folder through its /proc/self/fd entry, which
    // AT_SYMLINK_FOLLOW resolves to the open file itself.
    if (m_tempPath.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        // linkat never replaces a name: a taken one gives EEXIST, so KeepExisting is settled in a
        // single step.
        if (m_rules.existing == KeepExisting) {
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
                return true;
            return errno == EEXIST ? fail(Taken, QString()) : failErrno(WriteFailed, errno);
        }
        // Replacing needs a name to rename from.
        const QString folder = QFileInfo(m_target).absolutePath();
        // Up to 33 tries (attempt 0 to 32), each under a new random name. Once the link succeeds
        // m_tempPath holds that name, so discard() unlinks it if the rename below fails.
        for (int attempt = 0; m_tempPath.isEmpty(); ++attempt) {
            const QString candidate = folder + "/" + randomTempName();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, encoded(candidate).constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                m_tempPath = candidate;
            else if (errno != EEXIST || attempt == 32)
                return failErrno(WriteFailed, errno);
        }
    }
#endif
    const QByteArray temp = encoded(m_tempPath);
    if (m_rules.existing == Replace) {
        // rename() replaces the name itself, whatever it is, and never follows it.
        if (::rename(temp.constData(), target.constData()) != 0)
            return failErrno(WriteFailed, errno);
        // Cleared so that discard() does not unlink the name, which now belongs to the finished
        // file.
        m_tempPath.clear();
        return true;
    }
#ifdef Q_OS_LINUX
    // RENAME_NOREPLACE refuses a taken name in the same step as the rename. EINVAL or ENOSYS mean
    // the file system or kernel lacks it, and the next way is tried.
    if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        m_tempPath.clear();
        return true;
    }
    if (errno == EEXIST)
        return fail(Taken, QString());
    if (errno != EINVAL && errno != ENOSYS)
        return failErrno(WriteFailed, errno);
#endif
    // File systems without it: a hard link cannot replace either.
    if (::link(temp.constData(), target.constData()) == 0) {
        ::unlink(temp.constData());
        // Only the temporary name is dropped; the file lives on under the target's name.
        m_tempPath.clear();
        return true;
    }
    if (errno == EEXIST)
        return fail(Taken, QString());
    // EPERM or EOPNOTSUPP mean this file system has no hard links.
    if (errno != EPERM && errno != EOPNOTSUPP)
        return failErrno(WriteFailed, errno);
    // Neither (FAT): look, then rename.
    struct stat st;
    // lstat also sees a dangling link, which counts as taken.
    if (::lstat(target.constData(), &st) == 0)
        return fail(Taken, QString());
    if (::rename(temp.constData(), target.constData()) != 0)
        return failErrno(WriteFailed, errno);
    m_tempPath.clear();
    return true;
}

bool SafeWriter::commit()
{
    // A commit without an open, or after a failure, throws the temporary away; a writer that was
    // never opened is reported with EBADF's words.
    if (!isOpen() || m_failed) {
        if (!m_failed)
            fail(WriteFailed, qt_error_string(EBADF));
        discard();
        return false;
    }
    // On disk before it takes the name, so a power cut cannot leave it empty.
    const bool ok = (!m_rules.sync || ::fsync(m_fd) == 0 || failErrno(WriteFailed, errno)) && place();
    // failErrno returns false, so a failed fsync ends the expression before place() runs. Whatever
    // happened, the writer ends closed; after a successful placing m_tempPath is empty and nothing
    // is unlinked.
    discard();
    return ok;
}

void SafeWriter::close()
{
    // Closing without commit() discards: only commit() gives the file its name.
    discard();
}

void SafeWriter::discard()
{
    // A name exists only for a named temporary, or for one that place() linked but could not move.
    if (!m_tempPath.isEmpty()) {
        ::unlink(encoded(m_tempPath).constData());
        m_tempPath.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // Checked so that discard() after a failed open, or from the destructor, does not close a
    // device that was never opened.
    if (isOpen())
        QIODevice::close();
}

SafeWriter::Result SafeWriter::writeBytes(const QString &path, const QByteArray &bytes, Rules rules,
                                          QString *reason)
{
    SafeWriter file(path, rules);
    // The file is committed only when open succeeded and every byte went through; any other path
    // discards it, and the first failure recorded becomes the result.
    if (file.open() && file.write(bytes) == bytes.size())
        file.commit();
    else
        file.discard();
    if (reason)
        *reason = file.reason();
    return file.result();
}

bool SafeWriter::openForReading(QFile &file, const QString &path, QString *reason)
{
    // Without waiting: opening a FIFO for reading blocks until someone writes.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Errors from open itself, such as ENOENT or EACCES, come back in the system's words.
    if (fd < 0) {
        if (reason)
            *reason = qt_error_string(errno);
        return false;
    }
    struct stat st;
    // The checks use the open descriptor, not the name, so the type they see is that of the file
    // that will be read. F_SETFL with O_RDONLY then clears O_NONBLOCK, so reads wait as they would
    // for any file.
    QString why;
    if (::fstat(fd, &st) != 0)
        why = qt_error_string(errno);
    else if (S_ISDIR(st.st_mode))
        why = qt_error_string(EISDIR);
    else if (!S_ISREG(st.st_mode))
        why = tr("It is not a regular file.");
    else if (::fcntl(fd, F_SETFL, O_RDONLY) != 0)
        why = qt_error_string(errno);
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        why = file.errorString();
    // On success QFile owns the descriptor through AutoCloseHandle; only on failure is it closed
    // here.
    if (why.isEmpty())
        return true;
    ::close(fd);
    if (reason)
        *reason = why;
    return false;
}

SafeWriter::Result SafeWriter::copy(const QString &source, const QString &destination, Rules rules,
                                    QString *reason)
{
    SafeWriter out(destination, rules);
    QFile in;
    QString why;
    // The destination is resolved and its temporary made before the source is opened, so a refused
    // destination is reported without touching the source.
    if (!out.open()) {
        why = out.reason();
    } else if (!openForReading(in, source, &why)) {
        out.discard();
        if (reason)
            *reason = why;
        return SourceUnreadable;
    } else {
        // The copy moves one MiB at a time, so a large source never sits whole in memory.
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = in.read(block.data(), block.size());
            if (n < 0) {
                out.discard();
                if (reason)
                    *reason = in.errorString();
                return SourceUnreadable;
            }
            // A read of 0 is the end of the source. A short write also ends the loop, with the
            // writer already failed, so commit() below discards and the result tells why.
            if (n == 0 || out.write(block.constData(), n) != n)
                break;
        }
        out.commit();
        why = out.reason();
    }
    if (reason)
        *reason = why;
    return out.result();
}
