/*
 * Audits each level's rules against its content file and expects no complaints, then breaks a copy
 * of level 1 to see that complaints name the right source line.
 */
#include "room/audit.h"

#include <gtest/gtest.h>

#include "levels/levels.h"

namespace {

auto contentOf(int number) {
    return stage::Content::load(CONTENT_DIR "/level" + std::to_string(number));
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, RulesAndStagingAgree) {
    for (const std::string& complaint : room::audit(*levels::find(GetParam()), *contentOf(GetParam())))
        ADD_FAILURE() << complaint;
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(levels::numbers()),
                         testing::PrintToStringParamName());

TEST(Audit, NamesTheLineOfAStrangeClipOrFrame) {
    room::Level level = *levels::find(1);
    // Must stay directly above the rebuild() call: the expected line is the one on which the two
    // faulty rules are written.
    const std::string here = "audit_test.cpp:" + std::to_string(__LINE__ + 1);
    level.scene("img12").rebuild({}, {room::hide("door99"), room::send("door1", 3)});

    const auto complaints = room::audit(level, *contentOf(1));
    ASSERT_EQ(complaints.size(), 2u);
    // The frame complaint comes first, although its rule is written second.
    EXPECT_NE(complaints[0].find(here + ": door1 has no frame 3"), std::string::npos) << complaints[0];
    EXPECT_NE(complaints[1].find(here + ": img12 has no clip door99"), std::string::npos) << complaints[1];
}

}  // namespace
