#pragma once

#include <memory>

#include "platform/controls/Control.h"
#include "platform/controls/Padded.h"

namespace platform::controls {

// A box that points at something: a background skin around a content, with
// paddings, and an arrow on one of its edges towards the object it belongs to.
// Its size follows the content's (within its own maximum size); a content that
// would make it larger than that is cut to fit. The tablet pop-up of a picker.
class Callout : public Control, public Padded {
 public:
  // The edge the arrow stands on: Top when the callout is below what it points at.
  enum class ArrowPosition { Top, Right, Bottom, Left };

  Callout();
  ~Callout() override;

  const std::shared_ptr<display::DisplayObject>& content() const { return content_; }
  // The old content leaves the callout (not disposed).
  void setContent(std::shared_ptr<display::DisplayObject> content);

  const std::shared_ptr<display::DisplayObject>& backgroundSkin() const { return backgroundSkin_; }
  void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
  // The arrow picture of each edge; an edge without one shows no arrow.
  void setArrowSkin(ArrowPosition edge, std::shared_ptr<display::DisplayObject> skin);
  const std::shared_ptr<display::DisplayObject>& arrowSkin(ArrowPosition edge) const;

  ArrowPosition arrowPosition() const { return arrowPosition_; }
  void setArrowPosition(ArrowPosition p);
  // Where along its edge the arrow points, from the callout's left (top for
  // the side edges); NaN: the middle of the edge.
  double arrowOffset() const { return arrowOffset_; }
  void setArrowOffset(double v);

  std::string className() const override { return "Callout"; }

 protected:
  void draw() override;

 private:
  void paddingChanged() override { invalidate(INVALIDATION_FLAG_LAYOUT); }

  void onContentResize(display::Event& e);
  void replaceChild(std::shared_ptr<display::DisplayObject>& slot, std::shared_ptr<display::DisplayObject> next);

  std::shared_ptr<display::DisplayObject> content_;
  std::shared_ptr<display::DisplayObject> backgroundSkin_;
  std::shared_ptr<display::DisplayObject> arrowSkins_[4];
  ArrowPosition arrowPosition_ = ArrowPosition::Top;
  double arrowOffset_ = kUnset;
  bool sizingContent_ = false;
};

}  // namespace platform::controls
