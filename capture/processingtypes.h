#pragma once
// Values that travel to the processing thread through queued signals.

#include <QMetaType>
#include <QRect>
#include <QString>

struct ProcessingFlags
{
    bool spareA = false;          // carried, not acted on
    bool smoothing = false;
    bool dilation = false;
    bool erosion = false;
    bool flipping = false;
    bool spareB = false;          // carried, not acted on
    bool dateTimeOverlay = false;
};

struct ProcessingSettings
{
    int smoothKind = 2;           // 0 box sum, 1 box mean, 2 Gaussian, 3 median, 4 bilateral
    int smoothSize1 = 3;
    int smoothSize2 = 0;
    double smoothSigma1 = 0.0;
    double smoothSigma2 = 0.0;
    int dilateIterations = 1;
    int erodeIterations = 1;
    int flipMode = 0;             // 0: upside down
    double storedValue1 = 10.0;   // stored only
    double storedValue2 = 100.0;  // stored only
    int storedValue3 = 3;         // stored only
};

struct TaskData
{
    QRect selection;              // corners (x1, y1) and (x2, y2), both inclusive
    bool setRegion = false;
    bool resetRegion = false;
    QString firstText;            // carried, never read
    QString secondText;           // carried, never read
};

Q_DECLARE_METATYPE(ProcessingFlags)
Q_DECLARE_METATYPE(ProcessingSettings)
Q_DECLARE_METATYPE(TaskData)
