#include "services/storage/database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unordered_map>
#include <vector>

#include "services/storage/stored_file.h"

namespace {

/// How long a statement waits for another copy of the game to finish writing.
constexpr int kBusyTimeoutMilliseconds = 2000;

[[noreturn]] void Fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    throw StorageError(sqlite3_errmsg(database), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

/// Switching to the write-ahead log needs the file to itself. Two games that open a new file at
/// the same moment both ask for that while each holds a reader's lock, and SQLite refuses one of
/// them at once, without waiting, to break the deadlock. That one lets go and asks again.
void UseWriteAheadLog(sqlite3* database) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMilliseconds);
    for (;;) {
        const int result =
            sqlite3_exec(database, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK) {
            return;
        }
        if (result != SQLITE_BUSY || std::chrono::steady_clock::now() > deadline) {
            Fail(database);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};

}  // namespace

/// Prepared statements that are not in use, by their text. The texts are the program's own, so
/// there are few; a text made anew each time is let go once the keeper is full.
class KeptStatements {
public:
    KeptStatements() = default;
    KeptStatements(const KeptStatements&) = delete;
    KeptStatements& operator=(const KeptStatements&) = delete;
    ~KeptStatements() {
        for (auto& [text, statements] : idle) {
            for (sqlite3_stmt* statement : statements) {
                sqlite3_finalize(statement);
            }
        }
    }

    /// One that was prepared from the same text, or null.
    sqlite3_stmt* Take(std::string_view sql) {
        const auto found = idle.find(sql);
        if (found == idle.end() || found->second.empty()) {
            return nullptr;
        }
        sqlite3_stmt* statement = found->second.back();
        found->second.pop_back();
        return statement;
    }

    /// False if it is not kept, and must be finalized.
    bool Keep(sqlite3_stmt* statement) {
        // Resetting ends any read it began; the values bound go, as if it were new.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        const std::string_view text = sqlite3_sql(statement);
        auto found = idle.find(text);
        if (found == idle.end()) {
            if (idle.size() >= kMostTexts) {
                return false;
            }
            found = idle.emplace(std::string(text), std::vector<sqlite3_stmt*>()).first;
        }
        if (found->second.size() >= kMostOfOneText) {
            return false;
        }
        found->second.push_back(statement);
        return true;
    }

private:
    /// More texts than the game's database code holds, and more statements of one text than are
    /// ever open at once.
    static constexpr std::size_t kMostTexts = 256;
    static constexpr std::size_t kMostOfOneText = 4;

    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> idle;
};

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    const std::shared_ptr<KeptStatements> alive = keeper.lock();
    if (!alive || !alive->Keep(statement)) {
        sqlite3_finalize(statement);
    }
}

Statement::Statement(sqlite3* database, std::string_view sql,
                     const std::shared_ptr<KeptStatements>& keeper)
    : handle(nullptr, Finalizer{keeper}) {
    sqlite3_stmt* prepared = keeper ? keeper->Take(sql) : nullptr;
    if (prepared == nullptr) {
        const int length = static_cast<int>(sql.size());
        if (sqlite3_prepare_v2(database, sql.data(), length, &prepared, nullptr) != SQLITE_OK) {
            Fail(database);
        }
    }
    handle.reset(prepared);
}

bool Statement::Step() {
    const int result = sqlite3_step(handle.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Fail(sqlite3_db_handle(handle.get()));
    }
    return result == SQLITE_ROW;
}

void Statement::Rewind() {
    // The result repeats the last step's, which was reported then.
    sqlite3_reset(handle.get());
}

Statement::Type Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(handle.get(), column)) {
        case SQLITE_NULL:
            return Type::Null;
        case SQLITE_INTEGER:
            return Type::Integer;
        case SQLITE_FLOAT:
            return Type::Real;
        default:
            return Type::Text;
    }
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(handle.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(handle.get(), column);
}

std::string Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(handle.get(), column);
    if (!text) {
        return {};
    }
    return {text, text + sqlite3_column_bytes(handle.get(), column)};
}

void Statement::Bind(int position, double value) {
    Check(sqlite3_bind_double(handle.get(), position, value));
}

void Statement::Bind(int position, std::string_view value) {
    // An empty view may point nowhere, which SQLite would take for NULL.
    const char* text = value.empty() ? "" : value.data();
    Check(sqlite3_bind_text64(handle.get(), position, text, value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

void Statement::Bind(int position, std::nullopt_t) {
    Check(sqlite3_bind_null(handle.get(), position));
}

void Statement::BindInteger(int position, std::int64_t value) {
    Check(sqlite3_bind_int64(handle.get(), position, value));
}

void Statement::Check(int result) const {
    if (result != SQLITE_OK) {
        Fail(sqlite3_db_handle(handle.get()));
    }
}

void Database::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

Database::Database(const std::string& name) : kept(std::make_shared<KeptStatements>()) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(name.c_str(), &opened);
    handle.reset(opened);
    if (result != SQLITE_OK) {
        Fail(opened);
    }
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    Execute("PRAGMA foreign_keys = ON");
}

Database Database::Open(const std::filesystem::path& file,
                        const std::function<void(Database&)>& accept) {
    // A folder that cannot be made shows up below, as a file that cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    try {
        Database database(file.string());
        database.Verify();
        if (accept) {
            accept(database);
        }
        // With a write-ahead log a commit survives a crash without the frame waiting for the disk.
        // Switching to it rewrites the file's header, so it comes after the file was accepted.
        UseWriteAheadLog(database.handle.get());
        database.Execute("PRAGMA synchronous = NORMAL");
        return database;
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("cannot open {}: {}", file.string(), error.what()),
                           error.isDamaged);
    }
}

Database Database::InMemory() {
    return Database(":memory:");
}

void Database::Verify() {
    if (sqlite3_db_readonly(handle.get(), "main") == 1) {
        throw StorageError("the file cannot be written");
    }
    Statement findings = Query("PRAGMA quick_check(1)");
    if (!findings.Step() || findings.Text(0) != "ok") {
        throw StorageError("the file is damaged", true);
    }
}

bool Database::PlaceNew(const std::filesystem::path& file, std::string_view image) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string written = file.string() + ".new-XXXXXX";
    const int out = mkostemp(written.data(), O_CLOEXEC);
    if (out < 0) {
        return false;
    }
    bool isWhole = true;
    for (std::string_view rest = image; isWhole && !rest.empty();) {
        const ssize_t count = write(out, rest.data(), rest.size());
        isWhole = count > 0;
        rest.remove_prefix(isWhole ? static_cast<std::size_t>(count) : 0);
    }
    isWhole = close(out) == 0 && isWhole;
    // A link takes no name that is there already: a game that made the file meanwhile keeps it.
    const bool isPlaced = isWhole && link(written.c_str(), file.c_str()) == 0;
    unlink(written.c_str());
    return isPlaced;
}

std::string Database::Image() {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(handle.get(), "main", &size, 0);
    if (bytes == nullptr) {
        Fail(handle.get());
    }
    std::string image(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    // The file format's read and write versions: 2 is a file that keeps a write-ahead log.
    constexpr std::size_t kWriteVersion = 18;
    constexpr std::size_t kReadVersion = 19;
    constexpr char kWriteAheadLog = 2;
    if (image.size() > kReadVersion) {
        image[kWriteVersion] = kWriteAheadLog;
        image[kReadVersion] = kWriteAheadLog;
    }
    return image;
}

std::filesystem::path Database::SetAside(const std::filesystem::path& file) {
    return ::SetAside(file);
}

void Database::Execute(const std::string& script) {
    if (sqlite3_exec(handle.get(), script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(handle.get());
    }
}

int Database::Finish(Statement statement) {
    while (statement.Step()) {
    }
    return sqlite3_changes(handle.get());
}

Transaction::Transaction(Database& database)
    : database(database), isOutermost(sqlite3_get_autocommit(database.handle.get()) != 0) {
    // Taking the write lock at once keeps what the scope reads true until it commits.
    database.Run(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
}

Transaction::~Transaction() {
    if (isCommitted) {
        return;
    }
    // This fails only when an error has made SQLite roll back by itself.
    const char* undo = isOutermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested";
    sqlite3_exec(database.handle.get(), undo, nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database.Run(isOutermost ? "COMMIT" : "RELEASE nested");
    isCommitted = true;
}
