/*
 * Builds a scrolling page with a balance box and promotional pictures that load on their own. Each
 * picture is shown at once with a shared placeholder and swaps its texture when its own request
 * answers. The amount arrives separately through setMyaccount() and is blanked by unBindData().
 */
#include "app/module/my/MyKCoinScreen.h"

#include "app/core/Data.h"
#include "app/module/my/AccountScreen.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Lifetime.h"

namespace app {

namespace display = platform::display;

MyKCoinScreen::MyKCoinScreen() = default;

MyKCoinScreen::~MyKCoinScreen() = default;

void MyKCoinScreen::initialize() {
  scroller_ = std::make_shared<platform::controls::ScrollContainer>();
  scroller_->setY(kScrollerY);
  _myconinLabe = AccountScreen::addBox(*scroller_, kCaption);
  auto placeholder = AssetsManager::getInstance().getTexture("uiImg", "grussbg");
  // Index i pairs a path in kPictures with its height in kPictureY, so the arrays must keep the
  // same length and order.
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    auto picture = std::make_shared<display::Image>(placeholder);
    picture->setPosition(0, kPictureY[i]);
    pictures_[i] = picture;
    scroller_->addContent(picture);
    // A picture that fails keeps its placeholder.
    ResoucesManager::getInstance().setData(
        platform::base::guard(lifetime(),
                              [this, picture](const std::shared_ptr<display::Texture>& texture) {
                                if (!texture) return;
                                picture->setTexture(texture);
                                // The image takes the new texture's size, which may differ from
                                // the placeholder's, so the scroller must then lay out its content
                                // again.
                                picture->readjustSize();
                                if (scroller_) scroller_->readjustLayout();
                              }),
        kPictures[i]);
  }
  addChild(scroller_);
  BaseScreen::initialize();
}

void MyKCoinScreen::draw() {
  BaseScreen::draw();
  if (!scroller_) return;
  const auto& viewport = Data::getInstance().screenData.viewPort();
  // Leaves kBottomRoom free: a viewport 960 high gives a scroller of 860.
  scroller_->setSize(viewport.width, viewport.height - kBottomRoom);
}

void MyKCoinScreen::setMyaccount(const platform::runtime::Value& value) {
  // A value that comes before initialize() is dropped, as there is no label yet.
  if (_myconinLabe) AccountScreen::showAmount(*_myconinLabe, value.toInt32());
}

void MyKCoinScreen::unBindData() {
  if (_myconinLabe) _myconinLabe->setText(std::string());
}

}  // namespace app
