/*
 * Each dialog call goes to the function set in a single process-wide Answers when that function is
 * set, and to Qt's static dialog otherwise. setAnswers replaces the whole set at once, so a field
 * left empty brings that dialog back.
 */
#include "app/userdialogs.h"

#include <QMessageBox>

namespace UserDialogs {

namespace {

Answers &answers()
{
    // A function-local static, built on first use and shared by every call.
    static Answers a;
    return a;
}

} // namespace

QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                          QFileDialog::Options options)
{
    if (answers().existingDirectory)
        return answers().existingDirectory(parent, caption, dir, options);
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (answers().openFileNames)
        return answers().openFileNames(parent, caption, dir, filter);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

void warning(QWidget *parent, const QString &title, const QString &text)
{
    if (answers().warning)
        answers().warning(parent, title, text);
    else
        QMessageBox::warning(parent, title, text);
}

void setAnswers(const Answers &a)
{
    answers() = a;
}

} // namespace UserDialogs
