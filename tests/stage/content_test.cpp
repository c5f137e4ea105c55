/*
 * Writes content files by hand to disk, loads them and compares the exact reason for refusal, or
 * the empty text where the load must succeed. A case usually passes through refusal, which turns a
 * ContentError into its message without the path. The cases go from the raw tree (depth, counts,
 * bytes) through the fields of its clips to the headers of the pictures they name. The last test
 * keeps a loaded asset and reads its bytes again after the file has changed.
 */
#include "stage/content.h"

#include <gtest/gtest.h>

#include "tests/scratch_folder.h"
#include "tests/stage/hand_made_content.h"

using nlohmann::json;
using namespace std::string_literals;

namespace {

// Big-endian, the order in which MessagePack writes its counts, so 300'000 becomes 00 04 93 e0.
// The narrowing casts keep the lowest byte of each shift.
std::string uint32(uint32_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
            static_cast<char>(n)};
}

/// Why the file is refused, or the empty text if it loads.
std::string refusal(const HandMadeContent& content) {
    // The path becomes part of the message, so it is cut off below and a case states only the
    // reason. An exception other than ContentError is not caught here and fails the test.
    const ScratchFolder folder;
    content.write(folder.path / "level1");
    try {
        stage::Content::load(folder.path / "level1");
        return "";
    } catch (const stage::ContentError& error) {
        const std::string told = error.what(),
                          start = "cannot load " + (folder.path / "level1").string() + ": ";
        EXPECT_TRUE(told.starts_with(start)) << told;
        return told.substr(start.size());
    }
}

std::string refusal(const std::string& manifest) {
    return refusal(HandMadeContent().add("manifest", manifest));
}

std::string png(uint32_t width, uint32_t height) {
    return HandMadeContent::pngHeader(width, height);
}

}  // namespace

TEST(ContentFile, NestingFarPastAnyRoomIsRefusedWithoutExhaustingTheStack) {
    // Each nested clip costs two levels, its table and its list of children, so 100 clips make
    // about 200 levels and stay below the limit of 256.
    EXPECT_EQ(refusal(HandMadeContent::rawManifest(HandMadeContent::nestedClips(100))), "");
    // The second manifest has an empty outermost clip and nests 200,000 lists under "notes"
    // instead, so the limit must hold for the whole tree and not only for clips.
    for (const std::string& manifest :
         {HandMadeContent::rawManifest(HandMadeContent::nestedClips(20'000)),
          HandMadeContent::rawManifest("\x80", std::string(200'000, '\x91') + "\xc0")}) {
        EXPECT_EQ(refusal(manifest), "the tree nests deeper than 256 levels");
    }
}

TEST(ContentFile, SizesAndCountsFarPastAnyRoomAreRefused) {
    // Each case passes one limit while staying within those checked before it: 300,000 empty clips
    // are too many clips but fewer than a million values. The literal is split after \xa8 because
    // the c of "children" is a hex digit and would be read into the escape. In the last case 17 <<
    // 20 is 17825792, and the other 35 bytes are the rest of the manifest with the five-byte head
    // of the binary value.
    const struct {
        std::string manifest, told;
    } cases[] = {
        {HandMadeContent::rawManifest("\x81\xa8"
                                      "children\xdd" +
                                      uint32(300'000) + std::string(300'000, '\x80')),
         "it holds more than 30000 clips"},
        {HandMadeContent::rawManifest("\x80", "\xdd" + uint32(1'000'001) + std::string(1'000'001, '\xc0')),
         "the tree holds more than 1000000 values"},
        {HandMadeContent::rawManifest("\x80", "\xc6" + uint32(17 << 20) + std::string(17 << 20, 'x')),
         "the tree is 17825827 bytes, more than 16777216"},
    };
    for (const auto& [manifest, told] : cases) EXPECT_EQ(refusal(manifest), told);

    // Five entries of 60 MiB make 314572800 bytes, past the limit of 256 MiB that four would still
    // meet. The limit is on the unpacked sizes added up, the manifest's included, since the packed
    // file itself is small.
    const std::string manifest = HandMadeContent::manifest(json::object());
    HandMadeContent large;
    large.add("manifest", manifest);
    for (int i = 0; i < 5; ++i) large.addZeros("sound" + std::to_string(i), 60 << 20);
    EXPECT_EQ(refusal(large), "its entries unpack to " + std::to_string(5 * (60 << 20) + manifest.size()) +
                                  " bytes, more than 268435456");
}

TEST(ContentFile, AFieldOfTheWrongKindRefusesTheFileNamingTheClipAndTheField) {
    const json door = {{"name", "door"}, {"source", "walls.yaml:12"}, {"frames", 10}};
    // Lays the given fields over those of the door, so a case can replace "frames" as well as add
    // a field, and makes the result the only child of the outermost clip.
    const auto inDoor = [&](json fields) {
        json clip = door;
        clip.update(fields);
        return json{{"children", {clip}}};
    };
    // The door has 10 frames, which is where the upper bound of its labels comes from; its own
    // "frames" is held to 20000. 1e12 is shown with ".0" because it is a float in the tree. The
    // last case is well formed, but no entry called wall was added, so the message names the entry
    // and not the clip.
    const struct {
        json root;
        std::string told;
    } cases[] = {
        {{{"children", "kids"}}, R"(the outermost clip: "children" must be a list, not "kids")"},
        {{{"children", {1, 2}}}, "a clip inside the outermost clip: it must be a table, not 1"},
        {inDoor({{"labels", {{"open", -3}}}}),
         R"(the clip door (walls.yaml:12): "labels" holds -3, where a whole number from 1 to 10 belongs)"},
        {inDoor({{"labels", {{"open", 1e12}}}}),
         R"(the clip door (walls.yaml:12): "labels" holds 1000000000000.0, where a whole number from 1 to 10 belongs)"},
        {inDoor({{"on", {5, 2}}}), R"(the clip door (walls.yaml:12): "on" runs backwards, from 5 to 2)"},
        {inDoor({{"frames", "ten"}}),
         R"(the clip door (walls.yaml:12): "frames" holds "ten", where a whole number from 1 to 20000 belongs)"},
        {inDoor({{"pose", {0, 0, 1, 1}}}),
         R"(the clip door (walls.yaml:12): "pose" must be a list of 6, not a list of 4)"},
        {inDoor({{"hidden", 1}}), R"(the clip door (walls.yaml:12): "hidden" must be true or false, not 1)"},
        {inDoor({{"keys", {{5, {0, 0, 1, 1, 0, 1}, 0}, {2, {0, 0, 1, 1, 0, 1}, 0}}}}),
         R"(the clip door (walls.yaml:12): "keys" must be in the order of their frames)"},
        {inDoor({{"picture", {"wall", {0, 0, 1, 1}, {0, 0, 1, 1}}}}), "the entry wall is missing"},
    };
    for (const auto& [root, told] : cases) EXPECT_EQ(refusal(HandMadeContent::manifest(root)), told) << root;
}

TEST(ContentFile, APictureIsCheckedByItsHeaderBeforeItCanBeDecoded) {
    const json root = {{"picture", {"wall", {0, 0, 800, 480}, {0, 0, 800, 480}}}};
    // The two PNG sizes fail for different reasons: 12000 is past the side limit, while 8000 is
    // within it but 8000 * 8000 is 64000000 pixels. Twenty bytes of a PNG end just after the
    // width. The second JPEG has a segment to skip before its frame header, which gives the height
    // 0x0010 and then the width 0x2af8, or 11000. The WebP stores each side less one in three
    // little-endian bytes, so 0x3fff means 16384. The s suffix keeps the zero bytes, at which a
    // plain literal would end.
    const struct {
        std::string picture, told;
    } cases[] = {
        {png(1600, 960), ""},
        {png(12'000, 12'000),
         "it is 12000 by 12000 pixels, where 8192 a side and 16777216 in all are the most"},
        {png(8000, 8000), "it is 8000 by 8000 pixels, where 8192 a side and 16777216 in all are the most"},
        {png(1600, 960).substr(0, 20), "its header is cut short"},
        {"\xff\xd8\xff\xc0\0\x11\x08\x01\x00\x02\x00"s, ""},
        {"\xff\xd8\xff\xe0\0\x04xx\xff\xc2\0\x11\x08\x00\x10\x2a\xf8"s,
         "it is 11000 by 16 pixels, where 8192 a side and 16777216 in all are the most"},
        {"RIFF\0\0\0\0WEBPVP8X"s + std::string(8, '\0') + "\xff\x3f\0\xff\x3f\0"s,
         "it is 16384 by 16384 pixels, where 8192 a side and 16777216 in all are the most"},
        {"GIF89a" + std::string(40, '\0'), "it is no PNG, JPEG or WebP picture"},
    };
    for (const auto& [picture, told] : cases) {
        const std::string found =
            refusal(HandMadeContent().add("manifest", HandMadeContent::manifest(root)).add("wall", picture));
        EXPECT_EQ(found, told.empty() ? "" : "the picture wall cannot be decoded: " + told);
    }
}

// Pictures, however small, hold only their heads until drawn, and are then read again, as checked as at
// first.
TEST(ContentFile, APictureIsReadFromItsFileWhenUsed) {
    const json root = {{"picture", {"wall", {0, 0, 800, 480}, {0, 0, 800, 480}}}};
    // The leading :: is needed because the variable's own name already hides the function in its
    // initializer.
    const std::string png = ::png(1600, 960) + std::string(20'000, 'p');
    // A JPEG whose size comes after a long segment is held whole, so that its size is always known.
    const std::string jpeg =
        "\xff\xd8\xff\xe1\x17\x72"s + std::string(6'000, 'j') + "\xff\xc0\0\x11\x08\x01\x00\x02\x00"s;
    const ScratchFolder folder;
    const auto file = folder.path / "level1";
    const std::string small = ::png(16, 16) + std::string(1'000, 'p');
    // The flag tells whether the loaded asset must hold all its bytes or fewer; WholeBytes must
    // give the full picture either way.
    for (const auto& [picture, heldWhole] : {std::pair{png, false}, {small, false}, {jpeg, true}}) {
        HandMadeContent content;
        content.add("manifest", HandMadeContent::manifest(root)).add("wall", picture);
        content.write(file);
        const stage::AssetPtr wall = stage::Content::load(file)->root->picture->image;
        EXPECT_EQ(wall->bytes.size() == picture.size(), heldWhole);
        EXPECT_EQ(wall->fileName(), file.string());
        const stage::WholeBytes bytes(*wall);
        EXPECT_EQ(std::string(bytes.data(), bytes.data() + bytes.size()), picture);

        // A picture held whole does not depend on the file any more. The JPEG also has no run of p
        // for the search below to find.
        if (heldWhole) continue;
        // The entry is stored unpacked, so the run of p appears in the file as it is. Changing one
        // byte keeps each size and offset, which leaves only the content, and so its checksum, to
        // give the change away. The temporary stream closes at the end of its statement, so the
        // new bytes are on disk before they are read.
        std::string changed = content.bytes();
        changed[changed.find(std::string(100, 'p'))] = 'q';
        std::ofstream(file, std::ios::binary) << changed;
        EXPECT_THROW(stage::WholeBytes{*wall}, std::runtime_error);
    }
}
