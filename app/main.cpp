/*
 * Starts the program in this order: Windows-only high-DPI scaling, the application object,
 * resources, font and names. Then come the settings, the saved language, a start-up wait on
 * Windows, and finally the main window and the event loop.
 */
#include "app/flavour.h"
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // This attribute only takes effect when set before QApplication is created.
    if constexpr (Flavour::Windows)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    QApplication app(argc, argv);
    initZantrelResources();

    // Weight 50 is normal, not bold.
    QFont font("Arial", Flavour::FontPointSize, 50, false);
    QApplication::setFont(font);

    // The settings store is named after the application name, so it must be set before instance()
    // below.
    QCoreApplication::setOrganizationName(Flavour::AppName);
    QCoreApplication::setOrganizationDomain(Flavour::AppName);
    QCoreApplication::setApplicationName(Flavour::AppName);

    GlobelSettings *settings = GlobelSettings::instance();
    const QString systemLocale = QLocale::system().name();

    QTranslator *translator = new QTranslator(&app);
    const bool loaded = loadStartupTranslation(translator, settings,
                                               QCoreApplication::applicationDirPath(), systemLocale);

    // Flavour::StartupDelayMs is 2000 ms in this flavour; events are processed during the wait.
    if constexpr (Flavour::Windows)
        waitHandlingEvents(Flavour::StartupDelayMs);

    MainWindow w;
    w.setLanguage(loaded, translator);
    w.show();

    return app.exec();
}
