#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/LocalStore.h"

struct sqlite3;

namespace platform::runtime {

// The local store as one SQLite database file in the data folder, readable and
// writable by the user alone. Each change runs in its own transaction, so a crash
// or a full disk leaves either the old or the new contents, never a mix.
//
// A file that is not a database (or fails its check) is moved aside as
// "<file>.corrupt-<n>" and a fresh one started in its place; a database that cannot
// be opened at all leaves a store whose reads give nothing and whose changes fail.
// A file the run may read but not change (a read-only data folder or file system) is
// read as it is, and every change fails. Each of these events writes one diagnostics line.
class SqliteLocalStore final : public LocalStore {
 public:
  static constexpr std::string_view kFileName = "localstore.sqlite";

  // Opens (or creates) kFileName in `dataDir`.
  explicit SqliteLocalStore(const std::string& dataDir);
  ~SqliteLocalStore() override;
  SqliteLocalStore(const SqliteLocalStore&) = delete;
  SqliteLocalStore& operator=(const SqliteLocalStore&) = delete;

  // Whether the database is open; when not, lastError() says why.
  bool isOpen() const { return db_ != nullptr; }
  bool isReadOnly() const override { return readOnly_; }
  const std::string& path() const { return path_; }

  bool remove(const LocalStoreAddress& at) override;
  bool removeUid(std::string_view store, std::string_view uid) override;
  bool removeModule(std::string_view store, std::string_view uid, std::string_view module) override;
  bool clear(std::string_view store) override;

 protected:
  std::optional<std::string> readText(const LocalStoreAddress& at) override;
  bool writeText(const LocalStoreAddress& at, const std::string& json) override;

 private:
  enum class OpenResult { Open, Corrupt, Failed };
  OpenResult openDatabase();
  // From now on changes fail without touching the file; says so once.
  void becomeReadOnly(const std::string& why);
  void closeDatabase();
  // Renames the damaged file to a free "<file>.corrupt-<n>" and gives that name.
  std::optional<std::string> moveCorruptFileAside();
  // Runs one parameterised change inside its own transaction.
  bool change(const char* sql, std::initializer_list<std::string_view> params);

  std::string path_;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
};

}  // namespace platform::runtime
