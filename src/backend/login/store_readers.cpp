/*
 * Holds one reader for each place and one for the login. Registration fills them and the login
 * code calls them, so that it need not know the features behind them.
 */
#include "backend/login/store_readers.h"

#include <array>

namespace {

// Constant-initialised, so that a registration finds them made whatever the order in which the
// program's files start.
constinit std::array<StoreReaders::Read, static_cast<size_t>(StoreReader::Count)> readers{};
constinit StoreReaders::ReadPlayer loginReader = nullptr;

}  // namespace

bool StoreReaders::Register(StoreReader place, Read read) {
    // A second registration for the same place replaces the first.
    readers[static_cast<size_t>(place)] = read;
    return true;
}

bool StoreReaders::RegisterLogin(ReadPlayer read) {
    loginReader = read;
    return true;
}

void StoreReaders::Run(StoreReader first, StoreReader last, const Bundle& store) {
    // Both ends are included: GoldCandyMadness to KnockbackCounter visits indexes 2 to 7. `last`
    // must stay below Count, the size of the array.
    for (auto place = static_cast<size_t>(first); place <= static_cast<size_t>(last); ++place) {
        if (readers[place]) {
            readers[place](store);
        }
    }
}

void StoreReaders::RunLogin(const Gamer& player) {
    if (loginReader) {
        loginReader(player);
    }
}

bool StoreReaders::AllRegistered() {
    return loginReader && std::ranges::all_of(readers, [](Read read) { return read != nullptr; });
}
