/*
 * Start-up helpers: checking a saved locale code, loading the first translation that passes its
 * checks, pulling in compiled-in resources, and waiting without spinning.
 */
#include "app/startup.h"

#include "app/globelsettings.h"
#include "app/translationfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

bool isLocaleCode(const QString &code)
{
    // The pattern is anchored and has no dot or slash, so a code such as ../x cannot match.
    static const QRegularExpression form("^[A-Za-z0-9_-]{1,32}$");
    return form.match(code).hasMatch();
}

bool loadStartupTranslation(QTranslator *translator, GlobelSettings *settings,
                            const QString &dir, const QString &systemLocale)
{
    QString language = settings->language;
    bool loaded = TranslationFile::load(translator, dir, language);
    // The system locale gets a turn only when the saved language failed to load; if it loads, it
    // then replaces the saved language.
    if (!loaded) {
        language = systemLocale;
        loaded = TranslationFile::load(translator, dir, language);
    }
    // When nothing loaded, the saved language is left as it was.
    if (loaded) {
        QCoreApplication::installTranslator(translator);
        settings->language = language;
    }
    return loaded;
}

void initZantrelResources()
{
    Q_INIT_RESOURCE(zantrel);
}

void waitHandlingEvents(int ms)
{
    QElapsedTimer waited;
    waited.start();
    // Wakes the wait when no other event comes.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    // left is worked out again after each batch of events: 500 ms with 120 ms spent leaves 380.
    for (qint64 left = ms; left > 0; left = ms - waited.elapsed()) {
        // The timer is restarted only after it has fired, so a wake is pending for as long as the
        // wait lasts.
        if (!wake.isActive())
            wake.start(int(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
