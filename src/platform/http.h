#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace temset {

// An HTTP GET that runs in the background: Get returns at once and the outcome arrives later through
// the handlers, on the thread that called Get.
struct HttpGet {
  std::string url;
  int timeoutMilliseconds = 0;  // for the whole exchange; 0 or less is none
  std::size_t bodyLimit = 0;    // bytes of the body read at most
};

// Exactly one outcome per request: onStatus answering false; onStatus answering true and then onBody or
// onFailure; or onFailure alone (no answer at all).
struct HttpHandlers {
  // The status line and headers are in. Returns whether to read the body; if not, the exchange ends
  // there and the body is never read.
  std::function<bool(int status)> onStatus;
  // The whole body, or its first bodyLimit bytes when it is longer (`cut`).
  std::function<void(std::string body, bool cut)> onBody;
  // The request could not be sent or the answer not read: the network, a name, the secure connection, an
  // interrupted transfer or the time-out. `what` says which.
  std::function<void(std::string what)> onFailure;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void Get(const HttpGet& request, HttpHandlers handlers) = 0;
};

}  // namespace temset
