// The one reader of users' pictures: header first, refusal above the limit
// without decoding, reduced decoding for thumbnails.

#include "tests/support/testmain.h"

#include "app/pictureloader.h"
#include "tests/support/addressspacecap.h"
#include "tests/support/picturebombs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

// Tests PictureLoader's entry points (pictureSize, loadToWidth, load, loadScaled) on files written
// into a temporary directory. claimedSizes builds pictures whose headers claim a size and calls
// the loader under an address-space cap, so a claim above the limit must be refused from the
// header rather than decoded. Refused rows expect the same message from every entry point that was
// called. unreadableFiles expects one shared message for missing, empty, cut or pixel-less files.
// The last test checks that a whole load keeps the file's dots per metre.
class PictureLoaderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty string if the open or the write falls short, which callers catch with
    // QVERIFY; Truncate lets later rows reuse a name such as "picture.png".
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // Expected refusal text, width first: QSize(10001, 10000) gives "(10001 x 10000 pixels)".
    static QString tooLarge(QSize s)
    {
        return QString("The picture is too large (%1 x %2 pixels).").arg(s.width()).arg(s.height());
    }

private slots:
    void initTestCase()
    {
        // Smooth scaling of large pictures fans out to the global pool; its
        // threads are started here, as a running program has them, since a
        // thread cannot start under the tight cap below.
        QThreadPool::globalInstance()->setExpiryTimeout(-1);
        // The expiry of -1 keeps the started threads from ever exiting, so later smooth scaling
        // reuses them instead of starting new ones under the cap.
        PictureBombs::sample(QSize(2000, 2000)).scaledToWidth(144, Qt::SmoothTransformation);
    }

    void claimedSizes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("claimed");
        QTest::addColumn<bool>("refused");
        // Refused by the format's own reader as not sane, before our limit.
        QTest::addColumn<bool>("insane");

        const QSize atLimit(10000, 10000);
        // The two sizes differ by one column, so the rows on either side pin the limit exactly.
        const QSize aboveLimit(10001, 10000);
        for (const char *format : {"jpg", "png", "bmp", "gif"}) {
            QTest::addRow("%s, its own size", format) << format << QSize(64, 48) << false << false;
            QTest::addRow("%s, just above the limit", format) << format << aboveLimit << true << false;
        }
        QTest::newRow("odd size, rounded like scaling in memory") << "png" << QSize(289, 201) << false << false;
        // Full decoding would take 400 MB; reduced decoding stays small.
        QTest::newRow("jpg at the limit") << "jpg" << atLimit << false << false;
        QTest::newRow("jpg 40000 x 40000") << "jpg" << QSize(40000, 40000) << true << false;
        QTest::newRow("jpg 65000 x 65000") << "jpg" << QSize(65000, 65000) << true << false;
        QTest::newRow("png 30000 x 30000") << "png" << QSize(30000, 30000) << true << false;
        QTest::newRow("png 2^31-1 wide") << "png" << QSize(0x7fffffff, 1) << true << true;
        QTest::newRow("bmp 30000 x 30000") << "bmp" << QSize(30000, 30000) << true << true;
        QTest::newRow("gif 65535 x 65535") << "gif" << QSize(65535, 65535) << true << false;
    }

    void claimedSizes()
    {
        QFETCH(QString, format);
        QFETCH(QSize, claimed);
        QFETCH(bool, refused);
        QFETCH(bool, insane);

        QByteArray bytes = PictureBombs::make(format, claimed);
        // Only this row encodes real sample pixels, so the thumbnail's rounded height is checked
        // on a genuine decode.
        if (claimed == QSize(289, 201))
            bytes = PictureBombs::encoded(PictureBombs::sample(claimed), "PNG");
        const QString path = write("picture." + format, bytes);
        QVERIFY(!path.isEmpty());
        // The thumbnail's height as scaling the picture in memory gives it.
        const int height = refused ? 0 : QImage(claimed, QImage::Format_Mono).scaledToWidth(144).height();

        QString sizeError, thumbError, loadError, scaledError;
        QSize size;
        QImage thumb, full, scaled;
        {
            // Less than any of the claimed pictures would take whole.
            AddressSpaceCap cap(qint64(256) << 20);
            // The cap is 256 << 20 = 268,435,456 bytes; requiring it to be active stops the test
            // from passing where no cap could be set. The cap covers only this block, so the
            // checks below run without it.
            QVERIFY(cap.active());
            size = PictureLoader::pictureSize(path, &sizeError);
            thumb = PictureLoader::loadToWidth(path, 144, &thumbError);
            // Whole and scaled loads are tried only on refused rows: accepted rows such as the
            // 10000 x 10000 JPEG would need 400 MB whole, over the cap.
            if (refused) {
                full = PictureLoader::load(path, &loadError);
                scaled = PictureLoader::loadScaled(path, QSize(144, 108), &scaledError);
            }
        }

        if (refused) {
            QVERIFY(!size.isValid());
            QVERIFY(thumb.isNull());
            QVERIFY(full.isNull());
            QVERIFY(scaled.isNull());
            for (const QString &error : {sizeError, thumbError, loadError, scaledError})
                QCOMPARE(error, insane ? QString("The file is not a picture or is damaged.") : tooLarge(claimed));
        } else {
            QCOMPARE(size, claimed);
            QVERIFY2(!thumb.isNull(), qPrintable(thumbError));
            QCOMPARE(thumb.size(), QSize(144, height));
        }
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        const QString damaged = "The file is not a picture or is damaged.";
        QTest::newRow("missing") << QByteArray() << "The file does not exist.";
        QTest::newRow("empty") << QByteArray("") << damaged;
        QTest::newRow("not a picture") << QByteArray("plain text, not a picture") << damaged;
        QTest::newRow("jpg header only") << PictureBombs::jpeg(QSize(64, 48)).left(20) << damaged;
        QTest::newRow("png of no pixels") << PictureBombs::png(QSize(0, 0)) << damaged;
    }

    void unreadableFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        // A null array marks the missing row; QByteArray("") is empty but not null, so the "empty"
        // row writes a zero-length file.
        const QString path = bytes.isNull() ? m_dir.filePath("missing.jpg") : write("bad.jpg", bytes);
        QString e1, e2, e3;
        QVERIFY(!PictureLoader::pictureSize(path, &e1).isValid());
        QVERIFY(PictureLoader::load(path, &e2).isNull());
        QVERIFY(PictureLoader::loadToWidth(path, 144, &e3).isNull());
        QCOMPARE(e1, error);
        QCOMPARE(e2, error);
        QCOMPARE(e3, error);
    }

    void wholePictureKeepsItsResolution()
    {
        QImage image = PictureBombs::sample(QSize(300, 200));
        // 7874 dots per metre is about 200 dots per inch, away from a default, so keeping it shows
        // the value comes from the file.
        image.setDotsPerMeterX(7874);
        image.setDotsPerMeterY(7874);
        const QString path = write("dense.png", PictureBombs::encoded(image, "PNG"));
        const QImage back = PictureLoader::load(path);
        QCOMPARE(back.size(), QSize(300, 200));
        QCOMPARE(back.dotsPerMeterX(), 7874);
        // The result is exactly 30 x 40 from a 300 x 200 picture, so loadScaled does not keep the
        // aspect ratio.
        QCOMPARE(PictureLoader::loadScaled(path, QSize(30, 40)).size(), QSize(30, 40));
    }
};

ZANTREL_TEST_MAIN(PictureLoaderTest)
#include "tst_pictureloader.moc"
