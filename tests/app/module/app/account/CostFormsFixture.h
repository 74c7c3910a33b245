/*
 * Drives the cost book's forms as a member would and makes the requests they send easy to compare.
 * SetUp() brings up the tab, open() goes through pick() to reach a category's form, and addItem()
 * fills in the item editor opened from that form. fieldsOf() and compact() then turn a sent body
 * and an expected literal into the same kind of text. The screens are looked up afresh through the
 * shared AppModelLocator on each call, so the helpers follow whichever screen is active.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "../GarageFixture.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/MyPickerList.h"
#include "app/model/app/FeeSimpleVO.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/app/screen/icar/account/AccountDetailScreen.h"
#include "app/module/app/screen/icar/account/AccountListScreen.h"
#include "app/module/app/screen/icar/account/CostCategory.h"
#include "app/module/app/screen/icar/account/MyAccountListScreen.h"
#include "app/module/app/view/icar/account/InsuranceInforPanel.h"
#include "app/utils/MyJson.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app::testing {

// The cost book's first tab on show for car 301 of a logged-in member, with the static
// option tables as the club server gives them.
class CostFormsFixture : public GarageFixture {
 protected:
  using Value = platform::runtime::Value;

  void SetUp() override {
    GarageFixture::SetUp();
    store().setKStaticVO(KStaticVO::getInstanceByObject(Value::parse(kTables)));
    // The car must be set before the screen is shown, because the tab asks for this car's totals
    // as it arrives; with a carid of 0 it asks for none.
    AppModelLocator::getInstance().carid = 301;
    showScreen(ScreenName::MY_ACCOUNT_SCREEN);
  }

  static constexpr const char* kTables = R"({
    "oilarr":[{"key":1,"name":"92号汽油"},{"key":2,"name":"95号汽油"}],
    "envarr":[{"key":1,"name":"市区"},{"key":2,"name":"郊区"},{"key":3,"name":"高速"}],
    "airconditionarr":[{"key":1,"name":"开空调"},{"key":2,"name":"未开空调"}],
    "buyfeetypearr":[{"key":1,"name":"裸车价"},{"key":2,"name":"购置税"}],
    "rulenamearr":[{"key":1,"name":"车船税"},{"key":2,"name":"年检费"},{"key":3,"name":"养路费"}],
    "rulefeetypearr":[{"key":1,"name":"现金"},{"key":2,"name":"刷卡"}],
    "throughfeetypearr":[{"key":1,"name":"高速费"},{"key":2,"name":"过桥费"}],
    "companynamearr":[{"key":1,"name":"中国人保"},{"key":2,"name":"平安保险"}],
    "insurancearr":[{"key":1,"name":"交强险"},{"key":2,"name":"车损险"}],
    "maintianarr":[{"key":1,"name":"更换机油"},{"key":2,"name":"更换刹车片"}],
    "refitarr":[{"key":1,"name":"轮毂"},{"key":2,"name":"尾翼"}],
    "decorationarr":[{"key":1,"name":"贴膜"},{"key":2,"name":"脚垫"}]})";

  std::shared_ptr<MyAccountListScreen> tab() const { return AppModelLocator::getInstance().myAccountListScreen.lock(); }
  std::string tabShows() const { return tab() ? tab()->navigator()->activeScreenID() : std::string(); }
  // Casts the same active screen as tiles() does, so null means that another screen is shown or
  // the tab is gone. The pointer doesn't own the screen; fetch it again after a change of screen.
  AccountDetailScreen* frame() const {
    return tab() ? dynamic_cast<AccountDetailScreen*>(tab()->navigator()->activeScreen().get()) : nullptr;
  }
  AccountListScreen* tiles() const {
    return tab() ? dynamic_cast<AccountListScreen*>(tab()->navigator()->activeScreen().get()) : nullptr;
  }
  // Shows a category's form: from its tile while the tiles are shown, else through the
  // frame's picker, as a member does.
  void pick(std::string_view code) {
    if (tabShows() == MyAccountListScreen::ACCOUNT_DETAIL && frame()) {
      const auto& all = CostCategory::all();
      // The position in CostCategory::all() is used as the picker index, so both must keep the
      // same order. An unknown code leaves the selection as it was.
      for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].code == code) frame()->picker()->setSelectedIndex(int(i));
    } else {
      tab()->showDetail(code);
    }
    settle();
  }
  // Gives null when the frame isn't up or the form shown isn't a Form, so check the result before
  // using it.
  template <class Form>
  Form* open(std::string_view code) {
    pick(code);
    auto* shown = frame();
    return shown ? dynamic_cast<Form*>(shown->formNavigator()->activeScreen().get()) : nullptr;
  }
  static void trigger(platform::display::DisplayObject& target) {
    target.dispatchEventWith(platform::display::Event::TRIGGERED);
  }
  // Adds one item through the editor, as a member does from the form's add button.
  void addItem(platform::controls::Button& addButton, int option, const std::string& amount, const std::string& money,
               const std::string& remark) {
    trigger(addButton);
    settle();
    const auto& panel = InsuranceInforPanel::getInstance();
    // A failed assertion returns from addItem() only; the calling test carries on.
    ASSERT_TRUE(panel && isOpen(panel.get()));
    panel->validate();
    // The option is a list position counted from 0, not a key from the tables.
    panel->itemPicker()->setSelectedIndex(option);
    panel->amountInput()->setText(amount);
    panel->moneyInput()->setText(money);
    panel->remarkInput()->setText(remark);
    trigger(*panel->confirmBtn());
    settle();
  }
  // A request body as the server reads it: without the session's and the route's fields.
  static std::string fieldsOf(const Value& body) {
    // For example, {"mod":"car","act":"fee","uid":"42","carid":301} becomes {"carid":301}.
    Value fields = Value::object();
    body.forEach([&](const std::string& key, const Value& v) {
      if (key != "uid" && key != "passkey" && key != "mod" && key != "act") fields.set(key, v);
    });
    return MyJson::stringify(fields);
  }
  // Parsing and writing the literal again drops its spacing, so it can be laid out freely and
  // still match fieldsOf().
  static std::string compact(const char* json) { return MyJson::stringify(Value::parse(json)); }
};

}  // namespace app::testing
