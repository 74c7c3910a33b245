/*
 * Runs the SQLite-backed local store against real files to check who may read the file, what
 * survives reopening, how far each deletion reaches, and what happens when the folder, a lock or
 * damaged contents get in the way. The fixture gives a test a fresh folder and captures
 * diagnostics lines, so a test can count the lines as well as check return values. Several tests
 * open a store in an inner block and another one after it; the first is closed by then, so the
 * second has to take its data from disk. The read-only checks run in a child process, because
 * giving up root cannot be undone.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/SqliteLocalStore.h"

namespace {

namespace fs = std::filesystem;
using platform::runtime::LocalStoreAddress;
using platform::runtime::SqliteLocalStore;
using platform::runtime::Value;

// The parts run from the widest scope to the narrowest: clear takes the first, removeUid the first
// two, removeModule the first three, and the last part is the key itself.
const LocalStoreAddress kLogin{"POINT", "UID", "MODULE", "LOGIN"};

// Binary mode keeps the bytes as they are, so callers can compare whole files. A file that cannot
// be opened reads as an empty string, not as a failure.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole contents. The stream closes on return, so a store opened right afterwards
// sees all the bytes.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The mask drops the file type bits, so the result compares directly with a value such as 0600. A
// failed stat is recorded as a test failure, and st starts zeroed so that no garbage is returned.
mode_t modeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// A data folder of its own for each test, under the build tree, removed after it;
// diagnostics lines are captured.
class SqliteLocalStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X characters in place, which is why it gets the string's own
    // buffer; afterwards pattern holds the real path.
    std::string pattern = std::string(SORVANI_BINARY_DIR) + "/localstore-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    file = dir / std::string(SqliteLocalStore::kFileName);
    // The sink captures this, so it must not outlive the fixture; the sink it replaces is kept for
    // TearDown.
    previousSink_ = platform::runtime::setDiagnosticSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    platform::runtime::setDiagnosticSink(previousSink_);
    // The error_code form keeps a failed cleanup from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Each call gives a separate store over the same folder. Owning it through a pointer lets a test
  // close it simply by ending a block.
  std::unique_ptr<SqliteLocalStore> open() { return std::make_unique<SqliteLocalStore>(dir.string()); }

  fs::path dir;
  // Where the store keeps its database inside dir. SetUp creates only the folder, so a test can
  // put its own bytes here before the first open.
  fs::path file;
  // One element for each diagnostics line since SetUp, or since a test last cleared it.
  std::vector<std::string> lines;

 private:
  platform::runtime::DiagnosticSink previousSink_;
};

// Two opens must both end at mode 0600: the first creates the file, the second finds it widened to
// 0646. The second must also keep the saved value and report nothing.
TEST_F(SqliteLocalStoreTest, TheFileIsTheUsersAloneAlsoWhenItWasWider) {
  {
    auto store = open();
    ASSERT_TRUE(store->isOpen()) << store->lastError();
    EXPECT_EQ(modeOf(file), 0600u);
    ASSERT_TRUE(store->write(kLogin, "saved"));
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));  // the write's transaction is complete
  }
  // The block above has closed the first store, so only the next open can narrow the mode again.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read | fs::perms::others_write);
  auto store = open();
  EXPECT_EQ(modeOf(file), 0600u);
  // An absent entry becomes an undefined Value here, whose text differs from "saved", so the check
  // fails plainly instead of touching an empty optional.
  EXPECT_EQ(store->read(kLogin).value_or(Value()).toString(), "saved");
  EXPECT_TRUE(lines.empty());
}

// Uses values whose JSON form differs from what is in memory. Inside an array, NaN, infinity and a
// function turn into null so that positions hold, while a function stored as an object member
// disappears with its key.
TEST_F(SqliteLocalStoreTest, AValueReadsBackFromTheFileAsItsJsonForm) {
  Value inner = Value::object({{"名称", "会员“卡”"}, {"quote", "say \"hi\"\\ 'x'\n"}});
  Value value = Value::object({
      {"z", 1},  // keys keep their order, not sorted
      {"a", Value::array({3, -0.5, 1e21, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(), Value::function({}), "", Value::null()})},
      {"role", inner},
      {"flags", Value::object({{"on", true}, {"off", false}, {"none", Value::null()}})},
      {"callback", Value::function([](auto) { return Value(); })},  // never stored
      {"nested", Value::object({{"list", Value::array({Value::object({{"id", 7}}), Value::array({})})}})},
  });
  {
    auto store = open();
    ASSERT_TRUE(store->write(kLogin, "first"));
    ASSERT_TRUE(store->write(kLogin, value));  // the second write replaces the first
  }
  auto store = open();
  const std::optional<Value> back = store->read(kLogin);
  ASSERT_TRUE(back.has_value());
  // Comparing the full text checks key order too: "z" has to stay ahead of "a".
  EXPECT_EQ(back->stringify(),
            R"({"z":1,"a":[3,-0.5,1e+21,null,null,null,"",null],)"
            R"("role":{"名称":"会员“卡”","quote":"say \"hi\"\\ 'x'\n"},)"
            R"("flags":{"on":true,"off":false,"none":null},"nested":{"list":[{"id":7},[]]}})");
  EXPECT_EQ(back->get("role").get("quote").asString(), "say \"hi\"\\ 'x'\n");
  EXPECT_FALSE(back->has("callback"));
  EXPECT_FALSE(back->get("role").identity() == inner.identity());  // a plain copy, not the written object

  // A bare scalar is a valid entry as well. A stored null must come back as a present entry
  // holding null, not as a missing one.
  for (const Value& scalar : {Value(true), Value(0), Value(""), Value::null()}) {
    ASSERT_TRUE(store->write(kLogin, scalar));
    EXPECT_EQ(store->read(kLogin)->stringify(), scalar.stringify());
  }
}

// Each address stores its own index. If two addresses fell together, the later write would win and
// the earlier one would read back a larger number; a missing entry becomes NaN, which equals no
// index.
TEST_F(SqliteLocalStoreTest, AddressesWithColonsQuotesAndSqlAreKeptIntact) {
  const std::vector<LocalStoreAddress> addresses = {
      {"POINT", "UID", "MODULE", "a:b"},
      {"POINT", "UID", "MODULE", "x'); DROP TABLE entries; --"},
      {"POINT", "UID", "MODULE", "\" OR \"1\"=\"1"},
      {"POINT", "UID", "MODULE", "%"},  // no pattern matching: "%" finds only itself
      {"POINT", "UID", "MODULE", ""},
      {"POINT'; DELETE FROM entries; --", "u\"id", "模块", "钥匙"},
      {"POINT", "", "", "LOGIN"},
  };
  {
    auto store = open();
    for (std::size_t i = 0; i < addresses.size(); ++i) ASSERT_TRUE(store->write(addresses[i], int(i)));
  }
  auto store = open();
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    EXPECT_EQ(store->read(addresses[i]).value_or(Value()).toNumber(), double(i)) << addresses[i].key;
  }
  // These would be found if "a:b" were split at its colon, or if the quote in "x');" ended the key
  // early.
  EXPECT_FALSE(store->read({"POINT", "UID", "MODULE", "a"}).has_value());
  EXPECT_FALSE(store->read({"POINT", "UID", "MODULE", "x"}).has_value());
}

// The list is ordered so that each wider deletion clears a longer run from its start: one entry,
// then two, three and four. The fifth has a different first part and outlives them all.
TEST_F(SqliteLocalStoreTest, DeletionsReachOnlyTheirOwnScope) {
  auto store = open();
  const std::vector<LocalStoreAddress> all = {
      {"POINT", "UID", "MODULE", "LOGIN"}, {"POINT", "UID", "MODULE", "firstIn"}, {"POINT", "UID", "OTHER", "k"},
      {"POINT", "UID2", "MODULE", "k"},    {"OTHER", "UID", "MODULE", "LOGIN"},
  };
  // Gives one flag per address, in the order of the list, so an expected result reads as a row.
  const auto present = [&] {
    std::vector<bool> out;
    for (const auto& a : all) out.push_back(store->read(a).has_value());
    return out;
  };
  // Restores all five entries before each deletion, so a result shows that deletion alone. A
  // failed ASSERT leaves only this lambda, not the test.
  const auto refill = [&] {
    for (const auto& a : all) ASSERT_TRUE(store->write(a, true));
  };

  refill();
  EXPECT_TRUE(store->remove({"POINT", "UID", "MODULE", "LOGIN"}));
  EXPECT_EQ(present(), (std::vector<bool>{false, true, true, true, true}));
  refill();
  EXPECT_TRUE(store->removeModule("POINT", "UID", "MODULE"));
  EXPECT_EQ(present(), (std::vector<bool>{false, false, true, true, true}));
  refill();
  EXPECT_TRUE(store->removeUid("POINT", "UID"));
  EXPECT_EQ(present(), (std::vector<bool>{false, false, false, true, true}));
  refill();
  EXPECT_TRUE(store->clear("POINT"));
  EXPECT_EQ(present(), (std::vector<bool>{false, false, false, false, true}));
  // Clearing a scope with no entries still succeeds, so the result does not tell whether anything
  // was deleted.
  EXPECT_TRUE(store->clear("NEVER_WRITTEN"));
}

TEST_F(SqliteLocalStoreTest, ADataFolderThatCannotHoldTheFileGivesAStoreThatKeepsNothing) {
  // Tests run as root, which ignores folder modes; a data "folder" that is a regular file fails for anyone.
  const fs::path notAFolder = dir / "plain-file";
  writeFile(notAFolder, "x");
  SqliteLocalStore store(notAFolder.string());
  EXPECT_FALSE(store.isOpen());
  // An ASSERT, because the next line indexes the first element.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("local store unavailable"), std::string::npos) << lines[0];
  EXPECT_FALSE(store.write(kLogin, "x"));
  EXPECT_FALSE(store.read(kLogin).has_value());
  EXPECT_FALSE(store.remove(kLogin));
  EXPECT_FALSE(store.clear("POINT"));
  EXPECT_EQ(lines.size(), 1u);  // one line for the run, not one per call
}

// The user a child process becomes when the tests run as root, which ignores file modes.
constexpr uid_t kOrdinaryUser = 65534;

// In a child process that may only read `dir`: opens the store there and checks that it
// reads what is kept, refuses every change and says so in one line. Exits with the number
// of failed checks; the diagnostics lines go to standard error for the parent to match.
[[noreturn]] void openReadOnlyAndExit(const fs::path& dir) {
  // The group has to change first: once setuid has given up root, the process may no longer switch
  // groups. Exit code 100 marks a failure to switch users.
  if (::geteuid() == 0 && (::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)) std::_Exit(100);
  int lineCount = 0;
  platform::runtime::setDiagnosticSink([&](std::string_view l) {
    ++lineCount;
    // The length is passed explicitly because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", int(l.size()), l.data());
  });
  int failures = 0;
  // A gtest expectation failing in the child would not be recorded in the parent, so failures are
  // counted for the exit code and named on standard error.
  auto expect = [&](bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "failed: %s\n", what), ++failures;
  };
  SqliteLocalStore store(dir.string());
  expect(store.isOpen(), "the store opens");
  expect(store.read(kLogin).value_or(Value()).toString() == "saved", "the kept value reads back");
  expect(store.read({"POINT", "UID", "MODULE", "firstIn"}).value_or(Value()).toBoolean(), "the first-start mark reads back");
  // Three refused writes, followed by a refused removal and clear, give the store five chances to
  // repeat its message; the last check allows one line in total.
  for (int i = 0; i < 3; ++i) expect(!store.write(kLogin, "new"), "a write fails");
  expect(!store.remove(kLogin), "a removal fails");
  expect(!store.clear("POINT"), "a clear fails");
  expect(store.isReadOnly(), "the store knows it is read-only");
  expect(store.read(kLogin).value_or(Value()).toString() == "saved", "the kept value is unchanged");
  expect(lineCount == 1, "one line for the run");
  std::fflush(stderr);
  // _Exit runs no destructors or exit handlers and need not flush streams, hence the explicit
  // flush before it.
  std::_Exit(failures);
}

TEST_F(SqliteLocalStoreTest, AReadOnlyDataFolderIsReadAsItIsAndSaysOnceThatNothingCanBeSaved) {
  {
    auto store = open();
    ASSERT_TRUE(store->write(kLogin, "saved"));
    ASSERT_TRUE(store->write({"POINT", "UID", "MODULE", "firstIn"}, true));
  }
  // Taken after the store has closed, as the reference for a byte-by-byte comparison.
  const std::string before = readFile(file);
  // As root, the child turns into kOrdinaryUser, so that user must own the folder and the file;
  // otherwise the owner bits set below would not apply to it.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(dir.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
    ASSERT_EQ(::chown(file.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
  }
  // The folder takes no new files (so no journal), and the file itself may or may not be writable.
  for (const auto fileMode : {fs::perms::owner_read, fs::perms::owner_read | fs::perms::owner_write}) {
    SCOPED_TRACE(int(fileMode));
    fs::permissions(file, fileMode);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Exit code 0 means that no check failed. The pattern is searched in the child's standard
    // error, so the diagnostics text must hold both phrases in this order.
    EXPECT_EXIT(openReadOnlyAndExit(dir), ::testing::ExitedWithCode(0), "read-only.*nothing can be saved");
    // Without write permission on the folder, an ordinary user's TearDown could not delete the
    // file in it.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
  }
}

TEST_F(SqliteLocalStoreTest, AWriteThatCannotLockTheFileFailsAndKeepsTheOldValue) {
  auto store = open();
  ASSERT_TRUE(store->write(kLogin, "old"));

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // EXCLUSIVE takes the lock at once, whereas a plain BEGIN would wait for the first access. It
  // can keep readers out as well, so the old value is read back only after the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store->write(kLogin, "new"));
  EXPECT_NE(store->lastError().find("locked"), std::string::npos) << store->lastError();
  EXPECT_FALSE(store->clear("POINT"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(store->read(kLogin).value_or(Value()).toString(), "old");
  EXPECT_TRUE(store->write(kLogin, "new"));  // the store goes on once the lock is gone
  EXPECT_EQ(store->read(kLogin).value_or(Value()).toString(), "new");
}

TEST_F(SqliteLocalStoreTest, AValueWithoutJsonFormIsRefusedAndTheOldOneStays) {
  auto store = open();
  ASSERT_TRUE(store->write(kLogin, "old"));
  Value loop = Value::object();
  // Copies of an object share it, so this puts the object inside itself and leaves it without a
  // finite JSON form. write has to answer with false and an error text.
  loop.set("self", loop);
  EXPECT_FALSE(store->write(kLogin, loop));
  EXPECT_FALSE(store->lastError().empty());
  EXPECT_EQ(store->read(kLogin).value_or(Value()).toString(), "old");
  loop.remove("self");  // break the cycle so the object can go
}

TEST_F(SqliteLocalStoreTest, AnEntryThatIsNotJsonReadsAsMissingWithALine) {
  auto store = open();
  ASSERT_TRUE(store->write(kLogin, "ok"));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Goes around the store's own write to plant cut-off JSON. The UPDATE needs no WHERE because
  // kLogin is the only entry.
  ASSERT_EQ(sqlite3_exec(other, "UPDATE entries SET value_json = '{\"uid\":'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_FALSE(store->read(kLogin).has_value());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("POINT/UID/MODULE/LOGIN"), std::string::npos) << lines[0];
  // An unreadable entry does not block its address; a normal write replaces it.
  EXPECT_TRUE(store->write(kLogin, "mended"));
  EXPECT_EQ(store->read(kLogin).value_or(Value()).toString(), "mended");
}

// Damages the file in two ways, one after the other. Each damaged file is moved to its own
// numbered name, so the second becomes corrupt-2 and does not overwrite corrupt-1.
TEST_F(SqliteLocalStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
  // A file that is no database at all.
  writeFile(file, "this is not a database, just text that got here");
  {
    auto store = open();
    ASSERT_TRUE(store->isOpen()) << store->lastError();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("corrupt-1"), std::string::npos) << lines[0];
    EXPECT_EQ(readFile(file.string() + ".corrupt-1"), "this is not a database, just text that got here");
    EXPECT_FALSE(store->read(kLogin).has_value());
    ASSERT_TRUE(store->write(kLogin, "fresh"));
    // The 20000 bytes make the database several pages long, so there is something after the first
    // 4096 bytes to overwrite.
    ASSERT_TRUE(store->write({"POINT", "UID", "MODULE", "padding"}, std::string(20000, 'p')));
  }

  // A real database whose pages after the first are overwritten: the header is fine, the contents are not.
  std::string bytes = readFile(file);
  ASSERT_GT(bytes.size(), 8192u);
  std::fill(bytes.begin() + 4096, bytes.end(), '\xff');
  writeFile(file, bytes);
  // Drops the line from the first recovery, so the count below belongs to the second open alone.
  lines.clear();
  auto store = open();
  ASSERT_TRUE(store->isOpen()) << store->lastError();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("corrupt-2"), std::string::npos) << lines[0];
  EXPECT_EQ(readFile(file.string() + ".corrupt-2"), bytes);
  EXPECT_EQ(modeOf(file.string() + ".corrupt-2"), 0600u);
  EXPECT_FALSE(store->read(kLogin).has_value());
  EXPECT_TRUE(store->write(kLogin, "again"));
}

}  // namespace
