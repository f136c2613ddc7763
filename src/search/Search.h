// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's search asks: a typed text, answered with conversions. The short form of the
// command line ("60 mph km/h", "60 mph to km/h", "60 mph in km/h", names and symbols) converts
// to the unit named; a value with one unit alone ("100 °F", "5 ft") to the units most wanted for
// it. Anything else, a word, a bare number, a date, a long text, finds nothing and costs little.
// Results are written in the result format and precision of the window's settings file, with the
// locale's separators, as the window writes them; the file is only ever read.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/Result.h"

namespace quantora::search {

// Longer texts are no conversion anybody types.
inline constexpr std::size_t MaxQueryBytes = 200;
inline constexpr std::size_t MaxQueryWords = 10;
inline constexpr std::size_t MaxResults = 5;

class TSearch {
  public:
    // `settingsPath` is the window's settings file; it need not exist. It is read again when it
    // has changed since the last search.
    explicit TSearch(std::string settingsPath);
    ~TSearch();
    TSearch(const TSearch&) = delete;
    TSearch& operator=(const TSearch&) = delete;

    // At most MaxResults conversions for the text.
    std::vector<TResult> Find(std::string_view query);
    // The result of one conversion (an id handed back); none when it names no units of ours or
    // its input does not convert.
    std::optional<TResult> Convert(const TNamedConversion& conversion);

  private:
    struct TState;
    struct TStamp {
        std::filesystem::file_time_type Time{};
        std::uintmax_t Size = 0;
        bool Exists = false;
        bool operator==(const TStamp&) const = default;
    };
    TStamp Stamp() const;
    // The core as the settings file now says.
    TState& State();

    std::string settingsPath_;
    TStamp stamp_;
    std::unique_ptr<TState> state_;
};

}  // namespace quantora::search
