#pragma once

#include <string>
#include <string_view>

namespace hopfield {

// Writes content to a temporary file beside fileName and renames it over the
// file, so that a failure leaves the file byte for byte as it was. A symbolic
// link is followed and the file it points to replaced; an existing file keeps
// its permission bits. Throws SampleFileError: "Cannot create file" when the
// file may not be replaced, "Stream write error" when writing fails.
void replaceFileAtomically(const std::string& fileName, std::string_view content);

// Writes a new file whole or not at all, and never in place of one: returns
// false, having written nothing, when something (a dangling link too) already
// has that name. Throws as replaceFileAtomically does.
bool createFileAtomically(const std::string& fileName, std::string_view content);

}  // namespace hopfield
