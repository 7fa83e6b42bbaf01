#pragma once
// The local service's SQLite database: one connection, used by one caller at a time. Every read
// and write goes through Transaction(), so a purchase or a redemption either happens whole or
// not at all, also when the process dies half-way (SQLite's journal rolls it back on the next open).

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace vg::store {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A prepared statement. Parameters are numbered from 1, result columns from 0.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, const std::string& value);
    Statement& Bind(int index, const char* value) { return Bind(index, std::string(value)); }
    Statement& BindNull(int index);

    // Runs the statement up to its next row: true while a row is there to read.
    bool Step();
    // Steps through to the end (for statements without rows).
    void Run();
    // Clears the bindings and starts over, for running it again.
    void Reset();

    bool IsNull(int column) const;
    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

// What a transaction works on; only valid inside Database::Transaction.
class Connection {
public:
    explicit Connection(sqlite3* db) : _db(db) {}

    // Runs one or more statements without parameters.
    void Exec(const std::string& sql);
    Statement Prepare(const std::string& sql) { return Statement(_db, sql); }
    int64_t LastInsertId() const;
    // Rows changed by the last insert, update or delete.
    int Changes() const;

private:
    sqlite3* _db;
};

class Database {
public:
    // Opens the file, creating it when missing; ":memory:" gives a private in-memory database.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const { return _path; }

    // Runs `work(Connection&)` alone on the connection inside one transaction: committed when it
    // returns, rolled back when it throws (the exception goes on to the caller).
    template <class Work>
    auto Transaction(Work&& work) -> decltype(work(std::declval<Connection&>())) {
        std::lock_guard lock(_mutex);
        Connection connection(_db);
        connection.Exec("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(work(connection))>) {
                work(connection);
                connection.Exec("COMMIT");
            } else {
                auto result = work(connection);
                connection.Exec("COMMIT");
                return result;
            }
        } catch (...) {
            Rollback();
            throw;
        }
    }

private:
    void Rollback() noexcept;

    std::string _path;
    sqlite3* _db = nullptr;
    std::mutex _mutex;
};

}  // namespace vg::store
