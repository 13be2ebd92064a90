#pragma once

#include "samples/sample_file_error.h"

#include <string>
#include <string_view>

namespace hopfield {

// The text that reports an error's message, in the window's error box and on
// the command line: a full stop is added when the last character sorts after ".".
std::string reportText(std::string_view message);

// What a failed load or save knew of why, for a report's details: one fact a
// line, "Label: fact", those that are unknown left out. The file's absolute
// path ("File"), the line ("Line"), the text the message quotes as the file
// holds it, escaped ("Text"), and the reason: the operating system's
// ("Reason", in the locale's language), the kind of file that was refused,
// or a NUL byte that ended the content. Empty when nothing is known beyond
// the message.
std::string reportDetails(const SampleFileError& error);

// Why a read or write failed, in words: the operating system's reason or the
// refusal; empty when neither is known.
std::string failureReason(const FileError& error);

// The operating system's text for an error number (errno), in the language of
// the program's locale where the C library has it.
std::string systemErrorText(int error);

}  // namespace hopfield
