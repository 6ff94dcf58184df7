#pragma once
// The one way this program writes a file: whole or not at all. The data goes
// to a temporary file in the destination's folder, is flushed to disk and
// only then takes the destination's name. Where the file system has them the
// temporary file has no name until it is complete, so a crash leaves nothing
// behind; elsewhere it has a short hidden name of our own, and those a
// crashed run left are removed when another run first writes into that
// folder. The temporary name is short, so any name that fits the folder can
// be written.
//
// Nothing is ever opened through the destination's name: a FIFO or a device
// under it cannot block a write, and a write never goes into one. A source to
// copy is opened without waiting and must be a regular file.

#include <QFile>
#include <QIODevice>
#include <QString>

class SafeWriter : public QIODevice
{
    Q_OBJECT
public:
    // What the finished file does with a name that is already taken.
    enum Existing {
        Replace,      // takes its place (a link is replaced itself)
        KeepExisting, // leaves it alone and fails with Taken; also a dangling link
    };
    // What a symbolic link under the destination's name means.
    enum Link {
        ReplaceLink,        // the link itself is replaced, never written through
        FollowLinkInFolder, // the file it names is replaced when it lies in the same
                            // folder; a link leading elsewhere fails with LinkLeadsOut
    };
    struct Rules
    {
        Existing existing = Replace;
        Link link = ReplaceLink;
        bool keepPermissions = false; // the new file gets the old one's mode
        bool sync = true;             // on disk before it takes the name; a cache can do without
    };

    enum Result {
        Written,
        SourceUnreadable, // copy: the source cannot be opened or read
        Taken,            // KeepExisting: something has the name
        LinkLeadsOut,     // FollowLinkInFolder: a link to another folder (or to nothing)
        NotAFile,         // the name holds a folder, FIFO, device...
        FolderUnwritable, // no file can be made in the folder
        WriteFailed,      // writing, syncing or naming failed (disk full...)
    };

    explicit SafeWriter(const QString &path, QObject *parent = nullptr);
    SafeWriter(const QString &path, Rules rules, QObject *parent = nullptr);
    ~SafeWriter() override; // what was not committed is thrown away

    // Opens the temporary file (the mode is ignored: always write and read).
    bool open(OpenMode mode = WriteOnly) override;
    // Puts the complete file in place; false when anything failed on the way.
    bool commit();
    void close() override;

    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override;

    Result result() const { return m_result; }
    QString reason() const { return m_reason; }
    // Where the file goes: the destination, or the file a link in its folder names.
    QString target() const { return m_target; }

    // The whole file from bytes in memory, or streamed from a source file.
    // *reason holds the system's explanation when the result is not Written
    // (empty for Taken and LinkLeadsOut, which callers name themselves).
    static Result writeBytes(const QString &path, const QByteArray &bytes, Rules rules,
                             QString *reason = nullptr);
    static Result copy(const QString &source, const QString &destination, Rules rules,
                       QString *reason = nullptr);

    // Opens an existing regular file for reading without waiting on a FIFO or
    // device. False with *reason set.
    static bool openForReading(QFile &file, const QString &path, QString *reason = nullptr);

    // Off, temporaries always get a name, as on file systems without unnamed
    // files (for tests).
    static void setUnnamedTemporaries(bool allowed);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    bool fail(Result result, const QString &reason);
    bool failErrno(Result result, int error);
    bool resolveTarget();
    bool createTemporary();
    bool createNamed(QString *path);
    bool place();
    void discard();

    QString m_path;
    Rules m_rules;
    QString m_target;
    QString m_tempPath; // empty while the temporary is unnamed
    int m_fd = -1;
    int m_mode = -1; // permissions to keep, when there are any
    bool m_failed = false;
    Result m_result = Written;
    QString m_reason;
};
