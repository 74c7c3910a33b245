#pragma once

#include <memory>
#include <string>

#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kwiki/view": one picture entry with its pictures, into GameData.wikiImgView (a reply
// without an array stores an empty record).
class KwikiViewImgCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kwiki/view";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KwikiViewImgCommand"; }

  std::shared_ptr<WikiEvent> event;
};

}  // namespace app
