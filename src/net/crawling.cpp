#include "net/crawling.h"

#include <string>

#include "platform/log.h"

namespace temset {
namespace {

// The bytes of `text` up to its last whole UTF-8 character, so that a body cut anywhere still ends in
// one.
std::string_view UpToWholeCharacter(std::string_view text) {
  std::size_t lead = text.size();
  // A character is at most four bytes: its lead byte and up to three continuation bytes.
  for (int back = 0; back < 4 && lead > 0; ++back) {
    --lead;
    const auto byte = static_cast<unsigned char>(text[lead]);
    if ((byte & 0xC0u) == 0x80u) continue;
    const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
    return lead + length <= text.size() ? text : text.substr(0, lead);
  }
  return text;
}

}  // namespace

std::string Crawling::PageAddress(std::string_view siteAddress) {
  while (!siteAddress.empty() && siteAddress.back() == '/') siteAddress.remove_suffix(1);
  return std::string(siteAddress) + std::string(kPath);
}

std::string Crawling::StatusMessage(int status) {
  return "서버에서 오류를 반환했습니다. 반환코드 = " + std::to_string(status);
}

void Crawling::Crawl() {
  if (settings_.siteAddress.empty()) {
    log::Debug("큐브 확률 페이지: 사이트 주소가 설정되지 않아 가져오지 않습니다.");
    return;
  }
  if (client_ == nullptr) {
    log::Error("큐브 확률 페이지: HTTP 클라이언트가 없어 가져오지 못했습니다.");
    return;
  }
  const std::size_t limit = settings_.bodyLimit;
  HttpHandlers handlers;
  handlers.onStatus = [](int status) {
    if (status >= 200 && status <= 299) return true;
    log::Error(StatusMessage(status));
    return false;
  };
  handlers.onBody = [limit](std::string body, bool cut) {
    if (!cut) return log::Debug(body);
    log::Debug(UpToWholeCharacter(body));
    log::Debug("큐브 확률 페이지: 본문이 " + std::to_string(limit) + "바이트를 넘어 앞부분만 기록했습니다.");
  };
  handlers.onFailure = [](std::string what) { log::Error("큐브 확률 페이지를 가져오지 못했습니다: " + what); };
  client_->Get(HttpGet{PageAddress(settings_.siteAddress), settings_.timeoutMilliseconds, limit}, std::move(handlers));
}

}  // namespace temset
