#pragma once

#include "room/item.h"
#include "room/scene.h"

namespace room {

/// A near view of an inventory item that a tap on the item opens over whatever scene is shown. Add it to
/// Level::anywhere(). It is shut on frame 1 and open on frame 2, where its contents are made afresh.
struct ItemOverlay {
    /// A drop inside the overlay plays it on to a later frame, and from then on it opens there.
    struct SecondState {
        Sides item;
        Path on;
        Flag reached;
        Path close;
        Items items;
        int frame = 11;
    };

    int item;
    Path clip;
    Path close;
    /// The rules of what is in it, written as for a close-up. Their rows run each time it opens.
    Scene inside;
    std::optional<SecondState> second;
    /// Shutting it takes its item out of the tray, if this holds.
    When spentOnClose = never();
    /// Opening it shuts any other, which might lie in front of it.
    bool shutsOthers = true;

    void addTo(Scene& anywhere) const;
};

/// A box or bag in an overlay, or a door on a scene: a tap sends it to frame 2, where it offers its items.
struct Container {
    Path clip;
    Flag opened;
    Items items;

    void addTo(Scene& scene) const;
};

}  // namespace room
