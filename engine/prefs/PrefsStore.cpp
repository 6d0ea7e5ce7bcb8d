#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <type_traits>

#include <unistd.h>

#include "engine/core/Compat.h"
#include "engine/core/DataFile.h"

namespace roomie {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kApplicationId = 0x726F6F6D;   // "room", marks the file as ours
constexpr std::int64_t kSchemaVersion = 1;
constexpr int kOpenBusyTimeoutMs = 2000;     // ms; another process may be recovering the WAL
constexpr int kCommitBusyTimeoutMs = 20;     // ms; a frame must not stall on a lock
constexpr char kSqliteMagic[] = "SQLite format 3";   // the file's first 16 bytes, NUL included
constexpr std::size_t kSqliteHeaderSize = 100;        // bytes
constexpr const char* kWalSuffix = "-wal";
constexpr const char* kShmSuffix = "-shm";

// Stored kinds are the variant's indices.
constexpr std::int64_t kKindInt = 0;
constexpr std::int64_t kKindFloat = 1;
constexpr std::int64_t kKindString = 2;
// The index is what a row's kind column holds, so reordering PrefValue would change the meaning of
// rows already on disk; these stop the build instead.
static_assert(std::is_same_v<std::variant_alternative_t<kKindInt, PrefValue>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindFloat, PrefValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindString, PrefValue>, std::string>);

// The value column has no declared type, so SQLite keeps each value as it was bound.
std::string createSchemaSql() {
    // Both header numbers and the table are written in one transaction. An interrupted creation
    // therefore leaves a file that checkIdentity() still sees as new, not one with an id but no
    // table.
    return "BEGIN;"
           "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
           "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
           "COMMIT;";
}

bool sameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    // Bitwise for floats: -0.0 must still be written over 0.0, and NaN equals itself here.
    if (const float* fa = std::get_if<float>(&a))
        return compat::BitCast<std::uint32_t>(*fa) == compat::BitCast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// A file path as the path part of an SQLite URI: the characters that would end or change it escaped.
std::string uriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control
    // characters and the shift below stays within 0 to 15. For example '?' is 0x3F and comes out
    // as "%3F".
    for (const unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A missing or empty file counts as a new store.
bool hasSqliteHeader(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size == 0) return true;
    if (size < kSqliteHeaderSize) return false;
    char magic[sizeof kSqliteMagic] = {};
    std::string error;
    const int fd = DataFile::OpenForReading(path, error);
    if (fd < 0) return true;   // let SQLite report why it cannot be read
    const auto got = ::read(fd, magic, sizeof magic);
    ::close(fd);
    return got == static_cast<ssize_t>(sizeof magic) && std::memcmp(magic, kSqliteMagic, sizeof magic) == 0;
}

// SQLite calls this as a statement starts. The context is the address of the store's
// statementCount_, so the store must stay where it is while the database is open; its deleted copy
// operations help to ensure that.
int countStatement(unsigned, void* context, void*, void*) {
    ++*static_cast<std::uint64_t*>(context);
    return 0;
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() { close(); }

void PrefsStore::setWarningHandler(WarningHandler handler) { warningHandler_ = std::move(handler); }

bool PrefsStore::open(const std::string& folder) {
    close();
    values_.clear();
    dirty_.clear();
    clearPending_ = false;
    failing_ = false;

    std::error_code ec;
    if (folder.empty() || (fs::create_directories(folder, ec), ec)) {
        warn("prefs: cannot create data folder '" + folder + "'" + (ec ? ": " + ec.message() : "") +
             "; keeping preferences in memory only");
        path_.clear();
        return false;
    }
    // The folder may be reached through links (SQLite's no-follow refuses a link anywhere in the
    // path); the files in it may not.
    const fs::path real = fs::canonical(folder, ec);
    path_ = ((ec ? fs::path(folder) : real) / kFileName).string();
    if (const std::string refused = refusedFile(); !refused.empty()) {
        warn("prefs: cannot open '" + path_ + "': " + refused + "; keeping preferences in memory only");
        return false;
    }

    std::string reason;
    if (lock_.Acquire(fs::path(path_).parent_path().string(), reason) != DataFolderLock::Result::Held) {
        std::string readReason;
        if (readOnly(readReason)) {
            warn("prefs: '" + path_ + "' cannot be written (" + reason +
                 "); playing with its stored values, but progress will not be saved");
        } else {
            warn("prefs: cannot open '" + path_ + "' (" + reason + "); keeping preferences in memory only");
        }
        return false;
    }
    OpenResult result = openFile(reason);
    if (result == OpenResult::Invalid) {
        closeDb();
        if (!moveAside(reason)) {
            values_.clear();
            return false;
        }
        result = openFile(reason);
    }
    if (result != OpenResult::Ok) {
        closeDb();
        lock_.Release();   // nothing will be written from here
        values_.clear();
        // A store we may read but not write (a read-only file or folder) still holds the player's
        // progress: play with it, and say that nothing new will be kept.
        std::string readReason;
        if (result == OpenResult::Failed && readOnly(readReason)) {
            warn("prefs: '" + path_ + "' cannot be written (" + reason +
                 "); playing with its stored values, but progress will not be saved");
            return false;
        }
        values_.clear();
        warn("prefs: cannot open '" + path_ + "': " + reason + "; keeping preferences in memory only");
        return false;
    }
    if (sqlite3_db_readonly(db_, "main") == 1)
        warn("prefs: '" + path_ + "' is read-only; playing with its stored values, but progress will not be saved");
    return true;
}

bool PrefsStore::readOnly(std::string& reason) {
    // Plainly read-only first; a folder we cannot write also refuses the WAL's shared-memory file,
    // so then read the file as it stands.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        const int rc = sqlite3_open_v2(uri(mode).c_str(), &db_,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
        OpenResult result = rc == SQLITE_OK ? checkIntegrity(reason) : classify(rc, reason);
        if (result == OpenResult::Ok) result = checkIdentity(reason);
        if (result == OpenResult::Ok) result = loadValues(reason);
        closeDb();
        if (result == OpenResult::Ok) return true;
        values_.clear();
    }
    return false;
}

std::string PrefsStore::refusedFile() const {
    for (const char* suffix : {"", kWalSuffix, kShmSuffix}) {
        const std::string file = path_ + suffix;
        const DataFile::Kind kind = DataFile::KindOf(file);
        // A folder in place of the store itself is moved aside like any other invalid store.
        const bool refused = kind == DataFile::Kind::Link || kind == DataFile::Kind::Special ||
                             (kind == DataFile::Kind::Folder && *suffix != '\0');
        if (refused) return "'" + file + "' is " + DataFile::Describe(kind);
    }
    return {};
}

std::string PrefsStore::uri(const char* parameters) const {
    // "file://" and an absolute path: a path starting "//" is not read as an authority either.
    const std::string absolute = fs::absolute(path_).string();
    return "file://" + uriPath(absolute) + parameters;
}

void PrefsStore::close() {
    if (db_) {
        commit();
        closeDb();
    }
    lock_.Release();
}

// ---- values ---------------------------------------------------------------------------------

std::int32_t PrefsStore::getInt(const std::string& key, std::int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // get_if gives null when the key holds another type, so a stored float 2.5 read as an int
    // yields def, not 2.
    const std::int32_t* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : def;
}

float PrefsStore::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PrefsStore::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void PrefsStore::setInt(const std::string& key, std::int32_t value) { setValue(key, PrefValue(value)); }

void PrefsStore::setFloat(const std::string& key, float value) { setValue(key, PrefValue(value)); }

void PrefsStore::setString(const std::string& key, const std::string& value) {
    setValue(key, PrefValue(value));
}

void PrefsStore::setValue(const std::string& key, const PrefValue& value) {
    auto it = values_.find(key);
    // Setting the same value every frame thus leaves nothing pending and costs no transaction. A
    // value of another type counts as a change, so int 1 followed by float 1.0 is written.
    if (it != values_.end() && sameValue(it->second, value)) return;   // not a change
    values_.insert_or_assign(key, value);
    dirty_.insert(key);
}

bool PrefsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefsStore::deleteKey(const std::string& key) {
    // The key is in dirty_ but no longer in values_, which is how writeKey() recognises a
    // deletion. Deleting an absent key leaves nothing to write.
    if (values_.erase(key) != 0) dirty_.insert(key);
}

void PrefsStore::deleteAll() {
    // An empty map means the file ends up empty after the pending writes anyway.
    if (values_.empty()) return;
    values_.clear();
    // One DELETE covers all earlier changes. Keys set from here on enter dirty_ again and are
    // written after it: set a, delete all, set b ends with only b in the file.
    dirty_.clear();
    clearPending_ = true;
}

std::vector<std::string> PrefsStore::keys() const {
    std::vector<std::string> result;
    result.reserve(values_.size());
    for (const auto& entry : values_) result.push_back(entry.first);
    return result;
}

// ---- commit ---------------------------------------------------------------------------------

void PrefsStore::commit() {
    if (!hasPendingWrites()) return;
    if (!db_) {   // memory only: nothing to write to
        dirty_.clear();
        clearPending_ = false;
        return;
    }
    if (writePending()) {
        dirty_.clear();
        clearPending_ = false;
        ++commitCount_;
        if (failing_) warn("prefs: commit succeeded again; pending writes are stored");
        failing_ = false;
        return;
    }
    // Copied before the rollback, because the next SQLite call on this connection can replace the
    // message.
    const std::string error = sqlite3_errmsg(db_);
    // Autocommit is off only while a transaction is open. If BEGIN itself failed, or SQLite
    // already rolled back, there is nothing to undo and ROLLBACK would be an error.
    if (!sqlite3_get_autocommit(db_)) step(rollback_);
    if (!failing_) warn("prefs: commit failed (" + error + "); keeping the writes to retry");
    failing_ = true;
}

bool PrefsStore::writePending() {
    // BEGIN IMMEDIATE takes the write lock at once, so a lock held by another process shows up
    // here, after a wait of about 20 ms, before any row is touched.
    if (!step(begin_)) return false;
    // The clear must come before the keys, or it would delete the rows just written.
    if (clearPending_ && !step(clear_)) return false;
    // A key set three times since the last commit is in the set once and is written once, with the
    // value the map holds now.
    for (const std::string& key : dirty_)
        if (!writeKey(key)) return false;
    return step(commit_);
}

bool PrefsStore::writeKey(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // SQLITE_STATIC makes SQLite use the string's own memory without copying it. That holds
        // because the key sits in dirty_ and the value in values_, and neither changes before the
        // step.
        sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return step(erase_);
    }
    const PrefValue& value = it->second;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 2, static_cast<std::int64_t>(value.index()));
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // SQLite has no NaN; NULL in a float row stands for it.
        if (std::isnan(*f)) sqlite3_bind_null(upsert_, 3);
        else sqlite3_bind_double(upsert_, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return step(upsert_);
}

bool PrefsStore::step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    // Resetting at once makes the statement ready for the next key and ends its hold on the
    // database. The result code is saved first, as that is what the caller needs.
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// ---- opening --------------------------------------------------------------------------------

PrefsStore::OpenResult PrefsStore::openFile(std::string& reason) {
    std::error_code ec;
    if (fs::exists(path_, ec) && !fs::is_regular_file(path_, ec)) {
        reason = "not a regular file";
        return OpenResult::Invalid;
    }
    // Judge foreign bytes before SQLite sees them: it would drop a journal lying beside them.
    if (!hasSqliteHeader(path_)) {
        reason = "not an SQLite file";
        return OpenResult::Invalid;
    }
    // Through a URI of our own making, so "file:x" stays a path, and never through a link.
    const int rc = sqlite3_open_v2(uri("").c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                                   nullptr);
    if (rc != SQLITE_OK) return classify(rc, reason);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, countStatement, &statementCount_);

    OpenResult result = checkIntegrity(reason);
    if (result == OpenResult::Ok) result = checkIdentity(reason);
    if (result == OpenResult::Ok && !(exec("PRAGMA journal_mode = WAL") && exec("PRAGMA synchronous = FULL"))) {
        reason = lastError();
        result = OpenResult::Failed;
    }
    if (result == OpenResult::Ok) result = loadValues(reason);
    if (result == OpenResult::Ok && !prepareStatements()) {
        reason = lastError();
        result = OpenResult::Failed;
    }
    if (result == OpenResult::Ok) sqlite3_busy_timeout(db_, kCommitBusyTimeoutMs);
    return result;
}

PrefsStore::OpenResult PrefsStore::classify(int rc, std::string& reason) const {
    reason = db_ ? lastError() : std::string(sqlite3_errstr(rc));
    // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT, so
    // Invalid, while 266 gives 10, SQLITE_IOERR, so Failed. A busy or unreadable file is thus left
    // in place.
    const int primary = rc & 0xff;
    // SQLITE_ERROR from our fixed queries means the file itself is unusable (a header naming an
    // unknown text encoding or schema format: "unsupported file format"), not that it is out of reach.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ? OpenResult::Invalid
                                                                                             : OpenResult::Failed;
}

PrefsStore::OpenResult PrefsStore::checkIntegrity(std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    // The full check, not quick_check: that one passes a page whose keys are out of order, where a
    // write lands beside the old row of its key and the next load reads the old value again.
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return classify(rc, reason);
    rc = sqlite3_step(stmt);
    OpenResult result = OpenResult::Ok;
    if (rc != SQLITE_ROW) {
        result = classify(rc, reason);
    } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The text belongs to the statement, so it is copied into verdict before the finalize
        // below.
        std::string verdict = text ? text : "";
        if (verdict != "ok") {
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');
            reason = "integrity check: " + verdict;
            result = OpenResult::Invalid;
        }
    }
    sqlite3_finalize(stmt);
    return result;
}

PrefsStore::OpenResult PrefsStore::checkIdentity(std::string& reason) {
    std::int64_t numbers[3] = {};
    const char* queries[3] = {"PRAGMA application_id", "PRAGMA user_version", "SELECT count(*) FROM sqlite_master"};
    for (int i = 0; i < 3; ++i) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, queries[i], -1, &stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) numbers[i] = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        // Checked after the finalize, so the statement is released on the error path as well.
        if (rc != SQLITE_ROW) return classify(rc, reason);
    }
    const auto [applicationId, version, objects] = numbers;
    // The object count tells a new file from a foreign one. Numbers 0, 0, 0 get our schema; 0, 0,
    // 2 is someone's database with two objects and is refused by the application id test.
    if (applicationId == 0 && version == 0 && objects == 0) {   // a new or empty file
        if (createSchema()) return OpenResult::Ok;
        reason = lastError();
        // Failed, not Invalid: the file was empty, so being unable to write to it says nothing
        // against its content and it is not moved aside.
        return OpenResult::Failed;
    }
    if (applicationId != kApplicationId) {
        reason = "not a preferences file (application id " + std::to_string(applicationId) + ")";
        return OpenResult::Invalid;
    }
    if (version != kSchemaVersion) {
        reason = "unknown schema version " + std::to_string(version);
        return OpenResult::Invalid;
    }
    return OpenResult::Ok;
}

PrefsStore::OpenResult PrefsStore::loadValues(std::string& reason) {
    values_.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        reason = "wrong schema: " + lastError();
        sqlite3_finalize(stmt);
        // A missing table or column reports SQLITE_ERROR, and this branch keeps the "wrong schema"
        // text. For other codes classify() decides and replaces the reason.
        return (rc & 0xff) == SQLITE_ERROR ? OpenResult::Invalid : classify(rc, reason);
    }
    OpenResult result = OpenResult::Ok;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Before reading it as text: that converts a BLOB key, which would then pass as TEXT.
        const bool textKey = sqlite3_column_type(stmt, 0) == SQLITE_TEXT;
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Taking the length from SQLite keeps a key with a NUL byte inside whole.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        const std::int64_t kind = sqlite3_column_int64(stmt, 1);
        const int type = sqlite3_column_type(stmt, 2);
        const std::int64_t integer = sqlite3_column_int64(stmt, 2);
        // Each row must match its kind exactly, with no conversion: kind 0 with 3000000000 exceeds
        // the 32-bit maximum 2147483647 and makes the whole file Invalid. The key is moved only in
        // branches that accept the row, so the message below can still name it.
        if (!textKey || values_.count(key) != 0) {   // a key twice: the file contradicts itself
            result = OpenResult::Invalid;
        } else if (kind == kKindInt && type == SQLITE_INTEGER &&
                   integer >= std::numeric_limits<std::int32_t>::min() &&
                   integer <= std::numeric_limits<std::int32_t>::max()) {
            values_.emplace(std::move(key), static_cast<std::int32_t>(integer));
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
            // Reverses writeKey(): NULL becomes NaN again, and a float widened to double narrows
            // back to the same value.
            const float f = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                : static_cast<float>(sqlite3_column_double(stmt, 2));
            values_.emplace(std::move(key), f);
        } else if (kind == kKindString && type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2));
            values_.emplace(std::move(key), text ? std::string(text, bytes) : std::string());
        } else {
            result = OpenResult::Invalid;
        }
        if (result != OpenResult::Ok) {
            reason = "malformed value at key '" + key + "'";
            break;
        }
    }
    // Without a bad row the loop must have ended with SQLITE_DONE; another code means reading
    // broke off and the map is incomplete.
    if (result == OpenResult::Ok && rc != SQLITE_DONE) result = classify(rc, reason);
    sqlite3_finalize(stmt);
    return result;
}

bool PrefsStore::createSchema() {
    // sqlite3_exec stops at the first statement that fails, perhaps inside the transaction;
    // closing the connection then rolls it back.
    return exec(createSchemaSql().c_str());
}

bool PrefsStore::prepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
    };
    // On a failure the statements already prepared stay in their members, where closeDb() finds
    // them.
    for (const auto& [stmt, sql] : statements)
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) return false;
    return true;
}

bool PrefsStore::moveAside(const std::string& reason) {
    std::string aside;
    std::error_code ec;
    // Takes the first free number: with .corrupt-1 present the file becomes .corrupt-2. The -wal
    // name must be free too, so an older journal is not overwritten, and symlink_status counts a
    // dangling link as taken.
    for (int n = 1;; ++n) {
        aside = path_ + kAsideSuffix + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, ec)) && !fs::exists(fs::symlink_status(aside + kWalSuffix, ec)))
            break;
    }
    // The database must be closed by now. The main file goes first, so a failed rename leaves it
    // and its journal together.
    fs::rename(path_, aside, ec);
    if (ec) {
        warn("prefs: '" + path_ + "' is not a valid store (" + reason + ") and cannot be moved aside: " +
             ec.message() + "; keeping preferences in memory only");
        return false;
    }
    // A stale journal must not be replayed into the fresh file, so it travels with its store.
    for (const char* suffix : {kWalSuffix, kShmSuffix}) {
        if (fs::exists(fs::symlink_status(path_ + suffix, ec))) fs::rename(path_ + suffix, aside + suffix, ec);
    }
    warn("prefs: '" + path_ + "' is not a valid store (" + reason + "); moved to '" + aside +
         "', starting a fresh one");
    return true;
}

void PrefsStore::closeDb() {
    // Statements go before the connection, since sqlite3_close refuses to close while any remain.
    // Finalizing null does nothing, so this also works after a partial open or when called twice.
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &clear_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void PrefsStore::warn(const std::string& message) const {
    if (warningHandler_) warningHandler_(message);
    else std::fprintf(stderr, "%s\n", message.c_str());
}

std::string PrefsStore::lastError() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

}  // namespace roomie
