/*
 * Tests the start-up path: choosing and loading a translation from a program folder, refusing
 * locale codes that look like paths, refusing damaged, oversized or non-regular translation files,
 * the timed wait before the main window, and that the main window shows with an icon. Translations
 * are the .qm files the build writes to ZANTREL_QM_DIR, copied into temporary folders for each
 * test. Whether a translation took effect is read through fileTitle, so each test removes its
 * translator before ending, keeping later tests on the untranslated "File".
 */
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "tests/capture/logcapture.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <sys/stat.h>
#include <ctime>

class StartupTest : public QObject
{
    Q_OBJECT

    static qint64 threadCpuMs()
    {
        // Thread CPU time, not wall time, so only this thread's work during the wait is counted; 2
        // s and 5,000,000 ns give 2005 ms.
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }

    // A folder standing in for the executable's folder, holding the given
    // translations as the build made them.
    QString translationsDir(QTemporaryDir &dir, const QStringList &locales)
    {
        // Only the listed locales are copied in, each as its code plus .qm, so a row decides which
        // files the loader can find.
        for (const QString &l : locales)
            QFile::copy(builtQm(l), dir.path() + "/" + l + ".qm");
        return dir.path();
    }

    static QString builtQm(const QString &code) { return QString(ZANTREL_QM_DIR) + "/" + code + ".qm"; }

    // The main window's "File" menu title, as the installed translators give it.
    static QString fileTitle() { return QCoreApplication::translate("MainWindow", "File"); }

private slots:
    void init()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, Flavour::AppName, "Settings").clear();
    }

    void translationChoice_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");

        // The saved language is tried first, then the system locale; when only the system one
        // loads the saved language becomes it, and when neither loads it stays as saved.
        QTest::newRow("saved language loads")
            << QStringList{"de_DE", "fr_FR"} << "de_DE" << "fr_FR" << true << "de_DE" << "Datei";
        QTest::newRow("falls back to system locale")
            << QStringList{"fr_FR"} << "de_DE" << "fr_FR" << true << "fr_FR" << "Fichier";
        QTest::newRow("neither present")
            << QStringList{} << "de_DE" << "fr_FR" << false << "de_DE" << "File";
        // Rows with a path-like code expect nothing loaded and the saved code left exactly as
        // given, with {dir} filled in.
        QTest::newRow("path in saved language is refused")
            << QStringList{"de_DE"} << "../{dir}/de_DE" << "xx_XX" << false << "../{dir}/de_DE" << "File";
        QTest::newRow("path in system locale is refused")
            << QStringList{"de_DE"} << "xx_XX" << "../{dir}/de_DE" << false << "xx_XX" << "File";
    }

    void translationChoice()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, saved);
        QFETCH(QString, system);

        QTemporaryDir dir;
        const QString folder = translationsDir(dir, present);
        // Paths that would really reach the translation if they were followed.
        const QString name = QFileInfo(dir.path()).fileName();
        saved.replace("{dir}", name);
        system.replace("{dir}", name);
        GlobelSettings s;
        s.language = saved;
        // The translator is parented to the application object and deleted explicitly once
        // removed.
        QTranslator *t = new QTranslator(qApp);
        const bool loaded = loadStartupTranslation(t, &s, folder, system);
        QTEST(loaded, "loaded");
        QFETCH(QString, language);
        QCOMPARE(s.language, QString(language).replace("{dir}", name));
        QTEST(fileTitle(), "file");
        QCoreApplication::removeTranslator(t);
        delete t;
    }

    void firstRunTriesEnglish()
    {
        // The store's default language is the first one tried.
        QTemporaryDir dir;
        // The German file saved as en_US.qm shows that the default en_US is tried before the fr_FR
        // system locale and is kept as the language.
        QFile::copy(builtQm("de_DE"), dir.path() + "/en_US.qm");
        GlobelSettings s;
        QCOMPARE(s.language, QString("en_US"));
        QTranslator t;
        QVERIFY(loadStartupTranslation(&t, &s, dir.path(), "fr_FR"));
        QCOMPARE(s.language, QString("en_US"));
        QCoreApplication::removeTranslator(&t);
    }

    // A copy of a built translation, damaged the way a disk or a careless
    // edit leaves it. QTranslator trusts the offsets inside: some of these
    // crash it at the first lookup.
    static QByteArray damaged(const QString &how)
    {
        QFile built(builtQm("de_DE"));
        // An unreadable build file gives an empty array, which the caller refuses for every row
        // except "empty".
        if (!built.open(QIODevice::ReadOnly))
            return QByteArray();
        QByteArray bytes = built.readAll();
        if (how.startsWith("20 bytes at ")) {
            // The number after "20 bytes at " is a position in thousandths of the file: with
            // 84/1000 and a 2000-byte file, 20 bytes from offset 168 are overwritten with 0xFF.
            const int at = bytes.size() * how.mid(12).section('/', 0, 0).toInt() / 1000;
            for (int i = 0; i < 20; ++i)
                bytes[at + i] = char(0xFF);
        } else if (how == "cut short") {
            // The second half is dropped; any text matching no branch returns the built file
            // unchanged.
            bytes.chop(bytes.size() / 2);
        } else if (how == "one byte more") {
            bytes.append('\0');
        } else if (how == "empty") {
            bytes.clear();
        }
        return bytes;
    }

    void damagedTranslationRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("logged");
        for (const char *how : {"20 bytes at 84/1000", "20 bytes at 110/1000", "20 bytes at 500/1000",
                                "cut short", "one byte more", "empty", "huge"})
            QTest::newRow(how) << QString(how) << 1;
        // Not a file at all: passed over like a missing one, without blocking.
        QTest::newRow("a FIFO") << "FIFO" << 0;
    }

    void damagedTranslationRefused()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        if (how == "FIFO") {
            // Opening a FIFO for reading blocks until a writer appears, so the loader must pass
            // over it; mkfifo returns 0 on success.
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("de_DE.qm")).constData(), 0600), 0);
        } else {
            QFile file(dir.filePath("de_DE.qm"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (how == "huge") {
                // Sparse: refused by its size, never read.
                QVERIFY(file.resize(qint64(3) << 30));
            } else {
                const QByteArray bytes = damaged(how);
                QVERIFY(!bytes.isEmpty() || how == "empty");
                QCOMPARE(file.write(bytes), qint64(bytes.size()));
            }
        }
        LogCapture log;
        GlobelSettings s;
        s.language = "de_DE";
        QTranslator t;
        // The saved language and the system locale are both de_DE, so the same file is met twice
        // and must be refused both times.
        QVERIFY(!loadStartupTranslation(&t, &s, dir.path(), "de_DE"));
        QVERIFY(t.isEmpty());
        QCOMPARE(s.language, QString("de_DE"));
        QCOMPARE(fileTitle(), QString("File"));
        // A refused file is said once, though both tries met it.
        QStringList said;
        for (const QString &line : log.lines()) {
            if (line.contains(dir.filePath("de_DE.qm")))
                said << line;
        }
        QTEST(int(said.size()), "logged");
        QCoreApplication::removeTranslator(&t);

        // The file the build made loads where the damaged one stood.
        QVERIFY(QFile::remove(dir.filePath("de_DE.qm")));
        QVERIFY(QFile::copy(builtQm("de_DE"), dir.filePath("de_DE.qm")));
        // With fr_FR as system locale the saved de_DE loads, so the earlier refusal came from the
        // file's damage and not from the folder.
        QVERIFY(loadStartupTranslation(&t, &s, dir.path(), "fr_FR"));
        QCOMPARE(fileTitle(), QString("Datei"));
        QCoreApplication::removeTranslator(&t);
    }

    void lookupStaysInProgramFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("decoy");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("system");
        // Each decoy holds a real German translation at the name the cut-down folder path would
        // produce, so a stray load would show as "Datei".
        QTest::newRow("app_x, None saved") << "lang/app_x" << "lang/app.qm" << "None" << "C";
        QTest::newRow("app_x, unknown code") << "lang/app_x" << "lang/app.qm" << "xx_XX" << "yy";
        QTest::newRow("app_x, missing language") << "lang/app_x" << "lang/app" << "de_DE" << "de_DE";
        QTest::newRow("mount point") << ".mount_X7" << ".mount.qm" << "None" << "C";
        QTest::newRow("dotted folder") << "zantrel-1.2" << "zantrel-1.qm" << "None" << "C";
    }

    void lookupStaysInProgramFolder()
    {
        // Qt's own fallback cuts the whole path at its last "_" or ".", so
        // a program in lang/app_x would read lang/app.qm, outside its folder.
        QFETCH(QString, folder);
        QFETCH(QString, decoy);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(folder));
        QVERIFY(QFile::copy(builtQm("de_DE"), root.filePath(decoy)));
        QFETCH(QString, saved);
        QFETCH(QString, system);
        GlobelSettings s;
        s.language = saved;
        QTranslator t;
        // Loading must fail, the translator stay empty and the saved code stay unchanged.
        QVERIFY(!loadStartupTranslation(&t, &s, root.filePath(folder), system));
        QVERIFY(t.isEmpty());
        QCOMPARE(fileTitle(), QString("File"));
        QCOMPARE(s.language, saved);

        // Inside the folder the short name still serves the language.
        QVERIFY(QFile::copy(builtQm("de_DE"), root.filePath(folder + "/de.qm")));
        s.language = "de_DE";
        QVERIFY(loadStartupTranslation(&t, &s, root.filePath(folder), system));
        QCOMPARE(fileTitle(), QString("Datei"));
        QCoreApplication::removeTranslator(&t);
    }

    void localeCodeForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::newRow("en_US") << "en_US" << true;
        QTest::newRow("zh-Hans") << "zh-Hans" << true;
        // Empty codes, "..", either slash and a 33-character code are refused; en_US and zh-Hans
        // pass.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("too long") << QString(33, 'a') << false;
    }

    void localeCodeForm()
    {
        QFETCH(QString, code);
        QTEST(isLocaleCode(code), "ok");
    }

    // ZantrelPlus waits before building its main window: events are handled
    // meanwhile, and the wait sleeps instead of keeping a core busy.
    void startupWait()
    {
        // Only the Windows flavour's delay is checked to be 2000 ms; other builds wait 1000 ms in
        // this test.
        if constexpr (Flavour::Windows)
            QCOMPARE(Flavour::StartupDelayMs, 2000);
        const int ms = Flavour::Windows ? Flavour::StartupDelayMs : 1000;
        int ticks = 0;
        QTimer ticker;
        // A 100 ms timer shows events are handled during the wait: at least one tick must land
        // within it.
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(100);
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuBefore = threadCpuMs();
        waitHandlingEvents(ms);
        const qint64 cpu = threadCpuMs() - cpuBefore;
        const qint64 took = clock.elapsed();
        const QString facts = QString("waited %1 ms, %2 ms of processor time, %3 timer events")
                                  .arg(took).arg(cpu).arg(ticks);
        QVERIFY2(took >= ms, qPrintable(facts));
        QVERIFY2(ticks >= 1, qPrintable(facts));
        // Polling would take about the whole wait.
        QVERIFY2(cpu < ms / 10, qPrintable(facts));
    }

    void mainWindowShows()
    {
        MainWindow w;
        // The test then expects the window, once exposed, to carry a non-null icon.
        w.setLanguage(false, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.windowIcon().isNull());
    }
};

ZANTREL_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
