#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace platform::display {
class Texture;
}  // namespace platform::display

namespace app {

class MyAssetManager;

// One picture loaded into the local cache: its cache name and the file's bytes.
struct LocalPictureRecord {
  std::string name;
  platform::runtime::Bytes bytes;
};

// The one way views get a texture for a picture that is not packaged: a path on
// the club server or a full http/https address. Pictures are served from the
// loader's caches when they are there, else loaded one at a time by the loader.
// Reached through getInstance(); no other instance can be made.
class ResoucesManager {
  struct Token {};

 public:
  using TextureSetter = std::function<void(const std::shared_ptr<platform::display::Texture>&)>;
  using Next = std::function<void()>;

  static ResoucesManager& getInstance();

  explicit ResoucesManager(Token);
  ~ResoucesManager();
  ResoucesManager(const ResoucesManager&) = delete;
  ResoucesManager& operator=(const ResoucesManager&) = delete;

  // The picture loader, set once at start.
  void setAssets(std::shared_ptr<MyAssetManager> loader);
  MyAssetManager* assets() const { return assets_.get(); }

  // The cache name of a picture: the path without the club server's base address
  // (first occurrence), cut before its last ".", every "/" turned into "_".
  static std::string getBriefName(std::string_view path);

  // Gives `setFun` the picture's texture: at once from a cache (then `next`), or
  // later from the loader. A name without "." is ignored (neither is called). A
  // picture whose reload failed while requests were on, and a name with a scheme
  // other than http/https, only get `next`. `isCache` chooses the runtime cache
  // (true) or the local cache (false); `next` is the caller's own continuation,
  // called on a cache hit or when the load fails.
  void setData(TextureSetter setFun, std::string_view name, bool isCache = false, Next next = {});

  // Runs before the data store is saved. The local cache is written to disk as
  // pictures arrive, so nothing is left to do but to call the end handler.
  void initCache(const std::function<void()>& endHandler = {});

  // One record per picture loaded into the local cache, oldest first; the local
  // cache drops its pictures in this order.
  std::deque<LocalPictureRecord> localArray;
  // Brief names of pictures whose reload after a lost GPU context failed while
  // requests were on; only added to, for the whole run.
  std::set<std::string, std::less<>> ioErrorDict;

 private:
  std::shared_ptr<MyAssetManager> assets_;
};

}  // namespace app
