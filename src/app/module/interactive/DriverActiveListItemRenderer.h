#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace app {

class DriverActivityVO;
class MyLabel;

// One driver activity: its picture on the left; beside it the date and, at the
// right edge, the activity's type; under them the subject and the description,
// both server HTML shown through the safe subset; the join button at the lower
// right, labelled with the sign-up count. Rows differ in height with their
// descriptions, so the list lays every row out.
class DriverActiveListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kPictureWidth = 170;
  static constexpr double kPictureHeight = 128;
  static constexpr double kPictureLeft = 15;
  static constexpr double kTop = 20;
  // The texts start here and are as wide as the viewport less kTextInset.
  static constexpr double kTextLeft = 200;
  static constexpr double kTextInset = 210;
  static constexpr double kTypeWidth = 130;
  static constexpr double kSubjectTop = 58;
  // A subject longer than two lines ends with "...".
  static constexpr double kSubjectMaxHeight = 86;
  static constexpr double kLineGap = 8;
  static constexpr double kRowHeight = 320;
  // A description taller than this pushes the button down and the row grows with it.
  static constexpr double kTallDescription = 160;
  static constexpr double kTallRowExtra = 220;
  static constexpr double kButtonGap = 10;
  static constexpr double kButtonWidth = 210;
  static constexpr double kButtonHeight = 70;
  static constexpr double kMargin = 15;

  static constexpr const char* kJoinedPrefix = "已参加：";
  static constexpr const char* kJoinPrefix = "参加：";
  static constexpr const char* kFormButton = "参加活动";

  DriverActiveListItemRenderer();
  ~DriverActiveListItemRenderer() override;

  // The activity the row shows, or null while it waits unused.
  std::shared_ptr<DriverActivityVO> activity() const;
  std::string loadUrl() const override;

  // The join button's label for an activity: joined or not, with the count.
  static std::string joinLabel(const DriverActivityVO& activity);

  const std::shared_ptr<platform::controls::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<MyLabel>& typeLabel() const { return typeLabel_; }
  const std::shared_ptr<platform::controls::Label>& subjectLabel() const { return subjectLabel_; }
  const std::shared_ptr<platform::controls::Label>& messageLabel() const { return messageLabel_; }
  const std::shared_ptr<platform::controls::Button>& joinButton() const { return joinButton_; }

  std::string className() const override { return "DriverActiveListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void onJoinTriggered(platform::display::Event& e);
  void placeChildren();

  double rowWidth_ = 0;
  std::shared_ptr<platform::controls::Label> dateLabel_;
  std::shared_ptr<MyLabel> typeLabel_;
  std::shared_ptr<platform::controls::Label> subjectLabel_;
  std::shared_ptr<platform::controls::Label> messageLabel_;
  std::shared_ptr<platform::controls::Button> joinButton_;
};

}  // namespace app
