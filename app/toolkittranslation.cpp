/*
 * Swaps two translators for Qt's own texts as a pair: switchTo removes both, empties them, and
 * installs only those that loaded for the new code. catalogue holds the toolkit's gathered qt_
 * file. sameLanguage holds a qtbase file, for this locale or for another country of the same
 * language, and is used when the gathered file is missing or no qtbase file exists for the locale.
 */
#include "app/toolkittranslation.h"

#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

ToolkitTranslation::ToolkitTranslation(QObject *parent)
    : catalogue(new QTranslator(parent))
    , sameLanguage(new QTranslator(parent))
{
}

ToolkitTranslation::~ToolkitTranslation()
{
    // Only taken out of the application here; the translators belong to the parent given to the
    // constructor.
    QCoreApplication::removeTranslator(catalogue);
    QCoreApplication::removeTranslator(sameLanguage);
}

void ToolkitTranslation::switchTo(const QString &code)
{
    QCoreApplication::removeTranslator(catalogue);
    QCoreApplication::removeTranslator(sameLanguage);
    // Emptied so that what fails leaves nothing behind (loading an empty
    // name would read ".qm" from the working folder).
    catalogue->load(static_cast<const uchar *>(nullptr), 0);
    sameLanguage->load(static_cast<const uchar *>(nullptr), 0);
    if (!isLocaleCode(code))
        return;

    const QString dir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QLocale locale(code);
    // For C and English nothing is installed, since Qt's texts are already English.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return;

    // "qt_<code>" gathers qtbase, qtmultimedia and the rest; QTranslator
    // tries de_DE, then de.
    const bool gathered = catalogue->load(locale, "qt", "_", dir);
    QTranslator probe;
    // The probe is used only to test whether a qtbase file exists for the locale itself.
    if (!gathered || !probe.load(locale, "qtbase", "_", dir)) {
        if (!sameLanguage->load(locale, "qtbase", "_", dir)) {
            // pt_PT or pt-PT gives pt, and the first qtbase_pt_*.qm file in name order is taken.
            const QString language = code.section('_', 0, 0).section('-', 0, 0);
            const QStringList others =
                QDir(dir).entryList({"qtbase_" + language + "_*.qm"}, QDir::Files, QDir::Name);
            if (!others.isEmpty())
                sameLanguage->load(others.first(), dir);
        }
        if (!sameLanguage->isEmpty())
            QCoreApplication::installTranslator(sameLanguage);
    }
    // Installed last, searched first.
    if (!catalogue->isEmpty())
        QCoreApplication::installTranslator(catalogue);
}
