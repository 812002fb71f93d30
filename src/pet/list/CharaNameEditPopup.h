#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Asks for a character's new name, and stays open until it gets one that will do.
class CharaNameEditPopup : public YesNoPopupBase {
public:
  /// A name may have six characters of any width, or be as wide as ten narrow ones.
  static constexpr int MaxFullAngleCharacter = 6, MaxCharacter = 10;

  enum class Verdict { Accepted, WrongLength, Undrawable, Banned };
  using NameChanged = std::function<void(const std::string&)>;

  /// The callback does not run when the name is left as it was.
  void Setup(std::string currentName, NameChanged onNameChanged);
  void UpdateCharaName(const std::string& name);
  static Verdict Judge(std::string_view name);

  void OnOkPressed() override;
  void OnCreated() override;

private:
  void Refuse(std::string_view headerKey, std::string_view text);

  Handle<InputField> _inputField;
  std::string _nowName;
  NameChanged _onNameChanged;
};
