#pragma once
// One gem-shop offer (scene data, data/gemshop.json): its price in gems, its row caption and section,
// the popup's texts and what buying it grants.
#include <string>
#include <vector>

#include "core/CurrencyType.h"
#include "rewards/RewardAction.h"

namespace drift {

struct EpicUpgrade {
    std::string id;
    std::string name;      // the row's caption
    std::string section;   // rows are grouped under their section's heading, in order of first use
    double gemCost = 0;
    // The popup text: description, or with formatDescription its "{0}" replaced by ParseInput(format).
    std::string description;
    bool formatDescription = false;
    std::string format;
    // With displayCurrency the popup also shows ParseInput(amount) by a gem (Diamonds) or gold icon.
    bool displayCurrency = false;
    std::string amount;
    CurrencyType currencyType = CurrencyType::Gold;
    std::vector<RewardAction> onPurchase;
};

}  // namespace drift
