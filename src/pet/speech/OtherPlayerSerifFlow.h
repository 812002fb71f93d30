#pragma once

#include <string_view>

struct LikesReport;
class Main;

/// A character passes on, once, that a followed player came by.
namespace OtherPlayerSerifFlow {

void Check(Main& main, LikesReport& report);
void ReportOnOtherPlayerVisit(Main& main, std::string_view userName);
void ReportGetOtherPlayerGood(Main& main, std::string_view userName, int likes);

}  // namespace OtherPlayerSerifFlow
