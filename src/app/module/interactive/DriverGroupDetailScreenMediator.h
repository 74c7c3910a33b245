#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class DriverGroupDetailScreen;

// The card's mediator. At each arrival it takes the group of the hand-off
// record, clears the card, disables the button and asks for that group's card.
// Only a card for that same group fills the page (a late reply of a group
// opened before is dropped); the card's `isapply` decides whether the button
// joins or leaves. A join or leave keeps the button disabled until its reply
// has come or the request has ended without one.
class DriverGroupDetailScreenMediator : public BaseMediator {
 public:
  ~DriverGroupDetailScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // A DriverGroupViewVO; null, or a card of another group, changes nothing.
  void setCard(const Value& value);

  std::int32_t fid() const { return fid_; }
  // A card of the group has come: the button acts.
  bool ready() const { return ready_; }
  bool joined() const { return joined_; }

  std::string className() const override { return "DriverGroupDetailScreenMediator"; }

 private:
  std::shared_ptr<DriverGroupDetailScreen> view() const;
  void updateButton();
  void onJoinTriggered(platform::display::Event& e);
  void listenToButton(bool on);

  std::int32_t fid_ = 0;
  bool ready_ = false;
  bool joined_ = false;
  bool pending_ = false;
  bool listening_ = false;
};

}  // namespace app
