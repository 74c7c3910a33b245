#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// On each arrival of the picture tab: binds the picture page, asks for the list's current
// page and listens to the tiles; a chosen one opens in the picture viewer.
class ImageWikiScreenMediator : public BaseMediator {
 public:
  ~ImageWikiScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // A missing or empty page is handed on as no data (the first page empties the list,
  // a later one steps the page counter back); otherwise the page's entries.
  void setList(const Value& value);

  std::string className() const override { return "ImageWikiScreenMediator"; }

 private:
  void request();
  void onListChange(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<BaseList> list_;
};

}  // namespace app
