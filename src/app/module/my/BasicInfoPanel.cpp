/*
 * Shows a member's details in a five-row form, from one instance that is reused. The static show
 * passes its arguments to showContents, which has fill copy the titles and values from the current
 * member and then asks for a redraw; after that the panel is opened. draw calls applyRows to move
 * the texts into the table. titles_ and values_ link the two halves, because the table's rows may
 * not exist yet when fill runs.
 */
#include "app/module/my/BasicInfoPanel.h"

#include "app/expand/SinglePanel.h"
#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/TabDataVO.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Singleton.h"

namespace app {

using platform::runtime::Value;

namespace {

constexpr double kSideInset = 20;
constexpr double kFormInset = 10;  // from the left, and below the header
constexpr const char* kUserNameTitle = "用户名";
constexpr const char* kNoName = "---";
constexpr const char* kNoGender = "--";
constexpr const char* kNoPlaceOrDate = "-- -- --";

std::string language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }

}  // namespace

std::shared_ptr<BasicInfoPanel>& BasicInfoPanel::single() { return singlePanel<BasicInfoPanel>(); }

const std::shared_ptr<BasicInfoPanel>& BasicInfoPanel::instance() { return single(); }

BasicInfoPanel::BasicInfoPanel() {
  setName("BasicInfoPanel");
  // Titles and texts come at each show: the rows start empty.
  std::vector<TabDataVO> rows;
  // The empty objects settle only the number and type of the rows, which applyRows later checks
  // against kRows.
  for (std::size_t i = 0; i < kRows; ++i) rows.emplace_back(Value::object(), TabDataVO::CONTENT_TYPE);
  form_ = std::make_shared<FormTableSprit>(std::move(rows));
  form_->setName("form");
}

BasicInfoPanel::~BasicInfoPanel() = default;

bool BasicInfoPanel::show(const std::string& text, const std::string& title, int gold, const std::string& key,
                          const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                          const std::string& textAlign) {
  // A reference to the kept slot, so the assignment below stores the new instance for later calls.
  auto& panel = single();
  if (!panel) panel = std::make_shared<BasicInfoPanel>();
  panel->showContents(text, title, gold, key, type, std::move(flags), std::move(okFun), std::move(cancelFunl),
                      textAlign);
  return openOnTop(panel);
}

void BasicInfoPanel::showContents(const std::string& text, const std::string& title, int gold, const std::string& key,
                                  const std::string& type, std::optional<Flags> flags, Callback okFun,
                                  Callback cancelFunl, const std::string& textAlign) {
  text_ = text;
  storedTitle_ = title;
  gold_ = gold;
  key_ = key;
  type_ = type;
  // Left out, the flags become a list with OK alone; a list that is given but empty stays empty.
  flags_ = flags ? std::move(*flags) : Flags{std::string(OK)};
  okFun_ = std::move(okFun);
  cancelFun_ = std::move(cancelFunl);
  textAlign_ = textAlign;
  // Read again at each show, so a change of member is picked up. fill copies the strings, and the
  // panel keeps no pointer to the member. gameData itself has to exist by now.
  fill(Data::getInstance().gameData->roleVO().get());
  // A panel already drawn would otherwise go on showing the texts of the previous show.
  invalidate();
}

void BasicInfoPanel::fill(const RoleVO* member) {
  // Titles and values are matched by index, so both lists must keep the same order and hold kRows
  // entries. Only the first title depends on whether there is a member.
  titles_ = {member ? std::string(kUserNameTitle) : language(kNotLoggedInId), language(kGenderId),
             language(kBirthdayId), language(kBirthdistId), language(kResidedistId)};
  if (!member) {
    values_ = {kNoName, kNoGender, kNoPlaceOrDate, kNoPlaceOrDate, kNoPlaceOrDate};
    return;
  }
  // The member's texts are shown as they came from the server.
  values_ = {member->username.value_or(""), member->gender.value_or(""), member->birthday.value_or(""),
             member->birthdist.value_or(""), member->residedist.value_or("")};
}

void BasicInfoPanel::initialize() {
  BasePanel::initialize();
  addHeader(language(kTitleId));
  addChild(form_);
}

void BasicInfoPanel::draw() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  // The width follows the viewport, 640 giving 620, while the height is fixed.
  setOwnSize(viewPort.width - kSideInset, kPanelHeight);
  BasePanel::draw();
  form_->setPosition(kFormInset, kHeaderHeight + kFormInset);
  applyRows();
}

void BasicInfoPanel::applyRows() {
  const auto& rows = form_->rows();
  // Before the table has made its rows there is nothing to fill. The texts stay in titles_ and
  // values_ for a later draw, and the size check keeps the index loop below in range.
  if (rows.size() != kRows || titles_.size() != kRows) return;
  Value titles = Value::array();
  for (const auto& title : titles_) titles.push(Value(title));
  form_->setData(titles);
  // values_ is indexed without a check of its own: fill gives it kRows entries in both branches,
  // together with titles_.
  for (std::size_t i = 0; i < kRows; ++i) rows[i]->tabContentSprite()->setData(Value(values_[i]));
  form_->reset();
}

}  // namespace app
