/*
 * Holds one shared settings object, created by instance() on first use. Its constructor reads the
 * per-user native store, named after the application name, and then a branding INI file beside the
 * executable. saveSettings writes only the per-user values back, never the branding ones. The
 * setters refuse empty folders and magnifications that are not finite numbers.
 */
#include "app/globelsettings.h"

#include "app/flavour.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

// Initialised during static initialisation from the build flavour.
QString g_ext = QString::fromLatin1(Flavour::VideoExtension);

QScopedPointer<GlobelSettings> GlobelSettings::_instance;

GlobelSettings *GlobelSettings::instance()
{
    // Created on the first call and kept until static destruction.
    if (_instance.isNull())
        _instance.reset(new GlobelSettings);
    return _instance.data();
}

GlobelSettings::GlobelSettings()
    : videoSize(-1, -1)
    , stillSize(-1, -1)
{
    // loadSettings overwrites the -1 sizes.
    loadSettings();
}

GlobelSettings::~GlobelSettings() = default;

QString GlobelSettings::brandingFilePath()
{
    return QCoreApplication::applicationDirPath() + "/" + "settings.ini";
}

static QString defaultFolder(QStandardPaths::StandardLocation fallback, const char *name)
{
    // Documents comes first; the fallback is used only when the platform has no Documents
    // location. Example: <Documents>/Zantrel_Video.
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(fallback);
    QDir().mkpath(base);
    const QString dir = base + "/" + name;
    QDir().mkpath(dir);
    return dir;
}

void GlobelSettings::loadSettings()
{
    {
        // The braces end this store before the branding file is read.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        QCoreApplication::applicationName(), "Settings");

        // The default is evaluated before the lookup, so the default folders are created even when
        // a stored path exists.
        videoDir = store.value("Directorys/Video",
                               defaultFolder(QStandardPaths::MoviesLocation, "Zantrel_Video")).toString();
        photoDir = store.value("Directorys/Photo",
                               defaultFolder(QStandardPaths::PicturesLocation, "Zantrel_Photo")).toString();
        // The default "0.0" reads as 0, which isMagnification rejects, so the value counts as no
        // magnification.
        sysMagnification = store.value("SystemMagnification", "0.0").toFloat();
        // An edited or damaged store may hold nan or inf: no magnification.
        if (!std::isfinite(sysMagnification))
            sysMagnification = 0.0f;
        showCrossing = store.value("ShowCrossing", true).toBool();
        language = store.value("Language", "en_US").toString();
        videoSize = store.value("VideoSize", QSize(320, 240)).toSize();
        stillSize = store.value("StillSize", QSize(0, 0)).toSize();
        showDateTime = store.value("ShowDateTimeString", false).toBool();
        lastDeviceType = store.value("LastDeviceType", 0).toInt();
    }

    // These defaults stay unless the branding file has settings/Appname.
    splashFile = "splash.png";
    iconFile = "mainicon.png";

    QSettings branding(brandingFilePath(), QSettings::IniFormat);
    if (!branding.contains("settings/Appname"))
        return;

    copyright = branding.value("settings/Copyright").toString();
    const QString copyright2 = branding.value("settings/Copyright2").toString();
    if (!copyright2.isEmpty())
        copyright += "," + copyright2;
    appName = branding.value("settings/Appname").toString();
    // Once the branding applies, a missing Splash or Icon key yields an empty string in place of
    // the default.
    splashFile = branding.value("settings/Splash").toString();
    iconFile = branding.value("settings/Icon").toString();
    version = branding.value("settings/Version").toString();
}

bool GlobelSettings::saveSettings()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QCoreApplication::applicationName(), "Settings");
    store.setValue("Directorys/Video", QVariant(videoDir));
    store.setValue("Directorys/Photo", QVariant(photoDir));
    store.setValue("SystemMagnification", QVariant(sysMagnification));
    store.setValue("ShowCrossing", QVariant(showCrossing));
    store.setValue("Language", QVariant(language));
    store.setValue("VideoSize", QVariant(videoSize));
    store.setValue("StillSize", QVariant(stillSize));
    store.setValue("ShowDateTimeString", QVariant(showDateTime));
    store.setValue("LastDeviceType", QVariant(lastDeviceType));
    // sync() writes now, so status() reflects this save.
    store.sync();
    return store.status() == QSettings::NoError;
}

QString GlobelSettings::settingsFilePath()
{
    // A store with the same scope and names is opened only to report where it lives.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::applicationName(), "Settings").fileName();
}

bool GlobelSettings::setSysMagnification(float value)
{
    // Only nan and inf are refused; a finite value below 1, such as 0.5, is stored and emitted.
    if (!std::isfinite(value))
        return false;
    sysMagnification = value;
    emit MagnificationChanged(value);
    return true;
}

bool GlobelSettings::isMagnification(float value)
{
    // Example: 0.99 gives false, 1.0 gives true.
    return std::isfinite(value) && value >= 1;
}

void GlobelSettings::setPhotoDir(const QString &dir)
{
    // An empty path leaves the folder unchanged.
    if (!dir.isEmpty())
        photoDir = dir;
}

void GlobelSettings::setVideoDir(const QString &dir)
{
    if (!dir.isEmpty())
        videoDir = dir;
}
