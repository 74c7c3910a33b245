/*
 * Draws one item row of an entry form and routes its two buttons: a delete tap goes to the
 * function stored in the item itself, an edit tap to the shared InsuranceInforPanel. initialize
 * builds the children, commitData copies the item's texts into the labels and asks for a layout,
 * and draw places everything from the right edge inwards. An accepted edit is written into the
 * existing item record field by field, and the record is not replaced.
 */
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/GameData.h"
#include "app/module/app/view/icar/account/InsuranceInforPanel.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

const ProjectItemRenderer::TypeInfo& ProjectItemRenderer::typeInfo(int type) {
  // The type is the index, so the entries must stand in the order of the type constants, and a new
  // type needs both an entry and a wider range check. Types 1 and 3 share one option table and
  // differ in their titles; -1 or 5 picks entry 0.
  static const TypeInfo types[] = {
      {&KStaticVO::insurancearr, "保险项目", "保险额度"},
      {&KStaticVO::maintianarr, "维修项目", "项目名称"},
      {&KStaticVO::refitarr, "改装项目", "项目名称"},
      {&KStaticVO::maintianarr, "保养项目", "项目名称"},
      {&KStaticVO::decorationarr, "装饰项目", "项目名称"},
  };
  return types[type >= 0 && type <= DECORATE_TYPE ? type : 0];
}

VoList<GeneralTypeSimpleVO> ProjectItemRenderer::optionsOf(int type) {
  const auto tables = Data::getInstance().gameData->kStaticVO();
  if (!tables) return nullptr;
  // The table is reached through a member pointer on the current store, so options loaded later
  // are seen by the next call.
  auto options = (*tables).*(typeInfo(type).options);
  return options && !options->empty() ? options : nullptr;
}

ProjectItemRenderer::ProjectItemRenderer() : rowWidth_(Data::getInstance().screenData.viewPort().width - 40) {
  drawsItsOwnTexts(*this, rowWidth_, kHeight);
}

ProjectItemRenderer::~ProjectItemRenderer() = default;

void ProjectItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  item_ = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT3))
    item_->setTextFormat(*format);
  item_->setTouchable(false);
  addChild(item_);
  money_ = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    money_->setTextFormat(*format);
  money_->setTouchable(false);
  addChild(money_);
  edit_ = form::button(MyTheme::ALPHA_BUTTON, "", "editItem");
  addChild(edit_);
  delete_ = form::button(MyTheme::ORANGE_BTN, "X", "deleteItem");
  addChild(delete_);
  edit_->addEventListener(display::Event::TRIGGERED, this, &ProjectItemRenderer::onEdit);
  delete_->addEventListener(display::Event::TRIGGERED, this, &ProjectItemRenderer::onDelete);
}

void ProjectItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!item_) return;
  const Value item = data();
  std::string title;
  std::string money;
  // Both texts start empty, so a row reused for an item whose type has no options shows nothing of
  // the item before it.
  if (item.isObject() && optionsOf(item.get("type").toInt32())) {
    title = item.get("title").isString() ? item.get("title").asString() : std::string();
    if (item.has("money")) money = item.get("money").toString();
  }
  item_->setText(title);
  money_->setText(money);
  // The money label is placed by its width, so a new text needs a new layout.
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ProjectItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!item_) return;
  delete_->setSize(kDeleteSize, kDeleteSize);
  // With a row width of 600 the delete button starts at 530, the edit button covers 0 to 520, and
  // the money ends at 510, growing leftwards as it gets longer.
  delete_->setPosition(rowWidth_ - kDeleteRight - kDeleteSize, (kHeight - kDeleteSize) / 2);
  const double editRight = delete_->x() - kDeleteRight;
  edit_->setSize(editRight, kHeight);
  edit_->setPosition(0, 0);
  item_->validate();
  item_->setPosition(0, (kHeight - item_->height()) / 2);
  money_->validate();
  money_->setPosition(delete_->x() - kMoneyGap - money_->width(), (kHeight - money_->height()) / 2);
}

void ProjectItemRenderer::onDelete(display::Event&) {
  const Value item = data();
  const Value del = item.get(DEL_FUNCTION);
  // The row does not remove itself; that is left to the item's function, and without one the tap
  // does nothing.
  if (del.isFunction()) del({item});
}

void ProjectItemRenderer::onEdit(display::Event&) {
  Value item = data();
  if (!item.isObject()) return;
  const auto& panel = InsuranceInforPanel::getInstance();
  // Read before show, which sets the title anew, so that the editor keeps the title it had.
  const std::string title = panel ? panel->getTitle() : std::string();
  // The editor hands back a new record; the values go into the item the form's list holds.
  auto edited = platform::base::guard(lifetime(), [this, item](const Value& changed) mutable {
    // Only these four fields are copied; type and del stay as they are, so the row keeps its
    // category and can still be deleted.
    for (const char* key : {"title", "amount", "money", "remark"}) item.set(key, changed.get(key));
    commitData();
  });
  InsuranceInforPanel::show("", title, 0, "", "", InsuranceInforPanel::Flags{kSaveFlag}, edited, nullptr, "center", item);
}

}  // namespace app
