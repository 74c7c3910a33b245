#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "app/module/interactive/PostDetailsListItemRenderer.h"
#include "platform/runtime/Scheduler.h"

namespace platform::display {
class Quad;
}

namespace app {

class PostDetailsTopSprite;

// One tab page of the thread detail: the thread's header over a paged list of
// its posts, six a page. Both tabs (all posts, the starter's posts) are pages of
// this class; the list keeps a row for every post received, and the rows ask the
// page to lay the list out again as their bodies grow.
class DriverBBSDetailAllScreen : public TabTopScreen, public PostListLayout {
 public:
  static constexpr int kPageSize = 6;
  // Re-layouts asked for by rows are collapsed into one, this long after the last request.
  static constexpr double kRelayoutDelayMs = 100;
  static constexpr double kListGap = 20;

  DriverBBSDetailAllScreen();
  ~DriverBBSDetailAllScreen() override;

  const double WIDTH;
  const double HEIGHT;
  const std::shared_ptr<PostDetailsTopSprite>& topSprite() const { return topSprite_; }

  // A layout of the post list 100 ms from now; a newer call replaces a pending one.
  void initList() override;
  // Clears the body of every post row of the page.
  void clear();
  // Whether a collapsed re-layout is waiting.
  bool relayoutPending() const { return relayout_.isPending(); }

  std::string className() const override { return "DriverBBSDetailAllScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;

 private:
  std::shared_ptr<platform::display::Quad> background_;
  std::shared_ptr<PostDetailsTopSprite> topSprite_;
  platform::runtime::TimerSlot relayout_;
};

}  // namespace app
