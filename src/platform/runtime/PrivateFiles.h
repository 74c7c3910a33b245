#pragma once

#include <string>
#include <string_view>

namespace platform::runtime {

// The member's data on this machine is theirs alone: folders 0700, files 0600.
inline constexpr unsigned kPrivateFolderMode = 0700;
inline constexpr unsigned kPrivateFileMode = 0600;

// Makes the folder (and missing parents) and takes the group's and others' rights from
// it and from the regular files directly inside; rights the member took from themself
// (a read-only folder) stay taken. Symbolic links are left alone. Returns an error text,
// empty on success.
std::string makePrivateFolder(const std::string& path);

// Writes `head` then `body` to a new file of mode 0600 at `path`, replacing what was
// there; an existing symbolic link is replaced, never followed. Returns an error text,
// empty on success.
std::string writePrivateFile(const std::string& path, std::string_view head, std::string_view body);

}  // namespace platform::runtime
