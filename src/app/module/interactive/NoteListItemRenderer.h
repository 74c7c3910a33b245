#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}
namespace platform::display {
class Image;
}

namespace app {

class CommunityThemeThreadVO;

// One thread of a thread list: the reply count on its badge at the left, the subject
// (server HTML, through the safe subset, at most three lines), and under it the date,
// with the digest mark before it for a digest thread, and the author at the right.
class NoteListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 140;
  static constexpr double kLeft = 20;
  static constexpr double kRightMargin = 20;
  static constexpr double kGap = 16;
  static constexpr double kSubjectTop = 8;
  static constexpr double kSubjectMaxHeight = 90;
  static constexpr double kDateTop = 102;
  static constexpr double kSubjectSize = 28;
  static constexpr double kSmallSize = 24;

  NoteListItemRenderer();
  ~NoteListItemRenderer() override;

  // The thread the row shows, or null while it waits unused.
  std::shared_ptr<CommunityThemeThreadVO> thread() const;

  const std::shared_ptr<platform::controls::Label>& repliesLabel() const { return repliesLabel_; }
  const std::shared_ptr<platform::controls::Label>& subjectLabel() const { return subjectLabel_; }
  const std::shared_ptr<platform::controls::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<platform::controls::Label>& authorLabel() const { return authorLabel_; }
  const std::shared_ptr<platform::display::Image>& digestMark() const { return digestMark_; }
  const std::shared_ptr<platform::display::Image>& badge() const { return badge_; }

  std::string className() const override { return "NoteListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  double rowWidth_ = 0;
  std::shared_ptr<platform::display::Image> badge_;
  std::shared_ptr<platform::display::Image> digestMark_;
  std::shared_ptr<platform::controls::Label> repliesLabel_;
  std::shared_ptr<platform::controls::Label> subjectLabel_;
  std::shared_ptr<platform::controls::Label> dateLabel_;
  std::shared_ptr<platform::controls::Label> authorLabel_;
};

}  // namespace app
