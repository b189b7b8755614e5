#pragma once
// The console's reach into the gem shop and the redeem codes: every public operation of
// EpicUpgradeController and CheatCodes, and the "shop" (offers, affordable) and "codes" (redeemed)
// state sections. An offer id the shop does not hold is refused with an error naming it; a purchase
// the game declines (nothing selected, too few gems) replies false and changes nothing. The "shop"
// section also lists the lucky boxes waiting to be opened ("luckyBoxes", tier numbers), where box offers go. Code outcomes
// reply with the error's name (NoError, NoCode, InvalidCode, CodeUsed) and its message.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class ShopBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
