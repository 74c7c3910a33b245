#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}
namespace platform::display {
}

namespace app {

class NewsListSimpleVO;

// One article of the news lists (the video tab and the three full-screen
// lists): its picture on the left, the title, the date and the read count
// beside it, and the new mark at the top right. A tap opens the article in the
// detail, under whatever title the list's screen has handed over.
class VideoListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 160;
  static constexpr double kPictureWidth = 170;
  static constexpr double kPictureHeight = 128;
  static constexpr double kPictureLeft = 20;
  static constexpr double kTextLeft = kPictureWidth + 16 + 20;
  static constexpr double kTitleTop = 16;
  static constexpr double kTitleRightRoom = 260;
  static constexpr double kInfoTop = 120;
  // A title stays above the date line; a longer one is cut with "...".
  static constexpr double kTitleRoomHeight = kInfoTop - kTitleTop;
  static constexpr double kReadCountFromRight = 110;
  static constexpr double kNewMarkFromRight = 20;

  VideoListItemRenderer();
  ~VideoListItemRenderer() override;

  // The article the row shows, or null while it waits unused.
  std::shared_ptr<NewsListSimpleVO> article() const;
  std::string loadUrl() const override;

  const std::shared_ptr<platform::controls::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<platform::controls::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<platform::controls::Label>& readCountLabel() const { return readCountLabel_; }
  const std::shared_ptr<platform::display::Image>& newMark() const { return newMark_; }

  std::string className() const override { return "VideoListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void onTriggered(platform::display::Event& e);
  void placeChildren();
  void showTitle(const std::string& title);
  double titleWidth() const { return rowWidth_ - kTitleRightRoom; }

  double rowWidth_ = 0;
  std::shared_ptr<platform::controls::Label> titleLabel_;
  std::shared_ptr<platform::controls::Label> dateLabel_;
  std::shared_ptr<platform::controls::Label> readCountLabel_;
  std::shared_ptr<platform::display::Image> newMark_;
};

}  // namespace app
