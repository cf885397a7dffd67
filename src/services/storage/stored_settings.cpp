#include "services/storage/stored_settings.h"

#include <map>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/storage/database.h"
#include "services/storage/stored_file.h"

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::optional<Database> file;
    StoredFile found;
};

Store& TheStore() {
    static Store store;
    return store;
}

Value ValueIn(const Statement& row, int column) {
    switch (row.TypeOf(column)) {
        case Statement::Type::Integer:
            return static_cast<int>(row.Integer(column));
        case Statement::Type::Real:
            return static_cast<float>(row.Real(column));
        default:
            return row.Text(column);
    }
}

// The value column has no type, so that each value keeps its own.
constexpr const char* kTable = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)";

/// A file that SQLite makes is empty until its first write, and a game that opens the folder at
/// that moment would take it for one whose values were lost and set it aside under the other's
/// feet. So a new file is written whole under another name and linked into place; when another
/// game placed one first, that one is opened.
void PlaceNew(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error) || error) {
        return;
    }
    Database made = Database::InMemory();
    made.Execute(kTable);
    Database::PlaceNew(path, made.Image());
}

Store Load(const std::filesystem::path& path) {
    PlaceNew(path);
    Store store{.file = Database::Open(path)};
    store.file->Execute(kTable);
    Statement rows = store.file->Query("SELECT key, value FROM settings");
    while (rows.Step()) {
        store.values[rows.Text(0)] = ValueIn(rows, 1);
    }
    return store;
}

/// A full disk is no reason to stop playing: the change still holds for this run.
void Write(std::string_view sql, const auto&... values) {
    try {
        if (TheStore().file) {
            TheStore().file->Run(sql, values...);
        }
    } catch (const StorageError& error) {
        Log::Warning(Format("A setting could not be stored: {0}", error.what()));
    }
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = TheStore().values.find(key);
    return found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = Find<T>(key);
    return value ? *value : fallback;
}

template <class T>
void Set(std::string_view key, const T& value) {
    if (const T* current = Find<T>(key); current && *current == value) {
        return;
    }
    TheStore().values[std::string(key)] = value;
    Write("INSERT OR REPLACE INTO settings VALUES (?, ?)", key, value);
}

}  // namespace

void StoredSettings::Open(const std::filesystem::path& dataFolder) {
    Close();
    const std::filesystem::path path = std::filesystem::absolute(dataFolder / kFileName);
    StoredFile found = StoredFile::Examine(path);
    try {
        TheStore() = Load(path);
    } catch (const StorageError& error) {
        if (!error.isDamaged) {
            throw;
        }
        found = StoredFile::Damaged(path);
        TheStore() = Load(path);
    }
    // Whoever logs in says what became of the settings, with what that did to the account.
    TheStore().found = std::move(found);
}

StoredFile StoredSettings::TakeFound() {
    return std::exchange(TheStore().found, {.name = kFileName});
}

void StoredSettings::Close() {
    TheStore() = {};
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

void StoredSettings::DeleteKey(std::string_view key) {
    TheStore().values.erase(std::string(key));
    Write("DELETE FROM settings WHERE key = ?", key);
}
