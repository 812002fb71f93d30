/*
 * Shows a fault as a message with a scrollable trace, and offers to report it where a form address
 * is configured. Both popups get their window from Build, which binds the two texts that Setup
 * fills and SendReport joins, so the window must exist before Setup runs.
 */
#include "ui/popup/general/ErrorPopup.h"

#include <cxxabi.h>

#include "flow/Mgr.h"
#include "online/config/Links.h"

using namespace kit;

void ErrorPopup::OnCreated() {
  showClose = true;
  Build("error", OkButton(canReport() ? Localize("error_report") : Localize("close")));
}

void ErrorPopup::Build(std::string name, Widget buttons) {
  const Widget trace = Column({Note().Literal().Left().Bind(_stackTraceText)}).Padding(24);
  Window(std::move(name), {Icon("chara/04_M", 220), Body().Literal().Bind(_mainText),
                           Scroll("trace", trace).Height(200).Backed(), std::move(buttons)})
      .Become(node());
}

void ErrorPopup::Setup(std::string_view header, std::string_view text, std::string_view stackTrace) {
  SetHeader(header);
  _mainText->SetText(text);
  _stackTraceText->SetText(stackTrace);
}

std::string ErrorPopup::TraceOf(const std::exception& error, std::string_view catcher) {
  // The demangler hands back memory from malloc, which is why std::free releases it. On failure it
  // returns null, and the raw type name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> type(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr), std::free);
  // A std::runtime_error with the catcher "Boot" gives "std::runtime_error", then "in Boot" on the
  // next line.
  return fmt::format("{}\nin {}", type ? type.get() : typeid(error).name(), catcher);
}

bool ErrorPopup::canReport() {
  return !Defines().config.formUrl().empty();
}

void ErrorPopup::SendReport() {
  Links::OpenFormURL(Mgr::Save().user().userId, _mainText->text() + _stackTraceText->text());
}

void ErrorContinuePopup::OnCreated() {
  const Widget report =
      Button("report", Localize("error_report"), Style::Quiet).OnClick([this] { SendReport(); });
  Build("errorContinue", Row({report.Hidden(!canReport()), OkButton()}));
}

void ErrorContinuePopup::Setup(std::string_view header, std::string_view text, std::string_view stackTrace,
                               Action okClicked) {
  ErrorPopup::Setup(header, text, stackTrace);
  _okClicked = std::move(okClicked);
}

void ErrorContinuePopup::OnOkPressed() {
  Close();
  if (_okClicked) _okClicked();
}
