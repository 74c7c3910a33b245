#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace app {

class MyLabel;
class RoleVO;

// One person of a group as a tile: the picture at the top, the user name
// centred under it. A tap does nothing.
class DriverGroupMemberListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kTileWidth = 100;
  static constexpr double kTileHeight = 140;
  static constexpr double kPictureSize = 100;
  static constexpr double kNameTop = 105;

  DriverGroupMemberListItemRenderer();
  ~DriverGroupMemberListItemRenderer() override;

  std::shared_ptr<RoleVO> role() const;
  std::string loadUrl() const override;
  const std::shared_ptr<MyLabel>& nameLabel() const { return nameLabel_; }

  std::string className() const override { return "DriverGroupMemberListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  std::shared_ptr<MyLabel> nameLabel_;
};

}  // namespace app
