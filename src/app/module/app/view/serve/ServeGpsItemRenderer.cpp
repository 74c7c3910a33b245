/*
 * Shows a found place in four labels, filled from the row's own data through ServePlace, so that
 * dealer and station records are drawn alike. commitData sets the texts and asks for a layout;
 * draw stacks name, address and hotline by their measured heights and puts the distance in the
 * bottom right corner. Both do nothing of their own until initialize has made the labels.
 */
#include "app/module/app/view/serve/ServeGpsItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/module/app/view/serve/ServePlace.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"

namespace app {

namespace controls = platform::controls;

ServeGpsItemRenderer::ServeGpsItemRenderer() : rowWidth_(drawsItsOwnTextsFullWidth(*this, kRowHeight)) {}

ServeGpsItemRenderer::~ServeGpsItemRenderer() = default;

void ServeGpsItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  name_ = rowLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, false);
  addChild(name_);
  address_ = rowLabel(FontManager::GRAY_TEXTFORMAT, false);
  addChild(address_);
  hotline_ = rowLabel(FontManager::GRAY_TEXTFORMAT, false);
  addChild(hotline_);
  distance_ = rowLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, true);
  addChild(distance_);
}

void ServeGpsItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!name_) return;
  // Data that is no place empties all four labels, so that no text of an earlier record stays in
  // the row.
  const auto place = ServePlace::of(data());
  name_->setText(place ? place->name : "");
  address_->setText(place ? place->address : "");
  hotline_->setText(place ? place->hotline : "");
  distance_->setText(place ? ServePlace::distanceText(place->distance) : "");
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ServeGpsItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!name_) return;
  // Each label is validated before its height is read, since the next one starts below it: a name
  // 30 high puts the address at 5 + 30 + 8 = 43.
  name_->validate();
  name_->setPosition(kTextX, kNameY);
  address_->validate();
  address_->setPosition(kTextX, name_->y() + name_->height() + kLineGap);
  hotline_->validate();
  hotline_->setPosition(kTextX, address_->y() + address_->height() + kLineGap);
  distance_->validate();
  distance_->setPosition(rowWidth_ - kEdge - distance_->width(), kRowHeight - kEdge - distance_->height());
}

}  // namespace app
