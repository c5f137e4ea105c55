/*
 * Fills a clip with drifting flakes once it is made and moves them every frame. SnowfallEffect
 * looks up the flake symbol and hands it to Snow, which adds the flakes to the field and recycles
 * those that leave it, so their number stays constant.
 */
#include "room/snowfall_effect.h"

#include "room/room_clip.h"

namespace room {

using stage::Clip;
using stage::Vec2;

namespace {

constexpr int snowflakesCnt = 300;
constexpr float kMargin = 20, kMarginBelow = 10;

class Snow {
public:
    Snow(Clip& field, const stage::Symbol& look, stage::Random& random)
        : random_(random), owidth_(field.bounds().w), oheight_(field.bounds().h) {
        for (int i = 0; i < snowflakesCnt; ++i) {
            // Each flake gets its own copy of the symbol, so that its name and pose leave the
            // shared content untouched.
            auto flake = std::make_shared<stage::Symbol>(look);
            flake->name = "snowflake" + std::to_string(i);
            flake->ghost = true;
            flake->pose.position = {scatter(owidth_), scatter(oheight_)};
            const float scale = between(0.5f, 0.9f), fall = between(1, 3), wind = between(-1.5f, 2.7f);
            flake->pose.scale = {scale, scale};
            snowflakes_.push_back({&field.add(std::move(flake)), {wind, fall}});
        }
    }

    // A flake that falls out below re-enters at the top in the same column; one that drifts out
    // sideways gets a new column as well. In a field 600 high, a flake falling 2 a frame from -20
    // passes 610 on its 316th step.
    void move() {
        for (const auto& [clip, drift] : snowflakes_) {
            Vec2 at = clip->position() + drift;
            if (at.y > oheight_ + kMarginBelow) at.y = -kMargin;
            if (at.x > owidth_ + kMargin || at.x < -kMargin) at = {scatter(owidth_), -kMargin};
            clip->setPosition(at);
        }
    }

private:
    struct Flake {
        Clip* clip;
        Vec2 drift;  ///< In one frame.
    };

    float between(float low, float high) {
        return low + static_cast<float>(random_.fraction()) * (high - low);
    }
    // Ranges from half an extent before the origin to the far edge: -400 to 800 for a width of
    // 800. A flake left of the margin is thrown again on its next move.
    float scatter(float extent) { return between(-extent / 2, extent); }

    stage::Random& random_;
    float owidth_, oheight_;
    std::vector<Flake> snowflakes_;
};

}  // namespace

void SnowfallEffect::addTo(Scene& scene) const {
    // `place` is copied into the wiring, which may run after this effect object is gone.
    scene.onMade(clip, [place = clip.place()](const Context& context) {
        const Surroundings& surroundings = context.room.surroundings();
        const auto look = surroundings.content->symbols.find("SnowFlake");
        if (look == surroundings.content->symbols.end())
            return context.room.reportFault(place + ": the staging has no symbol SnowFlake");
        Clip& field = *context.self;
        const auto snow = std::make_shared<Snow>(field, *look->second, surroundings.random);
        // The callback shares ownership of the snow and so keeps it alive. While the field is not
        // shown, the flakes stay where they are.
        field.stage().scheduler().everyFrame(field, [snow, &field] {
            if (field.shown()) snow->move();
        });
    });
}

}  // namespace room
