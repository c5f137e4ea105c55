#include "room/clips/families.h"

namespace room {

void InputLockAnimation::addTo(Scene& scene) const {
    timing.apply(scene, clip, {});
}

void ItemHolder::addTo(Scene& scene) const {
    timing.apply(scene, clip, also + Effects{items.offer()});
}

ItemHolder recordingHolder(Path clip, Flag opened, Items items) {
    return {std::move(clip), twoFrames(), std::move(items), {set(opened)}};
}

void FlagSetter::addTo(Scene& scene) const {
    timing.apply(scene, clip, {set(flag)});
}

void RevealAnimation::addTo(Scene& scene) const {
    timing.apply(scene, clip, reveals);
}

void ChainAnimation::addTo(Scene& scene) const {
    const Effects startNext{play(next, nextFrom)};
    timing.apply(scene, clip, playAt ? Effects{} : startNext);
    if (playAt) scene.onFrame(clip, playAt, startNext);
}

void SceneLink::addTo(Scene& from) const {
    timing.apply(from, clip, also + Effects{goTo(scene)});
    // A press on the clip is the likeliest start of its play, so it foresees where the play ends, and the
    // flags as the play leaves them.
    from.leadsBy(clip, also + Effects{goTo(scene)});
}

void WallTransition::addTo(Scene& wall) const {
    (arrow == Arrow::Left ? wall.left : wall.right) = play(clip);
    wall.onFrame(clip, arrivesAt, {stop(), goTo(to)});
    // The arrow that starts the walk foresees where it arrives.
    wall.leadsBy(clip, {goTo(to)});
    wall.passages.push_back(clip);
}

void GateClip::addTo(Scene& scene) const {
    const auto arm = [hotspot = hotspot, tap = tap](const Context& context) {
        if (stage::Clip* way = context.find(hotspot))
            way->on(stage::Event::Tap, [tap, context] { run(tap, context); });
    };
    timing.apply(scene, clip, also + Effects{Effect::onRoom(arm, {{hotspot}})});
    // Armed only on its frames, but foreseen from a press like any way out.
    scene.mention(mentionsOf(tap)).leadsBy(hotspot, tap);
}

void HintAnimation::addTo(Scene& scene) const {
    // Started as it is made, not by frame 1, which it comes back to.
    const Effect start = when(!silencedBy, {play(itself, 1)});
    scene.onMade(clip, start).onFrame(clip, lastFrame, {send(itself, 1)});
}

void ExitAnimation::addTo(Scene& scene) const {
    Effects work;
    if (marksFinish) work.push_back(set(gameFinish));
    work.push_back(endLevel());
    if (stopsSounds) work.push_back(stopAllSounds());
    timing.apply(scene, clip, work);
}

}  // namespace room
