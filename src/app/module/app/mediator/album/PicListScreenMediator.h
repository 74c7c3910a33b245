#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class AlbumSimpleVO;
class BaseList;
class PicListScreen;

// On each arrival of an album's pictures: binds the list to GameData.albumPicVector,
// listens to "编辑" and "删除", titles the screen with the album, and asks for the
// list's page, ten pictures a page, with the screen's data as extra request fields.
// Another album than the one listed before starts from page 1 with no rows; pictures of
// another album than the open one are ignored; no pictures on page 1 empty the list. When
// the session ends the rows go and the my-albums tab returns to the album list.
class PicListScreenMediator : public BaseMediator {
 public:
  static constexpr int kPageSize = 10;
  static constexpr const char* kEditTitle = "编辑相册信息";
  static constexpr const char* kEditButton = "确定编辑";
  static constexpr const char* kDeleteQuestion = "确认删除相册";

  ~PicListScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setPictures(const Value& value);

  std::string className() const override { return "PicListScreenMediator"; }

 private:
  std::shared_ptr<PicListScreen> view() const;
  void request();
  void stopListening();
  // No pictures at all in the store: no rows; without a member, the album list comes back too.
  void clearForNextMember(PicListScreen& screen);
  void onEdit(platform::display::Event& e);
  void onDelete(platform::display::Event& e);

  std::weak_ptr<PicListScreen> screen_;
  std::shared_ptr<AlbumSimpleVO> album_;
};

}  // namespace app
