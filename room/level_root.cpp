/*
 * Starts a level on its outermost clip: the timeline moves itself to "start", a labelled child
 * becomes the room, and "gover" calls back to the app. The clip keeps the LevelRoot alive, while
 * the level is only referred to and must outlive it.
 */
#include "room/level_root.h"

#include <iostream>

#include "room/room_clip.h"

namespace room {

using stage::Clip;

std::weak_ptr<LevelRoot> LevelRoot::attach(Clip& clip, const Level& level, Surroundings surroundings) {
    const auto root = std::make_shared<LevelRoot>(clip, level, std::move(surroundings));
    clip.keep(root);
    root->onAdded();
    return root;
}

LevelRoot::LevelRoot(Clip& clip, const Level& level, Surroundings surroundings)
    : clip_(clip), level_(level), surroundings_(std::move(surroundings)) {
    clip.onMade([this](Clip& made) {
        // Only a direct child with labels becomes the room; a further one would replace the first.
        if (made.parent() == &clip_ && !made.symbol().labels().empty())
            room_ = std::make_unique<RoomClip>(made, *this, level_, surroundings_);
    });
    clip.at(1, [this] { clip_.stage().scheduler().after(clip_, 0, [this] { clip_.stopAt("start"); }); });
    clip.at("gover", [this] { surroundings_.onFinished(); });
}

// Defined here because unique_ptr needs the whole RoomClip type to delete it, and the header only
// declares that type.
LevelRoot::~LevelRoot() = default;

void LevelRoot::onAdded() {
    Clip& theParent = clip_.stage().root();
    std::clog << "parrr-----------" << &theParent << '\n';
    if (Clip* loaderAnim = theParent.find("LoaderAnim")) loaderAnim->hide();
}

}  // namespace room
