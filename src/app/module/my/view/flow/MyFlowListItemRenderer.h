#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls
namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

class MyLabel;
class ShopFlowVO;

// One consignee address of the address list: the receiver's name over the street
// address, and at the right the default mark. Two transparent buttons cover the row:
// the wide left one opens the address in the edit panel, the right one over the mark
// makes it the default address.
class MyFlowListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 128;
  static constexpr double kTextLeft = 20;
  static constexpr double kMarkWidth = 80;
  static constexpr double kNameTop = 22;
  static constexpr double kAddressTop = 72;

  MyFlowListItemRenderer();
  ~MyFlowListItemRenderer() override;

  std::shared_ptr<ShopFlowVO> address() const;
  // The name of the mark's "mainIcon" picture for an address.
  static const char* markName(const ShopFlowVO& address);

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& addressLabel() const { return address_; }
  const std::shared_ptr<platform::display::Image>& mark() const { return mark_; }
  const std::shared_ptr<platform::controls::Button>& openBtn() const { return openBtn_; }
  const std::shared_ptr<platform::controls::Button>& defaultBtn() const { return defaultBtn_; }

  std::string className() const override { return "MyFlowListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();
  void onOpen(platform::display::Event& e);
  void onDefault(platform::display::Event& e);

  double rowWidth_;
  std::shared_ptr<MyLabel> name_;
  std::shared_ptr<MyLabel> address_;
  std::shared_ptr<platform::display::Image> mark_;
  std::shared_ptr<platform::controls::Button> openBtn_;
  std::shared_ptr<platform::controls::Button> defaultBtn_;
};

}  // namespace app
