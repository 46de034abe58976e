#pragma once

#include <QNetworkAccessManager>

#include "platform/http.h"

namespace temset::qt {

// The core's HTTP GET on Qt Network. The answers come through the event loop of the thread that asked;
// a client that goes first takes its unanswered requests with it, without a word to their handlers.
class QtHttpClient : public HttpClient {
 public:
  QtHttpClient() = default;
  ~QtHttpClient() override;
  QtHttpClient(const QtHttpClient&) = delete;
  QtHttpClient& operator=(const QtHttpClient&) = delete;

  void Get(const HttpGet& request, HttpHandlers handlers) override;

 private:
  QNetworkAccessManager manager_;
};

}  // namespace temset::qt
