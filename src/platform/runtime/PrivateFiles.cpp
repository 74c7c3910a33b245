/*
 * Keeps files and folders closed to other users of the machine, by narrowing the modes of what
 * exists and creating new files with a narrow mode from the start. Failures travel through errno,
 * which is turned into the returned text, so each error must be read before another system call
 * can change it. An empty string means success throughout.
 */
#include "platform/runtime/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform::runtime {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOthersRights = 077;

std::string failure(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Takes the group's and others' rights from a folder or regular file, never through a link.
std::string tighten(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return failure("cannot inspect", path);
  if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return {};
  if ((st.st_mode & kOthersRights) == 0) return {};
  // The owner's bits stay as they are: 0644 becomes 0600 and 0755 becomes 0700. The 07777 mask
  // drops the file-type bits.
  if (::chmod(path.c_str(), st.st_mode & 07777 & ~kOthersRights) != 0) return failure("cannot make private", path);
  return {};
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    // A write may take only part: if 4 of 10 bytes go out, the next round sends the other 6.
    if (n <= 0) return false;
    data.remove_prefix(std::size_t(n));
  }
  return true;
}

}  // namespace

std::string makePrivateFolder(const std::string& path) {
  std::error_code ec;
  const fs::path folder(path);
  if (!fs::exists(fs::symlink_status(folder, ec))) {
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ec);
    // EEXIST is accepted, since the folder may have appeared after the check above.
    if (::mkdir(path.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) return failure("cannot make", path);
  }
  if (std::string error = tighten(path); !error.empty()) return error;
  std::string error;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_symlink(ec) && entry.is_regular_file(ec)) {
      std::string e = tighten(entry.path().string());
      // Keeps the first error but goes on, so one failure does not leave the other files open.
      if (error.empty()) error = std::move(e);
    }
  }
  return error;
}

std::string writePrivateFile(const std::string& path, std::string_view head, std::string_view body) {
  // A file made anew gets its mode at birth, so no other user can open it in between.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return failure("cannot replace", path);
  // O_EXCL makes this fail if something took the name again after the unlink.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
  if (fd < 0) return failure("cannot write", path);
  const bool ok = writeAll(fd, head) && writeAll(fd, body);
  // close and unlink may overwrite errno before the error text is made.
  const int savedErrno = errno;
  ::close(fd);
  if (!ok) {
    errno = savedErrno;
    const std::string error = failure("cannot write", path);
    ::unlink(path.c_str());
    return error;
  }
  return {};
}

}  // namespace platform::runtime
