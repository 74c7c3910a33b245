/*
 * Builds the address form that the add and edit panels share and runs each show of it. The
 * constructor makes the pickers and inputs once, and the static open() passes every show to
 * beginShow, which stores the arguments, lets the subclass react in applyOpening and puts the
 * panel on top. Drawing sizes the panel from the viewport, places the scroll area and leaves the
 * buttons to placeButtons. The opening count ties a late reply to the opening it was sent from.
 */
#include "app/module/my/view/flow/ConsigneePanel.h"

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/TopHeader.h"
#include "app/model/ShopFlowVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

namespace {

// Index i means the same field here, in kInputNames and in kInputKeys, and kMobileIndex points
// into that order, so a row is moved in all of them together.
constexpr std::array<const char*, 8> kInputTitles = {"收货人姓名", "电子邮件", "详细地址", "邮政编码",
                                                     "电话",       "手机",     "标志建筑", "送货时间"};
constexpr std::array<const char*, 8> kInputNames = {"nameInput",  "emailInput", "addsInput",
                                                    "zipcodeInput", "telInput", "phoneInput",
                                                    "sign_buildingInput", "best_timeInput"};
constexpr std::array<const char*, 3> kPickerNames = {"provincePicklist", "cityPicklist", "districtPicklist"};

}  // namespace

ConsigneePanel::ConsigneePanel(const char* name, bool mobileDigitsOnly, bool dateField) {
  setName(name);
  auto& assets = AssetsManager::getInstance();
  std::vector<TabDataVO> rows;
  for (std::size_t i = 0; i < pickers_.size(); ++i) {
    pickers_[i] = GeneralModelLocator::getPickerList(assets.getLanguage(kPromptIds[i]), Value("GeneralDistrictItemRenderer"));
    pickers_[i]->setName(kPickerNames[i]);
    // Only the first picker row carries the region title; the other two get a blank one, so the
    // three read as one group.
    rows.emplace_back(Value::object({{"title", i == 0 ? kRegionTitle : " "}, {"content", Value(pickers_[i])}}),
                      TabDataVO::CHOOSE_TYPE);
  }
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    // Only the last input, index 7, can become the date field.
    const bool isDate = dateField && i + 1 == inputs_.size();
    std::shared_ptr<controls::TextInput> input;
    if (isDate) {
      auto date = std::make_shared<MyTextInput>();
      date->setStyleName(MyTheme::DATE_PICKER_INPUT);
      input = date;
    } else {
      input = std::make_shared<controls::TextInput>();
    }
    input->setName(kInputNames[i]);
    inputs_[i] = input;
    const unsigned type = mobileDigitsOnly && i == kMobileIndex ? TabDataVO::INPUT_NUM_TYPE : TabDataVO::INPUT_TYPE;
    rows.emplace_back(Value::object({{"title", kInputTitles[i]}, {"content", Value(input)}}), type);
  }
  form_ = std::make_shared<FormTableSprit>(std::move(rows));
  form_->setName("form");
}

ConsigneePanel::~ConsigneePanel() = default;

bool ConsigneePanel::beginShow(const std::string& title, std::optional<Flags> flags, Callback okFun,
                               Callback cancelFunl, const Value& data) {
  // Asked before openOnTop, after which the panel would count as up and no show would be fresh.
  const bool fresh = !GamePopUpManager::isPopUp(this);
  if (fresh) {
    ++opening_;
    emptyInputs();
  }
  _data = data.as<ShopFlowVO>();
  // No flags at all stand for one OK, but a given empty list is stored empty.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  okFun_ = okFun ? getFunction(std::move(okFun)) : nullptr;
  cancelFun_ = std::move(cancelFunl);
  setTitle(title);
  // Runs after the fields above are set, because the edit panel's override reads _data for its
  // prompts.
  applyOpening(fresh);
  // A panel already up needs a new draw, since the button layout may depend on the new flags.
  invalidate();
  return openOnTop(std::static_pointer_cast<BasePanel>(sharedFromThis()));
}

// A request sent in opening 3 fails here once the panel is shown afresh as opening 4, and also
// while it is closed.
bool ConsigneePanel::isOpenIn(std::uint64_t which) const {
  return which == opening_ && GamePopUpManager::isPopUp(this);
}

std::optional<std::string> ConsigneePanel::missingRegion() const {
  for (const auto& picker : pickers_)
    if (!picker->selectedItem().as<DistrictVO>()) return picker->prompt();
  return std::nullopt;
}

// Levels run from 1 to 3; a picker without a selection gives an empty Value.
Value ConsigneePanel::regionId(int level) const {
  auto entry = picker(level)->selectedItem().as<DistrictVO>();
  return entry ? entry->id : Value();
}

// Prompts and region selections stay.
void ConsigneePanel::emptyInputs() {
  for (const auto& input : inputs_) input->setText(std::string());
}

void ConsigneePanel::initialize() {
  BasePanel::initialize();
  addHeader(title());
  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setName("scroller");
  scroller_->addContent(form_);
  addChild(scroller_);
}

void ConsigneePanel::draw() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  // A viewport of 640 by 960 gives a panel of 620 by 860 with a scroll area 600 wide.
  const double width = viewPort.width - kSideInset;
  const double height = viewPort.height - kBottomInset;
  setOwnSize(width, height);
  BasePanel::draw();
  scroller_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  scroller_->setSize(width - 2 * kFormInset, height - kHeaderHeight - kFormInset - kButtonArea);
  scroller_->readjustLayout();
  placeButtons(width, height);
}

void ConsigneePanel::clear() { emptyInputs(); }

}  // namespace app
