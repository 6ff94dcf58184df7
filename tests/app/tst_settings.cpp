/*
 * Exercises the settings object against a cleared native store and an optional branding INI file:
 * defaults and folder creation, branding keys, saving and loading, refusal of non-finite
 * magnification, the folder setters and the single shared instance. The init slot clears both the
 * store and the branding file before each test, and the branding file is removed again after the
 * last one. Tests that need stored values write them through a QSettings inside its own block, so
 * it is flushed and destroyed before the object under test is built and reads the store.
 */
#include "app/flavour.h"
#include "app/globelsettings.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

class SettingsTest : public QObject
{
    Q_OBJECT

    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    // Clears the native store under the program's organisation name and "Settings", so values
    // saved by an earlier test cannot leak into the next.
    void clearStore()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, Flavour::AppName, "Settings").clear();
    }

    void writeBranding(const QMap<QString, QString> &keys)
    {
        // The old file goes first so keys from an earlier row do not mix with this row's; the INI
        // file is written when ini goes out of scope.
        QFile::remove(GlobelSettings::brandingFilePath());
        QSettings ini(GlobelSettings::brandingFilePath(), QSettings::IniFormat);
        for (auto it = keys.begin(); it != keys.end(); ++it)
            ini.setValue(it.key(), it.value());
    }

private slots:
    void init()
    {
        clearStore();
        QFile::remove(GlobelSettings::brandingFilePath());
    }

    void cleanupTestCase() { QFile::remove(GlobelSettings::brandingFilePath()); }

    void defaultsWithEmptyStoreAndNoBranding()
    {
        // Removing the whole Documents folder shows that construction creates both default folders
        // rather than finding them from an earlier run.
        QDir(documents()).removeRecursively();
        GlobelSettings s;
        QCOMPARE(s.videoDir, documents() + "/Zantrel_Video");
        QCOMPARE(s.photoDir, documents() + "/Zantrel_Photo");
        QVERIFY(QDir(s.videoDir).exists());
        QVERIFY(QDir(s.photoDir).exists());
        // A magnification of 0 is the default and, as setMagnification shows, anything below 1
        // means none is known.
        QCOMPARE(s.sysMagnification, 0.0f);
        QCOMPARE(s.showCrossing, true);
        QCOMPARE(s.language, QString("en_US"));
        QCOMPARE(s.videoSize, QSize(320, 240));
        QCOMPARE(s.stillSize, QSize(0, 0));
        QCOMPARE(s.showDateTime, false);
        QCOMPARE(s.lastDeviceType, 0);
        QCOMPARE(s.splashFile, QString("splash.png"));
        QCOMPARE(s.iconFile, QString("mainicon.png"));
        // With no branding file these branding fields stay empty, while the splash and icon keep
        // their built-in file names.
        QVERIFY(s.copyright.isEmpty());
        QVERIFY(s.version.isEmpty());
        QVERIFY(s.appName.isEmpty());
    }

    void defaultFoldersCreatedWhateverTheStoreNames()
    {
        QDir(documents()).removeRecursively();
        QTemporaryDir parent;
        const QString elsewhere = parent.path() + "/not-created";
        {
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, Flavour::AppName, "Settings");
            // The stored photo folder lies under a path that does not exist; the test expects it
            // to be taken as given and not created, while both default folders under Documents are
            // still made.
            store.setValue("Directorys/Photo", elsewhere);
        }
        GlobelSettings s;
        QCOMPARE(s.photoDir, elsewhere);
        QVERIFY(!QDir(elsewhere).exists());
        QVERIFY(QDir(documents() + "/Zantrel_Photo").exists());
        QVERIFY(QDir(documents() + "/Zantrel_Video").exists());
    }

    void branding_data()
    {
        QTest::addColumn<QStringList>("keys"); // alternating key, value
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("iconFile");
        QTest::addColumn<QString>("splashFile");
        QTest::addColumn<QString>("version");

        QTest::newRow("no Appname: file ignored")
            << QStringList{"settings/Copyright", "ACME", "settings/Icon", "x.png"}
            << "" << "" << "mainicon.png" << "splash.png" << "";
        QTest::newRow("full")
            << QStringList{"settings/Appname", "Scope", "settings/Copyright", "ACME",
                           "settings/Copyright2", "2026", "settings/Icon", "i.png",
                           "settings/Splash", "s.png", "settings/Version", "1.2"}
            << "Scope" << "ACME,2026" << "i.png" << "s.png" << "1.2";
        QTest::newRow("empty Copyright2, no Icon")
            << QStringList{"settings/Appname", "Scope", "settings/Copyright", "ACME",
                           "settings/Copyright2", ""}
            << "Scope" << "ACME" << "" << "" << "";
    }

    void branding()
    {
        QFETCH(QStringList, keys);
        QMap<QString, QString> map;
        // Pairs are read two at a time; the i + 1 bound drops an odd last key that has no value.
        for (int i = 0; i + 1 < keys.size(); i += 2)
            map.insert(keys[i], keys[i + 1]);
        writeBranding(map);

        GlobelSettings s;
        QTEST(s.appName, "appName");
        QTEST(s.copyright, "copyright");
        QTEST(s.iconFile, "iconFile");
        QTEST(s.splashFile, "splashFile");
        QTEST(s.version, "version");
    }

    void saveAndLoadRoundTrip()
    {
        {
            GlobelSettings s;
            s.videoDir = "/v/dir";
            s.photoDir = "/p/dir";
            s.sysMagnification = 37.5f;
            s.showCrossing = false;
            s.language = "de_DE";
            s.videoSize = QSize(1280, 1024);
            s.stillSize = QSize(2592, 1944);
            s.showDateTime = true;
            s.lastDeviceType = 8;
            s.saveSettings();
        }
        // Stored under the program's own organisation.
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, Flavour::AppName, "Settings");
        // Exactly nine keys, one for each field set above, show that saving writes these fields
        // and nothing else.
        QCOMPARE(raw.allKeys().size(), 9);
        QCOMPARE(raw.value("Language").toString(), QString("de_DE"));

        GlobelSettings t;
        QCOMPARE(t.videoDir, QString("/v/dir"));
        QCOMPARE(t.photoDir, QString("/p/dir"));
        QCOMPARE(t.sysMagnification, 37.5f);
        QCOMPARE(t.showCrossing, false);
        QCOMPARE(t.language, QString("de_DE"));
        QCOMPARE(t.videoSize, QSize(1280, 1024));
        QCOMPARE(t.stillSize, QSize(2592, 1944));
        QCOMPARE(t.showDateTime, true);
        QCOMPARE(t.lastDeviceType, 8);
    }

    void storedMagnification_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<float>("loaded");
        // Strings and numbers are stored alike; anything that does not load as a finite float,
        // including 1e39, beyond float's largest value of about 3.4e38, loads as 0, while 1e30 is
        // kept.
        QTest::newRow("nan") << QVariant("nan") << 0.0f;
        QTest::newRow("inf") << QVariant("inf") << 0.0f;
        QTest::newRow("-inf") << QVariant("-inf") << 0.0f;
        QTest::newRow("nan as a number") << QVariant(qQNaN()) << 0.0f;
        QTest::newRow("inf as a float") << QVariant(float(qInf())) << 0.0f;
        QTest::newRow("beyond a float") << QVariant("1e39") << 0.0f;
        QTest::newRow("1e30") << QVariant("1e30") << 1e30f;
        QTest::newRow("2.5") << QVariant("2.5") << 2.5f;
    }

    // A store edited by hand or damaged: what is no finite number is no
    // magnification, and stays so through the next save.
    void storedMagnification()
    {
        QFETCH(QVariant, stored);
        {
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, Flavour::AppName, "Settings");
            store.setValue("SystemMagnification", stored);
        }
        GlobelSettings s;
        QTEST(s.sysMagnification, "loaded");
        s.saveSettings();
        GlobelSettings t;
        QTEST(t.sysMagnification, "loaded");
    }

    void setMagnification()
    {
        GlobelSettings s;
        s.sysMagnification = 3.0f;
        // The spy counts MagnificationChanged emissions, so the checks below show refused values
        // emit nothing.
        QSignalSpy spy(&s, &GlobelSettings::MagnificationChanged);
        // Each non-finite value is refused with false and leaves the earlier 3.0 in place.
        for (float bad : {float(qQNaN()), float(qInf()), -float(qInf())}) {
            QVERIFY(!s.setSysMagnification(bad));
            QCOMPARE(s.sysMagnification, 3.0f);
        }
        QCOMPARE(spy.size(), 0);
        // Below 1 is stored: it means none is known.
        QVERIFY(s.setSysMagnification(0.5f));
        QVERIFY(s.setSysMagnification(2.0f));
        QCOMPARE(s.sysMagnification, 2.0f);
        // Both accepted calls emitted once each; the second emission carries 2.0 as its only
        // argument.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(1).at(0).toFloat(), 2.0f);
    }

    void organisationPerProgram()
    {
        // Both the application name and the g_ext extension depend on the Flavour::Windows build
        // switch, and each is checked for either setting.
        QCOMPARE(QCoreApplication::applicationName(),
                 QString(Flavour::Windows ? "ZantrelPlus" : "Zantrel Pro"));
        QCOMPARE(g_ext, QString(Flavour::Windows ? ".avi" : ".mp4"));
    }

    void setFoldersIgnoresEmpty()
    {
        GlobelSettings s;
        const QString photo = s.photoDir;
        // An empty string, whether "" or a null QString, leaves the folder unchanged; any other
        // path is taken as it is.
        s.setPhotoDir("");
        QCOMPARE(s.photoDir, photo);
        s.setPhotoDir("/new/photos");
        QCOMPARE(s.photoDir, QString("/new/photos"));
        const QString video = s.videoDir;
        s.setVideoDir(QString());
        QCOMPARE(s.videoDir, video);
        s.setVideoDir("/new/videos");
        QCOMPARE(s.videoDir, QString("/new/videos"));
    }

    void changesLostWithoutSave()
    {
        {
            // The field changes only in memory; without saveSettings the next object reads the
            // default again.
            GlobelSettings s;
            s.language = "fr_FR";
        }
        GlobelSettings t;
        QCOMPARE(t.language, QString("en_US"));
    }

    void instanceIsSingle()
    {
        // instance returns the same pointer on each call; emitting the signal by hand checks that
        // its float argument reaches a receiver.
        GlobelSettings *a = GlobelSettings::instance();
        QVERIFY(a);
        QCOMPARE(GlobelSettings::instance(), a);
        QSignalSpy spy(a, &GlobelSettings::MagnificationChanged);
        emit a->MagnificationChanged(2.5f);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toFloat(), 2.5f);
    }
};

ZANTREL_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
