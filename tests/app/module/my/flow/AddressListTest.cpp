/*
 * Drives the address screens through the started app and checks what a member sees. A test
 * dispatches an event or presses a button, answers the request that results by its action name,
 * then reads the store's address list, the notice and the rows. The order is fixed: a reply can be
 * given only once its request is out. The store's list is the shared state, so the rows change
 * with a reply and not with a tap.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AddressBookFixture.h"
#include "app/event/FlowEvent.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/InteractiveVO.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// Its single id, 3105, is what storedIds() has to return after a success, which proves the stored
// list came from the reply and not from the request's data.
constexpr const char* kOneAddress =
    R"({"array":[{"address_id":3105,"consignee":"王强","address":"人民路1号","mobile":"13700000000","default_id":1}]})";

class AddressList : public AddressBookFixture {};

// Every address action answers the whole list; each command stores it in place of the old
// one, with its own notice, and a refusal keeps the list.
TEST_F(AddressList, EveryAddressActionStoresTheRepliedListWithItsNotice) {
  const struct {
    std::string_view type;
    const char* action;
    Value data;
    // Empty where a success puts up no text, as for the plain listing and the deletion.
    std::string notice;
  } cases[] = {
      {FlowEvent::CONSIGNEE_EVENT, "flow/consignee", Value::object(), ""},
      {FlowEvent::ADD_CONSIGNEE_EVENT, "flow/addconsignee", Value::object({{"consignee", "王强"}}), "添加成功"},
      {FlowEvent::EDIT_CONSIGNEE_EVENT, "flow/ediconsignee", Value::object({{"address_id", 3105}}), language("10000232")},
      {FlowEvent::DEL_CONSIGNEE_EVENT, "flow/delconsignee", Value::object({{"address_id", 3101}}), ""},
      {FlowEvent::SET_CONSIGNEE_EVENT, "flow/setconsignee", Value::object({{"address_id", 3105}}), "默认地址修改成功"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    // Starting from null makes the refusal check sharp: had the error reply stored even an empty
    // list, the pointer would no longer be null.
    store().setMyFlowVector(nullptr);
    MvcEventDispatcher::dispatch(std::make_shared<FlowEvent>(c.type, c.data));
    ASSERT_TRUE(answer(c.action, R"({"error":{"Msg":"服务器繁忙"}})"));
    EXPECT_EQ(store().myFlowVector(), nullptr);
    // Clears the refusal's text. Without this, the cases that expect an empty notice would read
    // the old error.
    BottomTip::show("");

    MvcEventDispatcher::dispatch(std::make_shared<FlowEvent>(c.type, c.data));
    ASSERT_TRUE(answer(c.action, kOneAddress));
    EXPECT_EQ(storedIds(), std::vector<int>{3105});
    EXPECT_EQ(notice(), c.notice);
    // A reply without its list empties the member's list.
    MvcEventDispatcher::dispatch(std::make_shared<FlowEvent>(c.type, c.data));
    ASSERT_TRUE(answer(c.action, "{}"));
    // Non-null but empty: a reply without "array" still counts as a list, unlike the refusal
    // above, which stores nothing.
    ASSERT_NE(store().myFlowVector(), nullptr);
    EXPECT_TRUE(storedIds().empty());
  }
}

TEST_F(AddressList, RowsShowTheAddressesAndTheirMarksFollowTheServer) {
  openList();
  auto list = rows();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->nameLabel()->text(), "张伟");
  EXPECT_EQ(list[0]->addressLabel()->text(), "南京东路300号");
  EXPECT_EQ(list[0]->mark()->name(), "mainCarIcon-on");
  EXPECT_EQ(list[1]->mark()->name(), "mainCarIcon-off");

  // The mark sends the change; the marks move only with the server's list.
  press(*list[1]->defaultBtn());
  const auto set = sentOf("flow/setconsignee");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].get("address_id").toInt32(), 3102);
  EXPECT_EQ(rows()[1]->mark()->name(), "mainCarIcon-off");
  std::string swapped = kTwoAddresses;
  // Swaps the two default flags inside the fixture's text: find reaches the first row's flag and
  // rfind the last row's. Each pattern is 14 characters long. If either were missing, replace
  // would throw at npos instead of passing quietly.
  swapped.replace(swapped.find("\"default_id\":1"), 14, "\"default_id\":0");
  swapped.replace(swapped.rfind("\"default_id\":0"), 14, "\"default_id\":1");
  ASSERT_TRUE(answer("flow/setconsignee", swapped));
  EXPECT_EQ(notice(), "默认地址修改成功");
  list = rows();
  EXPECT_EQ(list[0]->mark()->name(), "mainCarIcon-off");
  EXPECT_EQ(list[1]->mark()->name(), "mainCarIcon-on");
  // Still the one request from openList(): the new marks came from the answer to the change.
  EXPECT_EQ(sentOf("flow/consignee").size(), 1u);

  // The rest of the row opens that address in the edit panel; the list keeps no selection.
  press(*list[1]->openBtn());
  settle(100);
  const auto& panel = FlowInfoPanel::instance();
  ASSERT_TRUE(isOpen(panel.get()));
  EXPECT_EQ(panel->address()->address_id, 3102);
  EXPECT_EQ(flowScreen()->list()->selectedIndex(), -1);

  // A deletion's list replaces the rows without a new listing; an empty one shows the no-record text.
  press(*panel->deleteBtn());
  ASSERT_TRUE(answer("flow/delconsignee", R"({"array":[]})"));
  EXPECT_TRUE(rows().empty());
  const auto& label = flowScreen()->list()->noRecordLabel();
  ASSERT_TRUE(label && label->visible());
  EXPECT_EQ(label->text(), language("10000225"));
  EXPECT_EQ(sentOf("flow/consignee").size(), 1u);
}

// The second show hands over no data, so it would expose a back function left over from the first;
// the third proves that a later function is taken up again.
TEST_F(AddressList, BackRunsTheBackActionOfTheShowElseTheMyTab) {
  standIn(ScreenName::MY_SCREEN);
  standIn(ScreenName::CLOSE_ACCOUNT_SCREEN);
  const Value toCheckout = Value::function([](std::span<const Value>) {
    UIManager::getInstance().showScreen(ScreenName::CLOSE_ACCOUNT_SCREEN);
    return Value();
  });
  // From checkout, then from the "my" tab, then from checkout again.
  const struct {
    Value data;
    std::string_view target;
  } shows[] = {{Value::object({{"back", toCheckout}}), ScreenName::CLOSE_ACCOUNT_SCREEN},
               {Value(), ScreenName::MY_SCREEN},
               {Value::object({{"back", toCheckout}}), ScreenName::CLOSE_ACCOUNT_SCREEN}};
  // Flips after each show: the button leaves the first and third, the back key the second.
  bool viaKey = false;
  for (const auto& s : shows) {
    openList(kTwoAddresses, s.data);
    if (viaKey)
      backKey();
    else
      press(*flowScreen()->backBtn());
    settle();
    EXPECT_EQ(shownId(), s.target);
    viaKey = !viaKey;
  }
}

TEST_F(AddressList, TheShopButtonSwitchesOnlyTheOuterTabToTheMall) {
  standIn(ScreenName::INTERACTIVE_SCREEN);
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  // The starting values 0, 1 and 3 all differ from the expected 2, so a write to the wrong index
  // shows up.
  record.backIndex = 0;
  record.backIndex1 = 1;
  record.backIndex2 = 3;
  openList();
  press(*flowScreen()->shopBtn());
  settle();
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
  EXPECT_EQ(record.backIndex, 2);
  EXPECT_EQ(record.backIndex1, 1);
  EXPECT_EQ(record.backIndex2, 3);
}

}  // namespace
}  // namespace app::testing
