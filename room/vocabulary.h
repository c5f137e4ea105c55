#pragma once

// Everything that a level's rules are written in. docs/making-a-room.md is the guide.

#include "room/clips/families.h"
#include "room/level.h"
#include "room/prizes.h"
#include "room/puzzles/asleep.h"
#include "room/puzzles/clues.h"
#include "room/puzzles/collection_display.h"
#include "room/puzzles/drop_set.h"
#include "room/puzzles/item_overlay.h"
#include "room/puzzles/memory_cards.h"
#include "room/puzzles/multi_stage_machine.h"
#include "room/puzzles/press_in_order_lock.h"
#include "room/puzzles/sliding_tile_puzzle.h"
#include "room/puzzles/step_counter.h"
#include "room/puzzles/switch_set.h"
#include "room/puzzles/tile_swap_puzzle.h"
#include "room/puzzles/wheel_lock.h"
#include "room/snowfall_effect.h"
