#include "storage/is_file_manager.h"

#include <cstdint>
#include <memory>

#include "model/my_extension.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "storage/item_setting_object.h"
#include "storage/listing_index.h"
#include "storage/setting_json.h"
#include "storage/setting_limits.h"

namespace temset {
namespace {

constexpr std::string_view kZeroWidthSpace = "\u200B";
constexpr std::size_t kMaxNameLength = 100;
// File names are at most 255 bytes on the file systems we run on; ".json" takes five of them.
constexpr std::size_t kMaxNameBytes = 255 - 5;

constexpr std::string_view kEnterNameMessage = "템셋팅 이름을 입력하시오.";
constexpr std::string_view kDuplicateMessage = "중복된 이름의 템셋팅이 존재합니다!";
constexpr std::string_view kBadCharacterMessage = "템셋팅 이름에 쓸 수 없는 문자가 있습니다.";
constexpr std::string_view kTooLongMessage = "템셋팅 이름이 너무 깁니다.";
constexpr std::string_view kSaveFailedMessage = "템셋팅을 저장하지 못했습니다!";
constexpr std::string_view kOpenFailedMessage = "템셋팅 파일을 읽을 수 없습니다.";
constexpr std::string_view kDeleteFailedMessage = "템셋팅을 삭제하지 못했습니다.";
constexpr std::string_view kFolderUnreadableMessage = "템셋팅 폴더를 읽을 수 없습니다.";
constexpr std::string_view kRenameFailedMessage = "템셋팅 이름을 바꾸지 못했습니다.";

std::string UnreadableMessage(std::size_t count) {
  return "읽을 수 없는 템셋팅 파일이 " + std::to_string(count) + "개 있습니다.";
}

// Only "*.json" files are settings; whatever else a user keeps in the folder is none of ours.
bool IsSettingFileName(std::string_view name) {
  return name.size() >= kSettingSuffix.size() && name.substr(name.size() - kSettingSuffix.size()) == kSettingSuffix;
}

// A name is shown and saved as UTF-8; a byte of a file name that is not (a name made on a system of
// another encoding) stands as U+FFFD, while the file keeps its own name on disk.
std::string ValidText(std::string_view bytes) {
  std::string text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t start = i;
    char32_t cp = 0;
    if (utf8::NextCodePoint(bytes, i, cp)) {
      text.append(bytes.substr(start, i - start));
    } else {
      text += "\uFFFD";
      ++i;
    }
  }
  return text;
}

std::int64_t ChangedAt(const std::optional<files::Stamp>& stamp) {
  return stamp ? stamp->modifiedSeconds * 1'000'000'000 + stamp->modifiedNanoseconds : 0;
}

}  // namespace

std::string ISFileManager::SettingNameOf(std::string_view path) {
  std::string_view name = files::FileName(path);
  if (IsSettingFileName(name)) name.remove_suffix(kSettingSuffix.size());
  return ValidText(name);
}

ISFileManager::ISFileManager(std::string dataFolder, Container& contentTr, PopUpSink& popUps)
    : folder_(std::move(dataFolder)), contentTr(contentTr), popUps_(popUps), list_(contentTr, *this) {}

std::string_view ISFileManager::CheckSettingName(std::string_view name) {
  if (name.empty()) return kEnterNameMessage;
  if (name == "." || name == "..") return kBadCharacterMessage;
  std::size_t i = 0, length = 0;
  while (i < name.size()) {
    char32_t cp = 0;
    if (!utf8::NextCodePoint(name, i, cp)) return kBadCharacterMessage;
    if (cp == U'/' || cp == U'\\' || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return kBadCharacterMessage;
    ++length;
  }
  if (length > kMaxNameLength || name.size() > kMaxNameBytes) return kTooLongMessage;
  return {};
}

void ISFileManager::Relist(const std::string& path, const ItemSettingData& data) {
  list_.Put({path, SettingNameOf(path), data.charaacterClass, figureOf ? figureOf(data) : std::string(),
             ChangedAt(files::StampOf(path)), {}});
  list_.Redraw();
}

std::vector<std::string> ISFileManager::LoadItemSettingsFromFile() {
  std::vector<std::string> paths;
  list_.Clear();
  list_.Redraw();
  const auto listed = files::EnsureFolder(folder_) ? files::ListFolder(folder_) : std::nullopt;
  if (!listed) {
    log::Error("템셋팅 폴더를 읽을 수 없습니다: " + folder_);
    popUps_.GeneratePopUp(kFolderUnreadableMessage);
    return paths;
  }
  // Files left alone since the last listing keep their verdicts unread; every other file is read whole.
  const std::string indexPath = ListingIndex::PathFor(folder_);
  const std::string figures = figureOf ? "power " + figureKind : std::string();
  const ListingIndex known = ListingIndex::Load(indexPath, figures);
  ListingIndex seen;
  const auto now = clock();
  std::size_t unreadable = 0;
  std::string text;
  for (const std::string& path : *listed) {
    const std::string fileName(files::FileName(path));
    if (files::IsTemporaryName(fileName)) {
      // Left by a save that was cut off; the setting's own file is intact.
      files::Delete(path);
      continue;
    }
    if (!IsSettingFileName(fileName)) continue;
    paths.push_back(path);
    // Stamped before the read: a change during the read leaves a stamp the next listing does not know.
    const std::optional<files::Stamp> stamp = files::StampOf(path);
    const ListingVerdict* kept = stamp ? known.Find(fileName, *stamp) : nullptr;
    ListingVerdict verdict;
    bool judged = true;
    if (kept != nullptr) {
      verdict = *kept;
    } else if (!files::ReadWholeInto(path, kMaxSettingFileBytes, text)) {
      // A file that cannot be read now may be readable later without any change of its own: no verdict.
      verdict.error = "cannot be read";
      judged = false;
    } else {
      SettingReadResult read = ReadSettingJson(text);
      verdict = read.data ? ListingVerdict{true, read.data->charaacterClass, {},
                                           figureOf ? figureOf(*read.data) : std::string()}
                          : ListingVerdict{false, CharacterClass::NULL_, std::move(read.error), {}};
    }
    if (stamp && judged) seen.Put(fileName, *stamp, verdict, now);
    if (!verdict.readable) {
      ++unreadable;
      log::Error("템셋팅 파일을 읽을 수 없습니다: " + path + " (" + verdict.error + ")");
      continue;
    }
    // The file's name is the setting's: a copy, a rename or another system's spelling of the name
    // lists under the name the user sees in the folder (and takes it when opened).
    list_.Put({path, SettingNameOf(path), verdict.cls, std::move(verdict.power), ChangedAt(stamp), {}});
  }
  list_.Redraw();
  if (unreadable > 0) popUps_.GeneratePopUp(UnreadableMessage(unreadable));
  // Only news is written; a folder where the index cannot be written lists as well, reading every file.
  if (!(seen == known) && !seen.Save(indexPath, figures)) log::Debug("템셋팅 목록 색인을 쓸 수 없습니다: " + indexPath);
  return paths;
}

bool ISFileManager::Write(ItemSettingData& data, const std::string& path) {
  CompleteForSave(data);
  if (files::WriteAtomically(path, WriteSettingJson(data))) {
    if (list_.Find(path) != nullptr) Relist(path, data);
    return true;
  }
  log::Error("템셋팅 파일을 쓸 수 없습니다: " + path);
  popUps_.GeneratePopUp(kSaveFailedMessage);
  return false;
}

bool ISFileManager::WriteNew(ItemSettingData& data, const std::string& path) {
  CompleteForSave(data);
  switch (files::WriteAtomicallyNew(path, WriteSettingJson(data))) {
    case files::NoReplace::Done:
      return true;
    case files::NoReplace::Exists:
      popUps_.GeneratePopUp(kDuplicateMessage);
      return false;
    case files::NoReplace::Failed:
      break;
  }
  log::Error("템셋팅 파일을 쓸 수 없습니다: " + path);
  popUps_.GeneratePopUp(kSaveFailedMessage);
  return false;
}

std::optional<std::string> ISFileManager::PathForNewName(const std::string& name) {
  if (name == kZeroWidthSpace) {
    popUps_.GeneratePopUp(kEnterNameMessage);
    return std::nullopt;
  }
  if (const auto problem = CheckSettingName(name); !problem.empty()) {
    popUps_.GeneratePopUp(problem);
    return std::nullopt;
  }
  std::string path = files::Join(folder_, name + ".json");
  if (files::Exists(path)) {
    popUps_.GeneratePopUp(kDuplicateMessage);
    return std::nullopt;
  }
  return path;
}

bool ISFileManager::CreateISToJson(ItemSettingData _itemSettingData) {
  if (!files::EnsureFolder(folder_)) {
    log::Error("템셋팅 폴더를 만들 수 없습니다: " + folder_);
    popUps_.GeneratePopUp(kSaveFailedMessage);
    return false;
  }
  const auto path = PathForNewName(_itemSettingData.settingName);
  if (!path || !WriteNew(_itemSettingData, *path)) return false;
  log::Debug("CreateISToJson 성공");
  Relist(*path, _itemSettingData);
  list_.Highlight(*path);
  return true;
}

std::optional<std::string> ISFileManager::RenameSetting(const std::string& _path, const std::string& _newName) {
  if (_newName == SettingNameOf(_path) && files::Exists(_path)) return _path;  // nothing to do
  const auto newPath = PathForNewName(_newName);
  if (!newPath) return std::nullopt;
  // Read first: a file that cannot be read (broken since the listing) is not moved.
  auto data = GetItemSettingData(_path);
  if (!data) return std::nullopt;
  switch (files::MoveNoReplace(_path, *newPath)) {
    case files::NoReplace::Done:
      break;
    case files::NoReplace::Exists:
      popUps_.GeneratePopUp(kDuplicateMessage);
      return std::nullopt;
    case files::NoReplace::Failed:
      log::Error("템셋팅 파일의 이름을 바꿀 수 없습니다: " + _path + " -> " + *newPath);
      popUps_.GeneratePopUp(kRenameFailedMessage);
      return std::nullopt;
  }
  // The move is the rename; the stored name follows, and until it does the file's name stands for it.
  data->settingName = _newName;
  CompleteForSave(*data);
  if (!files::WriteAtomically(*newPath, WriteSettingJson(*data)))
    log::Debug("템셋팅에 새 이름을 쓰지 못했습니다 (다음 저장 때 씁니다): " + *newPath);
  log::Debug("RenameSetting 성공");
  list_.Remove(_path);
  Relist(*newPath, *data);
  list_.Highlight(*newPath);
  return newPath;
}

std::optional<std::string> ISFileManager::DuplicateSetting(const std::string& _path, const std::string& _newName) {
  const auto newPath = PathForNewName(_newName);
  if (!newPath) return std::nullopt;
  auto data = GetItemSettingData(_path);
  if (!data) return std::nullopt;
  data->settingName = _newName;
  if (!WriteNew(*data, *newPath)) return std::nullopt;
  log::Debug("DuplicateSetting 성공");
  Relist(*newPath, *data);
  list_.Highlight(*newPath);
  return newPath;
}

std::string ISFileManager::FreeNameLike(const std::string& _settingName) const {
  // A number at the end is the one counted on: 보스2 gives 보스3, not 보스22.
  std::string_view base = _settingName;
  while (base.size() > 1 && base.back() >= '0' && base.back() <= '9') base.remove_suffix(1);
  for (int n = 2; n < 10'000; ++n) {
    std::string name = std::string(base) + std::to_string(n);
    if (!files::Exists(files::Join(folder_, name + ".json"))) return name;
  }
  return _settingName;
}

bool ISFileManager::SaveIs(ItemSettingData& _itemSettingData, const std::string& _path) {
  const bool saved = Write(_itemSettingData, _path);
  if (saved) log::Debug("SaveIs 성공");
  return saved;
}

bool ISFileManager::DeleteCurFile(const std::string& _path) {
  if (!files::Delete(_path)) {
    log::Error("템셋팅 파일을 지울 수 없습니다: " + _path);
    popUps_.GeneratePopUp(kDeleteFailedMessage);
    return false;
  }
  if (list_.Remove(_path)) list_.Redraw();
  return true;
}

std::optional<ItemSettingData> ISFileManager::GetItemSettingData(const std::string& _path) {
  const auto text = files::ReadWhole(_path, kMaxSettingFileBytes);
  SettingReadResult read = text ? ReadSettingJson(*text) : SettingReadResult{std::nullopt, "cannot be read"};
  if (!read.data) {
    log::Error("템셋팅 파일을 읽을 수 없습니다: " + _path + " (" + read.error + ")");
    popUps_.GeneratePopUp(kOpenFailedMessage);
    return std::nullopt;
  }
  // Written under the file's name at the next save.
  if (std::string name = SettingNameOf(_path); read.data->settingName != name) {
    log::Debug("템셋팅 이름을 파일 이름으로 바꿉니다: " + read.data->settingName + " -> " + name);
    read.data->settingName = std::move(name);
  }
  return std::move(read.data);
}

}  // namespace temset
