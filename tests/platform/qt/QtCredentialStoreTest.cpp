#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/QtCredentialStore.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::qt {
namespace {
namespace fs = std::filesystem;

// The keyring is reached over the session bus. A bus address where nothing listens, set
// before anything in this program opens the bus, makes the machine's own keyring (if it
// has one) unreachable here, as on a headless machine.
[[maybe_unused]] const bool kNoSessionBus = [] {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sorvani-test-session-bus", 1);
  return true;
}();

struct CredentialFolder : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("sorvani-credentials-" + std::to_string(::getpid()));
  fs::path data = root / "data";  // not there yet: the store makes it
  std::vector<std::string> lines;
  runtime::DiagnosticSink previous;

  void SetUp() override {
    fs::create_directories(root);
    previous = runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    runtime::setDiagnosticSink(previous);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  static unsigned modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
  }
};

TEST_F(CredentialFolder, WithoutASecretServiceTheSecretsLiveInOnePrivateFileAcrossRestarts) {
  {
    QtCredentialStore store(data.string());
    EXPECT_EQ(store.read("passkey"), std::nullopt);  // the first call decides, and finds nothing
    EXPECT_EQ(store.backend(), QtCredentialStore::Backend::File);
    EXPECT_TRUE(store.write("passkey", "k-7f3a 密钥"));
    EXPECT_TRUE(store.write("device", "d-1"));
    EXPECT_TRUE(store.write("passkey", "k-9b21"));  // replaces
    EXPECT_EQ(store.read("passkey"), "k-9b21");
    EXPECT_EQ(store.read("device"), "d-1");

    ASSERT_EQ(lines.size(), 1u) << "one line for the run, not one per call";
    EXPECT_NE(lines[0].find("no Secret Service answers"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(store.filePath()), std::string::npos) << lines[0];
    EXPECT_EQ(fs::path(store.filePath()).parent_path(), data);
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(store.filePath()), 0600u);
  }

  // The next run reads what the last one kept, and decides again for itself.
  QtCredentialStore restarted(data.string());
  EXPECT_EQ(restarted.read("passkey"), "k-9b21");
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_TRUE(restarted.remove("passkey"));
  EXPECT_EQ(restarted.read("passkey"), std::nullopt);
  EXPECT_EQ(restarted.read("device"), "d-1");
  EXPECT_TRUE(restarted.remove("device"));
  EXPECT_TRUE(restarted.remove("never-kept"));
  EXPECT_TRUE(fs::is_empty(data)) << "the last secret removed takes the file with it";
  EXPECT_EQ(QtCredentialStore(data.string()).read("device"), std::nullopt);

  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("k-7f3a"), std::string::npos) << l;
    EXPECT_EQ(l.find("k-9b21"), std::string::npos) << l;
  }
}

TEST_F(CredentialFolder, AFileThatCannotBeWrittenIsAFailedWriteAndSaysWhy) {
  fs::create_directories(data);
  QtCredentialStore store(data.string());
  fs::create_directory(store.filePath());  // a folder where the file should go
  EXPECT_FALSE(store.write("passkey", "k-5c"));
  EXPECT_EQ(store.read("passkey"), std::nullopt);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("credentials: cannot"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[1].find("k-5c"), std::string::npos);
}

}  // namespace
}  // namespace platform::qt
