#pragma once

#include <memory>
#include <string>

#include "evaluation/item_setting_logic.h"
#include "platform/clipboard.h"
#include "platform/panel_stack.h"
#include "platform/widgets.h"
#include "storage/is_file_manager.h"

namespace temset {

// Share codes on the item-setting screen: the open setting's code to the clipboard, and the form that makes
// a new setting from a pasted code under a name the player gives.
class ShareCodeForm {
 public:
  ShareCodeForm(PanelStack& panelStack, PopUpSink& popUps, ISFileManager& fileManager, ItemSettingLogic& logic,
                Clipboard& clipboard);

  std::shared_ptr<Panel> importCodePanel = std::make_shared<Panel>("importCodePanel");
  InputField codeField;  // a code that reads puts its name in the empty name field
  InputField nameField;  // holds only what a new setting's name may hold

  // The open setting's code to the clipboard, with a short confirmation.
  void CopyShareCode();
  // The form, empty.
  void TurnOnImportCode();
  void TurnOffImportCode();
  // A refused code or name is said and changes nothing; the form stays with its input. A setting made
  // is saved, listed and the form closed.
  void ImportCode();

 private:
  PanelStack& panelStack_;
  PopUpSink& popUps_;
  ISFileManager& fileManager_;
  ItemSettingLogic& logic_;
  Clipboard& clipboard_;
  std::string suggestedName_;  // what the code put in the name field
};

}  // namespace temset
