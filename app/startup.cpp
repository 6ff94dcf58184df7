#include "app/startup.h"

#include "app/globelsettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

bool isLocaleCode(const QString &code)
{
    static const QRegularExpression form("^[A-Za-z0-9_-]{1,32}$");
    return form.match(code).hasMatch();
}

QString translationPath(const QString &dir, const QString &code)
{
    if (!isLocaleCode(code))
        return QString();
    return dir + "/" + code;
}

static bool loadLocale(QTranslator *translator, const QString &dir, const QString &code)
{
    const QString path = translationPath(dir, code);
    return !path.isEmpty() && translator->load(path);
}

bool loadStartupTranslation(QTranslator *translator, GlobelSettings *settings,
                            const QString &dir, const QString &systemLocale)
{
    QString language = settings->language;
    bool loaded = loadLocale(translator, dir, language);
    if (!loaded) {
        language = systemLocale;
        loaded = loadLocale(translator, dir, language);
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
