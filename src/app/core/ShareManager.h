#pragma once

#include <functional>
#include <memory>

#include "app/expand/share/ShareContent.h"

namespace app {

// The one share sheet: shown on Main's top layer, sliding up from the
// viewport's bottom edge until its 300 design pixels show. Each show replaces
// the share function. Reached through getInstance(); making a second one
// throws "singletone class".
class ShareManager {
 public:
  static ShareManager& getInstance();
  // The manager, or null while nothing has shown the sheet yet.
  static ShareManager* existing();

  ShareManager();
  ~ShareManager();
  ShareManager(const ShareManager&) = delete;
  ShareManager& operator=(const ShareManager&) = delete;

  // func runs when the member picks WeChat Moments.
  void showShare(std::function<void()> func);
  void hideShare();

  const std::shared_ptr<ShareContent>& shareContent() const { return shareContent_; }

 private:
  std::shared_ptr<ShareContent> shareContent_;
};

}  // namespace app
