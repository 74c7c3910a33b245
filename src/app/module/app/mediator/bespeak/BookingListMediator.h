#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/mvc/BaseMediator.h"

namespace app {

class BookingListScreen;

// On each arrival of a bookings list: binds the list to the member's bookings and asks for
// those of its own kind. The bookings fill the list in the server's order and the tab
// navigator takes their height (plus the list's extra room); a chosen booking opens its
// detail panel under the list's title.
class BookingListMediator : public BaseMediator {
 public:
  ~BookingListMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setBookings(const Value& value);

 protected:
  // The event that asks for this list's bookings.
  virtual std::string_view eventType() const = 0;
  // The panel's title.
  virtual std::string panelTitle() const = 0;
  // Room under the rows.
  virtual double extraHeight() const = 0;
  // Whether the choice is cleared after the panel opened, so that the same row opens it again.
  virtual bool clearsChoice() const = 0;

 private:
  std::shared_ptr<BookingListScreen> view() const;
  void onListChange(platform::display::Event& e);
  void listenToList(bool on);

  bool listListened_ = false;
};

}  // namespace app
