/*
 * Checks that a record on disk survives failed writes, damage, values the game cannot read and a
 * killed process. The tests share one store on a scratch folder and put files or obstacles there
 * directly. What was saved is mostly judged through a second store opened afresh on the same
 * files, so nothing the first one remembers can hide a bad record.
 */
#include "platform/file_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>

#include "tests/scratch_folder.h"

using Values = stage::Store::Values;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class FileStore : public testing::Test {
protected:
    Values afterRestart() { return platform::FileStore(folder.path, "room1").read(); }

    ScratchFolder folder;
    platform::FileStore store{folder.path, "room1"};
    const Values first{{"coins", 7.0}, {"day", {}}, {"open", true}}, second{{"coins", 8.0}};
};

TEST_F(FileStore, AFailedWriteKeepsTheOldRecordAndTheNextTriesAgain) {
    store.write(first);
    // A directory under the name of the new file makes the write fail even for root, whom file
    // permissions would not stop.
    std::filesystem::create_directory(folder.path / "room1.json.new");
    CaptureStderr();
    store.write(second);
    EXPECT_TRUE(GetCapturedStderr().starts_with("cannot save " + store.file().string()));
    EXPECT_EQ(afterRestart(), first);

    std::filesystem::remove(folder.path / "room1.json.new");
    store.write(second);
    EXPECT_EQ(afterRestart(), second);
}

TEST_F(FileStore, AnUnreadableRecordIsSetAsideAndNeverOverwritten) {
    // Far larger, or nested far deeper, than any record: refused before it costs time or memory.
    const std::string tooLarge = std::string(2 << 20, ' ') + "{}",
                      tooDeep = "{\"a\": " + std::string(1000, '[') + std::string(1000, ']') + "}";
    const std::vector<std::string> damaged{"{\"coins\": 1", "", "[1]", tooLarge, tooDeep};
    for (const std::string& text : damaged) {
        folder.write("room1.json", text);
        CaptureStderr();
        EXPECT_TRUE(store.read().empty());
        EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);
        store.write(first);
        EXPECT_EQ(afterRestart(), first);
    }
    // Each text is kept under the next number, so the fifth does not replace the first.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(folder.read("room1.json.unreadable-" + std::to_string(n)), damaged[n - 1]);
}

TEST_F(FileStore, ValuesTheGameDoesNotReadGoBackAsTheyCame) {
    const std::string others = R"("day": "Monday", "list": [1, {"a": null}], "big": 12345678901234567890)";
    folder.write("room1.json", R"({"coins": 7, "open": true, )" + others + "}");
    Values values = store.read();
    EXPECT_EQ(values["coins"], stage::Store::Value{7.0});
    values["coins"] = 8.0;
    store.write(values);
    // Both sides are parsed, so the order of keys, or 8 against 8.0, makes no difference.
    EXPECT_EQ(nlohmann::json::parse(folder.read("room1.json")),
              nlohmann::json::parse(R"({"coins": 8, "open": true, )" + others + "}"));
}

TEST_F(FileStore, AKillAtAnyMomentLeavesAWholeRecord) {
    store.write(first);
    for (int moment = 0; moment < 30; ++moment) {
        const pid_t writer = fork();
        // A failed fork gives -1, and kill(-1) would signal every process it may.
        ASSERT_GE(writer, 0);
        while (writer == 0) {
            store.write(second);
            store.write(first);
        }
        // From 0.5 ms to 11.23 ms, so the kills fall at different points of a write.
        usleep(500 + 370 * moment);
        kill(writer, SIGKILL);
        // The child must be gone before the record is read.
        waitpid(writer, nullptr, 0);
        const Values found = afterRestart();
        ASSERT_TRUE(found == first || found == second);
    }
}
