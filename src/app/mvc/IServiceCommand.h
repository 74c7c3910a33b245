#pragma once

#include "platform/base/Value.h"
#include "platform/mvc/ICommand.h"

namespace app {

// What every command of the client offers: execute() does its work, as a rule a
// request to the club server; result() is called by the server client when that
// request ends, with the reply object (or the failure's data).
class IServiceCommand : public platform::mvc::ICommand {
 public:
  virtual void result(bool isSuccessful, const platform::runtime::Value& data) = 0;
  // Whether the server client adds the session (uid and passkey) to the request; only
  // the session check, which brings its own pair, answers false.
  virtual bool sendsSession() const { return true; }
};

}  // namespace app
