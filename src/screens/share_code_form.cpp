#include "screens/share_code_form.h"

#include "platform/log.h"
#include "screens/item_setting_ui.h"
#include "storage/share_code.h"

namespace temset {
namespace {

constexpr std::string_view kCopiedMessage = "템셋팅 코드를 복사했습니다.";
constexpr std::string_view kImportedMessage = "코드로 템셋팅을 가져왔습니다.";

}  // namespace

ShareCodeForm::ShareCodeForm(PanelStack& panelStack, PopUpSink& popUps, ISFileManager& fileManager,
                             ItemSettingLogic& logic, Clipboard& clipboard)
    : panelStack_(panelStack), popUps_(popUps), fileManager_(fileManager), logic_(logic), clipboard_(clipboard) {
  // The new-setting form's rule, as the player types.
  nameField.onValueChanged = [](InputField& field) { field.SetTextWithoutNotify(FilterSettingName(field.text())); };
  // A code that reads suggests the name it was shared under, unless the player has typed one.
  codeField.onValueChanged = [this](InputField& field) {
    if (!nameField.text().empty() && nameField.text() != suggestedName_) return;
    const ShareCodeRead read = ReadShareCode(field.text());
    suggestedName_ = read.data ? FilterSettingName(read.data->settingName) : std::string();
    nameField.SetTextWithoutNotify(suggestedName_);
  };
}

void ShareCodeForm::CopyShareCode() {
  const ShareCodeWritten written = WriteShareCode(logic_.GetItemSettingData());
  if (written.code.empty()) {
    popUps_.GeneratePopUp(written.refusal);
    return;
  }
  clipboard_.SetText(written.code);
  popUps_.GeneratePopUp(kCopiedMessage);
}

void ShareCodeForm::TurnOnImportCode() {
  if (importCodePanel->shown()) return;
  codeField.SetTextWithoutNotify("");
  nameField.SetTextWithoutNotify("");
  suggestedName_.clear();
  panelStack_.PushAndSetTrue(importCodePanel);
}

void ShareCodeForm::TurnOffImportCode() {
  if (importCodePanel->shown()) panelStack_.PopAndSetFalse();
}

void ShareCodeForm::ImportCode() {
  ShareCodeRead read = ReadShareCode(codeField.text());
  if (!read.data) {
    if (!read.detail.empty()) log::Debug("템셋팅 코드를 읽을 수 없습니다: " + read.detail);
    popUps_.GeneratePopUp(read.message);
    return;
  }
  read.data->settingName = nameField.text();
  // The create of a new setting: the same name checks, a clash refused, the file written atomically.
  if (!fileManager_.CreateISToJson(std::move(*read.data))) return;
  TurnOffImportCode();
  popUps_.GeneratePopUp(kImportedMessage);
}

}  // namespace temset
