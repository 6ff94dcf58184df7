#pragma once

#include <QString>

class GlobelSettings;
class QTranslator;

// A saved language names a file beside the executable: only a plain locale
// code (letters, digits, '_' and '-', at most 32 characters) may do that.
bool isLocaleCode(const QString &code);

// Loads the translation of the saved language from dir, else that of the
// system locale; installs the one that loaded and stores its code as the
// saved language. Returns whether a translation loaded.
bool loadStartupTranslation(QTranslator *translator, GlobelSettings *settings,
                            const QString &dir, const QString &systemLocale);

// Compiled-in pictures live in a static library: pull them in explicitly.
void initZantrelResources();

// Waits ms milliseconds while handling the application's events, asleep
// whenever there are none.
void waitHandlingEvents(int ms);
