/*
 * Wraps the SQLite C calls so that failures while opening, preparing, binding, stepping or
 * executing surface as DatabaseError, which makes Database::Transaction roll back. Database owns
 * the connection handle, Connection only borrows it, and a Statement owns its prepared handle
 * until it is destroyed or moved from.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

namespace vg::store {

namespace {

// The message belongs to the latest call on the connection, so this must run before another SQLite
// call replaces it. A null handle has no message to read.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw DatabaseError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Statement::Statement(sqlite3* db, const std::string& sql) : _db(db) {
    // Only the first statement in the text is compiled, as no tail pointer is passed. On failure
    // SQLite leaves _stmt null, so nothing needs finalizing.
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK)
        Fail(db, "cannot prepare \"" + sql + "\"");
}

Statement::~Statement() {
    if (_stmt) sqlite3_finalize(_stmt);
}

// Clearing the source handle keeps its destructor from finalizing the statement a second time.
Statement::Statement(Statement&& other) noexcept : _db(other._db), _stmt(std::exchange(other._stmt, nullptr)) {}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) Fail(_db, "cannot bind");
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (sqlite3_bind_double(_stmt, index, value) != SQLITE_OK) Fail(_db, "cannot bind");
    return *this;
}

Statement& Statement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which the const char* overload needs
    // because its string is a temporary.
    if (sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail(_db, "cannot bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(_stmt, index) != SQLITE_OK) Fail(_db, "cannot bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(_db, "statement failed");
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    sqlite3_reset(_stmt);
    // sqlite3_reset keeps the bound values, so they are cleared separately; parameters not bound
    // again are then NULL.
    sqlite3_clear_bindings(_stmt);
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(_stmt, column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(_stmt, column);
}

std::string Statement::Text(int column) const {
    // The text is fetched before its size because this call may convert the value. The size keeps
    // embedded zero bytes, and NULL reads as an empty string, which only IsNull tells apart.
    const auto* text = sqlite3_column_text(_stmt, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(_stmt, column)));
}

void Connection::Exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(_db);
        sqlite3_free(message);
        throw DatabaseError("\"" + sql + "\" failed: " + text);
    }
}

int64_t Connection::LastInsertId() const {
    return sqlite3_last_insert_rowid(_db);
}

int Connection::Changes() const {
    return sqlite3_changes(_db);
}

Database::Database(const std::string& path) : _path(path) {
    // NOMUTEX turns off SQLite's own locking of the connection, so callers depend on the mutex in
    // Transaction.
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string text = _db ? sqlite3_errmsg(_db) : "out of memory";
        // SQLite can hand back a handle even when opening fails, and it must still be closed.
        sqlite3_close(_db);
        throw DatabaseError("cannot open database " + path + ": " + text);
    }
    // Waits up to 5 seconds for a lock held by another connection before failing as busy.
    sqlite3_busy_timeout(_db, 5000);
    Connection connection(_db);
    try {
        // A write is on disk before the reply that reports it goes out.
        connection.Exec("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
    } catch (...) {
        // A throwing constructor gets no destructor call, so the handle is closed here.
        sqlite3_close(_db);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(_db);
}

void Database::Rollback() noexcept {
    // The result is ignored because SQLite may already have ended the transaction itself, and the
    // first exception is the one to report.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace vg::store
