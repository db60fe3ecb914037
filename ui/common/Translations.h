// The program in its language: Qt's own texts (the standard buttons, the file and print
// dialogs) and the program's, built into it, for one of the languages of language.h.
#pragma once

#include <QLocale>
#include <string>

// Replaces the translators of the application with those of the language ("de"); English has
// none. False when the program's translation cannot be loaded.
bool InstallTranslations(const std::string& code);

// The locale of the language the program speaks (English until one is installed): its month and
// day names. The dates the program shows and reads keep the desktop's short date pattern.
QLocale LanguageLocale();
