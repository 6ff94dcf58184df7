/*
 * Routes every Qt message into the one live LogCapture. The constructor registers the object as
 * current and installs a static handler, keeping the handler it replaced. The destructor puts that
 * handler back and unregisters the object. A function-local static mutex guards both the current
 * pointer and the line list, so messages from the engine's threads and reads from the test never
 * interleave.
 */
#pragma once
// Collects the debug lines written while it lives, from any thread.

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    LogCapture()
    {
        QMutexLocker locker(&mutex());
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QMutexLocker locker(&mutex());
        current() = nullptr;
    }

    QStringList lines() const
    {
        QMutexLocker locker(&mutex());
        return m_lines;
    }
    int count(const QString &line) const { return lines().count(line); }
    bool contains(const QString &line) const { return lines().contains(line); }
    int indexOf(const QString &line) const { return lines().indexOf(line); }
    void clear()
    {
        QMutexLocker locker(&mutex());
        m_lines.clear();
    }

private:
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static LogCapture *&current()
    {
        static LogCapture *c = nullptr;
        return c;
    }
    // Type and context are dropped, and nothing is passed on to the previous handler, so while a
    // capture lives its messages stay out of the console.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker locker(&mutex());
        if (current())
            current()->m_lines << message;
    }

    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};
