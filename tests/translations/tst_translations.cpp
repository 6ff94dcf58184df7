#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// The .ts files as lupdate leaves them after reading today's sources: a text
// new in the sources comes in unfinished, one gone from them stays marked
// vanished. Every language must translate every text there is, and only those.
class TranslationsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir updated;

    // What code fills in or reads back: %1 markers and file patterns (*.jpg).
    static QStringList placeholders(const QString &text)
    {
        static const QRegularExpression marker("%(\\d+|n)|\\*\\.\\w+");
        QStringList found;
        auto it = marker.globalMatch(text);
        while (it.hasNext())
            found << it.next().captured(0);
        found.sort();
        return found;
    }

    // One line per message that is not a finished translation of a current text.
    static QStringList problems(const QString &path, QString *language)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {"cannot read " + path};
        QStringList found;
        QXmlStreamReader xml(&file);
        QString context, source, type;
        QStringList forms;
        bool numerus = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QStringRef name = xml.name();
                if (name == QLatin1String("TS")) {
                    *language = xml.attributes().value("language").toString();
                } else if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("message")) {
                    source.clear();
                    type.clear();
                    forms.clear();
                    numerus = xml.attributes().value("numerus") == QLatin1String("yes");
                } else if (name == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    type = xml.attributes().value("type").toString();
                    if (!numerus)
                        forms << xml.readElementText();
                } else if (name == QLatin1String("numerusform")) {
                    forms << xml.readElementText();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                const QString where = context + ": \"" + source + "\": ";
                if (!type.isEmpty())
                    found << where + type;
                else if (forms.isEmpty() || forms.contains(QString()))
                    found << where + "empty";
                for (const QString &form : forms) {
                    if (!form.isEmpty() && placeholders(form) != placeholders(source))
                        found << where + "placeholders differ in \"" + form + "\"";
                }
            }
        }
        if (xml.hasError())
            found << path + ": " + xml.errorString();
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(updated.isValid());
        const QDir committed(QString(ZANTREL_SOURCE_ROOT) + "/translations");
        for (const QString &ts : committed.entryList({"*.ts"}, QDir::Files))
            QVERIFY(QFile::copy(committed.filePath(ts), updated.filePath(ts)));

        QProcess lupdate;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LUPDATE", ZANTREL_LUPDATE);
        env.insert("KEEP_OBSOLETE", "1");
        lupdate.setProcessEnvironment(env);
        lupdate.setProcessChannelMode(QProcess::ForwardedChannels);
        lupdate.start(QString(ZANTREL_SOURCE_ROOT) + "/scripts/update-translations.sh", {updated.path()});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lupdate.exitCode(), 0);
    }

    void complete_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en_US", "de_DE", "fr_FR", "es_ES", "ru_RU", "it_IT",
                                 "pt_PT", "nl_NL", "pl_PL", "ja_JP", "ko_KR", "zh_CN"})
            QTest::newRow(code) << QString(code);
    }

    void complete()
    {
        QFETCH(QString, code);
        const QString path = updated.filePath(code + ".ts");
        QVERIFY2(QFile::exists(path), qPrintable("translations/" + code + ".ts is missing"));
        QString language;
        const QStringList found = problems(path, &language);
        QCOMPARE(language, code);
        QVERIFY2(found.isEmpty(),
                 qPrintable(QString("%1 message(s) of %2.ts need work "
                                    "(cmake --build build --target update_translations, then translate):\n")
                                .arg(found.size())
                                .arg(code)
                            + found.join('\n')));
    }
};

ZANTREL_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
