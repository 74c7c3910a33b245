/*
 * Declares the row used by the favourite posts list, built on the ticked row and holding one label
 * of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "app/module/my/TickedListItemRenderer.h"

namespace platform::controls {
class Label;
}

namespace app {

class CommunityHotthreadVO;

// One favourite post: its subject on one line, and the check box of edit mode.
class MyConcernPostListItemRenderer : public TickedListItemRenderer {
 public:
  static constexpr double kRowHeight = 92;
  static constexpr double kTextLeft = 20;
  // Taken off the row's width for the label: a 640 wide row gives 540 of text from x 20, leaving
  // 80 free at the right.
  static constexpr double kTextRoom = 100;
  static constexpr double kFontSize = 28;

  explicit MyConcernPostListItemRenderer(ITickedRows* page);
  ~MyConcernPostListItemRenderer() override;

  // Null when the row holds no post record, so callers check it.
  std::shared_ptr<CommunityHotthreadVO> post() const;

  // Null until initialize() has run.
  const std::shared_ptr<platform::controls::Label>& subjectLabel() const { return subjectLabel_; }

  std::string className() const override { return "MyConcernPostListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  std::shared_ptr<platform::controls::Label> subjectLabel_;
};

}  // namespace app
