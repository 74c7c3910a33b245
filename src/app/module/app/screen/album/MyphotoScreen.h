#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace app {

class BaseScreenNavigator;

// The my-albums tab ("MYPHOTO_SCREEN"): a navigator of its own, without transition,
// that holds the album list ("MY_ALBUM") and one album's pictures ("PIC_LIST"). It
// opens on the album list; an album's pictures stay on show until an album is deleted, or
// until the session ends (then it arrives on the album list again).
class MyphotoScreen : public BaseScreen {
 public:
  static constexpr const char* MY_ALBUM = "MY_ALBUM";
  static constexpr const char* PIC_LIST = "PIC_LIST";

  MyphotoScreen();
  ~MyphotoScreen() override;

  const std::shared_ptr<BaseScreenNavigator>& navigator() const { return navigator_; }
  // Back to the album list: at once while on show, else at the next arrival.
  void showAlbumList();

  std::string className() const override { return "MyphotoScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onArrived(platform::display::Event& e);

  std::shared_ptr<BaseScreenNavigator> navigator_;
};

}  // namespace app
