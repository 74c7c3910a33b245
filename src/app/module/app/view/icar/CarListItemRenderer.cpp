/*
 * Labels a picker item with its car's text and fixes the row size at construction; an item that is
 * not a car, or a car without text, gives an empty label.
 */
#include "app/module/app/view/icar/CarListItemRenderer.h"

#include "app/core/Data.h"
#include "app/model/CarSimpleVO.h"

namespace app {

CarListItemRenderer::CarListItemRenderer() {
  setLabelFunction([](const platform::runtime::Value& item) {
    auto car = item.as<CarSimpleVO>();
    return car ? car->text().value_or("") : std::string();
  });
  setSize(Data::getInstance().screenData.viewPort().width - kWidthInset, kHeight);
}

}  // namespace app
