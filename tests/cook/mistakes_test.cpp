/*
 * Cooks a scratch folder with one faulty part per case and checks that the cook::Mistake thrown
 * names the file, the line and the reason.
 */
#include <gtest/gtest.h>

#include "tests/scratch_folder.h"
#include "tools/cook/package.h"

namespace {

TEST(Cook, ReportsAMistakeWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{art: unicycle}", "no picture called 'unicycle'"},
        {"{art: bauble, colour: red}", "no parameter 'colour'"},
        {"{art: bauble, color: reed}", "reed is no colour"},
        {"{name: first, art: bauble}", "\"first\" is used twice"},
        {"{frames: 3, parts: [{on: 4, art: bauble}]}", "no frame 4 of 3"},
        {"{frames: 3, art: bauble, motion: moonwalk}", "no motion called 'moonwalk'"},
        {"{art: bauble, size: =widht}", "nothing is called 'widht'"},
        {"{art: cupboard, color: reed}", "reed is no colour"},
        {"{svg: '<g>'}", "bad SVG"},
        {"{art: bauble, at: [1, 2}", "illegal flow end"},
    };
    for (const auto& [part, reason] : cases) {
        // A fresh folder for each case keeps one case's output and cache from reaching the next.
        const ScratchFolder folder;
        cook::writeFile(folder.path / "bad.yaml",
                        std::string("root:\n  parts:\n    - {name: first, art: bow}\n    - ") + part + "\n");
        try {
            cook::cookPackage(
                {.folder = folder.path, .output = folder.path / "out", .cache = folder.path / "cache"});
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << part << " was cooked";
        } catch (const cook::Mistake& mistake) {
            const std::string message = mistake.what();
            EXPECT_NE(message.find("bad.yaml:4: "), message.npos) << message;
            EXPECT_NE(message.find(reason), message.npos) << message;
        }
    }
}

}  // namespace
