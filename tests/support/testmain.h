#pragma once
// main() for every test program: headless application with the program's
// names, compiled-in pictures and Qt's test locations, so settings and data
// go to the private HOME the harness made.

#include "app/flavour.h"
#include "app/startup.h"

#include <QApplication>
#include <QStandardPaths>
#include <QString>
#include <QtTest>

namespace TestSupport {

// Folder for files a reviewer may look at (screenshots...).
QString outputDir();


inline void prepareApplication()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(Flavour::AppName);
    QCoreApplication::setOrganizationDomain(Flavour::AppName);
    QCoreApplication::setApplicationName(Flavour::AppName);
    initZantrelResources();
}

} // namespace TestSupport

#define ZANTREL_TEST_MAIN(TestObject)                                   \
    int main(int argc, char *argv[])                                    \
    {                                                                   \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() \
                                       ? QByteArray("offscreen")        \
                                       : qgetenv("QT_QPA_PLATFORM"));   \
        QApplication app(argc, argv);                                   \
        TestSupport::prepareApplication();                              \
        TestObject tc;                                                  \
        return QTest::qExec(&tc, argc, argv);                           \
    }
