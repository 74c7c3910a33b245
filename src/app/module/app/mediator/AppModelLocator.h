#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/model/CarSimpleVO.h"
#include "app/utils/VoDictionary.h"
#include "platform/base/Value.h"

namespace platform::controls {
class ListCollection;
}  // namespace platform::controls

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace app {

class AccountDetailScreen;
class AlbumSimpleVO;
class KCardScreen;
class MyAccountListScreen;
class MyAlbumScreen;
class MyCarportScreen;
class MyPickerList;
class MyphotoScreen;
class PhotoTabScreen;
class TabTopScreen;

// What the application tab's screens, mediators and commands hand to each other:
// the chosen car and the member's car records, the handles of screens others must
// drive, the cost entry form on screen with its items, the finder's last search and
// chosen place, the card status and the referral result. Screens are held weakly,
// since their navigators own them.
//
// The member's part of it (carid, carDict, kCardStatus, pdlObj) goes with the
// member: clearMemberState() empties it when the session ends or another member
// logs in, so that no one sees the cars or the card of the member before.
// Reached through getInstance(); constructing a second one throws "Singleton class".
class AppModelLocator {
 public:
  using Value = platform::runtime::Value;
  // Car id to the latest record of every car a car list has held, as the list translation fills it.
  using CarDict = VoDictionary<CarSimpleVO>;

  // Item types of the itemised cost forms, as their mediators pass them to initScreen.
  enum ItemType : int { INSURANCE = 0, REPAIR = 1, REFIT = 2, UPKEEP = 3, DECORATION = 4 };

  static constexpr const char* kMobileNoticeId = "10000231";

  static AppModelLocator& getInstance();
  // The locator, or null when none exists yet.
  static AppModelLocator* existing();

  AppModelLocator();
  ~AppModelLocator();
  AppModelLocator(const AppModelLocator&) = delete;
  AppModelLocator& operator=(const AppModelLocator&) = delete;

  // Null until the first successful car list; then every car seen in a list this session.
  // The garage's "car/lists" makes it.
  const std::shared_ptr<CarDict>& carDict() const { return carDict_; }
  void setCarDict(std::shared_ptr<CarDict> value) { carDict_ = std::move(value); }
  // The car record of an id in carDict, or null.
  std::shared_ptr<CarSimpleVO> carOf(std::int32_t id) const;

  // Remembers the cost entry form on screen and the type its items get.
  void initScreen(const std::shared_ptr<TabTopScreen>& screen, int type);
  std::shared_ptr<TabTopScreen> currentScreen() const { return currentScreen_.lock(); }
  // Adds an item (a plain object) to the remembered form's list; the cost item editor's confirm.
  void okFun(Value item);
  // Lets the cost entry frame measure its form again, when it exists.
  void invalidateSizeAccountDetailScreen();
  // Whether the data store holds a car list with at least one car.
  bool hasCar() const;
  // The "bind your mobile first" notice and the binding panel.
  void showMobilePanel();

  // Empties the member's state: the chosen car, the car records, the card status, the referral result.
  void clearMemberState();

  std::int32_t carid = 0;
  Value pdlObj = Value::null();
  bool kCardStatus = false;
  Value serveRequestObj = Value::null();
  // A ServeStationSimpleVO or a ServeDealerSimpleVO.
  Value serveDetailVO = Value::null();
  // The finder's city (a DistrictVO).
  Value serveCity = Value::null();
  std::shared_ptr<AlbumSimpleVO> currentAlbum;

  std::weak_ptr<PhotoTabScreen> photoTabScreen;
  std::weak_ptr<MyAlbumScreen> myphotoListScreen;
  std::weak_ptr<MyphotoScreen> myphotoScreen;
  std::weak_ptr<MyAccountListScreen> myAccountListScreen;
  std::weak_ptr<MyPickerList> myCarPlickList;
  // Held as a display object so that this needs nothing of the frame's class to re-measure it.
  std::weak_ptr<platform::display::DisplayObject> accountDetailScreen;
  std::weak_ptr<KCardScreen> kCardScreen;
  // The garage, which renews this handle each time it draws; the reply handling of a
  // failed "car/lists" switches it to its add-car tab while it is on show.
  std::weak_ptr<MyCarportScreen> myCarportScreen;

 private:
  // Removes the item (by identity) from the remembered form's collection.
  void removeItem(const Value& item);
  void showItems();

  std::shared_ptr<CarDict> carDict_;
  std::weak_ptr<TabTopScreen> currentScreen_;
  int itemType_ = 0;
  // Each form's own items, so that items never pass from one form's list to another's.
  std::map<const TabTopScreen*, std::shared_ptr<platform::controls::ListCollection>> items_;
};

}  // namespace app
