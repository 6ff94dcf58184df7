#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <ctime>

class StartupTest : public QObject
{
    Q_OBJECT

    static qint64 threadCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }

    // A folder standing in for the executable's folder, holding the given translations.
    QString translationsDir(QTemporaryDir &dir, const QStringList &locales)
    {
        for (const QString &l : locales)
            QFile::copy(QString(ZANTREL_TEST_BUILD_DIR) + "/qm/" + l + ".qm", dir.path() + "/" + l + ".qm");
        return dir.path();
    }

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
        QTest::addColumn<QString>("photo");

        QTest::newRow("saved language loads")
            << QStringList{"de_DE", "fr_FR"} << "de_DE" << "fr_FR" << true << "de_DE" << "Foto";
        QTest::newRow("falls back to system locale")
            << QStringList{"fr_FR"} << "de_DE" << "fr_FR" << true << "fr_FR" << "Photo (fr)";
        QTest::newRow("neither present")
            << QStringList{} << "de_DE" << "fr_FR" << false << "de_DE" << "Photo";
        QTest::newRow("path in saved language is refused")
            << QStringList{"de_DE"} << "../{dir}/de_DE" << "xx_XX" << false << "../{dir}/de_DE" << "Photo";
        QTest::newRow("path in system locale is refused")
            << QStringList{"de_DE"} << "xx_XX" << "../{dir}/de_DE" << false << "xx_XX" << "Photo";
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
        QTranslator *t = new QTranslator(qApp);
        const bool loaded = loadStartupTranslation(t, &s, folder, system);
        QTEST(loaded, "loaded");
        QFETCH(QString, language);
        QCOMPARE(s.language, QString(language).replace("{dir}", name));
        QTEST(QCoreApplication::translate("StartupTest", "Photo"), "photo");
        QCoreApplication::removeTranslator(t);
        delete t;
    }

    void firstRunTriesEnglish()
    {
        // The store's default language is the first one tried.
        QTemporaryDir dir;
        QFile::copy(QString(ZANTREL_TEST_BUILD_DIR) + "/qm/de_DE.qm", dir.path() + "/en_US.qm");
        GlobelSettings s;
        QCOMPARE(s.language, QString("en_US"));
        QTranslator t;
        QVERIFY(loadStartupTranslation(&t, &s, dir.path(), "fr_FR"));
        QCOMPARE(s.language, QString("en_US"));
        QCoreApplication::removeTranslator(&t);
    }

    void localeCodeForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::newRow("en_US") << "en_US" << true;
        QTest::newRow("zh-Hans") << "zh-Hans" << true;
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
        if constexpr (Flavour::Windows)
            QCOMPARE(Flavour::StartupDelayMs, 2000);
        const int ms = Flavour::Windows ? Flavour::StartupDelayMs : 1000;
        int ticks = 0;
        QTimer ticker;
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
        w.setLanguage(false, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.windowIcon().isNull());
    }
};

ZANTREL_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
