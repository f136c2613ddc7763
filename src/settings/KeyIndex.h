// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a line of a section by its key, folding a to z only, in constant time and without a
// copy of the key: an open-addressed table of line positions. A section of a million keys is
// indexed in one pass over them, with one small array instead of a node per key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "registry/Names.h"

namespace quantora {

class TKeyIndex {
  public:
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

    // The position of the first line whose key is `key`; `keyOf(position)` gives a line's key.
    template <typename KeyOf>
    [[nodiscard]] std::size_t Find(std::string_view key, KeyOf keyOf) const {
        if (slots_.empty()) {
            return NotFound;
        }
        const std::uint64_t hash = Hash(key);
        for (std::size_t slot = (hash >> 32) & Mask();; slot = (slot + 1) & Mask()) {
            const std::uint64_t entry = slots_[slot];
            if (entry == 0) {
                return NotFound;
            }
            // The hash kept beside the position spares a look at the lines of other keys.
            if ((entry >> 32) == (hash >> 32) && SameName(keyOf(Position(entry)), key)) {
                return Position(entry);
            }
        }
    }

    // Indexes the line at `position` unless an earlier line has its key: the first of two equal
    // keys is the one that counts.
    template <typename KeyOf>
    void Add(std::size_t position, KeyOf keyOf) {
        const std::string_view key = keyOf(position);
        if (Find(key, keyOf) != NotFound) {
            return;
        }
        if ((count_ + 1) * 2 > slots_.size()) {
            Grow();
        }
        Place((Hash(key) & ~std::uint64_t{0xFFFFFFFF}) | (position + 1));
        ++count_;
    }

    void Clear() {
        slots_.clear();
        count_ = 0;
    }

  private:
    // FNV-1a over the key with a to z folded.
    static std::uint64_t Hash(std::string_view key) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : key) {
            const char folded = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            hash = (hash ^ static_cast<unsigned char>(folded)) * 1099511628211ull;
        }
        return hash;
    }

    static std::size_t Position(std::uint64_t entry) { return (entry & 0xFFFFFFFF) - 1; }

    std::size_t Mask() const { return slots_.size() - 1; }

    // `entry`: the key's hash in the upper half, its line position + 1 in the lower.
    void Place(std::uint64_t entry) {
        std::size_t slot = (entry >> 32) & Mask();
        while (slots_[slot] != 0) {
            slot = (slot + 1) & Mask();
        }
        slots_[slot] = entry;
    }

    void Grow() {
        std::vector<std::uint64_t> old(slots_.empty() ? 16 : slots_.size() * 2, 0);
        old.swap(slots_);
        for (const std::uint64_t entry : old) {
            if (entry != 0) {
                Place(entry);
            }
        }
    }

    std::vector<std::uint64_t> slots_;  // 0 is an empty slot
    std::size_t count_ = 0;
};

}  // namespace quantora
