/*
 * Keeps an opened gift from being lost when the game stops between the back end's answer and the
 * save. `Note` writes a claim before the request, and `Conclude` removes it once the answer is
 * clear. A claim that is still there at the next `Fetch` is judged by `Settle`, which compares the
 * copies noted with those still waiting.
 */
#include "online/gifts/GiftClaims.h"

#include <charconv>

#include "backend/Error.h"
#include "core/save/SaveJournal.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"
#include "pet/reward/RewardManager.h"

namespace GiftClaims {
namespace {

/// A claim is a text flag, "giftClaim:COPIES:ITEM", so that older games read the flag file as before.
constexpr std::string_view Prefix = "giftClaim:";

struct Claim {
  std::string flag;
  std::string itemId;
  int copies = 0;
};

std::vector<Claim> ClaimsIn(const FlagData& flags) {
  std::vector<Claim> claims;
  for (const std::string& flag : flags.strFlags) {
    if (!flag.starts_with(Prefix)) continue;
    const std::string_view rest = std::string_view(flag).substr(Prefix.size());
    Claim claim{.flag = flag};
    // For "giftClaim:2:box" the rest is "2:box": 2 is read, `end` stops at the colon and "box" is
    // the item. Only that first colon divides, so an item id may contain others. A flag without a
    // number or colon is skipped.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), claim.copies);
    if (error != std::errc() || end == rest.data() + rest.size() || *end != ':') continue;
    claim.itemId = std::string(end + 1, rest.data() + rest.size());
    claims.push_back(std::move(claim));
  }
  return claims;
}

void DropClaims(FlagData& flags, const std::string& itemId) {
  // `ClaimsIn` returns copies, so the flags can be changed while looping.
  for (const Claim& claim : ClaimsIn(flags)) {
    if (claim.itemId == itemId) flags.SetStrFlag(claim.flag, false);
  }
}

void Give(const QorvGift& gift) {
  for (const QorvReward& reward : gift.reward) RewardManager::AddReward(reward);
}

/// The back end answered, and refused: nothing was opened. A transport failure, a timeout or a fault
/// inside the back end leaves that open.
bool IsRefusal(ErrorCode code) {
  // A status of 404 counts as a refusal; 503 does not, and the claim then stays.
  const int status = backend::HttpStatus(code);
  return code != ErrorCode::None && status >= 400 && status < 500;
}

void SaveGrant(SaveManager& save) {
  using enum SaveFile;
  // Rewards and the dropped claim are saved in one call. Saved apart, a stop in between could give
  // the gift twice or not at all.
  SaveJournal::SaveTogether(save, {InPlay, Play, Item, Flag});
}

}  // namespace

Routine<ConnRes<std::vector<QorvGift>>> Fetch() {
  auto gifts = co_await Mgr::Server().FetchUserGifts();
  // Only a real answer may settle claims: an empty list from a failed fetch would make every
  // claimed gift look opened.
  if (!gifts.isError) {
    Settle(Mgr::Save(), gifts.content,
           [](const std::string& itemId) { return Mgr::Server().CatalogGift(itemId); });
  }
  co_return gifts;
}

bool Note(SaveManager& save, const QorvGift& gift, int copies) {
  // An older claim on the item may carry another count, so it is replaced.
  DropClaims(save.flag(), gift.itemId);
  save.flag().SetStrFlag(fmt::format("{}{}:{}", Prefix, copies, gift.itemId), true);
  if (save.Save(SaveFile::Flag)) return true;
  // The request will not be sent, so a later save of the flags must not carry this claim.
  DropClaims(save.flag(), gift.itemId);
  return false;
}

void Conclude(SaveManager& save, const QorvGift& gift, const ConnRes<>& opened) {
  if (!opened.isError) {
    Give(gift);
    DropClaims(save.flag(), gift.itemId);
    SaveGrant(save);
  } else if (IsRefusal(opened.errorCode)) {
    DropClaims(save.flag(), gift.itemId);
    // A failed write has been reported; the next save of the flags carries the dropped claim along.
    save.Save(SaveFile::Flag);
  }
}

void Settle(SaveManager& save, const std::vector<QorvGift>& waiting,
            const std::function<std::optional<QorvGift>(const std::string&)>& find) {
  const std::vector<Claim> claims = ClaimsIn(save.flag());
  if (claims.empty()) return;
  for (const Claim& claim : claims) {
    save.flag().SetStrFlag(claim.flag, false);
    const auto left = std::ranges::count(waiting, claim.itemId, &QorvGift::itemId);
    // With 3 copies noted and 3 still waiting, nothing was opened; with 2 waiting, one was, and
    // its rewards are due.
    if (left >= claim.copies) continue;
    // An opened gift has left the waiting list, so its contents are looked up by id.
    if (const std::optional<QorvGift> gift = find(claim.itemId)) {
      Log::Info("The gift {} was opened before the game stopped, and is given now", claim.itemId);
      Give(*gift);
    } else {
      Log::Error("The opened gift {} is no longer in the catalogue, and cannot be given", claim.itemId);
    }
  }
  // Needed even if nothing was given, as the claims were cleared above.
  SaveGrant(save);
}

}  // namespace GiftClaims
