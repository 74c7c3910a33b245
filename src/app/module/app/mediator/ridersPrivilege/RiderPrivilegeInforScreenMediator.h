#pragma once

#include <string>

#include "app/model/app/AwardInfoVO.h"
#include "app/mvc/BaseMediator.h"
#include "app/utils/ValueObject.h"

namespace app {

// On each arrival of the campaign's introduction: asks for it anew ("pdl/index"), shows
// each introduction that comes (end date, rewards, rules) and keeps its agreement for
// the panel that the button opens.
class RiderPrivilegeInforScreenMediator : public BaseMediator {
 public:
  static constexpr const char* kSeparator = "#####";

  ~RiderPrivilegeInforScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The introduction's setter, bound to GameData.friendMeetIntroVector.
  void setData(const Value& value);
  // Fills one reward box (`flag`: the recommending owner's) with the awards that have a value.
  void getStr(const VoList<AwardInfoVO>& value, bool flag);

  const std::string& agreement() const { return agreement_; }

  std::string className() const override { return "RiderPrivilegeInforScreenMediator"; }

 private:
  void onIntro(platform::display::Event& e);
  void stopListening();

  std::string agreement_;
  std::weak_ptr<platform::display::DisplayObject> view_;
};

}  // namespace app
