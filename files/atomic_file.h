#pragma once

#include "files/save_destination.h"

#include <string>
#include <string_view>

namespace hopfield {

// The one way the program writes a file: content goes whole to a temporary
// file beside fileName, is synced to the disk and checked, and the temporary
// file is renamed over the file, so that a failure leaves the file byte for
// byte as it was. Only a regular file, or a name that holds nothing yet, is
// replaced; a symbolic link is followed as the kernel follows it and the file
// it reaches replaced, unless links says otherwise. The file keeps its owner,
// group and permissions as far as the process may. Hard links to the old
// file keep the old content. Temporary files that killed saves left beside
// the file are removed first. Throws FileError: "Cannot create file" when the
// file may not be replaced, "Stream write error" when writing fails, each
// with the system's reason or the refusal's.
void replaceFileAtomically(const std::string& fileName, std::string_view content,
                           Links links = Links::FollowToRegularFile);

// Writes a new file whole or not at all, and never in place of one: returns
// false, having written nothing, when something (a dangling link too) already
// has that name. Throws as replaceFileAtomically does.
bool createFileAtomically(const std::string& fileName, std::string_view content);

}  // namespace hopfield
