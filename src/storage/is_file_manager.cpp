#include "storage/is_file_manager.h"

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
constexpr std::string_view kSettingSuffix = ".json";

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

}  // namespace

std::string ISFileManager::SettingNameOf(std::string_view path) {
  std::string_view name = files::FileName(path);
  if (IsSettingFileName(name)) name.remove_suffix(kSettingSuffix.size());
  return ValidText(name);
}

ISFileManager::ISFileManager(std::string dataFolder, Container& contentTr, PopUpSink& popUps)
    : folder_(std::move(dataFolder)), contentTr(contentTr), popUps_(popUps) {}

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

void ISFileManager::AddEntry(const std::string& path, const std::string& settingName, CharacterClass charaacterClass) {
  Entry& entry = contentTr.Instantiate(settingButtonPrefab);
  auto object = std::make_unique<ItemSettingObject>(entry, *this);
  ItemSettingObject& ref = *object;
  entry.behaviour = std::move(object);
  entry.onClick = [&ref] { ref.ShowItemSetting(); };
  ref.SetItemSettingData(path, settingName, charaacterClass);
  settingMap[path] = &entry;
}

std::vector<std::string> ISFileManager::LoadItemSettingsFromFile() {
  std::vector<std::string> paths;
  const auto listed = files::EnsureFolder(folder_) ? files::ListFolder(folder_) : std::nullopt;
  if (!listed) {
    log::Error("템셋팅 폴더를 읽을 수 없습니다: " + folder_);
    popUps_.GeneratePopUp(kFolderUnreadableMessage);
    return paths;
  }
  // Files left alone since the last listing keep their verdicts unread; every other file is read whole.
  const std::string indexPath = ListingIndex::PathFor(folder_);
  const ListingIndex known = ListingIndex::Load(indexPath);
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
      verdict = read.data ? ListingVerdict{true, read.data->charaacterClass, {}}
                          : ListingVerdict{false, CharacterClass::NULL_, std::move(read.error)};
    }
    if (stamp && judged) seen.Put(fileName, *stamp, verdict, now);
    if (!verdict.readable) {
      ++unreadable;
      log::Error("템셋팅 파일을 읽을 수 없습니다: " + path + " (" + verdict.error + ")");
      continue;
    }
    // The file's name is the setting's: a copy, a rename or another system's spelling of the name
    // lists under the name the user sees in the folder (and takes it when opened).
    AddEntry(path, SettingNameOf(path), verdict.cls);
  }
  if (unreadable > 0) popUps_.GeneratePopUp(UnreadableMessage(unreadable));
  // Only news is written; a folder where the index cannot be written lists as well, reading every file.
  if (!(seen == known) && !seen.Save(indexPath)) log::Debug("템셋팅 목록 색인을 쓸 수 없습니다: " + indexPath);
  return paths;
}

bool ISFileManager::Write(ItemSettingData& data, const std::string& path) {
  CompleteForSave(data);
  if (files::WriteAtomically(path, WriteSettingJson(data))) return true;
  log::Error("템셋팅 파일을 쓸 수 없습니다: " + path);
  popUps_.GeneratePopUp(kSaveFailedMessage);
  return false;
}

bool ISFileManager::CreateISToJson(ItemSettingData _itemSettingData) {
  if (!files::EnsureFolder(folder_)) {
    log::Error("템셋팅 폴더를 만들 수 없습니다: " + folder_);
    popUps_.GeneratePopUp(kSaveFailedMessage);
    return false;
  }
  const std::string& name = _itemSettingData.settingName;
  if (name == kZeroWidthSpace) {
    popUps_.GeneratePopUp(kEnterNameMessage);
    return false;
  }
  if (const auto problem = CheckSettingName(name); !problem.empty()) {
    popUps_.GeneratePopUp(problem);
    return false;
  }
  const std::string path = files::Join(folder_, name + ".json");
  if (files::Exists(path)) {
    popUps_.GeneratePopUp(kDuplicateMessage);
    return false;
  }
  if (!Write(_itemSettingData, path)) return false;
  log::Debug("CreateISToJson 성공");
  AddEntry(path, _itemSettingData.settingName, _itemSettingData.charaacterClass);
  return true;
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
  const auto it = settingMap.find(_path);
  if (it != settingMap.end()) {
    contentTr.Destroy(it->second);
    settingMap.erase(it);
  }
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
