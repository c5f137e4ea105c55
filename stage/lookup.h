#pragma once

#include <string_view>
#include <vector>

namespace stage {
namespace detail {

template <class Node>
void gather(Node& parent, std::string_view name, bool deep, std::vector<Node*>& found) {
    for (const auto& child : childrenOf(parent)) {
        const auto& symbol = symbolOf(*child);
        if (symbol.backdrop) continue;
        if (symbol.answersTo(name)) found.push_back(child.get());
        if (deep || symbol.name.empty()) gather<Node>(*child, name, deep, found);
    }
}

}  // namespace detail

/// Everything that a dotted path can mean below `root`, in a tree of clips or of symbols. Each name is
/// a child, or failing that any descendant; unnamed groups do not count as a step.
template <class Node>
std::vector<Node*> lookUp(Node& root, std::string_view path) {
    const auto dot = path.rfind('.');
    const std::string_view name = path.substr(dot + 1);
    const auto parents = dot == path.npos ? std::vector<Node*>{&root} : lookUp(root, path.substr(0, dot));
    std::vector<Node*> found;
    if (name.empty()) return found;
    for (const bool deep : {false, true}) {
        for (Node* parent : parents) detail::gather(*parent, name, deep, found);
        if (!found.empty()) break;
    }
    return found;
}

}  // namespace stage
