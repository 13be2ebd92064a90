#pragma once

#include "cli/arguments.h"

namespace hopfield::cli {

// The language of the locale's messages, read as the window reads it: the
// first entry of LANGUAGE, else the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty. Russian where none names a language (unset, C,
// POSIX) or it names Russian, English for every other language.
LinesLanguage localeLanguage();

}  // namespace hopfield::cli
