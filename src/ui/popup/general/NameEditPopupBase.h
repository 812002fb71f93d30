#pragma once

#include "ui/popup/PopUpWindowBase.h"

class InputField;

/// Asks for a name, and stays open until it gets one that will do: the pencil, the field, a note of the
/// length and the answers. What a good name is for is the class's own.
class NameEditPopupBase : public YesNoPopupBase {
public:
  /// A name may have six characters of any width, or be as wide as ten narrow ones.
  static constexpr int MaxFullAngleCharacter = 6, MaxCharacter = 10;

  enum class Verdict { Accepted, WrongLength, Undrawable, Banned };
  static Verdict Judge(std::string_view name);

  /// Closes on a name left as it was, refuses a bad one with a notice, and hands a good one to `Accept`.
  void OnOkPressed() override;

protected:
  struct Look {
    std::string_view window, field, hintKey, headerKey;
  };
  void Build(const Look& look);
  /// The field shows the name, cut short as it would be, and takes the keyboard.
  void Begin(std::string currentName);
  virtual void Accept(const std::string& name) = 0;

  Handle<InputField> _inputField;

private:
  void Refuse(std::string_view headerKey, std::string_view text);

  std::string _nowName;
};
