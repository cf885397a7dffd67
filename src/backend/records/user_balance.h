#pragma once

#include <string>
#include <vector>

struct Currency {
    static constexpr char SOFT_CURRENCY[] = "Coin";
    static constexpr char HARD_CURRENCY[] = "Gem";

    std::string key;
    int amount = 0;
};

/// The local copy of the ledger's balance; placeholder amounts until the login has read it.
struct UserBalance {
    std::vector<Currency> currencies = {{Currency::SOFT_CURRENCY, 88},
                                        {Currency::HARD_CURRENCY, 88}};
};
