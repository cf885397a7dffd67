#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "services/storage/stored_file.h"

/// Keeps secrets (the gamer secret, a network's token) apart from the ordinary stored settings.
class CredentialStore {
public:
    enum class Keyring {
        Use,    ///< The desktop's keyring where one answers, otherwise the file.
        Avoid,  ///< Only the file: for tools and tests, which must not touch the user's keyring.
    };

    /// Chooses the store that `Current` gives. Done once, at launch.
    static void Use(std::shared_ptr<CredentialStore> store);
    static CredentialStore& Current();

    /// Each data folder has secrets of its own. The file is readable by its owner alone; an empty
    /// or damaged one is set aside at once, and `TakeFound` tells.
    CredentialStore(const std::filesystem::path& dataFolder, Keyring keyring);

    /// The empty text when there is none.
    std::string Get(const std::string& key) const;
    /// False, after a logged error, when the secret could be kept nowhere.
    bool Set(const std::string& key, const std::string& secret);
    /// All at once, in one write of the file where it keeps them: an account's id and its secret.
    bool Set(const std::map<std::string, std::string>& secrets);
    void Delete(const std::string& key);

    /// How the file was found when the store was made, once: it is whole from then on. Where the
    /// keyring keeps the secrets, a missing file is nothing amiss.
    StoredFile TakeFound();

private:
    std::filesystem::path dataFolder;
    Keyring keyring;
    StoredFile found;
    /// Each secret as this game last read or wrote it (empty once deleted), so that it goes on
    /// with its own account whatever another game on the same folder writes meanwhile.
    mutable std::map<std::string, std::string, std::less<>> known;
    mutable bool hasReadFile = false;
    /// The secrets that this game wrote to the file, laid over what it holds at each write.
    std::map<std::string, std::string, std::less<>> inFile;
};
