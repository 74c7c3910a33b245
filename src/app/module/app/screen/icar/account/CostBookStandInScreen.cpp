/*
 * Shows the cost book's first tab inside a scroll container and answers its fee events. The
 * constructor registers a config that maps FEE_EVENT to a command; the command sends the request
 * and stores the returned totals in the shared GameData. initialize nests the tab area in the
 * scroller and then shows the tab, and draw fits both to the viewport.
 */
#include "app/module/app/screen/icar/account/CostBookStandInScreen.h"

#include "app/core/Data.h"
#include "app/core/GameConfig.h"
#include "app/core/MainConfigManager.h"
#include "app/event/CarEvent.h"
#include "app/model/GameData.h"
#include "app/model/app/FeeSimpleVO.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/Service.h"
#include "app/net/ServiceList.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/app/screen/icar/account/MyAccountListScreen.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;

namespace {

// The totals of the tiles ("car/fee" into GameData.carFee), as the cost book's own
// command will give them; mapped only while the tab stands on its own.
class StandInFeeCommand : public IServiceCommand {
 public:
  // The command hands itself to the service to receive the result, and shared_from_this requires
  // that a shared_ptr already owns it. Without an event the request carries a null value.
  void execute() override {
    Service::send(ServiceList::CAR_FEE, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                  event ? event->data() : platform::runtime::Value());
  }
  // A failed request leaves the totals already in GameData untouched.
  void result(bool isSuccessful, const platform::runtime::Value& data) override {
    if (isSuccessful) Data::getInstance().gameData->setCarFee(FeeSimpleVO::getInstanceByObject(data.get("array")));
  }
  std::string className() const override { return "StandInFeeCommand"; }
  std::shared_ptr<CarEvent> event;
};

class StandInConfig : public GameConfig {
 public:
  std::string className() const override { return "StandInConfig"; }

 protected:
  void commands() override { commandMap->map<CarEvent>(CarEvent::FEE_EVENT).toCommand<StandInFeeCommand>(); }
};

}  // namespace

// Registered at construction, ahead of initialize, so that the config is in place before the tab
// is shown and can raise a fee event.
CostBookStandInScreen::CostBookStandInScreen() { MainConfigManager::getInstance().addConfig<StandInConfig>(); }

CostBookStandInScreen::~CostBookStandInScreen() = default;

void CostBookStandInScreen::initialize() {
  scroll_ = std::make_shared<controls::ScrollContainer>();
  scroll_->setName("costBookScroll");
  tabArea_ = std::make_shared<BaseScreenNavigator>();
  tabArea_->setName("tabArea");
  // The name must be registered before showScreenWithData below can ask for it.
  tabArea_->addScreen(std::string(ScreenName::MY_ACCOUNTLIST_SCREEN),
                      std::make_shared<BaseScreenNavigatorItem>(ScreenClass::of<MyAccountListScreen>()));
  scroll_->addContent(tabArea_);
  addChild(scroll_);
  BaseScreen::initialize();
  // Comes last, once the tab area has its screen, its place in the scroller and the base set-up
  // behind it.
  tabArea_->showScreenWithData(ScreenName::MY_ACCOUNTLIST_SCREEN);
}

void CostBookStandInScreen::draw() {
  BaseScreen::draw();
  if (!scroll_) return;
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  scroll_->setSize(viewPort.width, viewPort.height);
  // Only the width is imposed. The height stays with the tab, and what exceeds the viewport is
  // what the container scrolls.
  tabArea_->setWidth(viewPort.width);
}

void CostBookStandInScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::LOVE_CAR_SCREEN); }

}  // namespace app
