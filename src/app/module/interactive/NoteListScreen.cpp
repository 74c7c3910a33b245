#include "app/module/interactive/NoteListScreen.h"

#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/module/interactive/InteractiveListScreen.h"
#include "platform/controls/DefaultListItemRenderer.h"

namespace app {

namespace controls = platform::controls;

namespace {

controls::List::ItemRendererFactory& rowFactory() {
  static controls::List::ItemRendererFactory factory;
  return factory;
}

std::shared_ptr<controls::ListItemRenderer> subjectRow() {
  auto row = std::make_shared<controls::DefaultListItemRenderer>();
  row->setLabelFunction([](const platform::runtime::Value& item) {
    auto thread = item.as<CommunityThemeThreadVO>();
    return thread ? thread->subject.value_or("") : std::string();
  });
  return row;
}

}  // namespace

NoteListScreen::NoteListScreen() : TabTopScreen(false) {}

NoteListScreen::~NoteListScreen() = default;

void NoteListScreen::setRowFactory(controls::List::ItemRendererFactory factory) { rowFactory() = std::move(factory); }

platform::runtime::Value NoteListScreen::orderField() const {
  if (screenID() == ScreenName::LAST_REPLY_SCREEN) return Value::object({{"orderpost", 1}});
  if (screenID() == ScreenName::HOT_NOTE_SCREEN) return Value::object({{"isdigest", 1}});
  return Value::object();
}

InteractiveListScreen* NoteListScreen::listScreen() const {
  for (auto* p = parent(); p; p = p->parent())
    if (auto* screen = dynamic_cast<InteractiveListScreen*>(p)) return screen;
  return nullptr;
}

void NoteListScreen::initSprite() {
  addList(nullptr, rowFactory() ? rowFactory() : controls::List::ItemRendererFactory(&subjectRow), nullptr, true);
}

void NoteListScreen::draw() {
  TabTopScreen::draw();
  // The page fills the viewport under the list screen's header and tab strip.
  if (_list) {
    _list->setY(0);
    _list->setHeight(viewportHeight() - kRoomAbove);
  }
}

}  // namespace app
