#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"
#include "platform/base/Lifetime.h"

namespace platform::controls {
class Label;
}
namespace platform::display {
class Quad;
}

namespace app {

class CommunityThemePostVO;
class TextAndImageSprite;

// What the thread detail's tab page offers its post rows: one more layout of
// its list, which the page collapses when many rows grow at once.
class PostListLayout {
 public:
  virtual ~PostListLayout() = default;
  virtual void initList() = 0;
};

// One post of a thread's post list: the author's picture, name and car on the
// left, the floor and the time on the right, and the post body under them,
// which lays itself out piece by piece. The row grows with its body and asks
// the detail's tab page to lay its list out again. Every text of the post is
// shown as plain text, except the body, which the kit reads as its safe HTML
// subset; script and style blocks never reach it.
class PostDetailsListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr int TEXTWIDTH = 240;
  static constexpr int TEXTHEIGHT = 45;
  static constexpr double kAvatarSize = 69;
  static constexpr double kMargin = 20;
  static constexpr double kBodyTop = 120;
  // A row is this much taller than its body (and this high without one).
  static constexpr double kRoomBesideBody = 200;

  PostDetailsListItemRenderer();
  ~PostDetailsListItemRenderer() override;

  // The post the row shows, or null while it waits unused.
  std::shared_ptr<CommunityThemePostVO> post() const;

  std::string loadUrl() const override;
  bool isCache() const override { return false; }
  // The avatar step and then the body step; the picture queue calls it once the
  // avatar's picture is in the loaded-picture cache.
  void addImg() override;
  bool isLoadComplete() const override;

  const std::shared_ptr<TextAndImageSprite>& textAndImg() const { return textAndImg_; }
  // The detail's tab page clears the rows' bodies through this when it leaves the stage.
  void setTextAndImg(std::shared_ptr<TextAndImageSprite> body);

  const std::shared_ptr<platform::controls::Label>& nameText() const { return nameText_; }
  const std::shared_ptr<platform::controls::Label>& titleText() const { return titleText_; }
  const std::shared_ptr<platform::controls::Label>& typeText() const { return typeText_; }
  const std::shared_ptr<platform::controls::Label>& timeText() const { return timeText_; }
  const std::shared_ptr<platform::display::Quad>& topLine() const { return topLine_; }

  // The body as it goes to the kit: without script and style blocks, whose
  // text would otherwise show once the body cuts the markup into lines.
  static std::string bodyMarkup(const std::string& message);

  std::string className() const override { return "PostDetailsListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void avatarStep();
  void showAvatar(const std::shared_ptr<platform::display::Texture>& texture, const std::string& url);
  void bodyStep();
  void heightStep();
  void placeChildren();
  void showCut(platform::controls::Label& label, const std::string& text);

  double rowWidth_ = 0;
  std::shared_ptr<platform::display::Texture> avatarPlaceholder_;
  std::shared_ptr<platform::controls::Label> nameText_;
  std::shared_ptr<platform::controls::Label> titleText_;
  std::shared_ptr<platform::controls::Label> typeText_;
  std::shared_ptr<platform::controls::Label> timeText_;
  std::shared_ptr<platform::display::Quad> topLine_;
  std::shared_ptr<TextAndImageSprite> textAndImg_;
  // The picture address whose picture (or placeholder) the avatar shows.
  std::string avatarUrl_;
  // Ends when the row is given another post, so a late avatar of the old post is dropped.
  platform::base::Lifetime avatarFetch_;
};

}  // namespace app
