#pragma once
// Waits that say, when they fail, what they waited for and from when to
// when, so a failure on a loaded machine can be laid beside the log.
//
//   QVERIFY_WAIT(TimedWait::until([&] { return done; }, "the stop report"));
//
// Included after <QtTest>, it also makes the QTRY_ macros of the including
// file print those times when they fail.

#include <QElapsedTimer>
#include <QString>
#include <QTime>
#include <QtTest>

namespace TimedWait {

constexpr int DefaultLimit = 5000;   // QTRY_VERIFY's and QTRY_COMPARE's own

struct Waited
{
    bool ok = true;
    QString message;
    explicit operator bool() const { return ok; }
};

inline QString clockTime()
{
    return QTime::currentTime().toString("hh:mm:ss.zzz");
}

template <typename Condition>
Waited until(Condition done, const QString &what, int limit)
{
    const QString began = clockTime();
    QElapsedTimer clock;
    clock.start();
    Waited w;
    w.ok = QTest::qWaitFor(done, limit);
    if (!w.ok)
        w.message = QString("%1: not within %2 ms (waited from %3 to %4)")
                        .arg(what).arg(clock.elapsed()).arg(began, clockTime());
    return w;
}

} // namespace TimedWait

#define QVERIFY_WAIT(wait)                                  \
    do {                                                    \
        const auto waited_ = (wait);                        \
        QVERIFY2(waited_.ok, qPrintable(waited_.message));  \
    } while (false)

#undef QTRY_VERIFY_WITH_TIMEOUT
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout) \
    QVERIFY_WAIT(TimedWait::until([&] { return bool(expr); }, #expr, timeout))
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, TimedWait::DefaultLimit)

// The comparison still reports both values; the wait's times come before it.
#undef QTRY_COMPARE_WITH_TIMEOUT
#define QTRY_COMPARE_WITH_TIMEOUT(actual, expected, timeout)                                            \
    do {                                                                                                \
        const auto waited_ =                                                                            \
            TimedWait::until([&] { return (actual) == (expected); }, #actual " == " #expected, timeout); \
        if (!waited_.ok)                                                                                \
            qWarning("%s", qPrintable(waited_.message));                                                \
        QCOMPARE(actual, expected);                                                                     \
    } while (false)
#undef QTRY_COMPARE
#define QTRY_COMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, TimedWait::DefaultLimit)
