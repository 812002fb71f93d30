/*
 * A test screen that runs a bounded wait, switches the time scale and takes a store receipt apart.
 * The receipt is JSON within text: the outer object holds a Payload, which in turn holds the json
 * and signature parts. The wait and its button share isEnd, which the button only ever sets, so a
 * wait started after that press ends at once.
 */
#include "devtools/scenes/CommonTest.h"

#include "engine/base/Json.h"
#include "pet/utils/QorvUtils.h"

namespace {

/// What the test store hands over for a sale, its signature shortened.
constexpr std::string_view SampleReceipt =
    R"({"Store":"TestStore","TransactionID":"T.0001","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"T.0001\\\",)"
    R"(\\\"productId\\\":\\\"gem_pack_1\\\"}\",\"signature\":\"c2lnbmVk\"}"})";

}  // namespace

void CommonTest::OnCreated() {
  receiptTextAsset = SampleReceipt;
  using namespace kit;
  BuildScreen("CommonTest", {TestButton("wait", "WaitTime", [this] { WaitTime(); }),
                             TestButton("end", "isEnd = true", [this] { isEnd = true; }),
                             Row({TestButton("scale1", "Time x1", [this] { SetTimeScale(1); }),
                                  TestButton("scale10", "Time x10", [this] { SetTimeScale(10); })})
                                 .Spacing(16),
                             TestButton("json", "TestJson", [this] { TestJson(); })});
}

void CommonTest::WaitTime() {
  StartRoutine(WaitTimeAsync());
}

Routine<> CommonTest::WaitTimeAsync() {
  Log::Info("Wait");
  // The predicate says whether to go on waiting, hence the negated flag; the 5 seconds bound the
  // wait if nobody presses the button.
  co_await QorvUtils::WaitWhileOrSeconds([this] { return !isEnd; }, 5);
  Log::Info("End");
}

void CommonTest::SetTimeScale(float value) {
  Time::scale = value;
  Log::Info("Time scale: {}", value);
}

void CommonTest::TestJson() {
  Log::Info("{}", receiptTextAsset);
  // With exceptions turned off, malformed text gives a discarded value instead of a throw. Such a
  // value is no object, so the check below reports it.
  const Json receipt = Json::parse(receiptTextAsset, nullptr, false);
  if (!receipt.is_object() || !receipt.contains("Payload")) return Log::Error("The receipt has no Payload.");
  // The test store writes the payload as a text that holds the object.
  Json payload = receipt["Payload"];
  if (payload.is_string()) payload = Json::parse(payload.get<std::string>(), nullptr, false);
  if (!payload.is_object()) return Log::Error("The receipt's Payload is no object.");
  Log::Info("{}", payload.dump());
  if (!payload.contains("json")) return Log::Error("In receipt, json key not found.");
  if (!payload.contains("signature")) return Log::Error("In receipt, signature key not found.");
  const auto text = [](const Json& value) {
    // A text is logged without the quotes and escapes that dump would add, so the sample's json
    // part prints as {"orderId":"T.0001","productId":"gem_pack_1"}.
    return value.is_string() ? value.get<std::string>() : value.dump();
  };
  Log::Info("{}", text(payload["json"]));
  Log::Info("{}", text(payload["signature"]));
}
