#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace temset {

// Where the probability page is fetched from and how long and how much is waited for. The site has no
// built-in address: with none set, nothing is fetched.
struct CrawlSettings {
  std::string siteAddress;  // scheme and host, e.g. "https://host"; "" for none
  int timeoutMilliseconds = 15'000;
  std::size_t bodyLimit = 1u << 20;  // 1 MiB
};

// Fetches the red-cube probability guide page of the game's web site in the background and writes its
// text to the debug log. Nothing reads the result; a failure goes to the error log and nothing else.
class Crawling {
 public:
  // `client` outlives this and every fetch it started; null only where nothing is ever fetched.
  Crawling(HttpClient* client, CrawlSettings settings) : client_(client), settings_(std::move(settings)) {}

  // Starts one fetch and returns at once; each call is a fetch of its own.
  void Crawl();

  static constexpr std::string_view kPath = "/Guide/OtherProbability/cube/red";
  // The page's address at `siteAddress` (one slash between the two).
  static std::string PageAddress(std::string_view siteAddress);
  static std::string StatusMessage(int status);

 private:
  HttpClient* client_;
  CrawlSettings settings_;
};

}  // namespace temset
