#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/runtime/Scheduler.h"

namespace app {

class RichTextField;

// The picture part of the rich text field: the registry of its pictures, each
// named after the index of its placeholder, and the layer that shows the
// pictures of the lines in view over their placeholders.
class SpriteRenderer {
 public:
  // A registered picture and the name of its kind (for the exchange format).
  struct Entry {
    std::shared_ptr<platform::display::DisplayObject> sprite;
    std::string className;
  };

  explicit SpriteRenderer(RichTextField& field);
  ~SpriteRenderer();
  SpriteRenderer(const SpriteRenderer&) = delete;
  SpriteRenderer& operator=(const SpriteRenderer&) = delete;

  // Places the pictures at the next frame (once, however often asked); nothing
  // while there is no picture.
  void render();
  // Places the pictures of the lines in view now.
  void doRender();
  bool renderPending() const { return frameListener_ != 0; }

  // Every picture whose index is greater than changeIndex - changeLength moves
  // by changeLength; true when one moved.
  bool adjustSpritesIndex(int changeIndex, int changeLength);
  // Registers a picture not yet registered at this index.
  void insertSprite(std::shared_ptr<platform::display::DisplayObject> sprite, int index, std::string className = {});
  void removeSprite(int index);
  platform::display::DisplayObject* getSprite(int index) const;
  const Entry* getEntry(int index) const;
  int getSpriteIndex(const platform::display::DisplayObject* sprite) const;
  void clear();
  // The <sprites> element of the exchange format: one <sprite src index/> per
  // picture in index order, the index counted without the placeholders.
  std::string exportXML() const;

  const std::shared_ptr<platform::display::Sprite>& container() const { return container_; }
  int numSprites() const { return int(entries_.size()); }
  // The registered pictures in index order.
  std::vector<Entry> spriteIndices() const;

 private:
  static int indexOf(const platform::display::DisplayObject& sprite);
  void place(platform::display::DisplayObject& sprite, int index);

  RichTextField* field_;
  std::shared_ptr<platform::display::Sprite> container_;
  std::vector<Entry> entries_;
  platform::runtime::TimerId frameListener_ = 0;
};

}  // namespace app
