#include "platform/runtime/SqliteLocalStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/runtime/Diagnostics.h"

namespace platform::runtime {
namespace {

namespace fs = std::filesystem;

// Only the member may read or change the file: it holds the saved session.
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;
// How many "<file>.corrupt-<n>" names are tried before giving up on keeping a damaged file.
constexpr int kMaxCorruptCopies = 1000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " store_name TEXT NOT NULL, uid TEXT NOT NULL, module TEXT NOT NULL, entry_key TEXT NOT NULL,"
    " value_json TEXT NOT NULL,"
    " PRIMARY KEY (store_name, uid, module, entry_key)) WITHOUT ROWID";
constexpr const char* kSelect =
    "SELECT value_json FROM entries WHERE store_name = ?1 AND uid = ?2 AND module = ?3 AND entry_key = ?4";
constexpr const char* kUpsert =
    "INSERT INTO entries (store_name, uid, module, entry_key, value_json) VALUES (?1, ?2, ?3, ?4, ?5)"
    " ON CONFLICT (store_name, uid, module, entry_key) DO UPDATE SET value_json = excluded.value_json";
constexpr const char* kDeleteKey =
    "DELETE FROM entries WHERE store_name = ?1 AND uid = ?2 AND module = ?3 AND entry_key = ?4";
constexpr const char* kDeleteModule = "DELETE FROM entries WHERE store_name = ?1 AND uid = ?2 AND module = ?3";
constexpr const char* kDeleteUid = "DELETE FROM entries WHERE store_name = ?1 AND uid = ?2";
constexpr const char* kDeleteStore = "DELETE FROM entries WHERE store_name = ?1";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string errorText(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return text + " (code " + std::to_string(rc) + ")";
}

bool isCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Prepares `sql` and binds the texts to ?1, ?2, ... in order; the statement is null on failure.
Statement prepare(sqlite3* db, const char* sql, std::initializer_list<std::string_view> params, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement stmt(raw, &sqlite3_finalize);
  if (rc != SQLITE_OK) return Statement(nullptr, &sqlite3_finalize);
  int index = 1;
  for (const std::string_view p : params) {
    // An empty view may have no data pointer, which SQLite would bind as NULL rather than "".
    rc = sqlite3_bind_text64(stmt.get(), index++, p.empty() ? "" : p.data(), p.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
    if (rc != SQLITE_OK) return Statement(nullptr, &sqlite3_finalize);
  }
  return stmt;
}

// Errors that mean the folder or the file takes no changes, though it may still be read.
bool isWriteRefusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Whether an existing regular file can be opened for reading (without following a link).
bool readableFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return regular;
}

// Creates the file with the member's rights alone, or takes those rights back from an
// existing file, before SQLite opens it (SQLite gives its journal the same mode).
// `readOnly` is set when the file exists and may be read but not changed.
std::string claimFile(const std::string& path, bool& readOnly) {
  readOnly = false;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    const int error = errno;
    if (isWriteRefusal(error) && readableFile(path)) {
      readOnly = true;
      return {};
    }
    return "cannot open " + path + ": " + std::strerror(error);
  }
  std::string error;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = "cannot inspect " + path + ": " + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = path + " is not a regular file";
  } else if ((st.st_mode & 07777) != kFileMode && ::fchmod(fd, kFileMode) != 0) {
    error = "cannot make " + path + " private: " + std::strerror(errno);
  }
  ::close(fd);
  return error;
}

bool exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

SqliteLocalStore::SqliteLocalStore(const std::string& dataDir)
    : path_(dataDir.empty() ? std::string() : (fs::path(dataDir) / kFileName).string()) {
  if (path_.empty()) {
    fail("no data folder was given");
  } else {
    switch (openDatabase()) {
      case OpenResult::Open: return;
      case OpenResult::Corrupt: {
        const std::string damage = lastError();
        closeDatabase();
        const std::optional<std::string> aside = moveCorruptFileAside();
        if (aside && openDatabase() == OpenResult::Open) {
          writeDiagnostic("local store: " + path_ + " was damaged (" + damage + "); kept it as " + *aside +
                          " and started a new one");
          return;
        }
        break;
      }
      case OpenResult::Failed: break;
    }
  }
  closeDatabase();
  writeDiagnostic("local store unavailable, nothing will be kept: " + lastError());
}

SqliteLocalStore::~SqliteLocalStore() { closeDatabase(); }

SqliteLocalStore::OpenResult SqliteLocalStore::openDatabase() {
  bool readOnlyFile = false;
  if (std::string error = claimFile(path_, readOnlyFile); !error.empty()) {
    fail(std::move(error));
    return OpenResult::Failed;
  }
  const int mode = readOnlyFile ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, mode | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    fail("cannot open " + path_ + ": " + errorText(db_, rc));
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Deleted entries are overwritten on disk, so that a cleared session does not linger in free pages.
  rc = sqlite3_exec(db_, "PRAGMA secure_delete = ON; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    fail(errorText(db_, rc));
    return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
  }

  // The whole-file check is cheap for a store of this size and catches damage a first read would miss.
  int checkRc = SQLITE_OK;
  Statement check = prepare(db_, "PRAGMA quick_check", {}, checkRc);
  if (!check) {
    fail(errorText(db_, checkRc));
    return isCorruption(checkRc) ? OpenResult::Corrupt : OpenResult::Failed;
  }
  bool healthy = true;
  std::string finding;
  while ((checkRc = sqlite3_step(check.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (text && std::strcmp(text, "ok") != 0) {
      healthy = false;
      if (finding.empty()) finding = text;
    }
  }
  if (checkRc != SQLITE_DONE) {
    fail(errorText(db_, checkRc));
    return isCorruption(checkRc) ? OpenResult::Corrupt : OpenResult::Failed;
  }
  check.reset();
  if (!healthy) {
    fail("integrity check: " + finding);
    return OpenResult::Corrupt;
  }

  if (readOnlyFile) {
    // The schema cannot be made here: a file without it has nothing to read.
    int tableRc = SQLITE_OK;
    Statement table = prepare(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'", {}, tableRc);
    if (!table || sqlite3_step(table.get()) != SQLITE_ROW) {
      fail(path_ + " takes no changes and holds no saved values");
      return OpenResult::Failed;
    }
    becomeReadOnly("the data folder takes no changes");
    return OpenResult::Open;
  }
  rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    fail(errorText(db_, rc));
    return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
  }
  return OpenResult::Open;
}

void SqliteLocalStore::becomeReadOnly(const std::string& why) {
  if (readOnly_) return;
  readOnly_ = true;
  writeDiagnostic("local store: " + path_ + " is read-only (" + why +
                  "); what it holds is read, nothing can be saved");
}

void SqliteLocalStore::closeDatabase() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::optional<std::string> SqliteLocalStore::moveCorruptFileAside() {
  // SQLite has already replayed or dropped any journal beside the file when it looked at it.
  for (int n = 1; n <= kMaxCorruptCopies; ++n) {
    const std::string aside = path_ + ".corrupt-" + std::to_string(n);
    if (exists(aside)) continue;
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
      fail("cannot move " + path_ + " aside: " + ec.message());
      return std::nullopt;
    }
    return aside;
  }
  fail("no free name to keep the damaged " + path_);
  return std::nullopt;
}

std::optional<std::string> SqliteLocalStore::readText(const LocalStoreAddress& at) {
  if (!db_) {
    fail("local store unavailable");
    return std::nullopt;
  }
  int rc = SQLITE_OK;
  Statement stmt = prepare(db_, kSelect, {at.store, at.uid, at.module, at.key}, rc);
  if (stmt) rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)));
  }
  if (rc != SQLITE_DONE) {
    fail(errorText(db_, rc));
    writeDiagnostic("local store: read failed: " + lastError());
  }
  return std::nullopt;
}

bool SqliteLocalStore::writeText(const LocalStoreAddress& at, const std::string& json) {
  return change(kUpsert, {at.store, at.uid, at.module, at.key, json});
}

bool SqliteLocalStore::remove(const LocalStoreAddress& at) {
  return change(kDeleteKey, {at.store, at.uid, at.module, at.key});
}

bool SqliteLocalStore::removeUid(std::string_view store, std::string_view uid) {
  return change(kDeleteUid, {store, uid});
}

bool SqliteLocalStore::removeModule(std::string_view store, std::string_view uid, std::string_view module) {
  return change(kDeleteModule, {store, uid, module});
}

bool SqliteLocalStore::clear(std::string_view store) { return change(kDeleteStore, {store}); }

bool SqliteLocalStore::change(const char* sql, std::initializer_list<std::string_view> params) {
  if (!db_) return fail("local store unavailable");
  if (readOnly_) return fail("local store is read-only");
  // IMMEDIATE takes the write lock up front, so a store another program holds fails here, untouched.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(errorText(db_, rc));
  Statement stmt = prepare(db_, sql, params, rc);
  if (stmt) rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_DONE) {
    stmt.reset();
    rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
  }
  const std::string error = errorText(db_, rc);
  stmt.reset();
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  // A folder that lets the file be opened but no journal be made beside it refuses every change alike.
  const int primary = rc & 0xff;
  if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN) becomeReadOnly(error);
  return fail(error);
}

}  // namespace platform::runtime
