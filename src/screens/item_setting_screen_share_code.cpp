/*
 * Registers the import form and the copying of a setting's code, with every action handed to
 * shareCodeForm. Copying is offered in the open setting's menu and importing in the list's menu.
 */
#include "screens/item_setting_screen.h"

namespace temset {

void ItemSettingScreen::RegisterShareCode() {
  ShareCodeForm& form = shareCodeForm;
  registry.Add(form.importCodePanel->name(), *form.importCodePanel);
  registry.Add("importCode/code", form.codeField);
  registry.Add("importCode/name", form.nameField);
  AddCaption("importCode/title", "코드로 가져오기");
  AddCaption("importCode/code", "템셋팅 코드");
  AddCaption("importCode/codePlaceholder", "TS1: 로 시작하는 코드를 붙여 넣으세요");
  AddCaption("importCode/name", "새 템셋팅 이름");
  AddCaption("importCode/import", "가져오기");
  // Capturing the local reference binds to the member it names, so these actions stay valid after
  // this function returns, for as long as the screen lives.
  registry.AddAction("CopyShareCode", [&form](int) { form.CopyShareCode(); });
  registry.AddAction("TurnOnImportCode", [&form](int) { form.TurnOnImportCode(); });
  registry.AddAction("TurnOffImportCode", [&form](int) { form.TurnOffImportCode(); });
  registry.AddAction("ImportCode", [&form](int) { form.ImportCode(); });
  settingMenu.AddEntry("CopyShareCode", "코드 복사");
  listMenu.AddEntry("TurnOnImportCode", "코드로 가져오기");
}

}  // namespace temset
