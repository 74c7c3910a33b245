/*
 * Runs an entry form made of field rows and a growing list of items, driven by a Plan. initialize
 * builds the parts from top to bottom, and draw stacks them in that order, since the list's height
 * depends on how many items it holds. Before a save, check reports missing input and requestObj
 * combines the fields with the items; both read the list's data provider, which may be null.
 */
#include "app/module/app/screen/icar/account/ItemCostScreen.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/expand/BottomTip.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/IconButton.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

// fields_ is built from plan_, so plan_ must stay declared before it in the class: members are
// initialized in declaration order, whatever the order written here.
ItemCostScreen::ItemCostScreen(Plan plan) : TabTopScreen(false), plan_(std::move(plan)), fields_(plan_.fields) {}

ItemCostScreen::~ItemCostScreen() = default;

void ItemCostScreen::initialize() {
  auto& assets = AssetsManager::getInstance();
  table_ = std::make_shared<FormTableSprit>(fields_.rows());
  table_->setName("table");
  addChild(table_);
  // The insurance companies are offered as the tables stood when the form was made.
  fields_.fillPickers();

  sectionTitle_ = std::make_shared<controls::Label>();
  sectionTitle_->setText(plan_.sectionTitle);
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    sectionTitle_->setTextFormat(*format);
  addChild(sectionTitle_);
  addBtn_ = iconButton("mainIcon", "addBtnIcon");
  addBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  addBtn_->setName("addItem");
  addChild(addBtn_);
  line_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "line2Img"));
  addChild(line_);

  // A few rows in a scrolling page: every row is laid out at once, wherever the page stands.
  auto rowsLayout = std::make_shared<controls::VerticalLayout>();
  rowsLayout->setUseVirtualLayout(false);
  // The list starts without a data provider, which is why the methods below test for null before
  // counting items.
  addList(nullptr, [] { return std::make_shared<ProjectItemRenderer>(); }, rowsLayout);
  _list->setName("items");
  // Rows can be selected in the insurance and maintain forms only.
  _list->setIsSelectable(plan_.itemType == ProjectItemRenderer::INSURANCE_TYPE ||
                         plan_.itemType == ProjectItemRenderer::MAINTAIN_TYPE);

  submitBtn_ = form::button(MyTheme::RED_BIG_BTN, kSaveLabel, "save");
  addChild(submitBtn_);
  TabTopScreen::initialize();
}

// Each failure overwrites the one before, so the last is shown. In the insurance form, an empty
// summary sets 12000028, an empty end date replaces it with 12000030, and an empty list replaces
// that with 12000033.
bool ItemCostScreen::check() {
  std::string failed;
  for (const auto& [key, message] : plan_.checks)
    if (auto input = fields_.input(key); input && CostFieldSet::isEmpty(*input)) failed = message;
  const auto items = _list ? _list->dataProvider() : nullptr;
  if (!plan_.noItemMessage.empty() && (!items || items->length() == 0)) failed = plan_.noItemMessage;
  if (failed.empty()) return true;
  BottomTip::show(AssetsManager::getInstance().getLanguage(failed));
  return false;
}

Value ItemCostScreen::requestObj() {
  const auto items = _list ? _list->dataProvider() : nullptr;
  // Tested before anything is built, so a form without items never yields a request, whether or
  // not its plan has a message for that case.
  if (!items || items->length() == 0) return Value();
  Value request = costRequest();
  if (!fields_.writeInto(request)) return Value();
  // Element i of each array comes from item i of the list.
  const std::pair<const char*, const char*> arrays[] = {
      {plan_.insuranceArrays ? "itemname" : "itemsmall", "title"},
      {plan_.insuranceArrays ? "price" : "itemname", "amount"},
      {"itemprice", "money"},
      {"memo", "remark"}};
  // The plan decides what `itemname` means. An item titled A with amount 2 is sent as itemname [A]
  // and price [2] by the insurance form, but as itemsmall [A] and itemname [2] by the others.
  for (const auto& [key, field] : arrays) {
    Value values = Value::array();
    for (int i = 0; i < items->length(); ++i) {
      const Value value = items->getItemAt(i).get(field);
      // A missing value becomes an empty text instead of being skipped, which would shift the
      // later elements: two items of which only the second has the remark x give memo ["", "x"].
      values.push(value.isNullish() ? std::string() : value.toString());
    }
    request.set(key, values);
  }
  return request;
}

// Each part is placed from the position and size of the one above it, so the order of these steps
// matters, and the table, title and button are validated before their sizes are read.
void ItemCostScreen::draw() {
  TabTopScreen::draw();
  if (!table_) return;
  const double width = viewportWidth();
  table_->validate();
  table_->setPosition(kInset, kInset);
  sectionTitle_->validate();
  sectionTitle_->setPosition(kInset, table_->y() + table_->height() + kInset);
  addBtn_->setSize(kAddSize, kAddSize);
  // A title 160 wide ends at 20 + 160 = 180, and the button follows one inset later at 200. It
  // sits 10 above the title's top.
  addBtn_->setPosition(sectionTitle_->width() + 2 * kInset, sectionTitle_->y() - kGap);
  line_->setPosition(kInset, addBtn_->y() + kAddSize + kGap);
  line_->setWidth(width - 2 * kInset);
  const auto items = _list->dataProvider();
  const int rows = items ? items->length() : 0;
  // With no item the list keeps one row's room for its no-record text.
  _list->setSize(width - 2 * kInset, ProjectItemRenderer::kHeight * std::max(rows, 1));
  // Placed only after the line has its position; the save button in turn needs both the list's
  // position and its new height.
  _list->setPosition(kInset, line_->y() + line_->height() + kGap);
  submitBtn_->validate();
  submitBtn_->setPosition((width - submitBtn_->width()) / 2, _list->y() + _list->height() + kInset);
  // Once measured, the form passes its height on only when its data is invalidated. A change in
  // the number of items has to come with that flag, or the button moves while the parent keeps its
  // old height.
  if (measured_ && !isInvalid(INVALIDATION_FLAG_DATA)) return;
  measured_ = true;
  if (auto* container = dynamic_cast<controls::Control*>(parent()))
    container->setHeight(submitBtn_->y() + submitBtn_->height() + kBottomMargin);
  // Comes after the parent's height is set, so that the detail screen measures against the new
  // value.
  AppModelLocator::getInstance().invalidateSizeAccountDetailScreen();
}

}  // namespace app
