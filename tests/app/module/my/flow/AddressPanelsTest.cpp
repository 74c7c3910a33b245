/*
 * Checks the panels that add, edit and delete an address, from typed texts and region pickers to
 * the request sent and the panel's state afterwards. A panel is opened from its list, directly or
 * by a server reply, its region lookups are answered, and a button then sends or refuses. An add
 * waits for its reply before the panel closes, while an edit or a deletion closes it at once. The
 * requests sent so far accumulate within a test, so counts depend on the order of steps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AddressBookFixture.h"
#include "app/module/my/LoginPanel.h"
#include "app/event/FlowEvent.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// Indexed like the panel's inputs: 0 is the consignee, 1 the e-mail, 2 the address and 5 the
// mobile number. The empty ones are optional, and an add goes out without them.
const std::vector<std::string> kNewAddress = {"王强", "wq@kavlo-club.cn", "中山路18号", "", "", "13700000000", "", ""};

class AddressPanels : public AddressBookFixture {
 protected:
  // The edit panel of the list's row `index`, with its region lookups answered.
  FlowInfoPanel& openRow(std::size_t index) {
    // Needs openList() first; at() throws when the row does not exist.
    press(*rows().at(index)->openBtn());
    settle(100);
    // City and district stay empty until the lookups answer, and an OK pressed before that is
    // refused with the region prompt.
    answerRegions();
    return *FlowInfoPanel::instance();
  }
};

// The cases pin the order of the checks too: with everything empty the mobile number is reported
// first. Its length must be 11, so 10 and 12 digits both fail. A single space passes as a filled
// field, since the last case is sent.
TEST_F(AddressPanels, AddChecksTheFourFieldsAndKeepsThePanelOpenWithTheEntries) {
  auto& panel = openAddPanel();
  const struct {
    std::vector<std::string> texts;
    const char* notice;  // the notice that stays; none when the add goes out
  } cases[] = {
      {{"", "", "", "", "", "", "", ""}, "手机号不能为空"},
      {{"", "a@b.cn", "中山路18号", "", "", "1370000000"}, "手机号码错误"},
      {{"王强", "a@b.cn", "中山路18号", "", "", "137000000001"}, "手机号码错误"},
      {{"王强", "", "中山路18号", "", "", "13700000000"}, "电子邮件不能为空"},
      {{"王强", "a@b.cn", "", "", "", "13700000000"}, "详细地址不能为空"},
      {{" ", " ", " ", "", "", "13700000000"}, nullptr},
  };
  // All cases run on the same open panel. The passing one has to stay last, because the refusals
  // expect that no add has been sent at all so far.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts[0] + "|" + c.texts[5]);
    typeAddress(panel, c.texts);
    press(*panel.okbtn());
    settle(100);
    EXPECT_TRUE(isOpen(&panel));
    if (c.notice) {
      EXPECT_TRUE(sentOf("flow/addconsignee").empty());
      EXPECT_EQ(notice(), c.notice);
      EXPECT_EQ(panel.input(2)->text(), c.texts[2]);
    } else {
      EXPECT_EQ(sentOf("flow/addconsignee").size(), 1u);
    }
  }
  // Only digits can be typed into the mobile field.
  EXPECT_EQ(panel.input(ConsigneePanel::kMobileIndex)->restrict(), std::optional<std::string>("0-9"));
}

TEST_F(AddressPanels, AnAddCarriesThePickedRegionAndASuccessClosesThePanelEmptied) {
  openList();
  auto& panel = openAddPanel();
  // Untouched, the pickers hold the first province, its first city and that city's first district.
  EXPECT_EQ(region(panel), (std::vector<std::string>{"江苏省", "南京市", "玄武区"}));
  // Index 1 is the second province; choosing it starts new lookups, whose answers select the first
  // city and the first district again.
  panel.provincePicklist()->setSelectedIndex(1);
  answerRegions();
  EXPECT_EQ(region(panel), (std::vector<std::string>{"上海市", "上海市", "黄浦区"}));
  // Moves off the preselected district, so the 310104 expected below can come only from this pick
  // and not from the default 310101.
  panel.districtPicklist()->setSelectedIndex(1);
  typeAddress(panel, kNewAddress);
  press(*panel.okbtn());
  // A second tap while the add is on its way adds nothing more.
  press(*panel.okbtn());
  const auto adds = sentOf("flow/addconsignee");
  ASSERT_EQ(adds.size(), 1u);
  const Value& sent = adds[0];
  EXPECT_EQ(sent.get("province").toString(), "310000");
  EXPECT_EQ(sent.get("city").toInt32(), 310100);
  EXPECT_EQ(sent.get("district").toInt32(), 310104);
  EXPECT_EQ(sent.get("consignee").toString(), "王强");
  EXPECT_EQ(sent.get("mobile").toString(), "13700000000");
  EXPECT_EQ(sent.get("zipcode").toString(), "");
  EXPECT_FALSE(sent.has("closef"));

  std::string replied = kTwoAddresses;
  // Inserted before the last bracket, the new address becomes the third element of the array,
  // which is why three rows are expected at the end.
  replied.insert(replied.rfind(']'), R"(,{"address_id":3201,"consignee":"王强","address":"中山路18号","default_id":0})");
  ASSERT_TRUE(answer("flow/addconsignee", replied));
  EXPECT_EQ(notice(), "添加成功");
  EXPECT_FALSE(isOpen(&panel));
  EXPECT_TRUE(inputsEmpty(panel));
  // The list under the panel follows the reply without asking again.
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_EQ(sentOf("flow/consignee").size(), 1u);
}

TEST_F(AddressPanels, ARefusedAddKeepsTheEntriesAndLetsTheMemberSendAgain) {
  auto& panel = openAddPanel();
  typeAddress(panel, kNewAddress);
  press(*panel.okbtn());
  // Besides keeping the texts, the refusal has to lift the block on repeated taps; otherwise the
  // next press would send nothing and the count would stay at one.
  ASSERT_TRUE(answer("flow/addconsignee", R"({"error":{"msg":"请选择配送区域"}})"));
  EXPECT_TRUE(isOpen(&panel));
  EXPECT_EQ(panel.input(0)->text(), "王强");
  EXPECT_EQ(notice(), "请选择配送区域");
  press(*panel.okbtn());
  EXPECT_EQ(sentOf("flow/addconsignee").size(), 2u);

  // Closed by the back key while its add was out and opened anew: the late answer leaves the
  // new opening as it is, and a new add can go.
  backKey();
  auto& again = openAddPanel();
  EXPECT_TRUE(inputsEmpty(again));
  again.input(0)->setText("赵敏");
  // Answers the second add, sent before the back key. A success closes and empties the panel that
  // sent it, but this one belongs to the earlier opening, so the newly typed name has to survive.
  ASSERT_TRUE(answer("flow/addconsignee", kTwoAddresses));
  EXPECT_TRUE(isOpen(&again));
  EXPECT_EQ(again.input(0)->text(), "赵敏");
  typeAddress(again, kNewAddress);
  press(*again.okbtn());
  // One refused, one answered late and one new: the abandoned add does not block the third.
  EXPECT_EQ(sentOf("flow/addconsignee").size(), 3u);
}

TEST_F(AddressPanels, ChoosingAnotherProvinceEmptiesCityAndDistrictBeforeTheirLookup) {
  for (const bool editPanel : {false, true}) {
    SCOPED_TRACE(editPanel ? "edit panel" : "add panel");
    ConsigneePanel* panel = nullptr;
    if (editPanel) {
      openList();
      // Row 1 is stored under the first province, so picking index 1 is a real change. Row 0
      // already lies in the second province and would prove nothing.
      panel = &openRow(1);
    } else {
      panel = &openAddPanel();
      // With the text fields filled, the missing region is the only thing left to refuse.
      typeAddress(*panel, kNewAddress);
    }
    panel->picker(1)->setSelectedIndex(1);
    // Level 1 is the province, 2 the city and 3 the district; an index of -1 means that nothing is
    // selected.
    for (int level : {2, 3}) {
      EXPECT_EQ(panel->picker(level)->selectedIndex(), -1) << level;
      ASSERT_TRUE(panel->picker(level)->dataProvider() == nullptr || panel->picker(level)->dataProvider()->length() == 0);
    }
    // Until the lookups answer, nothing of the former region can be sent: the prompt says what is missing.
    const auto before = sentOf("flow/addconsignee").size() + sentOf("flow/ediconsignee").size();
    press(editPanel ? *FlowInfoPanel::instance()->okBtn() : *AddFlowInfoPanel::instance()->okbtn());
    settle(100);
    EXPECT_EQ(sentOf("flow/addconsignee").size() + sentOf("flow/ediconsignee").size(), before);
    EXPECT_EQ(notice(), language("10000103"));
    EXPECT_TRUE(isOpen(panel));
    answerRegions();
    EXPECT_EQ(region(*panel), (std::vector<std::string>{"上海市", "上海市", "黄浦区"}));
    // Closes the panel so that the second round can open the list and its edit panel afresh.
    backKey();
  }
}

TEST_F(AddressPanels, EditSendsTheTypedTextsOverTheStoredOnesUnderTheSessionsUid) {
  openList();
  auto& panel = openRow(0);
  EXPECT_EQ(region(panel), (std::vector<std::string>{"上海市", "上海市", "黄浦区"}));
  // Stored values appear as prompts while the inputs stay empty, so an empty input means
  // "unchanged".
  EXPECT_EQ(panel.input(0)->prompt(), "张伟");
  EXPECT_EQ(panel.input(5)->prompt(), "13816881234");
  panel.input(5)->setText("13900001111");
  // Emptying an input does not erase the stored value: best_time is still expected in the request.
  panel.input(7)->setText("");
  press(*panel.okBtn());
  settle(100);
  // Closed before any answer has been given, unlike the add panel.
  EXPECT_FALSE(isOpen(&panel));
  const auto edits = sentOf("flow/ediconsignee");
  ASSERT_EQ(edits.size(), 1u);
  const Value& sent = edits[0];
  EXPECT_EQ(sent.get("uid").toString(), "42");
  EXPECT_EQ(sent.get("address_id").toInt32(), 3101);
  EXPECT_EQ(sent.get("mobile").toString(), "13900001111");
  EXPECT_EQ(sent.get("consignee").toString(), "张伟");
  EXPECT_EQ(sent.get("best_time").toString(), "工作日白天");
  EXPECT_EQ(sent.get("province").toString(), "310000");
  EXPECT_EQ(sent.get("district").toInt32(), 310101);
  ASSERT_TRUE(answer("flow/ediconsignee", kTwoAddresses));
  EXPECT_EQ(notice(), language("10000232"));

  // Opened again, for the other address: empty inputs, its values as prompts, its region
  // although the province stands first in its list.
  auto& second = openRow(1);
  EXPECT_TRUE(inputsEmpty(second));
  EXPECT_EQ(second.input(0)->prompt(), "李娜");
  EXPECT_EQ(second.input(1)->prompt(), "");
  EXPECT_EQ(region(second), (std::vector<std::string>{"江苏省", "苏州市", "虎丘区"}));
}

TEST_F(AddressPanels, AFailedEditCheckKeepsThePanelOpenAndRunsNoOkFunction) {
  openList();
  auto vo = store().myFlowVector()->at(1);
  // Changes the stored address itself. With no stored number to fall back on, an empty input in
  // row 1 is reported as missing, while in row 0 the stored number would be sent.
  vo->mobile = std::nullopt;
  int okRuns = 0;
  // Opens the panel directly instead of through a row, because only then can the test pass its own
  // OK function and count its runs.
  auto open = [&](const std::shared_ptr<ShopFlowVO>& address) -> FlowInfoPanel& {
    FlowInfoPanel::show("", "地址详细", 0, "", "", FlowInfoPanel::Flags{"确定修改", "删除地址"}, [&] { ++okRuns; },
                        nullptr, "center", Value(address));
    settle(100);
    answerRegions();
    return *FlowInfoPanel::instance();
  };
  const struct {
    std::size_t row;
    const char* typed;
    const char* notice;
  } cases[] = {{0, "13900", "手机号码错误"}, {1, "", "手机号不能为空"}, {0, "139000011112", "手机号码错误"},
               {0, "1390000abcd", nullptr}};
  // The accepted case stands last, since the refusals expect an empty log of edits. "1390000abcd"
  // has 7 digits and 4 letters, 11 characters, and goes out as typed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto& panel = open(store().myFlowVector()->at(c.row));
    panel.input(0)->setText("王五");
    panel.input(5)->setText(c.typed);
    const int runsBefore = okRuns;
    press(*panel.okBtn());
    settle(100);
    if (c.notice) {
      EXPECT_EQ(notice(), c.notice);
      EXPECT_TRUE(isOpen(&panel));
      EXPECT_EQ(panel.input(0)->text(), "王五");
      EXPECT_EQ(okRuns, runsBefore);
      EXPECT_TRUE(sentOf("flow/ediconsignee").empty());
      backKey();
    } else {
      // Eleven characters of any kind pass.
      ASSERT_EQ(sentOf("flow/ediconsignee").size(), 1u);
      EXPECT_EQ(sentOf("flow/ediconsignee")[0].get("mobile").toString(), "1390000abcd");
      EXPECT_EQ(okRuns, runsBefore + 1);
      EXPECT_FALSE(isOpen(&panel));
    }
  }
}

TEST_F(AddressPanels, WithoutASessionTheEditOpensTheLoginPanelAndSendsNothing) {
  openList();
  auto& panel = openRow(0);
  // Cleared only once the panel is open, so it is the press on OK that finds the session gone.
  store().setUid(Value(""));
  press(*panel.okBtn());
  settle(100);
  EXPECT_TRUE(sentOf("flow/ediconsignee").empty());
  EXPECT_TRUE(isOpen(LoginPanel::instance().get()));
}

TEST_F(AddressPanels, DeleteSendsAtOnceAndRunsTheCancelFunctionBeforeClosing) {
  openList();
  // Set from inside the cancel function. It stays false if the function does not run at all, or
  // runs after the panel has closed.
  bool wasOpen = false;
  FlowInfoPanel::show("", "地址详细", 0, "", "", FlowInfoPanel::Flags{"确定修改", "删除地址"}, nullptr,
                      [&] { wasOpen = isOpen(FlowInfoPanel::instance().get()); }, "center",
                      Value(store().myFlowVector()->at(1)));
  settle(100);
  auto& panel = *FlowInfoPanel::instance();
  EXPECT_TRUE(panel.deleteBtn()->visible());
  EXPECT_EQ(panel.deleteBtn()->label(), "删除地址");
  press(*panel.deleteBtn());
  const auto deletes = sentOf("flow/delconsignee");
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].get("address_id").toInt32(), 3102);
  EXPECT_TRUE(wasOpen);
  // No reply has been given yet, so the panel closes without waiting for the server.
  EXPECT_FALSE(isOpen(&panel));
}

TEST_F(AddressPanels, NeedconsigneeOpensTheAddPanelOnceAndKeepsWhatWasTyped) {
  MvcEventDispatcher::dispatch(std::make_shared<FlowEvent>(FlowEvent::CONSIGNEE_EVENT, Value::object()));
  // The "debug" value is what opens the panel; the second reply further down carries it without
  // any "msg".
  ASSERT_TRUE(answer("flow/consignee", R"({"error":{"msg":"请先填写收货地址","debug":"needconsignee"}})"));
  const auto& panel = AddFlowInfoPanel::instance();
  ASSERT_TRUE(isOpen(panel.get()));
  EXPECT_EQ(panel->okbtn()->label(), AddFlowInfoPanel::kAddLabel);
  answerRegions();
  panel->input(0)->setText("王强");
  MvcEventDispatcher::dispatch(std::make_shared<FlowEvent>(FlowEvent::CONSIGNEE_EVENT, Value::object()));
  // Arrives while the panel is already open. Opening it anew would empty the inputs, so the typed
  // name shows that the panel was left alone.
  ASSERT_TRUE(answer("flow/consignee", R"({"error":{"debug":"needconsignee"}})"));
  EXPECT_TRUE(isOpen(panel.get()));
  EXPECT_EQ(panel->input(0)->text(), "王强");
  // Its close button empties it; any later opening starts empty.
  tapOn(*panel->closeButton());
  EXPECT_FALSE(isOpen(panel.get()));
  EXPECT_TRUE(inputsEmpty(*panel));
}

}  // namespace
}  // namespace app::testing
