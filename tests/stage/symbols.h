#pragma once

#include "stage/content.h"

/// Symbols written out by hand, for tests that need no cook.
inline stage::SymbolPtr made(stage::Symbol symbol) {
    return std::make_shared<const stage::Symbol>(std::move(symbol));
}

inline stage::Picture block(stage::Rect where) {
    return {std::make_shared<stage::Asset>(), where, where};
}
