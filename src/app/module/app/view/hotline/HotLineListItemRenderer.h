#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"
#include "platform/controls/Button.h"

namespace app {

// One hotline of the hotline page: a transparent button whose icon is the hotline's
// picture (its `img`); a tap dials the hotline's `tel`, also while the picture is
// still the placeholder.
class HotLineListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 106;
  static constexpr double kPictureHeight = 76;
  static constexpr double kInset = 100;  // the list is this much narrower than the viewport

  HotLineListItemRenderer();
  ~HotLineListItemRenderer() override;

  std::string loadUrl() const override;
  const std::shared_ptr<platform::controls::Button>& button() const { return button_; }
  // The address the row's tap opens: "tel:" and the dialable part of `tel`, or empty.
  std::string telAddress() const;

  std::string className() const override { return "HotLineListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onTap(platform::display::Event& e);

  double rowWidth_;
  std::shared_ptr<platform::controls::Button> button_;
};

}  // namespace app
