#include "services/sign_in/credential_store.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/bundle.h"
#include "engine/core/log.h"
#include "services/sign_in/keyring.h"

namespace {

constexpr const char* kFileName = "credentials.json";

std::shared_ptr<CredentialStore> chosen;

/// Null when the file is missing or cannot be read.
Bundle ReadSecrets(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return Bundle::Parse(text.str()).value_or(Bundle());
}

/// Replaces the file in one step, so that a crash leaves the old secrets or the new ones.
bool WriteSecrets(const std::filesystem::path& file, const Bundle& secrets) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // mkstemp creates the file for its owner alone, so it is never open to others.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        return false;
    }
    const std::string text = secrets.ToJson();
    const bool isWritten =
        write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    close(descriptor);
    if (!isWritten || rename(draft.c_str(), file.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    return true;
}

using Written = std::map<std::string, std::string, std::less<>>;

/// What the file holds, with this game's own writes laid over it: another game that started on
/// the same folder may have written it since, and each write must leave one game's secrets whole
/// rather than a mix of two accounts'.
Bundle OwnFile(const std::filesystem::path& file, const Written& written) {
    Bundle secrets = ReadSecrets(file);
    for (const auto& [key, secret] : written) {
        secrets.Set(key, secret);
    }
    return secrets;
}

void EraseFromFile(const std::filesystem::path& file, Written& written, const std::string& key) {
    const bool wasWritten = written.erase(key) > 0;
    Bundle secrets = OwnFile(file, written);
    if (!wasWritten && !secrets.Has(key)) {
        return;
    }
    secrets.Remove(key);
    if (!WriteSecrets(file, secrets)) {
        Log::Error("Could not remove " + key + " from " + file.string());
    }
}

}  // namespace

void CredentialStore::Use(std::shared_ptr<CredentialStore> store) {
    chosen = std::move(store);
}

CredentialStore& CredentialStore::Current() {
    if (!chosen) {
        throw std::logic_error("no credential store was chosen at launch");
    }
    return *chosen;
}

CredentialStore::CredentialStore(const std::filesystem::path& dataFolder, Keyring keyring)
    : dataFolder(std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder))),
      keyring(keyring) {
    const std::filesystem::path file = this->dataFolder / kFileName;
    found = StoredFile::Examine(file);
    if (found.state == StoredFile::State::Whole && !ReadSecrets(file).IsObject()) {
        found = StoredFile::Damaged(file);
    }
}

StoredFile CredentialStore::TakeFound() {
    return std::exchange(found, {.name = kFileName});
}

std::string CredentialStore::Get(const std::string& key) const {
    if (!hasReadFile) {
        // Read whole, at once: what one write left in it belongs together, as an account's id and
        // its secret do, and another game may write it again between two secrets read apart.
        const Bundle secrets = ReadSecrets(dataFolder / kFileName);
        if (secrets.IsObject()) {
            for (const auto& [name, secret] : secrets.AsObject()) {
                known.emplace(name, secret.AsString());
            }
        }
        hasReadFile = true;
    }
    if (const auto mine = known.find(key); mine != known.end()) {
        return mine->second;
    }
    // The file comes first: it holds a secret only if the keyring was away at the latest write.
    if (keyring == Keyring::Avoid) {
        return known[key];
    }
    return known[key] = DesktopKeyring::Find(dataFolder, key).value_or("");
}

bool CredentialStore::Set(const std::string& key, const std::string& secret) {
    return Set({{key, secret}});
}

bool CredentialStore::Set(const std::map<std::string, std::string>& secrets) {
    bool isKept = true;
    Bundle inTheFile = OwnFile(dataFolder / kFileName, inFile);
    bool isChanged = false;
    for (const auto& [key, secret] : secrets) {
        if (keyring == Keyring::Use && DesktopKeyring::Store(dataFolder, key, secret)) {
            if (inFile.erase(key) > 0 || inTheFile.Has(key)) {
                inTheFile.Remove(key);
                isChanged = true;
            }
        } else if (inTheFile[key] != secret) {
            inTheFile.Set(key, secret);
            inFile[key] = secret;
            isChanged = true;
        } else {
            inFile[key] = secret;
        }
    }
    // One write for all of them, so that no reader ever finds one without the others.
    if (isChanged && !WriteSecrets(dataFolder / kFileName, inTheFile)) {
        Log::Error("Could not store secrets in " + (dataFolder / kFileName).string());
        for (const auto& [key, secret] : secrets) {
            inFile.erase(key);
        }
        isKept = false;
    }
    if (isKept) {
        for (const auto& [key, secret] : secrets) {
            known[key] = secret;
        }
    }
    return isKept;
}

void CredentialStore::Delete(const std::string& key) {
    EraseFromFile(dataFolder / kFileName, inFile, key);
    if (keyring == Keyring::Use) {
        DesktopKeyring::Erase(dataFolder, key);
    }
    known[key].clear();
}
