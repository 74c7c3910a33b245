#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class Texture;
}  // namespace platform::display

namespace app {

// The loader of remote pictures. It fetches one picture at a time (later requests
// wait in arrival order), decodes it, shrinks very large pictures to the viewport,
// and keeps the texture in the runtime cache or in the local cache, each holding
// at most RUN_TIME_MAX_COUNT textures. The local cache is also kept on disk in
// the data folder, so a later run reads its pictures from there instead of the
// network. A fetch that takes longer than its time-out fails. After a lost GPU context
// its textures are loaded again.
class MyAssetManager {
 public:
  using Callback = std::function<void(const std::shared_ptr<platform::display::Texture>&)>;
  using Next = std::function<void()>;

  // The most textures each of the two caches keeps.
  static constexpr std::size_t RUN_TIME_MAX_COUNT = 100;
  // Pictures of this many pixels or more on a side are shrunk to the viewport.
  static constexpr int kShrinkFromSize = 2048;
  // How long one picture fetch may take, from its request to its last byte.
  static constexpr double kLoadTimeoutMs = 10000;
  // The data folder's subfolder that holds the local cache's files.
  static constexpr std::string_view kDiskFolder = "pictures";

  struct Options {
    double scaleFactor = 1;
    bool useMipmaps = false;  // remote pictures never get mipmaps; kept for the callers' sake
    // The most picture files kept on disk; the oldest written go first.
    std::size_t diskMaxCount = 500;
    // A fetch that has not ended after this long fails, so that one stalled picture
    // does not hold the queue; the club's pictures arrive in well under a second.
    double loadTimeoutMs = kLoadTimeoutMs;
  };

  MyAssetManager() : MyAssetManager(Options{}) {}
  explicit MyAssetManager(Options options);
  ~MyAssetManager();
  MyAssetManager(const MyAssetManager&) = delete;
  MyAssetManager& operator=(const MyAssetManager&) = delete;

  // Whether the loader writes its own diagnostics lines (cache evictions).
  bool verbose = false;

  // Loads the full address `path` and gives the texture to `callBack`. While a load
  // runs the request waits its turn. A failed load, or an address that is not
  // http/https or not a picture kind ("png", "jpg", "jpeg", "gif"), calls only
  // `next`. A texture already in the runtime cache is given without a load.
  void loadMyTexture(std::string path, Callback callBack, bool isCache = true, Next next = {});

  // The texture of a cache name from the runtime cache, else the local cache, else null.
  std::shared_ptr<platform::display::Texture> getLoadedTexture(std::string_view name) const;

  bool isBusy() const;
  std::size_t waitingCount() const;
  // Where the local cache's files lie, or empty when the run has no data folder.
  static std::string diskCacheFolder();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;  // shared so that late network and restore callbacks can tell it is gone
};

}  // namespace app
