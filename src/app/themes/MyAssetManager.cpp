#include "app/themes/MyAssetManager.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "app/core/Data.h"
#include "app/mvc/BaseMediator.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/Log.h"
#include "platform/display/Display.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/ImageCodec.h"
#include "platform/runtime/PrivateFiles.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/WebAddress.h"

namespace app {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;
namespace fs = std::filesystem;
using TexturePtr = std::shared_ptr<display::Texture>;

// Every cache file starts with this line and the brief name it holds, so that a
// file is never taken for another picture's.
constexpr std::string_view kFileMagic = "sorvani-picture 2\n";
constexpr std::string_view kFileExtension = ".pic";
// The design viewport when the run's screen records are not made yet.
constexpr display::Rect kFallbackViewPort{0, 0, 640, 1136};

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// The kind of a picture: the text after the last "." in lower case.
std::string kindOf(std::string_view path) {
  const auto dot = path.rfind('.');
  return dot == std::string_view::npos ? std::string() : lowered(path.substr(dot + 1));
}

bool isPictureKind(std::string_view kind) {
  return kind == "png" || kind == "jpg" || kind == "jpeg" || kind == "gif";
}

std::string_view withoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Files are keyed by the brief name, which leaves out the club server's address, so
// that the same picture is found again when the server moves to another address or
// port. The name never becomes part of a path: the file is named by its hash.
fs::path diskFileOf(const std::string& folder, std::string_view brief) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::uint64_t hash = fnv1a(brief);
  std::string name(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) name[std::size_t(i)] = kHex[hash & 0xF];
  return fs::path(folder) / (name + std::string(kFileExtension));
}

std::string fileHeader(std::string_view brief) {
  std::string header(kFileMagic);
  header += brief;
  header += '\n';
  return header;
}

std::optional<runtime::Bytes> readDiskPicture(const std::string& folder, std::string_view brief) {
  if (folder.empty()) return std::nullopt;
  std::ifstream in(diskFileOf(folder, brief), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string header = fileHeader(brief);
  std::string head(header.size(), '\0');
  if (!in.read(head.data(), std::streamsize(head.size())) || head != header) return std::nullopt;
  runtime::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

bool hasDiskPicture(const std::string& folder, std::string_view brief) {
  std::error_code ec;
  return !folder.empty() && fs::is_regular_file(diskFileOf(folder, brief), ec);
}

// Keeps at most `maxCount` picture files, dropping the ones written first.
void pruneDisk(const std::string& folder, std::size_t maxCount) {
  std::error_code ec;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == kFileExtension)
      files.emplace_back(entry.last_write_time(ec), entry.path());
  }
  if (files.size() <= maxCount) return;
  std::sort(files.begin(), files.end());
  for (std::size_t i = 0; i < files.size() - maxCount; ++i) fs::remove(files[i].second, ec);
}

// Written whole to a temporary file and renamed over the old one, so that a
// reader never sees half a picture. The folder and its files are the member's
// alone, like the data store, since they show what the member reads; the first
// write of a run (`madePrivate` still false) also takes back the rights of files
// an earlier version left open.
void writeDiskPicture(const std::string& folder, std::string_view brief, const runtime::Bytes& bytes,
                      std::size_t maxCount, bool& madePrivate) {
  if (folder.empty()) return;
  std::error_code ec;
  if (!madePrivate || !fs::is_directory(folder, ec)) {
    if (const std::string error = runtime::makePrivateFolder(folder); !error.empty()) {
      runtime::writeDiagnostic("picture cache: " + error);
      return;
    }
    madePrivate = true;
  }
  const fs::path file = diskFileOf(folder, brief);
  fs::path temp = file;
  temp += ".tmp";
  const std::string written = runtime::writePrivateFile(
      temp.string(), fileHeader(brief),
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written.empty()) {
    runtime::writeDiagnostic("picture cache: " + written);
    return;
  }
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    return;
  }
  pruneDisk(folder, maxCount);
}

display::Rect viewPort() {
  const display::Rect& r = Data::getInstance().screenData.viewPort();
  return r.width > 0 && r.height > 0 ? r : kFallbackViewPort;
}

// Scales down by averaging each target pixel's box of source pixels; premultiplied
// pixels average correctly channel by channel.
display::Bitmap boxScaled(const display::Bitmap& source, int width, int height) {
  display::Bitmap out(width, height);
  for (int ty = 0; ty < height; ++ty) {
    const int y0 = int(std::int64_t(ty) * source.height / height);
    const int y1 = std::max(y0 + 1, int(std::int64_t(ty + 1) * source.height / height));
    for (int tx = 0; tx < width; ++tx) {
      const int x0 = int(std::int64_t(tx) * source.width / width);
      const int x1 = std::max(x0 + 1, int(std::int64_t(tx + 1) * source.width / width));
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          const std::uint32_t p = source.pixel(x, y);
          for (int c = 0; c < 4; ++c) sum[c] += (p >> (c * 8)) & 0xFF;
        }
      }
      const std::uint64_t count = std::uint64_t(x1 - x0) * std::uint64_t(y1 - y0);
      std::uint32_t p = 0;
      for (int c = 0; c < 4; ++c) p |= std::uint32_t((sum[c] + count / 2) / count) << (c * 8);
      out.setPixel(tx, ty, p);
    }
  }
  return out;
}

// Pictures of kShrinkFromSize or more on a side are fitted into the viewport
// (never enlarged), so that no texture is larger than a screen needs.
display::Bitmap shrunk(display::Bitmap bitmap) {
  const int w = bitmap.width;
  const int h = bitmap.height;
  if (w < MyAssetManager::kShrinkFromSize && h < MyAssetManager::kShrinkFromSize) return bitmap;
  const display::Rect vp = viewPort();
  const double f = std::max(w / vp.width, h / vp.height);
  if (f <= 1) return bitmap;
  return boxScaled(bitmap, std::max(1, int(w / f)), std::max(1, int(h / f)));
}

}  // namespace

// Network, timer and restore callbacks hold the loader weakly: one that comes
// after the loader has ended does nothing, so nothing needs cancelling.
struct MyAssetManager::Impl : std::enable_shared_from_this<Impl> {
  struct Request {
    std::string path;
    Callback callBack;
    bool isCache = true;
    Next next;
  };
  struct Reloadable {
    std::weak_ptr<display::Texture> texture;
    std::string url;
  };

  Options options;
  const MyAssetManager* owner = nullptr;  // cleared when the owner ends

  std::unordered_map<std::string, TexturePtr> runtimeCache;
  std::deque<std::string> runtimeNames;  // in order of insertion
  std::unordered_map<std::string, TexturePtr> localCache;

  bool busy = false;
  std::deque<Request> waiting;
  Request current;
  std::string currentName;

  std::vector<Reloadable> reloadables;
  const display::Display* restoreDisplay = nullptr;
  bool diskMadePrivate = false;

  // The fetch under way and the timer that ends it when it takes too long.
  runtime::HttpRequestId fetchId = 0;
  runtime::TimerId fetchDeadline = 0;

  void log(const std::string& line) const {
    if (owner && owner->verbose) Log::print("MyAssetManager", line);
  }

  void load(Request request) {
    // Requests made while others wait go behind them, so pictures arrive in the order asked.
    if (busy || !waiting.empty()) {
      waiting.push_back(std::move(request));
      return;
    }
    start(std::move(request));
  }

  void pump() {
    while (!busy && !waiting.empty()) {
      Request request = std::move(waiting.front());
      waiting.pop_front();
      start(std::move(request));
    }
  }

  void start(Request request) {
    const std::string name = ResoucesManager::getBriefName(request.path);
    if (auto it = runtimeCache.find(name); it != runtimeCache.end()) {
      deliver(request.callBack, it->second);
      return;
    }
    if (!runtime::isWebAddress(request.path)) {
      runNext(request.next);
      return;
    }
    busy = true;
    currentName = name;
    current = std::move(request);
    const std::string folder = MyAssetManager::diskCacheFolder();
    if (!isPictureKind(kindOf(current.path))) {
      // No such format here ("atf" included): fails without a fetch, on a later turn like any load.
      later([](Impl& self) { self.fail(); });
    } else if (hasDiskPicture(folder, currentName)) {
      later([folder](Impl& self) {
        if (auto bytes = readDiskPicture(folder, self.currentName))
          self.arrived(*bytes, true);
        else
          self.fetch();
      });
    } else {
      fetch();
    }
  }

  void later(std::function<void(Impl&)> work) {
    auto* scheduler = runtime::Runtime::current().scheduler;
    if (!scheduler) {
      work(*this);
      return;
    }
    scheduler->setTimeout(0, [weak = weak_from_this(), work = std::move(work)] {
      if (auto self = weak.lock()) work(*self);
    });
  }

  void fetch() {
    auto* http = runtime::Runtime::current().http;
    if (!http) {
      later([](Impl& self) { self.fail(); });
      return;
    }
    runtime::HttpRequest request;
    request.method = runtime::HttpMethod::Get;
    request.url = current.path;
    request.format = runtime::HttpReplyFormat::Bytes;
    request.redirects = runtime::RedirectScope::SameHost;
    runtime::HttpCallbacks callbacks;
    callbacks.onComplete = [weak = weak_from_this()](const runtime::HttpReply& reply) {
      if (auto self = weak.lock()) {
        self->fetchEnded();
        self->arrived(reply.bytes, false);
      }
    };
    callbacks.onError = [weak = weak_from_this()](const runtime::HttpError& error) {
      if (auto self = weak.lock()) {
        self->fetchEnded();
        self->log(self->current.path + " failed: " + error.message);
        self->fail();
      }
    };
    fetchId = http->send(std::move(request), std::move(callbacks));
    // A server that sends a byte now and then would hold the queue for good: past
    // the time-out the load counts as failed and the pictures behind it go on.
    if (auto* scheduler = runtime::Runtime::current().scheduler) {
      fetchDeadline = scheduler->setTimeout(options.loadTimeoutMs, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        self->fetchDeadline = 0;
        if (auto* client = runtime::Runtime::current().http) client->cancel(self->fetchId);
        self->fetchId = 0;
        runtime::writeDiagnostic("remote picture timed out: " + self->currentName);
        self->fail();
      });
    }
  }

  void fetchEnded() {
    fetchId = 0;
    if (fetchDeadline == 0) return;
    if (auto* scheduler = runtime::Runtime::current().scheduler) scheduler->cancel(fetchDeadline);
    fetchDeadline = 0;
  }

  void arrived(const runtime::Bytes& bytes, bool fromDisk) {
    auto bitmap = runtime::decodePicture(bytes);
    if (!bitmap) {
      fail();
      return;
    }
    Request request = std::move(current);
    const std::string name = std::move(currentName);
    auto texture = display::Texture::fromBitmap(shrunk(std::move(*bitmap)), options.scaleFactor);
    if (request.isCache) {
      putRuntime(name, texture);
    } else {
      putLocal(name, texture, bytes);
      if (!fromDisk)
        writeDiskPicture(MyAssetManager::diskCacheFolder(), name, bytes, options.diskMaxCount, diskMadePrivate);
    }
    track(texture, request.path);
    busy = false;
    // The callback runs before the next request starts, so that deliveries keep
    // the order asked even when the next one is a cache hit.
    deliver(request.callBack, texture);
    pump();
  }

  // A load without a texture: only the load's own continuation hears of it.
  void fail() {
    Next next = std::move(current.next);
    current = {};
    busy = false;
    runNext(next);
    pump();
  }

  static void deliver(const Callback& callBack, const TexturePtr& texture) {
    if (callBack) runtime::guarded("remote picture", [&] { callBack(texture); });
  }
  static void runNext(const Next& next) {
    if (next) runtime::guarded("remote picture", next);
  }

  void putRuntime(const std::string& name, const TexturePtr& texture) {
    if (runtimeCache.contains(name)) std::erase(runtimeNames, name);
    runtimeCache[name] = texture;
    runtimeNames.push_back(name);
    while (runtimeNames.size() > RUN_TIME_MAX_COUNT) {
      const std::string oldest = std::move(runtimeNames.front());
      runtimeNames.pop_front();
      runtimeCache.erase(oldest);
      log(oldest + " texture removed in runtime");
    }
  }

  void putLocal(const std::string& name, const TexturePtr& texture, const runtime::Bytes& bytes) {
    auto& records = ResoucesManager::getInstance().localArray;
    // One record per picture: a picture loaded again moves to the young end
    // instead of leaving the cache with its older record.
    std::erase_if(records, [&](const LocalPictureRecord& r) { return r.name == name; });
    records.push_back({name, bytes});
    localCache[name] = texture;
    while (records.size() > RUN_TIME_MAX_COUNT) {
      const std::string oldest = std::move(records.front().name);
      records.pop_front();
      localCache.erase(oldest);
      log(oldest + " texture removed in local");
    }
  }

  // Remembers the texture for a reload after a lost GPU context, for as long as
  // anything holds it; evicted textures still shown are reloaded too.
  void track(const TexturePtr& texture, const std::string& url) {
    std::erase_if(reloadables, [](const Reloadable& r) { return r.texture.expired(); });
    reloadables.push_back({texture, url});
    auto* display = display::Display::current();
    if (!display || display == restoreDisplay) return;
    restoreDisplay = display;
    display->addRestoreAction([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->reloadAll();
    });
  }

  void reloadAll() {
    std::erase_if(reloadables, [](const Reloadable& r) { return r.texture.expired(); });
    for (const auto& r : reloadables) reload(r.texture, r.url);
  }

  void reload(const std::weak_ptr<display::Texture>& texture, const std::string& url) {
    if (!isPictureKind(kindOf(withoutQuery(url)))) return;
    if (auto bytes = readDiskPicture(MyAssetManager::diskCacheFolder(), ResoucesManager::getBriefName(url))) {
      uploadInto(texture, *bytes);
      return;
    }
    auto* http = runtime::Runtime::current().http;
    if (!http) return;
    runtime::HttpRequest request;
    request.method = runtime::HttpMethod::Get;
    request.url = url;
    request.format = runtime::HttpReplyFormat::Bytes;
    request.redirects = runtime::RedirectScope::SameHost;
    runtime::HttpCallbacks callbacks;
    callbacks.onComplete = [weak = weak_from_this(), texture](const runtime::HttpReply& reply) {
      if (weak.lock()) uploadInto(texture, reply.bytes);
    };
    callbacks.onError = [weak = weak_from_this(), url](const runtime::HttpError&) {
      if (weak.lock()) {
        // Only a failure while requests are on says the picture itself is missing.
        if (BaseMediator::can_request)
          ResoucesManager::getInstance().ioErrorDict.insert(ResoucesManager::getBriefName(url));
      }
    };
    const runtime::HttpRequestId id = http->send(std::move(request), std::move(callbacks));
    // A reload that never ends would hold a connection to the server; cancelling an
    // ended request does nothing.
    if (auto* scheduler = runtime::Runtime::current().scheduler) {
      scheduler->setTimeout(options.loadTimeoutMs, [weak = weak_from_this(), id] {
        if (!weak.lock()) return;
        if (auto* client = runtime::Runtime::current().http) client->cancel(id);
      });
    }
  }

  // A picture that no longer matches the texture's size is not put in; the
  // texture keeps what it showed.
  static void uploadInto(const std::weak_ptr<display::Texture>& weak, const runtime::Bytes& bytes) {
    auto texture = weak.lock();
    if (!texture) return;
    auto bitmap = runtime::decodePicture(bytes);
    if (!bitmap) return;
    display::Bitmap picture = shrunk(std::move(*bitmap));
    if (picture.width != texture->bitmap().width || picture.height != texture->bitmap().height) return;
    texture->upload(std::move(picture));
  }
};

MyAssetManager::MyAssetManager(Options options) : impl_(std::make_shared<Impl>()) {
  impl_->options = options;
  impl_->owner = this;
}

MyAssetManager::~MyAssetManager() { impl_->owner = nullptr; }

void MyAssetManager::loadMyTexture(std::string path, Callback callBack, bool isCache, Next next) {
  impl_->load({std::move(path), std::move(callBack), isCache, std::move(next)});
}

std::shared_ptr<display::Texture> MyAssetManager::getLoadedTexture(std::string_view name) const {
  const std::string key(name);
  if (auto it = impl_->runtimeCache.find(key); it != impl_->runtimeCache.end()) return it->second;
  if (auto it = impl_->localCache.find(key); it != impl_->localCache.end()) return it->second;
  return nullptr;
}

bool MyAssetManager::isBusy() const { return impl_->busy; }

std::size_t MyAssetManager::waitingCount() const { return impl_->waiting.size(); }

std::string MyAssetManager::diskCacheFolder() {
  const std::string& dataDir = runtime::Runtime::current().settings.dataDir;
  return dataDir.empty() ? std::string() : (fs::path(dataDir) / kDiskFolder).string();
}

}  // namespace app
