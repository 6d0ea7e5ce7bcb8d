/*
 * Drives PrefsStore against real files in a temporary folder and checks what a later store reads
 * back, what the folder holds and which warnings were raised. Setters and deletes change memory at
 * once and reach the file on commit(), close() or destruction, so a store is normally closed
 * before the next one reads the file. Tests that need a kill, a size limit or a lesser user fork a
 * child; it reports through its exit status or signal, and the parent then looks at the disk.
 * Damaged and planted files come from two tables, each run through one parameterized test body.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

namespace roomie {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderSize = 100;          // bytes of the SQLite file header
constexpr std::size_t kUserVersionOffset = 60;    // bytes into the header
constexpr std::size_t kApplicationIdOffset = 68;  // bytes into the header
constexpr std::size_t kTextEncodingOffset = 56;   // bytes into the header
constexpr std::size_t kPageSize = 4096;           // bytes, SQLite's default

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Binary contents compared without printing them.
::testing::AssertionResult holdsBytes(const fs::path& path, const std::string& bytes) {
    const std::string actual = readFile(path);
    if (actual == bytes) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " holds " << actual.size() << " other bytes, expected "
                                         << bytes.size();
}

// The temporary stream closes at the end of the statement, so the bytes can be read back as soon
// as this returns. The parent folder must exist; a failed open is not reported.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The seed is fixed, so a longer result begins with the bytes of a shorter one: garbage(8192)
// starts with garbage(4096).
std::string garbage(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    return bytes;
}

// A well-formed store file holding the given number of string keys, closed and checkpointed.
void writeValidStore(const fs::path& dir, int keyCount) {
    PrefsStore store;
    ASSERT_TRUE(store.open(dir.string()));
    // Values are 40 equal letters that cycle through the alphabet: key0 holds a's, key25 z's and
    // key26 a's again.
    for (int i = 0; i < keyCount; ++i)
        store.setString("key" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
    store.close();
    // With no journal left, the database file alone holds the content, so a case that edits its
    // bytes is not undone by pages replayed from a journal.
    ASSERT_FALSE(fs::exists(dir / (std::string(PrefsStore::kFileName) + "-wal")));
}

// The store's folder sits one level below root_, which leaves room for files outside it that
// TearDown() still removes.
class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the chosen name over the X's, so this must be a writable array and is
        // copied to root_ only afterwards.
        char pattern[] = "/tmp/prefs-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        dir_ = root_ / "data";   // missing on purpose: open() creates it
    }
    void TearDown() override { fs::remove_all(root_); }

    // Opens a store on dir_ that records its warnings in warnings_.
    std::unique_ptr<PrefsStore> openStore() {
        auto store = std::make_unique<PrefsStore>();
        // Set before open() so that warnings raised while opening are recorded too. The lambda
        // holds the fixture's pointer, so the store must not outlive the test.
        store->setWarningHandler([this](const std::string& w) { warnings_.push_back(w); });
        // ASSERT_ macros return without a value and cannot be used here; a failed open is recorded
        // and the caller still gets the store.
        EXPECT_TRUE(store->open(dir_.string()));
        return store;
    }

    fs::path dbPath() const { return dir_ / PrefsStore::kFileName; }
    fs::path asidePath(int n) const { return dbPath().string() + PrefsStore::kAsideSuffix + std::to_string(n); }

    fs::path root_;
    fs::path dir_;
    std::vector<std::string> warnings_;
};

TEST_F(PrefsStoreTest, ValuesSurviveReopenWithTheirTypes) {
    const std::string utf8 = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xe2\x9c\x93";   // Cyrillic and a check mark
    // The explicit length keeps the zero byte and the b; built from the literal alone the string
    // would end after the a.
    const std::string withNul("a\0b", 3);
    {
        auto store = openStore();
        store->setInt("intMin", std::numeric_limits<std::int32_t>::min());
        store->setInt("intMax", std::numeric_limits<std::int32_t>::max());
        store->setFloat("half", 0.5f);
        store->setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->setFloat("negZero", -0.0f);
        store->setFloat("inf", std::numeric_limits<float>::infinity());
        store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->setString("utf8", utf8);
        store->setString("nul", withNul);
        store->setString("empty", "");
        // The second write changes the type of an existing key, and the later string has to
        // replace the integer in memory and in the file.
        store->setInt("retyped", 7);
        store->setString("retyped", "now a string");
        store->setInt("gone", 1);
        // Puts "gone" in the file first, so the delete that follows has a stored row to remove and
        // is not merely cancelling an unsaved write.
        store->commit();
        store->deleteKey("gone");
        // Reads are served from memory before any commit.
        EXPECT_FALSE(store->hasKey("gone"));
        EXPECT_EQ(store->getString("retyped"), "now a string");
    }   // the destructor commits the delete

    auto store = openStore();
    EXPECT_EQ(store->getInt("intMin"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->getInt("intMax"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->getFloat("half"), 0.5f);
    EXPECT_EQ(store->getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // -0.0f compares equal to 0.0f, so only the sign bit tells them apart. The positive default
    // makes a missing key fail here as well.
    EXPECT_TRUE(std::signbit(store->getFloat("negZero", 1.0f)));
    EXPECT_EQ(store->getFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->getFloat("nan")));
    EXPECT_EQ(store->getString("utf8"), utf8);
    EXPECT_EQ(store->getString("nul"), withNul);
    EXPECT_TRUE(store->hasKey("empty"));
    // Getting "" and not "def" shows that a stored empty string is different from an absent key.
    EXPECT_EQ(store->getString("empty", "def"), "");
    EXPECT_EQ(store->getString("retyped"), "now a string");
    EXPECT_FALSE(store->hasKey("gone"));
    // Keys come back sorted by their characters, not in the order they were set: "intMax" precedes
    // "intMin", and "nan" precedes "negZero".
    const std::vector<std::string> expectedKeys = {"empty", "half", "inf", "intMax", "intMin", "nan",
                                                   "negZero", "nul", "retyped", "tiny", "utf8"};
    EXPECT_EQ(store->keys(), expectedKeys);
    EXPECT_TRUE(warnings_.empty());
}

// Getters do not convert between types: 2.5f read as an int gives the default -1, not 2. The
// checks on values() show that such a read leaves the stored value and its type alone.
TEST_F(PrefsStoreTest, TypedGetterOnAnotherTypeReturnsTheDefault) {
    PrefsStore store;   // memory only
    store.setFloat("f", 2.5f);
    store.setInt("i", 3);
    store.setString("s", "x");
    EXPECT_EQ(store.getInt("f", -1), -1);
    EXPECT_EQ(store.getString("f", "def"), "def");
    EXPECT_EQ(store.getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.getInt("s", -1), -1);
    EXPECT_EQ(store.getInt("missing", -1), -1);
    ASSERT_EQ(store.values().size(), 3u);
    EXPECT_EQ(store.values().at("f"), PrefValue(2.5f));
    EXPECT_EQ(store.values().at("s"), PrefValue(std::string("x")));
}

TEST_F(PrefsStoreTest, DeleteAllReachesTheFileWithWritesOfTheSameFrame) {
    {
        auto store = openStore();
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->commit();
        // The file already holds a and b. The next commit has to clear them before it writes c, or
        // c would be lost with them.
        store->deleteAll();
        store->setInt("c", 3);
        EXPECT_EQ(store->keys(), std::vector<std::string>{"c"});
        store->commit();
    }
    {
        auto store = openStore();
        EXPECT_EQ(store->keys(), std::vector<std::string>{"c"});
        // No commit() follows, so the destructor alone must carry the deletion to the file.
        store->deleteAll();
    }
    EXPECT_TRUE(openStore()->keys().empty());
}

TEST_F(PrefsStoreTest, OneTransactionPerFrameAndNoSqlInAnIdleFrame) {
    auto store = openStore();
    // Opening may commit on its own, so later counts are taken relative to this one.
    const std::uint64_t commitsAtOpen = store->commitCount();
    for (int i = 0; i < 10; ++i) store->setInt("k" + std::to_string(i), i);
    store->commit();
    EXPECT_EQ(store->commitCount(), commitsAtOpen + 1);

    // Neither an idle commit nor a write of an unchanged value may run SQL. The loop left k3 at 3,
    // so setting 3 again leaves nothing pending, while setting 4 further down costs exactly one
    // more commit.
    const std::uint64_t statements = store->statementCount();
    store->commit();
    store->setInt("k3", 3);   // the value it already holds
    store->commit();
    EXPECT_FALSE(store->hasPendingWrites());
    EXPECT_EQ(store->statementCount(), statements);
    EXPECT_EQ(store->commitCount(), commitsAtOpen + 1);

    store->setInt("k3", 4);
    store->commit();
    EXPECT_EQ(store->commitCount(), commitsAtOpen + 2);
}

// One damaged file: make() builds it at db inside the existing folder dir, and movedAside says
// whether opening must rename it or accept it as a new store. The name becomes part of the test's
// name, so it may hold only letters and digits.
struct CorruptCase {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& db)> make;
    bool movedAside;
};

class PrefsStoreCorruptTest : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

void patchHeader(const fs::path& db, std::size_t offset, std::uint32_t value) {
    std::string bytes = readFile(db);
    // Guards the indexing below against a short file. A failed ASSERT_ leaves only this helper,
    // not the test that called it.
    ASSERT_GT(bytes.size(), kHeaderSize);
    // The highest byte goes first: 99 is stored as 00 00 00 63 in hex, and 0x12345678 as 12 34 56
    // 78.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * (3 - i)));   // big-endian
    writeFile(db, bytes);
}

const CorruptCase kCorruptCases[] = {
    {"GarbageBytes", [](const fs::path&, const fs::path& db) { writeFile(db, garbage(3 * kPageSize)); }, true},
    {"PlainText", [](const fs::path&, const fs::path& db) { writeFile(db, "coinsCount=100\n"); }, true},
    {"ForeignDatabase",
     [](const fs::path& dir, const fs::path& db) {
         // Starting from a valid store leaves the patched field as the only possible reason for
         // rejection; the next two cases do the same.
         writeValidStore(dir, 3);
         patchHeader(db, kApplicationIdOffset, 0x12345678);
     },
     true},
    {"UnknownSchemaVersion",
     [](const fs::path& dir, const fs::path& db) {
         writeValidStore(dir, 3);
         patchHeader(db, kUserVersionOffset, 99);
     },
     true},
    {"UnknownTextEncoding",
     [](const fs::path& dir, const fs::path& db) {
         writeValidStore(dir, 3);
         patchHeader(db, kTextEncodingOffset, 0x1F1F1F1F);   // SQLite: "unsupported file format"
     },
     true},
    {"TableMissing",
     [](const fs::path& dir, const fs::path& db) {
         writeValidStore(dir, 3);
         // The schema lives on page 1; renaming the table in place keeps the file well-formed.
         std::string bytes = readFile(db);
         // Both words have five letters, so no offset in the page moves. Each replacement removes
         // the match at that position, so the search goes on to the next one; npos is larger than
         // kPageSize and ends the loop.
         for (std::size_t at = bytes.find("prefs"); at < kPageSize; at = bytes.find("prefs", at))
             bytes.replace(at, 5, "other");
         writeFile(db, bytes);
     },
     true},
    {"TruncatedToHalf",
     [](const fs::path& dir, const fs::path& db) {
         // 400 values of 40 characters are 16,000 bytes and fill several pages, so half the file
         // keeps an intact header but lacks pages that the database refers to.
         writeValidStore(dir, 400);
         fs::resize_file(db, fs::file_size(db) / 2);
     },
     true},
    {"TruncatedInsideHeader",
     [](const fs::path& dir, const fs::path& db) {
         writeValidStore(dir, 3);
         // Leaves 50 of the 100 header bytes, too few to be read as a database at all.
         fs::resize_file(db, kHeaderSize / 2);
     },
     true},
    {"BlobKey",
     [](const fs::path& dir, const fs::path& db) {
         writeValidStore(dir, 3);
         sqlite3* raw = nullptr;
         ASSERT_EQ(sqlite3_open(db.string().c_str(), &raw), SQLITE_OK);
         // The bytes of "coinsCount" as a BLOB: a key the game never writes.
         const char* sql = "INSERT INTO prefs VALUES (X'636F696E73436F756E74', 0, 250)";
         // An EXPECT_ and not an ASSERT_, so the connection is closed even when the insert fails.
         EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(raw);
     },
     true},
    {"KeysOutOfOrder",
     [](const fs::path& dir, const fs::path& db) {
         writeValidStore(dir, 3);
         // Renaming the first key of the data page in place leaves every page well-formed but
         // its keys unsorted: a write of an existing key would add a second row beside it.
         std::string bytes = readFile(db);
         // The search starts after page 1, which holds the schema. Changing the digit turns key0,
         // key1, key2 into key9, key1, key2, which is no longer ascending.
         const std::size_t at = bytes.find("key0", kPageSize);
         ASSERT_NE(at, std::string::npos);
         bytes[at + 3] = '9';
         writeFile(db, bytes);
     },
     true},
    {"DirectoryInItsPlace", [](const fs::path&, const fs::path& db) { fs::create_directories(db / "inside"); }, true},
    {"EmptyFileIsANewStore", [](const fs::path&, const fs::path& db) { writeFile(db, ""); }, false},
};

TEST_P(PrefsStoreCorruptTest, InvalidFileIsMovedAsideAndAFreshStoreStarts) {
    fs::create_directories(dir_);
    GetParam().make(dir_, dbPath());
    warnings_.clear();
    // A directory has no bytes to compare, so for that case the test checks that its inner folder
    // moved along with it.
    const bool wasFile = fs::is_regular_file(dbPath());
    const std::string original = wasFile ? readFile(dbPath()) : "";

    auto store = openStore();
    ASSERT_TRUE(store->isOpen());
    EXPECT_TRUE(store->keys().empty());
    if (GetParam().movedAside) {
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find("not a valid store"), std::string::npos) << warnings_[0];
        ASSERT_TRUE(fs::exists(asidePath(1)));
        if (wasFile) EXPECT_TRUE(holdsBytes(asidePath(1), original));
        else EXPECT_TRUE(fs::exists(asidePath(1) / "inside"));
    } else {
        EXPECT_TRUE(warnings_.empty());
        EXPECT_FALSE(fs::exists(asidePath(1)));
    }

    // The replacement must be a working store, not just an empty one: a value has to survive
    // closing and reopening.
    store->setInt("coins", 42);
    store.reset();
    auto reopened = openStore();
    EXPECT_EQ(reopened->getInt("coins"), 42);
    // A second aside file would mean that the reopen had rejected the store created a moment ago.
    EXPECT_FALSE(fs::exists(asidePath(2)));
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsStoreCorruptTest, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, AsideFilesAreNeverOverwrittenAndTakeTheirJournal) {
    fs::create_directories(dir_);
    const std::string first = garbage(kPageSize);
    // Dropping seven bytes shifts the sequence, so the journal does not begin with the same bytes
    // as the database file and the two cannot be mistaken for each other in the checks below.
    const std::string staleJournal = garbage(2 * kPageSize).substr(7);
    writeFile(dbPath(), first);
    writeFile(dbPath().string() + "-wal", staleJournal);
    // The temporary store closes at the end of this statement. By then it has moved the garbage
    // and its journal aside and written a fresh file.
    openStore()->setInt("fresh", 1);

    // Overwrites that fresh store with text. Number 1 is taken, so this file has to become number
    // 2 while the first pair stays untouched.
    writeFile(dbPath(), "second");
    auto store = openStore();
    EXPECT_FALSE(store->hasKey("fresh"));
    EXPECT_TRUE(holdsBytes(asidePath(1), first));
    EXPECT_TRUE(holdsBytes(asidePath(1).string() + "-wal", staleJournal));
    EXPECT_TRUE(holdsBytes(asidePath(2), "second"));
    EXPECT_EQ(warnings_.size(), 2u);
}

TEST_F(PrefsStoreTest, KilledRightAfterACommitKeepsThatCommit) {
    constexpr int kFrames = 30;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // Statuses 2 and 3 mark a failed open and a kill that did not take effect; the parent accepts
    // only death by SIGKILL.
    if (child == 0) {
        PrefsStore store;
        if (!store.open(dir_.string())) _exit(2);
        for (int frame = 1; frame <= kFrames; ++frame) {
            store.setInt("frame", frame);
            store.setString("label" + std::to_string(frame % 3), "frame " + std::to_string(frame));
            store.commit();
        }
        // SIGKILL cannot be caught, so no destructor runs and whatever the parent finds was put
        // there by commit().
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // The killed child may leave a journal behind. Opening must recover from it silently and not
    // treat the store as damaged.
    auto store = openStore();
    EXPECT_EQ(store->getInt("frame"), kFrames);
    // Labels rotate by frame % 3, so the last three frames decide them: 30 wrote label0, 28 wrote
    // label1 and 29 wrote label2.
    EXPECT_EQ(store->getString("label0"), "frame 30");
    EXPECT_EQ(store->getString("label1"), "frame 28");
    EXPECT_EQ(store->getString("label2"), "frame 29");
    EXPECT_TRUE(warnings_.empty());
}

// The file-size limit makes the journal write fail the way a full disk would. It runs in a child
// so the limit cannot leak into other tests.
TEST_F(PrefsStoreTest, FailedCommitWarnsOnceAndRetriesUntilItLands) {
    constexpr rlim_t kTightLimit = 64 * 1024;   // bytes, above the files of an empty store
    const std::string big(1024 * 1024, 'x');    // bytes, far past the limit
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Without this the oversized write would end the child with a signal and commit() would
        // have no error to handle.
        signal(SIGXFSZ, SIG_IGN);
        {
            auto store = openStore();
            store->setInt("small", 1);
            // Stored under the normal limit, so the file has a good earlier state before writes
            // begin to fail.
            store->commit();

            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit tight = saved;
            // Only the soft limit drops. The hard limit stays, which lets the child raise the soft
            // one again without privileges.
            tight.rlim_cur = kTightLimit;
            setrlimit(RLIMIT_FSIZE, &tight);
            store->setString("big", big);
            store->setInt("small", 2);
            store->commit();
            // Fails like the commit before it, but must not add a warning. The writes stay
            // pending, and reads already return the new values from memory.
            store->commit();
            EXPECT_TRUE(store->hasPendingWrites());
            EXPECT_EQ(store->getInt("small"), 2);
            EXPECT_EQ(warnings_.size(), 1u);
            EXPECT_NE(warnings_.empty() ? std::string::npos : warnings_[0].find("commit failed"), std::string::npos);

            setrlimit(RLIMIT_FSIZE, &saved);
            // Nothing is set again here: the retry has to write both kept values by itself. The
            // warning count rises to two once it succeeds.
            store->commit();
            EXPECT_FALSE(store->hasPendingWrites());
            EXPECT_EQ(warnings_.size(), 2u);
        }
        auto reopened = openStore();
        EXPECT_EQ(reopened->getInt("small"), 2);
        EXPECT_EQ(reopened->getString("big"), big);
        // Failed EXPECT_ checks are recorded in the child's own memory, so the exit status has to
        // carry them to the parent. _exit() also skips TearDown(), leaving the folder to the
        // parent.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above";
}

TEST_F(PrefsStoreTest, UnusableFolderLeavesAWorkingMemoryStore) {
    writeFile(root_ / "plainFile", "x");
    PrefsStore store;
    store.setWarningHandler([this](const std::string& w) { warnings_.push_back(w); });
    // A path that runs through a plain file cannot be created by any user, so this fails for root
    // as well.
    EXPECT_FALSE(store.open((root_ / "plainFile" / "data").string()));
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(warnings_.size(), 1u);
    store.setInt("a", 5);
    store.commit();
    EXPECT_EQ(store.getInt("a"), 5);
    // With no file to write to, commit() must still clear the pending state; otherwise each later
    // frame would try again.
    EXPECT_FALSE(store.hasPendingWrites());
}

// A read-only file, then a read-only folder: the stored progress is played with, and a warning says
// it will not be saved. Runs in a child that gives up root, which would write anyway.
TEST_F(PrefsStoreTest, AReadOnlyStoreKeepsItsValuesInMemory) {
    constexpr uid_t kNobody = 65534;
    {
        auto store = openStore();
        store->setInt("coinsCount", 250);
        store->close();
    }
    // mkdtemp() gives access to the owner alone, so once the child drops root it could neither
    // enter the folder nor change modes unless it owned these paths.
    if (geteuid() == 0) {
        for (const auto& p : {root_, dir_, dbPath()}) ASSERT_EQ(chown(p.c_str(), kNobody, kNobody), 0) << p;
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group goes first: after setuid() the process would no longer have the right to
        // change it.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        fs::permissions(dbPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The first pass makes only the file read-only, the second the folder too. The second must
        // read 250 again, which shows that the 300 set in the first never reached the file.
        for (const bool folderToo : {false, true}) {
            if (folderToo)
                fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
            warnings_.clear();
            PrefsStore store;
            store.setWarningHandler([this](const std::string& w) { warnings_.push_back(w); });
            store.open(dir_.string());
            EXPECT_EQ(store.getInt("coinsCount"), 250) << "read-only folder: " << folderToo;
            store.setInt("coinsCount", 300);
            store.commit();
            EXPECT_EQ(store.getInt("coinsCount"), 300);
            ASSERT_FALSE(warnings_.empty());
            EXPECT_NE(warnings_[0].find("will not be saved"), std::string::npos) << warnings_[0];
        }
        // The parent opens the store again and expects that to succeed, and TearDown() must be
        // able to empty the folder, so write access is given back.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::permissions(dbPath(), fs::perms::owner_read | fs::perms::owner_write);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above";
    auto store = openStore();
    EXPECT_EQ(store->getInt("coinsCount"), 250) << "nothing was written";
}

// What may stand in the data folder in place of the store's files: each is refused, nothing outside
// the folder is read, created or written, and the game goes on in memory.
struct PlantedStoreFile {
    const char* name;
    const char* suffix;   // of prefs.db: "", "-wal", "-shm"
    bool fifo;            // a FIFO; else a link to `outside`
    bool outsideExists;
};

// Between them the rows cover the store file and both journals. A link whose target does not exist
// tests creation outside the folder; one whose target exists tests reading and overwriting.
const PlantedStoreFile kPlantedStoreFiles[] = {
    {"StoreLinksToAFile", "", false, true},
    {"StoreLinksToNothing", "", false, false},
    {"StoreIsAFifo", "", true, false},
    {"JournalLinksOut", "-wal", false, false},
    {"SharedMemoryLinksOut", "-shm", false, true},
};

class PrefsStorePlantedTest : public PrefsStoreTest, public ::testing::WithParamInterface<PlantedStoreFile> {};

TEST_P(PrefsStorePlantedTest, IsRefusedAndTheStoreKeepsToMemory) {
    const PlantedStoreFile& c = GetParam();
    fs::create_directories(dir_);
    // Lies beside dir_, not in it, so a store that followed the link would leave a trace here.
    const fs::path outside = root_ / "outside.db";
    const std::string before = "not the game's";
    if (c.outsideExists) writeFile(outside, before);
    const fs::path planted = dbPath().string() + c.suffix;
    if (c.fifo) ASSERT_EQ(mkfifo(planted.c_str(), 0644), 0);
    else fs::create_symlink(outside, planted);

    PrefsStore store;
    store.setWarningHandler([this](const std::string& w) { warnings_.push_back(w); });
    EXPECT_FALSE(store.open(dir_.string()));
    ASSERT_EQ(warnings_.size(), 1u);
    // The warning must name the planted file itself, suffix included, and not just the store.
    EXPECT_NE(warnings_[0].find(planted.filename().string()), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find("in memory only"), std::string::npos) << warnings_[0];
    store.setInt("coinsCount", 40);
    store.commit();
    EXPECT_EQ(store.getInt("coinsCount"), 40);
    store.close();

    // Where the link's target was missing, a file appearing here would mean that opening had
    // created it through the link.
    EXPECT_EQ(fs::exists(outside), c.outsideExists) << "nothing is created outside";
    if (c.outsideExists) EXPECT_TRUE(holdsBytes(outside, before));
    for (const char* journal : {"-wal", "-shm"})
        EXPECT_FALSE(fs::exists(outside.string() + journal));
    // symlink_status() looks at the link itself. Following it would report the target's type, or
    // nothing found when the target is missing.
    EXPECT_EQ(fs::symlink_status(planted).type(), c.fifo ? fs::file_type::fifo : fs::file_type::symlink)
        << "what was planted stays as it is";
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsStorePlantedTest, ::testing::ValuesIn(kPlantedStoreFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder reached through a link is the player's choice; only what lies in it is not followed.
TEST_F(PrefsStoreTest, AFolderReachedThroughALinkStillHoldsTheStore) {
    fs::create_directories(dir_);
    fs::create_symlink(dir_, root_ / "linked");
    {
        PrefsStore store;
        ASSERT_TRUE(store.open((root_ / "linked").string()));
        store.setInt("coinsCount", 7);
    }
    // Reads through the real path, which shows that the store wrote into the linked folder and
    // left no separate copy.
    EXPECT_EQ(openStore()->getInt("coinsCount"), 7);
}

// "file:x" is a folder named so, not an SQLite URI.
TEST_F(PrefsStoreTest, ADataFolderNamedLikeAUriIsAPath) {
    fs::create_directories(root_);
    const fs::path previous = fs::current_path();
    // The path must be relative, since an absolute one would not begin with "file:". The working
    // directory belongs to the whole process, so it is put back once the store has closed.
    fs::current_path(root_);
    {
        PrefsStore store;
        // An EXPECT_ lets the test go on after a failure, so the working directory is still
        // restored.
        EXPECT_TRUE(store.open("file:x?mode=memory"));
        store.setInt("coinsCount", 9);
    }
    fs::current_path(previous);
    EXPECT_TRUE(fs::is_regular_file(root_ / "file:x?mode=memory" / PrefsStore::kFileName));
    EXPECT_FALSE(fs::exists(root_ / "x"));
}

// One writer a folder: a second store (another copy of the game) plays with the stored values and
// keeps nothing, so neither can write over what the other stored; the first goes on as before.
TEST_F(PrefsStoreTest, ASecondStoreOnTheFolderIsReadOnlyUntilTheFirstCloses) {
    auto first = openStore();
    first->setInt("coinsCount", 100);
    first->commit();

    std::vector<std::string> secondWarnings;
    PrefsStore second;
    second.setWarningHandler([&](const std::string& w) { secondWarnings.push_back(w); });
    // open() returns false because the store cannot save, yet it has loaded the stored values.
    EXPECT_FALSE(second.open(dir_.string()));
    EXPECT_EQ(second.getInt("coinsCount"), 100);
    ASSERT_EQ(secondWarnings.size(), 1u);
    EXPECT_NE(secondWarnings[0].find("another copy of the game"), std::string::npos) << secondWarnings[0];
    EXPECT_NE(secondWarnings[0].find("will not be saved"), std::string::npos) << secondWarnings[0];

    second.setInt("coinsCount", 1100);       // a code redeemed in the second copy
    second.commit();
    first->setInt("coinsCount", 40);         // the cap bought in the first
    first->setInt("isProductBought_cap", 1);
    first->commit();
    // Closing the second store while the first is still open must neither write its 1100 nor
    // disturb the first.
    second.close();
    first.reset();
    auto after = openStore();
    // 40 is the first store's value. Finding 1100 would mean that the second had written, and 100
    // that the first had lost its commit.
    EXPECT_EQ(after->getInt("coinsCount"), 40);
    EXPECT_EQ(after->getInt("isProductBought_cap"), 1);
    after->setInt("coinsCount", 41);   // the lock went with the first store
    EXPECT_TRUE(after->isOpen());
}

}  // namespace
}  // namespace roomie
