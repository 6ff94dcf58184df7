// Mutated TIFF, JPEG and PNG files through the resolution writer, many more
// than the test runs: how many were written, refused or past decoding, and
// any that lost their decode or changed a pixel. Prints figures only.
//
//   bench_resolutionfuzz_<flavour> [cases] [seed]

#include "tests/support/resolutionfuzz.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int cases = args.size() > 1 ? args.at(1).toInt() : 40000;
    const quint32 seed = args.size() > 2 ? args.at(2).toUInt() : 20261217u;
    QElapsedTimer timer;
    timer.start();
    ResolutionFuzz::Tally t;
    {
        ResolutionFuzz::QuietDecoders quiet;
        t = ResolutionFuzz::run(cases, seed);
    }
    const double seconds = timer.elapsed() / 1000.0;

    std::printf("resolution writer on mutated files (seed %u)\n", seed);
    std::printf("  cases                 %d\n", t.cases);
    std::printf("  written               %d\n", t.written);
    std::printf("  written, pixels kept  %d (decoded before and after)\n", t.checked);
    std::printf("  refused, left as is   %d\n", t.refused);
    std::printf("  not decodable before  %d\n", t.undecodable);
    std::printf("  refused, decodable    by seed file:");
    for (int n : t.refusedDecodable)
        std::printf(" %d", n);
    std::printf("\n    (%s)\n", ResolutionFuzz::seedNames());
    std::printf("  faults                %d\n", t.faultCount);
    for (const QString &f : t.faults)
        std::printf("    %s\n", qPrintable(f));
    std::printf("  time                  %.1f s (%.2f ms a case)\n", seconds, seconds * 1000 / std::max(1, t.cases));
    return 0;
}
