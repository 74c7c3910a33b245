#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}

namespace app {

class CommunityHotthreadVO;
class MyLabel;

// One hot post: its picture on the left; beside it the tags, the subject and
// the author; at the right edge the reply count and the board's name. The
// subject is server HTML and goes through the safe subset; the other fields
// are plain texts.
class HotBssListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 158;
  static constexpr double kPictureWidth = 172;
  static constexpr double kPictureHeight = 126;
  static constexpr double kPictureLeft = 20;
  static constexpr double kTextLeft = kPictureLeft + kPictureWidth + 16;
  static constexpr double kSubjectWidth = 420;
  static constexpr double kRightMargin = 20;
  // Room kept at the right edge for the reply count and the board's name.
  static constexpr double kRightColumnWidth = 170;
  static constexpr double kTagsTop = 10;
  static constexpr double kSubjectTop = 42;
  static constexpr double kAuthorTop = 114;
  // A subject stays above the author line; a longer one ends there with "...".
  static constexpr double kSubjectRoomHeight = kAuthorTop - kSubjectTop;
  static constexpr double kFontSize = 24;
  static constexpr const char* kRepliesSuffix = "回";

  HotBssListItemRenderer();
  ~HotBssListItemRenderer() override;

  // The post the row shows, or null while it waits unused.
  std::shared_ptr<CommunityHotthreadVO> post() const;
  std::string loadUrl() const override;

  const std::shared_ptr<MyLabel>& tagsLabel() const { return tagsLabel_; }
  const std::shared_ptr<platform::controls::Label>& subjectLabel() const { return subjectLabel_; }
  const std::shared_ptr<MyLabel>& authorLabel() const { return authorLabel_; }
  const std::shared_ptr<platform::controls::Label>& repliesLabel() const { return repliesLabel_; }
  const std::shared_ptr<MyLabel>& tnameLabel() const { return tnameLabel_; }

  std::string className() const override { return "HotBssListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void showSubject(const std::string& subject);
  void placeChildren();

  double rowWidth_ = 0;
  std::shared_ptr<MyLabel> tagsLabel_;
  std::shared_ptr<platform::controls::Label> subjectLabel_;
  std::shared_ptr<MyLabel> authorLabel_;
  std::shared_ptr<platform::controls::Label> repliesLabel_;
  std::shared_ptr<MyLabel> tnameLabel_;
};

}  // namespace app
