#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/gifts/QorvGift.h"
#include "platform/service/ConnRes.h"

class SaveManager;

/// The back end takes a gift away as it opens it, before the game has saved what the gift gives. So the
/// save notes the claim first, and a claim that a death or a lost answer left behind is settled against
/// the gifts still waiting: when fewer copies of it are left than the claim saw, it was opened, and the
/// player gets it now.
namespace GiftClaims {

/// The gifts waiting at the back end, after the settling of any claim left over.
Routine<ConnRes<std::vector<QorvGift>>> Fetch();

/// Notes that `gift` is about to be opened. False when the note cannot be saved: then it must not be.
bool Note(SaveManager& save, const QorvGift& gift, int copies);
/// Settles the claim by the back end's answer to the opening: a success gives what the gift holds, and a
/// refusal (such as `ItemNotFound` for a gift that expired or was withdrawn) drops the claim, each in one
/// step. Only a lost answer keeps the claim for the next fetch to settle.
void Conclude(SaveManager& save, const QorvGift& gift, const ConnRes<>& opened);

/// Grants each claim whose gift has fewer `waiting` copies than it saw, and drops the rest. `find` gives
/// the gift of an item id, or none once the operator has withdrawn it.
void Settle(SaveManager& save, const std::vector<QorvGift>& waiting,
            const std::function<std::optional<QorvGift>(const std::string&)>& find);

}  // namespace GiftClaims
