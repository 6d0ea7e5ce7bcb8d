#pragma once
// Stored preferences: 32-bit ints, 32-bit floats and UTF-8 strings by key, kept in one SQLite
// file (prefs.db) in the data folder. Reads are served from memory; writes land in memory at
// once and reach the file on commit(), which the engine calls at the end of every frame and on
// quit or pause. All of a frame's writes go into one transaction, and a frame without writes
// touches the file not at all. Main thread only.
//
// Types: a key holds one type at a time. Setting a key with another type replaces it, and a
// typed getter on a key of another type returns its default (getInt on a float key gives def).
//
// Failures: open() reports whether a file backs the store. A file that is not a valid store is
// renamed to prefs.db.corrupt-<n> with a warning and a fresh one is started; nothing else ever
// deletes a store file. After open nothing throws: a failed commit warns and keeps its writes
// pending for the next commit.
//
// The data folder has one writer (DataFolderLock): a second store on the same folder, in this
// process or another, plays with the stored values read-only and warns that nothing will be kept.
// The store's files are never reached through a link: a link, FIFO or other special file in place
// of prefs.db or its journal is refused with a warning, and the store keeps to memory.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs/DataFolderLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace roomie {

using PrefValue = std::variant<std::int32_t, float, std::string>;

class PrefsStore {
public:
    using WarningHandler = std::function<void(const std::string&)>;

    static constexpr const char* kFileName = "prefs.db";
    static constexpr const char* kAsideSuffix = ".corrupt-";   // + n, from 1

    // A store with no file until open() is called: values live in memory only.
    PrefsStore();
    ~PrefsStore();   // commits and closes
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Without a handler, warnings go to stderr.
    void setWarningHandler(WarningHandler handler);

    // Opens (or creates) folder/prefs.db, creating the folder if missing, and loads every value,
    // replacing whatever this store held in memory. Returns false, with a warning, when no file
    // could be had; the store then keeps working in memory only.
    bool open(const std::string& folder);
    // Commits pending writes and lets go of the file. Values stay readable in memory.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& filePath() const { return path_; }

    std::int32_t getInt(const std::string& key, std::int32_t def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    void setInt(const std::string& key, std::int32_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void setValue(const std::string& key, const PrefValue& value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    std::vector<std::string> keys() const;   // sorted
    const std::map<std::string, PrefValue>& values() const { return values_; }

    // Writes every pending change in one transaction. No pending change: no SQL at all.
    void commit();
    bool hasPendingWrites() const { return clearPending_ || !dirty_.empty(); }

    // Counters for tests and the console: transactions committed, SQL statements started.
    std::uint64_t commitCount() const { return commitCount_; }
    std::uint64_t statementCount() const { return statementCount_; }

private:
    enum class OpenResult { Ok, Invalid, Failed };

    OpenResult openFile(std::string& reason);
    OpenResult classify(int rc, std::string& reason) const;
    OpenResult checkIntegrity(std::string& reason);
    OpenResult checkIdentity(std::string& reason);
    OpenResult loadValues(std::string& reason);
    bool createSchema();
    bool prepareStatements();
    bool moveAside(const std::string& reason);
    // Loads the values of a store that can be read but not written; false when it cannot be read.
    bool readOnly(std::string& reason);
    // Why one of the store's files may not be opened (a link or special file there), or empty.
    std::string refusedFile() const;
    // The store's file as an SQLite URI: no part of a path is ever read as URI syntax.
    std::string uri(const char* parameters) const;
    void closeDb();

    bool exec(const char* sql);
    bool step(sqlite3_stmt* stmt);
    bool writePending();
    bool writeKey(const std::string& key);
    void warn(const std::string& message) const;
    std::string lastError() const;

    std::map<std::string, PrefValue> values_;
    std::set<std::string> dirty_;   // keys set or deleted since the last commit
    bool clearPending_ = false;     // a delete-all not yet written

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;

    std::string path_;
    DataFolderLock lock_;
    WarningHandler warningHandler_;
    bool failing_ = false;   // warn once per run of failed commits, not every frame
    std::uint64_t commitCount_ = 0;
    std::uint64_t statementCount_ = 0;
};

}  // namespace roomie
