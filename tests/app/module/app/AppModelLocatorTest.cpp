#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "AppTabFixture.h"
#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/expand/TabTopScreen.h"
#include "app/model/app/MyCardsVO.h"
#include "app/module/app/mediator/ServeStationModelLocator.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/ListCollection.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// A cost entry form as the locator sees it: a screen with a list of items.
class ItemForm : public TabTopScreen {
 public:
  ItemForm() : TabTopScreen(false) {
    addList(nullptr, [] { return std::make_shared<platform::controls::DefaultListItemRenderer>(); });
  }
  // The items the form's list shows, in order.
  std::vector<Value> shown() const {
    const auto& items = list()->dataProvider();
    return items ? items->items() : std::vector<Value>{};
  }
};

class AppModelLocatorTest : public AppTabFixture {
 protected:
  void SetUp() override {
    AppTabFixture::SetUp();
    startOnNewsHome();
  }
  static AppModelLocator& locator() { return AppModelLocator::getInstance(); }
  static Value item(const std::string& title, int type = 9) {
    return Value::object({{"title", Value(title)}, {"amount", Value(1)}, {"money", Value(80)}, {"type", Value(type)}});
  }
  static void remove(const Value& item) { item.get("del")({item}); }
  // The member's state as the hub, the card and the campaign leave it.
  void fillMemberState() {
    giveCars({car(7, "S7 2.0T 四驱旗舰型")});
    auto cards = makeVoList<MyCardsVO>();
    cards->push_back(std::make_shared<MyCardsVO>());
    store().setMykcardVector(cards);
    locator().carid = 7;
    locator().kCardStatus = true;
    locator().pdlObj = Value::object({{"status", Value(1)}});
  }
};

TEST_F(AppModelLocatorTest, StartsEmptyAndIsOneInstance) {
  auto& first = locator();
  EXPECT_EQ(first.carid, 0);
  EXPECT_EQ(first.carDict(), nullptr);
  EXPECT_FALSE(first.kCardStatus);
  EXPECT_TRUE(first.pdlObj.isNull());
  EXPECT_TRUE(first.serveRequestObj.isNull());
  EXPECT_EQ(first.currentScreen(), nullptr);
  EXPECT_FALSE(ServeStationModelLocator::getInstance().isDealer);
  for (const auto& make : std::vector<std::function<void()>>{[] { AppModelLocator second; },
                                                             [] { ServeStationModelLocator second; }}) {
    try {
      make();
      ADD_FAILURE() << "a second locator was made";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Singleton class");
    }
  }
  EXPECT_EQ(&locator(), &first);
  // Safe before the cost entry frame exists.
  first.invalidateSizeAccountDetailScreen();
}

TEST_F(AppModelLocatorTest, HasCarOnlyWithACarInTheStoresList) {
  EXPECT_FALSE(locator().hasCar()) << "before any car list";
  store().setCarList(makeVoList<CarSimpleVO>());
  EXPECT_FALSE(locator().hasCar()) << "an empty car list";
  giveCars({car(3, "S7 1.8T")});
  EXPECT_TRUE(locator().hasCar());
  EXPECT_EQ(locator().carOf(3), (*store().carList())[0]);
  EXPECT_EQ(locator().carOf(4), nullptr);
}

// Items stay with the form they were added in and take its type, whatever the editor gave them.
TEST_F(AppModelLocatorTest, ItemsStayWithTheirFormTakeItsTypeAndLeaveByIdentity) {
  auto insurance = BaseScreen::create<ItemForm>();
  auto repair = BaseScreen::create<ItemForm>();
  auto& l = locator();

  l.initScreen(insurance, AppModelLocator::INSURANCE);
  l.okFun(item("交强险", 3));
  l.initScreen(repair, AppModelLocator::REPAIR);
  l.okFun(item("更换刹车片"));
  l.initScreen(insurance, AppModelLocator::INSURANCE);
  const auto firstShown = insurance->list()->dataProvider();
  l.okFun(item("车损险"));
  EXPECT_EQ(insurance->list()->dataProvider(), firstShown) << "the second item joins the collection on show";

  ASSERT_EQ(insurance->shown().size(), 2u);
  ASSERT_EQ(repair->shown().size(), 1u);
  EXPECT_EQ(insurance->shown()[0].get("title").toString(), "交强险");
  EXPECT_EQ(insurance->shown()[1].get("title").toString(), "车损险");
  for (const auto& i : insurance->shown()) EXPECT_EQ(i.get("type").toNumber(), AppModelLocator::INSURANCE);
  EXPECT_EQ(repair->shown()[0].get("type").toNumber(), AppModelLocator::REPAIR);
  EXPECT_TRUE(insurance->shown()[0].get("del").isFunction());
  EXPECT_EQ(l.currentScreen(), insurance);

  // An equal copy is not the item: nothing leaves, and the form still lays out again.
  Value copy = item("交强险", AppModelLocator::INSURANCE);
  insurance->validate();
  remove(copy);
  EXPECT_EQ(insurance->shown().size(), 2u);
  EXPECT_TRUE(insurance->isInvalid(platform::controls::Control::INVALIDATION_FLAG_DATA));

  const Value first = insurance->shown()[0];
  remove(first);
  ASSERT_EQ(insurance->shown().size(), 1u);
  EXPECT_EQ(insurance->shown()[0].get("title").toString(), "车损险");
  remove(first);
  EXPECT_EQ(insurance->shown().size(), 1u) << "removing it again changes nothing";
  EXPECT_EQ(repair->shown().size(), 1u);
}

// Who clears the member's state: a logout and a login as someone else; a login as the same member keeps it.
TEST_F(AppModelLocatorTest, TheMembersStateGoesWithTheMember) {
  struct Case {
    const char* what;
    std::function<void(Data&)> act;
    bool cleared;
  };
  const Case cases[] = {
      {"logout", [](Data& d) { d.endSession(); }, true},
      {"login as the same member",
       [](Data& d) { d.storeSession(Value::object({{"uid", Value("10086")}, {"passkey", Value("k2")}})); }, false},
      {"login as another member",
       [](Data& d) { d.storeSession(Value::object({{"uid", Value("20417")}, {"passkey", Value("k3")}})); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& data = Data::getInstance();
    ASSERT_TRUE(data.storeSession(Value::object({{"uid", Value("10086")}, {"passkey", Value("k1")}})));
    fillMemberState();
    // What is not the member's stays: the finder's last search belongs to the device.
    locator().serveRequestObj = Value::object({{"pid", Value(1)}});

    c.act(data);
    auto& l = locator();
    EXPECT_EQ(l.carid == 0, c.cleared);
    EXPECT_EQ(l.carDict() == nullptr, c.cleared);
    EXPECT_EQ(!l.kCardStatus, c.cleared);
    EXPECT_EQ(l.pdlObj.isNull(), c.cleared);
    EXPECT_EQ(store().carList() == nullptr, c.cleared);
    EXPECT_EQ(store().mykcardVector() == nullptr, c.cleared);
    EXPECT_EQ(l.hasCar(), !c.cleared);
    EXPECT_FALSE(l.serveRequestObj.isNull());
    data.endSession();
  }
}

}  // namespace
}  // namespace app::testing
