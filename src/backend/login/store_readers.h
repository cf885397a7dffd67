#pragma once

#include "engine/core/bundle.h"

class Gamer;

/// The features above the account that read what it loads. The account names them here, in the
/// order in which it has them read, and each feature registers its reader for its own place.
enum class StoreReader {
    // The game's store, after the chests and the quests.
    WelcomeChallengeSettings,
    VictoryChallengeSettings,
    // The player's store, after the player's records and friends.
    GoldCandyMadness,
    MapCycle,
    VictoryChallenge,
    WelcomeChallenge,
    Events,
    KnockbackCounter,
    Count,
};

class StoreReaders {
public:
    using Read = void (*)(const Bundle& store);
    using ReadPlayer = void (*)(const Gamer& player);

    /// Gives the reader of a place; returns true, for a registration at the program's start.
    static bool Register(StoreReader place, Read read);
    /// Gives a place the reader that hands the store to a feature's one instance:
    /// `RegisterMember<&EventsModule::LoadUserValue>(StoreReader::Events)`.
    template <auto read>
    static bool RegisterMember(StoreReader place) {
        return Register(place, [](const Bundle& store) { ReadInto(read, store); });
    }
    /// Gives what reads the player who has just logged in, before the account's stores are read.
    static bool RegisterLogin(ReadPlayer read);

    /// Has the places from `first` to `last` read the store, in order. A place without a reader
    /// is passed over.
    static void Run(StoreReader first, StoreReader last, const Bundle& store);
    static void RunLogin(const Gamer& player);

    /// Whether every place has its reader.
    static bool AllRegistered();

private:
    template <class Feature>
    static void ReadInto(void (Feature::*read)(const Bundle&), const Bundle& store) {
        ((*Feature::Instance()).*read)(store);
    }
};
