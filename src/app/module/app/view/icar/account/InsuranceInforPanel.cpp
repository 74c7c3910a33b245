/*
 * Edits one cost item in a pop-up form that is created once and reused. show stores the title,
 * flags, callback and item and marks the form for refilling; the next draw fills it once, choosing
 * titles and picker options by the item's type. Confirming gathers the fields into a new item,
 * closes the panel and then hands the item to the callback.
 */
#include "app/module/app/view/icar/account/InsuranceInforPanel.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/TabDataVO.h"
#include "app/expand/TopHeader.h"
#include "app/expand/VoCollection.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {
// Keeps the money field to whole numbers, as a decimal point is not among the allowed characters.
constexpr const char* kDigits = "0-9";
}

std::shared_ptr<InsuranceInforPanel>& InsuranceInforPanel::single() { return singlePanel<InsuranceInforPanel>(); }

const std::shared_ptr<InsuranceInforPanel>& InsuranceInforPanel::getInstance() { return single(); }

InsuranceInforPanel::InsuranceInforPanel() : FormTablePanel(kBottomInset, kScrollInset) {
  setName("InsuranceInforPanel");
  picker_ = GeneralModelLocator::getPickerList(kItemPrompt);
  picker_->setName("itemPicker");
  amount_ = form::input("", "amount");
  money_ = form::input("", "money");
  money_->setRestrict(std::string(kDigits));
  remark_ = form::input("", "remark");
  setBody(std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
      TabDataVO(Value::object({{"title", kItemPrompt}, {"content", Value(picker_)}}), TabDataVO::CHOOSE_TYPE),
      form::inputRow(ProjectItemRenderer::typeInfo(0).amountTitle, amount_),
      form::inputRow(kMoneyTitle, money_),
      form::inputRow(kRemarkTitle, remark_)}), kConfirmAdd);
}

InsuranceInforPanel::~InsuranceInforPanel() = default;

bool InsuranceInforPanel::show(const std::string&, const std::string& title, int, const std::string&,
                               const std::string&, std::optional<Flags> flags, ItemFunction okFun, Callback,
                               const std::string&, const Value& data) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<InsuranceInforPanel>();
  panel->showContents(title, std::move(flags), std::move(okFun), data);
  return openOnTop(panel);
}

void InsuranceInforPanel::showContents(const std::string& title, std::optional<Flags> flags, ItemFunction okFun,
                                       const Value& data) {
  // Without flags the list holds one entry, which draw labels kConfirmAdd. An empty list passed on
  // purpose stays empty and gives OK.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  okFun_ = std::move(okFun);
  data_ = data;
  setTitle(title);
  // Filling waits for draw and happens once per show, so that later redraws do not overwrite what
  // the user has typed.
  refill_ = true;
  invalidate();
}

void InsuranceInforPanel::fill() {
  // Data that is no object leaves titles, texts and picker untouched.
  if (!data_.isObject()) return;
  const int type = data_.get("type").toInt32();
  const auto& info = ProjectItemRenderer::typeInfo(type);
  const auto options = ProjectItemRenderer::optionsOf(type);
  // Titles, texts and options all follow the type of this opening, also when it has
  // no options: the picker then offers nothing rather than another category's items.
  form()->validate();
  form()->setData(Value::array({info.itemTitle, info.amountTitle, kMoneyTitle, kRemarkTitle}));
  if (header()) header()->setTitle(title());
  // Just the fields present in the item are written; an absent one keeps the text the input
  // already has.
  if (data_.has("money")) money_->setText(data_.get("money").toString());
  if (data_.has("amount")) amount_->setText(data_.get("amount").toString());
  if (data_.has("remark")) remark_->setText(data_.get("remark").toString());
  picker_->setDataProvider(options ? collectionOf(options) : nullptr);
  if (!options) return;
  const Value title = data_.get("title");
  int index = -1;
  // Looks up the item's title among the option names: with options A, B, C and the title "B" the
  // index becomes 1. There is no early exit, so of equal names the last one wins.
  for (std::size_t i = 0; i < options->size(); ++i)
    if (title.isString() && (*options)[i] && (*options)[i]->name.value_or("") == title.asString()) index = int(i);
  if (index < 0) {
    // Without a match the first option is chosen. Going through -1 makes this a change of index
    // even if the picker already stood at 0.
    picker_->setSelectedIndex(-1);
    index = 0;
  }
  picker_->setSelectedIndex(index);
}

void InsuranceInforPanel::draw() {
  drawFrame();
  if (refill_) {
    refill_ = false;
    fill();
  }
  // The rows end above the button, so that the button always takes its own taps.
  const double height = Data::getInstance().screenData.viewPort().height - kBottomInset;
  // The form gets what remains after the button with its bottom gap, one inset above the button,
  // and the header with its own inset.
  placeForm(height - kButtonBottom - kButtonHeight - kFormInset - (kHeaderHeight + kFormInset));
  scroller()->readjustLayout();
  // One or two flags mean adding; other counts, zero included, give the plain OK label.
  confirmBtn()->setLabel(flags_.size() == 1 || flags_.size() == 2 ? kConfirmAdd : std::string(OK));
  placeConfirm();
}

// Empties the texts but not the picker, which fill sets anew for an item object.
void InsuranceInforPanel::clear() {
  amount_->setText("");
  money_->setText("");
  remark_->setText("");
}

void InsuranceInforPanel::onConfirm(display::Event&) {
  auto option = picker_->selectedItem().as<GeneralTypeSimpleVO>();
  // With nothing chosen the tap has no effect and the panel stays open.
  if (!option) return;
  // Built before the panel closes, because clear would empty the inputs. Amount and money are
  // passed on as text, and the type is the one the panel was opened with.
  const Value item = Value::object({{"title", option->name.value_or("")},
                                    {"amount", amount_->text()},
                                    {"money", money_->text()},
                                    {"remark", remark_->text()},
                                    {"type", data_.get("type")}});
  // A copy, called after closing, so that the callback may open this panel again: show then
  // replaces okFun_ without touching the function still running.
  auto fn = okFun_;
  onBackButton();
  if (fn) fn(item);
}

}  // namespace app
