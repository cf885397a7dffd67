#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
class KeptStatements;

/// A database operation failed. The text is one line, fit to be shown.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& text, bool isDamaged = false)
        : std::runtime_error(text), isDamaged(isDamaged) {}

    /// The file's contents are at fault, rather than the disk, a lock or the statement.
    bool isDamaged;
};

/// One prepared statement and the row it stands on. Columns count from 0.
class Statement {
public:
    enum class Type { Null, Integer, Real, Text };

    /// Moves to the next row; false once there is none.
    bool Step();
    /// Back to before the first row, with the same values, so that it can be stepped again
    /// without being prepared again. It also ends the read that stepping began.
    void Rewind();

    Type TypeOf(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    /// Gives the statement back to the database that prepared it, for the next use of the same
    /// text, or finalizes it once that database is gone.
    struct Finalizer {
        std::weak_ptr<KeptStatements> keeper;
        void operator()(sqlite3_stmt* statement) const;
    };

    Statement(sqlite3* database, std::string_view sql,
              const std::shared_ptr<KeptStatements>& keeper = {});

    void Bind(int position, std::integral auto value) { BindInteger(position, value); }
    void Bind(int position, double value);
    void Bind(int position, std::string_view value);
    void Bind(int position, std::nullopt_t);
    void BindInteger(int position, std::int64_t value);
    void Check(int result) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> handle;
};

/// A connection to one SQLite database. Every failure throws a `StorageError`.
///
///     database.Run("INSERT INTO scores VALUES (?, ?)", name, 12);
///     Statement rows = database.Query("SELECT points FROM scores WHERE name = ?", name);
///     while (rows.Step()) { total += rows.Integer(0); }
class Database {
public:
    /// Opens the file, creating it and its folder if need be. A damaged file is left untouched and
    /// gives an error with `isDamaged` set. `accept` sees the file before anything is written to
    /// it, and throws to leave a file that is not wanted as it was.
    static Database Open(const std::filesystem::path& file,
                         const std::function<void(Database&)>& accept = {});
    /// A database that ends with this object.
    static Database InMemory();

    /// Writes `image` (what `Image` gave) as the database file `file`, unless there is a file
    /// there already, which is left as it was. False when nothing was written.
    static bool PlaceNew(const std::filesystem::path& file, std::string_view image);

    /// Renames a closed database file, with its journal, to a name that nothing has yet.
    /// Returns the new name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    /// Runs any number of statements that take no values.
    void Execute(const std::string& script);

    /// Prepares one statement, with the values (whole numbers, reals, texts, `std::nullopt`) in the
    /// places of its question marks. It must not outlive the database.
    Statement Query(std::string_view sql, const auto&... values) {
        Statement statement(handle.get(), sql, kept);
        [[maybe_unused]] int position = 0;
        (statement.Bind(++position, values), ...);
        return statement;
    }

    /// Runs one statement to its end. Returns how many rows it inserted, changed or deleted.
    int Run(std::string_view sql, const auto&... values) { return Finish(Query(sql, values...)); }

    /// The whole database as the bytes of a file that opens with a write-ahead log.
    std::string Image();

private:
    friend class Transaction;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    explicit Database(const std::string& name);

    void Verify();
    int Finish(Statement statement);

    std::unique_ptr<sqlite3, Closer> handle;
    /// The statements that have been used and wait for their text to come again: preparing one
    /// costs more than most of them take to run. Freed before the connection closes.
    std::shared_ptr<KeptStatements> kept;
};

/// Makes the changes of a scope count all together or not at all: they are undone unless `Commit`
/// is reached. Transactions nest; only the outermost one makes its changes last.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database;
    bool isOutermost;
    bool isCommitted = false;
};
