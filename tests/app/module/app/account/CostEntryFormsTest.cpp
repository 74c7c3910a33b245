/*
 * Tests the forms in which a member enters a car's costs, from typing to the saved entry. There
 * are three kinds: simple forms, forms with a list of items, and the fuel form; fillAndSave finds
 * out which one a category opened and fills it to suit. Items are entered through one editor panel
 * that the itemised forms share, so two tests check that neither its text nor its options pass
 * from one form to another. A form sends one request per save, and a successful reply leads back
 * to the account list.
 */
#include <gtest/gtest.h>

#include "CostFormsFixture.h"
#include "app/expand/BaseList.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/TabTextSprit.h"
#include "platform/controls/Label.h"
#include "app/module/app/screen/icar/account/CostFormScreen.h"
#include "app/module/app/screen/icar/account/ItemCostScreen.h"
#include "app/module/app/screen/icar/account/OilCostScreen.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ToggleGroup.h"

namespace app::testing {
namespace {

using S = AccountDetailScreen;

class CostEntryForms : public CostFormsFixture {
 protected:
  // Types the same values into whatever rows the form has and picks the second option of each picker.
  static void fillFields(const CostFieldSet& fields) {
    // Keyed by the field's own key. at() throws for a key that is missing here, so a new typed
    // field in one of these forms needs an entry in this map.
    static const std::map<std::string, std::string> typed{
        {"summary", "周末出行"},   {"placename", "外滩"},  {"occurdate", "2026-12-1"}, {"begintime", "2026-11-20"},
        {"endtime", "2027-12-1"}, {"totalprice", "680"}, {"mileage", "15200"},      {"producprice", "300"},
        {"timeprice", "120"}};
    for (const auto& field : fields.fields()) {
      if (field.kind == CostField::Picker)
        fields.picker(field.key)->setSelectedIndex(1);
      else
        fields.input(field.key)->setText(typed.at(field.key));
    }
  }
  // Fills the form of a category and taps its save button once.
  void fillAndSave(std::string_view code) {
    // ASSERT_NE and FAIL leave only this helper; the calling test goes on with its own checks.
    pick(code);
    ASSERT_NE(frame(), nullptr) << code;
    auto form = frame()->formNavigator()->activeScreen();
    if (auto* simple = dynamic_cast<CostFormScreen*>(form.get())) {
      fillFields(simple->fieldSet());
      trigger(*simple->submitBtn());
    } else if (auto* itemised = dynamic_cast<ItemCostScreen*>(form.get())) {
      fillFields(itemised->fieldSet());
      // Takes the second option of the editor and types the three texts that come back in the
      // expected requests.
      addItem(*itemised->addBtn(), 1, "前轮", "260", "原厂");
      trigger(*itemised->submitBtn());
    } else if (auto* fuel = dynamic_cast<OilCostScreen*>(form.get())) {
      // The toggles are sent as positions: 1 for isfull1, 2 for oilenv, 1 for aircondition. The
      // second fuel grade, at position 1, is sent as oiltype 2 instead.
      fuel->fullGroup()->setSelectedIndex(1);
      fuel->dateInput()->setText("2026-12-1");
      fuel->mileageInput()->setText("15200");
      fuel->gradePicker()->setSelectedIndex(1);
      fuel->priceInput()->setText("8");
      fuel->totalInput()->setText("320");
      fuel->amountInput()->setText("40");
      fuel->envGroup()->setSelectedIndex(2);
      fuel->airGroup()->setSelectedIndex(1);
      trigger(*fuel->submitBtn());
    } else {
      FAIL() << "no form for " << code;
    }
    settle();
  }
};

TEST_F(CostEntryForms, EachCategorySendsItsFieldsAsTheServerReadsThem) {
  struct Case {
    std::string_view code;
    const char* action;
    const char* fields;
  };
  // The same entries meet different field names. In the forms with itemsmall, that field takes the
  // chosen option and itemname the typed text; the insurance form puts the option in itemname and
  // the typed text in price. MAINTAIN_COST goes to car/repair and UPKEEP_COST to car/maintian, so
  // a code does not tell its action. Numbers from inputs go out as text, and dates as typed,
  // without padding.
  const Case cases[] = {
      {S::REFIT_COST, "car/refit",
       R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","producprice":"300","timeprice":"120","totalprice":"680",
           "itemsmall":["尾翼"],"itemname":["前轮"],"itemprice":["260"],"memo":["原厂"]})"},
      {S::BREAK_COST, "car/amercement",
       R"({"carid":301,"summary":"周末出行","placename":"外滩","begintime":"2026-11-20","occurdate":"2026-12-1",
           "totalprice":"680","feetype":"刷卡"})"},
      {S::BUY_COST, "car/buy", R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","totalprice":"680","feetype":"购置税"})"},
      {S::CROSS_COST, "car/through",
       R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","totalprice":"680","placename":"外滩","feetype":"过桥费"})"},
      {S::DECORATE_COST, "car/decoration",
       R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","mileage":"15200","producprice":"300","timeprice":"120",
           "totalprice":"680","itemsmall":["脚垫"],"itemname":["前轮"],"itemprice":["260"],"memo":["原厂"]})"},
      {S::INCOME_COST, "car/income", R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","totalprice":"680"})"},
      {S::INSURANCE_COST, "car/insurance",
       R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","endtime":"2027-12-1","totalprice":"680",
           "companyname":"平安保险","itemname":["车损险"],"price":["前轮"],"itemprice":["260"],"memo":["原厂"]})"},
      {S::MAINTAIN_COST, "car/repair",
       R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","mileage":"15200","producprice":"300","timeprice":"120",
           "totalprice":"680","itemsmall":["更换刹车片"],"itemname":["前轮"],"itemprice":["260"],"memo":["原厂"]})"},
      {S::WACH_COST, "car/beauty", R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","totalprice":"680"})"},
      {S::OIL_COST, "car/oil",
       R"({"carid":301,"isfull1":1,"occurdate":"2026-12-1","mileage":"15200","oiltype":2,"oilprice":"8",
           "totalprice":"320","oilamount":"40","oilenv":2,"aircondition":1})"},
      {S::PARK_COST, "car/stop", R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","totalprice":"680","placename":"外滩"})"},
      {S::PROJECT_COST, "car/rule",
       R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","endtime":"2027-12-1","totalprice":"680",
           "rulename":"年检费","feetype":"刷卡"})"},
      {S::UPKEEP_COST, "car/maintian",
       R"({"carid":301,"summary":"周末出行","occurdate":"2026-12-1","mileage":"15200","producprice":"300","timeprice":"120",
           "totalprice":"680","itemsmall":["更换刹车片"],"itemname":["前轮"],"itemprice":["260"],"memo":["原厂"]})"},
  };
  // The categories run one after another on the same fixture, each starting from the account list
  // to which the former save returned.
  for (const auto& c : cases) {
    fillAndSave(c.code);
    ASSERT_EQ(frame()->formNavigator()->activeScreenID(), c.code);
    const auto sent = sentOf(c.action);
    ASSERT_EQ(sent.size(), 1u) << c.code;
    EXPECT_EQ(fieldsOf(sent[0]), compact(c.fields)) << c.code;
    // A saved entry brings the tiles back, which ask for the new totals.
    const auto feeAsked = sentOf("car/fee").size();
    ASSERT_TRUE(answer(c.action, R"({"return":"记账成功"})")) << c.code;
    settle();
    EXPECT_EQ(tabShows(), MyAccountListScreen::ACCOUNT_LIST) << c.code;
    EXPECT_EQ(notice(), "记账成功") << c.code;
    EXPECT_EQ(sentOf("car/fee").size(), feeAsked + 1) << c.code;
  }
}

TEST_F(CostEntryForms, ASaveIgnoresTapsWhileItsRequestIsOut) {
  // Nothing is typed: this form sends without a filled field, which keeps the test on the tap lock
  // alone.
  auto* form = open<CostFormScreen>(S::PARK_COST);
  ASSERT_NE(form, nullptr);
  trigger(*form->submitBtn());
  trigger(*form->submitBtn());
  settle();
  // Two taps, one request: the first tap locks the save until a reply comes.
  ASSERT_EQ(sentOf("car/stop").size(), 1u);
  // An error reply frees the save: the member corrects the form and taps again.
  ASSERT_TRUE(answer("car/stop", R"({"error":{"msg":"请先选择您的车辆"}})"));
  settle();
  EXPECT_EQ(tabShows(), MyAccountListScreen::ACCOUNT_DETAIL);
  trigger(*form->submitBtn());
  trigger(*form->submitBtn());
  settle();
  ASSERT_EQ(sentOf("car/stop").size(), 2u);
  ASSERT_TRUE(answer("car/stop", R"({"return":"记账成功"})"));
  settle();
  // Once saved, the same form saves again as a new entry, with what it still holds.
  open<CostFormScreen>(S::PARK_COST);
  // form still points to the screen opened at the start, as the navigator keeps it after a save.
  trigger(*form->submitBtn());
  settle();
  // The refused request, the saved one and this new one make three.
  EXPECT_EQ(sentOf("car/stop").size(), 3u);
}

TEST_F(CostEntryForms, ChecksShowTheLastFailingMessageAndSendNothing) {
  struct Case {
    std::string_view code;
    bool fillFieldsFirst;
    const char* message;
    const char* action;
  };
  // In the first two cases the fields are filled and the items are missing, so the message is the
  // one for items. The third adds an empty summary and still expects 12000035, because the item
  // check comes last.
  const Case cases[] = {
      {S::INSURANCE_COST, true, "12000033", "car/insurance"},
      {S::MAINTAIN_COST, true, "12000035", "car/repair"},
      // An empty summary fails first, the missing items last.
      {S::MAINTAIN_COST, false, "12000035", "car/repair"},
  };
  for (const auto& c : cases) {
    auto* form = open<ItemCostScreen>(c.code);
    ASSERT_NE(form, nullptr);
    if (c.fillFieldsFirst) {
      for (const auto& field : form->fieldSet().fields())
        if (field.kind != CostField::Picker) form->fieldSet().input(field.key)->setText("1");
    } else {
      form->fieldSet().input("summary")->setText("");
    }
    trigger(*form->submitBtn());
    settle(100);
    EXPECT_EQ(notice(), language(c.message)) << c.code;
    EXPECT_TRUE(sentOf(c.action).empty()) << c.code;
  }
  // The fuel form without a date, whose grade is fine, names the amount last.
  auto* fuel = open<OilCostScreen>(S::OIL_COST);
  ASSERT_NE(fuel, nullptr);
  trigger(*fuel->submitBtn());
  settle(100);
  EXPECT_EQ(notice(), language("12000026"));
  EXPECT_TRUE(sentOf("car/oil").empty());
  // The refit form sends nothing and says nothing while it has no item.
  auto* refit = open<ItemCostScreen>(S::REFIT_COST);
  trigger(*refit->submitBtn());
  settle();
  EXPECT_TRUE(sentOf("car/refit").empty());
}

TEST_F(CostEntryForms, ItemsAreSentInOrderAfterRemovalsAndEditsAndStayWithTheirForm) {
  auto* insurance = open<ItemCostScreen>(S::INSURANCE_COST);
  ASSERT_NE(insurance, nullptr);
  addItem(*insurance->addBtn(), 0, "20万", "950", "A");
  auto* repair = open<ItemCostScreen>(S::MAINTAIN_COST);
  addItem(*repair->addBtn(), 0, "前轮", "100", "A");
  addItem(*repair->addBtn(), 1, "后轮", "200", "B");
  addItem(*repair->addBtn(), 0, "机油", "300", "C");
  // The panel's inputs are empty at the next opening.
  EXPECT_EQ(InsuranceInforPanel::getInstance()->moneyInput()->text(), "");

  // Option and price per row are now 0 with 100, 1 with 200 and 0 with 300, so the middle row is
  // the one to recognise by its option.
  auto rows = rowsOf<ProjectItemRenderer>(*repair->list());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1]->itemLabel()->text(), "更换刹车片");
  EXPECT_EQ(rows[1]->moneyLabel()->text(), "200");
  trigger(*rows[1]->deleteBtn());
  settle();
  // Fetched again because the list has changed; the former pointers may belong to rows that are
  // gone.
  rows = rowsOf<ProjectItemRenderer>(*repair->list());
  ASSERT_EQ(rows.size(), 2u);
  // Editing the second row opens the editor on it, with its option preselected.
  trigger(*rows[1]->editBtn());
  settle();
  const auto& panel = InsuranceInforPanel::getInstance();
  panel->validate();
  // The row being edited is the third one added, now second after the removal, which had option 0
  // and price 300.
  EXPECT_EQ(panel->itemPicker()->selectedIndex(), 0);
  EXPECT_EQ(panel->moneyInput()->text(), "300");
  panel->moneyInput()->setText("320");
  trigger(*panel->confirmBtn());
  settle();

  // Each field of this form has a text input, so no picker has to be left out.
  for (const auto& field : repair->fieldSet().fields()) repair->fieldSet().input(field.key)->setText("1");
  trigger(*repair->submitBtn());
  settle();
  const auto sent = sentOf("car/repair");
  ASSERT_EQ(sent.size(), 1u);
  // Three parallel arrays, one place per item. The removal took 后轮, 200 and B out together, and
  // the edit changed 300 to 320 without moving the item.
  EXPECT_EQ(MyJson::stringify(sent[0].get("itemname")), R"(["前轮","机油"])");
  EXPECT_EQ(MyJson::stringify(sent[0].get("itemprice")), R"(["100","320"])");
  EXPECT_EQ(MyJson::stringify(sent[0].get("memo")), R"(["A","C"])");
  ASSERT_TRUE(answer("car/repair", R"({"return":"记账成功"})"));
  settle();

  // The insurance form still holds its one item only.
  insurance = open<ItemCostScreen>(S::INSURANCE_COST);
  ASSERT_EQ(insurance->list()->dataProvider()->length(), 1);
  EXPECT_EQ(insurance->list()->dataProvider()->getItemAt(0).get("title").toString(), "交强险");
}

TEST_F(CostEntryForms, TheEditorOffersTheOptionsOfTheFormItOpensFromAndNoneWithoutAny) {
  auto* refit = open<ItemCostScreen>(S::REFIT_COST);
  ASSERT_NE(refit, nullptr);
  trigger(*refit->addBtn());
  settle();
  const auto& panel = InsuranceInforPanel::getInstance();
  panel->validate();
  EXPECT_EQ(entries(*panel->itemPicker()), (std::vector<std::string>{"轮毂", "尾翼"}));
  EXPECT_EQ(panel->form()->rows()[0]->titleText()->text(), "改装项目");
  backKey();

  // The decoration items are not loaded: the editor shows no option, never the refit ones.
  auto tables = KStaticVO::getInstanceByObject(Value::parse(kTables));
  // Cleared before the form opens. The tables are parsed anew, and only the decoration items are
  // taken away.
  tables->decorationarr = nullptr;
  store().setKStaticVO(tables);
  auto* decoration = open<ItemCostScreen>(S::DECORATE_COST);
  ASSERT_NE(decoration, nullptr);
  trigger(*decoration->addBtn());
  settle();
  panel->validate();
  EXPECT_TRUE(entries(*panel->itemPicker()).empty());
  EXPECT_EQ(panel->form()->rows()[0]->titleText()->text(), "装饰项目");
  EXPECT_EQ(panel->getTitle(), "添加装饰项目");
  panel->moneyInput()->setText("80");
  trigger(*panel->confirmBtn());
  settle();
  // A price alone does not make an item. Without an option to choose, confirming leaves the editor
  // open and adds no row, and the list has not even received a data provider.
  EXPECT_TRUE(isOpen(panel.get()));
  EXPECT_EQ(decoration->list()->dataProvider(), nullptr);

  // Back at the refit form the refit options are there again.
  backKey();
  refit = open<ItemCostScreen>(S::REFIT_COST);
  trigger(*refit->addBtn());
  settle();
  panel->validate();
  EXPECT_EQ(entries(*panel->itemPicker()), (std::vector<std::string>{"轮毂", "尾翼"}));
}

}  // namespace
}  // namespace app::testing
