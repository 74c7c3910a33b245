#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;
class MyAlbumScreen;

// On each arrival of the album list: binds the list to GameData.albumVector (taking the
// binding from the upload tab), makes the list ask for its pages itself, ten albums a
// page, and asks for the current page. No albums show no tiles, nor does a store without
// albums (another member's session) while the page is asked for.
class MyAlbumScreenMediator : public BaseMediator {
 public:
  static constexpr int kPageSize = 10;

  ~MyAlbumScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setAlbums(const Value& value);

  std::string className() const override { return "MyAlbumScreenMediator"; }

 private:
  void request();
  void stopListening();

  std::weak_ptr<BaseList> list_;
};

}  // namespace app
