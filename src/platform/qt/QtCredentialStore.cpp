#include "platform/qt/QtCredentialStore.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/PrivateFiles.h"

namespace platform::qt {
namespace {

// At the end of the process a keyring call still hanging may keep its thread this long.
constexpr unsigned long kThreadStopWaitMs = 1000;

enum class Operation { Read, Write, Remove };

struct Answer {
  bool finished = false;  // false: the keyring did not answer in time
  QKeychain::Error error = QKeychain::NoError;
  std::string errorText;
  std::string secret;  // what a read found
};

// Shared between the caller and the job, so that an answer arriving after the caller gave up finds it alive.
struct Pending {
  std::mutex mutex;
  std::condition_variable done;
  Answer answer;
};

// The keyring's jobs run on a thread with an event loop of their own, so that a call can
// wait for its job without turning the app's loop (and the app's timers) inside the call.
class KeychainThread : public QObject {
 public:
  // One for the process, ending with the Qt application; null without one.
  static KeychainThread* instance() {
    if (!instance_ && QCoreApplication::instance()) instance_ = new KeychainThread(QCoreApplication::instance());
    return instance_;
  }

  Answer run(Operation operation, const QString& service, const QString& key, const QByteArray& secret,
             double waitMs) {
    auto pending = std::make_shared<Pending>();
    QMetaObject::invokeMethod(
        jobs_,
        [pending, operation, service, key, secret] {
          QKeychain::Job* job = nullptr;
          if (operation == Operation::Read) {
            job = new QKeychain::ReadPasswordJob(service);
          } else if (operation == Operation::Write) {
            auto* writing = new QKeychain::WritePasswordJob(service);
            writing->setTextData(QString::fromUtf8(secret));
            job = writing;
          } else {
            job = new QKeychain::DeletePasswordJob(service);
          }
          job->setAutoDelete(true);
          job->setKey(key);
          QObject::connect(job, &QKeychain::Job::finished, job, [pending, operation](QKeychain::Job* j) {
            Answer a;
            a.finished = true;
            a.error = j->error();
            a.errorText = j->errorString().toStdString();
            if (operation == Operation::Read && a.error == QKeychain::NoError)
              a.secret = static_cast<QKeychain::ReadPasswordJob*>(j)->textData().toStdString();
            {
              std::lock_guard lock(pending->mutex);
              pending->answer = std::move(a);
            }
            pending->done.notify_all();
          });
          job->start();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(pending->mutex);
    pending->done.wait_for(lock, std::chrono::duration<double, std::milli>(waitMs),
                           [&] { return pending->answer.finished; });
    return pending->answer;
  }

 private:
  explicit KeychainThread(QObject* parent) : QObject(parent), thread_(new QThread), jobs_(new QObject) {
    thread_->setObjectName(QStringLiteral("keychain"));
    jobs_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, jobs_, &QObject::deleteLater);
    thread_->start();
  }
  ~KeychainThread() override {
    instance_ = nullptr;
    thread_->quit();
    // A thread stuck in a keyring call that never returns is left to the process's end.
    if (thread_->wait(kThreadStopWaitMs)) delete thread_;
  }

  static inline KeychainThread* instance_ = nullptr;
  QThread* thread_;
  QObject* jobs_;  // lives on thread_: the jobs' parent context
};

using Secrets = std::map<std::string, std::string>;

// The fallback file's secrets; a missing or unreadable file holds none.
Secrets loadSecrets(const std::string& path) {
  Secrets secrets;
  std::string text;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return secrets;
    text.assign(std::istreambuf_iterator<char>(in), {});
  } catch (const std::exception&) {
    return secrets;  // not a file that can be read (a folder in its place)
  }
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return secrets;
  for (const auto& [name, secret] : j.items())
    if (secret.is_string()) secrets[name] = secret.get<std::string>();
  return secrets;
}

// Writes the secrets to the fallback file, or removes the file when none is left. An error text, empty on success.
std::string saveSecrets(const std::string& dataDir, const std::string& path, const Secrets& secrets) {
  if (secrets.empty()) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return "cannot remove " + path + ": " + std::strerror(errno);
    return {};
  }
  if (std::string error = runtime::makePrivateFolder(dataDir); !error.empty()) return error;
  std::string text;
  try {
    text = nlohmann::json(secrets).dump();
  } catch (const nlohmann::json::exception&) {
    return "a secret's name or text is not UTF-8";
  }
  return runtime::writePrivateFile(path, {}, text);
}

bool keyringAnswered(const Answer& a) {
  return a.finished && (a.error == QKeychain::NoError || a.error == QKeychain::EntryNotFound);
}

}  // namespace

QtCredentialStore::QtCredentialStore(std::string dataDir, CredentialStoreOptions options)
    : dataDir_(std::move(dataDir)), options_(std::move(options)) {}

QtCredentialStore::~QtCredentialStore() = default;

std::string QtCredentialStore::filePath() const { return dataDir_ + "/" + CredentialStoreOptions::kFileName; }

namespace {
Answer askKeychain(const CredentialStoreOptions& options, Operation operation, std::string_view name,
                   std::string_view secret = {}) {
  KeychainThread* keychain = KeychainThread::instance();
  if (!keychain) return {};
  return keychain->run(operation, QString::fromStdString(options.service),
                       QString::fromUtf8(name.data(), qsizetype(name.size())),
                       QByteArray(secret.data(), qsizetype(secret.size())), options.keychainWaitMs);
}
}  // namespace

void QtCredentialStore::decide(std::string_view name) {
  if (backend_ != Backend::Undecided) return;
  const Answer probe = askKeychain(options_, Operation::Read, name);
  if (keyringAnswered(probe)) {
    backend_ = Backend::Keychain;
    return;
  }
  backend_ = Backend::File;
  std::string why;
  if (!KeychainThread::instance())
    why = "no Qt application";
  else if (!probe.finished)
    why = "no answer within " + std::to_string(int(options_.keychainWaitMs)) + " ms";
  else
    why = probe.errorText.empty() ? "error " + std::to_string(int(probe.error)) : probe.errorText;
  runtime::writeDiagnostic("credentials: no Secret Service answers (" + why + "); secrets are kept in " +
                           filePath() + ", readable by this user alone");
}

bool QtCredentialStore::write(std::string_view name, std::string_view secret) {
  decide(name);
  if (backend_ == Backend::Keychain) {
    const Answer a = askKeychain(options_, Operation::Write, name, secret);
    return a.finished && a.error == QKeychain::NoError;
  }
  Secrets secrets = loadSecrets(filePath());
  secrets[std::string(name)] = std::string(secret);
  if (const std::string error = saveSecrets(dataDir_, filePath(), secrets); !error.empty()) {
    runtime::writeDiagnostic("credentials: " + error);
    return false;
  }
  return true;
}

std::optional<std::string> QtCredentialStore::read(std::string_view name) {
  decide(name);
  if (backend_ == Backend::Keychain) {
    Answer a = askKeychain(options_, Operation::Read, name);
    if (!a.finished || a.error != QKeychain::NoError) return std::nullopt;
    return std::move(a.secret);
  }
  const Secrets secrets = loadSecrets(filePath());
  const auto it = secrets.find(std::string(name));
  if (it == secrets.end()) return std::nullopt;
  return it->second;
}

bool QtCredentialStore::remove(std::string_view name) {
  decide(name);
  if (backend_ == Backend::Keychain) {
    const Answer a = askKeychain(options_, Operation::Remove, name);
    return keyringAnswered(a);
  }
  Secrets secrets = loadSecrets(filePath());
  if (secrets.erase(std::string(name)) == 0) return true;
  if (const std::string error = saveSecrets(dataDir_, filePath(), secrets); !error.empty()) {
    runtime::writeDiagnostic("credentials: " + error);
    return false;
  }
  return true;
}

}  // namespace platform::qt
