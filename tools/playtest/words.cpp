/*
 * Splits a script line into words and hands them out from left to right, with next_ marking the
 * first one not yet taken; a word that does not fit the request is thrown back as BadLine.
 */
#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "tools/playtest/driver.h"
#include "tools/playtest/failure.h"

namespace playtest {
namespace {

template <class Number>
Number parsed(const std::string& word) {
    Number value{};
    // Parsing stops at the first character that does not fit, so 12a leaves end short of the
    // word's end and is refused, as is a number too large for the type.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        throw BadLine("wanted a number, found " + word);
    return value;
}

}  // namespace

Words::Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string word; in >> word;) words_.push_back(word);
}

std::string Words::word() {
    if (empty()) throw BadLine("wanted another word, found the end of the line");
    return words_[next_++];
}

int Words::whole() {
    const int value = parsed<int>(word());
    if (value < 0) throw BadLine("wanted a number from 0 up, found " + std::to_string(value));
    return value;
}

float Words::real() {
    return parsed<float>(word());
}

std::string Words::text() {
    const std::string all =
        fmt::to_string(fmt::join(words_.begin() + std::exchange(next_, words_.size()), words_.end(), " "));
    // The size test keeps a lone quote mark from counting as both ends.
    return all.size() >= 2 && all.front() == '"' && all.back() == '"' ? all.substr(1, all.size() - 2) : all;
}

void Words::end() const {
    if (!empty()) throw BadLine("wanted the end of the line, found " + words_[next_]);
}

}  // namespace playtest
