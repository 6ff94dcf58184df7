/*
 * Checks translations in two ways. First, each language's .ts file, refreshed by lupdate from the
 * current sources into a temporary directory, must hold finished translations whose placeholders
 * match their sources. Second, the app's source folders must pass every literal the user reads
 * through the translator. initTestCase makes the refreshed copies once, and complete then parses
 * each one with problems, one data row per language. untranslated blanks comments with
 * withoutComments, finds text-taking calls with textTaker, and tracks the names of nested calls to
 * see whether a literal sits inside a translator call. scanFindsUntranslated pins that scanner's
 * behaviour on small snippets before sourcesTranslateUserTexts runs it over the real tree.
 */
#include "tests/support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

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
        // The list is sorted below so a translation may reorder its markers: "%2 of %1" and "%1 of
        // %2" both give [%1, %2]. The n branch catches plural counts.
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
        // An unreadable file becomes a single problem line rather than aborting the test.
        if (!file.open(QIODevice::ReadOnly))
            return {"cannot read " + path};
        QStringList found;
        QXmlStreamReader xml(&file);
        QString context, source, type;
        QStringList forms;
        // numerus tells the translation branch whether its text lives in numerusform children,
        // which must then be left for the reader to reach.
        bool numerus = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QStringRef name = xml.name();
                if (name == QLatin1String("TS")) {
                    *language = xml.attributes().value("language").toString();
                } else if (name == QLatin1String("name")) {
                    // A context's name element comes before its messages, so each message reports
                    // the context last seen.
                    context = xml.readElementText();
                } else if (name == QLatin1String("message")) {
                    // These are cleared at every message start so no type or form carries over
                    // from the previous message.
                    source.clear();
                    type.clear();
                    forms.clear();
                    numerus = xml.attributes().value("numerus") == QLatin1String("yes");
                } else if (name == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    // A non-empty type such as unfinished or vanished marks the message as not
                    // finished. It is read before readElementText, because that call moves the
                    // reader off this start element and its attributes.
                    type = xml.attributes().value("type").toString();
                    // For a plural message the text is not read here, so the reader goes on into
                    // the numerusform elements collected below.
                    if (!numerus)
                        forms << xml.readElementText();
                } else if (name == QLatin1String("numerusform")) {
                    forms << xml.readElementText();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                // Checks run at the end of a message, when its source, type and every form are
                // known. One message can yield several lines: one for its type and one for each
                // form with mismatched placeholders.
                const QString where = context + ": \"" + source + "\": ";
                // An empty form list, or any blank form, counts as empty; for example, a plural
                // message with one blank numerusform out of three.
                if (!type.isEmpty())
                    found << where + type;
                else if (forms.isEmpty() || forms.contains(QString()))
                    found << where + "empty";
                // Blank forms were already reported, so only filled ones are compared, each
                // against the source's sorted markers.
                for (const QString &form : forms) {
                    if (!form.isEmpty() && placeholders(form) != placeholders(source))
                        found << where + "placeholders differ in \"" + form + "\"";
                }
            }
        }
        // A parse error ends the loop through atEnd and is reported after whatever messages were
        // read before it.
        if (xml.hasError())
            found << path + ": " + xml.errorString();
        return found;
    }

    // Calls whose text arguments the user reads: message boxes, window and
    // widget texts, status texts, and the helpers that carry a failure's
    // reason to a message.
    static const QRegularExpression &textTaker()
    {
        // Matches a name followed by an opening parenthesis, so the captured text ends with "("
        // and the argument scan starts just after it. The bare class names catch constructors such
        // as QLabel("...").
        static const QRegularExpression re(
            "\\b(?:QMessageBox::(?:warning|critical|information|question|about)"
            "|UserDialogs::warning"
            "|setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText"
            "|setTitle|setLabelText|setInformativeText|setDetailedText|setTabText|setIconText"
            "|showMessage|addTab|addAction|addMenu|addItem"
            "|setError|setReason|fail|reportCaptureFailure|reportUnwritten"
            "|QFileDialog::get\\w+|QInputDialog::get\\w+|QToolTip::showText"
            "|UserDialogs::(?:existingDirectory|openFileNames)"
            "|QMessageBox|QAction|QMenu|QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox)\\s*\\(");
        return re;
    }

    // Calls that hand a text to the translator (or mark it for it).
    static bool translates(const QString &call)
    {
        // Compared whole against the names untranslated pushes, which are bare identifiers, so
        // QCoreApplication::translate matches as translate.
        static const QStringList names{"tr", "translate", "trUtf8", "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
                                       "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP", "qtTrId"};
        return names.contains(call);
    }

    // Texts the program shows in English on purpose: the folder dialogs'
    // captions, the picture save dialog's caption, the video file filter.
    static bool englishOnPurpose(const QString &text)
    {
        // Compared against the literal's raw text, exactly as written between the quotes.
        static const QStringList texts{"Photo", "Video", "Save image...", "Movies (*%1)"};
        return texts.contains(text);
    }

    // Whether a literal reads as words: placeholders, file patterns,
    // suffixes and resource paths do not.
    static bool isWords(const QString &text)
    {
        // Example: "%1 | %2" loses both markers and keeps " | ", which has no two letters in a
        // row, so it is not words. "Size %1" keeps "Size ", so it is.
        static const QRegularExpression noWords("%L?\\d+|%n|\\*?\\.\\w+\\b|^:/.*");
        // Two adjacent letters, meaning word characters that are neither digits nor underscores.
        static const QRegularExpression word("[^\\W\\d_]{2}");
        return QString(text).remove(noWords).contains(word);
    }

    // The source with comments blanked; literals and line breaks stay.
    static QString withoutComments(const QString &source)
    {
        // Blanking with spaces instead of removing keeps every offset and newline, so line numbers
        // counted later still match the file.
        QString out = source;
        enum { Code, Line, Block, String, Char } state = Code;
        for (int i = 0; i < out.size(); ++i) {
            const QChar c = out[i];
            const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
            switch (state) {
            case Code:
                // Only the first slash is blanked here; the second slash and the rest of the line
                // are blanked in the Line state.
                if (c == '/' && next == '/') {
                    state = Line;
                    out[i] = ' ';
                } else if (c == '/' && next == '*') {
                    state = Block;
                    out[i] = ' ';
                } else if (c == '"') {
                    state = String;
                } else if (c == '\'') {
                    state = Char;
                }
                break;
            case Line:
                // The newline itself is kept, and the next line starts in Code.
                if (c == '\n')
                    state = Code;
                else
                    out[i] = ' ';
                break;
            case Block:
                if (c == '*' && next == '/') {
                    out[i] = out[i + 1] = ' ';
                    ++i;
                    state = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case String:
            case Char:
                // A backslash skips the next character, so an escaped quote does not close the
                // literal.
                if (c == '\\')
                    ++i;
                else if (c == (state == String ? '"' : '\''))
                    state = Code;
                break;
            }
        }
        return out;
    }

    // One line per literal of user-read words that reaches a text-taking
    // call without passing the translator.
    static QStringList untranslated(const QString &source, const QString &file)
    {
        const QString code = withoutComments(source);
        QStringList found;
        auto calls = textTaker().globalMatch(code);
        while (calls.hasNext()) {
            const QRegularExpressionMatch call = calls.next();
            // Walk the arguments, keeping the calls that enclose each point.
            QStringList enclosing{call.captured(0)};
            // The loop ends when the call's own closing parenthesis pops the last entry. Example:
            // for setText(tr("Size %1").arg(QString("large"))), the scan pushes tr and pops it,
            // then pushes arg and QString. So "large" has no translator around it and is reported,
            // while "Size %1" is not.
            for (int i = call.capturedEnd(); i < code.size() && !enclosing.isEmpty(); ++i) {
                const QChar c = code[i];
                if (c == '(') {
                    int start = i;
                    // The name is the identifier just before the parenthesis, past any spaces.
                    // Walking back stops at ':', so QCoreApplication::translate gives translate. A
                    // grouping parenthesis pushes an empty name, which keeps the pops balanced.
                    while (start > 0 && code[start - 1].isSpace())
                        --start;
                    int name = start;
                    while (name > 0 && (code[name - 1].isLetterOrNumber() || code[name - 1] == '_'))
                        --name;
                    enclosing << code.mid(name, start - name);
                } else if (c == ')') {
                    enclosing.removeLast();
                } else if (c == '\'') {
                    // Char literals are skipped whole, so the quote in '"' does not open a string.
                    while (++i < code.size() && code[i] != '\'')
                        if (code[i] == '\\')
                            ++i;
                } else if (c == '"') {
                    const int open = i;
                    while (++i < code.size() && code[i] != '"')
                        if (code[i] == '\\')
                            ++i;
                    // The text is raw source with escapes kept: "Say \"hi\"" gives Say \"hi\",
                    // which still reads as words.
                    const QString text = code.mid(open + 1, i - open - 1);
                    if (std::any_of(enclosing.begin(), enclosing.end(), translates) || !isWords(text)
                        || englishOnPurpose(text))
                        continue;
                    // The line is the count of newlines before the opening quote plus one, which
                    // holds because withoutComments kept every newline.
                    found << QString("%1:%2: \"%3\" in %4)")
                                 .arg(file)
                                 .arg(code.left(open).count('\n') + 1)
                                 .arg(text, call.captured(0).simplified());
                }
            }
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(updated.isValid());
        // The committed files are copied so that lupdate rewrites only the temporary copies.
        const QDir committed(QString(ZANTREL_SOURCE_ROOT) + "/translations");
        for (const QString &ts : committed.entryList({"*.ts"}, QDir::Files))
            QVERIFY(QFile::copy(committed.filePath(ts), updated.filePath(ts)));

        QProcess lupdate;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The script receives the lupdate binary and KEEP_OBSOLETE through its environment, and
        // its output is forwarded to the test log.
        env.insert("LUPDATE", ZANTREL_LUPDATE);
        env.insert("KEEP_OBSOLETE", "1");
        lupdate.setProcessEnvironment(env);
        lupdate.setProcessChannelMode(QProcess::ForwardedChannels);
        lupdate.start(QString(ZANTREL_SOURCE_ROOT) + "/scripts/update-translations.sh", {updated.path()});
        // waitForFinished returns false after 120000 ms (two minutes), which fails the case
        // instead of letting it hang.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lupdate.exitCode(), 0);
    }

    void complete_data()
    {
        QTest::addColumn<QString>("code");
        // One row per language, en_US included, so even the English file needs every message
        // finished.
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
        // The TS element's language attribute must name the file's own code. A file with no TS
        // element leaves language empty and fails here.
        QCOMPARE(language, code);
        QVERIFY2(found.isEmpty(),
                 qPrintable(QString("%1 message(s) of %2.ts need work "
                                    "(cmake --build build --target update_translations, then translate):\n")
                                .arg(found.size())
                                .arg(code)
                            + found.join('\n')));
    }

    void scanFindsUntranslated_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("expected");
        // Each row gives a snippet and how many literals untranslated must report for it.
        QTest::newRow("through a helper") << "setError(error, text(\"It is a folder.\"));" << 1;
        QTest::newRow("marked for the translator")
            << "setError(error, text(QT_TRANSLATE_NOOP(\"WholeFile\", \"It is a folder.\")));" << 0;
        QTest::newRow("message box title") << "QMessageBox::warning(this, \"Failed\", tr(\"Why\"));" << 1;
        QTest::newRow("translated over lines")
            << "QMessageBox::critical(this,\n  QCoreApplication::translate(\"A\", \"Failed\"),\n  tr(\"Why\"));"
            << 0;
        QTest::newRow("built with arg") << "label->setText(QString(\"Size %1\").arg(n));" << 1;
        QTest::newRow("tr with arg") << "label->setText(tr(\"Size %1\").arg(n));" << 0;
        QTest::newRow("word put into a translated text")
            << "label->setText(tr(\"Size %1\").arg(QString(\"large\")));" << 1;
        QTest::newRow("pattern only") << "w->setWindowTitle(QString(\"%1 | %2\").arg(a, b));" << 0;
        QTest::newRow("resource and suffix") << "a->setText(\":/res/icon.png\" + QString(\".jpg\"));" << 0;
        // Comments are blanked first, so calls inside them are never matched.
        QTest::newRow("in a comment") << "// setText(\"Hello there\")\n/* fail(\"x y\") */ int a;" << 0;
        QTest::newRow("quote in a char") << "setText(c == '\"' ? tr(\"Quote\") : tr(\"None\"));" << 0;
        QTest::newRow("escaped quote") << "setText(\"Say \\\"hi\\\"\");" << 1;
        QTest::newRow("English on purpose")
            << "QFileDialog::getSaveFileName(this, \"Save image...\", QString(), \"*.jpg;;*.png\");" << 0;
        QTest::newRow("other call") << "settings.setValue(\"Language\", code);" << 0;
    }

    void scanFindsUntranslated()
    {
        QFETCH(QString, code);
        QFETCH(int, expected);
        const QStringList found = untranslated(code, "snippet.cpp");
        QVERIFY2(found.size() == expected, qPrintable(found.join('\n')));
    }

    void sourcesTranslateUserTexts()
    {
        QStringList found;
        // Each folder is walked with its subfolders. Files are read as UTF-8, and reported paths
        // are relative to the source root.
        for (const char *folder : {"app", "capture", "gallery", "platform", "preview"}) {
            QDirIterator it(QString(ZANTREL_SOURCE_ROOT) + "/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                found << untranslated(QString::fromUtf8(file.readAll()),
                                      QDir(ZANTREL_SOURCE_ROOT).relativeFilePath(file.fileName()));
            }
        }
        QVERIFY2(found.isEmpty(),
                 qPrintable(QString("%1 user text(s) never reach the translator: put them in tr() "
                                    "or QT_TRANSLATE_NOOP():\n")
                                .arg(found.size())
                            + found.join('\n')));
    }
};

ZANTREL_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
