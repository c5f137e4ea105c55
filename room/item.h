#pragma once

#include "room/item_counter.h"

namespace room {

class Scene;

/// Something that the player takes with a tap. Added to a scene, it is armed on every entry.
class Item {
public:
    Item(Path clip, Flag takenFlag, int side) : clip_(std::move(clip)), taken_(takenFlag), side_(side) {}

    /// It shows another inventory item than that of its own number.
    Item fills(int side) const;
    /// It is one part of a tray item made of several, such as the pieces of a ring: taking it shows that
    /// item, and inside it this part. The tray item is dragged and dropped whole, under its own number.
    Item partOf(int composite, const std::string& part) const;
    /// Taking it takes that inventory item away, if by then `test` holds.
    Item replaces(int side, When test = {}) const;
    Item countedOn(const ItemCounter& counter) const;
    /// More that taking it does, after its flag is set.
    Item then(Effects effects) const;
    /// Until then a tap on it does nothing.
    Item needs(When test) const;
    Item silent() const;

    const Path& clip() const { return clip_; }
    Flag takenFlag() const { return taken_; }

    /// Hides it if it is taken, and otherwise lets a tap take it. In a wall copy it only hides.
    Effect offer() const;
    void addTo(Scene& scene) const;

private:
    void take(RoomClip& room, stage::Clip& clip) const;

    Path clip_;
    Flag taken_;
    int side_;
    When needs_;
    Effects then_;
    /// The badge of the count that taking it adds to, if any.
    const char* countedOn_ = nullptr;
    bool silent_ = false;
};

/// `itm<number>`, which fills `side<number>`.
Item item(int number, Here here = Here::current());
/// An item of a named-item room. The name must be a literal.
Item item(const char* name, int side, Here here = Here::current());

struct Items : std::vector<Item> {
    using vector::vector;
    Effect offer() const;
    void addTo(Scene& scene) const;
};

Items items(int first, int last, Here here = Here::current());

}  // namespace room
