#pragma once

#include <QString>

class QObject;
class QTranslator;

// Qt's own texts (standard buttons, file and colour dialogs) in the chosen
// language, from the toolkit's translation files.
class ToolkitTranslation
{
public:
    explicit ToolkitTranslation(QObject *parent);
    ~ToolkitTranslation();

    // Installs the toolkit's catalogue of a locale code; English, or a code
    // the toolkit has no catalogue for, leaves its built-in English.
    void switchTo(const QString &code);

private:
    QTranslator *catalogue;
    // qtbase of another country of the language, where the toolkit has
    // none for this one (pt_PT): better than English buttons.
    QTranslator *sameLanguage;
};
