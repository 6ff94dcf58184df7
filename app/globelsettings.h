#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QSize>
#include <QString>

// Extension of recorded video files; also tells the gallery where a video's still is.
extern QString g_ext;

class GlobelSettings : public QObject
{
    Q_OBJECT

public:
    QString videoDir;
    QString photoDir;
    float sysMagnification;
    bool showCrossing;
    QString language;
    QSize videoSize;
    QSize stillSize;
    bool showDateTime;
    int lastDeviceType;
    QString splashFile;
    QString iconFile;
    QString copyright;
    QString version;
    QString appName;

    static GlobelSettings *instance();

    // False when the store could not be written.
    bool saveSettings();
    static QString settingsFilePath();
    // Stores value as the capture magnification and emits
    // MagnificationChanged; a value that is no finite number is refused
    // (false) and the stored one stays.
    bool setSysMagnification(float value);
    // Whether value names a magnification: finite and at least 1.
    static bool isMagnification(float value);
    void setPhotoDir(const QString &dir);
    void setVideoDir(const QString &dir);

    // Branding file beside the executable.
    static QString brandingFilePath();

    // Public so tests can build a fresh object against a prepared store;
    // the program itself only goes through instance().
    GlobelSettings();
    ~GlobelSettings() override;

signals:
    void MagnificationChanged(float);

private:
    void loadSettings();

    static QScopedPointer<GlobelSettings> _instance;
};
