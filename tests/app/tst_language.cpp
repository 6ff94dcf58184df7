/*
 * Checks which languages the main window's language menu offers, which one it checks and what the
 * window shows after each switch, using translation files copied from ZANTREL_QM_DIR into the test
 * program's folder. Each test starts from an emptied folder, cleared settings and a fresh
 * translator made in init(), and cleanup() unhooks and deletes that translator and removes every
 * copied file and the decoy outside the folder. window() builds the main window without a start-up
 * translation, while started() first runs loadStartupTranslation as the program does. The other
 * helpers read back menu titles, labels and Qt's own button texts so a test can compare languages.
 */
#include "app/flavour.h"
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "app/mytimer.h"
#include "app/startup.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "preview/previewwindow.h"
#include "tests/capture/logcapture.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <memory>

// Language menu of the main window. The translation files go beside this
// test program, where the window looks for them.
class LanguageTest : public QObject
{
    Q_OBJECT

    const QStringList allCodes{"en_US", "de_DE", "fr_FR", "es_ES", "ru_RU", "it_IT",
                               "pt_PT", "nl_NL", "pl_PL", "ja_JP", "ko_KR", "zh_CN"};
    // What start-up hands the window; outlives it, like the application's.
    QTranslator *translator = nullptr;

    static QString appDir() { return QCoreApplication::applicationDirPath(); }
    static GlobelSettings *settings() { return GlobelSettings::instance(); }

    // Each item is "<file name>" for the real translation of that code, or
    // "<file name>=<code>" for another name holding the code's translation.
    static void provide(const QStringList &files)
    {
        for (const QString &item : files) {
            const QString name = item.section('=', 0, 0);
            QString code = item.section('=', 1);
            // For "de.qm=de_DE" the file de.qm gets de_DE's translation; for "de_DE.qm" the code
            // is the name without ".qm", so de_DE.qm gets its own.
            if (code.isEmpty())
                code = QString(name).remove(".qm");
            // QFile::copy does not overwrite an existing file, which is one reason init() clears
            // the folder first.
            QVERIFY(QFile::copy(QString(ZANTREL_QM_DIR) + "/" + code + ".qm", appDir() + "/" + name));
        }
    }

    static void removeProvided()
    {
        QDir dir(appDir());
        // The patterns also catch names without ".qm", such as "de" or "de_DE", that provide() can
        // create.
        for (const QString &f : dir.entryList({"*.qm", "??", "??_??"}, QDir::Files))
            dir.remove(f);
    }

    std::unique_ptr<MainWindow> window(const QString &saved)
    {
        settings()->language = saved;
        auto w = std::make_unique<MainWindow>();
        // Passes false here, where started() passes what loadStartupTranslation returned; nothing
        // is loaded into the translator beforehand.
        w->setLanguage(false, translator);
        return w;
    }

    // As the program starts: the translation of the saved language or the
    // system's, then the window.
    std::unique_ptr<MainWindow> started(const QString &saved, const QString &system)
    {
        settings()->language = saved;
        // Its result is handed to the window as the first argument of setLanguage.
        const bool loaded = loadStartupTranslation(translator, settings(), appDir(), system);
        auto w = std::make_unique<MainWindow>();
        w->setLanguage(loaded, translator);
        return w;
    }

    // A built translation with 20 bytes changed, as a disk or an edit leaves
    // it; QTranslator trusts the offsets inside and may crash on it.
    static void provideDamaged(const QString &code)
    {
        QFile built(QString(ZANTREL_QM_DIR) + "/" + code + ".qm");
        QVERIFY(built.open(QIODevice::ReadOnly));
        QByteArray bytes = built.readAll();
        // Two runs of 20 bytes are set to 0xFF: for a 10000-byte file, bytes 840 to 859 and 5000
        // to 5019.
        for (int at : {bytes.size() * 84 / 1000, bytes.size() / 2})
            for (int i = 0; i < 20; ++i)
                bytes[at + i] = char(0xFF);
        QFile file(appDir() + "/" + code + ".qm");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    static QStringList visibleEntries(MainWindow &w)
    {
        QStringList seen;
        // Each entry's language code is its status tip; entry() finds entries the same way.
        for (QAction *a : menu(w, "menuLanguage")->actions()) {
            if (a->isVisible())
                seen << a->statusTip();
        }
        return seen;
    }

    // Where Qt's fallback would look for a name cut at the program folder's
    // last "_": the parent folder's "language.qm".
    static QString outsideDecoy()
    {
        const QString folder = QDir(appDir()).dirName();
        // For a folder named "run_tests" this gives "../run.qm" beside the folder. With no "_" in
        // the name, lastIndexOf gives -1 and left(-1) keeps the whole name.
        return QDir(appDir()).absoluteFilePath("../" + folder.left(folder.lastIndexOf('_')) + ".qm");
    }

    static QMenu *menu(MainWindow &w, const char *name) { return w.findChild<QMenu *>(name); }

    static QAction *entry(MainWindow &w, const QString &code)
    {
        for (QAction *a : menu(w, "menuLanguage")->actions()) {
            if (a->statusTip() == code)
                return a;
        }
        return nullptr;
    }

    // Everything a language switch must reach, "|"-joined per kind.
    struct Shown
    {
        QString menus, import, magLabel, magField, photoOpen, videoOpen;
    };

    static QString galleryOpen(MainWindow &w, const char *list)
    {
        QStringList texts;
        for (QAction *a : w.findChild<PhotoView *>(list)->findChildren<QAction *>())
            texts << a->text();
        return texts.join('|');
    }

    static Shown shown(MainWindow &w)
    {
        Shown s;
        QStringList titles;
        // The five titles, joined in this fixed order, form one string per language, which
        // eachLanguageSwitches() requires to differ between languages.
        for (const char *m : {"menuFile", "menuOptions", "menuCapture", "menuHelp", "menuLanguage"})
            titles << menu(w, m)->title();
        s.menus = titles.join('|');
        // Photos Directory, Videos Directory, -, Import, -, Exit
        s.import = menu(w, "menuFile")->actions().at(3)->text();
        MagLineEdit *field = w.findChild<MagLineEdit *>();
        s.magField = field->text();
        for (QLabel *l : w.findChildren<QLabel *>()) {
            // When several labels have the field as buddy, the last one found is kept.
            if (l->buddy() == field)
                s.magLabel = l->text();
        }
        s.photoOpen = galleryOpen(w, "PhotolistView");
        s.videoOpen = galleryOpen(w, "VideolistView");
        return s;
    }

    // The preview window on a plain picture, as the gallery opens it.
    static void previewShot(const QString &code)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("slide.jpg");
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(170, 190, 210));
        QVERIFY(picture.save(path));
        Photo photo(path);
        QMap<QString, PreviewWindow *> open;
        // The window gets the open-previews map by reference, so the map must live at least as
        // long as the window; all these locals end with this function, the window first since it
        // is declared last.
        PreviewWindow preview(nullptr, {&photo}, 0, open);
        preview.resize(1100, 700);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY(preview.grab().save(TestSupport::outputDir() + "/preview-" + code + ".png"));
        // The measuring tools, with their unit menu.
        const QString tool = QCoreApplication::translate("PreviewWindow", "Any Angle Line");
        for (QMenu *m : preview.findChildren<QMenu *>()) {
            const QList<QAction *> entries = m->actions();
            if (std::none_of(entries.begin(), entries.end(), [&](QAction *a) { return a->text() == tool; }))
                continue;
            // A menu is grabbed only once popped up and exposed; it is hidden again so it does not
            // stay open over later shots.
            m->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(m));
            QVERIFY(m->grab().save(TestSupport::outputDir() + "/preview-tools-" + code + ".png"));
            m->hide();
        }
    }

    static QString liveMessage(MainWindow &w)
    {
        // The first visible, non-empty label inside frameLabel; empty when none shows text.
        for (QLabel *l : w.findChild<QLabel *>("frameLabel")->findChildren<QLabel *>()) {
            if (l->isVisible() && !l->text().isEmpty())
                return l->text();
        }
        return QString();
    }

    static QString cancelText()
    {
        // A box built anew takes its button texts from the translations installed at that moment,
        // so the result follows each language switch: "Save|Cancel" in English.
        QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Save)->text() + "|" + box.button(QDialogButtonBox::Cancel)->text();
    }

private slots:
    void init()
    {
        removeProvided();
        settings()->appName.clear();
        settings()->sysMagnification = 0;
        // Parented to the application so it lives past each window, as start-up's translator does;
        // cleanup() deletes it itself.
        translator = new QTranslator(qApp);
    }

    void cleanup()
    {
        // Unhooked from the application, then deleted, so the next test's fresh translator is the
        // only one these tests have installed.
        QCoreApplication::removeTranslator(translator);
        delete translator;
        removeProvided();
        QFile::remove(outsideDecoy());
    }

    void offered_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("language");

        const QStringList enDe{"en_US", "de_DE"};
        // Rows: copied files, saved language, codes shown in the menu, the one checked code, and
        // what settings hold afterwards. With no files only en_US is offered and a saved de_DE
        // becomes "None".
        QTest::newRow("no files") << QStringList{} << "de_DE" << QStringList{"en_US"} << "en_US" << "None";
        QTest::newRow("saved de_DE, de_DE.qm")
            << QStringList{"de_DE.qm"} << "de_DE" << enDe << "de_DE" << "de_DE";
        QTest::newRow("saved de_DE, only de.qm")
            << QStringList{"de.qm=de_DE"} << "de_DE" << enDe << "de_DE" << "de_DE";
        QTest::newRow("saved de_DE, only de") << QStringList{"de=de_DE"} << "de_DE" << enDe << "de_DE" << "de_DE";
        // Choosing en_US needs no file, yet its saved value still turns into "None", as with no
        // files at all.
        QTest::newRow("saved en_US without its file")
            << QStringList{"de_DE.qm"} << "en_US" << enDe << "en_US" << "None";
        // "DE_de" matches de_DE's entry and is stored back in the entry's own spelling.
        QTest::newRow("letter case ignored") << QStringList{"de_DE.qm"} << "DE_de" << enDe << "de_DE" << "de_DE";
        QTest::newRow("saved language not there")
            << QStringList{"de_DE.qm", "fr_FR.qm"} << "ja_JP" << QStringList{"en_US", "de_DE", "fr_FR"}
            << "en_US" << "None";
        QStringList all;
        for (const QString &c : allCodes)
            all << c + ".qm";
        QTest::newRow("all twelve") << all << "ko_KR" << allCodes << "ko_KR" << "ko_KR";
    }

    void offered()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, saved);
        QFETCH(QStringList, visible);
        QFETCH(QString, checked);
        provide(files);

        auto w = window(saved);
        QStringList seen, on;
        for (QAction *a : menu(*w, "menuLanguage")->actions()) {
            QVERIFY(a->isCheckable());
            // An entry is enabled exactly when it is shown, so a hidden language cannot be chosen.
            QCOMPARE(a->isEnabled(), a->isVisible());
            if (a->isVisible())
                seen << a->statusTip();
            if (a->isChecked())
                on << a->statusTip();
        }
        QCOMPARE(seen, visible);
        // Exactly one entry is checked.
        QCOMPARE(on, QStringList{checked});
        QTEST(settings()->language, "language");
        // The window speaks the checked language.
        const QString file = menu(*w, "menuFile")->title();
        // Only the English window has the title "File"; any loaded translation must change it.
        QCOMPARE(file == "File", checked == "en_US");
    }

    void eachLanguageSwitches()
    {
        QStringList all;
        for (const QString &c : allCodes)
            all << c + ".qm";
        provide(all);
        auto w = window("None");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const Shown english = shown(*w);
        const QString englishButtons = cancelText();
        QCOMPARE(english.import, QString("Import"));

        QStringList titlesSeen;
        for (const QString &code : allCodes) {
            QAction *a = entry(*w, code);
            QVERIFY(a);
            a->trigger();
            QCOMPARE(settings()->language, code);
            QVERIFY(a->isChecked());
            QCOMPARE(w->windowTitle(), QString(Flavour::DefaultTitle));
            const Shown now = shown(*w);
            // Each language's joined menu titles must differ from all earlier ones, so no two of
            // the twelve translations share them.
            QVERIFY2(!titlesSeen.contains(now.menus), qPrintable(code + ": " + now.menus));
            titlesSeen << now.menus;
            if (code == "en_US") {
                QCOMPARE(now.menus, english.menus);
                QCOMPARE(now.magLabel, QString("Magnification: "));
                QCOMPARE(cancelText(), englishButtons);
                continue;
            }
            QVERIFY2(now.menus != english.menus, qPrintable(code));
            QVERIFY2(now.import != english.import, qPrintable(code + ": " + now.import));
            QVERIFY2(now.magLabel != english.magLabel, qPrintable(code + ": " + now.magLabel));
            // The field's "None" text is translated too, since no magnification is set.
            QVERIFY2(now.magField != "None", qPrintable(code));
            QVERIFY2(now.photoOpen != english.photoOpen, qPrintable(code));
            // Both gallery lists offer the same actions, so their texts must match in every
            // language.
            QCOMPARE(now.videoOpen, now.photoOpen);
            // Qt's own buttons follow.
            QVERIFY2(cancelText() != englishButtons, qPrintable(code + ": " + cancelText()));

            if (QStringList{"de_DE", "ru_RU", "ja_JP", "zh_CN"}.contains(code)) {
                // The polling puts up the no-device message in the new language.
                const QString message = QCoreApplication::translate(
                    "MainWindow", "No device detected, please connect your Microscope directly to your PC USB port!");
                // Waits up to 30 seconds for the polling to show the message, translated with the
                // same context and source text the window uses.
                QTRY_COMPARE_WITH_TIMEOUT(liveMessage(*w), message, 30000);
                QVERIFY(w->grab().save(TestSupport::outputDir() + "/mainwindow-" + code + ".png"));
                // A dialog built after the switch speaks the language too.
                MyTimer timer(w.get());
                timer.show();
                QVERIFY(QTest::qWaitForWindowExposed(&timer));
                QVERIFY(timer.grab().save(TestSupport::outputDir() + "/timer-" + code + ".png"));
                previewShot(code);
            }
        }
    }

    void englishWithoutItsFile()
    {
        provide({"de_DE.qm"});
        auto w = window("de_DE");
        // Before the switch, both the window and Qt's own buttons are in German.
        QVERIFY(menu(*w, "menuFile")->title() != "File");
        QVERIFY(cancelText() != "Save|Cancel");

        // en_US has no file here, yet choosing it must restore every English text, Qt's buttons
        // included.
        entry(*w, "en_US")->trigger();
        QCOMPARE(settings()->language, QString("en_US"));
        QCOMPARE(menu(*w, "menuFile")->title(), QString("File"));
        const Shown s = shown(*w);
        QCOMPARE(s.magLabel, QString("Magnification: "));
        QCOMPARE(s.magField, QString("None"));
        QCOMPARE(s.import, QString("Import"));
        QCOMPARE(cancelText(), QString("Save|Cancel"));
    }

    void titleAfterSwitch_data()
    {
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("title");
        // Unbranded windows keep Flavour::DefaultTitle; a set appName replaces it. Either must
        // survive a switch to German and back.
        QTest::newRow("no branding") << "" << Flavour::DefaultTitle;
        QTest::newRow("branded") << "Lab Scope 3" << "Lab Scope 3";
    }

    void titleAfterSwitch()
    {
        QFETCH(QString, appName);
        provide({"de_DE.qm"});
        settings()->appName = appName;
        auto w = window("None");
        entry(*w, "de_DE")->trigger();
        QTEST(w->windowTitle(), "title");
        entry(*w, "en_US")->trigger();
        QTEST(w->windowTitle(), "title");
    }

    void magnificationKept()
    {
        // A known magnification is a number in every language.
        provide({"de_DE.qm"});
        settings()->sysMagnification = 52.5f;
        auto w = window("None");
        MagLineEdit *field = w->findChild<MagLineEdit *>();
        // The field already shows the magnification; switching language must neither rewrite it as
        // "None" nor change the stored value.
        field->setText("52.500");
        entry(*w, "de_DE")->trigger();
        QCOMPARE(field->text(), QString("52.500"));
        QCOMPARE(settings()->sysMagnification, 52.5f);
    }

    void damagedFileRefused()
    {
        provideDamaged("de_DE");
        provide({"fr_FR.qm"});
        LogCapture log;
        // Saved and system language are both de_DE, whose file is damaged; start-up must refuse it
        // and keep English.
        auto w = started("de_DE", "de_DE");
        // The damaged de_DE is not offered; en_US is checked and settings fall back to "None".
        QCOMPARE(visibleEntries(*w), (QStringList{"en_US", "fr_FR"}));
        QVERIFY(entry(*w, "en_US")->isChecked());
        QCOMPARE(settings()->language, QString("None"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(menu(*w, "menuFile")->title(), QString("File"));
        // Start-up and the menu met the file; it is said once.
        const QString damaged = QDir(appDir()).absoluteFilePath("de_DE.qm");
        QCOMPARE(log.lines().filter(damaged).size(), 1);

        // A file damaged while the program runs is refused when chosen.
        entry(*w, "fr_FR")->trigger();
        QCOMPARE(menu(*w, "menuFile")->title(), QString("Fichier"));
        provideDamaged("fr_FR");
        // fr_FR loaded when first chosen; choosing it again after its file is damaged falls back
        // to en_US and logs that file once.
        entry(*w, "fr_FR")->trigger();
        QCOMPARE(settings()->language, QString("en_US"));
        QCOMPARE(menu(*w, "menuFile")->title(), QString("File"));
        QCOMPARE(log.lines().filter(QDir(appDir()).absoluteFilePath("fr_FR.qm")).size(), 1);
        QVERIFY(w->grab().save(TestSupport::outputDir() + "/mainwindow-damaged-translation.png"));
    }

    void lookupStaysInProgramFolder_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("system");
        QTest::newRow("None saved") << "None" << "C";
        QTest::newRow("unknown code") << "xx_XX" << "yy_YY";
        QTest::newRow("language without its file") << "de_DE" << "de_DE";
    }

    void lookupStaysInProgramFolder()
    {
        // This program's folder is named with a "_" (as an AppImage's
        // /tmp/.mount_X is): Qt's own fallback would cut the path there and
        // read a file beside the folder.
        QVERIFY2(QDir(appDir()).dirName().contains('_'), qPrintable(appDir()));
        // The decoy is a real German translation beside the program folder, so any lookup that
        // reached it would load German.
        QVERIFY(QFile::copy(QString(ZANTREL_QM_DIR) + "/de_DE.qm", outsideDecoy()));
        QFETCH(QString, saved);
        QFETCH(QString, system);
        auto w = started(saved, system);
        // For each row nothing is loaded into the translator, and the menu offers only English.
        QVERIFY(translator->isEmpty());
        QCOMPARE(visibleEntries(*w), QStringList{"en_US"});
        QCOMPARE(settings()->language, QString("None"));
        QCOMPARE(menu(*w, "menuFile")->title(), QString("File"));
        entry(*w, "en_US")->trigger();
        QCOMPARE(menu(*w, "menuFile")->title(), QString("File"));
    }

    void codeNeverLeavesTheFolder()
    {
        // A code that walks out of the program's folder and back in would
        // reach a real translation if it were followed as a path.
        provide({"de_DE.qm"});
        auto w = window("None");
        QAction crafted;
        crafted.setStatusTip("../" + QDir(appDir()).dirName() + "/de_DE");
        // doLang is invoked through the meta-object with an action whose status tip is a relative
        // path, "../<folder>/de_DE", leading back into the same folder.
        QVERIFY(QMetaObject::invokeMethod(w.get(), "doLang", Q_ARG(QAction *, &crafted)));
        // The code is not followed as a path: the window falls back to en_US and stays English.
        QCOMPARE(settings()->language, QString("en_US"));
        QCOMPARE(menu(*w, "menuFile")->title(), QString("File"));
    }
};

ZANTREL_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
