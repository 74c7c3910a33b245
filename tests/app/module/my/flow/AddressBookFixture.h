/*
 * Opens the address list and the add panel on faked replies and gives tests short ways to fill and
 * read them. The list comes from one consignee reply, while the region pickers fill step by step,
 * each lookup naming the entry above it. answerRegions() plays the server for that chain and has
 * to run before a test reads the pickers. The rows come from the active screen and the ids from
 * the shared store, so a test can compare the two.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../app/GarageFixture.h"
#include "app/expand/MyLabel.h"
#include "app/model/ShopFlowVO.h"
#include "app/module/my/screen/flow/MyFlowScreen.h"
#include "app/module/my/view/flow/AddFlowInfoPanel.h"
#include "app/module/my/view/flow/FlowInfoPanel.h"
#include "app/module/my/view/flow/MyFlowListItemRenderer.h"
#include "app/utils/TypedList.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"

namespace app::testing {

// The app on the fakes with member 42 logged in, the address list and its panels, and a
// small district table that answers the region lookups by their `upid`.
class AddressBookFixture : public GarageFixture {
 protected:
  // Two addresses: 3101 in 上海 黄浦区 (the default) and 3102 in 江苏 苏州 虎丘区.
  static constexpr const char* kTwoAddresses = R"({"array":[
    {"address_id":3101,"consignee":"张伟","email":"zw@kavlo-club.cn","province":310000,"city":310100,
     "district":310101,"address":"南京东路300号","zipcode":"200001","tel":"021-63501234","mobile":"13816881234",
     "sign_building":"恒基大厦","best_time":"工作日白天","default_id":1},
    {"address_id":3102,"consignee":"李娜","province":320000,"city":320500,"district":320505,
     "address":"狮山路88号","mobile":"13912345678","default_id":0}]})";

  // The lists of the district table, by the id of the entry above (0: the provinces).
  static const std::map<std::string, std::string>& districts() {
    // The ids mix strings at the top level with numbers below, so code reading them has to cope
    // with both.
    static const std::map<std::string, std::string> table{
        {"0", R"({"array":[{"id":"320000","name":"江苏省"},{"id":"310000","name":"上海市"}]})"},
        {"320000", R"({"array":[{"id":320100,"name":"南京市"},{"id":320500,"name":"苏州市"}]})"},
        {"310000", R"({"array":[{"id":310100,"name":"上海市"}]})"},
        {"320100", R"({"array":[{"id":320102,"name":"玄武区"},{"id":320104,"name":"秦淮区"}]})"},
        {"320500", R"({"array":[{"id":320505,"name":"虎丘区"},{"id":320506,"name":"吴中区"}]})"},
        {"310100", R"({"array":[{"id":310101,"name":"黄浦区"},{"id":310104,"name":"徐汇区"}]})"},
    };
    return table;
  }

  // Answers the pending region lookups one after the other, as the cascade asks them.
  void answerRegions() {
    // One round answers one lookup and settles, which lets the next level be asked. The loop ends
    // when nothing is pending, and the limit of eight stops a cascade that keeps asking.
    for (int round = 0; round < 8; ++round) {
      const auto& sent = rt->http.requests();
      const platform::testing::FakeHttpClient::Sent* pending = nullptr;
      // Searches from the newest request back. The state and the URL are tested before actionOf(),
      // so that it is called just for pending requests to index.php.
      for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        if (it->state == platform::testing::FakeHttpClient::State::Pending &&
            it->request.url.find("index.php") != std::string::npos && actionOf(*it) == "general/district") {
          pending = &*it;
          break;
        }
      if (!pending) return;
      // The id is turned into text, so a number and a string find the same entry: 320500 yields
      // 虎丘区 and 吴中区. An id outside the table gets an empty list.
      const auto found = districts().find(body(*pending).get("upid").toString());
      rt->http.reply(pending->id, found == districts().end() ? R"({"array":[]})" : found->second);
      settle(100);
    }
  }

  MyFlowScreen* openList(const std::string& reply = kTwoAddresses, const platform::runtime::Value& data = {}) {
    showScreen(ScreenName::MY_FLOW_SCREEN, data);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failure here the returned pointer may be null.
    EXPECT_TRUE(answer("flow/consignee", reply));
    return flowScreen();
  }
  MyFlowScreen* flowScreen() const { return dynamic_cast<MyFlowScreen*>(mainUI()->navigator()->activeScreen().get()); }
  std::vector<MyFlowListItemRenderer*> rows() {
    auto* screen = flowScreen();
    // Gives no rows, instead of failing, when another screen is active or the list does not exist
    // yet.
    return screen && screen->list() ? rowsOf<MyFlowListItemRenderer>(*screen->list()) : std::vector<MyFlowListItemRenderer*>{};
  }
  std::vector<int> storedIds() {
    std::vector<int> out;
    // Keeps the order of the store; a missing list and an empty one both give an empty result.
    if (auto list = store().myFlowVector())
      for (const auto& a : *list) out.push_back(a->address_id);
    return out;
  }

  static void press(platform::controls::Button& button) { button.dispatchEventWith(platform::display::Event::TRIGGERED); }

  AddFlowInfoPanel& openAddPanel() {
    EXPECT_TRUE(AddFlowInfoPanel::show("", "地址详细", 0, "", "", AddFlowInfoPanel::Flags{"确定修改", "删除地址"}));
    settle(100);
    // Answered before the panel is handed out, so callers get it with the region lookups done.
    answerRegions();
    return *AddFlowInfoPanel::instance();
  }
  static void typeAddress(ConsigneePanel& panel, const std::vector<std::string>& texts) {
    // Fills by position: surplus texts are dropped, and inputs without a text keep what they had.
    for (std::size_t i = 0; i < texts.size() && i < panel.inputs().size(); ++i) panel.input(i)->setText(texts[i]);
  }
  static bool inputsEmpty(const ConsigneePanel& panel) {
    for (const auto& input : panel.inputs())
      if (!input->text().empty()) return false;
    return true;
  }
  // The selected entries of a panel's three pickers, by name.
  static std::vector<std::string> region(const ConsigneePanel& panel) {
    std::vector<std::string> out;
    // Levels count from 1, from province down to district, so the second sample address reads 江苏省,
    // 苏州市, 虎丘区.
    for (int level = 1; level <= 3; ++level) out.push_back(panel.picker(level)->itemToLabel(panel.picker(level)->selectedItem()));
    return out;
  }
};

}  // namespace app::testing
