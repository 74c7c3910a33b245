#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace app {

class HotCartVO;
class MyLabel;

// One hot category: its icon and, to the right, its name as plain text,
// vertically centred. A row without data says "全部热帖".
class HotClassListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 90;
  static constexpr double kIconSize = 52;
  static constexpr double kIconLeft = 20;
  static constexpr double kTextLeft = kIconLeft + kIconSize + 16;
  static constexpr double kRightMargin = 20;
  static constexpr const char* kNoDataText = "全部热帖";

  HotClassListItemRenderer();
  ~HotClassListItemRenderer() override;

  // The category the row shows, or null while it waits unused.
  std::shared_ptr<HotCartVO> category() const;
  std::string loadUrl() const override;

  const std::shared_ptr<MyLabel>& nameLabel() const { return nameLabel_; }

  std::string className() const override { return "HotClassListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  double rowWidth_ = 0;
  std::shared_ptr<MyLabel> nameLabel_;
};

}  // namespace app
