#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/module/interactive/InteractiveVO.h"
#include "app/module/interactive/MyShoppingCartVO.h"
#include "platform/base/Value.h"

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace app {

class NewsOfficialScreen;

// The state the interactive tab's screens hand to each other (the news, "my"
// and application tabs read and write it too): the hand-off record, the cart
// figures of checkout, the back-origin flags, the post-search keywords and
// the handles of a few screens. Lives for the run; nothing of it is saved.
// Reached through getInstance(); constructing a second one throws "Singleton class".
class InteractiveModelLocator {
 public:
  using Value = platform::runtime::Value;

  static InteractiveModelLocator& getInstance();
  // The locator, or null when none exists (the run's end may have ended it already).
  static InteractiveModelLocator* existing();

  InteractiveModelLocator();
  ~InteractiveModelLocator();
  InteractiveModelLocator(const InteractiveModelLocator&) = delete;
  InteractiveModelLocator& operator=(const InteractiveModelLocator&) = delete;

  // Outer tab, inner tab and left row back to 0; every other field stays.
  void clearIndex();
  // Stops the picture loading of the official page's carousel and empties it, when that page registered itself.
  void clearNewsOfficalScreenImg();

  // Made with the locator and never replaced.
  const std::shared_ptr<InteractiveVO> interactiveVO = std::make_shared<InteractiveVO>();
  std::shared_ptr<MyShoppingCartVO> myShoppingCartVO = std::make_shared<MyShoppingCartVO>();
  // The thread-detail tab page on the stage (screens are held weakly: the navigators own them).
  std::weak_ptr<platform::display::DisplayObject> driverBBSDetailAllScreen;
  std::int32_t pricteText = 0;
  std::int32_t numText = 0;
  // The cart rows for the order: records {goods_number, rec_id, goods_id}.
  Value cartitem = Value::array();
  std::int32_t authorid = 0;
  // 1: the group screen was opened from the "my" tab's circles.
  std::int32_t driverGroupBack = 0;
  // 1: the product screen was opened from the "my" tab's favourite goods.
  std::int32_t driverGoodsBack = 0;
  // 1: the cart was opened from the "my" tab.
  std::int32_t mallCartBack = 0;
  // The news tab's official page, set by its mediator each time it shows.
  std::weak_ptr<NewsOfficialScreen> newsOfficialScreen;
  std::optional<std::string> keywords;
  // The article detail screen, set by that screen at each of its layouts.
  std::weak_ptr<platform::display::DisplayObject> newsVideoDetailScreen;
};

}  // namespace app
