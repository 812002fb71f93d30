/*
 * Catches the address that a report opens in the browser, to check that the typed text is
 * percent-encoded and stays inside the message field.
 */
#include "online/config/Links.h"

#include "core/defines/DefineManager.h"
#include "engine/files/Browser.h"
#include "support/OnlineTest.h"

namespace {

using SupportLinks = OnlineTest;

TEST_F(SupportLinks, AReportCannotBreakOutOfItsFormField) {
  DefineManager defines;
  defines.config.formUrlEn = "https://example.test/form";
  defines.config.formFieldIds = {"a", "b", "c", "d", "user", "message"};
  std::string opened;
  const Connection browser = Browser::onOpen().Connect([&](std::string_view url) { opened = url; });
  // As UTF-8 é is two bytes, %C3%A9, and the line break is %0A.
  Links::OpenFormURL("ME", "x&user=é\n");
  EXPECT_TRUE(opened.starts_with("https://example.test/form?a=")) << opened;
  EXPECT_TRUE(opened.ends_with("&user=ME&message=x%26user%3D%C3%A9%0A")) << opened;
}

}  // namespace
