#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// One encyclopedia entry ("KWIKI_DOC_SCREEN"): its body laid out line by line in a
// scroll container under a header titled with the entry's title (its mediator does the
// layout). Back shows the encyclopedia's home, whichever list opened the entry.
class KwikiDocScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "Kavlo大百科";

  KwikiDocScreen();
  ~KwikiDocScreen() override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "KwikiDocScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;

 private:
  void onBack(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
