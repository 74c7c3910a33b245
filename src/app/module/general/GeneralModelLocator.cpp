#include "app/module/general/GeneralModelLocator.h"

#include <cmath>
#include <string>

#include "app/core/Data.h"
#include "app/expand/InitLoading.h"
#include "app/expand/MyPickerList.h"
#include "app/model/GameData.h"
#include "app/model/general/KStaticVO.h"
#include "app/net/Service.h"
#include "app/net/ServiceList.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Singleton.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Texture.h"
#include "platform/display/classic/BitmapData.h"

namespace app {
namespace {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::Texture;

// The pixels a texture shows, at the root's resolution and padded to its frame,
// copied straight from the root so no painter is needed.
Bitmap pixelsOf(const Texture& texture) {
  const double scale = texture.scale();
  const auto& region = texture.region();
  const int width = int(std::lround(texture.width() * scale));
  const int height = int(std::lround(texture.height() * scale));
  Bitmap out(width, height, 0);
  const int offsetX = texture.frame() ? int(std::lround(-texture.frame()->x * scale)) : 0;
  const int offsetY = texture.frame() ? int(std::lround(-texture.frame()->y * scale)) : 0;
  const int x0 = int(std::lround(region.x * scale));
  const int y0 = int(std::lround(region.y * scale));
  const int regionW = int(std::lround(region.width * scale));
  const int regionH = int(std::lround(region.height * scale));
  const Bitmap& root = texture.bitmap();
  for (int y = 0; y < regionH; ++y) {
    const int sy = y0 + y, ty = offsetY + y;
    if (sy < 0 || sy >= root.height || ty < 0 || ty >= height) continue;
    for (int x = 0; x < regionW; ++x) {
      const int sx = x0 + x, tx = offsetX + x;
      if (sx < 0 || sx >= root.width || tx < 0 || tx >= width) continue;
      out.setPixel(tx, ty, root.pixel(sx, sy));
    }
  }
  return out;
}

std::shared_ptr<KStaticVO> currentTables() {
  const auto& store = Data::getInstance().gameData;
  return store ? store->kStaticVO() : nullptr;
}

}  // namespace

GeneralModelLocator& GeneralModelLocator::getInstance() {
  auto& locator = Singleton<GeneralModelLocator>::get();
  locator.syncFaceDict();
  return locator;
}

GeneralModelLocator::GeneralModelLocator() {
  Singleton<GeneralModelLocator>::claim(this);
  backAndNoRequest.set("backAndNoRequest", true);
  buildFaceDict(currentTables());
}

GeneralModelLocator::~GeneralModelLocator() { Singleton<GeneralModelLocator>::release(this); }

void GeneralModelLocator::syncFaceDict() {
  // A store without tables (a fresh one after a logout) keeps the last table: the codes do not change.
  auto tables = currentTables();
  if (tables && tables != faceTables_) buildFaceDict(tables);
}

void GeneralModelLocator::buildFaceDict(const std::shared_ptr<KStaticVO>& tables) {
  faceDict.clear();
  faceTables_ = tables;
  if (!tables || !tables->smiley) return;
  int position = 0;
  for (const auto& smile : *tables->smiley) {
    ++position;
    // A code listed twice keeps its later position.
    if (smile && smile->code) faceDict[*smile->code] = position;
  }
}

void GeneralModelLocator::repeatReqeustAction() {
  InitLoading::hide();
  if (!action || action->empty() || *action == ServiceList::LOGIN_GET_CHECKING) return;
  const std::string repeated = *action;
  // Forgotten as it goes: a later login, or a repeat whose reply comes before the static
  // tables, must not send a refused upload, delete or order a second time.
  action = std::string();
  Service& channel = Service::getInstance(repeated);
  // A request that carried a password (the password change) is not kept with it: the
  // member sends it again from the form.
  if (channel.sentPassword()) return;
  // Copies, since sending replaces what the channel holds.
  const auto command = channel.command();
  const Value data = channel.urlVariablesData();
  const auto resultFun = channel.resultFun();
  Service::send(repeated, command, data, {}, true, resultFun);
}

std::shared_ptr<BitmapData> GeneralModelLocator::getFace(int index) const {
  if (index < 1 || index > kFaceCount) return nullptr;
  // The emoticons are named "1" to "20"; a name is the first in order among those it begins.
  auto texture = AssetsManager::getInstance().getTexture(kFaceAtlas, std::to_string(index));
  if (!texture) return nullptr;
  return std::make_shared<BitmapData>(pixelsOf(*texture));
}

bool GeneralModelLocator::checkInput(const platform::controls::TextInput* input) {
  if (!input) return false;
  const std::string& text = input->text();
  return !text.empty() && text != input->prompt();
}

std::shared_ptr<MyPickerList> GeneralModelLocator::getPickerList(const std::string& prompt, const Value&) {
  auto picker = std::make_shared<MyPickerList>();
  picker->setPrompt(prompt);
  picker->setDataProvider(std::make_shared<platform::controls::ListCollection>());
  picker->setSelectedIndex(-1);
  return picker;
}

}  // namespace app
