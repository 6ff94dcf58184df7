/*
 * Returns the tests' output directory, from ZANTREL_TEST_OUTPUT or else under the temporary path,
 * creating it if absent.
 */
#include "tests/support/testmain.h"

#include <QDir>

namespace TestSupport {

QString outputDir()
{
    QString dir = qEnvironmentVariable("ZANTREL_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::tempPath() + "/zantrel-test-output";
    QDir().mkpath(dir);
    return dir;
}

} // namespace TestSupport
