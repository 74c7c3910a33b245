#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseControl.h"
#include "platform/base/Value.h"

namespace platform::controls {
class Label;
}

namespace platform::display {
class Scale3Image;
}

namespace app {

// The checkout's address card: the default consignee's name and mobile on one line and
// the address under them, on the list-row background. Empty until a default address came.
class CloseAccountTopSprite : public BaseControl {
 public:
  static constexpr double kHeight = 160;
  static constexpr double kSide = 40;
  static constexpr double kAddressHeight = 80;

  CloseAccountTopSprite();
  ~CloseAccountTopSprite() override;

  // A new address list: the last address marked default is shown; null, or a list
  // without a default, leaves the card as it was.
  void setFlows(const platform::runtime::Value& list);

  const std::shared_ptr<platform::controls::Label>& nameText() const { return nameText_; }
  const std::shared_ptr<platform::controls::Label>& phoneText() const { return phoneText_; }
  const std::shared_ptr<platform::controls::Label>& addressText() const { return addressText_; }

  std::string className() const override { return "CloseAccountTopSprite"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::display::Scale3Image> background_;
  std::shared_ptr<platform::controls::Label> nameText_;
  std::shared_ptr<platform::controls::Label> phoneText_;
  std::shared_ptr<platform::controls::Label> addressText_;
};

}  // namespace app
