#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

// A province of the violation lookup: its name, 40 px from the left and centred in the
// row's height, grey, and black while the row is selected.
class BreakRuleListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 85;
  static constexpr double kTextX = 40;

  BreakRuleListItemRenderer();
  ~BreakRuleListItemRenderer() override;

  void setIsSelected(bool selected) override;

  const std::shared_ptr<platform::controls::Label>& nameLabel() const { return name_; }

  std::string className() const override { return "BreakRuleListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void applyFormat();

  double rowWidth_;
  std::shared_ptr<platform::controls::Label> name_;
};

}  // namespace app
