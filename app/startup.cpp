#include "app/startup.h"

#include "app/globelsettings.h"
#include "app/translationfile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

bool isLocaleCode(const QString &code)
{
    static const QRegularExpression form("^[A-Za-z0-9_-]{1,32}$");
    return form.match(code).hasMatch();
}

bool loadStartupTranslation(QTranslator *translator, GlobelSettings *settings,
                            const QString &dir, const QString &systemLocale)
{
    QString language = settings->language;
    bool loaded = TranslationFile::load(translator, dir, language);
    if (!loaded) {
        language = systemLocale;
        loaded = TranslationFile::load(translator, dir, language);
    }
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
