/*
 * Describes a fixed-size list row for one friend on top of TickedListItemRenderer, which supplies
 * the tick handling. The row talks to its screen only through ITickedRows, so mode and ticks live
 * in the page and not in the row. All geometry is constant: the picture fills 20 to 100 on both
 * axes, and the text column starts at 120, which leaves a gap of 20.
 */
#pragma once

#include <memory>
#include <string>

#include "app/module/my/TickedListItemRenderer.h"

namespace platform::controls {
class Label;
}

namespace app {

class FriendVO;

// One friend: the picture, the name and under it the friend's latest note, and the
// check box of edit mode. A tap on it opens nothing.
class MyFriendListItemRenderer : public TickedListItemRenderer {
 public:
  static constexpr double kRowHeight = 130;
  static constexpr double kPictureSize = 80;
  static constexpr double kPictureX = 20;
  static constexpr double kPictureY = 20;
  static constexpr double kTextX = 120;
  static constexpr double kNameY = 20;
  static constexpr double kNameHeight = 40;
  static constexpr double kNoteY = 60;
  static constexpr double kNoteHeight = 80;
  static constexpr double kNameRoom = 130;
  static constexpr double kNoteRoom = 190;
  static constexpr double kFontSize = 28;

  // Takes a plain pointer and no ownership, so the page must outlive the row. MyFriendScreen
  // passes itself here.
  explicit MyFriendListItemRenderer(ITickedRows* page);
  ~MyFriendListItemRenderer() override;

  std::shared_ptr<FriendVO> friendRecord() const;
  std::string loadUrl() const override;

  const std::shared_ptr<platform::controls::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<platform::controls::Label>& noteLabel() const { return noteLabel_; }

  std::string className() const override { return "MyFriendListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  std::shared_ptr<platform::controls::Label> nameLabel_;
  std::shared_ptr<platform::controls::Label> noteLabel_;
};

}  // namespace app
