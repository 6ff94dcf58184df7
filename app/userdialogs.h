#pragma once
// The standard dialogs the main window's folder and import commands ask.
// The program shows Qt's dialogs; tests answer in their place through
// setAnswers, so no native dialog has to be driven.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace UserDialogs {

// QFileDialog::getExistingDirectory: empty when cancelled.
QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                          QFileDialog::Options options);
// QFileDialog::getOpenFileNames with default options: empty when cancelled.
QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
// QMessageBox::warning with an OK button.
void warning(QWidget *parent, const QString &title, const QString &text);

struct Answers
{
    std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                          QFileDialog::Options options)>
        existingDirectory;
    std::function<QStringList(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter)>
        openFileNames;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> warning;
};

// Replaces the dialogs that have a function in answers; an empty function
// brings the real dialog back.
void setAnswers(const Answers &answers);

} // namespace UserDialogs
